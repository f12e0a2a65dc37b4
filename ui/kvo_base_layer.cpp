/*
 * Builds what the screens share (background, tab bar, scoreboard, banner, header) and answers
 * their buttons, dialogs and moves to other screens. The include flags are settled first, and the
 * background step turns them into a tab layer with buttons. Navigation changes the state stack and
 * then runs the scene of its top state, with a one-shot tap flag in front so that a quick second
 * tap does not change the stack again. Dialogs made here are remembered as the current dialog for
 * their close handlers; others come from factories in the screen hooks, and a null factory opens
 * nothing. The handlers share the global game record.
 */
#include "ui/kvo_base_layer.h"

#include <ctime>

#include "core/league_file.h"
#include "core/play_texts.h"
#include "core/saved_games.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog_config.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

using kv::Color3B;

// ---------------------------------------------------------------------------
// Build sequence

bool KvoBaseLayer::init() {
    if (!kv::Layer::init()) return false;
    setBackgroundOpacities();
    setSceneColorset();
    // These are defaults, set before setIncludeOptions so that its choice of flags is the one that
    // counts.
    includeTabBar = 1;
    homeGoesHome = 0;
    isSeasonScreen = 0;
    setIncludeOptions();
    setAnimationMode();
    // Reads the include flags, so it has to come after setIncludeOptions.
    backgroundInit();
    addScoreboard();
    switchMusic();
    tapsEnabled = 1;
    return true;
}

void KvoBaseLayer::onEnter() {
    kv::Layer::onEnter();
}

void KvoBaseLayer::setIncludeOptions() {
    // The base choice is a bare screen: with these eight flags at zero, tabLayerNeeded gives false
    // and no bar is built.
    includeHome = includeStats = includeScouting = includeCoach = 0;
    includeSettings = includeReplay = includeDrives = 0;
    includeTabBar = 0;
}

void KvoBaseLayer::setAnimationMode() {
    animationMode = 0;
}

bool KvoBaseLayer::tabLayerNeeded() {
    return includeHome || includeStats || includeDrives || includeScouting || includeCoach ||
           includeSettings || includeReplay || includeTabBar;
}

// The tab layer is settled before the buttons, because addTabNode hangs them on it, or straight on
// the screen when it is null.
void KvoBaseLayer::backgroundInit() {
    addBackgroundImage();
    if (tabLayerNeeded())
        addTabLayer(255);
    else
        tabLayer = nullptr;
    if (includeHome) addHomeButton(true);
    if (includeStats) addStatsButton(2);
    if (includeDrives) addDrivesButton(3);
    // Coach, Scout and Settings share position 1: the last one added lies on top.
    if (includeCoach) addCoachButton(1);
    if (includeScouting) addScoutingButton(1);
    if (includeSettings) addSettingsButton(1);
    if (includeReplay) addReplayButton(4);
}

// ---------------------------------------------------------------------------
// Background, tab bar, scoreboard

std::string KvoBaseLayer::backgroundImageName() {
    // Values other than 0 and 3 show rain, so an unexpected one still gives a picture.
    switch (game.precipitation) {
        case 0:
            return "stadium.jpg";
        case 3:
            return "stadium_snow.jpg";
        default:
            return "stadium_rain.jpg";
    }
}

void KvoBaseLayer::addBackgroundImage() {
    if (backgroundSprite) removeChild(backgroundSprite, true);
    backgroundSprite = kv::Sprite::create(backgroundImageName());
    // A missing image leaves the pointer null and the screen without a picture;
    // updateBackgroundImage tests for that.
    if (!backgroundSprite) return;
    backgroundSprite->setAnchorPoint({0.5f, 0.5f});
    backgroundSprite->setPosition(screenCenter());
    addChild(backgroundSprite, 0);
}

void KvoBaseLayer::updateBackgroundImage() {
    // Swaps the texture on the existing sprite, which keeps its place and z order when the weather
    // changes.
    if (backgroundSprite) backgroundSprite->setTexture(backgroundImageName());
}

