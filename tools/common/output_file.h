// Writing a whole output file of a tool: through a temporary file beside the
// target and a rename, so an interrupted run never leaves a half-written
// file under the real name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvtool {

/// Writes `bytes` to `path` (its folder must exist); false, with no file
/// under `path` changed, when it cannot be written whole.
bool replace_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace kvtool
