/*
 * Checks the game clock's rules against exact numbers: the seconds a huddle and a play use, the
 * stop at two minutes, the change of periods, and the clock options open to offence and defence.
 * The tests write fields of the fixture's shared game record, call a rule, then read back that
 * record, the state stack or the dialog's buttons. Random parts are fixed beforehand with force(),
 * so times can be compared to the second. The stages are linked by fields: move_clock takes
 * time_used off the clock and sets two_minute_warning, which check_clock reads when it stacks the
 * next states.
 */
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "core/choice_buttons.h"
#include "core/play_rules_fixture.h"

namespace {

using kvtest::PlayRulesTest;

// Adds nothing to PlayRulesTest but a suite name. Values that a test checks without setting them,
// such as the 600 seconds in MoveClockLeavesATryAlone, come from the inherited set-up.
class ClockTest : public PlayRulesTest {};

// With clock_running at 2 a hurried huddle costs 10 seconds and a normal one 34; at 1 they cost 4
// and 27, and at 0 nothing. A sack or a loose ball also brings the hurried huddle down to 4, while
// a sack leaves the normal one at 34.
TEST_F(ClockTest, HuddleTimeByClockStateAndHurry) {
    struct Case {
        const char* name;
        uint8_t running;
        int hurrying;
        int8_t sacked, loose;
        int expected;
    };
    const Case cases[] = {
        {"stopped", 0, 1, 0, 0, 0},
        {"stopped normal", 0, 0, 0, 0, 0},
        {"hurry", 2, 1, 0, 0, 10},
        {"hurry after a sack", 2, 1, 1, 0, 4},
        {"hurry after a loose ball", 2, 1, 0, 1, 4},
        {"hurry on the signal", 1, 1, 0, 0, 4},
        {"normal", 2, 0, 1, 0, 34},
        {"normal on the signal", 1, 0, 0, 0, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.clock_running = c.running;
        // Both flags are written for each row, because one left over from the row before would
        // turn an expected 10 into 4.
        game.result.sacked = c.sacked;
        game.result.ball_loose = c.loose;
        EXPECT_EQ(compute_huddle_time(c.hurrying), c.expected);
    }
}

// Options 1 and 3 both count as hurrying, but 3 alone also asks for the timeout. Last-play mode
// overrides them: option 3 gives 1 and 1 in normal play, and 0 and 0 once last_play_mode is set. A
// stopped clock cancels the hurry in the same way.
TEST_F(ClockTest, OffenceHurriesOnlyOutsideLastPlayWithTheClockRunning) {
    struct Case {
        uint8_t last_play, running, option;
        int hurrying, immediate_timeout;
    };
    const Case cases[] = {
        {0, 2, 1, 1, 0}, {0, 2, 2, 0, 0}, {0, 2, 3, 1, 1},
        {1, 2, 1, 0, 0}, {0, 0, 1, 0, 0}, {1, 2, 3, 0, 0},
    };
    for (const Case& c : cases) {
        // The casts make the uint8_t fields print as numbers; streamed directly they would come
        // out as characters. A failing row is then labelled with three digits, such as 023.
        SCOPED_TRACE(testing::Message() << int(c.last_play) << int(c.running) << int(c.option));
        game.last_play_mode = c.last_play;
        game.clock_running = c.running;
        game.clock_option = c.option;
        EXPECT_EQ(offenseIsHurrying(), c.hurrying);
        EXPECT_EQ(offenseCalledImmediateTimeout(), c.immediate_timeout);
    }
    // The same 4 seconds are quoted in the last-play captions checked further down, so the number
    // and those texts have to change together.
    EXPECT_EQ(lastPlayNumberSeconds(), 4);
}

// A return adds one second per full ten yards: with equal draws, interceptions returned 30 and 3
// yards take 10 and 7 seconds, and punts returned 20 and 3 take 8 and 6. Time does not simply grow
// with yards gained, since a medium pass of 12 takes 6 seconds and one of 13 takes 5. The play
// number alone does not settle the rule either: play 13 is a medium pass until sacked is set, and
// then the yards separate a sack from a scramble.
TEST_F(ClockTest, PlayTimeByKindPlayAndYards) {
    struct Case {
        const char* name;
        int8_t kind, play;
        int yards, ret;
        int8_t sacked, oob;
        uint8_t option;
        int result_code;
        // An initializer_list does not own its numbers. It works here because the arrays behind
        // the braces live as long as cases; a row copied out of this function would be left with a
        // dangling list.
        std::initializer_list<int> draws;
        int expected;
    };
    const Case cases[] = {
        {"draw", 5, 2, 3, 0, 0, 0, 2, 1, {1}, 8},
        {"kneel", 5, 3, -2, 0, 0, 0, 2, 11, {0}, 2},
        {"reverse", 5, 10, 0, 0, 0, 0, 2, 11, {2}, 10},
        {"tackle run of 6", 5, 5, 6, 0, 0, 0, 2, 1, {1}, 7},
        {"tackle run of 20", 5, 5, 20, 0, 0, 0, 2, 1, {0}, 7},
        {"a long run is at most 13", 5, 8, 99, 0, 0, 0, 2, 1, {2}, 13},
        {"spike", 6, 12, 0, 0, 0, 0, 0, 13, {}, 3},
        {"sack", 6, 13, -7, 0, 1, 0, 2, 11, {2}, 6},
        {"scramble of 3", 6, 13, 3, 0, 1, 0, 2, 1, {0}, 6},
        {"scramble of 40 out of bounds", 6, 13, 40, 0, 1, 1, 2, 1, {0}, 12},
        {"short pass of 4", 6, 12, 4, 0, 0, 0, 2, 1, {0}, 4},
        {"short pass of 20", 6, 12, 20, 0, 0, 0, 2, 1, {1}, 7},
        {"medium pass of 12", 6, 13, 12, 0, 0, 0, 2, 1, {0}, 6},
        {"medium pass of 13 rounds down", 6, 13, 13, 0, 0, 0, 2, 1, {0}, 5},
        {"medium pass of 31", 6, 13, 31, 0, 0, 0, 2, 1, {0}, 8},
        {"long pass", 6, 14, 40, 0, 0, 0, 2, 1, {0}, 6},
        {"hail mary", 6, 18, 50, 0, 0, 0, 2, 1, {0}, 7},
        {"screen of 25", 6, 15, 25, 0, 0, 0, 2, 1, {0}, 10},
        {"screen of 5", 6, 15, 5, 0, 0, 0, 2, 1, {0}, 7},
        {"interception returned 30", 6, 14, 20, 30, 0, 0, 2, 14, {1}, 10},
        {"a return of 3 adds nothing", 6, 14, 20, 3, 0, 0, 2, 14, {1}, 7},
        {"deep kickoff", 1, 3, 60, 0, 0, 0, 2, 1, {0}, 10},
        {"deep kickoff returned 24", 1, 3, 60, 24, 0, 0, 2, 1, {1}, 13},
        {"squib kickoff", 1, 2, 45, 0, 0, 0, 2, 1, {1}, 8},
        {"onside kick", 1, 1, 10, 0, 0, 0, 2, 10, {0}, 3},
        {"field goal", 2, 20, 30, 0, 0, 0, 2, 4, {}, 6},
        {"punt returned 20", 3, 19, 40, 20, 0, 0, 2, 7, {}, 8},
        {"punt returned 3", 3, 19, 40, 3, 0, 0, 2, 7, {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        // Both yardages are stored in eight signed bits, so a new row has to stay within -128 to
        // 127. The longest gain used, 99, fits.
        game.result.yards = static_cast<int8_t>(c.yards);
        game.result.return_yards = static_cast<int8_t>(c.ret);
        game.result.sacked = c.sacked;
        game.result.out_of_bounds = c.oob;
        game.result.result_code = static_cast<int8_t>(c.result_code);
        game.clock_option = c.option;
        // The draws have to be in place before the call, which consumes them while it works out
        // the time.
        force(c.draws);
        compute_time_for_play();
        EXPECT_EQ(game.time_used, c.expected);
        // A draw left over means the rule rolled fewer times than the row states, even when the
        // seconds happen to agree.
        EXPECT_EQ(unused_draws(), 0);
    }
}

// The three calls share one game record, so quarter 4 with 100 seconds left still applies to the
// second and third.
TEST_F(ClockTest, LateKickoffsAndTriesTakeLessTime) {
    game.offcall.kind = kKindKickoff;
    game.offcall.play = 3;
    game.quarter = 4;
    game.clock = 100;
    game.result.result_code = kResultTouchback;  // touchback late in the half: no time, no draw
    force({});
    compute_time_for_play();
    EXPECT_EQ(game.time_used, 0);
    game.result.result_code = kResultGain;  // returned late: no 2 x type
    // The 5 can be traced from the table above, where a deep kickoff returned 24 yards takes 13
    // seconds on a draw of 1. Without the 2 seconds for the return that is 11, and without 2 x 3
    // for play 3 it is 5.
    force({1});
    compute_time_for_play();
    EXPECT_EQ(game.time_used, 5);
    // A pending conversion brings the time to 0 and needs no draw, even though a run is now the
    // called play.
    game.conversion_pending = 1;
    game.offcall.kind = kKindRun;
    force({});
    compute_time_for_play();
    EXPECT_EQ(game.time_used, 0);
    EXPECT_EQ(unused_draws(), 0);
}

// Running off the full 34 seconds would leave 91. Before the snap the clock is held at 120
// instead, so time_used is cut to 125 - 120 = 5, and the team in possession is credited with those
// 5 seconds, not 34. The clock is also left stopped.
TEST_F(ClockTest, TwoMinuteWarningBeforeTheSnapStopsAtTwoMinutes) {
    set_stack({OCSTATE, PLAYSTATE});
    game.quarter = 4;
    game.clock = 125;
    game.time_used = 34;
    EXPECT_EQ(move_clock(1), TWOMINSTATE);
    EXPECT_EQ(game.clock, 120);
    EXPECT_EQ(game.time_used, 5);
    EXPECT_EQ(game.clock_running, 0);
    EXPECT_EQ(game.two_minute_warning, 1);
    EXPECT_EQ(game.stats[0].own.possession_seconds, 5);
}

// An argument of 0 means the time belongs to a finished play, so it is not cut: 124 - 9 = 115, and
// all 9 seconds count as possession for team 1. The warning is still raised, just later than two
// minutes.
TEST_F(ClockTest, TwoMinuteWarningAfterThePlayLeavesThePlaysTime) {
    set_stack({OCSTATE});
    game.quarter = 2;
    game.clock = 124;
    game.time_used = 9;
    game.possession = 1;
    EXPECT_EQ(move_clock(0), TWOMINSTATE);
    EXPECT_EQ(game.clock, 115);
    EXPECT_EQ(game.two_minute_warning, 1);
    EXPECT_EQ(game.stats[1].own.possession_seconds, 9);
}

// A warning needs the clock above 120 beforehand and at 120 or less afterwards: 121 - 1 raises it,
// while 120 - 10 does not. Running 34 seconds off a clock of 20 stops at 0 rather than going
// negative, halts the clock and gives no warning.
TEST_F(ClockTest, MoveClockByPeriod) {
    struct Case {
        int quarter, clock, used;
        int clock_after, warning, running_after;
    };
    const Case cases[] = {
        {1, 125, 34, 91, 0, 2},                            // no warning in the 1st quarter
        {3, 130, 20, 110, 0, 2}, {5, 130, 20, 120, 1, 0},  // overtime periods have one
        {4, 20, 34, 0, 0, 0},                              // the period runs out
        {4, 120, 10, 110, 0, 2},                           // already past the warning
        {2, 130, 10, 120, 1, 0}, {4, 121, 1, 120, 1, 0},   // a play ending at exactly 2:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q" << c.quarter << " " << c.clock);
        set_stack({OCSTATE});
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.time_used = static_cast<int16_t>(c.used);
        // Set again for each row because a warning or an expired period leaves it at 0, while
        // other rows expect to find 2 afterwards.
        game.clock_running = 2;
        EXPECT_EQ(move_clock(1), c.warning ? TWOMINSTATE : OCSTATE);
        EXPECT_EQ(game.clock, c.clock_after);
        // The quarter 5 row ends with this flag at 1 and the next row expects 0, although the loop
        // itself does not clear it.
        EXPECT_EQ(game.two_minute_warning, c.warning);
        EXPECT_EQ(game.clock_running, c.running_after);
    }
}

// A try is played off the clock, so the 30 seconds are not deducted. The raised warning has to
// survive the call too: check_clock still needs it to stack the two-minute state behind the try.
TEST_F(ClockTest, MoveClockLeavesATryAlone) {
    set_stack({OCSTATE});
    game.conversion_pending = 1;
    game.two_minute_warning = 1;
    game.time_used = 30;
    EXPECT_EQ(move_clock(1), OCSTATE);
    EXPECT_EQ(game.clock, 600);
    EXPECT_EQ(game.two_minute_warning, 1);
}

// Rows fill this struct by position, so inserting or moving a field silently shifts the meaning of
// the numbers after it. The two stacks are written from the bottom up, which makes the last entry
// the top, the state that comes up first.
struct PeriodCase {
    const char* name;
    int quarter, clock;
    int home_points, visitor_points;
    uint8_t game_type, both_computer, sudden_death, warning, try_pending;
    int before_snap, score;
    std::vector<int16_t> stack_before, stack_after;
    int returns;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// PeriodCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.name;
}

// TEST_P reads its row through WithParamInterface, which ClockTest does not have, hence a second
// fixture on the same base.
class CheckClockTest : public PlayRulesTest, public testing::WithParamInterface<PeriodCase> {};

TEST_P(CheckClockTest, StacksThePeriodStates) {
    const PeriodCase& c = GetParam();
    game.quarter = static_cast<int16_t>(c.quarter);
    game.clock = static_cast<int16_t>(c.clock);
    game.stats[0].own.points = c.home_points;
    game.stats[1].own.points = c.visitor_points;
    game.game_type = c.game_type;
    game.comp_controlled[0] = c.both_computer;
    game.comp_controlled[1] = c.both_computer;
    game.overtime_sudden_death = c.sudden_death;
    game.two_minute_warning = c.warning;
    game.conversion_pending = c.try_pending;
    game.second_half_kicker = 1;
    // Starts the row from a clean stack, so the comparison at the end sees just the row's own
    // states and what check_clock did to them.
    initStates();
    for (int16_t s : c.stack_before) {
        // stack_top is the index of the top entry, not a count, so it is raised before the write.
        game.state_stack[++game.stack_top] = s;
    }
    // A result of 1 means the period simply goes on. A result of 0 does not prove that the stack
    // changed: the row with a plain pending try returns 0 and keeps its stack as it was.
    EXPECT_EQ(check_clock(c.before_snap, c.score), c.returns);
    EXPECT_EQ(stack(), c.stack_after);
}

// Tied playoff games (game_type 2) repeat their breaks every four periods: quarters 4 and 8 lead
// to OTSTATE, 5 and 9 to QTRSTATE with the drive kept, and 6 to HALFSTATE with a new kickoff. With
// game_type 1 a tie in quarter 5 or 8 ends the game. KorRSTATE is added to overtime when the teams
// are not both run by the computer. When score is 1, DRIVESUMMARYSTATE and RESULTSSTATE lie above
// the period states, so the score is shown before the break.
INSTANTIATE_TEST_SUITE_P(
    Periods, CheckClockTest,
    testing::Values(
        PeriodCase{"warning before the snap",
                   4,
                   120,
                   0,
                   0,
                   1,
                   0,
                   0,
                   1,
                   0,
                   1,
                   0,
                   {PLAYSTATE},
                   {OCSTATE, TWOMINSTATE},
                   0},
        PeriodCase{
            "the period goes on", 1, 300, 0, 0, 1, 0, 0, 0, 0, 0, 0, {OCSTATE}, {OCSTATE}, 1},
        PeriodCase{"end of the 1st quarter",
                   1,
                   0,
                   0,
                   0,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {OCSTATE, QTRSTATE},
                   0},
        PeriodCase{"halftime", 2, 0, 7, 3, 1, 0, 0, 0, 0, 0, 0, {OCSTATE}, {KOSTATE, HALFSTATE}, 0},
        PeriodCase{"halftime after a score",
                   2,
                   0,
                   7,
                   3,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   {OCSTATE},
                   {KOSTATE, HALFSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
                   0},
        PeriodCase{"end of the game", 4, 0, 10, 3, 1, 0, 0, 0, 0, 0, 0, {OCSTATE}, {ENDSTATE}, 0},
        PeriodCase{"tied: overtime, computer game",
                   4,
                   0,
                   3,
                   3,
                   1,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {KOSTATE, OTSTATE},
                   0},
        PeriodCase{"tied: overtime with a coin toss",
                   4,
                   0,
                   3,
                   3,
                   2,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {KOSTATE, KorRSTATE, OTSTATE},
                   0},
        PeriodCase{"a tie stands after one regular overtime",
                   5,
                   0,
                   3,
                   3,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {ENDSTATE},
                   0},
        PeriodCase{"playoff overtime goes on",
                   5,
                   0,
                   3,
                   3,
                   2,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {OCSTATE, QTRSTATE},
                   0},
        PeriodCase{"second playoff overtime break",
                   6,
                   0,
                   3,
                   3,
                   2,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {KOSTATE, HALFSTATE},
                   0},
        // A playoff game needs a winner: a tie after four overtime periods
        // would leave the playoffs without one.
        PeriodCase{"a fifth playoff overtime period",
                   8,
                   0,
                   3,
                   3,
                   2,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {KOSTATE, OTSTATE},
                   0},
        PeriodCase{"the next round's first break",
                   9,
                   0,
                   3,
                   3,
                   2,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {OCSTATE, QTRSTATE},
                   0},
        PeriodCase{"a regular game ends at any later period",
                   8,
                   0,
                   3,
                   3,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {ENDSTATE},
                   0},
        PeriodCase{"an overtime score ends the game",
                   5,
                   400,
                   9,
                   6,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   {OCSTATE},
                   {ENDSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
                   0},
        PeriodCase{"a first-possession field goal waits",
                   5,
                   400,
                   3,
                   0,
                   1,
                   0,
                   1,
                   0,
                   0,
                   0,
                   0,
                   {OCSTATE},
                   {OCSTATE},
                   1},
        PeriodCase{"a warning on a touchdown waits for the try",
                   4,
                   115,
                   6,
                   0,
                   1,
                   0,
                   0,
                   1,
                   1,
                   0,
                   1,
                   {OCSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
                   {TWOMINSTATE, OCSTATE, DRIVESUMMARYSTATE, RESULTSSTATE},
                   0},
        PeriodCase{"a try leaves the stack alone",
                   2,
                   300,
                   6,
                   0,
                   1,
                   0,
                   0,
                   0,
                   1,
                   0,
                   1,
                   {OCSTATE, RESULTSSTATE},
                   {OCSTATE, RESULTSSTATE},
                   0}),
    [](const testing::TestParamInfo<PeriodCase>& info) {
        // GoogleTest accepts just letters, digits and underscores here and needs the names to be
        // unique. "tied: overtime, computer game" turns into tied__overtime__computer_game, so two
        // rows that differ in punctuation alone would clash.
        std::string n = info.param.name;
        for (char& ch : n) {
            // isalnum is undefined for negative values other than EOF, and plain char may be
            // signed, hence the cast.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

// Looks at what check_clock changes besides the stack: the next quarter begins with a full 900
// seconds and the direction flips from 1 to 0.
TEST_F(ClockTest, QuarterChangeSwapsEndsAndStartsTheNextPeriod) {
    set_stack({OCSTATE});
    game.quarter = 3;
    game.clock = 0;
    game.field_direction = 1;
    check_clock(0, 0);
    EXPECT_EQ(game.quarter, 4);
    EXPECT_EQ(game.clock, 900);
    EXPECT_EQ(game.field_direction, 0);
}

// Third down, 4 to go, no timeouts and option 1 are leftovers that the second half must not
// inherit. The new half starts at first and 10 with 3 timeouts and option 2.
TEST_F(ClockTest, HalftimeGivesTheBallToTheSecondHalfKicker) {
    set_stack({OCSTATE});
    game.quarter = 2;
    game.clock = 0;
    game.second_half_kicker = 1;
    game.down = 3;
    game.to_go = 4;
    game.timeouts[0] = 0;
    game.clock_option = 1;
    check_clock(0, 0);
    EXPECT_EQ(game.possession, 1);
    // Yard lines are counted from one fixed end. Team 1 kicks from 65 here and team 0 from 35 in
    // the overtime test, the same spot mirrored: 100 - 65 = 35.
    EXPECT_EQ(game.ball_on, 65);
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(game.timeouts[0], 3);
    EXPECT_EQ(game.quarter, 3);
    EXPECT_EQ(game.clock_option, 2);
}

// Game type 1 gives 2 timeouts for overtime and type 2 gives 3. The rest of the overtime set-up is
// expected to be the same for both.
TEST_F(ClockTest, OvertimeReceiverAndTimeoutsByRules) {
    struct Case {
        uint8_t game_type;
        int timeouts;
    };
    for (Case c : {Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(int(c.game_type));
        // The state, quarter and clock are put back on each pass, because check_clock has already
        // moved the game on to quarter 5 by the end of the first.
        set_stack({OCSTATE});
        game.quarter = 4;
        game.clock = 0;
        game.game_type = c.game_type;
        // With two computer teams no kick-or-receive choice is stacked, so the kicking side is
        // already settled when check_clock returns.
        game.comp_controlled[0] = game.comp_controlled[1] = 1;
        game.wind_direction = 0;
        game.second_half_kicker = 1;
        force({1, 30});  // no turn of the direction; the toss note kept
        check_clock(0, 0);
        EXPECT_EQ(unused_draws(), 0);
        EXPECT_EQ(game.quarter, 5);
        EXPECT_EQ(game.possession, 0);
        EXPECT_EQ(game.ball_on, 35);
        EXPECT_EQ(game.field_direction, 1);
        EXPECT_EQ(game.timeouts[1], c.timeouts);
        EXPECT_EQ(game.overtime_first_possession, 1);
    }
}

// While team 0 has the ball, options 1 and 0 from team 1 are ignored: the 2 and the 5 checked
// below are simply the values from the set-up. Option 3 is accepted, costs a timeout and stops the
// clock at once.
TEST_F(ClockTest, DefenceCanOnlyCallTime) {
    game.possession = 0;
    game.no_huddle[1] = 0;
    enforce_clock_option(1, 1);
    enforce_clock_option(1, 0);
    EXPECT_EQ(game.no_huddle[1], 0);
    EXPECT_EQ(game.clock_option, 2);
    EXPECT_EQ(game.offcall.play, 5);
    enforce_clock_option(1, 3);
    EXPECT_EQ(game.timeouts[1], 2);
    EXPECT_EQ(game.clock_running, 0);
}

// The steps build on each other, so their order matters: the hurry-up switched on by option 1 is
// what last-play mode later has to preserve.
TEST_F(ClockTest, OffenceOptions) {
    game.possession = 1;
    enforce_clock_option(1, 0);
    EXPECT_EQ(game.clock_option, 0);
    // The spike replaces the live call and the team's own stored call, and the two copies have to
    // agree.
    for (const offcall_s* c : {&game.offcall, &game.team_offcall[1]}) {
        EXPECT_EQ(c->kind, kKindPass);
        EXPECT_EQ(c->play, 12);
        EXPECT_EQ(c->carrier, 5);
    }
    enforce_clock_option(1, 1);
    EXPECT_EQ(game.no_huddle[1], 1);
    game.last_play_mode = 1;
    enforce_clock_option(1, 2);
    EXPECT_EQ(game.no_huddle[1], 1);  // last-play mode keeps the hurry-up
    enforce_clock_option(1, 3);
    EXPECT_EQ(game.timeouts[1], 3);  // taken later, by the play state
    // Outside last-play mode the same option 3 takes the timeout immediately, so the count drops
    // from 3 to 2.
    game.last_play_mode = 0;
    enforce_clock_option(1, 3);
    EXPECT_EQ(game.timeouts[1], 2);
}

// Starts from values that differ from the defaults, so a field the reset forgets shows up. The
// out-of-bounds wish has to be cleared in the live call as well as in the team's copy.
TEST_F(ClockTest, ResetClockOptions) {
    game.clock_option = 3;
    game.last_play_mode = 1;
    game.offcall.out_of_bounds = 1;
    game.team_offcall[1].out_of_bounds = 1;
    game.watch_clock[0] = 1;
    reset_clock_options();
    EXPECT_EQ(game.clock_option, 2);
    EXPECT_EQ(game.last_play_mode, 0);
    EXPECT_EQ(game.offcall.out_of_bounds, 0);
    EXPECT_EQ(game.team_offcall[1].out_of_bounds, 0);
    EXPECT_EQ(game.watch_clock[0], 0);
}

// 300 seconds minus 38 gives 262, which is the 4:22 in the caption. Button 5 is selected because
// watch_clock is set for team 1, the side on defence.
TEST_F(ClockTest, DefenceDialog) {
    set_stack({DCSTATE});
    game.quarter = 3;
    game.clock = 300;
    game.watch_clock[1] = 1;
    EXPECT_EQ(render_clock(), DCSTATE);
    const uint8_t expected[7] = {kButtonHidden, kButtonHidden,   kButtonSelected, kButtonSelectable,
                                 kButtonHidden, kButtonSelected, kButtonHidden};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(clock_buttons[k].state, expected[k]);
        EXPECT_EQ(clock_buttons[k].caption, clockButtonCaption[k]);
    }
    EXPECT_STREQ(clockButtonCaption[2], "Let the clock run (to about 4:22)");
    EXPECT_STREQ(clockButtonCaption[3], "Call Time Out Immediately");
    // With no timeouts left, button 3 stays visible but is greyed out rather than hidden.
    game.timeouts[1] = 0;
    render_clock();
    EXPECT_EQ(clock_buttons[3].state, kButtonGreyed);
}

// Drawing the dialog can also change the choice. In last-play mode in quarter 4, the option
// becomes 2 at 30 seconds, 1 at 12 and 3 at 8, as less time remains to run down; a stopped clock
// turns option 1 into 2. In quarter 3 last-play mode has no such effect. The estimate stops at the
// warning: 150 - 38 would be 112, but the caption says 2:00.
TEST_F(ClockTest, OffenceDialog) {
    struct Case {
        const char* name;
        int quarter, clock;
        uint8_t running, last_play, option;
        int timeouts;
        uint8_t states[7];
        uint8_t option_after;
        const char* caption2;
    };
    const uint8_t S = kButtonSelectable, X = kButtonSelected, G = kButtonGreyed;
    const Case cases[] = {
        {"clock stopped", 1, 500, 0, 0, 1, 3, {G, G, X, G, S, S, G}, 2, "The clock is stopped."},
        {"time for more plays",
         3,
         300,
         2,
         1,
         2,
         3,
         {S, S, X, S, S, S, G},
         2,
         "Let the clock run (to about 4:22)"},
        {"held by the warning",
         4,
         150,
         2,
         0,
         2,
         3,
         {S, S, X, S, S, S, G},
         2,
         "Let the clock run (to about 2:00)"},
        {"one last play",
         4,
         30,
         2,
         1,
         1,
         1,
         {G, G, X, S, S, S, S},
         2,
         "*Run the clock down to about 4 seconds, then run one last play"},
        {"last play, hurry",
         4,
         12,
         2,
         1,
         2,
         1,
         {G, X, G, S, S, S, S},
         1,
         "*Run the clock down to about 4 seconds, then run one last play"},
        {"last play, timeout",
         4,
         8,
         2,
         1,
         2,
         1,
         {G, G, G, X, S, S, S},
         3,
         "*Run the clock down to about 4 seconds, then run one last play"},
        {"it could expire",
         4,
         40,
         2,
         0,
         2,
         0,
         {S, S, X, G, S, S, G},
         2,
         "Let the clock run, it could expire."},
        {"let time expire", 4, 20, 2, 0, 2, 0, {S, S, X, G, S, S, S}, 2, "Let time expire."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_stack({OCSTATE, CLOCKSTATE});
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.clock_running = c.running;
        game.last_play_mode = c.last_play;
        // Has to be written for each row, since render_clock may have replaced the value in the
        // row before.
        game.clock_option = c.option;
        game.timeouts[0] = static_cast<int16_t>(c.timeouts);
        render_clock();
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(clock_buttons[k].state, c.states[k]);
        }
        EXPECT_EQ(game.clock_option, c.option_after);
        EXPECT_STREQ(clockButtonCaption[2], c.caption2);
    }
}

// The clock, quarter and mode stay the same for both calls and just the stacked state changes,
// which shows that render_clock takes the side to address from the stack. Only the offence is told
// of a delayed timeout.
TEST_F(ClockTest, LastPlayTimeoutCaptionForTheOffence) {
    set_stack({OCSTATE});
    game.quarter = 4;
    game.clock = 30;
    game.last_play_mode = 1;
    render_clock();
    EXPECT_STREQ(clockButtonCaption[3], "*Call timeout at about 4 seconds, then run the play");
    set_stack({DCSTATE});
    render_clock();
    EXPECT_STREQ(clockButtonCaption[2], "Let it run.  Offense will run one last play");
    EXPECT_STREQ(clockButtonCaption[3], "Call Time Out Immediately");
}

}  // namespace

// Follows the dialog's choices through to their effects. The out-of-bounds wish is a toggle kept
// in the live call and in the copy of the team that asked, so the second call clears it and the
// other team's copy stays at 0.
TEST_F(ClockTest, DialogChoicesAndTheTimeoutRecall) {
    game.possession = 1;
    game.clock_option = 2;
    game.last_play_mode = 0;
    game.timeouts[0] = game.timeouts[1] = 3;
    toggleOutOfBoundsTry(1);
    EXPECT_EQ(game.offcall.out_of_bounds, 1);
    EXPECT_EQ(game.team_offcall[1].out_of_bounds, 1);
    EXPECT_EQ(game.team_offcall[0].out_of_bounds, 0);
    toggleOutOfBoundsTry(1);
    EXPECT_EQ(game.team_offcall[1].out_of_bounds, 0);

    // The offence's timeout is taken at once; it leaves no recall, which the
    // offence's next screen would announce as a timeout of the defence.
    const int timeouts = game.timeouts[1];
    chooseOffensiveClockOption(1, 3);
    EXPECT_EQ(game.clock_option, 3);
    EXPECT_EQ(game.timeouts[1], timeouts - 1);
    EXPECT_FALSE(takeTimeoutRecall());
    chooseOffensiveClockOption(1, 1);
    EXPECT_FALSE(takeTimeoutRecall());

    // The defence's timeout also hands the offence its turn again.
    game.notify_offense = 0;
    // Read before the choice so that the check is on the difference of one timeout, whatever the
    // count was.
    const int defence_timeouts = game.timeouts[0];
    chooseDefensiveClockOption(0, 3);
    EXPECT_EQ(game.timeouts[0], defence_timeouts - 1);
    EXPECT_EQ(game.notify_offense, 1);
    EXPECT_TRUE(takeTimeoutRecall());
    // Letting the clock run leaves nothing to announce, so the recall from the timeout before must
    // not show up again.
    chooseDefensiveClockOption(0, 2);
    EXPECT_FALSE(takeTimeoutRecall());
}
