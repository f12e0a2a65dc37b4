/*
 * Decides how kickoffs, field goals, punts, blocked kicks and fakes come out and writes the
 * outcome to `game.result`. The side in possession kicks; dir_of turns a length into a field spot,
 * and get_yl measures that spot from a side's goal line to settle return, score or touchback.
 * Field goals and punts pass a block on to resolve_blocked_kick, and a fake ends in the run or
 * pass resolution. Fields a path does not decide keep their old values, so the result has to be
 * reset before the play, as reset_flags does.
 */
#include "core/kicks.h"

#include <algorithm>

#include "core/game_options.h"
#include "core/pass_resolution.h"
#include "core/random.h"
#include "core/resolution_common.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

using play::clamp;
using play::dir_of;
using play::team_player;

namespace {

// Recorded in the result as the kicking side's own yard line. Lengths and spots are reckoned from
// `game.ball_on`, which is 65 when the visitor kicks.
constexpr int kKickoffFrom = 35;

result_s& res() {
    return game.result;
}

// The wind along the field: +1 with the side in possession, -1 against it,
// counted only when it is strong (5) or very strong (6).
int wind_yards(int strong, int very_strong) {
    // Callers give the yards for each strength. A deep kickoff passes 5 and 8, so a very strong
    // wind against the kicker costs 8 yards and a mild one changes nothing.
    if (game.weather == 5) return strong * wind_factor();
    if (game.weather == 6) return very_strong * wind_factor();
    return 0;
}

bool raining_or_snowing() {
    return game.precipitation != 0;
}

// The receiving side's kickoff lineup: Expect Onside, Squib Lineup, or
// (any other value) Deep Lineup.
int receiving_lineup() {
    return game.defcall.focus;
}

// Which kick returner of the receiving side takes a deep or squib kick: the
// first one as often as his return percentage says.
int pick_kick_returner(int receiving) {
    const int pct = team_player(receiving, kSlotKickReturner1).kr.return_pct;
    return Random(100) < pct ? kKickReturner1 : kKickReturner2;
}

int kick_returner_slot(int code) {
    // The code is what the result stores as the returner; the slot finds his ratings in the team.
    return code == kKickReturner1 ? kSlotKickReturner1 : kSlotKickReturner2;
}
int punt_returner_slot(int code) {
    return code == kPuntReturner1 ? kSlotPuntReturner1 : kSlotPuntReturner2;
}

void touchback_at_20(int receiving) {
    res().result_code = kResultTouchback;
    // get_yl works both ways: here it turns the receiving side's 20 into a field spot. The kick's
    // yards and end spot stay as the caller wrote them.
    res().return_spot = play::to_byte(get_yl(receiving, 20));
}

// Distance of the ball from the defence's goal line plus the 17 yards of
// the snap and hold: the length of the kick.
int kick_length() {
    return play::yards_to_goal() + 17;
}

// Moves a kickoff's return out from the end spot toward the kicking side's
// goal and settles how it ends.
void finish_kick_return(int kicking, int receiving, int returner_code, int ret) {
    result_s& r = res();
    ret = std::max(ret, 0);
    // Stops the return at the kicking side's goal line. A visitor's kick caught on the home 5
    // leaves 95 yards, so a return of 120 becomes 95 and ends on spot 100, a touchdown.
    ret = std::min(ret, get_yl(kicking, r.end_spot));
    r.return_yards = play::to_byte(ret);
    r.return_spot = play::to_byte(r.end_spot - dir_of(kicking) * ret);
    r.detail_code = static_cast<int8_t>(returner_code);
    // A man still in his own end zone after the return gets a touchback. Both goal lines are
    // tested before the fumble, so a scoring return cannot be fumbled.
    if (get_yl(receiving, r.return_spot) <= 0) {
        touchback_at_20(receiving);
    } else if (get_yl(kicking, r.return_spot) <= 0) {
        r.scoring_code = kScoringTouchdown;
    } else {
        checkFumble(1);
    }
}

}  // namespace

// ---- kickoffs ---------------------------------------------------------------

void resolve_kickoff() {
    // The full clock marks the kickoff that opens overtime, which leaves the flag alone; a later
    // overtime kickoff clears it.
    if (game.quarter > 4 && game.clock < quarterLength()) game.overtime_first_possession = 0;
    switch (game.offcall.play) {
        case kKickoffOnside:
            resolve_onside();
            break;
        case kKickoffSquib:
            resolve_squib();
            break;
        default:
            resolve_deep();
            break;
    }
}

