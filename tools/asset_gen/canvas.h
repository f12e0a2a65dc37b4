// Drawing surface of the generator: shapes are signed-distance functions in
// base (1x) units, the canvas holds its own scale, so one drawing routine
// makes the picture of every resolution folder. Coverage comes from the
// distance at each pixel centre (a one-pixel ramp), which antialiases every
// edge the same way at every scale. Everything is plain float arithmetic in a
// fixed order: the same call sequence gives the same bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "png_write.h"

namespace ag {

struct Vec {
    float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k) {
    return {a.x * k, a.y * k};
}
inline float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
inline float len(Vec a) {
    return std::sqrt(dot(a, a));
}
inline Vec lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}

/// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
Rgba rgb255(int r, int g, int b, float a = 1.0f);
Rgba mix(Rgba p, Rgba q, float t);
Rgba shade(Rgba c, float k);  ///< rgb times k, alpha kept

/// Signed distance in base units, negative inside.
using Sdf = std::function<float(float, float)>;

/// Axis-aligned box in base units.
struct Box {
    float x0, y0, x1, y1;
};

Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
Sdf capsule(Vec a, Vec b, float r);           ///< segment with round ends
Sdf taper(Vec a, Vec b, float ra, float rb);  ///< capsule from radius ra to rb
Sdf rect(float x0, float y0, float x1, float y1, float radius = 0);
Sdf polygon(std::vector<Vec> pts);
Sdf ring(float cx, float cy, float r, float width);
Sdf polyline(std::vector<Vec> pts, float r);  ///< a stroked open path
Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf rotate_about(Sdf s, float cx, float cy, float degrees);

/// Bounding boxes of the shapes above (for the pixel loops).
Box box_of_points(const std::vector<Vec>& pts, float margin);

/// RGBA canvas, premultiplied floats.
class Canvas {
  public:
    Canvas(int w, int h, float scale);
    int w() const { return w_; }
    int h() const { return h_; }
    float scale() const { return s_; }

    /// Paints the shape over the canvas in one colour.
    void fill(const Sdf& sdf, Box bb, Rgba c);
    /// Paints the shape with a colour that depends on the base position.
    void fill(const Sdf& sdf, Box bb, const std::function<Rgba(float, float)>& colour);
    /// Sets every pixel from a colour function of the base position (no blending).
    void shade_all(const std::function<Rgba(float, float)>& colour);
    /// Paints a colour function over the whole canvas (blended).
    void paint_all(const std::function<Rgba(float, float)>& colour);
    /// Paints an 8-bit coverage mask (for example a glyph) placed at pixel
    /// (px, py) in colour c.
    void blit_mask(const std::vector<uint8_t>& mask, int mw, int mh, int px, int py, Rgba c);
    /// Composites another canvas over this one at pixel offset (dx, dy).
    void draw(const Canvas& src, int dx, int dy);
    /// Dark rim of `radius` base units around everything painted so far,
    /// laid under it.
    void outline(float radius, Rgba c);
    void flip_x();

    Rgba get(int x, int y) const;  ///< straight colour
    void set(int x, int y, Rgba c);
    Image to_image() const;

    float* px(int x, int y) { return &p_[(static_cast<size_t>(y) * w_ + x) * 4]; }
    const float* px(int x, int y) const { return &p_[(static_cast<size_t>(y) * w_ + x) * 4]; }

  private:
    int w_, h_;
    float s_;
    std::vector<float> p_;
};

/// Coverage loop shared by the canvases: calls fn(x, y, coverage, bx, by)
/// for every pixel of the box that the shape touches. The box is walked in
/// tiles of 8 x 8 pixels; a tile whose centre lies far outside the shape is
/// skipped and one far inside it is covered without asking the shape again
/// (the distances of the shapes are exact or smaller than the true ones, so
/// both tests are safe; the margin covers the ellipse's estimate).
template <class Fn>
void for_coverage(int w, int h, float s, Box bb, const Sdf& sdf, Fn fn) {
    int x0 = std::max(0, static_cast<int>(std::floor(bb.x0 * s)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bb.y0 * s)) - 1);
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(bb.x1 * s)) + 1);
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(bb.y1 * s)) + 1);
    constexpr int kTile = 8;
    const float reach = kTile * 0.7072f * 1.5f + 1.0f;
    for (int ty = y0; ty <= y1; ty += kTile) {
        for (int tx = x0; tx <= x1; tx += kTile) {
            int ex = std::min(x1, tx + kTile - 1), ey = std::min(y1, ty + kTile - 1);
            float cx = (tx + ex + 1) * 0.5f, cy = (ty + ey + 1) * 0.5f;
            float dc = sdf(cx / s, cy / s) * s;
            if (dc > reach) continue;
            bool inside = dc < -reach;
            for (int y = ty; y <= ey; ++y) {
                for (int x = tx; x <= ex; ++x) {
                    float bx = (x + 0.5f) / s, by = (y + 0.5f) / s;
                    float cov = inside ? 1.0f : std::clamp(0.5f - sdf(bx, by) * s, 0.0f, 1.0f);
                    if (cov > 0) fn(x, y, cov, bx, by);
                }
            }
        }
    }
}

/// Deterministic pseudo-random numbers for textures (not game randomness).
class Lcg {
  public:
    explicit Lcg(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s_ = s_ * 1664525u + 1013904223u;
        return s_ >> 8;
    }
    float unit() { return static_cast<float>(next() & 0xffff) / 65536.0f; }  ///< 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

  private:
    uint32_t s_;
};

/// Smooth value noise in 0..1 from integer hashing (period free).
float value_noise(float x, float y, uint32_t seed);

}  // namespace ag
