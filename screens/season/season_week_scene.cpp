/*
 * Shows the games of one season week, as a schedule or as the achievements earned in them, and
 * starts, resumes or simulates the current week's games. The games come from curr_season.schedule,
 * where a slot stands for a game when its opponent code names the home team. The viewed week, the
 * mode and the scroll flag live outside the instance, because moving to another week runs the top
 * state again and builds a new screen. Handlers learn which game was meant from the tapped node's
 * name, which holds the visitor's team index. The last part lays out the playoff weeks, 17 to 20,
 * as panels instead of rows.
 */
#include "screens/season/season_week_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/side_setup.h"
#include "dispatch/game_setup.h"
#include "dispatch/season_game.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/achievement_lists.h"
#include "league/career_manager.h"
#include "league/divisions.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/season/season_list_parts.h"
#include "screens/season/season_screens.h"
#include "ui/achievement_rows.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

// 0 shows the schedule, 1 the achievements. Being static, the choice outlasts the screen, which is
// replaced whenever the week changes.
int SeasonWeekScene::mode = 0;
// Set to 1 by the previous, next and current week handlers just before they replace the screen, so
// the value has to outlive the instance that set it.
int SeasonWeekScene::resetScrollerToTop = 1;

namespace {

const kv::Color3B kBlue(46, 100, 168);
const kv::Color3B kLightBlue(156, 202, 255);
const kv::Color3B kRed(196, 1, 1);

using kv::format;

// The away slot of a game: an opponent code naming a team.
bool awaySlot(const new_opp_s& s) {
    // Codes are one higher than team indices: code 1 is team 0, so the home team is `opponent -
    // 1`. Refusing 0 and anything above kNumTeams keeps that index in range for the callers, and
    // they all test this before using it.
    return s.opponent > 0 && s.opponent <= kNumTeams;
}

int currentWeek() {
    return curr_season.week;
}

// Games are left in the viewed week; the championship week counts as done
// once its game is recorded.
bool gamesLeft(int week) {
    // Weeks outside the schedule have no games, and the test also guards the array access below.
    if (week < 0 || week >= kSeasonWeeks) return false;
    bool any_unplayed = false;
    for (int t = 0; t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[week][t];
        if (!awaySlot(s)) continue;
        if (week == 20 && s.played) return false;
        if (!s.played) any_unplayed = true;
    }
    // Getting here in week 20 means no recorded game was found, so the answer is true even when no
    // slot names a game yet. Other weeks need at least one unplayed game.
    return week == 20 ? true : any_unplayed;
}

// Half the header's "Score" caption: a game's totals stand right-aligned
// under its centre.
float scoreCaptionHalfWidth() {
    // The label is made just to be measured and is not added to any node. If it can't be made, the
    // width counts as 0 and the totals end at the column position itself.
    kv::Label* l = kv::Label::createWithBMFont(smallFont, "Score");
    return l ? l->getContentSize().width / 2 : 0;
}

}  // namespace

bool SeasonWeekScene::init() {
    if (!KvoScrollLayer::init()) return false;
    isSeasonScreen = 1;
    // The week is brought into range before any button, title or list uses it as an index into the
    // schedule.
    if (weekViewing < 0) weekViewing = 0;
    if (weekViewing >= kSeasonWeeks) weekViewing = kSeasonWeeks - 1;
    // A career gets neither the tab bar buttons nor the achievements tab, so their pointers must
    // be tested wherever they are used.
    if (!season_is_career()) addSimWeekButton();
    addScheduleButton();
    if (!season_is_career()) addAchievementsButton(4);
    addTransitionButton();
    showScrollList();
    return true;
}

void SeasonWeekScene::addScheduleButton() {
    scheduleButton = addIndexTab(this, "Schedule", H(&SeasonWeekScene::tapScheduleButton), 1);
}

void SeasonWeekScene::addTransitionButton() {
    addHomeBackButton("Season");
}

void SeasonWeekScene::tapScheduleButton(kv::Ref*, Event) {
    showMode(mode, 0);
}

void SeasonWeekScene::tapAchievementsButton(kv::Ref*, Event) {
    showMode(mode, 1);
}

void SeasonWeekScene::prework() {
    determineScheduleWeek(1);
}

