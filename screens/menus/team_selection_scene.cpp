/*
 * Runs the screen on which a team is picked, for scouting, for a career, as a season's primary
 * team, or as the home or visiting side. A static factory prepares the candidate team and makes
 * the scene, and init then builds the banner, tabs, team list and ratings. Taps on a tab, the
 * conference button or a row load a team into the global scratch_team, which the ratings are drawn
 * from. Select, Scout and Cancel choose their action by the state on top of the state stack. They
 * then change the stack and run the scene of whatever state is on top.
 */
#include "screens/menus/team_selection_scene.h"

#include <new>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_choices.h"
#include "league/career_manager.h"
#include "league/divisions.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/menus/menu_widgets.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

// Works once per setting: init clears it before opening the help dialog, so building the scene
// again does not show the help a second time.
uint8_t TeamSelectionScene::showHelpAtStart = 0;
// The team last scouted while choosing a career team, or -1 for none. The Scout button sets it,
// the career factory applies it again after rereading the stored career, and both Select and
// Cancel clear it.
int16_t TeamSelectionScene::careerScoutedTeam = -1;

static const kv::Color3B kBlue(46, 100, 168);
static const kv::Color3B kLightBlue(156, 202, 255);
static const kv::Color3B kGrey(217, 219, 218);
static const kv::Color3B kRed(196, 1, 1);

static bool valid_team(int t) {
    return t >= 0 && t < kNumTeams;
}

/// Team r (0-3) of league division d (0-7); -1 outside the table.
static int division_team(int d, int r) {
    // The table has the same name as the class's member division, which is a tab number from 0 to
    // 3. The :: makes it plain that the global table is meant.
    return d >= 0 && d < 8 && r >= 0 && r < 4 ? ::division[d][r] : -1;
}

// ---------------------------------------------------------------------------
// Factories

kv::Scene* TeamSelectionScene::makeScene(int side, const std::string& title, int first_team) {
    // The scene is returned even if the layer cannot be made, so callers then get an empty scene
    // and not null.
    kv::Scene* scene = kv::Scene::create();
    auto* layer = new (std::nothrow) TeamSelectionScene();
    if (layer && layer->init(side, title, first_team)) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        // Reached with a null layer or one whose init failed. Deleting null does nothing, and a
        // failed layer has not been autoreleased yet, so this is its only release.
        delete layer;
    }
    return scene;
}

// Scouting opens with a team shown: an index out of range becomes 0. The team must be read before
// makeScene, because init already draws the ratings from scratch_team.
kv::Scene* TeamSelectionScene::createScoutTeamSelectionScene() {
    std::string t = "Select Team To Scout";
    if (curr_season.career_flag)
        t = kv::format("Select Team To Scout, %d Roster", CareerManager::careerSeasonYear());
    if (!valid_team(scoutTeamIdx)) scoutTeamIdx = 0;
    readTeam(scoutTeamIdx, scratch_team);
    return makeScene(0, t, scoutTeamIdx);
}

// The order matters. Reading the career brings back the stored team, and only then is a team
// scouted earlier applied over it. With team 3 stored and team 12 scouted, the screen reopens on
// 12; with nothing scouted it opens on 3. A stored team out of range falls back to 0.
kv::Scene* TeamSelectionScene::createCareerPrimaryTeamSelectionScene() {
    readCareer();  // a career that cannot be read keeps the record in memory
    if (valid_team(careerScoutedTeam)) chooseCareerTeam(careerScoutedTeam);
    int t = curr_career.user_team;
    scoutTeamIdx = static_cast<int16_t>(valid_team(t) ? t : 0);
    readTeam(scoutTeamIdx, scratch_team);
    return makeScene(0, "Select Your Career Team", scoutTeamIdx);
}

// Unlike the two factories above, this one and the next two read no team. They use scoutTeamIdx
// and scratch_team as they stand, so both must agree before the scene is made. An index out of
// range opens the screen with no team selected.
kv::Scene* TeamSelectionScene::createSeasonPrimaryTeamSelectionScene() {
    return makeScene(0, "Select Season Primary Team", scoutTeamIdx);
}

