// Button configurations and factories, the configurable button's tap rule,
// the tab-bar button, the small widgets, panels and the node helpers.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/league_file.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"
#include "ui/ui_fixture.h"

namespace kvtest {
namespace {

// Shares one tap counter among the buttons made by counted(). Each test gets a new fixture and so
// starts at 0, but a test that loops over cases has to clear the counter itself.
class WidgetTest : public UiTest {
  protected:
    /// A button with a counting handler at the screen's centre.
    KvoFlexButton* counted(const KvoButtonConfig& c) {
        // No target or handler is passed to create(), so the handler added below is the one that
        // counts, and only for touches that end inside the button.
        KvoFlexButton* b = KvoFlexButton::create(c, nullptr, nullptr);
        b->addHandler([this](kv::Ref*, kv::Control::EventType) { ++taps; },
                      kv::Control::EventType::TOUCH_UP_INSIDE);
        b->setPosition(screenCenter());
        scene->addChild(b);
        return b;
    }
    int taps = 0;
};

TEST_F(WidgetTest, FactorySizesByClass) {
    // Sizes are in pixels of the device class: the same double or single button factory would be
    // measured against another scale on another device. The factory is a plain function pointer,
    // which is why tallCycleButtonConfig(bool) is wrapped in lambdas that capture nothing.
    struct Case {
        int device;  // index into kDeviceSizes
        KvoButtonConfig (*factory)();
        float w, h;
    } cases[] = {
        {4, infoButtonConfig, 32, 32},
        {1, [] { return tallCycleButtonConfig(false); }, 300, 96},
        {1, [] { return tallCycleButtonConfig(true); }, 380, 96},
        {0, doubleButtonConfig, 600, 192},
        {3, tallButtonConfig, 380, 96},
        {0, singleButtonConfig, 600, 128},
        {2, navBarButtonConfig, 300, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kDeviceSizes[c.device].name);
        // The engine is restarted before the factory runs, because the configuration it returns
        // depends on the current device class.
        start(kDeviceSizes[c.device].width, kDeviceSizes[c.device].height);
        KvoButtonConfig cfg = c.factory();
        KvoFlexButton* b = KvoFlexButton::create(cfg, nullptr, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getContentSize(), kv::Size(c.w, c.h));
    }
    for (const DeviceSize& d : kDeviceSizes) {
        SCOPED_TRACE(d.name);
        start(d.width, d.height);
        // A record straight from its constructor: the minimum square.
        KvoFlexButton* b = KvoFlexButton::create(KvoButtonConfig{}, nullptr, nullptr);
        // The minimum side is 2 points times the device scale: 8 at 2048x1536, 4 on the three
        // classes of scale 2, and 2 at 480x320.
        EXPECT_EQ(b->getContentSize(), kv::Size(2 * d.scale, 2 * d.scale));
        KvoButtonConfig wide;
        // The widened button is 190 points times the scale, so 760, 380 or 190.
        widerConfig(wide);
        EXPECT_EQ(wide.width, 190 * d.scale);
    }
}

TEST_F(WidgetTest, TapTravelLimitByClass) {
    // The limit is 10 points times the device scale and is strict: 40 at scale 4, 20 at scale 2,
    // 10 at scale 1. A drag of exactly the limit is no tap, and the -39 case shows that downward
    // travel is measured the same way.
    struct Case {
        int device;
        float travel;
        bool fires;
    } cases[] = {{0, 39, true},  {0, 40, false}, {0, -39, true}, {4, 9, true},
                 {4, 10, false}, {1, 19, true},  {1, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kDeviceSizes[c.device].name << " " << c.travel);
        start(kDeviceSizes[c.device].width, kDeviceSizes[c.device].height);
        // The counter belongs to the fixture and outlives the restart above, so each case clears
        // it.
        taps = 0;
        KvoButtonConfig cfg;
        initButtonConfig(cfg);
        cfg.height = 100 * deviceScale();  // tall enough to end inside
        counted(cfg);
        // dragBy() ends the touch where it moved to, not where it began. At scale 4 the button
        // reaches 200 above its centre, so a drag of 40 still ends inside and only the travel
        // limit can reject it.
        dragBy(screenCenter(), c.travel);
        EXPECT_EQ(taps, c.fires ? 1 : 0);
    }
}

TEST_F(WidgetTest, EndingOutsideDisabledAndIgnoringButtons) {
    KvoButtonConfig cfg;
    initButtonConfig(cfg);
    KvoFlexButton* b = counted(cfg);
    kv::Director* d = kv::Director::getInstance();
    d->handleTouch(kv::TouchPhase::Began, screenCenter());
    // The touch ends 500 to the right, off the button, with no move in between, so the end
    // position alone has to cancel the tap.
    d->handleTouch(kv::TouchPhase::Ended, screenCenter() + kv::Vec2(500, 0));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(b->getPosition(), screenCenter());  // released again
    b->setEnabled(false);
    probe.tapAt(screenCenter());
    EXPECT_EQ(taps, 0);
    b->setEnabled(true);
    // A display-only button lets the touch through to the button beneath.
    KvoFlexButton* over = KvoFlexButton::create(cfg, nullptr, nullptr);
    int over_taps = 0;
    over->addHandler([&](kv::Ref*, kv::Control::EventType) { ++over_taps; },
                     kv::Control::EventType::TOUCH_UP_INSIDE);
    over->setIgnoresTouches(true);
    over->setPosition(screenCenter());
    // The z-order of 5 puts this button above the first one, at the same place, so it would be
    // offered the touch first if it did not ignore touches.
    scene->addChild(over, 5);
    probe.tapAt(screenCenter());
    EXPECT_EQ(over_taps, 0);
    // One tap in all: the touch that ended outside and the tap while disabled added nothing to the
    // counter.
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, PlacementPressedStateAndRecolouring) {
    KvoButtonConfig cfg = tallCycleButtonConfig(false);
    cfg.captionText = "Quarter";
    cfg.valueText = "10:00";
    KvoFlexButton* b = KvoFlexButton::create(cfg, nullptr, nullptr);
    b->setPosition(100, 100);
    scene->addChild(b);
    ASSERT_NE(b->getGraphic(), nullptr);
    EXPECT_TRUE(b->isCycleGraphic());
    EXPECT_FLOAT_EQ(b->getGraphic()->getScale(), 0.8f);
    // The button is 96 high, so the caption stands at 72 - 6 = 66 and the value at 24.
    EXPECT_FLOAT_EQ(b->getCaptionLabel()->getPositionY(), 96 * 0.75f - 6);
    EXPECT_FLOAT_EQ(b->getValueLabel()->getPositionY(), 96 * 0.25f);
    // Pressing moves the whole button down by 4, from 100 to 96, and turns the cycle graphic by 90
    // degrees. showButtonUp() has to undo both exactly, or repeated presses would make the button
    // drift.
    b->showButtonDown();
    EXPECT_EQ(b->getPosition(), kv::Vec2(100, 96));
    EXPECT_FLOAT_EQ(b->getGraphic()->getRotation(), 90);
    b->showButtonUp();
    EXPECT_EQ(b->getPosition(), kv::Vec2(100, 100));
    EXPECT_FLOAT_EQ(b->getGraphic()->getRotation(), 0);
    // Default caption place: upper left.
    KvoButtonConfig plain;
    initButtonConfig(plain);
    plain.captionText = "Top";
    KvoFlexButton* p = KvoFlexButton::create(plain, nullptr, nullptr);
    // The default height is 64, so the caption stands at 44.8, with its x at 8 from the left edge.
    EXPECT_FLOAT_EQ(p->getCaptionLabel()->getPositionY(), 64 * 0.7f);
    EXPECT_FLOAT_EQ(p->getCaptionLabel()->getPositionX(), 8);
    kv::Color3B before = p->getColor();
    // A button made from the default configuration keeps its colour when the colour set changes.
    p->changeColorset(3, false);
    EXPECT_EQ(p->getColor(), before);
}

TEST_F(WidgetTest, TabBarButtonPositionsAndLook) {
    start(960, 640);
    // Six buttons share a width of 960, so each slot is 160 wide and the centre of slot 2 is 2.5 *
    // 160 = 400.
    EXPECT_FLOAT_EQ(KvoNavBarButton::getTabButtonX(2, true, 6), 400);
    // Indexes 6 and -1 lie outside the slots 0 to 5 and give the screen's centre, 480.
    EXPECT_FLOAT_EQ(KvoNavBarButton::getTabButtonX(6, false, 6), screenCenterX());
    EXPECT_FLOAT_EQ(KvoNavBarButton::getTabButtonX(-1, false, 6), screenCenterX());
    KvoNavBarButton* b =
        KvoNavBarButton::create("btn_icon_info_up.png", "Help", nullptr, nullptr, false, 6);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), kv::Size(160, 80));
    // The button's own picture is fully transparent; what is seen is the icon and the caption,
    // which have their own opacity.
    EXPECT_EQ(b->getOpacity(), 0);
    ASSERT_NE(b->getGraphic(), nullptr);
    EXPECT_EQ(b->getGraphic()->getPosition(), kv::Vec2(80, 40));
    EXPECT_EQ(b->getValueLabel()->getString(), "Help");
    // Disabling dims the caption and the icon separately, to 100 and 80, because the button itself
    // is already at opacity 0.
    b->setEnabled(false);
    EXPECT_EQ(b->getValueLabel()->getOpacity(), 100);
    EXPECT_EQ(b->getGraphic()->getOpacity(), 80);
    b->setEnabled(true);
    // The offset is added to the icon's place at the button's centre: 40 - 16 = 24.
    b->lightenButtonGraphic(kv::Vec2(0, -16));
    EXPECT_EQ(b->getGraphic()->getPosition(), kv::Vec2(80, 24));
    EXPECT_EQ(b->getGraphic()->getColor(), kv::Color3B(151, 151, 151));
}

