/*
 * Pins the fixed geometry of the field and the functions that turn a formation and a strength into
 * diagram columns, motion and reverse directions and the tackle a shovel pass is aimed at. The
 * tables and the game record are global, so tests write into them directly and the fixture sets
 * them again before the next test. diagram_x_offset takes the strength from game.offcall, while
 * the direction functions read it from the call passed to them.
 */
#include "playcalling/formation_geometry.h"

#include <gtest/gtest.h>

#include "dispatch/records_reset.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

class FormationGeometry : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        reset_field_positions();
    }
};

// The braces zero the whole call first, so fields not named here are 0. The casts narrow plain
// ints to the int8_t fields.
offcall_s call_with(int formation, int strength, int carrier = 1, int motion = 0) {
    offcall_s c{};
    c.formation = static_cast<int8_t>(formation);
    c.strength = static_cast<int8_t>(strength);
    c.carrier = static_cast<int8_t>(carrier);
    c.motion = static_cast<int8_t>(motion);
    return c;
}

}  // namespace

TEST_F(FormationGeometry, TablesHoldTheFixedGeometry) {
    EXPECT_EQ(base_x_pos_on_field[kRoleQB], -5);
    EXPECT_EQ(base_x_pos_on_field[kRoleWS], 20);
    EXPECT_EQ(base_x_pos_on_field[95], 10);
    EXPECT_EQ(base_y_pos_on_field[kRoleSE], -14);
    EXPECT_EQ(base_y_pos_on_field[kRoleSE2], 14);
    EXPECT_EQ(base_y_pos_on_field[kRoleTE2], -6);
    EXPECT_EQ(base_y_pos_on_field[95], -12);
    EXPECT_EQ(def_position[kDefThreeFour][2], kRoleRILB);
    EXPECT_EQ(def_position[kDefPrevent][2], kRoleDB2);
    EXPECT_EQ(def_position[kDefNickel][5], kRoleDB);
    EXPECT_EQ(def_position[kDefKickoffReturn][10], 51);
    EXPECT_EQ(zone[12].depth, 20);
    EXPECT_EQ(zone[4].lateral, -10);
    EXPECT_EQ(symbol[kRoleCTR].kind, 0);
    EXPECT_EQ(symbol[kRoleWS].row, 16);
    EXPECT_EQ(symbol[kRoleDB2].row, 20);
    // The current tables start from the base ones.
    EXPECT_EQ(y_pos_on_field[kRoleFL], 12);
}

TEST_F(FormationGeometry, ResetKeepsTheZoneSpotsAndClearsTheirDefenders) {
    // Both values differ from what the reset should leave, 0 and 1, so a reset that skipped either
    // field would fail below.
    zone[3].defender = 17;
    symbol[5].shown = 0;
    reset_formation_geometry_records();
    EXPECT_EQ(zone[3].defender, 0);
    EXPECT_EQ(zone[3].depth, 9);
    EXPECT_EQ(zone[3].lateral, -5);
    EXPECT_EQ(symbol[5].shown, 1);
}

TEST_F(FormationGeometry, DiagramColumns) {
    // Normally seven diagram units per half-yard of the role's position.
    EXPECT_EQ(diagram_x_offset(kFormProSet, kRoleFL), 12 * 7);
    EXPECT_EQ(diagram_x_offset(kFormProSet, kRoleFB), 3 * 7);
    // Far and Near: the fullback behind the quarterback, the halfback midway
    // between two linemen.
    EXPECT_EQ(diagram_x_offset(kFormFar, kRoleFB), 0);
    // The strength is no argument of diagram_x_offset, so it has to be in game.offcall before the
    // call. With strength left, Far puts the halfback at (2 + 4) / 2 * 7 = 21 and Near at -21;
    // strength right swaps the two.
    game.offcall.strength = kStrengthLeft;
    EXPECT_EQ(diagram_x_offset(kFormFar, kRoleHB), (2 + 4) / 2 * 7);     // RG and RT
    EXPECT_EQ(diagram_x_offset(kFormNear, kRoleHB), (-2 + -4) / 2 * 7);  // LG and LT
    game.offcall.strength = kStrengthRight;
    EXPECT_EQ(diagram_x_offset(kFormFar, kRoleHB), (-2 + -4) / 2 * 7);
    EXPECT_EQ(diagram_x_offset(kFormNear, kRoleHB), (2 + 4) / 2 * 7);
    // With RG at 3 and RT at 4 the sum is 7, which halves to 3 and gives 21. Multiplying before
    // halving would give 49 / 2 = 24.
    y_pos_on_field[kRoleRG] = 3;  // odd sums truncate before the factor
    game.offcall.strength = kStrengthLeft;
    EXPECT_EQ(diagram_x_offset(kFormFar, kRoleHB), 3 * 7);
    EXPECT_EQ(diagram_x_offset(kFormProSet, 200), 0);
}

