// Formation geometry over the field positions of core/field_positions.h: the
// defensive alignments, the pass-coverage zones, the play diagram's symbols, and the
// small rules about motion, reverses and shovel passes that the play calling,
// the play diagram and the animation share.
//
// Positions are in half-yards: depth from the line of scrimmage (positive
// downfield), lateral offset from the ball's lateral spot (positive toward
// the offence's right in scrimmage formations).
#pragma once

#include <cstdint>

#include "core/field_positions.h"
#include "records/call_records.h"

constexpr int kScrimmageRoles = 30;  ///< roles 0-29 have diagram symbols
constexpr int kNumZones = 14;

/// The coming play's row of each role in the play diagram (runs and passes).
extern int8_t diagram_y[kNumRoles];

/// Roles of the defensive figures 11-21, by defensive formation (7-9 the
/// kick units: punt return, field-goal defence, kickoff return).
extern const uint8_t def_position[10][11];

/// One pass-coverage zone: yards downfield of the line, yards toward the
/// offence's right of the lateral spot, and the defender slot dropping to it
/// (written per play by the coverage assignment). Zones 0-6 belong to the
/// 2-deep zone, 7-13 to the 3-deep zone.
struct zone_s {
    int8_t depth;
    int8_t lateral;
    int8_t defender;
};
extern zone_s zone[kNumZones];

/// A role's play-diagram symbol.
struct symbol_s {
    uint8_t
        kind;  ///< 0 centre, 1 defensive lineman, 2 other offence, 3 defensive back, 5 linebacker
    int8_t value;   ///< not read
    uint8_t row;    ///< the role's row in the play diagram
    uint8_t shown;  ///< the diagram clears it for all and sets it for the roles it draws
};
extern symbol_s symbol[kScrimmageRoles];

/// The role's lateral coordinate in the play diagram (7 units per half-yard);
/// the Far and Near halfback stands midway between two linemen and their
/// fullback behind the quarterback. Strength comes from the live call.
int diagram_x_offset(int formation, int role);
/// The man of that slot goes to the left when he goes in motion.
bool motion_to_left(const offcall_s* call, int slot);
/// A Reverse runs from the right to the left.
bool run_reverse_rt_to_left(const offcall_s* call);
/// The tackle (role 6 or 10) toward which that slot's Shovel route runs.
int shuffle_dest(const offcall_s* call, int slot);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_formation_geometry_records();
