// The launch's device classes: screen size in pixels to resolution folders
// and design size.
#include "app/game/device_class.h"

#include <gtest/gtest.h>

namespace kvgame {
namespace {

// Checks classify_screen against a table in which each row pairs a screen size in pixels with the
// expected folders, in search order, the design size and the content scale flag.
struct ClassCase {
    float w, h;
    std::vector<std::string> folders;
    float dw, dh;
    bool scale_one;
};

TEST(DeviceClass, ScreenSizesPickFoldersAndDesignSize) {
    // Orientation does not matter: 1536x2048 expects the same as 2048x1536, and design sizes are
    // landscape throughout. Sizes that match no design size still get a class, as 1024x600 gets
    // 1024x768. 960x640 and 800x600 share folders and design size and differ only in the flag.
    const ClassCase cases[] = {
        {1920, 1080, {"iphonehd", "iphone"}, 960, 640, true},
        {2048, 1536, {"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"}, 2048, 1536, false},
        {1536, 2048, {"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"}, 2048, 1536, false},
        {480, 320, {"iphone"}, 480, 320, false},
        {1024, 768, {"ipad", "iphonehd5", "iphonehd", "iphone"}, 1024, 768, false},
        {1024, 600, {"ipad", "iphonehd5", "iphonehd", "iphone"}, 1024, 768, false},
        {1334, 750, {"iphonehd5", "iphonehd", "iphone"}, 1136, 640, true},
        {2208, 1242, {"iphonehd5", "iphonehd", "iphone"}, 1136, 640, true},
        {960, 640, {"iphonehd", "iphone"}, 960, 640, false},
        {800, 600, {"iphonehd", "iphone"}, 960, 640, true},
        {320, 480, {"iphone"}, 480, 320, false},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        DeviceClass dc = classify_screen(c.w, c.h);
        EXPECT_EQ(dc.folders, c.folders);
        EXPECT_EQ(dc.design_width, c.dw);
        EXPECT_EQ(dc.design_height, c.dh);
        EXPECT_EQ(dc.content_scale_one, c.scale_one);
    }
}

}  // namespace
}  // namespace kvgame