void KvoBaseLayer::addTabLayer(float opacity) {
    // An earlier bar goes together with the buttons on it, so buttons have to be added again after
    // this call.
    removeChildByName("tabLayer", true);
    tabLayer = kv::Layer::create();
    tabLayer->setIgnoreAnchorPointForPosition(false);
    swallowTouches(tabLayer);
    if (kv::Sprite* bar = kv::Sprite::create("menu_bottom_background.png")) {
        tabLayer->setContentSize(bar->getContentSize());
        bar->setAnchorPoint({0, 0});
        bar->setPosition(0, 0);
        tabLayer->addChild(bar, -1);
    } else {
        // Without the bar image the layer still gets the full width and a height of 40 scaled
        // units.
        tabLayer->setContentSize(kv::Size(visibleSize().width, scaled(40)));
    }
    tabLayer->setAnchorPoint({0, 0});
    tabLayer->setPosition(screenLeftX(), screenBottomY());
    addChild(tabLayer, 6, "tabLayer");
    // Clamped before the cast, since a float outside 0-255 has no defined value as a byte: 300
    // becomes 255 and -5 becomes 0.
    tabLayer->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
}

void KvoBaseLayer::addTabNode(kv::Node* node) {
    if (!node) return;
    if (tabLayer)
        tabLayer->addChild(node, 6);
    else
        addChild(node, 6);
}

void KvoBaseLayer::addTabLabel(kv::Label* label) {
    addTabNode(label);
}

// The anchor is set to the lower left corner, so `x` is the left edge of the node, not its middle.
void KvoBaseLayer::addTabButtonAtX(kv::Node* node, float x) {
    if (!node) return;
    node->setAnchorPoint({0, 0});
    node->setPosition(x, 0);
    addTabNode(node);
}

// The count argument is kept for callers; the bar always has six positions.
void KvoBaseLayer::addTabButtonAtPosition(kv::Node* node, int position, int) {
    addTabButtonAtX(node, KvoNavBarButton::getTabButtonX(position, false, g_numberTabButtons));
}

// Creates a tab button with this screen as the target of its handler and puts it in the bar. Gives
// null when creation fails, so callers test the result before changing the button.
static KvoNavBarButton* tab_button(KvoBaseLayer* screen, const std::string& icon,
                                   const std::string& caption, kv::Control::Handler handler,
                                   int position) {
    KvoNavBarButton* b =
        KvoNavBarButton::create(icon, caption, screen, handler, false, g_numberTabButtons);
    if (b) screen->addTabButtonAtPosition(b, position, g_numberTabButtons);
    return b;
}

void KvoBaseLayer::addHelpButton(int p) {
    helpButton =
        tab_button(this, "btn_icon_info_up.png", "Help", H(&KvoBaseLayer::tapHelpButton), p);
}

void KvoBaseLayer::addHomeButton(bool enabled) {
    homeButton = tab_button(this, "icon_menu_up.png", "Home", H(&KvoBaseLayer::tapHomeButton), 0);
    // A disabled Home button keeps its place in the bar, dimmed to opacity 100 of 255.
    if (homeButton && !enabled) {
        homeButton->setEnabled(false);
        homeButton->setOpacity(100);
    }
}

// Takes the place and the pointer of the Home button, but a tap goes to the back handler.
void KvoBaseLayer::addHomeBackButton(std::string caption) {
    homeButton =
        tab_button(this, "215-subscription.png", caption, H(&KvoBaseLayer::tapBackButton), 0);
}

void KvoBaseLayer::addStatsButton(int p) {
    tab_button(this, "icon_stats_up.png", "Stats", H(&KvoBaseLayer::tapStatsButton), p);
}

void KvoBaseLayer::addDrivesButton(int p) {
    drivesButton =
        tab_button(this, "icon_highlights_up.png", "Drives", H(&KvoBaseLayer::tapDrivesButton), p);
}

void KvoBaseLayer::addCoachButton(int p) {
    tab_button(this, "icon_coach_up.png", "Coach", H(&KvoBaseLayer::tapCoachButton), p);
}

void KvoBaseLayer::addAchievementsButton(int p) {
    achievementsButton = tab_button(this, "icon_achievements_up.png", "Achievements",
                                    H(&KvoBaseLayer::tapAchievementsButton), p);
}

