// The career hub's simulations as the hub runs them: its dialogs start the
// worker, the overlay polls the published progress every 0.1 s on the
// frame loop, and the hub is rebuilt once the worker is joined. Built with
// KV_TSAN the hub and its workers run under ThreadSanitizer.
#include <gtest/gtest.h>

#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "records/career_record.h"
#include "screens/career/career_main_scene.h"
#include "support/screen_fixture.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

class CareerHubThreads : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        KvoTips::turnTipsOff();
        career_s c{};
        c.user_team = 9;
        curr_season.career_flag = 1;
        CareerManager::createNewCareerFrom(c);
        // Short quarters keep a season quick.
        curr_career.qtr_length_option = 3;
        writeCareer();
        readSeasonStruct();
        curr_season.qtr_length_option = 3;
        writeSeasonStruct();
        runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    }
    // Taps through a dialog, then runs frames until the overlay is gone.
    // Returns the frames the overlay was up.
    int simulate(const char* opener, const char* option) {
        EXPECT_TRUE(probe.tapText(opener)) << probe.error();
        probe.runFrames(1);
        EXPECT_TRUE(probe.tapText(option)) << probe.error();
        int frames = 0;
        while (probe.find("simLayer") || simulationRunning()) {
            probe.runFrames(1);
            if (++frames > 2000000) break;
        }
        probe.runFrames(2);
        EXPECT_EQ(top(), CAREER_MAIN_STATE);
        return frames;
    }
};

TEST_F(CareerHubThreads, WeekSeasonPlayoffsAndYearFromTheHub) {
    EXPECT_GT(simulate("Week 1", "Sim it"), 0);
    EXPECT_EQ(curr_career.week, 1);
    EXPECT_TRUE(shows("Week 2"));

    simulate("Simulate Current Season", "Regular Season");
    EXPECT_EQ(curr_season.week, 17);
    EXPECT_TRUE(shows("Wild Card Round"));

    simulate("Simulate Current Season", "Playoffs, too!");
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_TRUE(shows("2016 Offseason"));

    simulate("Simulate Current Season", "Everything!");
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_TRUE(shows("Season 2 (2016)"));
    EXPECT_EQ(numberOfExistingCareerSeasons(), 2);
}

}  // namespace
}  // namespace kvtest
