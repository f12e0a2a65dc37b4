/*
 * Builds the shared parts of the career record screens: banners across the top, a sortable column
 * header, striped row buttons, and labels shrunk to fit. A table begins as titles and weights in
 * tableColumns, which layoutColumns turns into widths and edges. Those feed both headerColumns,
 * whose cells go to addSortHeader, and addRightFigure, so titles and figures line up when they use
 * the same layout. Nothing is kept here between calls; the user's team, the viewed team and the
 * team table are read from globals.
 */
#include "screens/career/career_records_layout.h"

#include <algorithm>
#include <cstdio>

#include "core/league_file.h"
#include "records/career_record.h"
#include "screens/career/career_main_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/season/season_screens.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {
// Used for both the header strip and the buttons on it, so the columns look like one bar.
const kv::Color3B kHeaderBlue(46, 100, 168);
}  // namespace

// Returns null, with nothing added to the screen, when the banner can't be made. The top-left
// anchor lets the banner hang from the screen's top edge whatever its height.
kv::Node* addCareerHeader(KvoBaseLayer* screen, float height) {
    kv::Node* banner = CareerMainScene::careerHeader(curr_career.user_team, height);
    if (!banner) return nullptr;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    screen->addChild(banner, 5, "bannerLayer");
    return banner;
}

// Weights 2, 1, 1 over a total of 400 give 200, 100, 100. When the weights don't add up to more
// than 0, every width is 0, which avoids a division by zero.
std::vector<float> columnWidths(const std::vector<float>& weights, float total) {
    float sum = 0;
    for (float w : weights) sum += w;
    std::vector<float> out;
    for (float w : weights) out.push_back(sum > 0 ? total * w / sum : 0);
    return out;
}

kv::Node* addSortHeader(KvoBaseLayer* screen, float top, float height,
                        const std::vector<HeaderColumn>& columns, int selected, int direction,
                        kv::Control::Handler handler, bool full_height_rules) {
    const float W = visibleSize().width;
    kv::Scale9Sprite* strip =
        createPanel(W, height, 255, kHeaderBlue, "btn_white_rectangle_up.png", true);
    strip->setAnchorPoint({0, 1});
    strip->setPosition(0, top);
    screen->addChild(strip, 5, "categoriesHeader");
    float x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        KvoButtonConfig c = flatButtonConfig("btn_white_rectangle_up.png", kHeaderBlue, false);
        c.valueText = columns[i].title;
        // A title wider than its column is drawn smaller, or on two lines
        // where they are drawn larger than the one would be.
        if (kv::Label* probe = kv::Label::createWithBMFont(smallFont, columns[i].title)) {
            // The probe is only measured and never added to a node. Its one-line width is taken
            // here, before setString changes the text.
            const float w = probe->getContentSize().width;
            const float room = columns[i].width - scaled(7);
            if (w > room && w > 0) c.valueScale = room / w;
            const size_t blank = c.valueText.find(' ');
            // Only the first blank becomes a line break. With room 60, a title 120 wide gets scale
            // 0.5; if its two lines measure 70 by 40 and 28 of height is available, the scale is
            // min(1, 0.86, 0.7) = 0.7, so two lines win.
            if (w > room && blank != std::string::npos) {
                std::string two = c.valueText;
                two[blank] = '\n';
                probe->setString(two);
                const kv::Size size = probe->getContentSize();
                const float scale = std::min(
                    {1.0f, room / size.width, (height - scaled(2)) / std::max(size.height, 1.0f)});
                if (scale > c.valueScale) {
                    c.valueText = two;
                    c.valueScale = scale;
                }
            }
        }
        c.width = columns[i].width;
        c.height = height;
        c.anchor = {0, 0};
        // The first title stands over the names, left-aligned; the others are centred.
        if (i == 0) c.valuePosition = {0.0f, 0.5f};
        KvoFlexButton* b = KvoFlexButton::create(c, screen, handler);
        if (!b) continue;
        b->setPosition(x, 0);
        // The columns share one handler, so the name carries the index of the column that was
        // pressed.
        strip->addChild(b, 3, std::to_string(i));
        if (static_cast<int>(i) == selected) {
            b->setSelected(true);
            addDirectionArrow(b, columns[i].width / 2, scaled(5), direction);
        }
        // The rule is a child of its own column's button, at that button's left edge, so it needs
        // no position on the strip.
        if (i > 0) {
            kv::Scale9Sprite* line =
                createPanel(scaled(1), full_height_rules ? height : height - scaled(1), 255,
                            kv::Color3B::WHITE, "menu_bottom_separation_line.png", false);
            line->setAnchorPoint({0, 0});
            line->setPosition(0, 0);
            b->addChild(line, 4);
        }
        x += columns[i].width;
    }
    return strip;
}

