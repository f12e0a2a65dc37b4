/*
 * Lets the coach call a defense by picking one preset strategy, or one rush against a kick. The
 * live call is curr_defcall, and no copy of the chosen strategy is kept here: captions, tabs and
 * lists work it out again from that call through determineDefensiveStrategy. A tap on a group or
 * strategy therefore writes the preset into curr_defcall first, then runs set_defense and
 * list_defcall, and rebuilds the display last. When interfaceMode is 1 the choice is made in popup
 * menus over the diagram; otherwise it is made in the tabbed panel.
 */
#include "screens/play/casual_defensive_scene.h"

#include <algorithm>

#include "core/choice_buttons.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/call_screen_parts.h"
#include "ui/button_config.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

using callscreen::HF;
using callscreen::kRed;

// Bounds the tapped group number and sets the group list's height. The list itself is filled from
// a literal {0, 1}, so a new group needs both changed.
constexpr int kNumGroups = 2;
// The strategy panel is sized for this many rows, and a group with more codes is cut off here.
constexpr int kStrategiesPerGroup = 5;

bool facingPunt() {
    return game.offcall.kind == kKindPunt;
}

// Against a kick, focus is an index into kick_buttons. Only 0 to 2 are accepted, and the range is
// tested before the array is read; any other value, or a missing caption, shows as "?".
std::string rushCaption() {
    const int i = curr_defcall->focus;
    if (i < 0 || i > 2 || !kick_buttons[i].caption) return "?";
    return kick_buttons[i].caption;
}

using callscreen::keepListOnScreen;
using callscreen::listPanel;

}  // namespace

bool CasualDefensiveScene::init() {
    return DefensiveScene::init();
}

// ---- the call ----

void CasualDefensiveScene::prelogic() {
    // The call is finalized before it is matched to a preset, so the match is made on the
    // finalized values.
    tweakDefensiveCall();
    // A call that matches no preset (one made in a hard-core game) becomes
    // its nearest one, so the screen always shows one of the ten.
    assignDefensiveStrategy(determineDefensiveStrategy(), curr_defcall);
    buttontype_selected = 1;
    render_dc();
}

void CasualDefensiveScene::tweakDefensiveCall() {
    finalizeLiteDefense();
}

std::string CasualDefensiveScene::strategyCaption() {
    // The brackets around the choice matter: + binds tighter than ?:, so without them a punt would
    // show "Punt: " with no rush after it.
    if (facingKick()) return (facingPunt() ? "Punt: " : "FG: ") + rushCaption();
    return defensiveStrategyString(determineDefensiveStrategy());
}

// Leaves out the "Punt: " or "FG: " prefix that strategyCaption adds, since createTabbedPanel
// already names the kick in the tab's heading.
std::string CasualDefensiveScene::formationTabText() {
    if (facingKick()) return rushCaption();
    return defensiveStrategyString(determineDefensiveStrategy());
}

void CasualDefensiveScene::updateFormationButton() {
    if (formationButton) {
        formationButton->setValueString(strategyCaption());
        // The longer titles ("Focus on Outside Runs") are drawn smaller
        // rather than under the button's arrow.
        if (kv::Label* v = formationButton->getValueLabel()) {
            // Back to full size before fitting, so a short title that follows a long one does not
            // start from the shrunken scale.
            v->setScale(1.0f);
            fitLabelWidth(v, formationButton->getContentSize().width - 30 * deviceScale());
        }
    }
    // With interfaceMode 1 the button is a menu row on the diagram, and the tab text is left
    // alone.
    if (interfaceMode != 1) updateFormationTab();
}

void CasualDefensiveScene::updateFormationTab() {
    callscreen::setTabText(tabValueLabels[0], formationTabText(),
                           callscreen::tabTextScale(true, false));
}

void CasualDefensiveScene::clickStrategyButton(kv::Ref*, Event) {
    if (!facingKick()) {
        // The group list, and beside it in the tabs the group's strategies.
        addFormationDialogLayers();
        return;
    }
    // Against a kick the button steps through the rushes.
    int8_t& rush = curr_defcall->focus;
    // Steps 0, 1, 2 and back to 0; a value outside that range, such as -1, also becomes 0. As rush
    // is a reference, this writes straight into the live call.
    rush = static_cast<int8_t>(rush >= 0 && rush < 2 ? rush + 1 : 0);
    updateFormationButton();
    if (currentDiagram) currentDiagram->displayDefensiveFormation(curr_defcall);
}

