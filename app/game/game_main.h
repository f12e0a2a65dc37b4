// The program as a function, so that tests can run it in their own process.
#pragma once

namespace kvgame {

/// Runs `kelvorant` with these arguments; returns the exit status: 0, 1 for
/// a failure (a failed script command, no window, no shipped data), 2 for a
/// bad argument.
int game_main(int argc, const char* const* argv);

}  // namespace kvgame
