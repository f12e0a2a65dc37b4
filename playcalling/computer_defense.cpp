/*
 * Builds the defensive call of a scrimmage down in game.comp_defcall. comp_defense first gets a
 * run percentage from predict_run_share, which runs the offence's own play-calling in its
 * predicting mode and corrects the result by the tallies, the clock and the formation shown. That
 * percentage and the five weights left in offCategoryPct then steer the draws of focus, blitzers,
 * formation, coverage, shift and keys. The draws must keep this order, because later ones read
 * what earlier ones wrote: coverage follows formation, and keys follow focus and coverage. The
 * prediction also refreshes shared situation values such as urgency, so nothing may be drawn
 * before it.
 */
#include "playcalling/computer_defense.h"

#include <algorithm>
#include <cstdlib>

#include "core/side_setup.h"
#include "playcalling/coach_common.h"
#include "playcalling/computer_coach.h"
#include "playcalling/computer_offense.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"

// Cleared at the start of each prediction and refilled only for a human offence, from its tallies
// or from the first-quarter pattern. draw_blitz reads it later in the same call, where zeros leave
// the blitz chance alone.
int8_t observed_play_pct[18] = {};

namespace {

using coach::clamp;
using coach::computer;
using coach::defence;
using coach::offence;

// Coverage weights (man, 2-deep, 3-deep) by down (1st, 2nd, 3rd and 4th) and
// distance category; the man value is also the first blitz threshold.
constexpr int8_t kCoverageWeights[3][4][3] = {
    {{45, 40, 15}, {40, 45, 15}, {35, 50, 15}, {25, 55, 20}},
    {{45, 40, 15}, {45, 40, 15}, {35, 50, 15}, {20, 60, 20}},
    {{80, 15, 5}, {40, 45, 15}, {5, 75, 20}, {0, 40, 60}},
};

// Line-shift weights (Normal, Over, Under, Tight, Wide) by the offence's formation.
constexpr int8_t kShiftWeights[kNumOffFormations][5] = {
    {35, 35, 10, 5, 15},   // Pro Set
    {35, 35, 15, 15, 0},   // Pro I
    {30, 45, 10, 15, 0},   // Power-I Rt
    {35, 20, 35, 10, 0},   // Power I Lt
    {30, 10, 45, 10, 5},   // Far
    {35, 40, 10, 10, 5},   // Near
    {20, 25, 25, 25, 5},   // Short Yardage
    {35, 25, 25, 5, 10},   // One Back
    {40, 20, 20, 10, 10},  // Twins
    {40, 25, 15, 10, 10},  // Shotgun
    {40, 20, 20, 10, 10},  // Shotgun-4WR
    {40, 20, 20, 10, 10},  // Trips
    {40, 20, 20, 10, 10},  // Wildcat
    {50, 15, 15, 10, 10},  // No Back
    {30, 25, 25, 10, 10},  // Pistol
};

// What a human offence is taken to call early in a game, by play 0-17.
constexpr int8_t kFirstQuarterPattern[18] = {5, 5, 0, 0,  5,  6,  6, 5, 8,
                                             8, 2, 0, 18, 17, 15, 0, 0, 0};

// Formation weights, in the order of the defensive formation codes 0-6.
enum {
    // The index drawn from the weight array is stored directly as the formation, so each weight
    // has to sit at its own formation code.
    kW43 = kDefFourThree,
    kWFlex = kDefFlex,
    kW34 = kDefThreeFour,
    kWNickel = kDefNickel,
    kWPrevent = kDefPrevent,
    kWShort = kDefShortYardage,
    kWGoal = kDefGoalLine
};

// Turns weights into percentages in place, negatives counting as 0. Division truncates, so {1, 1,
// 1} becomes 33 each and adds up to 99. The return value is the sum before scaling; 0 means that
// no weight was positive and the caller must supply a fallback.
int percent_shares(int* w, int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        w[i] = std::max(w[i], 0);
        sum += w[i];
    }
    if (sum <= 0) return 0;
    for (int i = 0; i < n; ++i) w[i] = w[i] * 100 / sum;
    return sum;
}

