#include "core/file_layer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "core/league_fixture.h"

using namespace kvtest;

TEST(FileLayer, FirstOpenCopiesTheShippedFileAndLaterOpensUseTheCopy) {
    LeagueDirs dirs;
    std::vector<uint8_t> original = {1, 2, 3, 4, 5};
    dirs.ship("2015_league", original);

    FILE* f = openOrCopy("2015_league", "careerLeague", "rb", nullptr);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(read_bytes(dirs.writable("careerLeague")), original);

    dirs.ship("2015_league", {9, 9});
    f = openOrCopy("2015_league", "careerLeague", "rb", nullptr);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(read_bytes(dirs.writable("careerLeague")), original);
    EXPECT_EQ(fileSize("careerLeague"), 5);
}

TEST(FileLayer, MissingShippedFileLeavesNoCopyBehind) {
    LeagueDirs dirs;
    EXPECT_EQ(openOrCopy("help", "rb"), nullptr);
    EXPECT_FALSE(fileExists("help"));
    EXPECT_FALSE(std::filesystem::exists(dirs.writable("help.tmp")));
}

TEST(FileLayer, ExistsDeleteAndCopyDocument) {
    LeagueDirs dirs;
    std::vector<uint8_t> bytes = {0, 10, 13, 26, 255};
    write_bytes(dirs.writable("careerSeasons"), bytes);
    ASSERT_TRUE(copyDocumentFile("careerSeasons", "careerSeasonsBackup"));
    EXPECT_EQ(read_bytes(dirs.writable("careerSeasonsBackup")), bytes);

    EXPECT_TRUE(deleteFile("careerSeasons"));
    EXPECT_FALSE(fileExists("careerSeasons"));
    EXPECT_FALSE(deleteFile("careerSeasons"));
    EXPECT_EQ(fileSize("careerSeasons"), 0);
    EXPECT_FALSE(copyDocumentFile("careerSeasons", "other"));
}

// A copy goes a block at a time, so a file of several blocks comes over
// whole; a source larger than the copy's limit is refused, leaving nothing.
TEST(FileLayer, CopyDocumentTakesBlocksAndRefusesWhatExceedsItsLimit) {
    LeagueDirs dirs;
    std::vector<uint8_t> bytes((5u << 20) / 2 + 3);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 4096);
    write_bytes(dirs.writable("careerSeasons"), bytes);
    const long size = static_cast<long>(bytes.size());
    struct Case {
        long limit;
        bool copied;
    };
    for (const Case& c : {Case{-1, true}, Case{size, true}, Case{size - 1, false}}) {
        SCOPED_TRACE(c.limit);
        deleteFile("copy");
        EXPECT_EQ(copyDocumentFile("careerSeasons", "copy", c.limit), c.copied);
        EXPECT_EQ(fileExists("copy"), c.copied);
        EXPECT_FALSE(fileExists("copy.tmp"));
        if (c.copied) {
            EXPECT_EQ(read_bytes(dirs.writable("copy")), bytes);
        } else {
            EXPECT_NE(lastWriteFailure().find("cannot write 'copy'"), std::string::npos);
        }
    }
}

TEST(FileLayer, NamesWithDirectoryPartsAreRefused) {
    LeagueDirs dirs;
    for (const char* bad : {"../escape", "a/b", "..", ".", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(openFile(bad, "wb"), nullptr);
        EXPECT_FALSE(fileExists(bad));
        EXPECT_FALSE(writeWholeFile(bad, "x", 1));
    }
}

TEST(FileLayer, WholeFileWriteReplacesAtomically) {
    LeagueDirs dirs;
    ASSERT_TRUE(writeWholeFile("kvo.settings", "abc", 3));
    ASSERT_TRUE(writeWholeFile("kvo.settings", "de", 2));
    EXPECT_EQ(read_bytes(dirs.writable("kvo.settings")), (std::vector<uint8_t>{'d', 'e'}));
    EXPECT_FALSE(std::filesystem::exists(dirs.writable("kvo.settings.tmp")));
}

TEST(FileLayer, OnlyRegularFilesAreOpenedAndAPipeNeverBlocks) {
    LeagueDirs dirs;
    std::filesystem::create_directory(dirs.writable("saved"));
    ASSERT_EQ(mkfifo(dirs.writable("pipe").c_str(), 0644), 0);
    for (const char* name : {"saved", "pipe"}) {
        SCOPED_TRACE(name);
        for (const char* mode : {"rb", "rb+", "wb", "ab"})
            EXPECT_EQ(openFile(name, mode), nullptr) << mode;
        EXPECT_FALSE(copyDocumentFile(name, "copy"));
    }
    EXPECT_FALSE(fileExists("copy"));
    FILE* f = openFile("new", "wb+");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

Files files_in(const LeagueDirs& dirs) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(dirs.writable("")))
        out[e.path().filename().string()] = read_bytes(e.path());
    return out;
}

// One operation with every kind of change: bytes changed in place and past
// the end, a file replaced whole, one removed and one made.
bool change_everything() {
    beginFileOperation();
    if (FILE* f = openFile("seasons", "rb+")) {
        const std::vector<uint8_t> bytes(3000, 7);
        const bool ok = writeFileAt(f, 100, bytes.data(), bytes.size()) &&
                        writeFileAt(f, 9000, bytes.data(), bytes.size()) &&
                        writeFileAt(f, 200, "xy", 2) && punchFileHole(f, 4096, 4096);
        closeWrittenFile(f, ok);
    }
    writeWholeFile("pool", "new pool", 8);
    deleteFile("roster");
    writeWholeFile("info", "made", 4);
    return endFileOperation();
}

}  // namespace