// The longest caption of the bar keeps inside its sixth of the smallest screen.
TEST_F(WidgetTest, TabBarCaptionFitsItsButton) {
    start(480, 320);
    KvoNavBarButton* b = KvoNavBarButton::create("icon_achievements_up.png", "Achievements",
                                                 nullptr, nullptr, false, 6);
    ASSERT_NE(b, nullptr);
    kv::Label* l = b->getValueLabel();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getString(), "Achievements");
    // The content size is unscaled, so it is multiplied by the label's scale to get the width that
    // is really drawn.
    EXPECT_LE(l->getContentSize().width * l->getScaleX(), b->getContentSize().width);
}

TEST_F(WidgetTest, WidgetButtonTapFilterInLists) {
    start(2048, 1536);
    kv::WidgetButton* b = createUiButton(400, 400, kv::Color3B::WHITE, "btn_white_up.png");
    b->setPosition(screenCenter());
    scene->addChild(b);
    // This local counter hides the fixture's member of the same name within the test.
    int taps = 0;
    b->addTouchEventListener([&](kv::Ref*, kv::WidgetButton::TouchEventType t) {
        // The listener runs for the touch events of the button, and handleTouchOnUiButton()
        // decides which of them is a tap, so the counter rises only on a true result.
        if (handleTouchOnUiButton(b, t)) ++taps;
    });
    for (float dy : {61.0f, 59.0f}) {
        kv::Director* d = kv::Director::getInstance();
        d->handleTouch(kv::TouchPhase::Began, screenCenter());
        d->handleTouch(kv::TouchPhase::Moved, screenCenter() + kv::Vec2(0, dy));
        // The touch returns to its starting point before it ends, so the filter has to remember
        // the move. The button reaches 200 from its centre, hence both moves stay on it and only
        // the distance tells 61 from 59.
        d->handleTouch(kv::TouchPhase::Ended, screenCenter());
    }
    EXPECT_EQ(taps, 1);  // only the 59-point move counts
}

