/*
 * Builds buttons from a configuration and runs their look and touches. A factory makes the
 * background, initialises the button, lets `applyConfig` add the optional border, filter, caption,
 * value and graphic as children, and attaches the handler last. A touch that begins inside presses
 * the button down, and its end inside sends TOUCH_UP_INSIDE unless the finger travelled
 * vertically. The pressed look is always computed from `upPosition`, the resting place that
 * `setPosition` records. Tab-bar buttons reuse this layout, then hide the background and place an
 * icon over the caption.
 */
#include "ui/flex_button.h"

#include <algorithm>
#include <cmath>

#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

using kv::Color3B;
using kv::Vec2;

// `addGraphic` compares names with this one; a match makes the picture turn a quarter while the
// button is pressed.
static constexpr const char* kCycleGraphic = "02-redo.png";

// The press is shown by a shift in `showButtonDown`, so the base class's zoom is off.
// `applyConfig` replaces this offset with the configured one.
KvoFlexButton::KvoFlexButton() {
    pressOffset = Vec2(0, -scaled(2));
    zoomOnTouchDown_ = false;
}

// Written as `!(o > 0)` so that NaN also ends at 0; converting it to an integer would be
// undefined. Fractions are cut: 254.9 gives 254.
static uint8_t whole_opacity(float o) {
    if (!(o > 0)) return 0;
    return o >= 255 ? uint8_t{255} : static_cast<uint8_t>(o);
}

// The base gets only a background, because caption and value are children this class adds and
// places itself.
bool KvoFlexButton::initWithBackground(kv::Scale9Sprite* background) {
    return initWith(nullptr, background);
}

// An empty name falls back to the plain white frame. A null result makes the factories return null
// too.
static kv::Scale9Sprite* background_of(const std::string& frame) {
    kv::Scale9Sprite* bg =
        kv::Scale9Sprite::createWithSpriteFrameName(frame.empty() ? "btn_white_up.png" : frame);
    if (bg) setPanelInsets(bg);
    return bg;
}

// The configuration is applied only once initialisation has succeeded. The handler is attached
// only when both it and its target are given.
KvoFlexButton* KvoFlexButton::create(const KvoButtonConfig& config, kv::Ref* target,
                                     Handler handler) {
    kv::Scale9Sprite* bg = background_of(config.frameName);
    if (!bg) return nullptr;
    auto* b = new KvoFlexButton();
    if (!kv::keepCreated(b, b->initWithBackground(bg))) return nullptr;
    b->applyConfig(config);
    if (target && handler) b->setRefAndHandler(target, handler);
    return b;
}

KvoFlexButton* KvoFlexButton::createSingleButton(const std::string& text, kv::Ref* target,
                                                 Handler handler) {
    KvoButtonConfig c = singleButtonConfig();
    c.valueText = text;
    return create(c, target, handler);
}

KvoFlexButton* KvoFlexButton::createTinyButton(const std::string& text, kv::Ref* target,
                                               Handler handler) {
    KvoButtonConfig c = singleButtonConfig();
    c.width = scaled(64);
    c.valueText = text;
    return create(c, target, handler);
}

// `size` is the outer edge, frame included; 0 or less keeps the configured size. With an inset of
// 1, a framed size of 30 makes a button of 28 and a frame of 30 around it.
KvoFlexButton* KvoFlexButton::createInfoButton(kv::Ref* target, Handler handler, bool framed,
                                               float size) {
    float inset = scaled(1);
    KvoButtonConfig c = infoButtonConfig();
    if (size > 0) {
        float side = framed ? size - 2 * inset : size;
        c.width = c.height = side;
    }
    KvoFlexButton* b = create(c, target, handler);
    if (!b) return nullptr;
    if (framed) {
        // Read back from the button rather than from `size`, which may be 0.
        float side = b->getContentSize().width + 2 * inset;
        kv::Scale9Sprite* p =
            createPanel(side, side, 255, Color3B(156, 202, 255), "btn_white_up.png", false);
        p->setAnchorPoint({0.5f, 0.5f});
        p->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        // Depth -3 puts the frame behind the border at -2.
        b->addChild(p, -3);
    }
    return b;
}

// The value wins over the caption when a button has both.
std::string KvoFlexButton::displayedText() const {
    if (valueLabel) return valueLabel->getString();
    if (captionLabel) return captionLabel->getString();
    return {};
}

