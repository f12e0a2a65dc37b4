/*
 * Draws one player's statistics season by season, with his stored career totals at the foot.
 * buildVectors must run first: it settles the role and fills rows from the season records, and
 * addContent then draws the banner, the header and the rows from them. The role and, for offence,
 * the chosen category give a table number through shownTable; that number picks both the headings
 * in columnsOf and the cells in rowCells, so the two must agree in order and count. Season records
 * are read into the shared curr_season, replacing what it held.
 */
#include "screens/career/career_player_history_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "core/positions.h"
#include "core/season_files.h"
#include "league/career_manager.h"
#include "league/stat_format.h"
#include "records/career_record.h"
#include "records/season_record.h"
#include "screens/career/career_records.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/career_teams_list_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"

// Index into allPlayers, and also the value looked for in the season rosters. It is static, so it
// lasts from one opening of the screen to the next, like the category below.
int CareerPlayerHistoryScene::selectedCareerPlayer = 0;
int CareerPlayerHistoryScene::offStatsCategory = 0;
int CareerPlayerHistoryScene::resetScrollerToTop = 1;

namespace {

// The roster layout that roleOfSlot relies on: 0 to 13 offence, 14 to 29 defence, 30 kicker, 31
// punter, 32 and 33 kick returners, 34 and up punt returners.
constexpr int kOffenceSlots = 14;
constexpr int kFirstDefenceSlot = 14;
constexpr int kKickerSlot = 30, kPunterSlot = 31, kKickReturnSlot = 32, kPuntReturnSlot = 34;

// Columns by table number, in the order shownTable counts them. The first three match the cells
// rowCells puts in front of the figures, so passing has 12 headings for 3 + 9 cells.
const std::vector<TableColumn>& columnsOf(int table) {
    // Shared by the two return tables; it must stand before kTables, which is built from it.
    static const std::vector<TableColumn> kReturns =
        tableColumns({"Year", "Age", "Team", "Returns", "Yds", "Avg", "Lng", "Tds"},
                     {1.5f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.8f, 1.4f});
    static const std::vector<TableColumn> kTables[8] = {
        tableColumns({"Year", "Age", "Team", "Comp", "Atts", "Pct", "Yds", "Avg", "TDs", "Int",
                      "Lng", "RTG"},
                     {1.5f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.8f, 1.4f, 1.3f, 1.3f, 1.3f, 1.6f}),
        tableColumns({"Year", "Age", "Team", "Rushes", "Yds", "Avg", "TDs", "Lng", "Fumbles"},
                     {1.5f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.8f, 1.4f, 1.3f}),
        tableColumns({"Year", "Age", "Team", "Recpt", "Yds", "Avg", "TDs", "Lng"},
                     {1.5f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.8f, 1.4f}),
        tableColumns({"Year", "Age", "Team", "Tackles", "Sacks", "Ints", "Fum", "TDs"},
                     {1.5f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.8f, 1.4f}),
        tableColumns({"Year", "Age", "Team", "FGA", "FGM", "Pct", "Lng", "XPA", "XPM", "Pts"},
                     {1.6f, 1.4f, 1.4f, 1.4f, 1.4f, 1.5f, 1.3f, 1.4f, 1.4f, 1.4f}),
        tableColumns({"Year", "Age", "Team", "Punts", "Yds", "Avg", "Lng", "Blkd", "In20", "TB"},
                     {1.6f, 1.4f, 1.4f, 1.4f, 1.4f, 1.5f, 1.3f, 1.4f, 1.4f, 1.4f}),
        kReturns,
        kReturns,
    };
    return kTables[std::clamp(table, 0, 7)];
}

std::string num(int v) {
    return std::to_string(v);
}
std::string oneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
const MasterPlayer_s* viewedPlayer() {
    const int i = CareerPlayerHistoryScene::selectedCareerPlayer;
    return i >= 0 && static_cast<size_t>(i) < allPlayers.size()
               ? &allPlayers[static_cast<size_t>(i)]
               : nullptr;
}

/// The roster slot of the team that holds the player in the season record; -1 none.
int slotOf(const new_season_s& season, int team, int player) {
    // The team indexes the rosters unchecked, so it must be in range. A player listed twice gets
    // his lowest slot.
    for (int k = 0; k < kRosterSize; ++k)
        if (roster_entry(season.roster[team], k) == player) return k;
    return -1;
}

/// The team whose seasons his history walks and names: his own; a player
/// with no team in range (a free agent) is read against the viewed team.
int historyTeam(const MasterPlayer_s& m) {
    const int team = m.p.c.career_rostered;
    return team >= 0 && team < kNumTeams ? team : viewedTeam();
}

CareerPlayerHistoryScene::Role roleOfSlot(int slot) {
    using R = CareerPlayerHistoryScene::Role;
    // The tests rely on their order, as each assumes the lower slots are already dealt with. Slot
    // 33 is past the punter and below 34, so it is a kick returner.
    if (slot < 0) return R::kNone;
    if (slot < kOffenceSlots) return R::kOffense;
    if (slot < kKickerSlot) return R::kDefense;
    if (slot == kKickerSlot) return R::kKicker;
    if (slot == kPunterSlot) return R::kPunter;
    if (slot < kPuntReturnSlot) return R::kKickReturner;
    return R::kPuntReturner;
}

/// Whether a slot is one of the role's (offensive players take any offensive slot).
bool slotFitsRole(int slot, CareerPlayerHistoryScene::Role role) {
    return slot >= 0 && roleOfSlot(slot) == role;
}

career_player_stats_s blockStats(const playerFullStats_s& block) {
    career_player_stats_s s;
    static_assert(offsetof(playerFullStats_s, rush_att) == 28);
    // Copies the run of counters that begins at rush_att, byte 28 of the block, in one piece. The
    // assert holds the start in place; the fields after it must also keep the order of
    // career_player_stats_s.
    std::memcpy(&s, reinterpret_cast<const uint8_t*>(&block) + 28, sizeof s);
    return s;
}

}  // namespace

