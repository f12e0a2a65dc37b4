// Figures in the playback's view: seen from above the near sideline, so they
// stand upright, feet at the bottom of the frame. The playback places a
// figure by the centre of its frame and the carrier's ring 12 units lower,
// which is where the feet are. A figure is drawn once per frame into
// material weights (how much of the jersey, the trim, the helmet ... colour
// each pixel takes); painting a team's colours is then a weighted sum, so 64
// textures cost little more than one.
#include "player_art.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "asset_list.h"
#include "parallel.h"
#include "sheet.h"

namespace ag {

// ---------------------------------------------------------------- pose table

static Vec parse_point(const std::string& s, const std::string& where) {
    size_t comma = s.find(',');
    if (comma == std::string::npos)
        throw std::runtime_error(where + ": expected x,y but found " + s);
    // The point is split at the first comma, so "12,5.5" gives x 12 and y 5.5; spaces around the
    // comma are impossible because the caller has already split the line on them.
    return {std::stof(s.substr(0, comma)), std::stof(s.substr(comma + 1))};
}

// Reads one frame or mirror rule per line, then applies the mirrors, then insists that every group
// and frame has been filled. Callers can therefore index the returned table without checking for
// gaps.
PoseTable read_poses(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the pose table " + path);
    PoseTable table{};
    bool seen[kGroups][kFramesPerGroup] = {};
    std::vector<std::pair<int, int>> mirrors;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string where = path + ":" + std::to_string(n);
        std::istringstream ss(line);
        std::vector<std::string> f;
        for (std::string w; ss >> w;) f.push_back(w);
        // Extraction with >> never yields an empty word, so once the list is known to be non-empty
        // its first word has a first character to test.
        if (f.empty() || f[0][0] == '#') continue;
        if (f[0] == "mirror") {
            if (f.size() != 3) throw std::runtime_error(where + ": mirror takes two groups");
            // Mirrors are only collected here and applied after the last line, so a mirror line
            // may stand above the frames it copies.
            mirrors.emplace_back(std::stoi(f[1]), std::stoi(f[2]));
            continue;
        }
        // Group, frame and view take three fields and the eleven joints one each, which makes 14;
        // anything from index 14 on is a flag.
        if (f.size() < 14) throw std::runtime_error(where + ": a frame needs 14 fields");
        int g = std::stoi(f[0]), k = std::stoi(f[1]);
        if (g < 0 || g >= kGroups || k < 0 || k >= kFramesPerGroup)
            throw std::runtime_error(where + ": no such frame");
        Pose p;
        if (f[2] == "side")
            p.view = View::side;
        else if (f[2] == "front")
            p.view = View::front;
        else if (f[2] == "back")
            p.view = View::back;
        else
            throw std::runtime_error(where + ": unknown view " + f[2]);
        // The order of these pointers is the column order of the file: field 3 is the head and
        // field 13 the far foot. Reordering them would silently swap limbs in every pose.
        Vec* joints[] = {&p.head,      &p.shoulders, &p.hips,     &p.near_elbow,
                         &p.near_hand, &p.far_elbow, &p.far_hand, &p.near_knee,
                         &p.near_foot, &p.far_knee,  &p.far_foot};
        for (int j = 0; j < 11; ++j) *joints[j] = parse_point(f[3 + j], where);
        for (size_t j = 14; j < f.size(); ++j) {
            if (f[j] == "bare")
                p.bare = true;
            else if (f[j].rfind("helmet=", 0) == 0) {
                p.held = true;
                p.helmet_at = parse_point(f[j].substr(7), where);
            } else
                throw std::runtime_error(where + ": unknown flag " + f[j]);
        }
        // A second line for the same frame replaces the first one.
        table[g][k] = p;
        seen[g][k] = true;
    }
    for (auto [to, from] : mirrors) {
        if (to < 0 || to >= kGroups || from < 0 || from >= kGroups)
            throw std::runtime_error(path + ": bad mirror");
        for (int k = 0; k < kFramesPerGroup; ++k) {
            if (!seen[from][k]) throw std::runtime_error(path + ": mirror of a missing frame");
            // The joints are copied unchanged and only the flag is set; the left-right swap
            // happens on the finished pixels in write_player_sheets. Marking the target as seen
            // lets it pass the check below, and lets a later mirror copy from it.
            table[to][k] = table[from][k];
            table[to][k].mirrored = true;
            seen[to][k] = true;
        }
    }
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < kFramesPerGroup; ++k)
            if (!seen[g][k])
                throw std::runtime_error(path + ": frame " + std::to_string(g) + "_" +
                                         std::to_string(k) + " is missing");
    return table;
}

// ---------------------------------------------------------------- materials

enum Mat { J, T, P, H, HS, M, K, S, G, O, W, X, kMats };

