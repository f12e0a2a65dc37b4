#include "core/play_state.h"

#include <algorithm>
#include <cstring>

#include "core/core_hooks.h"
#include "core/drives.h"
#include "core/game_clock.h"
#include "core/game_options.h"
#include "core/injuries.h"
#include "core/kicks.h"
#include "core/pass_resolution.h"
#include "core/penalties.h"
#include "core/play_texts.h"
#include "core/random.h"
#include "core/run_resolution.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

int current_qb = 0;

namespace {

/// The situation as it stood before the huddle.
struct snap_s {
    int16_t ball_on;
    int8_t lateral_spot;
    int16_t to_go;
    int16_t quarter;
    int16_t clock;
    int16_t down;
    int16_t field_direction;
    int side;
};

snap_s keep_situation() {
    return {game.ball_on, game.lateral_spot, game.to_go,           game.quarter,
            game.clock,   game.down,         game.field_direction, game.possession != 0 ? 1 : 0};
}

/// Draws that every play discards after restarting from the stored seed.
constexpr int kDiscardedDraws = 40;

/// Steps 3: every play starts its draws from the state stored after the
/// last one, so what the animation and the screens draw in between never
/// changes the outcome.
void restart_random() {
    game.random_state = game.random_seed;
    skip_draws(kDiscardedDraws);
}

/// Step 5: the time before the snap. Returns true when the two-minute
/// warning or the end of the period came first (the play does not happen).
bool run_clock_to_snap() {
    if (game.clock_running == 0) {
        game.time_used = 0;
        return false;
    }
    int off = game.possession != 0 ? 1 : 0;
    if (game.last_play_mode != 0) {
        // Run the clock down to the last play's seconds, never below 0.
        game.time_used = static_cast<int16_t>(std::max(0, game.clock - lastPlayNumberSeconds()));
        if (game.clock_option == 3) {
            if (game.timeouts[off] > 0)
                game.timeouts[off] = static_cast<int16_t>(game.timeouts[off] - 1);
            if (core_hooks.refresh_scoreboard != nullptr) core_hooks.refresh_scoreboard();
        }
    } else {
        int hurrying = offenseIsHurrying();
        game.time_used = static_cast<int16_t>(compute_huddle_time(hurrying) + Random(4));
    }
    move_clock(1);
    if (check_clock(1, prevState() == DRIVESUMMARYSTATE ? 1 : 0) == 0) {
        frames_computed = 0;
        return true;
    }
    return false;
}

/// Roster slot in line-up place `position` of `side`.
int8_t lineup_at(int side, int position) {
    if (position < 0 || position >= kLineupPositions) return -1;
    return game.lineup[side][position];
}

/// Step 7: the play-display record from the situation at the snap.
void fill_display(const snap_s& at_snap, bool expired) {
    play_display_s& pd = game.play_display;
    snap_s now = expired ? at_snap : keep_situation();
    pd.ball_spot = now.ball_on;
    pd.lateral_spot = now.lateral_spot;
    pd.clock = now.clock;
    pd.quarter = static_cast<uint8_t>(now.quarter);
    pd.down = static_cast<int8_t>(now.down);
    pd.direction = static_cast<int8_t>(now.field_direction);
    pd.to_go = static_cast<int8_t>(now.to_go);
    pd.is_try = static_cast<int8_t>(game.conversion_pending);
    pd.passer_slot = lineup_at(at_snap.side, game.offcall.play == kPlayHBPass ? 1 : 0);
    pd.offcall = game.offcall;
    pd.defcall = game.defcall;
    pd.kickoff_spot = game.kickoff_spot;
    pd.call_options[0] = game.forced_kick_try;
    pd.call_options[1] = game.play_group;
    pd.call_options[2] = game.special_play;
    std::memcpy(pd.lineup, game.lineup, sizeof pd.lineup);
    std::memcpy(pd.roles, game.roles, sizeof pd.roles);
    pd.spiked = game.clock_option == 0 ? 1 : 0;
}

/// Step 8: the play decided by the call's kind.
void resolve_by_kind() {
    const offcall_s& c = game.offcall;
    switch (c.kind) {
        case kKindKickoff:
            // A kickoff after the start of an overtime period ends the first possession.
            if (game.quarter >= 5 && game.clock < quarterLength())
                game.overtime_first_possession = 0;
            resolve_kickoff();
            break;
        case kKindFieldGoal:
            if (c.play == kPlayFieldGoal) {
                resolve_field_goal();
            } else {
                resolve_fake_kick();
            }
            break;
        case kKindPunt:
            if (c.play == kPlayPunt) {
                if (game.quarter >= 5) game.overtime_first_possession = 0;
                resolve_punt();
            } else {
                resolve_fake_kick();
            }
            break;
        case kKindRun:
            resolve_run();
            determine_tackler();
            break;
        case kKindPass:
            resolve_pass();
            // `tackler` holds a position code throughout (the statistics read
            // it in the defending line-up). When the ball changed hands on the
            // pass, the intended receiver (the call's slot, at his position)
            // brings the interceptor down; nobody is credited with a tackle on
            // an interception. A lost fumble returned for a score keeps the
            // defender who picked it up, so the recovery is his.
            if (game.result.scoring_code != kScoringNone &&
                game.result.result_code != kResultFumbleLost) {
                tackler = constrain_bc(game.offcall.carrier);
            } else if (game.result.scoring_code == kScoringNone) {
                determine_tackler();
            }
            break;
        default:
            break;
    }
}

/// Step 11: the play gives the ball to the other side.
bool possession_changes() {
    const result_s& r = game.result;
    if (game.conversion_pending != 0) return false;
    int rc = r.result_code;
    if (game.offcall.kind == kKindKickoff) return true;
    if (fieldgoalMissed(rc)) return true;
    if (rc == kResultFumbleLost || rc == kResultInterception) return true;
    if (fieldgoalOrPuntBlocked(rc) && r.scoring_code != kScoringSafety &&
        !(r.ball_loose != 0 && r.return_yards >= game.to_go)) {
        return true;
    }
    return game.offcall.kind == kKindPunt && game.offcall.play == kPlayPunt &&
           rc != kResultPuntBlocked;
}

/// Step 13.1: the yards the ball really moved, within the field.
void clamp_yards_to_field(const snap_s& at_snap) {
    int from_own_goal = get_yl(at_snap.side, at_snap.ball_on);
    int y = std::clamp<int>(game.result.yards, -from_own_goal, 100 - from_own_goal);
    game.result.yards = static_cast<int8_t>(y);
}

/// Offsetting fouls: the down is replayed from the same situation.
void replay_the_down() {
    game.result.result_code = kResultNone;
    int16_t* a = game.penalty_accepted_outcome;
    a[0] = static_cast<int16_t>(game.possession != 0 ? 1 : 0);
    a[1] = game.ball_on;
    a[2] = game.to_go;
    a[3] = game.down;
    if (game.offcall.kind == kKindKickoff) {
        pop();
        push(KOSTATE);
    }
    a[6] = top();
    penalty_occurred();
}

/// No foul: the clock stays as `move_clock` left it after an ordinary play in
/// bounds; out of bounds it stops late in a half and otherwise restarts on
/// the referee's signal; any other play stops it.
void apply_without_foul() {
    int rc = game.result.result_code;
    bool ordinary = (rc == kResultGain || rc == kResultFumbleKept || rc == kResultLoss) &&
                    game.conversion_pending == 0 && score_occurred() == 0;
    if (ordinary) {
        if (game.result.out_of_bounds != 0) game.clock_running = late_in_half() ? 0 : 1;
    } else {
        game.clock_running = 0;
    }
    resolve_normal_play();
}

/// Step 13: the result applied to the game and the next states stacked.
void apply_result() {
    if (top() == PLAYSTATE || top() == RESULTSSTATE) pop();
    push(OCSTATE);
    game.penalty_declined[6] = OCSTATE;
    game.penalty_accepted_outcome[6] = OCSTATE;
    switch (game.result.penalty[0]) {
        case kFoulDeadBall:
            penalty_before_play();
            break;
        case kFoulOffsetting:
            replay_the_down();
            break;
        case kFoulOptional:
            resolve_optional();
            break;
        case kFoulWithThePlay:
            enforce_automatic_penalty();
            break;
        default:
            apply_without_foul();
            break;
    }
    if (game.result.penalty[3] == kPenNone)
        run_rules_hook(rules_hooks.update_stats, "update_stats", game.play_display.kind);
    const result_s& r = game.result;
    bool score = top() == DRIVESUMMARYSTATE || prevState() == DRIVESUMMARYSTATE ||
                 r.result_code == kResultTouchdown || r.result_code == kResultKickGood ||
                 r.scoring_code == kScoringSafety || r.scoring_code == kScoringTouchdown;
    check_clock(0, score ? 1 : 0);
}

}  // namespace

