// Damaged career files opened through the screens that read them and by the
// simulator: each career file, each backup and the settings, cut short,
// grown, zeroed, with one bad byte, replaced by a directory or a pipe, or
// unreadable. Nothing crashes, and every file is as it was unless the player
// chose to recover, which then puts back the backup whole or says it cannot.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/file_layer.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "league/career_files.h"
#include "league/draft.h"
#include "league/draft_pool.h"
#include "league/extended_roster.h"
#include "records/career_record.h"
#include "records/league_records.h"
#include "screens/career/career_main_scene.h"
#include "screens/career/career_records_screens.h"
#include "support/career_fixture.h"
#include "support/screen_fixture.h"
#include "ui/kvo_tips.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

enum class Damage { kShort, kLong, kZeroed, kBadByte, kDirectory, kPipe, kUnreadable };

struct DamageCase {
    Damage damage;
    const char* what;
};
const DamageCase kDamages[] = {
    {Damage::kShort, "one byte short"},  {Damage::kLong, "100 bytes too long"},
    {Damage::kZeroed, "zeroed"},         {Damage::kBadByte, "one bad byte"},
    {Damage::kDirectory, "a directory"}, {Damage::kPipe, "a pipe"},
    {Damage::kUnreadable, "unreadable"},
};

constexpr char kSettings[] = "kvo.settings";

// Every file the test watches: the career's, the backup's and the settings.
std::vector<std::string> watchedFiles() {
    std::vector<std::string> names(careerFileNames, careerFileNames + kCareerFileCount);
    names.insert(names.end(), careerBackupFileNames, careerBackupFileNames + kCareerFileCount);
    names.push_back("careerBackupFiles");
    names.push_back(kSettings);
    return names;
}

// Whether two files are alike: the same kind (missing, a directory, a pipe,
// a file), and for files the same mode and bytes, compared a block at a time.
bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    const bool ha = ::lstat(a.c_str(), &sa) == 0, hb = ::lstat(b.c_str(), &sb) == 0;
    if (ha != hb) return false;
    if (!ha) return true;
    if ((sa.st_mode & S_IFMT) != (sb.st_mode & S_IFMT)) return false;
    if (!S_ISREG(sa.st_mode)) return true;
    if (sa.st_mode != sb.st_mode || sa.st_size != sb.st_size) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() ||
            std::memcmp(ba.data(), bb.data(), static_cast<size_t>(fa.gcount())) != 0)
            return false;
    }
    return true;
}

// The byte the file's loader checks, and a value it cannot hold there.
struct BadByte {
    long offset;
    uint8_t value;
};
BadByte badByteOf(const std::string& name, int seasons_completed) {
    const std::string base = name.substr(0, name.find("Backup"));
    if (base == "careerLeague")  // team 0's first roster entry names no player
        return {league_file::kTeams + static_cast<long>(offsetof(TeamAttrs_s, h) +
                                                        offsetof(team_header_s, roster) + 1),
                0xff};
    if (base == "careerSeasons")  // the current season's first schedule code names no team
        return {
            season_file::kSeasons + seasons_completed * season_file::kSeasonBytes +
                static_cast<long>(offsetof(new_season_s, schedule) + offsetof(new_opp_s, opponent)),
            99};
    if (base == "draftInfo") return {offsetof(DraftStatus_s, round), 99};
    if (base == "draftPool") return {offsetof(Draftee, pool_index), 99};
    if (base == "extendedRoster") return {offsetof(ExtendedRoster, qb) + 3, 0x40};
    return {0, 7};  // the settings: any byte is a preference
}

