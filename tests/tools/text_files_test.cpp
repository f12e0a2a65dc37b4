// The shipped help and advice files, and the generator that builds them from
// assets/help and assets/advice.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

using namespace kvtest;
namespace fs = std::filesystem;

namespace {

// Record layouts of the two files.
constexpr size_t kHelpRecordSize = 3232;
// Bytes 0 to 3 of a record are reserved; read_topic expects them to be zero.
constexpr size_t kHelpTitleOffset = 4;
// The width includes the terminating zero, so a title holds at most 27 characters. 4 + 28 = 32 is
// where the text begins, leaving no gap between the fields.
constexpr size_t kHelpTitleWidth = 28;
constexpr size_t kHelpTextOffset = 32;
// Up to 3199 characters and the terminator. 32 + 3200 = 3232 ends the field exactly at the
// record's end, so a change to one of these constants has to be matched in the others.
constexpr size_t kHelpTextWidth = 3200;
// Records run from 0 to 179. The shipped file must hold exactly this many, 180 * 604 = 108720
// bytes.
constexpr size_t kAdviceRecords = 180;
constexpr size_t kAdviceRecordSize = 604;
constexpr size_t kAdviceTextOffset = 4;
// At most 599 characters and the terminator; 4 + 600 = 604 closes the record.
constexpr size_t kAdviceTextWidth = 600;

/// The help topic that the Help button opens on top of each state.
struct StateTopic {
    int state;
    const char* name;
    int topic;
};
constexpr StateTopic kStateTopics[] = {
    {2, "MAINSTATE", 0},
    {7, "KOSTATE", 8},
    {8, "KRSTATE", 8},
    {9, "OCSTATE", 20},
    {10, "DCSTATE", 40},
    {14, "CLOCKSTATE", 5},
    {16, "SAVESTATE", 7},
    {26, "SEASONMAINSTATE", 50},
    {27, "SEASONTEAMSTATE", 57},
    {28, "SEASONLDRSTATE", 56},
    {29, "SEASONRECSTATE", 52},
    {34, "NEWGAME_STATE", 9},
    {37, "LINEUPSTATE", 6},
    {38, "SCENARIOSTATE", 4},
    {39, "SCOUTSTATE", 6},
    {40, "SC_OFFMEN_STATE", 6},
    {41, "SC_OFFPLAYS_STATE", 6},
    {42, "SC_DEFMEN_STATE", 6},
    {43, "SC_DEFPLAYS_STATE", 6},
    {45, "OC_PLAY_STATE", 21},
    {46, "OC_BC_STATE", 22},
    {47, "OC_FORMATION_STATE", 23},
    {49, "OC_PATTERN_STATE", 24},
    {50, "DC_FORMATION_STATE", 41},
    {52, "DC_SHIFT_STATE", 42},
    {53, "DC_COVERAGE_STATE", 43},
    {54, "DC_KEY_STATE", 45},
    {55, "DC_BLITZ_STATE", 46},
    {56, "INFOSTATE", 1},
    {63, "SEASON_WEEK_STATE", 51},
    {68, "RESULTSSTATE", 10},
    {69, "ANIMATE_STATE", 3},
};

/// The four lists of the help screen. Each shows the titled records of its
/// range except record 4, which only the scenario state opens.
struct TopicGroup {
    const char* name;
    int first;
    // Inclusive, as the loop over the groups runs to n <= last.
    int last;
};
constexpr TopicGroup kTopicGroups[] = {
    {"General", 0, 11},
    {"Offense", 20, 30},
    {"Defense", 40, 49},
    {"Season", 50, 56},
};
// Topic 57 lies in no group above, so it is covered through kStateTopics. It also fixes the size
// of the shipped file: topics 0 to 57 make 58 records.
constexpr int kHighestTopic = 57;  // the team-season screen's topic

/// The advice records the assistant coach can choose, by situation. Records
/// 108, 109 and 122 sit inside their groups but no situation leads to them,
/// nor to 176-179; the file gives them a text all the same.
struct AdviceGroup {
    const char* situation;
    int first;
    // Inclusive; a group of one record has first equal to last, as with record 4.
    int last;
};
constexpr AdviceGroup kAdviceGroups[] = {
    {"offense: fourth down, punt", 0, 1},
    {"offense: fourth down, field goal", 2, 3},
    {"offense: run out the clock", 4, 4},
    {"offense: desperate", 5, 7},
    {"offense: grinding", 8, 9},
    {"offense: inside own 5", 10, 21},
    {"offense: inside own 15", 22, 24},
    {"offense: two-minute or must score", 25, 43},
    {"offense: inside the opponent's 5", 44, 45},
    {"offense: field-goal range", 46, 49},
    {"offense: early in the game", 50, 56},
    {"offense: working well", 57, 63},
    {"offense: running well", 64, 70},
    {"offense: passing well", 71, 77},
    {"offense: both poor", 78, 84},
    {"offense: adequate", 85, 91},
    {"defense: desperate or must-score opponent", 92, 95},
    {"defense: grinding opponent", 96, 97},
    {"defense: opponent inside its own 5", 98, 107},
    {"defense: opponent inside its own 15", 110, 111},
    {"defense: two-minute opponent", 112, 121},
    {"defense: two-minute opponent needing two scores", 123, 127},
    {"defense: opponent inside our 5", 128, 129},
    {"defense: opponent in field-goal range", 130, 133},
    {"defense: early in the game", 134, 140},
    {"defense: opponent's offense working well", 141, 147},
    {"defense: opponent running well", 148, 154},
    {"defense: opponent passing well", 155, 161},
    {"defense: opponent's offense poor", 162, 168},
    {"defense: opponent's offense adequate", 169, 175},
};

/// A zero-terminated field: its text, or a failure when no terminator lies
/// within the field or a character is one the bitmap fonts do not have.
::testing::AssertionResult read_field(const std::vector<uint8_t>& file, size_t offset, size_t width,
                                      bool allow_newlines, std::string* out) {
    // Checked before any byte is read, so the loop can index the file freely. The whole field must
    // lie inside the file, even when its text is short.
    if (offset + width > file.size()) return ::testing::AssertionFailure() << "past the end";
    // Clearing first lets callers reuse one string for several fields without text left over from
    // the last one.
    out->clear();
    for (size_t i = 0; i < width; ++i) {
        uint8_t c = file[offset + i];
        // Success needs the zero inside the field. "Kicking" in a title field returns at i = 7; 28
        // characters with no zero run out of the loop and fail.
        if (c == 0) return ::testing::AssertionSuccess();
        // Printable ASCII only, 0x20 to 0x7e. Newlines pass in help texts alone; titles and advice
        // must be a single line.
        bool printable = (c >= 0x20 && c <= 0x7e) || (allow_newlines && c == '\n');
        if (!printable) return ::testing::AssertionFailure() << "byte " << int(c) << " at +" << i;
        out->push_back(static_cast<char>(c));
    }
    return ::testing::AssertionFailure() << "no terminator within " << width << " bytes";
}

// Both strings stay empty for a topic that has no source.
struct HelpRecord {
    std::string title;
    std::string text;
};

/// Reads topic n, checking the reserved bytes and both fields.
void read_topic(const std::vector<uint8_t>& file, int n, HelpRecord* record) {
    // Topic 2 starts at byte 6464 and needs a file of at least 9696 bytes.
    size_t base = static_cast<size_t>(n) * kHelpRecordSize;
    // ASSERT_ macros return from the function they stand in, which must be void; that is why the
    // record comes back through a pointer. The caller goes on after such a failure, with the
    // record unfilled or filled in part.
    ASSERT_LE(base + kHelpRecordSize, file.size()) << "topic " << n << " lies past the end";
    for (size_t i = 0; i < kHelpTitleOffset; ++i) EXPECT_EQ(file[base + i], 0) << "reserved byte";
    ASSERT_TRUE(read_field(file, base + kHelpTitleOffset, kHelpTitleWidth, false, &record->title));
    ASSERT_TRUE(read_field(file, base + kHelpTextOffset, kHelpTextWidth, true, &record->text));
}

// When read_topic stops early, the fields it did not reach are still empty here, so the emptiness
// checks fail as well and name the topic.
void expect_topic_present(const std::vector<uint8_t>& file, int n) {
    HelpRecord record;
    read_topic(file, n, &record);
    EXPECT_FALSE(record.title.empty()) << "topic " << n << " has no title";
    EXPECT_FALSE(record.text.empty()) << "topic " << n << " has no text";
}

// The reserved bytes are indexed without a size check, so callers first assert that the file holds
// all 180 records. The function returns a value, which rules out ASSERT_ macros; a bad field is
// reported by EXPECT_ and whatever was read before the fault is returned.
std::string read_advice(const std::vector<uint8_t>& file, size_t n) {
    size_t base = n * kAdviceRecordSize;
    for (size_t i = 0; i < kAdviceTextOffset; ++i) EXPECT_EQ(file[base + i], 0) << "reserved byte";
    std::string text;
    EXPECT_TRUE(read_field(file, base + kAdviceTextOffset, kAdviceTextWidth, false, &text));
    return text;
}

}  // namespace

