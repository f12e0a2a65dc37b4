/*
 * Starts the engine without a window at one screen size and gives tests a running scene, a
 * vertical drag and byte files in a temporary directory. A test begins with start(), which builds
 * the engine afresh and ends in runScene(); drags then go through the director, and TearDown()
 * destroys it. Calling start() again in mid-test drops the previous engine and scene.
 */
#include "ui/ui_fixture.h"

#include <filesystem>

#include "core/file_layer.h"
#include "dispatch/records_reset.h"
#include "ui/screen_hooks.h"

namespace fs = std::filesystem;

namespace kvtest {

const DeviceSize kDeviceSizes[5] = {
    {"2048x1536", 2048, 1536, 4}, {"1024x768", 1024, 768, 2}, {"1136x640", 1136, 640, 2},
    {"960x640", 960, 640, 2},     {"480x320", 480, 320, 1},
};

// Lists the device's own picture folder first, then those of smaller classes as fallbacks. Either
// side may match, and larger sizes are tested first: 1136x640 gives iphonehd5, iphonehd, iphone.
static std::vector<std::string> folders_for(int w, int h) {
    auto side = [&](int s) { return w == s || h == s; };
    if (side(2048)) return {"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"};
    if (side(1024)) return {"ipad", "iphonehd5", "iphonehd", "iphone"};
    if (side(1136)) return {"iphonehd5", "iphonehd", "iphone"};
    if (side(960)) return {"iphonehd", "iphone"};
    return {"iphone"};
}

void UiTest::start(int width, int height) {
    kv::Director::destroyInstance();
    kv::Director* d = kv::Director::getInstance();
    kv::FileUtils* f = kv::FileUtils::getInstance();
    f->setDefaultResourceRootPath(share_dir().string());
    f->setSearchPaths({"audio", "files", "fonts", "backgrounds", "bmfonts", "images_animation",
                       "images_players", "images_ui", "particles"});
    f->setSearchResolutionsOrder(folders_for(width, height));
    f->setWritablePath(data.str());
    kv::Audio::setDeviceAllowed(false);
    kv::HeadlessView* v = kv::HeadlessView::create(width, height);
    ASSERT_NE(v, nullptr);
    v->setDesignResolutionSize(float(width), float(height), kv::ResolutionPolicy::ExactFit);
    d->setView(v);
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    // The sheets are found through the search paths and folder order set above, so they load after
    // those. A failed ASSERT leaves only start(), and its caller goes on.
    ASSERT_TRUE(c->addSpriteFramesWithFile("ui_8888_untrimmed.plist"));
    ASSERT_TRUE(c->addSpriteFramesWithFile("ui_8888_trimmed.plist"));
    reset_all_records();
    reset_ui_records();
    bind_file_layer_to_engine();
    runScene();
}

void UiTest::TearDown() {
    kv::Director::destroyInstance();
}

kv::Scene* UiTest::runScene() {
    scene = kv::Scene::create();
    kv::Director::getInstance()->replaceScene(scene);
    probe.runFrames(1);
    return scene;
}

void UiTest::dragBy(kv::Vec2 from, float dy) {
    kv::Director* d = kv::Director::getInstance();
    d->handleTouch(kv::TouchPhase::Began, from);
    d->handleTouch(kv::TouchPhase::Moved, from + kv::Vec2(0, dy));
    d->handleTouch(kv::TouchPhase::Ended, from + kv::Vec2(0, dy));
}

void UiTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    write_bytes(data.path() / name, bytes);
}

std::vector<uint8_t> UiTest::readFile(const std::string& name) {
    return read_bytes(data.path() / name);
}

TapRecorder* TapRecorder::create() {
    auto* r = new TapRecorder();
    // Autoreleased, so a test must add it to a node or retain it to keep it.
    r->autorelease();
    return r;
}

void TapRecorder::tapped(kv::Ref* sender, kv::Control::EventType) {
    auto* n = dynamic_cast<kv::Node*>(sender);
    names.push_back(n ? n->getName() : std::string("?"));
}

}  // namespace kvtest