// Steps 1-5: the run share the defence expects.
int predict_run_share() {
    const int P = offence();
    const bool human_offence = !computer(P);
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int dn = game.down, cat = clamp(kvog_dist, 0, 3);
    int* pw = offCategoryPct;

    // 1. What the computer would call in the offence's place.
    std::fill(std::begin(observed_play_pct), std::end(observed_play_pct), int8_t{0});
    // comp_offense recomputes this only on its way through normal_offense. Setting it first gives
    // the steps below a value when the prediction takes another path.
    determine_runstr_modifier();
    // State 10 stops once the weights are summed and returns the run percentage. It also refills
    // offCategoryPct, which pw points to, so the blend below edits the prediction's own weights.
    int R = comp_offense(10, 1);

    // 2. Blended with what a human offence has actually called.
    const call_tally_s& tally = game.call_tally;
    const uint8_t* late_row = tally.off_play[P][2][cat];
    // T is the sample size for everything that follows: 0 means nothing to blend, more than 12
    // outweighs the prediction, and 15 or more allows the run trend to move R.
    int T = 0, IR = 0, OR = 0;
    for (int d = 0; d < 3; ++d) {
        for (int p = 0; p <= kPlayLongPass; ++p) {
            int n = tally.off_play[P][d][cat][p];
            T += n;
            if (p <= kPlayCounterRt)
                IR += n;
            else if (p <= kPlayQBOption)
                OR += n;
        }
    }
    const int SP = late_row[kPlayShortPass], MP = late_row[kPlayMediumPass],
              LP = late_row[kPlayLongPass];
    // A prediction outside 30 to 70 is taken as settled and left unblended, and so are late downs
    // with very long yardage.
    const bool blend = urgency == kUrgencyNormal && human_offence && lead >= -3 &&
                       !(dn >= 3 && cat == 3) && R >= 30 && R <= 70;
    if (blend && T != 0) {
        for (int p = 0; p <= kPlayLongPass; ++p)
            observed_play_pct[p] = static_cast<int8_t>(late_row[p] * 100 / T);
        // With more than 12 plays the observed figure counts three quarters: weight 40 and
        // observed 20 give (40 + 60) / 4 = 25. With fewer plays both count equally and give 30.
        const int observed[5] = {IR, OR, SP, MP, LP};
        const bool trust = T > 12 && urgency == kUrgencyNormal;
        // The blend moves only the five weights; the run share keeps the
        // prediction's value until the trend below adjusts it.
        for (int k = 0; k < 5; ++k)
            pw[k] = trust ? (pw[k] + 3 * observed[k]) / 4 : (pw[k] + observed[k]) / 2;
        if (T >= 15 && (dn <= 2 || cat <= 1) && q >= 3 && !(q == 4 && t < 200)) {
            const int passes = SP + MP + LP;
            // Runs per 100 passes. 12 runs and 4 passes give 300 and add 15 to R; 6 runs and 9
            // passes give 66 and take 10 off. No passes at all would divide by zero, so 210 stands
            // in and lands in the top band.
            const int ratio = passes != 0 ? (IR + OR) * 100 / passes : 210;
            R += ratio > 200 ? 15 : ratio >= 151 ? 10 : ratio < 50 ? -15 : ratio <= 67 ? -10 : 0;
            R += 5 * runstr_modifier;
        }
    }
    if (human_offence && T < 12 && q == 1 && y >= 21 && y <= 69 && dn <= 2 && cat <= 1) {
        std::copy(std::begin(kFirstQuarterPattern), std::end(kFirstQuarterPattern),
                  observed_play_pct);
        // With under 12 plays tallied the result so far is replaced: an even 50, moved two points
        // for each point of the modifier.
        R = 2 * (runstr_modifier + 25);
    }
    if (human_offence && urgency == kUrgencyNormal && q == 1 && dn == 1 && cat <= 2 && y < 90) {
        // A modifier of 0 keeps R within 40 to 60, and 2 widens that to 36 to 64. The ceiling is
        // applied last, so it wins if a strongly negative modifier makes the two cross.
        R = std::max(R, 2 * (20 - runstr_modifier));
        R = std::min(R, 2 * (runstr_modifier + 30));
    }

    // 3. Long yardage on the late downs means a pass.
    R = std::max(R, 1);
    // On 3rd or 4th down with 7 or more to go this overrides the blend, the pattern and the band
    // above, which is why it comes after them.
    if (dn >= 3 && game.to_go > 6) R = std::min(R, 5);

    // 4. The situation.
    if (human_offence && q == 1 && urgency == kUrgencyNormal && dn == 1 && cat == 1) {
        // Pulls a lopsided first-down estimate towards the middle: 40 becomes 48 and 62 becomes
        // 54.
        if (R <= 44)
            R += 8;
        else if (R >= 59)
            R -= 8;
    }
    // Close to the goal line the run gains 12. Being first in the chain, this also shuts out the
    // fourth-quarter clock rules below.
    if ((y >= 95 && dn <= 2) || y == 99) {
        R += 12;
    } else if (q == 4 && dn <= 2 && t < 190) {
        // lead belongs to the offence. One that trails late runs less, unless it is already near
        // the goal or rarely runs; one that leads runs more, and with under two minutes left R is
        // simply set to 90.
        if (lead < 0) {
            if (R > 40 && y < 75) R -= 10;
        } else if (lead > 0) {
            if (t < 120)
                R = 90;
            else if (R <= 59)
                R += 10;
        }
    }

    // 5. The formation the offence shows.
    if (R >= 46 && R <= 59) {
        // The formation shown tips only a near-even estimate: 50 becomes 44 against the Shotgun
        // and 55 against Pro I. Outside 46 to 59 it is ignored.
        switch (game.offcall.formation) {
            case kFormTwins:
            case kFormTrips:
                R -= 3;
                break;
            case kFormShotgun:
            case kFormShotgun4WR:
                R -= 6;
                break;
            case kFormProI:
            case kFormPowerIRt:
            case kFormPowerILt:
            case kFormFar:
            case kFormNear:
            case kFormShortYardage:
                R += 5;
                break;
            default:
                break;
        }
    }
    return clamp(R, 1, 99);
}

