/*
 * Simulates single games, whole weeks and whole seasons, and checks what each run leaves in
 * curr_season, in the stored season and in the run flags. The tests start from new_single_season()
 * and bring the schedule to the wanted week, mostly with record_week() and
 * determineScheduleWeek(). They then raise the thread flag of the week or season run and call the
 * simulation directly, so the results can be read as soon as it returns. A finished run has to
 * lower its flag and put sim_mode back to kSimNone.
 */
#include "league/simulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_hooks.h"
#include "core/game_fixture.h"
#include "league/season_fixture.h"
#include "league/sim_workers.h"

using kvtest::games_in_week;
using kvtest::SeasonFixture;

namespace {

// Counts the games of week w still to be played. A visitor's row holds its host's index plus 1 and
// a home row a negative code, so accepting only 1 to 32 counts each game once although it fills
// two rows.
int unplayed_games(int w) {
    int n = 0;
    for (int t = 0; t < 32; ++t) {
        const new_opp_s& slot = curr_season.schedule[w][t];
        if (slot.opponent > 0 && slot.opponent <= 32 && slot.played == 0) ++n;
    }
    return n;
}

// Reads the season back from storage, so that a test can tell what was written from what merely
// sits in curr_season. A failed read is reported without ending the test.
std::unique_ptr<new_season_s> stored_season() {
    auto s = std::make_unique<new_season_s>();
    EXPECT_EQ(readSeasonStruct(0, *s), 1);
    return s;
}

}  // namespace

TEST_F(SeasonFixture, OtherGamesOfTheWeekLeaveExactlyOneTeamsGame) {
    new_single_season();
    curr_season.week = 5;  // week 6: some teams on a bye
    int home = -1, away = -1, bye = -1;
    for (int t = 0; t < 32; ++t) {
        const int8_t code = curr_season.schedule[5][t].opponent;
        if (code < 0 && home < 0) home = t;
        if (code > 0 && code <= 32 && away < 0) away = t;
        if (code == kOppBye) bye = t;
    }
    struct Case {
        const char* name;
        int team;
        // One game stays open when the team plays that week, none when it is on a bye.
        int left;
    };
    for (const Case& c :
         {Case{"at home", home, 1}, Case{"away", away, 1}, Case{"on a bye", bye, 0}}) {
        SCOPED_TRACE(c.name);
        // The run of the previous case marked games as played, so the whole week is opened again.
        for (int t = 0; t < 32; ++t) curr_season.schedule[5][t].played = 0;
        // Raised here as a caller would do; otherwise the check for 0 after the run would prove
        // nothing.
        simulatingWeekThread.store(1);
        simulateOthers(c.team);
        EXPECT_EQ(unplayed_games(5), c.left);
        EXPECT_EQ(curr_season.schedule[5][c.team].played, 0);  // its game, or its bye
        EXPECT_EQ(sim_mode, kSimNone);
        EXPECT_EQ(simulatingWeekThread.load(), 0);
        EXPECT_FALSE(dispatcher_stalled);
        // The week's results reached the file at the end.
        auto stored = stored_season();
        EXPECT_EQ(stored->schedule[5][c.team].played, 0);
        // With the bye team left out, the away team's game is surely among the simulated ones. In
        // the other cases it may be the very game that was left open.
        if (c.team == bye) {
            EXPECT_EQ(stored->schedule[5][away].played, 1);
        }
    }
}

TEST_F(SeasonFixture, WeekSimulationMovesPastACompleteWeekFirst) {
    new_single_season();
    record_week();
    ASSERT_EQ(curr_season.week, 0);
    // Week 0 is complete but still current, so the run has to advance to week 1 before it finds
    // games to play.
    simulatingWeekThread.store(1);
    simulateWeek(1);
    EXPECT_EQ(curr_season.week, 1);
    EXPECT_EQ(unplayed_games(1), 0);
    EXPECT_EQ(games_in_week(curr_season, 1), 16);
    EXPECT_EQ(sim_mode, kSimNone);
    EXPECT_EQ(simulatingWeekThread.load(), 0);
    EXPECT_EQ(unplayed_games(1), 0);
    // Every game was really played: scores and statistics are in.
    int points = 0;
    for (int t = 0; t < 32; ++t) points += curr_season.schedule[1][t].points[5];
    EXPECT_GT(points, 0);
    EXPECT_GT(curr_season.stats[3].own.rush_att + curr_season.stats[3].own.pass_att, 0);
    EXPECT_EQ(stored_season()->schedule[1][0].played, 1);
}

