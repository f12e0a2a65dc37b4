// Touch layers, dialog layers, configurable dialogs and one-time tips.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/layout_checks.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/kvo_tips.h"
#include "ui/touch_layer.h"
#include "ui/ui_fixture.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

/// The first line of a dialog's scrolled body that its view shows cut, part
/// in and part out; or the arrow under the view reaching into the text.
/// Empty when every line shows whole or not at all (and for a body that does
/// not scroll).
std::string cutBodyLine(FlexDialog* d) {
    kv::Node* view = d->getInnerPanel()->getChildByName("bodyScroll");
    if (!view) return {};
    kv::Rect clip;
    // The failure comes back as text, so a caller comparing with an empty string fails and shows
    // the reason.
    if (!view->getClippingRect(clip)) return "the body's view does not clip";
    const kv::Label* body = d->getBodyLabel();
    const std::vector<kv::Rect> lines = body->inkLineRects();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The line boxes are in the label's own coordinates; they must be moved to world
        // coordinates before they can be intersected with the clip.
        const kv::Rect ink = body->getNodeToWorldTransform().applyToRect(lines[i]);
        const kv::Rect seen = ink.intersection(clip);
        if (!emptyRect(seen) && seen.size.height < ink.size.height - 0.5f)
            return "line " + std::to_string(i + 1) + " shows " + rectText(seen) + " of " +
                   rectText(ink);
    }
    const kv::Node* arrow = d->getMoreBelowSign();
    // Y grows upwards, so the arrow's top has to stay at or below the view's bottom edge, with the
    // same half unit of slack. A hidden arrow is not checked.
    if (arrow && arrow->isVisible() && paintedBox(arrow).getMaxY() > clip.getMinY() + 0.5f)
        return "the arrow " + rectText(paintedBox(arrow)) + " reaches into the text " +
               rectText(clip);
    return {};
}

// Counts the taps reported by a layer and notes whether that layer still had a parent during the
// call. The layer needs its delegate at creation, so the back pointer is filled in afterwards;
// until then it is null and the note stays false.
class Delegate : public TouchLayerDelegate {
  public:
    void touchLayerTapped() override {
        ++taps;
        layer_was_there = layer && layer->getParent() != nullptr;
    }
    int taps = 0;
    bool layer_was_there = false;
    TouchLayer* layer = nullptr;
};

using TouchLayerTest = UiTest;

