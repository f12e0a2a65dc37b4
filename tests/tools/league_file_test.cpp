// The shipped league file "2015_league" as kv_league_gen writes it: layout,
// teams, rosters, the rating scales of assets/league/README.md, jersey
// numbers, differences between teams, the name exchange on loading, and the
// generator itself (same sources, same bytes; bad sources, no file).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "league/divisions.h"
#include "records/league_records.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Records 0 to 511 trade names with records 512 to 1023, so record 0 pairs with 512. Records from
// 1024 on keep their own names.
constexpr int kExchangeHalf = 512;

/// Position groups: which rating bytes a player carries.
enum Group { kOffence, kDefence, kKicker, kKickReturner, kPunter, kPuntReturner, kGroups };
// Offsets count from the start of a MasterPlayer_s record, and both ends are inclusive.
struct ByteSpan {
    int first, last;
};
// Indexed by Group, so the order must follow the enum. The spans run from 72 to 109 without gap or
// overlap, which puts each rating byte in exactly one group.
constexpr ByteSpan kGroupBytes[kGroups] = {{72, 84}, {85, 87},   {88, 95},
                                           {96, 99}, {100, 105}, {106, 109}};

/// Roles of the 36 roster entries, in the league's roster order.
enum Role { QB, HB, FB, TE, WR, DL, LB, DB, K, P, KR, PR };
// The index is the roster entry: passers are 0 and 1, linebackers 18 to 22, defensive backs 23 to
// 29. The strength test below picks starters by these same positions, so a change of order must be
// carried there too.
constexpr Role kSlotRole[kRosterSize] = {QB, QB, HB, HB, FB, FB, TE, TE, TE, WR, WR, WR,
                                         WR, WR, DL, DL, DL, DL, LB, LB, LB, LB, LB, DB,
                                         DB, DB, DB, DB, DB, DB, K,  P,  KR, KR, PR, PR};

// The default branch takes QB, HB, FB, TE and WR. A role added to the enum without a case here
// would count as offence.
Group group_of(Role r) {
    switch (r) {
        case DL:
        case LB:
        case DB:
            return kDefence;
        case K:
            return kKicker;
        case P:
            return kPunter;
        case KR:
            return kKickReturner;
        case PR:
            return kPuntReturner;
        default:
            return kOffence;
    }
}

/// The rating scales of assets/league/README.md, byte by byte.
struct Scale {
    // Both bounds are allowed values, and `what` labels the failure message.
    int byte, lo, hi;
    const char* what;
};
// One row for each byte from 72 to 109. The table serves twice: a player's own bytes must lie
// within the bounds, and the bytes of other groups must be zero. Where the low bound is 0, as for
// byte 98, a zero is a real rating, so it is the other bytes of the group that show the group is
// filled.
constexpr Scale kScales[] = {
    {72, 2, 9, "Str"},
    {73, 2, 9, "Spd"},
    {74, 2, 9, "Qck"},
    {75, 1, 5, "F%"},
    {76, 2, 9, "Rcv"},
    {77, 2, 9, "Comp short"},
    {78, 2, 9, "Comp medium"},
    {79, 2, 9, "Comp long"},
    {80, 2, 9, "Int short"},
    {81, 2, 9, "Int medium"},
    {82, 2, 9, "Int long"},
    {83, 2, 9, "Read"},
    {84, 2, 9, "Lead"},
    {85, 2, 9, "Vs Run"},
    {86, 2, 9, "Vs Pass"},
    {87, 2, 9, "Reaction"},
    {88, 85, 99, "PATs"},
    {89, 52, 68, "kickoff"},
    {90, 40, 99, "FG 18-19"},
    {91, 40, 99, "FG 20-29"},
    {92, 40, 99, "FG 30-39"},
    {93, 40, 99, "FG 40-49"},
    {94, 40, 99, "FG 50+"},
    {95, 48, 66, "kicker extra"},
    {96, 14, 32, "KR avg"},
    {97, 24, 108, "KR longest"},
    {98, 0, 2, "KR breakaway"},
    {99, 30, 70, "KR share"},
    {100, 38, 50, "punt avg"},
    {101, 35, 95, "inside 20"},
    {102, 1, 2, "blocked"},
    {103, 24, 64, "not returned"},
    {104, 4, 14, "return allowed"},
    {105, 0, 2, "punt long return"},
    {106, 4, 20, "PR avg"},
    {107, 20, 80, "PR longest"},
    {108, 0, 6, "PR long return"},
    {109, 30, 70, "PR share"},
};

