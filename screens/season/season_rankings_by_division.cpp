/*
 * Shows the standings of one division, picked by a conference button and four tabs. The banner and
 * tab bar are built once in init, while everything that depends on the selection hangs under
 * teamNode and is thrown away and rebuilt by addContent. A tap on a tab or on the conference
 * button therefore only changes the selection and calls updateContent. Rows and columns come from
 * team_rec through helpers shared with the full list, as do the row taps and the switch of view.
 */
#include "screens/season/season_rankings_by_division.h"

#include <cstdlib>
#include <string>

#include "dispatch/state_machine.h"
#include "league/standings.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_screens.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

namespace {

const kv::Color3B kBlue(46, 100, 168);
const kv::Color3B kRed(196, 1, 1);
const kv::Color3B kHint(0, 190, 242);
const char* const kTabNames[4] = {"East", "North", "South", "West"};

}  // namespace

bool SeasonRankingsByDivision::init() {
    if (!KvoBaseLayer::init()) return false;
    isSeasonScreen = 1;
    // The selection is checked before it is used as an index: a conference outside 0 to 1 or a
    // division outside 0 to 3 becomes 0.
    if (selectedRankingsConference < 0 || selectedRankingsConference > 1)
        selectedRankingsConference = 0;
    if (selectedRankingsDivision < 0 || selectedRankingsDivision > 3) selectedRankingsDivision = 0;
    areaWidth = scaled(158);
    rowHeight = scaled(36);
    // One header and four team rows of 36 units, plus one unit of edge above and below, make 182.
    panelHeight = scaled(2) + 5 * rowHeight;
    leftMargin = scaled(4);
    tabsX = scaled(170);
    // The measures must be set before the calls below, since the banner, tabs and panel are all
    // placed from them.
    bannerHeight = isIpad() ? scaled(56) : scaled(32);
    createTeamNode();
    addBannerLayer();
    addContent();
    addTabLayerContent();
    addChgViewButton("All Teams", 4);
    return true;
}

void SeasonRankingsByDivision::createTeamNode() {
    teamNode = kv::Node::create();
    // The node is as large as the visible area and centred on it, so its children can be placed in
    // screen coordinates.
    teamNode->setContentSize(visibleSize());
    teamNode->setAnchorPoint({0.5f, 0.5f});
    teamNode->setPosition(screenCenter());
    addChild(teamNode, 2, "teamNode");
}

void SeasonRankingsByDivision::addBannerLayer() {
    kv::Color3B fill = kBlue, border = kv::Color3B::WHITE;
    const int p = curr_season.primary_team;
    // A career, or a season without a valid primary team, keeps the blue banner with a white
    // border.
    if (!season_is_career() && p >= 0 && p < kNumTeams) {
        fill = buttonColorForTeamIdx(p);
        border = labelColorForTeamIdx(p);
    }
    KvoFlexPanel* banner = createBannerLayer(bannerHeight, false, fill, border, false);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    addChild(banner, 5, "bannerLayer");
    addLabel(banner, standingsTitle(true), smallFont, 1.1f, kv::Color3B::WHITE,
             visibleSize().width / 2, bannerHeight / 2, 2, {0.5f, 0.5f});
}

void SeasonRankingsByDivision::addTabLayerContent() {
    addHomeBackButton("Season");
    if (tabLayer)
        addLabel(tabLayer, "Tap any team row\nto view its season info", smallFont, 1.0f, kHint,
                 visibleSize().width / 2, scaled(20) - (isIpad() ? scaled(2) : 0), 6, {0.5f, 0.5f});
}

void SeasonRankingsByDivision::initSelections() {
    if (selectedRankingsDivision >= 4) {
        selectedRankingsConference = 1;
        selectedRankingsDivision -= 4;
    } else {
        selectedRankingsConference = 0;
    }
}

void SeasonRankingsByDivision::addContent() {
    if (!teamNode) return;
    teamNode->removeAllChildren();
    // Removing the children ends the life of the old buttons, so the pointers to them are cleared
    // at once. A button that then fails to be made stays null, which the later code tests for.
    for (auto*& t : tabs) t = nullptr;
    panel = nullptr;
    confButton = nullptr;
    // The standings are worked out before any row is drawn, because addTeamsList reads team_rec by
    // position.
    determineProStandings(nullptr, nullptr);
    createTabbedPanel();
}

void SeasonRankingsByDivision::updateContent() {
    addContent();
}

void SeasonRankingsByDivision::createTabbedPanel() {
    const float w = visibleSize().width;
    const float top = visibleSize().height - bannerHeight - scaled(16);
    const float tab_h = scaled(32);
    // On a width of 480 units each tab is 75 wide. They start at 170, 247, 324 and 401, so the
    // last ends at 476 and leaves the usual margin of 4.
    const float tab_w = (w - scaled(180)) / 4;
    for (int i = 0; i < 4; ++i) {
        KvoButtonConfig c;
        initButtonConfig(c);
        c.frameName = "btn_white_up.png";
        c.teamColors = 0;
        c.fillColor = tabColor;
        c.captionColor = kv::Color3B::BLACK;
        c.valueColor = kv::Color3B::BLACK;
        c.valueText = kTabNames[i];
        c.width = tab_w;
        c.height = tab_h;
        c.anchor = {0, 1};
        KvoFlexButton* b =
            KvoFlexButton::create(c, this, H(&SeasonRankingsByDivision::clickDivision));
        if (!b) continue;
        // The name is the tab's division number, which clickDivision gets back through
        // buttonNumber.
        b->setName(std::to_string(i));
        b->setPosition(kv::Vec2(tabsX + i * (tab_w + scaled(2)), top));
        teamNode->addChild(b, 2);
        tabs[i] = b;
    }
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName = "02-redo.png";
    // The blank only holds the place: updateButtons writes the conference number once the rows are
    // built.
    c.valueText = " ";
    c.width = areaWidth - scaled(8);
    c.height = tab_h;
    c.anchor = {0.5f, 1};
    confButton = KvoFlexButton::create(c, this, H(&SeasonRankingsByDivision::clickConf));
    if (confButton) {
        confButton->setName("conference");
        confButton->setPosition(kv::Vec2(areaWidth / 2, top));
        teamNode->addChild(confButton, 2);
    }
    // addTeamsList starts its rows from panelTop, so this must be set before it is called.
    panelTop = top - tab_h - scaled(12);
    const KvoButtonConfig pc = plainPanelConfig(w - 2 * leftMargin, panelHeight);
    // The panel is only a background: it has no target or handler, and it lies at depth 1, below
    // the header and rows at depth 3.
    panel = KvoFlexButton::create(pc, nullptr, nullptr);
    if (panel) {
        panel->setPosition(kv::Vec2(leftMargin, panelTop));
        teamNode->addChild(panel, 1, "standingsPanel");
    }
    addTeamsList();
    deselectAllTabsExcept(selectedRankingsDivision);
}

