/*
 * Turns each figure's goal into a step, a facing and an image for the current frame, working on
 * the shared man array and on ball, tackler and ball_path. compute_vector measures the way to a
 * target and can store the step in dx and dy; find_facing reads the slope it returns, and move_man
 * applies the stored step and advances the image. Steps and destinations must therefore be set
 * before a figure is moved. Blocks pair two figures through target and engaged_with, and
 * release_block undoes both ends. The ball runs on its own path, set up by compute_ball_trajectory
 * and followed by move_ball, with a shadow figure beside it.
 */
#include "animation/movement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "animation/animation_records.h"
#include "animation/frame_builder.h"
#include "animation/pass_animation.h"
#include "animation/tasks.h"
#include "core/random.h"
#include "records/call_codes.h"

// Sideways offset of the hole by play code, in units of 9 that run_block multiplies by the
// offence's sign. Code 5 gives 2, so the hole lies 18 units from anim_lateral.
const int8_t hole_y[12] = {0, 0, 0, 0, -2, 2, -2, 2, -5, 5, 6, 6};

namespace {

// Distance is the longer of the two axes, so a diagonal counts no more than a straight line: dx 3
// and dy -7 give 7. Speeds are compared with this same measure.
int cheb(int dx, int dy) {
    return std::max(std::abs(dx), std::abs(dy));
}

// Limits the value before narrowing, so a far-off sum cannot wrap round in 16 bits. The range is
// wider than the field, which lets the ball leave it.
int16_t to_coord(int v) {
    return static_cast<int16_t>(std::clamp(v, -2000, 3000));
}

// Slope goes in the high 16 bits and distance in the low 16. Slope -64 with distance 20 gives
// 0xFFC00014. Distance must not be negative, since just its upper end is limited here.
int32_t pack_vector(int slope, int distance) {
    uint32_t hi = static_cast<uint32_t>(
        static_cast<uint16_t>(static_cast<int16_t>(std::clamp(slope, -32768, 32767))));
    uint32_t lo = static_cast<uint32_t>(std::min(distance, 0xffff));
    return static_cast<int32_t>((hi << 16) | lo);
}

bool incomplete_pass() {
    return anim_result.result_code == kResultIncomplete;
}

/// Own side's pose first, the other side's second.
void move_with(int row, int off_pose, int def_pose) {
    // The order of the two poses matters: move_man starts the first one afresh, but lets a figure
    // already in either of them carry on its cycle.
    if (is_offence(row))
        move_man(row, off_pose, def_pose);
    else
        move_man(row, def_pose, off_pose);
}

void run_in(int row, int facing, int off_pose, int def_pose) {
    man[row].facing = static_cast<int8_t>(facing);
    move_with(row, off_pose, def_pose);
}

/// Stands still, or on one draw in ten falls down.
void stand_or_fall(int row) {
    if (Random(100) <= 9)
        fall_down(row);
    else
        remain_still_A(row);
}

/// Puts figure t at (x, y) within the field.
void place_at(man_s& m, int x, int y) {
    m.x = static_cast<int16_t>(std::clamp(x, 9, 1071));
    m.y = static_cast<int16_t>(std::clamp(y, 28, 198));
}

}  // namespace

// Sets the speed outright, so a lower value slows the figure down. The clamp keeps large values
// from wrapping to negative in the 8-bit field.
void raise_speed(int row, int value) {
    if (row < 0 || row >= kNumFigures) return;
    using limits = std::numeric_limits<int8_t>;
    man[row].speed = static_cast<int8_t>(std::clamp<int>(value, limits::min(), limits::max()));
}

// ---- distances ------------------------------------------------------------

int distance_to_dest(int a, int b) {
    // Measures from where a stands to where b is going. Passing the same figure twice gives the
    // distance it still has to cover.
    return cheb(man[b].dest_x - man[a].x, man[b].dest_y - man[a].y);
}

int distance_to_current(int a, int b) {
    return cheb(man[b].x - man[a].x, man[b].y - man[a].y);
}

int xy_dist(int x1, int y1, int x2, int y2) {
    return cheb(x2 - x1, y2 - y1);
}

int frames_to_dest(int a, int b) {
    // A figure without speed gives 0, which also avoids dividing by zero, so 0 does not prove
    // arrival. The division rounds down: 20 units at speed 6 give 3 frames.
    if (man[a].speed <= 0) return 0;
    return distance_to_dest(a, b) / man[a].speed;
}

// ---- vectors --------------------------------------------------------------

