/*
 * Builds a three-row dialog whose buttons each change one option in the global game record. A tap
 * handler changes the record through a toggle function and then calls refreshScreen, which writes
 * the captions again from the record, so the buttons keep no option state of their own. addContent
 * creates the buttons with a blank caption, locks some of them by kind of game and network state,
 * and ends with the same refresh.
 */
#include "screens/menus/game_options_dialog.h"

#include <new>

#include "core/game_options.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/node_helpers.h"

GameOptionsDialog* GameOptionsDialog::create() {
    return buildSized(new (std::nothrow) GameOptionsDialog(), 358, 192);
}

void GameOptionsDialog::addContent() {
    addTitle("Match Options");
    kv::Size inner = innerPanel->getContentSize();
    float y = inner.height - (config.marginX - config.marginY) - titleBar->getContentSize().height -
              scaled(24);
    KvoButtonConfig c = framedCycleButtonConfig(0.4f);
    c.height = c.height - scaled(16);
    c.anchor = {0, 0.5f};
    c.valueText = " ";  // filled by refreshScreen
    // One loop builds the rows from this table; a new option needs an entry here and its own
    // caption in refreshScreen.
    const struct {
        const char* label;
        void (GameOptionsDialog::*fn)(kv::Ref*, Event);
        KvoFlexButton* GameOptionsDialog::*member;
        const char* name;
    } kRows[3] = {
        {"Allow Injuries", &GameOptionsDialog::tapInjuriesButton,
         &GameOptionsDialog::injuriesButton, "injuries"},
        {"Home Jerseys", &GameOptionsDialog::tapHomeJerseyButton,
         &GameOptionsDialog::homeJerseyButton, "jerseys"},
        {"Overtime Rules", &GameOptionsDialog::tapRulesButton, &GameOptionsDialog::rulesButton,
         "rules"},
    };
    // The buttons keep the one-line default width, from the dialog's middle.
    float mid = config.width / 2 - (config.width - inner.width) / 2;
    for (const auto& row : kRows) {
        addLabel(innerPanel, row.label, smallFont, 1, kv::Color3B::BLACK, scaled(6), y, 1,
                 {0, 0.5f});
        KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(row.fn));
        if (b) {
            b->setPosition(mid, y);
            innerPanel->addChild(b, 1, row.name);
        }
        // Stored even when creation failed: the member is then null, which is why later code tests
        // each button before use.
        this->*row.member = b;
        y -= scaled(36);
    }
    if (rulesButton) rulesButton->setEnabled(game.season_game != 1);
    int16_t t = top();
    if (t == NET_SEND_INVITE_STATE && homeJerseyButton) homeJerseyButton->setEnabled(who_am_i == 0);
    // The receiver of an invite may still change the jerseys, but not the other two options.
    if (t == NET_RECEIVED_INVITE_STATE) {
        if (injuriesButton) injuriesButton->setEnabled(false);
        if (rulesButton) rulesButton->setEnabled(false);
    }
    addDismissButton("Dismiss");
    refreshScreen();
}

void GameOptionsDialog::refreshScreen() {
    if (homeJerseyButton)
        homeJerseyButton->setValueString(game.home_jersey == 1 ? "White Jerseys" : "Color Jerseys");
    // Has to run before the caption below is chosen, because it may rewrite the byte.
    normalizeInjuriesOption();
    if (injuriesButton) injuriesButton->setValueString(game.injuries_on != 0 ? "Yes" : "No");
    if (rulesButton)
        rulesButton->setValueString(game.game_type == 1 ? "Regular Season" : "Playoffs");
}

void GameOptionsDialog::tapHomeJerseyButton(kv::Ref*, Event) {
    toggleHomeJerseys();
    refreshScreen();
}

void GameOptionsDialog::tapInjuriesButton(kv::Ref*, Event) {
    toggleInjuries();
    refreshScreen();
}

void GameOptionsDialog::tapRulesButton(kv::Ref*, Event) {
    toggleOvertimeRules();
    refreshScreen();
}
