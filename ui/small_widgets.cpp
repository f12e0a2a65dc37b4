/*
 * Builds the small controls on the engine's button and handles their touches itself. A touch is
 * claimed when it begins on an enabled, visible control, previewed while it moves (as an offset or
 * as the opposite state), and undone when it ends; only then is touch-up-inside sent, if the
 * finger is still on the control. The touch code does not change the selected state: the action's
 * handler has to call setSelected. The factories return null when a piece they require cannot be
 * made.
 */
#include "ui/small_widgets.h"

#include <algorithm>

#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

using kv::Color3B;
using kv::Vec2;
using TouchUp = kv::Control::EventType;

// A null target or handler adds nothing, so a control can be created without an action and given
// one later through setRefAndHandler.
static void bind(kv::Control* c, kv::Ref* target, kv::Control::Handler handler) {
    if (c && target && handler)
        c->addTargetWithActionForControlEvents(target, handler, TouchUp::TOUCH_UP_INSIDE);
}

// The old action goes first, so that one tap does not reach both the previous handler and the new
// one.
static void rebind(kv::Control* c, kv::Ref* target, kv::Control::Handler handler) {
    c->removeTargetWithActionForControlEvents(nullptr, nullptr, TouchUp::TOUCH_UP_INSIDE);
    bind(c, target, handler);
}

// ---------------------------------------------------------------------------
// The press shared by the small buttons

void KvoPressButton::setPosition(const Vec2& p) {
    // The touch handlers work from this stored point, so it has to follow every placement that
    // comes from outside.
    upPosition = p;
    kv::ControlButton::setPosition(p);
}

bool KvoPressButton::onTouchBegan(kv::Touch* t, kv::Event*) {
    if (!isEnabled() || !hasVisibleParents() || !nodeContainsTouch(this, t)) return false;
    // Calls the base class directly: going through the override would store the pushed position as
    // the released one, and each press would move the button further down.
    kv::ControlButton::setPosition(upPosition + pressOffset);
    return true;
}

void KvoPressButton::onTouchMoved(kv::Touch* t, kv::Event*) {
    if (!isEnabled()) return;
    // Computed from the released position and not from the current one, so sliding on and off the
    // button any number of times adds up no offset.
    kv::ControlButton::setPosition(nodeContainsTouch(this, t) ? upPosition + pressOffset
                                                              : upPosition);
}

void KvoPressButton::onTouchCancelled(kv::Touch*, kv::Event*) {
    if (isEnabled()) kv::ControlButton::setPosition(upPosition);
}

void KvoPressButton::onTouchEnded(kv::Touch* t, kv::Event*) {
    if (!isEnabled()) return;
    // The button is back in its place before the hit test and before the handler runs. Sending the
    // action comes last, so nothing here uses the button after a handler that may have removed it.
    kv::ControlButton::setPosition(upPosition);
    if (nodeContainsTouch(this, t)) sendActionsForControlEvents(TouchUp::TOUCH_UP_INSIDE);
}

// ---------------------------------------------------------------------------
// Radio button, check box, text button

KvoButtonAndLabel::KvoButtonAndLabel() {
    pressOffset = Vec2(0, -scaled(1));
    zoomOnTouchDown_ = false;
}

KvoButtonAndLabel* KvoButtonAndLabel::create(kv::Label* label, const std::string& onFrame,
                                             const std::string& offFrame, kv::Ref* target,
                                             Handler handler) {
    if (!label) return nullptr;
    auto* b = new KvoButtonAndLabel();
    if (!kv::keepCreated(b, b->initWith(nullptr, kv::Scale9Sprite::create()))) return nullptr;
    if (!onFrame.empty()) b->onSprite = kv::Sprite::createWithSpriteFrameName(onFrame);
    if (!offFrame.empty()) b->offSprite = kv::Sprite::createWithSpriteFrameName(offFrame);
    b->label = label;
    // Has to follow the assignment of the label, which setColor recolours. Both state colours
    // start as the label's own, so selecting changes no colour until one of them is set
    // separately.
    b->setColor(label->getColor());
    float w = 0;
    // The wider state sprite decides where the label starts, so the text does not shift when the
    // sprites swap. With sprites 16 and 24 wide the label starts at 24 + scaled(3) in both states.
    for (kv::Sprite* s : {b->onSprite, b->offSprite}) {
        if (!s) continue;
        s->setAnchorPoint({0, 0.5f});
        s->setPosition(0, 0);
        b->addChild(s);
        w = std::max(w, s->getContentSize().width);
    }
    // The label keeps 3 points clear of a state sprite; a text button's
    // label is the whole button.
    b->labelX = w > 0 ? w + scaled(3) : 0;
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(b->labelX, 0);
    b->addChild(label);
    // The widget starts unselected: the off sprite stays visible and the on sprite waits for
    // setSelected.
    if (b->onSprite) b->onSprite->setVisible(false);
    b->setCascadeOpacityEnabled(true);
    bind(b, target, handler);
    return b;
}

