#include "playcalling/formation_geometry.h"

#include <cstring>

#include "records/call_codes.h"
#include "records/call_records.h"
#include "records/game_record.h"

// Depth of each role, half-yards downfield of the line (the offence stands
// behind it, the defence beyond it; kick units by their own set-up).
const int8_t base_x_pos_on_field[kNumRoles] = {
    -5,  -13, -13, -8,  -4,  -4,  -4,  -4,  -2, -4,  // 0-9
    -4,  2,   2,   2,   2,   4,   10,  8,   6,  20,  // 10-19
    8,   6,   -8,  -4,  -4,  2,   10,  10,  20, 14,  // 20-29
    -4,  -6,  -8,  -10, -10, -14, -10, -10, -8, -6,  // 30-39 kickoff
    -4,  31,  28,  25,  28,  31,  90,  90,  90, 90,  // 40-49 kickoff return
    120, 120, -24, -16, -6,  -6,  -4,  -4,  -4, -4,  // 50-59 field goal
    -4,  -4,  -4,  2,   2,   2,   2,   2,   2,  2,   // 60-69 field-goal defence
    2,   8,   8,   20,  -32, -14, -8,  -8,  -4, -4,  // 70-79 punt
    -4,  -4,  -4,  -4,  -4,  90,  90,  10,  2,  2,   // 80-89 punt return
    8,   2,   8,   2,   2,   10,                     // 90-95
};

// Lateral offset of each role, half-yards toward the offence's right.
const int8_t base_y_pos_on_field[kNumRoles] = {
    0,   -3,  3,   12, -14, 6,   -4,  -2, 0,  2,    // 0-9
    4,   4,   2,   -2, -4,  6,   0,   -6, 12, -2,   // 10-19
    8,   -14, -12, -6, 14,  0,   -2,  2,  3,  0,    // 20-29
    -17, -13, -9,  -6, -2,  0,   3,   7,  10, 14,   // 30-39
    18,  -12, -6,  0,  5,   12,  -10, -4, 0,  4,    // 40-49
    -8,  2,   0,   2,  -8,  8,   -6,  6,  2,  0,    // 50-59
    -2,  -4,  4,   0,  8,   6,   4,   2,  -2, -4,   // 60-69
    -6,  8,   -8,  0,  0,   2,   2,   -2, 14, -14,  // 70-79
    -4,  4,   0,   -6, 6,   4,   -8,  12, 6,  4,    // 80-89
    2,   0,   -2,  -4, -6,  -12,                    // 90-95
};

int8_t x_pos_on_field[kNumRoles] = {};
int8_t y_pos_on_field[kNumRoles] = {};
int8_t diagram_y[kNumRoles] = {};

const uint8_t def_position[10][11] = {
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},  // Four-Three
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},  // Flex
    {11, 25, 26, 14, 15, 27, 17, 18, 19, 20, 21},  // Three-Four
    {11, 12, 13, 14, 27, 28, 26, 18, 19, 20, 21},  // Nickel
    {11, 25, 29, 14, 27, 28, 26, 18, 19, 20, 21},  // Prevent
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},  // Short Yardage
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},  // Goal Line
    {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95},  // punt return
    {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73},  // field-goal defence
    {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},  // kickoff return
};

// The depth and lateral columns never change; the defender column is the
// coverage assignment's.
zone_s zone[kNumZones] = {
    {9, 10, 0}, {9, 5, 0},  {9, 0, 0},   {9, -5, 0},  {9, -10, 0}, {18, 6, 0}, {18, -6, 0},
    {11, 7, 0}, {11, 3, 0}, {11, -3, 0}, {11, -7, 0}, {20, 5, 0},  {20, 0, 0}, {20, -5, 0},
};

