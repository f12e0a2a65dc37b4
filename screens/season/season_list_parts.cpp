/*
 * Builds the widgets that list screens have in common and hangs them on a parent node the caller
 * passes in, keeping no state between calls. Buttons are made in two steps: a config function
 * fills in size, text and look, the caller may adjust the colours, and an add function turns the
 * config into a button and places it. Rows and buttons carry their game or index as a node name,
 * so a handler can read it back from the sender. For the category menu, openCategoryMenu comes
 * first, and the panel it returns is then filled by one addCategoryItem call per item.
 */
#include "screens/season/season_list_parts.h"

#include "league/stat_format.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/kvo_base_layer.h"
#include "ui/node_helpers.h"
#include "ui/touch_layer.h"

namespace {

const kv::Color3B kBlue(46, 100, 168);
const kv::Color3B kLightBlue(156, 202, 255);
const kv::Color3B kRed(196, 1, 1);

// A category menu item's size in base points; the items stack without a gap.
constexpr float kItemWidth = 136, kItemPitch = 33;

}  // namespace

KvoNavBarButton* addIndexTab(KvoBaseLayer* screen, const char* caption,
                             kv::Control::Handler handler, int position) {
    KvoNavBarButton* b = KvoNavBarButton::create("104-index-cards.png", caption, screen, handler,
                                                 false, g_numberTabButtons);
    if (b) screen->addTabButtonAtPosition(b, position, g_numberTabButtons);
    return b;
}

// The strip starts at x 0, so a heading's x is also its screen x and can be shared with the
// columns of the rows below.
void addScheduleHeader(kv::Node* screen, float height, float top,
                       std::initializer_list<ListHeading> heads) {
    KvoFlexPanel* head = createBannerLayer(height, false, kBlue, kv::Color3B::WHITE, false);
    if (!head) return;
    head->setAnchorPoint({0, 1});
    head->setPosition(0, top);
    screen->addChild(head, 2, "scheduleHeader");
    for (const ListHeading& h : heads)
        addLabel(head, h.text, smallFont, 1.0f, kv::Color3B::WHITE, h.x, height / 2, 2,
                 {h.anchor_x, 0.5f});
}

kv::WidgetButton* addListRow(kv::Node* content, float width, float height, int index,
                             const std::string& name, float y) {
    // Even indexes take shade 1 and odd ones shade 0, so the caller must pass consecutive indexes
    // for the stripes to alternate.
    kv::WidgetButton* row =
        createUiButton(width, height, rowColor((index % 2) == 0 ? 1 : 0), "btn_white_up.png");
    if (!row) return nullptr;
    row->setName(name);
    row->setAnchorPoint({0, 1});
    row->setPosition(0, y);
    content->addChild(row, 1);
    return row;
}

void linkBoxscore(kv::WidgetButton* row, bool past, float x, float y,
                  const kv::WidgetButton::TouchCallback& tap) {
    // A past season's row gets neither listener nor label; disabling it also keeps it from
    // reacting to taps.
    if (past) {
        row->setEnabled(false);
        return;
    }
    row->addTouchEventListener(tap);
    addLabel(row, "View Boxscore", smallFont, 1.0f, kRed, x, y, 2, {0.5f, 0.5f});
}

KvoButtonConfig gameButtonConfig(const char* caption, const kv::Color3B& fill, float height) {
    KvoButtonConfig c = singleButtonConfig();
    c.teamColors = 0;
    c.fillColor = fill;
    c.graphicName.clear();
    c.valueText = caption;
    c.width = 64 * scaled(1);
    c.height = height;
    c.anchor = {0.5f, 0.5f};
    return c;
}

void addGameButton(kv::Node* parent, const KvoButtonConfig& button, kv::Ref* target,
                   kv::Control::Handler handler, int visitor, const kv::Vec2& at) {
    KvoFlexButton* b = KvoFlexButton::create(button, target, handler);
    if (!b) return;
    // The name is the only place the visitor number is kept on the button, so a handler shared by
    // several games depends on it.
    b->setName(std::to_string(visitor));
    b->setPosition(at);
    parent->addChild(b, 3);
}

