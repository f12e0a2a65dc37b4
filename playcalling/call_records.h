// The offensive and defensive call records, as the game record holds them.
#pragma once

#include <cstdint>

#include "core/record_check.h"

#pragma pack(push, 1)
/// One offensive call (23 bytes).
struct offcall_s {
    uint8_t bytes[23];
};
static_assert(sizeof(offcall_s) == 23);

/// One defensive call (13 bytes).
struct defcall_s {
    uint8_t bytes[13];
};
static_assert(sizeof(defcall_s) == 13);
#pragma pack(pop)