kv::Scene* TeamSelectionScene::createHomeTeamSelectionScene() {
    return makeScene(0, "Select Home Team", scoutTeamIdx);
}

kv::Scene* TeamSelectionScene::createVisitingTeamSelectionScene() {
    return makeScene(1, "Select Visiting Team", scoutTeamIdx);
}

// ---------------------------------------------------------------------------
// Set-up

void TeamSelectionScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
    includeSettings = 0;
}

void TeamSelectionScene::setBannerHeight() {
    bannerHeight = scaled(32);
}

std::string TeamSelectionScene::backgroundImageName() {
    return weatherBackgroundName(game.precipitation);
}

// The steps build on each other. initSelections sets the conference and tab that the list is made
// from, and the content node must exist before addContent fills it. The banner's height is needed
// by the banner and by the layout below it. addButtons comes after addContent because it places a
// button inside displayRect_.
bool TeamSelectionScene::init(int side_, const std::string& title_, int) {
    if (!KvoBaseLayer::init()) return false;
    side = side_ == 1 ? 1 : 0;
    // Points at the global, not at a copy, so each later readTeam into scratch_team is seen by the
    // display without setting this again.
    shownTeam = &scratch_team;
    title = title_;
    initSelections();
    createTeamNode();
    setBannerHeight();
    addBannerLayer();
    addContent();
    addButtons();
    int16_t t = top();
    addHomeBackButton(t == SELECT_SCOUT_TEAM_STATE ? "Back" : "Cancel");
    addHelpButton(4);
    updateBackgroundImage();
    if (t == CAREER_SELECT_PRIMARY_TEAM_STATE && showHelpAtStart) {
        showHelpAtStart = 0;
        tapInfo(nullptr, Event::TOUCH_UP_INSIDE);
    }
    return true;
}

// Splits a league division from 0 to 7 into a conference and a tab from 0 to 3: division 6 gives
// conference 1, tab 2. With no team, or one found in no division, both members keep their values.
void TeamSelectionScene::initSelections() {
    if (scoutTeamIdx < 0) return;
    int d = findDivisionForTeam(scoutTeamIdx);
    if (d < 0) return;
    conference = d > 3 ? 1 : 0;
    division = d > 3 ? d - 4 : d;
}

// A clear node the size of the screen that holds the tabs, list and ratings. The banner is added
// to the layer itself, so addContent can empty this node without touching it.
void TeamSelectionScene::createTeamNode() {
    contentNode =
        kv::LayerColor::create(kv::Color4B(0, 0, 0, 0), visibleSize().width, visibleSize().height);
    contentNode->setIgnoreAnchorPointForPosition(false);
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setPosition(screenCenter());
    addChild(contentNode, 2, "content");
}

void TeamSelectionScene::addBannerLayer() {
    KvoFlexPanel* b = createBannerLayer(bannerHeight, false, kBlue, kv::Color3B::WHITE, true);
    if (!b) return;
    b->setIgnoreAnchorPointForPosition(false);
    b->setAnchorPoint({0, 1});
    b->setPosition(0, visibleSize().height);
    addChild(b, 5, "bannerLayer");
    addLabel(b, title, smallFont, 1.1f, kv::Color3B::WHITE, visibleSize().width / 2,
             bannerHeight / 2, 1, {0.5f, 0.5f});
}

// Rebuilds the content for the current conference and division. The pointers cleared here would
// otherwise refer to removed nodes: a row is selected only if its team matches, and the helmet is
// made only for a valid team. The labels, bands and panels need no clearing, because the rebuild
// assigns each of them again.
void TeamSelectionScene::addContent() {
    contentNode->removeAllChildren();
    selectedRow = nullptr;
    helmetSprite = nullptr;
    for (auto& t : divisionTabs) t = nullptr;
    createTabbedPanel();
}