TEST_F(TouchLayerTest, TapReportsFirstThenRemovesAndSwallowsWhatIsBeneath) {
    int beneath = 0;
    kv::ControlButton* b =
        kv::ControlButton::create(kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png"));
    b->setPreferredSize(kv::Size(200, 100));
    // The button sits at the very point tapped later, so its counter tells whether a tap got
    // through the layer.
    b->setPosition(512, 384);
    b->addHandler([&](kv::Ref*, kv::Control::EventType) { ++beneath; },
                  kv::Control::EventType::TOUCH_UP_INSIDE);
    scene->addChild(b);
    Delegate d;
    TouchLayer* layer = TouchLayer::create(&d);
    d.layer = layer;
    layer->setOpacity(0);  // invisible, still in the way
    // The higher z order places the layer over the button, which is what lets it take the touch
    // first.
    scene->addChild(layer, 5, "simLayer");
    // A touch that begins on the layer and ends off it reports nothing.
    kv::Director::getInstance()->handleTouch(kv::TouchPhase::Began, {512, 384});
    kv::Director::getInstance()->handleTouch(kv::TouchPhase::Ended, {512, 2000});
    EXPECT_EQ(d.taps, 0);
    probe.tapAt({512, 384});
    EXPECT_EQ(d.taps, 1);
    EXPECT_EQ(beneath, 0);
    // Without removeOnTap the layer outlives the tap and goes on covering the button.
    EXPECT_NE(probe.find("simLayer"), nullptr);
    // The flag is looked up when the tap comes, so it can be set on a layer already in the scene.
    layer->removeOnTap = true;
    probe.tapAt({512, 384});
    EXPECT_EQ(d.taps, 2);
    EXPECT_TRUE(d.layer_was_there);  // the delegate hears before the layer goes
    EXPECT_EQ(probe.find("simLayer"), nullptr);
    // The same tap now reaches the button, so it was the layer that had been holding it back.
    probe.tapAt({512, 384});
    EXPECT_EQ(beneath, 1);
}

// Dialog buttons and the handler convention.
class DialogTest : public UiTest {
  protected:
    // Fills in the caller's config, not a copy, so a config opened again carries the same target
    // and handler. Any handler the config arrived with is replaced. The scene holds the dialog,
    // and the returned pointer is for use while it stays there.
    FlexDialog* open(DialogConfig_s& c) {
        c.target = rec;
        c.handler = kv::controlHandler(&TapRecorder::tapped);
        FlexDialog* d = FlexDialog::create(c);
        scene->addChild(d, 25, "dialog");
        return d;
    }
    std::vector<std::string> buttonNames(FlexDialog* d) {
        std::vector<std::string> out;
        for (kv::Node* n : d->getButtonBar()->getChildren()) out.push_back(n->getName());
        return out;
    }
    void SetUp() override {
        UiTest::SetUp();
        // The recorder is made after the base SetUp because it is added to the scene. A test that
        // calls start() again makes and adds a new one.
        rec = TapRecorder::create();
        scene->addChild(rec);
    }
    TapRecorder* rec = nullptr;
};

TEST_F(DialogTest, ButtonNamesByPlaceAndOkLabel) {
    // The ok button is named -1, and the options are numbered by their place in the row. With ok
    // first, the options A and B are 1 and 2; with ok last, or without an ok label, they start at
    // 0. An option whose text equals the ok label also becomes -1, as in the third case.
    struct Case {
        const char* ok;
        bool ok_first;
        std::vector<std::string> options;
        std::vector<std::string> names;
    } cases[] = {
        {"Ok", true, {}, {"-1"}},
        {"", true, {"Yes", "No"}, {"0", "1"}},
        {"Ok", true, {"Cancel", "Ok"}, {"-1", "1", "-1"}},
        {"Dismiss", true, {"A", "B"}, {"-1", "1", "2"}},
        {"Ok", false, {"A", "B"}, {"0", "1", "-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        DialogConfig_s cfg;
        cfg.okLabel = c.ok;
        cfg.okFirst = c.ok_first;
        cfg.options = c.options;
        FlexDialog* d = open(cfg);
        EXPECT_EQ(buttonNames(d), c.names);
        d->exit();
    }
}

TEST_F(DialogTest, OptionButtonsReachTheHandlerWithTheirNumbers) {
    DialogConfig_s cfg;
    cfg.title = "Pick";
    cfg.okLabel = "Dismiss";
    cfg.options = {"First", "Second"};
    FlexDialog* d = open(cfg);
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Second")) << probe.error();
    ASSERT_TRUE(probe.tapText("Dismiss")) << probe.error();
    ASSERT_TRUE(probe.tapText("First")) << probe.error();
    // The names follow the order of the taps, not of the row. None of the three taps closes the
    // dialog, so all can be made on the same one.
    EXPECT_EQ(rec->names, (std::vector<std::string>{"2", "-1", "1"}));
    for (kv::Node* b : d->getButtonBar()->getChildren())
        EXPECT_EQ(buttonNumber(b), std::stoi(b->getName()));
}

TEST_F(DialogTest, ConfirmationAsksWithItsOptionsAlone) {
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred);
        // The null given here does not matter, since open() sets the target and handler itself.
        DialogConfig_s cfg = confirmationConfig("Exit?", "Are you sure?", {"Oops, No!", "Yes"},
                                                nullptr, 300, centred);
        EXPECT_FLOAT_EQ(cfg.width, scaled(300));
        // The width comes from the argument, while the height of 220 is the helper's own; both are
        // scaled for the device.
        EXPECT_FLOAT_EQ(cfg.height, scaled(220));
        EXPECT_TRUE(cfg.fitToBody);
        // A centred body is anchored at its middle, any other at its top left corner.
        EXPECT_EQ(cfg.bodyAnchor, centred ? kv::Vec2(0.5f, 0.5f) : kv::Vec2(0, 1));
        FlexDialog* d = open(cfg);
        probe.runFrames(1);
        EXPECT_EQ(buttonNames(d), (std::vector<std::string>{"0", "1"}));  // no ok button
        ASSERT_TRUE(probe.tapText("Yes")) << probe.error();
        ASSERT_EQ(rec->names.size(), 1u);
        EXPECT_EQ(rec->names.back(), "1");
        // The recorder is shared by both passes, and the check for exactly one name would fail on
        // the second if the first tap were left in it.
        rec->names.clear();
        d->exit();
    }
}

TEST_F(DialogTest, ButtonRowWidthsAndSingleButtonCentred) {
    DialogConfig_s cfg;
    cfg.okLabel = "Ok";
    FlexDialog* d = open(cfg);
    float c = d->getInnerPanel()->getContentSize().width;
    kv::Node* only = d->getButtonBar()->getChildren().at(0);
    EXPECT_FLOAT_EQ(only->getContentSize().width, c / 2);
    // The position is the button's left edge: a quarter of the width, then a button of half,
    // leaves a quarter on the right.
    EXPECT_FLOAT_EQ(only->getPositionX(), c / 4);
    cfg.okLabel.clear();
    cfg.options = {"A", "B", "C"};
    FlexDialog* three = open(cfg);
    // The row loses 10 at each end and 10 in each of the two gaps. For a width of 340 that leaves
    // three buttons of 100 at 10, 120 and 230, and the last ends at 330.
    float w = (c - 20 - 20) / 3;
    const auto& kids = three->getButtonBar()->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(kids[i]->getContentSize().width, w);
        EXPECT_FLOAT_EQ(kids[i]->getPositionX(), 10 + i * (w + 10));
    }
    EXPECT_FLOAT_EQ(three->buttonHeight(), 48);  // the default bar less 16 on this class
}

