// The orderings and cell texts of the career's record screens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "screens/career/career_records.h"

namespace {

// Checks the sort orders and the cell texts of the career's record tables on players, season rows
// and leader entries built in memory, with no career files behind them. Players start zeroed with
// only a name, get their figures through a small edit function, and are sorted through pointers;
// the result comes back as last names, so a case states its expected order as a plain list. The
// team history cases call the row sort and its comparators directly. The leader text cases go
// through the shared lists allPlayers and abbrs, so they fill the entries they need first and
// empty allPlayers at the end.
MasterPlayer_s player(const char* last, const char* first = "Al") {
    MasterPlayer_s m{};
    std::strncpy(m.p.c.last_name, last, sizeof m.p.c.last_name - 1);
    std::strncpy(m.p.c.first_name, first, sizeof m.p.c.first_name - 1);
    return m;
}

// Takes the player by value and returns the changed copy, so one base player can serve several
// cases. The set function sees the career figures as a struct and changes only the fields a case
// is about; the rest stay as they were.
template <class F>
MasterPlayer_s with(MasterPlayer_s m, F set) {
    career_player_stats_s s = careerStats(m);
    set(s);
    // The edits were made on a separate copy of the figures, so without this copy back the player
    // would keep its old ones.
    std::memcpy(m.career_stats, &s, sizeof s);
    return m;
}

// Sorts pointers into ms and leaves ms itself in its order, so a caller can sort the same players
// again in the other direction. The pointers hold only while ms is neither resized nor destroyed;
// the names returned are copies and outlive it.
std::vector<std::string> order(std::vector<MasterPlayer_s>& ms, CareerTable table, int column,
                               int direction) {
    std::vector<const MasterPlayer_s*> ps;
    for (const MasterPlayer_s& m : ms) ps.push_back(&m);
    sortCareerPlayers(ps, table, column, direction);
    std::vector<std::string> names;
    for (const MasterPlayer_s* p : ps) names.emplace_back(p->p.c.last_name);
    return names;
}

using Names = std::vector<std::string>;

// Direction 1 does not mean "largest first" in all tables: yards put the larger first,
// interceptions the fewer, and the kicking and punting averages the lower. The tie-breaks (more
// attempts, then names A to Z for equal defenders) do not turn round with the direction, which is
// why the tied pairs for yards and for defenders appear at both 1 and -1.
TEST(CareerPlayerOrdering, ExamplesOfTheTables) {
    struct Case {
        const char* what;
        CareerTable table;
        int column;
        int direction;
        std::vector<MasterPlayer_s> players;
        Names expected;
    };
    // Completions are half the attempts, so two passers with equal attempts differ only in yards
    // and interceptions. That leaves those two figures to decide the rating case.
    auto passer = [](const char* n, int att, int yds, int ints) {
        return with(player(n), [&](career_player_stats_s& s) {
            s.pass_att = att, s.pass_comp = att / 2, s.pass_yds = yds, s.pass_int = ints;
        });
    };
    auto kicker = [](const char* n, int made, int att) {
        return with(player(n), [&](career_player_stats_s& s) { s.fg_made = made, s.fg_att = att; });
    };
    // The average is yards over punts: 440 over 10 gives 44.0 and 385 over 10 gives 38.5.
    auto punter = [](const char* n, int punts, int yds) {
        return with(player(n),
                    [&](career_player_stats_s& s) { s.punts = punts, s.punt_yds = yds; });
    };
    // The figures are the same for all defenders made here, so only the name is left to order
    // them.
    auto defender = [](const char* n) {
        return with(player(n), [](career_player_stats_s& s) {
            s.tackles = 40, s.sacks = 3, s.def_int = 1, s.fum_rec = 2;
        });
    };
    // The players of a case stand in the reverse of the expected order, so a sort that moved
    // nothing would fail. In the equal FG % case 10 of 15 and 20 of 30 are the same two thirds,
    // and the 30 attempts put "Long" ahead of the 15 of "Short".
    const std::vector<Case> cases = {
        {"equal yards: more attempts first",
         CareerTable::kPassers,
         6,
         1,
         {passer("Few", 100, 900, 0), passer("Many", 150, 900, 0)},
         {"Many", "Few"}},
        {"equal yards reversed: still more attempts first",
         CareerTable::kPassers,
         6,
         -1,
         {passer("Few", 100, 900, 0), passer("Many", 150, 900, 0)},
         {"Many", "Few"}},
        {"Int, order 1: fewest first",
         CareerTable::kPassers,
         8,
         1,
         {passer("Loose", 100, 900, 9), passer("Tight", 100, 900, 2)},
         {"Tight", "Loose"}},
        {"Int, order -1: most first",
         CareerTable::kPassers,
         8,
         -1,
         {passer("Tight", 100, 900, 2), passer("Loose", 100, 900, 9)},
         {"Loose", "Tight"}},
        {"negative column: passer rating",
         CareerTable::kPassers,
         -3,
         1,
         {passer("Weak", 100, 300, 9), passer("Strong", 100, 1200, 0)},
         {"Strong", "Weak"}},
        {"equal defenders: A to Z",
         CareerTable::kDefenders,
         3,
         1,
         {defender("Zeller"), defender("Abbot")},
         {"Abbot", "Zeller"}},
        {"equal defenders reversed: A to Z",
         CareerTable::kDefenders,
         3,
         -1,
         {defender("Zeller"), defender("Abbot")},
         {"Abbot", "Zeller"}},
        {"FG %, order 1: lower first",
         CareerTable::kKickers,
         5,
         1,
         {kicker("High", 25, 30), kicker("Low", 20, 30)},
         {"Low", "High"}},
        {"FG %, equal: more attempts first",
         CareerTable::kKickers,
         5,
         1,
         {kicker("Short", 10, 15), kicker("Long", 20, 30)},
         {"Long", "Short"}},
        {"punting Avg, order 1: lower first",
         CareerTable::kPunters,
         5,
         1,
         {punter("Big", 10, 440), punter("Small", 10, 385)},
         {"Small", "Big"}},
        {"punting Avg, order -1: higher first",
         CareerTable::kPunters,
         5,
         -1,
         {punter("Small", 10, 385), punter("Big", 10, 440)},
         {"Big", "Small"}},
    };
    // The case is copied because order takes its players by non-const reference, which a const
    // case could not give.
    for (Case c : cases)
        EXPECT_EQ(order(c.players, c.table, c.column, c.direction), c.expected) << c.what;
}

// Each column of the tables that keep players without a try last orders by
// its own figure: two passers, rushers or receivers alike but for it, the
// larger first at order 1 (fewer interceptions first), reversed at -1.
TEST(CareerPlayerOrdering, EachColumnOrdersByItsOwnFigure) {
    using S = career_player_stats_s;
    struct Case {
        CareerTable table;
        int column;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*grow)(S&);  ///< makes "Hi"'s figure of the column the larger
        bool fewer_first;
    };
    // A figure worked from two fields is moved through one of them. For passers, 5 more
    // completions lift both the count (50 to 55) and the share (50 of 100 to 55 of 100), so
    // columns 3 and 5 use the same change. A new column needs its own row here, with fewer_first
    // set if its smaller figure leads at order 1.
    const Case cases[] = {
        {CareerTable::kPassers, 3, [](S& s) { s.pass_comp += 5; }, false},
        {CareerTable::kPassers, 4, [](S& s) { s.pass_att += 5; }, false},
        {CareerTable::kPassers, 5, [](S& s) { s.pass_comp += 5; }, false},
        {CareerTable::kPassers, 6, [](S& s) { s.pass_yds += 50; }, false},
        {CareerTable::kPassers, 7, [](S& s) { s.pass_yds += 50; }, false},
        {CareerTable::kPassers, 8, [](S& s) { s.pass_int += 3; }, true},
        {CareerTable::kPassers, 9, [](S& s) { s.pass_td += 3; }, false},
        {CareerTable::kPassers, 10, [](S& s) { s.pass_yds += 400; }, false},
        {CareerTable::kRushers, 3, [](S& s) { s.rush_att += 5; }, false},
        {CareerTable::kRushers, 4, [](S& s) { s.rush_yds += 50; }, false},
        {CareerTable::kRushers, 5, [](S& s) { s.rush_yds += 50; }, false},
        {CareerTable::kRushers, 6, [](S& s) { s.rush_td += 2; }, false},
        {CareerTable::kRushers, 7, [](S& s) { s.rush_long += 20; }, false},
        {CareerTable::kRushers, 8, [](S& s) { s.fumbles += 2; }, false},
        {CareerTable::kReceivers, 3, [](S& s) { s.rec += 5; }, false},
        {CareerTable::kReceivers, 4, [](S& s) { s.rec_yds += 50; }, false},
        {CareerTable::kReceivers, 5, [](S& s) { s.rec_yds += 50; }, false},
        {CareerTable::kReceivers, 6, [](S& s) { s.rec_td += 2; }, false},
        {CareerTable::kReceivers, 7, [](S& s) { s.rec_long += 20; }, false},
    };
    // Attempts, rushes and receptions are all above 0, so neither player falls under the rule that
    // puts those without a try last, and the column's own figure decides.
    auto base = [](S& s) {
        s.pass_att = 100, s.pass_comp = 50, s.pass_yds = 700, s.pass_int = 4, s.pass_td = 5;
        s.rush_att = 60, s.rush_yds = 240, s.rush_td = 2, s.rush_long = 30, s.fumbles = 1;
        s.rec = 30, s.rec_yds = 360, s.rec_td = 3, s.rec_long = 40;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.table) << " column " << c.column);
        // "Hi" starts from the same base as "Lo" and then grows, so the two differ in nothing but
        // the name and the field that the case changes.
        std::vector<MasterPlayer_s> ps = {with(player("Lo"), base), with(player("Hi"), [&](S& s) {
                                              base(s);
                                              c.grow(s);
                                          })};
        const Names larger = {"Hi", "Lo"}, smaller = {"Lo", "Hi"};
        // For interceptions "Lo" has 4 and "Hi" has 4 + 3 = 7, so order 1 expects "Lo" first; for
        // passing yards 700 against 750 expects "Hi" first.
        EXPECT_EQ(order(ps, c.table, c.column, 1), c.fewer_first ? smaller : larger);
        EXPECT_EQ(order(ps, c.table, c.column, -1), c.fewer_first ? larger : smaller);
    }
}

