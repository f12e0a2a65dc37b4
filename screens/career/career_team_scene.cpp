/*
 * Shows one team's career on two tabs, a table of its seasons and a view of its players.
 * buildVectors reads the season records into seasonRows and the player lists, and addContent draws
 * the banner and table of the current mode from them. A tap on a tab or a header changes static
 * state and calls addContent again, without reading any record. Season reads overwrite the global
 * curr_season, so the back button reads the career and the season again before it leaves.
 */
#include "screens/career/career_team_scene.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/leaders.h"
#include "records/career_record.h"
#include "screens/career/career_one_season_scene.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/career_teams_list_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

// Static like the sort state below, so the open tab and the sort are kept when the scene is
// destroyed and created again, as after a visit to a season.
int CareerTeamScene::mode = 0;
int CareerTeamScene::teamSortingCategory = 0;
int CareerTeamScene::teamSortOrder = 1;
// Answered through shouldScrollToTop. Tab and header taps set 1, as the new table should be seen
// from its first row; opening a season sets 0, so that coming back need not start at the top.
int CareerTeamScene::resetScrollerToTop = 1;

namespace {

constexpr int kLastRegularWeek = 16;

using kv::format;

// Built on the first call and kept, so the returned reference stays valid. Titles and widths pair
// up by position, and kHistoryColumns has to match their number, because chooseSeasonColumn checks
// a tapped column against it.
const std::vector<TableColumn>& historyColumns() {
    static const std::vector<TableColumn> kHistory = tableColumns(
        {"Year", "W", "L", "T", "Playoffs", "Pts", "Yds", "Pts Against", "Yds Against"},
        {2.0f, 1.2f, 1.2f, 1.2f, 3.4f, 3.1f, 3.1f, 3.2f, 3.2f});
    return kHistory;
}
constexpr int kHistoryColumns = 9;

}  // namespace

void CareerTeamScene::addTabButtons() {
    addTeamHistoryButton();
    addIndStatsButton();
}

// Counts the completed seasons plus the one being played, then goes from the highest index down.
// With 3 completed seasons during season play n is 4 and the rows are 3, 2, 1, 0; in another phase
// they are 2, 1, 0. Season indexes start at 0, and a career without seasons gives an empty list.
std::vector<CareerTeamSeasonRow> CareerTeamScene::seasonRowsOf(int team) {
    int n = curr_career.seasons_completed + (curr_career.phase == kPhaseSeasonPlay ? 1 : 0);
    if (n < 0) n = 0;
    std::vector<CareerTeamSeasonRow> rows;
    for (int i = n - 1; i >= 0; --i) {
        // Just the newest index can be unfinished, and just up to week 16. From week 17 on the
        // season is passed as not in progress, although the phase is still season play.
        const bool in_progress = i == n - 1 && curr_career.phase == kPhaseSeasonPlay &&
                                 curr_career.week <= kLastRegularWeek;
        // A season that cannot be read leaves the record as it was: its row
        // shows only the year rather than another season's figures.
        if (readSeasonRecord(i, curr_season) == 1) {
            rows.push_back(careerTeamSeasonRow(curr_season, i, team, in_progress));
        } else {
            CareerTeamSeasonRow missing;
            missing.season = i;
            rows.push_back(missing);
        }
    }
    return rows;
}

// Marks the ids found on the team's rosters first and walks allPlayers afterwards. A player who
// stayed for several seasons is therefore listed once per category, and the lists follow the order
// of allPlayers.
void CareerTeamScene::buildVectors() {
    seasonRows = seasonRowsOf(teamViewing);
    // The team's players: everyone on its roster in a season of the career.
    std::vector<bool> seen(allPlayers.size(), false);
    // seasonRowsOf makes a row for an unreadable season too, so the number of rows is also the
    // number of season indexes to go through.
    const int n = static_cast<int>(seasonRows.size());
    for (int i = 0; i < n; ++i) {
        // The team is checked before it indexes the roster array. A season that cannot be read
        // adds no players, and the others still count.
        if (teamViewing < 0 || teamViewing >= kNumTeams || readSeasonRecord(i, curr_season) != 1)
            continue;
        for (int k = 0; k < kRosterSize; ++k) {
            const uint16_t id = roster_entry(curr_season.roster[teamViewing], k);
            // An id beyond the end of allPlayers is skipped, as it would write outside the vector.
            if (id < seen.size()) seen[id] = true;
        }
    }
    for (auto& list : players) list.clear();
    for (size_t i = 0; i < allPlayers.size(); ++i) {
        if (!seen[i]) continue;
        // The lists keep pointers to the elements of allPlayers, so they must be built again if
        // that container ever moves its elements.
        const MasterPlayer_s& m = allPlayers[i];
        const career_player_stats_s s = careerStats(m);
        // The positions here are the indexes of players, so the order must not change. A player
        // can be in several lists or in none: 12 rushes and 3 catches with nothing else put him in
        // lists 1 and 2.
        const bool in[8] = {
            s.pass_att > 0, s.rush_att > 0,
            s.rec > 0,      s.tackles > 0 || s.def_int > 0 || s.fum_rec > 0 || s.sacks > 0,
            s.fg_att > 0,   s.punts > 0,
            s.kr > 0,       s.pr > 0};
        for (int c = 0; c < 8; ++c)
            if (in[c]) players[c].push_back(&m);
    }
}

