// The developer screen (DEBUGSTATE): eleven switches that force the outcome
// of the next play through `debug`; the play step clears them after it.
#pragma once

#include "ui/kvo_base_layer.h"
#include "ui/small_widgets.h"

class DebugScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<DebugScene>(); }

    bool init() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void addScoreboard() override {}

    void addContent();
    void addButtons();
    /// Nothing to describe: the captions say what each switch does.
    void addDescription() {}
    /// Shows each switch selected exactly when its byte is set.
    void updateCheckboxButtons();

    void clickInjury(kv::Ref* sender, Event event);
    void clickFumble(kv::Ref* sender, Event event);
    void clickIntercepted(kv::Ref* sender, Event event);
    void clickSacked(kv::Ref* sender, Event event);
    void clickCompleted(kv::Ref* sender, Event event);
    void clickBlocked(kv::Ref* sender, Event event);
    void clickPassrush(kv::Ref* sender, Event event);
    void clickTd(kv::Ref* sender, Event event);
    void clickPenaltyPossPhase0(kv::Ref* sender, Event event);
    void clickPenaltyOppPhase0(kv::Ref* sender, Event event);
    void clickPenaltyVsReturnTeam(kv::Ref* sender, Event event);

    static constexpr int kSwitches = 11;
    /// The switch buttons, in the order of the rows.
    KvoButtonAndLabel* switches[kSwitches] = {};

  private:
    void flip(int row);
};
