/*
 * Stages run plays: sho_run deals the tasks and destinations once, then the task functions (_T)
 * choose what a figure does next and the action functions (_A) move and pose it. The variable ball
 * says who holds the ball, and it is what tells the two sides of an exchange that the exchange has
 * happened; it equals kBallFig while a pitch is in the air. option_side and cutback carry choices
 * from the set-up or the hand-off into later frames, so sho_run must reset them before any task
 * runs. Multiplying by off_sign() lets one set of offsets serve both directions of play.
 */
#include "animation/run_animation.h"

#include <algorithm>
#include <cstdlib>

#include "animation/animation_records.h"
#include "animation/movement.h"
#include "animation/pass_animation.h"
#include "animation/tasks.h"
#include "core/call_predicates.h"
#include "core/random.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"

int option_side = 2;
int cutback = 0;

namespace {

bool strength_left() {
    return game.offcall.strength == kStrengthLeft;
}

/// A second back is on the field.
bool role2_present() {
    return game.roles[2] == 2;
}

/// The ball carrier's figure (the call's slot), 1 when the slot is damaged.
int carrier_fig() {
    int c = game.offcall.carrier;
    return is_offence(c) ? c : 1;
}

void set_dest(int fig, int x, int y) {
    man[fig].dest_x = clamp_x(x);
    man[fig].dest_y = clamp_y(y);
}

// Leaves dest_x alone, so the callers can lay out the depth first and change only the lane.
void set_dest_y_only(int fig, int y) {
    man[fig].dest_y = clamp_y(y);
}

void move_toward_dest(int fig) {
    move_in_direction_A(fig, find_facing(fig, compute_vector(fig, fig, 1, 2)));
}

/// Stands waiting in a set pose, facing downfield.
void wait_set(int fig, int pose) {
    remain_still_A(fig);
    man[fig].pose = static_cast<uint8_t>(pose);
    man[fig].step = 0;
    man[fig].facing = kFaceN;
}

/// y units toward the offence's right (E).
int east(int yards_units) {
    return yards_units * off_sign();
}

/// On a sweep the back takes the ball from the quarterback's hand rather
/// than a pitch: always from a shotgun (the quarterback there has no pitch,
/// he waits for the back to come to him), else when the back starts more
/// than 2 toward `away` (-1 W, 1 E) of the quarterback, on the far side
/// from the play.
bool sweep_hands_off(int c, int away) {
    // With off_sign() 1, the quarterback at y 100 and the back at 96, a sweep right (away -1)
    // gives -4 * 1 * -1 = 4, more than 2, so it is a hand-off. A back at 99 gives 1 and gets the
    // pitch.
    return shotgun_formation(formation()) || (man[c].y - man[0].y) * off_sign() * away > 2;
}

/// The quarterback carries a pitch play himself (the option kept, or a
/// sweep called for him): he pitches to nobody, the option back turns
/// blocker and he runs for the end spot.
bool qb_keeps() {
    return game.offcall.carrier == 0;
}

void qb_keeps_and_runs(int fig) {
    // Figure 2 blocks only when the call names him as the option man; any other value makes figure
    // 1 the blocker.
    block_nearest(game.offcall.option_man == 2 ? 2 : 1);
    man[fig].dest_x = static_cast<int16_t>(std::clamp(ball_x0, -300, 1400));
    start_running(fig);
    if (is_man(tackler)) man[tackler].task = kTaskTackler;
}

// Base layout for plays to the right, also used by the plunge, draw, kneel, slant and
// right-to-left reverse set-ups, which call it first and then overwrite what differs. A change
// here therefore reaches those plays too.
void sweepr_tasks() {
    const int s = off_sign();
    const int line = scrimmage();
    const int c = game.offcall.carrier;
    man[0].task = kTaskPitch;
    man[1].dest_x = man[1].x;
    const int y10 = man[10].y;
    if (role2_present()) {
        man[2].dest_x = man[2].x;
        // k is how far figure 1 starts to the east of figure 2. The back who is further out by
        // more than 4 gets the wider lane, so their paths don't cross: y 110 against 100 with
        // off_sign() 1 gives k = 10, sending figure 1 to 45 outside figure 10 and figure 2 to 36.
        // From -4 to 4 both aim for 36.
        int k = (man[1].y - man[2].y) * s;
        if (k > 4) {
            set_dest_y_only(1, y10 + east(45));
            set_dest_y_only(2, y10 + east(36));
        } else if (k > -5) {
            set_dest_y_only(1, y10 + east(36));
            set_dest_y_only(2, y10 + east(36));
        } else {
            set_dest_y_only(1, y10 + east(36));
            set_dest_y_only(2, y10 + east(45));
        }
    } else {
        set_dest_y_only(1, y10 + east(36));
    }
    // Neither back carries (the quarterback keeps, or a receiver has a Reverse), so both are free
    // to block.
    if (c != 1 && c != 2) {
        man[1].task = kTaskBlockSweep;
        if (role2_present()) {
            man[2].task = kTaskBlockSweep;
            man[2].dest_x = man[1].x;
        }
    } else {
        if (sweep_hands_off(c, -1)) {
            man[0].task = kTaskHandoff;
            man[c].task = kTaskTakeHandoff;
        } else {
            man[0].task = kTaskPitch;
            man[c].task = kTaskTakePitch;
        }
        // The back without the ball leads through the line. Figure 1 does so for figure 2 only
        // from Far or Near with the strength left; otherwise he keeps the plain destination set
        // above.
        if (c == 1 && role2_present()) {
            man[2].task = kTaskBlockSweep;
            man[2].dest_x = clamp_x(line);
        } else if (c == 2 && strength_left() &&
                   (formation() == kFormFar || formation() == kFormNear)) {
            man[1].task = kTaskBlockSweep;
            man[1].dest_x = clamp_x(line);
        }
    }
    const int play = call_play();
    if (play == kPlayReverse || play == kPlayQBOption) {
        set_dest_y_only(0, y10 + east(9));
    } else {
        set_dest_y_only(0, man[0].y + east(9));
        // Only the sweep itself pulls figures 6 and 7. The test is needed because other plays
        // borrow this layout and must not inherit the pull.
        if (play == kPlaySweepRt) {
            man[7].task = kTaskPullRight;
            set_dest(7, man[7].x - 4 * s, y10 + east(27));
            man[6].task = kTaskPullRight;
            set_dest(6, man[6].x - 4 * s, y10 + east(18));
        }
    }
}

// The mirror of sweepr_tasks, measured from figure 6 instead of figure 10. It also turns
// option_side to 3, which sends the quarterback west in pitch_T and run_option_A.
void sweepl_tasks() {
    const int s = off_sign();
    const int line = scrimmage();
    const int cr = game.offcall.carrier;
    option_side = 3;
    man[0].task = kTaskPitch;
    man[1].dest_x = man[1].x;
    const int f = formation();
    // Here c is a flag and the carrier is cr. When it is true figure 2 leads for figure 1; when it
    // is false figure 1 leads for figure 2.
    const bool c = f == 1 || f == 3 || f == 6 || (strength_left() && (f == 4 || f == 5));
    const int y6 = man[6].y;
    if (role2_present()) {
        man[2].dest_x = man[2].x;
        int k = (man[1].y - man[2].y) * s;
        if (k > 4) {
            set_dest_y_only(1, y6 - east(45));
            set_dest_y_only(2, y6 - east(36));
        } else if (k > -5) {
            set_dest_y_only(1, y6 - east(36));
            set_dest_y_only(2, y6 - east(36));
        } else {
            set_dest_y_only(1, y6 - east(36));
            set_dest_y_only(2, y6 - east(45));
        }
    } else {
        set_dest_y_only(1, y6 - east(36));
    }
    if (cr != 1 && cr != 2) {
        man[1].task = kTaskBlockSweep;
        if (role2_present()) man[2].task = kTaskBlockSweep;
    } else {
        if (sweep_hands_off(cr, 1)) {
            man[0].task = kTaskHandoff;
            man[cr].task = kTaskTakeHandoff;
        } else {
            man[0].task = kTaskPitch;
            man[cr].task = kTaskTakePitch;
        }
        if (cr == 2 && !c) {
            man[1].task = kTaskBlockSweep;
            man[1].dest_x = clamp_x(line);
        } else if (cr == 1 && role2_present() && c) {
            man[2].task = kTaskBlockSweep;
            man[2].dest_x = clamp_x(line);
        }
    }
    const int play = call_play();
    if (play == kPlayReverse || play == kPlayQBOption) {
        set_dest_y_only(0, y6 - east(9));
    } else {
        set_dest_y_only(0, man[0].y - east(9));
        if (play == kPlaySweepLt) {
            man[9].task = kTaskPullLeft;
            set_dest(9, man[9].x - 4 * s, y6 - east(18));
            man[10].task = kTaskPullLeft;
            set_dest(10, man[10].x - 4 * s, y6 - east(27));
        }
    }
}

// Starts from the sweep layout, then replaces the exchange with a hand-off straight ahead, or with
// a keep when the carrier is not one of the other offensive figures.
void plunge_tasks() {
    sweepr_tasks();
    const int c = game.offcall.carrier;
    if (c != 0 && is_offence(c)) {
        man[0].task = kTaskHandoff;
        man[c].task = kTaskTakeHandoff;
        if (role2_present() && c == 1) set_dest(2, scrimmage(), anim_lateral);
        man[c].dest_y = man[c].y;
        // The quarterback stops 4 short of the back's lane, on the side he comes from: from y 100
        // to a back at 106 he aims for 102, leaving the back room to run past.
        set_dest_y_only(0, man[c].y + 4 * sgn(man[0].y - man[c].y));
    } else {
        // The sneak: he stays put and goes on the snap.
        man[0].task = kTaskQbDraw;
        man[0].dest_x = man[0].x;
        man[0].dest_y = man[0].y;
    }
}

void draw_tasks() {
    plunge_tasks();
    const int s = off_sign();
    const int c = game.offcall.carrier;
    // A quarterback who gets the snap through the air is already deep and stays there; any other
    // drops 36. The carrier is given the same depth below, so the two meet.
    man[0].dest_x = snaps_through_the_air(formation()) ? man[0].x : clamp_x(man[0].x - 36 * s);
    if (c == 0 || !is_offence(c)) {
        man[0].task = kTaskQbDraw;
    } else {
        man[c].dest_x = man[0].dest_x;
    }
}

void drop_tasks() {
    sweepr_tasks();
    const int s = off_sign();
    man[0].dest_x = static_cast<int16_t>(std::clamp(ball_x0, -300, 1400));
    set_dest_x(0);
    man[0].task = kTaskQbDrop;
    man[0].dest_y = man[0].y;
    // Both backs line up level at figure 2's depth, one 9 to each side of the quarterback.
    set_dest(1, man[2].x, man[0].y - 9 * s);
    set_dest(2, man[2].x, man[0].y + 9 * s);
}

void slantr_tasks() {
    sweepr_tasks();
    const int s = off_sign();
    const int line = scrimmage();
    const int c = carrier_fig();
    set_dest_y_only(0, (man[8].y + man[9].y) / 2);
    man[0].task = kTaskHandoff;
    // Must come before the lead blocker is placed, because he copies this destination's y to run
    // in the carrier's lane.
    set_dest(c, man[0].x, man[9].y + east(9));
    man[c].task = kTaskTakeHandoff;
    if (role2_present()) {
        if (c == 1) {
            set_dest(2, line, man[1].dest_y);
        } else if (c == 2 && strength_left() &&
                   (formation() == kFormFar || formation() == kFormNear)) {
            set_dest(1, line, man[2].dest_y);
        } else {
            // The spare back is sent away from the play, halfway between figure 6 and the west
            // sideline. With off_sign() 1 and figure 6 at y 80 that is (80 + 0) / 2 = 40.
            int sideline = s > 0 ? 0 : 199;
            set_dest_y_only(1, (man[6].y + sideline) / 2);
        }
    }
    if (call_play() == kPlayCounterRt) {
        man[7].task = kTaskPullRight;
        set_dest(7, man[9].x - 4 * s, man[9].y + east(9));
    }
}

// The left-hand counterpart of slantr_tasks, built on sweepl_tasks. Its flag cc repeats the
// formation test made there, so the two must be changed together.
void slantl_tasks() {
    sweepl_tasks();
    const int s = off_sign();
    const int line = scrimmage();
    const int c = carrier_fig();
    const int f = formation();
    const bool cc = f == 1 || f == 3 || f == 6 || (strength_left() && (f == 4 || f == 5));
    set_dest_y_only(0, (man[8].y + man[7].y) / 2);
    man[0].task = kTaskHandoff;
    set_dest(c, man[0].x, man[7].y - east(9));
    man[c].task = kTaskTakeHandoff;
    if (role2_present()) {
        if (c == 2 && !cc) {
            man[1].dest_x = clamp_x(line);
        } else if (c == 1 && cc) {
            set_dest(2, line, man[1].dest_y);
        } else {
            int other = (c == 1 && !cc) ? 2 : 1;
            int sideline = s > 0 ? 0 : 199;
            set_dest_y_only(other, (man[10].y + sideline) / 2);
        }
    }
    if (call_play() == kPlayCounterLt) {
        man[9].task = kTaskPullLeft;
        set_dest(9, man[7].x - 4 * s, man[7].y);
    }
}

// The quarterback takes the sweep layout of one side while the carrier is sent 27 beyond the
// line's other end, so they cross behind the line.
void reverse_tasks() {
    const int s = off_sign();
    const int c = carrier_fig();
    if (run_reverse_rt_to_left(&game.offcall)) {
        sweepr_tasks();
        set_dest_y_only(c, man[6].y - east(27));
    } else {
        sweepl_tasks();
        set_dest_y_only(c, man[10].y + east(27));
    }
    man[0].task = kTaskPitch;
    man[c].task = kTaskTakeHandoff;
    // Reads the depth sho_run gave the quarterback before the switch, so that step can't move
    // after it. He passes 9 behind the quarterback.
    man[c].dest_x = clamp_x(man[0].dest_x - 9 * s);
}

}  // namespace

