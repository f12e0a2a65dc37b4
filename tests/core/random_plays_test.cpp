// Thousands of plays from random situations, calls and ratings, some with
// damaged line-ups: every result stays on the field and uses the codes the
// rest of the game knows, and the sanitizers see no fault.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/kicks.h"
#include "core/pass_resolution.h"
#include "core/resolution_common.h"
#include "core/resolution_fixture.h"
#include "core/run_resolution.h"
#include "core/tackles.h"
#include "support/random_calls.h"

namespace {

using kvtest::ResolutionTest;

// Draws a situation, resolves the call with the real routines and leaves the checks to the test.
// Two generators are at work: gen picks situations and calls, while game.random_state drives the
// draws inside the game.
class RandomPlaysTest : public ResolutionTest {
  protected:
    // The fixed seed makes a failing play repeatable. The standard leaves the method of
    // uniform_int_distribution open, so another library may build other plays from the same seed.
    std::mt19937 gen{20151105};
    // Both ends are included.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    // Compares a draw of 0 to 99, so 0 percent never hits and 100 always does.
    bool chance(int percent) { return pick(0, 99) < percent; }

    // Every value comes from gen in sequence. Adding, removing or moving one draw therefore
    // changes all the plays after it, and with them which rare outcomes the run reaches.
    void random_situation() {
        game.possession = static_cast<int16_t>(pick(0, 1));
        game.ball_on = static_cast<int16_t>(pick(1, 99));
        game.down = static_cast<int16_t>(pick(1, 4));
        game.to_go = static_cast<int16_t>(pick(1, 20));
        game.quarter = static_cast<int16_t>(pick(1, 6));
        game.clock = static_cast<int16_t>(pick(0, 900));
        game.precipitation = static_cast<int8_t>(pick(0, 3));
        game.weather = static_cast<int8_t>(pick(4, 6));
        game.wind_direction = static_cast<int8_t>(pick(0, 1));
        game.field_direction = static_cast<int16_t>(pick(0, 1));
        game.conversion_pending = chance(10) ? 1 : 0;
        game.clock_option = static_cast<uint8_t>(chance(5) ? 0 : pick(1, 3));
        game.clock_running = static_cast<uint8_t>(pick(0, 2));
        game.deep_option = static_cast<uint8_t>(pick(0, 2));
        game.comp_controlled[0] = static_cast<uint8_t>(pick(0, 1));
        game.comp_controlled[1] = static_cast<uint8_t>(pick(0, 1));
        game.stats[0].own.points = pick(0, 40);
        game.stats[1].own.points = pick(0, 40);
        for (int side = 0; side < 2; ++side) {
            for (int b = 39; b <= 48; ++b) set_team_byte(side, b, pick(0, 9));
            set_team_byte(side, 234, pick(0, 9));
            set_team_byte(side, 235, pick(0, 9));
            // Of the rating bytes 72 to 109, those from 88 up range over 0 to 99 and the lower
            // ones over 0 to 9.
            for (int slot = 0; slot < kRosterSize; ++slot)
                for (int b = 72; b <= 109; ++b)
                    set_rating(side, slot, b, pick(0, b >= 88 ? 99 : 9));
            if (chance(5))  // a damaged line-up entry
                game.lineup[side][pick(0, 29)] = static_cast<int8_t>(pick(-128, 127));
        }
        // Indexed by possession, so it has to come after possession is drawn.
        game.call_tally.fakes[0][game.possession] = static_cast<uint8_t>(pick(0, 5));
        game.call_tally.fakes[1][game.possession] = static_cast<uint8_t>(pick(0, 5));
        for (int slot = 0; slot <= 5; ++slot)
            curr_pass_assignment[slot] = static_cast<int8_t>(chance(30) ? 0 : pick(11, 21));
        static const uint8_t kDefRoles[4][11] = {
            {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
            {11, 25, 26, 14, 15, 27, 17, 18, 19, 20, 21},
            {11, 12, 13, 14, 27, 28, 26, 18, 19, 20, 21},
            {11, 25, 29, 14, 27, 28, 26, 18, 19, 20, 21},
        };
        const int roles = pick(0, 3);
        for (int i = 0; i < 11; ++i) game.roles[11 + i] = kDefRoles[roles][i];
        // Writes the plain numbers back first, so that a swap to 22, 23 or 24 from the previous
        // play does not last into this one.
        for (int i = 0; i < 11; ++i) game.roles[i] = static_cast<uint8_t>(i);
        if (chance(30)) game.roles[2] = 22;
        if (chance(30)) game.roles[4] = 23;
        if (chance(30)) game.roles[5] = 24;
    }

    // What the play state does for the call's kind.
    void resolve() {
        const offcall_s& c = game.offcall;
        game.result = result_s{};
        // A cleared result would put both spots at 0, the goal line; they have to start at the
        // ball.
        game.result.end_spot = static_cast<int8_t>(game.ball_on);
        game.result.return_spot = static_cast<int8_t>(game.ball_on);
        game.result.result_code = kResultGain;
        game.result.penalty[3] = 22;
        // These two live outside game.result, so clearing that does not reset them. A tackler of
        // -1 stands for none, which the test relies on.
        oob_pct = 0;
        tackler = -1;
        switch (c.kind) {
            case kKindKickoff:
                resolve_kickoff();
                break;
            case kKindFieldGoal:
                // Play 20 is the real kick; any other play of this kind is a fake. Punts work the
                // same way with play 19.
                if (c.play == 20)
                    resolve_field_goal();
                else
                    resolve_fake_kick();
                break;
            case kKindPunt:
                if (c.play == 19)
                    resolve_punt();
                else
                    resolve_fake_kick();
                break;
            case kKindRun:
                resolve_run();
                determine_tackler();
                break;
            default:
                resolve_pass();
                // A pass that has already set a scoring code gets no tackler, whereas a run always
                // goes on to determine_tackler.
                if (game.result.scoring_code == kScoringNone) determine_tackler();
                break;
        }
    }
};

TEST_F(RandomPlaysTest, EveryResultStaysOnTheField) {
    const std::set<int> results = {1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const std::set<int> scorings = {0, 1, 2, 3, 8, 12, 21};
    std::set<int> seen;
    game.random_state = 99;
    for (int i = 0; i < 4000; ++i) {
        random_situation();
        kvtest::random_calls(gen);
        // The text is built before the play is resolved, so it names the call as it was made even
        // if resolving changes it.
        SCOPED_TRACE("play " + std::to_string(i) + " kind " + std::to_string(game.offcall.kind) +
                     " play " + std::to_string(game.offcall.play));
        // Spot and side are copied beforehand, so the checks below do not depend on what resolving
        // does to the game record.
        const int before = game.ball_on;
        const int off = game.possession;
        const int chance_of_goal = fg_chance();
        ASSERT_GE(chance_of_goal, 0);
        ASSERT_LE(chance_of_goal, 99);
        resolve();
        const result_s& r = game.result;
        ASSERT_TRUE(results.count(r.result_code)) << int(r.result_code);
        ASSERT_TRUE(scorings.count(r.scoring_code)) << int(r.scoring_code);
        ASSERT_GE(r.end_spot, -20);
        ASSERT_LE(r.end_spot, 120);
        ASSERT_GE(r.return_spot, -20);
        ASSERT_LE(r.return_spot, 120);
        ASSERT_GE(r.return_yards, 0);
        ASSERT_GE(oob_pct, 0);
        // Only runs and passes that were neither incomplete nor intercepted must tie yards to the
        // end spot. Kicks, and fakes called as kicks, are left out.
        if (game.offcall.kind == kKindRun ||
            (game.offcall.kind == kKindPass && r.result_code != kResultIncomplete &&
             r.result_code != kResultInterception)) {
            ASSERT_EQ(r.end_spot, before + play::dir_of(off) * r.yards);
            // get_yl counts from the offence's own goal line, so one range serves both sides: spot
            // 20 is 20 for side 0 and 80 for side 1.
            ASSERT_GE(get_yl(off, r.end_spot), -9);
            ASSERT_LE(get_yl(off, r.end_spot), 100);
            if (tackler != -1) {
                // 11 to 29 spans the role numbers that random_situation hands to the defence.
                ASSERT_GE(tackler, 11);
                ASSERT_LE(tackler, 29);
            }
        }
        if (r.result_code == kResultFumbleLost || r.scoring_code == kScoringTouchdown)
            seen.insert(r.result_code * 100 + r.scoring_code);
        seen.insert(r.result_code);
    }
    // The random plays reached the rarer outcomes too.
    for (int code : {3, 4, 8, 10, 12, 13, 14, 15, 16, 17, 19, 20})
        EXPECT_TRUE(seen.count(code)) << code;
}

}  // namespace
