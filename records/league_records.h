// League records: the 32 league teams, the league's players, the two teams
// of a game and the colour sets, all raw images of the league file.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "records/career_record.h"
#include "records/record_check.h"

/// Where each block of the league file starts.
namespace league_file {
constexpr long kHeader = 0;   ///< 72-byte header, not interpreted
constexpr long kCareer = 72;  ///< `career_s`
constexpr long kTeams = 184;  ///< `TeamAttrs_s`[32]
constexpr long kPrevRatings =
    22200;                        ///< one `team_s`: the user team before the last ratings change
constexpr long kColours = 26548;  ///< `UIColorSet_s`[33]
constexpr long kPlayers = 27736;  ///< `MasterPlayer_s` records to the end of the file
constexpr int kHeaderSize = 72;
}  // namespace league_file

constexpr int kNumTeams = 32;
constexpr int kRosterSize = 36;  ///< players of a `team_s`
constexpr int kNumColourSets = 33;
constexpr int kOffenceSlots = 14;
constexpr int kDefenceSlots = 16;

#pragma pack(push, 1)

/// Roster entries of a league team, by role (indexes into `allPlayers`).
/// The order is the league's: offence, defence, kicker, punter, kick
/// returners, punt returners. (A `team_s` orders its player slots
/// differently: the punter comes after the kick returners.)
struct roster_idx_s {
    uint16_t offence[kOffenceSlots];  // +0   QB 2, HB 2, FB 2, TE 3, SE 2, FL 2, WR 1
    uint16_t defence[kDefenceSlots];  // +28  linemen 4, LB 5, CB/S 4, nickel, dime, DB
    uint16_t kicker;                  // +60
    uint16_t punter;                  // +62
    uint16_t kick_returner[2];        // +64
    uint16_t punt_returner[2];        // +68
};
static_assert(sizeof(roster_idx_s) == 72);
KV_AT(roster_idx_s, defence, 28);
KV_AT(roster_idx_s, kicker, 60);
KV_AT(roster_idx_s, punter, 62);
KV_AT(roster_idx_s, kick_returner, 64);
KV_AT(roster_idx_s, punt_returner, 68);

/// The leading 314 bytes shared by a league team and a team of a game.
struct team_header_s {
    char name[24];           // +0
    char abbr[8];            // +24
    uint8_t loaded;          // +32  1 in a game's copy; the computer coach's aggression factor
    int8_t penalty_pct;      // +33  "Penalty Pct"
    int8_t wind_climate;     // +34  0 no weather at home, 1 calm, other values windy
    int8_t snow_climate;     // +35  0 cold, 1 moderate, other values no snow
    int8_t rain_level;       // +36  rain chance 10 x level + 5 percent
    int8_t home_jersey;      // +37  default home jersey
    int8_t colour_set;       // +38  colour set number, from 1
    int8_t fumble_pct;       // +39  "Team Fumble Pct"
    int8_t opp_fumble_pct;   // +40  "Opp Fumble Pct"
    int8_t run_strength_a;   // +41  read only by the coach's run-strength modifier
    int8_t run_strength_b;   // +42  likewise
    int8_t run_blocking;     // +43  offensive line "Run Blocking"
    int8_t pass_blocking;    // +44  offensive line "Pass Blocking"
    int8_t run_defense;      // +45  defensive line "Run Defense"
    int8_t pass_defense;     // +46  defensive line "Pass Defense"
    int8_t pass_rush;        // +47  defensive line "Pass Rush"
    int8_t line_rating_48;   // +48  further line rating read by run and pass resolution
    int8_t tendencies[180];  // +49  play weights: 5 kinds x 4 distances x 3 downs x 3 field zones
    int8_t formation_style;  // +229 computer offence 0-4
    int8_t pass_formation_style;  // +230 computer offence 0-3
    int8_t run_front_pref;        // +231 computer defence
    int8_t coverage_pref;         // +232 computer defence
    int8_t blitz_tendency;        // +233 computer defence
    int8_t red_zone_offense;      // +234 "Red Zone Offense"
    int8_t red_zone_defense;      // +235 "Red Zone Defense"
    uint8_t reserved_236[6];      // +236
    roster_idx_s roster;          // +242
};
static_assert(sizeof(team_header_s) == 314);
KV_AT(team_header_s, abbr, 24);
KV_AT(team_header_s, loaded, 32);
KV_AT(team_header_s, penalty_pct, 33);
KV_AT(team_header_s, wind_climate, 34);
KV_AT(team_header_s, snow_climate, 35);
KV_AT(team_header_s, rain_level, 36);
KV_AT(team_header_s, home_jersey, 37);
KV_AT(team_header_s, colour_set, 38);
KV_AT(team_header_s, fumble_pct, 39);
KV_AT(team_header_s, opp_fumble_pct, 40);
KV_AT(team_header_s, run_strength_a, 41);
KV_AT(team_header_s, run_strength_b, 42);
KV_AT(team_header_s, run_blocking, 43);
KV_AT(team_header_s, pass_blocking, 44);
KV_AT(team_header_s, run_defense, 45);
KV_AT(team_header_s, pass_defense, 46);
KV_AT(team_header_s, pass_rush, 47);
KV_AT(team_header_s, line_rating_48, 48);
KV_AT(team_header_s, tendencies, 49);
KV_AT(team_header_s, formation_style, 229);
KV_AT(team_header_s, pass_formation_style, 230);
KV_AT(team_header_s, run_front_pref, 231);
KV_AT(team_header_s, coverage_pref, 232);
KV_AT(team_header_s, blitz_tendency, 233);
KV_AT(team_header_s, red_zone_offense, 234);
KV_AT(team_header_s, red_zone_defense, 235);
KV_AT(team_header_s, roster, 242);

