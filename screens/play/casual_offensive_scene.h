// The casual offensive play call (OCSTATE, a human offence, casual calling):
// the coach picks only a play category and a play (with a few kick
// variants) from two short lists; the offensive coordinator completes the
// rest of the call (formation, strength, carrier, routes, blockers, motion)
// after every pick and again when the call is handed on. Everything else
// (set-up, autosave, Go and its checks, the Situation tab, the diagram
// interface) is the hard-core screen's.
#pragma once

#include <vector>

#include "screens/play/offensive_scene.h"

class CasualOffensiveScene : public OffensiveScene {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CasualOffensiveScene>(); }
    bool init() override;

    void tweakOffensiveCall(bool final_call) override;
    void clickSuggestPlay(kv::Ref* sender, Event event) override;
    void createTabbedPanel() override;
    void clickPlayTab(kv::Ref* sender, Event event) override;
    void clickOffcallPlayButton(kv::Ref* sender, Event event) override;
    void addPlayCategoryDialog() override;
    void addPlayDialog() override;
    void clickPlayCategory(kv::Ref* sender, Event event) override;
    void clickPlay(kv::Ref* sender, Event event) override;
    void setPlay(int code) override;
    /// The kicks are named by their kind alone, on the tab and on its button.
    void updatePlayTab() override;
    // The casual screen has no Formation, Ball Carrier or Blockers tab.
    void updateFormationTab() override {}
    void updateBallCarrierTab() override {}
    void updateBlockersTab() override {}

    /// The casual categories listed at that field position (yards to the
    /// goal line): no Punt inside the 25, no Fieldgoal beyond the 45.
    static std::vector<int> offeredCategories(int yards_to_goal);
    /// The codes a casual category lists at that field position.
    static std::vector<int> offeredPlays(int category, int yards_to_goal);
    /// The row of the play list that stands for the live call (-1: none,
    /// as for the quarterback sneak, which the casual lists do not offer).
    static int selectedPlayCode();

    CasualOffensiveScene() = default;
};
