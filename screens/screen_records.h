// The screens' own globals: what each screen keeps from one visit to the
// next (the viewed week, team and tab, sort columns, whether a list opens at
// its top).
#pragma once

/// Puts every one of them back to its value at start-up, as `reset_all_records`
/// does for the game's records, so each test starts as a launch does. The
/// test `screen_globals_all_restored` finds any writable global of the
/// screens' library this leaves out.
void reset_screen_records();
