/*
 * Drives the figures in two stages: a task code picks what a figure wants and an action code moves
 * it, each looked up in a table indexed by the code. A run begins in start_running_T, which sets
 * both sides to work. start_running then makes the runner the holder and fixes his end spot, and
 * run_fast_T steps him there and settles how the run ends. Pursuers and blockers read the same
 * shared state: ball names the holder, tackler the man meant to stop him, and end_frame the close
 * of the animation.
 */
#include "animation/tasks.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "animation/animation_records.h"
#include "animation/kick_animation.h"
#include "animation/movement.h"
#include "animation/pass_animation.h"
#include "animation/run_animation.h"
#include "core/penalties.h"
#include "core/random.h"
#include "records/call_codes.h"

namespace {

/// The figure holding the ball, or the ball itself while it is loose.
int holder() {
    // ball is a man's index while the ball is held; shoFumble sets it to kBallFig, so
    // man[holder()] works in both cases.
    return is_man(ball) ? ball : kBallFig;
}

/// Moves the figure along a vector it was just given.
void move_along(int fig, int32_t v) {
    move_in_direction_A(fig, find_facing(fig, v));
}

/// Heads for (x, y) and moves.
void head_for(int fig, int x, int y) {
    // The destination is clamped to the field (x 9 to 1071, y 28 to 198) and must be stored before
    // compute_vector, which aims at it.
    man[fig].dest_x = static_cast<int16_t>(std::clamp(x, 9, 1071));
    man[fig].dest_y = static_cast<int16_t>(std::clamp(y, 28, 198));
    move_along(fig, compute_vector(fig, fig, 1, 2));
}

/// Runs straight downfield (for the side in possession) at `speed`.
void run_downfield(int fig, int speed, int action) {
    // Sets only the step and the action; unlike move_along, nothing moves here.
    man[fig].dx = to_step(speed * poss_sign());
    man[fig].dy = 0;
    man[fig].action = action;
}

/// The holder is behind the line of scrimmage.
bool holder_behind_line() {
    // off_sign() makes one test serve both directions: attacking toward smaller x with the line at
    // 500, a holder at 520 gives 20 * -1 = -20, so he is behind. A holder exactly on the line is
    // not.
    return (man[holder()].x - scrimmage()) * off_sign() < 0;
}

}  // namespace

// ---- dispatch ----------------------------------------------------------------

/// A task or an action of one figure.
using FigureStep = void (*)(int fig);

/// One row of a dispatch table: a code and what it runs.
template <typename Code>
struct Step {
    // Kept only for the compile-time order check; the dispatchers go by the row's index.
    Code code;
    FigureStep step;
};

/// Each row stands at its own code, so a table indexes by code.
template <typename Code, std::size_t N>
constexpr bool in_code_order(const Step<Code> (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].code != static_cast<Code>(i)) return false;
    return true;
}

/// What each code runs; 0 and unknown codes stand still.
constexpr Step<AnimTask> kAnimTaskSteps[] = {
    {kTaskNone, nullptr},
    {kTaskBallKick, ball_kick_T},
    {kTaskCoverKo, cover_ko_T},
    {kTaskKick, kick_T},
    {kTaskReceiveKo, receive_ko_T},
    {kTaskDefendKo, defend_ko_T},
    {kTaskPuntBlock, punt_block_T},
    {kTaskPretBlock, pret_block_T},
    {kTaskBallToHolder, ball_to_holder_T},
    {kTaskPunt, punt_T},
    {kTaskHoldBall, hold_ball_T},
    {kTaskKickFg, kick_fg_T},
    {kTaskFgBlock, fg_block_T},
    {kTaskRushFg, rush_fg_T},
    {kTaskRespondToFg, respond_to_fg_T},
    {kTaskBlockedKick, blocked_kick_T},
    {kTaskPass, pass_T},
    {kTaskHbPass, hb_pass_T},
    {kTaskRunPattern, run_pattern_T},
    {kTaskWatchForBall, watch_for_ball_T},
    {kTaskBallPass, ball_pass_T},
    {kTaskCoverMan, cover_man_T},
    {kTaskCoverZone, cover_zone_T},
    {kTaskBallToQb, ball_to_qb_T},
    {kTaskTakeSnap, take_snap_T},
    {kTaskScramble, scramble_T},
    {kTaskHandoff, handoff_T},
    {kTaskPitch, pitch_T},
    {kTaskTakeHandoff, take_handoff_T},
    {kTaskTakePitch, take_pitch_T},
    {kTaskQbDraw, qb_draw_T},
    {kTaskQbDrop, qb_drop_T},
    {kTaskBlockSweep, block_sweep_T},
    {kTaskPullRight, pull_right_T},
    {kTaskPullLeft, pull_left_T},
    {kTaskPitchedBall, pitched_ball_T},
    {kTaskGoToBall, go_to_ball_T},
    {kTaskBlockAssigned, block_assigned_T},
    {kTaskBlockMan, block_man_T},
    {kTaskRunFast, run_fast_T},
    {kTaskDiveAtMan, dive_at_man_T},
    {kTaskTackler, tackler_T},
    {kTaskThrowPass, throw_pass_T},
    {kTaskCelebrate, celebrate_T},
    {kTaskWalkSouth, walk_south_T},
    {kTaskWalkNorth, walk_north_T},
    {kTaskReachForBall, reach_for_ball_T},
    {kTaskRough, rough_T},
    {kTaskStartRunning, start_running_T},
    {kTaskBfBlock, bf_block_T},
};
// Stops the build when a row is missing or out of place, since the lookup would otherwise run
// another code's function.
static_assert(std::size(kAnimTaskSteps) == kAnimTaskCount && in_code_order(kAnimTaskSteps));

