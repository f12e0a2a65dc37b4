// The Defense, Coverage, Blitz and Key tabs of the defensive call screen:
// formation, focus, shift and coverage lists, the kick rush, the blitzers,
// the run keys and the double team.
//
// Every row and list button carries the number it stands for as its name;
// rows that share a parent carry a word before the number ("info3"), so a
// name never stands for two buttons. A number read back from a name is
// checked against what the list offered (a formation of the group, a
// coverage, a shift, a man the offence has on the field) before it touches
// the call.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/choice_buttons.h"
#include "core/pass_percentages.h"
#include "core/positions.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/call_screen_parts.h"
#include "screens/play/defensive_scene.h"
#include "ui/button_config.h"
#include "ui/call_texts.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"

namespace {

using callscreen::HF;
using callscreen::kBanner;
using callscreen::kLightBlue;
using callscreen::kRed;

const kv::Color3B kRowGrey(217, 219, 218);

// dc_buttons entries: the shift, then the five blitzers.
constexpr int kShiftEntry = 2;
constexpr int kFirstBlitzEntry = 4;

// Names of the list rows that are not men: the keys and the reasons a
// double team cannot be called.
constexpr int kRowNormalKeys = 11;
constexpr int kRowFlow = 12;
constexpr int kRowNeedsMan = -100;
constexpr int kRowSafetyCovers = -110;
constexpr int kRowSafetyBlitzes = -120;

defcall_s& dc() {
    return DefensiveScene::liveCall();
}
int defence() {
    return DefensiveScene::defendingSide();
}
int offence() {
    return 1 - DefensiveScene::defendingSide();
}

// Stands for a name without a number: no list offers it.
constexpr int kNoNumber = -9999;

// The number a button's name ends with: "12", "-100", "info3".
int nameNumber(kv::Ref* sender) {
    kv::Node* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return kNoNumber;
    const std::string& name = n->getName();
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == name.size() || name.size() - i > 4) return kNoNumber;
    if (i > 0 && name[i - 1] == '-') --i;
    return std::atoi(name.c_str() + i);
}
bool senderNamed(kv::Ref* sender, const char* name) {
    kv::Node* n = dynamic_cast<kv::Node*>(sender);
    return n && n->getName() == name;
}

const char* formationName(int code) {
    return (code >= 0 && code < kNumDefFormations) ? def_formation_str[code] : "?";
}
const char* focusName(int code) {
    return defcall_str[code == kFocusPass ? 1 : 0];
}
const char* coverageName(int code) {
    return (code >= 0 && code <= 2) ? def_coverage_str[code] : "?";
}
const char* shiftName(int code) {
    return (code >= 0 && code < kNumShifts) ? def_shift_str[code] : "?";
}
const char* rushName(int code) {
    const char* c = (code >= 0 && code <= 2) ? kick_buttons[code].caption : nullptr;
    return c ? c : "?";
}
// Prevent, Short Yardage and Goal Line fix the focus and the coverage.
bool fixedFront(int formation) {
    return formation == kDefPrevent || formation == kDefShortYardage || formation == kDefGoalLine;
}
bool shortYardageFront(int formation) {
    return formation == kDefShortYardage || formation == kDefGoalLine;
}
bool oneBackOffence() {
    const int f = game.offcall.formation;
    return f >= kFormOneBack && f <= kFormPistol;
}
bool blitzerAvailable(int i) {
    return dc_buttons[kFirstBlitzEntry + i].state <= kButtonSelected;
}
bool safetyMayBlitz() {
    return curr_pass_assignment[19] == 0 && (dc().focus == kFocusRun || dc().keys == kKeysNormal);
}

// Why the free safety cannot double a receiver now, or null when he can.
const char* doubleTeamReason() {
    if (dc().coverage != kCoverMan) return "Can't, Must be in Man Coverage to Double-Team";
    if (dc().blitz[kBlitzSafety] != 0) return "Can't, Free Safety is Blitzing";
    if (!free_safety()) return "Can't, Safety is covering a receiver (try Nickel formation)";
    return nullptr;
}

// The offence's man in a figure slot, when the line-up has him.
const player_s* offenceMan(int slot) {
    if (!DefensiveScene::offenceManInLineup(slot)) return nullptr;
    return sidePlayer(offence(), game.lineup[offence()][game.roles[slot]]);
}
int offenceRosterSlot(int slot) {
    return game.lineup[offence()][game.roles[slot]];
}

// The men the keys list offers (list entries 0-4 of `bc_choices`), each
// one the offence has on the field.
bool listedMan(int entry) {
    if (entry < 0 || entry >= 5) return false;
    const int slot = game.bc_choices[entry];
    return bc_buttons[entry].state < kButtonHidden && slot < 22 && offenceMan(slot) != nullptr;
}

using callscreen::listPanel;
using callscreen::listRow;
using callscreen::setFittedCaption;

kv::Label* addWrappedLabel(kv::Node* parent, const std::string& text, float width,
                           const kv::Color3B& colour, const kv::Vec2& anchor, const kv::Vec2& at,
                           const std::string& name) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text, kv::TextHAlignment::LEFT,
                                               static_cast<int>(width));
    if (!l) return nullptr;
    l->setColor(colour);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    parent->addChild(l, 3, name);
    return l;
}

}  // namespace

// ---- the Defense and Coverage tabs ----

void DefensiveScene::clickFormationTab(kv::Ref*, Event) {
    if (!openTab(0)) return;
    const float s = deviceScale();
    if (facingKick()) {
        formationButton = addRow("Rush", 0, HF(&DefensiveScene::clickFormationButton),
                                 "02-redo.png", "formation");
        updateFormationButton();
        return;
    }
    formationButton = addRow("Formation", 0, HF(&DefensiveScene::clickFormationButton),
                             "btn_icon_more_up.png", "formation");
    focusButton = addRow("Focus", 1, HF(&DefensiveScene::clickFocusButton), "02-redo.png", "focus");
    shiftButton =
        addRow("Shift", 2, HF(&DefensiveScene::clickShiftButton), "btn_icon_more_up.png", "shift");
    suggestButton =
        addRow("Suggest a Play", 4, HF(&DefensiveScene::clickSuggestPlay), "fedora.png", "0");
    updateFocusButton();
    updateShiftButton();
    if (dc().focus == kFocusRun && dc().shift == kShiftStunt && shiftButton) {
        const kv::Rect r = shiftButton->getBoundingBox();
        addWrappedLabel(contentPanel, "Don't Stunt in Run Defense.", 146 * s, kRed, {0, 1},
                        {2 * s, r.getMinY() - 5 * s}, "stuntWarning");
    }
    updateFormationButton();
}

