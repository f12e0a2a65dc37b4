/*
 * Checks a career's win records, its phases and the worker that runs a whole year, both in memory
 * and in the files left on disk. The plain tests clear the global records, fill in a few fields
 * and query them. The fixture tests start a career, record weeks of a season and then call the
 * wrap-up, the phase steps or simCareerThread. These calls work on shared globals (curr_career,
 * curr_season, allTeams, the draft pool), so the order of the set-up steps matters. A year goes
 * from offseason to draft, preseason and season play.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "core/file_layer.h"
#include "league/career_manager.h"
#include "league/career_ratings.h"
#include "league/draft.h"
#include "league/season_fixture.h"
#include "league/sim_workers.h"

using kvtest::SeasonFixture;

namespace {

// The draft's picks: (team, round) -> count, and the overall numbers.
struct Picks {
    // Holds counts rather than flags, so a team that picked twice in one round shows up as 2.
    std::map<std::pair<int, int>, int> by_team_round;
    // A multiset keeps repeats, so one overall number given to two prospects is counted twice
    // instead of merging.
    std::multiset<int> overall;
};
Picks drafted() {
    Picks p;
    for (const Draftee& d : DraftPoolManager::draftPool) {
        // A round of -1 marks a prospect nobody has drafted; without this skip the whole pool
        // would count as picks.
        if (d.round == -1) continue;
        ++p.by_team_round[{d.team, d.round}];
        p.overall.insert(d.overall);
    }
    return p;
}

// Each of 32 teams must have one pick in each of 7 rounds, 32 * 7 = 224. The size check and the
// count of each number from 1 to 224 together leave no room for a repeated, missing or
// out-of-range number.
void expect_full_draft() {
    const Picks p = drafted();
    EXPECT_EQ(p.overall.size(), 224u);
    for (int o = 1; o <= 224; ++o) {
        EXPECT_EQ(p.overall.count(o), 1u) << o;
    }
    for (int t = 0; t < 32; ++t)
        for (int r = 1; r <= 7; ++r) {
            // A team without a pick in the round has no entry, so end() is ruled out before the
            // count is read.
            auto it = p.by_team_round.find({t, r});
            EXPECT_TRUE(it != p.by_team_round.end() && it->second == 1)
                << "team " << t << " round " << r;
        }
}

void expect_rosters_sound() {
    for (int t = 0; t < 32; ++t)
        for (int k = 0; k < kRosterSize; ++k) {
            const uint16_t idx = roster_entry(allTeams[t].h.roster, k);
            // Asserted rather than expected because idx goes on to index allPlayers. A failure
            // returns from this helper only; the calling test carries on.
            ASSERT_LT(idx, allPlayers.size()) << t << "/" << k;
            EXPECT_EQ(roster_entry(curr_season.roster[t], k), idx);
            EXPECT_EQ(allPlayers[idx].p.c.roster_status, 0) << "released player on team " << t;
        }
}

}  // namespace

TEST(CareerRecords, WinsCountHalfTheTiesAndTheSeasonsMarksDuringPlay) {
    reset_all_records();
    struct Case {
        int w, l, t;
        int wins;
        float pct;
    };
    // Two ties make a win and an odd tie is dropped: 9-7-1 gives 9 + 1 / 2 = 9 wins, and 8-6-2
    // gives 8 + 2 / 2 = 9. The percentage uses those whole wins, so the first is 9 / 17 and not
    // 9.5 / 17. No games at all must give 0.
    for (Case c :
         {Case{9, 7, 1, 9, 9.0f / 17}, Case{8, 6, 2, 9, 9.0f / 16}, Case{0, 0, 0, 0, 0.0f}}) {
        allTeams[3].career_wlt[0] = static_cast<int16_t>(c.w);
        allTeams[3].career_wlt[1] = static_cast<int16_t>(c.l);
        allTeams[3].career_wlt[2] = static_cast<int16_t>(c.t);
        EXPECT_EQ(CareerManager::careerWins(3), c.wins);
        EXPECT_EQ(CareerManager::careerGames(3), c.w + c.l + c.t);
        EXPECT_FLOAT_EQ(CareerManager::careerWinPct(3), c.pct);
    }
    // The current season's playoff mark is added to the career total during season play, 2 + 1 =
    // 3. In the offseason the mark is ignored, since the wrap-up has by then added it to the
    // total.
    allTeams[3].career_titles[0] = 2;
    curr_season.standings[3].made_playoffs = 1;
    curr_career.phase = kPhaseSeasonPlay;
    EXPECT_EQ(CareerManager::madePlayoffs(3), 3);
    curr_career.phase = kPhaseOffseason;
    EXPECT_EQ(CareerManager::madePlayoffs(3), 2);
    EXPECT_EQ(CareerManager::careerWins(40), 0);
}

TEST(CareerRecords, PhaseNamesAndPastSeasons) {
    reset_all_records();
    curr_career.first_year = 2015;
    curr_career.seasons_completed = 2;
    const char* names[] = {"Offseason", "Draft", "Preseason", "Season Play", "NA"};
    const char* previous[] = {"Season Play", "Offseason", "Draft", "Preseason", "NA"};
    // Phase 4 is one past season play and checks the NA answer. The previous phase wraps round, so
    // season play comes before the offseason.
    for (int phase = 0; phase < 5; ++phase) {
        curr_career.phase = static_cast<int8_t>(phase);
        EXPECT_EQ(CareerManager::phaseString(false), names[phase]);
        EXPECT_EQ(CareerManager::previousPhaseString(false), previous[phase]);
    }
    curr_career.phase = kPhaseSeasonPlay;
    // The year is the first year plus the seasons completed, 2015 + 2 = 2017.
    EXPECT_EQ(CareerManager::phaseString(true), "2017 Season Play");

    struct Case {
        int viewing;
        int phase;
        int completed_only, any;
    };
    EXPECT_EQ(CareerManager::pastSeason(true), 0);  // outside a career
    curr_season.career_flag = 1;
    // With two seasons completed, seasons 0 and 1 are finished and season 2 is the current one.
    // Asked with true, a finished season counts as past at once. Asked with false, season 1 is not
    // yet past in the offseason (phase 0) but is once the draft (phase 1) begins.
    for (Case c : {Case{0, 0, 1, 1}, Case{1, 0, 1, 0}, Case{1, 1, 1, 1}, Case{2, 3, 0, 0}}) {
        seasonViewing = c.viewing;
        curr_career.phase = static_cast<int8_t>(c.phase);
        EXPECT_EQ(CareerManager::pastSeason(true), c.completed_only) << c.viewing << "/" << c.phase;
        EXPECT_EQ(CareerManager::pastSeason(false), c.any) << c.viewing << "/" << c.phase;
    }
}

TEST_F(SeasonFixture, NewCareerBlankRecordBackupAndRecovery) {
    CareerManager::initBlankCareer();
    EXPECT_EQ(curr_career.first_year, 2014);
    EXPECT_EQ(curr_career.user_team, 12);
    EXPECT_EQ(curr_career.phase, 0);
    EXPECT_EQ(CareerManager::careerExists(), 0);

    new_career(5);
    EXPECT_EQ(CareerManager::careerExists(), 1);
    EXPECT_EQ(curr_career.first_year, 2015);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_STREQ(curr_career.first_name, "Test");
    EXPECT_EQ(curr_season.primary_team, 5);
    EXPECT_EQ(CareerManager::careerBackupExists(), 0);

    CareerManager::backupCareer();
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    record_week();
    // The 40 wins and the recorded week go to memory and file after the backup was taken. Recovery
    // has to undo both, which is why team 2 is back at 0 wins below.
    allTeams[2].career_wlt[0] = 40;
    ASSERT_EQ(writeCareerStats(), 1);
    ASSERT_EQ(actuallySaveSeason(), 1);
    EXPECT_EQ(CareerManager::recoverCareer(), 1);
    EXPECT_EQ(allTeams[2].career_wlt[0], 0);
    EXPECT_EQ(curr_season.schedule[0][1].played, 0);
    EXPECT_EQ(seasonViewing, 0);

    CareerManager::deleteCareerFiles();
    EXPECT_EQ(CareerManager::careerExists(), 0);
    EXPECT_EQ(CareerManager::careerBackupExists(), 0);
}

TEST_F(SeasonFixture, WrapUpStartsTheNextSeasonAndAgesThePlayers) {
    new_career(5);
    // 99 lies beyond the last week, 20, so the season is recorded to its end and has a champion.
    record_season_until(99);
    ASSERT_EQ(determineScheduleWeek(1), 1);
    const uint16_t qb = curr_season.roster[5].offence[0];
    const int age_before = CareerRatingsManager::playerAge(allPlayers[qb].p);
    int champions = 0;
    for (int t = 0; t < 32; ++t) champions += curr_season.standings[t].won_championship;
    ASSERT_EQ(champions, 1);
    // Copied first because the wrap-up replaces curr_season with the next season.
    auto fixed_week_one = std::make_unique<new_season_s>(curr_season);

    CareerManager::wrapUpSeason();
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    EXPECT_EQ(curr_career.week, 0);
    EXPECT_EQ(curr_season.week, 0);
    EXPECT_EQ(seasonViewing, 1);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 2);
    // The file is a fixed 13314688 bytes plus 622848 for each season, here the finished one and
    // the new one.
    EXPECT_EQ(fileSize("careerSeasons"), 13314688L + 2 * 622848L);
    // The new season has a schedule of its own and nothing played.
    int same_codes = 0;
    // Some teams may draw the same opponent code again by chance, so only a match for all 32
    // fails.
    for (int t = 0; t < 32; ++t)
        same_codes +=
            fixed_week_one->schedule[0][t].opponent == curr_season.schedule[0][t].opponent;
    EXPECT_LT(same_codes, 32);
    EXPECT_EQ(curr_season.schedule[0][0].played + curr_season.schedule[0][1].played, 0);
    // The finished season reads back whole.
    auto previous = std::make_unique<new_season_s>();
    ASSERT_EQ(readSeasonStruct(0, *previous), 1);
    EXPECT_EQ(previous->week, 20);
    int titles = 0, appearances = 0;
    for (int t = 0; t < 32; ++t) {
        // The wrap-up adds the season's results to the career totals, so the sums over the league
        // show one title and twelve playoff places.
        titles += allTeams[t].career_titles[2];
        appearances += allTeams[t].career_titles[0];
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(appearances, 12);
    // Every returning player is a year older and played through season 0.
    EXPECT_EQ(CareerRatingsManager::playerAge(allPlayers[qb].p), age_before + 1);
    EXPECT_EQ(allPlayers[qb].last_season, 0);
    team_s previous_ratings{};
    ASSERT_EQ(readTeamPreviousRatings(previous_ratings), 1);
    EXPECT_STREQ(previous_ratings.h.name, allTeams[5].h.name);
}

TEST_F(SeasonFixture, PhasesAdvanceThroughTheYear) {
    new_career(9);
    curr_career.phase = kPhaseSeasonPlay;
    ASSERT_EQ(writeCareer(), 1);
    EXPECT_EQ(CareerManager::advancePhase(), 1);
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    EXPECT_EQ(fileSize("extendedRoster"), 5456);
    EXPECT_EQ(CareerManager::advancePhase(), 0);
    EXPECT_EQ(curr_career.phase, kPhaseDraft);
    EXPECT_EQ(fileSize("draftPool"), 107520);
    EXPECT_EQ(fileSize("draftInfo"), 1928);
    EXPECT_EQ(draftInfo.round, 0);
    EXPECT_EQ(CareerManager::advancePhase(), 0);
    EXPECT_EQ(curr_career.phase, kPhasePreseason);
    EXPECT_EQ(CareerManager::advancePhase(), 0);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    // Read back from the file, because curr_career alone would not show that the new phase was
    // saved.
    career_s stored{};
    ASSERT_EQ(readCareer(stored), 1);
    EXPECT_EQ(stored.phase, kPhaseSeasonPlay);
}

TEST_F(SeasonFixture, WholeYearFromTheOffseasonDraftsAndStopsAtTheNextSeason) {
    new_career(9);
    record_season_until(99);
    CareerManager::wrapUpSeason();
    const size_t players = allPlayers.size();
    // The flags are raised as for a started worker, but simCareerThread is called directly, so it
    // has finished when the checks begin. It has to lower the flags itself.
    simulatingSeasonThread.store(1);
    simulatingCareerThread.store(1);
    simCareerThread(4);
    EXPECT_EQ(
        simulatingSeasonThread.load() + simulatingCareerThread.load() + simulatingWeekThread.load(),
        0);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(curr_season.week, 0);
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(curr_season.schedule[0][t].played, 0);  // no game simulated
    }
    expect_full_draft();
    EXPECT_GT(allPlayers.size(), players);
    EXPECT_LE(allPlayers.size(), players + 224);
    expect_rosters_sound();
    // The year's files, whole.
    EXPECT_EQ(fileSize("draftInfo"), 1928);
    EXPECT_EQ(fileSize("draftPool"), 107520);
    EXPECT_EQ(fileSize("extendedRoster"), 5456);
    EXPECT_EQ(fileSize("careerSeasons"), 13314688L + 2 * 622848L);
}

// Started in Season Play with only the career flag set, as the hub's option
// does there: the season is wrapped up once, not by the week and again.
TEST_F(SeasonFixture, WholeYearFromSeasonPlayWrapsTheSeasonUpOnce) {
    new_career(2);
    record_season_until(20);
    ASSERT_EQ(curr_season.week, 20);
    ASSERT_EQ(kvtest::games_in_week(curr_season, 20), 1);
    simulatingCareerThread.store(1);
    simCareerThread(4);
    // A second wrap-up would count the season twice and make this 2.
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 2);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    int titles = 0;
    for (int t = 0; t < 32; ++t) titles += allTeams[t].career_titles[2];
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(simulatingSeasonThread.load() + simulatingCareerThread.load(), 0);
}

// The user drafted round 1 and part of round 2 on the draft screens; the
// whole-year run takes over from the pick on the clock.
TEST_F(SeasonFixture, WholeYearFromTheDraftGoesOnFromThePickOnTheClock) {
    new_career(11);
    record_season_until(99);
    CareerManager::wrapUpSeason();
    ASSERT_EQ(CareerManager::advancePhase(), 0);
    ASSERT_EQ(curr_career.phase, kPhaseDraft);
    DraftManager::load();
    draftInfo.round = 1;
    // A selector of -1 means the round is over. The team is asked for again before each pick
    // because the pick moves the clock on.
    while (DraftManager::currentSelector() != -1)
        DraftManager::computerDraftsForTeam(DraftManager::currentTeam());
    // Round 2 is opened by hand at its first pick. Its 8 picks on top of the 32 of round 1 make
    // the 40 checked below.
    draftInfo.round = 2;
    draftInfo.selector = 0;
    DraftManager::clearDraftChoices();
    for (int k = 0; k < 8; ++k) DraftManager::computerDraftsForTeam(DraftManager::currentTeam());
    DraftManager::save();
    ASSERT_EQ(drafted().overall.size(), 40u);

    simulatingSeasonThread.store(1);
    simulatingCareerThread.store(1);
    simCareerThread(4);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    // Picking again for a team already served in round 2 would give that team a count of 2 and
    // fail here.
    expect_full_draft();
}

// The season and career flags of the records may be clear when the year
// starts (a simulated game leaves the season-game flag clear): every phase
// of the year still works on the career's own files.
TEST_F(SeasonFixture, WholeYearKeepsToTheCareerFilesWhateverTheFlags) {
    new_career(6);
    record_season_until(20);
    // Noted before the flags are cleared, so that a season written to the single-season file by
    // mistake shows as a change of size.
    const long single = fileSize("singleSeason");
    curr_season.career_flag = 0;
    game.season_game = 0;
    simulatingSeasonThread.store(1);
    simulatingCareerThread.store(1);
    simCareerThread(4);
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 2);
    EXPECT_EQ(fileSize("singleSeason"), single);
    EXPECT_EQ(curr_season.career_flag, 1);
    expect_full_draft();
}
