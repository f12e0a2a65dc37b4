/*
 * Makes button configs by filling in a default or a ready-made config and then overwriting the
 * fields that give the look, so a field not set here keeps its starting value. A separate helper
 * places a finished button in the tab bar.
 */
#include "ui/framed_buttons.h"

#include "ui/device.h"
#include "ui/kvo_base_layer.h"

KvoButtonConfig whiteShadowButtonConfig(const kv::Color3B& text_colour, float width,
                                        const kv::Vec2& anchor) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_shaddow_white_up.png";
    c.teamColors = 0;
    c.fillColor = kv::Color3B::WHITE;
    c.valueColor = text_colour;
    c.valuePosition = {0.5f, 0.5f};
    c.width = width;
    // The height is scaled here, while the width is stored as passed.
    c.height = scaled(32);
    c.anchor = anchor;
    return c;
}

KvoButtonConfig framedButtonConfig(float opacity, float width, float height) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.border = 1;
    c.opacity = opacity;
    c.teamColors = 1;
    c.width = width;
    c.height = height;
    c.valuePosition = {0.5f, 0.5f};
    return c;
}

KvoButtonConfig framedCycleButtonConfig(float opacity) {
    // Starts from the skinny cycle config instead of the plain defaults, so its size and graphic
    // carry over.
    KvoButtonConfig c = skinnyCycleButtonConfig();
    c.frameName = "btn_white_up.png";
    c.border = 1;
    c.opacity = opacity;
    c.valuePosition = {0.5f, 0.5f};
    return c;
}

KvoButtonConfig flatButtonConfig(const char* frame, const kv::Color3B& fill, bool border) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = frame;
    c.teamColors = 0;
    c.border = border ? 1 : 0;
    c.fillColor = fill;
    return c;
}

void addAtTabBarMiddle(KvoBaseLayer* screen, kv::Node* button, const char* name) {
    button->setPosition(visibleSize().width / 2, scaled(20));
    if (screen->tabLayer)
        screen->tabLayer->addChild(button, 7, name);
    else
        screen->addChild(button, 7, name);
}
