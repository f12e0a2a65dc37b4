/*
 * Shows one team's season on tabs: the schedule, team totals, player tables and, outside a career,
 * achievements by week. Tab taps change the mode, and addContent then clears the old banner,
 * heading and rows and builds the new ones from curr_season and the screen's own copy of the team.
 * Banner and heading heights are stored before the rows are laid, because the scroll view is
 * placed from them. Rows run down from y = 0 into negative values, and finishContent gets the
 * depth as a positive height. Play, Sim and boxscore taps identify a game by its visiting team.
 */
#include "screens/season/season_team_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/state_stack.h"
#include "dispatch/season_game.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/achievement_lists.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "league/stat_format.h"
#include "league/stats_sort.h"
#include "records/game_record.h"
#include "screens/season/season_list_parts.h"
#include "screens/season/season_scoring_dialog.h"
#include "screens/season/season_screens.h"
#include "ui/achievement_rows.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

int SeasonTeamScene::resetScrollerToTop = 1;

namespace {

const kv::Color3B kBlue(46, 100, 168);
const kv::Color3B kRed(196, 1, 1);

using kv::format;

// Averages carry a sign only where the table asks for it.
std::string avg(int a, int b, bool signed_avg) {
    const fraction_s fr = compute_fraction(a, b);
    // A value between 0 and -1 has a whole part of 0, which cannot carry the sign, so the operands
    // are looked at too: -3 yards on 4 rushes still gets its minus.
    const bool minus = signed_avg && (fr.negative || (fr.whole == 0 && a < 0 && b > 0));
    char whole[16], tenth[8];
    itostr(whole, fr.whole, 6, 0);
    itostr(tenth, fr.tenth, 1, 0);
    std::string w = trimString(whole);
    if (!signed_avg && !w.empty() && w[0] == '-') w.erase(0, 1);
    // The minus is added only if the whole part does not already print one, so -12 over 4 does not
    // come out with two.
    return (minus && w.find('-') == std::string::npos ? "-" : "") + w + "." + trimString(tenth);
}

std::string pct(int a, int b) {
    // Scaling the numerator by 100 first keeps the work in integers: 17 of 25 becomes 1700 over
    // 25, shown as 68.0.
    return avg(a * 100, b, false);
}

std::string longest(int v) {
    return longestCell(v);
}

int week_code(int team, int week) {
    // Indexes without a range check; slotIsGame tests both indexes before it calls this.
    return curr_season.schedule[week][team].opponent;
}

bool slotIsGame(int team, int week) {
    return team >= 0 && team < kNumTeams && week >= 0 && week < kSeasonWeeks &&
           opp_has_game(week_code(team, week));
}

// The weeks a team's schedule lists: the regular season, then the playoff
// rounds the team plays in.
std::vector<int> scheduleWeeks(int t) {
    std::vector<int> weeks;
    for (int k = 0; k < kRegularWeeks; ++k) weeks.push_back(k);
    int k = 17;
    // A team with no game in week 17 but one in week 18 skipped the first playoff round, so its
    // list resumes at 18. The loop then stops at the first week without a game: games in 18 and 19
    // only give weeks 0-16, 18 and 19, while a team with neither 17 nor 18 gets the regular season
    // alone.
    if (!slotIsGame(t, 17) && slotIsGame(t, 18)) k = 18;
    for (; k < kSeasonWeeks && slotIsGame(t, k); ++k) weeks.push_back(k);
    return weeks;
}

// The team's name and record, after the season's year in a career: the
// title of its banners.
std::string teamSeasonTitle(int t) {
    const season_standing_s& st = curr_season.standings[t];
    std::string title = format("%s (%d-%d-%d)", teamName(t).c_str(), st.wins, st.losses, st.ties);
    // Only a career puts the year in front; elsewhere the title starts with the name.
    if (season_is_career()) title = std::to_string(CareerManager::careerSeasonYear()) + " " + title;
    return title;
}

}  // namespace

SeasonTeamScene::SeasonTeamScene() {
    season_tm_idx = 0;
}

float SeasonTeamScene::firstColumnIPadOffset() {
    // Added to the number columns of the player tables but not to the name column, so on tablets
    // names gain 36 units of room.
    return isIpad() ? scaled(36) : 0;
}

float SeasonTeamScene::leftX() {
    return scaled(3) + (isIphone5() ? scaled(22) : 0);
}

std::string SeasonTeamScene::categoryLabel(int c) {
    // The position in this list is the category number used everywhere else: playerTable picks its
    // rows by it and addIndStatsContent its column edges, so a reordering here has to be carried
    // into both.
    static const char* const kLabels[9] = {"Passing",       "Rushing",        "Receiving",
                                           "Total Offense", "Defense",        "Kicker",
                                           "Punter",        "Kick Returners", "Punt Returners"};
    return c >= 0 && c < 9 ? kLabels[c] : "UNK";
}

bool SeasonTeamScene::init() {
    if (!KvoScrollLayer::init()) return false;
    isSeasonScreen = 1;
    // Clamped before anything else here runs, because the team index goes unchecked into the
    // standings, schedule and statistics arrays later on.
    if (selectedSeasonTeam < 0 || selectedSeasonTeam >= kNumTeams) selectedSeasonTeam = 0;
    determineScheduleWeek(1);
    mode = statsCategory = indStatsCategory = 0;
    leavingForGood = 0;
    scheduleButton = addIndexTab(this, "Schedule", H(&SeasonTeamScene::tapScheduleButton), 1);
    teamStatsButton = addIndexTab(this, "Team Stats", H(&SeasonTeamScene::tapTeamStatsButton), 2);
    indStatsButton = addIndexTab(this, "Players", H(&SeasonTeamScene::tapIndStatsButton), 3);
    // A career has no achievements tab; that is why addContent tests the career flag before it
    // touches that button or builds mode 3.
    if (!season_is_career()) addAchievementsButton(4);
    addHomeBackButton(prevState() == CAREER_ONE_TEAM_ALL_SEASONS ? "Team History" : "Rankings");
    // The team copy has to be read before the list is shown: the banners take their colours from
    // it and the player tables their names.
    bindTeamNamesToStats();
    showScrollList();
    return true;
}

