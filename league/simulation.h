// Game, week and season simulation: any game of the schedule played by the
// computer through the same state machine as a coached game, both sides
// computer-controlled and no screen built; one game, the week's games, the
// week's other games, the rest of the regular season or the whole season
// with the playoffs.
#pragma once

#include <cstdint>

#include "records/game_record.h"

/// Simulation modes of `sim_mode` (records/game_record.h).
enum SimMode : int16_t {
    kSimNone = 0,
    kSimWeek = 1,    ///< a week or the week's other games (also the weeks of a season)
    kSimSeason = 2,  ///< a season simulation before its first week
    kSimOneGame = 3,
};

extern uint8_t sim_idx;  ///< team slot where the next-game search resumes; 255 before a run
extern uint8_t sim_num;  ///< visiting slots the next-game search passed; 255 before a run

/// Makes the game just set up in `game` a simulated season game: the state
/// stack kept aside, the opening kickoff drawn, both sides computer-run. The
/// quarter length set, in seconds.
int initSim();
/// Both sides computer-controlled, the try and injury rules on.
void set_sim_prefs();
/// Brings back the state stack `initSim` kept.
void resetStatesAfterSim();
/// Simulates the current week's game of `team` (the visitor of its pairing)
/// on the calling thread, then runs the top state. 1 at once when the season
/// is complete, else 0.
int simulateGame(int team);
/// Simulates every unplayed game of the current week but `team`'s; saves;
/// clears `simulatingWeekThread`.
void simulateOthers(int team);
/// Simulates every unplayed game of the current week; with the flag saves
/// (career statistics and season) and wraps up a finished career season
/// unless a season worker runs; clears `simulatingWeekThread`.
void simulateWeek(int flag);
/// Simulates week after week up to week 16 (flag 0) or through the playoffs
/// (flag 1); saves, and in a career wraps up the season with the flag;
/// clears `simulatingSeasonThread`.
void simulateSeason(int flag);
/// `simulateSeason`, then no simulation mode and the season flag cleared.
void simulateCareerSeason(int flag);

/// The `game_type` of a season game of week `w` (0-based): 1, the regular
/// season's overtime rules, through week 16; 2, the playoffs', after it.
uint8_t game_type_of_week(int w);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_simulation_records();