TEST_F(WidgetTest, SmallWidgets) {
    start(2048, 1536);
    KvoSwitchButton* s = KvoSwitchButton::create(KvoSwitchConfig_s{}, nullptr, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), kv::Size(160, 128));
    int flips = 0;
    s->addHandler([&](kv::Ref*, kv::Control::EventType) { ++flips; },
                  kv::Control::EventType::TOUCH_UP_INSIDE);
    s->setPosition(screenCenter());
    scene->addChild(s);
    // The starting state is set outright, so the captions below are known: No at rest, Yes while
    // pressed.
    s->setSelected(false);
    kv::Director* d = kv::Director::getInstance();
    d->handleTouch(kv::TouchPhase::Began, screenCenter());
    EXPECT_EQ(s->getCaptionLabel()->getString(), "Yes");  // a preview of the other state
    EXPECT_EQ(s->getColor(), kv::Color3B(46, 100, 168));
    // Leaving the switch has to take the preview back, and ending out there must neither flip the
    // state nor call the handler.
    d->handleTouch(kv::TouchPhase::Moved, screenCenter() + kv::Vec2(900, 0));
    d->handleTouch(kv::TouchPhase::Ended, screenCenter() + kv::Vec2(900, 0));
    EXPECT_EQ(s->getCaptionLabel()->getString(), "No");
    EXPECT_EQ(flips, 0);

    kv::Label* label = kv::Label::createWithBMFont("colaborate_light_14.fnt", "Casual");
    KvoButtonAndLabel* radio = KvoButtonAndLabel::createRadioButton(label, nullptr, nullptr);
    ASSERT_NE(radio, nullptr);
    // A radio button has no off sprite, so getOffSprite() may return null. Its off state shows by
    // hiding the on sprite and giving the label the off colour.
    EXPECT_EQ(radio->getOffSprite(), nullptr);
    radio->setOffColor(kv::Color3B(10, 20, 30));
    radio->setSelected(false);
    EXPECT_EQ(label->getColor(), kv::Color3B(10, 20, 30));
    EXPECT_FALSE(radio->getOnSprite()->isVisible());
    KvoButtonAndLabel* box = KvoButtonAndLabel::createCheckboxButton(
        kv::Label::createWithBMFont("colaborate_light_14.fnt", "Injuries"), nullptr, nullptr);
    // Disabling has to reach the button, its label and its off sprite one by one; all three are
    // expected at 180.
    box->setEnabled(false);
    EXPECT_EQ(box->getOpacity(), 180);
    EXPECT_EQ(box->getLabel()->getOpacity(), 180);
    EXPECT_EQ(box->getOffSprite()->getOpacity(), 180);
    // No travel limit: a long drag that ends on the box still counts.
    box->setEnabled(true);
    int ticks = 0;
    box->addHandler([&](kv::Ref*, kv::Control::EventType) { ++ticks; },
                    kv::Control::EventType::TOUCH_UP_INSIDE);
    box->setPosition(500, 500);
    scene->addChild(box);
    // The touch point is taken from the label, not the sprite, so the text has to count as part of
    // the box's touch area.
    kv::Vec2 on = box->getLabel()->convertToWorldSpace({10, 10});
    d->handleTouch(kv::TouchPhase::Began, on);
    d->handleTouch(kv::TouchPhase::Moved, on + kv::Vec2(0, 300));
    d->handleTouch(kv::TouchPhase::Ended, on);
    EXPECT_EQ(ticks, 1);
}

