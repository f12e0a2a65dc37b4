// Instant replay: rebuilds a stored play without changing the live game.
#pragma once

/// Rebuilds the frames of the play in the play-display record.
void instant_replay(int unused);
/// Builds the previous play's frames unless they are already built.
void show_the_play_instead();
