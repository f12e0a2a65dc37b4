/*
 * Checks what recording a finished game changes: its two schedule slots, the standings, the
 * season's statistics, the league's career records and the stored file. The fixture's record fills
 * the global game from a visitor's slot in the current week and passes it to
 * updateSeasonWithCompletedGame; the tests then read the shared records. Which of these change
 * depends on the week, the career flag and sim_mode, so all three must be set before record runs.
 */
#include "league/season_recording.h"

#include <gtest/gtest.h>

#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

// Standing of one team after its game; the triples are wins, losses and ties. pd is points scored
// less points allowed, and division_pd moves only in division games: 24-17 there gives 7 in both,
// while 3-10 against another division gives 0 and -7.
struct Expected {
    int wlt[3];
    int division[3];
    int conference[3];
    int division_pd;
    int pd;
};

void expect_standing(int t, const Expected& e) {
    SCOPED_TRACE(t);
    const season_standing_s s = curr_season.standings[t];
    EXPECT_EQ(s.wins, e.wlt[0]);
    EXPECT_EQ(s.losses, e.wlt[1]);
    EXPECT_EQ(s.ties, e.wlt[2]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.division_wlt[k], e.division[k]);
        EXPECT_EQ(s.conference_wlt[k], e.conference[k]);
    }
    EXPECT_EQ(s.division_point_diff, e.division_pd);
    EXPECT_EQ(s.point_diff, e.pd);
}

}  // namespace

// Week 1 of the fixed schedule: 1 at 0 and 7 at 8 are division games, 11 at
// 3 a conference game between divisions, 15 at 4 crosses the conferences.
TEST_F(SeasonFixture, RegularSeasonGamesCountByDivisionAndConference) {
    new_single_season();
    struct Case {
        const char* name;
        int visitor, home;
        int v_points, h_points;
        Expected visitor_e, home_e;
    };
    // Each team plays in one case only, so an expectation is the outcome of a single game although
    // the season is not reset between cases.
    const Case cases[] = {
        {"division tie",
         1,
         0,
         7,
         7,
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, 0, 0},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, 0, 0}},
        {"division game",
         7,
         8,
         24,
         17,
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, 7, 7},
         {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, -7, -7}},
        {"conference game",
         11,
         3,
         3,
         10,
         {{0, 1, 0}, {0, 0, 0}, {0, 1, 0}, 0, -7},
         {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0, 7}},
        {"across the conferences",
         15,
         4,
         30,
         0,
         {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 30},
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, 0, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ties the table to the fixed schedule, since record finds the host from the slot and not
        // from c.home.
        ASSERT_EQ(curr_season.schedule[0][c.visitor].opponent, c.home + 1);
        // The visitor scores in quarter index 1 and the host in index 0, so swapped sides or
        // quarters would show below.
        record(c.visitor, {0, c.v_points, 0, 0, 0}, {c.h_points, 0, 0, 0, 0});
        expect_standing(c.visitor, c.visitor_e);
        expect_standing(c.home, c.home_e);
        const new_opp_s& v = curr_season.schedule[0][c.visitor];
        const new_opp_s& h = curr_season.schedule[0][c.home];
        EXPECT_EQ(v.played, 1);
        EXPECT_EQ(h.played, 1);
        EXPECT_EQ(v.points[1], c.v_points);
        EXPECT_EQ(v.points[5], c.v_points);
        EXPECT_EQ(v.opp_points[0], c.h_points);
        EXPECT_EQ(h.points[0], c.h_points);
        EXPECT_EQ(h.opp_points[5], c.v_points);
        EXPECT_EQ(curr_season.stats[c.home].own.points, c.h_points);
        EXPECT_EQ(curr_season.stats[c.home].opp.points, c.v_points);
    }
    // A single season never touches the league's career records.
    for (const TeamAttrs_s& a : allTeams) {
        EXPECT_EQ(a.career_wlt[0] + a.career_wlt[1] + a.career_wlt[2], 0);
    }
    // The game is kept for review under its number.
    EXPECT_EQ(reviewGames[curr_season.schedule[0][15].game_number].used, 1);
}