void anim_task(int fig) {
    if (fig < 0 || fig >= kNumFigures) return;
    // The code is read before the step runs, so a task that assigns a new task to its own figure
    // takes effect at the next dispatch.
    const int code = man[fig].task;
    FigureStep step = code > 0 && code < kAnimTaskCount ? kAnimTaskSteps[code].step : nullptr;
    (step != nullptr ? step : remain_still_A)(fig);
}

/// What each code runs; 0 and unknown codes stand still.
constexpr Step<AnimAction> kAnimActionSteps[] = {
    {kActStill, nullptr},
    {kActKicking, kicking_A},
    {kActBallKick, ball_kick_A},
    {kActBallToHolder, ball_to_holder_A},
    {kActDropBack, drop_back_A},
    {kActBallPass, ball_pass_A},
    {kActBallToQb, ball_to_qb_A},
    {kActRollout, rollout_A},
    {kActCatchBall, catch_ball_A},
    {kActPumpFake, pump_fake_A},
    {kActQbDrop, qb_drop_A},
    {kActHandoff, handoff_A},
    {kActRunOption, run_option_A},
    {kActPitchedBall, pitched_ball_A},
    {kActRunNorth, run_north_A},
    {kActRunSouth, run_south_A},
    {kActRunEast, run_east_A},
    {kActRunWest, run_west_A},
    {kActRunNortheast, run_northeast_A},
    {kActRunNorthwest, run_northwest_A},
    {kActRunSoutheast, run_southeast_A},
    {kActRunSouthwest, run_southwest_A},
    {kActDefBackPeddle, def_back_peddle_A},
    {kActCoverBall, cover_ball_A},
    {kActBallOnGround, ball_on_ground_A},
    {kActBlock, block_A},
    {kActDiveAtMan, dive_at_man_A},
    {kActShoTackle, shoTackle_A},
    {kActCelebrate, celebrate_A},
    {kActWalkSouth, walk_south_A},
    {kActWalkNorth, walk_north_A},
    {kActReachForBall, reach_for_ball_A},
    {kActRough, rough_A},
};
// A new action code needs its row at the matching position here, as for the tasks.
static_assert(std::size(kAnimActionSteps) == kAnimActionCount && in_code_order(kAnimActionSteps));

void anim_action(int fig) {
    if (fig < 0 || fig >= kNumFigures) return;
    const int code = man[fig].action;
    FigureStep step = code > 0 && code < kAnimActionCount ? kAnimActionSteps[code].step : nullptr;
    (step != nullptr ? step : remain_still_A)(fig);
}

// ---- starting a run ------------------------------------------------------------

void start_running_T(int fig) {
    man_s& m = man[fig];
    // The run starts only once the delay is used up; the ball figure cannot start one.
    if (m.delay >= 1 || !is_man(fig)) {
        remain_still_A(fig);
        return;
    }
    // A catch by the side that already has the ball is no change of hands:
    // the play's own end spot still counts.
    if (figure_side(fig) != current_poss) chg_p(fig);
    m.delay = 0;
    // First index of the runner's side: 0 for the offence (0 to 10), 11 for the defence (11 to
    // 21). 11 - mine then gives the other side's first index.
    int mine = is_offence(fig) ? 0 : 11;
    int theirs = 11 - mine;
    for (int f = mine; f <= mine + 10; ++f)
        if (f != fig) man[f].task = kTaskBlockAssigned;
    // A figure sent to rough keeps that task; the other opponents chase the ball.
    for (int f = theirs; f <= theirs + 10; ++f)
        if (man[f].task != kTaskRough) man[f].task = kTaskGoToBall;
    start_running(fig);
}