void resolve_deep() {
    result_s& r = res();
    const int a = play::offense(), rcv = play::defense();
    const int dist = get_yl(rcv, game.ball_on);
    // Gives from 10 yards under the kicker's average to 9 over it, before the wind.
    int yards = team_player(a, kSlotKicker).kickoff_avg - 10 + Random(20);
    yards += wind_yards(5, 8);
    // Lets the ball come down at most 12 yards behind the goal line, whatever the kicker and the
    // wind add.
    yards = std::min(yards, dist + 12);
    r.yards = play::to_byte(yards);
    r.kick_from = kKickoffFrom;
    r.end_spot = play::to_byte(game.ball_on + dir_of(a) * yards);
    r.scoring_code = kScoringReturned;

    const int l = get_yl(rcv, r.end_spot);
    const int option = game.deep_option;
    // `l` is negative in the end zone. More than 9 yards deep is always a touchback, on or behind
    // the goal line is one with no return chosen, and more than 3 deep is one when the man
    // chooses. With kReturnLetManChoose a ball 3 deep is run out and one 4 deep is not.
    if (l < -9 || (l <= 0 && option == kReturnNone) || (l < -3 && option == kReturnLetManChoose)) {
        touchback_at_20(rcv);
        return;
    }
    r.result_code = kResultGain;
    const int code = pick_kick_returner(rcv);
    const player_s& ret_man = team_player(rcv, kick_returner_slot(code));
    const int base = ret_man.kr.avg_return;
    int ret;
    switch (receiving_lineup()) {
        case kLineupExpectOnside:
            // Lining up for another kick costs return yards: expecting an onside kick gives the
            // base less 15 to plus 4, while the deep line-up gives the base less 8 to plus 9. The
            // chance of a long return shrinks as well.
            ret = Random(1000) == 0 ? long_gain() : base - 15 + Random(20);
            break;
        case kLineupSquib:
            ret = Random(180) == 0 ? long_gain() : base - 13 + Random(10);
            break;
        default: {
            const int x = Random(180);
            // One draw out of 180 picks the kind of return. With `pct_a` 1 on a dry field `c` is
            // 2: 0 and 1 go all the way, 2 to 5 are long gains, and the rest are ordinary.
            const int c = 2 * ret_man.kr.pct_a + (raining_or_snowing() ? 1 : 0);
            if (x < c)
                ret = 120;  // all the way
            else if (x <= c + 3)
                ret = long_gain();
            else
                ret = base - 8 + Random(18);
            break;
        }
    }
    // Rain or snow makes `c` 1 even for a man whose `pct_a` is 0, so a draw of 0 still gives him
    // 120; this holds him to his longest return.
    if (ret_man.kr.pct_a == 0) ret = std::min<int>(ret, ret_man.kr.longest);
    finish_kick_return(a, rcv, code, ret);
}

void resolve_squib() {
    result_s& r = res();
    const int a = play::offense(), rcv = play::defense();
    int yards = 40 + Random(10);
    yards += wind_yards(2, 4);
    // A squib can reach the goal line but not pass it, so this kick needs no touchback case.
    yards = std::min(yards, get_yl(rcv, game.ball_on));
    r.yards = play::to_byte(yards);
    r.kick_from = kKickoffFrom;
    r.end_spot = play::to_byte(game.ball_on + dir_of(a) * yards);
    r.scoring_code = kScoringReturned;
    const int code = pick_kick_returner(rcv);
    r.detail_code = static_cast<int8_t>(code);
    // `chance` is the percentage for swapping the ordinary return for a long gain; 0 rules it out,
    // since no draw is below 0.
    int ret, chance;
    switch (receiving_lineup()) {
        case kLineupSquib:
            ret = 7 + Random(22);
            chance = 2;
            break;
        case kLineupExpectOnside:
            ret = 1 + Random(15);
            chance = 0;
            break;
        default:
            ret = 3 + Random(12);
            chance = 1;
            break;
    }
    if (Random(100) < chance) ret = long_gain();
    // The return stops at the kicking side's goal line, as a deep kickoff's
    // does: a longer one would carry the spot off the field.
    ret = std::min(ret, get_yl(a, r.end_spot));
    r.return_yards = play::to_byte(ret);
    r.return_spot = play::to_byte(r.end_spot - dir_of(a) * ret);
    // 100 yards from the receiving side's goal line is the kicking side's goal line. A fumble is
    // tried only when there is no score.
    if (get_yl(rcv, r.return_spot) >= 100)
        r.scoring_code = kScoringTouchdown;
    else
        checkFumble(1);
}

