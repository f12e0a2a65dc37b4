// The quarter-length choice, for the match, the single season's default or
// the career's default by the state on top (98 career, 26 season, any other
// the match), with a warning about shorter quarters.
#pragma once

#include "engine/ref.h"
#include "ui/flex_button.h"
#include "ui/small_widgets.h"
#include "ui/touch_layer.h"

class ClockSpeedDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (the visible size less 16 x 28); null when it cannot be made.
    static ClockSpeedDialog* create();

    void addContent() override;
    /// Sets the clock to a full quarter of the option in force, then closes.
    void exit() override;

    void drawClockRadioOptions();
    void updateClockRadioButtons();
    void clickClockRadio(kv::Ref* sender, Event event);
    void addWarning();
    void clickClockInfo(kv::Ref* sender, Event event);

    /// Set by the screen that opens the dialog: its quarter-length button,
    /// given the new length's text when the dialog closes.
    kv::WeakRef<KvoFlexButton> openerButton;
    KvoButtonAndLabel* radios[4] = {};

  protected:
    ClockSpeedDialog() = default;
    bool init() override;
};