TEST_F(SeasonFixture, RegularSeasonRunFromTheLastWeekStopsThereWithTheWildCardsPaired) {
    new_single_season();
    while (curr_season.week < 16) {
        // The loop ends because determineScheduleWeek() moves on from a week whose results are in;
        // without record_week() first, the week would not count as complete.
        record_week();
        determineScheduleWeek(1);
    }
    simulatingSeasonThread.store(1);
    simulateSeason(0);
    EXPECT_EQ(curr_season.week, 17);
    EXPECT_EQ(unplayed_games(16), 0);
    EXPECT_EQ(games_in_week(curr_season, 17), 4);
    EXPECT_EQ(unplayed_games(17), 4);
    EXPECT_EQ(simulatingSeasonThread.load(), 0);
    EXPECT_EQ(sim_mode, kSimNone);
    EXPECT_EQ(stored_season()->week, 17);
}

TEST_F(SeasonFixture, SimulationsOfACompleteSeasonChangeNothing) {
    new_single_season();
    // determineScheduleWeek() returns 0 while there is a week left to play and 1 once the season
    // is complete. The guard bounds the loop at 30 weeks, and the assertion below catches a season
    // that did not finish by then.
    for (int guard = 0; guard < 30 && determineScheduleWeek(1) == 0; ++guard) record_week();
    ASSERT_EQ(determineScheduleWeek(1), 1);
    auto before = std::make_unique<new_season_s>(curr_season);
    simulatingWeekThread.store(1);
    simulateWeek(1);
    EXPECT_EQ(simulatingWeekThread.load(), 0);
    simulatingWeekThread.store(1);
    simulateOthers(4);
    EXPECT_EQ(simulatingWeekThread.load(), 0);
    simulatingSeasonThread.store(1);
    simulateSeason(1);
    EXPECT_EQ(simulatingSeasonThread.load(), 0);
    // The return value is 1 on a finished season, against 0 in the test of a single game below.
    EXPECT_EQ(simulateGame(4), 1);
    EXPECT_EQ(sim_mode, kSimNone);
    EXPECT_EQ(std::memcmp(before.get(), &curr_season, sizeof curr_season), 0);
}

TEST_F(SeasonFixture, OneSimulatedGameIsRecordedAndTheCallersStackComesBack) {
    new_single_season();
    // Another pairing's game in progress sits in slot 0 of the season file.
    game.season_game = 1;
    game.week = 0;
    game.team_idx[0] = 17;
    game.team_idx[1] = 20;
    game.save_slot = -1;
    ASSERT_EQ(saveCurrentGame(0), 1);
    ASSERT_EQ(seasonGameExistsForTeamAndWeek(20, 0), 1);

    // The simulated game uses the state stack itself, so these two entries must be back
    // afterwards.
    kvtest::set_stack({MAINSTATE, SEASON_WEEK_STATE});
    EXPECT_EQ(simulateGame(1), 0);  // 1 visits 0 in week 1
    EXPECT_EQ(curr_season.schedule[0][1].played, 1);
    EXPECT_EQ(curr_season.schedule[0][0].played, 1);
    EXPECT_EQ(sim_mode, kSimNone);
    EXPECT_EQ(kvtest::stack(), (std::vector<int16_t>{MAINSTATE, SEASON_WEEK_STATE}));
    // The simulated game had no slot: nobody else's saved game is touched.
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(20, 0), 1);
    // It wrote the season itself.
    EXPECT_EQ(stored_season()->schedule[0][1].played, 1);
    // A home team's index is no visitor: nothing happens.
    EXPECT_EQ(simulateGame(8), 0);
    EXPECT_EQ(curr_season.schedule[0][8].played, 0);
}

#ifndef NDEBUG
// The season plays its games through the rules hooks the dispatcher fills: a
// week simulated without them stops a debug build instead of recording no game.
TEST_F(SeasonFixture, ASimulatedWeekNeedsTheDispatchersHooks) {
    // In this style the child process runs the test binary afresh up to the death statement
    // instead of continuing from a bare fork, which matters in a program with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    new_single_season();
    struct Hook {
        const char* name;
        // Points to a member of rules_hooks_s that is itself a function pointer, so one loop can
        // clear either hook.
        void (*rules_hooks_s::*member)();
    };
    for (const Hook& h : {Hook{"new_game", &rules_hooks_s::new_game},
                          Hook{"play_top_state", &rules_hooks_s::play_top_state}}) {
        SCOPED_TRACE(h.name);
        // The hook is cleared in the parent process too, so the full set is kept and put back for
        // the next case and later tests.
        const rules_hooks_s bound = rules_hooks;
        rules_hooks.*h.member = nullptr;
        EXPECT_DEATH(simulateWeek(0), std::string("rules hook ") + h.name + " is unset");
        rules_hooks = bound;
    }
}
#endif