TEST_F(DialogTest, TitleBarBodyPlaceAndFitToBody) {
    DialogConfig_s cfg;
    cfg.body = "One\nTwo\nThree";
    cfg.options = {"Ok"};
    FlexDialog* untitled = open(cfg);
    // Without a title the bar is not created at all, so callers have to allow for null.
    EXPECT_EQ(untitled->getTitleBar(), nullptr);
    kv::Label* body = untitled->getBodyLabel();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getPositionY(),
                    untitled->getInnerPanel()->getContentSize().height - scaled(2));
    EXPECT_FLOAT_EQ(body->getPositionX(), scaled(2));
    cfg.title = "Three lines";
    cfg.fitToBody = true;
    FlexDialog* fitted = open(cfg);
    // The fitted height is the two bars plus the text, with scaled(12) above and below it; the
    // configured height plays no part in this sum.
    float want = cfg.titleBarHeight + cfg.buttonBarHeight +
                 fitted->getBodyLabel()->getContentSize().height + 2 * scaled(12);
    EXPECT_FLOAT_EQ(fitted->getFramePanel()->getContentSize().height, want);
    EXPECT_FLOAT_EQ(fitted->getButtonBar()->getPositionY(), cfg.marginY);
    // Three lines means that the text broke at its newlines alone and nothing wrapped at this
    // width.
    EXPECT_EQ(fitted->getBodyLabel()->getStringNumLines(), 3);
}

// A title wider than its bar is drawn smaller, keeping clear of both of the
// bar's ends, whatever the bars' inset.
TEST_F(DialogTest, ALongTitleKeepsClearOfItsBarsEnds) {
    // A larger inset leaves less room for the title, so each value tests the shrinking against a
    // different bar width.
    for (const float inset : {2.0f, 8.0f, 24.0f}) {
        SCOPED_TRACE(inset);
        DialogConfig_s cfg;
        cfg.title = "Canyonvale Frontiersmen HAS CALLED TIMEOUT";
        cfg.titleScale = 1;
        cfg.width = 300;
        cfg.marginX = scaled(inset);
        cfg.options = {"Ok"};
        FlexDialog* d = open(cfg);
        kv::Node* bar = d->getTitleBar();
        ASSERT_NE(bar, nullptr);
        // The bounding box includes the label's scale and is measured inside the bar, so it can be
        // compared directly with the bar's own width.
        const kv::Rect title = bar->getChildByName("titleLabel")->getBoundingBox();
        EXPECT_LT(title.size.width, bar->getContentSize().width);
        EXPECT_GE(title.getMinX(), scaled(4) - 0.5f);
        EXPECT_LE(title.getMaxX(), bar->getContentSize().width - scaled(4) + 0.5f);
    }
}

