// The offensive and defensive call records, as the game record holds them.
// Saved games and season reviews store them raw, so the layouts are fixed.
#pragma once

#include <cstdint>

#include "records/record_check.h"

#pragma pack(push, 1)

/// One offensive call (23 bytes, all signed).
struct offcall_s {
    int8_t spare;             // +0  never read or written by the rules
    int8_t kind;              // +1  1 kickoff, 2 field goal or try kick, 3 punt, 5 run, 6 pass
    int8_t play;              // +2  row of off_play (0-22); 100-104 while a casual call is edited
    int8_t carrier;           // +3  formation slot of the ball carrier or target receiver
    int8_t play_action;       // +4  1: thrown after a play-action fake
    int8_t out_of_bounds;     // +5  1: the carrier tries to get out of bounds
    int8_t formation;         // +6  0-14
    int8_t strength;          // +7  0 right, 1 left
    int8_t hot_receiver;      // +8  1: on a Long Pass slot 1 runs the hot route
    int8_t motion;            // +9  0 none, 1 flanker, 2 second flanker, 3 halfback
    int8_t pass_category;     // +10 0 short, 1 medium, 2 long
    int8_t route_slot1_copy;  // +11 the same value as routes[0]
    int8_t routes[5];         // +12 route codes of formation slots 1-5
    int8_t hb_blocks;         // +17 the HB stays in to pass-block
    int8_t fb_blocks;         // +18
    int8_t te_blocks;         // +19
    int8_t te2_blocks;        // +20
    int8_t sideline_punt;     // +21 the punt is aimed at the sideline
    int8_t option_man;        // +22 QB Option: the slot that ends up with the ball
};
static_assert(sizeof(offcall_s) == 23);
KV_AT(offcall_s, kind, 1);
KV_AT(offcall_s, play, 2);
KV_AT(offcall_s, carrier, 3);
KV_AT(offcall_s, play_action, 4);
KV_AT(offcall_s, out_of_bounds, 5);
KV_AT(offcall_s, formation, 6);
KV_AT(offcall_s, strength, 7);
KV_AT(offcall_s, hot_receiver, 8);
KV_AT(offcall_s, motion, 9);
KV_AT(offcall_s, pass_category, 10);
KV_AT(offcall_s, route_slot1_copy, 11);
KV_AT(offcall_s, routes, 12);
KV_AT(offcall_s, hb_blocks, 17);
KV_AT(offcall_s, fb_blocks, 18);
KV_AT(offcall_s, te_blocks, 19);
KV_AT(offcall_s, te2_blocks, 20);
KV_AT(offcall_s, sideline_punt, 21);
KV_AT(offcall_s, option_man, 22);

/// Kinds of offensive play (offcall_s::kind, and the kind a play is shown as).
enum OffKind : int8_t {
    kKindNoPlay = 0,  ///< only as the kind shown: the clock ran out before the snap
    kKindKickoff = 1,
    kKindFieldGoal = 2,
    kKindPunt = 3,
    kKindRun = 5,
    kKindPass = 6,
};

/// One defensive call (13 bytes, all signed). On kicking plays (formations
/// 7-9) bytes 2 and 3 carry the rush or return options instead.
struct defcall_s {
    int8_t spare;      // +0  never read or written by the rules
    int8_t formation;  // +1  0-6; 7 punt return, 8 field-goal defence, 9 kickoff return
    int8_t focus;      // +2  0 run, 1 pass; kicks: rush option or kickoff lineup
    int8_t coverage;   // +3  0 man, 1 2-deep zone, 2 3-deep zone; kickoff: deep return option
    int8_t blitz[5];   // +4  LOLB, LILB/MLB, RILB, ROLB, free safety (man coverage only)
    int8_t keys;       // +9  run: 0 normal, 1 flow, 2 a man; pass: 0 none, 2 double team
    int8_t keyed_man;  // +10 offensive slot keyed (0-2) or double-teamed (1-5)
    int8_t shift;      // +11 0-5
    int8_t carried;    // +12 copied with the call, read by no rule
};
static_assert(sizeof(defcall_s) == 13);
KV_AT(defcall_s, formation, 1);
KV_AT(defcall_s, focus, 2);
KV_AT(defcall_s, coverage, 3);
KV_AT(defcall_s, blitz, 4);
KV_AT(defcall_s, keys, 9);
KV_AT(defcall_s, keyed_man, 10);
KV_AT(defcall_s, shift, 11);
KV_AT(defcall_s, carried, 12);

#pragma pack(pop)

/// The coming play's pass coverage, as the defensive call assigns it and the
/// rules and the animation read it: by formation slot, a defender's covered
/// slot (man) or zone, an offensive slot's covering defender (0 none); index
/// 19 the double-team target.
extern int8_t curr_pass_assignment[30];
