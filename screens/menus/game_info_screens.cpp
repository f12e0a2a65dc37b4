/*
 * Binds the state ids of the screens that follow or interrupt play to the functions that build
 * their scenes, with eight statistics states sharing one factory.
 */
#include "screens/menus/game_info_screens.h"

#include "screens/menus/drives_list_scene.h"
#include "screens/menus/game_achievements_scene.h"
#include "screens/menus/game_summary_scene.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/stats_scene.h"
#include "ui/screen_hooks.h"

void register_game_info_screens(SceneRegistry& registry) {
    for (int16_t s : {EXITSTATE, TWOMINSTATE, HALFSTATE, QTRSTATE, OTSTATE, GAMESTATSTATE,
                      HOMESTATSTATE, VISITORSTATSTATE})
        add_screen(registry, s, &StatsScene::createScene);
    add_screen(registry, FINAL_SUMMARY_STATE, &GameSummaryScene::createScene);
    add_screen(registry, LIST_DRIVES_STATE, &DrivesListScene::createScene);
    add_screen(registry, INGAME_ACHIEVEMENTS_STATE, &GameAchievementsScene::createInGameScene);
    add_screen(registry, POSTGAME_ACHIEVEMENTS_STATE, &GameAchievementsScene::createPostGameScene);
    // The hook lets code ask for the reset without including the drives list; it sets a static
    // flag, so no scene has to exist yet.
    kvo_screen_hooks.resetDrivesListToTop = []() { DrivesListScene::resetScrollerToTop = true; };
}
