// Stand-ins for operations whose units are still being written, so that the
// game links and runs headless meanwhile. Each stand-in is removed in the
// change that brings its real unit.

#include <cstring>

#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "core/game_record.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "core/state_machine.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "playcalling/computer_coach.h"

// comp_play (computer coach): the call as it stands.
void comp_play(int, int) {}

// show_anim (frame builder), instant_replay, show_the_play_instead (replay):
// no frames.
void show_anim(int) {}
void instant_replay(int) {}
void show_the_play_instead() {}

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

// CareerManager career-record queries (career cycle): the stored counts of
// `allTeams`, with the current season's marks while the season is played.
static bool stub_team_ok(int t) { return t >= 0 && t < kNumTeams; }
static bool stub_season_play() { return curr_career.phase == 3; }
int CareerManager::careerWins(int t) {
    if (!stub_team_ok(t)) return 0;
    return static_cast<int>(allTeams[t].career_wlt[0] + allTeams[t].career_wlt[2] * 0.5);
}
int CareerManager::careerLosses(int t) { return stub_team_ok(t) ? allTeams[t].career_wlt[1] : 0; }
int CareerManager::careerTies(int t) { return stub_team_ok(t) ? allTeams[t].career_wlt[2] : 0; }
int CareerManager::madePlayoffs(int t) {
    if (!stub_team_ok(t)) return 0;
    return allTeams[t].career_titles[0] + (stub_season_play() && curr_season.standings[t].made_playoffs != 0);
}
int CareerManager::wonConference(int t) {
    if (!stub_team_ok(t)) return 0;
    return allTeams[t].career_titles[1] + (stub_season_play() && curr_season.standings[t].won_conference != 0);
}
int CareerManager::wonChampionship(int t) {
    if (!stub_team_ok(t)) return 0;
    return allTeams[t].career_titles[2] + (stub_season_play() && curr_season.standings[t].won_championship != 0);
}
