#include "animation/image_sequence.h"

#include <cstdio>

#include "animation/animation_records.h"

namespace {

// How a pose is drawn: whose picture set, which way the man faces relative to
// the offence's attack (N downfield, S back, E the offence's right, W its
// left; C always toward the camera), whether from the set-play groups, and
// the frame of each step of the pose's run.
enum Art : uint8_t { kArtPlayer, kArtBall, kArtSpin, kArtShadow, kArtArrow, kArtHidden };

struct pose_art_s {
    Art art;
    char team;    // 'O' offence (set 1), 'D' defence (set 2)
    char facing;  // N, S, E, W, C
    bool set_play;
    uint8_t frames[6];
};

constexpr pose_art_s kPoseArt[kNumPoses] = {
    {kArtPlayer, 'O', 'N', false, {0}},                 // 0 standing ball holder, receiver upright
    {kArtPlayer, 'O', 'N', false, {1, 2, 3, 4}},        // 1 running N
    {kArtPlayer, 'O', 'N', false, {0, 0, 0, 0}},        // 2 standing
    {kArtPlayer, 'O', 'N', false, {1, 1, 2, 3, 3, 4}},  // 3 running N
    {kArtPlayer, 'O', 'S', false, {1, 2, 3, 4}},        // 4 running S
    {kArtPlayer, 'O', 'S', false, {0, 7, 0, 7}},        // 5 set, waiting for the ball
    {kArtPlayer, 'O', 'S', false, {1, 1, 2, 3, 3, 4}},  // 6 running S
    {kArtPlayer, 'O', 'E', false, {1, 2, 3, 4}},        // 7 running E
    {kArtPlayer, 'O', 'W', false, {1, 2, 3, 4}},        // 8 running W
    {kArtPlayer, 'O', 'N', true, {8}},                  // 9 quarterback under centre
    {kArtPlayer, 'O', 'N', true, {0, 1}},               // 10 dropping back
    {kArtPlayer, 'O', 'N', false, {8}},                 // 11 set to throw
    {kArtPlayer, 'O', 'N', true, {2}},                  // 12 handing off
    {kArtPlayer, 'O', 'N', true, {2}},                  // 13 handing off, play-action drop
    {kArtPlayer, 'O', 'N', false, {8, 9}},              // 14 pump fake, throwing
    {kArtPlayer, 'O', 'N', false, {8, 9}},              // 15 throwing to one side
    {kArtPlayer, 'O', 'N', false, {8, 9}},              // 16 throwing to the other
    {kArtPlayer, 'O', 'N', false, {5}},                 // 17 three-point stance
    {kArtPlayer, 'O', 'N', true, {7}},                  // 18 centre over the ball
    {kArtPlayer, 'O', 'N', false, {6}},                 // 19 blocking stance
    {kArtPlayer, 'O', 'N', false, {10, 10}},            // 20 diving N
    {kArtPlayer, 'O', 'S', false, {10, 10}},            // 21 diving S
    {kArtPlayer, 'O', 'N', false, {7}},                 // 22 reaching for a long ball
    {kArtPlayer, 'O', 'N', true, {2}},                  // 23 catching
    {kArtPlayer, 'O', 'S', false, {7}},                 // 24 catching facing back
    {kArtPlayer, 'O', 'N', false, {12}},                // 25 kneeling with the ball
    {kArtPlayer, 'O', 'N', true, {5, 6}},               // 26 being tackled
    {kArtPlayer, 'O', 'N', false, {11, 11, 11, 11}},    // 27 down, faced forward
    {kArtPlayer, 'O', 'S', false, {11, 11, 11, 11}},    // 28 down, faced back
    {kArtPlayer, 'O', 'N', false, {1, 2, 3, 4}},        // 29 walking N
    {kArtPlayer, 'O', 'S', false, {1, 2, 3, 4}},        // 30 walking S
    {kArtPlayer, 'D', 'S', false, {0}},                 // 31 right corner at the start
    {kArtPlayer, 'D', 'S', false, {0}},                 // 32 left corner at the start
    {kArtPlayer, 'D', 'N', false, {10, 10}},            // 33 diving N
    {kArtPlayer, 'D', 'S', false, {10, 10}},            // 34 diving S
    {kArtPlayer, 'D', 'S', true, {2}},                  // 35 catching
    {kArtPlayer, 'D', 'S', false, {12}},                // 36 kneeling with the ball
    {kArtPlayer, 'D', 'S', false, {7}},                 // 37 reaching high
    {kArtPlayer, 'D', 'S', true, {5, 6}},               // 38 being tackled, roughed
    {kArtPlayer, 'D', 'S', false, {5}},                 // 39 lineman's stance
    {kArtPlayer, 'D', 'S', false, {6}},                 // 40 linebacker's stance, blocking
    {kArtPlayer, 'D', 'S', false, {0}},                 // 41 back's stance
    {kArtPlayer, 'D', 'S', false, {0}},                 // 42 standing
    {kArtPlayer, 'D', 'S', true, {0, 1, 0, 1}},         // 43 back-pedalling
    {kArtPlayer, 'D', 'S', false, {0, 0, 0, 0}},        // 44 standing
    {kArtPlayer, 'D', 'S', true, {11, 11, 10, 10}},     // 45 dejected, arms folded
    {kArtPlayer, 'D', 'N', false, {1, 1, 2, 3, 3, 4}},  // 46 running N
    {kArtPlayer, 'D', 'N', false, {1, 2, 3, 4}},        // 47 running N
    {kArtPlayer, 'D', 'S', false, {0, 0, 0, 7}},        // 48 standing
    {kArtPlayer, 'D', 'S', false, {1, 1, 2, 3, 3, 4}},  // 49 running S
    {kArtPlayer, 'D', 'E', false, {1, 2, 3, 4}},        // 50 running E
    {kArtPlayer, 'D', 'W', false, {1, 2, 3, 4}},        // 51 running W
    {kArtPlayer, 'D', 'N', false, {11, 11, 11, 11}},    // 52 down, faced forward
    {kArtPlayer, 'D', 'S', false, {11, 11, 11, 11}},    // 53 down, faced back
    {kArtPlayer, 'D', 'N', false, {1, 2, 3, 4}},        // 54 walking N
    {kArtPlayer, 'D', 'S', false, {1, 2, 3, 4}},        // 55 walking S
    {kArtPlayer, 'D', 'N', false, {7, 7}},              // 56 reaching, facing N
    {kArtPlayer, 'D', 'S', false, {7, 7}},              // 57 reaching, facing S
    {kArtPlayer, 'O', 'N', true, {3, 4, 4}},            // 58 kicking
    {kArtSpin, 0, 0, false, {161, 156, 161, 156}},      // 59 flat ball: spiral, along x
    {kArtBall, 0, 0, false, {157, 158, 159, 160}},      // 60 ball end over end
    {kArtShadow, 0, 0, false, {170, 170, 170, 170}},    // 61 shadow of a low ball
    {kArtShadow, 0, 0, false, {171, 171, 171, 171}},    // 62 shadow of a high ball
    {kArtPlayer, 'O', 'N', true, {12, 12}},             // 63 holder kneeling
    {kArtPlayer, 'O', 'C', false, {10, 11, 10}},        // 64 celebrating
    {kArtPlayer, 'D', 'C', false, {10, 11, 10}},        // 65 celebrating
    {kArtPlayer, 'O', 'N', false, {1, 3}},              // 66 running NE
    {kArtPlayer, 'O', 'N', false, {1, 3}},              // 67 running NW
    {kArtPlayer, 'O', 'S', false, {1, 3}},              // 68 running SE
    {kArtPlayer, 'O', 'S', false, {1, 3}},              // 69 running SW
    {kArtPlayer, 'D', 'N', false, {1, 3}},              // 70 running NE
    {kArtPlayer, 'D', 'N', false, {1, 3}},              // 71 running NW
    {kArtPlayer, 'D', 'S', false, {1, 3}},              // 72 running SE
    {kArtPlayer, 'D', 'S', false, {1, 3}},              // 73 running SW
    {kArtArrow, 0, 0, false, {165, 166}},               // 74 arrow, pointing right / left
    {kArtHidden, 0, 0, false, {167}},                   // 75 not drawn
};

constexpr uint8_t player_code(const pose_art_s& a, int step, int half) {
    char f = a.facing;
    if (half == 1) {
        // Seen the other way round: forward is to the left, the offence's
        // right is away from the camera.
        f = f == 'N' ? 'S' : f == 'S' ? 'N' : f == 'E' ? 'W' : f == 'W' ? 'E' : f;
    }
    int group;
    switch (f) {
        case 'N':
            group = a.set_play ? 4 : 0;
            break;
        case 'S':
            group = a.set_play ? 5 : 1;
            break;
        case 'W':
            group = 3;
            break;
        default:
            group = 2;
            break;  // E and C face the camera
    }
    int code = group * 13 + a.frames[step];
    if (a.team == 'D') code += 78;
    return static_cast<uint8_t>(code);
}

constexpr std::array<std::array<uint8_t, 199>, 2> build_sequence() {
    std::array<std::array<uint8_t, 199>, 2> out{};
    for (int half = 0; half < 2; ++half) {
        int code = 0;
        for (int p = 0; p < kNumPoses; ++p) {
            const pose_art_s& a = kPoseArt[p];
            for (int step = 0; step < img_set_size[p]; ++step) {
                uint8_t v = 0;
                switch (a.art) {
                    case kArtPlayer:
                        v = player_code(a, step, half);
                        break;
                    case kArtBall:
                        // Mirrored, a nose up to the right points up to the left.
                        v = a.frames[step];
                        if (half == 1 && (v == 157 || v == 159)) v = v == 157 ? 159 : 157;
                        break;
                    case kArtSpin:
                    case kArtShadow:
                    case kArtArrow:
                    case kArtHidden:
                        v = a.frames[step];
                        break;
                }
                out[half][code++] = v;
            }
        }
    }
    return out;
}

}  // namespace

