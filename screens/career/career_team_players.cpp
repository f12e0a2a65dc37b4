// The players mode of the career team screen: the career totals of every
// player the team has had, one table a category, sortable by any column.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "league/career_manager.h"
#include "league/stat_format.h"
#include "records/career_record.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/career_team_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "ui/button_config.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

int CareerTeamScene::indCategory = 0;
// The sorted column of each category, as an index into its columnsOf table. The starting values
// pick Yds for passing (6), rushing and receiving (4), Tackles (3), Pts (9), and Avg for punters
// and returners (5). Inserting a column shifts what these mean.
int CareerTeamScene::playerSortingCategory[8] = {6, 4, 4, 3, 9, 5, 5, 5};
// 1 or -1 for each category; tapPlayerColumn flips the sign when the sorted column is tapped
// again.
int CareerTeamScene::playerSortOrder[8] = {1, 1, 1, 1, 1, 1, 1, 1};

namespace {

// Titles and relative widths of a category's columns, built once on the first call. They must
// match the cells of playerCells in order and number: the kicker table has ten, for the name, two
// years and seven figures. A category outside 0 to 7 gets the passing table, as it does there.
const std::vector<TableColumn>& columnsOf(int category) {
    static const std::vector<TableColumn> kReturners =
        tableColumns({"Returner", "From", "To", "Rets", "Yards", "Avg", "LNG", "TDs"},
                     {3.0f, 1.5f, 1.5f, 1.5f, 1.7f, 1.7f, 1.5f, 1.5f});
    static const std::vector<TableColumn> kTables[8] = {
        tableColumns(
            {"Passer", "From", "To", "Comp", "Atts", "Pct", "Yds", "Avg", "Int", "TDs", "RTG"},
            {3.0f, 1.3f, 1.3f, 1.5f, 1.5f, 1.2f, 1.7f, 1.2f, 1.2f, 1.2f, 1.8f}),
        tableColumns({"Rusher", "From", "To", "Rushes", "Yds", "Avg", "TDs", "Lng", "Fmb"},
                     {3.3f, 2.0f, 2.0f, 1.8f, 1.8f, 1.8f, 1.5f, 1.5f, 1.5f}),
        tableColumns({"Receiver", "From", "To", "Recpts", "Yds", "Avg", "TDs", "Lng"},
                     {3.3f, 2.0f, 2.0f, 1.8f, 1.8f, 1.8f, 1.5f, 1.5f}),
        tableColumns({"Defender", "From", "To", "Tackles", "Sacks", "Ints", "Fum", "TDs"},
                     {3.0f, 1.5f, 1.5f, 1.8f, 1.5f, 1.5f, 1.5f, 1.5f}),
        tableColumns({"Kicker", "From", "To", "FGA", "FGM", "FG %", "LNG", "XPA", "XPM", "Pts"},
                     {3.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.7f}),
        tableColumns({"Punter", "From", "To", "Punts", "Yards", "Avg", "LNG", "Blkd", "In20", "TB"},
                     {3.0f, 1.5f, 1.5f, 1.5f, 1.7f, 1.7f, 1.5f, 1.5f, 1.5f, 1.5f}),
        kReturners,
        kReturners,
    };
    return kTables[category >= 0 && category < 8 ? category : 0];
}

// The category made fit for indexing the eight-entry arrays: anything outside 0 to 7 shows as
// passing, so 8 gives 0.
int shownCategory() {
    return CareerTeamScene::indCategory >= 0 && CareerTeamScene::indCategory < 8
               ? CareerTeamScene::indCategory
               : 0;
}

std::string num(int v) {
    return std::to_string(v);
}

// Copies the name fields byte for byte into the form the display functions take. The sizes are the
// destination's, so the source fields must be at least as long.
name_s nameOf(const MasterPlayer_s& m) {
    name_s n{};
    std::memcpy(n.first, m.p.c.first_name, sizeof n.first);
    std::memcpy(n.last, m.p.c.last_name, sizeof n.last);
    std::memcpy(n.number, m.p.c.number, sizeof n.number);
    return n;
}

}  // namespace

