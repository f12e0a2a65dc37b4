// The device classes at launch: from the screen's size in pixels, the
// resolution folders searched for pictures, the design size every layout is
// made in, and whether the content scale factor is set to 1.
#pragma once

#include <string>
#include <vector>

namespace kvgame {

struct DeviceClass {
    std::string name;                  ///< the first resolution folder
    std::vector<std::string> folders;  ///< resolution folders, searched in order
    float design_width = 0;            ///< design size, stretched over the whole screen
    float design_height = 0;
    bool content_scale_one = false;  ///< the content scale factor is set to 1
};

/// The class of a screen of that many pixels. The first matching test
/// decides: a side of 2048; a side of 1024; a side of 1136, 1334 or 2208; a
/// side of 960; any width above 480; anything else is the smallest class.
DeviceClass classify_screen(float width, float height);

}  // namespace kvgame