void SeasonTeamScene::returnToMain() {
    leavingForGood = 1;
    KvoScrollLayer::returnToMain();
}

// The screen keeps its own copy of the team and resolves a block's names
// through it by slot; the season record is never pointed at the copy.
void SeasonTeamScene::bindTeamNamesToStats() {
    readTeam(static_cast<int16_t>(selectedSeasonTeam), seasonTeam);
}

// Maps a statistics block to the roster slot of the player it belongs to. Below the kicker's slot
// the two numbers are the same; from block 30 on they are translated one by one: 30 the kicker, 31
// the punter, 32 and 33 the kick returners, 34 and the last the punt returners. A block outside
// the table gives -1, which blockName turns into an empty name.
int SeasonTeamScene::blockSlot(int block) {
    if (block < 0 || block >= kStatBlocks) return -1;
    if (block < kSlotKicker) return block;
    switch (block) {
        case 30:
            return kSlotKicker;
        case 31:
            return kSlotPunter;
        case 32:
            return kSlotKickReturner1;
        case 33:
            return kSlotKickReturner1 + 1;
        case 34:
            return kSlotPuntReturner1;
        default:
            return kSlotPuntReturner1 + 1;
    }
}

name_s SeasonTeamScene::blockName(int block) const {
    const int slot = blockSlot(block);
    if (slot < 0 || slot >= kRosterSize) return name_s{};
    return nameOf(seasonTeam.players[slot]);
}

void SeasonTeamScene::saveScrollPosition() {
    // The stored place belongs to the schedule. In the other modes the call does nothing, so a
    // place in a player table cannot overwrite it.
    if (mode == 0) KvoScrollLayer::saveScrollPosition();
}

void SeasonTeamScene::resetScrollview() {
    // The scroll view gets what is left under the banner and the column heading, so both heights
    // must be current when this runs.
    resetScrollviewBelow(visibleSize().height - bannerHeight - scheduleHeaderHeight);
}

void SeasonTeamScene::finishContent(float total) {
    fitScrollContent(visibleSize().width, total);
}

// Rebuilds the whole screen for the current mode and can be called again at any time, as the
// category handlers do. Everything it added before is removed first, an open category menu
// included.
void SeasonTeamScene::addContent() {
    if (!scrollContentNode) return;
    scrollContentNode->removeAllChildren();
    clearBannerAndHeading();
    removeChildByName("dialogTouchLayer");
    // Both pointers refer to children of the banner that has just been cleared away, so they must
    // not outlive it.
    simOthersButton = nullptr;
    scheduleTipsLabel = nullptr;
    for (KvoNavBarButton* b : {scheduleButton, teamStatsButton, indStatsButton}) {
        if (!b) continue;
        // All tabs are freed first and the active one is locked at the end, so exactly one reads
        // as selected and a tap on it cannot rebuild the same content.
        b->setEnabled(true);
        b->setSelected(false);
    }
    if (!season_is_career() && achievementsButton) {
        achievementsButton->setEnabled(true);
        achievementsButton->setSelected(false);
    }
    KvoNavBarButton* active = nullptr;
    switch (mode) {
        case 0:
            // The banner comes before the content because addScheduleContent places its heading
            // directly under bannerHeight, which the banner sets.
            addScheduleBanner();
            addScheduleContent();
            active = scheduleButton;
            break;
        case 1:
            addTeamStatsContent();
            active = teamStatsButton;
            break;
        case 2:
            addIndStatsBanner();
            addIndStatsContent();
            active = indStatsButton;
            break;
        case 3:
            if (season_is_career()) return;
            addAchievementsBanner();
            addAchievementsContent();
            active = achievementsButton;
            break;
        default:
            return;
    }
    if (active) {
        active->setEnabled(false);
        active->setSelected(true);
    }
}

void SeasonTeamScene::tapScheduleButton(kv::Ref*, Event) {
    showMode(mode, 0);
}

// Leaving the schedule keeps its place for the way back.
void SeasonTeamScene::tapTeamStatsButton(kv::Ref*, Event) {
    // Saving has to come before the mode changes, as saveScrollPosition ignores calls outside mode
    // 0.
    if (mode == 0) saveScrollPosition();
    showMode(mode, 1);
}

void SeasonTeamScene::tapIndStatsButton(kv::Ref*, Event) {
    if (mode == 0) saveScrollPosition();
    showMode(mode, 2);
}

void SeasonTeamScene::tapAchievementsButton(kv::Ref*, Event) {
    showMode(mode, 3);
}

void SeasonTeamScene::clickCategory(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c == statsCategory) return;
    statsCategory = c;
    addContent();
}

// -- banners ----------------------------------------------------------------

KvoFlexPanel* SeasonTeamScene::addTeamColouredBanner(float height) {
    // Stored even if the panel cannot be made, so the content below is laid out the same either
    // way.
    bannerHeight = height;
    KvoFlexPanel* banner = createBannerLayer(height, false, buttonColorForTeam(seasonTeam),
                                             borderColorForTeam(seasonTeam), true);
    if (!banner) return nullptr;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    // The name matters: addSimOthersButton finds the banner again by it to hang its button or tip
    // on.
    addChild(banner, 5, "bannerLayer");
    return banner;
}

// Writes the title, and below it an optional second line, across the middle of the banner. With
// `centred` the title sits at half height, which suits a banner without a second line; otherwise
// it hangs 3 units under the top edge and leaves the foot free.
void SeasonTeamScene::addTeamBanner(float height, const std::string& bottom_line, bool centred) {
    KvoFlexPanel* banner = addTeamColouredBanner(height);
    if (!banner) return;
    const std::string title = teamSeasonTitle(selectedSeasonTeam);
    const kv::Color3B text = labelColorForTeam(seasonTeam);
    const float w = visibleSize().width;
    if (centred)
        addLabel(banner, title, smallFont, 1.0f, text, w / 2, height / 2, 2, {0.5f, 0.5f});
    else
        addLabel(banner, title, smallFont, 1.0f, text, w / 2, height - scaled(3), 2, {0.5f, 1});
    if (!bottom_line.empty())
        addLabel(banner, bottom_line, smallFont, 1.0f, text, w / 2, scaled(3), 2, {0.5f, 0});
}

