/*
 * Settles what happens at the end of a play and books it in the game record. finish_result turns
 * the yards of a run or pass into an end spot and a result code, then draws for a fumble and for
 * going out of bounds; determine_tackler picks the defender from formation, run type and yards.
 * resolve_normal_play then reads the finished result and moves the ball, down, score, drive and
 * possession through update_down and update_score. The steps share game.result, so the yards and
 * codes must be in place before a later step reads them.
 */
#include "core/tackles.h"

#include <algorithm>

#include "core/call_predicates.h"
#include "core/core_hooks.h"
#include "core/drives.h"
#include "core/field_positions.h"
#include "core/game_options.h"
#include "core/random.h"
#include "core/resolution_common.h"
#include "core/run_resolution.h"
#include "records/call_codes.h"

// Percent chance that finish_result marks a play out of bounds. It is drawn only for a play that
// ends in the field of play with no fumble and no score.
int16_t oob_pct = 0;

using play::defense;
using play::dir_of;
using play::offense;

namespace {

// Position codes of the defenders who can make a tackle.
constexpr int kDLE = 11;
constexpr int kLOLB = 15;
constexpr int kMLB = 16;
constexpr int kROLB = 17;
constexpr int kLCB = 18;
constexpr int kWS = 19;
constexpr int kSS = 20;
constexpr int kRILB = 26;
constexpr int kLILB = 27;

result_s& res() {
    return game.result;
}

bool is_kneel() {
    return game.offcall.kind == kKindRun && game.offcall.play == kPlayKneel;
}

// A play "lost" when it gained nothing: the result code 11 covers a loss and
// no gain alike, and the fumble and tackle rules read it the same way.
bool lost_yards(int yards) {
    return yards <= 0;
}

// ---- determine_tackler ---------------------------------------------------

// The linebackers a formation puts at the outside (b, e), middle (m) and
// inside (d) spots, and how many a pick draws from (f); 0 for none.
struct Linebackers {
    int b, m, d, e, f;
};

// f must fit the switch in linebacker_pick, which draws 0 to f - 1. With f at 2 the draw is 0 or
// 1, and both lead to m because b is 0; d is reached only when the draw of 0 is shifted to 2.
Linebackers linebackers_of(int formation) {
    switch (formation) {
        case kDefThreeFour:
            return {kLOLB, kLILB, kRILB, kROLB, 4};
        case kDefFlex:
        case kDefNickel:
        case kDefPrevent:
            return {0, kLILB, kRILB, 0, 2};
        // Four-Three, Short Yardage, Goal Line; a kicking-unit call (a fumble
        // on a fake kick) is read as the Four-Three.
        default:
            return {kLOLB, kMLB, 0, kROLB, 3};
    }
}

// Has to name the same formations as the default case of linebackers_of, since linebacker_pick
// uses both together.
bool four_three_group(int formation) {
    return formation != kDefFlex && formation != kDefThreeFour && formation != kDefNickel &&
           formation != kDefPrevent;
}

// Gives codes 18 to 21, the last of which has no constant here.
int defensive_back() {
    return kLCB + Random(4);
}

int linebacker_pick(const Linebackers& lb, int w, bool sacked) {
    // A safety comes out only on a gain of 3 or more, without pass focus, and on 15 draws in 100.
    // With pass focus the first test settles it and no number is drawn.
    if (game.defcall.focus == kFocusPass || Random(100) > 14 || w < 3) {
        int u = Random(lb.f);
        // Shifts the pick in 60 draws of 100, or 35 on a sack. In the Four-Three group a draw of 2
        // goes straight to the outside man e; in the other formations a draw of 0 becomes 2, which
        // moves it to the inside man d.
        if (Random(100) < (sacked ? 35 : 60)) {
            if (four_three_group(game.defcall.formation)) {
                if (u == 2) return lb.e ? lb.e : lb.d;
            } else if (u == 0) {
                u = 2;
            }
        }
        switch (u) {
            case 0:
                return lb.b ? lb.b : lb.m;
            case 1:
                return lb.m;
            case 2:
                if (lb.d) return lb.d;
                // Reached when the formation has no d, as in the Four-Three: 30 in 100 go to the
                // middle, the rest to the outside.
                return Random(100) <= 29 ? lb.m : lb.e;
            default:
                return lb.e ? lb.e : lb.d;
        }
    }
    return Random(100) < 60 ? kWS : kSS;
}

// Code 11 is the answer for the line as a whole; the other draws, 65 in 100 on a sack and 25
// otherwise, go on to the linebackers.
int line_check(const Linebackers& lb, int w, bool sacked) {
    if (Random(100) < (sacked ? 65 : 25)) return linebacker_pick(lb, w, sacked);
    return kDLE;
}

// The covering defender of the target receiver, as a position code; 0 none.
int target_cover() {
    return play::cover_of(game.offcall.carrier);
}

// The run type of step 2: the play, with the Reverse and the QB Option read
// by the side they go to, and a sack or scramble as a Draw.
int run_type() {
    const offcall_s& c = game.offcall;
    bool left = c.strength == kStrengthLeft;
    if (c.kind == kKindRun && c.play == kPlayReverse) {
        if (c.carrier == 5) return 8;
        if (c.carrier == 4) return 9;
        if (c.carrier == 3) return left ? 9 : 8;
        return left ? 8 : 9;
    }
    if (c.kind == kKindRun && c.play == kPlayQBOption) return c.carrier == 1 ? 9 : 8;
    if (c.kind == kKindPass && res().sacked) return 2;
    // Other plays keep their own code, so the run groups and the pass range 12 to 17 in
    // tackle_by_run_type are play codes read directly.
    return c.play;
}

// A tackle chosen under 16 yards by the blitzers, or 0 when none of them gets there.
int blitzer_tackle(const Linebackers& lb, int w) {
    int z = play::blitzers();
    if (z <= 0) return 0;
    // Under 3 yards the blitzers always get their chance. From 3 to 6 yards they must be blitzing
    // at the hole and also win a 40 in 100 draw; from 7 on they are out of it.
    if (!(w < 3 || (w < 7 && blitzing_at_hole && Random(100) < 40))) return 0;
    // Two blitzers on a play of 1 yard make the tackle on 24 draws in 100; on a play for no gain
    // it is 24 + 16 = 40.
    if (Random(100) >= 10 * z + 4 + (lost_yards(w) ? 16 : 0)) return 0;
    const int codes[5] = {kLOLB, lb.m, kRILB, kROLB, kWS};
    int k = Random(z);
    for (int i = 0; i < 5; ++i) {
        if (!play::blitz_flag(i)) continue;
        // Counts down over the set flags only, so each blitzer is equally likely. With flags 1 and
        // 3 set and k at 1, flag 1 lowers k to 0 and flag 3 is taken, giving kROLB.
        if (k-- == 0) return codes[i];
    }
    return 0;
}

// The run groups share one pattern: a long gain goes to the secondary, a middling one to
// linebacker_pick, and a short one to a draw between a linebacker near the hole and the line. The
// groups differ in their yard limits and in which linebacker is favoured. Spots that hold 0 must
// be tested before use, because a formation may lack them.
int tackle_by_run_type(const Linebackers& lb, int g, int w, bool sacked) {
    // Draws the flag, then the safety draw that sends the tackle to the line.
    auto flag_or_line = [&](bool& to_line) {
        int r = Random(100);
        // The favoured linebacker gets 60 draws in 100 on a gain above 2 yards and 40 on anything
        // shorter. Run focus then sends a further 10 in 100 to the line, and only then is that
        // second number drawn.
        bool flag = w > 2 ? r < 60 : r <= 39;
        to_line = game.defcall.focus == kFocusRun && Random(100) <= 9;
        return flag;
    };
    bool to_line = false;
    if (g >= 0 && g <= 3) {
        if (w > 19) return defensive_back();
        if (w >= 7) return linebacker_pick(lb, w, sacked);
        bool flag = flag_or_line(to_line);
        if (to_line || !flag) return line_check(lb, w, sacked);
        // A Three-Four splits evenly between codes 26 and 27 here. The Four-Three has no d, so the
        // middle linebacker takes it.
        if (lb.d) return Random(100) > 49 ? lb.d : lb.m;
        return lb.m;
    }
    if (g == 4 || g == 6) {
        // Starts at kWS, so the codes are 19 to 21 and kLCB is left out, unlike defensive_back.
        if (w >= 12) return kWS + Random(3);
        if (w >= 7) return linebacker_pick(lb, w, sacked);
        bool flag = flag_or_line(to_line);
        if (to_line || !flag) return line_check(lb, w, sacked);
        if (!lb.d) return lb.e ? lb.e : linebacker_pick(lb, w, sacked);
        if (lb.e) return Random(100) < 60 ? lb.d : lb.e;
        return lb.d;
    }
    if (g == 5 || g == 7) {
        if (w >= 12) return defensive_back();
        if (w >= 8) return linebacker_pick(lb, w, sacked);
        bool flag = flag_or_line(to_line);
        if (to_line || !flag) return line_check(lb, w, sacked);
        if (!lb.b) return lb.m;
        return Random(100) >= 60 ? lb.b : lb.m;
    }
    if (g == 8) {
        if (w >= 12) return defensive_back();
        if (w >= 7) return linebacker_pick(lb, w, sacked);
        bool flag = flag_or_line(to_line);
        if (to_line || !flag) return line_check(lb, w, sacked);
        // Only the Three-Four has both spots filled: 30 in 100 go inside, 70 outside.
        if (lb.d && lb.e) return Random(100) < 30 ? lb.d : lb.e;
        if (lb.d) return lb.d;
        if (lb.e) return lb.e;
        return linebacker_pick(lb, w, sacked);
    }
    if (g == 9) {
        if (w >= 12) return defensive_back();
        if (w >= 6) return linebacker_pick(lb, w, sacked);
        bool flag = flag_or_line(to_line);
        if (to_line || !flag) return line_check(lb, w, sacked);
        if (!lb.b) return lb.m;
        return Random(100) >= 30 ? lb.b : lb.m;
    }
    if (g >= 12 && g <= 17) {
        int cover = target_cover();
        // A covering defender makes the tackle on 70 draws in 100. With no cover no number is
        // drawn, and the yards alone decide.
        if (cover != 0 && Random(100) <= 69) return cover;
        if (w >= 12) return defensive_back();
        return linebacker_pick(lb, w, sacked);
    }
    return defensive_back();
}

// ---- update_score / update_down helpers ----------------------------------

int distance_to_goal() {
    return play::yards_to_goal();
}

drive_s& current_drive() {
    // A count below 0 uses the first record, and one past the table keeps writing to the last, so
    // the reference always stays inside the array.
    int d = game.drive_count < 0 ? 0 : game.drive_count;
    if (d >= kMaxDrives) d = kMaxDrives - 1;
    return game.drives[d];
}

void count_down_played(int side, int down) {
    team_totals_s& t = game.stats[side].own;
    if (down == 3) t.third_downs += 1;
    if (down == 4) t.fourth_downs += 1;
}

void count_down_made(int side, int down) {
    team_totals_s& t = game.stats[side].own;
    if (down == 3) t.third_conv += 1;
    if (down == 4) t.fourth_conv += 1;
}

// The quarter a score counts in: quarters above 5 count as overtime, and a
// try after the period ended (clock still at a full period) counts in the
// quarter that ended.
int points_quarter_index() {
    int q = game.quarter > 5 ? 5 : game.quarter;
    int idx = q - 1;
    // A try with quarter already at 2 and the clock still full gives index 1 - 1 = 0, the first
    // quarter. In quarter 1 the result would be -1, which the clamp brings back to 0.
    if (game.clock == quarterLength()) idx -= 1;
    return play::clamp(idx, 0, 4);
}

}  // namespace