// ---------------------------------------------------------------------------
// Layout

void TeamSelectionScene::createTabbedPanel() {
    float W = visibleSize().width, H = visibleSize().height;
    float right_x = scaled(170), right_w = W - scaled(4) - right_x;
    float tab_h = scaled(36), gap = scaled(2);
    float tabs_top = H - bannerHeight - scaled(4);
    float bottom = scaled(44);  // above the tab bar
    // Four tabs share the width with three gaps between them. At a scale of 1 on a screen 480
    // wide, right_w is 480 - 4 - 170 = 306, so each tab is (306 - 6) / 4 = 75 wide.
    float tab_w = (right_w - 3 * gap) / 4;
    addDivisionTabs(right_x, tabs_top, tab_w, tab_h, gap);
    addConferenceButton(tabs_top, tab_h);
    addTeamList(tabs_top - tab_h - scaled(4));

    // The team display to the right of the list, under the tabs.
    float disp_top = tabs_top - tab_h - scaled(4);
    displayRect_ = kv::Rect(right_x, bottom, right_w, disp_top - bottom);
    kv::Scale9Sprite* fp =
        createPanel(right_w, disp_top - bottom, 255, kLightBlue, "btn_white_up.png", false);
    fp->setAnchorPoint({0, 0});
    fp->setPosition(right_x, bottom);
    contentNode->addChild(fp, 1, "framePanel");
    framePanel = fp;
    addTeamDisplay();
    updateTeamDisplay();
    // The tabs are all created in the unselected colours, so the current one has to be marked
    // after each rebuild.
    deselectAllTabsExcept(division);
    if (conferenceButton)
        conferenceButton->setValueString(kv::format("CONFERENCE %d", conference + 1));
}

void TeamSelectionScene::addDivisionTabs(float x, float top, float tab_w, float tab_h, float gap) {
    static const char* const kDivisions[4] = {"East", "North", "South", "West"};
    KvoButtonConfig tc = flatButtonConfig("btn_white_up.png", tabColor, false);
    tc.valueColor = textColor;
    tc.valuePosition = {0.5f, 0.5f};
    tc.width = tab_w;
    tc.height = tab_h;
    tc.anchor = {0, 1};
    for (int i = 0; i < 4; ++i) {
        tc.valueText = kDivisions[i];
        KvoFlexButton* b =
            KvoFlexButton::create(tc, this, kv::controlHandler(&TeamSelectionScene::tapDivision));
        divisionTabs[i] = b;
        if (!b) continue;
        b->setPosition(x + i * (tab_w + gap), top);
        // The node's name is the tab's index, which tapDivision gets back through buttonNumber.
        contentNode->addChild(b, 3, std::to_string(i));
    }
}

void TeamSelectionScene::addConferenceButton(float top, float height) {
    setUIColorset(kNeutralSlot);
    KvoButtonConfig cc = singleButtonConfig();
    cc.graphicName = "02-redo.png";
    cc.valuePosition = {0.5f, 0.5f};
    cc.width = scaled(150);
    cc.height = height;
    cc.anchor = {0.5f, 1};
    cc.valueText = kv::format("CONFERENCE %d", conference + 1);
    conferenceButton =
        KvoFlexButton::create(cc, this, kv::controlHandler(&TeamSelectionScene::tapConf));
    if (conferenceButton) {
        // The anchor is the top centre, so a button 150 wide centred at 4 + 75 spans 4 to 154, in
        // line with the team rows below it.
        conferenceButton->setPosition(scaled(4) + scaled(75), top);
        contentNode->addChild(conferenceButton, 3, "conference");
    }
}

