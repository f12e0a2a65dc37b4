/*
 * Brings the game up: it opens the window, fits the design size and picture folders to the screen,
 * loads the player sheets and starts the first scene, then a script if one is set. The order
 * matters, since the screen class needs the view and the sheets are found only through the search
 * paths. A failed launch returns false with its message in error_. game_hooks supplies the data
 * check and the first scene.
 */
#include "app/game/app_delegate.h"

#include "app/game/device_class.h"
#include "app/game/game_hooks.h"
#include "app/game/script_runner.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace kvgame {

const std::vector<std::string> kSearchPaths = {"audio",          "files",     "fonts",
                                               "backgrounds",    "bmfonts",   "images_animation",
                                               "images_players", "images_ui", "particles"};

AppDelegate::AppDelegate(int width, int height) : width_(width), height_(height) {}

kv::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {8, 8, 8, 8, 24, 8};
}

// Also the pass mark at launch, so it must match the number of rows in kSheets.
const int kSheetCount = 5;

namespace {
struct SheetFile {
    const char* sheet;
    const char* texture;  ///< null: the picture the sheet names
};
// The player sheets share one layout; the textures pick the colours.
const SheetFile kSheets[kSheetCount] = {
    {"common_anim.plist", nullptr},        {"colorset.plist", "set_0_color.png"},
    {"whiteset.plist", "set_1_white.png"}, {"ui_8888_untrimmed.plist", nullptr},
    {"ui_8888_trimmed.plist", nullptr},
};

// The sheets not found among the shipped data, by name; "" when all are there.
std::string missing_sheets() {
    std::string missing;
    for (const SheetFile& f : kSheets) {
        // Bare names are resolved through the search paths, so this gives a true answer only after
        // they are set. Two absent sheets read as "colorset.plist, whiteset.plist".
        if (kv::FileUtils::getInstance()->fullPathForFilename(f.sheet).empty())
            missing += std::string(missing.empty() ? "" : ", ") + f.sheet;
    }
    return missing;
}
}  // namespace

int preloadSpriteFrames() {
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    // Adds up what the loads return; the launch compares the sum with kSheetCount.
    int loaded = 0;
    for (const SheetFile& f : kSheets)
        loaded += f.texture ? c->addSpriteFramesWithFile(f.sheet, f.texture)
                            : c->addSpriteFramesWithFile(f.sheet);
    return loaded;
}

bool AppDelegate::applicationDidFinishLaunching() {
    kv::Director* d = kv::Director::getInstance();
    // A view that is already set is kept, and the size given to the constructor then goes unused.
    if (!d->getView()) {
        kv::WindowView* w =
            kv::WindowView::create("Kelvorant", width_, height_, surfaceAttributes(), &error_);
        if (!w) {
            error_ = "cannot open a window: " + error_;
            return false;
        }
        d->setView(w);
    }
    d->setDisplayStats(false);
    d->setAnimationInterval(1.0 / 60.0);

    // The class comes from the frame in pixels: no design size is set yet.
    kv::Size frame = d->getView()->getFrameSize();
    DeviceClass dc = classify_screen(frame.width, frame.height);
    d->getView()->setDesignResolutionSize(dc.design_width, dc.design_height,
                                          kv::ResolutionPolicy::ExactFit);
    if (dc.content_scale_one) d->setContentScaleFactor(1.0f);
    kv::FileUtils* files = kv::FileUtils::getInstance();
    files->setSearchResolutionsOrder(dc.folders);
    files->setSearchPaths(kSearchPaths);

    // The game proper refuses a damaged install before its first scene
    // writes anything: one message, the launch fails.
    if (game_hooks.shipped_data_problem) {
        // The checks run from general to specific, each only while error_ is still empty, so the
        // first problem found is the one reported.
        error_ = game_hooks.shipped_data_problem();
        if (error_.empty()) {
            std::string missing = missing_sheets();
            if (!missing.empty())
                error_ = "missing shipped data: sprite sheets " + missing +
                         " (--share DIR names the folder)";
        }
        // The condition itself does the loading, so on this path the frames enter the cache here.
        if (error_.empty() && preloadSpriteFrames() < kSheetCount)
            error_ = "damaged shipped data: a sprite sheet could not be loaded (named above)";
        if (!error_.empty()) return false;
    } else {
        // Without the data check the count is ignored and the launch goes on even if a sheet
        // fails.
        preloadSpriteFrames();
    }

    kv::Scene* first = game_hooks.first_scene ? game_hooks.first_scene() : nullptr;
    if (!first) first = kv::Scene::create();  // no screens linked in yet
    d->runWithScene(first);
    if (script_.empty()) return true;
    ScriptOutcome r = run_script(script_);
    if (!r.ok) {
        error_ = r.message;
        // Tells a failed script from a failed launch, as both return false.
        scriptFailed_ = true;
        return false;
    }
    // A script that asks to quit ends the director, yet the launch still counts as a success.
    if (r.quit) d->end();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    kv::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    kv::Director::getInstance()->startAnimation();
}

}  // namespace kvgame
