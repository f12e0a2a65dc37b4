// The replays the drives list shows: a drive's scoring play put in the
// play-display record the replay builds from, and the live play put back
// when the list is left.
#pragma once

#include "records/play_display_record.h"

/// The replay shows the scoring play of drive `drive` (an index into
/// `game.drives`), as a play already resolved (animation state 1).
void showDriveScoringPlay(int drive);
/// The live game's play-display record back in place after the list
/// replayed others.
void restoreLivePlayDisplay(const play_display_s& live);
