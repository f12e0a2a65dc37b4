// Scenes and layers. A scene is the root of what is shown; a layer is a
// full-screen node that can follow touches and keys; a colour layer fills
// its rectangle with one colour.
#pragma once

#include "engine/event_dispatcher.h"
#include "engine/node.h"

namespace kv {

class Scene : public Node {
  public:
    static Scene* create();

  protected:
    bool init() override;
};

class Layer : public Node {
  public:
    static Layer* create();

    /// Follows touches through onTouchBegan and the others (one at a time).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchListener_.get() != nullptr; }
    /// Whether a touch this layer claims is kept from what lies beneath.
    void setSwallowsTouches(bool on);
    /// Follows keys through onKeyPressed and onKeyReleased.
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const { return keyListener_.get() != nullptr; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

  protected:
    Layer();
    ~Layer() override;
    bool init() override;

  private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    RefPtr<EventListenerKeyboard> keyListener_;
    bool swallow_ = false;
};

class LayerColor : public Layer {
  public:
    /// A layer of the visible size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    static LayerColor* create();
    void draw(Renderer& r, const AffineTransform& world, const DrawState& state) override;

  protected:
    bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace kv
