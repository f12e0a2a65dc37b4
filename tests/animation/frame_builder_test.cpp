// The frame builder on hand-made plays: a dozen plays of every shape with
// their golden frame hashes, the phases before the snap, and what a damaged
// record must never do.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "animation/anim_fixture.h"
#include "animation/fixture_plays.h"
#include "animation/pass_animation.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "support/test_support.h"

namespace {

using kvtest::AnimationTest;
using kvtest::base_play;
using kvtest::result_of;
using kvtest::set_result;

TEST_F(AnimationTest, FixturePlaysKeepTheirFramesAndEndAsTheirResults) {
    std::string hashes;
    for (const auto& fp : kvtest::fixture_plays()) {
        SCOPED_TRACE(fp.name);
        reset_all_records();
        build(fp.pd);
        EXPECT_EQ(kvtest::frame_fault(), "");
        EXPECT_EQ(kvtest::ending_fault(), "");
        EXPECT_EQ(frames_computed, 1);
        char line[96];
        std::snprintf(line, sizeof line, "%-20s %3d frames %016llx\n", fp.name, num_frames,
                      static_cast<unsigned long long>(kvtest::frames_hash()));
        hashes += line;
    }
    kvtest::expect_golden("animation/fixture_frames.txt", hashes);
}

TEST_F(AnimationTest, FixturePlaysShowWhatHappened) {
    for (const auto& fp : kvtest::fixture_plays()) {
        SCOPED_TRACE(fp.name);
        reset_all_records();
        build(fp.pd);
        const std::string name = fp.name;
        if (name == "kneel") {
            EXPECT_EQ(num_frames, hike_frame + 2);  // down on a knee the frame after the snap
            EXPECT_EQ(man[0].pose, 25);
        } else if (name == "spike") {
            EXPECT_EQ(throw_timing[0], hike_frame + 1);
            EXPECT_EQ(ball, kBallFig);
        } else if (name == "sack") {
            EXPECT_EQ(ball, 0);
            EXPECT_EQ(man[0].x, spot_x(result_of(fp.pd).end_spot) -
                                    4 * side_sign(1));  // tackled at the end spot
        } else if (name == "punt_out_of_bounds") {
            EXPECT_EQ(ball, kBallFig);
            EXPECT_TRUE(man[kBallFig].y == 38 || man[kBallFig].y == 202) << man[kBallFig].y;
        } else if (name == "punt_touchback") {
            EXPECT_GE(man[kBallFig].x, 990);
        } else if (name == "onside_kick") {
            int down = 0;
            for (int f = 0; f <= 21; ++f) down += man_on_ground(f) ? 1 : 0;
            EXPECT_GT(down, 8);
            EXPECT_EQ(ball, kBallFig);
        } else if (name == "blocked_field_goal") {
            EXPECT_GE(ball, 11);  // the defence ran it back
            EXPECT_LE(ball, 21);
        } else if (name == "fake_punt_pass") {
            EXPECT_EQ(ball, 5);
            EXPECT_EQ(qb_idx, 1);  // the up-back throws
        }
    }
}

TEST_F(AnimationTest, FieldGoalsFlyAsTheKickWent) {
    struct Case {
        const char* name;
        int result;
        bool beyond_end_line;
    };
    const Case cases[] = {{"good", 4, true}, {"short", 19, false}, {"wide", 17, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_all_records();
        play_display_s pd = base_play();
        pd.kind = kKindFieldGoal;
        pd.ball_spot = 75;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindFieldGoal;
        pd.offcall.play = kPlayFieldGoal;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefFieldGoal;
        result_s r = result_of(pd);
        r.result_code = static_cast<int8_t>(c.result);
        r.yards = 0;
        r.end_spot = 75;
        r.return_spot = 75;
        set_result(pd, r);
        build(pd);
        EXPECT_EQ(kvtest::frame_fault(), "");
        const int x = man[kBallFig].x;
        if (c.beyond_end_line)
            EXPECT_GT(x, 1080);
        else
            EXPECT_TRUE(x >= 990 && x <= 1080) << x;  // short: down in the end zone
        EXPECT_EQ(show_fg_good, c.result == 4 ? 1 : 0);
        EXPECT_EQ(upper_gpost_x, 1110);
    }
}

// Sweeps and the option from every backfield, either strength, with and
// without motion, carried into the end zone: from a shotgun the back comes
// to the quarterback for the ball, from the wildcat and the pistol he takes
// a pitch, and a quarterback who keeps the ball (or is called to carry) runs
// it in himself. The carrier the rules named holds the ball at the end.
TEST_F(AnimationTest, PitchPlaysScoreWithTheirCarrierFromEveryBackfield) {
    for (int formation = kFormProSet; formation <= kFormPistol; ++formation)
        for (int play : {kPlaySweepLt, kPlaySweepRt, kPlayQBOption})
            for (int carrier : {0, 1})
                for (int strength : {kStrengthRight, kStrengthLeft})
                    for (int motion : {0, 1}) {
                        SCOPED_TRACE("formation " + std::to_string(formation) + " play " +
                                     std::to_string(play) + " carrier " + std::to_string(carrier) +
                                     " strength " + std::to_string(strength) + " motion " +
                                     std::to_string(motion));
                        reset_all_records();
                        play_display_s pd = base_play();
                        offcall_s& c = pd.offcall;
                        c.play = static_cast<int8_t>(play);
                        c.carrier = static_cast<int8_t>(carrier);
                        c.option_man = 1;
                        c.formation = static_cast<int8_t>(formation);
                        c.strength = static_cast<int8_t>(strength);
                        c.motion = static_cast<int8_t>(motion);
                        game.offcall = c;  // the men and their roles for the call
                        curr_offcall = &game.offcall;
                        set_offense();
                        std::memcpy(pd.roles, game.roles, 11);
                        pd.ball_spot = 90;
                        result_s r = result_of(pd);
                        r.yards = 10;
                        r.end_spot = r.return_spot = 100;
                        r.result_code = kResultTouchdown;
                        set_result(pd, r);
                        build(pd);
                        EXPECT_EQ(kvtest::frame_fault(), "");
                        EXPECT_EQ(kvtest::ending_fault(), "");
                        EXPECT_EQ(ball, carrier);
                    }
}

TEST_F(AnimationTest, PhasesBeforeTheSnap) {
    // Time ran out before the snap: the set-up and two still frames.
    {
        play_display_s pd = base_play();
        pd.kind = 0;
        build(pd);
        ASSERT_EQ(num_frames, 3);
        for (int f = 1; f < 3; ++f)
            for (int m = 0; m <= 21; ++m) EXPECT_EQ(frame[f][m].x, frame[0][m].x);
    }
    // A foul before the snap: six shift frames, the fouler moving in the
    // last two, then one more frame.
    {
        reset_all_records();
        play_display_s pd = base_play();
        result_s r = result_of(pd);
        r.penalty[0] = 1;
        r.penalty[3] = 1;  // a false start
        set_result(pd, r);
        build(pd);
        ASSERT_EQ(num_frames, 8);
        EXPECT_EQ(hike_frame, 6);
        int moved_early = 0;
        int moved_late = 0;
        for (int m = 0; m <= 21; ++m) {
            if (frame[4][m].x != frame[0][m].x || frame[4][m].y != frame[0][m].y) ++moved_early;
            if (frame[6][m].x != frame[0][m].x || frame[6][m].y != frame[0][m].y) ++moved_late;
        }
        EXPECT_EQ(moved_early, 0);
        EXPECT_EQ(moved_late, 1);
    }
    // An offside naming a mover keeps its play: the snap comes after the
    // shift frames.
    {
        reset_all_records();
        play_display_s pd = base_play();
        result_s r = result_of(pd);
        r.penalty[3] = 13;
        set_result(pd, r);
        build(pd);
        EXPECT_EQ(hike_frame, 6);
        EXPECT_EQ(kvtest::frame_fault(), "");
    }
    // Without blitz or mover the snap is frame 1; the marker shows from the
    // frame after it.
    {
        reset_all_records();
        build(base_play());
        EXPECT_EQ(hike_frame, 1);
        EXPECT_EQ(first_frame, 1);
        EXPECT_EQ(frame[1][kMarkerFig].image, img_set[75]);
        EXPECT_EQ(frame[2][kMarkerFig].image, img_set[74]);
    }
}

TEST_F(AnimationTest, MotionAlwaysFitsTheArrays) {
    for (int formation = 0; formation < kNumOffFormations; ++formation) {
        for (int motion = 1; motion <= 3; ++motion) {
            for (int way = 0; way < 4; ++way) {
                SCOPED_TRACE(std::to_string(formation) + "/" + std::to_string(motion) + "/" +
                             std::to_string(way));
                reset_all_records();
                play_display_s pd = base_play();
                pd.offcall.formation = static_cast<int8_t>(formation);
                pd.offcall.motion = static_cast<int8_t>(motion);
                pd.offcall.strength = static_cast<int8_t>(way & 1);
                pd.direction = static_cast<int8_t>(way >> 1);
                pd.defcall.coverage = kCoverMan;
                if (way & 1) kvtest::make_pass(pd, kPlayShortPass, 4, kRouteSlant);
                build(pd);
                EXPECT_EQ(kvtest::frame_fault(), "");
                EXPECT_GT(first_frame, 1);
                EXPECT_LE(first_frame, 1 + kMaxMotionFrames);
                EXPECT_EQ(hike_frame, first_frame);
            }
        }
    }
}

TEST_F(AnimationTest, TheNextSnapLinesUpWhereTheBallEnded) {
    for (const auto& fp : kvtest::fixture_plays()) {
        SCOPED_TRACE(fp.name);
        reset_all_records();
        kvtest::install_play(fp.pd);
        game.lateral_spot = 99;  // a value no build writes
        show_anim(0);
        if (result_of(fp.pd).result_code == kResultIncomplete) {
            EXPECT_EQ(game.lateral_spot, 99);  // an incompletion leaves it
            continue;
        }
        const int y = man[ball].y;
        EXPECT_EQ(game.lateral_spot, y <= 90 ? 91 : y < 122 ? 106 : 121) << y;
    }
}

TEST_F(AnimationTest, TheTacklerOfTheResolutionNeverLeaksIntoTheFrames) {
    // The play resolution leaves its tackler (a line-up position) in the
    // same global; every kind of play starts without one.
    for (const auto& fp : kvtest::fixture_plays()) {
        SCOPED_TRACE(fp.name);
        reset_all_records();
        tackler = -1;
        build(fp.pd);
        const uint64_t clean = kvtest::frames_hash();
        for (int stale : {17, 25, 91}) {
            reset_all_records();
            tackler = stale;
            build(fp.pd);
            EXPECT_EQ(kvtest::frames_hash(), clean) << stale;
            EXPECT_TRUE(tackler == -1 || is_man(tackler)) << tackler;
        }
    }
}

TEST_F(AnimationTest, TheInterceptorIsFoundByHisRole) {
    struct Case {
        int alignment;  // defensive formation, its roles on figures 11-21
        int role;
        int figure;
    };
    const Case cases[] = {
        {kDefFourThree, 18, 18}, {kDefFourThree, 21, 21}, {kDefNickel, 28, 16},
        {kDefNickel, 27, 15},    {kDefThreeFour, 26, 13}, {kDefThreeFour, 27, 16},
        {kDefPrevent, 29, 13},   {kDefFourThree, 0, 19},  // no role: the free safety
        {kDefNickel, 15, 15},    // a role not on the field: the figure it names
        {kDefFourThree, 3, 19},  // an offensive role: a defender all the same
        {kDefFourThree, 99, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alignment) + " role " + std::to_string(c.role));
        game.defcall.formation = static_cast<int8_t>(c.alignment);
        curr_defcall = &game.defcall;
        for (int i = 0; i < 11; ++i) game.roles[11 + i] = def_position[c.alignment][i];
        EXPECT_EQ(interceptor_figure(c.role), c.figure);
    }
}

TEST_F(AnimationTest, DamagedRecordsStillGiveFramesOnTheField) {
    // Bytes a damaged save could hold: every index the animation reads is
    // checked before use.
    struct Damage {
        const char* name;
        void (*apply)(play_display_s&);
    };
    const Damage damages[] = {
        {"carrier slot", [](play_display_s& pd) { pd.offcall.carrier = 77; }},
        {"negative carrier", [](play_display_s& pd) { pd.offcall.carrier = -3; }},
        {"routes",
         [](play_display_s& pd) { std::memset(pd.offcall.routes, 99, sizeof pd.offcall.routes); }},
        {"formation", [](play_display_s& pd) { pd.offcall.formation = 40; }},
        {"play code", [](play_display_s& pd) { pd.offcall.play = 60; }},
        {"motion", [](play_display_s& pd) { pd.offcall.motion = 9; }},
        {"defensive formation", [](play_display_s& pd) { pd.defcall.formation = 12; }},
        {"keyed man",
         [](play_display_s& pd) {
             pd.defcall.keys = 2;
             pd.defcall.focus = 1;
             pd.defcall.keyed_man = 40;
         }},
        {"returner role", [](play_display_s& pd) { pd.result[7] = 120; }},
        {"end spots",
         [](play_display_s& pd) {
             pd.result[2] = 127;
             pd.result[3] = static_cast<uint8_t>(-128);
         }},
        {"penalty id",
         [](play_display_s& pd) {
             pd.result[15] = 1;
             pd.result[18] = 99;
         }},
        {"lateral spot", [](play_display_s& pd) { pd.lateral_spot = -400; }},
        {"ball spot", [](play_display_s& pd) { pd.ball_spot = 300; }},
        {"roles", [](play_display_s& pd) { std::memset(pd.roles, 200, sizeof pd.roles); }},
    };
    for (const auto& fp : kvtest::fixture_plays()) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(fp.name) + ": " + d.name);
            reset_all_records();
            play_display_s pd = fp.pd;
            d.apply(pd);
            build(pd);
            EXPECT_GE(num_frames, 1);
            EXPECT_LE(num_frames, kLastFrame + 1);
            for (int f = 0; f < num_frames; ++f)
                for (int k = 0; k < kNumFigures; ++k) {
                    ASSERT_GE(order[f][k], 0);
                    ASSERT_LT(order[f][k], kNumFigures);
                    ASSERT_LT(frame[f][k].image, kNumImageCodes);
                }
            EXPECT_TRUE(ball >= 0 && ball <= kBallFig) << ball;
            EXPECT_TRUE(tackler == -1 || is_man(tackler)) << tackler;
        }
    }
}

}  // namespace
