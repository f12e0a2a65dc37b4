// Input: one-by-one touch listeners (the left mouse button is the finger) and
// key listeners. Touch listeners tied to a node are asked in drawing order,
// the node drawn on top first; a listener that swallows and claims a touch
// keeps it from everything beneath. A listener is asked only while its node
// is on the stage, visible and inside any clipping view around it.
#pragma once

#include <functional>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace kv {

class Node;

/// One finger on the screen, in world design units.
class Touch : public Ref {
  public:
    static Touch* create(int id, const Vec2& at);
    int getID() const { return id_; }
    Vec2 getLocation() const { return current_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return current_ - previous_; }
    void moveTo(const Vec2& at) {
        previous_ = current_;
        current_ = at;
    }

  private:
    Touch() = default;
    int id_ = 0;
    Vec2 start_, previous_, current_;
};

/// What a listener is told about besides the touch or key.
class Event {
  public:
    /// Stops the event from going to further listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

/// Key codes. Escape is the device's back key.
enum class KeyCode : int {
    None = 0,
    Escape = 6,
    Back = 6,
    Backspace = 7,
    Tab = 8,
    Return = 35,
    Enter = 35,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    Space = 59,
    Other = 1000,
};

class EventListener : public Ref {
  public:
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

  protected:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;  // null for a fixed-priority listener
    int priority_ = 0;      // fixed priority: below 0 before the nodes, above after
    unsigned order_ = 0;    // registration order
};

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    /// A listener that hands the four phases to `node`'s own touch handlers
    /// (called through the node, so its overrides are reached).
    template <class T>
    static EventListenerTouchOneByOne* createFor(T* node, bool swallow) {
        EventListenerTouchOneByOne* l = create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [node](Touch* t, Event* e) { return node->onTouchBegan(t, e); };
        l->onTouchMoved = [node](Touch* t, Event* e) { node->onTouchMoved(t, e); };
        l->onTouchEnded = [node](Touch* t, Event* e) { node->onTouchEnded(t, e); };
        l->onTouchCancelled = [node](Touch* t, Event* e) { node->onTouchCancelled(t, e); };
        return l;
    }
    /// Claims the touch by returning true; only a claimed touch is followed.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

  private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() = default;
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

  private:
    EventListenerKeyboard() = default;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
  public:
    EventDispatcher();
    ~EventDispatcher();
    /// The listener follows `node`: asked in its drawing order, only while it
    /// is on the stage; removed when the node goes.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Not tied to a node: priority below 0 asks it before every node, above 0 after.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    /// Sends the single touch through the listeners (world design units).
    void dispatchTouch(TouchPhase phase, const Vec2& at);
    /// Sends a key to every key listener, topmost first.
    void dispatchKey(KeyCode key, bool pressed);
    /// The touch being followed, or null.
    Touch* currentTouch() const { return touch_.get(); }
    /// Called with the location of every touch that begins (edit boxes end
    /// editing on a touch elsewhere).
    std::function<void(const Vec2&)> onAnyTouchBegan;

  private:
    std::vector<EventListener*> orderedFor(bool touch, const Vec2* at) const;
    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimed_;
    RefPtr<Touch> touch_;
    unsigned nextOrder_ = 0;
};

}  // namespace kv
