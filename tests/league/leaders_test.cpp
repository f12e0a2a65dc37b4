/*
 * Checks how the leader lists are compiled and ordered, from seasons and careers filled in by
 * hand. Tests write raw figures into the shared globals, call a compile function with a column
 * number, then read the sorted rows from leaders or teamLeaders. The week, the career flag,
 * seasonViewing and sortDirection steer the result, so they must be set before the compile call.
 * The last tests also call the comparators directly, to pin down whole-number rates and to prove
 * that a sort over mixed entries is well defined.
 */
#include "league/leaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "league/season_record.h"
#include "records/career_record.h"

namespace {

// Each test starts from cleared records, with a season rather than a career in view. The rosters
// are numbered so that the expected player can be worked out from team and slot alone.
class Leaders : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        reset_leader_records();
        seasonViewing = 0;
        for (int t = 0; t < kNumTeams; ++t) {
            uint16_t entries[kRosterSize];
            // Slot k of team t holds player t * kRosterSize + k, so no player is on two teams and
            // a row in the wrong place shows up as a wrong number.
            for (int k = 0; k < kRosterSize; ++k)
                entries[k] = static_cast<uint16_t>(t * kRosterSize + k);
            std::memcpy(&curr_season.roster[t], entries, sizeof entries);
            // Two digits with a leading zero make alphabetical order the same as team order, which
            // the sort by team name relies on.
            std::snprintf(allTeams[t].h.name, sizeof allTeams[t].h.name, "Team %02d", t);
        }
    }
    // Returns a reference into the live season, so a test sets figures by assigning through it.
    static playerFullStats_s& block(int t, int b) { return curr_season.stats[t].player[b]; }
    // Inverse of the numbering in SetUp: the player whose figures are in block b of team t. It
    // holds because block b belongs to roster slot b.
    static int player_of(int t, int b) { return t * kRosterSize + b; }
};

TEST_F(Leaders, MinimumsGrowWithTheWeekAndTheCareer) {
    struct Case {
        int week;
        bool career;
        int seasons, phase;
        int rushes, passes, kicks, sacks, ints, fumrec;
    };
    // The season rows fit 1 + 1.5 * week rushes, 2 + 2 * week passes and week / 2 kicks: week 16
    // gives 25, 34 and 8. A career with S seasons adds 10 * S rushes, 10 * S passes and 8 * S
    // kicks, so week 16 with S = 4 needs 24 + 41 = 65 rushes. Interceptions need S + 1, fumble
    // recoveries S / 2 + 1 in whole numbers.
    const Case cases[] = {
        {0, false, 0, 3, 1, 2, 0, 0, 1, 1},    {16, false, 0, 3, 25, 34, 8, 3, 1, 1},
        {0, true, 3, 0, 21, 22, 16, 0, 3, 2},  // Offseason: two seasons count
        {0, true, 3, 3, 31, 32, 24, 0, 4, 2},  // Season Play: three
        {16, true, 4, 3, 65, 74, 40, 4, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.week) + (c.career ? " career" : ""));
        curr_season.week = static_cast<int8_t>(c.week);
        curr_season.career_flag = c.career ? 1 : 0;
        // With the career flag set, -1 means the whole career and 0 or more picks one season; both
        // must agree for the career minimums to apply.
        seasonViewing = c.career ? -1 : 0;
        curr_career.seasons_completed = static_cast<int8_t>(c.seasons);
        curr_career.phase = static_cast<int8_t>(c.phase);
        leader_minimums_s m = leader_minimums();
        EXPECT_EQ(m.rushes, c.rushes);
        EXPECT_EQ(m.passes, c.passes);
        EXPECT_EQ(m.kicks, c.kicks);
        EXPECT_EQ(m.sacks, c.sacks);
        EXPECT_EQ(m.interceptions, c.ints);
        EXPECT_EQ(m.fumble_recoveries, c.fumrec);
    }
    // A career season viewed on its own uses the season minimums.
    curr_season.career_flag = 1;
    // Four completed seasons are still set from the last row, so the career view would ask for 41
    // rushes here; getting 1 shows that the viewed season decides.
    seasonViewing = 2;
    curr_season.week = 0;
    EXPECT_EQ(leader_minimums().rushes, 1);
}

