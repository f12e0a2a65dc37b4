/*
 * Shows the statistics of the current game, either as a comparison of both teams or as a table of
 * one team's men in one of nine categories. Two static fields hold the view: a tap on a tab or a
 * category changes one of them and calls refreshScreen(), which throws the old content away and
 * builds it again. For a category it first makes the banner and the empty table panel, then goes
 * through the category's handler to showTable(). There categoryTable() turns the player blocks
 * into rows of text and columnXs() says where the cells go.
 */
#include "screens/menus/stats_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/game_options.h"
#include "core/random.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "engine/scroll_view.h"
#include "league/stat_format.h"
#include "league/stats_sort.h"
#include "records/game_record.h"
#include "records/stats_records.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

// Static, so the view last chosen outlives the scene. 0 is the comparison, 1 the visitors (side 1)
// and 2 the home team (side 0), so from 1 up the tab number is not the side number.
int32_t StatsScene::statsTeam = 0;
// An index from 0 to 8 into kCategories, kCategoryBuilders and kCategoryTables, which therefore
// have to keep the same order.
int32_t StatsScene::statsCategory = 0;

namespace {

using kv::format;

// The number with blanks in front up to `width`. The widths used here are 4 to 8, well within the
// 32 characters of the buffer.
std::string padded(int value, int width) {
    char buf[32];
    return itostr(buf, value, width, 0);
}

// "   2.3": the whole part in six places, a point and the tenth; with
// `sign`, a negative figure whose whole part is 0 keeps its '-' ("-0.0" for
// -1 yard in 30 carries).
std::string average(int a, int b, bool sign) {
    fraction_s f = compute_fraction(a, b);
    // A whole part of 0 cannot carry a sign itself, so the sign is taken from the dividend. When
    // the whole part is not 0, its own text already has the minus.
    const bool minus = sign && f.whole == 0 && a < 0 && b > 0;
    std::string whole = minus ? "-" + std::to_string(f.whole) : std::to_string(f.whole);
    // The test also guards the subtraction, which is unsigned: a part longer than six characters
    // would make it wrap to a huge count.
    if (whole.size() < 6) whole.insert(0, 6 - whole.size(), ' ');
    return whole + "." + std::to_string(f.tenth);
}

// A value above 100 carries a mark on top of the length: 145 is printed as 45 followed by T. The
// two blanks after an unmarked value take up the room of the T, since the cells are aligned at
// their right edge.
std::string longest(int v) {
    if (v > 100) return padded(v - 100, 7) + "T";
    return padded(v, 7) + "  ";
}

const playerFullStats_s& block(const TeamFullStats_s& s, int i) {
    return s.player[i];
}

// The player's name through the roster slot his block keeps; a slot outside
// the roster gives the fallback name.
name_s blockName(int side, const playerFullStats_s& p) {
    return sideName(side, p.name_ref);
}

// The precision in "%.1s" cuts the first name to one letter, so "Sam Miller" becomes "S Miller".
// An empty first name leaves just the blank before the last name.
std::string initialAndLast(const name_s& n) {
    return format("%.1s %s", field_text(n.first).c_str(), field_text(n.last).c_str());
}

// A category needs one step fewer than it has numeric columns, because `base` places the first
// one. Passing has 11 captions: the name, one column from `base` and nine from `steps`.
// showTable() leaves out cells that have no position, so a new column needs a new step here.
struct CategoryInfo {
    const char* caption;
    float base;                ///< x of the first numeric column (before the margin)
    std::vector<float> steps;  ///< distance of each further numeric column
};

const CategoryInfo kCategories[9] = {
    {"Passing", 114, {34, 36, 44, 44, 40, 36, 36, 46, 36}},
    {"Rushing", 162, {60, 70, 40, 60, 60}},
    {"Receiving", 182, {60, 70, 40, 60}},
    {"Total Offense", 182, {60, 60, 60, 50}},
    {"Defense", 120, {80, 80, 80, 80}},
    {"Kicker", 160, {50, 50, 50, 50, 50}},
    {"Punter", 150, {50, 50, 50, 50, 50, 50}},
    {"Kick Returners", 150, {50, 50, 50, 50}},
    {"Punt Returners", 150, {50, 50, 50, 50}},
};

// Blocks 0-13 sorted for a list, the first `k` candidates of them, at most 10.
std::vector<int> offenceList(TeamFullStats_s& s, OffenceList list,
                             bool (*candidate)(int, const playerFullStats_s&)) {
    // k counts the candidates, but the men themselves come from the sort order. The list is
    // therefore right only as long as the sort ranks the candidates ahead of the other blocks.
    int k = 0;
    for (int i = 0; i < kOffenceBlocks; ++i) {
        // Each block gets its own number back before the sort, except for the total yards list.
        // This writes into the game's statistics record, which is why the tables take it by
        // non-const reference.
        if (list != OffenceList::kTotalYards) s.player[i].sort_index = i;
        if (candidate(i, s.player[i])) ++k;
    }
    std::vector<int> out;
    if (k == 0) return out;
    std::array<int, kOffenceBlocks> order = sorted_offence_blocks(s, list);
    // With 12 candidates 10 rows are listed, with 3 candidates 3.
    for (int i = 0; i < std::min(k, 10); ++i) out.push_back(order[i]);
    return out;
}

// A list of rows of `content_h` in a view of `view_h` whose bottom-left
// corner is at `at` in `parent`: a list longer than the room scrolls, its
// first rows in view. Returns the node the rows go on (top at content_h).
kv::Node* addRowsView(kv::Node* parent, const kv::Vec2& at, float width, float view_h,
                      float content_h) {
    kv::Node* rows = kv::Node::create();
    // Never lower than the view. Rows are placed from the node's top downwards, so a short list in
    // a node of just its own height would hang at the bottom of the view.
    rows->setContentSize(kv::Size(width, std::max(content_h, view_h)));
    kv::ScrollView* view = kv::ScrollView::create(kv::Size(width, view_h), rows);
    view->setDirection(kv::ScrollView::Direction::VERTICAL);
    view->setPosition(at);
    // Heights count upwards from the bottom, so an unmoved list would show its last rows. A list
    // 352 high in a view 300 high has to sit 52 lower for its top to be in view.
    view->setContentOffset(view->minContainerOffset());
    parent->addChild(view, 1, "rowsView");
    return rows;
}

}  // namespace

