#include "playcalling/formation_geometry.h"

#include <cstring>

#include "records/call_codes.h"
#include "records/call_records.h"
#include "records/game_record.h"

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
