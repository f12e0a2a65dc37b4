#include "core/file_layer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "core/league_fixture.h"
#include "support/journal_bytes.h"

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

// A link, a folder or a file planted where the layer makes a new file (a
// temporary file, the journal) never carries a write out of the directory:
// the temporary is made new in its place, and an operation whose journal
// would be opened through a link fails, saying so.
TEST(FileLayer, NoWriteGoesThroughWhatIsPlantedWhereAFileIsMade) {
    namespace fs = std::filesystem;
    enum Planted { kLink, kFolder, kFile };
    const struct {
        const char* place;
        Planted planted;
        bool in_operation;
        bool written;
    } cases[] = {
        {"kvo.settings.tmp", kLink, false, true},   {"kvo.settings.tmp", kLink, true, true},
        {"kvo.settings.tmp", kFolder, false, true}, {"kvo.settings.tmp", kFile, true, true},
        {"writeJournal", kLink, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " planted " + std::to_string(c.planted) +
                     (c.in_operation ? " in an operation" : ""));
        LeagueDirs dirs;
        TempDir outside;
        const fs::path elsewhere = outside.path() / "elsewhere";
        const std::vector<uint8_t> other(100, 0x55);
        write_bytes(elsewhere, other);
        ASSERT_TRUE(writeWholeFile("kvo.settings", "old", 3));
        const fs::path place = dirs.writable(c.place);
        switch (c.planted) {
            case kLink:
                fs::create_symlink(elsewhere, place);
                break;
            case kFolder:
                fs::create_directory(place);
                write_bytes(place / "inside", other);
                break;
            case kFile:
                write_bytes(place, other);
                break;
        }
        if (c.in_operation) beginFileOperation();
        bool ok = writeWholeFile("kvo.settings", "new", 3);
        if (c.in_operation) ok = endFileOperation() && ok;
        EXPECT_EQ(ok, c.written) << lastWriteFailure();
        EXPECT_EQ(read_bytes(elsewhere), other);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dirs.writable("kvo.settings"))));
        const std::vector<uint8_t> now = {'n', 'e', 'w'}, before = {'o', 'l', 'd'};
        EXPECT_EQ(read_bytes(dirs.writable("kvo.settings")), c.written ? now : before);
        if (c.written) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(dirs.writable("kvo.settings.tmp"))));
        } else {
            EXPECT_EQ(lastWriteFailure().rfind("cannot write 'kvo.settings", 0), 0u)
                << lastWriteFailure();
        }
    }
}

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

// The regular files of the writable directory (a link, a pipe or a folder
// is left out).
Files files_in(const LeagueDirs& dirs) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(dirs.writable("")))
        if (e.symlink_status().type() == std::filesystem::file_type::regular)
            out[e.path().filename().string()] = read_bytes(e.path());
    return out;
}

// Every kind of change: bytes changed in place (a range starting before one
// already kept among them) and past the end, a file replaced whole, one
// removed and one made.
void make_every_change() {
    if (FILE* f = openFile("seasons", "rb+")) {
        const std::vector<uint8_t> bytes(3000, 7);
        const bool ok = writeFileAt(f, 100, bytes.data(), bytes.size()) &&
                        writeFileAt(f, 9000, bytes.data(), bytes.size()) &&
                        writeFileAt(f, 200, "xy", 2) && writeFileAt(f, 50, bytes.data(), 100) &&
                        punchFileHole(f, 4096, 4096);
        closeWrittenFile(f, ok);
    }
    writeWholeFile("pool", "new pool", 8);
    deleteFile("roster");
    writeWholeFile("info", "made", 4);
}

// Makes the writable directory hold exactly `files`.
void put_files(const LeagueDirs& dirs, const Files& files) {
    for (const auto& e : std::filesystem::directory_iterator(dirs.writable("")))
        std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) write_bytes(dirs.writable(name), bytes);
}

// One operation making every change.
bool change_everything() {
    beginFileOperation();
    make_every_change();
    return endFileOperation();
}

