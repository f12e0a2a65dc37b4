/*
 * Shows the shared `game` and `team` records as a set-up screen and turns them into a started
 * game. On entry the labels, buttons and helmets are built in that order, as each is placed by the
 * bounds of the one before; refreshScreen() then writes captions and colours from the records, and
 * runs again when a side changes its coach. The Go button leads through the level question, or
 * past it for two computer sides, to processGoButton(), which checks the teams, loads them and
 * exchanges the states on the stack. Index 0 is the home side, 1 the visitor.
 */
#include "screens/menus/new_game_scene.h"

#include <algorithm>

#include "core/drives.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/game_start.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "screens/menus/details_dialog.h"
#include "screens/menus/game_customization_dialog.h"
#include "screens/menus/game_options_dialog.h"
#include "screens/menus/menu_widgets.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

static const kv::Color3B kYellow(255, 228, 2);

// Long club names are drawn smaller so they stay inside their button, clear
// of its graphic.
static void fit_value(KvoFlexButton* b) {
    if (!b || !b->getValueLabel()) return;
    kv::Label* l = b->getValueLabel();
    // Back to full size first, so that the shrinking done for an earlier, longer caption does not
    // carry over. On a side button 148 units wide, 148 - 2 * 16 = 116 remain for the text.
    l->setScale(1.0f);
    fitLabelWidth(l, b->getContentSize().width - 2 * scaled(16));
}

bool NewGameScene::init() {
    if (!KvoBaseLayer::init()) return false;
    addHelpButton(4);
    return true;
}

void NewGameScene::setIncludeOptions() {
    // The base makes its choices first, so that the two lines below have the last word.
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
    includeSettings = 0;  // the screen adds its own Settings tab
}

void NewGameScene::setSceneColorset() {
    // With the preference on, the screen wears the home side's colours. addSideButtons() and
    // tapGoButton() switch the current colour set for their own buttons, and this method is called
    // afterwards to bring the screen's set back.
    setUIColorset(userPrefs[kPrefTeamColours] ? 0 : kNeutralSlot);
}

std::string NewGameScene::backgroundImageName() {
    return weatherBackgroundName(game.precipitation);
}

void NewGameScene::backgroundInit() {
    // The colours have to be loaded before the base builds the background.
    loadUIColors();
    KvoBaseLayer::backgroundInit();
}

void NewGameScene::onEnter() {
    KvoBaseLayer::onEnter();
    clearSaveSlot();
    addClassicContent();
    addSettingsButton(1);
    addHomeBackButton("Cancel");
    updateBackgroundImage();
    if (!connected) addTabLayerMessage();
}

void NewGameScene::onExit() {
    KvoBaseLayer::onExit();
}

void NewGameScene::addClassicContent() {
    displayMessage();
    // The weather line is wider than the smallest screens.
    fitLabelWidth(headerLabel, visibleSize().width - scaled(8));
    addButtons();
    addGoButton("Let's Do This!");
    // The caption is wider than its tab on the smallest screens.
    if (lastTabButton)
        fitLabelWidth(lastTabButton->getValueLabel(),
                      lastTabButton->getContentSize().width - scaled(4));
    if (connected) setBothSidesHuman();
    // The helmets are centred between the two buttons of a side. With the player button's top at
    // 0, the middles lie at -16 and -52, so `y` is -34, halfway down the 4-unit gap between them.
    float y = 0;
    if (homeTeamButton && homePlayerButton) {
        kv::Rect a = homeTeamButton->getBoundingBox(), b = homePlayerButton->getBoundingBox();
        y = (a.getMidY() + b.getMidY()) / 2;
    }
    addHelmets(y);
    refreshScreen();
}