void KvoFlexButton::setOpacityAndColor(int slot) {
    setOpacity(255);
    setColor(teamColors ? buttonColorForTeam(slot) : fillColor);
}

// The order matters. The size comes first because the parts are laid out from the content size,
// the fields are stored before the add steps read them, and the text is fitted last, when labels
// and graphic exist. The add steps create new children without removing earlier ones, so this runs
// once for a button.
void KvoFlexButton::applyConfig(const KvoButtonConfig& config) {
    float min = scaled(2);
    setPreferredSize(kv::Size(std::max(config.width, min), std::max(config.height, min)));
    setZoomOnTouchDown(false);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(config.anchor);
    pressOffset = Vec2(config.pressOffsetX, config.pressOffsetY);
    frameName = config.frameName.empty() ? std::string("btn_white_up.png") : config.frameName;
    captionPosition = config.captionPosition;
    graphicPosition = config.graphicPosition;
    valuePosition = config.valuePosition;
    teamColors = config.teamColors;
    border = config.border;
    selectionFilter = config.selectionFilter;
    fillColor = config.fillColor;
    captionColor = config.captionColor;
    valueColor = config.valueColor;
    spareColor1 = config.spareColor1;
    spareColor2 = config.spareColor2;
    spareColor3 = config.spareColor3;
    borderOpacity = config.opacity;
    captionScale = config.captionScale;
    valueScale = config.valueScale;
    int slot = getUiColorset();
    setOpacityAndColor(slot);
    addBorder(slot);
    addSelectionFilter();
    addCaption(config.captionText, slot);
    addValue(config.valueText);
    addGraphic(config.graphicName);
    if (graphic) graphic->setColor(config.graphicColor);
    keepTextClearOfGraphic();
}

// Shrinks and shifts the labels that would run into a graphic on the right half. Each call first
// undoes its earlier fitting, so repeated text changes start from the original scale instead of
// shrinking further. With margins of 4, a button 100 wide and a graphic starting at 76, text may
// run from 4 to 72, so a label 80 wide is fitted to 68.
void KvoFlexButton::keepTextClearOfGraphic() {
    for (Fitted& f : fitted_) {
        // Back to where the button's layout put it, if nothing moved it since.
        if (!f.label || f.label->getScaleX() != f.fitted_scale ||
            f.label->getPositionX() != f.fitted_x)
            continue;
        f.label->setScale(f.scale);
        f.label->setPositionX(f.x);
    }
    fitted_.clear();
    if (!graphic || !graphic->isVisible()) return;
    const float gap = scaled(4);
    const float gw = graphic->getContentSize().width * graphic->getScaleX();
    const float g_left = graphic->getPositionX() - graphic->getAnchorPoint().x * gw;
    if (g_left < getContentSize().width / 2) return;  // a graphic on the left
    const float room_left = scaled(4), room_right = g_left - gap;
    for (kv::Label* l : {captionLabel, valueLabel}) {
        if (!l || !l->isVisible()) continue;
        const float ax = l->getAnchorPoint().x;
        float w = l->getContentSize().width * l->getScaleX();
        if (l->getPositionX() + (1 - ax) * w <= room_right) continue;
        Fitted f{l, l->getScaleX(), l->getPositionX(), 0, 0};
        fitLabelWidth(l, room_right - room_left);
        w = l->getContentSize().width * l->getScaleX();
        // The left edge stays where it was if it can, moves left to clear the graphic, and stops
        // at the left margin.
        const float left = std::max(room_left, std::min(f.x - ax * w, room_right - w));
        // Turns the left edge back into a position for the label's own anchor.
        l->setPositionX(left + ax * w);
        f.fitted_scale = l->getScaleX();
        f.fitted_x = l->getPositionX();
        fitted_.push_back(f);
    }
}

void KvoFlexButton::addBorder(int slot) {
    if (!border) return;
    borderSprite = kv::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!borderSprite) return;
    setPanelInsets(borderSprite);
    kv::Size s = getContentSize();
    float e = scaled(0.5f);
    // The border is larger than the button by `e` and centred `e` up and right. With `e` at 0.5 it
    // reaches 0.75 past the right edge and starts 0.25 inside the left one.
    borderSprite->setContentSize(kv::Size(s.width + e, s.height + e));
    borderSprite->setColor(teamColors ? borderColorForTeam(slot) : Color3B::WHITE);
    borderSprite->setOpacity(whole_opacity(borderOpacity));
    borderSprite->setAnchorPoint({0.5f, 0.5f});
    // Offset up and right, so the frame shows as a thin edge on those sides.
    borderSprite->setPosition(s.width / 2 + e, s.height / 2 + e);
    addChild(borderSprite, -2, "border");  // behind the background as well
}

