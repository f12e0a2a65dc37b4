#include "league/stat_format.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct FractionCase {
    int n, d;
    const char* text;
};

TEST(StatFormat, FractionsToOneDecimal) {
    const FractionCase cases[] = {
        {7, 3, "2.3"},  // to the nearest tenth
        {10, 3, "3.3"},
        {5, 2, "2.5"},
        {4391, 598, "7.3"},    // 7.34: a season's passing average
        {4116, 595, "6.9"},    // 6.92
        {34700, 583, "59.5"},  // 59.52 %
        {35, 6, "5.8"},        // 5.83
        {117, 20, "5.9"},      // 5.85: a half goes up
        {1, 4, "0.3"},
        {-1, 4, "-0.3"},  // and a negative half away from zero
        {-1, 11, "-0.1"},
        {-1, 30, "0.0"},  // -0.03 reads 0.0
        {20, 4, "5.0"},
        {0, 0, "0.0"},
        {5, 0, "0.0"},
        {5, -2, "0.0"},
        {-7, 2, "-3.5"},
        {-1, 2, "-0.5"},  // a quotient between -1 and 0 keeps its sign
        {-1, 20, "-0.1"},
        {19, 2, "9.5"},
        {299, 30, "10.0"},    // 9.97: the tenth rounds up into the whole part
        {-299, 30, "-10.0"},  // and down into it
        {2147483647, 2147483646, "1.0"},
        {2147483647, 3, "715827882.3"},
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        EXPECT_EQ(fraction_text(c.n, c.d), c.text);
    }
    fraction_s f = compute_fraction(-7, 2);
    EXPECT_EQ(f.whole, -3);
    EXPECT_EQ(f.tenth, 5);
    EXPECT_FALSE(f.negative);
    f = compute_fraction(-1, 2);
    EXPECT_EQ(f.whole, 0);
    EXPECT_EQ(f.tenth, 5);
    EXPECT_TRUE(f.negative);
}

struct ItostrCase {
    int value, width, minus;
    const char* text;
};

TEST(StatFormat, ItostrPadsAndSigns) {
    const ItostrCase cases[] = {
        {12, 5, 1, "  -12"},  // a stored loss shown with its sign
        {12, 2, 1, "12"},     // no leading space: no sign
        {12, 5, 0, "   12"}, {-12, 5, 1, "  -12"},
        {0, 3, 1, " -0"},    {123456, 3, 0, "123456"},  // longer than the field: not cut
        {7, 0, 0, "7"},
    };
    for (const ItostrCase& c : cases) {
        SCOPED_TRACE(c.text);
        char buf[32];
        EXPECT_STREQ(itostr(buf, c.value, c.width, c.minus), c.text);
    }
}

TEST(StatFormat, ItostrNeverWritesPastItsBuffer) {
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    char guard[4] = {'g', 'g', 'g', 'g'};
    itostr(buf, 5, 12, 20, 0);  // a width far beyond the buffer
    EXPECT_EQ(std::strlen(buf), 4u);
    EXPECT_STREQ(buf, "  12");
    itostr(buf, 5, -2147483647 - 1, 2, 0);  // the digits alone do not fit
    EXPECT_STREQ(buf, "-214");
    itostr(buf, 1, 99, 3, 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(guard[0], 'g');
    EXPECT_EQ(guard[3], 'g');
}

TEST(StatFormat, LongestPlaysCarryTheTouchdownMark) {
    EXPECT_EQ(cnvt_longest(100), 100);
    EXPECT_EQ(cnvt_longest(145), 45);
    EXPECT_EQ(cnvt_longest(-3), -3);
    EXPECT_EQ(longest_text(145), "     45T");
    EXPECT_EQ(longest_text(45), "     45  ");
    EXPECT_EQ(longest_text(-3), "     -3  ");
}

TEST(StatFormat, PasserRating) {
    // Every part at its cap: the perfect rating.
    float perfect = qbRatingFromValues(20, 20, 0, 400, 8);
    EXPECT_NEAR(perfect, 158.333f, 0.001f);
    EXPECT_EQ(rating_text(perfect), "158.3");
    EXPECT_EQ(qbRatingFromValues(0, 0, 0, 0, 0), 0.0f);
    // Every part at its floor: 10 attempts, 1 completion, 5 interceptions, 10 yards.
    EXPECT_EQ(qbRatingFromValues(10, 1, 5, 10, 0), 0.0f);
    // A season line: 500 attempts, 320 completions, 3800 yards, 28 TD, 10 INT.
    EXPECT_EQ(rating_text(qbRatingFromValues(500, 320, 10, 3800, 28)), "97.4");
}

}  // namespace