void DefensiveScene::clickCoverageTab(kv::Ref*, Event) {
    if (!openTab(1)) return;
    const float s = deviceScale();
    coverageButton = addRow("Coverage", 0, HF(&DefensiveScene::clickCoverageButton),
                            "btn_icon_more_up.png", "coverage");
    kv::Label* note = addWrappedLabel(
        contentPanel, "Note: Only Man coverage allows blitzing and double-teaming receivers",
        146 * s, kBanner, {0, 0.5f}, {2 * s, contentPanel->getContentSize().height / 2},
        "coverageNote");
    suggestButton =
        addRow("Suggest a Play", 4, HF(&DefensiveScene::clickSuggestPlay), "fedora.png", "1");
    // Where the note's lines are taller than half the panel, it stands in the
    // middle of the room between the two rows, drawn smaller if it must.
    if (note && coverageButton && suggestButton) {
        const float top = coverageButton->getBoundingBox().getMinY() - 2 * s;
        const float bottom = suggestButton->getBoundingBox().getMaxY() + 2 * s;
        const float h = note->getContentSize().height * note->getScaleY();
        if (note->getPositionY() - h / 2 < bottom || note->getPositionY() + h / 2 > top) {
            if (h > top - bottom && h > 0)
                note->setScale(
                    std::max(note->getScaleY() * (top - bottom) / h, minimumLabelScale(note)));
            note->setPositionY((top + bottom) / 2);
        }
    }
    updateCoverageButton();
    updateCoverageTab();
}

// ---- captions ----

void DefensiveScene::updateFormationButton() {
    if (formationButton) {
        std::string text;
        if (game.offcall.kind == kKindPunt)
            text = std::string("Punt: ") + rushName(dc().focus);
        else if (game.offcall.kind == kKindFieldGoal)
            text = std::string("FG: ") + rushName(dc().focus);
        else
            text = std::string("Formation: ") + formationName(dc().formation);
        setFittedCaption(formationButton, text);
    }
    if (interfaceMode != 1) updateFormationTab();
}

void DefensiveScene::updateFocusButton() {
    if (!focusButton) return;
    setFittedCaption(focusButton, std::string("Focus on ") + focusName(dc().focus));
    focusButton->setEnabled(!fixedFront(dc().formation));
}

void DefensiveScene::updateShiftButton() {
    if (!shiftButton) return;
    if (dc_buttons[kShiftEntry].state >= kButtonHidden) {
        setFittedCaption(shiftButton, "Shift: N/A");
        shiftButton->setEnabled(false);
    } else {
        setFittedCaption(shiftButton, std::string("Shift: ") + shiftName(dc().shift));
        shiftButton->setEnabled(true);
    }
}

void DefensiveScene::updateCoverageButton() {
    if (coverageButton) {
        coverageButton->setEnabled(!fixedFront(dc().formation));
        setFittedCaption(coverageButton, coverageName(dc().coverage));
    }
    if (interfaceMode == 1) {
        removeDiagramPlayerPopup();
        updatePlaycallingDiagram(true);
    } else if (facingRunOrPass()) {
        callscreen::setTabText(tabValueLabels[1], coverageName(dc().coverage),
                               callscreen::tabTextScale(false, false));
    }
}

// ---- the buttons ----

void DefensiveScene::clickFormationButton(kv::Ref*, Event) {
    if (!facingKick()) {
        addFormationDialogLayers();
        return;
    }
    // The rush steps Normal, Heavy, Watch For Fake; the rules keep the rush
    // a forced kick try demands.
    stepKickRush();
    if (reopenDiagramMenu()) return;
    updateFormationButton();
    if (currentDiagram) currentDiagram->displayDefensiveFormation(&dc());
}

void DefensiveScene::clickFocusButton(kv::Ref*, Event) {
    if (fixedFront(dc().formation)) return;
    toggleDefensiveFocus();
    if (reopenDiagramMenu()) return;
    updateFocusButton();
    refreshScreen();
    // The stunt warning follows the focus.
    if (currentDefcallTab == 0) clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void DefensiveScene::clickShiftButton(kv::Ref*, Event) {
    addDefShiftDialogLayers();
}

void DefensiveScene::clickCoverageButton(kv::Ref*, Event) {
    addCoverageDialogLayers();
}

// ---- the lists ----

// Where a list opens beside the button that opened it: right of a tab row,
// or beside the row of the open diagram menu; `top` is the list's top.
static void besideButton(const DefensiveScene* screen, const KvoFlexButton* b, float h, float& x,
                         float& top) {
    const float s = deviceScale();
    x = screenCenterX() - 70 * s;
    top = screenCenterY() + h / 2;
    if (interfaceMode == 1) {
        if (screen->popupMenu && b && b->getParent() == screen->popupMenu) {
            const kv::Rect r = b->getWorldBoundingBox();
            x = r.getMaxX() + s;
            top = r.getMidY() + h / 2;
        }
    } else if (b) {
        const kv::Rect r = b->getWorldBoundingBox();
        x = r.getMaxX() + s;
        top = r.getMidY() + h / 2;
    }
    // Keep the list and its info buttons inside the screen's width.
    const float right = screenLeftX() + visibleSize().width - 2 * s;
    if (x + 140 * s + 34 * s > right) x = right - 140 * s - 34 * s;
}

void DefensiveScene::addFormationCategoryDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    for (int i = 0; i < 8; ++i) listButtons[i] = nullptr;
    const float h = 3 * 36 * s + 4 * s;
    categoryDialog = listPanel(140 * s, h);
    float x, top;
    besideButton(this, formationButton, h, x, top);
    if (interfaceMode != 1 && formationButton)
        top = formationButton->getWorldBoundingBox().getMaxY();
    // Room on the right for the formation list and its info buttons.
    const float right = screenLeftX() + visibleSize().width - 2 * s;
    if (x + 140 * s + 174 * s > right) x = std::max(screenLeftX() + 2 * s, right - 314 * s);
    top = callscreen::keepListOnScreen(top, h, 28 * s, 24 * s);
    showGroupList({0, 1}, x, top);
    const int current = determineDefensiveFormationCategory(dc().formation);
    float y = h - 2 * s;
    for (int g = 0; g < 3; ++g) {
        KvoFlexButton* b =
            listRow(categoryDialog, hardCoreDefensiveFormationGroup[g].name, y, 136 * s, this,
                    HF(&DefensiveScene::clickFormationCategory), std::to_string(g), true, 34 * s);
        if (b) b->setSelected(g == current);
        listButtons[g] = b;
        y -= 36 * s;
    }
}

