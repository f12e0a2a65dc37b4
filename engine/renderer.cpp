#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/texture.h"

namespace kv {

Renderer::Renderer(SDL_Renderer* sdl, Size pixels, Size design) : sdl_(sdl), pixels_(pixels), design_(design) {
    if (design_.width <= 0 || design_.height <= 0) design_ = pixels_;
    sx_ = pixels_.width / design_.width;
    sy_ = pixels_.height / design_.height;
    SDL_RenderSetClipRect(sdl_, nullptr);
}

Vec2 Renderer::toPixels(const Vec2& w) const { return {w.x * sx_, (design_.height - w.y) * sy_}; }

void Renderer::clear(Color4B c) {
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer::drawQuad(Texture2D* tex, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                        Color4B c) {
    std::vector<Vertex> v = {{corners[0], c, {u0, v1}},
                             {corners[1], c, {u1, v1}},
                             {corners[2], c, {u1, v0}},
                             {corners[3], c, {u0, v0}}};
    static const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    drawTriangles(tex, v, idx);
}

void Renderer::drawSolidQuad(const Vec2 corners[4], Color4B c) { drawQuad(nullptr, corners, 0, 0, 1, 1, c); }

void Renderer::drawTriangles(Texture2D* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices) {
    if (verts.empty() || indices.empty()) return;
    SDL_Texture* t = tex ? tex->sdlTexture(sdl_) : nullptr;
    if (tex && !t) return;
    std::vector<SDL_Vertex> out(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        Vec2 p = toPixels(verts[i].pos);
        out[i].position = {p.x, p.y};
        out[i].color = {verts[i].color.r, verts[i].color.g, verts[i].color.b, verts[i].color.a};
        out[i].tex_coord = {verts[i].uv.x, verts[i].uv.y};
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, t, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++batches_;
}

void Renderer::pushClip(const Rect& world) {
    Vec2 a = toPixels({world.getMinX(), world.getMaxY()});
    Vec2 b = toPixels({world.getMaxX(), world.getMinY()});
    Rect px(std::floor(a.x), std::floor(a.y), std::ceil(b.x) - std::floor(a.x), std::ceil(b.y) - std::floor(a.y));
    if (!clips_.empty()) px = px.intersection(clips_.back());
    clips_.push_back(px);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    SDL_Rect r{static_cast<int>(c.origin.x), static_cast<int>(c.origin.y), std::max(0, static_cast<int>(c.size.width)),
               std::max(0, static_cast<int>(c.size.height))};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as none: clip to a single pixel off-screen instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl_, &r);
}

}  // namespace kv
