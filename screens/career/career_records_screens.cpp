/*
 * Binds five career record states to the scene classes that show them, so that entering a state
 * can build its scene. The pairs go into the registry passed in; each template argument names the
 * scene, each constant its state.
 */
#include "screens/career/career_records_screens.h"

#include "core/state_ids.h"
#include "screens/career/career_one_season_scene.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_screens.h"
#include "screens/career/career_seasons_list_scene.h"
#include "screens/career/career_team_scene.h"
#include "screens/career/career_teams_list_scene.h"

void register_career_records_screens(SceneRegistry& registry) {
    registerScreen<CareerSeasonsListScene>(registry, CAREER_ALL_SEASONS_STATE);
    registerScreen<CareerOneSeasonScene>(registry, CAREER_ONE_SEASON_STATE);
    registerScreen<CareerTeamsListScene>(registry, CAREER_ALL_TEAMS_STATE);
    registerScreen<CareerPlayerHistoryScene>(registry, CAREER_PLAYER_HISTORY_STATE);
    registerScreen<CareerTeamScene>(registry, CAREER_ONE_TEAM_ALL_SEASONS);
}
