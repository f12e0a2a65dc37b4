// "Match Options": whether injuries happen, which jerseys the home side
// wears and which overtime rules apply, each written into the game record
// at once.
#pragma once

#include "ui/flex_button.h"
#include "ui/touch_layer.h"

class GameOptionsDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (358 x 192); null when it cannot be made.
    static GameOptionsDialog* create();

    virtual void tapHomeJerseyButton(kv::Ref* sender, Event event);
    virtual void tapInjuriesButton(kv::Ref* sender, Event event);
    virtual void tapRulesButton(kv::Ref* sender, Event event);
    void addContent() override;
    /// The buttons read the record; an injuries byte above 1 is stored as 1.
    void refreshScreen() override;

    KvoFlexButton* homeJerseyButton = nullptr;
    KvoFlexButton* rulesButton = nullptr;
    KvoFlexButton* injuriesButton = nullptr;

  protected:
    GameOptionsDialog() = default;
};
