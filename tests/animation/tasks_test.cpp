// The figures' tasks one at a time: how fast the pursuers run (a tackler is
// sped up to reach the runner's destination when he does, the runner's chaser
// keeps up with him, as fast as that takes and never past what a man's speed
// byte holds), and where a kick's returner waits for the ball.
#include "animation/tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "animation/anim_fixture.h"
#include "animation/kick_animation.h"
#include "animation/movement.h"

namespace {

using kvtest::AnimationTest;

constexpr int kRunner = 1;
constexpr int kChaser = 15;

/// The offence attacking toward larger x, the runner holding the ball at
/// (x, 100) and heading for (dest_x, 100), every defender but the chaser far
/// up the field.
void runner_at(int x, int dest_x, int speed) {
    game.play_display.offense_side = 0;
    game.play_display.direction = 1;
    for (int f = 0; f < kNumFigures; ++f) man[f] = man_s{};
    for (int f = 11; f <= 21; ++f) {
        man[f].x = 1071;
        man[f].y = 198;
        man[f].speed = 6;
    }
    man_s& r = man[kRunner];
    r.x = static_cast<int16_t>(x);
    r.y = 100;
    r.dest_x = static_cast<int16_t>(dest_x);
    r.dest_y = 100;
    r.speed = static_cast<int8_t>(speed);
    ball = kRunner;
}

void chaser_at(int x, int speed) {
    man[kChaser].x = static_cast<int16_t>(x);
    man[kChaser].y = 100;
    man[kChaser].speed = static_cast<int8_t>(speed);
}

TEST_F(AnimationTest, ATacklerRunsFastEnoughToMeetTheRunnerAtHisDestination) {
    struct Case {
        int runner_speed, distance, own, speed;
    };
    // The runner is 100 from his destination: the tackler needs
    // distance x runner's speed / 100, and never slows down for it.
    const Case cases[] = {
        {6, 150, 5, 9},    {6, 50, 7, 7},     {8, 300, 5, 24},
        {12, 500, 6, 60},  {20, 635, 6, 127},  // the largest the byte holds
        {20, 800, 6, 127},                     // more than that stays at the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "runner speed " << c.runner_speed << ", distance "
                                        << c.distance << ", own speed " << c.own);
        runner_at(900, 1000, c.runner_speed);
        chaser_at(1000 - c.distance, c.own);
        tackler_T(kChaser);
        EXPECT_EQ(man[kChaser].speed, c.speed);
    }
}

TEST_F(AnimationTest, TheRunnersChaserRunsOneFasterThanHeDoes) {
    for (const auto& [runner_speed, speed] : {std::pair{8, 9}, {20, 21}, {126, 127}, {127, 127}}) {
        SCOPED_TRACE(runner_speed);
        runner_at(500, 560, runner_speed);  // 60 to go: the chaser closes in
        chaser_at(400, 6);
        run_fast_T(kRunner);
        EXPECT_EQ(tackler, kChaser);
        EXPECT_EQ(man[kChaser].speed, speed);
    }
}

// The returner waits a step behind the landing point, a little over the
// sidelines when the kick lands there, within the field's ends.
TEST_F(AnimationTest, TheReturnerWaitsAStepBehindTheLandingPoint) {
    struct Case {
        int kind, land_x, land_y, x, y;
    };
    const Case cases[] = {
        {kKindKickoff, 900, 100, 909, 100}, {kKindKickoff, 1070, 20, 1062, 26},
        {kKindKickoff, 10, 27, 19, 27},     {kKindKickoff, 500, 204, 509, 199},
        {kKindPunt, 990, 198, 981, 198},    {kKindPunt, 50, 150, 99, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " landing at " << c.land_x << ", " << c.land_y);
        runner_at(100, 100, 6);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        man_s& bl = man[kBallFig];
        bl.task = kTaskBallKick;
        bl.x = 540;
        bl.y = 106;
        bl.dest_x = static_cast<int16_t>(c.land_x);
        bl.dest_y = static_cast<int16_t>(c.land_y);
        receive_ko_T(kChaser);
        EXPECT_EQ(man[kChaser].dest_x, c.x);
        EXPECT_EQ(man[kChaser].dest_y, c.y);
    }
}

}  // namespace
