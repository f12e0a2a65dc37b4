// kelvorant-sim over damaged leagues, odd files in the writable directory
// and directories that already hold a player's career or season.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/file_layer.h"
#include "records/league_records.h"
#include "support/journal_bytes.h"
#include "support/test_support.h"

using namespace kvtest;
namespace fs = std::filesystem;

namespace {

std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

// A hang would stall the whole test run: every command has a time limit.
CommandResult run_sim(const std::string& args) {
    return run_command("timeout 60 " + sim() + " " + args + " 2>&1");
}

fs::path shipped_league() {
    return fs::path(share_dir()) / "files" / "2015_league";
}

}  // namespace

TEST(SimDamagedFiles, OddLeagueInTheWritableDirectoryIsRefusedNamingIt) {
    enum Kind { Directory, Pipe, Zeros, Sparse, Repeated };
    struct Case {
        Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {Directory, "not a regular file"},
        {Pipe, "not a regular file"},
        {Zeros, "team 0 has no name"},
        {Sparse, "more players than a roster can reach"},
        {Repeated, "again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        TempDir dir;
        const fs::path league = dir.path() / "2015_league";
        std::vector<uint8_t> bytes = read_bytes(shipped_league());
        switch (c.kind) {
            case Directory:
                fs::create_directory(league);
                break;
            case Pipe:
                ASSERT_EQ(mkfifo(league.c_str(), 0644), 0);
                break;
            case Zeros:
                write_bytes(league, std::vector<uint8_t>(bytes.size(), 0));
                break;
            case Sparse:
                write_bytes(league, bytes);
                fs::resize_file(
                    league, league_file::kPlayers + 312ULL * 14000000ULL);  // 4.4 GB, whole records
                break;
            case Repeated: {
                // Team 1's quarterback is team 0's as well.
                const size_t roster = league_file::kTeams + offsetof(TeamAttrs_s, h) +
                                      offsetof(team_header_s, roster);
                std::memcpy(&bytes[roster + sizeof(TeamAttrs_s)], &bytes[roster], 2);
                write_bytes(league, bytes);
                break;
            }
        }
        for (const char* command : {"league", "game --seed 1 --home 0 --visitor 1"}) {
            SCOPED_TRACE(command);
            CommandResult r = run_sim(std::string(command) + " --dir " + dir.str());
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_NE(r.out.find(league.string()), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        }
    }
}

// A journal left by a stopped change that cannot be played back (one bad
// byte, a pipe or a link where the file it changes goes, an undo file that
// no entry names, an entry whose checks hold sizing draftPool far past what
// the file holds) stops the simulator naming it, every time, with nothing
// played back and nothing outside the directory touched.
TEST(SimDamagedFiles, AJournalThatCannotBePlayedBackIsRefusedNamingIt) {
    enum Left { kBadByte, kPipe, kLink, kUnnamedUndo, kPastLimit };
    for (Left left : {kBadByte, kPipe, kLink, kUnnamedUndo, kPastLimit}) {
        SCOPED_TRACE(left);
        TempDir dir, outside;
        const fs::path league = dir.path() / "careerLeague";
        const fs::path elsewhere = outside.path() / "elsewhere";
        const std::vector<uint8_t> bytes = read_bytes(shipped_league());
        write_bytes(league, bytes);
        const std::vector<uint8_t> other(10000, 0x55);
        write_bytes(elsewhere, other);
        // One change to careerLeague, its journal as a stop just before the commit leaves it.
        setWritableDirectory(dir.str());
        beginFileOperation();
        FILE* f = openFile("careerLeague", "rb+");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(writeFileAt(f, 100, "changed", 7) && closeWrittenFile(f));
        std::vector<uint8_t> journal = read_bytes(dir.path() / "writeJournal");
        EXPECT_TRUE(endFileOperation());
        const std::vector<uint8_t> changed = read_bytes(league);
        switch (left) {
            case kBadByte:
                journal[journal.size() - 3] ^= 0x01;
                break;
            case kPipe:
                fs::remove(league);
                ASSERT_EQ(mkfifo(league.c_str(), 0644), 0);
                break;
            case kLink:
                fs::remove(league);
                fs::create_symlink(elsewhere, league);
                break;
            case kUnnamedUndo:
                write_bytes(dir.path() / "draftPool.undo2", other);
                break;
            case kPastLimit: {
                write_bytes(dir.path() / "draftPool", other);
                const std::vector<uint8_t> entry =
                    sealed_entry(kJournalSize, "draftPool", int64_t{1} << 40, 0);
                journal.insert(journal.end(), entry.begin(), entry.end());
                break;
            }
        }
        write_bytes(dir.path() / "writeJournal", journal);
        for (int run = 0; run < 2; ++run) {
            CommandResult r = run_sim("league --dir " + dir.str());
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_NE(r.out.find("'" + (dir.path() / "writeJournalDamaged").string() + "'"),
                      std::string::npos)
                << r.out;
            // Not removed before the journal was judged (once it is, it may go).
            if (left == kUnnamedUndo && run == 0) {
                EXPECT_EQ(read_bytes(dir.path() / "draftPool.undo2"), other);
            }
        }
        EXPECT_EQ(read_bytes(elsewhere), other);
        if (left != kPipe && left != kLink) {
            EXPECT_EQ(read_bytes(league), changed);  // nothing played back
        }
        if (left == kPastLimit) {
            EXPECT_EQ(fs::file_size(dir.path() / "draftPool"), other.size());
        }
    }
}

// A link planted where a temporary file is made (here each of the new
// career's files and the league's copy) carries no write out of the
// directory: the temporary is made new, and every file is put in place as a
// file of the directory.
TEST(SimDamagedFiles, ALinkPlantedAsATemporaryFileCarriesNoWriteOut) {
    TempDir dir, outside;
    const std::vector<uint8_t> other = {'x', '\n'};
    const char* const names[] = {"2015_league", "careerLeague", "careerSeasons",
                                 "draftInfo",   "draftPool",    "extendedRoster"};
    for (const char* name : names) {
        write_bytes(outside.path() / name, other);
        fs::create_symlink(outside.path() / name, dir.path() / (std::string(name) + ".tmp"));
    }
    CommandResult r =
        run_sim("career --seed 1 --team 3 --years 1 --dir " + dir.str() + " >/dev/null");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_bytes(outside.path() / name), other);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / name)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / (std::string(name) + ".tmp"))));
    }
    EXPECT_EQ(read_bytes(dir.path() / "2015_league"), read_bytes(shipped_league()));
}