TEST(ShippedHelp, HoldsOneRecordPerTopicUpToTheHighest) {
    std::vector<uint8_t> help = read_bytes(share_dir() / "files" / "help");
    // 58 records of 3232 bytes, 187456 in all. A topic added above 57 needs kHighestTopic raised
    // with it.
    EXPECT_EQ(help.size(), (kHighestTopic + 1) * kHelpRecordSize);
}

TEST(ShippedHelp, EveryTopicAStateOpensHasTitleAndText) {
    std::vector<uint8_t> help = read_bytes(share_dir() / "files" / "help");
    for (const StateTopic& entry : kStateTopics) {
        // The failures are raised inside shared helpers, so the trace is what tells which state
        // was being checked. Several states open the same topic, 6 for instance.
        SCOPED_TRACE(std::string(entry.name) + " opens topic " + std::to_string(entry.topic));
        expect_topic_present(help, entry.topic);
    }
}

TEST(ShippedHelp, EveryListedTopicHasTitleAndText) {
    std::vector<uint8_t> help = read_bytes(share_dir() / "files" / "help");
    for (const TopicGroup& group : kTopicGroups) {
        // The range is walked without exceptions, so record 4 must have a title and a text too,
        // although the General list does not show it.
        for (int n = group.first; n <= group.last; ++n) {
            SCOPED_TRACE(std::string(group.name) + " topic " + std::to_string(n));
            expect_topic_present(help, n);
        }
    }
}

