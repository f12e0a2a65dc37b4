/*
 * Runs the screen on which the coach calls the defence. The offence's live call in `game.offcall`
 * decides what can be chosen, and the choices live in `game.defcall`. `init` prepares the rules,
 * then builds either the full-screen diagram or the tabbed panel; each opened tab empties the
 * content panel, builds its own description panel and leaves the tab captions to the update
 * methods. `createTabbedPanel` must run before a description panel is added, because it sets that
 * panel's position and size. Go either completes the call and moves on or returns the state stack
 * to the offence.
 */
#include "screens/play/defensive_scene.h"

#include <algorithm>
#include <cstdio>

#include "core/choice_buttons.h"
#include "core/game_clock.h"
#include "core/kicks.h"
#include "core/league_file.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/settings_files.h"
#include "core/state_stack.h"
#include "dispatch/state_machine.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/stats_records.h"
#include "screens/play/call_screen_parts.h"
#include "screens/play/clock_dialog.h"
#include "screens/play/offensive_scene.h"
#include "ui/button_config.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

// Kept outside the class so that the open tab outlives the scene: a screen built again returns to
// it. The numbers are 0 Defense, 1 Coverage, 2 Blitz, 3 Key and 4 Situation, the order of the tab
// arrays and of the handler table in `clickCurrentTab`.
uint8_t currentDefcallTab = 0;

namespace {

using callscreen::HF;
using callscreen::kBanner;
using callscreen::kRed;

using callscreen::kTabGrey;
using callscreen::nameNumber;

int offence() {
    return 1 - DefensiveScene::defendingSide();
}
defcall_s& call() {
    return game.defcall;
}
template <class T, size_t N>
const char* nameIn(T (&table)[N], int i) {
    // The table's length is deduced from its type, so an index outside it, negative ones included,
    // gives "?" without reading the table.
    return (i >= 0 && i < static_cast<int>(N)) ? table[i] : "?";
}
std::string formationName(int f) {
    return (f >= 0 && f < kNumDefFormations) ? def_formation_str[f] : "?";
}
std::string coverageName(int c) {
    return (c >= 0 && c < 3) ? def_coverage_str[c] : "?";
}
std::string focusName(int f) {
    return (f == 0 || f == 1) ? defcall_str[f] : "?";
}
std::string rushName(int r) {
    // Against a kick the `focus` field of the call holds the kind of rush, and its caption comes
    // from the kick buttons.
    return (r >= 0 && r < 3 && kick_buttons[r].caption) ? kick_buttons[r].caption : "?";
}
bool zoneCoverage() {
    // Any coverage other than Man counts as zone here; the blitz choices are tied to Man.
    return call().coverage != kCoverMan;
}
bool noBlitzFormation() {
    return call().formation == kDefShortYardage || call().formation == kDefGoalLine;
}
// The roster slot of the offensive man at a formation slot (0-10), or -1
// when the slot or his role lies outside the line-up.
int offenceRosterSlot(int figure) {
    if (!DefensiveScene::offenceManInLineup(figure)) return -1;
    // Two steps: the formation slot gives a role, and the role gives the line-up entry. The test
    // above has already kept both indexes in range.
    return game.lineup[offence()][game.roles[figure]];
}

}  // namespace

// ---- the line-up and the calls ----

int DefensiveScene::defendingSide() {
    // With possession 1 the defence is side 0; any other value makes it side 1. `offence` is the
    // complement, so the two sides can't coincide.
    return game.possession == 1 ? 0 : 1;
}

defcall_s& DefensiveScene::liveCall() {
    return game.defcall;
}

bool DefensiveScene::facingKick() {
    // Not the opposite of `facingRunOrPass`: a call of some other kind makes both false, and then
    // the five tabs are built but Coverage and Keys read "N/A".
    return game.offcall.kind == kKindFieldGoal || game.offcall.kind == kKindPunt;
}

bool DefensiveScene::facingRunOrPass() {
    return game.offcall.kind == kKindRun || game.offcall.kind == kKindPass;
}

bool DefensiveScene::defenderInLineup(int slot) {
    // In `game.roles` the eleven offensive men take slots 0 to 10 and the defenders 11 to 21. The
    // role is compared with `kLineupPositions` before it indexes the line-up, and the entry found
    // must still lead to a player.
    if (slot < 11 || slot > 21) return false;
    const int role = game.roles[slot];
    return role < kLineupPositions &&
           sidePlayer(defendingSide(), game.lineup[defendingSide()][role]) != nullptr;
}

