// When a window may rest: the director says how long nothing on the screen
// can change, so that a window sleeps instead of drawing the same picture.
#include <limits>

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

}  // namespace
}  // namespace kvtest
