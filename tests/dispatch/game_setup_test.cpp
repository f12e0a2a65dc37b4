/*
 * Checks how a game is set up, from team choice, lineups and weather to the coin toss, saves and
 * rule hooks. The code under test works on globals such as game, team, curr_season and debug, so a
 * test plants values there, calls a set-up function and reads the globals back. Planted values
 * often differ from any expected result, which tells a field that was written from one left alone.
 * Where chance matters, the draws are queued in advance.
 */
#include "dispatch/game_setup.h"

#include <gtest/gtest.h>

#include "core/core_hooks.h"
#include "core/game_fixture.h"
#include "core/random.h"
#include "core/state_ids.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "league/achievements.h"
#include "league/game_stats.h"
#include "records/call_codes.h"

using kvtest::set_stack;
using kvtest::stack;

// Draws forced by one test and left unused would otherwise feed the next one, so the queue is
// cleared both before and after a test.
class GameSetupTest : public kvtest::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        random_testing::clear();
    }
    void TearDown() override {
        random_testing::clear();
        GameFixture::TearDown();
    }

    // Reads a 32-bit word from a statistics block. The blocks lie 512 bytes apart after the first
    // 336, so block 14 at offset 24 is at byte 336 + 7168 + 24 = 7528. memcpy avoids reading an
    // int through a misaligned or wrongly typed pointer.
    int32_t block_word(const TeamFullStats_s& s, int block, int offset) {
        int32_t v;
        std::memcpy(&v, s.bytes + 336 + 512 * block + offset, sizeof v);
        return v;
    }
    void set_block_word(TeamFullStats_s& s, int block, int offset, int32_t v) {
        std::memcpy(s.bytes + 336 + 512 * block + offset, &v, sizeof v);
    }
};

TEST_F(GameSetupTest, NewGameStartsWithTheVisitorsKickoff) {
    game.possession = 0;
    game.quarter = 3;
    game.level = 2;
    game.timeouts[0] = 0;
    // Marks a route entry that init_newgame must leave alone: 77 is expected back at index 5 of
    // the list below.
    route[1][5] = 77;
    init_newgame();
    EXPECT_EQ(game.level, 0);
    EXPECT_EQ(game.clock, 900);
    EXPECT_EQ(game.quarter, 1);
    EXPECT_EQ(game.possession, 1);
    // Side 1 kicks from its own 35, which is 100 - 35 = 65 when counted from the other end.
    EXPECT_EQ(game.ball_on, 65);
    EXPECT_EQ(game.kickoff_spot, 35);
    EXPECT_EQ(game.down, 1);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(game.offcall.kind, kKindKickoff);
    EXPECT_EQ(game.offcall.play, 3);
    EXPECT_EQ(game.timeouts[0], 3);
    EXPECT_EQ(game.timeouts[1], 3);
    EXPECT_EQ(game.injury.extent, 255);
    EXPECT_EQ(game.lateral_spot, 106);
    EXPECT_EQ(game.clock_option, 2);
    EXPECT_EQ(game.team_offcall[1].kind, kKindPass);
    EXPECT_EQ(game.team_offcall[1].play, 13);
    EXPECT_EQ(game.team_defcall[1].coverage, 1);
    EXPECT_EQ(game.team_defcall[1].keyed_man, 1);
    const int8_t routes[kRouteMemory] = {0, 1, 3, 2, 2, 77, 1, 2, 0, 6, 4, 0, 4, 1, 0, 3, 2, 0};
    for (int k = 0; k < kRouteMemory; ++k) EXPECT_EQ(route[1][k], routes[k]) << k;
    for (int p = 0; p < kLineupPositions; ++p) EXPECT_EQ(game.lineup[0][p], default_lineup[p]) << p;
    EXPECT_EQ(game.lineup[1][28], 13);
}

