// When a window may rest: the director says how long nothing on the screen
// can change, so that a window sleeps instead of drawing the same picture.
#include <SDL.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

class RestTest : public EngineTest {
  protected:
    /// A frame stepped and drawn, as a window does it.
    void frame() {
        probe.runFrames(1);
        director()->drawScene();
    }
    static kv::Director* director() { return kv::Director::getInstance(); }
    /// On a view that keeps its frame, the running scene's next 84 frames
    /// leave the pixels `marks` (x, y from the top left) as they are and
    /// otherwise match a whole frame drawn at every sixth.
    void expectPulseFramesAsWholeOnes(const std::vector<std::pair<int, int>>& marks);
};

TEST_F(RestTest, DrawnStillSceneRestsUntilInputOrANewScene) {
    kv::Scene* scene = runScene();
    scene->addChild(kv::Sprite::createWithSpriteFrameName("red.png"));
    EXPECT_EQ(director()->secondsUntilChange(), 0) << "the first picture is not drawn yet";
    director()->drawScene();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);

    director()->setNeedsRedraw();  // a tap, a key, an uncovered window
    EXPECT_EQ(director()->secondsUntilChange(), 0);
    director()->drawScene();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);

    director()->replaceScene(kv::Scene::create());
    EXPECT_EQ(director()->secondsUntilChange(), 0);
    frame();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
}

TEST_F(RestTest, RunningActionsAndEveryFrameUpdatesKeepFramesComing) {
    kv::Scene* scene = runScene();
    frame();
    kv::Sprite* s = kv::Sprite::createWithSpriteFrameName("red.png");
    scene->addChild(s);
    s->runAction(kv::MoveBy::create(0.5f, kv::Vec2(100, 0)));
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(director()->secondsUntilChange(), 0);
        frame();
    }
    EXPECT_EQ(director()->secondsUntilChange(), kNever)
        << "the move has ended and its last frame is drawn";

    // A paused node's action does not move it.
    s->runAction(kv::RepeatForever::create(kv::RotateBy::create(1.0f, 360)));
    s->pause();
    frame();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
    s->resume();
    EXPECT_EQ(director()->secondsUntilChange(), 0);
    s->stopAllActions();
    frame();

    // Particles update every frame.
    kv::ParticleSystem* p = kv::ParticleSystem::create("sparks.plist");
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    frame();
    EXPECT_EQ(director()->secondsUntilChange(), 0);
    p->removeFromParent();
    frame();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
}

TEST_F(RestTest, TimersWakeTheWindowWhenDueAndTheirFrameIsDrawn) {
    kv::Scene* scene = runScene();
    frame();
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 2.0f, 0, 2.0f, "later");
    EXPECT_NEAR(director()->secondsUntilChange(), 2.0, 1e-3);
    probe.runFrames(30);
    director()->drawScene();
    EXPECT_NEAR(director()->secondsUntilChange(), 1.5, 1e-3);

    // One long step, as a window takes after resting: the timer fires and
    // the screen it may have changed is drawn next.
    director()->stepFrame(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director()->secondsUntilChange(), 0);
    director()->drawScene();
    EXPECT_EQ(director()->secondsUntilChange(), kNever) << "a one-shot timer is gone once fired";

    scene->schedule([&](float) { ++calls; }, 0.25f, "poll");
    EXPECT_NEAR(director()->secondsUntilChange(), 0.25, 1e-3);
    scene->unschedule("poll");
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
}

// The frame as drawn, RGBA.
std::vector<uint8_t> pixels() {
    SDL_Surface* s = kv::Director::getInstance()->getView()->readPixels();
    std::vector<uint8_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
}

void RestTest::expectPulseFramesAsWholeOnes(const std::vector<std::pair<int, int>>& marks) {
    auto* view = dynamic_cast<kv::HeadlessView*>(director()->getView());
    ASSERT_NE(view, nullptr);
    view->setKeepsFrame(true);
    director()->drawScene();
    const int width = static_cast<int>(view->getFrameSize().width);
    auto at = [&](int x, int y) { return static_cast<size_t>((y * width + x) * 4); };
    auto mark = [&] {
        SDL_SetRenderDrawColor(view->sdlRenderer(), 255, 0, 255, 255);
        for (auto [x, y] : marks) SDL_RenderDrawPoint(view->sdlRenderer(), x, y);
        SDL_RenderFlush(view->sdlRenderer());
    };
    mark();
    for (int f = 1; f <= 84; ++f) {
        SCOPED_TRACE(f);
        frame();
        std::vector<uint8_t> partial = pixels();
        for (auto [x, y] : marks)
            ASSERT_TRUE(partial[at(x, y)] == 255 && partial[at(x, y) + 1] == 0)
                << "drawn over the mark at " << x << ", " << y;
        if (f % 6 != 0) continue;
        director()->setNeedsRedraw();
        director()->drawScene();
        std::vector<uint8_t> whole = pixels();
        for (auto [x, y] : marks)
            std::copy_n(partial.begin() + at(x, y), 4, whole.begin() + at(x, y));
        ASSERT_EQ(partial, whole);
        mark();
    }
}