// Collects the week's games into `out`, the primary team's game first and the rest in slot order,
// and returns how many there are, at most 16. With primary team 5, a slot 9 holding opponent code
// 6 is put first, since 6 - 1 is 5. The pointers lead into curr_season.schedule itself, so they
// show later changes to it. Entries past the count are left as they were.
int SeasonWeekScene::weekPairings(int week, const new_opp_s* out[16]) {
    if (week < 0 || week >= kSeasonWeeks) return 0;
    int n = 0;
    int first = -1;
    const int p = curr_season.primary_team;
    if (p >= 0 && p < kNumTeams) {
        for (int t = 0; t < kNumTeams && first < 0; ++t) {
            const new_opp_s& s = curr_season.schedule[week][t];
            if (awaySlot(s) && (t == p || s.opponent - 1 == p)) first = t;
        }
    }
    if (first >= 0) out[n++] = &curr_season.schedule[week][first];
    for (int t = 0; t < kNumTeams && n < 16; ++t) {
        const new_opp_s& s = curr_season.schedule[week][t];
        // Skipping `first` keeps the primary team's game from being listed twice. When there is no
        // such game `first` is -1 and matches no slot.
        if (t != first && awaySlot(s)) out[n++] = &s;
    }
    return n;
}

std::string SeasonWeekScene::bannerTitle(int m) {
    const std::string label = weekLabel(weekViewing, false);
    if (m == 1) return "League Achievements, " + label;
    const bool today = weekViewing == currentWeek();
    if (season_is_career()) {
        // Seasons count from 0 here: with a first year of 2020, seasonViewing 2 gives 2022.
        const int year = curr_career.first_year + seasonViewing;
        // The week alone isn't enough in a career, since an earlier season has a week of the same
        // number. The season viewed must also be the one after those completed.
        if (seasonViewing == curr_career.seasons_completed && today)
            return format("TODAY'S GAMES (%s, %d)", label.c_str(), year);
        return format("%s, %d", label.c_str(), year);
    }
    if (today) return format("TODAY'S GAMES (%s)", label.c_str());
    return label;
}

// Rebuilds the screen for the current mode. Both tabs are first enabled and unselected, then the
// tab of the shown mode is selected and disabled so that it can't be tapped again. The banner has
// to come before the content, because the schedule header is placed below bannerHeight, which the
// banner sets.
void SeasonWeekScene::addContent() {
    if (scrollContentNode) scrollContentNode->removeAllChildren();
    clearBannerAndHeading();
    if (scheduleButton) scheduleButton->setEnabled(true);
    if (!season_is_career() && achievementsButton) {
        achievementsButton->setEnabled(true);
        achievementsButton->setSelected(false);
    }
    if (scheduleButton) scheduleButton->setSelected(false);
    if (mode == 1) {
        addAchievementsBanner();
        addAchievementsContent();
        if (!season_is_career() && achievementsButton) {
            achievementsButton->setEnabled(false);
            achievementsButton->setSelected(true);
        }
    } else {
        addScheduleBanner();
        addScheduleContent();
        if (scheduleButton) {
            scheduleButton->setEnabled(false);
            scheduleButton->setSelected(true);
        }
    }
}

// The banner of both modes, with the arrows to the weeks around the viewed one.
static void addWeekBanner(SeasonWeekScene* s, const std::string& title) {
    const float f = scaled(1);
    // Kept on the scene because the schedule header and the scroll view are measured from it. It
    // is set before the banner is created, so the layout below holds even if that fails.
    s->bannerHeight = 46 * f;
    KvoFlexPanel* banner =
        createBannerLayer(s->bannerHeight, false, kv::Color3B::WHITE, kv::Color3B::WHITE, true);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    s->addChild(banner, 5, "bannerLayer");
    const float w = visibleSize().width;
    const float h = s->bannerHeight;
    addLabel(banner, title, smallFont, 1.1f, kBlue, w / 2, h / 2, 2, {0.5f, 0.5f});
    // Adds one arrow button. The anchor decides which edge `x` means: {0, 0.5} puts the button's
    // left edge there, {1, 0.5} its right edge, so both arrows stay inside the banner.
    auto arrow = [&](const char* frame, const char* name, kv::Control::Handler handler, float x,
                     kv::Vec2 anchor) {
        KvoButtonConfig c;
        c.frameName = "btn_white_up.png";
        c.teamColors = 0;
        c.fillColor = kv::Color3B::WHITE;
        c.graphicName = frame;
        c.graphicColor = kBlue;
        c.graphicPosition = {0.5f, 0.5f};
        c.selectionFilter = 0;
        c.width = 36 * f;
        c.height = 36 * f;
        c.anchor = anchor;
        KvoFlexButton* b = KvoFlexButton::create(c, s, handler);
        if (!b) return;
        b->setScale(0.8f);
        b->setPosition(kv::Vec2(x, h * 0.6f));
        banner->addChild(b, 3, name);
    };
    // Week 0 has no earlier week, so it gets neither arrow nor label.
    if (weekViewing > 0) {
        arrow("left_arrow.png", "previousWeek", H(&SeasonWeekScene::clickPrevious), 2 * f,
              {0, 0.5f});
        addLabel(banner, weekLabel(weekViewing - 1, false), smallFont, 0.8f, kBlue, 3 * f, 2 * f, 2,
                 {0, 0});
    }
    // Week 19 is the last with a right arrow, so the label asked for is that of week 20 at most.
    if (weekViewing <= 19) {
        arrow("right_arrow.png", "nextWeek", H(&SeasonWeekScene::clickNext), w - 2 * f, {1, 0.5f});
        addLabel(banner, weekLabel(weekViewing + 1, false), smallFont, 0.8f, kBlue, w - 3 * f,
                 2 * f, 2, {1, 0});
    }
}

