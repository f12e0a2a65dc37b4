/*
 * Pins the texts and classes that the position lookups return for a slot or position number,
 * including numbers outside the known range. Lookups with the same signature share one table
 * through a function pointer, while the yes-or-no lookups are checked over a whole range of
 * numbers.
 */
#include "core/positions.h"

#include <gtest/gtest.h>

#include <string>

TEST(Positions, RosterPositionTexts) {
    struct Case {
        const char* what;
        const char* (*fn)(int);
        int arg;
        const char* expected;
    };
    // Unknown numbers have no common answer: for 14 one short offensive lookup gives "NA" and the
    // other an empty text. The blank in "WR " and "8 " is part of the result.
    const Case cases[] = {
        {"short2 WR keeps its blank", getShortOffensiveRosterPosition2, 13, "WR "},
        {"short WR", getShortOffensiveRosterPosition, 13, "WR"},
        {"short2 QB2", getShortOffensiveRosterPosition2, 1, "QB2"},
        {"short2 FB2", getShortOffensiveRosterPosition2, 5, "FB2"},
        {"short2 TE3", getShortOffensiveRosterPosition2, 8, "TE3"},
        {"short2 TE1", getShortOffensiveRosterPosition2, 6, "TE"},
        {"short2 beyond", getShortOffensiveRosterPosition2, 14, "NA"},
        {"short beyond", getShortOffensiveRosterPosition, 14, ""},
        {"long def lineman", getLongRosterDefensivePosition, 2, ""},
        {"long def nickel", getLongRosterDefensivePosition, 13, "NICKEL"},
        {"long def 15", getLongRosterDefensivePosition, 15, "DB"},
        {"short def lineman", getShortRosterDefensivePosition, 2, "Line"},
        {"short def LB", getShortRosterDefensivePosition, 8, "LB"},
        {"short def 9", getShortRosterDefensivePosition, 9, "DB"},
        {"short def FS", getShortRosterDefensivePosition, 10, "FS"},
        {"short def -1", getShortRosterDefensivePosition, -1, ""},
        {"long off WR", getLongRosterOffensivePosition, 13, "WIDE RECEIVER"},
        {"long off beyond", getLongRosterOffensivePosition, 14, ""},
        {"designation 22", getPositionRunningDesignation, 22, "4"},
        {"designation 3", getPositionRunningDesignation, 3, "Z"},
        {"designation 6", getPositionRunningDesignation, 6, ""},
        {"hole 3", getHole, 3, ""},
        {"hole 9", getHole, 9, "8 "},
        {"hole 10", getHole, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares characters, not addresses. It also means a lookup must return a real string for
        // every number, since std::string cannot be built from null.
        EXPECT_EQ(std::string(c.fn(c.arg)), c.expected);
    }
}

TEST(Positions, SimpleOffensivePositionReadsTheSlotUnsigned) {
    // As an unsigned number -1 is larger than any slot, so it ends up with the receivers. The flag
    // picks the long or the short wording.
    EXPECT_STREQ(getSimpleOffensiveRosterPosition(-1, true), "Wide Rcvr");
    EXPECT_STREQ(getSimpleOffensiveRosterPosition(-1, false), "WR");
    EXPECT_STREQ(getSimpleOffensiveRosterPosition(8, true), "Tight End");
    EXPECT_STREQ(getSimpleOffensiveRosterPosition(0, false), "QB");
}

TEST(Positions, Classes) {
    for (int slot = 0; slot < 14; ++slot) {
        SCOPED_TRACE(slot);
        // Slot 7 is no backup, although it lies between TE1 at 6 and TE3 at 8.
        bool backup = slot == 1 || slot == 3 || slot == 5 || slot == 8 || slot == 13;
        EXPECT_EQ(isBackupOffensivePlayer(slot), backup);
    }
    for (int pos = 0; pos < 30; ++pos) {
        SCOPED_TRACE(pos);
        // Two separate ranges count: 0 to 5, and the extra numbers 22 to 24.
        EXPECT_EQ(isOffensiveBC(pos), pos <= 5 || (pos >= 22 && pos <= 24));
    }
}