void NewGameScene::addButtons() {
    float W = visibleSize().width;
    // The two columns are centred at a fifth and four fifths of the width: 120 and 480 from the
    // left edge on a view 600 wide.
    float left = visibleOrigin().x + 0.2f * W, right = visibleOrigin().x + 0.8f * W;
    float labels_bottom = addSideLabels(left, right);
    KvoButtonConfig c = framedButtonConfig(0.4f, scaled(148), scaled(32));
    c.anchor = {0.5f, 1};
    // Heights are chained from the top down, each one a button's upper edge. The step of 36 leaves
    // 4 units below a player button 32 high, and the middle column hangs from `team_top` in turn.
    float player_top = labels_bottom - scaled(12);
    float team_top = player_top - scaled(36);
    addSideButtons(c, left, right, player_top, team_top);
    addMiddleButtons(c, team_top);
}

float NewGameScene::addSideLabels(float left, float right) {
    // The content size leaves out the node's own scale, so the drawn height needs the factor.
    // Without a scoreboard the labels simply move up.
    float board = scoreboard ? scoreboard->getContentSize().height * scoreboard->getScaleY() : 0;
    float label_top = screenTopY() - board - scaled(20);
    // On the smallest screens the header line reaches below that: the labels
    // keep clear of it.
    if (headerLabel)
        label_top = std::min(label_top, headerLabel->getBoundingBox().getMinY() - scaled(2));
    float label_h = 0;
    const struct {
        const char* text;
        float x;
    } kLabels[3] = {{"Visitor", left}, {"vs", screenCenterX()}, {"Home", right}};
    for (const auto& l : kLabels) {
        kv::Size s = addLabel(this, l.text, largeFont, 0.8f, kYellow, l.x, label_top, 3, {0.5f, 1});
        // All three labels share one font and scale, so the last height stands for the whole row:
        // a size of 50 counts as 40.
        label_h = s.height * 0.8f;
    }
    return label_top - label_h;
}

// Overwrites the text and graphic in the caller's `c` and takes size and anchor as they stand, so
// changes to `c` last from one button to the next. The result is null when the button could not be
// made; it is stored all the same, and later users of the member test it.
KvoFlexButton* NewGameScene::addMenuButton(KvoButtonConfig& c, const std::string& text,
                                           const char* graphic, Tap fn, float x, float y,
                                           const char* name) {
    c.valueText = text;
    c.graphicName = graphic;
    KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(fn));
    if (b) {
        b->setPosition(x, y);
        addChild(b, 3, name);
    }
    return b;
}

void NewGameScene::addSideButtons(KvoButtonConfig& c, float left, float right, float player_top,
                                  float team_top) {
    bool season = game.season_game == 1;
    // Member pointers let one loop fill the fields of both sides. `slot` serves as the index into
    // `team` and as the number of the side's colour set.
    struct Side {
        int slot;
        float x;
        KvoFlexButton* NewGameScene::*player;
        KvoFlexButton* NewGameScene::*club;
        Tap tap_player;
        Tap tap_team;
        const char* player_name;
        const char* team_name;
    };
    const Side kSides[2] = {
        {0, right, &NewGameScene::homePlayerButton, &NewGameScene::homeTeamButton,
         &NewGameScene::tapHomePlayer, &NewGameScene::tapHome, "homePlayer", "homeTeam"},
        {1, left, &NewGameScene::visitorPlayerButton, &NewGameScene::visitorTeamButton,
         &NewGameScene::tapVisitorPlayer, &NewGameScene::tapVisitor, "visitorPlayer",
         "visitorTeam"},
    };
    for (const Side& s : kSides) {
        // After the loop the visitor's set is still in force; addMiddleButtons() starts by
        // restoring the screen's own.
        setUIColorset(s.slot);
        // "Human" is just a starting text: refreshScreen() replaces it at the end of
        // addClassicContent().
        this->*s.player =
            addMenuButton(c, "Human", "02-redo.png", s.tap_player, s.x, player_top, s.player_name);
        KvoFlexButton* t =
            addMenuButton(c, capitalizeString(field_text(team[s.slot].h.name)),
                          "btn_icon_more_up.png", s.tap_team, s.x, team_top, s.team_name);
        // A season game's teams are the week's: they cannot be changed here.
        if (t) t->setEnabled(!season);
        this->*s.club = t;
    }
}

