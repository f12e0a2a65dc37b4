/*
 * Maps a screen size to a device class by exact side lengths, in either orientation, then by the
 * width alone.
 */
#include "app/game/device_class.h"

namespace kvgame {

DeviceClass classify_screen(float w, float h) {
    auto side = [&](float s) { return w == s || h == s; };
    if (side(2048))
        return {"ipadhd", {"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"}, 2048, 1536, false};
    if (side(1024)) return {"ipad", {"ipad", "iphonehd5", "iphonehd", "iphone"}, 1024, 768, false};
    if (side(1136) || side(1334) || side(2208))
        return {"iphonehd5", {"iphonehd5", "iphonehd", "iphone"}, 1136, 640, true};
    if (side(960)) return {"iphonehd", {"iphonehd", "iphone"}, 960, 640, false};
    // 1280x720 matches no side above and lands here, while 480x800 falls through to the smallest
    // class.
    if (w > 480) return {"iphonehd", {"iphonehd", "iphone"}, 960, 640, true};
    return {"iphone", {"iphone"}, 480, 320, false};
}

}  // namespace kvgame
