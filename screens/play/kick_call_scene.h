// What the kickoff and the kick-return calls share: their tab bar, the
// colours of the side deciding, Back to the home screen, and Go, which
// hands the kickoff over to the next state.
#pragma once

#include <cstdint>

#include "ui/kvo_base_layer.h"

class KickCallScene : public KvoBaseLayer {
  public:
    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setIncludeOptions() override;

  protected:
    /// The side making this call (its colours with team colours on).
    virtual int decidingSide() const = 0;
    /// The state Go puts in place of this call's.
    virtual int16_t nextState() const = 0;
};
