/*
 * Lets the coach call an offense by picking a category and then a play, with extra rows for kick
 * choices. The live call is game.offcall, and both taps change it through setPlay, which fills in
 * the call, fits the formation and refreshes the listing before the lists or tab are rebuilt. What
 * the lists offer depends on the yards to the goal, and the highlighted rows are worked out from
 * the live call each time.
 */
#include "screens/play/casual_offensive_scene.h"

#include <algorithm>

#include "core/kicks.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/offensive_call.h"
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
#include "ui/screen_hooks.h"

namespace {

using callscreen::HF;

// These numbers index casualOffensiveCategoryGroup and are also the node names of the category
// rows, so they must keep the table's order.
constexpr int kNumCasualCategories = 5;
constexpr int kCategoryRuns = 0;
constexpr int kCategoryPasses = 1;
constexpr int kCategoryPunt = 3;
constexpr int kCategoryFieldGoal = 4;

// Returns a reference, so changes made through it, as by fitFormationToPlay in setPlay, land in
// the game record itself.
offcall_s& call() {
    return game.offcall;
}
using callscreen::keepListOnScreen;
using callscreen::listPanel;

}  // namespace

bool CasualOffensiveScene::init() {
    return OffensiveScene::init();
}

void CasualOffensiveScene::tweakOffensiveCall(bool final_call) {
    // The flag tells a final call from one still being edited; setPlay passes 0. The listing is
    // refreshed afterwards so that it follows the finalized call.
    finalizeLiteOffense(final_call ? 1 : 0);
    list_offcall();
}

void CasualOffensiveScene::clickSuggestPlay(kv::Ref* sender, Event event) {
    OffensiveScene::clickSuggestPlay(sender, event);
    list_offcall();
}

// ---- the two tabs ----

void CasualOffensiveScene::createTabbedPanel() {
    const callscreen::CasualTab tabs[2] = {
        {1, "playTab", HF(&OffensiveScene::clickPlayTab),
         game.conversion_pending != 0 ? "Attempt Point After" : "Call Your Offense", "Placeholder"},
        {4, "five", HF(&OffensiveScene::clickSituationTab), "Situation", "Running"},
    };
    callscreen::addCasualFrame(this, tabs);
    // Any remembered tab other than 4 opens the Play tab, as this screen has only tabs 1 and 4.
    deselectAllTabsExcept(currentOffcallTab == 4 ? 4 : 1);
    addDescriptionPanel(1);
}

// The play's caption on the Play tab and its button.
static std::string casualPlayTitle() {
    const offcall_s& c = game.offcall;
    // Fakes are tested first because a fake keeps its kick's kind; the punt test below would
    // otherwise title it just "Punt". A fake run from a punt gives "Fake Punt (Run)".
    if (c.play == kPlayFakeKickRun || c.play == kPlayFakeKickPass) {
        const char* how = c.play == kPlayFakeKickRun ? "(Run)" : "(Pass)";
        return std::string(c.kind == kKindPunt ? "Fake Punt " : "Fake FG ") + how;
    }
    if (c.kind == kKindPunt) return "Punt";
    if (c.kind == kKindFieldGoal) return "Fieldgoal";
    return getOffplayTitle(c.play);
}

// The play button's caption: a fake kick keeps its kick's name.
static std::string casualPlayCaption() {
    const offcall_s& c = game.offcall;
    if (c.kind == kKindPunt) return "Punt";
    if (c.kind == kKindFieldGoal) return "Fieldgoal";
    return getOffplayTitle(c.play);
}

void CasualOffensiveScene::updatePlayTab() {
    callscreen::setTabText(tabValueLabels[1], casualPlayTitle(),
                           callscreen::tabTextScale(true, false));
    // The tab label is always refreshed, but the button is a row of the Play tab's content and is
    // touched only while that tab is open.
    if (playButton && currentOffcallTab == 1) playButton->setValueString(casualPlayCaption());
}

