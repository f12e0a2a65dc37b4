// The coin toss (KorRSTATE): the toss winner, the side not in possession,
// chooses to kick or to receive; the computer always receives. The choice
// sets who kicks now and in the second half, the ball's spot and the
// direction of play, and the kickoff call below follows.
#pragma once

#include <cstdint>

#include "ui/kvo_base_layer.h"
#include "ui/small_widgets.h"

/// The computer-control flag of the toss winner (1: the computer chooses).
extern int16_t WhosInputting;

class KickOrReceiveScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<KickOrReceiveScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void tapKick(kv::Ref* sender, Event event);
    virtual void tapReceive(kv::Ref* sender, Event event);
    virtual std::string callingString();
    virtual void addButtons();
    virtual void showInfoMessage();

    void finishThisScreen() override;
    void displayMessage() override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setIncludeOptions() override;

    KvoButtonAndLabel* kickButton = nullptr;
    KvoButtonAndLabel* receiveButton = nullptr;

  private:
    int winner() const;
};
