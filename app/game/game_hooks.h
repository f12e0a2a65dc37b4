// What the rest of the game hands the program: the first scene (the splash
// screen, once the screens exist), the state on top of the state stack (for
// the script's expect-state), pushing a state (push-state), the start-up's
// random state (--seed) and the step before the program ends (joining a
// running simulation). Each is null until the part that fills it is linked
// in; the program then runs an empty scene, fails expect-state with a
// message, and ends at once.
#pragma once

#include <cstdint>
#include <string>

namespace kv {
class Scene;
}

namespace kvgame {

struct GameHooks {
    kv::Scene* (*first_scene)() = nullptr;  ///< a new scene to show first
    int (*top_state)() = nullptr;           ///< the state on top of the stack
    void (*before_exit)() = nullptr;        ///< waits for running simulations
    bool (*push_state)(int) =
        nullptr;  ///< pushes a state and runs the new top; false for no such state
    void (*use_seed)(uint32_t) = nullptr;  ///< the start-up's random state, in place of the clock
    /// What is wrong with the shipped data the game needs, "" when nothing;
    /// checked before the first scene, so a damaged install writes nothing.
    std::string (*shipped_data_problem)() = nullptr;
};

extern GameHooks game_hooks;  ///< filled by the screens and the core at start-up

}  // namespace kvgame
