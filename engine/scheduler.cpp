/*
 * Keeps one entry for each node that asked for a schedule, holding an every-frame flag and a list
 * of keyed timers, and runs them from update. The vector entries_ fixes the calling order, while
 * index_ finds a node's live entry. Cancelling a timer or a whole entry only marks it dead,
 * because callbacks may schedule and cancel while the loops run; the sweep at the end of update
 * removes what was marked. Nodes are not owned here, so unscheduleAll has to run before a node is
 * destroyed.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/node.h"

namespace kv {

struct Scheduler::Timer {
    std::string key;
    std::function<void(float)> fn;
    double interval = 0;
    double delay = 0;
    int repeat = -1;  // further calls after the first; -1 for ever
    double elapsed = 0;
    bool waiting_delay = false;
    int fired = 0;
    bool dead = false;
};

struct Scheduler::Entry {
    Node* node = nullptr;
    bool update = false;
    std::vector<std::shared_ptr<Timer>> timers;
    bool dead = false;
};

// Defined here because the unique_ptr members need the full Entry type to delete it, and the
// header only declares it.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::entryFor(Node* node, bool make) {
    auto it = index_.find(node);
    if (it != index_.end()) return it->second;
    if (!make) return nullptr;
    // Held by unique_ptr so that the pointers in index_ stay valid when the vector grows.
    entries_.push_back(std::make_unique<Entry>());
    Entry* e = entries_.back().get();
    e->node = node;
    index_[node] = e;
    return e;
}

void Scheduler::scheduleUpdate(Node* node) {
    entryFor(node, true)->update = true;
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (Entry* e = entryFor(node, false)) e->update = false;
}

void Scheduler::schedule(Node* node, const std::function<void(float)>& fn, float interval,
                         int repeat, float delay, const std::string& key) {
    Entry* e = entryFor(node, true);
    for (auto& t : e->timers)
        if (t->key == key) t->dead = true;
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->fn = fn;
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    t->waiting_delay = delay > 0;
    e->timers.push_back(t);
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    if (Entry* e = entryFor(node, false))
        for (auto& t : e->timers)
            if (t->key == key) t->dead = true;
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    auto it = index_.find(node);
    if (it == index_.end()) return false;
    for (auto& t : it->second->timers)
        if (t->key == key && !t->dead) return true;
    return false;
}

void Scheduler::unscheduleAll(Node* node) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    Entry* e = it->second;
    e->update = false;
    for (auto& t : e->timers) t->dead = true;
    // The entry stays in entries_ with a null node until the sweep, so loops must test dead before
    // they touch node. Once it is out of index_, a new schedule for the same node starts a fresh
    // entry at the end of the order.
    e->dead = true;
    e->node = nullptr;
    index_.erase(it);
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e->dead || !e->node->isRunning() || e->node->isPaused()) continue;
        if (e->update) return 0;
        for (const auto& t : e->timers) {
            if (t->dead) continue;
            double due = t->waiting_delay ? t->delay : t->interval;
            // Takes off the tolerance that update allows, so both agree on when a timer is due.
            soonest = std::min(soonest, std::max(0.0, due - t->elapsed - kTimeEpsilon));
        }
    }
    return soonest;
}

bool Scheduler::update(float dt) {
    updating_ = true;
    bool called = false;
    // Every-frame updates first, then timers; both in the order asked for.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || !e->update || !e->node->isRunning() || e->node->isPaused()) continue;
        Node* n = e->node;
        // The call may drop the node's last reference or clear e->node through unscheduleAll, so
        // the pointer is kept in n and retained until it returns.
        n->retain();
        n->update(dt);
        n->release();
        called = true;
    }
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || !e->node->isRunning() || e->node->isPaused()) continue;
        size_t timer_count = e->timers.size();
        for (size_t k = 0; k < timer_count && !e->dead; ++k) {
            // A copy, not a reference: a callback may add timers and move the vector's storage.
            // Those additions lie beyond timer_count and wait for the next frame.
            std::shared_ptr<Timer> t = e->timers[k];
            if (t->dead) continue;
            t->elapsed += dt;
            double due = t->waiting_delay ? t->delay : t->interval;
            if (t->elapsed + kTimeEpsilon < due) continue;
            float passed = static_cast<float>(t->elapsed);
            // Carries the overshoot on, but at most one interval of it. With interval 0.1 and 0.35
            // elapsed, the callback gets 0.35 once and 0.1 is kept, so a long frame causes one
            // extra call on the next frame, not a burst.
            t->elapsed = std::min(t->elapsed - due, t->interval);
            if (t->elapsed < kTimeEpsilon) t->elapsed = 0;
            t->waiting_delay = false;
            ++t->fired;
            // A repeat of 2 gives three calls. Marking before the call lets the callback schedule
            // the same key again without the new timer being touched.
            if (t->repeat >= 0 && t->fired > t->repeat) t->dead = true;
            Node* n = e->node;
            n->retain();
            std::function<void(float)> fn = t->fn;
            fn(passed);
            n->release();
            called = true;
        }
    }
    updating_ = false;
    // Drop what died.
    for (auto& e : entries_)
        if (!e->dead)
            e->timers.erase(std::remove_if(e->timers.begin(), e->timers.end(),
                                           [](const std::shared_ptr<Timer>& t) { return t->dead; }),
                            e->timers.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                   entries_.end());
    return called;
}

}  // namespace kv
