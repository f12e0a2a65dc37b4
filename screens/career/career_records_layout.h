// Pieces the career's record screens share: the career banner, the sortable
// column header, the striped row buttons and the help dialog.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/widget_button.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/kvo_base_layer.h"
#include "ui/kvo_scroll_layer.h"

/// The career banner in the user team's colours across the top of the
/// screen, `height` high, at z 5.
kv::Node* addCareerHeader(KvoBaseLayer* screen, float height);

/// One header cell: its title and width.
struct HeaderColumn {
    std::string title;
    float width = 0;
};
/// Widths in proportion to `weights`, sharing `total`.
std::vector<float> columnWidths(const std::vector<float>& weights, float total);
/// The header strip "categoriesHeader" under the banner, one button per
/// column named by its index; `selected` (-1 none) carries the arrow of `direction`.
/// Each column after the first begins with a rule, 1 short of the strip's
/// height or, with `full_height_rules`, as high as the strip.
kv::Node* addSortHeader(KvoBaseLayer* screen, float top, float height,
                        const std::vector<HeaderColumn>& columns, int selected, int direction,
                        kv::Control::Handler handler, bool full_height_rules = false);
/// A row button of the tables: light blue for even `stripe`, white for odd.
kv::WidgetButton* createRowButton(float width, float height, int stripe, const std::string& name);
/// The help dialog of these screens: 460 x 220 base, body top-left aligned, one "Ok, Thanks!".
DialogConfig_s recordsHelpConfig(const std::string& title, const std::string& body);
/// A small-font label that is drawn smaller when it is wider than `room`.
kv::Label* addFittedLabel(kv::Node* node, const std::string& text, float scale,
                          const kv::Color3B& colour, float x, float y, const kv::Vec2& anchor,
                          float room);
/// The tab bar's yellow hint above the bottom edge.
void addTabMessage(KvoBaseLayer* screen, const std::string& text, float above_bottom);

/// A column of a table: its title and its share of the screen's width.
struct TableColumn {
    const char* title;
    float weight;
};
/// The columns of a table from their titles and their weights, in order.
std::vector<TableColumn> tableColumns(std::initializer_list<const char*> titles,
                                      std::initializer_list<float> weights);
/// The columns laid out across the screen: their widths and their left
/// edges, the right edge of the last one after them.
struct TableLayout {
    std::vector<float> widths;
    std::vector<float> x;
};
/// The layout of the columns across the screen, less the side margins.
TableLayout layoutColumns(const std::vector<TableColumn>& columns);
/// The header cells of the columns in a layout.
std::vector<HeaderColumn> headerColumns(const std::vector<TableColumn>& columns,
                                        const TableLayout& layout);
/// The scroll view sized between the screen's top margin and the tab bar.
void fitScrollView(KvoScrollLayer* screen);
/// A figure of the tables without the spaces that right-align it in a fixed width.
std::string withoutPadding(const std::string& figure);
/// The figure of column `i` of a row at `y`, right-aligned in its column and
/// fitted to it; the last column's clear of the screen's scroll bar.
void addRightFigure(KvoScrollLayer* screen, kv::Node* row, const std::string& figure,
                    const kv::Color3B& colour, const TableLayout& layout, size_t i, float y);

/// The three colours of a team's set: its buttons, its borders, its labels.
struct TeamColours {
    kv::Color3B button, border, label;
};
TeamColours teamColours(int team);
/// A banner in a team's colours across the top of the screen, `height`
/// high, at z 5 as "bannerLayer".
KvoFlexPanel* addTeamBanner(KvoBaseLayer* screen, const TeamColours& colours, float height);
/// The team whose career history is shown; the first team when none is.
int viewedTeam();
