// The translucent full-screen layer that dims a screen and swallows every
// touch that lands on it, reporting a tap to an optional delegate; and the
// modal dialog built on it: a frame panel with an inner panel, a title bar,
// a button bar, a title and a dismiss button.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/scene.h"
#include "ui/button_config.h"
#include "ui/flex_dialog_config.h"

class TouchLayerDelegate {
  public:
    virtual ~TouchLayerDelegate() = default;
    virtual void touchLayerTapped() = 0;
};

class TouchLayer;

/// The overlay a screen shows while a simulation runs on its worker: a
/// swallowing layer named "simLayer" at z 10 over `screen`, with `text` in
/// white centred a little above the middle (named "simText"). Any earlier
/// overlay goes first. Returns the layer, so the screen can add its progress
/// label; null when it could not be made.
TouchLayer* addSimulationOverlay(kv::Node* screen, const std::string& text);

class TouchLayer : public kv::LayerColor {
  public:
    /// A black layer over the visible area at opacity 120; the caller adds it.
    static TouchLayer* create(TouchLayerDelegate* delegate);

    bool onTouchBegan(kv::Touch* touch, kv::Event* event) override;
    void onTouchEnded(kv::Touch* touch, kv::Event* event) override;
    /// Removes the layer from its parent.
    virtual void exit();

    bool removeOnTap = false;                ///< vanish after the first tap inside
    TouchLayerDelegate* delegate = nullptr;  ///< not owned

  protected:
    TouchLayer() = default;
    bool init() override;
};

class DialogLayer : public TouchLayer {
  public:
    /// Set while a dialog is on screen (one flag, not a count).
    static bool displayingDialog;

    void exit() override;
    void onExit() override;
    /// Builds the panels from the configuration and adds the frame.
    virtual void addDialog();
    virtual void addContent() {}
    virtual void addTitle(const std::string& text);
    virtual void addDismissButton(const std::string& text);
    virtual void setButtonsVisibilityOnButtonPanel(bool visible) { (void)visible; }
    virtual void refreshScreen() {}
    virtual void tapCloseButton(kv::Ref* sender, kv::Control::EventType event);
    virtual float buttonHeight();
    /// A button of the button bar: white, team-coloured, bordered, its text
    /// centred, as high as `buttonHeight`.
    KvoButtonConfig barButtonConfig(const std::string& text, float width, const kv::Vec2& anchor);

    kv::Scale9Sprite* getFramePanel() const { return framePanel; }
    kv::Scale9Sprite* getInnerPanel() const { return innerPanel; }
    kv::Scale9Sprite* getTitleBar() const { return titleBar; }
    kv::Scale9Sprite* getButtonBar() const { return buttonBar; }
    kv::Label* getTitleLabel() const { return titleLabel; }
    DialogConfig_s& getConfig() { return config; }

    /// The tallest a dialog may be: the visible height less a small margin
    /// at top and bottom, so both bars and their buttons stay on screen.
    static float maxDialogHeight();
    /// Narrows and shortens the configuration's frame to the screen.
    static void fitToScreen(DialogConfig_s& config);
    /// Moves a frame that reaches past an edge of the visible area back inside.
    static void keepOnScreen(kv::Node* frame);

  protected:
    DialogLayer() = default;
    bool init() override;
    /// Sets up a dialog layer just allocated (null when it was not), sizes its
    /// frame `width` x `height` points (scaled) and builds the dialog; a layer
    /// whose set-up fails is freed. Returns the layer or null.
    template <class D>
    static D* buildSized(D* d, float width, float height) {
        return static_cast<D*>(buildSizedLayer(d, width, height));
    }
    static DialogLayer* buildSizedLayer(DialogLayer* d, float width, float height);
    /// The same for a dialog whose own `init` sizes its frame.
    template <class D>
    static D* build(D* d) {
        return static_cast<D*>(buildLayer(d));
    }
    static DialogLayer* buildLayer(DialogLayer* d);
    /// Makes the frame panel with the inner panel, the title bar (when
    /// wanted) and the button bar inside it, sized and placed from the
    /// configuration; the frame is not added to the layer.
    void buildPanels(bool with_title_bar);

    kv::Scale9Sprite* framePanel = nullptr;
    kv::Scale9Sprite* innerPanel = nullptr;
    kv::Scale9Sprite* titleBar = nullptr;
    kv::Scale9Sprite* buttonBar = nullptr;
    kv::Label* titleLabel = nullptr;
    DialogConfig_s config;
};

/// True while a dialog is open on `screen` (one of its own children). A tap
/// that opens a dialog does nothing then, so two taps that reach a button in
/// one frame never stack a second dialog over the first.
bool dialogOpenOn(const kv::Node* screen);