void SeasonWeekScene::addScheduleBanner() {
    addWeekBanner(this, bannerTitle(0));
}

void SeasonWeekScene::addAchievementsBanner() {
    addWeekBanner(this, bannerTitle(1));
}

// Gives the x positions from left to right: visitor, its score, "@", home, its score. In a past
// career season the last three are measured from the right edge and use the full width; with f = 1
// and w = 480 the positions are 44, 204, 262, 280 and 440. Otherwise all are measured from the
// left, which leaves room after the home score for the Sim and Play buttons.
SeasonWeekScene::WeekColumns SeasonWeekScene::weekColumns(bool past_career, float w, float f) {
    if (past_career) return {44 * f, 204 * f, w - 218 * f, w - 200 * f, w - 40 * f};
    const float shift = isIphone5() ? 44 * f : 0;
    return {4 * f, 144 * f, 156 * f + shift, 174 * f + shift, 314 * f + shift};
}

void SeasonWeekScene::addScheduleContent() {
    if (!scrollContentNode) return;
    const float f = scaled(1);
    const float w = visibleSize().width;
    const bool past = season_is_career() && CareerManager::pastSeason(false);
    const WeekColumns col = weekColumns(past, w, f);
    // Stored before the list is built because resetScrollview subtracts it from the visible
    // height.
    scheduleHeaderHeight = 32 * f;
    addScheduleHeader(this, scheduleHeaderHeight, visibleSize().height - bannerHeight,
                      {{"Visitor", col.visitor, 0},
                       {"Score", col.visitor_score, 1},
                       {"Home", col.home, 0},
                       {"Score", col.home_score, 1}});
    const new_opp_s* list[16] = {};
    const int n = weekPairings(weekViewing, list);
    // The rest of the array is cleared so that no pointer from an earlier list stays behind.
    for (int i = 0; i < 32; ++i) pairings[i] = i < n ? list[i] : nullptr;
    const float row_h = 40 * f;
    float y = 0;
    for (int i = 0; i < n; ++i) {
        // The row is named after the visitor's team index. tapPairing turns that name back into a
        // number to find the game.
        kv::WidgetButton* row =
            addListRow(scrollContentNode, w, row_h, i, std::to_string(list[i]->team), y);
        if (!row) continue;
        addPairingRow(row, *list[i], col, past);
        y -= row_h;
    }
    // `y` starts at 0 and falls by one row height for each row added, so -y is the height of the
    // list: 16 rows of 40 give 640. A row that couldn't be created leaves no gap.
    fitScrollContent(w, -y);
    updateTabLayer();
}