// The tapped row carries its group number in its node name. A number outside the groups is dropped
// before it can index the strategy table.
void CasualDefensiveScene::clickStrategyCategory(kv::Ref* sender, Event) {
    const int group = callscreen::nameNumber(sender);
    if (group < 0 || group >= kNumGroups) return;
    buttontype_selected = 1;
    // Another group starts from its second preset: Focus on Middle Runs or
    // Defend Short Passes. The current group keeps the strategy.
    if (group != determineDefensiveStrategyCategory())
        assignDefensiveStrategy(casualDefensiveStrategyGroup[group].codes[1], curr_defcall);
    set_defense();
    list_defcall();
    // These are pointers to virtual methods, so the overrides in this class run although
    // DefensiveScene is named. The group list has to come before the strategy list, which returns
    // early without categoryDialog and takes its position from it.
    reopenLists(&DefensiveScene::clickFormationTab, &DefensiveScene::addFormationCategoryDialog,
                &DefensiveScene::addFormationDialog);
    if (interfaceMode != 1) refreshScreen();
}

// The number in the row's name is the strategy's own index, taken from the group's codes, not its
// place in the list. It can therefore be assigned without knowing which group was open.
void CasualDefensiveScene::clickStrategy(kv::Ref* sender, Event) {
    const int index = callscreen::nameNumber(sender);
    if (index < 0 || index >= kNumStrategies) return;
    buttontype_selected = 1;
    assignDefensiveStrategy(index, curr_defcall);
    set_defense();
    list_defcall();
    removeDialogTouchLayer();
    if (interfaceMode == 1) {
        updatePlaycallingDiagram(true);
    } else {
        // A null sender is fine here because clickFormationTab ignores both of its arguments.
        clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
        refreshScreen();
    }
}

void CasualDefensiveScene::clickStrategyInfo(kv::Ref* sender, Event) {
    // Info buttons are named "info" plus the strategy index, so "info7" has to read as 7 here. The
    // call itself is not changed.
    const int index = callscreen::nameNumber(sender);
    if (index < 0 || index >= kNumStrategies) return;
    openDetails(11, index);
}

// ---- the two tabs ----

void CasualDefensiveScene::createTabbedPanel() {
    const char* heading = facingPunt()                          ? "Punt Defense"
                          : game.offcall.kind == kKindFieldGoal ? "FG Defense"
                                                                : "Call Your Defense";
    const callscreen::CasualTab tabs[2] = {
        {0, "formationTab", HF(&DefensiveScene::clickFormationTab), heading, "3-4 MTM"},
        {4, "five", HF(&DefensiveScene::clickSituationTab), "Situation", "Running"},
    };
    callscreen::addCasualFrame(this, tabs);
    // There are just two tabs here, numbered 0 and 4, so any other remembered tab number, such as
    // 2, falls back to 0.
    deselectAllTabsExcept(currentDefcallTab == 4 ? 4 : 0);
    addDescriptionPanel(0);
}

void CasualDefensiveScene::clickFormationTab(kv::Ref*, Event) {
    if (!openTab(0)) return;
    const float s = deviceScale();
    if (!facingKick()) {
        // The digits are a placeholder that updateFormationButton replaces at once. The row must
        // be stored in formationButton first, because that is the button the update writes to.
        formationButton =
            addRow("12345678901234567890", 0, HF(&CasualDefensiveScene::clickStrategyButton),
                   "btn_icon_more_up.png", "strategy");
        updateFormationButton();
        suggestButton =
            addRow("Suggest a Play", 4, HF(&DefensiveScene::clickSuggestPlay), "fedora.png", "0");
        if (suggestButton) {
            KvoFlexButton* info = KvoFlexButton::createInfoButton(
                this, HF(&KvoBaseLayer::tapCasualPlayInfo), false, 0);
            if (info) {
                info->setAnchorPoint({0, 0});
                info->setPosition(2 * s, suggestButton->getPositionY() + 4 * s);
                contentPanel->addChild(info, 3, "casualInfo");
            }
        }
    } else {
        // Against a kick there is no list to open, so the row gets the inherited click handler and
        // the redo icon, and no suggestion row is added.
        formationButton = addRow("12345678901234567890", 0,
                                 HF(&DefensiveScene::clickFormationButton), "02-redo.png", "rush");
        updateFormationButton();
    }
    // Called directly as well, because updateFormationButton skips the tab when interfaceMode is
    // 1.
    updateFormationTab();
}

