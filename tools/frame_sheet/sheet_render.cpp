#include "sheet_render.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "animation/animation_records.h"

namespace sheet {

namespace {

// One cell: the playback's view, 343 field units wide, the field's depth
// from the far sideline at the top to the near one at the bottom (field y
// grows toward the viewer), under a strip for the frame number.
constexpr int kViewWidth = 343;
constexpr int kCellWidth = kViewWidth + 8;
constexpr int kFieldTop = 12;
constexpr int kFirstRowY = 20;  ///< field y drawn on the cell's first field row
constexpr int kCellHeight = kFieldTop + 190;

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kGrass{46, 120, 52};
constexpr Rgb kLine{235, 240, 235};
constexpr Rgb kEndZone{38, 96, 60};
constexpr Rgb kOffence{214, 40, 40};
constexpr Rgb kDefence{40, 80, 220};
constexpr Rgb kBall{140, 80, 30};
constexpr Rgb kShadow{20, 50, 25};
constexpr Rgb kRing{250, 220, 40};
constexpr Rgb kInk{20, 20, 20};
constexpr Rgb kPaper{245, 245, 240};

class Canvas {
  public:
    explicit Canvas(kvtool::Image& p) : p_(p), clip_{0, 0, p.w - 1, p.h - 1} {}
    /// Drawing stays inside this rectangle (inclusive corners).
    void clip(int x0, int y0, int x1, int y1) {
        clip_[0] = std::max(0, x0);
        clip_[1] = std::max(0, y0);
        clip_[2] = std::min(p_.w - 1, x1);
        clip_[3] = std::min(p_.h - 1, y1);
    }
    void put(int x, int y, Rgb c) {
        if (x < clip_[0] || y < clip_[1] || x > clip_[2] || y > clip_[3]) return;
        uint8_t* px = p_.at(x, y);
        px[0] = c.r;
        px[1] = c.g;
        px[2] = c.b;
        px[3] = 255;
    }
    void rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) put(x, y, c);
    }
    void disc(int cx, int cy, int r, Rgb c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) put(cx + x, cy + y, c);
    }
    void ring(int cx, int cy, int r, Rgb c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                int d = x * x + y * y;
                if (d <= r * r && d >= (r - 1) * (r - 1)) put(cx + x, cy + y, c);
            }
    }
    void line(int x0, int y0, int x1, int y1, Rgb c) {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i)
            put(x0 + (x1 - x0) * i / std::max(n, 1), y0 + (y1 - y0) * i / std::max(n, 1), c);
    }

  private:
    kvtool::Image& p_;
    int clip_[4];
};

/// A 3 x 5 digit font for the frame numbers.
void draw_number(Canvas& c, int x, int y, int value, Rgb ink) {
    static const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111",
                                      "111001111001111", "101101111001001", "111100111001111",
                                      "111100111101111", "111001001001001", "111101111101111",
                                      "111101111001111"};
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    for (int i = 0; text[i] != '\0'; ++i) {
        const char* glyph = kDigits[text[i] - '0'];
        for (int k = 0; k < 15; ++k)
            if (glyph[k] == '1')
                c.rect(x + i * 4 + k % 3, y + k / 3, x + i * 4 + k % 3, y + k / 3, ink);
    }
}

