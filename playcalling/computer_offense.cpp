/*
 * Chooses the computer's offensive call and, in a second mode, estimates for the defence how
 * likely a run is. comp_offense reads the situation into shared globals, then determine_urgency
 * either calls a play outright, supplies weights, or names an urgency whose routine supplies them.
 * The five weights are summed and drawn from to give a kind of play, a play, and finally
 * formation, blockers, carrier and routes in game.comp_offcall. The prediction follows the same
 * path but stops at the sum, so the situation code gives weights where it would otherwise call a
 * play. Marker values in the proposal's kind and play carry decisions between steps, and g_live
 * guards the placing of men and the line-up fixes.
 */
#include "playcalling/computer_offense.h"

#include <algorithm>
#include <cstdlib>

#include "core/kicks.h"
#include "core/side_setup.h"
#include "playcalling/call_tables.h"
#include "playcalling/coach_common.h"
#include "playcalling/computer_coach.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"

namespace {

using coach::clamp;
using coach::computer;
using coach::defence;
using coach::offence;

// S, the side that reacts: the offence when it calls (state 9), the defence
// when it predicts the offence's call (state 10).
int g_side = 0;
// The coach may write the live call, place the men, fix the line-up and set
// the team's routes. Off for the defence's prediction, for advice and for the
// casual completion's reading of the situation.
bool g_live = false;

offcall_s& proposal() {
    return game.comp_offcall;
}

// True when the reacting side does not have the ball, which is state 10. Situation code then
// describes a likely call by weights, because the defence needs a percentage and not a play.
bool predicting() {
    return g_side != offence();
}
// Only play is tested. kind cannot serve, because the urgency code writes its own markers there
// before any play exists.
bool play_chosen() {
    return proposal().play != kMarkerNoPlay;
}

// The order is the one step 5 of comp_offense sums in, with the two runs first. The values need
// not add up to 100, since the draw and the run share both use their total.
void set_weights(int inside, int outside, int shrt, int medium, int lng) {
    playcallPct[0] = inside;
    playcallPct[1] = outside;
    playcallPct[2] = shrt;
    playcallPct[3] = medium;
    playcallPct[4] = lng;
}

// All weights at 0 means that the situation has not decided anything yet, and comp_offense then
// asks the routine for the current urgency.
bool any_weight() {
    for (int w : playcallPct)
        if (w != 0) return true;
    return false;
}

// The down of the coming snap (1-4) and the yards to go.
int down() {
    return game.down;
}
int to_go() {
    return game.to_go;
}

// The offence's man at line-up place `position`.
const player_s& off_player(int position) {
    return play::player_at(offence(), position);
}

bool is_pass_kind(const offcall_s& c) {
    return c.kind == kKindPass;
}

// ---------------------------------------------------------------------------
// Tables

// Play weights by urgency (two-minute, must score), down (1st, 2nd, 3rd and
// 4th) and distance category: inside run, outside run, short, medium, long.
constexpr int8_t kUrgencyModifier[2][3][4][5] = {
    {
        {{10, 10, 30, 30, 20}, {15, 10, 25, 30, 20}, {10, 10, 30, 35, 15}, {10, 10, 30, 35, 15}},
        {{15, 10, 20, 35, 20}, {15, 10, 25, 35, 15}, {10, 5, 25, 45, 15}, {5, 2, 23, 50, 20}},
        {{20, 20, 25, 20, 15}, {5, 5, 25, 50, 15}, {0, 0, 10, 50, 40}, {0, 0, 0, 15, 85}},
    },
    {
        {{10, 5, 20, 35, 30}, {5, 5, 20, 45, 25}, {5, 0, 25, 45, 25}, {5, 0, 30, 40, 25}},
        {{10, 5, 20, 35, 30}, {5, 5, 20, 45, 25}, {10, 0, 25, 40, 25}, {10, 0, 30, 35, 25}},
        {{20, 10, 30, 30, 10}, {5, 0, 45, 40, 10}, {0, 0, 10, 65, 25}, {0, 0, 0, 35, 65}},
    },
};

// Formation weights by formation code 0-14. Short Yardage, Wildcat and
// Pistol are never drawn from these rows.
constexpr int8_t kNormalFpcts[15][15] = {
    // Pro, ProI, PwR, PwL, Far, Near, SY, One, Twins, Gun, Gun4, Trips, Wild, NoBk, Pistol
    {56, 2, 2, 0, 0, 0, 0, 20, 10, 0, 0, 10, 0, 0, 0},
    {15, 15, 10, 10, 0, 0, 0, 25, 15, 0, 0, 10, 0, 0, 0},
    {15, 0, 0, 0, 0, 0, 0, 55, 15, 0, 0, 15, 0, 0, 0},
    {15, 0, 0, 0, 0, 0, 0, 15, 35, 0, 0, 35, 0, 0, 0},
    {20, 5, 5, 5, 15, 10, 0, 20, 10, 0, 0, 10, 0, 0, 0},
    {45, 8, 8, 7, 5, 5, 0, 12, 5, 0, 0, 5, 0, 0, 0},
    {20, 20, 15, 12, 10, 5, 0, 12, 3, 0, 0, 3, 0, 0, 0},
    {10, 10, 5, 5, 5, 5, 0, 50, 5, 0, 0, 5, 0, 0, 0},
    {10, 5, 0, 0, 0, 0, 0, 10, 45, 0, 0, 30, 0, 0, 0},
    {10, 10, 7, 7, 40, 10, 0, 10, 3, 0, 0, 3, 0, 0, 0},
    {50, 15, 10, 5, 5, 5, 0, 10, 0, 0, 0, 0, 0, 0, 0},
    {15, 30, 15, 15, 10, 5, 0, 5, 0, 0, 0, 0, 0, 0, 0},
    {15, 10, 5, 5, 5, 5, 0, 55, 0, 0, 0, 0, 0, 0, 0},
    {10, 5, 0, 0, 0, 0, 0, 15, 40, 0, 0, 30, 0, 0, 0},
    {10, 10, 8, 7, 40, 20, 0, 5, 0, 0, 0, 0, 0, 0, 0},
};
// One row per pass formation style. Row 3 leans on the two Shotguns, and setOffensiveFormation
// swaps or softens it where that does not suit the down.
constexpr int8_t kPassingFpcts[4][15] = {
    {35, 0, 0, 0, 0, 0, 0, 25, 25, 0, 0, 15, 0, 0, 0},
    {15, 0, 0, 0, 0, 0, 0, 60, 15, 0, 0, 10, 0, 0, 0},
    {10, 0, 0, 0, 0, 0, 0, 15, 30, 0, 0, 30, 0, 15, 0},
    {5, 0, 0, 0, 0, 0, 0, 10, 10, 30, 30, 5, 0, 10, 0},
};

}  // namespace

// ---------------------------------------------------------------------------
// The situation

void determine_field_position() {
    int y = coach::yard_line();
    // The 20 and the 80 themselves count as the middle of the field.
    field_position = y < 20 ? 0 : (y > 80 ? 2 : 1);
}

// The limits tighten after 1st down, and 3rd and 4th down share a row. Seven yards to go is medium
// on 1st down, long on 2nd (over 6) and medium again on 3rd. A down outside 1 to 4 gives medium,
// so later table lookups stay in range.
int determine_distance_category() {
    static const int kLimits[3][3] = {{5, 15, 20}, {3, 6, 13}, {2, 7, 17}};
    int d = down();
    if (d < 1 || d > 4) {
        kvog_dist = 1;
        return kvog_dist;
    }
    const int* lim = kLimits[d >= 3 ? 2 : d - 1];
    int yards = to_go();
    kvog_dist = yards <= lim[0] ? 0 : yards <= lim[1] ? 1 : yards <= lim[2] ? 2 : 3;
    return kvog_dist;
}

// Turns the tallies of a human defence into percentages of the calls it made at this distance.
// Every early return leaves all twelve at 0, which is also the state against a computer defence,
// and use_dc_pcts then changes nothing. kvog_dist must be set first.
void determine_dc_pcts() {
    std::fill(std::begin(dc_pct), std::end(dc_pct), 0);
    const int D = defence();
    if (computer(D)) return;
    if (lead >= 14) return;
    if (game.quarter == 4 && lead >= 8 && game.clock <= 450) return;
    const int cat = clamp(kvog_dist, 0, 3);
    const call_tally_s& t = game.call_tally;
    // On 1st down the 1st and 2nd downs are pooled; later downs stand alone.
    int first = 0, last = 0, needed = 7;
    // Pooling two downs asks for 7 calls before the figures count; a single later down needs 4.
    if (down() != 1) {
        first = last = clamp(compDown, 1, 3) - 1;
        needed = 4;
    } else {
        last = 1;
    }
    int run = 0, pass = 0, man = 0, two_deep = 0, three_deep = 0, inside = 0, outside = 0;
    int blitz_last = 0, run_forms = 0, pass_forms = 0;
    for (int d = first; d <= last; ++d) {
        run += t.def_focus[D][d][cat][0];
        pass += t.def_focus[D][d][cat][1];
        man += t.def_coverage[D][d][cat][0];
        two_deep += t.def_coverage[D][d][cat][1];
        three_deep += t.def_coverage[D][d][cat][2];
        const uint8_t* b = t.blitz[D][d][cat];
        // One blitz can flag several men, so the largest count stands for the number of blitzes
        // where a sum would count the same call twice. Counts of 3, 2 and 0 inside give 3.
        int in_d = std::max({int{b[kBlitzMLB]}, int{b[kBlitzRILB]}, int{b[kBlitzSafety]}});
        int out_d = std::max(int{b[kBlitzLOLB]}, int{b[kBlitzROLB]});
        inside += in_d;
        outside += out_d;
        blitz_last = std::max(in_d, out_d);
        const uint8_t* f = t.def_formation[D][d][cat];
        run_forms += f[kDefFlex] + f[kDefShortYardage] + f[kDefGoalLine];
        pass_forms += f[kDefNickel] + f[kDefPrevent];
    }
    const int N = run + pass;
    // As needed is at least 4, this also keeps pct from dividing by zero.
    if (N < needed) return;
    auto pct = [N](int count) { return count * 100 / N; };
    dc_pct[0] = pct(run);
    dc_pct[1] = pct(N - run);
    dc_pct[2] = pct(man);
    dc_pct[3] = pct(two_deep + three_deep);
    dc_pct[4] = pct(two_deep);
    dc_pct[5] = pct(three_deep);
    dc_pct[6] = pct(N - blitz_last);
    dc_pct[7] = pct(inside);
    dc_pct[8] = pct(outside);
    dc_pct[9] = pct(blitz_last);
    dc_pct[10] = pct(run_forms);
    dc_pct[11] = pct(pass_forms);
    // Leading comfortably on 1st down, a defence that mixes its focus evenly
    // tells nothing worth adapting to.
    bool final_minutes = game.quarter == 4 && game.clock < 451;
    if (down() == 1 && lead > 6 && !final_minutes && dc_pct[0] >= 46 && dc_pct[0] <= 54)
        std::fill(std::begin(dc_pct), std::end(dc_pct), 0);
}

