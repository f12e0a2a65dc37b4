/*
 * A pass is settled by building eight percentages from the two calls and the players' ratings,
 * then drawing random numbers against them. resolve_pass drives it: calculate_pass_pcts picks the
 * target and fills the percentages, slots 2 and 5 are made cumulative, and a first draw decides
 * whether the rush takes over in resolve_pass_rush or a second draw walks the completion,
 * interception and sack bands. The outcomes write into game.result, and those that gain or lose
 * ground on a throw, sack or scramble set oob_pct and then call finish_result. The draws come from
 * one shared sequence, so adding, dropping or reordering a Random call changes the plays that
 * follow.
 */
#include "core/pass_resolution.h"

#include <algorithm>

#include "core/call_predicates.h"
#include "core/random.h"
#include "core/resolution_common.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

using play::blitz_flag;
using play::clamp;

// Where a rule scales by a fraction (0.4, 0.5, 1.5, 2.2 of an interception
// rating, 5.5 times the passer's lead rating) the product is taken in whole
// numbers and truncated toward zero at once, before anything is added to it.

namespace {

/// The route byte of formation slot 0-5: slot 0 reads the copy that stands
/// just before the five routes, slots 1-5 their own routes.
int route_of_slot(const offcall_s& call, int slot) {
    // A slot outside 0-5 gives route 0 instead of reading past the array. Slot 3, for example,
    // reads routes[2].
    if (slot < 0 || slot > 5) return 0;
    return slot == 0 ? call.route_slot1_copy : call.routes[slot - 1];
}

bool short_yardage_front(int formation) {
    return formation == kDefShortYardage || formation == kDefGoalLine;
}

// ---- the plays' own rules -----------------------------------------------------

void shovel_rule(int v[8], const pass_players_s& pl) {
    // The outcomes read the slots so: 0 completion, 1 chance that the rush decides the play, 2
    // interception, 3 chance of extra yards after the catch, 4 chance of a long gain, 5 sack, 6
    // pressure, 7 base yards of a short gain. No builder runs for a shovel, so this rule has to
    // set all eight itself.
    const defcall_s& dc = game.defcall;
    const player_s& q = *pl.passer;
    const player_s& r = *pl.receiver;
    const bool man = dc.coverage == kCoverMan;
    const int c = dc.coverage;
    // ip is kept at ten times the final figure until the last step. A calcIntPct result of 50
    // becomes 20 and ends as 2 in v[2]; the double team's 10 further down makes it 30, and so 3.
    int ip = calcIntPct(q.intc[0]) * 4 / 10;
    v[4] = r.spd / 4;
    int rr = r.qck;
    int comp = 0;
    if (man) {
        if (short_yardage_front(dc.formation)) {
            comp = q.comp[0] + 15;
            v[5] = 3;
            v[7] = -1;
            v[1] = 12;
            rr = r.qck + 4;
        } else {
            comp = q.comp[0] + 40;
            v[5] = 0;
            v[7] = 2;
            v[1] = 29;
            rr = r.qck;
        }
        // The 3-4 front counts only when no inside blitz is on. With one, the sack band is
        // overwritten and not added to: an ordinary front in man coverage with no safety blitz
        // ends at completion rating + 40 - 20, a rush chance of 29 + 5 = 34 and a sack band of 3.
        if (!play::inside_blitz()) {
            if (dc.formation == kDefThreeFour) {
                rr -= 1;
                v[7] -= 1;
                v[1] += 4;
            }
        } else {
            if (!blitz_flag(kBlitzSafety)) {
                v[5] = 3;
                comp -= 20;
                v[1] += 5;
            } else {
                comp -= 30;
                v[1] += 9;
                v[4] = r.spd / 4 + 2;
                v[5] = 5;
            }
            if (play::outside_blitz()) rr += 4;
        }
    } else {
        // In zone the coverage value itself enters the sums. A value of 2 and a quickness of 6
        // give rr = 6 + 4 + 8 = 18 and 5 base yards.
        comp = q.comp[0] + 60;
        v[5] = 0;
        v[1] = 2;
        rr = r.qck + 4 + 4 * c;
        v[7] = c + 3;
    }
    // A defence set for the pass helps a shovel, adding 8 to completion and a base yard, unless
    // the receiver is double-teamed. The double team is looked at only inside this branch, whereas
    // screen_rule applies it under either focus.
    if (pl.pass_focus) {
        v[3] = rr + 4;
        if (!pl.double_teamed) {
            comp += 8;
            v[7] += 1;
        } else {
            ip += 10;
            comp -= 12;
            v[1] += 16;
            v[7] -= 1;
        }
    } else {
        v[7] -= 1;
        // The carrier is the target by now: calculate_pass_pcts may have changed it for the hot
        // receiver or a double team, and it does so before this rule runs.
        if (play::keyed_on(game.offcall.carrier)) {
            comp -= 21;
            v[1] += 9;
            v[3] = rr - 5;
        } else {
            v[3] = rr - 2;
            comp -= 6;
            v[1] += 4;
        }
    }
    if (dc.formation == kDefNickel || dc.formation == kDefPrevent) {
        v[3] += 2;
        v[7] += 1;
        v[4] += 1;
    }
    if (dc.shift == kShiftStunt) {
        comp += 5;
        v[7] += 1;
        v[3] += 3;
    }
    // Limits come last so that the steps above may overshoot: 45 + 60 + 8 = 113 ends as 98, which
    // common_adjustments later lowers to 94. v[3] has no limit, since it is only compared with a
    // 0-99 draw and a negative value just means no extra yards.
    v[0] = clamp(comp, 4, 98);
    v[1] = clamp(v[1], 1, 85);
    v[2] = clamp(ip / 10, 0, 9);
    v[6] = 0;
    v[7] = clamp(v[7], 1, 6);
}

void screen_rule(int v[8], const pass_players_s& pl) {
    const defcall_s& dc = game.defcall;
    const player_s& q = *pl.passer;
    const player_s& r = *pl.receiver;
    const bool man = dc.coverage == kCoverMan;
    const int c = dc.coverage;
    const bool covered = pl.cover != 0;
    int comp = 3 * q.comp[0];
    int ip = calcIntPct(q.intc[0]) / 2;
    int rr = r.qck;
    v[4] = r.spd / 4;
    if (man) {
        // A receiver nobody covers in man coverage is worth 27 more points of completion, 16 more
        // on the chance of extra yards and three more base yards, and the rush chance starts at 2
        // instead of 29.
        if (!covered) {
            comp += 77;
            rr += 16;
            v[4] += 4;
            v[7] = 6;
            v[1] = 2;
        } else {
            comp += 50;
            v[7] = 3;
            v[1] = 29;
        }
        // The first match wins: with outside and inside blitzers together only the outside blitz
        // counts, and the 3-4 front matters only with neither and a covered receiver.
        if (play::outside_blitz()) {
            comp -= 5;
            v[1] += 2;
        } else if (play::inside_blitz()) {
            comp += 5;
            rr += 2;
        } else if (dc.formation == kDefThreeFour && covered) {
            rr -= 1;
            v[7] -= 1;
            v[1] += 4;
        }
    } else {
        comp += 81;
        rr = r.qck + 4 + 4 * c;
        v[4] += 1;
        v[7] = c + 4;
        // The rush chance starts below zero in zone, so later additions are partly absorbed. A
        // keyed back without pass focus gives -4 + 8 = 4, while pass focus alone gives -8, which
        // the limit lifts to 1.
        v[1] = -4;
    }
    if (pl.pass_focus) {
        comp += 12;
        v[3] = rr + 4;
        v[1] -= 4;
        v[7] += 1;
    } else {
        v[7] -= 1;
        if (play::keyed_on(game.offcall.carrier)) {
            comp -= 11;
            v[3] = rr - 5;
            v[1] += 8;
        } else {
            comp -= 6;
            v[3] = rr - 2;
            v[1] += 4;
        }
    }
    if (dc.formation == kDefNickel || dc.formation == kDefPrevent) {
        comp += 6;
        v[3] += 3;
        v[4] += 1;
        v[7] += 1;
    }
    if (pl.double_teamed) {
        ip += 20;
        comp -= 17;
        v[1] += 16;
        v[7] -= 2;
    }
    if (dc.shift == kShiftStunt) {
        comp += 3;
        v[7] += 1;
        v[3] += 2;
    }
    v[0] = clamp(comp, 4, 98);
    v[1] = clamp(v[1], 1, 85);
    v[2] = clamp(ip / 10, 0, 9);
    // An empty sack band suits a screen: when the rush wins, resolve_pass_rush smothers the play
    // for a short loss instead of sacking the passer.
    v[5] = 0;
    v[6] = 0;
    v[7] = clamp(v[7], 1, 6);
}

void hb_pass_rule(int v[8], const pass_players_s& pl) {
    // The values of medium_pass_pcts are already in v and are adjusted here, not replaced. The
    // defence's focus swings completion by 32 points, from 16 below the builder's figure to 16
    // above it.
    if (pl.pass_focus) {
        v[6] += 2;
        v[0] -= 16;
        v[2] += 3;
        v[1] += 6;
    } else {
        v[0] += 16;
        v[4] += 1;
    }
    if (double_teamed(1)) v[0] += 6;
    // Repeating the play wears it out. A count of 6 costs 18 points of completion and, being 2
    // over four, adds 2 to the interception share.
    const int n = play::plays_called(play::offense(), kPlayHBPass);
    v[0] -= 3 * n;
    if (n > 4) v[2] += n - 4;
    v[0] = clamp(v[0], 8, 80);
    v[1] = clamp(v[1], 3, 55);
    v[4] = clamp(v[4], 1, 8);
}

void flea_flicker_rule(int v[8], const pass_players_s& pl) {
    const defcall_s& dc = game.defcall;
    // u is used twice: it is taken off completion, and it becomes the rush chance with a floor of
    // 6, replacing what the long pass builder had put there. An all-out blitz costs 5 + 30 = 35
    // points of completion and leaves a rush chance of 30.
    int u = 0;
    if (pl.pass_focus) {
        v[0] /= 2;
        v[2] += 3;
        v[6] += 3;
        u = 4;
    } else {
        v[0] += 3 * (play::team_of(play::defense()).line_rating_48 - 2);
        v[4] += 6;
        // One bonus applies, the first that fits. A double team on slot 1 is asked about before
        // the flow keys, so it wins when both are true.
        if (double_teamed(1))
            v[0] += 26;
        else if (dc.keys == kKeysFlow)
            v[0] += 20;
        else
            v[0] += 16;
        u = 0;
    }
    if (play::blitzers() > 0) {
        if (play::all_out_blitz()) {
            v[6] += 25;
            v[0] -= 5;
            v[5] += 40;
            u = 30;
        } else {
            // Each of the first four blitz flags adds its own share. Two of them set give 12 more
            // pressure and 20 more sack, and completion falls by 3 here and by u = 12 below.
            int k = 0;
            for (int i = 0; i < 4; ++i) k += blitz_flag(i) ? 1 : 0;
            v[6] += 6 * k;
            v[5] += 10 * k;
            v[0] -= 3;
            u = 12;
        }
        if (blitz_flag(kBlitzSafety)) v[5] += 12;
    }
    const int n = play::plays_called(play::offense(), kPlayFleaFlicker);
    v[0] = v[0] - u - 3 * n;
    v[0] = clamp(v[0], 4, 80);
    v[1] = std::max(u, 6);
    v[4] = clamp(v[4], 1, 20);
    v[5] = clamp(v[5], 0, 90);
}

void hail_mary_rule(int v[8], const pass_players_s& pl) {
    const defcall_s& dc = game.defcall;
    // Second or fourth down with at most 39 yards to go is worth 3 points. Without pass focus, in
    // man coverage and outside the Prevent, completion is then 3 + 27 + 15 + 5 = 50.
    const int a = ((game.down == 2 || game.down == 4) && game.to_go <= 39) ? 1 : 0;
    if (short_yardage_front(dc.formation)) {
        v[0] = 70;
        v[2] = 5;
        v[4] = 100;
    } else {
        v[0] = pl.pass_focus ? 3 * a + 7 : 3 * a + 27;
        if (dc.coverage == kCoverMan) v[0] += 15;
        if (dc.formation != kDefPrevent) v[0] += 5;
        v[2] = 25;
        v[4] = 80;
    }
    if (play::blitzers() > 0) {
        v[0] += 6;
        v[5] = 10;
        v[4] = 90;
        v[1] = 23;
    } else {
        v[5] = 1;
        v[1] = 2;
    }
    v[3] = 0;
    // The protection figure, -18 to 18, is used directly as the pressure that resolve_pass_rush
    // reads, because no builder turns it into a percentage for this play.
    v[6] = pl.protection;
    v[7] = 0;
}

// ---- adjustments every pass gets ------------------------------------------------

void common_adjustments(int v[8], const pass_players_s& pl) {
    // Steps 1 to 3 work on the raw figures, step 4 limits them and the weather comes after that.
    // Moving the weather ahead of the limits would change results near the edges, because rain may
    // now carry completion below the floor of 2.
    const offcall_s& call = game.offcall;
    const defcall_s& dc = game.defcall;
    const player_s& q = *pl.passer;
    const int off = play::offense(), def = play::defense();
    const int lead = q.lead;
    const int pass_defense = play::team_of(def).pass_defense;
    const int p = call.play;
    const int behind = play::score_of(def) - play::score_of(off);
    // 1. Late in a game the offence trails.
    if (game.quarter == 4 && behind > 0 && lead > 6) {
        if (p == kPlayHailMary && game.clock < 25) {
            // A passer with a lead of 9 against a pass defence of 7 gains 2 * (9 - 7 + 1) = 6
            // points. A lead of exactly 7 gains nothing.
            if (lead != 7 && pass_defense <= lead) v[0] += 2 * (lead - pass_defense + 1);
        } else if (game.clock < 300 &&
                   (p == kPlayShortPass || p == kPlayMediumPass || p == kPlayLongPass)) {
            int k = (game.clock > 149 && behind <= 8) ? 1 : 2;
            // Inside 2:30, or more than 8 points behind, k is 2. A lead of 9 then gains 3 * 2 = 6,
            // or 3 when the pass defence is at least as good. With k at 1, an equal or better
            // defence wipes the bonus out.
            v[0] += (lead - 6) * (lead <= pass_defense ? k - 1 : k);
            v[2] -= 1;
        }
    }
    // 2. No huddle with the clock running.
    if (play::no_huddle_running()) {
        v[0] = v[0] * 96 / 100;
        v[1] += 1;
    }
    // 3. Red zone.
    if (play::yards_from_own_goal() > 80 &&
        (p == kPlayShortPass || p == kPlayMediumPass || p == kPlayScreen)) {
        // The sum can be negative. Offence 6, defence 4 and lead 7 give 3 * 2 + 2 * 3 = 12 points,
        // and with the offence at 3 and the lead at 4 it is 3 * -1 + 0 = -3.
        const int red_zone_defense = play::team_of(def).red_zone_defense;
        v[0] += 3 * (play::team_of(off).red_zone_offense - red_zone_defense) +
                2 * (lead - red_zone_defense);
    }
    // 4. Limits.
    v[0] = clamp(v[0], 2, 94);
    // The interception share is held to 4 here whatever the play's own rule asked for, so a larger
    // figure set earlier has no further effect.
    v[2] = clamp(v[2], 0, 4);
    v[5] = clamp(v[5], 0, 94);
    // 5. Weather.
    const int w = game.precipitation;
    const int cat = call.pass_category;
    const bool man = dc.coverage == kCoverMan;
    // Rain slows the rush first, and the heavier grades give one point back below. A chance of 10
    // at precipitation 2 becomes 8 and then 9.
    v[1] = std::max(v[1] - w, 1);
    if (w == 1 && man) v[3] += cat;
    if (w >= 2) {
        if (cat == 2 || man)
            v[4] += 1;
        else if (cat == 1)
            v[3] -= 2;
        v[6] += 1;
        v[1] += 1;
        if (!pl.pass_focus) v[0] -= 3;
        // Shorter categories lose more in the wet. Category 1 loses 2 points at precipitation 2
        // and 4 at precipitation 3, while category 3 loses none.
        v[0] += (cat - 3) * (w - 1);
        if (pl.route == kRouteHitch || pl.route == kRouteHook || pl.route == kRouteComeBack) {
            v[0] += 3;
            v[3] += cat;
        }
    }
}

}  // namespace

