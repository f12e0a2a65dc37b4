// Nine-slice sprites: the corners keep their size, the edges stretch along
// one side and the middle both ways, so one small picture serves a panel or a
// button of any size.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace kv {

class Scale9Sprite : public Node {
  public:
    static Scale9Sprite* create();
    /// From a named frame; null when no loaded sheet has it.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// From a picture file; null when it cannot be read.
    static Scale9Sprite* create(const std::string& file);

    bool setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    /// The frame's own size in design units.
    Size getOriginalSize() const;
    /// The middle slice as a rectangle of the frame (design units from its
    /// top-left corner); an empty rectangle means the middle third.
    void setCapInsets(const Rect& middle);
    Rect getCapInsets() const { return middle_; }
    /// The four insets directly (design units from each edge of the frame).
    void setInsets(float left, float right, float top, float bottom);
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;
    void setPreferredSize(const Size& s) { setContentSize(s); }
    const Size& getPreferredSize() const { return size_; }
    const std::string& getSourceName() const { return source_; }

    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;

  protected:
    Scale9Sprite();
    RefPtr<SpriteFrame> frame_;
    Rect middle_;
    std::string source_;
};

}  // namespace kv