// A week's simulated games run in the same record before the coached one.
TEST_F(GameSetupTest, NewGameKeepsNothingOfAnEarlierGamesDrives) {
    // Every drive slot is filled, although drive_count says 12, so the comparison also catches a
    // reset that clears just the drives in use.
    for (drive_s& d : game.drives) std::memset(&d, 0x5a, sizeof d);
    game.drive_count = 12;
    init_newgame();
    const drive_s blank{};
    for (int i = 0; i < kMaxDrives; ++i)
        EXPECT_EQ(std::memcmp(&game.drives[i], &blank, sizeof blank), 0) << i;
}

TEST_F(GameSetupTest, StartUpLeavesKickoffBelowHome) {
    initStates();
    initGame();
    // The stack is listed bottom first: 2 is on top, with 7 waiting below it.
    EXPECT_EQ(stack(), (std::vector<int16_t>{7, 2}));
    EXPECT_EQ(game.comp_controlled[0], 0);
    EXPECT_EQ(game.comp_controlled[1], 0);
    init_startup();
    EXPECT_EQ(game.comp_controlled[1], 1);
    EXPECT_EQ(game.long_try, 1);
    EXPECT_EQ(debug[15], 1);
    EXPECT_EQ(game.release, 20151105);
}

TEST_F(GameSetupTest, TeamChoice) {
    struct Case {
        const char* name;
        int use_settings;
        int pref_home, pref_visitor;
        int16_t idx_home, idx_visitor;
        int home, visitor;
    };
    // Without the settings a negative home index becomes team 0 and a negative visitor index
    // copies home. With them, the stored numbers win over team_idx, and one outside the 32 teams
    // is replaced: 200 gives home 27, and 32, the first number past the end, gives visitor 17.
    const Case cases[] = {
        {"no teams chosen yet", 0, 0, 0, -1, -1, 0, 0},
        {"the game's own teams", 0, 0, 0, 12, 30, 12, 30},
        {"visitor missing: same as home", 0, 0, 0, 9, -1, 9, 9},
        {"last teams of the settings", 1, 4, 6, -1, -1, 4, 6},
        {"damaged home setting", 1, 200, 6, 0, 0, 27, 6},
        {"damaged visitor setting", 1, 4, 32, 0, 0, 4, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userPrefs[kPrefHomeTeam] = static_cast<uint8_t>(c.pref_home);
        userPrefs[kPrefVisitorTeam] = static_cast<uint8_t>(c.pref_visitor);
        game.team_idx[0] = c.idx_home;
        game.team_idx[1] = c.idx_visitor;
        initializeTeams(c.use_settings);
        EXPECT_EQ(game.team_idx[0], c.home);
        EXPECT_EQ(game.team_idx[1], c.visitor);
        EXPECT_STREQ(tmname_str[0], allTeams[c.home].h.name);
        EXPECT_STREQ(tmname_str[1], allTeams[c.visitor].h.name);
    }
}

TEST_F(GameSetupTest, StatisticsBlocksAreBoundToThePlayers) {
    loadTeamsAndBindNames(7, 8);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const TeamFullStats_s& s = game.stats[side];
        // Roster slot codes at +24; the name reference at +8 is the team slot.
        const int codes[][3] = {{0, 0, 0},           {13, 13, 13},        {14, 14, 0},
                                {29, 29, 15},        {30, 30, 16},        {31, 33, 19},
                                {32, 31, 17 + side}, {33, 32, 17 + side}, {34, 34, 20 + side},
                                {35, 35, 20 + side}};
        // Each row is block, name reference, roster slot code. Block order and team slot order
        // part at blocks 31 to 33: block 31 takes its name from slot 33, block 32 from slot 31.
        // Slot codes start again at 0 with block 14, and the last four rows depend on the side,
        // block 32 having 17 for side 0 and 18 for side 1.
        for (const auto& c : codes) {
            EXPECT_EQ(block_word(s, c[0], 8), c[1]) << "block " << c[0];
            EXPECT_EQ(block_word(s, c[0], 24), c[2]) << "block " << c[0];
        }
        EXPECT_EQ(block_word(s, 14, 0), team[side].players[14].c.list_idx);
        EXPECT_EQ(block_word(s, 29, 0), team[side].players[29].c.list_idx);
    }
    // A negative index leaves its side as it was.
    loadTeamsAndBindNames(2, -1);
    EXPECT_EQ(game.team_idx[0], 2);
    EXPECT_EQ(game.team_idx[1], 8);
}