// A player under the minimum stays on the list but ranks behind those who reach it, however good
// his figures: 300 yards on 6 rushes lose to 80 yards on 20.
TEST_F(Leaders, RushersShortOfTheMinimumGoLast) {
    curr_season.week = 4;  // 7 rushes needed
    block(3, 2).rush_att = 6;
    block(3, 2).rush_yds = 300;
    block(5, 3).rush_att = 20;
    block(5, 3).rush_yds = 80;
    block(9, 4).rush_att = 30;
    block(9, 4).rush_yds = 120;
    compile_rushing_leaders(1);  // by yards
    EXPECT_EQ(leaders[0].player, player_of(9, 4));
    EXPECT_EQ(leaders[0].team, 9);
    EXPECT_EQ(leaders[0].c[1], 120);
    EXPECT_EQ(leaders[1].player, player_of(5, 3));
    EXPECT_EQ(leaders[2].player, player_of(3, 2));  // best of those below the minimum
    // Fewest yards first now, so 80 comes before 120. Players without a rush have 0 yards and
    // would lead this list if the minimum did not keep them behind in this direction too.
    sortDirection = -1;
    compile_rushing_leaders(1);
    EXPECT_EQ(leaders[0].player, player_of(5, 3));
    EXPECT_EQ(leaders[1].player, player_of(9, 4));
}

// The tie-break ignores sortDirection: at 100 yards each, 8 receptions come before 5 whether the
// yards run down or up.
TEST_F(Leaders, ReceiversWithEqualYardsGoByReceptionsWhateverTheDirection) {
    curr_season.week = 0;
    block(1, 9).rec = 8;
    block(1, 9).rec_yds = 100;
    block(2, 11).rec = 5;
    block(2, 11).rec_yds = 100;
    for (int dir : {1, -1}) {
        sortDirection = dir;
        compile_receiving_leaders(1);
        // Only the relative order of the two matters, so their places are looked up rather than
        // fixed.
        auto pos = [](int player) {
            for (int k = 0; k < kLeaderEntries; ++k)
                if (leaders[k].player == player) return k;
            return -1;
        };
        EXPECT_LT(pos(player_of(1, 9)), pos(player_of(2, 11))) << dir;
    }
}

// Fewer is better in this column, so the default direction puts 2 before 5 before 9, the reverse
// of the yardage lists. All three have the same 100 attempts, well above the week 0 minimum.
TEST_F(Leaders, InterceptionsListStartsWithTheFewest) {
    curr_season.week = 0;
    const int ints[] = {9, 2, 5};
    for (int t = 0; t < 3; ++t) {
        block(t, 0).pass_att = 100;
        block(t, 0).pass_comp = 60;
        block(t, 0).pass_int = ints[t];
    }
    compile_passing_leaders(6);
    EXPECT_EQ(leaders[0].c[2], 2);
    EXPECT_EQ(leaders[1].c[2], 5);
    EXPECT_EQ(leaders[2].c[2], 9);
}

// The threshold is 5 * (week + 1), so week 1 asks for 10. Nine flawless attempts fall one short
// and rank behind a 20 for 40 passer.
TEST_F(Leaders, PasserRatingNeedsFiveAttemptsAWeek) {
    curr_season.week = 1;      // 10 attempts
    block(0, 0).pass_att = 9;  // perfect, but too few
    block(0, 0).pass_comp = 9;
    block(0, 0).pass_yds = 200;
    block(0, 0).pass_td = 4;
    block(1, 0).pass_att = 40;
    block(1, 0).pass_comp = 20;
    block(1, 0).pass_yds = 200;
    compile_passing_leaders(8);
    EXPECT_EQ(leaders[0].player, player_of(1, 0));
    EXPECT_EQ(leaders[1].player, player_of(0, 0));
}

