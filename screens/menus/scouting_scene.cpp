/*
 * Builds a tabbed screen of team and player ratings, for either one team or the two sides of the
 * current game. init lays out the tabs and an empty content panel; after that a tap on a tab, a
 * team button or the roster button ends in rebuildTab, which clears the panel and has the matching
 * show methods fill it from the top down. The team comes from shownTeam, so teamSide and
 * showBothTeams must be set before a rebuild. The two player tables also read the global game
 * state: its call, line-up and roles. They share rosterMode, and drawing either table may change
 * it.
 */
#include "screens/menus/scouting_scene.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/positions.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/season_record.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

using kv::format;

// Indexed by RosterMode, so the order must match that enum.
const char* const rosterModeString[3] = {"STARTERS", "SUBS", "ON THE FIELD"};

namespace {

const kv::Color3B kLightBlue(156, 202, 255);
const kv::Color3B kNoticeYellow(255, 228, 2);
const char* const kRowFrame = "btn_white_rectangle_up.png";

// The values index rosterModeString, and clickRosterButton steps through them by adding one, so
// they must stay contiguous from 0.
enum RosterMode { kStarters = 0, kSubs = 1, kOnTheField = 2 };
// Compared with the kind of an offensive call. The numbers have to match those stored in the call,
// so they can't be renumbered here.
enum CallKind { kKickoff = 1, kFieldGoal = 2, kPunt = 3, kRun = 5, kPass = 6 };

/// One row of a player table: the position code (caption and star) and the roster slot.
struct TableRow {
    // A negative code ends the table when it is drawn.
    int code;
    // -1 when the line-up names no valid man; the row is then skipped and the table goes on.
    int slot;
};

// Roster slots in display order. With the substitutes below they cover slots 0 to 13 once each.
// The first two entries matter: the table prints Read, Comp and Int by row position, not by slot.
const int kOffensiveStarters[] = {0, 2, 4, 11, 9, 6, 12, 10, 7};
const int kOffensiveSubs[] = {1, 3, 5, 13, 8};
// Slots counted from the first defender, not from the start of the player array. Together with the
// substitutes 8 and 15 they cover 4 to 15 once each.
const int sortedDefensiveRoster[] = {4, 6, 7, 5, 9, 10, 11, 12, 13, 14};
const int kDefensiveSubs[] = {8, 15};
/// Field-position codes of the linebackers and backs of defensive formations 0-6.
const int defBacksByFormation[7][9] = {
    {15, 16, 17, 18, 19, 20, 21, -1},     {15, 16, 17, 18, 19, 20, 21, -1},
    {15, 27, 26, 17, 18, 19, 20, 21, -1}, {27, 26, 18, 19, 20, 21, 28, -1},
    {27, 26, 18, 19, 20, 21, 28, 29, -1}, {15, 16, 17, 18, 19, 20, 21, -1},
    {15, 16, 17, 18, 19, 20, 21, -1}};

// The index is the tab number that tabButtons, tabLabels and rebuildTab also use. The line break
// puts the team name above the section name.
const char* const kTabFormats[5] = {"%s\nTeam Ratings", "%s\nOffense", "%s\nDefense", "%s\nKicking",
                                    "%s\nReturns"};

std::string team_name(const team_s& t) {
    return field_text(t.h.name);
}

/// "Last, First"; an empty first name keeps the comma and the blank.
std::string last_first(const player_s& p) {
    std::string last = field_text(p.c.last_name);
    std::string first = field_text(p.c.first_name);
    // The 1 in %1s is a minimum width, not a cut: a longer first name prints in full, and an empty
    // one is padded to a single blank.
    return format("%s, %1s", last.c_str(), first.c_str());
}

/// The roster slot a line-up entry names for the shown side, or -1 when the
/// entry is out of range (a damaged record is never an index).
int lineup_slot(int side, int code, int limit) {
    // Both indexes are tested before the line-up is read. Callers pass codes straight from
    // game.roles, so this is their only range check.
    if (side < 0 || side > 1 || code < 0 || code >= kLineupPositions) return -1;
    int slot = game.lineup[side][code];
    // The limit differs by table: kOffenceSlots for the offence, kDefenceSlots for the defence.
    return slot >= 0 && slot < limit ? slot : -1;
}

// Adds a tinted strip at the left edge of the parent. `y` is the strip's top edge, measured up
// from the parent's bottom, so callers build a table downwards by subtracting from `y`.
kv::Scale9Sprite* add_row(kv::Node* parent, float w, float y, float h, const kv::Color3B& colour) {
    kv::Scale9Sprite* p = createPanel(w, h, 255, colour, kRowFrame, false);
    p->setAnchorPoint({0, 1});
    p->setPosition(0, y);
    parent->addChild(p);
    return p;
}

// Position and anchor are relative to the row: with kLeft the text starts at `x`, with kRight it
// ends there, and both centre it on `y`.
void add_text(kv::Node* row, const std::string& text, const kv::Color3B& colour, float x, float y,
              const kv::Vec2& anchor) {
    addLabel(row, text, smallFont, 1.0f, colour, x, y, 2, anchor);
}

/// Scales a tab caption down, never up, so that a long team name stays inside its tab.
void fit_caption(kv::Label* l, float tab_w, float scale) {
    // The scale is put back first because the same label is fitted again when the team changes.
    // Without this, a caption shrunk for a long name would stay small under a short one.
    l->setScale(scale);
    fitLabelWidth(l, tab_w - scaled(4));
}

const kv::Vec2 kLeft{0, 0.5f};
const kv::Vec2 kRight{1, 0.5f};

/// A column of a player table: its header and where its texts stand.
struct Column {
    const char* header;
    float x;
    bool right;  ///< the texts end at `x` (numbers); otherwise they start there
};

/// The header row of a player table at the top of `panel`, in `colour`;
/// returns the top of the first row under it.
template <size_t N>
float add_header_row(kv::Node* panel, float w, const kv::Color3B& colour, const Column (&cols)[N]) {
    // The header hangs from the panel's top edge. The column count comes from the array's type, so
    // the header and the rows can share one Column array.
    float y = panel->getContentSize().height;
    kv::Scale9Sprite* header = add_row(panel, w, y, scaled(22), colour);
    for (const Column& c : cols)
        add_text(header, c.header, kv::Color3B::WHITE, c.x, scaled(11), c.right ? kRight : kLeft);
    return y - scaled(22);
}

/// The x of five columns: the first at `left`, each further one `steps`
/// (scaled) after the one before, and on the widest phones moved right by
/// its `wide_extra` (in points, not scaled).
std::array<float, 5> five_columns(float left, const float (&steps)[4],
                                  const float (&wide_extra)[4]) {
    // With steps 132, 118, 100 and 100 the columns stand 0, 132, 250, 350 and 450 scaled units
    // right of `left`.
    std::array<float, 5> x;
    x[0] = left;
    for (int k = 1; k < 5; ++k) x[k] = x[k - 1] + scaled(steps[k - 1]);
    // The extras don't add up from column to column: with 54 and 60 the second column moves 54
    // points and the third 60, not 114. Each value is therefore the column's whole shift.
    if (isIphone5())
        for (int k = 1; k < 5; ++k) x[k] += wide_extra[k - 1];
    return x;
}

}  // namespace