// A radio button, a check box and a text button stand by their anchor, across
// and up: the box of what they show (the state sprites, the gap, the label)
// has the anchor's point at the position given. A text button's label is
// its whole box.
TEST_F(WidgetTest, ButtonAndLabelStandByTheirAnchor) {
    using Make = KvoButtonAndLabel* (*)(kv::Label*, kv::Ref*, kv::Control::Handler);
    const struct {
        const char* name;
        Make make;
    } kKinds[] = {{"radio", &KvoButtonAndLabel::createRadioButton},
                  {"check box", &KvoButtonAndLabel::createCheckboxButton},
                  {"text", &KvoButtonAndLabel::createTextButton}};
    // The anchors cover corners, edge middles and the centre, so a mistake in either axis shows on
    // its own.
    const kv::Vec2 kAnchors[] = {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0}, {1, 0.5f}};
    for (const DeviceSize& z : kDeviceSizes) {
        SCOPED_TRACE(z.name);
        start(z.width, z.height);
        for (const auto& k : kKinds) {
            for (const kv::Vec2& a : kAnchors) {
                SCOPED_TRACE(testing::Message() << k.name << " anchored at " << a.x << ", " << a.y);
                kv::Label* l = kv::Label::createWithBMFont("colaborate_light_14.fnt", "Kickoffs");
                ASSERT_NE(l, nullptr);
                // The scale makes the label's drawn size differ from its content size, so a layout
                // that ignored the scale would miss the anchor point.
                l->setScale(1.1f);
                KvoButtonAndLabel* b = k.make(l, nullptr, nullptr);
                ASSERT_NE(b, nullptr);
                // The anchor is set before the position, the order in which the button is expected
                // to place its contents.
                b->setAnchorPoint(a);
                b->setPosition(300, 200);
                scene->addChild(b);
                kv::Rect box = l->getWorldBoundingBox();
                // This first value stands for the text button, which has no sprites: its label has
                // to begin at 0. For the other kinds the loop replaces it.
                float gap = l->getPositionX();
                // Grows the label's rectangle until it also encloses each state sprite that
                // exists; the radio button's missing off sprite is skipped.
                for (kv::Sprite* s : {b->getOnSprite(), b->getOffSprite()}) {
                    if (!s) continue;
                    const kv::Rect r = s->getWorldBoundingBox();
                    const float x0 = std::min(box.getMinX(), r.getMinX());
                    const float y0 = std::min(box.getMinY(), r.getMinY());
                    box = kv::Rect(x0, y0, std::max(box.getMaxX(), r.getMaxX()) - x0,
                                   std::max(box.getMaxY(), r.getMaxY()) - y0);
                    gap = l->getPositionX() - s->getContentSize().width;
                }
                EXPECT_FLOAT_EQ(gap, b->getOnSprite() ? scaled(3) : 0.0f);
                // The anchor's share of the box has to fall on the given position: with anchor 0.5
                // the left edge plus half the width is 300, with anchor 1 the right edge is 300.
                EXPECT_NEAR(box.getMinX() + a.x * box.size.width, 300, 0.01);
                EXPECT_NEAR(box.getMinY() + a.y * box.size.height, 200, 0.01);
                b->removeFromParent();
            }
        }
    }
}

