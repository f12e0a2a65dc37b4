#include "core/file_layer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
