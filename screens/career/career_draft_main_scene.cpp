/*
 * Runs the draft hub as a screen that is built anew after each step instead of being updated in
 * place. While the career is in its draft phase, building it loads the draft, lets the computer
 * teams pick up to the user's turn, and then draws banner, buttons and rows from the resulting
 * `draftInfo`. A tap on the action button changes `draftInfo` inside one file operation, or opens
 * the pick screen, and then runs the scene on top of the state stack. Round 0 stands for a draft
 * not yet started, and a selector of -1 for a finished round; the label, the content and the tap
 * handler all branch on these two.
 */
#include "screens/career/career_draft_main_scene.h"

#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "records/career_record.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/career_roster_management_scene.h"
#include "screens/career/offseason_screens.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

using kv::format;

// Green marks steps that move the draft on, red the user's own turn and picks (and the arrow of
// the instructions), blue the way out to the preseason.
const kv::Color3B kGreen{0, 153, 76};
const kv::Color3B kRed{196, 1, 1};
const kv::Color3B kBlue{0, 190, 242};

bool roundComplete() {
    return DraftManager::currentSelector() == -1;
}

// The round test comes first so that a draft still at round 0 never counts as the user's turn,
// whichever team heads the order.
bool userOnTheClock() {
    return draftInfo.round > 0 && DraftManager::currentTeam() == curr_career.user_team;
}

// The choices hold one round only, indexed by pick, so they are cleared before the new round is
// saved. Callers check first that the round is below `kDraftRounds`.
void startNextRound() {
    ++draftInfo.round;
    draftInfo.selector = 0;
    DraftManager::clearDraftChoices();
    DraftManager::save();
}

// Makes no picks itself: the hub is run again afterwards, and its `prework` lets the teams ahead
// of the user choose.
void startDraft() {
    draftInfo.round = 1;
    draftInfo.selector = 0;
    DraftManager::save();
}

// "Continue Until My Turn" with a computer team on the clock: its picks and,
// when they end the round, the next round and its picks up to the user's turn.
void continueUntilUserTurn() {
    // Nothing is returned from here, so the caller learns of a failed save only through the result
    // of `inOneOperation`.
    if (!CareerDraftMainScene::computerPicksUntilUserTurn()) return;
    // For a user who picks 5th and has just picked in round 2, picks 6 to 32 end that round, round
    // 3 starts, and its picks 1 to 4 follow. After the last round no new one starts, so the draft
    // stays complete and the hub can offer the preseason.
    if (roundComplete() && draftInfo.round < kDraftRounds) {
        startNextRound();
        CareerDraftMainScene::computerPicksUntilUserTurn();
    }
}

}  // namespace

bool CareerDraftMainScene::init() {
    if (!KvoScrollLayer::init()) return false;
    bannerHeight = scaled(40);
    // Opened outside the draft (by hand), the hub shows the draft as it is
    // in memory and writes nothing: no load (which may set a draft up), no
    // picks, and its steps do nothing.
    inItsPhase = curr_career.phase == kPhaseDraft;
    if (inItsPhase) DraftManager::load();
    // Has to come before the banner, buttons and content: it sets `rowHeight` and may move
    // `draftInfo` on, and they all draw from these.
    prework();
    addBanner();
    addTabLayer(255);
    addHomeBackButton("Career");
    addHelpButton(1);
    addActionButton();
    addScrollviewComponents();
    addContent();
    // A restart says most; picks that then could not be saved are said at
    // the next try.
    if (DraftManager::rebuiltOnLoad) {
        displayAlert(
            "Draft Restarted",
            "The saved draft could not be read, so the draft has been set up again from the start.",
            "Ok, Thanks!");
        // Cleared once told, so that the next build of the hub does not repeat the message.
        DraftManager::rebuiltOnLoad = false;
    } else if (!picksSaved) {
        alertDraftNotSaved(this, "Picks Not Saved", "picks");
    }
    leavingForGood = 0;
    return true;
}

bool CareerDraftMainScene::computerPicksUntilUserTurn() {
    return DraftManager::computerPicksUntilTeam(curr_career.user_team);
}

