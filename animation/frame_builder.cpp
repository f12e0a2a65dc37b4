/*
 * Turns the play in the play-display record into a full set of animation frames. show_anim lends
 * the record's calls, roles and line-ups to the game, build_play resets the shared state, places
 * the figures and runs the set-up for the kind of play, and compute_animation then simulates one
 * frame after another. In each step the task code decides, the action code moves, and
 * advance_frame stores the picture and scrolls the view. Everything works on the shared man array
 * and on num_frames, so the order of these stages matters. Random draws start from the play's
 * stored seed.
 */
#include "animation/frame_builder.h"

#include <algorithm>
#include <cstring>

#include "animation/animation_records.h"
#include "animation/kick_animation.h"
#include "animation/movement.h"
#include "animation/pass_animation.h"
#include "animation/placement_snapshot.h"
#include "animation/run_animation.h"
#include "animation/tasks.h"
#include "core/penalties.h"
#include "core/random.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"

int anim_pass_flag = 0;
int anim_motion = 0;
int anim_blitz = 0;
// Indexed by figure of the offence; an entry from 11 to 21 is the defender who covers him. It is a
// copy of the assignments made while the defence is set.
int8_t anim_cover[30] = {};

namespace {

bool run_or_pass_call() {
    return call_kind() == kKindRun || call_kind() == kKindPass;
}

/// Offensive linemen's men on runs and passes.
void blocking_assignments() {
    const defcall_s& d = game.defcall;
    // A target of -1 leaves a lineman without a man, which happens on passes when the defender he
    // would take is not blitzing. The foul code in compute_animation has to allow for that -1.
    const bool run = call_kind() == kKindRun;
    for (int f = 6; f <= 10; ++f) man[f].task = kTaskBlockAssigned;
    man[6].target = 14;
    man[10].target = 11;
    const int r16 = role_of(16);
    // With role 16 on figure 16, man 8 takes him on a run or on that blitz from the four-three,
    // and nobody otherwise. With another role there he takes figure 12 whatever the call.
    if (r16 != 16 || run || (d.blitz[kBlitzMLB] != 0 && d.formation == kDefFourThree))
        man[8].target = static_cast<int8_t>(r16 != 16 ? 12 : 16);
    else
        man[8].target = -1;
    if (role_of(13) != 29)
        man[7].target = 13;
    else if (run || d.blitz[kBlitzRILB] != 0 || d.blitz[kBlitzROLB] != 0)
        man[7].target = 17;
    else
        man[7].target = -1;
    if (role_of(12) == 12)
        man[9].target = 12;
    else if (r16 == 27)
        man[9].target = static_cast<int8_t>((run || d.blitz[kBlitzMLB] != 0) ? 16
                                            : d.blitz[kBlitzLOLB] != 0       ? 15
                                                                             : -1);
    else
        man[9].target = static_cast<int8_t>((run || d.blitz[kBlitzLOLB] != 0) ? 15 : -1);
    // On runs the two backs and man 3 block as well, so their task is replaced along with the
    // target.
    if (run) {
        man[4].target = 21;
        man[5].target = static_cast<int8_t>(role_of(5) == 5 ? 15 : 20);
        man[3].target = 18;
        for (int f : {3, 4, 5}) man[f].task = kTaskBlockAssigned;
    }
}

void assign(int blocker, int target) {
    man[blocker].target = static_cast<int8_t>(target);
    man[blocker].task = kTaskBlockAssigned;
}

/// The figures on their marks, from the formation positions by role.
void place_players() {
    const bool kickoff = call_kind() == kKindKickoff;
    // Set before the y positions are worked out, since they are measured from this spot.
    if (kickoff) anim_lateral = 106;
    const int line = scrimmage();
    const int s = off_sign();
    const int f = game.offcall.formation;
    const bool under_centre = f == 1 || f == 2 || f == 3 || f == 6 || f == 13 || f == 14;
    for (int i = 0; i <= 21; ++i) {
        // The role indexes the pose and position tables below, so it must be in range first. The
        // change is made in the borrowed roles, which give_back replaces after the build.
        if (game.roles[i] > 95) game.roles[i] = 0;  // a damaged role code
        const int r = game.roles[i];
        man_s& m = man[i];
        m.pose = start_img[r];
        if (r == 1 && under_centre) m.pose = 0;
        m.step = 0;
        int x, y;
        if (kickoff) {
            // Table offsets count half yards of 4.5 units: an offset of 4 lies 18 units from the
            // line. On a kickoff only x is mirrored with the direction of attack; y is not.
            x = line + base_x_pos_on_field[r] * s * 9 / 2;
            y = anim_lateral + base_y_pos_on_field[r] * 9 / 2;
        } else {
            x = line + (x_pos_on_field[r] * s * 9) / 2;
            // The y offset is mirrored too, and the -1 before halving settles the rounding: an
            // offset of 3 gives 26 / 2 = 13 for one direction and -28 / 2 = -14 for the other.
            y = anim_lateral + (y_pos_on_field[r] * s * 9 - 1) / 2;
        }
        m.x = clamp_x(x);
        m.y = clamp_y(y + 2);
    }
    if (call_kind() == kKindRun ||
        (call_kind() == kKindPass && f != kFormShotgun && f != kFormShotgun4WR && f != kFormNoBack))
        man[0].y = clamp_y(man[0].y - 1);
    man_s& bl = man[kBallFig];
    if (kickoff) {
        bl.pose = 60;
        bl.step = static_cast<int8_t>(shown_play().offense_side == shown_play().direction ? 1 : 3);
        // The return unit moves up for a short kick.
        if (game.defcall.focus == kLineupExpectOnside) {
            // 225 units are 25 yards toward the kicking side, for four men only. This choice comes
            // first, so a line-up expecting an onside kick does not also get the ten-yard move
            // below.
            for (int i = 16; i <= 19; ++i) man[i].x = clamp_x(man[i].x - 225 * s);
        } else if (shown_play().kickoff_spot > 40) {
            for (int i = 16; i <= 21; ++i) man[i].x = clamp_x(man[i].x - 90 * s);
        }
        bl.x = static_cast<int16_t>(line + 4 * s);
        bl.y = static_cast<int16_t>(man[5].y + 18);
    } else {
        bl.pose = 75;
        bl.x = static_cast<int16_t>(line);
        // The ball's place is taken from man 8, so the men must already be placed.
        bl.y = static_cast<int16_t>(man[8].y + 18);
    }
    for (int i : {kShadowFig, kArrowFig, kMarkerFig}) {
        man[i].pose = 75;
        man[i].step = 0;
        man[i].x = bl.x;
        man[i].y = bl.y;
    }
    // With each destination equal to the figure's own place, nobody has anywhere to go until a
    // task says so. The ball's x, set without a limit above, is brought into range here too.
    for (int i = 0; i < kNumFigures; ++i) {
        man[i].x = clamp_x(man[i].x);
        man[i].dest_x = man[i].x;
        man[i].dest_y = man[i].y;
    }
}

/// The pass, motion and blitz flags of the play (the set-ups read them too).
void set_play_flags() {
    // Two kinds are read here. The call's kind decides the pass flag, so a fake kick counts as a
    // pass; the shown kind decides motion and blitz, so a record of no play has neither.
    const play_display_s& pd = game.play_display;
    const int kind = call_kind();
    const int play = call_play();
    const bool shown_scrimmage = pd.kind == kKindRun || pd.kind == kKindPass;
    anim_pass_flag = (kind == kKindPass || (kind == kKindPunt && play == kPlayFakeKickPassAs) ||
                      (kind == kKindFieldGoal && play != kPlayFieldGoal))
                         ? 1
                         : 0;
    anim_motion = (game.offcall.motion != 0 && shown_scrimmage && play != kPlayKneel) ? 1 : 0;
    anim_blitz = (shown_scrimmage && isBlitzing(&game.defcall)) ? 1 : 0;
}

void init_anim() {
    // The view is 2400 / 7 units wide, about 38 yards. With the line at x = 540 and no punt, b is
    // 153 for an attack toward larger x and 189 for the other, giving left edges of 447 and 411.
    const int a = call_kind() == kKindPunt ? 19 : 17;
    // The view starts a little behind the line, more of it toward the attack.
    const int b = shown_play().offense_side == shown_play().direction
                      ? static_cast<int>((2400.0 / 63.0 - a) * 9)
                      : 9 * a;
    left_edge[0] = std::clamp(scrimmage() + 60 - b, 0, kFieldViewMax);
    // The placing must come first, because compute_frames stores the men as they stand, here as
    // frame 0.
    place_players();
    compute_frames();
}

/// Writes the current frame, scrolls it and moves on to the next.
void advance_frame() {
    // Scrolling reads the carrier's x from the frame just written and from the one before it, so
    // it must follow compute_frames and come before the count goes up.
    compute_frames();
    compute_scroll(num_frames);
    ++num_frames;
}

/// One step of a man in pre-snap motion, pushed off the men of his own side;
/// true once he has reached his spot (before any push: he runs along the
/// line at his spot's depth, so a man standing there cannot hold him up).
bool step_in_motion(int fig, int first, int gap) {
    man_s& m = man[fig];
    // Depth is set outright, so the run only crosses the field. This also undoes any push along x
    // from the frame before.
    m.x = m.dest_x;
    const int32_t v = compute_vector(fig, fig, 1, 2);
    move_in_direction_A(fig, find_facing(fig, v));
    anim_action(fig);
    const bool arrived = distance_to_dest(fig, fig) < m.speed;
    // The eleven men from `first` on are his own side. One closer than the gap in x and within 4
    // units in y moves him to exactly the gap: with a gap of 18 and the other man at 500, a man at
    // 490 goes to 482.
    for (int o = first; o <= first + 10; ++o) {
        if (o == fig) continue;
        const man_s& other = man[o];
        if (std::abs(m.x - other.x) < gap && std::abs(m.y - other.y) <= 4)
            m.x = clamp_x(m.x < other.x ? other.x - gap : other.x + gap);
    }
    return arrived;
}

// The set-up has already run once in build_play; it runs again here because a man now stands in a
// new place.
void set_up_again_after_motion() {
    if (call_kind() == kKindRun)
        sho_run();
    else if (call_kind() == kKindPass)
        sho_pass();
}

void animate_motion() {
    const int s = off_sign();
    const int line = scrimmage();
    const int mv = game.offcall.motion;
    // Motion code 2 sends man 2, code 3 sends man 1, and other codes send man 3.
    const int m = mv == 2 ? 2 : mv == 3 ? 1 : 3;
    const int cy = man[8].y;
    man[m].dest_x = clamp_x(line - 40 * s);
    // The spot is 5 yards to one side of man 8 or 4 to the other, turned with the direction of
    // attack.
    man[m].dest_y = clamp_y(motion_to_left(&game.offcall, m) ? cy - 45 * s : cy + 36 * s);
    int partner = -1;
    // In man coverage the defender assigned to him runs along, 3 yards beyond the line at the same
    // y. A value outside 11-21 names no defender, and the man then goes alone.
    if (game.defcall.coverage == kCoverMan) {
        int p = anim_cover[m];
        if (p >= 11 && p <= 21) {
            partner = p;
            man[p].dest_x = clamp_x(line + 27 * s);
            man[p].dest_y = man[m].dest_y;
        }
    }
    // A man who cannot reach his spot (a damaged call, a crowded line)
    // stops where he is after the longest motion, so the play still fits.
    for (int k = 0; k < kMaxMotionFrames && num_frames <= kLastFrame; ++k) {
        for (int f = 0; f <= kBallFig; ++f) remain_still_A(f);
        const bool arrived = step_in_motion(m, 0, 18);
        if (partner >= 0) step_in_motion(partner, 11, 13);
        // Any way of ending the motion must pass through the block below, since that is where the
        // snap is moved behind it.
        const bool last = arrived || k == kMaxMotionFrames - 1 || num_frames == kLastFrame;
        if (last) {
            set_up_again_after_motion();
            man[m].pose = m == 1 ? 0 : start_img[role_of(m)];
            man[m].step = 0;
            man[m].facing = kFaceN;
            if (partner >= 0) {
                man[partner].pose = 41;
                man[partner].step = 0;
                man[partner].facing = kFaceS;
            }
            // The motion fills the frames up to this one. If it ends on frame 30, first_frame
            // becomes 31 and a hike_frame of 1 becomes 31.
            first_frame = num_frames + 1;
            hike_frame += num_frames;
            // The pass is prepared after the snap frame has moved. A passer who keeps the ball
            // gets no route to throw to.
            if (anim_pass_flag != 0) {
                init_pass_frame();
                if (!passer_keeps_ball()) choreograph_pass_route(game.offcall.carrier);
            }
        }
        advance_frame();
        if (last) break;
    }
}

}  // namespace

