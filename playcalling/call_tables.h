// The fixed tables of play calling: the names and groups of plays,
// formations, routes and defensive options, the route lists offered to each
// kind of receiver, and the ten preset defensive strategies.
#pragma once

#include <cstdint>

#include "records/call_codes.h"
#include "records/call_records.h"

/// One play: its name and group (0 middle, 1 inside, 2 outside run, 3 pass,
/// 4 trick play, 5 kick). Plays 20-22 have no name of their own.
struct off_play_s {
    const char* name;
    int32_t group;
};
extern const off_play_s off_play[kNumPlays];

/// The old call panel's play categories: a label and a range of play codes.
struct category_list_s {
    const char* label;
    int8_t first;
    int8_t last;
};
extern const category_list_s category_list[6];

/// A named group of codes (plays, formations or presets) in screen order.
struct code_group_s {
    const char* name;
    int8_t count;
    int8_t codes[7];
};
/// The hard-core screen's play categories. -1 stands for the quarterback
/// sneak (Plunge by slot 0); 100-104 for the sideline punt and the fakes.
extern const code_group_s hardCoreOffensiveCategoryGroup[7];
extern const code_group_s offensiveFormationGroup[3];
extern const code_group_s hardCoreDefensiveFormationGroup[3];
extern const code_group_s casualDefensiveStrategyGroup[2];
/// The place among `groups[0..count-1]` of the first group that lists
/// `code`; -1 when none does.
int code_group_of(const code_group_s* groups, int count, int code);

extern const char* const formation_str[kNumOffFormations];
extern const char* const strength_str[2];       ///< "Rt", "Lt"
extern const char* const strength_str_long[2];  ///< "Right", "Left"
extern const char* const strength_fullstr[2];   ///< "RIGHT", "LEFT"
extern const char* const motion_str[4];
extern const char* const motion_str_short[4];
extern const uint8_t motion_idx[4];  ///< role of the man in motion for motion 0-3
extern const char* const pattern_str[kNumRoutes];

/// A list of routes offered to one kind of receiver in one pass category.
struct route_list_s {
    const int8_t* codes;
    int8_t count;
};
extern const int8_t RB_sp_patterns[5];
extern const int8_t TE_sp_patterns[3];
extern const int8_t WR_sp_patterns[4];
extern const int8_t RB_mp_patterns[4];
extern const int8_t TE_mp_patterns[5];
extern const int8_t WR_mp_patterns[7];
extern const int8_t RB_lp_patterns[4];
extern const int8_t TE_lp_patterns[4];
extern const int8_t WR_lp_patterns[4];

/// Receiver classes of the route lists.
enum RouteClass : int {
    kClassBack = 0,
    kClassTightEnd = 1,
    kClassWideReceiver = 2,
};
/// The route lists by receiver class and pass category.
extern const route_list_s route_lists[3][3];
/// The route list of a receiver class (0-2) and pass category (0-2).
inline route_list_s route_list(int route_class, int pass_category) {
    if (route_class < 0 || route_class > 2) route_class = kClassWideReceiver;
    if (pass_category < 0 || pass_category > 2) pass_category = kPassLong;
    return route_lists[route_class][pass_category];
}
/// Every route's place in every list (-1: the list does not offer it),
/// worked out from the lists when the program is built.
struct route_places_s {
    int8_t at[3][3][kNumRoutes];
};
extern const route_places_s route_places;
/// The place of route `code` in that list (the first, should it repeat);
/// -1 when the list does not offer it.
inline int route_position(int route_class, int pass_category, int code) {
    if (route_class < 0 || route_class > 2) route_class = kClassWideReceiver;
    if (pass_category < 0 || pass_category > 2) pass_category = kPassLong;
    if (code < 0 || code >= kNumRoutes) return -1;
    return route_places.at[route_class][pass_category][code];
}

extern const char* const def_formation_str[kNumDefFormations];
extern const char* const defcall_str[2];  ///< "Run", "Pass"
extern const char* const def_coverage_str[3];
extern const char* const def_shift_str[kNumShifts];

/// A preset defensive strategy of casual play calling.
struct def_strategy_s {
    int8_t formation;
    int8_t focus;
    int8_t coverage;
    int8_t shift;
    int8_t blitz;  ///< the LOLB, LILB/MLB and ROLB blitz
};
constexpr int kNumStrategies = 10;
extern const def_strategy_s defensiveStrategy[kNumStrategies];
extern const char* const defStrategyTitle[kNumStrategies];