// Computes the blitz chance c, passes it through two draws, and only then flags the blitzers one
// by one. Because every flag has its own 70 percent draw, all of them can still come out 0, so
// callers must ask isBlitzing.
void draw_blitz(defcall_s& d) {
    const int D = defence();
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int dn = game.down, cat = clamp(kvog_dist, 0, 3);
    const int* pw = offCategoryPct;
    std::fill(std::begin(d.blitz), std::end(d.blitz), int8_t{0});
    int c = y >= 71 ? 28 : (score_needed != kNeedMoreScores && in_fg_range(y)) ? 20 : 7;
    if (y < 10) c += 15;
    if (cat == 3) c += 15;
    // A tendency of 2 is neutral and each step away from it moves the chance by 4, so 4 adds 8
    // points.
    c += 4 * (coach::team_of(D).blitz_tendency - 2);
    if (cat != 3) {
        if (!computer(offence()) &&
            observed_play_pct[kPlayTrap] + observed_play_pct[kPlayShortPass] > 25)
            c -= 10;
        if (y < 85 && pw[4] > 12) c += 8;
        if (pw[2] > 37) c = std::min(c, 25);
    }
    // These caps come after all the additions, so neither field position nor team tendency can
    // lift the chance above 5 when the offence is pressed for time.
    if (urgency == kUrgencyMustScore || urgency == kUrgencyDesperate) c = std::min(c, 5);
    const bool late_half =
        t < 120 && y < 85 && ((q == 2 && (dn <= 2 || game.to_go >= 5)) || (q >= 4 && lead <= 0));
    if (late_half) c = std::min(c, 5);
    const int man = kCoverageWeights[clamp(compDown, 1, 3) - 1][cat][0];
    // Both draws must succeed. With a man weight of 45 (46 numbers pass) and c of 28 a blitz comes
    // up about 13 times in 100. The second number is drawn only after the first one passes.
    if (Random(100) <= man && Random(100) < c)
        for (int8_t& flag : d.blitz) flag = Random(100) < 70 ? 1 : 0;
}

