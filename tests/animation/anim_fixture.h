// Hand-made plays for the animation: a play-display record filled the way
// the play state fills it, installed with its calls as the live ones, and
// the checks every play's frames must pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "animation/animation_records.h"
#include "animation/frame_builder.h"
#include "animation/movement.h"
#include "core/random.h"
#include "dispatch/records_reset.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace kvtest {

/// The result bytes of a play-display record, edited as a `result_s`.
inline result_s result_of(const play_display_s& pd) {
    result_s r;
    std::memcpy(&r, pd.result, sizeof r);
    return r;
}
inline void set_result(play_display_s& pd, const result_s& r) {
    std::memcpy(pd.result, &r, sizeof r);
}

/// A run of 4 yards off right tackle: the home side on its own 30 going
/// toward larger x, 1st and 10, a Pro Set against a Four-Three in a 2-deep zone.
inline play_display_s base_play() {
    play_display_s pd{};
    pd.seed = 20150917;
    pd.ball_spot = 30;
    pd.lateral_spot = 106;
    pd.clock = 600;
    pd.quarter = 1;
    pd.kind = kKindRun;
    pd.offense_side = 0;
    pd.down = 1;
    pd.direction = 1;
    pd.to_go = 10;
    pd.kickoff_spot = 35;
    offcall_s& c = pd.offcall;
    c.kind = kKindRun;
    c.play = kPlayOffRtTackle;
    c.carrier = 1;
    c.formation = kFormProSet;
    c.strength = kStrengthRight;
    defcall_s& d = pd.defcall;
    d.formation = kDefFourThree;
    d.focus = kFocusRun;
    d.coverage = kCoverTwoDeep;
    result_s r{};
    r.yards = 4;
    r.end_spot = 34;
    r.return_spot = 34;
    r.result_code = kResultGain;
    r.penalty[3] = 22;
    set_result(pd, r);
    for (int i = 0; i < 22; ++i) pd.roles[i] = static_cast<uint8_t>(i);
    return pd;
}

/// A pass play of `play` to `carrier` running `route`, the others on `others`.
inline void make_pass(play_display_s& pd, int play, int carrier, int route,
                      int others = kRouteHook) {
    offcall_s& c = pd.offcall;
    pd.kind = kKindPass;
    c.kind = kKindPass;
    c.play = static_cast<int8_t>(play);
    c.carrier = static_cast<int8_t>(carrier);
    c.pass_category = static_cast<int8_t>(play == kPlayShortPass    ? 0
                                          : play == kPlayMediumPass ? 1
                                                                    : 2);
    for (int slot = 1; slot <= 5; ++slot)
        c.routes[slot - 1] = static_cast<int8_t>(slot == carrier ? route : others);
    c.route_slot1_copy = c.routes[0];
}

/// Installs the record as the last play, its calls and roles as the live ones.
inline void install_play(const play_display_s& pd) {
    game.play_display = pd;
    game.offcall = pd.offcall;
    game.defcall = pd.defcall;
    std::memcpy(game.roles, pd.roles, sizeof game.roles);
    std::memcpy(game.lineup, pd.lineup, sizeof game.lineup);
    game.random_state = pd.seed;
    game.lateral_spot = static_cast<int8_t>(pd.lateral_spot);
    game.ball_on = pd.ball_spot;
    game.field_direction = pd.direction;
    game.possession = pd.offense_side;
    game.kickoff_spot = pd.kickoff_spot;
    std::memcpy(&game.result, pd.result, sizeof game.result);
}

/// FNV-1a over the frames the playback reads.
inline uint64_t frames_hash() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    const int n = num_frames;
    mix(&n, sizeof n);
    mix(&first_frame, sizeof first_frame);
    mix(&hike_frame, sizeof hike_frame);
    for (int f = 0; f < n && f < kMaxFrames; ++f) {
        for (const frame_entry_s& e : frame[f]) {
            mix(&e.x, sizeof e.x);
            mix(&e.y, sizeof e.y);
            mix(&e.image, sizeof e.image);
        }
        mix(order[f], sizeof order[f]);
        mix(&left_edge[f], sizeof left_edge[f]);
    }
    if (first_frame >= 0 && first_frame < kMaxFrames) mix(&snd[first_frame][0], 1);
    mix(&chains_x, sizeof chains_x);
    mix(&down_x, sizeof down_x);
    return h;
}

