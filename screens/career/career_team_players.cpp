#include "screens/career/career_team_scene.h"

// The players mode of the career team screen.
void CareerTeamScene::addPlayersBanner() {}

void CareerTeamScene::addPlayersContent() {
    if (scrollContentNode) clearScrollContent();
    resetScrollviewWithNoData();
}