void resolve_onside() {
    result_s& r = res();
    const int a = play::offense();
    // The percentage of kicks the kicking side recovers: 45 against a deep line-up, but only 15
    // when the receivers expect it.
    int keep;
    switch (receiving_lineup()) {
        case kLineupExpectOnside:
            keep = 15;
            break;
        case kLineupSquib:
            keep = 25;
            break;
        default:
            keep = 45;
            break;
    }
    int yards;
    if (Random(100) < keep) {
        r.result_code = kResultOnsideKept;
        // The kicking side may recover a kickoff once it has gone 10 yards, so a kept one travels
        // 10 to 13; a lost one travels 9 to 11.
        yards = 10 + Random(4);
    } else {
        r.result_code = kResultOnsideLost;
        yards = 9 + Random(3);
    }
    r.yards = play::to_byte(yards);
    r.end_spot = play::to_byte(game.ball_on + dir_of(a) * yards);
    r.return_spot = r.end_spot;
    r.return_yards = 0;
    r.kick_from = kKickoffFrom;
    r.detail_code = kKickReturner2;
}

// ---- field goals -------------------------------------------------------------

int fg_chance() {
    const player_s& kicker = team_player(play::offense(), kSlotKicker);
    int d = kick_length();
    // A try from its usual distance uses the kicker's own rating for it. One moved back beyond 20
    // yards, by a penalty for instance, is judged like a field goal.
    if (d <= 20 && game.conversion_pending) return clamp(kicker.pat_pct, 0, 99);
    // Tested on the true distance, before the wind, so no tail wind brings a kick from 64 yards
    // into range.
    if (d > 63) return 0;
    const int wf = wind_factor();
    // A helping wind shortens the kick only up to 59 yards.
    if (wf < 0 || d <= 59) {
        // `wf` is negative against the wind, so the subtraction lengthens the kick: 50 yards into
        // a very strong wind is judged as 60.
        if (game.weather == 5) d -= 5 * wf;
        if (game.weather == 6) d -= 10 * wf;
    }
    // Five ratings, one for each ten yards: 47 gives 37 / 10 = 3, and 59 and beyond stay in the
    // last, 4. A short kick with the wind can fall below 10 yards and uses band 0.
    const int band = std::max(std::min(d - 10, 49) / 10, 0);
    int p = kicker.fg_pct[band];
    // Two points off for each yard past 53: at 60 a rating of 30 drops to 16.
    if (d > 53) p += 2 * (53 - d);
    if (p < 0) return 0;
    if (d > 62 && p > 2) return 2;
    return std::min(p, 99);
}

void resolve_field_goal() {
    result_s& r = res();
    const int a = play::offense(), def = play::defense();
    const bool try_play = game.conversion_pending != 0;
    const int d = kick_length();
    // `s` is the chance of a good kick and `q` the chance of a block; the steps below adjust both
    // before the one draw that decides.
    int s = fg_chance();
    int q;
    switch (game.defcall.focus) {
        case kRushHeavy:
            q = 4;
            break;
        case kRushWatchForFake:
            q = 1;
            break;
        default:
            q = 2;
            break;
    }
    if (raining_or_snowing()) q += 1;
    // A try has one point less risk of a block, so a rush watching for the fake in dry weather has
    // none unless the kick is hurried.
    if (try_play)
        q -= 1;
    else if (d > 45)
        q += 1;
    if (game.clock_option == 1 && game.clock_running != 0) {
        // Hurrying lowers the chance by a tenth, so 80 becomes 72.
        s = s * 90 / 100;
        q += 1;
    }
    // The range grows by `q` so that the two chances lie side by side. With `q` 3 and `s` 80, 0 to
    // 2 is blocked, 3 to 82 is good and 83 to 102 misses.
    const int v = Random(q + 100);
    if (v < q) {
        // Keeps the length of a missed field goal, with 0 for a try. It is set before the block is
        // resolved, because a blocked kick that ends in a score clears it again.
        missed_fg_yds = try_play ? 0 : d;
        resolve_blocked_kick();
        return;
    }
    if (v < q + s) {
        r.result_code = kResultKickGood;
        r.yards = play::to_byte(d);
        missed_fg_yds = 0;
        return;
    }
    missed_fg_yds = try_play ? 0 : d;
    // Beyond 47 yards a miss is often short: 59 in 100 at 50 yards, levelling off at 92 from 61
    // yards on.
    if (d > 47 && Random(100) < std::min(92, 3 * d - 91))
        r.result_code = kResultShort;
    else
        r.result_code = Random(100) <= 49 ? kResultWideRight : kResultWideLeft;
    // The defence takes over: at its 20 from close in, otherwise at the spot
    // of the kick under professional rules, else at the line of scrimmage.
    int spot;
    if (play::yards_to_goal() <= 20)
        spot = get_yl(def, 20);
    else if (game.long_try && game.game_type)
        spot = game.ball_on - dir_of(a) * 7;
    else
        spot = game.ball_on;
    r.return_spot = play::to_byte(spot);
}