void sho_run() {
    const int s = off_sign();
    // Only a Reverse goes to a receiver; any other run is carried by the
    // quarterback or a back (a damaged call by the halfback).
    const int c = game.offcall.carrier;
    if (call_play() == kPlayReverse ? !(c >= 1 && c <= 5) : !(c >= 0 && c <= 2))
        game.offcall.carrier = 1;
    // The quarterback starts with the ball and the ball figure has no task; pitch_ball and the
    // Flea Flicker give it one when the ball is let go.
    ball = 0;
    man[kBallFig].task = kTaskNone;
    set_dest(0, man[0].x - 9 * s, man[0].y);
    option_side = 2;
    cutback = 0;
    // The outcome is known before the play is drawn, so a scoring carrier gets one extra unit of
    // speed. The carrier has to be repaired above first, or the bonus could go to the wrong
    // figure.
    if (anim_result.result_code == kResultTouchdown) {
        int c = carrier_fig();
        man[c].speed = static_cast<int8_t>(man[c].speed + 1);
    }
    switch (call_play()) {
        case kPlayPlunge:
        case kPlayTrap:
            plunge_tasks();
            break;
        case kPlayDraw:
            draw_tasks();
            break;
        case kPlayKneel:
            drop_tasks();
            break;
        case kPlayOffLtTackle:
        case kPlayCounterLt:
            slantl_tasks();
            break;
        case kPlayOffRtTackle:
        case kPlayCounterRt:
            slantr_tasks();
            break;
        case kPlaySweepLt:
            sweepl_tasks();
            break;
        case kPlaySweepRt:
            sweepr_tasks();
            break;
        case kPlayReverse:
            reverse_tasks();
            break;
        case kPlayQBOption:
            if (game.offcall.option_man == 1)
                sweepl_tasks();
            else
                sweepr_tasks();
            break;
        default:
            break;
    }
    defensive_tasks();
    if (snaps_through_the_air(formation())) handle_shotgun();
}

