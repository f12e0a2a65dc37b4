#include "app/game/game_screens.h"

#include "app/game/game_hooks.h"
#include "dispatch/state_machine.h"
#include "league/sim_workers.h"
#include "screens/career/offseason_screens.h"
#include "screens/menus/game_info_screens.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/splash_scene.h"
#include "screens/play/play_screens.h"
#include "ui/screen_hooks.h"

namespace kvgame {

// The launch has set the search paths and the writable directory by now.
static kv::Scene* first_scene() {
    bind_file_layer_to_engine();
    return SplashScene::createScene();
}

static int top_state() { return top(); }

static bool push_state(int id) {
    if (id <= 0 || id >= kNumStates) return false;
    push(static_cast<int16_t>(id));
    runSceneWithID(top());
    return true;
}

static void use_seed(uint32_t seed) { useFixedRandomSeed(seed); }

void install_game_screens() {
    register_menu_screens(scene_registry());
    register_play_screens(scene_registry());
    register_game_info_screens(scene_registry());
    register_offseason_screens(scene_registry());
    install_ui_core_hooks();
    game_hooks.first_scene = &first_scene;
    game_hooks.top_state = &top_state;
    game_hooks.push_state = &push_state;
    game_hooks.use_seed = &use_seed;
    // Closing the window lets a running simulation finish its current game
    // and joins it before the program ends.
    game_hooks.before_exit = &joinAllSimulationWorkers;
}

}  // namespace kvgame