TEST_F(GameSetupTest, PreGameInjuries) {
    struct Case {
        const char* name;
        int group, slot;
        int position;  // -1: nobody is hurt
        int category, replacement;
    };
    const Case cases[] = {
        {"flanker: the second replacement when the first is he", 1, 11, 3, 2, 13},
        {"quarterback", 1, 0, 0, 0, 1},
        {"tight end before the line", 1, 6, 5, 2, 8},
        {"middle linebacker", 0, 6, 16, 3, 8},
        {"a slot no offensive position holds", 1, 8, -1, 0, 0},
        {"a slot no defensive position holds", 0, 15, -1, 0, 0},
        {"no such group", 2, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a full lineup again, otherwise the replacement made by the case before
        // would still be in place.
        init_lineup(0);
        game.injury.replacement_slot = 99;
        // A copy of the whole record lets the cases with nobody to hurt prove that not one byte
        // changed.
        const game_s before = game;
        init_injury(0, c.group, c.slot);
        if (c.position < 0) {
            EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
            continue;
        }
        // The flanker, slot 11, plays position 3 and is himself the first replacement there, so
        // the place must go to slot 13. The injury is then filed under side and category, here
        // [0][2], with slot 11 and position 3.
        EXPECT_EQ(game.lineup[0][c.position], c.replacement);
        EXPECT_EQ(game.injury.replacement_slot, c.replacement);
        EXPECT_EQ(game.injury.injured_slot[0][c.category], c.slot);
        EXPECT_EQ(game.injury.injured_pos[0][c.category], c.position);
        EXPECT_EQ(game.injury.duration[0][c.category], 100);
    }
}

TEST_F(GameSetupTest, SeasonGameStartsWithLastWeeksInjuries) {
    curr_season.week = 4;
    TeamFullStats_s& season = curr_season.stats[3];
    // The word at offset 192 keeps a player out when it is greater than the current week, 4: the 6
    // and the 5 do, the 4 does not.
    set_block_word(season, 0, 192, 6);       // QB out through week 6
    set_block_word(season, 4, 192, 4);       // FB back this week
    // The defence's blocks begin at 14, so 14 + 9 is defensive slot 9, the number expected in
    // injured_slot below.
    set_block_word(season, 14 + 9, 192, 5);  // LCB out through week 5
    game.season_game = 1;
    init_lineup(0);
    EXPECT_EQ(block_word(game.stats[0], 0, 192), 6);
    EXPECT_EQ(game.lineup[0][0], 1);    // the second quarterback starts
    EXPECT_EQ(game.lineup[0][2], 4);    // the fullback plays
    EXPECT_EQ(game.lineup[0][18], 15);  // the LCB's place goes to the second replacement
    EXPECT_EQ(game.injury.injured_slot[0][0], 0);
    EXPECT_EQ(game.injury.injured_slot[0][4], 9);
    EXPECT_EQ(game.injury.injured_slot[1][0], -1);
}

TEST_F(GameSetupTest, WeatherDraws) {
    struct Case {
        const char* name;
        int wind, snow, rain, week;
        std::initializer_list<int> draws;
        int precipitation, weather, direction;
    };
    // Some rows sit on either side of a limit: in the two rain rows a third draw of 70 pours and
    // 69 is moderate, and a last draw of 49 gives wind direction 1 where 50 gives 0. The number of
    // draws is part of the rule too: three for the December snow, five for the rain.
    const Case cases[] = {
        {"cold December snow", 2, 0, 1, 16, {47, 0, 0}, 3, 5, 1},
        {"no snow at 2 percent, no rain", 2, 0, 0, 3, {2, 5, 70, 90}, 0, 6, 0},
        {"rain, then pouring", 1, 2, 3, 5, {0, 34, 70, 20, 49}, 2, 6, 1},
        {"moderate rain, calm", 1, 2, 3, 5, {0, 34, 69, 26, 50}, 1, 4, 0},
        {"moderate climate snows late", 3, 1, 0, 12, {5, 84, 60}, 3, 6, 0},
        {"windy climate, mild day", 3, 1, 0, 2, {0, 5, 85, 49}, 0, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team[0].h.wind_climate = static_cast<int8_t>(c.wind);
        team[0].h.snow_climate = static_cast<int8_t>(c.snow);
        team[0].h.rain_level = static_cast<int8_t>(c.rain);
        curr_season.week = static_cast<int8_t>(c.week);
        game.wind_direction = 7;
        random_testing::force_next(c.draws);
        set_weather();
        // Nothing left pending means that set_weather used up the row's draws.
        EXPECT_EQ(random_testing::pending(), 0);
        EXPECT_EQ(game.precipitation, c.precipitation);
        EXPECT_EQ(game.weather, c.weather);
        EXPECT_EQ(game.wind_direction, c.direction);
        EXPECT_EQ(game.weather_set, 1);
    }
}

TEST_F(GameSetupTest, NoWeatherDrawsNothing) {
    // Week 3 with wind climate 0 and week 20 with wind climate 2 must both skip the draws. The
    // unchanged random_state proves it, yet the old precipitation and weather must still be
    // replaced.
    for (int week : {3, 20}) {
        team[0].h.wind_climate = static_cast<int8_t>(week == 20 ? 2 : 0);
        curr_season.week = static_cast<int8_t>(week);
        game.random_state = 12345;
        game.precipitation = 2;
        game.weather = 6;
        set_weather();
        EXPECT_EQ(game.random_state, 12345u) << week;
        EXPECT_EQ(game.precipitation, 0);
        EXPECT_EQ(game.weather, 4);
    }
}

TEST_F(GameSetupTest, PlayRecordReset) {
    game.ball_on = 300;  // the spots take the low byte
    game.result = result_s{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, {3, 3, 3, 3}, 1};
    game.possession_changed = 1;
    game.injury.state = kInjuryOnLastPlay;
    game.penalty_accepted = 1;
    tackler = 4;
    missed_fg_yds = 30;
    reset_flags();
    const result_s& r = game.result;
    EXPECT_EQ(r.yards, 0);
    EXPECT_EQ(r.return_yards, 0);
    // 300 is 256 + 44, so both spots must hold 44; the cast compares them as unsigned bytes.
    EXPECT_EQ(static_cast<uint8_t>(r.end_spot), 300 & 0xff);
    EXPECT_EQ(static_cast<uint8_t>(r.return_spot), 300 & 0xff);
    EXPECT_EQ(r.result_code, kResultGain);
    EXPECT_EQ(r.scoring_code, kScoringNone);
    EXPECT_EQ(r.kick_from, 11);  // not part of the reset
    EXPECT_EQ(r.detail_code, 12);
    EXPECT_EQ(r.runback_foul, 0);
    EXPECT_EQ(r.penalized_side, 14);
    for (int8_t b : {r.interceptor, r.pass_thrown, r.sacked, r.out_of_bounds, r.ball_loose})
        EXPECT_EQ(b, 0);
    EXPECT_EQ(r.penalty[0], 0);
    EXPECT_EQ(r.penalty[3], 22);
    EXPECT_EQ(tackler, -1);
    EXPECT_EQ(missed_fg_yds, 0);
    EXPECT_EQ(game.possession_changed + game.injury.state + game.penalty_accepted, 0);
}

TEST_F(GameSetupTest, SmallRules) {
    // The ends' first replacements follow the strong side.
    determine_available_off_ends(1);
    EXPECT_EQ(available_men[4][0], 10);
    EXPECT_EQ(available_men[24][0], 9);
    determine_available_off_ends(0);
    EXPECT_EQ(available_men[4][0], 9);
    EXPECT_EQ(available_men[5][0], 6);
    EXPECT_EQ(available_men[23][0], 7);

    game.lineup[1][4] = 20;
    // 20 lies outside 0 to 13 and is replaced by the fallback 9. The second call finds 9 in range
    // and ignores its fallback 2.
    constrainWhoValue(1, 4, 0, 13, 9);
    EXPECT_EQ(game.lineup[1][4], 9);
    constrainWhoValue(1, 4, 0, 13, 2);
    EXPECT_EQ(game.lineup[1][4], 9);

    // The home jersey: the team's default when the computer runs the home side.
    team[0].h.home_jersey = 1;
    game.home_jersey = 0;
    initHomeJerseyOption();
    EXPECT_EQ(game.home_jersey, 0);
    game.comp_controlled[0] = 1;
    initHomeJerseyOption();
    EXPECT_EQ(game.home_jersey, 1);
    // 5 is not an accepted jersey option, so the result falls back to 0 instead of copying it.
    team[0].h.home_jersey = 5;
    initHomeJerseyOption();
    EXPECT_EQ(game.home_jersey, 0);

    game.possession = 1;
    game.no_huddle[1] = 1;
    game.clock_running = 2;
    initOffensiveClockOption();
    EXPECT_EQ(game.clock_option, 1);
    // No huddle gave option 1 with clock_running at 2. At 0 side 1 gets option 2, although its
    // no-huddle flag is still on.
    game.clock_running = 0;
    initOffensiveClockOption();
    EXPECT_EQ(game.clock_option, 2);

    debug[3] = debug[15] = debug[16] = 1;
    resetDebugFlags();
    EXPECT_EQ(debug[3] + debug[16], 0);
    EXPECT_EQ(debug[15], 1);

    game.season_game = 1;
    EXPECT_EQ(determineSavedGamesMode(game), 1);
    curr_season.career_flag = 1;
    EXPECT_EQ(determineSavedGamesMode(game), 2);
    // career_flag is still 1 here: outside a season game it does not count, so the mode is 0
    // rather than 2.
    game.season_game = 0;
    EXPECT_EQ(determineSavedGamesMode(game), 0);
    EXPECT_FLOAT_EQ(adHeightOffset(), 32.0f);
}

TEST_F(GameSetupTest, CustomisedSituationResumesWithKickoffOrCall) {
    // Only a half's first snap from a kickoff spot is a kickoff: the 1st and
    // 3rd quarters open with one, the 2nd and 4th go on with a call.
    constexpr int16_t kCall = OCSTATE, kKick = KOSTATE;
    const struct Case {
        int quarter, clock, ball_on;
        int16_t from, to;
    } kCases[] = {
        {3, 900, 65, kCall, kKick}, {1, 900, 35, kCall, kKick}, {3, 900, 50, kKick, kCall},
        {3, 899, 65, kKick, kCall}, {2, 900, 65, kKick, kCall}, {4, 900, 35, kKick, kCall},
        {2, 900, 35, kCall, kCall}, {1, 900, 65, kKick, kKick},
    };
    // Quarter, clock and spot must all agree: quarter 3 at 900 on 65 is a kickoff, but 899
    // seconds, spot 50 or quarter 2 makes it a call.
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "q" << c.quarter << " " << c.clock << " on " << c.ball_on);
        // The state to replace stands in the stack twice, so a call that changed just the top
        // entry would fail; 2 and 32 must stay.
        kvtest::set_stack({2, c.from, 32, c.from});
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        update_scen_state();
        EXPECT_EQ(stack(), (std::vector<int16_t>{2, c.to, 32, c.to}));
    }
}

