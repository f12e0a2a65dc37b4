#include "core/side_setup.h"

#include <algorithm>
#include <cstring>

#include "core/league_file.h"

char tmname_str[2][kTeamNameRowWidth] = {};
int8_t route[2][kRouteMemory] = {};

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
static const int8_t kOffenceInjuryPositions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 23, 24};

void reset_side_setup_records() {
    std::memset(tmname_str, 0, sizeof tmname_str);
    std::memset(route, 0, sizeof route);
    std::memcpy(available_men, kInitialAvailableMen, sizeof available_men);
}

// The initial replacements hold from launch on.
[[maybe_unused]] static const bool g_available_men_ready = [] {
    std::memcpy(available_men, kInitialAvailableMen, sizeof available_men);
    return true;
}();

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
        if (idx[side] < 0) continue;
        game.team_idx[side] = idx[side];
        readTeam(idx[side], team[side]);
        copyField(tmname_str[side], kTeamNameRowWidth, team[side].h.name, sizeof team[side].h.name);
        bind_side(side);
    }
}

void initOffensiveClockOption() {
    int p = game.possession == 1 ? 1 : 0;
    game.clock_option = (game.no_huddle[p] != 0 && game.clock_running != 0) ? 1 : 2;
}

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
        if (game.lineup[side][p] == roster_slot) {
            position = p;
            break;
        }
    }
    if (position < 0) return;
    int category = injury_category[position];
    if (category > 4) return;
    int8_t replacement = available_men[position][0];
    if (replacement == roster_slot) replacement = available_men[position][1];
    game.injury.replacement_slot = static_cast<uint8_t>(replacement);
    game.injury.injured_slot[side][category] = static_cast<int8_t>(roster_slot);
    game.injury.injured_pos[side][category] = static_cast<int8_t>(position);
    game.injury.duration[side][category] = 100;  // out for the game
    game.lineup[side][position] = replacement;
}

void determine_available_off_ends(int strength) {
    // SE, TE, TE 2 and SE 2 swap their first replacements toward the strong side.
    static const int kEnds[4] = {4, 5, 23, 24};
    static const int8_t kLeft[4] = {10, 7, 6, 9};
    static const int8_t kOther[4] = {9, 6, 7, 10};
    for (int k = 0; k < 4; ++k) available_men[kEnds[k]][0] = strength == 1 ? kLeft[k] : kOther[k];
}

void constrainWhoValue(int side, int position, int low, int high, int value) {
    if (side < 0 || side > 1 || position < 0 || position >= kLineupPositions) return;
    int v = game.lineup[side][position];
    if (v < low || v > high) game.lineup[side][position] = static_cast<int8_t>(value);
}

void reset_flags() {
    result_s& r = game.result;
    game.penalty_accepted = 0;
    r.result_code = kResultGain;
    r.scoring_code = kScoringNone;
    r.return_yards = 0;
    r.yards = 0;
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
    game.injury.state = kInjuryNone;
    missed_fg_yds = 0;
}

void resetDebugFlags() {
    for (int b = 0; b < 17; ++b)
        if (b != 15) debug[b] = 0;
}

void clearForcedPassOutcomes() {
    for (int b = 0; b < 4; ++b) debug[b] = 0;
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