// Whichever write point of an operation fails or stops the process, the
// directory then holds the files as they were before it; with none failing,
// as after it. The journal and the undo files are gone either way.
TEST(FileLayer, AnOperationLandsWholeOrNotAtAll) {
    LeagueDirs dirs;
    std::vector<uint8_t> seasons(10000);
    for (size_t i = 0; i < seasons.size(); ++i) seasons[i] = static_cast<uint8_t>(i * 7);
    write_bytes(dirs.writable("seasons"), seasons);
    write_bytes(dirs.writable("pool"), {1, 2, 3});
    write_bytes(dirs.writable("roster"), {4, 5});
    const Files before = files_in(dirs);

    const long start = writePointCount();
    ASSERT_TRUE(change_everything());
    const long points = writePointCount() - start;
    const Files after = files_in(dirs);
    EXPECT_EQ(after.count("roster"), 0u);
    EXPECT_EQ(after.at("seasons").size(), 12000u);
    EXPECT_EQ(after.at("info"), (std::vector<uint8_t>{'m', 'a', 'd', 'e'}));
    ASSERT_GT(points, 10);

    for (long k = 1; k <= points; ++k) {
        for (WriteFault fault : {WriteFault::kNoSpace, WriteFault::kIoError, WriteFault::kStop}) {
            SCOPED_TRACE("k " + std::to_string(k) + " fault " +
                         std::to_string(static_cast<int>(fault)));
            for (const auto& e : std::filesystem::directory_iterator(dirs.writable("")))
                std::filesystem::remove(e.path());
            for (const auto& [name, bytes] : before) write_bytes(dirs.writable(name), bytes);
            if (fault == WriteFault::kStop) {
                std::fflush(nullptr);
                const pid_t pid = fork();
                if (pid == 0) {
                    setWriteFault(k, fault);
                    change_everything();
                    _exit(0);
                }
                int status = 0;
                waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFSIGNALED(status));
                setWritableDirectory(dirs.writable(""));  // plays the journal back
            } else {
                setWriteFault(k, fault);
                EXPECT_FALSE(change_everything());
                EXPECT_EQ(lastWriteFailure().rfind("cannot write '", 0), 0u) << lastWriteFailure();
                EXPECT_NE(lastWriteFailure().find(fault == WriteFault::kIoError
                                                      ? "Input/output error"
                                                      : "No space left on device"),
                          std::string::npos);
            }
            EXPECT_EQ(files_in(dirs), before);
        }
    }
    setWriteFault(0, WriteFault::kNone);
}

// Outside an operation a failed write is reported too, naming the file, and
// a failed whole-file write leaves the old file and no temporary.
TEST(FileLayer, AFailedWriteIsReportedNamingTheFile) {
    LeagueDirs dirs;
    ASSERT_TRUE(writeWholeFile("kvo.settings", "old", 3));
    for (long k = 1; k <= 4; ++k) {  // the write, the flush, the sync, the rename
        SCOPED_TRACE(k);
        setWriteFault(k, WriteFault::kNoSpace);
        EXPECT_FALSE(writeWholeFile("kvo.settings", "new", 3));
        EXPECT_EQ(lastWriteFailure(), "cannot write 'kvo.settings': No space left on device");
        EXPECT_EQ(read_bytes(dirs.writable("kvo.settings")), (std::vector<uint8_t>{'o', 'l', 'd'}));
        EXPECT_FALSE(std::filesystem::exists(dirs.writable("kvo.settings.tmp")));
    }
    FILE* f = openFile("kvo.settings", "rb+");
    ASSERT_NE(f, nullptr);
    setWriteFault(2, WriteFault::kIoError);  // the flush of the close
    EXPECT_TRUE(writeFileAt(f, 0, "n", 1));
    EXPECT_FALSE(closeWrittenFile(f));
    EXPECT_EQ(lastWriteFailure(), "cannot write 'kvo.settings': Input/output error");
}

// A journal cut short inside its last entry (the process stopped while
// writing it) is played back up to the entry before: that change was never made.
TEST(FileLayer, ATornJournalIsPlayedBackUpToItsLastWholeEntry) {
    LeagueDirs dirs;
    write_bytes(dirs.writable("seasons"), std::vector<uint8_t>(5000, 1));
    beginFileOperation();
    FILE* f = openFile("seasons", "rb+");
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t> twos(100, 2);
    ASSERT_TRUE(writeFileAt(f, 0, twos.data(), twos.size()));
    ASSERT_TRUE(closeWrittenFile(f));
    const std::vector<uint8_t> journal = read_bytes(dirs.writable("writeJournal"));
    ASSERT_TRUE(endFileOperation());
    // The journal as the stop left it, with a torn entry after its last one.
    std::vector<uint8_t> torn = journal;
    torn.insert(torn.end(), journal.begin(), journal.begin() + 20);
    write_bytes(dirs.writable("writeJournal"), torn);
    setWritableDirectory(dirs.writable(""));
    EXPECT_EQ(read_bytes(dirs.writable("seasons")), std::vector<uint8_t>(5000, 1));
    EXPECT_FALSE(std::filesystem::exists(dirs.writable("writeJournal")));
}