// When the layer can't be made or its init fails, the caller still gets a scene, but one without
// this layer.
kv::Scene* ScoutingScene::createScene(bool bothTeams) {
    kv::Scene* scene = kv::Scene::create();
    ScoutingScene* layer = new (std::nothrow) ScoutingScene();
    if (layer && layer->init(bothTeams)) {
        // Autorelease gives up the reference from `new`; the scene keeps the layer alive from
        // addChild on. Only a layer that failed init is deleted by hand.
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

// Returns a reference into global data, not a copy. With two teams, a teamSide other than 1 counts
// as side 0; with one team teamSide plays no part and scratch_team must already hold the team.
const team_s& ScoutingScene::shownTeam() const {
    if (showBothTeams) return team[teamSide == 1 ? 1 : 0];
    return scratch_team;
}

// Outside a career this is false whatever seasonViewing holds. In a career with 3 seasons
// completed, viewing season 3 gives false and viewing season 1 gives true.
bool ScoutingScene::viewingPastSeason() const {
    return curr_season.career_flag != 0 && seasonViewing != curr_career.seasons_completed;
}

bool ScoutingScene::init(bool bothTeams) {
    if (!KvoBaseLayer::init()) return false;
    // The fields are set before anything is built because the builders below read them: the team
    // buttons depend on showBothTeams, the tab colours and captions on the team shown.
    leftMargin = scaled(6);
    // Only a wish at this point: the first player table falls back to STARTERS through
    // onFieldAvailable when there is no suitable call.
    rosterMode = kOnTheField;
    teamSide = 1;
    showBothTeams = bothTeams ? 1 : 0;
    addTabLayer(255);
    addHomeBackButton("Back");
    addRookiesButton();
    // Has to run before createTabbedPanel: with two teams it changes teamSide from 1 to 0, and the
    // panel takes its colours and captions from the team that leaves shown.
    addTeamButtons();
    createTabbedPanel();
    // A past career season has no Team Ratings tab and opens on Offense. The
    // refresh builds the opening tab, once: building it before as well
    // would only be thrown away.
    selectedTab = viewingPastSeason() ? 1 : 0;
    refreshScreen();
    return true;
}

void ScoutingScene::addRookiesButton() {
    KvoNavBarButton* b = KvoNavBarButton::create(
        "icon_info.png", "Rookies", this, kv::controlHandler(&ScoutingScene::clickRookiesButton),
        false, g_numberTabButtons);
    if (b) addTabButtonAtPosition(b, KvoNavBarButton::lastTabButtonLocation(), g_numberTabButtons);
}

void ScoutingScene::addTeamButtons() {
    // With one team there is nothing to choose between, so teamSide stays at 1 and
    // selectedTeamButton is not set here.
    if (!showBothTeams) return;
    float w = visibleSize().width / g_numberTabButtons;
    float third = visibleSize().width / 3;
    KvoNavBarButton* made[2] = {};
    // Side 1 stands to the left of side 0. On a screen 600 wide with 6 tab buttons, w is 100 and
    // third is 200, so side 1 starts at 100 and side 0 at 300.
    for (int side : {1, 0}) {
        KvoNavBarButton* b = KvoNavBarButton::create(
            "", team_name(team[side]), this, kv::controlHandler(&ScoutingScene::clickTeam), false,
            static_cast<int>(third), static_cast<int>(scaled(40)));
        // Indexed by side rather than by creation order, so that made[0] below is side 0's button
        // although it is created second.
        made[side] = b;
        if (!b) continue;
        addTabButtonAtX(b, side == 1 ? w : w + third);
        b->setName(std::to_string(side));  // the handler reads the side from it
    }
    // The screen opens on side 0. teamSide and the highlighted button must change together, here
    // as in clickTeam, or the tables would show one team under the other's button.
    teamSide = 0;
    selectedTeamButton = made[0];
    if (selectedTeamButton) selectedTeamButton->setSelected(true);
}

void ScoutingScene::createTabbedPanel() {
    float W = visibleSize().width, H = visibleSize().height;
    bool past = viewingPastSeason();
    // A past season drops one tab, so the remaining four share the full width. recaptionTabs works
    // out the same width and must be changed along with this.
    float tab_w = past ? W / 4 : W / 5;
    float h = scaled(36);
    plainTabColor = kv::Color3B(220, 220, 220);
    plainLabelColor = kv::Color3B::BLACK;
    selectedTabColor = buttonColorForTeam(shownTeam());
    selectedLabelColor = labelColorForTeam(shownTeam());
    float button_scale = isIphone() ? 0.82f : 0.95f;
    float label_scale = isIphone() ? 0.85f : 0.95f;
    // The panel fills the space under the tabs except for a strip of 40 scaled units that stays
    // free at the bottom.
    contentPanel =
        createPanel(W, H - scaled(40) - h, 255, kv::Color3B::WHITE, "btn_white_up.png", false);
    // Anchored by its top-left corner, so its top edge lies h below the top of the screen, where
    // the tab row ends.
    contentPanel->setAnchorPoint({0, 1});
    contentPanel->setPosition(screenLeftX(), screenBottomY() + H - h);
    addChild(contentPanel, 20, "contentPanel");
    using Handler = void (ScoutingScene::*)(kv::Ref*, Event);
    // In the order of the tab numbers: entry i is the handler that rebuilds tab i.
    const Handler handlers[5] = {&ScoutingScene::clickTeamTab, &ScoutingScene::clickOffenseTab,
                                 &ScoutingScene::clickDefenseTab, &ScoutingScene::clickKickingTab,
                                 &ScoutingScene::clickReturnsTab};
    std::string name = team_name(shownTeam());
    float x = 0;
    for (int i = 0; i < 5; ++i) {
        // Cleared first because the tab may be skipped or its button may fail to be created. The
        // other methods test these pointers for null before using them.
        tabButtons[i] = nullptr;
        tabLabels[i] = nullptr;
        // Leaves before x is advanced, so Offense takes the leftmost place and no gap remains.
        if (i == 0 && past) continue;  // no Team Ratings tab for a past season
        KvoButtonConfig c = flatButtonConfig("btn_white_up.png", plainTabColor, false);
        // The button's own text is blank. The visible caption is a child label kept in tabLabels,
        // where it can be recoloured, rewritten and fitted apart from the button.
        c.valueText = " ";
        c.valueScale = button_scale;
        c.width = tab_w;
        c.height = h;
        c.anchor = {0, 0};
        KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(handlers[i]));
        if (!b) continue;
        b->setPosition(screenLeftX() + x, screenBottomY() + H - h - 1);
        addChild(b, 20, "tab" + std::to_string(i));
        tabButtons[i] = b;
        kv::Label* l = kv::Label::createWithBMFont(
            smallFont, capitalizeString(format(kTabFormats[i], name.c_str())),
            kv::TextHAlignment::CENTER, 0);
        if (l) {
            l->setAnchorPoint({0.5f, 0.5f});
            l->setPosition(tab_w / 2, h / 2);
            fit_caption(l, tab_w, label_scale);
            b->addChild(l, 3, "caption");
            tabLabels[i] = l;
        }
        // A thin line on the tab's left edge sets it apart from its neighbour. It is added to the
        // layer after the button with the same z-order, so it draws on top.
        if (i > 0) {
            kv::Scale9Sprite* sep = createPanel(scaled(1), h, 255, kv::Color3B::WHITE,
                                                "menu_bottom_separation_line.png", false);
            sep->setAnchorPoint({0, 0});
            sep->setPosition(screenLeftX() + x, screenBottomY() + H - h - 1);
            addChild(sep, 20);
        }
        x += tab_w;
    }
    // 76 of 255 is about 30 percent, so what lies behind the panel shows through.
    contentPanel->setOpacity(76);
}

// Records the tab and recolours all that exist. The two selected colours are looked up again on
// each call because the shown team may have changed, and the kicking and return tables use them
// for their titles. This must therefore run before those tables are built.
void ScoutingScene::deselectAllTabsExcept(int tab) {
    selectedTab = tab;
    selectedTabColor = buttonColorForTeam(shownTeam());
    selectedLabelColor = labelColorForTeam(shownTeam());
    for (int i = 0; i < 5; ++i) {
        if (!tabButtons[i]) continue;
        bool on = i == tab;
        if (kv::Node* fill = tabButtons[i]->getBackgroundSprite())
            fill->setColor(on ? selectedTabColor : plainTabColor);
        if (tabLabels[i]) {
            tabLabels[i]->setColor(on ? selectedLabelColor : plainLabelColor);
            tabLabels[i]->setOpacity(on ? 255 : 225);
        }
    }
}

// The single route by which the panel gets its content. The old rows go first, so a show method
// can start at the panel's top edge and needs no clean-up of its own.
void ScoutingScene::rebuildTab(int tab) {
    deselectAllTabsExcept(tab);
    if (!contentPanel) return;
    // This also removes the roster button, even when the rebuild was started by a tap on it. A
    // caller must not use that button afterwards.
    contentPanel->removeAllChildrenWithCleanup(true);
    const team_s& t = shownTeam();
    switch (tab) {
        case 0: {
            // The offensive block sets y to the panel's top and moves it down; the defensive block
            // carries on from there, so the two calls can't be swapped.
            float y = 0;
            showOffensiveLineRatings(t, y);
            // y is the top of the fifth row here, not its bottom. That row is 19 high, so moving
            // 28 leaves a gap of 9 scaled units before the next title.
            y -= scaled(28);
            showDefensiveLineRatings(t, y);
            break;
        }
        case 1:
            showOffensiveMenRatings(t);
            break;
        case 2:
            showDefensiveMenRatings(t);
            break;
        case 3:
            showKickingRatings(t);
            break;
        default:
            showReturnRatings(t);
            break;
    }
}

// A second tap on a tab simply builds it again.
void ScoutingScene::clickTeamTab(kv::Ref*, Event) {
    rebuildTab(0);
}
void ScoutingScene::clickOffenseTab(kv::Ref*, Event) {
    rebuildTab(1);
}
void ScoutingScene::clickDefenseTab(kv::Ref*, Event) {
    rebuildTab(2);
}
void ScoutingScene::clickKickingTab(kv::Ref*, Event) {
    rebuildTab(3);
}
void ScoutingScene::clickReturnsTab(kv::Ref*, Event) {
    rebuildTab(4);
}

void ScoutingScene::clickTeam(kv::Ref* sender, Event) {
    // The side comes from the button's name, which addTeamButtons set to "0" or "1". Any other
    // number leaves the screen as it was.
    int side = buttonNumber(sender);
    if (side != 0 && side != 1) return;
    // Set before refreshScreen, because the captions, the colours and the rows all follow from
    // shownTeam.
    teamSide = side;
    if (selectedTeamButton) selectedTeamButton->setSelected(false);
    selectedTeamButton = dynamic_cast<KvoNavBarButton*>(sender);
    if (selectedTeamButton) selectedTeamButton->setSelected(true);
    refreshScreen();
}

// Rewrites the captions in place when the team changes, so the tab buttons themselves are never
// rebuilt. Colours are left to deselectAllTabsExcept, which refreshScreen reaches through
// rebuildTab.
void ScoutingScene::recaptionTabs() {
    std::string name = team_name(shownTeam());
    float tab_w = visibleSize().width / (viewingPastSeason() ? 4 : 5);
    float scale = isIphone() ? 0.85f : 0.95f;
    for (int i = 0; i < 5; ++i) {
        if (!tabLabels[i]) continue;
        tabLabels[i]->setString(capitalizeString(format(kTabFormats[i], name.c_str())));
        fit_caption(tabLabels[i], tab_w, scale);
    }
}

void ScoutingScene::refreshScreen() {
    recaptionTabs();
    // A tab number outside 0 to 4 falls back to Offense, and so does Team Ratings when its button
    // doesn't exist, as in a past season.
    int tab = selectedTab >= 0 && selectedTab <= 4 ? selectedTab : 1;
    if (tab == 0 && !tabButtons[0]) tab = 1;
    rebuildTab(tab);
}

void ScoutingScene::clickRookiesButton(kv::Ref*, Event) {
    addDetailsDialog(15, true);
}

void ScoutingScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;  // one pop per visit
    // The order matters: after the pop, top() names the screen underneath, which is the one to
    // return to.
    pop();
    runSceneWithID(top());
}

