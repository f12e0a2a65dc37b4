// Scene replacement at the frame boundary, ownership by reference count,
// the end-of-frame release and weak handles; the main-thread check.
#include <thread>

#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

class SceneTest : public EngineTest {};

// The log is a borrowed pointer that onExit still writes through, so the vector has to outlive the
// scene.
struct LoggedScene : kv::Scene {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void()> on_exit;
    // The scene comes back autoreleased, with no owner of its own, so the caller must hand it to
    // the director before the frame ends.
    static LoggedScene* make(std::vector<std::string>* log, const std::string& tag) {
        auto* s = new LoggedScene();
        s->log = log;
        s->tag = tag;
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        kv::Scene::onEnter();
        log->push_back("enter " + tag);
    }
    void onExit() override {
        // The exit is logged before on_exit runs, so whatever the callback asks for comes later in
        // the log than this scene's own exit.
        log->push_back("exit " + tag);
        if (on_exit) on_exit();
        kv::Scene::onExit();
    }
};

TEST_F(SceneTest, ReplacementAtFrameBoundaryOldExitFirst) {
    std::vector<std::string> log;
    kv::Director* d = kv::Director::getInstance();
    d->runWithScene(LoggedScene::make(&log, "a"));
    EXPECT_TRUE(log.empty()) << "a scene entered before the frame boundary";
    probe.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a"}));

    // A replacement asked for inside a button handler.
    int taps = 0;
    kv::ControlButton* b = addButton(d->getRunningScene(), {100, 100}, {80, 80}, &taps);
    b->addHandler(
        [&](kv::Ref*, kv::Control::EventType) { d->replaceScene(LoggedScene::make(&log, "b")); },
        kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.tapAt({100, 100});
    // The tap has already run the handler, yet the log still holds just "enter a": the replacement
    // waits for the next frame.
    EXPECT_EQ(log.size(), 1u);
    probe.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b"}));

    // A replacement asked for inside an exit callback.
    auto* b_scene = static_cast<LoggedScene*>(d->getRunningScene());
    // The callback fires while b is leaving for c. The request for d made there neither displaces
    // c nor gets lost: c enters first and then leaves for d.
    b_scene->on_exit = [&] { d->replaceScene(LoggedScene::make(&log, "d")); };
    d->replaceScene(LoggedScene::make(&log, "c"));
    probe.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter c",
                                             "exit c", "enter d"}));
    kv::Director::destroyInstance();  // while `log` still exists for the last exit
}

TEST_F(SceneTest, OwnershipAutoreleaseAndWeakHandles) {
    kv::Scene* scene = runScene();
    // Both nodes are created alike and watched without being owned. What separates their fates is
    // the addChild call below.
    kv::WeakRef<kv::Node> loose(kv::Node::create());
    kv::WeakRef<kv::Node> kept(kv::Node::create());
    scene->addChild(kept.get(), 0, "kept");
    EXPECT_TRUE(loose) << "a created object vanished before the end of the frame";
    probe.runFrames(1);
    EXPECT_FALSE(loose) << "an object nobody kept outlived its frame";
    ASSERT_TRUE(kept);
    // A count of 1 is the parent's reference; the one from creation went at the end of the frame.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kv::Node* child = kv::Node::create();
    kept->addChild(child, 0, "child");
    kv::WeakRef<kv::Node> weak_child(child);
    // This frame drops the child's creation reference, leaving `kept` as its one owner. Without it
    // the child would outlive the removal below and the last check would fail.
    probe.runFrames(1);
    scene->removeChild(kept.get());
    EXPECT_FALSE(kept) << "a removed node outlived its last owner";
    EXPECT_FALSE(weak_child);
}

// A node that counts how many of its kind are alive.
struct CountedNode : kv::Node {
    // Shared by all instances and not reset by the test, so each node made must be destroyed for
    // the count to return to 0.
    static int alive;
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
};
int CountedNode::alive = 0;

