/*
 * Gives a test a fresh headless engine that reads from one scratch folder and writes to another.
 * Assets are written before the engine starts, because start already loads the sprite sheet from
 * them. A test may call start again to imitate a new run: the engine is destroyed and rebuilt
 * while both folders keep their contents. runScene and addButton then put nodes on that engine's
 * stage.
 */
#include "engine/engine_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace kvtest {

// Writes opaque pixels. SDL_FillRect sets pixels without blending, so a later fill replaces what
// lies beneath it.
static void fill(SDL_Surface* s, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
}

void writeTestAssets(const std::string& root) {
    fs::create_directories(root + "/images_ui");
    fs::create_directories(root + "/bmfonts");
    fs::create_directories(root + "/particles");
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    fill(box, 0, 0, 32, 32, 255, 0, 0);
    fill(box, 32, 0, 32, 32, 0, 0, 255);
    IMG_SavePNG(box, (root + "/images_ui/box.png").c_str());
    SDL_FreeSurface(box);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(root + "/images_ui/sheet.plist")
        << "kvsheet 1\ntexture box.png\n"
           "frame red.png 0 0 32 32\nframe blue.png 32 0 32 32\n";
    SDL_Surface* font = SDL_CreateRGBSurfaceWithFormat(0, 8, 12, 32, SDL_PIXELFORMAT_RGBA32);
    fill(font, 0, 0, 8, 12, 0, 0, 0);
    SDL_SetSurfaceBlendMode(font, SDL_BLENDMODE_NONE);
    // A null rectangle means the whole surface, here made transparent. It must come before the
    // white fill, which leaves columns 6 and 7 and rows 10 and 11 clear around the block.
    SDL_FillRect(font, nullptr, SDL_MapRGBA(font->format, 0, 0, 0, 0));
    fill(font, 0, 0, 6, 10, 255, 255, 255);
    IMG_SavePNG(font, (root + "/bmfonts/test.png").c_str());
    SDL_FreeSurface(font);
    std::ofstream fnt(root + "/bmfonts/test.fnt");
    fnt << "kvfont 1\ntexture test.png\nmetrics 12 10\n";
    // Codes 33 to 126 share one block of the picture. The space is written separately with an
    // empty rectangle, yet it advances by 8 like the others.
    for (int c = 33; c < 127; ++c) fnt << "char " << c << " 0 0 6 10 1 1 8\n";
    fnt << "char 32 0 0 0 0 0 0 8\n";
    fnt.close();
    // The particle tests rely on these numbers: the limit of 50, gravity of -20, emitter at (30,
    // 40), 30 particles a second and lifetimes from 0.5 to 1.5 s.
    std::ofstream(root + "/particles/sparks.plist")
        << "kvparticles 1\ntexture red.png\nmax_particles 50\n"
           "emission_rate 30\nduration -1\nlife 1\nlife_var 0.5\n"
           "speed 40\nspeed_var 10\nangle 90\nangle_var 45\n"
           "gravity_x 0\ngravity_y -20\nstart_size 6\nstart_size_var 2\n"
           "end_size 2\nstart_color 1 1 0 1\nend_color 1 0 0 0\n"
           "pos_x 30\npos_y 40\npos_var_x 10\npos_var_y 0\n";
}

void EngineTest::SetUp() {
    writeTestAssets(share.str());
    start(1024, 768);
}

void EngineTest::TearDown() {
    kv::Director::destroyInstance();
}

// Destroying the old instance first makes the rest apply to a new engine. A failed ASSERT here
// returns from this function alone and does not stop the calling test.
void EngineTest::start(int width, int height, float design_w, float design_h) {
    kv::Director::destroyInstance();
    kv::Director* d = kv::Director::getInstance();
    kv::FileUtils* f = kv::FileUtils::getInstance();
    f->setDefaultResourceRootPath(share.str());
    // These folders are relative to the root set just before, which is why tests can name
    // "red.png" or "test.fnt" without a path.
    f->setSearchPaths({"images_ui", "bmfonts", "particles"});
    f->setWritablePath(data.str());
    kv::HeadlessView* v = kv::HeadlessView::create(width, height);
    ASSERT_NE(v, nullptr);
    if (design_w > 0)
        v->setDesignResolutionSize(design_w, design_h, kv::ResolutionPolicy::ExactFit);
    d->setView(v);
    ASSERT_TRUE(kv::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
}

kv::Scene* EngineTest::runScene() {
    kv::Scene* s = kv::Scene::create();
    kv::Director::getInstance()->replaceScene(s);
    probe.runFrames(1);
    return s;
}

// The handler keeps the pointer itself, so the caller's counter must live as long as the button
// can be tapped.
kv::ControlButton* EngineTest::addButton(kv::Node* parent, kv::Vec2 at, kv::Size size, int* taps) {
    kv::ControlButton* b =
        kv::ControlButton::create(kv::Scale9Sprite::createWithSpriteFrameName("red.png"));
    b->setPreferredSize(size);
    // Without the zoom a pressed button keeps the size and touch area the test gave it.
    b->setZoomOnTouchDown(false);
    b->setPosition(at);
    b->addHandler([taps](kv::Ref*, kv::Control::EventType) { ++*taps; },
                  kv::Control::EventType::TOUCH_UP_INSIDE);
    parent->addChild(b);
    return b;
}

}  // namespace kvtest
