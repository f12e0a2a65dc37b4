// A journal left by a stopped change that cannot be played back (one bad
// byte, a link where a career file goes, an entry whose checks hold sizing a
// career file past what it holds): the career's files may be mixed though
// each reads back sound, so the hub says the career is damaged and offers
// Recover, which puts the backup back whole and ends the mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_layer.h"
#include "league/career_files.h"
#include "screens/career/career_main_scene.h"
#include "screens/career/career_records_screens.h"
#include "support/career_fixture.h"
#include "support/journal_bytes.h"
#include "support/screen_fixture.h"
#include "ui/kvo_tips.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

class CareerJournal : public ScreenFixture {
  protected:
    // The fixture's career with a backup of the same bytes, as "Backup" leaves it.
    void putCareer() {
        const fs::path from = careerFixture();
        ASSERT_TRUE(fs::exists(from / "done.json")) << "the simulator made no career";
        std::string list;
        for (int i = 0; i < kCareerFileCount; ++i) {
            fs::copy_file(from / careerFileNames[i], data.path() / careerFileNames[i],
                          fs::copy_options::overwrite_existing);
            fs::copy_file(from / careerFileNames[i], data.path() / careerBackupFileNames[i],
                          fs::copy_options::overwrite_existing);
            list += std::string(careerFileNames[i]) + "\n";
        }
        write_bytes(data.path() / "careerBackupFiles", {list.begin(), list.end()});
    }
    // The journal of one change to careerSeasons (its own bytes written
    // again), as a stop just before the change's commit leaves it.
    std::vector<uint8_t> journalOfAChange() {
        const std::vector<uint8_t> seasons = read_bytes(data.path() / "careerSeasons");
        beginFileOperation();
        FILE* f = openFile("careerSeasons", "rb+");
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(writeFileAt(f, 1000, seasons.data() + 1000, 5000) && closeWrittenFile(f));
        std::vector<uint8_t> journal = read_bytes(data.path() / "writeJournal");
        EXPECT_TRUE(endFileOperation());
        return journal;
    }
    void openTheHub() {
        launch(1024, 768);  // plays the journal back, or cannot
        register_career_records_screens(scene_registry());
        KvoTips::turnTipsOff();
        runStates({7, MAINSTATE});
        tapText("Play Your Career!");
        ASSERT_EQ(top(), CAREER_MAIN_STATE);
        ASSERT_NE(running<CareerMainScene>(), nullptr);
    }
};

TEST_F(CareerJournal, AJournalThatCannotBePlayedBackShowsTheCareerDamagedUntilRecovered) {
    TempDir outside;
    enum Damage { kBadByte, kLink, kPastLimit };
    for (const Damage damage : {kBadByte, kLink, kPastLimit}) {
        const bool link = damage == kLink;
        SCOPED_TRACE(link                 ? "a link where careerLeague goes"
                     : damage == kBadByte ? "one bad byte"
                                          : "an entry sizing draftPool past what it holds");
        putCareer();
        std::vector<uint8_t> journal = journalOfAChange();
        const long pool = static_cast<long>(fs::file_size(data.path() / "draftPool"));
        const fs::path elsewhere = outside.path() / "careerLeague";
        const std::vector<uint8_t> league = read_bytes(data.path() / "careerLeague");
        if (link) {
            // The journal names careerLeague too, which a link to a copy
            // elsewhere then replaces.
            beginFileOperation();
            FILE* f = openFile("careerLeague", "rb+");
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(writeFileAt(f, 0, league.data(), 100) && closeWrittenFile(f));
            journal = read_bytes(data.path() / "writeJournal");
            EXPECT_TRUE(endFileOperation());
            write_bytes(elsewhere, std::vector<uint8_t>(league.begin(), league.begin() + 5000));
            fs::remove(data.path() / "careerLeague");
            fs::create_symlink(elsewhere, data.path() / "careerLeague");
        } else if (damage == kBadByte) {
            journal[journal.size() / 2] ^= 0x04;
        } else {
            const std::vector<uint8_t> entry =
                sealed_entry(kJournalSize, "draftPool", int64_t{1} << 40, 0);
            journal.insert(journal.end(), entry.begin(), entry.end());
        }
        write_bytes(data.path() / "writeJournal", journal);
        const std::vector<uint8_t> seasons = read_bytes(data.path() / "careerSeasons");

        for (int start = 0; start < 2; ++start) {  // and again at the next start
            openTheHub();
            EXPECT_TRUE(running<CareerMainScene>()->careerDamaged);
            EXPECT_TRUE(shows("Career Damaged"));
            EXPECT_EQ(read_bytes(data.path() / "careerSeasons"), seasons);
            EXPECT_EQ(static_cast<long>(fs::file_size(data.path() / "draftPool")), pool);
        }
        if (link) {
            EXPECT_EQ(read_bytes(elsewhere).size(), 5000u);
        }

        tapText("Recover");
        ASSERT_NE(running<CareerMainScene>(), nullptr);
        EXPECT_FALSE(running<CareerMainScene>()->careerDamaged);
        EXPECT_TRUE(shows("Season 4 (2018)"));
        EXPECT_EQ(read_bytes(data.path() / "careerLeague"), league);
        EXPECT_FALSE(fs::exists(data.path() / "writeJournalDamaged"));
        openTheHub();
        EXPECT_FALSE(running<CareerMainScene>()->careerDamaged);
        if (link) {
            EXPECT_EQ(read_bytes(elsewhere).size(), 5000u);
        }
    }
}

}  // namespace
}  // namespace kvtest
