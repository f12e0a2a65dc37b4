#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/texture.h"

namespace kv {

Renderer::~Renderer() = default;

Renderer::Renderer(SDL_Renderer* sdl, Size pixels, Size design)
    : sdl_(sdl), pixels_(pixels), design_(design) {
    if (design_.width <= 0 || design_.height <= 0) design_ = pixels_;
    sx_ = pixels_.width / design_.width;
    sy_ = pixels_.height / design_.height;
    SDL_RenderSetClipRect(sdl_, nullptr);
}

Vec2 Renderer::toPixels(const Vec2& w) const {
    return {w.x * sx_, (design_.height - w.y) * sy_};
}

void Renderer::clear(Color4B c) {
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer::drawQuad(Texture2D* tex, const Vec2 corners[4], float u0, float v0, float u1,
                        float v1, Color4B c) {
    std::vector<Vertex> v = {{corners[0], c, {u0, v1}},
                             {corners[1], c, {u1, v1}},
                             {corners[2], c, {u1, v0}},
                             {corners[3], c, {u0, v0}}};
    static const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    drawTriangles(tex, v, idx);
}

void Renderer::drawSolidQuad(const Vec2 corners[4], Color4B c) {
    drawQuad(nullptr, corners, 0, 0, 1, 1, c);
}

// Where an upright quad lands: whole pixels of the frame, the piece of its
// picture (pixels) and how that is turned over.
struct Renderer::Placed {
    SDL_Rect dst, src;
    int flip;
};

bool Renderer::placeUpright(const Vertex* v, int tw, int th, Placed& out) const {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = toPixels(v[i].pos);
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    if (!same(p[0].y, p[1].y) || !same(p[2].y, p[3].y) || !same(p[0].x, p[3].x) ||
        !same(p[1].x, p[2].x))
        return false;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    // Edges snap to whole pixels, the same way for neighbours, so the slices
    // of a nine-slice meet without a seam.
    int x0 = static_cast<int>(std::lround(std::min(p[0].x, p[1].x)));
    int x1 = static_cast<int>(std::lround(std::max(p[0].x, p[1].x)));
    int y0 = static_cast<int>(std::lround(std::min(p[0].y, p[3].y)));
    int y1 = static_cast<int>(std::lround(std::max(p[0].y, p[3].y)));
    out.dst = {x0, y0, x1 - x0, y1 - y0};
    bool left_is_0 = p[0].x <= p[1].x;
    float u_left = left_is_0 ? v[0].uv.x : v[1].uv.x, u_right = left_is_0 ? v[1].uv.x : v[0].uv.x;
    bool top_is_3 = p[3].y <= p[0].y;
    float v_top = top_is_3 ? v[3].uv.y : v[0].uv.y, v_bottom = top_is_3 ? v[0].uv.y : v[3].uv.y;
    int flip = SDL_FLIP_NONE;
    if (u_left > u_right) flip |= SDL_FLIP_HORIZONTAL;
    if (v_top > v_bottom) flip |= SDL_FLIP_VERTICAL;
    int sx0 = static_cast<int>(std::lround(std::min(u_left, u_right) * tw));
    int sx1 = static_cast<int>(std::lround(std::max(u_left, u_right) * tw));
    int sy0 = static_cast<int>(std::lround(std::min(v_top, v_bottom) * th));
    int sy1 = static_cast<int>(std::lround(std::max(v_top, v_bottom) * th));
    out.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    out.flip = flip;
    return true;
}

// The part of the frame on show: within the frame and the clip (pixels).
struct Renderer::Shown {
    float x0, y0, x1, y1;
    bool misses(const SDL_Rect& r) const {
        return r.x + r.w <= x0 || r.x >= x1 || r.y + r.h <= y0 || r.y >= y1;
    }
};

Renderer::Shown Renderer::shownPart(const Rect* clip) const {
    Shown s{0, 0, pixels_.width, pixels_.height};
    if (clip) {
        s.x0 = std::max(s.x0, clip->origin.x), s.y0 = std::max(s.y0, clip->origin.y);
        s.x1 = std::min(s.x1, clip->getMaxX()), s.y1 = std::min(s.y1, clip->getMaxY());
    }
    return s;
}

// Quads that stand upright on the screen (no turn, no skew) are copied as
// rectangles: much faster than triangles in the software renderer.
bool Renderer::drawUprightQuad(Texture2D* tex, SDL_Texture* t, int tw, int th, const Vertex* v,
                               bool opaque, const Rect* clip) {
    Placed placed;
    if (!placeUpright(v, tw, th, placed)) return false;
    if (placed.dst.w <= 0 || placed.dst.h <= 0) return true;
    const Color4B& c = v[0].color;
    if (!t) {
        fillUpright(placed, c);
        return true;
    }
    if (placed.src.w <= 0 || placed.src.h <= 0) return true;
    // A piece of one colour is a filled rectangle of that colour, tinted.
    Color4B one;
    if (tex->isUniform(placed.src, one)) {
        fillUprightTinted(placed, one, c);
        return true;
    }
    const bool blended = !(opaque && c.a == 255);
    const Shown shown = shownPart(clip);
    if (shown.misses(placed.dst)) return true;
    if (!copyUprightScaled(tex, placed, c, blended, shown))
        copyUpright(t, placed, c, blended, shown);
    return true;
}

void Renderer::fillUpright(const Placed& placed, Color4B c) {
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_, &placed.dst);
    ++batches_;
}

void Renderer::fillUprightTinted(const Placed& placed, Color4B one, Color4B c) {
    auto mod = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(unsigned(a) * b / 255); };
    Color4B f(mod(one.r, c.r), mod(one.g, c.g), mod(one.b, c.b), mod(one.a, c.a));
    if (f.a == 0) return;
    SDL_SetRenderDrawColor(sdl_, f.r, f.g, f.b, f.a);
    if (f.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl_, &placed.dst);
    if (f.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    ++batches_;
}

// Stretched, turned over or tinted, the piece is drawn from a copy made so
// once: copying pixel for pixel is far cheaper than stretching and tinting
// each frame. (Small unstretched pieces, such as letters, are copied as they
// are.) False when the piece is to be copied from the picture itself.
bool Renderer::copyUprightScaled(Texture2D* tex, const Placed& placed, Color4B c, bool blended,
                                 const Shown& shown) {
    const SDL_BlendMode blend = blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const SDL_Rect& dst = placed.dst;
    const SDL_Rect& src = placed.src;
    const bool tinted = !(c == Color4B(255, 255, 255, 255));
    const bool stretched = src.w != dst.w || src.h != dst.h || placed.flip != SDL_FLIP_NONE;
    if (!stretched && !(tinted && src.w * src.h >= 4096)) return false;
    const bool flip_x = (placed.flip & SDL_FLIP_HORIZONTAL) != 0,
               flip_y = (placed.flip & SDL_FLIP_VERTICAL) != 0;
    if (SDL_Texture* copy = tex->scaledCopy(sdl_, src, dst.w, dst.h, flip_x, flip_y, c)) {
        SDL_SetTextureBlendMode(copy, blend);
        SDL_RenderCopy(sdl_, copy, nullptr, &dst);
        ++batches_;
        return true;
    }
    // Too large to keep: the part on show is stretched alone, each pixel as
    // the whole copy would have it, so that a frame redrawing a small area
    // matches a whole one to the pixel.
    if (!stretched) return false;
    const int px0 = std::max(dst.x, static_cast<int>(std::floor(shown.x0)));
    const int py0 = std::max(dst.y, static_cast<int>(std::floor(shown.y0)));
    const int px1 = std::min(dst.x + dst.w, static_cast<int>(std::ceil(shown.x1)));
    const int py1 = std::min(dst.y + dst.h, static_cast<int>(std::ceil(shown.y1)));
    const SDL_Rect part{px0 - dst.x, py0 - dst.y, px1 - px0, py1 - py0};
    SDL_Texture* piece = tex->scaledPiece(sdl_, src, dst.w, dst.h, flip_x, flip_y, c, part);
    if (!piece) return false;
    SDL_SetTextureBlendMode(piece, blend);
    const SDL_Rect at{px0, py0, part.w, part.h};
    SDL_RenderCopy(sdl_, piece, nullptr, &at);
    SDL_DestroyTexture(piece);
    ++batches_;
    return true;
}

void Renderer::copyUpright(SDL_Texture* t, const Placed& placed, Color4B c, bool blended,
                           const Shown& shown) {
    const SDL_Rect& dst = placed.dst;
    SDL_Rect src = placed.src;
    const int flip = placed.flip;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // An opaque picture at full opacity is copied without blending, which the
    // software renderer does several times faster.
    SDL_SetTextureBlendMode(t, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // A scaled copy that reaches past the frame or the clip is cut to the part
    // on show first (the software renderer scales the whole picture
    // otherwise), on whole source pixels so the picture does not shift.
    SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                   static_cast<float>(dst.h)};
    auto cut = [](float d0, float dw, float c0, float c1, int& s0, int& sw, bool flipped, float& o0,
                  float& ow) {
        if (d0 >= c0 && d0 + dw <= c1) return;
        const float k = dw / static_cast<float>(sw);  // destination pixels a source pixel
        // Source pixels cut from the low and the high end of the destination.
        int lo = d0 < c0 ? static_cast<int>(std::floor((c0 - d0) / k)) : 0;
        int hi = d0 + dw > c1 ? static_cast<int>(std::floor((d0 + dw - c1) / k)) : 0;
        if (lo + hi >= sw) return;
        o0 = d0 + lo * k;
        ow = dw - (lo + hi) * k;
        s0 += flipped ? hi : lo;
        sw -= lo + hi;
    };
    cut(static_cast<float>(dst.x), static_cast<float>(dst.w), shown.x0, shown.x1, src.x, src.w,
        (flip & SDL_FLIP_HORIZONTAL) != 0, fdst.x, fdst.w);
    cut(static_cast<float>(dst.y), static_cast<float>(dst.h), shown.y0, shown.y1, src.y, src.h,
        (flip & SDL_FLIP_VERTICAL) != 0, fdst.y, fdst.h);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(sdl_, t, &src, &fdst);
    else
        SDL_RenderCopyExF(sdl_, t, &src, &fdst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++batches_;
}

namespace {

// Sets the renderer's clip to a pixel rectangle (null: none).
void set_clip(SDL_Renderer* sdl, const Rect* c) {
    if (!c) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(c->origin.x), static_cast<int>(c->origin.y),
               std::max(0, static_cast<int>(c->size.width)),
               std::max(0, static_cast<int>(c->size.height))};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as none: clip to a single pixel off-screen instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl, &r);
}

bool is_empty(const Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

// Whether triangles within pixel bounds `box` may touch a pixel of `clip`.
bool reaches(const Rect& box, const Rect& clip) {
    return !is_empty(clip) && box.getMaxX() >= clip.getMinX() - 1 &&
           box.getMinX() <= clip.getMaxX() + 1 && box.getMaxY() >= clip.getMinY() - 1 &&
           box.getMinY() <= clip.getMaxY() + 1;
}

// Whether two pixel rectangles share a pixel.
bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace

void Renderer::drawTriangles(Texture2D* tex, const std::vector<Vertex>& verts,
                             const std::vector<int>& indices) {
    if (verts.empty() || indices.empty()) return;
    if (clips_.empty() && areas_.empty()) {
        drawWithin(tex, verts, indices, nullptr);
        return;
    }
    // Each limit the triangles reach is drawn in; those wholly outside (a
    // frame redrawing small areas) get nothing sent.
    Vec2 lo = toPixels(verts[0].pos), hi = lo;
    for (const Vertex& v : verts) {
        const Vec2 p = toPixels(v.pos);
        lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const Rect box(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    if (areas_.empty()) {
        if (reaches(box, clips_.back())) drawWithin(tex, verts, indices, &clips_.back());
        return;
    }
    // Within areas the draw is kept for drawAreas, if it reaches one.
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect();
    for (const Rect& a : areas_)
        if (reaches(box, clipped ? a.intersection(clip) : a)) {
            kept_.push_back(
                {tex, verts, indices, box, clipped, clip, replacedPixels(tex, verts, indices)});
            return;
        }
}

// The pixels a draw replaces whole, or an empty rectangle: a single upright
// quad of an opaque picture at full opacity is copied without blending. One
// pixel in from each edge: a stretched picture's edge may round either way.
Rect Renderer::replacedPixels(Texture2D* tex, const std::vector<Vertex>& verts,
                              const std::vector<int>& indices) {
    static const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
    if (!tex || !tex->isOpaque() || verts.size() != 4 || indices != kQuad ||
        verts[0].color.a != 255 || !tex->sdlTexture(sdl_))
        return {};
    Placed placed;
    if (!placeUpright(verts.data(), tex->getPixelsWide(), tex->getPixelsHigh(), placed) ||
        placed.src.w <= 0 || placed.src.h <= 0 || placed.dst.w <= 2 || placed.dst.h <= 2)
        return {};
    const SDL_Rect& d = placed.dst;
    return Rect(static_cast<float>(d.x + 1), static_cast<float>(d.y + 1),
                static_cast<float>(d.w - 2), static_cast<float>(d.h - 2));
}

void Renderer::drawAreas(Color4B background) {
    std::vector<Kept> kept;
    kept.swap(kept_);
    auto within = [](const Rect& inner, const Rect& outer) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    };
    for (const Rect& a : areas_) {
        // What lies under the last draw that replaces the whole area cannot show.
        size_t from = kept.size();
        while (from > 0) {
            const Kept& k = kept[from - 1];
            if (!is_empty(k.replaced) && within(a, k.replaced) && (!k.clipped || within(a, k.clip)))
                break;
            --from;
        }
        if (from == 0) {
            set_clip(sdl_, &a);
            fillClip(background);
        } else {
            --from;
        }
        for (size_t i = from; i < kept.size(); ++i) {
            const Kept& k = kept[i];
            const Rect c = k.clipped ? a.intersection(k.clip) : a;
            if (!reaches(k.box, c)) continue;
            set_clip(sdl_, &c);
            drawWithin(k.tex.get(), k.verts, k.indices, &c);
        }
    }
}

void Renderer::drawWithin(Texture2D* tex, const std::vector<Vertex>& verts,
                          const std::vector<int>& indices, const Rect* clip) {
    SDL_Texture* t = tex ? tex->sdlTexture(sdl_) : nullptr;
    if (tex && !t) return;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    int tw = tex ? tex->getPixelsWide() : 0, th = tex ? tex->getPixelsHigh() : 0;
    // Runs of quads (indices base+0,1,2,0,2,3) go upright where they can; the
    // rest as triangles, in the order given.
    size_t i = 0;
    std::vector<SDL_Vertex> out;
    std::vector<int> out_idx;
    auto flush = [&]() {
        if (out_idx.empty()) return;
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl_, t, out.data(), static_cast<int>(out.size()), out_idx.data(),
                           static_cast<int>(out_idx.size()));
        ++batches_;
        out.clear();
        out_idx.clear();
    };
    auto add_triangles = [&](size_t from, size_t count) {
        for (size_t k = from; k < from + count; ++k) {
            const Vertex& v = verts[static_cast<size_t>(indices[k])];
            Vec2 p = toPixels(v.pos);
            SDL_Vertex sv;
            sv.position = {p.x, p.y};
            sv.color = {v.color.r, v.color.g, v.color.b, v.color.a};
            sv.tex_coord = {v.uv.x, v.uv.y};
            out_idx.push_back(static_cast<int>(out.size()));
            out.push_back(sv);
        }
    };
    while (i < indices.size()) {
        bool quad = i + 6 <= indices.size();
        int b = quad ? indices[i] : 0;
        if (quad) {
            quad = b >= 0 && static_cast<size_t>(b) + 3 < verts.size() && indices[i + 1] == b + 1 &&
                   indices[i + 2] == b + 2 && indices[i + 3] == b && indices[i + 4] == b + 2 &&
                   indices[i + 5] == b + 3;
        }
        if (quad) {
            flush();
            if (!drawUprightQuad(tex, t, tw, th, &verts[static_cast<size_t>(b)],
                                 tex && tex->isOpaque(), clip)) {
                add_triangles(i, 6);
                flush();
            }
            i += 6;
            continue;
        }
        size_t n = std::min<size_t>(3, indices.size() - i);
        if (n == 3) add_triangles(i, 3);
        i += n;
    }
    flush();
}

Rect Renderer::pixelRect(const Rect& world) const {
    Vec2 a = toPixels({world.getMinX(), world.getMaxY()});
    Vec2 b = toPixels({world.getMaxX(), world.getMinY()});
    return Rect(std::floor(a.x), std::floor(a.y), std::ceil(b.x) - std::floor(a.x),
                std::ceil(b.y) - std::floor(a.y));
}

void Renderer::setAreas(const std::vector<Rect>& world) {
    areas_.clear();
    const Rect frame(0, 0, pixels_.width, pixels_.height);
    for (const Rect& w : world) {
        Rect px = pixelRect(w).intersection(frame);
        if (is_empty(px)) continue;
        // Joined with every area it overlaps, and again while the join overlaps more.
        for (size_t i = 0; i < areas_.size();) {
            if (!overlap(areas_[i], px)) {
                ++i;
                continue;
            }
            const Rect& o = areas_[i];
            const float x0 = std::min(o.getMinX(), px.getMinX()),
                        y0 = std::min(o.getMinY(), px.getMinY());
            px = Rect(x0, y0, std::max(o.getMaxX(), px.getMaxX()) - x0,
                      std::max(o.getMaxY(), px.getMaxY()) - y0);
            areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        areas_.push_back(px);
    }
    applyClip();
}

void Renderer::pushClip(const Rect& world) {
    Rect px = pixelRect(world);
    if (!clips_.empty()) px = px.intersection(clips_.back());
    clips_.push_back(px);
    applyClip();
}

void Renderer::fillClip(Color4B c) {
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl_, nullptr);  // the whole frame, within the clip
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    // Within areas each draw sets the clip of the area it is drawn in.
    if (areas_.empty()) set_clip(sdl_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace kv
