// Statistics records held in the game record and the season record. Saved
// games, review slots and the season files store them byte for byte, so the
// layouts are a file format; every count is a little-endian int32.
#pragma once

#include <cstdint>

#include "records/record_check.h"

constexpr int kStatBlocks = 36;         ///< player blocks of a team's statistics
constexpr int kOffenceBlocks = 14;      ///< blocks 0-13: offensive roster slots 0-13
constexpr int kFirstDefenceBlock = 14;  ///< blocks 14-29: defensive roster slots 0-15
constexpr int kKickerBlock = 30;
constexpr int kPunterBlock = 31;
constexpr int kKickReturnerBlock = 32;  ///< 32 and 33
constexpr int kPuntReturnerBlock = 34;  ///< 34 and 35
constexpr int kTeamStreaks = 8;
constexpr int kTeamMilestones = 11;
constexpr int kPlayerStreaks = 8;
constexpr int kPlayerMilestones = 22;
constexpr int kPlayerGameMilestones = 7;

/// A longest-play word holds the yards plus this mark when the play was a
/// touchdown from scrimmage (so 145 is a 45-yard touchdown).
constexpr int kTouchdownMark = 100;

#pragma pack(push, 1)

/// A streak (10 bytes): so many quarters, games or plays in a row.
struct streak_s {
    // Game record: -1 while unbroken in this game, else the length reached
    // before the first break. Season record: the length of the streak that
    // ended in the last merged game (0 none).
    int16_t carry;      // +0
    int16_t count;      // +2  game: progress since the last break; season: current length
    int16_t threshold;  // +4  game record: reported once the length exceeds it
    int8_t qtr_mark;    // +6  quarter the streak restarted in after a break; -1 none
    uint8_t state;      // +7  0 nothing, 1 a reportable streak runs, 2 one ended
    uint8_t notice;     // +8  set with the state, cleared after every play
    uint8_t notice2;    // +9  the same
};
static_assert(sizeof(streak_s) == 10);
KV_AT(streak_s, count, 2);
KV_AT(streak_s, threshold, 4);
KV_AT(streak_s, qtr_mark, 6);
KV_AT(streak_s, state, 7);
KV_AT(streak_s, notice, 8);
KV_AT(streak_s, notice2, 9);

/// A milestone (8 bytes): a season total or a single game crossing a mark.
struct milestone_s {
    int16_t count;       // +0  game: 1 when reached (or plays counted); season: the total
    int16_t threshold;   // +2  reported when the season total before the game is at least this; -1
                         // always
    uint8_t notice;      // +4  cleared after every play
    uint8_t notice2;     // +5  the same
    uint8_t state;       // +6  1 reached in this game
    uint8_t reserved_7;  // +7
};
static_assert(sizeof(milestone_s) == 8);
KV_AT(milestone_s, threshold, 2);
KV_AT(milestone_s, notice, 4);
KV_AT(milestone_s, notice2, 5);
KV_AT(milestone_s, state, 6);
KV_AT(milestone_s, reserved_7, 7);