// ---------------------------------------------------------------------------
// Urgency

namespace {

// The Hail Mary: called by the offence, predicted by the defence.
void hail_mary_or_predict() {
    if (predicting())
        set_weights(0, 0, 0, 0, 100);
    else
        call_hailmary();
}

// Handles the end of the first half. In the last-kick window it calls a play, or gives weights
// when predicting, and asks for a timeout; in the rest of the last two minutes it only sets
// urgency from field position. F says that a down and more than 10 seconds remain, so a pass can
// be tried before the kick.
void second_quarter(int S, int P, int A, int y, int t, bool F) {
    // With 20 seconds left and no timeouts the window is open; one timeout in hand closes it until
    // under 12 seconds remain. Field-goal range is needed either way.
    bool window = (t < (y < 7 ? 7 : 12) || (t <= 29 && coach::timeouts(S) == 0)) && in_fg_range(y);
    if (window) {
        // Nothing is chosen here and urgency is still normal, so comp_offense goes on to the
        // ordinary weights. If the draw fails, the branches below decide between a quick pass and
        // a kick.
        if (y == 99 && Random(100) < 35 * A) {
            // A normal call from the 1, hurried.
        } else if (y >= 96 && F) {
            if (predicting())
                set_weights(10, 10, 70, 10, 0);
            else
                call_short_pass();
        } else if (y >= 89 && y <= 95 && F) {
            if (predicting())
                set_weights(0, 10, 20, 70, 0);
            else
                call_medium_pass();
        } else if (predicting()) {
            // The defence cannot see a kick in the weights, so the expected kick is entered as
            // passes with no run share.
            set_weights(0, 0, 0, 50, 50);
        } else {
            proposal().kind = kKindFieldGoal;
            if (y > 90 && Random(100) < 20 * A)
                call_fake_fg();
            else
                call_fg();
        }
        comp_hurry(P, 3);
        return;
    }
    if (t > 119) return;
    offcall_s& c = proposal();
    // Must run after urgency is set, because it reads the new value. It leaves the flag off on 3rd
    // or 4th down with long yardage.
    auto out_of_bounds_rule = [&] {
        c.out_of_bounds = (urgency == kUrgencyNormal && (down() < 3 || kvog_dist < 2)) ? 1 : 0;
    };
    if (y <= 9) {
        // The limit shrinks as aggression grows: with A at 1 the offence sits on the ball in the
        // last 45 seconds, with A at 2 only in the last 30.
        urgency = t < (4 - A) * 15 ? kUrgencyGrinding : kUrgencyNormal;
        // When predicting, S is the defence, so this asks for its timeout against an offence stuck
        // near its own goal.
        if (predicting() && A != 0) comp_hurry(S, 3);
        out_of_bounds_rule();
    } else if (y <= 19) {
        // The same limit read the other way round: from the 10 to the 19 an offence with more than
        // 45 seconds (A at 1) tries to score.
        urgency = t > (4 - A) * 15 ? kUrgencyTwoMinute : kUrgencyNormal;
        if (predicting() && A != 0 && kvog_dist > 1) comp_hurry(S, 3);
        out_of_bounds_rule();
    } else if (y <= 34) {
        urgency = (lead <= 20 && A != 0) ? kUrgencyTwoMinute : kUrgencyNormal;
    } else if (y <= 64) {
        if (lead > 24)
            urgency = kUrgencyNormal;
        else if (t <= 11 || (t <= 19 && S == P && coach::timeouts(S) == 0))
            hail_mary_or_predict();
        else
            urgency = kUrgencyTwoMinute;
    } else if (y > 85 && t > 50) {
        // Close in with time to spare there is no need to rush the choice of play; stopping the
        // clock at the sideline is enough.
        urgency = kUrgencyNormal;
        c.out_of_bounds = 1;
    } else {
        urgency = kUrgencyTwoMinute;
    }
}

// Protects a lead. If the remaining downs can use up the clock it kneels, or grinds when too close
// to its own goal; otherwise it grinds once the time falls under a limit that grows with the lead.
// Outside both limits the normal urgency stands.
void fourth_quarter_ahead(int S, int P, int y, int t, int C) {
    // Counts 30 seconds for each down left after this one, less one for each timeout of the
    // opponent. On 1st down against one timeout that is (4 - 1 - 1) * 30 = 60 seconds; on 2nd down
    // against two it is 0, and no kneel comes.
    int clock_limit = (4 - down() - coach::timeouts(1 - P)) * 30;
    if (down() != 4 && t < clock_limit) {
        // The clock can be run out: kneel unless backed up against the own goal.
        if (predicting()) comp_hurry(S, 3);
        if (y > 3) {
            if (predicting())
                set_weights(80, 0, 0, 0, 20);
            else
                call_drop();
        } else {
            urgency = kUrgencyGrinding;
            score_needed = kNeedNothing;
        }
    } else if (t < 150 * -C) {
        // C is negative here. A lead of 10 gives C = -2, so grinding starts with under 300 seconds
        // to play.
        urgency = kUrgencyGrinding;
        score_needed = kNeedNothing;
        if (predicting() && t <= 185) comp_hurry(S, 3);
    }
}

// The last steps of a close game: Hail Mary, desperate or must-score.
void closing_steps(int P, int y, int t) {
    // Tests run from the most to the least pressing, and the first match wins. A Hail Mary may be
    // called outright, a tied game with time left keeps the urgency set by the caller, and the
    // others overwrite it. Callers therefore run this last.
    int behind = -lead;
    if ((t <= 17 && y <= 49) || (t <= 23 && y <= 64 && score_needed == kNeedMoreScores)) {
        hail_mary_or_predict();
    } else if (lead == 0 && (t > 32 || (down() == 4 && t > 6))) {
        // Tied with time left: play on.
    } else if (y <= 84 && (t <= 19 || (y <= 49 && t <= 39))) {
        urgency = kUrgencyDesperate;
    } else if (behind > 7) {
        urgency = kUrgencyMustScore;
    } else if (t > 40 && y > 70) {
        urgency = kUrgencyNormal;
        comp_hurry(P, 1);
    }
}

// Splits the last quarter into time bands: between two and three minutes when behind, earlier than
// that (or tied with two minutes or more), and the final 119 seconds. C is the number of scores
// needed. The first two bands return without reaching closing_steps; the last ends there unless a
// play is called first.
void fourth_quarter_behind(int S, int P, int A, int y, int t, bool F, int C) {
    offcall_s& c = proposal();
    int behind = -lead;
    // Based on the lead modulo 7. Behind by 10 leaves 3, so a field goal fits into the comeback;
    // behind by 4 leaves 4, which a field goal cannot cover.
    score_needed = rem > 3 ? kNeedTouchdown : kNeedFieldGoal;
    c.out_of_bounds = 1;
    if (t >= 120 && t <= 179 && lead < 0) {
        if (behind == 3) {
            score_needed = kNeedTouchdown;
        } else if (behind <= 2) {
            score_needed = kNeedFieldGoal;
        } else {
            if (behind > 14)
                urgency = kUrgencyMustScore;
            else if (behind >= 8)
                urgency = kUrgencyTwoMinute;
            if (behind >= 8 && behind <= 10) {
                score_needed = kNeedTouchdown;
            } else {
                // This marker survives into the weight routines, where it stops normal_offense and
                // two_minute_offense from kicking on 4th down.
                c.kind = kMarkerTouchdown;
                score_needed = kNeedMoreScores;
            }
        }
        return;
    }
    if (t >= 180 || (lead == 0 && t >= 120)) {
        // 155 seconds are allowed for each score still needed. Behind by 10 means C = 2, so
        // nothing changes until under 310 seconds remain.
        if (t >= 155 * C) return;
        if (rem >= 1 && rem <= 3 && C <= 4) {
            score_needed = kNeedTouchdown;
        } else {
            c.kind = kMarkerTouchdown;
            score_needed = kNeedMoreScores;
        }
        // With C at 2 the two-minute weights apply from 309 down to 240 seconds and the must-score
        // weights below that.
        urgency = t < 120 * C ? kUrgencyMustScore : kUrgencyTwoMinute;
        comp_hurry(P, 1);
        return;
    }
    // 119 seconds or less.
    bool straight_to_closing = false;
    if (lead == 0 && y <= 9) {
        // Tied and backed up near the own goal, the kick and score tests below are skipped and
        // closing_steps gets the last word.
        urgency = kUrgencyGrinding;
        straight_to_closing = true;
    } else if (lead == 0 && y <= 24) {
        straight_to_closing = true;
    }
    if (!straight_to_closing) {
        // The field-goal marker tells the 4th-down code not to punt while out of range; the
        // touchdown marker also rules out the field goal.
        if (lead < 0) c.kind = rem <= 3 ? kMarkerFieldGoalDoes : kMarkerTouchdown;
        urgency = kUrgencyTwoMinute;
        if (behind >= 8 && behind <= 10 && t > 25) {
            // Trailing by 8 to 10 counts as one touchdown for now, but only while more than 25
            // seconds remain. After that it falls into the last branch, as more than one score.
            score_needed = kNeedTouchdown;
        } else if (behind <= 3) {
            score_needed = kNeedFieldGoal;
        } else {
            c.kind = kMarkerTouchdown;
            score_needed = kNeedMoreScores;
            straight_to_closing = true;
        }
    }
    if (!straight_to_closing) {
        // S == P limits this to the side that really calls a play; the defence's prediction goes
        // straight on to closing_steps.
        if (in_fg_range(y) && S == P) {
            if (coach::exhibition_game() && y >= 97 && behind == 3 && Random(100) < 30 * A) {
                // Going for the win from the 3 in an exhibition game.
            } else {
                // Time for a single snap: 9 seconds, or 24 without timeouts. The return inside
                // keeps closing_steps from replacing the play just called.
                if (behind <= 3 && (t <= 9 || (t <= 24 && coach::timeouts(P) == 0))) {
                    // Kick now, or one more try from close in first.
                    if (down() < 4 && F && y > 88) {
                        // From the 89 to the 95 the medium pass reaches the end zone, from the 96
                        // on the short one. F ensures that time and a down remain for the kick if
                        // the pass fails.
                        if (y <= 95)
                            call_medium_pass();
                        else
                            call_short_pass();
                    } else {
                        call_fg();
                    }
                    return;
                }
                if (score_needed == kNeedFieldGoal && t > 43 && y > 74 &&
                    (behind <= 2 || down() == 4))
                    urgency = kUrgencyNormal;
            }
        } else if (lead == 0 && y <= 10 && t <= 39) {
            urgency = kUrgencyNormal;
        }
    }
    closing_steps(P, y, t);
}

}  // namespace