TEST_F(Leaders, KickingPercentageShowsTheBestFirst) {
    curr_season.week = 0;
    block(0, kKickerBlock).fg_att = 10;
    block(0, kKickerBlock).fg_made = 6;
    block(1, kKickerBlock).fg_att = 10;
    block(1, kKickerBlock).fg_made = 9;
    // The rates are 60 and 90 percent on equal attempts, so only the percentage can decide the
    // order.
    compile_kicking_leaders(2);
    EXPECT_EQ(leaders[0].team, 1);
    EXPECT_EQ(leaders[1].team, 0);
    EXPECT_EQ(leaders[0].player, player_of(1, kKickerBlock));
}

TEST_F(Leaders, TeamThirdDownRates) {
    for (int t = 0; t < kNumTeams; ++t) {
        curr_season.stats[t].own.third_downs = t == 5 ? 0 : 100;
        // Rates run from 30 percent for team 0 to 61 for team 31. Team 5 has 35 conversions but no
        // third downs, so its rate cannot be computed and it must land in the last place, after
        // team 0.
        curr_season.stats[t].own.third_conv = 30 + t;
    }
    compile_team_downs_leaders(6);
    EXPECT_EQ(teamLeaders[0].team, 31);
    EXPECT_EQ(teamLeaders[30].team, 0);
    EXPECT_EQ(teamLeaders[31].team, 5);  // no third downs: last
}

// Third-down rates compare in whole conversions per thousand, in either
// direction; a team without a third down goes last in both.
TEST(LeaderComparators, ThirdDownRatesInWholeThousandths) {
    // Rates are cut down, not rounded: 70 of 201 and 77 of 221 both give 348 and tie, while 700 of
    // 2001 gives 349 and loses to 350. Rounding would turn that last pair into a tie.
    const struct {
        const char* name;
        int downs_a, conv_a, downs_b, conv_b;
        int order;  // at direction 1: -1 a first, 0 equal, 1 b first
    } kCases[] = {
        {"350.0 over 348.3", 200, 70, 201, 70, -1},
        {"348.3 under 348.4: equal", 201, 70, 221, 77, 0},
        {"350.0 and 350.0", 200, 70, 2000, 700, 0},
        {"349.9 under 350.0", 2001, 700, 200, 70, 1},
        {"no third downs last", 0, 0, 100, 1, 1},
        {"neither has any", 0, 0, 0, 0, 0},
    };
    // Only the sign of a comparator's result has meaning, so it is reduced to -1, 0 or 1 before
    // comparing.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        leader_s a{}, b{};
        a.c[3] = c.downs_a, a.c[4] = c.conv_a;
        b.c[3] = c.downs_b, b.c[4] = c.conv_b;
        sortDirection = 1;
        EXPECT_EQ(sign(sort_leaders_by_third_conv_pct(a, b)), c.order);
        EXPECT_EQ(sign(sort_leaders_by_third_conv_pct(b, a)), -c.order);
        sortDirection = -1;
        // Reversing the direction flips the expected order only when both sides have a rate.
        const bool none = c.downs_a == 0 || c.downs_b == 0;
        EXPECT_EQ(sign(sort_leaders_by_third_conv_pct(a, b)), none ? c.order : -c.order);
    }
    // sortDirection is global and this test has no fixture, so the default goes back for whatever
    // runs next in the process.
    sortDirection = 1;
}

