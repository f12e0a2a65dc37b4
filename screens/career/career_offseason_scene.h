// The offseason ratings review (state 112): the user's team after the
// players have aged, every rating compared with the season before, read
// only; "Advance to the Draft!" starts the draft.
#pragma once

#include "screens/career/career_roster_management_scene.h"

class CareerOffseasonScene : public CareerRosterManagementScene {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerOffseasonScene>(); }

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "scrollPositionForCareerOffseasonRoster"; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void clickAdvanceOption(kv::Ref* sender, Event event) override;
    void clickAdvanceButton(kv::Ref* sender, Event event) override;
    void prework() override;
    void addBanner() override;
    void addAdvanceButton() override;
    void addTabMessage() override {}

    static int resetScrollerToTop;
};