std::string CareerTeamScene::indStatsCategoryLabel(int category) {
    static const char* const kLabels[8] = {"Passing",        "Rushing",       "Receiving",
                                           "Defense",        "Kicker",        "Punter",
                                           "Kick Returners", "Punt Returners"};
    return category >= 0 && category < 8 ? kLabels[category] : "UNK";
}

// Builds one row's texts: the name, the first and last years, then the category's totals from
// careerStats. addPlayersContent pairs cells with columns by index alone, so a figure moved here
// must have its title moved too.
std::vector<std::string> CareerTeamScene::playerCells(int category, const MasterPlayer_s& m) {
    const career_player_stats_s s = careerStats(m);
    const name_s n = nameOf(m);
    std::string name;
    // The name's form follows the category. Offence passes the slot code as it is; defence passes
    // it less 13, so code 15 goes in as 2. Kickers, punters and returners show an initial and the
    // last name, such as J Smith.
    if (category <= 2)
        name = bcDisplayForCareerRoster(&n, m.slot_code);
    else if (category == 3)
        name = defDisplayForStats(&n, m.slot_code - 13);
    else
        name = std::string(field_text(m.p.c.first_name).substr(0, 1)) + " " +
               field_text(m.p.c.last_name);
    // Seasons are held as offsets from the career's first year: with a first year of 2020, a
    // first_season of 3 reads 2023.
    std::vector<std::string> cells = {name, num(curr_career.first_year + m.first_season),
                                      num(curr_career.first_year + careerLastSeason(m))};
    auto add = [&](const std::vector<std::string>& more) {
        cells.insert(cells.end(), more.begin(), more.end());
    };
    switch (category) {
        case 1:
            add(rushingCells(s));
            break;
        case 2:
            add(receivingCells(s));
            break;
        case 3:
            add(defenseCells(s));
            break;
        case 4:
            // Attempts come before made kicks, as in the titles. Points count 3 for a field goal
            // and 1 for an extra point, so 20 and 30 of them make 90.
            add({num(s.fg_att), num(s.fg_made),
                 careerFractionText(100 * s.fg_made, s.fg_att, false), num(s.fg_long),
                 num(s.xp_att), num(s.xp_made), num(3 * s.fg_made + s.xp_made)});
            break;
        case 5:
            add({num(s.punts), num(s.punt_yds), careerFractionText(s.punt_yds, s.punts, false),
                 num(s.punt_long), num(s.punts_blocked), num(s.punts_in20), num(s.touchbacks)});
            break;
        case 6:
            add({num(s.kr), num(s.kr_yds), careerFractionText(s.kr_yds, s.kr, false),
                 num(s.kr_long), num(s.kr_td)});
            break;
        case 7:
            add({num(s.pr), num(s.pr_yds), careerFractionText(s.pr_yds, s.pr, false),
                 num(s.pr_long), num(s.pr_td)});
            break;
        default:
            add({num(s.pass_comp), num(s.pass_att),
                 careerFractionText(100 * s.pass_comp, s.pass_att, false), num(s.pass_yds),
                 careerFractionText(s.pass_yds, s.pass_att, true), num(s.pass_int), num(s.pass_td),
                 passerRatingText(s)});
            break;
    }
    return cells;
}

// Sorts a copy of the category's pointer list, so players keeps its own order. The pointers lead
// into allPlayers, which must not be resized while they are in use. sortDirection is updated too,
// although the method is const.
std::vector<const MasterPlayer_s*> CareerTeamScene::sortedPlayers(int category) const {
    const int c = category >= 0 && category < 8 ? category : 0;
    std::vector<const MasterPlayer_s*> list = players[c];
    sortDirection = playerSortOrder[c];
    sortCareerPlayers(list, static_cast<CareerTable>(c), playerSortingCategory[c],
                      playerSortOrder[c]);
    return list;
}

