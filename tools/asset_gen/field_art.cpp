// The pictures of the playback's field layer. The field is seen from above
// the near sideline: in layer units (origin bottom-left, y up) yard line t
// (0 and 100 the goal lines) runs from (10 t + 100, 0) on the near sideline
// to (8 t + 200, 173) on the far one, the lines the playback draws for the
// line of scrimmage and the first down. The picture is drawn half a unit to
// the left of that so that it is symmetric about x = 599.5: the right half is
// placed one unit over the left half and the right end zone is the left one
// flipped, and both then meet the lines exactly. Above the far sideline lie
// the team area, where the sideline figures stand, and the stands.
#include <cmath>
#include <map>
#include <string>

#include "art.h"
#include "parallel.h"
#include "text.h"

namespace ag {

static constexpr float kFar = 173.0f;     ///< layer y of the far sideline
static constexpr float kFieldH = 240.0f;  ///< height of the field picture
static constexpr float kShift = 0.5f;     ///< picture drawn this far left of the line formula

/// Layer x of yard line t (-10..110, 0 and 100 the goal lines) at layer height Y.
static float yard_x(float t, float Y) {
    return 10 * t + 100 - kShift + (100 - 2 * t) * Y / kFar;
}
/// Yard line at a layer point, and how many layer units one yard is there.
static float yard_at(float x, float Y) {
    return (x - 100 + kShift - 100 * Y / kFar) / (10 - 2 * Y / kFar);
}
static float units_per_yard(float Y) {
    return 10 - 2 * Y / kFar;
}

enum class Weather { clear, snow, rain };

struct Decal {
    Mask mask;
    float t0, t1, y0, y1;  ///< yard range and layer-height range it covers
    bool upside_down;
    int left = 0, top = 0, right = 0, bottom = 0;  ///< the glyph's ink in the mask
};

/// Finds the ink box: the rendered line has blank space around the glyph.
static void find_ink(Decal& d) {
    d.top = d.mask.h;
    d.left = d.mask.w;
    for (int y = 0; y < d.mask.h; ++y)
        for (int x = 0; x < d.mask.w; ++x)
            if (d.mask.at(x, y) > 40) {
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y + 1);
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x + 1);
            }
}

/// The yard numbers: near-side numbers upright for the camera, far-side
/// numbers upright for someone on the far sideline (so upside down here).
static std::vector<Decal> yard_numbers(float scale) {
    std::vector<Decal> out;
    int px = std::max(8, static_cast<int>(std::lround(16 * scale)));
    for (int yard = 10; yard <= 90; yard += 10) {
        int shown = yard <= 50 ? yard : 100 - yard;
        std::string digits = std::to_string(shown);
        for (int far = 0; far < 2; ++far) {
            float y0 = far ? 141.0f : 20.0f, y1 = far ? 153.0f : 32.0f;
            // Far numbers read from the far side: their first digit lies on
            // the camera's right.
            for (int k = 0; k < 2; ++k) {
                std::string d(1, digits[far ? 1 - k : k]);
                Decal dc{render_text("DejaVuSans-Bold.ttf", px, d), 0, 0, y0, y1, far == 1};
                find_ink(dc);
                // Painted digits keep their shape: width from the glyph's aspect.
                float aspect = dc.bottom > dc.top
                                   ? static_cast<float>(dc.right - dc.left) / (dc.bottom - dc.top)
                                   : 0.6f;
                float width = 2.7f * aspect;
                if (k == 0) {
                    dc.t1 = yard - 0.5f;
                    dc.t0 = dc.t1 - width;
                } else {
                    dc.t0 = yard + 0.5f;
                    dc.t1 = dc.t0 + width;
                }
                out.push_back(std::move(dc));
            }
        }
    }
    return out;
}

