// Stand-ins for operations whose units are still being written, so that the
// game links and runs headless meanwhile. Each stand-in is removed in the
// change that brings its real unit.

#include <cstring>

#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "playcalling/computer_coach.h"

// comp_play (computer coach): the call as it stands.
void comp_play(int, int) {}

// show_anim (frame builder), instant_replay, show_the_play_instead (replay):
// no frames.
void show_anim(int) {}
void instant_replay(int) {}
void show_the_play_instead() {}