// Sets bannerHeight, by which the column header and the category menu are placed, so it has to run
// before addPlayersContent.
void CareerTeamScene::addPlayersBanner() {
    bannerHeight = scaled(36);
    const TeamColours colours = teamColours(viewedTeam());
    KvoFlexPanel* banner = addTeamBanner(this, colours, bannerHeight);
    if (!banner) return;
    const float W = visibleSize().width;
    // The title takes the room left of the category button (a quarter of
    // the width wide, centred at three quarters), on two lines where one
    // would have to be drawn smaller than the table's texts.
    const float button_left = W * 0.625f;
    kv::Label* title = addFittedLabel(banner, recordTitle(viewedTeam()), 1.0f, colours.label,
                                      scaled(3), bannerHeight / 2, {0, 0.5f}, 0);
    fitLabelInBox(title, button_left - scaled(3) - scaled(6), bannerHeight - scaled(2));
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.graphicName = "btn_icon_more_up.png";
    c.valueText = indStatsCategoryLabel(shownCategory());
    c.teamColors = 0;
    c.border = 0;
    c.fillColor = colours.border;
    c.valueColor = colours.button;
    c.width = W * 0.25f;
    c.height = bannerHeight * 0.6f;
    c.anchor = {0.5f, 0.5f};
    if (KvoFlexButton* b = KvoFlexButton::create(
            c, this, kv::controlHandler(&CareerTeamScene::tapIndStatsCategoryButton))) {
        b->setPosition(W * 0.75f, bannerHeight / 2);
        banner->addChild(b, 3, "categoryButton");
    }
}

// Opens a menu of the eight categories over the screen. The layer's name doubles as the open flag:
// a second tap finds it and does nothing, and tapPlayerStatsCategory removes the layer by the same
// name.
void CareerTeamScene::tapIndStatsCategoryButton(kv::Ref*, Event) {
    if (getChildByName("dialogTouchLayer")) return;
    TouchLayer* layer = TouchLayer::create(this);
    if (!layer) return;
    layer->removeOnTap = true;
    addChild(layer, 24, "dialogTouchLayer");
    const float W = visibleSize().width;
    // Eight rows at a pitch of 33, plus 1 at the top, make 265 before scaling; the row tops then
    // fall at 264, 231 and so on down to 33.
    const float ph = scaled(33) * 8 + scaled(1);
    kv::Scale9Sprite* panel =
        createPanel(scaled(138), ph, 255, kv::Color3B(156, 202, 255), "btn_white_up.png", false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(W / 2 + scaled(20), visibleSize().height - bannerHeight / 4);
    layer->addChild(panel, 3, "indStatsCategoriesMenu");
    const TeamColours colours = teamColours(viewedTeam());
    for (int i = 0; i < 8; ++i) {
        KvoButtonConfig c = singleButtonConfig();
        c.frameName = "btn_white_up.png";
        c.graphicName.clear();
        c.teamColors = 0;
        c.fillColor = colours.border;
        c.valueColor = colours.button;
        c.border = 1;
        c.opacity = 102;
        c.width = scaled(136);
        c.valueText = indStatsCategoryLabel(i);
        c.anchor = {0.5f, 1};
        KvoFlexButton* b = KvoFlexButton::create(
            c, this, kv::controlHandler(&CareerTeamScene::tapPlayerStatsCategory));
        if (!b) continue;
        b->setPosition(scaled(138) / 2, ph - scaled(1) - scaled(33) * static_cast<float>(i));
        if (i == indCategory) {
            b->setSelected(true);
            if (kv::Label* l = b->getValueLabel()) l->setColor(colours.label);
        }
        // The name carries the category index back to tapPlayerStatsCategory.
        panel->addChild(b, 1, std::to_string(i));
    }
}

void CareerTeamScene::tapPlayerStatsCategory(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0) return;
    // A negative number has already returned with the menu left open. From here the menu closes,
    // even where the number is too high to be a category.
    if (kv::Node* layer = getChildByName("dialogTouchLayer")) removeChild(layer);
    if (c >= 8) return;
    indCategory = c;
    addContent();
}

