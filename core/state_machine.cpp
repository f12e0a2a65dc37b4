/*
 * Drives the game through a stack of state ids kept in the `game` record. The dispatcher performs
 * the state it is given, then carries on with whatever state is left on top, until a screen is
 * asked for or the running one is to stay. Computer sides have their calls made on the spot, while
 * human sides get a screen from the registry. A handler that goes on has to replace or remove its
 * own state first, directly or through the functions it calls, or the same step runs again.
 */
#include "dispatch/state_machine.h"

#include <algorithm>
#include <cstring>

#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "core/drives.h"
#include "records/game_record.h"
#include "dispatch/game_setup.h"
#include "core/league_file.h"
#include "core/penalties.h"
#include "core/play_state.h"
#include "core/play_texts.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "records/call_codes.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

// A state's id is its index in `kStateNames`, so a changed count stops the build here; too few
// names would otherwise leave null pointers at the table's end.
static_assert(kNumStates == 143);

bool dispatcher_stalled = false;

// The one kept copy of the stack (entries beyond the copy hold -1).
static int16_t g_saved_stack[kStateStackSize] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1, -1, -1};

void reset_state_machine_records() {
    std::fill(std::begin(g_saved_stack), std::end(g_saved_stack), int16_t{-1});
    dispatcher_stalled = false;
}

// ---------------------------------------------------------------------------
// The stack

// Number of entries, read defensively: `stack_top` is -1 when empty and at
// most 14; anything else counts as the nearest end.
static int stack_depth() {
    // A stack_top of 2 means 3 entries and 20 counts as a full stack of 15, so the depth can
    // always bound an index into `state_stack`.
    int t = game.stack_top;
    if (t < -1) return 0;
    if (t >= kStateStackSize) return kStateStackSize;
    return t + 1;
}

void initStates() {
    game.stack_top = -1;
}

// An empty stack gives 0, the id named "STARTUPSTATE". The dispatcher has no case for it and
// leaves the running screen alone.
int16_t top() {
    int n = stack_depth();
    return n == 0 ? int16_t{0} : game.state_stack[n - 1];
}

int16_t prevState() {
    int n = stack_depth();
    return n < 2 ? int16_t{0} : game.state_stack[n - 2];
}

// The range test needs the kickoff, kick return, offensive call and defensive call ids to stay
// adjacent and in this order.
static bool is_call_state(int16_t id) {
    return id >= KOSTATE && id <= DCSTATE;
}

// Adds a state under three rules: the animation replaces a results state on top, a results state
// is ignored while the animation is on, and a call state drops the home screen from below it. A
// push on a full stack is silently lost, so callers can't take for granted that `top` is what they
// pushed.
void push(int16_t id) {
    if (id == ANIMATE_STATE && top() == RESULTSSTATE) pop();
    // The results screen only stands in for the animation when it is off.
    if (id == RESULTSSTATE && userPrefs[kPrefAnimation] != 0) return;
    // The depth is read after the possible pop above, so the animation takes the place that the
    // results state has just freed.
    int n = stack_depth();
    if (n >= kStateStackSize) return;
    game.state_stack[n] = id;
    game.stack_top = static_cast<int16_t>(n);
    // This can't recurse without end: `cleanStack` pushes back only entries from above the topmost
    // MAINSTATE, so the nested call finds none and returns.
    if (is_call_state(id)) cleanStack();
}

// Removes and returns the top state. On an empty stack it refills it instead, and the MAINSTATE it
// returns then is still on the stack.
int16_t pop() {
    int n = stack_depth();
    if (n == 0) {
        // Nothing left: back to the home screen with a kickoff below it.
        push(KOSTATE);
        push(MAINSTATE);
        reset_flags();
        return MAINSTATE;
    }
    int16_t id = game.state_stack[n - 1];
    // With 3 entries the new top index is 1; popping the last entry gives -1, the empty mark.
    game.stack_top = static_cast<int16_t>(n - 2);
    return id;
}