/// Jersey numbers each role wears.
bool number_fits(Role r, int n) {
    // Both ends count, so in(1, 19) accepts 1 and 19 but not 0 or 20.
    auto in = [n](int lo, int hi) { return n >= lo && n <= hi; };
    switch (r) {
        case QB:
        case K:
        case P:
            return in(1, 19);
        case WR:
            return in(10, 19) || in(80, 89);
        case TE:
            return in(80, 89) || in(40, 49);
        case HB:
        case FB:
        case DB:
            return in(20, 49);
        case DL:
            return in(50, 79) || in(90, 99);
        case LB:
            return in(40, 59) || in(90, 99);
        case KR:
        case PR:
            return in(10, 49) || in(80, 89);
    }
    // Reached only by a value outside the enum, since each role returns above.
    return false;
}

/// Rating byte `byte` (0-111) of a player, as the rules name them.
int rating(const MasterPlayer_s& m, int byte) {
    // The byte is read as signed, so 0xFF comes back as -1 and falls below every low bound in
    // kScales. The largest high bound, 108, still fits in a signed byte.
    return static_cast<int8_t>(reinterpret_cast<const uint8_t*>(&m)[byte]);
}

// One nonzero byte anywhere in the group's span is enough; whether the remaining bytes are in
// range is left to the scale checks.
bool group_filled(const MasterPlayer_s& m, Group g) {
    for (int b = kGroupBytes[g].first; b <= kGroupBytes[g].last; ++b)
        if (rating(m, b) != 0) return true;
    return false;
}

// A field filled to its last byte has no terminator, so the length is capped at the field's width.
std::string text(const char* field, size_t width) {
    return std::string(field, strnlen(field, width));
}

// The offset is taken within team_header_s but applied to the whole team record, so the header
// must be its first member. The roster is copied out as bytes, which needs no alignment of the
// source. `j` must be below kRosterSize.
uint16_t roster_entry(const TeamAttrs_s& t, int j) {
    uint16_t r[kRosterSize];
    std::memcpy(r, reinterpret_cast<const uint8_t*>(&t) + offsetof(team_header_s, roster),
                sizeof r);
    return r[j];
}

/// The file split into its records.
struct LeagueFile {
    // The raw bytes stay available for checks on regions that are not split out, such as the
    // career record.
    std::vector<uint8_t> bytes;
    TeamAttrs_s teams[kNumTeams] = {};
    UIColorSet_s colours[kNumColourSets] = {};
    std::vector<MasterPlayer_s> players;

    // A file shorter than the offset of the first player leaves the teams and colours zeroed and
    // the player list empty. The layout test then stops at its minimum player count.
    explicit LeagueFile(const fs::path& file) : bytes(kvtest::read_bytes(file)) {
        if (bytes.size() < static_cast<size_t>(league_file::kPlayers)) return;
        // The tables are copied byte for byte, so the structs must have the same layout in memory
        // as in the file. Both tables must end before kPlayers for the size check above to cover
        // these reads.
        std::memcpy(teams, bytes.data() + league_file::kTeams, sizeof teams);
        std::memcpy(colours, bytes.data() + league_file::kColours, sizeof colours);
        // Integer division drops a partial last record; HasTheFileLayout notices one by comparing
        // sizes.
        size_t n = (bytes.size() - league_file::kPlayers) / sizeof(MasterPlayer_s);
        players.resize(n);
        std::memcpy(players.data(), bytes.data() + league_file::kPlayers,
                    n * sizeof(MasterPlayer_s));
    }
};