void start_running(int r) {
    if (!is_man(r)) return;
    man_s& m = man[r];
    // The first phase ends at ball_x0, later phases at ball_x1. set_dest_x reads this value, so it
    // is loaded first.
    m.dest_x = static_cast<int16_t>(animation_phase == 0 ? ball_x0 : ball_x1);
    ball = r;
    man_s& bl = man[kBallFig];
    // The ball figure is parked, or it would carry on with its own task beside the runner.
    bl.task = kTaskNone;
    bl.action = kActStill;
    bl.pose = 75;
    bl.step = 0;
    remain_still_A(kBallFig);
    if ((animation_phase == 0 && shown_play_kind() == kKindRun && anim_result.yards > 8) ||
        phase_result() == kResultTouchdown)
        raise_speed(r, m.speed + 1);
    const int rc = anim_result.result_code;
    const int sc = anim_result.scoring_code;
    // The scoring code tells how a return ends; a runner of the play itself
    // downs the ball only when the play's own result is a touchback.
    const bool touchback =
        rc == kResultTouchback || (animation_phase >= 1 && sc == kScoringTouchback);
    if (!touchback) {
        // Both coordinates must be final before distance_to_dest is measured below.
        set_dest_x(r);
        set_dest_y(r);
        m.task = kTaskRunFast;
        m.block_kind = -1;
        // A first choice that holds until run_fast_T, which picks the tackler anew on each call.
        tackler = nearest_man(r, 1, 2);
        if (m.action == kActCatchBall && distance_to_dest(r, r) <= 8) {
            // Caught at the spot: he stops there.
            m.action = kActStill;
            // With the destination under his feet the next run_fast_T finds a distance of 0 and
            // goes straight to the ending. Leaving kActCatchBall also lets that ending count as a
            // touchdown run.
            m.dest_x = m.x;
            m.dest_y = m.y;
        } else {
            run_fast_T(r);
        }
        return;
    }
    // A touchback: he downs the ball where he stands.
    if (rc == kResultInterception && sc == kScoringTouchback) set_end_of_play_tasks(1, 0);
    m.pose = animation_phase == 0 ? 25 : 36;
    m.step = 0;
    m.task = kTaskNone;
    m.action = kActStill;
    m.dx = 0;
    m.dy = 0;
    m.delay = 2;
    // The end is only pulled in, never pushed out: at frame 40 an end_frame of 60 becomes 44,
    // while 42 stays.
    end_frame = std::min(end_frame, num_frames + 4);
}

// Expects dest_x to hold the raw end spot already. A scoring runner still outside the end zone is
// sent 9 * (v + 1) units deeper: with v = 1 toward larger x, 1000 becomes 1018, and 1060 would
// give 1078 but is clamped to 1071. A runner already inside keeps his spot.
void set_dest_x(int r) {
    man_s& m = man[r];
    // Drawn on every call, so the random sequence does not depend on whether the play scores.
    int v = Random(3);
    int d = m.dest_x;
    // A scoring run ends a little way into the end zone, never on the line.
    if (phase_result() == kResultTouchdown && ((d > 989 && m.x <= 989) || (d < 91 && m.x >= 91)))
        d += (v + 1) * 9 * poss_sign();
    m.dest_x = static_cast<int16_t>(std::clamp(d, 9, 1071));
}

// Derives the end y from the way he faces. In bounds he drifts 9 units sideways: with s = 1 and y
// = 100, an eastward facing gives 109 and a westward one 91; s = -1 swaps them.
void set_dest_y(int r) {
    man_s& m = man[r];
    const int s = off_sign();
    const bool differ = s > 0;  // the offence attacks toward larger x
    const int f = m.facing;
    const bool north_south = f == kFaceS || f == kFaceN;
    const bool eastward = f == kFaceE || f == kFaceSE || f == kFaceNE;
    int y;
    // 26 and 202 lie just outside the 28 to 198 band used in bounds, so the runner really crosses
    // the sideline. With s = 1, an eastward runner at y = 90 goes to 202, one at 60 to 26.
    if (ends_out_of_bounds()) {
        if (north_south)
            y = m.y < 112 ? 26 : 202;
        else if (eastward)
            y = differ ? (m.y < 70 ? 26 : 202) : 26;
        else
            y = differ ? (m.y < 155 ? 26 : 202) : 202;
        m.dest_y = static_cast<int16_t>(y);
        return;
    }
    if (north_south)
        y = m.y;
    else if (eastward)
        y = m.y + 9 * s;
    else
        y = m.y - 9 * s;
    m.dest_y = static_cast<int16_t>(std::clamp(y, 28, 198));
}

// ---- the ball carrier ------------------------------------------------------------

