// Instant replay: rebuilds a stored play without changing the live game.
// The play-display record holds the play's random seed and copies of all
// the frame builder reads, so a rebuilt play shows the same figures doing
// the same things; the live values it borrows are put back afterwards.
#pragma once

/// Rebuilds the frames of the play in the play-display record; the argument
/// has no effect. The live game is left exactly as it was.
void instant_replay(int unused);
/// Builds the previous play's frames unless they are already built.
void show_the_play_instead();
