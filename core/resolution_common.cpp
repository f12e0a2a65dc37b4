/*
 * Answers small questions about the current play from the shared game, team and pass-assignment
 * data. The array lookups check their indexes first and return a neutral value (-1, 0, false or a
 * blank player) when they are out of range. They build on one another: a formation slot gives a
 * role, and the role gives a player.
 */
#include "core/resolution_common.h"

#include "core/random.h"

namespace play {

int yards_from_own_goal() {
    return get_yl(offense(), game.ball_on);
}

int role_of(int slot) {
    if (slot < 0 || slot >= 22) return -1;
    return game.roles[slot];
}

const player_s& offense_slot_player(int slot) {
    int role = role_of(slot);
    // Slot 0 alone is redirected; another slot with so high a role falls through to the blank
    // player.
    if (role >= kLineupPositions && slot == 0) role = 0;
    return player_at(offense(), role);
}

int cover_of(int slot) {
    const int figure = (slot >= 0 && slot <= 10) ? curr_pass_assignment[slot] : 0;
    return (figure >= 11 && figure <= 21) ? role_of(figure) : 0;
}

const player_s& team_player(int side, int slot) {
    if (side < 0 || side > 1 || slot < 0 || slot >= kRosterSize) return kBlankPlayer;
    return team[side].players[slot];
}

bool blitz_flag(int i) {
    // Testing the coverage here spares blitzers, all_out_blitz and the inside and outside blitz
    // tests a check of their own.
    if (i < 0 || i > 4 || game.defcall.coverage != kCoverMan) return false;
    return game.defcall.blitz[i] != 0;
}

int blitzers() {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += blitz_flag(i) ? 1 : 0;
    return n;
}

bool all_out_blitz() {
    if (!blitz_flag(kBlitzLOLB) || !blitz_flag(kBlitzMLB) || !blitz_flag(kBlitzROLB)) return false;
    return game.defcall.formation != kDefThreeFour || blitz_flag(kBlitzRILB);
}

bool keyed_on(int slot) {
    return game.defcall.focus == kFocusRun && game.defcall.keys == kKeysMan &&
           game.defcall.keyed_man == slot;
}

bool no_huddle_running() {
    return game.clock_option == 1 && game.clock_running != 0;
}

int score_of(int side) {
    if (side < 0 || side > 1) return 0;
    return game.stats[side].own.points;
}

int plays_called(int side, int play) {
    if (side < 0 || side > 1 || play < 0 || play >= 18) return 0;
    int n = 0;
    for (int down = 0; down < 3; ++down)
        for (int dist = 0; dist < 4; ++dist) n += game.call_tally.off_play[side][down][dist][play];
    return n;
}

int fakes_called(int side, int kind) {
    if (side < 0 || side > 1) return 0;
    return game.call_tally.fakes[kind == kKindPunt ? 0 : 1][side];
}

int8_t to_byte(int value) {
    return static_cast<int8_t>(clamp(value, -128, 127));
}

}  // namespace play
