// The clock dialog of the play-calling screens: whether the clock runs, the
// timeouts left, the clock options the situation allows (spike, hurry
// without a huddle, let it run, timeout) and, for the offence, the "one last
// play" and "get out of bounds" boxes. The pick takes effect on "OK".
#pragma once

#include "ui/small_widgets.h"
#include "ui/touch_layer.h"

class ClockDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;

    static ClockDialog* create();
    bool init() override;
    void addContent() override;
    void exit() override;
    void onExit() override;

    void updateTitle();
    void drawClockRadioOptions();
    void updateClockRadioButtons();
    void clickClockRadio(kv::Ref* sender, Event event);
    void drawClockCheckboxOptions();
    void updateClockCheckboxButtons();
    void clickSidelines(kv::Ref* sender, Event event);
    void clickWatchClock(kv::Ref* sender, Event event);
    void clickLastPlay(kv::Ref* sender, Event event);
    void clickClockInfo(kv::Ref* sender, Event event);

    /// The title for the clock state, the offence's clock option and last-play mode.
    static std::string titleText(int clock_state, int option, int last_play_mode);
    /// The timeouts line for that many timeouts left.
    static std::string timeoutsText(int timeouts);
    /// The offence decides the clock (an offensive call state on top or just below).
    static bool offenceDecides();

    KvoButtonAndLabel* radioButtons[4] = {};
    KvoButtonAndLabel* sidelinesBox = nullptr;
    KvoButtonAndLabel* lastPlayBox = nullptr;
    int32_t selectedOption = 2;

    /// The order in which the options are listed.
    static constexpr int clockRadioButtonsOrder[4] = {2, 1, 0, 3};

  protected:
    ClockDialog() = default;
    std::string optionCaption(int option) const;
};