std::string CareerPlayerHistoryScene::offStatsCategoryLabel(int category) {
    static const char* const kLabels[3] = {"Passing", "Rushing", "Receiving"};
    return category >= 0 && category < 3 ? kLabels[category] : "?";
}

// The role comes from the roster slot that holds him in his last season:
// the slot tags alone cannot tell the last offensive slot from the first
// defensive one.
void CareerPlayerHistoryScene::buildVectors() {
    // Works in two passes over the seasons: the first finds the role, the second collects the
    // rows, since a season can be accepted or left out once the role is known.
    rows.clear();
    role = Role::kNone;
    const MasterPlayer_s* m = viewedPlayer();
    if (!m) return;
    const int id = selectedCareerPlayer;
    const int team = historyTeam(*m);
    const int first = m->first_season;
    // The season that has not begun yet is left out; a season in play is shown.
    int last = careerLastSeason(*m);
    // With 5 seasons completed and a player whose last season is number 5, the offseason lowers
    // last to 4; during season play it stays 5.
    if (last == curr_career.seasons_completed && curr_career.phase != kPhaseSeasonPlay) --last;
    // His role: the slot of his last season with the team in which he holds one.
    for (int s = last; s >= first && role == Role::kNone; --s) {
        if (readSeasonRecord(s, curr_season) != 1) continue;
        const int slot = slotOf(curr_season, team, id);
        role = roleOfSlot(slot);
        // A defender's roster tag is 13 + his place among the defensive slots.
        positionIndex = slot >= kFirstDefenceSlot ? slot - kFirstDefenceSlot : slot;
    }
    if (role == Role::kNone) {
        // No season in range: his roster tag tells the role.
        const int tag = m->slot_code;
        if (tag >= 0 && tag <= 13) {
            role = Role::kOffense;
            positionIndex = tag;
        } else if (tag >= 14 && tag <= 28) {
            role = Role::kDefense;
            // Tag 14 is place 1, which is slot 15 in a season roster. Place 0 would have tag 13,
            // which the test above reads as offence.
            positionIndex = tag - 13;
        } else if (tag == 29) {
            role = Role::kKicker;
        } else if (tag == 30 || tag == 31) {
            role = Role::kKickReturner;
        } else if (tag == 32) {
            role = Role::kPunter;
        } else if (tag == 33 || tag == 34) {
            role = Role::kPuntReturner;
        }
    }
    // Seasons in which he held none of the role's slots show nothing.
    for (int s = last; s >= first; --s) {
        if (readSeasonRecord(s, curr_season) != 1) continue;
        const int slot = slotOf(curr_season, team, id);
        if (!slotFitsRole(slot, role)) continue;
        Row r;
        r.season = s;
        r.stats = blockStats(curr_season.stats[team].player[slot]);
        rows.push_back(r);
    }
    Row total;
    total.total = true;
    // These are the stored career counts, not a sum of the rows above, so they can include seasons
    // left out for another role or an unreadable record.
    total.stats = careerStats(*m);
    rows.push_back(total);
}

int CareerPlayerHistoryScene::shownTable() const {
    switch (role) {
        case Role::kOffense:
            // For offence the category number is the table number. A category out of range gives
            // -1, and addContent then shows the view without data.
            return offStatsCategory >= 0 && offStatsCategory <= 2 ? offStatsCategory : -1;
        case Role::kDefense:
            return 3;
        case Role::kKicker:
            return 4;
        case Role::kPunter:
            return 5;
        case Role::kKickReturner:
            return 6;
        case Role::kPuntReturner:
            return 7;
        case Role::kNone:
            break;
    }
    return -1;
}

