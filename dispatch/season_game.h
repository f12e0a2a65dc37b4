// A game of the season schedule made ready to be coached or simulated from a
// screen: the game record marked as the season's, its week and teams, and
// who calls each side's plays (the user or the computer).
#pragma once

/// Marks the game as one of the season schedule: it is saved in the season's
/// slots and its result and statistics go into the season.
void markSeasonGame();
/// Sets up `game` as the season's game of `week` (0-based): `home` (side 0)
/// hosts `visitor` (side 1), under the regular season's overtime rules up to
/// week 16 and the playoffs' after it.
void setUpSeasonGame(int week, int home, int visitor);
/// The user coaches one side against the computer, which calls the plays of
/// `computer_side`.
void coachAgainstComputer(int computer_side);
