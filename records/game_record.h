// The game record: the whole state of the current game in one flat record.
// Saved games and season reviews store it byte for byte, so the layout is a
// file format: offsets, widths and signedness are binding.
#pragma once

#include <cstdint>

#include "records/call_records.h"
#include "records/play_display_record.h"
#include "records/record_check.h"
#include "records/stats_records.h"

constexpr int kStateStackSize = 15;
constexpr int kMaxDrives = 36;
constexpr int kLineupPositions = 30;

/// What a play came to (result_s::result_code).
enum ResultCode : int8_t {
    kResultNone = 0,         ///< a foul cancelled the play
    kResultGain = 1,         ///< also a kickoff that is returned
    kResultFumbleKept = 2,   ///< fumbled, kept by the side that fumbled
    kResultTouchdown = 3,    ///< by the offence
    kResultKickGood = 4,     ///< field goal or kicked try good
    kResultPunt = 7,         ///< a punt that was not blocked
    kResultTouchback = 8,    ///< on a kickoff
    kResultOnsideKept = 10,  ///< onside kick secured by the kicking side
    kResultLoss = 11,        ///< loss or no gain
    kResultFumbleLost = 12,
    kResultIncomplete = 13,
    kResultInterception = 14,
    kResultPuntBlocked = 15,
    kResultKickBlocked = 16,  ///< field goal or kicked try blocked
    kResultWideRight = 17,    ///< field goal missed
    kResultWideLeft = 18,
    kResultShort = 19,
    kResultOnsideLost = 20,  ///< onside kick secured by the receiving side
    // Never produced by a play (a safety is a scoring code), but the score
    // and drive rules take a safety in the same vocabulary.
    kResultSafety = 21,
};

/// What happened after the ball changed hands or on the return
/// (result_s::scoring_code).
enum ScoringCode : int8_t {
    kScoringNone = 0,
    kScoringReturned = 1,     ///< returned for a gain; also a blocked kick advanced
    kScoringFumbleKept = 2,   ///< fumble on the return, kept by the returning side
    kScoringTouchdown = 3,    ///< on the return, or by the side that gained the loose ball
    kScoringTouchback = 8,    ///< punt, interception or kick return ending in the end zone
    kScoringNoGain = 11,      ///< a blocked kick picked up with no gain
    kScoringFumbleLost = 12,  ///< fumble on the return, lost
    kScoringSafety = 21,
};

/// The returner codes of result_s::detail_code on a kick: which of the two
/// kick or punt returners took the ball.
enum ReturnerCode : int8_t {
    kKickReturner1 = 50,
    kKickReturner2 = 51,
    kPuntReturner1 = 85,
    kPuntReturner2 = 86,
};

#pragma pack(push, 1)

/// The play record of the last play (20 bytes).
struct result_s {
    int8_t yards;            // +0  yards gained (negative for a loss)
    int8_t return_yards;     // +1  return after a kick, interception or fumble
    int8_t end_spot;         // +2  spot where the play ended before any return
    int8_t return_spot;      // +3  spot where the return ended
    int8_t result_code;      // +4  a ResultCode; kResultGain after a reset
    int8_t scoring_code;     // +5  a ScoringCode
    int8_t kick_from;        // +6  kickoff: distance of the spot from the kicker's goal line
    int8_t detail_code;      // +7  role of the man who gets the ball when it changes hands;
                             //     on a kick a ReturnerCode
    int8_t runback_foul;     // +8  the pending foul happened during a return
    int8_t penalized_side;   // +9  side that committed the pending penalty
    int8_t interceptor;      // +10 roster slot of the interceptor; 1 as the pass-rush mark
    int8_t pass_thrown;      // +11 completed, or the passer was brought down with the ball
    int8_t sacked;           // +12 the passer was sacked or ran with the ball
    int8_t out_of_bounds;    // +13 the ball carrier went out of bounds
    int8_t ball_loose;       // +14 a fumble, or the kicking side got a blocked kick back
    uint8_t penalty[4];      // +15 status, kind, yards, id of the penalty's table row
    uint8_t penalty_result;  // +19 1 when the pending penalty was accepted
};
static_assert(sizeof(result_s) == 20);
KV_AT(result_s, return_yards, 1);
KV_AT(result_s, end_spot, 2);
KV_AT(result_s, return_spot, 3);
KV_AT(result_s, result_code, 4);
KV_AT(result_s, scoring_code, 5);
KV_AT(result_s, kick_from, 6);
KV_AT(result_s, detail_code, 7);
KV_AT(result_s, runback_foul, 8);
KV_AT(result_s, penalized_side, 9);
KV_AT(result_s, interceptor, 10);
KV_AT(result_s, pass_thrown, 11);
KV_AT(result_s, sacked, 12);
KV_AT(result_s, out_of_bounds, 13);
KV_AT(result_s, ball_loose, 14);
KV_AT(result_s, penalty, 15);
KV_AT(result_s, penalty_result, 19);

