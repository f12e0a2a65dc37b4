/*
 * Checks how schedules are built, seasons created and cleared, weeks moved on and the next game to
 * simulate found. A game sits in two slots of schedule[week][team]: the visitor's holds the host's
 * index plus 1, the host's the bitwise complement of the visitor's index. The fixture tests share
 * the globals game, curr_season and sim_week, so each begins from its own new season or seed.
 * Results go into curr_season first; then determineScheduleWeek can move the week on and the
 * search can pass over played slots.
 */
#include "league/schedules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "league/divisions.h"
#include "league/season_fixture.h"

using kvtest::games_in_week;
using kvtest::SeasonFixture;

namespace {

// Every regular week: each team once (a game or its bye), both slots of a
// game agreeing; each team 16 games and one bye; games 0-255 each once.
void expect_sound_regular_season(const new_season_s& s) {
    std::set<int> numbers;
    int games[32] = {};
    int byes[32] = {};
    for (int w = 0; w < kRegularWeeks; ++w) {
        for (int t = 0; t < 32; ++t) {
            const new_opp_s& slot = s.schedule[w][t];
            SCOPED_TRACE(testing::Message() << "week " << w << " team " << t);
            EXPECT_EQ(slot.team, t);
            if (slot.opponent == kOppBye) {
                ++byes[t];
                continue;
            }
            // A failure leaves this helper before a code that names no team is turned into an
            // index; the calling test carries on.
            ASSERT_TRUE(opp_has_game(slot.opponent));
            ++games[t];
            // Turns either code back into a team: 1 gives 1 - 1 = 0, the host, and -2 gives ~-2 =
            // 1, the visitor. That team's slot must then point back to t.
            const int other = slot.opponent > 0 ? slot.opponent - 1 : ~slot.opponent;
            const new_opp_s& back = s.schedule[w][other];
            EXPECT_EQ(back.game_number, slot.game_number);
            if (slot.opponent > 0) {
                EXPECT_EQ(back.opponent, ~t);  // the host names its visitor
                EXPECT_TRUE(numbers.insert(slot.game_number).second);
            } else {
                EXPECT_EQ(back.opponent, t + 1);
            }
        }
    }
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(games[t], 16) << t;
        EXPECT_EQ(byes[t], 1) << t;
    }
    // 32 teams with 16 games each share 32 * 16 / 2 = 256 games. With 256 distinct numbers, a
    // lowest of 0 and a highest of 255 leave no gap.
    ASSERT_EQ(numbers.size(), 256u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 255);
}

}  // namespace

TEST(FixedSchedule, IsTheLeagueCalendar) {
    auto s = std::make_unique<new_season_s>();
    EXPECT_EQ(buildThisYearsSchedule(*s), 640);
    expect_sound_regular_season(*s);
    EXPECT_EQ(games_in_week(*s, 0), 16);
    // Team 0 hosts team 1 in week 1.
    EXPECT_EQ(s->schedule[0][1].opponent, 1);
    EXPECT_EQ(s->schedule[0][0].opponent, -2);
    // Byes only in weeks 4-11 (indexes 3-10); they count as played until a season clears them.
    for (int w = 0; w < kRegularWeeks; ++w) {
        const bool bye_week = w >= 3 && w <= 10;
        EXPECT_EQ(games_in_week(*s, w) < 16, bye_week) << w;
    }
    for (int w = 0; w < kRegularWeeks; ++w)
        for (int t = 0; t < 32; ++t) {
            EXPECT_EQ(s->schedule[w][t].played, s->schedule[w][t].opponent == kOppBye);
        }
    // Every statistics block carries its roster slot code.
    const int codes[36] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 13, 14, 15, 16,
                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33, 34};
    // Block number and slot code part after block 13: block 14 repeats code 13, blocks 15-30 run
    // one behind, block 31 holds 32, and blocks 32 and 33 go back to 30 and 31.
    for (int b = 0; b < 36; ++b) {
        EXPECT_EQ(s->stats[7].player[b].roster_slot, codes[b]) << b;
    }
}

