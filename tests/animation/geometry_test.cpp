// The animation's geometry: the projection onto the field picture, the line
// of scrimmage, facings and turning, the step vectors, the image codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "animation/anim_fixture.h"
#include "animation/movement.h"

namespace {

using kvtest::AnimationTest;

int32_t vector_of(int slope, int distance) {
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(slope)) << 16) |
                                static_cast<uint32_t>(distance));
}

/// The offence attacking toward larger x (sign +1) or smaller x (-1).
void attack(int sign) {
    game.play_display.offense_side = 0;
    game.play_display.direction = static_cast<int8_t>(sign > 0 ? 1 : 0);
}

TEST(AnimationGeometry, ImageCodesRunThroughThePoses) {
    int sum = 0;
    for (int p = 0; p < kNumPoses; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(img_set[p], sum);
        sum += img_set_size[p];
    }
    EXPECT_EQ(sum, kNumImageCodes);
    // A step past its pose's run is kept within the codes, never past them.
    EXPECT_EQ(image_code(41, 2), img_set[43]);
    EXPECT_EQ(image_code(75, 5), kNumImageCodes - 1);
    EXPECT_EQ(image_code(200, 0), img_set[75]);
}

TEST(AnimationGeometry, ProjectionNarrowsTheFarSideAroundMidfield) {
    struct Case {
        int x, y, sx;
    };
    const Case cases[] = {
        {540, 28, 601},                     // midfield: no shift on either side
        {540, 198, 601},  {90, 28, 196},    // far side near the left goal: pulled toward the middle
        {990, 198, 1104},                   // near side near the right goal
        {100, 150, 136},                    // divisions truncate toward zero
        {1000, 40, 1022}, {333, 106, 394},  // the middle of the field: x + 61
        {9, 106, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(project_x(c.x, c.y), c.sx);
    }
}

TEST_F(AnimationTest, LineOfScrimmageStaysOffTheGoalLines) {
    struct Case {
        int direction, spot, x;
    };
    const Case cases[] = {
        {1, 20, 274},                // inside the own 30: 4 beyond the yard line
        {1, 29, 355}, {1, 30, 360},  // 30..90 exactly on it
        {1, 90, 900}, {1, 91, 904},  // beyond the 90: 5 short of it
        {0, 20, 810},                // the other way round: 80 in attack terms
        {0, 75, 319}, {0, 5, 940},  {1, 0, 94}, {1, 100, 985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + "/" + std::to_string(c.spot));
        game.play_display.direction = static_cast<int8_t>(c.direction);
        game.play_display.ball_spot = static_cast<int16_t>(c.spot);
        EXPECT_EQ(scrimmage(), c.x);
    }
    // Spots convert the same way, without the goal-line offsets.
    game.play_display.direction = 1;
    EXPECT_EQ(spot_x(0), 90);
    EXPECT_EQ(spot_x(100), 990);
    game.play_display.direction = 0;
    EXPECT_EQ(spot_x(0), 990);
    EXPECT_EQ(spot_x(50), 540);
}

TEST_F(AnimationTest, FacingFollowsTheSlopeAndTheWayTheManMoves) {
    struct Case {
        int sign, dx, slope, facing_before, facing;
    };
    const Case cases[] = {
        {1, 1, -400, kFaceN, kFaceW},
        {1, 1, -309, kFaceN, kFaceNW},
        {1, 1, -54, kFaceN, kFaceNW},
        {1, 1, -53, kFaceN, kFaceN},
        {1, 1, 52, kFaceN, kFaceN},
        {1, 1, 0, kFaceS, kFaceNE},
        {1, 1, 53, kFaceN, kFaceNE},
        {1, 1, 308, kFaceN, kFaceNE},
        {1, 1, 309, kFaceN, kFaceE},
        {1, -1, -400, kFaceS, kFaceE},
        {1, -1, -309, kFaceS, kFaceSE},
        {1, -1, -54, kFaceS, kFaceSE},
        {1, -1, -53, kFaceS, kFaceS},
        {1, -1, 0, kFaceN, kFaceSW},
        {1, -1, 53, kFaceS, kFaceSW},
        {1, -1, 308, kFaceS, kFaceSW},
        {1, -1, 309, kFaceS, kFaceW},
        {1, 0, 0, kFaceE, kFaceN},    // standing still counts as moving downfield
        {-1, -1, 0, kFaceN, kFaceN},  // toward smaller x is downfield when attacking that way
        {-1, 1, 0, kFaceS, kFaceS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sign) + " dx " + std::to_string(c.dx) + " slope " +
                     std::to_string(c.slope));
        attack(c.sign);
        man[3].dx = static_cast<int8_t>(c.dx);
        man[3].facing = static_cast<int8_t>(c.facing_before);
        EXPECT_EQ(find_facing(3, vector_of(c.slope, 50)), c.facing);
    }
}

