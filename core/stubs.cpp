// Stand-ins for operations whose units are still being written, so that the
// game links and runs headless meanwhile. Each stand-in is removed in the
// change that brings its real unit.

#include <cstring>

#include "animation/frame_builder.h"
#include "animation/instant_replay.h"

// show_anim (frame builder), instant_replay, show_the_play_instead (replay):
// no frames.
void show_anim(int) {}
void instant_replay(int) {}
void show_the_play_instead() {}
