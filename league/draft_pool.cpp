/*
 * Builds a pool of random draft prospects, grades them, converts them to and from roster records,
 * and stores, loads and sorts the pool. A new pool is laid out in fixed blocks by position: each
 * block draws how many prospects reach each of five levels, and that level's generator fills in
 * the ratings and ends by storing the grade. The array stays in pool order, because an entry's
 * index is its identity and fixes its position type; sorting moves only a separate array of
 * pointers. That pointer view and the position filter are shared state, so the view must be set
 * before it is sorted and the filter before a comparator reads it. Random draws come from one
 * sequence, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "league/draft_pool.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/random.h"
#include "records/career_record.h"

Draftee DraftPoolManager::draftPool[kPoolSize] = {};
// The view that the sorts rearrange. Its slots are null until resetView points them into
// draftPool, and the comparators dereference them without a check.
Draftee* DraftPoolManager::draftPoolPtr[kPoolSize] = {};
// The position type listed first by sortByGradeDesc and sortByOverallAsc; a negative value turns
// that preference off. It is a global because the comparators take nothing but the two prospects.
int32_t DraftPoolManager::specificPositionId = -1;
// While this is true, load takes the array in memory as the pool and does not open the file.
bool DraftPoolManager::heldInMemory = false;
// Set by load when it replaces a bad pool. Load never clears it, so it stays true through later
// successful loads until something resets it.
bool DraftPoolManager::rebuiltOnLoad = false;

static constexpr const char* kPoolFile = "draftPool";
// The value of round for a prospect nobody has taken. A zeroed record has round 0, which differs
// from this and so counts as drafted until round is set to -1.
static constexpr int kUndrafted = -1;

void reset_draft_pool_records() {
    std::memset(DraftPoolManager::draftPool, 0, sizeof DraftPoolManager::draftPool);
    // The view is pointed at the zeroed entries rather than cleared, so a sort after a reset still
    // finds valid pointers.
    DraftPoolManager::resetView();
    DraftPoolManager::specificPositionId = -1;
    DraftPoolManager::heldInMemory = false;
    DraftPoolManager::rebuiltOnLoad = false;
}

namespace {

// a-b: a + Random(b - a + 1); a single value (a == b) draws nothing.
int8_t range(int a, int b) {
    // The equal case is split off so that a fixed value uses up no random number; callers can pass
    // 1-1 without shifting the draws that follow.
    return static_cast<int8_t>(a == b ? a : a + Random(b - a + 1));
}

// "v, n%: w": v, replaced by w when Random(100) is below n.
int8_t or_else(int v, int n, int w) {
    // The percent draw is always made, even when v is kept. In or_else(range(7, 8), 5, 9) the
    // range is drawn first and the 5% chance second, so the call uses two random numbers.
    return static_cast<int8_t>(Random(100) < n ? w : v);
}

// The value, or 0 for the sums that count only the part above a bar.
int above(int v, int bar) {
    return v > bar ? v - bar : 0;
}

int clamp_to(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}

// Tens plus units for 0-99: 59 gives 5 + 9 = 14. Above 99 the quotient is not split again, so 110
// gives 11 + 0 = 11; the punter's grade reaches that case by adding 50.
int digit_sum(int v) {
    return v / 10 + v % 10;
}

// All graders end here. A record whose pool_index is -2 gets grade 0 whatever its ratings, and the
// returned value is the stored one, after narrowing to 16 bits.
int16_t store_grade(Draftee& d, long grade) {
    d.grade = static_cast<int16_t>(d.pool_index == -2 ? 0 : grade);
    return d.grade;
}

// Indexed by position type, so the order must follow the type values and not the block order of
// the pool, where the lines come before the kickers. These texts go into the record itself; the
// display texts are separate tables.
const char* const kPositionTexts[kDraftPositionTypes] = {
    "QB",     "HB",     "FB",   "TE",   "WR",      "LB",      "DB",
    "Kicker", "Punter", "KRET", "PRET", "OffLine", "DefLine",
};

void copy_text(char* dest, size_t width, const char* src, size_t src_width) {
    copyField(dest, width, src, src_width);
}

}  // namespace

// ---------------------------------------------------------------------------
// New prospects.

void DraftBuilder::createRandomName(Draftee& out) {
    // Only the first 1024 players supply names. With no players loaded the names are left blank
    // and no random number is drawn.
    const int n = static_cast<int>(std::min<size_t>(allPlayers.size(), 1024));
    if (n == 0) {
        std::memset(out.first_name, 0, sizeof out.first_name);
        std::memset(out.last_name, 0, sizeof out.last_name);
        return;
    }
    const player_s& first = allPlayers[Random(n)].p;
    copy_text(out.first_name, sizeof out.first_name, first.c.first_name, sizeof first.c.first_name);
    // A second draw, so first and last name usually come from two different players; nothing
    // prevents both draws from landing on the same one.
    const player_s& last = allPlayers[Random(n)].p;
    copy_text(out.last_name, sizeof out.last_name, last.c.last_name, sizeof last.c.last_name);
}

// Clears the whole record before filling the common part, so it must run before the index,
// position and ratings are set.
void DraftBuilder::initDraftee(Draftee& d) {
    DrafteeManager::initialize(d);
    int a = Random(100);
    // One draw split into bands: 2% are 21, 73% are 22, 22% are 23 and 3% are 24.
    d.age = a < 2 ? 21 : (a < 75 ? 22 : (a < 97 ? 23 : 24));
    d.durability = 6 + Random(3);
    d.potential = 6 + Random(4);
    d.round = kUndrafted;
    d.team = -1;
    createRandomName(d);
    // Three bytes, so the terminating zero is copied too.
    std::memcpy(d.number, "14", 3);
}

// Gives an offensive prospect a baseline of 4 in each rating. The draws for tight ends and
// receivers leave comp and intc alone, so those keep the 4. Fumble is drawn only here, 2-4, and
// the generators do not change it.
void DraftBuilder::initOffensiveDraftee(Draftee& d) {
    d.fumble = static_cast<int8_t>(2 + Random(3));
    d.str = d.spd = d.qck = d.rcv = 4;
    for (int r = 0; r < 3; ++r) {
        d.comp[r] = 4;
        d.intc[r] = 4;
    }
    d.read = 4;
    d.lead = 4;
}

// ---------------------------------------------------------------------------
// Grades.

int DraftBuilder::computeQbGrade(Draftee& d) {
    // The weights add up to 1850 for one point in every rating, so the result is a thousand times
    // the weighted average: all 6s give 11100 * 1000 / 1850 = 6000 and all 9s give 9000. Strength,
    // receiving and fumble do not count.
    long sum = 0;
    for (int r = 0; r < 3; ++r) sum += d.comp[r] * 250 + d.intc[r] * 200;
    sum += d.lead * 150 + d.read * 150 + d.qck * 100 + d.spd * 100;
    return store_grade(d, sum * 1000 / 1850);
}

// Fumble counts against the back, and the added 40 cancels a fumble of 2, the lowest one drawn.
// With that, all 9s give 3060 * 1000 / 360 = 8500, so a halfback cannot reach a quarterback's
// 9000. Passing, read and lead are ignored.
int DraftBuilder::computeHbGrade(Draftee& d) {
    long sum = (d.qck + d.spd) * 100 + d.str * 70 + d.rcv * 70 - d.fumble * 20 + 40;
    return store_grade(d, sum * 1000 / 360);
}

// Strength weighs most here. The added 60 cancels a fumble of 2 at 30 a point; each further point
// costs 30 * 1000 / 320, about 94 of the grade.
int DraftBuilder::computeFbGrade(Draftee& d) {
    long sum = d.str * 100 + d.qck * 70 + d.spd * 60 + d.rcv * 60 - d.fumble * 30 + 60;
    return store_grade(d, sum * 1000 / 320);
}

int DraftBuilder::computeTeGrade(Draftee& d) {
    long sum = (d.qck + d.str + d.rcv + d.spd) * 100 - d.fumble * 20 + 40;
    return store_grade(d, sum * 1000 / 420);
}

// Strength adds only 20 a point against 100 for receiving, quickness and speed. The tight end's
// formula gives it the full 100, which is why the same draws grade differently for the two
// positions.
int DraftBuilder::computeWrGrade(Draftee& d) {
    long sum = (d.rcv + d.qck + d.spd) * 100 + d.str * 20 - d.fumble * 20 + 40;
    return store_grade(d, sum * 1000 / 340);
}

// Run and pass defense weigh 100 each and reaction 70, again a thousand times the average: 6, 6
// and 7 give 1690000 / 270 = 6259.
int DraftBuilder::computeDefenderGrade(Draftee& d) {
    long sum = d.reaction * 70000L + d.vs_pass * 100000L + d.vs_run * 100000L;
    return store_grade(d, sum / 270);
}

// A line whose two main ratings are both 8 or more (or 7 and more with an
// 8) earns a bonus: lines of two great ratings stand apart.
static int line_bonus(int r, int p) {
    // The first argument is the run rating and the second the pass rating. A pair of 7s also gets
    // the 800, since the second test accepts 7 on both sides, while 9 and 6 get nothing.
    if (r >= 8 && p >= 8) return 900;
    if ((r >= 8 && p == 7) || (r == 7 && p >= 7)) return 800;
    return 0;
}

int DraftBuilder::computeOffLineGrade(Draftee& d) {
    const int r = d.off_line[0];
    const int p = d.off_line[1];
    const int bonus = line_bonus(r, p);
    long sum = (r + p) * 100L;
    // The bonus comes with a larger divisor, so it lifts the grade without passing 9000. Ratings 7
    // and 7 give (1400 + 800) * 1000 / 300 = 7333 rather than 7000; 9 and 9 give 2700 * 1000 / 300
    // = 9000, the same as without it.
    return store_grade(d, bonus != 0 ? (sum + bonus) * 1000 / 300 : sum * 1000 / 200);
}

// The pass rush counts in the sum but cannot earn the bonus. The fourth rating does not enter the
// grade at all.
int DraftBuilder::computeDefLineGrade(Draftee& d) {
    const int r = d.def_line[0];
    const int p = d.def_line[1];
    const int s = d.def_line[2];
    const int bonus = line_bonus(r, p);
    long sum = (r + p + s) * 100L;
    return store_grade(d, bonus != 0 ? (sum + bonus) * 1000 / 400 : sum * 1000 / 300);
}

// Only percentages above 90 score, so a kicker with none above 90 and kickoffs of 58 or less
// grades 0. Kickoff distance earns up to 9 steps, reached at 67.
int DraftBuilder::computeKickerGrade(Draftee& d) {
    int over = above(d.pat_pct, 90);
    for (int k = 0; k < 5; ++k) over += above(d.fg_pct[k], 90);
    const int k = clamp_to(d.kickoff_avg - 58, 0, 9);
    const long numerator = 1000L * (120L * over + 80L * k);
    // The middle field goal percentage alone sets the divisor: 800 from 90 up, 1020 in the 80s,
    // 1230 in the 70s, 1350 in the 60s and 1400 below. With all six percentages at 99 and kickoffs
    // at 67, 7200 * 1000 / 800 gives 9000.
    const int f = d.fg_pct[2];
    const int a = f < 80 ? 560 : (f < 90 ? 460 : 360);
    const int b = f < 70 ? 320 : (f < 80 ? 270 : (f < 90 ? 200 : 120));
    const int c = f < 60 ? 320 : (f < 70 ? 270 : (f < 80 ? 200 : (f < 90 ? 160 : 120)));
    return store_grade(d, numerator / (200 + a + b + c));
}

int DraftBuilder::computePunterGrade(Draftee& d) {
    const int avg = d.punt[0];
    int dist = 0;
    int bonus = 0;
    // An addition to the divisor. It is 100 at 50 yards or more, 0 at 41-49, 80 at 30-40 and 150
    // below 30, so a short average lowers the whole grade as well as earning no distance points.
    int q = 0;
    if (avg >= 50) {
        dist = 9;
        bonus = 900;
        q = 100;
    } else if (avg >= 41) {
        dist = avg - 40;
    } else if (avg >= 30) {
        q = 80;
    } else {
        q = 150;
    }
    const int blocked = d.punt[2];
    const int not_returned = d.punt[3];
    const int return_yards = d.punt[4];
    const int sixth = d.punt[5];
    // Fewer blocks, fewer return yards and a lower sixth rating score more, the last two limited
    // to 0-9. An average of 50 with ratings 99, 1, 59, 4 and 0 gives 2700 + 900 + 80 * 38 = 6640,
    // and 6640 * 1000 / 800 = 8300. At an average of 49 the bonus and the extra 100 both fall
    // away: 5740 * 1000 / 700 = 8200.
    long base = 100L * (dist + digit_sum(d.punt[1])) + bonus +
                80L * ((2 - blocked) + digit_sum(not_returned + 50) +
                       clamp_to(15 - return_yards, 0, 9) + clamp_to(9 - 2 * sixth, 0, 9));
    return store_grade(d, base * 1000 / (700 + q));
}

// A returner with any touchdown percentage outranks every returner without.
static long returner_grade(int touchdown_pct, int a, int l) {
    // Without touchdowns the best sum is 9 * 100 + 9 * 150 = 2250, or 9000 before scaling; a
    // touchdown rating of 1 gives 9100. After the factor 0.51 these become 4590 and 4641, which
    // keeps even the best returners near the middle of the other positions' scale.
    long b = touchdown_pct > 0 ? touchdown_pct * 100L + 9000 : (a * 100L + l * 150L) * 1000 / 250;
    return static_cast<long>(static_cast<int16_t>(b) * 0.51);
}

// An average of 22 and a longest return of 30 give steps 5 and 5, so with no touchdown rating the
// grade is 5000 * 0.51 = 2550. Both steps top out at 9, at 34 and 54 yards.
int DraftBuilder::computeKretGrade(Draftee& d) {
    const int a = clamp_to((d.kr.avg_return - 7) / 3, 0, 9);
    const int l = clamp_to(d.kr.longest / 6, 0, 9);
    return store_grade(d, returner_grade(d.kr.pct_a, a, l));
}

int DraftBuilder::computePretGrade(Draftee& d) {
    const int avg = d.pr.avg_return;
    // The steps jump from 1 at an average of 4 to 6 at an average of 5, then rise by one for each
    // 3 yards to 9 at 14.
    const int a = avg <= 4 ? 1 : std::min((avg - 5) / 3 + 6, 9);
    const int l = clamp_to(d.pr.longest / 3, 0, 9);
    return store_grade(d, returner_grade(d.pr.pct_a, a, l));
}

// Picks the formula by position_type, which must therefore be set first. The conversions from
// roster records use it; the generators call their own formula directly. An unknown type gets
// grade 0.
int DraftBuilder::computeGrade(Draftee& d) {
    switch (d.position_type) {
        case kDraftQB:
            return computeQbGrade(d);
        case kDraftHB:
            return computeHbGrade(d);
        case kDraftFB:
            return computeFbGrade(d);
        case kDraftTE:
            return computeTeGrade(d);
        case kDraftWR:
            return computeWrGrade(d);
        case kDraftLB:
        case kDraftDB:
            return computeDefenderGrade(d);
        case kDraftKicker:
            return computeKickerGrade(d);
        case kDraftPunter:
            return computePunterGrade(d);
        case kDraftKR:
            return computeKretGrade(d);
        case kDraftPR:
            return computePretGrade(d);
        case kDraftOffLine:
            return computeOffLineGrade(d);
        case kDraftDefLine:
            return computeDefLineGrade(d);
        default:
            return store_grade(d, 0);
    }
}

// ---------------------------------------------------------------------------
// Generators. The draws are made in the order the ratings are listed.

namespace {

// Completion then interception avoidance for short, medium and long passes.
template <class Draw>
void passing_six(Draftee& d, Draw draw) {
    // The draw is called anew for each of the six ratings, alternating completion and interception
    // avoidance at one range before moving to the next.
    for (int r = 0; r < 3; ++r) {
        d.comp[r] = draw();
        d.intc[r] = draw();
    }
}

// Read, leadership, quickness, speed, strength, receiving.
void six_after(Draftee& d, int8_t read, int8_t lead, int8_t qck, int8_t spd, int8_t str,
               int8_t rcv) {
    d.read = read;
    d.lead = lead;
    d.qck = qck;
    d.spd = spd;
    d.str = str;
    d.rcv = rcv;
}

// The draws in listed order: the arguments of a call are not sequenced in
// C++, so each rating is drawn in a statement of its own.
#define KV_DRAW6(d, r1, r2, r3, r4, r5, r6)   \
    do {                                      \
        int8_t v1 = (r1);                     \
        int8_t v2 = (r2);                     \
        int8_t v3 = (r3);                     \
        int8_t v4 = (r4);                     \
        int8_t v5 = (r5);                     \
        int8_t v6 = (r6);                     \
        six_after(d, v1, v2, v3, v4, v5, v6); \
    } while (0)

// Backs draw their passing from 4-7 at every level. It is left out of their grades, so a poor back
// may pass as well as a great one.
void back_passing(Draftee& d) {
    passing_six(d, [] { return range(4, 7); });
}

// Takes run before pass, the reverse of the order in the grade formula. Callers draw into
// variables first, because drawing in the argument list would leave the order open.
void defenders(Draftee& d, int8_t run, int8_t pass, int8_t react) {
    d.vs_run = run;
    d.vs_pass = pass;
    d.reaction = react;
}

// The defensive line's fourth rating: 3 rarely, else mostly 1 or 2 by level.
int8_t fourth_rating(int three_below, int one_below) {
    // The limits are cumulative. For 2 and 60 the odds are 2% for 3, 58% for 1 and 40% for 2; for
    // 25 and 28 they are 25%, 3% and 72%.
    int a = Random(100);
    return static_cast<int8_t>(a < three_below ? 3 : (a < one_below ? 1 : 2));
}

// Bounds come in low and high pairs, in the order of the punt array. A pair with equal bounds uses
// no random number, as for the blocked punts of the two best levels.
void punter_ratings(Draftee& d, int avg_lo, int avg_hi, int in20_lo, int in20_hi, int blk_lo,
                    int blk_hi, int nr_lo, int nr_hi, int ret_lo, int ret_hi, int six_lo,
                    int six_hi) {
    d.punt[0] = range(avg_lo, avg_hi);
    d.punt[1] = range(in20_lo, in20_hi);
    d.punt[2] = range(blk_lo, blk_hi);
    d.punt[3] = range(nr_lo, nr_hi);
    d.punt[4] = range(ret_lo, ret_hi);
    d.punt[5] = range(six_lo, six_hi);
}

void returner(return_ratings_s& r, int8_t avg, int8_t td, int8_t longest, int8_t used) {
    r.avg_return = avg;
    r.pct_a = td;
    r.longest = longest;
    r.return_pct = used;
}

// Field goals never get better with distance.
void non_increasing(int8_t (&fg)[5]) {
    // Works from the shortest distance outwards, so a low value caps all that follow: 99, 95, 97,
    // 96, 98 becomes 99, 95, 95, 95, 95.
    for (int k = 1; k < 5; ++k)
        if (fg[k] > fg[k - 1]) fg[k] = fg[k - 1];
}

// Takes points off a finished kicker and restores the falling order of his field goals. It leaves
// the old grade in place, so callers must grade again afterwards.
void lower_kicker(Draftee& d, int pat, int kickoff, int sixth, const int (&fg)[5]) {
    d.pat_pct = static_cast<int8_t>(d.pat_pct - pat);
    d.kickoff_avg = static_cast<int8_t>(d.kickoff_avg - kickoff);
    d.kick_extra = static_cast<int8_t>(d.kick_extra - sixth);
    for (int k = 0; k < 5; ++k) d.fg_pct[k] = static_cast<int8_t>(d.fg_pct[k] - fg[k]);
    non_increasing(d.fg_pct);
}

}  // namespace

// The five levels share one pattern: passing first, then read, lead, quickness, speed, strength
// and receiving, then the grade. Here each passing rating is 7 or 8 with a 5% chance of 9. The
// ratings that do not enter the quarterback's grade are drawn all the same.
void DraftBuilder::createGreatQB(Draftee& d) {
    passing_six(d, [] { return or_else(range(7, 8), 5, 9); });
    KV_DRAW6(d, or_else(6, 25, 7), or_else(6, 25, 7), range(7, 8), range(6, 8), range(6, 8),
             range(5, 8));
    computeQbGrade(d);
}
void DraftBuilder::createVeryGoodQB(Draftee& d) {
    passing_six(d, [] { return range(6, 7); });
    KV_DRAW6(d, 6, 6, range(5, 7), range(5, 7), range(5, 7), range(5, 8));
    computeQbGrade(d);
}
void DraftBuilder::createGoodQB(Draftee& d) {
    passing_six(d, [] { return or_else(6, 20, 7); });
    KV_DRAW6(d, 6, 6, range(4, 6), range(4, 6), range(4, 6), range(5, 8));
    computeQbGrade(d);
}
void DraftBuilder::createFairQB(Draftee& d) {
    passing_six(d, [] { return or_else(5, 25, 6); });
    KV_DRAW6(d, range(5, 6), range(5, 6), range(4, 5), range(4, 5), range(4, 5), range(5, 8));
    computeQbGrade(d);
}
void DraftBuilder::createPoorQB(Draftee& d) {
    passing_six(d, [] { return or_else(4, 25, 5); });
    KV_DRAW6(d, range(4, 5), range(3, 4), range(3, 4), range(3, 4), range(3, 4), range(4, 7));
    computeQbGrade(d);
}

// Quickness and speed, the heaviest weights in the halfback's grade, are the ones with a 20%
// chance of 9.
void DraftBuilder::createGreatHB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, or_else(7, 25, 8), or_else(7, 25, 8), or_else(range(7, 8), 20, 9),
             or_else(range(7, 8), 20, 9), range(7, 8), range(6, 8));
    computeHbGrade(d);
}
void DraftBuilder::createVeryGoodHB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, range(6, 7), range(6, 7), range(5, 7), range(5, 7), range(5, 7), range(5, 7));
    computeHbGrade(d);
}
void DraftBuilder::createGoodHB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, 6, 6, range(4, 6), range(4, 6), range(4, 6), range(4, 6));
    computeHbGrade(d);
}
void DraftBuilder::createFairHB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, range(5, 6), range(5, 6), range(4, 5), range(4, 5), range(4, 5), range(4, 6));
    computeHbGrade(d);
}
void DraftBuilder::createPoorHB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, range(4, 5), range(4, 5), range(3, 4), range(3, 4), range(3, 4), range(3, 6));
    computeHbGrade(d);
}

// Strength is drawn from 7-9, above the other ratings, in line with its weight in the fullback's
// grade.
void DraftBuilder::createGreatFB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, or_else(7, 25, 8), or_else(7, 25, 8), range(6, 8), range(6, 7), range(7, 9),
             range(6, 8));
    computeFbGrade(d);
}
void DraftBuilder::createVeryGoodFB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, range(6, 7), range(6, 7), range(6, 7), 6, range(7, 8), range(6, 7));
    computeFbGrade(d);
}
void DraftBuilder::createGoodFB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, 6, 6, range(5, 6), range(5, 6), range(6, 7), range(5, 6));
    computeFbGrade(d);
}
void DraftBuilder::createFairFB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, 5, 5, range(4, 5), range(4, 5), range(5, 6), range(4, 6));
    computeFbGrade(d);
}
void DraftBuilder::createPoorFB(Draftee& d) {
    back_passing(d);
    KV_DRAW6(d, 4, range(3, 4), range(2, 4), range(2, 4), range(3, 4), range(3, 5));
    computeFbGrade(d);
}

// Tight ends and wide receivers draw alike; only their grades differ.
static void great_receiver(Draftee& d) {
    // Passing is not drawn, so comp and intc stay at the baseline from initOffensiveDraftee. Read
    // and lead are drawn but count in neither the tight end's nor the receiver's grade.
    KV_DRAW6(d, or_else(7, 25, 8), or_else(7, 25, 8), or_else(range(7, 8), 5, 9),
             or_else(range(7, 8), 5, 9), range(7, 8), range(7, 8));
}
static void very_good_receiver(Draftee& d) {
    KV_DRAW6(d, range(6, 7), range(6, 7), range(6, 7), range(6, 7), range(6, 7), range(6, 7));
}
static void good_receiver(Draftee& d) {
    KV_DRAW6(d, range(6, 7), range(6, 7), range(5, 6), range(5, 6), range(5, 7), range(5, 6));
}
static void fair_receiver(Draftee& d) {
    KV_DRAW6(d, range(5, 6), range(5, 6), 5, range(4, 5), range(4, 6), range(4, 6));
}
static void poor_receiver(Draftee& d) {
    KV_DRAW6(d, range(4, 5), range(3, 5), range(3, 5), range(3, 4), range(3, 4), range(3, 6));
}

void DraftBuilder::createGreatTE(Draftee& d) {
    great_receiver(d);
    computeTeGrade(d);
}
void DraftBuilder::createVeryGoodTE(Draftee& d) {
    very_good_receiver(d);
    computeTeGrade(d);
}
void DraftBuilder::createGoodTE(Draftee& d) {
    good_receiver(d);
    computeTeGrade(d);
}
void DraftBuilder::createFairTE(Draftee& d) {
    fair_receiver(d);
    computeTeGrade(d);
}
void DraftBuilder::createPoorTE(Draftee& d) {
    poor_receiver(d);
    computeTeGrade(d);
}
void DraftBuilder::createGreatWR(Draftee& d) {
    great_receiver(d);
    computeWrGrade(d);
}
void DraftBuilder::createVeryGoodWR(Draftee& d) {
    very_good_receiver(d);
    computeWrGrade(d);
}
void DraftBuilder::createGoodWR(Draftee& d) {
    good_receiver(d);
    computeWrGrade(d);
}
void DraftBuilder::createFairWR(Draftee& d) {
    fair_receiver(d);
    computeWrGrade(d);
}
void DraftBuilder::createPoorWR(Draftee& d) {
    poor_receiver(d);
    computeWrGrade(d);
}

// Linebackers and defensive backs share these five generators and one grade formula; only the
// block they stand in tells them apart.
void DraftBuilder::createGreatDefender(Draftee& d) {
    int8_t run = or_else(range(7, 8), 6, 9);
    int8_t pass = or_else(range(7, 8), 6, 9);
    int8_t react = or_else(range(7, 8), 6, 9);
    defenders(d, run, pass, react);
    computeDefenderGrade(d);
}
void DraftBuilder::createVeryGoodDefender(Draftee& d) {
    int8_t run = range(6, 7);
    int8_t pass = range(6, 7);
    int8_t react = range(6, 7);
    defenders(d, run, pass, react);
    computeDefenderGrade(d);
}
void DraftBuilder::createGoodDefender(Draftee& d) {
    // Reaction is the single random argument here, so drawing inside the call leaves no question
    // of order.
    defenders(d, 6, 6, range(6, 7));
    computeDefenderGrade(d);
}
void DraftBuilder::createFairDefender(Draftee& d) {
    int8_t run = range(4, 5);
    int8_t pass = range(4, 5);
    int8_t react = range(4, 5);
    defenders(d, run, pass, react);
    computeDefenderGrade(d);
}
void DraftBuilder::createPoorDefender(Draftee& d) {
    int8_t run = range(3, 4);
    int8_t pass = range(3, 4);
    int8_t react = range(3, 4);
    defenders(d, run, pass, react);
    computeDefenderGrade(d);
}

void DraftBuilder::createGreatOffLine(Draftee& d) {
    d.off_line[0] = or_else(range(7, 8), 5, 9);
    d.off_line[1] = or_else(range(7, 8), 5, 9);
    computeOffLineGrade(d);
}
// Both ratings come from the same span. At 6-7, a pair of 7s earns the bonus and grades 7333,
// while 6 and 7 grade 6500 and two 6s 6000.
static void off_line_between(Draftee& d, int lo, int hi) {
    d.off_line[0] = range(lo, hi);
    d.off_line[1] = range(lo, hi);
    DraftBuilder::computeOffLineGrade(d);
}
void DraftBuilder::createVeryGoodOffLine(Draftee& d) {
    off_line_between(d, 6, 7);
}
void DraftBuilder::createGoodOffLine(Draftee& d) {
    off_line_between(d, 5, 6);
}
void DraftBuilder::createFairOffLine(Draftee& d) {
    off_line_between(d, 4, 5);
}
void DraftBuilder::createPoorOffLine(Draftee& d) {
    off_line_between(d, 3, 4);
}

// The two ratings that can earn the bonus have an 8% chance of 9, the pass rush 5%. The fourth
// rating is drawn last and does not affect the grade.
void DraftBuilder::createGreatDefLine(Draftee& d) {
    d.def_line[0] = or_else(range(7, 8), 8, 9);
    d.def_line[1] = or_else(range(7, 8), 8, 9);
    d.def_line[2] = or_else(range(7, 8), 5, 9);
    d.def_line[3] = fourth_rating(2, 60);
    computeDefLineGrade(d);
}
static void def_line_between(Draftee& d, int lo, int hi, int three_below, int one_below) {
    for (int k = 0; k < 3; ++k) d.def_line[k] = range(lo, hi);
    d.def_line[3] = fourth_rating(three_below, one_below);
    DraftBuilder::computeDefLineGrade(d);
}
void DraftBuilder::createVeryGoodDefLine(Draftee& d) {
    def_line_between(d, 6, 7, 3, 35);
}
void DraftBuilder::createGoodDefLine(Draftee& d) {
    def_line_between(d, 5, 6, 5, 25);
}
void DraftBuilder::createFairDefLine(Draftee& d) {
    def_line_between(d, 4, 5, 15, 25);
}
void DraftBuilder::createPoorDefLine(Draftee& d) {
    def_line_between(d, 3, 4, 25, 28);
}

// The top of a chain: each lower level builds a complete kicker of the level above and takes
// points off. A change here therefore moves all five levels.
void DraftBuilder::createGreatKicker(Draftee& d) {
    d.pat_pct = range(97, 99);
    d.kickoff_avg = range(58, 67);
    d.kick_extra = range(59, 64);
    d.fg_pct[0] = static_cast<int8_t>(Random(100) < 5 ? 98 : 99);
    int a = Random(100);
    // The last 30% need a second draw for 95 or 96, so the number of random values used varies
    // from kicker to kicker.
    d.fg_pct[1] = a < 30 ? 99 : (a < 50 ? 98 : (a < 70 ? 97 : range(95, 96)));
    int c = Random(100);
    if (c < 10) {
        d.fg_pct[2] = 99;
    } else if (c < 20) {
        d.fg_pct[2] = 98;
    } else {
        // Most kickers get a base of 94, 90 or 86 plus 0-3: 20% land in 94-97, 50% in 90-93 and
        // 10% in 86-89.
        d.fg_pct[2] = static_cast<int8_t>((c < 40 ? 94 : (c < 90 ? 90 : 86)) + Random(4));
    }
    int e = Random(100);
    if (e < 10) {
        d.fg_pct[3] = 99;
    } else if (e < 20) {
        d.fg_pct[3] = 98;
    } else {
        d.fg_pct[3] =
            static_cast<int8_t>((e < 40 ? 94 : (e < 70 ? 90 : (e < 90 ? 86 : 82))) + Random(4));
    }
    int g = Random(100);
    if (g < 2) {
        d.fg_pct[4] = 99;
    } else if (g < 5) {
        d.fg_pct[4] = range(94, 97);
    } else {
        // Bands six points wide: 88-93 for 10%, 82-87 for 25%, 78-83 for 30%, 72-77 for 20% and
        // 66-71 for the last 10%.
        int base = g < 15 ? 88 : (g < 40 ? 82 : (g < 70 ? 78 : (g < 90 ? 72 : 66)));
        d.fg_pct[4] = static_cast<int8_t>(base + Random(6));
    }
    // The distances were drawn independently, so a longer one may have come out better. This has
    // to come before grading, because the middle percentage it may lower also sets the divisor.
    non_increasing(d.fg_pct);
    computeKickerGrade(d);
}
void DraftBuilder::createVeryGoodKicker(Draftee& d) {
    createGreatKicker(d);
    lower_kicker(d, 1, 2, 2, {1, 2, 3, 4, 5});
    computeKickerGrade(d);
}
void DraftBuilder::createGoodKicker(Draftee& d) {
    createVeryGoodKicker(d);
    // Two further draws vary the drop: 0-1 on extra points and 1-3 yards on kickoffs. Kept in
    // variables, they are made in that order.
    int pat = Random(2);
    int kickoff = 1 + Random(3);
    lower_kicker(d, pat, kickoff, 2, {2, 4, 6, 8, 10});
    computeKickerGrade(d);
}
void DraftBuilder::createFairKicker(Draftee& d) {
    createGoodKicker(d);
    lower_kicker(d, 1, 2, 1, {2, 2, 2, 2, 2});
    computeKickerGrade(d);
}
// Down the whole chain a poor kicker loses 9 points on the shortest field goals and 21 on the
// longest, measured from the great kicker he began as. The grade is stored at each level and the
// last one stands.
void DraftBuilder::createPoorKicker(Draftee& d) {
    createFairKicker(d);
    lower_kicker(d, 2, 4, 1, {4, 4, 4, 4, 4});
    computeKickerGrade(d);
}

// Averages of 49 and 50 fall on either side of the bar for the 900 bonus, and great is the only
// level that can reach it.
void DraftBuilder::createGreatPunter(Draftee& d) {
    punter_ratings(d, 49, 50, 90, 99, 1, 1, 58, 60, 4, 7, 0, 1);
    computePunterGrade(d);
}
void DraftBuilder::createVeryGoodPunter(Draftee& d) {
    punter_ratings(d, 45, 48, 80, 89, 1, 1, 50, 57, 7, 9, 0, 1);
    computePunterGrade(d);
}
void DraftBuilder::createGoodPunter(Draftee& d) {
    punter_ratings(d, 43, 44, 70, 79, 1, 2, 40, 49, 9, 11, 1, 2);
    computePunterGrade(d);
}
void DraftBuilder::createFairPunter(Draftee& d) {
    punter_ratings(d, 39, 42, 55, 69, 1, 3, 30, 39, 10, 12, 1, 3);
    computePunterGrade(d);
}
void DraftBuilder::createPoorPunter(Draftee& d) {
    punter_ratings(d, 35, 38, 35, 54, 2, 4, 20, 29, 12, 14, 2, 4);
    computePunterGrade(d);
}

namespace {

/// A span of a rating: drawn as lo-hi, or the fixed value when lo == hi.
struct Span {
    // An empty pair of braces gives 0-0. Values are 8-bit, so no span may go above 127; the
    // longest return used is 108.
    int8_t lo, hi;
};

int8_t draw(Span s) {
    return range(s.lo, s.hi);
}

/// One level of kick or punt returner. Where `big_chance` is set, a draw of
/// Random(100) below it gives the big-play returner his own touchdown and
/// longest-return spans.
struct ReturnerLevel {
    Span avg;            ///< average return, yards
    int8_t big_chance;   ///< percent; 0: no such draw
    Span td_big, td;     ///< touchdown rating
    Span long_big, lng;  ///< longest return, yards
    int8_t used;         ///< share of the returns he takes
};

/// Great, very good, good, fair and poor kick returners.
constexpr ReturnerLevel kKretLevels[5] = {
    {{31, 36}, 0, {}, {1, 6}, {}, {101, 108}, 90},
    {{24, 29}, 20, {1, 1}, {0, 0}, {90, 101}, {35, 64}, 60},
    {{20, 23}, 0, {}, {0, 0}, {}, {28, 31}, 50},
    {{15, 18}, 0, {}, {0, 0}, {}, {20, 23}, 30},
    {{13, 15}, 0, {}, {0, 0}, {}, {16, 19}, 10},
};
/// The same levels of punt returners.
constexpr ReturnerLevel kPretLevels[5] = {
    {{10, 15}, 25, {2, 7}, {1, 3}, {68, 83}, {68, 83}, 90},
    {{7, 9}, 15, {1, 1}, {0, 0}, {60, 76}, {28, 65}, 60},
    {{5, 7}, 0, {}, {0, 0}, {}, {19, 25}, 50},
    {{3, 4}, 0, {}, {0, 0}, {}, {13, 18}, 30},
    {{1, 2}, 0, {}, {0, 0}, {}, {7, 12}, 10},
};

/// Draws a returner of one level: the average, the big-play draw, the
/// touchdown rating and the longest return, in that order.
void returner_of_level(return_ratings_s& r, const ReturnerLevel& level) {
    // One statement per draw keeps the order fixed. The big-play chance is tested before drawing,
    // so levels with 0 use no random number for it.
    const int8_t avg = draw(level.avg);
    const bool big = level.big_chance > 0 && Random(100) < level.big_chance;
    // The same flag chooses both spans, so a touchdown rating and a very long return come
    // together. A very good kick returner drawing 12, below his 20, gets rating 1 and a return of
    // 90-101 yards; drawing 50 he gets 0 and 35-64.
    const int8_t td = draw(big ? level.td_big : level.td);
    const int8_t longest = draw(big ? level.long_big : level.lng);
    returner(r, avg, td, longest, level.used);
}

}  // namespace

void DraftBuilder::createGreatKret(Draftee& d) {
    returner_of_level(d.kr, kKretLevels[0]);
    computeKretGrade(d);
}
void DraftBuilder::createVeryGoodKret(Draftee& d) {
    returner_of_level(d.kr, kKretLevels[1]);
    computeKretGrade(d);
}
void DraftBuilder::createGoodKret(Draftee& d) {
    returner_of_level(d.kr, kKretLevels[2]);
    computeKretGrade(d);
}
void DraftBuilder::createFairKret(Draftee& d) {
    returner_of_level(d.kr, kKretLevels[3]);
    computeKretGrade(d);
}
void DraftBuilder::createPoorKret(Draftee& d) {
    returner_of_level(d.kr, kKretLevels[4]);
    computeKretGrade(d);
}

void DraftBuilder::createGreatPret(Draftee& d) {
    returner_of_level(d.pr, kPretLevels[0]);
    computePretGrade(d);
}
void DraftBuilder::createVeryGoodPret(Draftee& d) {
    returner_of_level(d.pr, kPretLevels[1]);
    computePretGrade(d);
}
void DraftBuilder::createGoodPret(Draftee& d) {
    returner_of_level(d.pr, kPretLevels[2]);
    computePretGrade(d);
}
void DraftBuilder::createFairPret(Draftee& d) {
    returner_of_level(d.pr, kPretLevels[3]);
    computePretGrade(d);
}
void DraftBuilder::createPoorPret(Draftee& d) {
    returner_of_level(d.pr, kPretLevels[4]);
    computePretGrade(d);
}

#undef KV_DRAW6

// ---------------------------------------------------------------------------
// Conversions.

void DrafteeManager::initialize(Draftee& d) {
    // Zero fill also puts zeros behind the texts, which the later copies of the position text
    // without a terminator depend on.
    std::memset(&d, 0, sizeof d);
}

// Display text by position type, empty for an unknown type, where the short form gives "UNK". Both
// return pointers to constant text that the caller must not free.
const char* DrafteeManager::longPositionText(int type) {
    static const char* const kTexts[kDraftPositionTypes] = {
        "Quarterback",   "Halfback",       "Fullback",       "Tight End", "Wide Receiver",
        "Linebacker",    "Defensive Back", "Kicker",         "Punter",    "Kick Returner",
        "Punt Returner", "Offensive Line", "Defensive Line",
    };
    return type >= 0 && type < kDraftPositionTypes ? kTexts[type] : "";
}

const char* DrafteeManager::shortPositionText(int type) {
    static const char* const kTexts[kDraftPositionTypes] = {
        "QB", "HB", "FB", "TE", "WR", "LB", "DB", "KI", "PU", "KR", "PR", "OL", "DL",
    };
    return type >= 0 && type < kDraftPositionTypes ? kTexts[type] : "UNK";
}

// The part every conversion into a player shares: id, names, number, the
// drawn rating (byte 57), the age at entry and the entry season.
static void player_common(player_s& p, const Draftee& d) {
    // Clearing first leaves the ratings of other position groups at zero, so each conversion must
    // call this before it copies its own.
    p = player_s{};
    // The pool index becomes the player's id, and the conversions back read it from there.
    // Potential, grade and the draft result are not carried over.
    p.c.list_idx = d.pool_index;
    copyField(p.c.first_name, sizeof p.c.first_name, d.first_name, sizeof d.first_name);
    copyField(p.c.last_name, sizeof p.c.last_name, d.last_name, sizeof d.last_name);
    copyField(p.c.number, sizeof p.c.number, d.number, sizeof d.number);
    p.c.durability = static_cast<int8_t>(d.durability);
    p.c.entry_age = static_cast<int8_t>(d.age);
    p.c.entry_season = curr_career.seasons_completed;
}

// The common part back into a prospect: the age stays out.
static void draftee_common(Draftee& d, int32_t id, const char* first, const char* last,
                           const char* number, int type) {
    // Leaves round and team at 0, which by this code's test counts as drafted; a caller that puts
    // the result among undrafted prospects must set them.
    DrafteeManager::initialize(d);
    d.pool_index = id;
    // The sources are passed as bare pointers, so the 24 is a promise by the caller that both name
    // fields are that wide. The number must be 4 bytes wide or null.
    copyField(d.first_name, sizeof d.first_name, first, 24);
    copyField(d.last_name, sizeof d.last_name, last, 24);
    if (number != nullptr) copyField(d.number, sizeof d.number, number, 4);
    d.position_type = type;
    // An unknown type leaves the position text empty. The copy has no terminator of its own and
    // relies on the cleared record.
    if (type >= 0 && type < kDraftPositionTypes)
        std::memcpy(d.position, kPositionTexts[type], std::strlen(kPositionTexts[type]));
}

// Durability is the one rating that every kind of player shares; line units have none, so they
// call draftee_common directly.
static void draftee_from_player(Draftee& d, const player_s& p, int type) {
    draftee_common(d, p.c.list_idx, p.c.first_name, p.c.last_name, p.c.number, type);
    d.durability = p.c.durability;
}

// The mirror of drafteeFromOffensivePlayer. The two must copy the same fields, or a rating is lost
// on the way to a roster and back.
void DrafteeManager::offensivePlayer(player_s& p, const Draftee& d) {
    player_common(p, d);
    p.str = d.str;
    p.spd = d.spd;
    p.qck = d.qck;
    p.fumble = d.fumble;
    p.rcv = d.rcv;
    std::memcpy(p.comp, d.comp, sizeof p.comp);
    std::memcpy(p.intc, d.intc, sizeof p.intc);
    p.read = d.read;
    p.lead = d.lead;
}

void DrafteeManager::defensivePlayer(player_s& p, const Draftee& d) {
    player_common(p, d);
    p.vs_run = d.vs_run;
    p.vs_pass = d.vs_pass;
    p.reaction = d.reaction;
}

void DrafteeManager::kicker(player_s& p, const Draftee& d) {
    player_common(p, d);
    p.pat_pct = d.pat_pct;
    p.kickoff_avg = d.kickoff_avg;
    std::memcpy(p.fg_pct, d.fg_pct, sizeof p.fg_pct);
    p.kick_extra = d.kick_extra;
}

void DrafteeManager::punter(player_s& p, const Draftee& d) {
    player_common(p, d);
    // The prospect keeps the six punting ratings as an array while the player has named fields.
    // This pairing must match drafteeFromPunter, and the grade depends on the array order.
    p.punt_avg = d.punt[0];
    p.punt_in20_pct = d.punt[1];
    p.punt_blocked_pct = d.punt[2];
    p.punt_unreturned_pct = d.punt[3];
    p.punt_ret_allowed = d.punt[4];
    p.punt_extra = d.punt[5];
}

void DrafteeManager::kret(player_s& p, const Draftee& d) {
    player_common(p, d);
    p.kr = d.kr;
}

void DrafteeManager::pret(player_s& p, const Draftee& d) {
    player_common(p, d);
    p.pr = d.pr;
}

// A line is one unit with its own record type, so the number, age and durability of the prospect
// are dropped.
void DrafteeManager::offensiveLine(OffLine_s& unit, const Draftee& d) {
    unit = OffLine_s{};
    unit.id = d.pool_index;
    copyField(unit.first_name, sizeof unit.first_name, d.first_name, sizeof d.first_name);
    copyField(unit.last_name, sizeof unit.last_name, d.last_name, sizeof d.last_name);
    unit.run_blocking = d.off_line[0];
    unit.pass_blocking = d.off_line[1];
}

void DrafteeManager::defensiveLine(DefLine_s& unit, const Draftee& d) {
    unit = DefLine_s{};
    unit.id = d.pool_index;
    copyField(unit.first_name, sizeof unit.first_name, d.first_name, sizeof d.first_name);
    copyField(unit.last_name, sizeof unit.last_name, d.last_name, sizeof d.last_name);
    unit.run_defense = d.def_line[0];
    unit.pass_defense = d.def_line[1];
    unit.pass_rush = d.def_line[2];
    unit.rating_4 = d.def_line[3];
}

// Picks the conversion by position_type. Both line types fall into the default and would lose
// their line ratings there, so they need offensiveLine or defensiveLine instead.
void DrafteeManager::player(player_s& p, const Draftee& d) {
    switch (d.position_type) {
        case kDraftLB:
        case kDraftDB:
            defensivePlayer(p, d);
            break;
        case kDraftKicker:
            kicker(p, d);
            break;
        case kDraftPunter:
            punter(p, d);
            break;
        case kDraftKR:
            kret(p, d);
            break;
        case kDraftPR:
            pret(p, d);
            break;
        default:
            offensivePlayer(p, d);
            break;
    }
}

void DrafteeManager::drafteeFromOffensivePlayer(Draftee& d, const player_s& p, int type) {
    draftee_from_player(d, p, type);
    d.str = p.str;
    d.spd = p.spd;
    d.qck = p.qck;
    d.fumble = p.fumble;
    d.rcv = p.rcv;
    std::memcpy(d.comp, p.comp, sizeof d.comp);
    std::memcpy(d.intc, p.intc, sizeof d.intc);
    d.read = p.read;
    d.lead = p.lead;
    // The grade is not stored in a player, so it is worked out again here, after all ratings are
    // in place. An id of -2 gives grade 0.
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromDefensivePlayer(Draftee& d, const player_s& p, int type) {
    draftee_from_player(d, p, type);
    d.vs_run = p.vs_run;
    d.vs_pass = p.vs_pass;
    d.reaction = p.reaction;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromKicker(Draftee& d, const player_s& p) {
    draftee_from_player(d, p, kDraftKicker);
    d.pat_pct = p.pat_pct;
    d.kickoff_avg = p.kickoff_avg;
    std::memcpy(d.fg_pct, p.fg_pct, sizeof d.fg_pct);
    d.kick_extra = p.kick_extra;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromPunter(Draftee& d, const player_s& p) {
    draftee_from_player(d, p, kDraftPunter);
    d.punt[0] = p.punt_avg;
    d.punt[1] = p.punt_in20_pct;
    d.punt[2] = p.punt_blocked_pct;
    d.punt[3] = p.punt_unreturned_pct;
    d.punt[4] = p.punt_ret_allowed;
    d.punt[5] = p.punt_extra;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromKret(Draftee& d, const player_s& p) {
    draftee_from_player(d, p, kDraftKR);
    d.kr = p.kr;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromPret(Draftee& d, const player_s& p) {
    draftee_from_player(d, p, kDraftPR);
    d.pr = p.pr;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromOffLine(Draftee& d, const OffLine_s& unit) {
    // The null stands for the jersey number, which a line unit does not have.
    draftee_common(d, unit.id, unit.first_name, unit.last_name, nullptr, kDraftOffLine);
    d.off_line[0] = unit.run_blocking;
    d.off_line[1] = unit.pass_blocking;
    DraftBuilder::computeGrade(d);
}

void DrafteeManager::drafteeFromDefLine(Draftee& d, const DefLine_s& unit) {
    draftee_common(d, unit.id, unit.first_name, unit.last_name, nullptr, kDraftDefLine);
    d.def_line[0] = unit.run_defense;
    d.def_line[1] = unit.pass_defense;
    d.def_line[2] = unit.pass_rush;
    d.def_line[3] = unit.rating_4;
    DraftBuilder::computeGrade(d);
}

// The type comes from the caller and decides which ratings are read. An unknown type is copied as
// an offensive player and gets grade 0.
void DrafteeManager::drafteeFromPlayer(Draftee& d, const player_s& p, int type) {
    switch (type) {
        case kDraftLB:
        case kDraftDB:
            drafteeFromDefensivePlayer(d, p, type);
            break;
        case kDraftKicker:
            drafteeFromKicker(d, p);
            break;
        case kDraftPunter:
            drafteeFromPunter(d, p);
            break;
        case kDraftKR:
            drafteeFromKret(d, p);
            break;
        case kDraftPR:
            drafteeFromPret(d, p);
            break;
        default:
            drafteeFromOffensivePlayer(d, p, type);
            break;
    }
}

// ---------------------------------------------------------------------------
// The pool.

namespace {

using Generator = void (*)(Draftee&);

/// One block of the pool: its type, size and the five generators, great first.
struct PoolBlock {
    DraftPosition type;
    int count;
    Generator levels[5];
};

const PoolBlock kBlocks[] = {
    {kDraftQB,
     40,
     {DraftBuilder::createGreatQB, DraftBuilder::createVeryGoodQB, DraftBuilder::createGoodQB,
      DraftBuilder::createFairQB, DraftBuilder::createPoorQB}},
    {kDraftHB,
     40,
     {DraftBuilder::createGreatHB, DraftBuilder::createVeryGoodHB, DraftBuilder::createGoodHB,
      DraftBuilder::createFairHB, DraftBuilder::createPoorHB}},
    {kDraftFB,
     40,
     {DraftBuilder::createGreatFB, DraftBuilder::createVeryGoodFB, DraftBuilder::createGoodFB,
      DraftBuilder::createFairFB, DraftBuilder::createPoorFB}},
    {kDraftTE,
     40,
     {DraftBuilder::createGreatTE, DraftBuilder::createVeryGoodTE, DraftBuilder::createGoodTE,
      DraftBuilder::createFairTE, DraftBuilder::createPoorTE}},
    {kDraftWR,
     80,
     {DraftBuilder::createGreatWR, DraftBuilder::createVeryGoodWR, DraftBuilder::createGoodWR,
      DraftBuilder::createFairWR, DraftBuilder::createPoorWR}},
    {kDraftLB,
     80,
     {DraftBuilder::createGreatDefender, DraftBuilder::createVeryGoodDefender,
      DraftBuilder::createGoodDefender, DraftBuilder::createFairDefender,
      DraftBuilder::createPoorDefender}},
    {kDraftDB,
     80,
     {DraftBuilder::createGreatDefender, DraftBuilder::createVeryGoodDefender,
      DraftBuilder::createGoodDefender, DraftBuilder::createFairDefender,
      DraftBuilder::createPoorDefender}},
    {kDraftOffLine,
     40,
     {DraftBuilder::createGreatOffLine, DraftBuilder::createVeryGoodOffLine,
      DraftBuilder::createGoodOffLine, DraftBuilder::createFairOffLine,
      DraftBuilder::createPoorOffLine}},
    {kDraftDefLine,
     40,
     {DraftBuilder::createGreatDefLine, DraftBuilder::createVeryGoodDefLine,
      DraftBuilder::createGoodDefLine, DraftBuilder::createFairDefLine,
      DraftBuilder::createPoorDefLine}},
    {kDraftKicker,
     40,
     {DraftBuilder::createGreatKicker, DraftBuilder::createVeryGoodKicker,
      DraftBuilder::createGoodKicker, DraftBuilder::createFairKicker,
      DraftBuilder::createPoorKicker}},
    {kDraftPunter,
     40,
     {DraftBuilder::createGreatPunter, DraftBuilder::createVeryGoodPunter,
      DraftBuilder::createGoodPunter, DraftBuilder::createFairPunter,
      DraftBuilder::createPoorPunter}},
    {kDraftKR,
     40,
     {DraftBuilder::createGreatKret, DraftBuilder::createVeryGoodKret, DraftBuilder::createGoodKret,
      DraftBuilder::createFairKret, DraftBuilder::createPoorKret}},
    {kDraftPR,
     40,
     {DraftBuilder::createGreatPret, DraftBuilder::createVeryGoodPret, DraftBuilder::createGoodPret,
      DraftBuilder::createFairPret, DraftBuilder::createPoorPret}},
};

// How many great, very good, good and fair prospects of the first three
// blocks: each a draw of Random(100) against its bands.
int quota_q4() {
    // Great prospects: 4 in 10% of drafts, 3 in 15%, 2 in 55%, 1 in 15% and none in 5%.
    int a = Random(100);
    return a < 10 ? 4 : (a < 25 ? 3 : (a < 80 ? 2 : (a < 95 ? 1 : 0)));
}
// Very good prospects: 3 in 55% of drafts and 4, 2 or 1 in 15% each.
int quota_q5() {
    int a = Random(100);
    return a < 15 ? 4 : (a < 70 ? 3 : (a < 85 ? 2 : 1));
}
// Good prospects: 6 in 15%, 5 in 35%, 4 in 15%, 3 in 20% and 2 in 15%.
int quota_q2() {
    int a = Random(100);
    return a < 15 ? 6 : (a < 50 ? 5 : (a < 65 ? 4 : (a < 85 ? 3 : 2)));
}
// Fair prospects: 3 to 7, each as likely as the others. With all four quotas at their highest, 21
// of the 40 places are filled and 19 are left to poor prospects.
int quota_q3() {
    int a = Random(100);
    return a < 20 ? 7 : (a < 40 ? 6 : (a < 60 ? 5 : (a < 80 ? 4 : 3)));
}

// The four level limits of a block: prospect i gets the first level whose
// limit exceeds i, else poor.
void level_limits(DraftPosition type, int (&limit)[4]) {
    // The limits are running totals. Quotas of 2, 3, 5 and 5 give 2, 5, 10 and 15: prospects 0-1
    // are great, 2-4 very good, 5-9 good, 10-14 fair and 15-39 poor.
    int g = 0, v = 0, o = 0, f = 0;
    switch (type) {
        case kDraftQB:
        case kDraftHB:
        case kDraftFB:
            g = quota_q4();
            v = quota_q5();
            o = quota_q2();
            f = quota_q3();
            limit[0] = g;
            limit[1] = g + v;
            limit[2] = g + v + o;
            limit[3] = g + v + o + f;
            return;
        case kDraftTE:
            g = Random(3);
            v = Random(4);
            o = Random(4);
            f = Random(4);
            limit[0] = g;
            limit[1] = g + v;
            // The constants guarantee minimums and must be carried into each later limit. Here the
            // 1 and then the 2 make sure of at least one good and one fair tight end.
            limit[2] = g + v + o + 1;
            limit[3] = g + v + o + f + 2;
            return;
        case kDraftWR:
            g = Random(4);
            v = Random(8);
            o = Random(6);
            Random(6);  // drawn and never used
            limit[0] = g + 2;
            limit[1] = g + v + 4;
            limit[2] = g + v + o + 7;
            limit[3] = kPoolSize;  // every other receiver is fair; none is poor
            return;
        case kDraftLB:
            g = Random(6);
            v = Random(8);
            o = Random(12);
            f = Random(10);
            // The growth of the constants from 3 to 8, 14 and 20 means at least 3 great, 5 very
            // good, 6 good and 6 fair linebackers. At the highest draws the last limit is 52,
            // which leaves 28 of the 80 poor.
            limit[0] = g + 3;
            limit[1] = g + v + 8;
            limit[2] = g + v + o + 14;
            limit[3] = g + v + o + f + 20;
            return;
        case kDraftDB:
            g = Random(10);
            v = Random(12);
            o = Random(12);
            f = Random(12);
            limit[0] = g + 4;
            limit[1] = g + v + 11;
            limit[2] = g + v + o + 19;
            limit[3] = g + v + o + f + 27;
            return;
        case kDraftOffLine:
        case kDraftDefLine:
            g = Random(7);
            v = Random(7);
            o = Random(8);
            f = Random(6);
            limit[0] = g + 2;
            limit[1] = g + v + 4;
            limit[2] = g + v + o + 6;
            limit[3] = g + v + o + f + 8;
            return;
        default:
            // Kickers, punters and both kinds of returner share these draws and differ only in
            // their minimums. Returners have no sure great one, while kickers and punters have at
            // least one.
            g = Random(3);
            v = Random(3);
            o = Random(2);
            f = Random(2);
            if (type == kDraftKicker) {
                limit[0] = g + 1;
                limit[1] = g + v + 2;
                limit[2] = g + v + o + 3;
                limit[3] = g + v + o + f + 3;
            } else if (type == kDraftPunter) {
                limit[0] = g + 1;
                limit[1] = g + v + 2;
                limit[2] = g + v + o + 2;
                limit[3] = g + v + o + f + 2;
            } else {
                limit[0] = g;
                limit[1] = g + v + 1;
                limit[2] = g + v + o + 2;
                limit[3] = g + v + o + f + 2;
            }
            return;
    }
}

bool is_offence(DraftPosition type) {
    // Depends on the offensive positions having the lowest type values. The offensive line has a
    // higher one and so does not get the baseline ratings.
    return type <= kDraftWR;
}

}  // namespace

// Walks the blocks, adding up their sizes: index 165 is past the four blocks of 40 that end at
// 159, so it belongs to the receivers. An index outside the pool gives -1.
int poolBlockType(int n) {
    if (n < 0 || n >= kPoolSize) return -1;
    int start = 0;
    for (const PoolBlock& b : kBlocks) {
        if (n < start + b.count) return b.type;
        start += b.count;
    }
    return -1;
}

void DraftPoolManager::resetView() {
    for (int i = 0; i < kPoolSize; ++i) draftPoolPtr[i] = &draftPool[i];
}

// Replaces the pool in place, so prospects and draft results already there are lost. Names are
// taken from the loaded players, who must be present first or the prospects stay nameless.
void DraftPoolManager::createDraftPool() {
    resetView();
    int n = 0;
    for (const PoolBlock& block : kBlocks) {
        int limit[4];
        level_limits(block.type, limit);
        // The inner counter restarts with each block and is compared with the limits; n runs on
        // through the whole pool and becomes the prospect's index.
        for (int i = 0; i < block.count; ++i, ++n) {
            Draftee& d = draftPool[n];
            DraftBuilder::initDraftee(d);
            if (is_offence(block.type)) DraftBuilder::initOffensiveDraftee(d);
            // Set after initDraftee, which would clear it, and before the generator, whose grading
            // reads it.
            d.pool_index = n;
            d.position_type = block.type;
            std::memcpy(d.position, kPositionTexts[block.type],
                        std::strlen(kPositionTexts[block.type]));
            // Stays at 4, the poor generator, when no limit exceeds i.
            int level = 4;
            for (int k = 0; k < 4; ++k) {
                if (i < limit[k]) {
                    level = k;
                    break;
                }
            }
            block.levels[level](d);
        }
    }
    // Every returner is used half the time, whatever his level drew.
    for (Draftee& d : draftPool) {
        // Done after grading, which is harmless because the share of returns does not enter the
        // grade.
        if (d.position_type == kDraftKR) d.kr.return_pct = 50;
        if (d.position_type == kDraftPR) d.pr.return_pct = 50;
    }
    // The result is not looked at: if the write fails, the new pool still stands in memory.
    save();
}

bool DraftPoolManager::save() {
    // The array is written as raw bytes, so the layout of Draftee is the file format, and the sort
    // key of the last sort is stored along with it.
    return writeWholeFile(kPoolFile, draftPool, sizeof draftPool);
}

// Checks identity and draft state, not ratings or grades. A zeroed pool fails, because round 0 is
// neither undrafted nor a round from 1 to 7.
bool DraftPoolManager::poolValid(const Draftee* pool) {
    for (int i = 0; i < kPoolSize; ++i) {
        const Draftee& d = pool[i];
        if (d.pool_index != i || d.position_type != poolBlockType(i)) return false;
        const bool drafted = d.round != kUndrafted;
        if (drafted && (d.round < 1 || d.round > 7 || d.team < 0 || d.team >= kNumTeams))
            return false;
        if (!drafted && d.team != -1) return false;
        // 224 is 7 rounds of 32 picks. A drafted prospect must have an overall pick of at least 1.
        if (d.overall < 0 || d.overall > 224 || (drafted && d.overall == 0)) return false;
    }
    return true;
}

// The pool as a load leaves it: the text fields terminated, the view in pool order.
static void settle_loaded_pool() {
    // The checks in poolValid do not look at the texts, so a stored field may fill its whole width
    // without a closing zero.
    for (Draftee& d : DraftPoolManager::draftPool) {
        terminateField(d.first_name, sizeof d.first_name);
        terminateField(d.last_name, sizeof d.last_name);
        terminateField(d.number, sizeof d.number);
        terminateField(d.position, sizeof d.position);
    }
    DraftPoolManager::resetView();
}

// Gives one of three results: a pool taken from memory or file, no file to open, or a bad file
// replaced by a new pool that is also saved over it.
PoolRead DraftPoolManager::load() {
    if (heldInMemory) {
        settle_loaded_pool();
        return PoolRead::kRead;
    }
    FILE* f = openFile(kPoolFile, "rb");
    if (f == nullptr) {
        // The pool in memory stays, seen in pool order as after any load.
        resetView();
        return PoolRead::kNotOpened;
    }
    // The file is read into a buffer of its own, so a short or damaged one never overwrites part
    // of the pool in memory before the checks are done.
    auto stored = std::make_unique<Draftee[]>(kPoolSize);
    size_t got = std::fread(stored.get(), sizeof(Draftee), kPoolSize, f);
    std::fclose(f);
    if (got == kPoolSize && poolValid(stored.get())) {
        std::memcpy(draftPool, stored.get(), sizeof draftPool);
        settle_loaded_pool();
        return PoolRead::kRead;
    }
    // A short or damaged pool is replaced by a new one.
    createDraftPool();
    // Tells later code that the prospects are new, so draft results that refer to the old ones no
    // longer fit.
    rebuiltOnLoad = true;
    return PoolRead::kRebuilt;
}

// Changes memory only; the caller must save for it to last. Grades and ratings are kept, and the
// view keeps its order.
void DraftPoolManager::undraftAll() {
    for (Draftee& d : draftPool) {
        d.round = kUndrafted;
        d.team = -1;
        d.overall = 0;
    }
}

// Returns a pointer into the live pool, or null for an index outside it. Changes made through it
// are changes to the pool, and the entry holds other data once the pool is rebuilt.
Draftee* DraftPoolManager::fetch(int n) {
    return n >= 0 && n < kPoolSize ? &draftPool[n] : nullptr;
}

// The copying form: changing the copy leaves the pool alone. For an index outside the pool it
// returns false and d is untouched.
bool DraftPoolManager::fetch(Draftee& d, int n) {
    if (n < 0 || n >= kPoolSize) return false;
    d = draftPool[n];
    d.pool_index = n;
    return true;
}

static bool drafted(const Draftee* d) {
    return d->round != kUndrafted;
}

// Three keys in turn: undrafted first, then the wanted position, then the higher grade. Filtering
// by receiver gives free receivers, other free prospects, drafted receivers and last the other
// drafted ones.
int sortByGradeDesc(const Draftee* a, const Draftee* b) {
    if (drafted(a) != drafted(b)) return drafted(a) ? 1 : -1;
    const int type = DraftPoolManager::specificPositionId;
    if (type >= 0) {
        const bool ta = a->position_type == type;
        const bool tb = b->position_type == type;
        if (ta != tb) return ta ? -1 : 1;
    }
    return b->grade - a->grade;
}

// The opposite first key: drafted prospects lead. Undrafted ones normally all have overall 0, so
// within a position group they compare equal and keep their earlier order.
int sortByOverallAsc(const Draftee* a, const Draftee* b) {
    if (drafted(a) != drafted(b)) return drafted(a) ? -1 : 1;
    const int type = DraftPoolManager::specificPositionId;
    if (type >= 0) {
        const bool ta = a->position_type == type;
        const bool tb = b->position_type == type;
        if (ta != tb) return ta ? -1 : 1;
    }
    return a->overall - b->overall;
}

// Ignores the position filter and reads sort_key, which sortPoolByActualAsc must have filled just
// before.
int sortByActualAsc(const Draftee* a, const Draftee* b) {
    if (a->sort_key != b->sort_key) return a->sort_key - b->sort_key;
    return b->grade - a->grade;
}

// Stable: prospects that compare equal stay in the order the view held.
static void sort_view(int (*cmp)(const Draftee*, const Draftee*)) {
    std::stable_sort(std::begin(DraftPoolManager::draftPoolPtr),
                     std::end(DraftPoolManager::draftPoolPtr),
                     [cmp](const Draftee* a, const Draftee* b) { return cmp(a, b) < 0; });
}

// Starts from pool order, so prospects with equal keys are listed by index whatever sort came
// before.
void DraftPoolManager::sortPoolByGradeDesc(int type) {
    specificPositionId = type;
    resetView();
    sort_view(sortByGradeDesc);
}

// Does not reset the view, unlike the other two sorts. Prospects with equal keys keep their order
// from the last sort, so after sortPoolByGradeDesc the undrafted ones stay ranked by grade. The
// view must have been set at least once before.
void DraftPoolManager::sortPoolByOverallAsc(int type) {
    specificPositionId = type;
    sort_view(sortByOverallAsc);
}

void DraftPoolManager::sortPoolByActualAsc() {
    resetView();
    // Drafted prospects get their overall pick, at most 224 in a valid pool, and the rest 10000.
    // That puts the rest behind every pick, where their equal keys let the grade decide.
    for (Draftee& d : draftPool) d.sort_key = static_cast<int16_t>(drafted(&d) ? d.overall : 10000);
    sort_view(sortByActualAsc);
}
