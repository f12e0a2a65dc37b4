#include "app/game/game_screens.h"

#include "app/game/game_hooks.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "league/sim_workers.h"
#include "screens/career/career_records_screens.h"
#include "screens/career/career_screens.h"
#include "screens/career/offseason_screens.h"
#include "screens/menus/game_info_screens.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/splash_scene.h"
#include "screens/play/play_screens.h"
#include "screens/season/season_screens.h"
#include "ui/screen_hooks.h"

namespace kvgame {

// The file layer is bound by now: the install is judged first.
static kv::Scene* first_scene() {
    return SplashScene::createScene();
}

static int top_state() {
    return top();
}

static bool push_state(int id) {
    if (id <= 0 || id >= kNumStates) return false;
    push(static_cast<int16_t>(id));
    runSceneWithID(top());
    return true;
}

static void use_seed(uint32_t seed) {
    useFixedRandomSeed(seed);
}

// The league is the shipped file the game copies and builds seasons from: a
// damaged one must stop the launch before anything is written. The launch
// has set the search paths and the writable directory, and asks this before
// its first scene: the file layer is bound here, once for the whole run, so
// the fault hook counts every write point from the start.
static std::string shipped_data_problem() {
    bind_file_layer_to_engine();
    const char* name = "2015_league";
    const bool copied = fileExists(name);
    std::string file = copied ? writablePath(name) : shippedFilePath(name);
    if (file.empty())
        return "missing shipped data: no league file '2015_league' (--share DIR names the folder)";
    std::string problem = leagueFileProblem(file);
    if (problem.empty()) return {};
    std::string message = "damaged data file '" + file + "' (" + problem + ")";
    if (copied) message += "; remove it and the game copies the shipped league again";
    return message;
}

void install_game_screens() {
    register_menu_screens(scene_registry());
    register_play_screens(scene_registry());
    register_game_info_screens(scene_registry());
    register_career_screens(scene_registry());
    register_career_records_screens(scene_registry());
    register_season_screens(scene_registry());
    register_offseason_screens(scene_registry());
    install_ui_core_hooks();
    game_hooks.first_scene = &first_scene;
    game_hooks.top_state = &top_state;
    game_hooks.push_state = &push_state;
    game_hooks.use_seed = &use_seed;
    game_hooks.shipped_data_problem = &shipped_data_problem;
    // Closing the window lets a running simulation finish its current game
    // and joins it before the program ends.
    game_hooks.before_exit = &joinAllSimulationWorkers;
}

}  // namespace kvgame
