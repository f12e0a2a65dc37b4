// The configuration record of the game's push buttons and the factories
// that fix its vocabulary: the standard button, its wider form, the tab-bar
// button, the one-line button with a "more" arrow, the two-line and tall
// buttons, the cycle buttons and the square info button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"

struct KvoButtonConfig {
    std::string frameName =
        "btn_white_up.png";  ///< nine-slice background (and border); empty means the same
    kv::Vec2 anchor{0.5f, 0.5f};
    kv::Color3B fillColor = kv::Color3B::WHITE;    ///< background without team colours
    kv::Color3B spareColor1 = kv::Color3B::WHITE;  ///< carried along, unused
    kv::Color3B graphicColor = kv::Color3B::WHITE;
    kv::Color3B captionColor = kv::Color3B::WHITE;  ///< caption without team colours
    kv::Color3B valueColor = kv::Color3B::WHITE;
    kv::Color3B spareColor2 = kv::Color3B::WHITE;  ///< carried along, unused
    kv::Color3B spareColor3 = kv::Color3B::BLACK;  ///< carried along, unused
    std::string graphicName;                       ///< icon or arrow frame; empty: none
    float graphicScale = 1.0f;                     ///< carried along, not applied
    kv::Vec2 graphicPosition{1.0f, 0.5f};
    std::string captionText;
    float captionScale = 1.0f;
    kv::Vec2 captionPosition{-1.0f, -1.0f};  ///< a negative component: the default place
    std::string valueText;                   ///< the button's main text
    float valueScale = 1.0f;
    kv::Vec2 valuePosition{-1.0f, -1.0f};
    uint8_t teamColors = 1;       ///< background and caption from the current colour-set slot
    uint8_t border = 0;           ///< a frame around the button
    uint8_t selectionFilter = 1;  ///< the dark overlay of pressed, selected and disabled states
    uint8_t spareFlag = 0;        ///< carried along (the tab-bar factories store their flag here)
    float opacity = 255;          ///< opacity of the border frame, made a whole number when drawn
    float width = 0;              ///< at least 8/4/2 when applied
    float height = 0;
    float pressOffsetX = 0;  ///< offset of the pressed button
    float pressOffsetY = 0;
};

/// The standard button (600/300/150 x 128/64/32, team colours); keeps the anchor.
void initButtonConfig(KvoButtonConfig& config);
/// Widens a configuration to 760/380/190.
void widerConfig(KvoButtonConfig& config);
KvoButtonConfig navBarButtonConfig();
/// One line of text on the left and the "more" arrow on the right.
KvoButtonConfig singleButtonConfig();
/// Caption above, value below.
KvoButtonConfig doubleButtonConfig();
KvoButtonConfig tallButtonConfig();
/// The two-line button that steps through values (the redo graphic).
KvoButtonConfig tallCycleButtonConfig(bool wide);
/// The square framed info button.
KvoButtonConfig infoButtonConfig();
KvoButtonConfig skinnyCycleButtonConfig();
/// The ">>" of a list's column titles that shows its other set of columns,
/// sized for rows `row_height` tall.
KvoButtonConfig moreColumnsButtonConfig(float row_height);
/// A white panel drawn as a standard button that does not react to a press
/// (no team colours, no pressed shading), `width` x `height`, anchored at its
/// top left.
KvoButtonConfig plainPanelConfig(float width, float height);
