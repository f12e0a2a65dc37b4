/*
 * Prepares the `game` record for play: rules, opening kickoff, weather, line-ups, season injuries,
 * default calls, and the teams' names and statistics blocks. The teams have to be loaded first, by
 * initializeTeams or loadTeamsAndBindNames, because init_newgame runs prep_team for each side,
 * which reads `team` for the weather and the statistics. Men still hurt in `curr_season` then
 * leave the fresh line-up through the same replacement table that injuries during a game use.
 * reset_flags copies the ball's spot into the result, so both set-up methods call it after placing
 * the ball.
 */
#include "dispatch/game_setup.h"

#include <algorithm>
#include <cstring>

#include "playcalling/formation_geometry.h"
#include "core/game_clock.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/release.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "league/game_stats.h"
#include "league/season_record.h"
#include "playcalling/defensive_call.h"

char tmname_str[2][kTeamNameRowWidth] = {};
// init_newgame reloads this for each side but leaves entries 5, 11 and 17 as the last game left
// them; reset_game_setup_records clears those too.
int8_t route[2][kRouteMemory] = {};

// The value is the column of the injury block a man at this position occupies, so it also limits
// injuries: HB and FB share category 1, and determine_injury hurts neither while the other is
// still out.
const int8_t injury_category[kLineupPositions] = {
    0, 1, 1, 2, 2, 2,     // QB, HB, FB, FL, SE, TE
    3, 3, 3, 3, 3,        // offensive line
    3, 3, 3, 3, 3, 3, 3,  // DLE, DLT, DRT, DRE, LOLB, MLB, ROLB
    4, 4, 4, 4,           // LCB, WS, SS, RCB
    2, 2, 2,              // FL 2, TE 2, SE 2
    3, 3, 3,              // NT, RILB, LILB
    4, 4,                 // DB, DB
};

// clang-format off
static const int8_t kInitialAvailableMen[kLineupPositions][2] = {
    {0, 1}, {2, 3}, {4, 5}, {11, 13}, {9, 13}, {6, 8},              // QB .. TE
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},               // offensive line
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 8}, {6, 8}, {5, 8},         // DLE .. ROLB
    {9, 15}, {10, 15}, {11, 15}, {12, 15},                          // LCB .. RCB
    {12, 13}, {7, 8}, {10, 13},                                     // FL 2, TE 2, SE 2
    {1, 1}, {7, 8}, {6, 8},                                         // NT, RILB, LILB
    {13, 15}, {14, 15},                                             // DB, DB
};
// clang-format on
int8_t available_men[kLineupPositions][2] = {};

// Offence positions take offence roster slots 0-13, defence positions the
// defence's roster indexes 0-15. The whole offensive line starts as slot 6.
const int8_t default_lineup[kLineupPositions] = {
    0,  2,  4,  11, 9, 6,     // QB, HB, FB, FL, SE, TE
    6,  6,  6,  6,  6,        // offensive line
    0,  1,  2,  3,  4, 6, 5,  // DLE, DLT, DRT, DRE, LOLB, MLB, ROLB
    9,  10, 11, 12,           // LCB, WS, SS, RCB
    12, 7,  10,               // FL 2, TE 2, SE 2
    8,  7,  6,                // NT, RILB, LILB
    13, 14,                   // DB, DB
};

// Field positions searched, in order, for a player injured before the game.
static const int8_t kDefenceInjuryPositions[] = {11, 12, 13, 14, 15, 16, 17, 18,
                                                 19, 20, 21, 25, 26, 27, 28, 29};
// The two lists must stay apart because roster numbers overlap: 5 is one man in the offence's
// slots and another in the defence's indexes. Together they cover all 30 line-up positions once.
static const int8_t kOffenceInjuryPositions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 23, 24};

// Route memory each side starts a game with; entries 5, 11 and 17 are kept.
static const int8_t kDefaultRoutes[kRouteMemory] = {0, 1, 3,  2, 2, -1, 1, 2, 0,
                                                    6, 4, -1, 4, 1, 0,  3, 2, -1};
// True for the last entry of each group of six: 11 % 6 is 5, so entry 11 is kept. The -1 values at
// those places in the defaults are therefore not copied.
static bool route_entry_kept(int k) {
    return k % 6 == 5;
}

