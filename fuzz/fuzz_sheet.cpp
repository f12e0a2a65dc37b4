// A sprite-frame sheet: the text and the check of each frame against its picture.
#include <string>

#include "engine/sprite.h"
#include "engine/text_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string texture;
    std::vector<kv::SpriteFrameCache::FrameLine> frames;
    if (!kv::SpriteFrameCache::parseSheet(std::string(reinterpret_cast<const char*>(data), size),
                                          texture, frames))
        return 0;
    for (const auto& f : frames) {
        if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0) __builtin_trap();
        for (int side : {0, 1, 2048, 2147483647})
            (void)kv::rectInside(f.x, f.y, f.w, f.h, side, side);
    }
    return 0;
}