/// Coverage of a decal at a field point.
static float decal_cover(const Decal& d, float t, float Y) {
    if (t < d.t0 || t > d.t1 || Y < d.y0 || Y > d.y1) return 0;
    // The glyph's ink box fills the decal's rectangle.
    float u = (t - d.t0) / (d.t1 - d.t0), v = (d.y1 - Y) / (d.y1 - d.y0);
    if (d.upside_down) {
        u = 1 - u;
        v = 1 - v;
    }
    if (d.bottom <= d.top) return 0;
    return d.mask.sample(d.left + u * (d.right - d.left), d.top + v * (d.bottom - d.top));
}

static float line_cover(float dist_layer, float half_width, float scale) {
    return std::clamp(0.5f + (half_width - std::abs(dist_layer)) * scale, 0.0f, 1.0f);
}

static Rgba over_c(Rgba dst, Rgba src, float a) {
    a *= src.a;
    return {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a),
            1};
}

static void draw_goal_posts(Canvas& c) {
    float H = base_h(c);
    auto P = [H](float x, float Y) { return Vec{x, H - Y}; };
    Rgba post = pal("goal_post"), dark = pal("goal_post_shade");
    Rgba pad = pal("stands_wall");
    for (int side = 0; side < 2; ++side) {
        auto X = [side](float x) { return side == 0 ? x : 1199.0f - x; };
        // Post from the ground at the end line up to the crossbar's middle,
        // ten feet (about 28 units) above it.
        c.fill(capsule(P(X(73.0f), 107.5f), P(X(75.5f), 135.5f), 1.3f), whole(c), dark);
        c.fill(rect(std::min(X(70.5f), X(75.5f)), H - 112, std::max(X(70.5f), X(75.5f)), H - 104,
                    0.8f),
               whole(c), pad);
        // Far upright, crossbar, near upright (the near one is also the
        // sprite the playback lays over the ball on field goals).
        float fx0 = std::min(X(85.6f), X(88.4f)), fx1 = std::max(X(85.6f), X(88.4f));
        c.fill(rect(fx0, H - 218, fx1, H - 152, 1.2f), whole(c), dark);
        c.fill(capsule(P(X(64), 119.5f), P(X(87), 152), 1.3f), whole(c), post);
        float nx0 = std::min(X(62.6f), X(65.4f)), nx1 = std::max(X(62.6f), X(65.4f));
        c.fill(rect(nx0, H - 185, nx1, H - 119, 1.2f), whole(c), post);
    }
}