// Sets urgency and score_needed from the quarter, the clock and the score. It may go further and
// put a play into the proposal, or weights into playcallPct when predicting, so comp_offense has
// to check both before using the returned urgency.
int determine_urgency(int S) {
    const int P = offence();
    const int y = coach::yard_line();
    const int t = game.clock;
    const int A = coach::aggression(P);
    const bool F = down() < 4 && t > 10;
    if (!computer(P) && game.hard_core == 0) {
        lead = score_diff(P);
        rem = static_cast<uint8_t>(std::abs(lead) % 7);
        // Ahead, the flag is set for remainders 0 to 3: a lead of 10 sets it, a lead of 5 does
        // not. Behind, it takes more than 7 points and a remainder above 3, as at 11.
        // normal_offense then kicks without considering a gamble or a fake.
        less_than_3 = static_cast<uint8_t>(lead >= 1 ? rem < 4 : (lead < -7 && rem > 3));
    }
    urgency = kUrgencyNormal;
    // Clearing is what makes a nonzero weight afterwards mean that the situation has spoken.
    set_weights(0, 0, 0, 0, 0);
    // Scores needed: positive behind (and 1 when tied), negative ahead.
    if (lead < -21) score_needed = kNeedMoreScores;
    // Rounded away from zero: behind by 10 gives 1 + 1 = 2, ahead by 10 gives -2, ahead by 14 also
    // -2. The fourth-quarter limits multiply it by seconds per score.
    int C;
    if (lead == 0)
        C = 1;
    else if (lead < 0)
        C = -lead / 7 + (rem != 0 ? 1 : 0);
    else
        C = -(lead / 7) - (rem != 0 ? 1 : 0);
    switch (game.quarter) {
        case 1:
            break;
        case 2:
            second_quarter(S, P, A, y, t, F);
            break;
        case 3:
            if (lead > 24) {
                urgency = kUrgencyGrinding;
            } else if (lead < -21) {
                urgency = kUrgencyTwoMinute;
                score_needed = kNeedTouchdown;
            }
            break;
        case 4:
            if (lead > 0)
                fourth_quarter_ahead(S, P, y, t, C);
            else
                fourth_quarter_behind(S, P, A, y, t, F, C);
            break;
        default:
            if (game.quarter >= 5 && game.overtime_sudden_death != 0) {
                // In sudden death any score wins, so a field goal will do. The marker also keeps
                // the 4th-down code from punting.
                proposal().kind = kMarkerFieldGoalDoes;
                score_needed = kNeedFieldGoal;
            }
            break;
    }
    return urgency;
}

// ---------------------------------------------------------------------------
// Weights of each urgency

void offense_desperate() {
    // No kick is considered here, not even on 4th down.
    offcall_s& c = proposal();
    c.out_of_bounds = 1;
    c.hot_receiver = 0;
    set_weights(0, 0, 0, 10, 90);
}

// Keeps the ball on the ground and the clock moving. Only very long yardage lets passes into the
// weights, and 4th down brings a kick, apart from a gamble on 2 yards or less within field-goal
// range.
void grinding_offense() {
    offcall_s& c = proposal();
    c.out_of_bounds = 0;
    c.hot_receiver = 1;
    set_weights(60, 40, 0, 0, 0);
    const int y = coach::yard_line();
    if (kvog_dist == 3) {
        if (compDown >= 3)
            set_weights(30, 20, 25, 20, 5);
        else
            set_weights(50, 30, 10, 5, 5);
        // Calling a kick leaves the weights in place. The offence stops at the chosen play, while
        // the prediction ignores it and still gets a run share from these numbers.
        if (down() == 4) {
            if (in_fg_range(y))
                call_fg();
            else
                call_punt();
        }
    } else if (down() == 4) {
        // Passes for draws 0 to 35 * A, so with A at 1 the offence goes for it 36 times in 100,
        // and with A at 3 every time.
        if (!in_fg_range(y))
            call_punt();
        else if (to_go() <= 2 && Random(100) <= 35 * coach::aggression(offence())) {
            // Go for it: the weights stand.
        } else
            call_fg();
    }
}

// Takes its weights from the two-minute table, replaces them by runs when a field goal wins or
// ties and is likely, then settles 4th down. Leaving play unset there means going for it with the
// weights already in place.
void two_minute_offense() {
    offcall_s& c = proposal();
    const int q = game.quarter, t = game.clock;
    c.out_of_bounds = 1;
    c.hot_receiver = 1;
    // Drops the hot receiver where a short throw gains too little: no time left for another snap,
    // or 8 or more yards to go late in the game.
    if ((q == 2 && t < 15) || (q >= 4 && down() >= 2 && to_go() >= 8) || (q >= 5 && t < 15))
        c.hot_receiver = 0;
    const int8_t* w = kUrgencyModifier[0][clamp(compDown, 1, 3) - 1][clamp(kvog_dist, 0, 3)];
    set_weights(w[0], w[1], w[2], w[3], w[4]);
    if (q >= 4 && t < 60 && lead <= 0 && lead >= -2) {
        // In field-goal range for the win or the tie: keep the ball safe.
        int chance = fg_chance();
        // The better the kicker's chance, the less the ball is put in the air: at 80 the weights
        // are 75, 15, 5, 3 and 2, so nine plays in ten are runs. At 60 or below the table row
        // stands.
        if (chance >= 86)
            set_weights(85, 10, 2, 2, 1);
        else if (chance >= 76)
            set_weights(75, 15, 5, 3, 2);
        else if (chance > 60)
            set_weights(50, 25, 10, 10, 5);
    }
    if (down() == 4 && c.kind != kMarkerTouchdown) {
        const int y = coach::yard_line();
        if (!in_fg_range(y)) {
            // Out of range the offence punts, unless the marker says that points are needed now.
            if (c.kind != kMarkerFieldGoalDoes) call_punt();
        } else {
            // One kick is not enough when more scores are needed, so late in the game the offence
            // goes on. Before the half it does so only from the 97 on, and then by a draw.
            bool go = score_needed == kNeedMoreScores &&
                      (q != 2 || (y >= 97 && Random(100) <= 15 * coach::aggression(offence())));
            if (!go) call_fg();
        }
    }
}

// Leans harder on the pass than the two-minute weights on most downs. On 4th down it kicks only if
// one score is enough, and punts only with over three minutes left.
void offense_must_score() {
    offcall_s& c = proposal();
    const int q = game.quarter, t = game.clock;
    c.out_of_bounds = 1;
    c.hot_receiver = 1;
    if (q >= 4 && ((down() >= 2 && to_go() >= 8) || t < 30)) c.hot_receiver = 0;
    const int8_t* w = kUrgencyModifier[1][clamp(compDown, 1, 3) - 1][clamp(kvog_dist, 0, 3)];
    set_weights(w[0], w[1], w[2], w[3], w[4]);
    if (down() == 4) {
        const int y = coach::yard_line();
        if (in_fg_range(y)) {
            if (score_needed != kNeedMoreScores) call_fg();
        } else if (t > 180 && (to_go() >= 4 || y <= 39)) {
            call_punt();
        }
    }
}

// Fills the weights first and decides 4th down afterwards, so that a decision to go for it can use
// them. The run modifier has to be computed before determine_playpcts, which adds it to the
// weights.
void normal_offense(int state) {
    determine_runstr_modifier();
    determine_playpcts(state);
    if (down() != 4) return;
    offcall_s& c = proposal();
    const int y = coach::yard_line();
    const int A = coach::aggression(offence());
    if (in_fg_range(y) && c.kind != kMarkerTouchdown) {
        // With A at 1 in regulation the offence goes for it 40 times in 100 and fakes 8. Overtime
        // uses small fixed chances instead, raised where the kick itself has a chance under 13.
        int go_pct, fake_pct;
        if (game.quarter < 5) {
            go_pct = 20 * A + 20;
            fake_pct = 8 * A;
        } else {
            bool long_kick = fg_chance() < 13;
            if (game.overtime_sudden_death != 0) {
                go_pct = long_kick ? 25 : 8;
                fake_pct = long_kick ? 10 : 5;
            } else {
                go_pct = long_kick ? 12 : 2;
                fake_pct = long_kick ? 6 : 1;
            }
        }
        // The gamble is drawn first, and a 4th and 1 that fails it can still become a fake. When
        // less_than_3 is set neither number is drawn and the kick follows at once.
        if (to_go() == 1 && less_than_3 == 0 && Random(100) < go_pct) {
            // Go for it: the weights stand.
        } else if (less_than_3 == 0 && to_go() <= 4 && Random(100) < fake_pct) {
            call_fake_fg();
        } else {
            call_fg();
        }
    } else if (c.kind == kMarkerFieldGoalDoes || c.kind == kMarkerTouchdown) {
        // Out of range with points needed: go for it.
    } else if (to_go() <= 3 && y > 49 && lead >= -7 && lead <= 7 && Random(100) < 3 * A) {
        // Only past midfield, within one touchdown either way and with 3 yards or less to go; with
        // A at 2 it happens 6 times in 100.
        call_fake_punt();
    } else {
        call_punt();
    }
}

