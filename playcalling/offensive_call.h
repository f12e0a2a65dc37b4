// The offensive call being edited and its rules.
#pragma once

#include "playcalling/call_records.h"

/// Prepares the default offensive call of the coming play.
void init_oc_gads();
/// Places the offence's men for the call in `curr_offcall`.
void set_offense();
/// Commits the offensive call: pops OCSTATE and pushes DCSTATE.
void exit_offcalls();
/// The formation of the call has one back or none (formations 7-14).
bool just_one_back();
/// Writes the pass category (byte 10) from the call's play; returns the call.
offcall_s* determine_pass_category(offcall_s* call);
/// Men of slots 1, 2, 4 and 5 staying in to block on a Medium or Long Pass.
int numBlockers(const offcall_s* call);
/// The run starts with a pitch.
bool isAPitch(const offcall_s* call);
/// Resets the offensive call's positions after a change of possession or score.
void resetOffcallPosition();