/// What the injury block has to report (injury_s::state).
enum InjuryState : uint8_t {
    kInjuryNone = 0,
    kInjuryOnLastPlay = 1,  ///< a man was hurt on the last play
    kInjuryUpdate = 2,      ///< a further report on the man hurt
    kInjuryReturns = 3,     ///< a man hurt earlier is back
};

/// The injury block of the last play (36 bytes).
struct injury_s {
    uint8_t state;              // +0  InjuryState
    uint8_t extent;             // +1  255 none
    uint8_t side;               // +2
    uint8_t roster_slot;        // +3
    uint8_t replacement_slot;   // +4
    uint8_t lineup_pos;         // +5
    int8_t injured_slot[2][5];  // +6  per side and injury category; 255 (-1) none
    int8_t injured_pos[2][5];   // +16 line-up positions
    uint8_t duration[2][5];     // +26 plays left; 100 and above: out for the game
};
static_assert(sizeof(injury_s) == 36);
KV_AT(injury_s, extent, 1);
KV_AT(injury_s, side, 2);
KV_AT(injury_s, roster_slot, 3);
KV_AT(injury_s, replacement_slot, 4);
KV_AT(injury_s, lineup_pos, 5);
KV_AT(injury_s, injured_slot, 6);
KV_AT(injury_s, injured_pos, 16);
KV_AT(injury_s, duration, 26);

/// How a drive entry ended (drive_s::how_ended): the deciding play's
/// ResultCode (touchdown, kick good, safety, a missed or blocked field goal,
/// the ball changing hands) or one of these two 4th-down entries.
enum DriveEnd : int8_t {
    kDriveFourthDownMade = 22,
    kDriveFourthDownFailed = 23,
};

/// Kinds of scoring play (drive_s::scoring_kind and try_kind).
enum ScoringPlay : int8_t {
    kScoredNone = 0,  ///< a 4th-down entry; no try followed
    kScoredRun = 1,   ///< also a sacked passer or a fake-kick run
    kScoredPass = 2,  ///< also a fake-kick pass
    kScoredKick = 3,  ///< also a missed field goal or a change of hands
    kScoredInterceptionReturn = 4,
    kScoredFumbleReturn = 6,  ///< also any return not listed
    kScoredAfterFumbleKept = 7,
    kScoredBlockedKickReturn = 8,     ///< returned by the defence
    kScoredBlockedKickRecovered = 9,  ///< won back and scored by the kicking side
    kScoredPuntReturn = 10,
    kScoredKickoffReturn = 11,
    kScoredSafetyOnPunt = 12,
    kScoredSafety = 13,
    kScoredSafetyFromPenalty = 14,
};

/// One drive of the game (200 bytes).
struct drive_s {
    int16_t start_clock;          // +0  clock at the start; when it ends, the time it took
    int16_t end_clock;            // +2
    int8_t quarter;               // +4  quarter when it started
    int8_t side;                  // +5  side in possession (after a safety, the scoring side)
    int8_t start_spot;            // +6  spot where it started; when it ends, the yards it gained
    uint8_t plays;                // +7
    uint8_t points;               // +8
    int8_t timeouts_home;         // +9  side 0's timeouts left when it ended
    int8_t how_ended;             // +10 a ResultCode or DriveEnd
    int8_t scorer_slot;           // +11
    int8_t scoring_kind;          // +12 a ScoringPlay
    int8_t scoring_yards;         // +13 field goals: the kick's length (yards plus 17)
    int8_t passer_slot;           // +14
    int8_t timeouts_visitor;      // +15 side 1's timeouts left when it ended
    int8_t try_result;            // +16 the try's ResultCode
    int8_t try_carrier_slot;      // +17
    int8_t try_kind;              // +18 a ScoringPlay
    int8_t try_yards;             // +19
    int8_t try_passer_slot;       // +20
    uint8_t reserved_21[3];       // +21
    play_display_s scoring_play;  // +24 replayed from the drives list
};
static_assert(sizeof(drive_s) == 200);
KV_AT(drive_s, end_clock, 2);
KV_AT(drive_s, quarter, 4);
KV_AT(drive_s, side, 5);
KV_AT(drive_s, start_spot, 6);
KV_AT(drive_s, plays, 7);
KV_AT(drive_s, points, 8);
KV_AT(drive_s, timeouts_home, 9);
KV_AT(drive_s, how_ended, 10);
KV_AT(drive_s, scorer_slot, 11);
KV_AT(drive_s, scoring_kind, 12);
KV_AT(drive_s, scoring_yards, 13);
KV_AT(drive_s, passer_slot, 14);
KV_AT(drive_s, timeouts_visitor, 15);
KV_AT(drive_s, try_result, 16);
KV_AT(drive_s, try_carrier_slot, 17);
KV_AT(drive_s, try_kind, 18);
KV_AT(drive_s, try_yards, 19);
KV_AT(drive_s, try_passer_slot, 20);
KV_AT(drive_s, scoring_play, 24);

