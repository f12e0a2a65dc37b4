// The hard-core defensive play call (DCSTATE, a human defence): the live
// call edited through five tabs (Defense, Coverage, Blitz, Key, Situation)
// beside a description panel with the play diagram, or through a
// full-screen diagram whose men and corner icons open menus. Every edit is
// brought in line by the call's rules at once and kept as the side's
// default call; Go hands the call to the play, or back to the offence when
// it asked to call again.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "records/call_records.h"
#include "screens/play/call_screen_parts.h"
#include "ui/diagram.h"
#include "ui/flex_button.h"
#include "ui/kvo_base_layer.h"
#include "ui/screen_hooks.h"
#include "ui/touch_layer.h"

/// The tab shown in the classic interface: 0 Defense (or kick defence),
/// 1 Coverage, 2 Blitz, 3 Key, 4 Situation. Kept across rebuilds of the
/// screen; the call's Go opens the next call on the Defense tab.
extern uint8_t currentDefcallTab;

class DefensiveScene : public CallScreen {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<DefensiveScene>(); }
    bool init() override;
    void onExit() override;

    // Own operations.
    virtual void prelogic();
    virtual void exitScreen();
    virtual void tweakDefensiveCall() {}
    virtual void clickInterfaceMode(kv::Ref* sender, Event event);
    void retapOriginalDiagramButton() override;
    virtual void refreshTabbedContent();
    virtual void displayOffensiveTimeout();
    virtual void dismissPlayerTurnMessage() {}
    virtual void clickSuggestPlay(kv::Ref* sender, Event event);
    void touchLayerTapped() override;
    virtual void addFieldgoalDefenseButtons();
    virtual void addPuntDefenseButtons();
    virtual void clickFieldgoalDefense(kv::Ref* sender, Event event);
    virtual void updateFieldgoalDefenseButtons();
    virtual void clickPuntRushButton(kv::Ref* sender, Event event);
    virtual void updatePuntDefenseButtons();
    virtual void clickDefcallKeyButton(kv::Ref* sender, Event event);
    virtual void updateDefcallKeyButton() {}
    virtual void createTabbedPanel();
    virtual void deselectAllTabsExcept(int tab);
    virtual void clickCurrentTab(kv::Ref* sender, Event event);
    virtual void addDescriptionPanel(int tab);
    void addMatchupFacts(const std::string& leftText, const std::string& rightText);
    void addBlitzNoneAllButtons();
    void addDescriptionDiagram();
    void addOffenceCaption(float width, float top);
    virtual void clickFormationButton(kv::Ref* sender, Event event);
    virtual void updateFormationButton();
    virtual void clickFormationTab(kv::Ref* sender, Event event);
    virtual void updateFormationTab();
    void addFormationCategoryDialog() override;
    void addFormationDialog() override;
    virtual void clickFormationCategory(kv::Ref* sender, Event event);
    virtual void clickFormation(kv::Ref* sender, Event event);
    virtual void clickFormationInfo(kv::Ref* sender, Event event);
    virtual void addDefShiftDialogLayers();
    virtual void addDefShiftDialog();
    virtual void addDefKeysDialogLayers();
    virtual void addDefKeysDialog();
    virtual void addCoverageDialogLayers();
    virtual void addCoverageDialog();
    virtual void clickFocusButton(kv::Ref* sender, Event event);
    virtual void updateFocusButton();
    virtual void clickShiftButton(kv::Ref* sender, Event event);
    virtual void clickShift(kv::Ref* sender, Event event);
    void closeListAndShow(void (DefensiveScene::*update)(),
                          void (DefensiveScene::*tab)(kv::Ref*, Event));
    virtual void clickShiftInfo(kv::Ref* sender, Event event);
    virtual void updateShiftButton();
    virtual void clickKeysButton(kv::Ref* sender, Event event);
    virtual void clickDefKeys(kv::Ref* sender, Event event);
    virtual void clickDefKeysInfo(kv::Ref*, Event) {}
    virtual void clickCoverageTab(kv::Ref* sender, Event event);
    virtual void updateCoverageTab();
    virtual void clickCoverageButton(kv::Ref* sender, Event event);
    virtual void clickCoverage(kv::Ref* sender, Event event);
    virtual void clickCoverageInfo(kv::Ref* sender, Event event);
    virtual void updateCoverageButton();
    virtual void clickKeyTab(kv::Ref* sender, Event event);
    virtual void updateKeyTab();
    virtual void clickKeyInfo(kv::Ref* sender, Event event);
    virtual void clickRunKey(kv::Ref* sender, Event event);
    void showKeyPick();
    virtual void clickDoubleTeam(kv::Ref* sender, Event event);
    virtual void clickSwitchToManCoverage(kv::Ref* sender, Event event);
    virtual void clickDontBlitzSafety(kv::Ref* sender, Event event);
    virtual void clickInvalidBlitz(kv::Ref* sender, Event event);
    virtual void clickSwitchToNickel(kv::Ref* sender, Event event);
    virtual void clickBlitzTab(kv::Ref* sender, Event event);
    virtual void updateBlitzTab();
    virtual void clickBlitzNone(kv::Ref* sender, Event event);
    virtual void clickBlitzAll(kv::Ref* sender, Event event);
    virtual void clickLolbButton(kv::Ref* sender, Event event);
    virtual void clickLilbButton(kv::Ref* sender, Event event);
    virtual void clickRilbButton(kv::Ref* sender, Event event);
    virtual void clickRolbButton(kv::Ref* sender, Event event);
    virtual void clickSafetyButton(kv::Ref* sender, Event event);
    virtual void updateBlitzButtons();
    virtual void updateLolbButton();
    virtual void updateLilbButton();
    virtual void updateRilbButton();
    virtual void updateRolbButton();
    virtual void updateSafetyButton();
    virtual void updateSituationTab();
    virtual void clickSituationTab(kv::Ref* sender, Event event);
    virtual void clickPreviousPlay(kv::Ref* sender, Event event);
    virtual void clickCurrentSituation(kv::Ref* sender, Event event);
    virtual void clickInjuries(kv::Ref* sender, Event event);
    virtual void clickAdvice(kv::Ref* sender, Event event);
    virtual void clickSimGame(kv::Ref* sender, Event event);
    virtual void addPlayDescriptionToDiagram();
    virtual void playerPopup() {}
    virtual void clickPlayerOnDiagram(kv::Ref* sender, Event event);
    virtual void clickCoachOnDiagram(kv::Ref* sender, Event event);
    virtual void clickReportsOnDiagram(kv::Ref* sender, Event event);

    // Overrides of the screen base.
    void refreshScreen() override;
    void updateClockButtons() override;
    void displayDiagramPlaycalling(bool close_menu) override;
    void displayStdPlaycalling() override;
    void displayMessage() override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;
    void setBackgroundOpacities() override;

    /// The side without the ball: 0 home, 1 visitor.
    static int defendingSide();
    /// The live defensive call.
    static defcall_s& liveCall();
    /// The offence kicks: a punt, a field goal or a conversion kick.
    static bool facingKick();
    /// The offence runs or passes.
    static bool facingRunOrPass();
    /// The defensive formation slot (11-21) stands in the line-up: an index
    /// from a name or a list outside it is refused.
    static bool defenderInLineup(int slot);
    /// The offensive formation slot (0-10) stands in the line-up.
    static bool offenceManInLineup(int slot);
    /// A defensive role (a diagram button's man number) stands in the
    /// formation and in the line-up.
    static bool defensiveRoleInLineup(int role);
    /// The game-information texts of the Situation tab.
    static std::string situationText();

    kv::Color3B selectedTabColor, selectedHeadingColor, selectedValueColor;
    kv::Color3B tabColor, tabHeadingColor, tabValueColor;
    KvoFlexButton* focusButton = nullptr;
    KvoFlexButton* shiftButton = nullptr;
    KvoFlexButton* keysButton = nullptr;
    KvoFlexButton* coverageButton = nullptr;
    KvoFlexButton* lolbButton = nullptr;
    KvoFlexButton* lilbButton = nullptr;
    KvoFlexButton* rilbButton = nullptr;
    KvoFlexButton* rolbButton = nullptr;
    KvoFlexButton* safetyButton = nullptr;
    KvoFlexButton* adviceButton = nullptr;
    KvoFlexButton* puntRushButton = nullptr;
    kv::Node* fieldGoalRushButtons[3] = {};

    DefensiveScene() = default;

  protected:
    // The Key tab, built in steps.
    struct KeyTab;
    struct KeyRow;
    void addKeyHeader(const KeyTab& t);
    std::vector<KeyRow> keyRows(bool pass, const char* reason);
    float addKeyRows(const KeyTab& t, const std::vector<KeyRow>& rows);
    void addKeyRowCells(const KeyTab& t, kv::Node* row, const KeyRow& r);
    void addKeyWayOut(const KeyTab& t, float tableH);
    void addKeyDiagramAndLegend(const KeyTab& t);

    /// Empties the content panel (the tab's rows and the description panel).
    void emptyContent();
    /// Opens tab `tab` (0 to 4): selected, the content panel emptied, the
    /// tab's description panel added; false when there is no content panel.
    bool openTab(int tab);
    /// Redraws the offence and the defence on the shown diagram.
    void redrawDiagram();
    /// Empties the description panel for the Situation item `selected`.
    void clearDescriptionFor(KvoFlexButton* selected);
    /// The tapped man's diagram button when he is a defender in the line-up,
    /// remembered for his menu; otherwise null (any open menu closed when
    /// the button stands for no such man).
    kv::Node* tappedDefender(kv::Ref* sender);
    /// Where the tapped man stands, in the screen's coordinates.
    kv::Vec2 tappedManPosition(const kv::Node* tapped);
};