// ---------------------------------------------------------------------------
// Team ratings

static void line_block(kv::Node* panel, const team_s& t, float& y, float margin,
                       const char* title_format, const char* const captions[5],
                       const int values[5]) {
    // Draws a title and five rows, pairing captions[i] with values[i]. On return `y` is the top
    // edge of the fifth row: from a start at 300 the title takes it to 278 and four steps of 19 to
    // 202, in scaled units.
    float W = visibleSize().width;
    kv::Scale9Sprite* title = add_row(panel, W, y, scaled(22), buttonColorForTeam(t));
    add_text(title, capitalizeString(format(title_format, team_name(t).c_str())),
             kv::Color3B::WHITE, margin, scaled(11), kLeft);
    y -= scaled(22);
    for (int i = 0; i < 5; ++i) {
        // Steps before a row rather than after it, so that y still marks the last row when the
        // loop ends.
        if (i > 0) y -= scaled(19);
        kv::Scale9Sprite* row =
            add_row(panel, W, y, scaled(19), i % 2 == 0 ? kLightBlue : kv::Color3B::WHITE);
        add_text(row, captions[i], kv::Color3B::BLACK, margin, scaled(9.5f), kLeft);
        add_text(row, format("%d", values[i]), kv::Color3B::BLACK, margin + scaled(200),
                 scaled(9.5f), kLeft);
    }
}