bool DefensiveScene::offenceManInLineup(int slot) {
    if (slot < 0 || slot > 10) return false;
    const int role = game.roles[slot];
    return role < kLineupPositions &&
           sidePlayer(offence(), game.lineup[offence()][role]) != nullptr;
}

bool DefensiveScene::defensiveRoleInLineup(int role) {
    // Searches the field slots for the role. The first slot that carries it decides the answer,
    // and a role nobody on the field has gives false.
    for (int slot = 11; slot <= 21; ++slot)
        if (game.roles[slot] == role) return defenderInLineup(slot);
    return false;
}

// ---- set-up and leaving ----

bool DefensiveScene::init() {
    interfaceMode = userPrefs[kPrefPlayCallingMode];
    if (!KvoBaseLayer::init()) return false;
    // The button rules are rendered before either interface is built, and `contentRoot` must exist
    // by then because both interfaces hang their nodes on it.
    prelogic();
    contentRoot = kv::Node::create();
    if (!contentRoot) return false;
    addChild(contentRoot, 1, "content");
    simButton = nullptr;
    if (interfaceMode == 1)
        displayDiagramPlaycalling(true);
    else
        displayStdPlaycalling();
    displayOffensiveTimeout();
    addGoButton("Go!");
    render_clock();
    if (game.notify_defense != 0 && comp_controlled_word(game) == 0)
        notifyPlayerTurn(defendingSide());
    // Cleared so that a departure which does not go through `exitScreen` keeps the tab in
    // `currentDefcallTab`.
    leavingForGood = 0;
    return true;
}

void DefensiveScene::prelogic() {
    buttontype_selected = 1;
    render_dc();
}

void DefensiveScene::onExit() {
    if (leavingForGood) currentDefcallTab = 0;
    KvoBaseLayer::onExit();
}

void DefensiveScene::setSceneColorset() {
    loadUIColors();
    setUIColorset(userPrefs[kPrefTeamColours] != 0 ? defendingSide() : kNeutralSlot);
}

void DefensiveScene::setBackgroundOpacities() {
    backgroundOpacity = 255;
}

// ---- the offence's notice, Go, Suggest, refresh ----

void DefensiveScene::displayOffensiveTimeout() {
    // At most one notice appears. A timeout comes first, then going without a huddle, then the
    // last play; with none of these the method returns without an alert or a blink.
    if (!takeTimeoutRecall()) return;
    const int own = offence();
    const std::string name = sideTeamName(own);
    const bool lastPlay = game.last_play_mode != 0;
    if (game.clock_option == 3) {
        const int left = game.timeouts[own];
        std::string ordinal;
        if (left == 0) {
            ordinal = "LAST";
        } else {
            // Turns the timeouts left into the number of the one just taken. In regulation two
            // left gives index 0, the first, and one left gives 1. After the fourth quarter one is
            // subtracted, so one left gives 0. With three left the index is -1 and the ordinal
            // stays empty, which drops that sentence from the notice.
            const int i = 2 - left - (game.quarter > 4 ? 1 : 0);
            if (i >= 0 && i <= 2) ordinal = ordinal_str[i];
        }
        if (lastPlay) {
            char title[160];
            std::snprintf(title, sizeof title, "%s will call timeout at %d secs", name.c_str(),
                          lastPlayNumberSeconds());
            const std::string more =
                ordinal.empty() ? "" : "\n\nThis will be their " + ordinal + " timeout.";
            displayAlert(title,
                         "They are letting the clock run down before calling timeout, so they "
                         "can get the last play." +
                             more,
                         "OK");
        } else {
            displayAlert(name + " HAS CALLED TIMEOUT",
                         ordinal.empty() ? "" : "That's their " + ordinal + " timeout.", "OK");
        }
        return;
    }
    if (game.clock_running != 0 && game.clock_option != 2) {
        displayAlert("OFFENSE IS GOING WITHOUT A HUDDLE",
                     lastPlay ? "The Offense is running the clock down to get off one last play."
                              : "The Offense is hurrying to the line.",
                     "OK");
    } else if (lastPlay) {
        displayAlert("OFFENSE IS GOING FOR THE LAST PLAY",
                     "The Offense is running the clock down to get off one last play.", "OK");
    } else {
        return;
    }
    // Reached after the no-huddle and last-play notices, since the timeout branch has returned. It
    // draws the eye to the Situation tab, whose value is the clock caption; the diagram interface
    // has no tabs to blink.
    if (interfaceMode != 1 && tabValueLabels[4]) blink(tabValueLabels[4], 1.0f, 5, 0.5f);
}

