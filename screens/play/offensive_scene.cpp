/*
 * Runs the offence's call screen in two interfaces over one shared record, game.offcall: a panel
 * with five tabs, or a full diagram whose men open menus. interfaceMode picks between them.
 * Handlers change the record through the play-calling helpers, have it refitted where play,
 * formation or carrier moved, and then rebuild or update the view from it. Go passes through up to
 * three questions before exitScreen finishes the call and runs the next state. Buttons are kept in
 * members that both interfaces share, so content that is removed must also have its members
 * cleared.
 */
#include "screens/play/offensive_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "animation/instant_replay.h"
#include "core/choice_buttons.h"
#include "core/game_clock.h"
#include "core/kicks.h"
#include "core/league_file.h"
#include "core/play_texts.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "core/side_setup.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/computer_coach.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/stats_records.h"
#include "screens/menus/details_dialog.h"
#include "screens/play/call_screen_parts.h"
#include "screens/play/clock_dialog.h"
#include "screens/play/results_scene.h"
#include "ui/button_config.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog_config.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/kvo_tips.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"
#include "ui/small_widgets.h"

// The open tab: 0 formation, 1 play, 2 ball carrier, 3 blockers, 4 situation. It is kept outside
// the scene so that it survives when the screen is built anew; Go sets it back to 1.
uint8_t currentOffcallTab = 1;
// The formation at the moment the play list was opened. setPlay starts from it again, so trying
// several plays in the list does not pile up the formation changes that each one brings.
int8_t previousFormation = 0;
// The counterpart for the formation list: the play when that list was opened, put back before a
// chosen formation is applied.
int8_t previousPlay = 0;
// Passed by address to keepFormationAcrossKneel whenever a play is set.
int8_t activeFormation = 0;

namespace {

using callscreen::HF;
using callscreen::kBanner;
using callscreen::kLightBlue;
using callscreen::kRed;
using callscreen::kTabGrey;

int side() {
    return game.possession == 1 ? 1 : 0;
}
offcall_s& call() {
    return game.offcall;
}
bool runOrPass() {
    return call().kind == kKindRun || call().kind == kKindPass;
}
bool isPass() {
    return call().kind == kKindPass;
}
using callscreen::nameNumber;
// Null for a role outside the line-up, such as the 99 that roleOfSlot gives for an unknown slot.
// The line-up turns the role into a roster slot, so the man returned is the one now filling it.
const player_s* manOfRole(int role) {
    if (role < 0 || role >= kLineupPositions) return nullptr;
    return sidePlayer(side(), game.lineup[side()][role]);
}
// A slot is a place in the play (0 to 21), a role is what the man there plays. 99 marks no role
// and fails the `role < 30` tests further down.
int roleOfSlot(int slot) {
    return (slot >= 0 && slot <= 21) ? game.roles[slot] : 99;
}
std::string lastNameOfRole(int role) {
    if (role < 0 || role >= kLineupPositions) return " ";
    return sideLastName(side(), game.lineup[side()][role]);
}
// The red note above the Suggest row, wrapped to the row column.
void addNote(kv::Node* panel, const std::string& text, float row_top) {
    // The label is anchored at its bottom left, so a note that wraps to more lines grows upwards,
    // away from the Suggest row.
    const float s = deviceScale();
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text, kv::TextHAlignment::LEFT,
                                               static_cast<int>(146 * s));
    if (!l) return;
    l->setColor(kRed);
    l->setAnchorPoint({0, 0});
    l->setPosition(2 * s, row_top + 2 * s);
    panel->addChild(l, 3, "note");
}
// The condition for extra blockers, used alike by the tab, the description panel and the menus on
// the diagram.
bool mediumOrLong() {
    return call().play == kPlayMediumPass || call().play == kPlayLongPass;
}

}  // namespace

bool OffensiveScene::init() {
    interfaceMode = static_cast<int8_t>(userPrefs[kPrefPlayCallingMode]);
    if (!KvoBaseLayer::init()) return false;
    // Both interfaces build under this node, so the tabbed view can clear away what was there
    // before with one call and leave the rest of the scene alone.
    contentRoot = kv::Node::create();
    addChild(contentRoot, 1, "content");
    turnNoticeShown = 0;
    render_clock();
    // Taken before prelogic works on the call. With two computer sides nothing is saved.
    if (!both_sides_computer(game)) saveCurrentGame(0);
    clearForcedPassOutcomes();
    prelogic();
    // A casual call is completed before it is shown (nothing in hard core).
    finalizeLiteOffense(0);
    displayDefensiveTimeout();
    addGoButton("Go!");
    simButton = nullptr;
    // Where the ball is spotted for a try depends on whether a kick is called, so this waits until
    // the call is complete. The scoreboard is redrawn because the spot may have moved.
    if (game.conversion_pending != 0) {
        spotTheTry(side(), call().kind == kKindFieldGoal);
        updateScoreboard();
    }
    // 1 is the diagram; other values give the tabs.
    if (interfaceMode == 1)
        displayDiagramPlaycalling(true);
    else
        displayStdPlaycalling();
    // Each tip of its own situation; at a try late in a half both show.
    if (game.conversion_pending != 0) KvoTips::displayTip(this, 2);
    if (game.clock <= 149 && (game.quarter == 2 || game.quarter == 4) && game.clock_running != 0)
        KvoTips::displayTip(this, 4);
    // The notice about whose turn it is makes sense only with two human sides sharing the device,
    // hence both control flags must be 0.
    if (game.notify_offense != 0 && game.comp_controlled[0] == 0 && game.comp_controlled[1] == 0)
        notifyPlayerTurn(side());
    leavingForGood = 0;
    return true;
}

void OffensiveScene::setSceneColorset() {
    loadUIColors();
    setUIColorset(userPrefs[kPrefTeamColours] != 0 ? side() : kNeutralSlot);
}

void OffensiveScene::onExit() {
    // Being covered by another screen also ends here, and then the open tab is kept. exitScreen
    // sets the flag when the call is really over.
    if (leavingForGood) currentOffcallTab = 1;
    KvoBaseLayer::onExit();
}

void OffensiveScene::prelogic() {
    buttontype_selected = 1;
    render_oc();
}

// ---- the timeout notice, Go and its confirmations ----

void OffensiveScene::displayDefensiveTimeout() {
    if (!takeTimeoutRecall()) return;
    const int defence = 1 - side();
    const int left = game.timeouts[defence];
    std::string ordinal;
    if (left == 0) {
        ordinal = "LAST";
    } else {
        // Up to quarter 4, two timeouts left give index 0, "First", and one left gives 1,
        // "Second"; none left was dealt with above as "LAST". From quarter 5 the index is one
        // lower, so one left reads "First".
        int i = 2 - left;
        if (game.quarter > 4) i -= 1;
        static const char* kOrdinals[3] = {"First", "Second", "Third"};
        // Three left would give -1. The ordinal then stays empty and the alert appears without its
        // second line.
        if (i >= 0 && i <= 2) ordinal = kOrdinals[i];
    }
    displayAlert(sideTeamName(defence) + " HAS CALLED TIMEOUT",
                 ordinal.empty() ? "" : "(That's their " + ordinal + " timeout)", "OK");
}

void OffensiveScene::tapGoButton(kv::Ref*, Event) {
    currentOffcallTab = 1;
    // The other side scored first in overtime: giving up the ball loses.
    if (game.quarter >= 5 && game.overtime_sudden_death != 0) {
        // A punt gives the ball away on whichever down it comes; a spike (clock option 0) or a
        // kneel does so on fourth down. This question comes before the others, and a yes to it
        // leaves at once without asking them.
        if (call().kind == kKindPunt ||
            (game.down == 4 && (game.clock_option == 0 || call().play == kPlayKneel))) {
            displayMustScoreInOvertime();
            return;
        }
    }
    // The spike is asked about before the down, since its own handler goes on to the fourth down
    // question when that is needed.
    if (game.clock_option == 0) {
        checkThrowaway();
        return;
    }
    // Field goals and punts are the expected fourth down calls and pass without a question.
    if (game.down == 4 && call().kind != kKindFieldGoal && call().kind != kKindPunt) {
        checkFourthDown();
        return;
    }
    exitScreen();
}

// The answers are handed over in the order no, yes, so the yes button is number 1. The three
// handlers below rely on that order.
void OffensiveScene::openConfirmation(const std::string& title, const std::string& body,
                                      const std::string& no, const std::string& yes,
                                      kv::Control::Handler fn) {
    // The Go checks ask in the fixed 400 x 220 box, not fitted to the text.
    DialogConfig_s c = confirmationConfig(title, body, {no, yes}, fn, 400, true);
    c.fitToBody = false;
    openDialogAsConfigured(c);
}

void OffensiveScene::checkThrowaway() {
    if (game.down == 4)
        openConfirmation("Spike the Ball?",
                         "It's Fourth down and you're spiking the ball?\n\nYou realize you're "
                         "giving the ball to "
                         "your opponent, right?",
                         "Oops, No!", "LOL, I don't care!",
                         HF(&OffensiveScene::clickThrowawayOption));
    else
        openConfirmation(
            "Spike the Ball?",
            "You're having your QB spike the ball.\n\nThis will save about 20 seconds, but costs a "
            "down.\n\nContinue?",
            "Oops, No!", "Yes!", HF(&OffensiveScene::clickThrowawayOption));
}

void OffensiveScene::clickThrowawayOption(kv::Ref* sender, Event) {
    // Read first, because the sender is a button of the dialog closed on the next line.
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    if (n == 1) {
        // Spiking on fourth down thus needs two confirmations, this one and the general fourth
        // down question.
        if (game.down == 4)
            checkFourthDown();
        else
            exitScreen();
        return;
    }
    // A no sets the clock option up afresh, so the next Go does not start from the spike again,
    // and the view that shows the clock choice is brought up to date.
    initOffensiveClockOption();
    if (interfaceMode == 1)
        updatePlaycallingDiagram(true);
    else
        updateSituationTab();
}

void OffensiveScene::checkFourthDown() {
    openConfirmation("Fourth Down!", "You DO realize It's Fourth Down, right?\n\nJust sayin.",
                     "Oops, Hold on!", "Yes, I Know, Go Ahead",
                     HF(&OffensiveScene::clickFourthDownOption));
}

void OffensiveScene::clickFourthDownOption(kv::Ref* sender, Event) {
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    if (n == 1) {
        exitScreen();
        return;
    }
    // After a no, a spike is withdrawn in the same way; another kind of call stays exactly as the
    // player made it.
    if (game.clock_option == 0) {
        initOffensiveClockOption();
        if (interfaceMode != 1) updateSituationTab();
    }
}

void OffensiveScene::displayMustScoreInOvertime() {
    openConfirmation("You Punt, You Lose",
                     "The other team has scored.  If you don't score, you lose.\n\nIf you give up "
                     "the ball here, "
                     "it's over.",
                     "Oops, No!", "Yeah, I don't care", HF(&OffensiveScene::clickMustScoreOption));
}

void OffensiveScene::clickMustScoreOption(kv::Ref* sender, Event) {
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    // A no changes nothing in the call; the player goes on editing.
    if (n == 1) exitScreen();
}

void OffensiveScene::exitScreen() {
    // The guard sits here and not in tapGoButton, because a yes in a dialog arrives here as well.
    // A tap that is refused leaves the call untouched.
    if (!takeTap()) return;
    // Set before the next scene runs, since onExit reads it then.
    leavingForGood = 1;
    showTurnNoticeToOffence();
    unscheduleAllCallbacks();
    // The call gets its last adjustments before exit_offcalls ends this state, and top() is read
    // after both.
    tweakOffensiveCall(true);
    if (game.animation_state == 1) review_due = 1;
    exit_offcalls();
    runSceneWithID(top());
}

// ---- Suggest, refresh, the sim offer ----