void aim_pass(pass_players_s* players, int target) {
    pass_players_s& pl = *players;
    // The four fields describe one slot and must change together, so a new target goes through
    // this function after the carrier is final. The receiver is held by address and not copied.
    pl.receiver = &play::offense_slot_player(target);
    pl.receiver_position = static_cast<int16_t>(play::role_of(target));
    pl.cover = static_cast<int16_t>(play::cover_of(target));
    pl.route = static_cast<int16_t>(route_of_slot(game.offcall, target));
}

void calculate_pass_pcts(pass_pct_s* pct, pass_players_s* players) {
    offcall_s& call = game.offcall;
    const defcall_s& dc = game.defcall;
    pass_players_s& pl = *players;
    const int off = play::offense(), def = play::defense();
    const bool blitz = play::blitzers() > 0;

    // 1. The passer.
    pl.passer = &play::player_at(off, 0);
    pl.hot = 0;
    const player_s& q = *pl.passer;
    const int looks = q.read + q.lead;

    // 2. The hot receiver, against a blitz or the Prevent.
    if (call.play == kPlayLongPass && call.hot_receiver && !double_teamed(1) &&
        (dc.formation == kDefPrevent || blitz)) {
        // x is the difficulty of spotting the hot receiver, to be beaten by lead + 2 * read. With
        // lead 7 and read 6 the mark is 19: against a blitz without play action draws 0-19 of 35
        // succeed, but play action against a blitz adds 20 and leaves no draw that does.
        int x = Random(35) + 5 * (call.play_action ? 1 : 0);
        if (call.play_action && blitz)
            x += 15;
        else if (dc.formation == kDefPrevent)
            x += 6;
        else
            x -= 1;
        if (x < q.lead + 2 * q.read) {
            // The target moves to slot 1, which was just found free of a double team, so step 3
            // leaves him alone. pl.hot also makes the play take its figures from short_pass_pcts,
            // though the call remains a Long Pass.
            call.carrier = 1;
            pl.hot = 1;
        }
    }

    // 3. A double team: the passer may look elsewhere.
    int dt = 0;
    if (double_teamed(call.carrier)) {
        // The new target is one of slots 1-5 at random, the old one included. Landing on the same
        // slot means the ball goes into the double team, and dt records that.
        auto look_elsewhere = [&] {
            const int was = call.carrier;
            call.carrier = static_cast<int8_t>(1 + Random(5));
            dt = call.carrier == was ? 1 : 0;
        };
        // Play action against a blitz leaves no time to look away. Otherwise a blitz on a pass
        // that isn't short gives two tries: with looks at 14 the chances are 14 in 48, then 14 in
        // 32, about 60 percent together.
        if (call.play_action && blitz) {
            dt = 1;
        } else {
            bool looked = false;
            if (blitz && call.pass_category != kPassShort && Random(48) < looks) {
                look_elsewhere();
                looked = true;
            }
            if (!looked) {
                if (Random(32) < looks)
                    look_elsewhere();
                else
                    dt = 1;
            }
        }
    }

    // 4. The receiver and his cover.
    aim_pass(&pl, call.carrier);
    pl.pass_focus = dc.focus == kFocusPass ? 1 : 0;
    pl.double_teamed = static_cast<int16_t>(dt);

    // 5. Protection.
    int prot = play::team_of(def).pass_rush - play::team_of(off).pass_blocking;
    switch (call.formation) {
        case kFormTwins:
            prot += 2;
            break;
        case kFormShortYardage:
            prot -= 3;
            break;
        case kFormWildcat:
        case kFormPistol:
            prot += 1;
            break;
        case kFormNoBack:
            prot += 3;
            break;
        case kFormProSet:
            break;
        case kFormShotgun:
        case kFormShotgun4WR:
            prot -= 2;
            break;
        default:
            prot -= 1;
            break;
    }
    switch (dc.formation) {
        case kDefThreeFour:
            prot -= dc.coverage == kCoverMan ? 2 : 1;
            break;
        case kDefPrevent:
            prot -= 3;
            break;
        case kDefShortYardage:
        case kDefGoalLine:
            prot += 2;
            break;
        default:
            break;
    }
    // Numbers count double: three blitzers against two blockers add 2, and a spare blocker takes 2
    // away. A blitzing safety adds 8 on top of his share in that count.
    prot += 2 * (play::blitzers() - numBlockers(&call));
    if (blitz_flag(kBlitzSafety)) prot += 8;
    if (dc.shift == kShiftStunt) prot += 2;
    pl.protection = static_cast<int16_t>(clamp(prot, -18, 18));

    // The percentages by play.
    int v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // The builders write into pct, while the play rules work on plain ints in v. A case that uses
    // a builder must therefore load before its own rule runs, or the rule would adjust zeros.
    auto load = [&] {
        for (int i = 0; i < 8; ++i) v[i] = pct->v[i];
    };
    switch (call.play) {
        case kPlayShortPass:
            if (pl.route == kRouteShovel) {
                shovel_rule(v, pl);
            } else {
                short_pass_pcts(pct, &pl);
                load();
            }
            break;
        case kPlayMediumPass:
            if (pl.hot)
                short_pass_pcts(pct, &pl);
            else
                medium_pass_pcts(pct, &pl);
            load();
            break;
        case kPlayLongPass:
            if (pl.hot)
                short_pass_pcts(pct, &pl);
            else
                long_pass_pcts(pct, &pl);
            load();
            break;
        case kPlayScreen:
            screen_rule(v, pl);
            break;
        case kPlayHBPass:
            medium_pass_pcts(pct, &pl);
            load();
            hb_pass_rule(v, pl);
            break;
        case kPlayFleaFlicker:
            long_pass_pcts(pct, &pl);
            load();
            flea_flicker_rule(v, pl);
            break;
        case kPlayHailMary:
            hail_mary_rule(v, pl);
            break;
        default:
            medium_pass_pcts(pct, &pl);
            load();
            break;
    }
    common_adjustments(v, pl);
    for (int i = 0; i < 8; ++i) pct->v[i] = static_cast<int16_t>(clamp(v[i], -32768, 32767));
}

