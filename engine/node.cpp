/*
 * Keeps a tree of reference-counted nodes and turns it into transforms, stage events and draw
 * calls. Adding a child retains it and, under a running parent, sends it the enter events; removal
 * runs exit, then cleanup if asked, then release. Drawing order is settled lazily: changes set a
 * dirty flag, and getChildren sorts before handing the list out. Actions and schedules are passed
 * on to the director's managers with the node as target. Drawing goes through visit, which hands
 * the world transform and the tint down the tree.
 */
#include "engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <typeinfo>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/main_thread.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace kv {

// One counter for the nodes of all parents; taking the next number puts a node after its siblings
// of equal z.
static unsigned g_arrival = 0;

Node::Node() {}

Node::~Node() {
    // A child can outlive this node when someone else holds a reference, so its parent link is
    // cleared before the release.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // Asked first, so a node destroyed when there is no director skips the managers. Otherwise
    // whatever is still filed under this pointer is dropped before the pointer goes stale.
    if (Director::hasInstance()) {
        Director* d = Director::getInstance();
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->unscheduleAll(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

Node* Node::create() {
    return finishCreate(new Node());
}

std::string Node::typeName() const {
    int status = 0;
    // The demangler allocates the text, hence the free below, which also accepts null. If it
    // fails, the raw type name is used. A kv::Node comes out as "Node", a subclass under its own
    // name.
    char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(*this).name();
    std::free(d);
    if (name.rfind("kv::", 0) == 0) name.erase(0, 4);
    return name;
}

// -- children --------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z the child already has, for example one set before it had a parent. Null is
    // passed on so that it is reported in one place.
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

// The other overloads end here, so overriding this one is enough to catch their adds as well. A
// refused child is neither retained nor moved.
void Node::addChild(Node* child, int z) {
    assertMainThread("Node::addChild");
    if (!child) {
        std::fprintf(stderr, "kelvorant engine: a missing node was not added to \"%s\"\n",
                     name_.c_str());
        return;
    }
    if (child->parent_) {
        std::fprintf(stderr, "kelvorant engine: node \"%s\" already has a parent\n",
                     child->name_.c_str());
        return;
    }
    insertChild(child, z);
    // The child is already linked, so its handlers can reach the parent. onEnter runs through the
    // whole subtree before the second event starts.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    // This is the parent's own reference; removeChild or the destructor gives it back.
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    assertMainThread("Node::removeChild");
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child is still linked while onExit and cleanup run, so both can still see the parent.
    // With cleanup off its actions and schedules are left in place, for a node that will be added
    // again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have removed it already.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    // Comes last because it may destroy the child.
    child->release();
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild erases from children_, so the loop needs a list of its own.
    std::vector<Node*> copy = children_;
    for (Node* c : copy) removeChild(c, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    // Walks the list as stored, without sorting it first; the first match wins when names repeat.
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // Lower z comes first, and equal z falls back to arrival. Children with (z, arrival) of (0,
    // 5), (-1, 7) and (0, 3) end up in the order 7, 3, 5.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// The reference is to the live list: adding or removing children while looping over it invalidates
// the loop. The stage events below take a copy for that reason.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh number puts the child after its siblings of the same z, even when z itself does not
    // change.
    child->arrival_ = ++g_arrival;
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    // Goes through the parent so that its list is marked for sorting. Without a parent the value
    // just waits for the next addChild.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

// -- geometry ----------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
}

void Node::setContentSize(const Size& s) {
    // Stored before the hook runs, so an override of contentSizeChanged reads the new size.
    size_ = s;
    contentSizeChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
}
void Node::setScale(float sx, float sy) {
    // Uses the virtual setters, so overrides for one axis take effect here too; the single-value
    // form writes both fields directly.
    setScaleX(sx);
    setScaleY(sy);
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setSkewX(float d) {
    skewX_ = d;
}
void Node::setSkewY(float d) {
    skewY_ = d;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * size_.width, anchor_.y * size_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    // Shifting by the anchor puts the bottom-left corner at the position, but only for an
    // unturned, unscaled node, since rotation and scale still work around the anchor.
    if (ignoreAnchor_) pos = pos + ap;
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    // Clockwise rotation with y up: x' = x cos + y sin, y' = -x sin + y cos.
    float cr = std::cos(rotation_ * kDeg), sr = std::sin(rotation_ * kDeg);
    AffineTransform rot{cr, -sr, sr, cr, 0, 0};
    AffineTransform skew{1, std::tan(skewY_ * kDeg), std::tan(skewX_ * kDeg), 1, 0, 0};
    AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
    // The rightmost factor acts first: scale, then skew, then rotation.
    AffineTransform m = rot * skew * scale;
    // Chosen so that the anchor lands exactly on the position. For position (100, 50), size 40 x
    // 20, anchor (0.5, 0.5) and scale 2, the anchor is at (20, 10), so tx = 100 - 40 = 60 and ty =
    // 50 - 20 = 30.
    m.tx = pos.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pos.y - (m.b * ap.x + m.d * ap.y);
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, from the parent up to the root. Nothing is cached,
    // so the cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
}

// -- colour -------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    // Climbs until a parent does not pass its opacity on. 128 under a passing parent shown at 128
    // gives 128 * 128 / 255 = 64, rounded down. visit reaches its value top-down, so the two must
    // follow the same rule.
    unsigned o = opacity_;
    if (parent_ && parent_->cascadeOpacity_) o = o * parent_->getDisplayedOpacity() / 255;
    return static_cast<uint8_t>(o);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(unsigned(color_.r) * p.r / 255),
                   static_cast<uint8_t>(unsigned(color_.g) * p.g / 255),
                   static_cast<uint8_t>(unsigned(color_.b) * p.b / 255));
}

// -- stage ----------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter: a child added by a handler from here on is entered by
    // addChild itself, and the running_ test below keeps it from entering twice.
    running_ = true;
    std::vector<Node*> copy = getChildren();
    for (Node* c : copy) {
        // Keeps the child alive through its own handler, which may remove it from the tree.
        c->retain();
        if (c->parent_ == this && !c->running_) c->onEnter();
        c->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> copy = getChildren();
    for (Node* c : copy) {
        c->retain();
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
        c->release();
    }
}

void Node::onExit() {
    // Cleared first, so a child added by an exit handler is not sent the enter events.
    running_ = false;
    std::vector<Node*> copy = getChildren();
    for (Node* c : copy) {
        c->retain();
        if (c->parent_ == this && c->running_) c->onExit();
        c->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Goes through the whole subtree, running or not. The copy lets an override change the child
    // list.
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->cleanup();
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a Scene, as in a tree not yet put on one; a scene without
    // a parent returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// -- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assertMainThread("Node::runAction");
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Director::hasInstance())
        Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->numberOfRunningActions(this);
}

// -- schedules -------------------------------------------------------------------

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& fn, float interval, const std::string& key) {
    // Repeats for ever (-1) with no initial delay (0).
    schedule(fn, interval, -1, 0, key);
}

void Node::schedule(const std::function<void(float)>& fn, float interval, int repeat, float delay,
                    const std::string& key) {
    assertMainThread("Node::schedule");
    Director::getInstance()->getScheduler()->schedule(this, fn, interval, repeat, delay, key);
}

void Node::scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key) {
    // No extra repeats, so fn runs a single time, after the delay.
    schedule(fn, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Director::hasInstance()) Director::getInstance()->getScheduler()->unscheduleAll(this);
}

// -- drawing ---------------------------------------------------------------------

void Node::visit(Renderer& r, const AffineTransform& parent_world, const DrawState& parent) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible_) return;
    AffineTransform world = parent_world * getNodeToParentTransform();
    DrawState mine;
    mine.opacity = static_cast<uint8_t>(unsigned(opacity_) * parent.opacity / 255);
    mine.color = Color3B(static_cast<uint8_t>(unsigned(color_.r) * parent.color.r / 255),
                         static_cast<uint8_t>(unsigned(color_.g) * parent.color.g / 255),
                         static_cast<uint8_t>(unsigned(color_.b) * parent.color.b / 255));
    // A node passes its displayed colour and opacity on only where asked;
    // otherwise its children start afresh.
    DrawState pass;
    if (cascadeOpacity_) pass.opacity = mine.opacity;
    if (cascadeColor_) pass.color = mine.color;
    // This is the live list, so draw code must not add, remove or reorder children of this node.
    const std::vector<Node*>& kids = getChildren();
    size_t i = 0;
    // The list is sorted by z, so the negative ones form its front. With z of -2, -1, 0 and 3, the
    // first two are drawn, then the node, then the rest.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(r, world, pass);
    draw(r, world, mine);
    for (; i < kids.size(); ++i) kids[i]->visit(r, world, pass);
}

