// The release number written into every game record.
#pragma once

#include <cstdint>

/// Release number stamped into `game_s::release` at start-up and at every new game.
extern const int32_t releaseVersion;