void incomplete_pass() {
    // Only the code is written. Unlike the completion and sack paths, this one stores no yards and
    // doesn't call finish_result.
    game.result.result_code = kResultIncomplete;
}

void resolve_completion(const player_s* passer, const pass_players_s* players,
                        const pass_pct_s* pct) {
    (void)passer;
    result_s& r = game.result;
    const offcall_s& call = game.offcall;
    const player_s& rcv = *players->receiver;
    const int z = rcv.spd;
    // h starts as the call to get out of bounds and is cleared below when the catch leaves the
    // receiver too far inside. Several routes add to the sideline chance only through h.
    const int o = call.out_of_bounds ? 1 : 0;
    int h = o;
    const int route = players->route;
    r.result_code = kResultGain;
    // One draw serves most plays: with slot 3 at 30, draws 30-99 mean no extra yards. A medium
    // pass on a route other than hot makes a fresh draw instead, yet this one is still taken.
    const int g = Random(100);
    const bool d = g >= pct->v[3];
    int l = 0;
    switch (call.play) {
        case kPlayShortPass:
        case kPlayScreen:
            // Base yards of 5 give 3 to 6. A Short Pass is then raised to at least 5, while a
            // Screen keeps the full spread.
            l = Random(4) + pct->v[7] - 2;
            if (call.play == kPlayShortPass) l = std::max<int>(l, std::min<int>(pct->v[7], 7));
            if (d)
                h = 0;
            else
                l += Random(z) + 9;
            break;
        case kPlayLongPass:
        case kPlayFleaFlicker:
            if (route != kRouteHot) {
                l = 20 + Random(2 * z);
                if (route == kRoutePost && l < 30) h = 0;
            } else {
                l = Random(rcv.qck) + Random(z);
                l += d ? 5 : Random(z) + 13;
            }
            break;
        case kPlayHailMary:
            l = 40 + Random(15);
            break;
        default: {  // Medium Pass, HB Pass and the fake-kick pass
            const int b = route_depth_bonus(route);
            if (route != kRouteHot) {
                // A depth bonus of 1 gives 14 to 17 yards before any run. Below, a gain of at most
                // 5 + 11 = 16 has an even chance of ending inside, except on the routes that run
                // to the sideline and on the hot route.
                l = Random(4) + 5 * b + 9;
                if (Random(100) < pct->v[3]) l += Random(z) + 10;
            } else {
                l = Random(rcv.qck) + Random(z);
                if (g < pct->v[3]) l += Random(z) + 4;
            }
            if (l <= 5 * b + 11 && route != kRouteSquareOut && route != kRouteSideline &&
                route != kRouteFade && route != kRouteHot && Random(100) < 50)
                h = 0;
            break;
        }
    }
    if (Random(100) < pct->v[4]) {
        // The long gain replaces the yards so far and isn't added to them.
        l = long_gain_for_speed(z);
        int cap = 99;
        // A slower receiver is usually caught. At speed 6 the cap is 60 in 14 cases of 20, and a
        // longer run becomes 60-69.
        if (z <= 7 && Random(20) >= z) cap = 10 * z;
        if (l > cap) l = cap + Random(10);
        // A gain of 100 reaches the goal line from any spot. At speed 7 or more anything over 55
        // is stretched so; below that it takes more than 68.
        if (l > 55 && (z > 6 || l > 68)) l = 100;
    }
    if (call.play == kPlayHailMary && l < 50) l = 50;
    r.yards = play::to_byte(l);
    r.pass_thrown = 1;

    const bool wide = receiver_split_wide(players->receiver_position);
    int oob = 0;
    switch (route) {
        case kRouteCircle:
        case kRouteDelay:
        case kRouteSlantIn:
            oob = l > 12 ? 18 * o : 0;
            break;
        case kRouteCross:
            oob = l > 20 ? 18 * o : 0;
            break;
        case kRouteHitch:
        case kRouteComeBack:
            // With the call to go out of bounds, a wide receiver and h still set, this is 10 + 10
            // + 50 + 15 = 85. Without the call it is 10.
            oob = 10 * o + 10 + (wide ? 50 * o : 0) + 15 * h;
            break;
        case kRouteShovel:
        case kRouteZoom:
        case kRouteSlant:
        case kRouteSquareIn:
        case kRouteHook:
        case kRouteFly:
        case kRoutePost:
            oob = 15 * h;
            if (route == kRouteFly && wide) oob += 55 * o + 20 * h;
            break;
        default:
            oob = 15 * h + 60 * o + 15;
            break;
    }
    // finish_result takes no arguments, so the yards and this chance have to be stored before it
    // is called.
    oob_pct = static_cast<int16_t>(oob);
    finish_result();
}

