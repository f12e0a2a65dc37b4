/*
 * Builds button configurations as values, each a common base with some fields overridden. Most
 * factories start from standard(), directly or through twoTone or singleButtonConfig, while
 * moreColumnsButtonConfig starts from the struct's own defaults. Later assignments win, so
 * overrides must follow the base call. Fixed sizes go through scaled(), whereas sizes passed in as
 * parameters are used as they come.
 */
#include "ui/button_config.h"

#include "ui/device.h"

// Overwrites every field except the anchor, so a reused configuration loses its texts and graphic.
// The result differs from a default-constructed one: the caption is black, the value is centred
// and the size is not zero.
void initButtonConfig(KvoButtonConfig& c) {
    c.frameName = "btn_white_up.png";
    c.fillColor = kv::Color3B::WHITE;
    c.spareColor1 = kv::Color3B::WHITE;
    c.graphicColor = kv::Color3B::WHITE;
    c.captionColor = kv::Color3B::BLACK;
    c.valueColor = kv::Color3B::WHITE;
    c.spareColor2 = kv::Color3B::WHITE;
    c.spareColor3 = kv::Color3B::BLACK;
    c.width = scaled(150);
    c.height = scaled(32);
    c.pressOffsetX = 0;
    c.pressOffsetY = -scaled(2);
    c.teamColors = 1;
    c.border = 0;
    c.selectionFilter = 1;
    c.spareFlag = 0;
    c.graphicName.clear();
    c.graphicScale = 1.0f;
    c.graphicPosition = {1.0f, 0.5f};
    c.captionText.clear();
    c.captionScale = 1.0f;
    c.captionPosition = {-1.0f, -1.0f};
    c.valueText.clear();
    c.valueScale = 1.0f;
    c.valuePosition = {0.5f, 0.5f};
    c.opacity = 255;
}

// Changes the width alone and must come after initButtonConfig, which would set it back to
// scaled(150).
void widerConfig(KvoButtonConfig& c) {
    c.width = scaled(190);
}

static KvoButtonConfig standard() {
    KvoButtonConfig c;
    initButtonConfig(c);
    return c;
}

KvoButtonConfig navBarButtonConfig() {
    KvoButtonConfig c = standard();
    c.graphicName.clear();
    c.spareColor1 = kv::Color3B(151, 151, 151);
    c.valueColor = kv::Color3B(220, 220, 220);
    c.valueScale = 0.95f;
    c.teamColors = 1;
    c.border = 0;
    c.pressOffsetX = 0;
    return c;
}

KvoButtonConfig singleButtonConfig() {
    KvoButtonConfig c = standard();
    c.teamColors = 1;
    c.graphicName = "btn_icon_more_up.png";
    // Moves the value to the left edge, since the graphic keeps the right-hand place {1, 0.5} set
    // by standard().
    c.valuePosition = {0.0f, 0.5f};
    return c;
}

// The two-tone button, `width` wide and 48 high: the caption on the upper
// tone, the value on the lower, the graphic at the lower right.
static KvoButtonConfig twoTone(float width) {
    // Sets a place for the graphic but no name, so none shows until one is given, as
    // tallCycleButtonConfig does.
    KvoButtonConfig c = standard();
    c.frameName = "btn_white_twotone_up.png";
    c.width = width;
    c.height = scaled(48);
    c.teamColors = 1;
    c.graphicPosition = {1.0f, 0.0f};
    c.captionPosition = {0.5f, 1.0f};
    c.valuePosition = {0.5f, 0.0f};
    return c;
}

KvoButtonConfig doubleButtonConfig() {
    return twoTone(scaled(150));
}

KvoButtonConfig tallButtonConfig() {
    KvoButtonConfig c = standard();
    c.frameName = "btn_shaddow_white_up.png";
    c.width = scaled(190);
    c.height = scaled(48);
    c.teamColors = 1;
    c.graphicName.clear();
    return c;
}

KvoButtonConfig tallCycleButtonConfig(bool wide) {
    KvoButtonConfig c = twoTone(wide ? scaled(190) : scaled(150));
    c.graphicName = "02-redo.png";
    return c;
}

KvoButtonConfig infoButtonConfig() {
    KvoButtonConfig c = singleButtonConfig();
    // Copies the standard height, making both sides scaled(32); a later change of height would not
    // carry over to the width.
    c.width = c.height;
    c.graphicName = "icon_info_up.png";
    c.frameName = "btn_white_up.png";
    c.border = 1;
    // 102 of 255 is 40 percent.
    c.opacity = 102;
    c.graphicPosition = {0.5f, 0.5f};
    c.valueText = " ";
    return c;
}

KvoButtonConfig skinnyCycleButtonConfig() {
    KvoButtonConfig c = singleButtonConfig();
    c.graphicName = "02-redo.png";
    c.graphicScale = 0.75f;
    return c;
}

KvoButtonConfig moreColumnsButtonConfig(float row_height) {
    KvoButtonConfig c;
    c.frameName = "btn_shaddow_white_up.png";
    c.fillColor = kv::Color3B::WHITE;
    c.valueColor = kv::Color3B::BLACK;
    c.teamColors = 0;
    c.valueText = ">>";
    c.valuePosition = {0.5f, 0.5f};
    c.width = scaled(52);
    // A row 40 high gives a button 24 high.
    c.height = row_height * 0.6f;
    return c;
}

KvoButtonConfig plainPanelConfig(float width, float height) {
    KvoButtonConfig c = standard();
    c.frameName = "btn_white_up.png";
    c.teamColors = 0;
    c.fillColor = kv::Color3B::WHITE;
    c.selectionFilter = 0;
    c.width = width;
    c.height = height;
    // standard() leaves the anchor at the centre, so it is set here.
    c.anchor = {0, 1};
    return c;
}
