/*
 * Builds a nine-slice panel from a config and recolours it in place later. Creation loads the
 * frame first; applying the config then stores the colours and the size before the border and
 * caption steps run, because those steps read both. With a border, the panel node carries the
 * border colour and an inner child sprite the fill; without one, the panel is its own fill. Later
 * colour and text changes go through the node pointers these steps leave, and a null pointer means
 * that part does not exist.
 */
#include "ui/flex_panel.h"

#include <algorithm>

#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

KvoFlexPanel* KvoFlexPanel::create(const KvoPanelConfig& config) {
    auto* p = new KvoFlexPanel();
    std::string frame =
        config.frameName.empty() ? std::string("btn_white_up.png") : config.frameName;
    if (!kv::keepCreated(p, p->setSpriteFrame(frame))) return nullptr;
    p->applyConfig(config);
    return p;
}

float KvoFlexPanel::borderThickness() const {
    // The stored width is before the device factor, which comes in here: a width of 2 at factor 2
    // draws 4 units.
    return borderWidth_ * deviceScale();
}

void KvoFlexPanel::applyConfig(const KvoPanelConfig& config) {
    float w = std::max(config.width, scaled(2));
    float h = std::max(config.height, scaled(2));
    setPanelInsets(this);
    setContentSize(kv::Size(w, h));
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(config.anchor);
    frameName_ = config.frameName.empty() ? std::string("btn_white_up.png") : config.frameName;
    captionPosition_ = config.captionPosition;
    teamColors_ = config.teamColors;
    border_ = config.border;
    // A bordered panel without a width takes 4/2/1, and the device factor
    // applies again when the border is drawn (16 units on the largest class).
    borderWidth_ = (config.border != 0 && config.borderWidth == 0) ? scaled(1) : config.borderWidth;
    fillColor_ = config.fillColor;
    borderColor_ = config.borderColor;
    captionColor_ = config.captionColor;
    panelOpacity_ = config.opacity;
    captionScale_ = config.captionScale;
    // Read once, so that border, fill and caption come from the same slot.
    int slot = getUiColorset();
    borderStep(slot);
    captionStep(config.captionText, slot);
}

void KvoFlexPanel::borderStep(int slot) {
    kv::Color3B fill = teamColors_ ? buttonColorForTeam(slot) : fillColor_;
    // An inner sprite from an earlier config is taken off before a new one is made. A borderless
    // panel points at itself here and is not its own child, hence the second test.
    if (fillSprite_ && fillSprite_ != this) removeChild(fillSprite_, true);
    if (border_ == 0) {
        borderHolder_ = nullptr;
        fillSprite_ = this;
    } else {
        borderHolder_ = this;
        setColor(teamColors_ ? borderColorForTeam(slot) : borderColor_);
        float b = borderThickness();
        kv::Size s = getContentSize();
        kv::Scale9Sprite* inner = kv::Scale9Sprite::createWithSpriteFrameName(frameName_);
        // When the frame name gives no sprite, a frameless one stands in, so there is still a node
        // to size and colour.
        if (!inner) inner = kv::Scale9Sprite::create();
        setPanelInsets(inner);
        // The border shows on both sides, so 100 wide with a thickness of 4 leaves 92. A panel
        // narrower than its two borders gets 0, not a negative size.
        inner->setContentSize(
            kv::Size(std::max(0.0f, s.width - 2 * b), std::max(0.0f, s.height - 2 * b)));
        inner->setAnchorPoint({0.5f, 0.5f});
        inner->setPosition(s.width / 2, s.height / 2);
        addChild(inner);
        fillSprite_ = inner;
    }
    fillSprite_->setColor(fill);
}

void KvoFlexPanel::captionStep(const std::string& text, int slot) {
    if (text.empty()) {
        captionLabel_ = nullptr;
        return;
    }
    captionLabel_ = kv::Label::createWithBMFont(smallFont, text);
    if (!captionLabel_) return;
    captionLabel_->setColor(teamColors_ ? labelColorForTeam(slot) : captionColor_);
    captionLabel_->setScale(captionScale_);
    captionLabel_->setAnchorPoint({0.5f, 0.5f});
    captionLabel_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // Z 1 puts the caption over the inner fill, which is added at the default z.
    addChild(captionLabel_, 1);
}

void KvoFlexPanel::changeColorset(int slot, bool inverted) {
    if (slot < 0 || slot > 2) return;
    if (fillSprite_) fillSprite_->setColor(buttonColorForTeam(slot));
    if (borderHolder_)
        borderHolder_->setColor(inverted ? kv::Color3B::WHITE : borderColorForTeam(slot));
    if (captionLabel_)
        captionLabel_->setColor(inverted ? kv::Color3B::WHITE : labelColorForTeam(slot));
}

void KvoFlexPanel::invertColors() {
    if (!fillSprite_) return;
    kv::Color3B previous = fillSprite_->getColor();
    fillSprite_->setColor(borderHolder_ ? borderColor_ : kv::Color3B::WHITE);
    if (borderHolder_) borderHolder_->setColor(previous);
}

void KvoFlexPanel::setCaptionString(const std::string& text) {
    if (captionLabel_) captionLabel_->setString(text);
}

void KvoFlexPanel::setCaptionColor(const kv::Color3B& c) {
    if (captionLabel_) captionLabel_->setColor(c);
}
