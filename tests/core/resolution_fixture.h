// A play ready to be resolved: two teams whose every rating is 5, the
// default line-ups, a Pro Set offence against a Four-Three, the home side
// on its own 30 with 1st and 10 early in the game, both sides human.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/down_fixture.h"
#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/records_reset.h"
#include "playcalling/defensive_call.h"
#include "records/game_record.h"

namespace kvtest {

class ResolutionTest : public DownTest {
  protected:
    void SetUp() override {
        DownTest::SetUp();
        std::memset(curr_pass_assignment, 0, sizeof curr_pass_assignment);
        game.random_state = 12345;
        game.clock = 900;
        set_every_rating(5);
        game.defcall.keyed_man = 1;
    }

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
