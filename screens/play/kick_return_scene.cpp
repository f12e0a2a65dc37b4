/*
 * Lets the receiving side set its return line-up and its end zone rule before the kick. A standard
 * return is called first, so the two cycle buttons start from valid values. A tap steps the value
 * in the shared game record and refreshScreen reads both captions back from there; the buttons
 * hold no state of their own. Leaving through Go is handled by the base class, which asks this one
 * for the deciding side and the next state.
 */
#include "screens/play/kick_return_scene.h"

#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "playcalling/defensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/kick_info.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/touch_layer.h"

// The opposite of the side in possession, because the kicking side has possession during the
// kickoff.
static int receiving_side() {
    return game.possession == 1 ? 0 : 1;
}

bool KickReturnScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // Runs before addButtons, whose closing refresh already reads the line-up and the end zone
    // option that are set here.
    prelogic();
    addHeader(sideTeamName(receiving_side()) + ", Kick Return", true);
    showInfoMessage();
    addButtons();
    addGoButton("Go!");
    // The warning belongs to quarter 5 with the sudden death flag set, when the receivers must
    // answer a score.
    if (game.quarter == 5 && game.overtime_sudden_death != 0) displayMustScoreInOvertime();
    return true;
}

// The standard return: kickoff return unit, deep line-up, the returner decides.
void KickReturnScene::prelogic() {
    callStandardKickReturn();
}

void KickReturnScene::showInfoMessage() {
    // The negative offset lowers the strip by 24. The side given here affects its colours and not
    // its text.
    addKickInfoPanel(this, receiving_side(), -scaled(24));
}

void KickReturnScene::addButtons() {
    const float y = screenCenterY() + scaled(5);
    // Caption, place, handler, the member that keeps the button, and its node name. One loop
    // builds both buttons from this.
    const struct {
        const char* caption;
        float x;
        void (KickReturnScene::*fn)(kv::Ref*, Event);
        KvoFlexButton** member;
        const char* name;
    } buttons[2] = {{"Type of Return", screenLeftX() + visibleSize().width / 4,
                     &KickReturnScene::tapKickReturnButton, &returnTypeButton, "returnType"},
                    {"From End Zone", screenRightX() - visibleSize().width / 4,
                     &KickReturnScene::tapDeepOptionButton, &endZoneOptionButton, "endZoneOption"}};
    for (const auto& b : buttons) {
        KvoButtonConfig c = tallCycleButtonConfig(false);
        widerConfig(c);
        c.captionText = b.caption;
        // Twenty characters stand in as the value until refreshScreen, called after the loop,
        // writes the real ones.
        c.valueText = "12345678901234567890";
        KvoFlexButton* button = KvoFlexButton::create(c, this, H(b.fn));
        if (!button) continue;
        button->setPosition(b.x, y);
        addChild(button, 2, b.name);
        *b.member = button;
    }
    refreshScreen();
}

std::string KickReturnScene::getReturnTypeString() {
    if (game.defcall.focus == kLineupExpectOnside) return "Expect Onside";
    if (game.defcall.focus == kLineupSquib) return "Squib Lineup";
    return "Deep Lineup";
}

std::string KickReturnScene::getDeepOptionString() {
    // Not a pure getter: the option is first carried into the call, then named. A refresh
    // therefore also keeps the call in step with deep_option.
    carryDeepOptionIntoCall();
    if (game.deep_option == kReturnLetManChoose) return "Let Man Choose";
    if (game.deep_option == kReturnAll) return "Return All";
    return "Return None";
}

void KickReturnScene::refreshScreen() {
    // A button that could not be created stays null, and the other one is still updated.
    if (returnTypeButton) returnTypeButton->setValueString(getReturnTypeString());
    if (endZoneOptionButton) endZoneOptionButton->setValueString(getDeepOptionString());
}

// Deep, expect onside, squib, deep ...
void KickReturnScene::tapKickReturnButton(kv::Ref*, Event) {
    // No takeTap here, since the screen stays open and the button may be tapped again and again.
    stepReturnLineup();
    refreshScreen();
}

// Let man choose, return all, return none ...
void KickReturnScene::tapDeepOptionButton(kv::Ref*, Event) {
    stepDeepReturnOption();
    refreshScreen();
}

void KickReturnScene::displayMustScoreInOvertime() {
    displayAlert("Overtime Rules",
                 "Since the receiving team scored a fieldgoal on its first drive in OT, you must "
                 "score on this "
                 "drive.\n\nIf you kick a fieldgoal, the game goes to sudden death.\n\nIf you "
                 "score a touchdown, "
                 "you win!\n\nIf you don't score on this drive, you lose the game.",
                 "Gotcha!");
}

int KickReturnScene::decidingSide() const {
    return receiving_side();
}

int16_t KickReturnScene::nextState() const {
    return PLAYSTATE;
}
