// Drawing the frame arrays of the last build as a contact sheet: one cell a
// frame, the field as the playback's view shows it (its yard lines slanted by
// the same projection), the offence in red, the defence in blue, the ball,
// its shadow and the carrier's ring.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

/// An 8-bit RGB picture, rows top first.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgb;
};

/// Which frames and how they are laid out.
struct Layout {
    int every = 1;    ///< draw every n-th frame (the last one always)
    int columns = 4;  ///< cells a row
};

/// The contact sheet of frames 0..num_frames-1 as they are in the arrays.
Picture draw_sheet(const Layout& layout);

/// The picture as PNG bytes (8-bit RGB, zlib-compressed).
std::vector<uint8_t> encode_png(const Picture& p);

/// Writes bytes to a file; false when it cannot be written whole.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sheet