void CareerDraftMainScene::prework() {
    readCareer();
    rowHeight = scaled(32);
    // Outside the draft phase `picksSaved` keeps its initial true, so `init` raises no alert about
    // picks that were never tried.
    if (inItsPhase) picksSaved = computerPicksUntilUserTurn();
}

std::string CareerDraftMainScene::bannerText() {
    const int year = offseasonYear();
    // Only the last round's end changes the banner; a completed round 3 still reads as "Round 3"
    // until the next one starts.
    if (draftInfo.round == kDraftRounds && roundComplete())
        return format("The %d Draft is Now Finished!", year);
    std::string text = draftInfo.round == 0 ? format("%d Draft", year)
                                            : format("%d Draft, Round %d", year, draftInfo.round);
    // `myDraftSpot` counts from 0, so a spot of 4 is shown as the ordinal of 5.
    return format("%s (You Select %s)", text.c_str(),
                  ordinalNumber(DraftManager::myDraftSpot() + 1).c_str());
}

void CareerDraftMainScene::addBanner() {
    addOffseasonHeader(this, bannerHeight, bannerText());
}

std::string CareerDraftMainScene::helpText() {
    return format(
        "There are seven rounds.  Because of your finish last season, you will be selecting %s "
        "each round (official "
        "rules are used in determining the draft order based on the previous season).\n\nThe "
        "Action button below will "
        "change based on the round and phase.  When it's your turn to draft, you can go choose "
        "yourself (or just to "
        "view the players and come back here) or ask the AI to choose for you.\n\nYou can always "
        "tap Back to take a "
        "break and come back later to finish.",
        ordinalNumber(DraftManager::myDraftSpot() + 1).c_str());
}

void CareerDraftMainScene::displayInstructions() {
    if (!scrollContentNode) return;
    clearScrollContent();
    const kv::Size v = visibleSize();
    // What remains between the banner and the tab bar, which takes the bottom 40.
    const float h = v.height - bannerHeight - scaled(40);
    KvoFlexPanel* panel =
        createBannerLayer(h, false, kv::Color3B(156, 202, 255), kv::Color3B::WHITE, false);
    if (!panel) return;
    panel->setAnchorPoint({0, 1});
    panel->setPosition(0, 0);
    scrollContentNode->addChild(panel, 1, "instructions");
    const kv::Size title =
        addLabel(panel, format("Welcome to the %d Draft!", offseasonYear()), largeFont, 0.8f,
                 kv::Color3B::BLACK, v.width / 2, h - scaled(5), 2, {0.5f, 1});
    kv::Label* body = kv::Label::createWithBMFont(smallFont, helpText(), kv::TextHAlignment::LEFT,
                                                  v.width - scaled(8));
    // Without a body label the whole panel counts as free, and the arrow lands in its middle.
    float text_bottom = h;
    if (body) {
        body->setColor(kv::Color3B::BLACK);
        body->setAnchorPoint({0.5f, 1});
        // The title's unscaled height over its 0.8 scale, and 20 points more.
        const float top = h - scaled(5) - title.height / 0.8f - scaled(20);
        body->setPosition(v.width / 2, top);
        panel->addChild(body, 2, "helpText");
        text_bottom = top - body->getContentSize().height;
    }
    if (kv::Sprite* arrow = kv::Sprite::createWithSpriteFrameName("right_arrow.png")) {
        arrow->setScale(1.2f);
        arrow->setRotation(90);
        arrow->setColor(kRed);
        // Halfway between the text and the panel's bottom; where the text
        // leaves less room than the arrow needs it is drawn smaller, rather
        // than over the text or past the panel onto the tab bar.
        const float tall = arrow->getBoundingBox().size.height;
        // `tall` was measured with the 1.2 scale already applied, so the ratio makes the arrow
        // exactly as high as the free space: 60 tall with 45 free gives a scale of 0.9. The test
        // against 0 avoids a zero or negative scale.
        if (tall > text_bottom && text_bottom > 0) arrow->setScale(1.2f * text_bottom / tall);
        arrow->setPosition(v.width / 2, text_bottom / 2);
        panel->addChild(arrow, 2, "arrow");
    }
    fitScrollContent(v.width, h);
}