// What a shape puts on a pixel: up to two materials with their weights, where a negative m2 means
// there is no second one. The weights need not add up to 1. MatCanvas::colour divides by coverage
// and not by their sum, so a total below 1 comes out darker.
struct Paint {
    int m1 = J;
    float w1 = 1;
    int m2 = -1;
    float w2 = 0;
};
// One material at a given strength: shade_k 0.78 gives 78 percent of each colour channel without
// making the pixel any more transparent.
static Paint solid(int m, float shade_k = 1.0f) {
    return {m, shade_k, -1, 0};
}

/// Per-pixel weights of each material, premultiplied by coverage.
class MatCanvas {
  public:
    // Scale is pixels per drawing unit. The weights lie pixel by pixel, kMats floats in a row, so
    // a 24 x 28 canvas holds 672 coverage values and 672 * kMats weights.
    MatCanvas(int w, int h, float scale)
        : w_(w),
          h_(h),
          s_(scale),
          wt_(static_cast<size_t>(w) * h * kMats, 0.0f),
          a_(static_cast<size_t>(w) * h, 0.0f) {}
    int w() const { return w_; }
    int h() const { return h_; }

    template <class PaintAt>
    void fill(const Sdf& sdf, Box bb, PaintAt paint_at) {
        for_coverage(w_, h_, s_, bb, sdf, [&](int x, int y, float cov, float bx, float by) {
            Paint p = paint_at(bx, by);
            float* wt = &wt_[(static_cast<size_t>(y) * w_ + x) * kMats];
            float k = 1.0f - cov;
            // The new shape goes over the old ones, so every material already there fades by the
            // uncovered share, not just the one being painted. With coverage 0.5 on a full pixel
            // the old weights halve and the total coverage stays at 0.5 + 1 * 0.5 = 1. This makes
            // the order of fill calls the stacking order.
            for (int m = 0; m < kMats; ++m) wt[m] *= k;
            wt[p.m1] += cov * p.w1;
            if (p.m2 >= 0) wt[p.m2] += cov * p.w2;
            float& a = a_[static_cast<size_t>(y) * w_ + x];
            a = cov + a * k;
        });
    }
    void fill(const Sdf& sdf, Box bb, Paint p) {
        fill(sdf, bb, [p](float, float) { return p; });
    }

    /// A rim of the outline material around the figure, under it.
    void outline(float radius) {
        // The kernel is a soft disc, 1 in the middle and falling to 0 over one pixel at the
        // border. For radius 0.55 at scale 2, r is 1.1 and ri is 2: direct neighbours get 0.6,
        // diagonal ones about 0.19, and pixels two away get 0.
        float r = radius * s_;
        int ri = static_cast<int>(std::ceil(r));
        int side = 2 * ri + 1;
        std::vector<float> kernel(static_cast<size_t>(side) * side);
        for (int dy = -ri; dy <= ri; ++dy)
            for (int dx = -ri; dx <= ri; ++dx)
                kernel[(dy + ri) * side + dx + ri] = std::clamp(
                    r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
        // Only the painted area and its rim.
        int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (a_[static_cast<size_t>(y) * w_ + x] > 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        // x1 is still -1 when no pixel has coverage, so an empty canvas gets no rim. Otherwise the
        // box grows by the kernel's reach and is cut to the canvas.
        if (x1 < 0) return;
        x0 = std::max(0, x0 - ri);
        y0 = std::max(0, y0 - ri);
        x1 = std::min(w_ - 1, x1 + ri);
        y1 = std::min(h_ - 1, y1 + ri);
        // The result goes to its own buffer because the search below must read the figure's
        // original coverage; writing into a_ at once would let the rim grow from itself.
        std::vector<float> rim(a_.size(), 0.0f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float best = 0;
                for (int dy = -ri; dy <= ri; ++dy) {
                    int yy = y + dy;
                    if (yy < 0 || yy >= h_) continue;
                    for (int dx = -ri; dx <= ri; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= w_) continue;
                        best = std::max(best, a_[static_cast<size_t>(yy) * w_ + xx] *
                                                  kernel[(dy + ri) * side + dx + ri]);
                    }
                }
                rim[static_cast<size_t>(y) * w_ + x] = best;
            }
        for (size_t i = 0; i < a_.size(); ++i) {
            // Only the share of the pixel that is still uncovered takes the outline, which puts
            // the rim underneath: a pixel with coverage 0.4 and rim 1 gains 0.6. This has to come
            // after all the fills, since a later shape would cover the rim.
            float add = rim[i] * (1.0f - a_[i]);
            wt_[i * kMats + O] += add;
            a_[i] += add;
        }
    }

    // Swaps each pixel of the left half with its partner on the right, coverage and weights
    // together so they keep matching. In an odd width the middle column stays where it is.
    void flip_x() {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_ / 2; ++x) {
                size_t i = static_cast<size_t>(y) * w_ + x,
                       j = static_cast<size_t>(y) * w_ + (w_ - 1 - x);
                std::swap(a_[i], a_[j]);
                for (int m = 0; m < kMats; ++m) std::swap(wt_[i * kMats + m], wt_[j * kMats + m]);
            }
    }