void DefensiveScene::tapGoButton(kv::Ref*, Event) {
    currentDefcallTab = 0;
    exitScreen();
}

void DefensiveScene::exitScreen() {
    // When `takeTap` refuses, nothing below runs, so the screen is not left by that tap.
    if (!takeTap()) return;
    showTurnNoticeToDefence();
    // Must be set before the scene changes, because `onExit` reads it to decide whether to forget
    // the tab.
    leavingForGood = 1;
    unscheduleAllCallbacks();
    // Without a recall the defence's call is completed and handed on. With one, the offence's
    // state replaces the defence's on the stack and the defensive call is not completed. `top()`
    // is read after either branch, so the scene started matches the state that branch left.
    if (game.offense_recalls == 0) {
        tweakDefensiveCall();
        exit_defcalls(0);
    } else {
        pop();
        push(OCSTATE);
    }
    runSceneWithID(top());
}

void DefensiveScene::clickSuggestPlay(kv::Ref* sender, Event) {
    // The button's name carries the number of the tab it stands on: 1 leads back to Coverage,
    // anything else to Defense. The diagram interface returns earlier and doesn't use it.
    const int tab = nameNumber(sender);
    comp_play(DCSTATE, 0);
    // The coach called for the offence's live call, so its kind decides
    // where the suggestion is kept: a kick's rush is the live call only, a
    // scrimmage call becomes the side's default too.
    takeSuggestedDefcall(defendingSide(), facingKick());
    list_defcall();
    save_default_dc();
    removeDiagramPlayerPopup();
    if (interfaceMode == 1) {
        updatePlaycallingDiagram(true);
        return;
    }
    if (tab == 1)
        clickCoverageTab(nullptr, Event::TOUCH_UP_INSIDE);
    else
        clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
    refreshScreen();
}

void DefensiveScene::refreshScreen() {
    // The call is listed and saved as the default in both interfaces; the tab captions are
    // refreshed just for the tabbed one.
    list_defcall();
    save_default_dc();
    if (interfaceMode != 1) refreshTabbedContent();
}

void DefensiveScene::clickInterfaceMode(kv::Ref*, Event) {
    if (interfaceMode == 1) {
        // The mode changes before the new interface is built, because the methods called while
        // building test it. This sets the scene's own member; `init` takes its starting value from
        // the preferences.
        interfaceMode = 0;
        displayStdPlaycalling();
    } else {
        interfaceMode = 1;
        displayDiagramPlaycalling(true);
    }
}

// ---- the dialog touch layer ----

void DefensiveScene::touchLayerTapped() {
    // The layer removes itself, with the lists, after this call.
    dialogTouchLayer = nullptr;
    forgetOpenLists();
    if (turnNoticeShown) dismissPlayerTurnMessage();
}

// ---- shared row helpers ----

void DefensiveScene::emptyContent() {
    // The buttons go with the panel's content, so the pointers to them are cleared at once. The
    // update methods and the next tab test these pointers, and a stale one would be used after its
    // node was gone.
    emptyContentPanel();
    focusButton = shiftButton = keysButton = coverageButton = adviceButton = nullptr;
    lolbButton = lilbButton = rilbButton = rolbButton = safetyButton = nullptr;
}

bool DefensiveScene::openTab(int tab) {
    if (!contentPanel) return false;
    // The tab is recorded and coloured first, then the old content goes, then the description
    // panel is built for the new tab. A false result tells the caller that there is no panel to
    // fill.
    deselectAllTabsExcept(tab);
    emptyContent();
    addDescriptionPanel(tab);
    return true;
}

void DefensiveScene::redrawDiagram() {
    if (currentDiagram) currentDiagram->redraw();
}

void DefensiveScene::clearDescriptionFor(KvoFlexButton* selected) {
    // The tab's diagram is a child of this panel and goes with it. Clearing `currentDiagram` keeps
    // a later `redrawDiagram` from reaching a removed node.
    descriptionPanel->removeAllChildren();
    tabDiagram = currentDiagram = nullptr;
    clockButton = adviceButton = nullptr;
    setSituationButtons(selected);
}