// A game of the week: the teams with their records on the current week
// and the last one played, then its score and boxscore link, or the current
// game's Sim and Play buttons outside a career.
void SeasonWeekScene::addPairingRow(kv::WidgetButton* row, const new_opp_s& s,
                                    const WeekColumns& col, bool past) {
    const float f = scaled(1);
    const float w = visibleSize().width;
    const int week = currentWeek();
    const bool today = weekViewing == week;
    const int primary = curr_season.primary_team;
    const float row_h = 40 * f;
    const int visitor = s.team;
    const int home = s.opponent - 1;
    // At 0.6 of the row the names sit above the middle, which leaves room below them for the
    // records.
    const float text_y = row_h * 0.6f;
    const kv::Color3B vc = visitor == primary ? kRed : kv::Color3B::BLACK;
    const kv::Color3B hc = home == primary ? kRed : kv::Color3B::BLACK;
    const bool records = today || (weekViewing == week - 1 && s.played);
    const bool buttons = !s.played && !season_is_career() && today;
    // A name has the room up to what is drawn after it: its score when the
    // game is played, else the "@" or the Sim button (the scroll bar's edge
    // where there is none). Without records under it a long name may take
    // two lines of the row.
    const float gap = 4 * f;
    float visitor_end = col.at - gap;
    // With f = 1, w = 480 and a home score column at 314, the name ends at 314 + 166 * 0.3 - 32 -
    // 4 = 327.8 when the buttons are drawn.
    float home_end = buttons ? col.home_score + (w - col.home_score) * 0.3f - 32 * f - gap
                             : rightEdgeWithScrollbar() - gap;
    if (s.played) {
        const float half = scoreCaptionHalfWidth();
        const float vx = col.visitor_score - half, hx = col.home_score - half;
        // Entry 5 of the points is the game total. Entries 0 to 4 are the quarters and overtime,
        // as addSummary lists them.
        const kv::Size vs = addLabel(row, format("%d", s.points[5]), smallFont, 1.0f,
                                     kv::Color3B::BLACK, vx, text_y, 2, {1, 0.5f});
        const kv::Size hs = addLabel(row, format("%d", s.opp_points[5]), smallFont, 1.0f,
                                     kv::Color3B::BLACK, hx, text_y, 2, {1, 0.5f});
        // A wider score leaves less room for the name. With f = 1, a score ending at 129 and 16
        // wide gives 129 - 16 - 4 = 109, which is less than the limit before the "@" and so wins.
        visitor_end = std::min(visitor_end, vx - vs.width - gap);
        home_end = std::min(home_end, hx - hs.width - gap);
    }
    auto name = [&](int team, const kv::Color3B& colour, float x, float end) {
        kv::Label* l = addRoomLabel(row, capitalizeString(teamName(team)), smallFont, 1.0f, colour,
                                    x, text_y, 2, {0, 0.5f}, records ? end - x : w);
        // The name is centred on text_y, so its box can reach as far below that line as the row's
        // top is above it: with f = 1 this is 2 * (40 - 24) - 2 = 30. A name with a record under
        // it was already held to the width when it was created.
        if (l && !records) fitLabelInBox(l, end - x, 2 * (row_h - text_y) - 2 * f);
    };
    name(visitor, vc, col.visitor, visitor_end);
    addLabel(row, "@", smallFont, 1.0f, kv::Color3B::BLACK, col.at, text_y, 2, {0, 0.5f});
    name(home, hc, col.home, home_end);
    if (records) {
        addLabel(row, recordText(visitor), smallFont, 0.8f, vc, col.visitor, 2 * f, 2, {0, 0});
        addLabel(row, recordText(home), smallFont, 0.8f, hc, col.home, 2 * f, 2, {0, 0});
    }
    if (s.played) {
        // A played game returns right after this, before the row is disabled below, so the row can
        // still be tapped to open its boxscore.
        linkBoxscore(row, past, (col.home_score + w) / 2, row_h / 2,
                     [this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
                         tapPairing(sender, type);
                     });
        return;
    }
    // An unplayed game has no boxscore to open, so the row itself doesn't react. Only the Sim and
    // Play buttons added below do.
    row->setEnabled(false);
    if (!season_is_career() && today) {
        const bool saved = seasonGameExistsForTeamAndWeek(visitor, week) != 0;
        // The primary team's game gets a Sim handler that asks first, while other games use the
        // ordinary one.
        const bool mine = primary >= 0 && (visitor == primary || home == primary);
        addSimPlayButtons(
            row, this, visitor, saved, col.home_score, row_h / 2,
            mine ? H(&SeasonWeekScene::clickSimMyTeamsGame) : H(&SeasonWeekScene::clickSim),
            H(&SeasonWeekScene::clickPlay));
    }
}

// Lists the week's achievements, the primary team's first. Each played game is loaded into the
// global `game` to read its statistics, which overwrites what was there. The work therefore stands
// between saveStates and restoreStates, and a return added between them would leave the states
// unrestored.
void SeasonWeekScene::addAchievementsContent() {
    if (!scrollContentNode) return;
    scrollContentNode->removeAllChildren();
    determineScheduleWeek(0);
    const int week = currentWeek();
    // A week still to come has nothing to list. This leaves before saveStates, so there is nothing
    // to restore.
    if (weekViewing < 0 || weekViewing > week || weekViewing >= kSeasonWeeks) {
        resetScrollviewWithNoData();
        updateTabLayer();
        return;
    }
    saveStates();
    // Weeks 0 to 16 are judged as kind 1, the playoff weeks from 17 on as kind 2.
    const int kind = weekViewing <= 16 ? 1 : 2;
    const int primary = curr_season.primary_team;
    const float f = scaled(1);
    float y = 0;
    // Adds one team of the game just loaded, so loadSeasonReview must have succeeded before. A
    // team that met no achievement gets no header either.
    auto add_side = [&](int side) {
        const TeamFullStats_s& G = game.stats[side];
        if (!achievementMetInGame(G, kind)) return;
        addTeamHeader(scrollContentNode, side, 4 * f, y);
        addGameAchievementsForSeasonGame(scrollContentNode, G, nullptr, y, kind);
    };
    // First pass, for the primary team alone. Without a primary team the loop doesn't run at all.
    for (int t = 0; primary >= 0 && t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[weekViewing][t];
        if (!awaySlot(s) || !s.played) continue;
        if (t != primary && s.opponent - 1 != primary) continue;
        if (!loadSeasonReview(weekViewing, t)) continue;
        // Side 1 is the visitor and side 0 the home team. The slot index `t` is the visitor, so
        // when it isn't the primary team, the primary team must be at home.
        add_side(t == primary ? 1 : 0);
    }
    // Second pass over all played games, including the primary team's. Its own side is left out
    // because it is already listed, but its opponent is shown here.
    for (int t = 0; t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[weekViewing][t];
        if (!awaySlot(s) || !s.played) continue;
        if (!loadSeasonReview(weekViewing, t)) continue;
        for (int side = 0; side < 2; ++side)
            if (game.team_idx[side] != primary) add_side(side);
    }
    restoreStates();
    fitScrollContent(visibleSize().width, -y);
    updateTabLayer();
}

