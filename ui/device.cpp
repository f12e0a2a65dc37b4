/*
 * Classifies the display by the director's visible size and derives from it the layout scale and
 * the edges and centre of the visible area. The named classes are tested by exact side lengths,
 * and the two generic phone classes take only sizes that none of those match.
 */
#include "ui/device.h"

#include "engine/director.h"

kv::Size visibleSize() {
    return kv::Director::getInstance()->getVisibleSize();
}
kv::Vec2 visibleOrigin() {
    return kv::Director::getInstance()->getVisibleOrigin();
}

static bool side_is(float s) {
    kv::Size v = visibleSize();
    // Either side may match, so orientation does not matter: 1024 x 768 and 768 x 1024 are the
    // same class.
    return v.width == s || v.height == s;
}

bool isIpadHd() {
    return side_is(2048);
}
bool isIpadStd() {
    return side_is(1024);
}

bool isIpad() {
    return isIpadStd() || isIpadHd();
}

bool isIphone5() {
    kv::Size v = visibleSize();
    for (float s : {1136.0f, 1334.0f, 2208.0f})
        if (v.width == s || v.height == s) return true;
    return false;
}

bool isIphoneHd() {
    return side_is(960);
}

static bool named_class() {
    return isIpadHd() || isIpadStd() || isIphone5() || isIphoneHd();
}

bool isHighResAndroid() {
    kv::Size v = visibleSize();
    return !named_class() && (v.width > 1080 || v.height > 1080);
}

bool isIphone() {
    kv::Size v = visibleSize();
    // A longer side of exactly 1080 meets neither this test nor isHighResAndroid, and such a
    // screen gets scale 1.
    return !named_class() && v.width < 1080 && v.height < 1080;
}

bool isRetinaDevice() {
    return isIpadHd() || isIphone5() || isIphoneHd() || isHighResAndroid();
}

float deviceScale() {
    // isRetinaDevice holds on the 2048 class too, so that test comes first.
    if (isIpadHd()) return 4;
    // The 1024 class is named separately because isRetinaDevice leaves it out.
    if (isIpadStd() || isRetinaDevice()) return 2;
    return 1;
}

float scaled(float base) {
    return base * deviceScale();
}

float screenLeftX() {
    return visibleOrigin().x;
}
float screenBottomY() {
    return visibleOrigin().y;
}
float screenRightX() {
    return visibleOrigin().x + visibleSize().width;
}
float screenTopY() {
    return visibleOrigin().y + visibleSize().height;
}
float screenCenterX() {
    return static_cast<float>(double(visibleOrigin().x) + double(visibleSize().width) * 0.5);
}
float screenCenterY() {
    return static_cast<float>(double(visibleOrigin().y) + double(visibleSize().height) * 0.5);
}
kv::Vec2 screenCenter() {
    return {screenCenterX(), screenCenterY()};
}

// The strip sits a little higher on the two tablet classes.
static float swiping_base() {
    // The offsets are added after scaling: 412 + 20 = 432 on the 2048 class, 206 + 10 = 216 on the
    // 1024 class, and plain 206 or 103 elsewhere.
    float y = scaled(103);
    if (isIpadHd()) return y + 20;
    if (isIpadStd()) return y + 10;
    return y;
}

float swipingDescriptionY() {
    return swiping_base();
}
float swipingDescriptionLayerY() {
    return swiping_base();
}