// Once a call state is on top, drops the topmost MAINSTATE and everything below it, so leaving the
// call can't fall back to the home screen. A stack of MAINSTATE and KOSTATE becomes KOSTATE alone.
// Without a call state on top or a MAINSTATE in the stack, nothing changes.
void cleanStack() {
    if (!is_call_state(top())) return;
    int n = stack_depth();
    int home = -1;
    for (int i = n - 1; i >= 0; --i) {
        if (game.state_stack[i] == MAINSTATE) {
            home = i;
            break;
        }
    }
    if (home < 0) return;
    // The kept entries need their own array, as the pushes below overwrite `state_stack` from its
    // bottom.
    int16_t above[kStateStackSize];
    int count = 0;
    for (int i = n - 1; i > home; --i) above[count++] = game.state_stack[i];
    initStates();
    for (int k = 0; k < count; ++k) push(above[k]);
}

void saveStates() {
    // Clearing first matters when this stack is shorter than the last one saved: `restoreStates`
    // stops at the first -1 and would otherwise run on into old entries.
    std::fill(std::begin(g_saved_stack), std::end(g_saved_stack), int16_t{-1});
    int n = stack_depth();
    for (int i = 0; i < n; ++i) g_saved_stack[i] = game.state_stack[i];
}

// Rebuilds the stack from the kept copy, replacing the present one. The entries go through `push`,
// so its rules apply again: a saved results state is left out while the animation is on. The copy
// itself stays and can be restored more than once.
void restoreStates() {
    initStates();
    for (int i = 0; i < kStateStackSize && g_saved_stack[i] != -1; ++i) push(g_saved_stack[i]);
}

// The range covers the offensive sub-screens and needs their ids to stay consecutive; the swiping
// and blockers states were given ids outside it and are tested one by one.
bool isOffensiveState(int16_t id) {
    return id == OCSTATE || (id >= OC_PLAY_STATE && id <= OC_PATTERN_STATE) ||
           id == SWIPING_OC_PLAY_STATE || id == SWIPING_OC_FORMATION_STATE ||
           id == OC_BLOCKERS_STATE;
}

bool isDefensiveState(int16_t id) {
    return id == DCSTATE || (id >= DC_FORMATION_STATE && id <= DC_BLITZ_STATE) ||
           id == SWIPING_DC_FORMATION_STATE;
}

bool menuReturnsHome() {
    int16_t t = top();
    return t == NEWGAME_STATE || t == STORE_STATE || t == SEASONMAINSTATE ||
           t == NET_SEND_INVITE_STATE || t == NET_RECEIVED_INVITE_STATE;
}

