// The task dispatcher and the tasks every kind of play shares: pursuing the
// ball, blocking, running with the ball, diving, tackling, celebrating,
// walking off, reaching for a ball, roughing, and the end of the play and
// fumbles. A task decides what a figure is trying to do (its destination,
// target and action); the action does the moving.
#pragma once

/// Runs the figure's task; figures above 25 are ignored, unknown codes stand still.
void anim_task(int fig);
/// Runs the figure's action; figures above 25 are ignored, unknown codes stand still.
void anim_action(int fig);

/// An opponent for blocker `b` to block: not engaged, up, facing another way
/// and no nearer the ball holder than b, nearest below `limit`; -1 none.
int find_block_target(int b, bool near_line, bool backfield, int limit);
/// The closing tasks when the play ends on the ball holder: figures of
/// `side` (0: 0-10, 1: 11-21) celebrate, the others walk off.
void set_end_of_play_tasks(int side, int stopped);
/// The holder drops the ball; the side that recovers goes for it.
void shoFumble(int phase);
/// Makes r the ball holder and sends him to the play's end spot.
void start_running(int r);
void set_dest_x(int r);
void set_dest_y(int r);

// Shared tasks (by code).

void go_to_ball_T(int fig);      ///< 36
void block_assigned_T(int fig);  ///< 37
void block_man_T(int fig);       ///< 38
void run_fast_T(int fig);        ///< 39
void dive_at_man_T(int fig);     ///< 40
void tackler_T(int fig);         ///< 41
void celebrate_T(int fig);       ///< 43
void walk_south_T(int fig);      ///< 44
void walk_north_T(int fig);      ///< 45
void reach_for_ball_T(int fig);  ///< 46
void rough_T(int fig);           ///< 47
void start_running_T(int fig);   ///< 48
void bf_block_T(int fig);        ///< 49