void SeasonTeamScene::addScheduleBanner() {
    if (season_is_career()) {
        const bool past = CareerManager::pastSeason(false) != 0;
        const int round = curr_season.standings[selectedSeasonTeam].playoff_result & 0xff;
        // A finished career season names how far the team got in the playoffs under the title. The
        // running one has nothing to tell yet, so its title is centred alone.
        addTeamBanner(scaled(36), past ? playoffResults(round, true) : "", !past);
    } else {
        // The extra height makes room for the Sim button: that button covers 2 to 26 units from
        // the bottom, and the title hangs down from 43.
        addTeamBanner(scaled(46), "", false);
        addSimOthersButton();
    }
}

// True while the current week still has an unplayed game in which the selected team takes no part.
// The week is range-checked first because it indexes the schedule directly.
bool SeasonTeamScene::showSimOthersButton() {
    const int w = curr_season.week;
    if (w < 0 || w >= kSeasonWeeks) return false;
    for (int t = 0; t < kNumTeams; ++t) {
        if (t == selectedSeasonTeam) continue;
        const new_opp_s& s = curr_season.schedule[w][t];
        if (!opp_has_game(s.opponent) || s.played) continue;
        // The selected team's own row is skipped above, but its game also stands in the opponent's
        // row. With team 7 selected, team 3's code 8 or -8 both decode to 7, so that game does not
        // count as one of the others.
        const int opp = s.opponent > 0 ? s.opponent - 1 : ~s.opponent;
        if (opp != selectedSeasonTeam) return true;
    }
    return false;
}

void SeasonTeamScene::addSimOthersButton() {
    // The current week is settled before it is read below, since both the button's caption and the
    // choice between button and tip depend on it.
    determineScheduleWeek(1);
    scheduleTipsLabel = nullptr;
    if (!bannerLayer && !getChildByName("bannerLayer")) return;
    kv::Node* banner = getChildByName("bannerLayer");
    const int w = curr_season.week;
    if (showSimOthersButton() && !season_is_career()) {
        KvoButtonConfig c;
        initButtonConfig(c);
        c.frameName = "btn_white_up.png";
        c.graphicName = "btn_icon_more_up.png";
        c.teamColors = 0;
        c.fillColor = buttonColorForTeam(seasonTeam);
        c.graphicColor = buttonColorForTeam(seasonTeam);
        c.captionColor = c.valueColor = labelColorForTeam(seasonTeam);
        // Weeks count from 0, so week 4 is captioned as 5. From 17 on the playoffs have no such
        // number and the caption stays general.
        c.valueText = w <= 16 ? format("Sim Other Teams for Week %d", w + 1)
                              : "Sim Other Teams for This Week";
        c.width = scaled(270);
        c.height = scaled(24);
        c.anchor = {0.5f, 0};
        simOthersButton = KvoFlexButton::create(c, this, H(&SeasonTeamScene::clickSimOthers));
        if (simOthersButton) {
            simOthersButton->setName("simOthers");
            simOthersButton->setPosition(kv::Vec2(visibleSize().width / 2, scaled(2)));
            banner->addChild(simOthersButton, 6);
        }
        return;
    }
    // Reached when no other game is left to simulate. The tip appears only if the selected team
    // itself still has to play; on a bye, or after its game, the banner shows neither button nor
    // tip.
    if (w < kSeasonWeeks && w >= 0) {
        const new_opp_s& s = curr_season.schedule[w][selectedSeasonTeam];
        if (opp_has_game(s.opponent) && !s.played) {
            scheduleTipsLabel =
                kv::Label::createWithBMFont(smallFont, "Other teams have played, waiting on you!");
            if (scheduleTipsLabel) {
                scheduleTipsLabel->setColor(kv::Color3B::WHITE);
                scheduleTipsLabel->setAnchorPoint({0.5f, 0});
                scheduleTipsLabel->setPosition(visibleSize().width / 2, scaled(2));
                banner->addChild(scheduleTipsLabel, 6, "scheduleTips");
            }
        }
    }
}

void SeasonTeamScene::addAchievementsBanner() {
    addTeamBanner(scaled(36), "Achievements by Week", false);
}

void SeasonTeamScene::addIndStatsBanner() {
    const float h = scaled(36);
    KvoFlexPanel* banner = addTeamColouredBanner(h);
    if (!banner) return;
    const std::string title = teamSeasonTitle(selectedSeasonTeam);
    KvoButtonConfig c = categoryButtonConfig(categoryLabel(indStatsCategory), h);
    // On the team's button colour its text reads in the team's label colour,
    // as the banner's title and the other buttons of its banners do.
    c.teamColors = 0;
    c.fillColor = buttonColorForTeam(seasonTeam);
    c.captionColor = c.valueColor = labelColorForTeam(seasonTeam);
    c.graphicColor = labelColorForTeam(seasonTeam);
    addCategoryTitleAndButton(banner, h, title, labelColorForTeam(seasonTeam), c, this,
                              H(&SeasonTeamScene::tapIndStatsCategoryButton));
}

// -- the schedule -----------------------------------------------------------

SeasonTeamScene::ScheduleColumns SeasonTeamScene::scheduleColumns(float f) {
    // On wide phones only the last two columns move outward, by 22 units, while the others keep
    // their places.
    const float shift = isIphone5() ? 22 * f : 0;
    return {4 * f, 44 * f, 66 * f, 86 * f, 106 * f, 300 * f + shift, 340 * f + shift};
}

