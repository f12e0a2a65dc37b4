/*
 * Builds the layers that cover a screen: a dimmed layer that swallows touches, the dialogs based
 * on it, and the overlay of a running simulation. A dialog goes through init, which raises the
 * shared displayingDialog flag, and then addDialog, which fits the configuration to the screen,
 * builds the panels, has addContent fill them and attaches the frame. Titles and dismiss buttons
 * need the bars that buildPanels makes. Both exit and onExit lower the flag.
 */
#include "ui/touch_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

// The defaults are taken from the visible area at construction: the centre as position and 60 % of
// the height, so 300 on a screen 500 high. A configuration that is kept does not follow a later
// change of that area.
DialogConfig_s::DialogConfig_s()
    : position(visibleOrigin() + kv::Vec2(visibleSize().width * 0.5f, visibleSize().height * 0.5f)),
      titleFont(largeFont),
      width(scaled(166)),
      height(0.6f * visibleSize().height),
      marginX(scaled(2)),
      marginY(scaled(2)),
      titleBarHeight(scaled(32)),
      buttonBarHeight(scaled(32)),
      bodyFont(smallFont) {}

DialogConfig_s::~DialogConfig_s() = default;

// ---------------------------------------------------------------------------

TouchLayer* TouchLayer::create(TouchLayerDelegate* d) {
    auto* l = new TouchLayer();
    if (!kv::keepCreated(l, l->init())) return nullptr;
    l->delegate = d;
    return l;
}

