/*
 * Implements the geometry and colour conversions that are too long for the header. All are pure
 * functions of their values and share no changing state.
 */
#include "engine/types.h"

#include <algorithm>
#include <cmath>

namespace kv {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& r) const {
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    // Rectangles that only touch pass this test and get zero width or height from the line below.
    // Spans 0-10 and 20-30 give x0 20 and x1 10, so they end here.
    if (x1 < x0 || y1 < y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

static uint8_t to_byte(float v) {
    float c = std::clamp(v, 0.0f, 1.0f);
    // Rounds to nearest after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

Color4B Color4F::toColor4B() const {
    return {to_byte(r), to_byte(g), to_byte(b), to_byte(a)};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; callers get the
    // identity instead of a division by zero.
    if (det == 0) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform t;
    t.a = d * inv;
    t.b = -b * inv;
    t.c = -c * inv;
    t.d = a * inv;
    // Undoes the translation through the inverted matrix: for scale 2 and tx 10, the inverse has a
    // 0.5 and tx -5.
    t.tx = (c * ty - d * tx) * inv;
    t.ty = (b * tx - a * ty) * inv;
    return t;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since rotation or mirroring changes which are outermost. A 2 x
    // 1 box at the origin turned 90 degrees anticlockwise becomes x -1 to 0, y 0 to 2.
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace kv