void ScoutingScene::showOffensiveLineRatings(const team_s& t, float& y) {
    static const char* const kCaptions[5] = {"Run Blocking", "Pass Blocking", "Red Zone Offense",
                                             "Penalty Pct", "Team Fumble Pct"};
    const int values[5] = {t.h.run_blocking, t.h.pass_blocking, t.h.red_zone_offense,
                           t.h.penalty_pct, t.h.fumble_pct};
    // Whatever y held on entry is replaced; this block always starts at the panel's top.
    y = contentPanel->getContentSize().height;
    line_block(contentPanel, t, y, leftMargin, "%s - Offense", kCaptions, values);
}

void ScoutingScene::showDefensiveLineRatings(const team_s& t, float& y) {
    static const char* const kCaptions[5] = {"Run Defense", "Pass Defense", "Pass Rush",
                                             "Red Zone Defense", "Opp Fumble Pct"};
    const int values[5] = {t.h.run_defense, t.h.pass_defense, t.h.pass_rush, t.h.red_zone_defense,
                           t.h.opp_fumble_pct};
    // Starts at the y passed in, so the caller has to leave room below the block above.
    line_block(contentPanel, t, y, leftMargin, "%s - Defense", kCaptions, values);
}

// ---------------------------------------------------------------------------
// Player tables

