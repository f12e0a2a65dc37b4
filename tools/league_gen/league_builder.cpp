/*
 * Turns the checked source tables into a league in memory, then into the byte image of its file or
 * a readable listing. For each team build_league fills the header, then makes the players entry by
 * entry: the unit's level less the slot's depth gives a talent, and the role picks the filler that
 * turns talent into ratings. Free agents follow the rostered players, and a player's position in
 * the list is the index the rosters store. The numbers come from seeded Dice, so adding, dropping
 * or reordering draws changes what is made afterwards. Names are exchanged only in the copy that
 * goes into the file.
 */
#include "league_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace league_gen {

// Changing the seed reshuffles every player; the teams' own numbers come
// from the sources.
static constexpr uint64_t kLeagueSeed = 2015;
static constexpr int kExchangeHalf = 512;

// Indexed by the integer value of Role, so the order must follow the enum: Role::K is 8 and picks
// "K".
static const char* const kRoleNames[] = {"QB", "HB", "FB", "TE", "WR", "DL",
                                         "LB", "DB", "K",  "P",  "KR", "PR"};

namespace {

/// What a roster entry holds: his position group and how many levels
/// below the unit's starters he is drawn.
struct SlotPlan {
    Role role;
    // Subtracted from the unit's level: depth 2 behind a level-7 unit aims at 5.
    int depth;
};

/// A team's players in the order of `roster_idx_s`.
const SlotPlan kRosterPlan[kRosterSize] = {
    // offence: QB1 QB2 HB1 HB2 FB1 FB2 TE1 TE2 TE3 SE1 SE2 FL1 FL2 WR
    {Role::QB, 0},
    {Role::QB, 2},
    {Role::HB, 0},
    {Role::HB, 1},
    {Role::FB, 1},
    {Role::FB, 2},
    {Role::TE, 0},
    {Role::TE, 2},
    {Role::TE, 3},
    {Role::WR, 0},
    {Role::WR, 1},
    {Role::WR, 0},
    {Role::WR, 1},
    {Role::WR, 2},
    // defence: four linemen, LOLB ROLB MLB RILB LB, LCB FS SS RCB, nickel, dime, DB
    {Role::DL, 0},
    {Role::DL, 0},
    {Role::DL, 0},
    {Role::DL, 1},
    {Role::LB, 0},
    {Role::LB, 0},
    {Role::LB, 0},
    {Role::LB, 1},
    {Role::LB, 1},
    {Role::DB, 0},
    {Role::DB, 0},
    {Role::DB, 0},
    {Role::DB, 0},
    {Role::DB, 1},
    {Role::DB, 2},
    {Role::DB, 2},
    // kicker, punter, kick returners, punt returners
    {Role::K, 0},
    {Role::P, 0},
    {Role::KR, 0},
    {Role::KR, 1},
    {Role::PR, 0},
    {Role::PR, 1},
};
// Counts 14 offence entries and then seven into the defence, past four linemen, LOLB, ROLB and
// MLB. It must move with kRosterPlan, where this entry is a backup at depth 1.
constexpr int kRilbEntry = 14 + 7;  ///< plays inside linebacker in the Three-Four

/// The free agents by position group.
const std::pair<Role, int> kFreeAgentPlan[] = {
    {Role::QB, 8},  {Role::HB, 12}, {Role::FB, 6}, {Role::TE, 10}, {Role::WR, 20}, {Role::DL, 16},
    {Role::LB, 16}, {Role::DB, 20}, {Role::K, 4},  {Role::P, 4},   {Role::KR, 6},  {Role::PR, 6},
};
constexpr int kFreeAgentLevel = 4;
// Floor for level less depth, applied before the talent draw, so a player can still end at 2.
constexpr int kLowestLevel = 3;

/// Jersey numbers a position group wears.
struct NumberRange {
    int lo, hi;
};

// Lists each number the role may wear once. The caller picks evenly from the whole list, so a
// longer range is picked more often: a linebacker has 20 numbers in 40-59 and 10 in 90-99, so two
// in three wear the lower range while none is taken.
std::vector<int> jersey_numbers(Role role) {
    std::vector<NumberRange> ranges;
    switch (role) {
        case Role::QB:
        case Role::K:
        case Role::P:
            ranges = {{1, 19}};
            break;
        case Role::WR:
            ranges = {{10, 19}, {80, 89}};
            break;
        case Role::TE:
            ranges = {{80, 89}, {40, 49}};
            break;
        case Role::HB:
        case Role::FB:
        case Role::DB:
            ranges = {{20, 49}};
            break;
        case Role::DL:
            ranges = {{50, 79}, {90, 99}};
            break;
        case Role::LB:
            ranges = {{40, 59}, {90, 99}};
            break;
        case Role::KR:
        case Role::PR:
            ranges = {{10, 49}, {80, 89}};
            break;
    }
    std::vector<int> numbers;
    for (const NumberRange& r : ranges)
        for (int n = r.lo; n <= r.hi; ++n) numbers.push_back(n);
    return numbers;
}

// Some roles share a level: fullbacks follow the backs, tight ends the receivers, and both kinds
// of returner use ret. The level ol has no role here, since no roster entry is an offensive
// lineman; it goes into the team header's ratings instead.
int unit_level(const UnitLevels& u, Role role) {
    switch (role) {
        case Role::QB:
            return u.qb;
        case Role::HB:
        case Role::FB:
            return u.rb;
        case Role::TE:
        case Role::WR:
            return u.rec;
        case Role::DL:
            return u.dl;
        case Role::LB:
            return u.lb;
        case Role::DB:
            return u.db;
        case Role::K:
            return u.k;
        case Role::P:
            return u.p;
        case Role::KR:
        case Role::PR:
            return u.ret;
    }
    return 6;
}

// Clamps before narrowing, so a large value cannot wrap round to a negative one; lo and hi must
// themselves fit in an int8_t.
int8_t clamp8(int v, int lo, int hi) {
    return static_cast<int8_t>(std::clamp(v, lo, hi));
}

/// A small spread around a value: -1, 0 or +1 with 25, 50 and 25 percent.
int wobble(Dice& d) {
    int r = d.below(4);
    return r == 0 ? -1 : r == 3 ? 1 : 0;
}

/// A player's own level: his slot's level, a step better or worse for one
/// in five players each.
int talent(Dice& d, int level) {
    int r = d.below(10);
    return level + (r < 2 ? -1 : r >= 8 ? 1 : 0);
}

/// Two draws averaged: ages bunch in the middle of their span.
int hump(Dice& d, int lo, int hi) {
    // The added 1 rounds a half up: 23 and 26 give 25. The result stays within lo to hi, since two
    // draws of hi still give hi.
    return (d.between(lo, hi) + d.between(lo, hi) + 1) / 2;
}

}  // namespace

