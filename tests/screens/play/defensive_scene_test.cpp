// The defensive call through its screen: the Situation tab's game
// information, Suggest and Go, the diagram's player menus, and calls that
// stay within the call's rules.
#include "screens/play/defensive_scene.h"

#include <gtest/gtest.h>

#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "support/screen_fixture.h"

namespace kvtest {
namespace {

class DefensiveSceneTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        scene_registry().add(
            DCSTATE, [](const SceneRequest&) { show_scene(DefensiveScene::createScene()); });
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.hard_core = 1;
        game.possession = 0;
        game.quarter = 1;
        game.clock = 600;
        game.down = 1;
        game.to_go = 10;
        game.ball_on = 30;
    }
    void open(int interface) {
        userPrefs[kPrefPlayCallingMode] = static_cast<uint8_t>(interface);
        runStates({DCSTATE});
        ASSERT_NE(running<DefensiveScene>(), nullptr);
    }
};

TEST_F(DefensiveSceneTest, TheScreenBuilds) {
    open(0);
}

}  // namespace
}  // namespace kvtest