bool ScoutingScene::onFieldAvailable() {
    // No current call counts as kind 0, which matches none of the kinds below, so the on-field
    // list is then unavailable.
    int kind = curr_offcall ? curr_offcall->kind : 0;
    // A kickoff is not among the accepted kinds. With a single team the answer is false too, since
    // the line-up belongs to the sides of the game and not to scratch_team.
    bool available =
        showBothTeams && (kind == kFieldGoal || kind == kPunt || kind == kRun || kind == kPass);
    if (available) {
        // Points the current call at the game's own and runs set_offense before the caller reads
        // game.roles. Both callers ignore the returned value and depend on these side effects
        // instead.
        curr_offcall = &game.offcall;
        set_offense();
    } else if (rosterMode == kOnTheField) {
        // This shortens the button's cycle when there is no line-up to show: a tap on SUBS asks
        // for ON THE FIELD and lands on STARTERS.
        rosterMode = kStarters;
    }
    return available;
}

// The shown side holds the ball. With two teams the shown team is the
// game's side `teamSide`, so this is the league-index test by side.
static bool shown_side_has_ball(int side) {
    return game.possession == side;
}

void ScoutingScene::addMessage(const char* text) {
    add_text(contentPanel, text, kNoticeYellow, visibleSize().width / 2,
             contentPanel->getContentSize().height / 2, {0.5f, 0.5f});
}

void ScoutingScene::addRosterModeButton(float w) {
    KvoButtonConfig c = skinnyCycleButtonConfig();
    // Keeps the index inside rosterModeString whatever the field holds.
    int mode = rosterMode >= 0 && rosterMode <= 2 ? rosterMode : 0;
    c.valueText = rosterModeString[mode];
    c.anchor = {0.5f, 0};
    KvoFlexButton* b =
        KvoFlexButton::create(c, this, kv::controlHandler(&ScoutingScene::clickRosterButton));
    if (!b) return;
    // Centred, just above the panel's bottom edge. Both player tables add the button last, after
    // rosterMode has its final value, so the caption names the list really shown.
    b->setPosition(w / 2, scaled(4));
    contentPanel->addChild(b, 3, "rosterButton");
}

