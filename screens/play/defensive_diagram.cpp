// The defensive call's diagram interface: the full-screen diagram, its
// corner icons and caption, and the menus of a defender, of the coach and
// of the reports.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/choice_buttons.h"
#include "core/positions.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/stats_records.h"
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

namespace {

using callscreen::HF;

defcall_s& call() {
    return game.defcall;
}
std::string formationRow() {
    const int f = call().formation;
    return std::string("Formation: ") +
           ((f >= 0 && f < kNumDefFormations) ? def_formation_str[f] : "?");
}
std::string shiftRow() {
    const int v = call().shift;
    return std::string("Shift: ") + ((v >= 0 && v < kNumShifts) ? def_shift_str[v] : "?");
}
std::string focusRow() {
    return std::string("Focus: ") +
           (call().focus == kFocusPass ? defcall_str[kFocusPass] : defcall_str[kFocusRun]);
}
std::string coverageRow() {
    const int v = call().coverage;
    return std::string("Coverage: ") + ((v >= 0 && v < 3) ? def_coverage_str[v] : "?");
}
std::string rushRow() {
    const int r = call().focus;
    return (r >= 0 && r < 3 && kick_buttons[r].caption) ? kick_buttons[r].caption : "?";
}
// The shift is offered when the rules leave it selectable.
bool shiftSelectable() {
    return dc_buttons[2].state <= kButtonSelected;
}

struct Row {
    std::string text;
    kv::Control::Handler fn;
    std::string name;
    bool arrow;
    KvoFlexButton** keep;
};

// The menu rows of the call against a run or pass: formation, shift (when
// the rules leave it selectable), focus and coverage.
void addCallRows(DefensiveScene* screen, std::vector<Row>& rows) {
    rows.push_back({formationRow(), HF(&DefensiveScene::clickFormationButton), "formation", true,
                    &screen->formationButton});
    if (shiftSelectable())
        rows.push_back({shiftRow(), HF(&DefensiveScene::clickShiftButton), "shift", true,
                        &screen->shiftButton});
    rows.push_back(
        {focusRow(), HF(&DefensiveScene::clickFocusButton), "focus", false, &screen->focusButton});
    rows.push_back({coverageRow(), HF(&DefensiveScene::clickCoverageButton), "coverage", true,
                    &screen->coverageButton});
}

// The caption of the menu of the defender in `role`: the line as one, a
// man by position and name, with his figures of this game and his ratings
// against a run or pass.
std::string defenderCaption(int role) {
    if (role >= kRoleDLE && role <= kRoleDRE) return "Defensive Line";
    const int def = DefensiveScene::defendingSide();
    // A defensive line-up entry indexes the defence's list (team slots 14
    // and up), as the tackle statistics do.
    const int entry = game.lineup[def][role];
    const int roster = (entry >= 0 && entry < kDefenceSlots) ? kSlotFirstDefender + entry : -1;
    const player_s* p = sidePlayer(def, roster);
    const std::string who = std::string(position_str[role]) + ": " + sideLastName(def, roster);
    if (!DefensiveScene::facingRunOrPass() || !p) return who;
    playerFullStats_s none{};
    const playerFullStats_s* g =
        roster >= 0 ? &game.stats[def].player[kFirstDefenceBlock + entry] : &none;
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "%s\n%d tkls, %d sks, %d ints, %d fums\nRun: %d, Pass: %d, Reaction: %d",
                  who.c_str(), g->tackles, g->sacks, g->def_int, g->fum_rec, p->vs_run, p->vs_pass,
                  p->reaction);
    return buf;
}

// A linebacker's or the weak safety's blitz row: his own switch in Man
// coverage, else the note that blitzing wants Man.
void addBlitzRow(DefensiveScene* screen, std::vector<Row>& rows, int role) {
    if (role != kRoleWS && !isLinebacker(role)) return;
    if (call().coverage != kCoverMan) {
        rows.push_back({"Blitz (only in Man)", HF(&DefensiveScene::clickInvalidBlitz), "blitz",
                        true, nullptr});
        return;
    }
    // The man's blitz flag in the call: the four linebackers left to right
    // (the middle one as the left inside), then the weak safety.
    const int flag = role == kRoleLOLB                         ? 0
                     : (role == kRoleMLB || role == kRoleLILB) ? 1
                     : role == kRoleRILB                       ? 2
                     : role == kRoleROLB                       ? 3
                     : role == kRoleWS                         ? 4
                                                               : -1;
    if (flag < 0) return;
    const kv::Control::Handler fns[5] = {
        HF(&DefensiveScene::clickLolbButton), HF(&DefensiveScene::clickLilbButton),
        HF(&DefensiveScene::clickRilbButton), HF(&DefensiveScene::clickRolbButton),
        HF(&DefensiveScene::clickSafetyButton)};
    KvoFlexButton** const keeps[5] = {&screen->lolbButton, &screen->lilbButton, &screen->rilbButton,
                                      &screen->rolbButton, &screen->safetyButton};
    rows.push_back(
        {call().blitz[flag] ? "Don't Blitz" : "Blitz", fns[flag], "blitz", false, keeps[flag]});
}

}  // namespace

