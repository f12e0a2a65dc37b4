/*
 * Shows the league's leaders as a sortable table, for players or teams and for one season or a
 * whole career. A category picks one of 13 table descriptions, which supply the headings, column
 * widths, the function that compiles the list, a row filter and a cell formatter. Compiling fills
 * shared lists of leaders, and the rows are read from them straight afterwards. Taps on a tab, a
 * category or a column change a few members and then call addContent, which removes the old
 * header, banner and rows and builds them again.
 */
#include "screens/season/season_leaders_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/leaders.h"
#include "league/season_record.h"
#include "league/stat_format.h"
#include "records/career_record.h"
#include "screens/season/season_list_parts.h"
#include "screens/season/season_screens.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

// Shared by all instances and set again by the constructor to the scaled height, so 32 is only the
// value before a first screen exists.
int SeasonLeadersScene::dataRowHt = 32;

namespace {

const kv::Color3B kBlue(46, 100, 168);

using kv::format;

// Writes a quotient with one decimal from its whole and tenth parts: 7 over 2 gives "3.5". With
// sign false a leading minus is dropped. With sign true a minus is added when the whole part shows
// none, which matters between 0 and -1: -1 over 2 has a whole part of 0, and without this step
// would read "0.5".
std::string avg(int a, int b, bool sign) {
    const fraction_s fr = compute_fraction(a, b);
    char whole[16], tenth[8];
    itostr(whole, fr.whole, 6, 0);
    itostr(tenth, fr.tenth, 1, 0);
    std::string w = trimString(whole);
    if (!sign && !w.empty() && w[0] == '-') w.erase(0, 1);
    const bool minus =
        sign && w.find('-') == std::string::npos && (fr.negative || (fr.whole == 0 && a < 0));
    return (minus ? "-" : "") + w + "." + trimString(tenth);
}

std::string pct(int a, int b) {
    // The multiplication comes first because the arguments are integers: 15 of 24 becomes 1500
    // over 24, shown as "62.5".
    return avg(100 * a, b, false);
}

// Chooses between the two compile functions of a table. A seasonViewing of -1 stands for the whole
// career, and outside a career the season's own lists are used whatever that value is.
bool careerTotals() {
    return season_is_career() && seasonViewing == -1;
}

// An entry refers to its player by index into allPlayers. A negative index or one past the end
// gives null, which the name helpers turn into an empty cell.
const MasterPlayer_s* playerOf(const leader_s& e) {
    if (e.player < 0 || static_cast<size_t>(e.player) >= allPlayers.size()) return nullptr;
    return &allPlayers[static_cast<size_t>(e.player)];
}

std::string leaderName(const leader_s& e) {
    const MasterPlayer_s* m = playerOf(e);
    if (!m) return "";
    name_s n = nameOf(m->p);
    return bcDisplayForSeasonLeaders(&n, m->slot_code);
}

std::string initialName(const leader_s& e) {
    const MasterPlayer_s* m = playerOf(e);
    if (!m) return "";
    name_s n = nameOf(m->p);
    // The precision in "%.1s" keeps just the first letter, so Bob Stone becomes "B Stone".
    return format("%.1s %s", field_text(n.first).c_str(), field_text(n.last).c_str());
}

std::string defenderName(const leader_s& e) {
    const MasterPlayer_s* m = playerOf(e);
    if (!m) return "";
    // Slot codes up to 16 share one group name in place of a player's own. Above that the code is
    // moved down by 13 for the display function, so 17 is passed as 4.
    if (m->slot_code <= 16) return "Def Line";
    name_s n = nameOf(m->p);
    return defDisplayForStats(&n, m->slot_code - 13);
}

using Compile = void (*)(int);
using Cells = std::vector<std::string> (*)(const leader_s&);
using Shown = bool (*)(const leader_s&);

// Describes one table. heads and widths run in parallel, and cells must return its strings in that
// same order. The function members are plain pointers, so a lambda used for them cannot capture
// anything. The compile functions take the number of the sort column, counted from the first
// column after the fixed ones.
struct Table {
    std::vector<const char*> heads;
    std::vector<float> widths;
    int fixed;  ///< the name and team columns, not sortable
    Compile season, career;
    Shown shown;
    Cells cells;
    bool players;
};

// Keeps entries with a positive first tally. In the tables that use it, this tally is also the
// divisor of the average or percentage, so it is never 0 in a row that is shown.
bool firstPositive(const leader_s& e) {
    return e.c[0] > 0;
}
// Hides an entry only when all three tallies are below 0. A team with zeros throughout still gets
// its row.
bool notAllNegative3(const leader_s& e) {
    return !(e.c[0] < 0 && e.c[1] < 0 && e.c[2] < 0);
}
bool notAllNegative5(const leader_s& e) {
    return !(e.c[0] < 0 && e.c[1] < 0 && e.c[2] < 0 && e.c[3] < 0 && e.c[4] < 0);
}

// The tallies hold attempts before completions, while the table shows completions first. The team
// table has no passer and no rating, so both ends of the row depend on the same flag, and the
// middle eight cells are shared.
std::vector<std::string> passingCells(const leader_s& e, bool team) {
    const int att = e.c[0], comp = e.c[1], ints = e.c[2], yds = e.c[3], td = e.c[4], lng = e.c[5];
    std::vector<std::string> r;
    if (!team) r.push_back(leaderName(e));
    r.push_back(teamAbbr(e.team));
    r.insert(r.end(),
             {countText(comp, 4), countText(att, 5), pct(comp, att), countText(yds, 7),
              avg(yds, att, true), countText(td, 7), countText(ints, 5), longestCell(lng)});
    if (!team) r.push_back(format("%0.2f", qbRatingFromValues(att, comp, ints, yds, td)));
    return r;
}

// The rushing and receiving tables' carries (or catches), yards, average,
// touchdowns and longest, after the `lead` columns (name and team, or team).
std::vector<std::string> carryCells(std::vector<std::string> lead, const leader_s& e) {
    // Appends the shared columns to a copy of lead, so the caller can add further cells at the
    // end, as the rushing table does with its fumbles.
    lead.insert(lead.end(), {countText(e.c[0], 5), countText(e.c[1], 8), avg(e.c[1], e.c[0], true),
                             countText(e.c[2], 7), longestCell(e.c[3])});
    return lead;
}

// The kick and the punt returners' tables differ only by their lists.
Table returnersTable(Compile season, Compile career) {
    // Only the two compile functions vary. The average is yards, c[1], over returns, c[0], shown
    // without a sign.
    return {{"Returner", "Team", "Returns", "Yds", "Avg", "Lng", "TDs"},
            {3, 1.5f, 1.7f, 1.5f, 1.5f, 1.5f, 1.5f},
            2,
            season,
            career,
            firstPositive,
            [](const leader_s& e) {
                return std::vector<std::string>{
                    initialName(e),         teamAbbr(e.team),           std::to_string(e.c[0]),
                    std::to_string(e.c[1]), avg(e.c[1], e.c[0], false), std::to_string(e.c[2]),
                    std::to_string(e.c[3])};
            },
            true};
}

// The order is fixed by tableIndex: entries 0 to 8 are the player categories and 9 to 12 the team
// ones. sortColumn and the names in categoryLabel follow the same order, so a table added or moved
// here has to be changed there too.
const Table kTables[13] = {
    {{"Passer", "Team", "Comp", "Atts", "Pct", "Yds", "Avg", "TDs", "Ints", "Lng", "Rating"},
     {3, 1.4f, 1.4f, 1.4f, 1.3f, 1.6f, 1.2f, 1.2f, 1.2f, 1.3f, 1.7f},
     2,
     compile_passing_leaders,
     compile_career_passing_leaders,
     firstPositive,
     [](const leader_s& e) { return passingCells(e, false); },
     true},
    {{"Rusher", "Team", "Rushes", "Yds", "Avg", "TDs", "Lng", "Fum"},
     {3, 2, 2, 1.8f, 1.8f, 1.8f, 1.5f, 1.5f},
     2,
     compile_rushing_leaders,
     compile_career_rushing_leaders,
     firstPositive,
     [](const leader_s& e) {
         std::vector<std::string> r = carryCells({leaderName(e), teamAbbr(e.team)}, e);
         r.push_back(countText(e.c[4], 5));
         return r;
     },
     true},
    {{"Man", "Team", "Recpts", "Yds", "Avg", "TDs", "Long"},
     {3, 2, 1.4f, 1.4f, 1.4f, 1.6f, 1.6f},
     2,
     compile_receiving_leaders,
     compile_career_receiving_leaders,
     firstPositive,
     [](const leader_s& e) {
         return carryCells({leaderName(e), teamAbbr(e.team)}, e);
     },
     true},
    {{"Man", "Team", "Rushing", "Passing", "Receiving", "YDs", "TDs"},
     {3, 2, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f},
     2,
     compile_totals_leaders,
     compile_career_totals_leaders,
     [](const leader_s& e) { return e.c[3] > 0; },
     [](const leader_s& e) {
         // The compiled list already holds the combined yards in c[3], which the filter above also
         // tests. They are not summed again here.
         return std::vector<std::string>{
             leaderName(e),        teamAbbr(e.team),     countText(e.c[0], 5), countText(e.c[1], 8),
             countText(e.c[2], 8), countText(e.c[3], 7), countText(e.c[4], 7)};
     },
     true},
    {{"Defender", "Team", "Tackles", "Sacks", "Ints", "Fums", "TDs"},
     {3, 1.5f, 1.7f, 1.5f, 1.5f, 1.5f, 1.5f},
     2,
     compile_defense_leaders,
     compile_career_defense_leaders,
     [](const leader_s& e) {
         // One positive tally of any kind is enough, because a defender may have an interception
         // and no sack, for example.
         return e.c[0] > 0 || e.c[1] > 0 || e.c[2] > 0 || e.c[3] > 0 || e.c[4] > 0;
     },
     [](const leader_s& e) {
         return std::vector<std::string>{defenderName(e),        teamAbbr(e.team),
                                         std::to_string(e.c[0]), std::to_string(e.c[1]),
                                         std::to_string(e.c[2]), std::to_string(e.c[3]),
                                         std::to_string(e.c[4])};
     },
     true},
    {{"Kicker", "Team", "FGA", "FGM", "Pct", "Lng", "XPA", "XPM", "Pts"},
     {3, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f},
     2,
     compile_kicking_leaders,
     compile_career_kicking_leaders,
     firstPositive,
     [](const leader_s& e) {
         // Points are worked out here from the tallies: 20 field goals and 30 extra points give 3
         // * 20 + 30 = 90. The percentage covers field goals only.
         return std::vector<std::string>{
             initialName(e),         teamAbbr(e.team),       std::to_string(e.c[0]),
             std::to_string(e.c[1]), pct(e.c[1], e.c[0]),    std::to_string(e.c[2]),
             std::to_string(e.c[3]), std::to_string(e.c[4]), std::to_string(3 * e.c[1] + e.c[4])};
     },
     true},
    {{"Punter", "Team", "Punts", "Yds", "Avg", "Lng", "Blkd", "In20", "TB"},
     {3, 1.5f, 1.5f, 1.8f, 1.7f, 1.4f, 1.4f, 1.4f, 1.4f},
     2,
     compile_punting_leaders,
     compile_career_punting_leaders,
     [](const leader_s&) { return true; },
     [](const leader_s& e) {
         return std::vector<std::string>{
             initialName(e),         teamAbbr(e.team),           std::to_string(e.c[0]),
             std::to_string(e.c[1]), avg(e.c[1], e.c[0], false), std::to_string(e.c[2]),
             std::to_string(e.c[3]), std::to_string(e.c[4]),     std::to_string(e.c[5])};
     },
     true},
    returnersTable(compile_kret_leaders, compile_career_kret_leaders),
    returnersTable(compile_pret_leaders, compile_career_pret_leaders),
    {{"Team", "Comp", "Atts", "Pct", "Yds", "Avg", "TDs", "Ints", "Lng"},
     {3, 1.4f, 1.4f, 1.4f, 1.6f, 1.6f, 1.3f, 1.4f, 1.5f},
     1,
     compile_team_passing_leaders,
     compile_career_team_passing_leaders,
     notAllNegative5,
     [](const leader_s& e) { return passingCells(e, true); },
     false},
    {{"Team", "Rushes", "Yds", "Avg", "TDs", "Lng"},
     {2.8f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f},
     1,
     compile_team_rushing_leaders,
     compile_career_team_rushing_leaders,
     notAllNegative3,
     [](const leader_s& e) { return carryCells({teamAbbr(e.team)}, e); },
     false},
    {{"Team", "Rushing", "Passing", "Penalty", "Total", "3rd Downs", "Converted", "Pct"},
     {1.5f, 1.6f, 1.6f, 1.6f, 1.5f, 2, 1.8f, 1.8f},
     1,
     compile_team_downs_leaders,
     compile_career_team_downs_leaders,
     notAllNegative5,
     [](const leader_s& e) {
         // Third downs converted over third downs, as a whole number with the fraction cut off: 5
         // of 12 gives 41. With no third downs the result is 0, which avoids a division by zero.
         const int p =
             e.c[3] > 0 ? static_cast<int>(static_cast<double>(e.c[4]) * 100.0 / e.c[3]) : 0;
         // The fifth cell, the total, is the sum of the three before it and is not stored in the
         // entry.
         return std::vector<std::string>{teamAbbr(e.team),
                                         countText(e.c[0], 5),
                                         countText(e.c[1], 8),
                                         countText(e.c[2], 8),
                                         countText(e.c[0] + e.c[1] + e.c[2], 7),
                                         countText(e.c[3], 7),
                                         countText(e.c[4], 8),
                                         countText(p, 7)};
     },
     false},
    {{"Team", "Rushing Yds", "Passing Yds", "Total Yds", "TDs", "PTs"},
     {1.5f, 1.8f, 1.8f, 1.8f, 1.4f, 1.4f},
     1,
     compile_team_totals_leaders,
     compile_career_team_totals_leaders,
     notAllNegative5,
     [](const leader_s& e) {
         // The last three cells leave the order of the tallies: c[3] and c[4] come first, and c[2]
         // fills the last column.
         return std::vector<std::string>{teamAbbr(e.team),     countText(e.c[0], 5),
                                         countText(e.c[1], 8), countText(e.c[3], 7),
                                         countText(e.c[4], 7), countText(e.c[2], 8)};
     },
     false},
};

// A column header's caption drawn whole inside its button: the first at the
// left, the others at the right (the last clear of the scroll bar), never
// over the rule at the button's left nor the sort arrow near its bottom. A
// caption with too little room is drawn smaller where it stands, not moved:
// beside the arrow small enough to end before it or to stand above it.
void fitHeaderCaption(kv::Node* button, kv::Label* caption, bool last) {
    const float w = button->getContentSize().width;
    const float gap = scaled(2);
    // A caption anchored at its left can only run out to the right, so it needs no more than a
    // limit on its width.
    if (caption->getAnchorPoint().x < 0.5f) {
        fitLabelWidth(caption, w - caption->getPositionX() - gap - 1);
        return;
    }
    if (last) caption->setPositionX(caption->getPositionX() - scaled(8));
    const kv::Vec2 at = caption->getPosition();
    // Its letters reach this far left of and below the point it stands at.
    const kv::Rect ink = caption->getNodeToParentTransform().applyToRect(caption->inkRect());
    const float reach = at.x - ink.getMinX(), drop = at.y - ink.getMinY();
    // Nothing is drawn to the left of the anchor, as with an empty caption. Leaving here also
    // keeps reach from dividing by zero below.
    if (reach <= 0) return;
    float left = 1 + gap;  // the column's rule
    float scale = std::min(1.0f, (at.x - left) / reach);
    for (kv::Node* n : button->getChildren())
        if (n != caption && dynamic_cast<kv::Sprite*>(n)) {
            const kv::Rect box = n->getBoundingBox();
            // Passes over a sprite that leaves no room beside the anchor, and one that the
            // caption, at the scale found so far, already clears.
            if (box.getMaxX() + gap >= at.x || at.x - reach * scale > box.getMaxX() + gap) continue;
            // Compares the scale that ends the caption before the sprite with the one that lifts
            // it above, and takes the larger. With the anchor at (60, 16), a reach of 50, a drop
            // of 8, a gap of 2 and a sprite ending at (40, 10), beside is 18 / 50 = 0.36 and above
            // is 6 / 8 = 0.75, so 0.75 is used.
            const float beside = (at.x - box.getMaxX() - gap) / reach;
            const float above = drop > 0 ? (at.y - box.getMaxY()) / drop : 1.0f;
            scale = std::min(scale, std::max(beside, above));
            // The sprite limits the width only if the caption ends beside it. A caption that
            // stands above it may use the room back to the column's rule.
            if (beside >= above) left = box.getMaxX() + gap;
        }
    if (scale < 1) shrinkLabel(caption, scale, at.x - left);
}

}  // namespace

