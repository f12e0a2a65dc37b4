/*
 * Keeps the registered listeners and passes touches and keys to them in a fixed order: negative
 * priorities, then listeners tied to nodes with the topmost first, then positive priorities. A
 * touch is offered to listeners when it begins, and those that accept are remembered and alone
 * receive its moves and its end. One touch is followed at a time. Handlers may add or remove
 * listeners and nodes while they run, so each dispatch walks its own list of counted references
 * and checks again that a listener is still registered.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/director.h"
#include "engine/main_thread.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace kv {

Touch* Touch::create(int id, const Vec2& at) {
    auto* t = new Touch();
    t->id_ = id;
    t->start_ = t->previous_ = t->current_ = at;
    return keepCreated(t);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    return keepCreated(l);
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    return keepCreated(l);
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assertMainThread("EventDispatcher::addEventListener");
    // A listener can be registered once at a time; a second call is ignored until it has been
    // removed.
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->priority_ = 0;
    listener->registered_ = true;
    listener->order_ = ++nextOrder_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assertMainThread("EventDispatcher::addEventListener");
    // Priority 0 is refused because it belongs to listeners tied to a node.
    if (!listener || listener->registered_ || priority == 0) return;
    listener->node_ = nullptr;
    listener->priority_ = priority;
    listener->registered_ = true;
    listener->order_ = ++nextOrder_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Marked before the erase, which may drop the last reference to the listener. A dispatch under
    // way still holds its own reference and skips the listener on seeing the mark.
    listener->registered_ = false;
    listener->node_ = nullptr;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(),
                       [&](const RefPtr<EventListener>& l) { return l.get() == listener; }),
        listeners_.end());
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::vector<RefPtr<EventListener>> keep;
    for (auto& l : listeners_) {
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
        } else {
            keep.push_back(l);
        }
    }
    // The old references are released when keep goes out of scope, by which time listeners_ is
    // already the new list.
    listeners_.swap(keep);
}

void EventDispatcher::removeAllEventListeners() {
    // Listeners held elsewhere survive this, so each is detached from its node and may be
    // registered again.
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    listeners_.clear();
    claimed_.clear();
    touch_.reset();
}

// Numbers every visible node of the tree in drawing order.
static void number_nodes(const Node* n, std::unordered_map<const Node*, unsigned>& order,
                         unsigned& next) {
    // Returning here leaves out the whole subtree, so a node under a hidden parent gets no number
    // either.
    if (!n->isVisible()) return;
    const std::vector<Node*>& kids = n->getChildren();
    size_t i = 0;
    // Children below zero are drawn under their parent and numbered first; this relies on the
    // children being sorted by z order. A node with children at -1 and 0 gives them 1 and 3 and
    // takes 2 itself.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        number_nodes(kids[i], order, next);
    order[n] = ++next;
    for (; i < kids.size(); ++i) number_nodes(kids[i], order, next);
}

// True when every clipping view around the node lets the point through.
static bool inside_clips(const Node* n, const Vec2& at) {
    for (const Node* p = n; p; p = p->getParent()) {
        Rect clip;
        if (p->getClippingRect(clip) && !clip.containsPoint(at)) return false;
    }
    return true;
}

// Builds the order afresh from the running scene for each dispatch. The pointers returned are not
// counted, so callers must take references before running any handler.
std::vector<EventListener*> EventDispatcher::orderedFor(bool touch, const Vec2* at) const {
    Scene* scene = Director::getInstance()->getRunningScene();
    std::unordered_map<const Node*, unsigned> order;
    unsigned next = 0;
    if (scene) number_nodes(scene, order, next);
    std::vector<EventListener*> before, nodes, after;
    for (auto& l : listeners_) {
        bool is_touch = dynamic_cast<EventListenerTouchOneByOne*>(l.get()) != nullptr;
        if (is_touch != touch || !l->enabled_ || !l->registered_) continue;
        if (l->node_) {
            Node* n = l->node_;
            // Listeners of nodes that are off stage or in another scene hear nothing, not even
            // keys.
            if (!n->isRunning() || n->getScene() != scene) continue;
            auto it = order.find(n);
            if (touch && it == order.end()) continue;  // hidden
            // A part of a node scrolled outside a clipping view is not on screen, so it must not
            // take touches there.
            if (touch && at && !inside_clips(n, *at)) continue;
            nodes.push_back(l.get());
        } else if (l->priority_ < 0) {
            before.push_back(l.get());
        } else {
            after.push_back(l.get());
        }
    }
    auto by_priority = [](const EventListener* a, const EventListener* b) {
        if (a->priority_ != b->priority_) return a->priority_ < b->priority_;
        return a->order_ < b->order_;
    };
    std::stable_sort(before.begin(), before.end(), by_priority);
    std::stable_sort(after.begin(), after.end(), by_priority);
    auto draw_rank = [&](const EventListener* l) {
        auto it = order.find(l->node_);
        // Only key listeners can lack a number here, since touch listeners on hidden nodes were
        // dropped above. Rank 0 puts them after the listeners of visible nodes.
        return it == order.end() ? 0u : it->second;
    };
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const EventListener* a, const EventListener* b) {
                         unsigned ra = draw_rank(a), rb = draw_rank(b);
                         // A node numbered 5 is asked before one numbered 2, so what lies on top
                         // gets the touch first. Listeners on the same node go in the order they
                         // were added.
                         if (ra != rb) return ra > rb;  // drawn last, asked first
                         return a->order_ < b->order_;
                     });
    std::vector<EventListener*> all;
    all.insert(all.end(), before.begin(), before.end());
    all.insert(all.end(), nodes.begin(), nodes.end());
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Vec2& at) {
    assertMainThread("EventDispatcher::dispatchTouch");
    if (phase == TouchPhase::Began) {
        // A new touch while one is still open cancels the old one first, so listeners that claimed
        // it are not left waiting for an end.
        if (touch_) dispatchTouch(TouchPhase::Cancelled, touch_->getLocation());
        touch_ = Touch::create(0, at);
        claimed_.clear();
        // Runs before the order is worked out, so listeners it adds or removes are already taken
        // into account.
        if (onAnyTouchBegan) onAnyTouchBegan(at);
        std::vector<RefPtr<EventListener>> order;
        for (EventListener* l : orderedFor(true, &at)) order.emplace_back(l);
        for (auto& l : order) {
            auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
            // Checked again for each listener, because an earlier handler in this loop may have
            // removed or disabled it.
            if (!t->registered_ || !t->enabled_ || !t->onTouchBegan) continue;
            Event ev;
            // The node may remove itself from inside its handler (a dialog
            // closing on a tap): keep it until the handler returns.
            RefPtr<Node> keep(t->node_);
            RefPtr<Touch> touch = touch_;
            if (t->onTouchBegan(touch.get(), &ev)) {
                claimed_.emplace_back(t);
                // A claim without swallowing lets the search go on, so several listeners can
                // follow the same touch.
                if (t->swallow_) break;
            }
            if (ev.isStopped()) break;
        }
        return;
    }
    // Moves and ends with no open touch are ignored, such as those arriving after a cancel.
    if (!touch_) return;
    RefPtr<Touch> touch = touch_;
    touch->moveTo(at);
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimed = claimed_;
    // The touch is closed before the handlers run, so one that starts another touch finds a clean
    // state. The local copies keep the touch and its listeners alive for the loop below.
    if (phase != TouchPhase::Moved) {
        claimed_.clear();
        touch_.reset();
    }
    for (auto& t : claimed) {
        // A listener removed, or whose node left the stage, since the touch began is passed over.
        // Being disabled midway does not stop it: it still hears the end of a touch it claimed.
        if (!t->registered_ || (t->node_ && !t->node_->isRunning())) continue;
        RefPtr<Node> keep(t->node_);
        Event ev;
        switch (phase) {
            case TouchPhase::Moved:
                if (t->onTouchMoved) t->onTouchMoved(touch.get(), &ev);
                break;
            case TouchPhase::Ended:
                if (t->onTouchEnded) t->onTouchEnded(touch.get(), &ev);
                break;
            case TouchPhase::Cancelled:
                if (t->onTouchCancelled) t->onTouchCancelled(touch.get(), &ev);
                break;
            case TouchPhase::Began:
                break;
        }
        if (ev.isStopped()) break;
    }
}

// Keys have no claiming or swallowing: each listener in the order hears the key until one stops
// the event.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    assertMainThread("EventDispatcher::dispatchKey");
    std::vector<RefPtr<EventListener>> order;
    for (EventListener* l : orderedFor(false, nullptr)) order.emplace_back(l);
    for (auto& l : order) {
        auto* k = static_cast<EventListenerKeyboard*>(l.get());
        if (!k->registered_ || !k->enabled_) continue;
        RefPtr<Node> keep(k->node_);
        Event ev;
        if (pressed && k->onKeyPressed) k->onKeyPressed(key, &ev);
        if (!pressed && k->onKeyReleased) k->onKeyReleased(key, &ev);
        if (ev.isStopped()) break;
    }
}

}  // namespace kv