KvoButtonAndLabel* KvoButtonAndLabel::createRadioButton(kv::Label* label, kv::Ref* target,
                                                        Handler handler) {
    // There is no off sprite, so an unselected radio button shows its label alone, yet the width
    // of the on sprite is still kept free before it.
    return create(label, "football1_24.png", "", target, handler);
}

KvoButtonAndLabel* KvoButtonAndLabel::createCheckboxButton(kv::Label* label, kv::Ref* target,
                                                           Handler handler) {
    return create(label, "check on 16.png", "check off 16.png", target, handler);
}

KvoButtonAndLabel* KvoButtonAndLabel::createTextButton(kv::Label* label, kv::Ref* target,
                                                       Handler handler) {
    return create(label, "", "", target, handler);
}

void KvoButtonAndLabel::setColor(const Color3B& c) {
    // Overwrites colours given earlier through setOnColor and setOffColor, so those calls have to
    // come after this one.
    onColor = offColor = c;
    if (label) label->setColor(c);
    kv::ControlButton::setColor(c);
}

void KvoButtonAndLabel::setString(const std::string& text) {
    if (label) label->setString(text);
}

void KvoButtonAndLabel::setRefAndHandler(kv::Ref* target, Handler handler) {
    rebind(this, target, handler);
}

// Turns the anchor into a shift of the origin. With content 100 wide and 20 high and p at (200,
// 50), anchor (0.5, 0.5) puts the origin at (150, 50), and anchor (0, 0) puts it at (200, 60),
// because the content reaches 10 below the origin. The label is measured at the time of the call,
// so after a change of text or scale the position has to be set again.
void KvoButtonAndLabel::setPosition(const Vec2& p) {
    // The widget has no size of its own: it is anchored by what it shows,
    // the state sprites and the label, all centred on its origin's height.
    const Vec2 a = getAnchorPoint();
    float sprite_h = 0;
    for (const kv::Sprite* s : {onSprite, offSprite})
        if (s) sprite_h = std::max(sprite_h, s->getContentSize().height);
    const double w = labelX + (label ? label->getContentSize().width * label->getScaleX() : 0.0f);
    const double h =
        std::max(sprite_h, label ? label->getContentSize().height * label->getScaleY() : 0.0f);
    const Vec2 at(static_cast<float>(double(p.x) - w * a.x),
                  static_cast<float>(double(p.y) + h * (0.5 - a.y)));
    // The converted point is what gets stored as the released position, so a press returns there
    // and not to p.
    KvoPressButton::setPosition(at);
}

void KvoButtonAndLabel::setSelected(bool on) {
    kv::ControlButton::setSelected(on);
    if (onSprite) onSprite->setVisible(on);
    if (offSprite) offSprite->setVisible(!on);
    // A colour stored by setOnColor or setOffColor first shows here, at the next change of state.
    if (label) label->setColor(on ? onColor : offColor);
}

void KvoButtonAndLabel::setEnabled(bool on) {
    kv::ControlButton::setEnabled(on);
    uint8_t o = on ? 255 : 180;
    setOpacity(o);
    if (label) label->setOpacity(o);
    if (onSprite) onSprite->setOpacity(o);
    if (offSprite) offSprite->setOpacity(o);
}

// ---------------------------------------------------------------------------
// Icon button

KvoIconButton::KvoIconButton() {
    pressOffset = Vec2(0, -scaled(2));
    zoomOnTouchDown_ = false;
}

KvoIconButton* KvoIconButton::create(kv::SpriteFrame* frame, const Color3B& colour, kv::Ref* target,
                                     Handler handler) {
    kv::Scale9Sprite* bg = kv::Scale9Sprite::createWithSpriteFrame(frame);
    if (!bg) return nullptr;
    auto* b = new KvoIconButton();
    if (!kv::keepCreated(b, b->initWith(nullptr, bg))) return nullptr;
    // The icon keeps its own size: no room is made for a title.
    b->setPreferredSize(bg->getOriginalSize());
    b->setCascadeOpacityEnabled(true);
    b->setColor(colour);
    bind(b, target, handler);
    return b;
}

