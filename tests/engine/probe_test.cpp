// The probe's look-ups, dumps and typing; edit boxes.
#include <filesystem>
#include <fstream>

#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

using kv::Size;

// Small node trees are built in a running scene and then driven through the probe as a player
// would drive them, by path, by button text, by drag or by key. The fixture's runScene gives the
// scene, and addButton a button whose presses are counted through an int pointer, so a test can
// tell a tap that was reported from one that arrived. Refusals are checked through the false
// result and often through words in probe.error(). Where a test changes the tree between taps or
// moves a list by hand, it runs a frame before asking the probe again.
class ProbeTest : public EngineTest {};

TEST_F(ProbeTest, FindsByPathThroughUnnamedNodesAndByButtonText) {
    kv::Scene* scene = runScene();
    kv::Layer* screen = kv::Layer::create();  // screens are unnamed layers
    scene->addChild(screen);
    kv::Node* panel = kv::Node::create();
    screen->addChild(panel, 1, "panel");
    int taps = 0;
    kv::ControlButton* b = addButton(panel, {400, 400}, {160, 60}, &taps);
    b->setName("0");
    kv::Label* caption = kv::Label::createWithBMFont("test.fnt", "Yes, Save and Quit");
    caption->setPosition(80, 30);
    b->addChild(caption);
    kv::Label* header = kv::Label::createWithBMFont("test.fnt", "Quit this Game?");
    header->setPosition(400, 600);
    screen->addChild(header);

    // The path starts at "panel" though an unnamed layer stands between it and the scene, so the
    // look-up must pass through nodes without a name.
    EXPECT_EQ(probe.find("panel/0"), b);
    EXPECT_EQ(probe.find("panel/9"), nullptr);
    // The text belongs to the label, but the result is the button that holds it.
    EXPECT_EQ(probe.findByText("Yes, Save and Quit"), b);
    ASSERT_TRUE(probe.tapText("Yes, Save and Quit"));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(probe.tapText("Oops, Don't Quit!"));
    EXPECT_NE(probe.error().find("Oops"), std::string::npos);
    // This is not the order of adding: the header joins the screen after the panel, which has z 1,
    // and still comes first.
    EXPECT_EQ(probe.labels(), (std::vector<std::string>{"Quit this Game?", "Yes, Save and Quit"}));
    b->setVisible(false);
    EXPECT_FALSE(probe.tap("panel/0"));
}

TEST_F(ProbeTest, ScrollsAListByDragsUntilARowIsInView) {
    kv::Scene* scene = runScene();
    const Size vs = kv::Director::getInstance()->getVisibleSize();
    // 40 rows of 50 in a view of 300 between y 100 and 400; a button on the last.
    kv::Node* content = kv::Node::create();
    content->setContentSize(Size(vs.width, 2000));
    kv::ScrollView* view = kv::ScrollView::create(Size(vs.width, 300), content);
    view->setDirection(kv::ScrollView::Direction::VERTICAL);
    view->setPosition(0, 100);
    scene->addChild(view);
    std::vector<kv::Node*> rows;
    for (int i = 0; i < 40; ++i) {
        kv::Node* row = kv::Node::create();
        row->setContentSize(Size(vs.width, 50));
        // With y up, row 0 has its bottom at 1950, the top of the content, and row 39 at 0.
        row->setPosition(0, 2000 - 50 * (i + 1));
        content->addChild(row);
        rows.push_back(row);
    }
    int taps = 0;
    kv::ControlButton* last = addButton(rows.back(), {600, 25}, {100, 40}, &taps);
    // The view is 300 high and the content 2000, so the offset is -1700: row 0 then stands at 250
    // to 300 inside the view.
    view->setContentOffset(view->minContainerOffset());  // the first rows in view
    probe.runFrames(1);
    // The last row is still far below the view. This refusal shows that the later tap succeeds
    // because of the scrolling.
    EXPECT_FALSE(probe.tap(last));
    auto inView = [&](kv::Node* n) {
        const kv::Rect r = n->getWorldBoundingBox();
        // The view spans 100 to 400; half a unit of slack at each end allows for drags that stop
        // between whole units.
        return r.getMinY() >= 99.5f && r.getMaxY() <= 400.5f;
    };
    // Six rows fit at once, so this goes end to end, back to the middle, one row on, and to the
    // end again. It must finish on 39, whose button is tapped next.
    for (int i : {39, 0, 20, 21, 39}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(probe.scrollTo(rows[i])) << probe.error();
        EXPECT_TRUE(inView(rows[i]));
    }
    ASSERT_TRUE(probe.tap(last));
    EXPECT_EQ(taps, 1);
    // Nothing to drag: a node outside any scroll view.
    kv::Node* loose = kv::Node::create();
    scene->addChild(loose);
    EXPECT_FALSE(probe.scrollTo(loose));
    EXPECT_NE(probe.error().find("scroll view"), std::string::npos);
}

