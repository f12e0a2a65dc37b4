/*
 * Chooses the number of the advice record that fits the current game situation. read_advice
 * decides between offence and defence from the state stack, and the chosen function goes through
 * the situations in a fixed order, where the first match returns. Special cases of urgency and
 * field position come before the general judgement in game_flow, so moving a test changes which
 * record wins. Most numbers are the first record of a group plus a variant worked out from down
 * and distance.
 */
#include "playcalling/advice.h"

#include "core/game_options.h"
#include "core/kicks.h"
#include "core/random.h"
#include "core/state_stack.h"
#include "playcalling/coach_common.h"
#include "playcalling/computer_coach.h"

int16_t advice_number = -1;

namespace {

// Record groups of the game-flow advice: offence first, defence second.
struct flow_records_s {
    int working_well;
    int running_well;
    int passing_well;
    int poor;
    int adequate;
    int early;
};
// The bases lie seven apart to fit the variants 0 to 6 of typical_idx1: base 57 covers records 57
// to 63, and 64 starts the next group.
constexpr flow_records_s kOffenceFlow = {57, 64, 71, 78, 85, 50};
constexpr flow_records_s kDefenceFlow = {141, 148, 155, 162, 169, 134};

int down() {
    return game.down;
}
// The clamp lets the result index the four-entry tables below directly.
int category() {
    return coach::clamp(kvog_dist, 0, 3);
}

// The situation's variant within a group of seven: 1st down; 2nd and short,
// 2nd and longer; 3rd or 4th down by distance category.
int typical_idx1() {
    if (down() <= 1) return 0;
    if (down() == 2) return category() == 0 ? 1 : 2;
    return 3 + category();
}

// Inside the own 5: 1st down, 2nd down (longer in category 3), later downs.
int backed_up_variant() {
    if (down() <= 1) return 0;
    if (down() == 2) return category() == 3 ? 2 : 1;
    return category() == 3 ? 4 : 3;
}

// In field-goal range on a late down, by distance category 1, 0, 2, 3.
int range_variant() {
    if (down() <= 2) return 0;
    static const int kByCategory[4] = {1, 0, 2, 3};
    return kByCategory[category()];
}

int game_flow(const flow_records_s& g, bool offence) {
    const int q = game.quarter, t = typical_idx1();
    // The margin shrinks as the game goes on: a lead above 12 is enough in the first quarter,
    // above 9 in the fourth. The next test mirrors it for a deficit.
    if (lead > 13 - q) return g.working_well + t;
    if (lead < q - 13) return g.poor + t;
    const int possession =
        game.stats[0].own.possession_seconds + game.stats[1].own.possession_seconds;
    // Both sides' possession together has to fill a quarter's length before the averages count.
    // For the offence this wait ends with the fourth quarter, for the defence it does not.
    if (possession < quarterLength() && (!offence || q < 4)) return g.early + t;
    const team_totals_s& o = game.stats[coach::offence()].own;
    // Below 11 carries or passes a fixed 3.8 yards or 50 percent is used, which also avoids
    // dividing by zero. 12 carries for 50 yards give 500 / 12 = 41, or 4.1 yards.
    const int r = o.rush_att >= 11 ? o.rush_yds * 10 / o.rush_att : 38;  // tenths of a yard a carry
    const int p = o.pass_att >= 11 ? o.pass_comp * 100 / o.pass_att : 50;
    // In the fourth quarter leads of 4 to 9 count as ahead, 3 to -3 as level and -4 to -9 as
    // behind.
    const int m = q <= 2 ? 14 : (q == 3 ? 10 : 3);
    int base;
    if (lead > m) {
        base = (r >= 36 && p > 48)  ? g.working_well
               : r > 38             ? g.running_well
               : (r < 36 && p > 52) ? g.passing_well
                                    : g.adequate;
    } else if (lead < -m) {
        if (r >= 46)
            base = p > 65 ? g.working_well : g.running_well;
        else if (p > 65)
            base = g.passing_well;
        else if (r >= 39 && p > 50)
            base = g.poor;
        else
            base = g.adequate;
    } else {
        if (r >= 40)
            base = p > 53 ? g.working_well : g.running_well;
        else if (r == 39)
            base = g.running_well;
        else if (p > 54)
            base = g.passing_well;
        else if ((r <= 32 && p < 50) || (q == 4 && lead < 4))
            base = g.poor;
        else
            base = g.adequate;
    }
    return base + t;
}

int field_goal_advice() {
    const int chance = fg_chance();
    const int q = game.quarter;
    if (game.to_go > 7) return 2;
    if (q >= 5 && chance > 40) return 2;
    // Reached with 7 yards or less to go. A 90 percent chance with 5 to go and a lead of 3 in the
    // second quarter gives plain record 2; with 3 to go the random offset comes in.
    if (chance < 85 || game.to_go < 4 || lead > 7 || ((q == 1 || q == 3) && lead >= -7))
        return 2 + Random(2);
    return 2;
}

// Two groups side by side: 38 to 43 when more than one score is needed, otherwise 25 to 37.
int two_minute_offence(bool in_range) {
    const int d = down(), cat = category();
    const bool second_and_long = d == 2 && cat == 3;
    if (score_needed == kNeedMoreScores) {
        int c3 = 0;
        if (second_and_long) {
            c3 = 1;
        } else if (d >= 3) {
            static const int kByCategory[4] = {2, 0, 3, 4};
            c3 = kByCategory[cat];
            // Fourth and longest gets record 43, where third down gets 42.
            if (d == 4 && cat == 3) c3 += 1;
        }
        return 38 + c3;
    }
    int c;
    if (in_range) {
        static const int kByCategory[4] = {6, 5, 7, 8};
        c = d >= 3 ? kByCategory[cat] : 5;
    } else if (second_and_long) {
        c = 1;
    } else if (score_needed == kNeedNothing) {
        static const int kByCategory[4] = {2, 0, 3, 4};
        c = d >= 3 ? kByCategory[cat] : 0;
    } else {
        static const int kThird[4] = {2, 0, 9, 10};
        static const int kFourth[4] = {2, 0, 11, 12};
        c = d == 3 ? kThird[cat] : d == 4 ? kFourth[cat] : 0;
    }
    return 25 + c;
}

int advise_offense() {
    comp_play(OCSTATE, 1);
    const int y = coach::yard_line(), q = game.quarter;
    const int P = coach::offence();
    const bool in_range = in_fg_range(y);
    // Under the other urgencies a fourth down goes on to the tests below.
    if (down() == 4 && (urgency == kUrgencyNormal || urgency == kUrgencyGrinding)) {
        if (in_range) return field_goal_advice();
        return y > 54 ? Random(2) : 0;
    }
    // Each down left is worth 30 seconds and each timeout of the other side cancels one. On first
    // down against one timeout the limit is (4 - 1 - 1) * 30 = 60 seconds.
    if (lead > 0 && down() != 4 && q == 4 && y > 3 &&
        game.clock < (4 - down() - coach::timeouts(1 - P)) * 30)
        return 4;  // run out the clock
    if (urgency == kUrgencyDesperate) return y < 70 ? 5 : (y <= 84 ? 6 : 7);
    if (urgency == kUrgencyGrinding) return q == 2 ? 9 : 8;
    // Desperate and grinding have returned by now, so only the remaining urgencies are told apart
    // here.
    if (y <= 5) {
        if (urgency == kUrgencyMustScore) return down() <= 2 ? 20 : 21;
        if (urgency == kUrgencyTwoMinute) return 10 + backed_up_variant();
        if (urgency == kUrgencyNormal) return 15 + backed_up_variant();
    }
    if (y <= 15 && down() <= 2 && urgency == kUrgencyNormal)
        return down() == 1 ? 22 : (category() == 3 ? 24 : 23);
    if (urgency == kUrgencyTwoMinute || urgency == kUrgencyMustScore)
        return two_minute_offence(in_range);
    if (urgency == kUrgencyNormal && y < 95)
        return in_range ? 46 + range_variant() : game_flow(kOffenceFlow, true);
    if (y >= 95) return (down() >= 3 && game.to_go > 2) ? 45 : 44;
    return -1;
}

int two_minute_defence(bool in_range) {
    const int d = down(), cat = category();
    // A down outside 1 to 4 gets the group's first record before the tables are consulted.
    if (d < 1 || d > 4) return 112;
    const bool second_and_long = d == 2 && cat == 3;
    if (score_needed == kNeedMoreScores) {
        static const int kByCategory[4] = {125, 123, 126, 127};
        return second_and_long ? 124 : d >= 3 ? kByCategory[cat] : 123;
    }
    if (in_range) {
        static const int kByCategory[4] = {118, 117, 119, 119};
        return d <= 2 ? 117 : kByCategory[cat];
    }
    if (second_and_long) return 113;
    if (score_needed == kNeedNothing) {
        static const int kByCategory[4] = {114, 112, 115, 116};
        return d >= 3 ? kByCategory[cat] : 112;
    }
    static const int kThird[4] = {114, 117, 120, 120};
    static const int kFourth[4] = {114, 112, 120, 121};
    return d == 3 ? kThird[cat] : d == 4 ? kFourth[cat] : 112;
}

int advise_defense() {
    comp_play(DCSTATE, 1);
    const int y = coach::yard_line(), q = game.quarter;
    const bool in_range = in_fg_range(y);
    // Must-score is settled here by yard line alone, so unlike on offence it does not reach the
    // two-minute choice.
    if (urgency == kUrgencyMustScore || urgency == kUrgencyDesperate)
        return urgency == kUrgencyDesperate ? 92 : (y < 85 ? 93 : (y <= 94 ? 94 : 95));
    if (urgency == kUrgencyGrinding) return q == 2 ? 96 : 97;
    if (y <= 5) {
        if (urgency == kUrgencyTwoMinute) return 98 + backed_up_variant();
        if (urgency == kUrgencyNormal) return 103 + backed_up_variant();
    }
    if (y <= 15 && down() <= 2 && urgency == kUrgencyNormal)
        return (down() == 2 && category() == 3) ? 111 : 110;
    if (urgency == kUrgencyTwoMinute) return two_minute_defence(in_range);
    if (urgency == kUrgencyNormal && y < 95)
        return in_range ? 130 + range_variant() : game_flow(kDefenceFlow, false);
    if (y >= 95) return (down() >= 3 && game.to_go > 2) ? 129 : 128;
    return -1;
}

}  // namespace

int read_advice() {
    // Cleared first, so the previous number does not stand while the new one is worked out.
    advice_number = -1;
    const bool offence = top() == OCSTATE || prevState() == OCSTATE;
    int n = offence ? advise_offense() : advise_defense();
    // Both "no match" and a number beyond the records end up as -1, so a result of 0 or more is a
    // valid record number.
    if (n < 0 || n >= kAdviceRecords) n = -1;
    advice_number = static_cast<int16_t>(n);
    return n;
}