void KvoBaseLayer::addScoutingButton(int p) {
    scoutingButton =
        tab_button(this, "icon_scout_up.png", "Scout", H(&KvoBaseLayer::tapScoutingButton), p);
    if (scoutingButton) scoutingButton->lightenButtonGraphic(kv::Vec2(0, -scaled(8)));
}

void KvoBaseLayer::addSettingsButton(int p) {
    tab_button(this, "icon_settings.png", "Settings", H(&KvoBaseLayer::tapSettingsButton), p);
}

void KvoBaseLayer::addReplayButton(int p) {
    if (game.animation_state == 0) return;  // no play yet to replay
    tab_button(this, "icon_replay_up.png", "Replay", H(&KvoBaseLayer::tapReplayButton), p);
}

void KvoBaseLayer::addChgViewButton(std::string caption, int p) {
    tab_button(this, "icon_replay_up.png", caption, H(&KvoBaseLayer::tapChgView), p);
}

void KvoBaseLayer::addGoButton(std::string caption) {
    lastTabButton = tab_button(this, "icon_go_up.png", caption, H(&KvoBaseLayer::tapGoButton),
                               KvoNavBarButton::lastTabButtonLocation());
}

// Same icon, handler and place as the Go button. The Go, Ok, Next and Back buttons share the last
// position and `lastTabButton`, which holds the one added latest.
void KvoBaseLayer::addOkButton(std::string caption) {
    lastTabButton = tab_button(this, "icon_go_up.png", caption, H(&KvoBaseLayer::tapGoButton),
                               KvoNavBarButton::lastTabButtonLocation());
}

// Looks like the Go button but leaves through the back handler.
void KvoBaseLayer::addNextButton(std::string caption) {
    lastTabButton = tab_button(this, "icon_go_up.png", caption, H(&KvoBaseLayer::tapBackButton),
                               KvoNavBarButton::lastTabButtonLocation());
}

void KvoBaseLayer::addBackButton(std::string caption) {
    lastTabButton =
        tab_button(this, "215-subscription.png", caption, H(&KvoBaseLayer::tapBackButton),
                   KvoNavBarButton::lastTabButtonLocation());
}

void KvoBaseLayer::addScoreboard() {
    scoreboard = ScoreboardLayer::create();
    if (!scoreboard) return;
    scoreboard->setIgnoreAnchorPointForPosition(false);
    scoreboard->setAnchorPoint({0, 1});
    scoreboard->setPosition(visibleOrigin().x, screenTopY());
    // Z 10 lies over the banner (5) and the tab bar (6) and under the dialogs (25).
    addChild(scoreboard, 10, "scoreboard");
}

void KvoBaseLayer::updateScoreboard() {
    if (scoreboard) scoreboard->displayScoreboard();
}

// ---------------------------------------------------------------------------
// Banner and header

void KvoBaseLayer::setBannerHeight() {
    bannerHeight = scaled(52);
}

void KvoBaseLayer::addBannerLayer(float height, std::string caption, Color3B colour, float scale) {
    bannerLayer = TouchLayer::create(nullptr);
    if (!bannerLayer) return;
    float w = visibleSize().width;
    bannerLayer->setContentSize(kv::Size(w, height));
    bannerLayer->setIgnoreAnchorPointForPosition(false);
    bannerLayer->setAnchorPoint({0, 1});
    bannerLayer->setPosition(0, visibleSize().height);
    bannerLayer->setColor(Color3B::WHITE);
    addChild(bannerLayer, 5, "bannerLayer");
    // Cleared before the early return, so a banner without a caption does not leave the pointer on
    // an earlier label.
    bannerLabel = nullptr;
    if (caption.empty()) return;
    // The caption is placed by the field, not the argument: screens set the
    // field first and pass it.
    if (scale > 0) {
        bannerLabel = kv::Label::createWithBMFont(smallFont, caption);
        if (!bannerLabel) return;
        bannerLabel->setScale(scale);
        bannerLabel->setAnchorPoint({0.5f, 1});
        bannerLabel->setPosition(w / 2, bannerHeight - scaled(4));
    } else {
        bannerLabel = kv::Label::createWithBMFont(largeFont, caption);
        if (!bannerLabel) return;
        bannerLabel->setScale(-scale);
        bannerLabel->setAnchorPoint({0.5f, 0.5f});
        bannerLabel->setPosition(w / 2, bannerHeight / 2);
    }
    bannerLabel->setColor(colour);
    bannerLayer->addChild(bannerLabel, 1);
}

