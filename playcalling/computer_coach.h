// The computer coach: every call a computer-controlled side makes.
#pragma once

/// Makes the call of `state` (7 kickoff, 8 kick return, 9 offensive call,
/// 10 defensive call, 12 penalty decision). With `advice` set the proposal
/// stays in `comp_offcall`/`comp_defcall` and nothing is committed.
void comp_play(int state, int advice);