    /// Paints the colours (one per material) into a picture.
    Image colour(const std::array<Rgba, kMats>& c) const {
        Image img(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                size_t i = static_cast<size_t>(y) * w_ + x;
                float a = a_[i];
                uint8_t a8 =
                    static_cast<uint8_t>(std::clamp(static_cast<int>(a * 255.0f + 0.5f), 0, 255));
                // Coverage under about 0.002 rounds to 0 and is skipped, which also keeps the
                // divisions by a below away from zero.
                if (a8 == 0) continue;
                float r = 0, g = 0, b = 0;
                for (int m = 0; m < kMats; ++m) {
                    float wgt = wt_[i * kMats + m];
                    r += wgt * c[m].r;
                    g += wgt * c[m].g;
                    b += wgt * c[m].b;
                }
                uint8_t* o = img.at(x, y);
                // The weights carry the coverage, so dividing by a gives back the plain colour
                // beside a separate alpha. A jersey red of 0.8 at coverage 0.5 sums to 0.4, and
                // 0.4 / 0.5 * 255 gives 204. The clamp catches sums that pass 1, as a shade above
                // 1 can cause.
                o[0] = static_cast<uint8_t>(
                    std::clamp(static_cast<int>(r / a * 255.0f + 0.5f), 0, 255));
                o[1] = static_cast<uint8_t>(
                    std::clamp(static_cast<int>(g / a * 255.0f + 0.5f), 0, 255));
                o[2] = static_cast<uint8_t>(
                    std::clamp(static_cast<int>(b / a * 255.0f + 0.5f), 0, 255));
                o[3] = a8;
            }
        return img;
    }

  private:
    int w_, h_;
    float s_;
    std::vector<float> wt_, a_;
};

// ---------------------------------------------------------------- the body

struct Xform {
    // Maps pose units to canvas units: with ox 10 and k 2, a joint at x 12 lands at 34. The same k
    // sizes all body parts, so a figure keeps its proportions.
    float ox, oy, k;
    Vec operator()(Vec p) const { return {ox + p.x * k, oy + p.y * k}; }
};

// The extra unit beyond the radius leaves room for the soft edge of the shape, which a tight box
// would cut off.
static Box box2(Vec a, Vec b, float r) {
    return box_of_points({a, b}, r + 1.0f);
}

// Both halves use r1 at the joint b, so the thickness runs on without a step there. The lower half
// is painted second and covers the end of the upper one.
static void limb(MatCanvas& mc, Vec a, Vec b, Vec c, float r0, float r1, float r2, Paint upper,
                 Paint lower) {
    mc.fill(taper(a, b, r0, r1), box2(a, b, std::max(r0, r1)), upper);
    mc.fill(taper(b, c, r1, r2), box2(b, c, std::max(r1, r2)), lower);
}

/// A dark edge laid under a limb or the head where it crosses the body, so
/// the parts read apart at a few pixels' size.
static void edge(MatCanvas& mc, Vec a, Vec b, float r, float k) {
    // The part drawn next must cover all but the outer 0.45 * k of this shape; what is left
    // showing is the dark line. For a sleeve of radius 1.3 at k 1 the edge has radius 1.75.
    mc.fill(capsule(a, b, r + 0.45f * k), box2(a, b, r + 0.5f * k), Paint{O, 0.75f, -1, 0});
}

/// An arm: sleeve with a trim band, bare forearm, hand.
static void arm(MatCanvas& mc, Vec shoulder, Vec elbow, Vec hand, float k, float shade_k,
                bool striped, const std::function<Paint(float, float)>& jersey, bool edged) {
    Paint skin = solid(K, shade_k);
    if (edged) {
        // Both edges go down before the sleeve and the forearm; laying the forearm's edge later
        // would draw a dark ring across the sleeve at the elbow.
        edge(mc, shoulder, elbow, 1.3f * k, k);
        edge(mc, elbow, hand, 1.0f * k, k);
    }
    auto sleeve = [&](float x, float y) {
        Paint p = jersey(x, y);
        // Scaling w1 alone is enough because the jersey paints made in body() use a single
        // material.
        p.w1 *= shade_k;
        return p;
    };
    mc.fill(taper(shoulder, elbow, 1.4f * k, 1.2f * k), box2(shoulder, elbow, 1.4f * k), sleeve);
    // A striped shirt already mixes jersey and trim along the sleeve, so the band is left out.
    // Otherwise it covers the stretch from 66 to 84 percent of the way to the elbow, leaving the
    // sleeve's end in the jersey colour.
    if (!striped) {
        Vec b0 = lerp(shoulder, elbow, 0.66f), b1 = lerp(shoulder, elbow, 0.84f);
        mc.fill(capsule(b0, b1, 1.28f * k), box2(b0, b1, 1.3f * k), solid(T, shade_k));
    }
    mc.fill(taper(elbow, hand, 1.05f * k, 0.9f * k), box2(elbow, hand, 1.1f * k), skin);
    mc.fill(circle(hand.x, hand.y, 1.0f * k), box2(hand, hand, 1.0f * k), skin);
}

