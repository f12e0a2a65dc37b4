// The few places where the game's rules reach the layers above them.
//
// `core_hooks` reach the screen: each is a function pointer that the screen
// layer fills at start-up; it stays null in headless runs, and the screen
// layer's functions do nothing off the main thread.
//
// `rules_hooks` reach the league and the dispatcher, and a correct game needs
// every one of them: the statistics and achievements counted as each play
// ends, the fresh game a saved or simulated one starts from, and the
// dispatcher that plays a simulated game. The dispatcher fills
// them (`bind_game_hooks`) from its start-up calls, `init_startup` and
// `reset_all_records`; a debug build stops at one left unset rather than
// lose a game's figures without a word.
#pragma once

#include <type_traits>

/// Engine hooks of the game core.
struct core_hooks_s {
    void (*refresh_scoreboard)() = nullptr;  ///< redraws the scoreboard
    void (*load_ui_colors)() = nullptr;      ///< applies the colour sets of the game's two teams
    void (*play_resolved)() = nullptr;       ///< after each play is decided (headless tools log it)
};

extern core_hooks_s core_hooks;  ///< filled by the screen layer; null members in headless runs

/// League and dispatcher hooks of the game core.
struct rules_hooks_s {
    /// Adds the play just ended to both sides' statistics and runs the
    /// achievement checks (`update_stats`; `kind` as the play display shows it).
    void (*update_stats)(int kind) = nullptr;
    /// Counts the calls of the coming snap into the tally (`update_plays_called`).
    void (*update_plays_called)() = nullptr;
    /// A side scored in a season game: the other side's shutout streaks end (`endShutout`).
    void (*end_shutout)(int scoring_side) = nullptr;
    /// The achievement checks at the end of a quarter and of the game.
    void (*end_of_quarter)() = nullptr;
    void (*end_of_game)() = nullptr;
    /// A complete new game between the teams already in `team` (`init_newgame`).
    void (*new_game)() = nullptr;
    /// Runs the state on top of the stack through the dispatcher: with both
    /// sides computer-run, a simulated game to its end (`play_top_state`).
    void (*play_top_state)() = nullptr;
};

extern rules_hooks_s rules_hooks;  ///< filled by `bind_game_hooks`

/// Reports a rules hook that was never filled: a debug build stops with its
/// name; an optimised build goes on without it.
void rules_hook_unset(const char* name);

/// Runs a rules hook, or reports it unset.
template <typename... A>
void run_rules_hook(void (*hook)(A...), const char* name, std::type_identity_t<A>... args) {
    if (hook != nullptr)
        hook(args...);
    else
        rules_hook_unset(name);
}