void NewGameScene::addMiddleButtons(KvoButtonConfig& c, float team_top) {
    setSceneColorset();
    c.width = scaled(116);
    c.height = scaled(28);
    // Clears the team button (32) and a gap of 12, so the three buttons start 44, 76 and 108 units
    // below `team_top`, or 64, 96 and 128 on the tablets.
    float y = team_top - scaled(32) - scaled(12);
    if (isIpadHd() || isIpadStd()) y -= scaled(20);
    const struct {
        const char* text;
        const char* graphic;
        Tap fn;
        KvoFlexButton* NewGameScene::*member;
        const char* name;
    } kMiddle[3] = {
        {"Customize", "btn_icon_more_up.png", &NewGameScene::tapCustomize,
         &NewGameScene::customizeButton, "customize"},
        {"Options", "btn_icon_more_up.png", &NewGameScene::tapOptions, &NewGameScene::optionsButton,
         "options"},
        {"Difficulty", "02-redo.png", &NewGameScene::tapDifficultyButton,
         &NewGameScene::difficultyButton, "difficulty"},
    };
    for (const auto& m : kMiddle) {
        this->*m.member = addMenuButton(c, m.text, m.graphic, m.fn, screenCenterX(), y, m.name);
        y -= scaled(28) + scaled(4);
    }
    // Shown in this one state. As the last button of the column it leaves no hole when hidden.
    if (difficultyButton) {
        bool on = top() == NET_RECEIVED_INVITE_STATE;
        difficultyButton->setVisible(on);
        difficultyButton->setEnabled(on);
    }
}

void NewGameScene::addHelmets(float y) {
    visitorHelmet = helmetForTeam(1);
    // The position comes from the team button, so without that button the helmet is not added.
    if (visitorHelmet && visitorTeamButton) {
        visitorHelmet->setScale(0.25f);
        visitorHelmet->setAnchorPoint({0, 0.5f});
        kv::Rect b = visitorTeamButton->getBoundingBox();
        visitorHelmet->setPosition(b.getMaxX() + scaled(8), y);
        addChild(visitorHelmet, 3, "visitorHelmet");
    }
    homeHelmet = helmetForTeam(0);
    if (homeHelmet && homeTeamButton) {
        homeHelmet->setScale(0.25f);
        homeHelmet->setAnchorPoint({1, 0.5f});
        // Mirrored, so that the two sides are images of each other.
        homeHelmet->setFlippedX(true);
        kv::Rect b = homeTeamButton->getBoundingBox();
        // `w` is the drawn width, and a quarter of it is added to the gap on this side. A picture
        // 200 wide is drawn 50 wide, and its right edge then lies 8 scaled units plus 12.5 left of
        // the button.
        float w = homeHelmet->getContentSize().width * 0.25f;
        homeHelmet->setPosition(b.getMinX() - scaled(8) - w / 4, y);
        addChild(homeHelmet, 3, "homeHelmet");
    }
}

void NewGameScene::addTabLayerMessage() {
    kv::Node* bar = tabLayer ? static_cast<kv::Node*>(tabLayer) : this;
    // Children are placed relative to the tab layer, so its own x is taken off: with the layer at
    // 30 and the screen centre at 240, the label goes to 210.
    float x = tabLayer ? screenCenterX() - tabLayer->getPositionX() : screenCenterX();
    kv::Size s = addLabel(bar, "Players Above", smallFont, 1, kYellow, x, scaled(2), 6, {0.5f, 0});
    // Anchored at the bottom and raised by the first line's height, this line stands above
    // "Players Above" and is read before it.
    addLabel(bar, "Choose Human or Computer", smallFont, 1, kYellow, x, scaled(2) + s.height, 6,
             {0.5f, 0});
}