int32_t compute_vector(int row, int target, int mode, int kind) {
    // Mode 0 just measures, mode 1 also stores the step, and mode 2 stores the destination as
    // well. Kind 0 aims at the target's position, 1 ahead of it and 2 at its destination. With row
    // and target the same, kind 2 steers a figure to its own destination.
    if (row < 0 || row >= kNumFigures) return 0;
    if (target < 0 || target >= kNumFigures) target = row;  // no figure: aim at itself
    man_s& r = man[row];
    const man_s& t = man[target];
    // A runner close to his destination is aimed at where he stands, one a
    // little farther off at where he is going.
    if (target == ball && row != target) {
        // Beyond 17 units the kind the caller asked for stands.
        int e = cheb(t.dest_x - t.x, t.dest_y - t.y);
        if (e <= 3)
            kind = 0;
        else if (e <= 17)
            kind = 2;
    }
    int d = 0;
    int c = 0;
    if (kind == 1) {
        // Lead the target: walk its step forward until the chaser's own
        // steps would cover the gap.
        d = t.x - r.x;
        c = t.y - r.y;
        int u = cheb(d, c);
        int covered = 0;
        const int limit = row == ball ? 2000 : 13;
        // With a gap of 20, a target moving 2 and a chaser moving 6, the remainder runs 16, 12, 8,
        // 4, 0 and the aim ends 30 units ahead. A remainder that stops shrinking also ends the
        // loop, as the chaser is not gaining; the limit bounds slow approaches.
        for (int i = 0; i < limit; ++i) {
            d += t.dx;
            c += t.dy;
            covered += r.speed;
            int v = cheb(d, c) - covered;
            if (v >= u || v <= 0) break;
            u = v;
        }
    } else if (kind == 2) {
        d = t.dest_x - r.x;
        c = t.dest_y - r.y;
    } else {
        d = t.x - r.x;
        c = t.y - r.y;
    }
    if (mode == 2) {
        r.dest_x = to_coord(r.x + d);
        int y = r.y + c;
        // Two figures may aim past the sideline: a carrier whose play ends out of bounds, and the
        // ball on an incomplete pass. The latter is moved a further 24, so a y clamped at 202
        // becomes 226.
        bool wide = (row == ball && ends_out_of_bounds()) || (row == kBallFig && incomplete_pass());
        if (wide) {
            y = std::clamp(y, 26, 202);
            if (row == kBallFig) y += 24;
        } else {
            y = std::clamp(y, 28, 198);
        }
        r.dest_y = static_cast<int16_t>(y);
    }
    const int s = off_sign();
    int m = cheb(d, c);
    int dd = 0;
    int cc = 0;
    int slope = 0;
    if (m > 0) {
        // The step is limited to the remaining distance, so a figure cannot overshoot. Offsets 30
        // and -40 at speed 8 give m 40, a step of 6 and -8, and slope 128 * -8 / 6 = -170. A slope
        // of 128 is 45 degrees. With no movement along x, the sideways step times the offence's
        // sign stands in for the division.
        int k = std::clamp<int>(r.speed, 0, m);
        dd = d * k / m;
        cc = c * k / m;
        slope = dd != 0 ? 128 * cc / dd : 128 * cc * s;
    } else if (r.facing >= 2) {
        slope = 128 * r.dy * s;
    }
    int32_t v = pack_vector(slope, m);
    if (mode == 1 || mode == 2) {
        int f = find_facing(row, v);  // with the step the figure had
        r.dx = to_step(dd);
        r.dy = to_step(cc);
        // A diagonal step loses a unit on each axis, so men do not outrun
        // themselves on the slant; the tackler and the ball keep theirs.
        if (row != tackler && row != kBallFig && f >= kFaceSE) {
            r.dx = static_cast<int8_t>(r.dx - sgn(r.dx));
            r.dy = static_cast<int8_t>(r.dy - sgn(r.dy));
        }
    }
    return v;
}

int find_facing(int row, int32_t v) {
    const man_s& r = man[row];
    int b = r.dx * off_sign();
    int q = vector_slope(v);
    if (b >= 0) {
        if (q < -309) return kFaceW;
        if (q < -53) return kFaceNW;
        // A figure facing S that now heads straight N is given NE first, so it does not flip right
        // round at once. The backward half does the same with SW.
        if (q <= 52) return r.facing == kFaceS ? kFaceNE : kFaceN;
        if (q <= 308) return kFaceNE;
        return kFaceE;
    }
    if (q < -309) return kFaceE;
    if (q < -53) return kFaceSE;
    if (q <= 52) return r.facing == kFaceN ? kFaceSW : kFaceS;
    if (q <= 308) return kFaceSW;
    return kFaceW;
}

// True when b is a itself or one of its two neighbours at 45 degrees. The range check on a
// protects the table index; b is merely compared, so an odd value gives false.
bool same_direction(int a, int b) {
    static const int8_t kNear[8][3] = {
        {kFaceS, kFaceSE, kFaceSW},  // S
        {kFaceN, kFaceNE, kFaceNW},  // N
        {kFaceE, kFaceNE, kFaceSE},  // E
        {kFaceW, kFaceSW, kFaceNW},  // W
        {kFaceSE, kFaceE, kFaceS},   // SE
        {kFaceSW, kFaceS, kFaceW},   // SW
        {kFaceNE, kFaceN, kFaceE},   // NE
        {kFaceNW, kFaceW, kFaceN},   // NW
    };
    if (a < 0 || a > 7) return false;
    return b == kNear[a][0] || b == kNear[a][1] || b == kNear[a][2];
}

