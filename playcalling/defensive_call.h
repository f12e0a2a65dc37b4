// The defensive call being edited and its rules.
#pragma once

#include "playcalling/call_records.h"

/// Prepares the default defensive call of the coming play.
void init_dc_gads();
/// Places the defenders of `curr_defcall`.
void set_defense();
/// Commits the defensive call: pops DCSTATE and pushes PLAYSTATE.
void exit_defcalls(int unused);
/// Writes defensive preset `index` into `call`.
void assignDefensiveStrategy(int index, defcall_s* call);
/// Coverage map by formation slot: a defender's covered slot or zone, an
/// offensive slot's covering defender (0 none); index 19 the double-team target.
extern int8_t curr_pass_assignment[30];
