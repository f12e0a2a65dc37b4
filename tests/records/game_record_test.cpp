/*
 * Pins the byte layout of the game record, in memory and on disk, and the states the button
 * operations leave. The layout tests view the record as raw bytes and compare offsets, total size
 * and a two-byte read with literal numbers, so a moved or resized field fails here.
 */
#include "records/game_record.h"

#include <gtest/gtest.h>

#include "core/choice_buttons.h"
#include "core/league_fixture.h"

TEST(GameRecord, ComputerControlReadAsOneWord) {
    struct Case {
        uint8_t home, visitor;
        int16_t word;
        bool simulated;
    };
    // Home is the low byte of the little-endian word, so home 0 and visitor 1 read as 1 * 256 =
    // 256.
    for (Case c : {Case{0, 0, 0, false}, Case{1, 0, 1, false}, Case{0, 1, 256, false},
                   Case{1, 1, 257, true}}) {
        SCOPED_TRACE(c.word);
        game_s g{};
        g.comp_controlled[0] = c.home;
        g.comp_controlled[1] = c.visitor;
        int16_t raw;
        std::memcpy(&raw, reinterpret_cast<const uint8_t*>(&g) + 144, sizeof raw);
        EXPECT_EQ(raw, c.word);
        EXPECT_EQ(comp_controlled_word(g), c.word);
        EXPECT_EQ(both_sides_computer(g), c.simulated);
    }
}

TEST(GameRecord, FileImageRoundTripsEveryByte) {
    kvtest::LeagueDirs dirs;
    game_s out{};
    uint8_t* raw = reinterpret_cast<uint8_t*>(&out);
    // As 31 is odd, any 256 consecutive bytes all differ, which exposes small shifts; the last is
    // 47031 * 31 + 7, wrapping to 48.
    for (size_t i = 0; i < sizeof out; ++i) raw[i] = static_cast<uint8_t>(i * 31 + 7);
    ASSERT_TRUE(writeWholeFile("game", &out, sizeof out));
    std::vector<uint8_t> bytes = kvtest::read_bytes(dirs.writable("game"));
    ASSERT_EQ(bytes.size(), 47032u);
    EXPECT_EQ(std::memcmp(bytes.data(), &out, sizeof out), 0);
    EXPECT_EQ(bytes[47031], raw[47031]);
}

TEST(GameRecord, CallPointersStayOnTheRecord) {
    reset_all_records();
    EXPECT_EQ(reinterpret_cast<uint8_t*>(curr_offcall), reinterpret_cast<uint8_t*>(&game) + 274);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(curr_defcall), reinterpret_cast<uint8_t*>(&game) + 416);
    EXPECT_EQ(tackler, -1);
}

TEST(ChoiceButtons, EveryOperationSetsItsState) {
    button_s table[4] = {};
    button_on(table, 0);
    hide_button(table, 1);
    ghost(table, 2);
    conditional_on(table, 3, 0);
    EXPECT_EQ(table[0].state, kButtonSelected);
    EXPECT_EQ(table[1].state, kButtonHidden);
    EXPECT_EQ(table[2].state, kButtonGreyed);
    EXPECT_EQ(table[3].state, kButtonSelected);  // the condition is not consulted
    // These calls start from the states left above: entry 0 goes from selected to greyed, entry 2
    // from greyed to selectable.
    conditional_ghost(table, 0, 1);
    conditional_off(table, 2, 1);
    button_off(table, 3);
    EXPECT_EQ(table[0].state, kButtonGreyed);
    EXPECT_EQ(table[2].state, kButtonSelectable);
    EXPECT_EQ(table[3].state, kButtonSelectable);
}
