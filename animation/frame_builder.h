// The frame builder: turns the play in the play-display record into frames.
#pragma once

/// Builds the frames of the last play; the argument has no effect.
void show_anim(int unused);