void SeasonTeamScene::addScheduleContent() {
    const float f = scaled(1);
    const float w = visibleSize().width;
    const ScheduleColumns col = scheduleColumns(f);
    // Set before finishContent, because the scroll view starts below this heading as well as below
    // the banner.
    scheduleHeaderHeight = 32 * f;
    addScheduleHeader(this, scheduleHeaderHeight, visibleSize().height - bannerHeight,
                      {{"Week", col.week, 0},
                       {"W/L", col.wl, 0.5f},
                       {"Opponent", col.opp, 0},
                       {"Score", col.score, 1},
                       {"Opp", col.oppscore, 1}});
    const float row_h = 40 * f;
    float y = 0;
    int shown = 0;
    for (int week : scheduleWeeks(selectedSeasonTeam)) {
        // The separator goes in front of the first playoff row, whichever round that is. The count
        // of rows is compared and not the week, because a team that skipped the first round goes
        // straight from week 16 to 18. After that row the count has moved on, so the test holds
        // once.
        if (week >= 17 && (shown == kRegularWeeks)) {
            addPlayoffsSeparator(w, row_h, y);
            y -= row_h;
        }
        // The zero-based week becomes the row's name, and tapPairing reads it back with atoi to
        // know which game was tapped. The running count only serves the row's place in the list.
        kv::WidgetButton* row =
            addListRow(scrollContentNode, w, row_h, shown, std::to_string(week), y);
        ++shown;
        if (!row) continue;
        addWeekLabels(row, week, col, row_h / 2);
        addWeekResult(row, week, col, row_h / 2);
        y -= row_h;
    }
    finishContent(-y);
}

// Takes a full row's height from `y` down; the caller moves its own `y` on afterwards.
void SeasonTeamScene::addPlayoffsSeparator(float w, float row_h, float y) {
    kv::Scale9Sprite* sep =
        createPanel(w, row_h, 255, kv::Color3B::BLACK, "btn_white_rectangle_up.png", false);
    sep->setAnchorPoint({0, 1});
    sep->setPosition(0, y);
    scrollContentNode->addChild(sep, 1, "playoffs");
    addLabel(sep, "Playoffs", smallFont, 1.0f, kv::Color3B::WHITE, w / 2, row_h / 2, 2,
             {0.5f, 0.5f});
}

// The marker of the current week, the week or round and the opponent.
void SeasonTeamScene::addWeekLabels(kv::WidgetButton* row, int week, const ScheduleColumns& col,
                                    float mid) {
    static const char* const kPlayoffLabels[4] = {"Wildcard", "Div", "Conf", "Champ"};
    const float f = scaled(1);
    const kv::Color3B black = kv::Color3B::BLACK;
    if (week == curr_season.week)
        if (kv::Sprite* m = kv::Sprite::createWithSpriteFrameName("right_triangle.png")) {
            m->setScale(0.5f);
            m->setColor(black);
            m->setAnchorPoint({0, 0.5f});
            m->setPosition(0, mid);
            row->addChild(m, 2);
        }
    // Regular weeks are shown counting from 1, right-aligned. Playoff weeks 17-20 index the round
    // names instead, so week 19 reads "Conf", centred over the week column because the words
    // differ in width.
    if (week < 17)
        addLabel(row, std::to_string(week + 1), smallFont, 1.0f, black, col.week_end, mid, 2,
                 {1, 0.5f});
    else
        addLabel(row, kPlayoffLabels[week - 17], smallFont, 1.0f, black,
                 (col.week + col.week_end) / 2 + 6 * f, mid, 2, {0.5f, 0.5f});
    const int8_t code = curr_season.schedule[week][selectedSeasonTeam].opponent;
    if (!opp_has_game(code)) {
        addLabel(row, "Bye", smallFont, 1.0f, black, col.opp, mid, 2, {0, 0.5f});
        return;
    }
    // The same decoding as in visitorOfGame: a positive code is an away game, marked with "at",
    // and a negative one a home game.
    const int opp = code > 0 ? code - 1 : ~code;
    if (code > 0) addLabel(row, "at", smallFont, 1.0f, black, col.at, mid, 2, {0, 0.5f});
    // The score is right-aligned, so its digits grow toward the name; 40 units in front of its
    // edge are kept free and a longer name is drawn smaller.
    addRoomLabel(row, capitalizeString(teamName(opp)), smallFont, 1.0f, black, col.opp, mid, 2,
                 {0, 0.5f}, col.score - col.opp - scaled(40));
}

// A played game's result and its boxscore link; else, for the current
// week's game outside a career, its Sim and Play buttons.
void SeasonTeamScene::addWeekResult(kv::WidgetButton* row, int week, const ScheduleColumns& col,
                                    float mid) {
    const int t = selectedSeasonTeam;
    const int current = curr_season.week;
    const new_opp_s& s = curr_season.schedule[week][t];
    const bool game_slot = opp_has_game(s.opponent);
    const kv::Color3B black = kv::Color3B::BLACK;
    if (game_slot && s.played) {
        // Entry 5 is the final score, the one that decides between W, L and T. A loss is also set
        // apart by colour.
        const int own = s.points[5], theirs = s.opp_points[5];
        const char* wl = own > theirs ? "W" : own < theirs ? "L" : "T";
        addLabel(row, wl, smallFont, 1.0f, own < theirs ? kRed : black, col.wl, mid, 2,
                 {0.5f, 0.5f});
        addLabel(row, std::to_string(own), smallFont, 1.0f, black, col.score, mid, 2, {1, 0.5f});
        addLabel(row, std::to_string(theirs), smallFont, 1.0f, black, col.oppscore, mid, 2,
                 {1, 0.5f});
        // pastSeason is only asked inside a career; in any other season the row counts as
        // belonging to the current one.
        const bool past = season_is_career() && CareerManager::pastSeason(false);
        // The boxscore link is centred between the last figure and the right edge of the screen.
        // The handler captures the scene itself, so it must not be called once the scene is gone.
        linkBoxscore(row, past, (col.oppscore + visibleSize().width) / 2, mid,
                     [this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
                         tapPairing(sender, type);
                     });
        return;
    }
    // Without a played game there is no boxscore to open, so the row itself takes no taps. The Sim
    // and Play buttons added below are separate children with their own handlers.
    row->setEnabled(false);
    if (week == current && !season_is_career() && game_slot && s.team != kOppBye) {
        // The visitor stands for the game whichever of its two teams is being viewed, so the
        // search for a saved game finds the same one from both teams' screens.
        const int visitor = visitorOfGame(week, t);
        const bool saved = seasonGameExistsForTeamAndWeek(visitor, current) != 0;
        addSimPlayButtons(row, this, visitor, saved, col.oppscore, mid,
                          H(&SeasonTeamScene::clickSim), H(&SeasonTeamScene::tapPlay));
    }
}