// ---- breakaways ------------------------------------------------------------

int long_gain() {
    int a = Random(100);
    // The bases come up on 35, 15, 25, 18 and 7 draws in 100, and up to 17 yards are added. A draw
    // of 40 and then 5 gives 33. A base of 110 is longer than the field, so the caller has to cap
    // the gain.
    int base = a < 35 ? 18 : a < 50 ? 28 : a < 75 ? 38 : a < 93 ? 48 : 110;
    return base + Random(18);
}

int long_gain_for_speed(int speed) {
    // Speed widens the draw while the limits stay put, which makes the top bases likelier. At
    // speed 3 the highest draw is 88 and 110 is out of reach; at speed 9 the draw runs to 100 and
    // 11 values lead to it.
    int b = Random(2 * speed + 83);
    int base = b < 35 ? 18 : b < 50 ? 28 : b < 75 ? 38 : b < 90 ? 48 : 110;
    int sum = base + Random(18);
    if (speed == 9 && sum >= 46 && Random(100) <= 17) return 110;
    return sum;
}

// ---- fumbles ---------------------------------------------------------------

int checkFumble(int who) {
    result_s& r = res();
    const offcall_s& call = game.offcall;
    int holder = who == 0 ? offense() : defense();
    // Averages the holder's fumble rate with the rate the other side causes, in whole numbers: 4
    // and 3 with no precipitation give (7 - 1) / 2 = 3.
    int e = (play::team_of(1 - holder).opp_fumble_pct + play::team_of(holder).fumble_pct +
             game.precipitation - 1) /
            2;
    if (play::no_huddle_running()) e += 1;
    int lost_chance = 50;
    if (who == 1 && (call.kind == kKindKickoff || call.kind == kKindPunt)) lost_chance = 58;

    if (who == 0 && (call.kind == kKindRun || call.kind == kKindPass)) {
        int g = play::offense_slot_player(call.carrier).fumble;
        // A carrier rated 3 leaves the team rate alone; each point above or below moves it by one.
        int h2 = e + g - 3;
        if (r.result_code == kResultLoss) {
            bool pitch = isAPitch(&call);
            if (pitch) h2 += 1;
            if (g < 2 || (call.kind == kKindPass && !r.sacked)) {
                e = h2;
            } else {
                // Measured against h2 an all-out blitz adds 2 and a lesser one 1, with or without
                // a pitch. From a rate of 3 and a rating of 4, h2 is 4 and the all-out blitz gives
                // 3 + 4 - 1 = 6.
                if (play::all_out_blitz())
                    e += g - (pitch ? 0 : 1);
                else if (play::blitzers() > 0)
                    e = h2 + 1;
                else
                    e = h2;
                if (play::keyed_on(call.carrier)) e += 2;
            }
        } else {
            e = h2;
        }
    }
    // Keeps at least a 1 in 100 chance however good the ratings are.
    if (e < 1) e = 1;
    if (Random(100) >= e) return 0;

    // A fumble by the offense goes into result_code, one by the returning side into scoring_code,
    // so the code of the kick or turnover that began the return survives.
    if (Random(100) < lost_chance) {
        if (who == 0)
            r.result_code = kResultFumbleLost;
        else
            r.scoring_code = kScoringFumbleLost;
    } else {
        if (who == 0) {
            r.result_code = kResultFumbleKept;
            r.ball_loose = 1;
        } else {
            r.scoring_code = kScoringFumbleKept;
            int d = r.detail_code;
            if (d != kKickReturner1 && d != kKickReturner2 && d != kPuntReturner1 &&
                d != kPuntReturner2)
                r.detail_code = 26;
        }
    }
    if (who == 1) return 1;

    int off = offense();
    // Only a lost ball in the field of play, outside a try, can be run back, and then on 20 draws
    // in 100. Otherwise the return spot is simply the end spot.
    if (r.result_code == kResultFumbleLost && !game.conversion_pending &&
        get_yl(off, r.end_spot) > 0 && Random(100) < 20) {
        // The man who recovers is picked by the tackler rules, so this must run before detail_code
        // takes his code. It reads the yards finish_result has stored.
        determine_tackler();
        r.detail_code = static_cast<int8_t>(tackler);
        int gain = Random(100) < 94 ? 3 + Random(20) : long_gain();
        // A return stops at the goal line: a ball lost 15 yards from the offense's own goal with
        // 20 drawn gives 15, the spot then reads 0, and that is the touchdown tested below.
        gain = std::min(gain, get_yl(off, r.end_spot));
        r.return_yards = play::to_byte(gain);
        r.return_spot = play::to_byte(r.end_spot - dir_of(off) * gain);
        if (get_yl(off, r.return_spot) <= 0) r.scoring_code = kScoringTouchdown;
    } else {
        r.return_spot = r.end_spot;
    }
    return 1;
}

