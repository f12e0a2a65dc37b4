// Pieces the season's screens share: a tab of the bar, the heading strip
// above a list, its rows in alternating shades, a finished game's link to
// its boxscore, a game's Sim and Play buttons, and the banner's category
// button with the drop-down menu it opens.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/control.h"
#include "engine/widget_button.h"
#include "ui/button_config.h"

class KvoBaseLayer;
class KvoNavBarButton;
class TouchLayerDelegate;

/// A tab of the bar at `position` with the index-cards picture, a tap on it
/// running `handler` on `screen`; null when it could not be made.
KvoNavBarButton* addIndexTab(KvoBaseLayer* screen, const char* caption,
                             kv::Control::Handler handler, int position);

/// A heading of the strip: its text, x and horizontal anchor (0 left, 1 right).
struct ListHeading {
    const char* text;
    float x;
    float anchor_x;
};

/// The blue heading strip "scheduleHeader" of `height`, its top at `top` on
/// `screen`, with the headings in white across its middle.
void addScheduleHeader(kv::Node* screen, float height, float top,
                       std::initializer_list<ListHeading> heads);

/// Row `index` of a list (alternate rows shaded), named `name`, full `width`
/// with its top at `y` in `content`; null when it could not be made.
kv::WidgetButton* addListRow(kv::Node* content, float width, float height, int index,
                             const std::string& name, float y);

/// A finished game's row: shut in a past season, else a tap on it runs `tap`
/// (its boxscore) and "View Boxscore" stands centred at `x`, `y`.
void linkBoxscore(kv::WidgetButton* row, bool past, float x, float y,
                  const kv::WidgetButton::TouchCallback& tap);

/// A Sim or Play button of a game: `caption` on `fill`, `height` high.
KvoButtonConfig gameButtonConfig(const char* caption, const kv::Color3B& fill, float height);
/// Adds that button to `parent` centred at `at`, named for the game's `visitor`.
void addGameButton(kv::Node* parent, const KvoButtonConfig& button, kv::Ref* target,
                   kv::Control::Handler handler, int visitor, const kv::Vec2& at);
/// The current game's Sim and Play buttons on `row`, named for `visitor`,
/// spread over the room from `left` to the screen's right edge at height `y`;
/// "Sim*" and "Play*" say a saved game is in progress.
void addSimPlayButtons(kv::Node* row, kv::Ref* target, int visitor, bool saved, float left, float y,
                       kv::Control::Handler sim, kv::Control::Handler play);

/// The banner's category button reading `text` (colours left to the caller),
/// for a banner of `banner_height`.
KvoButtonConfig categoryButtonConfig(const std::string& text, float banner_height);
/// The title of a banner of `banner_height` ending left of its middle in
/// `colour`, and the category button "categoryButton" starting right of it,
/// opening the menu by `handler`.
void addCategoryTitleAndButton(kv::Node* banner, float banner_height, const std::string& title,
                               const kv::Color3B& colour, const KvoButtonConfig& button,
                               kv::Ref* target, kv::Control::Handler handler);

/// The drop-down of the categories: on a dimming layer "dialogTouchLayer" over
/// `screen` that goes at the first tap, a panel "indStatsCategoriesMenu" for
/// `count` items with its top-left at `x`, `y`. Returns the panel, or null.
kv::Node* openCategoryMenu(kv::Node* screen, TouchLayerDelegate* delegate, int count, float x,
                           float y);
/// A menu item reading `text` (colours left to the caller).
KvoButtonConfig categoryItemConfig(const std::string& text);
/// Item `index` of the menu, named for its index; `current` shows it selected.
void addCategoryItem(kv::Node* menu, const KvoButtonConfig& item, kv::Ref* target,
                     kv::Control::Handler handler, int index, bool current);

/// A count as the statistics tables print it: `value` set in a field of
/// `width` characters, the padding then trimmed off.
std::string countText(int value, int width);