void KvoBaseLayer::addHeader(std::string text, bool large) {
    if (headerLabel) removeChild(headerLabel, true);
    headerLabel = nullptr;
    // Empty text asks for the standard line on possession and weather.
    if (text.empty()) text = possessionAndWeatherHeader(game.conversion_pending != 0);
    float y = screenTopY() - scaled(74);
    if (large) {
        headerLabel = kv::Label::createWithBMFont(largeFont, text);
        if (headerLabel) headerLabel->setScale(0.8f);
    } else {
        headerLabel = kv::Label::createWithBMFont(smallFont, text);
        // The small line sits higher: 74 less 12, so 62 scaled units under the top edge.
        y += scaled(12);
    }
    if (!headerLabel) return;
    headerLabel->setColor(Color3B(255, 228, 2));
    headerLabel->setAnchorPoint({0.5f, 0.5f});
    headerLabel->setPosition(screenCenterX(), y);
    headerLabel->enableShadow(kv::Color4B(0, 0, 0, 255), kv::Size(0.5f, -0.5f), 0);
    addChild(headerLabel);
}

void KvoBaseLayer::displayMessage() {
    addHeader(possessionAndWeatherHeader(game.conversion_pending != 0), false);
    if (headerLabel) headerLabel->setColor(Color3B(255, 228, 2));
}

// Changes the text of the existing label and keeps its font and place. A header made with other
// text turns into the standard line.
void KvoBaseLayer::updateHeader() {
    if (headerLabel)
        headerLabel->setString(possessionAndWeatherHeader(game.conversion_pending != 0));
}

// ---------------------------------------------------------------------------
// Dialogs

FlexDialog* KvoBaseLayer::openDialog(DialogConfig_s& c) {
    // Set on the caller's own config, so the flag stays on if that config is used again.
    c.fitToBody = true;
    return openDialogAsConfigured(c);
}

FlexDialog* KvoBaseLayer::openDialogAsConfigured(const DialogConfig_s& config) {
    // Works on a copy, so the caller's config keeps its own target. The target has to be this
    // screen because the dialog's handlers are methods called on it.
    DialogConfig_s c = config;
    c.target = this;
    FlexDialog* d = FlexDialog::create(c);
    if (!d) return nullptr;
    currentDialog = d;
    addChild(d, 25);
    return d;
}

void KvoBaseLayer::closeCurrentDialog() {
    // The dialog may already be gone (closed by its own button, or twice).
    FlexDialog* d = currentDialog.get();
    // A dialog without a parent has left the screen already. One still shown is closed through its
    // own close handler, the same way as by a tap.
    if (d && d->getParent()) d->tapCloseButton(nullptr, Event::TOUCH_UP_INSIDE);
}

void KvoBaseLayer::displayAlert(std::string title, std::string body, std::string buttonLabel) {
    DialogConfig_s c;
    c.width = scaled(340);
    c.height = scaled(220);
    c.title = title;
    c.body = body;
    c.okLabel = buttonLabel;
    c.bodyAnchor = {0.5f, 0.5f};
    c.handler = H(&KvoBaseLayer::tapAlertCloseButton);
    openDialog(c);
}

// Takes the width unscaled and scales it here. The target stays unset, since opening the dialog
// fills it in.
DialogConfig_s noteConfig(const std::string& title, const std::string& body, float width) {
    DialogConfig_s c;
    c.width = scaled(width);
    c.height = scaled(220);
    c.title = title;
    c.body = body;
    c.bodyAnchor = {0, 1};
    c.okLabel = "Ok, Thanks!";
    c.handler = H(&KvoBaseLayer::tapAlertCloseButton);
    return c;
}

