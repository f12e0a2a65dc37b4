// Casual play calling: the coordinators complete the user's choice, and the
// computer's own calls, into a full call; hard-core calling is left alone.
#include "playcalling/casual_calls.h"

#include "coach_fixture.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

using namespace kvtest;

namespace {

// Builds on the new game from CoachFixture and turns it into a casual one with a human on side 0,
// ready for the finalize functions.
class CasualTest : public CoachFixture {
  protected:
    // A human offence calling casually at its own 30, 1st and 10.
    void casual_offence(int play, int kind) {
        // Has to come first: it starts a new game with both sides computer-run, and the lines
        // below then hand side 0 to the human.
        situation(30);
        game.hard_core = 0;
        game.comp_controlled[0] = 0;
        game.clock_option = 2;
        curr_offcall = &game.offcall;
        game.offcall.kind = static_cast<int8_t>(kind);
        game.offcall.play = static_cast<int8_t>(play);
        // Trips, carrier 4, left strength and motion are start values that no case in the first
        // test expects back, so a field left untouched shows up as a failure.
        game.offcall.formation = kFormTrips;
        game.offcall.carrier = 4;
        game.offcall.strength = kStrengthLeft;
        game.offcall.motion = 1;
        set_offense();
    }
};

TEST_F(CasualTest, OffensivePlaysReduceToTheCasualSet) {
    struct Case {
        int play, kind;
        int play_after, formation, carrier;
    };
    // Left-side runs turn into the run off right tackle, the trap and the sneak into the plunge,
    // and the reverse and the option into the sweep right. The draw and the passes keep their play
    // and change only formation and carrier.
    const Case cases[] = {
        {kPlayCounterLt, kKindRun, kPlayOffRtTackle, kFormProSet, 1},
        {kPlayOffLtTackle, kKindRun, kPlayOffRtTackle, kFormProSet, 1},
        {kPlayTrap, kKindRun, kPlayPlunge, kFormProI, 1},
        {-1, kKindRun, kPlayPlunge, kFormProI, 1},  // the sneak
        {kPlayReverse, kKindRun, kPlaySweepRt, kFormProSet, 1},
        {kPlayQBOption, kKindRun, kPlaySweepRt, kFormProSet, 1},
        {kPlayDraw, kKindRun, kPlayDraw, kFormProSet, 1},
        {kPlayShortPass, kKindPass, kPlayShortPass, kFormProSet, 3},
        {kPlayMediumPass, kKindPass, kPlayMediumPass, kFormOneBack, 3},
        {kPlayLongPass, kKindPass, kPlayLongPass, kFormShotgun, 3},
        {kPlayScreen, kKindPass, kPlayScreen, kFormProSet, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        casual_offence(c.play, c.kind);
        finalizeLiteOffense(0);
        const offcall_s& o = game.offcall;
        EXPECT_EQ(o.play, c.play_after);
        EXPECT_EQ(o.formation, c.formation);
        EXPECT_EQ(o.carrier, c.carrier);
        EXPECT_EQ(o.strength, kStrengthRight);
        EXPECT_EQ(o.motion, 0);
        EXPECT_EQ(o.hot_receiver, 1);
        EXPECT_EQ(o.hb_blocks + o.fb_blocks + o.te_blocks + o.te2_blocks, 0);
        // Runs and passes both give group 0; a kick gives its own kind, as the kick test below
        // shows.
        EXPECT_EQ(game.play_group, 0);
        // Side 0 has the ball, so the finished call must also stand in its slot of team_offcall.
        EXPECT_EQ(game.team_offcall[0].play, c.play_after);
    }
}

TEST_F(CasualTest, CoordinatorDropsTheHotReceiverWhenTheYardageIsLong) {
    struct Case {
        int down, to_go;
        bool hot;
    };
    // The limit depends on the down: 10 to go keeps the hot receiver on 1st down, while 9 already
    // drops him on 3rd, where 8 still keeps him.
    const Case cases[] = {{1, 10, true}, {3, 9, false}, {3, 8, true}, {2, 17, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down << " and " << c.to_go);
        casual_offence(kPlayLongPass, kKindPass);
        // Down and distance are set after casual_offence, which goes through situation and would
        // put them back to 1st and 10.
        game.down = static_cast<int16_t>(c.down);
        game.to_go = static_cast<int16_t>(c.to_go);
        finalizeLiteOffense(1);
        EXPECT_EQ(game.offcall.formation, kFormShotgun);
        EXPECT_EQ(game.offcall.hot_receiver != 0, c.hot);
        // With argument 1 the carrier is held only to the range 1 to 5; the same long pass with
        // argument 0 gives carrier 3 in the test above.
        EXPECT_GE(game.offcall.carrier, 1);
        EXPECT_LE(game.offcall.carrier, 5);
    }
}

TEST_F(CasualTest, KicksKeepTheirKindAndFake) {
    casual_offence(kPlayFakeKickPass, kKindPunt);
    finalizeLiteOffense(0);
    EXPECT_EQ(game.offcall.carrier, 3);
    EXPECT_EQ(game.play_group, kKindPunt);
    // A fake leaves its play code in special_play, while the real field goal below leaves 0 there.
    EXPECT_EQ(game.special_play, kPlayFakeKickPass);
    casual_offence(kPlayFieldGoal, kKindFieldGoal);
    finalizeLiteOffense(0);
    EXPECT_EQ(game.play_group, kKindFieldGoal);
    EXPECT_EQ(game.special_play, 0);
}

TEST_F(CasualTest, CategoriesOfTheCasualScreen) {
    struct Case {
        int kind, play, sideline, category;
    };
    // The kind decides for kicks: a fake under the punt kind is category 3 and a fake under the
    // field goal kind is 4. A halfback pass has its own category 2, apart from the other pass
    // here.
    const Case cases[] = {
        {kKindRun, kPlayKneel, 0, 0},        {kKindPass, kPlayHailMary, 0, 1},
        {kKindPass, kPlayHBPass, 0, 2},      {kKindPunt, kPlayPunt, 1, 3},
        {kKindPunt, kPlayFakeKickRun, 0, 3}, {kKindFieldGoal, kPlayFakeKickPass, 0, 4},
        {kKindRun, kPlayCounterLt, 0, 0},  // in no category
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        casual_offence(c.play, c.kind);
        // casual_offence does not set this field, so each case writes it, zero included.
        game.offcall.sideline_punt = static_cast<int8_t>(c.sideline);
        EXPECT_EQ(determineCasualOffensiveCategory(), c.category);
    }
}

TEST_F(CasualTest, DefensiveCallsBecomePresets) {
    struct Case {
        int formation, focus, coverage, shift, blitz;
        int preset;
    };
    // The last number is the row of defensiveStrategy the call should turn into. Shift can decide
    // it: the Flex in two-deep gives 1 when tight and 2 when wide. So can a blitz in man coverage:
    // the wide 3-4 gives 5 without one and 4 with one.
    const Case cases[] = {
        {kDefNickel, kFocusPass, kCoverThreeDeep, kShiftNormal, 0, 8},
        {kDefNickel, kFocusPass, kCoverTwoDeep, kShiftStunt, 0, 7},  // preset 7 itself
        {kDefFourThree, kFocusPass, kCoverMan, kShiftOver, 0, 6},
        {kDefGoalLine, kFocusRun, kCoverMan, kShiftNormal, 0, 0},
        {kDefThreeFour, kFocusRun, kCoverThreeDeep, kShiftWide, 0, 3},
        {kDefThreeFour, kFocusRun, kCoverMan, kShiftWide, 0, 5},
        {kDefFlex, kFocusRun, kCoverTwoDeep, kShiftTight, 0, 1},
        {kDefFlex, kFocusRun, kCoverTwoDeep, kShiftWide, 0, 2},
        // A blitz flag counts only in man coverage: a zone call keeps its preset.
        {kDefNickel, kFocusPass, kCoverThreeDeep, kShiftNormal, 1, 8},
        {kDefPrevent, kFocusRun, kCoverThreeDeep, kShiftNormal, 1, 2},
        {kDefNickel, kFocusPass, kCoverTwoDeep, kShiftStunt, 1, 7},
        {kDefNickel, kFocusPass, kCoverMan, kShiftNormal, 1, 9},
        {kDefThreeFour, kFocusRun, kCoverMan, kShiftWide, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "formation " << c.formation << " coverage " << c.coverage);
        situation(30);
        game.hard_core = 0;
        game.offcall.kind = kKindPass;
        curr_defcall = &game.defcall;
        defcall_s& d = game.defcall;
        d.formation = static_cast<int8_t>(c.formation);
        d.focus = static_cast<int8_t>(c.focus);
        d.coverage = static_cast<int8_t>(c.coverage);
        d.shift = static_cast<int8_t>(c.shift);
        // All flags are cleared first, so the safety's flag alone decides whether the case
        // blitzes.
        std::fill(std::begin(d.blitz), std::end(d.blitz), int8_t{0});
        d.blitz[kBlitzSafety] = static_cast<int8_t>(c.blitz);
        finalizeLiteDefense();
        // The expected fields are read from the preset's row, so a case names only the row number.
        const def_strategy_s& p = defensiveStrategy[c.preset];
        EXPECT_EQ(d.formation, p.formation);
        EXPECT_EQ(d.focus, p.focus);
        EXPECT_EQ(d.coverage, p.coverage);
        EXPECT_EQ(d.shift, p.shift);
        // Side 0 has the ball, so the defence's copy is in slot 1.
        EXPECT_EQ(game.team_defcall[1].formation, p.formation);
    }
}

TEST_F(CasualTest, HardCoreCallsAreLeftAlone) {
    casual_offence(kPlayCounterLt, kKindRun);
    // Set after casual_offence, which turns hard-core calling off. In casual mode this counter
    // would become the run off right tackle.
    game.hard_core = 1;
    const offcall_s before = game.offcall;
    finalizeLiteOffense(1);
    // Comparing the whole record catches a change to any field, not just those set here.
    EXPECT_EQ(std::memcmp(&before, &game.offcall, sizeof before), 0);
    curr_defcall = &game.defcall;
    // The same formation, focus, coverage and shift as the first preset case, which casual calling
    // would replace with preset 8.
    game.defcall.formation = kDefNickel;
    game.defcall.focus = kFocusPass;
    game.defcall.coverage = kCoverThreeDeep;
    game.defcall.shift = kShiftNormal;
    const defcall_s dbefore = game.defcall;
    finalizeLiteDefense();
    EXPECT_EQ(std::memcmp(&dbefore, &game.defcall, sizeof dbefore), 0);
}

}  // namespace