// Fills one weight per formation code from the first zone that matches (goal line, Hail Mary, open
// field, inside the 10), in the open field split further by distance category and run share, then
// draws. It needs the focus already set in d.
int draw_formation(const defcall_s& d, int R, bool blitzing) {
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int dn = game.down, cat = clamp(kvog_dist, 0, 3), to_go = game.to_go;
    const int* pw = offCategoryPct;
    const int D = defence();
    const bool run_focus = d.focus == kFocusRun;
    const offcall_s& oc = game.offcall;
    int w[kNumDefFormations] = {};
    const int j = just_one_back() ? 1 : 0;
    const int front = coach::team_of(D).run_front_pref;
    // Moves 25 points from the 4-3 to the 3-4 for preference 0 and the same amount the other way
    // for preference 1.
    const int K = front == 0 ? 25 : (front == 1 ? -25 : 0);
    const int oi = pw[0], oo = pw[1];
    const bool half_ending_clock = q == 2 || q >= 4;
    if (y >= 98 || (y >= 95 && dn <= 2 && run_focus)) {
        w[kWGoal] = 100;
    } else if (oc.play == kPlayHailMary) {
        if ((t < 60 && half_ending_clock) || to_go > 20) {
            w[kWPrevent] = 100;
        } else {
            w[kWPrevent] = 65;
            w[kWNickel] = 35;
        }
    } else if (y < 91) {
        if (cat == 3) {
            int x = R >= 56 ? 12 : 0;
            if (dn <= 2) {
                w[kW43] = x + 10;
                w[kW34] = x + 20;
                w[kWNickel] = 70 - x;
            } else {
                w[kWPrevent] = 20;
                w[kWNickel] = 80;
            }
            if ((dn >= 3 && to_go >= 23 && R <= 37) || (t < 30 && (q == 2 || q == 4))) {
                // The weights set just above are wiped first, otherwise the 4-3 and 3-4 shares
                // would survive into a down that calls for deep cover.
                std::fill(std::begin(w), std::end(w), 0);
                w[kWPrevent] = 60;
                w[kWNickel] = 40;
            }
        } else if (R >= 81) {
            if (oc.formation == kFormShortYardage) {
                w[kWShort] = 100;
            } else if (dn <= 2 || (cat >= 1 && cat <= 2)) {
                w[kW43] = 50 + oi - oo - K - 5 * j;
                w[kW34] = 50 + oo - oi + K - 5 * j;
                w[kWNickel] = 10 * j;
            } else {
                w[kW43] = 15;
                w[kW34] = 10;
                w[kWNickel] = 10 * j;
                w[kWShort] = 75 - 10 * j;
            }
        } else if (R >= 40) {
            if (y < 10) {
                int x = pw[2] >= 31 ? 15 : 0;
                w[kW43] = 80 - x - 10 * j;
                w[kW34] = x + 20;
                w[kWNickel] = 10 * j;
            } else if (dn <= 2 || (cat >= 1 && cat <= 2)) {
                // The inside-run weight favours the 4-3 and the outside-run weight the 3-4. With
                // 30 inside, 20 outside, no preference and one back, the weights are 55 for the
                // 4-3, 25 for the 3-4 and 20 for the Nickel.
                w[kW43] = 55 + oi - oo - K - 10 * j;
                w[kW34] = 45 + oo - oi + K - 10 * j;
                w[kWNickel] = 20 * j;
            } else {
                w[kW43] = 20 + 8 * j;
                w[kWNickel] = 8 * j;
                w[kWShort] = 80 - 16 * j;
            }
        } else {
            const int s = pw[2], l = pw[4];
            if (l >= 51 &&
                ((to_go >= 23 && dn >= 3 && R <= 37) || (t < 30 && (q == 2 || q == 4)))) {
                w[kWPrevent] = 80;
                w[kWNickel] = 20;
            } else if (l >= 21) {
                if (dn == 1 || q < 4 || t > 180) {
                    w[kW43] = 25;
                    w[kW34] = 30;
                    w[kWNickel] = 40;
                    w[kWPrevent] = 5;
                } else {
                    w[kWNickel] = 70;
                    w[kWPrevent] = 30;
                }
            } else if (s < 46 && R <= 30) {
                w[kW43] = 30 - 15 * j;
                w[kW34] = 30;
                w[kWNickel] = 40 + 15 * j;
            } else {
                int u = R > 30 ? 1 : 0;
                w[kW43] = 15 + 10 * u;
                w[kW34] = 68 - 10 * u;
                w[kWNickel] = 17;
            }
        }
    } else {
        // Inside the opponent's 10 (yard line 91-97).
        int x = (oc.formation == kFormTwins || oc.formation == kFormShotgun4WR ||
                 oc.formation == kFormTrips)
                    ? 1
                    : 0;
        if (R < 40) ++x;
        // A spread formation and an expected pass each move 15 points off the 4-3. Trips with R at
        // 35 and a pass focus gives 30 for the 4-3, 25 for the 3-4 and 45 for the Nickel.
        const int X = 15 * x;
        if (!run_focus) {
            w[kW43] = 60 - X;
            w[kW34] = 25;
            w[kWNickel] = 15 + X;
        } else if (y >= 96) {
            w[kWGoal] = 70;
            w[kW43] = 30 - X;
            w[kW34] = X;
        } else {
            w[kWGoal] = 40;
            w[kW43] = 50 - X;
            w[kW34] = 10 + X;
        }
    }
    if (y < 5 && R > 50) {
        w[kW43] += 5;
        w[kW34] -= 5;
    }
    if (!run_focus) w[kWFlex] = 0;
    // comp_defense turns a Prevent call into a pass focus, so Prevent must not be drawn once
    // blitzers or a run focus are chosen. Its weight goes to the Nickel.
    if (blitzing || run_focus) {
        w[kWNickel] += w[kWPrevent];
        w[kWPrevent] = 0;
    }
    return coach::draw_by_weights(w, kNumDefFormations, kDefFourThree);
}

