// The kickoff call (KOSTATE) of a human kicking side: deep, onside or squib,
// with what the choice means and what the two sides' kickers and returners
// average. Go hands over to the return call.
#pragma once

#include "ui/kvo_base_layer.h"

class KickoffScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene();
    bool init() override;
    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;

    // Own operations, in the order of their slots.
    virtual void tapKickOption(kv::Ref* sender, Event event);
    virtual void prelogic();
    virtual void addMenus2();
    virtual void updatePlayDescription();
    virtual void showInfoMessage();

    void refreshScreen() override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setIncludeOptions() override;

    /// The value text of the kick type (1 onside, 2 squib, else deep).
    static std::string kickTypeString(int kick_type);
    /// What that kick type means.
    static std::string kickTypeDescription(int kick_type);

    KvoFlexButton* kickTypeButton = nullptr;
    kv::Label* playDescriptionLabel = nullptr;
    uint8_t showPlayDescription = 1;
};