void SeasonWeekScene::resetScrollview() {
    // The list gets what the banner and header leave free: with f = 1 and a height of 320 that is
    // 320 - 46 - 32 = 242 off the iPad.
    resetScrollviewBelow(visibleSize().height - bannerHeight - scheduleHeaderHeight -
                         (isIpad() ? scaled(12) : 0));
}

void SeasonWeekScene::tapPairing(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* row = dynamic_cast<kv::WidgetButton*>(sender);
    if (!row || !handleTouchOnUiButton(row, type)) return;
    // takeTap comes last, so a tap refused because a simulation is running doesn't reach it.
    if (simulationRunning() || !takeTap()) return;
    saveScrollPosition();
    const int visitor = std::atoi(row->getName().c_str());
    row->setEnabled(false);
    // The states are saved first because loading the review replaces the game data. The visitor
    // was read from the row's name above, before the screen is replaced.
    saveStates();
    loadSeasonReview(weekViewing, visitor);
    loadPlayerTextures();
    runSceneWithID(top());  // replaces this screen: nothing more here
}

// Moves one week back by changing weekViewing and running the top state again. The flags and the
// week must be set before that call, since the new screen is built from them.
void SeasonWeekScene::clickPrevious(kv::Ref*, Event) {
    if (simulationRunning() || weekViewing <= 0 || !takeTap()) return;
    resetScrollerToTop = 1;
    leavingForGood = 1;
    --weekViewing;
    runSceneWithID(top());
}

void SeasonWeekScene::clickNext(kv::Ref*, Event) {
    if (simulationRunning() || weekViewing >= kSeasonWeeks - 1 || !takeTap()) return;
    resetScrollerToTop = 1;
    leavingForGood = 1;
    ++weekViewing;
    runSceneWithID(top());
}

void SeasonWeekScene::clickPlay(kv::Ref* sender, Event) {
    playGame(sender, H(&SeasonWeekScene::clickPlayExistingGameOption));
}

void SeasonWeekScene::clickPlayExistingGameOption(kv::Ref* sender, Event) {
    // The option is read first because the button belongs to the dialog that is closed two steps
    // later.
    const int option = buttonNumber(sender);
    saveScrollPosition();
    closeCurrentDialog();
    restartOrResume(option);
}

// Stops here when chooseSim returns false; the handler passed to it deals with the answer to a
// dialog. Otherwise season_tm_idx names the visitor, and its saved games are deleted before the
// game is simulated.
void SeasonWeekScene::clickSim(kv::Ref* sender, Event) {
    if (!chooseSim(sender, H(&SeasonWeekScene::clickSimExistingGameOption))) return;
    if (!takeTap()) return;
    deleteSeasonGamesForTeam(season_tm_idx);
    simulateGame(season_tm_idx);  // runs the top state: this screen is rebuilt
}

// Simulating the user's own game is never started directly. Either the question about overwriting
// a saved game or the plain confirmation is shown, and both are answered in
// clickSimExistingGameOption.
void SeasonWeekScene::clickSimMyTeamsGame(kv::Ref* sender, Event) {
    if (simulationRunning()) return;
    saveScrollPosition();
    // Kept outside this call because the answer arrives later, from a dialog button that no longer
    // carries the team.
    season_tm_idx = std::atoi(static_cast<kv::Node*>(sender)->getName().c_str());
    if (seasonGameExistsForTeamAndWeek(season_tm_idx, currentWeek()))
        askOverwrite(H(&SeasonWeekScene::clickSimExistingGameOption));
    else
        openOptions("Sim Your Team's Game?",
                    "This is your team.  Do you really want to simulate this game?",
                    {"Oops, No!", "Yes!"}, H(&SeasonWeekScene::clickSimExistingGameOption));
}

