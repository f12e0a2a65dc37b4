// The offensive call being edited and its rules.
#pragma once

/// Prepares the default offensive call of the coming play.
void init_oc_gads();
/// Places the offence's men for the call in `curr_offcall`.
void set_offense();
/// Commits the offensive call: pops OCSTATE and pushes DCSTATE.
void exit_offcalls();