/// A team's totals of one game or season (42 words, 168 bytes). The same
/// layout serves the opponents' figures against the team.
struct team_totals_s {
    int32_t first_downs_rush;     // +0
    int32_t first_downs_pass;     // +4
    int32_t first_downs_penalty;  // +8
    int32_t rush_att;             // +12
    int32_t rush_yds;             // +16
    int32_t rush_td;              // +20
    int32_t rush_long;            // +24  with the touchdown mark
    int32_t pass_att;             // +28
    int32_t pass_comp;            // +32
    int32_t pass_int;             // +36  interceptions thrown
    int32_t pass_yds;             // +40
    int32_t pass_td;              // +44
    int32_t pass_long;            // +48  with the touchdown mark
    int32_t sacked;               // +52  times sacked (opponents' half: sacks made)
    int32_t sack_yds;             // +56  yards lost to sacks, positive
    int32_t third_downs;          // +60
    int32_t third_conv;           // +64
    int32_t fourth_downs;         // +68
    int32_t fourth_conv;          // +72
    int32_t qtr_points[5];        // +76  quarters 1-4, then overtime
    int32_t points;               // +96
    int32_t penalties;            // +100
    int32_t penalty_yds;          // +104
    int32_t fumbles;              // +108
    int32_t fumbles_lost;         // +112
    int32_t possession_seconds;   // +116
    int32_t fg_att;               // +120
    int32_t fg_made;              // +124
    int32_t punts;                // +128
    int32_t punt_yds;             // +132
    // No play writes these; the season and career sums still add words 0,
    // 1, 3, 4, 5 and 7 (offsets 136, 140, 148, 152, 156, 164), as stored
    // seasons expect.
    int32_t unused_136[8];  // +136
};
static_assert(sizeof(team_totals_s) == 168);
KV_AT(team_totals_s, first_downs_pass, 4);
KV_AT(team_totals_s, first_downs_penalty, 8);
KV_AT(team_totals_s, rush_att, 12);
KV_AT(team_totals_s, rush_yds, 16);
KV_AT(team_totals_s, rush_td, 20);
KV_AT(team_totals_s, rush_long, 24);
KV_AT(team_totals_s, pass_att, 28);
KV_AT(team_totals_s, pass_comp, 32);
KV_AT(team_totals_s, pass_int, 36);
KV_AT(team_totals_s, pass_yds, 40);
KV_AT(team_totals_s, pass_td, 44);
KV_AT(team_totals_s, pass_long, 48);
KV_AT(team_totals_s, sacked, 52);
KV_AT(team_totals_s, sack_yds, 56);
KV_AT(team_totals_s, third_downs, 60);
KV_AT(team_totals_s, third_conv, 64);
KV_AT(team_totals_s, fourth_downs, 68);
KV_AT(team_totals_s, fourth_conv, 72);
KV_AT(team_totals_s, qtr_points, 76);
KV_AT(team_totals_s, points, 96);
KV_AT(team_totals_s, penalties, 100);
KV_AT(team_totals_s, penalty_yds, 104);
KV_AT(team_totals_s, fumbles, 108);
KV_AT(team_totals_s, fumbles_lost, 112);
KV_AT(team_totals_s, possession_seconds, 116);
KV_AT(team_totals_s, fg_att, 120);
KV_AT(team_totals_s, fg_made, 124);
KV_AT(team_totals_s, punts, 128);
KV_AT(team_totals_s, punt_yds, 132);
KV_AT(team_totals_s, unused_136, 136);