// The two heights are needed before the first addContent, which places the header below the banner
// and starts the rows below both.
SeasonLeadersScene::SeasonLeadersScene() {
    dataRowHt = static_cast<int>(scaled(32));
    bannerAreaHeight = scaled(36);
    headerRowHeight = scaled(32);
}

void SeasonLeadersScene::setIncludeOptions() {
    // The base runs first, so the two values set after it are the ones that hold.
    KvoScrollLayer::setIncludeOptions();
    includeSettings = 0;
    includeTabBar = 1;
}

bool SeasonLeadersScene::init() {
    if (!KvoScrollLayer::init()) return false;
    sortDirection = 1;
    isSeasonScreen = 1;
    showingPlayers = 1;
    // Both tabs are made before addContent, which marks one of them as selected, and the scroll
    // components before it too, as the rows are added to their content node.
    addTeamSeasonStatsButton();
    addIndSeasonStatsButton();
    addHomeBackButton("Season");
    addScrollviewComponents();
    addContent();
    return true;
}

std::string SeasonLeadersScene::categoryLabel(int c) {
    static const char* const kPlayers[9] = {"Passing",       "Rushing",        "Receiving",
                                            "Total Offense", "Defense",        "Kicker",
                                            "Punter",        "Kick Returners", "Punt Returners"};
    static const char* const kTeams[4] = {"Passing", "Rushing", "Downs", "Total Offense"};
    // The labels follow showingPlayers, so the same number can name different tables: 2 is
    // "Receiving" for players and "Downs" for teams. An unknown team number reads as "Downs", in
    // line with the fallback in tableIndex.
    if (!showingPlayers) return c >= 0 && c < 4 ? kTeams[c] : "Downs";
    return c >= 0 && c < 9 ? kPlayers[c] : "UNK";
}

