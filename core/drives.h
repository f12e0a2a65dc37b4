// Drives: the game's list of possessions for the drive summary.
#pragma once

/// After the drive summary: advances the drive entry and stacks the next state.
void computer_finishes_drive();
/// Closes the current drive entry: 1 after a score, 0 otherwise (a pending
/// try takes precedence over the flag).
void finish_drive(int score);
/// Gives the ball to the other side and opens its drive entry.
void change_possession();