/// One league team (688 bytes) with its career records.
struct TeamAttrs_s {
    team_header_s h;            // +0
    uint8_t reserved_314[2];    // +314
    int32_t career_totals[84];  // +316 laid out as the totals of a team's statistics
    uint8_t reserved_652[2];    // +652
    int16_t career_point_diff;  // +654
    int16_t career_wlt[3];      // +656 wins, losses, ties
    uint8_t reserved_662[18];   // +662
    int16_t career_titles[3];   // +680 playoff appearances, conference titles, championships
    uint8_t reserved_686[2];    // +686
};
static_assert(sizeof(TeamAttrs_s) == 688);
KV_AT(TeamAttrs_s, career_totals, 316);
KV_AT(TeamAttrs_s, career_point_diff, 654);
KV_AT(TeamAttrs_s, career_wlt, 656);
KV_AT(TeamAttrs_s, career_titles, 680);

/// The part of a player the draft's records share (72 bytes).
struct player_common_s {
    int32_t list_idx;         // +0   index in `allPlayers`; -1 not yet in the list
    char first_name[24];      // +4
    char last_name[24];       // +28
    char number[4];           // +52  jersey number as text
    uint8_t roster_status;    // +56  set when career rosters are rewritten
    int8_t durability;        // +57  from the prospect; read by the injury check, lowered with age
    int8_t entry_season;      // +58  career season he entered the league
    int8_t entry_age;         // +59  age on entering the league
    int8_t career_rostered;   // +60  set when he joins a career roster
    int8_t career_rating;     // +61  starts at 8 on a career roster, lowered with age
    uint8_t reserved_62[10];  // +62
};
static_assert(sizeof(player_common_s) == 72);
KV_AT(player_common_s, first_name, 4);
KV_AT(player_common_s, last_name, 28);
KV_AT(player_common_s, number, 52);
KV_AT(player_common_s, roster_status, 56);
KV_AT(player_common_s, durability, 57);
KV_AT(player_common_s, entry_season, 58);
KV_AT(player_common_s, entry_age, 59);
KV_AT(player_common_s, career_rostered, 60);
KV_AT(player_common_s, career_rating, 61);

/// Kick or punt returner ratings (4 bytes, at +96 and +106 of a player).
struct return_ratings_s {
    int8_t avg_return;  // "Avg Ret", yards
    int8_t longest;     // "Longest", yards
    int8_t pct_a;       // a percentage
    int8_t return_pct;  // "Return%"
};
static_assert(sizeof(return_ratings_s) == 4);

/// A player as a team carries him (112 bytes). Only the ratings of his
/// position group are filled; the others stay 0. The rules name ratings by
/// byte position; `player_byte` reads one that way.
struct player_s {
    player_common_s c;           // +0
    int8_t str;                  // +72  "Str"
    int8_t spd;                  // +73  "Spd"
    int8_t qck;                  // +74  "Qck"
    int8_t fumble;               // +75  "F%"
    int8_t rcv;                  // +76  "Rcv"
    int8_t comp[3];              // +77  "Comp" (three parts)
    int8_t intc[3];              // +80  "Int" (three parts)
    int8_t read;                 // +83  "Read" (quarterbacks)
    int8_t lead;                 // +84  "Lead"
    int8_t vs_run;               // +85  defence "Vs Run"
    int8_t vs_pass;              // +86  defence "Vs Pass"
    int8_t reaction;             // +87  defence "Reaction"
    int8_t pat_pct;              // +88  kicker "PATs"
    int8_t kickoff_avg;          // +89  kicker "Average Kickoff", yards
    int8_t fg_pct[5];            // +90  kicker: 18-19, 20-29, 30-39, 40-49, 50+ yards
    int8_t kick_extra;           // +95  kicker: a further rating
    return_ratings_s kr;         // +96  kick returns
    int8_t punt_avg;             // +100 punter: average punt, yards
    int8_t punt_in20_pct;        // +101 punter: inside the 20
    int8_t punt_blocked_pct;     // +102 punter: blocked
    int8_t punt_unreturned_pct;  // +103 punter: 100 - returned
    int8_t punt_ret_allowed;     // +104 punter: average return allowed
    int8_t punt_extra;           // +105 punter: a further rating
    return_ratings_s pr;         // +106 punt returns
    uint8_t reserved_110[2];     // +110
};
static_assert(sizeof(player_s) == 112);
KV_AT(player_s, str, 72);
KV_AT(player_s, rcv, 76);
KV_AT(player_s, comp, 77);
KV_AT(player_s, intc, 80);
KV_AT(player_s, read, 83);
KV_AT(player_s, lead, 84);
KV_AT(player_s, vs_run, 85);
KV_AT(player_s, vs_pass, 86);
KV_AT(player_s, reaction, 87);
KV_AT(player_s, pat_pct, 88);
KV_AT(player_s, kickoff_avg, 89);
KV_AT(player_s, fg_pct, 90);
KV_AT(player_s, kick_extra, 95);
KV_AT(player_s, kr, 96);
KV_AT(player_s, punt_avg, 100);
KV_AT(player_s, punt_in20_pct, 101);
KV_AT(player_s, punt_blocked_pct, 102);
KV_AT(player_s, punt_unreturned_pct, 103);
KV_AT(player_s, punt_ret_allowed, 104);
KV_AT(player_s, punt_extra, 105);
KV_AT(player_s, pr, 106);

