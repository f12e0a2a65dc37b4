/*
 * Ties state numbers to the functions that build their screens. When a registered state is
 * requested, its stored callback builds the scene at that moment and passes it to show_scene(),
 * which hands it to the director. The dialogs take another way: they are published as function
 * pointers in `kvo_screen_hooks`.
 */
#include "screens/menus/menu_screens.h"

#include "engine/director.h"
#include "screens/menus/debug_scene.h"
#include "screens/menus/details_dialog.h"
#include "screens/menus/help_scene.h"
#include "screens/menus/home_scene.h"
#include "screens/menus/menu_dialog.h"
#include "screens/menus/new_game_scene.h"
#include "screens/menus/saved_games_scene.h"
#include "screens/menus/scouting_scene.h"
#include "screens/menus/settings_dialog.h"
#include "screens/menus/splash_scene.h"
#include "screens/menus/support_dialog.h"
#include "screens/menus/team_selection_scene.h"
#include "ui/screen_hooks.h"

void show_scene(kv::Scene* scene) {
    // A scene that could not be built leaves the director as it was.
    if (!scene) return;
    kv::Director* d = kv::Director::getInstance();
    // A pending scene counts like a running one. Before the first scene runs, getRunningScene()
    // alone would be null, and a second scene would be started as if it were the first.
    if (d->getRunningScene() || d->hasPendingScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
}

void add_screen(SceneRegistry& registry, int16_t state, kv::Scene* (*make)()) {
    // The function pointer is captured by value, so the callback stays valid after this call
    // returns.
    registry.add(state, [make](const SceneRequest&) { show_scene(make()); });
}

static DialogLayer* details_dialog(const DialogConfig_s* config) {
    return DetailsDialog::create(config);
}

static void set_details_topic(DialogLayer* dialog, int topic) {
    // A null dialog or one of another class fails the cast and is left alone.
    if (auto* d = dynamic_cast<DetailsDialog*>(dialog)) d->topic = topic;
}

void register_menu_screens(SceneRegistry& registry) {
    add_screen(registry, INTROSTATE, &SplashScene::createScene);
    add_screen(registry, MAINSTATE, &HomeScene::createScene);
    add_screen(registry, HELPSTATE, &HelpScene::createScene);
    add_screen(registry, NEWGAME_STATE, &NewGameScene::createScene);
    add_screen(registry, SELECT_HOME_STATE, &TeamSelectionScene::createHomeTeamSelectionScene);
    add_screen(registry, SELECT_VISITOR_STATE,
               &TeamSelectionScene::createVisitingTeamSelectionScene);
    add_screen(registry, SELECT_SCOUT_TEAM_STATE,
               &TeamSelectionScene::createScoutTeamSelectionScene);
    add_screen(registry, SELECT_PRIMARY_SEASON_STATE,
               &TeamSelectionScene::createSeasonPrimaryTeamSelectionScene);
    add_screen(registry, CAREER_SELECT_PRIMARY_TEAM_STATE,
               &TeamSelectionScene::createCareerPrimaryTeamSelectionScene);
    // createScene takes an argument here and does not fit the parameterless `make` of
    // add_screen(), so both scouting states register their own callback.
    registry.add(SCOUTSTATE,
                 [](const SceneRequest&) { show_scene(ScoutingScene::createScene(true)); });
    registry.add(SCOUT_ONE_TEAM_STATE,
                 [](const SceneRequest&) { show_scene(ScoutingScene::createScene(false)); });
    add_screen(registry, DEBUGSTATE, &DebugScene::createScene);
    add_screen(registry, SAVED_GAMES_STATE, &SavedGamesScene::createScene);
    kvo_screen_hooks.menuDialog = [] { return static_cast<DialogLayer*>(MenuDialog::create()); };
    kvo_screen_hooks.settingsDialog = [] {
        return static_cast<DialogLayer*>(SettingsDialog::create());
    };
    kvo_screen_hooks.supportDialog = [] {
        return static_cast<DialogLayer*>(SupportDialog::create());
    };
    kvo_screen_hooks.detailsDialog = &details_dialog;
    kvo_screen_hooks.setDetailsTopic = &set_details_topic;
}