void CasualOffensiveScene::clickPlayTab(kv::Ref*, Event) {
    if (!contentPanel) return;
    const float s = deviceScale();
    deselectAllTabsExcept(1);
    emptyContent();
    playButton = addRow(casualPlayCaption(), 0, HF(&OffensiveScene::clickOffcallPlayButton),
                        "btn_icon_more_up.png", "play");
    callscreen::setTabText(tabValueLabels[1], casualPlayTitle(),
                           callscreen::tabTextScale(true, false));
    // Counts the optional rows so they close up: Punt Options lands on row 2 below Kick Options,
    // or on row 1 without it. The suggestion row stays fixed at 4.
    int row = 1;
    const int play = call().play;
    // The play number is checked against the table's size before off_play is indexed, and a forced
    // kick try gets no kick options.
    if (play >= 0 && play < kNumPlays && off_play[play].group == 5 && game.forced_kick_try == 0) {
        fakeKickButton =
            addRow("Kick Options", row++, HF(&OffensiveScene::clickFakeKickOptionsButton),
                   "02-redo.png", "fakeKick");
        updateFakeKickOptions();
    }
    // Both tests are needed, since a fake punt has the punt kind too but is a different play.
    if (call().kind == kKindPunt && play == kPlayPunt) {
        puntOptionsButton =
            addRow("Punt Options", row++, HF(&OffensiveScene::clickPuntOutOfBoundsButton),
                   "02-redo.png", "puntOptions");
        updatePuntOutOfBounds();
    }
    suggestButton =
        addRow("Suggest a Play", 4, HF(&OffensiveScene::clickSuggestPlay), "fedora.png", "1");
    if (suggestButton) {
        KvoFlexButton* info =
            KvoFlexButton::createInfoButton(this, HF(&KvoBaseLayer::tapCasualPlayInfo), false, 0);
        if (info) {
            info->setAnchorPoint({0, 0});
            info->setPosition(2 * s, suggestButton->getPositionY() + 4 * s);
            contentPanel->addChild(info, 3, "casualInfo");
        }
    }
    addDescriptionPanel(1);
    refreshScreen();
    // A long play title is drawn smaller rather than under the arrow.
    if (kv::Label* v = playButton ? playButton->getValueLabel() : nullptr)
        fitLabelWidth(v, playButton->getContentSize().width - 30 * s);
}

// ---- the lists ----

std::vector<int> CasualOffensiveScene::offeredCategories(int L) {
    // Callers pass the yards to the goal as L. Categories can be left out, so a category's place
    // in the result need not equal its number.
    return callscreen::offeredCategories(kNumCasualCategories, kCategoryPunt, kCategoryFieldGoal,
                                         L);
}

std::vector<int> CasualOffensiveScene::offeredPlays(int category, int L) {
    if (category < 0 || category >= kNumCasualCategories) return {};
    return callscreen::offeredPlays(casualOffensiveCategoryGroup[category], L);
}

// Turns the live call into the code used by the list rows. The call holds one fake run and one
// fake pass and tells punt from field goal by its kind, while the list has a separate code for
// each pairing.
int CasualOffensiveScene::selectedPlayCode() {
    const offcall_s& c = game.offcall;
    if (c.play == kPlayPunt) return c.sideline_punt ? kPlaySidelinePunt : kPlayPunt;
    if (c.play == kPlayFakeKickRun) return c.kind == kKindPunt ? kPlayFakePuntRun : kPlayFakeFGRun;
    if (c.play == kPlayFakeKickPass)
        return c.kind == kKindPunt ? kPlayFakePuntPass : kPlayFakeFGPass;
    // A plunge with carrier 0 gives -1, which clickPlay rejects as a code, so it stands for no
    // selected row.
    if (c.play == kPlayPlunge && c.carrier == 0) return -1;
    return c.play;
}

void CasualOffensiveScene::clickOffcallPlayButton(kv::Ref*, Event) {
    addPlayDialogLayers();
}

void CasualOffensiveScene::addPlayCategoryDialog() {
    if (!dialogTouchLayer) return;
    const float s = deviceScale();
    removeDialogs();
    const std::vector<int> cats = offeredCategories(yardsToGoal());
    const float h = cats.size() * 36 * s + 4 * s;
    categoryDialog = listPanel(136 * s + 4 * s, h);
    float x = screenCenterX(), centreY = screenCenterY();
    if (interfaceMode == 1 && popupMenu && playButton) {
        x = listOverMenuRow(playButton).x;
        // The button's position is relative to the menu, so the menu's bottom edge is found first
        // from its position and anchor. With the menu at 100, anchor 0, the button at 90 and scale
        // 1, the centre is 100 + 90 - 40 = 150.
        centreY = popupMenu->getPositionY() -
                  popupMenu->getAnchorPoint().y * popupMenu->getContentSize().height +
                  playButton->getPositionY() - 40 * s;
    } else if (interfaceMode != 1 && playButton) {
        x = playButton->getWorldBoundingBox().getMaxX() + s;
    }
    fillCasualGroupList(x, centreY, h, cats, casualOffensiveCategoryGroup,
                        determineCasualOffensiveCategory(), HF(&OffensiveScene::clickPlayCategory));
}