// Builds only the frame: the content node, the tab bar with its buttons and the back button. The
// statistics themselves are drawn from onEnter().
bool StatsScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // The statistics the game stops for at the two-minute warning and at the
    // end of a period open on the comparison, which carries the heading that
    // says why; a visit from a tab keeps the view last shown.
    const int16_t state = top();
    // The test takes in every state numbered between these two, so it depends on the order of the
    // state constants.
    if (state >= TWOMINSTATE && state <= OTSTATE) statsTeam = 0;
    contentNode = kv::Node::create();
    addChild(contentNode, 2, "contentNode");
    leftMargin = scaled(4);
    addTabLayer(255);
    // Comes after the tab layer, which takes the buttons, and after the reset of statsTeam above,
    // which decides the button shown as selected.
    addTabButtons();
    addHomeBackButton("Back");
    return true;
}

// Drawing here and not in init() means the figures are read from the game record again whenever
// the scene is entered.
void StatsScene::onEnter() {
    KvoBaseLayer::onEnter();
    refreshScreen();
}

void StatsScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
}

// Tab 1 is side 1 and tab 2 is side 0, which puts the visitors left of the game's tab and the home
// team right of it. The line break gives captions of two lines.
std::string StatsScene::teamButtonLabel(int index) {
    if (index == 1) return capitalizeString(sideTeamName(1) + "\nStats");
    if (index == 2) return capitalizeString(sideTeamName(0) + "\nStats");
    return "Game\nStats";
}

// A number outside the table gives "UNK" instead of reading past its end.
std::string StatsScene::categoryLabel(int index) {
    return index >= 0 && index < 9 ? kCategories[index].caption : "UNK";
}

float StatsScene::firstColumnIPadOffset() {
    return isIpadStd() || isIpadHd() ? 72 : 0;
}

void StatsScene::addTabButtons() {
    // The game's tab takes a sixth in the middle; the visiting team's tab the
    // room between it and the back button, the home team's at least a
    // quarter right of it, so a long name keeps its words. A name longer than
    // that moves the game's tab aside as far as it needs; where the two names
    // still do not fit (the smallest screens), the bar is shared between them
    // in proportion to their lengths, so both are drawn at one size.
    const float W = visibleSize().width, margin = scaled(4), left = W / 6, game = W / 6;
    // Widths by tab number: the game, the visitors, the home team. A team's entry stays 0 when its
    // label cannot be made, and then asks for no room.
    float need[3] = {game, 0, 0};
    // The text is measured at the scale the bar's buttons draw it with, and one margin is added.
    for (int i = 1; i < 3; ++i)
        if (kv::Label* l = kv::Label::createWithBMFont(smallFont, teamButtonLabel(i)))
            need[i] = l->getContentSize().width * navBarButtonConfig().valueScale + margin;
    const float room = W - left - game;
    if (need[1] + need[2] > room) {
        // The margins are taken out before scaling, so only the text shrinks. With W 480 and
        // margin 4 the room is 320; needs of 204 and 194 give k = 312 / 390 = 0.8, and so 164 and
        // 156, which add up to 320.
        const float k = (room - 2 * margin) / (need[1] + need[2] - 2 * margin);
        need[1] = margin + (need[1] - margin) * k;
        need[2] = room - need[1];
    }
    // The middle of the screen, unless the visitors' name pushes the game's tab right or the home
    // team's name pushes it left. With W 480 and needs of 100 and 110 it stays at 240. With the
    // shared needs of 164 and 156 both limits are 284, so the bar is filled exactly.
    const float centre =
        std::min(std::max(W / 2, left + need[1] + game / 2), W - need[2] - game / 2);
    const float widths[3] = {game, centre - game / 2 - left,
                             std::min(std::max(W / 4, need[2]), W - centre - game / 2)};
    const float xs[3] = {centre, left + widths[1] / 2, centre + game / 2 + widths[2] / 2};
    for (int i = 0; i < 3; ++i) {
        KvoNavBarButton* b =
            KvoNavBarButton::create("", teamButtonLabel(i), this, H(&StatsScene::tapTeam), false,
                                    static_cast<int>(widths[i]), static_cast<int>(scaled(40)));
        if (!b) continue;
        // The name carries the tab number, which tapTeam() reads back.
        b->setName(std::to_string(i));
        b->setAnchorPoint({0.5f, 0});
        b->setPosition(xs[i], 0);
        addTabNode(b);
        // The caption is a child label of the button. It is made to fit here because a button can
        // be narrower than its text, as when the two names share the bar.
        for (kv::Node* child : b->getChildren())
            if (auto* l = dynamic_cast<kv::Label*>(child))
                fitLabelWidth(l, b->getContentSize().width - margin);
        b->setSelected(i == statsTeam);
        if (i == statsTeam) selectedTabButton = b;
    }
}