static const char* const kStateNames[kNumStates] = {
    "STARTUPSTATE",
    "INTROSTATE",
    "MAINSTATE",
    "COINSTATE",
    "KorRSTATE",
    "DIRSTATE",
    "GAMEDAYSTATE",
    "KOSTATE",
    "KRSTATE",
    "OCSTATE",
    "DCSTATE",
    "PLAYSTATE",
    "PENSTATE",
    "HELPSTATE",
    "CLOCKSTATE",
    "EXITSTATE",
    "SAVESTATE",
    "LOADSTATE",
    "SELECTTEAMSTATE",
    "TWOMINSTATE",
    "HALFSTATE",
    "QTRSTATE",
    "OTSTATE",
    "GAMESTATSTATE",
    "HOMESTATSTATE",
    "VISITORSTATSTATE",
    "SEASONMAINSTATE",
    "SEASONTEAMSTATE",
    "SEASONLDRSTATE",
    "SEASONRECSTATE",
    "SEASONSCHEDSTATE",
    "ENDSTATE",
    "DRIVESUMMARYSTATE",
    "AD_STATE",
    "NEWGAME_STATE",
    "SELECT_VISITOR_STATE",
    "SELECT_HOME_STATE",
    "LINEUPSTATE",
    "SCENARIOSTATE",
    "SCOUTSTATE",
    "SC_OFFMEN_STATE",
    "SC_OFFPLAYS_STATE",
    "SC_DEFMEN_STATE",
    "SC_DEFPLAYS_STATE",
    "SCOUT_ONE_TEAM_STATE",
    "OC_PLAY_STATE",
    "OC_BC_STATE",
    "OC_FORMATION_STATE",
    "OC_MOTION_STATE",
    "OC_PATTERN_STATE",
    "DC_FORMATION_STATE",
    "DC_FOCUS_STATE",
    "DC_SHIFT_STATE",
    "DC_COVERAGE_STATE",
    "DC_KEY_STATE",
    "DC_BLITZ_STATE",
    "INFOSTATE",
    "COACHSTATE",
    "INJURYSTATE",
    "LEAGUESTATE",
    "REPLAYSTATE",
    "GAMETYPESTATE",
    "RECAPSTATE",
    "SEASON_WEEK_STATE",
    "SCHEDULE_TMSTATE",
    "SCHEDULE_WKSTATE",
    "RANKINGSTATE",
    "DEBUGSTATE",
    "RESULTSSTATE",
    "ANIMATE_STATE",
    "SAVED_GAMES_STATE",
    "NET_SEND_INVITE_STATE",
    "NET_RECEIVED_INVITE_STATE",
    "NET_MAINSTATE",
    "NET_PLAYSTATE",
    "NET_EDITSTATE",
    "NET_STATS_STATE",
    "NET_STANDINGS_STATE",
    "NET_WATCH_STATE",
    "NET_SCOUTSTATE",
    "NET_CHATSTATE",
    "INJURYREPORTSTATE",
    "FINAL_SUMMARY_STATE",
    "LIST_DRIVES_STATE",
    "FIRST_STATE",
    "STORE_STATE",
    "SELECT_SCOUT_TEAM_STATE",
    "SWIPING_OC_PLAY_STATE",
    "SWIPING_OC_FORMATION_STATE",
    "SWIPING_DC_FORMATION_STATE",
    "OC_BLOCKERS_STATE",
    "SELECT_PRIMARY_SEASON_STATE",
    "INGAME_ACHIEVEMENTS_STATE",
    "POSTGAME_ACHIEVEMENTS_STATE",
    "TEAM_SEASON_ACHIEVEMENTS_STATE",
    "WEEKLY_ACHIEVEMENTS_STATE",
    "MATCH_CLOCK_SPEED_STATE",
    "SEASON_CLOCK_SPEED_STATE",
    "CAREER_MAIN_STATE",
    "CAREER_COACH_STATE",
    "CAREER_SELECT_PRIMARY_TEAM_STATE",
    "CAREER_CLOCK_SPEED_STATE",
    "CAREER_LEADERS_STATE",
    "CAREER_ALL_TEAMS_STATE",
    "CAREER_ONE_TEAM_ALL_SEASONS",
    "CAREER_ONE_TEAM_ONE_SEASON",
    "CAREER_ALL_SEASONS_STATE",
    "CAREER_ONE_SEASON_STATE",
    "CAREER_ONE_SEASON_TEAM_RANKINGS_STATE",
    "CAREER_ONE_SEASON_GAMES_STATE",
    "CAREER_PLAYER_HISTORY_STATE",
    "CAREER_OFFSEASON_MAIN",
    "CAREER_OFFSEASON_ROSTER",
    "CAREER_OFFSEASON_PRIORITIES",
    "CAREER_DRAFT_MAIN",
    "CAREER_DRAFT_STATE",
    "CAREER_PRESEASON_MAIN",
    "CAREER_PRESEASON_ROSTER",
    "TEST_STATE",
    "e_startstate",
    "e_lg_mainstate",
    "e_lg_editstate",
    "e_sch_mainstate",
    "e_sch_rankstate",
    "e_sch_wkstate",
    "e_sch_tmstate",
    "e_sch_loadstate",
    "e_sch_savestate",
    "e_tmsel_state",
    "e_tm_mainstate",
    "e_tm_offstate",
    "e_tm_oplyrstate",
    "e_tm_tendstate",
    "e_tm_defstate",
    "e_tm_dplyrstate",
    "e_tm_spclstate",
    "e_tm_clrstate",
    "e_loadstate",
    "e_savestate",
    "e_helpstate",
    "e_exitstate",
    "e_tradestate",
    "MEETSTATE",
};