// The icon and the check box share one press: pushed down by their offset
// while a touch that began on them stays on them, released where they were
// placed when it leaves or ends, a tap only when it ends on them.
TEST_F(WidgetTest, SmallButtonsFollowTheTouch) {
    start(2048, 1536);
    struct Case {
        const char* name;
        kv::ControlButton* button;
        float press;  ///< how far down a touch pushes it
    };
    const Case cases[] = {
        {"icon",
         KvoIconButton::create("small_blue_circle.png", kv::Color3B::WHITE, nullptr, nullptr),
         scaled(2)},
        {"check box",
         KvoButtonAndLabel::createCheckboxButton(
             kv::Label::createWithBMFont("colaborate_light_14.fnt", "Injuries"), nullptr, nullptr),
         scaled(1)},
    };
    kv::Director* d = kv::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        int hits = 0;
        c.button->addHandler([&](kv::Ref*, kv::Control::EventType) { ++hits; },
                             kv::Control::EventType::TOUCH_UP_INSIDE);
        c.button->setPosition(400, 400);
        // Positions are compared with what the button reports after placing, not with 400, 400,
        // since the two may differ.
        const kv::Vec2 up = c.button->getPosition();  // the check box anchors by what shows
        scene->addChild(c.button);
        // The centre is worked out in the button's own coordinates and converted to the screen,
        // which holds whatever the anchor is.
        const kv::Vec2 on = c.button->convertToWorldSpace(
            {c.button->getContentSize().width / 2, c.button->getContentSize().height / 2});
        d->handleTouch(kv::TouchPhase::Began, on);
        EXPECT_EQ(c.button->getPosition(), up - kv::Vec2(0, c.press));
        // Moving off the button while the touch is still down must already release it, and ending
        // out there must not move it a second time.
        d->handleTouch(kv::TouchPhase::Moved, on + kv::Vec2(900, 0));
        EXPECT_EQ(c.button->getPosition(), up);
        d->handleTouch(kv::TouchPhase::Ended, on + kv::Vec2(900, 0));
        EXPECT_EQ(c.button->getPosition(), up);
        EXPECT_EQ(hits, 0);
        // A second touch that stays on the button gives exactly one hit, which also shows that the
        // cancelled touch left nothing behind.
        d->handleTouch(kv::TouchPhase::Began, on);
        d->handleTouch(kv::TouchPhase::Ended, on);
        EXPECT_EQ(c.button->getPosition(), up);
        EXPECT_EQ(hits, 1);
        c.button->removeFromParent();
    }
}

class PanelTest : public UiTest {};

