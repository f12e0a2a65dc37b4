/*
 * Holds the constant data of play calling: names, screen groups, route lists and preset defences.
 * In the name and preset tables a row's position is its code, so moving a row changes what that
 * code means. The group tables hold codes as values instead, and code_group_of searches them for
 * the group of a code. The route lists are also turned into a table of places at compile time, so
 * a route's place is read without a search.
 */
#include "playcalling/call_tables.h"

const off_play_s off_play[kNumPlays] = {
    {"Plunge", 0},
    {"Trap", 0},
    {"Draw", 0},
    {"Kneel", 0},
    {"Off Lt Tackle", 1},
    {"Off Rt Tackle", 1},
    {"Counter Lt", 1},
    {"Counter Rt", 1},
    {"Sweep Lt", 2},
    {"Sweep Rt", 2},
    {"Reverse", 2},
    {"QB Option", 2},
    {"Short Pass", 3},
    {"Medium Pass", 3},
    {"Long Pass", 3},
    {"Screen", 4},
    {"HB Pass", 4},
    {"Flea Flicker", 4},
    {"Hail Mary", 4},
    {"Punt", 5},
    {"", 5},
    {"", 5},
    {"", 5},
};

// Both ends of a range count: MIDDLE RUNS covers plays 0 to 3. Plays 21 and 22 lie outside all six
// ranges.
const category_list_s category_list[6] = {
    {"MIDDLE RUNS", 0, 3}, {"INSIDE RUNS", 4, 7},     {"OUTSIDE RUNS", 8, 11},
    {"PASSES", 12, 14},    {"SPECIAL PLAYS", 15, 18}, {"KICKS", 19, 20},
};

// The unused slots behind a short list hold 0, which is also the code of the Plunge, so the count
// must match the list. QB Option, play 11, is in no group here.
const code_group_s hardCoreOffensiveCategoryGroup[7] = {
    {"Middle Runs", 5, {3, 0, -1, 1, 2}}, {"Inside Runs", 4, {4, 5, 6, 7}},
    {"Outside Runs", 3, {8, 9, 10}},      {"Passes", 5, {15, 12, 13, 14, 18}},
    {"Trick Plays", 2, {16, 17}},         {"Punt", 4, {19, 100, 101, 102}},
    {"Fieldgoal", 3, {20, 103, 104}},
};

// Formations 12 to 14 are in no group, so a search for one of them gives -1.
const code_group_s offensiveFormationGroup[3] = {
    {"Better Runs", 4, {1, 2, 3, 6}},
    {"Balanced", 4, {0, 7, 4, 5}},
    {"Better Passing", 4, {11, 8, 9, 10}},
};

const code_group_s hardCoreDefensiveFormationGroup[3] = {
    {"Better Vs Runs", 2, {5, 6}},
    {"Balanced", 2, {2, 0}},
    {"Better Vs Passes", 2, {3, 4}},
};

const code_group_s casualDefensiveStrategyGroup[2] = {
    {"Run Defenses", 5, {0, 1, 2, 3, 4}},
    {"Pass Defenses", 5, {5, 6, 7, 8, 9}},
};

const char* const formation_str[kNumOffFormations] = {
    "Pro Set",     "Pro I",         "Power-I Rt", "Power I Lt", "Far",
    "Near",        "Short Yardage", "One Back",   "Twins",      "Shotgun",
    "Shotgun-4WR", "Trips",         "Wildcat",    "No Back",    "Pistol",
};

const char* const strength_str[2] = {"Rt", "Lt"};
const char* const strength_str_long[2] = {"Right", "Left"};
const char* const strength_fullstr[2] = {"RIGHT", "LEFT"};
const char* const motion_str[4] = {"No One", "Flanker", "Flanker 2", "Halfback"};
const char* const motion_str_short[4] = {"None", "FL", "FL 2", "HB"};
const uint8_t motion_idx[4] = {0, 3, 22, 1};

const char* const pattern_str[kNumRoutes] = {
    "Circle",    "Flat",       "Flare",     "Delay",    "Shovel",     "Zoom",        "Hitch",
    "Quick Out", "Slant",      "Slant Out", "Slant In", "Square Out", "Sideline",    "Square In",
    "Cross",     "Hook",       "Come Back", "Fade",     "Fly",        "Hook And Go", "Post",
    "Corner",    "Out And Up", "Screen",    "Hot",
};