void DefensiveScene::displayDiagramPlaycalling(bool) {
    iconHaloColor = buttonColorForTeam(defendingSide());
    iconTint = kv::Color3B::WHITE;
    removeDiagramPlayerPopup();
    removeDialogTouchLayer();
    callscreen::dropTabbedPanel(this);
    focusButton = formationButton = shiftButton = keysButton = coverageButton = suggestButton =
        nullptr;
    lolbButton = lilbButton = rilbButton = rolbButton = safetyButton = nullptr;
    previousPlayButton = currentSituationButton = injuriesButton = adviceButton = simButton =
        clockButton = nullptr;
    callscreen::addDiagramInterface(this, 14);
}

void DefensiveScene::addPlayDescriptionToDiagram() {
    callscreen::addDiagramCaption(contentRoot, defcallDescription(curr_defcall));
}

void DefensiveScene::retapOriginalDiagramButton() {
    kv::Node* n = kv::Node::create();
    if (!n) return;
    n->setAnchorPoint(popupAnchor);
    n->setPosition(popupPosition);
    if (popupSubject == 1000) {
        n->setName("1000");
        clickCoachOnDiagram(n, Event::TOUCH_UP_INSIDE);
    } else {
        // The man's button of the redrawn diagram, so the menu sits where
        // he stands now; a man no longer on the field gets no menu.
        kv::Node* man = nullptr;
        if (fullDiagram && fullDiagram->defenseTapLayer)
            man = fullDiagram->defenseTapLayer->getChildByName(std::to_string(popupSubject));
        n->setName(std::to_string(popupSubject));
        clickPlayerOnDiagram(man ? man : n, Event::TOUCH_UP_INSIDE);
    }
}

kv::Node* DefensiveScene::tappedDefender(kv::Ref* sender) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    if (!tapped) return nullptr;
    // The button's name is the man's role; only a man of the defence on the
    // field, in the line-up, has a menu.
    const int role = callscreen::nameNumber(sender);
    if (!defensiveRoleInLineup(role)) {
        removeDiagramPlayerPopup();
        return nullptr;
    }
    callscreen::rememberMenuButton(this, tapped, role);
    return tapped;
}

kv::Vec2 DefensiveScene::tappedManPosition(const kv::Node* tapped) {
    kv::Vec2 at = tapped->getPosition();
    if (tapped->getParent()) at = convertToNodeSpace(tapped->getParent()->convertToWorldSpace(at));
    return at;
}

void DefensiveScene::clickPlayerOnDiagram(kv::Ref* sender, Event) {
    if (!fullDiagram) return;
    kv::Node* tapped = tappedDefender(sender);
    if (!tapped) return;
    const float s = deviceScale();
    const int role = popupSubject;
    const bool lineman = role >= kRoleDLE && role <= kRoleDRE;
    const std::string header = defenderCaption(role);
    std::vector<Row> rows;
    addCallRows(this, rows);
    addBlitzRow(this, rows, role);
    const float headerHeight = lineman ? 28 * s : 45 * s;
    const float height = 2 * s + headerHeight + 1 * s + 29 * s * rows.size() + 2 * s;
    kv::Scale9Sprite* menu = openMenu(204 * s, height);
    if (!menu) return;
    float y = height - 2 * s;
    callscreen::addMenuCaption(menu, header, y, 200 * s, headerHeight, 194 * s);
    y -= headerHeight + 1 * s;
    for (Row& r : rows) {
        KvoFlexButton* b = addMenuRow(menu, r.text, y, 200 * s, 28 * s, r.fn, r.name, r.arrow);
        if (r.keep) *r.keep = b;
        y -= 29 * s;
    }
    // Above the man, centred on him, or to his left near the right edge;
    // lowered where its top would come within 12 of the screen's top.
    const float k = fullDiagram->getScale();
    const kv::Vec2 at = tappedManPosition(tapped);
    const float W = visibleSize().width;
    const float bottom = std::min(at.y + 30 * s * k, screenTopY() - 12 * s - height);
    const bool rightSide = at.x - screenLeftX() > 0.75f * W;
    menu->setAnchorPoint({rightSide ? 1.0f : 0.5f, 0});
    menu->setPosition(rightSide ? at.x - 20 * s : at.x, bottom);
    callscreen::showMenuInView(this, menu);
}

