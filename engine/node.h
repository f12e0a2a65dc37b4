// The node tree. A node sits in its parent with its anchor point (a fraction
// of its content size) at its position; children are drawn in z order, ties in
// the order they were added, those below 0 under the node and the others over
// it. Rotation is in degrees clockwise; x and y scale and skew are separate.
// Parents own their children by reference count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace kv {

class Action;
class Renderer;
class Scene;

/// Colour and opacity handed down while drawing.
struct DrawState {
    Color3B color;          ///< the node's colour after its parents' tint
    uint8_t opacity = 255;  ///< the node's opacity after its parents'
};

class Node : public Ref {
  public:
    static Node* create();
    ~Node() override;

    /// Kind of node for dumps: its class name ("Sprite", "Label",
    /// "KvoFlexButton" ...), without the engine's namespace.
    virtual std::string typeName() const;
    /// The text a node shows (labels, buttons, edit boxes); empty otherwise.
    virtual std::string displayedText() const { return {}; }

    // -- children ------------------------------------------------------
    /// Adds a child; a null child is ignored with a message.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, const std::string& name);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    /// The first direct child of that name, or null.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    /// Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int z);

    // -- geometry -------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    virtual const Size& getContentSize() const { return size_; }
    /// With this set the position places the node's bottom-left corner, not its
    /// anchor (layers and scenes start this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    /// The node's rectangle in its parent's space (axis-aligned).
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    /// The node's rectangle in world space (axis-aligned).
    Rect getWorldBoundingBox() const;
    /// True for a node that clips what it draws (scroll views), with the
    /// clipping rectangle in world space.
    virtual bool getClippingRect(Rect& world) const {
        (void)world;
        return false;
    }

    // -- colour ---------------------------------------------------------
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    /// Opacity after the parents that pass theirs on.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    /// Passes this node's opacity on to its children (multiplied in).
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // -- names ----------------------------------------------------------
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

    // -- life on the stage ---------------------------------------------
    /// Called when the node (or an ancestor) joins the running scene.
    virtual void onEnter();
    /// Called after onEnter of the whole subtree that joined.
    virtual void onEnterTransitionDidFinish();
    /// Called when the node leaves the running scene.
    virtual void onExit();
    /// Stops the node's actions and schedules (done on removal with cleanup).
    virtual void cleanup();
    bool isRunning() const { return running_; }
    /// The scene at the root of this node, or null.
    Scene* getScene() const;

    // -- actions --------------------------------------------------------
    /// Runs the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // -- schedules ------------------------------------------------------
    /// Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls `fn` every `interval` seconds (0: every frame) under `key`;
    /// `repeat` extra times after the first (-1 for ever), first after `delay`.
    void schedule(const std::function<void(float)>& fn, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& fn, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Holds this node's actions and schedules (not its children's) until resume.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // -- drawing --------------------------------------------------------
    /// Draws the node and its children.
    virtual void visit(Renderer& r, const AffineTransform& parent_world, const DrawState& parent);
    /// Draws the node itself (nothing for a plain node).
    virtual void draw(Renderer& r, const AffineTransform& world, const DrawState& state);
    /// Whether the node draws only within its own rectangle (a frame that
    /// redraws the area of a changed node relies on it); shapes and
    /// particles drawn anywhere say no.
    virtual bool drawsWithinBounds() const { return true; }
    /// Running count of nodes ever added; orders ties in z.
    unsigned getOrderOfArrival() const { return arrival_; }

  protected:
    Node();
    virtual bool init() { return true; }
    /// Called after the content size changed.
    virtual void contentSizeChanged() {}
    void sortChildrenIfNeeded() const;
    template <class T>
    static T* finishCreate(T* node) {
        Node* base = node;  // init is reached through the base
        return keepCreated(node, base != nullptr && base->init());
    }

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::string name_;
    int tag_ = -1;
    int z_ = 0;
    unsigned arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;

  private:
    void insertChild(Node* child, int z);
};

/// The node at a `/`-separated name path below `root`: each part names a
/// child, unnamed nodes in between are looked through; among several matches
/// the visible one drawn last wins. Null when nothing matches.
Node* findNodeByPath(Node* root, const std::string& path);

}  // namespace kv
