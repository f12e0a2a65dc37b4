/*
 * Stages a passing play so that the picture agrees with a result already held in `anim_result`.
 * `sho_pass` does the set-up once: the passer's drop and the snap, then the routes and the frame
 * of the throw, then the defence. After that the `_T` functions choose what a figure does next,
 * and the `_A` functions move him or the ball. They meet through shared state: the route tables,
 * `throw_timing`, `actual_receiver`, `tackler` and `ball`, which names the figure holding the ball
 * or the ball's own figure while it is loose. Set-up steps read what earlier ones wrote and many
 * draw from `Random`, so their order matters.
 */
#include "animation/pass_animation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "animation/animation_records.h"
#include "animation/frame_builder.h"
#include "animation/movement.h"
#include "animation/run_animation.h"
#include "animation/tasks.h"
#include "core/call_predicates.h"
#include "core/penalties.h"
#include "core/random.h"
#include "playcalling/coach_common.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"

int qb_idx = 0;
// The figure the ball is meant for. Set-up puts the called receiver here, an interception swaps in
// a defender, and `throw_pass_T` may still change him at the release. It is -1 while nobody is
// chosen.
int actual_receiver = -1;
// Route codes by figure 0-5. `init_pass_anim` fills 1-5; entry 0 is filled in `pass_tasks` on the
// HB Pass, where figure 0 is free to go out.
int route_no[6] = {};
// Cut points by figure, up to four each, in field units and already kept on the field by
// `set_route`.
int ptrn_x[6][4] = {};
int ptrn_y[6][4] = {};
// Index of the last cut, not a count: a route with a single point has 0 here.
int num_cuts[6] = {};
// Index of the cut being run to. It goes to `num_cuts` + 1 once the last cut is reached, so it
// must be checked before it indexes the tables.
int cuts_so_far[6] = {};
// The spot the pass is aimed at, worked out in `throw_frame` along with the timing and used when
// the ball is released.
int pass_x = 0;
int pass_y = 0;
// Two unlike values: [0] is the frame number of the throw, [1] the ball's speed in field units a
// frame.
int throw_timing[2] = {};
int is_playaction = 0;
// One-shot flag: `pump_fake_A` clears it, so the passer fakes once at most.
int pump = 0;
// The snap catcher's real task, parked here while he waits for a snap through the air.
int task_after_snap = 0;
// The ball's last step in flight, kept so that an incompletion bounces on in the same direction.
int ball_arcx = 0;
int ball_arcy = 0;

namespace {

/// The figure the shotgun snap is thrown to.
int snap_target = 0;
/// The passer is catching the snap (his catch starts nothing).
int catching_snap = 0;
/// The pass is away: from now on the man holding the ball has caught it.
int ball_thrown = 0;

bool incomplete() {
    return anim_result.result_code == kResultIncomplete;
}

bool intercepted() {
    return anim_result.result_code == kResultInterception;
}

/// The pass was caught (not a sack or a scramble).
bool completed() {
    return anim_result.pass_thrown != 0 && !passer_keeps_ball();
}

/// The called receiver (the call's slot), -1 when the slot is damaged.
int called_receiver() {
    int c = game.offcall.carrier;
    return is_offence(c) ? c : -1;
}

/// The figure the passer looks at: the ball's target, else the call's slot.
int receiver_fig() {
    // `actual_receiver` wins over the call, so after an interception is set up the passer looks at
    // the defender. The last resort, figure 1, means callers get an index they can use.
    if (is_man(actual_receiver)) return actual_receiver;
    int c = called_receiver();
    return c >= 0 ? c : 1;
}

/// Route code of formation slot 0-5 as the call holds it (byte 11 + slot).
int call_route(int slot) {
    // The array of routes begins at slot 1, so slot 3 reads `routes[2]`, while slot 0 has a field
    // of its own. Other slots give -1, which `lay_out_route` treats as standing still.
    if (slot == 0) return game.offcall.route_slot1_copy;
    if (slot >= 1 && slot <= 5) return game.offcall.routes[slot - 1];
    return -1;
}

/// The passer: figure 0, or figure 1 on the HB Pass and fake kicks.
bool is_passer(int fig) {
    return fig == qb_idx;
}

void move_toward_dest(int fig) {
    // Mode 1 with kind 2 on the figure himself sets his step toward his own destination, so
    // `dest_x` and `dest_y` must be set before the call.
    move_in_direction_A(fig, find_facing(fig, compute_vector(fig, fig, 1, 2)));
}

/// The receiver stands to the W of the centre (his own sideline is W).
bool on_west_side(int fig) {
    // Multiplying by the direction of attack makes a negative `d` mean the same side whichever way
    // the offence goes. A man exactly level with figure 8 has no side by position, so role,
    // formation and strength decide.
    const int s = off_sign();
    int d = (man[fig].y - man[8].y) * s;
    if (d < 0) return true;
    if (d > 0) return false;
    const int role = role_of(fig);
    const bool left = game.offcall.strength == kStrengthLeft;
    if (call_play() == kPlayHBPass && role == 0) return !left;
    if (role == 2) return formation() == kFormFar && left;
    return !(formation() == kFormNear && left);
}

}  // namespace

int interceptor_figure(int role) {
    // The defender who plays the role, whatever the alignment.
    for (int f = 11; f <= 21; ++f)
        if (game.roles[f] == role) return f;
    int f;
    switch (role) {
        case 0:
            f = 19;
            break;
        case 26:
        case 29:
            f = 13;
            break;
        case 27:
            f = extra_defensive_backs() ? 15 : 16;
            break;
        case 28:
            f = 16;
            break;
        default:
            f = role;
            break;
    }
    return f >= 11 && f <= 21 ? f : 19;
}

// ---- set-up ---------------------------------------------------------------------

void sho_pass() {
    // The order below is needed: `init_pass_anim` sets `qb_idx`, the route codes and the drop,
    // which `pass_tasks` uses to lay out routes and time the throw. Play action counts only for
    // plays numbered below `kPlayScreen`.
    is_playaction = game.offcall.play_action != 0 && call_play() < kPlayScreen ? 1 : 0;
    init_pass_anim();
    pass_tasks();
    defensive_tasks();
    if (game.offcall.carrier == 0) {
        // The passer keeps it: one of the ends comes for him.
        tackler = Random(100) < 50 ? 14 : 11;
        // On a play without a gain the tackler is made faster than the passer, 7 against 5, so
        // that he can run him down.
        if (anim_result.yards <= 0) {
            man[tackler].speed = 7;
            man[0].speed = 5;
        }
    }
}

void init_pass_anim() {
    const int s = off_sign();
    const int line = scrimmage();
    man_s& bl = man[kBallFig];
    bl.task = kTaskNone;
    const int kind = call_kind();
    const int play = call_play();
    // Figure 1 throws on fake kicks and the HB Pass. This has to be settled first, because
    // `is_passer` and the receiver check below depend on it.
    qb_idx = (kind == kKindFieldGoal || kind == kKindPunt || play == kPlayHBPass) ? 1 : 0;
    man_s& p = man[qb_idx];
    p.task = kTaskPass;
    if (!passer_keeps_ball()) {
        // The ball was thrown: a receiver slot naming the passer himself (or
        // no man at all) throws to the widest man instead.
        int c = game.offcall.carrier;
        // A fake field goal sends only its two ends out on routes.
        const bool no_route = kind == kKindFieldGoal && c != 4 && c != 5;
        // The replacement is the first of 5, 4, 3, 2, 1 who is not the passer. As `qb_idx` is 0 or
        // 1 that is figure 5, who is also one of the two ends allowed on a fake field goal.
        if (c < 0 || c > 5 || c == qb_idx || no_route) {
            for (int f : {5, 4, 3, 2, 1})
                if (f != qb_idx) {
                    game.offcall.carrier = static_cast<int8_t>(f);
                    break;
                }
        }
    }
    if (play == kPlayHBPass) {
        // Set before `handle_shotgun`, which saves the snap catcher's current task and replaces it
        // with catching the snap.
        man[0].task = kTaskHandoff;
        man[0].dest_x = man[0].x;
        man[0].dest_y = man[0].y;
        man[1].task = kTaskTakeHandoff;
    }
    // Fake kicks get a snap through the air whatever the formation. Otherwise figure 0 has the
    // ball from the start.
    if (snaps_through_the_air(formation()) || kind != kKindPass)
        handle_shotgun();
    else
        ball = 0;
    p.dest_y = p.y;
    for (int slot = 1; slot <= 5; ++slot) route_no[slot] = call_route(slot);
    const int c = called_receiver();
    // Read before the last line of this function can make the passer the carrier, so the depth of
    // the drop follows the route in the original call.
    const int rcv_route = c >= 0 ? call_route(c) : -1;
    const bool deep_set = coach::shotgun_formation(formation());
    if (kind == kKindFieldGoal || kind == kKindPunt) {
        p.dest_x = clamp_x(p.x - p.speed);
    } else if (shown_play().spiked != 0) {
        // On a spike he takes a single step back.
        p.dest_x = clamp_x(p.x - p.speed * s);
    } else if (rcv_route >= 0 && rcv_route < 11 && !deep_set) {
        // Route codes 0-10 get a drop of 45 units, five yards at nine units a yard, unless the
        // formation already sets him deep. The others get 72. Attacking toward higher x from a
        // line at 500, he goes to 455 or 428.
        p.dest_x = clamp_x(line - 45 * s);
    } else {
        p.dest_x = clamp_x(line - 72 * s);
        // Now and then on a medium pass he also drifts sideways. The shift doubles 9 with each
        // step of the draw, so a draw of 2 gives 36 units.
        if (game.offcall.pass_category == kPassMedium && !deep_set && Random(100) < 18)
            p.dest_y = clamp_y(p.dest_y + (9 << Random(3)) * s);
    }
    // For a shovel pass he lines up with the tackle the receiver runs behind; `lay_out_route` asks
    // `shuffle_dest` the same question, so both pick the same side.
    if (rcv_route == kRouteShovel) {
        int tackle = shuffle_dest(&game.offcall, c);
        p.dest_y = man[tackle == 6 ? 6 : 10].y;
    }
    p.dest_y = clamp_y(p.dest_y);
    // The ball's speed must be known before the routes are laid out, because `throw_frame` divides
    // the length of the flight by it.
    throw_timing[1] = game.offcall.pass_category == kPassShort ? 11 : 12;
    // Gives a default throw frame. When `pass_tasks` lays out the called receiver's route, the
    // worked-out frame replaces it.
    init_pass_frame();
    pump = shown_play_kind() == kKindPass ? (Random(100) < 20 ? 1 : 0) : 0;
    // Marks a keeper: `sho_pass`, `pass_T` and `rollout_A` recognise him by the carrier being the
    // passer himself.
    if (passer_keeps_ball()) game.offcall.carrier = static_cast<int8_t>(qb_idx);
}