void run_fast_T(int r) {
    // Each call either takes one step toward the destination and returns at step 5, or, when the
    // destination is within reach, goes through the ending in steps 6 to 9.
    if (!is_man(r)) return;
    man_s& m = man[r];
    const int32_t v = compute_vector(r, r, 1, 2);
    const int D = vector_distance(v);
    const int S = m.speed;
    const int ps = poss_sign();
    // Within one step counts as there: at speed 8 a remaining distance of 7 ends the run, so he
    // cannot overshoot and turn back.
    const bool arrived = D <= S;
    const bool in_end_zone = ps < 0 ? m.x <= 90 : m.x >= 990;
    // A man still catching the ball in the end zone has not yet scored by running.
    const bool td_run = arrived && in_end_zone && m.action != kActCatchBall;
    const bool td_phase = phase_result() == kResultTouchdown;

    // 2. The man who will make the tackle speeds up when the runner gets away.
    const int t = nearest_man(r, 0, 2);
    tackler = t;
    // Both gaps must exceed 18. With the runner 30 ahead and 40 from his spot, a tackler 60 from
    // that spot is 20 worse off and gains one unit of speed. On a touchdown nobody is helped to
    // catch him.
    if (is_man(t) && (m.x - man[t].x) * ps > 18 && !td_phase &&
        distance_to_dest(t, r) - distance_to_dest(r, r) > 18)
        raise_speed(t, man[t].speed + 1);

    // 3. Opponents close to his next step dive at him.
    const int first = is_offence(r) ? 11 : 0;
    for (int o = first; o <= first + 10; ++o) {
        man_s& op = man[o];
        if (op.delay != 0 || man_on_ground(o)) continue;
        // Measured from where the runner will be after his step: at x = 500 with dx = 8 an
        // opponent at 525 is 17 away and close, one at 526 is not.
        bool close = std::abs(op.y - (m.y + m.dy)) <= 8 && std::abs(op.x - (m.x + m.dx)) <= 17 &&
                     same_direction(m.facing, op.facing);
        // The chosen tackler does not dive here but has his speed tuned to meet the runner at the
        // end spot. With S = 8, D = 60 and a gap of 30 he gets 9; once close he drops to 7. On a
        // touchdown he dives like the others.
        if (o == t && !td_phase) {
            int dist = distance_to_current(o, r);
            if (D < 72 && dist > 18)
                raise_speed(o, S + 1);
            else if (close)
                op.speed = static_cast<int8_t>(std::max(0, S - 1));
            else if (dist > 9)
                raise_speed(o, std::max<int>(op.speed, S));
        } else if (close) {
            dive_at_man_T(o);
        }
    }

    // 4. He sidesteps the man in front of him.
    if (!ends_out_of_bounds() && D > 18) {
        // The runner is pushed 4 units away from the man ahead: with that man at a larger y, dy
        // goes from 2 to -2. With nobody within reach he straightens out.
        int n = nearest_man_in_front(r, 0, 36);
        if (n >= 0)
            m.dy = to_step(m.dy + (m.y < man[n].y ? -4 : 4));
        else
            m.dy = 0;
    }
    // The end spot follows the sidestep, so he does not swing back to his old line. A run out of
    // bounds keeps its sideline target. v was taken before this change and still sets the facing
    // below.
    if (!ends_out_of_bounds()) m.dest_y = static_cast<int16_t>(std::clamp(m.y + m.dy, 28, 198));

    // 5. On his way.
    if (!arrived) {
        if (D < 18 && is_man(t) && distance_to_current(t, r) < 18) dive_at_man_T(t);
        move_in_direction_A(r, m.action == kActCatchBall ? m.facing : find_facing(r, v));
        return;
    }

    // 6. Arrived.
    const int rc = anim_result.result_code;
    const int sc = anim_result.scoring_code;
    const int ret = anim_result.return_yards;
    bool stops = false;
    // A fumble lost in the first phase and then returned must leave time for the return, so its
    // end is not pulled in.
    if (!(animation_phase == 0 && rc == kResultFumbleLost && ret > 0))
        end_frame = std::min(end_frame, num_frames + 3);
    // The end zone behind the runner, the opposite one to in_end_zone.
    const bool own_end_zone = ps < 0 ? m.x >= 990 : m.x <= 90;
    if ((phase_result() == kResultFumbleLost && ret == 0) || (own_end_zone && sc == kScoringSafety))
        stops = true;
    if (ends_out_of_bounds()) {
        // He is put exactly on his end spot; the y limits are wider here so that the sideline
        // targets 26 and 202 survive.
        m.x = static_cast<int16_t>(std::clamp<int>(m.dest_x, 9, 1071));
        m.y = static_cast<int16_t>(std::clamp<int>(m.dest_y, 23, 202));
    }

    // 7. Tackled, out of bounds, or the ball comes loose.
    if (!td_run) {
        const int pr = phase_result();
        if (pr != kResultFumbleLost && pr != kResultFumbleKept) {
            // A run out of bounds still ends in a tackle when the tackler is within 18 or the play
            // carries a personal foul; otherwise he steps out on his feet.
            if (!ends_out_of_bounds() || play_penalty_id() == kPenPersonalFoul ||
                (is_man(t) && distance_to_current(t, r) <= 18)) {
                m.action = kActShoTackle;
            } else {
                stops = true;
                // Picks between two mirrored choices per side: at y = 150 with possession equal to
                // the direction, both tests are true, one is false, and an offensive runner gets
                // pose 8.
                bool one = (m.y > 105) != (current_poss == shown_play().direction);
                bool off = is_offence(r);
                m.pose = one ? (off ? 7 : 50) : (off ? 8 : 51);
                m.step = 0;
                m.action = kActStill;
                m.dx = 0;
                m.dy = 0;
                end_frame = std::min(end_frame, num_frames + 1);
            }
        } else {
            // This may replace the global tackler, so the steps below read it afresh instead of t.
            shoFumble(animation_phase);
        }
    }

    // 8. Celebrations.
    if (!stops && !td_run) {
        // A loss that ends the passer's play or comes on fourth down is celebrated by the tackler
        // alone.
        if (rc == kResultLoss && (passer_keeps_ball() || shown_play().down == 4) &&
            is_man(tackler)) {
            man_s& tk = man[tackler];
            tk.task = kTaskCelebrate;
            tk.action = kActCelebrate;
            tk.step = 0;
        }
    } else if (sc == kScoringFumbleLost) {
        set_end_of_play_tasks(0, 0);
    } else {
        // A stop gives (1, 0), a first-phase touchdown (0, 1), a later one (1, 1).
        set_end_of_play_tasks(stops ? 1 : (animation_phase >= 1 ? 1 : 0), stops ? 0 : 1);
    }

    // 9. A touchdown.
    if (td_run) {
        // Comes after step 8 so that the scorer's own side has the last word, whatever the phase
        // suggested.
        set_end_of_play_tasks(is_offence(r) ? 0 : 1, 1);
        // The tackler is taken off his walk-off to go on after the runner, and brings him down if
        // within 8.
        if (play_penalty_id() == kPenPersonalFoul && is_man(tackler)) {
            man[tackler].task = kTaskGoToBall;
            if (distance_to_current(tackler, r) <= 8) m.action = kActShoTackle;
        }
    }
}

