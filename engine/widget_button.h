// Widget buttons: a (nine-slice) picture that reports the raw phases of a
// touch (began, moved, ended, cancelled) to one listener, with the touch's
// start and current positions and an integer action tag the caller may use.
#pragma once

#include <functional>
#include <string>

#include "engine/event_dispatcher.h"
#include "engine/scale9_sprite.h"

namespace kv {

class WidgetButton : public Node {
  public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL, PLIST };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    /// A button showing a frame (PLIST) or a picture file (LOCAL); null when
    /// the picture cannot be found.
    static WidgetButton* create(const std::string& normal,
                                TextureResType type = TextureResType::PLIST);
    static WidgetButton* create();
    std::string displayedText() const override { return title_; }

    bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::PLIST);
    void addTouchEventListener(const TouchCallback& cb) { callback_ = cb; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setBright(bool on) { bright_ = on; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }
    /// Stretches the picture as a nine-slice to the content size.
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& middle);
    /// Shrinks or grows the picture by this much while pressed (0.01 is 1 %).
    void setZoomScale(float s) { zoomScale_ = s; }
    float getZoomScale() const { return zoomScale_; }
    void setPressedActionEnabled(bool on) { pressedAction_ = on; }
    void setActionTag(int t) { actionTag_ = t; }
    int getActionTag() const { return actionTag_; }
    const Vec2& getTouchBeganPosition() const { return began_; }
    const Vec2& getTouchMovePosition() const { return moved_; }
    const Vec2& getTouchEndPosition() const { return ended_; }
    /// A text for look-ups by label (the button draws no text itself).
    void setTitleText(const std::string& t) { title_ = t; }
    const std::string& getTitleText() const { return title_; }
    Scale9Sprite* getRendererNormal() const { return picture_.get(); }

    void setContentSize(const Size& s) override;
    void setColor(const Color3B& c) override;
    /// True when the world point lies on the button.
    virtual bool hitTest(const Vec2& world) const;

  protected:
    WidgetButton();
    ~WidgetButton() override;
    bool init() override;
    void layoutPicture();
    bool onBegan(Touch* t);
    void onMoved(Touch* t);
    void onEnded(Touch* t);
    void onCancelled(Touch* t);
    void send(TouchEventType type);

    RefPtr<Scale9Sprite> picture_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback callback_;
    bool touchEnabled_ = true, enabled_ = true, bright_ = true, highlighted_ = false;
    bool scale9_ = false, pressedAction_ = false, sizeSet_ = false;
    float zoomScale_ = 0.1f;
    int actionTag_ = 0;
    Vec2 began_, moved_, ended_;
    std::string title_;
};

}  // namespace kv