// Takes starting weights for man, two-deep and three-deep, scales them to percent, then applies
// clock, field position and the quarterback in turn. The scaling comes first because the
// adjustments are in percentage points.
int draw_coverage() {
    const int P = offence(), D = defence();
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int dn = game.down, cat = clamp(kvog_dist, 0, 3);
    const int* pw = offCategoryPct;
    int w[3];
    if (urgency == kUrgencyNormal && y < 80 && std::abs(lead) < 15) {
        const int8_t* row = kCoverageWeights[clamp(compDown, 1, 3) - 1][cat];
        w[0] = row[0];
        w[1] = row[1];
        w[2] = row[2];
        const int pref = coach::team_of(D).coverage_pref;
        const int K2 = pref == 0 ? 5 : (pref == 1 ? -5 : 0);
        if (dn <= 2 && cat <= 2) {
            w[0] += 2 * K2;
            w[1] -= K2;
            w[2] -= K2;
        }
    } else {
        // Outside normal play the expected passes choose the cover: short answers to man, medium
        // to two-deep, long to three-deep. With no pass expected the three values are -5, 5 and 0,
        // which scales to two-deep alone.
        w[0] = pw[2] - 5;
        w[1] = pw[3] + 5;
        w[2] = pw[4];
    }
    if (percent_shares(w, 3) == 0) {
        w[0] = 45;
        w[1] = 40;
        w[2] = 15;
    }
    if (urgency == kUrgencyMustScore || urgency == kUrgencyDesperate) {
        w[0] -= 20;
        w[1] += 7;
        w[2] += 13;
    } else if (q == 2 && y <= 69 && t < 120) {
        w[0] -= 10;
        w[1] += 5;
        w[2] += 5;
    } else if (q >= 4 && t < 120 && lead <= 0 && y < 85) {
        w[0] = 35;
        w[1] = 45;
        w[2] = 20;
    }
    // Field position comes after the clock rules and may overwrite them, since no deep third is
    // left to cover from the 83 on.
    if (y >= 90) {
        w[0] = 90;
        w[1] = 10;
        w[2] = 0;
    } else if (y >= 83) {
        w[0] += w[2] + 10;
        w[1] -= 10;
        w[2] = 0;
    } else if (y < 10 && w[2] < 30) {
        w[0] = 55;
        w[1] = 40;
        w[2] = 5;
    }
    // A quarterback who cannot throw deep lets the deep zones come up.
    const player_s& qb = play::player_at(P, kRoleQB);
    const int s = qb.comp[0], m = qb.comp[1], l = qb.comp[2];
    if (l < 8 && l < s && w[2] > 8) {
        // With a short rating of 9 and a long rating of 6, 8 points leave the three-deep zone. The
        // result may fall below 0; the second percent_shares sets it back to 0.
        int move = s + 5 - l;
        w[2] -= move;
        if (urgency == kUrgencyMustScore || urgency == kUrgencyDesperate)
            w[1] += move;
        else
            w[0] += move;
    }
    if (m < 8 && m < s && w[1] > 18) {
        int move = s + 5 - m;
        w[1] -= move;
        w[0] += move;
    }
    if (percent_shares(w, 3) == 0) {
        w[0] = 45;
        w[1] = 40;
        w[2] = 15;
    }
    return coach::draw_by_weights(w, 3, kCoverThreeDeep);
}

