#include "screens/menus/home_scene.h"

#include <utility>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/director.h"
#include "league/career_choices.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/menus/help_state.h"
#include "screens/menus/team_selection_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_dialog_config.h"
#include "ui/handler.h"
#include "ui/screen_hooks.h"

bool HomeScene::init() {
    if (!KvoBaseLayer::init()) return false;
    markSingleSeason();
    loadNonCareerLeague();
    initializeMain();
    // Only the home screen hears the device's back key.
    setKeyboardEnabled(true);
    return true;
}

void HomeScene::setIncludeOptions() {
    // The tab bar alone: the home screen adds its own tab buttons.
    includeHome = includeStats = includeScouting = includeCoach = 0;
    includeSettings = includeReplay = includeDrives = 0;
    includeTabBar = 1;
}

void HomeScene::setSceneColorset() {
    loadUIColors();
    setUIColorset(kNeutralSlot);
}

void HomeScene::addBackgroundImage() {
    KvoBaseLayer::addBackgroundImage();
    if (kv::Sprite* logo = kv::Sprite::create("KVO_Career_logo.png")) {
        logo->setAnchorPoint({0.5f, 1});
        logo->setPosition(screenCenterX(), screenTopY() - scaled(10));
        addChild(logo, 1, "logo");
    }
}

void HomeScene::onEnter() {
    KvoBaseLayer::onEnter();
    addClassicContent();
}

void HomeScene::onExit() {
    unscheduleAllCallbacks();
    KvoBaseLayer::onExit();
}

KvoButtonConfig HomeScene::menuButtonConfig() {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.border = 1;
    c.opacity = 0.4f;  // drawn as a whole number: no visible frame
    c.teamColors = 1;
    c.width = scaled(188);
    c.height = scaled(32);
    c.pressOffsetY = -scaled(2);
    c.valuePosition = {0.5f, 0.5f};
    c.anchor = {0.5f, 0.5f};
    return c;
}

void HomeScene::addClassicContent() {
    KvoButtonConfig c = menuButtonConfig();
    float x = screenLeftX() + visibleSize().width / 2;
    float y = screenBottomY() + visibleSize().height - scaled(110);
    c.valueText = "Play Your Career!";
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, H(&HomeScene::tapCareer))) {
        b->setPosition(x, y);
        addChild(b, 2, "careerButton");
    }
    c.valueText = "KVO Games";
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, H(&KvoBaseLayer::tapSupport))) {
        b->setPosition(x, y - scaled(44));
        addChild(b, 2, "supportButton");
    }
    addTabButtons();
}

void HomeScene::addTabButtons() {
    addHelpButton(0);
    addSettingsButton(1);
}

void HomeScene::addColumnButton(const KvoButtonConfig& c, kv::Control::Handler handler, float x,
                                float& y, float step) {
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, std::move(handler))) {
        b->setPosition(x, y);
        addChild(b, 2);
    }
    y -= step;
}

void HomeScene::addDebugContent() {
    KvoButtonConfig c = menuButtonConfig();
    float x = visibleSize().width / 4;
    float y = visibleSize().height - scaled(110);
    const struct {
        const char* text;
        void (HomeScene::*fn)(kv::Ref*, Event);
    } kItems[4] = {{"Career Play", &HomeScene::tapCareer},
                   {"Single Season, 2015", &HomeScene::tapSeasonPlay},
                   {"Quick Game", &HomeScene::tapExhibitionGame},
                   {"Saved Exhibition Games", &HomeScene::tapSavedGames}};
    for (const auto& item : kItems) {
        c.valueText = item.text;
        addColumnButton(c, H(item.fn), x, y, scaled(44));
    }
}