/// The loader's name exchange, done here on its own: the first and last
/// names of records i and i + 512 change places.
void exchange_names(std::vector<MasterPlayer_s>& players) {
    // The second condition stops at the last record that has a partner: 700 players would give 188
    // swaps, and with 1100 players records 1024 to 1099 stay as they are. Doing the exchange twice
    // restores the original names.
    for (size_t i = 0; i < kExchangeHalf && i + kExchangeHalf < players.size(); ++i) {
        MasterPlayer_s& a = players[i];
        MasterPlayer_s& b = players[i + kExchangeHalf];
        // Whole 24-byte fields move, including whatever follows the terminator. Numbers and
        // ratings stay with their record.
        char tmp[24];
        std::memcpy(tmp, a.p.c.first_name, 24);
        std::memcpy(a.p.c.first_name, b.p.c.first_name, 24);
        std::memcpy(b.p.c.first_name, tmp, 24);
        std::memcpy(tmp, a.p.c.last_name, 24);
        std::memcpy(a.p.c.last_name, b.p.c.last_name, 24);
        std::memcpy(b.p.c.last_name, tmp, 24);
    }
}

fs::path shipped_league() {
    return kvtest::share_dir() / "files" / "2015_league";
}
fs::path league_sources() {
    return kvtest::source_dir() / "assets" / "league";
}
std::string generator() {
    return (kvtest::bin_dir() / "kv_league_gen").string();
}

// GoogleTest builds a new fixture for each test, so each one reads the file again and shares no
// state with the others.
class ShippedLeague : public ::testing::Test {
  protected:
    ShippedLeague() : league(shipped_league()) {}

    LeagueFile league;
};

