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

// CareerManager::initBlankCareer, careerExists (career cycle): the blank
// record of a launch; a career exists when the career league file's record
// has a first year.
void CareerManager::initBlankCareer() {
    std::memset(&curr_career, 0, sizeof curr_career);
    curr_career.first_year = 2014;
    std::memcpy(curr_career.placeholder, "Coach", 5);
    curr_career.user_team = 12;
    const uint8_t blank_98[4] = {25, 7, 8, 7};
    std::memcpy(curr_career.unread_98, blank_98, sizeof blank_98);
    std::memset(curr_career.unread_103, 1, sizeof curr_career.unread_103);
    curr_career.unread_106 = 0;
}
int CareerManager::careerExists() {
    uint8_t was = curr_season.career_flag;
    curr_season.career_flag = 1;
    career_s record{};
    int read = readCareer(record);
    curr_season.career_flag = was;
    return record.first_year != 0 ? read : 0;
}