// The old button is deselected before the new one is selected. The other way round, a tap on the
// tab already chosen would leave it unselected, as both are then the same button.
void StatsScene::tapTeam(kv::Ref* sender, Event) {
    auto* b = dynamic_cast<KvoNavBarButton*>(sender);
    if (!b) return;
    statsTeam = std::atoi(b->getName().c_str());
    if (selectedTabButton) selectedTabButton->setSelected(false);
    b->setSelected(true);
    selectedTabButton = b;
    refreshScreen();
}

// The builders of the category tables, by category number.
using CategoryBuilder = void (StatsScene::*)(kv::Ref*, kv::Control::EventType);
static constexpr CategoryBuilder kCategoryBuilders[9] = {
    &StatsScene::tapPassing, &StatsScene::tapRushing, &StatsScene::tapReceiving,
    &StatsScene::tapTotal,   &StatsScene::tapDefense, &StatsScene::tapKicking,
    &StatsScene::tapPunting, &StatsScene::tapKret,    &StatsScene::tapPret};

// Rebuilds everything below the tab bar's level from statsTeam and statsCategory, so a caller only
// has to set those first. It does nothing until init() has made the content node.
void StatsScene::refreshScreen() {
    if (!contentNode) return;
    contentNode->removeAllChildrenWithCleanup(true);
    // The panel was a child of contentNode and went with the other children, so the pointer must
    // not be kept; showTable() takes null as "no panel yet".
    tableBackground = nullptr;
    // The banner hangs on the scene itself, not on contentNode, so clearing the content does not
    // remove it. Without this line a new banner would be put over the old one at each refresh.
    removeChildByName("bannerLayer", true);
    if (statsTeam == 0) {
        showGameStats();
        return;
    }
    // Has to run before the builder below, because it makes the panel that showTable() fills.
    createPlayerStatsCategoryBanner();
    const int category = statsCategory;
    if (category >= 0 && category <= 8)
        (this->*kCategoryBuilders[category])(nullptr, Event::TOUCH_UP_INSIDE);
}

// The first case that fits wins, so the two-minute warning and the final summary go before the
// clock.
std::string StatsScene::getGameStatsTitle() {
    if (top() == TWOMINSTATE) return "TWO MINUTE WARNING";
    if (prevState() == FINAL_SUMMARY_STATE) return "FINAL GAME STATS";
    // A full clock after the first quarter means that a period has just ended and `quarter`
    // already counts the next one: 3 is half time, 5 the end of regulation, and the others the end
    // of a quarter. In the first quarter a full clock is just the start of the game and keeps the
    // plain title.
    if (game.clock == quarterLength() && game.quarter > 1) {
        if (game.quarter == 3) return "HALF TIME STATS";
        if (game.quarter == 5) return "END OF REGULATION";
        return "END OF THE QUARTER";
    }
    return "GAME STATS";
}

