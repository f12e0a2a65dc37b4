/*
 * Holds the two hook tables, null until filled, and the debug-build stop for a rules hook left
 * unset.
 */
#include "core/core_hooks.h"

#include <cstdio>
#include <cstdlib>

core_hooks_s core_hooks{};
rules_hooks_s rules_hooks{};

void rules_hook_unset([[maybe_unused]] const char* name) {
#ifndef NDEBUG
    std::fprintf(stderr,
                 "kelvorant: the rules hook %s is unset; bind_game_hooks() must run before a "
                 "game is played\n",
                 name);
    std::abort();
#endif
}