// Teams 12 and 20 share 50 wins, above the 31 that any other team can have, so the first two rows
// depend on the tie-break alone.
TEST_F(Leaders, CareerRecordsPutTheUsersTeamFirstOnATie) {
    curr_career.user_team = 12;
    for (int t = 0; t < kNumTeams; ++t)
        allTeams[t].career_wlt[0] = static_cast<int16_t>(t == 12 || t == 20 ? 50 : t);
    compile_career_records_leaders(1);
    EXPECT_EQ(teamLeaders[0].team, 12);
    EXPECT_EQ(teamLeaders[1].team, 20);
    EXPECT_STREQ(teamLeaders[0].text, "Team 12");
    sortDirection = -1;
    compile_career_records_leaders(0);  // by name: the user's team still first
    EXPECT_EQ(teamLeaders[0].team, 12);
    EXPECT_EQ(teamLeaders[1].team, 0);
    allTeams[3].career_wlt[0] = 8;
    allTeams[3].career_wlt[2] = 2;  // two ties add a win
    sortDirection = 1;
    compile_career_records_leaders(1);
    // Team 3 now counts 8 + 2 / 2 = 9 wins, level with team 9, so its row is searched for by team
    // instead of assumed.
    for (int k = 0; k < kNumTeams; ++k) {
        if (teamLeaders[k].team == 3) {
            EXPECT_EQ(teamLeaders[k].c[0], 9);
        }
    }
}

// The expected order is built independently here and compared with a list compiled from 73
// players, five batches of 14 and one of 3.
TEST_F(Leaders, CareerListsRunOverEveryPlayerInBatches) {
    curr_season.career_flag = 1;
    seasonViewing = -1;
    curr_career.seasons_completed = 1;
    curr_career.phase = 3;     // S = 1: 11 rushes in week 0
    const int n = 14 * 5 + 3;  // a short last batch
    allPlayers.assign(n, MasterPlayer_s{});
    std::vector<std::pair<int, int>> expected;  // yards, index
    for (int i = 0; i < n; ++i) {
        career_player_stats_s c{};
        c.rush_att = (i % 4 == 0) ? 5 : 20;  // every fourth player is short of the minimum
        // 37 and 101 share no factor and i stays below 101, so no two players have equal yards and
        // the order has no ties. Player 30 leads with 100; player 60 has 99 but only 5 rushes, so
        // player 19 with 97 comes second.
        c.rush_yds = (i * 37) % 101;
        std::memcpy(allPlayers[i].career_stats, &c, sizeof c);
        allPlayers[i].p.c.career_rostered = static_cast<int8_t>(i % 32);
        if (c.rush_att >= 11) expected.push_back({c.rush_yds, i});
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](auto a, auto b) { return a.first > b.first; });
    compile_career_rushing_leaders(1);
    // expected holds the 54 players who reach the minimum, so kLeaderEntries must not exceed that.
    for (int k = 0; k < kLeaderEntries; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(leaders[k].c[1], expected[k].first);
        EXPECT_EQ(leaders[k].team, expected[k].second % 32);
    }
    // Nobody appears twice.
    std::vector<int> seen;
    for (int k = 0; k < kLeaderEntries; ++k) seen.push_back(leaders[k].player);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

