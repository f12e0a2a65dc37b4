// Game set-up: the game record put into a known state at start-up, for every
// new game and for the two teams of a game; the line-ups, the injuries a
// season game starts with, the weather and the per-play reset.
#pragma once

#include <cstdint>

#include "records/game_record.h"
#include "records/call_records.h"

constexpr int kTeamNameRowWidth = 28;
constexpr int kRouteMemory = 18;
constexpr int kInjuryCategories = 5;
constexpr int kNoPenaltyRow = 22;  ///< "NA" in the penalty table

extern char tmname_str[2][kTeamNameRowWidth];  ///< names of the game's two teams, home first
extern int8_t route[2][kRouteMemory];          ///< each side's pass-route memory
/// Injury category (0-4) of each field position: QB, backs, receivers,
/// linemen and linebackers, defensive backs.
extern const int8_t injury_category[kLineupPositions];
/// First and second replacement (roster slot) of each field position; -1
/// none. The ends' first replacements follow the offence's strength side.
extern int8_t available_men[kLineupPositions][2];
/// Roster slot placed at each field position by the default line-up.
extern const int8_t default_lineup[kLineupPositions];

/// Once at start-up.
void init_startup();
/// Both sides human, the settings of a game, and the stack 7 below 2.
void initGame();
/// The rules and situation every game starts from.
void initGameSettings();
/// A complete new game between the teams already in `team`.
void init_newgame();
/// Picks and reads the two teams: with `use_settings` the last teams chosen
/// (settings bytes 25, 26), else the game's current ones.
void initializeTeams(int use_settings);
/// Reads the given league teams (a negative index leaves its side alone),
/// names the sides and binds their statistics blocks to the players.
void loadTeamsAndBindNames(int8_t home, int8_t visitor);
void initHomeJerseyOption();
/// No huddle with the clock running keeps the hurry-up, else the normal clock.
void initOffensiveClockOption();
/// The weather (for the home side) and the side's line-up.
void prep_team(int side);
void init_lineup(int side);
/// Puts an injured player (group 0 defence, 1 offence) out for the game.
void init_injury(int side, int group, int roster_slot);
/// The ends' first replacements for the offence's strength (1 left).
void determine_available_off_ends(int strength);
/// Sets a line-up entry to `value` when it lies outside low..high.
void constrainWhoValue(int side, int position, int low, int high, int value);
/// Draws the game's wind, rain or snow from the home team's climate.
void set_weather();
/// Resets the play record and the per-play flags for the coming play.
void reset_flags();
/// Clears the developer switches but byte 15.
void resetDebugFlags();
/// The default offensive call: a medium pass to slot 3.
void init_offcall(offcall_s* call);
/// The default defensive call: Four-Three, run focus, two-deep zone.
void init_defcall(defcall_s* call);
/// Kept for callers; the release number is fixed.
void setReleaseVersion(int version);
void setInitialGameLevel();
/// Saved-game file kind of a season game: 2 in a career, else 1.
int seasonGameMode();
/// Saved-game file kind of a game record: 0 exhibition, 1 season, 2 career.
int determineSavedGamesMode(const game_s& g);
/// Vertical offset, in points, the animation screen keeps free.
float adHeightOffset();
/// After the situation was customised: resume with a kickoff or with a call.
void update_scen_state();

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_game_setup_records();