void Node::draw(Renderer&, const AffineTransform&, const DrawState&) {}

// -- look-up -----------------------------------------------------------------------

static void collect_named(Node* node, const std::string& name, std::vector<Node*>& out) {
    // Only unnamed children are looked through. A child with another name closes off its subtree,
    // and a match is not searched for further matches inside it.
    for (Node* c : node->getChildren()) {
        if (c->getName() == name)
            out.push_back(c);
        else if (c->getName().empty())
            collect_named(c, name, out);
    }
}

static bool visible_chain(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Node* findNodeByPath(Node* root, const std::string& path) {
    if (!root) return nullptr;
    // Holds all nodes matched so far, not just one. For "menu/ok" it becomes each "menu" below the
    // root, then each "ok" below any of those, so a "menu" without an "ok" does not end the
    // search.
    std::vector<Node*> current{root};
    std::stringstream parts(path);
    std::string part;
    bool any = false;
    while (std::getline(parts, part, '/')) {
        // Leading, trailing and doubled slashes are ignored; a path with no names at all gives
        // null.
        if (part.empty()) continue;
        any = true;
        std::vector<Node*> next;
        for (Node* n : current) collect_named(n, part, next);
        if (next.empty()) return nullptr;
        current.swap(next);
    }
    if (!any) return nullptr;
    // Prefer what the player can see; among those the one drawn last (on top).
    for (auto it = current.rbegin(); it != current.rend(); ++it)
        if (visible_chain(*it)) return *it;
    // When all matches are hidden, the last one found is still returned rather than null.
    return current.back();
}

}  // namespace kv
