/*
 * Follows a foul from the draw that causes it to its effect on ball, down and statistics.
 * determine_penalty picks a foul and stores its table row in game.result.penalty, check_penalty
 * drops one that cannot stand, and calc_situation works out the situation after accepting and
 * after declining. finish_penalty then applies the choice, while penalty_before_play and
 * enforce_automatic_penalty mark off the yards without waiting for one. Everything passes through
 * the global game record and the state stack, and forced draws must be queued in the order the
 * code asks for them.
 */
#include "core/penalties.h"

#include <gtest/gtest.h>

#include "core/play_rules_fixture.h"

namespace {

using kvtest::PlayRulesTest;

class PenaltyTest : public PlayRulesTest {
  protected:
    /// Draws the fouls of the play with these draws; all must be used.
    int draw_fouls(std::initializer_list<int> draws) {
        // The value returned is the table row of the foul, or kPenNone. A missing or extra draw
        // fails the check here, so the lists in the tests also pin down how many numbers each path
        // takes.
        force(draws);
        determine_penalty();
        EXPECT_EQ(unused_draws(), 0);
        return game.result.penalty[3];
    }
    void set_play(int8_t kind, int8_t play) {
        game.offcall.kind = kind;
        game.offcall.play = play;
    }
    // Plants a foul directly, for tests of the later stages that need no draws to get one.
    void set_foul(int id) { getDrivePenalty(game.result.penalty, id); }
    // Both outcome arrays share one layout: 0 the side with the ball, 1 the spot, 2 the yards to
    // go, 3 the down, 5 the scoring code and 6 the state to continue with. Note that the distance
    // comes before the down.
    const int16_t* accepted() const { return game.penalty_accepted_outcome; }
    const int16_t* declined() const { return game.penalty_declined; }
};

// A foul is looked up by using its id as the row index, so the two must agree. An id outside the
// table gives row 22, the empty entry, and does not read past the end.
TEST_F(PenaltyTest, TableRowsAndTheFourByteCopy) {
    for (int i = 0; i < kPenaltyRows; ++i) EXPECT_EQ(penalties[i].id, i);
    EXPECT_STREQ(penalties[4].text, "Offensive Holding");
    EXPECT_STREQ(penalties[18].text, "Defensive Interference");
    EXPECT_STREQ(penalties[22].text, "NA");
    game.result.penalty_result = 0xAB;
    getDrivePenalty(game.result.penalty, 17);
    EXPECT_EQ(game.result.penalty[0], 4);
    EXPECT_EQ(game.result.penalty[1], 3);
    EXPECT_EQ(game.result.penalty[2], 15);
    EXPECT_EQ(game.result.penalty[3], 17);
    EXPECT_EQ(game.result.penalty_result, 0xAB);  // the byte after the buffer is left alone
    for (int bad : {23, 99, -1}) {
        getDrivePenalty(game.result.penalty, bad);
        EXPECT_EQ(game.result.penalty[3], 22);
        EXPECT_EQ(game.result.penalty[0], 0);
    }
}

// The first draw decides whether the offence fouls, with 2 below its chance of 3. The second tells
// a foul during the play (up to 89) from one on the runback (90 and up), and the third picks the
// row; the pairs are the edges of its bands, so 5 to 14 is row 1 and 15 to 44 is row 2. The
// closing 109 is the defence's own chance draw, which misses.
TEST_F(PenaltyTest, OffensiveFoulsOnARunByBand) {
    set_play(kKindRun, 5);  // offence chance 5 - 1 - 1 = 3
    const std::pair<int, int> bands[] = {{0, 0},  {4, 0},  {5, 1},  {14, 1}, {15, 2},
                                         {44, 2}, {45, 3}, {69, 3}, {70, 4}, {79, 4},
                                         {80, 5}, {94, 5}, {95, 6}, {99, 6}};
    for (auto [r, row] : bands) {
        SCOPED_TRACE(r);
        EXPECT_EQ(draw_fouls({2, 89, r, 109}), row);
        EXPECT_EQ(game.result.runback_foul, 0);
    }
    EXPECT_EQ(draw_fouls({3, 109}), kPenNone);  // chance missed
    EXPECT_EQ(draw_fouls({2, 90, 109}), kPenPersonalFoul);
    EXPECT_EQ(game.result.runback_foul, 1);
}

TEST_F(PenaltyTest, OffensiveFoulsOnAPassByBand) {
    set_play(kKindPass, 13);  // offence chance 4
    const std::pair<int, int> bands[] = {{4, 0},  {5, 1},  {27, 2}, {28, 3},  {39, 3},
                                         {40, 4}, {74, 4}, {75, 5}, {79, 5},  {80, 6},
                                         {84, 6}, {85, 7}, {89, 7}, {90, 10}, {94, 10}};
    for (auto [r, row] : bands) {
        SCOPED_TRACE(r);
        EXPECT_EQ(draw_fouls({3, 0, r, 109}), row);
    }
    // The top of the range depends on how the play went. On a thrown pass 95 is offensive
    // interference; 99 is grounding if the play ended incomplete, but clipping if it ended in a
    // loss.
    game.result.pass_thrown = 1;
    EXPECT_EQ(draw_fouls({3, 0, 95, 109}), kPenOffensiveInterference);
    game.result.pass_thrown = 0;
    game.result.result_code = kResultIncomplete;
    EXPECT_EQ(draw_fouls({3, 0, 99, 109}), kPenIntentionalGrounding);
    game.result.result_code = kResultLoss;
    EXPECT_EQ(draw_fouls({3, 0, 99, 109}), kPenClipping);
}

TEST_F(PenaltyTest, DefensiveFoulsByBand) {
    struct Case {
        const char* name;
        int8_t kind, play;
        bool blitz;
        int e, f;  // f < 0: not drawn
        int row;
    };
    // On a run e alone picks the foul. On a pass e settles it up to 71, or 59 for the deep play
    // 14, and from there on a further draw f chooses among the remaining fouls. With a blitz, 60
    // is already enough to call for f on play 13.
    const Case cases[] = {
        {"run encroachment", 5, 5, false, 19, -1, 12},
        {"run offsides", 5, 5, false, 87, -1, 13},
        {"run personal foul", 5, 5, false, 89, -1, 15},
        {"run holding", 5, 5, false, 90, -1, 16},
        {"pass offsides", 6, 13, false, 71, -1, 13},
        {"pass facemask", 6, 13, false, 72, 11, 14},
        {"pass personal foul", 6, 13, false, 72, 19, 15},
        {"pass holding", 6, 13, false, 72, 49, 16},
        {"roughing the passer", 6, 13, false, 72, 69, 17},
        {"interference", 6, 13, false, 72, 70, 18},
        {"deep pass offsides", 6, 14, false, 59, -1, 13},
        {"deep pass holding", 6, 14, false, 60, 39, 16},
        {"deep pass roughing", 6, 14, false, 60, 67, 17},
        {"deep pass interference", 6, 14, false, 60, 68, 18},
        {"blitz on a pass", 6, 13, true, 60, 99, 18},
        {"blitz on a run", 5, 5, true, 87, -1, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_play(c.kind, c.play);
        game.defcall.blitz[1] = c.blitz ? 1 : 0;
        // This repeats the rule for the defence's chance: the rating less 1, one more for a blitz
        // and one more for the deep pass. chance - 1 is then the highest draw that still brings a
        // foul, and 99 before it makes the offence miss.
        int chance = team[1].h.penalty_pct - 1 + (c.blitz ? 1 : 0) + (c.play == 14 ? 1 : 0);
        if (c.f < 0) {
            EXPECT_EQ(draw_fouls({99, chance - 1, 0, c.e}), c.row);
        } else {
            EXPECT_EQ(draw_fouls({99, chance - 1, 0, c.e, c.f}), c.row);
        }
    }
}

// A defensive foul on the return is illegal use of hands, and it is discarded after a touchback
// although the same three numbers are drawn. When both sides foul, the defence's row comes from a
// single draw split at 50: 49 is a personal foul and 50 is holding. An offsetting pair also clears
// runback_foul, even if one of the two happened on the return.
TEST_F(PenaltyTest, DefensiveFoulDuringAReturnAndOffsettingFouls) {
    set_play(kKindPass, 13);
    EXPECT_EQ(draw_fouls({99, 0, 90}), kPenIllegalHands);
    EXPECT_EQ(game.result.runback_foul, 1);
    game.result.scoring_code = kScoringTouchback;  // a touchback: no return to foul on
    EXPECT_EQ(draw_fouls({99, 0, 90}), kPenNone);
    game.result.scoring_code = kScoringNone;
    EXPECT_EQ(draw_fouls({0, 0, 50, 0, 49}), kPenOffsetting);
    EXPECT_EQ(offsetting[0], kPenOffensiveHolding);
    EXPECT_EQ(offsetting[1], kPenPersonalFoul);
    EXPECT_EQ(draw_fouls({0, 90, 0, 50}), kPenOffsetting);
    EXPECT_EQ(game.result.runback_foul, 0);
    EXPECT_EQ(offsetting[0], kPenIllegalBlock);
    EXPECT_EQ(offsetting[1], kPenDefensiveHolding);
}

TEST_F(PenaltyTest, FoulChancesFromTheRatingsAndTheSituation) {
    struct Case {
        const char* name;
        int8_t pct, play;
        uint8_t computer, option;
        int quarter, clock, so_far;
        int chance;
    };
    // The chance starts at the rating less 1, so 5 gives 4. A computer game, no huddle or the long
    // pass adds 1, the last two minutes or three earlier fouls take off 1, and a fourth foul or a
    // Plunge takes off 2. The result is held between 1 and 12.
    const Case cases[] = {
        {"human game", 5, 13, 0, 2, 1, 600, 0, 4},
        {"computer game", 5, 13, 1, 2, 1, 600, 0, 5},
        {"no huddle", 5, 13, 0, 1, 1, 600, 0, 5},
        {"plunge", 5, 0, 0, 2, 1, 600, 0, 2},
        {"long pass", 5, 14, 0, 2, 1, 600, 0, 5},
        {"last two minutes", 5, 13, 0, 2, 4, 119, 0, 3},
        {"many fouls already", 5, 13, 0, 2, 1, 600, 3, 3},
        {"very many fouls", 5, 13, 0, 2, 1, 600, 4, 2},
        {"at least 1", 0, 0, 0, 2, 4, 100, 9, 1},
        {"at most 12", 30, 13, 1, 2, 1, 600, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_play(c.play == 0 ? kKindRun : kKindPass, c.play);
        team[0].h.penalty_pct = c.pct;
        game.comp_controlled[0] = game.comp_controlled[1] = c.computer;
        game.clock_option = c.option;
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.stats[0].own.penalties = c.so_far;
        // A draw equal to the chance misses and one below it hits, which fixes the value exactly.
        // The zeros after the hit give row 0 on runs and passes alike.
        EXPECT_EQ(draw_fouls({c.chance, 109}), kPenNone);
        EXPECT_EQ(draw_fouls({c.chance - 1, 0, 0, 109}), kPenDelayOfGame);
    }
}

// After a hit, a draw of 14 is offsides and 15 is a foul on the return. If both sides foul, three
// numbers are drawn in all, because the defence's foul is then fixed as illegal use of hands.
// After a touchback the return foul is dropped at once, so the defence draws as if the offence had
// not fouled.
TEST_F(PenaltyTest, KickoffFouls) {
    set_play(kKindKickoff, 3);  // both chances 4
    EXPECT_EQ(draw_fouls({3, 14, 119}), kPenOffenseOffsides);
    EXPECT_EQ(draw_fouls({3, 15, 119}), kPenPersonalFoul);
    EXPECT_EQ(game.result.runback_foul, 1);
    EXPECT_EQ(draw_fouls({119, 3, 14}), kPenOffsides);
    EXPECT_EQ(draw_fouls({119, 3, 15}), kPenIllegalHands);
    EXPECT_EQ(game.result.runback_foul, 1);
    EXPECT_EQ(draw_fouls({0, 0, 0}), kPenOffsetting);
    EXPECT_EQ(game.result.runback_foul, 0);
    EXPECT_EQ(offsetting[0], kPenOffenseOffsides);
    EXPECT_EQ(offsetting[1], kPenIllegalHands);
    game.result.result_code = kResultTouchback;  // nothing to foul during a touchback
    EXPECT_EQ(draw_fouls({3, 15, 3, 15}), kPenNone);
    set_play(kKindKickoff, 1);
    EXPECT_EQ(draw_fouls({}), kPenNone);  // onside kicks draw no fouls
}

// The kicking side can only be offsides, so its hit needs no second number. For the defence the
// last draw separates offsides (69) from a foul on the kicker (70), and the draw before it
// separates running into him (84) from roughing (85). A blocked punt leaves no kicker to foul, so
// those draws are skipped.
TEST_F(PenaltyTest, FieldGoalAndPuntFouls) {
    set_play(kKindFieldGoal, 20);
    EXPECT_EQ(draw_fouls({3, 119}), kPenOffenseOffsides);
    EXPECT_EQ(draw_fouls({119, 3, 50, 69}), kPenOffsides);
    EXPECT_EQ(draw_fouls({119, 3, 84, 70}), kPenRanIntoKicker);
    EXPECT_EQ(draw_fouls({119, 3, 85, 70}), kPenRoughingKicker);
    EXPECT_EQ(draw_fouls({3, 3, 50}), kPenOffsetting);
    EXPECT_EQ(offsetting[1], kPenRanIntoKicker);
    EXPECT_EQ(draw_fouls({3, 3, 49}), kPenOffsetting);
    EXPECT_EQ(offsetting[1], kPenIllegalHands);
    set_play(kKindPunt, 19);
    game.result.result_code = kResultPuntBlocked;  // blocked: offsides, and no second draw
    EXPECT_EQ(draw_fouls({119, 3, 99}), kPenOffsides);
    EXPECT_EQ(draw_fouls({3, 3}), kPenOffsetting);
    EXPECT_EQ(offsetting[1], kPenIllegalHands);
}

TEST_F(PenaltyTest, NoFoulOnTheFirstSnapOfAPeriod) {
    // The draws that foul on any other snap are not even made on a period's
    // first, whatever the quarters' length.
    set_play(kKindRun, 5);
    const struct {
        int level, clock, foul, unused;
    } kCases[] = {
        {0, 900, kPenNone, 3},         {0, 899, kPenPersonalFoul, 0}, {3, 300, kPenNone, 3},
        {3, 900, kPenPersonalFoul, 0}, {2, 450, kPenNone, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " clock " << c.clock);
        game.level = static_cast<uint8_t>(c.level);
        game.clock = static_cast<int16_t>(c.clock);
        force({2, 90, 109});
        determine_penalty();
        EXPECT_EQ(game.result.penalty[3], c.foul);
        EXPECT_EQ(unused_draws(), c.unused);
        // On a first snap the three numbers stay queued and would be taken by the next case.
        random_testing::clear();
    }
}

// The last draw decides on the safety, and the closer the ball is to the goal, the higher its
// limit: play 9 is a safety up to 89 from the 1 but only up to 19 from the 2. The visitor has the
// ball, so its own goal lies at 100 and the 2 is spot 98.
TEST_F(PenaltyTest, HoldingOrGroundingNearTheOwnGoalIsASafety) {
    struct Case {
        int8_t play;
        int from_goal, draw;
        bool safety;
    };
    const Case cases[] = {
        {9, 1, 89, true},  {9, 1, 90, false},  {14, 2, 74, true}, {14, 2, 75, false},
        {13, 2, 44, true}, {13, 2, 45, false}, {2, 2, 34, true},  {2, 2, 35, false},
        {9, 2, 19, true},  {9, 2, 20, false},  {14, 3, 19, true}, {14, 3, 20, false},
        {12, 3, 2, true},  {12, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.play) << " from the " << c.from_goal << " draw " << c.draw);
        bool pass = c.play >= 12;
        set_play(pass ? kKindPass : kKindRun, c.play);
        game.possession = 1;
        game.ball_on = static_cast<int16_t>(100 - c.from_goal);
        // Cleared for each case, since a safety leaves its scoring code of 21 here and the next
        // case may expect none.
        game.penalty_accepted_outcome[5] = 0;
        int chance = team[1].h.penalty_pct - 1 + (c.play == 14 ? 1 : 0);
        EXPECT_EQ(draw_fouls({chance - 1, 0, pass ? 40 : 70, 109, c.draw}), kPenOffensiveHolding);
        EXPECT_EQ(game.result.penalty[1] == kPenaltyKindSafety, c.safety);
        EXPECT_EQ(accepted()[5] == 21, c.safety);
        if (c.safety) {
            EXPECT_EQ(game.result.penalty[2], c.from_goal);
        }
    }
    // Holding on a Plunge never is; grounding inside the own 7 always is.
    set_play(kKindRun, 0);
    game.ball_on = 99;
    EXPECT_EQ(draw_fouls({0, 0, 70, 109}), kPenOffensiveHolding);
    EXPECT_EQ(game.result.penalty[1], 1);
    set_play(kKindPass, 13);
    game.result.result_code = kResultIncomplete;
    // Grounding takes no extra draw: spot 94 is a safety and spot 93 is not.
    for (int from_goal : {6, 7}) {
        game.ball_on = static_cast<int16_t>(100 - from_goal);
        EXPECT_EQ(draw_fouls({0, 0, 99, 109}), kPenIntentionalGrounding);
        EXPECT_EQ(game.result.penalty[1] == kPenaltyKindSafety, from_goal == 6);
    }
}

// A dropped foul is replaced by the empty row, so the foul is set again for each case. The two
// overtime cases differ only in the result code, 3 being a score. The last two show that a foul on
// the return needs a change of possession to stand.
TEST_F(PenaltyTest, FoulsThatCannotStand) {
    struct Case {
        const char* name;
        int id;
        uint8_t try_pending, changed, runback;
        int quarter, clock, report;
        int8_t result;
        bool dropped;
    };
    const Case cases[] = {
        {"an ordinary foul stands", 4, 0, 0, 0, 1, 400, 9, 1, false},
        {"on a try", 4, 1, 0, 0, 1, 400, 9, 1, true},
        {"the period ended", 4, 0, 0, 0, 1, 0, 9, 1, true},
        {"the warning fell", 4, 0, 0, 0, 2, 115, 19, 1, true},
        {"an overtime score", 16, 0, 0, 0, 5, 400, 9, 3, true},
        {"overtime without a score", 16, 0, 0, 0, 5, 400, 9, 1, false},
        {"return foul without a change of hands", 15, 0, 0, 1, 1, 400, 9, 1, true},
        {"return foul after a change of hands", 15, 0, 1, 1, 1, 400, 9, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_foul(c.id);
        game.conversion_pending = c.try_pending;
        game.possession_changed = c.changed;
        game.result.runback_foul = c.runback;
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.result.result_code = c.result;
        check_penalty(c.report);
        EXPECT_EQ(game.result.penalty[3] == kPenNone, c.dropped);
    }
}

// The yards are 45 plus the draw on play 18, so a draw of 0 moves the ball from 20 to 65 and 14
// moves it to 79, both with a new first down. The cap of 15 outside the league's rules comes after
// the draw, which is still used up.
TEST_F(PenaltyTest, InterferenceIsASpotFoul) {
    set_play(kKindPass, 18);
    game.ball_on = 20;
    set_foul(kPenDefensiveInterference);
    for (auto [draw, yards] : {std::pair{0, 45}, std::pair{14, 59}}) {
        force({draw});
        calc_situation();
        EXPECT_EQ(game.result.penalty[2], yards);
        EXPECT_EQ(accepted()[1], 20 + yards);
        EXPECT_EQ(accepted()[2], 10);
        EXPECT_EQ(accepted()[3], 1);
        EXPECT_EQ(game.result.penalized_side, 1);
    }
    // Inside the defence's 10 the ball stops at the 1.
    set_play(kKindPass, 13);
    game.ball_on = 95;
    force({8});
    calc_situation();
    EXPECT_EQ(accepted()[1], 99);
    EXPECT_EQ(accepted()[2], 1);
    // Outside the league's rules it is at most 15.
    set_play(kKindPass, 14);
    game.ball_on = 30;
    game.game_type = 0;
    force({34});
    calc_situation();
    EXPECT_EQ(game.result.penalty[2], 15);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(PenaltyTest, AcceptedSituationOfSnapFouls) {
    struct Case {
        const char* name;
        int id;
        int possession, ball_on, down, to_go;
        int side, spot, down_after, to_go_after, yards;
    };
    // A mark-off never exceeds half the distance to the goal: 10 yards from the own 8 become 4,
    // which leaves 1st and 14 at the 4. Home moves towards 100 and the visitor towards 0, so
    // holding by the visitor goes from 50 up to 60. Row 7 also costs the down, so 3rd and 8
    // becomes 4th and 18, and from 4th down the other side takes over with 1st and 10.
    const Case cases[] = {
        {"holding from the own 8", 4, 0, 8, 1, 10, 0, 4, 1, 14, 4},
        {"visitor holding", 4, 1, 50, 2, 5, 1, 60, 2, 15, 10},
        {"offsides at the 4", 13, 0, 96, 2, 4, 0, 98, 2, 2, 2},
        {"holding gives a first down", 16, 0, 40, 3, 8, 0, 45, 1, 10, 5},
        {"receiver downfield costs the down", 7, 0, 40, 3, 8, 0, 30, 4, 18, 10},
        {"after 4th down the ball goes over", 7, 0, 40, 4, 8, 1, 30, 1, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_play(kKindPass, 13);
        set_foul(c.id);
        game.result.runback_foul = 0;
        game.possession = static_cast<int16_t>(c.possession);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        game.down = static_cast<int16_t>(c.down);
        game.to_go = static_cast<int16_t>(c.to_go);
        calc_situation();
        EXPECT_EQ(accepted()[0], c.side);
        EXPECT_EQ(accepted()[1], c.spot);
        EXPECT_EQ(accepted()[3], c.down_after);
        EXPECT_EQ(accepted()[2], c.to_go_after);
        EXPECT_EQ(accepted()[4], 0);
        EXPECT_EQ(game.result.penalty[2], c.yards);
    }
}

// Declining leaves the result of the play: 4 yards on 3rd and 6 make it 4th and 2, while 7 yards
// bring a first down. At 95 after 5 yards on 1st and 10, it is 2nd and 5.
TEST_F(PenaltyTest, DeclinedSituationLetsThePlayStand) {
    struct Case {
        const char* name;
        int down, to_go, yards, end_spot;
        uint8_t changed;
        int8_t scoring;
        int side, spot, down_after, to_go_after;
    };
    const Case cases[] = {
        {"short of the line", 3, 6, 4, 34, 0, 0, 0, 34, 4, 2},
        {"a first down", 3, 6, 7, 37, 0, 0, 0, 37, 1, 10},
        {"4th down failed", 4, 6, 2, 32, 0, 0, 1, 32, 1, 10},
        {"the ball changed hands", 2, 6, 20, 50, 1, 0, 1, 45, 1, 10},
        {"the returner lost it again", 2, 6, 20, 50, 1, 12, 0, 45, 1, 10},
        {"goal to go", 1, 10, 5, 95, 0, 0, 0, 95, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_play(kKindRun, 5);
        set_foul(kPenOffensiveHolding);
        game.down = static_cast<int16_t>(c.down);
        game.to_go = static_cast<int16_t>(c.to_go);
        game.result.yards = static_cast<int8_t>(c.yards);
        game.result.end_spot = static_cast<int8_t>(c.end_spot);
        // Set for all cases, but it is the spot only where the ball changed hands; otherwise
        // end_spot counts.
        game.result.return_spot = 45;
        game.result.scoring_code = c.scoring;
        game.possession_changed = c.changed;
        calc_situation();
        EXPECT_EQ(declined()[0], c.side);
        EXPECT_EQ(declined()[1], c.spot);
        EXPECT_EQ(declined()[3], c.down_after);
        EXPECT_EQ(declined()[2], c.to_go_after);
    }
}

// The draw is one less than the yards returned before the foul, so 9 puts it at 95 - 10 = 85. The
// visitor is 15 yards from its goal at 100, and half of that, rounded down, is 7. Declining keeps
// the full return to 70.
TEST_F(PenaltyTest, ReturnFoulIsMarkedAgainstTheReturningSide) {
    // A kickoff caught at the visitor's 5 (spot 95) and returned 25 yards,
    // with illegal use of hands by the returning visitor.
    set_play(kKindKickoff, 3);
    set_foul(kPenIllegalHands);
    game.result.runback_foul = 1;
    game.possession = 0;
    game.possession_changed = 1;
    game.result.end_spot = 95;
    game.result.return_yards = 25;
    game.result.return_spot = 70;
    force({9});  // the foul 10 yards into the return
    calc_situation();
    EXPECT_EQ(game.result.penalized_side, 1);
    EXPECT_EQ(accepted()[0], 1);
    EXPECT_EQ(accepted()[1], 92);  // from the visitor's 15, half the distance (7) back
    EXPECT_EQ(game.result.penalty[2], 7);
    EXPECT_EQ(accepted()[3], 1);
    EXPECT_EQ(accepted()[2], 10);
    EXPECT_EQ(declined()[0], 1);
    EXPECT_EQ(declined()[1], 70);
    EXPECT_EQ(declined()[6], KOSTATE);
    // After a touchback the foul is marked from the 20.
    set_foul(kPenIllegalHands);
    game.result.result_code = kResultTouchback;
    calc_situation();
    EXPECT_EQ(accepted()[1], 90);
    EXPECT_EQ(unused_draws(), 0);
}

// The play was not run, so the yards are applied to the game at once and PENSTATE is pushed on top
// to show the foul. From the 6 a delay costs half the distance, 3 yards, and 1st and 10 becomes
// 1st and 13. On a kickoff KOSTATE replaces the state underneath, so play goes on with the kick.
TEST_F(PenaltyTest, DeadBallFoulIsEnforcedAtOnce) {
    set_stack({OCSTATE});
    set_play(kKindRun, 5);
    set_foul(kPenDelayOfGame);
    game.ball_on = 6;
    penalty_before_play();
    EXPECT_EQ(game.result.result_code, kResultNone);
    EXPECT_EQ(game.ball_on, 3);
    EXPECT_EQ(game.to_go, 13);
    EXPECT_EQ(game.result.penalty[2], 3);
    EXPECT_EQ(stack(), (Stack{OCSTATE, PENSTATE}));
    EXPECT_EQ(accepted()[6], OCSTATE);
    // Encroachment that makes the line: a first down.
    set_stack({OCSTATE});
    set_foul(kPenEncroachment);
    game.ball_on = 30;
    game.down = 3;
    game.to_go = 3;
    penalty_before_play();
    EXPECT_EQ(game.ball_on, 35);
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(game.result.penalized_side, 1);
    // On a kickoff the kick is repeated.
    set_stack({OCSTATE});
    set_play(kKindKickoff, 3);
    set_foul(kPenMovement);
    game.ball_on = 35;
    penalty_before_play();
    EXPECT_EQ(game.ball_on, 30);
    EXPECT_EQ(stack(), (Stack{KOSTATE, PENSTATE}));
    EXPECT_EQ(accepted()[6], KOSTATE);
}

// Accepting wipes out the 12-yard gain: the 10 yards are taken from the old spot at 40, and the
// down is played again as 2nd and 17. calc_situation has to run first, because it prepares the
// outcome that is put into force. The penalty state is popped and the clock stops.
TEST_F(PenaltyTest, AcceptedOptionalFoulIsEnforcedAndCounted) {
    set_stack({OCSTATE, PENSTATE});
    set_play(kKindRun, 5);
    set_foul(kPenOffensiveHolding);
    game.ball_on = 40;
    game.down = 2;
    game.to_go = 7;
    game.result.yards = 12;
    game.result.end_spot = 52;
    calc_situation();
    game.penalty_accepted = 1;
    finish_penalty();
    EXPECT_EQ(stack(), (Stack{OCSTATE}));
    EXPECT_EQ(game.ball_on, 30);
    EXPECT_EQ(game.down, 2);
    EXPECT_EQ(game.to_go, 17);
    EXPECT_EQ(game.clock_running, 0);
    EXPECT_EQ(game.result.penalty_result, 1);
    EXPECT_EQ(game.play_display.result[19], 1);
    EXPECT_EQ(game.stats[0].own.penalties, 1);
    EXPECT_EQ(game.stats[0].own.penalty_yds, 10);
}

// Fifteen yards from the 40 give 55, and the foul is charged to side 1, the defence.
TEST_F(PenaltyTest, DefensiveFoulWithAnAutomaticFirstDown) {
    set_stack({OCSTATE});
    set_play(kKindPass, 13);
    set_foul(kPenRoughingKicker);  // status 3, kind 3: automatic first down
    game.ball_on = 40;
    game.down = 4;
    game.to_go = 7;
    calc_situation();
    game.penalty_accepted = 1;
    finish_penalty();
    EXPECT_EQ(game.ball_on, 55);
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(game.stats[1].own.penalties, 1);
    EXPECT_EQ(game.stats[1].own.penalty_yds, 15);
}

TEST_F(PenaltyTest, OffsettingFoulsAreNotCounted) {
    set_stack({OCSTATE});
    set_foul(kPenOffsetting);
    // Even when marked as accepted, offsetting fouls add nothing to either side's totals.
    game.penalty_accepted = 1;
    finish_penalty();
    EXPECT_EQ(game.stats[0].own.penalties, 0);
    EXPECT_EQ(game.stats[1].own.penalties, 0);
}

// A clock value of 2 turns into 1 when the clock may run on, and 0 stays 0. It is stopped below
// 300 seconds in the 4th quarter, as 299 and 300 show, and near the end of the 2nd, but those
// limits do not apply when game_type is 0.
TEST_F(PenaltyTest, DeclinedFoulClockState) {
    struct Case {
        const char* name;
        uint8_t running, try_pending, long_try, game_type;
        int quarter, clock;
        uint8_t after;
    };
    const Case cases[] = {
        {"running clock restarts on the signal", 2, 0, 1, 1, 1, 400, 1},
        {"stopped clock stays stopped", 0, 0, 1, 1, 1, 400, 0},
        {"a try", 2, 1, 1, 1, 1, 400, 0},
        {"final minutes of the game", 2, 0, 1, 1, 4, 299, 0},
        {"five minutes left", 2, 0, 1, 1, 4, 300, 1},
        {"end of the half", 2, 0, 1, 1, 2, 119, 0},
        {"outside the league's rules", 2, 0, 1, 0, 4, 100, 1},
        {"college try rules", 2, 0, 0, 1, 1, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_stack({OCSTATE});
        set_foul(kPenDelayOfGame);  // a dead-ball foul: declining it changes nothing else
        game.clock_running = c.running;
        game.conversion_pending = c.try_pending;
        game.long_try = c.long_try;
        game.game_type = c.game_type;
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.penalty_accepted = 0;
        finish_penalty();
        EXPECT_EQ(game.clock_running, c.after);
    }
}

// A score can show in either code: result 3 or 4 is enough, and so is scoring code 3 or 21 with
// another result. Scoring code 8 is not a score.
TEST_F(PenaltyTest, ScoreOccurred) {
    struct Case {
        int8_t result, scoring;
        int expected;
    };
    for (Case c : {Case{3, 0, 1}, Case{4, 0, 1}, Case{1, 3, 1}, Case{11, 21, 1}, Case{1, 8, 0},
                   Case{14, 0, 0}}) {
        game.result.result_code = c.result;
        game.result.scoring_code = c.scoring;
        EXPECT_EQ(score_occurred(), c.expected);
    }
}

// The 15 yards are added to the end of the completion, 38 + 15 = 53, and not to the old spot.
// There is no choice to make, so the accepted and the declined outcome hold the same spot.
TEST_F(PenaltyTest, AutomaticFoulAddsItsYardsAndAFirstDown) {
    // Roughing the passer on an 8-yard completion, 3rd and 10 from the own 30.
    set_stack({OCSTATE});
    set_play(kKindPass, 13);
    set_foul(kPenRoughingPasser);
    game.play_display.kind = kKindPass;
    game.down = 3;
    game.result.yards = 8;
    game.result.end_spot = 38;
    game.result.pass_thrown = 1;
    enforce_automatic_penalty();
    EXPECT_EQ(game.result.penalized_side, 1);
    EXPECT_EQ(game.ball_on, 53);
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(accepted()[1], 53);
    EXPECT_EQ(accepted()[6], OCSTATE);
    EXPECT_EQ(declined()[1], 53);
    EXPECT_EQ(stack(), (Stack{OCSTATE, PENSTATE}));
}

// Without a gain to add to, the foul's status changes from 4 to 3, which leaves the choice open.
// The yards then count from the old spot, 30 + 15 = 45.
TEST_F(PenaltyTest, AutomaticFoulAfterAnIncompletionIsOptional) {
    set_stack({OCSTATE});
    set_play(kKindPass, 13);
    set_foul(kPenRoughingPasser);
    game.result.result_code = kResultIncomplete;
    enforce_automatic_penalty();
    EXPECT_EQ(game.result.penalty[0], 3);
    EXPECT_EQ(accepted()[1], 45);
    EXPECT_EQ(stack(), (Stack{OCSTATE, PENSTATE}));
}

// The return of 37 yards from 45 ends at 8, and half of that distance is 4. Side 1 has the ball
// now, so the home side is the penalized one and the new drive is recorded as starting from the
// marked spot.
TEST_F(PenaltyTest, ReturnFoulByTheSideThatLostTheBall) {
    // Intercepted at the 45 and returned to the home 8; the home side's
    // personal foul on the return is marked from there, half the distance.
    set_stack({OCSTATE});
    set_play(kKindPass, 13);
    set_foul(kPenPersonalFoul);
    game.play_display.kind = kKindPass;
    game.result.runback_foul = 1;
    game.result.result_code = kResultInterception;
    game.result.end_spot = 45;
    game.result.return_yards = 37;
    game.result.return_spot = 8;
    game.result.scoring_code = kScoringReturned;
    game.possession_changed = 1;
    enforce_automatic_penalty();
    EXPECT_EQ(game.possession, 1);
    EXPECT_EQ(game.result.penalized_side, 0);
    EXPECT_EQ(game.ball_on, 4);
    EXPECT_EQ(game.result.penalty[2], 4);
    // 1st and goal from the 4: the distance comes from the marked spot.
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 4);
    EXPECT_EQ(game.drives[game.drive_count].start_spot, 4);
    EXPECT_EQ(accepted()[0], 1);
    EXPECT_EQ(accepted()[2], 4);
}

}  // namespace
