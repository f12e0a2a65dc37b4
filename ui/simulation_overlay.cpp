#include "ui/simulation_overlay.h"

#include <utility>

#include "ui/touch_layer.h"

namespace {

constexpr char kPollKey[] = "simPoll";

}  // namespace

TouchLayer* SimulationOverlay::cover(kv::Node* screen, const std::string& text, Poll poll,
                                     Finish finish) {
    screen_ = screen;
    poll_ = std::move(poll);
    finish_ = std::move(finish);
    TouchLayer* layer = addSimulationOverlay(screen, text);
    screen->unscheduleAllCallbacks();
    screen->schedule([this](float) { this->poll(); }, 0.1f, kPollKey);
    return layer;
}

bool SimulationOverlay::start(SimKind kind, int team) {
    kind_ = kind;
    started_ = startSimulation(kind, team);
    if (started_) return true;
    if (screen_) {
        screen_->unscheduleAllCallbacks();
        screen_->removeChildByName("simLayer", true);
    }
    return false;
}

void SimulationOverlay::leave() {
    if (started_) joinFinishedSimulationWorker();
}

void SimulationOverlay::poll() {
    if (poll_) poll_();
    if (!simulationRunning()) finish();
}

void SimulationOverlay::finish() {
    screen_->unscheduleAllCallbacks();
    // The worker has cleared its flags; its writes end with a sync of the
    // files it changed, which the join waits for. From here the records are
    // the screen's again.
    waitForSimulationWorker();
    started_ = false;
    screen_->removeChildByName("simLayer", true);
    if (finish_) finish_(kind_, simulationWorkerSaved());
}