void OffensiveScene::clickSuggestPlay(kv::Ref* sender, Event) {
    // The button's name says where the wish came from: "0" on the Formation tab, "1" on the Play
    // tab. The player is returned to the tab he asked from, now showing the suggested call.
    const int n = nameNumber(sender);
    comp_play(OCSTATE, 0);
    // comp_play works the suggestion out as it would for a computer side; this step takes it over
    // for the side that asked.
    takeSuggestedOffcall(side());
    if (interfaceMode == 1) {
        removeDiagramPlayerPopup();
        updatePlaycallingDiagram(true);
        return;
    }
    if (n == 0)
        clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
    else
        clickPlayTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void OffensiveScene::refreshScreen() {
    // The order matters: the call is refitted first, a try is spotted by the kind of play that
    // results, and only then is the side's copy kept and the tabs rewritten. Keeping the copy
    // earlier would store the call before its refit.
    list_offcall();
    if (game.conversion_pending != 0) {
        spotTheTry(side(), call().kind == kKindFieldGoal);
        updateScoreboard();
    }
    keepEditedOffcall(side());
    if (interfaceMode != 1) refreshTabbedContent();
}

void OffensiveScene::clickSimGame(kv::Ref*, Event) {
    if (!descriptionPanel) return;
    descriptionPanel->removeAllChildren();
    setSituationButtons(simButton);
    callscreen::addSimOffer(descriptionPanel, this, 4 * deviceScale());
}

// ---- the dialog touch layer ----

void OffensiveScene::touchLayerTapped() {
    // The layer removes itself after this call.
    dialogTouchLayer = nullptr;
    forgetOpenLists();
    if (turnNoticeShown) return;
    // The lists change the call while they stand open, so closing them by a tap outside rebuilds
    // the view behind them. On the tabs this concerns 0 and 1, the ones with group lists.
    if (interfaceMode == 1)
        updatePlaycallingDiagram(true);
    else if (currentOffcallTab == 0)
        clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
    else if (currentOffcallTab == 1)
        clickPlayTab(nullptr, Event::TOUCH_UP_INSIDE);
}

// ---- the tabbed panel ----

void OffensiveScene::displayStdPlaycalling() {
    removeDiagramPlayerPopup();
    contentRoot->removeAllChildren();
    // The diagrams were children of the content just removed, so their pointers must not outlive
    // it.
    fullDiagram = nullptr;
    currentDiagram = nullptr;
    if (currentOffcallTab > 4) currentOffcallTab = 1;
    // Outside the hard-core game the view opens on Play or Situation: a remembered tab 3, for
    // example, becomes 1.
    if (game.hard_core == 0 && currentOffcallTab != 4) currentOffcallTab = 1;
    createTabbedPanel();
    // Needs the panel and the tab buttons from createTabbedPanel, and fills the content for the
    // remembered tab.
    clickCurrentTab(nullptr, Event::TOUCH_UP_INSIDE);
    refreshScreen();
}

void OffensiveScene::createTabbedPanel() {
    const float s = deviceScale();
    const kv::Size vs = visibleSize();
    const float W = vs.width, H = vs.height;
    const float left = screenLeftX(), bottom = screenBottomY();
    contentPanel = callscreen::addContentPanel(contentRoot, 1, contentTop);
    static const char* kNames[5] = {"formationTab", "two", "three", "four", "five"};
    static const kv::Control::Handler kHandlers[5] = {
        HF(&OffensiveScene::clickFormationTab), HF(&OffensiveScene::clickPlayTab),
        HF(&OffensiveScene::clickBallCarrierTab), HF(&OffensiveScene::clickBlockersTab),
        HF(&OffensiveScene::clickSituationTab)};
    const float headScale = callscreen::tabTextScale(true, true);
    const float valueScale = callscreen::tabTextScale(true, false);
    for (int i = 0; i < 5; ++i) {
        // Five equal tabs side by side: on a width of 500 the third begins 200 from the left. A
        // tab that cannot be made is skipped and its entry stays unset, which is why later loops
        // test it.
        KvoFlexButton* b = addTabButton(contentRoot, this, kHandlers[i], kNames[i],
                                        {left + i * W / 5, bottom + H - 88 * s - 1}, W / 5, 36 * s);
        if (!b) continue;
        tabButtons[i] = b;
        callscreen::addTabLabels(b, " ", " ", headScale, valueScale, tabHeadingLabels[i],
                                 tabValueLabels[i]);
        callscreen::addTabSeparator(contentRoot, left + (i + 1) * W / 5 - s,
                                    bottom + H - 88 * s - 1);
    }
    // Heading 2 is missing here on purpose of layout: updateBallCarrierTab writes it on refresh,
    // as it changes between carrier and receiver with the play.
    callscreen::setTabText(tabHeadingLabels[0], "Off Formation", headScale);
    callscreen::setTabText(tabHeadingLabels[1],
                           game.conversion_pending ? "Point After" : "Offensive Play", headScale);
    callscreen::setTabText(tabHeadingLabels[3], "Extra Blockers", headScale);
    callscreen::setTabText(tabHeadingLabels[4], "Situation", headScale);
    deselectAllTabsExcept(currentOffcallTab);
    // The left 160 belongs to the column of rows; the description panel takes the rest of the
    // width less a margin of 4.
    descriptionX = 160 * s;
    descriptionWidth = W - 160 * s - 4 * s;
    descriptionHeight = contentPanel->getContentSize().height - 8 * s;
}

void OffensiveScene::deselectAllTabsExcept(int tab) {
    // More than colouring: this stores the open tab. The tab handlers call it first, because the
    // update methods compare this number before they touch a row.
    currentOffcallTab = static_cast<uint8_t>(tab);
    const UIColorSet_s& set = uiColorSet[uiColorsetSlot];
    for (int i = 0; i < 5; ++i) {
        if (!tabButtons[i]) continue;
        const bool on = i == tab;
        tabButtons[i]->setColor(on ? buttonColorOf(set) : kTabGrey);
        if (tabHeadingLabels[i]) {
            tabHeadingLabels[i]->setColor(on ? labelColorOf(set) : kv::Color3B::BLACK);
            tabHeadingLabels[i]->setOpacity(on ? 255 : 225);
        }
        if (tabValueLabels[i]) {
            tabValueLabels[i]->setColor(on ? kv::Color3B::WHITE : kv::Color3B::BLACK);
            tabValueLabels[i]->setOpacity(on ? 255 : 225);
        }
    }
}

void OffensiveScene::emptyContent() {
    // The rows go with the panel's content, so the pointers to them are cleared as well. The
    // update methods take a null member to mean that the row is not on the open tab; a stale one
    // would make them write to a removed button.
    emptyContentPanel();
    motionButton = playButton = nullptr;
    playActionButton = hotReceiverButton = routeButton = nullptr;
    fakeKickButton = puntOptionsButton = nullptr;
    hbBlockButton = fbBlockButton = rightEndBlockButton = leftEndBlockButton = nullptr;
}

// The tab kept in `currentOffcallTab`, built again; a value that is no tab
// opens the Play tab.
void OffensiveScene::clickCurrentTab(kv::Ref*, Event) {
    // Indexed by the tab number, so the order must match the tab buttons made in
    // createTabbedPanel.
    static void (OffensiveScene::*const kTabs[5])(kv::Ref*, Event) = {
        &OffensiveScene::clickFormationTab, &OffensiveScene::clickPlayTab,
        &OffensiveScene::clickBallCarrierTab, &OffensiveScene::clickBlockersTab,
        &OffensiveScene::clickSituationTab};
    const int tab = currentOffcallTab < 5 ? currentOffcallTab : 1;
    (this->*kTabs[tab])(nullptr, Event::TOUCH_UP_INSIDE);
}

void OffensiveScene::refreshTabbedContent() {
    // Kicks have no formation to choose, so the tab is closed to them. The carrier tab stays open
    // for a fake kick that passes, because that play still needs a receiver.
    if (tabButtons[0]) tabButtons[0]->setEnabled(runOrPass());
    if (tabButtons[2]) tabButtons[2]->setEnabled(runOrPass() || call().play == kPlayFakeKickPass);
    updateFormationTab();
    updatePlayTab();
    updateBallCarrierTab();
    updateBlockersTab();
    updateSituationTab();
    // The Situation tab has no visible diagram, so nothing is redrawn there.
    if (currentOffcallTab != 4 && currentDiagram) currentDiagram->redraw();
    deselectAllTabsExcept(currentOffcallTab);
}

void OffensiveScene::updateFormationTab() {
    std::string text;
    if (runOrPass())
        text = formation_str[std::clamp<int>(call().formation, 0, kNumOffFormations - 1)];
    else if (call().kind == kKindPunt)
        text = "Punt";
    else if (call().kind == kKindFieldGoal)
        text = "Fieldgoal Att";
    // An empty text is replaced by a space before it reaches the label.
    callscreen::setTabText(tabValueLabels[0], text.empty() ? " " : text,
                           callscreen::tabTextScale(true, false));
    // The row's own caption is longer than the tab's and is written only while tab 0 is open,
    // since the button exists just there.
    if (formationButton && currentOffcallTab == 0)
        formationButton->setValueString(runOrPass() ? "Formation: " + text : text);
}

static std::string playTabText() {
    const offcall_s& c = game.offcall;
    const bool punt = c.kind == kKindPunt;
    if (game.conversion_pending == 0) {
        // The same two fake codes serve punts and field goals; the kind of the call tells them
        // apart. At a try the shorter names further down are enough, because the Play tab's row
        // adds "PAT" or "2 Pt".
        if (c.play == kPlayFakeKickRun) return punt ? "Fake Punt (Run)" : "Fake FG (Run)";
        if (c.play == kPlayFakeKickPass) return punt ? "Fake Punt (Pass)" : "Fake FG (Pass)";
        if (c.play == kPlayFieldGoal) return "Fieldgoal";
        return getPlayString(&c);
    }
    if (c.play == kPlayFakeKickRun) return "Fake (Run)";
    if (c.play == kPlayFakeKickPass) return "Fake (Pass)";
    if (c.play == kPlayFieldGoal) return "Kicking";
    return getPlayString(&c);
}

void OffensiveScene::updatePlayTab() {
    const std::string text = playTabText();
    callscreen::setTabText(tabValueLabels[1], text, callscreen::tabTextScale(true, false));
    if (playButton && currentOffcallTab == 1) {
        std::string caption;
        // A kick at a try reads "PAT: Kicking", any other play there "2 Pt: " and its name. A punt
        // aimed at the sideline goes without the "Play: " prefix.
        if (game.conversion_pending != 0)
            caption = (call().kind == kKindFieldGoal ? "PAT: " : "2 Pt: ") + text;
        else if (call().kind == kKindPunt && call().sideline_punt != 0)
            caption = text;
        else
            caption = "Play: " + text;
        playButton->setValueString(caption);
    }
}

void OffensiveScene::updateBallCarrierTab() {
    const offcall_s& c = call();
    const int role = roleOfSlot(c.carrier);
    std::string heading = "Ball Carrier";
    std::string value = " ";
    const bool fakePass = c.play == kPlayFakeKickPass;
    // Both limits must hold before the role indexes the line-up: a slot beyond 21 yields role 99.
    // If they fail, the heading stays general and the name blank. A star after the name marks a
    // backup.
    if (c.carrier < 22 && role < 30) {
        const int rosterSlot = game.lineup[side()][role];
        value = lastNameOfRole(role) + (isBackupOffensivePlayer(rosterSlot) ? "*" : "");
        if (c.kind == kKindPass || fakePass)
            heading = std::string("Receiver: ") + getShortOffensiveRosterPosition(rosterSlot);
        else if (c.kind == kKindRun)
            heading = std::string("Ball Carrier:") + getShortOffensiveRosterPosition(rosterSlot);
    }
    if (runOrPass() || fakePass) {
        make_assignments_for_fake_kick();
    } else if (c.kind == kKindPunt) {
        // A kick has no carrier worth naming, yet the record may still hold one from an earlier
        // play. The name found above is therefore overwritten here.
        value = c.play == kPlayFakeKickRun ? "(Fake Punt)" : "N/A (Punt)";
    } else if (c.kind == kKindFieldGoal) {
        value = c.play == kPlayFakeKickRun ? "(Fake FG)" : "N/A (Fieldgoal)";
    } else {
        value = " ";
    }
    callscreen::setTabText(tabHeadingLabels[2], heading, callscreen::tabTextScale(true, true));
    callscreen::setTabText(tabValueLabels[2], value, callscreen::tabTextScale(true, false));
}

void OffensiveScene::updateBlockersTab() {
    std::string text = "N/A";
    // A formation without backs, or a pass that is neither medium nor long, leaves "N/A".
    if (call().formation != kFormNoBack && mediumOrLong()) text = blockersString();
    callscreen::setTabText(tabValueLabels[3], text, callscreen::tabTextScale(true, false));
}

void OffensiveScene::updateSituationTab() {
    if (interfaceMode != 1)
        callscreen::setTabText(tabValueLabels[4], clockCaption(),
                               callscreen::tabTextScale(true, false));
}

void OffensiveScene::updateClockButtons() {
    if (interfaceMode == 1) {
        updatePlaycallingDiagram(true);
        return;
    }
    if (currentOffcallTab == 4 && descriptionPanel) {
        // Looked up by name in the panel that is showing now, because other views of the Situation
        // tab replace its contents and may have no clock button.
        if (auto* b = dynamic_cast<KvoFlexButton*>(descriptionPanel->getChildByName("clockButton")))
            b->setValueString(clockCaption());
    }
    updateSituationTab();
}

void OffensiveScene::addDescriptionPanel(int tab) {
    const float s = deviceScale();
    descriptionPanel =
        createPanel(descriptionWidth, descriptionHeight, 255, kBanner, "btn_white_up.png", false);
    descriptionPanel->setAnchorPoint({0, 1});
    descriptionPanel->setPosition(descriptionX, contentTop);
    contentPanel->addChild(descriptionPanel, 2, "description");
    // A new diagram for every panel built. currentDiagram is the one that edits redraw, tabDiagram
    // the one laid out below.
    tabDiagram = currentDiagram = Diagram::create(nullptr, nullptr);
    const float scale = isIphone() ? 0.95f : 1.0f;
    const float pw = descriptionPanel->getContentSize().width;
    const float ph = descriptionPanel->getContentSize().height;
    if (tab == 0 || tab == 1) {
        std::string leftText, rightText;
        const team_s& own = team[side()];
        const team_s& other = team[1 - side()];
        if (call().kind == kKindPunt) {
            const player_s& p = own.players[33];
            char buf[200];
            // The share returned is the rest of the unreturned share: 35 unreturned is printed as
            // 65% returned.
            std::snprintf(buf, sizeof buf,
                          "Ave Punt: %d Yards\nCoffin Kicks: %d%%\nPct Blocked: %d%%\nAvg "
                          "Returned: %d%%, %d yds",
                          p.punt_avg, p.punt_in20_pct, p.punt_blocked_pct,
                          100 - p.punt_unreturned_pct, p.punt_ret_allowed);
            leftText = buf;
            const player_s& r1 = own.players[34];
            const player_s& r2 = own.players[35];
            std::snprintf(buf, sizeof buf,
                          "Return Men 1 and 2\nPct Used:   %d%%, %d%%\nAve Return: %d, %d\nPct TD: "
                          "    %d, %d",
                          r1.pr.return_pct, r2.pr.return_pct, r1.pr.avg_return, r2.pr.avg_return,
                          r1.pr.pct_a, r2.pr.pct_a);
            rightText = buf;
        } else if (call().kind == kKindFieldGoal) {
            // The same rule as in the kickoff strip: the attacking direction is the side, flipped
            // when the field direction is not 0. The kick has the wind with it when that equals
            // the wind's direction.
            const bool withWind =
                game.wind_direction == (side() ^ (game.field_direction != 0 ? 1 : 0));
            // The attempt is longer than the distance to the goal line by the end zone and the
            // depth of the hold: 20 yards to go make a 37 yard attempt.
            leftText = std::to_string(yardsToGoal() + 17) + " Yard Attempt\n" +
                       (withWind ? "With the wind" : "Into the wind") + "\n";
            rightText = "Chance: " + std::to_string(fg_chance()) + "%";
        } else {
            // Taken through the line-up, so a replacement at quarterback has his own figures
            // shown.
            const player_s& qb = own.players[game.lineup[side()][kRoleQB]];
            char buf[200];
            std::snprintf(
                buf, sizeof buf, "QB Passing: %d / %d / %d\nRun Blocking: %d\nPass Blocking: %d",
                qb.comp[0], qb.comp[1], qb.comp[2], own.h.run_blocking, own.h.pass_blocking);
            leftText = buf;
            std::snprintf(buf, sizeof buf, "Pass Defense: %d\nRun Defense: %d\nPass Rush: %d",
                          other.h.pass_defense, other.h.run_defense, other.h.pass_rush);
            rightText = buf;
        }
        const bool punt = call().kind == kKindPunt;
        // The wrap width applies before the label is scaled, so it is divided by the scale: 190 of
        // room at 0.95 wraps at 200. A punt has two blocks of facts side by side and gives the
        // left one about half the panel.
        const int wrapLeft = static_cast<int>((punt ? pw / 2 - 4 * s : pw - 6 * s) / scale);
        kv::Label* l =
            kv::Label::createWithBMFont(smallFont, leftText, kv::TextHAlignment::LEFT, wrapLeft);
        if (l) {
            l->setScale(scale);
            l->setAnchorPoint({0, 1});
            l->setPosition(2 * s, ph - 2 * s);
            descriptionPanel->addChild(l, 2, "leftFacts");
        }
        kv::Label* r =
            punt ? kv::Label::createWithBMFont(smallFont, rightText)
                 : kv::Label::createWithBMFont(smallFont, rightText, kv::TextHAlignment::LEFT,
                                               static_cast<int>((pw - 6 * s) / scale));
        if (r) {
            r->setScale(scale);
            r->setAnchorPoint({1, 1});
            r->setPosition(pw - 12 * s, ph - 2 * s);
            descriptionPanel->addChild(r, 2, "rightFacts");
        }
    }
    // The same condition under which the Blockers tab has rows, so None and All appear only when
    // there is someone to switch.
    if (tab == 3 && call().formation != kFormNoBack && mediumOrLong()) {
        for (int k = 0; k < 2; ++k) {
            KvoButtonConfig c = singleButtonConfig();
            c.width = 0.45f * pw;
            c.valueText = k == 0 ? "None" : "All";
            KvoFlexButton* b =
                KvoFlexButton::create(c, this,
                                      k == 0 ? HF(&OffensiveScene::clickNoBlockers)
                                             : HF(&OffensiveScene::clickAllBlockers));
            if (!b) continue;
            b->setAnchorPoint({0.5f, 1});
            b->setPosition(pw * (k == 0 ? 0.25f : 0.75f), ph - 2 * s);
            descriptionPanel->addChild(b, 2, k == 0 ? "none" : "all");
        }
    }
    if (!tabDiagram) return;
    if (tab == 4) {
        // The Situation tab fills this panel with text instead; clickCurrentSituation then removes
        // the hidden diagram together with the other children.
        tabDiagram->setVisible(false);
        descriptionPanel->addChild(tabDiagram, 3, "diagram");
        return;
    }
    tabDiagram->setAnchorPoint({0.5f, 0});
    tabDiagram->setPosition(pw / 2, 4 * s);
    // The natural-size diagram is scaled down to the space the facts leave.
    const float room = ph - 4 * s - (tab == 3 ? 40 * s : 56 * s);
    const kv::Size ds = tabDiagram->getContentSize();
    if (ds.height > 0 && ds.width > 0)
        tabDiagram->setScale(std::min({1.0f, room / ds.height, (pw - 4 * s) / ds.width}));
    descriptionPanel->addChild(tabDiagram, 3, "diagram");
}

// ---- Formation and Play tabs ----

void OffensiveScene::clickFormationTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    // The tab number and the emptying come first, then the new rows and the description, and
    // refreshScreen at the end. The refresh writes into what was just built, so it cannot come
    // sooner.
    deselectAllTabsExcept(0);
    emptyContent();
    std::string text =
        runOrPass() ? formation_str[std::clamp<int>(call().formation, 0, kNumOffFormations - 1)]
        : call().kind == kKindPunt      ? "Punt"
        : call().kind == kKindFieldGoal ? "Fieldgoal Att"
                                        : "";
    formationButton = addRow(text, 0, HF(&OffensiveScene::clickFormationButton),
                             "btn_icon_more_up.png", "formation");
    if (formationButton) formationButton->setEnabled(runOrPass());
    motionButton = addRow("12345678901234567890", 1, HF(&OffensiveScene::clickMotionButton),
                          "02-redo.png", "motion");
    updateMotionButton();
    suggestButton =
        addRow("Suggest a Play", 4, HF(&OffensiveScene::clickSuggestPlay), "fedora.png", "0");
    if (suggestButton) {
        addNote(contentPanel, "Changing your formation may change your play",
                suggestButton->getPositionY());
    }
    addDescriptionPanel(0);
    refreshScreen();
}