// Each row holds its texts ready to draw and the side that leads. The texts and the values
// compared are passed separately, because a row may show several figures but is decided by one.
std::vector<StatsScene::ComparisonRow> StatsScene::comparisonRows() {
    const team_totals_s& h = game.stats[0].own;
    const team_totals_s& v = game.stats[1].own;
    std::vector<ComparisonRow> rows;
    // more: the larger value leads; fewer: the smaller one.
    auto add = [&](const char* caption, const std::string& vt, const std::string& ht, double vv,
                   double hv, bool more) {
        // The leader starts at -1 and both comparisons are strict, so a tie colours neither side.
        ComparisonRow r{caption, vt, ht, -1};
        if (more ? vv > hv : vv < hv) r.leader = 1;
        if (more ? hv > vv : hv < vv) r.leader = 0;
        rows.push_back(r);
    };
    // Gives the texts as a pair with the visitors first, the same order in which add() takes them.
    auto each = [&](auto text) { return std::make_pair(text(v), text(h)); };
    // The total with its three parts: 8 by rushing, 10 by passing and 2 by penalty read "20
    // (8/10/2)".
    auto fd = [](const team_totals_s& t) {
        return format("%d (%d/%d/%d)",
                      t.first_downs_rush + t.first_downs_pass + t.first_downs_penalty,
                      t.first_downs_rush, t.first_downs_pass, t.first_downs_penalty);
    };
    auto fdn = [](const team_totals_s& t) {
        return double(t.first_downs_rush + t.first_downs_pass + t.first_downs_penalty);
    };
    auto p = each(fd);
    add("First Downs (Run/Pass/Pen)", p.first, p.second, fdn(v), fdn(h), true);
    // Decided by the yards, not by the number of rushes that stands first in the text.
    add("Rushes - Yards", format("%d - %d", v.rush_att, v.rush_yds),
        format("%d - %d", h.rush_att, h.rush_yds), v.rush_yds, h.rush_yds, true);
    add("Passing Yards", format("%d", v.pass_yds), format("%d", h.pass_yds), v.pass_yds, h.pass_yds,
        true);
    // Here the smaller number of sacks leads; the yards lost are shown but not compared.
    add("Sacked - Yards Lost", format("%d-%d", v.sacked, v.sack_yds),
        format("%d-%d", h.sacked, h.sack_yds), v.sacked, h.sacked, false);
    // Yards lost to sacks come off the sum: 120 rushing and 210 passing with 15 lost give 315.
    const int vto = v.rush_yds + v.pass_yds - v.sack_yds,
              hto = h.rush_yds + h.pass_yds - h.sack_yds;
    add("Total Offense", format("%d", vto), format("%d", hto), vto, hto, true);
    // Decided by completions alone, so attempts and interceptions have no say in the colour.
    add("Comp-Att-Int", format("%d-%d-%d", v.pass_comp, v.pass_att, v.pass_int),
        format("%d-%d-%d", h.pass_comp, h.pass_att, h.pass_int), v.pass_comp, h.pass_comp, true);
    add("Fumbles / Lost", format("%d-%d", v.fumbles, v.fumbles_lost),
        format("%d-%d", h.fumbles, h.fumbles_lost), v.fumbles, h.fumbles, false);
    add("Penalties / Yards", format("%d-%d", v.penalties, v.penalty_yds),
        format("%d-%d", h.penalties, h.penalty_yds), v.penalties, h.penalties, false);
    // A team without a punt gets 0.0 instead of a division by zero. Four punts for 166 yards read
    // "4-41.5", and the row is decided by that average, not by the number of punts.
    auto avg = [](const team_totals_s& t) {
        return t.punts > 0 ? double(t.punt_yds) / t.punts : 0.0;
    };
    add("Punts / Average", format("%d-%0.1f", v.punts, avg(v)), format("%d-%0.1f", h.punts, avg(h)),
        avg(v), avg(h), true);
    add("Fieldgoals Made / Att", format("%d-%d", v.fg_made, v.fg_att),
        format("%d-%d", h.fg_made, h.fg_att), v.fg_made, h.fg_made, true);
    // Third and fourth downs are decided by the share converted, not by the count: 3 of 6 (0.5)
    // leads 5 of 12 (about 0.42). No attempts count as 0.
    auto rate = [](int made, int att) { return att > 0 ? double(made) / att : 0.0; };
    add("Third Downs Converted", format("%d-%d", v.third_conv, v.third_downs),
        format("%d-%d", h.third_conv, h.third_downs), rate(v.third_conv, v.third_downs),
        rate(h.third_conv, h.third_downs), true);
    add("Fourth Downs Converted", format("%d-%d", v.fourth_conv, v.fourth_downs),
        format("%d-%d", h.fourth_conv, h.fourth_downs), rate(v.fourth_conv, v.fourth_downs),
        rate(h.fourth_conv, h.fourth_downs), true);
    // Minutes and seconds with two digits for the seconds: 1865 seconds read "31:05". A negative
    // time is shown as "0:00".
    auto top_text = [](int s) {
        if (s < 0) s = 0;
        return format("%d:%02d", s / 60, s % 60);
    };
    add("Time Of Possession", top_text(v.possession_seconds), top_text(h.possession_seconds),
        v.possession_seconds, h.possession_seconds, true);
    return rows;
}