// ---- finishing a run or pass -------------------------------------------------

void finish_result() {
    result_s& r = res();
    int off = offense();
    int own = play::yards_from_own_goal();
    int yards = r.yards;
    if (yards <= 0) {
        // Caps a loss at 9 yards behind the goal line: from the own 20, a loss of 35 becomes 29.
        // No gain also counts as a loss, and the code has to be set here because checkFumble looks
        // at it.
        if (yards < -(own + 9)) yards = -(own + 9);
        r.result_code = kResultLoss;
    } else {
        if (yards > 100 - own) yards = 100 - own;
        r.result_code = kResultGain;
    }
    r.yards = play::to_byte(yards);
    r.end_spot = play::to_byte(game.ball_on + dir_of(off) * yards);
    int end = get_yl(off, r.end_spot);
    // A touchdown returns before the fumble draw, so a ball carried over the goal line cannot be
    // lost.
    if (end >= 100) {
        r.out_of_bounds = 0;
        r.result_code = kResultTouchdown;
        return;
    }
    if (!is_kneel()) checkFumble(0);
    if (end > 0) {
        bool fumbled = r.result_code == kResultFumbleLost || r.result_code == kResultFumbleKept;
        bool scored = r.scoring_code == kScoringSafety || r.scoring_code == kScoringTouchdown;
        // A fumble run back for a touchdown is already marked by checkFumble, so both codes are
        // tested before the ball may go out of bounds.
        if (!fumbled && !scored && Random(100) < oob_pct) r.out_of_bounds = 1;
    } else {
        r.out_of_bounds = 0;
        // Behind the offense's own goal line a lost fumble is a touchdown for the defense; a kept
        // ball or no fumble at all is a safety.
        r.scoring_code = r.result_code == kResultFumbleLost ? kScoringTouchdown : kScoringSafety;
    }
}