TEST(ShippedHelp, EveryRecordIsWellFormed) {
    // Records outside the lists stay all zero; the rest hold terminated,
    // printable fields with zero padding, so any reader sees the same text.
    std::vector<uint8_t> help = read_bytes(share_dir() / "files" / "help");
    // A size that is no multiple of the record size would leave a partial record that the division
    // in the loop below silently drops.
    ASSERT_EQ(help.size() % kHelpRecordSize, 0u);
    for (size_t n = 0; n < help.size() / kHelpRecordSize; ++n) {
        SCOPED_TRACE("topic " + std::to_string(n));
        HelpRecord record;
        read_topic(help, static_cast<int>(n), &record);
        // A topic is either wholly filled or wholly empty; a title without a text, or the reverse,
        // fails.
        EXPECT_EQ(record.title.empty(), record.text.empty());
        size_t base = n * kHelpRecordSize;
        // The index of the title's terminator. With a title of 7 characters it is base + 11, and
        // the bytes from there to base + 31 must be zero.
        size_t title_end = base + kHelpTitleOffset + record.title.size();
        size_t text_end = base + kHelpTextOffset + record.text.size();
        for (size_t i = title_end; i < base + kHelpTextOffset; ++i) ASSERT_EQ(help[i], 0);
        // ASSERT_ stops at the first stray byte; EXPECT_ could report thousands of failures for
        // one bad record.
        for (size_t i = text_end; i < base + kHelpRecordSize; ++i) ASSERT_EQ(help[i], 0);
    }
}