// A list's height: a row of 34 with 2 between rows, the panel's edges
// closing on the first and last rows.
static float itemListHeight(size_t rows) {
    return std::max<size_t>(rows, 1) * 36 * deviceScale() - 2 * deviceScale();
}

// A list of codes beside the group list or the button: rows named by their
// code with an info button each ("info<code>").
static kv::Scale9Sprite* addSpecificsList(DefensiveScene* screen,
                                          const std::vector<std::string>& rows,
                                          const std::vector<int>& codes, int selected, float x,
                                          float top, kv::Control::Handler pick,
                                          kv::Control::Handler info) {
    const float s = deviceScale();
    const float h = itemListHeight(rows.size());
    kv::Scale9Sprite* panel = listPanel(140 * s, h);
    top = callscreen::keepListOnScreen(top, h, 28 * s, 32 * s);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(x, top);
    screen->dialogTouchLayer->addChild(panel, 3, "specificsDialog");
    for (int i = 8; i < 16; ++i) screen->listButtons[i] = nullptr;
    float y = h;
    for (size_t k = 0; k < rows.size(); ++k) {
        KvoFlexButton* b = listRow(panel, rows[k], y, 136 * s, screen, pick,
                                   std::to_string(codes[k]), false, 34 * s);
        if (b) b->setSelected(codes[k] == selected);
        if (k < 8) screen->listButtons[8 + k] = b;
        if (info)
            callscreen::addListInfoButton(panel, y, screen, info,
                                          "info" + std::to_string(codes[k]));
        y -= 36 * s;
    }
    return panel;
}

void DefensiveScene::addFormationDialog() {
    if (!dialogTouchLayer || !categoryDialog) return;
    dialogTouchLayer->removeChildByName("specificsDialog");
    const int group = std::clamp(determineDefensiveFormationCategory(dc().formation), 0, 2);
    const code_group_s& g = hardCoreDefensiveFormationGroup[group];
    std::vector<std::string> rows;
    std::vector<int> codes;
    for (int k = 0; k < g.count && k < 7; ++k) {
        rows.push_back(formationName(g.codes[k]));
        codes.push_back(g.codes[k]);
    }
    const float h = itemListHeight(rows.size());
    const float x = categoryDialog->getPositionX() + categoryDialog->getContentSize().width;
    const float top =
        categoryDialog->getPositionY() - categoryDialog->getContentSize().height / 2 + h / 2;
    specificsDialog = addSpecificsList(this, rows, codes, dc().formation, x, top,
                                       HF(&DefensiveScene::clickFormation),
                                       HF(&DefensiveScene::clickFormationInfo));
}

void DefensiveScene::addDefShiftDialogLayers() {
    addDialogTouchLayer();
    addDefShiftDialog();
}

// The list of a name table's entries (codes 0 to count - 1) beside the
// button that opened it, in place of any open list.
static void addTableList(DefensiveScene* screen, const char* const* names, int count,
                         const char* prefix, const KvoFlexButton* beside, int selected,
                         kv::Control::Handler pick, kv::Control::Handler info) {
    if (!screen->dialogTouchLayer) return;
    screen->removeDialogs();
    std::vector<std::string> rows;
    std::vector<int> codes;
    for (int k = 0; k < count; ++k) {
        rows.push_back(std::string(prefix) + names[k]);
        codes.push_back(k);
    }
    float x, top;
    besideButton(screen, beside, itemListHeight(rows.size()), x, top);
    screen->specificsDialog = addSpecificsList(screen, rows, codes, selected, x, top, pick, info);
}

void DefensiveScene::addDefShiftDialog() {
    addTableList(this, def_shift_str, kNumShifts, "Shift: ", shiftButton, dc().shift,
                 HF(&DefensiveScene::clickShift), HF(&DefensiveScene::clickShiftInfo));
}

void DefensiveScene::addCoverageDialogLayers() {
    addDialogTouchLayer();
    addCoverageDialog();
}

void DefensiveScene::addCoverageDialog() {
    addTableList(this, def_coverage_str, 3, "", coverageButton, dc().coverage,
                 HF(&DefensiveScene::clickCoverage), HF(&DefensiveScene::clickCoverageInfo));
}

// ---- the list handlers ----

void DefensiveScene::clickFormationCategory(kv::Ref* sender, Event) {
    const int g = nameNumber(sender);
    if (g < 0 || g > 2) return;
    buttontype_selected = kDefEditFormation;
    if (g != determineDefensiveFormationCategory(dc().formation)) {
        chooseDefensiveElement(&defcall_s::formation, hardCoreDefensiveFormationGroup[g].codes[0],
                               defence());
    }
    list_defcall();
    reopenLists(&DefensiveScene::clickFormationTab, &DefensiveScene::addFormationCategoryDialog,
                &DefensiveScene::addFormationDialog);
    if (interfaceMode != 1) refreshScreen();
}

