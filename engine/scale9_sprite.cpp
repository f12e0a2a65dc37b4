/*
 * Builds a panel or button of any size from one sprite frame by cutting it into a three by three
 * grid. The factories and setters only store the frame, the middle rectangle and the source name;
 * all geometry is worked out afresh in each draw, so a change of size or insets needs no rebuild.
 * Insets are kept solely as the middle rectangle, and the getters and draw derive the four edges
 * from it through the same helper, so they agree.
 */
#include "engine/scale9_sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/director.h"
#include "engine/renderer.h"

namespace kv {

Scale9Sprite::Scale9Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Scale9Sprite* Scale9Sprite::create() {
    return finishCreate(new Scale9Sprite());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new Scale9Sprite();
    s->setSpriteFrame(frame);
    return keepCreated(s);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        std::fprintf(stderr, "kelvorant: missing sprite frame \"%s\"\n", name.c_str());
        return nullptr;
    }
    Scale9Sprite* s = createWithSpriteFrame(f);
    if (s) s->source_ = name;
    return s;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    if (!t) return nullptr;
    Scale9Sprite* s = createWithSpriteFrame(
        SpriteFrame::create(t, Rect(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh()))));
    if (s) s->source_ = file;
    return s;
}

bool Scale9Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) return false;
    setSpriteFrame(f);
    // The overload taking a pointer leaves the name alone, so it is recorded here, after the
    // lookup has succeeded.
    source_ = name;
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    bool first = !frame_;
    frame_ = frame;
    // Only the first frame sizes the node. A later swap, such as a pressed look for a button,
    // keeps the size already chosen.
    if (first && frame) setContentSize(frame->getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const {
    return frame_ ? frame_->getOriginalSize() : Size();
}

void Scale9Sprite::setCapInsets(const Rect& middle) {
    middle_ = middle;
}

void Scale9Sprite::setInsets(float left, float right, float top, float bottom) {
    Size o = getOriginalSize();
    // Measured against the current frame, so set the frame first. Insets that meet or cross leave
    // a side of 0, which counts as unset: 20 and 15 on a frame 30 wide give thirds of 10.
    middle_ = Rect(left, top, std::max(0.0f, o.width - left - right),
                   std::max(0.0f, o.height - top - bottom));
}

// The middle slice in use: the one set, or the middle third.
static Rect middle_slice(const Rect& set, Size o) {
    if (set.size.width > 0 && set.size.height > 0) return set;
    return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
}

float Scale9Sprite::getInsetLeft() const {
    return middle_slice(middle_, getOriginalSize()).origin.x;
}
float Scale9Sprite::getInsetTop() const {
    return middle_slice(middle_, getOriginalSize()).origin.y;
}
float Scale9Sprite::getInsetRight() const {
    Rect m = middle_slice(middle_, getOriginalSize());
    return getOriginalSize().width - m.getMaxX();
}
float Scale9Sprite::getInsetBottom() const {
    Rect m = middle_slice(middle_, getOriginalSize());
    return getOriginalSize().height - m.getMaxY();
}

void Scale9Sprite::draw(Renderer& r, const AffineTransform& world, const DrawState& st) {
    if (!frame_ || st.opacity == 0 || size_.width <= 0 || size_.height <= 0) return;
    Texture2D* tex = frame_->getTexture();
    Size o = getOriginalSize();
    Rect m = middle_slice(middle_, o);
    float l = m.origin.x, t = m.origin.y, rr = o.width - m.getMaxX(), b = o.height - m.getMaxY();
    // Corners shrink together when the node is smaller than they are.
    float fx = (l + rr) > size_.width && (l + rr) > 0 ? size_.width / (l + rr) : 1.0f;
    float fy = (t + b) > size_.height && (t + b) > 0 ? size_.height / (t + b) : 1.0f;
    // Cuts across the node. With side insets of 20 each and a width of 30, fx is 0.75 and the cuts
    // fall at 0, 15, 15 and 30, leaving the middle column empty.
    float dx[4] = {0, l * fx, size_.width - rr * fx, size_.width};
    float dy[4] = {0, b * fy, size_.height - t * fy, size_.height};  // bottom up
    const Rect& px = frame_->getRect();
    // Texture pixels per design unit, taken from the width and used for both axes: 60 pixels for
    // 30 units gives 2.
    float scale = o.width > 0 ? px.size.width / o.width : 1.0f;
    float tw = float(tex->getPixelsWide()), th = float(tex->getPixelsHigh());
    // These cuts use the unshrunk insets, so a squeezed corner still shows its whole picture.
    float su[4] = {px.origin.x, px.origin.x + l * scale, px.origin.x + (o.width - rr) * scale,
                   px.getMaxX()};
    // Texture rows run downward: row 0 of the slices is the bottom of the frame.
    float sv[4] = {px.getMaxY(), px.origin.y + (o.height - b) * scale, px.origin.y + t * scale,
                   px.origin.y};
    std::vector<Vertex> verts;
    std::vector<int> idx;
    Color4B c(st.color, st.opacity);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            // Skipped slices add no vertices, so the base index comes from the count so far, not
            // from i and j.
            int base = static_cast<int>(verts.size());
            float u0 = su[i] / tw, u1 = su[i + 1] / tw;
            float vb = sv[j] / th, vt = sv[j + 1] / th;
            verts.push_back({world.apply({dx[i], dy[j]}), c, {u0, vb}});
            verts.push_back({world.apply({dx[i + 1], dy[j]}), c, {u1, vb}});
            verts.push_back({world.apply({dx[i + 1], dy[j + 1]}), c, {u1, vt}});
            verts.push_back({world.apply({dx[i], dy[j + 1]}), c, {u0, vt}});
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
    // All slices share one texture and go out in a single call.
    r.drawTriangles(tex, verts, idx);
}

}  // namespace kv