void init_pass_frame() {
    // With the snap at frame 10 these give 10 for a spike, 15 when the rush wins, and 80 or 84
    // otherwise. The last two are late enough to act as a fallback when no receiver sets the time.
    if (shown_play().spiked != 0)
        throw_timing[0] = hike_frame;
    else if (anim_result.interceptor == 1 && anim_result.pass_thrown == 0)
        throw_timing[0] = hike_frame + 5;  // the rush got there first
    else
        throw_timing[0] = hike_frame + (call_play() == kPlayHailMary ? 74 : 70);
}

void pass_tasks() {
    const int s = off_sign();
    const int line = scrimmage();
    const int play = call_play();
    if (play == kPlayScreen) {
        int c = called_receiver();
        bool west = c >= 0 ? on_west_side(c) : true;
        // Distances beyond the tackle for figures 7, 8 and 9. The two tables run in opposite order
        // so that the three stay nine units apart and keep their order across the field: with the
        // tackle at y 90 and `s` 1, the west side gives 45, 54 and 63.
        static const int kWest[3] = {45, 36, 27};
        static const int kEast[3] = {27, 36, 45};
        for (int i = 0; i < 3; ++i) {
            int f = 7 + i;
            man[f].dest_x = clamp_x(line - 9 * s);
            if (west) {
                man[f].task = kTaskPullLeft;
                man[f].dest_y = clamp_y(man[6].y - kWest[i] * s);
            } else {
                man[f].task = kTaskPullRight;
                man[f].dest_y = clamp_y(man[10].y + kEast[i] * s);
            }
        }
    } else if (play == kPlayHBPass) {
        // When the snap is thrown, figure 0 stays put to catch it and the halfback comes to a spot
        // nine units behind him. Otherwise figure 0 goes to the halfback.
        if (snaps_through_the_air(formation())) {
            man[0].dest_x = man[0].x;
            man[0].dest_y = man[0].y;
            man[1].dest_x = clamp_x(man[0].x - 9 * s);
        } else {
            man[0].dest_x = clamp_x(man[1].x - 9 * s);
            man[0].dest_y = clamp_y(man[0].y - 9 * s);
            man[1].dest_x = clamp_x(man[1].x - 9 * s);
        }
        // The loop in `init_pass_anim` starts at slot 1, so the route of figure 0 is fetched here.
        route_no[0] = call_route(0);
        // The earlier `handle_shotgun` call has already replaced this task with catching the snap.
        // It must be put back before the second call below, or that call would save the snap task
        // itself in `task_after_snap` and the handoff would be lost.
        man[0].task = kTaskHandoff;
        man[1].task = kTaskHbPass;
        if (snaps_through_the_air(formation()))
            handle_shotgun();
        else
            ball = 0;
        if (shown_play().offense_side == shown_play().direction ||
            game.offcall.strength == kStrengthLeft)
            man[1].dest_y = clamp_y(man[6].y / 2);
        else
            man[1].dest_y = clamp_y((man[10].y + 199) / 2);
    } else if (play == kPlayFleaFlicker) {
        // Figure 0 backs off four yards and hands to figure 1 near the line. The ball comes back
        // to him as a pitch, which `watch_for_ball_T` picks up.
        man[0].dest_x = clamp_x(man[0].x - 36 * s);
        man[0].task = kTaskHandoff;
        man[1].dest_x = clamp_x(line - 9 * s);
        man[1].dest_y = clamp_y(man[8].y - 9 * s);
        man[1].task = kTaskTakeHandoff;
    }
    // On these two plays figure 1 handles the ball, and a pattern would overwrite the task just
    // given to him.
    if (play != kPlayHBPass && play != kPlayFleaFlicker) init_pass_pattern(1);
    for (int f = 2; f <= 5; ++f) init_pass_pattern(f);
    if (play == kPlayMediumPass || play == kPlayLongPass) {
        // Done after the patterns so that blocking replaces the running task. The route tables
        // stay filled, and so does the timing if he is the called man.
        for (int slot : {1, 2, 4, 5})
            if (isBlocking(&game.offcall, slot)) man[slot].task = kTaskBfBlock;
    }
}

void init_pass_pattern(int fig) {
    // The route tables have six rows, and the passer must keep his own task, so both cases leave
    // without touching anything.
    if (fig < 0 || fig > 5 || is_passer(fig)) return;
    man[fig].task = kTaskRunPattern;
    choreograph_pass_route(fig);
}

