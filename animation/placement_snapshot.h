// The play calling's placement tables (where each man lines up, the diagram
// rows, the pass coverage and the zones), which placing the men of a play
// overwrites. The calling screens draw the coming play from them, so
// whoever builds a play's frames saves them first and puts them back after.
#pragma once

#include <cstdint>

#include "playcalling/formation_geometry.h"

/// A copy of the placement tables.
struct placement_snapshot_s {
    int8_t x_pos[kNumRoles];
    int8_t y_pos[kNumRoles];
    int8_t diagram_rows[kNumRoles];
    int8_t coverage[30];
    zone_s zones[kNumZones];
};

/// Copies the placement tables.
placement_snapshot_s save_placement_tables();

/// Puts them back, and points the current calls at the game record's own
/// again (call it once the game record's calls are back).
void restore_placement_tables(const placement_snapshot_s& s);
