// A screen's simulation from start to end: the overlay "simLayer" that
// swallows every touch while the worker runs, the poll of the worker's flags
// every 0.1 s, and at the end the worker joined, the overlay gone and the
// screen told, so it can rebuild itself from the records.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "league/sim_workers.h"

class TouchLayer;

class SimulationOverlay {
  public:
    /// Every poll while the worker runs: the screen's progress label.
    using Poll = std::function<void()>;
    /// Once the worker has ended and been joined and the overlay is gone:
    /// the kind that ran, and whether every write of it reached the disk.
    using Finish = std::function<void(SimKind kind, bool saved)>;

    /// Covers `screen` with the overlay showing `text`, cancels every
    /// callback scheduled on the screen and polls every 0.1 s. Returns the
    /// overlay for the screen's progress label (null when it was not made).
    TouchLayer* cover(kv::Node* screen, const std::string& text, Poll poll, Finish finish);
    /// Starts the worker of `kind` (`startSimulation`). False: nothing was
    /// started, and the overlay and the poll are gone again.
    bool start(SimKind kind, int team = -1);
    /// At the screen's exit: a worker it started that has finished is joined;
    /// one still running is joined by the next poll or at the program's exit.
    void leave();

  private:
    void poll();
    void finish();

    kv::Node* screen_ = nullptr;
    SimKind kind_ = SimKind::CareerWeek;
    bool started_ = false;  // a worker was started and not yet joined here
    Poll poll_;
    Finish finish_;
};
