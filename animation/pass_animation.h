// Pass plays, and the fake kicks, HB Pass and Flea Flicker that throw: the
// snap, the drop and the throw, the receivers' routes, the ball's flight to
// the catch or the interception, man and zone coverage, protection,
// scrambles, rollouts, sacks and late hits. The defence's tasks at the snap
// and the snap through the air serve run plays too.
#pragma once

/// The passer: figure 1 on fake kicks and the HB Pass, else 0.
extern int qb_idx;
/// The figure the ball is thrown to (the interceptor on an interception).
extern int actual_receiver;
/// Route code of figures 0-5.
extern int route_no[6];
/// Route cut points of figures 0-5, the index of each route's last one and
/// the points reached.
extern int ptrn_x[6][4];
extern int ptrn_y[6][4];
extern int num_cuts[6];
extern int cuts_so_far[6];
/// Where the pass is thrown.
extern int pass_x;
extern int pass_y;
/// Throw frame, and the ball's speed of the throw.
extern int throw_timing[2];
extern int is_playaction;
/// The passer pump-fakes (drawn per pass play).
extern int pump;
/// The passer's task while the shotgun snap flies to him.
extern int task_after_snap;
/// The ball's last step (an incomplete pass bounces on by it).
extern int ball_arcx;
extern int ball_arcy;

/// The set-up of a pass (again after pre-snap motion).
void sho_pass();
/// Passer, snap, routes of slots 1-5, the drop and the provisional throw frame.
void init_pass_anim();
/// The provisional throw frame.
void init_pass_frame();
/// The routes and tasks of the receivers and the special pass plays.
void pass_tasks();
/// Gives figure f its route and task.
void init_pass_pattern(int fig);
/// The cut points of figure r's route, and for the called receiver the pass
/// point, the throw frame and the interceptor.
void choreograph_pass_route(int r);
/// The defenders' tasks at the snap: pursuit, zones, men, blitzes.
void defensive_tasks();
/// The snap through the air to the passer.
void handle_shotgun();
/// The receiver takes the ball.
void snag_ball(int fig);
/// The interceptor figure for a role code: the defender holding that role,
/// else the figure the role names, else the safety.
int interceptor_figure(int role);

// Tasks (by code).

void pass_T(int fig);            ///< 16
void hb_pass_T(int fig);         ///< 17
void run_pattern_T(int fig);     ///< 18
void watch_for_ball_T(int fig);  ///< 19
void ball_pass_T(int fig);       ///< 20
void cover_man_T(int fig);       ///< 21
void cover_zone_T(int fig);      ///< 22
void ball_to_qb_T(int fig);      ///< 23
void take_snap_T(int fig);       ///< 24
void scramble_T(int fig);        ///< 25
void throw_pass_T(int fig);      ///< 42

// Actions (by code).

void drop_back_A(int fig);   ///< 4
void ball_pass_A(int fig);   ///< 5
void ball_to_qb_A(int fig);  ///< 6
void rollout_A(int fig);     ///< 7
void catch_ball_A(int fig);  ///< 8
void pump_fake_A(int fig);   ///< 9

/// Back to the launch state of this unit's globals.
void reset_pass_animation_records();