TEST_F(SeasonFixture, RandomScheduleKeepsTheLeaguesShapeAndFollowsTheSeed) {
    auto first = std::make_unique<new_season_s>();
    auto again = std::make_unique<new_season_s>();
    auto other = std::make_unique<new_season_s>();
    game.random_state = 77;
    buildRandomNflSchedule(*first);
    // The state is set again because both builds must draw the same random numbers from the start.
    game.random_state = 77;
    buildRandomNflSchedule(*again);
    game.random_state = 78;
    buildRandomNflSchedule(*other);
    expect_sound_regular_season(*first);
    expect_sound_regular_season(*other);
    EXPECT_EQ(std::memcmp(first->schedule, again->schedule, sizeof first->schedule), 0);
    EXPECT_NE(std::memcmp(first->schedule, other->schedule, sizeof first->schedule), 0);
    // Only the offence blocks get slot codes from the random builder.
    EXPECT_EQ(first->stats[4].player[13].roster_slot, 13);
    EXPECT_EQ(first->stats[4].player[20].roster_slot, 0);
    // Division rivals meet twice: the divisions stay whole under the shuffle.
    for (int d = 0; d < 8; ++d) {
        int rival_games = 0;
        for (int w = 0; w < kRegularWeeks; ++w)
            for (int k = 0; k < 4; ++k) {
                const int8_t code = first->schedule[w][division[d][k]].opponent;
                // Counts from the visitor's side alone, so a game counts once. Four teams form 6
                // pairs, and two meetings each give 12.
                if (code > 0 && code <= 32 && findDivisionForTeam(code - 1) == d) ++rival_games;
            }
        EXPECT_EQ(rival_games, 12) << d;
    }
}

TEST_F(SeasonFixture, NewSeasonClearsByesAndPlayoffsAndKeepsTheStoredOptions) {
    new_single_season();
    // Option 2 below differs from the 3 that new_single_season stored, so finding it in the new
    // season shows that the setter's value was carried over.
    ASSERT_EQ(setSeasonPrimaryTeam(9), 1);
    setSeasonQtrLengthOption(2);
    for (int bad : {4, -1, 255}) setSeasonQtrLengthOption(bad);  // no option: refused
    EXPECT_EQ(getSeasonQtrLengthOption(), 2);
    curr_season.career_flag = 0;
    EXPECT_EQ(createNewSeasonOnly(0), 0);
    EXPECT_EQ(curr_season.primary_team, 9);
    EXPECT_EQ(curr_season.qtr_length_option, 2);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(curr_season.division_winners[c][k], -1);
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(curr_season.wild_cards[c][k], -1);
        }
    }
    int byes = 0;
    for (int w = 0; w < kSeasonWeeks; ++w)
        for (int t = 0; t < 32; ++t) {
            const new_opp_s& slot = curr_season.schedule[w][t];
            // Holds for bye slots too: the schedule builder marks them played, and creating the
            // season clears that mark while the byes themselves stay.
            EXPECT_EQ(slot.played, 0);
            if (w >= kRegularWeeks) {
                EXPECT_EQ(slot.opponent, kOppNoGame);
            }
            byes += slot.opponent == kOppBye;
        }
    EXPECT_EQ(byes, 32);
}