// ---- the tabbed panel ----

void DefensiveScene::displayStdPlaycalling() {
    removeDiagramPlayerPopup();
    removeDialogTouchLayer();
    // This removes the full diagram and any former tabs together, so the diagram pointers are
    // dropped straight after and `createTabbedPanel` clears the tab pointers.
    contentRoot->removeAllChildren();
    fullDiagram = nullptr;
    currentDiagram = nullptr;
    if (currentDefcallTab > 4) currentDefcallTab = 0;
    // Casual calling keeps just the first and the Situation tab: a remembered tab 2 opens as 0,
    // while 4 stays 4. The kick rule below does the same, and both must come before
    // `clickCurrentTab` uses the value.
    if (game.hard_core == 0 && currentDefcallTab != 4) currentDefcallTab = 0;
    // Facing a kick only the Defense and Situation tabs exist.
    if (facingKick() && currentDefcallTab != 4) currentDefcallTab = 0;
    createTabbedPanel();
    clickCurrentTab(nullptr, Event::TOUCH_UP_INSIDE);
    refreshScreen();
}

void DefensiveScene::createTabbedPanel() {
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    const float W = vs.width, H = vs.height;
    const float left = screenLeftX(), bottom = screenBottomY();
    // Cleared first because a kick builds two tabs, and the entries for 1 to 3 must then read as
    // null instead of pointing at tabs of an earlier panel.
    for (auto& b : tabButtons) b = nullptr;
    for (auto& l : tabHeadingLabels) l = nullptr;
    for (auto& l : tabValueLabels) l = nullptr;
    contentPanel = callscreen::addContentPanel(contentRoot, 20, contentTop);
    const int kind = game.offcall.kind;
    const bool kick = kind == kKindFieldGoal || kind == kKindPunt;
    static const char* kNames[5] = {"formationTab", "two", "three", "four", "five"};
    const kv::Control::Handler handlers[5] = {
        HF(&DefensiveScene::clickFormationTab), HF(&DefensiveScene::clickCoverageTab),
        HF(&DefensiveScene::clickBlitzTab), HF(&DefensiveScene::clickKeyTab),
        HF(&DefensiveScene::clickSituationTab)};
    static const char* kPlaceholders[5] = {"3-4 MTM", "Placeholder", "Yes", "Flow", "Running"};
    const char* headings[5] = {kind == kKindFieldGoal ? "FG Defense"
                               : kind == kKindPunt    ? "Punt Defense"
                                                      : "Defense",
                               "Coverage", "Blitz", "Key", "Situation"};
    const float headScale = callscreen::tabTextScale(false, true);
    const float valueScale = callscreen::tabTextScale(false, false);
    const int count = kick ? 2 : 5;
    // A kick's two tabs each take a third of the width, leaving the last third empty; otherwise
    // five tabs fill it. On a width of 300 that is 100 each against 60 each.
    const float tabWidth = W / (kick ? 3 : 5);
    for (int k = 0; k < count; ++k) {
        // The second tab of a kick is the Situation tab, and it keeps its number 4. Position on
        // screen comes from `k` and identity from `i`, so code that indexes tabs needs no special
        // case for kicks.
        const int i = kick && k == 1 ? 4 : k;
        KvoFlexButton* b =
            addTabButton(contentRoot, this, handlers[i], kNames[i],
                         {left + k * tabWidth, bottom + H - 88 * s - 1}, tabWidth, 36 * s);
        if (!b) continue;
        tabButtons[i] = b;
        callscreen::addTabLabels(b, headings[i], kPlaceholders[i], headScale, valueScale,
                                 tabHeadingLabels[i], tabValueLabels[i]);
        callscreen::addTabSeparator(contentRoot, left + (k + 1) * tabWidth - s,
                                    bottom + H - 88 * s - 1);
    }
    // The left column takes 160 units (6, 150 and 4), and 4 more are kept at the right edge. At
    // scale 1 on a width of 320 the description panel is 156 wide.
    descriptionX = 6 * s + 150 * s + 4 * s;
    descriptionWidth = W - descriptionX - 4 * s;
    descriptionHeight = contentPanel->getContentSize().height - 8 * s;
    addDescriptionPanel(0);
}