// ---- the quarterback --------------------------------------------------------------

void handoff_T(int fig) {
    man_s& m = man[fig];
    m.facing = kFaceN;
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (ball == fig) {
        m.action = kActHandoff;
        return;
    }
    if (vector_distance(v) > m.speed) {
        move_in_direction_A(fig, find_facing(fig, v));
        return;
    }
    if (call_play() == kPlayReverse) {
        block_nearest(fig);
    } else if (call_play() == kPlayHBPass && game.offcall.carrier == fig) {
        init_pass_pattern(fig);
    } else {
        remain_still_A(fig);
        m.task = kTaskNone;
        m.pose = 2;
        m.step = 0;
    }
}

void handoff_A(int fig) {
    man_s& m = man[fig];
    const int play = call_play();
    int pose;
    if (play == kPlayDraw || formation() == kFormPistol) {
        pose = 10;
    } else if ((play == kPlayCounterLt || play == kPlayCounterRt) && num_frames <= hike_frame) {
        m.dy = 0;
        pose = play == kPlayCounterLt ? 13 : 12;
    } else if (play == kPlayOffLtTackle || play == kPlayCounterLt) {
        pose = 12;
    } else if (play == kPlayOffRtTackle || play == kPlayCounterRt) {
        pose = 13;
    } else {
        // Any other play turns him to the carrier's side. With off_sign() -1, a carrier at y 90
        // and the quarterback at 100 give -10 * -1 = 10, so pose 13.
        pose = (man[carrier_fig()].y - m.y) * off_sign() > 0 ? 13 : 12;
    }
    move_man(fig, pose, pose);
}

