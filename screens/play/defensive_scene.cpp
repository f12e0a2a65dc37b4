#include "screens/play/defensive_scene.h"

#include "core/settings_files.h"
#include "playcalling/defensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "ui/game_lookup.h"

uint8_t currentDefcallTab = 0;

kv::Scene* DefensiveScene::createScene() {
    return kvoCreateScene<DefensiveScene>();
}

bool DefensiveScene::init() {
    interfaceMode = userPrefs[kPrefPlayCallingMode];
    if (!KvoBaseLayer::init()) return false;
    prelogic();
    contentRoot = kv::Node::create();
    addChild(contentRoot, 1, "content");
    simButton = nullptr;
    if (interfaceMode == 1)
        displayDiagramPlaycalling(true);
    else
        displayStdPlaycalling();
    addGoButton("Go!");
    leavingForGood = 0;
    return true;
}

void DefensiveScene::onExit() {}

void DefensiveScene::onKeyReleased(kv::KeyCode, kv::Event*) {}

void DefensiveScene::prelogic() {
    buttontype_selected = 1;
    render_dc();
}

void DefensiveScene::exitScreen() {}

void DefensiveScene::clickInterfaceMode(kv::Ref*, Event) {}

void DefensiveScene::retapOriginalDiagramButton() {}

void DefensiveScene::refreshTabbedContent() {}

void DefensiveScene::displayOffensiveTimeout() {}

void DefensiveScene::clickSuggestPlay(kv::Ref*, Event) {}

void DefensiveScene::addDialogTouchLayer() {}

void DefensiveScene::removeDialogTouchLayer() {}

void DefensiveScene::removeDialogs() {}

void DefensiveScene::touchLayerTapped() {}

void DefensiveScene::createTabbedPanel() {}

void DefensiveScene::deselectAllTabsExcept(int) {}

void DefensiveScene::clickCurrentTab(kv::Ref*, Event) {}

void DefensiveScene::addDescriptionPanel(int) {}

void DefensiveScene::updateFormationTab() {}

void DefensiveScene::updateCoverageTab() {}

void DefensiveScene::updateKeyTab() {}

void DefensiveScene::updateBlitzTab() {}

void DefensiveScene::updateSituationTab() {}

void DefensiveScene::clickSituationTab(kv::Ref*, Event) {}

void DefensiveScene::clickPreviousPlay(kv::Ref*, Event) {}

void DefensiveScene::clickCurrentSituation(kv::Ref*, Event) {}

void DefensiveScene::clickInjuries(kv::Ref*, Event) {}

void DefensiveScene::clickAdvice(kv::Ref*, Event) {}

void DefensiveScene::clickSimGame(kv::Ref*, Event) {}

void DefensiveScene::clickDifficulty(kv::Ref*, Event) {}

void DefensiveScene::updatePlaycallingDiagram(bool) {}

void DefensiveScene::addPlayDescriptionToDiagram() {}

void DefensiveScene::clickPlayerOnDiagram(kv::Ref*, Event) {}

void DefensiveScene::clickCoachOnDiagram(kv::Ref*, Event) {}

void DefensiveScene::clickClockOnDiagram(kv::Ref*, Event) {}

void DefensiveScene::clickReportsOnDiagram(kv::Ref*, Event) {}

void DefensiveScene::clickPlaycallingDiagramBackground(kv::Ref*, Event) {}

void DefensiveScene::removeDiagramPlayerPopup() {}

void DefensiveScene::displayPreviousPlayDialog() {}

void DefensiveScene::leaveScreenCompletely() {}

void DefensiveScene::refreshScreen() {}

void DefensiveScene::updateClockButtons() {}

void DefensiveScene::displayDiagramPlaycalling(bool) {}

void DefensiveScene::displayStdPlaycalling() {}

void DefensiveScene::returnToMain() {}

void DefensiveScene::tapGoButton(kv::Ref*, Event) {}

void DefensiveScene::setSceneColorset() {}

void DefensiveScene::setIncludeOptions() {}

void DefensiveScene::setBackgroundOpacities() {}

int DefensiveScene::defendingSide() {
    return game.possession == 1 ? 0 : 1;
}

defcall_s& DefensiveScene::liveCall() {
    return game.defcall;
}

defcall_s& DefensiveScene::defaultCall() {
    return game.team_defcall[defendingSide()];
}

bool DefensiveScene::facingKick() {
    return game.offcall.kind == kKindFieldGoal || game.offcall.kind == kKindPunt;
}

bool DefensiveScene::facingRunOrPass() {
    return game.offcall.kind == kKindRun || game.offcall.kind == kKindPass;
}

bool DefensiveScene::defenderInLineup(int slot) {
    if (slot < 11 || slot > 21) return false;
    const int role = game.roles[slot];
    return role < kLineupPositions &&
           sidePlayer(defendingSide(), game.lineup[defendingSide()][role]);
}

bool DefensiveScene::offenceManInLineup(int slot) {
    if (slot < 0 || slot > 10) return false;
    const int offence = 1 - defendingSide();
    const int role = game.roles[slot];
    return role < kLineupPositions && sidePlayer(offence, game.lineup[offence][role]);
}

std::string DefensiveScene::situationText() {
    return {};
}

void DefensiveScene::emptyContent() {
    removeDialogTouchLayer();
    if (contentPanel) contentPanel->removeAllChildren();
    descriptionPanel = nullptr;
    tabDiagram = nullptr;
    currentDiagram = nullptr;
    focusButton = formationButton = shiftButton = keysButton = coverageButton = suggestButton =
        nullptr;
    lolbButton = lilbButton = rilbButton = rolbButton = safetyButton = nullptr;
    previousPlayButton = currentSituationButton = injuriesButton = adviceButton = simButton =
        clockButton = nullptr;
}

KvoFlexButton* DefensiveScene::addRow(const std::string&, int, kv::Control::Handler,
                                      const std::string&, const std::string&) {
    return {};
}

KvoFlexButton* DefensiveScene::addMenuRow(kv::Node*, const std::string&, float, float, float,
                                          kv::Control::Handler, const std::string&, bool) {
    return {};
}

kv::Scale9Sprite* DefensiveScene::openMenu(float, float) {
    return {};
}

void DefensiveScene::openDetails(int, int) {}

void DefensiveScene::setSituationButtons(KvoFlexButton*) {}

void DefensiveScene::redrawDiagram() {}