// Draws from the hip down and finishes with the shoe, so each part covers the end of the one
// before. A shade_k below 1 darkens the whole leg, which body() uses to set the far leg back.
static void leg(MatCanvas& mc, Vec hip, Vec knee, Vec foot, float k, float shade_k, View view,
                float dir, bool edged) {
    if (edged) {
        edge(mc, hip, knee, 1.6f * k, k);
        edge(mc, knee, foot, 1.2f * k, k);
    }
    limb(mc, hip, knee, foot, 1.75f * k, 1.35f * k, 1.05f * k, solid(P, shade_k),
         solid(G, shade_k));
    // The pants end just below the knee.
    Vec kb = lerp(knee, foot, 0.12f);
    // This short piece repaints the top of the sock, 12 percent of the way from knee to foot, and
    // is slightly wider than the knee radius of 1.35 * k so that it hides the joint.
    mc.fill(capsule(knee, kb, 1.38f * k), box2(knee, kb, 1.4f * k), solid(P, shade_k));
    if (view == View::side) {
        // In the side view the shoe reaches forward along dir; in the other views it is shorter
        // and only moves down, since y grows downwards.
        Vec toe{foot.x + 0.7f * k * dir, foot.y + 0.25f * k};
        mc.fill(ellipse(toe.x, toe.y, 1.65f * k, 0.85f * k), box2(toe, toe, 1.7f * k),
                solid(S, shade_k));
    } else {
        Vec toe{foot.x, foot.y + 0.45f * k};
        mc.fill(ellipse(toe.x, toe.y, 1.15f * k, 0.95f * k), box2(toe, toe, 1.2f * k),
                solid(S, shade_k));
    }
}

// The shell comes first, then its shine, stripe and face mask on top. The radius r sizes the
// shell, while k sizes and places the details, so a smaller helmet needs both reduced together.
static void helmet(MatCanvas& mc, Vec c, float r, View view, float dir, float k) {
    mc.fill(circle(c.x, c.y, r), box2(c, c, r), solid(H));
    // Shine on the upper back of the shell.
    Vec shine{c.x - 1.1f * k * (view == View::side ? dir : 1.0f), c.y - 1.5f * k};
    mc.fill(ellipse(shine.x, shine.y, 1.1f * k, 0.7f * k), box2(shine, shine, 1.2f * k),
            Paint{H, 0.45f, W, 0.55f});
    if (view == View::side) {
        std::vector<Vec> stripe;
        for (int i = 0; i <= 10; ++i) {
            // Angles run from 200 to 340 degrees with y pointing down, so 270 is the top. At i = 5
            // the point is straight above the centre, at a distance of r - 0.7 * k, and the stripe
            // arches over the shell just inside its border.
            float a = (200.0f + 140.0f * i / 10) * 3.14159265f / 180.0f;
            stripe.push_back(
                {c.x + (r - 0.7f * k) * std::cos(a), c.y + (r - 0.7f * k) * std::sin(a)});
        }
        mc.fill(polyline(stripe, 0.42f * k), box2(c, c, r), solid(HS));
        mc.fill(circle(c.x - 0.4f * k * dir, c.y + 0.5f * k, 0.6f * k), box2(c, c, r), solid(O));
        std::vector<Vec> mask = {{c.x + 2.4f * k * dir, c.y - 0.4f * k},
                                 {c.x + 3.9f * k * dir, c.y + 0.6f * k},
                                 {c.x + 3.4f * k * dir, c.y + 2.5f * k},
                                 {c.x + 1.6f * k * dir, c.y + 3.0f * k}};
        // The mask reaches 3.9 * k from the centre, beyond the shell's usual 3.7 * k, so its box
        // is built from its own points and not from the shell's radius.
        mc.fill(polyline(mask, 0.48f * k), box_of_points(mask, 1.0f * k), solid(M));
    } else if (view == View::front) {
        // Skin at 0.55 strength reads as a face in the shadow of the helmet. It has to lie under
        // the stripe and the bars that follow.
        mc.fill(ellipse(c.x, c.y + 1.3f * k, 2.3f * k, 1.7f * k), box2(c, c, r), solid(K, 0.55f));
        mc.fill(capsule({c.x, c.y - r + 0.3f * k}, {c.x, c.y - 0.8f * k}, 0.5f * k), box2(c, c, r),
                solid(HS));
        std::vector<Sdf> bars = {
            capsule({c.x - 2.5f * k, c.y + 0.9f * k}, {c.x + 2.5f * k, c.y + 0.9f * k}, 0.42f * k),
            capsule({c.x - 2.0f * k, c.y + 2.3f * k}, {c.x + 2.0f * k, c.y + 2.3f * k}, 0.42f * k),
            capsule({c.x, c.y + 0.4f * k}, {c.x, c.y + 2.9f * k}, 0.36f * k)};
        for (const Sdf& b : bars) mc.fill(b, box2(c, c, r + 0.5f * k), solid(M));
    } else {
        // Seen from behind there is no face opening, so the stripe runs from the crown nearly down
        // to the neck.
        mc.fill(capsule({c.x, c.y - r + 0.3f * k}, {c.x, c.y + r - 0.6f * k}, 0.5f * k),
                box2(c, c, r), solid(HS));
    }
}