void pitch_T(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    // The ball has left him, so he becomes a blocker; this must be tested first or he would pitch
    // again.
    if (ball != fig) {
        block_nearest(fig);
        return;
    }
    const int play = call_play();
    const int c = carrier_fig();
    const int32_t v = compute_vector(fig, fig, 1, 2);
    m.dy = static_cast<int8_t>((m.speed - 1) * (option_side == 2 ? s : -s));
    if (!snaps_through_the_air(formation())) {
        // From frame 3 of a Reverse he steers for the carrier's present spot, and within 9 he
        // switches to the hand-off in the same call, so the exchange isn't a frame late.
        if (dframes >= 3 && play == kPlayReverse) {
            m.dest_x = man[c].x;
            m.dest_y = man[c].y;
            compute_vector(fig, fig, 1, 2);
            if (distance_to_current(fig, c) <= 9) {
                m.task = kTaskHandoff;
                handoff_T(fig);
                return;
            }
        }
        // The frame limit lets the ball go even if he never gets within 9 of his destination.
        if (vector_distance(v) <= 9 || dframes > 9) {
            if (qb_keeps()) {
                qb_keeps_and_runs(fig);
            } else {
                pitch_ball(fig);
            }
            return;
        }
        if (dframes <= 2) {
            m.dx = static_cast<int8_t>(-4 * s);
            // He drifts out at half speed for the first frames, except on a Reverse. Both branches
            // round down: 5 becomes 2 and -5 becomes -3.
            if (play != kPlayReverse)
                m.dy = static_cast<int8_t>(m.dy >= 0 ? m.dy / 2 : -((1 - m.dy) / 2));
        }
        m.action = kActRunOption;
        return;
    }
    // The snap came to him back from the line: he keeps at once, hands off
    // to a back who comes to him, or runs the option and pitches to one who
    // waits for the pitch.
    if (qb_keeps()) {
        qb_keeps_and_runs(fig);
        return;
    }
    if (distance_to_current(fig, c) <= 8) {
        m.task = kTaskHandoff;
        handoff_T(fig);
        return;
    }
    // Frames 0 and 1 he stands, 2 to 5 he runs the option, and from 6 on he pitches.
    if (formation() == kFormPistol || man[c].task == kTaskTakePitch) {
        if (dframes <= 1) {
            remain_still_A(fig);
        } else if (dframes <= 5) {
            m.action = kActRunOption;
        } else {
            pitch_ball(fig);
        }
        return;
    }
    // He waits for the back to come to him; the distance test above starts the hand-off once the
    // back is within 8.
    remain_still_A(fig);
    m.pose = 11;
    m.step = 0;
}

