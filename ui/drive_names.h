// How the drive screens (the list of a game's drives and the card after a
// scoring drive) read a drive's score and name its men: the side it is
// credited to, the scoring play or the try, a man of the offence, the
// defender who scored.
#pragma once

#include <string>

#include "records/game_record.h"

/// The side a drive's score is credited to: 1 for side 1, 0 for any other value.
int creditedSide(const drive_s& d);
/// One scoring play of a drive: the touchdown (`record` 0) or the try after
/// it (any other `record`); slots as the drive record holds them.
struct DriveScore {
    int side;  ///< `creditedSide`
    int slot;  ///< the scorer, or the try's ball carrier
    int kind;  ///< drive_s::scoring_kind or try_kind
    int yards;
    int passer;  ///< the passer's slot on a pass
};
DriveScore driveScore(const drive_s& d, int record);
/// A man of `side`'s offence by roster slot: "J Smith (HB), #22" with his
/// position, else "J Smith, #22".
std::string driveOffenceName(int side, int slot, bool with_position);
/// A defender of `side` by his defensive slot (-1: none): his last name.
std::string driveDefenderName(int side, int slot);