// Offence ratings 72-84 on the 1-9 scale of the run and pass rules; each
// group leans on what its position does (README.md).
static void fill_offence(player_s& p, Role role, int t, int age, Dice& d) {
    auto r = [&](int offset) { return clamp8(t + offset + wobble(d), 2, 9); };
    auto passing_filler = [&](int lo, int hi) { return clamp8(d.between(lo, hi), 2, 9); };
    int str = 0, spd = 0, qck = 0, rcv = 0;
    switch (role) {
        case Role::QB:
            str = r(-1);
            spd = r(-2);
            qck = r(-1);
            rcv = d.between(3, 5);
            break;
        case Role::HB:
            str = r(-1);
            spd = r(-1);
            qck = r(-1);
            rcv = r(-2);
            break;
        case Role::FB:
            str = r(1);
            spd = r(-2);
            qck = r(-1);
            rcv = r(-2);
            break;
        case Role::TE:
            str = r(0);
            spd = r(-1);
            qck = r(-1);
            rcv = r(2);
            break;
        default:
            str = r(-2);
            spd = r(-1);
            qck = r(0);
            rcv = r(2);
            break;
    }
    // Speed goes first with age.
    if (age >= 31) spd -= 1;
    if (age >= 34) {
        spd -= 1;
        qck -= 1;
    }
    // Clamped again because the age steps come after r's own clamp: a speed of 2 at age 35 would
    // otherwise be stored as 0.
    p.str = clamp8(str, 2, 9);
    p.spd = clamp8(spd, 2, 9);
    p.qck = clamp8(qck, 2, 9);
    p.rcv = clamp8(rcv, 2, 9);
    // "F%": lower is safer; good players hold on to the ball a little better.
    int fumble = 3 + wobble(d) - ((t >= 7 && d.percent(50)) ? 1 : 0);
    p.fumble = clamp8(fumble, 1, 5);
    if (role == Role::QB) {
        p.comp[0] = r(3);
        p.comp[1] = r(3);
        p.comp[2] = r(2);
        p.intc[0] = r(0);
        p.intc[1] = r(0);
        p.intc[2] = r(-1);
        p.read = r(-1);
        p.lead = r(0);
    } else {
        // Backs may throw an HB Pass; tight ends and receivers never pass.
        bool back = role == Role::HB || role == Role::FB;
        // Backs draw six fillers that do not depend on talent; the others get a flat 4 and use no
        // dice.
        for (int i = 0; i < 3; ++i) {
            p.comp[i] = back ? passing_filler(3, 6) : 4;
            p.intc[i] = back ? passing_filler(3, 6) : 4;
        }
        p.read = r(-2);
        p.lead = r(-1);
    }
}