/// One player's statistics block (512 bytes). Only the fields of the
/// block's role are written: rushing, passing, receiving and sacks in blocks
/// 0-13, defence in 14-29, kicking in 30, punting in 31, kick returns in
/// 32-33, punt returns in 34-35. Streaks and milestones: blocks 0-13 only.
struct playerFullStats_s {
    int32_t id;          // +0   first word of the team's player record (its league index)
    int32_t sort_index;  // +4   block index written by the game statistics screen; else 0
    // The player's slot (0-35) in the side's `team_s` player array, resolved
    // to his names when they are shown. It stays an index: the record is
    // saved, and an address would mean nothing when it is read back.
    int32_t name_ref;                  // +8
    uint8_t reserved_12[12];           // +12
    int32_t roster_slot;               // +24
    int32_t rush_att;                  // +28
    int32_t rush_yds;                  // +32
    int32_t rush_td;                   // +36
    int32_t rush_long;                 // +40  with the touchdown mark
    int32_t pass_att;                  // +44
    int32_t pass_comp;                 // +48
    int32_t pass_int;                  // +52  interceptions thrown
    int32_t pass_yds;                  // +56
    int32_t pass_td;                   // +60
    int32_t pass_long;                 // +64  with the touchdown mark
    int32_t rec;                       // +68  receptions
    int32_t rec_yds;                   // +72
    int32_t rec_td;                    // +76
    int32_t rec_long;                  // +80  with the touchdown mark
    int32_t sacked;                    // +84  times sacked
    int32_t sack_yds;                  // +88  yards lost to sacks, positive
    int32_t fumbles;                   // +92
    int32_t tackles;                   // +96  defence
    int32_t def_int;                   // +100
    int32_t fum_rec;                   // +104
    int32_t sacks;                     // +108
    int32_t def_td;                    // +112
    int32_t fg_att;                    // +116 kicker
    int32_t fg_made;                   // +120
    int32_t fg_long;                   // +124 yards, no mark
    int32_t xp_att;                    // +128
    int32_t xp_made;                   // +132
    int32_t punts;                     // +136 punter
    int32_t punt_yds;                  // +140
    int32_t punt_long;                 // +144
    int32_t punts_blocked;             // +148
    int32_t punts_in20;                // +152
    int32_t touchbacks;                // +156
    int32_t kr;                        // +160 kick returns
    int32_t kr_yds;                    // +164
    int32_t kr_long;                   // +168
    int32_t kr_td;                     // +172
    int32_t pr;                        // +176 punt returns
    int32_t pr_yds;                    // +180
    int32_t pr_long;                   // +184
    int32_t pr_td;                     // +188
    int32_t injured_through;           // +192 last season week he misses through injury; 0 none
    int32_t reserved_196;              // +196 cleared with the block
    streak_s streaks[kPlayerStreaks];  // +200
    milestone_s milestones[kPlayerMilestones];           // +280
    milestone_s game_milestones[kPlayerGameMilestones];  // +456
};
static_assert(sizeof(playerFullStats_s) == 512);
KV_AT(playerFullStats_s, sort_index, 4);
KV_AT(playerFullStats_s, name_ref, 8);
KV_AT(playerFullStats_s, reserved_12, 12);
KV_AT(playerFullStats_s, roster_slot, 24);
KV_AT(playerFullStats_s, rush_att, 28);
KV_AT(playerFullStats_s, rush_yds, 32);
KV_AT(playerFullStats_s, rush_td, 36);
KV_AT(playerFullStats_s, rush_long, 40);
KV_AT(playerFullStats_s, pass_att, 44);
KV_AT(playerFullStats_s, pass_comp, 48);
KV_AT(playerFullStats_s, pass_int, 52);
KV_AT(playerFullStats_s, pass_yds, 56);
KV_AT(playerFullStats_s, pass_td, 60);
KV_AT(playerFullStats_s, pass_long, 64);
KV_AT(playerFullStats_s, rec, 68);
KV_AT(playerFullStats_s, rec_yds, 72);
KV_AT(playerFullStats_s, rec_td, 76);
KV_AT(playerFullStats_s, rec_long, 80);
KV_AT(playerFullStats_s, sacked, 84);
KV_AT(playerFullStats_s, sack_yds, 88);
KV_AT(playerFullStats_s, fumbles, 92);
KV_AT(playerFullStats_s, tackles, 96);
KV_AT(playerFullStats_s, def_int, 100);
KV_AT(playerFullStats_s, fum_rec, 104);
KV_AT(playerFullStats_s, sacks, 108);
KV_AT(playerFullStats_s, def_td, 112);
KV_AT(playerFullStats_s, fg_att, 116);
KV_AT(playerFullStats_s, fg_made, 120);
KV_AT(playerFullStats_s, fg_long, 124);
KV_AT(playerFullStats_s, xp_att, 128);
KV_AT(playerFullStats_s, xp_made, 132);
KV_AT(playerFullStats_s, punts, 136);
KV_AT(playerFullStats_s, punt_yds, 140);
KV_AT(playerFullStats_s, punt_long, 144);
KV_AT(playerFullStats_s, punts_blocked, 148);
KV_AT(playerFullStats_s, punts_in20, 152);
KV_AT(playerFullStats_s, touchbacks, 156);
KV_AT(playerFullStats_s, kr, 160);
KV_AT(playerFullStats_s, kr_yds, 164);
KV_AT(playerFullStats_s, kr_long, 168);
KV_AT(playerFullStats_s, kr_td, 172);
KV_AT(playerFullStats_s, pr, 176);
KV_AT(playerFullStats_s, pr_yds, 180);
KV_AT(playerFullStats_s, pr_long, 184);
KV_AT(playerFullStats_s, pr_td, 188);
KV_AT(playerFullStats_s, injured_through, 192);
KV_AT(playerFullStats_s, reserved_196, 196);
KV_AT(playerFullStats_s, streaks, 200);
KV_AT(playerFullStats_s, milestones, 280);
KV_AT(playerFullStats_s, game_milestones, 456);

