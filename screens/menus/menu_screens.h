// Registers the start-up and home screens with the dispatcher's registry.
#pragma once

#include "dispatch/state_machine.h"

namespace kv {
class Scene;
}

/// Splash (INTROSTATE) and home (MAINSTATE).
void register_menu_screens(SceneRegistry& registry);
/// Shows a screen's scene: replaces the running one, or runs it first.
void show_scene(kv::Scene* scene);
