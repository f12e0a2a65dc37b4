/*
 * Copies the five placement tables byte for byte into a plain struct and back, so a play can
 * overwrite them in between.
 */
#include "animation/placement_snapshot.h"

#include <cstring>

#include "playcalling/defensive_call.h"
#include "records/game_record.h"

// The struct spells this size out as 30, so a resized coverage table must stop the build before
// the copies below run past either array.
static_assert(sizeof(placement_snapshot_s::coverage) == sizeof curr_pass_assignment);

placement_snapshot_s save_placement_tables() {
    placement_snapshot_s s{};
    std::memcpy(s.x_pos, x_pos_on_field, sizeof s.x_pos);
    std::memcpy(s.y_pos, y_pos_on_field, sizeof s.y_pos);
    std::memcpy(s.diagram_rows, diagram_y, sizeof s.diagram_rows);
    std::memcpy(s.coverage, curr_pass_assignment, sizeof s.coverage);
    std::memcpy(s.zones, zone, sizeof s.zones);
    return s;
}

void restore_placement_tables(const placement_snapshot_s& s) {
    std::memcpy(x_pos_on_field, s.x_pos, sizeof s.x_pos);
    std::memcpy(y_pos_on_field, s.y_pos, sizeof s.y_pos);
    std::memcpy(diagram_y, s.diagram_rows, sizeof s.diagram_rows);
    std::memcpy(curr_pass_assignment, s.coverage, sizeof s.coverage);
    std::memcpy(zone, s.zones, sizeof s.zones);
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
}