void StatsScene::showGameStats() {
    const float W = visibleSize().width, VH = visibleSize().height;
    const float h = scaled(22);
    const std::vector<ComparisonRow> rows = comparisonRows();
    // The rows run from the top of the screen down to the tab bar, and
    // scroll where the screen is too short for all of them.
    const float bottom = tabBarHeight();
    // One more than the comparisons, for the title row. The thirteen comparisons need 14 * 22 =
    // 308 at a scale of 1.
    const float content_h = h * float(rows.size() + 1);
    kv::Node* list = addRowsView(contentNode, {screenLeftX(), screenBottomY() + bottom}, W,
                                 VH - bottom, content_h);
    // Taken from the node and not from content_h, because addRowsView() makes the node as high as
    // the view when the list is shorter. y is the top edge of the next row; addRow() lowers it by
    // one row each time.
    float y = list->getContentSize().height;
    auto addRow = [&](const std::string& caption, const std::string& vt, const std::string& ht,
                      const kv::Color3B& bar, const kv::Color3B& cc, const kv::Color3B& vc,
                      const kv::Color3B& hc) {
        kv::Scale9Sprite* row = createPanel(W, h, 255, bar, "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        list->addChild(row, 1);
        addLabel(row, caption, smallFont, 1.0f, cc, W * 0.5f, h / 2, 2, {0.5f, 0.5f});
        addLabel(row, vt, smallFont, 1.0f, vc, W * 0.15f, h / 2, 2, {0.5f, 0.5f});
        addLabel(row, ht, smallFont, 1.0f, hc, W * 0.85f, h / 2, 2, {0.5f, 0.5f});
        y -= h;
    };
    const kv::Color3B white = kv::Color3B::WHITE;
    addRow(getGameStatsTitle(),
           format("%s %d", sideTeamAbbr(1).c_str(), static_cast<int>(game.stats[1].own.points)),
           format("%s %d", sideTeamAbbr(0).c_str(), static_cast<int>(game.stats[0].own.points)),
           kv::Color3B(46, 100, 168), white, white, white);
    const kv::Color3B lead(127, 0, 255), black = kv::Color3B::BLACK;
    int n = 0;
    // The stripes alternate, beginning with rowColor(1). Only the leading side's figure gets the
    // lead colour; in a tie both stay black.
    for (const ComparisonRow& r : rows) {
        addRow(r.caption, r.visitor, r.home, rowColor((n++ % 2) == 0 ? 1 : 0), rowTextColor(),
               r.leader == 1 ? lead : black, r.leader == 0 ? lead : black);
    }
}

// The first position is the left edge of the names; the others are the right edges of the numeric
// columns, since showTable() anchors the numbers at their right. A category outside 0 to 8 is
// moved to the nearest valid one.
std::vector<float> StatsScene::columnXs(int category) {
    const CategoryInfo& info = kCategories[std::clamp(category, 0, 8)];
    const float margin = scaled(4);
    std::vector<float> xs = {margin};
    // The tablets' offset is a length of its own, not a base value.
    float x = margin + scaled(info.base) + firstColumnIPadOffset();
    xs.push_back(x);
    // Each step adds to the column before it. On a phone with a scale of 1 the rushing table gets
    // 4, then 166, 226, 296, 336, 396 and 456.
    for (float step : info.steps) xs.push_back(x += scaled(step));
    if (isIphone5()) {
        // The wide phone's spare width goes to the numbers: the first column
        // moves half of it right, giving the names with their positions
        // room, and each further column a little more, the last ending at
        // the right margin.
        const float spare = visibleSize().width - margin - xs.back();
        // With the rushing positions above on a screen 568 wide, the spare width is 568 - 4 - 456
        // = 108. The first column moves by 54 to 220 and the last by all 108 to 564, which is the
        // right margin. The max() keeps a table with a single numeric column from dividing by
        // zero.
        const size_t n = xs.size() - 1;
        for (size_t i = 1; i <= n; ++i)
            xs[i] += spare * (0.5f + 0.5f * float(i - 1) / float(std::max<size_t>(n - 1, 1)));
    }
    return xs;
}

// Without a tab layer the height of the tab buttons, 40 scaled, stands in for it.
float StatsScene::tabBarHeight() const {
    return tabLayer ? tabLayer->getContentSize().height : scaled(40);
}

void StatsScene::createPlayerStatsCategoryBanner() {
    const int t = shownSide();
    const float W = visibleSize().width, VH = visibleSize().height;
    // Kept in a field because the category menu takes its position from it later.
    statsBannerHeight = scaled(36);
    KvoFlexPanel* banner = createBannerLayer(statsBannerHeight, false, buttonColorForTeam(t),
                                             borderColorForTeam(t), false);
    if (banner) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(screenLeftX(), screenTopY());
        addChild(banner, 5, "bannerLayer");
        // The name ends 8 left of the middle and the category button starts 8 right of it, so
        // neither moves when the other's text changes length.
        addLabel(banner, sideTeamName(t), smallFont, 1.0f, labelColorForTeam(t), W / 2 - scaled(8),
                 statsBannerHeight / 2, 2, {1, 0.5f});
        KvoButtonConfig c;
        initButtonConfig(c);
        c.frameName = "btn_white_up.png";
        c.graphicName = "btn_icon_more_up.png";
        c.valueText = categoryLabel(statsCategory);
        c.teamColors = 0;
        c.fillColor = kv::Color3B::WHITE;
        c.valueColor = buttonColorForTeam(t);
        c.border = 0;
        c.width = W * 0.25f;
        c.height = statsBannerHeight * 0.6f;
        c.anchor = {0, 0.5f};
        if (KvoFlexButton* b =
                KvoFlexButton::create(c, this, H(&StatsScene::tapPlayerStatsCategoryButton))) {
            b->setPosition(W / 2 + scaled(8), statsBannerHeight / 2);
            banner->addChild(b, 3, "categoryButton");
        }
    }
    // Made even when the banner could not be, since the table needs it. It fills the space between
    // banner and tab bar: on a screen 320 high with bars of 40 and 36 that leaves 244.
    tableBackground = createPanel(W, VH - tabBarHeight() - statsBannerHeight, 38,
                                  kv::Color3B::WHITE, "btn_white_up.png", false);
    tableBackground->setAnchorPoint({0, 1});
    tableBackground->setPosition(screenLeftX(), screenBottomY() + VH - statsBannerHeight);
    contentNode->addChild(tableBackground, 20, "tableBackground");
}