// Returns 1 when the frame went on turning, which tells the caller to cancel the step. The carrier
// and pattern runners take the new direction at once, as does a figure whose facing is out of
// range.
int turn(int row, int dir) {
    man_s& r = man[row];
    int f = r.facing;
    if (f < 0 || f > 7 || dir == f || same_direction(f, dir) || row == ball ||
        r.task == kTaskRunPattern) {
        r.facing = static_cast<int8_t>(dir);
        return 0;
    }
    // More than 45 degrees off: a frame spent turning to a side direction.
    auto near = [dir](int x) { return same_direction(x, dir); };
    // From N to SW the side is W, and the next call can finish the turn. From N to S neither side
    // is near, so the first call gives E and the second S, both spent turning.
    int side;
    switch (f) {
        case kFaceS:
            side = near(kFaceE) ? kFaceE : kFaceW;
            break;
        case kFaceN:
            side = near(kFaceW) ? kFaceW : kFaceE;
            break;
        case kFaceE:
            side = near(kFaceN) ? kFaceN : kFaceS;
            break;
        case kFaceW:
            side = near(kFaceS) ? kFaceS : kFaceN;
            break;
        case kFaceSE:
            side = near(kFaceNE) ? kFaceE : kFaceW;
            break;
        case kFaceSW:
            side = near(kFaceSE) ? kFaceE : kFaceW;
            break;
        case kFaceNE:
            side = near(kFaceNW) ? kFaceW : kFaceE;
            break;
        default:
            side = near(kFaceSW) ? kFaceW : kFaceE;
            break;
    }
    r.facing = static_cast<int8_t>(side);
    return 1;
}

// ---- moving -----------------------------------------------------------------

void move_in_direction_A(int row, int dir) {
    man_s& r = man[row];
    // A man on the ground must get up first; until get_up says he is ready, neither his facing nor
    // his run action changes.
    if (man_on_ground(row) && !get_up(row)) return;
    if (turn(row, dir) != 0) {
        r.dx = 0;
        r.dy = 0;
    }
    // Indexed by facing in the order S, N, E, W, SE, SW, NE, NW. Nothing moves here: the position
    // changes when move_man runs.
    static const int8_t kRunAction[8] = {15, 14, 16, 17, 20, 21, 18, 19};
    int f = r.facing >= 0 && r.facing <= 7 ? int{r.facing} : int{kFaceN};
    r.action = kRunAction[f];
}

void move_man(int row, int pose_a, int pose_b) {
    man_s& r = man[row];
    // Measured before the step is taken, so the out-of-bounds test below looks at the distance
    // still to go at the start of the frame.
    int dist = cheb(r.dest_x - r.x, r.dest_y - r.y);
    r.x = static_cast<int16_t>(std::clamp(r.x + r.dx, 9, 1071));
    // Only a carrier going out of bounds, close to his spot, steps off the field.
    bool wide = row == ball && row != kBallFig && ends_out_of_bounds() && dist <= 8;
    r.y = static_cast<int16_t>(std::clamp(r.y + r.dy, wide ? 23 : 28, wide ? 202 : 198));
    // A blocking figure still shifts by its step but holds its first image.
    if (r.action == kActBlock) {
        r.step = 0;
        return;
    }
    // A new pose starts at image 0. In a running pose the image advances while there is a step and
    // wraps after the last, so four images go 0, 1, 2, 3, 0. The pose is checked against kNumPoses
    // before it indexes the size table.
    if (r.pose != pose_a && r.pose != pose_b) {
        r.pose = static_cast<uint8_t>(pose_a);
        r.step = 0;
    } else if (r.pose < kNumPoses && r.step < img_set_size[r.pose] - 1 &&
               (r.dx != 0 || r.dy != 0)) {
        r.step = static_cast<int8_t>(r.step + 1);
    } else {
        r.step = 0;
    }
}

void run_north_A(int row) {
    run_in(row, kFaceN, 3, 46);
}
void run_south_A(int row) {
    run_in(row, kFaceS, 6, 49);
}
void run_east_A(int row) {
    run_in(row, kFaceE, 7, 50);
}
void run_west_A(int row) {
    run_in(row, kFaceW, 8, 51);
}
void run_northeast_A(int row) {
    run_in(row, kFaceNE, 66, 70);
}
void run_northwest_A(int row) {
    run_in(row, kFaceNW, 67, 71);
}
void run_southeast_A(int row) {
    run_in(row, kFaceSE, 68, 72);
}
void run_southwest_A(int row) {
    run_in(row, kFaceSW, 69, 73);
}

void def_back_peddle_A(int row) {
    // Sets no step of its own: the man faces S while moving by whatever dx and dy he already has.
    if (man_on_ground(row) && !get_up(row)) return;
    man[row].facing = kFaceS;
    move_man(row, 43, 43);
}

void walk_south_A(int row) {
    man_s& r = man[row];
    r.dx = static_cast<int8_t>(-4 * off_sign());
    r.dy = 0;
    r.facing = kFaceS;
    move_with(row, 30, 55);
}

void walk_north_A(int row) {
    man_s& r = man[row];
    r.dx = static_cast<int8_t>(4 * off_sign());
    r.dy = 0;
    r.facing = kFaceN;
    move_with(row, 29, 54);
}

void remain_still_A(int row) {
    man_s& r = man[row];
    r.dx = 0;
    r.dy = 0;
    // Must be tested before the action is overwritten below.
    if (r.action == kActRunNorth || r.action == kActRunSouth) r.step = 0;
    r.action = kActStill;
}

// ---- down and up ------------------------------------------------------------

bool man_on_ground(int row) {
    return pose_is_down(man[row].pose);
}

// Meant for a man already down. From image 0 he needs three calls on odd frames to reach 3, and
// the call after that returns true. The pose stays a lying one until a later move replaces it.
bool get_up(int row) {
    man_s& r = man[row];
    if (r.step > 2) return true;
    // A man down gets up over a few frames, one image every other frame.
    if (num_frames % 2 != 0) r.step = static_cast<int8_t>(r.step + 1);
    r.action = kActStill;
    return false;
}