TEST_F(ShippedLeague, HasTheFileLayout) {
    const size_t n = league.players.size();
    // Fatal because the region checks below index into the bytes, which a file with no player
    // section might not hold.
    ASSERT_GE(n, 1100u);
    // Multiplying the rounded-down count back gives the file size only when the division left no
    // remainder.
    EXPECT_EQ(league.bytes.size(),
              static_cast<size_t>(league_file::kPlayers) + n * sizeof(MasterPlayer_s))
        << "no partial record at the end";
    // A short description in the header; the career record and the
    // previous ratings are blank in the shipped file.
    EXPECT_NE(league.bytes[0], 0);
    // The range is half open: `from` is checked, `to` is not.
    auto all_zero = [&](long from, long to) {
        return std::all_of(league.bytes.begin() + from, league.bytes.begin() + to,
                           [](uint8_t b) { return b == 0; });
    };
    EXPECT_TRUE(all_zero(league_file::kCareer, league_file::kTeams));
    EXPECT_TRUE(all_zero(league_file::kPrevRatings, league_file::kColours));

    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        const MasterPlayer_s& m = league.players[i];
        // A record stores its own position twice, in the common part and in the outer record, and
        // both must agree with its place in the file.
        EXPECT_EQ(m.p.c.list_idx, static_cast<int32_t>(i));
        EXPECT_EQ(m.list_idx, static_cast<int32_t>(i));
        EXPECT_EQ(m.slot_code, 0) << "the loader tags rostered players";
        EXPECT_EQ(m.career_added, 0);
        EXPECT_EQ(m.first_season, 0);
        // A player without a team has a negative career_rostered and carries -1 here; a rostered
        // one carries 0.
        EXPECT_EQ(m.last_season, m.p.c.career_rostered < 0 ? -1 : 0);
        EXPECT_TRUE(std::all_of(std::begin(m.career_stats), std::end(m.career_stats),
                                [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(ShippedLeague, TeamsHaveUniqueNamesThatFitTheirFields) {
    std::set<std::string> names, abbrs;
    for (int t = 0; t < kNumTeams; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const team_header_s h = league.teams[t].h;
        // Fatal, because the string built from this field below would run past its end if there
        // were no terminator.
        ASSERT_NE(std::memchr(h.name, 0, sizeof h.name), nullptr)
            << "name terminated within its field";
        ASSERT_NE(std::memchr(h.abbr, 0, sizeof h.abbr), nullptr);
        std::string name = h.name, abbr = h.abbr;
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(abbr.empty());
        EXPECT_LT(name.size(), 27u) << "fits a names row";
        EXPECT_LT(abbr.size(), 9u) << "fits an abbrs row";
        // insert reports false in `second` when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(abbrs.insert(abbr).second) << abbr;
        // Colour sets are numbered from 1, so team 0 uses set 1.
        EXPECT_EQ(h.colour_set, t + 1);
        EXPECT_EQ(h.loaded, 0);
        EXPECT_TRUE(std::all_of(std::begin(h.reserved_236), std::end(h.reserved_236),
                                [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(ShippedLeague, DivisionsOfTheSourcesAreTheSchedulesDivisions) {
    // teams.txt names each team's division; the schedule's table decides.
    std::ifstream in(league_sources() / "teams.txt");
    ASSERT_TRUE(in);
    // The order matters: a direction's position here is its division's place within the
    // conference.
    const std::vector<std::string> directions = {"East", "North", "South", "West"};
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '|');) {
            // A cell of spaces only becomes empty: the first erase removes all of it, and the
            // second then starts at position 0 because npos + 1 wraps to zero.
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        ASSERT_GE(cells.size(), 5u) << line;
        int team = std::stoi(cells[0]);
        // The cell reads like "C1 East": the character at 1 gives the conference and the text from
        // 3 the direction. "C1 East" becomes division 0, and "C2 South" would become 1 * 4 + 2 =
        // 6.
        int conference = cells[4][1] - '1';
        auto dir = std::find(directions.begin(), directions.end(), cells[4].substr(3));
        ASSERT_NE(dir, directions.end()) << line;
        EXPECT_EQ(findDivisionForTeam(team),
                  conference * 4 + static_cast<int>(dir - directions.begin()))
            << line;
        ++rows;
    }
    // Without this count, a file with no data rows would pass the loop above.
    EXPECT_EQ(rows, kNumTeams);
}

TEST_F(ShippedLeague, RostersHoldValidDistinctPlayersOfTheirSlotsGroups) {
    // Holds the team that claimed each player record, or -1 while nobody has.
    std::vector<int> seen(league.players.size(), -1);
    for (int t = 0; t < kNumTeams; ++t) {
        for (int j = 0; j < kRosterSize; ++j) {
            SCOPED_TRACE("team " + std::to_string(t) + " entry " + std::to_string(j));
            uint16_t idx = roster_entry(league.teams[t], j);
            // Fatal, since the index is used on both `seen` and the player list just below.
            ASSERT_LT(idx, league.players.size());
            EXPECT_EQ(seen[idx], -1) << "player already on team " << seen[idx];
            seen[idx] = t;
            const MasterPlayer_s& m = league.players[idx];
            EXPECT_EQ(m.p.c.career_rostered, t);
            EXPECT_TRUE(group_filled(m, group_of(kSlotRole[j])));
        }
    }
    // Together with the career_rostered check above, this makes rosters and player records agree
    // both ways: a record on no roster must say so itself.
    for (size_t i = 0; i < league.players.size(); ++i)
        if (seen[i] < 0) {
            EXPECT_EQ(league.players[i].p.c.career_rostered, -1) << "free agent " << i;
        }
}

TEST_F(ShippedLeague, PlayersCarryOnlyTheirGroupsRatingsWithinTheirScales) {
    for (size_t i = 0; i < league.players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        const MasterPlayer_s& m = league.players[i];
        int filled = 0;
        // kGroups is no valid group. It stands for "none found" until the loop sets it.
        Group own = kGroups;
        for (int g = 0; g < kGroups; ++g)
            if (group_filled(m, static_cast<Group>(g))) {
                ++filled;
                own = static_cast<Group>(g);
            }
        // Fatal because `own` indexes kGroupBytes below, and it names the right group only when
        // exactly one was found.
        ASSERT_EQ(filled, 1) << "exactly one position group";
        for (const Scale& s : kScales) {
            bool mine = s.byte >= kGroupBytes[own].first && s.byte <= kGroupBytes[own].last;
            int v = rating(m, s.byte);
            if (!mine) {
                EXPECT_EQ(v, 0) << s.what;
            } else {
                EXPECT_GE(v, s.lo) << s.what;
                EXPECT_LE(v, s.hi) << s.what;
            }
        }
        if (own == kKicker) {
            // Each distance is compared with the next shorter one, starting with byte 91 against
            // byte 90. Equal values pass.
            for (int b = 91; b <= 94; ++b)
                EXPECT_LE(rating(m, b), rating(m, b - 1)) << "longer kicks are harder";
        }
        if (own == kKickReturner && rating(m, 98) > 0) {
            EXPECT_GE(rating(m, 97), 100) << "a breakaway returner has gone all the way";
        }
        EXPECT_TRUE(std::all_of(std::begin(m.p.c.reserved_62), std::end(m.p.c.reserved_62),
                                [](uint8_t b) { return b == 0; }));
        // The OR of the two bytes is zero only when both are zero.
        EXPECT_EQ(m.p.reserved_110[0] | m.p.reserved_110[1], 0);
    }
}

TEST_F(ShippedLeague, JerseyNumbersFitPositionsAndDifferWithinATeam) {
    for (int t = 0; t < kNumTeams; ++t) {
        // A new set for each team, so two teams may use the same number.
        std::set<int> numbers;
        for (int j = 0; j < kRosterSize; ++j) {
            const MasterPlayer_s& m = league.players[roster_entry(league.teams[t], j)];
            std::string number = text(m.p.c.number, sizeof m.p.c.number);
            SCOPED_TRACE("team " + std::to_string(t) + " entry " + std::to_string(j) + " #" +
                         number);
            ASSERT_FALSE(number.empty());
            // Fatal, because std::stoi throws on text that does not start with a number. Comparing
            // the parsed values also makes "07" and "7" count as the same number.
            ASSERT_TRUE(std::all_of(number.begin(), number.end(),
                                    [](char c) { return c >= '0' && c <= '9'; }));
            int n = std::stoi(number);
            EXPECT_TRUE(number_fits(kSlotRole[j], n));
            EXPECT_TRUE(numbers.insert(n).second) << "worn twice";
        }
    }
}

TEST_F(ShippedLeague, AgesAndEntrySeasonsFitPlayers) {
    for (size_t i = 0; i < league.players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        const player_common_s c = league.players[i].p.c;
        // His age now is the age he entered at plus the seasons since.
        int age = c.entry_age - c.entry_season;
        EXPECT_GE(c.entry_age, 21);
        EXPECT_LE(c.entry_age, 24);
        // Entry seasons are zero or negative, counted back from now: entering at 22 in season -5
        // gives an age of 27. The lower limit on age means a player who entered at 21 must have at
        // least one season behind him.
        EXPECT_LE(c.entry_season, 0);
        EXPECT_GE(age, 22);
        EXPECT_LE(age, 38);
        EXPECT_GE(c.durability, 4);
        EXPECT_LE(c.durability, 8);
        EXPECT_EQ(c.career_rating, 8);
        EXPECT_EQ(c.roster_status, 0);
    }
}

TEST_F(ShippedLeague, TeamRatingsStayOnTheirScales) {
    struct TeamScale {
        int byte, lo, hi;
        const char* what;
    };
    // Offsets count from the start of the team record. The rows leave out 49 to 228, which the
    // play weight loop below covers.
    const TeamScale scales[] = {
        {33, 1, 12, "Penalty Pct"},
        {34, 0, 2, "wind"},
        {35, 0, 2, "snow"},
        {36, 0, 3, "rain"},
        {37, 0, 1, "home jersey"},
        {39, 1, 6, "fumble"},
        {40, 1, 6, "opp fumble"},
        {41, 1, 9, "run strength"},
        {42, 1, 9, "pass strength"},
        {43, 3, 9, "Run Blocking"},
        {44, 3, 9, "Pass Blocking"},
        {45, 3, 9, "Run Defense"},
        {46, 3, 9, "Pass Defense"},
        {47, 3, 9, "Pass Rush"},
        {48, 1, 3, "line fourth"},
        {229, 0, 4, "formation style"},
        {230, 0, 3, "pass formation style"},
        {231, 0, 2, "run front"},
        {232, 0, 2, "coverage"},
        {233, 0, 4, "blitz"},
        {234, 3, 9, "Red Zone Offense"},
        {235, 3, 9, "Red Zone Defense"},
    };
    for (int t = 0; t < kNumTeams; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const uint8_t* h = reinterpret_cast<const uint8_t*>(&league.teams[t]);
        for (const TeamScale& s : scales) {
            // Read as signed, like the player ratings, so a byte of 0x80 or more shows up as
            // negative.
            int v = static_cast<int8_t>(h[s.byte]);
            EXPECT_GE(v, s.lo) << s.what;
            EXPECT_LE(v, s.hi) << s.what;
        }
        for (int b = 49; b < 229; ++b)
            EXPECT_GE(static_cast<int8_t>(h[b]), 0) << "play weight at " << b;
        // An indoor stadium has no weather at all.
        if (league.teams[t].h.wind_climate == 0) {
            // The rule works one way only: a stadium with wind may also have snow climate 2.
            EXPECT_EQ(league.teams[t].h.snow_climate, 2);
        }
    }
}

TEST_F(ShippedLeague, TeamsDifferInStrengthAndStyle) {
    // Returns a copy of the player at roster entry `j` of team `t`.
    auto starter = [&](int t, int j) { return league.players[roster_entry(league.teams[t], j)]; };
    std::vector<double> strength;
    std::vector<double> first_and_ten_runs;
    std::set<int> formation_styles, pass_styles;
    for (int t = 0; t < kNumTeams; ++t) {
        const team_header_s h = league.teams[t].h;
        double sum = 0;
        int count = 0;
        auto add = [&](int v) {
            sum += v;
            ++count;
        };
        for (int b = 77; b <= 79; ++b) add(rating(starter(t, 0), b));   // passer
        for (int b = 72; b <= 74; ++b) add(rating(starter(t, 2), b));   // runner
        // Entry 6 is the first tight end, 9 and 11 are wide receivers, and byte 76 is their
        // receiving rating.
        for (int j : {6, 9, 11}) add(rating(starter(t, j), 76));        // receivers
        for (int j = 18; j <= 26; ++j) add(rating(starter(t, j), 86));  // linebackers and backs
        for (int v : {h.run_blocking, h.pass_blocking, h.run_defense, h.pass_defense, h.pass_rush})
            add(v);
        // The mean of 23 values of equal weight: 3 passing, 3 running, 3 receiving, 9 pass defence
        // and 5 team ratings. Their scales all end at 9, so no group dominates by its range.
        strength.push_back(sum / count);
        // 1st and 10 between the 20s: zone 1, down 1, category 1.
        int at = 60 + 0 + 5;
        // The situation's five weights sit at 65 to 69, and the first two count as runs. Weights
        // of 30, 20, 25, 15 and 10 would give a run share of 50 percent.
        double runs = h.tendencies[at] + h.tendencies[at + 1], all = 0;
        for (int k = 0; k < 5; ++k) all += h.tendencies[at + k];
        first_and_ten_runs.push_back(100.0 * runs / all);
        formation_styles.insert(h.formation_style);
        pass_styles.insert(h.pass_formation_style);
    }
    auto [weakest, strongest] = std::minmax_element(strength.begin(), strength.end());
    EXPECT_GE(*strongest - *weakest, 1.0) << "a season needs good and bad teams";
    auto [fewest, most] = std::minmax_element(first_and_ten_runs.begin(), first_and_ten_runs.end());
    // The gap is in percentage points of the run share, not a ratio.
    EXPECT_GE(*most - *fewest, 12.0) << "run-heavy and pass-heavy teams";
    // The team scales allow five formation styles and four pass styles, so nearly all of them must
    // be in use.
    EXPECT_GE(formation_styles.size(), 4u);
    EXPECT_GE(pass_styles.size(), 3u);
}

// Parses the generator's listing: index, first, last, number, team, role.
std::vector<std::vector<std::string>> listing_rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        // Empty cells in the middle are kept, but an empty cell after a final tab is dropped. The
        // check for six cells catches such a row.
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(ShippedLeague, NamesReadBackAfterTheExchange) {
    kvtest::CommandResult listed =
        kvtest::run_command(generator() + " --list " + league_sources().string());
    ASSERT_EQ(listed.status, 0);
    std::vector<std::vector<std::string>> rows = listing_rows(listed.out);
    ASSERT_EQ(rows.size(), league.players.size());

    // The exchange works on a copy, so league.players still shows the names as stored for the last
    // check in the loop.
    std::vector<MasterPlayer_s> loaded = league.players;
    exchange_names(loaded);
    std::set<std::string> full_names;
    for (size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        // Fatal, because the columns are read by position below.
        ASSERT_EQ(rows[i].size(), 6u);
        const player_common_s c = loaded[i].p.c;
        std::string first = text(c.first_name, 24), last = text(c.last_name, 24);
        EXPECT_EQ(first, rows[i][1]);
        EXPECT_EQ(last, rows[i][2]);
        EXPECT_EQ(text(c.number, 4), rows[i][3]);
        // text() stops at 24, so a length of 24 would mean the field has no terminator.
        EXPECT_LT(first.size(), 24u);
        EXPECT_LT(last.size(), 24u);
        EXPECT_NE(first, "Tre'Vonne") << "the loader would rename him";
        // Only the full name must be unique; first or last names may repeat on their own.
        EXPECT_TRUE(full_names.insert(first + " " + last).second) << first << " " << last;
        if (i < kExchangeHalf) {
            // The file itself holds the partner's names.
            EXPECT_EQ(text(league.players[i].p.c.last_name, 24), rows[i + kExchangeHalf][2]);
        }
    }
}

TEST(LeagueGenerator, SameSourcesGiveTheSameBytes) {
    kvtest::TempDir dir;
    fs::path a = dir.path() / "a", b = dir.path() / "b";
    // The two runs write to different paths, so bytes that depended on the output name would show
    // as a difference.
    ASSERT_EQ(kvtest::run_command(generator() + " " + league_sources().string() + " " + a.string())
                  .status,
              0);
    ASSERT_EQ(kvtest::run_command(generator() + " " + league_sources().string() + " " + b.string())
                  .status,
              0);
    std::vector<uint8_t> first = kvtest::read_bytes(a);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, kvtest::read_bytes(b));
    // The shipped file must match its sources too, so a change to them needs the file generated
    // again.
    EXPECT_EQ(first, kvtest::read_bytes(shipped_league()));
    // No temporary file may remain beside the finished output.
    EXPECT_FALSE(fs::exists(dir.path() / "a.tmp"));
}

/// A copy of the sources with one file's text replaced.
struct BadSource {
    // Names the case in the failure trace; it plays no part in the damage done.
    const char* name;
    const char* file;
    const char* find;  ///< text to replace; empty: append `replace`
    const char* replace;
    const char* message;  ///< part of the error the generator prints
};

TEST(LeagueGenerator, RejectsDamagedSourcesAndWritesNothing) {
    // The search texts include the sources' column spacing, so realigning a table means updating
    // its case. Each edit breaks one rule: "Harriers of the Grey Sea" has 24 characters, one over
    // the limit, and a leading # turns a row into a comment so that it goes missing.
    const BadSource cases[] = {
        {"fixed first name", "first_names.txt", "", "Tre'Vonne\n", "first_names.txt"},
        {"team name too long", "teams.txt", "| Harriers     |", "| Harriers of the Grey Sea |",
         "longer than 23"},
        {"team given twice", "teams.txt", "31 | GHV |", "30 | GHV |", "given twice"},
        {"missing colour set", "colours.txt", "32 | 45 45 55", "# 32 | 45 45 55", "colour set 32"},
        {"wind outside its scale", "teams.txt", "| C1 East  | 0 | 2 |", "| C1 East  | 0 | 7 |",
         "wind climate"},
        {"unknown style", "styles.txt", "| 31    | balanced  |", "| 31    | flashy    |",
         "unknown style"},
        {"short tendency table", "tendencies.txt", "2 | 3 | 3 |", "# 2 | 3 | 3 |", "36 rows"},
        {"unreadable level", "styles.txt", "| 7  | 6  | 7   | 7  | 6  | 6  | 6  | 6 | 6 | 6",
         "| 7  | x  | 7   | 7  | 6  | 6  | 6  | 6 | 6 | 6", "whole number"},
    };
    for (const BadSource& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::TempDir dir;
        fs::path src = dir.path() / "league";
        // Each case starts from a fresh copy in its own directory, so damage from one case does
        // not reach the next.
        fs::copy(league_sources(), src);
        std::string path = (src / c.file).string();
        std::ifstream in(path);
        std::string body((std::istreambuf_iterator<char>(in)), {});
        in.close();
        if (std::string(c.find).empty()) {
            body += c.replace;
        } else {
            // Only the first match is replaced.
            size_t at = body.find(c.find);
            // Fatal, because going on would run the generator on undamaged sources and the case
            // would test nothing.
            ASSERT_NE(at, std::string::npos) << "the case no longer matches its source";
            body.replace(at, std::strlen(c.find), c.replace);
        }
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before the generator starts.
        std::ofstream(path, std::ios::trunc) << body;
        fs::path out = dir.path() / "2015_league";
        // Error output is joined to standard output, because the message is looked for in `r.out`.
        kvtest::CommandResult r =
            kvtest::run_command(generator() + " " + src.string() + " " + out.string() + " 2>&1");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