TEST(ShippedAdvice, HoldsAllRecords) {
    std::vector<uint8_t> advice = read_bytes(share_dir() / "files" / "advice");
    EXPECT_EQ(advice.size(), kAdviceRecords * kAdviceRecordSize);
}

TEST(ShippedAdvice, EveryRecordTheCoachCanChooseHasText) {
    std::vector<uint8_t> advice = read_bytes(share_dir() / "files" / "advice");
    // Guards the unchecked indexing in read_advice.
    ASSERT_EQ(advice.size(), kAdviceRecords * kAdviceRecordSize);
    for (const AdviceGroup& group : kAdviceGroups) {
        for (int n = group.first; n <= group.last; ++n) {
            SCOPED_TRACE(std::string(group.situation) + ", record " + std::to_string(n));
            EXPECT_FALSE(read_advice(advice, static_cast<size_t>(n)).empty());
        }
    }
}

TEST(ShippedAdvice, EveryRecordIsWellFormed) {
    std::vector<uint8_t> advice = read_bytes(share_dir() / "files" / "advice");
    ASSERT_EQ(advice.size(), kAdviceRecords * kAdviceRecordSize);
    for (size_t n = 0; n < kAdviceRecords; ++n) {
        SCOPED_TRACE("record " + std::to_string(n));
        std::string text = read_advice(advice, n);
        // Stricter than the test above: records that no situation leads to, such as 108 or 179,
        // need a text as well.
        EXPECT_FALSE(text.empty());
        size_t base = n * kAdviceRecordSize;
        // Starts at the terminator and runs to the record's end, so nothing may follow the text.
        for (size_t i = base + kAdviceTextOffset + text.size(); i < base + kAdviceRecordSize; ++i)
            ASSERT_EQ(advice[i], 0);
    }
}

TEST(ShippedTexts, AreWhatTheSourcesGenerate) {
    // The build's files come from the committed sources alone: generating them
    // again gives the same bytes.
    TempDir dir;
    fs::path tool = bin_dir() / "kv_text_gen";
    fs::path help = dir.path() / "help";
    fs::path advice = dir.path() / "advice";
    // The help source is a whole directory, the advice source a single file. The single quotes
    // keep paths with spaces in one argument, and 2>&1 joins the error stream to the output, so
    // the tool's message can show in the failure text.
    CommandResult r1 =
        run_command("'" + tool.string() + "' help '" + (source_dir() / "assets" / "help").string() +
                    "' '" + help.string() + "' 2>&1");
    // Stops here on a failed run, as the comparison below needs the generated file.
    ASSERT_EQ(r1.status, 0) << r1.out;
    CommandResult r2 = run_command("'" + tool.string() + "' advice '" +
                                   (source_dir() / "assets" / "advice" / "advice.txt").string() +
                                   "' '" + advice.string() + "' 2>&1");
    ASSERT_EQ(r2.status, 0) << r2.out;
    // Vector equality compares the sizes and then every byte, padding included. An edit to the
    // sources without a rebuild of the shared files shows up here.
    EXPECT_EQ(read_bytes(help), read_bytes(share_dir() / "files" / "help"));
    EXPECT_EQ(read_bytes(advice), read_bytes(share_dir() / "files" / "advice"));
}

// ---------------------------------------------------------------------------
// The generator on small sources built here.

namespace {

// Each test writes its sources into src_, runs the generator and inspects the file at out().
// GoogleTest builds a new fixture object per test, so no source or output carries over between
// tests.
class TextGen : public ::testing::Test {
  protected:
    void write_source(const std::string& name, const std::string& content) {
        // The directory may be gone: the test of bad help sources removes it between its cases.
        fs::create_directories(src_.path());
        write_bytes(src_.path() / name, std::vector<uint8_t>(content.begin(), content.end()));
    }

