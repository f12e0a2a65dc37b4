// A game between two named teams, ready for the rules around a play: the
// clock, penalties, injuries, drives and the result texts. The home side has
// the ball on its own 30, 1st and 10 early in the 1st quarter; the default
// line-ups are in place and every role code equals its formation slot.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/down_fixture.h"
#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"

namespace kvtest {

class PlayRulesTest : public DownTest {
  protected:
    void SetUp() override {
        DownTest::SetUp();
        game.random_state = 777;
        game.random_seed = 777;
        game.clock = 600;
        game.injuries_on = 1;
        game.timeouts[0] = 3;
        game.timeouts[1] = 3;
        for (int side = 0; side < 2; ++side) {
            std::snprintf(team[side].h.name, sizeof team[side].h.name,
                          side == 0 ? "RIVER CITY HAWKS" : "PINE BAY");
            team[side].h.penalty_pct = 5;
            for (int slot = 0; slot < kRosterSize; ++slot) {
                player_s& p = team[side].players[slot];
                std::snprintf(p.c.last_name, sizeof p.c.last_name, "%s%d",
                              side == 0 ? "Hawk" : "Pine", slot);
                p.c.durability = 5;
            }
        }
        for (auto& row : game.injury.injured_slot) std::memset(row, -1, sizeof row);
        game.injury.extent = 255;
        game.result = result_s{};
        game.result.result_code = kResultGain;
        game.result.end_spot = 30;
        game.result.return_spot = 30;
        game.result.penalty[0] = 0;
        game.result.penalty[3] = 22;
    }

    /// Replaces the stack with `entries`, bottom first (no push rules).
    static void set_stack(std::initializer_list<int16_t> entries) {
        initStates();
        int i = 0;
        for (int16_t id : entries) game.state_stack[i++] = id;
        game.stack_top = static_cast<int16_t>(i - 1);
    }
    static std::vector<int16_t> stack() {
        std::vector<int16_t> out;
        for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
            out.push_back(game.state_stack[i]);
        return out;
    }
    using Stack = std::vector<int16_t>;
};

}  // namespace kvtest
