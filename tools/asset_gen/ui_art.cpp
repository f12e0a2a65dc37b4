// The toolkit's pictures: nine-slice frames, tab-bar icons, button graphics,
// play-diagram symbols, the scoreboard, the helmet, the logo and the play
// diagram's field. Icons are white so that the screens can tint them; the
// symbols that the screens never tint carry their own colours.
#include <cmath>

#include "art.h"
#include "text.h"

namespace ag {

static constexpr float kPi = 3.14159265f;

static Box all(const Canvas& c) {
    return whole(c);
}

/// Points along a circular arc, angles in degrees (0 along +x, growing clockwise on screen).
static std::vector<Vec> arc(float cx, float cy, float r, float a0, float a1, int n = 24) {
    // Both ends are included, so n steps give n + 1 points. An end angle below the start runs the
    // arc the other way round.
    std::vector<Vec> pts;
    for (int i = 0; i <= n; ++i) {
        float a = (a0 + (a1 - a0) * i / n) * kPi / 180.0f;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

/// A triangular arrow head at `tip` pointing along `dir`.
static Sdf arrow_head(Vec tip, Vec dir, float length, float half_width) {
    // The direction may have any length except zero, because it is normalised here. Callers pass
    // the difference of two arc points directly. The base lies `length` behind the tip and is
    // twice `half_width` across.
    float l = len(dir);
    Vec d = dir * (1.0f / l);
    Vec n{-d.y, d.x};
    Vec base = tip - d * length;
    return polygon({tip, base + n * half_width, base - n * half_width});
}

// An Sdf is a function of x and y that is negative inside the shape. Later drawers rely on this:
// subtracting a constant from it grows the shape by that many base units, which is how dark
// outlines are made.
static void fill_all(Canvas& c, const Sdf& s, Rgba col) {
    c.fill(s, all(c), col);
}

// ---------------------------------------------------------------- frames

static void draw_button(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    Rgba top = pal("ui_white"), low = pal("ui_shade");
    // Squaring keeps the upper part nearly plain: the share of the low colour is 0.15 at half
    // height and 0.6 at the bottom edge.
    c.fill(rect(0, 0, w, h, 3.4f), all(c),
           [=](float, float y) { return mix(top, low, std::pow(y / h, 2.0f) * 0.6f); });
}

static void draw_rectangle_button(Canvas& c) {
    fill_all(c, rect(0, 0, base_w(c), base_h(c)), pal("ui_white"));
}

static void draw_twotone(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    Rgba top = pal("ui_white"), low = pal("ui_twotone_low");
    // The colour switches at exactly half height with no blend; the seam painted afterwards
    // straddles that switch, 0.3 units to each side.
    c.fill(rect(0, 0, w, h, 3.4f), all(c),
           [=](float, float y) { return y < h * 0.5f ? top : low; });
    // A fine seam between the two halves.
    c.fill(rect(0, h * 0.5f - 0.3f, w, h * 0.5f + 0.3f), all(c), shade(low, 0.9f));
}

static void draw_shadow_button(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    Rgba sh = pal("ui_shadow", 0.35f);
    // Soft shadow to the lower right, inside the frame's right and bottom insets.
    for (int i = 0; i < 4; ++i) {
        float g = 0.9f + i * 0.6f;
        c.fill(rect(2.0f + g * 0.3f, 2.0f + g * 0.3f, w - 0.2f, h - 0.2f, 3.4f + g), all(c),
               {sh.r, sh.g, sh.b, 0.12f});
    }
    Rgba top = pal("ui_white"), low = pal("ui_shade");
    // The face is three units smaller than the picture both ways and is painted last, so it hides
    // the shadow except for a strip along the right and bottom.
    float iw = w - 3.0f, ih = h - 3.0f;
    c.fill(rect(0, 0, iw, ih, 3.4f), all(c),
           [=](float, float y) { return mix(top, low, std::pow(y / ih, 2.0f) * 0.6f); });
}

static void draw_bar(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    // The corner radius is half the inset width, so a bar taller than it is wide gets fully round
    // ends.
    fill_all(c, rect(0.5f, 0.5f, w - 0.5f, h - 0.5f, (w - 1) / 2), pal("ui_white"));
}

static void draw_separator(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    Rgba line = pal("ui_tab_line");
    c.fill(rect(0, 0, w, h), all(c), [=](float, float y) {
        // The sine is 0 at both ends and 1 in the middle, so the line fades out at top and bottom.
        // The square root keeps it strong for longer: at a quarter of the height the opacity is
        // still about 0.71.
        float t = std::sin(kPi * std::clamp(y / h, 0.0f, 1.0f));
        return Rgba{line.r, line.g, line.b, 0.85f * std::sqrt(t)};
    });
}

static void draw_tab_background(Canvas& c) {
    float h = base_h(c);
    Rgba top = pal("ui_tab_top"), bottom = pal("ui_tab_bottom"), line = pal("ui_tab_line");
    c.shade_all([=](float, float y) {
        // The top 0.75 units are the dividing line, and the ramp is measured from below it, so the
        // top colour starts undimmed right under the line.
        if (y < 0.75f) return line;
        return mix(top, bottom, std::clamp((y - 0.75f) / (h - 0.75f), 0.0f, 1.0f));
    });
}

// ---------------------------------------------------------------- tab icons (20 x 20)

static Sdf info_glyph(float cx, float cy) {
    // Shared by both info icons: one adds it inside a ring, the other cuts it out of a disc, so
    // there the letter is transparent and shows whatever lies behind the icon.
    return unite(circle(cx, cy - 4.2f, 1.35f),
                 rect(cx - 0.95f, cy - 1.6f, cx + 0.95f, cy + 4.6f, 0.4f));
}

static void icon_info_ring(Canvas& c) {
    fill_all(c, unite(ring(10, 10, 8, 1.6f), info_glyph(10, 10)), pal("ui_white"));
}

static void icon_info_disc(Canvas& c) {
    fill_all(c, subtract(circle(10, 10, 8.6f), info_glyph(10, 10)), pal("ui_white"));
}

static void icon_home(Canvas& c) {
    Sdf roof = polyline({{2.2f, 10.2f}, {10, 3}, {17.8f, 10.2f}}, 1.2f);
    // The door is cut to 17.6, a hair below the body's bottom at 17.5, so no thin sill is left
    // across the opening.
    Sdf body =
        subtract(rect(4.8f, 9.2f, 15.2f, 17.5f, 0.6f), rect(8.6f, 12.0f, 11.4f, 17.6f, 0.4f));
    fill_all(c, unite(unite(roof, body), rect(13.2f, 3.5f, 15.0f, 8.0f)), pal("ui_white"));
}

static void icon_back(Canvas& c) {
    // The path goes up the right side to (16.5, 11.5), where the arc begins, turns through a
    // quarter circle to (12, 7) and runs left to 6.5. The arrow head reaches back from 2.2 to 7.2,
    // so it overlaps the end of the line and no gap shows.
    std::vector<Vec> path = {{16.5f, 16.5f}, {16.5f, 11.5f}};
    for (Vec p : arc(12.0f, 11.5f, 4.5f, 0, -90, 10)) path.push_back(p);
    path.push_back({6.5f, 7.0f});
    Sdf s = unite(polyline(path, 1.2f), arrow_head({2.2f, 7.0f}, {-1, 0}, 5.0f, 4.0f));
    fill_all(c, s, pal("ui_white"));
}

static void icon_stats(Canvas& c) {
    // The three bars rise to the right and share the foot at 17. The base line starts at 17.8,
    // which leaves a clear slit under them.
    Sdf s = unite(unite(rect(3, 11, 6.4f, 17, 0.4f), rect(8.3f, 6, 11.7f, 17, 0.4f)),
                  unite(rect(13.6f, 2.8f, 17, 17, 0.4f), rect(1.8f, 17.8f, 18.2f, 19.0f, 0.3f)));
    fill_all(c, s, pal("ui_white"));
}

static std::vector<Vec> star_points(float cx, float cy, float r0, float r1, int n) {
    std::vector<Vec> pts;
    // Tips and notches alternate, starting with a tip straight up. For five tips the step is 36
    // degrees, and even indices use r0, odd ones r1.
    for (int i = 0; i < 2 * n; ++i) {
        float a = (-90.0f + i * 180.0f / n) * kPi / 180.0f;
        float r = (i % 2) ? r1 : r0;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

static void icon_star(Canvas& c) {
    // The centre sits below 10 because a five-pointed star reaches less far down than up: here it
    // spans from 1.8 to about 17.7, which looks centred in the 20-unit frame.
    fill_all(c, polygon(star_points(10, 10.6f, 8.8f, 3.7f, 5)), pal("ui_white"));
}

static void icon_clipboard(Canvas& c) {
    // The board is a hollow frame, so the cross, ring and route inside it stand out against the
    // transparent middle.
    Sdf board =
        subtract(rect(3.8f, 3.2f, 16.2f, 18.8f, 1.5f), rect(5.5f, 5.4f, 14.5f, 17.1f, 0.6f));
    Sdf clip = rect(7, 1.8f, 13, 5.0f, 1.0f);
    Sdf x = unite(capsule({6.9f, 7.6f}, {9.9f, 10.6f}, 0.75f),
                  capsule({9.9f, 7.6f}, {6.9f, 10.6f}, 0.75f));
    Sdf o = ring(12.4f, 13.6f, 1.6f, 1.1f);
    Sdf route = polyline({{8.4f, 14.6f}, {11.0f, 11.6f}}, 0.55f);
    fill_all(c, unite(unite(board, clip), unite(unite(x, o), route)), pal("ui_white"));
}

static void icon_trophy(Canvas& c) {
    Sdf cup = polygon(
        {{4.6f, 2.8f}, {15.4f, 2.8f}, {14.6f, 8.0f}, {12.2f, 11.0f}, {7.8f, 11.0f}, {5.4f, 8.0f}});
    // These are whole rings centred near the cup's upper sides. Their inner halves vanish into the
    // cup when the shapes are joined, leaving only the outer loops as handles.
    Sdf handles = unite(ring(4.6f, 6.0f, 2.3f, 1.1f), ring(15.4f, 6.0f, 2.3f, 1.1f));
    Sdf stem = rect(9.0f, 10.5f, 11.0f, 14.6f);
    Sdf base = rect(5.8f, 14.4f, 14.2f, 17.4f, 0.8f);
    fill_all(c, unite(unite(cup, handles), unite(stem, base)), pal("ui_white"));
}

static void icon_binoculars(Canvas& c) {
    Sdf lenses = unite(ring(5.8f, 12.6f, 3.4f, 1.6f), ring(14.2f, 12.6f, 3.4f, 1.6f));
    Sdf tubes = unite(rect(2.6f, 4.4f, 8.8f, 11.0f, 1.2f), rect(11.2f, 4.4f, 17.4f, 11.0f, 1.2f));
    Sdf bridge = rect(8.0f, 6.8f, 12.0f, 10.4f, 0.6f);
    fill_all(c, unite(unite(lenses, tubes), bridge), pal("ui_white"));
}

static Sdf gear(float cx, float cy, float r_body, float r_tooth, float hole) {
    Sdf s = circle(cx, cy, r_body);
    for (int i = 0; i < 8; ++i) {
        // One upright tooth is built and turned in steps of 45 degrees. It reaches down to the
        // centre, so it joins the body without a gap, and the hole has to be cut last or the teeth
        // would fill it again.
        Sdf tooth = rect(cx - 1.35f, cy - r_tooth, cx + 1.35f, cy, 0.4f);
        s = unite(s, rotate_about(tooth, cx, cy, i * 45.0f));
    }
    return subtract(s, circle(cx, cy, hole));
}

static void icon_gear(Canvas& c) {
    fill_all(c, gear(10, 10, 6.2f, 8.8f, 2.6f), pal("ui_white"));
}

static void icon_replay(Canvas& c) {
    // The arc covers 295 degrees and leaves an opening at the top for the arrow head.
    std::vector<Vec> a = arc(10, 10, 7.2f, -60, 235, 30);
    Vec end = a.back(), before = a[a.size() - 2];
    // The last two arc points give the direction of travel. A segment is about 1.23 units long
    // here, so the tip lies about 2.7 beyond the arc's end and the base about 1.3 behind it,
    // covering the line's end. The offset scales with the segment, so changing the arc's point
    // count or radius also moves the tip.
    Sdf s = unite(polyline(a, 0.85f),
                  arrow_head(end + (end - before) * 2.2f, end - before, 4.0f, 3.0f));
    s = unite(s, polygon({{8.0f, 6.8f}, {13.6f, 10.0f}, {8.0f, 13.2f}}));
    fill_all(c, s, pal("ui_white"));
}

static void icon_go(Canvas& c) {
    fill_all(
        c,
        subtract(circle(10, 10, 8.8f), polyline({{8.0f, 5.4f}, {12.6f, 10}, {8.0f, 14.6f}}, 1.5f)),
        pal("ui_white"));
}

static void icon_cards(Canvas& c) {
    Sdf back = subtract(rect(6.0f, 2.6f, 18.4f, 12.6f, 1.2f), rect(7.5f, 4.1f, 16.9f, 11.1f, 0.5f));
    Sdf front = subtract(rect(1.6f, 7.0f, 14.0f, 17.4f, 1.2f),
                         unite(rect(3.8f, 10.0f, 11.8f, 11.0f), rect(3.8f, 13.0f, 9.6f, 14.0f)));
    // This is the front card's outline grown by 0.6 to 0.8 units. It is taken from the back card
    // before the front one is joined, which leaves a clear line between them; cutting it after the
    // join would erase the front card too.
    Sdf gap = rect(1.0f, 6.2f, 14.8f, 18.2f, 1.6f);
    fill_all(c, unite(subtract(back, gap), front), pal("ui_white"));
}

static void icon_clock(Canvas& c) {
    Sdf s = unite(ring(10, 10, 7.8f, 1.7f), unite(capsule({10, 10}, {10, 4.8f}, 0.9f),
                                                  capsule({10, 10}, {13.6f, 11.6f}, 0.9f)));
    // Stepping by three hours of 30 degrees leaves four marks, at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < 12; i += 3) {
        float a = i * 30.0f * kPi / 180.0f;
        s = unite(s, circle(10 + 5.6f * std::cos(a), 10 + 5.6f * std::sin(a), 0.55f));
    }
    fill_all(c, s, pal("ui_white"));
}

static void icon_weather(Canvas& c) {
    Sdf sun = circle(7.0f, 7.0f, 3.4f);
    for (int i = 0; i < 8; ++i) {
        float a = i * 45.0f * kPi / 180.0f;
        Vec d{std::cos(a), std::sin(a)};
        sun = unite(sun, capsule(Vec{7, 7} + d * 4.8f, Vec{7, 7} + d * 6.4f, 0.6f));
    }
    Sdf cloud = unite(unite(circle(10.6f, 13.0f, 3.6f), circle(14.4f, 11.4f, 3.8f)),
                      unite(circle(17.0f, 14.4f, 2.4f), rect(7.2f, 13.0f, 18.6f, 16.8f, 1.8f)));
    Rgba w = pal("ui_white");
    // Sun and cloud are the same white and would melt together. A rounded block around most of the
    // cloud is therefore removed from the sun first, and the cloud is painted into the cleared
    // space.
    fill_all(c, subtract(sun, rect(5.8f, 8.4f, 20.0f, 18.4f, 3.0f)), w);
    fill_all(c, cloud, w);
}

static void icon_sketchbook(Canvas& c) {
    Sdf book = subtract(rect(3.4f, 3.6f, 16.6f, 18.6f, 1.2f), rect(5.0f, 6.0f, 15.0f, 17.0f, 0.5f));
    // A tiny circle far outside the picture gives the loop something to join onto without leaving
    // a visible mark.
    Sdf spiral = circle(0, -100, 0.1f);
    for (int i = 0; i < 4; ++i) spiral = unite(spiral, ring(5.8f + i * 2.8f, 3.6f, 1.1f, 0.75f));
    Sdf pencil = capsule({7.0f, 14.6f}, {13.2f, 8.4f}, 0.85f);
    fill_all(c, unite(unite(book, spiral), pencil), pal("ui_white"));
}

static void icon_report(Canvas& c) {
    Sdf page = polygon({{4.0f, 2.2f}, {12.4f, 2.2f}, {16.0f, 5.8f}, {16.0f, 18.0f}, {4.0f, 18.0f}});
    Sdf lines = unite(unite(rect(6.2f, 8.0f, 13.8f, 9.0f), rect(6.2f, 11.0f, 13.8f, 12.0f)),
                      rect(6.2f, 14.0f, 11.4f, 15.0f));
    // The cut corner is larger than the faint triangle painted into it below, so a clear gap of
    // about 0.6 units separates the turned-down corner from the page.
    Sdf fold = polygon({{12.0f, 2.2f}, {16.4f, 6.2f}, {12.0f, 6.2f}});
    fill_all(c, subtract(page, unite(lines, fold)), pal("ui_white"));
    fill_all(c, polygon({{12.6f, 2.6f}, {15.6f, 5.6f}, {12.6f, 5.6f}}), pal("ui_white", 0.7f));
}

static void icon_check_green(Canvas& c) {
    // Painted back to front: green disc, pale ring just inside its edge, then the tick. These are
    // fixed colours rather than a white shape for tinting.
    fill_all(c, circle(10, 10, 9.2f), pal("ui_green"));
    fill_all(c, ring(10, 10, 8.6f, 0.9f), pal("ui_white", 0.55f));
    fill_all(c, polyline({{5.4f, 10.4f}, {8.6f, 13.6f}, {14.6f, 6.6f}}, 1.5f), pal("ui_white"));
}

static Sdf right_arrow_shape(float w) {
    // `w` moves only the tip, to 17.8 for a width of 20. The shaft runs 1.4 units into the head so
    // that the two join solidly.
    return unite(rect(2.6f, 8.4f, 11.0f, 11.6f, 0.5f),
                 polygon({{9.6f, 3.6f}, {w - 2.2f, 10}, {9.6f, 16.4f}}));
}

static void icon_right_arrow(Canvas& c) {
    fill_all(c, right_arrow_shape(20), pal("ui_white"));
}
static void icon_left_arrow(Canvas& c) {
    fill_all(c, right_arrow_shape(20), pal("ui_white"));
    // Mirrors the pixels already painted, so it has to come after the fill.
    c.flip_x();
}

static void vcr_play(Canvas& c) {
    fill_all(c, polygon({{5.6f, 3.6f}, {16.4f, 10}, {5.6f, 16.4f}}), pal("ui_white"));
}
static void vcr_pause(Canvas& c) {
    fill_all(c, unite(rect(4.8f, 3.8f, 8.6f, 16.2f, 0.6f), rect(11.4f, 3.8f, 15.2f, 16.2f, 0.6f)),
             pal("ui_white"));
}
// The mirror image of vcr_play about x = 10: 5.6 becomes 14.4 and 16.4 becomes 3.6. The two slow
// buttons mirror each other in the same way, so a change to one of a pair needs the same change in
// its partner.
static void vcr_rev(Canvas& c) {
    fill_all(c, polygon({{14.4f, 3.6f}, {3.6f, 10}, {14.4f, 16.4f}}), pal("ui_white"));
}
static void vcr_rewind(Canvas& c) {
    // The bar, the first triangle and the second one follow each other with gaps of 0.2 and 0.4
    // units, so they stay separate at larger scales.
    Sdf s = unite(rect(2.4f, 4.2f, 4.8f, 15.8f, 0.4f),
                  polygon({{11.0f, 4.4f}, {5.0f, 10}, {11.0f, 15.6f}}));
    fill_all(c, unite(s, polygon({{17.4f, 4.4f}, {11.4f, 10}, {17.4f, 15.6f}})), pal("ui_white"));
}
static void vcr_rev_slow(Canvas& c) {
    fill_all(c,
             unite(polygon({{12.0f, 3.8f}, {3.0f, 10}, {12.0f, 16.2f}}),
                   rect(14.0f, 3.8f, 16.8f, 16.2f, 0.5f)),
             pal("ui_white"));
}
static void vcr_fwd_slow(Canvas& c) {
    fill_all(c,
             unite(rect(3.2f, 3.8f, 6.0f, 16.2f, 0.5f),
                   polygon({{8.0f, 3.8f}, {17.0f, 10}, {8.0f, 16.2f}})),
             pal("ui_white"));
}

// ---------------------------------------------------------------- graphics and widgets

static void more_chevron(Canvas& c) {
    fill_all(c, polyline({{6.0f, 3.4f}, {10.8f, 8}, {6.0f, 12.6f}}, 1.4f), pal("ui_white"));
}

static void redo_cycle(Canvas& c) {
    Sdf s = circle(0, -100, 0.1f);
    // The two arcs start half a turn apart and cover 130 degrees each, which leaves 50-degree
    // openings for the heads. As in icon_replay, the head is placed by the last segment, here
    // about 0.75 units long: the tip lands about 1.9 past the arc's end.
    for (float start : {-20.0f, 160.0f}) {
        std::vector<Vec> a = arc(10, 10, 6.6f, start, start + 130.0f, 20);
        Vec end = a.back(), before = a[a.size() - 2];
        s = unite(s, polyline(a, 1.0f));
        s = unite(s, arrow_head(end + (end - before) * 2.6f, end - before, 4.2f, 3.2f));
    }
    fill_all(c, s, pal("ui_white"));
}

static void fedora(Canvas& c) {
    Rgba w = pal("ui_white"), band = pal("ui_shade");
    // The brim goes first so that the crown overlaps it.
    fill_all(c, ellipse(12, 12.2f, 11.2f, 2.7f), w);
    Sdf crown = polygon({{6.0f, 12.0f},
                         {6.8f, 5.0f},
                         {9.4f, 3.0f},
                         {12.0f, 4.4f},
                         {14.6f, 3.0f},
                         {17.2f, 5.0f},
                         {18.0f, 12.0f}});
    fill_all(c, crown, w);
    // The band is a plain rectangle limited to the crown, so its ends follow the slanted sides.
    fill_all(c, intersect(crown, rect(5, 8.8f, 19, 10.8f)), shade(band, 0.75f));
    fill_all(c, capsule({10.4f, 4.6f}, {12.0f, 6.6f}, 0.45f), shade(band, 0.85f));
}

// The change, sort and promote arrows: the screens draw this picture turned a
// quarter and squeezed (to half its length, a fifth or two fifths across),
// so it is three times as tall as it is wide, and the arrow they show is
// wider than it is long. Its base and its tip, cut flat by a hair, lie on
// whole pixels at every scale, so the arrow's painted part stands at the
// middle of the picture and of any button it is centred on.
static void triangle_left(Canvas& c) {
    // The height comes from the canvas while x is fixed from 3 to 13, centred on 8. The flat tip
    // is 1.5 units high, and the base keeps 1.5 units clear at top and bottom.
    const float h = base_h(c), mid = h / 2;
    fill_all(c, polygon({{3, mid - 0.75f}, {13, 1.5f}, {13, h - 1.5f}, {3, mid + 0.75f}}),
             pal("ui_white"));
}
static void triangle_right_black(Canvas& c) {
    fill_all(c, polygon({{13.4f, 8}, {2.6f, 1.8f}, {2.6f, 14.2f}}), pal("ui_black"));
}

static void radio_on(Canvas& c) {
    // Disc and ring match those of radio_off exactly, so switching between the two pictures
    // changes only the dot.
    fill_all(c, circle(8, 8, 6.2f), pal("ui_white"));
    fill_all(c, ring(8, 8, 6.0f, 1.5f), pal("ui_radio_ring"));
    fill_all(c, circle(8, 8, 3.2f), pal("ui_radio_dot"));
}
static void radio_off(Canvas& c) {
    fill_all(c, circle(8, 8, 6.2f), pal("ui_white"));
    fill_all(c, ring(8, 8, 6.0f, 1.5f), pal("ui_radio_ring"));
}
static void check_box(Canvas& c, bool on) {
    fill_all(c, rect(1.6f, 1.6f, 14.4f, 14.4f, 2.0f), pal("ui_white"));
    // The frame is a larger rounded square minus a smaller one. It is painted over the white box
    // and hides its edge.
    fill_all(c,
             subtract(rect(1.2f, 1.2f, 14.8f, 14.8f, 2.2f), rect(2.6f, 2.6f, 13.4f, 13.4f, 1.2f)),
             pal("ui_radio_ring"));
    if (on)
        fill_all(c, polyline({{4.4f, 8.2f}, {7.0f, 10.8f}, {12.0f, 4.8f}}, 1.3f), pal("ui_check"));
}

static void football_small(Canvas& c) {
    Sdf ball = ellipse(6, 4, 5.4f, 3.3f);
    // Half a unit larger than the ball on every side, and painted first so that it stays visible
    // as a rim.
    fill_all(c, ellipse(6, 4, 5.9f, 3.8f), pal("outline", 0.9f));
    c.fill(ball, all(c), [](float x, float y) {
        // Darkness grows downwards and towards both points: the share of the dark leather is 0 at
        // the top centre, 0.5 in the middle and about 0.89 at a point of the ball.
        return mix(pal("ball_leather"), pal("ball_leather_dark"),
                   std::clamp((y - 1.0f) / 6.0f + std::abs(x - 6) / 14.0f, 0.0f, 1.0f));
    });
    Rgba lace = pal("ball_lace");
    fill_all(c, rect(3.8f, 3.5f, 8.2f, 4.3f, 0.3f), lace);
    for (float x : {4.6f, 6.0f, 7.4f})
        fill_all(c, rect(x - 0.28f, 2.8f, x + 0.28f, 5.0f, 0.2f), lace);
}

static void glow(Canvas& c) {
    float w = base_w(c);
    float r = w / 2;
    c.fill(circle(r, r, r), all(c), [=](float x, float y) {
        float t = std::clamp(std::hypot(x - r, y - r) / r, 0.0f, 1.0f);
        // The square makes the light drop quickly, to 0.25 halfway out, and it reaches 0 at the
        // rim, so the circle's edge does not show. Both centre coordinates come from the width, so
        // the canvas is taken to be square.
        return Rgba{1, 1, 1, std::pow(1.0f - t, 2.0f)};
    });
}

static void carrier_ring(Canvas& c) {
    Rgba col = pal("carrier_arrow");
    for (int i = 0; i < 3; ++i) {
        // The arcs start at 10, 130 and 250 degrees and span 100 each, which leaves three gaps of
        // 20 degrees.
        float a0 = i * 120.0f + 10.0f;
        fill_all(c, polyline(arc(16, 16, 13.0f, a0, a0 + 100.0f, 20), 1.4f), col);
    }
}

// ---------------------------------------------------------------- play-diagram symbols

static void symbol(Canvas& c, const Sdf& body, const Sdf& rim, Rgba fill) {
    // The rim is a full shape, not a ring. The body covers its middle, and the border is whatever
    // the rim has beyond it, 1.1 units for the circles.
    fill_all(c, rim, pal("ui_white"));
    fill_all(c, body, fill);
}

static void sym_circle(Canvas& c, const char* colour) {
    symbol(c, circle(7, 7, 5.4f), circle(7, 7, 6.5f), pal(colour));
}
static void sym_square(Canvas& c, const char* colour) {
    symbol(c, rect(1.9f, 1.9f, 12.1f, 12.1f, 0.8f), rect(0.8f, 0.8f, 13.2f, 13.2f, 1.4f),
           pal(colour));
}
static Sdf triangle_up(float cx, float top, float bottom, float half) {
    return polygon({{cx, top}, {cx + half, bottom}, {cx - half, bottom}});
}
static void sym_triangle(Canvas& c) {
    fill_all(c, triangle_up(7, 0.4f, 13.4f, 6.9f), pal("ui_white"));
    // The red tip sits two units below the white one, but measured across the slanted sides that
    // leaves about 0.9 units of white, close to the 1.0 along the bottom.
    fill_all(c, triangle_up(7, 2.4f, 12.4f, 5.4f), pal("ui_red"));
}

static void soft_white_disc(Canvas& c) {
    c.fill(circle(7, 7, 7), all(c), [](float x, float y) {
        float t = std::clamp(std::hypot(x - 7, y - 7) / 7.0f, 0.0f, 1.0f);
        // The factor 1.3 with the clamp keeps the middle fully opaque out to almost half the
        // radius, about 3.4 units; from there the disc fades to nothing at 7.
        return Rgba{1, 1, 1, std::clamp(1.3f * (1.0f - t * t), 0.0f, 1.0f)};
    });
}

static Sdf up_arrow(float cx, float top, float bottom) {
    // The shaft starts 0.8 units above the head's base, so the two overlap.
    return unite(rect(cx - 0.85f, top + 3.0f, cx + 0.85f, bottom),
                 polygon({{cx, top}, {cx + 3.2f, top + 3.8f}, {cx - 3.2f, top + 3.8f}}));
}

static void blitz_inside(Canvas& c) {
    // The arrow comes first because its foot, at 9.6, reaches below the triangle's tip at 8.4 and
    // must be covered by the white rim. The triangles are those of sym_triangle moved down by 8,
    // so the two symbols should change together.
    fill_all(c, up_arrow(7, 0.3f, 9.6f), pal("ui_red"));
    fill_all(c, triangle_up(7, 8.4f, 21.4f, 6.9f), pal("ui_white"));
    fill_all(c, triangle_up(7, 10.4f, 20.4f, 5.4f), pal("ui_red"));
}

static void blitz_edge(Canvas& c) {
    fill_all(c, up_arrow(7, 0.3f, 9.6f), pal("ui_red"));
    // The circle of sym_circle moved down by 8. It also hides the arrow's foot, since its rim
    // starts at 8.5.
    symbol(c, circle(7, 15, 5.4f), circle(7, 15, 6.5f), pal("ui_red"));
}

static void stunt(Canvas& c, bool to_right) {
    symbol(c, rect(5.4f, 9.4f, 14.6f, 18.6f, 0.8f), rect(4.4f, 8.4f, 15.6f, 19.6f, 1.3f),
           pal("ui_red"));
    // `d` mirrors every x about 10, so one set of numbers serves both directions.
    float d = to_right ? 1.0f : -1.0f;
    std::vector<Vec> path = {
        {10, 8.6f}, {10 + 0.6f * d, 5.6f}, {10 + 3.0f * d, 3.6f}, {10 + 5.4f * d, 3.0f}};
    // Painted after the box, so the line starts visibly on its white rim, at 8.6. It ends 5.4
    // units to the side, and the head's base lies at 5.2, so the two meet.
    fill_all(c, polyline(path, 0.8f), pal("ui_red"));
    fill_all(c, arrow_head({10 + 8.8f * d, 3.0f}, {d, 0}, 3.6f, 2.6f), pal("ui_red"));
}

static void block(Canvas& c, bool to_left) {
    // The diagram moves this picture half a man up and to the side, so the
    // circle sits in the opposite lower corner and stays on the man.
    float cx = to_left ? 15.0f : 5.0f;
    float tx = to_left ? 6.0f : 14.0f;
    Rgba black = pal("ui_black");
    fill_all(c, capsule({cx, 15.0f}, {tx, 6.0f}, 0.9f), black);
    // The sign keeps the end bar at right angles to the blocking line. To the left the line runs
    // from (15, 15) to (6, 6) and the bar from (3.4, 8.6) to (8.6, 3.4).
    float k = to_left ? 1.0f : -1.0f;
    fill_all(c, capsule({tx - 2.6f * k, 6.0f + 2.6f}, {tx + 2.6f * k, 6.0f - 2.6f}, 1.0f), black);
    // Painted last, because the line starts at the circle's centre and has to disappear beneath
    // it.
    symbol(c, circle(cx, 15, 4.2f), circle(cx, 15, 5.2f), pal("ui_blue"));
}

// ---------------------------------------------------------------- scoreboard

static void score_board(Canvas& c) {
    float h = base_h(c);
    Rgba top = pal("scoreboard_top"), bottom = pal("scoreboard_bottom"),
         line = pal("scoreboard_line");
    c.shade_all([=](float, float y) {
        // The last unit is the dividing line, and the ramp ends where it begins, so the bottom
        // colour is reached in full.
        if (y > h - 1.0f) return line;
        return mix(top, bottom, std::clamp(y / (h - 1.0f), 0.0f, 1.0f));
    });
}

static void score_panel(Canvas& c, bool right) {
    float w = base_w(c), h = base_h(c);
    Rgba rim = pal("ui_shade");
    // The whole panel is filled in the rim colour, and the lighter face, 1.2 units smaller all
    // round, leaves it showing as a border.
    fill_all(c, rect(0, 0, w, h, 6), shade(rim, 0.8f));
    c.fill(rect(1.2f, 1.2f, w - 1.2f, h - 1.2f, 5), all(c), [=](float, float y) {
        return mix(pal("ui_white"), pal("ui_shade"), std::clamp(y / h, 0.0f, 1.0f) * 0.8f);
    });
    // Gloss on the upper third.
    c.fill(rect(3, 2.2f, w - 3, h * 0.36f, 4), all(c), Rgba{1, 1, 1, 0.35f});
    if (right) c.flip_x();
}

static void score_center(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    fill_all(c, rect(0, 0, w, h, 4), pal("scoreboard_line"));
    c.fill(rect(1, 1, w - 1, h - 1, 3.4f), all(c), [=](float, float y) {
        return mix(pal("scoreboard_panel"), pal("scoreboard_bottom"),
                   std::clamp(y / h, 0.0f, 1.0f));
    });
}

// ---------------------------------------------------------------- helmet (facing right)

static Sdf helmet_shell() {
    Sdf dome = ellipse(60, 50, 52, 45);
    // Only the left edges of this polygon matter, since the rest lies beyond the dome. They cut
    // the face opening from (97, 52) down through (90, 76) and (76, 90).
    Sdf face = polygon({{97, 52}, {130, 52}, {130, 112}, {72, 112}, {76, 90}, {90, 76}});
    // Extends the shell at the lower back, down to 102, where the dome alone would end at 95.
    Sdf flare = polygon({{12, 56}, {30, 94}, {56, 102}, {62, 84}});
    return unite(subtract(dome, face), flare);
}

static void helmet_white(Canvas& c) {
    c.fill(helmet_shell(), all(c), [](float x, float y) {
        // Light from the upper left: a grey ramp that survives the tint.
        float t = std::clamp(((x - 20) * 0.4f + (y - 10) * 0.9f) / 110.0f, 0.0f, 1.0f);
        // The grey goes from 1.0 down to 0.66 and no further. At the dome's centre (60, 50) t is
        // about 0.47, which gives 0.84.
        float k = 1.0f - 0.34f * t;
        return Rgba{k, k, k, 1};
    });
}

static void helmet_overlay(Canvas& c) {
    // Taken from the same function as the white helmet, so the rim falls exactly on that picture's
    // edge when the two are stacked.
    Sdf shell = helmet_shell();
    // Rim of the shell, ear hole, chin strap, face mask and a highlight.
    fill_all(
        c, [shell](float x, float y) { return std::abs(shell(x, y)) - 1.3f; },
        pal("outline", 0.85f));
    fill_all(
        c, [shell](float x, float y) { return std::abs(shell(x, y) + 5.5f) - 0.9f; },
        pal("ui_shade", 0.35f));
    fill_all(c, circle(62, 62, 6.8f), pal("outline", 0.8f));
    fill_all(c, circle(62, 62, 4.2f), pal("ui_black"));
    fill_all(c, polyline({{68, 66}, {80, 92}, {92, 100}}, 2.0f), pal("outline", 0.9f));
    Rgba mask = pal("facemask"), mask_dark = shade(pal("facemask"), 0.6f);
    std::vector<Sdf> bars = {polyline({{94, 52}, {116, 58}, {119, 76}, {106, 94}, {84, 98}}, 3.4f),
                             polyline({{95, 66}, {119, 69}}, 2.8f),
                             polyline({{90, 83}, {113, 86}}, 2.8f),
                             polyline({{105, 56}, {107, 95}}, 2.6f)};
    // All dark outlines are painted before any light bar. Doing both bar by bar would draw the
    // outline of a later bar across the earlier ones where they meet.
    for (const Sdf& b : bars)
        fill_all(
            c, [b](float x, float y) { return b(x, y) - 0.9f; }, mask_dark);
    for (const Sdf& b : bars) fill_all(c, b, mask);
    // With y growing downwards, 200 to 255 degrees is the upper left of the dome, the side that
    // helmet_white lights.
    fill_all(c, polyline(arc(60, 50, 38, 200, 255, 16), 3.6f), pal("ui_white", 0.5f));
}

// ---------------------------------------------------------------- logo

static void logo(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    // Football behind the letters, tilted.
    Sdf ball = rotate_about(ellipse(w / 2, h * 0.42f, w * 0.36f, h * 0.33f), w / 2, h * 0.42f, -12);
    fill_all(
        c, [ball](float x, float y) { return ball(x, y) - 2.0f; }, pal("logo_dark"));
    c.fill(ball, all(c), [=](float x, float y) {
        return mix(pal("ball_leather"), pal("ball_leather_dark"),
                   std::clamp(y / h + (x - w / 2) / (w * 2), 0.0f, 1.0f));
    });
    Sdf laces =
        rotate_about(rect(w * 0.36f, h * 0.40f, w * 0.64f, h * 0.45f, 1), w / 2, h * 0.42f, -12);
    fill_all(c, laces, pal("ball_lace", 0.35f));
    // Banner for the word CAREER.
    Sdf banner = polygon({{w * 0.18f, h * 0.70f},
                          {w * 0.82f, h * 0.70f},
                          {w * 0.78f, h * 0.96f},
                          {w * 0.22f, h * 0.96f}});
    fill_all(
        c, [banner](float x, float y) { return banner(x, y) - 1.5f; }, pal("logo_dark"));
    fill_all(c, banner, pal("logo_red"));
    // The dark copy, shifted by two units right and down, has to precede the gold one to serve as
    // its shadow.
    draw_text(c, "DejaVuSans-BoldOblique.ttf", h * 0.56f, "KVO", w / 2 + 2.0f, h * 0.40f + 2.0f,
              pal("logo_dark", 0.9f));
    draw_text(c, "DejaVuSans-BoldOblique.ttf", h * 0.56f, "KVO", w / 2, h * 0.40f,
              pal("logo_gold"));
    // The height 0.83 is the middle of the banner, which spans 0.70 to 0.96.
    draw_text(c, "DejaVuSansCondensed-Bold.ttf", h * 0.19f, "C A R E E R", w / 2, h * 0.83f,
              pal("logo_white"));
}

// ---------------------------------------------------------------- desktop icon

/// The program's icon in a desktop's menu: a tilted football with white
/// laces on a rounded square of grass with a yard line, 64 base units a side.
static void desktop_icon(Canvas& c) {
    float w = base_w(c), h = base_h(c);
    Sdf tile = rect(2, 2, w - 2, h - 2, w * 0.18f);
    // The dark shape is the tile grown by one unit. With the tile inset by two, the border still
    // keeps one unit away from the picture's edge.
    fill_all(
        c, [tile](float x, float y) { return tile(x, y) - 1.0f; }, pal("logo_dark"));
    c.fill(tile, all(c), [=](float, float y) {
        return mix(pal("grass_light"), pal("grass_dark"), std::clamp(y / h, 0.0f, 1.0f));
    });
    // Limiting the stripe to the tile stops it at the tile's top and bottom instead of running to
    // the canvas edge.
    fill_all(c, intersect(tile, rect(w * 0.47f, 0, w * 0.53f, h)), pal("field_line", 0.55f));
    float cx = w / 2, cy = h / 2;
    Sdf ball = rotate_about(ellipse(cx, cy, w * 0.36f, h * 0.22f), cx, cy, -35);
    fill_all(
        c, [ball](float x, float y) { return ball(x, y) - 1.5f; }, pal("outline", 0.9f));
    c.fill(ball, all(c), [=](float x, float y) {
        return mix(pal("ball_leather"), pal("ball_leather_dark"),
                   std::clamp(y / h + (x - cx) / (w * 2), 0.0f, 1.0f));
    });
    Rgba lace = pal("ball_lace");
    fill_all(
        c,
        rotate_about(rect(cx - w * 0.15f, cy - h * 0.025f, cx + w * 0.15f, cy + h * 0.025f, 0.8f),
                     cx, cy, -35),
        lace);
    // The cross laces are set out along the unturned ball, at about -6.4, -2.1, 2.1 and 6.4 units
    // for a width of 64, and then turned by the ball's own angle about its centre.
    for (float k : {-0.1f, -0.033f, 0.033f, 0.1f})
        fill_all(c,
                 rotate_about(rect(cx + k * w - w * 0.018f, cy - h * 0.07f, cx + k * w + w * 0.018f,
                                   cy + h * 0.07f, 0.6f),
                              cx, cy, -35),
                 lace);
}

// ---------------------------------------------------------------- play-diagram field (portrait)

static void diagram_field(Canvas& c) {
    const float w = base_w(c);
    const float u = 5.0f;  // pixels per yard at 1x
    // Yard n lies at goal_top + n * u, so the goal lines are at 55 and 555. The end lines at yards
    // -10 and 110 fall on 5 and 605, one yard inside the range of the picture that the layout
    // assumes.
    const float goal_top = 11 * u, goal_bottom = 111 * u;
    Rgba light = pal("grass_light"), dark = pal("grass_dark"), line = pal("field_line");
    c.shade_all([=](float, float y) {
        float yard = y / u - 11.0f;  // 0 at the upper goal line
        // The end zones and the margin beyond them share one darker green. Between the goal lines
        // the shade changes every five yards: yard 3 is light and yard 7 dark.
        if (yard < 0 || yard > 100) return shade(dark, 0.82f);
        return (static_cast<int>(std::floor(yard / 5.0f)) % 2) ? dark : light;
    });
    // End lines, goal lines, yard lines every 5 yards.
    for (int yard = -10; yard <= 110; yard += 5) {
        if (yard == -5 || yard == 105) continue;  // no lines inside the end zones
        float y = goal_top + yard * u;
        // This is half the thickness: goal and end lines are 1.8 units thick, the others 1.0.
        float half = (yard == 0 || yard == 100 || yard == -10 || yard == 110) ? 0.9f : 0.5f;
        c.fill(rect(1.5f, y - half, w - 1.5f, y + half), whole(c), line);
    }
    // Sidelines.
    c.fill(rect(0.5f, u - 0.5f, 2.0f, 121 * u + 0.5f), whole(c), line);
    c.fill(rect(w - 2.0f, u - 0.5f, w - 0.5f, 121 * u + 0.5f), whole(c), line);
    // Hash marks every yard: at the sidelines and on the two inbound lines.
    for (int yard = 1; yard < 100; ++yard) {
        // Every fifth yard already has a full line.
        if (yard % 5 == 0) continue;
        float y = goal_top + yard * u;
        // These are left edges of marks four units long, chosen to mirror each other: 3 units from
        // either side, and 12 to 16 units from the middle.
        for (float x : {3.0f, w - 7.0f, w / 2 - 16.0f, w / 2 + 12.0f})
            c.fill(rect(x, y - 0.4f, x + 4.0f, y + 0.4f), whole(c), pal("hash_mark"));
    }
    // Yard numbers along both sidelines, turned to face their sideline.
    for (int yard = 10; yard <= 90; yard += 10) {
        // Numbers count up to midfield and down again, so yard 60 shows 40.
        int shown = yard <= 50 ? yard : 100 - yard;
        float y = goal_top + yard * u;
        // The text is rendered at the canvas scale, so one mask pixel matches one canvas pixel and
        // the copy below turns the number without resizing it. The lower limit of 6 pixels applies
        // at small scales.
        Mask m = render_text("DejaVuSans-Bold.ttf",
                             std::max(6, static_cast<int>(std::lround(9 * c.scale()))),
                             std::to_string(shown));
        float s = c.scale();
        for (int side = 0; side < 2; ++side) {
            // Each number is upright for someone standing on its sideline.
            float cx = side == 0 ? 16.0f : w - 16.0f;
            for (int py = 0; py < c.h(); ++py) {
                float by = (py + 0.5f) / s;
                // The number lies on its side, so its width is tested along y and its height along
                // x. Both limits are twice what is needed; they only skip distant pixels, and the
                // mask reads 0 outside its own area.
                if (std::abs(by - y) > m.w / s) continue;
                for (int pxl = 0; pxl < c.w(); ++pxl) {
                    float bx = (pxl + 0.5f) / s;
                    if (std::abs(bx - cx) > m.h / s) continue;
                    float mx, my;
                    // The pixel's offset from the number's centre is turned back into mask
                    // coordinates. On the left, text runs down the screen with its foot towards
                    // the left edge; the other branch negates both offsets, which is a half turn.
                    // At the centre itself both give the middle of the mask.
                    if (side == 0) {
                        mx = (by - y) * s + m.w / 2.0f;
                        my = (cx - bx) * s + m.h / 2.0f;
                    } else {
                        mx = (y - by) * s + m.w / 2.0f;
                        my = (bx - cx) * s + m.h / 2.0f;
                    }
                    float a = m.sample(mx, my);
                    if (a > 0) {
                        Rgba col = pal("field_number");
                        float* d = c.px(pxl, py);
                        // The number is laid over the grass by its coverage: at a = 0.25 it
                        // contributes a quarter and the grass three quarters. Alpha follows the
                        // same rule, so an opaque field stays opaque.
                        float k = 1 - a;
                        d[0] = col.r * a + d[0] * k;
                        d[1] = col.g * a + d[1] * k;
                        d[2] = col.b * a + d[2] * k;
                        d[3] = a + d[3] * k;
                    }
                }
            }
        }
    }
    (void)goal_bottom;
}

// Binds picture file names to drawers; nothing is painted here. The keys must match the wanted
// names to the letter, spaces included. Drawers that take more than a canvas are wrapped in small
// lambdas that fix the extra argument.
void add_ui_art(DrawerTable& t) {
    t["btn_white_up.png"] = draw_button;
    t["btn_white_rectangle_up.png"] = draw_rectangle_button;
    t["btn_white_twotone_up.png"] = draw_twotone;
    t["btn_shaddow_white_up.png"] = draw_shadow_button;
    t["barV.png"] = draw_bar;
    t["menu_bottom_separation_line.png"] = draw_separator;
    t["menu_bottom_background.png"] = draw_tab_background;

    // Several names may share one drawer, as here and for the gear, so editing that drawer changes
    // each of those pictures.
    t["btn_icon_info_up.png"] = icon_info_ring;
    t["icon_info_up.png"] = icon_info_ring;
    t["icon_info.png"] = icon_info_disc;
    t["icon_menu_up.png"] = icon_home;
    t["215-subscription.png"] = icon_back;
    t["icon_stats_up.png"] = icon_stats;
    t["icon_highlights_up.png"] = icon_star;
    t["icon_coach_up.png"] = icon_clipboard;
    t["icon_achievements_up.png"] = icon_trophy;
    t["icon_scout_up.png"] = icon_binoculars;
    t["icon_settings.png"] = icon_gear;
    t["icon_settings_up.png"] = icon_gear;
    t["icon_replay_up.png"] = icon_replay;
    t["icon_go_up.png"] = icon_go;
    t["104-index-cards.png"] = icon_cards;
    t["11-clock.png"] = icon_clock;
    t["25-weather.png"] = icon_weather;
    t["240-sketchbook.png"] = icon_sketchbook;
    t["btn_icon_report_up.png"] = icon_report;
    t["green_circle_checkmark.png"] = icon_check_green;
    t["left_arrow.png"] = icon_left_arrow;
    t["right_arrow.png"] = icon_right_arrow;
    t["vcr_rewind.png"] = vcr_rewind;
    t["vcr_rev.png"] = vcr_rev;
    t["vcr_rev_slow.png"] = vcr_rev_slow;
    t["vcr_fwd_slow.png"] = vcr_fwd_slow;
    t["vcr_play.png"] = vcr_play;
    t["vcr_pause.png"] = vcr_pause;

    t["btn_icon_more_up.png"] = more_chevron;
    t["02-redo.png"] = redo_cycle;
    t["fedora.png"] = fedora;
    t["left_triangle.png"] = triangle_left;
    t["right_triangle.png"] = triangle_right_black;
    t["radio_button_on.png"] = radio_on;
    t["radio_button_off.png"] = radio_off;
    t["check on 16.png"] = [](Canvas& c) { check_box(c, true); };
    t["check off 16.png"] = [](Canvas& c) { check_box(c, false); };
    t["football1_24.png"] = football_small;
    t["football_glow2.png"] = glow;
    t["ring3.png"] = carrier_ring;

    t["small_black_circle.png"] = [](Canvas& c) { sym_circle(c, "ui_black"); };
    // The white disc has no rim like the coloured ones, as a white border would not show on it; it
    // has a soft edge instead.
    t["small_white_circle.png"] = soft_white_disc;
    t["small_red_circle.png"] = [](Canvas& c) { sym_circle(c, "ui_red"); };
    t["small_blue_circle.png"] = [](Canvas& c) { sym_circle(c, "ui_blue"); };
    t["small_blue_square.png"] = [](Canvas& c) { sym_square(c, "ui_blue"); };
    t["small_red_square.png"] = [](Canvas& c) { sym_square(c, "ui_red"); };
    t["small_red_triangle_up.png"] = sym_triangle;
    t["blitz.png"] = blitz_inside;
    t["blitz_fs.png"] = blitz_edge;
    // The ends curve inwards and the tackles outwards, so the direction for each position is
    // reversed between the left and right side.
    t["stunt_left_end.png"] = [](Canvas& c) { stunt(c, true); };
    t["stunt_left_tackle.png"] = [](Canvas& c) { stunt(c, false); };
    t["stunt_right_end.png"] = [](Canvas& c) { stunt(c, false); };
    t["stunt_right_tackle.png"] = [](Canvas& c) { stunt(c, true); };
    t["block_left.png"] = [](Canvas& c) { block(c, true); };
    t["block_right.png"] = [](Canvas& c) { block(c, false); };

    t["score_board.png"] = score_board;
    t["score_board_white_left.png"] = [](Canvas& c) { score_panel(c, false); };
    t["score_board_white_right.png"] = [](Canvas& c) { score_panel(c, true); };
    t["scoreboard_center_nolines.png"] = score_center;
    t["football_helmet_white.png"] = helmet_white;
    t["football_helmet_overlay.png"] = helmet_overlay;
    t["KVO_Career_logo.png"] = logo;
    t["football_field.png"] = diagram_field;
    t["kelvorant.png"] = desktop_icon;
}

}  // namespace ag
