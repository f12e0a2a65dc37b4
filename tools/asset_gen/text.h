// Text rasterised from the TrueType fonts (SDL2_ttf), as coverage masks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

/// 8-bit coverage, rows top first.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    int ascent = 0;  ///< baseline, pixels from the top
    uint8_t at(int x, int y) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : a[static_cast<size_t>(y) * w + x];
    }
    /// Bilinear coverage 0..1 at a pixel position (pixel centres at +0.5).
    float sample(float x, float y) const;
};

/// Folder of the font files, set once at start.
void set_font_dir(const std::string& dir);
std::string font_path(const std::string& file);

/// The text in `font_file` (a file of the font folder) at `px` pixels.
Mask render_text(const std::string& font_file, int px, const std::string& text);

/// Opens SDL2_ttf (once); throws when it cannot.
void text_init();
void text_quit();

}  // namespace ag