void TeamSelectionScene::addTeamList(float top) {
    // The list column and its frame.
    float row_h = scaled(36);
    // The panel is 8 taller than its four rows, 4 above and 4 below: 4 * 36 + 8 = 152 before
    // scaling. It is raised by 4 when placed, so the first row's top edge lies at the given top.
    kv::Scale9Sprite* lp =
        createPanel(scaled(158), 4 * row_h + scaled(8), 255, kBlue, "btn_white_up.png", false);
    lp->setAnchorPoint({0, 1});
    lp->setPosition(0, top + scaled(4));
    contentNode->addChild(lp, 1, "listPanel");
    listPanel = lp;
    // Joins the two parts back into a league division, the reverse of initSelections: conference 1
    // with tab 2 gives 6.
    int d = division + 4 * conference;
    for (int r = 0; r < 4; ++r) addTeamRow(lp, r, division_team(d, r), row_h);
}

void TeamSelectionScene::addTeamRow(kv::Node* list, int r, int t, float row_h) {
    KvoButtonConfig rc =
        flatButtonConfig("btn_white_up.png", r % 2 == 0 ? kLightBlue : kGrey, false);
    rc.width = scaled(150);
    rc.height = row_h;
    rc.anchor = {0, 1};
    KvoFlexButton* b =
        KvoFlexButton::create(rc, this, kv::controlHandler(&TeamSelectionScene::tapSelection));
    if (!b) return;
    // On the list's panel: the division tabs on the content node carry numbers as names too.
    b->setPosition(scaled(4), 4 * row_h + scaled(4) - r * row_h);
    // Named by the team's index and not by its row, so buttonNumber on a row gives a team that can
    // be used directly with names.
    list->addChild(b, 2, std::to_string(t));
    if (kv::Sprite* radio = kv::Sprite::createWithSpriteFrameName(
            t == scoutTeamIdx ? "radio_button_on.png" : "radio_button_off.png")) {
        radio->setAnchorPoint({0.5f, 0.5f});
        radio->setPosition(scaled(14), row_h / 2);
        b->addChild(radio, 5, "radio");
    }
    kv::Label* l = kv::Label::createWithBMFont(
        smallFont, valid_team(t) ? field_text(names[t]) : std::string());
    if (l) {
        l->setColor(t == scoutTeamIdx ? kRed : kv::Color3B::BLACK);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(scaled(28), row_h / 2);
        // A long club name is drawn a little smaller or on two lines to
        // stay inside its row at about the size of the ratings beside it.
        fitLabelInBox(l, scaled(150) - scaled(28) - scaled(4), row_h - scaled(4));
        b->addChild(l, 5, "label");
    }
    // This is how the selection survives a rebuild. If the chosen team is in another division, no
    // row matches and selectedRow stays null.
    if (t == scoutTeamIdx) {
        b->setSelected(true);
        selectedRow = b;
    }
}

// Builds the empty display inside displayRect_, which must be set first. The labels start with a
// blank text and updateTeamDisplay fills them in.
void TeamSelectionScene::addTeamDisplay() {
    float x = displayRect_.origin.x, y = displayRect_.origin.y;
    float w = displayRect_.size.width, h = displayRect_.size.height;
    float band_h = scaled(28);
    kv::Scale9Sprite* ob =
        createPanel(w, band_h + scaled(4), 255, kBlue, "btn_white_up.png", false);
    ob->setAnchorPoint({0, 1});
    ob->setPosition(x, y + h);
    contentNode->addChild(ob, 2, "outerBand");
    outerBand = ob;
    kv::Scale9Sprite* hb =
        createPanel(w - scaled(4), band_h, 255, kLightBlue, "btn_white_up.png", false);
    hb->setAnchorPoint({0.5f, 0.5f});
    // The light band is a child of the darker one, so this position is relative to it. At a scale
    // of 1 the outer band is 32 high and the inner one 28, which leaves a border of 2 on every
    // side.
    hb->setPosition(w / 2, (band_h + scaled(4)) / 2);
    ob->addChild(hb, 1, "headerBand");
    headerBand = hb;
    nameLabel = kv::Label::createWithBMFont(smallFont, " ");
    if (nameLabel) {
        nameLabel->setScale(1.1f);
        nameLabel->setAnchorPoint({0.5f, 0.5f});
        nameLabel->setPosition((w - scaled(4)) / 2, band_h / 2);
        hb->addChild(nameLabel, 1, "name");
    }
    float text_top = y + h - band_h - scaled(12);
    offenseLabel = kv::Label::createWithBMFont(smallFont, " ");
    if (offenseLabel) {
        offenseLabel->setColor(kv::Color3B::BLACK);
        offenseLabel->setAnchorPoint({0, 1});
        offenseLabel->setPosition(x + scaled(8), text_top);
        contentNode->addChild(offenseLabel, 3, "offense");
    }
    defenseLabel = kv::Label::createWithBMFont(smallFont, " ");
    if (defenseLabel) {
        defenseLabel->setColor(kv::Color3B::BLACK);
        defenseLabel->setAnchorPoint({0, 1});
        defenseLabel->setPosition(x + w / 2, text_top);
        contentNode->addChild(defenseLabel, 3, "defense");
    }
    if (valid_team(scoutTeamIdx)) {
        if (auto* p = dynamic_cast<kv::Scale9Sprite*>(headerBand))
            p->setColor(buttonColorForTeam(*shownTeam));
        if (nameLabel) nameLabel->setColor(labelColorForTeam(*shownTeam));
        addHelmet();
    }
}

