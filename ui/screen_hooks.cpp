/*
 * Holds the toolkit's shared globals and ties the toolkit to the layers below it: the core
 * receives callbacks for the scoreboard and the colours, and the file layer receives the engine's
 * paths and a size limit. The reset returns the flags to their launch values but leaves the fixed
 * seed and the registered dialog hooks as they are.
 */
#include "ui/screen_hooks.h"

#include <ctime>

#include "core/core_hooks.h"
#include "core/file_layer.h"
#include "engine/file_utils.h"
#include "engine/main_thread.h"
#include "league/career_files.h"
#include "ui/colors.h"
#include "ui/kvo_tips.h"
#include "ui/scoreboard_layer.h"
#include "ui/touch_layer.h"

KvoScreenHooks kvo_screen_hooks;
int16_t isSeasonScreen = 0;
int32_t animationMode = 0;
int32_t interfaceMode = 0;

// Kept apart from the value so that 0 can also be a fixed seed.
static bool fixed_seed_given = false;
static uint32_t fixed_seed = 0;

uint32_t randomSeedFromClock() {
    return fixed_seed_given ? fixed_seed : static_cast<uint32_t>(std::time(nullptr));
}

void useFixedRandomSeed(uint32_t seed) {
    fixed_seed_given = true;
    fixed_seed = seed;
}
play_display_s incomingReplaySetup = {};

void reset_ui_records() {
    for (UIColorSet_s& s : uiColorSet) s = UIColorSet_s{};
    uiColorsetSlot = 0;
    for (int32_t& s : KvoTips::seen) s = 0;
    DialogLayer::displayingDialog = false;
    isSeasonScreen = 0;
    animationMode = 0;
    interfaceMode = 0;
    incomingReplaySetup = play_display_s{};
}

// The colour sets feed the screens only: a simulation worker leaves them alone.
static void load_ui_colors_hook() {
    if (kv::isMainThread()) loadUIColors();
}

void install_ui_core_hooks() {
    core_hooks.refresh_scoreboard = &refreshRunningScoreboard;
    core_hooks.load_ui_colors = &load_ui_colors_hook;
}

void bind_file_layer_to_engine() {
    kv::FileUtils* files = kv::FileUtils::getInstance();
    setWriteFaultFromEnvironment();
    // Set before the directory, since a journal found there is judged by this limit.
    setFileSizeLimit(largestCareerFile);
    setWritableDirectory(files->getWritablePath());
    setShippedFileLocator([](const std::string& name) {
        return kv::FileUtils::getInstance()->fullPathForFilename(name);
    });
}
