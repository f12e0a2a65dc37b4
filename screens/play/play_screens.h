// Registers the screens of one play's cycle with the dispatcher's registry.
#pragma once

#include "dispatch/state_machine.h"

/// Coin toss, kickoff and return calls, the stand-in calls, results,
/// penalty, injury and the drive summary card.
void register_play_screens(SceneRegistry& registry);