void DefensiveScene::clickFormation(kv::Ref* sender, Event) {
    const int code = nameNumber(sender);
    // Only the formations the groups offer (the Flex is in none).
    if (code_group_of(hardCoreDefensiveFormationGroup, 3, code) < 0) return;
    buttontype_selected = kDefEditFormation;
    chooseDefensiveElement(&defcall_s::formation, code, defence());
    list_defcall();
    removeDialogTouchLayer();
    if (reopenDiagramMenu()) return;
    clickFormationTab(nullptr, Event::TOUCH_UP_INSIDE);
    refreshScreen();
}

// A pick from a list of `count` codes goes into the field of the live and
// the default call; false for a name that is none of the codes.
static bool takeListPick(kv::Ref* sender, int count, int edit, int8_t defcall_s::*field) {
    const int code = nameNumber(sender);
    if (code < 0 || code >= count) return false;
    buttontype_selected = edit;
    chooseDefensiveElement(field, code, defence());
    return true;
}

// After a pick the list closes: the diagram's menu opens again, or the
// tabs show the picked value on its button and the tab it belongs to.
void DefensiveScene::closeListAndShow(void (DefensiveScene::*update)(),
                                      void (DefensiveScene::*tab)(kv::Ref*, Event)) {
    removeDialogTouchLayer();
    if (reopenDiagramMenu()) return;
    (this->*update)();
    refreshScreen();
    (this->*tab)(nullptr, Event::TOUCH_UP_INSIDE);
}

void DefensiveScene::clickShift(kv::Ref* sender, Event) {
    if (!takeListPick(sender, kNumShifts, kDefEditShift, &defcall_s::shift)) return;
    list_defcall();
    closeListAndShow(&DefensiveScene::updateShiftButton, &DefensiveScene::clickFormationTab);
}

void DefensiveScene::clickCoverage(kv::Ref* sender, Event) {
    if (!takeListPick(sender, 3, kDefEditCoverage, &defcall_s::coverage)) return;
    closeListAndShow(&DefensiveScene::updateCoverageButton, &DefensiveScene::clickCoverageTab);
}

void DefensiveScene::clickFormationInfo(kv::Ref* sender, Event) {
    openDetails(6, nameNumber(sender));
}

void DefensiveScene::clickShiftInfo(kv::Ref* sender, Event) {
    openDetails(7, nameNumber(sender));
}

void DefensiveScene::clickCoverageInfo(kv::Ref* sender, Event) {
    openDetails(8, nameNumber(sender));
}

// ---- the kick defence panels no screen path builds ----

void DefensiveScene::addFieldgoalDefenseButtons() {
    const float s = deviceScale();
    for (int i = 0; i < 3; ++i) {
        fieldGoalRushButtons[i] = nullptr;
        kv::Label* l = kv::Label::createWithBMFont(smallFont, rushName(i));
        if (!l) continue;
        KvoButtonAndLabel* b = KvoButtonAndLabel::createRadioButton(
            l, this, HF(&DefensiveScene::clickFieldgoalDefense));
        if (!b) continue;
        b->setPosition(screenCenterX() - 60 * s, screenCenterY() + (1 - i) * 30 * s);
        contentRoot->addChild(b, 5, std::to_string(i));
        fieldGoalRushButtons[i] = b;
    }
    updateFieldgoalDefenseButtons();
}

void DefensiveScene::clickFieldgoalDefense(kv::Ref* sender, Event) {
    const int rush = nameNumber(sender);
    if (rush < 0 || rush > 2) return;
    setKickRush(rush);
    updateFieldgoalDefenseButtons();
}

void DefensiveScene::updateFieldgoalDefenseButtons() {
    for (int i = 0; i < 3; ++i)
        if (auto* b = dynamic_cast<KvoButtonAndLabel*>(fieldGoalRushButtons[i]))
            b->setSelected(i == dc().focus);
}

void DefensiveScene::addPuntDefenseButtons() {
    const float s = deviceScale();
    KvoButtonConfig c = doubleButtonConfig();
    c.width = 190 * s;
    c.captionText = "TYPE OF RUSH";
    c.valueText = rushName(dc().focus);
    puntRushButton = KvoFlexButton::create(c, this, HF(&DefensiveScene::clickPuntRushButton));
    if (!puntRushButton) return;
    puntRushButton->setPosition(screenCenterX(), screenCenterY() + 20 * s);
    contentRoot->addChild(puntRushButton, 5, "puntRush");
    updatePuntDefenseButtons();
}

void DefensiveScene::clickPuntRushButton(kv::Ref*, Event) {
    stepKickRush();
    updatePuntDefenseButtons();
}

void DefensiveScene::updatePuntDefenseButtons() {
    if (puntRushButton) puntRushButton->setValueString(rushName(dc().focus));
}

void DefensiveScene::displayMessage() {
    if (game.offcall.kind != kKindFieldGoal && game.offcall.kind != kKindPunt) return;
    addHeader(sideTeamName(defence()) +
                  (game.offcall.kind == kKindFieldGoal ? ", FG DEFENSE" : ", PUNT DEFENSE"),
              false);
}

// ---- the Blitz tab ----

