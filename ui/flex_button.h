// The push button of the whole game, built from a `KvoButtonConfig`: a
// nine-slice background in a club's or a fixed colour, an optional frame, a
// dark overlay for the pressed, selected and disabled states, a caption, a
// value text and a graphic. It fires only for a real tap: the touch ends
// inside and has not travelled 40/20/10 up or down, so dragging a list never
// presses a row. `KvoNavBarButton` is its tab-bar form.
#pragma once

#include <string>
#include <vector>

#include "engine/control.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/button_config.h"

/// Positions of the bottom tab bar.
constexpr int g_numberTabButtons = 6;

class KvoFlexButton : public kv::ControlButton {
  public:
    using Handler = kv::Control::Handler;

    /// A button from a configuration, bound to target and handler for
    /// touch-up-inside when both are given; null when it cannot be made.
    static KvoFlexButton* create(const KvoButtonConfig& config, kv::Ref* target, Handler handler);
    static KvoFlexButton* createSingleButton(const std::string& text, kv::Ref* target,
                                             Handler handler);
    static KvoFlexButton* createTinyButton(const std::string& text, kv::Ref* target,
                                           Handler handler);
    /// The square info button; `size` > 0 sets its side, framed adds a light-blue panel behind.
    static KvoFlexButton* createInfoButton(kv::Ref* target, Handler handler, bool framed,
                                           float size);
    std::string displayedText() const override;

    virtual bool initWithBackground(kv::Scale9Sprite* background);
    virtual void applyConfig(const KvoButtonConfig& config);
    /// Replaces every touch-up-inside binding.
    virtual void setRefAndHandler(kv::Ref* target, Handler handler);
    /// Recolours from slot 0-2; inverted gives white texts and border.
    virtual void changeColorset(int slot, bool inverted);
    virtual void showBorder(bool show);
    virtual void setCaptionString(const std::string& text);
    virtual void setCaptionColor(const kv::Color3B& c);
    virtual void setString(const std::string& text) { setValueString(text); }
    virtual void setValueString(const std::string& text);
    virtual void setValueColor(const kv::Color3B& c);
    virtual void setImageColor(const kv::Color3B& c);
    virtual kv::Node* getGraphic();

    /// Replaces the graphic.
    void setGraphicName(const std::string& name);
    void setIgnoresTouches(bool on) { ignoresTouches = on ? 1 : 0; }
    /// Stores the released position, then places the button.
    void setPosition(const kv::Vec2& p) override;
    using kv::ControlButton::setPosition;
    void setEnabled(bool on) override;
    void setSelected(bool on) override;
    bool onTouchBegan(kv::Touch* touch, kv::Event* event) override;
    void onTouchMoved(kv::Touch* touch, kv::Event* event) override;
    void onTouchEnded(kv::Touch* touch, kv::Event* event) override;
    void onTouchCancelled(kv::Touch* touch, kv::Event* event) override;

    kv::Label* getCaptionLabel() const { return captionLabel; }
    kv::Label* getValueLabel() const { return valueLabel; }
    kv::Node* getFilterSprite() const { return filterSprite; }
    kv::Node* getBorderSprite() const { return borderSprite; }
    const kv::Vec2& getPressOffset() const { return pressOffset; }
    const kv::Vec2& getUpPosition() const { return upPosition; }
    bool isCycleGraphic() const { return cycleGraphic != 0; }
    void showButtonUp();
    void showButtonDown();

  protected:
    KvoFlexButton();
    void addCaption(const std::string& text, int slot);
    void addValue(const std::string& text);
    void addGraphic(const std::string& name);
    void addBorder(int slot);
    void addSelectionFilter();
    void setOpacityAndColor(int slot);
    /// Places a child by a relative position (see the placement rule).
    void positionNode(kv::Node* node, const kv::Vec2& pos, bool is_graphic);
    void positionValueLabel(bool centred);
    /// Keeps the caption and the value clear of a graphic on the right:
    /// moved left and, where the room is still short, drawn smaller.
    void keepTextClearOfGraphic();

    int32_t reserved_ = 0;
    uint8_t ignoresTouches = 0;
    kv::Vec2 pressOffset;
    kv::Color3B fillColor, captionColor, valueColor;
    kv::Color3B spareColor1, spareColor2, spareColor3;
    kv::Vec2 upPosition;
    std::string frameName;
    kv::Vec2 captionPosition, graphicPosition, valuePosition;
    uint8_t cycleGraphic = 0;
    uint8_t teamColors = 0, border = 0, selectionFilter = 0;
    float borderOpacity = 255;
    float captionScale = 1.0f, valueScale = 1.0f;
    kv::Label* captionLabel = nullptr;
    kv::Label* valueLabel = nullptr;
    kv::Sprite* graphic = nullptr;
    kv::Scale9Sprite* borderSprite = nullptr;
    kv::Scale9Sprite* filterSprite = nullptr;
    kv::Vec2 touchStart, touchEnd;
    /// Labels `keepTextClearOfGraphic` moved: their scale and x before and after.
    struct Fitted {
        kv::Label* label;
        float scale, x, fitted_scale, fitted_x;
    };
    std::vector<Fitted> fitted_;
};

class KvoNavBarButton : public KvoFlexButton {
  public:
    /// A tab-bar button one count-th of the visible width wide, 160/80/40 high.
    static KvoNavBarButton* create(const std::string& icon, const std::string& caption,
                                   kv::Ref* target, Handler handler, bool flag, int count);
    static KvoNavBarButton* create(const std::string& icon, const std::string& caption,
                                   kv::Ref* target, Handler handler, bool flag, int width,
                                   int height);
    static int lastTabButtonLocation() { return 5; }
    /// x of tab position i of n (its left edge, or its middle when centred);
    /// the screen's centre for a position outside 0 to n - 1.
    static float getTabButtonX(int i, bool centred, int n);

    virtual void applyConfig(const std::string& icon, const KvoButtonConfig& config, bool flag);
    using KvoFlexButton::applyConfig;
    /// Moves the icon by `offset` and greys it.
    void lightenButtonGraphic(const kv::Vec2& offset);
    void setEnabled(bool on) override;
    void setSelected(bool on) override;

  protected:
    KvoNavBarButton() = default;
    static KvoNavBarButton* make(const std::string& icon, KvoButtonConfig config, kv::Ref* target,
                                 Handler handler, bool flag);
};

/// A tab of a tabbed panel: a plain button `width` x `height` anchored at its
/// lower left at `at`, added to `root` at depth 20 under `name`; null when it
/// cannot be made.
KvoFlexButton* addTabButton(kv::Node* root, kv::Ref* target, kv::Control::Handler fn,
                            const std::string& name, const kv::Vec2& at, float width, float height);
