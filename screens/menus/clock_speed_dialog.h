// The quarter-length choice, for the match, the single season's default or
// the career's default by the state on top (98 career, 26 season, any other
// the match), with a warning about shorter quarters.
#pragma once

#include "engine/ref.h"
#include "screens/menus/menu_widgets.h"
#include "ui/flex_button.h"
#include "ui/small_widgets.h"
#include "ui/touch_layer.h"

class ClockSpeedDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (the visible size less 16 x 28); null when it cannot be made.
    /// `opener`, the quarter-length button that opened it, shows the new
    /// length when the dialog closes.
    static ClockSpeedDialog* create(KvoFlexButton* opener = nullptr);

    void addContent() override;
    /// Sets the clock to a full quarter of the option in force, then closes.
    void exit() override;

    void drawClockRadioOptions();
    void updateClockRadioButtons();
    void clickClockRadio(kv::Ref* sender, Event event);
    void addWarning();
    /// The option of the mode, 0 to 3 (a stored career or season option above 3 is reset to 0).
    static int optionInForce();
    void clickClockInfo(kv::Ref* sender, Event event);

    /// Set by the screen that opens the dialog: its quarter-length button,
    /// given the new length's text when the dialog closes.
    kv::WeakRef<KvoFlexButton> openerButton;
    QuarterLengthRadios radios;

  protected:
    ClockSpeedDialog() = default;
    bool init() override;
};
