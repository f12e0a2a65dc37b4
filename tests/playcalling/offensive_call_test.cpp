/*
 * Exercises the offence's side of play calling, from an edit on the call screen to the committed
 * call. An edit changes the current call, a refresh brings kind, play, carrier, formation and
 * routes back into agreement, the line-up places eleven roles in the position tables, and
 * committing moves the state stack on to the defence. The tests write through curr_offcall and
 * game and read the results from the same globals. State therefore carries over between steps and
 * table rows, and the order of statements within a test matters.
 */
#include "playcalling/offensive_call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "call_fixture.h"
#include "core/choice_buttons.h"
#include "core/random.h"
#include "playcalling/call_tables.h"

namespace {

class OffensiveCall : public CallFixture {
  protected:
    /// An edit as the call screen makes it, then the refresh.
    void refresh(uint8_t edit) {
        // list_offcall takes no argument and learns from this global what was edited, so it must
        // be set first.
        buttontype_selected = edit;
        list_offcall();
    }
};

}  // namespace

TEST_F(OffensiveCall, KindFollowsThePlay) {
    struct Case {
        int play, kind_before, kind_after;
    };
    // Ordinary plays fix the kind whatever it was before. Fakes depend on it: Fake Kick Run stays
    // a punt on a punt but becomes a field goal on a kickoff, and Fake Kick Pass on a pass becomes
    // a punt.
    const Case cases[] = {
        {kPlayPlunge, kKindPass, kKindRun},
        {kPlayQBOption, kKindPass, kKindRun},
        {kPlayShortPass, kKindRun, kKindPass},
        {kPlayHailMary, kKindRun, kKindPass},
        {kPlayPunt, kKindRun, kKindPunt},
        {kPlayFieldGoal, kKindPunt, kKindFieldGoal},
        {kPlayFakeKickRun, kKindKickoff, kKindFieldGoal},
        {kPlayFakeKickPass, kKindPass, kKindPunt},
        {kPlayFakeKickRun, kKindPunt, kKindPunt},
        {kPlayFakePuntRun, kKindRun, kKindRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        curr_offcall->play = static_cast<int8_t>(c.play);
        curr_offcall->kind = static_cast<int8_t>(c.kind_before);
        set_offtype();
        EXPECT_EQ(curr_offcall->kind, c.kind_after);
    }
}

TEST_F(OffensiveCall, PlayAgainstFormation) {
    struct Case {
        int play, formation, carrier, strength;
        bool incompatible;
    };
    // Several rows differ in one field to show what decides. A Plunge from the Shotgun clashes
    // with carrier 0 and fits with carrier 1; Sweep Lt from the Shotgun clashes with strength
    // right and fits with strength left.
    const Case cases[] = {
        {kPlayReverse, kFormNoBack, 1, kStrengthRight, false},
        {kPlaySweepRt, kFormNoBack, 1, kStrengthRight, true},
        {kPlayFleaFlicker, kFormNoBack, 1, kStrengthRight, true},
        {kPlayLongPass, kFormNoBack, 1, kStrengthRight, false},
        {kPlayHailMary, kFormProSet, 3, kStrengthRight, true},
        {kPlayHailMary, kFormTrips, 3, kStrengthRight, false},
        {kPlayHailMary, kFormShotgun, 3, kStrengthRight, false},
        {kPlayKneel, kFormOneBack, 0, kStrengthRight, false},
        {kPlayPlunge, kFormShotgun, 0, kStrengthRight, true},
        {kPlayPlunge, kFormShotgun, 1, kStrengthRight, false},
        {kPlayKneel, kFormShotgun4WR, 0, kStrengthRight, true},
        {kPlayFleaFlicker, kFormShotgun, 3, kStrengthRight, true},
        {kPlaySweepLt, kFormShotgun, 1, kStrengthRight, true},
        {kPlaySweepLt, kFormShotgun, 1, kStrengthLeft, false},
        {kPlaySweepRt, kFormNoBack, 2, kStrengthLeft, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << " formation " << c.formation);
        // The check works on the call it is given, so a zeroed local one will do and the current
        // call stays out of it.
        offcall_s o{};
        o.play = static_cast<int8_t>(c.play);
        o.formation = static_cast<int8_t>(c.formation);
        o.carrier = static_cast<int8_t>(c.carrier);
        o.strength = static_cast<int8_t>(c.strength);
        EXPECT_EQ(incompatibleOffcall(&o), c.incompatible);
    }
}

TEST_F(OffensiveCall, PlayAfterAFormationChange) {
    struct Case {
        int play, carrier, formation, strength;
        int play_after, carrier_after;
    };
    const Case cases[] = {
        {kPlayHailMary, 3, kFormOneBack, kStrengthRight, kPlayLongPass, 3},
        {kPlayHailMary, 3, kFormTrips, kStrengthRight, kPlayHailMary, 3},
        {kPlayKneel, 0, kFormProI, kStrengthRight, kPlayOffRtTackle, 1},
        {kPlayKneel, 0, kFormShortYardage, kStrengthRight, kPlayKneel, 0},
        {kPlayTrap, 1, kFormNoBack, kStrengthRight, kPlayDraw, 0},
        {kPlayPlunge, 0, kFormShotgun, kStrengthRight, kPlayPlunge, 1},
        {kPlaySweepLt, 1, kFormShotgun, kStrengthRight, kPlaySweepRt, 1},
        {kPlaySweepRt, 1, kFormShotgun4WR, kStrengthLeft, kPlaySweepLt, 1},
        {kPlayFleaFlicker, 3, kFormShotgun, kStrengthRight, kPlayHBPass, 3},
        {kPlayFleaFlicker, 3, kFormOneBack, kStrengthRight, kPlayFleaFlicker, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << " to formation " << c.formation);
        offcall_s o{};
        o.play = static_cast<int8_t>(c.play);
        o.carrier = static_cast<int8_t>(c.carrier);
        // The call already holds the new formation when the function runs; the old one is not
        // passed, so the repair rests on the play, carrier, strength and new formation.
        o.formation = static_cast<int8_t>(c.formation);
        o.strength = static_cast<int8_t>(c.strength);
        changeOffplayForFormationChange(&o);
        EXPECT_EQ(o.play, c.play_after);
        EXPECT_EQ(o.carrier, c.carrier_after);
    }
}

TEST_F(OffensiveCall, BallCarrierOfARun) {
    struct Case {
        int play, formation, carrier;
        int play_after, carrier_after;
    };
    // A carrier the play cannot use is replaced, and the replacement depends on the play. Reverse
    // from the Pro Set raises slot 2 to 3 and lowers 7 to 5, while One Back lets slot 2 keep the
    // ball. Draw accepts the quarterback, but Trap turns slot 0 into 1.
    const Case cases[] = {
        {kPlaySweepRt, kFormNoBack, 1, kPlayDraw, 0},
        {kPlayKneel, kFormProSet, 3, kPlayKneel, 0},
        {kPlayPlunge, kFormProSet, 2, kPlayPlunge, 2},
        {kPlayPlunge, kFormOneBack, 2, kPlayPlunge, 1},
        {kPlayDraw, kFormProSet, 0, kPlayDraw, 0},
        {kPlayDraw, kFormProSet, 4, kPlayDraw, 1},
        {kPlayReverse, kFormOneBack, 2, kPlayReverse, 2},
        {kPlayReverse, kFormProSet, 2, kPlayReverse, 3},
        {kPlayReverse, kFormProSet, 7, kPlayReverse, 5},
        {kPlayTrap, kFormProSet, 0, kPlayTrap, 1},
        {kPlayOffLtTackle, kFormProSet, 2, kPlayOffLtTackle, 2},
        {kPlayOffLtTackle, kFormOneBack, 2, kPlayOffLtTackle, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << " formation " << c.formation
                                        << " carrier " << c.carrier);
        // Starting from a pass proves that chk_oc_run itself changes the kind. The run to check is
        // its argument, not the play already in the call.
        call(kPlayMediumPass, c.formation, c.carrier);
        chk_oc_run(c.play);
        EXPECT_EQ(curr_offcall->kind, kKindRun);
        EXPECT_EQ(curr_offcall->play, c.play_after);
        EXPECT_EQ(curr_offcall->carrier, c.carrier_after);
    }
}

TEST_F(OffensiveCall, ReceiverOfAPass) {
    struct Case {
        const char* what;
        int prev_kind, prev_play, formation, carrier, play, highest;
        int play_after, carrier_after;
    };
    // The previous call matters as well as the new one: slot 2 on a Pro Set Screen becomes 1 after
    // a run but stays 2 when the previous play was a Screen. With 13 as the highest pass, Long
    // Pass and Flea Flicker drop to Medium Pass, yet HB Pass is kept. Code 40 is no pass, so the
    // Short Pass already in the call remains.
    const Case cases[] = {
        {"run to screen", kKindRun, kPlayTrap, kFormProSet, 2, kPlayScreen, 18, kPlayScreen, 1},
        {"run to pass", kKindRun, kPlayTrap, kFormProSet, 1, kPlayShortPass, 18, kPlayShortPass, 3},
        {"to hail mary", kKindPass, kPlayMediumPass, kFormTrips, 1, kPlayHailMary, 18,
         kPlayHailMary, 3},
        {"pass to screen", kKindPass, kPlayMediumPass, kFormProSet, 4, kPlayScreen, 18, kPlayScreen,
         1},
        {"screen stays", kKindPass, kPlayScreen, kFormProSet, 2, kPlayScreen, 18, kPlayScreen, 2},
        {"one-back screen", kKindPass, kPlayScreen, kFormOneBack, 2, kPlayScreen, 18, kPlayScreen,
         1},
        {"long capped", kKindPass, kPlayLongPass, kFormProSet, 3, kPlayLongPass, 13,
         kPlayMediumPass, 3},
        {"flea capped", kKindPass, kPlayFleaFlicker, kFormProSet, 3, kPlayFleaFlicker, 13,
         kPlayMediumPass, 3},
        {"hb pass not capped", kKindPass, kPlayHBPass, kFormProSet, 3, kPlayHBPass, 13, kPlayHBPass,
         3},
        {"shotgun flea", kKindPass, kPlayScreen, kFormShotgun, 3, kPlayFleaFlicker, 18, kPlayScreen,
         1},
        {"shotgun hb pass", kKindPass, kPlayHBPass, kFormShotgun, 1, kPlayHBPass, 18, kPlayHBPass,
         0},
        {"hb pass", kKindPass, kPlayHBPass, kFormProSet, 1, kPlayHBPass, 18, kPlayHBPass, 2},
        {"one-back flea", kKindPass, kPlayFleaFlicker, kFormOneBack, 2, kPlayFleaFlicker, 18,
         kPlayFleaFlicker, 2},
        {"flea", kKindPass, kPlayFleaFlicker, kFormProSet, 1, kPlayFleaFlicker, 18,
         kPlayFleaFlicker, 3},
        {"passer", kKindPass, kPlayShortPass, kFormProSet, 0, kPlayShortPass, 18, kPlayShortPass,
         1},
        {"no pass code", kKindPass, kPlayShortPass, kFormProSet, 2, 40, 18, kPlayShortPass, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a Short Pass, so a different play afterwards comes from chk_oc_pass
        // and its argument.
        call(kPlayShortPass, c.formation, c.carrier);
        game.prev_offcall.kind = static_cast<int8_t>(c.prev_kind);
        game.prev_offcall.play = static_cast<int8_t>(c.prev_play);
        highest_pass = static_cast<int8_t>(c.highest);
        chk_oc_pass(c.play);
        EXPECT_EQ(curr_offcall->kind, kKindPass);
        EXPECT_EQ(curr_offcall->play, c.play_after);
        EXPECT_EQ(curr_offcall->carrier, c.carrier_after);
    }
    // A receiver who stays in to block gives way to the flanker.
    call(kPlayMediumPass, kFormProSet, 1)->hb_blocks = 1;
    chk_oc_pass(kPlayMediumPass);
    EXPECT_EQ(curr_offcall->carrier, 3);
}

TEST_F(OffensiveCall, HailMaryMovesToTripsAndBackToALongPass) {
    call(kPlayMediumPass, kFormProSet, 3);
    // The play is written straight into the call, which leaves a Hail Mary in a Pro Set. Since the
    // play is what was edited, the refresh keeps it and changes the formation to Trips.
    curr_offcall->play = kPlayHailMary;
    refresh(kOffEditPlay);
    EXPECT_EQ(curr_offcall->formation, kFormTrips);
    EXPECT_EQ(curr_offcall->kind, kKindPass);
    EXPECT_EQ(curr_offcall->carrier, 3);
    EXPECT_EQ(curr_offcall->motion, 0);
    // The play sets every route.
    const int8_t hail_mary[5] = {kRouteOutAndUp, kRouteFly, kRouteFly, kRoutePost, kRouteFly};
    // Slots count from 1 and the array from 0, so routes[0] belongs to slot 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(curr_offcall->routes[i], hail_mary[i]) << "slot " << i + 1;

    // Here the formation is the edit, so the play must yield. changeOffplayForFormationChange runs
    // before the refresh and turns the Hail Mary into a Long Pass, so the refresh finds a pair
    // that fits and One Back is kept.
    curr_offcall->formation = kFormOneBack;
    changeOffplayForFormationChange(curr_offcall);
    refresh(kOffEditFormation);
    EXPECT_EQ(curr_offcall->play, kPlayLongPass);
    EXPECT_EQ(curr_offcall->formation, kFormOneBack);
}

TEST_F(OffensiveCall, ShotgunSweepsFollowTheStrength) {
    // The sweep to the left is fine from the Pro Set; only the move to the Shotgun ties its
    // direction to the strength.
    call(kPlaySweepLt, kFormProSet, 1);
    curr_offcall->formation = kFormShotgun;
    changeOffplayForFormationChange(curr_offcall);
    refresh(kOffEditFormation);
    EXPECT_EQ(curr_offcall->play, kPlaySweepRt);

    // The new strength goes into the call first, update_off_strength then applies it to side 0,
    // and the refresh turns the sweep round last.
    curr_offcall->strength = kStrengthLeft;
    update_off_strength(curr_offcall, 0, 1);
    refresh(kOffEditStrength);
    EXPECT_EQ(curr_offcall->play, kPlaySweepLt);
    EXPECT_FALSE(incompatibleOffcall(curr_offcall));
}

TEST_F(OffensiveCall, QuarterbackSneakFromTheShotgun) {
    // A quarterback Plunge set directly in the Shotgun is settled by the refresh in favour of the
    // man: slot 0 keeps the ball and the play becomes a Draw.
    call(kPlayPlunge, kFormShotgun, 0);
    refresh(kOffEditAll);
    EXPECT_EQ(curr_offcall->play, kPlayDraw);
    EXPECT_EQ(curr_offcall->carrier, 0);

    // Reached through a formation change, the same clash is settled in favour of the play: it
    // stays a Plunge and the ball passes to slot 1.
    call(kPlayPlunge, kFormProSet, 0);
    curr_offcall->formation = kFormShotgun;
    changeOffplayForFormationChange(curr_offcall);
    EXPECT_EQ(curr_offcall->play, kPlayPlunge);
    EXPECT_EQ(curr_offcall->carrier, 1);
}

TEST_F(OffensiveCall, NoLongThrowsInsideTheTwelve) {
    game.ball_on = 90;  // the opponent's 10
    // init_oc_gads works out highest_pass from the ball's spot. It has to run before the refreshes
    // below, which cap the play against that limit.
    init_oc_gads();
    EXPECT_EQ(highest_pass, kPlayMediumPass);
    for (int play : {int{kPlayLongPass}, int{kPlayFleaFlicker}}) {
        SCOPED_TRACE(play);
        call(kPlayShortPass, kFormProSet, 3);
        // The long play is stored after call() has set up a Short Pass, so it is the refresh that
        // brings it down to Medium Pass.
        curr_offcall->play = static_cast<int8_t>(play);
        refresh(kOffEditPlay);
        EXPECT_EQ(curr_offcall->play, kPlayMediumPass);
    }
}

TEST_F(OffensiveCall, HighestPassByFieldPosition) {
    struct Case {
        int possession, ball_on, highest;
    };
    // ball_on counts towards side 0's goal line at 100, so side 0 has 100 - ball_on yards to go
    // and side 1 has ball_on. At 89 there are 11 yards left and Medium Pass is the limit; at 88
    // there are 12 and Flea Flicker is allowed; Hail Mary needs 25, which 75 gives and 76 does
    // not.
    const Case cases[] = {
        {0, 89, kPlayMediumPass}, {0, 88, kPlayFleaFlicker}, {0, 76, kPlayFleaFlicker},
        {0, 75, kPlayHailMary},   {1, 11, kPlayMediumPass},  {1, 30, kPlayHailMary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.possession << " at " << c.ball_on);
        game.possession = static_cast<int16_t>(c.possession);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        init_oc_gads();
        EXPECT_EQ(highest_pass, c.highest);
    }
}

TEST_F(OffensiveCall, KickRuleOfTheOldPanel) {
    struct Case {
        int ball_on, kind, play;
        int kind_after, play_after;
    };
    // With 24 yards to go, at 76, a punt becomes a field goal, and at 75 it stays a punt. With 45
    // to go, at 55, a field goal stands, and at 54 it becomes a punt. A fake keeps its play and
    // only its kind changes.
    const Case cases[] = {
        {76, kKindPunt, kPlayPunt, kKindFieldGoal, kPlayFieldGoal},
        {75, kKindPunt, kPlayPunt, kKindPunt, kPlayPunt},
        {55, kKindFieldGoal, kPlayFieldGoal, kKindFieldGoal, kPlayFieldGoal},
        {54, kKindFieldGoal, kPlayFieldGoal, kKindPunt, kPlayPunt},
        {54, kKindFieldGoal, kPlayFakeKickPass, kKindPunt, kPlayFakeKickPass},
        {80, kKindPunt, kPlayFakeKickRun, kKindFieldGoal, kPlayFakeKickRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball on " << c.ball_on << " play " << c.play);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        curr_offcall->kind = static_cast<int8_t>(c.kind);
        curr_offcall->play = static_cast<int8_t>(c.play);
        // Making the previous call equal to the current one leaves the refresh no change of play
        // to react to, so the spot decides.
        game.prev_offcall = *curr_offcall;
        refresh(kOffEditAll);
        EXPECT_EQ(curr_offcall->kind, c.kind_after);
        EXPECT_EQ(curr_offcall->play, c.play_after);
        // The men on the field must follow the corrected kind, not the kind that was asked for;
        // the first role shows which unit was lined up.
        EXPECT_EQ(game.roles[0], c.kind_after == kKindPunt ? kRolePuntFirst : kRoleFieldGoalFirst);
    }
    // A try that must be kicked stays a kick whatever the distance.
    game.ball_on = 30;
    // From 30 there are 70 yards to go, far beyond the 45 at which a field goal would otherwise
    // turn into a punt.
    game.forced_kick_try = 1;
    curr_offcall->kind = kKindFieldGoal;
    curr_offcall->play = kPlayFieldGoal;
    refresh(kOffEditAll);
    EXPECT_EQ(curr_offcall->kind, kKindFieldGoal);
}

TEST_F(OffensiveCall, KicksLineUpWithStrengthRight) {
    struct Case {
        int kind, play, first_role;
    };
    const Case cases[] = {{kKindKickoff, 3, kRoleKickoffFirst},
                          {kKindFieldGoal, kPlayFieldGoal, kRoleFieldGoalFirst},
                          {kKindPunt, kPlayPunt, kRolePuntFirst}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        curr_offcall->kind = static_cast<int8_t>(c.kind);
        curr_offcall->play = static_cast<int8_t>(c.play);
        // Strength left stands for a value kept from an earlier scrimmage call; set_offense has to
        // overwrite it for a kick.
        curr_offcall->strength = kStrengthLeft;
        set_offense();
        EXPECT_EQ(curr_offcall->strength, kStrengthRight);
        EXPECT_EQ(game.roles[0], c.first_role);
        // The unit's role numbers span eleven, but slots in between may hold other roles: the
        // field-goal unit has TE2 in slot 4 and the punt unit has FL in slot 3.
        EXPECT_EQ(game.roles[10], c.first_role + 10);
        EXPECT_EQ(x_pos_on_field[c.first_role], base_x_pos_on_field[c.first_role]);
    }
    // The field-goal unit's ends and the punt unit's gunners are receivers.
    curr_offcall->kind = kKindFieldGoal;
    set_offense();
    EXPECT_EQ(game.roles[4], kRoleTE2);
    EXPECT_EQ(game.roles[5], kRoleTE);
    curr_offcall->kind = kKindPunt;
    set_offense();
    EXPECT_EQ(game.roles[3], kRoleFL);
    EXPECT_EQ(game.roles[4], kRoleSE);

    curr_offcall->kind = kKindPunt;
    curr_offcall->play = kPlayPunt;
    // set_offense has just put the strength right, so it is spoiled again to show that committing
    // the call corrects it as well.
    curr_offcall->strength = kStrengthLeft;
    exit_offcalls();
    EXPECT_EQ(game.offcall.strength, kStrengthRight);
    EXPECT_EQ(top(), DCSTATE);
}

TEST_F(OffensiveCall, FormationPlacements) {
    // These point into the live tables, so after each call() below they show the new placement
    // without being fetched again.
    const int8_t* x = x_pos_on_field;
    const int8_t* y = y_pos_on_field;
    const int8_t* d = diagram_y;

    // Both backs stand on the centre line in the Pro I, so depth and diagram row are what tell
    // them apart.
    call(kPlayTrap, kFormProI, 1);
    EXPECT_EQ(y[kRoleHB], 0);
    EXPECT_EQ(y[kRoleFB], 0);
    EXPECT_EQ(x[kRoleHB], -18);
    EXPECT_EQ(d[kRoleHB], 4);
    EXPECT_EQ(d[kRoleFB], 13);
    EXPECT_EQ(game.roles[4], kRoleSE);
    EXPECT_EQ(game.roles[5], kRoleTE);

    call(kPlayTrap, kFormPowerIRt, 1);
    // Comparing with the guard's own position ties the fullback to the man he lines up behind, so
    // moving the guard moves both.
    EXPECT_EQ(y[kRoleFB], y[kRoleRG]);

    // In the Shotgun the quarterback is the deeper man, -15 against the halfback's -11; in the
    // Pistol below it is the halfback, -15 against -9. In both the deeper man has the smaller
    // diagram row: 11 against 15, and 6 against 14.
    call(kPlayShortPass, kFormShotgun, 1);
    EXPECT_EQ(game.roles[2], kRoleFL2);
    EXPECT_EQ(y[kRoleHB], y[kRoleLG]);
    EXPECT_EQ(x[kRoleQB], -15);
    EXPECT_EQ(x[kRoleHB], -11);
    EXPECT_EQ(d[kRoleQB], 11);
    EXPECT_EQ(d[kRoleHB], 15);

    // With strength left the ends trade slots and roles: slot 4 holds the tight end as TE2 and
    // slot 5 the split end as SE2. For strength right, slot 4 is SE and slot 5 is TE.
    call(kPlayShortPass, kFormProSet, 1, kStrengthLeft);
    EXPECT_EQ(game.roles[4], kRoleTE2);
    EXPECT_EQ(game.roles[5], kRoleSE2);
    EXPECT_EQ(y[kRoleFL], -12);  // mirrored about the centre
    EXPECT_EQ(y[kRoleHB], 3);    // Pro Set: the backs change sides
    EXPECT_EQ(y[kRoleFB], -3);

    call(kPlayShortPass, kFormPistol, 1);
    EXPECT_EQ(y[kRoleHB], 0);
    EXPECT_EQ(x[kRoleQB], -9);
    EXPECT_EQ(x[kRoleHB], -15);
    EXPECT_EQ(d[kRoleQB], 14);
    EXPECT_EQ(d[kRoleHB], 6);

    call(kPlayShortPass, kFormNoBack, 1, kStrengthLeft);
    EXPECT_EQ(game.roles[2], kRoleFL2);
    EXPECT_EQ(game.roles[4], kRoleSE);
    EXPECT_EQ(game.roles[5], kRoleSE2);
    // Without a backfield the halfback lines up as a receiver. His depth is read from the
    // flanker's base entry, so the two must agree even if that table changes.
    EXPECT_EQ(x[kRoleHB], base_x_pos_on_field[kRoleFL]);
    EXPECT_EQ(y[kRoleHB], -8);
    EXPECT_EQ(d[kRoleHB], 18);

    // Trips has split ends in both end slots, so a tight end is not among its receivers.
    call(kPlayShortPass, kFormTrips, 1);
    EXPECT_EQ(game.roles[4], kRoleSE);
    EXPECT_EQ(game.roles[5], kRoleSE2);
    EXPECT_EQ(y[kRoleFL2], 10);
}

TEST_F(OffensiveCall, PlacementWritesOnlyTheMenOfTheCall) {
    // Every kind, formation and strength: the positions of the eleven roles
    // placed are written (their diagram rows only for runs and passes), every
    // other role keeps what it had.
    constexpr int8_t kUntouched = 77;
    // Kicks are run through the formations too, although they should ignore them; the base
    // positions expected further down prove that they do.
    for (int kind : {kKindKickoff, kKindFieldGoal, kKindPunt, kKindRun, kKindPass})
        for (int f = 0; f < kNumOffFormations; ++f)
            for (int strength : {kStrengthRight, kStrengthLeft}) {
                SCOPED_TRACE(testing::Message() << kind << " " << f << " " << strength);
                // The tables are refilled for each combination. Otherwise men placed by the one
                // before would look as if this one had written them.
                std::fill(std::begin(x_pos_on_field), std::end(x_pos_on_field), kUntouched);
                std::fill(std::begin(y_pos_on_field), std::end(y_pos_on_field), kUntouched);
                std::fill(std::begin(diagram_y), std::end(diagram_y), kUntouched);
                curr_offcall->kind = static_cast<int8_t>(kind);
                curr_offcall->formation = static_cast<int8_t>(f);
                curr_offcall->strength = static_cast<int8_t>(strength);
                set_offense();
                const bool scrimmage = kind == kKindRun || kind == kKindPass;
                bool placed[kNumRoles] = {};
                // Slots 0 to 10 are the eleven men. Marking by role turns the slot list into a
                // lookup for the loop over roles.
                for (int s = 0; s <= 10; ++s) placed[game.roles[s]] = true;
                for (int r = 0; r < kNumRoles; ++r) {
                    SCOPED_TRACE(r);
                    if (!placed[r]) {
                        EXPECT_EQ(x_pos_on_field[r], kUntouched);
                        EXPECT_EQ(y_pos_on_field[r], kUntouched);
                    }
                    // Kicks leave the diagram rows alone even for the men they place, so a placed
                    // role is excused only on a run or pass.
                    if (!placed[r] || !scrimmage) {
                        EXPECT_EQ(diagram_y[r], kUntouched);
                    }
                    // A kicking unit stands at its base positions whatever formation and strength
                    // the call holds; scrimmage formations move men, so they are not compared
                    // here.
                    if (placed[r] && !scrimmage) {
                        EXPECT_EQ(x_pos_on_field[r], base_x_pos_on_field[r]);
                        EXPECT_EQ(y_pos_on_field[r], base_y_pos_on_field[r]);
                    }
                    if (placed[r] && scrimmage) {
                        // This tells a written row from an unwritten one only as long as no real
                        // diagram row equals the marker, 77.
                        EXPECT_NE(diagram_y[r], kUntouched);
                    }
                }
            }
}

TEST_F(OffensiveCall, StrengthSwapsTheEnds) {
    // Slot 4 is the split end while the strength is right. When the strength moves left he becomes
    // slot 5, and the carrier number must follow him from 4 to 5 or the ball would go to the tight
    // end.
    call(kPlayShortPass, kFormProSet, 4);
    curr_offcall->strength = kStrengthLeft;
    update_off_strength(curr_offcall, 0, 1);
    EXPECT_EQ(game.strength[0], kStrengthLeft);
    EXPECT_EQ(curr_offcall->carrier, 5);
    EXPECT_EQ(game.roles[4], kRoleTE2);
    EXPECT_EQ(game.roles[5], kRoleSE2);
    // The first-choice men, 6 and 9, move to the roles used on this strength, TE2 and SE2, and
    // their deputies 7 and 10 take the roles left behind.
    EXPECT_EQ(game.lineup[0][kRoleTE2], 6);
    EXPECT_EQ(game.lineup[0][kRoleTE], 7);
    EXPECT_EQ(game.lineup[0][kRoleSE2], 9);
    EXPECT_EQ(game.lineup[0][kRoleSE], 10);
    // The same strength again changes nothing.
    update_off_strength(curr_offcall, 0, 1);
    EXPECT_EQ(curr_offcall->carrier, 5);

    struct Injury {
        int injured, strength;
        int te_first, te_other, se_first, se_other;
    };
    // The injured man drops out and the others move up. With 6 out, 7 starts and 8 is second; with
    // 10 out, 9 still starts and 13 becomes second. An injured slot of -1 stands for nobody hurt.
    const Injury injuries[] = {
        {6, kStrengthRight, 7, 8, 9, 10},  // TE1 out: TE2 starts, TE3 the second tight end
        {7, kStrengthRight, 6, 8, 9, 10},  {6, kStrengthLeft, 7, 8, 9, 10},
        {9, kStrengthRight, 6, 7, 10, 13},  // SE1 out: SE2 starts, the spare receiver comes in
        {10, kStrengthLeft, 6, 7, 9, 13},  {-1, kStrengthLeft, 6, 7, 9, 10},
    };
    for (const Injury& c : injuries) {
        SCOPED_TRACE(testing::Message() << "injured " << c.injured << " strength " << c.strength);
        game.injury.injured_slot[0][2] = static_cast<int8_t>(c.injured);
        // The strength is stored directly and shift_offensive_ends called by itself, because
        // update_off_strength does nothing when the strength is unchanged.
        game.strength[0] = static_cast<uint8_t>(c.strength);
        shift_offensive_ends(0);
        // The first choice fills TE and SE with strength right but TE2 and SE2 with strength left,
        // so the role looked up has to switch with it.
        bool left = c.strength == kStrengthLeft;
        EXPECT_EQ(game.lineup[0][left ? kRoleTE2 : kRoleTE], c.te_first);
        EXPECT_EQ(game.lineup[0][left ? kRoleTE : kRoleTE2], c.te_other);
        EXPECT_EQ(game.lineup[0][left ? kRoleSE2 : kRoleSE], c.se_first);
        EXPECT_EQ(game.lineup[0][left ? kRoleSE : kRoleSE2], c.se_other);
    }
}

TEST_F(OffensiveCall, FakeKicks) {
    curr_offcall->kind = kKindPunt;
    curr_offcall->play = kPlayFakeKickPass;
    // Slot 7 cannot catch the fake pass. The unit is lined up first, which puts receivers in slots
    // 3 and 4, and the assignment then moves the ball to slot 3.
    curr_offcall->carrier = 7;
    set_offense();
    make_assignments_for_fake_kick();
    EXPECT_EQ(curr_offcall->carrier, 3);
    EXPECT_EQ(game.roles[3], kRoleFL);
    EXPECT_EQ(game.roles[4], kRoleSE);

    // Committed, the fake pass is a Medium Pass from the kicking unit.
    curr_offcall->kind = kKindFieldGoal;
    // The field-goal unit has its receivers elsewhere, so carrier 1 ends up as slot 5, the tight
    // end, where the punt unit used slot 3.
    curr_offcall->carrier = 1;
    exit_offcalls();
    // The kind stays a field goal although the play is now a Medium Pass, so code that reads the
    // play alone cannot tell that the kicking unit is on the field.
    EXPECT_EQ(game.offcall.kind, kKindFieldGoal);
    EXPECT_EQ(game.offcall.play, kPlayMediumPass);
    EXPECT_EQ(game.offcall.pass_category, kPassMedium);
    EXPECT_EQ(game.offcall.carrier, 5);
    EXPECT_EQ(game.roles[5], kRoleTE);
    EXPECT_EQ(game.team_offcall[0].kind, kKindPass) << "a fake kick is no side's last call";

    // The first commit left the defence's state on top, so the offence's state is pushed again
    // before the second one.
    push(OCSTATE);
    curr_offcall->kind = kKindPunt;
    curr_offcall->play = kPlayFakeKickRun;
    exit_offcalls();
    EXPECT_EQ(game.offcall.kind, kKindPunt);
    // A fake run is committed as Sweep Rt with slot 0 carrying, again under the kicking kind.
    EXPECT_EQ(game.offcall.play, kPlaySweepRt);
    EXPECT_EQ(game.offcall.carrier, 0);
}

TEST_F(OffensiveCall, RoutesFromTheRouteMemory) {
    // Slot 3 is the flanker, a wide receiver; medium routes use entries 6-11.
    call(kPlayMediumPass, kFormProSet, 3);
    // An entry's index is the category times six plus the slot less one. Medium counts as 1, so
    // slot 3 uses 1 * 6 + 2 = 8, the entry the later lines write as route[0][8].
    curr_offcall->pass_category = kPassMedium;
    route[0][1 * 6 + 2] = 7;  // one past the last of the seven medium routes
    determine_pass_route(3);
    // The index wraps past the end of the list, from 7 to 0, and the corrected value is stored
    // back in the memory, not just used once.
    EXPECT_EQ(route[0][8], 0);
    EXPECT_EQ(curr_offcall->routes[2], kRouteSquareOut);
    EXPECT_EQ(current_patterns, WR_mp_patterns);
    EXPECT_EQ(num_in_current_patterns, 7);
    // The other end of the list: -1 wraps to 6, the last of the seven routes.
    route[0][8] = -1;
    determine_pass_route(3);
    EXPECT_EQ(route[0][8], 6);
    EXPECT_EQ(curr_offcall->routes[2], kRouteCross);

    // A category other than short or medium is long.
    curr_offcall->pass_category = 9;
    determine_pass_route(5);
    // The corrected category is written into the call itself, so later readers see a valid one.
    EXPECT_EQ(curr_offcall->pass_category, kPassLong);

    // Only the ball carrier takes a shovel pass: anyone else runs to the flat.
    call(kPlayShortPass, kFormProSet, 3);
    // Entry 0 is the short block's first, slot 1. The ball goes to slot 3, so the halfback is not
    // the carrier.
    route[0][0] = 4;  // the halfback's short route: Shovel
    refresh(kOffEditAll);
    // The side's stored routes keep the Shovel the memory chose; only the call being played is
    // changed to the Flat. The second copy of slot 1's route has to change with it.
    EXPECT_EQ(game.routes[0][0], kRouteShovel);
    EXPECT_EQ(curr_offcall->routes[0], kRouteFlat);
    EXPECT_EQ(curr_offcall->route_slot1_copy, kRouteFlat);

    // The Screen's receiver runs the Screen; a hot receiver runs Hot.
    call(kPlayScreen, kFormProSet, 1);
    refresh(kOffEditAll);
    EXPECT_EQ(curr_offcall->routes[0], kRouteScreen);
    call(kPlayLongPass, kFormProSet, 3)->hot_receiver = 1;
    refresh(kOffEditAll);
    EXPECT_EQ(curr_offcall->routes[0], kRouteHot);
}

TEST_F(OffensiveCall, DefaultRoutesAndTheMemoryOfThem) {
    call(kPlayLongPass, kFormProSet, 3);
    // One call fills three places: the routes of the call, the side's stored routes and the route
    // memory, besides setting the category to long.
    setDefaultBasicRoutes(curr_offcall);
    EXPECT_EQ(curr_offcall->pass_category, kPassLong);
    const int8_t expected[5] = {kRouteOutAndUp, kRouteFly, kRouteHookAndGo, kRouteCorner,
                                kRoutePost};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(curr_offcall->routes[i], expected[i]) << "slot " << i + 1;
        EXPECT_EQ(game.routes[0][i], expected[i]);
    }
    // The memory now points at those routes in the long lists.
    EXPECT_EQ(route[0][12], 3);  // Out And Up, fourth back route
    EXPECT_EQ(route[0][13], 0);  // Fly, first back route
    EXPECT_EQ(route[0][14], 0);  // Hook And Go, first receiver route
    EXPECT_EQ(route[0][15], 3);  // Corner
    EXPECT_EQ(route[0][16], 2);  // Post, third tight-end route
    // Runs get no standard routes.
    call(kPlayTrap, kFormProSet, 1);
    // Circle is put in as a marker that would be lost if a run were given standard routes.
    curr_offcall->routes[0] = kRouteCircle;
    setDefaultBasicRoutes(curr_offcall);
    EXPECT_EQ(curr_offcall->routes[0], kRouteCircle);
}

TEST_F(OffensiveCall, Blockers) {
    call(kPlayLongPass, kFormProSet, 3);
    // The blocking flags are kept by man and not by slot number; slot 5 of this formation leads to
    // te_blocks.
    setBlocking(5, 1);  // the tight end
    EXPECT_EQ(curr_offcall->te_blocks, 1);
    EXPECT_TRUE(isBlocking(curr_offcall, 5));
    EXPECT_EQ(numBlockers(curr_offcall), 1);
    setBlocking(3, 1);  // a flanker never blocks
    EXPECT_EQ(numBlockers(curr_offcall), 1);
    // te_blocks is still set at this point. A Short Pass has no man staying in, so the play
    // overrules the flag and the count falls to 0.
    curr_offcall->play = kPlayShortPass;
    EXPECT_FALSE(isBlocking(curr_offcall, 5));
    EXPECT_EQ(numBlockers(curr_offcall), 0);
    // The flag is also ignored when the formation has no back to stay in, so count blockers with
    // numBlockers and not by adding up the flags.
    call(kPlayLongPass, kFormNoBack, 3)->hb_blocks = 1;
    EXPECT_EQ(numBlockers(curr_offcall), 0);
    // On a Long Pass the hot receiver goes when slot 1 stays in to block.
    call(kPlayLongPass, kFormProSet, 3)->hot_receiver = 1;
    // Slot 1 now has two duties that exclude each other, and the refresh settles it by dropping
    // the hot receiver.
    curr_offcall->hb_blocks = 1;
    refresh(kOffEditAll);
    EXPECT_EQ(curr_offcall->hot_receiver, 0);
}

TEST_F(OffensiveCall, MotionWithinTheFormation) {
    struct Case {
        int formation, motion, mode, after;
    };
    const Case cases[] = {
        {kFormProSet, 2, 2, 0},  {kFormProSet, 1, 2, 1}, {kFormOneBack, 2, 2, 2},
        {kFormOneBack, 3, 2, 1}, {kFormNoBack, 3, 1, 3}, {kFormNoBack, 3, 5, 0},
        {kFormTwins, 2, 0, 0},   {kFormTwins, 1, 9, 2},  {kFormProI, 0, 3, 1},
        {kFormProI, 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formation " << c.formation << " motion " << c.motion
                                        << " mode " << c.mode);
        curr_offcall->formation = static_cast<int8_t>(c.formation);
        curr_offcall->motion = static_cast<int8_t>(c.motion);
        update_motion_button(c.mode);
        EXPECT_EQ(curr_offcall->motion, c.after);
    }
}

TEST_F(OffensiveCall, OfferedBallCarriers) {
    struct Case {
        int play, formation;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {kPlayKneel, kFormShortYardage, {0}},
        {kPlayReverse, kFormProSet, {5, 4, 3}},
        {kPlayReverse, kFormOneBack, {5, 4, 3, 2}},
        {kPlayPlunge, kFormProI, {1, 2, 0}},
        {kPlayDraw, kFormTwins, {1, 0}},
        {kPlayTrap, kFormProSet, {1, 2}},
        {kPlaySweepRt, kFormOneBack, {1}},
        {kPlayScreen, kFormProSet, {1, 2}},
        {kPlayHBPass, kFormShotgun, {0, 2, 3, 4, 5}},
        {kPlayHBPass, kFormProSet, {2, 3, 4, 5}},
        {kPlayFleaFlicker, kFormProSet, {3, 4, 5}},
        {kPlayFleaFlicker, kFormOneBack, {2, 3, 4, 5}},
        {kPlayMediumPass, kFormProSet, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << " formation " << c.formation);
        // The first slot offered is made the carrier, which is why the first button is the one
        // expected to be selected.
        call(c.play, c.formation, c.slots[0]);
        display_bcs(9, curr_offcall->kind, c.play, 0);
        for (int i = 0; i < 5; ++i) {
            if (i < static_cast<int>(c.slots.size())) {
                EXPECT_EQ(game.bc_choices[i], c.slots[i]);
                EXPECT_EQ(bc_buttons[i].state, i == 0 ? kButtonSelected : kButtonSelectable);
            } else {
                // An unused choice holds 99, because 0 is a real slot, the quarterback's.
                EXPECT_EQ(game.bc_choices[i], 99);
                EXPECT_EQ(bc_buttons[i].state, kButtonHidden);
            }
        }
    }
    // Captions: the role and the man's last name; One Back's second flanker is the "RV".
    game.lineup[0][kRoleHB] = 2;
    game.lineup[0][kRoleFL2] = 12;
    call(kPlayReverse, kFormOneBack, 2);
    display_bcs(9, kKindRun, kPlayReverse, 0);
    // A Reverse from One Back offers slots 5, 4, 3, 2, so slot 2 sits on the fourth button, index
    // 3.
    EXPECT_STREQ(bc_buttons[3].caption, "RV Name0_12");
    call(kPlayTrap, kFormProSet, 1);
    display_bcs(9, kKindRun, kPlayTrap, 0);
    EXPECT_STREQ(bc_buttons[0].caption, "HB Name0_2");
    // A damaged line-up entry names nobody rather than reading past the team.
    game.lineup[0][kRoleHB] = 77;
    display_bcs(9, kKindRun, kPlayTrap, 0);
    // The role and the space after it stay in the caption; only the name is left out.
    EXPECT_STREQ(bc_buttons[0].caption, "HB ");
    // While a Long Pass with a hot receiver is edited, slot 1 is greyed.
    call(kPlayLongPass, kFormProSet, 3)->hot_receiver = 1;
    display_bcs(9, kKindPass, kPlayLongPass, 1);
    // Slot 1 keeps its button and cannot be picked, while slot 3, the carrier, is still selected
    // on the third button.
    EXPECT_EQ(bc_buttons[0].state, kButtonGreyed);
    EXPECT_EQ(bc_buttons[2].state, kButtonSelected);
}

TEST_F(OffensiveCall, CategoriesAndPitches) {
    struct Cat {
        int kind, play, carrier, sideline, category;
    };
    // For kicks the kind decides, not the play: a fake pass on a punt is 5 like the punt itself,
    // and a fake run on a field goal is 6. Among runs and passes the play decides, as with QB
    // Option at 2 and Screen at 3.
    const Cat cats[] = {
        {kKindRun, kPlayPlunge, 0, 0, 0},
        {kKindRun, kPlayKneel, 0, 0, 0},
        {kKindRun, kPlayCounterRt, 1, 0, 1},
        {kKindRun, kPlayQBOption, 1, 0, 2},
        {kKindPass, kPlayScreen, 1, 0, 3},
        {kKindPass, kPlayHBPass, 2, 0, 4},
        {kKindPunt, kPlayPunt, 1, 1, 5},
        {kKindPunt, kPlayFakeKickPass, 3, 0, 5},
        {kKindFieldGoal, kPlayFakeKickRun, 1, 0, 6},
        {kKindFieldGoal, kPlayFieldGoal, 1, 0, 6},
    };
    for (const Cat& c : cats) {
        SCOPED_TRACE(testing::Message() << "play " << c.play);
        curr_offcall->kind = static_cast<int8_t>(c.kind);
        curr_offcall->play = static_cast<int8_t>(c.play);
        curr_offcall->carrier = static_cast<int8_t>(c.carrier);
        curr_offcall->sideline_punt = static_cast<int8_t>(c.sideline);
        EXPECT_EQ(determineOffensiveCategory(), c.category);
    }
    EXPECT_EQ(determineOffensiveFormationCategory(kFormPowerILt), 0);
    EXPECT_EQ(determineOffensiveFormationCategory(kFormFar), 1);
    EXPECT_EQ(determineOffensiveFormationCategory(kFormShotgun4WR), 2);
    EXPECT_EQ(determineOffensiveFormationCategory(kFormPistol), 0);

    struct Pitch {
        int play, formation, carrier, strength;
        bool pitch;
    };
    // Play, formation, carrier and strength all take part. From the Pro Set with strength right,
    // the halfback's Sweep Lt is a pitch and his Sweep Rt is not; from the Pro I, a Sweep Rt is a
    // pitch to slot 1 but not to slot 2.
    const Pitch pitches[] = {
        {kPlayQBOption, kFormProSet, 1, kStrengthRight, true},
        {kPlayQBOption, kFormShotgun, 1, kStrengthRight, false},
        {kPlaySweepLt, kFormOneBack, 1, kStrengthRight, true},
        {kPlaySweepRt, kFormPistol, 1, kStrengthRight, true},
        {kPlaySweepRt, kFormProI, 2, kStrengthRight, false},
        {kPlaySweepRt, kFormProI, 1, kStrengthRight, true},
        {kPlaySweepLt, kFormProSet, 1, kStrengthRight, true},
        {kPlaySweepRt, kFormProSet, 1, kStrengthRight, false},
        {kPlaySweepRt, kFormNear, 2, kStrengthRight, true},
        {kPlaySweepLt, kFormFar, 2, kStrengthLeft, true},
        {kPlaySweepRt, kFormFar, 1, kStrengthLeft, true},
        {kPlayTrap, kFormProSet, 1, kStrengthRight, false},
    };
    for (const Pitch& c : pitches) {
        SCOPED_TRACE(testing::Message() << "play " << c.play << " formation " << c.formation
                                        << " carrier " << c.carrier);
        offcall_s o{};
        o.play = static_cast<int8_t>(c.play);
        o.formation = static_cast<int8_t>(c.formation);
        o.carrier = static_cast<int8_t>(c.carrier);
        o.strength = static_cast<int8_t>(c.strength);
        EXPECT_EQ(isAPitch(&o), c.pitch);
    }
}

TEST_F(OffensiveCall, PreparingTheCall) {
    // The side's last call comes back, a pass capped at the field position.
    game.ball_on = 80;
    // The remembered call starts as a copy of a valid one, so the fields not set below cannot
    // cause a fallback to the default call.
    game.team_offcall[0] = *curr_offcall;
    game.team_offcall[0].kind = kKindPass;
    game.team_offcall[0].play = kPlayHailMary;
    game.team_offcall[0].formation = kFormTrips;
    init_oc_gads();
    EXPECT_EQ(highest_pass, kPlayFleaFlicker);
    EXPECT_EQ(game.offcall.play, kPlayFleaFlicker);
    // The cap is written to the remembered call too, so both copies agree. From 80 there are 20
    // yards to go, which rules out the Hail Mary; the formation is left as it was.
    EXPECT_EQ(game.team_offcall[0].play, kPlayFleaFlicker);
    EXPECT_EQ(game.offcall.formation, kFormTrips);

    // A last call damaged in a saved game is the default call.
    const struct {
        const char* what;
        // The offset counts bytes from the start of offcall_s, so a change in the order or size of
        // its fields has to be matched in this table.
        int offset, value;
    } damage[] = {{"formation", 6, 40},
                  {"kind", 1, 1},
                  {"play", 2, -3},
                  {"route", 14, 31},
                  {"carrier", 3, 44}};
    for (const auto& c : damage) {
        SCOPED_TRACE(c.what);
        offcall_s last = game.team_offcall[0];
        // One byte is overwritten through a pointer to the copy, as a bad byte in a saved game
        // would appear; the casts bypass the field names on purpose.
        reinterpret_cast<int8_t*>(&last)[c.offset] = static_cast<int8_t>(c.value);
        game.team_offcall[0] = last;
        init_oc_gads();
        EXPECT_EQ(game.offcall.kind, kKindPass);
        EXPECT_EQ(game.offcall.play, kPlayMediumPass);
        EXPECT_EQ(game.offcall.carrier, 3);
        EXPECT_EQ(game.offcall.formation, kFormProSet);
        // The damaged route must not survive in the default call, where a code of kNumRoutes or
        // more would be no route.
        for (int i = 0; i < 5; ++i) EXPECT_LT(game.offcall.routes[i], kNumRoutes);
    }

    // A spike is a quick Short Pass to slot 1.
    game.clock_option = 0;
    // The spike overrides the remembered call: it sets its own play and carrier instead of
    // bringing back the side's last ones.
    init_oc_gads();
    EXPECT_EQ(game.offcall.play, kPlayShortPass);
    EXPECT_EQ(game.offcall.carrier, 1);
    // A kick kept from the casual screen, with its fake.
    game.clock_option = 2;
    // The kept kick lives in two fields: play_group gives the kind and special_play the fake, and
    // both reach the prepared call.
    game.play_group = kKindPunt;
    game.special_play = kPlayFakeKickPass;
    init_oc_gads();
    EXPECT_EQ(game.offcall.kind, kKindPunt);
    EXPECT_EQ(game.offcall.play, kPlayFakeKickPass);
    // A try the user has not changed is the kick.
    game.play_group = 0;
    // play_group was cleared just before, so it is the pending conversion that asks for the field
    // goal and not a kept kick.
    game.conversion_pending = 1;
    init_oc_gads();
    EXPECT_EQ(game.offcall.kind, kKindFieldGoal);
    EXPECT_EQ(game.offcall.play, kPlayFieldGoal);
    // Going for two marks the try call as edited, so it is kept.
    curr_offcall->play = kPlayShortPass;
    refresh(kOffEditPlay);
    // This flag is what the next init_oc_gads relies on. Without it the pass would be replaced by
    // the kick again, as in the step before.
    EXPECT_EQ(try_call_edited, 1);
    init_oc_gads();
    EXPECT_EQ(game.offcall.kind, kKindPass);
    // Outside the offence-calling state only the pass limit is set.
    pop();
    // From 95 there are 5 yards to go, so the limit is Medium Pass. The Trap is left alone because
    // the call itself is prepared only in the offence's state.
    game.ball_on = 95;
    game.offcall.play = kPlayTrap;
    init_oc_gads();
    EXPECT_EQ(highest_pass, kPlayMediumPass);
    EXPECT_EQ(game.offcall.play, kPlayTrap);
}

TEST_F(OffensiveCall, CommittingTheCall) {
    call(kPlayTrap, kFormProI, 2);
    exit_offcalls();
    EXPECT_EQ(top(), DCSTATE);
    // Committing a run also stores it as the side's last call, the one init_oc_gads brings back
    // for a later down. Fake kicks are left out of that memory.
    EXPECT_EQ(game.team_offcall[0].play, kPlayTrap);
    EXPECT_EQ(game.team_offcall[0].carrier, 2);
    EXPECT_EQ(game.offense_recalls, 0);
    EXPECT_EQ(try_call_edited, 0);

    // A human defence hears about a timeout called by the offence.
    push(OCSTATE);
    // The option must be set before the commit, since exit_offcalls is what counts the recall.
    game.clock_option = 3;
    call(kPlayShortPass, kFormProSet, 3);
    exit_offcalls();
    EXPECT_EQ(game.offense_recalls, 1);
    // A computer defence does not.
    game.offense_recalls = 0;
    // Side 0 has the ball here, so side 1 is the defence whose controller decides whether the
    // recall is counted.
    game.comp_controlled[1] = 1;
    push(OCSTATE);
    exit_offcalls();
    EXPECT_EQ(game.offense_recalls, 0);
}

TEST_F(OffensiveCall, ComputerOffenceCommitsAtOnce) {
    // With the computer in charge of side 0, drawing the call screen is enough to commit: the
    // stack moves to the defence's state without an edit.
    game.comp_controlled[0] = 1;
    render_oc();
    EXPECT_EQ(top(), DCSTATE);
    EXPECT_EQ(review_due, 0);
    // A human offence's call is only refreshed.
    reset_all_records();
    // A stack_top of -1 means an empty stack, so the push below makes the offence's state its only
    // entry.
    game.stack_top = -1;
    push(OCSTATE);
    render_oc();
    EXPECT_EQ(top(), OCSTATE);
    EXPECT_EQ(buttontype_selected, kOffEditAll);
    // After the refresh the previous call matches the live one, so the next edit is compared with
    // what the user now sees.
    EXPECT_EQ(game.prev_offcall.play, game.offcall.play);
}

TEST_F(OffensiveCall, ListCodeSetsThePlayTheSpotAllows) {
    struct Case {
        int code, yards_to_goal;
        int play, kind, sideline_punt, special_play;
    };
    const Case cases[] = {
        {kPlaySweepLt, 70, kPlaySweepLt, kKindRun, 0, 0},
        {kPlayLongPass, 70, kPlayLongPass, kKindPass, 0, 0},
        {kPlayPunt, 70, kPlayPunt, kKindPunt, 0, 0},
        {kPlaySidelinePunt, 70, kPlayPunt, kKindPunt, 1, 0},
        {kPlayFakePuntRun, 70, kPlayFakeKickRun, kKindPunt, 0, kPlayFakeKickRun},
        {kPlayFakePuntPass, 70, kPlayFakeKickPass, kKindPunt, 0, kPlayFakeKickPass},
        {kPlayFakeFGRun, 30, kPlayFakeKickRun, kKindFieldGoal, 0, kPlayFakeKickRun},
        {kPlayFakeFGPass, 30, kPlayFakeKickPass, kKindFieldGoal, 0, kPlayFakeKickPass},
        // Inside the 25 no punt: every punt code is the field goal.
        {kPlaySidelinePunt, 24, kPlayFieldGoal, kKindFieldGoal, 0, 0},
        {kPlayFakePuntRun, 24, kPlayFieldGoal, kKindFieldGoal, 0, 0},
        {kPlayPunt, 25, kPlayPunt, kKindPunt, 0, 0},
        // Beyond the 45 no field goal: every field-goal code is the punt.
        {kPlayFakeFGPass, 46, kPlayPunt, kKindPunt, 0, 0},
        {kPlayFieldGoal, 45, kPlayFieldGoal, kKindFieldGoal, 0, 0},
        // Not a list code: the plunge.
        {kPlayFakeKickRun, 70, kPlayPlunge, kKindRun, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.yards_to_goal);
        // Both fields are given stale values first, so the zeros expected for ordinary plays must
        // actually be written by setPlayFromCode.
        curr_offcall->sideline_punt = 1;
        game.special_play = 99;
        setPlayFromCode(c.code, c.yards_to_goal);
        EXPECT_EQ(curr_offcall->play, c.play);
        EXPECT_EQ(curr_offcall->kind, c.kind);
        EXPECT_EQ(curr_offcall->sideline_punt, c.sideline_punt);
        EXPECT_EQ(game.special_play, c.special_play);
        // The group is set only together with a fake. A plain punt or field goal leaves it at 0,
        // although the call's kind is a kick.
        EXPECT_EQ(game.play_group, c.special_play ? c.kind : 0);
    }
}

TEST_F(OffensiveCall, SneakRowAndKneelKeepTheCarrierAndFormation) {
    // The side's remembered call is changed along with the current one throughout this test, so a
    // reference is held to check both.
    offcall_s& last = game.team_offcall[0];
    // The sneak row is the quarterback's plunge; the plunge row gives it back.
    curr_offcall->carrier = 1;
    // The sneak has no play of its own in the call: the function returns the Plunge to store and
    // marks the sneak by giving slot 0 the ball in both calls.
    EXPECT_EQ(takeSneakRow(kPlayQBSneak, &last), kPlayPlunge);
    EXPECT_EQ(curr_offcall->carrier, 0);
    EXPECT_EQ(last.carrier, 0);
    // Choosing the ordinary Plunge row has to undo that, or the quarterback would keep the ball.
    EXPECT_EQ(takeSneakRow(kPlayPlunge, &last), kPlayPlunge);
    EXPECT_EQ(curr_offcall->carrier, 1);
    EXPECT_EQ(last.carrier, 1);

    // Choosing the kneel remembers the side's formation, leaving it restores it.
    int8_t kept = -1;
    curr_offcall->play = kPlayDraw;
    last.formation = kFormShotgun;
    // The new play is passed in while the call still holds the old one; comparing the two shows
    // whether the kneel is being entered or left. Call it before storing the new play.
    keepFormationAcrossKneel(kPlayKneel, &last, &kept);
    EXPECT_EQ(kept, kFormShotgun);
    curr_offcall->play = kPlayKneel;
    curr_offcall->formation = kFormShortYardage;
    last.formation = kFormShortYardage;
    keepFormationAcrossKneel(kPlayShortPass, &last, &kept);
    EXPECT_EQ(curr_offcall->formation, kFormShotgun);
    EXPECT_EQ(last.formation, kFormShotgun);
    // A kept byte that is no formation comes back as the Pro Set.
    kept = kNumOffFormations;
    // The current play is still the kneel, so this takes the leaving path again, now with a kept
    // value one past the last formation.
    keepFormationAcrossKneel(kPlayShortPass, &last, &kept);
    EXPECT_EQ(curr_offcall->formation, kFormProSet);
}

TEST_F(OffensiveCall, ManMenuOffersTheBallPlayActionAndBlocking) {
    // The quarterback catches only an HB Pass from a formation that stands him off the centre.
    offcall_s* c = call(kPlayHBPass, kFormShotgun, 1);
    EXPECT_TRUE(canTakeTheBall(c, 0));
    EXPECT_FALSE(canTakeTheBall(c, 1));  // already the receiver
    c = call(kPlayHBPass, kFormProSet, 1);
    // The Pro Set has the quarterback under the centre, so he cannot be the one to catch the HB
    // Pass.
    EXPECT_FALSE(canTakeTheBall(c, 0));
    EXPECT_TRUE(canTakeTheBall(c, 2));
    c = call(kPlayDraw, kFormProSet, 1);
    // On a run the rule is different: the quarterback may carry a Draw from the same Pro Set.
    EXPECT_TRUE(canTakeTheBall(c, 0));

    c = call(kPlayMediumPass, kFormProSet, 4);
    // Play action is offered through slot 0 on a Medium Pass; other men are refused, and so is the
    // quarterback on a Screen.
    EXPECT_TRUE(offersPlayAction(c, 0));
    EXPECT_FALSE(offersPlayAction(c, 1));
    EXPECT_TRUE(canAssignToBlock(c, 1));   // the halfback
    EXPECT_FALSE(canAssignToBlock(c, 4));  // the primary receiver
    // c points at the current call, so setting the flag is seen by the next check without another
    // call().
    c->hb_blocks = 1;
    EXPECT_FALSE(canAssignToBlock(c, 1));  // blocking already
    c = call(kPlayShortPass, kFormProSet, 4);
    // Same formation and receiver as the Medium Pass above, but a Short Pass keeps nobody in to
    // block.
    EXPECT_FALSE(canAssignToBlock(c, 1));
    c = call(kPlayScreen, kFormProSet, 1);
    EXPECT_FALSE(offersPlayAction(c, 0));
}

TEST_F(OffensiveCall, KickoffTypesCycleAndADamagedTypeStartsAtOnside) {
    // Both flags are raised first so that the zeros below show prepareKickoffCall clearing them.
    game.clock_running = 1;
    game.first_and_ten = 1;
    prepareKickoffCall();
    EXPECT_EQ(game.offcall.kind, kKindKickoff);
    EXPECT_EQ(game.offcall.play, kKickoffDeep);
    EXPECT_EQ(game.clock_running, 0);
    EXPECT_EQ(game.first_and_ten, 0);
    // The list starts from the Deep kickoff just prepared, and its fourth entry shows the cycle
    // coming round to Onside again.
    const int8_t cycle[] = {kKickoffOnside, kKickoffSquib, kKickoffDeep, kKickoffOnside};
    for (int8_t next : cycle) {
        stepKickoffType();
        EXPECT_EQ(game.offcall.play, next);
    }
    // Values below, between and above zero's neighbours need no special handling by callers: a
    // type outside the cycle restarts it at Onside and is not stepped on from.
    for (int8_t damaged : {int8_t{0}, int8_t{-4}, int8_t{7}}) {
        game.offcall.play = damaged;
        stepKickoffType();
        EXPECT_EQ(game.offcall.play, kKickoffOnside) << int(damaged);
    }
}

// A suggested or edited kick is the live call with its kick group and fake;
// a run or pass is the side's remembered call and clears them.
TEST_F(OffensiveCall, SuggestionsAndEditsKeepTheKickGroupOrTheSidesCall) {
    // A copy of the side's remembered call is taken so that the whole record can be compared
    // later; a kick must leave it untouched.
    const offcall_s before = game.team_offcall[0];
    game.comp_offcall = game.offcall;
    game.comp_offcall.kind = kKindPunt;
    game.comp_offcall.play = kPlayFakeKickRun;
    takeSuggestedOffcall(0);
    // A suggested kick goes straight into the live call, and its group and fake are recorded
    // beside it, the same fields init_oc_gads reads to bring a kept kick back.
    EXPECT_EQ(game.play_group, kKindPunt);
    EXPECT_EQ(game.special_play, kPlayFakeKickRun);
    EXPECT_EQ(game.offcall.play, kPlayFakeKickRun);
    EXPECT_EQ(std::memcmp(&game.team_offcall[0], &before, sizeof before), 0);
    keepEditedOffcall(0);
    EXPECT_EQ(game.special_play, kPlayFakeKickRun);

    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayMediumPass;
    // The call has gone from a kick to a pass, so the kick group and the fake must be cleared, or
    // the old fake would return when the call is next prepared.
    keepEditedOffcall(0);
    EXPECT_EQ(game.play_group, 0);
    EXPECT_EQ(game.special_play, 0);
    EXPECT_EQ(game.team_offcall[0].play, kPlayMediumPass);

    game.comp_offcall.kind = kKindRun;
    game.comp_offcall.play = kPlayTrap;
    // The argument names the side whose remembered call receives the suggestion, here side 1.
    takeSuggestedOffcall(1);
    EXPECT_EQ(game.team_offcall[1].play, kPlayTrap);
    EXPECT_EQ(game.offcall.play, kPlayMediumPass);  // the live call waits for the refresh
}

TEST_F(OffensiveCall, TheTryIsSpottedByItsKind) {
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        spotTheTry(side, true);
        // A kicked try is spotted 15 yards out, 100 - 85, and a try for two at 100 - 98 = 2.
        // get_yl turns the mark into ball_on for the side that has the ball.
        EXPECT_EQ(game.ball_on, get_yl(side, 85));
        EXPECT_EQ(game.to_go, 15);
        spotTheTry(side, false);
        EXPECT_EQ(game.ball_on, get_yl(side, 98));
        EXPECT_EQ(game.to_go, 2);
    }
}

// The man tapped on the diagram gets the ball, and the play bends to him.
TEST_F(OffensiveCall, TheDiagramsBallCarrierBendsThePlay) {
    struct Case {
        int8_t kind, play;
        int slot, role;
        int8_t kind_after, play_after;
    };
    // The play changes only when the new man cannot run it: a Screen to the flanker becomes a
    // Short Pass and a Trap to him a Reverse, while a Draw to the quarterback and a Long Pass to
    // the split end stand.
    const Case cases[] = {
        {kKindPass, kPlayScreen, 3, kRoleFL, kKindPass, kPlayShortPass},
        {kKindPass, kPlayScreen, 1, kRoleHB, kKindPass, kPlayScreen},
        {kKindRun, kPlayReverse, 1, kRoleHB, kKindRun, kPlayOffRtTackle},
        {kKindRun, kPlaySweepLt, 0, kRoleQB, kKindRun, kPlayPlunge},
        {kKindRun, kPlayDraw, 0, kRoleQB, kKindRun, kPlayDraw},
        {kKindRun, kPlayTrap, 3, kRoleFL, kKindRun, kPlayReverse},
        {kKindPass, kPlayLongPass, 4, kRoleSE, kKindPass, kPlayLongPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.play) << " to slot " << c.slot);
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        // Set again for each row, because a pass to the halfback clears it.
        game.offcall.hot_receiver = 1;
        giveBallTo(c.slot, c.role);
        EXPECT_EQ(game.offcall.kind, c.kind_after);
        EXPECT_EQ(game.offcall.play, c.play_after);
        EXPECT_EQ(game.offcall.carrier, c.slot);
        // Only a pass to the halfback takes his hot route away.
        EXPECT_EQ(game.offcall.hot_receiver,
                  c.role == kRoleHB && c.kind_after == kKindPass ? 0 : 1);
    }
}