// Any earlier helmet is taken off first, so there is at most one. If the new sprite cannot be made
// the pointer is left null, and the callers that test it will try again.
void TeamSelectionScene::addHelmet() {
    if (!valid_team(scoutTeamIdx)) return;
    if (helmetSprite) helmetSprite->removeFromParent();
    helmetSprite = helmet(buttonColorForTeam(*shownTeam));
    if (!helmetSprite) return;
    helmetSprite->setScale(0.24f);
    helmetSprite->setAnchorPoint({0.5f, 0});
    helmetSprite->setPosition(displayRect_.origin.x + displayRect_.size.width / 2,
                              displayRect_.origin.y + scaled(1));
    contentNode->addChild(helmetSprite, 3, "helmet");
}

// Draws whatever shownTeam holds, so the team must be read before this is called. Without a valid
// team it writes a prompt or blanks and returns before touching the team's data or colours. An
// existing helmet is only given the new colour; it is built here just when missing.
void TeamSelectionScene::updateTeamDisplay() {
    if (!valid_team(scoutTeamIdx)) {
        if (nameLabel) nameLabel->setString("No Team Selected");
        if (offenseLabel)
            offenseLabel->setString(
                connected ? "Select a team on the left, or let your opponent\nchoose their team"
                          : " ");
        if (defenseLabel) defenseLabel->setString(" ");
        return;
    }
    if (!helmetSprite) addHelmet();
    const team_header_s& h = shownTeam->h;
    if (nameLabel) nameLabel->setString(field_text(h.name));
    if (offenseLabel)
        offenseLabel->setString(capitalizeString(kv::format(
            "RUN BLOCKING: %d\nPASS BLOCKING: %d\nPENALTY PCT: %d\nFUMBLE PCT: %d%%\nRED ZONE "
            "OFFENSE: %d    ",
            h.run_blocking, h.pass_blocking, h.penalty_pct, h.fumble_pct, h.red_zone_offense)));
    if (defenseLabel)
        defenseLabel->setString(capitalizeString(kv::format(
            "RUN DEFENSE: %d\nPASS RUSH: %d\nPASS DEFENSE: %d\nFORCES FUMBLES: %d%%\nRED ZONE "
            "DEFENSE: %d    ",
            h.run_defense, h.pass_rush, h.pass_defense, h.opp_fumble_pct, h.red_zone_defense)));
    kv::Color3B c = buttonColorForTeam(*shownTeam);
    if (headerBand) headerBand->setColor(c);
    if (helmetSprite) helmetSprite->setColor(c);
    if (nameLabel) nameLabel->setColor(labelColorForTeam(*shownTeam));
}

