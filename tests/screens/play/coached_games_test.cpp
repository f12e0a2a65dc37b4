// Whole seeded games coached through the screens, one of each quarter length,
// the human side calling its offence through the clock dialog (no huddle, and
// now and then a timeout of its own): what the scoreboard shows for each
// play, the defence's timeout notices, and the figures of the drive cards.
#include <gtest/gtest.h>

#include <string>

#include "core/game_options.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "screens/play/clock_dialog.h"
#include "support/screen_fixture.h"
#include "support/screens_game.h"
#include "ui/kvo_tips.h"
#include "ui/scoreboard_layer.h"

namespace kvtest {
namespace {

class CoachedGames : public ScreenFixture {
  protected:
    /// What a game simulated before leaves in the drive table: in every
    /// entry a field goal of the visitor early in the 1st quarter, after a
    /// drive of 13 plays that began at the 81.
    static void leaveAnEarlierGamesDrives() {
        for (drive_s& d : game.drives) {
            d.side = 1;
            d.how_ended = kResultKickGood;
            d.scoring_kind = kScoredKick;
            d.scoring_yards = 38;
            d.plays = 13;
            d.start_spot = 81;
            d.start_clock = 200;
            d.end_clock = 17;
            d.scoring_play.quarter = 1;
            d.scoring_play.clock = 850;
        }
    }

    /// Game seconds played when `clock` seconds are left in `quarter`.
    static int played(int quarter, int clock) { return quarter * quarterLength() - clock; }

    void pickClockOption(int option) {
        ASSERT_TRUE(probe.tap("content/five")) << probe.error();
        probe.runFrames(1);
        ASSERT_TRUE(probe.tap("content/contentPanel/description/clockButton")) << probe.error();
        probe.runFrames(2);
        auto* d = dynamic_cast<ClockDialog*>(probe.find("clockDialog"));
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->radioButtons[option], nullptr);
        ASSERT_TRUE(probe.tap(d->radioButtons[option])) << probe.error();
        probe.runFrames(1);
        tapText("OK");
    }

    /// The offence's screen: a timeout notice is for a timeout the defence
    /// took since the last call, with the clock stopped and its ordinal.
    void checkTimeoutNotice(int defenceTimeoutsBefore) {
        const int defence = 1 - game.possession;
        bool notice = false;
        for (const std::string& l : probe.labels())
            notice = notice || l.find("HAS CALLED TIMEOUT") != std::string::npos;
        if (!notice) return;
        ++notices;
        SCOPED_TRACE(testing::Message() << "notice at " << game.quarter << "/" << game.clock);
        EXPECT_EQ(game.timeouts[defence], defenceTimeoutsBefore - 1);
        EXPECT_EQ(game.clock_running, 0);
        bool ordinal = false;
        for (const std::string& l : probe.labels())
            ordinal = ordinal || l.rfind("(That's their ", 0) == 0;
        EXPECT_TRUE(ordinal) << labelText();
    }

    /// The drive cards of the finished game: a drive's plays, yards and
    /// time are its own, within the time since the last drive ended.
    void checkDriveCards() {
        int lastEnd = 0;  // game seconds at the end of the last drive
        for (int i = 0; i < game.drive_count && i < kMaxDrives; ++i) {
            const drive_s& d = game.drives[i];
            const int end = played(d.scoring_play.quarter, d.end_clock);
            const bool offenceScored =
                (d.how_ended == kResultTouchdown &&
                 (d.scoring_kind == kScoredRun || d.scoring_kind == kScoredPass)) ||
                d.how_ended == kResultKickGood;
            if (offenceScored) {
                SCOPED_TRACE(testing::Message() << "drive " << i << " ended at " << end);
                ++scoringDrives;
                EXPECT_GE(d.plays, 1);
                EXPECT_GE(d.start_clock, 0);
                EXPECT_LE(d.start_clock, end - lastEnd);
                // The ball went no further than from its own goal line to the other.
                const int toGoal = d.how_ended == kResultKickGood ? d.scoring_yards - 17 : 0;
                EXPECT_LE(d.start_spot + toGoal, 100);
                if (i > 0 && game.drives[i - 1].how_ended == kDriveFourthDownMade &&
                    game.drives[i - 1].side == d.side) {
                    ++afterAConversion;
                    EXPECT_GT(d.plays, game.drives[i - 1].plays);
                }
            }
            if (d.how_ended != kDriveFourthDownMade) lastEnd = end;
        }
    }

    /// Plays the game on the screens to its summary.
    void playToTheSummary() {
        int defenceTimeouts = 3;
        int offensiveCalls = 0;
        int snapScore[2] = {0, 0};
        for (int steps = 0; steps < 6000; ++steps) {
            probe.runFrames(2);
            const int16_t t = top();
            if (t == FINAL_SUMMARY_STATE) return;
            if (t == KOSTATE || t == KRSTATE || t == OCSTATE || t == DCSTATE)
                for (int s : {0, 1}) snapScore[s] = game.stats[s].own.points;
            if (t == RESULTSSTATE && game.play_display.is_try == 0) {
                // The scoreboard of this play's animation (the animation in
                // the results screen's place): the score at its snap.
                int16_t& shown = game.state_stack[game.stack_top];
                shown = ANIMATE_STATE;
                const ScoreboardSituation s = ScoreboardLayer::situation();
                shown = RESULTSSTATE;
                EXPECT_EQ(s.score[0], snapScore[0]) << game.quarter << "/" << game.clock;
                EXPECT_EQ(s.score[1], snapScore[1]) << game.quarter << "/" << game.clock;
            }
            const char* tap = goOnTap(probe, t);
            if (t == OCSTATE) {
                checkTimeoutNotice(defenceTimeouts);
                defenceTimeouts = game.timeouts[1 - game.possession];
                // The call goes with a clock option of its own: now and then
                // a timeout, else no huddle.
                const bool going = tap && std::string(tap) == "Go!";
                if (going && game.conversion_pending == 0 && game.clock_running != 0)
                    pickClockOption(++offensiveCalls % 5 == 0 && game.timeouts[0] > 0 ? 3 : 1);
            }
            if (!tap || !probe.tapText(tap)) {
                ADD_FAILURE() << "stuck on state " << t << " (" << (tap ? probe.error() : "")
                              << ")";
                return;
            }
        }
    }

    int notices = 0, scoringDrives = 0, afterAConversion = 0;
};

TEST_F(CoachedGames, ScoreboardTimeoutNoticesAndDriveCardsAtEveryQuarterLength) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(testing::Message() << "quarter length " << level);
        launch(1024, 768);
        userPrefs[kPrefAnimation] = 0;
        userPrefs[kPrefPlayCallingMode] = 0;  // the tabs, the clock dialog on the fifth
        for (int32_t& seen : KvoTips::seen) seen = 1;
        leaveAnEarlierGamesDrives();
        init_newgame();
        game.level = static_cast<uint8_t>(level);
        game.clock = static_cast<int16_t>(quarterLength());
        game.comp_controlled[0] = 0, game.comp_controlled[1] = 1;
        game.random_state = game.random_seed = static_cast<uint32_t>(20261227 + level);
        game.weather = 5, game.precipitation = 2, game.wind_direction = 0;
        game.possession = 0;
        runStates({KOSTATE, KorRSTATE});
        playToTheSummary();
        ASSERT_EQ(top(), FINAL_SUMMARY_STATE);
        checkDriveCards();
    }
    // The games met what the test is about.
    EXPECT_GT(notices, 0);
    EXPECT_GT(scoringDrives, 20);
    EXPECT_GT(afterAConversion, 0);
}

}  // namespace
}  // namespace kvtest
