// The hard-core offensive play call (OCSTATE, a human offence): the live
// call edited through five tabs (Formation, Play, Ball Carrier, Blockers,
// Situation) beside a description panel with the play diagram, or through
// a full-screen diagram whose men and corner icons open menus. Go checks
// the call (spike, fourth down, must-score in overtime) and hands it to the
// defence's call.
#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "screens/play/call_screen_parts.h"
#include "ui/diagram.h"
#include "ui/flex_button.h"
#include "ui/kvo_base_layer.h"
#include "ui/touch_layer.h"

/// The tab shown in the classic interface: 0 Formation, 1 Play, 2 Ball
/// Carrier, 3 Blockers, 4 Situation. The next call opens on the Play tab.
extern uint8_t currentOffcallTab;
/// The formation when the play lists opened, the play when the formation
/// lists opened, and the formation kept while the play is QB Kneel.
extern int8_t previousFormation;
extern int8_t previousPlay;
extern int8_t activeFormation;

class OffensiveScene : public CallScreen {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<OffensiveScene>(); }
    bool init() override;
    void onExit() override;

    // Own operations.
    virtual void prelogic();
    virtual void tweakOffensiveCall(bool final_call) { (void)final_call; }
    virtual void exitScreen();
    virtual void checkForBlockerReceiving(int slot, bool blocking);
    void retapOriginalDiagramButton() override;
    virtual void displayDefensiveTimeout();
    virtual void checkThrowaway();
    virtual void clickThrowawayOption(kv::Ref* sender, Event event);
    virtual void checkFourthDown();
    virtual void clickFourthDownOption(kv::Ref* sender, Event event);
    virtual void displayMustScoreInOvertime();
    virtual void clickMustScoreOption(kv::Ref* sender, Event event);
    void touchLayerTapped() override;
    virtual void clickPattern(kv::Ref* sender, Event event);
    virtual void clickPatternInfo(kv::Ref* sender, Event event);
    virtual void clickSuggestPlay(kv::Ref* sender, Event event);
    virtual void addPatternDialog(float x, float y, float anchor_x, float anchor_y, int with_block,
                                  int with_hot);
    virtual void clickPreviousPlay(kv::Ref* sender, Event event);
    virtual void clickCurrentSituation(kv::Ref* sender, Event event);
    virtual void clickInjuries(kv::Ref* sender, Event event);
    virtual void clickAdvice(kv::Ref* sender, Event event);
    virtual void clickSimGame(kv::Ref* sender, Event event);
    virtual void clickPlayActionButton(kv::Ref* sender, Event event);
    virtual void clickHotReceiverOnTabs(kv::Ref* sender, Event event);
    virtual void clickMotionButton(kv::Ref* sender, Event event);
    virtual void clickFakeKickOptionsButton(kv::Ref* sender, Event event);
    virtual void clickPuntOutOfBoundsButton(kv::Ref* sender, Event event);
    virtual void updateFakeKickOptions();
    virtual void updatePuntOutOfBounds();
    virtual void createTabbedPanel();
    virtual void deselectAllTabsExcept(int tab);
    virtual void clickCurrentTab(kv::Ref* sender, Event event);
    virtual void addDescriptionPanel(int tab);
    virtual void refreshTabbedContent();
    virtual void addPatternDialogLayersOnTabs();
    virtual void updatePlayActionOnTabs();
    virtual void updateHotReceiverOnTabs();
    virtual void updateMotionButton();
    virtual void clickPlayTab(kv::Ref* sender, Event event);
    virtual void updatePlayTab();
    virtual void clickOffcallPlayButton(kv::Ref* sender, Event event);
    virtual void addPlayDialogLayers();
    virtual void addPlayCategoryDialog();
    virtual void addPlayDialog();
    virtual void clickPlayCategory(kv::Ref* sender, Event event);
    virtual void clickPlay(kv::Ref* sender, Event event);
    virtual void clickPlayInfo(kv::Ref* sender, Event event);
    virtual void setPlay(int code);
    virtual void clickFormationTab(kv::Ref* sender, Event event);
    virtual void updateFormationTab();
    virtual void clickFormationButton(kv::Ref* sender, Event event);
    void addFormationCategoryDialog() override;
    void addFormationDialog() override;
    virtual void clickFormationCategory(kv::Ref* sender, Event event);
    virtual void clickFormation(kv::Ref* sender, Event event);
    virtual void clickFormationInfo(kv::Ref* sender, Event event);
    virtual void clickBallCarrierTab(kv::Ref* sender, Event event);
    virtual void updateBallCarrierTab();
    virtual void clickBallCarrier(kv::Ref* sender, Event event);
    virtual void clickPatternButtonOnTabs(kv::Ref* sender, Event event);
    virtual void updatePatternButtonOnTabs();
    virtual void clickBlockersTab(kv::Ref* sender, Event event);
    virtual void clickBlockersInfo(kv::Ref* sender, Event event);
    virtual void clickHotReceiverInfo(kv::Ref* sender, Event event);
    virtual void updateBlockersTab();
    virtual void updateBlockerButtons();
    void showBlockerChange();
    virtual void clickNoBlockers(kv::Ref* sender, Event event);
    virtual void clickAllBlockers(kv::Ref* sender, Event event);
    virtual void clickB1Button(kv::Ref* sender, Event event);
    virtual void clickB2Button(kv::Ref* sender, Event event);
    virtual void clickRTEButton(kv::Ref* sender, Event event);
    virtual void clickLTEButton(kv::Ref* sender, Event event);
    virtual void updateSituationTab();
    virtual void clickSituationTab(kv::Ref* sender, Event event);
    virtual void addPlayDescriptionToDiagram();
    virtual void clickPlayerOnDiagram(kv::Ref* sender, Event event);
    virtual void addPatternDialogLayersToDiagram(kv::Ref* sender, Event event);
    virtual void clickBlockOnDiagram(kv::Ref* sender, Event event);
    virtual void clickHotOnDiagram(kv::Ref* sender, Event event);
    virtual void clickCoachOnDiagram(kv::Ref* sender, Event event);
    virtual void clickReportsOnDiagram(kv::Ref* sender, Event event);
    virtual void switchToBallCarrierFromDiagram(kv::Ref* sender, Event event);
    virtual void selectBcMotionOnDiagram(kv::Ref* sender, Event event);
    virtual void clickBcBlockOnDiagram(kv::Ref* sender, Event event);

    // Overrides of the screen base.
    void refreshScreen() override;
    void updateClockButtons() override;
    void displayDiagramPlaycalling(bool close_menu) override;
    void displayStdPlaycalling() override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    using KvoBaseLayer::setSceneColorset;

    /// The yards from the ball to the goal line the offence attacks.
    static int yardsToGoal();
    /// The play categories the Play tab lists at that field position
    /// (indexes of the hard-core category table).
    static std::vector<int> offeredCategories(int yards_to_goal);
    /// The plays a category lists at that field position.
    static std::vector<int> offeredPlays(int category, int yards_to_goal);
    /// The caption of a play-list row.
    static std::string playRowCaption(int code);
    /// The situation text of the Situation tab.
    static std::string situationText();

    KvoFlexButton* motionButton = nullptr;
    KvoFlexButton* playButton = nullptr;
    KvoFlexButton* playActionButton = nullptr;
    KvoFlexButton* hotReceiverButton = nullptr;
    /// The casual Play tab's kick rows; this class only recaptions them.
    KvoFlexButton* fakeKickButton = nullptr;
    KvoFlexButton* puntOptionsButton = nullptr;
    KvoFlexButton* routeButton = nullptr;
    KvoFlexButton* hbBlockButton = nullptr;
    KvoFlexButton* fbBlockButton = nullptr;
    KvoFlexButton* rightEndBlockButton = nullptr;
    KvoFlexButton* leftEndBlockButton = nullptr;

    OffensiveScene() = default;

  protected:
    // The Ball Carrier tab, built in steps.
    struct CarrierTab;
    void addCarrierHeader(const CarrierTab& t);
    void carrierRowsShown(bool shown[5]);
    bool addCarrierRow(const CarrierTab& t, int r, int n, float y);
    void addCarrierFrameAndDiagram(const CarrierTab& t, int rows);
    void addRouteButton(const CarrierTab& t);
    // The menu of a man tapped on the diagram, built in steps.
    struct ManMenuRow;
    std::string manCaption(int role, int slot);
    std::vector<ManMenuRow> manMenuRows(int role, int slot);
    void addManChoiceRows(std::vector<ManMenuRow>& rows, int role, int slot);
    void placeManMenu(kv::Node* menu, kv::Node* tapped, float height);

    void emptyContent();
    void openConfirmation(const std::string& title, const std::string& body, const std::string& no,
                          const std::string& yes, kv::Control::Handler fn);
};