// ---- the tackler -------------------------------------------------------------

void determine_tackler() {
    const result_s& r = res();
    Linebackers lb = linebackers_of(game.defcall.formation);
    tackler = -1;
    int w = r.yards;
    bool sacked = r.sacked != 0;
    int g = run_type();
    bool pass = g >= 12 && g <= 18;
    int chosen = 0;

    if (w >= 16) {
        if (pass) {
            int cover = target_cover();
            // On long passes the covering man gets 65 draws in 100; the rest are split between the
            // two safeties, codes 19 and 20.
            if (cover != 0 && Random(100) <= 64)
                chosen = cover;
            else
                chosen = kWS + Random(2);
        } else {
            bool pick = Random(100) < 36;
            // From 16 to 20 yards a linebacker may still get there on 36 draws in 100. From 21 on
            // it is a defensive back whatever was drawn.
            chosen = pick && w < 21 ? linebacker_pick(lb, w, sacked) : defensive_back();
        }
    } else {
        chosen = blitzer_tackle(lb, w);
        if (chosen == 0) chosen = tackle_by_run_type(lb, g, w, sacked);
    }
    // Spreads some of the middle linebacker's tackles to others. The new pick may land on him
    // again, so the real shift is smaller than the figures.
    if (chosen == kMLB && Random(100) < (sacked ? 4 : 15)) chosen = linebacker_pick(lb, w, sacked);
    // Guarantees a code from 11 to 29 on return, whatever a cover lookup gave.
    if (chosen < 11 || chosen > 29) chosen = kWS;
    tackler = chosen;
}

