// Actions and schedules on the 1/60 s virtual clock: a delay of k frames
// fires in the k-th frame, sequences keep their order, repeats their counts.
#include <fstream>

#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

class ActionTest : public EngineTest {};

// The frame counter is captured by reference and counts from 1, so the callback notes the frame in
// which it ran. fired_at stays -1 if the call never comes.
TEST_F(ActionTest, DelayedCallFiresOnExactFrame) {
    const double delays[] = {1.0 / 60, 0.1, 0.5, 1.0, 2.0, 0.25};
    for (double delay : delays) {
        SCOPED_TRACE(delay);
        kv::Scene* scene = runScene();
        int fired_at = -1;
        int frame = 0;
        scene->runAction(kv::Sequence::create({kv::DelayTime::create(static_cast<float>(delay)),
                                               kv::CallFunc::create([&] { fired_at = frame; })}));
        // At 60 frames a second, 0.5 s is 30 frames and 0.25 s is 15. Five further frames are run
        // so that a late or repeated call would change fired_at.
        int expected = kv::Probe::framesFor(delay);
        for (frame = 1; frame <= expected + 5; ++frame) probe.runFrames(1);
        EXPECT_EQ(fired_at, expected);
    }
}

TEST_F(ActionTest, SequencesRepeatsAndForever) {
    kv::Scene* scene = runScene();
    std::vector<std::string> log;
    // The log is captured by reference and must outlive the actions. The text is kept as a
    // pointer, which is fine for string literals.
    auto note = [&](const char* s) {
        return kv::CallFunc::create([&log, s] { log.push_back(s); });
    };
    // Traced in frames: "a" in frame 1, "b" in frame 30, "r" in frames 45, 60 and 75, and "c" in
    // frame 75 together with the last "r", because an instant action takes no frame of its own.
    scene->runAction(kv::Sequence::create(
        {note("a"), kv::DelayTime::create(0.5f), note("b"),
         kv::Repeat::create(kv::Sequence::create({kv::DelayTime::create(0.25f), note("r")}), 3),
         note("c")}));
    probe.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    probe.runFrames(29);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    probe.runFrames(45);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "r", "r", "r", "c"}));

    int loops = 0;
    kv::Node* n = kv::Node::create();
    scene->addChild(n);
    // 0.1 s is 6 frames, so 60 frames hold ten rounds. A loop that lost a frame at each restart
    // would come out lower.
    n->runAction(kv::RepeatForever::create(kv::Sequence::create(
        {kv::DelayTime::create(0.1f), kv::CallFunc::create([&] { ++loops; })})));
    probe.runFrames(60);
    EXPECT_EQ(loops, 10);
    n->removeFromParent();  // removal stops its actions
    probe.runFrames(60);
    EXPECT_EQ(loops, 10);
}

// The four actions run side by side on one sprite. After 60 frames the longest of them, the
// one-second move, has ended too, and finished actions must no longer be counted as running.
TEST_F(ActionTest, IntervalActionsReachTheirEnds) {
    kv::Scene* scene = runScene();
    kv::Sprite* s = kv::Sprite::createWithSpriteFrameName("red.png");
    scene->addChild(s);
    s->setOpacity(255);
    s->runAction(kv::FadeTo::create(0.5f, 51));
    s->runAction(kv::MoveBy::create(1.0f, {60, -30}));
    s->runAction(kv::ScaleTo::create(0.5f, 2.0f, 0.5f));
    s->runAction(kv::RotateBy::create(0.5f, 90));
    probe.runFrames(15);
    // 15 frames are half of the 0.5 s fade: 255 + (51 - 255) / 2 = 153. The tolerance of 1 allows
    // for rounding.
    EXPECT_NEAR(s->getOpacity(), 153, 1);
    probe.runFrames(45);
    EXPECT_EQ(s->getOpacity(), 51);
    EXPECT_FLOAT_EQ(s->getPositionX(), 60);
    EXPECT_FLOAT_EQ(s->getPositionY(), -30);
    EXPECT_FLOAT_EQ(s->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(s->getRotation(), 90);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);

    // Blinking hides the node part of the time and leaves it visible after.
    s->runAction(kv::Blink::create(1.0f, 5));
    // Five blinks in 60 frames should hide the sprite for about half of them, so the bounds lie
    // around 30 and do not fix the exact pattern.
    int hidden = 0;
    for (int i = 0; i < 60; ++i) {
        probe.runFrames(1);
        if (!s->isVisible()) ++hidden;
    }
    EXPECT_GT(hidden, 20);
    EXPECT_LT(hidden, 40);
    EXPECT_TRUE(s->isVisible());
}

