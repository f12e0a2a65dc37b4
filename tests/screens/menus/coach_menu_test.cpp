// The coach menu of the play diagram, offence and defence, hard core and
// casual, at each device class: its rows and their info buttons lie inside
// the menu and keep apart; the hard-core defence's info buttons stand just
// outside its right edge, beside their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "support/screen_fixture.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

class CoachMenuTest : public ScreenFixture {
  protected:
    /// What runs out of the menu or over a neighbour, as text; empty when all fits.
    static std::string misfits(kv::Node* menu, bool info_outside) {
        std::string out;
        const kv::Rect m = menu->getWorldBoundingBox();
        const std::vector<kv::Node*>& parts = menu->getChildren();
        for (size_t a = 0; a < parts.size(); ++a) {
            const kv::Rect ra = parts[a]->getWorldBoundingBox();
            const std::string& name = parts[a]->getName();
            const bool info =
                name.size() > 4 && name.compare(name.size() - 4, 4, "Info") == 0 && info_outside;
            const float left = info ? m.getMaxX() : m.getMinX();
            const float right = info ? m.getMaxX() + ra.size.width : m.getMaxX();
            if (ra.getMinX() < left - 0.5f || ra.getMaxX() > right + 0.5f ||
                ra.getMinY() < m.getMinY() - 0.5f || ra.getMaxY() > m.getMaxY() + 0.5f)
                out += "[" + name + " out]";
            for (size_t b = a + 1; b < parts.size(); ++b) {
                const kv::Rect rb = parts[b]->getWorldBoundingBox();
                if (std::min(ra.getMaxX(), rb.getMaxX()) - std::max(ra.getMinX(), rb.getMinX()) >
                        0.5f &&
                    std::min(ra.getMaxY(), rb.getMaxY()) - std::max(ra.getMinY(), rb.getMinY()) >
                        0.5f)
                    out += "[" + parts[a]->getName() + " over " + parts[b]->getName() + "]";
            }
        }
        return out;
    }
};

TEST_F(CoachMenuTest, RowsAndInfoButtonsStayInsideTheMenu) {
    const struct {
        const char* what;
        int16_t state;
        uint8_t hard_core;
        int infos;          ///< info buttons the menu holds
        bool info_outside;  ///< they stand just outside its right edge
    } kMenus[] = {{"hard-core offence", OCSTATE, 1, 1, false},
                  {"casual offence", OCSTATE, 0, 1, false},
                  {"hard-core defence", DCSTATE, 1, 2, true},
                  {"casual defence", DCSTATE, 0, 1, false}};
    for (auto [w, h] : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        for (const auto& k : kMenus) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " " << k.what);
            launch(w, h);
            game.comp_controlled[0] = game.comp_controlled[1] = 0;
            game.hard_core = k.hard_core;
            game.possession = 0;
            game.down = 1;
            game.to_go = 10;
            game.ball_on = 30;
            game.offcall = offcall_s{};
            game.offcall.kind = kKindRun;
            for (int32_t& seen : KvoTips::seen) seen = 1;
            userPrefs[kPrefPlayCallingMode] = 1;
            interfaceMode = 1;
            scene_registry().add(k.state == OCSTATE ? DCSTATE : OCSTATE,
                                 [](const SceneRequest&) {});
            runStates({k.state});
            ASSERT_TRUE(probe.tap("content/coach")) << probe.error();
            kv::Node* menu = probe.find("playerMenu");
            ASSERT_NE(menu, nullptr);
            int infos = 0;
            for (kv::Node* n : menu->getChildren())
                infos += n->getName().size() > 4 &&
                         n->getName().compare(n->getName().size() - 4, 4, "Info") == 0;
            EXPECT_EQ(infos, k.infos);
            EXPECT_EQ(misfits(menu, k.info_outside), "");
        }
    }
}

}  // namespace
}  // namespace kvtest