namespace {

// A receiver at the snap and the marks his route is laid out from.
struct RouteStart {
    int fig;     // his figure (0-5)
    int s;       // +1 or -1: the direction the offence attacks
    int line;    // the line of scrimmage
    int x0, y0;  // where he stands
    int speed;
    bool called;   // he is the called receiver
    int out, in;   // outward and inward across the field, as +1 or -1
    int tackle_y;  // his side's tackle
    int guard_y;   // and guard
    int sideline;  // the sideline he heads for
};

// Up to four cut points; `n` is the index of the last one.
struct RoutePath {
    int px[4] = {};
    int py[4] = {};
    // Most routes have two points, so the last index starts at 1; the cases with one or three
    // points change it.
    int n = 1;
};

RouteStart route_start(int r) {
    const man_s& m = man[r];
    RouteStart st{};
    st.fig = r;
    st.s = off_sign();
    st.line = scrimmage();
    st.x0 = m.x;
    st.y0 = m.y;
    st.speed = m.speed;
    st.called = r == called_receiver();
    const bool west = on_west_side(r);
    // West is lower y when attacking toward higher x and higher y the other way, hence the sign of
    // `s`. A west receiver's outward is -1 with `s` 1 and +1 with `s` -1.
    st.out = west ? -st.s : st.s;
    st.in = -st.out;
    st.tackle_y = man[west ? 6 : 10].y;
    st.guard_y = man[west ? 7 : 9].y;
    // Chosen by raw y, so it does not depend on the direction of attack. With `anim_lateral` at
    // 113, a man at 150 heads for 181 and a man at 113 for 44.
    st.sideline = anim_lateral < st.y0 ? 181 : 44;
    return st;
}

// The cut points of the route the call gives him.
RoutePath lay_out_route(const RouteStart& st, int route) {
    const int r = st.fig, s = st.s, L = st.line, X0 = st.x0, Y0 = st.y0, speed = st.speed;
    const bool called = st.called;
    const int out = st.out, in = st.in, T = st.tackle_y, G = st.guard_y, sideline = st.sideline;
    // A point `k` units downfield of the line; negative `k` is in the backfield. With the line at
    // 500 and `s` -1, `dn(45)` is 455.
    auto dn = [&](int k) { return L + k * s; };
    // The called receiver breaks by a fixed amount, so the catch stays near his stem, while the
    // others clear out to the sideline.
    auto wide = [&](int k) { return called ? Y0 + k * out : sideline; };
    RoutePath path;
    int* px = path.px;
    int* py = path.py;
    int& n = path.n;
    switch (route) {
        case kRouteCircle:
            px[0] = L, py[0] = (T + G) / 2;
            px[1] = dn(27), py[1] = G;
            break;
        case kRouteFlat:
            px[0] = L, py[0] = T + 9 * out;
            px[1] = dn(9), py[1] = T + 36 * out;
            break;
        case kRouteFlare:
            px[0] = X0, py[0] = T + 18 * out;
            px[1] = dn(-9), py[1] = T + 45 * out;
            break;
        case kRouteDelay: {
            int y = (r == 1 || r == 2) ? T : Y0;
            px[0] = dn(36), py[0] = y;
            // The second cut lies one step back toward the line, which turns him round after the
            // first. Hitch, Hook and Come Back use the same trick at other depths.
            px[1] = dn(36) - speed * s, py[1] = y;
            break;
        }
        case kRouteShovel: {
            int tackle = shuffle_dest(&game.offcall, r) == 6 ? 6 : 10;
            px[0] = dn(-18), py[0] = man[tackle].y + 9 * out;
            n = 0;
            break;
        }
        case kRouteZoom:
            px[0] = X0 + speed * s, py[0] = Y0;
            px[1] = px[0] + 18 * s, py[1] = Y0 + 27 * in;
            break;
        case kRouteHitch:
            px[0] = dn(45), py[0] = Y0;
            px[1] = dn(45) - speed * s, py[1] = Y0;
            break;
        case kRouteQuickOut:
            px[0] = dn(45), py[0] = Y0;
            px[1] = dn(45), py[1] = wide(18);
            break;
        case kRouteSlant:
            px[0] = dn(27), py[0] = Y0;
            px[1] = dn(54), py[1] = Y0 + 36 * in;
            break;
        case kRouteSlantOut:
            // Outward movement is half his speed in whole units, three times over: speed 7 gives
            // 21 units downfield and 9 across, as 7 / 2 is 3.
            px[0] = dn(3 * speed), py[0] = Y0 + 3 * (speed / 2) * out;
            px[1] = dn(27), py[1] = called ? py[0] + 18 * out : sideline;
            break;
        case kRouteSlantIn:
            px[0] = dn(speed), py[0] = Y0;
            px[1] = dn(36), py[1] = Y0 + 36 * in;
            break;
        case kRouteSquareOut:
            px[0] = dn(90), py[0] = Y0;
            px[1] = dn(90), py[1] = wide(36);
            break;
        case kRouteSideline:
            px[0] = dn(117), py[0] = Y0;
            px[1] = dn(117), py[1] = wide(18);
            break;
        case kRouteSquareIn:
            px[0] = dn(81), py[0] = Y0;
            // The opposite choice from `sideline`: a man who is not called runs across the whole
            // field to the far edge.
            px[1] = dn(81), py[1] = called ? Y0 + 18 * in : (anim_lateral < Y0 ? 28 : 198);
            break;
        case kRouteCross:
            px[0] = dn(72), py[0] = Y0;
            if (called)
                px[1] = dn(90), py[1] = Y0 + 27 * in;
            else
                px[1] = dn(126), py[1] = Y0 + 45 * in;
            break;
        case kRouteHook:
            px[0] = dn(81), py[0] = Y0;
            px[1] = dn(81) - speed * s, py[1] = Y0;
            break;
        case kRouteComeBack:
            px[0] = dn(126), py[0] = Y0;
            px[1] = dn(126) - speed * s, py[1] = Y0;
            break;
        case kRouteFade: {
            bool low = anim_lateral < Y0;
            px[0] = dn(45), py[0] = low ? 181 : 44;
            px[1] = dn(99), py[1] = low ? 190 : 35;
            break;
        }
        case kRouteFly:
            // Only a starting depth of 20 or 25 yards; `stretch_deep_route` sets the final one.
            px[0] = dn(called ? 180 : 225), py[0] = Y0 + 18 * out;
            n = 0;
            break;
        case kRouteHookAndGo:
            px[0] = dn(72), py[0] = Y0;
            px[1] = dn(72) - speed * s, py[1] = Y0;
            px[2] = dn(180), py[2] = sideline;
            n = 2;
            break;
        case kRoutePost:
            px[0] = dn(108), py[0] = Y0;
            // Breaks to the middle of the field, 19 yards deep plus one for each point drawn: a
            // draw of 2 gives 189 units, 21 yards.
            px[1] = dn(171 + 9 * Random(4)), py[1] = 106;
            break;
        case kRouteCorner: {
            const bool same = shown_play().offense_side == shown_play().direction;
            int cy;
            if (Y0 > 106)
                cy = 195;
            else if (role_of(r) == 2)
                cy = (!same || r == 1) ? 195 : 30;
            else if (r == 1)
                cy = same ? 195 : 30;
            else
                cy = 30;
            px[0] = dn(126), py[0] = Y0;
            // A single step inward before the break to the corner, which makes the outward cut
            // look like a change of mind.
            px[1] = px[0] + speed * s, py[1] = Y0 + speed * in;
            px[2] = dn(180), py[2] = cy;
            n = 2;
            // Inside the opponent's 20 the break comes a little shallower.
            if (get_yl(shown_play().offense_side, shown_play().ball_spot) > 80) {
                // Only the first two cuts move back; the corner itself stays where it is.
                px[0] -= 4 * s;
                px[1] -= 4 * s;
            }
            break;
        }
        case kRouteOutAndUp: {
            int y = anim_lateral < Y0 ? 163 : 62;
            px[0] = X0 + 54 * s, py[0] = y;
            px[1] = dn(called ? 180 : 225), py[1] = y;
            break;
        }
        case kRouteScreen:
            px[0] = dn(-36), py[0] = T + 36 * out;
            n = 0;
            break;
        case kRouteHot:
            px[0] = X0 + 9 * s, py[0] = T + 27 * out;
            px[1] = dn(-9), py[1] = T + 45 * out;
            break;
        default:  // a damaged route code: he stays where he is
            px[0] = X0, py[0] = Y0;
            n = 0;
            break;
    }

    return path;
}

// How deep the long routes go: a Hail Mary to the throw's length, the go
// routes (Fly, Hook and Go, Out and Up) as far as the catch or a random depth.
void stretch_deep_route(RoutePath& path, const RouteStart& st, int route) {
    // Changes only the depth of the last cut. It runs before `release_through_flat`, so `n` still
    // refers to the route as laid out.
    const int s = st.s, L = st.line;
    const bool called = st.called;
    auto dn = [&](int k) { return L + k * s; };
    int* px = path.px;
    const int n = path.n;
    const int yards = anim_result.yards;
    if (call_play() == kPlayHailMary) {
        // Drawn even when the branch for a caught pass does not use it. Moving the draw into the
        // other branch would shift the random numbers that follow.
        int d = Random(7);
        int e;
        if (!called || incomplete()) {
            int to_goal = 100 - get_yl(shown_play().offense_side, shown_play().ball_spot);
            // Aims close to the goal line but between 35 and 60 yards: with 55 to go and a draw of
            // 4 the depth is 57 yards, or 513 units.
            e = std::clamp(to_goal + d - 2, 35, 60);
        } else {
            // The minimum of 35 yards can exceed the real gain; `land_the_ball` later pulls the
            // last cut back to `ball_x0` if it lies beyond it.
            e = std::clamp(yards, 35, 60);
            if (anim_result.result_code == kResultTouchdown && yards <= 54) e += Random(6);
        }
        // Against a blitz a completed Hail Mary is run as a 15-yard route instead.
        px[n] = (called && completed() && anim_blitz != 0) ? dn(135) : dn(e * 9);
    } else if (route == kRouteFly || route == kRouteHookAndGo || route == kRouteOutAndUp) {
        int e = (px[n] - L) * s;
        int h = 90;
        // Limits the extra depth by the gain, counted as 51 yards at most. A Fly starts at 180
        // units, so a 30-yard catch gives 270 - 180 = 90 units to draw from.
        if (called && !incomplete()) h = std::min(yards, 51) * 9 - e;
        px[n] = dn(e + Random(h));
    }
}

// Backs on a medium or long pass, and the halfback who throws an HB Pass,
// release through the flat first: one more cut point in front, the rest
// moved across with it.
void release_through_flat(RoutePath& path, const RouteStart& st, int route) {
    const int r = st.fig, s = st.s, L = st.line;
    const int cat = game.offcall.pass_category;
    const bool back = r == 1 || role_of(r) == 2;
    if ((back && (cat == kPassMedium ||
                  (cat == kPassLong && route != kRouteOutAndUp && route != kRouteHot))) ||
        (r == 0 && call_play() == kPlayHBPass)) {
        // The new first point is level with the line just outside the tackle, or three yards
        // behind the line and wider for figure 0.
        int nx = r == 0 ? L - 27 * s : L;
        int ny = st.tackle_y + (r == 0 ? 18 : 9) * st.out;
        int shift = ny - st.y0;
        int n = path.n;
        // There is room for four points, so a last index of 3 means full. The three-point routes,
        // Corner and Hook and Go, just fit.
        if (n < 3) {
            // Copies from the end backward so that no point is overwritten before it has moved.
            // Depths stay, and y shifts by the same amount throughout, so the shape is kept: from
            // y 106 to a release at 81, every cut moves by -25.
            for (int i = n; i >= 0; --i) {
                path.px[i + 1] = path.px[i];
                path.py[i + 1] = path.py[i] + shift;
            }
            path.px[0] = nx;
            path.py[0] = ny;
            ++path.n;
        }
    }
}

// The route kept on the field and started toward its first cut.
void set_route(int r, const RoutePath& path) {
    // `n` is an index, hence `<=`. The x limits lie one yard inside those of `clamp_x`, so no
    // route ends right on an end line.
    for (int i = 0; i <= path.n; ++i) {
        ptrn_x[r][i] = std::clamp(path.px[i], 18, 1062);
        ptrn_y[r][i] = std::clamp(path.py[i], 28, 198);
    }
    num_cuts[r] = path.n;
    cuts_so_far[r] = 0;
    // Gives him his first destination at once; `throw_frame` and `run_pattern_T` read the tables
    // instead.
    man[r].dest_x = static_cast<int16_t>(ptrn_x[r][0]);
    man[r].dest_y = static_cast<int16_t>(ptrn_y[r][0]);
}

// Where the ball comes down: short of the route on an incompletion, inside
// the field at the end zones, and never beyond the last cut.
void land_the_ball(int r, int n, const RouteStart& st) {
    if (incomplete()) {
        // Units past the line for short, medium and long misses: 10, 18 and 30 yards, against 60
        // on a Hail Mary. The clamp on `cat` keeps the index within the table.
        static const int kShort[3] = {90, 162, 270};
        const int cat = game.offcall.pass_category;
        int k = call_play() == kPlayHailMary ? 540 : kShort[std::clamp(cat, 0, 2)];
        ball_x0 = st.line + k * st.s;
    }
    if (!intercepted()) {
        // In or near an end zone the route decides where the ball comes down, within limits. With
        // `ball_x0` at 1005, a route ending at 1040 moves the ball to 1040, and one ending at 900
        // moves it to 999.
        int last = ptrn_x[r][n];
        if (ball_x0 > 989)
            ball_x0 = std::clamp(last, 999, 1062);
        else if (ball_x0 <= 90)
            ball_x0 = std::clamp(last, 18, 81);
        // A route that ends past the ball is cut short, for example from 700 to 640 with `s` 1. A
        // route ending short of the ball is left alone.
        if ((ptrn_x[r][n] - ball_x0) * st.s > 0) ptrn_x[r][n] = std::clamp(ball_x0, 18, 1062);
    }
}

// The frame of the throw, timed so that ball and man meet at the last cut.
int throw_frame(int r, int n, int route, int speed) {
    const man_s& m = man[r];
    const int cat = game.offcall.pass_category;
    // The whole path is measured, from where he stands through each cut. `set_route` and
    // `land_the_ball` must have run, since both change the points read here.
    int route_len = xy_dist(m.x, m.y, ptrn_x[r][0], ptrn_y[r][0]);
    for (int i = 1; i <= n; ++i)
        route_len += xy_dist(ptrn_x[r][i - 1], ptrn_y[r][i - 1], ptrn_x[r][i], ptrn_y[r][i]);
    // An interception keeps the route's y but takes the ball's own x.
    pass_x = intercepted() ? ball_x0 : ptrn_x[r][n];
    pass_y = ptrn_y[r][n];
    const man_s& p = man[qb_idx];
    // Measured from the passer's destination, where he will stand after the drop, and not from his
    // place at the snap.
    int flight = xy_dist(p.dest_x, p.dest_y, pass_x, pass_y);
    // Time to run minus time to fly: with the snap at 10, a route of 210 at speed 7 takes 30
    // frames and a flight of 144 at 12 takes 12, so he throws at frame 28. The lower limits of 1
    // prevent a division by zero.
    int g = hike_frame + route_len / std::max(1, speed) - flight / std::max(1, throw_timing[1]);
    // Routes that turn back, wait or go wide behind the line get a later throw, giving the man
    // time to settle. Hook and Go gets it a frame earlier, so that he runs under it.
    switch (route) {
        case kRouteFlare:
        case kRouteDelay:
        case kRouteHitch:
        case kRouteHook:
        case kRouteComeBack:
            g += 2;
            break;
        case kRouteHookAndGo:
            g -= 1;
            break;
        case kRouteScreen:
            g += 3;
            break;
        default:
            g += cat == kPassLong ? 0 : 1;
            break;
    }
    if (cat == kPassLong && anim_motion != 0) g += 2;
    if (Random(100) < 30) g += 1;
    return g;
}

}  // namespace

