#include "league/simulation.h"

#include "core/core_hooks.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/sim_workers.h"

uint8_t sim_idx = 255;
uint8_t sim_num = 255;

void reset_simulation_records() {
    sim_idx = 255;
    sim_num = 255;
}

uint8_t game_type_of_week(int w) {
    return w <= 16 ? 1 : 2;
}

namespace {

void both_sides_computer() {
    game.comp_controlled[0] = 1;
    game.comp_controlled[1] = 1;
}

void start_search() {
    sim_num = 255;
    sim_idx = 255;
}

// Plays the prepared game through the dispatcher (the rules hook); the
// end-of-game state records it in the season.
void run_prepared_game() {
    initSim();
    run_rules_hook(rules_hooks.play_top_state, "play_top_state");
    resetStatesAfterSim();
    publishSimulationProgress();
}

// Whether the visitor's slot of the game just run was recorded. A game that
// never reached its end (the dispatcher stopped at its step bound) stays
// unplayed, and a search that found it again would never end.
bool visitor_recorded() {
    int v = game.team_idx[1];
    int w = game.week;
    if (v < 0 || v >= kNumTeams || w >= kSeasonWeeks) return false;
    return curr_season.schedule[w][v].played != 0;
}

// The week's unplayed games, found by `search`; the number played.
template <class Search>
int play_week(Search search) {
    int played = 0;
    while (!simulationStopRequested() && search()) {
        run_prepared_game();
        if (!visitor_recorded()) break;
        ++played;
    }
    return played;
}

// One week of a season simulation; the number of games played.
int simulate_week(int flag) {
    both_sides_computer();
    sim_mode = kSimWeek;
    start_search();
    if (determineScheduleWeek(1) == 1) {
        sim_mode = kSimNone;
        simulatingWeekThread.store(0, std::memory_order_release);
        return 0;
    }
    sim_week = static_cast<uint8_t>(curr_season.week);
    const int16_t kept[2] = {game.team_idx[0], game.team_idx[1]};
    // No pair of the search is (0, 0), so its first game is never taken for a repeat.
    game.team_idx[0] = 0;
    game.team_idx[1] = 0;
    int played = play_week([] { return find_next_scheduled_game() != 0; });
    game.team_idx[0] = kept[0];
    game.team_idx[1] = kept[1];

    if (flag != 0) {
        if (season_is_career()) writeCareerStats();
        sim_mode = kSimNone;
        actuallySaveSeason();
    }
    // The championship week ends the career season here only when no season
    // worker runs: a season simulation wraps the season up itself, once.
    if (sim_week == 20 && season_is_career() &&
        simulatingSeasonThread.load(std::memory_order_acquire) == 0 &&
        determineScheduleWeek(1) == 1)
        CareerManager::wrapUpSeason();
    publishSimulationProgress();
    simulatingWeekThread.store(0, std::memory_order_release);
    return played;
}

}  // namespace

int initSim() {
    // 1. The caller's stack waits aside; the game starts with its kickoff.
    saveStates();
    initStates();
    push(KOSTATE);

    // 2.
    both_sides_computer();
    game.hard_core = 1;
    game.season_game = 1;
    game.game_type = game_type_of_week(curr_season.week);
    game.week = static_cast<uint8_t>(curr_season.week);

    // 3. The opening kickoff between two computer sides.
    game.possession = static_cast<int16_t>(Random(2));
    const bool first_kicks = game.possession == 0;
    game.second_half_kicker = first_kicks ? 1 : 0;
    game.field_direction =
        first_kicks ? (game.wind_direction == 0 ? 1 : 0) : (game.wind_direction != 0 ? 1 : 0);
    game.ball_on = static_cast<int16_t>(get_yl(game.possession, game.kickoff_spot));

    // 4.
    set_sim_prefs();
    return setSeasonGameQtrLength();
}

void set_sim_prefs() {
    both_sides_computer();
    game.long_try = 1;
    game.injuries_on = 1;
    game.reserved_521 = 0;
}

void resetStatesAfterSim() {
    restoreStates();
}

int simulateGame(int t) {
    int complete = determineScheduleWeek(1);
    if (complete != 0) return complete;
    const int w = curr_season.week;
    if (t < 0 || t >= kNumTeams) return 0;
    const int8_t code = curr_season.schedule[w][t].opponent;
    // Only the visitor of an unplayed game can be simulated.
    if (code <= 0 || code == kOppBye || code > kNumTeams || curr_season.schedule[w][t].played != 0)
        return 0;

    sim_mode = kSimOneGame;
    bind_season_hooks();
    const int home = code - 1;
    game.save_slot = -1;
    game.week = static_cast<uint8_t>(w);
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(t);
    game.hard_core = 1;
    game.season_game = 1;
    readTeam(static_cast<int16_t>(home), team[0]);
    readTeam(static_cast<int16_t>(t), team[1]);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(t));
    run_rules_hook(rules_hooks.new_game, "new_game");

    initSim();
    run_rules_hook(rules_hooks.play_top_state, "play_top_state");
    resetStatesAfterSim();

    sim_mode = kSimNone;
    run_rules_hook(rules_hooks.play_top_state, "play_top_state");
    return 0;
}

void simulateOthers(int t) {
    sim_mode = kSimWeek;
    start_search();
    if (determineScheduleWeek(1) == 1) {
        sim_mode = kSimNone;
        simulatingWeekThread.store(0, std::memory_order_release);
        return;
    }
    sim_week = static_cast<uint8_t>(curr_season.week);
    play_week([t] { return find_next_scheduled_game_skip(t) != 0; });
    sim_mode = kSimNone;
    if (season_is_career()) writeCareerStats();
    actuallySaveSeason();
    publishSimulationProgress();
    simulatingWeekThread.store(0, std::memory_order_release);
}

void simulateWeek(int flag) {
    simulate_week(flag);
}

void simulateSeason(int flag) {
    // 1.
    sim_mode = kSimNone;
    both_sides_computer();
    sim_mode = kSimSeason;
    start_search();
    const int last = flag != 0 ? 20 : 16;
    sim_week = static_cast<uint8_t>(curr_season.week);
    const int8_t seasons = curr_career.seasons_completed;
    const bool career = season_is_career();

    // 2. Each week advances at the start of its simulation, so the last
    // week is simulated once and the loop stops there. A week that plays
    // nothing and does not move (a damaged schedule) ends the run.
    if (curr_season.week <= last) {
        for (;;) {
            const int8_t week_before = curr_season.week;
            int played = simulate_week(0);
            if (curr_season.week >= last) break;
            if (career && curr_career.seasons_completed != seasons) break;
            if (simulationStopRequested()) break;
            if (played == 0 && curr_season.week == week_before) break;
        }
    }

    // 3. A regular-season run leaves the wild-card games assigned.
    sim_mode = kSimNone;
    const int complete = determineScheduleWeek(1);
    actuallySaveSeason();

    // 4. The season is wrapped up once: not when a week simulation already
    // did, nor before the championship game is recorded.
    if (career || season_is_career()) {
        writeCareerStats();
        if (flag != 0 && complete == 1 && curr_career.seasons_completed == seasons)
            CareerManager::wrapUpSeason();
    }
    publishSimulationProgress();
    simulatingSeasonThread.store(0, std::memory_order_release);
}

void simulateCareerSeason(int flag) {
    simulateSeason(flag);
    sim_mode = kSimNone;
    simulatingSeasonThread.store(0, std::memory_order_release);
}
