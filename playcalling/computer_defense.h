// The computer defence: predicts the offence's run share, blends it with what
// a human offence has called in this game, and draws focus, blitzers,
// formation, coverage, shift and keys into `game.comp_defcall`.
#pragma once

#include <cstdint>

/// The human offence's share in percent of each play 0-17 on 3rd and 4th
/// downs of the current distance category (or the first-quarter pattern).
extern int8_t observed_play_pct[18];

/// The defensive call of a scrimmage down into `comp_defcall`; the men are
/// placed by the caller once the call is committed. With `advice` set nothing
/// outside the proposal changes (no line-up fix).
void comp_defense(int advice = 0);
