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
        registry.add(s, [](const SceneRequest&) { show_scene(StatsScene::createScene()); });
    registry.add(FINAL_SUMMARY_STATE,
                 [](const SceneRequest&) { show_scene(GameSummaryScene::createScene()); });
    registry.add(LIST_DRIVES_STATE,
                 [](const SceneRequest&) { show_scene(DrivesListScene::createScene()); });
    registry.add(INGAME_ACHIEVEMENTS_STATE, [](const SceneRequest&) {
        show_scene(GameAchievementsScene::createInGameScene());
    });
    registry.add(POSTGAME_ACHIEVEMENTS_STATE, [](const SceneRequest&) {
        show_scene(GameAchievementsScene::createPostGameScene());
    });
    kvo_screen_hooks.resetDrivesListToTop = []() { DrivesListScene::resetScrollerToTop = true; };
}