namespace {

/// The live values a build borrows: the calls, role codes and line-ups are
/// set from the play's record for the build (the play state may already
/// have prepared the next call) and put back afterwards, with the play
/// calling's placement tables, which the build's placement overwrites.
struct borrowed_s {
    offcall_s offcall;
    defcall_s defcall;
    uint8_t roles[22];
    int8_t lineup[2][kLineupPositions];
    placement_snapshot_s tables;
};

// The live values must be copied before the record's are written over them.
void borrow(borrowed_s& b) {
    b.offcall = game.offcall;
    b.defcall = game.defcall;
    std::memcpy(b.roles, game.roles, sizeof b.roles);
    std::memcpy(b.lineup, game.lineup, sizeof b.lineup);
    b.tables = save_placement_tables();
    const play_display_s& pd = game.play_display;
    game.offcall = pd.offcall;
    game.defcall = pd.defcall;
    std::memcpy(game.roles, pd.roles, sizeof game.roles);
    std::memcpy(game.lineup, pd.lineup, sizeof game.lineup);
}

// Only what borrow saved comes back. The build also changes game.random_state and
// game.lateral_spot, and those changes stay.
void give_back(const borrowed_s& b) {
    game.offcall = b.offcall;
    game.defcall = b.defcall;
    std::memcpy(game.roles, b.roles, sizeof b.roles);
    std::memcpy(game.lineup, b.lineup, sizeof b.lineup);
    restore_placement_tables(b.tables);
}

void build_play();

}  // namespace