void OffensiveScene::updateMotionButton() {
    if (!motionButton) return;
    const bool on = runOrPass();
    motionButton->setVisible(on);
    motionButton->setEnabled(on);
    // The stored motion is held to 0 to 3 before it indexes the names.
    motionButton->setValueString(
        on ? std::string("Motion: ") + motion_str[std::clamp<int>(call().motion, 0, 3)] : "");
}

void OffensiveScene::clickMotionButton(kv::Ref*, Event) {
    stepMotion();
    updateMotionButton();
    if (currentDiagram) currentDiagram->redraw();
    // On the diagram the whole picture is drawn again, and then the menu is opened again at the
    // man, so the player can go on stepping.
    if (interfaceMode == 1) {
        updatePlaycallingDiagram(true);
        retapOriginalDiagramButton();
    }
}

void OffensiveScene::clickPlayTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(1);
    emptyContent();
    std::string text = call().kind == kKindPunt        ? "Punt"
                       : call().kind == kKindFieldGoal ? "Fieldgoal"
                                                       : getOffplayTitle(call().play);
    playButton = addRow(text, 0, HF(&OffensiveScene::clickOffcallPlayButton),
                        "btn_icon_more_up.png", "play");
    // Counts the optional rows, so that they follow the play without gaps; Suggest keeps its fixed
    // place in row 4.
    int row = 1;
    // The range test relies on the codes of the short, medium and long pass standing together in
    // that order.
    if (call().play >= kPlayShortPass && call().play <= kPlayLongPass) {
        playActionButton = addRow(" ", row++, HF(&OffensiveScene::clickPlayActionButton),
                                  "02-redo.png", "playAction");
        updatePlayActionOnTabs();
        // The row is made for medium passes too, but updateHotReceiverOnTabs hides it unless the
        // play is a long pass.
        if (mediumOrLong()) {
            hotReceiverButton =
                addRow("Hot Receiver", row++, HF(&OffensiveScene::clickHotReceiverOnTabs),
                       "02-redo.png", "hot");
            updateHotReceiverOnTabs();
        }
    }
    suggestButton =
        addRow("Suggest a Play", 4, HF(&OffensiveScene::clickSuggestPlay), "fedora.png", "1");
    std::string note = "Changing your play may change your formation";
    // The fakes are counted per side, with punts in row 0 and field goals in row 1.
    if (call().kind == kKindFieldGoal)
        note = "Fake Fieldgoals So Far: " + std::to_string(game.call_tally.fakes[1][side()]);
    else if (call().kind == kKindPunt)
        note = "Fake Punts So Far: " + std::to_string(game.call_tally.fakes[0][side()]);
    if (suggestButton) addNote(contentPanel, note, suggestButton->getPositionY());
    addDescriptionPanel(1);
    refreshScreen();
}