void SeasonTeamScene::tapPairing(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* row = dynamic_cast<kv::WidgetButton*>(sender);
    // Touch events other than a completed tap end here, before any state is changed.
    if (!row || !handleTouchOnUiButton(row, type)) return;
    const int week = std::atoi(row->getName().c_str());
    const int visitor = visitorOfGame(week, selectedSeasonTeam);
    // takeTap is asked last, so a tap refused for another reason does not use it up.
    if (visitor < 0 || simulationRunning() || !takeTap()) return;
    // The state stack is saved before the review is loaded, and the state then on top is run. The
    // row is disabled meanwhile so that a second tap cannot start the same load, and the
    // schedule's place is stored for the return.
    saveStates();
    row->setEnabled(false);
    loadSeasonReview(week, visitor);
    saveScrollPosition();
    loadPlayerTextures();
    runSceneWithID(top());
}

// -- the achievements -------------------------------------------------------

void SeasonTeamScene::addAchievementsContent() {
    determineScheduleWeek(0);
    const int t = selectedSeasonTeam;
    // These exits lie before saveStates, so a save is never left without its restoreStates.
    if (t < 0 || t >= kNumTeams || !maybeReadSeason()) {
        resetScrollviewWithNoData();
        return;
    }
    saveStates();
    float y = 0;
    for (int week = 0; week < kSeasonWeeks; ++week) {
        const new_opp_s& s = curr_season.schedule[week][t];
        if (!opp_has_game(s.opponent) || !s.played) continue;
        // Games are stored under the visitor, so the team's own index would not do for its home
        // games. A game that fails to load is left out and the list goes on.
        if (!loadSeasonReview(week, visitorOfGame(week, t))) continue;
        const int kind = week <= 16 ? 1 : 2;
        for (int side = 0; side < 2; ++side) {
            // The team can be on either side of the loaded record, so both are compared. The side
            // is then used to pick its statistics and goes to the week's heading.
            if (game.team_idx[side] != t) continue;
            if (!achievementMetInGame(game.stats[side], kind)) continue;
            // The heading and the achievement rows both move `y` down as they are added, so the
            // header is skipped entirely for a game without achievements and leaves no gap.
            addWeekHeader(scrollContentNode, week + 1, side, scaled(4), y);
            addGameAchievementsForSeasonGame(scrollContentNode, game.stats[side], nullptr, y, kind);
        }
    }
    restoreStates();
    finishContent(-y);
}

// -- the statistics ---------------------------------------------------------

void SeasonTeamScene::addRow(const std::vector<Cell>& cells, float y, float h,
                             const kv::Color3B& bg, const kv::Color3B& first,
                             const kv::Color3B& others, bool all_left) {
    const float w = visibleSize().width;
    kv::Scale9Sprite* row = createPanel(w, h, 255, bg, "btn_white_rectangle_up.png", false);
    row->setAnchorPoint({0, 1});
    row->setPosition(0, y);
    scrollContentNode->addChild(row, 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        // A negative x leaves the cell out, while the cells after it keep their places.
        if (cells[i].x < 0) continue;
        const bool left = all_left || i == 0;
        // The first text keeps clear of the next column's figures.
        float room = w;
        if (i == 0 && cells.size() > 1)
            room = cells[1].x - cells[0].x - (all_left ? scaled(4) : scaled(44));
        addRoomLabel(row, cells[i].text, smallFont, 1.0f, i == 0 ? first : others, cells[i].x,
                     h / 2, 2, {left ? 0.0f : 1.0f, 0.5f}, room);
    }
}

std::vector<std::vector<std::string>> SeasonTeamScene::teamStatsRows() {
    // Raised to 1 before use because it is a divisor below.
    if (per_game < 1) per_game = 1;
    const int pg = per_game;
    const team_totals_s* sides[2] = {&curr_season.stats[selectedSeasonTeam].own,
                                     &curr_season.stats[selectedSeasonTeam].opp};
    // Runs one formatter over the team's totals and then its opponents', so a row's two texts are
    // made the same way and stay in that order.
    auto both = [&](auto fn) { return std::vector<std::string>{fn(*sides[0]), fn(*sides[1])}; };
    std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        {"Scoring", both([](const team_totals_s& s) { return format("%d", s.points); })},
        {"First Downs (Run/Pass/Pen)", both([pg](const team_totals_s& s) {
             return format("%d (%d/%d/%d)",
                           (s.first_downs_rush + s.first_downs_pass + s.first_downs_penalty) / pg,
                           s.first_downs_rush / pg, s.first_downs_pass / pg,
                           s.first_downs_penalty / pg);
         })},
        {"Rushes - Yards",
         both([](const team_totals_s& s) { return format("%d - %d", s.rush_att, s.rush_yds); })},
        {"Passing Yards", both([](const team_totals_s& s) { return format("%d", s.pass_yds); })},
        {"Sacked - Yards Lost",
         both([](const team_totals_s& s) { return format("%d-%d", s.sacked, s.sack_yds); })},
        {"Total Offense", both([pg](const team_totals_s& s) {
             // Yards lost to sacks come off the sum: 1800 rushing, 3200 passing and 150 lost give
             // 4850 with a divisor of 1.
             return format("%d", (s.rush_yds + s.pass_yds - s.sack_yds) / pg);
         })},
        {"Comp-Att-Int", both([](const team_totals_s& s) {
             return format("%d-%d-%d", s.pass_comp, s.pass_att, s.pass_int);
         })},
        {"Fumbles / Lost",
         both([](const team_totals_s& s) { return format("%d-%d", s.fumbles, s.fumbles_lost); })},
        {"Penalties / Yards",
         both([](const team_totals_s& s) { return format("%d-%d", s.penalties, s.penalty_yds); })},
        {"Punts / Average",
         both([](const team_totals_s& s) { return puntsText(s.punts, s.punt_yds); })},
        {"Fieldgoals Made / Att",
         both([](const team_totals_s& s) { return format("%d-%d", s.fg_made, s.fg_att); })},
        {"Third Downs Converted",
         both([](const team_totals_s& s) { return format("%d-%d", s.third_conv, s.third_downs); })},
        {"Fourth Downs Converted", both([](const team_totals_s& s) {
             return format("%d-%d", s.fourth_conv, s.fourth_downs);
         })},
        {"Time Of Possession",
         both([](const team_totals_s& s) { return possessionText(s.possession_seconds); })},
    };
    std::vector<std::vector<std::string>> out;
    // Flattened to three texts per row, label, own and opponents', which addTeamStatsContent reads
    // by position.
    for (auto& r : rows) out.push_back({r.first, r.second[0], r.second[1]});
    return out;
}

