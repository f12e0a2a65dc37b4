// The set-up of the game's two sides and of each play, which needs nothing
// but the records and the league file: the league teams read into the sides
// and bound to their statistics blocks, the line-up tables and replacements,
// the route memory, the per-play reset and the default offensive call.
#pragma once

#include <cstdint>

#include "records/call_records.h"
#include "records/game_record.h"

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

/// Reads the given league teams (a negative index leaves its side alone),
/// names the sides and binds their statistics blocks to the players.
void loadTeamsAndBindNames(int8_t home, int8_t visitor);
/// No huddle with the clock running keeps the hurry-up, else the normal clock.
void initOffensiveClockOption();
/// Puts an injured player (group 0 defence, 1 offence) out for the game.
void init_injury(int side, int group, int roster_slot);
/// The ends' first replacements for the offence's strength (1 left).
void determine_available_off_ends(int strength);
/// Sets a line-up entry to `value` when it lies outside low..high.
void constrainWhoValue(int side, int position, int low, int high, int value);
/// Resets the play record and the per-play flags for the coming play.
void reset_flags();
/// Clears the developer switches but byte 15.
void resetDebugFlags();
/// Clears developer switches 0-3 (the forced pass outcomes), as each
/// offensive call screen is set up.
void clearForcedPassOutcomes();
/// The default offensive call: a medium pass to slot 3.
void init_offcall(offcall_s* call);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_side_setup_records();