void KvoBaseLayer::howToPlayCareer() {
    DialogConfig_s c = noteConfig(
        "Playing KVO Career",
        "KVO Career builds on the popular strategy and simulation engine of KVO, adding draft and "
        "roster management "
        "over multiple seasons.\n\nOn the Career screen, the 'Action' button displays the current "
        "week or phase.  "
        "Tap it to carry out the action.\n\nEach week of the season, you can coach your game or "
        "let the AI simulate "
        "it.\n\nDuring the draft, you can choose your next draftee or ask the AI to choose.\n\nYou "
        "can let the AI "
        "simulate the current regular season, the whole season, or even the whole year including "
        "the draft and "
        "roster changes.  This is handy for quickly flying through multiple seasons.\n\nYou can "
        "also save a backup "
        "of your career and reload it.");
    openDialog(c);
}

// The order of the labels is tied to tapQuitOption, which takes the second as 1 and the third as
// 2. Moving a label changes what its button does.
void KvoBaseLayer::displayQuitOptions() {
    DialogConfig_s c = confirmationConfig(
        "Quit this Game?",
        "Save the game for later?\n\nIf you just quit, this game will be deleted.",
        {"Oops, Don't Quit!", "Yes, Save and Quit", "Don't Save, Just Quit"},
        H(&KvoBaseLayer::tapQuitOption), 410, true);
    openDialog(c);
}

void KvoBaseLayer::clickSimRestOfGame(kv::Ref*, Event) {
    DialogConfig_s c = confirmationConfig(
        "Sim Rest of the Game?",
        "You can let the computer coach both teams to finish out this game.  KVO simulations "
        "always play every down "
        "of every game.\n\nAre you sure that's what you want to do?",
        {"Oops, No!", "Yes, Finish this thing!"}, H(&KvoBaseLayer::tapSimRestOfGameOption), 400,
        true);
    openDialog(c);
}

void KvoBaseLayer::tapAlertCloseButton(kv::Ref*, Event) {
    closeCurrentDialog();
}

void KvoBaseLayer::tapQuitOption(kv::Ref* sender, Event) {
    // Read before the dialog closes, because the sender is one of its buttons and may go with it.
    int n = buttonNumber(sender);
    closeCurrentDialog();
    // Other numbers mean staying in the game: the dialog is closed and nothing else changes.
    if (n != 1 && n != 2) return;
    leaveScreenCompletely();
    if (game.season_game == 1) {
        // Back to the screen the season game was started from.
        restoreStates();
        // The slot and the mode come from the game record, so the deletion has to run before
        // freshRecordAfterGame, as in the other branch.
        if (n == 2) deleteGame(game.save_slot, determineSavedGamesMode(game));
    } else {
        if (n == 2) deleteGame(game.save_slot, determineSavedGamesMode(game));
        // Outside a season the stack is built anew with the main screen on top, and that is the
        // screen run below.
        initStates();
        push(KOSTATE);
        push(MAINSTATE);
        // After a game the computer played for both teams, side 0 goes back to the person, so the
        // setting does not carry over.
        if (both_sides_computer(game)) game.comp_controlled[0] = 0;
    }
    // "Save and Quit" writes nothing: the slot was saved before the last
    // kickoff or offensive call.
    freshRecordAfterGame();
    runSceneWithID(top());
}

void KvoBaseLayer::tapSimRestOfGameOption(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    closeCurrentDialog();
    if (n != 1) return;
    // With both sides given to the computer, the state on top of the stack is run again; the stack
    // itself does not change.
    game.comp_controlled[0] = 1;
    game.comp_controlled[1] = 1;
    runSceneWithID(top());
}

// Opens a dialog from a screen hook. Nothing happens when the hook is null, when a dialog is
// already open on the screen, or when the factory returns null.
static void add_dialog(kv::Node* screen, DialogLayer* (*factory)(), const char* name = nullptr) {
    if (!factory || dialogOpenOn(screen)) return;
    if (DialogLayer* d = factory()) {
        if (name)
            screen->addChild(d, 25, name);
        else
            screen->addChild(d, 25);
    }
}

void KvoBaseLayer::tapMenuButton(kv::Ref*, Event) {
    add_dialog(this, kvo_screen_hooks.menuDialog);
}
void KvoBaseLayer::tapInjuryReportButton(kv::Ref*, Event) {
    add_dialog(this, kvo_screen_hooks.injuryReportDialog);
}
void KvoBaseLayer::tapSupport(kv::Ref*, Event) {
    add_dialog(this, kvo_screen_hooks.supportDialog);
}