void NewGameScene::refreshScreen() {
    updateVisitorPlayer();
    updateVisitorTeam();
    updateHomePlayer();
    updateHomeTeam();
    // The helmets copy the colour of the team buttons, so they have to follow the updates above,
    // which recolour those buttons.
    if (homeHelmet && homeTeamButton) homeHelmet->setColor(homeTeamButton->getColor());
    if (visitorHelmet && visitorTeamButton) visitorHelmet->setColor(visitorTeamButton->getColor());
    updateScoreboard();
    updateHeader();
}

void NewGameScene::updateVisitorPlayer() {
    if (!visitorPlayerButton) return;
    // In a connected game the caption depends on which side is this player's, and
    // `comp_controlled` is not consulted.
    if (connected)
        visitorPlayerButton->setValueString(who_am_i == 1 ? "Player: Me" : "Player: Opponent");
    else
        visitorPlayerButton->setValueString(game.comp_controlled[1] ? "Player: Computer"
                                                                    : "Player: Player 1");
    // A negative team index means that no team is chosen yet, and the button stays neutral.
    visitorPlayerButton->changeColorset(game.team_idx[1] < 0 ? kNeutralSlot : 1, true);
    fit_value(visitorPlayerButton);
}

void NewGameScene::updateHomePlayer() {
    if (!homePlayerButton) return;
    if (connected)
        homePlayerButton->setValueString(who_am_i == 1 ? "Player: Opponent" : "Player: Me");
    else if (game.comp_controlled[0])
        homePlayerButton->setValueString("Player: Computer");
    else
        homePlayerButton->setValueString(game.comp_controlled[1] ? "Player: Player 1"
                                                                 : "Player: Player 2");
    homePlayerButton->changeColorset(game.team_idx[0] < 0 ? kNeutralSlot : 0, true);
    fit_value(homePlayerButton);
}

static void update_team_button(KvoFlexButton* b, int side) {
    if (!b) return;
    // Without a chosen team the name in the record is not shown, and the neutral colours replace
    // those of the side.
    bool none = game.team_idx[side] < 0;
    b->setValueString(none ? std::string("TBD") : capitalizeString(field_text(team[side].h.name)));
    b->changeColorset(none ? kNeutralSlot : side, true);
    // A long club name goes onto two centred lines of the button rather
    // than being drawn smaller than the player's button above it.
    kv::Label* l = b->getValueLabel();
    if (!l) return;
    // As in fit_value(), an earlier shrink must not carry over. The box is 116 by 30 units for a
    // button of 148 by 32.
    l->setScale(1.0f);
    l->setAlignment(kv::TextHAlignment::CENTER);
    fitLabelInBox(l, b->getContentSize().width - 2 * scaled(16),
                  b->getContentSize().height - scaled(2));
}

void NewGameScene::updateVisitorTeam() {
    update_team_button(visitorTeamButton, 1);
}
void NewGameScene::updateHomeTeam() {
    update_team_button(homeTeamButton, 0);
}

void NewGameScene::tapHomePlayer(kv::Ref*, Event) {
    // In a connected game both player buttons change this player's own side: with `who_am_i` 1, a
    // tap on either toggles side 1, and with 0 it toggles side 0. Otherwise each button toggles
    // the side it stands for.
    toggleComputerCoach(connected && who_am_i == 1 ? 1 : 0);
    refreshScreen();
}

void NewGameScene::tapVisitorPlayer(kv::Ref*, Event) {
    toggleComputerCoach(connected && who_am_i == 0 ? 0 : 1);
    refreshScreen();
}

void NewGameScene::openTeamList(int side, int16_t state) {
    if (!takeTap()) return;
    // The side's present team and its index are handed over through these shared variables, so
    // they have to be set before the list screen is run.
    scratch_team = team[side];
    scoutTeamIdx = game.team_idx[side];
    push(state);
    runSceneWithID(top());
}

void NewGameScene::tapHome(kv::Ref*, Event) {
    openTeamList(0, SELECT_HOME_STATE);
}

