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
    if (!scene) return;
    kv::Director* d = kv::Director::getInstance();
    if (d->getRunningScene() || d->hasPendingScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
}

static DialogLayer* details_dialog(const DialogConfig_s* config) {
    return DetailsDialog::create(config);
}

static void set_details_topic(DialogLayer* dialog, int topic) {
    if (auto* d = dynamic_cast<DetailsDialog*>(dialog)) d->topic = topic;
}

void register_menu_screens(SceneRegistry& registry) {
    registry.add(INTROSTATE, [](const SceneRequest&) { show_scene(SplashScene::createScene()); });
    registry.add(MAINSTATE, [](const SceneRequest&) { show_scene(HomeScene::createScene()); });
    registry.add(HELPSTATE, [](const SceneRequest&) { show_scene(HelpScene::createScene()); });
    registry.add(NEWGAME_STATE,
                 [](const SceneRequest&) { show_scene(NewGameScene::createScene()); });
    registry.add(SELECT_HOME_STATE, [](const SceneRequest&) {
        show_scene(TeamSelectionScene::createHomeTeamSelectionScene());
    });
    registry.add(SELECT_VISITOR_STATE, [](const SceneRequest&) {
        show_scene(TeamSelectionScene::createVisitingTeamSelectionScene());
    });
    registry.add(SELECT_SCOUT_TEAM_STATE, [](const SceneRequest&) {
        show_scene(TeamSelectionScene::createScoutTeamSelectionScene());
    });
    registry.add(SELECT_PRIMARY_SEASON_STATE, [](const SceneRequest&) {
        show_scene(TeamSelectionScene::createSeasonPrimaryTeamSelectionScene());
    });
    registry.add(CAREER_SELECT_PRIMARY_TEAM_STATE, [](const SceneRequest&) {
        show_scene(TeamSelectionScene::createCareerPrimaryTeamSelectionScene());
    });
    registry.add(SCOUTSTATE,
                 [](const SceneRequest&) { show_scene(ScoutingScene::createScene(true)); });
    registry.add(SCOUT_ONE_TEAM_STATE,
                 [](const SceneRequest&) { show_scene(ScoutingScene::createScene(false)); });
    registry.add(DEBUGSTATE, [](const SceneRequest&) { show_scene(DebugScene::createScene()); });
    registry.add(SAVED_GAMES_STATE,
                 [](const SceneRequest&) { show_scene(SavedGamesScene::createScene()); });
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
