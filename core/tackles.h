// What every resolved play goes through: the field's limits, touchdowns and
// safeties, fumbles and their returns, breakaway lengths, the tackler, and
// applying the result to spot, down, distance, score and possession.
#pragma once

#include <cstdint>

#include "records/game_record.h"

/// Chance in percent that the ball carrier ends out of bounds; set by the
/// run and pass resolution, cleared by the play state before each play.
extern int16_t oob_pct;

/// Length of a breakaway, in yards (110 goes all the way).
int long_gain();
/// Length of a breakaway by a man of speed `speed` (byte 73).
int long_gain_for_speed(int speed);

/// Fumble check: who 0 the ball carrier of the play, who 1 the man returning
/// the ball after a change of hands. 1 when the ball came loose.
int checkFumble(int who);

/// Turns the raw yards of a run, pass, sack or scramble into the play's
/// result code, end spot, touchdown, safety, fumble and out-of-bounds outcome.
void finish_result();

/// Picks the defender credited with the tackle into `tackler`, as the field
/// position code (11-29) of the defending line-up; -1 none.
void determine_tackler();

/// The position code of the figure in formation slot `slot`, or the value
/// itself when it is 30 or more.
int constrain_bc(int slot);

/// Applies the play record to spot, down, distance, score and possession.
void resolve_normal_play();
/// The kind `update_down` takes for a penalty's first-down check.
constexpr int kKindPenalty = 14;
/// Down and distance after a play of that kind (an OffKind, or kKindPenalty).
void update_down(int kind);
/// Scores a touchdown, field goal or safety for `side`: `type` is
/// kResultTouchdown, kResultKickGood or kResultSafety (a scoring code's
/// touchdown and safety carry the same numbers).
void update_score(int side, int type);

/// The result codes of a missed field goal (wide right, wide left, short).
bool fieldgoalMissed(int code);
/// The result codes of a blocked punt or field goal.
bool fieldgoalOrPuntBlocked(int code);
/// The play record shows a score (a touchdown, kick good or safety result,
/// or a touchdown or safety scoring code).
int scoreOccurred(const result_s* r);

/// The kind a play counts as: a fake kick counts as the run (play 9) or
/// the pass it became; any other call its own kind.
int shown_kind();
