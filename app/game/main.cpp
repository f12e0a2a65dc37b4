// kelvorant: the game.
#include "app/game/game_main.h"

int main(int argc, char** argv) {
    return kvgame::game_main(argc, argv);
}