void run_option_A(int fig) {
    if (option_side == 2)
        run_east_A(fig);
    else
        run_west_A(fig);
}

// Turns the ball into a figure of its own and gives it and the carrier one meeting point.
// take_pitch_T then completes the catch by watching for ball == kBallFig and the pitched-ball
// action.
void pitch_ball(int fig) {
    const int s = off_sign();
    const int c = carrier_fig();
    man_s& bl = man[kBallFig];
    bl.x = man[fig].x;
    bl.y = man[fig].y;
    bl.task = kTaskPitchedBall;
    bl.action = kActPitchedBall;
    bl.speed = 12;
    ball = kBallFig;
    compute_vector(kBallFig, c, 2, 1);
    // A meeting point short of the end spot ball_x0 is moved 9 downfield, and one at or past it is
    // pulled back to it. With off_sign() 1 and ball_x0 500, 480 becomes 489 and 510 becomes 500.
    if ((ball_x0 - bl.dest_x) * s > 0)
        bl.dest_x = clamp_x(bl.dest_x + 9 * s);
    else
        bl.dest_x = clamp_x(ball_x0);
    // The destination was just changed, so the vector has to be taken again before the trajectory
    // is worked out.
    compute_vector(kBallFig, kBallFig, 1, 2);
    man[c].dest_x = bl.dest_x;
    man[c].dest_y = clamp_y(bl.dest_y);
    bl.pose = 60;
    bl.step = static_cast<int8_t>(shown_play().offense_side == shown_play().direction ? 1 : 3);
    compute_ball_trajectory();
    move_ball(bl.pose);
}

