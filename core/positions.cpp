/*
 * Maps roster slots, line-up positions, hole numbers and similar indexes to fixed display strings.
 * Slots and positions are separate numberings, so an index from one gives a wrong name in the
 * other. The tables have no bounds check of their own, while the get functions answer bad indexes
 * with a fallback text. Results point to string literals, which callers must neither change nor
 * free.
 */
#include "core/positions.h"

// Entries 22 to 24 repeat FL, TE and SE, and 28 and 29 are both DB, so a name does not lead back
// to one index.
const char* const position_str[30] = {
    "QB", "HB",  "FB",  "FL",  "SE",  "TE",   "LT",   "LG",   "CTR", "RG",
    "RT", "DLE", "DLT", "DRT", "DRE", "LOLB", "MLB",  "ROLB", "LCB", "WS",
    "SS", "RCB", "FL",  "TE",  "SE",  "NT",   "RILB", "LILB", "DB",  "DB",
};

const char* const long_position_str[30] = {
    "Quarterback", "Halfback",    "Fullback",
    "Flanker",     "Split End",   "Tight End",
    "NA",          "NA",          "NA",
    "NA",          "NA",          "NA",
    "NA",          "NA",          "NA",
    "LOLB",        "MLB",         "ROLB",
    "Left CB",     "Weak Safety", "Strong Safety",
    "Right CB",    "Flanker 2",   "Tight End 2",
    "Split End 2", "NT",          "RILB",
    "LILB",        "DB",          "DB",
};

// The last entry ends in a space, giving it three characters like the others.
const char* const off_roster_str[14] = {
    "QB1", "QB2", "HB1", "HB2", "FB1", "FB2", "TE1",
    "TE2", "TE3", "SE1", "SE2", "FL1", "FL2", "WR ",
};

// Holes share names, and entry 3 is empty, so an empty result from getHole does not prove that the
// number was out of range.
const char* const holeString[10] = {"2 ", "2 ", "2 ", "", "3 ", "4 ", "3 ", "4 ", "7 ", "8 "};
const char* const positionRunningDesignation[6] = {"1", "2", "3", "Z", "X", "Y"};
const char* const ordinal_str[5] = {"First", "Second", "Third", "Fourth", "Fifth"};
const char* const down_str[4] = {"First", "Second", "Third", "Fourth"};
const char* const down_num_str[4] = {"1st", "2nd", "3rd", "4th"};
const char* const direction_str[2] = {"SOUTH", "NORTH"};
const char* const weather_str[7] = {"Clear Skies", "Moderate Rain", "Pouring Rain", "Snow",
                                    "Mild",        "Strong",        "Very Strong"};
const char* const rain_str[4] = {"CLEAR SKIES", "LIGHT RAIN", "HEAVY RAIN", "SNOW"};
const char* const wind_str[3] = {"MILD", "STRONG", "EXTREME"};

// Counts the second quarterback, halfback and fullback, the third tight end and the extra
// receiver. Slots 7, 10 and 12 are not counted, though their names end in 2.
bool isBackupOffensivePlayer(int slot) {
    return slot == 1 || slot == 3 || slot == 5 || slot == 8 || slot == 13;
}

// Covers quarterback to tight end and the repeated FL, TE and SE; the linemen at 6 to 10 are left
// out.
bool isOffensiveBC(int position) {
    return (position >= 0 && position <= 5) || (position >= 22 && position <= 24);
}

const char* getHole(int hole) {
    return hole >= 0 && hole <= 9 ? holeString[hole] : "";
}

const char* getPositionRunningDesignation(int position) {
    // Must come before the range test, which would return an empty string for 22. Positions 23 and
    // 24 do get the empty string.
    if (position == 22) return "4";
    if (position < 0 || position > 5) return "";
    return positionRunningDesignation[position];
}

const char* getSimpleOffensiveRosterPosition(int slot, bool long_form) {
    // A negative slot becomes a huge unsigned value and ends as a wide receiver, as does every
    // slot above 8.
    unsigned s = static_cast<unsigned>(slot);
    if (s <= 1) return long_form ? "Quarterback" : "QB";
    if (s <= 3) return long_form ? "Halfback" : "HB";
    if (s <= 5) return long_form ? "Fullback" : "FB";
    if (s <= 8) return long_form ? "Tight End" : "TE";
    return long_form ? "Wide Rcvr" : "WR";
}

const char* getShortOffensiveRosterPosition(int slot) {
    switch (slot) {
        case 0:
            return "QB";
        case 1:
            return "QB2";
        case 2:
            return "HB";
        case 3:
            return "HB2";
        case 4:
            return "FB";
        case 5:
            return "FB2";
        case 6:
        case 7:
        case 8:
            return "TE";
        case 9:
        case 10:
            return "SE";
        case 11:
        case 12:
            return "FL";
        case 13:
            return "WR";
        default:
            return "";
    }
}

// Names the first tight end, split end and flanker without a number but numbers the later ones: 6
// gives "TE", 7 gives "TE2".
const char* getShortOffensiveRosterPosition2(int slot) {
    if (slot > 13) return "NA";
    // Negative slots leave here too and get an empty string, so the table lookup below sees only
    // 5, 7, 8, 10, 12 and 13.
    if (slot <= 4) return getShortOffensiveRosterPosition(slot);
    switch (slot) {
        case 6:
            return "TE";
        case 9:
            return "SE";
        case 11:
            return "FL";
        default:
            return off_roster_str[slot];
    }
}

const char* getLongRosterOffensivePosition(int slot) {
    switch (slot) {
        case 0:
        case 1:
            return "Quarterback";
        case 2:
        case 3:
            return "Halfback";
        case 4:
        case 5:
            return "Fullback";
        case 6:
        case 7:
        case 8:
            return "Tight End";
        case 9:
        case 10:
            return "Split End";
        case 11:
        case 12:
            return "Flanker";
        case 13:
            return "WIDE RECEIVER";
        default:
            return "";
    }
}

// Indexes 0 to 3 give an empty string here, while the short form calls them "Line".
const char* getLongRosterDefensivePosition(int index) {
    switch (index) {
        case 4:
            return "LOLB";
        case 5:
            return "ROLB";
        case 6:
            return "ILB";
        case 7:
            return "RILB";
        case 8:
            return "LB";
        case 9:
            return "LCB";
        case 10:
            return "FS";
        case 11:
            return "SS";
        case 12:
            return "RCB";
        case 13:
            return "NICKEL";
        case 14:
        case 15:
            return "DB";
        default:
            return "";
    }
}

const char* getShortRosterDefensivePosition(int index) {
    // The cast lets one comparison reject negative and too large indexes alike.
    unsigned i = static_cast<unsigned>(index);
    if (i > 15) return "";
    if (i <= 3) return "Line";
    if (i <= 8) return "LB";
    if (i == 10) return "FS";
    if (i == 11) return "SS";
    // Reached by 9 and by 12 to 15, so cornerbacks and the nickel back share one name.
    return "DB";
}