static void field_half_source(Canvas& c, Weather weather) {
    const float s = c.scale();
    const float H = kFieldH;
    std::vector<Decal> numbers = yard_numbers(s);
    Rgba light = pal("grass_light"), dark = pal("grass_dark"), apron = pal("grass_apron"),
         strip = pal("sideline_strip");
    Rgba line = pal("field_line"), hash = pal("hash_mark"), number = pal("field_number");
    Rgba wall = pal("stands_wall"), seat = pal("stands_seat");
    Rgba crowd[3] = {pal("stands_crowd_a"), pal("stands_crowd_b"), pal("stands_crowd_c")};
    Rgba snow = pal("snow"), mud = pal("mud"), sheen = pal("rain_sheen");

    for (int py = 0; py < c.h(); ++py) {
        float Y = H - (py + 0.5f) / s;
        for (int pxl = 0; pxl < c.w(); ++pxl) {
            float x = (pxl + 0.5f) / s;
            Rgba col;
            if (Y > 214) {
                // Stands: rows of seats with a crowd pattern that repeats
                // every 96 units (small files, no visible repeat at a glance).
                int row = static_cast<int>(std::floor((Y - 214) / 3.0f));
                int colm = static_cast<int>(std::floor(std::fmod(x, 96.0f) / 2.4f)) + row * 7;
                uint32_t h =
                    static_cast<uint32_t>(colm * 2654435761u) ^ static_cast<uint32_t>(row * 40503u);
                h = (h ^ (h >> 15)) * 2246822519u;
                h ^= h >> 13;
                float fy = std::fmod(Y - 214, 3.0f);
                col = shade(seat, 0.8f + 0.05f * (row % 2));
                if ((h & 7) < 5 && fy > 0.6f && fy < 2.6f)
                    col = shade(crowd[(h >> 4) % 3], 0.55f + 0.25f * ((h >> 8) & 3) / 3.0f);
            } else if (Y > 205) {
                col = mix(wall, shade(wall, 1.5f), std::clamp((Y - 205) / 9.0f, 0.0f, 1.0f));
                if (Y > 212.6f) col = shade(wall, 0.6f);
            } else if (Y > kFar) {
                col = mix(strip, apron, std::clamp((Y - kFar) / 32.0f, 0.0f, 1.0f));
                float n = value_noise(x / 20.0f, Y / 6.0f, 7);
                col = shade(col, 0.97f + 0.06f * n);
                if (weather == Weather::snow)
                    col = mix(col, snow,
                              std::clamp(0.45f + 0.5f * value_noise(x / 14.0f, Y / 5.0f, 13), 0.0f,
                                         0.9f));
                if (weather == Weather::rain) col = shade(col, 0.8f);
            } else {
                float t = yard_at(x, Y);
                float upy = units_per_yard(Y);
                bool in_field = t >= -10 && t <= 110;
                if (!in_field) {
                    col = apron;
                } else if (t < 0 || t > 100) {
                    col = shade(dark, 0.9f);
                } else {
                    int band = static_cast<int>(std::floor(t / 5.0f));
                    col = band % 2 ? dark : light;
                }
                float n = value_noise(t * 0.5f, Y / 9.0f, 3);
                col = shade(col, 0.96f + 0.08f * n);
                if (weather == Weather::rain) {
                    col = shade(col, 0.78f);
                    // Mud where the play is: between the hashes, worst at midfield.
                    float m = value_noise(t * 0.35f, Y / 7.0f, 11);
                    float centre = 1.0f - std::clamp(std::abs(Y - 86.5f) / 40.0f, 0.0f, 1.0f);
                    float mid = 1.0f - std::clamp(std::abs(t - 50.0f) / 60.0f, 0.0f, 1.0f);
                    float amount = std::clamp(
                        (m * 0.9f + centre * 0.6f + mid * 0.3f - 0.95f) * 2.0f, 0.0f, 0.85f);
                    col = mix(col, mud, amount);
                    float w = value_noise(t * 0.9f, Y / 3.0f, 19);
                    col = mix(col, sheen, std::clamp((w - 0.72f) * 1.6f, 0.0f, 0.35f));
                } else if (weather == Weather::snow) {
                    float m = value_noise(t * 0.28f, Y / 10.0f, 23);
                    float m2 = value_noise(t * 1.1f, Y / 4.0f, 29);
                    float amount = std::clamp((m * 0.8f + m2 * 0.35f - 0.38f) * 2.2f, 0.0f, 0.92f);
                    col = mix(col, snow, amount);
                }
                // Lines: yard lines every 5 yards, goal and end lines wider.
                float nearest5 = std::round(t / 5.0f) * 5.0f;
                if (nearest5 >= -10 && nearest5 <= 110 && in_field) {
                    bool heavy =
                        nearest5 == 0 || nearest5 == 100 || nearest5 == -10 || nearest5 == 110;
                    bool end_zone_inside = nearest5 < 0 || nearest5 > 100;
                    if (!end_zone_inside || heavy) {
                        float half = heavy ? 0.9f : 0.55f;
                        float dist = (t - nearest5) * upy;
                        float a = line_cover(dist, half, s);
                        if (weather == Weather::snow)
                            col = over_c(col, shade(dark, 0.7f),
                                         line_cover(dist, half + 1.0f, s) * 0.6f);
                        col = over_c(col, line, a);
                    }
                }
                // Sidelines.
                if (t >= -10 && t <= 110) {
                    float a = std::max(line_cover(Y - 0.6f, 0.7f, s),
                                       line_cover(Y - (kFar - 0.6f), 0.7f, s));
                    col = over_c(col, line, a);
                }
                // Hash marks every yard between the goal lines.
                if (t > 0.5f && t < 99.5f) {
                    float nearest = std::round(t);
                    if (static_cast<int>(nearest) % 5 != 0) {
                        float dist = (t - nearest) * upy;
                        for (float hy : {3.0f, 71.5f, 101.5f, kFar - 3.0f}) {
                            if (std::abs(Y - hy) < 1.6f)
                                col = over_c(col, hash, line_cover(dist, 0.35f, s));
                        }
                    }
                }
                // Yard numbers.
                for (size_t i = 0; i < numbers.size(); ++i) {
                    float a = decal_cover(numbers[i], t, Y);
                    if (a > 0)
                        col = over_c(col, number, a * (weather == Weather::clear ? 1.0f : 0.85f));
                }
            }
            col.a = 1;
            c.set(pxl, py, col);
        }
    }
    draw_goal_posts(c);
}