// A black sheet above all other parts, invisible at first. The pressed, selected and disabled
// looks only change its opacity.
void KvoFlexButton::addSelectionFilter() {
    if (!selectionFilter) return;
    filterSprite = kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png");
    if (!filterSprite) return;
    setPanelInsets(filterSprite);
    kv::Size s = getContentSize();
    filterSprite->setContentSize(s);
    filterSprite->setColor(Color3B::BLACK);
    filterSprite->setAnchorPoint({0.5f, 0.5f});
    filterSprite->setPosition(s.width / 2, s.height / 2);
    filterSprite->setOpacity(0);
    addChild(filterSprite, 3);
}

// Empty text leaves the label null, and later calls that set its text or colour then do nothing. A
// position of -1 or less on either axis selects the default place, at the left and 70% up, above
// the value's default of 25%.
void KvoFlexButton::addCaption(const std::string& text, int slot) {
    captionLabel = nullptr;
    if (text.empty()) return;
    captionLabel = kv::Label::createWithBMFont(smallFont, text);
    if (!captionLabel) return;
    captionLabel->setColor(teamColors ? labelColorForTeam(slot) : captionColor);
    captionLabel->setScale(captionScale);
    if (captionPosition.x > -1 && captionPosition.y > -1) {
        positionNode(captionLabel, captionPosition, false);
    } else {
        captionLabel->setAnchorPoint({0, 0.5f});
        captionLabel->setPosition(scaled(4), getContentSize().height * 0.7f);
    }
    addChild(captionLabel, 2);
}

// Unlike the caption, the value starts in its configured colour even on a button with team
// colours.
void KvoFlexButton::addValue(const std::string& text) {
    valueLabel = nullptr;
    if (text.empty()) return;
    valueLabel = kv::Label::createWithBMFont(smallFont, text);
    if (!valueLabel) return;
    valueLabel->setColor(valueColor);
    valueLabel->setScale(valueScale);
    positionValueLabel(false);
    addChild(valueLabel, 2);
}

void KvoFlexButton::positionValueLabel(bool centred) {
    if (!valueLabel) return;
    kv::Size s = getContentSize();
    if (centred) {
        valueLabel->setAnchorPoint({0.5f, 0.5f});
        valueLabel->setPosition(s.width / 2 - scaled(2), s.height / 2);
    } else if (valuePosition.x > -1 && valuePosition.y > -1) {
        positionNode(valueLabel, valuePosition, false);
    } else {
        valueLabel->setAnchorPoint({0, 0.5f});
        valueLabel->setPosition(scaled(4), s.height * 0.25f);
    }
}

void KvoFlexButton::addGraphic(const std::string& name) {
    graphic = nullptr;
    if (name.empty()) return;
    graphic = kv::Sprite::createWithSpriteFrameName(name);
    if (!graphic) return;
    cycleGraphic = name == kCycleGraphic ? 1 : 0;
    // Scaled before it is placed, since `positionNode` works with the scaled width.
    if (cycleGraphic) graphic->setScale(0.8f);
    if (graphicPosition.x >= 0 && graphicPosition.y >= 0) {
        positionNode(graphic, graphicPosition, true);
    } else {
        graphic->setAnchorPoint({1, 0.5f});
        graphic->setPosition(getContentSize().width - scaled(4), getContentSize().height / 2);
    }
    // The name is what `getGraphic` looks for.
    addChild(graphic, 1, "graphic");
}