void DefensiveScene::deselectAllTabsExcept(int tab) {
    // The number is stored before the tab's content is built, because the coverage, blitz and
    // clock updates compare it with their own tab before touching the buttons there.
    currentDefcallTab = static_cast<uint8_t>(tab);
    const int side = defendingSide();
    selectedTabColor = buttonColorForTeam(side);
    selectedHeadingColor = labelColorForTeam(side);
    selectedValueColor = kv::Color3B::WHITE;
    tabColor = kTabGrey;
    tabHeadingColor = tabValueColor = kv::Color3B::BLACK;
    for (int i = 0; i < 5; ++i) {
        // Tabs that a kick does not have are null and are skipped.
        if (!tabButtons[i]) continue;
        const bool on = i == tab;
        tabButtons[i]->setColor(on ? selectedTabColor : tabColor);
        if (tabHeadingLabels[i]) {
            tabHeadingLabels[i]->setColor(on ? selectedHeadingColor : tabHeadingColor);
            tabHeadingLabels[i]->setOpacity(on ? 255 : 225);
        }
        if (tabValueLabels[i]) {
            tabValueLabels[i]->setColor(on ? selectedValueColor : tabValueColor);
            tabValueLabels[i]->setOpacity(on ? 255 : 225);
        }
    }
}

// The tab kept in `currentDefcallTab`, built again; a value that is no tab
// opens the Defense tab.
void DefensiveScene::clickCurrentTab(kv::Ref*, Event) {
    static void (DefensiveScene::*const kTabs[5])(kv::Ref*, Event) = {
        &DefensiveScene::clickFormationTab, &DefensiveScene::clickCoverageTab,
        &DefensiveScene::clickBlitzTab, &DefensiveScene::clickKeyTab,
        &DefensiveScene::clickSituationTab};
    const int tab = currentDefcallTab < 5 ? currentDefcallTab : 0;
    (this->*kTabs[tab])(nullptr, Event::TOUCH_UP_INSIDE);
}

void DefensiveScene::refreshTabbedContent() {
    updateFormationTab();
    updateCoverageTab();
    updateBlitzTab();
    updateKeyTab();
    updateSituationTab();
    redrawDiagram();
}

void DefensiveScene::updateFormationTab() {
    std::string text;
    if (facingKick()) {
        text = rushName(call().focus);
    } else {
        const int f = call().formation;
        text = formationName(f);
        // Three formations carry the focus after a comma; the others show their name alone.
        if (f == 0 || f == 2 || f == 3) text += "," + focusName(call().focus);
    }
    callscreen::setTabText(tabValueLabels[0], text, callscreen::tabTextScale(false, false));
}

void DefensiveScene::updateCoverageTab() {
    if (interfaceMode == 1 || !tabValueLabels[1]) return;
    const std::string text = facingRunOrPass() ? coverageName(call().coverage) : "N/A";
    callscreen::setTabText(tabValueLabels[1], text, callscreen::tabTextScale(false, false));
    // The button exists while the Coverage tab is open, so both the tab number and the pointer are
    // tested before its value is changed.
    if (currentDefcallTab == 1 && coverageButton) coverageButton->setValueString(text);
}

void DefensiveScene::updateBlitzTab() {
    if (!tabValueLabels[2]) return;
    std::string text = "N/A";
    if (!zoneCoverage() && !noBlitzFormation()) {
        // This fills the shared `blitz_str`, so it has to run right before the text is read. It is
        // skipped in zone coverage and in the short-yardage and goal-line formations, where the
        // tab reads "N/A".
        buildAbbreviatedBlitzersString(&call());
        text = blitz_str;
    }
    callscreen::setTabText(tabValueLabels[2], text.empty() ? " " : text,
                           callscreen::tabTextScale(false, false));
    if (currentDefcallTab == 2) updateBlitzButtons();
}

