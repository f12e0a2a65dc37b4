#include "league/season_record.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/core_hooks.h"
#include "core/file_layer.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "core/side_setup.h"
#include "league/schedules.h"
#include "league/simulation.h"
#include "league/standings.h"
#include "records/career_record.h"
#include "records/game_record.h"

// ---------------------------------------------------------------------------
// Creating, clearing and storing a season.

static void clear_results(new_season_s& s, bool playoff_codes) {
    for (int w = 0; w < kSeasonWeeks; ++w) {
        for (int t = 0; t < kNumTeams; ++t) {
            new_opp_s& slot = s.schedule[w][t];
            slot.played = 0;
            std::memset(slot.points, 0, sizeof slot.points);
            std::memset(slot.opp_points, 0, sizeof slot.opp_points);
            if (playoff_codes && w >= kRegularWeeks) slot.opponent = kOppNoGame;
        }
    }
}

int createNewSeasonOnly(int kind) {
    // 1. What a new season keeps: the career flag, then the stored primary
    // team and quarter option, as getSeasonPrimaryTeam and
    // getSeasonQtrLengthOption give them. Both come from one read of the
    // stored record without the review area: the record in memory is rebuilt
    // below, and the reviews in memory stay as they are.
    const uint8_t career = curr_season.career_flag;
    int primary = -1;
    int option = 0;
    if (readSeasonRecord(season_is_career() ? seasonViewing : 0, curr_season) == 1) {
        primary = curr_season.primary_team;
        option = quarterLengthOptionOf(curr_season.qtr_length_option);
    }

    // 2-3. A clean record with its schedule.
    std::memset(&curr_season, 0, sizeof curr_season);
    std::memset(curr_season.division_winners, -1, sizeof curr_season.division_winners);
    std::memset(curr_season.wild_cards, -1, sizeof curr_season.wild_cards);
    if (kind == 1) {
        buildRandomNflSchedule(curr_season);
    } else {
        buildThisYearsSchedule(curr_season);
    }

    // 4. Nothing played, the byes included; no playoff pairings yet.
    clear_results(curr_season, true);
    for (int t = 0; t < kNumTeams; ++t)
        for (int b = 0; b < kOffenceBlocks; ++b) curr_season.stats[t].player[b].roster_slot = b;

    // 5.
    curr_season.primary_team = static_cast<int8_t>(primary);
    curr_season.qtr_length_option = static_cast<uint8_t>(option);
    curr_season.career_flag = career;
    return 0;
}

int createSeasonFile(int kind, int force) {
    bind_season_hooks();
    if (fileExists(getSeasonFilename()) && force == 0) return 0;
    createNewSeasonOnly(kind);
    return writeNewSeasonFile();
}

int newCareerSeason(int kind) {
    auto rosters = std::make_unique<roster_idx_s[]>(kNumTeams);
    std::memcpy(rosters.get(), curr_season.roster, sizeof curr_season.roster);
    createNewSeasonOnly(kind);
    curr_season.week = 0;
    std::memcpy(curr_season.roster, rosters.get(), sizeof curr_season.roster);
    return appendCareerSeason();
}

void clearSeason() {
    clear_results(curr_season, true);
    curr_season.week = 0;
    std::memset(curr_season.division_winners, 0, sizeof curr_season.division_winners);
    std::memset(curr_season.wild_cards, 0, sizeof curr_season.wild_cards);
    std::memset(curr_season.stats, 0, sizeof curr_season.stats);
    std::memset(curr_season.standings, 0, sizeof curr_season.standings);
    actuallySaveSeason();
}

int maybeReadSeason() {
    return 1;
}
int maybeSaveSeason() {
    return 1;
}

int actuallyReadSeason() {
    // Outside a career the season file holds one record; the index is ignored.
    return readSeasonStruct(season_is_career() ? seasonViewing : 0, curr_season);
}

int actuallySaveSeason() {
    return writeSeasonStruct();
}

int getSeasonPrimaryTeam() {
    if (actuallyReadSeason() == 0) return -1;
    return curr_season.primary_team;
}

int setSeasonPrimaryTeam(int t) {
    if (actuallyReadSeason() == 0) return 0;
    curr_season.primary_team = static_cast<int8_t>(t);
    return actuallySaveSeason();
}

