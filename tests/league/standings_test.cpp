/*
 * Checks the ranking of teams and the playoff bracket built from it. The first test compares
 * hand-made records directly with sort_recs(). The playoff tests fill curr_season.standings with
 * fixed win totals, then alternate assignPlayoffMatchups() for a round with set_game() for its
 * results. That order matters, because each round is paired from the winners of the one before.
 * Weeks 17 to 20 hold the four rounds, and their game numbers run on from 256 to 266.
 */
#include "league/standings.h"

#include <gtest/gtest.h>

#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/records_reset.h"

namespace {

// Builds a record with every tie-break figure at 0, so rows from here differ only in wins, losses
// and ties until with() fills in the rest. Divisions 0 to 3 belong to conference 0, the others to
// conference 1.
team_rec_s row(int team, int division, int w, int l, int t) {
    team_rec_s r{};
    r.team = static_cast<int16_t>(team);
    r.division = static_cast<int16_t>(division);
    r.conference = static_cast<int16_t>(division < 4 ? 0 : 1);
    r.wins = static_cast<int16_t>(w);
    r.losses = static_cast<int16_t>(l);
    r.ties = static_cast<int16_t>(t);
    return r;
}

// Takes the record by value and returns the changed copy, so it can wrap row() inside a table
// entry.
team_rec_s with(team_rec_s r, int div_w, int div_l, int conf_w, int conf_l, int div_pd, int pd) {
    r.division_wins = static_cast<int16_t>(div_w);
    r.division_losses = static_cast<int16_t>(div_l);
    r.conference_wins = static_cast<int16_t>(conf_w);
    r.conference_losses = static_cast<int16_t>(conf_l);
    r.division_point_diff = static_cast<int16_t>(div_pd);
    r.point_diff = static_cast<int16_t>(pd);
    return r;
}

// Reduces a comparison result to -1, 0 or 1, because the tests rely on the sign of sort_recs() and
// not on its size.
int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

TEST(Standings, TieRules) {
    struct Case {
        const char* name;
        team_rec_s a;
        team_rec_s b;
        int expected;  // -1: a ranks first, 1: b does, 0: a tie
    };
    // Where a criterion decides, later ones often point the other way, so a wrong order of
    // criteria shows up. In the first rivals case a leads the division 4-2 to 3-3 and ranks first,
    // although b has the better conference record (9-3 to 8-4) and point difference (90 to -50).
    // In the case across conferences a leads in everything but the last figure, and b wins by 11
    // to 10.
    const Case cases[] = {
        {"more wins first, losses notwithstanding", row(0, 0, 10, 6, 0), row(1, 0, 9, 3, 0), -1},
        {"then fewer losses", row(0, 0, 9, 7, 0), row(1, 0, 9, 6, 1), 1},
        {"then fewer ties", row(0, 0, 9, 7, 1), row(1, 0, 9, 7, 0), 1},
        {"rivals: the division record before the point difference",
         with(row(0, 0, 9, 7, 0), 4, 2, 8, 4, 0, -50), with(row(1, 0, 9, 7, 0), 3, 3, 9, 3, 40, 90),
         -1},
        {"rivals: then the conference record", with(row(0, 0, 9, 7, 0), 3, 3, 7, 5, 50, 90),
         with(row(1, 0, 9, 7, 0), 3, 3, 8, 4, 0, 0), 1},
        {"rivals: then the division point difference",
         with(row(0, 0, 9, 7, 0), 3, 3, 8, 4, 10, -20), with(row(1, 0, 9, 7, 0), 3, 3, 8, 4, 5, 80),
         -1},
        {"same conference: the conference record, not the division's",
         with(row(0, 0, 9, 7, 0), 0, 6, 8, 4, 0, 0), with(row(8, 1, 9, 7, 0), 6, 0, 7, 5, 90, 90),
         -1},
        {"same conference: no division point difference",
         with(row(0, 0, 9, 7, 0), 3, 3, 8, 4, 90, 10),
         with(row(8, 1, 9, 7, 0), 3, 3, 8, 4, -90, 20), 1},
        {"other conference: only the point difference",
         with(row(0, 0, 9, 7, 0), 6, 0, 12, 0, 90, 10),
         with(row(14, 4, 9, 7, 0), 0, 6, 0, 12, -90, 11), 1},
        {"every criterion equal", with(row(0, 0, 9, 7, 0), 3, 3, 8, 4, 5, 10),
         with(row(1, 0, 9, 7, 0), 3, 3, 8, 4, 5, 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sign(sort_recs(c.a, c.b)), c.expected);
        // Swapping the arguments must turn the sign round, and a tie must stay a tie.
        EXPECT_EQ(sign(sort_recs(c.b, c.a)), -c.expected);
    }
}

// Gives each playoff test a season with known standings and an empty schedule. Within each
// conference the four division winners have different win totals, and so do the two wild cards, so
// no seed hangs on a tie-break.
class PlayoffTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        std::memset(&curr_season, 0, sizeof curr_season);
        // Each team's wins: the division winners and wild cards below stand
        // out; everyone else has 4-8 wins.
        const int wins[32] = {12, 11, 5, 9,  4, 10, 6,  7, 11, 3,  8, 6, 10, 5,  13, 12,
                              4,  7,  8, 11, 3, 6,  11, 5, 4,  10, 6, 7, 4,  12, 5,  8};
        for (int t = 0; t < 32; ++t) {
            curr_season.standings[t].wins = static_cast<int16_t>(wins[t]);
            // Wins and losses add up to 16, so there are no ties.
            curr_season.standings[t].losses = static_cast<int16_t>(16 - wins[t]);
        }
        // Team 22 (11 wins) is a division rival of 29 (12): a wild card.
    }