/// The field of one cell whose view starts at field x `left`.
void draw_field(Canvas& c, int ox, int oy, int left) {
    auto sy = [oy](int y) { return oy + kFieldTop + y - kFirstRowY; };
    for (int y = 26; y <= 202; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            // Which field x is drawn here: the projection is monotonic in x,
            // so an end zone is whatever lies beyond the goal line's picture.
            const int screen = left + x;
            const bool end_zone = screen < project_x(90, y) || screen > project_x(990, y);
            c.put(ox + x, sy(y), end_zone ? kEndZone : kGrass);
        }
    }
    // Yard lines every five yards, the goal and end lines, slanted as drawn.
    for (int yard = -10; yard <= 110; yard += 5) {
        const int fx = (yard + 10) * 9;
        const int xa = project_x(fx, 28) - left;
        const int xb = project_x(fx, 198) - left;
        if ((xa < 0 && xb < 0) || (xa >= kViewWidth && xb >= kViewWidth)) continue;
        c.line(ox + std::clamp(xa, 0, kViewWidth - 1), sy(28),
               ox + std::clamp(xb, 0, kViewWidth - 1), sy(198), kLine);
    }
    // Sidelines and hash marks.
    for (int x = 0; x < kViewWidth; ++x) {
        c.put(ox + x, sy(26), kLine);
        c.put(ox + x, sy(200), kLine);
    }
    for (int yard = 1; yard < 100; ++yard) {
        const int fx = (yard + 10) * 9;
        for (int hy : {91, 121}) {
            int x = project_x(fx, hy) - left;
            if (x >= 0 && x < kViewWidth) c.put(ox + x, sy(hy), kLine);
        }
    }
}

void draw_frame(Canvas& c, int f, int ox, int oy) {
    const int left = left_edge[f];
    c.clip(ox, oy, ox + kCellWidth - 1, oy + kCellHeight - 1);
    c.rect(ox, oy, ox + kCellWidth - 1, oy + kCellHeight - 1, kPaper);
    draw_field(c, ox + 4, oy, left);
    draw_number(c, ox + 4, oy + 3, f, kInk);
    auto at_x = [left, ox](int x) { return ox + 4 + x - left; };
    auto at_y = [oy](int y) { return oy + kFieldTop + y - kFirstRowY; };
    const int hidden = img_set[75];
    c.clip(ox + 4, oy, ox + 4 + kViewWidth - 1, oy + kCellHeight - 1);  // what the view shows
    // In draw order, as the playback draws them.
    for (int k = 0; k < kNumFigures; ++k) {
        const int g = order[f][k];
        if (g < 0 || g >= kNumFigures) continue;
        const frame_entry_s& e = frame[f][g];
        const int x = at_x(e.x);
        const int y = at_y(e.y);
        if (g <= 21) {
            const Rgb col = g <= 10 ? kOffence : kDefence;
            const int pose = [&] {
                for (int p = kNumPoses - 1; p >= 0; --p)
                    if (e.image >= img_set[p]) return p;
                return 0;
            }();
            if (pose_is_down(pose)) {
                c.rect(x - 5, y - 1, x + 5, y + 1, col);  // a man on the ground
            } else {
                c.rect(x - 2, y - 9, x + 2, y, col);
                c.disc(x, y - 11, 2, col);
            }
        } else if (g == kBallFig && e.image != hidden) {
            c.disc(x, y - 4, 2, kBall);
        } else if (g == kShadowFig && e.image != hidden) {
            c.rect(x - 2, y - 1, x + 2, y, kShadow);
        } else if (g == kMarkerFig && e.image != hidden) {
            c.ring(x, y, 7, kRing);
        }
    }
}

}  // namespace

kvtool::Image draw_sheet(const Layout& layout) {
    std::vector<int> shown;
    const int every = std::max(1, layout.every);
    for (int f = 0; f < num_frames && f < kMaxFrames; f += every) shown.push_back(f);
    if (num_frames > 0 && (shown.empty() || shown.back() != num_frames - 1))
        shown.push_back(num_frames - 1);
    const int columns = std::max(1, layout.columns);
    const int rows = std::max<int>(1, (static_cast<int>(shown.size()) + columns - 1) / columns);
    kvtool::Image p(columns * kCellWidth, rows * kCellHeight);
    std::fill(p.rgba.begin(), p.rgba.end(), uint8_t{255});  // white paper
    Canvas c(p);
    for (size_t i = 0; i < shown.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        draw_frame(c, shown[i], col * kCellWidth, row * kCellHeight);
    }
    return p;
}

}  // namespace sheet