/// A team's statistics of one game or one season (18936 bytes).
struct TeamFullStats_s {
    union {
        struct {
            team_totals_s own;                        // +0     the team's own totals
            team_totals_s opp;                        // +168   the opponents' figures against it
            playerFullStats_s player[kStatBlocks];    // +336
            streak_s streaks[kTeamStreaks];           // +18768
            milestone_s milestones[kTeamMilestones];  // +18848
        };
        /// The raw image, for callers that address words by byte offset.
        uint8_t bytes[18936];
    };
};
static_assert(sizeof(TeamFullStats_s) == 18936);
KV_AT(TeamFullStats_s, own, 0);
KV_AT(TeamFullStats_s, opp, 168);
KV_AT(TeamFullStats_s, player, 336);
KV_AT(TeamFullStats_s, streaks, 18768);
KV_AT(TeamFullStats_s, milestones, 18848);
static_assert(offsetof(TeamFullStats_s, player) + 35 * sizeof(playerFullStats_s) == 18256);
// The opponents' words the play counting writes directly.
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, sacked) == 220);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, sack_yds) == 224);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, qtr_points) == 244);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, points) == 264);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, fg_att) == 288);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, fg_made) == 292);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, punts) == 296);
static_assert(offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, punt_yds) == 300);

/// A league player's career counts (172 bytes at +140 of `MasterPlayer_s`):
/// bytes 28-199 of a statistics block, in the same order.
struct career_player_stats_s {
    int32_t rush_att;         // +140 of the player record
    int32_t rush_yds;         // +144
    int32_t rush_td;          // +148
    int32_t rush_long;        // +152
    int32_t pass_att;         // +156
    int32_t pass_comp;        // +160
    int32_t pass_int;         // +164
    int32_t pass_yds;         // +168
    int32_t pass_td;          // +172
    int32_t pass_long;        // +176
    int32_t rec;              // +180
    int32_t rec_yds;          // +184
    int32_t rec_td;           // +188
    int32_t rec_long;         // +192
    int32_t sacked;           // +196
    int32_t sack_yds;         // +200
    int32_t fumbles;          // +204
    int32_t tackles;          // +208
    int32_t def_int;          // +212
    int32_t fum_rec;          // +216
    int32_t sacks;            // +220
    int32_t def_td;           // +224
    int32_t fg_att;           // +228
    int32_t fg_made;          // +232
    int32_t fg_long;          // +236
    int32_t xp_att;           // +240
    int32_t xp_made;          // +244
    int32_t punts;            // +248
    int32_t punt_yds;         // +252
    int32_t punt_long;        // +256
    int32_t punts_blocked;    // +260
    int32_t punts_in20;       // +264
    int32_t touchbacks;       // +268
    int32_t kr;               // +272
    int32_t kr_yds;           // +276
    int32_t kr_long;          // +280
    int32_t kr_td;            // +284
    int32_t pr;               // +288
    int32_t pr_yds;           // +292
    int32_t pr_long;          // +296
    int32_t pr_td;            // +300
    int32_t injured_through;  // +304
    int32_t reserved_308;     // +308
};
static_assert(sizeof(career_player_stats_s) == 172);
KV_AT(career_player_stats_s, rush_long, 152 - 140);
KV_AT(career_player_stats_s, pass_att, 156 - 140);
KV_AT(career_player_stats_s, rec, 180 - 140);
KV_AT(career_player_stats_s, sacked, 196 - 140);
KV_AT(career_player_stats_s, fumbles, 204 - 140);
KV_AT(career_player_stats_s, tackles, 208 - 140);
KV_AT(career_player_stats_s, def_td, 224 - 140);
KV_AT(career_player_stats_s, fg_att, 228 - 140);
KV_AT(career_player_stats_s, xp_made, 244 - 140);
KV_AT(career_player_stats_s, punts, 248 - 140);
KV_AT(career_player_stats_s, touchbacks, 268 - 140);
KV_AT(career_player_stats_s, kr, 272 - 140);
KV_AT(career_player_stats_s, pr, 288 - 140);
KV_AT(career_player_stats_s, pr_td, 300 - 140);
KV_AT(career_player_stats_s, injured_through, 304 - 140);
KV_AT(career_player_stats_s, reserved_308, 308 - 140);
// Each career count sits at its block offset + 112.
static_assert(offsetof(career_player_stats_s, rush_att) + 140 ==
              offsetof(playerFullStats_s, rush_att) + 112);