void HomeScene::addSideButtons() {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.border = 1;
    c.opacity = 102;
    c.width = c.height = scaled(40);
    c.graphicPosition = {0.5f, 0.5f};
    c.anchor = {1, 0.5f};
    float x = visibleSize().width - scaled(8);
    float y = visibleSize().height - scaled(110);
    const struct {
        const char* graphic;
        void (KvoBaseLayer::*fn)(kv::Ref*, Event);
    } kItems[3] = {{"icon_settings_up.png", &KvoBaseLayer::tapSettingsButton},
                   {"icon_scout_up.png", &KvoBaseLayer::tapScoutingButton},
                   {"icon_info_up.png", &KvoBaseLayer::tapHelpButton}};
    for (const auto& item : kItems) {
        c.graphicName = item.graphic;
        addColumnButton(c, H(item.fn), x, y, scaled(60));
    }
}

// Every button here leads to another screen, so each acts once per build:
// a second tap before that screen is built does nothing.

void HomeScene::tapCareer(kv::Ref*, Event) {
    if (!takeTap()) return;
    markCareerSeason();
    const CareerState stored = CareerManager::careerState();
    if (stored != CareerState::kNone) {
        // A career that cannot be read opens a hub that says so and offers
        // the backup: it never becomes "no career" and a new one over it.
        if (stored == CareerState::kReadable) loadCareerLeague();
        push(CAREER_MAIN_STATE);
    } else {
        // A team to start from on the team list; the user picks the real one there.
        int t = Random(kNumTeams);
        chooseCareerTeam(t);
        scoutTeamIdx = static_cast<int16_t>(t);
        scratch_team = team[0];
        readTeam(static_cast<int16_t>(t), scratch_team);
        TeamSelectionScene::showHelpAtStart = 1;
        push(CAREER_SELECT_PRIMARY_TEAM_STATE);
    }
    runSceneWithID(top());
}

void HomeScene::tapHelpButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    setHelpState();
    if (help_state < 0) {
        tapsEnabled = 1;  // no topic for this state: stay
        return;
    }
    push(HELPSTATE);
    runSceneWithID(top());
}

void HomeScene::tapScoutingButton(kv::Ref*, Event) {
    openOver(SELECT_SCOUT_TEAM_STATE);
}

void HomeScene::tapExhibitionGame(kv::Ref*, Event event) {
    if (event != Event::TOUCH_UP_INSIDE || !takeTap()) return;
    markExhibitionGame();
    connected = 0;
    pop();
    push(NEWGAME_STATE);
    initHomeJerseyOption();
    setQuarterLengthOption(0);
    setInitialGameLevel();
    runSceneWithID(top());
}

void HomeScene::tapSeasonPlay(kv::Ref*, Event event) {
    if (event != Event::TOUCH_UP_INSIDE || !takeTap()) return;
    push(SEASONMAINSTATE);
    runSceneWithID(top());
}

void HomeScene::tapSavedGames(kv::Ref*, Event event) {
    if (event != Event::TOUCH_UP_INSIDE || !takeTap()) return;
    savedGamesMode = 0;  // the exhibition saves
    push(SAVED_GAMES_STATE);
    runSceneWithID(top());
}

// Starts the saved-games file over with its 16 empty slots.
void HomeScene::tapMultiplayer(kv::Ref*, Event) {
    createSavedGamesFile();
}

void HomeScene::onKeyReleased(kv::KeyCode key, kv::Event*) {
    if (key != kv::KeyCode::Escape) return;
    // At most one question: the back key waits while "Exit?" is open. Over
    // any other dialog (the about dialog, the settings) it asks as well.
    FlexDialog* open = currentDialog.get();
    if (open && open->getParent()) return;
    displayExitConfirmation();
}

void HomeScene::displayExitConfirmation() {
    DialogConfig_s c = confirmationConfig("Exit?", "Are you sure you want to exit?",
                                          {"Oops, No!", "Yes"}, H(&HomeScene::tapExitConfirmation));
    c.target = this;
    FlexDialog* d = FlexDialog::create(c);
    if (!d) return;
    currentDialog = d;
    addChild(d, 25, "exitDialog");
}

void HomeScene::tapExitConfirmation(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    closeCurrentDialog();
    // The program's only way out.
    if (n == 1) kv::Director::getInstance()->end();
}