// The head is a skin disc with a second, slightly larger disc over it, cut off by a rectangle.
// That upper part is a cap or hair depending on the flag; from the back it reaches 1.2 * k below
// the centre, in other views it stops 0.3 * k above it.
static void bare_head(MatCanvas& mc, Vec c, float r, View view, float dir, float k, bool cap) {
    mc.fill(circle(c.x, c.y, r * 0.86f), box2(c, c, r), solid(K));
    Sdf top =
        intersect(circle(c.x, c.y, r * 0.9f), rect(c.x - r, c.y - r, c.x + r, c.y - 0.3f * k));
    if (view == View::back)
        top =
            intersect(circle(c.x, c.y, r * 0.9f), rect(c.x - r, c.y - r, c.x + r, c.y + 1.2f * k));
    mc.fill(top, box2(c, c, r), cap ? solid(H) : solid(X));
    // The test is on the figure's size k and not on the canvas scale. The player sheets always
    // draw with k = 1, so their bare heads have no face at any resolution.
    if (view == View::front && k >= 2.0f) {
        // Large pictures show a face: eyes and a mouth.
        for (float dx : {-1.0f, 1.0f}) {
            Vec e{c.x + dx * 0.95f * k, c.y + 0.35f * k};
            mc.fill(circle(e.x, e.y, 0.32f * k), box2(e, e, 0.4f * k), solid(O));
        }
        Vec m0{c.x - 0.8f * k, c.y + 1.6f * k}, m1{c.x + 0.8f * k, c.y + 1.6f * k};
        mc.fill(capsule(m0, m1, 0.16f * k), box2(m0, m1, 0.3f * k), solid(O, 0.8f));
        if (cap) {
            Vec b0{c.x - 2.6f * k, c.y - 0.55f * k}, b1{c.x + 2.6f * k, c.y - 0.55f * k};
            mc.fill(capsule(b0, b1, 0.35f * k), box2(b0, b1, 0.4f * k), solid(H, 0.85f));
        }
    }
    if (cap && view == View::side) {
        Vec bill{c.x + 2.2f * k * dir, c.y - 0.6f * k};
        mc.fill(ellipse(bill.x, bill.y, 1.6f * k, 0.45f * k), box2(bill, bill, 1.7f * k),
                solid(H, 0.9f));
    }
}

