// A fresh scratch directory under the system's temporary folder, for the
// simulator's default writable directory, the tools, the tests and the
// benchmarks. Header only, so that programs which do not link the game
// library (the engine's tests) make theirs the same way.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <string>
#include <system_error>

/// Makes a new, empty directory `<temporary folder>/<prefix>XXXXXX` (the X's
/// made unique) and returns its path; "" when it cannot be made, a
/// temporary folder (TMPDIR) that is not there included. The caller removes it.
inline std::string makeTemporaryDirectory(const char* prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}
