// The play-display record: what the animation needs to rebuild one play.
// The play state writes it after each play; saved games and each drive's
// scoring play store it byte for byte, so the offsets are fixed.
#pragma once

#include <cstdint>

#include "records/call_records.h"
#include "records/record_check.h"

#pragma pack(push, 1)
/// One play as the animation and the replays see it (176 bytes).
struct play_display_s {
    uint32_t seed;         // +0   random state after the resolution; the animation draws from it
    int16_t ball_spot;     // +4   spot of the ball at the snap
    int16_t lateral_spot;  // +6   91, 106 or 121
    int16_t clock;         // +8   clock at the snap (seconds)
    uint8_t quarter;       // +10
    // Kind shown: 1 kickoff, 2 field goal or try kick, 3 punt, 5 run, 6 pass;
    // a fake kick shows as 5 (play 9) or 6; 0 when time ran out before the snap.
    int8_t kind;              // +11
    int8_t offense_side;      // +12  side in possession at the snap
    int8_t down;              // +13
    int8_t direction;         // +14  `field_direction` at the snap
    int8_t is_try;            // +15  a try after a touchdown was pending
    int8_t spiked;            // +16  clock option 0
    int8_t fake_field_goal;   // +17
    int8_t clock_running;     // +18  the clock was running before the snap
    int8_t injury;            // +19  an injury happened on the play
    int8_t to_go;             // +20
    int8_t passer_slot;       // +21  roster slot of the passer
    int8_t carrier_slot;      // +22  roster slot of the ball carrier or receiver
    offcall_s offcall;        // +23
    defcall_s defcall;        // +46
    uint8_t result[20];       // +59  image of the play's `result_s`
    uint8_t timeouts;         // +79  home x 10 + visitor
    uint8_t clock_stop;       // +80  19 two-minute warning, 21 end of period, else 0
    int8_t kickoff_spot;      // +81
    uint8_t call_options[3];  // +82  copies of game bytes 407-409
    int8_t lineup[2][30];     // +85
    uint8_t roles[22];        // +145
    uint8_t reserved_167[9];  // +167
};
static_assert(sizeof(play_display_s) == 176);
KV_AT(play_display_s, ball_spot, 4);
KV_AT(play_display_s, lateral_spot, 6);
KV_AT(play_display_s, clock, 8);
KV_AT(play_display_s, quarter, 10);
KV_AT(play_display_s, kind, 11);
KV_AT(play_display_s, offense_side, 12);
KV_AT(play_display_s, down, 13);
KV_AT(play_display_s, direction, 14);
KV_AT(play_display_s, is_try, 15);
KV_AT(play_display_s, spiked, 16);
KV_AT(play_display_s, fake_field_goal, 17);
KV_AT(play_display_s, clock_running, 18);
KV_AT(play_display_s, injury, 19);
KV_AT(play_display_s, to_go, 20);
KV_AT(play_display_s, passer_slot, 21);
KV_AT(play_display_s, carrier_slot, 22);
KV_AT(play_display_s, offcall, 23);
KV_AT(play_display_s, defcall, 46);
KV_AT(play_display_s, result, 59);
KV_AT(play_display_s, timeouts, 79);
KV_AT(play_display_s, clock_stop, 80);
KV_AT(play_display_s, kickoff_spot, 81);
KV_AT(play_display_s, call_options, 82);
KV_AT(play_display_s, lineup, 85);
KV_AT(play_display_s, roles, 145);
KV_AT(play_display_s, reserved_167, 167);
#pragma pack(pop)
