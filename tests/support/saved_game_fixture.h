// A saved game in the first slot of the saves file with the league's
// longest team names, for the screens that list saved games.
#pragma once

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/state_ids.h"
#include "records/game_record.h"
#include "support/test_support.h"

namespace kvtest {

/// Writes into `dir` a saves file whose first slot holds the current game with the
/// league's longest team names on both sides.
inline void writeLongestNamesSave(const std::filesystem::path& dir) {
    int longest = 0;
    for (int i = 1; i < kNumTeams; ++i)
        if (std::strlen(names[i]) > std::strlen(names[longest])) longest = i;
    std::vector<SavedGame_s> slots(kSavedGameSlots);
    std::memset(slots.data(), 0, slots.size() * sizeof(SavedGame_s));
    for (int i = 0; i < kSavedGameSlots; ++i) slots[i].slot = static_cast<uint8_t>(i);
    SavedGame_s& s = slots[0];
    s.used = 1;
    s.home_team = s.visitor_team = static_cast<uint8_t>(longest);
    s.game = game;
    s.game.team_idx[0] = s.game.team_idx[1] = static_cast<int16_t>(longest);
    s.game.stack_top = 1;
    s.game.state_stack[0] = KOSTATE;
    s.game.state_stack[1] = OCSTATE;
    s.game.quarter = 4;
    s.game.down = 4;
    s.game.to_go = 18;
    s.game.ball_on = 72;
    s.game.possession = 1;
    s.game.clock = 754;
    s.game.precipitation = 2;
    s.game.stats[0].own.points = 108;
    s.game.stats[1].own.points = 99;
    std::vector<uint8_t> bytes(slots.size() * sizeof(SavedGame_s));
    std::memcpy(bytes.data(), slots.data(), bytes.size());
    write_bytes(dir / "exhibition_saves", bytes);
}

}  // namespace kvtest
