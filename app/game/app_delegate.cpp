#include "app/game/app_delegate.h"

#include "app/game/device_class.h"
#include "app/game/game_hooks.h"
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

int preloadSpriteFrames() {
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    int loaded = 0;
    loaded += c->addSpriteFramesWithFile("common_anim.plist");
    // The player sheets share one layout; the textures pick the colours.
    loaded += c->addSpriteFramesWithFile("colorset.plist", "set_0_color.png");
    loaded += c->addSpriteFramesWithFile("whiteset.plist", "set_1_white.png");
    loaded += c->addSpriteFramesWithFile("ui_8888_untrimmed.plist");
    loaded += c->addSpriteFramesWithFile("ui_8888_trimmed.plist");
    return loaded;
}

bool AppDelegate::applicationDidFinishLaunching() {
    kv::Director* d = kv::Director::getInstance();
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

    preloadSpriteFrames();

    kv::Scene* first = game_hooks.first_scene ? game_hooks.first_scene() : nullptr;
    if (!first) first = kv::Scene::create();  // no screens linked in yet
    d->runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    kv::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    kv::Director::getInstance()->startAnimation();
}

}  // namespace kvgame
