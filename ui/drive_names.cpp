/*
 * Picks the touchdown or try fields of a drive and turns slots into display names through
 * `sideName`.
 */
#include "ui/drive_names.h"

#include "ui/call_texts.h"
#include "ui/game_lookup.h"

int creditedSide(const drive_s& d) {
    return d.side == 1 ? 1 : 0;
}

DriveScore driveScore(const drive_s& d, int record) {
    const bool touchdown = record == 0;
    return {creditedSide(d), touchdown ? d.scorer_slot : d.try_carrier_slot,
            touchdown ? d.scoring_kind : d.try_kind, touchdown ? d.scoring_yards : d.try_yards,
            touchdown ? d.passer_slot : d.try_passer_slot};
}

std::string driveOffenceName(int side, int slot, bool with_position) {
    name_s n = sideName(side, slot);
    return with_position ? bcDisplayForDrives(&n, slot) : bcDisplay(&n, 1);
}

std::string driveDefenderName(int side, int slot) {
    // Defensive slots start at 0 and are shifted past the offence. A negative slot must stay -1,
    // or the sum would point at a real slot.
    name_s n = sideName(side, slot < 0 ? -1 : kSlotFirstDefender + slot);
    return defDisplayForDrives(&n);
}