void ScoutingScene::showOffensiveMenRatings(const team_s& t) {
    // Has to come before rosterMode is read, because it may change the mode to STARTERS.
    onFieldAvailable();
    int side = teamSide == 1 ? 1 : 0;
    int kind = game.offcall.kind;
    std::vector<TableRow> rows;
    const char* message = nullptr;
    if (rosterMode == kSubs) {
        // In a fixed list the roster slot doubles as the position code. Only the on-field lists
        // take the two from different places.
        for (int s : kOffensiveSubs) rows.push_back({s, s});
    } else if (rosterMode == kOnTheField && (kind == kRun || kind == kPass)) {
        int order[6] = {0, 1, 2, 3, 4, 5};
        // When figure 2 doesn't play code 2 it is listed last: the order becomes 0, 1, 3, 4, 5, 2.
        if (game.roles[2] != 2) {
            const int moved[6] = {0, 1, 3, 4, 5, 2};
            std::memcpy(order, moved, sizeof order);
        }
        for (int f : order) {
            int code = game.roles[f];
            rows.push_back({code, lineup_slot(side, code, kOffenceSlots)});
        }
    } else if (rosterMode == kOnTheField) {
        // On a kick only the side with the ball has offensive players to list; the other gets a
        // message in place of rows.
        if (shown_side_has_ball(side)) {
            // A punt lists figures 1, 4 and 3, a field goal 1, 4 and 5.
            const int figures[3] = {1, 4, kind == kPunt ? 3 : 5};
            for (int f : figures) {
                int code = game.roles[f];
                // A punt's first man is always line-up entry 1, whatever figure 1 plays.
                int entry = kind == kPunt && f == 1 ? 1 : code;
                rows.push_back({code, lineup_slot(side, entry, kOffenceSlots)});
            }
        } else {
            message = "Can't display Defensive Team's on-field offensive players at this time";
        }
    } else {
        // Also reached by a mode outside the enum, which is put right here so that the button
        // shows the matching caption.
        rosterMode = kStarters;
        for (int s : kOffensiveStarters) rows.push_back({s, s});
    }

    float W = visibleSize().width;
    float usable = W - leftMargin;
    // Relative column widths that add up to 23.5. If one is changed, the divisor below must change
    // too, or the table no longer fills the screen.
    static const float kWeights[11] = {6, 1, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.7f, 1.7f, 2.8f, 2.8f};
    float x[12];
    x[0] = leftMargin;
    // With 470 points usable one unit is 20: Pos starts 120 right of the margin, and Str ends at
    // 170, after 20 for Pos and 30 for itself.
    for (int k = 0; k < 11; ++k) x[k + 1] = x[k] + usable * kWeights[k] / 23.5f;
    float right_edge = W - leftMargin;
    // Number columns end at their right-hand boundary, so Str uses x[3] and x[2] never appears.
    // Int ends one margin short of the screen's edge instead of at x[11], which is the edge
    // itself.
    const Column cols[11] = {{"Name", x[0], false}, {"Pos", x[1], false},     {"Str", x[3], true},
                             {"Qck", x[4], true},   {"Spd", x[5], true},      {"Rcv", x[6], true},
                             {"F%", x[7], true},    {"Lead", x[8], true},     {"Read", x[9], true},
                             {"Comp", x[10], true}, {"Int", right_edge, true}};
    float y = add_header_row(contentPanel, W, buttonColorForTeam(t), cols);
    if (message) {
        addMessage(message);
    } else {
        int i = 0;
        for (const TableRow& r : rows) {
            // At most nine rows are drawn, which is the length of the starters' list.
            if (r.code < 0 || i >= 9) break;
            if (r.slot < 0) continue;  // a line-up entry out of range shows no man
            // Offensive slots index the player array directly; defenders need an offset.
            const player_s& p = t.players[r.slot];
            kv::Scale9Sprite* row = add_row(contentPanel, W, y, scaled(19),
                                            i % 2 == 0 ? kLightBlue : kv::Color3B::WHITE);
            std::string name = last_first(p);
            // The star follows the position code and not the man, so on the field it marks the
            // role being played.
            if (isBackupOffensivePlayer(r.code)) name += "*";
            float cy = scaled(9.5f);
            std::string texts[11] = {
                name,
                getShortOffensiveRosterPosition(r.code),
                format("%d", p.str),
                format("%d", p.qck),
                format("%d", p.spd),
                format("%d", p.rcv),
                format("%d", p.fumble),
                format("%d", p.lead),
                i == 0 ? format("%d", p.read) : " ",
                i <= 1 ? format("%d/%d/%d", p.comp[0], p.comp[1], p.comp[2]) : " ",
                i <= 1 ? format("%d/%d/%d", p.intc[0], p.intc[1], p.intc[2]) : " "};
            for (int k = 0; k < 11; ++k)
                add_text(row, texts[k], kv::Color3B::BLACK, cols[k].x, cy,
                         cols[k].right ? kRight : kLeft);
            // Rows are 19 high but step by 18, so neighbours overlap by one unit and no gap shows
            // between them.
            y -= scaled(18);
            // Counts drawn rows only. A skipped man leaves neither a gap nor a break in the
            // alternating colours, and the next man takes over his row number, which decides
            // whether Read, Comp and Int are shown.
            ++i;
        }
    }
    addRosterModeButton(W);
}

void ScoutingScene::showDefensiveMenRatings(const team_s& t) {
    // Needed first for the same reason as in the offensive table: it settles rosterMode, which the
    // branches below test.
    onFieldAvailable();
    int side = teamSide == 1 ? 1 : 0;
    int f = game.team_defcall[side].formation;
    if (f < 0 || f > 6) f = 0;  // kick formations (and anything damaged) list formation 0's men
    // Runs before game.roles is read for the kick case further down.
    set_defense();
    int kind = game.offcall.kind;
    std::vector<int> slots;
    const char* message = nullptr;
    if (rosterMode == kSubs) {
        for (int s : kDefensiveSubs) slots.push_back(s);
    } else if (rosterMode == kOnTheField && (kind == kRun || kind == kPass)) {
        // Each formation's list ends at -1. Those with seven men leave the ninth element zero, and
        // stopping at -1 keeps that zero from being taken for a code.
        for (int code : defBacksByFormation[f]) {
            if (code < 0) break;
            slots.push_back(lineup_slot(side, code, kDefenceSlots));
        }
    } else if (rosterMode == kOnTheField) {
        // The reverse of the offensive table: on a kick the side without the ball lists two men,
        // and the side with it gets the message.
        if (!shown_side_has_ball(side)) {
            // The sums give entries 18 and 21 of game.roles; the offensive table reads entries 0
            // to 5 of the same array.
            for (int figure : {11 + 7, 11 + 10})
                slots.push_back(lineup_slot(side, game.roles[figure], kDefenceSlots));
        } else {
            message = "Can't display Offensive Team's on-field defensive players at this time";
        }
    } else {
        rosterMode = kStarters;
        for (int s : sortedDefensiveRoster) slots.push_back(s);
    }

    float W = visibleSize().width;
    const std::array<float, 5> x = five_columns(leftMargin, {132, 118, 100, 100}, {54, 60, 66, 72});
    const Column cols[5] = {{"Man", x[0], false},
                            {"Pos", x[1], false},
                            {"Vs Run", x[2], true},
                            {"Vs Pass", x[3], true},
                            {"Reaction", x[4], true}};
    float y = add_header_row(contentPanel, W, buttonColorForTeam(t), cols);
    if (message) {
        addMessage(message);
    } else {
        int i = 0;
        for (int slot : slots) {
            // Twelve rows at most. The longest list built above has ten, so this only matters if a
            // list grows.
            if (i >= 12) break;
            if (slot < 0) continue;  // a line-up entry out of range shows no man
            // The slot counts from the first defender, so the offset is added for the player
            // array, while the position text takes the bare slot.
            const player_s& p = t.players[kSlotFirstDefender + slot];
            kv::Scale9Sprite* row = add_row(contentPanel, W, y, scaled(19),
                                            i % 2 == 0 ? kLightBlue : kv::Color3B::WHITE);
            std::string texts[5] = {last_first(p), getLongRosterDefensivePosition(slot),
                                    format("%d", p.vs_run), format("%d", p.vs_pass),
                                    format("%d", p.reaction)};
            for (int k = 0; k < 5; ++k)
                add_text(row, texts[k], kv::Color3B::BLACK, cols[k].x, scaled(9.5f),
                         cols[k].right ? kRight : kLeft);
            y -= scaled(18);
            ++i;
        }
    }
    addRosterModeButton(W);
}

