// The base screen and the scrolling screen: the build, the tab bar, the
// guarded navigation, the dialogs and the notice, and the list geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/user_default.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/kvo_base_layer.h"
#include "ui/kvo_scroll_layer.h"
#include "ui/screen_hooks.h"
#include "ui/ui_fixture.h"

namespace kvtest {
namespace {

// A screen whose tab buttons a test picks before it is built.
struct Picks {
    // Leaves the options exactly as the base class sets them; the other picks are then ignored.
    bool keepBaseOptions = false;
    bool stats = false, replay = false, tabBarOnly = false;
};
// Globals, because kvoCreateScene takes no arguments for the screen: a test sets its picks first
// and the screen reads them while it is being built.
Picks picks;
int backTaps = 0;
int settingsOpened = 0;

class TestScreen : public KvoBaseLayer {
  public:
    void setIncludeOptions() override {
        if (picks.keepBaseOptions) return KvoBaseLayer::setIncludeOptions();
        // The base runs first and the three flags are overwritten after it. A flag that is not
        // picked becomes 0, whatever the base chose.
        KvoBaseLayer::setIncludeOptions();
        includeStats = picks.stats ? 1 : 0;
        includeReplay = picks.replay ? 1 : 0;
        includeTabBar = picks.tabBarOnly ? 1 : 0;
    }
    // Counts the call and does not pass it on to the base, so the back action can be observed
    // without leaving the screen.
    void tapBackButton(kv::Ref*, Event) override { ++backTaps; }
};

class BaseLayerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The globals outlive each test, so they are reset here before the next screen is built.
        picks = Picks{};
        backTaps = 0;
        settingsOpened = 0;
        initStates();
        // KOSTATE lies below MAINSTATE, so a test can tell from top() and prevState() whether a
        // state was pushed, popped or left alone.
        push(KOSTATE);
        push(MAINSTATE);
    }
    // Makes the screen's scene the running one, runs a frame and returns the screen, the scene's
    // first child. The cast gives null if that child is of another type. Each call replaces the
    // scene, so tests work only with the pointer from their latest build.
    template <class T = TestScreen>
    T* build() {
        kv::Scene* s = kvoCreateScene<T>();
        kv::Director::getInstance()->replaceScene(s);
        probe.runFrames(1);
        return dynamic_cast<T*>(s->getChildren().at(0));
    }
};

TEST_F(BaseLayerTest, TwoQuickTapsOnStatsPushOnce) {
    picks.stats = true;
    TestScreen* s = build();
    ASSERT_NE(s->tabLayer, nullptr);
    ASSERT_TRUE(probe.tapText("Stats")) << probe.error();
    // The button is still found and tapped the second time, but the tap must have no effect.
    ASSERT_TRUE(probe.tapText("Stats")) << probe.error();
    EXPECT_EQ(top(), GAMESTATSTATE);
    // A second push would have put GAMESTATSTATE here as well.
    EXPECT_EQ(prevState(), MAINSTATE);
    EXPECT_EQ(s->tapsEnabled, 0);
}

TEST_F(BaseLayerTest, TabBarNeedsAFlag) {
    picks.keepBaseOptions = true;
    TestScreen* plain = build();
    EXPECT_EQ(plain->tabLayer, nullptr);
    EXPECT_EQ(plain->getChildByName("tabLayer"), nullptr);
    kv::Node* n = kv::Node::create();
    plain->addTabButtonAtPosition(n, 7, 3);  // outside the six positions: the centre
    EXPECT_EQ(n->getParent(), plain);
    EXPECT_FLOAT_EQ(n->getPositionX(), screenCenterX());
    EXPECT_EQ(n->getLocalZOrder(), 6);
    // Drops keepBaseOptions, which would otherwise hide the two picks set next.
    picks = Picks{};
    picks.tabBarOnly = true;
    picks.replay = true;  // no play yet: no Replay button
    TestScreen* bar = build();
    ASSERT_NE(bar->tabLayer, nullptr);
    EXPECT_EQ(bar->tabLayer->getChildrenCount(), 1u);  // the background strip alone
    EXPECT_FLOAT_EQ(bar->tabLayer->getPositionY(), 0);
    EXPECT_EQ(bar->tabLayer->getLocalZOrder(), 6);
}

