// A game set up between two teams of the synthetic league, in a scratch
// writable directory, for the tests of the state machine, the set-up and the
// saved-game and season files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/league_fixture.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"

namespace kvtest {

constexpr int kFixturePlayers = 1200;

/// A whole file in one read (season files are megabytes); empty when missing.
inline std::vector<uint8_t> read_whole(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    std::vector<uint8_t> bytes(size);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return {};
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);
    return bytes;
}

/// Replaces the stack with `entries`, bottom first (no push rules).
inline void set_stack(std::initializer_list<int16_t> entries) {
    initStates();
    int i = 0;
    for (int16_t id : entries) game.state_stack[i++] = id;
    game.stack_top = static_cast<int16_t>(i - 1);
}

/// The stack, bottom first.
inline std::vector<int16_t> stack() {
    std::vector<int16_t> out;
    for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
        out.push_back(game.state_stack[i]);
    return out;
}

/// A new game between league teams `home` and `visitor`, both sides human,
/// not yet saved.
inline void start_new_game(int home, int visitor) {
    game.save_slot = -1;
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(visitor);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(visitor));
    init_newgame();
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(visitor));
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 0;
}

/// A loaded league and a new game between league teams `home` and `visitor`,
/// both sides human, play animation off, the saves' clock fixed.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dirs_ = std::make_unique<LeagueDirs>();
        dirs_->ship("2015_league", make_league_bytes(kFixturePlayers));
        loadNonCareerLeague();
        init_startup();
        saved_game_clock = [] { return int32_t{1000}; };
        new_game(3, 5);
    }

    void TearDown() override { scene_registry().clear(); }

    void new_game(int home, int visitor) { start_new_game(home, visitor); }

    std::filesystem::path writable(const std::string& name) const { return dirs_->writable(name); }

    std::unique_ptr<LeagueDirs> dirs_;
};

}  // namespace kvtest