std::vector<std::string> CareerPlayerHistoryScene::rowCells(int table, const Row& row) const {
    const MasterPlayer_s* m = viewedPlayer();
    std::vector<std::string> c;
    if (row.total) {
        // Two blanks stand for age and team, so the totals start in the same column as the season
        // figures.
        c = {"Career Totals", "", ""};
    } else {
        // The seasons passed since he entered are added to his entry age: entered at 22 in season
        // 3, he is 26 in season 7.
        const int age = m ? m->p.c.entry_age + row.season - m->p.c.entry_season : 0;
        c = {num(curr_career.first_year + row.season), num(age),
             field_text(abbrs[m ? historyTeam(*m) : viewedTeam()])};
    }
    const career_player_stats_s& s = row.stats;
    auto add = [&](const std::vector<std::string>& more) {
        c.insert(c.end(), more.begin(), more.end());
    };
    switch (table) {
        case 0:
            // The percentage is passed as a hundredfold count over the attempts: 15 of 20 goes in
            // as 1500 over 20, which is 75.
            add({num(s.pass_comp), num(s.pass_att),
                 careerFractionText(100 * s.pass_comp, s.pass_att, true), num(s.pass_yds),
                 careerFractionText(s.pass_yds, s.pass_att, true), num(s.pass_td), num(s.pass_int),
                 longest_text(s.pass_long), passerRatingText(s)});
            break;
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
            // Points count 3 for a field goal made and 1 for an extra point made: 20 and 30 give
            // 90. Without attempts the percentage is 0.0, which avoids a division by zero.
            add({num(s.fg_att), num(s.fg_made),
                 oneDecimal(s.fg_att > 0 ? s.fg_made * 100.0 / s.fg_att : 0.0), num(s.fg_long),
                 num(s.xp_att), num(s.xp_made), num(3 * s.fg_made + s.xp_made)});
            break;
        case 5:
            add({num(s.punts), num(s.punt_yds),
                 oneDecimal(s.punts > 0 ? double(s.punt_yds) / s.punts : 0.0), num(s.punt_long),
                 num(s.punts_blocked), num(s.punts_in20), num(s.touchbacks)});
            break;
        case 6:
            add({num(s.kr), num(s.kr_yds), oneDecimal(s.kr > 0 ? double(s.kr_yds) / s.kr : 0.0),
                 num(s.kr_long), num(s.kr_td)});
            break;
        default:
            add({num(s.pr), num(s.pr_yds), oneDecimal(s.pr > 0 ? double(s.pr_yds) / s.pr : 0.0),
                 num(s.pr_long), num(s.pr_td)});
            break;
    }
    return c;
}

std::string CareerPlayerHistoryScene::positionText() const {
    switch (role) {
        case Role::kOffense:
            return getSimpleOffensiveRosterPosition(positionIndex, false);
        case Role::kDefense:
            return getShortRosterDefensivePosition(positionIndex);
        case Role::kKicker:
            return "Kicker";
        case Role::kPunter:
            return "Punter";
        case Role::kKickReturner:
            return "Kick Returner";
        default:
            // kNone would land here too, but addContent returns before it draws the banner when
            // there is no role.
            return "Punt Returner";
    }
}

void CareerPlayerHistoryScene::addHistoryBanner(const MasterPlayer_s& m) {
    const float W = visibleSize().width;
    const bool offense = role == Role::kOffense;
    // Offence gets 12 units more for the category buttons under the name. getTopMargin reports
    // this height, and it is set before the banner is made because the banner is built to it.
    historyBannerHeight = scaled(offense ? 48 : 36);
    const TeamColours colours = teamColours(viewedTeam());
    KvoFlexPanel* banner = addTeamBanner(this, colours, historyBannerHeight);
    if (!banner) return;
    const std::string text = field_text(m.p.c.first_name) + " " + field_text(m.p.c.last_name) +
                             ", " + positionText() + " (" +
                             CareerManager::playerCareerStatus(careerPlayerRetired(m)) + ")";
    if (offense) {
        addFittedLabel(banner, text, 1.0f, colours.label, W / 2, historyBannerHeight - scaled(3),
                       {0.5f, 1}, W - scaled(8));
        addOffStatsButtons(banner);
    } else {
        addFittedLabel(banner, text, 1.0f, colours.label, W / 2, historyBannerHeight / 2,
                       {0.5f, 0.5f}, W - scaled(8));
    }
}