TEST_F(BaseLayerTest, BackgroundFollowsTheWeather) {
    const std::pair<int, const char*> cases[] = {{0, "stadium.jpg"},
                                                 {1, "stadium_rain.jpg"},
                                                 {2, "stadium_rain.jpg"},
                                                 {3, "stadium_snow.jpg"}};
    for (auto [precipitation, file] : cases) {
        // Set before the build, by the end of which the background sprite exists. Values 1 and 2
        // share the rain picture.
        game.precipitation = static_cast<int8_t>(precipitation);
        TestScreen* s = build();
        EXPECT_EQ(s->backgroundImageName(), file);
        ASSERT_NE(s->backgroundSprite, nullptr);
        EXPECT_EQ(s->backgroundSprite->getPosition(), screenCenter());
    }
}

TEST_F(BaseLayerTest, ClosingTheAlertTwiceTouchesNothingRemoved) {
    TestScreen* s = build();
    s->displayAlert("Note", "Something happened.", "Ok");
    ASSERT_NE(s->currentDialog.get(), nullptr);
    EXPECT_TRUE(DialogLayer::displayingDialog);
    // Another dialog opens over it; closing the alert twice leaves it alone.
    DialogConfig_s other;
    FlexDialog* second = FlexDialog::create(other);
    s->addChild(second, 26, "second");
    s->tapAlertCloseButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.runFrames(1);  // the closed dialog is released
    // The flag is static, one for all dialogs. It is set by hand to stand for the second dialog
    // still showing, so a repeated close that cleared it would be noticed below.
    DialogLayer::displayingDialog = true;
    s->tapAlertCloseButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(DialogLayer::displayingDialog);
    EXPECT_NE(s->getChildByName("second"), nullptr);
    EXPECT_EQ(s->currentDialog.get(), nullptr);
}

TEST_F(BaseLayerTest, ReplayButtonKeepsToTheDrivesThatExist) {
    // Every drive gets its own seed, so the seed that reaches play_display tells which drive was
    // chosen.
    for (int i = 0; i < kMaxDrives; ++i)
        game.drives[i].scoring_play.seed = 1000u + static_cast<uint32_t>(i);
    game.animation_state = 2;
    game.conversion_pending = 1;
    game.drive_count = 50;  // damaged: beyond the table
    TestScreen* s = build();
    s->tapReplayButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    // A count of 50 is held to the table's size, so the last entry is replayed and nothing beyond
    // it is read.
    EXPECT_EQ(game.play_display.seed, 1000u + kMaxDrives - 1);
    EXPECT_NE(top(), MAINSTATE);  // the replay's states went on
    EXPECT_EQ(animationMode, 1);
    // The replay pushed states of its own; the stack is set up again so that the next check of
    // top() starts from MAINSTATE.
    initStates();
    push(KOSTATE);
    push(MAINSTATE);
    // With a negative count there is no drive to pick, and the tap must leave the state as it was.
    game.drive_count = -1;
    TestScreen* again = build();
    again->tapReplayButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(top(), MAINSTATE);
    EXPECT_EQ(again->tapsEnabled, 1);  // nothing to replay: taps stay on
}

