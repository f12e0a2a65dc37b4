/*
 * Lists the teams with their career totals, one row button per team. A header tap goes through
 * chooseColumn, which sets the global sort column and order, and addContent then compiles
 * teamLeaders for that column and draws the rows in its order. A tap on a row stores the team in
 * teamViewing and opens its career history. The sort is held in globals, so the list comes back in
 * the same order when the scene is created again.
 */
#include "screens/career/career_teams_list_scene.h"

#include <cstdio>

#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/leaders.h"
#include "records/career_record.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/career_team_scene.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

int teamsListSortColumn = 0;
// Names start at -1 and the number columns at 1, so this start value belongs to column 0 above.
int teamsListSortOrder = -1;
// Written by tapTeam before the history scene runs; that scene builds its rows and player lists
// from it.
int teamViewing = 0;
int CareerTeamsListScene::resetScrollerToTop = 1;

namespace {
// Weights, titles and the cells built in addContent are matched by position, so a new column needs
// an entry in all of them and a higher kColumns.
const std::vector<float> kWeights = {5, 1.5f, 1.5f, 1.5f, 2, 3, 3, 3};
const char* const kTitles[] = {"Team",  "W",        "L",        "T",
                               "W/L %", "Playoffs", "Won Conf", "Champions!"};
constexpr int kColumns = 8;

using kv::format;
}  // namespace

CareerTeamsListScene::CareerTeamsListScene() : CareerListScene(28, "Tap Any Team", 28) {}

// The comparison needs the old column, so the new one is stored last. From column 0 with -1, a tap
// on "W" gives column 1 with 1, a second tap gives -1, and a tap on "Team" goes back to column 0
// with -1. A column out of range changes nothing.
void CareerTeamsListScene::chooseColumn(int c) {
    if (c < 0 || c >= kColumns) return;
    if (c == teamsListSortColumn)
        teamsListSortOrder = -teamsListSortOrder;
    else
        teamsListSortOrder = c == 0 ? -1 : 1;
    teamsListSortColumn = c;
}

void CareerTeamsListScene::addContent() {
    if (!scrollContentNode) return;
    while (kv::Node* old = getChildByName("categoriesHeader")) removeChild(old);
    clearScrollContent();
    // Other code can write these globals, so they are brought into range before the column is
    // used: a bad column becomes 0, and an order other than 1 becomes -1.
    if (teamsListSortColumn < 0 || teamsListSortColumn >= kColumns) teamsListSortColumn = 0;
    if (teamsListSortOrder != 1) teamsListSortOrder = -1;
    // Set ahead of the compile call, which gets just the column as an argument.
    sortDirection = teamsListSortOrder;
    compile_career_records_leaders(teamsListSortColumn);

    const float W = visibleSize().width;
    std::vector<float> widths = columnWidths(kWeights, W);
    std::vector<HeaderColumn> columns;
    for (int i = 0; i < kColumns; ++i)
        columns.push_back({kTitles[i], widths[static_cast<size_t>(i)]});
    addSortHeader(this, visibleSize().height - bannerHeight, headerHeight, columns,
                  teamsListSortColumn, sortDirection,
                  kv::controlHandler(&CareerTeamsListScene::clickColumn), true);

    const float rowHeight = scaled(32);
    std::vector<float> right(kColumns);
    float x = 0;
    for (int i = 0; i < kColumns; ++i) {
        // x is the running sum of the widths, so widths of 100, 30 and 30 put the right edges at
        // 98, 128 and 158 before scaling. The last edge is then replaced so that its figures stay
        // clear of the scrollbar.
        x += widths[static_cast<size_t>(i)];
        right[static_cast<size_t>(i)] = x - scaled(2);
    }
    right[kColumns - 1] = rightEdgeWithScrollbar() - scaled(2);
    float y = 0;
    for (int i = 0; i < kNumTeams; ++i) {
        const int t = teamLeaders[i].team;
        // A skipped entry leaves no gap, because y moves down just for rows that are drawn.
        if (t < 0 || t >= kNumTeams) continue;
        // The name holds the team's number and not its place in the list, so tapTeam opens the
        // right team under any sort.
        kv::WidgetButton* b = createRowButton(W, rowHeight, i, std::to_string(t));
        if (!b) continue;
        b->setPosition(0, y);
        const kv::Color3B colour =
            t == curr_career.user_team ? kv::Color3B(196, 1, 1) : kv::Color3B::BLACK;
        const float mid = rowHeight / 2;
        // A long name takes two lines of the row rather than being drawn
        // smaller than the counts beside it.
        fitLabelInBox(
            addFittedLabel(b, field_text(names[t]), 1.0f, colour, scaled(2), mid, {0, 0.5f}, W),
            widths[0] - scaled(4), rowHeight - scaled(2));
        const std::string cells[] = {
            format("%d", CareerManager::careerWins(t)),
            format("%d", CareerManager::careerLosses(t)),
            format("%d", CareerManager::careerTies(t)),
            format("%0.03f", static_cast<double>(CareerManager::careerWinPct(t))),
            format("%d", CareerManager::madePlayoffs(t)),
            format("%d", CareerManager::wonConference(t)),
            format("%d", CareerManager::wonChampionship(t))};
        // Column 0 is the name drawn above, so cells begins with column 1 and is read at c - 1.
        for (int c = 1; c < kColumns; ++c)
            addLabel(b, cells[c - 1], smallFont, 1.0f, colour, right[static_cast<size_t>(c)], mid,
                     2, {1, 0.5f});
        b->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapTeam(sender, type);
        });
        scrollContentNode->addChild(b, 1);
        y -= rowHeight;
    }
    // y is negative by now: 32 rows of 32 leave it at -1024, and the content height is 1024 before
    // scaling.
    fitScrollContent(W, -y);
}

void CareerTeamsListScene::clickColumn(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0) return;
    chooseColumn(c);
    addContent();
}

void CareerTeamsListScene::tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    button->setHighlighted(false);
    const int t = std::atoi(button->getName().c_str());
    if (t < 0 || t >= kNumTeams) return;
    // Asked for last, after the touch and the team number have been accepted, so a rejected touch
    // does not use up the tap.
    if (!takeTap()) return;
    // The list may keep its scroll position for the return, while the team's history opens at its
    // first row.
    resetScrollerToTop = 0;
    CareerTeamScene::resetScrollerToTop = 1;
    teamViewing = t;
    push(CAREER_ONE_TEAM_ALL_SEASONS);
    runSceneWithID(top());
}

void CareerTeamsListScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c =
        recordsHelpConfig("Teams View in KVO Career",
                          "This screen displays all teams with their historical wins, losses, etc "
                          "over the span of your career, and "
                          "your team is highlighted in red.\n\nYou can sort the teams by tapping "
                          "any header (tap it again to reverse "
                          "the sort).\n\nIf you sort alphabetically, your team will be at the top, "
                          "for easy access.\n\nTap any team to "
                          "go view that team's seasons' records and all the offensive players over "
                          "time.  On that screen, you can tap "
                          "any season as well.");
    openDialog(c);
}