std::string SeasonLeadersScene::bannerText(bool players) {
    const char* what = players ? "Players" : "Teams";
    if (!season_is_career()) return format("Leading %s", what);
    if (seasonViewing < 0) return format("Career Leading %s", what);
    // A season of a career is counted from its first year, so a first year of 2020 with
    // seasonViewing at 3 gives 2023.
    return format("%d Leading %s", curr_career.first_year + seasonViewing, what);
}

void SeasonLeadersScene::addTeamSeasonStatsButton() {
    teamStatsButton =
        addIndexTab(this, "Team Stats", H(&SeasonLeadersScene::clickTeamStatsButton), 2);
}

void SeasonLeadersScene::addIndSeasonStatsButton() {
    indStatsButton = addIndexTab(this, "Ind Stats", H(&SeasonLeadersScene::clickIndStatsButton), 3);
}

void SeasonLeadersScene::addTabLayerMessage() {
    if (tabLayer)
        addLabel(tabLayer, "Tap any column header\nto sort on that column", smallFont, 1.0f,
                 kv::Color3B(0, 190, 242), visibleSize().width / 2, scaled(20), 6, {0.5f, 0.5f});
}

int SeasonLeadersScene::tableIndex() const {
    // A player category outside 0 to 8 gives -1, and the callers then show no table. Teams have no
    // such case: a number other than 0, 1 or 3 becomes 2, so team category 3 maps to 12 and 7 maps
    // to 11.
    if (showingPlayers) return playerCategory >= 0 && playerCategory <= 8 ? playerCategory : -1;
    return 9 + (teamCategory == 0 || teamCategory == 1 || teamCategory == 3 ? teamCategory : 2);
}