// Opens the category menu on a touch layer of its own above the table. With removeOnTap set, a tap
// on the layer closes the menu and leaves the category as it was.
void StatsScene::tapPlayerStatsCategoryButton(kv::Ref*, Event) {
    const int t = shownSide();
    TouchLayer* layer = TouchLayer::create(this);
    if (!layer) return;
    layer->removeOnTap = true;
    addChild(layer, 24, "dialogTouchLayer");
    const float W = visibleSize().width, VH = visibleSize().height;
    kv::Scale9Sprite* panel = createPanel(scaled(138), scaled(298), 255, kv::Color3B(156, 202, 255),
                                          "btn_white_up.png", false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(W / 2 + scaled(20), VH - statsBannerHeight / 4);
    layer->addChild(panel, 3, "statsCategoriesMenu");
    // Nine buttons, 33 apart from 297 down: the last one has its top at 297 - 8 * 33 = 33, so the
    // list just fills the panel of 298.
    for (int i = 0; i < 9; ++i) {
        KvoButtonConfig c = singleButtonConfig();
        c.frameName = "btn_white_up.png";
        c.graphicName.clear();
        c.valueText = categoryLabel(i);
        c.width = scaled(136);
        c.opacity = 102;
        c.border = 1;
        c.teamColors = 0;
        c.fillColor = kv::Color3B::WHITE;
        c.valueColor = buttonColorForTeam(t);
        c.anchor = {0.5f, 1};
        KvoFlexButton* b = KvoFlexButton::create(c, this, H(&StatsScene::tapPlayerStatsCategory));
        if (!b) continue;
        b->setPosition(scaled(138) / 2, scaled(297) - scaled(33) * static_cast<float>(i));
        if (i == statsCategory) {
            // Selected, the caption would turn white on the grey filter: it
            // takes the side's label colour instead.
            b->setSelected(true);
            b->setValueColor(labelColorForTeam(t));
        }
        // The node's name is the category number that tapPlayerStatsCategory() gets back from the
        // button.
        panel->addChild(b, 1, std::to_string(i));
    }
}

// The number is read before the layer is removed, because the tapped button is part of that layer
// and goes with it. The layer has to be removed here, as refreshScreen() clears only the content
// and the banner.
void StatsScene::tapPlayerStatsCategory(kv::Ref* sender, Event) {
    const int category = buttonNumber(sender);
    if (category < 0) return;
    removeChildByName("dialogTouchLayer", true);
    statsCategory = category;
    refreshScreen();
}

void StatsScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}

namespace {

using Table = StatsScene::Table;

// The name of the man whose statistics block `i` of the side's team holds.
name_s nameFor(const TeamFullStats_s& s, int side, int i) {
    const playerFullStats_s& p = block(s, i);
    name_s n = blockName(side, p);
    return n;
}

// Block 0 is listed even before his first pass; another man needs an attempt or a sack. The first
// "Yds" are passing yards and the last ones the yards lost to sacks. The percentage is an average
// of completions times 100: 17 of 25 gives 1700 / 25, printed as 68.0.
Table passingTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Passer", "Cmp", "Att", "Pct", "Yds", "Avg", "Int", "TD", "Lng", "Sks", "Yds"};
    auto cand =
        +[](int i, const playerFullStats_s& p) { return i == 0 || p.pass_att > 0 || p.sacked > 0; };
    for (int i : offenceList(s, OffenceList::kPassers, cand)) {
        const playerFullStats_s& p = s.player[i];
        name_s n = nameFor(s, side, i);
        // This table has the leftmost first number of the nine, so the names have the least room
        // here. Only the wide phone, where columnXs() moves the numbers right, uses the form of
        // name the other offence tables use.
        std::string name =
            isIphone5() ? bcDisplayForGameStats(&n, p.roster_slot) : bcDisplay(&n, 1);
        t.rows.push_back({name, padded(p.pass_comp, 4), padded(p.pass_att, 5),
                          average(p.pass_comp * 100, p.pass_att, false), padded(p.pass_yds, 7),
                          average(p.pass_yds, p.pass_att, true), padded(p.pass_int, 5),
                          padded(p.pass_td, 7), longest(p.pass_long), padded(p.sacked, 7),
                          padded(p.sack_yds, 6)});
    }
    return t;
}

// Blocks 2 and 4 are listed even without a carry, so this table is never empty.
Table rushingTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Man", "Att", "Yds", "Avg", "TD", "Long", "Fum"};
    auto cand =
        +[](int i, const playerFullStats_s& p) { return i == 2 || i == 4 || p.rush_att > 0; };
    for (int i : offenceList(s, OffenceList::kRushers, cand)) {
        const playerFullStats_s& p = s.player[i];
        name_s n = nameFor(s, side, i);
        t.rows.push_back({bcDisplayForGameStats(&n, p.roster_slot), padded(p.rush_att, 5),
                          padded(p.rush_yds, 8), average(p.rush_yds, p.rush_att, true),
                          padded(p.rush_td, 7), longest(p.rush_long), padded(p.fumbles, 7)});
    }
    return t;
}

