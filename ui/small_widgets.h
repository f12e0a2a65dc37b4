// The small controls beside the push button: a radio button, check box or
// text button made of an existing label with optional state sprites; a bare
// icon that acts as a button; the two-state "No" / "Yes" switch of the
// settings. Each fires touch-up-inside when a touch that began on it ends on
// it, however far it moved.
#pragma once

#include <cstdint>
#include <string>

#include "engine/control.h"
#include "engine/label.h"
#include "engine/sprite.h"

/// A control that a touch pushes down by `pressOffset` while it stays on
/// it, released at its own position: the radio button, check box, text
/// button and icon.
class KvoPressButton : public kv::ControlButton {
  public:
    /// Stores the released position, then places the button.
    void setPosition(const kv::Vec2& p) override;
    using kv::ControlButton::setPosition;
    bool onTouchBegan(kv::Touch* touch, kv::Event* event) override;
    void onTouchMoved(kv::Touch* touch, kv::Event* event) override;
    void onTouchEnded(kv::Touch* touch, kv::Event* event) override;
    void onTouchCancelled(kv::Touch* touch, kv::Event* event) override;

  protected:
    KvoPressButton() = default;
    kv::Vec2 upPosition;
    kv::Vec2 pressOffset;
};

class KvoButtonAndLabel : public KvoPressButton {
  public:
    using Handler = kv::Control::Handler;
    /// A widget around `label` (required) with on and off sprites (empty: none).
    static KvoButtonAndLabel* create(kv::Label* label, const std::string& onFrame,
                                     const std::string& offFrame, kv::Ref* target, Handler handler);
    static KvoButtonAndLabel* createRadioButton(kv::Label* label, kv::Ref* target, Handler handler);
    static KvoButtonAndLabel* createCheckboxButton(kv::Label* label, kv::Ref* target,
                                                   Handler handler);
    static KvoButtonAndLabel* createTextButton(kv::Label* label, kv::Ref* target, Handler handler);
    std::string displayedText() const override {
        return label ? label->getString() : std::string();
    }

    /// Both state colours, the label's and the control's.
    virtual void setColor(const kv::Color3B& c) override;
    virtual void setOnColor(const kv::Color3B& c) { onColor = c; }
    virtual void setOffColor(const kv::Color3B& c) { offColor = c; }
    void setString(const std::string& text);
    void setRefAndHandler(kv::Ref* target, Handler handler);

    /// Anchored by what shows: the state sprites, the gap and the label,
    /// across and up.
    void setPosition(const kv::Vec2& p) override;
    using KvoPressButton::setPosition;
    void setEnabled(bool on) override;
    void setSelected(bool on) override;

    kv::Label* getLabel() const { return label; }
    kv::Sprite* getOnSprite() const { return onSprite; }
    kv::Sprite* getOffSprite() const { return offSprite; }
    const kv::Color3B& getOnColor() const { return onColor; }
    const kv::Color3B& getOffColor() const { return offColor; }
    float getLabelX() const { return labelX; }

  protected:
    KvoButtonAndLabel();
    void needsLayout() override {}

    kv::Label* label = nullptr;
    kv::Color3B onColor, offColor;
    kv::Sprite* onSprite = nullptr;
    kv::Sprite* offSprite = nullptr;
    float labelX = 0;
    float reservedWidth_ = 0;
};

class KvoIconButton : public KvoPressButton {
  public:
    using Handler = kv::Control::Handler;
    static KvoIconButton* create(kv::SpriteFrame* frame, const kv::Color3B& colour, kv::Ref* target,
                                 Handler handler);
    static KvoIconButton* create(const std::string& frameName, const kv::Color3B& colour,
                                 kv::Ref* target, Handler handler);

    virtual void setRefAndHandler(kv::Ref* target, Handler handler);
    /// Grows the touch area around the icon by `s`.
    virtual void setTouchScale(float s);
    void setEnabled(bool on) override;

  protected:
    KvoIconButton();
};

/// What a `KvoSwitchButton` is built from.
struct KvoSwitchConfig_s {
    kv::Vec2 anchor{0.5f, 0.5f};
    kv::Color3B spareColor;
    kv::Color3B offFillColor{111, 111, 111};
    kv::Color3B offTextColor{220, 220, 220};
    kv::Color3B onFillColor{46, 100, 168};
    kv::Color3B onTextColor = kv::Color3B::WHITE;
    std::string offCaption = "No";
    std::string onCaption = "Yes";
    int32_t spare = 0;
    int32_t width = 0;   ///< at least 160/80/40
    int32_t height = 0;  ///< at least 128/64/32
};

class KvoSwitchButton : public kv::ControlButton {
  public:
    using Handler = kv::Control::Handler;
    /// A switch showing the off caption; its colours follow the first `setSelected`.
    static KvoSwitchButton* create(const KvoSwitchConfig_s& config, kv::Ref* target,
                                   Handler handler);
    std::string displayedText() const override {
        return captionLabel ? captionLabel->getString() : std::string();
    }

    virtual bool initWithBackground(kv::Scale9Sprite* background) {
        return initWith(nullptr, background);
    }
    virtual void setRefAndHandler(kv::Ref* target, Handler handler);
    void showState(bool on);
    void setEnabled(bool on) override;
    void setSelected(bool on) override;
    bool onTouchBegan(kv::Touch* touch, kv::Event* event) override;
    void onTouchMoved(kv::Touch* touch, kv::Event* event) override;
    void onTouchEnded(kv::Touch* touch, kv::Event* event) override;
    void onTouchCancelled(kv::Touch* touch, kv::Event* event) override;

    kv::Label* getCaptionLabel() const { return captionLabel; }

  protected:
    KvoSwitchButton() = default;
    void* reserved_ = nullptr;
    kv::Label* captionLabel = nullptr;
    kv::Color3B offFillColor{111, 111, 111}, offTextColor{220, 220, 220}, onFillColor{46, 100, 168},
        onTextColor = kv::Color3B::WHITE;
    std::string offCaption = "No", onCaption = "Yes";
};