// ---------------------------------------------------------------------------
// Normal weights

void determine_runstr_modifier() {
    // Stays 0 when the score is 8 or more apart. On run-minded downs it compares the two teams'
    // ratings; on others, from the second quarter, it follows what has worked in this game, once
    // more than 10 runs or passes have been tried.
    runstr_modifier = 0;
    if (lead >= 8 || lead <= -8) return;
    const int P = offence(), D = defence();
    const int y = coach::yard_line();
    int M = 0;
    if ((down() == 1 && kvog_dist == 1) || (kvog_dist == 0 && down() >= 3) || y > 95) {
        const team_header_s &own = coach::team_of(P), &opp = coach::team_of(D);
        M = own.run_strength_a - opp.run_defense + opp.pass_defense - own.run_strength_b;
        // Halving truncates towards zero, so -3 becomes -1. Only a team behind by 7 after the
        // first quarter gets the full difference.
        if (game.quarter == 1 || lead >= -6) M /= 2;
    } else if (game.quarter >= 2) {
        const team_totals_s& own = game.stats[P].own;
        if (own.rush_att > 10) {
            // 48 yards on 11 carries give 43 tenths, which adds 1 to the run. Completing 60
            // percent of the passes takes 1 off again, so the two cancel out.
            int avg = own.rush_yds * 10 / own.rush_att;  // tenths of a yard a carry
            M = avg >= 52 ? 2 : avg >= 42 ? 1 : avg >= 30 ? 0 : avg >= 20 ? -1 : -2;
        }
        if (own.pass_att > 10) {
            int pct = own.pass_comp * 100 / own.pass_att;
            M += pct >= 81 ? -2 : pct >= 56 ? -1 : pct >= 40 ? 0 : pct >= 30 ? 1 : 2;
        }
    }
    runstr_modifier = M;
}

// Shifts weight towards what the human defence has been leaving open. First come focus and
// formation (run against pass), then coverage and blitzing (which pass). With all percentages at 0
// no branch changes anything.
void use_dc_pcts() {
    if (urgency != kUrgencyNormal) return;
    int* w = playcallPct;
    const int d = down(), cat = kvog_dist;
    // Positive means that the defence expects the run. A run focus of 75 percent with run fronts
    // at 75 percent gives 6 + 2 = 8: both runs lose 8, medium and long pass gain 8.
    int s = dc_pct[0] >= 71   ? 6
            : dc_pct[0] >= 56 ? 2
            : dc_pct[1] >= 71 ? -4
            : dc_pct[1] >= 56 ? -2
                              : 0;
    if (d <= 2 || (cat >= 1 && cat <= 3))
        s += dc_pct[10] >= 71   ? 2
             : dc_pct[10] >= 51 ? 1
             : dc_pct[11] >= 71 ? -2
             : dc_pct[11] >= 51 ? -1
                                : 0;
    if ((d < 3 && cat < 3) || cat == 0) {
        w[0] -= s;
        w[1] -= s;
        w[3] += s;
        w[4] += s;
    }
    if (d == 1 || (d == 2 && cat <= 2) || (d >= 3 && cat <= 1)) {
        const int m = dc_pct[2];
        if (m > 35) {
            int k = m >= 71 ? 3 : m >= 51 ? 2 : 1;
            // With man coverage at 60 and blitzes at 30 percent, b is 50 and j is 2: short gains
            // 6, while medium, outside run and long lose 2 each. Rare blitzes (b under 40) send
            // weight from the short to the long pass instead. m is above 35 here, so the division
            // is valid.
            int b = dc_pct[9] * 100 / m;  // blitzes among the man calls
            if (b < 40) {
                w[2] -= 2 * k;
                w[4] += 2 * k;
            } else {
                int j = b >= 71 ? 4 : b >= 51 ? 3 : 2;
                w[2] += 3 * j;
                w[3] -= j;
                w[1] -= j;
                // A long weight of 2 * j or less is spared, so it does not vanish.
                if (w[4] > 2 * j) w[4] -= j;
            }
        } else {
            // Zone calls: without at least half of them there is nothing to
            // adapt to (and no zone calls at all would leave nothing to divide by).
            const int z = dc_pct[3];
            if (z >= 50) {
                int k = z >= 71 ? 2 : 1;
                w[2] += 2 * k;
                // Zone calls at 60 with two-deep at 45 give 75 here, so the short pass gains 2 and
                // the medium pass loses 2. A mostly three-deep defence gives short 3, taken from
                // medium and long.
                int q = dc_pct[4] * 100 / z;  // two-deep share of the zone calls
                if (q >= 66) {
                    w[3] -= 2 * k;
                } else if (q >= 35) {
                    w[3] -= k;
                    w[4] -= k;
                } else {
                    w[2] += k;
                    w[3] -= k;
                    w[4] -= 2 * k;
                }
            }
        }
    } else if ((d == 2 && cat == 3) || (d >= 3 && cat == 2)) {
        const int z = dc_pct[3];
        if (z > 0) {
            // With long yardage only the deep passes are traded: two-deep cover opens the long
            // one, three-deep the medium one.
            if (dc_pct[4] * 100 / z >= 66) {
                w[4] += 5;
                w[3] -= 5;
            } else if (dc_pct[5] * 100 / z >= 66) {
                w[4] -= 5;
                w[3] += 5;
            }
        }
    }
}

// Tilts 1st and 2nd down by score and quarter. Trailing moves weight from runs to passes, leading
// does the opposite, and the first quarter is left alone. Weights may go negative here;
// determine_playpcts sets them back to 0.
void offenseConsidersQtr() {
    if (down() > 2) return;
    int* w = playcallPct;
    const int q = game.quarter, L = lead, t = game.clock;
    if (q == 2 || q == 3) {
        // The amount leaves both runs and goes to the short and medium passes: down by 22 in the
        // second quarter costs each run 4. A negative value favours the runs.
        int d;
        if (q == 2)
            d = L <= -22 ? 4 : L <= -14 ? 2 : L >= 15 ? -1 : 0;
        else
            d = L <= -15 ? 4 : L >= 22 ? -4 : L >= 15 ? -2 : L >= 8 ? -1 : 0;
        w[0] -= d;
        w[1] -= d;
        w[2] += d;
        w[3] += d;
        return;
    }
    if (q != 4) return;
    auto add = [w](int a, int b, int c, int d, int e) {
        w[0] += a;
        w[1] += b;
        w[2] += c;
        w[3] += d;
        w[4] += e;
    };
    if (L <= -22) {
        add(-10, -10, 0, 13, 7);
    } else if (L <= -15) {
        add(-8, -7, 3, 7, 5);
    } else if (L <= -8) {
        add(-4, -4, 2, 6, 0);
    } else if (L <= -1) {
        add(-3, -2, 0, 5, 0);
    } else if (L == 0) {
        // Tied: no change.
    } else if (t < 200 || (L >= 8 && t < 420) || L >= 15) {
        // Run the clock: the long weight moves to the runs.
        int half_long = w[4] / 2;
        // A long weight of 12 gives the inside run 16 and the outside run 6, while short loses 6,
        // medium loses 8 and long stays at 2.
        w[0] += half_long + 10;
        w[1] += half_long;
        w[2] -= 6;
        w[3] -= 8;
        w[4] = 2;
    } else if (L >= 8 && L <= 14 && t >= 420 && t <= 659) {
        add(4, 4, 0, -4, -4);
    } else if (t < 480) {
        add(3, 3, 0, -3, -3);
    } else {
        add(2, 2, 0, -1, -3);
    }
}

// Starts from the team's tendencies and adds the corrections in a fixed order: the defence's
// habits, field position, the quarter, the run modifier, and last the exact yards to go. All of
// them are absolute points, so the order decides what the cut at 0 removes.
void determine_playpcts(int state) {
    const int P = offence(), D = defence();
    int* w = playcallPct;
    int fp = field_position > 2 ? 1 : clamp(field_position, 0, 2);
    int d = clamp(compDown, 1, 3);
    int cat = clamp(kvog_dist, 0, 3);
    // The table is flat: 60 values per field zone, 20 per down and 5 per distance category.
    // Midfield, 2nd down and long distance start at 60 + 20 + 10 = 90.
    const int8_t* row = team[P].h.tendencies + 60 * fp + 20 * (d - 1) + 5 * cat;
    for (int i = 0; i < 5; ++i) w[i] = row[i];
    if (!computer(D) && lead < 10) use_dc_pcts();
    const int y = coach::yard_line();
    // When the defence predicts a human offence, state is 10 and P is no computer, so these habits
    // of the computer are left out.
    if (down() <= 2 && (state == 9 || computer(P))) {
        if (y <= 5) {
            w[0] += 3;
            w[3] -= 2;
            w[4] -= 1;
        } else if (y >= 98) {
            w[0] += 4;
            // From the 98 on the long pass has no field left; its weight goes to the short pass
            // before being cleared.
            w[2] += w[4];
            w[3] -= 4;
            w[4] = 0;
        } else if (down() == 1 && game.quarter == 1 && state == 9 && !computer(D) &&
                   w[0] + w[1] < 50) {
            w[0] += 2;
            w[1] += 2;
            w[2] -= 2;
            w[3] -= 2;
        }
    }
    offenseConsidersQtr();
    const int M = runstr_modifier;
    w[0] += M;
    w[1] += M;
    w[2] -= M;
    w[3] -= M;
    // Cuts off negatives before the yardage steps, so that those start from real weights. They can
    // go below 0 again, and step 5 of comp_offense clears that.
    for (int i = 0; i < 5; ++i) w[i] = std::max(w[i], 0);
    // Returns before the down rules, which would misread a try. From 5 yards out the team's
    // tendencies are replaced altogether by passing weights.
    if (game.conversion_pending != 0) {
        // A try from scrimmage, by the yards to go.
        int g = to_go();
        if (g == 1) {
            w[0] += 5;
            w[1] += 5;
            w[3] -= 10;
        } else if (g == 4) {
            w[0] -= 2;
            w[1] -= 2;
            w[3] += 4;
        } else if (g == 5 || g == 6) {
            w[0] = 3;
            w[1] = 3;
            w[2] = 50;
            w[3] = 44;
        } else if (g >= 7) {
            w[0] = 2;
            w[1] = 2;
            w[2] = 3;
            w[3] = 93;
        }
        return;
    }
    const int g = to_go();
    if (down() == 1) {
        // First and 25 gives 5: both runs and the short pass lose 5 and the medium pass gains 15.
        // Past the 96 the -2 works the other way and takes 6 from the medium pass.
        int m = cat == 3 ? g - 20 : (y > 96 ? -2 : 0);
        w[0] -= m;
        w[1] -= m;
        w[2] -= m;
        w[3] += 3 * m;
    } else if (down() == 2) {
        // Second and 11 gives (11 - 7) / 2 = 2, moved from the outside run to the medium pass.
        // From 14 yards the whole excess over 14 moves.
        int m = cat == 3 ? g - 14 : (cat == 2 ? (g - 7) / 2 : 0);
        w[1] -= m;
        w[3] += m;
    } else {
        // With 1 yard to go each run gains 2 from the short pass; with 2 yards each run gives it
        // 3.
        int o = g == 1 ? -2 : (g == 2 ? 3 : 0);
        w[0] -= o;
        w[1] -= o;
        w[2] += 2 * o;
    }
    // These weights matter only if normal_offense goes for it, or for the prediction, which keeps
    // them even when a kick is expected. The longer the distance, the fewer choices remain.
    if (down() == 4) {
        switch (cat) {
            case 0:
                if (g == 2) {
                    w[0] -= 3;
                    w[1] -= 3;
                    w[2] += 6;
                }
                break;
            case 1:
                set_weights(2, 2, 80, 11, 5);
                break;
            case 2:
                set_weights(0, 0, 3, 82, 15);
                break;
            default:
                set_weights(0, 0, 0, 3, 97);
                break;
        }
    }
}

