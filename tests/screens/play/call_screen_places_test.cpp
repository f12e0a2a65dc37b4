// Where the call screens put their lists, menus and icons, measured on the
// screen at the four device classes: the offence's route list above its
// button, the defence's lists (34 a row and 2 between rows, at least 28
// clear of the screen's bottom), the defence's diagram icons and menus, and
// the scoreboard's football beside the timeouts of the side with the ball.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dispatch/state_machine.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/defensive_scene.h"
#include "screens/play/offensive_scene.h"
#include "support/call_screen_fixture.h"
#include "ui/device.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

/// A box on the screen in pixels: its left and bottom edges, width and height.
struct Box {
    float x, y, w, h;
};

/// One class's expected box.
struct AtClass {
    int w, h;
    Box box;
};

std::string text(const kv::Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f, %.1f)", static_cast<double>(r.getMinX()),
                  static_cast<double>(r.getMinY()), static_cast<double>(r.size.width),
                  static_cast<double>(r.size.height));
    return buf;
}

void expectBox(const kv::Node* n, const Box& want) {
    ASSERT_NE(n, nullptr);
    const kv::Rect r = n->getWorldBoundingBox();
    SCOPED_TRACE(text(r));
    EXPECT_NEAR(r.getMinX(), want.x, 0.1f);
    EXPECT_NEAR(r.getMinY(), want.y, 0.1f);
    EXPECT_NEAR(r.size.width, want.w, 0.1f);
    EXPECT_NEAR(r.size.height, want.h, 0.1f);
}

class CallScreenPlacesTest : public CallScreenFixture {
  protected:
    void prepare() override {
        game.hard_core = 1;
        game.ball_on = 30;
        game.offcall = offcall_s{};
        game.offcall.kind = kKindPass;
        game.offcall.play = kPlayShortPass;
        game.team_defcall[1] = defcall_s{};
        for (int32_t& seen : KvoTips::seen) seen = 1;
        currentDefcallTab = 0;
        currentOffcallTab = 0;
    }
    /// Runs `body` on a fresh launch at each class, with the expected box of
    /// that class from `table`.
    template <size_t N, class Body>
    void atEachClass(const AtClass (&table)[N], Body body) {
        for (const AtClass& c : table) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
            launchAtClass(c.w, c.h);
            afterLaunch();
            body(c.box);
        }
    }
    /// The defence's call screen, its diagram (1) or its tabs (0), and the
    /// menu or list the taps open.
    void openDefence(int interface, std::initializer_list<const char*> taps) {
        scene_registry().add(OCSTATE, [](const SceneRequest&) {});
        openCall(DCSTATE, interface);
        ASSERT_NE(running<DefensiveScene>(), nullptr);
        for (const char* t : taps) tap(t);
    }
};

// The route list opens beside the Ball Carrier tab's route button, its top
// at first twice the button's height less 2 above the button's top, then
// moved up a row at a time until it ends 40 above the screen's bottom, and
// kept 32 below the screen's top.
TEST_F(CallScreenPlacesTest, RouteListFromTheTabStandsTwoButtonHeightsOverTheButton) {
    // A short pass to the tight end: seven routes. The button stands at
    // (2, 45, 150, 32) base.
    const AtClass table[] = {{480, 320, {153, 36, 140, 252}},
                             {1136, 640, {306, 72, 280, 504}},
                             {1024, 768, {306, 134, 280, 504}},
                             {2048, 1536, {612, 268, 560, 1008}}};
    atEachClass(table, [&](const Box& want) {
        game.offcall.carrier = 5;
        scene_registry().add(DCSTATE, [](const SceneRequest&) {});
        openCall(OCSTATE, 0);
        ASSERT_NE(running<OffensiveScene>(), nullptr);
        tap("content/three");
        tap("content/contentPanel/route");
        expectBox(probe.find("dialogTouchLayer/specificsDialog"), want);
    });
}

// The defence's group list, and beside it the formation list of the
// current group (34 a row, 2 between rows); the shift list's six rows
// beside the shift button, moved up until they end 28 above the bottom.
TEST_F(CallScreenPlacesTest, DefenceListsCloseOnTheirRowsAndKeepClearOfTheBottom) {
    struct Lists {
        int w, h;
        Box groups, formations, shifts;
    };
    const Lists table[] = {
        {480, 320, {153, 116, 140, 112}, {293, 137, 140, 70}, {153, 31, 140, 214}},
        {1136, 640, {306, 232, 280, 224}, {586, 274, 280, 140}, {306, 62, 280, 428}},
        {1024, 768, {306, 360, 280, 224}, {586, 402, 280, 140}, {306, 190, 280, 428}},
        {2048, 1536, {612, 720, 560, 448}, {1172, 804, 560, 280}, {612, 380, 560, 856}},
    };
    for (const Lists& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchAtClass(c.w, c.h);
        afterLaunch();
        openDefence(0, {"content/contentPanel/formation"});
        expectBox(probe.find("dialogTouchLayer/categoryDialog"), c.groups);
        expectBox(probe.find("dialogTouchLayer/specificsDialog"), c.formations);
        openDefence(0, {"content/contentPanel/shift"});
        expectBox(probe.find("dialogTouchLayer/specificsDialog"), c.shifts);
    }
}