void CareerTeamScene::addTeamHistoryButton() {
    historyTabButton = KvoNavBarButton::create(
        "104-index-cards.png", "Team History", this,
        kv::controlHandler(&CareerTeamScene::tapHistoryButton), false, g_numberTabButtons);
    if (historyTabButton) addTabButtonAtPosition(historyTabButton, 2, g_numberTabButtons);
}

void CareerTeamScene::addIndStatsButton() {
    playersTabButton = KvoNavBarButton::create(
        "104-index-cards.png", "Players", this,
        kv::controlHandler(&CareerTeamScene::tapIndStatsButton), false, g_numberTabButtons);
    if (playersTabButton) addTabButtonAtPosition(playersTabButton, 3, g_numberTabButtons);
}

void CareerTeamScene::addContent() {
    while (kv::Node* old = getChildByName("bannerLayer")) removeChild(old);
    while (kv::Node* old = getChildByName("categoriesHeader")) removeChild(old);
    // getTopMargin adds these two heights, so they start from 0 and the functions called below set
    // them for the new mode. The pointers are cleared along with the nodes removed above.
    bannerHeight = headerHeight = 0;
    bannerLayer = nullptr;
    bannerLabel = nullptr;
    // Both tabs are reset before the current one is marked, so the tab left behind can be tapped
    // again. Either pointer is null if its button could not be created.
    for (KvoNavBarButton* b : {historyTabButton, playersTabButton}) {
        if (!b) continue;
        b->setEnabled(true);
        b->setSelected(false);
    }
    KvoNavBarButton* current = mode == 1 ? playersTabButton : historyTabButton;
    if (current) {
        current->setEnabled(false);
        current->setSelected(true);
    }
    if (mode == 1) {
        addPlayersBanner();
        addPlayersContent();
    } else {
        // The banner comes first because addHistoryContent places the sort header bannerHeight
        // below the top of the screen.
        addHistoryBanner();
        addHistoryContent();
    }
}

// The team indexes names without a check, so the caller must pass a valid one. With 90 wins, 65
// losses and 2 ties the title ends in "90-65-2".
std::string CareerTeamScene::recordTitle(int team) {
    return format("%s Career History, Career Record %d-%d-%d", field_text(names[team]).c_str(),
                  CareerManager::careerWins(team), CareerManager::careerLosses(team),
                  CareerManager::careerTies(team));
}

void CareerTeamScene::addHistoryBanner() {
    // Set before the banner is created, so the sort header keeps its place even when there is no
    // banner.
    bannerHeight = scaled(38);
    const TeamColours colours = teamColours(viewedTeam());
    KvoFlexPanel* banner = addTeamBanner(this, colours, bannerHeight);
    if (!banner) return;
    const float W = visibleSize().width;
    const kv::Color3B label = colours.label;
    addLabel(banner, recordTitle(viewedTeam()), smallFont, 1.0f, label, W / 2,
             bannerHeight - scaled(3), 2, {0.5f, 1});
    addLabel(banner, "(Tap any Season for Season Details)", smallFont, 1.0f, label, W / 2,
             scaled(3), 2, {0.5f, 0});
}

// Reorders seasonRows in place. Afterwards a row's position no longer tells its season, so code
// that needs the season must use the row's own season field.
void CareerTeamScene::sortTeams() {
    sortDirection = teamSortOrder;
    sortSeasonRows(seasonRows, teamSortingCategory, teamSortOrder);
}

void CareerTeamScene::chooseSeasonColumn(int c) {
    if (c < 0 || c >= kHistoryColumns) return;
    // The order is worked out while teamSortingCategory still holds the old column. From column 0
    // with order 1, a tap on 0 gives -1, a tap on 5 then gives column 5 with 1, and a second tap
    // on 5 gives -1.
    teamSortOrder = c == teamSortingCategory ? -teamSortOrder : 1;
    teamSortingCategory = c;
}