// The top-left anchor means a row is placed by its top edge. Returns null if the button can't be
// made.
kv::WidgetButton* createRowButton(float width, float height, int stripe, const std::string& name) {
    kv::WidgetButton* b = createUiButton(
        width, height, stripe % 2 == 0 ? kv::Color3B(156, 202, 255) : kv::Color3B::WHITE,
        "btn_white_up.png");
    if (!b) return nullptr;
    b->setName(name);
    b->setAnchorPoint({0, 1});
    return b;
}

DialogConfig_s recordsHelpConfig(const std::string& title, const std::string& body) {
    return noteConfig(title, body);
}

// The label goes into the tab layer when the screen has one, otherwise onto the screen itself,
// with the same coordinates in both cases.
void addTabMessage(KvoBaseLayer* screen, const std::string& text, float above_bottom) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    l->setColor(kv::Color3B(255, 255, 0));
    l->setAlignment(kv::TextHAlignment::CENTER);
    l->setAnchorPoint({0.5f, 0.5f});
    l->setPosition(visibleSize().width / 2, above_bottom);
    if (screen->tabLayer)
        screen->tabLayer->addChild(l, 6);
    else
        screen->addChild(l, 6);
}

kv::Label* addFittedLabel(kv::Node* node, const std::string& text, float scale,
                          const kv::Color3B& colour, float x, float y, const kv::Vec2& anchor,
                          float room) {
    return addRoomLabel(node, text, smallFont, scale, colour, x, y, 2, anchor, room);
}

// Titles decide the number of columns: one without a weight gets 1, and surplus weights are
// ignored. Three titles with weights 3 and 2 give 3, 2, 1.
std::vector<TableColumn> tableColumns(std::initializer_list<const char*> titles,
                                      std::initializer_list<float> weights) {
    std::vector<TableColumn> out;
    const float* w = weights.begin();
    for (const char* t : titles) out.push_back({t, w != weights.end() ? *w++ : 1.0f});
    return out;
}

// There is one more edge than there are widths, so the right edge of column i is x[i + 1] even for
// the last. Widths 200, 100, 100 give edges 0, 200, 300, 400.
TableLayout layoutColumns(const std::vector<TableColumn>& columns) {
    std::vector<float> weights;
    for (const TableColumn& c : columns) weights.push_back(c.weight);
    TableLayout out;
    out.widths = columnWidths(weights, visibleSize().width - scaled(8));
    out.x.assign(columns.size() + 1, 0);
    for (size_t i = 0; i < columns.size(); ++i) out.x[i + 1] = out.x[i] + out.widths[i];
    return out;
}

// The layout must come from the same columns, because widths are looked up by column index.
std::vector<HeaderColumn> headerColumns(const std::vector<TableColumn>& columns,
                                        const TableLayout& layout) {
    std::vector<HeaderColumn> header;
    for (size_t i = 0; i < columns.size(); ++i)
        header.push_back({columns[i].title, layout.widths[i]});
    return header;
}

void fitScrollView(KvoScrollLayer* screen) {
    // Comes first because the scroll sizes are read from the screen's fields just below.
    screen->initScrollerSize();
    if (!screen->scrollView) return;
    screen->scrollView->setViewSize(kv::Size(screen->scrollWidth, screen->scrollHeight));
    screen->scrollView->setPosition(visibleSize().width, screen->scrollTop);
}

// "    -0.4" becomes "-0.4". For an empty or all-blank figure the search finds nothing, and the
// min turns that into the string's length, so the result is empty where substr would otherwise
// throw.
std::string withoutPadding(const std::string& figure) {
    return figure.substr(std::min(figure.find_first_not_of(' '), figure.size()));
}

void addRightFigure(KvoScrollLayer* screen, kv::Node* row, const std::string& figure,
                    const kv::Color3B& colour, const TableLayout& layout, size_t i, float y) {
    // Other columns end a small gap before the next column's left edge. The padding is stripped
    // below so that blanks don't count towards the width being fitted.
    const float right = i + 1 == layout.widths.size() ? screen->rightEdgeWithScrollbar()
                                                      : layout.x[i + 1] - scaled(3);
    addFittedLabel(row, withoutPadding(figure), 1.0f, colour, right, y, {1, 0.5f},
                   layout.widths[i] - scaled(4));
}

// The team's index only finds its colour set; the colours are looked up by that set's number. The
// team must be a valid index into allTeams.
TeamColours teamColours(int team) {
    const int set = allTeams[team].h.colour_set;
    return {buttonColorForTeamIdx(set), borderColorForTeamIdx(set), labelColorForTeamIdx(set)};
}

KvoFlexPanel* addTeamBanner(KvoBaseLayer* screen, const TeamColours& colours, float height) {
    KvoFlexPanel* banner = createBannerLayer(height, false, colours.button, colours.border, true);
    if (!banner) return nullptr;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    screen->addChild(banner, 5, "bannerLayer");
    return banner;
}

// Any value outside 0 to kNumTeams - 1, such as -1, gives 0, so the result can be used as a team
// index.
int viewedTeam() {
    return teamViewing >= 0 && teamViewing < kNumTeams ? teamViewing : 0;
}
