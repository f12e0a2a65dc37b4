// Draws triangles in world design units onto the current SDL renderer: the
// design area is stretched over the whole frame (exact fit), y turned down.
#pragma once

#include <vector>

#include "engine/ref.h"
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
    ~Renderer();
    void clear(Color4B c);
    /// A quad with corners bottom-left, bottom-right, top-right, top-left.
    void drawQuad(Texture2D* tex, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                  Color4B c);
    void drawSolidQuad(const Vec2 corners[4], Color4B c);
    /// Triangles of `verts` taken three indices at a time.
    void drawTriangles(Texture2D* tex, const std::vector<Vertex>& verts,
                       const std::vector<int>& indices);
    /// Limits the frame's drawing to separate world areas (a frame that
    /// redraws only what changed), each taken out to whole pixels; areas
    /// that then overlap are joined, so that no pixel is drawn twice. From
    /// then on draws are kept, with the limit pushed at the time, for
    /// drawAreas: one visit of the scene serves every area.
    void setAreas(const std::vector<Rect>& world);
    /// The areas set, in pixels (y down), none overlapping another.
    const std::vector<Rect>& areas() const { return areas_; }
    /// Draws each area as a whole frame cleared to `background` would have
    /// it: the draws kept that reach it, in order, from the last that
    /// replaces the whole area with opaque pixels (what lies under that one
    /// cannot show; without one, from the background).
    void drawAreas(Color4B background);
    /// Limits drawing to a world rectangle (within any limit already set).
    void pushClip(const Rect& world);
    void popClip();
    /// Fills the area of the innermost limit (the whole frame without one) with `c`, opaque.
    void fillClip(Color4B c);
    Vec2 toPixels(const Vec2& world) const;
    SDL_Renderer* sdl() const { return sdl_; }
    /// Number of triangle batches sent since construction.
    unsigned batches() const { return batches_; }

  private:
    struct Placed;
    /// A draw kept for the areas.
    struct Kept {
        RefPtr<Texture2D> tex;
        std::vector<Vertex> verts;
        std::vector<int> indices;
        Rect box;      ///< pixel bounds of its corners
        bool clipped;  ///< drawn within `clip` (pixels)
        Rect clip;
        Rect replaced;  ///< pixels it replaces whole (empty: none)
    };
    void applyClip();
    /// The upright quad `v` on the frame, for a picture of `tw` x `th`
    /// pixels; false for a turned or skewed one or corners of different colours.
    bool placeUpright(const Vertex* v, int tw, int th, Placed& out) const;
    Rect replacedPixels(Texture2D* tex, const std::vector<Vertex>& verts,
                        const std::vector<int>& indices);
    /// The pixel rectangle of a world one, out to whole pixels.
    Rect pixelRect(const Rect& world) const;
    /// Draws within `clip` (pixels; null: the whole frame), which is set.
    void drawWithin(Texture2D* tex, const std::vector<Vertex>& verts,
                    const std::vector<int>& indices, const Rect* clip);
    /// Draws the quad `v` as a rectangle when it stands upright (false, with
    /// nothing drawn, when it does not), by one of the four ways below.
    bool drawUprightQuad(Texture2D* tex, SDL_Texture* t, int tw, int th, const Vertex* v,
                         bool opaque, const Rect* clip);
    struct Shown;
    Shown shownPart(const Rect* clip) const;
    /// A quad of no picture: a rectangle of its colour.
    void fillUpright(const Placed& placed, Color4B c);
    /// A piece of the picture all of colour `one`: a rectangle of it tinted by `c`.
    void fillUprightTinted(const Placed& placed, Color4B one, Color4B c);
    /// A stretched, turned or largely tinted piece, from a scaled copy
    /// (`blended` over what is drawn, or replacing it); false when it is to
    /// be copied from the picture itself.
    bool copyUprightScaled(Texture2D* tex, const Placed& placed, Color4B c, bool blended,
                           const Shown& shown);
    /// The piece copied from the picture, cut to the part on show.
    void copyUpright(SDL_Texture* t, const Placed& placed, Color4B c, bool blended,
                     const Shown& shown);
    SDL_Renderer* sdl_;
    Size pixels_, design_;
    float sx_ = 1, sy_ = 1;
    std::vector<Rect> clips_;  // in pixels, y down
    std::vector<Rect> areas_;  // in pixels, y down
    std::vector<Kept> kept_;
    unsigned batches_ = 0;
};

}  // namespace kv