void choreograph_pass_route(int r) {
    if (r < 0 || r > 5) return;
    // Steps build on each other: the layout gives the cuts, stretching deepens the last, the
    // release may put one in front, and `set_route` stores them. Only then can the landing point
    // and the throw be worked out, as both read the stored tables.
    const RouteStart st = route_start(r);
    const int route = route_no[r];
    RoutePath path = lay_out_route(st, route);
    stretch_deep_route(path, st, route);
    release_through_flat(path, st, route);
    set_route(r, path);
    // Every runner gets a route, but only the called receiver sets the landing point and the throw
    // frame.
    if (!st.called) return;

    actual_receiver = r;
    // A spike goes into the ground a frame after the snap.
    if (shown_play().spiked != 0) {
        throw_timing[0] = hike_frame + 1;
        return;
    }
    land_the_ball(r, path.n, st);
    throw_timing[0] = throw_frame(r, path.n, route, st.speed);
    // The man who picks it off.
    if (intercepted()) actual_receiver = interceptor_figure(anim_result.detail_code);
}

// ---- the defence at the snap -----------------------------------------------------

void defensive_tasks() {
    const int s = off_sign();
    const int line = scrimmage();
    const defcall_s& d = game.defcall;
    const int8_t* cover = anim_cover;
    // Everyone starts by going for the ball. Coverage then overrides that, and the blitzes at the
    // end override coverage, so whoever is left out keeps rushing.
    for (int f = 11; f <= 21; ++f) man[f].task = kTaskGoToBall;
    auto drop_to_zone = [&](int f, int z) {
        if (z < 0 || z >= kNumZones) return;
        // Depths are in yards. With the line at 500, `s` 1 and a zone 15 yards deep he drops to
        // 635, or to 680 in a prevent formation.
        int depth = zone[z].depth * 9;
        if (d.formation == kDefPrevent) depth += 45;
        if (call_play() == kPlayHailMary && z <= 6) depth += 27;
        man[f].task = kTaskCoverZone;
        man[f].dest_x = static_cast<int16_t>(std::clamp(line + depth * s, 18, 1062));
        man[f].dest_y =
            static_cast<int16_t>(std::clamp(anim_lateral + zone[z].lateral * 9 * s, 28, 198));
    };
    const bool left = game.offcall.strength == kStrengthLeft;
    if (d.coverage != kCoverMan) {
        for (int f = 11; f <= 21; ++f) {
            int role = role_of(f);
            // These roles have no coverage duty and keep the task of going to the ball.
            if (role <= 14 || role == 25) continue;
            // In a 3-4 one more man rushes, chosen by the offence's strength: role 15 when it is
            // left, role 17 otherwise.
            if (d.formation == kDefThreeFour && ((role == 17 && !left) || (role == 15 && left)))
                continue;
            drop_to_zone(f, cover[f]);
        }
    } else {
        bool safety_deep = false;  // a nickel back without a man sends the safety to zone 6
        for (int f = 11; f <= 21; ++f) {
            int role = role_of(f);
            if (role <= 14 || role == 25) continue;
            int mark = cover[f];
            // Doubling is tested first, so it beats both the assigned mark and the move to zone 6.
            const bool doubles = f == 19 && d.focus == kFocusPass && d.keys == kKeysMan &&
                                 d.keyed_man >= 1 && d.keyed_man <= 10;
            if (doubles) {
                mark = d.keyed_man;  // the free safety doubles the keyed man
            } else if (f == 19 && safety_deep) {
                // Relies on the loop going upward: the role 28 man must have a figure number below
                // 19 for his flag to be seen here.
                drop_to_zone(f, 6);
                continue;
            }
            // A mark in 1-10 is an offensive figure to follow. Anything else means no man, and a
            // zone is chosen by role below.
            if (mark >= 1 && mark <= 10) {
                man[f].target = static_cast<int8_t>(mark);
                man[f].task = kTaskCoverMan;
                continue;
            }
            int z;
            switch (role) {
                case 19:
                    z = 12;
                    break;
                case 28:
                    z = 5;
                    safety_deep = true;
                    break;
                case 27:
                    z = 1;
                    break;
                case 26:
                    z = 3;
                    break;
                default:
                    z = 2;
                    break;
            }
            drop_to_zone(f, z);
        }
    }
    // Blitzers go for the passer.
    auto rush = [](int f) {
        man[f].task = kTaskGoToBall;
        // Clears a mark that the coverage loop may have set.
        man[f].target = -1;
    };
    if (d.blitz[kBlitzLOLB] != 0) rush(15);
    if (d.blitz[kBlitzMLB] != 0) {
        // Inside linebackers stand at different figures depending on the alignment, so the blitzer
        // is found by role. If neither candidate has it, nobody is sent.
        if (role_of(15) == kRoleLILB)
            rush(15);
        else if (role_of(16) == kRoleLILB || role_of(16) == kRoleMLB)
            rush(16);
    }
    if (d.blitz[kBlitzRILB] != 0) {
        if (role_of(17) == kRoleRILB)
            rush(17);
        else if (role_of(13) == kRoleRILB)
            rush(13);
    }
    if (d.blitz[kBlitzROLB] != 0) rush(17);
    if (d.blitz[kBlitzSafety] != 0) rush(19);
}