void OffensiveScene::updatePlayActionOnTabs() {
    if (!playActionButton) return;
    const bool on = call().play >= kPlayShortPass && call().play <= kPlayLongPass;
    playActionButton->setVisible(on);
    playActionButton->setEnabled(on);
    playActionButton->setValueString(call().play_action ? "Play Action Pass" : "Drop Back Pass");
}

void OffensiveScene::updateHotReceiverOnTabs() {
    if (!hotReceiverButton) return;
    const bool on = call().play == kPlayLongPass;
    hotReceiverButton->setVisible(on);
    hotReceiverButton->setEnabled(on);
    hotReceiverButton->setValueString(call().hot_receiver ? "HB Hot: Yes" : "HB Hot: No");
}

void OffensiveScene::clickPlayActionButton(kv::Ref*, Event) {
    togglePlayAction();
    // Serves the tab row and the menu of a man alike. When no diagram menu was opened again, the
    // tab row gets its new caption here.
    if (!reopenDiagramMenu()) updatePlayActionOnTabs();
}

void OffensiveScene::clickHotReceiverOnTabs(kv::Ref*, Event) {
    toggleHalfbackHot();
    updateHotReceiverOnTabs();
    refreshScreen();
}

// The kick rows of the casual Play tab: a fake kick (run, pass or none)
// and, for a plain punt, its aim.
void OffensiveScene::updateFakeKickOptions() {
    if (!fakeKickButton) return;
    const int play = call().play;
    // The play code is checked against the table before it indexes it. A kick that the game forces
    // offers no fake, so the row is hidden then as well.
    const bool kick =
        play >= 0 && play < kNumPlays && off_play[play].group == 5 && game.forced_kick_try == 0;
    fakeKickButton->setVisible(kick);
    fakeKickButton->setEnabled(kick);
    if (!kick) return;
    // A fake pass needs its receiver before his route can be worked out, and the route before its
    // caption is stored. The slot is turned into an index as in storedRoute.
    if (play == kPlayFakeKickPass) {
        assignFakeKickPass();
        determine_pass_route(call().carrier);
        const int slot = std::clamp<int>(call().carrier < 1 ? 1 : call().carrier, 1, 6) - 1;
        const int code = game.routes[side()][slot];
        if (code >= 0 && code < kNumRoutes) oc_buttons[7].caption = pattern_str[code];
    }
    fakeKickButton->setValueString(play == kPlayFakeKickRun    ? "Fake: Run"
                                   : play == kPlayFakeKickPass ? "Fake: Pass"
                                                               : "Fake: No");
}

void OffensiveScene::updatePuntOutOfBounds() {
    if (!puntOptionsButton) return;
    // A fake punt has the kind of a punt but another play code, so it offers no aim.
    const bool on = call().kind == kKindPunt && call().play == kPlayPunt;
    puntOptionsButton->setVisible(on);
    puntOptionsButton->setEnabled(on);
    puntOptionsButton->setValueString(call().sideline_punt ? "Punt Toward Sideline"
                                                           : "Punt for Distance");
}

void OffensiveScene::clickFakeKickOptionsButton(kv::Ref*, Event) {
    stepFakeKick();
    if (interfaceMode != 1) clickPlayTab(nullptr, Event::TOUCH_UP_INSIDE);
    refreshScreen();
}

void OffensiveScene::clickPuntOutOfBoundsButton(kv::Ref*, Event) {
    toggleSidelinePunt();
    updatePuntOutOfBounds();
}

int OffensiveScene::yardsToGoal() {
    // The distance is asked for the other side, whose goal the offence attacks: with side 0 in
    // possession the side passed is 1.
    return get_yl(game.possession == 0 ? 1 : 0, game.ball_on);
}

// Seven hard-core categories: 5 the punts, 6 the field goals.
std::vector<int> OffensiveScene::offeredCategories(int L) {
    return callscreen::offeredCategories(7, 5, 6, L);
}

std::vector<int> OffensiveScene::offeredPlays(int category, int L) {
    // Keeps the index within the seven groups; an unknown category has no plays.
    if (category < 0 || category > 6) return {};
    return callscreen::offeredPlays(hardCoreOffensiveCategoryGroup[category], L);
}

std::string OffensiveScene::playRowCaption(int code) {
    // The list has codes of its own for rows that the call stores as a play plus something else,
    // such as a sideline punt or a fake punt. These need their captions here; the others take the
    // play's title.
    switch (code) {
        case kPlayFieldGoal:
            return game.conversion_pending
                       ? "Point After"
                       : "Fieldgoal (" + std::to_string(fg_chance()) + "% chance)";
        case kPlayPunt:
            return "Punt Normally";
        case kPlaySidelinePunt:
            return "Punt Toward Sidelines";
        case kPlayFakePuntRun:
            return "Punt, Fake (Run)";
        case kPlayFakePuntPass:
            return "Punt, Fake (Pass)";
        case kPlayFakeFGRun:
            return "Fieldgoal, Fake (Run)";
        case kPlayFakeFGPass:
            return "Fieldgoal, Fake (Pass)";
        case kPlayQBSneak:
            return "QB Sneak";
        default:
            return getOffplayTitle(code);
    }
}

using callscreen::listPanel;

using callscreen::listRow;

// The rows of an open group list `h` high, one for each of `groups` of
// `table` from its top down, the `current` one selected.
static void addGroupRows(kv::Node* list, kv::Ref* target, float h, const std::vector<int>& groups,
                         const code_group_s* table, int current, kv::Control::Handler fn) {
    const float s = deviceScale();
    // At scale 1 three groups need a list 3 * 36 + 4 = 112 high. The rows start at 110, 74 and 38,
    // each 34 high, and the last one ends 4 above the bottom. The row's name carries the group
    // number that the handler reads back.
    float y = h - 2 * s;
    for (int g : groups) {
        KvoFlexButton* b =
            listRow(list, table[g].name, y, 136 * s, target, fn, std::to_string(g), true, 34 * s);
        if (b) b->setSelected(g == current);
        y -= 36 * s;
    }
}

void OffensiveScene::clickOffcallPlayButton(kv::Ref*, Event) {
    previousFormation = call().formation;
    addPlayDialogLayers();
}

// The category list, and in the tabs the category's plays beside it (the
// diagram interface shows the plays after a category is tapped).
void OffensiveScene::addPlayDialogLayers() {
    // The order is binding: the category list needs the touch layer, and the list of plays needs
    // the category list to line up with. Each builder returns at once if its base is missing.
    addDialogTouchLayer();
    addPlayCategoryDialog();
    if (interfaceMode != 1) addPlayDialog();
}

void OffensiveScene::addPlayCategoryDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    // Takes away lists still open, so building again replaces them and does not stack them.
    removeDialogs();
    const std::vector<int> cats = offeredCategories(yardsToGoal());
    const float h = cats.size() * 36 * s + 4 * s;
    categoryDialog = listPanel(140 * s, h);
    float x, top;
    // In the diagram interface the list is placed by the menu row that opened it. On the tabs it
    // stands right of the row but centred on the screen's height, and without a row it starts from
    // the screen's centre.
    if (interfaceMode == 1 && popupMenu && playButton) {
        const kv::Vec2 at = listOverMenuRow(playButton);
        x = at.x;
        top = at.y + h / 2;
    } else if (playButton) {
        const kv::Rect r = playButton->getWorldBoundingBox();
        x = r.getMaxX() + s;
        top = screenCenterY() + h / 2;
    } else {
        x = screenCenterX();
        top = screenCenterY() + h / 2;
    }
    top = callscreen::keepListOnScreen(top, h, 28 * s, 24 * s);
    showGroupList({0, 1}, x, top);
    addGroupRows(categoryDialog, this, h, cats, hardCoreOffensiveCategoryGroup,
                 determineOffensiveCategory(), HF(&OffensiveScene::clickPlayCategory));
}

void OffensiveScene::addPlayDialog() {
    if (!dialogTouchLayer || !categoryDialog) return;
    const float s = deviceScale();
    // Removes just the list of plays; the category list stays, as its position is used below.
    dialogTouchLayer->removeChildByName("specificsDialog");
    const int cat = determineOffensiveCategory();
    const std::vector<int> plays = offeredPlays(cat, yardsToGoal());
    const std::vector<int> cats = offeredCategories(yardsToGoal());
    // At least one row high, so an empty category still gives a proper panel.
    const float h = std::max<size_t>(plays.size(), 1) * 36 * s;
    specificsDialog = listPanel(140 * s, h);
    const float x = itemListX();
    const int index = callscreen::rowOf(cats, cat);
    // Puts the top level with the category's row: for the row with index 2 that is 36 * 2 + 2 = 74
    // below the top of the category list at scale 1. It may then be shifted to stay on the screen.
    float top = categoryDialog->getPositionY() - 36 * s * index - 2 * s;
    top = callscreen::keepListOnScreen(top, h, 40 * s, 32 * s);
    showItemList(x, top);
    // Translates the call back into the list's own codes so the right row is marked: a plunge with
    // carrier slot 0 is the sneak row, and a fake is split by the kind of kick.
    int selected = call().play;
    if (call().play == kPlayPlunge && call().carrier == 0) selected = kPlayQBSneak;
    if (call().play == kPlayPunt && call().sideline_punt) selected = kPlaySidelinePunt;
    if (call().play == kPlayFakeKickRun)
        selected = call().kind == kKindPunt ? kPlayFakePuntRun : kPlayFakeFGRun;
    if (call().play == kPlayFakeKickPass)
        selected = call().kind == kKindPunt ? kPlayFakePuntPass : kPlayFakeFGPass;
    float y = h - 1 * s;
    for (int code : plays) {
        KvoFlexButton* b =
            listRow(specificsDialog, playRowCaption(code), y, 136 * s, this,
                    HF(&OffensiveScene::clickPlay), std::to_string(code), false, 34 * s);
        if (b) b->setSelected(code == selected);
        // Named "info" plus the code, from which the handler's nameNumber takes the code again.
        callscreen::addListInfoButton(specificsDialog, y, this, HF(&OffensiveScene::clickPlayInfo),
                                      "info" + std::to_string(code));
        y -= 36 * s;
    }
}

void OffensiveScene::clickPlayCategory(kv::Ref* sender, Event) {
    buttontype_selected = kOffEditCategory;
    const int cat = nameNumber(sender);
    // Tapping the category already in force keeps the play. Another one takes its first listed
    // play at once, except that category 0 starts with the plunge and 3 with the short pass.
    if (cat != determineOffensiveCategory() && cat >= 0 && cat <= 6) {
        int first = hardCoreOffensiveCategoryGroup[cat].codes[0];
        if (cat == 0) first = kPlayPlunge;
        if (cat == 3) first = kPlayShortPass;
        setPlay(first);
    }
    // Rebuilt through the list builders and not through clickOffcallPlayButton, so
    // previousFormation still holds the formation from before the first tap.
    reopenLists(&OffensiveScene::clickPlayTab, &OffensiveScene::addPlayCategoryDialog,
                &OffensiveScene::addPlayDialog);
    if (interfaceMode != 1) refreshScreen();
}

void OffensiveScene::clickPlay(kv::Ref* sender, Event) {
    setPlay(nameNumber(sender));
    fitFormationToPlay(&call());
    removeDialogTouchLayer();
    if (interfaceMode == 1) {
        updatePlaycallingDiagram(true);
        if (runOrPass()) retapOriginalDiagramButton();
    } else {
        clickPlayTab(nullptr, Event::TOUCH_UP_INSIDE);
    }
}

void OffensiveScene::clickPlayInfo(kv::Ref* sender, Event) {
    const int code = nameNumber(sender);
    if (code == kPlaySidelinePunt)
        openDetails(21, code);
    else if (isFake(code))
        openDetails(22, code);
    else
        openDetails(0, code);
}

