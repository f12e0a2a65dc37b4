// The developer screen: its switches show and flip their bytes, and a
// switch forces the next play's outcome and is cleared after that play.
#include "screens/menus/debug_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/state_ids.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/menus/menus_fixture.h"

namespace kvtest {
namespace {

class DebugSceneTest : public MenuScreensFixture {
  protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        toHome();
    }
};

TEST_F(DebugSceneTest, SwitchesShowAndFlipTheirBytes) {
    debug[3] = 1;
    pushAndShow(DEBUGSTATE);
    DebugScene* s = running<DebugScene>();
    ASSERT_NE(s, nullptr);
    // Row 5 is COMPLETED; its byte was set before the screen was built.
    for (int i = 0; i < DebugScene::kSwitches; ++i) {
        ASSERT_NE(s->switches[i], nullptr);
        EXPECT_EQ(s->switches[i]->isSelected(), i == 4) << i;
    }
    const struct {
        const char* caption;
        int byte;
    } kRows[] = {{"INTERCEPTED", 1}, {"TOUCHDOWN", 6}, {"Penalty versus return team", 14}};
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.caption);
        ASSERT_TRUE(probe.tapText(r.caption)) << probe.error();
        EXPECT_EQ(debug[r.byte], 1);
        ASSERT_TRUE(probe.tapText(r.caption)) << probe.error();
        EXPECT_EQ(debug[r.byte], 0);  // twice: off again
    }
    debug[12] = 7;  // any other value counts as on and flips to off
    s->updateCheckboxButtons();
    EXPECT_TRUE(s->switches[8]->isSelected());
    ASSERT_TRUE(probe.tapText("Penalty versus game.poss in phase 0")) << probe.error();
    EXPECT_EQ(debug[12], 0);
    EXPECT_FALSE(s->switches[8]->isSelected());
}

TEST_F(DebugSceneTest, ASwitchForcesTheNextPlayAndIsClearedAfterIt) {
    // A first-and-ten short pass of the home side, both sides coached, so
    // the play step stops at the results that follow it.
    game.comp_controlled[0] = game.comp_controlled[1] = 0;
    game.quarter = 1;
    game.clock = 600;
    game.possession = 0;
    game.ball_on = 30;
    game.down = 1;
    game.to_go = 10;
    game.offcall.kind = kKindPass;
    game.offcall.play = 12;
    game.offcall.carrier = 3;
    reinterpret_cast<int8_t*>(&game.offcall)[11 + 3] = 8;  // a slant
    game.defcall.formation = 0;
    game.defcall.coverage = 0;
    push(PLAYSTATE);
    pushAndShow(DEBUGSTATE);
    ASSERT_NE(running<DebugScene>(), nullptr);
    ASSERT_TRUE(probe.tapText("INTERCEPTED")) << probe.error();
    ASSERT_EQ(debug[1], 1);
    ASSERT_TRUE(probe.tapText("Back")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(game.result.result_code, 14);  // intercepted
    for (int b = 0; b < 17; ++b) EXPECT_EQ(debug[b], b == 15 ? 1 : 0) << b;
    EXPECT_NE(top(), PLAYSTATE);
}

}  // namespace
}  // namespace kvtest
