/*
 * Resolves kickoffs, field goals, punts, blocked kicks and fakes on scripted random draws and
 * checks the spots, yards and codes left in the game's result. The fixture prepares a kickoff from
 * the 35, and its helpers turn that into a field goal or a punt from a given spot. Spots count
 * from the kicking side's goal line: a kick adds yards, the receivers' return subtracts them, 0 is
 * a return touchdown and 80 is the receivers' own 20. Most cases sit on both sides of a threshold,
 * so changing the order of the draws or a limit by one breaks them.
 */
#include "core/kicks.h"

#include <gtest/gtest.h>

#include "core/resolution_fixture.h"
#include "core/tackles.h"

namespace {

using kvtest::ResolutionTest;

// The two helpers overwrite the call, the defensive lineup and the ball spot, so a test that wants
// another play or rush must set it after calling them.
class KickTest : public ResolutionTest {
  protected:
    void SetUp() override {
        ResolutionTest::SetUp();
        game.ball_on = 35;
        game.offcall.kind = kKindKickoff;
        game.offcall.play = 3;
        game.defcall.formation = 9;
        game.defcall.focus = 17;  // Deep Lineup
        game.deep_option = 1;
        set_rating(0, kSlotKicker, 89, 75);  // kicks land 65 + Random(20) - 10 + 10 yards out
        // Field-goal percentages by band and the try percentage.
        const int fg[5] = {90, 80, 70, 60, 50};
        // Each band has its own value, so the percentage found shows which band was read: 32 yards
        // uses rating 92 and gives 70, 46 yards uses 93 and gives 60.
        for (int b = 0; b < 5; ++b) set_rating(0, kSlotKicker, 90 + b, fg[b]);
        set_rating(0, kSlotKicker, 88, 95);
    }
    void field_goal_from(int ball_on) {
        game.offcall.kind = kKindFieldGoal;
        game.offcall.play = 20;
        game.defcall.formation = 8;
        game.defcall.focus = 0;
        game.ball_on = static_cast<int16_t>(ball_on);
    }
    // Rating 100 is the length of the punt, 101 the percentage of placed punts and 102 bears on
    // blocks, where 0 lets a first draw of 1 get the kick away.
    void punt_from(int ball_on) {
        game.offcall.kind = kKindPunt;
        game.offcall.play = 19;
        game.defcall.formation = 7;
        game.defcall.focus = 0;
        game.ball_on = static_cast<int16_t>(ball_on);
        set_rating(0, kSlotPunter, 100, 45);
        set_rating(0, kSlotPunter, 101, 30);
        set_rating(0, kSlotPunter, 102, 0);
    }
};

// The deep kickoff lands Random(20) yards deep (up to 12): which are returned.
TEST_F(KickTest, DeepKickoffTouchbacksByTheReturnOption) {
    // The options are 0 for Return None, 1 for Let Man Choose and 2 for Return All.
    struct Case {
        const char* name;
        int depth, option;
        bool touchback;
    };
    const Case cases[] = {
        {"10 deep: always", 10, 2, true},
        {"12 deep: always", 15, 2, true},
        {"9 deep: Return All runs it out", 9, 2, false},
        {"9 deep: Let Man Choose stays in", 9, 1, true},
        {"4 deep: Let Man Choose stays in", 4, 1, true},
        {"3 deep: Let Man Choose runs it out", 3, 1, false},
        {"at the goal line: Return None stays", 0, 0, true},
        {"at the goal line: Let Man Choose runs", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.result = result_s{};
        game.deep_option = static_cast<uint8_t>(c.option);
        // The kick, the returner (slot 31 below 5), no big play, 5 - 8 + 17 yards.
        force({c.depth, 0, 179, 17});
        // With 17 as the last draw a return makes 5 - 8 + 17 = 14 yards, enough to leave the end
        // zone even from 9 deep.
        resolve_deep();
        EXPECT_EQ(game.result.kick_from, 35);
        if (c.touchback) {
            EXPECT_EQ(game.result.result_code, kResultTouchback);
            EXPECT_EQ(game.result.return_spot, 80);
        } else {
            EXPECT_EQ(game.result.result_code, kResultGain);
            EXPECT_EQ(game.result.detail_code, 50);
            EXPECT_EQ(game.result.return_yards, 14);
            EXPECT_EQ(game.result.return_spot, game.result.end_spot - 14);
        }
    }
}

// Return All brings him out, but 5 - 8 + 11 = 8 yards do not cover the 9 he is deep. The scoring
// code shows that a return was tried, unlike a ball simply kept in the end zone.
TEST_F(KickTest, AReturnerCaughtInHisEndZoneGivesATouchback) {
    game.deep_option = 2;
    force({9, 0, 179, 11});  // 9 deep, returned 8: still 1 yard deep
    resolve_deep();
    EXPECT_EQ(game.result.result_code, kResultTouchback);
    EXPECT_EQ(game.result.scoring_code, kScoringReturned);
    EXPECT_EQ(game.result.return_spot, 80);
}

TEST_F(KickTest, DeepKickoffBigPlays) {
    // Breakaway rating 5 in the rain: 11 in 180 go all the way, the next 4 are long gains.
    game.precipitation = 1;
    game.deep_option = 2;
    // The third draw decides the big play: 10 is the last of the 11 that score. From the goal line
    // that is a return of the full 100 yards.
    force({0, 0, 10});
    resolve_deep();
    EXPECT_EQ(game.result.scoring_code, kScoringTouchdown);
    EXPECT_EQ(game.result.return_spot, 0);
    EXPECT_EQ(game.result.return_yards, 100);

    game.result = result_s{};
    // Draw 14 is the last of the four long gains, since 11 + 4 = 15.
    force({0, 0, 14, 34, 3, 99});  // 11 + 3: a long gain of 18 + 3
    resolve_deep();
    EXPECT_EQ(game.result.return_yards, 21);

    // Without a breakaway rating the return is capped at the longest.
    set_rating(1, kSlotKickReturner1, 98, 0);
    // The same draws made 14 yards in the touchback test, so a longest return of 12 is what limits
    // this one.
    set_rating(1, kSlotKickReturner1, 97, 12);
    set_rating(1, kSlotKickReturner1, 96, 30);
    game.result = result_s{};
    force({0, 0, 179, 17});
    resolve_deep();
    EXPECT_EQ(game.result.return_yards, 12);
}

// The kick comes down at 35 + 40 = 75. A gain of 127 would pass the goal line, so the return is
// cut to the 75 yards available and counts as a touchdown.
TEST_F(KickTest, ASquibReturnStopsAtTheKickingSidesGoalLine) {
    game.offcall.play = 2;
    game.defcall.focus = 12;      // Squib Lineup
    force({0, 0, 0, 0, 93, 17});  // 40 yards, returner 50, 7 yards, then a long gain of 127
    resolve_kickoff();
    EXPECT_EQ(game.result.end_spot, 75);
    EXPECT_EQ(game.result.return_yards, 75);
    EXPECT_EQ(game.result.return_spot, 0);
    EXPECT_EQ(game.result.scoring_code, kScoringTouchdown);
    EXPECT_EQ(game.result.detail_code, 50);
    EXPECT_EQ(unused_draws(), 0);
}

// The kick goes 40 yards plus the first draw, here 49. The return is the third draw plus an amount
// set by the lineup: 7 for lineup 12, 1 for 9 and 3 for 17, so 21 + 7 = 28.
TEST_F(KickTest, SquibReturnsByLineup) {
    struct Case {
        int lineup;
        int draw;
        int yards;
    };
    const Case cases[] = {{12, 21, 28}, {9, 14, 15}, {17, 11, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineup);
        game.result = result_s{};
        game.offcall.play = 2;
        game.defcall.focus = static_cast<int8_t>(c.lineup);
        // The second draw picks returner 51, where 0 picked 50 above, and the final 99 avoids the
        // long gain.
        force({9, 99, c.draw, 99});
        resolve_squib();
        EXPECT_EQ(game.result.yards, 49);
        EXPECT_EQ(game.result.detail_code, 51);
        EXPECT_EQ(game.result.return_yards, c.yards);
    }
}

// The first draw is compared with a limit set by the lineup: 15 for lineup 9, 25 for 12 and 45 for
// 17. Below it the result is 10, from it on 20.
TEST_F(KickTest, OnsideKicks) {
    struct Case {
        int lineup, draw;
        int result, yards;
    };
    const Case cases[] = {
        {9, 14, 10, 13},  {9, 15, 20, 11},  {12, 24, 10, 13},
        {12, 25, 20, 11}, {17, 44, 10, 13}, {17, 45, 20, 11},
    };
    for (const Case& c : cases) {
        // Joins lineup and draw in one number, so 914 in a failure means lineup 9 with draw 14.
        SCOPED_TRACE(c.lineup * 100 + c.draw);
        game.result = result_s{};
        game.offcall.play = 1;
        game.defcall.focus = static_cast<int8_t>(c.lineup);
        // The second draw sets the distance: 3 gives 13 yards in the result 10 cases and 2 gives
        // 11 in the others.
        force({c.draw, c.result == 10 ? 3 : 2});
        resolve_kickoff();
        EXPECT_EQ(game.result.result_code, c.result);
        EXPECT_EQ(game.result.yards, c.yards);
        EXPECT_EQ(game.result.end_spot, 35 + c.yards);
        // An onside kick has no return, so the ball stays where it was recovered.
        EXPECT_EQ(game.result.return_spot, game.result.end_spot);
        EXPECT_EQ(game.result.detail_code, 51);
        EXPECT_EQ(unused_draws(), 0);
    }
}

// The kick is 17 yards longer than the distance to the goal line, so a ball 15 yards out makes a
// 32-yard attempt.
TEST_F(KickTest, FieldGoalChance) {
    struct Case {
        const char* name;
        int yards_to_goal;
        bool try_play;
        int weather, chance;
    };
    // Beyond 53 yards the last band loses 2 a yard: 58 yards gives 50 - 2 x 5 = 40. At 63 the same
    // sum would be 30, but the limit of 2 applies. A very strong wind behind takes 10 yards off at
    // 58, yet at 61 the plain 50 - 2 x 8 = 34 stands.
    const Case cases[] = {
        {"a try from the 3: the try rating", 3, true, 4, 95},
        {"20 yards, no try: the 20-29 band", 3, false, 4, 80},
        {"32 yards: 30-39", 15, false, 4, 70},
        {"46 yards: 40-49", 29, false, 4, 60},
        {"53 yards: 50 and more", 36, false, 4, 50},
        {"58 yards: 2 off a yard beyond 53", 41, false, 4, 40},
        {"63 yards: at most 2", 46, false, 4, 2},
        {"64 yards: never", 47, false, 4, 0},
        {"58 yards with a very strong wind behind: 48", 41, false, 6, 60},
        {"61 yards: the wind behind no longer helps", 44, false, 6, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ball_on = static_cast<int16_t>(100 - c.yards_to_goal);
        game.conversion_pending = c.try_play ? 1 : 0;
        game.weather = static_cast<int8_t>(c.weather);
        EXPECT_EQ(fg_chance(), c.chance);
    }
    // Into a strong wind 50 yards kick as 55.
    game.ball_on = 67;
    game.weather = 5;
    game.wind_direction = 1;
    // 33 yards to the goal plus 17 make 50, and the wind makes that 55: two beyond 53, so 50 - 2 x
    // 2 = 46.
    EXPECT_EQ(fg_chance(), 46);
}

// One draw covers block, success and miss in that order. At 32 yards 0 and 1 are blocks, the next
// 70 values up to 71 are good and 72 is the first miss. A second draw then tells a wide or a short
// kick.
TEST_F(KickTest, FieldGoalStep) {
    struct Case {
        const char* name;
        int ball_on;
        bool try_play;
        std::initializer_list<int> draws;
        int result, missed, return_spot;
    };
    const Case cases[] = {
        // 32 yards: 70 percent, block weight 2 of Random(102).
        {"1: blocked", 85, false, {1, 0, 26, 0, 0, 99, 99}, 16, 32, 77},
        {"2: good", 85, false, {2}, 4, 0, 0},
        {"71: good", 85, false, {71}, 4, 0, 0},
        {"72: wide right", 85, false, {72, 49}, 17, 32, 80},
        {"72: wide left", 85, false, {72, 50}, 18, 32, 80},
        // 50 yards: 50 percent, weight 3; short when under 59 of 100.
        {"50 yards short: the defence takes over at the spot of the kick",
         67,
         false,
         {53, 58},
         19,
         50,
         60},
        {"50 yards wide", 67, false, {53, 59, 0}, 17, 50, 60},
        // A try from the 3: 95 percent, weight 1.
        {"a try: good", 97, true, {95}, 4, 0, 0},
        {"a try: no good", 97, true, {96, 99}, 18, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field_goal_from(c.ball_on);
        game.conversion_pending = c.try_play ? 1 : 0;
        game.result = result_s{};
        // No case expects -1, so the test also proves that the field is written on every outcome:
        // the distance after a block or a miss, and 0 after a good kick or a failed try.
        missed_fg_yds = -1;
        force(c.draws);
        resolve_field_goal();
        EXPECT_EQ(game.result.result_code, c.result);
        EXPECT_EQ(missed_fg_yds, c.missed);
        if (c.result == 4) {
            EXPECT_EQ(game.result.yards, 100 - c.ball_on + 17);
        } else {
            // A miss from the 67 gives the ball up 7 yards behind the line, at 60; a miss from the
            // 85 gives it up at 80. The spots of the good kicks are not checked.
            EXPECT_EQ(game.result.return_spot, c.return_spot);
        }
        EXPECT_EQ(unused_draws(), 0);
    }
}

// A draw of 30 just fails the placing percentage of 30. The punt reaches 50 + 45 = 95 and the roll
// of 5 takes it to the goal line.
TEST_F(KickTest, APuntThatIsNotPlacedRollsIntoTheEndZone) {
    punt_from(50);
    force({1, 5, 50, 30, 0});  // not blocked, 45 yards, no shank, not placed, +5
    resolve_punt();
    EXPECT_EQ(game.result.result_code, kResultPunt);
    EXPECT_EQ(game.result.yards, 50);
    EXPECT_EQ(game.result.scoring_code, kScoringTouchback);
    EXPECT_EQ(game.result.out_of_bounds, 1);
    EXPECT_EQ(game.result.return_spot, 80);
    EXPECT_EQ(unused_draws(), 0);
}

// One draw lower, 29, places the punt: there is no roll, and the ball stays at 50 + 45 = 95
// without a return.
TEST_F(KickTest, APlacedPuntIsDownedShortOfTheGoal) {
    punt_from(50);
    force({1, 5, 50, 29, 69, 0});
    resolve_punt();
    EXPECT_EQ(game.result.yards, 45);
    EXPECT_EQ(game.result.scoring_code, kScoringNone);
    EXPECT_EQ(game.result.return_yards, 0);
    EXPECT_EQ(game.result.return_spot, 95);
    EXPECT_EQ(game.result.out_of_bounds, 1);
    EXPECT_EQ(game.result.detail_code, 85);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(KickTest, PuntLengthAndReturn) {
    punt_from(30);
    // 45 yards; returned by the first returner: his own bases, 4 yards under his cap of 5.
    force({1, 5, 50, 8, 0, 50, 4, 5, 0, 99});
    resolve_punt();
    EXPECT_EQ(game.result.end_spot, 75);
    EXPECT_EQ(game.result.detail_code, 85);
    // The catch at 30 + 45 = 75 less the 4 yards returned leaves the ball at 71.
    EXPECT_EQ(game.result.return_yards, 4);
    EXPECT_EQ(game.result.return_spot, 71);

    // Shanked (0-3) and boomed (4-8) punts.
    game.result = result_s{};
    // The third draw changes the length by 20 yards either way: 3 is the last shank, 45 - 20 = 25,
    // and 4 the first long punt, 45 + 20 = 65.
    force({1, 5, 3, 99});
    resolve_punt();
    EXPECT_EQ(game.result.yards, 25);
    game.result = result_s{};
    force({1, 5, 4, 99});
    resolve_punt();
    EXPECT_EQ(game.result.yards, 65);
}

TEST_F(KickTest, BlockedKicks) {
    // A punt blocked from the own 3 goes 13 yards back: more than 9 deep, a safety.
    punt_from(3);
    // Replaces the 0 set by the helper, so that the first draw of 19 is a block. The ball then
    // lies at 3 - 13 = -10.
    set_rating(0, kSlotPunter, 102, 99);
    force({19, 6});
    resolve_punt();
    EXPECT_EQ(game.result.result_code, kResultPuntBlocked);
    EXPECT_EQ(game.result.scoring_code, kScoringSafety);
    EXPECT_EQ(unused_draws(), 0);

    // A field goal blocked 8 yards deep is picked up by the defence in the end zone.
    field_goal_from(3);
    game.result = result_s{};
    // A leftover from an earlier attempt, which this block must clear to 0.
    missed_fg_yds = 20;
    // The ball goes back 2 yards plus the first draw, 3 - (9 + 2) = -8. The second draw gives it
    // to the defence at 26, and to the kicking side at 25 in the next case.
    force({9, 26, 1, 0, 99});
    resolve_blocked_kick();
    EXPECT_EQ(game.result.result_code, kResultKickBlocked);
    EXPECT_EQ(game.result.end_spot, -8);
    EXPECT_EQ(game.result.detail_code, 16);
    EXPECT_EQ(game.result.return_yards, 0);
    EXPECT_EQ(game.result.scoring_code, kScoringTouchdown);
    EXPECT_EQ(missed_fg_yds, 0);

    // The kicking side falls on it and runs 10 yards.
    field_goal_from(60);
    game.result = result_s{};
    force({0, 25, 85, 10, 7});
    resolve_blocked_kick();
    EXPECT_EQ(game.result.ball_loose, 1);
    EXPECT_EQ(game.result.end_spot, 58);
    EXPECT_EQ(game.result.return_yards, 10);
    // The kicking side runs towards the other goal, so its yards are added: 58 + 10 = 68.
    EXPECT_EQ(game.result.return_spot, 68);
    EXPECT_EQ(game.result.scoring_code, kScoringNone);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(KickTest, EachFakePuntCalledMakesTheNextPassHarder) {
    // Normal rush, 1st down, every rating 5: E = 57 - 3 x fakes, at least 6;
    // completions below E, sacks below E + 2.
    struct Case {
        int fakes, draw;
        const char* outcome;
    };
    // With one fake E is 54, so 53 is complete and 54 a sack. With two it is 51, sacks take 51 and
    // 52, and 53 falls incomplete. Thirty fakes would give 57 - 90, so the floor of 6 applies.
    const Case cases[] = {
        {1, 53, "complete"},   {1, 54, "sacked"},   {2, 50, "complete"}, {2, 51, "sacked"},
        {2, 53, "incomplete"}, {30, 5, "complete"}, {30, 6, "sacked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fakes) + " fakes, draw " + std::to_string(c.draw));
        punt_from(40);
        // Set after the helper, which calls an ordinary punt; 13 makes it the fake pass.
        game.offcall.play = 13;
        game.offcall.carrier = 3;
        game.call_tally.fakes[0][0] = static_cast<uint8_t>(c.fakes);
        game.result = result_s{};
        force({5, c.draw});
        resolve_fake_kick();
        random_testing::clear();
        // An outcome that fits none of the three becomes a question mark and fails the comparison.
        const std::string outcome = game.result.result_code == kResultIncomplete ? "incomplete"
                                    : game.result.sacked                         ? "sacked"
                                    : game.result.pass_thrown                    ? "complete"
                                                                                 : "?";
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(KickTest, FakeKickRun) {
    struct Case {
        int rush;
        std::initializer_list<int> draws;
        int yards;
    };
    // The first draw sorts the run, with limits that depend on the rush. Without a rush 29 loses
    // yards, 30 opens the way to a gain and 70 leaves a short one, while rush 2 still makes no
    // gain at 74. The second draw then separates a long run at 11 from an ordinary one at 12.
    const Case cases[] = {
        {0, {29, 4}, -4}, {0, {30, 11, 34, 0}, 18}, {0, {30, 12, 2}, 6}, {0, {70, 0}, 1},
        {2, {74, 0}, 0},  {2, {75, 12, 0}, 4},      {1, {19, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rush);
        punt_from(40);
        game.offcall.play = 9;
        game.offcall.carrier = 2;
        // Must follow the helper, which sets the rush to 0.
        game.defcall.focus = static_cast<int8_t>(c.rush);
        game.result = result_s{};
        force(c.draws);
        resolve_fake_kick();
        random_testing::clear();
        EXPECT_EQ(game.result.yards, c.yards);
        // The run is credited to carrier 0 whatever was called, and the sacked flag is set even on
        // a gain of 18, so on a fake it does not mean lost yards.
        EXPECT_EQ(game.offcall.carrier, 0);
        EXPECT_EQ(game.result.sacked, 1);
    }
}

}  // namespace
