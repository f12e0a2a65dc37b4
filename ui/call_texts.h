// How lists, tables and the play-calling screens name players and describe
// calls: the player-name formats, play titles and the one-line descriptions
// of offensive and defensive calls.
#pragma once

#include <string>

#include "records/call_records.h"
#include "records/league_records.h"
#include "records/record_check.h"

#pragma pack(push, 1)
/// A player's name block as the player record holds it from its first name on.
struct name_s {
    char first[24];  // +0
    char last[24];   // +24
    char number[4];  // +48 jersey number as text
};
#pragma pack(pop)
static_assert(sizeof(name_s) == 52);
KV_AT(name_s, last, 24);
KV_AT(name_s, number, 48);
static_assert(offsetof(player_common_s, last_name) - offsetof(player_common_s, first_name) == 24);
static_assert(offsetof(player_common_s, number) - offsetof(player_common_s, first_name) == 48);

/// The name block of a player record (a copy: the record is packed).
name_s nameOf(const player_s& p);

/// "Smith, John": the last name and the whole first name.
std::string bcName(const player_s& p);
/// Style 2 "Smith, J", 1 "J Smith", else "Smith"; then ", #12".
std::string bcDisplay(const name_s* name, int style);
/// The same with the short offensive position in parentheses after the name.
std::string bcDisplay(const name_s* name, int style, int slot);
std::string bcDisplayForAchievements(const name_s* name, int slot);
std::string bcDisplayForDrives(const name_s* name, int slot);
std::string bcDisplayForGameStats(const name_s* name, int slot);
std::string bcDisplayForCareerRoster(const name_s* name, int slot);
std::string bcDisplayForSeasonLeaders(const name_s* name, int slot);
std::string defDisplayForDrives(const name_s* name);
std::string defDisplayForStats(const name_s* name, int slot);

/// Titles of the 23 offensive plays.
extern const char* const offplayTitle[23];
/// A play's title; casual calling folds the runs into three kinds.
std::string getOffplayTitle(int play);
/// The short name of a call.
std::string getPlayString(const offcall_s* call);
std::string getFullyDesignatedPlay(const offcall_s* call);
/// The extra blockers of the current offensive call ("HB, RE"), or "None".
std::string blockersString();
/// Title of preset strategy 0-9, "?" otherwise.
std::string defensiveStrategyString(int strategy);
/// Title of the preset the current defensive call matches (an unmatched
/// call is reset to preset 2 on the way).
std::string defensiveStrategyString();
/// One-line descriptions of a defensive call and of the current offensive call.
std::string defcallDescription(const defcall_s* call);
std::string offcallDescription();
