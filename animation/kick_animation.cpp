/*
 * Choreographs kickoffs, punts and field goals, including their fakes. A set-up gives the figures
 * tasks, speeds and destinations; after that the _T functions choose what a figure does in a frame
 * and the _A functions carry out a movement. On punts and field goals the snap flies to the punter
 * or holder, his getting the ball turns the kicker's task into kTaskKick, and kick_T strikes the
 * ball at kick_x and sends it off. The landing then ends the play, leaves the ball on the ground
 * or lets the returner run. Figures 0-10 are the kicking side, 11-21 the receiving side, and x is
 * measured at 9 units a yard.
 */
#include "animation/kick_animation.h"

#include <algorithm>
#include <cstdlib>

#include "animation/animation_records.h"
#include "animation/movement.h"
#include "animation/pass_animation.h"
#include "animation/run_animation.h"
#include "animation/tasks.h"
#include "core/penalties.h"
#include "core/random.h"
#include "records/call_codes.h"

// The x at which kick_T strikes the ball. It has to be set before the kicker gets kTaskKick:
// sho_ko and sho_fg do so in the set-up, punt_T when the snap arrives.
int kick_x = 0;
// Stays 0 until kick_T strikes the ball, then 1 for the rest of the play. Blockers, rushers and
// returners read it to switch from their pre-kick to their post-kick behaviour, so each set-up
// clears it.
int kicked = 0;

namespace {

/// The receiving figure holding role code `role`: the defender with that
/// role, else the figure its place in the unit names; -1 none.
int receiving_figure(int role, int unit_first) {
    for (int f = 11; f <= 21; ++f)
        if (game.roles[f] == role) return f;
    // With unit_first 41, role 43 falls back to figure 13; a role below 41 or above 51 lands
    // outside 11-21 and gives -1.
    int f = 11 + role - unit_first;
    return f >= 11 && f <= 21 ? f : -1;
}

/// The punt returner, the figure with the returning task; -1 none.
int punt_returner() {
    for (int f = 11; f <= 21; ++f)
        if (man[f].task == kTaskReceiveKo) return f;
    return -1;
}

bool is_blocked_kick() {
    return anim_result.result_code == kResultPuntBlocked ||
           anim_result.result_code == kResultKickBlocked;
}

bool real_field_goal() {
    return call_kind() == kKindFieldGoal && call_play() == kPlayFieldGoal;
}

bool real_punt() {
    return call_kind() == kKindPunt && call_play() == kPlayPunt;
}

/// Figures of the kick units run straight downfield at full speed.
void run_straight(int fig) {
    man[fig].dx = static_cast<int8_t>(man[fig].speed * off_sign());
    man[fig].dy = 0;
    man[fig].action = kActRunNorth;
}

void move_toward_dest(int fig) {
    move_in_direction_A(fig, find_facing(fig, compute_vector(fig, fig, 1, 2)));
}

/// Defender or kicking figure standing set, facing `facing`, in pose `pose`.
void stand_set(int fig, int pose, int facing) {
    remain_still_A(fig);
    man[fig].pose = static_cast<uint8_t>(pose);
    man[fig].facing = static_cast<int8_t>(facing);
    man[fig].step = 0;
}

/// After a field goal's flight, defenders of even number and the rest.
void field_goal_reaction(int fig, int standing_pose) {
    // Everyone holds still while the ball has more than 143 units left to fly. After that
    // odd-numbered figures react to the result and even-numbered ones take the given pose, so a
    // line does not move as one man.
    int dist = distance_to_dest(kBallFig, kBallFig);
    if (dist > 143) {
        remain_still_A(fig);
        return;
    }
    if (fig % 2 != 0) {
        respond_to_fg_T(fig);
    } else {
        stand_set(fig, standing_pose, kFaceN);
    }
}

}  // namespace

// ---- set-ups --------------------------------------------------------------------

