// Weather particle definitions ("kvparticles 1", see engine/FORMATS.md), one
// per screen class because positions and speeds are in design units, and the
// two particle textures.
#include "particles.h"

#include <cmath>
#include <cstdio>

#include "art.h"

namespace ag {

static std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

static std::string line(const std::string& key, std::initializer_list<float> values) {
    std::string s = key;
    for (float v : values) s += " " + num(v);
    return s + "\n";
}

std::string particle_text(const std::string& name, int cover_w, int cover_h) {
    // Lengths scale with the screen's height (320 at the smallest class).
    const float W = static_cast<float>(cover_w), H = static_cast<float>(cover_h), k = H / 320.0f;
    std::string s = "kvparticles 1\n";
    if (name == "snowflakes.plist") {
        // The playback sets gravity, speed, angle, sizes and the count; the
        // flakes drift down and to the left, so they are born above and to
        // the right of the screen as well as over it. pos_x and pos_y place
        // the system in the screen.
        s += "texture snowflake.png\n";
        s += line("max_particles", {1200});
        s += line("emission_rate", {400});
        s += line("duration", {-1});
        s += line("life", {3.0f});
        s += line("life_var", {1.0f});
        s += line("speed", {60 * k});
        s += line("speed_var", {25 * k});
        s += line("angle", {250});
        s += line("angle_var", {14});
        s += line("gravity_x", {4 * k});
        s += line("gravity_y", {-12 * k});
        s += line("start_size", {6 * k});
        s += line("start_size_var", {3 * k});
        s += line("end_size", {4 * k});
        s += line("start_color", {1, 1, 1, 0.95f});
        s += line("end_color", {1, 1, 1, 0.35f});
        s += line("pos_x", {W * 0.75f});
        s += line("pos_y", {H * 0.9f});
        s += line("pos_var_x", {W * 0.8f});
        s += line("pos_var_y", {H * 0.45f});
    } else {
        // Rain falls from a line just above the top edge. The playback draws
        // the system at 0.8 and divides the horizontal variance by 0.8, so
        // the line keeps the width given here; it reaches past the right
        // edge because the drops slant to the left. The playback drops the
        // vertical variance.
        s += "texture raindrop.png\n";
        s += line("max_particles", {1200});
        s += line("emission_rate", {900});
        s += line("duration", {-1});
        s += line("life", {1.2f});
        s += line("life_var", {0.3f});
        s += line("speed", {420 * k});
        s += line("speed_var", {60 * k});
        s += line("angle", {250});
        s += line("angle_var", {4});
        s += line("gravity_x", {0});
        s += line("gravity_y", {-80 * k});
        s += line("start_size", {14 * k});
        s += line("start_size_var", {4 * k});
        s += line("end_size", {12 * k});
        s += line("start_color", {0.75f, 0.82f, 0.9f, 0.55f});
        s += line("end_color", {0.75f, 0.82f, 0.9f, 0.25f});
        s += line("pos_x", {W * 0.5f + 120 * k});
        s += line("pos_y", {H + 8 * k});
        s += line("pos_var_x", {W * 0.5f + 160 * k});
        s += line("pos_var_y", {0});
    }
    return s;
}

void draw_snowflake(Canvas& c) {
    float r = base_w(c) / 2;
    c.fill(circle(r, r, r), whole(c), [r](float x, float y) {
        float t = std::clamp(std::hypot(x - r, y - r) / r, 0.0f, 1.0f);
        return Rgba{1, 1, 1, std::clamp(1.25f * (1.0f - t * t * t), 0.0f, 1.0f)};
    });
}

void draw_raindrop(Canvas& c) {
    // A streak along the direction of fall (250 degrees, down and a little
    // to the left), across the square the particle is drawn in.
    float w = base_w(c), h = base_h(c);
    Vec a{w * 0.62f, h * 0.06f}, b{w * 0.38f, h * 0.94f};
    c.fill(taper(a, b, 0.4f, 1.3f), whole(c), [=](float, float y) {
        return Rgba{1, 1, 1, 0.35f + 0.65f * (y / h)};
    });
}

}  // namespace ag