void DefensiveScene::updateKeyTab() {
    if (interfaceMode == 1 || !tabHeadingLabels[3] || !tabValueLabels[3]) return;
    std::string heading = "Keys", value = "N/A";
    if (facingRunOrPass()) {
        const defcall_s& c = call();
        // The keyed or doubled man, when the index names a man in the line-up.
        const int roster = offenceRosterSlot(c.keyed_man);
        // Both start harmless: with no man found the value is a blank and the heading gets no
        // position. A man found gives his last name, with a star when he is a backup.
        std::string who = " ", where;
        if (roster >= 0) {
            who = sideLastName(offence(), roster) + (isBackupOffensivePlayer(roster) ? "*" : "");
            where = getShortOffensiveRosterPosition(roster);
        }
        if (c.focus == kFocusPass) {
            heading = "Double Tm";
            value = "No One";
            // Against the pass just two cases exist, no double team or the named man. The run side
            // tells three apart: normal, flow and a keyed man. A man in the line-up also adds his
            // position to the heading.
            if (c.keys != kKeysNormal) {
                if (roster >= 0) heading = "Double Tm: " + where;
                value = who;
            }
        } else {
            heading = "Run Keys";
            if (c.keys == kKeysNormal) {
                value = "Normal";
            } else if (c.keys == kKeysFlow) {
                value = "Flow";
            } else {
                if (roster >= 0) heading = "Run Keys: " + where;
                value = who;
            }
        }
    }
    callscreen::setTabText(tabHeadingLabels[3], heading, callscreen::tabTextScale(false, true));
    callscreen::setTabText(tabValueLabels[3], value.empty() ? " " : value,
                           callscreen::tabTextScale(false, false));
}

void DefensiveScene::updateSituationTab() {
    if (interfaceMode != 1)
        callscreen::setTabText(tabValueLabels[4], clockCaption(),
                               callscreen::tabTextScale(false, false));
}

void DefensiveScene::updateClockButtons() {
    if (interfaceMode == 1 || currentDefcallTab != 4) return;
    if (descriptionPanel) {
        // Looked up by name instead of through a kept pointer, since the panel's content changes
        // with each Situation page; a page without the button gives null and is left alone.
        if (auto* b = dynamic_cast<KvoFlexButton*>(descriptionPanel->getChildByName("clockButton")))
            b->setValueString(clockCaption());
    }
    updateSituationTab();
}

// The facts of the coming play for the description panel: the punter and
// his return men, the field goal's distance and chance, or the offence's
// passer and blocking against the defence.
static void matchupFacts(int own, int def, std::string& leftText, std::string& rightText) {
    const int kind = game.offcall.kind;
    char buf[240];
    if (kind == kKindPunt) {
        // The punt facts need all three records, from roster slots 33 to 35. If one is missing,
        // both texts stay empty.
        const player_s* p = sidePlayer(own, 33);
        const player_s* r1 = sidePlayer(own, 34);
        const player_s* r2 = sidePlayer(own, 35);
        if (p && r1 && r2) {
            std::snprintf(buf, sizeof buf,
                          "Ave Punt: %d Yards\nCoffin Kicks: %d%%\nPct Blocked: %d%%\nAvg "
                          "Returned: %d%%, %d yds",
                          p->punt_avg, p->punt_in20_pct, p->punt_blocked_pct,
                          100 - p->punt_unreturned_pct, p->punt_ret_allowed);
            leftText = buf;
            std::snprintf(buf, sizeof buf,
                          "Return Men 1 and 2\nPct Used:   %d%%, %d%%\nAve Return: %d, %d\nPct "
                          "TD:     %d, %d",
                          r1->pr.return_pct, r2->pr.return_pct, r1->pr.avg_return,
                          r2->pr.avg_return, r1->pr.pct_a, r2->pr.pct_a);
            rightText = buf;
        }
    } else if (kind == kKindFieldGoal) {
        // The direction flag swaps the two sides. Side 1 kicks with the wind at direction 1 while
        // the flag is 0, and at direction 0 once it is set.
        const bool withWind = game.wind_direction == (own ^ (game.field_direction != 0 ? 1 : 0));
        // The kick is 17 yards longer than the distance to the goal line: from the 20 it is a
        // 37-yard attempt.
        leftText = std::to_string(OffensiveScene::yardsToGoal() + 17) + " Yard Attempt\n" +
                   (withWind ? "With the wind" : "Into the wind") + "\n";
        rightText = "Chance: " + std::to_string(fg_chance()) + "%";
    } else {
        const player_s* qb = sidePlayer(own, game.lineup[own][kRoleQB]);
        const team_s& o = team[own];
        const team_s& d = team[def];
        std::snprintf(buf, sizeof buf,
                      "QB Passing: %d / %d / %d\nRun Blocking: %d\nPass Blocking: %d\n",
                      qb ? qb->comp[0] : 0, qb ? qb->comp[1] : 0, qb ? qb->comp[2] : 0,
                      o.h.run_blocking, o.h.pass_blocking);
        leftText = buf;
        std::snprintf(buf, sizeof buf, "Pass Defense: %d\nRun Defense: %d\nPass Rush: %d",
                      d.h.pass_defense, d.h.run_defense, d.h.pass_rush);
        rightText = buf;
    }
}