// Nothing may leave between borrow and give_back, or the game would go on with the shown play's
// calls and roles.
void show_anim(int) {
    borrowed_s live;
    borrow(live);
    build_play();
    give_back(live);
}

namespace {

void build_play() {
    const play_display_s& pd = game.play_display;
    static_assert(sizeof anim_result == sizeof pd.result);
    // The record keeps the result as plain bytes of the same size, so it is copied whole before
    // anything asks about the outcome.
    std::memcpy(&anim_result, pd.result, sizeof anim_result);
    // Every build draws from the play's own seed, the live one as every
    // replay: the play state may have drawn again after storing it (an
    // optional penalty, the end of a quarter), and the replay must show the
    // play the user just watched.
    game.random_state = pd.seed;

    // 1-2.
    show_fg_good = 0;
    show_fg_wide_top = 0;
    between_frames = 0;
    // The posts stand at the end the offence attacks: small x when its side equals the direction.
    if (pd.offense_side == pd.direction) {
        upper_gpost_x = 85;
        lower_gpost_x = 62;
    } else {
        upper_gpost_x = 1110;
        lower_gpost_x = 1133;
    }
    use_ball_ht = 0;
    num_frames = 0;
    end_frame = 245;
    first_frame = 1;
    current_poss = pd.offense_side != 0 ? 1 : 0;
    animation_phase = 0;
    play_over = 0;
    // Every build starts from the same state, so a replay draws the same
    // play: nobody makes the tackle yet, no frame count from an earlier play.
    tackler = -1;
    dframes = 0;
    // A spot outside the field of play falls back to the middle.
    anim_lateral = pd.lateral_spot >= 28 && pd.lateral_spot <= 198 ? pd.lateral_spot : 106;
    reset_kick_animation_records();
    reset_run_animation_records();
    reset_pass_animation_records();
    std::memset(man, 0, sizeof man);

    // 3.
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
    set_offense();
    set_defense();
    static_assert(sizeof anim_cover == sizeof curr_pass_assignment);
    // Copied after both sides are set, for animate_motion to find the covering defender.
    std::memcpy(anim_cover, curr_pass_assignment, sizeof anim_cover);

    // 4.
    for (int f = 0; f <= kBallFig; ++f) {
        // The clearing above left zeros, and 0 is a real figure, so target and partner need -1 to
        // mean none. The ball shares these defaults.
        man[f].speed = 6;
        man[f].delay = 0;
        man[f].target = -1;
        man[f].engaged_with = -1;
        man[f].block_kind = -1;
        if (f <= 10) {
            man[f].task = kTaskBlockAssigned;
            man[f].facing = kFaceN;
        } else {
            man[f].facing = kFaceS;
        }
    }

    // 5.
    const int kind = call_kind();
    if (run_or_pass_call()) {
        // These speeds replace the common 6, so they must follow the loop above.
        for (int f = 6; f <= 10; ++f) man[f].speed = 4;
        man[19].speed = static_cast<int8_t>(game.defcall.blitz[kBlitzSafety] != 0 ? 8 : 7);
        blocking_assignments();
    } else if (kind == kKindPunt) {
        assign(9, 20);
        assign(6, 19);
        assign(3, 18);
        assign(8, 17);
        assign(7, 15);
        assign(2, 14);
    } else if (kind == kKindFieldGoal) {
        // On a field goal men 2-10 each get one rusher; men 0 and 1 keep a target of -1.
        assign(2, 20);
        assign(4, 18);
        assign(9, 17);
        assign(8, 16);
        assign(6, 15);
        assign(10, 14);
        assign(5, 13);
        assign(3, 12);
        assign(7, 11);
    }

    // 6.
    ball = kBallFig;
    man_s& bl = man[kBallFig];
    bl.dx = 0;
    bl.dy = 0;
    bl.action = kActBallOnGround;
    ball_path = ball_path_s{};
    // A countdown of 0 would make compute_frames change the height on the very first frame and
    // lift a ball that lies still by 4.
    ball_path.countdown = 1;

    // 7. Chains and down marker in the field picture, 8 units a yard.
    const int spot = pd.ball_spot;
    const int yard_x = pd.direction == 1 ? spot + 10 : 110 - spot;
    // The chains are placed by their end at smaller x. For an attack toward larger x with yard_x =
    // 40 and 7 to go, t is 3 and chains_x is 37 * 8 + 116 = 412.
    const int t = pd.offense_side == pd.direction ? pd.to_go : 10 - pd.to_go;
    chains_x = (yard_x - t) * 8 + 116;
    down_x = (pd.direction == 1 ? spot + 25 : 125 - spot) * 8 - 8;
    if (scrimmage() <= 404)
        down_x += 2;
    else if (scrimmage() > 630)
        chains_x -= 1;

    // 8.
    init_anim();

    // 9.
    for (auto& entry : snd) {
        entry[0] = 0;
        entry[1] = 30;
    }
    bl.block_kind = 0;
    ball_x0 = spot_x(anim_result.end_spot);
    ball_x1 = spot_x(anim_result.return_spot);

    // 10.
    const int id = play_penalty_id();
    // Only a starting value: animate_motion adds its own frames to it, and the shift before the
    // snap replaces it.
    hike_frame =
        (id == kPenOffenseOffsides || id == kPenIllegalProcedure || id == kPenOffsides) ? 2 : 1;

    // 11.
    set_play_flags();
    if (pd.kind != kKindNoPlay) {
        // The call's kind picks the set-up, so a fake kick starts from its kicking formation.
        switch (kind) {
            case kKindKickoff:
                sho_ko();
                break;
            case kKindFieldGoal:
                sho_fg();
                break;
            case kKindPunt:
                sho_punt();
                break;
            case kKindRun:
                sho_run();
                break;
            case kKindPass:
                sho_pass();
                break;
            default:
                break;
        }
    }
    compute_animation(0);
}

}  // namespace