// Takes the vector to the target afresh on each call, so the ball follows a moving man: figure 0
// on a Flea Flicker, otherwise the carrier.
void pitched_ball_T(int) {
    man_s& bl = man[kBallFig];
    int to = call_play() == kPlayFleaFlicker ? 0 : carrier_fig();
    compute_vector(kBallFig, to, 1, 1);
    bl.action = kActPitchedBall;
}

void pitched_ball_A(int) {
    move_ball(man[kBallFig].pose);
}

void qb_draw_T(int fig) {
    man_s& m = man[fig];
    m.facing = kFaceN;
    const int32_t v = compute_vector(fig, fig, 1, 2);
    // On a sneak plunge_tasks made his own spot the destination, so the distance is 0 and he runs
    // at once; on a draw he drops back first.
    if (vector_distance(v) > 9) {
        m.action = kActDropBack;
        return;
    }
    m.dest_x = static_cast<int16_t>(std::clamp(ball_x0, -300, 1400));
    start_running(fig);
}

void qb_drop_T(int fig) {
    man[fig].action = kActQbDrop;
}

void qb_drop_A(int fig) {
    man_s& m = man[fig];
    if (num_frames > hike_frame) {
        // The kneel: down on one knee and the play is over.
        m.pose = 25;
        m.step = 0;
        m.dx = 0;
        m.dy = 0;
        play_over = 1;
        return;
    }
    // Until hike_frame has passed he backs away 4 a frame, holding pose 2 at step 0.
    m.dx = static_cast<int8_t>(-4 * off_sign());
    m.dy = 0;
    move_man(fig, 2, 2);
    m.pose = 2;
    m.step = 0;
}

// ---- the carrier --------------------------------------------------------------------

