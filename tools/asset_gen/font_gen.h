// Bitmap fonts ("kvfont 1", see engine/FORMATS.md).
#pragma once

#include <string>

namespace ag {

/// Writes DIR/NAME.fnt and DIR/NAME.png: the printable ASCII characters of
/// the TrueType file `ttf` (in the font folder) at `px` pixels.
void write_bitmap_font(const std::string& dir, const std::string& name, const std::string& ttf,
                       int px);

}  // namespace ag