// On a view that keeps its frame (a window's software renderer), a frame in
// which only a glow pulses redraws the glow's area alone, to the very pixels
// a whole frame would have; a frame in which a call runs is drawn whole.
TEST_F(RestTest, PulseRedrawsOnlyItsOwnAreaAsAWholeFrameWould) {
    start(320, 240, 160, 120);  // two pixels a unit: stretched pictures
    auto* view = dynamic_cast<kv::HeadlessView*>(director()->getView());
    ASSERT_NE(view, nullptr);
    view->setKeepsFrame(true);
    kv::Scene* scene = runScene();
    scene->addChild(kv::LayerColor::create(kv::Color4B(30, 90, 40, 255)));
    kv::Sprite* field = kv::Sprite::create("box.png");
    field->setScale(2.3f);
    field->setPosition(80, 60);
    scene->addChild(field);
    scene->addChild(kv::Label::createWithBMFont("test.fnt", "KICK OFF"));
    kv::Sprite* glow = kv::Sprite::createWithSpriteFrameName("red.png");
    glow->setPosition(70, 55);
    scene->addChild(glow, 2);
    glow->runAction(kv::RepeatForever::create(kv::Sequence::createWith(
        kv::DelayTime::create(0.2f), kv::FadeTo::create(0.5f, 255), kv::FadeTo::create(0.5f, 51))));
    director()->drawScene();
    // A mark far from the glow stays as long as nothing draws over it.
    auto mark = [&] {
        SDL_SetRenderDrawColor(view->sdlRenderer(), 255, 0, 255, 255);
        SDL_RenderDrawPoint(view->sdlRenderer(), 2, 2);
        SDL_RenderFlush(view->sdlRenderer());
    };
    auto marked = [](const std::vector<uint8_t>& px) {
        return px[2 * 320 * 4 + 2 * 4] == 255 && px[2 * 320 * 4 + 2 * 4 + 1] == 0;
    };
    mark();
    const std::vector<uint8_t> first = pixels();
    for (int f = 1; f <= 84; ++f) {
        SCOPED_TRACE(f);
        frame();
        std::vector<uint8_t> partial = pixels();
        ASSERT_TRUE(marked(partial)) << "more than the glow's area was drawn";
        if (f < 12) {
            EXPECT_EQ(partial, first) << "the delay changes nothing";
        }
        if (f % 6 != 0) continue;
        director()->setNeedsRedraw();
        director()->drawScene();
        std::vector<uint8_t> whole = pixels();
        ASSERT_FALSE(marked(whole));
        std::copy_n(partial.begin() + 2 * 320 * 4 + 8, 4, whole.begin() + 2 * 320 * 4 + 8);
        ASSERT_EQ(partial, whole);
        mark();
    }
    EXPECT_NE(pixels(), first) << "the glow has faded in";
    // A call may change anything: its frame is drawn whole.
    glow->runAction(kv::CallFunc::create([] {}));
    frame();
    EXPECT_FALSE(marked(pixels()));
}