// The extern declarations in the header give these constexpr arrays external linkage; without them
// the arrays would be private to this unit.
constexpr int8_t RB_sp_patterns[5] = {0, 1, 2, 3, 4};
constexpr int8_t TE_sp_patterns[3] = {9, 10, 3};
constexpr int8_t WR_sp_patterns[4] = {5, 6, 7, 8};
constexpr int8_t RB_mp_patterns[4] = {11, 12, 15, 16};
constexpr int8_t TE_mp_patterns[5] = {11, 12, 15, 16, 14};
constexpr int8_t WR_mp_patterns[7] = {11, 12, 15, 16, 13, 17, 14};
constexpr int8_t RB_lp_patterns[4] = {18, 20, 21, 22};
constexpr int8_t TE_lp_patterns[4] = {19, 18, 20, 21};
constexpr int8_t WR_lp_patterns[4] = {19, 18, 20, 21};

int code_group_of(const code_group_s* groups, int count, int code) {
    // The scan stops at the group's count. Running over all seven slots would find code 0 in the
    // zero filler of a shorter group.
    for (int g = 0; g < count; ++g)
        for (int i = 0; i < groups[g].count; ++i)
            if (groups[g].codes[i] == code) return g;
    return -1;
}

// Rows follow RouteClass, columns the pass category. The counts are typed in by hand: a route
// added to an array needs its count raised here, or it gets no place.
constexpr route_list_s route_lists[3][3] = {
    {{RB_sp_patterns, 5}, {RB_mp_patterns, 4}, {RB_lp_patterns, 4}},
    {{TE_sp_patterns, 3}, {TE_mp_patterns, 5}, {TE_lp_patterns, 4}},
    {{WR_sp_patterns, 4}, {WR_mp_patterns, 7}, {WR_lp_patterns, 4}},
};

namespace {

// The offence looks the places up after each call, five routes at a time.
constexpr route_places_s make_route_places() {
    route_places_s p{};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) {
            // The table starts out as zeros, and 0 is a real place, the first in a list, so "not
            // offered" has to be written in explicitly.
            for (int8_t& place : p.at[c][k]) place = -1;
            // From the back, so that a route listed twice keeps its first place.
            const route_list_s& list = route_lists[c][k];
            // Square In (13) stands at index 4 of WR_mp_patterns, so at[2][1][13] becomes 4. A
            // code outside the table would stop the build, as this runs in a constant expression.
            for (int i = list.count - 1; i >= 0; --i)
                p.at[c][k][list.codes[i]] = static_cast<int8_t>(i);
        }
    return p;
}

}  // namespace

constexpr route_places_s route_places = make_route_places();

const char* const def_formation_str[kNumDefFormations] = {
    "Four-Three", "Flex", "Three-Four", "Nickel", "Prevent", "Short Yardage", "Goal Line",
};
const char* const defcall_str[2] = {"Run", "Pass"};
const char* const def_coverage_str[3] = {"Man to Man", "2-Deep Zone", "3-Deep Zone"};
const char* const def_shift_str[kNumShifts] = {"Normal", "Over", "Under", "Tight", "Wide", "Stunt"};

// The row is the preset number, and casual_calls.cpp picks rows by literal number, so the order is
// fixed. No two rows agree in formation, focus, coverage and shift together, so a match on those
// four is unambiguous.
const def_strategy_s defensiveStrategy[kNumStrategies] = {
    {kDefShortYardage, kFocusRun, kCoverMan, kShiftNormal, 0},
    {kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftOver, 0},
    {kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftNormal, 0},
    {kDefThreeFour, kFocusRun, kCoverTwoDeep, kShiftNormal, 0},
    {kDefFourThree, kFocusRun, kCoverMan, kShiftNormal, 1},
    {kDefThreeFour, kFocusRun, kCoverMan, kShiftNormal, 0},
    {kDefThreeFour, kFocusPass, kCoverMan, kShiftNormal, 0},
    {kDefNickel, kFocusPass, kCoverTwoDeep, kShiftStunt, 0},
    {kDefPrevent, kFocusPass, kCoverThreeDeep, kShiftNormal, 0},
    {kDefFourThree, kFocusPass, kCoverMan, kShiftStunt, 1},
};

const char* const defStrategyTitle[kNumStrategies] = {
    "Short Yardage Defense", "Focus on Middle Runs", "Focus on Inside Runs",
    "Focus on Outside Runs", "Blitz against Runs",   "Defend against Screens",
    "Defend Short Passes",   "Defend Medium Passes", "Defend Long Passes",
    "Blitz against Passes",
};