TEST_F(DialogTest, DismissButtonClosesAndClearsTheFlag) {
    DialogConfig_s cfg;
    cfg.title = "Note";
    FlexDialog* d = open(cfg);
    d->addDismissButton("Thanks");
    // The flag is shared by all dialog layers, so closing has to clear it as well as take the node
    // out of the scene.
    EXPECT_TRUE(DialogLayer::displayingDialog);
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Thanks")) << probe.error();
    EXPECT_FALSE(DialogLayer::displayingDialog);
    EXPECT_EQ(probe.find("dialog"), nullptr);
    // Panels taken for another node show no dialog, so the flag stays clear.
    FlexDialog::createPanelOnly(cfg);
    EXPECT_FALSE(DialogLayer::displayingDialog);
}

// One-time tips and their file.
class TipsTest : public UiTest {};

TEST_F(TipsTest, ATipShowsOnceAcrossTwoRuns) {
    FlexDialog* first = KvoTips::displayTip(scene, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getConfig().title, "Career Play");
    // The file holds five four-byte flags, low byte first. Slot 1 therefore starts at byte 4,
    // which is the one byte set.
    EXPECT_EQ(readFile("TipsFile"),
              (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The next launch reads the file: the tip stays silent.
    KvoTips::seen[1] = 0;
    KvoTips::load();
    EXPECT_EQ(KvoTips::seen[1], 1);
    EXPECT_EQ(KvoTips::displayTip(scene, 1), nullptr);
    // Turning tips off silences slots that were not shown yet; resetting makes them available
    // again, each for one showing.
    KvoTips::turnTipsOff();
    for (int slot : {0, 2, 4}) EXPECT_EQ(KvoTips::displayTip(scene, slot), nullptr);
    KvoTips::resetTips();
    EXPECT_NE(KvoTips::displayTip(scene, 4), nullptr);
    EXPECT_EQ(KvoTips::displayTip(scene, 4), nullptr);
}

TEST_F(TipsTest, ShortFileIsRebuiltAndBadSlotsWriteNothing) {
    writeFile("TipsFile", std::vector<uint8_t>(12, 1));
    KvoTips::load();
    // Twelve bytes are too few for the five flags. None of the ones are taken over: the flags go
    // to zero and a full file of 20 zero bytes is written.
    EXPECT_EQ(readFile("TipsFile"), std::vector<uint8_t>(20, 0));
    for (int s : KvoTips::seen) EXPECT_EQ(s, 0);
    fs::remove(data.path() / "TipsFile");
    KvoTips::load();  // a missing file leaves the flags
    // Valid slots run from 0 to 4. These calls return null before anything is saved, so the file
    // removed above does not come back.
    for (int slot : {5, -1, 1000}) EXPECT_EQ(KvoTips::displayTip(scene, slot), nullptr);
    EXPECT_FALSE(fs::exists(data.path() / "TipsFile"));
}

TEST_F(TipsTest, DialogWidthsAndFittedBody) {
    // Widths before scaling, indexed by slot, so the entries for 1 and 3 are there to keep the
    // places right.
    const float base[5] = {410, 410, 420, 410, 420};
    for (int slot : {0, 2, 4}) {
        FlexDialog* d = KvoTips::displayTip(scene, slot);
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->getConfig().width, scaled(base[slot]));
        EXPECT_TRUE(d->getConfig().fitToBody);
        EXPECT_EQ(d->getConfig().bodyAnchor, kv::Vec2(0.5f, 0.5f));
    }
}

TEST_F(TipsTest, EveryTipFitsItsScreenAndItsButtonCanBePressed) {
    for (const DeviceSize& size : kDeviceSizes) {
        SCOPED_TRACE(size.name);
        start(size.width, size.height);
        // The tips shown at the previous size are marked as seen, and without the reset they would
        // return null here.
        KvoTips::resetTips();
        for (int slot : {0, 1, 2, 4}) {
            SCOPED_TRACE(slot);
            FlexDialog* d = KvoTips::displayTip(scene, slot);
            ASSERT_NE(d, nullptr);
            probe.runFrames(1);
            const kv::Rect frame = d->getFramePanel()->getWorldBoundingBox();
            EXPECT_GE(frame.getMinY(), 0);
            EXPECT_LE(frame.getMaxY(), float(size.height));
            EXPECT_GE(frame.getMinX(), 0);
            EXPECT_LE(frame.getMaxX(), float(size.width));
            // A body taller than the room scrolls: its last lines can be
            // brought into view, and then the button still takes the tap.
            kv::Label* body = d->getBodyLabel();
            ASSERT_NE(body, nullptr);
            // Only a body that is too tall has this view, so finding one requires the text to be
            // higher than its window.
            if (kv::Node* view = d->getInnerPanel()->getChildByName("bodyScroll")) {
                EXPECT_GT(body->getContentSize().height, view->getBoundingBox().size.height);
                EXPECT_EQ(cutBodyLine(d), "");
                // The probe scrolls to a node, not to a position, so a strip one unit high is
                // added to the body to stand for its end.
                kv::Node* end = kv::Node::create();
                end->setContentSize(kv::Size(body->getContentSize().width, 1));
                body->addChild(end);
                ASSERT_TRUE(probe.scrollTo(end)) << probe.error();
            }
            ASSERT_TRUE(probe.tapText("Thanks")) << probe.error();
            // Each tip has to be closed before the next one opens, or its button would still be
            // there for the next tap on the same text.
            EXPECT_FALSE(DialogLayer::displayingDialog);
        }
    }
}

TEST_F(DialogTest, ALongBodyScrollsAndAFrameSetPastTheEdgeComesBack) {
    for (const DeviceSize& size : kDeviceSizes) {
        SCOPED_TRACE(size.name);
        start(size.width, size.height);
        // The recorder from SetUp belonged to the scene before start(), and a new one also begins
        // with an empty list for this size.
        rec = TapRecorder::create();
        scene->addChild(rec);
        DialogConfig_s cfg;
        cfg.title = "Long";
        cfg.fitToBody = true;
        cfg.okLabel = "Ok";
        cfg.width = 2 * visibleSize().width;  // wider than the screen
        for (int i = 0; i < 60; ++i) cfg.body += "A line of the body\n";
        cfg.anchor = {0.5f, 0};
        // The frame's bottom is placed at 80 percent of the height, which leaves a fifth of the
        // screen above it. Sixty lines need more, so the dialog has to move the frame down and
        // scroll the body.
        cfg.position = {visibleSize().width / 2, visibleSize().height * 0.8f};
        FlexDialog* d = open(cfg);
        probe.runFrames(1);
        const kv::Rect frame = d->getFramePanel()->getWorldBoundingBox();
        EXPECT_LE(frame.size.width, visibleSize().width);
        EXPECT_GE(frame.getMinY(), 0);
        EXPECT_LE(frame.getMaxY(), visibleSize().height);
        EXPECT_NE(d->getInnerPanel()->getChildByName("bodyScroll"), nullptr);
        // An arrow tells that the text goes on below, until its end shows;
        // the lines above it show whole.
        ASSERT_NE(d->getMoreBelowSign(), nullptr);
        EXPECT_TRUE(d->getMoreBelowSign()->isVisible());
        // The lines are checked both before and after scrolling, since the window could cut a line
        // at either position.
        EXPECT_EQ(cutBodyLine(d), "");
        kv::Node* end = kv::Node::create();
        end->setContentSize(kv::Size(d->getBodyLabel()->getContentSize().width, 1));
        d->getBodyLabel()->addChild(end);
        ASSERT_TRUE(probe.scrollTo(end)) << probe.error();
        probe.runFrames(60);
        EXPECT_FALSE(d->getMoreBelowSign()->isVisible());
        EXPECT_EQ(cutBodyLine(d), "");
        ASSERT_TRUE(probe.tapText("Ok")) << probe.error();
        // Just one name is expected: scrolling the body must not press a button on the way.
        EXPECT_EQ(rec->names, std::vector<std::string>{"-1"});
    }
}

}  // namespace
}  // namespace kvtest
