// Full-screen backgrounds: a stadium at night in clear weather, rain or
// snow, seen from the stands (stadium.jpg ...) or from the field beside a
// goal post (background_*.jpeg), and the injury and player pictures built on
// a dimmed stadium. The screens lay panels and text over them, so they stay
// dark and quiet. Patterns repeat every few hundred units, which keeps the
// files small without a visible repeat.
#include <cmath>

#include "art.h"
#include "player_art.h"

namespace ag {

enum class Sky { clear, rain, snow };

static float smooth01(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

static uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

struct SceneLayout {
    float horizon;   ///< fraction of the height where the field meets the stands
    float rim;       ///< fraction where the stands meet the sky
    float towers;    ///< fraction of the width of the two floodlight towers from the edges
    bool goal_post;  ///< the field-level view with a goal post
};

/// Base colour of the scene at a point (u, v in 0..1 of the picture, x and y
/// in base units).
static Rgba scene_pixel(float x, float y, float W, float H, Sky sky, const SceneLayout& L) {
    float u = x / W, v = y / H;
    Rgba top = pal(sky == Sky::clear  ? "sky_top"
                   : sky == Sky::rain ? "sky_rain_top"
                                      : "sky_snow_top");
    Rgba bottom = pal(sky == Sky::clear  ? "sky_bottom"
                      : sky == Sky::rain ? "sky_rain_bottom"
                                         : "sky_snow_bottom");
    // The stands' rim curves up toward the sides like a bowl.
    float rim = L.rim - 0.06f * std::pow(std::abs(u - 0.5f) * 2, 2.0f);
    Rgba col;
    if (v < rim) {
        col = mix(top, bottom, smooth01(0, rim, v));
    } else if (v < L.horizon) {
        // Tiers of seats with a crowd, darker toward the top.
        float depth = (v - rim) / (L.horizon - rim);
        float row_h = 2.0f + 5.0f * depth;
        int row = static_cast<int>(std::floor((y - rim * H) / row_h));
        float fy = std::fmod(y - rim * H, row_h) / row_h;
        // One spectator a cell; the pattern repeats every 61 cells.
        float cell_w = row_h * 0.62f;
        float row_shift = (row % 2) * cell_w * 0.5f;
        int cell = static_cast<int>(std::floor((x + row_shift) / cell_w));
        float fx = (x + row_shift) / cell_w - cell;
        uint32_t h = hash2(((cell % 61) + 61) % 61, row, 5);
        Rgba seat = shade(pal("stands_seat"), 0.45f + 0.45f * depth);
        Rgba crowd[3] = {pal("stands_crowd_a"), pal("stands_crowd_b"), pal("stands_crowd_c")};
        col = seat;
        bool person = (h & 7) < 6 && fy > 0.12f && fy < 0.9f && fx > 0.12f && fx < 0.88f;
        if (person) {
            float k = (0.25f + 0.4f * depth) * (0.7f + 0.3f * ((h >> 9) & 3) / 3.0f);
            // Head above shoulders: the top third of the cell is lighter.
            col = fy < 0.38f ? shade(pal("skin"), k * 1.1f) : shade(crowd[(h >> 5) % 3], k);
        }
        // A band of advertising boards along the front of the stands.
        if (v > L.horizon - 0.025f)
            col = mix(pal("stands_wall"), pal("ui_blue"),
                      0.25f + 0.1f * ((static_cast<int>(x / 60.0f)) % 2));
    } else {
        // The field, mown in stripes that converge toward the horizon.
        float d = (v - L.horizon) / (1.0f - L.horizon);
        float persp = 1.0f / (0.15f + d);
        float along = (u - 0.5f) * persp * 6.0f;
        int band = static_cast<int>(std::floor(persp * 3.0f));
        col = band % 2 ? pal("grass_dark") : pal("grass_light");
        col = shade(col, 0.55f + 0.45f * d);
        float line = std::abs(along - std::round(along));
        float width = 0.03f * persp * 0.12f + 0.012f;
        // Lines fade toward the horizon, where they would only flicker.
        if (line < width) col = mix(col, pal("field_line"), 0.7f * smooth01(0.02f, 0.35f, d));
        if (sky == Sky::rain)
            col = mix(shade(col, 0.8f), pal("mud"),
                      0.25f * smooth01(0.2f, 0.9f, value_noise(x / 40.0f, y / 14.0f, 3)));
        if (sky == Sky::snow)
            col = mix(col, pal("snow"),
                      0.65f * smooth01(0.3f, 0.7f, value_noise(x / 50.0f, y / 18.0f, 9)));
    }
    // Floodlights: two towers near the edges lighting the scene.
    for (int side = 0; side < 2; ++side) {
        float tx = side == 0 ? L.towers : 1.0f - L.towers;
        float ty = L.rim - 0.16f;
        float dist = std::hypot((u - tx) * W / H, v - ty);
        float glow =
            std::exp(-dist * dist / 0.012f) * 0.55f + std::exp(-dist * dist / 0.0008f) * 0.7f;
        if (sky != Sky::clear) glow *= 1.2f;
        col = mix(col, pal("floodlight"), std::clamp(glow, 0.0f, 1.0f));
        // The tower's mast.
        if (std::abs(u - tx) * W < 1.2f && v > ty && v < rim + 0.02f)
            col = shade(pal("stands_wall"), 0.8f);
    }
    (void)L.goal_post;
    return col;
}

static void light_banks(Canvas& c, const SceneLayout& L) {
    float W = base_w(c), H = base_h(c);
    for (int side = 0; side < 2; ++side) {
        float tx = (side == 0 ? L.towers : 1.0f - L.towers) * W;
        float ty = (L.rim - 0.16f) * H;
        float bw = W * 0.05f, bh = H * 0.03f;
        c.fill(rect(tx - bw, ty - bh, tx + bw, ty + bh, bh * 0.2f), whole(c),
               shade(pal("stands_wall"), 1.2f));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                float lx = tx - bw * 0.75f + i * bw * 0.5f, ly = ty - bh * 0.45f + j * bh * 0.9f;
                c.fill(circle(lx, ly, bh * 0.32f), whole(c), pal("floodlight"));
            }
    }
}

static void goal_post(Canvas& c, const SceneLayout& L) {
    float W = base_w(c), H = base_h(c);
    float base_y = H * (L.horizon + 0.08f);
    float cx = W * 0.62f;
    Rgba post = pal("goal_post"), shade_c = pal("goal_post_shade");
    // The uprights end below the top third, under the row of captions
    // ("Visitor", "vs", "Home") that the set-up screens put there.
    float bar_y = base_y - H * 0.16f, top_y = base_y - H * 0.40f, half = W * 0.13f;
    float t = std::max(1.0f, W * 0.006f);
    c.fill(capsule({cx, base_y}, {cx, bar_y}, t * 1.3f), whole(c), shade_c);
    c.fill(capsule({cx - half, bar_y}, {cx + half, bar_y}, t), whole(c), post);
    c.fill(capsule({cx - half, bar_y}, {cx - half, top_y}, t * 0.9f), whole(c), post);
    c.fill(capsule({cx + half, bar_y}, {cx + half, top_y}, t * 0.9f), whole(c), post);
    c.fill(rect(cx - t * 2.4f, base_y - H * 0.05f, cx + t * 2.4f, base_y, t * 0.6f), whole(c),
           pal("stands_wall"));
}

static void weather_overlay(Canvas& c, Sky sky) {
    float W = base_w(c), H = base_h(c);
    if (sky == Sky::clear) return;
    Lcg rng(sky == Sky::rain ? 17u : 29u);
    int count = static_cast<int>(W * H / (sky == Sky::rain ? 900.0f : 700.0f));
    for (int i = 0; i < count; ++i) {
        float x = rng.range(0, W), y = rng.range(0, H);
        if (sky == Sky::rain) {
            float l = rng.range(6, 14) * H / 320.0f;
            c.fill(capsule({x, y}, {x - l * 0.35f, y + l}, 0.35f * H / 320.0f),
                   {x - l, y - 1, x + 1, y + l + 1}, pal("rain_sheen", rng.range(0.15f, 0.35f)));
        } else {
            float r = rng.range(0.5f, 1.6f) * H / 320.0f;
            c.fill(circle(x, y, r), {x - r - 1, y - r - 1, x + r + 1, y + r + 1},
                   pal("snow", rng.range(0.45f, 0.9f)));
        }
    }
}

static void stadium(Canvas& c, Sky sky, bool field_level) {
    float W = base_w(c), H = base_h(c);
    // At field level the floodlight towers stand near the edges, clear of
    // the captions over the two side columns of the set-up screens.
    SceneLayout L = field_level ? SceneLayout{0.66f, 0.40f, 0.065f, true}
                                : SceneLayout{0.58f, 0.30f, 0.16f, false};
    c.shade_all([&](float x, float y) { return scene_pixel(x, y, W, H, sky, L); });
    light_banks(c, L);
    if (L.goal_post) goal_post(c, L);
    weather_overlay(c, sky);
}

static void dim(Canvas& c, float k) {
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) c.set(x, y, shade(c.get(x, y), k));
}

