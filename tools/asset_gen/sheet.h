// Sprite-frame sheets: frames packed into one texture with a text index
// ("kvsheet 1", see engine/FORMATS.md).
#pragma once

#include <string>
#include <vector>

#include "png_write.h"

namespace ag {

struct SheetFrame {
    std::string name;
    Image img;
};

struct FrameRect {
    std::string name;
    int x, y, w, h;
};

/// Packs the frames in shelves (tallest first, then by name) with two
/// transparent pixels around each, into a texture as narrow as a power of
/// two allows while staying about square.
std::vector<FrameRect> pack_frames(const std::vector<SheetFrame>& frames, int* tex_w, int* tex_h);

/// The index text of a sheet.
std::string sheet_text(const std::string& texture, const std::vector<FrameRect>& rects);

/// Packs, then writes DIR/NAME.png and DIR/NAME.plist.
void write_sheet(const std::string& dir, const std::string& name,
                 const std::vector<SheetFrame>& frames);

/// Copies a picture into a texture at (x, y).
void blit(Image& dst, const Image& src, int x, int y);

}  // namespace ag
