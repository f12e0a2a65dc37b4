// The small "Menu" that a screen's Home tab opens: leave the game through
// the screen's quit options, help for the current state, the settings; or
// "Back to Main" on the few states that return straight home.
#pragma once

#include "ui/touch_layer.h"

class MenuDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (240 x 280); null when it cannot be made.
    static MenuDialog* create();

    void addContent() override;

    virtual void tapHelp(kv::Ref* sender, Event event);
    virtual void tapScoutingButton(kv::Ref* sender, Event event);
    virtual void tapSettings(kv::Ref* sender, Event event);
    virtual void tapBackToMain(kv::Ref* sender, Event event);
    virtual void tapBackToSeason(kv::Ref* sender, Event event);
    virtual void tapReturnHome(kv::Ref* sender, Event event);
    virtual void tapSaveAs(kv::Ref* sender, Event event);  ///< closes the menu; on no button
    virtual void tapQuit(kv::Ref* sender, Event event);
    virtual void addSeasonContent() {}

  protected:
    MenuDialog() = default;
    /// The parent screen's tap guard: true when this tap may act.
    bool takeParentTap();
    /// Takes the parent's tap and lets the parent screen go completely;
    /// false when the tap was taken already.
    bool leaveParentScreen();
    uint8_t acted_ = 0;  ///< a handler that leaves the screen ran already
};
