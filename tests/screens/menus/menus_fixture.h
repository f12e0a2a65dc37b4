// The program's launch in the test process, up to the splash screen and the
// home screen, on a fresh writable directory, with the menu screens
// registered; and the helpers the menu screen tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "engine/engine.h"
#include "league/sim_workers.h"
#include "records/game_record.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/splash_scene.h"
#include "screens/screen_records.h"
#include "support/test_support.h"
#include "ui/screen_hooks.h"

namespace kvtest {

class MenuScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override { launch(1024, 768); }
    void TearDown() override {
        joinAllSimulationWorkers();
        scene_registry().clear();
        kv::Director::destroyInstance();
    }
    /// The launch with the pictures and fonts of the size's device class, as the program picks
    /// them.
    void launchAtClass(int w, int h) {
        kv::BitmapFont::clearCache();
        kv::SpriteFrameCache::destroyInstance();
        launch(w, h,
               w >= 2048
                   ? std::vector<std::string>{"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"}
               : w >= 1024 ? std::vector<std::string>{"ipad", "iphonehd5", "iphonehd", "iphone"}
                           : std::vector<std::string>{"iphone"});
    }
    void launch(int w, int h,
                const std::vector<std::string>& folders = {"ipad", "iphonehd5", "iphonehd",
                                                           "iphone"}) {
        kv::Director::destroyInstance();
        reset_all_records();
        reset_ui_records();
        reset_screen_records();
        kv::FileUtils* f = kv::FileUtils::getInstance();
        f->setDefaultResourceRootPath(share_dir().string());
        f->setSearchPaths({"audio", "files", "fonts", "backgrounds", "bmfonts", "images_animation",
                           "images_players", "images_ui", "particles"});
        f->setSearchResolutionsOrder(folders);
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
        install_ui_core_hooks();
        bind_file_layer_to_engine();
    }
    void runSplash() {
        useFixedRandomSeed(1);  // every run plays the same games, as --seed 1 does
        show_scene(SplashScene::createScene());
        probe.runFrames(1);
    }
    void toHome() {
        runSplash();
        probe.runSeconds(2.0);
        probe.runFrames(1);
    }
    /// Pushes a state, builds its screen and shows it.
    void pushAndShow(int16_t state) {
        push(state);
        runSceneWithID(top());
        probe.runFrames(1);
    }
    template <class T>
    T* running() {
        kv::Scene* s = kv::Director::getInstance()->getRunningScene();
        if (!s || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front());
    }
    std::vector<int> stack() {
        std::vector<int> out;
        for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
            out.push_back(game.state_stack[i]);
        return out;
    }
    bool shows(const std::string& text) {
        for (const std::string& l : probe.labels())
            if (l == text) return true;
        return false;
    }
    TempDir data;
    kv::Probe probe;
};

}  // namespace kvtest