// The kept options come from the stored record alone: an option past 3 is
// 0, a missing or damaged file gives no primary team, and the reviews in
// memory stay as they were. A career keeps its coach's team and option.
TEST_F(SeasonFixture, NewSeasonTakesTheKeptOptionsFromTheStoredRecord) {
    struct Case {
        const char* name;
        std::function<void()> store;
        int primary;
        int option;
    };
    // A bad option costs only the option, so team 4 stays. A record with week 40 is refused as a
    // whole and its team is lost with it, just as with no file.
    const Case cases[] = {
        {"option past 3", [] { curr_season.qtr_length_option = 7; }, 4, 0},
        {"no file", [this] { std::filesystem::remove(dirs_->writable("singleSeason")); }, -1, 0},
        {"damaged record", [] { curr_season.week = 40; }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        new_single_season();
        curr_season.primary_team = 4;
        c.store();
        // Saving would bring the removed file back, so the missing-file case skips it.
        if (std::filesystem::exists(dirs_->writable("singleSeason"))) {
            ASSERT_EQ(actuallySaveSeason(), 1);
        }
        reviewGames[30].used = 1;
        reviewGames[30].game.ball_on = 44;
        EXPECT_EQ(createNewSeasonOnly(1), 0);
        EXPECT_EQ(curr_season.primary_team, c.primary);
        EXPECT_EQ(curr_season.qtr_length_option, c.option);
        EXPECT_EQ(curr_season.week, 0);
        EXPECT_EQ(reviewGames[30].game.ball_on, 44);
    }

    new_career(12);
    curr_career.qtr_length_option = 3;
    ASSERT_EQ(writeCareer(), 1);
    EXPECT_EQ(createNewSeasonOnly(1), 0);
    EXPECT_EQ(curr_season.primary_team, 12);
    EXPECT_EQ(curr_season.qtr_length_option, 3);
    EXPECT_EQ(curr_season.career_flag, 1);
}

TEST_F(SeasonFixture, QuarterLengthOfASeasonGame) {
    new_single_season();
    // Seconds in a quarter for options 0-4: 15, 10, 7.5 and 5 minutes. Option 4 does not exist and
    // gets the 900 of option 0.
    const int expected[5] = {900, 600, 450, 300, 900};
    for (int option = 0; option < 5; ++option) {
        curr_season.qtr_length_option = static_cast<uint8_t>(option);
        EXPECT_EQ(setSeasonGameQtrLength(), expected[option]);
        EXPECT_EQ(game.clock, expected[option]);
        // The call also rewrites the field: 4 becomes 0, while 0-3 stay.
        EXPECT_EQ(curr_season.qtr_length_option, option == 4 ? 0 : option);
    }
}

// determineScheduleWeek answers 1 only once the game of week 20 is recorded. Before that it
// answers 0 whether or not the week moved, so the test has to read curr_season.week as well.
TEST_F(SeasonFixture, WeekMovesOnOnlyOverCompleteWeeks) {
    new_single_season();
    EXPECT_EQ(determineScheduleWeek(1), 0);
    EXPECT_EQ(curr_season.week, 0);
    // All of week 0 but one game: the week stays.
    int skipped = -1;
    for (int t = 0; t < 32; ++t) {
        const new_opp_s& slot = curr_season.schedule[0][t];
        // Takes visitors' slots alone: record needs a host code of 1-32, and each game must be
        // recorded once.
        if (slot.opponent <= 0 || slot.opponent > 32) continue;
        if (skipped < 0) {
            skipped = t;
            continue;
        }
        record(t, {0, 3, 0, 0, 0}, {0, 0, 0, 0, 0});
    }
    EXPECT_EQ(determineScheduleWeek(1), 0);
    EXPECT_EQ(curr_season.week, 0);
    record(skipped, {0, 3, 0, 0, 0}, {0, 0, 0, 0, 0});
    EXPECT_EQ(determineScheduleWeek(0), 0);
    EXPECT_EQ(curr_season.week, 1);

    // Through week 16: the wild-card games are assigned and the week is 17.
    while (curr_season.week <= 16) {
        record_week();
        determineScheduleWeek(1);
    }
    EXPECT_EQ(curr_season.week, 17);
    EXPECT_EQ(games_in_week(curr_season, 17), 4);
    // Each playoff week is asked twice. Unplayed, it stays and answers 0; played, it moves on and
    // still answers 0, except week 20, which answers 1 and stays.
    for (int w = 17; w <= 20; ++w) {
        ASSERT_EQ(curr_season.week, w);
        EXPECT_EQ(determineScheduleWeek(1), 0);
        record_week();
        EXPECT_EQ(determineScheduleWeek(1), w == 20 ? 1 : 0);
    }
    EXPECT_EQ(curr_season.week, 20);
    EXPECT_EQ(determineScheduleWeek(1), 1);
}

TEST_F(SeasonFixture, CareerWeekMirrorsTheSeason) {
    new_career(4);
    record_week();
    determineScheduleWeek(1);
    EXPECT_EQ(curr_season.week, 1);
    EXPECT_EQ(curr_career.week, 1);
}

TEST_F(SeasonFixture, NextGameSearchSkipsOneTeamsGameWhereverItPlays) {
    new_single_season();
    // Index 5 lies among the bye weeks 3-10, so the week has a host, a visitor and a resting team
    // to try. The search itself goes by sim_week.
    curr_season.week = 5;
    sim_week = 5;
    struct Case {
        const char* name;
        int team;
    };
    // A host, a visitor and a team on its bye in week 6.
    int bye = -1;
    for (int t = 0; t < 32; ++t)
        if (curr_season.schedule[5][t].opponent == kOppBye) bye = t;
    ASSERT_GE(bye, 0);
    int home = -1, away = -1;
    for (int t = 0; t < 32 && (home < 0 || away < 0); ++t) {
        const int8_t code = curr_season.schedule[5][t].opponent;
        if (code < 0 && home < 0) home = t;
        if (code > 0 && code <= 32 && away < 0) away = t;
    }
    for (const Case& c : {Case{"home", home}, Case{"away", away}, Case{"bye", bye}}) {
        SCOPED_TRACE(c.name);
        std::set<int> visitors;
        // Makes the week unplayed again for each case. Byes are marked as played so that the
        // search passes over them.
        for (int t = 0; t < 32; ++t)
            curr_season.schedule[5][t].played = curr_season.schedule[5][t].opponent == kOppBye;
        // Each hit must be marked played in both slots, or the next call would find the same pair
        // again and end the loop with 0.
        while (find_next_scheduled_game_skip(c.team) == 1) {
            ASSERT_NE(game.team_idx[0], c.team);
            ASSERT_NE(game.team_idx[1], c.team);
            EXPECT_EQ(game.season_game, 1);
            EXPECT_EQ(game.week, 5);
            EXPECT_EQ(game.save_slot, -1);
            EXPECT_TRUE(visitors.insert(game.team_idx[1]).second);
            curr_season.schedule[5][game.team_idx[0]].played = 1;
            curr_season.schedule[5][game.team_idx[1]].played = 1;
        }
        const int games = games_in_week(curr_season, 5);
        // A playing team takes its one game out of the search; a team on its bye takes out none.
        EXPECT_EQ(static_cast<int>(visitors.size()), c.team == bye ? games : games - 1);
        EXPECT_EQ(sim_idx, 32);
        for (int t : visitors) {
            EXPECT_NE(curr_season.schedule[5][t].opponent, kOppBye);
        }
    }
}

TEST_F(SeasonFixture, NextGameSearchNeverRepeatsAnUnrecordedGame) {
    new_single_season();
    sim_week = 0;
    // A team paired with itself is no real game, so the first find cannot pass for a repeat of the
    // last one.
    game.team_idx[0] = 0;
    game.team_idx[1] = 0;
    ASSERT_EQ(find_next_scheduled_game(), 1);
    const int16_t visitor = game.team_idx[1];
    // Not recorded: the same pair is found again and answered 0.
    EXPECT_EQ(find_next_scheduled_game(), 0);
    EXPECT_EQ(game.team_idx[1], visitor);
    for (int t = 0; t < 32; ++t) curr_season.schedule[0][t].played = 1;
    // The answer 0 covers both a repeated pair and a week with nothing left. Here sim_idx at 32,
    // one past the last team, shows that the scan reached the end.
    EXPECT_EQ(find_next_scheduled_game(), 0);
    EXPECT_EQ(sim_idx, 32);
    sim_week = 21;
    EXPECT_EQ(find_next_scheduled_game(), 0);
}

TEST_F(SeasonFixture, ClearingASeasonKeepsItsScheduleAndRosters) {
    new_single_season();
    record_week();
    determineScheduleWeek(1);
    const roster_idx_s roster = curr_season.roster[6];
    const int32_t number = curr_season.schedule[0][1].game_number;
    curr_season.finalist_home = 3;
    clearSeason();
    EXPECT_EQ(curr_season.week, 0);
    EXPECT_EQ(curr_season.schedule[0][1].played, 0);
    EXPECT_EQ(curr_season.schedule[0][1].points[5], 0);
    EXPECT_EQ(curr_season.schedule[0][1].game_number, number);
    EXPECT_EQ(curr_season.standings[1].wins + curr_season.standings[1].losses, 0);
    EXPECT_EQ(curr_season.stats[1].own.points, 0);
    EXPECT_EQ(curr_season.finalist_home, 3);
    EXPECT_EQ(std::memcmp(&roster, &curr_season.roster[6], sizeof roster), 0);
    // It was written: a re-read gives the cleared season.
    curr_season.week = 9;
    // Week 9 exists only in memory, so a 0 afterwards must come from the file.
    ASSERT_EQ(actuallyReadSeason(), 1);
    EXPECT_EQ(curr_season.week, 0);
}
