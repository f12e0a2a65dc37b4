/*
 * Shows the clock options and carries the coach's choice into the game record. The radio pick
 * waits in `selectedOption` until `exit`, while the check boxes change the record as soon as they
 * are tapped. `addContent` draws each group of buttons and then runs its update method, which
 * skips buttons that were not made. Who decides, offence or defence, is worked out from the state
 * stack and settles whose timeouts are shown, which boxes appear and which side the pick is
 * charged to. Leaving the scene can also switch screens, when a defensive timeout hands the call
 * back to the offence.
 */
#include "screens/play/clock_dialog.h"

#include <cstdlib>
#include <new>

#include "core/choice_buttons.h"
#include "core/game_clock.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "screens/menus/details_dialog.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/kvo_base_layer.h"
#include "ui/label_fit.h"

namespace {
// States 3 and 4 keep the option in view but disabled. In `drawClockRadioOptions` state 2 leaves
// the row out and state 1 makes it the starting pick.
bool greyed(int option) {
    return clock_buttons[option].state == 3 || clock_buttons[option].state == 4;
}
int possessionSide() {
    return game.possession == 1 ? 1 : 0;
}
// An option's caption at its own size, or smaller where it would run past
// the inner panel's right edge (the defence's timeout caption on the
// smallest screens).
void fitCaption(KvoButtonAndLabel* b, const kv::Node* panel) {
    kv::Label* l = b ? b->getLabel() : nullptr;
    if (!l || !panel) return;
    // The scale goes back to 1 before fitting, because `clickLastPlay` fits the same label again
    // after changing its text, and an earlier shrink must not carry over. The room is the panel's
    // width less the button's offset, the label's offset inside the button and a margin of 8: with
    // a panel of 300 and offsets of 12 and 30, that leaves 250 at scale 1.
    l->setScale(1);
    fitLabelWidth(
        l, panel->getContentSize().width - b->getPositionX() - l->getPositionX() - scaled(8));
}
}  // namespace

ClockDialog* ClockDialog::create() {
    auto* d = buildDialog(new (std::nothrow) ClockDialog());
    if (d) d->setOpacity(120);
    return d;
}

// The state below the top counts too, so the offence still decides when another state has been
// pushed over its own.
bool ClockDialog::offenceDecides() {
    return isOffensiveState(top()) || isOffensiveState(prevState());
}

bool ClockDialog::init() {
    if (!DialogLayer::init()) return false;
    render_clock();
    selectedOption = offenceDecides() ? game.clock_option : 2;
    config.width = visibleSize().width - scaled(16);
    config.height = visibleSize().height - scaled(48);
    config.position = screenCenter();
    return true;
}

// Later tests override earlier ones. With the clock stopped (0), option 3 and last-play mode off,
// the title says the clock is stopped; switch last-play mode on and the same call gives the
// timeout text with its seconds instead.
std::string ClockDialog::titleText(int clock_state, int option, int last_play_mode) {
    std::string t;
    if (clock_state == 0)
        t = "The clock is stopped";
    else if (option != 2)
        t = "Offense is going without a huddle";
    else if (clock_state == 1)
        t = "The clock is paused but is about to start";
    else
        t = "The clock is running";
    if (last_play_mode != 0) {
        if (option == 3)
            t = "Offense will call timeout at " + std::to_string(lastPlayNumberSeconds()) +
                " seconds";
        else
            t = "Offense will snap the ball just before time expires";
    }
    return t;
}

std::string ClockDialog::timeoutsText(int timeouts) {
    switch (timeouts) {
        case 3:
            return "You have three timeouts remaining";
        case 2:
            return "You have two timeouts remaining";
        case 1:
            return "You have one timeout left";
        default:
            return "YOU HAVE NO TIMEOUTS";
    }
}

std::string ClockDialog::optionCaption(int option) const {
    // A caption set on the button itself wins over the fixed table. The check boxes pass entries 4
    // and 6 through here as well, so `option` is not limited to the four radio rows.
    const char* c =
        clock_buttons[option].caption ? clock_buttons[option].caption : clockButtonCaption[option];
    std::string text = c ? c : "";
    if (option == 3 && top() == DCSTATE) text += " (Clicking OK will send control back to Offense)";
    return text;
}

