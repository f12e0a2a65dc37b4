// The generator's output: pictures (through the tools' shared PNG encoder),
// sounds and texts, each written whole into the shared-data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/png_image.h"

namespace ag {

using kvtool::Image;

/// Writes the encoded picture, creating the folders on the way; throws on
/// a failed write. With `opaque` the alpha channel is dropped (RGB).
void write_png(const std::string& path, const Image& img, bool opaque = false);

/// Writes bytes to a file, creating its folders; throws on failure.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
void write_text(const std::string& path, const std::string& text);

}  // namespace ag