void handle_shotgun() {
    const int s = off_sign();
    man_s& bl = man[kBallFig];
    ball = kBallFig;
    // The Pistol snap travels at half the speed of the others.
    bl.speed = static_cast<int8_t>(formation() == kFormPistol ? 5 : 10);
    snap_target = call_play() == kPlayHBPass ? 0 : qb_idx;
    man_s& p = man[snap_target];
    bl.dest_x = clamp_x(p.x + 9 * s);
    // The ball lands to one side of the catcher. The less common -4 gives it a lower y than his,
    // which `take_snap_T` tests to show a separate catch.
    bl.dest_y = clamp_y(p.y + (Random(100) <= 14 ? -4 : 4));
    bl.task = kTaskBallToQb;
    bl.action = kActBallToQb;
    // Must come before the task is overwritten; `take_snap_T` hands it back once the ball is in
    // his hands.
    task_after_snap = p.task;
    p.task = kTaskTakeSnap;
    // Comes last because the flight depends on the ball's speed and destination set above.
    compute_ball_trajectory();
}

void ball_to_qb_T(int) {
    man[kBallFig].action = kActBallToQb;
}

void ball_to_qb_A(int) {
    man_s& bl = man[kBallFig];
    // Less than one step from the spot, the ball is handed over instead of flying past. At speed
    // 10 it moves on with 12 units left and is caught with 9.
    if (distance_to_dest(kBallFig, kBallFig) >= bl.speed) {
        aim_ball();
        move_ball(59);
        return;
    }
    ball_reaches(snap_target);
}

void take_snap_T(int fig) {
    man_s& m = man[fig];
    // Until `ball_to_qb_A` puts the ball in his hands he waits in place.
    if (ball != fig) {
        remain_still_A(fig);
        m.pose = 2;
        m.step = 0;
        return;
    }
    m.task = static_cast<int16_t>(task_after_snap);
    if (call_play() != kPlayHBPass && man[kBallFig].y < m.y) {
        // Tells `catch_ball_A` that this is only the snap, so that it shows a pose and does not
        // start him running. The restored task takes over afterwards.
        catching_snap = 1;
        m.action = kActCatchBall;
    } else {
        // Runs the restored task at once, so no frame is lost between the snap and the play.
        anim_task(fig);
    }
}

// ---- the passer ---------------------------------------------------------------------

void drop_back_A(int fig) {
    man_s& m = man[fig];
    m.facing = kFaceN;
    int pose = 10;
    // The play fake shows during the first two frames only, and the second adds a delay of one.
    if (is_playaction != 0 && dframes >= 0 && dframes < 2) {
        pose = 13;
        if (dframes == 1) m.delay = 1;
    }
    move_man(fig, pose, pose);
    m.pose = static_cast<uint8_t>(pose);
}

// Decides the passer's next move in order: finish the drop, run if he is the keeper, throw when
// the time has come, slip away from a close rusher, or else wait or pump.
void pass_T(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    const int32_t v = compute_vector(fig, fig, 1, 2);
    const int rcv = receiver_fig();
    const int rroute = is_offence(rcv) && rcv <= 5 ? route_no[rcv] : -1;
    // He drops until less than one step remains. Once the throw frame is reached he stops early,
    // except on route codes 11-22, where he completes the drop first.
    if (vector_distance(v) >= m.speed &&
        (num_frames < throw_timing[0] || (rroute >= 11 && rroute <= 22))) {
        m.action = kActDropBack;
        return;
    }
    tackler = game.defcall.blitz[kBlitzSafety] != 0 ? 19 : nearest_man(fig, 0, 0);
    if (game.offcall.carrier == fig) {
        // He keeps it and looks for room.
        m.pose = 11;
        m.task = kTaskScramble;
        m.step = 0;
        // Sometimes lets the tackler loose from his block, so that the scramble comes under
        // pressure.
        if (Random(100) < 40 && is_man(tackler)) release_block(tackler);
        scramble_T(fig);
        return;
    }
    // Screen and Hot routes get two frames more at the moment of the throw, on top of what
    // `throw_frame` allowed.
    const int late = (rroute == kRouteScreen || rroute == kRouteHot) ? 2 : 0;
    if (ball == fig && num_frames >= throw_timing[0] + late) {
        const int look = shown_play().spiked != 0 ? 8 : rcv;
        const int32_t to = compute_vector(fig, look, 0, 0);
        const int q = vector_slope(to);
        m.facing = static_cast<int8_t>(find_facing(fig, to));
        // Slope is 128 x dy / dx, so 53 is a little over 0.4. A receiver 30 across and 60 ahead
        // gives 64 and pose 15; between -53 and 53 he throws straight ahead.
        m.pose = static_cast<uint8_t>(q < -53 ? 16 : q <= 53 ? 14 : 15);
        m.step = 0;
        man_s& bl = man[kBallFig];
        bl.x = clamp_x(m.x + 4 * s);
        bl.y = m.y;
        m.task = kTaskThrowPass;
        // With the task set, the release normally comes on a later call, after the throwing pose
        // has been seen. A shovel pass leaves his hands in this same frame.
        if (rroute == kRouteShovel)
            throw_pass_T(fig);
        else
            m.action = kActStill;
        return;
    }
    if (is_man(tackler) && distance_to_current(fig, tackler) <= 17) {
        m.action = kActRollout;
        return;
    }
    m.pose = 11;
    m.step = 0;
    m.action = pump != 0 ? kActPumpFake : kActStill;
    // `compute_vector` at the top has set a step toward the drop spot, which must be cleared so
    // that he stands still.
    m.dx = 0;
    m.dy = 0;
}

void hb_pass_T(int fig) {
    take_handoff_T(fig);
}

void pump_fake_A(int fig) {
    man_s& m = man[fig];
    m.pose = 14;
    m.step = 0;
    m.dx = 0;
    m.dy = 0;
    pump = 0;
}