TEST_F(GameSetupTest, SavedGameContinuesTheRandomSequence) {
    game.random_state = 777;
    ASSERT_EQ(saveCurrentGame(0), 1);
    // These draws come after the save and move random_state past the saved 777. Loading must bring
    // 777 back, and the same two numbers must follow.
    int first = Random(1000);
    int second = Random(1000);
    SavedGame_s slot{};
    ASSERT_EQ(readGameInfo(slot, game.save_slot, kSavesExhibition), 1);
    ASSERT_EQ(loadSavedGame(&slot.game, 0), 1);
    EXPECT_EQ(game.random_state, 777u);
    EXPECT_EQ(Random(1000), first);
    EXPECT_EQ(Random(1000), second);
}

// The rules reach the league's statistics and the fresh game a saved game
// loads over only through their hooks: both start-up calls fill every one,
// and a debug build stops at one left unset instead of losing a game's figures.
TEST_F(GameSetupTest, StartUpCallsBindEveryRulesHook) {
    const struct {
        const char* name;
        void (*start)();
    } starts[] = {{"init_startup", init_startup}, {"reset_all_records", reset_all_records}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.name);
        // Cleared for each start-up call, since pointers bound by the first would otherwise hide a
        // gap in the second.
        rules_hooks = rules_hooks_s{};
        s.start();
        EXPECT_EQ(rules_hooks.update_stats, &update_stats);
        EXPECT_EQ(rules_hooks.update_plays_called, &update_plays_called);
        EXPECT_EQ(rules_hooks.end_shutout, &endShutout);
        EXPECT_EQ(rules_hooks.end_of_quarter, &updateAchievementsAtEndOfQtr);
        EXPECT_EQ(rules_hooks.end_of_game, &updateAchievementsAtEndOfGame);
        EXPECT_EQ(rules_hooks.new_game, &init_newgame);
        EXPECT_EQ(rules_hooks.play_top_state, &play_top_state);
    }
}

