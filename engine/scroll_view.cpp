/*
 * Turns touches into movement of a container node inside a clipped view. A touch passes through
 * onTouchBegan, onTouchMoved and onTouchEnded; each drag step goes to setContentOffset, which
 * moves the container and reports through didScroll. Releasing a drag schedules deaccelerate,
 * which repeats the last step with shrinking length and then lets relocateContainer bring the
 * content back into range, animated by animateStep. The flags dragging_ and touchMoved_ tell a
 * held finger from a real drag, and scrollDistance_ carries the speed from the drag to the flick.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"

namespace kv {

static const char* kDeaccelerate = "kv.scroll.deaccelerate";
static const char* kAnimate = "kv.scroll.animate";
constexpr float kDeaccelRate = 0.95f;  // a flick keeps 95 % of its speed each frame
constexpr float kStopDistance = 1.0f;  // design units a frame below which a flick ends
constexpr float kMovePixels = 7.0f;    // screen pixels before a touch counts as a drag
constexpr float kBounceSeconds = 0.15f;

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    if (listener_ && Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

ScrollView* ScrollView::create() {
    return create(Size(200, 200));
}

ScrollView* ScrollView::create(const Size& view_size, Node* container) {
    auto* v = new ScrollView();
    return keepCreated(v, v->initWithViewSize(view_size, container));
}

bool ScrollView::initWithViewSize(const Size& view_size, Node* container) {
    if (!container) {
        container = Node::create();
        container->setContentSize(view_size);
    }
    setContainer(container);
    setViewSize(view_size);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container) return;
    if (container_) removeChild(container_.get(), true);
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the bottom-left corner, the container's position is the content offset
    // itself, which the limit formulas rely on.
    container->setAnchorPoint({0, 0});
    addChild(container);
}

void ScrollView::setViewSize(const Size& s) {
    // Names Node's version, since this class's own setContentSize resizes the container instead of
    // the view.
    Node::setContentSize(s);
}

void ScrollView::setContentSize(const Size& s) {
    if (container_) container_->setContentSize(s);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : size_;
}

void ScrollView::setTouchEnabled(bool on) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (!on) {
        if (listener_) d->removeEventListener(listener_.get());
        listener_.reset();
        dragging_ = touchMoved_ = false;
        return;
    }
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::createFor(this, true);
    d->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

bool ScrollView::isTouchEnabled() const {
    return listener_.get() != nullptr;
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2();
}

// A view 200 wide on content 500 wide at scale 1 gives -300, the furthest left the content may go.
// Content narrower than the view gives a positive value, above the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return {};
    const Size& c = container_->getContentSize();
    return {size_.width - c.width * container_->getScaleX(),
            size_.height - c.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, 0};
}

static Vec2 clamp_offset(Vec2 o, Vec2 lo, Vec2 hi) {
    // When the content is smaller than the view, lo is above hi: the content
    // then sits at the view's top (or left) edge.
    o.x = std::max(std::min(o.x, hi.x), lo.x);
    // With a view 200 high and content 120 high, lo is 80 and hi is 0, so every y ends at 80 and
    // the content fills 80 to 200.
    o.y = std::max(std::min(o.y, hi.y), lo.y);
    return o;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    if (!container_) return;
    Vec2 o = offset;
    if (!bounceable_) o = clamp_offset(o, minContainerOffset(), maxContainerOffset());
    container_->setPosition(o);
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Starts from where the content stands now, so a call in the middle of an earlier animation
    // goes on without a jump.
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = std::max(0.0f, seconds);
    if (animDuration_ <= 0) {
        setContentOffset(offset, false);
        return;
    }
    schedule([this](float dt) { animateStep(dt); }, 0, kAnimate);
}

void ScrollView::animateStep(float dt) {
    animElapsed_ += dt;
    // The tolerance makes t exactly 1 when the summed frame times fall a rounding error short of
    // the duration; otherwise the animation would need one more frame.
    double t = animElapsed_ + kTimeEpsilon >= animDuration_ ? 1.0 : animElapsed_ / animDuration_;
    Vec2 o = animFrom_ + (animTo_ - animFrom_) * static_cast<float>(t);
    // Unscheduled before didScroll, so that an animation the delegate starts from its callback is
    // not cancelled here.
    if (t >= 1) unschedule(kAnimate);
    if (container_) container_->setPosition(o);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 now = getContentOffset();
    Vec2 to = clamp_offset(now, minContainerOffset(), maxContainerOffset());
    // A view that scrolls along one axis leaves the other coordinate as it is, even when that lies
    // out of range.
    if (direction_ == Direction::HORIZONTAL) to.y = now.y;
    if (direction_ == Direction::VERTICAL) to.x = now.x;
    if (!(to == now)) setContentOffset(to, animated);
}

bool ScrollView::isTouchInView(const Vec2& world) const {
    Rect r;
    getClippingRect(r);
    return r.containsPoint(world);
}

bool ScrollView::getClippingRect(Rect& world) const {
    if (!clipping_) return false;
    world = getWorldBoundingBox();
    return true;
}

void ScrollView::visit(Renderer& r, const AffineTransform& parent_world, const DrawState& parent) {
    if (!visible_) return;
    // Read once, so that push and pop stay paired even if clipping_ changes while the children are
    // drawn.
    bool clip = clipping_;
    if (clip)
        r.pushClip((parent_world * getNodeToParentTransform())
                       .applyToRect(Rect(0, 0, size_.width, size_.height)));
    Node::visit(r, parent_world, parent);
    if (clip) r.popClip();
}

// A node counts as hidden when any ancestor is hidden, so its own flag is not enough to accept a
// touch.
static bool visible_chain(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!visible_chain(this) || !isTouchInView(touch->getLocation())) return false;
    dragging_ = true;
    touchMoved_ = false;
    scrollDistance_ = Vec2();
    touchPoint_ = convertToNodeSpace(touch->getLocation());
    unschedule(kDeaccelerate);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_) return;
    Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!touchMoved_) {
        Vec2 start = convertToNodeSpace(touch->getStartLocation());
        // The drag threshold is in screen pixels, whatever the design size.
        float per_pixel = 1.0f;
        if (View* v = Director::getInstance()->getView())
            if (v->getFrameSize().height > 0)
                per_pixel = v->getDesignResolutionSize().height / v->getFrameSize().height;
        // With a design height of 640 on a frame 1280 high, per_pixel is 0.5 and the drag starts
        // after 3.5 design units. The distance is measured from the start of the touch, so slow
        // movement adds up.
        if ((p - start).length() < kMovePixels * per_pixel) return;
        touchMoved_ = true;
    }
    // touchPoint_ did not move while the threshold held, so the first step includes the distance
    // covered until then and the content catches up with the finger.
    Vec2 delta = p - touchPoint_;
    touchPoint_ = p;
    if (direction_ == Direction::VERTICAL) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL) delta.y = 0;
    if (direction_ == Direction::NONE) delta = Vec2();
    scrollDistance_ = delta;
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (!dragging_) return;
    // A touch that never became a drag may still have stopped a flick in onTouchBegan, perhaps out
    // of range, so the content is settled here instead of by deaccelerate.
    if (touchMoved_)
        schedule([this](float dt) { deaccelerate(dt); }, 0, kDeaccelerate);
    else
        relocateContainer(true);
    dragging_ = false;
    touchMoved_ = false;
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
    dragging_ = false;
    touchMoved_ = false;
    relocateContainer(true);
}

void ScrollView::deaccelerate(float) {
    if (dragging_) {
        unschedule(kDeaccelerate);
        return;
    }
    Vec2 o = getContentOffset() + scrollDistance_;
    // The step is per frame and ignores the frame time. A last drag step of 20 moves the content
    // by 20, then 19, then 18.05, and the flick ends once the next step would be 1 or less.
    scrollDistance_ = scrollDistance_ * kDeaccelRate;
    setContentOffset(o, false);
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 now = getContentOffset();
    // The limits are sorted first because lo lies above hi when the content is smaller than the
    // view. With bouncing off, setContentOffset has already clamped the offset, so the flick ends
    // by losing speed instead.
    bool outside = now.y > std::max(hi.y, lo.y) || now.y < std::min(lo.y, hi.y) ||
                   now.x > std::max(hi.x, lo.x) || now.x < std::min(lo.x, hi.x);
    if (scrollDistance_.length() <= kStopDistance || outside) {
        unschedule(kDeaccelerate);
        relocateContainer(true);
    }
}

}  // namespace kv
