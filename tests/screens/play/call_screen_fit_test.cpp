// The texts of the call screens on the smallest screen (480 x 320): the tab
// strips' headings and values and the clock dialog's captions keep their
// words and stay inside their tab or panel, drawn smaller where they must;
// and the Coverage tab's note keeps between its rows on every size.
#include <gtest/gtest.h>

#include <cstring>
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
#include "ui/kvo_tips.h"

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
        launch(size.first, size.second);
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.hard_core = 1;
        game.offcall.kind = kKindPass;
        for (int32_t& seen : KvoTips::seen) seen = 1;
        userPrefs[kPrefPlayCallingMode] = 0;
        scene_registry().add(OCSTATE, [](const SceneRequest&) {});
        currentDefcallTab = 1;
        runStates({DCSTATE});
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