void OffensiveScene::setPlay(int code) {
    offcall_s& last = game.team_offcall[side()];
    // The kind of edit is noted before list_offcall refits the call; the handlers for formation
    // and carrier do the same with their own codes.
    buttontype_selected = kOffEditCategory;
    // Goes back to the formation from before the list was opened, so the play is fitted to the
    // player's own choice and not to what the last tap made of it.
    setCallFormation(previousFormation);
    keepFormationAcrossKneel(code, &last, &activeFormation);
    // The sneak row is turned into the code to set first; the distance to the goal goes along with
    // it.
    setPlayFromCode(takeSneakRow(code, &last), yardsToGoal());
    // The refresh first fits the play to the formation it is in; only a play
    // it cannot fit there moves the call to Pro Set, and is refreshed again.
    list_offcall();
    // Remembered for the comparison after the fit, which shows whether a second refit is due.
    const int8_t formation = call().formation;
    fitFormationToPlay(&call());
    if (call().formation != formation) list_offcall();
}

void OffensiveScene::clickFormationButton(kv::Ref*, Event) {
    previousPlay = call().play;
    addFormationDialogLayers();
}

void OffensiveScene::addFormationCategoryDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    const float h = 3 * 36 * s + 4 * s;
    categoryDialog = listPanel(140 * s, h);
    float x = screenCenterX(), top = screenCenterY() + h / 2;
    if (interfaceMode == 1 && popupMenu && formationButton) {
        const kv::Vec2 at = listOverMenuRow(formationButton);
        x = at.x;
        top = at.y + h / 2;
        top = callscreen::keepListOnScreen(top, h, 28 * s, 24 * s);
    } else if (formationButton) {
        const kv::Rect r = formationButton->getWorldBoundingBox();
        x = r.getMaxX() + s;
        top = r.getMaxY();
    }
    showGroupList({0, 1}, x, top);
    // All three formation groups.
    addGroupRows(categoryDialog, this, h, {0, 1, 2}, offensiveFormationGroup,
                 determineOffensiveFormationCategory(),
                 HF(&OffensiveScene::clickFormationCategory));
}

void OffensiveScene::addFormationDialog() {
    if (!dialogTouchLayer || !categoryDialog) return;
    const float s = deviceScale();
    dialogTouchLayer->removeChildByName("specificsDialog");
    const int group = determineOffensiveFormationCategory();
    // A group outside 0 to 2 falls back to the nearest one, so the table is not read beyond its
    // ends.
    const code_group_s& g = offensiveFormationGroup[std::clamp(group, 0, 2)];
    const float h = g.count * 36 * s;
    specificsDialog = listPanel(140 * s, h);
    const float x = itemListX();
    float top = categoryDialog->getPositionY() - 36 * s * std::clamp(group, 0, 2);
    top = callscreen::keepListOnScreen(top, h, 28 * s, 32 * s);
    showItemList(x, top);
    float y = h - 1 * s;
    for (int k = 0; k < g.count; ++k) {
        const int code = g.codes[k];
        KvoFlexButton* b =
            listRow(specificsDialog, formation_str[code], y, 136 * s, this,
                    HF(&OffensiveScene::clickFormation), std::to_string(code), false, 34 * s);
        if (b) b->setSelected(code == call().formation);
        callscreen::addListInfoButton(specificsDialog, y, this,
                                      HF(&OffensiveScene::clickFormationInfo),
                                      "info" + std::to_string(code));
        y -= 36 * s;
    }
}

void OffensiveScene::clickFormationCategory(kv::Ref* sender, Event) {
    buttontype_selected = kOffEditFormation;
    const int g = nameNumber(sender);
    // As with the plays, tapping the group in force changes nothing, and another group takes its
    // first formation straight away.
    if (g >= 0 && g <= 2 && g != determineOffensiveFormationCategory()) {
        changeFormation(offensiveFormationGroup[g].codes[0]);
    }
    list_offcall();
    reopenLists(&OffensiveScene::clickFormationTab, &OffensiveScene::addFormationCategoryDialog,
                &OffensiveScene::addFormationDialog);
}

void OffensiveScene::clickFormation(kv::Ref* sender, Event) {
    // A formation tapped earlier in the list may have changed the play. Putting the old one back
    // first means the new formation is judged against the play the player had.
    setCallPlay(previousPlay);
    buttontype_selected = kOffEditFormation;
    changeFormation(std::clamp(nameNumber(sender), 0, kNumOffFormations - 1));
    list_offcall();
    removeDialogTouchLayer();
    // The diagram interface gets its menu back; otherwise the Formation tab is built again with
    // the new choice.
    if (!reopenDiagramMenu()) clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void OffensiveScene::clickFormationInfo(kv::Ref* sender, Event) {
    openDetails(1, nameNumber(sender));
}

// ---- Ball Carrier tab and routes ----

// Where the Ball Carrier tab's parts go.
struct OffensiveScene::CarrierTab {
    float s;  ///< the device scale
    /// Columns: name, position, then the five ratings (right-aligned stops).
    float stops[7];
    // The right edge of the table, shared by header, rows and frame so that they line up; the
    // corner diagram takes the space beyond it.
    float rightEnd;
    float top;
};

void OffensiveScene::clickBallCarrierTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    const float s = deviceScale();
    deselectAllTabsExcept(2);
    emptyContent();
    updateBallCarrierTab();
    // 1 on the wider phone, 0 elsewhere: the first stop moves from 137 to 183 there, at a scale of
    // 1, and the later columns follow.
    const float wide = isIphone5() ? 1.0f : 0.0f;
    const CarrierTab t{
        s,
        {137 * s + 46 * wide, 185 * s + 48 * wide, 219 * s + 50 * wide, 253 * s + 52 * wide,
         287 * s + 54 * wide, 335 * s + 56 * wide, 347 * s + 58 * wide},
        347 * s + 58 * wide,
        contentPanel->getContentSize().height - 4 * s};
    addCarrierHeader(t);
    make_assignments_for_fake_kick();
    bool shown[5];
    carrierRowsShown(shown);
    float y = t.top - 26 * s;
    // n counts the rows listed and r the choices. Hidden choices thus leave no gap and do not
    // disturb the alternating colours, while the row is still named by its choice, which is what
    // the tap handler needs.
    int n = 0;
    for (int r = 0; r < 5; ++r) {
        if (!shown[r]) continue;
        if (!addCarrierRow(t, r, n, y)) continue;
        y -= 26 * s;
        ++n;
    }
    addCarrierFrameAndDiagram(t, n);
    addRouteButton(t);
    if (call().play == kPlayFakeKickPass) {
        assignFakeKickPass();
    }
    updatePatternButtonOnTabs();
}

void OffensiveScene::addCarrierHeader(const CarrierTab& t) {
    const float s = t.s;
    kv::Scale9Sprite* header = createPanel(t.rightEnd - 3 * s + 1, 26 * s, 255, kBanner,
                                           "btn_white_rectangle_up.png", false);
    header->setAnchorPoint({0, 1});
    header->setPosition(2 * s, t.top);
    contentPanel->addChild(header, 3, "header");
    static const char* kHeads[6] = {"Pos", "Str", "Qck", "Spd", "Rec", "Fum%"};
    addLabel(header, call().kind == kKindRun ? "Ball Carrier" : "Primary Receiver", smallFont, 1.0f,
             kv::Color3B(255, 228, 2), 19 * s, 13 * s, 2, {0, 0.5f});
    for (int k = 0; k < 6; ++k)
        addLabel(header, kHeads[k], smallFont, 1.0f, kv::Color3B::WHITE, t.stops[k] - 2 * s, 13 * s,
                 2, {k == 0 ? 0.0f : 1.0f, 0.5f});
}

// Which of the five choices are listed: a fake kick's pass has its two
// receivers only; a pass leaves out the linemen, the blockers of a medium
// or long pass and a long pass's hot receiver.
void OffensiveScene::carrierRowsShown(bool shown[5]) {
    // State 2 takes a choice off the list.
    for (int r = 0; r < 5; ++r) shown[r] = bc_buttons[r].state != 2;
    if (call().play == kPlayFakeKickPass) {
        // Runs before the rows are made, since these read the choices from the game record.
        listFakeKickReceivers();
        for (int r = 0; r < 5; ++r) shown[r] = r < 2;
    } else if (isPass()) {
        for (int r = 0; r < 5; ++r) {
            const int slot = game.bc_choices[r];
            // Slots beyond 21 are no place in the play, so there is nobody to throw to.
            if (slot > 21) shown[r] = false;
            if (mediumOrLong() && isBlocking(&call(), slot)) shown[r] = false;
        }
        if (call().play == kPlayLongPass && call().hot_receiver) shown[0] = false;
    }
}

// The radio row of choice `r`, the `n`th listed, its top at `y`; false
// when it could not be made.
bool OffensiveScene::addCarrierRow(const CarrierTab& t, int r, int n, float y) {
    const float s = t.s;
    const int slot = game.bc_choices[r];
    const int role = roleOfSlot(slot);
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_rectangle_up.png";
    c.width = t.rightEnd - 3 * s + 1;
    c.height = 26 * s;
    c.fillColor = (n % 2 == 0) ? kLightBlue : kv::Color3B(217, 219, 218);
    c.teamColors = 0;
    KvoFlexButton* row = KvoFlexButton::create(c, this, HF(&OffensiveScene::clickBallCarrier));
    if (!row) return false;
    row->setAnchorPoint({0, 1});
    row->setPosition(2 * s, y);
    contentPanel->addChild(row, 3, std::to_string(r));
    const bool current = slot == call().carrier;
    const kv::Color3B colour = current ? kRed : kv::Color3B::BLACK;
    if (kv::Sprite* mark = kv::Sprite::createWithSpriteFrameName(
            current ? "radio_button_on.png" : "radio_button_off.png")) {
        mark->setAnchorPoint({0, 0.5f});
        // Shrinks a tall mark to 20 and leaves a small one as it is: 40 high gives 0.5 at scale 1.
        // The inner limit keeps an empty picture from dividing by zero.
        mark->setScale(std::min(1.0f, 20 * s / std::max(1.0f, mark->getContentSize().height)));
        mark->setPosition(s, 13 * s);
        row->addChild(mark, 3);
    }
    const player_s* p = manOfRole(role);
    std::string name = " ";
    const char* pos = "";
    // These zeros and the blank name are what shows if no man fills the role.
    int vals[5] = {0, 0, 0, 0, 0};
    if (p && role < kLineupPositions) {
        const int rosterSlot = game.lineup[side()][role];
        name = bcName(*p) + (isBackupOffensivePlayer(rosterSlot) ? "*" : "");
        pos = getShortOffensiveRosterPosition(rosterSlot);
        vals[0] = p->str;
        vals[1] = p->qck;
        vals[2] = p->spd;
        vals[3] = p->rcv;
        vals[4] = p->fumble;
    }
    kv::Label* nl = kv::Label::createWithBMFont(smallFont, name);
    if (nl) {
        nl->setColor(colour);
        nl->setAnchorPoint({0, 0.5f});
        nl->setPosition(19 * s, 13 * s);
        // The name starts at 19 and must end 3 before the position column, hence 22 less than the
        // first stop.
        const float room = t.stops[0] - 22 * s;
        fitLabelWidth(nl, room);
        row->addChild(nl, 3, "name");
    }
    addLabel(row, pos, smallFont, 1.0f, colour, t.stops[0] - 2 * s, 13 * s, 3, {0, 0.5f});
    // Rating k belongs under heading k + 1, because heading 0 is the position. Both use the same
    // stops and the same right alignment, so a change to one must be made to the other.
    for (int k = 0; k < 5; ++k)
        addLabel(row, std::to_string(vals[k]), smallFont, 1.0f, colour, t.stops[k + 1] - 2 * s,
                 13 * s, 3, {1, 0.5f});
    return true;
}