// Each table remembers its own column, so going back to a category finds it sorted as it was left.
// The result is a reference because clickColumn writes through it. The array must match the order
// of kTables, and an index of -1 falls back to the first member.
int& SeasonLeadersScene::sortColumn() {
    int* const members[13] = {&playerPassingColumn, &playerRushingColumn, &playerReceivingColumn,
                              &playerTotalsColumn,  &playerDefenseColumn, &playerKickingColumn,
                              &playerPuntingColumn, &playerKretColumn,    &playerPretColumn,
                              &teamPassingColumn,   &teamRushingColumn,   &teamDownsColumn,
                              &teamTotalsColumn};
    const int i = tableIndex();
    return *members[i < 0 ? 0 : i];
}

void SeasonLeadersScene::addContent() {
    if (teamStatsButton) teamStatsButton->setEnabled(true);
    if (indStatsButton) indStatsButton->setEnabled(true);
    // The old parts are taken off by name before new ones are added under the same names. The
    // header pointers are cleared in the same step, since the buttons they refer to go with the
    // removed strip.
    removeChildByName("categoriesHeader");
    removeChildByName("tabbedNode");
    removeChildByName("bannerLayer");
    removeChildByName("dialogTouchLayer");
    headerBar = nullptr;
    for (auto*& b : headerButtons) b = nullptr;
    clearScrollContent();
    if (showingPlayers) {
        if (indStatsButton) {
            // The tab on show is disabled as well as selected, and the other one is the tab that
            // can be tapped.
            indStatsButton->setEnabled(false);
            indStatsButton->setSelected(true);
        }
        if (teamStatsButton) teamStatsButton->setSelected(false);
    } else {
        if (teamStatsButton) {
            teamStatsButton->setEnabled(false);
            teamStatsButton->setSelected(true);
        }
        if (indStatsButton) indStatsButton->setSelected(false);
        // The number may come from the longer player menu. It is brought into range before the
        // table and the banner are built, so both show the same category.
        if (teamCategory != 0 && teamCategory != 1 && teamCategory != 3) teamCategory = 2;
    }
    showTable();
    addBanner(showingPlayers != 0);
}