void resolve_interception(const player_s* passer, const pass_players_s* players,
                          const pass_pct_s* pct) {
    (void)passer;
    (void)pct;
    result_s& r = game.result;
    const offcall_s& call = game.offcall;
    const int off = play::offense(), def = play::defense();
    const bool zone = game.defcall.coverage != kCoverMan;
    const int route = players->route;
    int depth;
    switch (call.play) {
        case kPlayShortPass:
            depth = 2 + Random(4);
            break;
        case kPlayLongPass:
        case kPlayFleaFlicker:
            depth = 18 + Random(8);
            break;
        case kPlayScreen:
            depth = -3;
            break;
        case kPlayMediumPass:
        case kPlayHBPass:
            depth = 7 + 3 * route_depth_bonus(route) + Random(4);
            break;
        default:
            depth = 45;
            break;
    }
    int position = players->cover;
    // Cover 0 means nobody was on the receiver, so a defender is named by position. On short and
    // hot throws that choice follows the receiver's own position; on others it is 19.
    if (position == 0) {
        position = 19;
        if (call.pass_category == kPassShort || route == kRouteHot) {
            const int rp = players->receiver_position;
            position = rp == 1 ? 21 : (rp == 2 ? 18 : 19);
        }
    }
    r.detail_code = static_cast<int8_t>(position);
    r.interceptor = static_cast<int8_t>(play::lineup_entry(def, position));

    const bool quick = route == kRouteQuickOut || route == kRouteSlantOut ||
                       route == kRouteScreen || route == kRouteHot || route == kRouteFlat ||
                       route == kRouteFlare || route == kRouteSquareOut || route == kRouteSideline;
    // q is the chance of a return and f the share of those that go a long way. A deeper throw in
    // man coverage leaves draws 36-99 with no return at all, against 91-99 for a quick route in
    // zone.
    const int q = quick ? (zone ? 90 : 70) : (zone ? 55 : 35);
    const int f = quick ? (zone ? 34 : 32) : (zone ? 4 : 2);
    int ret;
    if (Random(100) > q)
        ret = 0;
    else if (Random(100) < f)
        ret = depth <= 3 ? 110 : long_gain();
    else
        ret = zone ? Random(20) : Random(10);

    r.result_code = kResultInterception;
    // The ball may be picked off at most 7 yards deep in the end zone. With 20 yards to the goal
    // line, a depth of 45 becomes 27.
    const int yards = std::min(depth, play::yards_to_goal() + 7);
    r.yards = play::to_byte(yards);
    r.end_spot = play::to_byte(game.ball_on + play::dir_of(off) * yards);
    // A return can't be longer than the way to the passer's goal line. The 110 given for shallow
    // picks relies on this cut: an interception at his 35 becomes a 35-yard return, which leaves
    // back at 0 and scores.
    ret = std::min(ret, get_yl(off, r.end_spot));
    if (game.conversion_pending) ret = std::min(ret, 10);
    ret = std::max(ret, 0);
    r.return_yards = play::to_byte(ret);
    r.return_spot = play::to_byte(r.end_spot - play::dir_of(off) * ret);
    const int back = get_yl(off, r.return_spot);
    if (back <= 0) {
        r.scoring_code = kScoringTouchdown;
    } else if (back < 100) {
        checkFumble(1);
    } else {
        // Downed in his own end zone: a touchback at the intercepting side's 20.
        r.return_yards = 0;
        r.scoring_code = kScoringTouchback;
        r.return_spot = play::to_byte(get_yl(def, 20));
    }
}