static void injury(Canvas& c) {
    stadium(c, Sky::clear, false);
    dim(c, 0.45f);
    float W = base_w(c), H = base_h(c);
    // The first-aid card sits centred above the injury screen's lines of
    // text, which start just below the middle of the screen.
    float s = H * 0.16f, cx = W * 0.5f, cy = H * 0.36f;
    c.fill(rect(cx - s, cy - s, cx + s, cy + s, s * 0.22f), whole(c), pal("ui_white"));
    float a = s * 0.62f, b = s * 0.22f;
    c.fill(unite(rect(cx - a, cy - b, cx + a, cy + b), rect(cx - b, cy - a, cx + b, cy + a)),
           whole(c), pal("medical_red"));
}

static void player_picture(Canvas& c) {
    stadium(c, Sky::clear, true);
    dim(c, 0.55f);
    float W = base_w(c), H = base_h(c);
    // A player with his hands on his helmet, in neutral colours, on the left
    // where the summary panel leaves room.
    TeamColours neutral{rgb255(70, 82, 104), rgb255(235, 235, 235), rgb255(30, 34, 44)};
    Pose p = poses()[3][10];  // hands on the helmet, seen from the front here
    p.view = View::front;
    float k = H * 0.62f / 26.0f;
    draw_figure(c, p, colour_kit(neutral), W * 0.24f - 12 * k, H * 0.94f - 26 * k, k);
}

void add_background_art(DrawerTable& t) {
    t["stadium.jpg"] = [](Canvas& c) { stadium(c, Sky::clear, false); };
    t["stadium_rain.jpg"] = [](Canvas& c) { stadium(c, Sky::rain, false); };
    t["stadium_snow.jpg"] = [](Canvas& c) { stadium(c, Sky::snow, false); };
    t["background_clear.jpeg"] = [](Canvas& c) { stadium(c, Sky::clear, true); };
    t["background_rain.jpeg"] = [](Canvas& c) { stadium(c, Sky::rain, true); };
    t["background_snow.jpeg"] = [](Canvas& c) { stadium(c, Sky::snow, true); };
    t["injury.jpg"] = injury;
    t["player2.jpg"] = player_picture;
}

}  // namespace ag