void sho_ko() {
    const int s = off_sign();
    man_s& bl = man[kBallFig];
    ball = kBallFig;
    kick_x = bl.x - 9 * s;
    kicked = 0;
    bl.dest_x = clamp_x(ball_x0, -300, 1400);
    // On a touchback nobody returns it: it is kicked to the near half.
    if (anim_result.result_code == kResultTouchback) anim_result.detail_code = kKickReturner1;
    const int returner_role = anim_result.detail_code;
    // The two ranges mirror each other about y 113: a draw of 20 lands the ball at 48 for the
    // first returner and at 178 for the other.
    bl.dest_y = static_cast<int16_t>(returner_role == kKickReturner1 ? 28 + Random(106)
                                                                     : 198 - Random(106));
    for (int f = 0; f <= 10; ++f) {
        man[f].task = kTaskCoverKo;
        man[f].speed = 6;
    }
    for (int f = 11; f <= 21; ++f) {
        man[f].task = kTaskDefendKo;
        man[f].speed = 6;
    }
    // The return unit's lanes, from the front five to the two deep men.
    static const int kFront[5] = {108, 126, 144, 126, 108};
    // Lanes are measured back from the landing point toward the kicking side. Attacking toward
    // larger x with a landing at 900, the front five stand at 792, 774, 756, 774 and 792, the next
    // four at 837 and the deep two at 873. The clamps keep each group in its own part of the field
    // when the kick is very short or long.
    for (int i = 0; i < 11; ++i) {
        man_s& m = man[11 + i];
        if (i < 5) {
            m.dest_x = clamp_x(bl.dest_x - kFront[i] * s, 270, 810);
            m.dest_y = m.y;
        } else if (i < 9) {
            m.dest_x = clamp_x(bl.dest_x - 63 * s, 180, 900);
            m.dest_y = clamp_y((m.y + bl.dest_y) / 2);
        } else {
            m.dest_x = clamp_x(bl.dest_x - 27 * s, 45, 1035);
            m.dest_y = clamp_y(i == 9 ? bl.dest_y - 36 : bl.dest_y);
            m.speed = 6;
        }
    }
    if (call_play() == kKickoffOnside) {
        // Onside: a short bouncer to the kicking side's left.
        bl.speed = 6;
        bl.dest_y = clamp_y(anim_lateral - Random(72) * s);
    } else {
        // The flight speed is fitted to the known result: a slower ball gives the coverage more
        // frames to get downfield. A regular kick over 60 yards returned for 8 flies at 10 - 1 - 1
        // = 8, and the kicking side runs at 7 instead of 6. An onside kick skips all this and
        // names no returner.
        bl.speed = call_play() == kKickoffSquib ? 9 : 10;
        int r = receiving_figure(returner_role, 41);
        if (r >= 0) man[r].task = kTaskReceiveKo;
        if (anim_result.yards > 60) bl.speed = static_cast<int8_t>(bl.speed - 1);
        if (anim_result.return_yards < 20) {
            bl.speed = static_cast<int8_t>(bl.speed - 1);
            if (anim_result.return_yards < 10)
                for (int f = 0; f <= 10; ++f) man[f].speed = static_cast<int8_t>(man[f].speed + 1);
        }
        if (anim_result.return_yards > 40 && Random(100) < 40)
            bl.speed = static_cast<int8_t>(bl.speed + 1);
    }
    compute_vector(kBallFig, kBallFig, 2, 2);
    // Has to follow the loop that gave figures 0-10 the coverage task, or the kicker would lose
    // his own. The ball has no task until he strikes it, which is what receive_ko_T waits for.
    man[5].task = kTaskKick;
    bl.task = kTaskNone;
}