void set_end_of_play_tasks(int side, int stopped) {
    const int first = side == 0 ? 0 : 11;
    for (int f = first; f <= first + 10; ++f) {
        // Left out are a holder on the celebrating side when stopped is 0, unless he is also the
        // tackler, and a tackler among figures 0 to 10, unless he holds the ball and stopped is
        // set.
        bool alone = (f == ball && stopped == 0 && f != tackler) ||
                     (side == 0 && f == tackler && !(f == ball && stopped != 0));
        if (alone) continue;
        man_s& m = man[f];
        m.task = kTaskCelebrate;
        m.action = kActCelebrate;
        m.dx = 0;
        m.dy = 0;
        m.pose = side == 0 ? 64 : 65;
        if (f == ball || f == tackler) m.step = 0;
    }
    const int other = 11 - first;
    const int hx = man[holder()].x;
    // The two tests are compared, so crossing midfield (540) or changing direction flips the way
    // off: equal sides with the holder at x = 300 gives true against true, hence south.
    const bool walk_north = (shown_play().offense_side == shown_play().direction) != (hx < 540);
    for (int f = other; f <= other + 10; ++f) {
        man_s& m = man[f];
        m.task = walk_north ? kTaskWalkNorth : kTaskWalkSouth;
        if (f == ball) {
            // A holder in the middle of being tackled is left to finish that first.
            if (m.action != kActShoTackle) m.delay = 2;
        } else if (Random(100) <= 49) {
            // About half the men start walking at once and the rest at their next dispatch, so the
            // side does not move in step.
            anim_task(f);
            anim_action(f);
        }
    }
}

void shoFumble(int phase) {
    // The dropper's index is saved because ball is overwritten before he is handled below.
    const int h = ball;
    if (!is_man(h)) return;
    man_s& m = man[h];
    man_s& bl = man[kBallFig];
    // The ball drops at the runner's end x and his current y. Destination and position are equal,
    // so it has nowhere left to travel.
    bl.x = m.dest_x;
    bl.dest_x = m.dest_x;
    bl.y = m.y;
    bl.dest_y = m.y;
    bl.task = kTaskBallKick;
    bl.action = kActBallOnGround;
    bl.speed = 9;
    ball = kBallFig;
    // Everyone is sent after the ball first; the dropper's own task is cleared afterwards, so this
    // order matters.
    for (int f = 0; f <= 21; ++f) man[f].task = kTaskGoToBall;
    cover_ball_A(h);
    m.delay = 3;
    m.task = kTaskNone;
    const int rc = anim_result.result_code;
    const int sc = anim_result.scoring_code;
    // The meaning turns with the phase: in the first a lost fumble goes to the defence, while on a
    // return the defence has the ball and recovers when it is kept.
    const bool defence_recovers = phase == 0 ? rc == kResultFumbleLost : sc == kScoringFumbleKept;
    // tackler now names the recovering side's man nearest the ball, and go_to_ball_T lets him come
    // closer to it than the others.
    tackler = closest_man_to_ball(defence_recovers ? 11 : 0, 2);
    // Set outright, so it can also lengthen the animation. A first-phase fumble with return yards
    // keeps its end for the runback.
    if (phase >= 1 || anim_result.return_yards == 0) end_frame = num_frames + 5;
}

// ---- pursuit ----------------------------------------------------------------------

