// The game's only random source, whose state lives in the game record so a
// saved game continues the same sequence, and the small helpers every rule
// uses (spots, wind, quarter length).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "records/game_record.h"

namespace random_detail {

inline constexpr uint32_t kMultiplier = 1103515245u;
inline constexpr uint32_t kIncrement = 12345u;

// k steps of s -> s * a + c in one: s -> s * a^k + c * (a^(k-1) + ... + 1),
// all modulo 2^32, so a draw costs one step whatever its count.
struct Jump {
    uint32_t mul;
    uint32_t add;
};

constexpr Jump jump_of(int steps) {
    Jump j{1u, 0u};
    for (int i = 0; i < steps; ++i) {
        j.mul *= kMultiplier;
        j.add = j.add * kMultiplier + kIncrement;
    }
    return j;
}

// Simulated games take fewer steps per draw; the counts are part of the
// sequence every stored game relies on.
inline constexpr Jump kJumpSimulated = jump_of(30);
inline constexpr Jump kJumpConnected = jump_of(100);
inline constexpr Jump kJumpLocal = jump_of(200);

/// The steps of one draw in the current game.
inline const Jump& draw_jump() {
    return both_sides_computer(game) ? kJumpSimulated
                                     : (connected != 0 ? kJumpConnected : kJumpLocal);
}

/// Whether tests have forced values queued (see `random_testing`).
extern bool any_forced;
/// The next forced value in place of `value`, taken from the queue.
int forced_value(uint32_t value);

}  // namespace random_detail

/// A random integer 0..n-1 (0 for n <= 0, the state then unchanged).
/// Inline, so that a constant n divides by multiplication.
inline int Random(int n) {
    if (n <= 0) return 0;
    const random_detail::Jump& j = random_detail::draw_jump();
    const uint32_t state = game.random_state * j.mul + j.add;
    game.random_state = state;
    const uint32_t value = (state % (static_cast<uint32_t>(n) * 10000u)) / 10000u;
    if (random_detail::any_forced) [[unlikely]]
        return random_detail::forced_value(value);
    return static_cast<int>(value);
}
/// Advances the state as `count` draws with a positive n would, their
/// values unused (forced values are used up one a draw as well).
void skip_draws(int count);
/// The game's sequence starts from `seed`: the state and the seed each play restarts from.
void seedGameRandom(uint32_t seed);
/// The state back at the game's seed, so draws made for show repeat.
void restartDrawsFromSeed();
/// A spot from a distance to a side's own goal line.
inline int get_yl(int side, int yards) {
    return side == 0 ? yards : 100 - yards;
}
/// -1 when the offence plays into the wind, +1 otherwise.
int wind_factor();

/// Tests only: the next calls of Random return these values in order (each
/// still advances the state as usual). Values must lie within each call's n.
namespace random_testing {
void force_next(std::initializer_list<int> values);
void clear();
/// Number of forced values not yet used.
int pending();
}  // namespace random_testing