void compute_animation(int) {
    const play_display_s& pd = game.play_display;
    // 1.
    first_frame = 1;
    // Frame 0 is already written by init_anim, so the simulation starts at 1 with the same view.
    num_frames = 1;
    // The largest end that fits: the play stops once num_frames reaches 248, after frame 247 is
    // written.
    end_frame = 245;
    left_edge[1] = left_edge[0];
    // This also clears actions given by the set-ups, while their tasks remain.
    for (int f = 0; f <= kBallFig; ++f) man[f].action = kActStill;

    // 2.
    const int kind = call_kind();
    const int play = call_play();
    set_play_flags();

    // 3. Fouls before the snap name the man who commits them.
    const bool pre_snap = anim_result.penalty[0] == kFoulDeadBall;
    const int id = play_penalty_id();
    int mover = -1;
    if (pre_snap) {
        if (id == kPenEncroachment) {  // a lineman of the defence into the neutral zone
            // The defender must face the lineman who blocks him, so the pairing is looked up and
            // reversed: on a run man 10 targets 11, and figure 11 then gets target 10. If nobody
            // blocks him, the pair 14 and 6 is used.
            const int d = 11 + Random(4);
            int blocker = -1;
            for (int f = 5; f <= 10; ++f)
                if (man[f].target == d) {
                    blocker = f;
                    break;
                }
            if (blocker >= 0) {
                mover = d;
                man[d].target = static_cast<int8_t>(blocker);
            } else {
                mover = 14;
                man[14].target = 6;
            }
        } else {
            mover = 6 + Random(5);
            // The offender needs an opponent to move at; a lineman without one is replaced by man
            // 6 against 14.
            if (man[mover].target == -1) {
                mover = 6;
                man[6].target = 14;
            }
        }
        man[mover].task = kTaskRough;
    } else if (id == kPenOffenseOffsides) {
        // In these three fouls play goes on, so the man keeps his task and only starts ahead of
        // the others.
        mover = 6 + Random(5);
    } else if (id == kPenIllegalProcedure) {
        mover = 1 + Random(3);
    } else if (id == kPenOffsides) {
        mover = 11 + Random(4);
        if (mover == 13 && role_of(13) != 13) mover = 12;
    }

    // 4.
    if (anim_motion != 0) animate_motion();

    // 5. The clock ran out before the snap: the set-up stands still.
    if (pd.kind == kKindNoPlay) {
        // From first_frame 1 this writes frames 1 and 2. Setting play_over then skips both the
        // shift and the play.
        end_frame = first_frame + 2;
        while (num_frames < end_frame && num_frames <= kLastFrame) {
            for (int f = 0; f <= kBallFig; ++f) remain_still_A(f);
            advance_frame();
        }
        play_over = 1;
    }

    // 6. The defence shifts and blitzers creep up before the snap.
    if (play_over == 0 && (anim_blitz != 0 || mover >= 0)) {
        const bool safety = game.defcall.blitz[kBlitzSafety] != 0;
        // Six frames of shift: man 19 may creep during the first four, while the other blitzers
        // and the offender move in the last two.
        for (int k = 0; k < 6 && num_frames <= kLastFrame; ++k) {
            for (int f = 0; f <= kBallFig; ++f) man[f].hold = 0;
            if (k < 4) {
                if (safety && man[19].task == kTaskGoToBall) {
                    anim_task(19);
                    anim_action(19);
                }
            } else {
                if (anim_blitz != 0) {
                    for (int f = 11; f <= 21; ++f) {
                        const int r = role_of(f);
                        if (man[f].task == kTaskGoToBall &&
                            (f == 19 || r == 15 || r == 16 || r == 17 || r == 26 || r == 27)) {
                            anim_task(f);
                            anim_action(f);
                        }
                    }
                }
                if (mover >= 0) {
                    anim_task(mover);
                    anim_action(mover);
                    // With the end already passed, a dead-ball foul gets a single frame of play:
                    // starting at 1, the shift fills 1-6, frame 7 is played and the loop stops.
                    if (pre_snap) end_frame = first_frame;
                }
            }
            advance_frame();
        }
        // The snap belongs to the last shift frame, so the first frame of play has dframes = 1.
        // The pass is then prepared again for the new snap.
        hike_frame = num_frames - 1;
        if (anim_pass_flag != 0) {
            init_pass_frame();
            if (!passer_keeps_ball()) choreograph_pass_route(game.offcall.carrier);
        }
    }

    // 7.
    const int down_limit = (kind == kKindKickoff && play == kKickoffOnside) ? 8 : 5;
    const bool fumble_return =
        anim_result.result_code == kResultFumbleLost && anim_result.return_yards > 0;

    // 8. The play, frame by frame.
    while (play_over == 0 && num_frames <= kLastFrame) {
        dframes = num_frames - hike_frame;
        for (int f = 0; f <= kBallFig; ++f) man[f].hold = 0;
        man_s& bl = man[kBallFig];
        // The ball acts before the men, so their tasks see where it is in this frame.
        anim_task(kBallFig);
        if (bl.hold == 0)
            anim_action(kBallFig);
        else
            remain_still_A(kBallFig);
        // Tasks run for all men before anyone acts. A task can hold another man, and the hold
        // counts this frame even if that man's own task has already run.
        for (int f = 0; f <= 21; ++f) {
            if (man[f].hold != 0 || man[f].delay > 0)
                remain_still_A(f);
            else
                anim_task(f);
        }
        for (int f = 0; f <= 21; ++f) {
            man_s& m = man[f];
            if (m.hold != 0) {
                remain_still_A(f);
            } else if (m.delay <= 0) {
                m.delay = 0;
                anim_action(f);
            } else {
                // A delay of 3 keeps him still for three frames and lets him move in the fourth.
                // It does not run down while he is held.
                m.delay = static_cast<int8_t>(m.delay - 1);
                remain_still_A(f);
            }
        }
        // A heap of men around a grounded ball ends the play early: with the limit passed at frame
        // 80, frames 81 and 82 still follow. A fumble return is exempt, since it has yards left to
        // run.
        if (bl.action == kActBallOnGround && !fumble_return) {
            int down = 0;
            for (int f = 0; f <= 21; ++f)
                if (man_on_ground(f)) ++down;
            if (down > down_limit) end_frame = std::min(end_frame, num_frames);
        }
        man_s& sh = man[kShadowFig];
        // Shadow poses 61 and 62 have four images each, as ball poses 59 and 60 do, so the ball's
        // step fits both and they turn together.
        sh.step = bl.step;
        if (bl.action != kActBallOnGround && bl.pose == 59) {
            sh.pose = 61;
        } else if (bl.action != kActBallOnGround && bl.pose == 60) {
            sh.pose = 62;
        } else {
            sh.pose = 75;
            sh.step = 0;
            sh.dy = 0;
        }
        advance_frame();
        if (num_frames - end_frame > 2) play_over = 1;
    }

    // 9.
    frames_computed = 1;
    snd[std::clamp(first_frame, 0, kMaxFrames - 1)][0] = static_cast<int8_t>(Random(4));
    // The next lateral spot comes from where the ball ended: y up to 90 gives 91, 91-121 gives 106
    // and beyond that 121. An incomplete pass leaves the old spot.
    if (anim_result.result_code != kResultIncomplete) {
        const int h = ball >= 0 && ball <= kBallFig ? ball : kBallFig;
        const int y = man[h].y;
        game.lateral_spot = static_cast<int8_t>(y <= 90 ? 91 : y < 122 ? 106 : 121);
    }
}

