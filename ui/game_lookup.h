// Range-checked reads of the game's two teams for the screens. Every index
// here comes from the game record, which a saved game brings back from a
// file: a side, roster slot or position code outside its table gives a
// fallback text (or null), never a read outside the records.
#pragma once

#include <string>

#include "records/league_records.h"
#include "ui/call_texts.h"

/// Shown in place of a name or position a damaged record does not give.
inline const std::string kUnknownText = "Unknown";

bool validSide(int side);
/// The full team name of side 0 (home) or 1; `kUnknownText` for another side.
std::string sideTeamName(int side);
/// The same, each word capitalised.
std::string sideTeamNameCap(int side);
/// The team abbreviation of a side.
std::string sideTeamAbbr(int side);
/// Player record `slot` (0-35) of a side's team, or null.
const player_s* sidePlayer(int side, int slot);
/// The name block of that player; a bad index gives the last name `kUnknownText`.
name_s sideName(int side, int slot);
/// His last name, or `kUnknownText`.
std::string sideLastName(int side, int slot);
/// Short and long names of a field position (0-29), or `kUnknownText`.
std::string positionShort(int code);
std::string positionLong(int code);
