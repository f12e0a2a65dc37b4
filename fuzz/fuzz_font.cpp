// A bitmap font: the text and the check of each glyph against its picture.
#include <map>
#include <string>

#include "engine/label.h"
#include "engine/text_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string texture;
    int line_height = 0, base = 0;
    std::map<uint32_t, kv::BitmapFont::Glyph> glyphs;
    if (!kv::BitmapFont::parse(std::string(reinterpret_cast<const char*>(data), size), texture,
                               line_height, base, glyphs))
        return 0;
    // A font that parse() accepts must have a line height of at least 1.
    if (line_height <= 0) __builtin_trap();
    for (const auto& [code, g] : glyphs) {
        if (g.x < 0 || g.y < 0 || g.w < 0 || g.h < 0) __builtin_trap();
        // The sides run from an empty picture to the largest int, where careless bounds arithmetic
        // would overflow; the answer itself is not checked.
        for (int side : {0, 1, 2048, 2147483647})
            (void)kv::rectInside(g.x, g.y, g.w, g.h, side, side);
    }
    // Reached only by input that parsed as a font.
    kv::decodeUtf8(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