// The files before every change, and as a stop just before its commit leaves
// them: changed, with the journal and the undo files beside them.
struct StoppedOperation {
    Files before;
    Files stopped;
};
StoppedOperation stop_every_change(const LeagueDirs& dirs) {
    std::vector<uint8_t> seasons(10000);
    for (size_t i = 0; i < seasons.size(); ++i) seasons[i] = static_cast<uint8_t>(i * 7);
    write_bytes(dirs.writable("seasons"), seasons);
    write_bytes(dirs.writable("pool"), {1, 2, 3});
    write_bytes(dirs.writable("roster"), {4, 5});
    StoppedOperation op;
    op.before = files_in(dirs);
    beginFileOperation();
    make_every_change();
    op.stopped = files_in(dirs);
    endFileOperation();
    return op;
}

}  // namespace

// Whichever write point of an operation fails or stops the process, the
// directory then holds the files as they were before it; with none failing,
// as after it. The journal and the undo files are gone either way.
TEST(FileLayer, AnOperationLandsWholeOrNotAtAll) {
    LeagueDirs dirs;
    const Files before = stop_every_change(dirs).before;
    put_files(dirs, before);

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
            put_files(dirs, before);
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

namespace {

// What stands in the journal's place, or in the place of a file it changes.
enum class Left {
    kJournal,
    kJournalAlone,  // the journal without the undo files
    kFolder,
    kPipe,
    kLinkOut,
    kPipeForSeasons,
    kLinkForSeasons,
    kFolderForPool
};

struct LeftJournal {
    const char* what;
    Left left;
    std::vector<uint8_t> journal;  // for kJournal and the places of files
};

}  // namespace

// Only a journal that checks whole is played back. One cut short at its end
// (the stop came while it was written) puts every file back. Any other is
// played back not at all, as is one naming a pipe, a link or a folder where
// a file goes: the files stay as the stop left them, nothing outside the
// directory is touched, and the journal is kept as "writeJournalDamaged".
// So is one whose checks hold over what the layer never writes: a name
// with a folder in it, a file sized or changed past its limit, an undo file
// beside it that no entry names (cut where an entry starts), or bytes after
// its last entry that begin no head.
TEST(FileLayer, OnlyAJournalThatChecksWholeIsPlayedBack) {
    namespace fs = std::filesystem;
    LeagueDirs dirs;
    TempDir outside;
    const fs::path elsewhere = outside.path() / "elsewhere";
    const fs::path victim = outside.path() / "victim";
    ASSERT_EQ(outside.path().parent_path(), dirs.writable("x").parent_path().parent_path());
    const std::string victim_name = "../" + outside.path().filename().string() + "/victim";
    write_bytes(victim, {1, 2, 3});
    struct SeasonsLimit {
        SeasonsLimit() {
            setFileSizeLimit(
                [](const std::string& name) { return name == "seasons" ? 12000L : -1L; });
        }
        ~SeasonsLimit() { setFileSizeLimit(nullptr); }
    } const limit;
    const StoppedOperation op = stop_every_change(dirs);
    const std::vector<uint8_t> journal = op.stopped.at("writeJournal");
    ASSERT_GT(journal.size(), 4000u);

    // Through the first entry and the next one's head closely, then a spread.
    auto next = [](size_t at, size_t close, size_t spread) {
        return at + (at < 80 ? close : spread);
    };
    std::vector<LeftJournal> cases;
    for (size_t cut = 0; cut < journal.size(); cut = next(cut, 3, 211)) {
        std::vector<uint8_t> torn = journal;
        torn.insert(torn.end(), journal.begin(), journal.begin() + static_cast<long>(cut));
        cases.push_back({"cut short", Left::kJournal, torn});
    }
    cases.push_back({"empty", Left::kJournal, {}});
    cases.push_back({"empty, nothing kept yet", Left::kJournalAlone, {}});
    const auto append = [&journal](const std::vector<uint8_t>& tail) {
        std::vector<uint8_t> longer = journal;
        longer.insert(longer.end(), tail.begin(), tail.end());
        return longer;
    };
    cases.push_back({"an entry naming a file outside the directory", Left::kJournal,
                     append(sealed_entry(kJournalAbsent, victim_name, 0, 0))});
    cases.push_back({"an entry sizing a file past its limit", Left::kJournal,
                     append(sealed_entry(kJournalSize, "seasons", int64_t{1} << 40, 0))});
    cases.push_back({"an entry zeroing a file past its limit", Left::kJournal,
                     append(sealed_entry(kJournalZeros, "seasons", 11000, 1001))});
    int kept = 0;
    for (const JournalEntry& e : journal_entries(journal)) {
        if (e.kind != kJournalKept) continue;
        ++kept;
        cases.push_back(
            {"cut where the entry keeping a file starts", Left::kJournal,
             std::vector<uint8_t>(journal.begin(), journal.begin() + static_cast<long>(e.at))});
    }
    ASSERT_EQ(kept, 2);  // the pool replaced, the roster removed
    // The start of a head with one of its fields, or its check, as the
    // layer never writes it.
    const std::vector<uint8_t> head(journal.begin(), journal.begin() + kJournalHead);
    const struct {
        size_t at;
        uint8_t value;
    } unsound[] = {
        {0, static_cast<uint8_t>(head[0] ^ 0x10)},  // the mark
        {4, 9},                                     // the kind
        {9, 1},                                     // the name's length past 255
        {19, 0x80},                                 // a negative offset
        {27, 0x80},                                 // a negative length
        {28, static_cast<uint8_t>(head[28] ^ 1)},   // the head's check, first byte
        {31, static_cast<uint8_t>(head[31] ^ 1)},   // the head's check, last byte
    };
    for (const auto& u : unsound) {
        std::vector<uint8_t> tail(head.begin(), head.begin() + static_cast<long>(u.at) + 1);
        tail[u.at] = u.value;
        cases.push_back(
            {"bytes after the last entry that begin no head", Left::kJournal, append(tail)});
    }
    for (size_t at = 0; at < journal.size(); at = next(at, 1, 97)) {
        std::vector<uint8_t> flipped = journal;
        flipped[at] ^= 0x10;
        cases.push_back({"one byte flipped", Left::kJournal, flipped});
    }
    std::vector<uint8_t> last = journal;
    last.back() ^= 1;
    cases.push_back({"its last byte flipped", Left::kJournal, last});
    std::vector<uint8_t> garbage(journal.size());
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 + 17);
    cases.push_back({"garbage", Left::kJournal, garbage});
    cases.push_back({"zeros", Left::kJournal, std::vector<uint8_t>(journal.size(), 0)});
    std::vector<uint8_t> earlier = journal;
    std::memcpy(earlier.data(), "JRNL", 4);
    cases.push_back({"the earlier format", Left::kJournal, earlier});
    cases.push_back({"a folder", Left::kFolder, journal});
    cases.push_back({"a pipe", Left::kPipe, journal});
    cases.push_back({"a link out of the directory", Left::kLinkOut, journal});
    cases.push_back({"a pipe for a file it changes", Left::kPipeForSeasons, journal});
    cases.push_back({"a link out for a file it changes", Left::kLinkForSeasons, journal});
    cases.push_back({"a folder for a file it keeps", Left::kFolderForPool, journal});

    for (const LeftJournal& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.journal.size()) + " bytes");
        put_files(dirs, op.stopped);
        const fs::path place = dirs.writable("writeJournal");
        write_bytes(elsewhere, c.journal);
        Files expected = op.stopped;
        expected.erase("writeJournal");
        const char* replaced = nullptr;
        switch (c.left) {
            case Left::kJournal:
                write_bytes(place, c.journal);
                break;
            case Left::kJournalAlone:
                write_bytes(place, c.journal);
                for (const auto& [name, bytes] : op.stopped) {
                    if (name.find(".undo") == std::string::npos) continue;
                    fs::remove(dirs.writable(name));
                    expected.erase(name);
                }
                break;
            case Left::kFolder:
                fs::remove(place);
                fs::create_directory(place);
                write_bytes(place / "writeJournal", c.journal);
                break;
            case Left::kPipe:
                fs::remove(place);
                ASSERT_EQ(mkfifo(place.c_str(), 0644), 0);
                break;
            case Left::kLinkOut:
                fs::remove(place);
                fs::create_symlink(elsewhere, place);
                break;
            case Left::kPipeForSeasons:
                replaced = "seasons";
                fs::remove(dirs.writable(replaced));
                ASSERT_EQ(mkfifo(dirs.writable(replaced).c_str(), 0644), 0);
                break;
            case Left::kLinkForSeasons:
                replaced = "seasons";
                write_bytes(elsewhere, op.stopped.at(replaced));
                fs::remove(dirs.writable(replaced));
                fs::create_symlink(elsewhere, dirs.writable(replaced));
                break;
            case Left::kFolderForPool:
                replaced = "pool";
                fs::remove(dirs.writable(replaced));
                fs::create_directory(dirs.writable(replaced));
                break;
        }
        const std::vector<uint8_t> outside_before = read_bytes(elsewhere);
        // With a pipe, played back in a child: a pipe opened for writing would hang it.
        int status = 0;
        if (c.left == Left::kPipe || c.left == Left::kPipeForSeasons) {
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                alarm(60);
                _exit(rollBackInterruptedOperation() ? 0 : 1);
            }
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << "the playback hung or crashed";
        } else {
            status = rollBackInterruptedOperation() ? 0 : 1 << 8;
        }

        EXPECT_EQ(read_bytes(elsewhere), outside_before);
        EXPECT_EQ(read_bytes(victim), (std::vector<uint8_t>{1, 2, 3}));
        const bool whole = c.left == Left::kJournal && std::string(c.what) == "cut short";
        if (whole) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(files_in(dirs), op.before);
            continue;
        }
        if (c.left == Left::kJournalAlone) {  // stopped before its first entry: nothing changed
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(files_in(dirs), expected);
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 1);
        if (replaced != nullptr) expected.erase(replaced);
        // The journal's bytes are kept when it was a file; else the mark is empty.
        expected["writeJournalDamaged"] =
            c.left == Left::kJournal || replaced != nullptr ? c.journal : std::vector<uint8_t>{};
        EXPECT_EQ(files_in(dirs), expected);
        EXPECT_FALSE(fs::exists(fs::symlink_status(place)));
        if (replaced != nullptr) {  // still what stood there
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(dirs.writable(replaced))));
        }
    }
}

