#include "screens/career/career_records_screens.h"

#include "core/state_ids.h"
#include "screens/career/career_one_season_scene.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_seasons_list_scene.h"
#include "screens/career/career_team_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/menus/menu_screens.h"

void register_career_records_screens(SceneRegistry& registry) {
    registry.add(CAREER_ALL_SEASONS_STATE,
                 [](const SceneRequest&) { show_scene(CareerSeasonsListScene::createScene()); });
    registry.add(CAREER_ONE_SEASON_STATE,
                 [](const SceneRequest&) { show_scene(CareerOneSeasonScene::createScene()); });
    registry.add(CAREER_ALL_TEAMS_STATE,
                 [](const SceneRequest&) { show_scene(CareerTeamsListScene::createScene()); });
    registry.add(CAREER_PLAYER_HISTORY_STATE,
                 [](const SceneRequest&) { show_scene(CareerPlayerHistoryScene::createScene()); });
    registry.add(CAREER_ONE_TEAM_ALL_SEASONS,
                 [](const SceneRequest&) { show_scene(CareerTeamScene::createScene()); });
}
