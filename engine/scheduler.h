// Per-node schedules: an update every frame and keyed timers. A node's
// schedules run only while it is on the stage; they run in the order they
// were first asked for, so a scripted run is the same every time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

class Node;

class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    /// A timer under `key` (replacing one of the same key): every `interval`
    /// seconds (0: every frame), `repeat` more times after the first (-1 for
    /// ever), the first after `delay` (or after `interval` when delay is 0).
    void schedule(Node* node, const std::function<void(float)>& fn, float interval, int repeat,
                  float delay, const std::string& key);
    void unschedule(Node* node, const std::string& key);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unscheduleAll(Node* node);
    /// Runs one frame of `dt` seconds; true when it called anything.
    bool update(float dt);
    /// Seconds until the next update would call something: 0 while an
    /// every-frame update or a timer of a node on the stage is due now,
    /// infinity when no node on the stage has anything scheduled.
    double secondsUntilDue() const;

  private:
    struct Timer;
    struct Entry;
    Entry* entryFor(Node* node, bool make);
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    bool updating_ = false;
};

/// Two times closer than this count as equal, so that a duration that lands
/// on a frame boundary ends on that frame despite rounding.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace kv