void fall_down(int row) {
    if (!is_man(row)) return;
    // The block goes first because releasing it clears delay, which is then set to 1 below. It
    // also frees the partner, who would otherwise stay tied to a fallen man.
    release_block(row);
    man_s& r = man[row];
    bool forward = r.facing == kFaceN || r.facing == kFaceE || r.facing == kFaceW ||
                   r.facing == kFaceNE || r.facing == kFaceNW;
    if (is_offence(row))
        r.pose = forward ? 27 : 28;
    else
        r.pose = forward ? 52 : 53;
    r.delay = 1;
    r.step = 0;
    r.action = kActStill;
}

// ---- blocks -------------------------------------------------------------------

void unblock(man_s* m) {
    // The -1 in block_kind makes block_A choose a fresh outcome and length for the next block.
    m->target = -1;
    m->engaged_with = -1;
    m->block_kind = -1;
    m->delay = 0;
}

void release_block(int row) {
    if (row < 0 || row >= kNumFigures) return;
    // Both links are copied before anything is cleared, so the man he blocks and the man who
    // blocks him can each be freed, even when they differ.
    int t = man[row].target;
    int e = man[row].engaged_with;
    if (is_man(t)) unblock(&man[t]);
    if (is_man(e)) unblock(&man[e]);
    unblock(&man[row]);
}

void block_nearest(int row) {
    man_s& r = man[row];
    r.task = kTaskBlockAssigned;
    r.target = -1;
    r.engaged_with = -1;
    r.block_kind = -1;
    block_man_T(row);
}

// Sets the blocked man against the blocker, in a pose that faces him. An offensive blocker facing
// N at x 500 with a possession sign of 1 puts the defender at 512, nudged 4 units sideways along
// the blocker's step. An invalid target drops the block instead.
void position_blocker(int row) {
    man_s& b = man[row];
    int t = b.target;
    if (!is_man(t)) {
        release_block(row);
        stand_or_fall(row);
        return;
    }
    man_s& m = man[t];
    const int s = off_sign();
    const bool off = is_offence(row);
    int x = b.x;
    int y = b.y;
    int bp, tp;
    switch (b.facing) {
        case kFaceN:
            bp = off ? 19 : 40;
            tp = off ? 40 : 19;
            x += 12 * poss_sign();
            y += 4 * sgn(b.dy);
            break;
        case kFaceE:
            bp = off ? 7 : 50;
            tp = off ? 51 : 8;
            y += 6 * s;
            x += 4 * sgn(b.dx);
            break;
        case kFaceW:
            bp = off ? 8 : 51;
            tp = off ? 50 : 7;
            y -= 6 * s;
            x += 4 * sgn(b.dx);
            break;
        case kFaceSE:
            bp = off ? 68 : 72;
            tp = off ? 71 : 67;
            x -= 6 * s;
            y += 6 * s;
            break;
        case kFaceSW:
            bp = off ? 69 : 73;
            tp = off ? 70 : 66;
            x -= 6 * s;
            y -= 6 * s;
            break;
        case kFaceNE:
            bp = off ? 66 : 70;
            tp = off ? 73 : 69;
            x += 6 * s;
            y += 6 * s;
            break;
        case kFaceNW:
            bp = off ? 67 : 71;
            tp = off ? 72 : 68;
            x += 6 * s;
            y -= 6 * s;
            break;
        default:  // S
            bp = off ? 6 : 49;
            tp = off ? 46 : 3;
            x -= 12 * s;
            y += 4 * sgn(b.dy);
            break;
    }
    b.pose = static_cast<uint8_t>(bp);
    m.pose = static_cast<uint8_t>(tp);
    // The clamp keeps a man pushed near the edge inside the field.
    place_at(m, x, y);
    m.step = 0;
    m.hold = 1;
}

void openfield_block(int row) {
    man_s& b = man[row];
    // A call on an even frame ends the block whatever delay remains, which keeps open-field blocks
    // brief.
    if (b.delay < 1 || num_frames % 2 == 0) {
        release_block(row);
        return;
    }
    const int s = off_sign();
    // A diagonal lies within 45 degrees of two main directions, so NE moves on both axes, 4 units
    // each.
    b.dx = static_cast<int8_t>(same_direction(kFaceN, b.facing)   ? 4 * s
                               : same_direction(kFaceS, b.facing) ? -4 * s
                                                                  : 0);
    b.dy = static_cast<int8_t>(same_direction(kFaceE, b.facing)   ? 4 * s
                               : same_direction(kFaceW, b.facing) ? -4 * s
                                                                  : 0);
    move_man(row, b.pose, b.pose);
    position_blocker(row);
}