void SeasonWeekScene::clickSimExistingGameOption(kv::Ref* sender, Event) {
    const int option = buttonNumber(sender);
    saveScrollPosition();
    closeCurrentDialog();
    // Anything but option 1 just closes the dialog and leaves a saved game untouched.
    if (option != 1 || !takeTap()) return;
    determineScheduleWeek(1);
    deleteSeasonGamesForTeam(season_tm_idx);
    simulateGame(season_tm_idx);
}

// Sets up the current week's game of `visitor` and opens the new-game screen;
// the end of the game brings the stack saved here back.
void startSeasonGame(int visitor) {
    saveStates();
    const int w = curr_season.week;
    if (w < 0 || w >= kSeasonWeeks || visitor < 0 || visitor >= kNumTeams) return;
    const int code = curr_season.schedule[w][visitor].opponent;
    if (code <= 0 || code > kNumTeams) return;
    const int h = code - 1;
    const int p = curr_season.primary_team;
    if (p >= 0) {
        // Side 1 is the visitor and side 0 the home team, so the computer coach is turned off for
        // the side the primary team plays on. Without a primary team the coaches stay as they are.
        if (visitor == p) setComputerCoach(1, false);
        if (h == p) setComputerCoach(0, false);
    }
    setUpSeasonGame(w, h, visitor);
    readTeam(static_cast<int16_t>(h), team[0]);
    readTeam(static_cast<int16_t>(visitor), team[1]);
    loadTeamsAndBindNames(static_cast<int8_t>(h), static_cast<int8_t>(visitor));
    init_newgame();
    initStates();
    setSeasonGameQtrLength();
    // Pushed after initStates so that NEWGAME_STATE is on top when top() is read for the next
    // screen.
    push(NEWGAME_STATE);
    runSceneWithID(top());
}

// -- the rest of the week on a worker ---------------------------------------

static KvoFlexButton* tabBarButton(SeasonWeekScene* s, const char* caption,
                                   kv::Control::Handler handler, const char* name) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_shaddow_white_up.png";
    c.teamColors = 0;
    c.fillColor = kRed;
    c.captionColor = kv::Color3B::WHITE;
    c.valueColor = kv::Color3B::WHITE;
    c.valueText = caption;
    c.width = scaled(152);
    c.height = scaled(32);
    c.anchor = {0.5f, 0.5f};
    KvoFlexButton* b = KvoFlexButton::create(c, s, handler);
    if (!b) return nullptr;
    b->setName(name);
    // Both tab bar buttons get this same place, so they must not be visible together.
    // updateTabLayer sees to that.
    b->setPosition(kv::Vec2(visibleSize().width / 2, scaled(20)));
    s->addTabNode(b);
    return b;
}

void SeasonWeekScene::addSimWeekButton() {
    simWeekButton =
        tabBarButton(this, "Sim Rest of This Week", H(&SeasonWeekScene::clickSimWeek), "simWeek");
    addTabLayerMessage();
    updateTabLayer();
}

void SeasonWeekScene::addTabLayerMessage() {
    currentWeekButton =
        tabBarButton(this, "Go to Current Week", H(&SeasonWeekScene::clickToday), "currentWeek");
}

// Hides both buttons, then shows the one that fits: the Sim button on the current week while games
// are left, or the way back on any other week. A current week with all games played shows neither.
// In a career neither button exists and this returns at once.
void SeasonWeekScene::updateTabLayer() {
    if (!simWeekButton && !currentWeekButton) return;
    determineScheduleWeek(0);
    for (KvoFlexButton* b : {simWeekButton, currentWeekButton}) {
        if (!b) continue;
        b->setVisible(false);
        b->setEnabled(false);
    }
    if (weekViewing == currentWeek()) {
        if (simWeekButton && gamesLeft(weekViewing)) {
            simWeekButton->setVisible(true);
            simWeekButton->setEnabled(true);
        }
    } else if (currentWeekButton) {
        currentWeekButton->setVisible(true);
        currentWeekButton->setEnabled(true);
    }
}

void SeasonWeekScene::clickToday(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    resetScrollerToTop = 1;
    leavingForGood = 1;
    // Done before currentWeek is read, so that the screen opens on the week as just determined.
    determineScheduleWeek(1);
    weekViewing = currentWeek();
    runSceneWithID(top());
}

void SeasonWeekScene::clickSimWeek(kv::Ref*, Event) {
    if (coverForWorker()) simw();
}