const char* stateName(int state) {
    if (state < 0 || state >= kNumStates) return "Unknown State";
    return kStateNames[state];
}

// ---------------------------------------------------------------------------
// The screen registry

void SceneRegistry::add(int16_t state, SceneFactory factory) {
    // A second factory for the same state replaces the first.
    factories_[state] = std::move(factory);
    // The thread of the latest registration becomes the one allowed to build screens, so all
    // registrations belong on the engine's thread.
    owner_ = std::this_thread::get_id();
}

bool SceneRegistry::has(int16_t state) const {
    return factories_.count(state) != 0;
}

bool SceneRegistry::build(const SceneRequest& request) const {
    auto it = factories_.find(request.state);
    // An empty factory counts as none here, although `has` reports its state as registered.
    if (it == factories_.end() || !it->second) return false;
    // Screens belong to the engine's thread; a simulation worker never builds one.
    if (std::this_thread::get_id() != owner_) return false;
    it->second(request);
    return true;
}

void SceneRegistry::clear() {
    factories_.clear();
    // A default thread id matches no running thread, so nothing can be built until a factory is
    // added again.
    owner_ = std::thread::id{};
}

SceneRegistry& scene_registry() {
    // Built on the first call, so screens can register during static initialisation, whatever the
    // order of the source files.
    static SceneRegistry registry;
    return registry;
}

// ---------------------------------------------------------------------------
// The dispatcher

