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

namespace kvtest {
namespace {

template <class T>
bool is(kv::Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

class InfoScreensLayoutTest : public MenuScreensFixture {
  protected:
    /// A saves file whose first slot holds the current game with the
    /// league's longest team names on both sides.
    void writeSaves() {
        int longest = 0;
        for (int i = 1; i < kNumTeams; ++i)
            if (std::strlen(names[i]) > std::strlen(names[longest])) longest = i;
        std::vector<SavedGame_s> slots(kSavedGameSlots);
        std::memset(slots.data(), 0, slots.size() * sizeof(SavedGame_s));
        for (int i = 0; i < kSavedGameSlots; ++i) slots[i].slot = static_cast<uint8_t>(i);
        SavedGame_s& s = slots[0];
        s.used = 1;
        s.home_team = s.visitor_team = static_cast<uint8_t>(longest);
        s.game = game;
        s.game.team_idx[0] = s.game.team_idx[1] = static_cast<int16_t>(longest);
        s.game.stack_top = 1;
        s.game.state_stack[0] = KOSTATE;
        s.game.state_stack[1] = OCSTATE;
        s.game.quarter = 4;
        s.game.down = 4;
        s.game.to_go = 18;
        s.game.ball_on = 72;
        s.game.possession = 1;
        s.game.clock = 754;
        s.game.precipitation = 2;
        s.game.stats[0].own.points = 108;
        s.game.stats[1].own.points = 99;
        std::vector<uint8_t> bytes(slots.size() * sizeof(SavedGame_s));
        std::memcpy(bytes.data(), slots.data(), bytes.size());
        write_bytes(data.path() / "exhibition_saves", bytes);
    }
    static bool inside(const kv::Rect& r, const kv::Rect& box) {
        return r.getMinX() >= box.getMinX() - 1 && r.getMaxX() <= box.getMaxX() + 1 &&
               r.getMinY() >= box.getMinY() - 1 && r.getMaxY() <= box.getMaxY() + 1;
    }
    void checkScene(int w, int h) {
        kv::Rect screen(0, 0, float(w), float(h));
        std::function<void(kv::Node*)> check = [&](kv::Node* n) {
            if (!n->isVisible()) return;
            auto* l = dynamic_cast<kv::Label*>(n);
            if (l && !l->getString().empty() && l->getString() != " ") {
                kv::Rect r = l->getWorldBoundingBox();
                EXPECT_TRUE(inside(r, screen))
                    << "\"" << l->getString() << "\" at " << r.getMinX() << "," << r.getMinY()
                    << " " << r.size.width << "x" << r.size.height;
                kv::Node* p = l->getParent();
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
            launchAtClass(w, h);
            toHome();
            writeSaves();
            pushAndShow(v.state);
            // The walk below checks whatever runs: it must be the screen meant.
            kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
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
