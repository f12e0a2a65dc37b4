// Registers the screens that close a game: statistics, summary, drives
// list and achievements.
#pragma once

#include "dispatch/state_machine.h"

void register_game_info_screens(SceneRegistry& registry);