#ifndef NDEBUG
TEST_F(GameSetupTest, UnsetRulesHookStopsADebugBuild) {
    // The threadsafe style runs the dying statement in a freshly started copy of the test program,
    // so the test itself lives on to check the message.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    rules_hooks.update_stats = nullptr;
    EXPECT_DEATH(run_rules_hook(rules_hooks.update_stats, "update_stats", 5),
                 "rules hook update_stats is unset");
    rules_hooks.new_game = nullptr;
    SavedGame_s slot{};
    slot.game = game;
    EXPECT_DEATH(loadSavedGame(&slot.game, 0), "rules hook new_game is unset");
}
#endif

// The toss winner is the side not in possession at the toss's state; the
// side that kicks has the ball at its kickoff spot and the wind at its back.
TEST_F(GameSetupTest, CoinTossGivesTheOpeningKickoffByTheWinnersChoice) {
    struct Case {
        int16_t possession;
        int8_t choice;
        int16_t kicker;
    };
    // With possession 0 the winner is side 1: if it chooses to receive, side 0 kicks, and if it
    // chooses to kick, side 1 does.
    const Case cases[] = {
        {0, kTossReceive, 0}, {0, kTossKick, 1}, {1, kTossReceive, 1}, {1, kTossKick, 0}};
    for (const Case& c : cases) {
        for (int16_t wind : {int16_t{0}, int16_t{1}}) {
            SCOPED_TRACE(testing::Message() << c.possession << "/" << int(c.choice) << "/" << wind);
            set_stack({MAINSTATE, KOSTATE, KorRSTATE});
            game.possession = c.possession;
            game.offcall.play = c.choice;
            game.kickoff_spot = 35;
            game.wind_direction = wind;
            settleCoinToss();
            EXPECT_EQ(game.possession, c.kicker);
            EXPECT_EQ(game.second_half_kicker, 1 - c.kicker);
            EXPECT_EQ(game.ball_on, c.kicker == 0 ? 35 : 65);
            // Wind and kicker are combined by exclusive or: wind 1 gives direction 1 when side 0
            // kicks and 0 when side 1 does, so the field turns with the kicker.
            EXPECT_EQ(game.field_direction, (wind ^ c.kicker) & 1);
            EXPECT_EQ(stack(), (std::vector<int16_t>{MAINSTATE, KOSTATE}));
        }
    }
}
