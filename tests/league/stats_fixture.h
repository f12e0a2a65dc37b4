// A game set up for the statistics tests: side 0 on offence with a fixed
// line-up, side 1 on defence, both teams with named players, and helpers to
// script one play's record.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "league/game_stats.h"
#include "league/season_record.h"
#include "league/streaks.h"
#include "records/game_record.h"

namespace kvtest {

// Offensive line-up of side 0: field position -> roster slot.
constexpr int kQbPos = 0, kHbPos = 1, kFbPos = 2, kFlPos = 3, kSePos = 4, kTePos = 5;
constexpr int kQbSlot = 0, kHbSlot = 2, kFbSlot = 4, kFlSlot = 11, kSeSlot = 9, kTeSlot = 6;
// Defensive line-up of side 1 (positions 11-21): linemen 0-3, LOLB 4,
// MLB 6, ROLB 5, LCB 9, WS 10, SS 11, RCB 12.
constexpr int kDleSlot = 0, kMlbPos = 16, kMlbSlot = 6, kLcbPos = 18, kLcbSlot = 9;

class StatsGame : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        std::memset(&curr_season, 0, sizeof curr_season);
        gameOver = 0;
        for (int side = 0; side < 2; ++side) {
            game.team_idx[side] = static_cast<int16_t>(side == 0 ? 3 : 7);
            std::snprintf(team[side].h.name, sizeof team[side].h.name, "Side%d", side);
            for (int i = 0; i < kRosterSize; ++i) {
                player_s& p = team[side].players[i];
                p.c.list_idx = 100 * side + i;
                std::snprintf(p.c.first_name, sizeof p.c.first_name, "F%d", i);
                std::snprintf(p.c.last_name, sizeof p.c.last_name, "Last%d", i);
                std::snprintf(p.c.number, sizeof p.c.number, "%s", std::to_string(i + 10).c_str());
            }
            std::memset(game.lineup[side], -1, sizeof game.lineup[side]);
            init_stats(side, team[side], game.stats[side]);
        }
        const int off[6] = {kQbSlot, kHbSlot, kFbSlot, kFlSlot, kSeSlot, kTeSlot};
        for (int p = 0; p < 6; ++p) game.lineup[0][p] = static_cast<int8_t>(off[p]);
        const int def[11] = {0, 1, 2, 3, 4, 6, 5, 9, 10, 11, 12};
        for (int p = 0; p < 11; ++p) game.lineup[1][11 + p] = static_cast<int8_t>(def[p]);
        for (int f = 0; f < 22; ++f)
            game.roles[f] = static_cast<uint8_t>(f);  // figure f plays position f
        game.possession = 0;
        game.quarter = 1;
        game.down = 1;
        game.to_go = 10;
        set_offense_side(0);
        tackler = -1;
    }

    static void set_offense_side(int side) {
        reinterpret_cast<uint8_t*>(&game.play_display)[12] = static_cast<uint8_t>(side);
    }
    static void set_try(bool is_try) {
        reinterpret_cast<uint8_t*>(&game.play_display)[15] = is_try ? 1 : 0;
    }

    /// The play record of a run or pass by figure `carrier`.
    static void script(int kind, int play, int carrier, int yards, int code) {
        game.offcall.kind = static_cast<int8_t>(kind);
        game.offcall.play = static_cast<int8_t>(play);
        game.offcall.carrier = static_cast<int8_t>(carrier);
        game.result = result_s{};
        game.result.yards = static_cast<int8_t>(yards);
        game.result.result_code = static_cast<int8_t>(code);
    }

    static TeamFullStats_s& season(int side) { return curr_season.stats[game.team_idx[side]]; }
    static playerFullStats_s& block(int side, int b) { return game.stats[side].player[b]; }
};

}  // namespace kvtest
