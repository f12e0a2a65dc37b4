// Each simulation started by its kind, as the screens start it: the kind's
// flags are up before its worker runs and clear at its end, and the overlay
// polls the worker, joins it, goes, and hands the screen the end once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/season_files.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "records/career_record.h"
#include "support/screen_fixture.h"
#include "ui/simulation_overlay.h"

namespace kvtest {
namespace {

struct Ended {
    int count = 0;
    SimKind kind = SimKind::CareerWeek;
    bool saved = false;
};

// Whether the slot of `team` in `week` has been played.
bool played(int week, int team) {
    return curr_season.schedule[week][team].played != 0;
}

class SimKinds : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        curr_season.career_flag = 0;
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        curr_season.qtr_length_option = 3;  // short quarters keep a season quick
        ASSERT_EQ(actuallySaveSeason(), 1);
        screen = kv::Director::getInstance()->getRunningScene();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        waitForSimulationWorker();
        ScreenFixture::TearDown();
    }

    // Covers the screen and starts `kind`; runs frames until the overlay has
    // handed over the end. The flag the kind raises is up from the start
    // until the worker's end.
    Ended run(SimKind kind, std::atomic<uint8_t>& flag, int team = -1) {
        Ended ended;
        SimulationOverlay overlay;
        overlay.cover(screen, "SIMULATING ...", nullptr, [&ended](SimKind k, bool saved) {
            ++ended.count;
            ended.kind = k;
            ended.saved = saved;
        });
        EXPECT_NE(probe.find("simLayer"), nullptr);
        EXPECT_TRUE(overlay.start(kind, team));
        EXPECT_TRUE(flag.load() != 0 || simulationWorkerFinished());
        for (int i = 0; i < 200000 && ended.count == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            probe.runFrames(1);
        }
        probe.runFrames(12);  // no second end after the first
        EXPECT_FALSE(simulationRunning());
        EXPECT_EQ(probe.find("simLayer"), nullptr);
        return ended;
    }

    kv::Node* screen = nullptr;
};

TEST_F(SimKinds, EachSeasonKindPlaysItsGamesUnderTheOverlay) {
    struct Step {
        SimKind kind;
        std::atomic<uint8_t>* flag;
        int team;  // the team whose game stays, -1 none
        int primary;
    };
    const std::vector<Step> steps = {
        {SimKind::SeasonWeekOthers, &simulatingWeekThread, 9, 9},
        {SimKind::SeasonWeek, &simulatingWeekThread, -1, -1},
        {SimKind::TeamWeekOthers, &simulatingWeekThread, 5, -1},
        {SimKind::SeasonRegular, &simulatingSeasonThread, -1, -1},
        {SimKind::SeasonWhole, &simulatingSeasonThread, -1, -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.kind));
        determineScheduleWeek(1);
        curr_season.primary_team = static_cast<int8_t>(step.primary);
        const int week = curr_season.week;
        const Ended ended = run(step.kind, *step.flag, step.team);
        EXPECT_EQ(ended.count, 1);
        EXPECT_EQ(ended.kind, step.kind);
        EXPECT_TRUE(ended.saved);
        for (int t = 0; week <= 16 && t < kNumTeams; ++t) {
            const int opp = curr_season.schedule[week][t].opponent;
            if (opp <= 0 || opp > kNumTeams) continue;
            const bool kept = t == step.team || opp - 1 == step.team;
            EXPECT_EQ(played(week, t), !kept) << "week " << week << " team " << t;
        }
    }
    EXPECT_EQ(determineScheduleWeek(1), 1);  // the championship is played
    EXPECT_EQ(curr_season.week, 20);
}

// A start while another worker runs: nothing starts, the overlay goes, and
// the running worker's flag stays its own to clear.
TEST_F(SimKinds, StartWhileAnotherRunsLeavesItsFlags) {
    determineScheduleWeek(1);
    ASSERT_TRUE(startSimulation(SimKind::SeasonWhole));
    SimulationOverlay overlay;
    int ends = 0;
    overlay.cover(screen, "SIMULATING ...", nullptr, [&ends](SimKind, bool) { ++ends; });
    const bool started = overlay.start(SimKind::SeasonWeek);
    const bool running = simulationRunning();
    if (running) {
        EXPECT_FALSE(started);
        EXPECT_EQ(simulatingWeekThread.load(), 0);
        EXPECT_TRUE(simulatingSeasonThread.load() != 0 || simulationWorkerFinished());
        EXPECT_EQ(probe.find("simLayer"), nullptr);
    }
    waitForSimulationWorker();
    probe.runFrames(12);
    EXPECT_EQ(ends, started ? 1 : 0);
    EXPECT_FALSE(simulationRunning());
}

}  // namespace
}  // namespace kvtest