/// The whole field, 1200 units wide; the halves are cut from it.
static const Canvas& full_field(float scale, Weather w) {
    // Both halves come from one drawing, made once per scale and weather.
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    static std::map<std::pair<int, int>, Canvas> cache;
    auto key = std::make_pair(static_cast<int>(scale), static_cast<int>(w));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Canvas c(static_cast<int>(1200 * scale), static_cast<int>(kFieldH * scale), scale);
    field_half_source(c, w);
    return cache.emplace(key, std::move(c)).first->second;
}

static void field_half(Canvas& c, Weather w, bool right) {
    const Canvas& f = full_field(c.scale(), w);
    // The right half starts one unit before the middle (it is placed one
    // unit over the left half).
    int start = right ? static_cast<int>(599 * c.scale()) : 0;
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) c.set(x, y, f.get(std::min(f.w() - 1, start + x), y));
}

// ---------------------------------------------------------------- end zones

static std::vector<Vec> end_zone_corners(float H, float inset_end, float inset_goal,
                                         float inset_side) {
    float y0 = inset_side, y1 = kFar - inset_side;
    auto at = [&](float t, float Y, float dx) { return Vec{yard_x(t, Y) + dx, H - Y}; };
    return {at(-10, y0, inset_end), at(0, y0, -inset_goal), at(0, y1, -inset_goal),
            at(-10, y1, inset_end)};
}

static void end_zone(Canvas& c) {
    float H = base_h(c);
    Sdf zone = polygon(end_zone_corners(H, 0.9f, 0.9f, 0.7f));
    c.fill(zone, whole(c), [](float x, float y) {
        // Diagonal stripes, in shades of grey so that the team tint keeps them.
        float stripe = std::fmod((x + y * 0.7f) / 7.0f + 100.0f, 2.0f);
        float k = stripe < 1.0f ? 1.0f : 0.9f;
        return Rgba{k, k, k, 1};
    });
}

static void wet_end_zone(Canvas& c) {
    float H = base_h(c);
    Sdf zone = polygon(end_zone_corners(H, 0.9f, 0.9f, 0.7f));
    c.fill(zone, whole(c), [H](float x, float y) {
        float Y = H - y;
        float t = yard_at(x, Y);
        float n =
            value_noise(t * 0.9f, Y / 6.0f, 41) * 0.7f + value_noise(t * 2.6f, Y / 2.4f, 43) * 0.3f;
        return Rgba{1, 1, 1, std::clamp((n - 0.36f) * 2.4f, 0.0f, 0.85f)};
    });
}

// ---------------------------------------------------------------- chains, markers, uprights