/// A copy of the frame arrays and counts of a build, to compare builds.
struct FrameCopy {
    int frames = 0;
    int first = 0;
    int hike = 0;
    frame_entry_s entries[kMaxFrames][kNumFigures];
    int8_t draw[kMaxFrames][kNumFigures];
    int32_t edges[kMaxFrames];
    int8_t sounds[kMaxFrames][2];

    static FrameCopy take() {
        FrameCopy c;
        c.frames = num_frames;
        c.first = first_frame;
        c.hike = hike_frame;
        std::memcpy(c.entries, frame, sizeof frame);
        std::memcpy(c.draw, order, sizeof order);
        std::memcpy(c.edges, left_edge, sizeof left_edge);
        std::memcpy(c.sounds, snd, sizeof snd);
        return c;
    }
    /// The first frame that differs, -1 when the builds are the same.
    int first_difference(const FrameCopy& o) const {
        if (frames != o.frames || first != o.first || hike != o.hike) return 0;
        for (int f = 0; f < frames; ++f) {
            for (int k = 0; k < kNumFigures; ++k) {
                const frame_entry_s& a = entries[f][k];
                const frame_entry_s& b = o.entries[f][k];
                if (a.x != b.x || a.y != b.y || a.image != b.image) return f;
            }
            if (std::memcmp(draw[f], o.draw[f], sizeof draw[f]) != 0 || edges[f] != o.edges[f])
                return f;
        }
        if (sounds[first][0] != o.sounds[first][0]) return first;
        return -1;
    }
};

/// Checks every frame of the last build; returns the first fault found, or
/// an empty text.
inline std::string frame_fault() {
    char buf[160];
    if (num_frames < 1 || num_frames > kLastFrame + 1) {
        std::snprintf(buf, sizeof buf, "%d frames", num_frames);
        return buf;
    }
    const bool wide = anim_result.out_of_bounds != 0;
    const int lo_y = wide ? 23 : 28;
    const int hi_y = wide ? 202 : 198;
    for (int f = 0; f < num_frames; ++f) {
        bool seen[kNumFigures] = {};
        for (int k = 0; k < kNumFigures; ++k) {
            int e = order[f][k];
            if (e < 0 || e >= kNumFigures || seen[e]) {
                std::snprintf(buf, sizeof buf,
                              "frame %d: draw order is no permutation (slot %d holds %d)", f, k, e);
                return buf;
            }
            seen[e] = true;
        }
        // The shadow under everything, the arrow and the ring over it; the
        // ball either lies under the men (slot 1) or flies over them (slot
        // 23), and the men between are drawn from the back of the field.
        const int8_t* o = order[f];
        const bool ball_under = o[1] == kBallFig;
        if (o[0] != kShadowFig || o[24] != kArrowFig || o[25] != kMarkerFig ||
            (!ball_under && o[23] != kBallFig)) {
            std::snprintf(buf, sizeof buf, "frame %d: draw order starts %d, %d and ends %d, %d, %d",
                          f, o[0], o[1], o[23], o[24], o[25]);
            return buf;
        }
        const int men_from = ball_under ? 2 : 1;
        for (int k = men_from; k < men_from + 21; ++k) {
            // A man down counts 2 nearer the back.
            if (frame[f][o[k]].y > frame[f][o[k + 1]].y + 2) {
                std::snprintf(buf, sizeof buf, "frame %d: man %d drawn before man %d behind him", f,
                              o[k], o[k + 1]);
                return buf;
            }
        }
        for (int m = 0; m <= 21; ++m) {
            const frame_entry_s& e = frame[f][m];
            if (e.y < lo_y || e.y > hi_y || e.x < project_x(9, e.y) || e.x > project_x(1071, e.y)) {
                std::snprintf(buf, sizeof buf, "frame %d: man %d off the field at screen (%d, %d)",
                              f, m, e.x, e.y);
                return buf;
            }
        }
        for (int k = 0; k < kNumFigures; ++k) {
            if (frame[f][k].image >= kNumImageCodes) {
                std::snprintf(buf, sizeof buf, "frame %d: figure %d has image code %d", f, k,
                              frame[f][k].image);
                return buf;
            }
        }
        if (left_edge[f] < 0 || left_edge[f] > kFieldViewMax) {
            std::snprintf(buf, sizeof buf, "frame %d: view at %d", f,
                          static_cast<int>(left_edge[f]));
            return buf;
        }
    }
    return "";
}