TEST_F(ProbeTest, RefusesWhatAPersonCouldNotPress) {
    kv::Scene* scene = runScene();
    const Size vs = kv::Director::getInstance()->getVisibleSize();
    int taps = 0;
    const struct {
        const char* what;
        kv::Vec2 at;  ///< bottom-left corner of a 100 x 40 button
        // Words the error must contain; null means that the tap must succeed.
        const char* why;
    } kCases[] = {
        {"whole on the screen", {300, 300}, nullptr},
        {"its rim above the top edge", {300, vs.height - 38}, "off the screen"},
        {"below the bottom edge", {300, -30}, "off the screen"},
        {"past the right edge", {vs.width - 60, 300}, "off the screen"},
    };
    // A small overhang is enough for a refusal: a button 40 high placed 38 below the top edge
    // sticks out by 2, although its middle is still on the screen.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        kv::ControlButton* b = addButton(scene, c.at, {100, 40}, &taps);
        // With the anchor in the corner, c.at is the bottom-left corner and the overhangs come out
        // as listed.
        b->setAnchorPoint({0, 0});
        b->setPosition(c.at);
        probe.runFrames(1);
        // The counter runs on through all the cases, so each one is measured from its own start.
        const int before = taps;
        EXPECT_EQ(probe.tap(b), c.why == nullptr);
        if (c.why) {
            EXPECT_NE(probe.error().find(c.why), std::string::npos) << probe.error();
        }
        EXPECT_EQ(taps, before + (c.why ? 0 : 1));
        b->removeFromParent();
    }
    // A panel drawn over a button hides it; a dimming layer does not.
    kv::ControlButton* b = addButton(scene, {300, 300}, {100, 40}, &taps);
    probe.runFrames(1);
    kv::LayerColor* dim = kv::LayerColor::create(kv::Color4B(0, 0, 0, 120), vs.width, vs.height);
    scene->addChild(dim, 5);
    probe.runFrames(1);
    EXPECT_TRUE(probe.tap(b)) << probe.error();
    // As large as the dimming layer, but fully opaque and with a name.
    kv::LayerColor* panel =
        kv::LayerColor::create(kv::Color4B(0, 0, 255, 255), vs.width, vs.height);
    scene->addChild(panel, 6, "panel");
    probe.runFrames(1);
    EXPECT_FALSE(probe.tap(b));
    EXPECT_NE(probe.error().find("covered by"), std::string::npos) << probe.error();
    // Nothing to scroll for a button that already shows whole outside a list.
    panel->removeFromParent();
    probe.runFrames(1);
    // True although no scroll view holds the button, while the empty loose node of the scrolling
    // test is refused.
    EXPECT_TRUE(probe.scrollTo(b)) << probe.error();
}