// Positions are codes, not coordinates: exactly 0 means left or low, exactly 1 right or high, and
// any other non-negative value the middle. A negative one leaves the node alone. In a button 100
// wide with a margin of 4, x code 1 puts a label's right edge at 96.
void KvoFlexButton::positionNode(kv::Node* node, const Vec2& pos, bool is_graphic) {
    if (!node || pos.x < 0 || pos.y < 0) return;
    kv::Size s = getContentSize();
    float x, ax, y;
    if (pos.x == 0) {
        x = scaled(4);
        ax = 0;
    } else if (pos.x == 1) {
        x = s.width - scaled(4);
        ax = 1;
    } else {
        x = s.width / 2;
        ax = 0.5f;
    }
    if (pos.y == 0)
        y = s.height * 0.25f;
    else if (pos.y == 1)
        y = s.height * 0.75f - scaled(3);
    else
        y = s.height / 2;
    // Half the width is added or taken off so that the outer edge keeps the margin: a graphic 20
    // wide at code 1 has its centre at 86 and its edge still at 96.
    if (is_graphic) {
        // A graphic always hangs from its centre.
        float half = node->getContentSize().width * node->getScaleX() / 2;
        if (pos.x == 0) x += half;
        if (pos.x == 1) x -= half;
        ax = 0.5f;
    }
    node->setAnchorPoint({ax, 0.5f});
    node->setPosition(x, y);
}

void KvoFlexButton::setGraphicName(const std::string& name) {
    if (graphic) removeChild(graphic, true);
    graphic = nullptr;
    // Cleared here because `addGraphic` returns early on an empty name and would leave the old
    // value.
    cycleGraphic = 0;
    addGraphic(name);
    keepTextClearOfGraphic();
}

// The earlier entry is removed first, so a call replaces the receiver instead of adding a second
// one.
void KvoFlexButton::setRefAndHandler(kv::Ref* target, Handler handler) {
    removeTargetWithActionForControlEvents(nullptr, nullptr,
                                           kv::Control::EventType::TOUCH_UP_INSIDE);
    addTargetWithActionForControlEvents(target, handler, kv::Control::EventType::TOUCH_UP_INSIDE);
}

// Slots other than 0 to 2 are ignored. The value is recoloured only when there is no caption, and
// its new colour is stored because `setSelected(false)` paints it back.
void KvoFlexButton::changeColorset(int slot, bool inverted) {
    if (slot < 0 || slot > 2) return;
    setColor(buttonColorForTeam(slot));
    if (borderSprite) borderSprite->setColor(inverted ? Color3B::WHITE : borderColorForTeam(slot));
    Color3B text = inverted ? Color3B::WHITE : labelColorForTeam(slot);
    if (captionLabel) {
        captionLabel->setColor(text);
    } else if (valueLabel) {
        valueLabel->setColor(text);
        valueColor = text;
    }
    if (graphic) graphic->setColor(inverted ? labelColorForTeam(slot) : Color3B::WHITE);
}

void KvoFlexButton::showBorder(bool show) {
    if (borderSprite) borderSprite->setVisible(show);
}

// New text has a new width, so the fitting against the graphic is done again.
void KvoFlexButton::setCaptionString(const std::string& text) {
    if (captionLabel) captionLabel->setString(text);
    keepTextClearOfGraphic();
}

void KvoFlexButton::setCaptionColor(const Color3B& c) {
    if (captionLabel) captionLabel->setColor(c);
}

void KvoFlexButton::setValueString(const std::string& text) {
    if (valueLabel) valueLabel->setString(text);
    keepTextClearOfGraphic();
}

// Colours the label only; `valueColor` is unchanged, and `setSelected(false)` returns to it.
void KvoFlexButton::setValueColor(const Color3B& c) {
    if (valueLabel) valueLabel->setColor(c);
}

void KvoFlexButton::setImageColor(const Color3B& c) {
    if (kv::Node* g = getGraphic()) g->setColor(c);
}

// Found by name because tab-bar buttons add their icon as a child without setting the `graphic`
// member.
kv::Node* KvoFlexButton::getGraphic() {
    return getChildByName("graphic");
}

// Records the resting place. The pressed and released looks call the base version instead; through
// this one, every press would shift the resting place further.
void KvoFlexButton::setPosition(const Vec2& p) {
    upPosition = p;
    kv::ControlButton::setPosition(p);
}

// Counted from the resting place, so repeated calls while a finger moves do not add up.
void KvoFlexButton::showButtonDown() {
    kv::ControlButton::setPosition(upPosition + pressOffset);
    if (filterSprite) filterSprite->setOpacity(40);
    if (cycleGraphic && graphic) graphic->setRotation(90);
}

