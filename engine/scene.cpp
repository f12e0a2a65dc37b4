/*
 * Sets up full-size root and layer nodes and connects layers to the event dispatcher. Enabling
 * touches or keys creates a listener that the layer holds and registers; disabling or destroying
 * the layer unregisters it. Events then arrive at virtual handlers that do nothing here, for
 * subclasses to override. The colour layer reuses this setup and draws one solid quad.
 */
#include "engine/scene.h"

#include "engine/director.h"
#include "engine/renderer.h"

namespace kv {

Scene* Scene::create() {
    return finishCreate(new Scene());
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer::Layer() = default;

Layer::~Layer() {
    // Asking first keeps teardown from reaching for a director that is already gone.
    if (Director::hasInstance()) {
        if (touchListener_)
            Director::getInstance()->getEventDispatcher()->removeEventListener(
                touchListener_.get());
        if (keyListener_)
            Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener_.get());
    }
}

Layer* Layer::create() {
    return finishCreate(new Layer());
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::setTouchEnabled(bool on) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (!on) {
        // Unregister while the reference is still held, since the dispatcher is given the raw
        // pointer.
        if (touchListener_) d->removeEventListener(touchListener_.get());
        touchListener_.reset();
        return;
    }
    // A second enable keeps the existing listener, so no touch is reported twice.
    if (touchListener_) return;
    touchListener_ = EventListenerTouchOneByOne::createFor(this, swallow_);
    d->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Layer::setSwallowsTouches(bool on) {
    // Remembered even with touches off, because setTouchEnabled passes it to the listener it
    // creates later.
    swallow_ = on;
    if (touchListener_) touchListener_->setSwallowTouches(on);
}

void Layer::setKeyboardEnabled(bool on) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (!on) {
        if (keyListener_) d->removeEventListener(keyListener_.get());
        keyListener_.reset();
        return;
    }
    if (keyListener_) return;
    keyListener_ = EventListenerKeyboard::create();
    // The callbacks hold a bare `this`, so the listener must be unregistered before the layer
    // dies. The calls are virtual and reach a subclass's handlers.
    keyListener_->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    keyListener_->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    d->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

// Claims no touch unless a subclass overrides it.
bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::getInstance()->getVisibleSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    return keepCreated(l, l->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    // The alpha goes into the node's opacity, apart from the colour; draw takes both from the
    // state passed to it.
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    return true;
}

void LayerColor::draw(Renderer& r, const AffineTransform& world, const DrawState& s) {
    if (s.opacity == 0) return;
    // Each corner is transformed on its own, so a turned or scaled layer keeps its shape. The
    // order is the one drawSolidQuad expects, counterclockwise from bottom-left.
    Vec2 c[4] = {world.apply({0, 0}), world.apply({size_.width, 0}),
                 world.apply({size_.width, size_.height}), world.apply({0, size_.height})};
    r.drawSolidQuad(c, Color4B(s.color, s.opacity));
}

}  // namespace kv
