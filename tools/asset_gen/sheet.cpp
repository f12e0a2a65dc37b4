/*
 * Packs frames into one texture and writes it beside a text index. pack_frames sorts the frames
 * and retries try_pack at doubling widths until one is accepted. The rectangles come back in the
 * order of the input frames, not the packing order, so write_sheet can pair them by index when it
 * copies the pixels.
 */
#include "sheet.h"

#include <algorithm>
#include <stdexcept>

namespace ag {

static constexpr int kPad = 2;

static bool try_pack(const std::vector<SheetFrame>& frames, const std::vector<size_t>& order,
                     int width, std::vector<FrameRect>* out, int* height) {
    // A refused width leaves rectangles half filled, so each attempt starts from a fresh list.
    out->assign(frames.size(), FrameRect{});
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        // The padding belongs to the cell: a 10 x 6 picture takes 14 x 10, and neighbours end up
        // four pixels apart.
        int w = frames[i].img.w + 2 * kPad, h = frames[i].img.h + 2 * kPad;
        if (w > width) return false;
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        (*out)[i] = {frames[i].name, x + kPad, y + kPad, frames[i].img.w, frames[i].img.h};
        x += w;
        shelf = std::max(shelf, h);
    }
    *height = y + shelf;
    return true;
}

std::vector<FrameRect> pack_frames(const std::vector<SheetFrame>& frames, int* tex_w, int* tex_h) {
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (frames[a].img.h != frames[b].img.h) return frames[a].img.h > frames[b].img.h;
        return frames[a].name < frames[b].name;
    });
    std::vector<FrameRect> rects;
    for (int width = 32; width <= 8192; width *= 2) {
        int height = 0;
        if (!try_pack(frames, order, width, &rects, &height)) continue;
        // Three 28 x 28 frames make 32 x 32 cells: width 32 gives height 96 and is refused, width
        // 64 gives two shelves, height 64, and is taken. The last width accepts any height, so the
        // throw below means a padded frame wider than 8192.
        if (height <= width || width == 8192) {
            *tex_w = width;
            *tex_h = std::max(1, height);
            return rects;
        }
    }
    throw std::runtime_error("frames do not fit a texture");
}

std::string sheet_text(const std::string& texture, const std::vector<FrameRect>& rects) {
    std::string s = "kvsheet 1\ntexture " + texture + "\n";
    for (const FrameRect& r : rects)
        s += "frame " + r.name + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
             std::to_string(r.w) + " " + std::to_string(r.h) + "\n";
    return s;
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) {
            const uint8_t* s = src.at(i, j);
            uint8_t* d = dst.at(x + i, y + j);
            for (int c = 0; c < 4; ++c) d[c] = s[c];
        }
}

void write_sheet(const std::string& dir, const std::string& name,
                 const std::vector<SheetFrame>& frames) {
    int tw = 0, th = 0;
    std::vector<FrameRect> rects = pack_frames(frames, &tw, &th);
    Image tex(tw, th);
    for (size_t i = 0; i < frames.size(); ++i) blit(tex, frames[i].img, rects[i].x, rects[i].y);
    // The index lists the frames by name, so it reads the same whatever the
    // packing order.
    std::vector<FrameRect> sorted = rects;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FrameRect& a, const FrameRect& b) { return a.name < b.name; });
    write_png(dir + "/" + name + ".png", tex);
    write_text(dir + "/" + name + ".plist", sheet_text(name + ".png", sorted));
}

}  // namespace ag
