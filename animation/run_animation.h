// Run plays: the hand-off, the pitch and the keeper, the backs and the
// pulling guards, the hole the carrier aims at, and the kneel.
#pragma once

/// The side the quarterback runs the option to: 2 (E) or 3 (W).
extern int option_side;
/// The carrier cuts back to another hole (drawn per play).
extern int cutback;

/// The set-up of a run (again after pre-snap motion).
void sho_run();
/// Sends the carrier to his hole.
void go_to_hole(int fig);
/// The quarterback pitches to the carrier.
void pitch_ball(int fig);

// Tasks (by code).

void handoff_T(int fig);       ///< 26
void pitch_T(int fig);         ///< 27
void take_handoff_T(int fig);  ///< 28 (17, the HB Pass, is the same task)
void take_pitch_T(int fig);    ///< 29
void qb_draw_T(int fig);       ///< 30
void qb_drop_T(int fig);       ///< 31
void block_sweep_T(int fig);   ///< 32
void pull_right_T(int fig);    ///< 33
void pull_left_T(int fig);     ///< 34
void pitched_ball_T(int fig);  ///< 35

// Actions (by code).

void qb_drop_A(int fig);       ///< 10
void handoff_A(int fig);       ///< 11
void run_option_A(int fig);    ///< 12
void pitched_ball_A(int fig);  ///< 13

/// Back to the launch state of this unit's globals.
void reset_run_animation_records();