/// The whole current game (47032 bytes). Side 0 is home, 1 the visitor;
/// per-side arrays hold the home entry first. A spot counts from side 0's
/// goal line (0-100).
struct game_s {
    int32_t save_slot;                     // +0   slot 0-15 in its file; -1 while it has none
    int32_t reserved_4;                    // +4   set to -1 with save_slot for a new game
    int32_t release;                       // +8   releaseVersion
    uint8_t reserved_12[80];               // +12  never written
    int16_t team_idx[2];                   // +92  league team of each side; -1 none
    int16_t state_stack[kStateStackSize];  // +96 bottom first
    int8_t weather;                        // +126 wind: 4 mild, 5 strong, 6 very strong
    int8_t wind_direction;                 // +127 0 south, 1 north
    int8_t precipitation;                  // +128 0 clear, 1 moderate rain, 2 pouring rain, 3 snow
    uint8_t weather_set;                   // +129 set to 1 with the weather; not read
    uint8_t reserved_130[2];               // +130
    uint32_t random_state;                 // +132 state of the generator behind Random
    uint32_t random_seed;                  // +136 each play restarts from it
    int16_t stack_top;                     // +140 top entry of state_stack; -1 empty
    uint8_t reserved_142[2];               // +142
    // Read as one int16, 257 means both sides are computer-run (a simulated
    // game). Saved games rely on it, so the two bytes stay adjacent.
    uint8_t comp_controlled[2];          // +144
    uint8_t level;                       // +146 quarter length: 0 15:00, 1 10:00, 2 7:30, 3+ 5:00
    int8_t lineup[2][kLineupPositions];  // +147 roster slot at each field position
    uint8_t roles[22];    // +207 role of each man for the coming play: 0-10 offence, 11-21 defence
    uint8_t strength[2];  // +229 strength side of the last offensive formation
    uint8_t coin_toss;    // +231
    int8_t lateral_spot;  // +232 106 middle, 91 and 121 the hash marks
    int8_t kickoff_spot;  // +233 distance from the kicking side's goal line (35)
    uint8_t opening_direction;   // +234
    uint8_t hard_core;           // +235 1 full play calling, 0 casual
    uint8_t animation_state;     // +236 0 new game, 1 resolved or loaded, 2 animation built
    uint8_t reserved_237;        // +237
    uint8_t season_game;         // +238 1 for a game of the season schedule
    uint8_t game_type;           // +239 overtime rules: 1 regular season, 2 playoff
    uint8_t week;                // +240 schedule week (0-20)
    uint8_t watch_clock[2];      // +241
    uint8_t no_huddle[2];        // +243
    uint8_t reserved_245[3];     // +245
    int32_t next_kickoff_spot;   // +248 spot of the kickoff that follows a try
    int16_t possession;          // +252 side in possession; at a kickoff, the kicking side
    int16_t field_direction;     // +254 which goal side 0 attacks this period
    int16_t quarter;             // +256 1-4, 5 and above overtime
    int16_t ball_on;             // +258 spot of the ball
    int16_t comp_clock_choice;   // +260 1 hurry, 2 normal, 3 timeout
    int16_t down;                // +262 1-4
    int16_t to_go;               // +264 yards to go
    int16_t clock;               // +266 seconds left in the quarter
    int16_t time_used;           // +268 seconds the coming or last play takes
    int16_t timeouts[2];         // +270
    offcall_s offcall;           // +274 the offensive call of the coming play
    offcall_s prev_offcall;      // +297
    offcall_s team_offcall[2];   // +320 per side, the starting point of its next call
    offcall_s comp_offcall;      // +366
    uint8_t routes[2][6];        // +389 route codes of formation slots 1-5
    uint8_t bc_choices[5];       // +401 99 for an empty entry
    uint8_t two_minute_warning;  // +406
    uint8_t forced_kick_try;     // +407
    uint8_t play_group;          // +408 0 none, 2 field goal, 3 punt
    uint8_t special_play;        // +409 fake-kick play (21 or 22), else 0
    uint8_t deep_option;         // +410 0 return none, 1 let man choose, 2 return all
    uint8_t possession_changed;  // +411
    uint8_t last_play_was_try;   // +412
    uint8_t clock_option;        // +413 0 spike, 1 no huddle, 2 normal, 3 timeout
    uint8_t last_play_mode;      // +414
    uint8_t reserved_415;        // +415
    defcall_s defcall;           // +416
    defcall_s prev_defcall;      // +429
    defcall_s team_defcall[2];   // +442
    defcall_s comp_defcall;      // +468
    uint8_t reserved_481;        // +481
    // The situation if the pending penalty is declined or accepted: side in
    // possession, ball spot, to go, down, result code, scoring code, next state.
    int16_t penalty_declined[7];          // +482
    int16_t quarter_points[2];            // +496
    int16_t penalty_accepted_outcome[7];  // +500
    uint8_t reserved_514[4];              // +514
    uint8_t long_try;                     // +518 professional rules for a kicked try
    uint8_t injuries_on;                  // +519
    uint8_t home_jersey;                  // +520 home side wears the white set
    uint8_t reserved_521;                 // +521
    uint8_t clock_running;              // +522 0 stopped, 1 restarts on the signal, 2 kept running
    uint8_t first_and_ten;              // +523
    uint8_t penalty_accepted;           // +524
    uint8_t conversion_pending;         // +525
    uint8_t offense_recalls;            // +526
    uint8_t overtime_first_possession;  // +527
    uint8_t overtime_sudden_death;      // +528
    uint8_t notify_offense;             // +529
    uint8_t notify_defense;             // +530
    uint8_t reserved_531;               // +531
    int16_t second_half_kicker;         // +532
    uint8_t reserved_534[2];            // +534
    TeamFullStats_s stats[2];           // +536
    result_s result;                    // +38408
    play_display_s play_display;        // +38428
    injury_s injury;                    // +38604
    char result_text[2][80];            // +38640
    drive_s drives[kMaxDrives];         // +38800
    int16_t drive_count;                // +46000 current drive (a negative value counts as 0)
    int16_t drive_shown;                // +46002
    call_tally_s call_tally;            // +46004
    uint8_t start_score[2];             // +47026
    uint8_t reserved_47028[4];          // +47028
};
#pragma pack(pop)

