// The kick-return call (KRSTATE) of a human receiving side: the return
// line-up and whether to bring kicks out of the end zone. Go hands over to
// the play, which resolves the kickoff.
#pragma once

#include "screens/play/kick_call_scene.h"

class KickReturnScene : public KickCallScene {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<KickReturnScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void prelogic();
    virtual void tapKickReturnButton(kv::Ref* sender, Event event);
    virtual void tapDeepOptionButton(kv::Ref* sender, Event event);
    virtual std::string getReturnTypeString();
    virtual std::string getDeepOptionString();
    virtual void displayMustScoreInOvertime();
    virtual void showInfoMessage();
    virtual void addButtons();

    void refreshScreen() override;

    KvoFlexButton* returnTypeButton = nullptr;
    KvoFlexButton* endZoneOptionButton = nullptr;

  protected:
    int decidingSide() const override;
    int16_t nextState() const override;
};