void DefensiveScene::clickBlitzTab(kv::Ref*, Event) {
    if (!openTab(2)) return;
    const float s = deviceScale();
    lolbButton = lilbButton = rilbButton = rolbButton = safetyButton = nullptr;
    if (dc().coverage != kCoverMan) {
        kv::Label* l = addWrappedLabel(
            contentPanel,
            "In KVO, blitzing is allowed only in Man coverage.  If you want to blitz, first "
            "change your coverage.\n\nBlitzing from Zone coverage will be added in a future "
            "update.",
            146 * s, kRed, {0, 1}, {2 * s, contentTop}, "blitzNote");
        KvoButtonConfig c = singleButtonConfig();
        c.graphicName.clear();
        c.valueText = "Ok, Switch to Man Coverage";
        KvoFlexButton* b =
            KvoFlexButton::create(c, this, HF(&DefensiveScene::clickSwitchToManCoverage));
        if (b) setFittedCaption(b, c.valueText);
        // A caption that one line draws much smaller than the note goes onto
        // two lines of a taller button where the note leaves the room for it.
        if (kv::Label* v = b ? b->getValueLabel() : nullptr;
            l && v && v->getScaleX() < kLeastFittedScale) {
            const float line = float(v->font()->lineHeight());
            const float tall = 2 * line + 6 * s;
            if (l->getContentSize().height * l->getScaleY() + 12 * s + tall + 2 * s <= contentTop) {
                c.height = tall;
                if (KvoFlexButton* two = KvoFlexButton::create(
                        c, this, HF(&DefensiveScene::clickSwitchToManCoverage))) {
                    b = two;
                    if ((v = b->getValueLabel()))
                        fitLabelInBox(v, c.width - v->getPositionX() - 4 * s, 2 * line);
                }
            }
        }
        if (b) {
            // On the smallest screens the note is drawn smaller so that the
            // button stays above the panel's bottom edge.
            const float bh = b->getContentSize().height;
            if (l) {
                const float room = contentTop - 12 * s - bh - 2 * s;
                const float lh = l->getContentSize().height;
                if (lh > room && lh > 0) l->setScale(std::max(room / lh, minimumLabelScale(l)));
            }
            const float below = l ? l->getBoundingBox().getMinY() : contentTop;
            b->setAnchorPoint({0, 1});
            b->setPosition(2 * s, below - 12 * s);
            contentPanel->addChild(b, 3, "blitz");
        }
        return;
    }
    if (shortYardageFront(dc().formation)) {
        addWrappedLabel(contentPanel,
                        "In Short Yardage and Goal Line, your linebackers are already firing "
                        "forward, so no need to blitz.",
                        146 * s, kRed, {0, 1}, {2 * s, contentTop}, "blitzNote");
        return;
    }
    int row = 0;
    auto add = [&](const char* text, const char* name, kv::Control::Handler fn) {
        KvoButtonConfig c = singleButtonConfig();
        c.graphicName = "02-redo.png";
        c.valueText = text;
        KvoFlexButton* b = KvoFlexButton::create(c, this, fn);
        if (!b) return b;
        b->setAnchorPoint({0, 1});
        b->setPosition(2 * s, contentTop - row * 37 * s);
        contentPanel->addChild(b, 3, name);
        ++row;
        return b;
    };
    if (blitzerAvailable(kBlitzLOLB))
        lolbButton = add("LOLB BLITZING", "lolb", HF(&DefensiveScene::clickLolbButton));
    if (blitzerAvailable(kBlitzMLB))
        lilbButton = add("LILB BLITZING", "lilb", HF(&DefensiveScene::clickLilbButton));
    if (blitzerAvailable(kBlitzRILB))
        rilbButton = add("RILB BLITZING", "rilb", HF(&DefensiveScene::clickRilbButton));
    if (blitzerAvailable(kBlitzROLB))
        rolbButton = add("ROLB BLITZING", "rolb", HF(&DefensiveScene::clickRolbButton));
    if (blitzerAvailable(kBlitzSafety) && safetyMayBlitz())
        safetyButton = add("SAFETY BLITZING", "safety", HF(&DefensiveScene::clickSafetyButton));
    updateBlitzButtons();
}

void DefensiveScene::updateBlitzButtons() {
    updateLolbButton();
    updateLilbButton();
    updateRilbButton();
    updateRolbButton();
    updateSafetyButton();
}

// One blitzer's button: "<who>: Yes" or "No", selected while he blitzes,
// shown only in man coverage with the blitzer available.
static void updateBlitzer(KvoFlexButton* b, const std::string& who, int i) {
    if (!b) return;
    const bool on = DefensiveScene::liveCall().blitz[i] != 0;
    setFittedCaption(b, who + (on ? ": Yes" : ": No"));
    b->setSelected(on);
    b->setVisible(DefensiveScene::liveCall().coverage == kCoverMan && blitzerAvailable(i));
}

void DefensiveScene::updateLolbButton() {
    updateBlitzer(lolbButton, "LOLB", kBlitzLOLB);
}

void DefensiveScene::updateLilbButton() {
    const char* who = dc_buttons[kFirstBlitzEntry + kBlitzMLB].caption;
    updateBlitzer(lilbButton, who ? who : "LILB", kBlitzMLB);
}

void DefensiveScene::updateRilbButton() {
    updateBlitzer(rilbButton, "RILB", kBlitzRILB);
}

void DefensiveScene::updateRolbButton() {
    updateBlitzer(rolbButton, "ROLB", kBlitzROLB);
}

void DefensiveScene::updateSafetyButton() {
    if (!safetyButton) return;
    const bool on = dc().blitz[kBlitzSafety] != 0;
    setFittedCaption(safetyButton, on ? "SAFETY: Yes" : "SAFETY: No");
    safetyButton->setSelected(on);
    safetyButton->setEnabled(safetyMayBlitz());
}

// Blitzer i (LOLB, LILB or MLB, RILB, ROLB, safety) starts or stops, and
// the side's blitz memory takes the new flag.
static void toggleBlitzer(DefensiveScene* screen, int i) {
    switchBlitzer(i, defence());
    screen->refreshScreen();
    if (interfaceMode == 1) {
        screen->updatePlaycallingDiagram(true);
        screen->retapOriginalDiagramButton();
    } else {
        screen->updateBlitzButtons();
    }
}

void DefensiveScene::clickLolbButton(kv::Ref*, Event) {
    toggleBlitzer(this, kBlitzLOLB);
}

void DefensiveScene::clickLilbButton(kv::Ref*, Event) {
    toggleBlitzer(this, kBlitzMLB);
}

void DefensiveScene::clickRilbButton(kv::Ref*, Event) {
    toggleBlitzer(this, kBlitzRILB);
}

void DefensiveScene::clickRolbButton(kv::Ref*, Event) {
    toggleBlitzer(this, kBlitzROLB);
}

void DefensiveScene::clickSafetyButton(kv::Ref*, Event) {
    toggleBlitzer(this, kBlitzSafety);
}