void NewGameScene::tapVisitor(kv::Ref*, Event) {
    openTeamList(1, SELECT_VISITOR_STATE);
}

void NewGameScene::tapCustomize(kv::Ref*, Event) {
    // The dialog stays on this screen, so the tap guard is left alone; taking it would block the
    // buttons that lead elsewhere. An open dialog is what stops a second one here.
    if (dialogOpenOn(this)) return;
    if (GameCustomizationDialog* d = GameCustomizationDialog::create())
        addChild(d, 25, "customizeDialog");
}

void NewGameScene::tapOptions(kv::Ref*, Event) {
    if (dialogOpenOn(this)) return;
    if (GameOptionsDialog* d = GameOptionsDialog::create()) addChild(d, 25, "optionsDialog");
}

void NewGameScene::tapHelpButton(kv::Ref*, Event) {
    if (dialogOpenOn(this)) return;
    DetailsDialog::openOn(this, 26);
}

void NewGameScene::tapBackButton(kv::Ref* sender, Event event) {
    if (!curr_season.career_flag) {
        // Set before the call, so that it is in force when tapHomeButton() runs. Taking the guard
        // ahead of this branch would leave that method no tap to take.
        homeGoesHome = 1;
        tapHomeButton(sender, event);  // takes the tap itself
        return;
    }
    if (!takeTap()) return;
    initializeTeams(0);
    // The stack is built anew from the bottom up, with the home menu directly below the career
    // screen that is run at the end.
    initStates();
    push(KOSTATE);
    push(MAINSTATE);
    push(CAREER_MAIN_STATE);
    homeSideHumanAfterComputerGame();
    runSceneWithID(top());
}

void NewGameScene::tapGoButton(kv::Ref*, Event) {
    // With nobody at the controls there is no one to ask, so the level is fixed and the question
    // skipped.
    if (both_sides_computer(game)) {
        setPlayCallingLevel(kHardCorePlayCalling);
        processGoButton();
        return;
    }
    if (dialogOpenOn(this)) return;  // the level question (or another dialog) is open
    DialogConfig_s c;
    c.width = scaled(380);
    c.height = scaled(260);
    c.fitToBody = false;
    c.title = "Choose Game Level";
    c.okLabel = "Cancel";
    c.okFirst = true;
    c.options = {"Casual", "Hard Core!"};
    c.target = this;
    c.handler = kv::controlHandler(&NewGameScene::clickChooseDifficulty);
    FlexDialog* d = FlexDialog::create(c);
    if (!d) return;
    // Remembered so that clickChooseDifficulty() can close the dialog through
    // closeCurrentDialog().
    currentDialog = d;
    addChild(d, 25, "levelDialog");
    kv::Scale9Sprite* inner = d->getInnerPanel();
    kv::Scale9Sprite* bar = d->getTitleBar();
    // The level buttons belong to the dialog itself; without an inner panel just the explanation
    // and its extra button are left out.
    if (!inner) return;
    // The height just below the title bar, measured inside the panel; a missing bar counts as 0.
    float top_y = inner->getContentSize().height - (bar ? bar->getContentSize().height : 0);
    kv::Label* text =
        kv::Label::createWithBMFont(smallFont,
                                    "Casual difficulty - quick games and for beginners.\n\nHard "
                                    "Core is for seasoned coaches, and you control "
                                    "every aspect of offense and defense.\n\nIf you're new to KVO, "
                                    "you should try Casual mode at least once.  "
                                    "You can also switch between modes on Offense and Defense, on "
                                    "the Situation tab (but not in multiplayer!)");
    float text_h = 0;
    if (text) {
        text->setColor(kv::Color3B::BLACK);
        // The wrap width has to be set before the height is read below, because the number of
        // lines depends on it.
        text->setMaxLineWidth(inner->getContentSize().width - scaled(8));
        text->setAnchorPoint({0, 1});
        text->setPosition(scaled(4), top_y - scaled(2));
        inner->addChild(text, 2, "levelText");
        text_h = text->getContentSize().height;
    }
    setUIColorset(kNeutralSlot);
    KvoButtonConfig b = framedButtonConfig(102, scaled(148), scaled(32));
    b.frameName = "btn_shaddow_white_up.png";
    b.valueText = "Tell Me More";
    b.anchor = {0.5f, 1};
    if (KvoFlexButton* more =
            KvoFlexButton::create(b, this, kv::controlHandler(&KvoBaseLayer::tapCasualPlayInfo))) {
        // Hangs under the text: with `top_y` at 200 and a text 120 high, the text runs from 198
        // down to 78 and the button starts at 74. If the text could not be made, `text_h` is 0 and
        // the button moves up into its place.
        more->setPosition(inner->getContentSize().width / 2, top_y - scaled(6) - text_h);
        inner->addChild(more, 2, "tellMeMore");
    }
    setSceneColorset();
}