// Eight blocks are listed whether or not they have a catch, which leaves at least eight rows and,
// through the limit in offenceList(), at most ten.
Table receivingTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Man", "Recpt", "Yds", "Avg", "TD", "Long"};
    auto cand = +[](int i, const playerFullStats_s& p) {
        return i == 2 || i == 4 || i == 6 || i == 7 || i == 9 || i == 10 || i == 11 || i == 12 ||
               p.rec > 0;
    };
    for (int i : offenceList(s, OffenceList::kReceivers, cand)) {
        const playerFullStats_s& p = s.player[i];
        name_s n = nameFor(s, side, i);
        t.rows.push_back({bcDisplayForGameStats(&n, p.roster_slot), padded(p.rec, 5),
                          padded(p.rec_yds, 8), average(p.rec_yds, p.rec, true),
                          padded(p.rec_td, 7), longest(p.rec_long)});
    }
    return t;
}

// No block is listed by right here, so the table has only its header until someone runs, completes
// a pass or catches one. A pass attempt alone is not enough. The total adds the three kinds of
// yards as they stand, without taking off sack yards.
Table totalOffenceTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Name", "Rush", "Pass", "Recv", "Total", "TDS"};
    auto cand = +[](int, const playerFullStats_s& p) {
        return p.rush_att > 0 || p.pass_comp > 0 || p.rec > 0;
    };
    for (int i : offenceList(s, OffenceList::kTotalYards, cand)) {
        const playerFullStats_s& p = s.player[i];
        name_s n = nameFor(s, side, i);
        t.rows.push_back({bcDisplayForGameStats(&n, p.roster_slot), padded(p.rush_yds, 5),
                          padded(p.pass_yds, 8), padded(p.rec_yds, 8),
                          padded(p.rush_yds + p.pass_yds + p.rec_yds, 7),
                          padded(p.rush_td + p.pass_td + p.rec_td, 7)});
    }
    return t;
}

Table defenseTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Defender", "Tackles", "Sacks", "Ints", "FumRec", "TDs"};
    for (int slot = 0; slot < 16; ++slot) {
        // The sixteen defensive blocks follow the offensive ones in the same array, so slot 0 is
        // block kOffenceBlocks. The rows keep the order of the slots; nothing is sorted.
        const playerFullStats_s& p = s.player[kOffenceBlocks + slot];
        // A man with none of the five figures is left out, so the table can be empty.
        if (p.tackles == 0 && p.def_int == 0 && p.fum_rec == 0 && p.sacks == 0 && p.def_td == 0)
            continue;
        name_s n = nameFor(s, side, kOffenceBlocks + slot);
        // The first four slots are shown as "Line" without a name, so several rows may carry that
        // same caption.
        t.rows.push_back({slot < 4 ? std::string("Line") : defDisplayForStats(&n, slot),
                          std::to_string(p.tackles), std::to_string(p.sacks),
                          std::to_string(p.def_int), std::to_string(p.fum_rec),
                          std::to_string(p.def_td)});
    }
    return t;
}

// One row from block 30, shown even when he has not kicked. Points are worked out, not stored: two
// field goals and three extra points make 3 * 2 + 3 = 9.
Table kickerTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Kicker", "FGA", "FGM", "Lng FG", "XPA", "XPM", "Points"};
    const playerFullStats_s& p = s.player[30];
    t.rows.push_back({initialAndLast(nameFor(s, side, 30)), std::to_string(p.fg_att),
                      std::to_string(p.fg_made), std::to_string(p.fg_long),
                      std::to_string(p.xp_att), std::to_string(p.xp_made),
                      std::to_string(3 * p.fg_made + p.xp_made)});
    return t;
}

// One row from block 31, shown even without a punt.
Table punterTable(TeamFullStats_s& s, int side) {
    Table t;
    t.captions = {"Punter", "Punts", "YDS", "Lng", "Avg", "BLKD", "IN20", "TB"};
    const playerFullStats_s& p = s.player[31];
    t.rows.push_back({initialAndLast(nameFor(s, side, 31)), std::to_string(p.punts),
                      std::to_string(p.punt_yds), std::to_string(p.punt_long),
                      average(p.punt_yds, p.punts, false), std::to_string(p.punts_blocked),
                      std::to_string(p.punts_in20), std::to_string(p.touchbacks)});
    return t;
}

// The kick returners (`kick`) or the punt returners.
Table returnersTable(const TeamFullStats_s& s, int side, bool kick) {
    // Kick returners are in blocks 32 and 33, punt returners in 34 and 35. Both men are listed
    // even with no return, so the table has two rows in either case.
    Table t;
    t.captions = {kick ? "Kret" : "Pret", "Ret", "YDS", "Avg", "Lng", "TDs"};
    for (int i : kick ? std::vector<int>{32, 33} : std::vector<int>{34, 35}) {
        const playerFullStats_s& p = s.player[i];
        const int n = kick ? p.kr : p.pr, yds = kick ? p.kr_yds : p.pr_yds;
        t.rows.push_back({initialAndLast(nameFor(s, side, i)), std::to_string(n),
                          std::to_string(yds), average(yds, n, false),
                          std::to_string(kick ? p.kr_long : p.pr_long),
                          std::to_string(kick ? p.kr_td : p.pr_td)});
    }
    return t;
}

// This and the next function only fix the `kick` argument, so that both fit the function type of
// kCategoryTables.
Table kickReturnersTable(TeamFullStats_s& s, int side) {
    return returnersTable(s, side, true);
}

Table puntReturnersTable(TeamFullStats_s& s, int side) {
    return returnersTable(s, side, false);
}