// Simulates the current week's open games on the worker. With a primary team its own game is left
// out, so that the user can still play it; without one the whole week is simulated.
void SeasonWeekScene::simw() {
    determineScheduleWeek(1);
    const int primary = curr_season.primary_team;
    const int arg = primary >= 0 ? 1 : 0;
    // Only the saves of the games the worker plays are erased: the primary
    // team's game stays in progress when the others are simulated.
    const int w = currentWeek();
    for (int t = 0; w >= 0 && w < kSeasonWeeks && t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[w][t];
        if (!awaySlot(s) || s.played) continue;
        if (arg && (t == primary || s.opponent - 1 == primary)) continue;
        if (seasonGameExistsForTeamAndWeek(t, w)) deleteSeasonGamesForTeam(t);
    }
    // If the worker doesn't start, nothing else would bring back the screen that clickSimWeek
    // covered, so it is faded in here.
    if (!simulation_.start(arg ? SimKind::SeasonWeekOthers : SimKind::SeasonWeek)) fadeIn();
}

// -- the playoff bracket pages ----------------------------------------------

float SeasonWeekScene::leftX() {
    return scaled(6) + (isIphone5() ? scaled(44) : 0) + (isIpad() ? scaled(20) : 0);
}

// Sorts the week's playoff games into fixed places of `pairings`, which addFourGameContent reads
// by position, and returns the number of panels for the week. In weeks 17 and 18 conference 1
// takes entries 0 and 1 and conference 2 starts at 2. In week 19 they take 0 and 1. In week 20 the
// games fill up from 0. Places without a game stay null. The array is cleared first, so a week
// outside the playoffs leaves it empty.
int SeasonWeekScene::selectPlayoffPairings(int week) {
    for (auto& p : pairings) p = nullptr;
    if (week < 17 || week >= kSeasonWeeks) return 0;
    int first = 0, second = week == 19 ? 1 : 2;
    for (int t = 0; t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[week][t];
        if (!awaySlot(s)) continue;
        if (week == 20) {
            if (first < 32) pairings[first++] = &s;
            continue;
        }
        // The visitor's division decides for the game: divisions below 4 are conference 1.
        const bool conference1 = findDivisionForTeam(t) < 4;
        int& slot = conference1 ? first : second;
        // The limit keeps conference 1 out of the entries of conference 2. In week 18 a third
        // conference 1 game would find `first` at 2, equal to its limit, and be dropped.
        const int limit = week == 19 ? (conference1 ? 1 : 2) : (conference1 ? 2 : 32);
        if (slot < limit) pairings[slot++] = &s;
    }
    return week == 20 ? 1 : week == 19 ? 2 : 4;
}

kv::WidgetButton* SeasonWeekScene::pairingPanel() {
    // addFourGameContent spaces its panels with the same 224 by 58, so the two must be changed
    // together.
    return createUiButton(scaled(224), scaled(58), kLightBlue, "btn_white_up.png");
}

void SeasonWeekScene::addSummary(kv::Node* panel, const new_opp_s& slot) {
    const float f = scaled(1);
    // The line score spreads over the panel, which grows with the device.
    const float cols[6] = {62, 89, 116, 143, 175, 212};
    const char* const heads[6] = {"1", "2", "3", "4", "OT", "T"};
    const float top = panel->getContentSize().height - 2 * f;
    // The column positions are right edges. The "OT" heading alone is moved 2 units further right
    // than its figures.
    for (int i = 0; i < 6; ++i)
        addLabel(panel, heads[i], smallFont, 1.0f, kv::Color3B::WHITE,
                 (cols[i] + (i == 4 ? 2 : 0)) * f, top, 2, {1, 1});
    const kv::Color3B yellow(255, 228, 2);
    const int visitor = slot.team, home = slot.opponent - 1;
    const uint8_t* points[2] = {slot.points, slot.opp_points};
    const int teams[2] = {visitor, home};
    for (int r = 0; r < 2; ++r) {
        // The visitor's line stands 16 units below the headings and the home team's 32. In a panel
        // 58 high, with f = 1, that is at 40 and 24.
        const float y = top - (r + 1) * 16 * f;
        addLabel(panel, teamAbbr(teams[r]), smallFont, 1.0f, yellow, 5 * f, y, 2, {0, 1});
        for (int i = 0; i < 6; ++i)
            addLabel(panel, std::to_string(points[r][i]), smallFont, 1.0f, kv::Color3B::BLACK,
                     cols[i] * f, y, 2, {1, 1});
    }
}