void DefensiveScene::clickBlitzNone(kv::Ref*, Event) {
    setAllBlitzers(false);
    refreshScreen();
    if (interfaceMode != 1) updateBlitzButtons();
}

void DefensiveScene::clickBlitzAll(kv::Ref*, Event) {
    setAllBlitzers(true);
    refreshScreen();
    if (interfaceMode != 1) updateBlitzButtons();
}

void DefensiveScene::clickInvalidBlitz(kv::Ref*, Event) {
    DialogConfig_s c = noteConfig(
        "Blitzing and Coverage",
        "Blitzing is currently limited to Man coverage, but Zone Blitz will be added in a 2015 "
        "update.  Be aware that blitzing in zone coverages is risky, but can also pay off!\n\nFor "
        "now, if you want to blitz, switch to Man coverage.",
        300);
    openDialog(c);
}

// ---- the Key tab ----

// Where the Key tab's parts go.
struct DefensiveScene::KeyTab {
    float s;  ///< the device scale
    float pw, ph;
    /// Columns: name, position, then the five ratings (right-aligned stops).
    float stops[7];
    float rightEnd;
    float rowH;
    float top;
    bool pass;
};

/// One row of the Key tab: a key, the double team's "nobody", or a man.
struct DefensiveScene::KeyRow {
    std::string text;
    int name;
    bool on;
    int slot;  ///< the offence's figure slot of a man's row, -1 otherwise
};

void DefensiveScene::clickKeyTab(kv::Ref*, Event) {
    if (interfaceMode == 1 || !contentPanel) return;
    const float s = deviceScale();
    deselectAllTabsExcept(3);
    emptyContent();
    const float ph = contentPanel->getContentSize().height;
    const KeyTab t{s,          contentPanel->getContentSize().width,
                   ph,         {137 * s, 185 * s, 219 * s, 253 * s, 287 * s, 335 * s, 347 * s},
                   347 * s,    26 * s,
                   ph - 4 * s, dc().focus == kFocusPass};
    addKeyHeader(t);
    const char* reason = t.pass ? doubleTeamReason() : nullptr;
    const float tableH = addKeyRows(t, keyRows(t.pass, reason));
    if (reason) addKeyWayOut(t, tableH);
    addKeyDiagramAndLegend(t);
    updateKeyTab();
}

void DefensiveScene::addKeyHeader(const KeyTab& t) {
    const float s = t.s;
    kv::Scale9Sprite* header = createPanel(t.rightEnd - 3 * s + 1, t.rowH, 255, kBanner,
                                           "btn_white_rectangle_up.png", false);
    header->setAnchorPoint({0, 1});
    header->setPosition(2 * s, t.top);
    contentPanel->addChild(header, 3, "header");
    addLabel(header, t.pass ? "Double Team" : "Run Keys", smallFont, 1.0f, kv::Color3B(255, 228, 2),
             4 * s, 13 * s, 2, {0, 0.5f});
    static const char* kHeads[6] = {"Pos", "Str", "Qck", "Spd", "Rec", "Fum%"};
    for (int k = 0; k < 6; ++k)
        addLabel(header, kHeads[k], smallFont, 1.0f, kv::Color3B::WHITE, t.stops[k] - 2 * s, 13 * s,
                 2, {k == 0 ? 0.0f : 1.0f, 0.5f});
}

// The rows: the keys (or the double team's "nobody", or why nobody can be
// doubled), then the men.
std::vector<DefensiveScene::KeyRow> DefensiveScene::keyRows(bool pass, const char* reason) {
    std::vector<KeyRow> rows;
    if (!pass) {
        rows.push_back({"Normal Keys (Conservative, Safe Call)", kRowNormalKeys,
                        dc().keys == kKeysNormal, -1});
        rows.push_back({"Key on Flow (More Aggressive)", kRowFlow, dc().keys == kKeysFlow, -1});
    } else {
        rows.push_back({reason ? reason : "No One (Allows Free Safety to Roam)", kRowNormalKeys,
                        reason != nullptr || dc().keys == kKeysNormal, -1});
    }
    if (!reason) {
        display_bcs(10, dc().focus, dc().focus, 0);
        for (int n = 0; n < 5; ++n) {
            if (!listedMan(n)) continue;
            const int slot = game.bc_choices[n];
            rows.push_back({"", n, dc().keys == kKeysMan && dc().keyed_man == slot, slot});
        }
    }
    return rows;
}

// The table of radio rows under the header; its height.
float DefensiveScene::addKeyRows(const KeyTab& t, const std::vector<KeyRow>& rows) {
    const float s = t.s, rowH = t.rowH;
    const kv::Control::Handler pick =
        t.pass ? HF(&DefensiveScene::clickDoubleTeam) : HF(&DefensiveScene::clickRunKey);
    const float tableH = rowH * static_cast<float>(rows.size()) + 2 * s;
    kv::Scale9Sprite* table = createPanel(t.rightEnd - 3 * s + 1, tableH, 255, kv::Color3B::WHITE,
                                          "btn_white_rectangle_up.png", false);
    table->setAnchorPoint({0, 1});
    table->setPosition(2 * s, t.top - rowH);
    contentPanel->addChild(table, 3, "keyRows");
    float y = tableH - s;
    int shown = 0;
    for (const KeyRow& r : rows) {
        KvoButtonConfig c;
        initButtonConfig(c);
        c.frameName = "btn_white_rectangle_up.png";
        c.width = t.rightEnd - 3 * s + 1;
        c.height = rowH;
        c.fillColor = (shown % 2 == 0) ? kLightBlue : kRowGrey;
        c.teamColors = 0;
        KvoFlexButton* row = KvoFlexButton::create(c, this, pick);
        if (!row) continue;
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        table->addChild(row, 3, std::to_string(r.name));
        addKeyRowCells(t, row, r);
        y -= rowH;
        ++shown;
    }
    return tableH;
}

