// Free functions every screen builds and animates its nodes with: helmets,
// plain widget buttons, arrows and labels, repeating actions, the touch test
// and touch swallowing, panels and banners, the tap filter of buttons inside
// scrolling lists, the player sheets of the game's teams and the music.
#pragma once

#include <string>

#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/widget_button.h"

class KvoFlexPanel;

/// The white helmet picture tinted with the colour, its overlay on top.
kv::Sprite* helmet(const kv::Color3B& colour);
/// `helmet` in a side's button colour (no team and side 2: neutral).
kv::Sprite* helmetForTeam(int side);
/// An engine widget button: nine-slice, tinted, not swallowing touches.
kv::WidgetButton* createUiButton(float width, float height, const kv::Color3B& colour,
                                 const std::string& frame);
/// The small triangle, pointing by direction (1: rotated -90 degrees, down);
/// returns it (null without a node or the picture).
kv::Sprite* addDirectionArrow(kv::Node* node, float x, float y, int direction);
/// Adds a bitmap-font label; returns its unscaled size.
kv::Size addLabel(kv::Node* node, const std::string& text, const std::string& font, float scale,
                  const kv::Color3B& colour, float x, float y, int z, const kv::Vec2& anchor);
/// A nine-slice panel of a frame (9 % / 12 % insets); never null (an empty
/// panel stands in for a missing frame).
kv::Scale9Sprite* createPanel(float width, float height, float opacity, const kv::Color3B& colour,
                              const std::string& frame, bool swallow);
/// The insets every toolkit panel uses: left and bottom 9 %, right and top 12 % of the frame.
void setPanelInsets(kv::Scale9Sprite* panel);
/// A full-width bordered banner (a `KvoFlexPanel`) of that height.
KvoFlexPanel* createBannerLayer(float height, bool team_colors, const kv::Color3B& fill,
                                const kv::Color3B& border, bool swallow);

/// After `delay` seconds, `times` blinks over `duration` seconds.
void blink(kv::Node* node, float duration, int times, float delay);
/// For ever: wait 0.2 s, fade to `high`, fade back to `low`.
void fadeInAndOut(kv::Node* node, float low, float high, float duration);

/// The touch lies on the node's rectangle, or on a direct child's box.
bool nodeContainsTouch(const kv::Node* node, const kv::Touch* touch);
/// Keeps the touches that land on the node from what lies beneath it.
void swallowTouches(kv::Node* node);
/// The tap filter of widget buttons in scrolling lists: true for a touch
/// that ended without moving more than 60/30/15 up or down.
bool handleTouchOnUiButton(kv::WidgetButton* button, kv::WidgetButton::TouchEventType type);

/// Drops every picture no node holds any longer.
void removeParticleImages();
/// Reloads the player sheets for the game's two teams, then the colour sets.
void loadPlayerTextures();
/// Starts or stops the background music by the music preference.
void switchMusic();
