// The game clock: huddles, the play's time, timeouts and the ends of periods.
#pragma once

/// Back to the normal clock option, no last-play mode, no out-of-bounds tries,
/// both watch-the-clock switches off.
void reset_clock_options();