void KvoBaseLayer::tapSettingsButton(kv::Ref*, Event event) {
    if (event != Event::TOUCH_UP_INSIDE) return;
    add_dialog(this, kvo_screen_hooks.settingsDialog);
}

// Does not ask whether a dialog is open, unlike add_dialog, so the details can come up over
// another one.
void KvoBaseLayer::addDetailsDialog(int topic, bool named) {
    if (!kvo_screen_hooks.detailsDialog) return;
    DialogLayer* d = kvo_screen_hooks.detailsDialog(nullptr);
    if (!d) return;
    if (named)
        addChild(d, 25, "detailsDialog");
    else
        addChild(d, 25);
    // The topic is set before the refresh, so that the refresh works with the new topic.
    if (kvo_screen_hooks.setDetailsTopic) kvo_screen_hooks.setDetailsTopic(d, topic);
    d->refreshScreen();
}

void KvoBaseLayer::tapCasualPlayInfo(kv::Ref*, Event) {
    addDetailsDialog(12, false);
}
void KvoBaseLayer::tapHardCorePlayInfo(kv::Ref*, Event) {
    addDetailsDialog(13, false);
}
// Only the diagram's help is found again by its name.
void KvoBaseLayer::clickHelpOnDiagram(kv::Ref*, Event) {
    addDetailsDialog(23, true);
}

// ---------------------------------------------------------------------------
// Navigation

bool KvoBaseLayer::takeTap() {
    // Lets one tap through and then refuses until the flag is set again, as init does for a new
    // screen. A handler that takes the tap but stays on the screen has to set the flag back
    // itself.
    if (!tapsEnabled) return false;
    tapsEnabled = 0;
    return true;
}

static void push_and_run(int16_t state) {
    push(state);
    runSceneWithID(top());
}

void KvoBaseLayer::openOver(int16_t state) {
    if (takeTap()) push_and_run(state);
}

// Drops the current state, so the screen that runs is the one it was opened over.
void KvoBaseLayer::goBack() {
    if (!takeTap()) return;
    pop();
    runSceneWithID(top());
}

void KvoBaseLayer::tapStatsButton(kv::Ref*, Event) {
    openOver(GAMESTATSTATE);
}

void KvoBaseLayer::tapAchievementsButton(kv::Ref*, Event) {
    openOver(INGAME_ACHIEVEMENTS_STATE);
}

void KvoBaseLayer::tapScoutingButton(kv::Ref*, Event) {
    openOver(SCOUTSTATE);
}

void KvoBaseLayer::tapDrivesButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (kvo_screen_hooks.resetDrivesListToTop) kvo_screen_hooks.resetDrivesListToTop();
    // Replaying a drive from the list overwrites the play record; the list
    // puts this copy back when it is left.
    incomingReplaySetup = game.play_display;
    push_and_run(LIST_DRIVES_STATE);
}

void KvoBaseLayer::tapReplayButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    animationMode = 1;
    // While a conversion is pending, the play to show is the drive's scoring play, so it is copied
    // over the displayed play and described anew.
    if (game.conversion_pending) {
        int d = game.drive_count;
        if (d < 0) {
            tapsEnabled = 1;  // nothing to replay: stay
            return;
        }
        // The count serves as an index here. A count equal to kMaxDrives would be one past the
        // end, so it becomes kMaxDrives - 1.
        if (d >= kMaxDrives) d = kMaxDrives - 1;
        game.animation_state = 1;
        game.play_display = game.drives[d].scoring_play;
        describe_the_play(1);
        frames_computed = 0;
    }
    // The results state goes underneath, so popping the replay leads to the results.
    push(RESULTSSTATE);
    push(REPLAYSTATE);
    runSceneWithID(top());
}

// Starts over from the main screen: the stack is rebuilt, and the season and career flags are
// cleared before the new game is set up.
void KvoBaseLayer::returnToMain() {
    if (!takeTap()) return;
    initStates();
    push(KOSTATE);
    push(MAINSTATE);
    if (both_sides_computer(game)) game.comp_controlled[0] = 0;
    game.season_game = 0;
    curr_season.career_flag = 0;
    init_newgame();
    runSceneWithID(top());
}