void run_block(int row) {
    man_s& b = man[row];
    const int s = off_sign();
    int h = call_play();
    // This code names no fixed hole: carriers 2 and 4 take entry 9, on one side, and the others
    // entry 8, on the opposite side.
    if (h == 10) {
        int carrier = game.offcall.carrier;
        h = (carrier == 2 || carrier == 4) ? 9 : 8;
    }
    // Keeps the table index valid; unknown codes use the centre.
    if (h < 0 || h > 11) h = 0;
    int dx, dy;
    if (b.block_kind == 1) {
        // The defender wins: the blocker is driven back.
        dx = -s;
        dy = -b.dy;
    } else {
        // The blocker moves forward and away from the hole on his side of it, which widens the
        // gap. With code 5 and sign 1 the hole is at anim_lateral + 18, and a man below that y
        // steps toward lower y.
        int hole = anim_lateral + hole_y[h] * 9 * s;
        dx = s;
        dy = b.y < hole ? -1 : 1;
    }
    // The push lasts through frame 6, at 4 units when the play gains more than 4 yards and
    // otherwise 2. After that the pair stands.
    if (dframes <= 6) {
        int f = anim_result.yards > 4 ? 4 : 2;
        dx *= f;
        dy *= f;
    } else {
        dx = 0;
        dy = 0;
    }
    b.dx = to_step(dx);
    b.dy = to_step(dy);
    if (b.delay < 1) {
        release_block(row);
        return;
    }
    move_man(row, b.pose, b.pose);
    position_blocker(row);
}

void pass_block(int row) {
    man_s& b = man[row];
    const int s = off_sign();
    // The blocker gives ground through frame 11, then just shuffles on odd frames. Through frame 7
    // he also drifts away from anim_lateral, spreading the line.
    if (dframes <= 11)
        b.dx = static_cast<int8_t>(-Random(9) * s);
    else if (dframes % 2 != 0)
        b.dx = static_cast<int8_t>((Random(4) - 2) * s);
    else
        b.dx = 0;
    b.dy = static_cast<int8_t>(dframes <= 7 ? (b.y < anim_lateral ? -2 : 2) : 0);
    move_man(row, b.pose, b.pose);
    if (b.delay < 1)
        release_block(row);
    else
        position_blocker(row);
}

// Runs one frame of a block: chooses its outcome on the first call, moves the pair by the routine
// for the situation, then draws whether the block breaks.
void block_A(int row) {
    man_s& b = man[row];
    int t = b.target;
    if (!is_man(t)) {
        release_block(row);
        stand_or_fall(row);
        return;
    }
    man[t].engaged_with = static_cast<int8_t>(row);
    const bool run = shown_play_kind() == kKindRun;
    const bool pass = shown_play_kind() == kKindPass;
    const int yards = anim_result.yards;
    // Chosen once per block and copied to both men, so they agree on outcome and length. On a run
    // of 6 yards kind 4 holds for 21, 4 or 5 yards give kind 3 and 12, 1 to 3 give kind 2 and 8,
    // and no gain gives kind 1 and 4. run_block treats kind 1 as the defender winning.
    if (b.block_kind == -1) {
        int kind = 3;
        if (run) {
            kind = yards > 5 ? 4 : yards >= 4 ? 3 : yards >= 1 ? 2 : 1;
        } else if (pass) {
            if (passer_keeps_ball())
                kind = Random(2) == 0 ? 1 : 2;
            else if (anim_result.interceptor == 1)
                kind = game.offcall.pass_category == kPassLong ? 2 : 1;
        }
        static const int8_t kHolds[4] = {4, 8, 12, 21};
        b.block_kind = static_cast<int8_t>(kind);
        man[t].block_kind = static_cast<int8_t>(kind);
        b.delay = kHolds[kind - 1];
        man[t].delay = kHolds[kind - 1];
    }
    int chance;
    int role = role_of(row);
    // Men outside roles 5 to 10, and everyone once the ball is in its kick action, block in the
    // open field.
    if (role < 5 || role > 10 || man[kBallFig].action == kActBallKick) {
        chance = 15;
        openfield_block(row);
    } else {
        if (yards < 1 || passer_keeps_ball())
            chance = 30;
        else if (pass && anim_blitz && anim_result.pass_thrown == 0)
            chance = 20;
        else
            chance = 10;
        if (run)
            run_block(row);
        else
            pass_block(row);
    }
    // A blocker never holds the man who makes the tackle.
    if (t == tackler || Random(100) < chance) {
        if (Random(100) <= 5)
            fall_down(row);
        else
            release_block(row);
    }
}

// ---- the ball -----------------------------------------------------------------

