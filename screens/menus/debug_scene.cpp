/*
 * Draws one labelled radio button for each row of a fixed table and lets a tap flip the matching
 * byte of the global debug array. Every button has its own handler, and each handler passes its
 * row number to one shared flip. The buttons hold no setting themselves: their selected look is
 * read from the array after the screen is built and after each flip, so switches already on show
 * as on when the screen opens.
 */
#include "screens/menus/debug_scene.h"

#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/fonts.h"

namespace {

using Handler = void (DebugScene::*)(kv::Ref*, kv::Control::EventType);

/// One row: its caption, the `debug` byte it flips and its handler.
struct SwitchRow {
    const char* caption;
    int byte;
    Handler handler;
};

// Row order matters: the click handlers pass fixed row numbers to flip, so moving or inserting a
// row means renumbering them. The byte is independent of the row; row 0 flips byte 10, while row 1
// flips byte 0.
const SwitchRow kRows[DebugScene::kSwitches] = {
    {"INJURY (w/Sacked -> multiple games; add PR -> out for season)", 10, &DebugScene::clickInjury},
    {"FUMBLE (rec. onside; FG good; w/td, def scores; w/sack, off recs)", 0,
     &DebugScene::clickFumble},
    {"INTERCEPTED", 1, &DebugScene::clickIntercepted},
    {"SACKED (if run, 2-yd loss; if fumble, off; if blkd k, def)", 2, &DebugScene::clickSacked},
    {"COMPLETED", 3, &DebugScene::clickCompleted},
    {"BLOCKED (WITH PASSRUSH, OFFENSE; WITH SACKED, DEFENSE)", 4, &DebugScene::clickBlocked},
    {"PASSRUSH", 5, &DebugScene::clickPassrush},
    {"TOUCHDOWN", 6, &DebugScene::clickTd},
    {"Penalty versus game.poss in phase 0", 12, &DebugScene::clickPenaltyPossPhase0},
    {"Penalty versus !game.poss in phase 0 (PERSONAL if also vs return)", 13,
     &DebugScene::clickPenaltyOppPhase0},
    {"Penalty versus return team", 14, &DebugScene::clickPenaltyVsReturnTeam},
};

}  // namespace

bool DebugScene::init() {
    if (!KvoBaseLayer::init()) return false;
    addContent();
    addNextButton("Back");
    return true;
}

void DebugScene::addContent() {
    addButtons();
    addDescription();
}

void DebugScene::addButtons() {
    float x = screenLeftX() + scaled(12);
    float y = screenTopY() - scaled(28);
    for (int i = 0; i < kSwitches; ++i) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, kRows[i].caption);
        KvoButtonAndLabel* b =
            l ? KvoButtonAndLabel::createRadioButton(l, this, kv::controlHandler(kRows[i].handler))
              : nullptr;
        switches[i] = b;
        if (b) {
            // Labels on the background picture: white when off, the header yellow when on.
            b->setOffColor(kv::Color3B::WHITE);
            b->setOnColor(kv::Color3B(255, 228, 2));
            b->setAnchorPoint({0, 0.5f});
            b->setPosition(x, y);
            addChild(b, 2, std::to_string(i));
        }
        // Moves down even when a button could not be made, so the other rows keep their places;
        // row 10 lies 28 + 10 * 24 = 268 units below the top.
        y -= scaled(24);
    }
    updateCheckboxButtons();
}

void DebugScene::updateCheckboxButtons() {
    for (int i = 0; i < kSwitches; ++i)
        if (switches[i]) switches[i]->setSelected(debug[kRows[i].byte] != 0);
}

// Any non-zero byte counts as on and goes to 0, so a second tap clears a switch.
void DebugScene::flip(int row) {
    uint8_t& b = debug[kRows[row].byte];
    b = b == 0 ? 1 : 0;
    updateCheckboxButtons();
}

void DebugScene::clickInjury(kv::Ref*, Event) {
    flip(0);
}
void DebugScene::clickFumble(kv::Ref*, Event) {
    flip(1);
}
void DebugScene::clickIntercepted(kv::Ref*, Event) {
    flip(2);
}
void DebugScene::clickSacked(kv::Ref*, Event) {
    flip(3);
}
void DebugScene::clickCompleted(kv::Ref*, Event) {
    flip(4);
}
void DebugScene::clickBlocked(kv::Ref*, Event) {
    flip(5);
}
void DebugScene::clickPassrush(kv::Ref*, Event) {
    flip(6);
}
void DebugScene::clickTd(kv::Ref*, Event) {
    flip(7);
}
void DebugScene::clickPenaltyPossPhase0(kv::Ref*, Event) {
    flip(8);
}
void DebugScene::clickPenaltyOppPhase0(kv::Ref*, Event) {
    flip(9);
}
void DebugScene::clickPenaltyVsReturnTeam(kv::Ref*, Event) {
    flip(10);
}

void DebugScene::tapBackButton(kv::Ref*, Event) {
    // Popping first makes top() the state beneath this screen.
    pop();
    runSceneWithID(top());
}