// Serves two stages, told apart by `ball`. While he holds it, the call releases the pass; later
// calls find the ball gone and play what happens to him after the throw.
void throw_pass_T(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    m.dx = static_cast<int8_t>(2 * s);
    m.dy = 0;
    move_man(fig, m.pose, m.pose);
    man_s& bl = man[kBallFig];
    if (ball == fig) {
        // Lets `watch_for_ball_T` tell a caught pass from a ball that has not been thrown yet.
        ball_thrown = 1;
        ball_arcx = throw_timing[1] * s;
        ball_arcy = 0;
        bl.task = kTaskBallPass;
        bl.action = kActBallPass;
        bl.y = m.y;
        ball = kBallFig;
        m.action = kActStill;
        m.step = static_cast<int8_t>(m.step + 1);
        // The opponent nearest the passer puts his hands up at the release.
        int arms = nearest_man(fig, 1, 0);
        if (is_man(arms)) {
            man[arms].task = kTaskReachForBall;
            man[arms].step = 1;
        }
        const bool spike = shown_play().spiked != 0;
        if (shown_play_kind() == kKindRun) {
            int c = called_receiver();
            if (c < 0) c = 1;
            bl.speed = 12;
            // On a play shown as a run the ball is led to the moving receiver: kind 1 intercepts
            // him and mode 2 also sets the ball's destination.
            compute_vector(kBallFig, c, 2, 1);
            actual_receiver = c;
        } else {
            bl.speed = static_cast<int8_t>(throw_timing[1]);
            if (spike) {
                bl.dest_x = static_cast<int16_t>(m.x + 18 * s);
                bl.dest_y = static_cast<int16_t>(std::min(m.y + 18, 202));
                // A spike ends the play on the next frame.
                end_frame = num_frames + 1;
            } else {
                bl.dest_x = static_cast<int16_t>(pass_x);
                bl.dest_y = static_cast<int16_t>(pass_y);
            }
        }
        int ar = receiver_fig();
        if (intercepted() && is_man(ar) &&
            frames_to_dest(kBallFig, kBallFig) < frames_to_dest(ar, kBallFig)) {
            // The ball gets there first: the defender nearest the spot takes it.
            int best = -1;
            // The interceptor chosen at set-up would arrive late, so the defender closest to the
            // landing spot replaces him. The ball's y is then moved onto his, leaving him only the
            // distance along the field to cover.
            int best_d = 100000;
            for (int f = 11; f <= 21; ++f) {
                int dd = distance_to_dest(f, kBallFig);
                if (dd < best_d) {
                    best_d = dd;
                    best = f;
                }
            }
            if (best >= 0) {
                actual_receiver = best;
                bl.dest_y = clamp_y(man[best].y);
                ar = best;
            }
        }
        if (is_man(ar)) {
            // Taken before the miss below is added, so on an incompletion the receiver goes to the
            // planned spot while the ball goes past it.
            man[ar].dest_x = clamp_x(bl.dest_x);
            if (!spike) man[ar].task = kTaskWatchForBall;
        }
        if (incomplete()) {
            // The miss: one yard long, and by the draw one yard to either side or straight.
            bl.dest_x = static_cast<int16_t>(bl.dest_x + 9 * s);
            bl.dest_y = static_cast<int16_t>(bl.dest_y + 9 * (Random(3) - 1));
            if (bl.dest_y > 198) {
                // A miss over this sideline is carried further out.
                bl.dest_y = static_cast<int16_t>(bl.dest_y + 24);
                use_ball_ht = 1;
            }
        } else if (!spike && (bl.dest_x - ball_x0) * s > 0) {
            // A caught pass does not fly beyond the spot where the result places the ball.
            bl.dest_x = static_cast<int16_t>(ball_x0);
        }
        const int32_t v = aim_ball();
        compute_ball_trajectory();
        const int q = vector_slope(v);
        // Picks the ball's image from its slope. A flight of 60 across and 40 ahead gives 192, so
        // pose 60 with step 2; below 54 either way it counts as straight, and from 310 it is
        // almost square across the field.
        if (q <= -310 || q >= 310) {
            bl.pose = 60;
            bl.step =
                static_cast<int8_t>(shown_play().offense_side == shown_play().direction ? 1 : 3);
        } else if (q <= -54) {
            bl.pose = 60;
            bl.step = 0;
        } else if (q >= 54) {
            bl.pose = 60;
            bl.step = 2;
        } else {
            bl.pose = 59;
            bl.step = 0;
        }
        // Moves the ball in the frame of the release instead of leaving it hanging for one.
        ball_pass_A(kBallFig);
        return;
    }
    // After the throw.
    if (shown_play().spiked != 0) {
        m.pose = 2;
        return;
    }
    const int d = nearest_man(fig, 0, 0);
    if (is_man(d)) {
        man_s& dm = man[d];
        // The nearest opponent heads for the passer's spot even though the ball has gone.
        dm.dest_x = m.x;
        dm.dest_y = m.y;
        compute_vector(d, d, 1, 2);
        if (dm.task == kTaskReachForBall && std::abs(dm.x - m.x) < 9 && std::abs(dm.y - m.y) < 9 &&
            Random(100) <= 4) {
            fall_down(fig);
            fall_down(d);
            m.pose = 26;
            dm.task = kTaskNone;
            dm.action = kActStill;
        } else {
            m.pose = 2;
            m.step = 0;
        }
        int r = d;
        // When figure 11 is nearest, half the time figure 14 makes the late hit instead, so `dist`
        // is measured again for whoever was picked.
        if (r == 11 && Random(100) < 50) r = 14;
        int dist = distance_to_current(r, fig);
        // A called roughing penalty forces the hit without a draw. Otherwise the chance is 17 in
        // 100 from under nine units and 7 from further off.
        if (play_penalty_id() == kPenRoughingPasser || Random(100) < (dist < 9 ? 17 : 7)) {
            man_s& rm = man[r];
            rm.speed = static_cast<int8_t>(std::min(rm.speed + 1, 6));
            rm.dest_x = m.x;
            rm.dest_y = m.y;
            // He must be free of his block before he is sent at the passer.
            release_block(r);
            rm.target = static_cast<int8_t>(fig);
            rm.task = kTaskRough;
            rough_T(r);
        }
    }
    m.task = kTaskNone;
    m.action = kActStill;
}

void scramble_T(int fig) {
    man_s& m = man[fig];
    const int t = tackler;
    const bool close = is_man(t) && distance_to_current(fig, t) < 9;
    // The scramble begins when the tackler is nearly on him or when he has looked around for long
    // enough.
    if (close || dframes > 14) {
        if (is_man(t)) release_block(t);
        // The range is wider than the field, so a run may end out of bounds, yet the value still
        // fits in 16 bits.
        m.dest_x = static_cast<int16_t>(std::clamp(ball_x0, -300, 1400));
        // He runs if the spot where the play ends is ahead or barely behind him; otherwise he must
        // give ground first. With `s` 1 and the spot at 480, he runs from 470 and rolls out from
        // 495.
        if ((m.x - ball_x0) * off_sign() < 10)
            start_running(fig);
        else
            m.action = kActRollout;
        return;
    }
    m.action = (is_man(t) && distance_to_current(fig, t) < 18) ? kActRollout : kActStill;
}

void rollout_A(int fig) {
    man_s& m = man[fig];
    const int s = off_sign();
    const int t = tackler;
    m.dx = 0;
    const bool keeps = game.offcall.carrier == fig;
    if (keeps && is_man(t) && std::abs(m.x - man[t].x) <= 9) m.task = kTaskScramble;
    // Without a tackler, or with one more than nine units downfield, there is no side to escape
    // to.
    bool no_side = !is_man(t) || (man[t].x - m.x) * s > 9;
    int room = 0;
    bool west = false;
    if (!no_side) {
        west = (man[t].y - m.y) * s > 0;  // the tackler is to his E
        // He moves away from the tackler across the field. With `s` 1, a tackler at y 120 and the
        // passer at 100, his dy is negative, and 72 units remain to the sideline at 28.
        m.dy = static_cast<int8_t>((west ? -m.speed : m.speed) * s);
        int sideline_y = (west ? -s : s) > 0 ? 198 : 28;
        room = std::abs(sideline_y - m.y);
    } else {
        m.dy = 0;
    }
    if (no_side || room <= 18) {
        // With no side or little room left he either backs off or steps up. The draw happens only
        // when neither of the position tests has already decided.
        bool back_off =
            (keeps && (m.x - ball_x0) * s > 9) || (m.x - scrimmage()) * s > -72 || Random(100) < 55;
        if (back_off) {
            m.dy = static_cast<int8_t>(-m.dy);
            m.dx = static_cast<int8_t>(-m.speed * s);
            drop_back_A(fig);
        } else {
            m.dy = 0;
            m.dx = static_cast<int8_t>(m.speed * s);
            run_north_A(fig);
        }
    } else if (m.x >= 28 && m.x <= 1052 && Random(100) < 25) {
        m.dx = static_cast<int8_t>(-m.speed * s);
        drop_back_A(fig);
    } else if (west) {
        run_west_A(fig);
    } else {
        run_east_A(fig);
    }
    // The destination moves along with him, so the rest of his drop stays about the same while he
    // dodges.
    m.dest_x = clamp_x(m.dest_x + m.dx);
    m.dest_y = clamp_y(m.dest_y + m.dy);
}

// ---- receivers ------------------------------------------------------------------------

void snag_ball(int fig) {
    if (!is_man(fig)) return;
    man_s& m = man[fig];
    ball = fig;
    // A leftover hold or delay must not keep him from acting on the catch.
    m.hold = 0;
    m.delay = 0;
    ball_in_hand();
    // Passes go through `catch_ball_A`, which also sets up the tackler; on a play shown as a run
    // he just keeps going.
    if (shown_play_kind() == kKindPass)
        m.action = kActCatchBall;
    else
        start_running(fig);
}

void run_pattern_T(int fig) {
    if (fig < 0 || fig > 5) {
        remain_still_A(fig);
        return;
    }
    man_s& m = man[fig];
    const int s = off_sign();
    if (ball == fig) {
        snag_ball(fig);
        return;
    }
    // The index may have run past the last cut, so it is kept within the table. The destination is
    // refreshed only while a cut remains.
    int k = std::clamp(cuts_so_far[fig], 0, 3);
    const int n = std::clamp(num_cuts[fig], 0, 3);
    if (k <= n) {
        m.dest_x = static_cast<int16_t>(ptrn_x[fig][k]);
        m.dest_y = static_cast<int16_t>(ptrn_y[fig][k]);
    }
    const int32_t v = compute_vector(fig, fig, 1, 2);
    // The lower limit of 1 lets a man with speed 0 count as arrived when he stands on the spot.
    if (vector_distance(v) < std::max<int>(m.speed, 1)) {
        if (fig == called_receiver() && k == n - 1) {
            // The final cut: a good one loses his man, a bad one loses his feet.
            const int cat = game.offcall.pass_category;
            if (completed()) {
                // The gain must beat 9, 18 or 27 yards for short, medium and long passes before
                // the covering defender slips. He then keeps the receiver as his target.
                if (anim_result.yards > 9 * (cat + 1) && Random(100) > 4) {
                    int cov = anim_cover[fig];
                    if (cov >= 1 && cov <= 21) {
                        fall_down(cov);
                        man[cov].delay = 2;
                        man[cov].target = static_cast<int8_t>(fig);
                    }
                }
            } else if (Random(100) < (intercepted() ? 8 : 4)) {
                fall_down(fig);
            }
        }
        ++k;
        // Stored before the returns below, so a delayed man resumes with the next cut and does not
        // repeat this one.
        cuts_so_far[fig] = k;
        if (k <= n) {
            m.dest_x = static_cast<int16_t>(ptrn_x[fig][k]);
            m.dest_y = static_cast<int16_t>(ptrn_y[fig][k]);
        } else {
            m.dest_x = m.x;
            m.dest_y = m.y;
        }
        if (m.delay > 0) return;
        // On the last leg the man the ball is meant for starts watching for it. After an
        // interception is set up that is a defender, so the receiver runs his route to the end.
        if (k == n && fig == actual_receiver) {
            m.task = kTaskWatchForBall;
            watch_for_ball_T(fig);
            return;
        }
        if (k > n) {
            if ((m.x - scrimmage()) * s > 0) {
                // Past his last cut and beyond the line, he comes back a yard and drifts a yard
                // toward `anim_lateral`: from (700, 150) with `s` 1 and a lateral of 113, to (691,
                // 141).
                m.dest_x = clamp_x(m.x - 9 * s);
                m.dest_y = clamp_y(m.y + 9 * sgn(anim_lateral - m.y));
            }
            m.task = kTaskWatchForBall;
            return;
        }
        move_toward_dest(fig);
        return;
    }
    // Holds him for the first two frames: on a Delay to let the rush go by, and figure 1 on play
    // action so that the fake can be shown.
    if (dframes <= 1 && (route_no[fig] == kRouteDelay || (fig == 1 && is_playaction != 0))) {
        remain_still_A(fig);
        return;
    }
    move_in_direction_A(fig, find_facing(fig, v));
}