TEST_F(ProbeTest, DumpShowsTypeNameZTextRectVisibilityOpacity) {
    kv::Scene* scene = runScene();
    kv::Sprite* s = kv::Sprite::createWithSpriteFrameName("red.png");
    s->setPosition(100, 100);
    s->setOpacity(120);
    scene->addChild(s, 3, "figure");
    kv::Label* l = kv::Label::createWithBMFont("test.fnt", "Hi\nthere");
    l->setAnchorPoint({0, 0});
    l->setPosition(10, 20);
    l->setVisible(false);
    scene->addChild(l, -1, "note");
    // Children come by z, so the note at -1 precedes the figure added before it, and hidden nodes
    // are listed too. The newline is escaped to keep one line per node. The label measures 5 x 8
    // by 2 x 12; the sprite's 32 x 32 around (100, 100) starts at 84.
    EXPECT_EQ(probe.dump(),
              "Scene \"\" z=0 rect=(0.0,0.0,1024.0,768.0) visible=1 opacity=255\n"
              "  Label \"note\" z=-1 text=\"Hi\\nthere\" rect=(10.0,20.0,40.0,24.0) visible=0 "
              "opacity=255\n"
              "  Sprite \"figure\" z=3 rect=(84.0,84.0,32.0,32.0) visible=1 opacity=120\n");
}

// Writes each callback down as a string, so that one comparison checks both what was reported and
// in which order.
struct Typing : kv::EditBoxDelegate {
    std::vector<std::string> events;
    void editBoxEditingDidBegin(kv::EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(kv::EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(kv::EditBox*, const std::string& t) override {
        events.push_back("text " + t);
    }
    void editBoxReturn(kv::EditBox* b) override { events.push_back("return " + b->getText()); }
};

TEST_F(ProbeTest, EditBoxTakesTypingWithinItsLimits) {
    kv::Scene* scene = runScene();
    kv::EditBox* box =
        kv::EditBox::create(Size(300, 50), kv::Scale9Sprite::createWithSpriteFrameName("blue.png"));
    box->setPosition(400, 300);
    box->setMaxLength(5);
    box->setReturnType(kv::EditBox::KeyboardReturnType::DONE);
    Typing d;
    box->setDelegate(&d);
    scene->addChild(box, 0, "coach");
    ASSERT_TRUE(probe.type(box, "Coachman"));
    EXPECT_EQ(box->getText(), "Coach");
    // The typing arrives as one change, already cut to five characters, and the return follows the
    // end of editing.
    EXPECT_EQ(d.events, (std::vector<std::string>{"begin", "text Coach", "end", "return Coach"}));
    EXPECT_FALSE(box->isEditing());

    box->setText("");
    box->setInputMode(kv::EditBox::InputMode::NUMERIC);
    // The false keeps the box in editing, so that the Backspace below still reaches it.
    ASSERT_TRUE(probe.type(box, "a1b2c3", false));
    // Letters must not use up the length: cutting to five first would leave "a1b2c" and so only
    // "12".
    EXPECT_EQ(box->getText(), "123");
    probe.pressKey(kv::KeyCode::Backspace);
    EXPECT_EQ(box->getText(), "12");
    // The program may show a formatted value; only the length still limits it.
    box->setText("12:30:45");
    EXPECT_EQ(box->getText(), "12:30");
    probe.tapAt({900, 700});  // a tap elsewhere ends the editing
    EXPECT_FALSE(box->isEditing());
}

TEST_F(ProbeTest, EditBoxDrawsItsTextInTheTrueTypeFont) {
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "no TrueType font installed";
    std::filesystem::create_directories(share.path() / "fonts");
    // The copy has to be in place before the box draws its text. copy_file throws if the target
    // already exists.
    std::filesystem::copy_file(dejavu, share.path() / "fonts" / "arial.ttf");
    kv::Scene* scene = runScene();
    kv::EditBox* box = kv::EditBox::create(Size(300, 50), nullptr);
    box->setPosition(400, 300);
    box->setFontColor(kv::Color3B(255, 255, 0));
    scene->addChild(box);
    std::string empty = data.str() + "/empty.png", typed = data.str() + "/typed.png";
    ASSERT_TRUE(probe.savePng(empty));
    box->setText("Coach Brant");
    ASSERT_TRUE(probe.savePng(typed));
    // Only the text changes between the two pictures, so equal files would mean that it left no
    // trace.
    EXPECT_NE(read_bytes(empty), read_bytes(typed)) << "the typed text was not drawn";
}

}  // namespace
}  // namespace kvtest