namespace {

/// How a state's handling ends.
enum class Step {
    kNext,    ///< a computer step was performed: go on with the new top
    kScreen,  ///< the state's screen is to be built
    kReturn,  ///< leave the running screen as it is
};

struct Outcome {
    Step step = Step::kReturn;
    int variant = kSceneDefault;
};

Outcome next() {
    return {Step::kNext, kSceneDefault};
}
Outcome screen(int variant = kSceneDefault) {
    return {Step::kScreen, variant};
}
Outcome stay() {
    return {Step::kReturn, kSceneDefault};
}

// A side is human unless its control byte is 1. A side outside 0-1 counts as
// human, so a damaged possession shows a screen instead of looping.
bool side_is_human(int side) {
    return side < 0 || side > 1 || game.comp_controlled[side] != 1;
}

int offence_side() {
    return game.possession;
}
// A possession other than 0 makes side 0 the defence, so this result is always a valid side index;
// `offence_side` passes the raw value on.
int defence_side() {
    return game.possession == 0 ? 1 : 0;
}

bool animation_on() {
    return userPrefs[kPrefAnimation] != 0;
}

// Shows the kickoff screen to a human kicker, or kicks deep for the computer and moves on to the
// return. Against a human receiver the game is saved before any of its fields change. The old
// result lines are wiped only with a full clock in an odd quarter: 1, 3 or overtime's 5.
Outcome kickoff_step() {
    if (side_is_human(offence_side())) return screen();
    if (side_is_human(defence_side())) saveCurrentGame(0);
    game.offcall.kind = kKindKickoff;
    game.offcall.play = 3;  // deep kickoff
    // At the start of a half the last play's lines no longer apply.
    if (game.clock == quarterLength() && (game.quarter % 2) != 0) wipe_result_strings();
    reset_flags();
    game.first_and_ten = 0;
    game.clock_running = 0;
    comp_play(KOSTATE, 0);
    // Popping first makes the return take the kickoff's place instead of piling up on it.
    pop();
    push(KRSTATE);
    return next();
}

// Here the side without possession is the one returning the kick, so it decides between the screen
// and the computer's standard return.
Outcome kick_return_step() {
    if (side_is_human(defence_side())) return screen();
    // The standard return: kickoff return unit, "Deep Lineup", "Let Man Choose".
    game.defcall.formation = kDefKickoffReturn;
    game.defcall.focus = kLineupDeep;
    game.defcall.coverage = kReturnLetManChoose;
    game.deep_option = 1;
    comp_play(KRSTATE, 0);
    pop();
    push(PLAYSTATE);
    return next();
}

// Makes the offensive call for a computer side; a human side gets the full or the casual screen
// according to `hard_core`. It doesn't touch the stack itself: the next state is whatever the
// called functions leave on top.
Outcome offensive_call_step() {
    if (side_is_human(offence_side()))
        return screen(game.hard_core != 0 ? kSceneDefault : kSceneCasual);
    game.last_play_mode = 0;
    if (side_is_human(defence_side())) saveCurrentGame(0);
    curr_offcall = &game.offcall;
    // Worked out afresh for each computer call, so a flag from an earlier conversion can't carry
    // over. The kick is forced only with a conversion pending, a non-zero game type and `long_try`
    // at 0.
    game.forced_kick_try =
        (game.conversion_pending != 0 && game.game_type != 0 && game.long_try == 0) ? uint8_t{1}
                                                                                    : uint8_t{0};
    buttontype_selected = 1;
    // The last call has to be copied before the forced kick below writes over `offcall`.
    game.prev_offcall = game.offcall;
    reset_flags();
    init_oc_gads();
    set_offense();
    game.special_play = 0;
    game.play_group = 0;
    // Both sides of the kick are set here, so the defence's record already holds the field goal
    // formation when its own call comes.
    if (game.forced_kick_try != 0) {
        game.offcall.kind = kKindFieldGoal;
        game.offcall.play = kPlayFieldGoal;
        game.defcall.formation = kDefFieldGoal;
        game.defcall.focus = kRushNormal;
    }
    comp_play(OCSTATE, 0);
    exit_offcalls();
    return next();
}

// Makes the defensive call for a computer side, the counterpart of `offensive_call_step`. It
// normally ends through `exit_defcalls`, but a timeout against a human offence sends the game back
// to the offensive call.
Outcome defensive_call_step() {
    if (side_is_human(defence_side()))
        return screen(game.hard_core != 0 ? kSceneDefault : kSceneCasual);
    curr_defcall = &game.defcall;
    buttontype_selected = 1;
    game.prev_defcall = game.defcall;
    init_dc_gads();
    set_offense();
    set_defense();
    comp_play(DCSTATE, 0);
    if (game.comp_clock_choice == 3 && side_is_human(offence_side())) {
        // The computer defence called a timeout: the human offence calls again.
        game.offense_recalls = 1;
        pop();
        push(OCSTATE);
    } else {
        set_defense();
        exit_defcalls(0);
    }
    return next();
}

// After the play is resolved the results or animation states go on top. A
// simulated game takes none of this: it builds no frames and never stops at
// the results or the animation, so no screen is touched from a worker.
void stack_results_and_frames() {
    // A drive summary has to stay above the results, so it is lifted off, the results go beneath
    // it, and it is put back. While a conversion is pending, no results state is added.
    if (top() == DRIVESUMMARYSTATE) {
        pop();
        if (game.conversion_pending == 0 && top() != RESULTSSTATE) push(RESULTSSTATE);
        push(DRIVESUMMARYSTATE);
    } else if (top() != RESULTSSTATE) {
        push(RESULTSSTATE);
    }
    // The animation goes on last and so is met first; closing it uncovers the drive summary or
    // whatever else lies below.
    if (animation_on()) {
        show_anim(0);
        push(ANIMATE_STATE);
        game.animation_state = 2;
    } else if (!both_sides_computer(game)) {
        // The frames stay ready for a replay.
        show_anim(1);
        game.animation_state = 2;
    }
}

// Either shows the previous play again or resolves the new one. A simulated game only resolves it,
// and the next state is then whatever `render_play` leaves on top.
Outcome play_step(bool simulated) {
    if (showing_previous_play != 0) {
        // The replay state is on the stack only while the old play is being shown. If that call
        // leaves the stack level, the two pops remove it and the entry below it.
        push(REPLAYSTATE);
        show_the_play_instead();
        showing_previous_play = 0;
        pop();
        pop();
    } else {
        render_play();
        if (!simulated) stack_results_and_frames();
    }
    // Cleared after a replay too, so a forced outcome never lasts beyond one pass through this
    // step.
    resetDebugFlags();
    return next();
}

Outcome penalty_step(bool simulated) {
    if (!simulated) return screen();
    int status = game.result.penalty[0];
    // The computer has a choice only with an optional foul, or with one that came with the play
    // when there was no runback foul and the result code is above `kResultLoss`.
    if (status == kFoulOptional ||
        (status == kFoulWithThePlay && game.result.runback_foul == 0 && game.result.result_code > kResultLoss)) {
        comp_play(PENSTATE, 0);
    } else {
        // Nothing to decide (a dead-ball, offsetting or enforced foul): the foul
        // stands, as the penalty screen's single button gives a human game.
        // Left at 0 it would be finished as declined and never counted.
        game.penalty_accepted = 1;
    }
    // The decision is applied with the penalty state off the stack.
    if (top() == PENSTATE) pop();
    finish_penalty();
    return next();
}

// Quarter, half and statistics screens are skipped in a simulated game, except directly above the
// end of the game or its final summary. There the screen is asked for and the dispatcher stops.
Outcome statistics_step(bool simulated) {
    int16_t below = prevState();
    if (simulated && below != ENDSTATE && below != FINAL_SUMMARY_STATE) {
        pop();
        return next();
    }
    return screen();
}

// Closes a drive without a screen in a simulated game. Nothing here pops, so
// `computer_finishes_drive` has to leave another state on top, or this step would repeat until the
// dispatcher's limit.
Outcome drive_summary_step(bool simulated) {
    if (!simulated) return screen();
    if (game.drive_count < 0) game.drive_count = 0;
    game.drive_shown = game.drive_count;
    computer_finishes_drive();
    return next();
}

// The visiting team's schedule slot of the game's week, or null when the game
// names no league team or week.
const new_opp_s* visitor_slot_of_game() {
    int v = game.team_idx[1];
    int w = game.week;
    if (v < 0 || v >= kNumTeams || w >= kSeasonWeeks) return nullptr;
    return &curr_season.schedule[w][v];
}

// Books a finished game and chooses what follows it. The order counts: the season result is
// recorded first, then a career is written, and only then is the stack settled, as a simulated
// season game swaps the whole stack for the saved one.
void end_of_game(bool simulated) {
    pop();
    // Only an unplayed game of the season's current week is recorded. The `played` test keeps the
    // same game from being counted twice when its end is reached again.
    if (game.season_game == 1 && game.week == curr_season.week) {
        const new_opp_s* slot = visitor_slot_of_game();
        if (slot != nullptr && slot->played == 0) {
            initStates();
            push(FINAL_SUMMARY_STATE);
            updateSeasonWithCompletedGame();
            // The saved game is deleted only after the season has taken over its result.
            deleteSeasonGame(game.save_slot);
        }
    }
    // Skipped for a simulated game while `sim_mode` is set, so a running simulation doesn't write
    // the career files here after every game.
    if (season_is_career() && !(simulated && sim_mode != 0)) {
        writeCareerStats();
        actuallySaveSeason();
        if (sim_week == 20) CareerManager::wrapUpSeason();
    }
    // This also discards a final summary pushed above, so the simulation returns to the states
    // last kept by `saveStates`.
    if (simulated && game.season_game != 0) {
        restoreStates();
    } else {
        // A recorded season game already has its summary on the stack; a
        // second one would show the same summary twice.
        if (top() != FINAL_SUMMARY_STATE) push(FINAL_SUMMARY_STATE);
        saveCurrentGame(0);
    }
}

// Maps a state to its handling. `simulated` means that the computer plays both sides; states that
// exist only to be looked at are then popped or answered without a screen.
Outcome handle(int16_t id, bool simulated) {
    switch (id) {
        case INTROSTATE:
        case MAINSTATE:
        case KorRSTATE:
        case HELPSTATE:
        case SEASONLDRSTATE:
        case NEWGAME_STATE:
        case SELECT_VISITOR_STATE:
        case SELECT_HOME_STATE:
        case SCOUTSTATE:
        case SCOUT_ONE_TEAM_STATE:
        case DEBUGSTATE:
        case ANIMATE_STATE:
        case SAVED_GAMES_STATE:
        case FINAL_SUMMARY_STATE:
        case LIST_DRIVES_STATE:
        case SELECT_SCOUT_TEAM_STATE:
        case SELECT_PRIMARY_SEASON_STATE:
        case CAREER_SELECT_PRIMARY_TEAM_STATE:
        case INGAME_ACHIEVEMENTS_STATE:
        case POSTGAME_ACHIEVEMENTS_STATE:
        case CAREER_COACH_STATE:
        case CAREER_ALL_TEAMS_STATE:
        case CAREER_ONE_TEAM_ALL_SEASONS:
        case CAREER_ALL_SEASONS_STATE:
        case CAREER_ONE_SEASON_STATE:
        case CAREER_PLAYER_HISTORY_STATE:
        case CAREER_OFFSEASON_ROSTER:
        case CAREER_DRAFT_MAIN:
        case CAREER_DRAFT_STATE:
        case CAREER_PRESEASON_ROSTER:
            return screen();
        case KOSTATE:
            return kickoff_step();
        case KRSTATE:
            return kick_return_step();
        case OCSTATE:
            return offensive_call_step();
        case DCSTATE:
            return defensive_call_step();
        case PLAYSTATE:
            return play_step(simulated);
        case PENSTATE:
            return penalty_step(simulated);
        case EXITSTATE:
        case TWOMINSTATE:
        case HALFSTATE:
        case QTRSTATE:
        case OTSTATE:
        case GAMESTATSTATE:
        case HOMESTATSTATE:
        case VISITORSTATSTATE:
            return statistics_step(simulated);
        case SEASONMAINSTATE:
        case SEASONTEAMSTATE:
        case SEASON_WEEK_STATE:
        case CAREER_MAIN_STATE:
            // No hub is built while a simulation runs.
            return sim_mode != 0 ? stay() : screen();
        case SEASONRECSTATE:
            return screen(userPrefs[kPrefStandingsByDivision] != 0 ? kSceneByDivision
                                                                   : kSceneDefault);
        case ENDSTATE:
            end_of_game(simulated);
            return next();
        case DRIVESUMMARYSTATE:
            return drive_summary_step(simulated);
        case INJURYSTATE:
        case RESULTSSTATE:
            // The results screen shows only when the animation is off.
            if (simulated || (id == RESULTSSTATE && animation_on())) {
                pop();
                return next();
            }
            return screen();
        case REPLAYSTATE:
            instant_replay(0);
            pop();
            push(ANIMATE_STATE);
            game.animation_state = 2;
            // The request still carries REPLAYSTATE, because the dispatcher reads the stack again
            // only after a computer step; ANIMATE_STATE is already on top for when the screen
            // closes.
            return screen();
        // Ids without a case, and the 0 of an empty stack, end the dispatcher with the running
        // screen untouched.
        default:
            return stay();
    }
}

}  // namespace

// Runs states from `id` until one needs a screen or stays. A computer kickoff to a computer
// receiver goes through KOSTATE, KRSTATE and PLAYSTATE within one call. The handlers pop the top
// of the stack, so `id` should be the state lying there.
void runSceneWithID(int id, int /*unused*/) {
    // Decided once, so the whole run treats the game as simulated or not, even if a handler
    // changes who controls a side.
    const bool simulated = both_sides_computer(game);
    int16_t state = static_cast<int16_t>(id);
    for (int steps = 0; steps < kMaxDispatcherSteps; ++steps) {
        Outcome o = handle(state, simulated);
        switch (o.step) {
            case Step::kNext:
                state = top();
                // This continues the loop around the switch and so uses up one of the allowed
                // steps.
                continue;
            case Step::kScreen:
                // The result is ignored: with no factory, or on another thread, nothing is built
                // and the run ends all the same.
                scene_registry().build(SceneRequest{state, o.variant});
                return;
            case Step::kReturn:
                return;
        }
    }
    // Reached only when every allowed step asked for another. The stack stays as it is, and within
    // this unit only `reset_state_machine_records` clears the flag.
    dispatcher_stalled = true;
}
