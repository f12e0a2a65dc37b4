// Touch dispatch through the probe: swallowing, drawing order, enabled and
// visible states, clipping, and the vertical travel that cancels a tap.
#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

using kv::Size;
using kv::Vec2;

class TouchTest : public EngineTest {};

TEST_F(TouchTest, SwallowingLayerBlocksButtonUntilRemoved) {
    kv::Scene* scene = runScene();
    int taps = 0;
    kv::ControlButton* button = addButton(scene, {300, 300}, {200, 80}, &taps);
    button->setName("ok");
    kv::LayerColor* cover = kv::LayerColor::create(kv::Color4B(0, 0, 0, 120));
    auto listener = kv::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on, nothing beneath sees it. The
    // listener is tied to the cover, so it ranks by the cover's place in the scene and stops when
    // the cover is removed.
    listener->onTouchBegan = [](kv::Touch*, kv::Event*) { return true; };
    kv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, cover);
    scene->addChild(cover, 25, "simLayer");
    probe.runFrames(1);

    // The result of tap says nothing about whether the button fired: it is true here while `taps`
    // stays 0.
    ASSERT_TRUE(probe.tap("ok"));
    EXPECT_EQ(taps, 0) << "a button under a swallowing layer fired";

    cover->removeFromParent();
    probe.runFrames(1);
    ASSERT_TRUE(probe.tap("ok"));
    EXPECT_EQ(taps, 1);
}

// A layer that closes itself on a tap, as a dialog's touch layer does.
struct ClosingLayer : kv::LayerColor {
    // Borrowed from the test and used unchecked in onTouchEnded, so it must be set before the
    // first touch.
    int* taps = nullptr;
    // The touch has to be claimed here for its end to be delivered to this layer.
    bool onTouchBegan(kv::Touch*, kv::Event*) override { return true; }
    void onTouchEnded(kv::Touch*, kv::Event*) override {
        removeFromParent();  // the last reference goes here
        ++*taps;             // and the layer is still whole until the handler returns
    }
};

