// The kickoff call (KOSTATE) of a human kicking side: deep, onside or squib,
// with what the choice means and what the two sides' kickers and returners
// average. Go hands over to the return call.
#pragma once

#include "screens/play/kick_call_scene.h"

class KickoffScene : public KickCallScene {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<KickoffScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void tapKickOption(kv::Ref* sender, Event event);
    virtual void prelogic();
    virtual void addMenus2();
    virtual void updatePlayDescription();
    virtual void showInfoMessage();

    void refreshScreen() override;

    /// The value text of the kick type (1 onside, 2 squib, else deep).
    static std::string kickTypeString(int kick_type);
    /// What that kick type means.
    static std::string kickTypeDescription(int kick_type);

    KvoFlexButton* kickTypeButton = nullptr;
    kv::Label* playDescriptionLabel = nullptr;
    uint8_t showPlayDescription = 1;

  protected:
    int decidingSide() const override;
    int16_t nextState() const override;
};
