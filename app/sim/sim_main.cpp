// kelvorant-sim: runs the game engine without any screen and prints one
// JSON document per subcommand.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvorant-sim league|game|season|career|frames [options]\n");
        return 2;
    }
    (void)argv;
    std::fprintf(stderr, "usage: kelvorant-sim league|game|season|career|frames [options]\n");
    return 2;
}
