// The plain button looks the menus and dialogs share: the white button with
// a drop shadow and its text in one colour, and the buttons in the current
// colour set with a thin frame; and the place of a lone button in the middle
// of a screen's tab bar.
#pragma once

#include "engine/types.h"
#include "ui/button_config.h"

class KvoBaseLayer;
namespace kv {
class Node;
}

/// The white shadowed button without team colours: centred text in
/// `text_colour`, 32 high.
KvoButtonConfig whiteShadowButtonConfig(const kv::Color3B& text_colour, float width,
                                        const kv::Vec2& anchor);
/// The button of the current colour-set slot with a frame of `opacity`
/// (made a whole number when drawn), centred text; the anchor kept as made.
KvoButtonConfig framedButtonConfig(float opacity, float width, float height);
/// The one-line button that steps through values (the small redo graphic)
/// with a frame of `opacity` and centred text.
KvoButtonConfig framedCycleButtonConfig(float opacity);
/// The standard button filled with the one colour `fill` instead of the
/// colour set's, on the nine-slice `frame`, with a frame line when `border`;
/// white text.
KvoButtonConfig flatButtonConfig(const char* frame, const kv::Color3B& fill, bool border);
/// Sets `button` at the middle of the screen's tab bar, over the tabs (z 7),
/// on the screen itself when it has no tab bar.
void addAtTabBarMiddle(KvoBaseLayer* screen, kv::Node* button, const char* name);