int getSeasonQtrLengthOption() {
    if (actuallyReadSeason() == 0) return 0;
    return quarterLengthOptionOf(curr_season.qtr_length_option);
}

bool setSeasonQtrLengthOption(int option) {
    if (!validQuarterLengthOption(option) || actuallyReadSeason() == 0) return false;
    curr_season.qtr_length_option = static_cast<uint8_t>(option);
    actuallySaveSeason();
    return true;
}

bool setCareerQtrLengthOption(int option) {
    if (!validQuarterLengthOption(option)) return false;
    readCareer();
    curr_career.qtr_length_option = static_cast<uint8_t>(option);
    return true;
}

int setSeasonGameQtrLength() {
    curr_season.qtr_length_option =
        static_cast<uint8_t>(quarterLengthOptionOf(curr_season.qtr_length_option));
    game.level = curr_season.qtr_length_option;
    game.clock = static_cast<int16_t>(quarterLength());
    return game.clock;
}

// ---------------------------------------------------------------------------
// The current week and the next game of a simulated week.

// 0 when week `w` has a game still to play, 1 when all its games are
// played, 2 when it has no game at all.
static int week_status(int w) {
    bool any = false;
    for (int t = 0; t < kNumTeams; ++t) {
        const new_opp_s& slot = curr_season.schedule[w][t];
        if (!opp_has_game(slot.opponent)) continue;
        if (slot.played == 0) return 0;
        any = true;
    }
    return any ? 1 : 2;
}

int determineScheduleWeek(int /*flag*/) {
    int answer = 0;
    for (;;) {
        int w = curr_season.week;
        if (w < 0 || w >= kSeasonWeeks) break;  // past the championship week: nothing moves
        int status = week_status(w);
        if (status == 0) break;
        if (status == 2) {
            if (w >= kRegularWeeks) assignPlayoffMatchups(w);
            break;
        }
        if (w == kSeasonWeeks - 1) {
            answer = 1;
            break;
        }
        curr_season.week = static_cast<int8_t>(w + 1);
    }
    if (season_is_career()) curr_career.week = curr_season.week;
    return answer;
}

// Step 3 of the search: the game's record set up for the visitor of slot d.
static void set_up_found_game(int d, int home) {
    game.save_slot = -1;
    game.season_game = 1;
    game.week = static_cast<uint8_t>(curr_season.week);
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(d);
    readTeam(static_cast<int16_t>(home), team[0]);
    readTeam(static_cast<int16_t>(d), team[1]);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(d));
    run_rules_hook(rules_hooks.new_game, "new_game");
}

// The first unplayed visitor's slot of `sim_week` from slot 0, passing over
// `skip`'s game when it is a team; -1 when none is left.
static int next_visitor_slot(int skip) {
    if (sim_week >= kSeasonWeeks) return -1;
    sim_idx = 0;
    for (int d = sim_idx; d < kNumTeams; ++d) {
        if (d == skip) continue;
        const new_opp_s& slot = curr_season.schedule[sim_week][d];
        int8_t code = slot.opponent;
        if (code <= 0 || code == kOppBye || code > kNumTeams) continue;
        if (skip >= 0 && code == skip + 1) continue;  // the team visiting `skip`
        ++sim_num;
        if (slot.played == 0) {
            sim_idx = static_cast<uint8_t>(d);
            return d;
        }
    }
    sim_idx = kNumTeams;
    return -1;
}

int find_next_scheduled_game() {
    bind_season_hooks();
    const int16_t home_before = game.team_idx[0];
    const int16_t visitor_before = game.team_idx[1];
    int d = next_visitor_slot(-1);
    if (d < 0) return 0;
    int home = curr_season.schedule[sim_week][d].opponent - 1;
    set_up_found_game(d, home);
    // The same pair again means its game was not recorded: no repeat.
    return (home == home_before && d == visitor_before) ? 0 : 1;
}

int find_next_scheduled_game_skip(int t) {
    bind_season_hooks();
    int d = next_visitor_slot(t);
    if (d < 0) return 0;
    set_up_found_game(d, curr_season.schedule[sim_week][d].opponent - 1);
    return 1;
}
