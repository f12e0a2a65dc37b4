// The career's writes under failing and stopped writes: the hub's whole-year
// worker ("Everything!") lands whole or not at all, backup included, and
// reports a failure; the season wrap-up writes the career record last; a
// career that counts a season its file lacks is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "core/file_layer.h"
#include "core/game_fixture.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "league/career_manager.h"
#include "league/season_fixture.h"
#include "league/sim_workers.h"
#include "support/write_faults.h"

using kvtest::Files;
using kvtest::files_in;
using kvtest::in_child;
using kvtest::points_of;
using kvtest::put_back;
using kvtest::SeasonFixture;
namespace fs = std::filesystem;

namespace {

// "Everything!" as the hub starts it: the worker, its writes one operation.
bool run_whole_year() {
    simulatingSeasonThread.store(1);
    simulatingCareerThread.store(1);
    if (!startSimulationWorker(&simCareerThread, 4)) return false;
    waitForSimulationWorker();
    return simulationWorkerSaved();
}

constexpr int kSaved = 0;
constexpr int kReported = 3;  // the worker said its writes failed, naming a file
constexpr int kSilent = 4;    // it failed without a message

int year_with_fault(long k, WriteFault fault) {
    setWriteFault(k, fault);
    if (run_whole_year()) return kSaved;
    return lastWriteFailure().find("cannot write '") == 0 ? kReported : kSilent;
}

}  // namespace

// From the offseason (the season's own writes are the simulator test's):
// the ratings review, the draft and the preseason.
TEST_F(SeasonFixture, WholeYearWithAFailedOrStoppedWriteLeavesTheCareerAndBackupAsTheyWere) {
    new_career(3);
    record_season_until(99);
    CareerManager::wrapUpSeason();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string dir = writableDirectory();
    const Files before = files_in(dir);

    const long points = points_of(run_whole_year);
    ASSERT_GT(points, 100);
    const Files after = files_in(dir);
    ASSERT_NE(after, before);
    ASSERT_EQ(after.count("writeJournal"), 0u);
    put_back(dir, before);

    // A spread of k over the year's points, the last (its closing sync)
    // included; the simulator's test tries every fault at more of them.
    const struct {
        long k;
        WriteFault fault;
    } cases[] = {
        {1, WriteFault::kNoSpace},
        {points / 3, WriteFault::kIoError},
        {2 * points / 3, WriteFault::kStop},
        {points, WriteFault::kNoSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("k " + std::to_string(c.k) + " fault " +
                     std::to_string(static_cast<int>(c.fault)));
        const int ended = in_child([c] { return year_with_fault(c.k, c.fault); });
        EXPECT_EQ(ended, c.fault == WriteFault::kStop ? -SIGKILL : kReported);
        setWritableDirectory(dir);  // plays back a stopped run's journal
        EXPECT_EQ(kvtest::differing(files_in(dir), before), "");
    }

    // In this process: the failure leaves the records ahead of the files,
    // and reading the career back makes them agree again.
    ASSERT_EQ(year_with_fault(points / 2, WriteFault::kNoSpace), kReported);
    EXPECT_EQ(kvtest::differing(files_in(dir), before), "");
    EXPECT_EQ(CareerManager::reloadCareer(), 1);
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    EXPECT_EQ(curr_career.seasons_completed, 1);
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
}

// Stopped at any write of the wrap-up outside an operation (the order alone
// protecting it): the career never counts a season its file lacks.
TEST_F(SeasonFixture, WrapUpWritesTheCareerRecordAfterTheNewSeason) {
    new_career(4);
    record_season_until(99);
    const std::string dir = writableDirectory();
    const Files before = files_in(dir);
    const long points = points_of([] {
        CareerManager::wrapUpSeason();
        return true;
    });
    ASSERT_GT(points, 3);
    for (long k = 1; k <= points; ++k) {
        SCOPED_TRACE(k);
        put_back(dir, before);
        ASSERT_EQ(in_child([k] {
                      setWriteFault(k, WriteFault::kStop);
                      CareerManager::wrapUpSeason();
                      return 0;
                  }),
                  -SIGKILL);
        career_s stored{};
        ASSERT_EQ(readCareer(stored), 1);
        EXPECT_LT(stored.seasons_completed, numberOfExistingCareerSeasons());
    }
}

// A career whose record counts a season the season file lacks (left by a
// stop between the two writes before they were ordered): the whole year is
// refused and reported, never run on with the finished season copied in as
// the next one.
TEST_F(SeasonFixture, ACareerCountingASeasonItsFileLacksIsRefused) {
    new_career(7);
    record_season_until(99);
    CareerManager::wrapUpSeason();
    ASSERT_EQ(numberOfExistingCareerSeasons(), 2);
    fs::resize_file(fs::path(writableDirectory()) / "careerSeasons",
                    season_file::kSeasons + season_file::kSeasonBytes);
    const Files before = files_in(writableDirectory());

    EXPECT_FALSE(run_whole_year());
    EXPECT_EQ(files_in(writableDirectory()), before);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 1);
    EXPECT_NE(lastWriteFailure().find("'careerSeasons'"), std::string::npos);
}

// The end of a game the user coached records the season game, clears its
// in-progress save, writes the career statistics and the season and saves
// the finished game, as one operation: failed at any of its writes, or
// stopped there, the files are as before the end (the in-progress save kept,
// so the game can be finished again) or as after. A failed end is said, and
// the career in memory is the one on file again.
TEST_F(SeasonFixture, EndOfACoachedGameLandsWholeOrNotAtAll) {
    constexpr int kUser = 3;
    new_career(kUser);
    determineScheduleWeek(1);
    while (curr_season.schedule[curr_season.week][kUser].opponent == 0) record_week();
    const int w = curr_season.week;
    const int8_t code = curr_season.schedule[w][kUser].opponent;
    const int opp = code > 0 ? code - 1 : ~code;
    const int visitor = code > 0 ? kUser : opp;
    const int home = code > 0 ? opp : kUser;
    kvtest::start_new_game(home, visitor);
    game.season_game = 1;
    game.week = static_cast<int16_t>(w);
    sim_mode = 0;
    ASSERT_EQ(saveCurrentGame(0), 1);  // the in-progress save
    const int slot = game.save_slot;
    auto end_game = [] {
        initStates();
        push(MAINSTATE);
        push(CAREER_MAIN_STATE);
        push(ENDSTATE);
        runSceneWithID(top());
        return !takeGameEndFailure() && top() == FINAL_SUMMARY_STATE;
    };
    const std::string dir = writableDirectory();
    kvtest::expect_all_or_nothing(dir, end_game);

    const Files before = files_in(dir);
    const new_season_s season = curr_season;
    setWriteFault(2, WriteFault::kNoSpace);
    EXPECT_FALSE(end_game());
    EXPECT_EQ(kvtest::differing(files_in(dir), before), "");
    EXPECT_EQ(top(), FINAL_SUMMARY_STATE);  // the summary, which says so
    EXPECT_EQ(curr_season.schedule[w][visitor].played, 0);
    EXPECT_EQ(std::memcmp(&curr_season, &season, sizeof season), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(visitor, w), 1);
    EXPECT_EQ(game.save_slot, slot);

    ASSERT_TRUE(end_game());
    EXPECT_EQ(curr_season.schedule[w][visitor].played, 1);
}
