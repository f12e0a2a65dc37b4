// The shipped league in a scratch writable directory, for the season,
// simulation, draft and career tests: a single season or a new career, and
// helpers that record a result without playing the game.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/league_file.h"
#include "core/league_fixture.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "league/simulation.h"
#include "support/test_support.h"

namespace kvtest {

constexpr int kShortQuarters = 3;  ///< 5:00 quarters keep simulated games short

class SeasonFixture : public ::testing::Test {
  public:
    /// Records the game of `visitor` in the current week as if it had been
    /// played: each side's points by quarter (the total is their sum).
    static void record(int visitor, const int (&visitor_qtrs)[5], const int (&home_qtrs)[5]);
    /// Records every unplayed game of the current week: the home side wins 21-7.
    static void record_week();
    /// Records every remaining game of the season (home sides win) until the
    /// championship game is recorded, or until week `stop` is reached unplayed.
    static void record_season_until(int stop) {
        for (int guard = 0; guard < 40; ++guard) {
            if (determineScheduleWeek(1) == 1 || curr_season.week >= stop) return;
            record_week();
        }
    }

  protected:
    void SetUp() override {
        dirs_ = std::make_unique<LeagueDirs>();
        dirs_->ship("2015_league", read_bytes(share_dir() / "files" / "2015_league"));
        loadNonCareerLeague();
        init_startup();
        saved_game_clock = [] { return int32_t{0}; };
        game.random_state = 20150909u;
        game.random_seed = 20150909u;
    }
    void TearDown() override { scene_registry().clear(); }

    /// A new single season (kind 1 random schedule) with short quarters, saved.
    void new_single_season(int kind = 0) {
        curr_season.career_flag = 0;
        ASSERT_EQ(createSeasonFile(kind, 1), 1);
        curr_season.qtr_length_option = kShortQuarters;
        ASSERT_EQ(actuallySaveSeason(), 1);
    }

    /// A new career of `user` in Season Play of its first season, short quarters.
    void new_career(int user) {
        curr_season.career_flag = 1;
        career_s record{};
        record.user_team = static_cast<int8_t>(user);
        std::memcpy(record.first_name, "Test", 4);
        std::memcpy(record.last_name, "Coach", 5);
        CareerManager::createNewCareerFrom(record);
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        curr_career.qtr_length_option = kShortQuarters;
        curr_season.qtr_length_option = kShortQuarters;
        ASSERT_EQ(writeCareer(), 1);
        ASSERT_EQ(actuallySaveSeason(), 1);
        seasonViewing = 0;
    }

    std::unique_ptr<LeagueDirs> dirs_;
};

inline void SeasonFixture::record(int visitor, const int (&visitor_qtrs)[5],
                                  const int (&home_qtrs)[5]) {
    const new_opp_s& slot = curr_season.schedule[curr_season.week][visitor];
    ASSERT_GT(slot.opponent, 0);
    ASSERT_LE(slot.opponent, 32);
    const int home = slot.opponent - 1;
    game.season_game = 1;
    game.week = static_cast<uint8_t>(curr_season.week);
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(visitor);
    const int* q[2] = {home_qtrs, visitor_qtrs};
    for (int side = 0; side < 2; ++side) {
        int total = 0;
        for (int k = 0; k < 5; ++k) {
            game.stats[side].own.qtr_points[k] = q[side][k];
            game.stats[1 - side].opp.qtr_points[k] = q[side][k];
            total += q[side][k];
        }
        game.stats[side].own.points = total;
        game.stats[1 - side].opp.points = total;
    }
    updateSeasonWithCompletedGame();
}

inline void SeasonFixture::record_week() {
    const int w = curr_season.week;
    for (int t = 0; t < 32; ++t) {
        const new_opp_s& slot = curr_season.schedule[w][t];
        if (slot.opponent > 0 && slot.opponent <= 32 && slot.played == 0)
            record(t, {7, 0, 0, 0, 0}, {7, 7, 7, 0, 0});
    }
}

/// The visitor's slot count of a week: its games.
inline int games_in_week(const new_season_s& s, int w) {
    int n = 0;
    for (int t = 0; t < 32; ++t)
        if (s.schedule[w][t].opponent > 0 && s.schedule[w][t].opponent <= 32) ++n;
    return n;
}

}  // namespace kvtest