// The offsets set each group's lean: at talent 6, before the wobble, a lineman gets 6 against the
// run and 5 against the pass, a defensive back 4 and 6. Age plays no part here, unlike in
// fill_offence.
static void fill_defence(player_s& p, Role role, int t, Dice& d) {
    auto r = [&](int offset) { return clamp8(t + offset + wobble(d), 2, 9); };
    switch (role) {
        case Role::DL:
            p.vs_run = r(0);
            p.vs_pass = r(-1);
            p.reaction = r(-1);
            break;
        case Role::LB:
            p.vs_run = r(0);
            p.vs_pass = r(-1);
            p.reaction = r(0);
            break;
        default:
            p.vs_run = r(-2);
            p.vs_pass = r(0);
            p.reaction = r(0);
            break;
    }
}

// Kicker: percentages and yards; a level-6 kicker is rated 99, 97, 94 and
// 90 from 20-29, 30-39, 40-49 and 50+ yards. The computer coach tries a
// field goal from as far as 63 yards, and every yard beyond 53 costs two
// points, so the long bands sit high for the league to make most of its kicks.
static void fill_kicker(player_s& p, int t, Dice& d) {
    t = std::clamp(t, 3, 9);
    p.pat_pct = clamp8(90 + t + wobble(d), 85, 99);
    p.kickoff_avg = clamp8(57 + t + d.between(-2, 2), 52, 68);
    // 3 * t / 2 is whole-number division, so t = 7 adds 10. At t = 3 the five values centre on 99,
    // 97, 92, 88 and 81.
    int f[5] = {99, 94 + t + wobble(d), 88 + 3 * t / 2 + d.between(-2, 2),
                82 + 2 * t + d.between(-3, 3), 72 + 3 * t + d.between(-4, 4)};
    int hi = 99;
    for (int i = 0; i < 5; ++i) {
        // Never better from farther out.
        f[i] = std::min(std::clamp(f[i], 40, 99), hi);
        // Carries this band's value on, so the next can only equal or undercut it: a 91 after a 90
        // is stored as 90.
        hi = f[i];
        p.fg_pct[i] = static_cast<int8_t>(f[i]);
    }
    p.kick_extra = clamp8(50 + 3 * t / 2 + d.between(-2, 2), 48, 66);
}

