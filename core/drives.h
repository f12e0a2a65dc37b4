// Drives: the game's list of possessions for the drive summary and the
// scoring summary, and the change of possession that opens each one.
#pragma once

#include "records/play_display_record.h"

/// Opens entry `drive_count` for the side in possession.
void start_drive();
/// Gives the ball to the other side at `ball_on`: first down, the clock
/// state and the overtime flags for the new side, and its drive entry.
void change_possession();
/// Closes the current entry: `score` 1 after a score (from `update_score`),
/// 0 otherwise. A pending try is recorded first whatever the flag.
void finish_drive(int score);
/// After the drive summary: advances the drive entry and stacks the next state.
void computer_finishes_drive();
/// Kind of an offensive scoring play: kScoredRun, kScoredPass or kScoredKick.
int offenseScoringPlay();
/// Kind of a score by the other side or on a return (a ScoringPlay, the returns).
int defenseScoringPlay();

// The drive summary and the scoring plays' replays.

/// The drive summary opens at the latest drive (a negative count is taken as 0).
void showLatestDrive();
/// Leaving the drive summary: the shown drive back to the first, then
/// `computer_finishes_drive`.
void leaveDriveSummary();
/// Drive `n`'s scoring play becomes the play shown, to be replayed; false,
/// leaving the shown play as it is, for an index outside the table.
bool loadScoringPlay(int n);
/// The live game's shown play put back (`live`, kept when a list of drives
/// began replaying others).
void restoreLivePlayDisplay(const play_display_s& live);
