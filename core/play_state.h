// The play state: one down decided by numbers, from the clock to the snap to
// the states that follow.
#pragma once

/// Resolves the committed calls of the coming play and leaves the following
/// states on the stack; returns the state on top afterwards.
int render_play();