// Symbol kind, an unread value, diagram row and the diagram's shown flag.
symbol_s symbol[kScrimmageRoles] = {
    {2, 0, 18, 1}, {2, 0, 11, 1}, {2, 0, 11, 1}, {2, 0, 18, 1}, {2, 0, 24, 1},  // QB-SE
    {2, 0, 24, 1}, {2, 0, 24, 1}, {2, 0, 24, 1}, {0, 0, 24, 1}, {2, 0, 24, 1},  // TE-RG
    {2, 0, 24, 1}, {1, 0, 30, 1}, {1, 0, 30, 1}, {1, 0, 30, 1}, {1, 0, 30, 1},  // RT-DRE
    {5, 0, 30, 1}, {5, 0, 24, 1}, {5, 0, 26, 1}, {3, 0, 26, 1}, {3, 0, 16, 1},  // LOLB-WS
    {3, 0, 26, 1}, {3, 0, 26, 1}, {2, 0, 18, 1}, {2, 0, 24, 1}, {2, 0, 24, 1},  // SS-SE2
    {1, 0, 30, 1}, {5, 0, 24, 1}, {5, 0, 24, 1}, {3, 0, 16, 1}, {3, 0, 20, 1},  // NT-DB
};

void reset_field_positions() {
    std::memcpy(x_pos_on_field, base_x_pos_on_field, sizeof x_pos_on_field);
    std::memcpy(y_pos_on_field, base_y_pos_on_field, sizeof y_pos_on_field);
}

static int lateral(int role) {
    return role >= 0 && role < kNumRoles ? y_pos_on_field[role] : 0;
}

int diagram_x_offset(int formation, int role) {
    if (formation == kFormFar || formation == kFormNear) {
        if (role == kRoleFB) return lateral(kRoleQB) * 7;
        if (role == kRoleHB) {
            bool left = game.offcall.strength == kStrengthLeft;
            // The halfback lines up off the tackle on the side away from
            // the strength in Far, on the strength side in Near.
            bool right_side = (formation == kFormFar) == left;
            int sum = right_side ? lateral(kRoleRG) + lateral(kRoleRT)
                                 : lateral(kRoleLG) + lateral(kRoleLT);
            return sum / 2 * 7;
        }
    }
    return lateral(role) * 7;
}

bool motion_to_left(const offcall_s* call, int slot) {
    if (call->strength == kStrengthLeft)
        return slot != 1 && slot != 3 && call->formation != kFormTrips;
    return slot == 3 || call->formation == kFormTrips ||
           (call->formation == kFormNoBack && slot == 1);
}

bool run_reverse_rt_to_left(const offcall_s* call) {
    // Motion 1, 2, 3 puts the men of slots 3, 2, 1 in motion.
    int in_motion = call->motion >= 1 && call->motion <= 3 ? 4 - call->motion : -1;
    int carrier = call->carrier;
    if (carrier == 4) return false;
    if (carrier == 5) return true;
    bool c = (carrier != in_motion) == (call->strength == kStrengthRight);
    if (carrier == 3) return c;
    return call->formation == kFormTrips ? c : !c;
}

int shuffle_dest(const offcall_s* call, int slot) {
    int f = call->formation;
    if (call->strength != kStrengthLeft) return slot == 1 ? kRoleRT : kRoleLT;
    if (slot == 1)
        return (f == kFormFar || f == kFormShotgun || f == kFormShotgun4WR || f == kFormNoBack)
                   ? kRoleLT
                   : kRoleRT;
    return f == kFormNear ? kRoleLT : kRoleRT;
}

void reset_formation_geometry_records() {
    std::memset(x_pos_on_field, 0, sizeof x_pos_on_field);
    std::memset(y_pos_on_field, 0, sizeof y_pos_on_field);
    std::memset(diagram_y, 0, sizeof diagram_y);
    // Only the columns a play changes go back: the zones' defenders and the
    // diagram's shown flags.
    for (zone_s& z : zone) z.defender = 0;
    for (symbol_s& sym : symbol) sym.shown = 1;
}