// ---------------------------------------------------------------------------
// The plays

void call_inside_run() {
    // Weighs the eight inside plays by their play codes and draws one. It reads pct_runs_100, so
    // the weights must already be summed. Runs teams get straight power plays, passing teams traps
    // and draws, and the defence's habits then move weight between those two.
    offcall_s& c = proposal();
    c.kind = kKindRun;
    const int R = pct_runs_100, y = coach::yard_line();
    // Plunge, Trap, Draw, Kneel, Off Lt Tackle, Off Rt Tackle, Counter Lt, Counter Rt.
    int w[8] = {15, 10, 10, 0, 15, 18, 17, 15};
    auto set = [&w](std::initializer_list<int> v) { std::copy(v.begin(), v.end(), w); };
    if (to_go() <= 2 && R > 75) set({40, 40, 0, 0, 5, 5, 5, 5});
    if (R > 45) {
        // A team that runs this much has no use for the Draw; its 10 points go half to the Plunge
        // and half to the Trap. Between 43 and 45 the list stays as it is.
        int half = w[kPlayDraw] / 2;
        w[kPlayPlunge] += half;
        w[kPlayTrap] += half;
        w[kPlayDraw] = 0;
    } else if (R <= 42) {
        // A passing team: traps and draws against a defence playing the pass.
        if (y > 9) {
            if (dc_pct[0] > 50)
                set({12, 23, 17, 0, 12, 12, 12, 12});
            else
                set({7, 33, 32, 0, 7, 7, 7, 7});
        }
        // Many pass formations favour the Draw, and so does zone coverage, while inside blitzes
        // favour the Trap. The blitz is looked at only when zone is not the majority.
        if (dc_pct[11] > 40) {
            w[kPlayDraw] += 10;
            w[kPlayTrap] -= 10;
        }
        if (dc_pct[3] > 50) {
            w[kPlayTrap] -= 5;
            w[kPlayDraw] += 5;
        } else if (dc_pct[7] > 40) {
            w[kPlayDraw] -= 15;
            w[kPlayTrap] += 15;
        }
        if (y <= 9) w[kPlayTrap] += dc_pct[7] > 20 ? 30 : 15;
    }
    if (y <= 2) {
        set({34, 34, 0, 0, 8, 8, 8, 8});
    } else if (((y >= 3 && y <= 5) || y >= 96) && down() <= 2) {
        w[kPlayTrap] += w[kPlayDraw];
        w[kPlayDraw] = 0;
    }
    c.play = static_cast<int8_t>(coach::draw_by_weights(w, 8, kPlayCounterRt));
}

// Tries the option, then the reverse, then picks a sweep side by an even draw. The first success
// ends it, so later numbers are drawn only if earlier plays fail.
void call_outside_run() {
    offcall_s& c = proposal();
    c.kind = kKindRun;
    // The option is a play of exhibition games only.
    if (coach::exhibition_game() && Random(100) < 30) {
        c.play = kPlayQBOption;
        return;
    }
    // The draw stands before the other tests, so it is used up even where field position or the
    // run share rules the reverse out.
    if (Random(100) < 20 && coach::yard_line() >= 20 && pct_runs_100 > 60) {
        c.play = kPlayReverse;
        return;
    }
    c.play = Random(100) < 50 ? kPlaySweepLt : kPlaySweepRt;
}

// Chooses between a Screen and a Short Pass. The chance of a Screen rises for passing teams and
// against a defence playing pass or zone, and falls against man coverage.
void call_short_pass() {
    offcall_s& c = proposal();
    c.kind = kKindPass;
    c.pass_category = kPassShort;
    const int R = pct_runs_100;
    int chance = 5;
    // Near the own goal, or on a late down with over 6 yards to go, the base stays at 5.
    if (coach::yard_line() >= 6 && (down() < 3 || to_go() <= 6)) {
        int base = R < 40 ? 30 : (R <= 60 ? 15 : 5);
        chance = dc_pct[1] >= 66 ? base + 5 : (dc_pct[0] > 60 ? base - 5 : base);
    }
    if (dc_pct[2] >= 63)
        chance -= 10;
    else if (dc_pct[5] > 40)
        chance += 10;
    else if (dc_pct[3] > 50)
        chance += 5;
    // At a run share of 35, a pass focus of 70 and zone at 55 percent, the chance is 30 + 5 + 5 =
    // 40. It cannot fall below 3, so the Screen stays possible.
    c.play = Random(100) < std::max(chance, 3) ? kPlayScreen : kPlayShortPass;
}

void call_medium_pass() {
    offcall_s& c = proposal();
    c.kind = kKindPass;
    c.play = kPlayMediumPass;
    c.pass_category = kPassMedium;
}

void call_long_pass() {
    offcall_s& c = proposal();
    c.kind = kKindPass;
    c.play = kPlayLongPass;
    c.pass_category = kPassLong;
    // A hot throw would fall short of the line to gain, so the first receiver keeps a deep route.
    if ((down() == 3 && to_go() >= 11) || (down() == 4 && to_go() >= 6)) c.hot_receiver = 0;
}

// Fills in a complete call, formation and routes included, because comp_offense returns right
// after a play chosen by the situation and fill_in_an_early_pass skips this one.
void call_hailmary() {
    offcall_s& c = proposal();
    set_weights(0, 0, 0, 0, 100);
    urgency = kUrgencyDesperate;
    c.kind = kKindPass;
    c.play = kPlayHailMary;
    c.strength = kStrengthRight;
    c.motion = 0;
    c.out_of_bounds = 1;
    c.formation = kFormTrips;
    c.pass_category = kPassLong;
    // An advice or predicted call ends with the proposal; men and routes belong to the live game.
    if (!g_live || !computer(offence())) return;
    // The men are placed in Trips before the receiver is picked from them.
    game.offcall = c;
    set_offense();
    setOffensiveBC(&c);
    // setOffensiveBC has just written the receiver into the proposal, so the live call is copied a
    // second time.
    game.offcall = c;
    const int P = offence();
    static const uint8_t kHailMaryRoutes[5] = {kRouteOutAndUp, kRouteFly, kRouteFly, kRoutePost,
                                               kRouteFly};
    for (int i = 0; i < 5; ++i) game.routes[P][i] = kHailMaryRoutes[i];
    set_pass_routes(&game.offcall);
}

void call_fg() {
    offcall_s& c = proposal();
    c.kind = kKindFieldGoal;
    c.play = kPlayFieldGoal;
    if (g_live) set_offense();
}

// Being a chosen play, the punt ends step 4 of comp_offense when the offence is calling. Men are
// placed here because the later formation step is not reached.
void call_punt() {
    offcall_s& c = proposal();
    c.kind = kKindPunt;
    c.play = kPlayPunt;
    // Aim at the sideline when a normal punt would carry into the end zone.
    int to_goal = 100 - coach::yard_line();
    // With an average of 38 the sideline is aimed at from the 60 on, where 40 yards remain, but
    // not from the 59.
    int punt_avg = play::team_player(offence(), kSlotPunter).punt_avg;
    c.sideline_punt = to_goal < punt_avg + 3 ? 1 : 0;
    if (g_live) set_offense();
}

void call_fake_fg() {
    offcall_s& c = proposal();
    c.kind = kKindFieldGoal;
    c.play = kPlayFakeKickPass;
    c.carrier = static_cast<int8_t>(Random(100) < 50 ? 4 : 5);
    c.pass_category = kPassMedium;
}

void call_fake_punt() {
    offcall_s& c = proposal();
    c.kind = kKindPunt;
    // With 1 yard to go 79 draws in 100 give the run, with 4 yards only 19. Otherwise the fake
    // becomes a pass to slot 4 or 5.
    if (to_go() <= 4 && Random(100) > 20 * to_go()) {
        c.play = kPlayFakeKickRun;
        c.carrier = 0;
        return;
    }
    c.play = kPlayFakeKickPass;
    c.carrier = static_cast<int8_t>(Random(100) < 50 ? 4 : 5);
    if (g_live) {
        // The two possible targets take receiver roles. The roles are shared game state, so this
        // happens only in a live call.
        game.roles[4] = kRoleSE;
        game.roles[5] = kRoleSE2;
    }
}

void call_drop() {
    offcall_s& c = proposal();
    c.kind = kKindRun;
    c.play = kPlayKneel;
    c.carrier = 0;
    c.formation = kFormShortYardage;
}

// ---------------------------------------------------------------------------
// Filling in the call

