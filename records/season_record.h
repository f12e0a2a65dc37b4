// The season record: one season of the league (schedule of 21 weeks, the
// teams' rosters, season statistics and standings), stored byte for byte in
// the season files, so its layout is a file format.
#pragma once

#include <cstdint>

#include "records/league_records.h"
#include "records/record_check.h"
#include "records/stats_records.h"

constexpr int kSeasonWeeks = 21;  ///< 0-16 regular weeks 1-17, 17-20 the playoff rounds
constexpr int kRegularWeeks = 17;
constexpr int kSeasonGames = 267;  ///< game numbers 0-255 regular season, 256-266 playoffs
constexpr int kStandingsWords = 17;

/// Opponent codes of a schedule slot besides the team codes.
constexpr int8_t kOppNoGame = 0;  ///< playoff weeks before the match-ups, teams that do not play
constexpr int8_t kOppBye = 40;    ///< bye in a regular week

#pragma pack(push, 1)

/// One team's slot in one week of the schedule (20 bytes). Opponent code c:
/// 1-32 the team plays at team c-1 (it is the visitor, game side 1); negative,
/// it hosts team -c-1 (game side 0); 40 a bye; 0 no game.
struct new_opp_s {
    int32_t game_number;    // +0  shared by both slots of a game; its review slot
    uint8_t team;           // +4  the team this slot belongs to
    int8_t opponent;        // +5  opponent code (above)
    uint8_t played;         // +6  1 once the result is recorded
    uint8_t reserved_7;     // +7
    uint8_t points[6];      // +8  own points: quarters 1-4, overtime, total
    uint8_t opp_points[6];  // +14 the opponent's points, same order
};
static_assert(sizeof(new_opp_s) == 20);
KV_AT(new_opp_s, team, 4);
KV_AT(new_opp_s, opponent, 5);
KV_AT(new_opp_s, played, 6);
KV_AT(new_opp_s, points, 8);
KV_AT(new_opp_s, opp_points, 14);

/// One team's standings record (17 int16 words).
struct season_standing_s {
    int16_t division_point_diff;  // +0  point difference against division rivals
    int16_t point_diff;           // +2  in all regular-season games
    int16_t wins;                 // +4
    int16_t losses;               // +6
    int16_t ties;                 // +8
    int16_t division_wlt[3];      // +10 division wins, losses, ties
    int16_t conference_wlt[3];    // +16 conference wins, losses, ties (division games included)
    int16_t reserved_22[2];       // +22
    int16_t playoff_result;       // +26 low byte: 0 none, 1-4 lost in weeks 17-20, 5 champion
    int16_t made_playoffs;        // +28
    int16_t won_conference;       // +30
    int16_t won_championship;     // +32
};
static_assert(sizeof(season_standing_s) == kStandingsWords * 2);
KV_AT(season_standing_s, point_diff, 2);
KV_AT(season_standing_s, wins, 4);
KV_AT(season_standing_s, losses, 6);
KV_AT(season_standing_s, ties, 8);
KV_AT(season_standing_s, division_wlt, 10);
KV_AT(season_standing_s, conference_wlt, 16);
KV_AT(season_standing_s, reserved_22, 22);
KV_AT(season_standing_s, playoff_result, 26);
KV_AT(season_standing_s, made_playoffs, 28);
KV_AT(season_standing_s, won_conference, 30);
KV_AT(season_standing_s, won_championship, 32);

/// One season (622848 bytes).
struct new_season_s {
    uint8_t reserved_0[41];     // +0
    uint8_t career_flag;        // +41 1 when the season belongs to a career
    uint8_t reserved_42;        // +42
    int8_t week;                // +43 current week: 0-16 regular, 17 wild cards .. 20 championship
    int8_t primary_team;        // +44 the user's team, -1 none
    uint8_t qtr_length_option;  // +45 quarter length of the season's games, 0-3
    int8_t division_winners[2][4];                // +46 per conference, seeds 1-4
    int8_t wild_cards[2][2];                      // +54 per conference, first and second
    int8_t finalist_away;                         // +58 championship game visitor
    int8_t finalist_home;                         // +59 championship game host
    new_opp_s schedule[kSeasonWeeks][kNumTeams];  // +60 week by week, team order
    uint8_t reserved_13500[4];                    // +13500
    roster_idx_s roster[kNumTeams];    // +13504 each team's 36 `allPlayers` indexes, league order
    TeamFullStats_s stats[kNumTeams];  // +15808 each team's season statistics
    season_standing_s standings[kNumTeams];  // +621760
};
#pragma pack(pop)

static_assert(sizeof(new_season_s) == 622848);
KV_AT(new_season_s, career_flag, 41);
KV_AT(new_season_s, reserved_42, 42);
KV_AT(new_season_s, week, 43);
KV_AT(new_season_s, primary_team, 44);
KV_AT(new_season_s, qtr_length_option, 45);
KV_AT(new_season_s, division_winners, 46);
KV_AT(new_season_s, wild_cards, 54);
KV_AT(new_season_s, finalist_away, 58);
KV_AT(new_season_s, finalist_home, 59);
KV_AT(new_season_s, schedule, 60);
KV_AT(new_season_s, reserved_13500, 13500);
KV_AT(new_season_s, roster, 13504);
KV_AT(new_season_s, stats, 15808);
KV_AT(new_season_s, standings, 621760);

extern new_season_s curr_season;  ///< the season in memory (single season or the career's)

/// True when a schedule code names an opponent (neither no game nor a bye).
inline bool opp_has_game(int8_t code) {
    return code != kOppNoGame && code != kOppBye;
}

/// Whether the season in memory belongs to a career (its career flag).
inline bool season_is_career() {
    return curr_season.career_flag != 0;
}