// The sorts are stable and their comparators strict weak orderings: equal
// players keep the order they were gathered in, and two players without a
// single try compare equal instead of each going after the other.
TEST(CareerPlayerOrdering, EqualEntriesKeepTheirOrder) {
    std::vector<MasterPlayer_s> same = {player("Moss", "Bo"), player("Moss", "Bo"),
                                        player("Moss", "Bo")};
    // The three players have the same names and figures, so list_idx is the only mark that tells
    // them apart after the sort.
    for (size_t i = 0; i < same.size(); ++i) same[i].list_idx = static_cast<int32_t>(i);
    std::vector<const MasterPlayer_s*> ps = {&same[0], &same[1], &same[2]};
    sortCareerPlayers(ps, CareerTable::kRushers, 0, 1);
    EXPECT_EQ(ps[0]->list_idx, 0);
    EXPECT_EQ(ps[2]->list_idx, 2);
    const MasterPlayer_s none = player("None");
    // A player compared with himself must give 0 in all eleven columns. A comparator that sent a
    // player without a try behind regardless of the other would answer non-zero here, and a sort
    // given such an ordering has no defined result.
    for (CareerTable t : {CareerTable::kPassers, CareerTable::kRushers, CareerTable::kReceivers})
        for (int column = 0; column < 11; ++column)
            EXPECT_EQ(careerPlayerComparator(t, column)(none, none, 1), 0)
                << static_cast<int>(t) << " " << column;
}

