/*
 * Draws the whole league's standings as one scrolling list and holds the helpers that the division
 * view shares with it. The list follows the order of team_rec: two conferences of four divisions,
 * each with four teams, so a place in the table is also a place on the screen. A tapped row
 * carries its team number in its name, which openTeamSeason passes on through selectedSeasonTeam
 * before it pushes the team's screen. Switching views changes a saved preference and runs the same
 * state again.
 */
#include "screens/season/season_rankings_scene.h"

#include <cstdio>
#include <cstdlib>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/standings.h"
#include "records/career_record.h"
#include "screens/season/season_screens.h"
#include "screens/season/season_team_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

// Static because it must outlive the scene: the hub sets it before a new rankings scene is made.
int SeasonRankingsScene::resetScrollerToTop = 1;

namespace {

const kv::Color3B kBlue(46, 100, 168);
const kv::Color3B kRed(196, 1, 1);
const kv::Color3B kYellow(255, 228, 2);
const kv::Color3B kHint(0, 190, 242);
constexpr int kStandingsViewPref = 22;

using kv::format;

}  // namespace

// The seasons of a career count from 0, so with a first year of 2020 a seasonViewing of 2 reads as
// "Season 3 (2022)". The division_view flag matters only outside a career and without a valid
// primary team.
std::string standingsTitle(bool division_view) {
    if (season_is_career())
        return format("Division Rankings for Season %d (%d)", seasonViewing + 1,
                      curr_career.first_year + seasonViewing);
    const int p = curr_season.primary_team;
    if (p < 0 || p >= kNumTeams)
        return division_view ? "Division Rankings for the Season" : "DIVISION RANKINGS";
    return "DIVISION RANKINGS (Primary: " + teamName(p) + ")";
}

// Moves the columns right on wider screens before scaling. The first five share one shift and the
// two points columns get a larger one: on the iPhone 5 layout, 179 becomes 223 and 419 becomes
// 475.
void standingsColumns(const float (&base)[7], float (&out)[7]) {
    float near = 0, far = 0;
    if (isIpad()) near = 12, far = 28;
    if (isIphone5()) near = 44, far = 56;
    for (int i = 0; i < 7; ++i) out[i] = scaled(base[i] + (i < 5 ? near : far));
}

// The row is a place in team_rec, not a team number. The records come from that place, while the
// points are looked up by the team it names.
void standingsCells(int row, std::string (&cells)[7]) {
    const team_rec_s& r = team_rec[row];
    cells[0] = format("%d", r.wins);
    cells[1] = format("%d", r.losses);
    cells[2] = format("%d", r.ties);
    cells[3] = format("%d-%d-%d", r.division_wins, r.division_losses, r.division_ties);
    cells[4] = format("%d-%d-%d", r.conference_wins, r.conference_losses, r.conference_ties);
    const int t = r.team;
    // A place without a valid team shows 0 for both points columns instead of reading outside the
    // stats.
    const bool ok = t >= 0 && t < kNumTeams;
    cells[5] = format("%d", ok ? curr_season.stats[t].own.points : 0);
    cells[6] = format("%d", ok ? curr_season.stats[t].opp.points : 0);
}

void toggleStandingsView() {
    // Any stored value other than 0 counts as on, so the result is always exactly 0 or 1.
    userPrefs[kStandingsViewPref] =
        static_cast<uint8_t>(1 - (userPrefs[kStandingsViewPref] != 0 ? 1 : 0));
    saveSettings();
    // The state on top has not changed, so it is run again only after the preference is set, and
    // the new scene is built with the new view.
    runSceneWithID(top());
}

void openTeamSeason(kv::WidgetButton* row, kv::WidgetButton::TouchEventType type) {
    SeasonTeamScene::resetScrollerToTop = 1;
    // This runs for every touch event on a row, and only the one that handleTouchOnUiButton
    // accepts goes further.
    if (!row || !handleTouchOnUiButton(row, type)) return;
    // Row names must be plain numbers: atoi gives 0 for other text, which would open team 0.
    const int t = std::atoi(row->getName().c_str());
    if (t < 0 || t >= kNumTeams) return;
    // The row is switched off before the push, so a second quick tap cannot push the state twice.
    row->setEnabled(false);
    selectedSeasonTeam = t;
    push(SEASONTEAMSTATE);
    runSceneWithID(top());
}

void SeasonRankingsScene::initScrollerSize() {
    // The banner's height is needed here for the top of the list and is set again in
    // addBannerLayer. The two values must agree, or the list would start under the banner or leave
    // a gap.
    bannerHeight = scaled(46);
    scrollTop = visibleSize().height - bannerHeight;
    scrollBottom = scaled(40);
    scrollWidth = visibleSize().width;
    scrollHeight = scrollTop - scrollBottom + 1;
}

bool SeasonRankingsScene::init() {
    if (!KvoScrollLayer::init()) return false;
    isSeasonScreen = 1;
    addTabLayerMessage();
    addChgViewButton("By Divisions", 4);
    addHomeBackButton("Season");
    addScrollviewComponents();
    addBannerLayer();
    addContent();
    // The position is restored last, when the rows exist and fitScrollContent has set their full
    // height.
    recallScrollPosition();
    return true;
}