KvoIconButton* KvoIconButton::create(const std::string& frameName, const Color3B& colour,
                                     kv::Ref* target, Handler handler) {
    kv::SpriteFrame* f = kv::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // A name that the frame cache does not hold gives null, so callers have to check the result.
    return f ? create(f, colour, target, handler) : nullptr;
}

void KvoIconButton::setRefAndHandler(kv::Ref* target, Handler handler) {
    rebind(this, target, handler);
}

void KvoIconButton::setTouchScale(float s) {
    kv::Scale9Sprite* bg = getBackgroundSprite();
    if (!bg) return;
    kv::Size o = bg->getOriginalSize();
    setPreferredSize(kv::Size(o.width * s, o.height * s));
    bg->setContentSize(o);  // the picture stays as it is, centred in the larger area
}

void KvoIconButton::setEnabled(bool on) {
    kv::ControlButton::setEnabled(on);
    setOpacity(on ? 255 : 180);
}

// ---------------------------------------------------------------------------
// Switch

KvoSwitchButton* KvoSwitchButton::create(const KvoSwitchConfig_s& config, kv::Ref* target,
                                         Handler handler) {
    // The configured size is used as given, and only the minimum is scaled: a width of 0 becomes
    // scaled(40).
    float w = std::max(static_cast<float>(config.width), scaled(40));
    float h = std::max(static_cast<float>(config.height), scaled(32));
    kv::Scale9Sprite* bg = kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png");
    if (!bg) return nullptr;
    setPanelInsets(bg);
    auto* b = new KvoSwitchButton();
    if (!kv::keepCreated(b, b->initWithBackground(bg))) return nullptr;
    b->offFillColor = config.offFillColor;
    b->offTextColor = config.offTextColor;
    b->onFillColor = config.onFillColor;
    b->onTextColor = config.onTextColor;
    b->offCaption = config.offCaption;
    b->onCaption = config.onCaption;
    b->setPreferredSize(kv::Size(w, h));
    b->setZoomOnTouchDown(false);
    b->setCascadeOpacityEnabled(true);
    b->setAnchorPoint(config.anchor);
    b->captionLabel = kv::Label::createWithBMFont(smallFont, b->offCaption);
    if (b->captionLabel) {
        b->captionLabel->setColor(b->offTextColor);
        b->captionLabel->setAnchorPoint({0.5f, 0.5f});
        b->captionLabel->setPosition(w / 2, h / 2);
        b->addChild(b->captionLabel, 1);
    }
    float i = scaled(0.5f);
    if (kv::Scale9Sprite* frame = kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png")) {
        setPanelInsets(frame);
        frame->setContentSize(kv::Size(w + 2 * i, h + 2 * i));
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition(i + w / 2, i + h / 2);
        b->addChild(frame, -2);  // behind the switch's own background
    }
    bind(b, target, handler);
    return b;
}

void KvoSwitchButton::setRefAndHandler(kv::Ref* target, Handler handler) {
    rebind(this, target, handler);
}

// Changes the look only and leaves isSelected alone, which lets the touch handlers show the other
// state and then return to the real one.
void KvoSwitchButton::showState(bool on) {
    setColor(on ? onFillColor : offFillColor);
    if (captionLabel) {
        captionLabel->setString(on ? onCaption : offCaption);
        captionLabel->setColor(on ? onTextColor : offTextColor);
    }
}

void KvoSwitchButton::setSelected(bool on) {
    kv::ControlButton::setSelected(on);
    showState(on);
}

void KvoSwitchButton::setEnabled(bool on) {
    kv::ControlButton::setEnabled(on);
    setOpacity(on ? 255 : 180);
}

bool KvoSwitchButton::onTouchBegan(kv::Touch* t, kv::Event*) {
    if (!isEnabled() || !hasVisibleParents() || !nodeContainsTouch(this, t)) return false;
    showState(!isSelected());  // a preview of what a tap will switch to
    return true;
}

void KvoSwitchButton::onTouchMoved(kv::Touch* t, kv::Event*) {
    if (!isEnabled()) return;
    // A switch that is off looks on while the finger is over it, and off again once the finger
    // slides away.
    showState(nodeContainsTouch(this, t) ? !isSelected() : isSelected());
}

void KvoSwitchButton::onTouchCancelled(kv::Touch*, kv::Event*) {
    if (isEnabled()) showState(isSelected());
}

void KvoSwitchButton::onTouchEnded(kv::Touch* t, kv::Event*) {
    if (!isEnabled()) return;
    // The real state is shown again before the action is sent, so the switch falls back to it
    // unless the handler calls setSelected.
    showState(isSelected());
    if (nodeContainsTouch(this, t)) sendActionsForControlEvents(TouchUp::TOUCH_UP_INSIDE);
}