void ScoutingScene::clickRosterButton(kv::Ref* sender, Event) {
    // Cycles 0, 1, 2 and back to 0. The mode chosen here is provisional, since the rebuild may
    // replace ON THE FIELD with STARTERS.
    rosterMode += 1;
    if (rosterMode > 2) rosterMode = 0;
    updateRosterButton(dynamic_cast<kv::Node*>(sender));
}

void ScoutingScene::updateRosterButton(kv::Node* button) {
    // The casts here and in the caller give null for a sender of another type; the caption is then
    // left alone, but the table is still rebuilt.
    if (auto* b = dynamic_cast<KvoFlexButton*>(button))
        b->setValueString(rosterMode >= 0 && rosterMode <= 2 ? rosterModeString[rosterMode]
                                                             : "TBD");
    // The rebuild replaces the button with one captioned for the mode finally used.
    rebuildTab(selectedTab == 1 ? 1 : 2);
}

// ---------------------------------------------------------------------------
// Kicking and returns

void ScoutingScene::showKickingRatings(const team_s& t) {
    float W = visibleSize().width;
    // Seven column positions shared by the three blocks of this tab, so a change here moves all of
    // them. The last stands 85 + 5 * 70 = 435 scaled units right of the margin.
    float x[7];
    x[0] = leftMargin;
    x[1] = x[0] + scaled(85);
    for (int k = 2; k <= 6; ++k) x[k] = x[k - 1] + scaled(70);
    // The extra grows with the column number, which widens each gap by 8 scaled units: column 1
    // moves 8 and column 6 moves 48.
    if (isIphone5())
        for (int k = 1; k <= 6; ++k) x[k] += k * scaled(8);
    const player_s& kicker = t.players[kSlotKicker];
    const player_s& punter = t.players[kSlotPunter];
    const kv::Color3B black = kv::Color3B::BLACK, white = kv::Color3B::WHITE;
    float y = contentPanel->getContentSize().height;

    kv::Scale9Sprite* title = add_row(contentPanel, W, y, scaled(22), selectedTabColor);
    add_text(title, "Kicker", white, x[0], scaled(11), kLeft);
    add_text(title, "Average Kickoff", white, x[4], scaled(11), kRight);
    y -= scaled(22);
    kv::Scale9Sprite* row = add_row(contentPanel, W, y, scaled(19), kLightBlue);
    add_text(row, last_first(kicker), black, x[0], scaled(11), kLeft);
    add_text(row, format("%d Yds", kicker.kickoff_avg), black, x[4], scaled(11), kRight);

    // Field goals: a 1 s line of the label colour between the title and the header.
    float top = y - scaled(30);
    // Drawn first and then covered by the title and the header. The header starts 23 below the top
    // and the title is 22 high, so one unit of this strip stays visible.
    add_row(contentPanel, W, top, scaled(45), selectedLabelColor);
    title = add_row(contentPanel, W, top, scaled(22), selectedTabColor);
    add_text(title, "Kicker - Fieldgoals  (17 Yards is added to the line of scrimmage)", white,
             x[0], scaled(11), kLeft);
    // Tall enough for two lines: the upper texts hang from the top edge and the lower ones stand
    // on the bottom edge.
    float header_h = 1.6f * scaled(22);
    float header_top = top - scaled(23);
    kv::Scale9Sprite* header = add_row(contentPanel, W, header_top, header_h, selectedTabColor);
    static const char* const kUpper[7] = {"Yardline", "1-2", "3-12", "13-22",
                                          "23-32",    "33+", "PATs"};
    static const char* const kLower[7] = {"Distance", "18-19", "20-29", "30-39",
                                          "40-49",    "50+",   "Made"};
    for (int k = 0; k < 7; ++k) {
        add_text(header, kUpper[k], white, x[k], header_h - scaled(1), {0, 1});
        add_text(header, kLower[k], white, x[k], scaled(1), {0, 0});
    }
    float values_top = header_top - header_h;
    row = add_row(contentPanel, W, values_top, scaled(19), kLightBlue);
    add_text(row, "Pct", black, x[0], scaled(11), kLeft);
    for (int k = 0; k < 5; ++k)
        add_text(row, format("%d%%", kicker.fg_pct[k]), black, x[k + 1], scaled(11), kLeft);
    // The extra-point share has its own field and goes in the last column, after the five
    // field-goal ranges.
    add_text(row, format("%d%%", kicker.pat_pct), black, x[6], scaled(11), kLeft);

    // The punter: a two-line header and his row.
    float punter_top = values_top - scaled(40);
    header = add_row(contentPanel, W, punter_top, header_h, selectedTabColor);
    // Column 1 has no heading, which leaves the punter's name room to run on. An empty lower text
    // adds no label.
    const struct {
        int column;
        const char* upper;
        const char* lower;
    } kPunterHeads[] = {
        {0, "Punter", ""},           {2, "Avg", "Punt"},           {3, "Pct Punts", "Inside 20"},
        {4, "Pct Punts", "Blocked"}, {5, "Pct Punts", "Returned"}, {6, "Avg", "Ret"}};
    for (const auto& h : kPunterHeads) {
        add_text(header, h.upper, white, x[h.column], header_h - scaled(1), {0, 1});
        if (*h.lower) add_text(header, h.lower, white, x[h.column], scaled(1), {0, 0});
    }
    row = add_row(contentPanel, W, punter_top - header_h, scaled(22), kLightBlue);
    add_text(row, last_first(punter), black, x[0], scaled(11), kLeft);
    add_text(row, format("%d Yds", punter.punt_avg), black, x[2], scaled(11), kLeft);
    add_text(row, format("%d%%", punter.punt_in20_pct), black, x[3], scaled(11), kLeft);
    add_text(row, format("%d%%", punter.punt_blocked_pct), black, x[4], scaled(11), kLeft);
    // The byte holds the share of punts not returned.
    add_text(row, format("%d%%", 100 - punter.punt_unreturned_pct), black, x[5], scaled(11), kLeft);
    add_text(row, format("%d Yds", punter.punt_ret_allowed), black, x[6], scaled(11), kLeft);
}

