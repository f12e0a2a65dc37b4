// Stand-ins for operations whose units are still being written, so that the
// game links and runs headless meanwhile. Each stand-in is removed in the
// change that brings its real unit.

#include <cstring>

#include "animation/formation_geometry.h"
#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "core/game_record.h"
#include "core/random.h"
#include "core/season_files.h"
#include "core/state_machine.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

// comp_play (computer coach): the call as it stands.
void comp_play(int, int) {}

// init_oc_gads, set_offense, exit_offcalls (offensive call): the commit
// hands over to the defensive call.
void init_oc_gads() {}
void set_offense() {}
void exit_offcalls() {
    pop();
    push(DCSTATE);
}

// init_dc_gads, set_defense, exit_defcalls, assignDefensiveStrategy
// (defensive call): the commit hands over to the play.
void init_dc_gads() {}
void set_defense() {}
void exit_defcalls(int) {
    pop();
    push(PLAYSTATE);
}
void assignDefensiveStrategy(int, defcall_s*) {}

// show_anim (frame builder), instant_replay, show_the_play_instead (replay):
// no frames.
void show_anim(int) {}
void instant_replay(int) {}
void show_the_play_instead() {}

// reset_field_positions (formation geometry): no tables yet.
void reset_field_positions() {}

// updateSeasonWithCompletedGame (season recording): marks both teams' slots
// played so that a game is never recorded twice.
void updateSeasonWithCompletedGame() {
    int w = curr_season.week;
    if (w < 0 || w >= kSeasonWeeks) return;
    for (int side = 0; side < 2; ++side) {
        int t = game.team_idx[side];
        if (t >= 0 && t < kNumTeams) curr_season.schedule[w][t].played = 1;
    }
}

// createNewSeasonOnly, actuallyReadSeason, actuallySaveSeason (season record):
// an empty season keeping the career flag; reads and writes go to the file.
int createNewSeasonOnly(int) {
    uint8_t career = curr_season.career_flag;
    std::memset(&curr_season, 0, sizeof curr_season);
    std::memset(curr_season.division_winners, -1, sizeof curr_season.division_winners);
    std::memset(curr_season.wild_cards, -1, sizeof curr_season.wild_cards);
    curr_season.career_flag = career;
    return 0;
}
int actuallyReadSeason() { return readSeasonStruct(); }
int actuallySaveSeason() { return writeSeasonStruct(); }

// CareerManager::wrapUpSeason (career cycle): nothing to wrap up.
void CareerManager::wrapUpSeason() {}

// just_one_back, determine_pass_category, numBlockers, isAPitch,
// resetOffcallPosition, curr_pass_assignment (offensive and defensive call):
// the call's own bytes, no blockers, no pitches, no coverage.
bool just_one_back() { return game.offcall.formation >= 7 && game.offcall.formation <= 14; }
offcall_s* determine_pass_category(offcall_s* call) {
    int p = call->play;
    call->pass_category = (p == 12 || p == 15) ? 0 : (p == 13 || p == 16 || p == 22) ? 1 : 2;
    return call;
}
int numBlockers(const offcall_s*) { return 0; }
bool isAPitch(const offcall_s*) { return false; }
void resetOffcallPosition() {}
int8_t curr_pass_assignment[30] = {};