TEST(CareerTeamHistoryOrdering, EqualKeysPutTheNewerSeasonFirst) {
    auto row = [](int season, int wins) {
        CareerTeamSeasonRow r;
        r.season = season, r.wins = wins, r.read = true;
        return r;
    };
    for (int direction : {1, -1}) {
        // The rows are built anew for each direction, so the second sort does not start from the
        // first one's result.
        std::vector<CareerTeamSeasonRow> rows = {row(0, 10), row(1, 12), row(2, 10)};
        sortSeasonRows(rows, 1, direction);
        std::vector<int> seasons;
        for (const auto& r : rows) seasons.push_back(r.season);
        // Season 1 leads at order 1 with 12 wins and goes last at -1. Seasons 2 and 0 tie at 10
        // wins, and 2 stays ahead of 0 both times because the tie-break ignores the direction.
        EXPECT_EQ(seasons, (direction == 1 ? std::vector<int>{1, 2, 0} : std::vector<int>{2, 0, 1}))
            << direction;
    }
    std::vector<CareerTeamSeasonRow> rows = {row(0, 1), row(2, 1), row(1, 1)};
    sortSeasonRows(rows, 42, 1);  // any other column: the year, newest first
    EXPECT_EQ(rows[0].season, 2);
    EXPECT_EQ(rows[2].season, 0);
}