// The black frame round the header and the `rows` rows, and the diagram
// at the top right with the ratings' legend under it.
void OffensiveScene::addCarrierFrameAndDiagram(const CarrierTab& t, int rows) {
    const float s = t.s, rightEnd = t.rightEnd;
    // One row more than the choices, for the header: five choices give 26 * 6 + 2 = 158 at scale
    // 1.
    const float tableH = 26 * s * (rows + 1) + 2 * s;
    kv::Scale9Sprite* frame =
        createPanel(rightEnd, tableH, 255, kv::Color3B::BLACK, "btn_white_up.png", false);
    frame->setAnchorPoint({0, 1});
    frame->setPosition(s, contentPanel->getContentSize().height - 3 * s);
    // Layer 2 lies below the header and rows in layer 3, so just the edge of the black panel stays
    // visible.
    contentPanel->addChild(frame, 2, "tableFrame");
    const float pw = contentPanel->getContentSize().width;
    const float ph = contentPanel->getContentSize().height;
    // Starts at the panel's top, which gives the legend a place even if the corner diagram leaves
    // the value as it is.
    float diagramBottom = ph;
    addCornerDiagram(pw - rightEnd - 6 * s, diagramBottom);
    kv::Label* legend = kv::Label::createWithBMFont(
        smallFont,
        "Str: Strength\nQck: Quickness\nSpd: Speed\nRec: Receiving/Hands\nFum%: Fumble Pct");
    if (legend) {
        legend->setScale(0.85f);
        legend->setColor(kv::Color3B::BLACK);
        legend->setOpacity(216);
        legend->setAnchorPoint({0.5f, 1});
        legend->setPosition(pw - 2 * s - (pw - rightEnd - 6 * s) / 2, diagramBottom - 2 * s);
        contentPanel->addChild(legend, 3, "legend");
    }
}

// The route button at the bottom left, with its hint.
void OffensiveScene::addRouteButton(const CarrierTab& t) {
    const float s = t.s;
    KvoButtonConfig rc = singleButtonConfig();
    // The caption follows in updatePatternButtonOnTabs, which also hides the button for plays
    // without a route.
    rc.valueText = " ";
    routeButton = KvoFlexButton::create(rc, this, HF(&OffensiveScene::clickPatternButtonOnTabs));
    if (!routeButton) return;
    routeButton->setAnchorPoint({0, 0});
    routeButton->setPosition(2 * s, 4 * s);
    contentPanel->addChild(routeButton, 3, "route");
    addLabel(contentPanel, "(Can also tap current receiver)", smallFont, 1.0f, kv::Color3B::BLACK,
             routeButton->getContentSize().width + 6 * s,
             4 * s + routeButton->getContentSize().height / 2, 3, {0, 0.5f});
}

void OffensiveScene::clickBallCarrier(kv::Ref* sender, Event) {
    buttontype_selected = kOffEditCarrier;
    const int row = std::clamp(nameNumber(sender), 0, 4);
    const int slot = game.bc_choices[row];
    // Must be asked before setBallCarrier, after which the tapped man is the carrier in either
    // case.
    const bool again = slot == call().carrier;
    setBallCarrier(slot);
    list_offcall();
    clickBallCarrierTab(nullptr, Event::TOUCH_UP_INSIDE);
    updatePatternButtonOnTabs();
    refreshScreen();
    // A second tap on the current man opens his routes. It comes last because the list is placed
    // beside the route button, which the rebuilding of the tab has just replaced.
    if (again) addPatternDialogLayersOnTabs();
}

static int storedRoute(int slot) {
    // Slots 1 to 6 have the entries 0 to 5. Others are drawn to the nearest: slot 0 reads entry 0
    // and slot 9 entry 5, so the index stays in range, though for such a slot the entry belongs to
    // another man.
    const int i = std::clamp(slot < 1 ? 1 : slot, 1, 6) - 1;
    return game.routes[side()][i];
}

void OffensiveScene::updatePatternButtonOnTabs() {
    if (!routeButton) return;
    const bool fakePass = call().play == kPlayFakeKickPass;
    if ((isPass() && call().play != kPlayScreen) || fakePass) {
        // A fake kick's pass is treated as a medium pass, and the category has to be set before
        // the route is worked out from the call.
        if (fakePass) setPassCategory(kPassMedium);
        // Brings the stored route up to date before the next line reads it.
        determine_pass_route(call().carrier);
        const int code = storedRoute(call().carrier);
        routeButton->setVisible(true);
        routeButton->setValueString(std::string("Route: ") +
                                    ((code >= 0 && code < kNumRoutes) ? pattern_str[code] : "?"));
        // A Hail Mary shows its route but does not let the player change it.
        routeButton->setEnabled(call().play != kPlayHailMary);
    } else {
        routeButton->setVisible(false);
        routeButton->setEnabled(false);
        routeButton->setValueString(" ");
    }
}

void OffensiveScene::clickPatternButtonOnTabs(kv::Ref*, Event) {
    addPatternDialogLayersOnTabs();
}

void OffensiveScene::addPatternDialogLayersOnTabs() {
    if (!routeButton) return;
    const float s = deviceScale();
    addDialogTouchLayer();
    // While a route list is open this holds a slot of the play. An open menu on the diagram keeps
    // a role in the same member, so the two uses must not be mixed.
    popupSubject = call().carrier;
    const kv::Rect r = routeButton->getWorldBoundingBox();
    addPatternDialog(r.getMaxX() + s, r.getMaxY() + 2 * r.size.height - 2 * s, 0, 1, 0, 0);
}

void OffensiveScene::addPatternDialogLayersToDiagram(kv::Ref* sender, Event) {
    addDialogTouchLayer();
    popupSubject = nameNumber(sender);
    const int slot = popupSubject;
    const int role = roleOfSlot(slot);
    // Staying in to block is offered to backs and tight ends on passes long enough to need it, and
    // not to the primary receiver, who has to run his route.
    const bool withBlock =
        mediumOrLong() &&
        (role == kRoleHB || role == kRoleFB || role == kRoleTE || role == kRoleTE2) &&
        slot != call().carrier;
    const bool withHot = call().play == kPlayLongPass && role == kRoleHB;
    float x = screenCenterX(), y = screenCenterY();
    kv::Node* row = dynamic_cast<kv::Node*>(sender);
    if (popupMenu && row) {
        const kv::Vec2 at = listOverMenuRow(row);
        x = at.x;
        y = at.y;
    }
    addPatternDialog(x, y, 0, 1, withBlock ? 1 : 0, withHot ? 1 : 0);
}

void OffensiveScene::addPatternDialog(float x, float y, float anchor_x, float, int with_block,
                                      int with_hot) {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    const int slot = popupSubject;
    determine_pass_route(slot);
    // The optional rows count towards the height: six patterns with both extras make 8 rows, 288
    // high at scale 1.
    const int count = num_in_current_patterns + (with_block ? 1 : 0) + (with_hot ? 1 : 0);
    const float h = std::max(1, count) * 36 * s;
    specificsDialog = listPanel(140 * s, h);
    y = callscreen::keepListOnScreen(y, h, 40 * s, 32 * s);
    showItemList(x, y, anchor_x);
    float ry = h - 1 * s;
    // Turns true when the man is blocking or hot. He then runs no listed route, so no pattern is
    // marked as chosen.
    bool special = false;
    // Takes ry by reference, so it has to be called before ry moves on to the next row.
    auto info = [&](kv::Control::Handler fn, const std::string& name) {
        KvoFlexButton* b = KvoFlexButton::createInfoButton(this, fn, false, 0);
        if (!b) return;
        b->setAnchorPoint({0, 1});
        b->setPosition(specificsDialog->getContentSize().width, ry);
        specificsDialog->addChild(b, 2, name);
    };
    if (with_block) {
        KvoFlexButton* b =
            listRow(specificsDialog, "Assign to Block", ry, 136 * s, this,
                    HF(&OffensiveScene::clickBlockOnDiagram), "block", false, 34 * s);
        if (b && isBlocking(&call(), slot)) {
            b->setSelected(true);
            special = true;
        }
        info(HF(&OffensiveScene::clickBlockersInfo), "blockInfo");
        ry -= 36 * s;
    }
    if (with_hot) {
        hotReceiverButton = listRow(specificsDialog, "Hot Receiver", ry, 136 * s, this,
                                    HF(&OffensiveScene::clickHotOnDiagram), "hot", false, 34 * s);
        if (hotReceiverButton && call().hot_receiver) {
            hotReceiverButton->setSelected(true);
            special = true;
        }
        info(HF(&OffensiveScene::clickHotReceiverInfo), "hotInfo");
        ry -= 36 * s;
    }
    const int pc = std::clamp<int>(call().pass_category, 0, 2);
    // Six entries for each pass category: category 1 and slot 3 give 1 * 6 + 3 - 1 = 8. The value
    // is a position in the current pattern list and not a route code, which is why it is compared
    // with k.
    const int chosen = route[side()][pc * 6 + std::clamp(slot < 1 ? 1 : slot, 1, 6) - 1];
    for (int k = 0; k < num_in_current_patterns && current_patterns; ++k) {
        const int code = current_patterns[k];
        // The row is named by its position k, which chooseRoute expects, while its info button is
        // named by the route code, which the details page expects.
        KvoFlexButton* b = listRow(
            specificsDialog, (code >= 0 && code < kNumRoutes) ? pattern_str[code] : "?", ry,
            136 * s, this, HF(&OffensiveScene::clickPattern), std::to_string(k), false, 34 * s);
        if (b && !special && k == chosen) b->setSelected(true);
        info(HF(&OffensiveScene::clickPatternInfo), "info" + std::to_string(code));
        ry -= 36 * s;
    }
}

void OffensiveScene::clickPattern(kv::Ref* sender, Event) {
    const int slot = popupSubject;
    // The choice is read from the sender before the layer with the list is removed below.
    chooseRoute(slot, nameNumber(sender), side());
    updatePatternButtonOnTabs();
    if (currentDiagram) currentDiagram->redraw();
    removeDialogTouchLayer();
    if (interfaceMode == 1) updatePlaycallingDiagram(true);
}

void OffensiveScene::clickPatternInfo(kv::Ref* sender, Event) {
    openDetails(2, nameNumber(sender));
}

// ---- Blockers tab ----

void OffensiveScene::clickBlockersTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    const float s = deviceScale();
    deselectAllTabsExcept(3);
    emptyContent();
    auto note = [&](const std::string& text) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, text, kv::TextHAlignment::LEFT,
                                                   static_cast<int>(150 * s - 4 * s));
        if (!l) return;
        l->setColor(kRed);
        l->setAnchorPoint({0, 1});
        l->setPosition(2 * s, contentTop);
        contentPanel->addChild(l, 3, "note");
    };
    if (call().formation == kFormNoBack) {
        note("In this formation, you have no backs or Tight Ends to stay back to block.");
    } else if (mediumOrLong()) {
        // Builds the switch in place k, counted from the top; the captions come from
        // updateBlockerButtons once the rows exist.
        auto row = [&](const std::string& name, int k, kv::Control::Handler fn) {
            KvoButtonConfig c = singleButtonConfig();
            c.graphicName = "02-redo.png";
            c.valueText = " ";
            KvoFlexButton* b = KvoFlexButton::create(c, this, fn);
            if (!b) return b;
            b->setAnchorPoint({0, 1});
            b->setPosition(2 * s, contentTop - k * 37 * s);
            contentPanel->addChild(b, 3, name);
            return b;
        };
        int k = 0;
        hbBlockButton = row("hbBlock", k++, HF(&OffensiveScene::clickB1Button));
        // The halfback's row is made without a test, the others only if the formation has such a
        // man in that slot. k advances just for rows made, so they close up. The members of absent
        // men stay null.
        if (game.roles[2] == kRoleFB)
            fbBlockButton = row("fbBlock", k++, HF(&OffensiveScene::clickB2Button));
        if (game.roles[5] == kRoleTE)
            rightEndBlockButton = row("rteBlock", k++, HF(&OffensiveScene::clickRTEButton));
        if (game.roles[4] == kRoleTE2)
            leftEndBlockButton = row("lteBlock", k++, HF(&OffensiveScene::clickLTEButton));
        updateBlockerButtons();
    } else {
        note(
            "Extra blockers are needed only for Medium and Long passes, which take longer to "
            "develop.");
    }
    addDescriptionPanel(3);
    KvoFlexButton* info =
        KvoFlexButton::createInfoButton(this, HF(&OffensiveScene::clickBlockersInfo), false, 0);
    if (info) {
        info->setAnchorPoint({0, 1});
        // The fifth place, below the four switches there can be at most.
        info->setPosition(2 * s, contentTop - 4 * 37 * s);
        contentPanel->addChild(info, 3, "blockersInfo");
    }
}