void sho_punt() {
    const int s = off_sign();
    const int line = scrimmage();
    const int rc = anim_result.result_code;
    kicked = 0;
    ball_x0 = std::clamp(ball_x0, -18, 1098);
    for (int f = 0; f <= 10; ++f) man[f].task = kTaskPuntBlock;
    for (int f = 11; f <= 21; ++f) man[f].task = kTaskPretBlock;
    // These two run downfield at the snap instead of blocking; their target is 16 yards past the
    // line, and punt_block_T sends them there.
    for (int f : {4, 5}) {
        man[f].dest_x = clamp_x(line + 144 * s);
        man[f].dest_y = man[f].y;
        man[f].speed = 6;
    }
    for (int f = 13; f <= 21; ++f) {
        man[f].dest_x = clamp_x(ball_x0 - 144 * s);
        man[f].dest_y = man[f].y;
    }
    // Where the deep men wait: at the blocker's own depth on a blocked punt, on a fixed yard line
    // for a touchback, otherwise two yards beyond ball_x0.
    int deep_x;
    if (rc == kResultPuntBlocked)
        deep_x = man[11].x;
    else if (rc == kResultTouchback)
        deep_x = ball_x0 < 99 ? 108 : 972;  // the 2-yard line
    else
        deep_x = ball_x0 + 18 * s;
    const int r = Random(106);
    for (int f : {11, 12}) {
        man[f].speed = 6;
        man[f].task = kTaskDefendKo;
    }
    // The chosen returner gets the landing lane; his partner stands a yard nearer the kicking side
    // and 18 units further in from the sideline. With r = 30 the first returner waits at y 58 and
    // figure 12 at y 76.
    if (anim_result.detail_code == kPuntReturner1) {
        man[11].dest_x = clamp_x(deep_x);
        man[11].dest_y = clamp_y(28 + r);
        man[12].dest_x = clamp_x(deep_x - 9 * s);
        man[12].dest_y = clamp_y(46 + r);
    } else {
        man[12].dest_x = clamp_x(deep_x);
        man[12].dest_y = clamp_y(198 - r);
        man[11].dest_x = clamp_x(deep_x - 9 * s);
        man[11].dest_y = clamp_y(180 - r);
    }
    man_s& bl = man[kBallFig];
    bl.speed = 10;
    if (rc == kResultPuntBlocked) {
        bl.speed = 9;
        // The two draws stay so a blocked punt's frames keep their sequence;
        // nobody is singled out to make the tackle until a runner is chosen.
        Random(6);
        Random(6);
        tackler = -1;
    }
    const int role = anim_result.detail_code;
    // A returner is named just for a real punt that stays in bounds. Otherwise punt_returner finds
    // nobody, and kick_T leaves the ball's y target alone or picks a sideline.
    if (call_play() == kPlayPunt && !ends_out_of_bounds() && role >= 85 && role <= 95) {
        int f = receiving_figure(role, 85);
        if (f >= 0) man[f].task = kTaskReceiveKo;
    }
    bl.task = kTaskBallToHolder;
    bl.action = kActBallToHolder;
    // The snap is aimed a yard in front of the punter, and a low draw sends it 4 units off his
    // line. The trajectory is computed after both targets are set, since it depends on them.
    bl.dest_x = clamp_x(man[0].x + 9 * s);
    bl.dest_y = man[0].y;
    if (Random(100) <= 14) bl.dest_y = clamp_y(man[0].y - 4);
    compute_ball_trajectory();
    man[0].task = kTaskPunt;
    // The fake overwrites parts of the punt set-up made above, so it has to come last. It also
    // changes the live calls, which the build puts back afterwards. On a pass figures 4 and 5 run
    // patterns, with 13 covering 5 and 21 covering 4; the carrier gets a pattern too if he is one
    // of the other figures 0-5.
    if (call_play() != kPlayPunt) {
        // A fake: the up-back takes the snap and runs or throws.
        qb_idx = 1;
        for (int f = 13; f <= 21; ++f) man[f].task = kTaskGoToBall;
        game.defcall.coverage = kCoverMan;
        if (call_play() == kPlayFakeKickRunAs) {
            game.offcall.carrier = 1;
            man[1].task = kTaskTakeHandoff;
            handle_shotgun();
            man[1].dest_x = man[1].x;
            man[1].dest_y = clamp_y(man[1].y + 9 * s);
        } else {
            init_pass_anim();
            init_pass_pattern(4);
            init_pass_pattern(5);
            int c = game.offcall.carrier;
            if (c >= 0 && c <= 5 && c != 4 && c != 5) init_pass_pattern(c);
            man[13].target = 5;
            man[13].task = kTaskCoverMan;
            man[21].target = 4;
            man[21].task = kTaskCoverMan;
        }
        man[0].task = kTaskNone;
    }
}