const std::array<std::array<uint8_t, 199>, 2> sequence = build_sequence();

const std::array<std::string, kNumPlayerImages> playerImages = [] {
    std::array<std::string, kNumPlayerImages> names;
    for (int v = 0; v < kNumPlayerImages; ++v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "players%d_%d_%d.png", v / 78 + 1, (v % 78) / 13, v % 13);
        names[v] = buf;
    }
    return names;
}();

std::string getFrameName(int code) {
    switch (code) {
        case 156:
            return "ball_01.png";
        case 157:
            return "ball_02.png";
        case 158:
            return "ball_03.png";
        case 159:
            return "ball_04.png";
        case 160:
            return "ball_05.png";
        case 161:
            return "ball_07.png";
        case 164:
            return "ball_08.png";
        case 165:
            return "ball_arrow_right.png";
        case 166:
            return "ball_arrow_left.png";
        case 169:
            return "shadow_01.png";
        case 170:
            return "shadow_02.png";
        case 171:
            return "shadow_03.png";
        case 172:
            return "shadow_04.png";
        case 173:
            return "shadow_05.png";
        case 174:
            return "shadow_07.png";
        case 177:
            return "shadow_08.png";
        default:
            return "";
    }
}

std::string picture_name(int code) {
    if (code >= 0 && code < kNumPlayerImages) return playerImages[code];
    return getFrameName(code);
}
