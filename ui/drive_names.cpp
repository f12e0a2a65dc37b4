#include "ui/drive_names.h"

#include "ui/call_texts.h"
#include "ui/game_lookup.h"

int creditedSide(const drive_s& d) {
    return d.side == 1 ? 1 : 0;
}

std::string driveOffenceName(int side, int slot, bool with_position) {
    name_s n = sideName(side, slot);
    return with_position ? bcDisplayForDrives(&n, slot) : bcDisplay(&n, 1);
}

std::string driveDefenderName(int side, int slot) {
    name_s n = sideName(side, slot < 0 ? -1 : kSlotFirstDefender + slot);
    return defDisplayForDrives(&n);
}
