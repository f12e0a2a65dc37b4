// Small shared lookups of the computer coach's units: the sides, the yard
// line, the clock, the aggression factor, the team ratings, and the draw
// against running sums of weights.
#pragma once

#include "core/call_predicates.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/resolution_common.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/league_records.h"

namespace coach {

/// The side in possession (at a kickoff, the kicking side).
inline int offence() {
    return game.possession == 1 ? 1 : 0;
}
/// The other side.
inline int defence() {
    return 1 - offence();
}
/// Yards from the offence's own goal line to the ball (99: the opponent's 1).
inline int yard_line() {
    return play::yards_from_own_goal();
}
/// A side is coached by the computer.
inline bool computer(int side) {
    return side >= 0 && side <= 1 && game.comp_controlled[side] == 1;
}
/// Quarters in which the clock decides a half: the 2nd, the 4th and overtime.
inline bool half_ending_quarter() {
    return game.quarter == 2 || game.quarter >= 4;
}
/// An exhibition game: one outside the season's schedule (a season's
/// regular and playoff games are its games).
inline bool exhibition_game() {
    return game.season_game == 0;
}
/// The 4th quarter or overtime.
inline bool late_game() {
    return game.quarter >= 4;
}
/// Timeouts left to `side`.
inline int timeouts(int side) {
    return side >= 0 && side <= 1 ? game.timeouts[side] : 0;
}
/// The aggression factor of `side` (the `loaded` byte, read signed: 1 for
/// every team of a game).
inline int aggression(int side) {
    return static_cast<int8_t>(play::team_of(side).loaded);
}
/// The team header of `side`, with its line ratings and calling preferences.
inline const team_header_s& team_of(int side) {
    return play::team_of(side);
}
/// The rules' formation predicates (core/call_predicates.h).
using ::one_back_formation;
using ::shotgun_formation;
/// Role of offensive formation slot 0-10 for the coming play; -1 outside.
inline int role_of(int slot) {
    return slot >= 0 && slot <= 10 ? game.roles[slot] : -1;
}
inline int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

/// Draws one of `n` choices by integer weights: `Random`(total) against the
/// running sums, the first band whose sum exceeds the draw wins. Negative
/// weights count as 0; when nothing is drawn (all zero) `fallback` is the choice.
inline int draw_by_weights(const int* weights, int n, int fallback) {
    int total = 0;
    for (int i = 0; i < n; ++i) total += weights[i] > 0 ? weights[i] : 0;
    int r = Random(total);
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += weights[i] > 0 ? weights[i] : 0;
        if (r < sum) return i;
    }
    return fallback;
}

}  // namespace coach