void KvoFlexButton::showButtonUp() {
    kv::ControlButton::setPosition(upPosition);
    if (filterSprite) filterSprite->setOpacity(0);
    if (cycleGraphic && graphic) graphic->setRotation(0);
}

// Disabling hides the graphic and darkens the button. Enabling sets the filter to 0 even on a
// selected button, so a selection has to be shown again afterwards.
void KvoFlexButton::setEnabled(bool on) {
    kv::ControlButton::setEnabled(on);
    setOpacity(255);
    if (graphic) graphic->setVisible(on);
    if (filterSprite) filterSprite->setOpacity(on ? 0 : 80);
}

void KvoFlexButton::setSelected(bool on) {
    kv::ControlButton::setSelected(on);
    if (filterSprite) filterSprite->setOpacity(on ? 40 : 0);
    if (valueLabel) valueLabel->setColor(on ? Color3B::WHITE : valueColor);
}

// Returning false declines the touch, and the later touch calls do not follow. The start point is
// kept for the drag test in `onTouchEnded`.
bool KvoFlexButton::onTouchBegan(kv::Touch* touch, kv::Event*) {
    if (!isEnabled() || ignoresTouches || !hasVisibleParents() || !nodeContainsTouch(this, touch))
        return false;
    touchStart = touch->getLocation();
    showButtonDown();
    return true;
}

// Sliding off the button releases it and sliding back presses it again.
void KvoFlexButton::onTouchMoved(kv::Touch* touch, kv::Event*) {
    if (!isEnabled()) return;
    if (nodeContainsTouch(this, touch))
        showButtonDown();
    else
        showButtonUp();
}

void KvoFlexButton::onTouchCancelled(kv::Touch*, kv::Event*) {
    if (isEnabled()) showButtonUp();
}

// The button returns to its resting place before the hit test, so the test is made against that
// place. With a limit of 10, a vertical travel of 12 is no tap, while sideways travel inside the
// button still is. The handler is called last, so nothing here uses the button after it.
void KvoFlexButton::onTouchEnded(kv::Touch* touch, kv::Event*) {
    if (!isEnabled()) return;
    showButtonUp();
    if (!nodeContainsTouch(this, touch)) return;
    touchEnd = touch->getLocation();
    // A drag up or down scrolls the list the button sits in; it is no tap.
    if (std::fabs(touchEnd.y - touchStart.y) < scaled(10))
        sendActionsForControlEvents(kv::Control::EventType::TOUCH_UP_INSIDE);
}

// ---------------------------------------------------------------------------
// Tab-bar buttons

KvoNavBarButton* KvoNavBarButton::make(const std::string& icon, KvoButtonConfig config,
                                       kv::Ref* target, Handler handler, bool flag) {
    // The steps of `KvoFlexButton::create`, but with the tab-bar `applyConfig`, which reworks the
    // common layout.
    kv::Scale9Sprite* bg = background_of(config.frameName);
    if (!bg) return nullptr;
    auto* b = new KvoNavBarButton();
    if (!kv::keepCreated(b, b->initWithBackground(bg))) return nullptr;
    config.spareFlag = flag ? 1 : 0;
    b->applyConfig(icon, config, flag);
    if (target && handler) b->setRefAndHandler(target, handler);
    return b;
}

KvoNavBarButton* KvoNavBarButton::create(const std::string& icon, const std::string& caption,
                                         kv::Ref* target, Handler handler, bool flag, int count) {
    // Without a count, the width is shared among the current number of tabs.
    if (count <= 0) count = g_numberTabButtons;
    KvoButtonConfig c = navBarButtonConfig();
    c.valueText = caption;
    c.height = scaled(40);
    c.width = visibleSize().width / static_cast<float>(count);
    return make(icon, c, target, handler, flag);
}

KvoNavBarButton* KvoNavBarButton::create(const std::string& icon, const std::string& caption,
                                         kv::Ref* target, Handler handler, bool flag, int width,
                                         int height) {
    KvoButtonConfig c = navBarButtonConfig();
    c.valueText = caption;
    // Width and height are taken as final sizes; no device scaling is applied here.
    c.width = static_cast<float>(width);
    c.height = static_cast<float>(height);
    return make(icon, c, target, handler, flag);
}

