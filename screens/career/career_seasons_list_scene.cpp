#include "screens/career/career_seasons_list_scene.h"

#include <algorithm>
#include <cstdio>

#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/leaders.h"
#include "records/career_record.h"
#include "records/season_record.h"
#include "screens/career/career_records.h"
#include "screens/career/career_records_layout.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

int CareerSeasonsListScene::resetScrollerToTop = 1;

namespace {
constexpr int kSeasonPlay = 3;
constexpr float kCellScale = 0.9f;
constexpr char kDamagedCell[] = "Damaged Season";
const std::vector<float> kWeights = {0.8f, 2.3f, 3.0f, 3.0f, 3.0f};
/// Room between a column's left edge and its texts.
float cellInset(size_t) {
    return scaled(2);
}
/// How wide a column's texts may be, clear of the rules at its sides and,
/// in the last column, of the scroll bar.
float cellRoom(const std::vector<float>& widths, size_t column, float bar_width) {
    const float right = column + 1 == widths.size() ? bar_width : scaled(column == 0 ? 2 : 4);
    return widths[column] - cellInset(column) - right;
}
/// The width of the label's widest word, unscaled.
float widestWord(const kv::Label* l) {
    float widest = 0, word = 0;
    for (const char c : l->getString()) {
        const kv::BitmapFont::Glyph* g =
            c == ' ' || c == '\n' ? nullptr : l->font()->glyph(static_cast<uint8_t>(c));
        word = g ? word + static_cast<float>(g->xadvance) : 0;
        widest = std::max(widest, word);
    }
    return widest;
}
/// Draws a final's names as large as they fit `room` wide and `height`
/// high, from the cells' size down to the least readable one, each name
/// wrapped at its blanks to the room where it is too wide. False, and the
/// label as it was, where even that does not fit.
bool fitChampionshipLabel(kv::Label* l, float room, float height) {
    if (!l->font()) return false;
    const float least = minimumLabelScale(l), word = widestWord(l);
    for (float scale = kCellScale; scale >= least - 0.001f; scale -= 0.01f) {
        if (word * scale > room) continue;
        l->setMaxLineWidth(0);
        if (l->getContentSize().width * scale > room) l->setMaxLineWidth(room / scale);
        const kv::Size size = l->getContentSize();
        if (size.width * scale <= room + 0.01f && size.height * scale <= height) {
            l->setScale(scale);
            return true;
        }
    }
    l->setMaxLineWidth(0);
    return false;
}
/// A cell's text, left-aligned at `x` and drawn smaller where it is wider
/// than its column; the championship column's is first wrapped.
void addCellLabel(kv::Node* row, size_t column, const std::string& text, float x, float row_height,
                  float room) {
    kv::Label* l =
        addFittedLabel(row, text, kCellScale, kv::Color3B::BLACK, x, row_height / 2, {0, 0.5f}, 0);
    if (!l || l->getContentSize().width * kCellScale <= room) return;
    if (column != 1 || !fitChampionshipLabel(l, room, row_height - scaled(2)))
        fitLabelWidth(l, room);
}
const char* const kTitles[] = {"Year", "Championship", "Leading Passer\n(Rating)",
                               "Leading Rusher\n(Yards)", "Leading Receiver\n(Yards)"};
}  // namespace

CareerSeasonsListScene::CareerSeasonsListScene()
    : CareerListScene(32, "Tap Any Season\nfor More Info", 20) {}

