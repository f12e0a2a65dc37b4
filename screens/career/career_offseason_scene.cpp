/*
 * Shows the user team's roster in the offseason and leads on to the draft. prework fills
 * editRoster and sets the row height and mode for the shared roster screen. The advance button
 * asks for confirmation first, and the answer comes back to clickAdvanceOption, which moves the
 * career phase on before it changes the screen.
 */
#include "screens/career/career_offseason_scene.h"

#include <cstdio>

#include "league/career_manager.h"
#include "league/draft.h"
#include "records/career_record.h"
#include "screens/career/offseason_screens.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/handler.h"

int CareerOffseasonScene::resetScrollerToTop = 1;

void CareerOffseasonScene::prework() {
    commonPrework();
    // The team as it stands, without draftees; shown only, never saved.
    ExtendedRosterManager::initializeForTeam(editRoster, curr_career.user_team, false);
    rosterRebuilt = false;
    rowHeight = scaled(36);
    manageMode = false;
    // Opens the help dialog at once, without a tap; tapHelpButton ignores both arguments, so a
    // null sender will do.
    tapHelpButton(nullptr, Event::TOUCH_UP_INSIDE);
}

void CareerOffseasonScene::addBanner() {
    // Named for the offseason the hub names, the one before the coming
    // season, not for the season just played.
    char text[96];
    std::snprintf(text, sizeof text, "%d Offseason Ratings Changes", CareerManager::phaseYear());
    addOffseasonHeader(this, bannerHeight, text);
}

void CareerOffseasonScene::tapHelpButton(kv::Ref*, Event) {
    addDetailsDialog(17, true);
}

void CareerOffseasonScene::addAdvanceButton() {
    KvoButtonConfig c = offseasonActionConfig("Advance to the Draft!");
    KvoFlexButton* b = KvoFlexButton::create(c, this, H(&CareerOffseasonScene::clickAdvanceButton));
    if (!b) return;
    b->setName("advance");
    b->setPosition(visibleSize().width / 2, scaled(20));
    addTabNode(b);
}

void CareerOffseasonScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}

void CareerOffseasonScene::clickAdvanceButton(kv::Ref*, Event) {
    askToAdvance(
        "Finish Offseason?",
        "Make sure you've checked your players and identified your needs!\n\nAre you ready to "
        "advance to the Draft?",
        {"Not Yet", "Yes, Let's Go!"}, H(&CareerOffseasonScene::clickAdvanceOption));
}

void CareerOffseasonScene::clickAdvanceOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    // Answers count from 0 in the order given to askToAdvance, so 1 is "Yes, Let's Go!". If the
    // phase does not advance, the user stays here.
    if (n != 1 || !advanceCareerPhase(this)) return;
    // This state leaves the stack before the draft goes on, so the draft takes its place instead
    // of lying over it.
    pop();
    push(CAREER_DRAFT_MAIN);
    runSceneWithID(top());
}
