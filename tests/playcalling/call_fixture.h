// A game record ready for play calling: home has the ball at its own 30,
// the offence-calling state on top, both sides human, hard-core calling.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/league_file.h"
#include "dispatch/game_setup.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/call_records.h"
#include "records/game_record.h"

class CallFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        reset_field_positions();
        game.hard_core = 1;
        game.possession = 0;
        game.ball_on = 30;
        game.down = 1;
        game.to_go = 10;
        game.clock_option = 2;
        game.stack_top = -1;
        push(MAINSTATE);
        push(OCSTATE);
        // The new-game route memory of both sides.
        static const int8_t kRoutes[18] = {0, 1, 3, 2, 2, 0, 1, 2, 0, 6, 4, 0, 4, 1, 0, 3, 2, 0};
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 18; ++i) route[side][i] = kRoutes[i];
        // Every player of both teams gets a last name of his own.
        for (int side = 0; side < 2; ++side)
            for (int p = 0; p < kRosterSize; ++p)
                std::snprintf(team[side].players[p].c.last_name,
                              sizeof team[side].players[p].c.last_name, "Name%s_%s",
                              std::to_string(side).c_str(), std::to_string(p).c_str());
        for (int side = 0; side < 2; ++side) {
            init_offcall(&game.team_offcall[side]);
            init_defcall(&game.team_defcall[side]);
        }
        init_offcall(&game.offcall);
        init_defcall(&game.defcall);
        game.offcall.formation = kFormProSet;
        game.offcall.pass_category = kPassMedium;
    }

    /// A scrimmage call of that play and formation, placed.
    offcall_s* call(int play, int formation, int carrier, int strength = kStrengthRight) {
        offcall_s* c = curr_offcall;
        c->play = static_cast<int8_t>(play);
        c->formation = static_cast<int8_t>(formation);
        c->carrier = static_cast<int8_t>(carrier);
        c->strength = static_cast<int8_t>(strength);
        c->kind = play <= 11 ? kKindRun : kKindPass;
        game.strength[0] = static_cast<uint8_t>(strength);
        set_offense();
        game.prev_offcall = *c;
        return c;
    }
};
