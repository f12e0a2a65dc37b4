// The two bitmap fonts, rasterised from a free TrueType font at the size of
// each resolution folder: white glyphs on transparency, tinted by the labels.
#include "font_gen.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "parallel.h"
#include "sheet.h"
#include "text.h"

namespace ag {

// One character of the font. The picture is cropped to its ink, xoff and yoff say where that crop
// sits from the pen and the line top, and advance moves the pen on. A glyph without ink keeps its
// 0 by 0 image, the mark write_bitmap_font goes by to leave it out of the texture.
struct Glyph {
    int code;
    Image img;
    int xoff, yoff, advance;
};

// The caller holds font_mutex and keeps the font open. The code must lie below 128, because it is
// passed on as a one-byte UTF-8 string.
static Glyph render_glyph(TTF_Font* font, int code) {
    Glyph g{code, Image(0, 0), 0, 0, 0};
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &adv) != 0)
        throw std::runtime_error("the font has no glyph " + std::to_string(code));
    g.advance = adv;
    // A space has an advance but no ink, so it needs no rendering and keeps zero offsets.
    if (code == ' ') return g;
    char text[2] = {static_cast<char>(code), 0};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) throw std::runtime_error(std::string("cannot render a glyph: ") + TTF_GetError());
    // The fixed format puts alpha in the top byte of each pixel, where the lambda below looks for
    // it.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) throw std::runtime_error("cannot convert a glyph surface");
    SDL_LockSurface(conv);
    auto alpha = [&](int x, int y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so the first inked pixel sets all four sides; without ink x1
    // stays below x0 and the image stays empty.
    int x0 = conv->w, y0 = conv->h, x1 = -1, y1 = -1;
    for (int y = 0; y < conv->h; ++y)
        for (int x = 0; x < conv->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        // Both ends are inclusive: ink in columns 2 to 6 gives a width of 5.
        g.img = Image(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                uint8_t* p = g.img.at(x - x0, y - y0);
                p[0] = p[1] = p[2] = 255;
                p[3] = alpha(x, y);
            }
        // The rendered line starts its pen where a glyph with a negative
        // left bearing still fits; offsets are from the pen, y from the line top.
        int pen = minx < 0 ? -minx : 0;
        // With minx -2 the pen stands at column 2, so ink starting in column 0 gives xoff -2.
        g.xoff = x0 - pen;
        g.yoff = y0;
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return g;
}

void write_bitmap_font(const std::string& dir, const std::string& name, const std::string& ttf,
                       int px) {
    std::vector<Glyph> glyphs;
    int line = 0, base = 0;
    {
        // SDL_ttf is not thread-safe and several sizes are written in parallel, so the lock covers
        // everything from text_init to closing the font. Packing and writing need no font and run
        // outside it.
        std::lock_guard<std::mutex> lock(font_mutex());
        text_init();
        TTF_Font* font = TTF_OpenFont(font_path(ttf).c_str(), px);
        if (!font)
            throw std::runtime_error("cannot open the font " + font_path(ttf) + ": " +
                                     TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        try {
            for (int code = 32; code <= 126; ++code) glyphs.push_back(render_glyph(font, code));
        } catch (...) {
            TTF_CloseFont(font);
            throw;
        }
        line = TTF_FontLineSkip(font);
        base = TTF_FontAscent(font);
        TTF_CloseFont(font);
    }

    std::vector<SheetFrame> frames;
    // Maps a frame's index to its glyph's index, in rising order; rects follows the frames.
    std::vector<size_t> inked;
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i].img.w > 0) {
            frames.push_back({std::to_string(glyphs[i].code), glyphs[i].img});
            inked.push_back(i);
        }
    int tw = 0, th = 0;
    std::vector<FrameRect> rects = pack_frames(frames, &tw, &th);
    Image tex(tw, th);
    for (size_t i = 0; i < frames.size(); ++i) blit(tex, frames[i].img, rects[i].x, rects[i].y);

    std::string text = "kvfont 1\ntexture " + name + ".png\nmetrics " + std::to_string(line) + " " +
                       std::to_string(base) + "\n";
    // Walks inked alongside glyphs. The space is glyph 0 and has no ink, so it gets a rectangle of
    // zeros and next stays at 0 for the first inked glyph.
    size_t next = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        int x = 0, y = 0, w = 0, h = 0;
        if (next < inked.size() && inked[next] == i) {
            x = rects[next].x;
            y = rects[next].y;
            w = rects[next].w;
            h = rects[next].h;
            ++next;
        }
        text += "char " + std::to_string(g.code) + " " + std::to_string(x) + " " +
                std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h) + " " +
                std::to_string(g.xoff) + " " + std::to_string(g.yoff) + " " +
                std::to_string(g.advance) + "\n";
    }
    write_png(dir + "/" + name + ".png", tex);
    write_text(dir + "/" + name + ".fnt", text);
}

}  // namespace ag
