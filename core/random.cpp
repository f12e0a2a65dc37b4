#include "core/random.h"

#include <deque>

#include "records/game_record.h"

static std::deque<int> g_forced;

int Random(int n) {
    if (n <= 0) return 0;
    // Simulated games take fewer steps per draw; the counts are part of the
    // sequence every stored game relies on.
    int steps = both_sides_computer(game) ? 30 : (connected != 0 ? 100 : 200);
    uint32_t state = game.random_state;
    for (int i = 0; i < steps; ++i) state = state * 1103515245u + 12345u;
    game.random_state = state;
    uint32_t value = (state % (static_cast<uint32_t>(n) * 10000u)) / 10000u;
    if (!g_forced.empty()) {
        value = static_cast<uint32_t>(g_forced.front());
        g_forced.pop_front();
    }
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
}
void clear() {
    g_forced.clear();
}
int pending() {
    return static_cast<int>(g_forced.size());
}
}  // namespace random_testing