// Restoring the replacements matters because determine_available_off_ends rewrites four of their
// entries during play.
void reset_game_setup_records() {
    std::memset(tmname_str, 0, sizeof tmname_str);
    std::memset(route, 0, sizeof route);
    std::memcpy(available_men, kInitialAvailableMen, sizeof available_men);
}

// The initial replacements hold from launch on.
[[maybe_unused]] static const bool g_available_men_ready = [] {
    // Without this copy the table would start as zeros, naming slot 0 as the replacement at every
    // position. The source is a constant table, so it is ready whatever order static objects are
    // built in.
    std::memcpy(available_men, kInitialAvailableMen, sizeof available_men);
    return true;
}();

// Checks both ends, since the index goes on to select a team in `curr_season.stats`; -1 means the
// side has no team.
static bool side_has_team(int side) {
    return game.team_idx[side] >= 0 && game.team_idx[side] < kNumTeams;
}

void init_startup() {
    // This start pairs a person at home with a computer visitor, while initGame makes both sides
    // human.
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
    // resetDebugFlags skips this entry, so the value set here outlasts its resets.
    debug[15] = 1;
    bind_season_hooks();
}

void initGame() {
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 0;
    initGameSettings();
    // The states form a stack: MAINSTATE, pushed last, lies on top, and KOSTATE waits beneath it.
    push(KOSTATE);
    push(MAINSTATE);
}

