/*
 * Shows the result of a finished game and handles leaving it. addContent builds a panel with both
 * scores and a synopsis, whose lines come from static functions that work from the global game
 * record; side 0 is the home team and side 1 the visitor. Leaving goes through tapGoButton: a game
 * with season_game 1 leaves at once, while another first asks about saving and finishes in
 * tapSaveOption. Both paths settle the state stack and call freshRecordAfterGame before they run
 * the scene on top.
 */
#include "screens/menus/game_summary_scene.h"

#include <cstdio>
#include <cstdlib>

#include "core/game_options.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

using kv::format;

int score(int side) {
    return game.stats[side].own.points;
}

// Points in quarters 1-3 of a side.
int threeQuarters(int side) {
    const auto& q = game.stats[side].own.qtr_points;
    return q[0] + q[1] + q[2];
}

}  // namespace

bool GameSummaryScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // The show draws of the summary start from the game's seed.
    restartDrawsFromSeed();
    if (!season_is_career()) addAchievementsButton(KvoNavBarButton::lastTabButtonLocation());
    addHomeBackButton(game.season_game != 0 ? "Back" : "Home");
    resetDebugFlags();
    addContent();
    // Asked after addContent, so the alert opens over a finished screen.
    if (takeGameEndFailure())
        displayAlert("Game Not Saved",
                     "The game's result could not be saved: the device may be full or its data "
                     "folder read-only.  The game is kept as it was before its last play, so "
                     "you can finish it again.",
                     "Ok");
    return true;
}

// The base runs first, so the values set here have the last word.
void GameSummaryScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
    includeStats = includeDrives = includeReplay = 1;
    includeScouting = season_is_career() ? 0 : 1;
}

// The winner's slot colours the screen: 42-7 for the home side gives slot 0. A tie, or the
// preference switched off, leaves the neutral slot.
void GameSummaryScene::setSceneColorset() {
    loadUIColors();
    int slot = kNeutralSlot;
    if (userPrefs[kPrefTeamColours] != 0 && score(0) != score(1))
        slot = score(0) > score(1) ? 0 : 1;
    setUIColorset(slot);
}

std::string GameSummaryScene::resultTitle() {
    const int h = score(0), v = score(1);
    if (h == v) return "Game ends in a tie!";
    const int w = h > v ? 0 : 1;
    // The winner's score is printed first whichever side won: a home loss of 7-42 gives w = 1 and
    // reads "42-7".
    return format("%s wins %d-%d!", sideTeamName(w).c_str(), score(w), score(1 - w));
}

std::string GameSummaryScene::placeLine() {
    const std::string place = game.season_game != 0 && game.week == 20
                                  ? std::string("KVO Championship")
                                  : sideTeamNameCap(0);
    // A precipitation value outside 0 to 3 falls back to 0, which keeps the index into weather_str
    // in range.
    const int p = game.precipitation >= 0 && game.precipitation < 4 ? game.precipitation : 0;
    return "- " + place + ", " + weather_str[p];
}

// A win counts as coming from behind when the lead after three quarters had the opposite sign to
// the final margin. Home trailing 10-14 and winning 24-21 gives q = -4 and m = 3, so the longer
// text is used; a level score after three quarters gives the plain "wins".
std::string GameSummaryScene::resultLine() {
    const int m = score(0) - score(1);
    const int q = threeQuarters(0) - threeQuarters(1);
    if (m > 0) return sideTeamNameCap(0) + (q < 0 ? " comes from behind to win" : " wins");
    if (m < 0) return sideTeamNameCap(1) + (q > 0 ? " comes from behind to win" : " wins");
    return sideTeamNameCap(0) + " and " + sideTeamNameCap(1) + " play to a tie";
}

// Chooses the wording from the margin d and the total t, and the first matching test wins, so the
// order matters. 45-38 gives d = 7 and t = 83: a "wild shoot out" that "prevailed over". 24-21
// gives d = 3 and t = 45: a "tight struggle" that "edged".
std::string GameSummaryScene::legacySentence() {
    const int d = std::abs(score(0) - score(1));
    const int t = score(0) + score(1);
    const char* description;
    const char* verb;
    if (d > 28) {
        description = "laugher", verb = "routed";
    } else if (d > 20) {
        description = "blow out", verb = "routed";
    } else if (t > 72) {
        description = "wild shoot out";
        verb = d == 0 ? "tied" : d <= 7 ? "prevailed over" : d <= 13 ? "got by" : "whipped";
    } else if (d == 0) {
        description = "tight struggle", verb = "tied";
    } else if (d <= 7 && t > 60) {
        // Tested before the narrower margins, so a high total outranks a tiny one: 31-30 has d = 1
        // but t = 61 and reads "prevailed over", not "squeaked by".
        description = "tight struggle", verb = "prevailed over";
    } else if (d <= 7 && d > 2) {
        description = "tight struggle", verb = "edged";
    } else if (d <= 2) {
        description = "tight struggle", verb = "squeaked by";
    } else if (d <= 13) {
        description = "strong effort", verb = "got by";
    } else {
        // What remains here is a margin of 14 to 20 with a total of at most 72.
        description = "strong effort", verb = "whipped";
    }
    std::string opening;
    // Past the fourth quarter the opening drops the description, but the verb chosen above still
    // applies.
    if (game.quarter > 4)
        opening = d > 0 ? "In Overtime," : "After Overtime,";
    else
        opening = format("In a %s,", description);
    // The verb needs the winner as its subject; in a tie the visitor is named first.
    const int first = score(1) >= score(0) ? 1 : 0;
    return opening + " " + sideTeamNameCap(first) + " " + verb + " " + sideTeamNameCap(1 - first);
}