void NewGameScene::clickChooseDifficulty(kv::Ref* sender, Event) {
    // Read before the dialog closes, as the sender is one of its buttons.
    int n = buttonNumber(sender);
    closeCurrentDialog();
    if (n == -1) return;
    // The button number is one above the level: 1 sets level 0, 2 sets level 1. A result of -1 has
    // already returned, with the dialog closed and no game started.
    setPlayCallingLevel(n - 1);
    processGoButton();
}

void NewGameScene::processGoButton() {
    bool both_human = comp_controlled_word(game) == 0;
    // Turned on for two people playing without a connection, and turned off in every other case.
    setTurnNotices(!connected && both_human);
    // These names stand for a side without a real team. The check comes before takeTap(), so the
    // screen's buttons still work after the alert.
    if (field_text(team[0].h.name) == "HOME" || field_text(team[1].h.name) == "VISITOR") {
        displayAlert("SELECT TEAMS", "You Must Select Home And Visiting Teams", "OK");
        return;
    }
    // The game starts once, however many taps reach here.
    if (!takeTap()) return;
    // A nonzero `sim_mode` skips the clock seed, and the random sequence goes on from where it
    // stands.
    if (sim_mode == 0) {
        uint32_t now = randomSeedFromClock();
        seedGameRandom(now);
    }
    stampGameStart();
    loadTeamsAndBindNames(static_cast<int8_t>(game.team_idx[0]),
                          static_cast<int8_t>(game.team_idx[1]));
    // Read again now that the teams of this game are loaded.
    loadUIColors();
    bool both_computer = both_sides_computer(game);
    // The teams are remembered as preferences when a person plays without a connection. A
    // connected game or one between two computers leaves the earlier choice untouched.
    if (!connected && !both_computer) {
        userPrefs[kPrefHomeTeam] = static_cast<uint8_t>(game.team_idx[0]);
        userPrefs[kPrefVisitorTeam] = static_cast<uint8_t>(game.team_idx[1]);
        saveSettings();  // a failed write keeps the defaults in memory
    }
    // Removes this screen's own state, so that top() below looks at what lay under it.
    pop();
    // True at the very start: a full clock, the ball between 26 and 74, and a quarter that is 1
    // once the bit of value 4 is dropped. Quarters 1 and 5 pass, while 2, 3 and 4 give 2, 3 and 0.
    // A record set to another point goes to start_drive() instead.
    bool kickoff = game.clock == quarterLength() && (game.quarter & ~4) == 1 &&
                   game.ball_on >= 26 && game.ball_on <= 74;
    if (kickoff) {
        // The stack built for the home menu already has a kick-off at its bottom, and this keeps
        // it from being there twice.
        if (top() != KOSTATE) push(KOSTATE);
        if (both_computer) {
            drawOpeningKickoffBetweenComputers();
        } else {
            tossCoinForOpeningKickoff();
            // Pushed last, so it is the state run first, with the kick-off waiting below it.
            push(KorRSTATE);
        }
    } else {
        start_drive();
    }
    loadPlayerTextures();
    runSceneWithID(top());
}
