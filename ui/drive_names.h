// How the drive screens (the list of a game's drives and the card after a
// scoring drive) name the men of a drive's score: the side it is credited
// to, a man of its offence, the defender who scored.
#pragma once

#include <string>

#include "records/game_record.h"

/// The side a drive's score is credited to: 1 for side 1, 0 for any other value.
int creditedSide(const drive_s& d);
/// A man of `side`'s offence by roster slot: "J Smith (HB), #22" with his
/// position, else "J Smith, #22".
std::string driveOffenceName(int side, int slot, bool with_position);
/// A defender of `side` by his defensive slot (-1: none): his last name.
std::string driveDefenderName(int side, int slot);
