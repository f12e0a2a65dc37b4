// A small PNG encoder: 8-bit RGBA or RGB, one IDAT, zlib at level 6. The
// filter of each row is chosen by the usual smallest-sum rule, so the bytes
// depend only on the pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

/// An 8-bit picture, rows top first, 4 bytes a pixel (r, g, b, a).
struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int width, int height) : w(width), h(height), rgba(static_cast<size_t>(width) * height * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

/// Encodes the picture; with `opaque` the alpha channel is dropped (RGB).
std::vector<uint8_t> encode_png(const Image& img, bool opaque);

/// Writes the encoded picture, creating the folders on the way; throws on
/// a failed write.
void write_png(const std::string& path, const Image& img, bool opaque = false);

/// Writes bytes to a file, creating its folders; throws on failure.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
void write_text(const std::string& path, const std::string& text);

}  // namespace ag
