// The configurable panel: a nine-slice box, optionally a border colour
// around an inner fill, with an optional centred caption, coloured from the
// current colour-set slot or with fixed colours.
#pragma once

#include <cstdint>
#include <string>

#include "engine/label.h"
#include "engine/scale9_sprite.h"

/// What a `KvoFlexPanel` is built from; the caller fills every field.
struct KvoPanelConfig {
    std::string frameName;  ///< nine-slice frame; empty means "btn_white_up.png"
    kv::Vec2 anchor{0.5f, 0.5f};
    kv::Color3B fillColor;     ///< fill without team colours
    kv::Color3B borderColor;   ///< border without team colours
    kv::Color3B captionColor;  ///< caption without team colours
    std::string captionText;   ///< empty: no caption
    float captionScale = 1.0f;
    kv::Vec2 captionPosition{0.5f, 0.5f};  ///< carried along; the caption is always centred
    uint8_t teamColors = 0;                ///< take the current slot's colours
    uint8_t border = 0;
    float opacity = 255;  ///< carried along, not applied
    float width = 0;      ///< at least 8/4/2 when applied
    float height = 0;
    float borderWidth = 0;  ///< before the device factor; 0 with a border means 4/2/1
    uint8_t spare = 0;
};

class KvoFlexPanel : public kv::Scale9Sprite {
  public:
    /// A configured, auto-released panel; null when the frame cannot be loaded.
    static KvoFlexPanel* create(const KvoPanelConfig& config);
    std::string displayedText() const override {
        return captionLabel_ ? captionLabel_->getString() : std::string();
    }

    /// Recolours from slot 0-2 (white border and caption when inverted).
    virtual void changeColorset(int slot, bool inverted);
    /// Exchanges the fill and border colours.
    virtual void invertColors();
    virtual void setString(const std::string& text) { setCaptionString(text); }
    virtual void setCaptionString(const std::string& text);
    virtual void setCaptionColor(const kv::Color3B& c);
    virtual void applyConfig(const KvoPanelConfig& config);

    /// The node that shows the fill: the panel, or the inner sprite inside a border.
    kv::Node* getFillSprite() const { return fillSprite_; }
    /// The panel itself when it has a border, else null.
    kv::Node* getBorderHolder() const { return borderHolder_; }
    kv::Label* getCaptionLabel() const { return captionLabel_; }
    /// The border thickness in use (design units).
    float borderThickness() const;

  protected:
    KvoFlexPanel() = default;
    void borderStep(int slot);
    void captionStep(const std::string& text, int slot);

    kv::Color3B fillColor_, captionColor_, borderColor_;
    std::string frameName_;
    kv::Vec2 captionPosition_;
    uint8_t teamColors_ = 0, border_ = 0;
    float panelOpacity_ = 255;
    float captionScale_ = 1.0f;
    float borderWidth_ = 1.0f;
    kv::Node* fillSprite_ = nullptr;
    kv::Node* borderHolder_ = nullptr;
    kv::Label* captionLabel_ = nullptr;
};
