// The texts of the call screens on the smallest screen (480 x 320): the tab
// strips' headings and values and the clock dialog's captions keep their
// words and stay inside their tab or panel, drawn smaller where they must;
// and the Coverage tab's note keeps between its rows on every size.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/clock_dialog.h"
#include "screens/play/defensive_scene.h"
#include "screens/play/offensive_scene.h"
#include "support/screen_fixture.h"
#include "ui/flex_button.h"
#include "ui/kvo_tips.h"
#include "ui/label_fit.h"

namespace kvtest {
namespace {

class CallScreenFitTest : public ScreenFixture {
  protected:
    void SetUp() override {
        launch(480, 320);
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.hard_core = 1;
        game.possession = 0;
        game.quarter = 1;
        game.clock = 600;
        game.down = 1;
        game.to_go = 10;
        game.ball_on = 30;
        game.clock_running = 2;
        game.timeouts[0] = game.timeouts[1] = 3;
        for (int32_t& seen : KvoTips::seen) seen = 1;
        userPrefs[kPrefPlayCallingMode] = 0;
        // The longest names the league allows on both sides.
        for (int side = 0; side < 2; ++side) {
            std::strcpy(team[side].h.name, "Marrowgate Moonrakers");
            for (player_s& p : team[side].players) std::strcpy(p.c.last_name, "Vanderkellenberg");
        }
    }
    // Every visible label under `root` lies inside its own tab: returns the
    // texts that run out.
    static std::string outOfTab(kv::Node* tab) {
        std::string out;
        if (!tab) return "(no tab)";
        const kv::Rect t = tab->getWorldBoundingBox();
        for (const char* part : {"heading", "value"}) {
            auto* l = dynamic_cast<kv::Label*>(tab->getChildByName(part));
            if (!l) continue;
            const kv::Rect r = l->getWorldBoundingBox();
            if (r.getMinX() < t.getMinX() || r.getMaxX() > t.getMaxX())
                out += "[" + l->getString() + "]";
        }
        return out;
    }
    // The human defence's tabbed call screen at a class, on tab `tab` of a
    // pass, after `edit` has set the call up.
    void openDefenceTab(int w, int h, int tab, const std::function<void()>& edit = {}) {
        launch(w, h);
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.hard_core = 1;
        game.offcall.kind = kKindPass;
        if (edit) edit();
        for (int32_t& seen : KvoTips::seen) seen = 1;
        userPrefs[kPrefPlayCallingMode] = 0;
        scene_registry().add(OCSTATE, [](const SceneRequest&) {});
        currentDefcallTab = tab;
        runStates({DCSTATE});
    }
    static bool inside(kv::Node* n, kv::Node* box) {
        if (!n || !box) return false;
        const kv::Rect r = n->getWorldBoundingBox(), b = box->getWorldBoundingBox();
        return r.getMinX() >= b.getMinX() && r.getMaxX() <= b.getMaxX();
    }
    static std::string value(kv::Node* tab, const char* part) {
        auto* l = tab ? dynamic_cast<kv::Label*>(tab->getChildByName(part)) : nullptr;
        return l ? l->getString() : "(none)";
    }
};

TEST_F(CallScreenFitTest, DefenceTabStripKeepsItsTextsInsideTheTabs) {
    scene_registry().add(OCSTATE, [](const SceneRequest&) {});
    game.offcall = offcall_s{};
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayShortPass;
    currentDefcallTab = 0;
    // Three-Four with a pass focus in man coverage, all five blitzing, the
    // half-back's backup double-teamed.
    game.team_defcall[1] = defcall_s{};
    defcall_s& c = game.team_defcall[1];
    c.formation = 2;
    c.focus = 1;
    c.coverage = 0;
    for (int8_t& b : c.blitz) b = 1;
    runStates({DCSTATE});
    DefensiveScene* s = running<DefensiveScene>();
    ASSERT_NE(s, nullptr);
    game.defcall.keys = 2;
    game.defcall.keyed_man = 1;
    game.lineup[0][game.roles[1]] = 3;
    s->refreshTabbedContent();
    EXPECT_EQ(value(s->tabButtons[0], "value"), "Three-Four,Pass");
    EXPECT_EQ(value(s->tabButtons[3], "value"), "Vanderkellenberg*");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(outOfTab(s->tabButtons[i]), "") << i;
    // Changed on the Coverage tab's list as well as by a refresh.
    game.defcall.keys = 0;
    s->updateCoverageButton();
    s->updateClockButtons();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(outOfTab(s->tabButtons[i]), "") << i;
}

// The Coverage tab's note stands between its two rows on the larger
// screens, where its lines are taller than half the panel.
TEST_F(CallScreenFitTest, CoverageNoteStaysBetweenItsRows) {
    for (const auto& size : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(size.first);
        openDefenceTab(size.first, size.second, 1);
        ASSERT_NE(running<DefensiveScene>(), nullptr);
        kv::Node* note = probe.find("content/contentPanel/coverageNote");
        kv::Node* row = probe.find("content/contentPanel/coverage");
        kv::Node* suggest = probe.find("content/contentPanel/1");
        ASSERT_NE(note, nullptr);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(suggest, nullptr);
        const kv::Rect n = note->getWorldBoundingBox();
        EXPECT_LT(n.getMaxY(), row->getWorldBoundingBox().getMinY());
        EXPECT_GT(n.getMinY(), suggest->getWorldBoundingBox().getMaxY());
    }
}

// The Blitz tab in zone coverage: the note, then its button, both inside
// the panel; the button's caption whole inside the button and, where the
// panel has the room, on two lines as large as the note.
TEST_F(CallScreenFitTest, BlitzTabsManCoverageButtonKeepsItsCaptionAsLargeAsTheNote) {
    for (const auto& size :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(size.first);
        openDefenceTab(size.first, size.second, 2, [] { game.defcall.coverage = kCoverTwoDeep; });
        ASSERT_NE(running<DefensiveScene>(), nullptr);
        auto* note = dynamic_cast<kv::Label*>(probe.find("content/contentPanel/blitzNote"));
        auto* button = dynamic_cast<KvoFlexButton*>(probe.find("content/contentPanel/blitz"));
        kv::Node* panel = probe.find("content/contentPanel");
        ASSERT_NE(note, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(panel, nullptr);
        kv::Label* caption = button->getValueLabel();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Ok, Switch to Man Coverage");
        const kv::Rect b = button->getWorldBoundingBox(), c = caption->getWorldBoundingBox();
        EXPECT_GT(note->getWorldBoundingBox().getMinY(), b.getMaxY());
        EXPECT_GE(b.getMinY(), panel->getWorldBoundingBox().getMinY());
        EXPECT_TRUE(c.getMinX() >= b.getMinX() && c.getMaxX() <= b.getMaxX() &&
                    c.getMinY() >= b.getMinY() && c.getMaxY() <= b.getMaxY());
        EXPECT_GE(drawnLineHeight(caption), 0.85f * drawnLineHeight(note));
        EXPECT_TRUE(caption->shortenedFrom().empty());
    }
}

TEST_F(CallScreenFitTest, OffenceTabStripKeepsItsTextsInsideTheTabs) {
    scene_registry().add(DCSTATE, [](const SceneRequest&) {});
    runStates({OCSTATE});
    OffensiveScene* s = running<OffensiveScene>();
    ASSERT_NE(s, nullptr);
    // The half-back's backup carries: his name has a star.
    game.lineup[0][game.roles[1]] = 3;
    struct Case {
        int kind, play;
    };
    const Case cases[] = {
        {kKindPass, kPlayLongPass},
        {kKindRun, kPlaySweepRt},
        {kKindPunt, kPlayFakeKickPass},
        {kKindFieldGoal, kPlayFieldGoal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        game.offcall.carrier = 1;
        s->refreshTabbedContent();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(outOfTab(s->tabButtons[i]), "") << i;
    }
    EXPECT_EQ(value(s->tabButtons[1], "value"), "Fieldgoal");
}

TEST_F(CallScreenFitTest, DefenceClockDialogKeepsTheTimeoutCaptionWhole) {
    initStates();
    push(OCSTATE);
    pop();
    push(DCSTATE);
    ClockDialog* d = ClockDialog::create();
    ASSERT_NE(d, nullptr);
    kv::Director::getInstance()->getRunningScene()->addChild(d, 24, "clockDialog");
    probe.runFrames(1);
    ASSERT_NE(d->radioButtons[3], nullptr);
    EXPECT_EQ(d->radioButtons[3]->displayedText(),
              "Call Time Out Immediately (Clicking OK will send control back to Offense)");
    kv::Node* panel = d->radioButtons[3]->getParent();
    for (KvoButtonAndLabel* b : d->radioButtons) {
        if (!b) continue;
        EXPECT_TRUE(inside(b->getLabel(), panel)) << b->displayedText();
    }
    d->exit();
    probe.runFrames(1);
}

}  // namespace
}  // namespace kvtest