// ---- the lists ----

void CasualDefensiveScene::addFormationCategoryDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    const float h = kNumGroups * 36 * s + 4 * s;
    categoryDialog = listPanel(140 * s, h);
    float x = screenCenterX(), centreY = screenCenterY();
    // On the diagram formationButton is a row of the popup menu, so its position is used only
    // while that menu is open. Otherwise the list stays at the screen's centre.
    if (formationButton && (interfaceMode != 1 || popupMenu)) {
        const kv::Rect r = formationButton->getWorldBoundingBox();
        if (interfaceMode == 1) {
            // Over the open menu, 40s right of the button's left edge, level with it.
            x = r.getMinX() + 40 * s;
            centreY = r.getMidY();
        } else {
            // Beside the button, its top level with the button's, so the
            // list leaves the scoreboard in sight.
            x = r.getMaxX() + s;
            // The position is the list's centre, hence the half height. At scale 1 the list is 2 *
            // 36 + 4 = 76 high, so a button top at 300 gives a centre of 262.
            centreY = r.getMaxY() - h / 2;
        }
    }
    // Both groups, runs and passes.
    fillCasualGroupList(x, centreY, h, {0, 1}, casualDefensiveStrategyGroup,
                        determineDefensiveStrategyCategory(),
                        HF(&CasualDefensiveScene::clickStrategyCategory));
}

void CasualDefensiveScene::addFormationDialog() {
    if (!dialogTouchLayer || !categoryDialog) return;
    const float s = deviceScale();
    dialogTouchLayer->removeChildByName("specificsDialog");
    specificsDialog = nullptr;
    // Slots 8 to 15 belong to the strategy rows. They are cleared so that none still points to a
    // row of the removed list.
    for (int k = 8; k < 16; ++k) listButtons[k] = nullptr;
    const int current = determineDefensiveStrategy();
    const int group = determineDefensiveStrategyCategory(current);
    const code_group_s& g = casualDefensiveStrategyGroup[group];
    const float h = kStrategiesPerGroup * 36 * s;
    specificsDialog = listPanel(140 * s, h);
    const float x = itemListX();
    const float groupTop =
        categoryDialog->getPositionY() + categoryDialog->getContentSize().height / 2;
    // Lines the list up with its group's row, as far as the screen limits allow. With the group
    // list's top at 300 and scale 1, group 1 asks for 300 - 36 - 2 = 262.
    const float top = keepListOnScreen(groupTop - 36 * s * group - 2 * s, h, 28 * s, 32 * s);
    showItemList(x, top);
    float y = h - 1 * s;
    std::vector<KvoFlexButton*> rows;
    for (int k = 0; k < g.count && k < kStrategiesPerGroup; ++k) {
        const int index = g.codes[k];
        KvoFlexButton* b = callscreen::addCasualListRow(
            specificsDialog, defensiveStrategyString(index), y, this,
            HF(&CasualDefensiveScene::clickStrategy), std::to_string(index), false);
        if (b) b->setSelected(index == current);
        listButtons[8 + k] = b;
        rows.push_back(b);
        callscreen::addListInfoButton(specificsDialog, y, this,
                                      HF(&CasualDefensiveScene::clickStrategyInfo),
                                      "info" + std::to_string(index));
        y -= 36 * s;
    }
    callscreen::evenListRows(rows);
}

// ---- the diagram menus ----