// Fronts other than the 4-3, Flex and Nickel keep the normal alignment. A pass focus usually
// stunts, 90 times in 100 or 60 with under 7 yards to go; otherwise the table row for the
// offence's formation decides.
int draw_shift(const defcall_s& d) {
    if (d.formation != kDefFourThree && d.formation != kDefFlex && d.formation != kDefNickel)
        return kShiftNormal;
    if (d.focus == kFocusPass && Random(100) < (game.to_go < 7 ? 60 : 90)) return kShiftStunt;
    // A formation code from a damaged record reads the Pro Set row.
    int f = game.offcall.formation;
    if (f < 0 || f >= kNumOffFormations) f = kFormProSet;
    int w[5];
    for (int i = 0; i < 5; ++i) w[i] = kShiftWeights[f][i];
    return coach::draw_by_weights(w, 5, kShiftWide);
}

void draw_keys(defcall_s& d, bool advice) {
    const int P = offence();
    const int y = coach::yard_line(), cat = clamp(kvog_dist, 0, 3);
    d.keys = kKeysNormal;
    d.keyed_man = 0;
    if (d.focus == kFocusRun) {
        // The line-up fix changes game state outside the proposal, so advice skips it.
        if (!advice) {
            constrainWhoValue(P, kRoleQB, 0, 1, 0);
            constrainWhoValue(P, kRoleHB, 2, 3, 2);
            constrainWhoValue(P, kRoleFB, 4, 5, 4);
        }
        // The two backs' shares of the team's carries, as shares of their sum.
        int h = 0, f = 0;
        const int team_att = game.stats[P].own.rush_att;
        // Under 8 team carries both shares stay 0 and do not affect the choice of man below.
        if (team_att >= 8) {
            auto carries = [P](int slot) {
                // An empty or out-of-range line-up entry counts as no carries, which keeps the
                // player array from being read outside its bounds.
                int roster = play::lineup_entry(P, coach::role_of(slot));
                return roster >= 0 && roster < kOffenceSlots ? game.stats[P].player[roster].rush_att
                                                             : 0;
            };
            h = carries(1) * 100 / team_att;
            f = carries(2) * 100 / team_att;
            const int both = h + f;
            if (both > 0) {
                h = h * 100 / both;
                f = f * 100 / both;
            } else {
                // Neither back has carried: an even split.
                h = f = 50;
            }
        }
        if (!just_one_back()) {
            if (Random(100) < (y >= 96 ? 30 : 15)) {
                d.keys = kKeysMan;
                // With 12 and 4 of 20 team carries the shares 60 and 20 become 75 and 25. At
                // medium distance the limit is then 45 + 75 - 25 = 95, so the halfback is nearly
                // always the man keyed.
                int limit = (cat == 0 ? 30 : 15 * (cat + 2)) + h - f;
                d.keyed_man = static_cast<int8_t>(Random(100) < limit ? 1 : 2);
            } else {
                d.keys = Random(100) < 50 ? kKeysFlow : kKeysNormal;
            }
        } else {
            // One back: 55 in 100 key him, 22 read the flow and 23 stay normal.
            int a = Random(100);
            if (a < 55) {
                d.keys = kKeysMan;
                d.keyed_man = 1;
            } else if (a <= 76) {
                d.keys = kKeysFlow;
            }
        }
    } else if (d.coverage == kCoverMan && Random(100) >= 85) {
        d.keys = kKeysMan;  // a double team
        d.keyed_man = static_cast<int8_t>(Random(100) < 70 ? 3 + Random(3) : 1 + Random(5));
    }
}