// `pick` counts from 1 while the order and choices count from 0. A pick outside the round gives an
// empty text, and a team index out of range leaves the name blank but keeps the row's number.
std::string CareerDraftMainScene::pickText(int pick) {
    if (pick < 1 || pick > kPicksPerRound) return "";
    const int t = draftInfo.order[pick - 1];
    const std::string team = t >= 0 && t < kNumTeams ? field_text(names[t], sizeof names[t]) : "";
    const DraftChoice_s& c = draftInfo.choices[pick - 1];
    // A position of -1 marks a pick not made yet, so the row shows just its number and team.
    if (c.position_type == -1) return format("%2d. %s", pick, team.c_str());
    const char* position = DrafteeManager::longPositionText(c.position_type);
    // Line picks name the position alone, without a prospect.
    if (c.position_type == kDraftOffLine || c.position_type == kDraftDefLine)
        return format("%2d. %s selected %s", pick, team.c_str(), position);
    // `prospect` holds two texts of 24 bytes one after the other; each is read with its own limit
    // so that the first cannot run on into the second.
    return format("%2d. %s selected %s %s at %s", pick, team.c_str(),
                  field_text(c.prospect, 24).c_str(), field_text(c.prospect + 24, 24).c_str(),
                  position);
}

void CareerDraftMainScene::addContent() {
    if (draftInfo.round == 0) {
        displayInstructions();
        return;
    }
    if (!scrollContentNode) return;
    clearScrollContent();
    const float w = visibleSize().width;
    const float total = rowHeight * kPicksPerRound;
    for (int i = 1; i <= kPicksPerRound; ++i) {
        kv::Scale9Sprite* row =
            createPanel(w, rowHeight, 255, rowColor(i % 2), "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        // The scroll content's origin is its top-left corner and rows go down into negative y: row
        // 1 sits at 0, row 3 at minus two row heights.
        row->setPosition(0, -(i - 1) * rowHeight);
        scrollContentNode->addChild(row, 1, format("%d", i));
        const bool mine = draftInfo.order[i - 1] == curr_career.user_team;
        addLabel(row, pickText(i), smallFont, 1.0f, mine ? kRed : kv::Color3B::BLACK, 0,
                 rowHeight / 2, 2, {0, 0.5f});
    }
    fitScrollContent(w, total);
}

void CareerDraftMainScene::addActionButton() {
    KvoButtonConfig c = offseasonActionConfig("action");
    actionButton = KvoFlexButton::create(c, this, H(&CareerDraftMainScene::clickActionButton));
    if (actionButton) {
        actionButton->setName("actionButton");
        actionButton->setPosition(visibleSize().width / 2, scaled(20));
        addTabNode(actionButton);
    }
    updateActionButtonLabel();
    // Decided once per build. No code here removes this button later, because a successful step
    // runs a scene afresh.
    if (userOnTheClock()) {
        c.valueText = "Choose for Me!";
        KvoFlexButton* ai = KvoFlexButton::create(c, this, H(&CareerDraftMainScene::clickAiChoose));
        if (ai) {
            ai->setName("chooseForMe");
            // The action button keeps the centre; this one stands a button width of 152 and a gap
            // of 4 to its right.
            ai->setPosition(visibleSize().width / 2 + scaled(152) + scaled(4), scaled(20));
            addTabNode(ai);
        }
    }
}

// The tests follow the same order as in `clickActionButton`, so the label names the step a tap
// will take. Change both together.
void CareerDraftMainScene::updateActionButtonLabel() {
    if (!actionButton) return;
    std::string text = "Continue Until My Turn";
    kv::Color3B tint = kGreen;
    if (draftInfo.round == 0) {
        text = "Start the Draft!";
    } else if (roundComplete()) {
        // With rounds left the default label stays: the tap starts the next round, and the rebuilt
        // hub then makes the picks up to the user's turn.
        if (draftInfo.round >= kDraftRounds) {
            text = "Advance to Preseason";
            tint = kBlue;
        }
    } else if (userOnTheClock()) {
        // `prework` normally stops at the user's turn or the round's end, so a computer team is
        // still on the clock mainly when its picks could not be saved or the hub was opened
        // outside the draft.
        text = "I Want to Choose";
        tint = kRed;
    } else if (draftInfo.round >= kDraftRounds) {
        text = format("Finish round %d", draftInfo.round);
    }
    actionButton->setValueString(text);
    actionButton->setColor(tint);
    if (kv::Label* l = actionButton->getValueLabel()) {
        l->setColor(kv::Color3B::WHITE);
        // Fitted after the text is set, since the width depends on it; 8 less than the button
        // leaves 4 at each side.
        fitLabelWidth(l, scaled(152) - scaled(8));
    }
}

void CareerDraftMainScene::clickActionButton(kv::Ref* sender, Event event) {
    if (!takeTap()) return;
    if (!inItsPhase) {
        tapsEnabled = 1;
        return;
    }
    // Each step is one file operation: when it cannot be saved the draft in
    // memory and on file is as before it, and the hub stays as it is.
    if (draftInfo.round == 0) {
        if (!DraftManager::inOneOperation(startDraft)) {
            alertDraftNotSaved(this, "Draft Not Started", "start of the draft");
            return;
        }
    } else if (roundComplete()) {
        if (draftInfo.round >= kDraftRounds) {
            clickAdvanceButton(sender, event);
            // The question is only opened here and the hub stays beneath it, so taps are turned on
            // again; the phase changes in `clickAdvanceOption`.
            tapsEnabled = 1;
            return;
        }
        if (!DraftManager::inOneOperation(startNextRound)) {
            alertDraftNotSaved(this, "Round Not Started", "new round");
            return;
        }
    } else if (userOnTheClock()) {
        push(CAREER_DRAFT_STATE);
    } else if (!DraftManager::inOneOperation(continueUntilUserTurn)) {
        alertDraftNotSaved(this, "Picks Not Saved", "picks");
        return;
    }
    // After a start, a new round or computer picks the top state is still the hub, so this
    // rebuilds it; after the push it opens the pick screen.
    runSceneWithID(top());
}

void CareerDraftMainScene::clickAiChoose(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (!inItsPhase) {
        tapsEnabled = 1;
        return;
    }
    // If the user is not on the clock, no pick is made and the hub is simply rebuilt. After a
    // successful pick, that rebuild also runs the computer teams that follow.
    if (userOnTheClock() && !DraftManager::computerDraftsForTeam(curr_career.user_team)) {
        alertDraftNotSaved(this, "Pick Not Saved", "pick");
        return;
    }
    runSceneWithID(top());
}

void CareerDraftMainScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c = recordsHelpConfig("KVO Draft", helpText());
    openDialog(c);
}

void CareerDraftMainScene::clickAdvanceButton(kv::Ref*, Event) {
    askToAdvance("Finish Draft?", "The Draft is over.  Ready for Preseason?",
                 {"Hold on, not yet", "Yes, Let's Go!"},
                 H(&CareerDraftMainScene::clickAdvanceOption));
}

void CareerDraftMainScene::clickAdvanceOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    // Answer 1 is "Yes, Let's Go!", the second of the two. Any other answer returns before
    // `advanceCareerPhase` is called, and a failed advance leaves the hub open.
    if (n != 1 || !advanceCareerPhase(this)) return;
    leavingForGood = 1;
    pop();
    // Set before the scene runs, so that the roster screen finds it when it is built. The hub has
    // been popped by then, so it no longer lies under the preseason screen.
    CareerRosterManagementScene::resetScrollerToTop = 1;
    push(CAREER_PRESEASON_ROSTER);
    runSceneWithID(top());
}

void CareerDraftMainScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    leavingForGood = 1;
    pop();
    runSceneWithID(top());
}