int constrain_bc(int slot) {
    if (slot >= 30) return slot;
    int role = play::role_of(slot);
    return role < 0 ? slot : role;
}

// ---- applying the result -----------------------------------------------------

int shown_kind() {
    const offcall_s& c = game.offcall;
    bool fake = (c.kind == kKindPunt && c.play != kPlayPunt) ||
                (c.kind == kKindFieldGoal && c.play != kPlayFieldGoal);
    // A fake kick counts as a run or a pass, so that update_down credits a first down to the right
    // column.
    if (fake) return c.play == kPlayFakeKickRunAs ? kKindRun : kKindPass;
    return c.kind;
}

// The caller must have taken the yards off to_go already: zero or less means the line to gain was
// reached. Kickoffs and tries leave the downs alone.
void update_down(int kind) {
    if (kind == kKindKickoff || game.conversion_pending) return;
    int off = offense();
    if (kind != kKindPenalty) count_down_played(off, game.down);
    if (game.to_go > 0) {
        if (kind == kKindPenalty) return;
        // A blocked kick short of the line to gain jumps to 5, past the limit of 4 that
        // resolve_normal_play tests, so the ball goes over whatever the down was.
        if (fieldgoalOrPuntBlocked(res().result_code))
            game.down = 5;
        else
            game.down += 1;
        return;
    }
    count_down_made(off, game.down);
    game.down = 1;
    // Near the goal the distance is what remains: 6 yards out gives 6 to go, not 10.
    game.to_go = static_cast<int16_t>(std::min(distance_to_goal(), 10));
    // The flag still describes the series just ended, so it must be read before it is set for the
    // new one. A series that began with less than 10 to go adds no first down to the totals.
    if (game.first_and_ten) {
        team_totals_s& t = game.stats[off].own;
        if (kind == kKindRun) t.first_downs_rush += 1;
        if (kind == kKindPass) t.first_downs_pass += 1;
        if (kind == kKindPenalty) t.first_downs_penalty += 1;
    }
    game.first_and_ten = game.to_go == 10 ? 1 : 0;
}