// Rebuilds the header and the row buttons for the shown category. The header hangs directly below
// the banner, so bannerHeight must already be set.
void CareerTeamScene::addPlayersContent() {
    if (!scrollContentNode) return;
    const int category = shownCategory();
    const std::vector<const MasterPlayer_s*> list = sortedPlayers(category);
    clearScrollContent();
    const float W = visibleSize().width;
    const std::vector<TableColumn>& columns = columnsOf(category);
    const int n = static_cast<int>(columns.size());
    const TableLayout layout = layoutColumns(columns);
    const std::vector<float>& widths = layout.widths;
    const std::vector<float>& x = layout.x;
    headerHeight = scaled(32);
    addSortHeader(this, visibleSize().height - bannerHeight, headerHeight,
                  headerColumns(columns, layout), playerSortingCategory[category],
                  playerSortOrder[category], kv::controlHandler(&CareerTeamScene::tapPlayerColumn));
    fitScrollView(this);
    const float rowHeight = scaled(32);
    const float mid = rowHeight / 2;
    // Rows stack downward from 0, so y runs negative and -y ends as the list's height: ten rows of
    // 32 give 320 before scaling.
    float y = 0;
    int stripe = 0;
    for (const MasterPlayer_s* m : list) {
        // Named by the player's index in allPlayers, not by the row's place, so tapPlayer finds
        // the right player whatever the sort.
        kv::WidgetButton* b =
            createRowButton(W, rowHeight, stripe++, std::to_string(m - allPlayers.data()));
        if (!b) continue;
        b->setPosition(0, y);
        const std::vector<std::string> cells = playerCells(category, *m);
        for (int i = 0; i < n && i < static_cast<int>(cells.size()); ++i) {
            const size_t k = static_cast<size_t>(i);
            // Names are fitted to their column and the two years centred in theirs. Reading x[k +
            // 1] stays in range because each table has at least eight columns.
            if (i == 0)
                addFittedLabel(b, cells[k], 1.0f, kv::Color3B::BLACK, x[0] + scaled(3), mid,
                               {0, 0.5f}, widths[0] - scaled(4));
            else if (i <= 2)
                addLabel(b, cells[k], smallFont, 1.0f, kv::Color3B::BLACK, (x[k] + x[k + 1]) / 2,
                         mid, 2, {0.5f, 0.5f});
            else
                // Right-aligned already: the padding of the fixed-width figures is not drawn.
                addRightFigure(this, b, cells[k], kv::Color3B::BLACK, layout, k, mid);
        }
        b->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapPlayer(sender, type);
        });
        scrollContentNode->addChild(b, 1);
        y -= rowHeight;
    }
    fitScrollContent(W, -y);
}

// Tapping the sorted column reverses it; another column starts at 1. From passing's column 6 and
// order 1, tapping 6 gives order -1, and tapping 10 then gives column 10 with order 1.
void CareerTeamScene::tapPlayerColumn(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0) return;
    const int k = shownCategory();
    playerSortOrder[k] = c == playerSortingCategory[k] ? -playerSortOrder[k] : 1;
    playerSortingCategory[k] = c;
    resetScrollerToTop = 1;
    addContent();
}

// Opens the history of the tapped player. The button's name is parsed back to an allPlayers index
// and checked against the list's size before use.
void CareerTeamScene::tapPlayer(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    const int id = std::atoi(button->getName().c_str());
    if (id < 0 || static_cast<size_t>(id) >= allPlayers.size()) return;
    if (!takeTap()) return;
    // Further touches on this row must not push the state a second time.
    button->setEnabled(false);
    // Static fields carry the choice to the history screen, so they are set before runSceneWithID.
    // That screen's scroll flag is raised while this list's own is cleared.
    resetScrollerToTop = 0;
    CareerPlayerHistoryScene::resetScrollerToTop = 1;
    CareerPlayerHistoryScene::selectedCareerPlayer = id;
    // Passing and rushing carry over as they are; the other categories, receiving and kicking
    // alike, become 2.
    CareerPlayerHistoryScene::offStatsCategory =
        indCategory == 0 || indCategory == 1 ? indCategory : 2;
    push(CAREER_PLAYER_HISTORY_STATE);
    runSceneWithID(top());
}