TEST_F(ActionTest, SchedulesRunOnlyOnStage) {
    kv::Scene* scene = runScene();
    // Without a parent nothing else holds the node, so the RefPtr keeps it alive through the
    // frames run before it is added.
    kv::RefPtr<kv::Node> n(kv::Node::create());  // kept while off the stage
    int ticks = 0, once = 0;
    n->schedule([&](float) { ++ticks; }, 0.1f, "poll");
    n->scheduleOnce([&](float) { ++once; }, 2.0f, "splash");
    // Five 0.1 s intervals pass here without a tick, and they are not made up later: the next 60
    // frames on stage give exactly 10.
    probe.runFrames(30);
    EXPECT_EQ(ticks, 0) << "a node off the stage ticked";
    scene->addChild(n.get());
    probe.runFrames(60);
    EXPECT_EQ(ticks, 10);
    probe.runFrames(60);
    // The 2 s count from the moment the node is on stage: 60 + 60 frames. Having fired, the
    // one-shot schedule is gone without being unscheduled.
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("splash"));
    n->unschedule("poll");
    probe.runFrames(30);
    EXPECT_EQ(ticks, 20);
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

class ParticleTest : public EngineTest {};

TEST_F(ParticleTest, DefinitionValuesDurationCountAndAutoRemove) {
    kv::Scene* scene = runScene();
    kv::ParticleSystem* p = kv::ParticleSystem::create("sparks.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(p->getGravity().y, -20);
    EXPECT_EQ(p->getPosition(), kv::Vec2(30, 40)) << "the file places the emitter";
    p->setTotalParticles(10);  // the program may change any value
    p->setDuration(0.5f);
    p->setAutoRemoveOnFinish(true);
    // Watches the system without keeping it alive, so the reference turns empty once the scene
    // lets go of it.
    kv::WeakRef<kv::ParticleSystem> weak(p);
    scene->addChild(p);
    probe.runFrames(30);
    // At the file's 30 particles a second, half a second would give 15, so 10 shows the lowered
    // limit at work. Lifetimes are 1 s give or take 0.5 s, so none has died by frame 30.
    EXPECT_EQ(p->getParticleCount(), 10u);
    EXPECT_FALSE(p->isActive()) << "a system of 0.5 s still emits after 30 frames";
    probe.runFrames(120);  // every particle lives at most 1.5 s
    EXPECT_FALSE(weak) << "a finished system was not removed";

    // Weather is run ahead before it is shown, and paused over the results.
    kv::ParticleSystem* snow = kv::ParticleSystem::create("sparks.plist");
    // Frames do not reach a node off the stage, so update is called directly. One second emits
    // about 30 particles and the shortest-lived are already gone, hence a bound of 20.
    for (int i = 0; i < 60; ++i) snow->update(1.0f / 60);
    EXPECT_GT(snow->getParticleCount(), 20u);
    scene->addChild(snow);
    snow->pause();
    size_t count = snow->getParticleCount();
    probe.runFrames(30);
    // An unchanged count means that a paused system neither emits particles nor lets them die.
    EXPECT_EQ(snow->getParticleCount(), count);
    snow->resume();
    probe.runFrames(30);
    EXPECT_TRUE(snow->isActive());

    // A file with the wrong header and a file that does not exist must both give a null pointer.
    std::ofstream(share.path() / "particles" / "bad.plist") << "<plist>";
    EXPECT_EQ(kv::ParticleSystem::create("bad.plist"), nullptr);
    EXPECT_EQ(kv::ParticleSystem::create("none.plist"), nullptr);
}

}  // namespace
}  // namespace kvtest
