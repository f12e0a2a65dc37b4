/*
 * Brings the global game record to a known state before play, from launch defaults through the
 * full reset of a new game to the kickoff the coin toss decides. The new-game reset first applies
 * the common rule settings, then prepares each side in turn, and it draws the weather while
 * preparing side 0. It reads the team indexes, the loaded team headers and the season week, so
 * these must be in place beforehand. The weather uses the shared random generator, so a seeded
 * game must set its seed before the reset.
 */
#include "dispatch/game_setup.h"

#include <algorithm>
#include <cstring>

#include "core/core_hooks.h"
#include "core/game_clock.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/release.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "core/state_stack.h"
#include "dispatch/state_machine.h"
#include "league/achievements.h"
#include "league/game_stats.h"
#include "league/season_record.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"

// Route memory each side starts a game with; entries 5, 11 and 17 are kept.
static const int8_t kDefaultRoutes[kRouteMemory] = {0, 1, 3,  2, 2, -1, 1, 2, 0,
                                                    6, 4, -1, 4, 1, 0,  3, 2, -1};
// The -1 entries of the default table sit at exactly these indexes, so they are never copied and a
// side's route memory there survives into the next game.
static bool route_entry_kept(int k) {
    return k % 6 == 5;
}

// Guards every use of the index into the season's per-team stats; a side without a team holds a
// negative index.
static bool side_has_team(int side) {
    return game.team_idx[side] >= 0 && game.team_idx[side] < kNumTeams;
}

void init_startup() {
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 1;
    game.season_game = 0;
    curr_season.career_flag = 0;
    game.game_type = 1;
    game.release = releaseVersion;
    game.overtime_first_possession = 1;
    game.overtime_sudden_death = 0;
    game.notify_offense = 0;
    game.notify_defense = 0;
    game.level = 0;
    game.hard_core = 1;
    game.long_try = 1;
    game.injuries_on = 1;
    game.home_jersey = 0;
    game.reserved_521 = 0;
    reset_field_positions();
    debug[15] = 1;
    bind_season_hooks();
    bind_game_hooks();
}

// Plain assignments, so binding again leaves the same hooks in place.
void bind_game_hooks() {
    rules_hooks.update_stats = update_stats;
    rules_hooks.update_plays_called = update_plays_called;
    rules_hooks.end_shutout = endShutout;
    rules_hooks.end_of_quarter = updateAchievementsAtEndOfQtr;
    rules_hooks.end_of_game = updateAchievementsAtEndOfGame;
    rules_hooks.new_game = init_newgame;
    rules_hooks.play_top_state = play_top_state;
}

// Both sides start under human control, and MAINSTATE, pushed last, ends on top of the kickoff
// state.
void initGame() {
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 0;
    initGameSettings();
    push(KOSTATE);
    push(MAINSTATE);
}

void initGameSettings() {
    // Only a season game after week 16 gets type 2: week 17 gives 2, while week 16 or an
    // exhibition gives 1.
    game.game_type = (game.season_game != 0 && game.week > 16) ? 2 : 1;
    game.release = releaseVersion;
    game.overtime_first_possession = 1;
    game.overtime_sudden_death = 0;
    game.notify_offense = 0;
    game.notify_defense = 0;
    game.hard_core = 1;
    game.level = static_cast<uint8_t>(quarterLengthOptionOf(game.level));
    game.possession = 0;
    game.quarter = 1;
    game.to_go = 10;
    game.down = 1;
    game.clock = static_cast<int16_t>(quarterLength());
    game.ball_on = 35;
    game.precipitation = 0;
    game.weather = 4;
    reset_flags();
}

