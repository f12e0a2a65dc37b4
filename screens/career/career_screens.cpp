/*
 * Ties the career hub and coach states to handlers that build their scenes on request. A handler
 * checks the simulation state each time it is called, and a request refused then is dropped, not
 * queued.
 */
#include "screens/career/career_screens.h"

#include "league/sim_workers.h"
#include "records/game_record.h"
#include "screens/career/career_coach_scene.h"
#include "screens/career/career_main_scene.h"
#include "screens/menus/menu_screens.h"

void register_career_screens(SceneRegistry& registry) {
    // No career screen is built while games are being simulated.
    registry.add(CAREER_MAIN_STATE, [](const SceneRequest&) {
        if (sim_mode == 0 && !simulationRunning()) show_scene(CareerMainScene::createScene());
    });
    registry.add(CAREER_COACH_STATE, [](const SceneRequest&) {
        if (sim_mode == 0 && !simulationRunning()) show_scene(CareerCoachScene::createScene());
    });
}
