// A play ready to be resolved: two teams whose every rating is 5, the
// default line-ups, a Pro Set offence against a Four-Three, the home side
// on its own 30 with 1st and 10 early in the game, both sides human.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/game_record.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/records_reset.h"
#include "playcalling/defensive_call.h"

namespace kvtest {

class ResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_all_records();
        random_testing::clear();
        std::memset(curr_pass_assignment, 0, sizeof curr_pass_assignment);
        game.random_state = 12345;
        game.level = 0;
        game.quarter = 1;
        game.clock = 900;
        game.possession = 0;
        game.ball_on = 30;
        game.down = 1;
        game.to_go = 10;
        game.clock_option = 2;
        game.clock_running = 2;
        game.weather = 4;
        game.kickoff_spot = 35;
        game.long_try = 1;
        game.game_type = 1;
        static const int8_t kLineup[30] = {0, 2, 4, 11, 9, 6, 6, 6, 6, 6, 6, 0, 1, 2, 3,
                                           4, 6, 5, 9, 10, 11, 12, 12, 7, 10, 8, 7, 6, 13, 14};
        for (int side = 0; side < 2; ++side) {
            std::memcpy(game.lineup[side], kLineup, sizeof kLineup);
            uint8_t* h = reinterpret_cast<uint8_t*>(&team[side]);
            for (int b = 39; b <= 48; ++b) h[b] = 5;
            h[234] = 5;
            h[235] = 5;
            for (player_s& p : team[side].players) {
                uint8_t* pb = reinterpret_cast<uint8_t*>(&p);
                for (int b = 72; b <= 109; ++b) pb[b] = 5;
            }
        }
        for (int slot = 0; slot < 22; ++slot) game.roles[slot] = static_cast<uint8_t>(slot);
        game.offcall = offcall_s{};
        game.offcall.kind = kKindRun;
        game.offcall.play = 5;  // Off Rt Tackle
        game.offcall.carrier = 1;
        game.defcall = defcall_s{};
        game.defcall.coverage = 1;  // 2-deep zone
        game.defcall.keyed_man = 1;
    }

    void TearDown() override { random_testing::clear(); }

    /// Forces the next draws and checks afterwards that all were used.
    static void force(std::initializer_list<int> values) {
        random_testing::clear();
        random_testing::force_next(values);
    }
    static int unused_draws() { return random_testing::pending(); }

    /// Rating byte `pos` of team slot `slot` of side `side`.
    static void set_rating(int side, int slot, int pos, int value) {
        reinterpret_cast<uint8_t*>(&team[side].players[slot])[pos] = static_cast<uint8_t>(value);
    }
    /// Header byte `pos` of side `side`'s team.
    static void set_team_byte(int side, int pos, int value) {
        reinterpret_cast<uint8_t*>(&team[side])[pos] = static_cast<uint8_t>(value);
    }
    static void set_pass(int play, int carrier, int route) {
        game.offcall.kind = kKindPass;
        game.offcall.play = static_cast<int8_t>(play);
        game.offcall.carrier = static_cast<int8_t>(carrier);
        reinterpret_cast<int8_t*>(&game.offcall)[11 + carrier] = static_cast<int8_t>(route);
        if (carrier == 1) game.offcall.route_slot1_copy = static_cast<int8_t>(route);
    }
};

}  // namespace kvtest
