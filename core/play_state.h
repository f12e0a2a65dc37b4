// The play state: one down decided by numbers, from the clock to the snap to
// the states that follow.
#pragma once

/// Roster slot of the offence's quarterback at the snap. A fake kick lends
/// his line-up place to the kicking unit for one play; the play state puts
/// him back at its end (an injury or a return may change who that is).
extern int current_qb;

/// Resolves the committed calls of the coming play and leaves the following
/// states on the stack; returns the state on top afterwards.
int render_play();
