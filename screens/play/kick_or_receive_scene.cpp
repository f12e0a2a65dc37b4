/*
 * Shows who won the toss and turns one tap into the kick or receive decision. WhosInputting is
 * settled first in init and steers the rest: a computer winner gets a sentence and a Go button, a
 * human one a question and two words to tap. The three tap handlers record the choice and meet in
 * finishThisScreen, which settles the toss and runs whatever state is then on top.
 */
#include "screens/play/kick_or_receive_scene.h"

#include "core/random.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"

int16_t WhosInputting = 0;

// The winner is the side not in possession; a damaged possession counts as
// the home side in possession, so the visitor won.
int KickOrReceiveScene::winner() const {
    return game.possession == 1 ? 0 : 1;
}

bool KickOrReceiveScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // Has to be set before displayMessage and addButtons, which both choose their content by it.
    WhosInputting = game.comp_controlled[winner()];
    displayMessage();
    // The sentence about the second half fits the opening toss only, so a toss in a later quarter
    // goes without it.
    if (game.quarter == 1) showInfoMessage();
    addSettingsButton(1);
    addButtons();
    return true;
}

void KickOrReceiveScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
}

void KickOrReceiveScene::setSceneColorset() {
    loadUIColors();
    setUIColorset(userPrefs[kPrefTeamColours] != 0 ? winner() : kNeutralSlot);
}

std::string KickOrReceiveScene::callingString() {
    if (WhosInputting == 1) return sideTeamName(winner()) + " WILL RECEIVE";
    return "Do You Wish to Kick Or Receive?";
}

void KickOrReceiveScene::displayMessage() {
    const float cx = screenLeftX() + visibleSize().width / 2;
    const struct {
        std::string text;
        float dy;
        const char* name;
    } lines[2] = {{sideTeamName(winner()) + " WINS THE TOSS", scaled(60), "tossWinner"},
                  {callingString(), scaled(24), "tossCalling"}};
    for (const auto& l : lines) {
        kv::Label* label = kv::Label::createWithBMFont(largeFont, l.text);
        if (!label) continue;
        label->setScale(0.6f);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(cx, screenCenterY() + l.dy);
        addChild(label, 2, l.name);
    }
}

void KickOrReceiveScene::showInfoMessage() {
    const float y = swipingDescriptionLayerY() - scaled(28);
    // The panel is y high and hangs by its top left corner at y above the screen's bottom, so it
    // reaches exactly down to the edge.
    kv::Scale9Sprite* panel = createPanel(visibleSize().width, y, 255, buttonColorForTeam(winner()),
                                          "btn_white_rectangle_up.png", false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(screenLeftX(), screenBottomY() + y);
    addChild(panel, 1, "infoPanel");
    kv::Label* label = kv::Label::createWithBMFont(
        smallFont, "The team that kicks off will receive the ball in the second half",
        kv::TextHAlignment::LEFT, static_cast<int>(visibleSize().width - scaled(20)));
    if (!label) return;
    label->setAnchorPoint({0, 1});
    label->setPosition(scaled(6), swipingDescriptionY() - scaled(28));
    panel->addChild(label, 2);
}

void KickOrReceiveScene::addButtons() {
    if (WhosInputting == 1) {
        addGoButton("Go!");
        return;
    }
    const float y = screenCenterY() - scaled(28);
    // Rows of a table: the word, its place as a fraction of the screen width, the handler, and the
    // address of the member that keeps the button.
    const struct {
        const char* text;
        float x;
        void (KickOrReceiveScene::*fn)(kv::Ref*, Event);
        KvoButtonAndLabel** member;
    } buttons[2] = {{"KICK", 0.25f, &KickOrReceiveScene::tapKick, &kickButton},
                    {"RECEIVE", 0.75f, &KickOrReceiveScene::tapReceive, &receiveButton}};
    for (const auto& b : buttons) {
        kv::Label* label = kv::Label::createWithBMFont(largeFont, b.text);
        if (!label) continue;
        label->setColor(kv::Color3B(255, 228, 2));
        KvoButtonAndLabel* button = KvoButtonAndLabel::createTextButton(label, this, H(b.fn));
        if (!button) continue;
        // The button takes the label's box, so a tap anywhere on the word counts.
        const kv::Size ls = label->getContentSize();
        const float w = label->getPositionX() + ls.width * label->getScaleX();
        button->setContentSize(kv::Size(w, ls.height));
        label->setPositionY(ls.height / 2);
        button->setAnchorPoint({0, 0.5f});
        // The button is anchored at its left edge, so half its width is taken off to centre the
        // word. On a screen 400 wide, a KICK button 100 wide starts at 100 - 50 = 50.
        button->setPosition(screenLeftX() + visibleSize().width * b.x - w / 2, y);
        addChild(button, 2, b.text);
        *b.member = button;
    }
}

// One choice ends the screen: the next screen is the kickoff call.
void KickOrReceiveScene::tapKick(kv::Ref*, Event) {
    // takeTap guards the choice: a tap it refuses neither changes the call nor leaves the screen.
    if (!takeTap()) return;
    chooseToKick();
    finishThisScreen();
}

void KickOrReceiveScene::tapReceive(kv::Ref*, Event) {
    if (!takeTap()) return;
    chooseToReceive();
    finishThisScreen();
}

void KickOrReceiveScene::tapGoButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    // Go is offered when the computer won the toss, and it takes the ball.
    chooseToReceive();
    finishThisScreen();
}

void KickOrReceiveScene::finishThisScreen() {
    // The choice must be recorded before this call, and top() is read after it, so that the screen
    // that opens belongs to the settled toss.
    settleCoinToss();
    runSceneWithID(top());
}