// Paints one whole figure in stacking order, later parts over earlier ones, and closes with the
// rim. Swapping two calls changes which limb appears in front.
static void body(MatCanvas& mc, const Pose& p0, const Xform& X, bool striped, bool cap) {
    const float k = X.k;
    // The side view is always drawn facing right; figures facing left come from flipping the
    // finished canvas.
    const float dir = 1.0f;
    Pose p = p0;
    Vec* joints[] = {&p.head,      &p.shoulders, &p.hips,     &p.near_elbow,
                     &p.near_hand, &p.far_elbow, &p.far_hand, &p.near_knee,
                     &p.near_foot, &p.far_knee,  &p.far_foot, &p.helmet_at};
    // The joints of the local copy are moved to canvas units here, so everything below works in
    // those units and the caller's pose stays as it was.
    for (Vec* j : joints) *j = X(*j);

    float stripe_w = 1.1f * k;
    std::function<Paint(float, float)> jersey = [&](float x, float) {
        if (!striped) return solid(J);
        // Stripes are counted from the figure's own origin, so they stay put on the body wherever
        // it is drawn. At k 1, an offset of 12 gives band 10, jersey, and 12.5 gives band 11,
        // trim. Left of the origin band -1 leaves a remainder of -1, which still counts as odd, so
        // the alternation holds.
        int band = static_cast<int>(std::floor((x - X.ox) / stripe_w));
        return solid(band % 2 ? T : J);
    };

    if (p.view == View::side) {
        Vec sh_joint = p.shoulders + Vec{0, 0.9f * k};
        // The far leg and arm go first at 0.78 strength, then the torso hides their upper ends,
        // and the near limbs come last with edges. The far ones need no edge because they lie
        // behind the body.
        leg(mc, p.hips, p.far_knee, p.far_foot, k, 0.78f, p.view, dir, false);
        arm(mc, sh_joint, p.far_elbow, p.far_hand, k, 0.78f, striped, jersey, false);
        mc.fill(taper(p.shoulders, p.hips, 2.9f * k, 2.3f * k), box2(p.shoulders, p.hips, 3.0f * k),
                jersey);
        Vec waist = lerp(p.shoulders, p.hips, 0.72f);
        // The pants cover the last 28 percent of the torso, a little wider than the jersey at the
        // hips so no jersey shows beside them.
        mc.fill(taper(waist, p.hips, 2.45f * k, 2.4f * k), box2(waist, p.hips, 2.6f * k), solid(P));
        Vec pad = p.shoulders + Vec{0, 0.7f * k};
        mc.fill(ellipse(pad.x, pad.y, 3.0f * k, 2.0f * k), box2(pad, pad, 3.1f * k), jersey);
        leg(mc, p.hips, p.near_knee, p.near_foot, k, 1.0f, p.view, dir, true);
        arm(mc, sh_joint, p.near_elbow, p.near_hand, k, 1.0f, striped, jersey, true);
    } else {
        Vec hip_l = p.hips + Vec{-1.5f * k, 0.3f * k}, hip_r = p.hips + Vec{1.5f * k, 0.3f * k};
        // In the front and back views the near joints belong to the limbs on the left of the
        // picture and the far joints to those on the right, so both sides get equal shading. Only
        // the second leg is edged, to part it from the first.
        leg(mc, hip_l, p.near_knee, p.near_foot, k, 0.95f, p.view, dir, false);
        leg(mc, hip_r, p.far_knee, p.far_foot, k, 0.95f, p.view, dir, true);
        mc.fill(taper(p.shoulders, p.hips, 3.6f * k, 2.9f * k), box2(p.shoulders, p.hips, 3.7f * k),
                jersey);
        Vec waist = lerp(p.shoulders, p.hips, 0.72f);
        mc.fill(taper(waist, p.hips, 3.2f * k, 3.0f * k), box2(waist, p.hips, 3.3f * k), solid(P));
        Vec pad = p.shoulders + Vec{0, 0.9f * k};
        mc.fill(ellipse(pad.x, pad.y, 4.8f * k, 2.3f * k), box2(pad, pad, 4.9f * k), jersey);
        if (!striped) {
            // The number: on the chest facing the camera, larger on the back.
            Vec n = p.shoulders + Vec{0, 3.3f * k};
            float hw = (p.view == View::back ? 1.7f : 1.3f) * k,
                  hh = (p.view == View::back ? 1.6f : 1.3f) * k;
            // The number is a plain rounded block in the trim colour, not digits. Striped shirts
            // skip it.
            mc.fill(rect(n.x - hw, n.y - hh, n.x + hw, n.y + hh, 0.5f * k), box2(n, n, 2.0f * k),
                    solid(T));
        }
        Vec sh_l = p.shoulders + Vec{-3.7f * k, 1.0f * k},
            sh_r = p.shoulders + Vec{3.7f * k, 1.0f * k};
        arm(mc, sh_l, p.near_elbow, p.near_hand, k, 1.0f, striped, jersey, true);
        arm(mc, sh_r, p.far_elbow, p.far_hand, k, 1.0f, striped, jersey, true);
    }
    // A capsule with equal ends is a disc. Its radius follows the head that comes next: 2.85 fits
    // the bare head, drawn at 3.3 * 0.86 = 2.84, and 3.7 fits the helmet.
    edge(mc, p.head, p.head, (p.bare ? 2.85f : 3.7f) * k, k);
    if (p.bare)
        bare_head(mc, p.head, 3.3f * k, p.view, dir, k, cap);
    else
        helmet(mc, p.head, 3.7f * k, p.view, dir, k);
    // Drawn last so the carried helmet lies over the hand and body. A radius of 3.0 with details
    // at 0.8 is a ratio of 3.75, close to the 3.7 of a worn helmet, so it looks the same but
    // smaller.
    if (p.held) helmet(mc, p.helmet_at, 3.0f * k, View::side, dir, k * 0.8f);
    // The rim stays about a pixel of the 1x frame, however large the figure.
    mc.outline(0.55f * std::clamp(k, 1.0f, 2.5f));
}

// ---------------------------------------------------------------- kits

static std::array<Rgba, kMats> kit_colours(const Kit& kit) {
    // Fills one entry for each material in Mat. A material added there needs a line here too, or
    // its weights will be painted with the default colour.
    std::array<Rgba, kMats> c{};
    c[J] = kit.jersey;
    c[T] = kit.trim;
    c[P] = kit.pants;
    c[H] = kit.helmet;
    c[HS] = kit.stripe;
    c[M] = pal("facemask");
    c[K] = pal("skin");
    c[S] = pal("shoe");
    c[G] = kit.sock;
    c[O] = pal("outline");
    c[W] = pal("ui_white");
    c[X] = shade(pal("shoe"), 2.0f);
    return c;
}