int render_play() {
    offcall_s& call = game.offcall;
    bool fake_punt = call.kind == kKindPunt && call.play != kPlayPunt;
    bool fake_field_goal = call.kind == kKindFieldGoal && call.play != kPlayFieldGoal;
    const snap_s at_snap = keep_situation();
    play_display_s& pd = game.play_display;

    // Steps 2-4.
    pd.clock_stop = 0;
    current_qb = game.lineup[at_snap.side][0];
    restart_random();
    if (game.conversion_pending != 0) game.clock_running = 0;
    pd.clock_running = static_cast<int8_t>(game.clock_running);

    // Step 5.
    bool expired = run_clock_to_snap();

    // Step 6. A play the clock ran out on is shown as no play, even a fake
    // kick; only a fake kick that is run lends the quarterback's place.
    pd.offense_side = static_cast<int8_t>(at_snap.side);
    pd.fake_field_goal = fake_field_goal ? 1 : 0;
    if (expired) {
        pd.kind = kKindNoPlay;
        pd.clock_stop = (game.clock >= 61 && game.clock <= 179) ? 19 : 21;
    } else if (fake_punt || fake_field_goal) {
        // The second quarterback holds on a fake field goal; on a fake punt
        // the man in place 1 takes the snap.
        game.lineup[at_snap.side][0] = fake_field_goal ? 1 : game.lineup[at_snap.side][1];
        pd.kind = call.play == kPlayFakeKickRunAs ? kKindRun : kKindPass;
    } else {
        pd.kind = call.kind;
    }

    // Step 7.
    fill_display(at_snap, expired);

    // Step 8.
    game.last_play_was_try = game.conversion_pending;
    if (!expired) {
        if (game.conversion_pending == 0) {
            run_rules_hook(rules_hooks.update_plays_called, "update_plays_called");
            game.clock_running = 2;
        } else {
            game.clock_running = 0;
        }
        game.result.interceptor = 0;
        oob_pct = 0;
        resolve_by_kind();
        pd.offcall = call;
        compute_time_for_play();
    }

    // Step 9.
    if (game.conversion_pending != 0 || expired) {
        getDrivePenalty(game.result.penalty, kPenNone);
    } else {
        determine_penalty();
    }

    // Step 10.
    pd.carrier_slot = lineup_at(at_snap.side, constrain_bc(call.carrier));

    // Step 11.
    if (game.result.penalty[0] != kFoulDeadBall && !expired) {
        game.special_play = 0;
        game.play_group = 0;
        int report = move_clock(0);
        if (report == TWOMINSTATE) {
            pd.clock_stop = 19;
        } else if (game.clock <= 0) {
            pd.clock_stop = 21;
        }
        game.possession_changed = possession_changes() ? 1 : 0;
        check_penalty(report);
        check_for_injury_report();
        pd.injury = game.injury.state == kInjuryOnLastPlay ? 1 : 0;
    } else {
        pd.injury = 0;
    }

    // Step 12.
    static_assert(sizeof pd.result == sizeof game.result);
    std::memcpy(pd.result, &game.result, sizeof pd.result);
    pd.timeouts = static_cast<uint8_t>(game.timeouts[0] * 10 + game.timeouts[1]);
    pd.seed = game.random_state;
    game.random_seed = game.random_state;
    frames_computed = 0;
    describe_the_play(1);
    game.animation_state = 1;

    // Step 13.
    if (!expired) {
        clamp_yards_to_field(at_snap);
        apply_result();
    }

    // Steps 14-17.
    game.lineup[at_snap.side][0] = static_cast<int8_t>(current_qb);
    if (game.injury.state != kInjuryNone && !both_sides_computer(game)) push(INJURYSTATE);
    game.last_play_mode = 0;
    initOffensiveClockOption();
    if (game.result.penalty[3] == kPenNone &&
        (game.result.penalty[0] != kFoulNone || game.result.penalty[1] != 0)) {
        getDrivePenalty(game.result.penalty, kPenNone);
    }
    if (core_hooks.play_resolved != nullptr) core_hooks.play_resolved();
    return top();
}