/// The table of each category, in the order of the category menu.
Table (*const kCategoryTables[9])(TeamFullStats_s&, int) = {
    passingTable, rushingTable, receivingTable,     totalOffenceTable,  defenseTable,
    kickerTable,  punterTable,  kickReturnersTable, puntReturnersTable,
};

}  // namespace

// Only side 0 picks the first statistics record; any other value picks the second. A category
// outside 0 to 8 gives a table without captions or rows.
StatsScene::Table StatsScene::categoryTable(int category, int side) {
    TeamFullStats_s& s = game.stats[side == 0 ? 0 : 1];
    if (category < 0 || category > 8) return Table();
    return kCategoryTables[category](s, side);
}

// Fills the panel made by createPlayerStatsCategoryBanner() and does nothing while there is none.
// The panel is emptied first, so calling it again replaces the table instead of drawing over it.
void StatsScene::showTable(int category) {
    if (category < 0 || category > 8 || !tableBackground) return;
    statsCategory = category;
    tableBackground->removeAllChildrenWithCleanup(true);
    const Table t = categoryTable(category, shownSide());
    const std::vector<float> xs = columnXs(category);
    const float W = visibleSize().width;
    const float header_h = scaled(32), row_h = scaled(22);
    // The header stays at the top of the table; the rows under it scroll
    // when there are more than the room between it and the tab bar holds.
    const float room = tableBackground->getContentSize().height - header_h;
    // The height counts only the rows of men; the header is not part of the scrolling list.
    kv::Node* list = addRowsView(tableBackground, {0, 0}, W, room, row_h * float(t.rows.size()));
    kv::Node* parent = tableBackground;
    float y = tableBackground->getContentSize().height;
    // Uses `parent` and `y` by reference. The header is drawn on the panel itself; the two are
    // then pointed at the list and its top, and the same code draws the rows that scroll.
    auto addRow = [&](const std::vector<std::string>& cells, float h, const kv::Color3B& bar,
                      const kv::Color3B& name_colour, const kv::Color3B& number_colour) {
        kv::Scale9Sprite* row = createPanel(W, h, 255, bar, "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        parent->addChild(row, 1);
        float first_number_left = W;
        // Ends at the shorter of cells and positions, so a mismatch between a table and
        // kCategories loses columns but does not read past either. Until a first number is drawn,
        // the whole width counts as free for the name.
        for (size_t c = 1; c < cells.size() && c < xs.size(); ++c) {
            kv::Size sz =
                addLabel(row, cells[c], smallFont, 1.0f, number_colour, xs[c], h / 2, 2, {1, 0.5f});
            if (c == 1) first_number_left = xs[1] - sz.width;
        }
        if (cells.empty()) return;
        // A long name is drawn smaller rather than under the first number.
        if (kv::Label* n = kv::Label::createWithBMFont(smallFont, cells[0])) {
            n->setColor(name_colour);
            n->setAnchorPoint({0, 0.5f});
            n->setPosition(xs[0], h / 2);
            // The first number's padding blanks are room for the name too.
            const std::string first = cells.size() > 1 ? cells[1] : std::string();
            const size_t digits = first.find_first_not_of(' ');
            float blanks = 0;
            // For a cell like "   12" the width of the three blanks is measured and given back to
            // the name. A caption has no leading blanks, and an empty cell has no digits to find;
            // both leave this at 0.
            if (digits != std::string::npos && digits > 0)
                if (kv::Label* pad =
                        kv::Label::createWithBMFont(smallFont, first.substr(0, digits)))
                    blanks = pad->getContentSize().width;
            // The room runs from the name's left edge to the first visible digit, less a small
            // gap.
            fitLabelWidth(n, first_number_left + blanks - xs[0] - scaled(4));
            row->addChild(n, 2);
        }
        y -= h;
    };
    addRow(t.captions, header_h, tableHeaderColor, kv::Color3B::WHITE, kv::Color3B::WHITE);
    parent = list;
    y = list->getContentSize().height;
    int n = 0;
    for (const auto& cells : t.rows)
        addRow(cells, row_h, rowColor((n++ % 2) == 0 ? 1 : 0), kv::Color3B(46, 100, 168),
               rowTextColor());
}

// The nine handlers share one signature so that refreshScreen() can pick them from
// kCategoryBuilders. They ignore both arguments, which is why it can pass a null sender. Each
// number is the category's place in kCategories.
void StatsScene::tapPassing(kv::Ref*, Event) {
    showTable(0);
}
void StatsScene::tapRushing(kv::Ref*, Event) {
    showTable(1);
}
void StatsScene::tapReceiving(kv::Ref*, Event) {
    showTable(2);
}
void StatsScene::tapTotal(kv::Ref*, Event) {
    showTable(3);
}
void StatsScene::tapDefense(kv::Ref*, Event) {
    showTable(4);
}
void StatsScene::tapKicking(kv::Ref*, Event) {
    showTable(5);
}
void StatsScene::tapPunting(kv::Ref*, Event) {
    showTable(6);
}
void StatsScene::tapKret(kv::Ref*, Event) {
    showTable(7);
}
void StatsScene::tapPret(kv::Ref*, Event) {
    showTable(8);
}