void CareerPlayerHistoryScene::addOffStatsButtons(kv::Node* banner) {
    const float W = visibleSize().width;
    for (int i = 0; i < 3; ++i) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, offStatsCategoryLabel(i));
        if (!l) continue;
        l->setColor(i == offStatsCategory ? kv::Color3B(0, 190, 242) : kv::Color3B(255, 228, 2));
        KvoButtonAndLabel* b = KvoButtonAndLabel::createRadioButton(
            l, this, kv::controlHandler(&CareerPlayerHistoryScene::tapOffStatsCategory));
        if (!b) continue;
        b->setAnchorPoint({0.5f, 0});
        // The buttons stand at a quarter, half and three quarters of the width: at 480 wide, 120,
        // 240 and 360.
        b->setPosition(W * static_cast<float>(i + 1) / 4, historyBannerHeight * 0.3f);
        b->setSelected(i == offStatsCategory);
        // The child's name is the category number, which tapOffStatsCategory asks buttonNumber
        // for.
        banner->addChild(b, 3, std::to_string(i));
    }
}

TableLayout CareerPlayerHistoryScene::addTableHeader(int table) {
    const std::vector<TableColumn>& cols = columnsOf(table);
    const TableLayout layout = layoutColumns(cols);
    tableHeaderHeight = scaled(32);
    kv::Node* strip = addSortHeader(this, visibleSize().height - historyBannerHeight,
                                    tableHeaderHeight, headerColumns(cols, layout), -1, 1, nullptr);
    if (strip)
        for (kv::Node* child : strip->getChildren())
            if (auto* b = dynamic_cast<kv::ControlButton*>(child)) b->setEnabled(false);
    return layout;
}

void CareerPlayerHistoryScene::addContent() {
    while (kv::Node* old = getChildByName("bannerLayer")) removeChild(old);
    while (kv::Node* old = getChildByName("categoriesHeader")) removeChild(old);
    // Cleared before the early return below, so getTopMargin gives 0 when no banner or header is
    // drawn.
    historyBannerHeight = tableHeaderHeight = 0;
    if (scrollContentNode) clearScrollContent();
    const MasterPlayer_s* m = viewedPlayer();
    if (!m || role == Role::kNone || !scrollContentNode) return;
    const float W = visibleSize().width;
    addHistoryBanner(*m);
    const int table = shownTable();
    if (table < 0) {
        resetScrollviewWithNoData();
        return;
    }
    const TableLayout layout = addTableHeader(table);
    const std::vector<float>& widths = layout.widths;
    const size_t n = widths.size();
    // Comes after the banner and the header, because their heights make up the margin that
    // getTopMargin returns.
    fitScrollView(this);
    const float rowHeight = scaled(32);
    const float mid = rowHeight / 2;
    // y runs down from 0 and the panels hang from their top left corners, so -y at the end is the
    // content height: 6 rows give six times rowHeight.
    float y = 0;
    int stripe = 0;
    for (const Row& r : rows) {
        const kv::Color3B fill =
            r.total ? kv::Color3B::BLACK
                    : (stripe % 2 == 0 ? kv::Color3B(156, 202, 255) : kv::Color3B::WHITE);
        const kv::Color3B ink = r.total ? kv::Color3B::WHITE : kv::Color3B::BLACK;
        ++stripe;
        kv::Scale9Sprite* panel =
            createPanel(W, rowHeight, 255, fill, "btn_white_rectangle_up.png", false);
        panel->setAnchorPoint({0, 1});
        panel->setPosition(0, y);
        const std::vector<std::string> cells = rowCells(table, r);
        for (size_t i = 0; i < n && i < cells.size(); ++i) {
            if (i == 0) {
                // "Career Totals" may spread over a third of the width, since the age and team
                // cells beside it are blank.
                addFittedLabel(panel, cells[i], 1.0f, ink, scaled(3), mid, {0, 0.5f},
                               r.total ? W / 3 : widths[0]);
            } else {
                addRightFigure(this, panel, cells[i], ink, layout, i, mid);
            }
        }
        scrollContentNode->addChild(panel, 1);
        y -= rowHeight;
    }
    fitScrollContent(W, -y);
}

void CareerPlayerHistoryScene::tapOffStatsCategory(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0 || c > 2) return;
    offStatsCategory = c;
    // The rows hold a player's counts of all kinds, so a change of category needs a redraw but no
    // new reading of season records.
    addContent();
}

void CareerPlayerHistoryScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c =
        recordsHelpConfig("Player History",
                          "You are viewing the player history screen.\n\nYou can view the player's "
                          "Passing, Rushing, and Receiving stats, broken down by season.");
    openDialog(c);
}
