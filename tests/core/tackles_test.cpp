/*
 * Checks how a play is finished: the length of long gains, fumbles, the choice of tackler, and the
 * bookkeeping of downs, scores and possession. The code under test draws random numbers, so
 * force() queues the draws in the order they will be taken, and unused_draws() confirms that none
 * is left over. Adding, removing or reordering a draw in that code therefore breaks these lists.
 * Inputs and results pass through the shared game record and a few globals such as tackler and
 * oob_pct, and resolve_normal_play applies a finished result to the ball, down, score and
 * possession.
 */
#include "core/tackles.h"

#include <gtest/gtest.h>

#include "core/game_options.h"
#include "core/resolution_fixture.h"
#include "core/run_resolution.h"

namespace {

using kvtest::ResolutionTest;

class TacklesTest : public ResolutionTest {};

TEST_F(TacklesTest, LongGainBands) {
    // The first draw picks a base of 18, 28, 38 or 48 yards and the second is added to it: 35 and
    // 5 give 28 + 5 = 33. From 93 up the result is 110, longer than the field, so the run goes all
    // the way unless it is cut later.
    const int cases[][3] = {
        // a, the added Random(18), yards
        {34, 0, 18},  {35, 5, 33}, {49, 0, 28}, {50, 0, 38},
        {74, 17, 55}, {75, 0, 48}, {92, 0, 48}, {93, 0, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        force({c[0], c[1]});
        EXPECT_EQ(long_gain(), c[2]);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(TacklesTest, LongGainForSpeedBandsAndTheFastestMan) {
    struct Case {
        int speed;
        std::initializer_list<int> draws;
        int yards;
    };
    // At speed 5 a first draw of 90 already goes all the way, where long_gain needs 93. The extra
    // draw belongs to speed 9: 74 and 8 give 38 + 8 = 46, which calls for a third draw, while the
    // 51 yards at speed 5 do not.
    const Case cases[] = {
        {5, {34, 0}, 18},      {5, {35, 0}, 28}, {5, {89, 3}, 51},
        {5, {90, 0}, 110},     {9, {74, 7}, 45},  // 45 is under 46: no extra draw
        {9, {74, 8, 17}, 110},                    // 46 or more, 17 or less: all the way
        {9, {74, 8, 18}, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        force(c.draws);
        EXPECT_EQ(long_gain_for_speed(c.speed), c.yards);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(TacklesTest, FinishResultAtTheEdgesOfTheField) {
    struct Case {
        const char* name;
        int ball_on, yards;
        std::initializer_list<int> draws;
        int want_yards, result, scoring, end_spot;
    };
    // The first draw is the fumble check, where 5 fumbles and 6 does not, and the second settles
    // the recovery, 0 lost and 50 kept. The touchdown takes no draw. Yards are cut to the field
    // before the spot is worked out: 30 + 90 becomes a gain of 70 ending at 100, and 3 - 20
    // becomes a loss of 12 ending at -9.
    const Case cases[] = {
        {"a gain stops at the goal line: touchdown", 30, 90, {}, 70, 3, 0, 100},
        {"a loss stops 9 yards deep: safety", 3, -20, {6}, -12, 11, 21, -9},
        {"downed on the goal line: safety", 4, -4, {6}, -4, 11, 21, 0},
        {"a fumble lost in the own end zone scores for the defence", 2, -5, {5, 0}, -5, 12, 3, -3},
        {"a fumble kept in the own end zone is a safety", 2, -5, {5, 50}, -5, 2, 21, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // finish_result reads the yards from this record and writes its codes back into it, so
        // every case needs a fresh one.
        game.result = result_s{};
        game.ball_on = static_cast<int16_t>(c.ball_on);
        game.result.yards = static_cast<int8_t>(c.yards);
        force(c.draws);
        finish_result();
        EXPECT_EQ(game.result.yards, c.want_yards);
        EXPECT_EQ(game.result.result_code, c.result);
        EXPECT_EQ(game.result.scoring_code, c.scoring);
        EXPECT_EQ(game.result.end_spot, c.end_spot);
        EXPECT_EQ(game.result.out_of_bounds, 0);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(TacklesTest, FinishResultForTheVisitorRunsTowardSpotZero) {
    game.possession = 1;
    game.ball_on = 70;  // the visitor's own 30
    // With possession 1 a gain lowers the spot: 70 - 12 = 58.
    game.result.yards = 12;
    oob_pct = 40;
    force({60, 39});  // no fumble (chance 6), then out of bounds under 40
    finish_result();
    EXPECT_EQ(game.result.end_spot, 58);
    EXPECT_EQ(game.result.result_code, kResultGain);
    EXPECT_EQ(game.result.out_of_bounds, 1);
}

TEST_F(TacklesTest, FumbleChanceAndWhoKeepsTheBall) {
    // Team fumble 3, opponents force 4, moderate rain: e = (4 + 3 + 1 - 1) / 2
    // = 3, then the carrier's 5: 3 + 5 - 3 = 5 on a gain.
    set_team_byte(0, 39, 3);
    set_team_byte(1, 40, 4);
    game.precipitation = 1;
    game.result.yards = 4;
    game.result.result_code = kResultGain;
    game.result.end_spot = 34;

    // The draw must be under the chance to fumble, so with a chance of 5 a draw of 5 holds on to
    // the ball.
    force({5});
    EXPECT_EQ(checkFumble(0), 0);

    // 4 is under 5, 49 is on the losing side of the limit of 50, and 20 just misses the pick-up.
    // With no return, the ball stays at the end spot, 34.
    force({4, 49, 20});  // fumbled, lost, no defender picks it up
    EXPECT_EQ(checkFumble(0), 1);
    EXPECT_EQ(game.result.result_code, kResultFumbleLost);
    EXPECT_EQ(game.result.return_spot, 34);

    // The call above left the lost-fumble code here, so the gain is put back. checkFumble returns
    // 1 whichever side recovers; the result code tells the two apart.
    game.result.result_code = kResultGain;
    force({4, 50});
    EXPECT_EQ(checkFumble(0), 1);
    EXPECT_EQ(game.result.result_code, kResultFumbleKept);
    EXPECT_EQ(game.result.ball_loose, 1);
}

TEST_F(TacklesTest, ALostFumbleCanBeReturnedForATouchdown) {
    game.ball_on = 10;
    game.result.yards = 2;
    game.result.result_code = kResultGain;
    game.result.end_spot = 12;
    // Fumbled (5 is under 6), lost, a defender picks it up (19 is under 20):
    // the tackle draws find the DLE at the line; 94 and above a long gain of
    // 48 + 0, which stops at the offence's goal line.
    force({5, 0, 19, 40, 10, 25, 94, 92, 0});
    EXPECT_EQ(checkFumble(0), 1);
    EXPECT_EQ(game.result.result_code, kResultFumbleLost);
    EXPECT_EQ(game.result.detail_code, 11);
    // The return of 48 is cut to the 12 yards between the recovery at 12 and spot 0.
    EXPECT_EQ(game.result.return_yards, 12);
    EXPECT_EQ(game.result.return_spot, 0);
    EXPECT_EQ(game.result.scoring_code, kScoringTouchdown);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(TacklesTest, ReturnerFumbles) {
    // The kick returner keeps his code when his side recovers; any other
    // returner is marked 26. After a kick more balls are lost (58 in 100).
    game.offcall.kind = kKindKickoff;
    game.result.detail_code = 50;
    // The argument 1 means that a returner carries the ball, and the outcome then goes to
    // scoring_code instead of result_code. A draw of 57 is still lost after a kick, and 58 is
    // kept.
    force({0, 57});
    EXPECT_EQ(checkFumble(1), 1);
    EXPECT_EQ(game.result.scoring_code, kScoringFumbleLost);

    game.result.scoring_code = kScoringNone;
    force({0, 58});
    checkFumble(1);
    EXPECT_EQ(game.result.scoring_code, kScoringFumbleKept);
    EXPECT_EQ(game.result.detail_code, 50);

    game.offcall.kind = kKindPass;
    game.result.detail_code = 18;
    game.result.scoring_code = kScoringNone;
    // After a pass the limit is back at 50, so this draw is a recovery by the returner's side.
    force({0, 50});
    checkFumble(1);
    EXPECT_EQ(game.result.scoring_code, kScoringFumbleKept);
    EXPECT_EQ(game.result.detail_code, 26);
}

TEST_F(TacklesTest, Tackler) {
    struct Case {
        const char* name;
        int kind, play, yards, coverage;
        std::initializer_list<int> blitzers;
        std::initializer_list<int> draws;
        int tackler;
    };
    // The length of the gain, the kind of play and the blitz decide which draws are taken. With
    // blitzers 0 and 3 set, the last draw picks from the men who blitz: 0 gives the first, tackler
    // 15, and 1 gives the second, tackler 17. On a long pass a first draw of 64 gives the covering
    // man, while 65 moves on to a safety.
    const Case cases[] = {
        {"long pass: the cover", kKindPass, 13, 20, 0, {}, {64}, 18},
        {"long pass: else a safety", kKindPass, 13, 20, 0, {}, {65, 1}, 20},
        {"long run: a linebacker pick, the MLB kept",
         kKindRun,
         5,
         20,
         1,
         {},
         {35, 50, 1, 99, 15},
         16},
        {"long run: a defensive back", kKindRun, 5, 20, 1, {}, {36, 2}, 20},
        {"short tackle run: the flag gives the ROLB", kKindRun, 4, 2, 1, {}, {39, 10}, 17},
        {"short tackle run: the safety draw sends it to the line",
         kKindRun,
         4,
         2,
         1,
         {},
         {39, 9, 25},
         11},
        {"short run at a blitz: the second blitzer", kKindRun, 4, 1, 0, {0, 3}, {23, 1}, 17},
        {"a loss at a blitz: the first blitzer", kKindRun, 4, -2, 0, {0, 3}, {39, 0}, 15},
        {"the MLB replaced by a pick", kKindRun, 1, 8, 1, {}, {50, 1, 99, 14, 50, 2, 99, 99}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        game.offcall.carrier = 3;
        // The loop below can set blitz flags but not clear them, so the flags of the case before
        // must go first.
        game.defcall = defcall_s{};
        game.defcall.coverage = static_cast<int8_t>(c.coverage);
        for (int b : c.blitzers) game.defcall.blitz[b] = 1;
        // The carrier is 3, so this entry names the defender who covers him; the first case
        // expects that 18.
        curr_pass_assignment[3] = 18;
        game.result = result_s{};
        game.result.yards = static_cast<int8_t>(c.yards);
        // This is a global, so each case starts it from zero instead of from what the last one
        // left.
        blitzing_at_hole = 0;
        force(c.draws);
        determine_tackler();
        EXPECT_EQ(tackler, c.tackler);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(TacklesTest, ConstrainBc) {
    // Slot 3 is looked up in game.roles and gives 22, while 0, 30 and 74 come back unchanged.
    game.roles[3] = 22;
    EXPECT_EQ(constrain_bc(3), 22);
    EXPECT_EQ(constrain_bc(0), 0);
    EXPECT_EQ(constrain_bc(30), 30);
    EXPECT_EQ(constrain_bc(74), 74);
}

TEST_F(TacklesTest, UpdateDown) {
    struct Case {
        const char* name;
        int down, to_go, ball_on, yards, result, kind;
        int want_down, want_to_go;
        int third, third_made, rush_first_downs;
    };
    // A first down resets the distance to 10, or to what is left to the goal line: 91 + 6 = 97
    // leaves 3. Down 5 stands for a ball given over, reached from 4th down or straight from 2nd by
    // a blocked kick, whose loss still counts: 8 + 5 = 13. A 3rd down is counted whether or not it
    // is made.
    const Case cases[] = {
        {"short of the marker", 1, 10, 30, 4, 1, kKindRun, 2, 6, 0, 0, 0},
        {"a 3rd-down conversion", 3, 3, 30, 5, 1, kKindRun, 1, 10, 1, 1, 1},
        {"a failed 3rd down", 3, 3, 30, 2, 1, kKindRun, 4, 1, 1, 0, 0},
        {"a failed 4th down gives the ball over", 4, 3, 30, 2, 1, kKindPass, 5, 1, 0, 0, 0},
        {"a blocked kick gives the ball over", 2, 8, 30, -5, 15, kKindPunt, 5, 13, 0, 0, 0},
        {"first and goal", 2, 5, 91, 6, 1, kKindRun, 1, 3, 0, 0, 1},
        {"a penalty short of the marker changes nothing", 3, 5, 30, 2, 1, 14, 3, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.stats[0] = TeamFullStats_s{};
        game.first_and_ten = 1;
        game.down = static_cast<int16_t>(c.down);
        // update_down expects the ball and the distance to have been moved already, so the table's
        // values from before the play are adjusted here. On 3rd and 3 a gain of 5 gives a distance
        // of -2, and zero or less would have reached the marker.
        game.ball_on = static_cast<int16_t>(c.ball_on + c.yards);
        game.to_go = static_cast<int16_t>(c.to_go - c.yards);
        game.result.result_code = static_cast<int8_t>(c.result);
        update_down(c.kind);
        EXPECT_EQ(game.down, c.want_down);
        EXPECT_EQ(game.to_go, c.want_to_go);
        EXPECT_EQ(game.stats[0].own.third_downs, c.third);
        EXPECT_EQ(game.stats[0].own.third_conv, c.third_made);
        EXPECT_EQ(game.stats[0].own.first_downs_rush, c.rush_first_downs);
    }
    // A first down inside the 10 does not start a first-and-ten series.
    EXPECT_EQ(game.first_and_ten, 1);
    // From 95 there are 100 - 95 = 5 yards to the goal line, so the new series is first and 5 and
    // the flag is cleared.
    game.down = 1;
    game.ball_on = 95;
    game.to_go = -1;
    update_down(kKindRun);
    EXPECT_EQ(game.to_go, 5);
    EXPECT_EQ(game.first_and_ten, 0);
}

TEST_F(TacklesTest, UpdateScorePoints) {
    struct Case {
        const char* name;
        int type;
        bool try_play;
        int points;
    };
    // The same code is worth less during a try: 3 falls from 6 points to 2, and 4 falls from 3
    // points to 1.
    const Case cases[] = {
        {"touchdown", 3, false, 6}, {"two-point try", 3, true, 2}, {"field goal", 4, false, 3},
        {"kicked try", 4, true, 1}, {"safety", 21, false, 2},      {"no score", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.stats[0] = TeamFullStats_s{};
        game.stats[1] = TeamFullStats_s{};
        game.conversion_pending = c.try_play ? 1 : 0;
        // The clock is in mid-quarter, so the points go to the current quarter, at index 2 - 1 =
        // 1. They are booked twice, under the scorer's own figures and under the opponent figures
        // of the other side.
        game.quarter = 2;
        game.clock = 300;
        update_score(0, c.type);
        EXPECT_EQ(game.stats[0].own.points, c.points);
        EXPECT_EQ(game.stats[0].own.qtr_points[1], c.points);
        EXPECT_EQ(game.stats[1].opp.points, c.points);
        EXPECT_EQ(game.stats[1].opp.qtr_points[1], c.points);
        EXPECT_EQ(game.down, 1);
    }
}

TEST_F(TacklesTest, ATryAfterThePeriodEndedCountsInTheQuarterThatEnded) {
    game.quarter = 3;  // the clock already reads a full 3rd quarter
    // A full clock in quarter 3 shows that no time has run in it, so the point goes to index 1,
    // the 2nd quarter.
    game.clock = static_cast<int16_t>(quarterLength());
    game.conversion_pending = 1;
    update_score(0, 4);
    EXPECT_EQ(game.stats[0].own.qtr_points[1], 1);
    EXPECT_EQ(game.stats[0].own.qtr_points[2], 0);

    // Overtime periods after the first count as overtime too.
    game.quarter = 7;
    game.clock = 100;
    game.conversion_pending = 0;
    update_score(1, 3);
    EXPECT_EQ(game.stats[1].own.qtr_points[4], 6);
}

TEST_F(TacklesTest, UpdateScoreSetsUpWhatFollows) {
    game.kickoff_spot = 35;
    // Side 0 kicks off next from kickoff_spot as it stands. For side 1 the spot is mirrored, 100 -
    // 35 = 65, as the touchdown below shows.
    update_score(0, 4);
    EXPECT_EQ(game.next_kickoff_spot, 35);
    EXPECT_EQ(game.ball_on, 35);
    EXPECT_EQ(game.lateral_spot, 106);

    // Cleared so that code 3 counts as a touchdown and not as a try.
    game.conversion_pending = 0;
    update_score(1, 3);
    EXPECT_EQ(game.conversion_pending, 1);
    EXPECT_EQ(game.ball_on, 15);  // the visitor tries from the home 15
    EXPECT_EQ(game.to_go, 15);
    EXPECT_EQ(game.next_kickoff_spot, 65);

    game.conversion_pending = 0;
    game.possession = 1;
    // The free kick spot is mirrored for side 1 too: 100 - 20 = 80.
    update_score(0, 21);  // the visitor gave up a safety and kicks from its 20
    EXPECT_EQ(game.ball_on, 80);
}

TEST_F(TacklesTest, OvertimeScores) {
    game.quarter = 5;
    // The three scores below build on each other, so their order matters. The field goal on the
    // first possession uses up this flag and starts sudden death, and the second field goal ends
    // it.
    game.overtime_first_possession = 1;
    update_score(0, 4);
    EXPECT_EQ(game.overtime_sudden_death, 1);
    EXPECT_EQ(game.overtime_first_possession, 0);

    update_score(1, 4);  // the answer: the game goes on, sudden death over
    EXPECT_EQ(game.overtime_sudden_death, 0);

    update_score(1, 3);  // a touchdown in overtime decides it: no try
    EXPECT_EQ(game.conversion_pending, 0);
}

TEST_F(TacklesTest, AThirdDownTouchdownConvertsTheDown) {
    game.down = 3;
    game.result.result_code = kResultTouchdown;
    // update_score books both the 3rd-down attempt and its conversion itself, with no call to
    // update_down here.
    update_score(0, 3);
    EXPECT_EQ(game.stats[0].own.third_conv, 1);
    EXPECT_EQ(game.stats[0].own.third_downs, 1);
}

TEST_F(TacklesTest, ResolveNormalPlay) {
    // A gain moves the ball and counts a play of the drive.
    game.result.yards = 6;
    game.result.end_spot = 36;
    game.result.result_code = kResultGain;
    game.offcall.kind = kKindRun;
    // Six yards on 1st and 10 leave 2nd and 4, and the ball is taken from end_spot.
    resolve_normal_play();
    EXPECT_EQ(game.ball_on, 36);
    EXPECT_EQ(game.down, 2);
    EXPECT_EQ(game.to_go, 4);
    EXPECT_EQ(game.drives[0].plays, 1);

    // A touchdown scores for the offence.
    game.result.result_code = kResultTouchdown;
    game.result.end_spot = 100;
    resolve_normal_play();
    EXPECT_EQ(game.stats[0].own.points, 6);

    // A blocked punt recovered behind the line for a safety scores for the
    // receiving side without a change of possession.
    game.conversion_pending = 0;
    game.possession_changed = 0;
    game.result = result_s{};
    game.result.result_code = kResultPuntBlocked;
    game.result.scoring_code = kScoringSafety;
    game.result.return_spot = -5;
    game.offcall.kind = kKindPunt;
    game.offcall.play = 19;
    resolve_normal_play();
    EXPECT_EQ(game.stats[1].own.points, 2);

    // An interception gives the ball to the other side at the return spot.
    game.result = result_s{};
    game.result.result_code = kResultInterception;
    game.result.return_spot = 55;
    game.possession_changed = 1;
    // Side 0 is set explicitly, so the check for 1 shows that the ball changed hands. The return
    // spot is used as it stands, without mirroring it for the new side.
    game.possession = 0;
    game.offcall.kind = kKindPass;
    resolve_normal_play();
    EXPECT_EQ(game.possession, 1);
    EXPECT_EQ(game.ball_on, 55);
}

TEST_F(TacklesTest, ScoreOccurredAndKickCodes) {
    // A score is found through either code: these three count as result codes, and a touchdown or
    // safety in scoring_code counts even when the result is a plain gain. A touchback does not,
    // and a null pointer gives 0.
    const int scoring_results[] = {3, 4, 21};
    for (int code : scoring_results) {
        result_s r{};
        r.result_code = static_cast<int8_t>(code);
        EXPECT_EQ(scoreOccurred(&r), 1) << code;
    }
    result_s r{};
    r.result_code = kResultGain;
    EXPECT_EQ(scoreOccurred(&r), 0);
    r.scoring_code = kScoringTouchdown;
    EXPECT_EQ(scoreOccurred(&r), 1);
    r.scoring_code = kScoringSafety;
    EXPECT_EQ(scoreOccurred(&r), 1);
    r.scoring_code = kScoringTouchback;
    EXPECT_EQ(scoreOccurred(&r), 0);
    EXPECT_EQ(scoreOccurred(nullptr), 0);
    // Both checks probe the codes just outside their range as well: 16 and 20 are not misses, and
    // 14 is not a block.
    EXPECT_TRUE(fieldgoalMissed(17) && fieldgoalMissed(19) && !fieldgoalMissed(16) &&
                !fieldgoalMissed(20));
    EXPECT_TRUE(fieldgoalOrPuntBlocked(15) && fieldgoalOrPuntBlocked(16) &&
                !fieldgoalOrPuntBlocked(14));
}

}  // namespace
