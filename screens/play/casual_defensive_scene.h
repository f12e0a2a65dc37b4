// The casual defensive play call (DCSTATE, a human defence, casual calling):
// the coach picks one of ten preset strategies, in a run and a pass group,
// instead of formation, coverage, focus, shift, keys and blitzers; against a
// punt or field goal only the kind of rush. The defensive coordinator turns
// the pick into a full call. Everything else (set-up, Go and the hand-off,
// the Situation tab, the diagram's clock and reports) is the hard-core
// screen's.
#pragma once

#include <string>

#include "screens/play/defensive_scene.h"

class CasualDefensiveScene : public DefensiveScene {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CasualDefensiveScene>(); }
    bool init() override;

    // Own operations.
    virtual void clickStrategyButton(kv::Ref* sender, Event event);
    virtual void clickStrategyCategory(kv::Ref* sender, Event event);
    virtual void clickStrategy(kv::Ref* sender, Event event);
    virtual void clickStrategyInfo(kv::Ref* sender, Event event);

    void prelogic() override;
    void tweakDefensiveCall() override;
    void createTabbedPanel() override;
    void updateFormationButton() override;
    void clickFormationTab(kv::Ref* sender, Event event) override;
    void updateFormationTab() override;
    void addFormationCategoryDialog() override;
    void addFormationDialog() override;
    // The casual screen has no Coverage, Key or Blitz tab.
    void updateCoverageTab() override {}
    void updateKeyTab() override {}
    void updateBlitzTab() override {}
    void clickPlayerOnDiagram(kv::Ref* sender, Event event) override;
    void clickCoachOnDiagram(kv::Ref* sender, Event event) override;

    /// The caption of the strategy (or rush) button for the live call.
    static std::string strategyCaption();
    /// The rush option's caption against a kick, else the strategy's title.
    static std::string formationTabText();

    CasualDefensiveScene() = default;

  private:
    /// The strategy button of a diagram menu (the rush button against a kick).
    KvoFlexButton* addStrategyRow(kv::Node* menu, float y, float width);
};
