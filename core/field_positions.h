// Where each role stands on the field: the role codes, the base depth and
// lateral offset of every role and the coming play's positions. The rules
// put the men back on their base spots when the ball changes hands or after
// a touchdown; the formations move them for each call.
//
// Positions are in half-yards: depth from the line of scrimmage (positive
// downfield), lateral offset from the ball's lateral spot (positive toward
// the offence's right in scrimmage formations).
#pragma once

#include <cstdint>

constexpr int kNumRoles = 96;  ///< role codes 0-95

/// Role codes (field positions) of the scrimmage formations. The kick units
/// use 30-40 kickoff, 41-51 kickoff return, 52-62 field goal, 63-73 field-goal
/// defence, 74-84 punt and 85-95 punt return.
enum Role : uint8_t {
    kRoleQB = 0,
    kRoleHB = 1,
    kRoleFB = 2,
    kRoleFL = 3,
    kRoleSE = 4,
    kRoleTE = 5,
    kRoleLT = 6,
    kRoleLG = 7,
    kRoleCTR = 8,
    kRoleRG = 9,
    kRoleRT = 10,
    kRoleDLE = 11,
    kRoleDLT = 12,
    kRoleDRT = 13,
    kRoleDRE = 14,
    kRoleLOLB = 15,
    kRoleMLB = 16,
    kRoleROLB = 17,
    kRoleLCB = 18,
    kRoleWS = 19,  ///< weak (free) safety
    kRoleSS = 20,
    kRoleRCB = 21,
    kRoleFL2 = 22,  ///< second flanker
    kRoleTE2 = 23,  ///< second tight end
    kRoleSE2 = 24,  ///< second split end
    kRoleNT = 25,
    kRoleRILB = 26,
    kRoleLILB = 27,
    kRoleDB = 28,   ///< nickel back
    kRoleDB2 = 29,  ///< dime back (Prevent)
    kRoleKickoffFirst = 30,
    kRoleFieldGoalFirst = 52,
    kRolePuntFirst = 74,
};

/// Default depth and lateral position of every role.
extern const int8_t base_x_pos_on_field[kNumRoles];
extern const int8_t base_y_pos_on_field[kNumRoles];
/// The coming play's positions by role, from the base tables as the
/// formations move them (`set_offense`, `set_defense`).
extern int8_t x_pos_on_field[kNumRoles];
extern int8_t y_pos_on_field[kNumRoles];

/// Copies the base field positions of every role into the current tables.
void reset_field_positions();
/// The offence's men back to their base positions after a score or a change of possession.
void resetOffcallPosition();