    // Records a final score in both rows of a game that has already been paired. The visitor's row
    // holds home + 1 and the home row ~visitor: for 5 at 12 that is 13 and -6. The complement
    // keeps team 0 recognisable as a visitor, since ~0 is -1. A failed ASSERT leaves this helper
    // but not the test that called it.
    static void set_game(int w, int visitor, int home, int v_points, int h_points) {
        new_opp_s& v = curr_season.schedule[w][visitor];
        new_opp_s& h = curr_season.schedule[w][home];
        ASSERT_EQ(v.opponent, home + 1);
        ASSERT_EQ(h.opponent, ~visitor);
        v.points[5] = static_cast<uint8_t>(v_points);
        v.opp_points[5] = static_cast<uint8_t>(h_points);
        h.points[5] = static_cast<uint8_t>(h_points);
        h.opp_points[5] = static_cast<uint8_t>(v_points);
        v.played = h.played = 1;
    }

    // Checks that the two rows of a game mirror each other, carry the same game number and name
    // their own team.
    static void expect_game(int w, int visitor, int home, int number) {
        const new_opp_s& v = curr_season.schedule[w][visitor];
        const new_opp_s& h = curr_season.schedule[w][home];
        EXPECT_EQ(v.opponent, home + 1) << "visitor " << visitor;
        EXPECT_EQ(h.opponent, ~visitor) << "home " << home;
        EXPECT_EQ(v.game_number, number);
        EXPECT_EQ(h.game_number, number);
        EXPECT_EQ(v.team, visitor);
        EXPECT_EQ(h.team, home);
    }
};

TEST_F(PlayoffTest, SeedsWildCardsAndTheWildCardRound) {
    assignPlayoffMatchups(17);
    // Division winners come before wild cards whatever their wins: team 3 is seeded fourth with 9,
    // while teams 1 and 5 are wild cards with 11 and 10.
    const int8_t seeds[2][4] = {{0, 8, 12, 3}, {14, 29, 19, 25}};
    const int8_t wild[2][2] = {{1, 5}, {15, 22}};
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(curr_season.division_winners[c][k], seeds[c][k]);
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(curr_season.wild_cards[c][k], wild[c][k]);
        }
    }
    int marked = 0;
    for (int t = 0; t < 32; ++t) marked += curr_season.standings[t].made_playoffs;
    // Two conferences with four division winners and two wild cards each.
    EXPECT_EQ(marked, 12);
    expect_game(17, 5, 12, 256);  // W2 at S3
    expect_game(17, 1, 3, 257);   // W1 at S4
    expect_game(17, 22, 19, 258);
    expect_game(17, 15, 25, 259);
    EXPECT_EQ(curr_season.schedule[17][0].opponent, kOppNoGame);  // the top seeds rest
    EXPECT_EQ(curr_season.schedule[17][8].opponent, kOppNoGame);
}