void SeasonTeamScene::addTeamStatsContent() {
    const float row_h = scaled(22);
    scheduleHeaderHeight = row_h;
    const float w = visibleSize().width;
    const float c_team = w / 2 + (isIphone5() ? scaled(20) : 0);
    // The opponents' column stands midway between the team's and the edge,
    // so that the widest figures ("263 (85/170/8)") never meet.
    const float c_opp = w * 0.75f + (isIphone5() ? scaled(32) : 0);
    // This tab has no separate banner: one blue line at the top of the screen holds the title and
    // the two column headings together.
    if (KvoFlexPanel* head = createBannerLayer(row_h, false, kBlue, kv::Color3B::WHITE, false)) {
        head->setAnchorPoint({0, 1});
        head->setPosition(0, visibleSize().height);
        addChild(head, 2, "scheduleHeader");
        const season_standing_s& st = curr_season.standings[selectedSeasonTeam];
        std::string title = format("%s (%d-%d-%d)", teamName(selectedSeasonTeam).c_str(), st.wins,
                                   st.losses, st.ties);
        if (season_is_career())
            title = std::to_string(CareerManager::careerSeasonYear()) + " " + title;
        addLabel(head, title, smallFont, 1.0f, kv::Color3B::WHITE, leftX(), row_h / 2, 2,
                 {0, 0.5f});
        addLabel(head, teamAbbr(selectedSeasonTeam), smallFont, 1.0f, kv::Color3B::WHITE, c_team,
                 row_h / 2, 2, {0, 0.5f});
        addLabel(head, "OPPONENTS", smallFont, 1.0f, kv::Color3B::WHITE, c_opp, row_h / 2, 2,
                 {0, 0.5f});
    }
    float y = 0;
    int i = 0;
    for (const auto& r : teamStatsRows()) {
        addRow({{r[0], leftX()}, {r[1], c_team}, {r[2], c_opp}}, y, row_h,
               rowColor((i % 2) == 0 ? 1 : 0), rowTextColor(), rowTextColor(), true);
        // Only the scoring row gets a button, the one that opens the points by quarter. It relies
        // on scoring being the first entry of teamStatsRows.
        if (i == 0) {
            KvoButtonConfig c;
            initButtonConfig(c);
            c.frameName = "btn_shaddow_white_up.png";
            c.teamColors = 0;
            c.fillColor = kBlue;
            c.captionColor = c.valueColor = kv::Color3B::WHITE;
            c.graphicName.clear();
            c.valueText = "More";
            c.width = scaled(60);
            c.height = row_h;
            c.anchor = {0, 0.5f};
            if (KvoFlexButton* more =
                    KvoFlexButton::create(c, this, H(&SeasonTeamScene::clickScoringButton))) {
                more->setName("scoringMore");
                // This label is never added to the screen. It only measures the row's caption, so
                // the button can stand 6 units behind its end; 50 units are assumed if it cannot
                // be made.
                kv::Label* probe_label = kv::Label::createWithBMFont(smallFont, r[0]);
                const float lw = probe_label ? probe_label->getContentSize().width : scaled(50);
                more->setPosition(kv::Vec2(leftX() + lw + scaled(6), y - row_h / 2));
                // Added to the scrolling node above the rows' z of 1, so it moves with them and is
                // not covered.
                scrollContentNode->addChild(more, 3);
            }
        }
        y -= row_h;
        ++i;
    }
    finishContent(-y);
}

void SeasonTeamScene::clickScoringButton(kv::Ref*, Event) {
    if (SeasonScoringDialog* d = SeasonScoringDialog::create()) addChild(d, 25, "scoringDialog");
}

namespace {

using TableRows = std::vector<std::vector<std::string>>;

// The names a player table gives the players of a team's statistics blocks.
struct BlockNames {
    const SeasonTeamScene& scene;
    const TeamFullStats_s& stats;