void take_handoff_T(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    const int play = call_play();
    if (dframes < 1 && (play == kPlayCounterLt || play == kPlayCounterRt)) {
        // The counter's first step goes the wrong way.
        m.dx = static_cast<int8_t>(m.speed * s);
        if (play == kPlayCounterLt) {
            m.dy = static_cast<int8_t>(m.speed * s);
            m.action = kActRunNortheast;
        } else {
            m.dy = static_cast<int8_t>(-m.speed * s);
            m.action = kActRunNorthwest;
        }
        return;
    }
    if (ball == fig || call_kind() == kKindPunt) {
        const int32_t v = compute_vector(fig, fig, 1, 2);
        // After frame 35 he stops heading for the hole even if he hasn't reached it, so the play
        // can't hang here.
        if (vector_distance(v) >= m.speed && dframes <= 35) {
            move_in_direction_A(fig, find_facing(fig, v));
            return;
        }
        if (play == kPlayHBPass) {
            m.task = kTaskPass;
            m.action = kActStill;
        } else if (play == kPlayFleaFlicker) {
            // The back tosses the ball to figure 0 much as pitch_ball does, but aimed at the
            // quarterback's spot, then runs a route himself while the quarterback watches for the
            // ball.
            man_s& bl = man[kBallFig];
            bl.x = m.x;
            bl.y = m.y;
            bl.task = kTaskPitchedBall;
            bl.action = kActPitchedBall;
            bl.speed = 12;
            bl.pose = 59;
            bl.step = 0;
            ball = kBallFig;
            bl.dest_x = man[0].x;
            bl.dest_y = man[0].y;
            compute_vector(kBallFig, kBallFig, 1, 2);
            compute_ball_trajectory();
            remain_still_A(fig);
            m.pose = 5;
            m.step = 0;
            init_pass_pattern(fig);
            man[0].task = kTaskWatchForBall;
            move_ball(59);
            anim_task(0);
        } else if (cutback != 0) {
            // go_to_hole reads cutback to pick the new lane, so it is cleared only afterwards. The
            // depth it chose is replaced by 9 behind him, and on his next arrival he runs for the
            // end spot.
            go_to_hole(fig);
            m.dest_x = clamp_x(m.x - 9 * s);
            cutback = 0;
        } else {
            m.dest_x = static_cast<int16_t>(std::clamp(ball_x0, -300, 1400));
            start_running(fig);
            if (is_man(tackler)) man[tackler].task = kTaskTackler;
        }
        return;
    }
    const man_s& qb = man[0];
    m.dest_x = qb.x;
    const int f = formation();
    if (play == kPlayDraw || f == kFormPistol) {
        // He holds his stance until the quarterback has the ball and is within 9 of his drop spot,
        // so a draw doesn't show early.
        if (distance_to_dest(0, 0) > 9 || ball != 0) {
            wait_set(fig, 19);
            return;
        }
        if (snaps_through_the_air(f)) m.dest_x = clamp_x(qb.x + 9 * s);
    } else if (play > kPlayCounterRt) {
        if (ball != 0) {
            wait_set(fig, 19);
            return;
        }
        const bool qb_deep =
            f == kFormShotgun || f == kFormShotgun4WR || f == kFormWildcat || f == kFormNoBack;
        // He crosses in front of a deep quarterback but behind one who took the snap at the line.
        m.dest_x = clamp_x(qb_deep ? qb.x + 9 * s : qb.x - 9 * s);
    }
    if (play == kPlaySweepLt || play == kPlaySweepRt || play == kPlayReverse || play == kPlayHBPass)
        m.dest_y = qb.y;
    const int32_t v = compute_vector(fig, fig, 1, 2);
    // The exchange itself: setting ball here is what stops the quarterback's hand-off. Being close
    // is not enough, since the snap may not have reached figure 0 yet.
    if (vector_distance(v) <= m.speed && ball == 0) {
        ball = fig;
        go_to_hole(fig);
        move_toward_dest(fig);
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
}

// Picks the spot behind the line the carrier heads for before he runs free. The comparisons with
// kPlayCounterRt rely on the order of the play codes, so renumbering them changes depths and
// cutbacks.
void go_to_hole(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    const int line = scrimmage();
    const int play = call_play();
    int hx;
    if (play == kPlayHBPass && fig == 1)
        hx = line - 63 * s;
    else
        hx = line - (play > kPlayCounterRt ? 18 : 9) * s;
    // A run that ends behind the chosen depth must not overshoot: with off_sign() 1, depth 491 and
    // end spot 488, he heads for 488.
    if (shown_play_kind() == kKindRun && (ball_x0 - hx) * s < 0) hx = ball_x0;
    int hole;
    if (play == kPlayReverse) {
        hole = run_reverse_rt_to_left(&game.offcall) ? 8 : 9;
    } else if (play == kPlayHBPass) {
        hole = strength_left() ? 8 : 9;
    } else if (play == kPlayFleaFlicker) {
        hole = 0;
    } else if (cutback != 0) {
        if (play == kPlayOffRtTackle || play == kPlayCounterRt)
            hole = 9;
        else if (play == kPlayOffLtTackle || play == kPlayCounterLt)
            hole = 8;
        else
            hole = Random(100) < 60 ? 9 : 8;
    } else {
        // This only arms the cutback. The play's own hole is still used now, and the next call
        // takes the branch above.
        if (play <= kPlayCounterRt && Random(100) < 15) cutback = 1;
        hole = play >= kPlayPlunge && play <= kPlayQBOption ? play : 0;
    }
    set_dest(fig, hx, anim_lateral + hole_y[hole] * 9 * s);
    (void)m;
}

void take_pitch_T(int fig) {
    man_s& m = man[fig];
    const man_s& bl = man[kBallFig];
    // Only the carrier follows the ball's meeting point; anyone else with this task keeps to his
    // own destination.
    const bool flying = bl.action == kActPitchedBall && ball == kBallFig && fig == carrier_fig();
    int px = flying ? bl.dest_x : m.dest_x;
    int py = flying ? bl.dest_y : m.dest_y;
    // Tested before the arrival check, or a man already standing on the spot would wait while the
    // ball came to him.
    if (bl.action == kActPitchedBall && ball == kBallFig &&
        distance_to_current(fig, kBallFig) <= 8) {
        snag_ball(fig);
        return;
    }
    if (xy_dist(m.x, m.y, px, py) <= m.speed) {
        wait_set(fig, 2);
        return;
    }
    m.dest_x = clamp_x(px);
    m.dest_y = clamp_y(py);
    move_toward_dest(fig);
}

// ---- blockers ----------------------------------------------------------------------------

void block_sweep_T(int fig) {
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (vector_distance(v) <= man[fig].speed) {
        block_nearest(fig);
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
}

static void pull(int fig, int toward_e) {
    man_s& m = man[fig];
    const int s = off_sign();
    // He borrows the carrier's speed to stay ahead of him, and drops to 4 once he arrives and
    // blocks.
    m.speed = man[carrier_fig()].speed;
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (vector_distance(v) < m.speed) {
        if (call_play() != kPlayScreen) {
            m.speed = 4;
            // On a Screen he blocks only when the pass is in the air and within 36 of its target;
            // until then he waits in a set pose.
            block_nearest(fig);
        } else if (man[kBallFig].task == kTaskBallPass &&
                   distance_to_dest(kBallFig, kBallFig) <= 36) {
            m.speed = 4;
            block_nearest(fig);
        } else {
            wait_set(fig, 19);
        }
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
    // Has to follow the normal move, whose direction it replaces for the first frame. With speed
    // 4, off_sign() -1 and a pull right, dx is 4 and dy is -4, which is back and to the offence's
    // right.
    if (dframes == 0) {
        // Out of his stance: a full step back and toward the play side.
        m.dx = static_cast<int8_t>(-m.speed * s);
        m.dy = static_cast<int8_t>((toward_e ? m.speed : -m.speed) * s);
        m.facing = toward_e ? kFaceSE : kFaceSW;
        m.action = toward_e ? kActRunSoutheast : kActRunSouthwest;
    }
}

void pull_right_T(int fig) {
    pull(fig, 1);
}

void pull_left_T(int fig) {
    pull(fig, 0);
}

void reset_run_animation_records() {
    option_side = 2;
    cutback = 0;
}