void sho_fg() {
    const int s = off_sign();
    kicked = 0;
    man_s& bl = man[kBallFig];
    // On a real kick figure 1 holds and figure 0 kicks. The ball is snapped to a point 4 units in
    // front of the holder, and kick_x lies a yard behind him, where the kicker's run ends. Other
    // plays fall through to the pass set-up below.
    if (call_play() == kPlayFieldGoal) {
        for (int f = 0; f <= 10; ++f) man[f].task = kTaskBlockAssigned;
        for (int f = 11; f <= 21; ++f) man[f].task = kTaskRushFg;
        man[1].task = kTaskHoldBall;
        man[0].task = kTaskKickFg;
        bl.speed = 13;
        bl.task = kTaskBallToHolder;
        bl.action = kActBallToHolder;
        bl.dest_x = clamp_x(man[1].x + 4 * s);
        bl.dest_y = man[1].y;
        man[0].dest_x = man[1].x;
        man[0].dest_y = clamp_y(man[1].y - 13);
        compute_ball_trajectory();
        kick_x = man[1].x - 9 * s;
        return;
    }
    for (int f = 11; f <= 21; ++f) man[f].task = kTaskGoToBall;
    init_pass_anim();
    init_pass_pattern(4);
    init_pass_pattern(5);
    man[20].target = 5;
    man[20].task = kTaskCoverMan;
    man[19].target = 4;
    man[19].task = kTaskCoverMan;
}

// ---- the kicker and the punter ------------------------------------------------------

void punt_T(int fig) {
    man_s& m = man[fig];
    m.action = kActStill;
    // He stands until ball_to_holder_A has given him the ball. The rest runs once, because the
    // task changes to kTaskKick here.
    if (ball != fig) return;
    const int s = off_sign();
    m.task = kTaskKick;
    m.hold = 1;
    // Three strides of run-up. At speed 5 the spot is 15 units ahead, so kick_T sees 15, 10 and 5
    // left and keeps him running, then strikes at 0.
    kick_x = m.x + 3 * m.speed * s;
    man_s& bl = man[kBallFig];
    bl.y = m.y;
    const int yards = anim_result.yards;
    // Long punts and short returns both slow the ball, giving the coverage time to arrive. A
    // 45-yard punt returned 2 yards flies at 11 - 1 = 10; a 30-yard punt returned 12 yards flies
    // at 13 + 1 = 14. Figures 4 and 5 also gain a step on punts over 40 yards. This replaces the
    // speed the set-up gave the ball.
    int speed = 13;
    if (yards > 40) {
        speed = 11;
        man[4].speed = static_cast<int8_t>(man[4].speed + 1);
        man[5].speed = static_cast<int8_t>(man[5].speed + 1);
    } else if (yards > 35) {
        speed = 12;
    }
    if (anim_result.return_yards <= 3)
        speed -= 1;
    else if (anim_result.return_yards > 9)
        speed += 1;
    bl.speed = static_cast<int8_t>(speed);
}

