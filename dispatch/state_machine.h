// The state machine: the stack of states in the game record and the
// dispatcher that runs the state on top. For a step a human owns the
// dispatcher has that state's screen built; for a step the computer owns it
// performs the step at once and goes on with the new top, so with both sides
// computer-controlled it plays a whole game without building any screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <thread>

#include "core/state_stack.h"

/// Which screen a state asks for where it has more than one.
enum SceneVariant : int {
    kSceneDefault = 0,
    kSceneCasual = 1,      ///< states 9 and 10 in casual play calling
    kSceneByDivision = 1,  ///< state 29 with standings by division
};

/// What the dispatcher asks a screen factory to build.
struct SceneRequest {
    int16_t state = 0;
    int variant = kSceneDefault;
};

/// Builds the screen of a request and hands it to the engine (replacing the
/// running scene, or running it first when none runs yet).
using SceneFactory = std::function<void(const SceneRequest&)>;

/// The screens by state id, filled by the screen layer through explicit calls
/// at start-up. A state without a factory builds nothing, so the game runs
/// headless with an empty registry.
class SceneRegistry {
  public:
    /// Registers the factory of a state; the registering thread becomes the
    /// only one on which screens are built.
    void add(int16_t state, SceneFactory factory);
    bool has(int16_t state) const;
    /// Builds the screen of a request; false when there is nothing to build
    /// for it, or when called off the thread that registered the screens.
    bool build(const SceneRequest& request) const;
    void clear();

  private:
    std::map<int16_t, SceneFactory> factories_;
    std::thread::id owner_{};
};

/// The registry the dispatcher builds screens from.
SceneRegistry& scene_registry();

/// Runs state `id` (callers change the stack first and pass `top()`); the
/// second argument is not used.
void runSceneWithID(int id, int unused = 0);
/// `runSceneWithID(top())`: the league plays its simulated games through it
/// (`rules_hooks.play_top_state`).
void play_top_state();

/// Upper bound of computer steps in one call of the dispatcher. A whole game
/// takes a few thousand; a call that reaches it stops rather than spin.
constexpr int kMaxDispatcherSteps = 200000;
/// Set when a dispatcher call stopped at the step bound (a state whose step
/// never moved the stack on); cleared by nothing but a reset.
extern bool dispatcher_stalled;

/// True once after a coached game's end could not be saved (its writes were
/// put back, the career read again from its files); taking it clears it.
bool takeGameEndFailure();

/// Back to the launch state of the dispatcher's own globals (the kept stack
/// copy and the stall mark); called by `reset_all_records`.
void reset_state_machine_records();