// Decides whether stopping the clock helps the defence, reading lead from the offence's side. The
// cases are an offence pinned deep before the half, one protecting a lead, a tied game, and one
// trailing by 6 or less near the goal line.
void defensive_timeouts() {
    const int D = defence();
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int dn = game.down, cat = kvog_dist;
    bool call = false;
    if (q == 2 && t < 60) {
        call = y <= 9 || (y <= 24 && (dn == 4 || cat >= 2));
    } else if (q >= 4) {
        if (lead > 0 && coach::timeouts(D) >= 2 && t >= 131 && t <= 164) {
            call = true;
        } else if (t <= 119) {
            if (lead > 0) {
                call = true;
            } else if (lead == 0) {
                call = (y < 20 && Random(100) > 30) || (y > 65 && t > 19) ||
                       (dn == 4 && t > 19 && y < 40) || (dn >= 2 && cat >= 2 && y < 40);
            } else if (lead >= -6) {
                // At 30 seconds the timeout is taken from the 97 but not from the 93; between 36
                // and 59 seconds the 91 is close enough.
                call = t <= 59 && y >= 91 && !(t < 36 && y < 96) && t >= 20;
            }
        }
    }
    if (call) comp_hurry(D, 3);
}

}  // namespace

void comp_defense(int advice) {
    defcall_s& d = game.comp_defcall;
    const int R = predict_run_share();
    // Replaces the raw figure that comp_offense left here with the adjusted one.
    pct_runs_100 = R;

    // 6. Focus.
    const int cat = clamp(kvog_dist, 0, 3);
    const int A = Random(100);
    // From 64 up it is a run focus and below 36 a pass focus; between them R itself is the chance.
    // At R 55 draws 0 to 54 give run and 55 to 99 pass, except that very long yardage turns
    // anything under 50 into pass.
    d.focus = (R < 64 && (R < 36 || (R < 50 && cat == 3) || A >= R)) ? kFocusPass : kFocusRun;

    // 7. Blitzers.
    draw_blitz(d);
    const bool blitzing = isBlitzing(&d);

    // 8, 9. Formation and coverage.
    if (game.hard_core == 0 && blitzing) {
        // With hard_core at 0 a blitz fixes formation and coverage, and the draws for both are
        // skipped.
        d.formation = kDefFourThree;
        d.coverage = kCoverMan;
    } else {
        d.formation = static_cast<int8_t>(draw_formation(d, R, blitzing));
        if (blitzing || d.formation == kDefShortYardage || d.formation == kDefGoalLine)
            d.coverage = kCoverMan;
        else if (d.formation == kDefPrevent)
            d.coverage = kCoverThreeDeep;
        else
            d.coverage = static_cast<int8_t>(draw_coverage());
        // The two heavy fronts override the focus and cancel the blitz drawn earlier. This has to
        // happen before draw_keys, which branches on the focus.
        if (d.formation == kDefShortYardage || d.formation == kDefGoalLine) {
            d.focus = kFocusRun;
            std::fill(std::begin(d.blitz), std::end(d.blitz), int8_t{0});
        } else if (d.formation == kDefPrevent) {
            d.focus = kFocusPass;
        }
    }

    // 10, 11. Shift and keys.
    d.shift = static_cast<int8_t>(draw_shift(d));
    draw_keys(d, advice != 0);

    // 12, 13. A timeout when the clock works for the offence. The men are
    // placed by the caller once the call is committed: placing them here
    // would place the previous call (`curr_defcall`), and that placement is
    // overwritten before anything reads it.
    defensive_timeouts();
}