void ClockDialog::addContent() {
    addTitle("tmp");
    updateTitle();
    setUIColorset(kNeutralSlot);
    addDismissButton("OK");
    drawClockRadioOptions();
    updateClockRadioButtons();
    drawClockCheckboxOptions();
    updateClockCheckboxButtons();
    if (!innerPanel) return;
    KvoFlexButton* info = KvoFlexButton::createInfoButton(
        this, kv::controlHandler(&ClockDialog::clickClockInfo), false, 0);
    if (info) {
        const float title_h = titleBar ? titleBar->getContentSize().height : 0;
        info->setAnchorPoint({1, 1});
        info->setPosition(innerPanel->getContentSize().width - scaled(4),
                          innerPanel->getContentSize().height - title_h - scaled(12));
        innerPanel->addChild(info, 2, "info");
    }
}

void ClockDialog::updateTitle() {
    if (!titleLabel) return;
    // The title reads the option in the record, not `selectedOption`, so tapping a radio button
    // alone leaves it unchanged. The scale is reset before fitting, as in `fitCaption`.
    titleLabel->setString(titleText(game.clock_running, game.clock_option, game.last_play_mode));
    titleLabel->setScale(config.titleScale);
    if (titleBar) fitLabelWidth(titleLabel, titleBar->getContentSize().width - scaled(8));
}

void ClockDialog::drawClockRadioOptions() {
    selectedOption = 2;
    if (!innerPanel) return;
    // The timeouts shown belong to the side that decides: the side in possession, or the other one
    // when the defence is calling.
    const int side = offenceDecides() ? possessionSide() : 1 - possessionSide();
    const int left = game.timeouts[side];
    kv::Label* line = kv::Label::createWithBMFont(largeFont, timeoutsText(left));
    const float bar_h = buttonBar ? buttonBar->getContentSize().height : 0;
    const kv::Size inner = innerPanel->getContentSize();
    float y = inner.height - bar_h - scaled(6);
    if (isIpadHd() || isIpadStd()) y -= scaled(20);
    if (line) {
        line->setScale(0.55f);
        // The red line covers the same counts for which `timeoutsText` says there are none:
        // anything outside 1 to 3.
        if (left < 1 || left > 3) {
            line->setColor(kv::Color3B(196, 1, 1));
            line->enableShadow(kv::Color4B(255, 255, 255, 255), kv::Size(0.5f, -0.5f));
        } else {
            line->setColor(kv::Color3B::BLACK);
        }
        line->setAnchorPoint({0.5f, 1});
        line->setPosition(inner.width / 2, y);
        innerPanel->addChild(line, 2, "timeouts");
    }
    float row = y - scaled(24) - scaled(6);
    for (int option : clockRadioButtonsOrder) {
        // Cleared before the hidden test, so a hidden option leaves a null that the update methods
        // can detect. `row` moves down after a button is placed, so hidden options leave no gap:
        // without option 1, options 2, 0 and 3 sit at 0, 24 and 48 below the first row.
        radioButtons[option] = nullptr;
        if (clock_buttons[option].state == 2) continue;
        kv::Label* l = kv::Label::createWithBMFont(smallFont, optionCaption(option));
        if (!l) continue;
        l->setColor(kv::Color3B::BLACK);
        KvoButtonAndLabel* b = KvoButtonAndLabel::createRadioButton(
            l, this, kv::controlHandler(&ClockDialog::clickClockRadio));
        if (!b) continue;
        b->setAnchorPoint({0, 1});
        b->setPosition(scaled(12), row);
        fitCaption(b, innerPanel);
        // The node's name is the option number, which `clickClockRadio` parses back; renaming
        // these buttons would break the pick.
        innerPanel->addChild(b, 2, std::to_string(option));
        b->setEnabled(!greyed(option));
        if (clock_buttons[option].state == 1) selectedOption = option;
        radioButtons[option] = b;
        row -= scaled(24);
    }
}

void ClockDialog::updateClockRadioButtons() {
    // The range test protects the index into `radioButtons`. The loop then clears each button
    // before one is selected, which keeps the group to a single pick.
    if (selectedOption > 3 || selectedOption < 0) return;
    for (int option = 0; option < 4; ++option) {
        if (!radioButtons[option]) continue;
        radioButtons[option]->setEnabled(!greyed(option));
        radioButtons[option]->setSelected(false);
    }
    // A pick whose button is hidden falls back on letting the clock run,
    // which is never hidden.
    if (!radioButtons[selectedOption]) selectedOption = 2;
    if (radioButtons[selectedOption]) radioButtons[selectedOption]->setSelected(true);
}

