#include "screens/menus/team_selection_scene.h"

uint8_t TeamSelectionScene::showHelpAtStart = 0;
