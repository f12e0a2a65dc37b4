// The career's one backup: which files it holds, when it counts as present,
// and a recovery that puts back exactly the files the backup held; a career
// that cannot be read told from none, and what a cut write leaves behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "league/career_files.h"
#include "league/career_manager.h"
#include "league/draft_pool.h"
#include "league/extended_roster.h"
#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

// A first-season career with a draft pool and the user's roster file, all
// four backed up; the career then moves on (week 3) from its backup.
void career_with_backup_of_four_files() {
    DraftPoolManager::createDraftPool();
    ASSERT_TRUE(DraftPoolManager::save());
    ExtendedRoster roster;
    ExtendedRosterManager::initializeForTeam(roster, curr_career.user_team, false);
    ASSERT_TRUE(ExtendedRosterManager::save(roster));
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    curr_career.week = 3;
    ASSERT_EQ(writeCareer(), 1);
}

std::string contents(const char* name) {
    FILE* f = openFile(name, "rb");
    if (!f) return "";
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

}  // namespace

// The first season has no draft or roster files: a recovery of its backup
// removes those written since, and the career reads as it was backed up.
TEST_F(SeasonFixture, RecoveryRemovesFilesTheBackupDidNotHold) {
    new_career(5);
    ASSERT_FALSE(fileExists("draftInfo"));
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    EXPECT_EQ(contents("careerBackupFiles"), "careerLeague\ncareerSeasons\n");
    EXPECT_FALSE(fileExists("draftInfoBackup"));
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);

    ASSERT_TRUE(writeWholeFile("draftInfo", "x", 1));
    ASSERT_TRUE(writeWholeFile("extendedRoster", "y", 1));
    curr_career.phase = kPhaseDraft;
    ASSERT_EQ(writeCareer(), 1);
    ASSERT_EQ(CareerManager::recoverCareer(), 1);
    EXPECT_FALSE(fileExists("draftInfo"));
    EXPECT_FALSE(fileExists("extendedRoster"));
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    EXPECT_FALSE(fileExists("careerLeague.rec"));
}

