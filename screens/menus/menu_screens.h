// Registers the start-up, home, set-up and help screens with the
// dispatcher's registry, and the menu, settings, about and details dialogs
// with the toolkit's hooks.
#pragma once

#include "dispatch/state_machine.h"

namespace kv {
class Scene;
}

/// Splash, home, help, new game and the team lists (states 1, 2, 13, 34,
/// 35, 36, 86, 91, 100), and the dialogs the base screen opens.
void register_menu_screens(SceneRegistry& registry);
/// Shows a screen's scene: replaces the running one, or runs it first.
void show_scene(kv::Scene* scene);
/// Registers a state whose screen is the scene `make` builds.
void add_screen(SceneRegistry& registry, int16_t state, kv::Scene* (*make)());