void compute_ball_trajectory() {
    // Needs the ball's task, action, destination and speed set beforehand, since they choose the
    // branch. The shadow's offset runs from shadow_start to shadow_end, so 18 and 2 bring the ball
    // and shadow together near the end.
    man_s& bl = man[kBallFig];
    ball_path_s& p = ball_path;
    // Length is counted along x alone, matching how move_ball counts travel.
    p.total = static_cast<int16_t>(std::abs(bl.dest_x - bl.x));
    p.shadow_start = 18;
    p.shadow_end = 18;
    p.countdown = 1;
    p.height = 0;
    p.travelled = 0;
    p.period = 1;
    const int s = off_sign();
    const int kind = call_kind();
    if (bl.action == kActBallOnGround) {
        // Lying or bouncing: no height.
        p.shadow_start = 0;
        p.shadow_end = 0;
        p.period = 3;
        p.countdown = 0;
    } else if (bl.task == kTaskBallToHolder || bl.task == kTaskBallToQb) {
        // The snap leaves the centre's hands behind the line.
        bl.x = static_cast<int16_t>(scrimmage() - 27 * s);
        bl.y = static_cast<int16_t>(man[8].y + 9);
        if (kind != kKindFieldGoal) p.shadow_end = 16;
        compute_vector(kBallFig, kBallFig, 1, 2);
        p.total = static_cast<int16_t>(std::abs(bl.dest_x - bl.x));
        p.period = 6;
        p.countdown = 0;
    } else if (bl.task == kTaskPitchedBall) {
        p.shadow_end = 10;
        compute_vector(kBallFig, kBallFig, 1, 2);
        p.total = static_cast<int16_t>(std::abs(bl.dest_x - bl.x));
        p.period = 6;
        p.countdown = 0;
    } else if (bl.task == kTaskBallPass) {
        p.shadow_end = 10;
        if (bl.speed > 13)
            p.period = Random(100) >= 40 ? 4 : 2;
        else if (bl.speed >= 12)
            p.period = 2;
        else
            p.period = 1;
    } else if (bl.task == kTaskBlockedKick && bl.block_kind > 0) {
        p.shadow_end = 2;
        p.period = 4;
        p.countdown = 0;
    } else if (shown_play_kind() == kKindPass) {
        p.shadow_end = 2;
        p.period = 4;
    } else if (shown_play_kind() == kKindRun) {
        // Longer than the field's span from 9 to 1071.
        p.countdown = 1080;
        p.period = 1080;
    } else {
        if (kind == kKindPunt && use_ball_ht != 0) {
            p.shadow_end = 6;
        } else {
            p.shadow_end = 24;
        }
        p.period = 2;
        if (kind == kKindKickoff) {
            p.shadow_start = 1;
            if (call_play() == kKickoffOnside || call_play() == kKickoffSquib) {
                p.shadow_end = 2;
                p.period = 8;
            }
        } else if (kind == kKindFieldGoal) {
            p.shadow_start = 0;
            p.shadow_end = 2;
            // A kick aimed near either end and not ruled short gets a larger offset. When 100 -
            // own exceeds 33, as with own at 60, it becomes 36, 45 or 54 by a draw.
            if ((bl.dest_x < 19 || bl.dest_x > 971) && anim_result.result_code != kResultShort) {
                p.shadow_end = 36;
                int own = get_yl(shown_play().offense_side, shown_play().ball_spot);
                if (100 - own > 33) p.shadow_end = static_cast<int16_t>(36 + 9 * Random(3));
            }
        }
    }
    // Done last, because the shadow depends on the final start position and on both offsets.
    man_s& sh = man[kShadowFig];
    sh.x = bl.x;
    sh.y = static_cast<int16_t>(bl.y + p.shadow_start);
    sh.dest_x = bl.dest_x;
    sh.dest_y = static_cast<int16_t>(bl.dest_y + p.shadow_end);
    sh.speed = bl.speed;
}

void move_ball(int pose) {
    man_s& bl = man[kBallFig];
    bl.x = to_coord(bl.x + bl.dx);
    bl.y = to_coord(bl.y + bl.dy);
    ball_path.travelled =
        static_cast<int16_t>(std::clamp(ball_path.travelled + std::abs(bl.dx), -30000, 30000));
    ball_path.countdown =
        static_cast<int16_t>(std::clamp(ball_path.countdown - std::abs(bl.dx), -30000, 30000));
    // A passed or pitched ball keeps its present pose unless 59 is asked for; other balls take the
    // pose given and cycle its images.
    if (pose == 59 || (bl.task != kTaskBallPass && bl.task != kTaskPitchedBall)) {
        if (bl.pose == pose)
            bl.step = static_cast<int8_t>((bl.step + 1) % img_set_size[pose]);
        else {
            bl.pose = static_cast<uint8_t>(pose);
            bl.step = 0;
        }
    }
    const int kind = call_kind();
    bool wide =
        ((kind == kKindKickoff || kind == kKindPunt) && ends_out_of_bounds()) || incomplete_pass();
    bl.y = static_cast<int16_t>(std::clamp<int>(bl.y, wide ? 23 : 28, wide ? 202 : 198));
    man_s& sh = man[kShadowFig];
    // The shadow heads for its own destination, but its x is then replaced by the ball's, so just
    // the gap in y changes in flight. Once the ball lies still, the shadow joins it.
    if (!(bl.action == kActBallOnGround && bl.dx == 0 && bl.dy == 0)) {
        sh.speed = bl.speed;
        compute_vector(kShadowFig, kShadowFig, 1, 2);
        sh.x = to_coord(sh.x + sh.dx);
        sh.y = to_coord(sh.y + sh.dy);
        sh.x = bl.x;
    } else {
        sh.y = bl.y;
        sh.pose = 75;
    }
}

void ball_in_hand() {
    man_s& bl = man[kBallFig];
    bl.pose = 75;
    bl.step = 0;
    bl.task = kTaskNone;
    bl.action = kActStill;
    bl.dx = 0;
    bl.dy = 0;
}

// Ends the flight by making this figure the carrier and putting the ball exactly on its
// destination. Clearing the task and the step keeps the old flight from carrying on.
void ball_reaches(int fig) {
    man_s& bl = man[kBallFig];
    ball = fig;
    bl.x = bl.dest_x;
    bl.y = bl.dest_y;
    ball_in_hand();
}

int32_t aim_ball() {
    man_s& bl = man[kBallFig];
    // Clamped before the step is worked out, so the step leads to the corrected spot.
    bl.dest_y = static_cast<int16_t>(std::clamp<int>(bl.dest_y, 23, 202));
    return compute_vector(kBallFig, kBallFig, 1, 2);
}