static_assert(offsetof(career_player_stats_s, injured_through) + 140 ==
              offsetof(playerFullStats_s, injured_through) + 112);

/// The computer coach's tallies of both sides' calls (1022 bytes at +46004 of
/// the game record). Cells are bytes that wrap at 256. Down index: 1st, 2nd,
/// 3rd or 4th (0-2); distance: 0 short, 1 medium, 2 long, 3 very long.
struct call_tally_s {
    union {
        struct {
            uint8_t off_play[2][3][4][18];      // +46004 offence's side: run or pass play number
            uint8_t def_formation[2][3][4][7];  // +46436 defence's side: defensive-call byte 1
            uint8_t def_focus[2][3][4][2];      // +46604 byte 2
            uint8_t def_coverage[2][3][4][3];   // +46652 byte 3
            uint8_t def_shift[2][3][4][6];      // +46724 byte 11
            uint8_t blitz[2][3][4][5];          // +46868 blitz flag i (bytes 4-8) set
            uint8_t run_keys[2][4];             // +46988 run focus: keys and the keyed man
            uint8_t double_team[2][8];          // +46996 pass focus in man coverage: man doubled
            uint8_t new_game_only[2];           // +47012 cleared only by a new game
            uint8_t unused_47014[2][3];         // +47014 cleared with the tally
            uint8_t fakes[3]
                         [2];  // +47020 [0] fake punts, [1] fake field goals, [2] unused; per side
        };
        /// The raw image, for callers that address cells by byte offset.
        uint8_t bytes[1022];
    };
};
static_assert(sizeof(call_tally_s) == 1022);
KV_AT(call_tally_s, def_formation, 46436 - 46004);
KV_AT(call_tally_s, def_focus, 46604 - 46004);
KV_AT(call_tally_s, def_coverage, 46652 - 46004);
KV_AT(call_tally_s, def_shift, 46724 - 46004);
KV_AT(call_tally_s, blitz, 46868 - 46004);
KV_AT(call_tally_s, run_keys, 46988 - 46004);
KV_AT(call_tally_s, double_team, 46996 - 46004);
KV_AT(call_tally_s, new_game_only, 47012 - 46004);
KV_AT(call_tally_s, unused_47014, 47014 - 46004);
KV_AT(call_tally_s, fakes, 47020 - 46004);

#pragma pack(pop)
