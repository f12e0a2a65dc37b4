// Shared code of the picture generators: the palette, the table of
// drawing routines by asset name, and the team colours.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace ag {

/// The colours of assets/art/palette.txt by name; an unknown name throws.
void load_palette(const std::string& path);
Rgba pal(std::string_view name, float alpha = 1.0f);

/// A drawing routine: fills a canvas whose size and scale are set.
using Drawer = std::function<void(Canvas&)>;
using DrawerTable = std::map<std::string, Drawer>;

void add_ui_art(DrawerTable& t);
void add_field_art(DrawerTable& t);
void add_background_art(DrawerTable& t);

/// Size of a canvas in base units.
inline float base_w(const Canvas& c) {
    return c.w() / c.scale();
}
inline float base_h(const Canvas& c) {
    return c.h() / c.scale();
}
inline Box whole(const Canvas& c) {
    return {0, 0, base_w(c), base_h(c)};
}

/// Draws a line of text centred at (cx, cy) in base units, `px` base pixels
/// tall, in the given font file.
void draw_text(Canvas& c, const std::string& font, float px, const std::string& text, float cx,
               float cy, Rgba colour);

/// The three colours of one of the league's colour sets that the art uses.
struct TeamColours {
    Rgba button, label, border;
};

}  // namespace ag