// punt_blocked_pct, punt_ret_allowed and punt_extra fall as t rises; the others climb. At t = 6
// the draws centre on an average of 45, 75 percent inside the 20, 50 percent unreturned and 10
// allowed on a return.
static void fill_punter(player_s& p, int t, Dice& d) {
    t = std::clamp(t, 3, 9);
    p.punt_avg = clamp8(39 + t + wobble(d), 38, 50);
    p.punt_in20_pct = clamp8(45 + 5 * t + d.between(-5, 5), 35, 95);
    p.punt_blocked_pct = static_cast<int8_t>(t >= 5 ? 1 : 2);
    p.punt_unreturned_pct = clamp8(32 + 3 * t + d.between(-3, 3), 24, 64);
    p.punt_ret_allowed = clamp8(16 - t + wobble(d), 4, 14);
    p.punt_extra = static_cast<int8_t>(t >= 7 ? d.below(2) : 1 + d.below(2));
}

// Share of the kicks that go to the first returner: most of them.
static int returner_share(Dice& d, int depth, bool free_agent) {
    // Tested before depth, since free agents come in with depth 0 and would otherwise get a first
    // returner's share.
    if (free_agent) return 50;
    return depth == 0 ? d.between(60, 70) : d.between(30, 40);
}

// td is settled first because longest depends on it. From t = 7 there is a 40 percent chance of 1,
// and from t = 8 a quarter of those become 2. A td above 0 puts longest at 100 to 108; the other
// formula ends at 68, so the two spans do not meet.
static void fill_kick_returner(player_s& p, int t, int depth, bool free_agent, Dice& d) {
    t = std::clamp(t, 3, 9);
    int td = 0;
    if (t >= 7 && d.percent(40)) td = 1 + ((t >= 8 && d.percent(25)) ? 1 : 0);
    p.kr.avg_return = clamp8(14 + 3 * t / 2 + wobble(d), 14, 32);
    // A breakaway returner is not held to a longest return.
    p.kr.longest = td > 0 ? static_cast<int8_t>(100 + d.below(9))
                          : clamp8(28 + 4 * t + d.between(-4, 4), 24, 70);
    p.kr.pct_a = static_cast<int8_t>(td);
    p.kr.return_pct = static_cast<int8_t>(returner_share(d, depth, free_agent));
}

static void fill_punt_returner(player_s& p, int t, int depth, bool free_agent, Dice& d) {
    t = std::clamp(t, 3, 9);
    p.pr.avg_return = clamp8(6 + 3 * t / 2 + wobble(d), 4, 20);
    p.pr.longest = clamp8(20 + 6 * t + d.between(-5, 5), 20, 80);
    p.pr.pct_a = clamp8(t - 4 + wobble(d), 0, 6);
    p.pr.return_pct = static_cast<int8_t>(returner_share(d, depth, free_agent));
}

// The order of the tests matters: a free agent kicker is 23 to 33 like any other free agent, and
// the specialists' span of 24 to 38 is left to rostered ones.
static int draw_age(Dice& d, Role role, int depth, bool free_agent) {
    bool specialist = role == Role::K || role == Role::P;
    bool returner = role == Role::KR || role == Role::PR;
    if (free_agent) return hump(d, 23, 33);
    if (returner) return depth == 0 ? hump(d, 22, 28) : hump(d, 22, 27);
    if (specialist) return hump(d, 24, 38);
    if (depth == 0) return role == Role::QB ? hump(d, 25, 36) : hump(d, 23, 32);
    return role == Role::QB ? hump(d, 23, 32) : hump(d, 22, 28);
}

