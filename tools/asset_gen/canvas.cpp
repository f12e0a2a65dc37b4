/*
 * Builds shapes as closures that return signed distances and paints them into a float pixel
 * buffer. Canvas::fill hands such a function to for_coverage, which turns distance into coverage,
 * and over blends each pixel that gets some. Pixels are stored premultiplied while colours arrive
 * straight, so over and set multiply on the way in, and get and to_image divide on the way out.
 * Call order matters: later paint lands on top, but outline slides its rim beneath, so it has to
 * follow the figure it surrounds.
 */
#include "canvas.h"

namespace ag {

Rgba rgb255(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
Rgba mix(Rgba p, Rgba q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
}
// Channels clip at 1 separately, so a strong k can shift the hue: 0.8, 0.4, 0.2 times 2 gives 1,
// 0.8, 0.4.
Rgba shade(Rgba c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float px = (x - cx), py = (y - cy);
        // k0 is 1 on the outline, and dividing by k1 rescales it to base units. With rx 4 and ry
        // 2, the point 6 right of the centre has k0 1.5 and k1 0.375, giving 1.5 * 0.5 / 0.375 =
        // 2.
        float k0 = std::hypot(px / rx, py / ry);
        float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
        // At the centre the quotient would be 0 / 0; the nearest edge there is the shorter half
        // axis away.
        if (k1 < 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

Sdf capsule(Vec a, Vec b, float r) {
    return taper(a, b, r, r);
}

Sdf taper(Vec a, Vec b, float ra, float rb) {
    return [=](float x, float y) {
        Vec p{x, y};
        Vec ab = b - a;
        float l2 = dot(ab, ab);
        // Clamping t makes the round ends; a zero-length segment takes t = 0 and becomes a circle
        // of radius ra.
        float t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
        Vec q = a + ab * t;
        return len(p - q) - (ra + (rb - ra) * t);
    };
}

Sdf rect(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The core shrinks by the radius and the distance grows back by it, so the sides stay put: for
    // 0..10 with radius 2, hx is 3, and x = 10 gives 2 - 2 = 0 at mid-height.
    float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y) {
        float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        float inside = std::min(std::max(qx, qy), 0.0f);
        return outside + inside - radius;
    };
}

Sdf polygon(std::vector<Vec> v) {
    return [v](float x, float y) {
        Vec p{x, y};
        size_t n = v.size();
        float d = dot(p - v[0], p - v[0]);
        float s = 1.0f;
        // j trails i and starts at the last vertex, so the closing edge is included without
        // repeating the first point.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            Vec e = v[j] - v[i];
            Vec w = p - v[i];
            float t = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            Vec b = w - e * t;
            d = std::min(d, dot(b, b));
            // The sign flips for each edge crossed on one side of p, so an odd count means inside,
            // whichever way the vertices wind. The half-open test on y counts a vertex shared by
            // two edges once.
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf ring(float cx, float cy, float r, float width) {
    // r is the middle of the band: r 1.1 with width 0.5 covers radii 0.85 to 1.35.
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; };
}

Sdf polyline(std::vector<Vec> pts, float r) {
    return [pts, r](float x, float y) {
        float best = 1e9f;
        Vec p{x, y};
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec a = pts[i], ab = pts[i + 1] - pts[i];
            float l2 = dot(ab, ab);
            float t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, len(p - (a + ab * t)));
        }
        return best - r;
    };
}

Sdf unite(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so the maximum is negative only within a and
    // outside b.
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf rotate_about(Sdf s, float cx, float cy, float degrees) {
    // The sample point is turned the opposite way instead of the shape, hence the minus. With y
    // running down, positive degrees turn the shape clockwise.
    float rad = -degrees * 3.14159265f / 180.0f;
    float c = std::cos(rad), sn = std::sin(rad);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        return s(cx + dx * c - dy * sn, cy + dx * sn + dy * c);
    };
}

Box box_of_points(const std::vector<Vec>& pts, float margin) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

Canvas::Canvas(int w, int h, float scale)
    : w_(w), h_(h), s_(scale), p_(static_cast<size_t>(w) * h * 4, 0.0f) {}

// Coverage scales alpha: opaque white at coverage 0.5 over opaque black leaves rgb 0.5 and alpha
// 0.5 + 0.5 = 1.
static void over(float* d, Rgba c, float cov) {
    float a = c.a * cov;
    float k = 1.0f - a;
    d[0] = c.r * a + d[0] * k;
    d[1] = c.g * a + d[1] * k;
    d[2] = c.b * a + d[2] * k;
    d[3] = a + d[3] * k;
}

void Canvas::fill(const Sdf& sdf, Box bb, Rgba c) {
    for_coverage(w_, h_, s_, bb, sdf,
                 [&](int x, int y, float cov, float, float) { over(px(x, y), c, cov); });
}

void Canvas::fill(const Sdf& sdf, Box bb, const std::function<Rgba(float, float)>& colour) {
    for_coverage(w_, h_, s_, bb, sdf, [&](int x, int y, float cov, float bx, float by) {
        over(px(x, y), colour(bx, by), cov);
    });
}

void Canvas::shade_all(const std::function<Rgba(float, float)>& colour) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) set(x, y, colour((x + 0.5f) / s_, (y + 0.5f) / s_));
}

