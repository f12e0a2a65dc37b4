// Small shared lookups of the play resolution: which side has the ball,
// which way it attacks, the player standing at a field position, a
// receiver's cover, a side's team ratings, the counted blitz
// flags, and the few words of the statistics and call-tally blocks the rules
// read or add to.
#pragma once

#include <cstdint>

#include "core/league_file.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/league_records.h"

namespace play {

/// The side in possession (the kicking side at a kickoff).
inline int offense() {
    return game.possession != 0 ? 1 : 0;
}
/// The other side.
inline int defense() {
    return 1 - offense();
}
/// +1 when `side` attacks toward higher spots (side 0), -1 for side 1.
inline int dir_of(int side) {
    return side == 0 ? 1 : -1;
}
/// Yards from the offence's own goal line to the ball (the rules' Y).
int yards_from_own_goal();
/// Yards from the ball to the goal line the offence attacks.
inline int yards_to_goal() {
    return 100 - yards_from_own_goal();
}

/// A player with every rating 0: what an empty or damaged line-up entry reads.
inline const player_s kBlankPlayer{};
inline const player_s& blank_player() {
    return kBlankPlayer;
}
/// Field positions 11-21 and 25-29 belong to the defence.
inline bool is_defensive_position(int position) {
    return (position >= 11 && position <= 21) || (position >= 25 && position <= 29);
}
/// The roster entry `lineup` holds at that position, -1 when out of range.
inline int lineup_entry(int side, int position) {
    if (side < 0 || side > 1 || position < 0 || position >= kLineupPositions) return -1;
    return game.lineup[side][position];
}
/// The player whom side `side`'s line-up puts at field position `position`
/// (0-29). Offensive positions hold offence roster slots 0-13, defensive
/// positions defence indexes 0-15 (team slots 14-29); anything else reads as
/// the blank player.
inline const player_s& player_at(int side, int position) {
    int v = lineup_entry(side, position);
    if (v < 0) return kBlankPlayer;
    if (is_defensive_position(position)) {
        if (v >= kDefenceSlots) return kBlankPlayer;  // damaged line-up, not an index
        return team[side].players[kSlotFirstDefender + v];
    }
    if (v >= kOffenceSlots) return kBlankPlayer;
    return team[side].players[v];
}
/// The player of formation slot `slot` (0-10) of the offence: the line-up
/// entry for the slot's role. On a fake kick slot 0 carries a kicking-unit
/// role (30 and above) and reads line-up place 0, which the play state lends
/// to the holder or punter for that one play.
const player_s& offense_slot_player(int slot);
/// Role (field position code) of formation slot `slot` (0-21); -1 outside.
int role_of(int slot);
/// The defender the pass coverage puts on formation slot `slot` (0-10) of
/// the offence, as his field position code; 0 when nobody covers him.
int cover_of(int slot);
/// Team slot `slot` (0-35) of side `side`, e.g. 30 the kicker.
const player_s& team_player(int side, int slot);

/// The team header of side `side` (its line ratings, climate and calling
/// tendencies); a header of zeros outside 0-1.
inline const team_header_s kBlankHeader{};
inline const team_header_s& team_of(int side) {
    if (side < 0 || side > 1) return kBlankHeader;
    return team[side].h;
}

/// Blitz flag i (0 LOLB, 1 LILB/MLB, 2 RILB, 3 ROLB, 4 free safety) of the
/// defensive call; flags count only in man coverage.
bool blitz_flag(int i);
/// An inside-linebacker or safety blitz (flags 1, 2 or 4).
inline bool inside_blitz() {
    return blitz_flag(kBlitzMLB) || blitz_flag(kBlitzRILB) || blitz_flag(kBlitzSafety);
}
/// An outside-linebacker blitz (flags 0 or 3).
inline bool outside_blitz() {
    return blitz_flag(kBlitzLOLB) || blitz_flag(kBlitzROLB);
}
/// Number of counted blitzers (0 in a zone coverage).
int blitzers();
/// The LOLB, LILB/MLB and ROLB blitz, and in the Three-Four the RILB too.
bool all_out_blitz();
/// The defence keys "Key on a Man" against the run on formation slot `slot`.
bool keyed_on(int slot);
/// The offence runs no huddle with the clock running.
bool no_huddle_running();
/// At least one side is coached by a human.
inline bool any_human() {
    return !both_sides_computer(game);
}

/// Total points of side `side` in this game.
int score_of(int side);
/// Plays numbered `play` (0-17) that side `side` has called this game, over all downs and
/// distances.
int plays_called(int side, int play);
/// Fake punts (kind 3) or fake field goals (kind 2) side `side` has called this game.
int fakes_called(int side, int kind);

/// Stores a yardage into a signed-byte field of the play record, clamped to its range.
int8_t to_byte(int value);

/// Clamps `v` into lo .. hi.
inline int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace play