void initGameSettings() {
    // Type 2 needs both a season game and a week past 16: week 16 still gives 1, and so does a
    // game outside the season whatever week the record holds.
    game.game_type = (game.season_game != 0 && game.week > 16) ? 2 : 1;
    game.release = releaseVersion;
    game.overtime_first_possession = 1;
    game.overtime_sudden_death = 0;
    game.notify_offense = 0;
    game.notify_defense = 0;
    game.hard_core = 1;
    // Has to precede the clock below. quarterLength() plays a level beyond the last option as
    // 5:00, so a stored 7 would give short quarters; turned into 0 here it gives 15:00.
    if (game.level > 3) game.level = 0;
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

// Later steps override earlier ones, so their order counts: initGameSettings leaves the home side
// in possession on 35, and the kickoff step then hands the ball to the visitor on 65. The level
// returns to 0 as well, so a quarter length chosen before this call is lost and has to be set
// after it.
void init_newgame() {
    // 1. The record's own pointers and the game's rules.
    game.level = 0;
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
    // The visitor's goal line is at 100 on the field's scale, so its own 35 is 100 - 35 = 65.
    // `kickoff_spot` stays 35 for either side, and update_scen_state accepts both.
    game.ball_on = 65;
    who_am_i = 0;

    // 3. Weather, injuries and the clock between plays.
    game.weather = 4;
    game.precipitation = 0;
    game.injury.state = 0;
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

    // 4. Points by period and the drives' starts.
    for (int side = 0; side < 2; ++side) {
        TeamFullStats_s& s = game.stats[side];
        for (int q = 0; q < 5; ++q) {
            s.own.qtr_points[q] = 0;
            s.opp.qtr_points[q] = 0;
        }
        s.own.points = 0;
        s.opp.points = 0;
    }
    for (drive_s& d : game.drives) {
        d.start_clock = 0;
        d.quarter = 0;
    }

    // 5. Each side: weather and line-up, timeouts, default calls and routes.
    for (int side = 0; side < 2; ++side) {
        // Side 0 comes first and draws the weather for the whole game; each call then builds that
        // side's line-up.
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
    // init_offcall fills in a pass, so it must run before the kind and play of the kickoff are
    // written, or it would wipe them out.
    init_offcall(&game.offcall);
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

// With `use_settings` the teams come from the stored preferences, otherwise from the record. There
// a missing home team becomes 0 and a missing visitor becomes the home team, so -1 and -1 give
// team 0 on both sides.
void initializeTeams(int use_settings) {
    int home;
    int visitor;
    if (use_settings != 0) {
        home = static_cast<int8_t>(userPrefs[kPrefHomeTeam]);
    } else {
        home = game.team_idx[0] < 0 ? 0 : game.team_idx[0];
    }
    // The unsigned comparison catches negatives as well: a preference byte of 200 reads as -56,
    // which turns into a huge unsigned number, and team 27 is used instead.
    if (static_cast<unsigned>(home) > 31) home = 27;
    if (use_settings != 0) {
        visitor = static_cast<int8_t>(userPrefs[kPrefVisitorTeam]);
    } else {
        visitor = game.team_idx[1] < 0 ? home : game.team_idx[1];
    }
    if (static_cast<unsigned>(visitor) > 31) visitor = 17;
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(visitor);
    readTeam(game.team_idx[0], team[0]);
    readTeam(game.team_idx[1], team[1]);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(visitor));
    // Comes after the loading because it may read the jersey from the home team's header.
    initHomeJerseyOption();
}

// Binds a side's 36 statistics blocks to the players of its `team_s`. The
// name reference is kept as the player's slot in the team (0-35), resolved
// when used: a pointer would not survive a saved game.
static void bind_side(int side) {
    TeamFullStats_s& s = game.stats[side];
    const team_s& t = team[side];
    auto bind = [&](int block, int team_slot, int code) {
        s.player[block].name_ref = team_slot;
        s.player[block].roster_slot = code;
    };
    for (int i = 0; i < kOffenceSlots; ++i) bind(i, i, i);
    for (int j = 0; j < kDefenceSlots; ++j) {
        // A defender has two numbers: his slot in the whole team and his index within the defence.
        // Defender 3 gets block 17, team slot 17 and roster code 3.
        bind(kOffenceSlots + j, kSlotFirstDefender + j, j);
        s.player[kOffenceSlots + j].id = t.players[kSlotFirstDefender + j].c.list_idx;
    }
    bind(30, kSlotKicker, 16);
    bind(31, kSlotPunter, 19);
    bind(32, kSlotKickReturner1, 17 + side);
    bind(33, kSlotKickReturner2, 17 + side);
    bind(34, kSlotPuntReturner1, 20 + side);
    bind(35, kSlotPuntReturner2, 20 + side);
}

void loadTeamsAndBindNames(int8_t home, int8_t visitor) {
    const int8_t idx[2] = {home, visitor};
    for (int side = 0; side < 2; ++side) {
        // A negative index skips the side, which keeps its former team, name and bindings.
        if (idx[side] < 0) continue;
        game.team_idx[side] = idx[side];
        // The name copy and bind_side both read `team[side]`, so the team must be read before
        // them.
        readTeam(idx[side], team[side]);
        copyField(tmname_str[side], kTeamNameRowWidth, team[side].h.name, sizeof team[side].h.name);
        bind_side(side);
    }
}

void initHomeJerseyOption() {
    if (!side_has_team(0)) {
        game.home_jersey = 0;
        return;
    }
    // A computer home side takes the jersey its team prefers. A person's choice stands unless it
    // is outside 0 and 1.
    if (game.comp_controlled[0] == 1 || game.home_jersey > 1)
        game.home_jersey = static_cast<uint8_t>(team[0].h.home_jersey);
    // Covers the team's own value too: a -1 there becomes 255 in the unsigned byte and ends as 0.
    if (game.home_jersey > 1) game.home_jersey = 0;
}

void initOffensiveClockOption() {
    int p = game.possession == 1 ? 1 : 0;
    // Option 1 needs a no-huddle side in possession and a running clock. resolve_field_goal treats
    // that combination as a hurried kick, with a lower chance and a higher risk of a block.
    game.clock_option = (game.no_huddle[p] != 0 && game.clock_running != 0) ? 1 : 2;
}

void prep_team(int side) {
    // Drawing for the home side alone gives one weather per game. When `connected` is set nothing
    // is drawn, and the mild, dry weather from init_newgame stays.
    if (side == 0 && connected == 0) set_weather();
    init_lineup(side);
}

// The default line-up and the emptied injury block must be in place before injuries are carried
// over, because init_injury searches that line-up for the man and then writes to both.
void init_lineup(int side) {
    if (side < 0 || side > 1) return;
    std::memcpy(game.lineup[side], default_lineup, sizeof default_lineup);
    if (game.team_idx[side] != -1) init_stats(side, team[side], game.stats[side]);
    for (int c = 0; c < kInjuryCategories; ++c) {
        // -1 marks the category free; return_injured_men skips a free one before reading its
        // position, so the old position can stay.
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
        // `injured_through` is the first week he can play again. A man hurt in week 5 with the
        // shortest weekly injury gets 7 from compute_duration: he misses week 6 and plays in week
        // 7.
        if (curr_season.week < through) init_injury(side, group, slot);
    };
    for (int i = 0; i < kOffenceSlots; ++i) carry(i, 1, i);
    for (int j = 0; j < kDefenceSlots; ++j) carry(kOffenceSlots + j, 0, j);
}

// `group` is 0 for the defence and 1 for the offence, and tells which numbering `roster_slot`
// uses. A man who holds no place in the current line-up changes nothing.
void init_injury(int side, int group, int roster_slot) {
    if (side < 0 || side > 1) return;
    const int8_t* list;
    int length;
    if (group == 0) {
        list = kDefenceInjuryPositions;
        length = static_cast<int>(std::size(kDefenceInjuryPositions));
    } else if (group == 1) {
        list = kOffenceInjuryPositions;
        length = static_cast<int>(std::size(kOffenceInjuryPositions));
    } else {
        return;
    }
    int position = -1;
    for (int k = 0; k < length && k < 16; ++k) {
        int p = list[k];
        if (p > 29) break;
        // The first match counts. Offence slot 6 stands at TE and also along the whole line; TE is
        // position 5 and comes first, and it has a replacement, while the line's entries are -1.
        if (game.lineup[side][p] == roster_slot) {
            position = p;
            break;
        }
    }
    if (position < 0) return;
    int category = injury_category[position];
    if (category > 4) return;
    int8_t replacement = available_men[position][0];
    // The first choice may be the hurt man himself. Roster index 4 at LOLB has the choices 4 and
    // 8, so 8 steps in.
    if (replacement == roster_slot) replacement = available_men[position][1];
    game.injury.replacement_slot = static_cast<uint8_t>(replacement);
    game.injury.injured_slot[side][category] = static_cast<int8_t>(roster_slot);
    game.injury.injured_pos[side][category] = static_cast<int8_t>(position);
    game.injury.duration[side][category] = 100;  // out for the game
    game.lineup[side][position] = replacement;
}

// determine_injury calls this with the call's strength before it looks for a replacement. With
// strength 1 a hurt SE in slot 9 gives way to slot 10; otherwise the first choice is 9, the man
// himself, and the second, 13, is taken. The change stays until the next call or reset.
void determine_available_off_ends(int strength) {
    // SE, TE, TE 2 and SE 2 swap their first replacements toward the strong side.
    static const int kEnds[4] = {4, 5, 23, 24};
    static const int8_t kLeft[4] = {10, 7, 6, 9};
    static const int8_t kOther[4] = {9, 6, 7, 10};
    for (int k = 0; k < 4; ++k) available_men[kEnds[k]][0] = strength == 1 ? kLeft[k] : kOther[k];
}

// Both limits are allowed values. A wrong side or position is ignored, and `value` is stored
// without being checked against the limits.
void constrainWhoValue(int side, int position, int low, int high, int value) {
    if (side < 0 || side > 1 || position < 0 || position >= kLineupPositions) return;
    int v = game.lineup[side][position];
    if (v < low || v > high) game.lineup[side][position] = static_cast<int8_t>(value);
}

void set_weather() {
    game.weather = 4;
    game.precipitation = 0;
    game.weather_set = 1;
    const team_header_s& home = team[0].h;
    int w = curr_season.week;
    // A home team without a wind climate, or week 20, keeps the mild, dry weather set above and
    // uses no random numbers; the wind's direction stays as it was.
    if (home.wind_climate == 0 || w == 20) return;
    int snow_chance = 0;
    if (home.snow_climate == 0) {
        // In percent: climate 0 has 2 up to week 9, the week number itself through week 14 and
        // three times it later, so week 16 gives 48. Climate 1 starts in week 9 with half the
        // week, 6 in week 13.
        snow_chance = w <= 9 ? 2 : (w <= 14 ? w : 3 * w);
    } else if (home.snow_climate == 1) {
        snow_chance = w > 8 ? w / 2 : 0;
    }
    if (Random(100) < snow_chance) {
        game.precipitation = 3;
    } else if (Random(100) < 10 * home.rain_level + 5) {
        // Rain is tried only when snow failed. Rain level 3 gives 35 in 100, and of those draws 70
        // in 100 are moderate and the rest pouring.
        game.precipitation = Random(100) <= 69 ? 1 : 2;
    }
    // One draw serves both strengths. Climate 1 gives strong wind 20 times in 100 and very strong
    // 6 times; the windier climates give 65 and 20.
    int wind = Random(100);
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

void reset_flags() {
    result_s& r = game.result;
    game.penalty_accepted = 0;
    r.result_code = kResultGain;
    r.scoring_code = kScoringNone;
    r.return_yards = 0;
    r.yards = 0;
    // Until a play writes its own spots, it ends where the ball lay.
    r.end_spot = static_cast<int8_t>(game.ball_on & 0xff);
    r.return_spot = r.end_spot;
    const uint8_t no_penalty[4] = {0, 0, 0, kNoPenaltyRow};  // status, kind, yards, id of "NA"
    std::memcpy(r.penalty, no_penalty, sizeof no_penalty);
    r.runback_foul = 0;
    r.interceptor = 0;
    r.pass_thrown = 0;
    r.sacked = 0;
    r.out_of_bounds = 0;
    r.ball_loose = 0;
    tackler = -1;
    game.possession_changed = 0;
    game.injury.state = 0;
    missed_fg_yds = 0;
}

void resetDebugFlags() {
    for (int b = 0; b < 17; ++b)
        if (b != 15) debug[b] = 0;
}

void init_offcall(offcall_s* call) {
    if (call == nullptr) return;
    call->kind = kKindPass;
    call->play = 13;  // Medium Pass
    call->carrier = 3;
    call->hot_receiver = 1;
    call->play_action = 0;
    call->out_of_bounds = 0;
    call->formation = 0;
    call->strength = 0;
    call->motion = 0;
    call->hb_blocks = 0;
    call->fb_blocks = 0;
    call->te_blocks = 0;
    call->te2_blocks = 0;
    call->sideline_punt = 0;
}

void init_defcall(defcall_s* call) {
    if (call == nullptr) return;
    call->formation = 0;
    call->focus = 0;
    call->coverage = 1;
    std::memset(call->blitz, 0, sizeof call->blitz);
    call->keys = 0;
    call->shift = 0;
    call->carried = 0;
    call->keyed_man = 1;
    // Done last, so the strategy starts from a call whose fields are all filled. init_newgame has
    // set hard core by then, so its calls keep these defaults.
    if (game.hard_core == 0) assignDefensiveStrategy(1, call);
}

void setReleaseVersion(int /*version*/) {}

void setInitialGameLevel() {
    game.hard_core = 1;
}

int seasonGameMode() {
    return season_is_career() ? 2 : 1;
}

// The record passed in tells whether it is a season game, but career or plain season is read from
// the season in memory.
int determineSavedGamesMode(const game_s& g) {
    return g.season_game == 1 ? seasonGameMode() : 0;
}

float adHeightOffset() {
    return 32.0f;
}

void update_scen_state() {
    // True at the start of an odd quarter with a full clock and the ball on either side's kickoff
    // spot, such as quarter 3 with the ball on 65. Play calls waiting on the stack then become
    // kickoffs; in any other situation kickoffs become play calls.
    bool half_start =
        game.clock == quarterLength() && (game.quarter % 2) != 0 &&
        (game.ball_on == game.kickoff_spot || game.ball_on == 100 - game.kickoff_spot);
    int16_t from = half_start ? int16_t{OCSTATE} : int16_t{KOSTATE};
    int16_t to = half_start ? int16_t{KOSTATE} : int16_t{OCSTATE};
    // `stack_top` is the index of the top entry, so it is included; the second limit keeps a
    // damaged value inside the array.
    for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
        if (game.state_stack[i] == from) game.state_stack[i] = to;
}