/// One league player (312 bytes).
struct MasterPlayer_s {
    player_s p;                 // +0
    int32_t list_idx;           // +112 his index in `allPlayers`
    int32_t career_added;       // +116 set when added to a career roster
    uint8_t reserved_120[8];    // +120
    int32_t first_season;       // +128 career season he joined
    int32_t last_season;        // +132 last career season he played
    int32_t slot_code;          // +136 roster slot code
    uint8_t career_stats[172];  // +140 career statistics counts
};
static_assert(sizeof(MasterPlayer_s) == 312);
KV_AT(MasterPlayer_s, list_idx, 112);
KV_AT(MasterPlayer_s, career_added, 116);
KV_AT(MasterPlayer_s, first_season, 128);
KV_AT(MasterPlayer_s, last_season, 132);
KV_AT(MasterPlayer_s, slot_code, 136);
KV_AT(MasterPlayer_s, career_stats, 140);

/// One team of the current game (4348 bytes). Player slots: offence 0-13,
/// defence 14-29, kicker 30, kick returners 31-32, punter 33, punt returners 34-35.
struct team_s {
    team_header_s h;                // +0
    uint8_t reserved_314[2];        // +314
    player_s players[kRosterSize];  // +316
};
static_assert(sizeof(team_s) == 4348);
KV_AT(team_s, players, 316);
static_assert(offsetof(team_s, players) + 14 * sizeof(player_s) == 1884);
static_assert(offsetof(team_s, players) + 30 * sizeof(player_s) == 3676);
static_assert(offsetof(team_s, players) + 31 * sizeof(player_s) == 3788);
static_assert(offsetof(team_s, players) + 33 * sizeof(player_s) == 4012);
static_assert(offsetof(team_s, players) + 34 * sizeof(player_s) == 4124);

/// Player slots of a `team_s`.
enum TeamSlot : int {
    kSlotFirstDefender = 14,
    kSlotKicker = 30,
    kSlotKickReturner1 = 31,
    kSlotKickReturner2 = 32,
    kSlotPunter = 33,
    kSlotPuntReturner1 = 34,
    kSlotPuntReturner2 = 35,
};

/// One colour set of the user interface (36 bytes); colours are r, g, b.
struct UIColorSet_s {
    uint8_t button[3];     // +0  fill of buttons, panels, banners and helmets
    uint8_t label[3];      // +3  text on the button colour
    uint8_t extra_6[3];    // +6  not read
    uint8_t border[3];     // +9  borders
    uint8_t extra_12[24];  // +12 not read
};
static_assert(sizeof(UIColorSet_s) == 36);
KV_AT(UIColorSet_s, label, 3);
KV_AT(UIColorSet_s, border, 9);
static_assert(sizeof(UIColorSet_s) * kNumColourSets == 1188);

/// One entry of the team-name table.
struct team_name_entry_s {
    int32_t index;     ///< league team index
    const char* name;  ///< its `names` row
    const char* abbr;  ///< its `abbrs` row
};

#pragma pack(pop)

static_assert(league_file::kTeams + kNumTeams * sizeof(TeamAttrs_s) == league_file::kPrevRatings);
static_assert(league_file::kPrevRatings + sizeof(team_s) == league_file::kColours);
static_assert(league_file::kColours + kNumColourSets * sizeof(UIColorSet_s) ==
              league_file::kPlayers);

/// Roster entry k (0-35) in the league's order: offence, defence, kicker,
/// punter, kick returners, punt returners.
inline uint16_t roster_entry(const roster_idx_s& r, int k) {
    uint16_t v = 0;
    if (k >= 0 && k < kRosterSize)
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + 2 * k, sizeof v);
    return v;
}

/// Reads rating byte `pos` (0-111) of a player as the rules name them.
inline int8_t player_byte(const player_s& p, int pos) {
    if (pos < 0 || pos >= static_cast<int>(sizeof(player_s))) return 0;
    return static_cast<int8_t>(reinterpret_cast<const uint8_t*>(&p)[pos]);
}
