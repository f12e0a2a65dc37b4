#include "core/drives.h"

#include <gtest/gtest.h>

#include "core/play_rules_fixture.h"

namespace {

using kvtest::PlayRulesTest;

class DriveTest : public PlayRulesTest {
  protected:
    drive_s& entry(int i) { return game.drives[i]; }
};

TEST_F(DriveTest, StartDriveOpensTheCurrentEntry) {
    game.drive_count = -3;
    game.possession = 1;
    game.quarter = 2;
    game.clock = 432;
    game.ball_on = 72;
    entry(0).plays = 9;
    entry(0).scoring_yards = 5;
    start_drive();
    EXPECT_EQ(game.drive_count, 0);
    EXPECT_EQ(entry(0).side, 1);
    EXPECT_EQ(entry(0).quarter, 2);
    EXPECT_EQ(entry(0).start_clock, 432);
    EXPECT_EQ(entry(0).start_spot, 72);
    EXPECT_EQ(entry(0).plays, 0);
    EXPECT_EQ(entry(0).scoring_yards, 0);
    // A drive that begins with a kickoff starts at the clock of the kick.
    game.offcall.kind = kKindKickoff;
    game.play_display.clock = 440;
    start_drive();
    EXPECT_EQ(entry(0).start_clock, 440);
    set_stack({SCENARIOSTATE});
    start_drive();
    EXPECT_EQ(entry(0).start_clock, 432);
}

TEST_F(DriveTest, ChangeOfPossession) {
    struct Case {
        const char* name;
        int8_t kind, result;
        int quarter, clock, ball_on;
        uint8_t running, first_possession_after;
        int to_go;
    };
    const Case cases[] = {
        {"interception", 6, 14, 1, 500, 60, 0, 1, 10},
        {"kickoff early", 1, 1, 1, 500, 70, 1, 1, 10},
        {"kickoff late in the game", 1, 1, 4, 299, 70, 0, 1, 10},
        {"kickoff late in the half", 1, 1, 2, 119, 70, 0, 1, 10},
        {"goal to go", 5, 12, 1, 500, 4, 0, 1, 4},
        {"overtime turnover", 6, 14, 5, 500, 60, 0, 0, 10},
        {"overtime kickoff", 1, 1, 5, 500, 70, 1, 1, 10},
        {"overtime onside kick kept", 1, 10, 5, 500, 70, 1, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.offcall.kind = c.kind;
        game.result.result_code = c.result;
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        game.overtime_first_possession = 1;
        game.overtime_sudden_death = 1;
        game.clock_option = 3;
        game.down = 4;
        change_possession();
        EXPECT_EQ(game.possession, 1);
        EXPECT_EQ(game.possession_changed, 1);
        EXPECT_EQ(game.down, 1);
        EXPECT_EQ(game.to_go, c.to_go);
        EXPECT_EQ(game.first_and_ten, c.to_go == 10 ? 1 : 0);
        EXPECT_EQ(game.clock_running, c.running);
        EXPECT_EQ(game.clock_option, 2);
        EXPECT_EQ(game.overtime_first_possession, c.first_possession_after);
        EXPECT_EQ(entry(0).side, 1);
        EXPECT_EQ(entry(0).start_spot, c.ball_on);
    }
}

TEST_F(DriveTest, TouchdownClosesTheDriveAndStacksTheTry) {
    set_stack({OCSTATE});
    entry(0).start_clock = 500;
    entry(0).quarter = 1;
    entry(0).start_spot = 30;
    entry(0).plays = 6;
    game.clock = 300;
    game.offcall.carrier = 1;
    game.result.result_code = kResultTouchdown;
    game.result.yards = 12;
    game.result.end_spot = 100;
    game.timeouts[0] = 2;
    game.timeouts[1] = 1;
    finish_drive(1);
    EXPECT_EQ(entry(0).how_ended, kResultTouchdown);
    EXPECT_EQ(entry(0).start_clock, 200);  // the time the drive took
    EXPECT_EQ(entry(0).end_clock, 300);
    EXPECT_EQ(entry(0).start_spot, 70);  // the yards it gained
    EXPECT_EQ(entry(0).plays, 7);
    EXPECT_EQ(entry(0).scorer_slot, 2);  // the halfback's roster slot
    EXPECT_EQ(entry(0).scoring_kind, 1);
    EXPECT_EQ(entry(0).scoring_yards, 12);
    EXPECT_EQ(entry(0).passer_slot, 0);
    EXPECT_EQ(entry(0).timeouts_home, 2);
    EXPECT_EQ(entry(0).timeouts_visitor, 1);
    EXPECT_EQ(game.conversion_pending, 1);
    EXPECT_EQ(stack(),
              (Stack{DRIVESUMMARYSTATE, RESULTSSTATE, OCSTATE, DRIVESUMMARYSTATE, RESULTSSTATE}));
    EXPECT_EQ(game.drive_count, 0);
}

TEST_F(DriveTest, ADriveAcrossAQuarterAddsAPeriod) {
    set_stack({OCSTATE});
    entry(0).start_clock = 100;
    entry(0).quarter = 1;
    game.quarter = 2;
    game.clock = 850;
    game.result.result_code = kResultKickGood;
    game.result.yards = 30;
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = 20;
    finish_drive(1);
    EXPECT_EQ(entry(0).start_clock, 150);
    EXPECT_EQ(entry(0).scoring_yards, 47);
    EXPECT_EQ(entry(0).scoring_kind, 3);
    EXPECT_EQ(entry(0).scoring_play.quarter, 2);
    EXPECT_EQ(game.conversion_pending, 0);
    EXPECT_EQ(entry(0).try_kind, 0);
    EXPECT_EQ(stack(), (Stack{DRIVESUMMARYSTATE, RESULTSSTATE}));
}

TEST_F(DriveTest, AnOvertimeTouchdownHasNoTry) {
    set_stack({OCSTATE});
    game.quarter = 5;
    game.result.result_code = kResultTouchdown;
    finish_drive(1);
    EXPECT_EQ(game.conversion_pending, 0);
    EXPECT_EQ(stack(), (Stack{DRIVESUMMARYSTATE, RESULTSSTATE}));
}

TEST_F(DriveTest, SafetiesAndReturnTouchdowns) {
    struct Case {
        const char* name;
        int8_t kind, play, result, scoring, detail;
        uint8_t accepted;
        int side, how, kind_of_score, scorer;
    };
    const Case cases[] = {
        {"safety on a run", 5, 5, 11, 21, 0, 0, 1, 21, 13, -99},
        {"safety on a blocked punt", 3, 19, 15, 21, 0, 0, 1, 21, 12, -99},
        {"safety from a penalty", 6, 13, 0, 21, 0, 1, 1, 21, 14, -99},
        {"kickoff return", 1, 3, 1, 3, 51, 0, 0, 3, 11, 1},
        {"punt return", 3, 19, 7, 3, 85, 0, 0, 3, 10, 0},
        {"interception return", 6, 13, 14, 3, 19, 0, 0, 3, 4, 10},
        {"fumble return", 5, 5, 12, 3, 16, 0, 0, 3, 6, 6},
        {"blocked field goal returned", 2, 20, 16, 3, 15, 0, 0, 3, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        set_stack({OCSTATE});
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        game.result.result_code = c.result;
        game.result.scoring_code = c.scoring;
        game.result.detail_code = c.detail;
        game.result.return_yards = 40;
        game.penalty_accepted = c.accepted;
        game.penalty_accepted_outcome[5] = c.accepted ? 21 : 0;
        finish_drive(1);
        EXPECT_EQ(entry(0).side, c.side);
        EXPECT_EQ(entry(0).how_ended, c.how);
        EXPECT_EQ(entry(0).scoring_kind, c.kind_of_score);
        if (c.scorer != -99) {
            EXPECT_EQ(entry(0).scorer_slot, c.scorer);
            EXPECT_EQ(entry(0).scoring_yards, 40);
        }
        EXPECT_EQ(game.conversion_pending, c.scoring == 3 ? 1 : 0);
    }
}

TEST_F(DriveTest, TheTryIsRecordedInTheScoringDrive) {
    set_stack({DRIVESUMMARYSTATE, RESULTSSTATE, OCSTATE});
    game.conversion_pending = 1;
    entry(0).side = 0;
    game.offcall.kind = kKindPass;
    game.offcall.play = 16;  // HB Pass
    game.offcall.carrier = 3;
    game.result.result_code = kResultTouchdown;
    game.result.yards = 3;
    game.next_kickoff_spot = 35;
    finish_drive(1);
    EXPECT_EQ(entry(0).try_result, kResultTouchdown);
    EXPECT_EQ(entry(0).try_kind, 2);
    EXPECT_EQ(entry(0).try_yards, 3);
    EXPECT_EQ(entry(0).try_carrier_slot, 11);  // the flanker
    EXPECT_EQ(entry(0).try_passer_slot, 2);    // the halfback threw it
    EXPECT_EQ(game.conversion_pending, 0);
    EXPECT_EQ(game.ball_on, 35);
    EXPECT_EQ(stack(), (Stack{DRIVESUMMARYSTATE, RESULTSSTATE}));
}

// Whatever the try left on the field, the kickoff after it is 1st and 10.
TEST_F(DriveTest, TheKickoffAfterAnyTryIsFirstAndTen) {
    const struct {
        const char* name;
        int8_t kind, play, result;
        int score, down, to_go;
    } kCases[] = {
        {"missed kick", kKindFieldGoal, 20, kResultWideRight, 0, 1, 18},
        {"failed two-point run", kKindRun, 5, kResultLoss, 0, 2, 11},
        {"failed two-point pass", kKindPass, 13, kResultIncomplete, 0, 2, 2},
        {"good kick", kKindFieldGoal, 20, kResultKickGood, 1, 1, 10},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        set_stack({DRIVESUMMARYSTATE, RESULTSSTATE, OCSTATE});
        game.conversion_pending = 1;
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        game.result.result_code = c.result;
        game.down = static_cast<int16_t>(c.down);
        game.to_go = static_cast<int16_t>(c.to_go);
        game.next_kickoff_spot = 35;
        finish_drive(c.score);
        EXPECT_EQ(game.down, 1);
        EXPECT_EQ(game.to_go, 10);
        EXPECT_EQ(game.ball_on, 35);
    }
}

TEST_F(DriveTest, AMissedFieldGoalKeepsTheEntry) {
    set_stack({OCSTATE});
    missed_fg_yds = 48;
    game.result.result_code = kResultWideRight;
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = 20;
    finish_drive(0);
    EXPECT_EQ(entry(0).how_ended, kResultWideRight);
    EXPECT_EQ(entry(0).scoring_kind, 3);
    EXPECT_EQ(game.drive_count, 0);
    EXPECT_EQ(stack(), (Stack{DRIVESUMMARYSTATE, RESULTSSTATE}));
    computer_finishes_drive();
    EXPECT_EQ(game.drive_count, 0);
    EXPECT_EQ(stack(), (Stack{OCSTATE}));
}

TEST_F(DriveTest, AChangeOfHandsClosesTheEntry) {
    game.result.result_code = kResultInterception;
    game.result.interceptor = 9;
    game.clock = 321;
    finish_drive(0);
    EXPECT_EQ(entry(0).how_ended, kResultInterception);
    EXPECT_EQ(entry(0).scorer_slot, 9);
    EXPECT_EQ(entry(0).end_clock, 321);
    EXPECT_EQ(game.drive_count, 1);
    // Closed already at this clock: nothing more.
    finish_drive(0);
    EXPECT_EQ(game.drive_count, 1);
    // A blocked punt is the other side's.
    game.clock = 200;
    game.result.result_code = kResultPuntBlocked;
    finish_drive(0);
    EXPECT_EQ(entry(1).side, 1);
    EXPECT_EQ(game.drive_count, 2);
    // A return touchdown is recorded by the score instead.
    game.clock = 150;
    game.result.scoring_code = kScoringTouchdown;
    finish_drive(0);
    EXPECT_EQ(game.drive_count, 2);
}

TEST_F(DriveTest, TheListNeverPassesThirtySixEntries) {
    game.drive_count = 35;
    game.result.result_code = kResultFumbleLost;
    finish_drive(0);
    EXPECT_EQ(game.drive_count, 35);
    set_stack({DRIVESUMMARYSTATE});
    computer_finishes_drive();
    EXPECT_EQ(game.drive_count, 35);
}

TEST_F(DriveTest, FourthDowns) {
    struct Case {
        const char* name;
        int quarter, clock, ball_spot, to_go, yards, down_after;
        int8_t kind;
        int how;  // 0: no entry
    };
    const Case cases[] = {
        {"failed early from midfield", 1, 500, 50, 3, 1, 5, 5, 0},
        {"failed inside the 11", 1, 500, 90, 3, 1, 5, 5, 23},
        {"made inside the 11", 2, 500, 90, 3, 4, 1, 5, 22},
        {"failed late in the game", 4, 299, 50, 3, 1, 5, 6, 23},
        {"made with five minutes left", 4, 300, 50, 3, 4, 1, 6, 0},
        {"a punt that carries", 4, 200, 50, 3, 40, 4, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.play_display.down = 4;
        game.play_display.quarter = static_cast<uint8_t>(c.quarter);
        game.play_display.clock = static_cast<int16_t>(c.clock);
        game.play_display.ball_spot = static_cast<int16_t>(c.ball_spot);
        game.play_display.to_go = static_cast<int8_t>(c.to_go);
        game.play_display.offense_side = 0;
        game.result.yards = static_cast<int8_t>(c.yards);
        game.down = static_cast<int16_t>(c.down_after);
        game.offcall.kind = c.kind;
        game.offcall.play = c.kind == kKindPunt ? 19 : 5;
        game.result.result_code = c.kind == kKindPunt ? 7 : 1;
        finish_drive(0);
        EXPECT_EQ(game.drive_count, c.how != 0 ? 1 : 0);
        EXPECT_EQ(entry(0).how_ended, c.how);
        if (c.how != 0) {
            EXPECT_EQ(entry(0).scoring_kind, 0);
        }
    }
}

TEST_F(DriveTest, AfterTheDriveSummary) {
    struct Case {
        const char* name;
        std::vector<int16_t> before;
        uint8_t try_pending;
        int missed;
        std::vector<int16_t> after;
        int drive_count;
    };
    const Case cases[] = {
        {"a kickoff follows", {DRIVESUMMARYSTATE, RESULTSSTATE}, 0, 0, {KOSTATE}, 1},
        {"the try comes first",
         {DRIVESUMMARYSTATE, RESULTSSTATE, OCSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
         1,
         0,
         {DRIVESUMMARYSTATE, RESULTSSTATE, OCSTATE},
         0},
        {"the warning stays on top",
         {TWOMINSTATE, DRIVESUMMARYSTATE},
         0,
         0,
         {KOSTATE, TWOMINSTATE},
         1},
        {"the half ended",
         {KOSTATE, HALFSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
         0,
         0,
         {KOSTATE, HALFSTATE},
         1},
        {"the game ended", {ENDSTATE, DRIVESUMMARYSTATE, RESULTSSTATE}, 0, 0, {ENDSTATE}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        initStates();
        for (int16_t s : c.before) game.state_stack[++game.stack_top] = s;
        game.conversion_pending = c.try_pending;
        missed_fg_yds = c.missed;
        computer_finishes_drive();
        EXPECT_EQ(stack(), c.after);
        EXPECT_EQ(game.drive_count, c.drive_count);
    }
}

TEST_F(DriveTest, KindsOfScoringPlays) {
    struct Case {
        int8_t kind, play, sacked, result;
        uint8_t loose;
        int offence, defence;
    };
    const Case cases[] = {
        {5, 5, 0, 3, 0, 1, 6},   {6, 13, 0, 3, 0, 2, 6}, {6, 13, 1, 11, 0, 1, 6},
        {3, 9, 1, 1, 0, 1, 6},   {2, 13, 0, 1, 0, 2, 6}, {2, 20, 0, 4, 0, 3, 6},
        {6, 13, 0, 14, 0, 2, 4}, {5, 5, 0, 2, 0, 1, 7},  {3, 19, 0, 15, 1, 3, 9},
        {2, 20, 0, 16, 0, 3, 8}, {1, 3, 0, 1, 0, 3, 11}, {3, 19, 0, 7, 0, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.kind) << "/" << int(c.play) << "/" << int(c.result));
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        game.result.sacked = c.sacked;
        game.result.result_code = c.result;
        game.result.ball_loose = static_cast<int8_t>(c.loose);
        EXPECT_EQ(offenseScoringPlay(), c.offence);
        EXPECT_EQ(defenseScoringPlay(), c.defence);
    }
}

TEST_F(DriveTest, TheSummaryAndTheScoringPlaysReplay) {
    game.drive_count = -1;
    game.drive_shown = 5;
    showLatestDrive();
    EXPECT_EQ(game.drive_count, 0);
    EXPECT_EQ(game.drive_shown, 0);

    game.animation_state = 0;
    game.drives[2].scoring_play.offense_side = 1;
    game.play_display.offense_side = 0;
    EXPECT_FALSE(loadScoringPlay(kMaxDrives));
    EXPECT_FALSE(loadScoringPlay(-1));
    EXPECT_EQ(game.animation_state, 0);
    EXPECT_EQ(game.play_display.offense_side, 0);
    EXPECT_TRUE(loadScoringPlay(2));
    EXPECT_EQ(game.animation_state, 1);
    EXPECT_EQ(game.play_display.offense_side, 1);
}

}  // namespace
