/*
 * Fills a small dialog with a column of buttons that suits the current state, and carries out
 * their taps. Handlers that leave the screen first win the parent's tap guard through
 * takeParentTap(), then change the state stack and run the state now on top. The quit and settings
 * handlers close the menu instead and go on working with the parent screen.
 */
#include "screens/menus/menu_dialog.h"

#include <new>

#include "core/game_options.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "screens/menus/help_state.h"
#include "screens/menus/settings_dialog.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/framed_buttons.h"
#include "ui/kvo_base_layer.h"
#include "ui/screen_hooks.h"

MenuDialog* MenuDialog::create() {
    return buildSized(new (std::nothrow) MenuDialog(), 240, 280);
}

void MenuDialog::addContent() {
    // The season variant replaces the whole content, title and dismiss button included.
    if (isSeasonScreen) {
        addSeasonContent();
        return;
    }
    addTitle("Menu");
    KvoButtonConfig c = framedButtonConfig(102, scaled(188), scaled(32));
    c.anchor = {0.5f, 0.5f};
    kv::Size inner = innerPanel->getContentSize();
    float start = inner.height - (config.marginX - config.marginY) -
                  titleBar->getContentSize().height - scaled(20);
    struct Entry {
        const char* text;
        void (MenuDialog::*fn)(kv::Ref*, Event);
    };
    std::vector<Entry> entries;
    // Buttons are anchored at their centre, so these are centre heights: with three entries they
    // lie 12, 52 and 92 units below `start`.
    float first = start - scaled(12), step = scaled(40);
    if (menuReturnsHome()) {
        entries = {{"Back to Main", &MenuDialog::tapBackToMain}};
        first = start - scaled(77);
    } else if (connected) {
        // In a connected game the first button goes home directly through tapReturnHome, without
        // the parent's quit options that tapQuit shows.
        entries = {{"Back to Home Screen", &MenuDialog::tapReturnHome},
                   {"Settings", &MenuDialog::tapSettings},
                   {"Help", &MenuDialog::tapHelp}};
        step = scaled(36);
    } else if (top() == FINAL_SUMMARY_STATE && game.season_game == 1) {
        // The summary of a season game leads on by its own buttons only.
    } else {
        entries = {{"Back to Home Screen", &MenuDialog::tapQuit},
                   {"Help", &MenuDialog::tapHelp},
                   {"Settings", &MenuDialog::tapSettings}};
    }
    float y = first;
    for (const Entry& e : entries) {
        c.valueText = e.text;
        if (KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(e.fn))) {
            b->setPosition(inner.width / 2, y);
            innerPanel->addChild(b, 1);
        }
        y -= step;
    }
    addDismissButton("Dismiss");
}

// The flag is set only after the parent has granted the tap, so a refused tap can be tried again.
// A parent that is no KvoBaseLayer has no guard to ask, and `acted_` alone decides.
bool MenuDialog::takeParentTap() {
    if (acted_) return false;
    auto* screen = dynamic_cast<KvoBaseLayer*>(getParent());
    if (screen && !screen->takeTap()) return false;
    acted_ = 1;
    return true;
}

void MenuDialog::tapQuit(kv::Ref*, Event) {
    // The parent is fetched before exit() closes the menu, since getParent() cannot be relied on
    // afterwards.
    auto* screen = dynamic_cast<KvoBaseLayer*>(getParent());
    exit();
    if (screen) screen->displayQuitOptions();
}

void MenuDialog::tapHelp(kv::Ref*, Event) {
    if (acted_) return;
    // The topic is looked up before the tap is taken. A state without a topic thus uses up neither
    // `acted_` nor the parent's guard, and the other buttons keep working.
    setHelpState();
    if (help_state < 0) return;  // no topic here: the menu stays open
    if (!takeParentTap()) return;
    push(HELPSTATE);
    runSceneWithID(top());
}

void MenuDialog::tapSettings(kv::Ref*, Event) {
    kv::Node* screen = getParent();
    exit();
    if (!screen) return;
    // Added to the screen rather than to this menu, which is already closing.
    if (SettingsDialog* d = SettingsDialog::create()) screen->addChild(d, 26);
}

bool MenuDialog::leaveParentScreen() {
    if (!takeParentTap()) return false;
    if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) screen->leaveScreenCompletely();
    return true;
}

// A fresh stack: the home menu over a kick-off.
static void restart_at_home() {
    initStates();
    push(KOSTATE);
    push(MAINSTATE);
}

void MenuDialog::tapBackToMain(kv::Ref*, Event) {
    if (!leaveParentScreen()) return;
    // Swaps just the top state and keeps what lies below, unlike tapReturnHome and
    // tapBackToSeason, which build the stack anew.
    pop();
    push(MAINSTATE);
    runSceneWithID(top());
}

void MenuDialog::tapReturnHome(kv::Ref*, Event) {
    if (!leaveParentScreen()) return;
    restart_at_home();
    setComputerCoach(0, false);
    init_newgame();
    runSceneWithID(top());
}

void MenuDialog::tapBackToSeason(kv::Ref*, Event) {
    if (!leaveParentScreen()) return;
    restart_at_home();
    push(SEASONMAINSTATE);
    runSceneWithID(top());
}

void MenuDialog::tapScoutingButton(kv::Ref*, Event) {
    if (!takeParentTap()) return;
    push(SCOUTSTATE);
    runSceneWithID(top());
}

void MenuDialog::tapSaveAs(kv::Ref*, Event) {
    exit();
}
