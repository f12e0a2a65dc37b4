/*
 * Checks how a pass play is turned into percentages and then into a result. A test picks play,
 * carrier and route with set_pass, then either computes the eight values of pass_pct_s or queues
 * random draws with force and runs a single resolver. Input and outcome both live in the global
 * game record, so loops over cases reset the result and the carrier before the next case. The
 * draws are used in the order they are queued, which ties each list to the order in which the code
 * asks for them.
 */
#include "core/pass_resolution.h"

#include <gtest/gtest.h>

#include "core/resolution_common.h"
#include "core/resolution_fixture.h"
#include "core/tackles.h"

namespace {

using kvtest::ResolutionTest;

// Routes and plays used below.
constexpr int kSlant = 8;
constexpr int kSquareIn = 13;
constexpr int kPost = 20;
constexpr int kCorner = 21;
constexpr int kFly = 18;
constexpr int kFlare = 2;

// A pass to the flanker (slot 3) against a Four-Three in man coverage
// focused on the pass, the LCB (figure 18) on him, every rating 5.
class PassTest : public ResolutionTest {
  protected:
    void SetUp() override {
        ResolutionTest::SetUp();
        game.defcall.coverage = 0;
        game.defcall.focus = 1;
        curr_pass_assignment[3] = 18;
        set_pass(12, 3, kSlant);
    }
    // The category has to be in place before the percentages are computed: plays 12 and 15 are
    // short (0), 13 and 16 medium (1), the rest long (2). Tests that call a builder directly set
    // it themselves. The players chosen along the way are kept for later checks, since the
    // double-team logic can change them.
    pass_pct_s calc() {
        game.offcall.pass_category = (game.offcall.play == 12 || game.offcall.play == 15)   ? 0
                                     : (game.offcall.play == 13 || game.offcall.play == 16) ? 1
                                                                                            : 2;
        pass_players_s pl{};
        pass_pct_s pct{};
        calculate_pass_pcts(&pct, &pl);
        players = pl;
        return pct;
    }
    // Gives the resolvers a ready matchup without going through calculate_pass_pcts. The receiver
    // is slot 3 whatever carrier set_pass was given, and fields not named here, such as
    // double_teamed, stay zero.
    pass_players_s built(int route) {
        pass_players_s pl{};
        pl.passer = &play::player_at(0, 0);
        pl.receiver = &play::offense_slot_player(3);
        pl.receiver_position = 3;
        pl.cover = 18;
        pl.route = static_cast<int16_t>(route);
        pl.pass_focus = 1;
        return pl;
    }
    static void expect_pcts(const pass_pct_s& p, std::initializer_list<int> want) {
        int i = 0;
        for (int w : want) {
            EXPECT_EQ(p.v[i], w) << "value " << i;
            ++i;
        }
    }
    pass_players_s players{};
};

// Ratings outside 2 to 9 are not clamped to the nearest entry: 10 gives 44, not the 12 of a 9.
TEST_F(PassTest, IntPctAndRoutePredicates) {
    // Tenths of a percent: 35 down to 12 for ratings 2 to 9, 44 outside.
    const int table[] = {35, 30, 26, 24, 21, 18, 15, 12};
    for (int r = 2; r <= 9; ++r) EXPECT_EQ(calcIntPct(r), table[r - 2]) << r;
    EXPECT_EQ(calcIntPct(1), 44);
    EXPECT_EQ(calcIntPct(10), 44);
    EXPECT_EQ(calcIntPct(-1), 44);
    for (int route = 0; route < 25; ++route)
        EXPECT_EQ(route_depth_bonus(route),
                  (route == 12 || route == 14 || route == 16 || route == 17) ? 1 : 0);
    EXPECT_TRUE(receiver_split_wide(22) && receiver_split_wide(24) && !receiver_split_wide(5));
    EXPECT_TRUE(is_power_formation(6) && !is_power_formation(7) && is_spread_formation(13) &&
                !is_spread_formation(12));
}

// The three builders, each worked through by hand for the flanker covered man
// to man with the defence focused on the pass.
TEST_F(PassTest, ShortPassToACoveredFlanker) {
    expect_pcts(calc(), {39, 4, 2, 5, 1, 0, -1, 7});
    EXPECT_EQ(players.cover, 18);
    EXPECT_EQ(players.protection, 0);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(PassTest, MediumPassToACoveredFlanker) {
    set_pass(13, 3, kSquareIn);
    expect_pcts(calc(), {44, 16, 4, 8, 11, 5, 2, 0});
}

TEST_F(PassTest, LongPassToACoveredFlanker) {
    set_pass(14, 3, kPost);
    expect_pcts(calc(), {50, 13, 4, 0, 11, 14, 2, 0});
}

// The plays' own rules on top of the builders, by hand.
TEST_F(PassTest, PlayRules) {
    struct Case {
        const char* name;
        int play, carrier, route, cover, hb_passes_called;
        std::initializer_list<int> want;
    };
    const Case cases[] = {
        {"a screen to the covered halfback", 15, 1, 23, 17, 0, {77, 25, 1, 9, 1, 0, 0, 4}},
        {"a Hail Mary on 1st down", 18, 3, kFly, 18, 0, {27, 2, 4, 0, 80, 1, 0, 0}},
        {"the sixth HB Pass of the game", 16, 3, kSquareIn, 18, 5, {13, 22, 4, 8, 8, 5, 4, 0}},
        {"a flea flicker against the pass", 17, 3, kPost, 18, 0, {21, 6, 4, 0, 11, 14, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_pass(c.play, c.carrier, c.route);
        curr_pass_assignment[c.carrier] = static_cast<int8_t>(c.cover);
        // The last index is the play, 16 for the HB Pass. Writing the count in each case also
        // clears the 5 before the flea flicker runs. Five earlier calls leave a completion value
        // of 13, against 44 for an ordinary medium pass on the same route.
        game.call_tally.off_play[0][1][2][16] = static_cast<uint8_t>(c.hb_passes_called);
        expect_pcts(calc(), c.want);
    }
}

TEST_F(PassTest, DoubleTeamedMediumTargetIsCutToAThird) {
    set_pass(13, 3, kSquareIn);
    game.offcall.pass_category = 1;
    pass_players_s pl = built(kSquareIn);
    pass_pct_s pct{};
    medium_pass_pcts(&pct, &pl);
    EXPECT_EQ(pct.v[0], 44);
    // Doubling the receiver drops the completion value from 44 to 16 and raises the rush value
    // from 16 to 22 and the interception value from 4 to 9.
    pl.double_teamed = 1;
    medium_pass_pcts(&pct, &pl);
    expect_pcts(pct, {16, 22, 9, 1, 10, 8, 6, 0});
}

// Against man coverage the same Post gives 50, 13 and 4 for completion, rush and interception; the
// zone turns that into 35, 15 and 6.
TEST_F(PassTest, LongPassAgainstAZoneLosesInterceptionRating) {
    // 2-deep: 4 x 5 - 24 off the interception value; Corner: 10 more.
    game.defcall.coverage = 1;
    set_pass(14, 3, kPost);
    game.offcall.pass_category = 2;
    pass_players_s pl = built(kPost);
    pass_pct_s pct{};
    long_pass_pcts(&pct, &pl);
    expect_pcts(pct, {35, 15, 6, 0, 7, 14, 4, 0});
    pl.route = kCorner;
    long_pass_pcts(&pct, &pl);
    expect_pcts(pct, {37, 15, 5, 0, 7, 14, 4, 0});
}

TEST_F(PassTest, AShortPassToAFlareMayBaseBelowOne) {
    set_pass(12, 3, kFlare);
    game.offcall.pass_category = 0;
    // Fourteen offensive players come first in a team's slots, so 14 + 9 is defensive index 9, the
    // LCB that covers the flanker as figure 18.
    set_rating(1, 14 + 9, 87, 6);  // the LCB reads slower than 6: base o - 1
    pass_players_s pl = built(kFlare);
    pass_pct_s pct{};
    short_pass_pcts(&pct, &pl);
    EXPECT_EQ(pct.v[7], 0);
    pl.route = kSlant;  // another route is raised to 1 at least
    set_rating(1, 14 + 9, 87, 6);
    short_pass_pcts(&pct, &pl);
    EXPECT_GE(pct.v[7], 1);
}

// Slot 3 is double-teamed, and the passer may look for somebody else. A draw of 9 makes the look
// succeed and 10 makes it fail; after a success the next draw plus 1 is the new slot, so 4 finds
// slot 5 and 2 finds slot 3 again. A blitz allows a second look after a failed one. The carrier is
// put back to 3 before each case because a successful look moves it.
TEST_F(PassTest, DoubleTeamLooks) {
    set_pass(13, 3, kSquareIn);
    game.defcall.keys = 2;
    game.defcall.keyed_man = 3;
    struct Case {
        const char* name;
        bool blitz;
        std::initializer_list<int> draws;
        int carrier, doubled;
    };
    const Case cases[] = {
        {"both looks fail: he throws into the double team", true, {10, 10}, 3, 1},
        {"no blitz: one look, it fails", false, {10}, 3, 1},
        {"the first look finds slot 5", true, {9, 4}, 5, 0},
        {"the second look lands on the doubled man again", false, {9, 2}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.carrier = 3;
        game.defcall.blitz[0] = c.blitz ? 1 : 0;
        force(c.draws);
        calc();
        EXPECT_EQ(game.offcall.carrier, c.carrier);
        EXPECT_EQ(players.double_teamed, c.doubled);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(PassTest, ASpikeIsIncompleteAndDrawsNothing) {
    game.clock_option = 0;
    // An unchanged generator state proves that no number was drawn, which an empty queue of forced
    // draws could not show.
    const uint32_t state = game.random_state;
    resolve_pass();
    EXPECT_EQ(game.result.result_code, kResultIncomplete);
    EXPECT_EQ(game.result.pass_thrown, 0);
    EXPECT_EQ(game.random_state, state);
}

TEST_F(PassTest, ACaughtHailMaryGainsFifty) {
    set_pass(18, 3, kFly);
    pass_players_s pl = built(kFly);
    pass_pct_s pct{};
    // The last forced draw equals this value, and a draw that only equals it does not yet bring
    // the long gain.
    pct.v[4] = 80;
    force({99, 0, 80});  // the catch draw, 40 + 0, no long gain
    resolve_completion(pl.passer, &pl, &pct);
    EXPECT_EQ(game.result.yards, 50);
    EXPECT_EQ(game.result.pass_thrown, 1);
}

// The first draw is added to 18 yards, so 7 puts the ball 25 yards downfield at 80 + 25 = 105,
// past the goal line at 100. The touchback spot of 80 is the defence's own 20, since spots count
// from the other goal.
TEST_F(PassTest, InterceptionDownedInTheEndZoneIsATouchbackAtTheTwenty) {
    set_pass(14, 3, kPost);
    game.ball_on = 80;
    pass_players_s pl = built(kPost);
    pass_pct_s pct{};
    force({7, 36});  // 25 yards deep; 36 is above 35: no return in man coverage
    resolve_interception(pl.passer, &pl, &pct);
    EXPECT_EQ(game.result.result_code, kResultInterception);
    EXPECT_EQ(game.result.yards, 25);
    EXPECT_EQ(game.result.end_spot, 105);
    EXPECT_EQ(game.result.scoring_code, kScoringTouchback);
    EXPECT_EQ(game.result.return_yards, 0);
    EXPECT_EQ(game.result.return_spot, 80);
    EXPECT_EQ(game.result.detail_code, 18);
    EXPECT_EQ(game.result.interceptor, 9);  // the LCB's defensive index
    EXPECT_EQ(unused_draws(), 0);
}

// Returns run back towards 0, so the return spot is the end spot less the return yards. From 30
// the pass is caught at 48 and brought back 18 to 30; from 50 it is caught at 68, and a return of
// 68 yards reaches 0 for a touchdown.
TEST_F(PassTest, InterceptionReturns) {
    struct Case {
        const char* name;
        int ball_on;
        bool try_play;
        std::initializer_list<int> draws;
        int return_yards, return_spot, scoring;
    };
    const Case cases[] = {
        // 18 deep; returned (0 <= 35), long (0 < 2): 18 + 0 yards.
        {"a long return", 30, false, {0, 0, 0, 34, 0}, 18, 0, 0},
        // From the 15 on a try the return stops at 10 yards.
        {"a try's return stops at 10", 85, true, {0, 0, 0, 93, 0}, 10, 93, 0},
        // A long return from midfield reaches the offence's end zone.
        {"returned all the way", 50, false, {0, 0, 0, 93, 10}, 68, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_pass(14, 3, kPost);
        game.result = result_s{};
        game.ball_on = static_cast<int16_t>(c.ball_on);
        game.conversion_pending = c.try_play ? 1 : 0;
        pass_players_s pl = built(kPost);
        pass_pct_s pct{};
        force(c.draws);
        resolve_interception(pl.passer, &pl, &pct);
        EXPECT_EQ(game.result.return_yards, c.return_yards);
        if (c.scoring == 3) {
            EXPECT_EQ(game.result.scoring_code, kScoringTouchdown);
            EXPECT_EQ(game.result.return_spot, 0);
        } else {
            EXPECT_EQ(game.result.return_spot, game.result.end_spot - c.return_yards);
        }
    }
}

// The first draw picks the kind of sack and the third sets its yards. 74 and 75 lie on two sides
// of a band edge, as do 87 and 88; in the middle band the loss is the yards draw itself, 5 for 5
// and 0 for 0. The carrier changes from the receiver to the passer, slot 0.
TEST_F(PassTest, SackYards) {
    const int cases[][4] = {
        // a, the yards draw, yards
        {74, 2, -8},
        {75, 5, -5},
        {87, 0, 0},
        {88, 8, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        game.result = result_s{};
        game.offcall.carrier = 3;
        force({c[0], 0, c[1], 99, 0});
        qb_sacked(&play::player_at(0, 0));
        EXPECT_EQ(game.result.yards, c[2]);
        EXPECT_EQ(game.result.sacked, 1);
        EXPECT_EQ(game.offcall.carrier, 0);
        EXPECT_EQ(oob_pct, 5);
    }
}

// A draw of 26 is below 27 and the check-down is thrown; 27 is not. A false result leaves the play
// to the caller, and on 4th down the passer does not check down at all.
TEST_F(PassTest, CheckDownOnThirdDownTruncatesFivePointFiveTimes) {
    // Lead 5 on 3rd down: 27.5 is taken as 27.
    set_pass(13, 3, kSquareIn);
    game.down = 3;
    pass_players_s pl = built(kSquareIn);
    force({26, 2, 50, 99, 0});
    EXPECT_TRUE(check_down(pl.passer, &pl));
    EXPECT_EQ(game.result.yards, 5);
    EXPECT_EQ(game.result.pass_thrown, 1);
    force({27});
    EXPECT_FALSE(check_down(pl.passer, &pl));
    game.down = 4;
    EXPECT_FALSE(check_down(pl.passer, &pl));
}

TEST_F(PassTest, PassRushBands) {
    // u = 0: sack below 19 (0 + 29 - 5 - 5), scramble below 24, then the
    // hurried throw below 24 + max(t, 6) with t = 5 + 5 - 3 + 8 = 15.
    set_pass(13, 3, kSquareIn);
    game.offcall.pass_category = 1;
    struct Case {
        const char* name;
        std::initializer_list<int> draws;
        int sacked, thrown, interceptor;
    };
    // The first draw picks the band, and the following ones belong to that branch, so their number
    // differs. After 18 come the five draws of a sack in the order SackYards uses. A passer who
    // runs is still marked as sacked, and interceptor is 1 after pressure even though nothing was
    // intercepted.
    const Case cases[] = {
        {"18: sacked", {18, 50, 0, 2, 99, 0}, 1, 0, 1},
        {"19: the passer runs", {19, 3, 99, 0}, 1, 0, 1},
        {"23: the passer runs", {23, 3, 99, 0}, 1, 0, 1},
        {"24: a hurried completion", {24, 99, 0, 50, 99, 99, 99, 0}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.result = result_s{};
        game.offcall.carrier = 3;
        pass_players_s pl = built(kSquareIn);
        pass_pct_s pct{};
        force(c.draws);
        resolve_pass_rush(pl.passer, &pl, &pct);
        EXPECT_EQ(game.result.sacked, c.sacked);
        EXPECT_EQ(game.result.pass_thrown, c.thrown);
        EXPECT_EQ(game.result.interceptor, c.interceptor);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(PassTest, AScreenIsSmotheredBehindTheLine) {
    set_pass(15, 1, 23);
    pass_players_s pl = built(23);
    pass_pct_s pct{};
    // A draw of 3 would be a sack on an ordinary pass, but a screen still counts as thrown and
    // loses 3 yards.
    force({3, 99, 0});
    resolve_pass_rush(pl.passer, &pl, &pct);
    EXPECT_EQ(game.result.yards, -3);
    EXPECT_EQ(game.result.pass_thrown, 1);
    EXPECT_EQ(game.result.result_code, kResultLoss);
}

TEST_F(PassTest, ResolvePassDrawsAgainstTheCumulatedBands) {
    // Short pass {39, 4, 2, 5, 1, 0, -1, 7}: the rush below 4, then a
    // completion below 39, an interception below 41, no sack band.
    struct Case {
        const char* name;
        int rush_draw, draw, result;
    };
    // The first draw, 4, just misses the rush band. The second is compared with running totals: 0
    // to 38 is complete, and the interception value of 2 adds 39 and 40.
    const Case cases[] = {
        {"38: complete", 4, 38, 1},
        {"39: intercepted", 4, 39, 14},
        {"40: intercepted", 4, 40, 14},
        {"41: incomplete", 4, 41, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.result = result_s{};
        game.offcall.carrier = 3;
        set_pass(12, 3, kSlant);
        random_testing::clear();
        random_testing::force_next({c.rush_draw, c.draw});
        resolve_pass();
        // Only two draws are forced, so what follows a catch comes from the generator and may be a
        // fumble. Both fumble codes therefore count as a completion here.
        EXPECT_EQ(game.result.result_code == kResultFumbleLost ||
                          game.result.result_code == kResultFumbleKept
                      ? 1
                      : game.result.result_code,
                  c.result);
        random_testing::clear();
    }
}

}  // namespace