// type takes the result codes for a good kick, a safety or a touchdown, and side is the one that
// scores. On a try these are worth 1, 2 and 2, otherwise 3, 2 and 6.
void update_score(int side, int type) {
    side = side != 0 ? 1 : 0;
    bool try_play = game.conversion_pending != 0;
    int points = 0;
    if (type == kResultKickGood) points = try_play ? 1 : 3;
    if (type == kResultSafety) points = 2;
    if (type == kResultTouchdown) points = try_play ? 2 : 6;

    // A touchdown from scrimmage on 3rd or 4th down converts that down. The
    // down counts as played too: the touchdown never reaches update_down, and
    // a conversion without its attempt would show more made than played.
    if (type == kResultTouchdown && !try_play && res().result_code == kResultTouchdown &&
        side == offense()) {
        count_down_played(side, game.down);
        count_down_made(side, game.down);
    }
    if (game.season_game && points > 0)
        run_rules_hook(rules_hooks.end_shutout, "end_shutout", side);

    int q = points_quarter_index();
    team_totals_s& own = game.stats[side].own;
    team_totals_s& against = game.stats[1 - side].opp;
    own.qtr_points[q] += points;
    own.points += points;
    against.qtr_points[q] += points;
    against.points += points;
    drive_s& drive = current_drive();
    drive.points = static_cast<uint8_t>(drive.points + points);
    // A try adds its points to the drive but leaves the touchdown as the play that scored.
    if (!try_play) drive.scoring_play = game.play_display;

    game.down = 1;
    game.to_go = 10;

    bool decided = false;
    if (game.quarter > 4) {
        game.overtime_sudden_death = 0;
        // In overtime only a field goal on the first possession keeps the game open. It clears the
        // first possession flag, so a second field goal lands in the other branch and decides the
        // game.
        if (type == kResultKickGood && !try_play && game.overtime_first_possession) {
            game.overtime_sudden_death = 1;
            game.overtime_first_possession = 0;
        } else {
            decided = true;
        }
    }

    finish_drive(1);

    int penalty_yards = res().penalty[2];
    if (try_play) {
        // The foul moves the next kickoff toward the fouling side's own goal.
        int fouled_by = res().penalized_side != 0 ? 1 : 0;
        game.next_kickoff_spot -= dir_of(fouled_by) * penalty_yards;
        return;
    }
    if (type == kResultKickGood || type == kResultTouchdown) {
        // The spot is counted from the scoring side's own goal and get_yl turns it into a place on
        // the field, as with the 85 and the 20 below.
        game.next_kickoff_spot = get_yl(side, game.kickoff_spot + penalty_yards);
        game.lateral_spot = 106;
    }
    if (type == kResultKickGood) {
        game.ball_on = static_cast<int16_t>(game.next_kickoff_spot);
    } else if (type == kResultSafety) {
        game.ball_on = static_cast<int16_t>(get_yl(offense(), 20));
        game.lateral_spot = 106;
    } else if (type == kResultTouchdown) {
        resetOffcallPosition();
        // A touchdown that decides overtime gets no try. The ball still goes to the 85, which
        // leaves 100 - 85 = 15 yards, matching to_go.
        if (!decided) game.conversion_pending = 1;
        game.ball_on = static_cast<int16_t>(get_yl(side, 85));
        game.to_go = 15;
    }
}