void ball_on_ground_A(int) {
    man_s& bl = man[kBallFig];
    // The step must be fresh before the distance test, as the bounce below reuses it.
    compute_vector(kBallFig, kBallFig, 1, 2);
    compute_ball_trajectory();
    int dist = distance_to_dest(kBallFig, kBallFig);
    if (incomplete_pass()) {
        // A ball at speed 9 with 5 units left drops to speed 7 and gets a new destination one
        // saved step farther on. The play is also cut to end within 5 frames. At speed 0 this test
        // fails and the ball stays put.
        if (dist < bl.speed) {
            // It bounces on by its last step, a little slower each time.
            bl.speed = static_cast<int8_t>(std::max(0, bl.speed - 2));
            end_frame = std::min(end_frame, num_frames + 5);
            bl.dest_x = to_coord(bl.x + ball_arcx);
            bl.dest_y = to_coord(bl.y + ball_arcy);
            compute_vector(kBallFig, kBallFig, 1, 2);
        } else {
            // Remembered on full steps, so the next bounce keeps the same direction.
            ball_arcx = bl.dx;
            ball_arcy = bl.dy;
        }
        move_ball(60);
        return;
    }
    if (dist < bl.speed) {
        bl.x = bl.dest_x;
        bl.y = bl.dest_y;
        bl.dx = 0;
        bl.dy = 0;
        return;
    }
    move_ball(60);
}

// ---- contact actions ------------------------------------------------------------

void cover_ball_A(int row) {
    man_s& r = man[row];
    man_s& bl = man[kBallFig];
    bl.pose = 75;
    bl.step = 0;
    r.task = kTaskNone;
    r.action = kActStill;
    // On a loose ball the man lands within 2 units of it. Otherwise he drops 4 units past his own
    // y, or past the ball's destination if he is the tackler.
    int y = bl.action == kActBallOnGround ? bl.y + Random(5) - 2
                                          : (row == tackler ? bl.dest_y : r.y) + 4;
    r.y = static_cast<int16_t>(std::clamp(y, 28, 198));
    if (!(animation_phase == 0 && anim_result.result_code == kResultFumbleLost &&
          anim_result.return_yards > 0)) {
        fall_down(row);  // on top of the ball
        return;
    }
    // A lost fumble that is run back: the man who picks it up runs.
    if (row == tackler) {
        r.task = kTaskStartRunning;
        r.delay = 0;
        r.dest_x = static_cast<int16_t>(ball_x1);
        remain_still_A(row);
    } else {
        fall_down(row);
    }
}

void dive_at_man_A(int row) {
    if (row < 0 || row >= kNumFigures) return;  // a damaged figure index
    man_s& r = man[row];
    // The carrier index is used on man below, so an invalid one falls back to the ball's own
    // figure.
    if (!is_man(ball) && ball != kBallFig) ball = kBallFig;
    const int h = ball;
    if (man_on_ground(row) && (r.task == kTaskWalkSouth || r.task == kTaskWalkNorth)) {
        r.action = kActStill;
        anim_task(row);
        return;
    }
    if (man_on_ground(row) && man[h].task == kTaskNone) {
        r.task = kTaskNone;
        remain_still_A(row);
        return;
    }
    const bool off = is_offence(row);
    const bool diving = off ? (r.pose == 20 || r.pose == 21) : (r.pose == 33 || r.pose == 34);
    // The dive takes two calls. The first stores the target's position and takes off; the second
    // finds the diving pose, travels on to that stored spot and falls. From end_frame on, a man
    // not yet diving falls in the same call.
    if (!diving && num_frames < end_frame) {
        r.dest_x = man[h].x;
        r.dest_y = man[h].y;
        int32_t v = compute_vector(row, row, 1, 2);
        r.facing = static_cast<int8_t>(find_facing(row, v));
        if (off)
            r.pose = same_direction(kFaceN, r.facing) ? 20 : 21;
        else
            r.pose = same_direction(kFaceS, r.facing) ? 34 : 33;
        move_man(row, r.pose, r.pose);
        return;
    }
    if (!diving)
        compute_vector(row, h, 1, 0);
    else
        compute_vector(row, row, 1, 2);
    // The tackler's step along x is fixed at 9 in the direction of possession, whatever the vector
    // gave.
    if (row == tackler) r.dx = static_cast<int8_t>(9 * poss_sign());
    move_man(row, r.pose, r.pose);
    fall_down(row);
    r.task = man[h].task != kTaskNone ? kTaskGoToBall : kTaskNone;
}

// Here row is the man being brought down, and the tackler is found from the other side. He is set
// at his destination's y, 4 units short of it along x, and the play ends within 3 frames.
void shoTackle_A(int row) {
    man_s& r = man[row];
    const bool off = is_offence(row);
    r.pose = off ? 26 : 38;
    r.facing = off ? kFaceN : kFaceS;
    move_man(row, r.pose, r.pose);
    r.task = kTaskNone;
    r.action = kActStill;
    r.y = r.dest_y;
    r.x = static_cast<int16_t>(std::clamp(r.dest_x - 4 * poss_sign(), 9, 1071));
    end_frame = std::min(end_frame, num_frames + Random(4));
    // Mode 1 also turns the candidates' steps toward the runner, so the dive below starts with a
    // fresh step.
    tackler = nearest_man(row, 1, 0);
    if (!is_man(tackler)) {
        tackler = -1;
        return;
    }
    man_s& t = man[tackler];
    if (!ends_out_of_bounds() && distance_to_current(tackler, row) <= 17 && t.facing == r.facing &&
        anim_result.yards > 4) {
        Random(100);  // drawn for a hit from behind that is never shown
    }
    // The image depends on where the hit comes from: 0 when the tackler is more than 4 units
    // ahead, otherwise 1.
    r.step = (t.x - r.x) * poss_sign() > 4 ? 0 : 1;
    dive_at_man_T(tackler);
}

