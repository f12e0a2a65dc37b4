#include "screens/menus/menu_screens.h"

#include "engine/director.h"
#include "screens/menus/home_scene.h"
#include "screens/menus/splash_scene.h"

void show_scene(kv::Scene* scene) {
    if (!scene) return;
    kv::Director* d = kv::Director::getInstance();
    if (d->getRunningScene() || d->hasPendingScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
}

void register_menu_screens(SceneRegistry& registry) {
    registry.add(INTROSTATE, [](const SceneRequest&) { show_scene(SplashScene::createScene()); });
    registry.add(MAINSTATE, [](const SceneRequest&) { show_scene(HomeScene::createScene()); });
}