// A row's radio mark and text; a man's row also his position and ratings.
void DefensiveScene::addKeyRowCells(const KeyTab& t, kv::Node* row, const KeyRow& r) {
    const float s = t.s, rowH = t.rowH;
    const kv::Color3B colour = r.on ? kRed : kv::Color3B::BLACK;
    if (kv::Sprite* mark = kv::Sprite::createWithSpriteFrameName(r.on ? "radio_button_on.png"
                                                                      : "radio_button_off.png")) {
        mark->setAnchorPoint({0, 0.5f});
        mark->setScale(std::min(1.0f, 20 * s / std::max(1.0f, mark->getContentSize().height)));
        mark->setPosition(s, rowH / 2);
        row->addChild(mark, 3, "radio");
    }
    std::string text = r.text;
    float room = t.rightEnd - 24 * s;
    if (r.slot >= 0) {
        const player_s* p = offenceMan(r.slot);
        const int roster = offenceRosterSlot(r.slot);
        text = bcName(*p) + (isBackupOffensivePlayer(roster) ? "*" : "");
        room = t.stops[0] - 22 * s;
        addLabel(row, getShortOffensiveRosterPosition(roster), smallFont, 1.0f, colour,
                 t.stops[0] - 2 * s, rowH / 2, 3, {0, 0.5f});
        const int vals[5] = {p->str, p->qck, p->spd, p->rcv, p->fumble};
        for (int k = 0; k < 5; ++k)
            addLabel(row, std::to_string(vals[k]), smallFont, 1.0f, colour, t.stops[k + 1] - 2 * s,
                     rowH / 2, 3, {1, 0.5f});
    }
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, text)) {
        l->setColor(colour);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(19 * s, rowH / 2);
        fitLabelWidth(l, room);
        row->addChild(l, 3, "text");
    }
}

// One way out of the reason nobody can be doubled, under the table.
void DefensiveScene::addKeyWayOut(const KeyTab& t, float tableH) {
    const float s = t.s;
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName.clear();
    c.width *= 1.5f;
    kv::Control::Handler fn = HF(&DefensiveScene::clickSwitchToManCoverage);
    std::string name = "key";
    if (dc().coverage != kCoverMan) {
        c.valueText = "Switch to Man Coverage";
    } else if (dc().blitz[kBlitzSafety] != 0) {
        c.valueText = "Don't Blitz Free Safety";
        fn = HF(&DefensiveScene::clickDontBlitzSafety);
        name = "dontBlitzSafety";
    } else {
        c.valueText = "Switch to Nickel";
        fn = HF(&DefensiveScene::clickSwitchToNickel);
        name = "nickel";
    }
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, fn)) {
        b->setAnchorPoint({0.5f, 1});
        b->setPosition(2 * s + t.rightEnd / 2, t.top - t.rowH - tableH - 8 * s);
        contentPanel->addChild(b, 3, name);
    }
}

// The diagram at the top right, its legend and the info button under it.
void DefensiveScene::addKeyDiagramAndLegend(const KeyTab& t) {
    const float s = t.s, pw = t.pw, ph = t.ph;
    float diagramBottom = ph - 2 * s;
    const float room = pw - t.rightEnd - 6 * s;
    addCornerDiagram(room, diagramBottom);
    const float legendX = pw - 2 * s - room / 2;
    kv::Scale9Sprite* legendPanel =
        createPanel(room, 64 * s, 255, kv::Color3B::WHITE, "btn_white_up.png", false);
    legendPanel->setAnchorPoint({0.5f, 1});
    legendPanel->setPosition(legendX, diagramBottom - 2 * s);
    contentPanel->addChild(legendPanel, 3, "legendPanel");
    if (kv::Label* legend = kv::Label::createWithBMFont(
            smallFont,
            "Str: Strength\nQck: Quickness\nSpd: Speed\nRec: Receiving/Hands\nFum%: Fumble Pct")) {
        legend->setScale(0.85f);
        legend->setColor(kv::Color3B::BLACK);
        legend->setOpacity(216);
        legend->setAnchorPoint({0, 1});
        legend->setPosition(2 * s, 64 * s - 2 * s);
        legendPanel->addChild(legend, 2, "legend");
        const float lh = legend->getContentSize().height * 0.85f + 4 * s;
        legendPanel->setContentSize({room, lh});
        legend->setPosition(2 * s, lh - 2 * s);
    }
    KvoFlexButton* info =
        KvoFlexButton::createInfoButton(this, HF(&DefensiveScene::clickKeyInfo), false, 0);
    if (info) {
        info->setAnchorPoint({1, 1});
        info->setPosition(pw - 2 * s, legendPanel->getBoundingBox().getMinY() - 2 * s);
        contentPanel->addChild(info, 3, "keyInfo");
    }
}

// The keys or the double team the row `n` stands for goes into the call:
// 11 normal keys (or nobody doubled), 12 the flow, 0-4 the man of that
// list entry. Returns false, leaving the call alone, for a name that is
// none of these or a man the offence does not have on the field.
static bool takeKeyRow(int n, bool run) {
    defcall_s& d = DefensiveScene::liveCall();
    int keys = kKeysNormal;
    int man = 0;
    if (n == kRowNormalKeys) {
        keys = kKeysNormal;
    } else if (run && n == kRowFlow) {
        keys = kKeysFlow;
    } else {
        if (n < 0 || n > 4) return false;
        display_bcs(10, d.focus, d.focus, 0);
        if (!listedMan(n)) return false;
        keys = kKeysMan;
        const int highest = run ? (oneBackOffence() ? 1 : 2) : 5;
        man = std::min<int>(game.bc_choices[n], highest);
    }
    setDefensiveKeys(&d, keys, man);
    return true;
}

// After a key pick: the diagram redrawn with its menu closed and the tapped
// man's menu open again, or the Key tab built again.
void DefensiveScene::showKeyPick() {
    if (interfaceMode == 1) {
        removeDialogTouchLayer();
        updatePlaycallingDiagram(true);
        retapOriginalDiagramButton();
    } else {
        refreshScreen();
        clickKeyTab(nullptr, Event::TOUCH_UP_INSIDE);
    }
}

