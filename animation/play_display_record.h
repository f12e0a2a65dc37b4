// The play-display record: what the animation needs to rebuild one play.
#pragma once

#include <cstdint>

#include "core/record_check.h"

#pragma pack(push, 1)
/// One play as the animation and the replays see it (176 bytes).
struct play_display_s {
    uint8_t bytes[176];
};
static_assert(sizeof(play_display_s) == 176);
#pragma pack(pop)