void go_to_ball_T(int fig) {
    man_s& m = man[fig];
    // Stored here too because tackler_T calls this directly; from then on the figure is dispatched
    // as a plain pursuer.
    m.task = kTaskGoToBall;
    const man_s& bl = man[kBallFig];
    if (dframes <= 0) {
        // Before the snap: creep toward the ball.
        move_along(fig, compute_vector(fig, kBallFig, 1, 0));
        return;
    }
    const int h = holder();
    const man_s& hm = man[h];
    // Positive when the figure is ahead of the holder in the direction of the run.
    const int d = (m.x - hm.x) * poss_sign();
    int kind;
    if (h == kBallFig ||
        (hm.task == kTaskRunFast && !(distance_to_dest(fig, h) < distance_to_dest(h, h))))
        kind = 2;
    else if (d < 73)
        kind = 1;
    else
        kind = 0;
    const int32_t v = compute_vector(fig, h, 1, kind);
    const int dir = find_facing(fig, v);
    // A grounded figure does nothing more until get_up reports him on his feet.
    if (man_on_ground(fig) && !get_up(fig)) return;

    if (h == kBallFig && bl.task == kTaskBallPass) {
        // A pass in the air: stop under its landing point.
        if (distance_to_dest(fig, kBallFig) < m.speed) {
            m.pose = is_offence(fig) ? 5 : 48;
            m.step = 0;
            m.action = kActStill;
            m.facing = kFaceS;
        } else {
            move_in_direction_A(fig, dir);
        }
        return;
    }
    if (h != kBallFig && (hm.x - m.x) * poss_sign() > 144) {
        // Too far behind to catch him: he gives up.
        m.pose = is_offence(fig) ? 5 : 45;
        m.step = static_cast<int8_t>(Random(2) * 2);
        // Without a task he stays out of the chase until something assigns him a new one.
        m.task = kTaskNone;
        m.action = kActStill;
        return;
    }
    if (h == kBallFig && bl.action == kActBallOnGround) {
        int dist = distance_to_current(fig, kBallFig);
        // On a blocked kick the ball's own target never falls on it. Otherwise the tackler must
        // come within 9 and the others within 18: at 12 the others drop while he runs on to the
        // ball.
        bool falls = bl.task == kTaskBlockedKick ? (fig != bl.target && dist < 19)
                                                 : dist < (fig == tackler ? 9 : 18);
        if (falls)
            m.action = kActCoverBall;
        else
            move_in_direction_A(fig, dir);
        return;
    }
    if (h != kBallFig) {
        const bool td_phase = phase_result() == kResultTouchdown;
        if (fig == tackler && d > 18 && distance_to_dest(fig, h) < distance_to_dest(h, h)) {
            if (std::abs(m.y - hm.y) > 9) {
                // Straight across into the runner's path.
                m.dx = 0;
                // Capped by the remaining gap so that he does not cross the runner's line: a gap
                // of 20 at speed 8 moves 8, a gap of 10 at speed 12 moves 10.
                m.dy = to_step(sgn(hm.y - m.y) * std::min<int>(m.speed, std::abs(hm.y - m.y)));
                move_in_direction_A(fig, m.dy * off_sign() > 0 ? kFaceE : kFaceW);
            } else {
                // Already in the runner's path, he stands and lets him come.
                m.pose = is_offence(fig) ? 19 : 40;
                m.action = kActStill;
                m.facing = is_offence(fig) ? kFaceN : kFaceS;
            }
        } else if (distance_to_current(fig, h) <= 13 && hm.action != kActCatchBall) {
            m.facing = static_cast<int8_t>(dir);
            // Others dive as soon as they are near. The tackler keeps running, because run_fast_T
            // settles his tackle at the end spot, except on a touchdown.
            if (fig != tackler || td_phase)
                dive_at_man_T(fig);
            else
                move_in_direction_A(fig, dir);
        } else if (hm.dx == 0 && hm.dy != 0 && distance_to_current(fig, h) > 72) {
            // Against a runner going purely sideways and still far off, he mirrors the sideways
            // step to stay in front of him.
            m.dx = 0;
            m.dy = hm.dy;
            move_in_direction_A(fig, hm.dy * off_sign() > 0 ? kFaceE : kFaceW);
        } else {
            move_in_direction_A(fig, dir);
        }
        // A tackler who has lost his angle lets go of any block.
        if (fig == tackler && !(distance_to_dest(fig, h) < distance_to_dest(h, h)))
            release_block(fig);
        // A step that would land exactly on the holder is shortened by one on each moving axis, so
        // 5 and -3 become 4 and -2.
        if (m.x + m.dx == hm.x && m.y + m.dy == hm.y) {
            m.dx = static_cast<int8_t>(m.dx - sgn(m.dx));
            m.dy = static_cast<int8_t>(m.dy - sgn(m.dy));
        }
        return;
    }
    move_in_direction_A(fig, dir);
}

