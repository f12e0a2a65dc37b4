#include "core/field_positions.h"

#include <cstring>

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

void reset_field_positions() {
    std::memcpy(x_pos_on_field, base_x_pos_on_field, sizeof x_pos_on_field);
    std::memcpy(y_pos_on_field, base_y_pos_on_field, sizeof y_pos_on_field);
}

void resetOffcallPosition() {
    reset_field_positions();
}
