// Scroll views: a window (the view size) on a larger content node (the
// container). The content offset is the container's position in the view:
// the maximum offset (0) shows the content's bottom-left corner, the minimum
// (view minus content) its top or right end. A drag moves the content, a
// flick runs on, and the content springs back into range; the delegate hears
// of every change of offset. What lies outside the view is not drawn and not
// touched.
#pragma once

#include "engine/event_dispatcher.h"
#include "engine/node.h"

namespace kv {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Node {
  public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    /// A view of that size; with a null container it makes an empty one.
    static ScrollView* create(const Size& view_size, Node* container = nullptr);
    static ScrollView* create();

    void setViewSize(const Size& s);
    Size getViewSize() const { return size_; }
    /// The content's size (the container's), not the view's.
    void setContentSize(const Size& s) override;
    const Size& getContentSize() const override;
    Node* getContainer() const { return container_.get(); }
    void setContainer(Node* container);

    void setContentOffset(const Vec2& offset, bool animated = false);
    /// Moves to the offset over `seconds` (the delegate hears every frame).
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    /// Recomputes the limits after the content changed (kept for callers:
    /// the limits are always computed afresh).
    void updateInset() {}

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    /// True when the world point lies in the view.
    bool isTouchInView(const Vec2& world) const;

    bool getClippingRect(Rect& world) const override;
    void visit(Renderer& r, const AffineTransform& parent_world, const DrawState& parent) override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

  protected:
    ScrollView();
    ~ScrollView() override;
    bool initWithViewSize(const Size& view_size, Node* container);
    /// Tells the delegate; the table view lays its cells out here too.
    virtual void didScroll();
    void relocateContainer(bool animated);
    void deaccelerate(float dt);
    void animateStep(float dt);

    RefPtr<Node> container_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true, clipping_ = true;
    bool dragging_ = false, touchMoved_ = false;
    Vec2 touchPoint_;      // last touch, in the view's space
    Vec2 scrollDistance_;  // last drag step, carried on by a flick
    Vec2 animFrom_, animTo_;
    double animElapsed_ = 0, animDuration_ = 0;
};

}  // namespace kv
