// The Defense, Coverage, Blitz and Key tabs of the defensive call screen:
// formation, focus, shift and coverage lists, the kick rush, the blitzers,
// the run keys and the double team.
#include "screens/play/defensive_scene.h"

// ---- the tab builders ----

void DefensiveScene::clickFormationTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(0);
    emptyContent();
    addDescriptionPanel(0);
}

void DefensiveScene::clickCoverageTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(1);
    emptyContent();
    addDescriptionPanel(1);
}

void DefensiveScene::clickBlitzTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(2);
    emptyContent();
    addDescriptionPanel(2);
}

void DefensiveScene::clickKeyTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(3);
    emptyContent();
    addDescriptionPanel(3);
}

// ---- buttons and lists ----

void DefensiveScene::clickFormationButton(kv::Ref*, Event) {}

void DefensiveScene::clickFormationCategory(kv::Ref*, Event) {}

void DefensiveScene::clickFormation(kv::Ref*, Event) {}

void DefensiveScene::clickFormationInfo(kv::Ref*, Event) {}

void DefensiveScene::clickFocusButton(kv::Ref*, Event) {}

void DefensiveScene::clickShiftButton(kv::Ref*, Event) {}

void DefensiveScene::clickShift(kv::Ref*, Event) {}

void DefensiveScene::clickShiftInfo(kv::Ref*, Event) {}

void DefensiveScene::clickCoverageButton(kv::Ref*, Event) {}

void DefensiveScene::clickCoverage(kv::Ref*, Event) {}

void DefensiveScene::clickCoverageInfo(kv::Ref*, Event) {}

void DefensiveScene::clickFieldgoalDefense(kv::Ref*, Event) {}

void DefensiveScene::clickPuntRushButton(kv::Ref*, Event) {}

void DefensiveScene::clickLolbButton(kv::Ref*, Event) {}

void DefensiveScene::clickLilbButton(kv::Ref*, Event) {}

void DefensiveScene::clickRilbButton(kv::Ref*, Event) {}

void DefensiveScene::clickRolbButton(kv::Ref*, Event) {}

void DefensiveScene::clickSafetyButton(kv::Ref*, Event) {}

void DefensiveScene::clickBlitzNone(kv::Ref*, Event) {}

void DefensiveScene::clickBlitzAll(kv::Ref*, Event) {}

void DefensiveScene::clickInvalidBlitz(kv::Ref*, Event) {}

void DefensiveScene::clickRunKey(kv::Ref*, Event) {}

void DefensiveScene::clickDoubleTeam(kv::Ref*, Event) {}

void DefensiveScene::clickKeyInfo(kv::Ref*, Event) {}

void DefensiveScene::clickKeysButton(kv::Ref*, Event) {}

void DefensiveScene::clickSwitchToManCoverage(kv::Ref*, Event) {}

void DefensiveScene::clickDontBlitzSafety(kv::Ref*, Event) {}

void DefensiveScene::clickSwitchToNickel(kv::Ref*, Event) {}

void DefensiveScene::clickDefcallKeyButton(kv::Ref*, Event) {}

void DefensiveScene::clickDefKeys(kv::Ref*, Event) {}

void DefensiveScene::clickDefKeysInfo(kv::Ref*, Event) {}

void DefensiveScene::addFormationDialogLayers() {}

void DefensiveScene::addFormationCategoryDialog() {}

void DefensiveScene::addFormationDialog() {}

void DefensiveScene::addDefShiftDialogLayers() {}

void DefensiveScene::addDefShiftDialog() {}

void DefensiveScene::addCoverageDialogLayers() {}

void DefensiveScene::addCoverageDialog() {}

void DefensiveScene::updateFormationButton() {}

void DefensiveScene::updateFocusButton() {}

void DefensiveScene::updateShiftButton() {}

void DefensiveScene::updateCoverageButton() {}

void DefensiveScene::addFieldgoalDefenseButtons() {}

void DefensiveScene::updateFieldgoalDefenseButtons() {}

void DefensiveScene::addPuntDefenseButtons() {}

void DefensiveScene::updatePuntDefenseButtons() {}

void DefensiveScene::displayMessage() {}

void DefensiveScene::updateBlitzButtons() {}

void DefensiveScene::updateLolbButton() {}

void DefensiveScene::updateLilbButton() {}

void DefensiveScene::updateRilbButton() {}

void DefensiveScene::updateRolbButton() {}

void DefensiveScene::updateSafetyButton() {}

void DefensiveScene::addDefKeysDialogLayers() {}

void DefensiveScene::addDefKeysDialog() {}

void DefensiveScene::updateDefcallKeyButton() {}