    // The display name, with the roster slot where `with_slot`.
    std::string full(int block, bool with_slot) const {
        name_s n = scene.blockName(block);
        // A slot of -1 asks for the name without the roster slot.
        return bcDisplayForGameStats(&n, with_slot ? stats.player[block].roster_slot : -1);
    }
    // The first initial and the last name.
    std::string initial(int block) const {
        name_s n = scene.blockName(block);
        // "%.1s" prints just the first character, so John Smith becomes "J Smith".
        return format("%.1s %s", field_text(n.first).c_str(), field_text(n.last).c_str());
    }
};

// The offence blocks in the order of `list`, as many as `filter` finds with figures.
template <class Filter>
std::vector<int> offenceBlocks(const TeamFullStats_s& S, OffenceList list, Filter filter) {
    std::vector<int> out;
    int count = 0;
    for (int b = 0; b < kOffenceBlocks; ++b)
        if (filter(S.player[b])) ++count;
    if (count == 0) return out;
    const auto order = sorted_offence_blocks(S, list);
    for (int i = 0; i < count; ++i) out.push_back(order[i]);
    return out;
}

// Passing, rushing, receiving and total offence (categories 0-3).
void addOffenceRows(TableRows& rows, int category, const BlockNames& names, bool wide) {
    const TeamFullStats_s& S = names.stats;
    switch (category) {
        case 0:
            rows.push_back(
                {"Passer", "Comp", "Att", "Pct", "Yds", "Avg", "TD", "Int", "LNG", "Sks", "Yds"});
            for (int b : offenceBlocks(S, OffenceList::kPassers, [](const playerFullStats_s& p) {
                     return p.pass_att != 0;
                 })) {
                const playerFullStats_s& p = S.player[b];
                // Passers show their roster slot only on wide phones, where the name column has
                // more room; the other three tables show it on all devices.
                rows.push_back({names.full(b, wide), countText(p.pass_comp, 4),
                                countText(p.pass_att, 5), pct(p.pass_comp, p.pass_att),
                                countText(p.pass_yds, 7), avg(p.pass_yds, p.pass_att, true),
                                countText(p.pass_td, 7), countText(p.pass_int, 5),
                                longest(p.pass_long), countText(p.sacked, 7),
                                countText(p.sack_yds, 6)});
            }
            break;
        case 1:
            rows.push_back({"Man", "Att", "Yds", "Avg", "TD", "Long", "Fum"});
            for (int b : offenceBlocks(S, OffenceList::kRushers, [](const playerFullStats_s& p) {
                     return p.rush_att != 0;
                 })) {
                const playerFullStats_s& p = S.player[b];
                rows.push_back({names.full(b, true), countText(p.rush_att, 5),
                                countText(p.rush_yds, 8), avg(p.rush_yds, p.rush_att, true),
                                countText(p.rush_td, 7), longest(p.rush_long),
                                countText(p.fumbles, 7)});
            }
            break;
        case 2:
            rows.push_back({"Man", "Recpt", "Yds", "Avg", "TD", "Long"});
            for (int b : offenceBlocks(S, OffenceList::kReceivers,
                                       [](const playerFullStats_s& p) { return p.rec != 0; })) {
                const playerFullStats_s& p = S.player[b];
                rows.push_back({names.full(b, true), countText(p.rec, 5), countText(p.rec_yds, 8),
                                avg(p.rec_yds, p.rec, true), countText(p.rec_td, 7),
                                longest(p.rec_long)});
            }
            break;
        // Category 3 lands here. The total adds a player's rushing, passing and receiving yards,
        // so 40 on the ground and 65 in receptions show as 105.
        default:
            rows.push_back({"Name", "Rush", "Pass", "Recv", "Total", "TDS"});
            for (int b : offenceBlocks(S, OffenceList::kTotalYards, [](const playerFullStats_s& p) {
                     return p.rush_att != 0 || p.pass_comp != 0 || p.rec != 0;
                 })) {
                const playerFullStats_s& p = S.player[b];
                rows.push_back({names.full(b, true), countText(p.rush_yds, 5),
                                countText(p.pass_yds, 8), countText(p.rec_yds, 8),
                                countText(p.rush_yds + p.pass_yds + p.rec_yds, 7),
                                countText(p.pass_td + p.rush_td + p.rec_td, 7)});
            }
            break;
    }
}

// The defenders with any figure (category 4); the line shows as "Line".
void addDefenceRows(TableRows& rows, const BlockNames& names) {
    rows.push_back({"Defender", "Tackles", "Sacks", "Ints", "FumRec", "TDs"});
    for (int b = kSlotFirstDefender; b < kSlotFirstDefender + kDefenceSlots; ++b) {
        const playerFullStats_s& p = names.stats.player[b];
        // Defenders without a single figure are left out, so the table may consist of its heading
        // alone.
        if (!(p.tackles || p.sacks || p.def_int || p.fum_rec || p.def_td)) continue;
        const int slot = b - kSlotFirstDefender;
        name_s n = names.scene.blockName(b);
        // The first four defensive slots share one label; from slot 4 on the player's own name is
        // used.
        rows.push_back({slot <= 3 ? "Line" : defDisplayForStats(&n, slot), format("%d", p.tackles),
                        format("%d", p.sacks), format("%d", p.def_int), format("%d", p.fum_rec),
                        format("%d", p.def_td)});
    }
}

// The kicker, the punter, and the kick or punt returners (categories 5-8).
void addKickingRows(TableRows& rows, int category, const BlockNames& names) {
    const TeamFullStats_s& S = names.stats;
    if (category == 5) {
        rows.push_back({"Kicker", "FGA", "FGM", "Lng FG", "XPA", "XPM", "Points"});
        const playerFullStats_s& p = S.player[30];
        rows.push_back({names.initial(30), format("%d", p.fg_att), format("%d", p.fg_made),
                        format("%d", p.fg_long), format("%d", p.xp_att), format("%d", p.xp_made),
                        format("%d", 3 * p.fg_made + p.xp_made)});
        return;
    }
    if (category == 6) {
        rows.push_back({"Punter", "Punts", "YDS", "Avg", "Lng", "BLKD", "IN20", "TB"});
        const playerFullStats_s& p = S.player[31];
        rows.push_back({names.initial(31), format("%d", p.punts), format("%d", p.punt_yds),
                        avg(p.punt_yds, p.punts, false), format("%d", p.punt_long),
                        format("%d", p.punts_blocked), format("%d", p.punts_in20),
                        format("%d", p.touchbacks)});
        return;
    }
    const bool kick = category == 7;
    rows.push_back({kick ? "Kret" : "Pret", "Ret", "YDS", "Avg", "Lng", "TDs"});
    // Kick returners are blocks 32 and 33, punt returners 34 and 35, matching blockSlot. Both rows
    // are shown even when a returner has no figures, as are the single rows of the kicker and
    // punter.
    for (int b = kick ? 32 : 34; b < (kick ? 34 : 36); ++b) {
        const playerFullStats_s& p = S.player[b];
        const int n = kick ? p.kr : p.pr, yds = kick ? p.kr_yds : p.pr_yds;
        rows.push_back({names.initial(b), format("%d", n), format("%d", yds), avg(yds, n, false),
                        format("%d", kick ? p.kr_long : p.pr_long),
                        format("%d", kick ? p.kr_td : p.pr_td)});
    }
}

}  // namespace

// Rows of a player table: the headings, then one row per listed player.
std::vector<std::vector<std::string>> SeasonTeamScene::playerTable(int category) {
    if (per_game < 1) per_game = 1;
    // The figures come from the season's statistics and the names from the screen's team copy;
    // both must belong to the selected team.
    const BlockNames names{*this, curr_season.stats[selectedSeasonTeam]};
    TableRows rows;
    if (category >= 0 && category <= 3)
        addOffenceRows(rows, category, names, isIphone5());
    else if (category == 4)
        addDefenceRows(rows, names);
    else if (category >= 5 && category <= 8)
        addKickingRows(rows, category, names);
    // A category outside 0-8 gives no rows at all, not even a heading.
    return rows;
}

