// SHA-256 of a byte string, for comparing whole game records by a short
// fingerprint (a seeded headless game prints its record's digest).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The 64 lower-case hexadecimal digits of the SHA-256 digest of `size` bytes at `data`.
std::string sha256_hex(const void* data, size_t size);