/// A colour that shows against the jersey: the label colour, or black or
/// white when the label colour is too close to the jersey.
static Rgba contrast_with(Rgba fill, Rgba wanted) {
    auto lum = [](Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Brightness must differ by more than 0.25. A dark blue of (0.1, 0.1, 0.4) has 0.13 and a dark
    // green of (0.1, 0.3, 0.1) has 0.22, too close, so the result is near-white because the fill
    // is below 0.5.
    if (std::abs(lum(fill) - lum(wanted)) > 0.25f) return wanted;
    return lum(fill) > 0.5f ? rgb255(20, 20, 24) : rgb255(250, 250, 250);
}

Kit colour_kit(const TeamColours& t) {
    Kit k;
    k.jersey = t.button;
    k.trim = contrast_with(t.button, t.label);
    k.pants = pal("pants_colour_kit");
    k.helmet = t.button;
    k.stripe = k.trim;
    k.sock = t.button;
    return k;
}

Kit white_kit(const TeamColours& t) {
    Kit k;
    k.jersey = pal("ref_white");
    // The two contrast checks have different backgrounds: the trim lies on the white jersey, the
    // stripe on a helmet in the team's button colour. One shared colour could vanish on either.
    k.trim = contrast_with(k.jersey, t.button);
    k.pants = t.button;
    k.helmet = t.button;
    k.stripe = contrast_with(t.button, t.label);
    k.sock = pal("ref_white");
    return k;
}

Kit official_kit() {
    Kit k;
    k.jersey = pal("ref_white");
    k.trim = pal("ref_black");
    k.pants = pal("ref_pants");
    k.helmet = pal("ref_cap");
    k.stripe = pal("ref_cap");
    k.sock = pal("ref_black");
    // This flag does more than stripe the shirt: draw_figure also passes it on as the cap flag,
    // and it drops the number and the sleeve bands.
    k.striped = true;
    return k;
}

void draw_figure(Canvas& c, const Pose& pose, const Kit& kit, float ox, float oy, float k) {
    // Work on the figure's own box (the frame scaled, with room for the rim).
    const float s = c.scale();
    // The frame is 24 x 28 units, and 4 * k is added on each side. With scale 1, ox 10 and k 2 the
    // columns run from 2 to 66, then are clamped to the canvas; a figure wholly outside it draws
    // nothing.
    int px0 = std::max(0, static_cast<int>(std::floor((ox - 4 * k) * s)));
    int py0 = std::max(0, static_cast<int>(std::floor((oy - 4 * k) * s)));
    int px1 = std::min(c.w(), static_cast<int>(std::ceil((ox + 28 * k) * s)));
    int py1 = std::min(c.h(), static_cast<int>(std::ceil((oy + 32 * k) * s)));
    if (px1 <= px0 || py1 <= py0) return;
    MatCanvas mc(px1 - px0, py1 - py0, s);
    // Subtracting px0 / s moves the origin into the small canvas while keeping its fraction of a
    // pixel, so the figure lands exactly where it would on the full one.
    body(mc, pose, {ox - px0 / s, oy - py0 / s, k}, kit.striped, kit.striped);
    Image img = mc.colour(kit_colours(kit));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = img.at(x, y);
            if (!p[3]) continue;
            float a = p[3] / 255.0f;
            float* d = c.px(px0 + x, py0 + y);
            float kk = 1 - a;
            // The picture holds plain colour, so it is multiplied by its alpha here before going
            // over the canvas, whose pixels are blended as colour already multiplied by alpha.
            d[0] = p[0] / 255.0f * a + d[0] * kk;
            d[1] = p[1] / 255.0f * a + d[1] * kk;
            d[2] = p[2] / 255.0f * a + d[2] * kk;
            d[3] = a + d[3] * kk;
        }
}

// ---------------------------------------------------------------- sheets

static constexpr int kFrameW = 24, kFrameH = 28, kCellPad = 2;

