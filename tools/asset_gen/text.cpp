/*
 * Renders strings into 8-bit coverage masks. render_text holds the font lock from opening the font
 * to copying the last pixel, and open_font relies on that lock for its cache of one font per file
 * and pixel size. The font folder must be set before the first rendering, and text_quit takes no
 * lock, so it belongs after the last one.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "parallel.h"

namespace ag {

static std::string g_font_dir;
static std::map<std::pair<std::string, int>, TTF_Font*> g_fonts;

void set_font_dir(const std::string& dir) {
    g_font_dir = dir;
}
std::string font_path(const std::string& file) {
    return g_font_dir + "/" + file;
}

void text_init() {
    if (TTF_WasInit()) return;
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf: ") + TTF_GetError());
}

void text_quit() {
    // The fonts must be closed while the library is still running.
    for (auto& f : g_fonts) TTF_CloseFont(f.second);
    g_fonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

static TTF_Font* open_font(const std::string& file, int px) {
    auto key = std::make_pair(file, px);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end()) return it->second;
    text_init();
    TTF_Font* f = TTF_OpenFont(font_path(file).c_str(), px);
    if (!f)
        throw std::runtime_error("cannot open the font " + font_path(file) + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(f, 1);
    g_fonts[key] = f;
    return f;
}

// Blends the four pixels around the point. At x = 1.5 the weight tx is 0 and column 1 is read
// alone; at x = 2.0 columns 1 and 2 count half each. Pixels outside read as 0, so edges fade out.
float Mask::sample(float x, float y) const {
    float fx = x - 0.5f, fy = y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return ((a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty) / 255.0f;
}

Mask render_text(const std::string& font_file, int px, const std::string& text) {
    std::lock_guard<std::mutex> lock(font_mutex());
    TTF_Font* f = open_font(font_file, px);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!s) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) throw std::runtime_error("cannot convert a text surface");
    Mask m;
    m.w = conv->w;
    m.h = conv->h;
    m.ascent = TTF_FontAscent(f);
    m.a.resize(static_cast<size_t>(m.w) * m.h);
    SDL_LockSurface(conv);
    for (int y = 0; y < m.h; ++y) {
        // The pitch is in bytes and may exceed the width, so rows are stepped in bytes before the
        // cast.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
        for (int x = 0; x < m.w; ++x)
            m.a[static_cast<size_t>(y) * m.w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return m;
}

}  // namespace ag
