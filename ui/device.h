// Device classes and the geometry of the visible area. Every layout size of
// the toolkit and the screens is one base value b resolved at the moment of
// use: 4b on the 2048 x 1536 class, 2b on the 1024 x 768, 1136 x 640 and
// 960 x 640 classes, b on the 480 x 320 class. Nothing is cached: before the
// launch sets the design size the tests classify the physical frame.
#pragma once

#include "engine/types.h"

/// Visible width or height is 2048.
bool isIpadHd();
/// Visible width or height is 1024.
bool isIpadStd();
/// Either tablet class: 1024 or 2048.
bool isIpad();
/// A visible side of 1136, 1334 or 2208 (the wide phones).
bool isIphone5();
/// Visible width or height is 960.
bool isIphoneHd();
/// None of the four named classes, and a side above 1080.
bool isHighResAndroid();
/// None of the four named classes, and both sides below 1080.
bool isIphone();
/// The classes drawn with doubled (or quadrupled) pictures; not the 1024 class.
bool isRetinaDevice();

/// The device scale factor: 4, 2 or 1 (the 2048 test comes first).
float deviceScale();
/// A base layout value resolved for the current class (written b4/b2/b1 in
/// the layouts, for example 312/156/78 is scaled(78)).
float scaled(float base);

float screenLeftX();
float screenBottomY();
float screenRightX();
float screenTopY();
float screenCenterX();
float screenCenterY();
kv::Vec2 screenCenter();
/// The visible size (design units).
kv::Size visibleSize();
kv::Vec2 visibleOrigin();

/// y of the information strip's text and panel on the kick and coach screens.
float swipingDescriptionY();
float swipingDescriptionLayerY();
