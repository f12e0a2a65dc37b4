// Running plays decided by numbers: five weights built from the ball
// carrier, the quarterback, both lines, both calls, the field and the
// weather, one draw of 200 against them, and the yards that follow.
#pragma once

#include <cstdint>

#include "records/call_records.h"
#include "records/league_records.h"

/// The men and reads of a running play (`init_run_players`).
struct run_players_s {
    const player_s* carrier;   ///< the ball carrier's record
    const player_s* qb;        ///< the quarterback's record (position 0)
    int16_t speed;             ///< the carrier's "Spd"
    int16_t quickness;         ///< his "Qck"
    int16_t strength;          ///< his "Str"
    int16_t run_focus;         ///< the defence focuses on the run
    int16_t keyed_on_carrier;  ///< "Key on a Man" on the carrier
    int16_t keyed_elsewhere;   ///< "Key on a Man" on someone else (run focus then counts 0)
};

/// Bands of a run after `calculate_run_pcts`: [0] loss, [1] 9-plus yards and
/// [2] long gain as upper bounds out of 200; [3] and [4] the two sizes of an
/// ordinary gain.
struct run_pct_s {
    int16_t v[5];
};

/// Where the run goes: 0 middle, 1 inside left, 2 inside right, 3 outside left, 4 outside right.
extern int16_t run_category;
/// A linebacker or the safety blitzes into the hole of the run.
extern uint8_t blitzing_at_hole;

/// Decides a run into `result.yards` and `oob_pct`, then finishes the result.
void resolve_run();

void init_run_players(run_players_s* players);
void calculate_run_pcts(run_pct_s* pct, run_players_s* players);
/// Sets `blitzing_at_hole` for the run category from the defensive call.
void check_blitz_at_hole(const defcall_s* call);
/// Field-position rating of the linebacker who meets the run (byte 85).
int lb_run_rating();
