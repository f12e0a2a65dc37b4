/*
 * Checks how preferences are loaded and saved and how help and advice texts are found, using files
 * that each test puts in its own LeagueDirs. Preferences pass through the global array userPrefs,
 * and the help functions take their topic from the global help_state, so both must be set before
 * the call under test. Help and advice files are runs of fixed-size records with the text at a
 * fixed offset.
 */
#include "core/settings_files.h"

#include <gtest/gtest.h>

#include "core/league_fixture.h"
#include "records/game_record.h"

using namespace kvtest;

TEST(Settings, ShortFileGetsDefaultsOverWhatWasRead) {
    LeagueDirs dirs;
    std::vector<uint8_t> bytes(20, 9);
    write_bytes(dirs.writable("kvo.settings"), bytes);

    // The load reports 0 for a 20-byte file, yet the bytes it read stay in userPrefs. The defaults
    // then overwrite some entries, so the 9s at index 3 and 8 to 19 survive into the 33 bytes
    // saved.
    ASSERT_EQ(loadSettings(), 0);
    setDefaultPreferences();
    ASSERT_EQ(saveSettings(), 1);

    std::vector<uint8_t> saved = read_bytes(dirs.writable("kvo.settings"));
    ASSERT_EQ(saved.size(), 33u);
    const std::vector<uint8_t> expected = {1, 1, 1, 9, 0, 1, 0, 0, 9,  9,  9, 9, 9, 9, 9, 9, 9,
                                           9, 9, 9, 0, 0, 0, 1, 0, 27, 17, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(saved, expected);
}

TEST(Settings, WholeRecordRoundTrips) {
    LeagueDirs dirs;
    EXPECT_EQ(loadSettings(), 0);
    for (int i = 0; i < kSettingsSize; ++i) userPrefs[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(saveSettings(), 1);
    // Clearing the array proves that the value checked below comes from the file and not from
    // memory.
    std::memset(userPrefs, 0, sizeof userPrefs);
    ASSERT_EQ(loadSettings(), 1);
    EXPECT_EQ(userPrefs[32], 32 * 7);
}

namespace {

std::vector<uint8_t> help_file(int topics) {
    std::vector<uint8_t> bytes(static_cast<size_t>(kHelpRecordSize) * topics, 0);
    for (int t = 0; t < topics; ++t) {
        std::snprintf(reinterpret_cast<char*>(&bytes[t * kHelpRecordSize + kHelpTitleOffset]),
                      kHelpTitleWidth, "Title %d", t);
        std::snprintf(reinterpret_cast<char*>(&bytes[t * kHelpRecordSize + kHelpTextOffset]),
                      kHelpTextWidth, "Text of topic %d", t);
    }
    return bytes;
}

}  // namespace

TEST(HelpAndAdvice, HelpTopicsAndTheEndOfTheFile) {
    LeagueDirs dirs;
    std::vector<uint8_t> bytes = help_file(3);
    std::memset(&bytes[2 * kHelpRecordSize + kHelpTitleOffset], 'Z',
                kHelpTitleWidth);  // unterminated title
    dirs.ship("help", bytes);

    help_state = 1;
    EXPECT_EQ(getHelpTitle(), "Title 1");
    EXPECT_EQ(getHelpText(), "Text of topic 1");
    help_state = 2;
    EXPECT_EQ(getHelpTitle(), std::string(kHelpTitleWidth, 'Z'));
    // The file holds topics 0 to 2, so 3 is the first one past its end.
    help_state = 3;
    EXPECT_EQ(getHelpTitle(), "");
    EXPECT_EQ(getHelpText(), "");
    help_state = -4;
    EXPECT_EQ(getHelpTitle(), "");
    EXPECT_TRUE(fileExists("help"));  // copied on first open
}

TEST(HelpAndAdvice, AdviceRecordRange) {
    LeagueDirs dirs;
    std::vector<uint8_t> bytes(static_cast<size_t>(kAdviceRecords) * kAdviceRecordSize, 0);
    std::snprintf(reinterpret_cast<char*>(&bytes[179 * kAdviceRecordSize + kAdviceTextOffset]), 600,
                  "Last word");
    std::snprintf(reinterpret_cast<char*>(&bytes[kAdviceTextOffset]), 600, "First word");
    dirs.ship("advice", bytes);

    EXPECT_EQ(readAdvice(0), "First word");
    EXPECT_EQ(readAdvice(179), "Last word");
    // Removes the copy made by the reads above; an open would bring it back, which is what the
    // last check looks for.
    deleteFile("advice");
    EXPECT_EQ(readAdvice(180), "");
    EXPECT_EQ(readAdvice(-1), "");
    EXPECT_FALSE(fileExists("advice"));  // out-of-range numbers never open the file
}

TEST(HelpAndAdvice, NoFilesGiveEmptyTexts) {
    LeagueDirs dirs;
    help_state = 0;
    EXPECT_EQ(getHelpTitle(), "");
    EXPECT_EQ(readAdvice(5), "");
}