    CommandResult run(const std::string& kind, const fs::path& source) {
        fs::path tool = bin_dir() / "kv_text_gen";
        return run_command("'" + tool.string() + "' " + kind + " '" + source.string() + "' '" +
                           out().string() + "' 2>&1");
    }

    CommandResult run_help() { return run("help", src_.path()); }
    CommandResult run_advice() { return run("advice", src_.path() / "advice.txt"); }
    // Only a path; the fixture never creates the file. Its existence after a run therefore shows
    // that the generator wrote it.
    fs::path out() const { return out_.path() / "generated"; }

    /// A complete advice table, record n reading "Advice n.".
    static std::string advice_table(int records) {
        // The comment line makes every table built here also check that the generator skips such
        // lines.
        std::string table = "# a comment line\n";
        // Numbers run from 0 to records - 1, so advice_table(179) ends with record 178 and leaves
        // 179 out.
        for (int n = 0; n < records; ++n)
            table += std::to_string(n) + " Advice " + std::to_string(n) + ".\n";
        return table;
    }

    TempDir src_;
    // Kept apart from src_, since the help generator is given all of src_ as its source and the
    // output must not lie among the topics.
    TempDir out_;
};

}  // namespace

TEST_F(TextGen, HelpTextKeepsParagraphsAndListLines) {
    // The leading zero does not matter: "02.txt" is topic 2. The first line is the title, and the
    // rest mixes wrapped lines, a blank line, list items and an indented continuation.
    write_source("02.txt",
                 "Kicking\n"
                 "\n"
                 "A kickoff starts\n"
                 "every half.\n"
                 "\n"
                 "Choose a kick:\n"
                 "- Deep: as far\n"
                 "  as he can.\n"
                 "- Squib: short.\n"
                 "After the list.\n");
    CommandResult r = run_help();
    ASSERT_EQ(r.status, 0) << r.out;

    std::vector<uint8_t> file = read_bytes(out());
    ASSERT_EQ(file.size(), 3 * kHelpRecordSize);  // topics 0 and 1 stay empty
    HelpRecord record;
    read_topic(file, 2, &record);
    EXPECT_EQ(record.title, "Kicking");
    // Wrapped lines are joined by one space and a blank line stays as a paragraph break. A "- "
    // line starts a new line, an indented line continues its item, and an unindented line after
    // the list starts a line of its own. The final newline is dropped.
    EXPECT_EQ(record.text,
              "A kickoff starts every half.\n\n"
              "Choose a kick:\n- Deep: as far as he can.\n- Squib: short.\nAfter the list.");
    for (int n = 0; n < 2; ++n) {
        read_topic(file, n, &record);
        EXPECT_TRUE(record.title.empty() && record.text.empty()) << "topic " << n;
    }
}

TEST_F(TextGen, FieldsFilledToTheLastCharacterFit) {
    // The longest values that fit: 27 + 1 bytes fill the title field and 3199 + 1 the text field.
    write_source("0.txt", std::string(27, 'T') + "\n\n" + std::string(3199, 'x') + "\n");
    CommandResult r = run_help();
    ASSERT_EQ(r.status, 0) << r.out;
    HelpRecord record;
    read_topic(read_bytes(out()), 0, &record);
    EXPECT_EQ(record.title.size(), 27u);
    EXPECT_EQ(record.text.size(), 3199u);
}