static_assert(sizeof(game_s) == 47032);
KV_AT(game_s, reserved_4, 4);
KV_AT(game_s, release, 8);
KV_AT(game_s, reserved_12, 12);
KV_AT(game_s, team_idx, 92);
KV_AT(game_s, state_stack, 96);
KV_AT(game_s, weather, 126);
KV_AT(game_s, wind_direction, 127);
KV_AT(game_s, precipitation, 128);
KV_AT(game_s, weather_set, 129);
KV_AT(game_s, random_state, 132);
KV_AT(game_s, random_seed, 136);
KV_AT(game_s, stack_top, 140);
KV_AT(game_s, comp_controlled, 144);
KV_AT(game_s, level, 146);
KV_AT(game_s, lineup, 147);
KV_AT(game_s, roles, 207);
KV_AT(game_s, strength, 229);
KV_AT(game_s, coin_toss, 231);
KV_AT(game_s, lateral_spot, 232);
KV_AT(game_s, kickoff_spot, 233);
KV_AT(game_s, opening_direction, 234);
KV_AT(game_s, hard_core, 235);
KV_AT(game_s, animation_state, 236);
KV_AT(game_s, season_game, 238);
KV_AT(game_s, game_type, 239);
KV_AT(game_s, week, 240);
KV_AT(game_s, watch_clock, 241);
KV_AT(game_s, no_huddle, 243);
KV_AT(game_s, next_kickoff_spot, 248);
KV_AT(game_s, possession, 252);
KV_AT(game_s, field_direction, 254);
KV_AT(game_s, quarter, 256);
KV_AT(game_s, ball_on, 258);
KV_AT(game_s, comp_clock_choice, 260);
KV_AT(game_s, down, 262);
KV_AT(game_s, to_go, 264);
KV_AT(game_s, clock, 266);
KV_AT(game_s, time_used, 268);
KV_AT(game_s, timeouts, 270);
KV_AT(game_s, offcall, 274);
KV_AT(game_s, prev_offcall, 297);
KV_AT(game_s, team_offcall, 320);
KV_AT(game_s, comp_offcall, 366);
KV_AT(game_s, routes, 389);
KV_AT(game_s, bc_choices, 401);
KV_AT(game_s, two_minute_warning, 406);
KV_AT(game_s, forced_kick_try, 407);
KV_AT(game_s, play_group, 408);
KV_AT(game_s, special_play, 409);
KV_AT(game_s, deep_option, 410);
KV_AT(game_s, possession_changed, 411);
KV_AT(game_s, last_play_was_try, 412);
KV_AT(game_s, clock_option, 413);
KV_AT(game_s, last_play_mode, 414);
KV_AT(game_s, defcall, 416);
KV_AT(game_s, prev_defcall, 429);
KV_AT(game_s, team_defcall, 442);
KV_AT(game_s, comp_defcall, 468);
KV_AT(game_s, penalty_declined, 482);
KV_AT(game_s, quarter_points, 496);
KV_AT(game_s, penalty_accepted_outcome, 500);
KV_AT(game_s, long_try, 518);
KV_AT(game_s, injuries_on, 519);
KV_AT(game_s, home_jersey, 520);
KV_AT(game_s, reserved_521, 521);
KV_AT(game_s, clock_running, 522);
KV_AT(game_s, first_and_ten, 523);
KV_AT(game_s, penalty_accepted, 524);
KV_AT(game_s, conversion_pending, 525);
KV_AT(game_s, offense_recalls, 526);
KV_AT(game_s, overtime_first_possession, 527);
KV_AT(game_s, overtime_sudden_death, 528);
KV_AT(game_s, notify_offense, 529);
KV_AT(game_s, notify_defense, 530);
KV_AT(game_s, second_half_kicker, 532);
KV_AT(game_s, stats, 536);
KV_AT(game_s, result, 38408);
KV_AT(game_s, play_display, 38428);
KV_AT(game_s, injury, 38604);
KV_AT(game_s, result_text, 38640);
KV_AT(game_s, drives, 38800);
KV_AT(game_s, drive_count, 46000);
KV_AT(game_s, drive_shown, 46002);
KV_AT(game_s, call_tally, 46004);
KV_AT(game_s, start_score, 47026);
KV_AT(game_s, reserved_47028, 47028);