// Many glows pulsing at once, far apart, over and under opaque pictures, a
// clipped view and a translucent panel: each frame repaints the glows' own
// squares, nothing between them, to the very pixels a whole frame would.
TEST_F(RestTest, ManyPulsesRedrawOnlyTheirOwnAreasAsAWholeFrameWould) {
    start(320, 240, 160, 120);  // two pixels a unit
    kv::Scene* scene = runScene();
    scene->addChild(kv::LayerColor::create(kv::Color4B(30, 90, 40, 255)));
    std::vector<kv::Sprite*> glows;
    auto glow = [&](kv::Node* parent, float x, float y, int z) {
        kv::Sprite* g = kv::Sprite::createWithSpriteFrameName("red.png");
        g->setScale(0.25f);  // 8 units square
        g->setPosition(x, y);
        parent->addChild(g, z);
        glows.push_back(g);
    };
    // One under the left edge of an opaque stretched picture, which covers
    // the glows of the middle row.
    glow(scene, 74, 60, 0);
    kv::Sprite* field = kv::Sprite::create("box.png");
    field->setScale(1.3f);
    field->setPosition(115, 60);
    scene->addChild(field);
    // One under the right edge of a clipped view whose opaque content
    // reaches far past it.
    glow(scene, 50, 90, 0);
    kv::ScrollView* clipped = kv::ScrollView::create(kv::Size(30, 30));
    clipped->setPosition(20, 75);
    kv::Sprite* inside = kv::Sprite::create("box.png");
    inside->setScale(2);
    clipped->getContainer()->addChild(inside);
    scene->addChild(clipped);
    // A close row at the bottom, a wide one in the middle.
    for (int i = 0; i < 6; ++i) glow(scene, 10.0f + 20 * i, 20, 2);
    for (int i = 0; i < 6; ++i) glow(scene, 10.0f + 28 * i, 60, 2);
    kv::LayerColor* panel = kv::LayerColor::create(kv::Color4B(255, 255, 255, 120), 40, 16);
    panel->setPosition(30, 12);
    scene->addChild(panel, 3);
    kv::Label* caption = kv::Label::createWithBMFont("test.fnt", "KICK OFF");
    caption->setPosition(100, 60);
    scene->addChild(caption, 3);
    for (kv::Sprite* g : glows)
        g->runAction(kv::RepeatForever::create(
            kv::Sequence::createWith(kv::DelayTime::create(0.2f), kv::FadeTo::create(0.5f, 255),
                                     kv::FadeTo::create(0.5f, 51))));
    // Marks: a corner and the gaps of the close row, between the areas of its glows.
    std::vector<std::pair<int, int>> marks = {{2, 2}};
    for (int i = 0; i < 5; ++i) marks.emplace_back(40 + 40 * i, 200);
    expectPulseFramesAsWholeOnes(marks);
}

// A picture stretched too large to keep a copy of, its edge across glows
// that pulse over and under it: the areas redrawn match a whole frame.
TEST_F(RestTest, PictureTooLargeToKeepRedrawsAsAWholeFrameWould) {
    start(320, 240);
    kv::Scene* scene = runScene();
    scene->addChild(kv::LayerColor::create(kv::Color4B(30, 90, 40, 255)));
    auto glow = [&](float x, float y) {
        kv::Sprite* g = kv::Sprite::createWithSpriteFrameName("blue.png");
        g->setScale(0.5f);
        g->setPosition(x, y);
        scene->addChild(g);
        g->runAction(kv::RepeatForever::create(
            kv::Sequence::createWith(kv::FadeTo::create(0.4f, 255), kv::FadeTo::create(0.4f, 60))));
    };
    glow(101, 70);
    kv::Sprite* wall = kv::Sprite::create("box.png");
    wall->setAnchorPoint({0, 0.5f});
    wall->setScale(40.3f, 70.3f);  // 2579 x 2250 pixels
    wall->setPosition(100.4f, 130.7f);
    scene->addChild(wall);
    glow(99, 170);
    expectPulseFramesAsWholeOnes({{2, 2}});
}

TEST_F(RestTest, CaretOfTheEditedBoxWakesEveryHalfSecond) {
    kv::Scene* scene = runScene();
    kv::EditBox* box = kv::EditBox::create(kv::Size(300, 50), nullptr);
    scene->addChild(box);
    frame();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
    director()->setFocusedEditBox(box);
    director()->drawScene();
    double t = director()->secondsUntilChange();
    EXPECT_GT(t, 0);
    EXPECT_LE(t, 0.5);
    director()->setFocusedEditBox(nullptr);
    director()->drawScene();
    EXPECT_EQ(director()->secondsUntilChange(), kNever);
}

// An OpenGL drawn by the processor copies and shows the whole window at each
// frame a glow pulses: the window takes SDL's software renderer instead,
// unless the player named a renderer. A graphics card's OpenGL is kept.
TEST(WindowRenderer, ProcessorDrawnOpenGLGivesWayToSoftwareUnlessOneIsNamed) {
    const struct {
        const char* openGL;
        const char* named;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "", true},
        {"softpipe", "", true},
        {"Mesa X11 swrast", "", true},
        {"Software Rasterizer", "", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", "", true},
        {"D3D12 (Microsoft Basic Render Driver)", "", true},
        {"GDI Generic", "", true},
        {"Apple Software Renderer", "", true},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "opengl", false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "opengles2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)", "", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "", false},
        {"virgl (Mesa Intel(R) Xe Graphics (TGL GT2))", "", false},
        {"", "", false},  // no OpenGL behind the renderer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.openGL) + " / " + c.named);
        EXPECT_EQ(kv::takesSoftwareRenderer(c.openGL, c.named), c.software);
    }
}

}  // namespace
}  // namespace kvtest
