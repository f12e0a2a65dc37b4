/*
 * Turns touches on a node into control events for bound handlers, and builds on that a button with
 * a background, a title and a look for each state. The touch methods update the pushed and
 * highlighted flags first and then call sendActionsForControlEvents, so handlers, which run before
 * it returns, see the new state. The setters for enabled, selected and highlighted go through the
 * virtual needsLayout, where the button picks the title and colour that match getState and works
 * out its size again.
 */
#include "engine/control.h"

#include <cmath>

#include "engine/action.h"
#include "engine/director.h"

namespace kv {

Control::Control() {
    anchor_ = Vec2(0.5f, 0.5f);
    cascadeOpacity_ = true;
}

Control::~Control() {
    // getInstance would make a new director if the old one were already gone, so its existence is
    // checked first.
    if (listener_ && Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

Control* Control::create() {
    return finishCreate(new Control());
}

bool Control::init() {
    listener_ = EventListenerTouchOneByOne::createFor(this, true);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
    return true;
}

void Control::setSwallowTouches(bool on) {
    if (listener_) listener_->setSwallowTouches(on);
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
    addTargetWithActionForControlEvents(target, handler, int(events));
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, int events) {
    if (!handler) return;
    Binding b;
    b.target = target;
    b.has_target = target != nullptr;
    b.handler = handler;
    b.events = events;
    bindings_.push_back(b);
}

// A null target or handler matches any binding. Events are cleared bit by bit: a binding for
// TOUCH_DOWN and TOUCH_UP_INSIDE has mask 33, removing TOUCH_DOWN leaves 32, and a binding that
// reaches 0 is dropped. Functions from addHandler store neither target nor handler, so only a call
// with both null reaches them.
void Control::removeTargetWithActionForControlEvents(Ref* target, Handler handler,
                                                     EventType events) {
    for (auto& b : bindings_) {
        if (target && b.target.get() != target) continue;
        if (handler && b.handler != handler) continue;
        b.events &= ~int(events);
    }
    std::erase_if(bindings_, [](const Binding& b) { return b.events == 0; });
}

void Control::addHandler(const std::function<void(Ref*, EventType)>& fn, EventType events) {
    if (!fn) return;
    Binding b;
    b.fn = fn;
    b.events = int(events);
    bindings_.push_back(b);
}

void Control::sendActionsForControlEvents(EventType events) {
    // Keeps the control alive for the whole send, as a handler may drop the last other reference
    // to it.
    RefPtr<Node> keep(this);
    std::vector<Binding> copy = bindings_;  // a handler may rebind
    // Goes from the lowest bit up, and within a bit in the order of binding: for a mask of 33,
    // TOUCH_DOWN (1) is sent before TOUCH_UP_INSIDE (32). Because of the copy, a binding removed
    // by a handler still fires in this send, and an added one waits for the next.
    for (int bit = 1; bit <= int(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(int(events) & bit)) continue;
        for (const Binding& b : copy) {
            if (!(b.events & bit)) continue;
            if (b.fn) {
                b.fn(this, EventType(bit));
            } else if (b.handler) {
                Ref* t = b.target.get();
                if (!t) continue;  // the target is gone
                RefPtr<Ref> hold(t);
                (t->*b.handler)(this, EventType(bit));
            }
        }
    }
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    needsLayout();
}

void Control::setSelected(bool on) {
    selected_ = on;
    needsLayout();
}

void Control::setHighlighted(bool on) {
    highlighted_ = on;
    needsLayout();
}

// The flags can be set together: disabled wins over selected, and selected over highlighted.
Control::State Control::getState() const {
    if (!enabled_) return State::DISABLED;
    if (selected_) return State::SELECTED;
    if (highlighted_) return State::HIGHLIGHTED;
    return State::NORMAL;
}

bool Control::hasVisibleParents() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Control::isTouchInside(Touch* touch) const {
    Vec2 p = convertToNodeSpace(touch->getLocation());
    return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

bool Control::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !enabled_ || !hasVisibleParents()) return false;
    touchStart_ = touch->getLocation();
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

// The highlight remembers whether the last position was inside, so comparing it with the new one
// tells entering and leaving from staying. A control disabled or selected during the touch loses
// its highlight and sends no drag events.
void Control::onTouchMoved(Touch* touch, Event*) {
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside && highlighted_) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (!inside && highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void Control::onTouchEnded(Touch* touch, Event*) {
    pushed_ = false;
    // Done before the hit test, so a button that zoomed while pressed is measured at its base
    // scale: one 100 wide reaches 55 units from its centre while pressed, but 50 here.
    setHighlighted(false);
    if (!isTouchInside(touch)) {
        sendActionsForControlEvents(EventType::TOUCH_UP_OUTSIDE);
        return;
    }
    // Only the y distance between start and end counts. With a limit of 20, a touch from 100 to
    // 120 is cancelled and one to 119 is a tap, as is one that strays and comes back.
    float travel = std::fabs(touch->getLocation().y - touchStart_.y);
    if (travelLimit_ > 0 && travel >= travelLimit_) {
        // A drag up or down (scrolling a list) is not a tap.
        sendActionsForControlEvents(EventType::TOUCH_CANCEL);
        return;
    }
    sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
}

void Control::onTouchCancelled(Touch*, Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

// -- button ---------------------------------------------------------------------------

ControlButton::ControlButton() = default;

ControlButton* ControlButton::create() {
    return create(nullptr, Scale9Sprite::create());
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return create(nullptr, background);
}

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
    auto* b = new ControlButton();
    return keepCreated(b, b->initWith(title, background));
}

bool ControlButton::initWith(Label* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    if (!background) background = Scale9Sprite::create();
    if (title) {
        title_ = title;
        titles_[0] = title->getString();
        title->setAnchorPoint({0.5f, 0.5f});
        addChild(title, 1);
    }
    setBackgroundSprite(background);
    return true;
}

// State values are the bits 1, 2, 4 and 8, while the title and colour arrays are indexed 0 to 3.
static int state_slot(Control::State s) {
    switch (s) {
        case Control::State::NORMAL:
            return 0;
        case Control::State::HIGHLIGHTED:
            return 1;
        case Control::State::DISABLED:
            return 2;
        case Control::State::SELECTED:
            return 3;
    }
    return 0;
}

void ControlButton::setBackgroundSprite(Scale9Sprite* s) {
    // background_ still holds the old sprite here, so passing the same sprite again is fine. Null
    // is accepted too: the size then comes from the title and the preferred size.
    if (background_) removeChild(background_.get(), true);
    background_ = s;
    if (s) {
        s->setAnchorPoint({0.5f, 0.5f});
        addChild(s, -1);
    }
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& s) {
    preferred_ = s;
    needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    titles_[state_slot(state)] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    const std::string& t = titles_[state_slot(state)];
    return t.empty() ? titles_[0] : t;
}

void ControlButton::setTitleColorForState(const Color3B& c, State state) {
    titleColors_[state_slot(state)] = c;
    // A separate flag is needed because no colour value could stand for unset.
    titleColorSet_[state_slot(state)] = true;
    needsLayout();
}

std::string ControlButton::displayedText() const {
    return title_ ? title_->getString() : std::string();
}

void ControlButton::setOpacity(uint8_t o) {
    Control::setOpacity(o);
    if (background_) background_->setOpacity(o);
    if (title_) title_->setOpacity(o);
}

void ControlButton::setColor(const Color3B& c) {
    Control::setColor(c);
    if (background_) background_->setColor(c);
}

void ControlButton::setEnabled(bool on) {
    Control::setEnabled(on);
}
void ControlButton::setSelected(bool on) {
    Control::setSelected(on);
}

void ControlButton::setHighlighted(bool on) {
    bool was = highlighted_;
    Control::setHighlighted(on);
    // Zooms only on a change: a repeated call with true would take the zoomed 1.1 as the base and
    // grow the button to 1.21.
    if (!zoomOnTouchDown_ || was == on) return;
    if (on) {
        baseScale_ = getScaleX();
        setScale(baseScale_ * 1.1f);
    } else {
        setScale(baseScale_);
    }
}

void ControlButton::needsLayout() {
    int slot = state_slot(getState());
    if (title_) {
        std::string t = titles_[slot].empty() ? titles_[0] : titles_[slot];
        // The text is set before the label is measured below, since its size depends on it. With
        // no title for this state or the normal one, the label keeps its own text.
        if (!t.empty() || !titles_[0].empty()) title_->setString(t);
        if (titleColorSet_[slot])
            title_->setColor(titleColors_[slot]);
        else if (titleColorSet_[0])
            title_->setColor(titleColors_[0]);
    }
    Size title_size = title_ ? title_->getContentSize() : Size();
    // The original size is used because the content size is overwritten below: measuring that
    // would feed each layout into the next, and the button could not shrink again.
    Size bg = background_ ? background_->getOriginalSize() : Size();
    Size want = preferred_;
    // An axis without a preferred size takes the larger of the background and the padded title: a
    // title 100 wide on a background 80 wide gives 124. A preferred size is used as it is, even if
    // the title is larger.
    if (want.width <= 0) want.width = std::max(bg.width, title_size.width + 24);
    if (want.height <= 0) want.height = std::max(bg.height, title_size.height + 4);
    size_ = want;
    if (background_) {
        background_->setContentSize(want);
        background_->setPosition(want.width / 2, want.height / 2);
    }
    if (title_) title_->setPosition(want.width / 2, want.height / 2);
}

}  // namespace kv
