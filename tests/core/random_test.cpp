/*
 * Tests the game's random generator, its test hooks and two small helpers for spots and wind. One
 * draw advances game.random_state by many steps of a linear congruential generator, and who
 * controls the two sides decides how many. The tests therefore check both the returned number and
 * the state left behind, mostly against a plain step-by-step loop.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include "dispatch/records_reset.h"
#include "records/game_record.h"

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        // Forced values are held apart from the records, so they need their own clearing or they
        // would reach the next test.
        random_testing::clear();
    }
};

TEST_F(RandomTest, KnownSequenceFromZero) {
    game.random_state = 0;
    // The draw is the state modulo 100 * 10000, divided by 10000: 3970538840 leaves 538840, which
    // gives 53.
    EXPECT_EQ(Random(100), 53);
    EXPECT_EQ(game.random_state, 3970538840u);
    EXPECT_EQ(Random(100), 43);
}

// A bound of 0 or less returns 0 and leaves the state alone, so such a call does not shift later
// draws.
TEST_F(RandomTest, NonPositiveBoundDrawsNothing) {
    game.random_state = 77;
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(game.random_state, 77u);
}

TEST_F(RandomTest, StepCountsDependOnControl) {
    // 30 steps in a simulated game, 100 with two devices, else 200.
    auto advance = [](uint32_t s, int steps) {
        // Unsigned 32-bit arithmetic wraps around, and the generator depends on that.
        for (int i = 0; i < steps; ++i) s = s * 1103515245u + 12345u;
        return s;
    };
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    Random(10);
    EXPECT_EQ(game.random_state, advance(0, 30));
    game.comp_controlled[1] = 0;
    connected = 1;
    game.random_state = 0;
    Random(10);
    EXPECT_EQ(game.random_state, advance(0, 100));
}

TEST_F(RandomTest, EachDrawMatchesTheSteppedGenerator) {
    // Every step count against the generator run step by step, over states
    // spread across the whole range and the draws that follow them.
    struct Control {
        uint8_t computer0, computer1;
        int16_t connected;
        int steps;
    };
    const Control controls[] = {{1, 1, 0, 30}, {1, 0, 1, 100}, {0, 1, 0, 200}, {0, 0, 1, 100}};
    for (const Control& c : controls) {
        game.comp_controlled[0] = c.computer0;
        game.comp_controlled[1] = c.computer1;
        connected = c.connected;
        uint32_t seed = 0x9e3779b9u;
        for (int k = 0; k < 2000; ++k) {
            seed = seed * 2654435761u + 0x7f4a7c15u;
            // The first two rounds take the extreme states, all bits clear and all bits set; the
            // rest use the scattered seed.
            const uint32_t start = k == 0 ? 0u : (k == 1 ? 0xffffffffu : seed);
            uint32_t stepped = start;
            for (int i = 0; i < c.steps; ++i) stepped = stepped * 1103515245u + 12345u;
            // Bounds run from 1 to 400, so n * 10000 stays at or below 4000000 and cannot
            // overflow.
            const int n = 1 + k % 400;
            game.random_state = start;
            const int got = Random(n);
            ASSERT_EQ(game.random_state, stepped) << c.steps << " steps from " << start;
            ASSERT_EQ(got, static_cast<int>((stepped % (n * 10000u)) / 10000u)) << n;
        }
    }
    connected = 0;
}

TEST_F(RandomTest, SkippedDrawsLeaveTheStateOfTheDrawsTheyReplace) {
    const uint8_t controls[][2] = {{1, 1}, {1, 0}, {0, 0}};
    for (int16_t two_devices : {0, 1}) {
        connected = two_devices;
        for (const auto& c : controls) {
            game.comp_controlled[0] = c[0];
            game.comp_controlled[1] = c[1];
            uint32_t seed = 12345u;
            // With -1 and 0 the loop below draws nothing, so skip_draws must leave the state
            // unchanged as well.
            for (int count = -1; count <= 130; ++count) {
                seed = seed * 2654435761u + 0x7f4a7c15u;
                game.random_state = seed;
                for (int i = 0; i < count; ++i) Random(100);
                const uint32_t drawn = game.random_state;
                game.random_state = seed;
                skip_draws(count);
                ASSERT_EQ(game.random_state, drawn) << count << " draws, " << two_devices;
            }
        }
    }
    connected = 0;

    // Forced values are used up by skipped draws as by the draws themselves.
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    game.random_state = 0;
    // The two skipped draws use up 7 and 99, so the next draw returns 4.
    random_testing::force_next({7, 99, 4});
    skip_draws(2);
    EXPECT_EQ(random_testing::pending(), 1);
    EXPECT_EQ(Random(10), 4);
    uint32_t stepped = 0;
    // Two skipped draws and one real one, at 30 steps each with both sides played by the computer.
    for (int i = 0; i < 3 * 30; ++i) stepped = stepped * 1103515245u + 12345u;
    EXPECT_EQ(game.random_state, stepped);
}

TEST_F(RandomTest, ForcedDrawsStillAdvanceTheState) {
    game.random_state = 0;
    random_testing::force_next({7, 99});
    EXPECT_EQ(Random(100), 7);
    // The same state as after the first unforced draw from 0: forcing replaces the returned value,
    // not the stepping.
    EXPECT_EQ(game.random_state, 3970538840u);
    EXPECT_EQ(Random(100), 99);
    EXPECT_EQ(random_testing::pending(), 0);
    EXPECT_NE(Random(100), -1);
}

TEST_F(RandomTest, Spots) {
    EXPECT_EQ(get_yl(0, 20), 20);
    EXPECT_EQ(get_yl(1, 20), 80);
}

TEST_F(RandomTest, WindFactor) {
    struct Case {
        int16_t possession, field_direction;
        int8_t wind;
        int expected;
    };
    // With wind_direction 1 the factor is -1 when possession equals field_direction and 1 when
    // they differ.
    for (Case c : {Case{0, 0, 1, -1}, Case{0, 1, 1, 1}, Case{1, 1, 1, -1}, Case{1, 0, 1, 1}}) {
        game.possession = c.possession;
        game.field_direction = c.field_direction;
        game.wind_direction = c.wind;
        EXPECT_EQ(wind_factor(), c.expected);
    }
}