TEST_F(FormationGeometry, MotionReverseAndShovelDirections) {
    struct MotionCase {
        int formation, strength, slot;
        bool left;
    };
    // Formation, strength and slot all count: slot 2 goes left from the Pro Set with strength
    // left, but from Trips only with strength right.
    const MotionCase motion[] = {
        {kFormProSet, kStrengthLeft, 2, true},   {kFormProSet, kStrengthLeft, 1, false},
        {kFormProSet, kStrengthLeft, 3, false},  {kFormTrips, kStrengthLeft, 2, false},
        {kFormProSet, kStrengthRight, 3, true},  {kFormProSet, kStrengthRight, 1, false},
        {kFormTrips, kStrengthRight, 2, true},   {kFormNoBack, kStrengthRight, 1, true},
        {kFormNoBack, kStrengthRight, 2, false},
    };
    for (const MotionCase& c : motion) {
        SCOPED_TRACE(testing::Message()
                     << "motion f" << c.formation << " s" << c.strength << " slot" << c.slot);
        offcall_s call = call_with(c.formation, c.strength);
        EXPECT_EQ(motion_to_left(&call, c.slot), c.left);
    }

    struct ReverseCase {
        int formation, strength, carrier, motion;
        bool rt_to_left;
    };
    // The man in motion can flip the answer for the same carrier. Slot 3 of a Pro Set with
    // strength right gives true without motion and false with motion 1; slot 2 of One Back gives
    // false without motion and true with motion 2.
    const ReverseCase reverse[] = {
        {kFormProSet, kStrengthLeft, 4, 0, false},  {kFormProSet, kStrengthRight, 5, 0, true},
        {kFormProSet, kStrengthRight, 3, 0, true},  {kFormProSet, kStrengthRight, 3, 1, false},
        {kFormProSet, kStrengthLeft, 3, 0, false},  {kFormOneBack, kStrengthRight, 2, 0, false},
        {kFormOneBack, kStrengthRight, 2, 2, true}, {kFormTrips, kStrengthRight, 2, 0, true},
    };
    for (const ReverseCase& c : reverse) {
        SCOPED_TRACE(testing::Message()
                     << "reverse f" << c.formation << " c" << c.carrier << " m" << c.motion);
        offcall_s call = call_with(c.formation, c.strength, c.carrier, c.motion);
        EXPECT_EQ(run_reverse_rt_to_left(&call), c.rt_to_left);
    }

    struct ShovelCase {
        int formation, strength, slot, tackle;
    };
    // Strength alone does not pick the tackle: with strength left, slot 1 gets the right tackle
    // from the Pro Set and the left one from Far.
    const ShovelCase shovel[] = {
        {kFormProSet, kStrengthRight, 1, kRoleRT}, {kFormProSet, kStrengthRight, 2, kRoleLT},
        {kFormFar, kStrengthLeft, 1, kRoleLT},     {kFormProSet, kStrengthLeft, 1, kRoleRT},
        {kFormNear, kStrengthLeft, 2, kRoleLT},    {kFormFar, kStrengthLeft, 2, kRoleRT},
    };
    for (const ShovelCase& c : shovel) {
        SCOPED_TRACE(testing::Message() << "shovel f" << c.formation << " slot" << c.slot);
        offcall_s call = call_with(c.formation, c.strength);
        EXPECT_EQ(shuffle_dest(&call, c.slot), c.tackle);
    }
}