std::vector<std::vector<std::string>> SeasonLeadersScene::tableRows(std::vector<bool>* highlight) {
    std::vector<std::vector<std::string>> rows;
    const int ti = tableIndex();
    if (ti < 0) return rows;
    const Table& t = kTables[ti];
    // Raised to at least 1 before the list is compiled.
    if (per_game < 1) per_game = 1;
    (careerTotals() ? t.career : t.season)(sortColumn());
    // The headings are row 0, and highlight gets a matching false, so one index serves both
    // vectors.
    rows.emplace_back(t.heads.begin(), t.heads.end());
    if (highlight) highlight->push_back(false);
    // These lists are shared and hold whatever was compiled last, so they are read only after the
    // compile call above. All kLeaderEntries places are visited, and t.shown drops those without a
    // row.
    const leader_s* list = t.players ? leaders : teamLeaders;
    const int primary = curr_season.primary_team;
    for (int i = 0; i < kLeaderEntries; ++i) {
        if (!t.shown(list[i])) continue;
        rows.push_back(t.cells(list[i]));
        // A negative primary_team means that no team is marked, hence the test before the
        // comparison.
        if (highlight) highlight->push_back(primary >= 0 && list[i].team == primary);
    }
    return rows;
}

void SeasonLeadersScene::showTable() {
    const int ti = tableIndex();
    if (ti < 0) return;
    const Table& t = kTables[ti];
    std::vector<bool> highlight;
    const auto rows = tableRows(&highlight);
    const float w = visibleSize().width;
    const float usable = w - scaled(8);
    float sum = 0;
    for (float x : t.widths) sum += x;
    std::vector<float> start, end;
    float x = 0;
    // The widths are shares of their sum, not units. The kicker's table adds up to 3 + 8 * 1.5 =
    // 15, so with 300 usable the name column gets 60 and each of the others 30.
    for (float cw : t.widths) {
        start.push_back(x);
        x += usable * cw / sum;
        end.push_back(x);
    }
    // Sets the last edge exactly, free of the rounding that builds up in the running sum. The
    // strip of 8 on the right is left for the scroll bar.
    end.back() = w - scaled(8);
    const float strip_top = visibleSize().height - bannerAreaHeight;
    headerBar = createPanel(w, headerRowHeight, 255, kBlue, "btn_white_rectangle_up.png", false);
    headerBar->setAnchorPoint({0, 1});
    headerBar->setPosition(0, strip_top);
    addChild(headerBar, 5, "categoriesHeader");
    const int column = sortColumn();
    // The limit of 12 guards the writes to headerButtons. The longest list of headings, the
    // passers', has 11.
    for (size_t c = 0; c < t.heads.size() && c < 12; ++c) {
        KvoButtonConfig bc;
        initButtonConfig(bc);
        bc.frameName = "btn_white_rectangle_up.png";
        bc.teamColors = 0;
        bc.fillColor = kv::Color3B::BLACK;
        bc.captionColor = bc.valueColor = kv::Color3B::WHITE;
        bc.graphicName.clear();
        bc.valueText = t.heads[c];
        // The first caption stands at its column's left, the others at their right.
        bc.valuePosition = {c == 0 ? 0.0f : 1.0f, 0.5f};
        bc.width = end[c] - start[c];
        bc.height = headerRowHeight;
        bc.anchor = {0, 1};
        // The fixed name and team columns get neither target nor handler and are disabled below.
        const bool sortable = static_cast<int>(c) >= t.fixed;
        KvoFlexButton* b =
            KvoFlexButton::create(bc, sortable ? this : nullptr,
                                  sortable ? H(&SeasonLeadersScene::clickColumn) : nullptr);
        if (!b) continue;
        const int sort_no = static_cast<int>(c) - t.fixed;
        // The name carries the number that clickColumn reads back. In the passing table "Yds" is
        // heading 5 with 2 fixed columns, so it is named "3". Fixed columns start at 100, clear of
        // the sort numbers.
        b->setName(std::to_string(sortable ? sort_no : 100 + static_cast<int>(c)));
        if (!sortable) b->setEnabled(false);
        b->setPosition(kv::Vec2(start[c], headerRowHeight));
        headerBar->addChild(b, 3);
        headerButtons[c] = b;
        const bool sorted = sortable && sort_no == column;
        // The arrow goes on before the caption is fitted, because fitHeaderCaption measures the
        // sprites already on the button.
        if (sorted) addDirectionArrow(b, bc.width * 0.7f, scaled(5));
        if (kv::Label* l = b->getValueLabel()) fitHeaderCaption(b, l, c + 1 == t.heads.size());
        if (c > 0) {
            kv::Scale9Sprite* line = createPanel(1, headerRowHeight - 1, 255, kv::Color3B::WHITE,
                                                 "menu_bottom_separation_line.png", false);
            line->setAnchorPoint({0, 0});
            line->setPosition(0, 0);
            b->addChild(line, 4);
        }
    }
    const float row_h = static_cast<float>(dataRowHt);
    const float inset = scaled(3);
    float y = 0;
    // Starts at 1 because row 0 holds the headings, which the header strip has already drawn. Rows
    // hang from y = 0 downwards, so y is negative throughout: 10 rows of 32 end at -320, and the
    // content height handed on is 320.
    for (size_t r = 1; r < rows.size(); ++r) {
        kv::Scale9Sprite* row = createPanel(w, row_h, 255, rowColor((r % 2) == 1 ? 1 : 0),
                                            "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        scrollContentNode->addChild(row, 1);
        const kv::Color3B colour = highlight[r] ? highlightColor : rowTextColor();
        for (size_t c = 0; c < rows[r].size() && c < end.size(); ++c) {
            const bool left = c == 0;
            // Text is kept 3 scaled units inside both edges of its column, and the last argument
            // is the room left between them. The first column is aligned left and the others
            // right, matching their headings.
            addRoomLabel(row, rows[r][c], smallFont, 1.0f, colour,
                         left ? start[c] + inset : end[c] - inset, row_h / 2, 2,
                         {left ? 0.0f : 1.0f, 0.5f}, end[c] - start[c] - 2 * inset);
        }
        y -= row_h;
    }
    fitScrollContent(w, -y);
}

void SeasonLeadersScene::addDirectionArrow(kv::Node* parent, float x, float y) {
    kv::Sprite* s = kv::Sprite::createWithSpriteFrameName("left_triangle.png");
    if (!s || !parent) return;
    s->setScaleX(0.5f);
    s->setScaleY(0.2f);
    s->setAnchorPoint({0.5f, 0.5f});
    s->setPosition(x, y);
    // The turn and the node's name both follow sortDirection, so they change together when a
    // column is tapped again.
    s->setRotation(sortDirection == 1 ? -90.0f : 90.0f);
    parent->addChild(s, 5, sortDirection == 1 ? "sortDown" : "sortUp");
}

void SeasonLeadersScene::addBanner(bool players) {
    bannerHeight = scaled(36);
    KvoFlexPanel* banner = createBannerLayer(bannerHeight, false, kBlue, kv::Color3B::WHITE, true);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    addChild(banner, 5, "bannerLayer");
    // categoryLabel goes by showingPlayers and not by this argument. The two agree because
    // addContent passes the one as the other.
    addCategoryTitleAndButton(
        banner, bannerHeight, bannerText(players), kv::Color3B::WHITE,
        categoryButtonConfig(categoryLabel(players ? playerCategory : teamCategory), bannerHeight),
        this, H(&SeasonLeadersScene::tapLeadersModeButton));
}

void SeasonLeadersScene::resetScrollview() {
    // The rows start under the banner and the header strip: at a scale of 1 and a height of 480,
    // that is 480 - 36 - 32 = 412.
    resetScrollviewBelow(visibleSize().height - bannerAreaHeight - headerRowHeight);
}

void SeasonLeadersScene::clickTeamStatsButton(kv::Ref*, Event) {
    showLeaders(false, teamStatsButton);
}

void SeasonLeadersScene::clickIndStatsButton(kv::Ref*, Event) {
    showLeaders(true, indStatsButton);
}

// A tap on the tab already on show only keeps it selected; the other one
// shows its tables sorted from the top.
void SeasonLeadersScene::showLeaders(bool players, KvoNavBarButton* tab) {
    if ((showingPlayers != 0) == players) {
        // The tap may have changed the tab's look, so it is set back to selected without compiling
        // the list again.
        if (tab) tab->setSelected(true);
        return;
    }
    showingPlayers = players ? 1 : 0;
    sortDirection = 1;
    addContent();
}

void SeasonLeadersScene::tapLeadersModeButton(kv::Ref*, Event) {
    // The count has to match the names in categoryLabel, 9 for players and 4 for teams, because
    // each item's index becomes the category when it is tapped.
    const int n = showingPlayers ? 9 : 4;
    const float f = scaled(1);
    kv::Node* menu = openCategoryMenu(this, this, n, visibleSize().width / 2 + 20 * f,
                                      visibleSize().height - bannerAreaHeight / 4);
    if (!menu) return;
    const int current = showingPlayers ? playerCategory : teamCategory;
    for (int i = 0; i < n; ++i) {
        KvoButtonConfig c = categoryItemConfig(categoryLabel(i));
        c.frameName = "btn_white_up.png";
        if (i == current) c.captionColor = c.valueColor = kv::Color3B::WHITE;
        addCategoryItem(menu, c, this, H(&SeasonLeadersScene::tapLeadersMenuItem), i, i == current);
    }
}

void SeasonLeadersScene::tapLeadersMenuItem(kv::Ref* sender, Event) {
    // The number is read before the menu is removed, since the tapped button may go with it.
    const int c = buttonNumber(sender);
    removeChildByName("dialogTouchLayer");
    // One number serves both categories, so changing tabs stays on the same position. Player
    // category 7 followed by the team tab is turned into 2 by addContent, while 3 is "Total
    // Offense" on both.
    playerCategory = teamCategory = c;
    addContent();
}

void SeasonLeadersScene::clickColumn(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    // A second tap on the sorted column reverses the direction, and a tap on another starts again
    // at 1. The sender is used only before addContent, which removes the header strip that holds
    // it.
    int& member = sortColumn();
    if (c == member)
        sortDirection = -sortDirection;
    else
        sortDirection = 1;
    member = c;
    addContent();
}

void SeasonLeadersScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}

void SeasonLeadersScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c = noteConfig(
        "Career Leaders",
        "Just as you can view season leaders for any season, you can view extensive career leaders "
        "information for "
        "teams and players.\n\nSort by any column - which man has the most yards passing, which "
        "has the fewest "
        "interceptions, which has the highest rating, or maybe the longest catch, etc.\n\nYour "
        "team and players are "
        "highlighted in red.");
    openDialog(c);
}
