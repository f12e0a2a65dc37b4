/*
 * Keeps the flow of the game as a stack of state ids in the game record. push and pop change the
 * stack, and push also applies the rules for the results screen, the animation and the call
 * states. For a call state it hands over to cleanStack, which rebuilds the stack through push
 * again. saveStates and restoreStates carry the stack to and from one static copy, so a restore
 * brings back only what an earlier save put there. The remaining functions sort ids into groups or
 * turn them into names.
 */
#include "core/state_stack.h"

#include <algorithm>

#include "core/settings_files.h"
#include "core/side_setup.h"
#include "records/game_record.h"

// The one kept copy of the stack (entries beyond the copy hold -1).
static int16_t g_saved_stack[kStateStackSize] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1, -1, -1};

// Clears only the kept copy; the live stack in the game record is untouched. A restoreStates after
// this meets -1 at once and leaves the stack empty.
void reset_state_stack_records() {
    std::fill(std::begin(g_saved_stack), std::end(g_saved_stack), int16_t{-1});
}

// ---------------------------------------------------------------------------
// The stack

void initStates() {
    // Only the index moves and the old entries stay in the array until pushes overwrite them. Code
    // that still needs them has to copy them first, as cleanStack does.
    game.stack_top = -1;
}

static bool is_call_state(int16_t id) {
    return id >= KOSTATE && id <= DCSTATE;
}

void push(int16_t id) {
    // Done before the test for a full stack, so the swap works there too: 15 entries with
    // RESULTSSTATE on top shrink to 14, and ANIMATE_STATE then fits.
    if (id == ANIMATE_STATE && top() == RESULTSSTATE) pop();
    // The results screen only stands in for the animation when it is off.
    if (id == RESULTSSTATE && userPrefs[kPrefAnimation] != 0) return;
    int n = stack_depth();
    if (n >= kStateStackSize) return;
    game.state_stack[n] = id;
    game.stack_top = static_cast<int16_t>(n);
    // cleanStack calls push in turn. The recursion ends because the entries it puts back hold no
    // MAINSTATE, so the inner cleanStack finds no home and returns.
    if (is_call_state(id)) cleanStack();
}

int16_t pop() {
    int n = stack_depth();
    if (n == 0) {
        // Nothing left: back to the home screen with a kickoff below it.
        push(KOSTATE);
        // Unlike an ordinary pop, the returned MAINSTATE also stays on the stack, which now has
        // two entries.
        push(MAINSTATE);
        reset_flags();
        return MAINSTATE;
    }
    int16_t id = game.state_stack[n - 1];
    // n is a count and stack_top an index, so the new top is n - 2. Popping the last entry gives
    // -1, the mark of an empty stack.
    game.stack_top = static_cast<int16_t>(n - 2);
    return id;
}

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
    int16_t above[kStateStackSize];
    int count = 0;
    // Reading from the top down and pushing in that order turns the entries over, so the call
    // state ends up at the bottom. MAINSTATE, QTRSTATE, KOSTATE becomes KOSTATE, QTRSTATE, and
    // QTRSTATE is on top, ahead of the kickoff.
    for (int i = n - 1; i > home; --i) above[count++] = game.state_stack[i];
    initStates();
    for (int k = 0; k < count; ++k) push(above[k]);
}

void saveStates() {
    // Without this fill, a short stack saved after a longer one would keep the tail of the old
    // copy, and restoreStates would push it as well.
    std::fill(std::begin(g_saved_stack), std::end(g_saved_stack), int16_t{-1});
    int n = stack_depth();
    for (int i = 0; i < n; ++i) g_saved_stack[i] = game.state_stack[i];
}

void restoreStates() {
    initStates();
    // The size test is needed because a full copy has no -1 to stop at. Going through push means
    // its rules apply again: a saved RESULTSSTATE is dropped if animation has been turned on
    // since.
    for (int i = 0; i < kStateStackSize && g_saved_stack[i] != -1; ++i) push(g_saved_stack[i]);
}

bool isOffensiveState(int16_t id) {
    // The ranges depend on the order of the ids: a state added between the two ends of a range
    // counts as offensive without a change here, one added elsewhere has to be named.
    return id == OCSTATE || (id >= OC_PLAY_STATE && id <= OC_PATTERN_STATE) ||
           id == SWIPING_OC_PLAY_STATE || id == SWIPING_OC_FORMATION_STATE ||
           id == OC_BLOCKERS_STATE;
}

bool isDefensiveState(int16_t id) {
    return id == DCSTATE || (id >= DC_FORMATION_STATE && id <= DC_BLITZ_STATE) ||
           id == SWIPING_DC_FORMATION_STATE;
}

bool isSeasonOrCareerState(int16_t id) {
    return (id >= SEASONMAINSTATE && id <= SEASONSCHEDSTATE) ||
           (id >= SEASON_WEEK_STATE && id <= RANKINGSTATE) || id == SELECT_PRIMARY_SEASON_STATE ||
           id == TEAM_SEASON_ACHIEVEMENTS_STATE || id == WEEKLY_ACHIEVEMENTS_STATE ||
           id == SEASON_CLOCK_SPEED_STATE ||
           (id >= CAREER_MAIN_STATE && id <= CAREER_PRESEASON_ROSTER);
}

bool stackStandsBetweenGames() {
    const int n = stack_depth();
    for (int i = 0; i < n; ++i)
        if (isSeasonOrCareerState(game.state_stack[i])) return true;
    return false;
}

bool menuReturnsHome() {
    int16_t t = top();
    return t == NEWGAME_STATE || t == STORE_STATE || t == SEASONMAINSTATE ||
           t == NET_SEND_INVITE_STATE || t == NET_RECEIVED_INVITE_STATE;
}

// Indexed by state id, so the order must follow the ids exactly. A name left out shifts those
// after it and leaves a null pointer at the end of the table.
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