// Zeroes `level` first, so a caller's chosen quarter length must be stored after this returns and
// the clock set again, as start_computer_game does.
void init_newgame() {
    // 1. The record's own pointers and the game's rules.
    game.level = 0;
    // The current calls point into the record itself, not at the per-side calls in `team_offcall`
    // and `team_defcall`.
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
    initGameSettings();

    // 2. The opening kickoff: the visitor kicks from its 35.
    game.quarter = 1;
    game.kickoff_spot = 35;
    game.down = 1;
    game.to_go = 10;
    game.clock = static_cast<int16_t>(quarterLength());
    game.possession = 1;
    // Spots count from the home goal line, so side 1's own 35 is 100 - 35 = 65. This replaces the
    // side 0 kickoff values left by initGameSettings.
    game.ball_on = 65;
    who_am_i = 0;

    // 3. Weather, injuries and the clock between plays.
    game.weather = 4;
    game.precipitation = 0;
    game.injury.state = kInjuryNone;
    game.injury.extent = 255;
    game.lateral_spot = 106;
    game.clock_running = 0;
    game.first_and_ten = 0;
    for (int s = 0; s < 2; ++s) {
        game.watch_clock[s] = 0;
        game.no_huddle[s] = 0;
        game.start_score[s] = 0;
    }
    game.conversion_pending = 0;
    game.offense_recalls = 0;
    game.reserved_521 = 0;
    game.last_play_mode = 0;
    game.clock_option = 2;
    game.drive_count = 0;
    game.drive_shown = 0;

    // 4. Points by period and the drives.
    for (int side = 0; side < 2; ++side) {
        TeamFullStats_s& s = game.stats[side];
        for (int q = 0; q < 5; ++q) {
            s.own.qtr_points[q] = 0;
            s.opp.qtr_points[q] = 0;
        }
        s.own.points = 0;
        s.opp.points = 0;
    }
    // Nothing of an earlier game's drives is left: the scoreboard and the
    // drive cards read every entry up to the current one.
    for (drive_s& d : game.drives) d = drive_s{};

    // 5. Each side: weather and line-up, timeouts, default calls and routes.
    for (int side = 0; side < 2; ++side) {
        prep_team(side);
        game.timeouts[side] = 3;
        game.call_tally.new_game_only[side] = 0;
        game.strength[side] = 0;
        init_offcall(&game.team_offcall[side]);
        game.team_offcall[side].formation = 0;
        for (int k = 0; k < kRouteMemory; ++k)
            if (!route_entry_kept(k)) route[side][k] = kDefaultRoutes[k];
        init_defcall(&game.team_defcall[side]);
    }

    // 6. The calls of the opening kickoff and the per-play state.
    init_defcall(&game.defcall);
    init_offcall(&game.offcall);
    // Set after init_offcall, so that the call's defaults do not replace the kickoff.
    game.offcall.kind = kKindKickoff;
    game.offcall.play = 3;  // deep kickoff
    game.play_group = 0;
    game.special_play = 0;
    missed_fg_yds = 0;
    reset_clock_options();
    reviewing_drives = 0;
    review_due = 0;
    game.two_minute_warning = 0;
    frames_computed = 0;
    game.last_play_was_try = 0;
    game.animation_state = 0;
    debug[16] = 0;
    reset_flags();
}

// The weather is cleared second because init_newgame can itself draw new weather through
// prep_team.
void freshRecordAfterGame() {
    init_newgame();
    clearWeatherBetweenGames();
}

void initializeTeams(int use_settings) {
    int home;
    int visitor;
    if (use_settings != 0) {
        home = static_cast<int8_t>(userPrefs[kPrefHomeTeam]);
    } else {
        home = game.team_idx[0] < 0 ? 0 : game.team_idx[0];
    }
    // The unsigned comparison catches negative values as well as those above 31, so a stored
    // preference of -1 becomes team 27.
    if (static_cast<unsigned>(home) > 31) home = 27;
    if (use_settings != 0) {
        visitor = static_cast<int8_t>(userPrefs[kPrefVisitorTeam]);
    } else {
        // Without settings, a missing visitor takes the home index already settled above: indexes
        // -1 and -1 give team 0 on both sides.
        visitor = game.team_idx[1] < 0 ? home : game.team_idx[1];
    }
    if (static_cast<unsigned>(visitor) > 31) visitor = 17;
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(visitor);
    readTeam(game.team_idx[0], team[0]);
    readTeam(game.team_idx[1], team[1]);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(visitor));
    initHomeJerseyOption();
}

void initHomeJerseyOption() {
    if (!side_has_team(0)) {
        game.home_jersey = 0;
        return;
    }
    // A value above 1 means no choice was made, so the team's own jersey is used; a computer-run
    // home side always takes it. A human's 0 or 1 is kept.
    if (game.comp_controlled[0] == 1 || game.home_jersey > 1)
        game.home_jersey = static_cast<uint8_t>(team[0].h.home_jersey);
    if (game.home_jersey > 1) game.home_jersey = 0;
}

void prep_team(int side) {
    if (side == 0 && connected == 0) set_weather();
    init_lineup(side);
}

