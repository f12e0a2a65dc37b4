// Registers the career screens with the dispatcher's registry.
#pragma once

#include "dispatch/state_machine.h"

/// The career hub (98) and the new career's coach screen (99).
void register_career_screens(SceneRegistry& registry);
