// The computer coach's documented decisions: play weights, kickoffs and
// returns, the try, penalties, the clock, and the faults it must not have.
#include "coach_fixture.h"
#include "core/game_clock.h"
#include "dispatch/season_game.h"
#include "playcalling/computer_defense.h"
#include "playcalling/computer_offense.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/league_records.h"

using namespace kvtest;

namespace {

class CoachTest : public CoachFixture {};

std::vector<int> weights() {
    return {offCategoryPct, offCategoryPct + 5};
}

// ---------------------------------------------------------------------------
// Play weights

TEST_F(CoachTest, FourthDownWeightsByDistance) {
    struct Case {
        int to_go;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {18, {0, 0, 0, 3, 97}},
        {8, {0, 0, 3, 82, 15}},
        {5, {2, 2, 80, 11, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to_go);
        situation(50);
        game.down = 4;
        game.to_go = static_cast<int16_t>(c.to_go);
        game.offcall.kind = kKindPass;
        // The defence's prediction runs the normal weights to their end.
        comp_play(DCSTATE, 1);
        EXPECT_EQ(urgency, kUrgencyNormal);
        EXPECT_EQ(weights(), c.expected);
    }
}

TEST_F(CoachTest, NoLongPassInsideTheOpponents15) {
    for (int seed = 1; seed <= 20; ++seed) {
        situation(88);
        game.random_state = static_cast<uint32_t>(seed);
        game.to_go = 10;
        game.offcall.kind = kKindPass;
        comp_play(DCSTATE, 1);
        EXPECT_EQ(offCategoryPct[4], 0);
        EXPECT_GT(offCategoryPct[3], 0);
    }
}

TEST_F(CoachTest, RunStrengthModifierFromTheLinesAndTheMargin) {
    situation(30);
    // Own rushing 8 and passing 4 against a run defence of 4 and pass defence 6.
    team[0].h.run_strength_a = 8;
    team[0].h.run_strength_b = 4;
    team[1].h.run_defense = 4;
    team[1].h.pass_defense = 6;
    coach_globals();
    determine_distance_category();
    ASSERT_EQ(kvog_dist, 1);  // 1st and 10
    determine_runstr_modifier();
    EXPECT_EQ(runstr_modifier, (8 - 4 + 6 - 4) / 2);  // halved in the 1st quarter
    for (int m : {8, -8, 20}) {
        SCOPED_TRACE(m);
        margin(m);
        coach_globals();
        determine_runstr_modifier();
        EXPECT_EQ(runstr_modifier, 0);
    }
}

TEST_F(CoachTest, HumanDefenceAdaptationShiftsRunsToPasses) {
    situation(30);
    game.quarter = 2;             // no opening-quarter adjustment
    game.comp_controlled[1] = 0;  // a human defence
    // Focus Run on 8 of 10 tallied 1st and 2nd downs of medium distance, all in 2-deep zones.
    call_tally_s& t = game.call_tally;
    t.def_focus[1][0][1][0] = 5;
    t.def_focus[1][1][1][0] = 3;
    t.def_focus[1][0][1][1] = 2;
    t.def_coverage[1][0][1][1] = 10;
    coach_globals();
    determine_field_position();
    determine_distance_category();
    determine_dc_pcts();
    EXPECT_EQ(dc_pct[0], 80);
    EXPECT_EQ(dc_pct[3], 100);
    EXPECT_EQ(dc_pct[4], 100);
    determine_runstr_modifier();
    determine_playpcts(OCSTATE);
    std::vector<int> adapted(playcallPct, playcallPct + 5);
    // The same reading with nothing tallied.
    std::fill(std::begin(dc_pct), std::end(dc_pct), 0);
    determine_playpcts(OCSTATE);
    std::vector<int> base(playcallPct, playcallPct + 5);
    // 6 from each run to the medium and long passes; the zones add 4 to the
    // short pass and take 4 from the medium one.
    EXPECT_EQ(adapted[0], base[0] - 6);
    EXPECT_EQ(adapted[1], base[1] - 6);
    EXPECT_EQ(adapted[2], base[2] + 4);
    EXPECT_EQ(adapted[3], base[3] + 2);
    EXPECT_EQ(adapted[4], base[4] + 6);
}

// The zone step of the adaptation divides by the zone share; with nothing
// tallied (all shares 0) it is skipped rather than divided by zero.
TEST_F(CoachTest, AdaptationWithoutDataDividesNothing) {
    situation(30);
    game.comp_controlled[1] = 0;
    coach_globals();
    determine_distance_category();
    std::fill(std::begin(dc_pct), std::end(dc_pct), 0);
    for (int down : {1, 2, 3}) {
        game.down = static_cast<int16_t>(down);
        std::fill(std::begin(playcallPct), std::end(playcallPct), 20);
        use_dc_pcts();
        EXPECT_EQ(std::vector<int>(playcallPct, playcallPct + 5), std::vector<int>(5, 20));
    }
}

// ---------------------------------------------------------------------------
// Kickoffs and returns

TEST_F(CoachTest, KickoffType) {
    struct Case {
        int quarter, margin, clock, expected;
    };
    const Case cases[] = {
        {4, -8, 200, kKickoffOnside}, {4, -8, 250, kKickoffDeep}, {4, -15, 359, kKickoffOnside},
        {4, -3, 134, kKickoffOnside}, {4, -3, 135, kKickoffDeep}, {3, -20, 100, kKickoffDeep},
        {4, 0, 60, kKickoffDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "q" << c.quarter << " margin " << c.margin << " clock " << c.clock);
        situation(35);
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        margin(c.margin);
        comp_play(KOSTATE, 0);
        EXPECT_EQ(game.offcall.play, c.expected);
    }
}

TEST_F(CoachTest, SquibChanceFollowsTheReturners) {
    struct Case {
        bool first_dangerous, second_dangerous;
        int chance;
    };
    const Case cases[] = {
        {true, true, 85}, {true, false, 50}, {false, true, 50}, {false, false, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        for (int draw : {c.chance - 1, c.chance}) {
            situation(35);
            game.quarter = 4;
            game.clock = 300;
            margin(20);
            player_s& k1 = team[1].players[kSlotKickReturner1];
            player_s& k2 = team[1].players[kSlotKickReturner2];
            k1.kr.pct_a = 0;
            k1.kr.avg_return = c.first_dangerous ? 29 : 28;
            k2.kr.pct_a = c.second_dangerous ? 2 : 1;
            k2.kr.avg_return = 20;
            random_testing::force_next({draw});
            comp_play(KOSTATE, 0);
            EXPECT_EQ(game.offcall.play, draw < c.chance ? kKickoffSquib : kKickoffDeep)
                << "draw " << draw;
        }
    }
}

TEST_F(CoachTest, KickReturnLineup) {
    struct Case {
        int quarter, kicker_margin, clock, expected;
    };
    const Case cases[] = {
        {4, -8, 239, kLineupExpectOnside}, {4, -8, 240, kLineupDeep}, {4, 10, 239, kLineupSquib},
        {4, 3, 119, kLineupSquib},         {4, 3, 120, kLineupDeep},  {2, -20, 30, kLineupDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "margin " << c.kicker_margin << " clock " << c.clock);
        situation(35);
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        margin(c.kicker_margin);  // side 0 has the ball: it kicks
        game.defcall.focus = kLineupDeep;
        comp_play(KRSTATE, 0);
        EXPECT_EQ(game.defcall.focus, c.expected);
    }
}

// ---------------------------------------------------------------------------
// The try

TEST_F(CoachTest, GoingForTwo) {
    struct Case {
        int quarter, clock, lead_after_touchdown, chance;
    };
    const Case cases[] = {
        {3, 600, 5, 58},    // the chart, not late: 43 A + 15
        {3, 600, 1, 0},     // off the chart
        {3, 600, -2, 58},   // two to tie
        {4, 200, -2, 100},  // late, two to tie: always
        {4, 200, 5, 100},   // late and only 5 up: always
        {4, 600, 5, 80},    // the 4th quarter, not late, only 5 up
        {1, 800, 8, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q" << c.quarter << " lead " << c.lead_after_touchdown);
        for (int draw : {c.chance - 1, c.chance}) {
            if (draw < 0 || draw > 99) continue;
            situation(85);
            game.conversion_pending = 1;
            game.quarter = static_cast<int16_t>(c.quarter);
            game.clock = static_cast<int16_t>(c.clock);
            margin(c.lead_after_touchdown);
            game.to_go = 2;
            random_testing::force_next({draw});
            comp_play(OCSTATE, 1);
            bool two = game.comp_offcall.kind == kKindRun || game.comp_offcall.kind == kKindPass;
            EXPECT_EQ(two, draw < c.chance) << "draw " << draw;
            random_testing::clear();
        }
    }
}

TEST_F(CoachTest, BigLeadAlwaysKicksWithoutADraw) {
    situation(85);
    game.conversion_pending = 1;
    margin(21);
    random_testing::force_next({0});
    comp_play(OCSTATE, 1);
    EXPECT_EQ(game.comp_offcall.kind, kKindFieldGoal);
    EXPECT_EQ(game.comp_offcall.play, kPlayFieldGoal);
    EXPECT_EQ(random_testing::pending(), 1);
}

// ---------------------------------------------------------------------------
// Penalties

TEST_F(CoachTest, PenaltyDecision) {
    enum { kSide, kSpot, kToGo, kDown, kResult, kScoring };
    struct Outcome {
        int side, spot, to_go, down, result, scoring;
    };
    struct Case {
        const char* name;
        int fouling_side;  // the offence is side 0
        Outcome declined, accepted;
        int expected;
    };
    const Case cases[] = {
        {"accepting gives the defence the ball: the defence accepts",
         0,
         {0, 40, 5, 2, 1, 0},
         {1, 40, 10, 1, 1, 0},
         1},
        {"accepting gives the defence the ball: the offence declines",
         1,
         {0, 40, 5, 2, 1, 0},
         {1, 40, 10, 1, 1, 0},
         0},
        {"declining gives the defence the ball: the offence accepts",
         1,
         {1, 40, 10, 1, 1, 0},
         {0, 45, 5, 3, 1, 0},
         1},
        {"the offence keeps its touchdown", 1, {0, 100, 10, 1, 3, 0}, {0, 45, 10, 1, 1, 0}, 0},
        {"the defence takes a touchdown away", 0, {0, 100, 10, 1, 3, 0}, {0, 25, 20, 1, 1, 0}, 1},
        {"a safety: the side with the ball accepts",
         1,
         {0, 0, 10, 1, 1, 21},
         {0, 10, 5, 2, 1, 0},
         1},
        {"a first down for the offence", 1, {0, 44, 6, 3, 1, 0}, {0, 45, 10, 1, 1, 0}, 1},
        {"4th down both ways: the better spot", 0, {0, 40, 2, 4, 1, 0}, {0, 30, 12, 4, 1, 0}, 1},
        {"4th down both ways: the worse spot", 0, {0, 30, 12, 4, 1, 0}, {0, 40, 2, 4, 1, 0}, 0},
        {"4th down declined, the defence refuses a new set of downs",
         0,
         {0, 40, 3, 4, 1, 0},
         {0, 50, 10, 3, 1, 0},
         0},
        {"1st down declined, the defence accepts a replayed down",
         0,
         {0, 50, 10, 1, 1, 0},
         {0, 40, 20, 2, 1, 0},
         1},
        {"3rd down replayed, the offence's short yardage",
         1,
         {0, 40, 5, 3, 1, 0},
         {0, 45, 8, 2, 1, 0},
         1},
        {"3rd down replayed, the offence's long yardage",
         1,
         {0, 40, 2, 3, 1, 0},
         {0, 42, 8, 2, 1, 0},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        situation(40);
        game.result.penalty[0] = 3;
        game.result.penalized_side = static_cast<int8_t>(c.fouling_side);
        auto store = [](int16_t* out, const Outcome& o) {
            out[kSide] = static_cast<int16_t>(o.side);
            out[kSpot] = static_cast<int16_t>(o.spot);
            out[kToGo] = static_cast<int16_t>(o.to_go);
            out[kDown] = static_cast<int16_t>(o.down);
            out[kResult] = static_cast<int16_t>(o.result);
            out[kScoring] = static_cast<int16_t>(o.scoring);
        };
        store(game.penalty_declined, c.declined);
        store(game.penalty_accepted_outcome, c.accepted);
        game.penalty_accepted = 7;
        comp_play(PENSTATE, 0);
        EXPECT_EQ(game.penalty_accepted, c.expected);
    }
}

TEST_F(CoachTest, NoDecisionForAutomaticPenalties) {
    for (int status : {1, 2, 4}) {
        situation(40);
        game.result.penalty[0] = static_cast<uint8_t>(status);
        game.penalty_accepted = 7;
        comp_play(PENSTATE, 0);
        EXPECT_EQ(game.penalty_accepted, 7) << status;
    }
}

// ---------------------------------------------------------------------------
// The clock

// Near the end of the half the coach first asks for a timeout; the punt that
// follows gives the ball away, so the clock choice goes back to normal and
// no timeout is spent.
TEST_F(CoachTest, APuntSetsTheClockChoiceToNormal) {
    situation(20);
    game.quarter = 2;
    game.clock = 30;
    game.timeouts[0] = 1;
    game.down = 4;
    game.to_go = 12;
    comp_play(OCSTATE, 0);
    ASSERT_EQ(game.offcall.kind, kKindPunt);
    ASSERT_EQ(game.offcall.play, kPlayPunt);
    EXPECT_EQ(game.comp_clock_choice, kClockNormal);
    EXPECT_EQ(game.timeouts[0], 1);
    EXPECT_EQ(game.clock_option, 2);
}

TEST_F(CoachTest, KneelsToRunOutTheClock) {
    struct Case {
        int yard_line;
        bool kneels;
    };
    for (const Case& c : {Case{40, true}, Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.yard_line);
        situation(c.yard_line);
        game.quarter = 4;
        game.clock = 25;
        game.down = 3;
        game.to_go = 5;
        game.timeouts[1] = 0;
        margin(4);
        comp_play(OCSTATE, 0);
        EXPECT_EQ(game.offcall.play == kPlayKneel, c.kneels);
        if (c.kneels) {
            EXPECT_EQ(game.offcall.carrier, 0);
            EXPECT_EQ(game.offcall.formation, kFormShortYardage);
        } else {
            EXPECT_EQ(urgency, kUrgencyGrinding);
        }
    }
}

// 4th and 8 at its own 40 with 2:30 left: out of range, the offence punts
// only when one score of the kind it needs can still come after the punt.
TEST_F(CoachTest, FourthDownLateAndBehindGoesForItUnlessOneScoreWillDo) {
    struct Case {
        int behind, needed;
        bool punts;
    };
    const Case cases[] = {
        {1, kNeedFieldGoal, true},    {2, kNeedFieldGoal, true},    {3, kNeedTouchdown, true},
        {4, kNeedMoreScores, false},  {5, kNeedMoreScores, false},  {7, kNeedMoreScores, false},
        {8, kNeedTouchdown, true},    {9, kNeedTouchdown, true},    {10, kNeedTouchdown, true},
        {11, kNeedMoreScores, false}, {12, kNeedMoreScores, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behind);
        situation(40);
        game.quarter = 4;
        game.clock = 150;
        game.down = 4;
        game.to_go = 8;
        margin(-c.behind);
        comp_play(OCSTATE, 0);
        EXPECT_EQ(score_needed, c.needed);
        EXPECT_EQ(game.offcall.kind == kKindPunt, c.punts);
    }
}

TEST_F(CoachTest, HailMaryPredictedWithTheClockRunningOut) {
    situation(45);
    game.quarter = 2;
    game.clock = 10;
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayHailMary;
    comp_play(DCSTATE, 1);
    EXPECT_EQ(weights(), (std::vector<int>{0, 0, 0, 0, 100}));
}

TEST_F(CoachTest, ThirdAndLongIsReadAsAPass) {
    for (int seed = 1; seed <= 20; ++seed) {
        situation(40);
        game.random_state = static_cast<uint32_t>(seed);
        game.down = 3;
        game.to_go = 8;
        game.offcall.kind = kKindPass;
        comp_play(DCSTATE, 1);
        EXPECT_LE(pct_runs_100, 5);
        EXPECT_EQ(game.comp_defcall.focus, kFocusPass);
        EXPECT_TRUE(game.comp_defcall.formation == kDefNickel ||
                    game.comp_defcall.formation == kDefPrevent ||
                    game.comp_defcall.formation == kDefFourThree ||
                    game.comp_defcall.formation == kDefThreeFour);
    }
}

TEST_F(CoachTest, EarlyHumanOffenceIsReadWithTheFirstQuarterPattern) {
    const int8_t pattern[18] = {5, 5, 0, 0, 5, 6, 6, 5, 8, 8, 2, 0, 18, 17, 15, 0, 0, 0};
    situation(50);
    game.comp_controlled[0] = 0;  // a human offence with nothing tallied yet
    game.offcall.kind = kKindPass;
    comp_play(DCSTATE, 1);
    EXPECT_EQ(std::vector<int8_t>(observed_play_pct, observed_play_pct + 18),
              std::vector<int8_t>(pattern, pattern + 18));
    // Past the 1st quarter nothing is assumed.
    situation(50);
    game.comp_controlled[0] = 0;
    game.quarter = 2;
    game.offcall.kind = kKindPass;
    comp_play(DCSTATE, 1);
    EXPECT_EQ(std::vector<int8_t>(observed_play_pct, observed_play_pct + 18),
              std::vector<int8_t>(18, 0));
}

// A human offence's calls blend into the five predicted weights; the run
// share the defence expects stays the prediction's, and only the trend of a
// long-tallied second half moves it (by the runs-to-passes ratio).
TEST_F(CoachTest, HumanCallsBlendTheWeightsButNotTheRunShare) {
    struct Tallied {
        int down_row, play, count;
    };
    const struct {
        const char* name;
        int quarter;
        std::vector<Tallied> calls;
        int trend;  // the ratio's step, before 5 x runstr_modifier
    } kCases[] = {
        {"eight short passes", 2, {{2, kPlayShortPass, 8}}, 0},
        {"eight inside runs", 2, {{0, 0, 8}}, 0},
        {"a trusted tally of 14", 2, {{0, 0, 4}, {2, kPlayLongPass, 10}}, 0},
        {"twenty passes in the 3rd quarter", 3, {{2, kPlayMediumPass, 20}}, -15},
        {"twenty runs in the 3rd quarter", 3, {{1, 0, 20}}, 15},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The prediction alone: a human offence with nothing tallied.
        auto ask = [&](bool tallied) {
            situation(50);
            game.comp_controlled[0] = 0;
            game.quarter = static_cast<int16_t>(c.quarter);
            game.offcall.kind = kKindPass;
            game.offcall.formation = kFormOneBack;  // no formation step
            if (tallied)
                for (const Tallied& t : c.calls)
                    game.call_tally.off_play[0][t.down_row][1][t.play] =
                        static_cast<uint8_t>(t.count);
            comp_play(DCSTATE, 1);
            return std::pair{pct_runs_100, weights()};
        };
        const auto [predicted, predicted_weights] = ask(false);
        ASSERT_GE(predicted, 30);
        ASSERT_LE(predicted, 70);
        const auto [blended, blended_weights] = ask(true);
        EXPECT_NE(blended_weights, predicted_weights);
        const int trend = c.trend == 0 ? 0 : c.trend + 5 * runstr_modifier;
        EXPECT_EQ(blended, predicted + trend);
    }
}

// Against a Hail Mary late in the half the defence drops into the Prevent
// (a blitz drawn before the formation would send its weight to the Nickel).
TEST_F(CoachTest, PreventAgainstALateHailMary) {
    int prevent = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        situation(45);
        game.random_state = static_cast<uint32_t>(seed * 48271);
        game.quarter = 2;
        game.clock = 40;
        game.offcall.kind = kKindPass;
        game.offcall.play = kPlayHailMary;
        game.offcall.formation = kFormTrips;
        comp_play(DCSTATE, 0);
        if (isBlitzing(&game.defcall)) {
            EXPECT_EQ(game.defcall.formation, kDefNickel);
            continue;
        }
        EXPECT_EQ(game.defcall.formation, kDefPrevent);
        EXPECT_EQ(game.defcall.coverage, kCoverThreeDeep);
        EXPECT_EQ(game.defcall.focus, kFocusPass);
        ++prevent;
    }
    EXPECT_GE(prevent, 25);
}

// ---------------------------------------------------------------------------
// Plays

TEST_F(CoachTest, FakePuntRunOrPass) {
    struct Case {
        int to_go, draw, play;
    };
    const Case cases[] = {
        {1, 21, kPlayFakeKickRun}, {1, 20, kPlayFakeKickPass}, {5, 99, kPlayFakeKickPass}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to_go << " to go, draw " << c.draw);
        situation(55);
        game.down = 4;
        game.to_go = static_cast<int16_t>(c.to_go);
        random_testing::force_next({c.draw});
        call_fake_punt();
        EXPECT_EQ(game.comp_offcall.kind, kKindPunt);
        EXPECT_EQ(game.comp_offcall.play, c.play);
        random_testing::clear();
    }
}

// The game's kind as the game sets it: a new game started on its own is an
// exhibition; the same game set up as a season's regular or playoff game is not.
TEST_F(CoachTest, OptionOnlyOutsideSeasonGames) {
    situation(30);
    random_testing::force_next({29});
    call_outside_run();
    EXPECT_EQ(game.comp_offcall.play, kPlayQBOption);
    for (int week : {0, 18}) {
        SCOPED_TRACE(week);
        setUpSeasonGame(week, 3, 5);
        for (int i = 0; i < 200; ++i) {
            call_outside_run();
            EXPECT_NE(game.comp_offcall.play, kPlayQBOption);
        }
    }
}

// 3 behind at the opponent's 3 with 5 seconds left: a season game kicks to
// tie, an exhibition game sometimes goes for the win. 1 or 2 behind, a field
// goal wins: every game kicks.
TEST_F(CoachTest, GoesForTheWinFromTheThreeOnlyInExhibitionGames) {
    const struct {
        int week, behind;
    } cases[] = {{-1, 3}, {0, 3}, {18, 3}, {-1, 1}, {-1, 2}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + ", " + std::to_string(c.behind) +
                     " behind");
        const int week = c.week;
        int kicks = 0;
        const int kRuns = 60;
        for (int seed = 1; seed <= kRuns; ++seed) {
            situation(97);
            if (week >= 0) setUpSeasonGame(week, 3, 5);
            game.random_state = static_cast<uint32_t>(seed * 7919);
            game.quarter = 4;
            game.clock = 5;
            game.down = 2;
            game.to_go = 3;
            margin(-c.behind);
            comp_play(OCSTATE, 0);
            if (game.offcall.kind == kKindFieldGoal) ++kicks;
        }
        if (week < 0 && c.behind == 3) {
            EXPECT_GT(kicks, kRuns / 2);
            EXPECT_LT(kicks, kRuns);
        } else {
            EXPECT_EQ(kicks, kRuns);
        }
    }
}

// ---------------------------------------------------------------------------
// Faults the coach must not have

// A call byte from a damaged saved game indexes no table: the shift table is
// read by the offence's formation byte.
TEST_F(CoachTest, DamagedFormationByteIndexesNoTable) {
    for (int f : {-100, -1, 15, 99, 127}) {
        SCOPED_TRACE(f);
        for (int seed = 0; seed < 40; ++seed) {
            situation(30);
            game.random_state = static_cast<uint32_t>(seed * 7919);
            game.offcall.kind = kKindPass;
            game.offcall.formation = static_cast<int8_t>(f);
            comp_play(DCSTATE, 0);
            EXPECT_GE(game.defcall.shift, kShiftNormal);
            EXPECT_LE(game.defcall.shift, kShiftStunt);
        }
    }
}

// Keying on a back divides by the two backs' carries; with none between
// them (the team's carries all by others) the split is even.
TEST_F(CoachTest, KeysWithoutCarriesByEitherBack) {
    for (int seed = 0; seed < 60; ++seed) {
        situation(50);
        game.random_state = static_cast<uint32_t>(seed * 104729 + 1);
        game.down = 3;
        game.to_go = 1;
        game.offcall.kind = kKindRun;
        game.offcall.formation = kFormProSet;
        game.stats[0].own.rush_att = 12;  // by the quarterback and the receivers
        comp_play(DCSTATE, 0);
        if (game.defcall.keys == kKeysMan && game.defcall.focus == kFocusRun) {
            EXPECT_GE(game.defcall.keyed_man, 1);
            EXPECT_LE(game.defcall.keyed_man, 2);
        }
    }
}

}  // namespace