KvoFlexButton* CasualDefensiveScene::addStrategyRow(kv::Node* menu, float y, float width) {
    const float s = deviceScale();
    // Against a kick the row steps through the rushes.
    formationButton = addMenuRow(menu, strategyCaption(), y, width, 28 * s,
                                 facingKick() ? HF(&DefensiveScene::clickFormationButton)
                                              : HF(&CasualDefensiveScene::clickStrategyButton),
                                 facingKick() ? "rush" : "strategy", !facingKick());
    return formationButton;
}

void CasualDefensiveScene::clickCoachOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    const float s = deviceScale();
    callscreen::rememberMenuButton(this, tapped, 1000);
    // Room for five rows 29 apart plus a margin of 4, or 149 at scale 1. A row added below needs
    // the 5 raised too.
    const float height = 5 * 29 * s + 4 * s;
    openMenu(184 * s, height);
    if (!popupMenu) return;
    float y = height - 2 * s;
    addStrategyRow(popupMenu, y, 180 * s);
    y -= 29 * s;
    const bool hard = game.hard_core != 0;
    KvoFlexButton* difficulty = addMenuRow(
        popupMenu, hard ? "Switch to Casual Play" : "Switch to Hard Core", y, 180 * s - 28 * s,
        28 * s, HF(&DefensiveScene::clickDifficulty), "difficulty", false);
    if (difficulty) {
        // The info button explains the style the row would switch to, not the current one. The row
        // is made 28 narrower to leave it space.
        KvoFlexButton* info = KvoFlexButton::createInfoButton(
            this,
            hard ? HF(&KvoBaseLayer::tapCasualPlayInfo) : HF(&KvoBaseLayer::tapHardCorePlayInfo),
            false, 26 * s);
        if (info) {
            info->setAnchorPoint({1, 1});
            info->setPosition(182 * s, y - s);
            popupMenu->addChild(info, 3, "styleInfo");
        }
    }
    y -= 29 * s;
    addMenuRow(popupMenu, "Ask for Advice", y, 180 * s, 28 * s, HF(&DefensiveScene::clickAdvice),
               "advice", true);
    y -= 29 * s;
    addMenuRow(popupMenu, "Suggest a Play for Me!", y, 180 * s, 28 * s,
               HF(&DefensiveScene::clickSuggestPlay), "suggest", true);
    y -= 29 * s;
    if (KvoFlexButton* sim = addMenuRow(popupMenu, "SIM Rest of the Game", y, 180 * s, 28 * s,
                                        HF(&KvoBaseLayer::clickSimRestOfGame), "sim", true))
        sim->setValueColor(kRed);
    // Beside the coach icon, on the side of the screen that has room.
    const kv::Vec2 at = tapped ? tapped->getPosition() : popupPosition;
    const kv::Size vs = visibleSize();
    // Past three quarters of the visible width the menu is anchored by its right edge and opens
    // leftward. With a width of 400, that starts beyond 300 from the left edge.
    if (at.x - screenLeftX() > 0.75f * vs.width) {
        popupMenu->setAnchorPoint({1, 0});
        popupMenu->setPosition(at.x - 40 * s, at.y + 10 * s);
    } else {
        popupMenu->setAnchorPoint({0, 0});
        popupMenu->setPosition(at.x + 10 * s, at.y + 10 * s);
    }
    callscreen::showMenu(this, popupMenu);
}

void CasualDefensiveScene::clickPlayerOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = tappedDefender(sender);
    if (!tapped) return;
    const float s = deviceScale();
    const float height = 33 * s;
    openMenu(204 * s, height);
    if (!popupMenu) return;
    addStrategyRow(popupMenu, height - 2 * s, 200 * s);
    // Above the man, in screen coordinates of the scaled diagram.
    const float k = fullDiagram ? fullDiagram->getScale() : 1.0f;
    kv::Vec2 at = tappedManPosition(tapped);
    at.y += 30 * s * k;
    if (at.x - screenLeftX() > 0.75f * visibleSize().width) {
        popupMenu->setAnchorPoint({1, 0});
        popupMenu->setPosition(at.x - 20 * s, at.y);
    } else {
        popupMenu->setAnchorPoint({0.5f, 0});
        popupMenu->setPosition(at);
    }
    callscreen::showMenu(this, popupMenu);
}
