// The assistant coach's advice: the record for documented situations, and,
// asked before every call of many games as a human would ask it, a record
// number in range and a game record that only the coach's proposal changes.
#include "playcalling/advice.h"

#include <cstring>

#include "coach_fixture.h"
#include "core/core_hooks.h"
#include "dispatch/game_setup.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

using namespace kvtest;

namespace {

class AdviceTest : public CoachFixture {};

TEST_F(AdviceTest, FieldGoalAdviceOnFourthAndShort) {
    std::set<int> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        situation(70);  // the opponent's 30: a 47-yard kick
        game.random_state = static_cast<uint32_t>(seed);
        game.quarter = 2;
        game.clock = 500;
        game.down = 4;
        game.to_go = 2;
        game.weather = 4;
        team[0].players[kSlotKicker].fg_pct[3] = 90;
        int n = read_advice();
        EXPECT_TRUE(n == 2 || n == 3) << n;
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AdviceTest, RunOutTheClock) {
    situation(60);
    game.quarter = 4;
    game.clock = 20;
    game.down = 2;
    game.timeouts[1] = 0;
    margin(3);
    EXPECT_EQ(read_advice(), 4);
}

TEST_F(AdviceTest, EarlyInTheGame) {
    situation(40);
    game.stats[0].own.possession_seconds = 200;
    game.stats[1].own.possession_seconds = 300;  // less than a quarter between them
    EXPECT_EQ(read_advice(), 50);                // offence, 1st down
    game.down = 3;
    game.to_go = 2;
    EXPECT_EQ(read_advice(), 53);  // 3rd and short
    pop();
    push(DCSTATE);
    game.offcall.kind = kKindRun;
    EXPECT_EQ(read_advice(), 137);  // defence, 3rd and short
}

// ---------------------------------------------------------------------------
// Asked before every call of whole games

std::vector<std::string> g_faults;
int g_asked = 0;

void fault(const std::string& what) {
    if (g_faults.size() < 20) g_faults.push_back(what);
}

// The bytes of the game record outside the coach's proposal, its clock
// choice and the generator's state differ between the two records.
std::string changed_field(const game_s& before, const game_s& after) {
    struct Span {
        size_t at, size;
    };
    const Span allowed[] = {
        {offsetof(game_s, comp_offcall), sizeof(offcall_s)},
        {offsetof(game_s, comp_defcall), sizeof(defcall_s)},
        {offsetof(game_s, comp_clock_choice), sizeof(int16_t)},
        {offsetof(game_s, random_state), sizeof(uint32_t)},
    };
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    for (size_t i = 0; i < sizeof(game_s); ++i) {
        if (a[i] == b[i]) continue;
        bool ok = false;
        for (const Span& s : allowed) ok = ok || (i >= s.at && i < s.at + s.size);
        if (!ok) return "byte " + std::to_string(i);
    }
    return "";
}

void ask(const char* side) {
    const game_s before = game;
    int n = read_advice();
    ++g_asked;
    if (n < -1 || n >= 176)
        fault(std::string(side) + " advice " + std::to_string(n) + " out of range");
    std::string changed = changed_field(before, game);
    if (!changed.empty()) fault(std::string(side) + " advice changed " + changed);
}

// At the next offensive call the game stops as it would for a human on both
// sides: the offence asks, calls, the defence asks. Then the game goes on
// from where it was, as if nobody had asked.
void ask_before_the_next_call() {
    if (top() != OCSTATE) return;
    static game_s kept;
    kept = game;
    int8_t kept_routes[2][kRouteMemory];
    std::memcpy(kept_routes, route, sizeof route);
    int8_t kept_blitzers[10];
    std::memcpy(kept_blitzers, blitz_pattern, sizeof blitz_pattern);

    game.comp_controlled[0] = game.comp_controlled[1] = 0;
    render_oc();
    ask("offensive");
    comp_play(OCSTATE, 0);  // the Suggest button
    exit_offcalls();
    if (top() == DCSTATE) {
        render_dc();
        ask("defensive");
    }

    game = kept;
    std::memcpy(route, kept_routes, sizeof route);
    std::memcpy(blitz_pattern, kept_blitzers, sizeof blitz_pattern);
}

TEST_F(AdviceTest, EveryPlayOfManyGames) {
    g_faults.clear();
    g_asked = 0;
    for (int k = 0; k < 24; ++k) {
        computer_game_options_s o;
        o.seed = static_cast<uint32_t>(31 + k);
        o.home = (5 * k) % kNumTeams;
        o.visitor = (5 * k + 11) % kNumTeams;
        o.casual = k % 3 == 2;
        std::filesystem::remove(dir_.path() / "exhibition_saves");
        start_computer_game(o);
        core_hooks.play_resolved = ask_before_the_next_call;
        computer_game_s g = finish_computer_game();
        core_hooks.play_resolved = nullptr;
        EXPECT_TRUE(g.finished);
    }
    EXPECT_GT(g_asked, 24 * 150);
    for (const std::string& f : g_faults) ADD_FAILURE() << f;
}

}  // namespace