std::vector<CareerSeasonsListScene::Row> CareerSeasonsListScene::buildRows() {
    readCareer();
    std::vector<Row> rows;
    const int newest = curr_career.phase == kSeasonPlay ? curr_career.seasons_completed
                                                        : curr_career.seasons_completed - 1;
    for (int n = newest; n >= 0; --n) {
        Row row;
        row.season = n;
        char year[16];
        std::snprintf(year, sizeof year, "%d", curr_career.first_year + n);
        row.year = year;
        // A season that cannot be read is marked: the record in memory still
        // holds the season before it, so nothing of it is shown.
        row.read = readSeasonRecord(n, curr_season) == 1;
        if (!row.read) {
            row.championship = kDamagedCell;
        } else {
            row.championship = championshipCellText(curr_season);
            compile_passing_leaders(8);
            row.passer = leadingPasserText(leaders[0]);
            compile_rushing_leaders(1);
            row.rusher = leadingRusherText(leaders[0]);
            compile_receiving_leaders(1);
            row.receiver = leadingReceiverText(leaders[0]);
        }
        rows.push_back(row);
    }
    return rows;
}

void CareerSeasonsListScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    const float W = visibleSize().width;
    const float bar = W - scrollBarLeft();
    const float rowHeight = headerHeight + scaled(12);
    const std::vector<float> widths = columnWidths(kWeights, W);
    // The header titles are plain panels: the list sorts by nothing.
    float x = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        kv::Scale9Sprite* cell =
            createPanel(widths[i], headerHeight, 255, kv::Color3B(46, 100, 168),
                        "btn_white_rectangle_up.png", true);
        cell->setAnchorPoint({0, 1});
        cell->setPosition(x, visibleSize().height - bannerHeight);
        addChild(cell, 3, "categoriesHeader");
        addFittedLabel(cell, kTitles[i], 1.0f, kv::Color3B::WHITE, cellInset(i), headerHeight / 2,
                       {0, 0.5f}, cellRoom(widths, i, bar));
        if (i > 0) {
            kv::Scale9Sprite* line = createPanel(scaled(1), headerHeight, 255, kv::Color3B::WHITE,
                                                 "menu_bottom_separation_line.png", false);
            line->setAnchorPoint({0, 0});
            cell->addChild(line, 4);
        }
        x += widths[i];
    }
    float y = 0;
    for (const Row& row : buildRows()) {
        kv::WidgetButton* b =
            createRowButton(W, rowHeight, row.season % 2 == 0 ? 0 : 1, std::to_string(row.season));
        if (!b) continue;
        b->setPosition(0, y);
        const std::string cells[] = {row.year, row.championship, row.passer, row.rusher,
                                     row.receiver};
        float cx = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            if (!cells[i].empty())
                addCellLabel(b, i, cells[i], cx + cellInset(i), rowHeight,
                             cellRoom(widths, i, bar));
            if (i > 0) {
                kv::Scale9Sprite* line = createPanel(scaled(1), rowHeight, 63, kv::Color3B::WHITE,
                                                     "menu_bottom_separation_line.png", false);
                line->setAnchorPoint({0, 0});
                line->setPosition(cx, 0);
                b->addChild(line, 1);
            }
            cx += widths[i];
        }
        b->addTouchEventListener([this](kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
            tapSeason(sender, type);
        });
        scrollContentNode->addChild(b, 1);
        y -= rowHeight;
    }
    fitScrollContent(W, -y);
}

void CareerSeasonsListScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c = recordsHelpConfig(
        "Current and Past Seasons",
        "This screen displays all seasons you've coached, including the current one, as well as "
        "that season's "
        "leading passer, rusher, and receiver.  Your players are highlighted in red.\n\nTap any "
        "season to go to the "
        "Season screen, where you can view the season leaders, team records, and boxscores.");
    openDialog(c);
}

void CareerSeasonsListScene::tapSeason(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    button->setHighlighted(false);
    const int n = std::atoi(button->getName().c_str());
    // A season that cannot be read has nothing to open.
    if (readSeasonStruct(n, curr_season) != 1) {
        displayAlert(kDamagedCell,
                     kv::format("The %d season could not be read.  Nothing has been changed.",
                                curr_career.first_year + n),
                     "Ok");
        return;
    }
    if (!takeTap()) return;
    seasonViewing = n;
    resetScrollerToTop = 0;
    push(CAREER_ONE_SEASON_STATE);
    runSceneWithID(top());
}