// For each resolution, draws all frames once, writes the two index files, then colours and saves
// two textures per team set. Index and textures use the same cell arithmetic, so a change to one
// must be made in the other.
void write_player_sheets(const std::string& share, const PoseTable& poses,
                         const std::vector<TeamColours>& sets) {
    for (const Resolution& r : resolutions_for("anim")) {
        const int s = r.scale;
        const int fw = kFrameW * s, fh = kFrameH * s;
        // The padding is in pixels and does not grow with the scale. At scale 2 a frame is 48 x 56
        // and a cell 52 x 60, so frame 3 of group 1 starts at x 3 * 52 + 2 = 158 and y 60 + 2 =
        // 62.
        const int cw = fw + 2 * kCellPad, ch = fh + 2 * kCellPad;
        std::vector<MatCanvas> frames;
        frames.reserve(kGroups * kFramesPerGroup);
        for (int g = 0; g < kGroups; ++g)
            for (int f = 0; f < kFramesPerGroup; ++f) {
                MatCanvas mc(fw, fh, static_cast<float>(s));
                body(mc, poses[g][f], {0, 0, 1}, false, false);
                // The flip comes after body(), so the rim and the shading are mirrored along with
                // the limbs.
                if (poses[g][f].mirrored) mc.flip_x();
                frames.push_back(std::move(mc));
            }
        std::string dir = share + "/images_players/" + r.folder;
        std::string index[2];
        for (int team = 0; team < 2; ++team) {
            index[team] = std::string("kvsheet 1\ntexture ") +
                          (team == 0 ? "set_0_color.png" : "set_1_white.png") + "\n";
            for (int g = 0; g < kGroups; ++g)
                for (int f = 0; f < kFramesPerGroup; ++f)
                    index[team] += "frame players" + std::to_string(team + 1) + "_" +
                                   std::to_string(g) + "_" + std::to_string(f) + ".png " +
                                   std::to_string(f * cw + kCellPad) + " " +
                                   std::to_string(g * ch + kCellPad) + " " + std::to_string(fw) +
                                   " " + std::to_string(fh) + "\n";
        }
        write_text(dir + "/colorset.plist", index[0]);
        write_text(dir + "/whiteset.plist", index[1]);
        // Even jobs make the coloured kit and odd ones the white kit: job 5 is set 2, style 1, and
        // writes set_2_white.png. The jobs share frames but only read them, and each has its own
        // texture and file name. Capturing by reference works because parallel_for returns only
        // after all jobs have ended.
        parallel_for(sets.size() * 2, [&](size_t job) {
            size_t n = job / 2;
            int style = static_cast<int>(job % 2);
            auto colours = kit_colours(style == 0 ? colour_kit(sets[n]) : white_kit(sets[n]));
            Image tex(kFramesPerGroup * cw, kGroups * ch);
            for (int g = 0; g < kGroups; ++g)
                for (int f = 0; f < kFramesPerGroup; ++f)
                    blit(tex, frames[g * kFramesPerGroup + f].colour(colours), f * cw + kCellPad,
                         g * ch + kCellPad);
            write_png(
                dir + "/set_" + std::to_string(n) + (style == 0 ? "_color.png" : "_white.png"),
                tex);
        });
    }
}

// ---------------------------------------------------------------- officials

static Pose official(bool touchdown) {
    // Coordinates use the same 24 x 28 frame as the pose table, but the pose is built here and
    // does not need the table to be loaded. The legs are shared; only the arms depend on the
    // signal.
    Pose p;
    p.view = View::front;
    p.bare = true;
    p.head = {12, 5.0f};
    p.shoulders = {12, 9.6f};
    p.hips = {12, 17.0f};
    p.near_knee = {10.4f, 21.6f};
    p.near_foot = {10.0f, 26.0f};
    p.far_knee = {13.6f, 21.6f};
    p.far_foot = {14.0f, 26.0f};
    if (touchdown) {
        // Both arms straight up: the touchdown signal.
        p.near_elbow = {7.8f, 5.6f};
        p.near_hand = {8.0f, 1.4f};
        p.far_elbow = {16.2f, 5.6f};
        p.far_hand = {16.0f, 1.4f};
    } else {
        p.near_elbow = {7.6f, 13.0f};
        p.near_hand = {8.0f, 16.6f};
        p.far_elbow = {17.4f, 7.4f};
        p.far_hand = {20.0f, 4.4f};
    }
    return p;
}

static void referee(Canvas& c, bool touchdown) {
    float w = base_w(c), h = base_h(c);
    // The pose spans about 24 x 27 units; fit it to the picture's height.
    float k = std::min(w / 24.5f, h / 27.5f);
    float ox = (w - 24 * k) / 2, oy = h - 26.9f * k;
    Pose p = official(touchdown);
    if (!touchdown) {
        // The flag thrown: yellow cloth trailing from the raised hand.
        Vec hand{ox + p.far_hand.x * k, oy + p.far_hand.y * k};
        Sdf cloth = polygon({hand,
                             {hand.x + 2.6f * k, hand.y - 2.8f * k},
                             {hand.x + 3.6f * k, hand.y - 0.6f * k},
                             {hand.x + 1.2f * k, hand.y + 1.6f * k}});
        // Taking 0.5 off the distance grows the cloth by half a unit on all sides, and the flag
        // colour on top leaves that margin as its outline. The figure is drawn afterwards, so the
        // hand covers the corner it holds.
        c.fill([cloth](float x, float y) { return cloth(x, y) - 0.5f; }, whole(c), pal("outline"));
        c.fill(cloth, whole(c), pal("ref_flag"));
    }
    draw_figure(c, p, official_kit(), ox, oy, k);
}

// Points to a table owned by the caller, which must stay alive for as long as poses() is used.
// add_person_art sets it, so poses() throws if called earlier or if the pointer given was null.
static const PoseTable* g_poses = nullptr;
const PoseTable& poses() {
    if (!g_poses) throw std::runtime_error("the pose table is not loaded");
    return *g_poses;
}

void add_person_art(DrawerTable& t, const PoseTable* table) {
    g_poses = table;
    // The drawers are only registered here and run when the table's user calls them; they capture
    // nothing and do not touch the pose table.
    t["ref_td.png"] = [](Canvas& c) { referee(c, true); };
    t["ref_penalty.png"] = [](Canvas& c) { referee(c, false); };
}

}  // namespace ag