TEST_F(OffensiveCall, KickAndBlockerCyclesOfTheCallScreen) {
    game.offcall.kind = kKindPunt;
    game.offcall.play = kPlayPunt;
    // The cycle runs from the kick to the fake run, the fake pass and back to the kick.
    for (int8_t next : {kPlayFakeKickRun, kPlayFakeKickPass, kPlayPunt}) {
        stepFakeKick();
        EXPECT_EQ(game.offcall.play, next);
    }
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = kPlayFakeKickPass;
    // The last step returns to the real kick of the call's kind, so the same fake pass leads to
    // the field goal here and to the punt above.
    stepFakeKick();
    EXPECT_EQ(game.offcall.play, kPlayFieldGoal);

    // A long pass's halfback: hot receiver, blocker, neither, hot again.
    game.offcall.hot_receiver = 1;
    game.offcall.hb_blocks = 0;
    // Each pair is the hot-receiver flag and then the blocking flag. They are never both 1, since
    // the halfback cannot do both.
    const int8_t duties[][2] = {{0, 1}, {0, 0}, {1, 0}};
    for (const auto& d : duties) {
        stepHalfbackLongPassDuty();
        EXPECT_EQ(game.offcall.hot_receiver, d[0]);
        EXPECT_EQ(game.offcall.hb_blocks, d[1]);
    }
    // Slots 1, 2, 4 and 5 have a blocking flag; the others none.
    setAllBlockers(false);
    // The result is the flag's new value, 1 or 0; -1 says that the slot has no flag and nothing
    // was switched.
    EXPECT_EQ(switchBlocker(4), 1);
    EXPECT_EQ(game.offcall.te2_blocks, 1);
    EXPECT_EQ(switchBlocker(4), 0);
    EXPECT_EQ(switchBlocker(3), -1);
    // A carrier set to block hands the ball to slot 3.
    game.offcall.carrier = 2;
    // Slot 2 holds the ball and is being set to block, so the ball must move, as a man who stays
    // in cannot also receive it.
    moveCarrierOffBlocker(2, true);
    EXPECT_EQ(game.offcall.carrier, 3);
}
