/*
 * Does the common work of both kick calls: it colours the screen for the deciding side, switches
 * on the tab bar and exchanges this state for the one the subclass names.
 */
#include "screens/play/kick_call_scene.h"

#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "ui/colors.h"
#include "ui/touch_layer.h"

void KickCallScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeHome = includeScouting = includeStats = includeDrives = includeReplay = 1;
    includeTabBar = 1;
}

void KickCallScene::setSceneColorset() {
    loadUIColors();
    setUIColorset(userPrefs[kPrefTeamColours] != 0 ? decidingSide() : kNeutralSlot);
}

void KickCallScene::onKeyReleased(kv::KeyCode, kv::Event*) {
    if (!DialogLayer::displayingDialog) tapHomeButton(nullptr, Event::TOUCH_UP_INSIDE);
}

void KickCallScene::tapGoButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    // The finished call leaves the stack before its successor goes on, so top() is the new state.
    pop();
    push(nextState());
    runSceneWithID(top());
}