// The damaged journal marks its files until they are replaced: it stays
// through later starts and operations, and goes when an operation that
// removes it lands (not when that operation fails).
TEST(FileLayer, TheDamagedJournalStaysUntilItIsDiscarded) {
    LeagueDirs dirs;
    write_bytes(dirs.writable("writeJournal"), std::vector<uint8_t>(100, 0xee));
    EXPECT_FALSE(rollBackInterruptedOperation());
    EXPECT_EQ(damagedJournal(), "writeJournalDamaged");
    setWritableDirectory(dirs.writable(""));
    ASSERT_TRUE(writeWholeFile("seasons", "abc", 3));
    beginFileOperation();
    FILE* f = openFile("seasons", "rb+");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(writeFileAt(f, 0, "x", 1) && closeWrittenFile(f));
    EXPECT_TRUE(endFileOperation());
    EXPECT_EQ(damagedJournal(), "writeJournalDamaged");

    beginFileOperation();
    discardDamagedJournal();
    reportWriteFailure("seasons", "refused");
    EXPECT_FALSE(endFileOperation());
    EXPECT_EQ(damagedJournal(), "writeJournalDamaged");
    beginFileOperation();
    discardDamagedJournal();
    EXPECT_TRUE(endFileOperation());
    EXPECT_EQ(damagedJournal(), "");
    EXPECT_EQ(files_in(dirs), (Files{{"seasons", {'x', 'b', 'c'}}}));
}