void qb_sacked(const player_s* passer) {
    (void)passer;
    result_s& r = game.result;
    offcall_s& call = game.offcall;
    // Three groups share the draw: 75 in 100 lose 6 to 8 yards, 13 lose 0 to 5 and 12 lose 7 to
    // 15.
    const int a = Random(100);
    // The carrier now names the man charged with the sack, so the pass target is no longer in the
    // call after this line. The sacked mark below also makes play_class treat the play as a run
    // when fouls are drawn.
    call.carrier = call.play == kPlayHBPass ? 1 : 0;
    r.sacked = 1;
    Random(33);  // drawn and not used; later plays rely on the draw
    int yards;
    if (a <= 74)
        yards = -(6 + Random(3));
    else if (a > 87)
        yards = -(7 + Random(9));
    else
        yards = -Random(6);
    oob_pct = static_cast<int16_t>(20 * (call.out_of_bounds ? 1 : 0) + 5);
    r.yards = play::to_byte(yards);
    finish_result();
}

bool check_down(const player_s* passer, const pass_players_s* players) {
    const offcall_s& call = game.offcall;
    if ((call.play != kPlayMediumPass && call.play != kPlayLongPass) || game.down == 4)
        return false;
    const int lead = passer->lead;
    // On third down a lead of 8 gives 44 percent, on first or second 24. Close to the goal line
    // this is scaled by (lead + 1) / 10, so 24 becomes 21, and it is halved when no human plays.
    int x = game.down == 3 ? lead * 11 / 2 : 3 * lead;
    const int y = play::yards_from_own_goal();
    if ((call.play == kPlayMediumPass && y > 92) || (call.play == kPlayLongPass && y > 87))
        x = x * (lead + 1) / 10;
    if (!play::any_human()) x /= 2;
    if (Random(100) >= x) return false;
    result_s& r = game.result;
    r.result_code = kResultGain;
    // A Medium Pass is dumped off for 3 yards plus up to quickness - 1, a Long Pass for 8 plus the
    // same. In 8 cases of 100 the receiver breaks free for 10 more.
    int f = (call.play == kPlayMediumPass ? 3 : 8) + Random(players->receiver->qck);
    if (Random(100) <= 7) f += 10;
    oob_pct = static_cast<int16_t>(65 * (call.out_of_bounds ? 1 : 0));
    r.pass_thrown = 1;
    r.yards = play::to_byte(f);
    finish_result();
    return true;
}