void DefensiveScene::clickCoachOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    const float s = deviceScale();
    callscreen::rememberMenuButton(this, tapped, 1000);
    std::vector<Row> rows;
    const bool hard = game.hard_core != 0;
    if (facingRunOrPass()) {
        addCallRows(this, rows);
        rows.push_back({call().focus == kFocusPass ? "Double Team" : "Run Keys",
                        HF(&DefensiveScene::clickKeysButton), "keys", true, &keysButton});
    } else if (facingKick()) {
        rows.push_back({rushRow(), HF(&DefensiveScene::clickFormationButton), "formation", false,
                        &formationButton});
    }
    rows.push_back({hard ? "Switch to Casual Play" : "Switch to Hard Core",
                    HF(&DefensiveScene::clickDifficulty), "difficulty", false, nullptr});
    rows.push_back({"Ask for Advice", HF(&DefensiveScene::clickAdvice), "advice", true, nullptr});
    rows.push_back({"Suggest a Play for Me!", HF(&DefensiveScene::clickSuggestPlay), "suggest",
                    true, &suggestButton});
    rows.push_back(
        {"SIM Rest of the Game", HF(&KvoBaseLayer::clickSimRestOfGame), "sim", true, nullptr});
    const float height = 29 * s * rows.size() + 4 * s;
    kv::Scale9Sprite* menu = openMenu(184 * s, height);
    if (!menu) return;
    float y = height - 2 * s;
    for (Row& r : rows) {
        kv::Control::Handler info = nullptr;
        if (r.name == "keys") info = HF(&DefensiveScene::clickKeyInfo);
        if (r.name == "difficulty")
            info = hard ? HF(&KvoBaseLayer::tapCasualPlayInfo)
                        : HF(&KvoBaseLayer::tapHardCorePlayInfo);
        KvoFlexButton* b = addMenuRow(menu, r.text, y, 180 * s, 28 * s, r.fn, r.name, r.arrow);
        if (r.keep) *r.keep = b;
        // The row's info button stands just outside the menu, 2 right of the row.
        if (b && info) {
            if (KvoFlexButton* i = KvoFlexButton::createInfoButton(this, info, false, 26 * s)) {
                i->setAnchorPoint({0, 1});
                i->setPosition(2 * s + 180 * s + 2 * s, y - s);
                menu->addChild(i, 3, r.name + "Info");
            }
        }
        y -= 29 * s;
    }
    if (facingKick()) updateFormationButton();
    const kv::Vec2 at =
        tapped ? tapped->getPosition() : kv::Vec2(screenLeftX() + 14 * s, screenBottomY() + 54 * s);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(at.x + 20 * s, at.y - 30 * s);
    callscreen::showMenuInView(this, menu);
}

void DefensiveScene::clickReportsOnDiagram(kv::Ref* sender, Event) {
    kv::Node* tapped = dynamic_cast<kv::Node*>(sender);
    const float s = deviceScale();
    callscreen::rememberMenuButton(this, tapped, 1001);
    kv::Scale9Sprite* menu = openMenu(184 * s, 29 * s * callscreen::kReportRows + 4 * s);
    if (!menu) return;
    callscreen::addReportRows(menu, this, HF(&DefensiveScene::clickCurrentSituation),
                              HF(&DefensiveScene::clickPreviousPlay),
                              HF(&DefensiveScene::clickInjuries));
    const kv::Vec2 at =
        tapped ? tapped->getPosition() : kv::Vec2(screenRightX() - 19 * s, screenTopY() - 65 * s);
    menu->setAnchorPoint({1, 1});
    menu->setPosition(at.x - 10 * s, at.y + 28 * s);
    callscreen::showMenuInView(this, menu);
}