void CareerTeamScene::addHistoryContent() {
    if (teamSortOrder != -1) teamSortOrder = 1;
    sortTeams();
    if (!scrollContentNode) return;
    clearScrollContent();
    const float W = visibleSize().width;
    const TableLayout layout = layoutColumns(historyColumns());
    const std::vector<float>& x = layout.x;
    // Set before fitScrollView, so that getTopMargin already counts the header as well as the
    // banner.
    headerHeight = scaled(32);
    addSortHeader(this, visibleSize().height - bannerHeight, headerHeight,
                  headerColumns(historyColumns(), layout), teamSortingCategory, teamSortOrder,
                  kv::controlHandler(&CareerTeamScene::tapSeasonColumn));
    fitScrollView(this);

    const float rowHeight = scaled(32);
    const float mid = rowHeight / 2;
    float y = 0;
    int stripe = 0;
    for (const CareerTeamSeasonRow& r : seasonRows) {
        // The button's name carries the season index, which tapSeason turns back into a number.
        // The tap thus finds its season whatever the sort order.
        kv::WidgetButton* b = createRowButton(W, rowHeight, stripe++, std::to_string(r.season));
        if (!b) continue;
        b->setPosition(0, y);
        const kv::Color3B black = kv::Color3B::BLACK;
        // Season indexes count from the first year: with first_year 2020, season 3 shows 2023.
        addLabel(b, format("%d", curr_career.first_year + r.season), smallFont, 1.0f, black,
                 scaled(3), mid, 2, {0, 0.5f});
        if (r.read) {
            // Right-aligns a count at the given x. The left edge of the next column serves as the
            // end of this one, so the wins in column 1 end just before x[2]. The last column has
            // no next edge and ends at the scrollbar.
            auto right = [&](const std::string& s, float at) {
                addLabel(b, s, smallFont, 1.0f, black, at, mid, 2, {1, 0.5f});
            };
            right(format("%d", r.wins), x[2] - scaled(8));
            right(format("%d", r.losses), x[3] - scaled(8));
            right(format("%d", r.ties), x[4] - scaled(8));
            addLabel(b, r.playoffText, smallFont, 1.0f, black, (x[4] + x[5]) / 2, mid, 2,
                     {0.5f, 0.5f});
            right(format("%d", r.points), x[6] - scaled(8));
            right(format("%d", r.yards), x[7] - scaled(8));
            right(format("%d", r.pointsAgainst), x[8] - scaled(8));
            right(format("%d", r.yardsAgainst), rightEdgeWithScrollbar());
        }
        b->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapSeason(sender, type);
        });
        scrollContentNode->addChild(b, 1);
        y -= rowHeight;
    }
    // y went down by one row height per row: five rows of 32 leave it at -160, so total is 160
    // before scaling. Raising the content node by total brings the first row, at y 0, to the top
    // of the scrolled area.
    const float total = -y;
    scrollContentNode->setAnchorPoint({0, 1});
    scrollContentNode->setPosition(0, total + scaled(1));
    if (scrollView) scrollView->setContentSize(kv::Size(W, total));
    resetScrollview();
}

void CareerTeamScene::tapHistoryButton(kv::Ref*, Event) {
    mode = 0;
    resetScrollerToTop = 1;
    addContent();
}

void CareerTeamScene::tapIndStatsButton(kv::Ref*, Event) {
    mode = 1;
    resetScrollerToTop = 1;
    addContent();
}

void CareerTeamScene::tapSeasonColumn(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0) return;
    chooseSeasonColumn(c);
    resetScrollerToTop = 1;
    addContent();
}

void CareerTeamScene::tapSeason(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    const int n = std::atoi(button->getName().c_str());
    // Tested before takeTap, so a season that cannot be read uses up no tap and the screen stays
    // as it is.
    if (readSeasonStruct(n, curr_season) != 1) return;
    if (!takeTap()) return;
    button->setEnabled(false);
    seasonViewing = n;
    selectedSeasonTeam = teamViewing;
    resetScrollerToTop = 0;
    // The state goes on the stack first, because runSceneWithID is given whatever is on top.
    push(SEASONTEAMSTATE);
    runSceneWithID(top());
}

void CareerTeamScene::tapBackButton(kv::Ref* sender, Event event) {
    if (!tapsEnabled) return;
    // Done before the base class leaves the screen, since curr_season may hold any season read for
    // the table. While taps are disabled nothing is read.
    readCareer(curr_career);
    readSeasonStruct();
    KvoScrollLayer::tapBackButton(sender, event);
}

void CareerTeamScene::tapHelpButton(kv::Ref*, Event) {
    const int t = viewedTeam();
    const std::string body =
        "You are viewing the team and roster history for " +
        capitalizeString(field_text(names[t])) +
        ".  Switch between Team History and Roster History by tapping the bottom buttons.\n\nTeam "
        "History displays "
        "the highlights of every season, and you can tap any header to sort by that column (tap "
        "again to reverse the "
        "sort).  Tap any season to view the team's schedule and stats for that season.\n\nThe "
        "Roster History "
        "displays all the offensive players who have every played on the team and when they "
        "played, and again you "
        "can sort by any column.\n\nTap any player to view his complete history by season.";
    DialogConfig_s c = recordsHelpConfig("Team History", body);
    openDialog(c);
}
