// The career's record screens: seasons, one season, teams, one team's history.
#pragma once

#include "dispatch/state_machine.h"

void register_career_records_screens(SceneRegistry& registry);