TEST_F(BaseLayerTest, PassAndPlayNoticeTitle) {
    // A name ending in s or S takes a bare apostrophe: "Harbor Gulls" and "OUTLAWS". "Mesa
    // Drifter" ends in another letter and gets 'S, with a capital S.
    struct Case {
        const char* club;
        const char* title;
    } cases[] = {{"Harbor Gulls", "Harbor Gulls' Turn"},
                 {"Mesa Drifter", "Mesa Drifter'S Turn"},
                 {"OUTLAWS", "OUTLAWS' Turn"},
                 {"", "'S Turn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club);
        std::memset(team[1].h.name, 0, sizeof team[1].h.name);
        std::snprintf(team[1].h.name, sizeof team[1].h.name, "%s", c.club);
        game.team_idx[1] = 5;
        game.possession = 1;
        // Both flags are raised so the test can show that just one is cleared. Side 1 has
        // possession, so its notice clears notify_offense and leaves notify_defense at 1.
        game.notify_offense = game.notify_defense = 1;
        TestScreen* s = build();
        s->notifyPlayerTurn(1);
        probe.runFrames(1);
        EXPECT_NE(probe.findByText(c.title), nullptr);
        EXPECT_NE(probe.findByText("(tap to continue)"), nullptr);
        EXPECT_EQ(game.notify_offense, 0);
        EXPECT_EQ(game.notify_defense, 1);
        EXPECT_EQ(s->turnNoticeShown, 1);
        probe.tapAt(screenCenter());  // the notice goes at the first tap
        EXPECT_EQ(probe.findByText(c.title), nullptr);
        // Dismissing the notice does not reset this mark.
        EXPECT_EQ(s->turnNoticeShown, 1);
    }
}

TEST_F(BaseLayerTest, QuitOptions) {
    // Both sides start under computer control, which makes it visible whether an answer changed
    // anything: the refusal must leave side 0 at 1, quitting must set it to 0.
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    game.save_slot = -1;
    TestScreen* s = build();
    s->displayQuitOptions();
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Oops, Don't Quit!")) << probe.error();
    EXPECT_FALSE(DialogLayer::displayingDialog);
    EXPECT_EQ(game.comp_controlled[0], 1);
    // One more state on the stack. Quitting has to take it off again, back to MAINSTATE with
    // KOSTATE below.
    push(OCSTATE);
    s->displayQuitOptions();
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Don't Save, Just Quit")) << probe.error();
    EXPECT_EQ(top(), MAINSTATE);
    EXPECT_EQ(prevState(), KOSTATE);
    EXPECT_EQ(game.comp_controlled[0], 0);  // side 0 is the user's again
}

TEST_F(BaseLayerTest, SimRestOfGameAndBackKey) {
    TestScreen* s = build();
    s->clickSimRestOfGame(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    // A frame runs before the dialog is used, here as in the other dialog tests.
    probe.runFrames(1);
    // The back key does nothing while a dialog shows.
    s->onKeyReleased(kv::KeyCode::Escape, nullptr);
    EXPECT_EQ(backTaps, 0);
    ASSERT_TRUE(probe.tapText("Yes, Finish this thing!")) << probe.error();
    EXPECT_EQ(game.comp_controlled[0], 1);
    EXPECT_EQ(game.comp_controlled[1], 1);
    // The same key works again once the answer has closed the dialog, so backTaps goes from 0 to
    // 1.
    s->onKeyReleased(kv::KeyCode::Escape, nullptr);
    EXPECT_EQ(backTaps, 1);
}

// Takes the place of the function that makes the settings dialog. It counts the calls and returns
// null, so no dialog is created.
DialogLayer* settings_stand_in() {
    ++settingsOpened;
    return nullptr;
}

TEST_F(BaseLayerTest, SettingsOnlyOnTouchUpInsideAndHeaderAndBanner) {
    kvo_screen_hooks.settingsDialog = &settings_stand_in;
    TestScreen* s = build();
    // Pressing down alone must not open the settings; the count moves only with the release inside
    // the button.
    s->tapSettingsButton(nullptr, kv::Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(settingsOpened, 0);
    s->tapSettingsButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(settingsOpened, 1);
    kvo_screen_hooks = KvoScreenHooks{};
    game.team_idx[0] = 1;
    std::strcpy(team[0].h.name, "Harbor Gulls");
    s->addHeader("", false);
    ASSERT_NE(s->headerLabel, nullptr);
    EXPECT_EQ(s->headerLabel->getString(), "Harbor Gulls has the ball under clear skies");
    // 74 down from the top and 12 up again, each scaled on its own: 62 scaled units below the top
    // edge.
    EXPECT_FLOAT_EQ(s->headerLabel->getPositionY(), screenTopY() - scaled(74) + scaled(12));
    EXPECT_EQ(s->headerLabel->getColor(), kv::Color3B(255, 228, 2));
    // Comes before addBannerLayer, which is handed the bannerHeight set here.
    s->setBannerHeight();
    s->addBannerLayer(s->bannerHeight, "Week 3", kv::Color3B::BLACK, 0.9f);
    ASSERT_NE(s->bannerLabel, nullptr);
    EXPECT_FLOAT_EQ(s->bannerLabel->getPositionY(), scaled(52) - scaled(4));
    EXPECT_EQ(s->bannerLayer->getLocalZOrder(), 5);
}

// Scrolling screens.
class TestList : public KvoScrollLayer {
  public:
    // The key under which the scroll position is kept in UserDefault; the position test reads and
    // writes the same key.
    std::string screenKey() override { return "testListScroll"; }
    void setScrollReset(int f) override { reset = f; }
    bool shouldScrollToTop() override { return reset != 0; }
    // Gives the list a content height without real rows. The size is set before resetScrollview,
    // so that the offset and the bar are worked out from the new height.
    void fill(float content_height) {
        clearScrollContent();
        scrollView->setContentSize(kv::Size(visibleSize().width, content_height));
        resetScrollview();
    }
    // Static, so the request to start at the top outlives the screen that made it and reaches the
    // next one built.
    static int reset;
};
int TestList::reset = 0;

class ScrollLayerTest : public BaseLayerTest {};

TEST_F(ScrollLayerTest, BarOnlyForContentTallerThanTheView) {
    TestList* l = build<TestList>();
    l->addScrollviewComponents();
    float vh = l->scrollHeight;
    // Nothing, half a view and exactly one view: the bar stays hidden in all three, the equal
    // height included.
    for (float h : {0.0f, vh / 2, vh}) {
        SCOPED_TRACE(h);
        l->fill(h);
        EXPECT_FALSE(l->scrollBar->isVisible());
        EXPECT_FALSE(l->scrollTrack->isVisible());
        // The bar's height depends on the view's share of the content; at content height 0 that
        // must not turn into an infinite or undefined size.
        EXPECT_TRUE(std::isfinite(l->scrollBar->getContentSize().height));
        // A short list stays pinned to the top.
        EXPECT_FLOAT_EQ(l->scrollView->getContentOffset().y, vh - h);
    }
    l->fill(vh * 4);
    EXPECT_TRUE(l->scrollBar->isVisible());
    // The view shows a quarter of the content, so the bar takes a quarter of the view's height.
    EXPECT_FLOAT_EQ(l->scrollBar->getContentSize().height, vh / 4);
    EXPECT_FLOAT_EQ(l->scrollView->getContentOffset().y, vh - vh * 4);  // at the top
    EXPECT_FLOAT_EQ(l->scrollBar->getPositionY(), l->scrollTop);
}

TEST_F(ScrollLayerTest, SmallestClassGeometry) {
    // Starts again at 480 by 320 before the build, so the widths and positions below are those of
    // this size.
    start(480, 320);
    TestList* l = build<TestList>();
    l->addScrollviewComponents();
    EXPECT_FLOAT_EQ(l->scrollTrack->getContentSize().width, 8);
    EXPECT_FLOAT_EQ(l->scrollBar->getContentSize().width, 6);
    EXPECT_FLOAT_EQ(l->scrollBar->getPositionX(), 479);
    // 10 units in from the right edge: the track's 8 and 2 more.
    EXPECT_FLOAT_EQ(l->rightEdgeWithScrollbar(), 470);
    EXPECT_FLOAT_EQ(l->scrollTop, 320 - 51);
    EXPECT_FLOAT_EQ(l->scrollBottom, 40);
}

TEST_F(ScrollLayerTest, BackActsOncePerBuild) {
    // Two season states go on top of MAINSTATE. One Back uncovers SEASONMAINSTATE; if the second
    // tap acted too, MAINSTATE would be on top.
    push(SEASONMAINSTATE);
    push(SEASON_WEEK_STATE);
    TestList* l = build<TestList>();
    l->addBackButton("Back");
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Back")) << probe.error();
    ASSERT_TRUE(probe.tapText("Back")) << probe.error();
    EXPECT_EQ(top(), SEASONMAINSTATE);
    EXPECT_EQ(l->leavingForGood, 1);
}

TEST_F(ScrollLayerTest, PositionKeptUnlessLeftForGood) {
    kv::UserDefault* ud = kv::UserDefault::getInstance();
    // Static, so an earlier test may have left it at 1, and the list would then ask for the top.
    TestList::reset = 0;
    TestList* l = build<TestList>();
    l->addScrollviewComponents();
    const float vh = l->scrollHeight;
    l->fill(vh * 3);
    // With content of 3 * vh the offset runs from -2 * vh at the top to 0 at the bottom, so -vh is
    // the middle and cannot be mistaken for either end.
    l->scrollView->setContentOffset(kv::Vec2(0, -vh), false);
    runScene();  // the list leaves the stage for a detail screen
    EXPECT_FLOAT_EQ(ud->getFloatForKey("testListScroll"), -vh);
    TestList* back = build<TestList>();
    back->addScrollviewComponents();
    // Filling puts the list at its top, so recallScrollPosition has to come after it to bring the
    // stored offset back.
    back->fill(vh * 3);
    back->recallScrollPosition();
    EXPECT_FLOAT_EQ(back->scrollView->getContentOffset().y, -vh);
    // Called before the scene changes, so the list already knows that it is being left for good
    // when it goes off the stage.
    back->leaveScreenCompletely();
    runScene();
    EXPECT_EQ(TestList::reset, 1);  // the top next time, nothing stored
    EXPECT_FLOAT_EQ(ud->getFloatForKey("testListScroll"), -vh);
    // A stored value above 0 counts as the top.
    TestList::reset = 0;
    // Outside the valid range, which ends at 0. Recalling it must give the top, -2 * vh, and not
    // the nearest end, which is the bottom.
    ud->setFloatForKey("testListScroll", 25);
    TestList* fresh = build<TestList>();
    fresh->addScrollviewComponents();
    fresh->fill(vh * 3);
    fresh->recallScrollPosition();
    EXPECT_FLOAT_EQ(fresh->scrollView->getContentOffset().y, vh - vh * 3);
}

}  // namespace
}  // namespace kvtest