void OffensiveScene::updateBlockerButtons() {
    if (hbBlockButton) {
        // On a long pass a hot halfback counts as neither blocking nor free, so the row says so
        // and is not marked.
        if (call().hot_receiver && call().play == kPlayLongPass) {
            hbBlockButton->setValueString("HB: Hot Recvr");
            hbBlockButton->setSelected(false);
        } else {
            // Comes before the flag is read for the caption, so the row shows the halfback's duty
            // after the two choices have been reconciled.
            dropHotWhenHalfbackBlocks();
            hbBlockButton->setValueString(call().hb_blocks ? "HB Blocking: Yes"
                                                           : "HB Blocking: No");
            hbBlockButton->setSelected(call().hb_blocks != 0);
        }
    }
    // A null button is a man this formation lacks; he is passed over.
    auto one = [](KvoFlexButton* b, const char* who, int8_t on) {
        if (!b) return;
        b->setValueString(std::string(who) + (on ? " Blocking: Yes" : " Blocking: No"));
        b->setSelected(on != 0);
    };
    one(fbBlockButton, "FB", call().fb_blocks);
    one(rightEndBlockButton, "RT TE", call().te_blocks);
    one(leftEndBlockButton, "LT TE", call().te2_blocks);
}

void OffensiveScene::checkForBlockerReceiving(int slot, bool blocking) {
    moveCarrierOffBlocker(slot, blocking);
}

static void toggleBlocker(OffensiveScene* s, int slot) {
    // A negative answer means nothing was switched, and the carrier is left alone. Otherwise it is
    // the new state, and a man who now blocks may no longer be the one the pass is meant for.
    const int on = switchBlocker(slot);
    if (on < 0) return;
    s->checkForBlockerReceiving(slot, on != 0);
}

// After a blocker was set or cleared: the diagram, the row buttons and the
// rest of the call follow.
void OffensiveScene::showBlockerChange() {
    if (currentDiagram) currentDiagram->redraw();
    updateBlockerButtons();
    refreshScreen();
}

void OffensiveScene::clickB1Button(kv::Ref*, Event) {
    // On a long pass the halfback has the hot receiver's part as a further choice, so the button
    // steps through his duties; on other passes it is a plain switch.
    if (call().play == kPlayLongPass) {
        stepHalfbackLongPassDuty();
        checkForBlockerReceiving(1, call().hb_blocks != 0);
    } else {
        toggleBlocker(this, 1);
    }
    showBlockerChange();
}

void OffensiveScene::clickB2Button(kv::Ref*, Event) {
    toggleBlocker(this, 2);
    showBlockerChange();
}

void OffensiveScene::clickRTEButton(kv::Ref*, Event) {
    toggleBlocker(this, 5);
    showBlockerChange();
}

void OffensiveScene::clickLTEButton(kv::Ref*, Event) {
    toggleBlocker(this, 4);
    showBlockerChange();
}

void OffensiveScene::clickNoBlockers(kv::Ref*, Event) {
    // Releasing blockers cannot clash with the carrier, so no check follows as it does for All.
    setAllBlockers(false);
    showBlockerChange();
}

void OffensiveScene::clickAllBlockers(kv::Ref*, Event) {
    setAllBlockers(true);
    // The four slots are the halfback, fullback, right end and left end. The check runs after all
    // of them are set, so a primary receiver among them is noticed whichever he is.
    for (int slot : {1, 2, 5, 4}) checkForBlockerReceiving(slot, true);
    showBlockerChange();
}

void OffensiveScene::clickBlockersInfo(kv::Ref*, Event) {
    openDetails(4, 0);
}
void OffensiveScene::clickHotReceiverInfo(kv::Ref*, Event) {
    openDetails(3, 0);
}

// ---- Situation tab ----

void OffensiveScene::clickSituationTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    deselectAllTabsExcept(4);
    emptyContent();
    callscreen::addSituationColumn(this);
    // Must precede the next line, which empties this panel and fills it with the situation.
    addDescriptionPanel(4);
    clickCurrentSituation(nullptr, Event::TOUCH_UP_INSIDE);
}

std::string OffensiveScene::situationText() {
    // The wind word is taken from entries 4 to 6: a weather of 2 reads entry 4.
    return callscreen::situationText(",\nand A ", weather_str[std::clamp<int>(game.weather, 4, 6)]);
}

void OffensiveScene::clickCurrentSituation(kv::Ref*, Event) {
    const std::string text = situationText();
    // The diagram has no description panel to write to, so the same text comes as an alert.
    if (interfaceMode == 1) {
        displayAlert("Game Situation", text, "Ok, Thanks!");
        return;
    }
    if (!descriptionPanel) return;
    const float s = deviceScale();
    descriptionPanel->removeAllChildren();
    // The diagram went with the panel's children. Both pointers are cleared so that later edits do
    // not try to redraw it.
    tabDiagram = nullptr;
    currentDiagram = nullptr;
    setSituationButtons(currentSituationButton);
    clockButton = callscreen::addSituationPanel(
        descriptionPanel, this, text, (descriptionWidth - 8 * s) * 0.95f, 4 * s,
        HF(&OffensiveScene::clickDifficulty), HF(&OffensiveScene::clickClockOnDiagram), 1);
}

void OffensiveScene::clickPreviousPlay(kv::Ref*, Event) {
    if (interfaceMode == 1) {
        displayPreviousPlayDialog();
        return;
    }
    if (!descriptionPanel) return;
    descriptionPanel->removeAllChildren();
    tabDiagram = nullptr;
    currentDiagram = nullptr;
    setSituationButtons(previousPlayButton);
    callscreen::addPreviousPlay(descriptionPanel);
    // No advice is offered here while a try is pending.
    if (game.conversion_pending == 0)
        callscreen::addAdviceButton(descriptionPanel, this, HF(&OffensiveScene::clickAdvice));
}

void OffensiveScene::clickInjuries(kv::Ref* sender, Event event) {
    tapInjuryReportButton(sender, event);
}

void OffensiveScene::clickAdvice(kv::Ref*, Event) {
    openDetails(14, 0);
}

// ---- the diagram interface ----

void OffensiveScene::displayDiagramPlaycalling(bool close_menu) {
    iconHaloColor = buttonColorOf(uiColorSet[uiColorsetSlot]);
    iconTint = kv::Color3B::WHITE;
    // With false the open menu of a man is left standing while the picture behind it is rebuilt.
    if (close_menu) removeDiagramPlayerPopup();
    removeDialogTouchLayer();
    callscreen::dropTabbedPanel(this);
    // Tab rows and menu rows are kept in the same members. Clearing them once the tabbed panel is
    // dropped keeps a list from being placed beside a row that is gone, until a menu fills them
    // again.
    formationButton = motionButton = playButton = suggestButton = nullptr;
    playActionButton = hotReceiverButton = routeButton = nullptr;
    fakeKickButton = puntOptionsButton = nullptr;
    callscreen::addDiagramInterface(this, 19);
}

void OffensiveScene::addPlayDescriptionToDiagram() {
    callscreen::addDiagramCaption(contentRoot, offcallDescription());
}

void OffensiveScene::retapOriginalDiagramButton() {
    // Stands in for the coach's button, whose menu needs just a position. 1000 in popupSubject
    // marks the coach and 1001 the reports, which are not opened again; other values name a man on
    // the diagram.
    kv::Node* n = kv::Node::create();
    n->setAnchorPoint(popupAnchor);
    n->setPosition(popupPosition);
    if (popupSubject == 1000) {
        n->setName("1000");
        clickCoachOnDiagram(n, Event::TOUCH_UP_INSIDE);
    } else if (popupSubject != 1001) {
        // The man's button of the redrawn diagram, so the menu sits beside
        // him where he stands now; a man no longer tappable gets no menu.
        kv::Node* man = nullptr;
        if (fullDiagram && fullDiagram->tapLayer)
            man = fullDiagram->tapLayer->getChildByName(std::to_string(popupSubject));
        if (man) clickPlayerOnDiagram(man, Event::TOUCH_UP_INSIDE);
    }
}

/// One row of the menu of a man on the diagram.
struct OffensiveScene::ManMenuRow {
    std::string text;
    kv::Control::Handler fn;
    // Also a message to the handler: "block3" or "route3" tells it which slot was meant, through
    // nameNumber.
    std::string name;
    bool arrow;
    KvoFlexButton** keep;  ///< where the row's button is kept, if anywhere
};

// "Pattern: Slant" for a stored route code.
static std::string pattern_caption(int code) {
    return std::string("Pattern: ") + ((code >= 0 && code < kNumRoutes) ? pattern_str[code] : "?");
}

void OffensiveScene::clickPlayerOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    if (!tapped || !fullDiagram) return;
    const float s = deviceScale();
    // Kept so that the menu can be opened again after the diagram is redrawn.
    popupAnchor = tapped->getAnchorPoint();
    popupPosition = tapped->getPosition();
    int role = nameNumber(sender);
    popupSubject = role;
    int slot = -1;
    // Searches the places 0 to 5 for the man's role. If he is in none of them, slot stays -1: no
    // route is worked out, and his menu offers the play alone.
    for (int k = 0; k <= 5; ++k)
        if (game.roles[k] == role) slot = k;
    // Has to run before the rows are made, because their captions read the stored route.
    if (slot >= 0) determine_pass_route(slot);
    const std::string first = manCaption(role, slot);
    std::vector<ManMenuRow> rows = manMenuRows(role, slot);
    // The caption takes 45, each row 29, and 5 goes to the gaps: three rows make 50 + 87 = 137 at
    // scale 1. A change to the spacing below must be repeated here.
    const float height = 50 * s + 29 * s * rows.size();
    kv::Scale9Sprite* menu = openMenu(206 * s, height);
    float y = height - 2 * s;
    callscreen::addMenuCaption(menu, first, y, 202 * s, 45 * s, 196 * s);
    y -= 45 * s + 1 * s;
    for (ManMenuRow& r : rows) {
        KvoFlexButton* b = addMenuRow(menu, r.text, y, 202 * s, 28 * s, r.fn, r.name, r.arrow);
        // The lists opened from the formation, play and route rows are placed by these pointers.
        if (r.keep) *r.keep = b;
        y -= 29 * s;
    }
    placeManMenu(menu, tapped, height);
    addChild(menu, 11, "playerMenu");
}

// The menu's caption: the man's position and name, with his figures of this
// game and his ratings for the kind of play called.
std::string OffensiveScene::manCaption(int role, int slot) {
    const bool fakePass = call().play == kPlayFakeKickPass;
    const player_s* p = manOfRole(role);
    const std::string who =
        std::string(role < 30 ? long_position_str[role] : "") + ": " + lastNameOfRole(role);
    if (!p) return who;
    char buf[300];
    // His figures of this game, from the statistics block that holds him.
    playerFullStats_s none{};
    const playerFullStats_s* g = &none;
    const int rosterSlot = game.lineup[side()][std::clamp(role, 0, kLineupPositions - 1)];
    if (rosterSlot >= 0 && rosterSlot < kOffenceBlocks) g = &game.stats[side()].player[rosterSlot];
    if (call().kind == kKindRun || call().play == kPlayFakeKickRun) {
        std::snprintf(buf, sizeof buf,
                      "%s\n%d carries, %d yds, %d TDs\nStrength:%d, Quickness:%d, Spd:%d, F:%d%%)",
                      who.c_str(), g->rush_att, g->rush_yds, g->rush_td, p->str, p->qck, p->spd,
                      p->fumble);
        return buf;
    }
    if (!isPass() && !fakePass) return who;
    // Normally slot 0 throws; on a fake kick it is the man with role 1. The others get a
    // receiver's figures.
    if ((!fakePass && slot == 0) || (fakePass && role == 1))
        std::snprintf(buf, sizeof buf,
                      "%s\n%d-%d-%d passing, %d yds, %d TDs\nLead:%d, Read:%d, "
                      "Comp:%d/%d/%d Int:%d/%d/%d",
                      who.c_str(), g->pass_comp, g->pass_att, g->pass_int, g->pass_yds, g->pass_td,
                      p->lead, p->read, p->comp[0], p->comp[1], p->comp[2], p->intc[0], p->intc[1],
                      p->intc[2]);
    else
        std::snprintf(buf, sizeof buf,
                      "%s\n%d catches, %d yds, %d TDs\nHands:%d, Quickness:%d, Speed:%d",
                      who.c_str(), g->rec, g->rec_yds, g->rec_td, p->rcv, p->qck, p->spd);
    return buf;
}