// The survivors are listed as S1, S2, S3, S4, W1, W2 without the losers; the last then visits the
// first and the third visits the second. If W2 and S4 win, the list is 0, 8, 3, 5, which gives 5
// at 0 and 3 at 8.
TEST_F(PlayoffTest, DivisionRoundPairsTheSurvivorsInSeedOrder) {
    struct Case {
        const char* name;
        bool s3_wins;  // over W2
        bool s4_wins;  // over W1
        int first_visitor, first_home, second_visitor, second_home;
    };
    // Conference 1: S1 0, S2 8, S3 12, S4 3, W1 1, W2 5.
    const Case cases[] = {
        {"both seeds win", true, true, 3, 0, 12, 8},
        {"both wild cards win", false, false, 5, 0, 1, 8},
        {"S3 and W1 win", true, false, 1, 0, 12, 8},
        {"W2 and S4 win", false, true, 5, 0, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp() once per test, so each further case calls it itself to drop
        // the previous bracket and results.
        SetUp();
        assignPlayoffMatchups(17);
        set_game(17, 5, 12, c.s3_wins ? 10 : 20, c.s3_wins ? 20 : 10);
        set_game(17, 1, 3, c.s4_wins ? 10 : 20, c.s4_wins ? 20 : 10);
        set_game(17, 22, 19, 3, 0);
        set_game(17, 15, 25, 3, 0);
        assignPlayoffMatchups(18);
        expect_game(18, c.first_visitor, c.first_home, 260);
        expect_game(18, c.second_visitor, c.second_home, 261);
        // Conference 2: both wild cards won.
        expect_game(18, 22, 14, 262);
        expect_game(18, 15, 29, 263);
    }
}

TEST_F(PlayoffTest, ChampionshipsAndTheFinalsHost) {
    assignPlayoffMatchups(17);
    set_game(17, 5, 12, 0, 7);
    set_game(17, 1, 3, 0, 7);
    set_game(17, 22, 19, 0, 7);
    set_game(17, 15, 25, 0, 7);
    assignPlayoffMatchups(18);
    set_game(18, 3, 0, 9, 7);    // S4 beats S1
    set_game(18, 12, 8, 9, 17);  // S2 beats S3
    set_game(18, 25, 14, 1, 2);
    set_game(18, 19, 29, 1, 2);
    assignPlayoffMatchups(19);
    // The second in seed order visits the first.
    expect_game(19, 3, 8, 264);
    expect_game(19, 29, 14, 265);
    // Both visitors win, which sends 3 and 29 to the final.
    set_game(19, 3, 8, 30, 3);
    set_game(19, 29, 14, 30, 3);

    struct Case {
        int draw;
        int visitor, home;
    };
    // The draws 49 and 50 lie on either side of the limit: the lower one makes conference 2's
    // champion the host, the higher one conference 1's.
    for (Case c : {Case{49, 3, 29}, Case{50, 29, 3}}) {
        SCOPED_TRACE(c.draw);
        // Clears the final paired by the previous case, so the checks see fresh rows.
        for (int t = 0; t < 32; ++t) curr_season.schedule[20][t] = new_opp_s{};
        random_testing::force_next({c.draw});
        assignPlayoffMatchups(20);
        // Nothing left in the queue means that the pairing really used the forced draw.
        EXPECT_EQ(random_testing::pending(), 0);
        expect_game(20, c.visitor, c.home, 266);
        EXPECT_EQ(curr_season.finalist_away, c.visitor);
        EXPECT_EQ(curr_season.finalist_home, c.home);
    }
}

// Expects team_rec in blocks of four rows, division d starting at row d * 4.
TEST_F(PlayoffTest, StandingsRowsComeInDivisionOrderRankedWithin) {
    determineProStandings(nullptr, nullptr);
    for (int d = 0; d < 8; ++d)
        for (int k = 0; k < 4; ++k) {
            const team_rec_s& r = team_rec[d * 4 + k];
            EXPECT_EQ(r.division, d);
            if (k > 0) {
                // Equal records may stand in either order, so 0 is accepted along with negative
                // results.
                EXPECT_LE(sort_recs(team_rec[d * 4 + k - 1], r), 0);
            }
            EXPECT_STREQ(r.name, names[r.team]);
        }
    // Teams 0 and 1 have 12 and 11 wins. Naming them outright checks the order without relying on
    // sort_recs(), which the loop above does.
    EXPECT_EQ(team_rec[0].team, 0);
    EXPECT_EQ(team_rec[1].team, 1);
}
