// kelvorant: the game.
#include "app/game/game_main.h"

#ifdef KV_WITH_SCREENS
#include "app/game/game_screens.h"
#endif

int main(int argc, char** argv) {
#ifdef KV_WITH_SCREENS
    // The hooks must be filled first, because game_main calls them during its run.
    kvgame::install_game_screens();
#endif
    return kvgame::game_main(argc, argv);
}