void SeasonTeamScene::addIndStatsContent() {
    // Brought into range before use, because it picks the row of column edges below.
    if (indStatsCategory < 0 || indStatsCategory > 8) indStatsCategory = 0;
    bindTeamNamesToStats();
    const auto rows = playerTable(indStatsCategory);
    // Right edges of the number columns in base points, after the name column.
    static const float kRights[9][10] = {
        {160, 194, 240, 282, 316, 340, 366, 394, 420, 456},  // passing
        {240, 290, 336, 372, 422, 456},                      // rushing
        {240, 300, 346, 382, 432},                           // receiving
        {230, 290, 350, 410, 456},                           // total offense
        {230, 290, 340, 400, 456},                           // defense
        {200, 240, 300, 340, 380, 440},                      // kicker
        {190, 240, 290, 330, 370, 410, 456},                 // punter
        {220, 280, 340, 400, 456},                           // kick returners
        {220, 280, 340, 400, 456},                           // punt returners
    };
    const float f = scaled(1);
    const float extra = firstColumnIPadOffset() + (isIphone5() ? 8 * f : 0);
    // The columns spread over wider screens than the design width.
    const float spread = (visibleSize().width - 12 * f - extra) / (456 * f);
    const float head_h = 32 * f, row_h = 22 * f;
    float y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<Cell> cells;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const float x =
                c == 0 ? leftX() : kRights[indStatsCategory][c - 1] * f * spread + extra;
            cells.push_back({rows[r][c], x});
        }
        if (r == 0) {
            addRow(cells, y, head_h, kBlue, kv::Color3B::WHITE, kv::Color3B::WHITE, false);
            y -= head_h;
        } else {
            // The heading is row 0, so the first player is row 1 and gets the same shade as the
            // first line of the team statistics.
            addRow(cells, y, row_h, rowColor((r % 2) == 1 ? 1 : 0), kBlue, rowTextColor(), false);
            y -= row_h;
        }
    }
    finishContent(-y);
}

void SeasonTeamScene::tapIndStatsCategoryButton(kv::Ref*, Event) {
    kv::Node* menu = openCategoryMenu(this, this, 9, visibleSize().width / 2,
                                      visibleSize().height - bannerHeight / 4);
    if (!menu) return;
    for (int i = 0; i < 9; ++i) {
        KvoButtonConfig c = categoryItemConfig(categoryLabel(i));
        c.teamColors = 0;
        c.fillColor = buttonColorForTeam(seasonTeam);
        // The category now shown stands out by the team's label colour; the number passed with
        // each item is what tapPlayerStatsCategory gets back.
        c.valueColor = c.captionColor =
            i == indStatsCategory ? labelColorForTeam(seasonTeam) : kv::Color3B::WHITE;
        addCategoryItem(menu, c, this, H(&SeasonTeamScene::tapPlayerStatsCategory), i,
                        i == indStatsCategory);
    }
}

void SeasonTeamScene::tapPlayerStatsCategory(kv::Ref* sender, Event) {
    // The number is read before the menu is removed, since the tapped button goes with it.
    const int c = buttonNumber(sender);
    removeChildByName("dialogTouchLayer");
    indStatsCategory = c >= 0 && c <= 8 ? c : 0;
    addContent();
}

// -- play and simulate ------------------------------------------------------

void SeasonTeamScene::tapPlay(kv::Ref* sender, Event) {
    playGame(sender, H(&SeasonTeamScene::clickPlayExistingGameOption));
}

void SeasonTeamScene::clickPlayExistingGameOption(kv::Ref* sender, Event) {
    // Read before the dialog closes, because the sender is one of its buttons.
    const int option = buttonNumber(sender);
    closeCurrentDialog();
    restartOrResume(option);
}

void SeasonTeamScene::clickSim(kv::Ref* sender, Event) {
    // A false result ends this tap; where a question about a saved game has been put, the answer
    // arrives in clickSimExistingGameOption.
    if (!chooseSim(sender, H(&SeasonTeamScene::clickSimExistingGameOption))) return;
    if (!takeTap()) return;
    markSeasonGame();
    determineScheduleWeek(1);
    // Saves of the game go before it is simulated, so none is left to resume once it has a result.
    deleteSeasonGamesForTeam(season_tm_idx);
    // Runs the top state, which replaces this screen with a fresh one.
    simulateGame(season_tm_idx);
}

void SeasonTeamScene::clickSimExistingGameOption(kv::Ref* sender, Event) {
    const int option = buttonNumber(sender);
    closeCurrentDialog();
    // Only option 1 goes ahead. The tap is claimed after that test, so another choice just closes
    // the dialog and leaves the buttons usable.
    if (option != 1 || !takeTap()) return;
    markSeasonGame();
    determineScheduleWeek(1);
    deleteSeasonGamesForTeam(season_tm_idx);
    simulateGame(season_tm_idx);
}

void SeasonTeamScene::clickSimOthers(kv::Ref*, Event) {
    // The screen is covered before the worker starts; if covering is refused, nothing is
    // simulated.
    if (coverForWorker()) simOthers();
}

void SeasonTeamScene::simOthers() {
    determineScheduleWeek(1);
    const int w = curr_season.week;
    // Only a regular week's other games are played, and only their saves go:
    // the selected team's game in progress stays.
    if (w >= 0 && w <= 16) {
        for (int t = 0; t < kNumTeams; ++t) {
            const new_opp_s& s = curr_season.schedule[w][t];
            // Only the visitor's row has a positive code, so each game is met once although it
            // stands in both teams' rows. Byes, home rows and played games drop out here.
            if (s.opponent <= 0 || s.opponent > kNumTeams || s.played) continue;
            if (t == selectedSeasonTeam || s.opponent - 1 == selectedSeasonTeam) continue;
            // Saves are looked up and deleted by the visitor, which is what `t` is at this point.
            if (seasonGameExistsForTeamAndWeek(t, w)) deleteSeasonGamesForTeam(t);
        }
    }
    // If the work cannot start, nothing would come along to lift the cover, so the screen is faded
    // back in here.
    if (!simulation_.start(SimKind::TeamWeekOthers, selectedSeasonTeam)) fadeIn();
}