// Serves receivers and the interceptor alike. It covers the ball already caught, a ball about to
// land, the flea flicker's return pitch, and then moving to the spot and making the catch.
void watch_for_ball_T(int fig) {
    man_s& m = man[fig];
    const man_s& bl = man[kBallFig];
    const int s = off_sign();
    const int ar = actual_receiver;
    if (is_man(ar) && ball == ar && ball_thrown != 0) {
        // He has it: the others go after him or block for him.
        const bool ar_off = is_offence(ar);
        // The first watcher to notice the catch gives new tasks to the whole field: teammates
        // block and opponents pursue. Clearing the delays makes them react at once.
        for (int f = 0; f <= 21; ++f) {
            if (f == ar) continue;
            man[f].task = is_offence(f) == ar_off ? kTaskBlockAssigned : kTaskGoToBall;
            man[f].delay = 0;
        }
        man[ar].task = kTaskStartRunning;
        man[ar].delay = 0;
        return;
    }
    const bool thrown = ball == kBallFig && bl.task == kTaskBallPass;
    if (fig == ar) {
        // On an incompletion the ball's destination includes the miss, so he keeps his own spot
        // instead.
        if (thrown && !incomplete()) {
            m.dest_x = clamp_x(bl.dest_x);
            m.dest_y = clamp_y(bl.dest_y);
        }
    } else if (thrown && distance_to_dest(kBallFig, kBallFig) <= 17) {
        // With the ball nearly down, bystanders within nine units reach for it and the rest turn
        // to blocking or pursuit.
        if (distance_to_current(fig, kBallFig) > 9) {
            m.task = is_offence(fig) == is_offence(ar) ? kTaskBlockAssigned : kTaskGoToBall;
        } else {
            m.step = 1;
            m.task = kTaskReachForBall;
        }
        return;
    }
    if (call_play() == kPlayFleaFlicker && fig == 0) {
        if (bl.task == kTaskPitchedBall && ball == kBallFig &&
            distance_to_current(0, kBallFig) < 9) {
            // The pitch is back in figure 0's hands, so he becomes the passer again and drops
            // eight yards behind the line.
            ball = 0;
            ball_in_hand();
            m.task = kTaskPass;
            m.dest_x = clamp_x(scrimmage() - 72 * s);
            m.action = kActDropBack;
            compute_vector(0, 0, 1, 2);
            return;
        }
        if (bl.task == kTaskPitchedBall) {
            remain_still_A(fig);
            return;
        }
    }
    const int32_t v = compute_vector(fig, fig, 1, 2);
    if (vector_distance(v) < m.speed) {
        // Puts him exactly on the spot once he is within a step, so that the comparison further
        // down finds him arrived and he does not jitter around it.
        m.x = clamp_x(m.dest_x);
        m.y = clamp_y(m.dest_y);
    }
    // The ball has drawn level with where he will be after his step: with `s` 1, a ball at 640 and
    // a man at 632 moving 6 give 2, so he takes it. A miss shows him reaching instead.
    if (fig == ar && thrown && (bl.x - (m.x + m.dx)) * s >= 0) {
        if (!incomplete()) {
            snag_ball(fig);
        } else {
            m.step = 1;
            reach_for_ball_T(fig);
        }
        return;
    }
    if (m.x != m.dest_x || m.y != m.dest_y) {
        move_in_direction_A(fig, find_facing(fig, v));
        return;
    }
    remain_still_A(fig);
    m.step = 0;
    if (!is_offence(fig)) {
        m.pose = 48;
        m.facing = kFaceS;
    } else if ((m.x - scrimmage()) * s > 0) {
        // A receiver downfield turns to face the passer; one still behind the line looks upfield.
        m.pose = 5;
        m.facing = kFaceS;
    } else {
        m.pose = 2;
        m.facing = kFaceN;
    }
}

void catch_ball_A(int fig) {
    man_s& m = man[fig];
    const man_s& bl = man[kBallFig];
    const bool off = is_offence(fig);
    if (catching_snap != 0 && fig == snap_target) {
        // The flag is used up here, so a later catch by the same man is treated as a real one.
        catching_snap = 0;
        m.pose = 23;
        m.step = 0;
        m.action = kActStill;
        m.dx = 0;
        m.dy = 0;
        return;
    }
    int pose = off ? 23 : 35;
    if (!is_passer(fig) && m.task != kTaskPunt) {
        // The conditions are tested before the draw, so `Random` is used only when the catch is
        // close to where he is going and in bounds.
        if (m.facing != kFaceS && distance_to_dest(fig, fig) <= 17 && !ends_out_of_bounds() &&
            Random(100) <= 37) {
            pose = off ? 22 : 37;
        } else if (m.facing == kFaceS && bl.y - m.y >= 5) {
            pose = off ? (Random(100) <= 24 ? 24 : 5) : 48;
        }
    }
    move_man(fig, pose, pose);
    m.pose = static_cast<uint8_t>(pose);
    if (!off) {
        // An interception: the ball changes hands.
        chg_p(fig);
        // Set after `chg_p`, so the return belongs to the new side. On a touchback he stays where
        // he caught it.
        m.dest_x = static_cast<int16_t>(
            anim_result.scoring_code == kScoringTouchback ? m.x : std::clamp(ball_x1, -300, 1400));
    }
    tackler = nearest_man(fig, 1, 2);
    // On a run of more than 16 yards after the catch, one of figures 18 and up makes the tackle in
    // place of the nearest man.
    if (off && distance_to_dest(fig, fig) > 144) tackler = 18 + Random(3);
    if (is_man(tackler)) man[tackler].task = kTaskTackler;
    const int near = nearest_man(fig, 0, 0);
    // Someone close by lunges and misses. Unless it is a touchdown he must be neither the tackler
    // nor the man directly in front, who are still needed for the run.
    if (is_man(near) && (phase_result() == kResultTouchdown ||
                         (near != tackler && near != nearest_man_in_front(fig, 0, 36)))) {
        man[near].step = 1;
        reach_for_ball_T(near);
    }
    start_running(fig);
}

void ball_pass_T(int) {
    man_s& bl = man[kBallFig];
    // Somebody has the ball, so its own figure is hidden and stops.
    if (ball != kBallFig) {
        bl.pose = 75;
        bl.step = 0;
        bl.task = kTaskNone;
        bl.action = kActStill;
        return;
    }
    // Saved on each decision so that `ball_pass_A` can go on in the same direction after the ball
    // hits the ground.
    ball_arcx = bl.dx;
    ball_arcy = bl.dy;
    bl.action = kActBallPass;
}

void ball_pass_A(int) {
    man_s& bl = man[kBallFig];
    const int s = off_sign();
    if (incomplete() && distance_to_dest(kBallFig, kBallFig) < bl.speed) {
        // It hits the ground and bounces on.
        bl.speed = static_cast<int8_t>(std::max(0, bl.speed - 1));
        // The new destination is one flight step further on, reached a little slower.
        bl.dest_x = static_cast<int16_t>(bl.x + ball_arcx);
        bl.dest_y = static_cast<int16_t>(bl.y + ball_arcy);
        compute_vector(kBallFig, kBallFig, 1, 2);
        bl.task = kTaskBallKick;
        // The play can only be ended sooner by this, not prolonged.
        end_frame = std::min(end_frame, num_frames + 5 + Random(5));
        bl.action = kActBallOnGround;
        ball_on_ground_A(kBallFig);
        return;
    }
    aim_ball();
    move_ball(bl.pose);
    if (shown_play_kind() == kKindPass && !incomplete()) {
        const int ar = actual_receiver;
        if (is_man(ar)) {
            const man_s& r = man[ar];
            // Caught when the ball draws level with the receiver's next position or comes within
            // eight units of him. Testing for having passed him matters, as a fast ball could
            // otherwise skip over him between two frames.
            if ((bl.x - (r.x + r.dx)) * s >= 0 || distance_to_current(ar, kBallFig) <= 8) {
                snag_ball(ar);
                return;
            }
        }
    }
    const int left = distance_to_dest(kBallFig, kBallFig);
    // Shortly before it lands, other figures close to the ball reach for it. The one it is meant
    // for is skipped, because his task must stay on the catch.
    if (left >= 10 && left <= 26) {
        for (int f = 1; f <= 21; ++f) {
            if (f == actual_receiver) continue;
            if (distance_to_current(f, kBallFig) < 9) {
                man[f].step = 1;
                man[f].task = kTaskReachForBall;
            }
        }
    }
}

