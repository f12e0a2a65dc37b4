// The play-calling screens' tests start from one situation: both sides
// coached by people, the home side with the ball on first and ten, ten
// minutes into the first quarter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings_files.h"
#include "records/game_record.h"
#include "support/screen_fixture.h"
#include "ui/diagram.h"

namespace kvtest {

class CallScreenFixture : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        afterLaunch();
    }
    void afterLaunch() override {
        setSituation();
        prepare();
    }
    /// What a derived fixture adds to the situation after each launch.
    virtual void prepare() {}
    void setSituation() {
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.possession = 0;
        game.quarter = 1;
        game.clock = 600;
        game.down = 1;
        game.to_go = 10;
    }
    /// Side 0 attacks the goal at spot 100.
    void setYardsToGoal(int L) { game.ball_on = static_cast<int16_t>(100 - L); }
    /// Runs the call state in the classic (0) or diagram (1) interface.
    void openCall(int16_t state, int interface) {
        userPrefs[kPrefPlayCallingMode] = static_cast<uint8_t>(interface);
        runStates({state});
    }
    /// Every position label of the diagram's men lies inside his symbol:
    /// the defence's hang on the men, the offence's sit over them.
    static void expectLettersInsideTheMen(Diagram* d) {
        ASSERT_NE(d, nullptr);
        int seen = 0;
        for (kv::Sprite* man : d->defenseMen) {
            if (!man || !man->isVisible()) continue;
            auto* l = dynamic_cast<kv::Label*>(man->getChildByName("label"));
            if (!l || l->getString().empty()) continue;
            ++seen;
            SCOPED_TRACE(man->getName() + " " + l->getString());
            const kv::Rect box = l->getBoundingBox();
            const kv::Size ms = man->getContentSize();
            EXPECT_LE(box.size.width, 0.7f * ms.width);
            EXPECT_GE(box.getMinX(), 0.0f);
            EXPECT_LE(box.getMaxX(), ms.width);
            EXPECT_GE(box.getMinY(), 0.0f);
            EXPECT_LE(box.getMaxY(), ms.height);
        }
        for (kv::Sprite* man : d->offenseMen) {
            if (!man || !man->isVisible() || !d->tapLabels) continue;
            auto* l = dynamic_cast<kv::Label*>(d->tapLabels->getChildByName(man->getName()));
            if (!l) continue;
            ++seen;
            SCOPED_TRACE(man->getName() + " " + l->getString());
            const kv::Rect box = l->getBoundingBox();
            const kv::Rect symbol = man->getBoundingBox();
            EXPECT_LE(box.size.width, 0.7f * symbol.size.width);
            EXPECT_TRUE(symbol.containsPoint({box.getMinX(), box.getMinY()}) &&
                        symbol.containsPoint({box.getMaxX(), box.getMaxY()}));
        }
        EXPECT_GT(seen, 0);
    }
    void tap(const std::string& path) {
        ASSERT_TRUE(probe.tap(path)) << path << ": " << probe.error();
        probe.runFrames(2);
    }
    /// The Punt and Fieldgoal categories are listed only where the spot
    /// allows them (no punt inside the 25, no field goal beyond the 45), on
    /// the screen's list and by the screen's own rule.
    template <class Screen>
    void expectKicksByFieldPosition(const std::string& play_tab, int punt, int field_goal) {
        struct Case {
            int L;
            bool punt, fieldGoal;
        };
        const Case cases[] = {
            {24, false, true}, {25, true, true}, {45, true, true}, {46, true, false}};
        const std::string list = "dialogTouchLayer/categoryDialog/";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.L);
            setYardsToGoal(c.L);
            openCall(OCSTATE, 0);
            ASSERT_NE(running<Screen>(), nullptr);
            if (!play_tab.empty()) tap(play_tab);
            tap("content/contentPanel/play");
            EXPECT_EQ(probe.find(list + std::to_string(punt)) != nullptr, c.punt);
            EXPECT_EQ(probe.find(list + std::to_string(field_goal)) != nullptr, c.fieldGoal);
            EXPECT_EQ(!Screen::offeredPlays(punt, c.L).empty(), c.punt);
            EXPECT_EQ(!Screen::offeredPlays(field_goal, c.L).empty(), c.fieldGoal);
        }
    }
};

}  // namespace kvtest
