// "Game Settings": switches for the music, the play animation, the weather
// particles, the sound effects and the play-calling interface, the tips, and
// the release number. Each switch changes the settings in memory at once;
// "Dismiss" writes them to "kvo.settings".
#pragma once

#include "ui/small_widgets.h"
#include "ui/touch_layer.h"

class SettingsDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (0.9 of the visible size); null when it cannot be made.
    static SettingsDialog* create();

    void addContent() override;
    /// Writes the settings, then closes.
    void tapCloseButton(kv::Ref* sender, Event event) override;

    void updateCheckboxButtons();
    void addButtons();
    void addVersionLabel();
    void tapMusic(kv::Ref* sender, Event event);
    void tapShowanim(kv::Ref* sender, Event event);
    void tapWeather(kv::Ref* sender, Event event);
    void tapSound(kv::Ref* sender, Event event);
    void tapPlaycalling(kv::Ref* sender, Event event);
    void tapButtonsColorButton(kv::Ref* sender, Event event);  ///< on no button
    void tapResetTips(kv::Ref* sender, Event event);
    void tapTurnTipsOff(kv::Ref* sender, Event event);
    // Switches without a setting of their own: they only redraw the others.
    void tapUseApplicationBadgeButton(kv::Ref* sender, Event event);
    void tapPollGameCenterButton(kv::Ref* sender, Event event);

    KvoSwitchButton* animationSwitch = nullptr;
    KvoSwitchButton* musicSwitch = nullptr;
    KvoSwitchButton* soundSwitch = nullptr;
    KvoSwitchButton* playcallingSwitch = nullptr;
    KvoSwitchButton* weatherSwitch = nullptr;

  protected:
    SettingsDialog() = default;
    bool init() override;
    /// Turns a switched setting (a byte of the settings) the other way and shows it.
    void flipAndShow(int byte);
};
