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
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

int CareerTeamScene::indCategory = 0;
int CareerTeamScene::playerSortingCategory[8] = {6, 4, 4, 3, 9, 5, 5, 5};
int CareerTeamScene::playerSortOrder[8] = {1, 1, 1, 1, 1, 1, 1, 1};

namespace {

struct Column {
    const char* title;
    float weight;
};
struct Table {
    std::vector<Column> columns;
};

const Table& table(int category) {
    static const Table kTables[8] = {
        {{{"Passer", 3.0f},
          {"From", 1.3f},
          {"To", 1.3f},
          {"Comp", 1.5f},
          {"Atts", 1.5f},
          {"Pct", 1.2f},
          {"Yds", 1.7f},
          {"Avg", 1.2f},
          {"Int", 1.2f},
          {"TDs", 1.2f},
          {"RTG", 1.8f}}},
        {{{"Rusher", 3.3f},
          {"From", 2.0f},
          {"To", 2.0f},
          {"Rushes", 1.8f},
          {"Yds", 1.8f},
          {"Avg", 1.8f},
          {"TDs", 1.5f},
          {"Lng", 1.5f},
          {"Fmb", 1.5f}}},
        {{{"Receiver", 3.3f},
          {"From", 2.0f},
          {"To", 2.0f},
          {"Recpts", 1.8f},
          {"Yds", 1.8f},
          {"Avg", 1.8f},
          {"TDs", 1.5f},
          {"Lng", 1.5f}}},
        {{{"Defender", 3.0f},
          {"From", 1.5f},
          {"To", 1.5f},
          {"Tackles", 1.8f},
          {"Sacks", 1.5f},
          {"Ints", 1.5f},
          {"Fum", 1.5f},
          {"TDs", 1.5f}}},
        {{{"Kicker", 3.0f},
          {"From", 1.5f},
          {"To", 1.5f},
          {"FGA", 1.5f},
          {"FGM", 1.5f},
          {"FG %", 1.5f},
          {"LNG", 1.5f},
          {"XPA", 1.5f},
          {"XPM", 1.5f},
          {"Pts", 1.7f}}},
        {{{"Punter", 3.0f},
          {"From", 1.5f},
          {"To", 1.5f},
          {"Punts", 1.5f},
          {"Yards", 1.7f},
          {"Avg", 1.7f},
          {"LNG", 1.5f},
          {"Blkd", 1.5f},
          {"In20", 1.5f},
          {"TB", 1.5f}}},
        {{{"Returner", 3.0f},
          {"From", 1.5f},
          {"To", 1.5f},
          {"Rets", 1.5f},
          {"Yards", 1.7f},
          {"Avg", 1.7f},
          {"LNG", 1.5f},
          {"TDs", 1.5f}}},
        {{{"Returner", 3.0f},
          {"From", 1.5f},
          {"To", 1.5f},
          {"Rets", 1.5f},
          {"Yards", 1.7f},
          {"Avg", 1.7f},
          {"LNG", 1.5f},
          {"TDs", 1.5f}}},
    };
    return kTables[category >= 0 && category < 8 ? category : 0];
}

int shownCategory() {
    return CareerTeamScene::indCategory >= 0 && CareerTeamScene::indCategory < 8
               ? CareerTeamScene::indCategory
               : 0;
}

std::string num(int v) {
    return std::to_string(v);
}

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

std::vector<std::string> CareerTeamScene::playerCells(int category, const MasterPlayer_s& m) {
    const career_player_stats_s s = careerStats(m);
    const name_s n = nameOf(m);
    std::string name;
    if (category <= 2)
        name = bcDisplayForCareerRoster(&n, m.slot_code);
    else if (category == 3)
        name = defDisplayForStats(&n, m.slot_code - 13);
    else
        name = std::string(fieldString(m.p.c.first_name).substr(0, 1)) + " " +
               fieldString(m.p.c.last_name);
    std::vector<std::string> cells = {name, num(curr_career.first_year + m.first_season),
                                      num(curr_career.first_year + careerLastSeason(m))};
    auto add = [&](std::initializer_list<std::string> more) { cells.insert(cells.end(), more); };
    switch (category) {
        case 1:
            add({num(s.rush_att), num(s.rush_yds), careerFractionText(s.rush_yds, s.rush_att, true),
                 num(s.rush_td), longest_text(s.rush_long), num(s.fumbles)});
            break;
        case 2:
            add({num(s.rec), num(s.rec_yds), careerFractionText(s.rec_yds, s.rec, true),
                 num(s.rec_td), longest_text(s.rec_long)});
            break;
        case 3:
            add({num(s.tackles), num(s.sacks), num(s.def_int), num(s.fum_rec), num(s.def_td)});
            break;
        case 4:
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
        default: {
            char rating[32];
            std::snprintf(rating, sizeof rating, "%0.2f",
                          static_cast<double>(qbRatingFromValues(
                              s.pass_att, s.pass_comp, s.pass_int, s.pass_yds, s.pass_td)));
            add({num(s.pass_comp), num(s.pass_att),
                 careerFractionText(100 * s.pass_comp, s.pass_att, false), num(s.pass_yds),
                 careerFractionText(s.pass_yds, s.pass_att, true), num(s.pass_int), num(s.pass_td),
                 rating});
            break;
        }
    }
    return cells;
}

std::vector<const MasterPlayer_s*> CareerTeamScene::sortedPlayers(int category) const {
    const int c = category >= 0 && category < 8 ? category : 0;
    std::vector<const MasterPlayer_s*> list = players[c];
    sortDirection = playerSortOrder[c];
    sortCareerPlayers(list, static_cast<CareerTable>(c), playerSortingCategory[c],
                      playerSortOrder[c]);
    return list;
}

void CareerTeamScene::addPlayersBanner() {
    bannerHeight = scaled(36);
    const int t = teamViewing >= 0 && teamViewing < kNumTeams ? teamViewing : 0;
    UIColorSet_s set;
    loadColors(set, allTeams[t].h.colour_set);
    const kv::Color3B button(set.button[0], set.button[1], set.button[2]);
    const kv::Color3B border(set.border[0], set.border[1], set.border[2]);
    const kv::Color3B label(set.label[0], set.label[1], set.label[2]);
    KvoFlexPanel* banner = createBannerLayer(bannerHeight, false, button, border, true);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    addChild(banner, 5, "bannerLayer");
    const float W = visibleSize().width;
    char text[160];
    std::snprintf(text, sizeof text, "%s Career History, Career Record %d-%d-%d",
                  fieldString(names[t]).c_str(), CareerManager::careerWins(t),
                  CareerManager::careerLosses(t), CareerManager::careerTies(t));
    addFittedLabel(banner, text, 1.0f, label, scaled(3), bannerHeight / 2, {0, 0.5f},
                   W / 2 + scaled(10));
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.graphicName = "btn_icon_more_up.png";
    c.valueText = indStatsCategoryLabel(shownCategory());
    c.teamColors = 0;
    c.border = 0;
    c.fillColor = border;
    c.valueColor = button;
    c.width = W * 0.25f;
    c.height = bannerHeight * 0.7f;
    c.anchor = {0, 0.5f};
    if (KvoFlexButton* b = KvoFlexButton::create(
            c, this, kv::controlHandler(&CareerTeamScene::tapIndStatsCategoryButton))) {
        b->setPosition(W / 2 + scaled(20), bannerHeight / 2);
        banner->addChild(b, 3, "categoryButton");
    }
}

void CareerTeamScene::tapIndStatsCategoryButton(kv::Ref*, Event) {
    if (getChildByName("dialogTouchLayer")) return;
    TouchLayer* layer = TouchLayer::create(this);
    if (!layer) return;
    layer->removeOnTap = true;
    addChild(layer, 24, "dialogTouchLayer");
    const float W = visibleSize().width;
    const float ph = scaled(33) * 8 + scaled(1);
    kv::Scale9Sprite* panel =
        createPanel(scaled(138), ph, 255, kv::Color3B(156, 202, 255), "btn_white_up.png", false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(W / 2 + scaled(20), visibleSize().height - bannerHeight / 4);
    layer->addChild(panel, 3, "indStatsCategoriesMenu");
    const int t = teamViewing >= 0 && teamViewing < kNumTeams ? teamViewing : 0;
    UIColorSet_s set;
    loadColors(set, allTeams[t].h.colour_set);
    for (int i = 0; i < 8; ++i) {
        KvoButtonConfig c = singleButtonConfig();
        c.frameName = "btn_white_up.png";
        c.graphicName.clear();
        c.teamColors = 0;
        c.fillColor = kv::Color3B(set.border[0], set.border[1], set.border[2]);
        c.valueColor = kv::Color3B(set.button[0], set.button[1], set.button[2]);
        c.border = 1;
        c.opacity = 102;
        c.width = scaled(136);
        c.valueText = indStatsCategoryLabel(i);
        c.anchor = {0.5f, 1};
        KvoFlexButton* b = KvoFlexButton::create(
            c, this, kv::controlHandler(&CareerTeamScene::tapPlayerStatsCategory));
        if (!b) continue;
        b->setPosition(scaled(138) / 2, ph - scaled(1) - scaled(33) * static_cast<float>(i));
        if (i == indCategory) b->setSelected(true);
        panel->addChild(b, 1, std::to_string(i));
    }
}

void CareerTeamScene::tapPlayerStatsCategory(kv::Ref* sender, Event) {
    auto* node = dynamic_cast<kv::Node*>(sender);
    if (!node) return;
    const int c = std::atoi(node->getName().c_str());
    if (kv::Node* layer = getChildByName("dialogTouchLayer")) removeChild(layer);
    if (c < 0 || c >= 8) return;
    indCategory = c;
    addContent();
}

void CareerTeamScene::addPlayersContent() {
    if (!scrollContentNode) return;
    const int category = shownCategory();
    const std::vector<const MasterPlayer_s*> list = sortedPlayers(category);
    clearScrollContent();
    const float W = visibleSize().width;
    const Table& tab = table(category);
    const int n = static_cast<int>(tab.columns.size());
    std::vector<float> weights;
    for (const Column& c : tab.columns) weights.push_back(c.weight);
    const std::vector<float> widths = columnWidths(weights, W - scaled(8));
    std::vector<float> x(static_cast<size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        x[static_cast<size_t>(i + 1)] = x[static_cast<size_t>(i)] + widths[static_cast<size_t>(i)];
    headerHeight = scaled(32);
    std::vector<HeaderColumn> header;
    for (int i = 0; i < n; ++i)
        header.push_back(
            {tab.columns[static_cast<size_t>(i)].title, widths[static_cast<size_t>(i)]});
    addSortHeader(this, visibleSize().height - bannerHeight, headerHeight, header,
                  playerSortingCategory[category], playerSortOrder[category],
                  kv::controlHandler(&CareerTeamScene::tapPlayerColumn));
    initScrollerSize();
    if (scrollView) {
        scrollView->setViewSize(kv::Size(scrollWidth, scrollHeight));
        scrollView->setPosition(W, scrollTop);
    }
    const float rowHeight = scaled(32);
    const float mid = rowHeight / 2;
    float y = 0;
    int stripe = 0;
    for (const MasterPlayer_s* m : list) {
        kv::WidgetButton* b =
            createRowButton(W, rowHeight, stripe++, std::to_string(m - allPlayers.data()));
        if (!b) continue;
        b->setPosition(0, y);
        const std::vector<std::string> cells = playerCells(category, *m);
        for (int i = 0; i < n && i < static_cast<int>(cells.size()); ++i) {
            const size_t k = static_cast<size_t>(i);
            if (i == 0)
                addFittedLabel(b, cells[k], 1.0f, kv::Color3B::BLACK, x[0] + scaled(3), mid,
                               {0, 0.5f}, widths[0] - scaled(4));
            else if (i <= 2)
                addLabel(b, cells[k], smallFont, 1.0f, kv::Color3B::BLACK, (x[k] + x[k + 1]) / 2,
                         mid, 2, {0.5f, 0.5f});
            else
                // Right-aligned already: the padding of the fixed-width figures is not drawn.
                addFittedLabel(
                    b, cells[k].substr(std::min(cells[k].find_first_not_of(' '), cells[k].size())),
                    1.0f, kv::Color3B::BLACK,
                    i == n - 1 ? rightEdgeWithScrollbar() : x[k + 1] - scaled(3), mid, {1, 0.5f},
                    widths[k] - scaled(4));
        }
        b->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapPlayer(sender, type);
        });
        scrollContentNode->addChild(b, 1);
        y -= rowHeight;
    }
    fitScrollContent(W, -y);
}

void CareerTeamScene::tapPlayerColumn(kv::Ref* sender, Event) {
    auto* node = dynamic_cast<kv::Node*>(sender);
    if (!node) return;
    const int c = std::atoi(node->getName().c_str());
    const int k = shownCategory();
    playerSortOrder[k] = c == playerSortingCategory[k] ? -playerSortOrder[k] : 1;
    playerSortingCategory[k] = c;
    resetScrollerToTop = 1;
    addContent();
}

void CareerTeamScene::tapPlayer(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    const int id = std::atoi(button->getName().c_str());
    if (id < 0 || static_cast<size_t>(id) >= allPlayers.size()) return;
    if (!takeTap()) return;
    button->setEnabled(false);
    resetScrollerToTop = 0;
    CareerPlayerHistoryScene::resetScrollerToTop = 1;
    CareerPlayerHistoryScene::selectedCareerPlayer = id;
    CareerPlayerHistoryScene::offStatsCategory =
        indCategory == 0 || indCategory == 1 ? indCategory : 2;
    push(CAREER_PLAYER_HISTORY_STATE);
    runSceneWithID(top());
}
