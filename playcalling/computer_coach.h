// The computer coach: every call a computer-controlled side makes, the
// Suggest buttons' proposals and the thinking behind the assistant coach's
// advice. One entry, `comp_play`; the offence and the defence have units of
// their own (computer_offense.h, computer_defense.h); the small decisions
// (kickoff type, return line-up, rush on kicks, the try, penalties, the clock)
// live here.
//
// The coach's working values are globals recomputed at every call; nothing
// of them is saved. Every draw comes from `Random`, in a fixed order.
#pragma once

#include <cstdint>

#include "records/call_codes.h"

/// Urgency of the situation for the side that reacts (`urgency`).
enum Urgency : int {
    kUrgencyTwoMinute = 0,
    kUrgencyMustScore = 1,
    kUrgencyDesperate = 2,
    kUrgencyNormal = 3,
    kUrgencyGrinding = 4,
};

/// What the offence needs (`score_needed`).
enum ScoreNeeded : int {
    kNeedNothing = 0,    ///< protecting a lead
    kNeedFieldGoal = 1,  ///< a field goal will do
    kNeedTouchdown = 2,
    kNeedMoreScores = 3,  ///< more than one score
};

/// The computer's clock choices (`comp_clock_choice`).
enum CompClockChoice : int16_t {
    kClockHurry = 1,  ///< no huddle
    kClockNormal = 2,
    kClockTimeout = 3,
};

// The coach's working values (not saved; recomputed at every call).

/// Weights of the five kinds of play: inside run, outside run, short, medium, long pass.
extern int playcallPct[5];
/// The five final weights before they were summed up (read by the assistant coach).
extern int offCategoryPct[5];
/// Cumulative weight of the two runs, the total weight (at least 1), the run share in percent.
extern int pct_runs;
extern int total_pct;
extern int pct_runs_100;
/// 0 two-minute, 1 must score, 2 desperate, 3 normal, 4 grinding.
extern int urgency;
/// 0 nothing needed, 1 a field goal will do, 2 a touchdown, 3 more than one score.
extern int score_needed;
/// Points of the side in possession minus the opponent's.
extern int lead;
/// |lead| modulo 7.
extern uint8_t rem;
/// Ahead by a margin a field goal cannot erase, or behind by more than one score.
extern uint8_t less_than_3;
/// The down, 4th counted as 3rd.
extern int compDown;
/// Distance category: 0 short, 1 medium, 2 long, 3 very long.
extern int kvog_dist;
/// 0 inside the own 20, 2 beyond the opponent's 20, else 1.
extern int field_position;
/// Added to the run weights and taken from the short and medium pass weights.
extern int runstr_modifier;
/// What a human defence has been calling, in percent (see determine_dc_pcts).
extern int dc_pct[12];

/// Makes the call of `state` (7 kickoff, 8 kick return, 9 offensive call,
/// 10 defensive call, 12 penalty decision). With `advice` set the proposal
/// stays in `comp_offcall`/`comp_defcall` and nothing is committed.
void comp_play(int state, int advice);

/// Hands the computer's clock choice of `side` to the clock (nothing for a human side).
void comp_clock_handler(int side);
/// For a computer side while the clock runs: mode 3 with timeouts left asks
/// for a timeout; otherwise a side with the ball hurries (no huddle).
void comp_hurry(int side, int mode);
/// The kicker of the side in possession has a field-goal chance above 1 from
/// `yard_line` yards off his own goal line.
bool in_fg_range(int yard_line);
/// That side's points minus the other's.
int score_diff(int side);

/// Kickoff type: onside, squib or deep.
void comp_ko();
/// Kick-return line-up against the coming kickoff.
void comp_kr();
/// Rush against a punt, and a late timeout for the receiving side.
void comp_pret();
/// Rush against a field goal.
void comp_fg();
/// Kick or go for two after a touchdown.
void comp_PAT(int advice);
/// Accept or decline the pending penalty.
void comp_penalty();

/// Back to the launch state of the coach's globals; called by `reset_all_records`.
void reset_computer_coach_records();