// Every comparator orders a mixed set of entries as a strict weak ordering
// in both directions, so a stable sort gives one answer on every library.
TEST_F(Leaders, EveryComparatorIsAStrictWeakOrdering) {
    std::vector<leader_s> entries;
    for (int i = 0; i < 24; ++i) {
        leader_s e{};
        e.team = i % 32;
        std::snprintf(e.text, sizeof e.text, "T%d", i % 7);
        // Values lie between -1 and 12, so 24 entries must repeat some in each column. Ties, zeros
        // and negatives are where an inconsistent tie-break would show.
        for (int k = 0; k < 6; ++k) e.c[k] = ((i * (k + 3) * 7) % 13) - (i % 5 == 0 ? 1 : 0);
        if (i % 6 == 0) e.c[0] = 0;
        if (i == 3) e.c[3] = 145;
        entries.push_back(e);
    }
    curr_season.week = 1;
    leader_minimums();
    // A failure is reported by position in this array, counted from 0, so a new comparator is best
    // added at the end.
    const leader_cmp all[] = {
        sort_leaders_by_rushes,
        sort_leaders_by_rushyds,
        sort_leaders_by_rushavg,
        sort_leaders_by_rushtds,
        sort_leaders_by_fumbles,
        sort_leaders_by_rushlong,
        sort_leaders_by_comp,
        sort_leaders_by_att,
        sort_leaders_by_pct,
        sort_leaders_by_int,
        sort_leaders_by_passyds,
        sort_leaders_by_passavg,
        sort_leaders_by_passtds,
        sort_leaders_by_passlong,
        sort_leaders_by_qbrating,
        sort_leaders_by_recpts,
        sort_leaders_by_recptyds,
        sort_leaders_by_recptavg,
        sort_leaders_by_recpttds,
        sort_leaders_by_recptlong,
        sort_leaders_by_total_rushing,
        sort_leaders_by_total_passing,
        sort_leaders_by_total_receiving,
        sort_leaders_by_totalyds,
        sort_leaders_by_totaltds,
        sort_leaders_by_total_points,
        sort_leaders_by_st1,
        sort_leaders_by_st5,
        sort_leaders_by_total_firstdowns,
        sort_leaders_by_third_conv_pct,
        sort_leaders_by_def_tackles,
        sort_leaders_by_def_sacks,
        sort_leaders_by_def_ints,
        sort_leaders_by_def_fumrec,
        sort_leaders_by_def_tds,
        sort_kicking_leaders_by_fga,
        sort_kicking_leaders_by_fgm,
        sort_kicking_leaders_by_fg_pct,
        sort_kicking_leaders_by_longest,
        sort_kicking_leaders_by_xpa,
        sort_kicking_leaders_by_xpm,
        sort_kicking_leaders_by_pts,
        sort_punting_leaders_by_punts,
        sort_punting_leaders_by_yds,
        sort_punting_leaders_by_avg,
        sort_punting_leaders_by_longest,
        sort_punting_leaders_by_blocked,
        sort_punting_leaders_by_in_20,
        sort_punting_leaders_by_touchbacks,
        sort_kret_leaders_by_returns,
        sort_kret_leaders_by_yards,
        sort_kret_leaders_by_avg,
        sort_kret_leaders_by_longest,
        sort_kret_leaders_by_tds,
        sort_career_records_teamname,
        sort_career_records_wins,
        sort_career_records_losses,
        sort_career_records_ties,
        sort_career_records_win_loss_pct,
        sort_career_records_playoffs,
        sort_career_records_won_conf,
        sort_career_records_champion,
    };
    // Entry 4 belongs to this team, which brings the user's team preference into the career
    // comparators.
    curr_career.user_team = 4;
    // The minimums are taken when a list is compiled.
    compile_rushing_leaders(0);
    const size_t n = entries.size();
    for (int dir : {1, -1}) {
        sortDirection = dir;
        for (size_t f = 0; f < std::size(all); ++f) {
            SCOPED_TRACE("comparator " + std::to_string(f) + " direction " + std::to_string(dir));
            leader_cmp cmp = all[f];
            auto less = [&](size_t i, size_t j) { return cmp(entries[i], entries[j]) < 0; };
            auto equiv = [&](size_t i, size_t j) { return !less(i, j) && !less(j, i); };
            int failures = 0;
            for (size_t i = 0; i < n && failures == 0; ++i) {
                if (less(i, i)) ++failures;
                for (size_t j = 0; j < n; ++j) {
                    // Swapping the arguments must swap the sign, otherwise the result would depend
                    // on which entry the sort passes first.
                    if ((cmp(entries[i], entries[j]) < 0) != (cmp(entries[j], entries[i]) > 0))
                        ++failures;
                    for (size_t k = 0; k < n; ++k) {
                        if (less(i, j) && less(j, k) && !less(i, k)) ++failures;
                        // Being tied must carry over as well: if i ties with j and j with k, then
                        // i ties with k. A tie-break applied to only some pairs can pass the check
                        // above and still fail this one.
                        if (equiv(i, j) && equiv(j, k) && !equiv(i, k)) ++failures;
                    }
                }
            }
            EXPECT_EQ(failures, 0);
        }
    }
}

}  // namespace