void ClockDialog::clickClockRadio(kv::Ref* sender, Event) {
    kv::Node* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return;
    selectedOption = std::atoi(n->getName().c_str());
    updateClockRadioButtons();
}

void ClockDialog::drawClockCheckboxOptions() {
    if (!offenceDecides() || !innerPanel) return;
    const float bar_h = buttonBar ? buttonBar->getContentSize().height : 0;
    // These boxes are measured up from the bottom, unlike the radio rows. The last-play box has
    // its top 48 above the bar and the sidelines box 24 lower, at that same height even when the
    // last-play box is absent.
    float first = bar_h + scaled(48);
    if (isIpadHd() || isIpadStd()) first += scaled(32);
    auto box = [&](int entry, float y, kv::Control::Handler fn,
                   const char* name) -> KvoButtonAndLabel* {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, optionCaption(entry));
        if (!l) return nullptr;
        l->setColor(kv::Color3B::BLACK);
        KvoButtonAndLabel* b = KvoButtonAndLabel::createCheckboxButton(l, this, fn);
        if (!b) return nullptr;
        b->setScale(1);
        b->setAnchorPoint({0, 1});
        b->setPosition(scaled(12), y);
        fitCaption(b, innerPanel);
        innerPanel->addChild(b, 2, name);
        return b;
    };
    if (top() == OCSTATE || prevState() == OCSTATE) {
        lastPlayBox = box(6, first, kv::controlHandler(&ClockDialog::clickLastPlay), "lastPlay");
        if (lastPlayBox) lastPlayBox->setEnabled(!greyed(6));
    }
    sidelinesBox =
        box(4, first - scaled(24), kv::controlHandler(&ClockDialog::clickSidelines), "sidelines");
}

void ClockDialog::updateClockCheckboxButtons() {
    if (!offenceDecides()) return;
    // The boxes are set from the record, not from the tap, so they show what the toggle really
    // left there.
    if (sidelinesBox) sidelinesBox->setSelected(game.offcall.out_of_bounds != 0);
    if (lastPlayBox) lastPlayBox->setSelected(game.last_play_mode != 0);
}

void ClockDialog::clickSidelines(kv::Ref*, Event) {
    toggleOutOfBoundsTry(possessionSide());
    updateClockCheckboxButtons();
}

void ClockDialog::clickWatchClock(kv::Ref*, Event) {
    toggleWatchClock(possessionSide());
    updateClockCheckboxButtons();
}

void ClockDialog::clickLastPlay(kv::Ref*, Event) {
    toggleLastPlayMode();
    if (lastPlayBox) lastPlayBox->setSelected(game.last_play_mode != 0);
    // The pending pick goes into the record here, before "OK", so that the clock is rendered with
    // it. `selectedOption` is then read back from the record, and the captions, title and radio
    // buttons are redrawn to match.
    setClockOption(selectedOption);
    render_clock();
    selectedOption = game.clock_option;
    for (int option : {2, 3})
        if (radioButtons[option]) {
            radioButtons[option]->setString(optionCaption(option));
            fitCaption(radioButtons[option], innerPanel);
        }
    updateTitle();
    updateClockRadioButtons();
    updateClockCheckboxButtons();
}

void ClockDialog::clickClockInfo(kv::Ref*, Event) {
    DialogConfig_s c;
    c.width = visibleSize().width - scaled(28);
    c.height = visibleSize().height - scaled(32);
    DetailsDialog::openOn(this, 5, &c);
}

void ClockDialog::exit() {
    // The pick is applied before the base class closes the dialog, while the parent can still be
    // reached to refresh its clock button and scoreboard.
    if (offenceDecides()) {
        chooseOffensiveClockOption(possessionSide(), selectedOption);
        if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) {
            screen->updateClockButtons();
            screen->updateScoreboard();
        }
    } else {
        chooseDefensiveClockOption(1 - possessionSide(), selectedOption);
    }
    DialogLayer::exit();
}

void ClockDialog::onExit() {
    DialogLayer::onExit();
    // After the defence's timeout the offence calls again.
    if (top() == DCSTATE && game.offense_recalls != 0) {
        // The offence's state replaces the defence's rather than being stacked on it, so the stack
        // keeps its depth.
        pop();
        push(OCSTATE);
        runSceneWithID(top());
    }
}