// ---- coverage ---------------------------------------------------------------------------

static bool reacting_to_ball(int fig) {
    // Decides whether a defender gives up his coverage. On true he has a new task or is held for
    // this frame, and the cover functions return at once.
    man_s& m = man[fig];
    const man_s& bl = man[kBallFig];
    const int h = is_man(ball) ? ball : kBallFig;
    const man_s& hm = man[h];
    const bool runner = is_man(ball) && hm.task == kTaskRunFast;
    const bool pass_in_air = ball == kBallFig && bl.task == kTaskBallPass;
    // He stays in coverage while there is no runner to react to: the ball is not with the carrier
    // on a short play, and no pitch is in the air on a run.
    bool holds = !runner && (anim_result.yards > 2 || ball != game.offcall.carrier || ball == 0) &&
                 !(bl.task == kTaskPitchedBall && shown_play_kind() == kKindRun);
    if (holds && pass_in_air) {
        // Compares arrival times by cross-multiplying, which avoids division: he stays if he can
        // reach the landing spot within two frames of the ball. From 60 units at speed 6 against a
        // ball 96 away at 12, both sides are 720, so he stays.
        holds = call_play() != kPlayHailMary &&
                distance_to_dest(fig, kBallFig) * bl.speed <=
                    (distance_to_dest(kBallFig, kBallFig) + 2 * bl.speed) * m.speed;
    }
    if (holds) {
        const int play = call_play();
        // Linebackers keyed on the run freeze for the first frames when the play is a run or looks
        // like one.
        if (fig >= 15 && fig <= 17 && game.defcall.focus == kFocusRun && dframes <= 2 &&
            (shown_play_kind() == kKindRun || is_playaction != 0 || play == kPlayHBPass ||
             play == kPlayFleaFlicker)) {
            m.hold = 1;
            return true;
        }
        return false;
    }
    // He commits if the ball is within five yards across the field, or if a runner is still at
    // least five yards short of him.
    if (std::abs(m.y - hm.y) <= 45 || (runner && (m.x - hm.x) * poss_sign() >= 45)) {
        m.hold = 1;
        m.task = kTaskGoToBall;
        return true;
    }
    return false;
}

static void check_for_db_waiting(int fig) {
    man_s& m = man[fig];
    // Only a man standing idle gets these poses, so the callers run it after choosing his action.
    if (m.delay != 0 || m.action != kActStill || m.hold != 0) return;
    if (Random(100) >= 50) {
        if (m.pose != 40 && m.pose != 41) m.pose = 41;
        m.step = static_cast<int8_t>(Random(100) < 50 ? 2 : 0);
    } else {
        m.pose = 40;
        m.step = 0;
    }
}

void cover_man_T(int fig) {
    if (reacting_to_ball(fig)) return;
    man_s& m = man[fig];
    const int s = off_sign();
    const int t = m.target;
    if (t < 1 || t > 21) {
        remain_still_A(fig);
        check_for_db_waiting(fig);
        return;
    }
    man_s& tm = man[t];
    if (tm.dx != 0 || tm.dy != 0) {
        // The receiver is already past him, so he turns and chases the man's position directly.
        if ((tm.x - m.x) * s > 0) {
            m.dest_x = tm.x;
            m.dest_y = tm.y;
            move_toward_dest(fig);
        } else {
            const int ahead = (m.x - tm.x) * s;
            m.dest_x = m.x;
            if (dframes <= 3 && ahead <= 17) {
                // The jam at the line.
                m.hold = 1;
                tm.hold = 1;
            }
            // While the receiver is within about four yards he gives ground at the receiver's own
            // pace; with a larger cushion he holds his depth and only follows across.
            if (ahead <= 35) m.dest_x = clamp_x(m.dest_x + tm.dx);
            m.dest_y = clamp_y(tm.y + tm.dy);
            const int32_t v = compute_vector(fig, fig, 1, 2);
            // As long as the new step does not go back toward the line he can backpedal and keep
            // facing the play; otherwise he has to turn and run.
            if (m.dx * s >= 0)
                m.action = kActDefBackPeddle;
            else
                move_in_direction_A(fig, find_facing(fig, v));
        }
    } else {
        // Against a man standing still he sets up two yards downfield of him.
        m.dest_x = clamp_x(tm.x + 18 * s);
        m.dest_y = tm.y;
        const int32_t v = compute_vector(fig, fig, 1, 2);
        if (vector_distance(v) < m.speed) {
            remain_still_A(fig);
        } else if (Random(100) <= 3) {
            fall_down(fig);
        } else if (m.dx * s > 0 && (m.x - tm.x) * s > 0) {
            m.action = kActDefBackPeddle;
        } else {
            move_in_direction_A(fig, find_facing(fig, v));
        }
    }
    check_for_db_waiting(fig);
}

void cover_zone_T(int fig) {
    if (reacting_to_ball(fig)) return;
    man_s& m = man[fig];
    const int s = off_sign();
    const int z = anim_cover[fig];
    // Only these zones look for a receiver to pick up; in the others he simply goes to his spot.
    if (z == 5 || z == 6 || z == 11 || z == 12 || z == 13) {
        const int zy = anim_lateral + zone[z].lateral * 9 * s;
        const int east_line = s > 0 ? 199 : 26;
        const int west_line = s > 0 ? 26 : 199;
        int a, b;
        if (z == 5 || z == 11) {
            // The outer zones reach from a little inside their centre to the sideline. With `s` 1
            // and a centre at y 150, zone 5 covers 105 to 199 and zone 11 covers 132 to 199.
            a = zy - (z == 5 ? 45 : 18) * s;
            b = east_line;
        } else if (z == 6 || z == 13) {
            a = west_line;
            b = zy + (z == 6 ? 45 : 18) * s;
        } else {
            a = zy - 27 * s;
            b = zy + 27 * s;
        }
        // With `s` -1 the two edges come out reversed, so they are put in order before they are
        // compared with y.
        const int lo = std::clamp(std::min(a, b), 26, 199);
        const int hi = std::clamp(std::max(a, b), 26, 199);
        int pick = -1;
        int deepest = -100000;
        int pick_dy = 100000;
        for (int f = 1; f <= 5; ++f) {
            const man_s& r = man[f];
            if (r.y < lo || r.y > hi) continue;
            int depth = (r.x - scrimmage()) * s;
            int dy = std::abs(r.y - m.y);
            // The deepest receiver in the band is the threat; at equal depth the one closer across
            // the field is taken.
            if (depth > deepest || (depth == deepest && dy < pick_dy)) {
                pick = f;
                deepest = depth;
                pick_dy = dy;
            }
        }
        if (pick >= 0) {
            const man_s& r = man[pick];
            const int ahead = (m.x - r.x) * s;
            // A receiver this close, or already behind him, is followed as in man coverage.
            if (ahead <= 17) {
                m.dest_x = clamp_x(r.x + r.dx);
                m.dest_y = clamp_y(r.y);
                move_toward_dest(fig);
                check_for_db_waiting(fig);
                return;
            }
            // With a cushion of 18 to 35 units he backs off, and the spot moves one step deeper on
            // each call.
            if (ahead <= 35) m.dest_x = clamp_x(m.dest_x + m.speed * s);
        }
    }
    const int32_t v = compute_vector(fig, fig, 1, 2);
    // Near enough to the spot counts as arrived, which keeps him from shuffling around it.
    if (vector_distance(v) <= 8) {
        remain_still_A(fig);
        m.step = 0;
    } else {
        m.action = kActDefBackPeddle;
    }
    check_for_db_waiting(fig);
}

void reset_pass_animation_records() {
    // Must run before a new play is set up: `ball_thrown` is cleared nowhere else, and if left on,
    // a receiver holding the ball before the throw would count as having caught a pass.
    qb_idx = 0;
    actual_receiver = -1;
    std::memset(route_no, 0, sizeof route_no);
    std::memset(ptrn_x, 0, sizeof ptrn_x);
    std::memset(ptrn_y, 0, sizeof ptrn_y);
    std::memset(num_cuts, 0, sizeof num_cuts);
    std::memset(cuts_so_far, 0, sizeof cuts_so_far);
    pass_x = pass_y = 0;
    throw_timing[0] = throw_timing[1] = 0;
    is_playaction = pump = task_after_snap = 0;
    ball_arcx = ball_arcy = 0;
    snap_target = 0;
    catching_snap = 0;
    ball_thrown = 0;
}