// Runs once the result is complete. The first part handles a ball that stays with the offense,
// plus a blocked kick that ends in a safety; the second handles a change of possession.
void resolve_normal_play() {
    result_s& r = res();
    bool blocked = fieldgoalOrPuntBlocked(r.result_code);
    int off = offense();
    if (!game.possession_changed || (blocked && r.scoring_code == kScoringSafety)) {
        game.ball_on = blocked ? r.return_spot : r.end_spot;
        if (r.result_code == kResultTouchdown || r.result_code == kResultKickGood) {
            update_score(off, r.result_code);
        } else if (r.scoring_code == kScoringTouchdown) {
            update_score(off, kResultTouchdown);
        } else if (r.scoring_code == kScoringSafety) {
            update_score(1 - off, kResultSafety);
        } else {
            // Kept because update_down overwrites the down, and the test after the play needs the
            // one it started on.
            int down_at_snap = game.down;
            // With 10 to go, a gain of 4 leaves 6 and the next down; a gain of 12 leaves -2, which
            // update_down reads as a first down.
            game.to_go =
                static_cast<int16_t>(game.to_go - r.yards - (blocked ? r.return_yards : 0));
            update_down(shown_kind());
            if (game.conversion_pending) {
                finish_drive(0);
            } else if (game.down > 4) {
                finish_drive(0);
                change_possession();
            } else {
                drive_s& d = current_drive();
                d.plays = static_cast<uint8_t>(d.plays + 1);
                if (down_at_snap == 4) finish_drive(0);
            }
        }
        return;
    }
    if (game.conversion_pending) {
        finish_drive(0);
        return;
    }
    game.ball_on = r.return_spot;
    // The drive is finished while the old offense still has the ball. Only after the switch does
    // offense() name the returning side, which update_score is then given.
    finish_drive(0);
    change_possession();
    if (r.scoring_code == kScoringTouchdown || r.scoring_code == kScoringSafety) {
        // The scoring code goes in as type, which update_score compares with result codes, so the
        // two sets must agree on these values.
        update_score(offense(), r.scoring_code);
    } else if (r.scoring_code == kScoringFumbleLost || r.result_code == kResultOnsideKept) {
        // A second switch gives the ball back to the side that had it at the snap, after a fumble
        // lost on the return or an onside kick kept.
        change_possession();
    }
}

bool fieldgoalMissed(int code) {
    // Covers the codes between the two ends as well, so their order matters.
    return code >= kResultWideRight && code <= kResultShort;
}

bool fieldgoalOrPuntBlocked(int code) {
    return code == kResultPuntBlocked || code == kResultKickBlocked;
}

int scoreOccurred(const result_s* r) {
    // A null result counts as no score. Both codes are needed, since a score on a return, or a
    // safety, may stand only in scoring_code.
    if (r == nullptr) return 0;
    int rc = r->result_code;
    int sc = r->scoring_code;
    return rc == kResultTouchdown || rc == kResultKickGood || rc == kResultSafety ||
           sc == kScoringTouchdown || sc == kScoringSafety;
}
