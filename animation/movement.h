// Movement primitives and actions: distances, the step vector toward a
// point, facings and turning, moving with the pose's image cycle, falling and
// getting up, blocks, the ball's flight and bounce, the contact actions and
// the searches for the nearest opponent. Tasks decide where a figure goes;
// the actions here, run in each frame's action phase, move it and set its
// pose. Several draw from `Random`, so the order of calls is behaviour.
#pragma once

#include <algorithm>
#include <cstdint>

/// A field x kept within [lo, hi]; by default the playing field's marks
/// from one end line to the other (9..1071).
inline int16_t clamp_x(int x, int lo = 9, int hi = 1071) {
    return static_cast<int16_t>(std::clamp(x, lo, hi));
}
/// A field y kept between the sidelines (28..198).
inline int16_t clamp_y(int y) {
    return static_cast<int16_t>(std::clamp(y, 28, 198));
}
/// -1, 0 or 1 by the sign of `v`.
inline int sgn(int v) {
    return (v > 0) - (v < 0);
}
/// A step of a figure's move, at most 40 field units either way.
inline int8_t to_step(int v) {
    return static_cast<int8_t>(std::clamp(v, -40, 40));
}

/// Lateral offsets of the run holes by play code 0-11, yards toward the
/// offence's right.
extern const int8_t hole_y[12];

// Distances (Chebyshev, in field units).

/// From a's position to b's destination.
int distance_to_dest(int a, int b);
/// From a's position to b's position.
int distance_to_current(int a, int b);
int xy_dist(int x1, int y1, int x2, int y2);
/// Frames a needs to reach b's destination at its speed (0 at speed 0).
int frames_to_dest(int a, int b);

// Vectors and facings.

/// Step vector of `row` toward `target`: the slope 128 x dy / dx in the high
/// half, the distance in the low half. `kind` 0 aims at the target's position,
/// 1 intercepts it, 2 aims at its destination; `mode` 1 sets row's step, 2 its
/// destination too.
int32_t compute_vector(int row, int target, int mode, int kind);
/// The distance half of a vector.
inline int vector_distance(int32_t v) {
    return static_cast<int>(static_cast<uint32_t>(v) & 0xffffu);
}
/// The slope half of a vector.
inline int vector_slope(int32_t v) {
    return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
}
/// Facing 0-7 for a vector and row's current step.
int find_facing(int row, int32_t v);
/// Facing b is a or one of a's two compass neighbours.
bool same_direction(int a, int b);
/// Turns `row` toward `dir`; 1 when it first had to turn to a side direction.
int turn(int row, int dir);

// Moving.

/// Turns and takes the running action of the facing (gets up first).
void move_in_direction_A(int row, int dir);
/// Applies the step and cycles the pose's images (poses: own side's first).
void move_man(int row, int pose_a, int pose_b);
void run_north_A(int row);
void run_south_A(int row);
void run_east_A(int row);
void run_west_A(int row);
void run_northeast_A(int row);
void run_northwest_A(int row);
void run_southeast_A(int row);
void run_southwest_A(int row);
void def_back_peddle_A(int row);
void walk_south_A(int row);
void walk_north_A(int row);
void remain_still_A(int row);

// Down and up.

bool man_on_ground(int row);
/// True when a figure that is down may act again.
bool get_up(int row);
void fall_down(int row);

// Blocks.

struct man_s;
void unblock(man_s* m);
void release_block(int row);
void block_nearest(int row);
void position_blocker(int row);
void openfield_block(int row);
void run_block(int row);
void pass_block(int row);
void block_A(int row);

// The ball.

/// Sets the ball's flight whenever it leaves a hand.
void compute_ball_trajectory();
void move_ball(int pose);
/// The ball is held: no picture of its own (pose 75), at rest, no task.
void ball_in_hand();
/// The ball ends its flight on its destination spot, in the hands of `fig`.
void ball_reaches(int fig);
/// Keeps the ball's landing point where the ball can get to and steers it
/// there: a flying ball follows its line to the very spot.
int32_t aim_ball();
void ball_on_ground_A(int row);

// Contact actions.

void cover_ball_A(int row);
void dive_at_man_A(int row);
void shoTackle_A(int row);
void reach_for_ball_A(int row);
void rough_A(int row);
void celebrate_A(int row);

// Searches.

/// The opponent of `row` nearest by `compute_vector`(figure, row, mode, kind); -1 none.
int nearest_man(int row, int mode, int kind);
/// The nearest opponent downfield of `row` (side in possession) closer than `limit`.
int nearest_man_in_front(int row, int kind, int limit);
/// Among figures first..first+10, the nearest to the ball; it becomes the ball's target.
int closest_man_to_ball(int first, int kind);
/// The ball changes hands to figure r's side.
void chg_p(int r);

/// Sets a man's speed to `value`, kept within the range of his speed byte.
void raise_speed(int row, int value);