// Statistics and injury slots are reset before the season's injuries are carried over, since the
// carry writes into the same statistics. Exhibitions stop after the reset.
void init_lineup(int side) {
    if (side < 0 || side > 1) return;
    std::memcpy(game.lineup[side], default_lineup, sizeof default_lineup);
    if (game.team_idx[side] != -1) init_stats(side, team[side], game.stats[side]);
    for (int c = 0; c < kInjuryCategories; ++c) {
        game.injury.injured_slot[side][c] = -1;
        game.injury.duration[side][c] = 0;
    }
    if (game.season_game == 0 || !side_has_team(side)) return;
    // Players still hurt from earlier weeks miss this game.
    const TeamFullStats_s& season = curr_season.stats[game.team_idx[side]];
    TeamFullStats_s& now = game.stats[side];
    auto carry = [&](int block, int group, int slot) {
        int32_t through = season.player[block].injured_through;
        now.player[block].injured_through = through;
        // The comparison is strict: with a stored value of 6 a player misses week 5 and is
        // available again in week 6.
        if (curr_season.week < through) init_injury(side, group, slot);
    };
    for (int i = 0; i < kOffenceSlots; ++i) carry(i, 1, i);
    // Defenders follow the offence in the player blocks, so defensive slot 0 is block
    // kOffenceSlots; group 1 is offence and 0 defence.
    for (int j = 0; j < kDefenceSlots; ++j) carry(kOffenceSlots + j, 0, j);
}

void set_weather() {
    game.weather = 4;
    game.precipitation = 0;
    game.weather_set = 1;
    const team_header_s& home = team[0].h;
    int w = curr_season.week;
    // Returns before any draw, leaving the weather at 4, no precipitation and the previous wind
    // direction.
    if (home.wind_climate == 0 || w == 20) return;
    int snow_chance = 0;
    if (home.snow_climate == 0) {
        // Percent by week: week 9 gives 2, week 12 gives 12 and week 15 jumps to 45.
        snow_chance = w <= 9 ? 2 : (w <= 14 ? w : 3 * w);
    } else if (home.snow_climate == 1) {
        // Week 8 gives 0 and week 12 gives 6; other climates keep a chance of 0.
        snow_chance = w > 8 ? w / 2 : 0;
    }
    if (Random(100) < snow_chance) {
        // Rain is drawn only when snow failed: a rain level of 2 gives 25 percent, split 70 to 30
        // between values 1 and 2. The number of draws therefore varies, which shifts everything a
        // seeded game draws later.
        game.precipitation = 3;
    } else if (Random(100) < 10 * home.rain_level + 5) {
        game.precipitation = Random(100) <= 69 ? 1 : 2;
    }
    int wind = Random(100);
    // Climate 1 gives weather 5 in 20 cases of 100, 6 in 6 and 4 in the other 74; the windier
    // climates below give 65, 20 and 15.
    if (home.wind_climate == 1) {
        if (wind <= 19)
            game.weather = 5;
        else if (wind <= 25)
            game.weather = 6;
    } else {
        if (wind <= 64)
            game.weather = 5;
        else if (wind <= 84)
            game.weather = 6;
    }
    game.wind_direction = Random(100) <= 49 ? 1 : 0;
}

void setReleaseVersion(int /*version*/) {}

void setInitialGameLevel() {
    game.hard_core = 1;
}

int seasonGameMode() {
    return season_is_career() ? 2 : 1;
}

// Gives 0 for an exhibition, 1 for a season and 2 for a career. Only `season_game` comes from `g`;
// season_is_career() is not passed the record.
int determineSavedGamesMode(const game_s& g) {
    return g.season_game == 1 ? seasonGameMode() : 0;
}

float adHeightOffset() {
    return 32.0f;
}

void update_scen_state() {
    // A half starts in an odd quarter with a full clock and the ball on either kickoff spot, 35 or
    // 65 by default.
    bool half_start =
        game.clock == quarterLength() && (game.quarter % 2) != 0 &&
        (game.ball_on == game.kickoff_spot || game.ball_on == 100 - game.kickoff_spot);
    int16_t from = half_start ? int16_t{OCSTATE} : int16_t{KOSTATE};
    int16_t to = half_start ? int16_t{KOSTATE} : int16_t{OCSTATE};
    // Rewrites matching entries in place at any depth, so the stack keeps its height and order;
    // the second bound keeps the loop inside the array.
    for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
        if (game.state_stack[i] == from) game.state_stack[i] = to;
}

// On entry `possession` names the side that kicks unless the call is kTossKick. With possession 1
// and kTossKick, side 0 kicks from 35 and side 1 opens the second half.
void settleCoinToss() {
    int16_t kicker = game.possession == 1 ? int16_t{1} : int16_t{0};
    if (game.offcall.play == kTossKick)
        kicker = static_cast<int16_t>(1 - kicker);  // the winner kicks
    game.possession = kicker;
    game.second_half_kicker = static_cast<int16_t>(1 - kicker);
    game.ball_on = static_cast<int16_t>(kicker == 0 ? game.kickoff_spot : 100 - game.kickoff_spot);
    // Removes the top state, so this must run while the toss is still on top of the stack.
    pop();
    // Side 0 takes the wind's value and side 1 its opposite: wind 1 with kicker 1 gives direction
    // 0.
    game.field_direction = static_cast<int16_t>((game.wind_direction ^ kicker) & 1);
}