// Each column of a team's history sorts by its own comparator, which puts
// the larger figure first while the order is 1 and breaks a tie by the newer
// season; the year column (and any other value) puts the newest season first.
TEST(CareerTeamHistoryOrdering, EachColumnHasItsNamedComparator) {
    using R = CareerTeamSeasonRow;
    struct Case {
        season_row_cmp cmp;
        // A pointer to the member a column sorts by lets one loop body set and compare the figure
        // for all nine columns.
        int R::*key;
    };
    // The position in this table is the column number that seasonRowComparator is asked for, so
    // the entries must stay in column order.
    const Case cases[] = {{sortTeamsByYear, &R::season},
                          {sortTeamsByWins, &R::wins},
                          {sortTeamsByLosses, &R::losses},
                          {sortTeamsByTies, &R::ties},
                          {sortTeamsByPlayoffs, &R::playoffResult},
                          {sortTeamsByPoints, &R::points},
                          {sortTeamsByYards, &R::yards},
                          {sortTeamsByOppPoints, &R::pointsAgainst},
                          {sortTeamsByOppYards, &R::yardsAgainst}};
    for (int column = 0; column < 9; ++column) {
        SCOPED_TRACE(column);
        const Case& c = cases[column];
        EXPECT_EQ(seasonRowComparator(column), c.cmp);
        R p{}, q{};
        p.season = 1, q.season = 2;
        // Comes after the seasons are set on purpose: for the year column the key is the season
        // itself, so p becomes season 7 and q season 3. In the other columns p is the older season
        // with the larger figure, which keeps the tie-break from producing the expected answer.
        p.*c.key = 7, q.*c.key = 3;
        EXPECT_LT(c.cmp(p, q, 1), 0);
        EXPECT_GT(c.cmp(p, q, -1), 0);
        // The year column has no tie to break: equal keys would mean equal seasons.
        if (c.key == &R::season) continue;
        q.*c.key = 7;  // equal figures: the newer season first either way
        EXPECT_GT(c.cmp(p, q, 1), 0);
        EXPECT_GT(c.cmp(p, q, -1), 0);
    }
    for (int other : {-1, 9, 42}) EXPECT_EQ(seasonRowComparator(other), sortTeamsByYear) << other;
}