void tackler_T(int fig) {
    man_s& m = man[fig];
    release_block(fig);
    m.hold = 0;
    const int h = ball;
    if (is_man(h)) {
        int a = distance_to_dest(h, h);
        if (a > 0) {
            // The speed that brings him to the spot together with the runner: 90 units away
            // against 60 at speed 8 needs 12. The guard above avoids dividing by zero, and a
            // faster man is never slowed.
            int need = distance_to_dest(fig, h) * man[h].speed / a;
            if (m.speed < need) raise_speed(fig, need);
        }
    }
    go_to_ball_T(fig);
}

// ---- blocking -----------------------------------------------------------------------

int find_block_target(int b, bool near_line, bool backfield, int limit) {
    const int first = is_offence(b) ? 11 : 0;
    const int h = holder();
    const int own = distance_to_current(b, h);
    const int line = scrimmage();
    const int s = off_sign();
    int best = -1;
    // With best_dy at 900 a man at exactly the limit is still accepted through the tie test; among
    // equal distances the smaller sideways gap wins.
    int best_d = limit;
    int best_dy = 900;
    for (int o = first; o <= first + 10; ++o) {
        const man_s& m = man[o];
        if (m.engaged_with != -1 || man_on_ground(o) || m.facing == man[b].facing) continue;
        // An opponent nearer the holder than the blocker has already got past him.
        if (distance_to_current(o, h) < own) continue;
        // Positive on the defence's side of the line. With the line at 500 and s = 1, a backfield
        // blocker takes an opponent at 491 (-9) but not at 492 (-8).
        int depth = (m.x - line) * s;
        if (near_line && depth > 9) continue;
        if (backfield && depth >= -8) continue;
        int d = distance_to_current(b, o);
        int dy = std::abs(m.y - man[b].y);
        if (d < best_d || (d == best_d && dy < best_dy)) {
            best = o;
            best_d = d;
            best_dy = dy;
        }
    }
    return best;
}

void block_assigned_T(int fig) {
    // Set before the call, because block_man_T reads the task to tell backfield blockers apart.
    man[fig].task = kTaskBlockAssigned;
    block_man_T(fig);
}

void bf_block_T(int fig) {
    // The task is left as it is, so block_man_T still sees kTaskBfBlock.
    block_man_T(fig);
}

void block_man_T(int fig) {
    man_s& m = man[fig];
    const int h = holder();
    const man_s& hm = man[h];
    const int ps = poss_sign();
    // Distance ahead of the holder; negative when the blocker trails him.
    const int t = (m.x - hm.x) * ps;
    const bool play_phase = animation_phase == 0;
    const bool behind_line = holder_behind_line();
    // Backfield and pocket blocking both end once the holder reaches the line; the general rules
    // apply from there.
    const bool backfield = m.task == kTaskBfBlock && behind_line;
    const bool pocket = shown_play_kind() == kKindPass && play_phase && behind_line;
    const bool behind = (shown_play_kind() == kKindRun || shown_play_kind() == kKindPass) &&
                        play_phase && behind_line;

    if (man_on_ground(fig) && !get_up(fig)) return;
    if (behind && t < -72) {
        // Left far behind the play: he stops blocking.
        release_block(fig);
        m.pose = anim_result.result_code == kResultTouchdown ? 64 : 2;
        m.step = 0;
        m.task = kTaskNone;
        m.action = kActStill;
        return;
    }
    // A valid target is kept from call to call. The search reach depends on the job: 27 in the
    // backfield, 72 in the pocket, 225 elsewhere.
    if (!is_man(m.target)) {
        m.target = -1;
        int found = backfield ? find_block_target(fig, false, true, 27)
                    : pocket  ? find_block_target(fig, true, false, 72)
                              : find_block_target(fig, false, false, 225);
        m.target = static_cast<int8_t>(found);
    }
    const int s = off_sign();
    const int side_y = (fig == 1 ? -13 : 13) * s;
    if (!is_man(m.target)) {
        const man_s& bl = man[kBallFig];
        // On a screen the blockers wait while the pass still has more than 27 to travel, then lead
        // downfield until they near an end of the field.
        if (shown_play_kind() == kKindPass && call_play() == kPlayScreen) {
            if (ball == kBallFig && bl.task == kTaskBallPass &&
                distance_to_dest(kBallFig, kBallFig) > 27)
                remain_still_A(fig);
            else if (m.x >= 73 && m.x <= 1007)
                run_downfield(fig, m.speed, kActRunNorth);
            else {
                remain_still_A(fig);
                m.pose = 2;
            }
        } else if (shown_play_kind() == kKindPass && backfield) {
            // He guards a point beside the passer's destination: for (400, 110), s = 1 and figure
            // 2 that is (409, 123). Once there, or with a rusher within reach, he becomes an
            // ordinary blocker.
            int px = hm.dest_x + 9 * s;
            int py = hm.dest_y + side_y;
            if (find_block_target(fig, false, true, 18) >= 0 ||
                xy_dist(m.x, m.y, px, py) <= m.speed) {
                m.task = kTaskBlockAssigned;
                remain_still_A(fig);
            } else {
                m.dest_x = static_cast<int16_t>(std::clamp(px, 9, 1071));
                m.dest_y = static_cast<int16_t>(std::clamp(py, 28, 198));
                compute_vector(fig, fig, 1, 2);
                m.action = kActRunNorth;
            }
        } else if (backfield) {
            remain_still_A(fig);
            // He gives ground 4 units on odd frames only, and stops once 72 behind the line.
            if (num_frames % 2 != 0 && (m.x - scrimmage()) * s > -72) {
                m.dx = static_cast<int8_t>(-4 * s);
                m.dy = static_cast<int8_t>((m.y > anim_lateral ? 4 : -4) * s);
                move_man(fig, m.pose, m.pose);
            }
        } else if (pocket) {
            // Early after the snap a man well ahead of the passer backs up straight; later he
            // takes his place beside the passer's destination.
            if (dframes <= 10 && t > 9) {
                remain_still_A(fig);
                if (num_frames % 2 != 0) {
                    m.dx = static_cast<int8_t>(-4 * s);
                    m.dy = 0;
                    move_man(fig, m.pose, m.pose);
                }
            } else {
                m.dest_x = static_cast<int16_t>(std::clamp(hm.dest_x + 9 * s, 9, 1071));
                m.dest_y = static_cast<int16_t>(std::clamp(hm.dest_y + side_y, 28, 198));
                compute_vector(fig, fig, 1, 2);
                m.action = kActRunNorth;
            }
        } else if ((!is_offence(fig) && play_phase) || (is_offence(fig) && !play_phase) ||
                   m.x < 73 || m.x > 1007) {
            remain_still_A(fig);
        } else if (t < 0 || nearest_man_in_front(fig, 0, 135) < 0) {
            // With the holder ahead of him, or nobody in front to block, he moves toward the
            // holder.
            move_along(fig, compute_vector(fig, h, 1, 0));
        } else {
            run_downfield(fig, m.speed - 2, is_offence(fig) ? kActRunNorth : kActRunSouth);
        }
    } else {
        const int tg = m.target;
        // Marks the opponent as taken, so find_block_target passes him over for other blockers.
        man[tg].engaged_with = static_cast<int8_t>(fig);
        const int32_t v = compute_vector(fig, tg, 1, 0);
        const int dir = find_facing(fig, v);
        m.facing = static_cast<int8_t>(dir);
        // The tackler is let go at once, or a block could keep him from the tackle the play needs;
        // any other block breaks at random now and then.
        if (tg == tackler || Random(100) <= 7) {
            release_block(fig);
            remain_still_A(fig);
        } else if (distance_to_current(fig, tg) <= 18) {
            m.action = kActBlock;
        } else {
            move_in_direction_A(fig, dir);
        }
    }
    if (m.action == kActStill && !man_on_ground(fig)) {
        m.pose = is_offence(fig) ? 2 : 48;
        m.step = 0;
    }
}