void damage(const fs::path& p, Damage d, int seasons_completed) {
    const auto size = fs::file_size(p);
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    switch (d) {
        case Damage::kShort:
            f.close();
            fs::resize_file(p, size - 1);
            break;
        case Damage::kLong:
            f.close();
            fs::resize_file(p, size + 100);
            break;
        case Damage::kZeroed: {
            const std::string zeros(static_cast<size_t>(size), '\0');
            f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
            break;
        }
        case Damage::kBadByte: {
            const BadByte b = badByteOf(p.filename().string(), seasons_completed);
            ASSERT_LT(static_cast<uintmax_t>(b.offset), size);
            f.seekp(b.offset);
            f.put(static_cast<char>(b.value));
            break;
        }
        case Damage::kDirectory:
            f.close();
            fs::remove(p);
            fs::create_directory(p);
            break;
        case Damage::kPipe:
            f.close();
            fs::remove(p);
            ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
            break;
        case Damage::kUnreadable:
            ::chmod(p.c_str(), 0);
            break;
    }
}

class CareerDamagedReads : public ScreenFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        const fs::path from = careerFixture();
        ASSERT_TRUE(fs::exists(from / "done.json")) << "the simulator made no career";
        // The sound career with a backup of the same bytes, as "Backup" leaves it.
        std::string list;
        for (int i = 0; i < kCareerFileCount; ++i) {
            fs::copy_file(from / careerFileNames[i], pristine.path() / careerFileNames[i]);
            fs::copy_file(from / careerFileNames[i], pristine.path() / careerBackupFileNames[i]);
            list += std::string(careerFileNames[i]) + "\n";
        }
        write_bytes(pristine.path() / "careerBackupFiles", {list.begin(), list.end()});
        fs::copy_file(data.path() / kSettings, pristine.path() / kSettings);
        std::ifstream league(from / "careerLeague", std::ios::binary);
        league.seekg(league_file::kCareer + offsetof(career_s, seasons_completed));
        seasons_completed = static_cast<int8_t>(league.get());
    }
    // The watched files as the pristine career has them. Only what changed
    // since the last restore is copied: a file whose size, time and inode
    // are unchanged holds the bytes it held.
    void restore() {
        for (const std::string& name : watchedFiles()) {
            const fs::path p = data.path() / name;
            if (restored_.count(name) && stamp(p) == restored_[name]) continue;
            if (fs::exists(fs::symlink_status(p))) ::chmod(p.c_str(), 0644);
            fs::remove_all(p);
            fs::copy_file(pristine.path() / name, p);
            restored_[name] = stamp(p);
        }
    }
    static std::string stamp(const fs::path& p) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return "missing";
        return std::to_string(st.st_ino) + " " + std::to_string(st.st_mode) + " " +
               std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
               std::to_string(st.st_mtim.tv_nsec);
    }
    // Whether every watched file but the settings is as `expected` holds it
    // (the pristine career but for the damaged file, which `damaged` holds).
    // The start-up writes the default preferences over settings it cannot
    // read whole, as it does when there are none.
    void expectCareerFiles(const std::string& target, const fs::path& damaged) {
        for (const std::string& name : watchedFiles()) {
            SCOPED_TRACE(name);
            if (name == kSettings) continue;
            const fs::path expected = name == target ? damaged : pristine.path() / name;
            const fs::path now = data.path() / name;
            EXPECT_TRUE((name != target && stamp(now) == restored_[name]) ||
                        sameFile(now, expected));
        }
    }
    TempDir pristine;
    int seasons_completed = 0;

  private:
    std::map<std::string, std::string> restored_;  ///< each file's stamp when restored
};