// ---- punts -------------------------------------------------------------------

void resolve_punt() {
    result_s& r = res();
    const offcall_s& call = game.offcall;
    const int a = play::offense(), rcv = play::defense();
    const player_s& punter = team_player(a, kSlotPunter);
    const int dist = play::yards_to_goal();
    const int rush = game.defcall.focus;
    // Unlike a kickoff, a punt clears this whatever the clock says.
    if (game.quarter > 4) game.overtime_first_possession = 0;

    // 2. The block.
    int b = punter.punt_blocked_pct;
    if (rush == kRushHeavy) b += 2;
    if (rush == kRushWatchForFake) b -= 2;
    if (raining_or_snowing()) b += 1;
    if (play::yards_from_own_goal() <= 9) b += 2;
    // Some risk remains however good the punter: a rating of 1 with a rush watching for the fake
    // comes to -1 and counts as 1. The draw below caps the risk at 20.
    b = std::max(b, 1);
    if (Random(100) < std::min(b, 20)) {
        resolve_blocked_kick();
        return;
    }

    // 3-4. The kick's length.
    r.result_code = kResultPunt;
    int yards = punter.punt_avg - 5 + Random(10);
    // 4 punts in 100 lose 20 yards and 5 gain 20; the wind affects only the others.
    const int shank = Random(100);
    if (shank <= 3)
        yards -= 20;
    else if (shank <= 8)
        yards += 20;
    else
        yards += wind_yards(4, 8);
    // A punt that would go more than 6 yards past the goal line is set 7 yards beyond it, a
    // touchback: with 40 yards to go, 55 becomes 47.
    if (yards > dist + 6) yards = dist < -1 ? 6 : dist + 7;
    if (yards < 6) yards = 6;

    // 5. Placing it near the goal line.
    bool no_return = false;
    // `l` is how far in front of the goal line the ball would come down, negative behind it.
    // Placing is tried only when the goal line is within 5 yards of the punter's average or nearer
    // and the ball comes down close to it.
    const int l = dist - yards;
    if (punter.punt_avg + 5 >= dist && l >= -5 && l <= 11) {
        if (Random(100) < punter.punt_in20_pct) {
            if (Random(100) <= 69) no_return = true;
            if (l < 0)
                yards += 1 - l + Random(7);
            else
                yards += Random(l + 2);
        } else if (l >= 1) {
            // A failed placing runs on at least to the goal line: from the 5 it gains 5 to 14
            // yards. A sideline punt is shortened again below.
            yards += l + Random(10);
        }
    }
    // 6. A sideline punt is shorter and is not returned.
    if (call.sideline_punt) {
        yards -= 8 + Random(8);
        no_return = true;
    }
    r.yards = play::to_byte(yards);
    r.end_spot = play::to_byte(game.ball_on + dir_of(a) * yards);

    // 7. Into the end zone.
    if (get_yl(rcv, r.end_spot) <= 0) {
        // A punt's touchback goes in the scoring code and the result stays a punt, whereas a
        // kickoff's is written to the result code.
        r.scoring_code = kScoringTouchback;
        r.out_of_bounds = 1;
        r.return_spot = play::to_byte(get_yl(rcv, 20));
        return;
    }
    // 8. No return.
    if (no_return || Random(100) <= 7 || (get_yl(rcv, r.end_spot) <= 9 && Random(100) <= 84)) {
        r.return_yards = 0;
        r.return_spot = r.end_spot;
        r.out_of_bounds = 1;
        r.detail_code = kPuntReturner1;
        return;
    }
    // 9. The return.
    const int code = Random(100) < team_player(rcv, kSlotPuntReturner1).pr.return_pct
                         ? kPuntReturner1
                         : kPuntReturner2;
    const player_s& ret_man = team_player(rcv, punt_returner_slot(code));
    int cap = ret_man.pr.longest;
    int g, f;
    // Half the returns are drawn from what the punter allows and half from what the returner
    // gains, so both men count over a game.
    if (Random(100) <= 49) {
        g = punter.punt_ret_allowed;
        f = punter.punt_extra;
    } else {
        g = ret_man.pr.avg_return;
        f = ret_man.pr.pct_a;
    }
    if (rush == kRushHeavy) {
        // Men sent to block the kick do not block for the return, so its range, its chance of a
        // long gain and its limit are all halved.
        g /= 2;
        f /= 2;
        cap /= 2;
    }
    int ret = Random(g);
    if (Random(100) < f) ret = long_gain();
    // His longest return limits 90 draws in 100; the others may set a new best.
    if (Random(100) <= 89) ret = std::min(ret, cap);
    ret = std::max(std::min(ret, get_yl(a, r.end_spot)), 0);
    r.return_yards = play::to_byte(ret);
    r.return_spot = play::to_byte(r.end_spot - dir_of(a) * ret);
    r.detail_code = static_cast<int8_t>(code);
    if (get_yl(a, r.return_spot) <= 0)
        r.scoring_code = kScoringTouchdown;
    else
        checkFumble(1);
}