void kick_T(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    m.dx = static_cast<int8_t>(m.speed * s);
    m.dy = 0;
    m.action = kActStill;
    // Once the ball is away he counts as past the spot: it is kicked once.
    const int f = kicked != 0 ? -1 : (kick_x - m.x) * s;
    // f is the distance left to the spot along the attack direction. A full stride or more keeps
    // him running, less than a stride strikes now, and a negative value means the kick is behind
    // him. He therefore has to start at or behind kick_x, or he would take the last case without
    // kicking.
    if (f >= m.speed) {
        m.action = kActRunNorth;
        return;
    }
    man_s& bl = man[kBallFig];
    if (f < 0) {
        // Past the spot: he watches, or chases a runner coming back at him.
        if (ball == kBallFig || (bl.x - m.x) * s > 134) {
            remain_still_A(fig);
            m.pose = 2;
            m.step = 0;
        } else {
            go_to_ball_T(fig);
        }
        return;
    }
    // Put exactly on the spot, since the ball's launch point is worked out from kick_x and not
    // from where his last stride ended.
    m.x = clamp_x(kick_x);
    kicked = 1;
    ball = kBallFig;
    const int kind = call_kind();
    if (kind == kKindPunt) {
        bl.y = m.y;
        bl.x = static_cast<int16_t>(kick_x + 4 * s);
        if (ends_out_of_bounds() && anim_result.result_code != kResultPuntBlocked) {
            use_ball_ht = 1;
            // One sideline or the other. The target is also moved a yard back toward midfield when
            // it lies above 630 or at 269 and below.
            bl.dest_y = static_cast<int16_t>(Random(100) > 50 ? 208 : 38);
            if (bl.dest_x > 630)
                bl.dest_x = static_cast<int16_t>(bl.dest_x - 9);
            else if (bl.dest_x <= 269)
                bl.dest_x = static_cast<int16_t>(bl.dest_x + 9);
        } else {
            int r = punt_returner();
            // The ball takes over the returner's lane, so it comes down where the set-up sent him.
            if (r >= 0) bl.dest_y = man[r].dest_y;
        }
    } else if (kind == kKindFieldGoal) {
        bl.y = static_cast<int16_t>(m.y - 4);
        bl.x = static_cast<int16_t>(kick_x + 4 * s);
    } else {
        bl.y = static_cast<int16_t>(bl.y - 9);
    }
    m.action = kActKicking;
    bl.action = kActBallKick;
    // A blocked ball gets its task run at once, as a clean kick does, so it already has a
    // direction when anim_action moves it in this same frame. The target of -1 and block_kind of 0
    // make blocked_kick_T start with its first stage.
    if (is_blocked_kick()) {
        bl.target = -1;  // the defender nearest the ball gets a hand on it
        bl.block_kind = 0;
        bl.speed = 9;
        bl.task = kTaskBlockedKick;
        blocked_kick_T(kBallFig);
        compute_ball_trajectory();
    } else {
        // The target may just have changed to a sideline or the returner's lane, so the direction
        // is worked out again before the trajectory.
        compute_vector(kBallFig, kBallFig, 1, 2);
        compute_ball_trajectory();
        bl.task = kTaskBallKick;
        bl.action = kActBallKick;
        ball_kick_T(kBallFig);
    }
    anim_action(kBallFig);
    if (kind == kKindKickoff) return;
    // The rusher nearest the kicker goes at him.
    const int d = nearest_man(fig, 0, 0);
    if (!is_man(d)) return;
    man_s& dm = man[d];
    // He may be held in a block; without the release he could not leave it for the kicker.
    release_block(d);
    dm.dest_x = m.x;
    dm.dest_y = m.y;
    compute_vector(d, d, 1, 2);
    const int pen = play_penalty_id();
    if (pen == kPenRanIntoKicker || pen == kPenRoughingKicker) {
        // The foul in the result decides whether he hits the kicker or just reaches for the ball.
        // His extra step of speed is capped at 6.
        dm.speed = static_cast<int8_t>(std::min(dm.speed + 1, 6));
        dm.target = static_cast<int8_t>(fig);
        dm.task = kTaskRough;
        rough_T(d);
    } else {
        dm.step = 1;
        reach_for_ball_T(d);
    }
}

void kicking_A(int fig) {
    // The follow-through carries him past the spot.
    move_man(fig, 58, 58);
}

// ---- the ball -------------------------------------------------------------------------

void ball_to_holder_T(int) {
    man[kBallFig].action = kActBallToHolder;
}

void ball_to_holder_A(int) {
    man_s& bl = man[kBallFig];
    const int dist = distance_to_dest(kBallFig, kBallFig);
    // Still more than one frame's travel away, so the snap keeps flying. Once it is closer the
    // ball is handed over, which is the signal punt_T and kick_fg_T wait for.
    if (dist > bl.speed) {
        aim_ball();
        move_ball(59);
        return;
    }
    const int s = off_sign();
    const int holder_fig = call_kind() == kKindPunt ? 0 : 1;
    ball_reaches(holder_fig);
    if (call_kind() == kKindPunt) {
        bl.dest_x = static_cast<int16_t>(ball_x0);
        return;
    }
    const int rc = anim_result.result_code;
    if (rc == kResultWideRight || rc == kResultWideLeft) {
        // Wide: beyond the end line, past one upright or the other.
        bl.dest_x = static_cast<int16_t>(s > 0 ? 1215 : -135);
        bool low =
            (rc == kResultWideRight) != (shown_play().offense_side == shown_play().direction);
        if (low) {
            bl.dest_y = static_cast<int16_t>(148 + 9 * Random(3));
        } else {
            bl.dest_y = static_cast<int16_t>(58 - 9 * Random(3));
            show_fg_wide_top = 1;
        }
    } else if (rc == kResultShort) {
        // Measured from midfield at 540. A draw of 2 gives (2 + 55) * 9 = 513, so x 1053 when
        // attacking toward larger x, still in front of the end line at 1080.
        bl.dest_x = static_cast<int16_t>(540 + s * (Random(5) + 55) * 9);
        bl.dest_y = 107;
    } else {
        show_fg_good = 1;
        // A draw of 2 gives (2 + 66) * 9 = 612, so x 1152, eight yards beyond the end line.
        bl.dest_x = static_cast<int16_t>(540 + s * (Random(8) + 66) * 9);
        bl.dest_y = 80;
    }
    compute_vector(kBallFig, kBallFig, 1, 2);
    compute_ball_trajectory();
}