TEST_F(PanelTest, BorderThicknessMinimumSizeAndInversion) {
    // Both tables are in the order of kDeviceSizes. The thickness grows with the square of the
    // device scale: a plain border is 16, 4 or 1 for scales 4, 2 and 1, and the banner's is three
    // quarters of that, 12, 3 or 0.75.
    const float banner[5] = {12, 3, 3, 3, 0.75f};
    const float plain[5] = {16, 4, 4, 4, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kDeviceSizes[i].name);
        start(kDeviceSizes[i].width, kDeviceSizes[i].height);
        KvoFlexPanel* b =
            createBannerLayer(scaled(24), false, kv::Color3B::RED, kv::Color3B::WHITE, false);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->borderThickness(), banner[i]);
        EXPECT_FLOAT_EQ(b->getContentSize().width, visibleSize().width);
        KvoPanelConfig c;
        c.border = 1;
        // A width of 0 is raised to the minimum of 2 points times the device scale, so 8, 4 or 2.
        c.width = 0;
        c.height = 100;
        KvoFlexPanel* p = KvoFlexPanel::create(c);
        EXPECT_FLOAT_EQ(p->borderThickness(), plain[i]);
        EXPECT_FLOAT_EQ(p->getContentSize().width, 2 * kDeviceSizes[i].scale);
    }
    // The checks from here on run at the last size of the loop, 480x320. With no border set, the
    // panel is its own fill sprite and has no border holder, so callers must expect null.
    KvoPanelConfig c;
    c.fillColor = kv::Color3B(1, 2, 3);
    c.width = c.height = 50;
    KvoFlexPanel* p = KvoFlexPanel::create(c);
    EXPECT_EQ(p->getFillSprite(), p);
    EXPECT_EQ(p->getBorderHolder(), nullptr);
    p->invertColors();
    EXPECT_EQ(p->getColor(), kv::Color3B::WHITE);
    p->changeColorset(3, true);
    EXPECT_EQ(p->getColor(), kv::Color3B::WHITE);
    // With a border, the panel's own colour is the border's and the fill is a separate sprite.
    // Inverting swaps the two colours, (9, 9, 9) and (1, 2, 3).
    c.border = 1;
    c.borderColor = kv::Color3B(9, 9, 9);
    KvoFlexPanel* framed = KvoFlexPanel::create(c);
    EXPECT_NE(framed->getFillSprite(), framed);
    EXPECT_EQ(framed->getColor(), kv::Color3B(9, 9, 9));
    framed->invertColors();
    EXPECT_EQ(framed->getFillSprite()->getColor(), kv::Color3B(9, 9, 9));
    EXPECT_EQ(framed->getColor(), kv::Color3B(1, 2, 3));
}

TEST_F(PanelTest, NodeHelpers) {
    kv::Scale9Sprite* p = createPanel(100, 50, 102.0f, kv::Color3B::RED, "btn_white_up.png", false);
    EXPECT_EQ(p->getOpacity(), 102);
    // A node of zero size is hit only through its children.
    kv::Node* holder = kv::Node::create();
    // The child is anchored at its lower left corner and offset by 10, so it covers 310 to 350 on
    // both axes. The touch at 320 is inside; the one at 300 lies on the holder's own origin and
    // misses.
    holder->setPosition(300, 300);
    kv::Scale9Sprite* child =
        createPanel(40, 40, 255, kv::Color3B::WHITE, "btn_white_up.png", false);
    child->setAnchorPoint({0, 0});
    child->setPosition(10, 10);
    holder->addChild(child);
    scene->addChild(holder);
    // The RefPtr holds its own reference, so the touches stay alive for the checks below.
    kv::RefPtr<kv::Touch> in(kv::Touch::create(0, {320, 320}));
    kv::RefPtr<kv::Touch> out(kv::Touch::create(0, {300, 300}));
    EXPECT_TRUE(nodeContainsTouch(holder, in.get()));
    EXPECT_FALSE(nodeContainsTouch(holder, out.get()));
    // Team sets 0 and 1 share the player pictures of number 0.
    team[0].h.colour_set = 0;
    team[1].h.colour_set = 1;
    // The colour sets and the home jersey are written before loadPlayerTextures(), after which
    // both sheets have to be in the frame cache.
    game.home_jersey = 0;
    loadPlayerTextures();
    EXPECT_TRUE(
        kv::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("colorset.plist"));
    EXPECT_TRUE(
        kv::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("whiteset.plist"));
}