TEST(SimDamagedFiles, DamagedShippedLeagueIsNamedByItsShippedPath) {
    TempDir share;
    fs::create_directories(share.path() / "files");
    const fs::path league = share.path() / "files" / "2015_league";
    write_bytes(league, std::vector<uint8_t>(read_bytes(shipped_league()).size(), 0));
    CommandResult r = run_sim("league --share " + share.str());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("'" + league.string() + "'"), std::string::npos) << r.out;
}

TEST(SimDamagedFiles, ATeamCannotPlayItself) {
    for (const char* command : {"game --seed 1", "frames --seed 1 --play 0"}) {
        SCOPED_TRACE(command);
        CommandResult r = run_sim(std::string(command) + " --home 4 --visitor 4");
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_NE(r.out.find("two different teams"), std::string::npos) << r.out;
    }
}

TEST(SimDamagedFiles, ADirectoryHoldingACareerOrSeasonIsKeptUnlessReplaced) {
    for (const char* kept : {"careerLeague", "careerSeasonsBackup", "singleSeason"}) {
        for (const char* command :
             {"season --seed 1 --quarter-length 3", "career --seed 1 --team 0 --years 1"}) {
            SCOPED_TRACE(std::string(kept) + " / " + command);
            TempDir dir;
            const std::vector<uint8_t> saved(100, 7);
            write_bytes(dir.path() / kept, saved);
            CommandResult r = run_sim(std::string(command) + " --dir " + dir.str());
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_NE(r.out.find("--replace"), std::string::npos) << r.out;
            EXPECT_EQ(read_bytes(dir.path() / kept), saved);
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                      1);
        }
    }
    TempDir dir;
    write_bytes(dir.path() / "singleSeason", std::vector<uint8_t>(100, 7));
    CommandResult r =
        run_sim("season --seed 1 --quarter-length 3 --replace --dir " + dir.str() + " >/dev/null");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(fs::file_size(dir.path() / "singleSeason"), 13937536u);
}