void SeasonRankingsScene::addTabLayerMessage() {
    const float y = scaled(20) - (isIpad() ? scaled(2) : 0);
    if (tabLayer)
        addLabel(tabLayer, "Tap any team's name\nto see its season info", smallFont, 1.0f, kHint,
                 visibleSize().width / 2, y, 6, {0.5f, 0.5f});
}

void SeasonRankingsScene::addBannerLayer() {
    bannerHeight = scaled(46);
    kv::Color3B fill = kv::Color3B::WHITE, border = kv::Color3B::BLACK, text = kBlue;
    const int p = curr_season.primary_team;
    // Outside a career a valid primary team lends the banner its colours, and the text turns
    // white; otherwise it is blue on white.
    if (!season_is_career() && p >= 0 && p < kNumTeams) {
        fill = buttonColorForTeamIdx(p);
        border = labelColorForTeamIdx(p);
        text = kv::Color3B::WHITE;
    }
    KvoFlexPanel* banner = createBannerLayer(bannerHeight, false, fill, border, false);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    addChild(banner, 5, "bannerLayer");
    addLabel(banner, standingsTitle(false), smallFont, 1.1f, text, visibleSize().width / 2,
             bannerHeight / 2, 2, {0.5f, 0.5f});
}

void SeasonRankingsScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    // This comes before the loops, which trust the order of team_rec and sort nothing themselves.
    determineProStandings(nullptr, nullptr);
    static const float kBase[7] = {179, 202, 226, 299, 371, 419, 466};
    static const char* const kHeads[7] = {"W", "L", "T", "DIV", "CONF", "PF", "PA"};
    float col[7];
    standingsColumns(kBase, col);
    const float w = visibleSize().width;
    const float row_h = scaled(30);
    const float left = scaled(6);
    const int primary = curr_season.primary_team;
    // Rows hang downward from 0, so y only falls, and each piece is anchored at its top left
    // corner.
    float y = 0;
    for (int conf = 0; conf < 2; ++conf) {
        if (KvoFlexPanel* bar = createBannerLayer(row_h, false, kBlue, kBlue, false)) {
            bar->setAnchorPoint({0, 1});
            bar->setPosition(0, y);
            scrollContentNode->addChild(bar, 1);
            addLabel(bar, format("CONFERENCE %d", conf + 1), smallFont, 1.0f, kv::Color3B::WHITE,
                     left, row_h / 2, 2, {0, 0.5f});
        }
        y -= row_h;
        for (int d = conf * 4; d < conf * 4 + 4; ++d) {
            kv::Scale9Sprite* head =
                createPanel(w, row_h, 255, kv::Color3B::BLACK, "btn_white_rectangle_up.png", false);
            head->setAnchorPoint({0, 1});
            head->setPosition(0, y);
            scrollContentNode->addChild(head, 1);
            addLabel(head, divName[d], smallFont, 1.0f, kYellow, left, row_h / 2, 2, {0, 0.5f});
            for (int c = 0; c < 7; ++c)
                addLabel(head, kHeads[c], smallFont, 1.0f, kYellow, col[c], row_h / 2, 2,
                         {1, 0.5f});
            y -= row_h;
            for (int k = 0; k < 4; ++k) {
                // Division 5 with k at 2 gives place 22, the third team of that division.
                const int r = d * 4 + k;
                const int t = team_rec[r].team;
                kv::WidgetButton* row =
                    createUiButton(w, row_h, rowColor((k % 2) == 0 ? 1 : 0), "btn_white_up.png");
                // A row that cannot be made is left out without a gap, as y moves only at the end
                // of the loop.
                if (!row) continue;
                row->setName(std::to_string(t));
                row->setAnchorPoint({0, 1});
                row->setPosition(0, y);
                row->addTouchEventListener(
                    [this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
                        tapTeam(sender, type);
                    });
                scrollContentNode->addChild(row, 1);
                const kv::Color3B colour = t == primary ? kRed : kv::Color3B::BLACK;
                // The name's room ends 24 units before the right edge of the wins: 179 - 6 - 24
                // gives 149 units before any shift for the device.
                addRoomLabel(row, teamName(t), smallFont, 1.0f, colour, left, row_h / 2, 2,
                             {0, 0.5f}, col[0] - left - scaled(24));
                std::string cells[7];
                standingsCells(r, cells);
                for (int c = 0; c < 7; ++c)
                    addLabel(row, cells[c], smallFont, 1.0f, colour, col[c], row_h / 2, 2,
                             {1, 0.5f});
                y -= row_h;
            }
        }
    }
    // y is negative by now, so its opposite is the height of the content. With every row made,
    // that is 2 conference bars, 8 division headers and 32 teams: 42 rows of 30, or 1260 units.
    fitScrollContent(w, -y);
}

void SeasonRankingsScene::tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    openTeamSeason(dynamic_cast<kv::WidgetButton*>(sender), type);
}

void SeasonRankingsScene::tapChgView(kv::Ref*, Event) {
    if (!takeTap()) return;
    toggleStandingsView();
}
