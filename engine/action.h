// Actions change a node over time: delay, sequence, call, fade, blink,
// scale, move, rotate, repeat and repeat for ever. An action runs on one node
// from the frame it was started; its time counts from that frame's update, so
// a delay of k/60 s followed by a call fires in the k-th update.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace kv {

class Node;

class Action : public Ref {
  public:
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Shows the state at progress t (0-1).
    virtual void update(float t);
    virtual bool isDone() const = 0;
    /// A fresh copy, not started.
    virtual Action* clone() const = 0;
    /// Whether the action changes nothing but its target's own look and
    /// place (a call may change anything).
    virtual bool changesOnlyTarget() const { return true; }
    Node* getTarget() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

  protected:
    Action() = default;
    template <class T>
    static T* finish(T* a) {
        return keepCreated(a);
    }
    Node* target_ = nullptr;
    int tag_ = -1;
};

/// An action with a length in seconds (0 for the instant ones).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }

  protected:
    float duration_ = 0;
};

/// Runs over its duration; update(t) gets the progress.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    void initWithDuration(float d);
    double elapsed_ = 0;
};

/// Happens at once, in the frame it is reached.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void update(float t) override;

  protected:
    /// What the instant action does.
    virtual void execute() = 0;
    bool done_ = false;
};

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float seconds);
    Action* clone() const override;
};

/// Calls a function.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(const std::function<void()>& fn);
    Action* clone() const override;
    bool changesOnlyTarget() const override { return false; }

  protected:
    void execute() override;
    std::function<void()> fn_;
};

/// The actions one after another.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* createWith(A*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    bool changesOnlyTarget() const override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // seconds from the start at which each ends
    size_t current_ = 0;
    bool currentStarted_ = false;
};

/// An action `times` times over.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    bool changesOnlyTarget() const override { return inner_->changesOnlyTarget(); }

  private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
    bool innerStarted_ = false;
};

/// An action again and again until stopped.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;
    bool changesOnlyTarget() const override { return inner_->changesOnlyTarget(); }

  private:
    RefPtr<ActionInterval> inner_;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

  protected:
    uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float seconds);
    Action* clone() const override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float seconds);
    Action* clone() const override;
};

/// Shows and hides the node `times` times; leaves its visibility as it was.
class Blink : public ActionInterval {
  public:
    static Blink* create(float seconds, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;

  private:
    int times_ = 1;
    bool wasVisible_ = true;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float seconds, float s);
    static ScaleTo* create(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

  protected:
    float toX_ = 1, toY_ = 1, fromX_ = 1, fromY_ = 1;
};

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float seconds, float s);
    static ScaleBy* create(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    Action* clone() const override;

  private:
    float byX_ = 1, byY_ = 1;
};

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float seconds, const Vec2& to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

  protected:
    Vec2 to_, from_;
};

class MoveBy : public MoveTo {
  public:
    static MoveBy* create(float seconds, const Vec2& by);
    void startWithTarget(Node* target) override;
    Action* clone() const override;

  private:
    Vec2 by_;
};

/// Degrees clockwise, like Node::setRotation.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

  protected:
    float to_ = 0, from_ = 0;
};

class RotateBy : public RotateTo {
  public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    Action* clone() const override;

  private:
    float by_ = 0;
};

/// Steps every running action once a frame, in the order they were started.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;
    /// True while the next update steps an action (its node on the stage
    /// and not paused).
    bool hasActiveActions() const;
    /// The nodes the next update changes, each once; false when an action
    /// there may change more than its own node (a call).
    bool activeTargets(std::vector<RefPtr<Node>>& out) const;
    void update(float dt);

  private:
    struct Entry;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
};

}  // namespace kv