// Changes colours only and leaves the division member alone, so callers set that themselves. Tabs
// that could not be created are skipped.
void TeamSelectionScene::deselectAllTabsExcept(int n) {
    for (int i = 0; i < 4; ++i) {
        KvoFlexButton* b = divisionTabs[i];
        if (!b) continue;
        bool on = i == n;
        b->setColor(on ? selectedTabColor : tabColor);
        b->setValueColor(on ? kRed : textColor);
    }
}

void TeamSelectionScene::addButtons() {
    int16_t t = top();
    if (t == SELECT_PRIMARY_SEASON_STATE) {
        KvoButtonConfig c = whiteShadowButtonConfig(kv::Color3B::BLACK, scaled(150), {0, 0});
        // True in a connected game when this side is not the local player's, for example who_am_i
        // 1 with side 0. The button then hands the choice to the opponent and does not decline a
        // primary team.
        bool theirs = connected && who_am_i != side;
        c.valueText = theirs ? "Let Them Choose" : "No Primary Team";
        auto fn = theirs ? &TeamSelectionScene::tapLetThemChooseButton
                         : &TeamSelectionScene::tapNoPrimaryTeam;
        if (KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(fn))) {
            b->setPosition(displayRect_.origin.x + scaled(4), displayRect_.origin.y + scaled(4));
            contentNode->addChild(b, 4, "noPrimaryTeam");
        }
    }
    addScoutingButton(1);
    bool shown = valid_team(scoutTeamIdx);
    // Scout, and Select below, act on scoutTeamIdx, so they stay disabled until there is a valid
    // team. tapSelection enables them later.
    if (scoutingButton) scoutingButton->setEnabled(shown);
    // When only scouting there is nothing to confirm, so no Select button is made.
    if (t != SELECT_SCOUT_TEAM_STATE) {
        selectTab =
            KvoNavBarButton::create("green_circle_checkmark.png", "Select", this,
                                    kv::controlHandler(&TeamSelectionScene::tapSelectTeamButton),
                                    false, g_numberTabButtons);
        if (selectTab) {
            if (kv::Node* g = selectTab->getGraphic()) {
                g->setScale(0.55f);
                g->setPositionY(g->getPositionY() - scaled(4));  // clear of "Select"
                g->setColor(kv::Color3B(151, 151, 151));
            }
            addTabButtonAtPosition(selectTab, 5, g_numberTabButtons);
            selectTab->setEnabled(shown);
        }
    }
}

// ---------------------------------------------------------------------------
// Handlers

void TeamSelectionScene::showFirstTeamOfDivision() {
    // With no team selected, browsing the divisions must not pick one. Callers store the new
    // division or conference before calling this, as the team is looked up from them, and call
    // addContent afterwards to rebuild the list.
    if (!valid_team(scoutTeamIdx)) return;
    int t = division_team(division + 4 * conference, 0);
    if (!valid_team(t)) return;
    readTeam(names[t], scratch_team, true);
    updateTeamDisplay();
}

void TeamSelectionScene::tapSelection(kv::Ref* sender, Event) {
    auto* row = dynamic_cast<KvoFlexButton*>(sender);
    if (!row) return;
    auto mark = [](KvoFlexButton* b, bool on) {
        if (auto* radio = b->getChildByName<kv::Sprite>("radio"))
            radio->setSpriteFrame(on ? "radio_button_on.png" : "radio_button_off.png");
    };
    // The old row is unmarked before the new one is marked. When the selected row is tapped again
    // both are the same row, and the opposite order would leave it looking unselected.
    if (selectedRow) {
        mark(selectedRow, false);
        selectedRow->setSelected(false);
        if (auto* l = selectedRow->getChildByName<kv::Label>("label"))
            l->setColor(kv::Color3B::BLACK);
    }
    mark(row, true);
    row->setSelected(true);
    if (auto* l = row->getChildByName<kv::Label>("label")) l->setColor(kRed);
    selectedRow = row;
    int n = buttonNumber(row);
    if (valid_team(n)) {
        readTeam(names[n], scratch_team, true);
        updateTeamDisplay();
        if (!helmetSprite) addHelmet();
    }
    bool shown = valid_team(scoutTeamIdx);
    if (selectTab) selectTab->setEnabled(shown);
    if (scoutingButton) scoutingButton->setEnabled(shown);
}

