// The kick-return call (KRSTATE) of a human receiving side: the return
// line-up and whether to bring kicks out of the end zone. Go hands over to
// the play, which resolves the kickoff.
#pragma once

#include "ui/kvo_base_layer.h"

class KickReturnScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene();
    bool init() override;
    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;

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
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setIncludeOptions() override;

    KvoFlexButton* returnTypeButton = nullptr;
    KvoFlexButton* endZoneOptionButton = nullptr;
};
