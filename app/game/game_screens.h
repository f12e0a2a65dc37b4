// Links the screens into the program: the registry of screens by state, the
// core's screen hooks, and the splash screen as the first scene.
#pragma once

namespace kvgame {

/// Fills the screen registry and the game hooks; called once before launch.
void install_game_screens();

}  // namespace kvgame