TEST_P(CareerDamagedReads, NoCrashAndNothingChangesUnlessTheBackupIsRecovered) {
    const std::string target = GetParam();
    const bool backup_file = target.find("Backup") != std::string::npos;
    const bool hub_reads = target == "careerLeague" || target == "careerSeasons";
    const fs::path sound = pristine.path() / target;
    const fs::path expected = pristine.path() / (target + ".damaged");
    for (const DamageCase& c : kDamages) {
        SCOPED_TRACE(c.what);
        if (c.damage == Damage::kUnreadable && ::geteuid() == 0) {
            // Root reads a file whatever its mode: nothing to try here.
            std::printf("skipped as root: %s %s\n", target.c_str(), c.what);
            continue;
        }
        restore();
        damage(data.path() / target, c.damage, seasons_completed);
        // The damaged file as it must stay, beside the pristine ones.
        fs::remove_all(expected);
        if (c.damage == Damage::kDirectory) {
            fs::create_directory(expected);
        } else if (c.damage == Damage::kPipe) {
            ASSERT_EQ(::mkfifo(expected.c_str(), 0644), 0);
        } else if (c.damage == Damage::kUnreadable) {
            fs::copy_file(sound, expected);
            ::chmod(expected.c_str(), 0);
        } else {
            fs::copy_file(data.path() / target, expected);
        }

        // The simulator refuses a directory holding a career.
        const CommandResult sim =
            run_command("timeout 60 " + (bin_dir() / "kelvorant-sim").string() +
                        " career --seed 1 --team 0 --years 1 --dir " + data.str() + " 2>&1");
        EXPECT_EQ(sim.status, 1) << sim.out;
        expectCareerFiles(target, expected);

        // The start-up (which reads the settings), then the home screen's career entry.
        launch(1024, 768);
        register_career_records_screens(scene_registry());
        KvoTips::turnTipsOff();
        runStates({7, MAINSTATE});
        tapText("Play Your Career!");
        ASSERT_EQ(top(), CAREER_MAIN_STATE);
        ASSERT_NE(running<CareerMainScene>(), nullptr);
        if (target == kSettings) {
            // As it was, or the whole default record the start-up writes
            // when it cannot read one.
            const fs::path now = data.path() / kSettings;
            EXPECT_TRUE(sameFile(now, expected) ||
                        (fs::is_regular_file(now) && fs::file_size(now) == 33));
        }
        const bool damaged = running<CareerMainScene>()->careerDamaged;
        // The hub says so exactly when a file it reads cannot be read whole.
        // Bytes after the last season are no season the hub reads.
        const bool extra_only = target == "careerSeasons" && c.damage == Damage::kLong;
        EXPECT_EQ(damaged, hub_reads && !extra_only);
        EXPECT_EQ(shows("Career Damaged"), damaged);
        if (!damaged) {
            tapText("Current and Past Seasons");
            EXPECT_EQ(top(), CAREER_ALL_SEASONS_STATE);
            EXPECT_TRUE(shows("2015"));
            tapText("Career");
            EXPECT_EQ(top(), CAREER_MAIN_STATE);
            tapText("Recover");
        }
        expectCareerFiles(target, expected);

        // Recover: a damaged backup reloads nothing and says so; a sound one
        // puts the career back as it was backed up. (A sound backup's
        // recovery does not depend on the damage: once per file is enough
        // where the career still opens.)
        if (!damaged && !backup_file && c.damage != Damage::kZeroed) {
            tapText("No, thanks");
            expectCareerFiles(target, expected);
            continue;
        }
        tapText(damaged ? "Recover" : "Yes!");
        if (backup_file) {
            EXPECT_TRUE(
                shows("The career backup could not be reloaded.  Your career is as it was."));
            expectCareerFiles(target, expected);
        } else {
            EXPECT_EQ(top(), CAREER_MAIN_STATE);
            ASSERT_NE(running<CareerMainScene>(), nullptr);
            EXPECT_FALSE(running<CareerMainScene>()->careerDamaged);
            EXPECT_TRUE(shows("Season 4 (2018)"));
            expectCareerFiles(target, sound);
        }
        for (const std::string& name : watchedFiles())
            EXPECT_FALSE(fs::exists(data.path() / (name + ".rec"))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, CareerDamagedReads,
                         ::testing::Values("careerLeague", "careerSeasons", "draftInfo",
                                           "draftPool", "extendedRoster", "careerLeagueBackup",
                                           "careerSeasonsBackup", "draftInfoBackup",
                                           "draftPoolBackup", "extendedRosterBackup",
                                           "kvo.settings"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             return n == kSettings ? std::string("settings") : n;
                         });

}  // namespace
}  // namespace kvtest