void KvoBaseLayer::tapHomeButton(kv::Ref*, Event) {
    if (homeGoesHome) {
        // Carried across initializeTeams so the choice of home jersey survives. A value other than
        // 0 or 1 is dropped, and the one present after that call stays.
        uint8_t jersey = game.home_jersey;
        initializeTeams(0);
        if (jersey == 0 || jersey == 1) game.home_jersey = jersey;
        returnToMain();
        return;
    }
    add_dialog(this, kvo_screen_hooks.menuDialog);
}

void KvoBaseLayer::onKeyReleased(kv::KeyCode, kv::Event*) {
    // The key code is not looked at: a released key counts as a tap on Back, unless a dialog is
    // showing.
    if (!DialogLayer::displayingDialog) tapBackButton(nullptr, Event::TOUCH_UP_INSIDE);
}

// ---------------------------------------------------------------------------
// Pass-and-play notice, colours, a new game

void KvoBaseLayer::notifyPlayerTurn(int side) {
    // `side` indexes the team table below, so another value ends here, before the notice is marked
    // as shown.
    if (side != 0 && side != 1) return;
    turnNoticeShown = 1;
    TouchLayer* notice = TouchLayer::create(nullptr);
    if (!notice) return;
    notice->removeOnTap = true;
    notice->setOpacity(200);
    // Z 26 puts the notice over an open dialog, which lies at 25.
    addChild(notice, 26);
    noticeLayer = notice;
    float w = scaled(150), h = scaled(40), edge = scaled(2);
    kv::Vec2 mid(visibleSize().width / 2, visibleSize().height / 2);
    // The outer panel is larger by `edge` in total and shares its centre with the inner one, so a
    // rim of half that, 1 scaled unit, shows on each side.
    kv::Scale9Sprite* outer =
        createPanel(w + edge, h + edge, 255, borderColorForTeam(side), "btn_white_up.png", false);
    outer->setAnchorPoint({0.5f, 0.5f});
    outer->setPosition(mid);
    notice->addChild(outer);
    kv::Scale9Sprite* inner =
        createPanel(w, h, 255, buttonColorForTeam(side), "btn_white_up.png", false);
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(mid);
    notice->addChild(inner);
    // A club whose name ends in S takes the apostrophe alone.
    std::string club = field_text(team[side].h.name);
    // Tests for an empty name first, because back() on an empty string is undefined. "WOLVES"
    // gives "WOLVES' Turn" and "STORM" gives "STORM'S Turn".
    bool ends_in_s = !club.empty() && (club.back() == 's' || club.back() == 'S');
    std::string title = kv::format("%s'%s Turn", club.c_str(), ends_in_s ? "" : "S");
    addLabel(inner, title, smallFont, 1, labelColorForTeam(side), w / 2, h / 2, 0, {0.5f, 0.5f});
    // The inner panel is 40 high, so its middle less 40 is 20 scaled units under its lower edge:
    // this line stands below the box.
    addLabel(inner, "(tap to continue)", smallFont, 0.9f, Color3B::WHITE, w / 2, h / 2 - scaled(40),
             0, {0.5f, 0.5f});
    // Clears the request of the side just told, and leaves the other side's as it is.
    if (side == game.possession)
        game.notify_offense = 0;
    else
        game.notify_defense = 0;
}

void KvoBaseLayer::setSceneColorset(bool mine) {
    // A `who_am_i` other than 1 counts as side 0. With `mine` false the other side is taken, so
    // side 0 gives 1; a side without a team (negative index) gets the neutral slot.
    int me = (who_am_i == 1) ? 1 : 0;
    int s = mine ? me : 1 - me;
    setUIColorset(game.team_idx[s] < 0 ? kNeutralSlot : s);
}

void KvoBaseLayer::initializeMain() {
    removeParticleImages();
    sim_mode = 0;
    game.season_game = 0;
    game.level = 0;
    game.reserved_521 = 0;
    setInitialGameLevel();
    game.save_slot = -1;
    game.reserved_4 = -1;
    // One clock reading goes into both fields, so the recorded seed matches the state the random
    // numbers start from. Two readings could differ.
    uint32_t now = randomSeedFromClock();
    game.random_state = now;
    game.random_seed = now;
    init_newgame();
}
