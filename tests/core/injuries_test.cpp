/*
 * Runs the injury check of a finished play on scripted random draws and reads the outcome from the
 * injury block and the lineup. The fixture's helper queues the draws, runs one check and requires
 * that none is left over, so a list of draws also fixes how far the check goes. After the roll for
 * an injury come the side, the man, his durability and the duration, and a shorter list shows
 * where the check gave up. Other tests preload the injury arrays, indexed by side and category, to
 * watch men return, or call the duration, return and position functions directly.
 */
#include "core/injuries.h"

#include <gtest/gtest.h>

#include "core/play_rules_fixture.h"
#include "core/play_state.h"
#include "dispatch/game_setup.h"

namespace {

using kvtest::PlayRulesTest;

// Side 0 has the ball here, so index 0 of the injury and lineup arrays is the offence and index 1
// the defence.
class InjuryTest : public PlayRulesTest {
  protected:
    void SetUp() override {
        PlayRulesTest::SetUp();
        game.play_display.offense_side = 0;
        // Starts equal to the lineup's first entry, so that a test can see the passer change when
        // the quarterback is hurt or comes back.
        current_qb = game.lineup[0][0];
    }
    /// One injury check with these draws; all must be used.
    void check(std::initializer_list<int> draws) {
        force(draws);
        check_for_injury_report();
        EXPECT_EQ(unused_draws(), 0);
    }
    const injury_s& block() const { return game.injury; }
};

// These plays must end the check before the injury roll, so the list of draws is empty.
TEST_F(InjuryTest, PlaysOnWhichNobodyGetsHurt) {
    struct Case {
        const char* name;
        int8_t kind, play, result, scoring;
        uint8_t try_pending, injuries_on;
    };
    const Case cases[] = {
        {"kickoff", 1, 3, 1, 1, 0, 1},
        {"field goal", 2, 20, 4, 0, 0, 1},
        {"fake punt", 3, 9, 1, 0, 0, 1},
        {"touchdown", 5, 5, 3, 0, 0, 1},
        {"field goal good", 6, 13, 4, 0, 0, 1},
        {"return touchdown", 6, 13, 14, 3, 0, 1},
        {"safety", 5, 5, 11, 21, 0, 1},
        {"kneel", 5, 3, 11, 0, 0, 1},
        {"try", 5, 5, 1, 0, 1, 1},
        {"injuries off", 5, 5, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        game.result.result_code = c.result;
        game.result.scoring_code = c.scoring;
        game.conversion_pending = c.try_pending;
        game.injuries_on = c.injuries_on;
        check({});
        EXPECT_EQ(block().state, kInjuryNone);
    }
    // A plain run does reach the roll. The 9 must be used up, and it is the first draw that
    // misses: 8 leads to an injury in the tests below.
    game.offcall = offcall_s{};
    game.offcall.kind = kKindRun;
    game.offcall.play = 5;
    game.result.result_code = kResultGain;
    game.result.scoring_code = kScoringNone;
    game.conversion_pending = 0;
    game.injuries_on = 1;
    check({9});  // the 9% chance missed
    EXPECT_EQ(block().state, kInjuryNone);
}

// Draw 8 is under the 9% chance, 55 picks the defence, 49 and 1 lead to the MLB, 7 is the highest
// durability draw that hurts him and 40 gives 8 plays.
TEST_F(InjuryTest, ALinebackerIsHurtAndReplaced) {
    // Entry 16 is the MLB (roster index 6); his first replacement is himself,
    // so the second (index 8) comes in.
    check({8, 55, 49, 1, 7, 40});
    EXPECT_EQ(block().state, kInjuryOnLastPlay);
    EXPECT_EQ(block().side, 1);
    EXPECT_EQ(block().roster_slot, 6);
    EXPECT_EQ(block().replacement_slot, 8);
    EXPECT_EQ(block().lineup_pos, 16);
    EXPECT_EQ(game.lineup[1][16], 8);
    // Besides the block's fields for the latest injury, each absent man has an entry by side and
    // category (3 here), from which later checks count down.
    EXPECT_EQ(block().injured_slot[1][3], 6);
    EXPECT_EQ(block().injured_pos[1][3], 16);
    EXPECT_EQ(block().duration[1][3], 8);
    EXPECT_EQ(block().extent, 0);
}

// The same man as above with a durability draw one higher; the check stops there, so no duration
// is drawn.
TEST_F(InjuryTest, TheInjuryMustStand) {
    check({8, 55, 49, 1, 8});  // 8 > 12 - 5
    EXPECT_EQ(block().state, kInjuryNone);
    EXPECT_EQ(game.lineup[1][16], 6);
}

// Draw 54 picks the offence where 55 picked the defence. The passer must change along with the
// lineup, or the next snap would go to the injured man.
TEST_F(InjuryTest, TheQuarterbackIsHurt) {
    check({8, 54, 57, 6, 99});
    EXPECT_EQ(block().state, kInjuryOnLastPlay);
    EXPECT_EQ(block().side, 0);
    EXPECT_EQ(block().lineup_pos, 0);
    EXPECT_EQ(game.lineup[0][0], 1);
    EXPECT_EQ(current_qb, 1);
    EXPECT_EQ(block().duration[0][0], 15);
    EXPECT_EQ(block().extent, 2);
}

// The durability draw must be below 12 minus durability on offence but may equal it on defence. At
// durability 12 a draw of 0 therefore spares the carrier and hurts the defender.
TEST_F(InjuryTest, DurabilityDecides) {
    struct Case {
        const char* name;
        int durability;
        std::initializer_list<int> draws;
        bool injured;
    };
    // Offence: the carrier (formation slot 1, roster slot 2); defence: the MLB.
    const Case cases[] = {
        {"offence, durability 12", 12, {8, 0, 0, 0}, false},
        {"offence, durability 11", 11, {8, 0, 0, 0, 99}, true},
        {"defence, durability 12, draw 0", 12, {8, 99, 0, 0, 0, 99}, true},
        {"defence, durability 12, draw 1", 12, {8, 99, 0, 0, 1}, false},
        {"defence, durability 13", 13, {8, 99, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from a fresh game, because an injury in one case changes the lineup and
        // fills a category for the next.
        SetUp();
        team[0].players[2].c.durability = static_cast<int8_t>(c.durability);
        team[1].players[14 + 4].c.durability = static_cast<int8_t>(c.durability);  // LOLB, entry 15
        check(c.draws);
        EXPECT_EQ(block().state == kInjuryOnLastPlay, c.injured);
    }
}

// The draws lead to the MLB and a durability draw of 0 would hurt him, but category 3 is taken, so
// the list ends without a duration.
TEST_F(InjuryTest, AnOccupiedCategoryTakesNoSecondMan) {
    game.injury.injured_slot[1][3] = 5;
    game.injury.duration[1][3] = 100;
    check({8, 55, 49, 1, 0});
    EXPECT_EQ(block().state, kInjuryNone);
    EXPECT_EQ(game.lineup[1][16], 6);
}

// All six draws are used, yet no injury is recorded: a man without a replacement keeps his place.
TEST_F(InjuryTest, AnOffensiveLinemanHasNoReplacementAndStaysIn) {
    game.roles[3] = 6;  // formation slot 3 plays left tackle here
    check({8, 0, 80, 25, 0, 0});
    EXPECT_EQ(block().state, kInjuryNone);
    EXPECT_EQ(game.lineup[0][6], 6);
}

// The countdown runs on each check, even after plays that injure nobody: 3 goes to 2, then 1, and
// the third check brings him back.
TEST_F(InjuryTest, ALightInjuryEndsAfterItsPlays) {
    // The halfback (roster slot 2) is out for 3 plays; slot 3 plays for him.
    game.injury.injured_slot[0][1] = 2;
    game.injury.injured_pos[0][1] = 1;
    game.injury.duration[0][1] = 3;
    game.lineup[0][1] = 3;
    game.offcall.kind = kKindKickoff;  // plays that injure nobody
    check({});
    check({});
    EXPECT_EQ(game.lineup[0][1], 3);
    EXPECT_EQ(block().duration[0][1], 1);
    game.offcall.kind = kKindRun;
    // The play is a run, yet the list is empty: a return takes the place of the injury roll.
    check({});  // he returns; nobody else is hurt on this play
    EXPECT_EQ(block().state, 3);
    EXPECT_EQ(block().side, 0);
    EXPECT_EQ(block().roster_slot, 2);
    EXPECT_EQ(block().lineup_pos, 1);
    EXPECT_EQ(game.lineup[0][1], 2);
    EXPECT_EQ(block().injured_slot[0][1], -1);
}

TEST_F(InjuryTest, AReturningQuarterbackTakesTheSnap) {
    game.injury.injured_slot[0][0] = 0;
    game.injury.injured_pos[0][0] = 0;
    game.injury.duration[0][0] = 1;
    game.lineup[0][0] = 1;
    current_qb = 1;
    check({});
    EXPECT_EQ(current_qb, 0);
}

// Draws on a punt are not needed, and 200 checks would bring 100 down to zero if it were counted
// like a light injury.
TEST_F(InjuryTest, OutForTheGameNeverReturns) {
    game.injury.injured_slot[1][4] = 9;
    game.injury.injured_pos[1][4] = 18;
    game.injury.duration[1][4] = 100;
    game.offcall.kind = kKindPunt;
    for (int i = 0; i < 200; ++i) check({});
    EXPECT_EQ(block().duration[1][4], 100);
    EXPECT_EQ(block().injured_slot[1][4], 9);
}

// A duration above 100 adds weeks: injured_through is the week plus the excess plus 1, so 102 in
// week 5 gives 5 + 2 + 1 = 8. At exactly 100 he misses only this game and the field stays 0.
TEST_F(InjuryTest, DurationByDrawAndSeason) {
    struct Case {
        const char* name;
        uint8_t season_game, week;
        std::initializer_list<int> draws;
        int duration, extent, injured_through;
    };
    const Case cases[] = {
        {"light", 0, 0, {8}, 4, 0, 0},
        {"medium", 0, 0, {50}, 9, 2, 0},
        {"serious outside a season", 0, 0, {7}, 100, 3, 0},
        {"serious, rest of the game", 1, 5, {4}, 100, 3, 0},
        {"out for weeks", 1, 5, {3, 1, 50}, 102, 3, 8},
        {"out for more weeks", 1, 5, {2, 0, 49, 2}, 104, 3, 10},
        {"out for the season", 1, 5, {0, 1}, 112, 3, 18},
        {"out for the playoffs", 1, 16, {0}, 106, 3, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.season_game = c.season_game;
        game.week = c.week;
        game.injury.side = 1;
        game.injury.roster_slot = 6;
        // Defensive roster slots start at index 14 of the player arrays. The field is cleared so
        // that a value from the previous case cannot pass for a new one.
        game.stats[1].player[14 + 6].injured_through = 0;
        force(c.draws);
        EXPECT_EQ(compute_duration(0), c.duration);
        EXPECT_EQ(unused_draws(), 0);
        EXPECT_EQ(block().extent, c.extent);
        EXPECT_EQ(game.stats[1].player[14 + 6].injured_through, c.injured_through);
    }
}

// The stray values are the first ones past each range, and a record holding one must leave both
// lineups as they were.
TEST_F(InjuryTest, AReturningManTakesHisPlaceBackOnlyFromASoundRecord) {
    struct Case {
        uint8_t side, lineup_pos, roster_slot;
        bool changes;
    };
    const Case cases[] = {
        {1, 3, 7, true},
        {2, 3, 7, false},                 // no such side
        {0, kLineupPositions, 7, false},  // no such position
        {0, 3, kRosterSize, false},       // no such player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.side) << "/" << int(c.lineup_pos) << "/" << int(c.roster_slot));
        game.lineup[0][3] = game.lineup[1][3] = 20;
        game.injury.side = c.side;
        game.injury.lineup_pos = c.lineup_pos;
        game.injury.roster_slot = c.roster_slot;
        returnInjuredManToLineup();
        // Masking the side keeps the test's own index in range: side 2 looks at side 0, and the
        // next line covers the other one.
        EXPECT_EQ(game.lineup[c.side & 1][3], c.changes ? 7 : 20);
        EXPECT_EQ(game.lineup[1 - (c.side & 1)][3], 20);
    }
}

TEST_F(InjuryTest, OffensivePositions) {
    for (int p = 0; p < 30; ++p) {
        EXPECT_EQ(an_offensive_player(p), p <= 10 || (p >= 22 && p <= 24)) << p;
    }
    // The texts lie three to a row in one flat array, so this is row 2, column 1.
    EXPECT_STREQ(injurytype_str[2 * 3 + 1], "They're wrapping his ribs");
}

}  // namespace
