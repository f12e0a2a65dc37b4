// A headless game launched in this process up to the home screen, with
// every screen registered, for probe tests of the game's screens: set the
// records up, push a state, run it, read the labels and tap.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "engine/engine.h"
#include "league/sim_workers.h"
#include "records/game_record.h"
#include "screens/career/career_screens.h"
#include "screens/menus/game_info_screens.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/splash_scene.h"
#include "screens/play/play_screens.h"
#include "screens/screen_records.h"
#include "support/test_support.h"
#include "ui/screen_hooks.h"

namespace kvtest {

class ScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override { launch(1024, 768); }
    void TearDown() override {
        joinAllSimulationWorkers();
        scene_registry().clear();
        kv::Director::destroyInstance();
    }
    /// Launches at this size and runs the splash to the home screen.
    void launch(int w, int h) {
        kv::Director::destroyInstance();
        reset_all_records();
        reset_ui_records();
        reset_screen_records();
        kv::FileUtils* f = kv::FileUtils::getInstance();
        f->setDefaultResourceRootPath(share_dir().string());
        f->setSearchPaths({"audio", "files", "fonts", "backgrounds", "bmfonts", "images_animation",
                           "images_players", "images_ui", "particles"});
        // The pictures and fonts of the device class, as the launch picks them.
        if (w >= 2048 || h >= 2048)
            f->setSearchResolutionsOrder({"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"});
        else if (w > 480)
            f->setSearchResolutionsOrder({"ipad", "iphonehd5", "iphonehd", "iphone"});
        else
            f->setSearchResolutionsOrder({"iphone"});
        f->setWritablePath(data.str());
        kv::Audio::setDeviceAllowed(false);
        kv::HeadlessView* v = kv::HeadlessView::create(w, h);
        v->setDesignResolutionSize(float(w), float(h), kv::ResolutionPolicy::ExactFit);
        kv::Director::getInstance()->setView(v);
        kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
        for (const char* sheet : {"ui_8888_untrimmed.plist", "ui_8888_trimmed.plist"})
            ASSERT_TRUE(c->addSpriteFramesWithFile(sheet));
        scene_registry().clear();
        register_menu_screens(scene_registry());
        register_play_screens(scene_registry());
        register_game_info_screens(scene_registry());
        register_career_screens(scene_registry());
        install_ui_core_hooks();
        bind_file_layer_to_engine();
        // The start-up's random state comes from a fixed seed, as a scripted
        // run's --seed gives it, so each test plays the same games every run.
        useFixedRandomSeed(1);
        show_scene(SplashScene::createScene());
        probe.runSeconds(2.1);
        probe.runFrames(1);
    }
    /// Launches again at another class, with that class's fonts and
    /// pictures (the caches of the last launch are dropped first).
    void launchAtClass(int w, int h) {
        kv::BitmapFont::clearCache();
        kv::SpriteFrameCache::destroyInstance();
        launch(w, h);
    }
    /// What a fixture sets up again after a launch of its own.
    virtual void afterLaunch() {}
    /// Runs `body` once at each of the three device classes the game is
    /// looked at in, each time on a fresh launch set up as the fixture's.
    template <class Body>
    void atEveryDeviceClass(Body body) {
        for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {2048, 1536}}) {
            SCOPED_TRACE(w);
            launchAtClass(w, h);
            afterLaunch();
            body();
        }
    }
    /// As `atEveryDeviceClass`, with the wide phone class (1136 x 640) as well.
    template <class Body>
    void atFourDeviceClasses(Body body) {
        for (const auto& [w, h] : {std::pair{480, 320}, {1136, 640}, {1024, 768}, {2048, 1536}}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            launchAtClass(w, h);
            afterLaunch();
            body();
        }
    }
    /// Replaces the stack by these states (bottom first) and runs the top.
    void runStates(std::initializer_list<int16_t> states) {
        initStates();
        for (int16_t s : states) push(s);
        runSceneWithID(top());
        probe.runFrames(2);
    }
    template <class T>
    T* running() {
        kv::Scene* s = kv::Director::getInstance()->getRunningScene();
        if (!s || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front());
    }
    bool shows(const std::string& text) {
        std::vector<std::string> l = probe.labels();
        return std::find(l.begin(), l.end(), text) != l.end();
    }
    /// Taps the button that reads `text` and lets the next screen come up.
    void tapText(const std::string& text) {
        ASSERT_TRUE(probe.tapText(text)) << text << ": " << probe.error();
        probe.runFrames(2);
    }
    std::string labelText() {
        std::string out;
        for (const std::string& l : probe.labels()) out += l + "\n";
        return out;
    }
    /// A node's bounding box on the screen.
    static kv::Rect worldBox(const kv::Node* n) {
        const kv::Rect r = n->getBoundingBox();
        if (!n->getParent()) return r;
        const kv::Vec2 a = n->getParent()->convertToWorldSpace({r.getMinX(), r.getMinY()});
        const kv::Vec2 b = n->getParent()->convertToWorldSpace({r.getMaxX(), r.getMaxY()});
        return kv::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    TempDir data;
    kv::Probe probe;
};

}  // namespace kvtest
