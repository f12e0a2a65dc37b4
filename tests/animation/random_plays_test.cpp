// Thousands of plays from random situations and calls, decided by the real
// play state and then animated: every play's frames stay in their arrays and
// on the field, end the way the result says, and replay identically without
// touching the game record.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "animation/anim_fixture.h"
#include "animation/instant_replay.h"
#include "core/league_file.h"
#include "core/play_state.h"
#include "core/state_ids.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "playcalling/defensive_call.h"
#include "support/random_calls.h"

namespace {

// Each play goes through the same order: ratings, situation, calls, flags, decision, then
// animation. The live game stays in globals that carry over from one play to the next, so a step
// left out would run on the values of the play before.
class RandomAnimatedPlaysTest : public kvtest::AnimationTest {
  protected:
    // The fixed seed makes a failing play number come up again on the next run. Every draw
    // advances this one generator, so adding or removing a pick changes all the plays after it.
    std::mt19937 gen{19980614};
    // Both ends are included: pick(0, 1) gives 0 or 1.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    // pick gives one of 100 values, so chance(5) is true for 0 to 4, five times in a hundred.
    bool chance(int percent) { return pick(0, 99) < percent; }

    void SetUp() override {
        AnimationTest::SetUp();
        static const int8_t kLineup[30] = {0, 2, 4, 11, 9,  6,  6,  6,  6, 6,  6, 0, 1, 2,  3,
                                           4, 6, 5, 9,  10, 11, 12, 12, 7, 10, 8, 7, 6, 13, 14};
        for (int side = 0; side < 2; ++side)
            std::memcpy(game.lineup[side], kLineup, sizeof kLineup);
        game.level = 0;
        game.weather = 4;
        game.kickoff_spot = 35;
        game.long_try = 1;
        game.game_type = 1;
        game.injuries_on = 1;
        game.timeouts[0] = game.timeouts[1] = 3;
    }

    // Ratings are written by byte offset from the start of each record, so a change to the layout
    // of team or player_s must be matched here. In a player, bytes 72 to 87 get 0 to 9 and bytes
    // 88 to 109 get 0 to 99.
    void random_ratings() {
        for (int side = 0; side < 2; ++side) {
            uint8_t* h = reinterpret_cast<uint8_t*>(&team[side]);
            for (int b = 39; b <= 48; ++b) h[b] = static_cast<uint8_t>(pick(0, 9));
            h[234] = static_cast<uint8_t>(pick(0, 9));
            h[235] = static_cast<uint8_t>(pick(0, 9));
            for (player_s& p : team[side].players) {
                uint8_t* pb = reinterpret_cast<uint8_t*>(&p);
                for (int b = 72; b <= 109; ++b)
                    pb[b] = static_cast<uint8_t>(pick(0, b >= 88 ? 99 : 9));
            }
        }
    }

    void random_situation() {
        game.possession = static_cast<int16_t>(pick(0, 1));
        game.ball_on = static_cast<int16_t>(pick(1, 99));
        game.down = static_cast<int16_t>(pick(1, 4));
        game.to_go = static_cast<int16_t>(pick(1, 20));
        game.quarter = static_cast<int16_t>(pick(1, 4));
        // About one play in twenty starts with 40 or less on the clock, so that plays near the end
        // of a quarter come up often enough among the 1500.
        game.clock = static_cast<int16_t>(chance(5) ? pick(1, 40) : pick(60, 900));
        game.field_direction = static_cast<int16_t>(pick(0, 1));
        game.lateral_spot = static_cast<int8_t>(std::array<int, 3>{91, 106, 121}[pick(0, 2)]);
        game.conversion_pending = chance(5) ? 1 : 0;

        game.clock_option = static_cast<uint8_t>(chance(4) ? 0 : 2);
        game.clock_running = static_cast<uint8_t>(pick(0, 2));
        // Seed and state start equal, so the play's draws begin at the recorded seed.
        game.random_seed = static_cast<uint32_t>(gen());
        game.random_state = game.random_seed;
    }

    /// The play state decides the play with PLAYSTATE on top.
    void decide() {
        // The stack is filled by hand, with stack_top at the index of PLAYSTATE, and render_play
        // is then called directly.
        initStates();
        game.state_stack[0] = MAINSTATE;
        game.state_stack[1] = PLAYSTATE;
        game.stack_top = 1;
        render_play();
    }
};

TEST_F(RandomAnimatedPlaysTest, EveryPlaysFramesFitTheFieldAndTheResult) {
    int replays = 0;
    for (int i = 0; i < 1500; ++i) {
        random_ratings();
        random_situation();
        kvtest::random_calls(gen);
        reset_flags();  // as the next call's state does
        const offcall_s call = game.offcall;
        SCOPED_TRACE("play " + std::to_string(i) + " kind " + std::to_string(call.kind) + " play " +
                     std::to_string(call.play) + " formation " + std::to_string(call.formation));
        decide();
        show_anim(0);
        // This trace is built after show_anim because its text is fixed at this point and has to
        // hold this play's result.
        SCOPED_TRACE("result " + std::to_string(anim_result.result_code) + "/" +
                     std::to_string(anim_result.scoring_code) + " shown kind " +
                     std::to_string(game.play_display.kind));
        // Both checks return a text that is empty when all is well, so a failure prints the fault
        // itself.
        ASSERT_EQ(kvtest::frame_fault(), "");
        ASSERT_EQ(kvtest::ending_fault(), "");
        // Plays 0, 5, 10 and so on up to 1495 are replayed, which makes 300.
        if (i % 5 != 0) continue;
        // Replays: the same frames each time, the game record untouched.
        const kvtest::FrameCopy live = kvtest::FrameCopy::take();
        // The record is compared as raw bytes, so a change to any field shows. The tackler is a
        // separate variable and needs its own copy.
        std::vector<uint8_t> before(sizeof game);
        std::memcpy(before.data(), &game, sizeof game);
        const int32_t tackle = tackler;
        instant_replay(0);
        // The copy must be taken before the second replay builds its frames over these.
        const kvtest::FrameCopy first = kvtest::FrameCopy::take();
        ASSERT_EQ(std::memcmp(before.data(), &game, sizeof game), 0);
        ASSERT_EQ(tackler, tackle);
        instant_replay(0);
        // A first_difference of -1 means that no frame differs.
        ASSERT_EQ(kvtest::FrameCopy::take().first_difference(first), -1);
        // The live build drew from the same seed: the replay shows that play.
        ASSERT_EQ(live.first_difference(first), -1);
        ++replays;
    }
    // A failed ASSERT leaves the test early, so this line is reached only after all 1500 plays
    // have passed.
    EXPECT_EQ(replays, 300);
}

}  // namespace
