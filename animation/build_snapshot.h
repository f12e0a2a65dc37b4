// What building a play's frames changes besides the game record and the
// frame arrays: the tackle global and the play calling's placement tables
// (the calling screens draw the coming play from them). Whoever builds a
// play that is not the live one saves them first and puts them back after.
#pragma once

#include <cstdint>

#include "animation/formation_geometry.h"

/// A copy of the globals a frame build borrows.
struct build_snapshot_s {
    int32_t tackler;
    int8_t x_pos[kNumRoles];
    int8_t y_pos[kNumRoles];
    int8_t diagram_rows[kNumRoles];
    int8_t coverage[30];
    zone_s zones[kNumZones];
};

/// Copies the tackle global and the placement tables.
build_snapshot_s save_build_snapshot();

/// Puts them back, and points the current calls at the game record's own
/// again (call it once the game record itself is back).
void restore_build_snapshot(const build_snapshot_s& s);