void resolve_pass_rush(const player_s* passer, const pass_players_s* players, pass_pct_s* pct) {
    result_s& r = game.result;
    offcall_s& call = game.offcall;
    const player_s& q = *passer;
    const int u = pct->v[6];
    const int o = call.out_of_bounds ? 1 : 0;
    // 1. A screen or a shovel is smothered behind the line.
    if (call.play == kPlayScreen || players->route == kRouteShovel) {
        r.result_code = kResultLoss;
        r.pass_thrown = 1;
        r.yards = play::to_byte(-Random(call.play == kPlayScreen ? 4 : 3));
        finish_result();
        return;
    }
    // 2-3. The passer's time and the rush's reach.
    const bool blitz = play::blitzers() > 0;
    int t = q.lead + q.read - 3 * call.pass_category + 8;
    if (play::all_out_blitz())
        t -= 4;
    else if (blitz || u > 3)
        t -= 2;
    else if (u <= -2)
        t += 2;
    const int w = (call.kind == kKindPass && u >= q.lead) ? 1 : 0;
    // A blitz leaves fewer men behind it, so a completion under pressure is likelier to go long.
    // resolve_completion reads this slot, so the change must come before that call.
    if (blitz) pct->v[4] = static_cast<int16_t>(pct->v[4] + (u <= 3 ? 4 : 2));

    bool intercepted = false;
    // s is the upper edge of one band after another on the single draw rr. With pressure 5,
    // quickness 7, lead 7 and t at 15, draws 0-19 are a sack, 20-47 a scramble, 48-62 a
    // completion, and the rest a check-down or an incompletion. When pressure reaches the passer's
    // lead on a pass call, w opens one more draw for an interception.
    int s = std::max(u + 29 - q.qck - q.lead, 2);
    const int rr = Random(100);
    if (rr < s) {
        qb_sacked(passer);
    } else {
        s += q.qck < 7 ? q.qck : 4 * q.qck;
        s = std::max(s, 4);
        if (rr < s) {
            // The passer scrambles.
            const int f = q.qck + (q.qck >= 7 ? q.spd : 0);
            int g = Random(f);
            if (q.spd > 6) {
                // Only a passer faster than 6 can break loose. At speed 8, 9 draws in 100 add 7
                // yards, and a second draw then gives 3 in 100 a long run that replaces g.
                if (Random(100) < 3 * q.spd - 15) {
                    g += 7;
                } else if (Random(100) < q.spd - 5) {
                    g = long_gain_for_speed(q.spd);
                    if (g > 55) g = 100;
                }
            }
            call.carrier = call.play == kPlayHBPass ? 1 : 0;
            // A scramble sets the sacked mark too, even on a gain, so the foul rules see it as a
            // run.
            r.sacked = 1;
            oob_pct = static_cast<int16_t>(40 * o + g + 18);
            r.yards = play::to_byte(g);
            finish_result();
        } else {
            s += std::max(t, 6);
            if (rr < s) {
                resolve_completion(passer, players, pct);
            } else if (rr < s + w) {
                resolve_interception(passer, players, pct);
                // resolve_interception has stored the real interceptor, and the mark written at
                // the end would overwrite him.
                intercepted = true;
            } else if (!check_down(passer, players)) {
                incomplete_pass();
            }
        }
    }
    // The animation reads 1 here as the mark of a rushed pass.
    if (!intercepted) r.interceptor = 1;
}