void setOffensiveFormation() {
    // Loads a row of formation weights by down, run share and team style, adjusts it for the play
    // already chosen, draws, and replaces results that the computer does not use. In a live call
    // it then places the men, since the following steps look players up by position.
    offcall_s& c = proposal();
    const int P = offence();
    const int s = clamp(coach::team_of(P).formation_style, 0, 4);
    const int p = clamp(coach::team_of(P).pass_formation_style, 0, 3);
    const int R = pct_runs_100, y = coach::yard_line(), q = game.quarter;
    int w[kNumOffFormations] = {};
    auto load = [&w](const int8_t* row) { std::copy(row, row + kNumOffFormations, w); };
    bool passing_choice = true;
    if (down() < 3 || R > 44) {
        // A low run share on an early down is read as passing only in the second quarter or late
        // in the game. Otherwise a share of 33 to 37 uses the team's normal row.
        if (R < 38) {
            bool pass_choice = q == 2 || (q >= 4 && (lead < 0 || game.clock < 60));
            if (pass_choice) {
                passing_choice = true;
            } else if (R < 33) {
                // Style 3 would give mostly Shotgun here, so it borrows row 1.
                load(kPassingFpcts[p == 3 ? 1 : p]);
                passing_choice = false;
            } else {
                load(kNormalFpcts[s]);
                passing_choice = false;
            }
        } else {
            // Three bands of five styles each: a run share of 50 with style 2 reads row 5 * 1 + 2
            // = 7.
            int band = R <= 44 ? 0 : (R <= 59 ? 1 : 2);
            load(kNormalFpcts[5 * band + s]);
            if (R > 75 && kvog_dist == 0) {
                // Short yardage for a strongly running team drops the style row: 70 points go to
                // the short-yardage set and 30 are spread over the other two-back sets.
                std::fill(std::begin(w), std::end(w), 0);
                w[kFormProSet] = 4;
                w[kFormProI] = 5;
                w[kFormPowerIRt] = 6;
                w[kFormPowerILt] = 6;
                w[kFormFar] = 5;
                w[kFormNear] = 4;
                w[kFormShortYardage] = 70;
            }
            passing_choice = false;
        }
    }
    if (passing_choice) {
        load(kPassingFpcts[p]);
        if (p == 3) {
            // The Shotgun row is kept for real passing downs. Early in a normal series, or past
            // the 92, another row replaces it.
            if ((down() <= 2 && urgency == kUrgencyNormal) || y > 92) {
                load(kPassingFpcts[urgency == kUrgencyNormal ? 0 : 1]);
            } else if (offCategoryPct[2] > 25) {
                // Quick passes need less depth: 36 points leave the two Shotguns, and the same 36
                // go to sets under centre.
                w[kFormShotgun] -= 24;
                w[kFormShotgun4WR] -= 12;
                w[kFormOneBack] += 18;
                w[kFormProSet] += 10;
                w[kFormTwins] += 4;
                w[kFormProI] += 4;
            }
        }
    }
    // The play itself favours some formations.
    switch (c.play) {
        case kPlayPlunge:
            w[kFormProI] += 10;
            w[kFormProSet] -= 10;
            break;
        case kPlayTrap:
            w[kFormProI] -= 10;
            w[kFormFar] += 10;
            w[kFormProSet] += 10;
            w[kFormPowerILt] -= 5;
            w[kFormPowerIRt] -= 5;
            break;
        case kPlayDraw:
            w[kFormProI] -= 6;
            w[kFormProSet] += 6;
            break;
        case kPlayOffLtTackle:
        case kPlayCounterLt:
        case kPlayOffRtTackle:
        case kPlayCounterRt: {
            // Plays to the left favour Far and the left Power I, and take the same points from
            // Near and the right one. The sign turns this round for plays to the right.
            int sign = (c.play == kPlayOffLtTackle || c.play == kPlayCounterLt) ? 1 : -1;
            w[kFormFar] += 4 * sign;
            w[kFormProI] += 3 * sign;
            w[kFormPowerILt] += 4 * sign;
            w[kFormNear] -= 4 * sign;
            w[kFormProSet] -= 3 * sign;
            w[kFormPowerIRt] -= 4 * sign;
            break;
        }
        case kPlaySweepLt:
        case kPlaySweepRt:
            w[kFormProSet] += 5;
            w[kFormProI] -= 5;
            if (c.play == kPlaySweepRt) w[kFormFar] -= 5;
            break;
        case kPlayReverse:
            w[kFormFar] -= 3;
            w[kFormProI] -= 3;
            w[kFormProSet] += 5;
            break;
        default:
            break;
    }
    if (down() <= 2 && (y < 10 || y > 90)) {
        w[kFormProSet] += 4;
        w[kFormProI] += 5;
        w[kFormTwins] -= 5;
        w[kFormTrips] -= 5;
    }
    // Some adjustments subtract more than a row holds, so weights may be negative at this point.
    // Shotgun is passed as the fallback.
    int f = coach::draw_by_weights(w, kNumOffFormations, kFormShotgun);
    // The computer offence has no Wildcat, Pistol or No Back of its own.
    if (f == kFormWildcat) f = kFormProI;
    if (f == kFormPistol) f = kFormProSet;
    // Two of the passing rows do carry weight for No Back, so this replacement really occurs and
    // adds to the share of the Shotgun.
    if (f == kFormNoBack) f = kFormShotgun;
    c.formation = static_cast<int8_t>(f);
    if (g_live) {
        game.offcall = c;
        set_offense();
    }
}

// Runs after the formation is known and swaps the drawn run for one that suits a single back. From
// the Shotgun the swap is certain; elsewhere it comes 25 times in 100, or 12 where the Reverse is
// on offer.
void comp_oneback_offense() {
    offcall_s& c = proposal();
    const int p = c.play;
    if (coach::shotgun_formation(c.formation)) {
        if (p > kPlayKneel)
            c.play = p > kPlaySweepRt
                         ? kPlayReverse
                         : (c.strength == kStrengthRight ? kPlaySweepRt : kPlaySweepLt);
        else
            c.play = Random(100) >= 60 ? kPlayTrap : kPlayDraw;
        return;
    }
    int offered;
    int chance = 25;
    if (p <= kPlayKneel) {
        offered = kPlayTrap;
    } else if (p <= kPlayCounterRt) {
        offered = Random(100) >= 60 ? kPlayCounterRt : kPlayCounterLt;
    } else if (p <= kPlayReverse) {
        offered = kPlayReverse;
        chance = 12;
    } else {
        offered = kPlayQBOption;
    }
    if (Random(100) < chance) c.play = static_cast<int8_t>(offered);
}

// Decides who stays in to protect on medium and long passes; other plays clear all four flags. It
// must run before the receiver is picked, because a blocking man may not get the ball.
void setOffensiveBlockers(offcall_s* call) {
    call->hb_blocks = 0;
    call->fb_blocks = 0;
    call->te_blocks = 0;
    call->te2_blocks = 0;
    if (call->play != kPlayMediumPass && call->play != kPlayLongPass) return;
    const int P = offence(), D = defence();
    // dc_pct[9] is below 1 also when nothing is known about the defence. In that case, or with the
    // better line, 80 of 100 calls keep nobody in.
    bool line_holds =
        coach::team_of(P).pass_blocking > coach::team_of(D).pass_rush || dc_pct[9] < 1;
    if (line_holds && Random(100) > 19) return;
    const bool one_back = coach::one_back_formation(call->formation);
    // Flags are only ever switched on, so four rounds add up: a 50 percent draw ends near 94
    // percent, the 20 of the tight end near 59 and the 12 of the second one near 40. With one back
    // he stays in for certain and no number is drawn for him.
    for (int round = 0; round < 4; ++round) {
        if (one_back || Random(100) < 50) call->hb_blocks = 1;
        if (coach::role_of(2) == kRoleFB && Random(100) < 50) call->fb_blocks = 1;
        if (coach::role_of(5) == kRoleTE && Random(100) < 20) call->te_blocks = 1;
        if (coach::role_of(4) == kRoleTE2 && Random(100) < 12) call->te2_blocks = 1;
    }
}

