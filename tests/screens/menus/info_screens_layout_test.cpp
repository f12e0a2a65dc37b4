// The scouting report's tabs, the saved games list and the developer screen
// at each device class: no label runs out of the visible area, a tab's
// caption stays inside its tab, and a saved game's texts inside their row.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/state_ids.h"
#include "engine/scroll_view.h"
#include "screens/menus/debug_scene.h"
#include "screens/menus/menus_fixture.h"
#include "screens/menus/saved_games_scene.h"
#include "screens/menus/scouting_scene.h"
#include "support/saved_game_fixture.h"

namespace kvtest {
namespace {

// Brings up eight views of the scouting, saved games and developer screens at three window sizes
// and walks the running scene's node tree, comparing the labels' world boxes with the window and
// with their parents. A table row names the state to push, a tab to tap and a check built from
// this template, whose instances serve as plain function pointers. The save is written before the
// state is pushed, so it is on disk when the saved games screen comes up.
template <class T>
bool is(kv::Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

class InfoScreensLayoutTest : public MenuScreensFixture {
  protected:
    void writeSaves() { writeLongestNamesSave(data.path()); }
    // One unit of slack on each side takes up rounding, and touching edges count as inside. On a
    // 480 wide screen a label may reach from -1 to 481, while one ending at 481.5 fails.
    static bool inside(const kv::Rect& r, const kv::Rect& box) {
        return r.getMinX() >= box.getMinX() - 1 && r.getMaxX() <= box.getMaxX() + 1 &&
               r.getMinY() >= box.getMinY() - 1 && r.getMaxY() <= box.getMaxY() + 1;
    }
    void checkScene(int w, int h) {
        kv::Rect screen(0, 0, float(w), float(h));
        // Held in a named std::function so that the lambda can call itself for the children.
        std::function<void(kv::Node*)> check = [&](kv::Node* n) {
            // The return comes before the children are visited, so a hidden node takes its whole
            // subtree out of the check.
            if (!n->isVisible()) return;
            auto* l = dynamic_cast<kv::Label*>(n);
            if (l && !l->getString().empty() && l->getString() != " ") {
                kv::Rect r = l->getWorldBoundingBox();
                EXPECT_TRUE(inside(r, screen))
                    << "\"" << l->getString() << "\" at " << r.getMinX() << "," << r.getMinY()
                    << " " << r.size.width << "x" << r.size.height;
                kv::Node* p = l->getParent();
                // rfind with position 0 is a prefix test: "tab1" matches, and so does "tabLayer",
                // which the next condition takes out again. The immediate parent alone decides
                // whether a label is boxed.
                bool boxed =
                    p && (p->getName().rfind("tab", 0) == 0 || p->getName() == "gamePanel");
                if (boxed && p->getName() != "tabLayer") {
                    EXPECT_TRUE(inside(r, p->getWorldBoundingBox()))
                        << "\"" << l->getString() << "\" out of its " << p->getName();
                }
            }
            if (dynamic_cast<kv::ScrollView*>(n)) {
                // Rows scrolled out of view may lie below; their texts stay in their rows.
                std::function<void(kv::Node*)> rows = [&](kv::Node* c) {
                    if (auto* rl = dynamic_cast<kv::Label*>(c);
                        rl && c->getParent()->getName() == "gamePanel") {
                        EXPECT_TRUE(inside(rl->getWorldBoundingBox(),
                                           c->getParent()->getWorldBoundingBox()))
                            << "\"" << rl->getString() << "\" out of its row";
                    }
                    for (kv::Node* k : c->getChildren()) rows(k);
                };
                rows(n);
                // Ends the walk at the scroll view, so labels inside it are not held to the
                // screen, only to a gamePanel parent.
                return;
            }
            for (kv::Node* c : n->getChildren()) check(c);
        };
        check(kv::Director::getInstance()->getRunningScene());
    }
};

TEST_F(InfoScreensLayoutTest, NothingOffScreenAtEveryClass) {
    for (auto [w, h] : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const struct {
            const char* what;
            int16_t state;
            const char* tab;           ///< a tab to open first, or null
            bool (*meant)(kv::Node*);  ///< the screen that must be running
        } kViews[] = {{"team ratings", SCOUT_ONE_TEAM_STATE, nullptr, is<ScoutingScene>},
                      {"offense", SCOUT_ONE_TEAM_STATE, "tab1", is<ScoutingScene>},
                      {"defense", SCOUT_ONE_TEAM_STATE, "tab2", is<ScoutingScene>},
                      {"kicking", SCOUT_ONE_TEAM_STATE, "tab3", is<ScoutingScene>},
                      {"returns", SCOUT_ONE_TEAM_STATE, "tab4", is<ScoutingScene>},
                      {"both teams", SCOUTSTATE, "tab1", is<ScoutingScene>},
                      {"saved games", SAVED_GAMES_STATE, nullptr, is<SavedGamesScene>},
                      {"developer", DEBUGSTATE, nullptr, is<DebugScene>}};
        for (const auto& v : kViews) {
            SCOPED_TRACE(v.what);
            // A new launch for each view keeps the tab opened for the previous row from carrying
            // over into this one.
            launchAtClass(w, h);
            toHome();
            writeSaves();
            pushAndShow(v.state);
            // The walk below checks whatever runs: it must be the screen meant.
            kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
            // The screen itself is the first child of the running scene, and the emptiness test
            // must come before front(). A failed assertion leaves the whole test, whereas the
            // expectations in checkScene carry on and report further labels.
            ASSERT_TRUE(scene && !scene->getChildren().empty() &&
                        v.meant(scene->getChildren().front()))
                << "the screen of state " << v.state << " is not running";
            if (v.tab) {
                ASSERT_TRUE(probe.tap(v.tab)) << probe.error();
            }
            probe.runFrames(1);
            checkScene(w, h);
        }
    }
}

}  // namespace
}  // namespace kvtest
