#include "app/game/game_hooks.h"

namespace kvgame {

GameHooks game_hooks;

}  // namespace kvgame