void ball_kick_T(int) {
    man_s& bl = man[kBallFig];
    // Lands on the frame when less than one step is left, so the ball does not overshoot its
    // target and turn round.
    if (distance_to_dest(kBallFig, kBallFig) >= bl.speed) {
        bl.action = kActBallKick;
        return;
    }
    bl.x = bl.dest_x;
    // A sideline target of 208 comes to rest at 202, at the edge of the allowed range.
    bl.y = static_cast<int16_t>(std::clamp<int>(bl.dest_y, 23, 202));
    bl.dx = 0;
    bl.dy = 0;
    if (real_field_goal()) {
        bl.pose = 75;
        bl.task = kTaskNone;
        bl.action = kActStill;
        // end_frame can be brought forward here but not pushed back, so an earlier ending found
        // elsewhere stands. Pose 75 is the one that is not drawn.
        end_frame = std::min(end_frame, num_frames + 6);
    } else if (real_punt() &&
               (ends_out_of_bounds() || anim_result.result_code == kResultTouchback)) {
        bl.task = kTaskNone;
        bl.action = kActStill;
        end_frame = std::min(end_frame, num_frames + 2);
    } else {
        bl.action = kActBallOnGround;
    }
}

void ball_kick_A(int) {
    const man_s& bl = man[kBallFig];
    if (bl.x < 1 || bl.x > 1080) end_frame = std::min(end_frame, num_frames + 3);
    aim_ball();
    move_ball(60);
}

void blocked_kick_T(int) {
    man_s& bl = man[kBallFig];
    bl.action = kActBallKick;
    // Works in two stages told apart by block_kind. At 0 the ball and the chosen defender close on
    // each other, re-aimed every frame; once they are within one step of the ball the deflection
    // is set up and block_kind goes to 1. From then on the ball flies to its new target and comes
    // to rest there.
    if (bl.block_kind <= 0) {
        int b = bl.target;
        if (!is_man(b) || is_offence(b)) {
            // The defender nearest the ball gets a hand on it.
            b = -1;
            int best = 100000;
            for (int f = 11; f <= 21; ++f) {
                int d = distance_to_current(f, kBallFig);
                if (d < best) {
                    best = d;
                    b = f;
                }
            }
            bl.target = static_cast<int8_t>(b);
        }
        man_s& bm = man[b];
        release_block(b);
        bl.target = static_cast<int8_t>(b);
        bl.speed = 12;
        bl.dest_x = bm.x;
        bl.dest_y = bm.y;
        compute_vector(kBallFig, kBallFig, 1, 2);
        bm.hold = 0;
        move_in_direction_A(b, find_facing(b, compute_vector(b, kBallFig, 1, 0)));
        if (distance_to_current(kBallFig, b) > bl.speed) return;
        // Off the blocker's hands and away.
        bl.x = bm.x;
        bl.y = bm.y;
        // The deflected ball heads for ball_x1 near a sideline if the play ends out of bounds,
        // otherwise for ball_x0 at a drawn y.
        if (ends_out_of_bounds()) {
            bl.dest_x = clamp_x(ball_x1, -300, 1400);
            bl.dest_y = static_cast<int16_t>(Random(100) < 51 ? 38 : 208);
        } else {
            bl.dest_x = clamp_x(ball_x0, -300, 1400);
            bl.dest_y = static_cast<int16_t>(28 + Random(170));
        }
        bl.dest_y = static_cast<int16_t>(bl.dest_y + 24);
        compute_vector(kBallFig, kBallFig, 1, 2);
        use_ball_ht = 1;
        bl.block_kind = static_cast<int8_t>(bl.block_kind + 1);
        compute_ball_trajectory();
        // Blocks are released before the new task goes to all 22 figures, kicker included, so
        // everyone is free to chase the ball.
        for (int f = 0; f <= 10; ++f) release_block(f);
        for (int f = 0; f <= 21; ++f) man[f].task = kTaskGoToBall;
        closest_man_to_ball(anim_result.ball_loose != 0 ? 0 : 11, 2);
        return;
    }
    // The man who touched the kick follows its landing point, with his own target clamped to the
    // field even if the ball's lies outside it.
    const int t = bl.target;
    if (is_man(t)) {
        man[t].dest_x = clamp_x(bl.dest_x);
        man[t].dest_y = clamp_y(bl.dest_y);
    }
    if (distance_to_dest(kBallFig, kBallFig) < std::max<int>(bl.speed, 1)) {
        bl.x = bl.dest_x;
        bl.y = static_cast<int16_t>(std::clamp<int>(bl.dest_y, 23, 202));
        bl.dx = 0;
        bl.dy = 0;
        bl.action = kActStill;
        if (bl.x < 1 || bl.x > 1080 || ends_out_of_bounds())
            end_frame = std::min(end_frame, num_frames + 2);
        // He picks the ball up only when he is within a yard of where it lies. The tackler, left
        // open by the set-up of a blocked punt, is chosen here now that there is a runner.
        if (is_man(t) && distance_to_current(t, kBallFig) <= 9) {
            chg_p(t);
            man[t].dest_x = clamp_x(ball_x1);
            start_running(t);
            tackler = nearest_man(t, 1, 2);
        }
    }
}

