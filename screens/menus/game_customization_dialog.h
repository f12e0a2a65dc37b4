// "Customize Match": three tabs set the match's quarter length (Duration),
// its weather (Weather) and its starting situation (Situation, built hidden
// and disabled). Every change goes straight into the game record, and the
// screen below redraws after each change and when the dialog closes.
#pragma once

#include <cstdint>

#include "engine/edit_box.h"
#include "screens/menus/menu_widgets.h"
#include "ui/flex_button.h"
#include "ui/small_widgets.h"
#include "ui/touch_layer.h"

class GameCustomizationDialog : public DialogLayer, public kv::EditBoxDelegate {
  public:
    using Event = kv::Control::EventType;
    /// The tab last selected: 0 Duration, 1 Weather, 2 Situation; 255 before any dialog.
    static uint8_t currentCustomizationTab;

    /// A built dialog on its Duration tab; null when it cannot be made. The
    /// caller adds it (z 25) to the screen it customises.
    static GameCustomizationDialog* create();

    // Own operations, in the order of their slots.
    virtual kv::EditBox* createEditBox(float width, float height, int max_length);
    void editBoxEditingDidBegin(kv::EditBox* box) override;
    void editBoxEditingDidEnd(kv::EditBox* box) override;
    void editBoxTextChanged(kv::EditBox* box, const std::string& text) override;
    void editBoxReturn(kv::EditBox* box) override;
    /// Reads every box into the record; a box left empty keeps its value.
    virtual void updateEditBoxes();
    /// Reads one box into the record by the same rules; nothing calls it.
    virtual void updateEditBox(kv::EditBox* box);

    void exit() override;
    void addContent() override;
    void refreshScreen() override;

    void clickDurationTab(kv::Ref* sender, Event event);
    void clickWeatherTab(kv::Ref* sender, Event event);
    void clickScenarioTab(kv::Ref* sender, Event event);
    void clickClockRadio(kv::Ref* sender, Event event);
    void clickWindButton(kv::Ref* sender, Event event);
    void clickWindDirectionButton(kv::Ref* sender, Event event);
    void clickPrecipitationButton(kv::Ref* sender, Event event);
    void clickPossession(kv::Ref* sender, Event event);
    void clickWhoseYardline(kv::Ref* sender, Event event);
    void clickDirectionButton(kv::Ref* sender, Event event);
    void clickReset(kv::Ref* sender, Event event);
    void clickVisitor(kv::Ref* sender, Event event);
    void clickHome(kv::Ref* sender, Event event);

    /// The Weather tab's value line: "Clear Skies", "Strong Wind, Snow" ...
    static std::string weatherSummary(int wind, int precipitation);

    KvoFlexButton* tabs[3] = {};
    kv::Label* tabCaptions[3] = {};
    kv::Label* tabValues[3] = {};
    kv::Node* bodyNode = nullptr;
    kv::Node* bodyPanel = nullptr;
    kv::Color3B selectedTabColor = kv::Color3B::WHITE, selectedCaptionColor{46, 100, 168},
                selectedValueColor{46, 100, 168};
    kv::Color3B tabColor{220, 220, 220}, captionColor = kv::Color3B::BLACK,
                                         valueColor = kv::Color3B::BLACK;
    QuarterLengthRadios clockRadios;
    KvoFlexButton* windButton = nullptr;
    KvoFlexButton* windDirectionButton = nullptr;
    KvoFlexButton* precipitationButton = nullptr;
    kv::Label* visitorName = nullptr;
    kv::Label* homeName = nullptr;
    KvoFlexButton* possessionButton = nullptr;
    KvoFlexButton* whoseYardlineButton = nullptr;
    KvoFlexButton* directionButton = nullptr;
    kv::EditBox* visitorScoreBox = nullptr;
    kv::EditBox* homeScoreBox = nullptr;
    kv::EditBox* clockBox = nullptr;
    kv::EditBox* toGoBox = nullptr;
    kv::EditBox* quarterBox = nullptr;
    kv::EditBox* downBox = nullptr;
    kv::EditBox* yardLineBox = nullptr;
    float bodyTop = 0;
    int32_t whoseYardline = 0;  ///< 0: the spot counts from the home end; 1: from the other end

  protected:
    GameCustomizationDialog() = default;
    bool init() override;
    void createTabbedPanel();
    void addContentPanel();
    void clearBodyPanel();
    void deselectAllTabsExcept(int tab);
    void drawClockRadioOptions();
    void updateClockRadioButtons();
    void updateWeatherButtons();
    void addScenarioContent();
    void updateScenarioPanel();
    void updatePossessionIndicator() {}  ///< the possession button's colours show it already
    void removeFields();
    /// The heading of a tab in red with a black shadow, `below` under the body's top.
    void addHeading(const std::string& text, float below);
    /// Asks the screen below to redraw.
    void refreshParent();
    using Tap = void (GameCustomizationDialog::*)(kv::Ref*, Event);
    /// A button of `c` at (x, y) on the tab's body.
    KvoFlexButton* addBodyButton(const KvoButtonConfig& c, Tap fn, float x, float y,
                                 const char* name);
};