void GameSummaryScene::addContent() {
    const float f = scaled(1);
    const float m = 3 * f;
    const float board = scoreboard ? scoreboard->getContentSize().height : 0;
    DialogConfig_s c;
    c.width = visibleSize().width * 0.8f;
    c.height = visibleSize().height - board - 2 * m - 40 * f;
    c.title = resultTitle();
    c.anchor = {0.5f, 0.5f};
    c.position = {screenCenterX(), screenBottomY() + (visibleSize().height - board + 40 * f) / 2};
    FlexDialog* d = FlexDialog::createPanelOnly(c);
    if (!d || !d->getFramePanel()) return;
    if (d->getButtonBar()) d->getButtonBar()->setVisible(false);
    // The frame panel, not the dialog object, becomes the child of this screen. summaryDialog
    // stays null if the early return above was taken.
    summaryDialog = d->getFramePanel();
    addChild(summaryDialog, 5, "summaryDialog");
    const float box_w = c.width;
    const float title_bottom = c.height - c.marginY - c.titleBarHeight;
    const float row1_top = title_bottom - 12 * f;
    for (int row = 0; row < 2; ++row) {
        const int side = row == 0 ? 1 : 0;  // the visitor first
        const float top = row1_top - 44 * f * static_cast<float>(row);
        // Centre line of the row when no helmet can be made; otherwise the helmet's own middle
        // replaces it.
        float mid = top - 16 * f;
        if (kv::Sprite* h = helmetForTeam(side)) {
            h->setScale(0.2f);
            h->setAnchorPoint({0, 1});
            h->setPosition(12 * f, top);
            summaryDialog->addChild(h, 2);
            // The content size does not include the scale, so the 0.2 is applied again here.
            mid = top - h->getContentSize().height * 0.2f / 2;
        }
        // The score is placed before the name because its width decides how much room the name
        // gets: from 80 units to 8 units short of the score.
        kv::Size points = addLabel(summaryDialog, format("%d", score(side)), largeFont, 1.0f,
                                   kv::Color3B::BLACK, box_w - 20 * f, mid, 2, {1, 0.5f});
        if (kv::Label* n = kv::Label::createWithBMFont(largeFont, sideTeamNameCap(side))) {
            n->setColor(kv::Color3B::BLACK);
            n->setAnchorPoint({0, 0.5f});
            n->setPosition(80 * f, mid);
            fitLabelWidth(n, box_w - 20 * f - points.width - 8 * f - 80 * f);
            summaryDialog->addChild(n, 2);
        }
    }
    addSynopsis(summaryDialog, 12 * f, row1_top - 2 * 44 * f - 4 * f);
}

// A small-font line at (x, y) that keeps inside the box; returns its height.
static float addBoxLine(kv::Node* node, const std::string& text, float x, float y) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return 0;
    l->setColor(kv::Color3B::BLACK);
    l->setAnchorPoint({0, 1});
    l->setPosition(x, y);
    // The left margin x is kept on the right as well, hence twice x.
    fitLabelWidth(l, node->getContentSize().width - 2 * x);
    node->addChild(l, 2);
    return l->getContentSize().height;
}

void GameSummaryScene::addSynopsis(kv::Node* node, float x, float y) {
    // Each line moves y down by one and a half times its height. A label that could not be made
    // returns 0, so the next line takes its place.
    y -= addBoxLine(node, placeLine(), x, y) * 1.5f;
    y -= addBoxLine(node, resultLine(), x, y) * 1.5f;
    addLegacyContent(node, x, y);
}

void GameSummaryScene::addLegacyContent(kv::Node* node, float x, float y) {
    addBoxLine(node, legacySentence(), x, y);
}

void GameSummaryScene::tapBackButton(kv::Ref* sender, Event event) {
    tapGoButton(sender, event);
}

void GameSummaryScene::tapAchievementsButton(kv::Ref*, Event) {
    openOver(POSTGAME_ACHIEVEMENTS_STATE);
}

void GameSummaryScene::tapGoButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    removeParticleImages();
    // The stack is popped and restored before top() is read, so the scene that runs is the one the
    // game was started over.
    if (game.season_game == 1) {
        pop();
        restoreStates();
        freshRecordAfterGame();
        runSceneWithID(top());
        return;
    }
    DialogConfig_s c = confirmationConfig(
        "Save Game for Later viewing?",
        "You can keep saved games for later viewing (no need to save season games).\n\nJust keep "
        "an eye on how "
        "many you keep saved.\n\nSave this game?",
        {"No thanks", "Yes, you bet!"}, H(&GameSummaryScene::tapSaveOption));
    openDialog(c);
    // tapSaveOption calls takeTap again, so taps must be open when the answer arrives.
    tapsEnabled = 1;  // the dialog's answer leaves the screen
}

void GameSummaryScene::tapSaveOption(kv::Ref* sender, Event) {
    const int option = buttonNumber(sender);
    closeCurrentDialog();
    if (!takeTap()) return;
    // Buttons count from 0, so 1 is "Yes, you bet!". Refusing also deletes a copy already held in
    // a slot; a negative save_slot means there is none to delete.
    if (option == 1)
        saveCurrentGame(0);
    else if (game.save_slot >= 0)
        deleteGame(game.save_slot, game.season_game);
    pop();
    if (game.season_game != 0) {
        restoreStates();
    } else {
        initStates();
        // MAINSTATE is pushed last so that it ends up on top and is the scene run below.
        push(KOSTATE);
        push(MAINSTATE);
        homeSideHumanAfterComputerGame();
    }
    // Comes after the last reads of season_game and save_slot, which belong to the finished game.
    freshRecordAfterGame();
    runSceneWithID(top());
}
