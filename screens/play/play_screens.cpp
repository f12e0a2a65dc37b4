#include "screens/play/play_screens.h"

#include "screens/menus/menu_screens.h"
#include "screens/play/kick_or_receive_scene.h"
#include "screens/play/kick_return_scene.h"
#include "screens/play/kickoff_scene.h"
#include "screens/play/play_call_stand_in.h"
#include "screens/play/results_scene.h"

void register_play_screens(SceneRegistry& registry) {
    registry.add(KorRSTATE, [](const SceneRequest&) { show_scene(KickOrReceiveScene::createScene()); });
    registry.add(KOSTATE, [](const SceneRequest&) { show_scene(KickoffScene::createScene()); });
    registry.add(KRSTATE, [](const SceneRequest&) { show_scene(KickReturnScene::createScene()); });
    // Both calling states, hard core and casual alike, until the calling screens exist.
    registry.add(OCSTATE, [](const SceneRequest&) { standInOffensiveCall(); });
    registry.add(DCSTATE, [](const SceneRequest&) { standInDefensiveCall(); });
    registry.add(RESULTSSTATE, [](const SceneRequest&) { show_scene(ResultsScene::createScene()); });
}
