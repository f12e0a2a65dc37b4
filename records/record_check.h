// Compile-time checks of the packed file records.
#pragma once

#include <bit>
#include <cstddef>

// Records are written and read as raw little-endian images, so a
// big-endian build must fail here rather than corrupt every saved file.
static_assert(std::endian::native == std::endian::little, "records are little-endian images");

/// Checks that field `f` of record `T` sits at byte offset `off`.
#define KV_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)