/// How the play ends, against its result: a touchdown in the end zone, an
/// interception with a defender holding the ball, an incompletion with the
/// ball on the ground. Empty when it fits.
inline std::string ending_fault() {
    const result_s& r = anim_result;
    const play_display_s& pd = game.play_display;
    char buf[160];
    // A foul before the snap or a clock that ran out: no play to end.
    if (r.penalty[0] == 1 || pd.kind == 0) return "";
    const bool fumbled = r.result_code == kResultFumbleKept || r.result_code == kResultFumbleLost ||
                         r.scoring_code == kScoringFumbleKept ||
                         r.scoring_code == kScoringFumbleLost;
    if (r.result_code == kResultIncomplete) {
        if (ball != kBallFig || man[kBallFig].task == kTaskBallPass) {
            std::snprintf(buf, sizeof buf, "incomplete pass still held by %d (ball task %d)", ball,
                          man[kBallFig].task);
            return buf;
        }
    }
    if (r.result_code == kResultInterception && !fumbled) {
        if (ball < 11 || ball > 21) {
            std::snprintf(buf, sizeof buf, "interception ends with the ball at %d", ball);
            return buf;
        }
    }
    // A touchdown after a change of hands (a return) or on the play itself;
    // a scoring code left over on a plain gain changes no hands, so the
    // animation shows no return to score.
    const bool returned =
        r.result_code == kResultFumbleLost || r.result_code == kResultInterception ||
        (r.result_code >= 15 && r.result_code <= 19) || pd.offcall.kind == kKindKickoff ||
        (pd.offcall.kind == kKindPunt && pd.offcall.play == 19);
    const bool td =
        r.result_code == kResultTouchdown || (r.scoring_code == kScoringTouchdown && returned);
    // The side that scores and the spot where its run ends, when the record
    // puts that spot in the end zone the side attacks.
    const int off = pd.offense_side != 0 ? 1 : 0;
    const bool kicking_side_recovers =
        (r.result_code == kResultPuntBlocked || r.result_code == kResultKickBlocked) &&
        r.ball_loose != 0;
    const int scorer = (r.result_code == kResultTouchdown || kicking_side_recovers) ? off : 1 - off;
    const int final_spot = r.result_code == kResultTouchdown ? r.end_spot : r.return_spot;
    const bool in_end_zone = get_yl(scorer, final_spot) >= 100;
    if (td && in_end_zone && !fumbled && pd.kind != 0 && r.penalty[0] == 0) {
        if (!is_man(ball)) {
            std::snprintf(buf, sizeof buf, "touchdown ends with the ball loose");
            return buf;
        }
        const int x = man[ball].x;
        const bool far_end = spot_x(final_spot) >= 540;
        if (!(far_end ? x >= 990 : x <= 90)) {
            std::snprintf(buf, sizeof buf, "touchdown ends with man %d at x %d", ball, x);
            return buf;
        }
    }
    return "";
}

/// The test fixture: fresh records and a fixed generator.
class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        random_testing::clear();
    }
    void TearDown() override { random_testing::clear(); }

    /// Installs and builds the play.
    static void build(const play_display_s& pd) {
        install_play(pd);
        show_anim(0);
    }
};

}  // namespace kvtest
