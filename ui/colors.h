// Colour sets: the 33 sets of the league file (0 neutral, the others chosen
// by the teams), the three active sets of the current game (slot 0 home, 1
// visitor, 2 neutral) and the slot that widgets built from a configuration
// take their colours from.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "records/league_records.h"

constexpr int kColorSlots = 3;
constexpr int kNeutralSlot = 2;
/// The colour-set index that stands for set 0.
constexpr int kNeutralSetIndex = 100;

extern UIColorSet_s uiColorSet[kColorSlots];  ///< the active sets: home, visitor, neutral
extern int32_t uiColorsetSlot;                ///< slot 0-2 newly built widgets are coloured in

/// Copies set `index` (0-32) of `colorsets` into `out`; 100 gives set 0,
/// and any other number leaves `out` as it was.
void loadColors(UIColorSet_s& out, int index);
/// `loadColors` into one slot (0-2) of `uiColorSet`; other slots are ignored.
void loadUIColors(int slot, int index);
/// All three slots: the home team's set, the visitor's set and set 0.
void loadUIColors();

/// Stores the current slot when it is 0, 1 or 2.
void setUIColorset(int slot);
/// The current slot (a stored value above 2 is first reset to 2).
int getUiColorset();

/// Colours of a side (0 home, 1 visitor, 2 neutral; above 2 counts as 0).
kv::Color3B buttonColorForTeam(int side);
kv::Color3B borderColorForTeam(int side);
/// White for side 2 and for a side without a team.
kv::Color3B labelColorForTeam(int side);
/// Colours of a team record's own set.
kv::Color3B buttonColorForTeam(const team_s& t);
kv::Color3B labelColorForTeam(const team_s& t);
kv::Color3B borderColorForTeam(const team_s& t);
/// Colours of the set with that index (100 for set 0; the neutral set for
/// a number outside the table).
kv::Color3B buttonColorForTeamIdx(int index);
kv::Color3B labelColorForTeamIdx(int index);
kv::Color3B borderColorForTeamIdx(int index);

/// Background of a table row: light blue for a non-zero flag, else white.
kv::Color3B rowColor(int flag);
/// Text colour of table rows.
kv::Color3B rowTextColor();

/// The three colours of a set record that the toolkit reads.
kv::Color3B buttonColorOf(const UIColorSet_s& s);
kv::Color3B labelColorOf(const UIColorSet_s& s);
kv::Color3B borderColorOf(const UIColorSet_s& s);
