// The down that the play fixtures start from: every record reset, the home
// side on its own 30 with 1st and 10 in the 1st quarter, both sides human,
// the default line-ups with every role code equal to its formation slot, and
// an Off Rt Tackle against a 2-deep zone. The fixtures add their clock, their
// seed and the ratings or names their tests read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/records_reset.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace kvtest {

class DownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        random_testing::clear();
        game.level = 0;
        game.quarter = 1;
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
        static const int8_t kLineup[30] = {0, 2, 4, 11, 9,  6,  6,  6,  6, 6,  6, 0, 1, 2,  3,
                                           4, 6, 5, 9,  10, 11, 12, 12, 7, 10, 8, 7, 6, 13, 14};
        for (int side = 0; side < 2; ++side)
            std::memcpy(game.lineup[side], kLineup, sizeof kLineup);
        for (int slot = 0; slot < 22; ++slot) game.roles[slot] = static_cast<uint8_t>(slot);
        game.offcall = offcall_s{};
        game.offcall.kind = kKindRun;
        game.offcall.play = kPlayOffRtTackle;
        game.offcall.carrier = 1;
        game.defcall = defcall_s{};
        game.defcall.coverage = kCoverTwoDeep;
    }

    void TearDown() override { random_testing::clear(); }

    /// Forces the next draws (any forced before are dropped).
    static void force(std::initializer_list<int> values) {
        random_testing::clear();
        random_testing::force_next(values);
    }
    /// Forced draws not used yet.
    static int unused_draws() { return random_testing::pending(); }

    /// Both teams' ratings (header bytes 39-48, 234 and 235) and every
    /// player's ratings (bytes 72-109) set to `value`.
    static void set_every_rating(int value) {
        const uint8_t v = static_cast<uint8_t>(value);
        for (int side = 0; side < 2; ++side) {
            uint8_t* h = reinterpret_cast<uint8_t*>(&team[side]);
            for (int b = 39; b <= 48; ++b) h[b] = v;
            h[234] = v;
            h[235] = v;
            for (player_s& p : team[side].players) {
                uint8_t* pb = reinterpret_cast<uint8_t*>(&p);
                for (int b = 72; b <= 109; ++b) pb[b] = v;
            }
        }
    }
};

}  // namespace kvtest