/// `comp_controlled` read as one little-endian int16: 257 when both sides
/// are computer-controlled (a simulated game), 1 or 256 when one is.
inline int16_t comp_controlled_word(const game_s& g) {
    return static_cast<int16_t>(g.comp_controlled[0] | (g.comp_controlled[1] << 8));
}

/// Both sides computer-controlled: a simulated game.
inline bool both_sides_computer(const game_s& g) {
    return comp_controlled_word(g) == 257;
}

extern game_s game;  ///< the game being played or simulated

// The notices of `game.stats` are cleared after every play, but a play posts
// one only now and then, so the clearing runs only when one may stand: each
// posting of a notice, and each replacement of the record as a whole (a saved
// game, a review, a stored frame), marks the record. The value is the season
// flag of the last clearing (1 clears more than 0), or -1 when marked.
extern int8_t game_notices_cleared_as;
inline void markGameNoticesPending() {
    game_notices_cleared_as = -1;
}
extern offcall_s* curr_offcall;  ///< always &game.offcall
extern defcall_s* curr_defcall;  ///< always &game.defcall
// The defender credited with the tackle: the field position code (11-29) of
// the defending side's line-up that `determine_tackler` picks, so the
// statistics reach his roster slot through `lineup` and any figure holding
// that role is him; -1 none. The animation later reuses the global for figure
// numbers (0-21) of its own.
extern int32_t tackler;
extern uint8_t debug[17];              ///< developer switches; byte 15 is set at start-up
extern int32_t missed_fg_yds;          ///< distance of the last missed field goal; 0 none
extern int16_t frames_computed;        ///< the last play's animation frames are built
extern uint8_t review_due;             ///< a new result text exists
extern uint8_t reviewing_drives;       ///< cleared at every new game
extern int16_t connected;              ///< two-device flag; always 0
extern int16_t who_am_i;               ///< local side of a two-device game; always 0
extern int16_t sim_mode;               ///< simulation mode (0 none)
extern uint8_t sim_week;               ///< the week being simulated
extern uint8_t showing_previous_play;  ///< the next play state shows the previous play again
extern uint8_t buttontype_selected;    ///< the element of a call last changed
extern int32_t help_state;             ///< the help topic to show
