// The simulation workers on their own threads while the starting thread
// polls their flags and progress, as the screens do. Built with KV_TSAN the
// program runs under ThreadSanitizer.
#include "league/sim_workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

void season_body(int flag) {
    simulateSeason(flag);
}

// Polls until the worker has cleared its flags, reading the progress
// meanwhile. Returns the number of polls.
int poll_until_done() {
    int polls = 0;
    while (simulationRunning()) {
        const SimulationProgress p = simulationProgress();
        EXPECT_GE(p.week, 0);
        EXPECT_LE(p.week, 20);
        EXPECT_LE(p.draft_round, 7);
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    waitForSimulationWorker();  // the flags are clear; the worker ends its writes
    return polls;
}

}  // namespace

TEST_F(SeasonFixture, SeasonAndCareerYearOnWorkerThreads) {
    new_single_season();
    simulatingSeasonThread.store(1, std::memory_order_release);
    ASSERT_TRUE(startSimulationWorker(season_body, 1));
    EXPECT_FALSE(startSimulationWorker(season_body, 1));  // one worker at a time
    EXPECT_GT(poll_until_done(), 0);
    EXPECT_EQ(determineScheduleWeek(1), 1);
    EXPECT_EQ(curr_season.week, 20);
    EXPECT_EQ(simulationProgress().week, 20);

    // A career year from Season Play, as "Everything!" starts it.
    new_career(7);
    simulatingSeasonThread.store(1, std::memory_order_release);
    simulatingCareerThread.store(1, std::memory_order_release);
    ASSERT_TRUE(startSimulationWorker(simCareerThread, 4));
    poll_until_done();
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_EQ(simulationProgress().phase, kPhaseSeasonPlay);
    EXPECT_EQ(simulationProgress().draft_round, 7);
    int drafted = 0;
    for (const Draftee& d : DraftPoolManager::draftPool) drafted += d.round != -1;
    EXPECT_EQ(drafted, 224);
}

// Ending the program: a running season stops after its current game and is
// joined; the flags are clear and what was played is saved.
TEST_F(SeasonFixture, ExitJoinStopsARunningSeason) {
    new_single_season();
    simulatingSeasonThread.store(1, std::memory_order_release);
    ASSERT_TRUE(startSimulationWorker(season_body, 1));
    while (simulationRunning() && simulationProgress().week < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    joinAllSimulationWorkers();
    EXPECT_FALSE(simulationRunning());
    EXPECT_FALSE(simulationStopRequested());
    EXPECT_LT(curr_season.week, 20);
    auto stored = std::make_unique<new_season_s>();
    ASSERT_EQ(readSeasonStruct(0, *stored), 1);
    EXPECT_EQ(stored->week, curr_season.week);
    EXPECT_EQ(std::memcmp(stored->standings, curr_season.standings, sizeof stored->standings), 0);
    // The next run starts afresh.
    simulatingSeasonThread.store(1, std::memory_order_release);
    ASSERT_TRUE(startSimulationWorker(season_body, 0));
    poll_until_done();
    EXPECT_EQ(curr_season.week, 17);
}

// A caller with no screen waits for the worker's end: the whole run is
// played, not stopped, and the flags are clear when the wait returns.
TEST_F(SeasonFixture, WaitingForTheWorkerLetsItFinish) {
    new_single_season();
    simulatingSeasonThread.store(1, std::memory_order_release);
    ASSERT_TRUE(startSimulationWorker(season_body, 1));
    waitForSimulationWorker();
    EXPECT_FALSE(simulationRunning());
    EXPECT_FALSE(simulationStopRequested());
    EXPECT_EQ(curr_season.week, 20);
    EXPECT_EQ(determineScheduleWeek(1), 1);
    waitForSimulationWorker();  // none runs: nothing to wait for
}