TEST_F(SeasonFixture, PlayoffGamesMarkTheRunAndLeaveTheRecordAlone) {
    new_single_season();
    // Writes both slots of a playoff game by hand. Visitor 6 at host 2 stores 3 for the visitor
    // and ~6 = -7 for the host, with one game number on both.
    auto pair = [](int w, int visitor, int home, int number) {
        curr_season.schedule[w][visitor].opponent = static_cast<int8_t>(home + 1);
        curr_season.schedule[w][home].opponent = static_cast<int8_t>(~visitor);
        curr_season.schedule[w][visitor].game_number = number;
        curr_season.schedule[w][home].game_number = number;
    };
    struct Case {
        int week;
        int loser_result;
        int winner_result;
        int champion_mark;
    };
    // Team 2 loses in each round and its result is the round, 1-4. The winner keeps 0 until the
    // final gives it 5.
    for (Case c : {Case{17, 1, 0, 0}, Case{18, 2, 0, 0}, Case{19, 3, 0, 0}, Case{20, 4, 5, 1}}) {
        SCOPED_TRACE(c.week);
        // record looks for the visitor's slot in curr_season.week, so this must be the week that
        // pair fills.
        curr_season.week = static_cast<int8_t>(c.week);
        // Playoff numbers follow the regular 0-255: weeks 17-20 give 256-259.
        pair(c.week, 6, 2, 256 + c.week - 17);
        record(6, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 0});  // won in overtime
        const season_standing_s winner = curr_season.standings[6];
        const season_standing_s loser = curr_season.standings[2];
        EXPECT_EQ(loser.playoff_result & 0xff, c.loser_result);
        EXPECT_EQ(winner.playoff_result & 0xff, c.winner_result);
        EXPECT_EQ(winner.won_conference, c.week >= 19 ? 1 : 0);
        EXPECT_EQ(winner.won_championship, c.champion_mark);
        EXPECT_EQ(loser.won_conference, 0);
        EXPECT_EQ(winner.wins + winner.losses + winner.ties, 0);
        EXPECT_EQ(curr_season.stats[6].own.points, 0);
        EXPECT_EQ(curr_season.schedule[c.week][6].points[4], 3);
    }
}

TEST_F(SeasonFixture, CareerRecordsCountOnlyRegularSeasonGames) {
    new_career(0);
    record(1, {0, 0, 0, 0, 0}, {0, 0, 0, 10, 0});
    EXPECT_EQ(allTeams[0].career_wlt[0], 1);
    EXPECT_EQ(allTeams[0].career_point_diff, 10);
    EXPECT_EQ(allTeams[1].career_wlt[1], 1);
    EXPECT_EQ(allTeams[1].career_point_diff, -10);
    EXPECT_EQ(allTeams[0].career_totals[24], 10);  // the team's career points
    curr_season.week = 17;
    curr_season.schedule[17][1].opponent = 1;
    curr_season.schedule[17][0].opponent = ~int8_t{1};
    curr_season.schedule[17][1].game_number = 256;
    curr_season.schedule[17][0].game_number = 256;
    record(1, {0, 0, 0, 0, 0}, {0, 0, 0, 10, 0});
    // The second 10-0 falls in week 17, a playoff week, so both counts stay at 1.
    EXPECT_EQ(allTeams[0].career_wlt[0], 1);
    EXPECT_EQ(allTeams[1].career_wlt[1], 1);
}

TEST_F(SeasonFixture, OnlyCoachedAndSingleSimulatedGamesWriteTheSeason) {
    new_single_season();
    // Reads the stored season into a separate record, so curr_season cannot answer for the file.
    auto stored_played = [](int visitor) {
        auto s = std::make_unique<new_season_s>();
        EXPECT_EQ(readSeasonStruct(0, *s), 1);
        return s->schedule[0][visitor].played;
    };
    struct Case {
        int16_t mode;
        int visitor;
        bool written;
    };
    // Each case records another visitor of the first week, so a mark from an earlier write cannot
    // pass for this one.
    for (Case c : {Case{kSimWeek, 1, false}, Case{kSimSeason, 7, false}, Case{kSimNone, 11, true},
                   Case{kSimOneGame, 15, true}}) {
        SCOPED_TRACE(c.mode);
        sim_mode = c.mode;
        record(c.visitor, {7, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        sim_mode = kSimNone;
        EXPECT_EQ(stored_played(c.visitor), c.written ? 1 : 0);
    }
}