void reach_for_ball_A(int row) {
    if (row < 0 || row >= kNumFigures) return;  // a damaged figure index
    man_s& r = man[row];
    compute_vector(row, row, 1, 2);
    // move_man resets the image when the pose changes, so a man who has just begun to reach falls
    // on the next call.
    if (r.step == 0) {
        fall_down(row);
        return;
    }
    const man_s& bl = man[kBallFig];
    const int s = off_sign();
    if (is_offence(row)) {
        r.facing = shown_play().direction != 0 ? kFaceN : kFaceS;
        int ahead = (bl.dest_x - r.x) * s;
        // The ball is coming down behind him: he turns round and falls instead of reaching.
        if (ahead < 0) {
            r.facing = r.facing == kFaceN ? kFaceS : kFaceN;
            fall_down(row);
            return;
        }
        r.pose = ahead > 26 ? 22 : 23;
    } else {
        r.pose = same_direction(kFaceN, r.facing) ? 56 : 57;
    }
    move_man(row, r.pose, r.pose);
}

void rough_A(int row) {
    man_s& r = man[row];
    // Read before the fall, because fall_down releases the block and clears target. The target's
    // pose is then set again, since his own fall picks one by facing.
    int t = r.target;
    fall_down(row);
    r.task = kTaskNone;
    r.action = kActStill;
    if (is_man(t)) {
        fall_down(t);
        man[t].pose = 26;
        man[t].step = 0;
        man[t].task = kTaskNone;
        man[t].action = kActStill;
    }
}

void celebrate_A(int row) {
    man_s& r = man[row];
    // Swaps images 0 and 1 from call to call and finishes on 2 in the last frame.
    if (num_frames == end_frame)
        r.step = 2;
    else
        r.step = r.step == 0 ? 1 : 0;
}

// ---- searches -----------------------------------------------------------------------

int nearest_man(int row, int mode, int kind) {
    // Searches the other side, with offence in 0 to 10 and defence in 11 to 21. Mode goes to
    // compute_vector, so a nonzero mode changes the step of each man examined, not just the one
    // returned. The result is -1 if none is closer than 900.
    int first = is_offence(row) ? 11 : 0;
    int best = -1;
    int best_d = 900;
    int best_dy = 900;
    for (int f = first; f <= first + 10; ++f) {
        if (man[f].task == kTaskDiveAtMan) continue;
        int d = vector_distance(compute_vector(f, row, mode, kind));
        int dy = std::abs(man[f].y - man[row].y);
        // Equal distances go to the man nearer in y, which the longer-axis measure cannot tell
        // apart: at 12 units, a y gap of 3 beats 9.
        if (d < best_d || (d == best_d && best >= 0 && dy < best_dy)) {
            best = f;
            best_d = d;
            best_dy = dy;
        }
    }
    return best;
}

int nearest_man_in_front(int row, int kind, int limit) {
    int first = is_offence(row) ? 11 : 0;
    int best = -1;
    int best_d = limit;
    const int s = poss_sign();
    for (int f = first; f <= first + 10; ++f) {
        // Men level with row or behind it, seen in the direction of possession, are skipped. The
        // limit is exclusive and mode 0 leaves their steps alone.
        if ((man[f].x - man[row].x) * s <= 0) continue;
        int d = vector_distance(compute_vector(f, row, 0, kind));
        if (d < best_d) {
            best = f;
            best_d = d;
        }
    }
    return best;
}

int closest_man_to_ball(int first, int kind) {
    int best = -1;
    int best_d = 900;
    // first picks the side, 0 or 11, and the second bound keeps the search off the figures that
    // are not men.
    for (int f = first; f <= first + 10 && f <= 21; ++f) {
        int d = vector_distance(compute_vector(f, kBallFig, 0, kind));
        if (d < best_d) {
            best = f;
            best_d = d;
        }
    }
    // Stored on the ball's figure as well; if nobody is within range, its earlier target stays.
    if (best >= 0) man[kBallFig].target = static_cast<int8_t>(best);
    return best;
}

void chg_p(int r) {
    if (!is_man(r)) return;
    // Hands the ball's side to figure r: his team turns to blocking and the other team goes for
    // the ball. The carrier keeps his task, though his block is released like the rest.
    animation_phase += 1;
    current_poss = figure_side(r);
    int mine = is_offence(r) ? 0 : 11;
    int theirs = 11 - mine;
    for (int f = theirs; f <= theirs + 10; ++f) {
        release_block(f);
        // A man with the rough task keeps it, so that his action is not replaced by the chase.
        if (f != ball && man[f].task != kTaskRough) man[f].task = kTaskGoToBall;
    }
    for (int f = mine; f <= mine + 10; ++f) {
        release_block(f);
        if (f != ball) man[f].task = kTaskBlockAssigned;
    }
}