void addSimPlayButtons(kv::Node* row, kv::Ref* target, int visitor, bool saved, float left, float y,
                       kv::Control::Handler sim, kv::Control::Handler play) {
    const float f = scaled(1);
    // Positions are fractions of the room right of `left`: on a screen 400 wide with left at 100,
    // Sim is centred at 190 and Play at 325.
    const float space = visibleSize().width - left;
    auto button = [&](const char* caption, kv::Control::Handler handler, float at) {
        addGameButton(row, gameButtonConfig(caption, kBlue, 28 * f), target, handler, visitor,
                      kv::Vec2(left + space * at, y));
    };
    button(saved ? "Sim*" : "Sim", sim, 0.30f);
    button(saved ? "Play*" : "Play", play, 0.75f);
}

KvoButtonConfig categoryButtonConfig(const std::string& text, float banner_height) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.graphicName = "btn_icon_more_up.png";
    c.valueText = text;
    c.width = visibleSize().width / 4;
    c.height = banner_height * 0.6f;
    c.anchor = {0, 0.5f};
    return c;
}

void addCategoryTitleAndButton(kv::Node* banner, float banner_height, const std::string& title,
                               const kv::Color3B& colour, const KvoButtonConfig& button,
                               kv::Ref* target, kv::Control::Handler handler) {
    const float w = visibleSize().width;
    const float mid = banner_height / 2;
    // The title is anchored at its right end and the button at its left, so a gap of scaled(16)
    // stays around the middle whatever the title's length.
    addLabel(banner, title, smallFont, 1.0f, colour, w / 2 - scaled(8), mid, 2, {1, 0.5f});
    if (KvoFlexButton* b = KvoFlexButton::create(button, target, handler)) {
        b->setName("categoryButton");
        b->setPosition(kv::Vec2(w / 2 + scaled(8), mid));
        banner->addChild(b, 6);
    }
}

kv::Node* openCategoryMenu(kv::Node* screen, TouchLayerDelegate* delegate, int count, float x,
                           float y) {
    // An open menu is dropped first, so a second call replaces it instead of stacking another
    // dimming layer.
    screen->removeChildByName("dialogTouchLayer");
    TouchLayer* dim = TouchLayer::create(delegate);
    if (!dim) return nullptr;
    dim->removeOnTap = true;
    screen->addChild(dim, 24, "dialogTouchLayer");
    const float f = scaled(1);
    const float bw = kItemWidth * f, bh = kItemPitch * f;
    // Three items give a panel 3 * 33 + 1 = 100 base points high, so `count` must match the items
    // added later or they won't fit it.
    kv::Scale9Sprite* menu =
        createPanel(bw + 2 * f, count * bh + f, 255, kLightBlue, "btn_white_up.png", true);
    menu->setAnchorPoint({0, 1});
    menu->setPosition(x, y);
    // As a child of the dimming layer, the panel disappears together with it.
    dim->addChild(menu, 3, "indStatsCategoriesMenu");
    return menu;
}

KvoButtonConfig categoryItemConfig(const std::string& text) {
    const float f = scaled(1);
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName.clear();
    c.border = 1;
    c.valueText = text;
    c.width = kItemWidth * f;
    // Two base points less than the pitch, which leaves a thin line of the panel showing between
    // neighbouring items.
    c.height = kItemPitch * f - 2 * f;
    c.anchor = {0.5f, 1};
    return c;
}

void addCategoryItem(kv::Node* menu, const KvoButtonConfig& item, kv::Ref* target,
                     kv::Control::Handler handler, int index, bool current) {
    KvoFlexButton* b = KvoFlexButton::create(item, target, handler);
    if (!b) return;
    const float f = scaled(1);
    const float bh = kItemPitch * f;
    b->setName(std::to_string(index));
    // The item hangs from its top edge, one base point below the panel's top plus one pitch per
    // index: item 2 starts 1 + 2 * 33 = 67 base points down.
    b->setPosition(
        kv::Vec2(menu->getContentSize().width / 2, menu->getContentSize().height - f - index * bh));
    if (current) b->setSelected(true);
    menu->addChild(b, 2);
}

std::string countText(int value, int width) {
    // The padded field and its terminator have to fit in these 32 characters, which limits
    // `width`.
    char buf[32];
    return trimString(itostr(buf, value, width, 0));
}
