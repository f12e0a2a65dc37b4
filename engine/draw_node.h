// Draw nodes: shapes kept until cleared: thick segments, solid and outlined
// rectangles, dots.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace kv {

class DrawNode : public Node {
  public:
    static DrawNode* create();
    /// A segment `radius` units either side of the line from `from` to `to`.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// A line one unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
    void drawDot(const Vec2& at, float radius, const Color4F& color);
    void clear();
    size_t getShapeCount() const { return shapes_; }
    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;
    bool drawsWithinBounds() const override { return false; }

  protected:
    DrawNode() = default;
    void addQuad(const Vec2 corners[4], const Color4F& color);
    std::vector<Vertex> verts_;  // in node space
    std::vector<int> idx_;
    size_t shapes_ = 0;
};

}  // namespace kv
