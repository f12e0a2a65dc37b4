#include "core/random.h"

#include <deque>

#include "records/game_record.h"

namespace {

std::deque<int> g_forced;
// Whether `g_forced` holds anything: tests alone set it.
bool g_any_forced = false;

constexpr uint32_t kMultiplier = 1103515245u;
constexpr uint32_t kIncrement = 12345u;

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
constexpr Jump kJumpSimulated = jump_of(30);
constexpr Jump kJumpConnected = jump_of(100);
constexpr Jump kJumpLocal = jump_of(200);

int forced_value(uint32_t value) {
    if (!g_forced.empty()) {
        value = static_cast<uint32_t>(g_forced.front());
        g_forced.pop_front();
    }
    g_any_forced = !g_forced.empty();
    return static_cast<int>(value);
}

}  // namespace

int Random(int n) {
    if (n <= 0) return 0;
    const Jump& j =
        both_sides_computer(game) ? kJumpSimulated : (connected != 0 ? kJumpConnected : kJumpLocal);
    const uint32_t state = game.random_state * j.mul + j.add;
    game.random_state = state;
    const uint32_t value = (state % (static_cast<uint32_t>(n) * 10000u)) / 10000u;
    if (g_any_forced) [[unlikely]]
        return forced_value(value);
    return static_cast<int>(value);
}

int get_yl(int side, int yards) {
    return side == 0 ? yards : 100 - yards;
}

int wind_factor() {
    if (game.possession == 0) return game.field_direction != game.wind_direction ? -1 : 1;
    return game.field_direction == game.wind_direction ? -1 : 1;
}

int quarterLength() {
    switch (game.level) {
        case 0:
            return 900;
        case 1:
            return 600;
        case 2:
            return 450;
        default:
            return 300;
    }
}

namespace random_testing {
void force_next(std::initializer_list<int> values) {
    g_forced.insert(g_forced.end(), values);
    g_any_forced = !g_forced.empty();
}
void clear() {
    g_forced.clear();
    g_any_forced = false;
}
int pending() {
    return static_cast<int>(g_forced.size());
}
}  // namespace random_testing