TEST_F(TouchTest, LayerMayRemoveItselfInsideItsHandler) {
    kv::Scene* scene = runScene();
    int taps = 0;
    auto* layer = new ClosingLayer();
    layer->taps = &taps;
    layer->autorelease();
    layer->setContentSize(Size(1024, 768));
    layer->setTouchEnabled(true);
    layer->setSwallowsTouches(true);
    kv::WeakRef<kv::Node> weak(layer);
    scene->addChild(layer, 25, "dialogTouchLayer");
    // The frame drops the creation reference. After it the scene holds the last one, which
    // removeFromParent gives up inside the handler.
    probe.runFrames(1);
    probe.tapAt({10, 10});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(weak) << "the closed layer is still alive";
    // The same spot is tapped again to show that the removed layer gets no more touches.
    probe.tapAt({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, TopmostClaimsFirstAndStates) {
    kv::Scene* scene = runScene();
    int low = 0, high = 0;
    kv::ControlButton* under = addButton(scene, {200, 200}, {100, 100}, &low);
    kv::ControlButton* over = addButton(scene, {200, 200}, {100, 100}, &high);
    // Both buttons cover the same area, so the z order alone decides which one gets the tap.
    over->setLocalZOrder(5);
    under->setLocalZOrder(1);
    probe.tapAt({200, 200});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // A disabled button doesn't claim the touch, so it travels on to the one below. The counts run
    // on from the first tap: `high` stays at 1 and `low` goes from 0 to 1.
    over->setEnabled(false);
    probe.tapAt({200, 200});
    EXPECT_EQ(high, 1) << "a disabled button fired";
    EXPECT_EQ(low, 1) << "the touch should reach the button beneath";

    kv::Node* holder = kv::Node::create();
    scene->addChild(holder, 10);
    int hidden = 0;
    addButton(holder, {500, 500}, {100, 100}, &hidden);
    // The holder is hidden, not the button, so the check covers visibility inherited from a
    // parent.
    holder->setVisible(false);
    probe.tapAt({500, 500});
    EXPECT_EQ(hidden, 0) << "a button inside a hidden node fired";
}

// A toolkit button: its own touch rules over the engine's control, bound
// as (target, member operation) for touch-up-inside.
struct PressButton : kv::ControlButton {
    // Counts each touch offered to the button, whether or not the base class then claims it.
    int began = 0;
    static PressButton* create(kv::Scale9Sprite* bg) {
        auto* b = new PressButton();
        // Until autorelease is called nobody else will free the object, so a failed init deletes
        // it here and the caller gets null.
        if (!b->initWithBackgroundSprite(bg)) {
            delete b;
            return nullptr;
        }
        b->autorelease();
        return b;
    }
    bool onTouchBegan(kv::Touch* t, kv::Event* e) override {
        ++began;
        // The base class still decides whether the touch is claimed; without its answer the button
        // would not track the tap.
        return kv::ControlButton::onTouchBegan(t, e);
    }
};

struct Screen : kv::Layer {
    int go = 0;
    // The parameters are those controlHandler binds to: the sender and the event.
    void tapGoButton(kv::Ref*, kv::Control::EventType) { ++go; }
};

TEST_F(TouchTest, DerivedButtonBoundToMemberOperation) {
    kv::Scene* scene = runScene();
    auto* screen = new Screen();
    screen->autorelease();
    scene->addChild(screen);
    PressButton* b = PressButton::create(kv::Scale9Sprite::createWithSpriteFrameName("blue.png"));
    ASSERT_NE(b, nullptr);
    b->setPreferredSize(Size(120, 60));
    b->setPosition(500, 400);
    // The handler is stored as a target and a member function, so one tap passes through the
    // button's own onTouchBegan and ends in the screen's tapGoButton.
    b->addTargetWithActionForControlEvents(screen, kv::controlHandler(&Screen::tapGoButton),
                                           kv::Control::EventType::TOUCH_UP_INSIDE);
    screen->addChild(b);
    probe.tapAt({500, 400});
    EXPECT_EQ(b->began, 1);
    EXPECT_EQ(screen->go, 1);
    // With a null action the target and event are enough to find the binding, so the next tap
    // leaves `go` at 1.
    b->removeTargetWithActionForControlEvents(screen, nullptr,
                                              kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.tapAt({500, 400});
    EXPECT_EQ(screen->go, 1);
}

TEST_F(TouchTest, TouchEndingOutsideDoesNotFire) {
    kv::Scene* scene = runScene();
    int taps = 0;
    addButton(scene, {200, 200}, {100, 100}, &taps);
    // The finger ends 200 to the right of the centre, beyond a button 100 wide, so lifting it
    // there is no tap.
    probe.drag({200, 200}, {400, 200});
    EXPECT_EQ(taps, 0);
    // These 40 units sideways stay within the button, so the tap counts.
    probe.drag({180, 200}, {220, 200});  // horizontal travel is never limited
    EXPECT_EQ(taps, 1);
}

// The largest vertical travel that still counts as a tap, by device class:
// 40 units on the 2048 x 1536 class, 10 on the 480 x 320 class.
struct TravelCase {
    const char* name;
    int width, height;
    // `limit` is given to the button; `moved` is signed, positive for up and negative for down.
    // Travel equal to the limit already cancels, so 39 against 40 fires while 40 and -40 do not.
    float limit, moved;
    bool fires;
};

TEST_F(TouchTest, VerticalTravelCancelsTap) {
    const TravelCase cases[] = {
        {"2048 class, 39 up", 2048, 1536, 40, 39, true},
        {"2048 class, 40 up", 2048, 1536, 40, 40, false},
        {"2048 class, 40 down", 2048, 1536, 40, -40, false},
        {"480 class, 9 up", 480, 320, 10, 9, true},
        {"480 class, 10 up", 480, 320, 10, 10, false},
    };
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again at its own screen size, so scene, button and tap count are all
        // new.
        start(c.width, c.height);
        kv::Scene* scene = runScene();
        int taps = 0;
        kv::ControlButton* b =
            addButton(scene, {c.width / 2.0f, c.height / 2.0f}, {300, 200}, &taps);
        b->setTapTravelLimit(c.limit);
        // The drag is centred on the button: for 39 up on a height of 1536 it runs from 748.5 to
        // 787.5. At most 20 units from the middle of a button 200 high, both ends stay inside, so
        // only the travel can cancel the tap.
        Vec2 from(c.width / 2.0f, c.height / 2.0f - c.moved / 2);
        probe.drag(from, from + Vec2(0, c.moved), 3);
        EXPECT_EQ(taps, c.fires ? 1 : 0);
    }
}

TEST_F(TouchTest, ClippedPartOfScrollViewIsNotTouchable) {
    kv::Scene* scene = runScene();
    kv::ScrollView* view = kv::ScrollView::create(Size(300, 200));
    // The view shows world x from 100 to 400 and y from 100 to 300. Its content is 1000 high, so a
    // button can lie within the content and still be out of view.
    view->setPosition(100, 100);
    view->setContentSize(Size(300, 1000));
    scene->addChild(view);
    int inside = 0, outside = 0;
    addButton(view->getContainer(), {150, 150}, {100, 60}, &inside);  // world (250, 250): shown
    addButton(view->getContainer(), {150, 600}, {100, 60},
              &outside);  // world (250, 700): clipped away
    probe.runFrames(1);
    probe.tapAt({250, 250});
    // This point hits the second button's place but lies above the view's top edge at 300, so the
    // button must not react.
    probe.tapAt({250, 700});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
}

TEST_F(TouchTest, WidgetButtonReportsRawPhases) {
    kv::Scene* scene = runScene();
    kv::WidgetButton* w = kv::WidgetButton::create("red.png");
    ASSERT_NE(w, nullptr);
    w->setScale9Enabled(true);
    w->setContentSize(Size(200, 100));
    w->setSwallowTouches(false);
    w->setPosition(300, 300);
    scene->addChild(w);
    std::vector<kv::WidgetButton::TouchEventType> seen;
    w->addTouchEventListener([&](kv::Ref* sender, kv::WidgetButton::TouchEventType t) {
        auto* b = static_cast<kv::WidgetButton*>(sender);
        // The listener keeps its verdict in the action tag: 0 at the start of a touch, -1 once the
        // finger has gone more than 30 up or down.
        if (t == kv::WidgetButton::TouchEventType::BEGAN) b->setActionTag(0);
        if (t == kv::WidgetButton::TouchEventType::MOVED &&
            std::abs(b->getTouchMovePosition().y - b->getTouchBeganPosition().y) > 30)
            b->setActionTag(-1);
        seen.push_back(t);
    });
    // The finger travels 40 upwards, over the listener's 30, so the tag ends at -1. ENDED still
    // arrives: the widget reports the phases and leaves it to the listener to reject the tap.
    probe.drag({300, 290}, {300, 330}, 2);
    using T = kv::WidgetButton::TouchEventType;
    EXPECT_EQ(seen, (std::vector<T>{T::BEGAN, T::MOVED, T::MOVED, T::ENDED}));
    EXPECT_EQ(w->getActionTag(), -1);
    seen.clear();
    // Lifting the finger far outside the widget gives CANCELED in place of ENDED.
    probe.drag({300, 300}, {600, 600}, 1);
    EXPECT_EQ(seen, (std::vector<T>{T::BEGAN, T::MOVED, T::CANCELED}));
}

TEST_F(TouchTest, EscapeReachesKeyboardLayer) {
    kv::Scene* scene = runScene();
    struct BackLayer : kv::Layer {
        int backs = 0;
        // Only the release of Escape counts, so one press and release adds one.
        void onKeyReleased(kv::KeyCode k, kv::Event*) override {
            if (k == kv::KeyCode::Escape) ++backs;
        }
    };
    auto* layer = new BackLayer();
    layer->autorelease();
    layer->setKeyboardEnabled(true);
    scene->addChild(layer);
    probe.pressKey(kv::KeyCode::Escape);
    EXPECT_EQ(layer->backs, 1);
    // Pins the number behind Escape, so moving the enumerators about fails here.
    EXPECT_EQ(static_cast<int>(kv::KeyCode::Escape), 6);
}

}  // namespace
}  // namespace kvtest