TEST(CareerRecordTexts, Fractions) {
    struct Case {
        int n, d;
        bool sign;
        const char* text;
    };
    // The text is padded to eight characters with one decimal. In -4 over 10 the whole part is 0
    // and cannot carry the minus, so this case shows that the sign is written apart from it;
    // without the sign flag the same numbers read 0.4. A zero divisor reads 0.0.
    const Case cases[] = {{-4, 10, true, "    -0.4"},
                          {-15, 10, true, "    -1.5"},
                          {1000, 20, false, "    50.0"},
                          {-4, 10, false, "     0.4"},
                          {5, 0, true, "     0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(careerFractionText(c.n, c.d, c.sign), c.text) << c.n << "/" << c.d;
}

// An empty leader entry (nothing counted yet, or no player or team) leaves
// its cell blank instead of reading a name from outside the lists.
TEST(CareerRecordTexts, LeaderCells) {
    // Three entries make index 2 the last valid player and 3 the first one past the end, which the
    // blank cases below use.
    allPlayers.assign(3, MasterPlayer_s{});
    std::strncpy(allPlayers[2].p.c.last_name, "Runner", sizeof allPlayers[2].p.c.last_name - 1);
    std::strncpy(abbrs[4], "ABC", sizeof abbrs[4] - 1);
    leader_s e{};
    e.player = 2, e.team = 4;
    e.c[0] = 10, e.c[1] = 55;
    EXPECT_EQ(leadingRusherText(e), "Runner (ABC)\n55 yds (5.50 ave)");
    EXPECT_EQ(leadingReceiverText(e), "Runner (ABC)\n55 yds (5.50 ave)");
    // The passer's entry uses the slots differently from the rusher's: attempts, completions,
    // interceptions, yards, touchdowns. The yards therefore move from slot 1 to slot 3.
    e.c[0] = 20, e.c[1] = 10, e.c[2] = 1, e.c[3] = 250, e.c[4] = 2;
    EXPECT_EQ(leadingPasserText(e).rfind("Runner (ABC)\n", 0), 0u);
    EXPECT_NE(leadingPasserText(e).find("(250 yds)"), std::string::npos);
    struct Empty {
        int count, player, team;
    };
    for (const Empty& x :
         {Empty{0, 2, 4}, Empty{5, -1, 4}, Empty{5, 3, 4}, Empty{5, 2, -1}, Empty{5, 2, 32}}) {
        // Starts again from the filled entry, so a case spoils just one of count, player and team.
        // The expected cell is a single space, not an empty string.
        leader_s m = e;
        m.c[0] = x.count, m.player = x.player, m.team = x.team;
        EXPECT_EQ(leadingPasserText(m), " ");
        EXPECT_EQ(leadingRusherText(m), " ");
        EXPECT_EQ(leadingReceiverText(m), " ");
    }
    // allPlayers is shared by the whole program, so the made-up players must not stay for the next
    // test.
    allPlayers.clear();
}

// A count below 0 (a damaged season) still names the leader: the rusher's
// and receiver's average reads 0, the passer's rating is worked as usual.
TEST(CareerRecordTexts, NegativeCountCells) {
    allPlayers.assign(3, MasterPlayer_s{});
    std::strncpy(allPlayers[2].p.c.last_name, "Runner", sizeof allPlayers[2].p.c.last_name - 1);
    std::strncpy(abbrs[4], "ABC", sizeof abbrs[4] - 1);
    struct Case {
        int count, yards;
        const char *yards_cell, *passer_cell;
    };
    // With 4 attempts, 2 completions, 10 yards, 1 touchdown and 1 interception, the rating's four
    // parts are 1, 0, 2.375 and 0 after being held between 0 and 2.375; 3.375 / 6 * 100 gives
    // 56.25. With -3 attempts and 55 yards only the interception part is left, at its top, and
    // 2.375 / 6 * 100 gives 39.58.
    const Case cases[] = {
        {-3, 55, "Runner (ABC)\n55 yds (0.00 ave)", "Runner (ABC)\n39.58 (55 yds)"},
        {-1, -12, "Runner (ABC)\n-12 yds (0.00 ave)", "Runner (ABC)\n77.08 (-12 yds)"},
        {4, 10, "Runner (ABC)\n10 yds (2.50 ave)", "Runner (ABC)\n56.25 (10 yds)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        leader_s e{};
        e.player = 2, e.team = 4;
        e.c[0] = c.count, e.c[1] = c.yards;  // rushes or receptions, yards
        EXPECT_EQ(leadingRusherText(e), c.yards_cell);
        EXPECT_EQ(leadingReceiverText(e), c.yards_cell);
        // Attempts, completions, interceptions, yards, touchdowns.
        e.c[1] = 2, e.c[2] = 1, e.c[3] = c.yards, e.c[4] = 1;
        EXPECT_EQ(leadingPasserText(e), c.passer_cell);
    }
    allPlayers.clear();
}

}  // namespace
