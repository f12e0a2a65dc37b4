// The draft hub (state 114): the seven rounds of the draft, the 32 picks of
// the round with the computer teams' choices, the user's turn (the pick
// screen or "Choose for Me!"), the next round, and after round 7 the way to
// the preseason. The draft itself lives in `draftInfo` and its files; each
// build reloads them and lets the computer teams pick up to the user's turn.
#pragma once

#include <string>

#include "screens/career/career_offseason_layer.h"
#include "ui/flex_button.h"

class CareerDraftMainScene : public CareerOffseasonLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerDraftMainScene>(); }
    bool init() override;

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "careerDraftMainSceneY"; }

    virtual void clickActionButton(kv::Ref* sender, Event event);
    virtual void clickAiChoose(kv::Ref* sender, Event event);
    virtual void clickAdvanceOption(kv::Ref* sender, Event event);
    virtual void clickAdvanceButton(kv::Ref* sender, Event event);
    virtual void prework();
    virtual void displayInstructions();
    virtual std::string helpText();
    virtual void addBanner();
    void addContent() override;
    virtual void addActionButton();
    virtual void updateActionButtonLabel();

    /// The banner's text for the draft as it stands.
    static std::string bannerText();
    /// The text of pick row `pick` (1-32) of the current round.
    static std::string pickText(int pick);
    /// The computer teams pick until the user's team is on the clock or the
    /// round is complete, as one file operation; false when it failed.
    static bool computerPicksUntilUserTurn();

    KvoFlexButton* actionButton = nullptr;
    float rowHeight = 0;
    /// Whether the picks of the last `prework` were saved.
    bool picksSaved = true;
    /// Whether the career is in its draft; outside it the hub writes nothing.
    bool inItsPhase = true;
};