TEST_F(WidgetTest, RowTextsKeptApart) {
    auto label = [this](const std::string& text, float x, kv::Vec2 anchor = {0.5f, 0.5f}) {
        kv::Label* l = kv::Label::createWithBMFont("colaborate_light_14.fnt", text);
        l->setAnchorPoint(anchor);
        l->setPosition(x, 100);
        scene->addChild(l);
        return l;
    };
    // Labels may touch but not overlap; the 0.01 absorbs rounding.
    auto apart = [](kv::Label* a, kv::Label* b) {
        return a->getWorldBoundingBox().getMaxX() <= b->getWorldBoundingBox().getMinX() + 0.01f;
    };
    // A long pick between two short numbers reaches into their free room
    // and keeps its size; the numbers keep theirs.
    kv::Label* pick = label("224th (WWW)", 300);
    const float w = pick->getContentSize().width;
    // The numbers are centred 20 beyond the long text's ends, so there is room for the gap of 4
    // and nothing has to shrink.
    kv::Label* age = label("22", 300 - w / 2 - 20);
    kv::Label* rating = label("7", 300 + w / 2 + 20);
    keepLabelsApart({age, pick, rating}, 4, 1000);
    EXPECT_FLOAT_EQ(pick->getScaleX(), 1);
    EXPECT_FLOAT_EQ(age->getScaleX(), 1);
    EXPECT_TRUE(apart(age, pick) && apart(pick, rating));
    // Two long texts close together each give way; a left-anchored name
    // gives way to its neighbour; nothing passes the right edge.
    kv::Label* name = label("Stratsteadington (R) (X)", 2, {0, 0.5f});
    // The name starts at 2 and is longer than this label's centre position, so the two overlap;
    // the next label is centred only 0.8 of a text width further on and overlaps this one in turn.
    kv::Label* a = label("224th (WWW)", name->getContentSize().width * 0.8f);
    kv::Label* b = label("223rd (WWW)", name->getContentSize().width * 0.8f + w * 0.8f);
    // The last label reaches about half its width past its centre, but the limit allows 0.3, so it
    // has to shrink for the edge as well.
    const float right = b->getPositionX() + w * 0.3f;
    // The labels are passed out of their left-to-right order, so the result must depend on where
    // they stand and not on their place in the list.
    keepLabelsApart({b, name, a}, 4, right);
    EXPECT_LT(name->getScaleX(), 1);
    EXPECT_LT(a->getScaleX(), 1);
    EXPECT_LT(b->getScaleX(), 1);
    EXPECT_TRUE(apart(name, a) && apart(a, b));
    EXPECT_LE(b->getWorldBoundingBox().getMaxX(), right + 0.01f);
}

TEST_F(WidgetTest, TextFittedInItsBoxSmallerOrOnTwoLines) {
    // Room as a share of the text's one-line width, the box's height in
    // lines; what the text becomes: its lines and its scale.
    struct Case {
        const char* text;
        float room, lines_high;
        int lines;
        float least_scale, most_scale;
    } cases[] = {
        {"Week 1, at Canyonvale Frontiersmen", 1.2f, 2, 1, 1, 1},           // fits as it is
        {"Week 1, at Canyonvale Frontiersmen", 0.95f, 2, 1, 0.94f, 0.96f},  // a little smaller
        {"Week 1, at Canyonvale Frontiersmen", 0.7f, 2, 2, 1, 1},           // two lines at its size
        {"Pinecastle Timberjacks", 0.8f, 2, 2, 1, 1},
        {"Pinecastle Timberjacks", 0.8f, 1.8f, 2, 0.89f, 0.91f},  // two lines as high as fit
        {"Frontiersmen", 0.7f, 2, 1, 0.69f, 0.71f},               // no blank: one line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.room);
        kv::Label* l = kv::Label::createWithBMFont("colaborate_light_14.fnt", c.text);
        ASSERT_TRUE(l);
        scene->addChild(l);
        // The width is measured before fitting, while the text is still on one line; afterwards it
        // would already reflect the break.
        const float w = l->getContentSize().width, h = float(l->font()->lineHeight());
        fitLabelInBox(l, c.room * w, c.lines_high * h);
        EXPECT_EQ(l->getStringNumLines(), c.lines);
        EXPECT_GE(l->getScaleX(), c.least_scale);
        EXPECT_LE(l->getScaleX(), c.most_scale);
        // The string must read back unchanged, so a break into two lines may not show up in
        // getString().
        EXPECT_EQ(l->getString(), c.text);
        EXPECT_LE(l->getContentSize().width * l->getScaleX(), c.room * w + 0.01f);
        EXPECT_LE(l->getContentSize().height * l->getScaleY(), c.lines_high * h + 0.01f);
    }
}

}  // namespace
}  // namespace kvtest
