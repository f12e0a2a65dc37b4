// Statistics records held in the game record and the season record.
#pragma once

#include <cstdint>

#include "core/record_check.h"

#pragma pack(push, 1)
/// One player's statistics block (512 bytes).
struct playerFullStats_s {
    uint8_t bytes[512];
};
static_assert(sizeof(playerFullStats_s) == 512);

/// A team's statistics of one game or one season (18936 bytes).
struct TeamFullStats_s {
    uint8_t bytes[18936];
};
static_assert(sizeof(TeamFullStats_s) == 18936);

/// The computer coach's tallies of both sides' calls (1022 bytes).
struct call_tally_s {
    uint8_t bytes[1022];
};
static_assert(sizeof(call_tally_s) == 1022);
#pragma pack(pop)