void DefensiveScene::addDescriptionPanel(int tab) {
    if (!contentPanel) return;
    // The panel is replaced rather than reused: the old one is removed by name before the new one
    // is added under that same name.
    contentPanel->removeChildByName("descriptionPanel");
    descriptionPanel =
        createPanel(descriptionWidth, descriptionHeight, 255, kBanner, "btn_white_up.png", false);
    descriptionPanel->setAnchorPoint({0, 1});
    descriptionPanel->setPosition(descriptionX, contentTop);
    contentPanel->addChild(descriptionPanel, 2, "descriptionPanel");
    std::string leftText, rightText;
    matchupFacts(offence(), defendingSide(), leftText, rightText);
    // In man coverage the Blitz tab's "None" and "All" take the facts' place
    // at the panel's top.
    if (tab == 2 && !zoneCoverage() && !noBlitzFormation())
        addBlitzNoneAllButtons();
    else
        addMatchupFacts(leftText, rightText);
    // The Key and Situation tabs get the panel and the facts but no diagram.
    if (tab == 4 || tab == 3) return;
    addDescriptionDiagram();
}

// The facts in two columns at the panel's top.
void DefensiveScene::addMatchupFacts(const std::string& leftText, const std::string& rightText) {
    const float s = deviceScale();
    const float pw = descriptionPanel->getContentSize().width;
    const float ph = descriptionPanel->getContentSize().height;
    // The label wraps before it is scaled, so the wrap width is divided by the scale. With half a
    // panel less its margin at 74 and scale 0.95, the text wraps at 77 and is drawn no wider than
    // about 73.
    const float scale = isIphone() ? 0.95f : 1.0f;
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, leftText, kv::TextHAlignment::LEFT,
                                                   static_cast<int>((pw / 2 - 4 * s) / scale))) {
        l->setScale(scale);
        l->setAnchorPoint({0, 1});
        l->setPosition(2 * s, ph - 2 * s);
        descriptionPanel->addChild(l, 2, "leftFacts");
    }
    if (kv::Label* r = kv::Label::createWithBMFont(smallFont, rightText)) {
        r->setScale(scale);
        r->setAnchorPoint({1, 1});
        r->setPosition(pw - 12 * s, ph - 2 * s);
        descriptionPanel->addChild(r, 2, "rightFacts");
    }
}

// The Blitz tab's "None" and "All" at the panel's top.
void DefensiveScene::addBlitzNoneAllButtons() {
    const float s = deviceScale();
    const float pw = descriptionPanel->getContentSize().width;
    const float ph = descriptionPanel->getContentSize().height;
    for (int k = 0; k < 2; ++k) {
        KvoButtonConfig c = singleButtonConfig();
        // The cap keeps the two buttons apart. On a panel of 200 each is at most 90 wide, centred
        // at 50 and 150, so they span 5 to 95 and 105 to 195.
        c.width = std::min(c.width, 0.45f * pw);
        c.valueText = k == 0 ? "None" : "All";
        KvoFlexButton* b = KvoFlexButton::create(
            c, this,
            k == 0 ? HF(&DefensiveScene::clickBlitzNone) : HF(&DefensiveScene::clickBlitzAll));
        if (!b) continue;
        b->setAnchorPoint({0.5f, 1});
        b->setPosition(pw * (k == 0 ? 0.25f : 0.75f), ph - 2 * s);
        descriptionPanel->addChild(b, 2, k == 0 ? "none" : "all");
    }
}

