/*
 * Lays out a dialog of five switches and a button bar, and turns taps into changes of the global
 * userPrefs bytes. The bytes hold the truth, not the widgets: a switch handler changes its byte
 * first, and updateCheckboxButtons() then sets the switches from the bytes. Music and play-calling
 * have a further effect at once, as they also act on the running game. The changes reach the disk
 * when tapCloseButton() saves them, and a failed save is reported on the screen below after the
 * dialog has closed.
 */
#include "screens/menus/settings_dialog.h"

#include <algorithm>
#include <new>

#include "core/release.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/kvo_base_layer.h"
#include "ui/kvo_tips.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

using Event = kv::Control::EventType;

SettingsDialog* SettingsDialog::create() {
    return buildDialog(new (std::nothrow) SettingsDialog());
}

bool SettingsDialog::init() {
    if (!DialogLayer::init()) return false;
    config.width = visibleSize().width * 0.9f;
    config.height = visibleSize().height * 0.9f;
    return true;
}

// The order matters: addButtons() measures the title bar, the inner panel and the button bar
// without testing them for null, so they have to exist by then.
void SettingsDialog::addContent() {
    addTitle("Game Settings");
    setUIColorset(kNeutralSlot);
    addButtons();
}

void SettingsDialog::addButtons() {
    kv::Size inner = innerPanel->getContentSize();
    float title_h = titleBar->getContentSize().height;
    // Rows count in the inner panel, from just under the title bar.
    float y = inner.height - (config.marginX - config.marginY) - title_h - scaled(20) - scaled(16);
    // Rows 44 apart where they fit; closer on a short screen, so the last
    // row stays clear of the button bar.
    float bar_top = config.marginX + buttonBar->getContentSize().height - config.marginY;
    // Five rows have four gaps, hence the division by 4. With a scale of 1, y at 200 and bar_top
    // at 40, the step is (200 - 40 - 20) / 4 = 35 instead of 44, and the last row lands at 200 - 4
    // * 35 = 60, still 20 above the bar.
    float step = std::min(scaled(44), (y - bar_top - scaled(20)) / 4);
    // One entry per row ties a caption to its handler, to the field that keeps the switch and to
    // the node's name. `classic` marks the row that chooses between two named modes instead of on
    // and off.
    const struct {
        const char* label;
        void (SettingsDialog::*fn)(kv::Ref*, Event);
        KvoSwitchButton* SettingsDialog::*member;
        const char* name;
        bool classic;
    } kRows[5] = {
        {"Play Music", &SettingsDialog::tapMusic, &SettingsDialog::musicSwitch, "music", false},
        {"Show Animation (turn off for faster game)", &SettingsDialog::tapShowanim,
         &SettingsDialog::animationSwitch, "animation", false},
        {"Show Weather Particles (snow, rain)", &SettingsDialog::tapWeather,
         &SettingsDialog::weatherSwitch, "weather", false},
        {"Play Sound Effects", &SettingsDialog::tapSound, &SettingsDialog::soundSwitch, "sound",
         false},
        {"Playcalling Mode (Classic or Diagram)", &SettingsDialog::tapPlaycalling,
         &SettingsDialog::playcallingSwitch, "playcalling", true},
    };
    for (const auto& row : kRows) {
        if (kv::Label* l = kv::Label::createWithBMFont(smallFont, row.label)) {
            l->setColor(kv::Color3B::BLACK);
            l->enableShadow(kv::Color4B(255, 255, 255, 255), kv::Size(0.5f, -0.5f), 0);
            l->setAnchorPoint({0, 0.5f});
            l->setPosition(scaled(20), y);
            innerPanel->addChild(l, 1);
        }
        // A new configuration for each row, so the captions and width of the classic row cannot
        // carry over to another one.
        KvoSwitchConfig_s c;
        c.offFillColor = {111, 111, 111};
        c.offTextColor = {220, 220, 220};
        c.onFillColor = {46, 100, 168};
        c.onTextColor = kv::Color3B::WHITE;
        if (row.classic) {
            c.offCaption = "Classic";
            c.onCaption = "Diagram";
            c.width = static_cast<int32_t>(scaled(60));
        }
        KvoSwitchButton* sw = KvoSwitchButton::create(c, this, kv::controlHandler(row.fn));
        if (sw) {
            sw->setAnchorPoint({0.5f, 0.5f});
            sw->setPosition(inner.width - scaled(60), y);
            innerPanel->addChild(sw, 1, row.name);
        }
        // Stored even when the switch could not be made: the field is then null, and
        // updateCheckboxButtons() passes over it.
        this->*row.member = sw;
        y -= step;
    }
    // The switches are created without a state; this call gives them their first one from the
    // settings.
    updateCheckboxButtons();

    // One configuration serves the three buttons; only the text and the anchor change from one to
    // the next.
    KvoButtonConfig bc = framedButtonConfig(0.4f, scaled(96), buttonHeight());
    float bar_w = buttonBar->getContentSize().width;
    float mid = buttonBar->getContentSize().height / 2;
    // "Dismiss" is placed by its left edge, the other two by their centres, 48 left and 64 right
    // of the bar's middle.
    const struct {
        const char* text;
        void (SettingsDialog::*fn)(kv::Ref*, Event);
        kv::Vec2 anchor;
        float x;
    } kButtons[3] = {
        {"Dismiss", &SettingsDialog::tapCloseButton, {0, 0.5f}, scaled(20)},
        {"Reset Tips", &SettingsDialog::tapResetTips, {0.5f, 0.5f}, bar_w / 2 - scaled(48)},
        {"Turn Tips Off", &SettingsDialog::tapTurnTipsOff, {0.5f, 0.5f}, bar_w / 2 + scaled(64)}};
    for (const auto& k : kButtons) {
        bc.valueText = k.text;
        bc.anchor = k.anchor;
        if (KvoFlexButton* b = KvoFlexButton::create(bc, this, kv::controlHandler(k.fn))) {
            b->setPosition(k.x, mid);
            buttonBar->addChild(b, 1);
        }
    }
    addVersionLabel();
}

