/*
 * Moves every team's ratings one season on, in memory only. `agePlayersOneYear` walks the teams:
 * the two lines age as team ratings by their level, and the rostered players age through indexes
 * into `allPlayers`, by the age that `playerAge` derives from the career record. That record's
 * season count must therefore be right before the pass starts. Each update rolls small percentage
 * chances, rises before falls, writes the result back into the record and returns whether anything
 * ended up different. Ratings are worked on in local copies because the records are packed.
 */
#include "league/career_ratings.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/league_file.h"
#include "core/random.h"
#include "records/career_record.h"

namespace {

// A percentage chance; a chance of 0 or less draws nothing.
bool chance(int p) {
    // A chance of 100 or more always succeeds, and the age formulas do reach it: 10 * (v - 31) is
    // 100 at age 41.
    return p > 0 && Random(100) < p;
}

// One up and one down step of a rating held in a byte: up adds 1 to a
// rating of 8 or less, down takes 1 from a rating above `floor`.
void up(int8_t& r, int p) {
    // The limit is tested before the chance, so a rating already at 9 uses up no random draw.
    if (r <= 8 && chance(p)) ++r;
}
void down(int8_t& r, int p, int floor = 2) {
    // With the usual floor a rating of 1 or 2 never falls, and nothing here lifts it to 2 either.
    if (r > floor && chance(p)) --r;
}

// The same steps on a rating named by its place in the player record, read
// and written as a byte so that nothing binds to the packed record's fields.
enum RatingByte : int {
    kDurability = offsetof(player_s, c.durability),
    kCareerRating = offsetof(player_s, c.career_rating),
    kStr = offsetof(player_s, str),
    kSpd = offsetof(player_s, spd),
    kQck = offsetof(player_s, qck),
    kFumble = offsetof(player_s, fumble),
    kRcv = offsetof(player_s, rcv),
    kComp = offsetof(player_s, comp),  ///< short, medium, long
    kIntc = offsetof(player_s, intc),  ///< short, medium, long
    kRead = offsetof(player_s, read),
    kLead = offsetof(player_s, lead),
};
// `pos` must be the offset of a one-byte field: the write goes straight into the record's storage,
// with no check of the position.
void set_byte(player_s& p, int pos, int8_t v) {
    reinterpret_cast<uint8_t*>(&p)[pos] = static_cast<uint8_t>(v);
}
void up(player_s& p, int pos, int c) {
    int8_t r = player_byte(p, pos);
    up(r, c);
    set_byte(p, pos, r);
}
void down(player_s& p, int pos, int c, int floor = 2) {
    int8_t r = player_byte(p, pos);
    down(r, c, floor);
    set_byte(p, pos, r);
}

// The lines' chances by rating level, taken before any change.
struct LineChances {
    int up;
    int down;
};
// Weak lines tend to rise and strong ones to fall: level 2 has 20 against 1, level 6 is even at 5
// against 5, and level 8 has 2 against 20. `pass_rush` matters only for a level outside 1-9.
LineChances line_chances(int r, bool pass_rush) {
    switch (r) {
        case 1:
            return {20, 0};
        case 2:
            return {20, 1};
        case 3:
            return {15, 2};
        case 4:
            return {15, 4};
        case 5:
            return {10, 5};
        case 6:
            return {5, 5};
        case 7:
            return {3, 15};
        case 8:
            return {2, 20};
        case 9:
            return {0, 25};
        default:
            return {pass_rush ? 2 : 3, 9};
    }
}

// Both chances come from the level before the rise, so a rating can rise and fall back in one
// year. At level 2 the fall chance of 1 counts only after a rise to 3, since `down` stops at 2.
void change_line_rating(int8_t& r, bool pass_rush = false) {
    const LineChances c = line_chances(r, pass_rush);
    up(r, c.up);
    down(r, c.down);
}

/// Offence chances of one player's year, by group and age (see the table
/// of the ratings rules).
struct OffenceChances {
    // The tables below fill these fields by position, ten rises and then eleven falls, so adding
    // or moving a field means changing every row. `b57_down` is applied to durability and
    // `b61_down` to the career rating.
    int str_up, spd_up, qck_up, fum_up, rcv_up, comp_short_up, comp_med_up, comp_long_up, read_up,
        lead_up;
    int b57_down, b61_down, str_down, spd_down, qck_down, fum_down, rcv_down, short_down, med_down,
        long_down, read_down;
};

// From 34 on the falls grow with age: at 36, k is 12, so speed falls at 12, short passing at 16
// and long passing at 32. From 39 the physical falls steepen while medium and long passing ease:
// at 40, quickness falls at 40 and long passing at 20.
OffenceChances quarterback_chances(int v) {
    const int k = 2 * (v - 30);
    if (v <= 25) return {0, 0, 5, 0, 0, 25, 20, 20, 25, 25, 0, 0, 0, 0, 2, 0, 0, 5, 5, 5, 5};
    if (v <= 33) return {0, 0, 5, 0, 0, 10, 10, 10, 15, 15, 0, 0, 0, 5, 10, 0, 0, 10, 10, 10, 10};
    OffenceChances c{0, 0, 0, 0, 0, 2, 2, 0, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
    c.b57_down = v <= 38 ? k : k + v / 2;
    c.spd_down = v <= 38 ? k : k + v / 3;
    c.qck_down = v <= 38 ? k : k + v / 2;
    c.short_down = v - 20;
    c.med_down = v <= 38 ? v - 20 : v / 3;
    c.long_down = v <= 38 ? k + 20 : v / 2;
    return c;
}

// The fumble rating runs against the others, its rise taking the ageing chance: at 28, `young` is
// 5 and `old` is 11, so strength rises at 5 and fumble at 11. Speed has no chance either way in
// this group; only the age-35 decline can lower it.
OffenceChances back_chances(int v) {
    if (v <= 26) return {10, 0, 10, 5, 15, 0, 0, 0, 15, 15, 5, 5, 5, 0, 5, 15, 5, 0, 0, 0, 5};
    const int old = v - 17;
    if (v <= 29) {
        const int young = 33 - v;
        return {young, 0,   young, old, young, 0,   0, 0, young, young, old,
                old,   old, 0,     old, young, old, 0, 0, 0,     old};
    }
    return {0, 0, 0, old, 0, 0, 0, 0, 0, 0, old, old, old, 0, old, 0, old, 0, 0, 0, old};
}

// Durability and the career rating stay as they are in this group. The falls jump at 34, where
// `old` is 17, from 5 or less the year before.
OffenceChances receiver_chances(int v) {
    if (v <= 27) return {15, 10, 15, 5, 15, 0, 0, 0, 15, 15, 0, 0, 5, 5, 5, 15, 5, 0, 0, 0, 5};
    if (v <= 33) return {0, 3, 3, 5, 3, 0, 0, 0, 5, 5, 0, 0, 3, 5, 5, 5, 5, 0, 0, 0, 3};
    const int old = v - 17;
    return {0, 0, 0, old, 0, 0, 0, 0, 0, 0, 0, 0, old, old, old, 0, old, 0, 0, 0, old};
}

// Falls of the age-35 decline: each with its own draw, when above 2.
void fall_with(player_s& p, int pos, int pct) {
    int8_t r = player_byte(p, pos);
    if (r > 2 && Random(100) < pct) set_byte(p, pos, static_cast<int8_t>(r - 1));
}
// Eight draws in ten succeed, as `Random(10)` gives 0 to 9.
void fall_if_seven_or_less(int8_t& r) {
    if (r > 2 && Random(10) <= 7) --r;
}
void fall_if_seven_or_less(player_s& p, int pos) {
    int8_t r = player_byte(p, pos);
    fall_if_seven_or_less(r);
    set_byte(p, pos, r);
}

// Holds an out-of-range result at the nearest end instead of letting it wrap: 200 becomes 127, not
// a negative rating.
int8_t to_byte(int v) {
    return static_cast<int8_t>(std::clamp(v, -128, 127));
}

}  // namespace

// The age at entry plus the seasons since: a player who entered at 22 in season 3 is 26 once seven
// seasons are completed.
int CareerRatingsManager::playerAge(const player_s& p) {
    return p.c.entry_age + curr_career.seasons_completed - p.c.entry_season;
}

bool CareerRatingsManager::updateRatingsForOffLine(TeamAttrs_s& t) {
    const int8_t before[2] = {t.h.run_blocking, t.h.pass_blocking};
    int8_t run = t.h.run_blocking;
    int8_t pass = t.h.pass_blocking;
    change_line_rating(run);
    change_line_rating(pass);
    t.h.run_blocking = run;
    t.h.pass_blocking = pass;
    // Compares only the end values, so a rise undone by a fall in the same year counts as no
    // change.
    return before[0] != run || before[1] != pass;
}

bool CareerRatingsManager::updateRatingsForDefLine(TeamAttrs_s& t) {
    const int8_t before[3] = {t.h.run_defense, t.h.pass_defense, t.h.pass_rush};
    int8_t run = t.h.run_defense;
    int8_t pass = t.h.pass_defense;
    int8_t rush = t.h.pass_rush;
    change_line_rating(run);
    change_line_rating(pass);
    change_line_rating(rush, true);
    // The fourth rating (byte 48) never changes with age.
    t.h.run_defense = run;
    t.h.pass_defense = pass;
    t.h.pass_rush = rush;
    return before[0] != run || before[1] != pass || before[2] != rush;
}

// `slot` is the place in the team's offence list and alone picks the table: 0-1 quarterbacks, 2-5
// backs, 6 and up receivers.
bool CareerRatingsManager::updateRatingsForOffensivePlayer(player_s& p, int slot) {
    const player_s before = p;
    const int v = playerAge(p);
    const OffenceChances c =
        slot <= 1 ? quarterback_chances(v) : (slot <= 5 ? back_chances(v) : receiver_chances(v));

    up(p, kStr, c.str_up);
    up(p, kSpd, c.spd_up);
    up(p, kQck, c.qck_up);
    up(p, kFumble, c.fum_up);
    up(p, kRcv, c.rcv_up);
    up(p, kComp, c.comp_short_up);
    up(p, kComp + 1, c.comp_med_up);
    up(p, kComp + 2, c.comp_long_up);
    // One chance raises all three avoidance ratings.
    bool any_low = false;
    // Looks for a rating that can still rise before drawing. On success 7, 9, 8 becomes 8, 9, 9:
    // the one at the top stays.
    for (int k = 0; k < 3; ++k) any_low = any_low || player_byte(p, kIntc + k) <= 8;
    if (any_low && chance(c.comp_short_up)) {
        for (int k = 0; k < 3; ++k) {
            int8_t r = player_byte(p, kIntc + k);
            if (r <= 8) set_byte(p, kIntc + k, static_cast<int8_t>(r + 1));
        }
    }
    up(p, kRead, c.read_up);
    up(p, kLead, c.lead_up);

    down(p, kDurability, c.b57_down);
    down(p, kCareerRating, c.b61_down);
    down(p, kStr, c.str_down);
    down(p, kSpd, c.spd_down);
    down(p, kQck, c.qck_down);
    // Fumble may fall to 1, one lower than the other ratings here.
    down(p, kFumble, c.fum_down, 1);
    down(p, kRcv, c.rcv_down);
    down(p, kComp, c.short_down);
    down(p, kComp + 1, c.med_down);
    down(p, kComp + 2, c.long_down);
    // The avoidance ratings borrow the completion chances but draw for themselves, so a passer can
    // lose one and keep the other.
    down(p, kIntc, c.short_down);
    down(p, kIntc + 1, c.med_down);
    down(p, kIntc + 2, c.long_down);
    down(p, kRead, c.read_down);
    down(p, kLead, c.read_down);

    if (v >= 35) {
        // Each of the three groups below must first pass its own draw at this chance, 40 at age 35
        // and certain from 41. A long completion rating above 2 thus falls with 40% of 70%, or
        // 28%, at 35, on top of the yearly steps above.
        const int p35 = 10 * (v - 31);
        if (chance(p35)) {
            fall_with(p, kRead, 55);
            fall_with(p, kLead, 35);
            fall_with(p, kComp + 2, 70);
            fall_with(p, kIntc + 2, 75);
            fall_with(p, kComp + 1, 60);
            fall_with(p, kIntc + 1, 65);
            fall_with(p, kComp, 50);
            fall_with(p, kIntc, 55);
        }
        if (chance(p35)) {
            fall_if_seven_or_less(p, kQck);
            fall_if_seven_or_less(p, kSpd);
            fall_if_seven_or_less(p, kStr);
        }
        if (chance(p35)) fall_if_seven_or_less(p, kRcv);
    }
    return std::memcmp(&before, &p, sizeof p) != 0;
}

bool CareerRatingsManager::updateRatingsForDefensivePlayer(player_s& p) {
    const player_s before = p;
    const int v = playerAge(p);
    // Local copies: the packed record's bytes are never bound directly.
    int8_t r[3] = {p.vs_run, p.vs_pass, p.reaction};
    if (v <= 25) {
        for (int8_t& x : r) up(x, 10);
        for (int8_t& x : r) down(x, 4);
    } else if (v <= 32) {
        for (int8_t& x : r) up(x, 6);
        for (int8_t& x : r) down(x, 6);
    } else {
        // At 34 each rating falls at 10 and durability at 7; then one draw at 40 opens a second
        // fall for all three, each taken eight times in ten.
        for (int8_t& x : r) down(x, v - 24);
        down(p, kDurability, v - 27);
        if (chance(10 * (v - 30)))
            for (int8_t& x : r) fall_if_seven_or_less(x);
    }
    p.vs_run = r[0];
    p.vs_pass = r[1];
    p.reaction = r[2];
    return std::memcmp(&before, &p, sizeof p) != 0;
}

bool CareerRatingsManager::updateRatingsForKicker(player_s& p) {
    const player_s before = p;
    const int v = playerAge(p);
    // Chances in pairs of rise and fall: a and b for the extra point, c and d for the kickoff, e
    // and g for field goals. From 38 no rise is left and the falls grow by 3 a year, from 18 at 38
    // to 24 at 40.
    int a, b, c, d, e, g;
    if (v <= 26) {
        a = 4, b = 0, c = 8, d = 4, e = 10, g = 5;
    } else if (v <= 37) {
        a = 2, b = 2, c = 3, d = 3, e = 3, g = 3;
    } else {
        a = 0, b = 3 * v - 96, c = 0, d = 3 * v - 96, e = 0, g = 3 * v - 96;
    }
    int pat = p.pat_pct;
    int ko = p.kickoff_avg;
    int f[5];
    for (int k = 0; k < 5; ++k) f[k] = p.fg_pct[k];

    // 1-4. The extra point and the kickoff.
    if (pat <= 98 && chance(a)) pat += Random(100 - pat);
    // Cannot go below 80: from 85 the fall is 0-5, and from 88 up it is at most 7.
    if (b > 0 && pat > 80 && chance(b)) pat -= Random(pat < 88 ? pat - 79 : 8);
    if (c > 0 && ko <= 66 && chance(c)) ko += Random(ko > 61 ? 68 - ko : 6);
    if (ko > 48 && chance(d)) ko -= Random(std::min(ko - 47, v > 40 ? 12 : 6));

    // 5-6. The long field goals.
    if (e > 0 && (f[4] <= 95 || f[3] <= 98) && chance(e)) {
        f[4] += Random(std::min(97 - f[4], 8));
        f[3] += Random(std::min(100 - f[3], 8));
        // After a rise the nearer range is pulled up to the farther one; after a fall, below, the
        // farther is pulled down. The repair thus never undoes the change just made.
        if (f[3] < f[4]) f[3] = f[4] + Random(3);
    }
    if (chance(g)) {
        const int o = v > 40 ? 12 : 6;
        f[4] -= Random(std::min(f[4] - 20, o));
        f[3] -= Random(std::min(f[3] - 24, o));
        if (f[3] < f[4]) f[4] = f[3] - Random(3);
    }

    // 7-8. Every range.
    if (e > 0 && chance(e)) {
        f[0] += Random(f[0] > 93 ? 100 - f[0] : 6);
        f[1] += Random(f[1] > 93 ? 100 - f[1] : 6);
        f[2] += Random(f[2] >= 96 ? 100 - f[2] : 4);
        f[3] += Random(f[3] >= 96 ? 100 - f[3] : 4);
        f[4] += Random(f[4] > 93 ? 98 - f[4] : 4);
        // Runs from the farthest range inward so that each comparison sees its neighbour already
        // repaired, and a lift can carry on to the nearest range.
        for (int k = 3; k >= 0; --k)
            if (f[k] < f[k + 1]) f[k] = f[k + 1] + Random(3);
    }
    if (chance(g)) {
        const int o = v > 40 ? 10 : 4;
        const int bar[5] = {80, 78, 68, 50, 16};
        for (int k = 0; k < 5; ++k) f[k] -= Random(std::min(f[k] - bar[k], o));
        for (int k = 0; k < 4; ++k)
            if (f[k + 1] > f[k]) f[k + 1] = f[k] - Random(3);
    }

    // 9. Within 8-99, never better from farther out.
    for (int& x : f) x = std::clamp(x, 8, 99);
    for (int k = 1; k < 5; ++k) f[k] = std::min(f[k], f[k - 1]);

    // 10. The old kicker's decline.
    if (v >= 36 && chance(10 * (v - 32))) {
        if (Random(10) <= 3 && pat > 40) {
            pat -= 1 + Random(4);
            f[0] -= 1 + Random(5);
        }
        if (Random(10) <= 5 && f[1] > 40) f[1] -= 1 + Random(6);
        if (Random(10) <= 6 && f[2] > 38) f[2] -= 2 + Random(8);
        if (Random(10) <= 7 && f[3] > 38) f[3] -= 2 + Random(10);
        if (Random(10) <= 8 && f[4] > 38) f[4] -= 3 + Random(10);
        if (Random(10) <= 7 && ko > 44) ko -= 2 + Random(4);
    }

    p.pat_pct = to_byte(pat);
    p.kickoff_avg = to_byte(ko);
    for (int k = 0; k < 5; ++k) p.fg_pct[k] = to_byte(f[k]);
    return std::memcmp(&before, &p, sizeof p) != 0;
}

bool CareerRatingsManager::updateRatingsForPunter(player_s& p) {
    const player_s before = p;
    const int v = playerAge(p);
    // h wears the punter down: lower average and fewer inside the 20, more blocked and more return
    // yardage. d and e drive improvements, f and c move the sixth rating up and down, and g serves
    // two steps. From 39 only wear is left, h being 28 at that age.
    int h, g, d, e, f, c;
    if (v <= 26) {
        h = 4, g = 4, d = 4, e = 4, f = 2, c = 2;
    } else if (v <= 38) {
        h = 6, g = 3, d = 3, e = 6, f = 3, c = 3;
    } else {
        h = 4 * (v - 32), g = h, f = h / 2, d = 0, e = 0, c = 0;
    }
    int avg = p.punt_avg;
    int in20 = p.punt_in20_pct;
    int blocked = p.punt_blocked_pct;
    int not_returned = p.punt_unreturned_pct;
    int ret = p.punt_ret_allowed;
    int sixth = p.punt_extra;

    // g is also the chance of the unreturned share falling and stays high after 38, so the age
    // test is what stops an old punter's average from rising.
    if (v <= 38 && avg < 50 && chance(g)) avg += 1 + Random(2);
    // The loss widens with age: 1-2 up to 38, but 1-5 at 40.
    if (chance(h)) avg -= 1 + Random(v > 38 ? v - 35 : 2);
    if (d > 0 && in20 < 96 && chance(d)) in20 += 1 + Random(4);
    if (chance(h)) in20 -= 1 + Random(v > 38 ? v - 32 : 4);
    if (blocked <= 4 && chance(h)) blocked += 1;
    if (d > 0 && blocked > 2 && chance(d)) blocked -= 1;
    if (e > 0 && not_returned < 64 && chance(e)) not_returned += 1 + Random(3);
    if (chance(g)) not_returned -= 1 + Random(3);
    if (ret <= 17 && chance(h)) ret += 1;
    if (d > 0 && ret > 4 && chance(d)) ret -= 1;
    if (sixth <= 3 && chance(f)) sixth += 1;
    if (c > 0 && sixth > 1 && chance(c)) sixth -= 1;

    // These bounds come before the late decline, which keeps looser limits of its own: an average
    // of 31 can still drop to 27 below.
    blocked = std::clamp(blocked, 1, 6);
    not_returned = std::clamp(not_returned, 24, 64);
    avg = std::clamp(avg, 28, 52);
    in20 = std::clamp(in20, 24, 95);

    if (v >= 37 && chance(10 * (v - 32))) {
        if (Random(10) <= 7 && avg > 30) avg -= 2 + Random(3);
        if (Random(10) <= 6 && in20 > 20) in20 -= 3 + Random(8);
        if (Random(10) <= 7 && blocked < 10) blocked += 1 + Random(2);
        if (Random(10) <= 7 && not_returned > 6)
            not_returned = std::max(6, not_returned - (2 + Random(4)));
        if (Random(10) <= 5 && sixth < 20) sixth += 1;
    }

    p.punt_avg = to_byte(avg);
    p.punt_in20_pct = to_byte(in20);
    p.punt_blocked_pct = to_byte(blocked);
    p.punt_unreturned_pct = to_byte(not_returned);
    p.punt_ret_allowed = to_byte(ret);
    p.punt_extra = to_byte(sixth);
    return std::memcmp(&before, &p, sizeof p) != 0;
}

namespace {

/// How kick and punt returns age apart.
struct ReturnerRules {
    int average_floor;   ///< the floor of step 2
    bool longest_floor;  ///< step 3 falls by 2-7 down to 18 (kicks), else by 1-3 without a floor
    int decline_age;     ///< the age the step-5 decline starts
};

// Kick and punt returns age alike but for the rules above. The longest
// return lives in a signed byte: it is held within 127.
bool age_returner(player_s& p, return_ratings_s& r, const ReturnerRules& rules) {
    const return_ratings_s before = r;
    const int v = CareerRatingsManager::playerAge(p);
    int avg = r.avg_return;
    int longest = r.longest;
    int td = r.pct_a;
    int e, t, td_down, f;
    // `t` is open only to a young returner whose `pct_a` is already above 0, so a value of 0 never
    // rises. From 34 both falls share one chance, 32 at that age.
    if (v <= 26) {
        e = 5, t = (td > 0 && longest >= 26) ? 5 : 0, td_down = 0, f = 2;
    } else if (v <= 33) {
        e = 2, t = 0, td_down = td >= 2 ? 4 : 0, f = 4;
    } else {
        e = 0, t = 0, td_down = 8 * (v - 30), f = td_down;
    }

    if (v <= 33 && avg <= 35 && chance(e)) avg += 1;
    if (avg > 14 && chance(f))
        avg = std::max(rules.average_floor, avg - 2 - Random(v < 37 ? 2 : 6));
    if (e > 0 && chance(e)) longest += 1 + Random(3);
    if (chance(f)) {
        if (rules.longest_floor) {
            longest = std::max(18, longest - 2 - Random(v < 37 ? 2 : 6));
        } else {
            longest -= 1 + Random(3);
        }
    }
    if (t > 0 && td > 0 && chance(t)) td += 1;
    if (td_down > 0) {
        if (td > 1) {
            if (chance(td_down)) td -= 1;
        } else if (td == 1 && v >= 34) {
            if (chance(td_down)) td -= 1;
        }
    }

    if (v >= rules.decline_age && chance(10 * (v - 31))) {
        if (Random(10) <= 7 && td > 0) td -= 1;
        if (Random(10) <= 7 && avg > 6) avg -= 1 + Random(3);
        // Reads `td` after the step above, so losing the last point lets the longest return
        // shorten in the same year.
        if (Random(10) <= 7 && td == 0 && longest > 16) longest -= 1 + Random(3);
    }

    td = std::clamp(td, 0, 8);
    longest = std::max(longest, 14);
    // A `pct_a` above 0 goes with a longest return of at least 100: with 60 it becomes 104, while
    // 110 is kept.
    if (td > 0 && longest < 100) longest = 104;
    longest = std::min(longest, 127);
    // Overrides the lower floors used on the way: an average of 15 that fell to 12 is stored as
    // 14.
    avg = std::max(avg, 14);

    r.avg_return = to_byte(avg);
    r.longest = to_byte(longest);
    r.pct_a = to_byte(td);
    return std::memcmp(&before, &r, sizeof r) != 0;
}

}  // namespace

bool CareerRatingsManager::updateRatingsForKickReturner(player_s& p) {
    // Only the return ratings are copied, aged and put back, so a returner who also has an offence
    // place gets his other ratings aged there and not here.
    return_ratings_s r = p.kr;
    bool changed = age_returner(p, r, {8, true, 35});
    p.kr = r;
    return changed;
}

bool CareerRatingsManager::updateRatingsForPuntReturner(player_s& p) {
    return_ratings_s r = p.pr;
    bool changed = age_returner(p, r, {2, false, 34});
    p.pr = r;
    return changed;
}

void CareerRatingsManager::agePlayersOneYear() {
    // An index past the end of the player list gives null, and that roster place is skipped.
    auto player_at = [](uint16_t idx) -> player_s* {
        return idx < allPlayers.size() ? &allPlayers[idx].p : nullptr;
    };
    for (int t = 0; t < kNumTeams; ++t) {
        TeamAttrs_s& a = allTeams[t];
        updateRatingsForOffLine(a);
        updateRatingsForDefLine(a);
        const roster_idx_s roster = a.h.roster;
        for (int s = 0; s < kOffenceSlots; ++s)
            if (player_s* p = player_at(roster.offence[s])) updateRatingsForOffensivePlayer(*p, s);
        // Defence entries 0-3 are the line's places.
        for (int s = 4; s < kDefenceSlots; ++s)
            if (player_s* p = player_at(roster.defence[s])) updateRatingsForDefensivePlayer(*p);
        // Kicking and punting use separate fields, so one man holding both jobs has each set aged
        // once.
        if (player_s* p = player_at(roster.kicker)) updateRatingsForKicker(*p);
        if (player_s* p = player_at(roster.punter)) updateRatingsForPunter(*p);
        for (uint16_t idx : roster.kick_returner)
            if (player_s* p = player_at(idx)) updateRatingsForKickReturner(*p);
        for (uint16_t idx : roster.punt_returner)
            if (player_s* p = player_at(idx)) updateRatingsForPuntReturner(*p);
    }
}