// Every write point of a playback failing or stopping there: a stop leaves
// the journal to be played again, a failure keeps it and says so, and the
// next start puts every file back.
TEST(FileLayer, APlaybackCutShortIsPlayedAgainWhole) {
    LeagueDirs dirs;
    const StoppedOperation op = stop_every_change(dirs);
    put_files(dirs, op.stopped);
    const long start = writePointCount();
    ASSERT_TRUE(rollBackInterruptedOperation());
    const long points = writePointCount() - start;
    ASSERT_EQ(files_in(dirs), op.before);
    ASSERT_GT(points, 10);
    for (long k = 1; k <= points; ++k) {
        for (WriteFault fault : {WriteFault::kNoSpace, WriteFault::kIoError, WriteFault::kStop}) {
            SCOPED_TRACE("k " + std::to_string(k) + " fault " +
                         std::to_string(static_cast<int>(fault)));
            put_files(dirs, op.stopped);
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                setWriteFault(k, fault);
                const bool whole = rollBackInterruptedOperation();
                _exit(whole ? 0 : damagedJournal() == "writeJournal" ? 3 : 1);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            if (fault == WriteFault::kStop)
                EXPECT_TRUE(WIFSIGNALED(status));
            else
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);  // told
            EXPECT_TRUE(rollBackInterruptedOperation());                     // the next start
            EXPECT_EQ(files_in(dirs), op.before);
            EXPECT_EQ(damagedJournal(), "");
        }
    }
}