// The diagram's clock icon 14 in from the left, 65 below the top; the
// coach menu's bottom left 20 right of and 30 below the coach icon's
// corner, with the info buttons of its keys and difficulty rows just
// outside its right edge; the reports menu's top right 10 left of and 28
// above the reports icon's corner; the free safety's menu above him, lowered
// to 12 below the screen's top where it would reach higher.
TEST_F(CallScreenPlacesTest, DefenceDiagramIconsAndMenusStandWhereTheyArePlaced) {
    struct Places {
        int w, h;
        Box clock, coachMenu, keysInfo, difficultyInfo, reportsMenu, safetyMenu;
    };
    const Places table[] = {
        {480,
         320,
         {14, 235, 20, 20},
         {34, 24, 184, 265},
         {218, 144, 26, 26},
         {218, 115, 26, 26},
         {267, 105, 184, 178},
         {132.2f, 113, 204, 195}},
        {1136,
         640,
         {28, 470, 40, 40},
         {68, 48, 368, 530},
         {436, 288, 52, 52},
         {436, 230, 52, 52},
         {710, 210, 368, 356},
         {357.4f, 226, 408, 390}},
        {1024,
         768,
         {28, 598, 40, 40},
         {68, 48, 368, 530},
         {436, 288, 52, 52},
         {436, 230, 52, 52},
         {598, 338, 368, 356},
         {295.3f, 352.6f, 408, 390}},
        {2048,
         1536,
         {56, 1196, 80, 80},
         {136, 96, 736, 1060},
         {872, 576, 104, 104},
         {872, 460, 104, 104},
         {1196, 676, 736, 712},
         {590.5f, 706.9f, 816, 780}},
    };
    for (const Places& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchAtClass(c.w, c.h);
        afterLaunch();
        openDefence(1, {});
        expectBox(probe.find("content/clock"), c.clock);
        tap("content/coach");
        expectBox(probe.find("playerMenu"), c.coachMenu);
        expectBox(probe.find("playerMenu/keysInfo"), c.keysInfo);
        expectBox(probe.find("playerMenu/difficultyInfo"), c.difficultyInfo);
        openDefence(1, {"content/reports"});
        expectBox(probe.find("playerMenu"), c.reportsMenu);
        openDefence(1, {"content/diagram/field/defenseTaps/19"});
        expectBox(probe.find("playerMenu"), c.safetyMenu);
    }
}

// The football stands 2 beyond the end of the timeouts caption of the side
// with the ball (the home side's on the right), and as far from the
// caption's letters where they reach out of its box.
TEST_F(CallScreenPlacesTest, ScoreboardFootballStandsBesideTheTimeoutsOfTheSideWithTheBall) {
    struct Balls {
        int w, h;
        Box home, visitor;
    };
    // The visitor's caption begins with a letter that reaches 0.45 base
    // out of its box: the ball keeps 2 from that letter.
    const Balls table[] = {
        {480, 320, {437.1f, 273, 18, 12}, {24, 273, 18, 12}},
        {1136, 640, {1019.5f, 546, 36, 24}, {79.6f, 546, 36, 24}},
        {1024, 768, {926.2f, 672, 36, 24}, {60.9f, 672, 36, 24}},
        {2048, 1536, {1853.7f, 1344, 72, 48}, {121.4f, 1344, 72, 48}},
    };
    auto football = [this]() -> kv::Node* {
        kv::Node* board = probe.find("scoreboard");
        if (!board) return nullptr;
        for (kv::Node* n : board->getChildren())
            if (auto* sp = dynamic_cast<kv::Sprite*>(n);
                sp && sp->getSourceName() == "football1_24.png")
                return sp;
        return nullptr;
    };
    for (const Balls& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchAtClass(c.w, c.h);
        afterLaunch();
        scene_registry().add(DCSTATE, [](const SceneRequest&) {});
        for (int side : {0, 1}) {
            SCOPED_TRACE(side);
            game.possession = static_cast<int16_t>(side);
            openCall(OCSTATE, 0);
            expectBox(football(), side == 0 ? c.home : c.visitor);
        }
    }
}

}  // namespace
}  // namespace kvtest
