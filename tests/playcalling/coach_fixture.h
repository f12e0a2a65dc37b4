// Games of the shipped league for the computer coach's tests: a whole game
// played through the dispatcher, or a new game whose situation a test sets
// before asking the coach.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/random.h"
#include "dispatch/computer_game.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "playcalling/computer_coach.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "support/test_support.h"

namespace kvtest {

class CoachFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        random_testing::clear();
        setSharedDataDirectory(share_dir().string());
        setWritableDirectory(dir_.str());
    }
    void TearDown() override { random_testing::clear(); }

    /// A whole game from a fresh start (the saved games of earlier games removed).
    computer_game_s play(const computer_game_options_s& o, std::vector<play_log_s>* log = nullptr) {
        std::filesystem::remove(dir_.path() / "exhibition_saves");
        return play_computer_game(o, log);
    }

    /// A new game between `home` and `visitor`, home with the ball on 1st
    /// and 10 at its own `yard_line` in the 1st quarter, both sides computer-run.
    void situation(int yard_line = 30, int home = 3, int visitor = 5) {
        computer_game_options_s o;
        o.seed = 11;
        o.home = home;
        o.visitor = visitor;
        start_computer_game(o);
        game.possession = 0;
        game.ball_on = static_cast<int16_t>(yard_line);
        game.down = 1;
        game.to_go = 10;
        game.quarter = 1;
        game.clock = 600;
        game.clock_running = 1;
        game.conversion_pending = 0;
        initStates();
        push(OCSTATE);
    }

    /// Sets the score so that side 0 leads by `margin` (negative: behind).
    static void margin(int m) {
        game.stats[0].own.points = m > 0 ? 20 + m : 20;
        game.stats[1].own.points = m > 0 ? 20 : 20 - m;
    }

    /// The coach's globals as `comp_play` sets them first.
    static void coach_globals() {
        urgency = kUrgencyNormal;
        score_needed = kNeedTouchdown;
        compDown = game.down == 4 ? 3 : game.down;
        kvog_dist = 1;
        lead = score_diff(game.possession);
        rem = static_cast<uint8_t>((lead < 0 ? -lead : lead) % 7);
        less_than_3 = static_cast<uint8_t>(lead >= 1 ? rem < 4 : (lead < -7 && rem > 3));
    }

    TempDir dir_;
};

}  // namespace kvtest