bool TouchLayer::init() {
    kv::Size vs = visibleSize();
    if (!initWithColor(kv::Color4B(0, 0, 0, 120), vs.width, vs.height)) return false;
    setContentSize(vs);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool TouchLayer::onTouchBegan(kv::Touch* touch, kv::Event*) {
    // The layer covers the visible area and swallows what it claims, so nodes beneath it do not
    // receive these touches.
    return nodeContainsTouch(this, touch);
}

void TouchLayer::onTouchEnded(kv::Touch* touch, kv::Event*) {
    // A touch that began on the layer but ended outside it is no tap: the delegate hears nothing
    // and the layer stays.
    if (!nodeContainsTouch(this, touch)) return;
    kv::RefPtr<TouchLayer> keep(this);  // the delegate or exit may remove it
    if (delegate) delegate->touchLayerTapped();
    if (removeOnTap) exit();
}

void TouchLayer::exit() {
    removeFromParentAndCleanup(true);
}

// ---------------------------------------------------------------------------

bool DialogLayer::displayingDialog = false;

bool DialogLayer::init() {
    if (!TouchLayer::init()) return false;
    // Raised only after the base init has succeeded, so a failed one leaves the flag as it was. It
    // is already up before the dialog has been added to a screen.
    displayingDialog = true;
    return true;
}

// Takes over a newly allocated dialog: it is deleted if init fails and autoreleased otherwise, so
// the caller must neither delete nor autorelease it. The width and height are in base units and
// are scaled here, before addDialog reads them for the panels.
DialogLayer* DialogLayer::buildSizedLayer(DialogLayer* d, float width, float height) {
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->config.width = scaled(width);
    d->config.height = scaled(height);
    d->autorelease();
    d->addDialog();
    return d;
}

// Ownership is as in buildSizedLayer, but the size already in the configuration is kept, and it
// has to be in scaled units.
DialogLayer* DialogLayer::buildDialogLayer(DialogLayer* d) {
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    d->addDialog();
    return d;
}

void DialogLayer::exit() {
    displayingDialog = false;
    removeFromParentAndCleanup(true);
}

// A dialog that leaves the stage with its screen is no longer shown either,
// so the back key of the next screen is not blocked by it.
void DialogLayer::onExit() {
    displayingDialog = false;
    TouchLayer::onExit();
}

static kv::Scale9Sprite* dialog_panel(float w, float h, const kv::Color3B& c) {
    return createPanel(w, h, 255, c, "btn_white_up.png", false);
}

void DialogLayer::buildPanels(bool with_title_bar) {
    float w = config.width, h = config.height;
    framePanel = dialog_panel(w, h, config.frameColor);
    // The inset leaves a border in the frame's colour: with a width of 300 and a margin of 4 the
    // inner panel is 292 wide and runs from 4 to 296.
    float iw = w - 2 * config.marginX;
    innerPanel = dialog_panel(iw, h - 2 * config.marginY, config.innerColor);
    innerPanel->setAnchorPoint({0.5f, 0.5f});
    innerPanel->setPosition(w / 2, h / 2);
    framePanel->addChild(innerPanel);
    // Stays null without a title bar, which makes addTitle do nothing.
    titleBar = nullptr;
    if (with_title_bar) {
        titleBar = dialog_panel(iw, config.titleBarHeight, config.titleBarColor);
        titleBar->setAnchorPoint({0.5f, 1});
        titleBar->setPosition(w / 2, h - config.marginX);
        framePanel->addChild(titleBar);
    }
    buttonBar = dialog_panel(iw, config.buttonBarHeight, config.buttonBarColor);
    buttonBar->setAnchorPoint({0.5f, 0});
    buttonBar->setPosition(w / 2, config.marginX);
    framePanel->addChild(buttonBar);
    framePanel->setAnchorPoint(config.anchor);
    framePanel->setPosition(config.position);
}

/// Space kept free between a dialog and the screen's edges (base units).
static constexpr float kScreenMargin = 4;

float DialogLayer::maxDialogHeight() {
    return visibleSize().height - 2 * scaled(kScreenMargin);
}

// Only shrinks a size, never enlarges it. It has to run before buildPanels, which copies these
// sizes into the panels.
void DialogLayer::fitToScreen(DialogConfig_s& c) {
    c.width = std::min(c.width, visibleSize().width - 2 * scaled(kScreenMargin));
    c.height = std::min(c.height, maxDialogHeight());
}

void DialogLayer::keepOnScreen(kv::Node* frame) {
    if (!frame) return;
    const kv::Size s = frame->getContentSize();
    const kv::Vec2 a = frame->getAnchorPoint();
    const kv::Vec2 lo = visibleOrigin();
    const kv::Vec2 hi = lo + kv::Vec2(visibleSize().width, visibleSize().height);
    // On a screen from 0 to 480, a frame 200 wide anchored at 0.5 keeps p.x between 100 and 380.
    // For a frame of 500 the upper limit would be 230, below the lower one of 250, which
    // std::clamp does not allow. The max lifts it to 250, so the left edge stays on the screen and
    // the excess runs off at the right. Height works the same way, keeping the bottom edge.
    kv::Vec2 p = frame->getPosition();
    // The frame's edges, with its anchor at p, held inside [lo, hi].
    p.x = std::clamp(p.x, lo.x + s.width * a.x,
                     std::max(lo.x + s.width * a.x, hi.x - s.width * (1 - a.x)));
    p.y = std::clamp(p.y, lo.y + s.height * a.y,
                     std::max(lo.y + s.height * a.y, hi.y - s.height * (1 - a.y)));
    frame->setPosition(p);
}

void DialogLayer::addDialog() {
    fitToScreen(config);
    buildPanels(true);
    addContent();
    // Runs after addContent, so a frame that the content has moved or resized is still brought
    // back onto the screen.
    keepOnScreen(framePanel);
    addChild(framePanel);
}

void DialogLayer::addTitle(const std::string& text) {
    if (!titleBar || !framePanel) return;
    titleLabel =
        kv::Label::createWithBMFont(config.titleFont.empty() ? largeFont : config.titleFont, text);
    if (!titleLabel) return;
    titleLabel->setAnchorPoint({0.5f, 0.5f});
    titleLabel->setPosition(framePanel->getContentSize().width / 2,
                            titleBar->getContentSize().height / 2);
    titleLabel->setScale(config.titleScale);
    titleLabel->setColor(config.titleColor);
    titleBar->addChild(titleLabel, 1, "titleLabel");
    // A title set smaller than can be read is drawn at the readable size;
    // one wider than its bar ("Canyonvale Frontiersmen HAS CALLED TIMEOUT")
    // is drawn smaller, never below that size, and shortened only then.
    // It stands at the frame's middle, right of the inset bar's middle, so
    // its room is twice what lies between that point and the bar's end.
    const float room =
        2 * (titleBar->getContentSize().width - framePanel->getContentSize().width / 2) - scaled(8);
    // For a frame 300 wide with a bar of 292, the room is 2 * (292 - 150) = 284, less scaled(8). A
    // title raised to the minimum scale cannot be made smaller again, so shortening is the only
    // way left to make it fit.
    if (drawnLineHeight(titleLabel) < minimumLineHeight()) {
        titleLabel->setScale(minimumLabelScale(titleLabel));
        shortenLabelToWidth(titleLabel, room);
    }
    fitLabelWidth(titleLabel, room);
}

float DialogLayer::buttonHeight() {
    // Leaves scaled(4) free above and below a button centred in the bar.
    return config.buttonBarHeight - scaled(8);
}

KvoButtonConfig DialogLayer::barButtonConfig(const std::string& text, float width,
                                             const kv::Vec2& anchor) {
    KvoButtonConfig c;
    // Has to come first: it fills the whole configuration, and the lines below then replace single
    // fields.
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.teamColors = 1;
    c.border = 1;
    c.opacity = 102;
    c.width = width;
    c.height = buttonHeight();
    c.valueText = text;
    c.valuePosition = {0.5f, 0.5f};
    c.anchor = anchor;
    return c;
}

void DialogLayer::addDismissButton(const std::string& text) {
    if (!buttonBar) return;
    // Chosen before the button is created, because the button is configured to use the current
    // colour set. The slot is not put back afterwards.
    setUIColorset(kNeutralSlot);
    const KvoButtonConfig c = barButtonConfig(text, scaled(78), {0.5f, 0.5f});
    KvoFlexButton* b =
        KvoFlexButton::create(c, this, kv::controlHandler(&DialogLayer::tapCloseButton));
    if (!b) return;
    b->setPosition(buttonBar->getContentSize().width / 2, buttonBar->getContentSize().height / 2);
    buttonBar->addChild(b);
}

void DialogLayer::tapCloseButton(kv::Ref*, kv::Control::EventType) {
    exit();
}

// Looks at direct children only and counts classes derived from DialogLayer. A plain TouchLayer
// such as the simulation overlay does not count.
bool dialogOpenOn(const kv::Node* screen) {
    if (!screen) return false;
    for (const kv::Node* c : screen->getChildren())
        if (dynamic_cast<const DialogLayer*>(c)) return true;
    return false;
}

TouchLayer* addSimulationOverlay(kv::Node* screen, const std::string& text) {
    if (!screen) return nullptr;
    // Removes an earlier overlay first, so that a single removal by name later leaves none behind.
    screen->removeChildByName("simLayer", true);
    TouchLayer* layer = TouchLayer::create(nullptr);
    if (!layer) return nullptr;
    const kv::Size vs = visibleSize();
    if (kv::Label* l = kv::Label::createWithBMFont(largeFont, text)) {
        l->setAnchorPoint({0.5f, 0.5f});
        l->setPosition(vs.width / 2, vs.height / 2 + scaled(20));
        l->setColor(kv::Color3B::WHITE);
        // Shrinks a text wider than 90 % of the screen: on a width of 400, a label of 450 gets the
        // scale 360 / 450 = 0.8.
        if (l->getContentSize().width > vs.width * 0.9f)
            l->setScale(vs.width * 0.9f / l->getContentSize().width);
        layer->addChild(l, 1, "simText");
    }
    // SimulationOverlay finds the layer by this name when it takes it down, so the two have to
    // stay the same.
    screen->addChild(layer, 10, "simLayer");
    return layer;
}