void SeasonRankingsByDivision::addTeamsList() {
    const float pw = visibleSize().width - 2 * leftMargin;
    const float x0 = leftMargin + scaled(1);
    float y = panelTop - scaled(1);
    // These are the right edges of the columns, as the labels are anchored on their right side.
    // The numbers so line up on their last digit.
    static const float kBase[7] = {174, 197, 222, 292, 362, 410, 457};
    static const char* const kHeads[7] = {"W", "L", "T", "DIV", "CONF", "PF", "PA"};
    float col[7];
    standingsColumns(kBase, col);
    kv::Scale9Sprite* head =
        createPanel(pw - scaled(2), rowHeight, 255, kBlue, "btn_white_rectangle_up.png", false);
    head->setAnchorPoint({0, 1});
    head->setPosition(x0, y);
    teamNode->addChild(head, 3, "standingsHeader");
    const float mid = rowHeight / 2;
    addLabel(head, "TEAM", largeFont, 0.5f, kv::Color3B::WHITE, scaled(8), mid, 2, {0, 0.5f});
    for (int c = 0; c < 7; ++c)
        addLabel(head, kHeads[c], largeFont, 0.5f, kv::Color3B::WHITE, col[c], mid, 2, {1, 0.5f});
    y -= rowHeight;
    // Divisions are numbered through both conferences and each has four places in team_rec.
    // Conference 1 with division 2 gives 6, so its rows are 24 to 27.
    const int d = selectedRankingsConference * 4 + selectedRankingsDivision;
    const int primary = curr_season.primary_team;
    for (int k = 0; k < 4; ++k) {
        const int r = d * 4 + k;
        const int t = team_rec[r].team;
        kv::WidgetButton* row = createUiButton(pw - scaled(2), rowHeight,
                                               rowColor((k % 2) == 0 ? 1 : 0), "btn_white_up.png");
        // The step down comes at the end of the loop, so a row that cannot be made leaves no gap.
        if (!row) continue;
        // openTeamSeason turns this name back into the team number.
        row->setName(std::to_string(t));
        row->setAnchorPoint({0, 1});
        row->setPosition(x0, y);
        row->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapTeam(sender, type);
        });
        teamNode->addChild(row, 3);
        const kv::Color3B colour = t == primary ? kRed : kv::Color3B::BLACK;
        // The name may fill the space up to 24 units before the right edge of the wins, which
        // keeps it clear of their digits. With the edge at 174 that is 142 units.
        addRoomLabel(row, teamName(t), largeFont, 0.5f, colour, scaled(8), mid, 2, {0, 0.5f},
                     col[0] - scaled(8) - scaled(24));
        std::string cells[7];
        standingsCells(r, cells);
        for (int c = 0; c < 7; ++c)
            addLabel(row, cells[c], largeFont, 0.5f, colour, col[c], mid, 2, {1, 0.5f});
        y -= rowHeight;
    }
    updateButtons();
}

void SeasonRankingsByDivision::updateButtons() {
    if (confButton)
        confButton->setValueString("CONFERENCE " + std::to_string(selectedRankingsConference + 1));
}

void SeasonRankingsByDivision::deselectAllTabsExcept(int division) {
    for (int i = 0; i < 4; ++i) {
        // A tab may be null if it could not be created.
        if (!tabs[i]) continue;
        tabs[i]->setColor(i == division ? selectedTabColor : tabColor);
    }
}

void SeasonRankingsByDivision::clickDivision(kv::Ref* sender, Event) {
    const int d = buttonNumber(sender);
    if (d < 0 || d > 3) return;
    selectedRankingsDivision = d;
    // The rebuild removes the tapped tab itself, so the sender must not be used after this call.
    updateContent();
}

void SeasonRankingsByDivision::clickConf(kv::Ref*, Event) {
    // Swaps 0 and 1, which relies on the range check in init. The division stays, so the same tab
    // is lit in the other conference.
    selectedRankingsConference = 1 - selectedRankingsConference;
    updateContent();
}

void SeasonRankingsByDivision::tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    // A sender of another type becomes null here, and openTeamSeason ignores null.
    openTeamSeason(dynamic_cast<kv::WidgetButton*>(sender), type);
}

void SeasonRankingsByDivision::tapChgView(kv::Ref*, Event) {
    if (!takeTap()) return;
    toggleStandingsView();
}

void SeasonRankingsByDivision::tapBackButton(kv::Ref*, Event) {
    goBack();
}