// A backup counts only when every file its list names is there; an
// incomplete one recovers nothing and leaves the career as it is.
TEST_F(SeasonFixture, IncompleteBackupIsNotPresentAndRecoversNothing) {
    new_career(5);
    DraftPoolManager::createDraftPool();
    ASSERT_TRUE(DraftPoolManager::save());
    const std::string pool = contents("draftPool");
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    EXPECT_EQ(contents("careerBackupFiles"), "careerLeague\ncareerSeasons\ndraftPool\n");
    const std::string league = contents("careerLeague");

    struct Case {
        const char* what;
        void (*damage)();
    };
    const Case cases[] = {
        {"a listed file gone", [] { deleteFile("draftPoolBackup"); }},
        {"a backup being written", [] { writeWholeFile("careerBackupFiles", "pending", 7); }},
        {"the seasons gone", [] { deleteFile("careerSeasonsBackup"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(CareerManager::backupCareer(), 1);
        c.damage();
        EXPECT_EQ(CareerManager::careerBackupExists(), 0);
        curr_career.week = 3;
        EXPECT_EQ(CareerManager::recoverCareer(), 0);
        EXPECT_EQ(curr_career.week, 3);
        EXPECT_EQ(contents("careerLeague"), league);
        EXPECT_EQ(contents("draftPool"), pool);
    }
}

// A backup needs the career's league and seasons; without them it fails
// and the earlier backup stays usable.
TEST_F(SeasonFixture, FailedBackupKeepsTheEarlierOne) {
    new_career(5);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string kept = contents("careerSeasonsBackup");
    const std::string seasons = contents("careerSeasons");
    ASSERT_TRUE(copyDocumentFile("careerSeasons", "seasons.keep"));
    deleteFile("careerSeasons");
    EXPECT_EQ(CareerManager::backupCareer(), 0);
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    EXPECT_EQ(contents("careerSeasonsBackup"), kept);
    EXPECT_FALSE(fileExists("careerLeagueBackup.new"));
    ASSERT_TRUE(copyDocumentFile("seasons.keep", "careerSeasons"));
    EXPECT_EQ(CareerManager::recoverCareer(), 1);
    EXPECT_EQ(contents("careerSeasons"), seasons);
}

// Backups of earlier builds carry no list: the league's and the seasons'
// backups make one, as before.
TEST_F(SeasonFixture, BackupWithoutListStillRecovers) {
    new_career(5);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    ASSERT_TRUE(deleteFile("careerBackupFiles"));
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    EXPECT_EQ(CareerManager::recoverCareer(), 1);
    deleteFile("careerSeasonsBackup");
    EXPECT_EQ(CareerManager::careerBackupExists(), 0);
}

// A career whose files do not read back is not backed up over a sound
// backup; the earlier backup stays whole and usable.
TEST_F(SeasonFixture, DamagedCareerIsNotBackedUp) {
    new_career(5);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string kept = contents("careerSeasonsBackup");
    const std::string seasons = contents("careerSeasons");
    // A bad schedule code in the current season.
    std::string damaged = seasons;
    damaged[season_file::kSeasons + offsetof(new_season_s, schedule) +
            offsetof(new_opp_s, opponent)] = 99;
    ASSERT_TRUE(writeWholeFile("careerSeasons", damaged.data(), damaged.size()));
    EXPECT_EQ(CareerManager::careerState(), CareerState::kDamaged);
    EXPECT_EQ(CareerManager::backupCareer(), 0);
    EXPECT_EQ(contents("careerSeasonsBackup"), kept);
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    EXPECT_FALSE(fileExists("careerSeasonsBackup.new"));
    EXPECT_EQ(CareerManager::recoverCareer(), 1);
    EXPECT_EQ(contents("careerSeasons"), seasons);
    EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);
}

// "No career" is only a directory holding nothing of one; a league file
// without a career record, alone, is none either. Anything else that cannot
// be read is a damaged career, which the home screen never replaces unasked.
TEST_F(SeasonFixture, NoCareerIsToldFromACareerThatCannotBeRead) {
    EXPECT_EQ(CareerManager::careerState(), CareerState::kNone);
    copyBundleFile("2015_league", "careerLeague");
    EXPECT_EQ(CareerManager::careerState(), CareerState::kNone);
    new_career(5);
    EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string league = contents("careerLeague");
    struct Case {
        const char* what;
        void (*damage)();
    };
    const Case cases[] = {
        {"an empty league", [] { writeWholeFile("careerLeague", "", 0); }},
        {"the league gone, the backup there", [] { deleteFile("careerLeague"); }},
        {"the league cut",
         [] { std::filesystem::resize_file(writablePath("careerLeague"), 260660); }},
        {"no career record beside the seasons",
         [] { copyBundleFile("2015_league", "careerLeague"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile("careerLeague", league.data(), league.size()));
        c.damage();
        EXPECT_EQ(CareerManager::careerState(), CareerState::kDamaged);
        EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    }
}

// What a write cut short leaves (a season file's or a whole file's temporary,
// the new career's build folder, staged backup and recovery copies) goes at
// start; the files themselves and anything else stay.
TEST_F(SeasonFixture, StaleTemporaryFilesAreRemovedAtStart) {
    new_career(5);
    const std::string seasons = contents("careerSeasons");
    for (const char* name :
         {"careerSeasons.tmp", "kvo.settings.tmp", "careerLeagueBackup.new", "careerSeasons.rec"})
        ASSERT_TRUE(writeWholeFile(name, "x", 1));
    std::filesystem::create_directories(writablePath("newCareer.tmp") + "/inside");
    ASSERT_TRUE(writeWholeFile("notes.new", "kept", 4));
    EXPECT_EQ(removeStaleTemporaryFiles(), 5);
    for (const char* name : {"careerSeasons.tmp", "kvo.settings.tmp", "careerLeagueBackup.new",
                             "careerSeasons.rec", "newCareer.tmp"})
        EXPECT_FALSE(fileExists(name)) << name;
    EXPECT_EQ(contents("careerSeasons"), seasons);
    EXPECT_EQ(contents("notes.new"), "kept");
    EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);
}

// A recovery cut short while its checked copies were being put in place is
// finished at the next start, so the career is the backup's, not a mix of
// the backup's seasons and a later league.
TEST_F(SeasonFixture, ARecoveryCutShortIsFinishedAtStart) {
    new_career(5);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string league = contents("careerLeagueBackup");
    const std::string seasons = contents("careerSeasonsBackup");
    curr_career.week = 4;
    ASSERT_EQ(writeCareer(), 1);
    ASSERT_TRUE(writeWholeFile("draftInfo", "x", 1));
    // The seasons were put in place, the league's copy not yet.
    ASSERT_TRUE(copyDocumentFile("careerLeagueBackup", "careerLeague.rec"));
    ASSERT_TRUE(writeWholeFile("careerRecovering", "careerLeague\ncareerSeasons\n", 27));
    removeStaleTemporaryFiles();
    EXPECT_EQ(contents("careerLeague"), league);
    EXPECT_EQ(contents("careerSeasons"), seasons);
    EXPECT_FALSE(fileExists("draftInfo"));
    EXPECT_FALSE(fileExists("careerLeague.rec"));
    EXPECT_FALSE(fileExists("careerRecovering"));
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
}

// A file list that does not read back exactly as it is written (a bad byte,
// a name that is none, a line twice, no last newline, a list without the
// league and the seasons) is damaged: no career file is put in place or
// removed on its word, at a recovery or at the next start.
TEST_F(SeasonFixture, ADamagedFileListMovesAndRemovesNothing) {
    new_career(5);
    career_with_backup_of_four_files();
    const std::string list = contents("careerBackupFiles");
    ASSERT_EQ(list, "careerLeague\ncareerSeasons\ndraftPool\nextendedRoster\n");
    std::string flipped = list;
    flipped[45] ^= 0x55;  // "extended\x07oster"
    const std::string damaged[] = {
        flipped,
        "careerLeague\ncareerSeasonz\ndraftPool\nextendedRoster\n",
        "careerLeague\ncareerSeasons\ndraftPool\nextendedRoster\nextendedRoster\n",
        "careerLeague\ncareerSeasons\ndraftPool\nextendedRoster",
        "careerLeague\n",
    };
    std::map<std::string, std::string> before;
    for (const char* name : careerFileNames) before[name] = contents(name);
    auto expect_as_before = [&before] {
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(contents(name.c_str()) == bytes) << name;
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(writeWholeFile("careerBackupFiles", text.data(), text.size()));
        EXPECT_EQ(CareerManager::careerBackupExists(), 0);
        EXPECT_EQ(CareerManager::recoverCareer(), 0);
        expect_as_before();

        // A recovery list left at a stop: its copies are removed unplaced.
        ASSERT_TRUE(writeWholeFile("careerRecovering", text.data(), text.size()));
        ASSERT_TRUE(copyDocumentFile("careerLeagueBackup", "careerLeague.rec"));
        removeStaleTemporaryFiles();
        expect_as_before();
        EXPECT_FALSE(fileExists("careerRecovering"));
        EXPECT_FALSE(fileExists("careerLeague.rec"));
        EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);
    }
}

// A career file larger than its career's records say it can be goes into no
// backup and comes out of none: the seasons past the current one, a league
// of more players than a roster can name, a huge sparse file. It is refused
// before it is read, and no staged copy is left.
TEST_F(SeasonFixture, AFileLargerThanItsRecordAllowsIsNeitherBackedUpNorRecovered) {
    new_career(5);
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string league = contents("careerLeague");
    const std::string seasons = contents("careerSeasons");
    const std::string kept = contents("careerSeasonsBackup");
    // The current season's record again after it: a whole, sound season.
    const std::string season_more =
        seasons + seasons.substr(seasons.size() - season_file::kSeasonBytes);
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;  // empty: the file made sparse to `size` bytes
        long size;
    };
    const Case cases[] = {
        {"a season not reached", "careerSeasons", season_more, 0},
        {"a sparse 200 MB seasons file", "careerSeasons", "", 200L << 20},
        {"a league of too many players", "careerLeague", "", kLargestLeagueFile + 312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile("careerSeasons", seasons.data(), seasons.size()));
        ASSERT_TRUE(writeWholeFile("careerLeague", league.data(), league.size()));
        if (c.bytes.empty())
            std::filesystem::resize_file(writablePath(c.file), static_cast<uintmax_t>(c.size));
        else
            ASSERT_TRUE(writeWholeFile(c.file, c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(CareerManager::backupCareer(), 0);
        EXPECT_TRUE(contents("careerSeasonsBackup") == kept);
        for (const char* name : careerBackupFileNames)
            EXPECT_FALSE(fileExists((std::string(name) + ".new").c_str())) << name;
    }
    ASSERT_TRUE(writeWholeFile("careerSeasons", seasons.data(), seasons.size()));
    ASSERT_TRUE(writeWholeFile("careerSeasonsBackup", season_more.data(), season_more.size()));
    curr_career.week = 3;
    EXPECT_EQ(CareerManager::recoverCareer(), 0);
    EXPECT_TRUE(contents("careerSeasons") == seasons);
    EXPECT_EQ(curr_career.week, 3);
}