namespace {

// Compares the two backs on the ratings that matter for the play and turns the difference h into
// points for the halfback. Each play then sets a draw against its own threshold shifted by h. The
// quarterback can take the Plunge or the Draw himself.
void pick_run_carrier(offcall_s* call) {
    const int p = call->play;
    const bool one_back = coach::one_back_formation(call->formation);
    const player_s& hb = off_player(1);
    const player_s& fb = off_player(2);
    const player_s& qb = off_player(0);
    // For an off-tackle run, ratings of 6 and 8 against 8 and 5 give 2 * (14 - 13) = 2, and speed
    // 8 against 6 adds 4, so h is 6.
    int h;
    if ((p >= kPlayDraw && p <= kPlayCounterRt) || p == kPlayQBOption)
        h = 2 * (hb.str + hb.qck - fb.str - fb.qck);
    else if (p == kPlaySweepLt || p == kPlaySweepRt)
        h = 4 * (hb.qck - fb.qck);
    else if (p == kPlayReverse)
        h = 0;
    else
        h = to_go() > 2 ? 2 * (hb.str + hb.qck - fb.str - fb.qck) : 4 * (hb.str - fb.str);
    if (down() <= 2 || to_go() > 2) h += 2 * (hb.spd - fb.spd);
    // While protecting a lead, ball security counts for more than the other ratings.
    if (urgency == kUrgencyGrinding) h += 4 * (hb.fumble - fb.fumble);
    // The halfback (slot 1) or the fullback (slot 2); one back means the halfback.
    auto back = [one_back](bool halfback) {
        // With one back the result is slot 1 whatever the draw says, so slot 2 cannot be handed a
        // run meant for a fullback.
        return static_cast<int8_t>(halfback || one_back ? 1 : 2);
    };
    switch (p) {
        case kPlayPlunge:
            if (to_go() == 1) {
                // One number settles all three men. With a quarterback strength of 6, draws 0 to
                // 29 are his, higher ones below 2 * h + 35 go to the halfback, and the rest to the
                // fullback.
                int r = Random(100);
                int qb_str = qb.str;
                if (r < 5 * qb_str)
                    call->carrier = 0;
                else
                    call->carrier = back(r < 2 * h - (5 * qb_str) / 2 + 50);
            } else if (coach::yard_line() == 1 && down() == 1 && Random(100) < 18) {
                call->carrier = 0;
            } else {
                call->carrier = back(Random(100) <= h + 49);
            }
            break;
        case kPlayTrap:
        case kPlayOffLtTackle:
        case kPlayOffRtTackle:
        case kPlayCounterLt:
        case kPlayCounterRt: {
            bool right = p == kPlayOffRtTackle || p == kPlayCounterRt;
            int m = call->formation == kFormFar ? (right ? 45 : 65)
                                                : (call->formation == kFormNear ? 35 : 45);
            call->carrier = back(!(Random(100) <= m - h));
            break;
        }
        case kPlayDraw: {
            int r = Random(100);
            // Only a strong and durable quarterback runs the Draw himself: speed and quickness of
            // 9 give 27 + 9 - 18 = 18 in 100. The same number is then used to choose the back.
            if (qb.str > 7 && qb.c.durability > 7 && r < 3 * qb.spd + qb.qck - 18)
                call->carrier = 0;
            else
                call->carrier = back(r <= h + 59);
            break;
        }
        case kPlaySweepLt:
        case kPlaySweepRt:
            call->carrier = back(Random(100) < h + 53);
            break;
        case kPlayQBOption:
            call->carrier = back(Random(100) <= h + 49);
            break;
        case kPlayReverse:
            if (!one_back) {
                // The Reverse goes to one of slots 3 to 5. With one back, slot 2 joins them, as no
                // fullback stands there.
                call->carrier = static_cast<int8_t>(3 + Random(3));
            } else if (call->formation == kFormOneBack && Random(100) < 45) {
                call->carrier = call->strength == kStrengthRight ? 5 : 4;
            } else {
                call->carrier = static_cast<int8_t>(2 + Random(4));
            }
            break;
        default:
            break;  // the Kneel keeps its quarterback
    }
}

// Builds one weight per line-up slot, first from the play, then from the ratings and the defence's
// habits. It clears whoever cannot catch the ball and draws the target into carrier.
void pick_receiver(offcall_s* call) {
    const int p = call->play;
    const int f = call->formation;
    const bool one_back = coach::one_back_formation(f);
    auto role = [](int slot) { return coach::role_of(slot); };
    int w[6] = {0, 12, 12, 28, 28, 20};
    // Slots 3 and 4 split what the others leave, rounded up by the 101: with 6, 4 and 15 taken,
    // each gets (101 - 25) / 2 = 38.
    auto share_rest = [&w] { w[3] = w[4] = (101 - w[1] - w[2] - w[5]) / 2; };
    if (p == kPlayShortPass && (down() == 1 || coach::yard_line() > 90))
        for (int s = 1; s <= 5; ++s) w[s] = 20;
    if (p == kPlayMediumPass && one_back) w[2] += 10;
    if (p == kPlayLongPass || p == kPlayFleaFlicker || p == kPlayHailMary) {
        if (p == kPlayFleaFlicker)
            w[1] = 0;
        else
            w[1] = (dc_pct[2] >= 51 && off_player(1).spd >= 8) ? 18 : 6;
        // A flanker in slot 2 is a deep target; a back there hardly is. The weights of slots 1, 2
        // and 5 must be final before share_rest reads them.
        w[2] = role(2) == kRoleFL2 ? 19 : 4;
        w[5] = role(5) == kRoleSE2 ? 25 : 15;
        share_rest();
    }
    if (p == kPlayScreen) {
        w[3] = w[4] = w[5] = 0;
        if (one_back) {
            w[2] = 0;
            w[1] = 100;
        } else {
            const player_s& hb = off_player(1);
            const player_s& fb = off_player(2);
            // Speed and quickness of 8 and 7 against 5 and 5 give 10, so the throw goes 60 to 40
            // to the halfback.
            int d = 2 * (hb.spd + hb.qck - fb.spd - fb.qck);
            w[1] = 50 + d;
            w[2] = 50 - d;
        }
    }
    if (p == kPlayHBPass) {
        // He throws the ball himself. From the Shotgun the quarterback becomes a possible target
        // instead.
        w[1] = 0;
        if (coach::shotgun_formation(f)) w[0] = 15;
    }
    if (p == kPlayShortPass && down() >= 3 && to_go() >= 4) {
        // Third and long: the outside men get the ball past the sticks.
        w[1] = to_go() >= 7 ? 5 : 10;
        w[2] = w[1] + (role(2) == kRoleFL2 ? 10 : 0);
        w[5] = role(5) == kRoleSE2 ? 15 : 5;
        share_rest();
    } else if (p == kPlayShortPass || p == kPlayMediumPass || p == kPlayLongPass ||
               p == kPlayFleaFlicker || p == kPlayHailMary) {
        // Receiving 6 and speed 7 add (12 + 7 - 15) * 2 = 8 on an early down. Later, or under
        // pressure, only the hands count: (6 - 3) * 5 = 15.
        const bool early_down = down() <= 2 && urgency == kUrgencyNormal;
        for (int s = 1; s <= 5; ++s) {
            const player_s& man = off_player(s);
            if (early_down)
                w[s] += (2 * man.rcv + man.spd - 15) * 2;
            else
                w[s] += (man.rcv - 3) * 5;
        }
    }
    if (p == kPlayMediumPass && dc_pct[4] > 70) {
        // Against the two-deep zone the tight ends work the seams.
        w[3] -= 5;
        if (role(4) == kRoleSE)
            w[4] -= 5;
        else if (role(4) == kRoleTE2)
            w[4] += 5;
        if (role(5) == kRoleSE2)
            w[5] -= 5;
        else if (role(5) == kRoleTE)
            w[5] += 5;
        if (role(2) == kRoleFL2)
            w[2] += 5;
        else
            w[1] += 5;
    }
    if (p == kPlayFleaFlicker) {
        // The halfback who flips the ball back cannot catch it too, and with
        // two backs the fullback is no target either (as on the call screen).
        w[1] = 0;
        if (!one_back) w[2] = 0;
    }
    // Has to come after all the additions, or a blocker could regain weight and be thrown to.
    for (int s = 0; s <= 5; ++s)
        if (isBlocking(call, s)) w[s] = 0;
    call->carrier = static_cast<int8_t>(coach::draw_by_weights(w, 6, 5));
}

}  // namespace

// Picks the man for the call's kind: runner, receiver, or nobody for a kick. The line-up fix comes
// first, because the ratings are read from the men in those places.
void setOffensiveBC(offcall_s* call) {
    const int P = offence();
    if (g_live) {
        // The line-up's backfield must hold backfield men.
        constrainWhoValue(P, kRoleQB, 0, 1, 0);
        constrainWhoValue(P, kRoleHB, 2, 3, 2);
        constrainWhoValue(P, kRoleFB, 4, 5, 4);
    }
    if (call->kind == kKindRun)
        pick_run_carrier(call);
    else if (call->kind == kKindPass)
        pick_receiver(call);
}

namespace {

// Third and long against the zones: the deeper version of the route.
int deep_adjustment(int route, int route_class) {
    // A Square Out and a Hook have fixed deeper counterparts. Everything else ends as a Cross, or
    // now and then as a Fade for a wide receiver near the goal line.
    if (route == kRouteSquareOut) return kRouteSideline;
    if (route == kRouteHook) return kRouteComeBack;
    if (route_class == kClassWideReceiver && coach::yard_line() > 85 && Random(100) < 25)
        return kRouteFade;
    return kRouteCross;
}

}  // namespace

// Gives each of slots 1 to 5 a route from the list for his class and the pass category, corrected
// for yards to go, clock and coverage. Special routes are written after the loop, since it would
// overwrite them. setOffensiveBC must have run, because the carrier's route may differ.
void setPassPatterns(offcall_s* call) {
    const int P = offence();
    determine_pass_category(call);
    const int p = call->play;
    if (p == kPlayHailMary) {
        static const uint8_t kHailMaryRoutes[5] = {kRouteOutAndUp, kRouteFly, kRouteFly, kRoutePost,
                                                   kRouteFly};
        for (int i = 0; i < 5; ++i) game.routes[P][i] = kHailMaryRoutes[i];
        set_pass_routes(call);
        reset_pass_routes(call);
        return;
    }
    const int t = game.clock;
    const int y = coach::yard_line();
    // True when only one more snap fits in: 9 seconds, or 24 with no timeouts.
    const bool hurry =
        coach::half_ending_quarter() && (t <= 9 || (t <= 24 && coach::timeouts(P) == 0));
    const int cat = clamp(call->pass_category, 0, 2);
    for (int slot = 1; slot <= 5; ++slot) {
        // The halfback throws this pass, so his slot keeps the route it had.
        if (slot == 1 && p == kPlayHBPass) continue;
        const int cls = receiver_class(call, slot);
        const route_list_s list = route_list(cls, cat);
        int r;
        if (cat == kPassShort) {
            // A back's short list ends with the Shovel, which is never drawn here.
            int n = cls == kClassBack ? 4 : list.count;
            r = list.codes[Random(n)];
            // A short route may end before the line to gain. Wide receivers then get a Quick Out
            // under 6 yards and a Slant from there on, and the others a Delay unless they already
            // have a Circle.
            if ((down() >= 3 && (to_go() >= 5 || kvog_dist >= 2)) || (y < 97 && hurry)) {
                if (cls == kClassWideReceiver)
                    r = to_go() < 6 ? kRouteQuickOut : kRouteSlant;
                else if (r != kRouteCircle)
                    r = kRouteDelay;
            } else if (coach::half_ending_quarter() && cls == kClassWideReceiver && lead <= 0 &&
                       t <= 10 * coach::timeouts(P) + 19) {
                // Allows 10 seconds per timeout on top of 19: with two left this starts at 39
                // seconds. Both routes suit a quick throw.
                r = Random(100) < 55 ? kRouteQuickOut : kRouteHitch;
            } else if ((down() <= 2 || to_go() < 5) && dc_pct[2] > 65 && r == kRouteSlant &&
                       Random(100) < 60) {
                // Against mostly man coverage 60 of 100 Slants are changed.
                r = kRouteHitch;
            }
        } else if (cat == kPassMedium) {
            r = list.codes[Random(list.count)];
            if (r == kRouteFade && y < 85) {
                // A Fade needs the end zone close by, so short of the 85 half of them are
                // replaced.
                if (Random(100) < 50) r = kRouteSquareIn;
            } else if (y > 85 && Random(100) > 50 && slot == call->carrier &&
                       cls == kClassWideReceiver) {
                r = kRouteFade;
            }
            if (down() <= 2 || to_go() < 11) {
                // On manageable downs the route adapts to the coverage half of the time, and not
                // at all in a hurry. Two-deep and man together above 70 percent call for the
                // deeper version, three-deep above 40 for a shorter one.
                if (!hurry && Random(100) < 50) {
                    if (dc_pct[4] + dc_pct[2] > 70) {
                        r = deep_adjustment(r, cls);
                    } else if (dc_pct[5] > 40) {
                        int d = Random(100);
                        r = (d < 35 || r == kRouteComeBack) ? kRouteHook
                            : r == kRouteSideline           ? kRouteSquareOut
                                                            : kRouteSquareIn;
                    }
                }
            } else {
                // On 3rd or 4th down with 11 or more to go the deeper route is used every time.
                r = deep_adjustment(r, cls);
            }
        } else {
            r = list.codes[Random(list.count)];
            if ((slot == 5 || coach::role_of(slot) == kRoleFL2) && Random(100) < 40) r = kRoutePost;
        }
        // Routes are stored without the quarterback, so slot 1 is entry 0.
        game.routes[P][slot - 1] = static_cast<uint8_t>(r);
    }
    // Slot 1 gives up his deep route to be the outlet. long_pass calls that clear hot_receiver
    // keep the drawn one.
    if (p == kPlayLongPass && call->hot_receiver != 0) game.routes[P][0] = kRouteHot;
    if (p == kPlayScreen && call->carrier >= 1 && call->carrier <= 5) {
        // In 18 of 100 cases play and route change together, so the call no longer counts as a
        // Screen; otherwise the target gets the screen route.
        if (Random(100) < 18) {
            // The screen becomes a shovel pass in the middle.
            call->play = kPlayShortPass;
            game.routes[P][call->carrier - 1] = kRouteShovel;
        } else {
            game.routes[P][call->carrier - 1] = kRouteScreen;
        }
    }
    set_pass_routes(call);
    reset_pass_routes(call);
}