void ScoutingScene::showReturnRatings(const team_s& t) {
    float W = visibleSize().width;
    // The columns stand 0, 140, 240, 330 and 420 scaled units right of the margin; the second list
    // holds the shifts for the widest phones.
    const std::array<float, 5> x = five_columns(leftMargin, {140, 100, 90, 90}, {35, 50, 65, 80});
    // Both sections run through the same code; `kick` chooses between a player's kick-return and
    // punt-return ratings.
    const struct {
        const char* caption;
        int first, second;
        bool kick;
    } kSections[2] = {{"Kick Returners", kSlotKickReturner1, kSlotKickReturner2, true},
                      {"Punt Returners", kSlotPuntReturner1, kSlotPuntReturner2, false}};
    const kv::Color3B black = kv::Color3B::BLACK, white = kv::Color3B::WHITE;
    float y = contentPanel->getContentSize().height;
    for (const auto& section : kSections) {
        // The title (22), a gap of 1 and the header (22) add up to these 45 units, so only a
        // one-unit line of this colour shows between them.
        add_row(contentPanel, W, y, scaled(45), selectedLabelColor);
        kv::Scale9Sprite* title = add_row(contentPanel, W, y, scaled(22), selectedTabColor);
        add_text(title, section.caption, white, x[0], scaled(11), kLeft);
        y -= scaled(23);
        kv::Scale9Sprite* header = add_row(contentPanel, W, y, scaled(22), selectedTabColor);
        static const char* const kHeads[5] = {"Man", "Return%", "Avg Ret", "Longest", "TDs"};
        for (int k = 0; k < 5; ++k) add_text(header, kHeads[k], white, x[k], scaled(11), kLeft);
        y -= scaled(22);
        const player_s& first = t.players[section.first];
        // Taken from the first returner for both rows, so the two shares add up to 100: if he has
        // 65, the second man shows 35. The second man's own return_pct is not read.
        const return_ratings_s& share_from = section.kick ? first.kr : first.pr;
        for (int i = 0; i < 2; ++i) {
            const player_s& p = t.players[i == 0 ? section.first : section.second];
            const return_ratings_s& r = section.kick ? p.kr : p.pr;
            // The first returner's byte holds his share; the second takes the rest.
            int share = i == 0 ? share_from.return_pct : 100 - share_from.return_pct;
            kv::Scale9Sprite* row =
                add_row(contentPanel, W, y, scaled(19), i == 0 ? kLightBlue : white);
            float cy = scaled(9.5f);
            add_text(row, last_first(p), black, x[0], cy, kLeft);
            add_text(row, format("%d%%", share), black, x[1], cy, kLeft);
            add_text(row, format("%d Yds", r.avg_return), black, x[2], cy, kLeft);
            add_text(row, format("%d Yds", r.longest), black, x[3], cy, kLeft);
            add_text(row, format("%d%%", r.pct_a), black, x[4], cy, kLeft);
            // Steps only after the first row, so y ends at the top of the second one.
            if (i == 0) y -= scaled(18);
        }
        // From one title to the next is 23 + 22 + 18 + 58 = 121 scaled units.
        y -= scaled(58);  // the next section starts 40 s below where a third row would
    }
}
