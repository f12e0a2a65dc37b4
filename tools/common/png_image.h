// The picture the tools draw into and the one PNG encoder they share: 8-bit
// RGBA or RGB, one IDAT, zlib at level 6. The filter of each row is chosen
// by the usual smallest-sum rule, so the bytes depend only on the pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvtool {

/// An 8-bit picture, rows top first, 4 bytes a pixel (r, g, b, a).
struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int width, int height)
        : w(width), h(height), rgba(static_cast<size_t>(width) * height * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

/// Encodes the picture; with `opaque` the alpha channel is dropped (RGB).
/// Throws std::runtime_error when zlib fails.
std::vector<uint8_t> encode_png(const Image& img, bool opaque);

}  // namespace kvtool
