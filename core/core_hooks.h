// The few places where the game's rules reach the screen. Each hook is a
// function pointer that the screen layer fills at start-up; it stays null in
// headless runs, and the screen layer's functions do nothing off the main
// thread.
#pragma once

/// Engine hooks of the game core.
struct core_hooks_s {
    void (*refresh_scoreboard)() = nullptr;  ///< redraws the scoreboard
    void (*load_ui_colors)() = nullptr;      ///< applies the colour sets of the game's two teams
    void (*play_resolved)() = nullptr;       ///< after each play is decided (headless tools log it)
};

extern core_hooks_s core_hooks;  ///< filled by the screen layer; null members in headless runs