TEST_F(SceneTest, CreateKeepsABuiltObjectAndDeletesAFailedOne) {
    runScene();
    // False stands for a failed set-up. The object is deleted inside the call, so the count is
    // checked without running a frame.
    EXPECT_EQ(kv::keepCreated(new CountedNode(), false), nullptr);
    EXPECT_EQ(CountedNode::alive, 0) << "a failed set-up was not deleted";
    kv::WeakRef<kv::Node> built(kv::keepCreated(new CountedNode(), true));
    EXPECT_TRUE(built);
    probe.runFrames(1);
    EXPECT_FALSE(built) << "a built object nobody kept outlived its frame";
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(SceneTest, ChildrenDrawInZOrderTiesByInsertion) {
    kv::Scene* scene = runScene();
    kv::Node* a = kv::Node::create();
    kv::Node* b = kv::Node::create();
    kv::Node* c = kv::Node::create();
    scene->addChild(a, 2, "a");
    scene->addChild(b, 1, "b");
    scene->addChild(c, 2, "c");
    std::string order;
    // The children are read without running a frame, so their order must already be right. With b
    // at 1 and a and c tied at 2, a goes before c because it was added first: "bac".
    for (kv::Node* n : scene->getChildren()) order += n->getName();
    EXPECT_EQ(order, "bac");
}

TEST_F(SceneTest, AnchorScaleRotateAndSkewPlaceNodes) {
    kv::Scene* scene = runScene();
    kv::Node* n = kv::Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    scene->addChild(n);
    // The anchor lies at (50, 25) inside the 100 x 50 node and lands on (200, 100), so the box
    // starts at (150, 75).
    kv::Rect r = n->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(r.origin.x, 150);
    EXPECT_FLOAT_EQ(r.origin.y, 75);
    n->setScale(2.0f, 1.0f);
    r = n->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(r.size.width, 200);
    EXPECT_FLOAT_EQ(r.size.height, 50);
    // Each transform is undone before the next, so every expected value depends on one of them
    // alone.
    n->setScale(1.0f);
    n->setRotation(90);  // clockwise: the top edge turns to the right
    // This point is 25 above the anchor. A quarter turn clockwise puts it 25 to the right instead:
    // (225, 100).
    kv::Vec2 top_mid = n->convertToWorldSpace({50, 50});
    EXPECT_NEAR(top_mid.x, 225, 1e-3);
    EXPECT_NEAR(top_mid.y, 100, 1e-3);
    n->setRotation(0);
    n->setSkewX(45);
    // The corner is 50 left of the anchor and 25 above it. A 45 degree skew shifts x by the height
    // above the anchor, so 150 becomes 175.
    kv::Vec2 top_left = n->convertToWorldSpace({0, 50});
    EXPECT_NEAR(top_left.x, 175, 1e-3);
    kv::Node* layer_like = kv::Node::create();
    layer_like->setIgnoreAnchorPointForPosition(true);
    layer_like->setContentSize({10, 10});
    layer_like->setAnchorPoint({0.5f, 0.5f});
    layer_like->setPosition(30, 40);
    // With the anchor ignored, the position is the box's own corner. Had it counted, x would be 30
    // - 5 = 25.
    EXPECT_FLOAT_EQ(layer_like->getBoundingBox().origin.x, 30);
}

TEST_F(SceneTest, CascadedOpacityReachesChildrenOnlyWhenAsked) {
    kv::Scene* scene = runScene();
    kv::Node* parent = kv::Node::create();
    kv::Node* child = kv::Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Turning the cascade on applies the parent's earlier 100 at once; the opacity need not be set
    // again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST(MainThreadDeathTest, EngineUseOffTheMainThreadAborts) {
    // The threadsafe style runs the death test in a freshly started process rather than a bare
    // fork, which matters because the statement starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The director is first reached from the calling thread, then the second thread builds nodes.
    // The join keeps the statement from ending before that thread has had its chance to abort.
    EXPECT_DEATH(
        {
            kv::Director::getInstance();
            std::thread t([] { kv::Node::create()->addChild(kv::Node::create()); });
            t.join();
        },
        "off the main thread");
}

}  // namespace
}  // namespace kvtest
