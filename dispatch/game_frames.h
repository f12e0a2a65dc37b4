// The frames of the plays of a whole computer game: after each play is
// decided they are built as a watched game's dispatcher builds them, handed
// to an observer, and everything the build changed is put back, so the game
// goes on exactly as an unwatched one (the same plays as `kelvorant-sim game`).
#pragma once

#include <functional>

#include "dispatch/computer_game.h"

/// Plays the game of `options` from a fresh start; after each play (counted
/// from 1, kickoffs and tries included) its frames are in the frame arrays
/// while `on_play` runs. The shipped and writable folders must be set.
computer_game_s animate_computer_game(const computer_game_options_s& options,
                                      const std::function<void(int play)>& on_play);
