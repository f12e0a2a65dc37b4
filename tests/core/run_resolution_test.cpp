#include "core/run_resolution.h"

#include <gtest/gtest.h>

#include "core/resolution_fixture.h"
#include "core/tackles.h"

namespace {

using kvtest::ResolutionTest;

class RunTest : public ResolutionTest {
  protected:
    run_pct_s pcts() {
        run_players_s pl{};
        init_run_players(&pl);
        run_pct_s pct{};
        calculate_run_pcts(&pct, &pl);
        return pct;
    }
    static void expect_pcts(const run_pct_s& p, std::initializer_list<int> want) {
        int i = 0;
        for (int w : want) {
            EXPECT_EQ(p.v[i], w) << "band " << i;
            ++i;
        }
    }
};

// Off Rt Tackle by the HB from Pro Set against a Four-Three in a 2-deep zone
// focused on the run, every rating 5: worked through by hand.
TEST_F(RunTest, InsideRunAgainstTheRunFocus) {
    force({50});  // the linebacker pick: the MLB
    run_pct_s p = pcts();
    expect_pcts(p, {50, 63, 67, 4, 5});
    EXPECT_EQ(run_category, 2);
    EXPECT_EQ(unused_draws(), 0);
}

// Sweep Rt against a man coverage focused on the pass: the carrier's own
// ratings, Pro Set's size change toward the sweep, the man coverage's +2.
TEST_F(RunTest, OutsideRunAgainstThePassFocus) {
    game.offcall.play = 9;
    game.defcall.focus = 1;
    game.defcall.coverage = 0;
    force({20});
    expect_pcts(pcts(), {32, 59, 63, 4, 5});
    EXPECT_EQ(run_category, 4);

    // Without a human side the formation's size change is not applied.
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    force({20});
    expect_pcts(pcts(), {32, 59, 63, 3, 5});
}

// The middle runs, worked through by hand: a Draw against a Nickel shifted
// Over with the LILB blitzing in man coverage, focused on the pass; a Trap
// against a Three-Four in a 2-deep zone focused on the run.
TEST_F(RunTest, MiddleRuns) {
    game.offcall.play = 2;
    game.defcall.formation = 3;
    game.defcall.coverage = 0;
    game.defcall.focus = 1;
    game.defcall.shift = 1;
    game.defcall.blitz[1] = 1;
    force({50});
    expect_pcts(pcts(), {33, 64, 66, 5, 5});
    EXPECT_EQ(run_category, 0);

    game.offcall.play = 1;
    game.defcall = defcall_s{};
    game.defcall.formation = 2;
    game.defcall.coverage = 1;
    force({50});
    expect_pcts(pcts(), {39, 51, 53, 2, 6});
    EXPECT_EQ(unused_draws(), 0);
}

// Inside the 3 against a goal-line defence: equal lines change nothing,
// a better blocking line at 9 takes twice the goal-line change off the loss.
TEST_F(RunTest, GoalLineInsideTheThree) {
    game.defcall.formation = 6;
    game.defcall.coverage = 0;
    game.ball_on = 98;
    game.to_go = 2;
    force({});
    expect_pcts(pcts(), {91, 102, 105, 4, 3});
    EXPECT_EQ(unused_draws(), 0);

    set_team_byte(0, 43, 9);
    expect_pcts(pcts(), {67, 78, 81, 5, 3});
}

TEST_F(RunTest, LossBandNeverPassesOneNinetyEight) {
    // A carrier with no ratings behind no blocking, keyed on by a goal-line
    // defence at full strength on the 1.
    for (int b = 72; b <= 76; ++b) set_rating(0, 2, b, 0);
    set_team_byte(0, 43, 0);
    set_team_byte(1, 45, 9);
    game.defcall.formation = 6;
    game.defcall.coverage = 0;
    game.defcall.keys = 2;
    game.defcall.keyed_man = 1;
    game.ball_on = 99;
    game.to_go = 1;
    force({});
    run_pct_s p = pcts();
    EXPECT_EQ(p.v[0], 198);
    EXPECT_GT(p.v[1], 198);
}

TEST_F(RunTest, QbOptionKeepsByTheKeys) {
    struct Case {
        const char* name;
        int keys, keyed, lead, read, draw;
        bool keeps;
    };
    const Case cases[] = {
        {"no key: 35 percent", 0, 1, 5, 5, 35, true},
        {"no key: 36 misses", 0, 1, 5, 5, 36, false},
        {"keyed on the carrier: 2 x 14 + 35", 2, 1, 7, 7, 63, true},
        {"keyed on the carrier: one more misses", 2, 1, 7, 7, 64, false},
        {"keyed on the quarterback: 28 / -2 + 35", 2, 0, 7, 7, 21, true},
        {"keyed on the quarterback: 22 misses", 2, 0, 7, 7, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.play = 11;
        game.offcall.carrier = 1;
        game.defcall.coverage = 0;
        game.defcall.keys = static_cast<int8_t>(c.keys);
        game.defcall.keyed_man = static_cast<int8_t>(c.keyed);
        set_rating(0, 0, 84, c.lead);
        set_rating(0, 0, 83, c.read);
        force({c.draw, 50});
        pcts();
        EXPECT_EQ(game.offcall.option_man, 1);
        EXPECT_EQ(game.offcall.carrier, c.keeps ? 0 : 1);
        EXPECT_EQ(run_category, 3);  // decided by the pitch man before the keep
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(RunTest, DrawBandsOfTheInsideRun) {
    // Bands {50, 63, 67, 4, 5}; the first forced draw is the linebacker pick.
    struct Case {
        const char* name;
        std::initializer_list<int> draws;
        int yards;
        int result;
    };
    const Case cases[] = {
        {"49: a loss of Random(n + 1)", {50, 49, 17, 69, 1, 6, 0}, -1, 11},
        {"50: 9 plus Random(speed + 5)", {50, 50, 9, 6, 0}, 18, 1},
        {"63: the breakaway goes all the way", {50, 63, 92, 0, 4, 0}, 70, 3},
        {"67, size draw 50: the second size", {50, 67, 50, 6, 6, 0}, 8, 1},
        {"67, size draw 49: the first size", {50, 67, 49, 4, 6, 0}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.offcall.carrier = 1;
        game.result = result_s{};
        force(c.draws);
        resolve_run();
        EXPECT_EQ(game.result.yards, c.yards);
        EXPECT_EQ(game.result.result_code, c.result);
        EXPECT_EQ(unused_draws(), 0);
    }
}

TEST_F(RunTest, OutOfBoundsChanceBySide) {
    game.offcall.out_of_bounds = 1;
    // Inside right, 18 yards: (18 - 6) doubled outside the middle.
    force({50, 50, 9, 6, 23});
    resolve_run();
    EXPECT_EQ(oob_pct, 24);
    EXPECT_EQ(game.result.out_of_bounds, 1);

    // A sweep: 55 + 10 above 4 yards.
    game.offcall.play = 9;
    game.result = result_s{};
    force({20, 70, 7, 6, 64});
    resolve_run();
    EXPECT_EQ(game.result.yards, 16);
    EXPECT_EQ(oob_pct, 65);
    EXPECT_EQ(game.result.out_of_bounds, 1);
}

TEST_F(RunTest, KneelLosesTwoAndNeverFumbles) {
    game.offcall.play = 3;
    game.offcall.carrier = 0;
    set_team_byte(0, 39, 99);  // a team that fumbles at every chance
    set_team_byte(1, 40, 99);
    force({0});  // only the out-of-bounds draw of the finish
    resolve_run();
    EXPECT_EQ(game.result.yards, -2);
    EXPECT_EQ(game.result.result_code, kResultLoss);
    EXPECT_EQ(game.result.end_spot, 28);
    EXPECT_EQ(game.result.ball_loose, 0);
    EXPECT_EQ(unused_draws(), 0);
}

TEST_F(RunTest, BlitzAtTheHole) {
    struct Case {
        const char* name;
        int play, formation, shift, strength, flag;
        bool hole;
    };
    const Case cases[] = {
        {"middle: the safety", 0, 0, 0, 0, 4, true},
        {"middle: the MLB unless shifted over", 0, 0, 1, 0, 1, false},
        {"inside left: the RILB", 4, 2, 0, 0, 2, true},
        {"inside left: the MLB over, strength right", 4, 0, 1, 0, 1, true},
        {"inside right: the MLB in the Three-Four", 5, 2, 0, 0, 1, true},
        {"inside right: the MLB in the Four-Three unshifted", 5, 0, 0, 0, 1, false},
        {"inside right: the MLB under, strength right", 5, 0, 2, 0, 1, true},
        {"outside left: the ROLB", 8, 0, 0, 0, 3, true},
        {"outside right: the LOLB", 9, 0, 0, 0, 0, true},
        {"outside right: not the ROLB", 9, 0, 0, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.defcall = defcall_s{};
        game.defcall.formation = static_cast<int8_t>(c.formation);
        game.defcall.shift = static_cast<int8_t>(c.shift);
        game.defcall.blitz[c.flag] = 1;
        game.offcall.strength = static_cast<int8_t>(c.strength);
        game.offcall.play = static_cast<int8_t>(c.play);
        force({50});
        pcts();
        EXPECT_EQ(blitzing_at_hole != 0, c.hole);
        // A zone coverage has no blitzers.
        game.defcall.coverage = 1;
        check_blitz_at_hole(&game.defcall);
        EXPECT_EQ(blitzing_at_hole, 0);
    }
}

}  // namespace