// ---------------------------------------------------------------------------
// The entry

namespace {

// A pass the situation called outright (a quick throw before the half ends,
// the last one before the tying kick) is not filled in like a drawn one. Its
// men run the routes the team last chose for that pass category, and the
// routes the play itself sets, as on the call screen, and nobody stays in to
// block; without this the routes and blockers of the team's previous pass (a
// Hot route, a Screen, a blocking receiver) would stay in the call.
void fill_in_an_early_pass() {
    // A Hail Mary has already set its own routes, and kicks and kneels need none.
    offcall_s& c = proposal();
    if (c.kind != kKindPass || c.play == kPlayHailMary) return;
    c.hb_blocks = c.fb_blocks = c.te_blocks = c.te2_blocks = 0;
    game.offcall = c;
    determine_pass_category(&game.offcall);
    for (int slot = 1; slot <= 5; ++slot) determine_pass_route(slot);
    if (c.play == kPlayScreen && c.carrier >= 1 && c.carrier <= 5)
        game.routes[offence()][c.carrier - 1] = kRouteScreen;
    set_pass_routes(&game.offcall);
    // The helpers worked on the live call, so the proposal is brought back in line with it.
    c = game.offcall;
}

}  // namespace

// State 9 makes the call and returns 0; state 10 returns the run share in percent for the defence.
// With advice set, state 9 stops once the play and its play action are known, leaving formation,
// carrier and routes undecided.
int comp_offense(int state, int advice) {
    const int P = offence();
    const int S = state == 10 ? defence() : P;
    // Both switches are set before anything else runs, because the helpers below read them to
    // decide whether to call, to predict or to place men.
    g_side = S;
    g_live = state == 9 && advice == 0;
    offcall_s& c = proposal();

    // 1. A fresh proposal: no kind and no play chosen yet.
    c.kind = kMarkerNoPlay;
    // play_chosen compares against this marker, so without the reset the play of the previous down
    // would look like a decision already made.
    c.play = kMarkerNoPlay;
    c.carrier = 1;
    c.play_action = 0;
    c.out_of_bounds = 0;
    c.formation = kFormProSet;
    c.hot_receiver = 1;
    set_weights(0, 0, 0, 0, 0);

    // 2. The situation.
    determine_field_position();
    determine_distance_category();
    // Needs the distance category from the line above to find the right tallies.
    determine_dc_pcts();
    if (game.conversion_pending == 0) determine_urgency(S);

    // 3. Time pressure: the clock against the timeouts left near a half's end.
    static const int kPressure[4] = {0, 35, 55, 75};
    // The limits by timeouts left are 0, 35, 55 and 75 seconds. Without timeouts the limit is 0,
    // so there is no pressure: there is nothing to spend.
    bool pressure =
        coach::half_ending_quarter() && game.clock < kPressure[clamp(coach::timeouts(S), 0, 3)];
    // The urgency codes below normal are the three hurried ones, so one comparison covers them and
    // leaves out grinding.
    if (state == 9 &&
        (urgency < kUrgencyNormal || (urgency == kUrgencyNormal && pressure && lead <= 0)))
        comp_hurry(S, pressure ? 3 : 1);

    // 4. The weights of the urgency, unless the situation already called the
    // play (or, predicting, already gave the weights that stand for it).
    if (play_chosen() && state == 9) {
        // Only a live call is completed; advice keeps the bare play.
        if (advice == 0) fill_in_an_early_pass();
        return 0;
    }
    // When predicting, weights given by determine_urgency count as the decision and must not be
    // replaced by the routine for the urgency.
    if (!play_chosen() && !any_weight()) {
        switch (urgency) {
            case kUrgencyTwoMinute:
                two_minute_offense();
                break;
            case kUrgencyMustScore:
                offense_must_score();
                break;
            case kUrgencyDesperate:
                offense_desperate();
                break;
            case kUrgencyGrinding:
                grinding_offense();
                break;
            default:
                urgency = kUrgencyNormal;
                normal_offense(state);
                break;
        }
        // The prediction goes on past an expected kick, using the weights set before it.
        if (play_chosen() && state == 9) return 0;  // a kick
    }

    // 5. Inside the opponent's 15 there is no room for the long pass.
    int* w = playcallPct;
    if (coach::yard_line() > 85) {
        w[3] += w[4];
        w[4] = 0;
    }
    // The separate values are saved here because the next loop turns the weights into running
    // sums. The defence and the formation step need them one by one.
    for (int i = 0; i < 5; ++i) {
        w[i] = std::max(w[i], 0);
        offCategoryPct[i] = w[i];
    }
    for (int i = 1; i < 5; ++i) w[i] += w[i - 1];
    pct_runs = w[1];
    // With every weight at 0 this avoids dividing by zero and gives Random a valid range; the draw
    // of 0 then falls through to the long pass.
    total_pct = w[4] != 0 ? w[4] : 1;
    pct_runs_100 = pct_runs * 100 / total_pct;
    if (state == 10) return pct_runs_100;

    // 6. The kind of play, then the play.
    c.strength = kStrengthRight;
    // Weights 30, 20, 25, 20 and 5 become sums 30, 50, 75, 95 and 100, with a run share of 50. A
    // draw of 60 is below 75 and gives a short pass.
    int r = Random(total_pct);
    if (r < w[0])
        call_inside_run();
    else if (r < w[1])
        call_outside_run();
    else if (r < w[2])
        call_short_pass();
    else if (r < w[3])
        call_medium_pass();
    else
        call_long_pass();

    // 7. A running team's passes: trick plays and play action.
    if (is_pass_kind(c) && pct_runs_100 > 60) {
        // One number serves all three choices: 0 to 2 for the halfback pass, 3 to 5 for the flea
        // flicker short of the 75, and anything else under the limit for play action. The more a
        // team runs, the more its passes start with a fake.
        int t = Random(100);
        if (t < 3) {
            c.play = kPlayHBPass;
        } else if (t <= 5 && coach::yard_line() < 75) {
            c.play = kPlayFleaFlicker;
        } else {
            int limit = pct_runs_100 + (dc_pct[3] > 60 ? 10 : 0);
            c.play_action = t < limit ? 1 : 0;
        }
    }

    // 8. Formation, blockers, carrier and routes.
    if (advice != 0) return 0;
    // The formation and strength steps work on the live call as well, so it gets the play before
    // they run.
    game.offcall = c;
    update_off_strength(&game.offcall, P, 1);
    if (c.kind != kKindRun && c.kind != kKindPass) return 0;
    setOffensiveFormation();
    if (c.kind == kKindRun && coach::one_back_formation(c.formation)) comp_oneback_offense();
    // By now the play is final, as the one-back step may have changed it. Blockers depend on the
    // play and the formation, and the choice of receiver depends on the blockers.
    setOffensiveBlockers(&c);
    setOffensiveBC(&c);
    game.offcall = c;
    if (c.kind == kKindPass) {
        // Comes after the carrier is known and may itself change a Screen into a Short Pass, hence
        // the copy that follows.
        setPassPatterns(&c);
        game.offcall = c;
    }
    c.motion = 0;
    // A fake handoff does not fit these sets, so one drawn in step 7 is dropped before the final
    // copy.
    if (coach::shotgun_formation(c.formation) || c.play == kPlayHailMary) c.play_action = 0;
    game.offcall = c;
    return 0;
}

// Refreshes the situation globals for the side with the ball without making a call.
// determine_urgency may still write a play into the proposal, but with g_live off it places no
// men. The earlier setting of g_live is restored; g_side stays on the offence.
void comp_offense_situation() {
    const bool was_live = g_live;
    g_live = false;
    g_side = offence();
    determine_field_position();
    determine_distance_category();
    determine_dc_pcts();
    if (game.conversion_pending == 0) determine_urgency(g_side);
    g_live = was_live;
}

// Returns the previous setting so that a caller can put it back when done.
bool coach_offense_live(bool live) {
    bool was = g_live;
    g_live = live;
    return was;
}
