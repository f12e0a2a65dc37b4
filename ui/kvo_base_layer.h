// The base of every screen: one engine layer alone in its scene, with a
// background that follows the weather, an optional banner and header, an
// optional tab bar whose standard buttons are chosen by include flags, the
// scoreboard, alert and option dialogs, the pass-and-play notice, the back
// key, and navigation handlers that push a state and run it. Every button
// the base makes is bound to a virtual operation, so a screen's override is
// what a tap runs; navigation handlers act once per build (`tapsEnabled`).
#pragma once

#include <new>
#include <string>

#include "engine/control.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/scoreboard_layer.h"
#include "ui/touch_layer.h"

class KvoBaseLayer : public kv::Layer {
  public:
    using Event = kv::Control::EventType;

    /// The build sequence; false when the engine layer cannot be made.
    bool init() override;
    void onEnter() override;
    void onKeyReleased(kv::KeyCode key, kv::Event* event) override;

    // Own operations, in the order of their slots.
    virtual void displayQuitOptions();
    virtual void tapQuitOption(kv::Ref* sender, Event event);
    virtual void tapSimRestOfGameOption(kv::Ref* sender, Event event);
    virtual void clickSimRestOfGame(kv::Ref* sender, Event event);
    virtual void leaveScreenCompletely() {}
    virtual void finishThisScreen() {}
    virtual void refreshScreen() {}
    virtual void updateClockButtons() {}
    virtual void displayDiagramPlaycalling(bool on) { (void)on; }
    virtual void displayStdPlaycalling() {}
    virtual void displayMessage();
    virtual void setBannerHeight();
    virtual void addBannerLayer(float height, std::string caption, kv::Color3B colour, float scale);
    virtual void updateHeader();
    virtual void addHeader(std::string text, bool large);
    virtual void returnToMain();
    virtual void displayAlert(std::string title, std::string body, std::string buttonLabel);
    virtual void tapAlertCloseButton(kv::Ref* sender, Event event);
    virtual void notifyPlayerTurn(int side);
    virtual void howToPlayCareer();
    virtual void tapCasualPlayInfo(kv::Ref* sender, Event event);
    virtual void tapHardCorePlayInfo(kv::Ref* sender, Event event);
    virtual void tapHelpButton(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapHomeButton(kv::Ref* sender, Event event);
    virtual void tapInjuryReportButton(kv::Ref* sender, Event event);
    virtual void tapBackButton(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapStatsButton(kv::Ref* sender, Event event);
    virtual void tapDrivesButton(kv::Ref* sender, Event event);
    virtual void tapCoachButton(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapScoutingButton(kv::Ref* sender, Event event);
    virtual void tapAchievementsButton(kv::Ref* sender, Event event);
    virtual void tapSettingsButton(kv::Ref* sender, Event event);
    virtual void tapReplayButton(kv::Ref* sender, Event event);
    virtual void tapGoButton(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapMenuButton(kv::Ref* sender, Event event);
    virtual void tapChgView(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void tapSupport(kv::Ref* sender, Event event);
    virtual void clickHelpOnDiagram(kv::Ref* sender, Event event);
    virtual void addHelpButton(int position);
    virtual void addHomeButton(bool enabled);
    virtual void addHomeBackButton(std::string caption);
    virtual void addStatsButton(int position);
    virtual void addDrivesButton(int position);
    virtual void addCoachButton(int position);
    virtual void addAchievementsButton(int position);
    virtual void addScoutingButton(int position);
    virtual void addSettingsButton(int position);
    virtual void addReplayButton(int position);
    virtual void addChgViewButton(std::string caption, int position);
    virtual void addGoButton(std::string caption);
    virtual void addOkButton(std::string caption);
    virtual void addNextButton(std::string caption);
    virtual void addBackButton(std::string caption);
    virtual void setSceneColorset() {}
    virtual void setSceneColorset(bool mine);
    virtual void updateBackgroundImage();
    virtual void updateScoreboard();
    virtual bool tabLayerNeeded();
    virtual void addTabLayer(float opacity);
    virtual void addTabNode(kv::Node* node);
    virtual void addTabLabel(kv::Label* label);
    virtual void addTabButtonAtX(kv::Node* node, float x);
    virtual void addTabButtonAtPosition(kv::Node* node, int position, int count);
    virtual std::string backgroundImageName();
    virtual void addBackgroundImage();
    virtual void addScoreboard();
    virtual void setIncludeOptions();
    virtual void setBackgroundOpacities() {}
    virtual void backgroundInit();
    virtual void setAnimationMode();
    virtual void initializeMain();

    // Members the screens use.
    kv::WeakRef<TouchLayer> noticeLayer;  ///< the dimming layer of the pass-and-play notice
    kv::WeakRef<FlexDialog>
        currentDialog;  ///< the dialog last opened by the four dialog operations
    TouchLayer* bannerLayer = nullptr;
    kv::Label* bannerLabel = nullptr;
    float bannerHeight = 0;
    kv::Layer* tabLayer = nullptr;
    kv::Label* headerLabel = nullptr;
    ScoreboardLayer* scoreboard = nullptr;
    kv::Sprite* backgroundSprite = nullptr;
    KvoNavBarButton* helpButton = nullptr;
    KvoNavBarButton* lastTabButton = nullptr;
    KvoNavBarButton* achievementsButton = nullptr;
    KvoNavBarButton* homeButton = nullptr;
    KvoNavBarButton* drivesButton = nullptr;
    KvoNavBarButton* scoutingButton = nullptr;
    // Include flags: which standard tab buttons the screen wants.
    uint8_t includeHome = 0;
    uint8_t includeStats = 0;
    uint8_t includeScouting = 0;
    uint8_t includeCoach = 0;
    uint8_t includeSettings = 0;
    uint8_t includeReplay = 0;
    uint8_t includeDrives = 0;
    uint8_t includeTabBar = 0;
    uint8_t leavingForGood = 0;  ///< the screen is being left for good (scrolling screens)
    uint8_t homeGoesHome = 0;    ///< the Home tab returns straight to the main screen
    float backgroundOpacity = 255;
    uint8_t turnNoticeShown = 0;
    uint8_t tapsEnabled = 0;  ///< set once built; a navigation handler clears it before it acts

    /// Checks and clears `tapsEnabled`: true when this tap may act.
    bool takeTap();
    /// A navigation tap: the screen of `state` over this one (pushed and
    /// run), once per build (`takeTap`).
    void openOver(int16_t state);
    /// A navigation tap back to the screen below this one (popped, and the
    /// one under it run), once per build.
    void goBack();

  protected:
    KvoBaseLayer() = default;
    /// Opens a dialog fitted to its body (the base dialogs, alerts, notes)
    /// and keeps it as `currentDialog`.
    FlexDialog* openDialog(DialogConfig_s& config);
    /// The same at the configuration's own size, fitted only when it says so.
    FlexDialog* openDialogAsConfigured(const DialogConfig_s& config);
    /// Closes `currentDialog` when it is still on screen.
    void closeCurrentDialog();
    void addDetailsDialog(int topic, bool named);
};

/// A new engine scene holding a new, built screen layer of type T; the scene
/// stays empty when the layer cannot be built.
template <class T>
kv::Scene* kvoCreateScene() {
    kv::Scene* scene = kv::Scene::create();
    T* layer = new (std::nothrow) T();
    // Built through the base, whose build sequence is public.
    if (kv::keepCreated(layer, layer != nullptr && static_cast<KvoBaseLayer*>(layer)->init()))
        scene->addChild(layer);
    return scene;
}

/// A note to read, as the help buttons and the rule notes show it: the title
/// over the body read from the top left and one "Ok, Thanks!" that closes it
/// (the screen's `tapAlertCloseButton`); `width` points wide (scaled), 220
/// tall before it is fitted to the body.
DialogConfig_s noteConfig(const std::string& title, const std::string& body, float width = 460);