void Canvas::paint_all(const std::function<Rgba(float, float)>& colour) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) over(px(x, y), colour((x + 0.5f) / s_, (y + 0.5f) / s_), 1.0f);
}

// ox and oy are pixels, not base units, and may be negative; whatever falls off the canvas is
// skipped.
void Canvas::blit_mask(const std::vector<uint8_t>& mask, int mw, int mh, int ox, int oy, Rgba c) {
    for (int y = 0; y < mh; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < mw; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= w_) continue;
            uint8_t m = mask[static_cast<size_t>(y) * mw + x];
            if (m) over(px(tx, ty), c, m / 255.0f);
        }
    }
}

void Canvas::draw(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h(); ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < src.w(); ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= w_) continue;
            const float* s = src.px(x, y);
            float* d = px(tx, ty);
            // Source pixels are already premultiplied, so they are added without another
            // multiplication by alpha. Scales are ignored: pixels map one to one.
            float k = 1.0f - s[3];
            for (int c = 0; c < 4; ++c) d[c] = s[c] + d[c] * k;
        }
    }
}

void Canvas::outline(float radius, Rgba c) {
    // The rim's alpha at a pixel is the largest alpha within the radius.
    float r = radius * s_;
    int ri = static_cast<int>(std::ceil(r));
    // The rim needs its own buffer, because writing into the canvas during the search would let
    // the rim grow from itself.
    std::vector<float> rim(static_cast<size_t>(w_) * h_, 0.0f);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            float best = 0;
            for (int dy = -ri; dy <= ri; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h_) continue;
                for (int dx = -ri; dx <= ri; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w_) continue;
                    float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // The rim fades over one pixel: with r = 2 the weight is 1 at distance 1, 0.5
                    // at 2 and 0 from 2.5.
                    float weight = std::clamp(r + 0.5f - dist, 0.0f, 1.0f);
                    best = std::max(best, px(xx, yy)[3] * weight);
                }
            }
            rim[static_cast<size_t>(y) * w_ + x] = best;
        }
    }
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            float* d = px(x, y);
            float a = rim[static_cast<size_t>(y) * w_ + x] * c.a;
            float k = 1.0f - d[3];  // the rim shows only where the figure is not opaque
            d[0] += c.r * a * k;
            d[1] += c.g * a * k;
            d[2] += c.b * a * k;
            d[3] += a * k;
        }
    }
}

// Stopping at half the width swaps each pair once; an odd middle column stays where it is.
void Canvas::flip_x() {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_ / 2; ++x)
            for (int c = 0; c < 4; ++c) std::swap(px(x, y)[c], px(w_ - 1 - x, y)[c]);
}

Rgba Canvas::get(int x, int y) const {
    const float* d = px(x, y);
    // Avoids dividing by zero; a fully transparent pixel keeps no colour to recover.
    if (d[3] <= 0) return {0, 0, 0, 0};
    return {d[0] / d[3], d[1] / d[3], d[2] / d[3], d[3]};
}

void Canvas::set(int x, int y, Rgba c) {
    float* d = px(x, y);
    d[0] = c.r * c.a;
    d[1] = c.g * c.a;
    d[2] = c.b * c.a;
    d[3] = c.a;
}

static uint8_t to8(float v) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255));
}

Image Canvas::to_image() const {
    Image img(w_, h_);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const float* d = px(x, y);
            uint8_t* o = img.at(x, y);
            // Testing the rounded alpha also drops pixels below half a step of 1/255, and keeps
            // the division below away from zero.
            uint8_t a = to8(d[3]);
            if (a == 0) continue;  // fully transparent pixels stay 0, 0, 0, 0
            float inv = 1.0f / d[3];
            o[0] = to8(d[0] * inv);
            o[1] = to8(d[1] * inv);
            o[2] = to8(d[2] * inv);
            o[3] = a;
        }
    }
    return img;
}

static float hash01(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24-bit integers exactly, so the result stays below 1.
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

float value_noise(float x, float y, uint32_t seed) {
    // floor, unlike a plain cast, keeps cells even across zero: -0.25 falls in cell -1 with
    // fraction 0.75.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // These weights have zero slope at both ends, which hides the cell borders: a fraction of 0.25
    // becomes 0.15625.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = hash01(xi, yi, seed), b = hash01(xi + 1, yi, seed);
    float c = hash01(xi, yi + 1, seed), d = hash01(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace ag
