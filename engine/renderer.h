// Draws triangles in world design units onto the current SDL renderer: the
// design area is stretched over the whole frame (exact fit), y turned down.
#pragma once

#include <vector>

#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kv {

class Texture2D;

/// One corner of a triangle: world position, colour, texture coordinate (0-1, v down).
struct Vertex {
    Vec2 pos;
    Color4B color;
    Vec2 uv;
};

class Renderer {
  public:
    /// `design` is the area the world covers; `pixels` the frame it is drawn on.
    Renderer(SDL_Renderer* sdl, Size pixels, Size design);
    void clear(Color4B c);
    /// A quad with corners bottom-left, bottom-right, top-right, top-left.
    void drawQuad(Texture2D* tex, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                  Color4B c);
    void drawSolidQuad(const Vec2 corners[4], Color4B c);
    /// Triangles of `verts` taken three indices at a time.
    void drawTriangles(Texture2D* tex, const std::vector<Vertex>& verts,
                       const std::vector<int>& indices);
    /// Limits the whole frame's drawing to separate world areas (a frame that
    /// redraws only what changed), each taken out to whole pixels; areas
    /// that then overlap are joined, so that no pixel is drawn twice. Each
    /// draw is repeated within every area it reaches, in the order given, so
    /// one visit of the scene redraws them all as a whole frame would. An
    /// empty list lifts the limit.
    void setAreas(const std::vector<Rect>& world);
    /// The areas set, in pixels (y down), none overlapping another.
    const std::vector<Rect>& areas() const { return areas_; }
    /// Limits drawing to a world rectangle (within any limit already set).
    void pushClip(const Rect& world);
    void popClip();
    /// Fills the area of the innermost limit (the whole frame without one,
    /// within the areas set) with `c`, opaque.
    void fillClip(Color4B c);
    Vec2 toPixels(const Vec2& world) const;
    SDL_Renderer* sdl() const { return sdl_; }
    /// Number of triangle batches sent since construction.
    unsigned batches() const { return batches_; }

  private:
    void applyClip();
    /// The pixel rectangle of a world one, out to whole pixels.
    Rect pixelRect(const Rect& world) const;
    /// Draws within `clip` (pixels; null: the whole frame), which is set.
    void drawWithin(Texture2D* tex, const std::vector<Vertex>& verts,
                    const std::vector<int>& indices, const Rect* clip);
    bool drawUprightQuad(Texture2D* tex, SDL_Texture* t, int tw, int th, const Vertex* v,
                         bool opaque, const Rect* clip);
    SDL_Renderer* sdl_;
    Size pixels_, design_;
    float sx_ = 1, sy_ = 1;
    std::vector<Rect> clips_;  // in pixels, y down
    std::vector<Rect> areas_;  // in pixels, y down
    unsigned batches_ = 0;
};

}  // namespace kv