// The diagram at its natural size on the panel's bottom edge, and the
// offence's caption on it in hard-core calling.
void DefensiveScene::addDescriptionDiagram() {
    // Both pointers name the same diagram: `redrawDiagram` works through `currentDiagram`, so it
    // must be set here for changes of the call to show.
    tabDiagram = currentDiagram = Diagram::create(nullptr, nullptr);
    if (!tabDiagram) return;
    const float s = deviceScale();
    const float pw = descriptionPanel->getContentSize().width;
    const kv::Size ds = tabDiagram->getContentSize();
    tabDiagram->setAnchorPoint({0.5f, 0});
    tabDiagram->setPosition(pw / 2, 2 * s);
    descriptionPanel->addChild(tabDiagram, 2, "diagram");
    if (game.hard_core != 0 && facingRunOrPass())
        addOffenceCaption(ds.width, 2 * s + ds.height + 15 * s);
}

// "Offense is in ..., Strong ..." on a strip `width` wide whose top is at `top`.
void DefensiveScene::addOffenceCaption(float width, float top) {
    const float s = deviceScale();
    const float pw = descriptionPanel->getContentSize().width;
    const offcall_s& oc = game.offcall;
    const std::string text = std::string("Offense is in ") + nameIn(formation_str, oc.formation) +
                             ", Strong " + nameIn(strength_str_long, oc.strength);
    kv::Scale9Sprite* strip =
        createPanel(0.97f * width, 15 * s, 255, kv::Color3B::WHITE, "btn_white_up.png", false);
    // `top` is the strip's upper edge. For a diagram 100 high at scale 1 the caller passes 117, so
    // the strip covers 102 to 117 and rests exactly on the diagram, which ends at 102.
    strip->setAnchorPoint({0.5f, 1});
    strip->setPosition(pw / 2, top);
    descriptionPanel->addChild(strip, 3, "offenseCaption");
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, text)) {
        l->setColor(kv::Color3B::BLACK);
        l->setScale(0.9f);
        fitLabelWidth(l, 0.95f * width);
        l->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
        strip->addChild(l, 1, "text");
    }
}

// ---- the Situation tab ----

void DefensiveScene::clickSituationTab(kv::Ref*, Event) {
    if (!openTab(4)) return;
    // The column of buttons comes first, because opening the current situation marks one of them
    // as selected.
    callscreen::addSituationColumn(this);
    clickCurrentSituation(nullptr, Event::TOUCH_UP_INSIDE);
}

std::string DefensiveScene::situationText() {
    // The clamp keeps the index within entries 4 to 6 of the weather table: a value of 2 reads
    // entry 4 and a value of 9 reads entry 6.
    return callscreen::situationText(", and A ", weather_str[std::clamp<int>(game.weather, 4, 6)]);
}

void DefensiveScene::clickCurrentSituation(kv::Ref*, Event) {
    const std::string text = situationText();
    if (interfaceMode == 1) {
        removeDiagramPlayerPopup();
        displayAlert("Game Situation", text, "Ok, Thanks!");
        return;
    }
    if (!descriptionPanel) return;
    const float s = deviceScale();
    // This must come before the panel is filled, since it removes the children and resets
    // `clockButton`, which the next statement sets again.
    clearDescriptionFor(currentSituationButton);
    clockButton = callscreen::addSituationPanel(
        descriptionPanel, this, text, (descriptionWidth - 8 * s) * 0.95f, 2 * s,
        HF(&DefensiveScene::clickDifficulty), HF(&DefensiveScene::clickClockOnDiagram), 2);
}

void DefensiveScene::clickPreviousPlay(kv::Ref*, Event) {
    if (interfaceMode == 1) {
        removeDiagramPlayerPopup();
        displayPreviousPlayDialog();
        return;
    }
    if (!descriptionPanel) return;
    clearDescriptionFor(previousPlayButton);
    callscreen::addPreviousPlay(descriptionPanel);
    // While a conversion is pending the previous play is shown without the advice button, and
    // `adviceButton` stays null from the clearing above.
    if (game.conversion_pending != 0) return;
    adviceButton =
        callscreen::addAdviceButton(descriptionPanel, this, HF(&DefensiveScene::clickAdvice));
}

void DefensiveScene::clickSimGame(kv::Ref*, Event) {
    if (!descriptionPanel) return;
    clearDescriptionFor(simButton);
    callscreen::addSimOffer(descriptionPanel, this, 2 * deviceScale());
}

void DefensiveScene::clickInjuries(kv::Ref* sender, Event event) {
    removeDiagramPlayerPopup();
    tapInjuryReportButton(sender, event);
}

void DefensiveScene::clickAdvice(kv::Ref*, Event) {
    removeDiagramPlayerPopup();
    openDetails(14, 0);
}