// Stores the figures and also moves the ball's height on, so it must run once per frame. A second
// call for the same frame could raise or lower the ball twice.
void compute_frames() {
    const int f = num_frames;
    if (f < 0 || f >= kMaxFrames) return;  // nothing is written past the arrays
    frame_entry_s* e = frame[f];
    for (int i = 0; i <= kShadowFig; ++i) {
        const man_s& m = man[i];
        e[i].x = static_cast<int16_t>(project_x(m.x, m.y));
        e[i].y = m.y;
        e[i].image = static_cast<uint8_t>(image_code(m.pose, m.step));
    }
    const man_s& bl = man[kBallFig];
    // The shadow follows the ball in x but keeps its own y, which leaves the gap that shows
    // height.
    e[kShadowFig].x = static_cast<int16_t>(project_x(bl.x, bl.y));

    man_s& marker = man[kMarkerFig];
    marker.pose = hike_frame < f ? 74 : 75;
    marker.step = 0;

    const int h = ball >= 0 && ball <= kBallFig ? ball : kBallFig;
    const man_s& hm = man[h];
    man_s& arrow = man[kArrowFig];
    // The arrow needs a carrier: it is put away while the ball is loose, up to the snap, and
    // during a celebration.
    if (h == kBallFig || hike_frame >= f || hm.task == kTaskCelebrate) {
        arrow.pose = 75;
        arrow.step = 0;
    } else {
        arrow.pose = 74;
        arrow.step = static_cast<int8_t>(current_poss == shown_play().direction ? 1 : 0);
    }
    const int hx = project_x(hm.x, hm.y);
    e[kArrowFig] = {static_cast<int16_t>(hx), static_cast<int16_t>(hm.y - 16),
                    static_cast<uint8_t>(image_code(arrow.pose, arrow.step))};
    // A carried ball is drawn at its carrier's place but keeps its own image; for a loose ball h
    // is the ball itself.
    e[kBallFig].x = static_cast<int16_t>(hx);
    e[kBallFig].y = hm.y;
    e[kMarkerFig] = {static_cast<int16_t>(hx), hm.y,
                     static_cast<uint8_t>(image_code(marker.pose, marker.step))};

    // The ball rises and falls along its flight.
    ball_path_s& p = ball_path;
    // Height falls by 4, which is upward on the screen, until half the distance is flown, then
    // rises by 4. With a total of 200, the ball climbs at 60 travelled and drops at 120.
    if (p.countdown < 1) {
        p.countdown = p.period;
        p.height = static_cast<int16_t>(p.height + (p.travelled * 2 > p.total ? 4 : -4));
    }
    if (bl.dx != 0 || bl.dy != 0) {
        // Capped at 0 so that a ball coming down stops at field level.
        p.height = std::min<int16_t>(p.height, 0);
        e[kBallFig].y = static_cast<int16_t>(std::max(0, hm.y + p.height));
    }

    // Draw order: the shadow first, then by depth, the arrow and the ring last.
    int8_t* o = order[f];
    o[0] = kShadowFig;
    // A ball at rest lies under the men; one in flight is drawn over them
    // all, whatever its depth, and takes no part in the sort.
    int first_slot;
    if (bl.action == kActBallOnGround || bl.action == kActStill) {
        o[1] = kBallFig;
        for (int i = 0; i <= 21; ++i) o[2 + i] = static_cast<int8_t>(i);
        first_slot = 2;
    } else {
        for (int i = 0; i <= 21; ++i) o[1 + i] = static_cast<int8_t>(i);
        o[23] = kBallFig;
        first_slot = 1;
    }
    // The 22 men fill slots 2-23 under a resting ball's order, or 1-22 when the ball takes slot
    // 23.
    const int last_slot = first_slot + 21;
    o[24] = kArrowFig;
    o[25] = kMarkerFig;
    auto key = [e](int fig) {
        int y = e[fig].y;
        // A man lying down counts as 2 units farther away, so one standing at the same depth is
        // drawn over him.
        if (is_man(fig) && man_on_ground(fig) && man[fig].step == 0) y -= 2;
        return y;
    };
    for (int i = first_slot; i <= last_slot; ++i)
        for (int j = i + 1; j <= last_slot; ++j)
            if (key(o[j]) < key(o[i])) std::swap(o[i], o[j]);
}