TEST_F(AnimationTest, TurningMoreThanAnEighthGoesThroughASideDirection) {
    struct Case {
        int from, to, facing, turned;
    };
    const Case cases[] = {
        {kFaceN, kFaceNE, kFaceNE, 0}, {kFaceN, kFaceN, kFaceN, 0},   {kFaceS, kFaceSW, kFaceSW, 0},
        {kFaceS, kFaceN, kFaceW, 1},   {kFaceS, kFaceNE, kFaceE, 1},  {kFaceN, kFaceS, kFaceE, 1},
        {kFaceN, kFaceSW, kFaceW, 1},  {kFaceE, kFaceW, kFaceS, 1},   {kFaceE, kFaceNW, kFaceN, 1},
        {kFaceW, kFaceE, kFaceN, 1},   {kFaceW, kFaceSE, kFaceS, 1},  {kFaceSE, kFaceNW, kFaceW, 1},
        {kFaceSE, kFaceN, kFaceE, 1},  {kFaceSW, kFaceNE, kFaceW, 1}, {kFaceSW, kFaceE, kFaceE, 1},
        {kFaceNE, kFaceSW, kFaceE, 1}, {kFaceNE, kFaceW, kFaceW, 1},  {kFaceNW, kFaceSE, kFaceE, 1},
        {kFaceNW, kFaceS, kFaceW, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        man[4].facing = static_cast<int8_t>(c.from);
        man[4].task = kTaskBlockAssigned;
        EXPECT_EQ(turn(4, c.to), c.turned);
        EXPECT_EQ(man[4].facing, c.facing);
    }
    // The ball carrier and a receiver on his route turn at once.
    for (AnimTask task : {kTaskRunPattern, kTaskNone}) {
        man[5].facing = kFaceN;
        man[5].task = task;
        ball = task == kTaskNone ? 5 : kBallFig;
        EXPECT_EQ(turn(5, kFaceS), 0);
        EXPECT_EQ(man[5].facing, kFaceS);
    }
    // A turn costs the frame's step.
    ball = kBallFig;
    man[6].facing = kFaceN;
    man[6].dx = 6;
    man[6].dy = 0;
    move_in_direction_A(6, kFaceS);
    EXPECT_EQ(man[6].dx, 0);
    EXPECT_EQ(man[6].dy, 0);
    EXPECT_EQ(man[6].facing, kFaceE);
    EXPECT_EQ(man[6].action, kActRunEast);  // runs E this frame
}

TEST_F(AnimationTest, StepVectorsAimAtTheTarget) {
    struct Case {
        const char* name;
        int sign;
        int tx, ty, tdx, tdy;  // target position and step
        int kind;
        int dx, dy, distance, slope;
    };
    const Case cases[] = {
        {"straight downfield", 1, 200, 100, 0, 0, 0, 6, 0, 100, 0},
        {"diagonal: 5 on each axis", 1, 200, 200, 0, 0, 0, 5, 5, 100, 128},
        {"straight across", 1, 100, 150, 0, 0, 0, 0, 6, 50, 768},
        {"closer than a step", 1, 103, 101, 0, 0, 0, 3, 1, 3, 42},
        {"attacking toward smaller x", -1, 40, 100, 0, 0, 0, -6, 0, 60, 0},
        {"across, other way round", -1, 100, 150, 0, 0, 0, 0, 6, 50, -768},
        {"leading a man who runs across", 1, 200, 100, 0, 6, 1, 5, 3, 100, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_all_records();
        attack(c.sign);
        man[2] = man_s{};
        man[2].x = 100;
        man[2].y = 100;
        man[2].speed = 6;
        man[2].facing = kFaceN;
        man[12] = man_s{};
        man[12].x = static_cast<int16_t>(c.tx);
        man[12].y = static_cast<int16_t>(c.ty);
        man[12].dx = static_cast<int8_t>(c.tdx);
        man[12].dy = static_cast<int8_t>(c.tdy);
        const int32_t v = compute_vector(2, 12, 1, c.kind);
        EXPECT_EQ(vector_distance(v), c.distance);
        EXPECT_EQ(vector_slope(v), c.slope);
        EXPECT_EQ(man[2].dx, c.dx);
        EXPECT_EQ(man[2].dy, c.dy);
    }
    // The tackler keeps his full diagonal step.
    reset_all_records();
    attack(1);
    man[2].x = 100;
    man[2].y = 100;
    man[2].speed = 6;
    man[12].x = 200;
    man[12].y = 200;
    tackler = 2;
    compute_vector(2, 12, 1, 0);
    EXPECT_EQ(man[2].dx, 6);
    EXPECT_EQ(man[2].dy, 6);
    // Mode 2 sets the destination, within the field's width.
    man[12].dest_x = 300;
    man[12].dest_y = 250;
    compute_vector(2, 12, 2, 2);
    EXPECT_EQ(man[2].dest_x, 300);
    EXPECT_EQ(man[2].dest_y, 198);
    // Mode 0 leaves the step alone; a target that is no figure aims at itself.
    man[2].dx = 1;
    EXPECT_EQ(vector_distance(compute_vector(2, 12, 0, 0)), 100);
    EXPECT_EQ(man[2].dx, 1);
    EXPECT_EQ(vector_distance(compute_vector(2, 99, 0, 0)), 0);
}

TEST_F(AnimationTest, NeighbouringDirections) {
    EXPECT_TRUE(same_direction(kFaceN, kFaceNE));
    EXPECT_TRUE(same_direction(kFaceN, kFaceNW));
    EXPECT_FALSE(same_direction(kFaceN, kFaceE));
    EXPECT_TRUE(same_direction(kFaceSE, kFaceE));
    EXPECT_TRUE(same_direction(kFaceSE, kFaceS));
    EXPECT_FALSE(same_direction(kFaceSE, kFaceSW));
    EXPECT_FALSE(same_direction(9, kFaceN));
}

TEST_F(AnimationTest, MovingCyclesThePoseAndKeepsMenOnTheField) {
    attack(1);
    man[3] = man_s{};
    man[3].x = 1068;
    man[3].y = 30;
    man[3].dx = 6;
    man[3].dy = -6;
    man[3].pose = 3;
    man[3].step = 4;
    move_man(3, 3, 46);
    EXPECT_EQ(man[3].x, 1071);
    EXPECT_EQ(man[3].y, 28);
    EXPECT_EQ(man[3].step, 5);
    move_man(3, 3, 46);
    EXPECT_EQ(man[3].step, 0);  // the run's last image wraps
    move_man(3, 7, 50);
    EXPECT_EQ(man[3].pose, 7);  // another run starts at its first image
    EXPECT_EQ(man[3].step, 0);
    // A carrier going out of bounds steps off only close to his spot.
    game.play_display.result[13] = 1;
    std::memcpy(&anim_result, game.play_display.result, sizeof anim_result);
    ball = 3;
    man[3].y = 30;
    man[3].dest_x = man[3].x;
    man[3].dest_y = 24;
    man[3].dx = 0;
    move_man(3, 3, 46);
    EXPECT_EQ(man[3].y, 24);
    man[3].dest_y = 120;
    man[3].y = 30;
    move_man(3, 3, 46);
    EXPECT_EQ(man[3].y, 28);
}

TEST_F(AnimationTest, AFallenManGetsUpOnOddFramesAfterThreeSteps) {
    man[4].facing = kFaceE;
    fall_down(4);
    EXPECT_EQ(man[4].pose, 27);
    EXPECT_TRUE(man_on_ground(4));
    int frames_down = 0;
    for (num_frames = 10; !get_up(4); ++num_frames) ++frames_down;
    EXPECT_EQ(frames_down, 6);  // steps 1-3 on the odd frames 11, 13, 15
    man[15].facing = kFaceS;
    fall_down(15);
    EXPECT_EQ(man[15].pose, 53);
}

}  // namespace