// ---- blocked and fake kicks ------------------------------------------------------

void resolve_blocked_kick() {
    result_s& r = res();
    const int a = play::offense();
    const bool field_goal = game.offcall.kind == kKindFieldGoal;
    const bool try_play = game.conversion_pending != 0;
    r.out_of_bounds = 0;
    int yards;
    if (field_goal) {
        r.result_code = kResultKickBlocked;
        // The ball goes backwards: 2 to 11 yards for a field goal, 7 to 21 for a punt, which is
        // kicked from deeper.
        yards = -(2 + Random(10));
    } else {
        r.result_code = kResultPuntBlocked;
        yards = -(7 + Random(15));
    }
    r.yards = play::to_byte(yards);
    r.end_spot = play::to_byte(game.ball_on + dir_of(a) * yards);
    const int back = get_yl(a, r.end_spot);  // distance from the kicking side's goal line

    // More than 9 yards behind the kicking side's goal line the ball is out of the back of the end
    // zone. A punt from the 5 blocked back 20 yards ends at -15, a safety.
    if (back < -9) {
        r.scoring_code = kScoringSafety;
    } else if (Random(100) <= 25) {
        // The kicking side gets the ball back.
        r.ball_loose = 1;
        int ret = 0;
        // Only 15 recoveries in 100 are advanced; the others end where the ball was picked up.
        if (Random(100) > 84) {
            ret = Random(30);
            if (Random(100) <= 6) ret = long_gain();
        }
        ret = std::min(ret, 100 - back);
        if (try_play) ret = std::min(ret, 5);
        r.return_yards = play::to_byte(ret);
        r.return_spot = play::to_byte(r.end_spot + dir_of(a) * ret);
        const int at = get_yl(a, r.return_spot);
        if (at >= 100) {
            r.scoring_code = kScoringTouchdown;
        } else if (at <= 0) {
            // The kicking side has the ball but did not bring it out of its own end zone.
            r.scoring_code = kScoringSafety;
            if (r.return_yards <= 13 && Random(100) <= 49) r.out_of_bounds = 1;
        }
    } else {
        // The defence picks it up.
        r.detail_code = static_cast<int8_t>(15 + Random(3));
        int ret = 6 + Random(5);
        // 110 stands for all the way and is cut to the distance left, so with `back` at 70 the man
        // runs 70 yards and scores.
        if (Random(100) < (field_goal ? 20 : 10)) ret = 110;
        ret = std::min(ret, back);
        // The ball is already in the kicking side's end zone, so the defence scores by picking it
        // up, without a return.
        if (back <= 0) ret = 0;
        if (try_play) ret = std::min(ret, 10);
        ret = std::max(ret, 0);
        r.return_yards = play::to_byte(ret);
        r.return_spot = play::to_byte(r.end_spot - dir_of(a) * ret);
        if (get_yl(a, r.return_spot) <= 0)
            r.scoring_code = kScoringTouchdown;
        else if (r.return_yards <= 13 && Random(100) <= 49)
            r.out_of_bounds = 1;
    }
    // A score settles the play, so the length the field goal stored beforehand is dropped.
    if (r.scoring_code != kScoringNone) missed_fg_yds = 0;
}