void TeamSelectionScene::tapDivision(kv::Ref* sender, Event) {
    int v = buttonNumber(sender);
    if (v < 0 || v > 3) return;
    deselectAllTabsExcept(v);
    // Tapping the current tab again keeps the chosen team; only a real change loads the first team
    // of the division and rebuilds the list.
    if (v != division) {
        division = v;
        showFirstTeamOfDivision();
        addContent();
    }
    if (valid_team(scoutTeamIdx) && !helmetSprite) addHelmet();
}

void TeamSelectionScene::tapConf(kv::Ref*, Event) {
    // Flips between 0 and 1 and keeps the tab: from conference 0, tab 2, league division 2 becomes
    // 6. The rebuild also writes the button's new caption.
    conference = 1 - conference;
    showFirstTeamOfDivision();
    addContent();
    deselectAllTabsExcept(division);
}

// The state is read before the pop to choose the action, and again at the end, when top() is the
// state to open next. A tap that takeTap refuses changes nothing.
void TeamSelectionScene::tapSelectTeamButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    switch (top()) {
        case SELECT_PRIMARY_SEASON_STATE:
            setSeasonPrimaryTeam(scoutTeamIdx);
            pop();
            break;
        case CAREER_SELECT_PRIMARY_TEAM_STATE:
            // The league and the season are loaded before the team is chosen, so the choice is
            // made on the loaded data. The season read depends on curr_career.seasons_completed.
            loadCareerLeague();
            readSeasonStruct(curr_career.seasons_completed, curr_season);
            chooseCareerTeam(scoutTeamIdx);
            careerScoutedTeam = -1;
            pop();
            // Pushed after the pop, so the coach screen takes this screen's place on the stack.
            // Popping it later leads to the state below, not back to the team list.
            push(CAREER_COACH_STATE);
            break;
        case SELECT_HOME_STATE:
        case SELECT_VISITOR_STATE:
            // Reads the team again into the side's own slot, leaving scratch_team alone. If no row
            // of the visible division is selected, the side keeps its present team and the screen
            // just closes.
            if (valid_team(scoutTeamIdx) && selectedRow) {
                int n = buttonNumber(selectedRow);
                if (valid_team(n)) {
                    readTeam(names[n], team[side], false);
                    setSideTeam(side, scoutTeamIdx);
                }
            }
            pop();
            break;
        default:
            pop();
            break;
    }
    runSceneWithID(top());
}

void TeamSelectionScene::tapScoutingButton(kv::Ref*, Event) {
    // The team is tested first, so without a valid one takeTap is not even called.
    if (!valid_team(scoutTeamIdx) || !takeTap()) return;
    // The career's team changes in memory only: the stored career stays as
    // it was until the coach screen's "Go!", so Cancel can restore it.
    if (top() == CAREER_SELECT_PRIMARY_TEAM_STATE) {
        chooseCareerTeam(scoutTeamIdx);
        careerScoutedTeam = scoutTeamIdx;
    }
    readTeam(names[scoutTeamIdx], scratch_team, true);
    push(SCOUT_ONE_TEAM_STATE);
    runSceneWithID(top());
}

void TeamSelectionScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    // Scouting may have changed the career's team in memory, so the stored data is read back. The
    // career comes first, because its seasons_completed tells which season to read.
    if (top() == CAREER_SELECT_PRIMARY_TEAM_STATE) {
        careerScoutedTeam = -1;
        readCareer();
        loadCareerLeague();
        readSeasonStruct(curr_career.seasons_completed, curr_season);
    }
    pop();
    runSceneWithID(top());
}