void CasualOffensiveScene::addPlayDialog() {
    if (!dialogTouchLayer || !categoryDialog) return;
    const float s = deviceScale();
    dialogTouchLayer->removeChildByName("specificsDialog");
    for (int k = 8; k < 16; ++k) listButtons[k] = nullptr;
    const int L = yardsToGoal();
    const int cat = determineCasualOffensiveCategory();
    const std::vector<int> plays = offeredPlays(cat, L);
    const std::vector<int> cats = offeredCategories(L);
    // An empty list still gets the height of one row, so the panel never shrinks to nothing.
    const float h = std::max<size_t>(plays.size(), 1) * 36 * s;
    specificsDialog = listPanel(140 * s, h);
    const float x = itemListX();
    // The row is looked up rather than taken from the category number: if only Punt (3) is left
    // out, Field Goal (4) sits in row 3.
    const int index = callscreen::rowOf(cats, cat);
    const float categoryTop =
        categoryDialog->getPositionY() + categoryDialog->getContentSize().height / 2;
    const float top = keepListOnScreen(categoryTop - 36 * s * index - 2 * s, h, 40 * s, 32 * s);
    showItemList(x, top);
    const int selected = selectedPlayCode();
    float y = h - 1 * s;
    int k = 8;
    std::vector<KvoFlexButton*> rows;
    for (int code : plays) {
        KvoFlexButton* b = callscreen::addCasualListRow(specificsDialog, playRowCaption(code), y,
                                                        this, HF(&OffensiveScene::clickPlay),
                                                        std::to_string(code), false);
        if (b) b->setSelected(code == selected);
        // Only slots 8 to 15 are free for plays. Rows past the eighth are still shown and can be
        // tapped, but are not kept in listButtons.
        if (k < 16) listButtons[k++] = b;
        rows.push_back(b);
        callscreen::addListInfoButton(specificsDialog, y, this, HF(&OffensiveScene::clickPlayInfo),
                                      "info" + std::to_string(code));
        y -= 36 * s;
    }
    callscreen::evenListRows(rows);
}

void CasualOffensiveScene::clickPlayCategory(kv::Ref* sender, Event) {
    buttontype_selected = kOffEditCategory;
    const int cat = callscreen::nameNumber(sender);
    if (cat >= 0 && cat < kNumCasualCategories && cat != determineCasualOffensiveCategory()) {
        // A new category starts from its first code, except that runs start from the plunge and
        // passes from the short pass. Tapping the current category keeps the play and just reopens
        // the lists.
        int first = casualOffensiveCategoryGroup[cat].codes[0];
        if (cat == kCategoryRuns) first = kPlayPlunge;
        if (cat == kCategoryPasses) first = kPlayShortPass;
        setPlay(first);
    }
    // Comes after setPlay because the lists read the category back from the live call.
    reopenLists(&OffensiveScene::clickPlayTab, &OffensiveScene::addPlayCategoryDialog,
                &OffensiveScene::addPlayDialog);
}

// The code comes from the row's name, and a negative one is ignored. The dialog layer is removed
// before the diagram or the Play tab is redrawn with the new play.
void CasualOffensiveScene::clickPlay(kv::Ref* sender, Event) {
    const int code = callscreen::nameNumber(sender);
    if (code < 0) return;
    setPlay(code);
    removeDialogTouchLayer();
    if (interfaceMode == 1)
        updatePlaycallingDiagram(true);
    else
        clickPlayTab(nullptr, Event::TOUCH_UP_INSIDE);
}

void CasualOffensiveScene::setPlay(int code) {
    buttontype_selected = kOffEditCategory;
    // The order counts: the play is set for the current distance to the goal, the rest of the call
    // is filled in, and only then is the formation fitted to it. The listing comes last to pick up
    // the result.
    setPlayFromCode(code, yardsToGoal());
    finalizeLiteOffense(0);
    fitFormationToPlay(&call());
    list_offcall();
}