// ---- small tasks ---------------------------------------------------------------------

void dive_at_man_T(int fig) {
    if (!is_man(fig)) return;
    man[fig].task = kTaskDiveAtMan;
    man[fig].action = kActDiveAtMan;
}

void celebrate_T(int fig) {
    man_s& m = man[fig];
    if (man_on_ground(fig)) m.step = 0;
    m.pose = is_offence(fig) ? 64 : 65;
    if (fig == ball || fig == tackler) {
        m.action = kActCelebrate;
    } else {
        // Only the holder and the tackler go on celebrating; the rest freeze at a random step and
        // lose their task.
        m.task = kTaskNone;
        m.action = kActStill;
        m.step = static_cast<int8_t>(Random(3));
    }
}

void walk_south_T(int fig) {
    if (man_on_ground(fig) && !get_up(fig)) return;
    // A dive under way is finished before he walks off.
    if (man[fig].action != kActDiveAtMan) man[fig].action = kActWalkSouth;
}

void walk_north_T(int fig) {
    if (man_on_ground(fig) && !get_up(fig)) return;
    if (man[fig].action != kActDiveAtMan) man[fig].action = kActWalkNorth;
}

void reach_for_ball_T(int fig) {
    man_s& m = man[fig];
    if (man_on_ground(fig)) {
        // A grounded defender goes after the ball when the actual receiver is on offence; in the
        // other cases the man turns to blocking.
        m.task =
            (!is_offence(fig) && is_offence(actual_receiver)) ? kTaskGoToBall : kTaskBlockAssigned;
        m.action = kActReachForBall;
        return;
    }
    m.task = kTaskReachForBall;
    m.action = kActReachForBall;
}

void rough_T(int fig) {
    man_s& m = man[fig];
    // Without a valid passer on a pass play, figure 0 is the target.
    const int t = shown_play_kind() == kKindPass && is_man(qb_idx) ? qb_idx : 0;
    m.target = static_cast<int8_t>(t);
    // He hits once the target is less than one step away, and until then runs to the target's
    // current place.
    if (distance_to_current(fig, t) < m.speed) {
        m.action = kActRough;
    } else {
        head_for(fig, man[t].x, man[t].y);
    }
}
