/*
 * Changes nodes over time. ActionManager::update hands each frame's dt to step; interval actions
 * turn their elapsed time into a progress from 0 to 1, and update(t) applies it to the node.
 * startWithTarget has to come first, because it stores the target and the values to start from.
 * Sequence and Repeat drive their children through startWithTarget, update and stop without using
 * the children's own clocks, while RepeatForever steps its child. Removing an action only marks
 * it, and the marked ones are erased at the end of the manager's update, so a callback may add or
 * remove actions while the lists are being walked.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/scheduler.h"

namespace kv {

// -- base ------------------------------------------------------------------------

void Action::startWithTarget(Node* target) {
    // A plain pointer that does not keep the node alive; ActionManager::update holds a reference
    // to the node while it steps the actions.
    target_ = target;
}
void Action::stop() {}
void Action::update(float) {}

void ActionInterval::initWithDuration(float d) {
    // A negative length becomes 0, and such an action is complete at its first step.
    duration_ = std::max(0.0f, d);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The reset lets RepeatForever run the same object round after round.
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1;
    // The tolerance keeps rounding in the summed frame times from pushing the end one frame later.
    // A 2 s action at 0.5 s elapsed gets t = 0.25; at the end, or with length 0, t stays exactly
    // 1.
    if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_)
        t = static_cast<float>(elapsed_ / duration_);
    update(std::clamp(t, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
    // Has to match the test in step, so that an action counts as done only when its last step has
    // called update(1).
    return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Clearing the mark lets the action fire again in each round of a Repeat.
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    // Executes once per start, however often update is called.
    if (done_) return;
    done_ = true;
    execute();
}

// -- delay, call ---------------------------------------------------------------------

DelayTime* DelayTime::create(float seconds) {
    auto* a = new DelayTime();
    a->initWithDuration(seconds);
    return finish(a);
}

// Clones are rebuilt from the creation values, so the tag, the target and the progress are not
// carried over.
Action* DelayTime::clone() const {
    return create(duration_);
}

CallFunc* CallFunc::create(const std::function<void()>& fn) {
    auto* a = new CallFunc();
    a->fn_ = fn;
    return finish(a);
}

Action* CallFunc::clone() const {
    return create(fn_);
}

void CallFunc::execute() {
    if (!fn_) return;
    // The call may stop this very action; keep a copy alive meanwhile.
    std::function<void()> fn = fn_;
    RefPtr<Action> keep(this);
    fn();
}

// -- sequence --------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    // ends_ holds running totals: lengths of 1, 0.5 and 2 s give 1, 1.5 and 3.5, and the last
    // total is the length of the whole.
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;  // a list ended C-style with nullptr
        s->actions_.emplace_back(a);
        total += a->getDuration();
        s->ends_.push_back(total);
    }
    s->initWithDuration(static_cast<float>(total));
    return finish(s);
}

Action* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& a : actions_) copies.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return create(copies);
}

// A single child that may change more than its target, even deep inside nested sequences, makes
// the whole sequence answer false.
bool Sequence::changesOnlyTarget() const {
    for (const auto& a : actions_)
        if (!a->changesOnlyTarget()) return false;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here. Each starts in update when its turn comes, so it reads the node's
    // values as the child before it left them.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    double now = t >= 1 ? ends_.empty() ? 0 : ends_.back() : double(t) * duration_;
    // A child's call may drop the last other reference to this sequence while the loop still uses
    // its members.
    RefPtr<Action> keep(this);
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        double start = current_ == 0 ? 0 : ends_[current_ - 1];
        if (!currentStarted_) {
            if (now + kTimeEpsilon < start) return;
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        // At t = 1 all the remaining children finish regardless of rounding, so a call at the very
        // end is not lost.
        if (t >= 1 || now + kTimeEpsilon >= ends_[current_]) {
            a->update(1);
            a->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        double d = a->getDuration();
        a->update(d > 0 ? static_cast<float>((now - start) / d) : 1.0f);
        return;
    }
}

void Sequence::stop() {
    // Finished children were stopped in update and later ones have not started, so only the child
    // under way needs it.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
}

// -- repeat ----------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = new Repeat();
    r->inner_ = action;
    // Zero times counts as one. Three rounds of 0.5 s make a length of 1.5 s.
    r->times_ = std::max(1u, times);
    r->initWithDuration(action ? action->getDuration() * r->times_ : 0);
    return finish(r);
}

Action* Repeat::clone() const {
    return create(static_cast<FiniteTimeAction*>(inner_->clone()), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t) {
    if (!inner_) return;
    RefPtr<Action> keep(this);
    double d = inner_->getDuration();
    // Time counted in rounds: an inner action of 0.5 s run 4 times has, at t = 0.6, now = 0.6 * 2
    // / 0.5 = 2.4, so two rounds are complete and the third stands at 0.4. An inner action without
    // length runs all its rounds in the first update.
    double now = t >= 1 ? times_ : (d > 0 ? double(t) * duration_ / d : times_);
    // The tolerance is in seconds and has to be converted to rounds to compare with now.
    double eps = d > 0 ? kTimeEpsilon / d : 0;
    while (done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        if (t >= 1 || now + eps >= done_ + 1) {
            inner_->update(1);
            inner_->stop();
            ++done_;
            innerStarted_ = false;
            continue;
        }
        inner_->update(static_cast<float>(now - done_));
        return;
    }
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    r->inner_ = action;
    return finish(r);
}

Action* RepeatForever::clone() const {
    return create(static_cast<ActionInterval*>(inner_->clone()));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The inner action starts at once, since step relies on its own elapsed time from the first
    // frame on.
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    RefPtr<Action> keep(this);
    inner_->step(dt);
    // Carry the time past the end into the next round, once a frame at most.
    if (inner_->isDone()) {
        // Read before the restart below, which sets the elapsed time back to 0.
        double over = inner_->getElapsed() - inner_->getDuration();
        double d = inner_->getDuration();
        // Whole rounds missed in a long frame are dropped: with a 1 s round and 2.25 s over, the
        // next round starts at 0.25 s and the two between are not played.
        if (d > 0 && over > d) over = std::fmod(over, d);
        inner_->startWithTarget(target_);
        if (over > kTimeEpsilon) inner_->step(static_cast<float>(over));
    }
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
}

// -- fades, blink ------------------------------------------------------------------------

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(seconds);
    a->to_ = opacity;
    return finish(a);
}

Action* FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade begins at whatever opacity the node has now, so FadeIn on a fully opaque node shows
    // no change.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float v = from_ + (float(to_) - float(from_)) * t;
    // Rounds to the nearest step instead of cutting off: from 255 to 0 at t = 0.5 gives 127.5,
    // stored as 128. The clamp keeps the value within a byte.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
}

FadeIn* FadeIn::create(float seconds) {
    auto* a = new FadeIn();
    a->initWithDuration(seconds);
    a->to_ = 255;
    return finish(a);
}

Action* FadeIn::clone() const {
    return create(duration_);
}

FadeOut* FadeOut::create(float seconds) {
    auto* a = new FadeOut();
    a->initWithDuration(seconds);
    a->to_ = 0;
    return finish(a);
}

Action* FadeOut::clone() const {
    return create(duration_);
}

Blink* Blink::create(float seconds, int times) {
    auto* a = new Blink();
    a->initWithDuration(seconds);
    // At least one blink, as update divides by this count.
    a->times_ = std::max(1, times);
    return finish(a);
}

Action* Blink::clone() const {
    return create(duration_, times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) return;  // stop() puts the visibility back
    // Each blink is a slice of the progress, hidden in its first half and shown in its second.
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, hidden; t = 0.8 leaves 0.3, shown.
    float slice = 1.0f / times_;
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    // There is no target, and nothing to restore, before the first start.
    if (target_) target_->setVisible(wasVisible_);
}

// -- scale, move, rotate -------------------------------------------------------------------

ScaleTo* ScaleTo::create(float seconds, float s) {
    return create(seconds, s, s);
}

ScaleTo* ScaleTo::create(float seconds, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(seconds);
    a->toX_ = sx;
    a->toY_ = sy;
    return finish(a);
}

Action* ScaleTo::clone() const {
    return create(duration_, toX_, toY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
    target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}

ScaleBy* ScaleBy::create(float seconds, float s) {
    return create(seconds, s, s);
}

ScaleBy* ScaleBy::create(float seconds, float sx, float sy) {
    auto* a = new ScaleBy();
    a->initWithDuration(seconds);
    a->byX_ = sx;
    a->byY_ = sy;
    return finish(a);
}

Action* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The goal depends on the scale just read by the base class and is worked out at each start,
    // so repeats compound: by 1.5 from 2 gives 3, then 4.5.
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

MoveTo* MoveTo::create(float seconds, const Vec2& to) {
    auto* a = new MoveTo();
    a->initWithDuration(seconds);
    a->to_ = to;
    return finish(a);
}

Action* MoveTo::clone() const {
    return create(duration_, to_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Sets the position outright from the stored start, so a position set elsewhere during the
    // move is overwritten, and two moves on one node do not add up.
    target_->setPosition(from_ + (to_ - from_) * t);
}

MoveBy* MoveBy::create(float seconds, const Vec2& by) {
    auto* a = new MoveBy();
    a->initWithDuration(seconds);
    a->by_ = by;
    return finish(a);
}

Action* MoveBy::clone() const {
    return create(duration_, by_);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs from_, so the base class has to start first. Each restart moves on from where the node
    // then stands.
    to_ = from_ + by_;
}

RotateTo* RotateTo::create(float seconds, float degrees) {
    auto* a = new RotateTo();
    a->initWithDuration(seconds);
    a->to_ = degrees;
    return finish(a);
}

Action* RotateTo::clone() const {
    return create(duration_, to_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateTo::update(float t) {
    // Goes straight through the numbers, not the shorter way round: 350 to 10 turns back through
    // 180.
    target_->setRotation(from_ + (to_ - from_) * t);
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    auto* a = new RotateBy();
    a->initWithDuration(seconds);
    a->by_ = degrees;
    return finish(a);
}

Action* RotateBy::clone() const {
    return create(duration_, by_);
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    to_ = from_ + by_;
}

// -- manager --------------------------------------------------------------------------------

struct ActionManager::Entry {
    // Null once the entry is dead, so dead has to be tested before the target is used.
    Node* target = nullptr;
    struct Slot {
        RefPtr<Action> action;
        // Marked instead of erased, which keeps slot indices valid while update walks them.
        bool removed = false;
    };
    std::vector<Slot> slots;
    // The entry has left index_ but stays in entries_ until the end of update; the same node may
    // already have a new entry by then.
    bool dead = false;
};

// Defined here because the vector of unique_ptr needs the complete Entry type, which the header
// only declares.
ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target) {
    Entry* e;
    auto it = index_.find(target);
    if (it == index_.end()) {
        entries_.push_back(std::make_unique<Entry>());
        e = entries_.back().get();
        e->target = target;
        index_[target] = e;
    } else {
        e = it->second;
    }
    e->slots.push_back({RefPtr<Action>(action), false});
    // Start values are read now, not at the first step. An action added during update lies past
    // the counts taken there and gets its first step in the next one, unless its node's entry is
    // still to be visited.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    auto it = index_.find(action->getTarget());
    if (it == index_.end()) return;
    for (auto& s : it->second->slots)
        if (s.action.get() == action) s.removed = true;
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    for (auto& s : it->second->slots)
        if (!s.removed && s.action->getTag() == tag) {
            // Only the first match goes, in the order the actions were added; others with the same
            // tag run on.
            s.removed = true;
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    for (auto& s : it->second->slots) s.removed = true;
    // Tells an update in progress to leave this entry's remaining slots alone. Taking the entry
    // out of index_ means a later addAction for the node opens a fresh one.
    it->second->dead = true;
    it->second->target = nullptr;
    index_.erase(it);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = index_.find(target);
    if (it == index_.end()) return nullptr;
    // The pointer returned is borrowed: the slot holds the reference, and a later update may
    // release it.
    for (auto& s : it->second->slots)
        if (!s.removed && s.action->getTag() == tag) return s.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    auto it = index_.find(target);
    if (it == index_.end()) return 0;
    size_t n = 0;
    for (auto& s : it->second->slots)
        if (!s.removed) ++n;
    return n;
}

bool ActionManager::hasActiveActions() const {
    for (const auto& e : entries_) {
        // Has to stay the same test as in update, or the answer would not match what the next
        // update steps.
        if (e->dead || !e->target->isRunning() || e->target->isPaused()) continue;
        for (const auto& s : e->slots)
            if (!s.removed) return true;
    }
    return false;
}

bool ActionManager::activeTargets(std::vector<RefPtr<Node>>& out) const {
    out.clear();
    for (const auto& e : entries_) {
        if (e->dead || !e->target->isRunning() || e->target->isPaused()) continue;
        bool active = false;
        for (const auto& s : e->slots) {
            if (s.removed) continue;
            // On this early return out holds only the nodes gathered so far, so the list is
            // complete only when the result is true.
            if (!s.action->changesOnlyTarget()) return false;
            active = true;
        }
        if (active) out.emplace_back(e->target);
    }
    return true;
}

void ActionManager::update(float dt) {
    // Taken once: callbacks may append entries, which wait for the next frame. Nothing is erased
    // from entries_ inside the loop, so the indices hold.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || !e->target->isRunning() || e->target->isPaused()) continue;
        // A callback may release the node while its actions are still being stepped.
        RefPtr<Node> keep_target(e->target);
        size_t n = e->slots.size();
        for (size_t k = 0; k < n && !e->dead; ++k) {
            if (e->slots[k].removed) continue;
            // A copy of the reference, because step may add an action and so reallocate slots; the
            // slot is looked up by index again afterwards.
            RefPtr<Action> a = e->slots[k].action;
            a->step(dt);
            // The step itself may have removed this action or all of the node's actions, so both
            // marks are read again before it is finished.
            if (!e->dead && !e->slots[k].removed && a->isDone()) {
                e->slots[k].removed = true;
                a->stop();
            }
        }
    }
    for (auto& e : entries_)
        e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(),
                                      [](const Entry::Slot& s) { return s.removed; }),
                       e->slots.end());
    for (auto& e : entries_)
        if (!e->dead && e->slots.empty()) {
            // The index entry goes before the Entry is destroyed below, or index_ would keep a
            // dangling pointer. Entries already dead left the index when they were marked.
            index_.erase(e->target);
            e->dead = true;
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                   entries_.end());
}

}  // namespace kv