// An index outside the row gives the screen centre. The same test catches an `n` of 0 before the
// division. On a screen 480 wide with 6 tabs a slot is 80, so tab 2 starts 160 from the left edge
// and has its centre at 200.
float KvoNavBarButton::getTabButtonX(int i, bool centred, int n) {
    if (i < 0 || i >= n) return screenCenterX();
    double slot = double(visibleSize().width) / n;
    return static_cast<float>(double(screenLeftX()) + i * slot + (centred ? slot / 2 : 0.0));
}

void KvoNavBarButton::applyConfig(const std::string& icon, const KvoButtonConfig& config, bool) {
    KvoFlexButton::applyConfig(config);
    // The background disappears; the icon, caption and separators stay.
    setCascadeOpacityEnabled(false);
    setOpacity(0);
    float w = getContentSize().width, h = getContentSize().height;
    // Without an icon the caption moves to the middle and no separation lines are added.
    if (icon.empty()) {
        if (valueLabel) {
            valueLabel->setAnchorPoint({0.5f, 0.5f});
            valueLabel->setPosition(w / 2, h / 2);
        }
        return;
    }
    if (kv::Sprite* left =
            kv::Sprite::createWithSpriteFrameName("menu_bottom_separation_line.png")) {
        left->setAnchorPoint({0, 0});
        left->setPosition(0, 0);
        addChild(left);
    }
    if (kv::Sprite* right =
            kv::Sprite::createWithSpriteFrameName("menu_bottom_separation_line.png")) {
        right->setAnchorPoint({1, 0});
        right->setPosition(w, 0);
        addChild(right);
    }
    if (kv::Sprite* i = kv::Sprite::createWithSpriteFrameName(icon)) {
        i->setAnchorPoint({0.5f, 0});
        i->setPosition(w / 2, scaled(20));
        addChild(i, 1, "graphic");
    }
    if (valueLabel) {
        valueLabel->setAnchorPoint({0.5f, 0});
        // Kept clear of the separation lines at both sides: "Achievements"
        // is wider than a sixth of the smallest screens.
        valueLabel->setPosition(w / 2, 0);
        fitLabelWidth(valueLabel, w - scaled(8));
    }
}

// The offset is added to the icon's current position, so a second call moves it again.
void KvoNavBarButton::lightenButtonGraphic(const Vec2& offset) {
    if (kv::Node* g = getGraphic()) {
        g->setPosition(g->getPosition() + offset);
        g->setColor(Color3B(151, 151, 151));
    }
}

// Calls the base control directly, because `KvoFlexButton::setEnabled` would set the opacity to
// 255 and bring the hidden background back. Here the disabled look is a fainter caption and icon.
void KvoNavBarButton::setEnabled(bool on) {
    kv::ControlButton::setEnabled(on);
    kv::Node* icon = getGraphic();
    if (filterSprite) {
        if (!on) filterSprite->setColor(Color3B::BLACK);
        filterSprite->setOpacity(0);
    }
    if (valueLabel) {
        valueLabel->setColor(Color3B(220, 220, 220));
        valueLabel->setOpacity(on ? 255 : 100);
    }
    if (icon) icon->setOpacity(on ? 255 : 80);
}

// The common version runs first, and for a deselected tab its result stands. For a selected one
// the tint and caption colour it set are then replaced.
void KvoNavBarButton::setSelected(bool on) {
    KvoFlexButton::setSelected(on);
    if (!on) return;
    if (filterSprite) {
        filterSprite->setColor(buttonColorForTeam(2));
        filterSprite->setOpacity(60);
    }
    if (kv::Node* icon = getGraphic()) icon->setOpacity(255);
    if (valueLabel) {
        valueLabel->setColor(Color3B(220, 220, 220));
        valueLabel->setOpacity(255);
    }
}

// Returns null, with nothing added to `root`, when the button cannot be made. `at` is the lower
// left corner, and `name` lets the caller find the button among the children of `root`.
KvoFlexButton* addTabButton(kv::Node* root, kv::Ref* target, kv::Control::Handler fn,
                            const std::string& name, const kv::Vec2& at, float width,
                            float height) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.width = width;
    c.height = height;
    c.anchor = {0, 0};
    KvoFlexButton* b = KvoFlexButton::create(c, target, fn);
    if (!b) return nullptr;
    b->setAnchorPoint({0, 0});
    b->setPosition(at);
    root->addChild(b, 20, name);
    return b;
}