void resolve_fake_kick() {
    result_s& r = res();
    offcall_s& call = game.offcall;
    const int rush = game.defcall.focus;
    if (call.play == kPlayFakeKickRunAs) {
        call.carrier = 0;
        r.sacked = 1;
        // `loss` and `middle` are percentages and `longg` the share of long gains within the
        // middle group. Against an ordinary rush 30 in 100 gain nothing or lose up to 4, 40 gain 4
        // to 6 or break away, and 30 gain 1 to 3. Watching for the fake stops 75, while a heavy
        // rush stops only 20.
        int loss, middle, longg;
        switch (rush) {
            case kRushHeavy:
                loss = 20;
                middle = 30;
                longg = 16;
                break;
            case kRushWatchForFake:
                loss = 75;
                middle = 15;
                longg = 12;
                break;
            default:
                loss = 30;
                middle = 40;
                longg = 12;
                break;
        }
        const int x = Random(100);
        int yards;
        if (x < loss)
            yards = -Random(5);
        else if (x < loss + middle)
            yards = Random(100) < longg ? long_gain() : 4 + Random(3);
        else
            yards = 1 + Random(3);
        r.yards = play::to_byte(yards);
        finish_result();
        return;
    }

    // The fake pass: the holder or punter throws from line-up place 0.
    const int a = play::offense(), def = play::defense();
    pass_players_s pl{};
    pl.passer = &play::player_at(a, 0);
    // Has to run before `pl.receiver` is read below, because the record starts out with no
    // receiver.
    aim_pass(&pl, call.carrier);
    pl.double_teamed = 0;
    pl.pass_focus = rush == kRushWatchForFake ? 1 : 0;
    pl.hot = 0;

    const player_s& q = *pl.passer;
    const player_s& rcv = *pl.receiver;
    const int pass_defense = play::team_of(def).pass_defense,
              pass_rush = play::team_of(def).pass_rush;
    // `t` weighs the passer against the pass defence and `u` the rush against the blocking. A lead
    // of 2 with completion 7 against a defence of 5 gives t = 6.
    const int t = q.lead + 2 * (q.comp[1] - pass_defense);
    const int u = pass_rush - play::team_of(a).pass_blocking;
    // The percentage of throws the rush disturbs. A heavy rush raises it by 10 but leaves the
    // receivers freer, so their numbers `w` and `al` rise too.
    int v = u / 2 + 5;
    int b, up, c, w, al;
    switch (rush) {
        case kRushHeavy:
            b = t + 48;
            v = u / 2 + 15;
            up = u + 4;
            c = pass_rush + 8;
            w = rcv.qck + 5 + rcv.qck / 2;
            al = 2 * rcv.spd - 4;
            break;
        case kRushWatchForFake:
            b = t + 24;
            up = u + 12;
            c = pass_rush + 25;
            w = rcv.qck;
            al = rcv.spd - 5;
            break;
        default:
            b = t + (game.down == 4 ? 57 : 52);
            up = u - 2;
            c = pass_rush / 2;
            w = rcv.qck + 5;
            al = rcv.spd - 4;
            break;
    }
    // Each fake this side has called this game, this one included, makes
    // the next one easier to read.
    const int e = std::max(b - 3 * play::fakes_called(a, call.kind), 6);
    pl.protection = static_cast<int16_t>(up);
    pass_pct_s pct{};
    // The pass resolution takes these by position in `pct.v`, so their order must not change.
    const int values[8] = {e, v, e, w, al, e + c, up, 9};
    for (int i = 0; i < 8; ++i) pct.v[i] = static_cast<int16_t>(values[i]);

    // The rush is settled first, and a disturbed throw never reaches the second draw. There, with
    // `e` 60 and `c` 4, 0 to 59 is completed, 60 to 63 is a sack and the rest falls incomplete.
    if (Random(100) < v) {
        resolve_pass_rush(pl.passer, &pl, &pct);
        return;
    }
    const int h = Random(100);
    if (h < e)
        resolve_completion(pl.passer, &pl, &pct);
    else if (h < e + c)
        qb_sacked(pl.passer);
    else
        incomplete_pass();
}