// Anchored at its right edge, so a longer release number grows to the left and stays inside the
// bar.
void SettingsDialog::addVersionLabel() {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, kv::format("v. %d", releaseVersion));
    if (!l) return;
    l->setColor(kv::Color3B::WHITE);
    l->setAnchorPoint({1, 0.5f});
    l->setPosition(buttonBar->getContentSize().width - scaled(4),
                   buttonBar->getContentSize().height / 2);
    buttonBar->addChild(l, 1, "version");
}

// Shows the settings as they are in memory, with any value but 0 as on. It can be called at any
// time after the buttons are built, and also before, when the fields are still null.
void SettingsDialog::updateCheckboxButtons() {
    const struct {
        KvoSwitchButton* sw;
        int byte;
    } kSwitches[5] = {{musicSwitch, kPrefMusic},
                      {animationSwitch, kPrefAnimation},
                      {weatherSwitch, kPrefWeatherEffects},
                      {soundSwitch, kPrefSoundEffects},
                      {playcallingSwitch, kPrefPlayCallingMode}};
    for (const auto& s : kSwitches)
        if (s.sw) s.sw->setSelected(userPrefs[s.byte] != 0);
}

// Leaves 0 or 1 in the byte whatever it held: a 2 becomes 0, and the next flip makes it 1.
static void flip(int byte) {
    userPrefs[byte] = userPrefs[byte] == 0 ? 1 : 0;
}

void SettingsDialog::flipAndShow(int byte) {
    flip(byte);
    updateCheckboxButtons();
}

// The byte changes before switchMusic() runs, so that call already finds the new setting in
// userPrefs.
void SettingsDialog::tapMusic(kv::Ref*, Event) {
    flip(kPrefMusic);
    switchMusic();
    updateCheckboxButtons();
}

void SettingsDialog::tapShowanim(kv::Ref*, Event) {
    flipAndShow(kPrefAnimation);
}

void SettingsDialog::tapWeather(kv::Ref*, Event) {
    flipAndShow(kPrefWeatherEffects);
}

void SettingsDialog::tapSound(kv::Ref*, Event) {
    flipAndShow(kPrefSoundEffects);
}

void SettingsDialog::tapPlaycalling(kv::Ref*, Event) {
    flip(kPrefPlayCallingMode);
    // interfaceMode is a second copy of this setting and has to follow it here; 1 selects the
    // diagrams.
    interfaceMode = userPrefs[kPrefPlayCallingMode];
    int16_t t = top();
    // On a call screen the view changes at once.
    if (t == OCSTATE || t == DCSTATE) {
        // The screen is the dialog's parent. When the parent is no KvoBaseLayer the cast gives
        // null, and only the setting changes.
        if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) {
            if (interfaceMode == 1)
                screen->displayDiagramPlaycalling(true);
            else
                screen->displayStdPlaycalling();
        }
    }
    updateCheckboxButtons();
}

void SettingsDialog::tapButtonsColorButton(kv::Ref*, Event) {
    flipAndShow(kPrefTeamColours);
}

void SettingsDialog::tapResetTips(kv::Ref*, Event) {
    KvoTips::resetTips();
}
void SettingsDialog::tapTurnTipsOff(kv::Ref*, Event) {
    KvoTips::turnTipsOff();
}

void SettingsDialog::tapUseApplicationBadgeButton(kv::Ref*, Event) {
    updateCheckboxButtons();
}
void SettingsDialog::tapPollGameCenterButton(kv::Ref*, Event) {
    updateCheckboxButtons();
}

// The save comes first and its result is kept, since the dialog closes either way. The parent is
// fetched before the base class closes the dialog, because a closed dialog may have no parent left
// to ask; the alert then goes on that screen and not on the dialog.
void SettingsDialog::tapCloseButton(kv::Ref* sender, Event event) {
    const bool saved = saveSettings() == 1;
    auto* screen = dynamic_cast<KvoBaseLayer*>(getParent());
    DialogLayer::tapCloseButton(sender, event);
    if (!saved && screen != nullptr)
        screen->displayAlert("Settings Not Saved",
                             "Your settings could not be saved: the device may be full or its "
                             "data folder read-only.  They stay as you set them until the game "
                             "is closed.",
                             "Ok");
}
