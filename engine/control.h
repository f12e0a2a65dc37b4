// Control buttons: a nine-slice background and an optional title that send
// control events to their targets: touch down, drags, touch up inside or
// outside, cancel. Enabled, selected and highlighted states. A tap may be
// limited in vertical travel: a touch that moved that far up or down before
// it ended is cancelled instead of counting as touch-up-inside.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/scale9_sprite.h"

namespace kv {

class Control;

class Control : public Node {
  public:
    enum class EventType : int {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,  // 32
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    enum class State { NORMAL = 1, HIGHLIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    /// A member operation of the target: (sender, event).
    using Handler = void (Ref::*)(Ref* sender, EventType event);

    static Control* create();

    /// Binds target and handler for the events (a mask of EventType bits).
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, int events);
    /// Removes bindings of that target and handler (null for any) for the events.
    void removeTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
    /// A function instead of a target and member.
    void addHandler(const std::function<void(Ref*, EventType)>& fn, EventType events);
    void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool on);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }
    State getState() const;
    bool isPushed() const { return pushed_; }
    /// Vertical travel that cancels a tap (design units); 0 for no limit.
    void setTapTravelLimit(float limit) { travelLimit_ = limit; }
    float getTapTravelLimit() const { return travelLimit_; }

    /// True when the touch lies on the control's rectangle.
    virtual bool isTouchInside(Touch* touch) const;
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// Whether the control's touch listener keeps touches from what is beneath.
    void setSwallowTouches(bool on);
    EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }
    /// True when this node and all its parents are visible.
    bool hasVisibleParents() const;

  protected:
    Control();
    ~Control() override;
    bool init() override;
    virtual void needsLayout() {}

    bool enabled_ = true, selected_ = false, highlighted_ = false, pushed_ = false;
    float travelLimit_ = 0;
    Vec2 touchStart_;

  private:
    struct Binding {
        WeakRef<Ref> target;
        bool has_target = false;
        Handler handler = nullptr;
        std::function<void(Ref*, EventType)> fn;
        int events = 0;
    };
    std::vector<Binding> bindings_;
    RefPtr<EventListenerTouchOneByOne> listener_;
};

inline int operator|(Control::EventType a, Control::EventType b) {
    return int(a) | int(b);
}

/// A control handler from a member operation of any target class.
template <class T>
Control::Handler controlHandler(void (T::*fn)(Ref*, Control::EventType)) {
    return static_cast<Control::Handler>(fn);
}

class ControlButton : public Control {
  public:
    /// A button on a nine-slice background, without a title.
    static ControlButton* create(Scale9Sprite* background);
    /// A button with a title label on a background.
    static ControlButton* create(Label* title, Scale9Sprite* background);
    static ControlButton* create();
    std::string displayedText() const override;

    /// Size wanted; the content size is at least this (and the background fills it).
    void setPreferredSize(const Size& s);
    const Size& getPreferredSize() const { return preferred_; }
    /// Grows the button a little while pressed.
    void setZoomOnTouchDown(bool on) { zoomOnTouchDown_ = on; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    Scale9Sprite* getBackgroundSprite() const { return background_.get(); }
    void setBackgroundSprite(Scale9Sprite* s);
    /// The title of a state (the normal one stands in for the others).
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& c, State state);
    Label* getTitleLabel() const { return title_.get(); }
    /// The opacity and colour reach the background and title too.
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

    void setEnabled(bool on) override;
    void setSelected(bool on) override;
    void setHighlighted(bool on) override;

  protected:
    ControlButton();
    bool initWith(Label* title, Scale9Sprite* background);
    /// For buttons of derived classes: the control on this background.
    bool initWithBackgroundSprite(Scale9Sprite* background) {
        return initWith(nullptr, background);
    }
    void needsLayout() override;
    RefPtr<Scale9Sprite> background_;
    RefPtr<Label> title_;
    Size preferred_;
    bool zoomOnTouchDown_ = true;
    float baseScale_ = 1;
    std::string titles_[4];
    Color3B titleColors_[4];
    bool titleColorSet_[4] = {false, false, false, false};
};

}  // namespace kv
