/*
 * Compares the text a TextLine builds with text made another way: snprintf for numbers and
 * lengths, a hand-written table for capital letters. Each case fills a fresh line by streaming or
 * by capitalized, then reads it back through c_str. The length test also reads it through copy_to,
 * into a buffer of exactly 80 bytes.
 */
#include "core/text_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The longest text here, "to the -2147483648!", has 19 characters, so 32 bytes hold it with its
// terminator.
std::string printed(const char* format, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

TEST(TextLineTest, NumbersReadAsPrintfWritesThem) {
    std::vector<int> values{INT_MIN, INT_MIN + 1, -1000000,    -128,
                            127,     1000000,     INT_MAX - 1, INT_MAX};
    for (int v = -1100; v <= 1100; ++v) values.push_back(v);
    for (int v : values) {
        TextLine line;
        line << "to the " << v << "!";
        EXPECT_EQ(std::string(line.c_str()), printed("to the %d!", v)) << v;
    }
}

// The line holds what snprintf into a large buffer would give, and turns
// empty from 80 characters on, however the text was put together.
TEST(TextLineTest, TextsOfEightyCharactersOrMoreTurnEmpty) {
    for (size_t name_length = 0; name_length <= 100; ++name_length) {
        std::string name(name_length, 'x');
        for (int yards : {-99, -5, 0, 7, 85}) {
            char buf[256];
            std::snprintf(buf, sizeof buf, "%s to %s for %d yards", name.c_str(), name.c_str(),
                          yards);
            std::string whole = buf;
            std::string expected = whole.size() < 80 ? whole : "";

            TextLine line;
            line << name << " to " << name << " for " << yards << " yard"
                 << "s";
            EXPECT_EQ(std::string(line.c_str()), expected) << name_length << " " << yards;
            // whole is never empty here, so empty() must answer false even when the text has
            // turned empty for its length.
            EXPECT_EQ(line.empty(), whole.empty());

            char dest[80];
            std::memset(dest, '#', sizeof dest);
            line.copy_to(dest);
            EXPECT_EQ(std::string(dest), expected);
            // With 20 characters, dest[20] is the terminator and dest[21] must still hold its '#'.
            if (expected.size() + 1 < sizeof dest) {
                EXPECT_EQ(dest[expected.size() + 1], '#');
            }
        }
    }
}

// A space or tab starts a word, a hyphen or apostrophe does not. A digit or the byte e9 leaves the
// capital to the next letter, as in 2Nd.
TEST(TextLineTest, CapitalizedTouchesOnlyTheAppendedWords) {
    struct Case {
        const char* before;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"to the ", "NEW HAVEN", "to the New Haven"},
        {"to the ", "st. louis bay", "to the St. Louis Bay"},
        {"", "o'NEIL\tmcKAY", "O'neil\tMckay"},
        {"AB ", "", "AB "},
        {"x", "  2nd  wAVE-riders", "x  2Nd  Wave-riders"},
        {"", "\xe9LAN", "\xe9Lan"},
    };
    for (const Case& c : cases) {
        TextLine line(c.before);
        line.capitalized(c.name);
        EXPECT_EQ(std::string(line.c_str()), c.expected) << c.name;
    }
}

}  // namespace