void TeamSelectionScene::tapNoPrimaryTeam(kv::Ref*, Event) {
    if (!takeTap()) return;
    // Here 255 stands for no primary team, while setSideTeam below uses -1 for an undecided side.
    setSeasonPrimaryTeam(255);
    pop();
    runSceneWithID(top());
}

void TeamSelectionScene::tapLetThemChooseButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    setSideTeam(side, -1);
    // The length of 4 covers the three letters and the closing zero. The name is set by hand
    // because no team has been read for this side.
    copyField(tmname_str[side], sizeof tmname_str[side], "TBD", 4);
    pop();
    runSceneWithID(top());
}

void TeamSelectionScene::tapFullReport(kv::Ref*, Event) {
    openOver(SCOUT_ONE_TEAM_STATE);
}

void TeamSelectionScene::tapChgView(kv::Ref*, Event) {
    if (!takeTap()) return;
    // Turns 0 into 1 and any other value into 0. The setting is saved before the scene is run
    // again, and the state stack stays as it is.
    userPrefs[kPrefTeamListView] = userPrefs[kPrefTeamListView] == 0 ? 1 : 0;
    saveSettings();
    runSceneWithID(top());
}

void TeamSelectionScene::tapHelpButton(kv::Ref* sender, Event event) {
    tapInfo(sender, event);
}

// Opens the help text for the state on top; scouting and the home and visitor choices share the
// default one. The sender is ignored, which lets init call this with null. While a dialog is open,
// further taps do nothing.
void TeamSelectionScene::tapInfo(kv::Ref*, Event) {
    if (dialogOpenOn(this)) return;
    DialogConfig_s c;
    c.width = scaled(400);
    c.height = scaled(220);
    c.okLabel = "Ok, Thanks";
    c.handler = kv::controlHandler(&KvoBaseLayer::tapAlertCloseButton);
    c.bodyAnchor = {0, 1};
    switch (top()) {
        case SELECT_PRIMARY_SEASON_STATE:
            c.title = "Single Season, Select Primary Team";
            c.body =
                "Single Season play is very different than Career play.  In Single Season play, "
                "you have a primary "
                "team, but you can coach any team during the season.  So for example, you could "
                "coach any or all "
                "the playoff games, but you're limited to the current teams.\n\nIn Career play, "
                "you are the head "
                "coach for a single team, and you'll coach your team through multiple seasons.  "
                "See if you can build "
                "a winning team and sustain it, even when players retire or leave.\n\nIn both "
                "modes, if you simulate "
                "a single week, then your primary team's game will not be simulated, and the "
                "season won't advance "
                "until you either coach your team's game or manually have it simulated.";
            // Overrides the top-left anchor set above, which the other two texts keep along with
            // their greater width of 464.
            c.bodyAnchor = {0.5f, 0.5f};
            break;
        case CAREER_SELECT_PRIMARY_TEAM_STATE:
            c.width = scaled(464);
            c.title = "Select Your Career Team";
            c.body =
                "Take over as head coach of a team in Fall 2015, and coach your team through "
                "multiple seasons.  "
                "Each year in your career will have four phases:\n\nOffseason - find out which "
                "players improved, "
                "which got worse, and which left your team.\n\nDraft - Draft key players to "
                "improve your team.\n\n"
                "Preseason - Shuffle your roster and choose which players to keep or "
                "cut.\n\nSeason Play - coach "
                "your (improved?) team through the next season!\n\nEach week, you can coach your "
                "team or have it "
                "simulated with the other games.";
            break;
        default:
            c.width = scaled(464);
            c.title = "Selecting Teams";
            c.body =
                "Select Conference 1 or 2, and select a Division tab.  The four teams in that "
                "division will appear "
                "in a list on the left.\n\nSelect a team to see an overview of its ratings, and "
                "tap the Scout "
                "button on the bottom row to see more details.\n\nThis same screen is used for "
                "scouting and for "
                "selecting teams, except there will be an additional button labeled 'Select'";
            break;
    }
    openDialog(c);
}
