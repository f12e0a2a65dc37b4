/*
 * Turns the touches of one listener into phases reported to a callback, and fits a child picture
 * to the button's size. A touch is claimed in onBegan; the later handlers update the stored
 * positions and the highlight, then report through send. Size, nine-slice mode and highlight all
 * meet in layoutPicture, which sets the picture's size, scale and position afresh.
 */
#include "engine/widget_button.h"

#include "engine/director.h"

namespace kv {

WidgetButton::WidgetButton() {
    anchor_ = Vec2(0.5f, 0.5f);
}

WidgetButton::~WidgetButton() {
    // The listener's lambdas hold a plain pointer to this button, so it must leave the dispatcher
    // before the button goes. The hasInstance test avoids making a new director during shutdown.
    if (listener_ && Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

WidgetButton* WidgetButton::create() {
    return finishCreate(new WidgetButton());
}

WidgetButton* WidgetButton::create(const std::string& normal, TextureResType type) {
    auto* b = new WidgetButton();
    return keepCreated(b, b->init() && b->loadTextureNormal(normal, type));
}

bool WidgetButton::init() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
    return true;
}

bool WidgetButton::loadTextureNormal(const std::string& name, TextureResType type) {
    Scale9Sprite* s = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name)
                                                    : Scale9Sprite::create(name);
    // On failure the old picture stays in place.
    if (!s) return false;
    if (picture_) removeChild(picture_.get(), true);
    picture_ = s;
    s->setColor(color_);
    addChild(s, -1);
    // Written directly, because setContentSize would set sizeSet_ and stop the next picture from
    // bringing its own size.
    if (!sizeSet_) size_ = s->getOriginalSize();
    layoutPicture();
    return true;
}

void WidgetButton::setSwallowTouches(bool on) {
    listener_->setSwallowTouches(on);
}
bool WidgetButton::isSwallowTouches() const {
    return listener_->isSwallowTouches();
}

void WidgetButton::setScale9Enabled(bool on) {
    scale9_ = on;
    layoutPicture();
}

void WidgetButton::setCapInsets(const Rect& middle) {
    if (picture_) picture_->setCapInsets(middle);
}

void WidgetButton::setContentSize(const Size& s) {
    sizeSet_ = true;
    Node::setContentSize(s);
    layoutPicture();
}

void WidgetButton::setColor(const Color3B& c) {
    Node::setColor(c);
    if (picture_) picture_->setColor(c);
}

void WidgetButton::layoutPicture() {
    if (!picture_) return;
    // With zoomScale_ at 0.1 a pressed button's picture is drawn at 1.1 times its size; a negative
    // value shrinks it.
    float zoom = highlighted_ && pressedAction_ ? 1.0f + zoomScale_ : 1.0f;
    if (scale9_) {
        picture_->setContentSize(size_);
        picture_->setScale(zoom);
    } else {
        // Without nine-slice the picture keeps its own size and is scaled instead: 50 x 20 in a
        // button of 100 x 60 gives 2 and 3, or 2.2 and 3.3 with a zoom of 1.1. A zero side takes
        // scale 1 to avoid dividing by zero.
        Size o = picture_->getOriginalSize();
        picture_->setContentSize(o);
        float sx = o.width > 0 ? size_.width / o.width : 1,
              sy = o.height > 0 ? size_.height / o.height : 1;
        picture_->setScale(sx * zoom, sy * zoom);
    }
    picture_->setPosition(size_.width / 2, size_.height / 2);
}

void WidgetButton::setHighlighted(bool on) {
    highlighted_ = on;
    layoutPicture();
}

bool WidgetButton::hitTest(const Vec2& world) const {
    Vec2 p = convertToNodeSpace(world);
    return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

// One hidden ancestor is enough to hide the button.
static bool chain_visible(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void WidgetButton::send(TouchEventType type) {
    if (!callback_) return;
    // The callback may remove the button or replace callback_ while it runs, so a reference and a
    // copy are held until it returns. Callers touch no member after send.
    RefPtr<Node> keep(this);
    TouchCallback cb = callback_;
    cb(this, type);
}

bool WidgetButton::onBegan(Touch* t) {
    // These switches are tested only here: a touch already claimed still reports its later phases
    // if the button is disabled meanwhile.
    if (!touchEnabled_ || !enabled_ || !chain_visible(this)) return false;
    if (!hitTest(t->getLocation())) return false;
    began_ = moved_ = t->getLocation();
    setHighlighted(true);
    send(TouchEventType::BEGAN);
    return true;
}

void WidgetButton::onMoved(Touch* t) {
    moved_ = t->getLocation();
    // Sliding off the button drops the highlight and sliding back restores it.
    setHighlighted(hitTest(moved_));
    send(TouchEventType::MOVED);
}

void WidgetButton::onEnded(Touch* t) {
    ended_ = t->getLocation();
    // Read before it is cleared: the highlight left by the last move, not the end position,
    // decides between ENDED and CANCELED.
    bool was = highlighted_;
    setHighlighted(false);
    send(was ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void WidgetButton::onCancelled(Touch* t) {
    ended_ = t->getLocation();
    setHighlighted(false);
    send(TouchEventType::CANCELED);
}

}  // namespace kv