// Developer switch bytes of `debug` that decide a pass.
enum DebugSwitch : int {
    kDebugIntercepted = 1,
    kDebugSacked = 2,
    kDebugCompleted = 3,
    kDebugPassRush = 5
};

// A forced outcome has to keep an ordinary rush draw from taking the play away first. The pass
// rush switch isn't listed here because resolve_pass lets it win over the other three.
static bool pass_outcome_forced() {
    return debug[kDebugCompleted] != 0 || debug[kDebugIntercepted] != 0 || debug[kDebugSacked] != 0;
}

void resolve_pass() {
    if (game.clock_option == 0) {  // a spike
        incomplete_pass();
        return;
    }
    // The category has to be set first, since calculate_pass_pcts and the rules it calls read it.
    determine_pass_category(&game.offcall);
    pass_players_s pl{};
    pass_pct_s pct{};
    calculate_pass_pcts(&pct, &pl);
    // Slot 5 adds to the already summed slot 2, so these two lines can't be swapped. Shares of 50,
    // 4 and 10 become edges 50, 54 and 64: draws 0-49 complete, 50-53 are intercepted, 54-63 are
    // sacks and the rest go to check_down.
    pct.v[2] = static_cast<int16_t>(pct.v[0] + pct.v[2]);
    pct.v[5] = static_cast<int16_t>(pct.v[2] + pct.v[5]);
    // The developer switches force the outcome of the pass; with none set
    // the draws and the outcome are the usual ones.
    const bool rushed = Random(100) < pct.v[1];
    if (debug[kDebugPassRush] != 0 || (rushed && !pass_outcome_forced())) {
        resolve_pass_rush(pl.passer, &pl, &pct);
        return;
    }
    // The draw is taken even when a switch forces the outcome, which keeps the random sequence in
    // step.
    const int e = Random(100);
    if (debug[kDebugCompleted] != 0)
        resolve_completion(pl.passer, &pl, &pct);
    else if (debug[kDebugIntercepted] != 0)
        resolve_interception(pl.passer, &pl, &pct);
    else if (debug[kDebugSacked] != 0)
        qb_sacked(pl.passer);
    else if (e < pct.v[0])
        resolve_completion(pl.passer, &pl, &pct);
    else if (e < pct.v[2])
        resolve_interception(pl.passer, &pl, &pct);
    else if (e < pct.v[5])
        qb_sacked(pl.passer);
    else if (!check_down(pl.passer, &pl))
        incomplete_pass();
}
