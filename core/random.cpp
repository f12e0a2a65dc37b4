/*
 * Advances and reseeds the generator state held in the game record, and keeps the queue of forced
 * values that Random consults. any_forced must mirror whether that queue has entries, so each
 * change to the queue updates it.
 */
#include "core/random.h"

#include <deque>

namespace {

std::deque<int> g_forced;

}  // namespace

namespace random_detail {

// Tests alone set it.
bool any_forced = false;

int forced_value(uint32_t value) {
    if (!g_forced.empty()) {
        value = static_cast<uint32_t>(g_forced.front());
        g_forced.pop_front();
    }
    any_forced = !g_forced.empty();
    return static_cast<int>(value);
}

}  // namespace random_detail

void skip_draws(int count) {
    if (count <= 0) return;
    if (random_detail::any_forced) {
        // Drawing one by one uses up the queued values, which the jump below would leave behind.
        for (int i = 0; i < count; ++i) Random(1);
        return;
    }
    // The draw's jump raised to `count` by squaring: applying (m, a) twice
    // is (m * m, a * m + a).
    random_detail::Jump step = random_detail::draw_jump();
    random_detail::Jump total{1u, 0u};
    // For a count of 5, binary 101, total takes in the one-draw and four-draw steps.
    for (unsigned k = static_cast<unsigned>(count); k != 0; k >>= 1) {
        if ((k & 1u) != 0) total = {total.mul * step.mul, total.add * step.mul + step.add};
        step = {step.mul * step.mul, step.add * step.mul + step.add};
    }
    game.random_state = game.random_state * total.mul + total.add;
}

void seedGameRandom(uint32_t seed) {
    game.random_state = seed;
    game.random_seed = seed;
}

void restartDrawsFromSeed() {
    game.random_state = game.random_seed;
}

int wind_factor() {
    // Equal directions mean a tail wind for side 0 and a head wind for side 1.
    if (game.possession == 0) return game.field_direction != game.wind_direction ? -1 : 1;
    return game.field_direction == game.wind_direction ? -1 : 1;
}

namespace random_testing {
void force_next(std::initializer_list<int> values) {
    g_forced.insert(g_forced.end(), values);
    random_detail::any_forced = !g_forced.empty();
}
void clear() {
    g_forced.clear();
    random_detail::any_forced = false;
}
int pending() {
    return static_cast<int>(g_forced.size());
}
}  // namespace random_testing