static void chains(Canvas& c) {
    Rgba pole = pal("chain_pole"), flag = pal("chain_flag"), link = pal("chain_link");
    std::vector<Vec> sag;
    for (int i = 0; i <= 40; ++i) {
        float u = i / 40.0f;
        sag.push_back({4 + 80 * u, 22.5f + 2.6f * 4 * u * (1 - u)});
    }
    c.fill(polyline(sag, 0.55f), whole(c), link);
    for (float x : {4.0f, 84.0f}) {
        c.fill(rect(x - 0.9f, 4.0f, x + 0.9f, 28.0f, 0.5f), whole(c), pal("outline"));
        c.fill(rect(x - 0.6f, 4.0f, x + 0.6f, 27.6f, 0.4f), whole(c), pole);
        c.fill(rect(x - 2.6f, 0.4f, x + 2.6f, 5.6f, 1.0f), whole(c), pal("outline"));
        c.fill(rect(x - 2.2f, 0.8f, x + 2.2f, 5.2f, 0.8f), whole(c), flag);
    }
}

static void down_marker(Canvas& c, int down) {
    c.fill(rect(7.1f, 10.0f, 8.9f, 32.0f, 0.5f), whole(c), pal("outline"));
    c.fill(rect(7.4f, 10.0f, 8.6f, 31.6f, 0.4f), whole(c), pal("chain_pole"));
    c.fill(rect(1.6f, 0.6f, 14.4f, 11.4f, 1.6f), whole(c), pal("outline"));
    c.fill(rect(2.2f, 1.2f, 13.8f, 10.8f, 1.2f), whole(c), pal("marker_box"));
    draw_text(c, "DejaVuSans-Bold.ttf", 9.5f, std::to_string(down), 8.0f, 6.0f,
              pal("marker_digit"));
}

static void upright(Canvas& c) {
    float h = base_h(c);
    c.fill(rect(0.6f, 0, 3.4f, h, 1.2f), whole(c), [](float x, float) {
        return mix(pal("goal_post"), pal("goal_post_shade"),
                   std::clamp((x - 1.0f) / 2.4f, 0.0f, 1.0f));
    });
}

// ---------------------------------------------------------------- ball, shadow, arrow

static void ball(Canvas& c, float degrees, int style) {
    float cx = base_w(c) / 2, cy = base_h(c) / 2;
    Rgba leather = pal("ball_leather"), dark = pal("ball_leather_dark"), lace = pal("ball_lace");
    if (style == 1) {
        // Nose on: the ball coming at the camera end over end.
        c.fill(circle(cx, cy, 2.6f), whole(c), pal("outline"));
        c.fill(circle(cx, cy, 2.1f), whole(c), leather);
        c.fill(ring(cx, cy, 1.1f, 0.5f), whole(c), dark);
        return;
    }
    float rx = style == 3 ? 3.0f : 3.5f, ry = style == 3 ? 1.8f : 2.2f;
    Sdf body = rotate_about(ellipse(cx, cy, rx, ry), cx, cy, degrees);
    if (style == 2) {
        // A spiral: a faint trail behind the ball.
        Sdf trail =
            rotate_about(rect(cx - 3.8f, cy - 0.4f, cx - 1.0f, cy + 0.4f, 0.4f), cx, cy, degrees);
        c.fill(trail, whole(c), pal("ball_lace", 0.45f));
    }
    c.fill([body](float x, float y) { return body(x, y) - 0.5f; }, whole(c), pal("outline", 0.9f));
    c.fill(body, whole(c), [=](float x, float y) {
        return mix(leather, dark,
                   std::clamp(0.5f + (y - cy) / 4.0f + (x - cx) / 10.0f, 0.0f, 1.0f));
    });
    Sdf laces =
        rotate_about(rect(cx - 1.2f, cy - 0.85f, cx + 1.2f, cy - 0.35f, 0.2f), cx, cy, degrees);
    c.fill(laces, whole(c), lace);
}