TEST_F(TextGen, BadHelpSourceFailsNamingTheTopic) {
    struct Case {
        const char* label;
        const char* file;
        std::string content;
        // A part of the expected output, looked up with find, so the wording around it may change
        // freely.
        const char* message;
    };
    // The two length cases are one character over the limits, 28 for 27 and 3200 for 3199.
    // "07.txt" must be reported as topic 7, by number and not by spelling.
    const Case cases[] = {
        {"title too long", "07.txt", std::string(28, 'T') + "\n\ntext\n", "help topic 7 ("},
        {"text too long", "21.txt", "Title\n\n" + std::string(3200, 'x') + "\n", "help topic 21 ("},
        {"empty title", "3.txt", "\n\ntext\n", "help topic 3 ("},
        {"empty text", "4.txt", "Title\n\n\n", "help topic 4 ("},
        {"not ASCII", "5.txt", "Title\n\nCaf\xc3\xa9\n", "not printable ASCII"},
        {"tab", "6.txt", "Title\n\n\tindented\n", "not printable ASCII"},
        {"not a number", "intro.txt", "Title\n\ntext\n", "topic number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the previous case's bad source. Left in place it would make the next run fail
        // for the wrong reason.
        fs::remove_all(src_.path());
        // A valid topic stands beside each bad one, so the failure comes from the bad file, and a
        // good source must not lead to a partly written output.
        write_source("01.txt", "Good\n\nA good topic.\n");
        write_source(c.file, c.content);
        CommandResult r = run_help();
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(out())) << "a failed run leaves no file";
    }
}

TEST_F(TextGen, TooLongTextMessageGivesBothLengths) {
    write_source("21.txt", "Title\n\n" + std::string(3200, 'x') + "\n");
    CommandResult r = run_help();
    EXPECT_EQ(r.status, 1);
    // 3199 is the field width of 3200 less the terminator.
    EXPECT_NE(r.out.find("the text is 3200 characters long; the field holds 3199"),
              std::string::npos)
        << r.out;
}

TEST_F(TextGen, TwoSourcesForOneTopicFail) {
    // Two different file names that give the same number. The generator must refuse them, not let
    // one replace the other.
    write_source("7.txt", "One\n\ntext\n");
    write_source("07.txt", "Two\n\ntext\n");
    CommandResult r = run_help();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("help topic 7: two sources"), std::string::npos) << r.out;
}

TEST_F(TextGen, AdviceTableFillsEveryRecord) {
    // advice_table(179) supplies records 0 to 178; the last record is added by hand over two
    // lines, to show that an indented line is joined to its record by a single space.
    write_source("advice.txt", advice_table(179) + "179 Last\n  record.\n");
    CommandResult r = run_advice();
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<uint8_t> file = read_bytes(out());
    ASSERT_EQ(file.size(), kAdviceRecords * kAdviceRecordSize);
    EXPECT_EQ(read_advice(file, 0), "Advice 0.");
    EXPECT_EQ(read_advice(file, 179), "Last record.");
}

TEST_F(TextGen, BadAdviceTableFailsNamingTheRecord) {
    struct Case {
        const char* label;
        std::string table;
        const char* message;
    };
    // Records 0 to 6, a record 7 of 600 characters, then 8 to 179. The table is otherwise
    // complete, so the length is its only fault.
    std::string long_record = advice_table(7) + "7 " + std::string(600, 'x') + "\n";
    for (int n = 8; n < 180; ++n) long_record += std::to_string(n) + " ok\n";
    // Records 0 to 11 and 13 to 179, with 12 left out in the middle.
    std::string gap = advice_table(12);
    for (int n = 13; n < 180; ++n) gap += std::to_string(n) + " ok\n";
    // The same table as long_record with one character less: 599 and the terminator fill the 600
    // bytes.
    std::string fitting = advice_table(7) + "7 " + std::string(599, 'x') + "\n";
    for (int n = 8; n < 180; ++n) fitting += std::to_string(n) + " ok\n";
    const Case cases[] = {
        {"too long", long_record, "advice record 7: the text is 600 characters long"},
        {"a record left out", gap, "advice record 12: missing"},
        {"the table ends early", advice_table(179), "advice record 179: missing"},
        {"one record too many", advice_table(181), "advice record 180"},
        {"continuation first", "  floating\n" + advice_table(180), "continues no record"},
        {"fits exactly", fitting, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears any output of an earlier case, so the existence check at the end speaks for this
        // run alone, whatever the order of the cases.
        fs::remove(out());
        write_source("advice.txt", c.table);
        CommandResult r = run_advice();
        // A case without a message is one that must succeed; the checks for a failed run are
        // skipped for it.
        if (std::string(c.message).empty()) {
            EXPECT_EQ(r.status, 0) << r.out;
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(out()));
    }
}
