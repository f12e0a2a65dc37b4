/*
 * Turns each shape into coloured triangles when it is asked for and keeps them in node space until
 * clear. The shape methods append to one shared vertex list and index list, with indexes counted
 * from the vertices already stored. Drawing transforms and tints a copy, so the kept shapes can be
 * drawn again.
 */
#include "engine/draw_node.h"

#include <cmath>
#include <numbers>

namespace kv {

DrawNode* DrawNode::create() {
    return finishCreate(new DrawNode());
}

void DrawNode::addQuad(const Vec2 c[4], const Color4F& color) {
    int base = static_cast<int>(verts_.size());
    Color4B b = color.toColor4B();
    for (int i = 0; i < 4; ++i) verts_.push_back({c[i], b, {0, 0}});
    // Two triangles share the diagonal from corner 0 to corner 2, so corners must come in order
    // around the quad.
    for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0 || radius <= 0) return;
    // The normal scaled to the radius: from (0,0) to (10,0) with radius 0.5 it is (0, 0.5), giving
    // a flat-ended bar from y -0.5 to 0.5.
    Vec2 n(-d.y / len * radius, d.x / len * radius);
    Vec2 c[4] = {from - n, to - n, to + n, from + n};
    addQuad(c, color);
    ++shapes_;
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 c[4] = {o, {d.x, o.y}, d, {o.x, d.y}};
    addQuad(c, color);
    ++shapes_;
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    drawLine(o, {d.x, o.y}, color);
    drawLine({d.x, o.y}, d, color);
    drawLine(d, {o.x, d.y}, color);
    drawLine({o.x, d.y}, o, color);
    shapes_ -= 3;
}

void DrawNode::drawDot(const Vec2& at, float radius, const Color4F& color) {
    if (radius <= 0) return;
    constexpr int kSides = 16;
    int base = static_cast<int>(verts_.size());
    Color4B b = color.toColor4B();
    verts_.push_back({at, b, {0, 0}});
    for (int i = 0; i < kSides; ++i) {
        float a = 2 * std::numbers::pi_v<float> * i / kSides;
        verts_.push_back({{at.x + radius * std::cos(a), at.y + radius * std::sin(a)}, b, {0, 0}});
    }
    for (int i = 0; i < kSides; ++i) {
        idx_.push_back(base);
        idx_.push_back(base + 1 + i);
        // The modulo closes the fan: for i = 15 the next rim vertex is base + 1 again.
        idx_.push_back(base + 1 + (i + 1) % kSides);
    }
    ++shapes_;
}

void DrawNode::clear() {
    verts_.clear();
    idx_.clear();
    shapes_ = 0;
}

void DrawNode::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (verts_.empty() || st.opacity == 0) return;
    std::vector<Vertex> out = verts_;
    for (Vertex& v : out) {
        v.pos = world.apply(v.pos);
        // Integer tint in which 255 changes nothing: 200 under a tint of 128 gives 25600 / 255 =
        // 100.
        v.color.r = static_cast<uint8_t>(unsigned(v.color.r) * st.color.r / 255);
        v.color.g = static_cast<uint8_t>(unsigned(v.color.g) * st.color.g / 255);
        v.color.b = static_cast<uint8_t>(unsigned(v.color.b) * st.color.b / 255);
        v.color.a = static_cast<uint8_t>(unsigned(v.color.a) * st.opacity / 255);
    }
    r.drawTriangles(nullptr, out, idx_);
}

}  // namespace kv