void SeasonWeekScene::addPlayButtons(kv::Node* panel, const new_opp_s& slot) {
    if (season_is_career()) return;
    const float f = scaled(1);
    const kv::Color3B yellow(255, 228, 2), green(0, 153, 76);
    const int visitor = slot.team, home = slot.opponent - 1;
    const int primary = curr_season.primary_team;
    const float mid = panel->getContentSize().height / 2;
    addLabel(panel, teamAbbr(visitor), smallFont, 1.0f, visitor == primary ? green : yellow, 5 * f,
             mid, 2, {0, 0});
    addLabel(panel, teamAbbr(home), smallFont, 1.0f, home == primary ? green : yellow, 5 * f,
             mid - 16 * f, 2, {0, 0});
    const bool mine = primary >= 0 && (visitor == primary || home == primary);
    auto button = [&](const char* caption, kv::Control::Handler handler, float x) {
        KvoButtonConfig c =
            gameButtonConfig(caption, kv::Color3B::BLACK, singleButtonConfig().height);
        c.captionColor = c.valueColor = kv::Color3B::WHITE;
        // The visitor's index goes with the button because the handlers use it to find the game.
        addGameButton(panel, c, this, handler, visitor, kv::Vec2(x * f, mid));
    };
    button("SIM", mine ? H(&SeasonWeekScene::clickSimMyTeamsGame) : H(&SeasonWeekScene::clickSim),
           120);
    button("PLAY", H(&SeasonWeekScene::clickPlay), 180);
}

// Builds one playoff page: a title, then a panel for each place that selectPlayoffPairings filled
// or left null. An empty place still gets a panel, blank and disabled, so the layout is the same
// before the pairings are known.
void SeasonWeekScene::addFourGameContent(int week, const std::string& title) {
    if (!scrollContentNode) return;
    scrollContentNode->removeAllChildren();
    const float f = scaled(1);
    const float w = visibleSize().width;
    const int shown = selectPlayoffPairings(week);
    const bool today = week == currentWeek();
    float y = 0;
    auto panelAt = [&](int entry, float x, float top) {
        kv::WidgetButton* panel = pairingPanel();
        if (!panel) return;
        panel->setColor(kv::Color3B(0, 190, 242));
        panel->setOpacity(255);
        panel->setAnchorPoint({0, 1});
        panel->setPosition(x, top);
        scrollContentNode->addChild(panel, 1, "panel" + std::to_string(entry));
        const new_opp_s* s = entry < 32 ? pairings[entry] : nullptr;
        if (!s) {
            panel->setEnabled(false);
            return;
        }
        // Replaces the "panel" name given when it was added, because tapPairing reads the
        // visitor's index from the name.
        panel->setName(std::to_string(s->team));
        if (s->played) {
            panel->addTouchEventListener(
                [this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
                    tapPairing(sender, type);
                });
            addSummary(panel, *s);
        } else {
            panel->setEnabled(false);
            // Unplayed games can be started just from the page of the current week. On other weeks
            // the panel stays blank.
            if (today) addPlayButtons(panel, *s);
        }
    };
    const float panel_h = 58 * f;
    if (week == 20) {
        addLabel(scrollContentNode, title, largeFont, 0.8f, kv::Color3B(255, 228, 2), w / 2, y, 2,
                 {0.5f, 1});
        y -= 30 * f;
        panelAt(0, (w - 224 * f) / 2, y);
        y -= panel_h + 16 * f;
    } else {
        addLabel(scrollContentNode, title, largeFont, 0.75f, kv::Color3B(0, 190, 242), w / 2, y, 2,
                 {0.5f, 1});
        y -= 24 * f;
        for (int conf = 0; conf < 2; ++conf) {
            if (isIpad()) y -= 12 * f;
            addLabel(scrollContentNode, format("CONFERENCE %d", conf + 1), largeFont, 0.6f,
                     kv::Color3B(255, 228, 2), w / 2, y, 2, {0.5f, 1});
            y -= 20 * f;
            if (week == 19) {
                panelAt(conf, (w - 224 * f) / 2, y);
            } else {
                // Conference 0 uses entries 0 and 1, conference 1 entries 2 and 3, matching the
                // places given out by selectPlayoffPairings.
                panelAt(conf * 2, leftX(), y);
                panelAt(conf * 2 + 1, w / 2 + 4 * f + (isIpad() ? 20 * f : 0), y);
            }
            y -= panel_h + 16 * f;
        }
    }
    (void)shown;
    // For week 19 with f = 1, off the iPad, the height is 24 for the title plus twice 20 + 58 +
    // 16, which makes 212.
    fitScrollContent(w, -y);
}

// The week numbers count from 0. Weeks 17 and 18 show four panels, week 19 two and week 20 one.
void SeasonWeekScene::addWildcardContent() {
    addFourGameContent(17, "PLAYOFFS - WILDCARD ROUND");
}

void SeasonWeekScene::addFirstRoundContent() {
    addFourGameContent(18, "PLAYOFFS - DIVISION ROUND");
}

void SeasonWeekScene::addConfChampionshipContent() {
    addFourGameContent(19, "CONFERENCE CHAMPIONSHIPS");
}

void SeasonWeekScene::addLeagueChampionshipContent() {
    addFourGameContent(20, "SEASON CHAMPIONSHIP");
}