// Moves the view by the carrier's own step once he nears an edge, then hands the result to the
// next frame as its start. Frames must therefore be scrolled in rising order.
void compute_scroll(int f) {
    if (f < 0 || f >= kMaxFrames) return;
    if (f == 0) {
        left_edge[1] = left_edge[0];
        return;
    }
    const int h = ball >= 0 && ball <= kBallFig ? ball : kBallFig;
    int l = left_edge[f];
    const int b = frame[f][h].x;
    // Both positions belong to the present holder, so a change of carrier does not make the view
    // jump.
    const int move = b - frame[f - 1][h].x;
    const double view = 2400.0 / 7.0;
    bool moves;
    // More room is kept ahead of the carrier. Attacking larger x, he scrolls the view beyond about
    // 199 units from its left edge or within 71: with l = 400, a step from 594 to 600 moves the
    // edge to 406.
    if (current_poss == shown_play().direction)
        moves = (l < kFieldViewMax && b - l > view - 72) || (l > 0 && b - l <= 143);
    else
        moves = (l < kFieldViewMax && b - l > view - 144) || (l > 0 && b - l <= 71);
    if (moves) l += move;
    l = std::clamp(l, 0, kFieldViewMax);
    left_edge[f] = l;
    if (f + 1 < kMaxFrames) left_edge[f + 1] = l;
}

// A build sets all four of these itself, so this only brings back their starting values.
void reset_frame_builder_records() {
    anim_pass_flag = 0;
    anim_motion = 0;
    anim_blitz = 0;
    std::memset(anim_cover, 0, sizeof anim_cover);
}