// The menu's rows: the formation and the play, then in the hard-core game
// what can be changed for this man.
std::vector<OffensiveScene::ManMenuRow> OffensiveScene::manMenuRows(int role, int slot) {
    std::vector<ManMenuRow> rows;
    const bool hard = game.hard_core != 0;
    // The formation is a matter for the man in slot 0, so just his menu offers it, and not for
    // kicks.
    if (hard && slot == 0 && runOrPass())
        rows.push_back(
            {"Formation: " +
                 std::string(
                     formation_str[std::clamp<int>(call().formation, 0, kNumOffFormations - 1)]),
             HF(&OffensiveScene::clickFormationButton), "formation", true, &formationButton});
    rows.push_back({"Play: " + getPlayString(&call()), HF(&OffensiveScene::clickOffcallPlayButton),
                    "play", true, &playButton});
    if (hard && slot >= 0) addManChoiceRows(rows, role, slot);
    return rows;
}

// The hard-core rows of a man of the play: taking the ball, his pass
// assignment and his motion.
void OffensiveScene::addManChoiceRows(std::vector<ManMenuRow>& rows, int role, int slot) {
    const bool fakePass = call().play == kPlayFakeKickPass;
    const int play = call().play;
    if (canTakeTheBall(&call(), slot)) {
        if (call().kind == kKindRun)
            rows.push_back({"Give him the ball!",
                            HF(&OffensiveScene::switchToBallCarrierFromDiagram),
                            std::to_string(slot), true, nullptr});
        else if (isPass() || (fakePass && role != 1))
            rows.push_back({"Make Primary Receiver",
                            HF(&OffensiveScene::switchToBallCarrierFromDiagram),
                            std::to_string(slot), true, nullptr});
    }
    if (isPass()) {
        // A man who offers play action gets that row in place of blocking and routes.
        if (offersPlayAction(&call(), slot)) {
            rows.push_back({call().play_action ? "Passing: Play Action" : "Passing: Drop Back",
                            HF(&OffensiveScene::clickPlayActionButton), "playAction", false,
                            &playActionButton});
        } else if (slot != 0) {
            if (canAssignToBlock(&call(), slot))
                rows.push_back({"Assign to Block", HF(&OffensiveScene::clickBcBlockOnDiagram),
                                "block" + std::to_string(slot), true, nullptr});
            if (play != kPlayScreen) {
                std::string pattern;
                // Blocking is tested first, then hot, then the stored route: the caption names
                // what the man will do in this play, even though a route is stored for him as
                // well.
                if (mediumOrLong() && isBlocking(&call(), slot))
                    pattern = "Pattern: Currently Blocking";
                else if (slot == 1 && call().hot_receiver && play == kPlayLongPass)
                    pattern = "Pattern: Hot Receiver";
                else
                    pattern = pattern_caption(storedRoute(slot));
                rows.push_back({pattern, HF(&OffensiveScene::addPatternDialogLayersToDiagram),
                                "route" + std::to_string(slot), true, &routeButton});
            }
        }
    } else if (fakePass && role != 1) {
        rows.push_back({pattern_caption(storedRoute(slot)),
                        HF(&OffensiveScene::addPatternDialogLayersToDiagram),
                        "route" + std::to_string(slot), true, &routeButton});
    }
    if (runOrPass() && (role == kRoleFL || role == kRoleFL2)) {
        // Motion 1 belongs to the flanker and 2 to the second one. The row offers the opposite of
        // the present state, and its handler toggles.
        const bool moving =
            (role == kRoleFL && call().motion == 1) || (role == kRoleFL2 && call().motion == 2);
        rows.push_back({moving ? "Don't Motion" : "Send in Motion",
                        HF(&OffensiveScene::selectBcMotionOnDiagram),
                        "motion" + std::to_string(slot), false, &motionButton});
    }
}

// Placement beside the tapped man, kept on screen.
void OffensiveScene::placeManMenu(kv::Node* menu, kv::Node* tapped, float height) {
    const float s = deviceScale();
    const float k = fullDiagram->getScale();
    kv::Node* field = fullDiagram->getField();
    kv::Vec2 at = tapped->getPosition();
    // The man's position is in the coordinates of the diagram's own, scaled node. It goes through
    // world coordinates into those of this scene, to which the menu is added.
    if (field && tapped->getParent())
        at = convertToNodeSpace(tapped->getParent()->convertToWorldSpace(at));
    const float W = visibleSize().width;
    // The menu opens a little above the man, by a gap that shrinks with the diagram. If it would
    // pass the top of the screen, it is lowered until it fits.
    float yb = at.y + 20 * s * k;
    if (yb + height > screenTopY() - 12 * s) yb = screenTopY() - 12 * s - height;
    const float x = at.x + 10 * s;
    // On a width of 500 at scale 1 the limits are 280 and 250. A man 300 from the left (310 with
    // the gap) gets the menu on his left, one at 250 (260) gets it centred on the screen, and one
    // at 100 has it on his right.
    if (x - screenLeftX() > 0.56f * W) {
        menu->setAnchorPoint({1, 0});
        menu->setPosition(at.x - 20 * s, yb);
    } else if (x - screenLeftX() > 0.5f * W) {
        menu->setAnchorPoint({0.5f, 0});
        menu->setPosition(screenCenterX(), yb + 10 * s);
    } else {
        menu->setAnchorPoint({0, 0});
        menu->setPosition(x, yb);
    }
}

void OffensiveScene::clickCoachOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    const float s = deviceScale();
    callscreen::rememberMenuButton(this, tapped, 1000);
    std::vector<std::pair<std::string, kv::Control::Handler>> rows;
    if (game.hard_core && runOrPass())
        rows.push_back(
            {"Formation: " +
                 std::string(
                     formation_str[std::clamp<int>(call().formation, 0, kNumOffFormations - 1)]),
             HF(&OffensiveScene::clickFormationButton)});
    rows.push_back(
        {"Play: " + getPlayString(&call()), HF(&OffensiveScene::clickOffcallPlayButton)});
    rows.push_back({"Ask for Advice", HF(&OffensiveScene::clickAdvice)});
    rows.push_back({"Suggest a Play for Me!", HF(&OffensiveScene::clickSuggestPlay)});
    rows.push_back({game.hard_core ? "Switch to Casual Play" : "Switch to Hard Core",
                    HF(&OffensiveScene::clickDifficulty)});
    rows.push_back({"SIM Rest of the Game", HF(&KvoBaseLayer::clickSimRestOfGame)});
    const float height = 29 * s * rows.size() + 4 * s;
    kv::Scale9Sprite* menu = openMenu(184 * s, height);
    float y = height - 2 * s;
    static const char* kNames[6] = {"formation", "play", "advice", "suggest", "difficulty", "sim"};
    // The names run parallel to the rows. Without the formation row, rows[0] is the play, so
    // counting starts at name 1. The condition must stay the same as the one that adds that row
    // above.
    const int offset = (game.hard_core && runOrPass()) ? 0 : 1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string name = kNames[k + offset];
        // The style row leaves its info button room at its right, inside the menu.
        KvoFlexButton* b =
            addMenuRow(menu, rows[k].first, y, name == "difficulty" ? 180 * s - 28 * s : 180 * s,
                       28 * s, rows[k].second, name, name != "difficulty");
        // Kept so that the formation and play lists can be placed by the rows of this menu.
        if (name == "formation") formationButton = b;
        if (name == "play") playButton = b;
        if (name == "difficulty" && b) {
            KvoFlexButton* info = KvoFlexButton::createInfoButton(
                this,
                game.hard_core ? HF(&KvoBaseLayer::tapCasualPlayInfo)
                               : HF(&KvoBaseLayer::tapHardCorePlayInfo),
                false, 26 * s);
            if (info) {
                info->setAnchorPoint({1, 1});
                info->setPosition(182 * s, y - s);
                menu->addChild(info, 3, "styleInfo");
            }
        }
        if (name == "sim" && b) b->setValueColor(kRed);
        y -= 29 * s;
    }
    // The fallback is a fixed place at the lower left, for a sender that is no node.
    const kv::Vec2 at =
        tapped ? tapped->getPosition() : kv::Vec2(screenLeftX() + 14 * s, screenBottomY() + 54 * s);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(at.x + 10 * s, at.y + 20 * s);
    addChild(menu, 11, "playerMenu");
}

void OffensiveScene::clickReportsOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    const float s = deviceScale();
    // The mark for this menu; retapOriginalDiagramButton leaves it closed.
    popupSubject = 1001;
    kv::Scale9Sprite* menu = openMenu(184 * s, 29 * s * callscreen::kReportRows + 4 * s);
    callscreen::addReportRows(menu, this, HF(&OffensiveScene::clickCurrentSituation),
                              HF(&OffensiveScene::clickPreviousPlay),
                              HF(&OffensiveScene::clickInjuries));
    const kv::Vec2 at =
        tapped ? tapped->getPosition() : kv::Vec2(screenRightX() - 19 * s, screenTopY() - 65 * s);
    menu->setAnchorPoint({1, 1});
    float top = std::min(at.y + 28 * s, screenTopY());
    menu->setPosition(at.x - 10 * s, top);
    addChild(menu, 11, "playerMenu");
}

void OffensiveScene::switchToBallCarrierFromDiagram(kv::Ref* sender, Event) {
    // Held to 0 to 10, the eleven places of the offence.
    const int slot = std::clamp(nameNumber(sender), 0, 10);
    const int role = roleOfSlot(slot);
    giveBallTo(slot, role);
    updatePlaycallingDiagram(true);
}

void OffensiveScene::selectBcMotionOnDiagram(kv::Ref* sender, Event) {
    const int role = roleOfSlot(nameNumber(sender));
    if (role == kRoleFL) toggleFlankerMotion(1);
    if (role == kRoleFL2) toggleFlankerMotion(2);
    buttontype_selected = kOffEditMotion;
    updatePlaycallingDiagram(true);
    // Follows the redrawing, because the menu attaches to the man's button in the new diagram, and
    // he may stand elsewhere once he is in motion.
    retapOriginalDiagramButton();
}

void OffensiveScene::clickBcBlockOnDiagram(kv::Ref* sender, Event) {
    const int slot = nameNumber(sender);
    // Replaces the role kept by the menu with the man's slot.
    popupSubject = slot;
    setBlocking(slot, 1);
    updatePlaycallingDiagram(true);
}

void OffensiveScene::clickBlockOnDiagram(kv::Ref*, Event) {
    // The subject is the slot stored when the route list was opened. This sets blocking and does
    // not toggle it, so tapping the marked row again leaves it on.
    setBlocking(popupSubject, 1);
    removeDialogTouchLayer();
    updatePlaycallingDiagram(true);
}

void OffensiveScene::clickHotOnDiagram(kv::Ref*, Event) {
    makeHalfbackHot();
    removeDialogTouchLayer();
    updatePlaycallingDiagram(true);
}
