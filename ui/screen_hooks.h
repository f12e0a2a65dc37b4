// The dialogs and flags of later screens that the base screen reaches. The
// screens fill these at start-up (their registration); while one is null the
// base opens nothing for it, so the toolkit links without any screen.
#pragma once

#include "records/play_display_record.h"
#include "ui/flex_dialog_config.h"

class DialogLayer;

struct KvoScreenHooks {
    DialogLayer* (*menuDialog)() = nullptr;          ///< the in-game menu
    DialogLayer* (*settingsDialog)() = nullptr;      ///< the settings
    DialogLayer* (*supportDialog)() = nullptr;       ///< about and support, on its first tab
    DialogLayer* (*injuryReportDialog)() = nullptr;  ///< the injury report
    /// The details (help) dialog: a configuration or null for the default size.
    DialogLayer* (*detailsDialog)(const DialogConfig_s* config) = nullptr;
    /// Sets the details dialog's topic (12, 13, 23 ...).
    void (*setDetailsTopic)(DialogLayer* dialog, int topic) = nullptr;
    /// Asks the drives list to open at its top next time.
    void (*resetDrivesListToTop)() = nullptr;
};

extern KvoScreenHooks kvo_screen_hooks;  ///< filled by the screens' registration

extern int16_t isSeasonScreen;  ///< 1 on the season screens, 0 after every other build
extern int32_t animationMode;   ///< 1 before a replay, 0 after every build; nothing reads it
extern int32_t interfaceMode;   ///< play calling: 0 classic tabs, 1 diagram (settings byte 23)
extern play_display_s
    incomingReplaySetup;  ///< the live play record while the drives list replays others

/// The time stamp the screens seed the game's random state from: the clock
/// in seconds, or the fixed seed the program was started with (--seed), so
/// that a scripted run repeats exactly.
uint32_t randomSeedFromClock();
/// Makes `randomSeedFromClock` give `seed` from now on.
void useFixedRandomSeed(uint32_t seed);

/// Back to the launch state of the toolkit's globals (colour sets, tips,
/// dialog flag, the flags above); test fixtures call it with `reset_all_records`.
void reset_ui_records();
/// Points the core's screen hooks (scoreboard refresh, colour loading) at the toolkit.
void install_ui_core_hooks();
/// The game's file layer uses the engine's writable directory and finds the
/// shipped files through the engine's search paths; a journal left there is
/// judged by the career files' limits, and the fault hook is read from the
/// environment (bind once: it counts write points from each bind).
void bind_file_layer_to_engine();