static void shadow(Canvas& c, float rx, float ry, float alpha) {
    float cx = base_w(c) / 2, cy = base_h(c) / 2;
    c.fill(ellipse(cx, cy, rx, ry), whole(c), [=](float x, float y) {
        float t = std::clamp(std::hypot((x - cx) / rx, (y - cy) / ry), 0.0f, 1.0f);
        return Rgba{0, 0, 0, alpha * (1.0f - 0.5f * t * t)};
    });
}

static void carrier_arrow(Canvas& c, bool right) {
    Sdf a = unite(rect(1.0f, 2.9f, 6.5f, 5.1f, 0.5f),
                  polygon({{5.6f, 0.6f}, {11.2f, 4.0f}, {5.6f, 7.4f}}));
    c.fill([a](float x, float y) { return a(x, y) - 0.6f; }, whole(c), pal("outline"));
    c.fill(a, whole(c), pal("carrier_arrow"));
    if (!right) c.flip_x();
}

void add_field_art(DrawerTable& t) {
    t["field_left.png"] = [](Canvas& c) { field_half(c, Weather::clear, false); };
    t["field_right.png"] = [](Canvas& c) { field_half(c, Weather::clear, true); };
    t["snowy_field_left.png"] = [](Canvas& c) { field_half(c, Weather::snow, false); };
    t["snowy_field_right.png"] = [](Canvas& c) { field_half(c, Weather::snow, true); };
    t["rainy_field_left.png"] = [](Canvas& c) { field_half(c, Weather::rain, false); };
    t["rainy_field_right.png"] = [](Canvas& c) { field_half(c, Weather::rain, true); };
    t["left_end_zone.png"] = end_zone;
    t["wet_left_end_zone.png"] = wet_end_zone;
    t["chains.png"] = chains;
    t["marker_first_down.png"] = [](Canvas& c) { down_marker(c, 1); };
    t["marker_second_down.png"] = [](Canvas& c) { down_marker(c, 2); };
    t["marker_third_down.png"] = [](Canvas& c) { down_marker(c, 3); };
    t["marker_fourth_down.png"] = [](Canvas& c) { down_marker(c, 4); };
    t["left_upright.png"] = upright;
    t["right_upright.png"] = [](Canvas& c) {
        upright(c);
        c.flip_x();
    };
    t["ball_01.png"] = [](Canvas& c) { ball(c, 0, 0); };
    t["ball_02.png"] = [](Canvas& c) { ball(c, -45, 0); };
    t["ball_03.png"] = [](Canvas& c) { ball(c, -90, 0); };
    t["ball_04.png"] = [](Canvas& c) { ball(c, -135, 0); };
    t["ball_05.png"] = [](Canvas& c) { ball(c, 0, 1); };
    t["ball_07.png"] = [](Canvas& c) { ball(c, 0, 2); };
    t["ball_08.png"] = [](Canvas& c) { ball(c, 0, 3); };
    t["shadow_01.png"] = [](Canvas& c) { shadow(c, 4.6f, 2.4f, 0.50f); };
    t["shadow_02.png"] = [](Canvas& c) { shadow(c, 4.1f, 2.1f, 0.45f); };
    t["shadow_03.png"] = [](Canvas& c) { shadow(c, 3.6f, 1.9f, 0.40f); };
    t["shadow_04.png"] = [](Canvas& c) { shadow(c, 3.1f, 1.6f, 0.35f); };
    t["shadow_05.png"] = [](Canvas& c) { shadow(c, 2.6f, 1.4f, 0.30f); };
    t["shadow_07.png"] = [](Canvas& c) { shadow(c, 2.1f, 1.1f, 0.26f); };
    t["shadow_08.png"] = [](Canvas& c) { shadow(c, 1.6f, 0.9f, 0.22f); };
    t["ball_arrow_right.png"] = [](Canvas& c) { carrier_arrow(c, true); };
    t["ball_arrow_left.png"] = [](Canvas& c) { carrier_arrow(c, false); };
}

}  // namespace ag