static void set_text(char* field, size_t width, const std::string& text) {
    // Clearing the whole field first keeps the bytes behind the text zero, and copying at most
    // width - 1 characters leaves a closing zero even when the text is cut. width must be at least
    // 1.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

namespace {

/// Draws names so that no two players share a full name and no team has
/// two players of the same last name.
class NameDrawer {
  public:
    // Keeps references to the two lists, so the sources must outlive the drawer. Its own dice keep
    // names apart from the rest: a changed name list deals out other names but leaves ages,
    // numbers and ratings as they were.
    NameDrawer(const LeagueSources& s, uint64_t seed)
        : first_(s.first_names), last_(s.last_names), dice_(seed) {}
    void new_team() { team_last_.clear(); }
    void draw(std::string& first, std::string& last) {
        // A clash draws both names again, which uses up more of the name dice. The cap ends the
        // search when no free pair turns up, instead of looping for ever.
        for (int attempt = 0; attempt < 100000; ++attempt) {
            first = first_[static_cast<size_t>(dice_.below(static_cast<int>(first_.size())))];
            last = last_[static_cast<size_t>(dice_.below(static_cast<int>(last_.size())))];
            if (team_last_.count(last) || full_.count(first + " " + last)) continue;
            team_last_.insert(last);
            full_.insert(first + " " + last);
            return;
        }
        die("the name lists are too short for a league of different names");
    }

  private:
    const std::vector<std::string>& first_;
    const std::vector<std::string>& last_;
    Dice dice_;
    std::set<std::string> team_last_, full_;
};

}  // namespace

// A negative team means a free agent, who comes without a number set and may wear the same number
// as another. For a team, team_numbers gathers the numbers taken so far and must start empty.
// index has to be the player's coming position in League::players, as both list_idx fields store
// it.
static MasterPlayer_s make_player(int index, Role role, int level, int depth, int team,
                                  NameDrawer& names, std::set<int>* team_numbers, Dice& d) {
    bool free_agent = team < 0;
    player_s p{};
    p.c.list_idx = index;
    std::string first, last;
    names.draw(first, last);
    set_text(p.c.first_name, sizeof p.c.first_name, first);
    set_text(p.c.last_name, sizeof p.c.last_name, last);

    std::vector<int> numbers = jersey_numbers(role);
    if (team_numbers != nullptr) {
        std::erase_if(numbers, [&](int n) { return team_numbers->count(n) > 0; });
        if (numbers.empty()) die("a team ran out of jersey numbers");
    }
    int number = numbers[static_cast<size_t>(d.below(static_cast<int>(numbers.size())))];
    if (team_numbers != nullptr) team_numbers->insert(number);
    char text[8];
    std::snprintf(text, sizeof text, "%d", number);
    set_text(p.c.number, sizeof p.c.number, text);

    int age = draw_age(d, role, depth, free_agent);
    int a = d.below(100);
    // Of a hundred players 5 enter at 21, 70 at 22, 22 at 23 and 3 at 24, but none later than his
    // present age. At age 29 an entry age of 22 gives entry_season -7; a player who enters at his
    // present age gets 0.
    int entry_age = std::min(age, a < 5 ? 21 : a < 75 ? 22 : a < 97 ? 23 : 24);
    // The career begins at season 0: a veteran entered that many seasons before.
    p.c.entry_season = static_cast<int8_t>(entry_age - age);
    p.c.entry_age = static_cast<int8_t>(entry_age);
    p.c.durability = static_cast<int8_t>(
        std::max(4, 6 + d.below(3) - (age >= 31 ? 1 : 0) - (age >= 34 ? 1 : 0)));
    p.c.career_rostered = static_cast<int8_t>(team);
    p.c.career_rating = 8;

    // The deepest backups are drawn no lower than a level-3 player.
    int t = talent(d, std::max(level - depth, kLowestLevel));
    // One talent is shared by all of a player's ratings, so a good player is good throughout. Only
    // the fields of his own group are filled here; the others stay as p{} left them.
    switch (role) {
        case Role::QB:
        case Role::HB:
        case Role::FB:
        case Role::TE:
        case Role::WR:
            fill_offence(p, role, t, age, d);
            break;
        case Role::DL:
        case Role::LB:
        case Role::DB:
            fill_defence(p, role, t, d);
            break;
        case Role::K:
            fill_kicker(p, t, d);
            break;
        case Role::P:
            fill_punter(p, t, d);
            break;
        case Role::KR:
            fill_kick_returner(p, t, depth, free_agent, d);
            break;
        case Role::PR:
            fill_punt_returner(p, t, depth, free_agent, d);
            break;
    }
    MasterPlayer_s m{};
    m.p = p;
    m.list_idx = index;
    m.first_season = 0;
    // A free agent has not played a career season yet.
    m.last_season = free_agent ? -1 : 0;
    m.slot_code = 0;
    return m;
}

// Roster entry j in the league's order: offence, defence, kicker, punter,
// kick returners, punt returners.
static void set_roster_entry(team_header_s& h, int j, uint16_t index) {
    // The literal 30 and those after it hold only while offence and defence together take 30
    // entries. The order is that of kRosterPlan, so both must change together: j = 33 is the
    // second kick returner.
    if (j < kOffenceSlots)
        h.roster.offence[j] = index;
    else if (j < kOffenceSlots + kDefenceSlots)
        h.roster.defence[j - kOffenceSlots] = index;
    else if (j == 30)
        h.roster.kicker = index;
    else if (j == 31)
        h.roster.punter = index;
    else if (j < 34)
        h.roster.kick_returner[j - 32] = index;
    else
        h.roster.punt_returner[j - 34] = index;
}

// A style named neither here nor in passes_first gets no bonus in the team header, so a new style
// in the sources counts as balanced until it is added to one of them.
static bool runs_first(const std::string& style) {
    return style == "ground" || style == "power";
}
static bool passes_first(const std::string& style) {
    return style == "air" || style == "westcoast" || style == "spread";
}

static void fill_team_header(team_header_s& h, const TeamSource& t, const ProfileSource& prof,
                             const LeagueSources& s, Dice& d) {
    set_text(h.name, sizeof h.name, t.name());
    set_text(h.abbr, sizeof h.abbr, t.abbr);
    h.loaded = 0;
    h.penalty_pct = static_cast<int8_t>(prof.penalty_pct);
    h.wind_climate = static_cast<int8_t>(t.wind);
    h.snow_climate = static_cast<int8_t>(t.snow);
    h.rain_level = static_cast<int8_t>(t.rain);
    h.home_jersey = static_cast<int8_t>(t.home_jersey);
    // Team 0 takes set 1 and team 31 takes set 32, so set 0 belongs to no team.
    h.colour_set = static_cast<int8_t>(t.index + 1);
    h.fumble_pct = static_cast<int8_t>(prof.fumble_pct);
    h.opp_fumble_pct = static_cast<int8_t>(prof.opp_fumble_pct);

    const UnitLevels& u = prof.level;
    // The coach's run-strength modifier weighs rushing against passing strength.
    h.run_strength_a = clamp8((u.rb + u.ol + 1) / 2 + (runs_first(prof.style) ? 1 : 0), 1, 9);
    h.run_strength_b = clamp8((u.qb + u.rec + 1) / 2 + (passes_first(prof.style) ? 1 : 0), 1, 9);
    h.run_blocking =
        clamp8(u.ol + wobble(d) + (runs_first(prof.style) && d.percent(50) ? 1 : 0), 3, 9);
    h.pass_blocking =
        clamp8(u.ol + wobble(d) + (passes_first(prof.style) && d.percent(50) ? 1 : 0), 3, 9);
    h.run_defense = clamp8(u.dl + wobble(d), 3, 9);
    h.pass_defense = clamp8(u.dl - 1 + wobble(d) - (d.percent(30) ? 1 : 0), 3, 9);
    h.pass_rush = clamp8(u.dl + wobble(d), 3, 9);
    // The defensive line's fourth rating, centred on 2 by the pass rules.
    int fourth = 2;
    // At dl = 6 the second draw is made only if the first fails, so 3 comes up in 18 percent of
    // the remaining 85, about 15 in a hundred, and 2 in about 70.
    if (u.dl >= 7)
        fourth = d.percent(30) ? 3 : 2;
    else if (u.dl <= 5)
        fourth = d.percent(50) ? 1 : 2;
    else
        fourth = d.percent(15) ? 1 : d.percent(18) ? 3 : 2;
    h.line_rating_48 = static_cast<int8_t>(fourth);

    const StyleSource& style = s.style(prof.style);
    for (const TendencyRow& row : s.tendencies) {
        // Each zone takes 60 places, each down 20 and each category 5, so zone 1, down 2, category
        // 3 starts at 95. The place comes from the row's own values, so the rows may stand in any
        // order.
        int at = 60 * row.zone + 20 * (row.down - 1) + 5 * row.category;
        for (int k = 0; k < kPlayKinds; ++k) {
            // Scales by percent and rounds to the nearest: weight 33 at 150 percent is 5000 / 100
            // = 50. The sources allow up to 127 at 300 percent, which is 381 and is cut to 127 on
            // storing.
            int w =
                (row.weight[static_cast<size_t>(k)] * style.scale[static_cast<size_t>(k)] + 50) /
                100;
            h.tendencies[at + k] = clamp8(w, 0, 127);
        }
    }
    h.formation_style = static_cast<int8_t>(prof.formation_style);
    h.pass_formation_style = static_cast<int8_t>(prof.pass_formation_style);
    h.run_front_pref = static_cast<int8_t>(prof.run_front);
    h.coverage_pref = static_cast<int8_t>(prof.coverage);
    h.blitz_tendency = static_cast<int8_t>(prof.blitz);
    // The added 2 here and 1 in the next line round the averages to the nearest whole: dl 6, lb 7
    // and db 7 give 21 / 3 = 7.
    h.red_zone_offense = clamp8((u.qb + u.rb + u.rec + u.ol + 2) / 4 + wobble(d), 3, 9);
    h.red_zone_defense = clamp8((u.dl + u.lb + u.db + 1) / 3 + wobble(d), 3, 9);
}

// Teams come first and free agents last, so team ti holds players ti * 36 to ti * 36 + 35 and the
// free agents start at 1152. Teams, profiles and colour sets are taken by position, so the sources
// must hold them in index order, as read_league_sources leaves them.
League build_league(const LeagueSources& s) {
    League league;
    for (int i = 0; i < kNumColourSets; ++i) {
        const ColourSource& c = s.colours[static_cast<size_t>(i)];
        UIColorSet_s& out = league.colours[i];
        for (int k = 0; k < 3; ++k) {
            out.button[k] = c.button[static_cast<size_t>(k)];
            out.label[k] = c.label[static_cast<size_t>(k)];
            out.extra_6[k] = c.secondary[static_cast<size_t>(k)];
            out.border[k] = c.border[static_cast<size_t>(k)];
        }
    }

    NameDrawer names(s, kLeagueSeed ^ 0x4E414D4553ull);
    league.players.reserve(kLeaguePlayers);
    for (int ti = 0; ti < kNumTeams; ++ti) {
        const TeamSource& t = s.teams[static_cast<size_t>(ti)];
        const ProfileSource& prof = s.profiles[static_cast<size_t>(ti)];
        // One stream per team: editing one team's row leaves the others alone.
        Dice d(kLeagueSeed * 1000003ull + static_cast<uint64_t>(ti));
        team_header_s h{};
        // The header takes its draws from the team's stream before the players do, so a change in
        // how many it makes also changes this team's players.
        fill_team_header(h, t, prof, s, d);

        names.new_team();
        std::set<int> numbers;
        for (int j = 0; j < kRosterSize; ++j) {
            SlotPlan plan = kRosterPlan[j];
            // A Three-Four team starts its right inside linebacker.
            if (j == kRilbEntry && prof.run_front == 0) plan.depth = 0;
            // Taken before push_back, so it is the position the player is about to get. players
            // and roles must grow together, since roster_listing reads both with one index.
            int index = static_cast<int>(league.players.size());
            league.players.push_back(make_player(index, plan.role,
                                                 unit_level(prof.level, plan.role), plan.depth, ti,
                                                 names, &numbers, d));
            league.roles.push_back(plan.role);
            set_roster_entry(h, j, static_cast<uint16_t>(index));
        }
        league.teams[ti].h = h;
    }

    Dice d(kLeagueSeed * 7919ull + 1);
    // The free agents count as one more team here, so no two of them share a last name.
    names.new_team();
    for (const auto& [role, count] : kFreeAgentPlan) {
        for (int n = 0; n < count; ++n) {
            int index = static_cast<int>(league.players.size());
            league.players.push_back(
                make_player(index, role, kFreeAgentLevel, 0, -1, names, nullptr, d));
            league.roles.push_back(role);
        }
    }
    // Catches a change to kFreeAgentPlan without one to kFreeAgents: the plan's counts must add up
    // to 128.
    if (static_cast<int>(league.players.size()) != kLeaguePlayers)
        die("the free agents do not add up");
    return league;
}

// The exchange is its own inverse, so a second call restores the names. Numbers, ratings and
// list_idx stay where they are.
void exchange_names(std::vector<MasterPlayer_s>& players) {
    const size_t width = sizeof players[0].p.c.first_name;
    // Record 3 trades with record 515. Records from 1024 on keep their names, and a shorter list
    // stops at the last record that has a partner.
    for (size_t i = 0; i < kExchangeHalf && i + kExchangeHalf < players.size(); ++i) {
        MasterPlayer_s& a = players[i];
        MasterPlayer_s& b = players[i + kExchangeHalf];
        // Holds last names too, so both name fields must have the same size.
        char tmp[sizeof a.p.c.first_name];
        std::memcpy(tmp, a.p.c.first_name, width);
        std::memcpy(a.p.c.first_name, b.p.c.first_name, width);
        std::memcpy(b.p.c.first_name, tmp, width);
        std::memcpy(tmp, a.p.c.last_name, width);
        std::memcpy(a.p.c.last_name, b.p.c.last_name, width);
        std::memcpy(b.p.c.last_name, tmp, width);
    }
}

std::vector<uint8_t> league_file_image(const League& league) {
    std::vector<MasterPlayer_s> players = league.players;
    exchange_names(players);
    // Ends with the last player and starts as zeros, so whatever is not copied in below reads as
    // zero.
    std::vector<uint8_t> image(
        static_cast<size_t>(league_file::kPlayers) + players.size() * sizeof(MasterPlayer_s), 0);
    char header[league_file::kHeaderSize] = {};
    std::snprintf(header, sizeof header,
                  "KELVORANT LEAGUE 2015\n%d teams, %d colour sets, %zu players\n", kNumTeams,
                  kNumColourSets, players.size());
    std::memcpy(image.data() + league_file::kHeader, header, sizeof header);
    // The career record at 72 and the previous ratings at 22200 stay zero.
    std::memcpy(image.data() + league_file::kTeams, league.teams, sizeof league.teams);
    // Records go in as they lie in memory, so the file's layout is that of the structs, and a
    // field added or resized there changes the format.
    std::memcpy(image.data() + league_file::kColours, league.colours, sizeof league.colours);
    std::memcpy(image.data() + league_file::kPlayers, players.data(),
                players.size() * sizeof(MasterPlayer_s));
    return image;
}

std::string roster_listing(const League& league) {
    std::string out;
    char line[128];
    for (size_t i = 0; i < league.players.size(); ++i) {
        const MasterPlayer_s& m = league.players[i];
        int team = m.p.c.career_rostered;
        // The precisions cap each text, so a line stays well within the 128 bytes.
        std::snprintf(line, sizeof line, "%zu\t%.23s\t%.23s\t%.3s\t%d\t%s\n", i, m.p.c.first_name,
                      m.p.c.last_name, m.p.c.number, team,
                      kRoleNames[static_cast<int>(league.roles[i])]);
        out += line;
    }
    return out;
}

}  // namespace league_gen
