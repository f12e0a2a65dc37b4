// Registers the career screens with the dispatcher's registry.
#pragma once

#include "dispatch/state_machine.h"
#include "screens/menus/menu_screens.h"

/// The career hub (98) and the new career's coach screen (99).
void register_career_screens(SceneRegistry& registry);

/// Registers a state whose screen is a new `Screen`, built whenever it is entered.
template <class Screen>
void registerScreen(SceneRegistry& registry, int16_t state) {
    registry.add(state, [](const SceneRequest&) { show_scene(Screen::createScene()); });
}