void DefensiveScene::clickRunKey(kv::Ref* sender, Event) {
    if (!takeKeyRow(nameNumber(sender), true)) return;
    showKeyPick();
}

void DefensiveScene::clickDoubleTeam(kv::Ref* sender, Event) {
    const int n = nameNumber(sender);
    if (interfaceMode == 1 &&
        (n == kRowNeedsMan || n == kRowSafetyCovers || n == kRowSafetyBlitzes)) {
        removeDialogTouchLayer();
        retapOriginalDiagramButton();
        if (n == kRowNeedsMan)
            clickCoverageButton(nullptr, Event::TOUCH_UP_INSIDE);
        else if (n == kRowSafetyCovers)
            clickFormationButton(nullptr, Event::TOUCH_UP_INSIDE);
        return;
    }
    if (!takeKeyRow(n, false)) return;
    showKeyPick();
}

void DefensiveScene::clickKeyInfo(kv::Ref*, Event) {
    openDetails(dc().focus == kFocusPass ? 10 : 9, 0);
}

void DefensiveScene::clickKeysButton(kv::Ref*, Event) {
    addDefKeysDialogLayers();
}

void DefensiveScene::clickSwitchToManCoverage(kv::Ref* sender, Event) {
    buttontype_selected = kDefEditCoverage;
    chooseDefensiveElement(&defcall_s::coverage, kCoverMan, defence());
    refreshScreen();
    if (interfaceMode == 1) return;
    if (senderNamed(sender, "blitz"))
        clickBlitzTab(nullptr, Event::TOUCH_UP_INSIDE);
    else
        clickKeyTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void DefensiveScene::clickDontBlitzSafety(kv::Ref*, Event) {
    buttontype_selected = kDefEditBlitz;
    dropSafetyBlitz(defence());
    refreshScreen();
    if (interfaceMode != 1) clickKeyTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void DefensiveScene::clickSwitchToNickel(kv::Ref*, Event) {
    buttontype_selected = kDefEditFormation;
    chooseDefensiveElement(&defcall_s::formation, kDefNickel, defence());
    refreshScreen();
    if (interfaceMode != 1) clickKeyTab(nullptr, Event::TOUCH_UP_INSIDE);
}

// ---- the keys list of the diagram interface ----

void DefensiveScene::addDefKeysDialogLayers() {
    addDialogTouchLayer();
    addDefKeysDialog();
}

void DefensiveScene::addDefKeysDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    const bool pass = dc().focus == kFocusPass;
    std::vector<std::string> rows;
    std::vector<int> codes;
    int selected = kRowNormalKeys;
    bool men = true;
    if (!pass) {
        rows = {"Normal Keys (Conservative)", "Key on Flow (Aggressive)"};
        codes = {kRowNormalKeys, kRowFlow};
        if (dc().keys == kKeysFlow) selected = kRowFlow;
    } else if (dc().coverage != kCoverMan) {
        rows = {"Must be in Man Coverage"};
        codes = {kRowNeedsMan};
        selected = kRowNeedsMan;
        men = false;
    } else if (dc().blitz[kBlitzSafety] != 0) {
        rows = {"Free Safety is Blitzing"};
        codes = {kRowSafetyBlitzes};
        selected = kRowSafetyBlitzes;
        men = false;
    } else if (!free_safety()) {
        rows = {"FS is covering a receiver\nBring in more DBs (Nickel)"};
        codes = {kRowSafetyCovers};
        selected = kRowSafetyCovers;
        men = false;
    } else {
        rows = {"No One (Free Safety can Roam)"};
        codes = {kRowNormalKeys};
    }
    if (men) {
        display_bcs(10, dc().focus, dc().focus, 0);
        for (int n = 0; n < 5; ++n) {
            if (!listedMan(n)) continue;
            const int slot = game.bc_choices[n];
            const int roster = offenceRosterSlot(slot);
            rows.push_back(std::string(getShortOffensiveRosterPosition(roster)) + ": " +
                           sideLastName(offence(), roster) +
                           (isBackupOffensivePlayer(roster) ? "*" : ""));
            codes.push_back(n);
            if (dc().keys == kKeysMan && dc().keyed_man == slot) selected = n;
        }
    }
    // Rows are taller than a formation list's: the reasons run to two lines.
    const float width = 200 * s;
    const float rowH = 40 * s;
    const float h = rows.size() * (rowH + 2 * s) + 2 * s;
    float x, top;
    besideButton(this, keysButton, h, x, top);
    const float right = screenLeftX() + visibleSize().width - 2 * s;
    if (x + width > right) x = right - width;
    top = callscreen::keepListOnScreen(top, h, 42 * s, 32 * s);
    specificsDialog = listPanel(width, h);
    showItemList(x, top);
    const kv::Control::Handler fn =
        pass ? HF(&DefensiveScene::clickDoubleTeam) : HF(&DefensiveScene::clickRunKey);
    for (int i = 8; i < 16; ++i) listButtons[i] = nullptr;
    float y = h - 2 * s;
    for (size_t k = 0; k < rows.size(); ++k) {
        KvoFlexButton* b = listRow(specificsDialog, rows[k], y, width - 4 * s, this, fn,
                                   std::to_string(codes[k]), false, rowH);
        if (b) b->setSelected(codes[k] == selected);
        if (k < 8) listButtons[8 + k] = b;
        y -= rowH + 2 * s;
    }
}

// ---- left without a button ----

// Steps the keys through every choice of the list, as a keys button would:
// the call brought in line first, the screen redrawn after.
void DefensiveScene::clickDefcallKeyButton(kv::Ref*, Event) {
    buttontype_selected = kDefEditKeys;
    list_defcall();
    display_bcs(10, dc().focus, dc().focus, 0);
    std::vector<int> men;
    for (int n = 0; n < 5; ++n)
        if (listedMan(n)) men.push_back(game.bc_choices[n]);
    stepDefensiveKeys(men);
    refreshScreen();
}

// Closes the keys list and redraws the diagram.
void DefensiveScene::clickDefKeys(kv::Ref*, Event) {
    removeDialogTouchLayer();
    updatePlaycallingDiagram(true);
}