// ---- covering and returning -------------------------------------------------------------

void cover_ko_T(int fig) {
    man_s& m = man[fig];
    // The line starts in a staggered wave outward from the kicker: figures 4 and 6 wait until
    // frame 4, figures 0 and 10 until frame 12.
    if (dframes < 2 * (std::abs(fig - 5) + 1)) {
        remain_still_A(fig);
        return;
    }
    if (call_play() == kKickoffOnside) {
        go_to_ball_T(fig);
        return;
    }
    // Chases once the runner is less than 16 yards ahead, or already past him, which makes the
    // difference negative.
    if (is_man(ball) && (man[ball].x - m.x) * off_sign() < 144) {
        go_to_ball_T(fig);
        return;
    }
    run_straight(fig);
}

void defend_ko_T(int fig) {
    man_s& m = man[fig];
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (kicked == 0) {
        remain_still_A(fig);
        return;
    }
    if (call_kind() == kKindKickoff && call_play() == kKickoffOnside) {
        go_to_ball_T(fig);
        return;
    }
    // Within about a yard of his lane, or once animation_phase has left 0, he stops and blocks;
    // until then he keeps running to the place sho_ko or sho_punt chose.
    if (vector_distance(v) < 10 || animation_phase > 0) {
        stand_set(fig, 48, kFaceS);
        block_nearest(fig);
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
    (void)m;
}

void receive_ko_T(int fig) {
    man_s& m = man[fig];
    man_s& bl = man[kBallFig];
    // Before the kick the ball has no task or is still on its way from the snap, so there is no
    // landing point to run to.
    if (bl.task == kTaskNone || bl.task == kTaskBallToHolder) {
        remain_still_A(fig);
        return;
    }
    if (bl.task == kTaskBlockedKick) {
        go_to_ball_T(fig);
        return;
    }
    const bool punt = call_kind() == kKindPunt;
    if (distance_to_dest(kBallFig, kBallFig) > 8) {
        // He runs to a step behind the ball's landing point and waits
        // there under it.
        int x = bl.dest_x + 9 * off_sign();
        // Punts are met no deeper than the 1-yard lines, kickoffs up to two yards inside the end
        // lines. Attacking toward larger x with a landing at 1000, the spot is 1009: a punt
        // returner stops at 981, a kickoff returner goes to 1009.
        x = punt ? std::clamp(x, 99, 981) : std::clamp(x, 18, 1062);
        m.dest_x = static_cast<int16_t>(x);
        m.dest_y = static_cast<int16_t>(std::clamp<int>(bl.dest_y, 26, 199));
        const int32_t v = compute_vector(fig, fig, 1, 2);
        if (vector_distance(v) <= m.speed) {
            m.x = m.dest_x;
            m.y = m.dest_y;
            remain_still_A(fig);
        } else {
            move_in_direction_A(fig, find_facing(fig, v));
        }
        return;
    }
    const bool out = bl.dest_x < 9 || bl.dest_x > 1071;
    if (out) {
        play_over = 1;
        return;
    }
    ball = fig;
    chg_p(fig);
    // No return starts on a punted touchback: the ball goes back to being its own figure and the
    // man stops, while ball_kick_T brings the end of the play forward.
    if (punt && anim_result.result_code == kResultTouchback) {
        m.task = kTaskNone;
        remain_still_A(fig);
        ball = kBallFig;
        return;
    }
    start_running(fig);
}

void punt_block_T(int fig) {
    man_s& m = man[fig];
    const man_s& bl = man[kBallFig];
    const int s = off_sign();
    if (is_man(ball) && man[ball].task == kTaskRunFast) {
        go_to_ball_T(fig);
        return;
    }
    if (kicked != 0) {
        if (bl.action != kActStill && bl.action != kActBallToHolder) {
            // Coverage aims two yards short of the landing point and 18 units to the side each man
            // is already on, so the group closes in from both sides. Men more than 16 yards away
            // from that point run straight first.
            int px = bl.dest_x - 18 * s;
            int py = bl.dest_y + (m.y < bl.dest_y ? -18 : 18);
            m.dest_x = clamp_x(px);
            m.dest_y = clamp_y(py);
            if ((px - m.x) * s > 144)
                run_straight(fig);
            else
                move_toward_dest(fig);
        } else {
            go_to_ball_T(fig);
        }
        return;
    }
    // Before the kick figures 4 and 5 run out to the targets sho_punt gave them, while the rest of
    // the unit blocks.
    if (fig == 4 || fig == 5) {
        compute_vector(fig, fig, 1, 2);
        m.action = kActRunNorth;
        return;
    }
    block_man_T(fig);
}

void pret_block_T(int fig) {
    man_s& m = man[fig];
    // Until the punt is away he rushes figure 0, the punter. Afterwards he drops back to the spot
    // sho_punt gave him and looks for a block there.
    if (animation_phase == 0 && kicked == 0) {
        move_in_direction_A(fig, find_facing(fig, compute_vector(fig, 0, 1, 0)));
        return;
    }
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (vector_distance(v) <= 9) {
        stand_set(fig, 49, kFaceS);
        block_nearest(fig);
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
    (void)m;
}

// ---- field-goal figures -------------------------------------------------------------------

void hold_ball_T(int fig) {
    man[fig].step = ball == fig ? 1 : 0;
    man[fig].action = kActStill;
    man[fig].dx = 0;
    man[fig].dy = 0;
}

void kick_fg_T(int fig) {
    man_s& m = man[fig];
    compute_vector(fig, fig, 1, 2);
    // Waits four frames before his approach. He switches to the kick once figure 1 has the ball,
    // which ball_to_holder_A brings about.
    m.action = dframes >= 4 ? kActRunNorth : kActStill;
    if (ball == 1) m.task = kTaskKick;
}

void rush_fg_T(int fig) {
    // Rushes figure 1, the holder, until the kick.
    if (animation_phase == 0 && kicked == 0) {
        move_in_direction_A(fig, find_facing(fig, compute_vector(fig, 1, 1, 0)));
        return;
    }
    field_goal_reaction(fig, 45);
}

void fg_block_T(int fig) {
    if (kicked == 0) {
        block_man_T(fig);
        return;
    }
    field_goal_reaction(fig, 2);
}

void respond_to_fg_T(int fig) {
    man_s& m = man[fig];
    const int rc = anim_result.result_code;
    remain_still_A(fig);
    if (!is_offence(fig)) {
        // Relies on the wide and short results being consecutive codes from kResultWideRight to
        // kResultShort. The drawn step starts celebrating men at different pictures.
        if (rc >= kResultWideRight && rc <= kResultShort) {
            m.pose = 65;
            m.step = static_cast<int8_t>(Random(3));
        } else {
            m.pose = 45;
            m.step = 0;
        }
    } else if (rc == kResultKickGood) {
        m.pose = 64;
        m.step = static_cast<int8_t>(Random(3));
    } else {
        m.pose = 2;
        m.step = 0;
    }
    m.facing = kFaceN;
    // Dropping the task makes this a one-time choice; otherwise the step would be drawn again each
    // frame and the build's random sequence would move on with it.
    m.task = kTaskNone;
    m.action = kActStill;
}

void reset_kick_animation_records() {
    kick_x = 0;
    kicked = 0;
}
