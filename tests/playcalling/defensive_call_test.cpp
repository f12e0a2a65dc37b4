/*
 * These Google Test cases drive the defensive call code through shared globals: the live call
 * behind curr_defcall, each side's stored call, the role, spot and coverage arrays, and the
 * screen's buttons. A test first makes an offensive call and then writes the defence. After that
 * it runs either the screen's rules, through list_defcall, or the placement, through set_defense,
 * and reads the globals back. The order matters because both paths judge the defence against the
 * offence then in force. Two sweeps near the end run the placement over every front, coverage and
 * shift, one checking a digest and the other independence from earlier placements.
 */
#include "playcalling/defensive_call.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "call_fixture.h"
#include "core/choice_buttons.h"
#include "playcalling/call_tables.h"

namespace {

class DefensiveCall : public CallFixture {
  protected:
    // The state on top of the stack is replaced by DCSTATE, so a test can tell that a call was
    // committed when top() becomes PLAYSTATE.
    void SetUp() override {
        CallFixture::SetUp();
        call(kPlayMediumPass, kFormProSet, 3);
        pop();
        push(DCSTATE);
    }

    // Writes straight into the live call and returns that same object, so a test can go on editing
    // it through the pointer. Keys, keyed man and shift are reset each time, which means they must
    // be set after this returns. The blitz list fills flags from index 0, and a list shorter than
    // five would leave the later flags as they were.
    defcall_s* defence(int formation, int focus, int coverage,
                       std::initializer_list<int> blitz = {0, 0, 0, 0, 0}) {
        defcall_s* d = curr_defcall;
        d->formation = static_cast<int8_t>(formation);
        d->focus = static_cast<int8_t>(focus);
        d->coverage = static_cast<int8_t>(coverage);
        d->keys = 0;
        d->keyed_man = 1;
        d->shift = 0;
        int i = 0;
        for (int b : blitz) d->blitz[i++] = static_cast<int8_t>(b);
        // The copy is taken last, so the previous call equals the new one and only edits made
        // through the returned pointer differ from it.
        game.prev_defcall = *d;
        return d;
    }

    // buttontype_selected tells list_defcall which part of the call was just edited. It has to be
    // set first, because list_defcall takes no argument and corrects the live call and its buttons
    // in place.
    void refresh(uint8_t edit) {
        buttontype_selected = edit;
        list_defcall();
    }

    // Places front `f` in every coverage and shift, and in man coverage (where
    // `blitzers` allows it) with every set of blitzers; `before` runs ahead of
    // each set-up, `after` after each placement, both given the coverage, the
    // shift and the blitzers' mask.
    template <typename Before, typename After>
    void each_defence(int f, bool blitzers, Before before, After after) {
        for (int coverage = 0; coverage <= 2; ++coverage) {
            for (int shift = 0; shift < kNumShifts; ++shift) {
                const bool man = coverage == kCoverMan && blitzers;
                // A step of 1 visits all 32 sets of blitzers. A step of 31 visits just 0 and 31,
                // that is nobody and everybody, before 62 ends the loop.
                for (int mask = 0; mask < 32; mask += man ? 1 : 31) {
                    before(coverage, shift, mask);
                    defcall_s* d = defence(f, kFocusPass, coverage);
                    d->shift = static_cast<int8_t>(shift);
                    // Bit b of the mask is the flag of blitzer b, so mask 9 (binary 01001) sends
                    // blitzers 0 and 3.
                    for (int b = 0; b < kNumBlitzers; ++b)
                        d->blitz[b] = static_cast<int8_t>((mask >> b) & 1);
                    set_defense();
                    after(coverage, shift, mask);
                }
            }
        }
    }
};

}  // namespace

TEST_F(DefensiveCall, Presets) {
    // The RILB and safety flags are set beforehand because the preset does not write them; the
    // checks below need them to come through unchanged.
    defcall_s* d = defence(kDefNickel, kFocusPass, kCoverThreeDeep, {0, 0, 1, 0, 1});
    d->keys = 2;
    assignDefensiveStrategy(4, d);  // "Blitz against Runs"
    EXPECT_EQ(d->formation, kDefFourThree);
    EXPECT_EQ(d->coverage, kCoverMan);
    EXPECT_EQ(d->keys, 0);
    EXPECT_EQ(d->keyed_man, 0);
    EXPECT_EQ(d->blitz[kBlitzLOLB], 1);
    EXPECT_EQ(d->blitz[kBlitzMLB], 1);
    EXPECT_EQ(d->blitz[kBlitzROLB], 1);
    EXPECT_EQ(d->blitz[kBlitzRILB], 1) << "the RILB and the safety keep their flags";
    EXPECT_EQ(d->blitz[kBlitzSafety], 1);
    assignDefensiveStrategy(10, d);
    // The number read back need not be the one assigned: a call made by preset 10 reads as
    // strategy 2.
    EXPECT_EQ(determineDefensiveStrategy(d), 2);
    EXPECT_EQ(d->blitz[kBlitzLOLB], 0);

    defence(kDefThreeFour, kFocusPass, kCoverMan);
    // Without an argument the lookup judges the live call, which defence() has just filled.
    EXPECT_EQ(determineDefensiveStrategy(), 6);
    EXPECT_EQ(determineDefensiveStrategyCategory(), 1);
    // A call that matches no preset becomes "Focus on Inside Runs".
    d = defence(kDefNickel, kFocusPass, kCoverThreeDeep);
    // The lookup is not read-only. When nothing matches it rewrites the call it was given, so this
    // Nickel pass call in three-deep comes back as a Four-Three run call in two-deep.
    EXPECT_EQ(determineDefensiveStrategy(d), 2);
    EXPECT_EQ(d->formation, kDefFourThree);
    EXPECT_EQ(d->focus, kFocusRun);
    EXPECT_EQ(d->coverage, kCoverTwoDeep);
    EXPECT_EQ(d->shift, kShiftNormal);
    EXPECT_EQ(determineDefensiveStrategyCategory(2), 0);
    EXPECT_EQ(determineDefensiveFormationCategory(kDefGoalLine), 0);
    EXPECT_EQ(determineDefensiveFormationCategory(kDefThreeFour), 1);
    EXPECT_EQ(determineDefensiveFormationCategory(kDefPrevent), 2);
    EXPECT_EQ(determineDefensiveFormationCategory(kDefFlex), 0);
}

// The flags are written directly here, with no refresh to tidy them. That is how a zone call can
// carry five set flags: isBlitzing looks at the flags alone and says yes, while numBlitzers takes
// the coverage into account and gives 0, and both texts follow the count.
TEST_F(DefensiveCall, BlitzersAndTheirTexts) {
    const defcall_s* zone_call = defence(kDefFourThree, kFocusPass, kCoverTwoDeep, {1, 1, 1, 1, 1});
    EXPECT_TRUE(isBlitzing(zone_call));
    EXPECT_EQ(numBlitzers(zone_call), 0);
    // Both builders write into shared buffers, the full text into blitz_longer_str and the brief
    // one into blitz_str, so each result must be read before the next build.
    buildFullBlitzersString(zone_call);
    buildAbbreviatedBlitzersString(zone_call);
    EXPECT_STREQ(blitz_longer_str, "None");
    EXPECT_STREQ(blitz_str, "None");

    // The flag lists stay valid because cases is initialised directly from braces, which keeps
    // their backing arrays alive as long as cases itself. A Case built elsewhere and copied in
    // would not have that guarantee.
    struct Case {
        int formation;
        std::initializer_list<int> blitz;
        const char* full;
        const char* brief;
        bool all_out;
    };
    // The same flag reads differently by front: index 1 is the MLB in a Four-Three and the LILB in
    // a Three-Four. In the Nickel the full text leaves out the outside linebackers, while the
    // brief one prints their flags. An all-out blitz needs LOLB, MLB and ROLB in a Four-Three,
    // where the safety is no substitute, and all four linebackers in a Three-Four.
    const Case cases[] = {
        {kDefFourThree, {1, 1, 0, 0, 1}, "LOLB, MLB, FREE SAFETY", "LO,MLB,SY", false},
        {kDefFourThree, {1, 1, 0, 1, 0}, "LOLB, MLB, ROLB", "LO,MLB,RO", true},
        {kDefThreeFour, {1, 1, 1, 0, 0}, "LOLB, LILB, RILB", "LO,LI,RI", false},
        {kDefThreeFour, {1, 1, 1, 1, 0}, "LOLB, LILB, RILB, ROLB", "LO,LI,RI,RO", true},
        {kDefNickel, {1, 1, 0, 1, 0}, "LILB", "LO,LI,RO", true},
        {kDefNickel, {1, 0, 0, 0, 0}, "None", "LO", false},
        {kDefFourThree, {0, 0, 0, 0, 0}, "None", "None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        const defcall_s* d = defence(c.formation, kFocusPass, kCoverMan, c.blitz);
        buildFullBlitzersString(d);
        buildAbbreviatedBlitzersString(d);
        EXPECT_STREQ(blitz_longer_str, c.full);
        EXPECT_STREQ(blitz_str, c.brief);
        EXPECT_EQ(allOutBlitz(d), c.all_out);
    }
    EXPECT_TRUE(isLinebacker(kRoleRILB));
    EXPECT_FALSE(isLinebacker(kRoleDB));
    EXPECT_TRUE(isDefensiveBack(kRoleDB2));
    EXPECT_FALSE(isDefensiveBack(kRoleNT));
}

TEST_F(DefensiveCall, FormationConstraints) {
    // Every field starts at a value the Prevent excludes, so each check below shows a real
    // correction made by a single refresh. The shift is not only reset; its button is hidden as
    // well.
    defcall_s* d = defence(kDefPrevent, kFocusRun, kCoverMan, {1, 1, 1, 1, 1});
    d->shift = kShiftStunt;
    refresh(kDefEditFormation);
    EXPECT_EQ(d->focus, kFocusPass);
    EXPECT_EQ(d->coverage, kCoverThreeDeep);
    EXPECT_EQ(d->shift, kShiftNormal);
    EXPECT_EQ(dc_buttons[2].state, kButtonHidden);
    EXPECT_EQ(numBlitzers(d), 0);

    for (int front : {int{kDefShortYardage}, int{kDefGoalLine}}) {
        SCOPED_TRACE(front);
        d = defence(front, kFocusPass, kCoverTwoDeep, {1, 1, 1, 1, 1});
        refresh(kDefEditFormation);
        EXPECT_EQ(d->focus, kFocusRun);
        EXPECT_EQ(d->coverage, kCoverMan);
        // The coverage ends up as man, which elsewhere permits blitzing, so it is the front itself
        // that clears the flags here.
        EXPECT_FALSE(isBlitzing(d));
        // Whatever is edited next, the front keeps its constraints.
        d->coverage = kCoverThreeDeep;
        d->focus = kFocusPass;
        refresh(kDefEditCoverage);
        EXPECT_EQ(d->coverage, kCoverMan);
        EXPECT_EQ(d->focus, kFocusRun);
    }
}

TEST_F(DefensiveCall, BlitzersAllowedOnlyInManCoverage) {
    struct Case {
        int formation, focus, keys;
        // In flag order: LOLB, MLB or LILB, RILB, ROLB, safety. The Four-Three and Flex rows leave
        // out the RILB, the Nickel row both outside linebackers.
        int allowed[5];
    };
    const Case cases[] = {
        {kDefFourThree, kFocusRun, 0, {1, 1, 0, 1, 1}},
        {kDefFlex, kFocusRun, 1, {1, 1, 0, 1, 1}},
        {kDefThreeFour, kFocusRun, 0, {1, 1, 1, 1, 1}},
        {kDefNickel, kFocusPass, 0, {0, 1, 1, 0, 1}},
        {kDefFourThree, kFocusPass, 2, {1, 1, 0, 1, 0}},  // the safety doubles a receiver
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formation " << c.formation << " keys " << c.keys);
        defcall_s* d = defence(c.formation, c.focus, kCoverMan);
        d->keys = static_cast<int8_t>(c.keys);
        d->keyed_man = 3;
        // The front is settled by a refresh of its own before the flags are set, so the second
        // refresh deals with the blitz edit alone.
        refresh(kDefEditFormation);
        // "All" sets every flag; the refresh keeps only those allowed.
        for (int i = 0; i < 5; ++i) d->blitz[i] = 1;
        refresh(kDefEditBlitz);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d->blitz[i], c.allowed[i]) << "blitzer " << i;
            // Buttons 4 to 8 follow the flag order, and a man who may not blitz is hidden instead
            // of greyed.
            EXPECT_EQ(dc_buttons[4 + i].state, c.allowed[i] ? kButtonSelected : kButtonHidden)
                << "blitzer " << i;
        }
        // On this path the double team wins: the safety loses his flag and the keys stay.
        // Switching the safety on through switchBlitzer works the other way round and drops the
        // double team.
        EXPECT_EQ(d->keys, c.keys);
    }
    // This reads the button left by the last row of the table, so that row has to stay a
    // Four-Three.
    EXPECT_STREQ(dc_buttons[5].caption, "MLB");
    defence(kDefThreeFour, kFocusRun, kCoverMan);
    refresh(kDefEditFormation);
    EXPECT_STREQ(dc_buttons[5].caption, "LILB");
}

// Going to a zone clears the flags in the call, but blitz_pattern remembers them for each side,
// and going back to man coverage reads them from there. A change that cleared the memory along
// with the call would lose the player's choice.
TEST_F(DefensiveCall, ZoneAndBackRestoresTheBlitzers) {
    defcall_s* d = defence(kDefFourThree, kFocusRun, kCoverMan, {1, 0, 0, 1, 0});
    refresh(kDefEditAll);
    d->coverage = kCoverTwoDeep;
    refresh(kDefEditCoverage);
    EXPECT_EQ(numBlitzers(d), 0);
    EXPECT_FALSE(isBlitzing(d));
    // Each side owns five consecutive entries, so side 1 starts at 5 and its ROLB, flag 3, is
    // entry 8.
    EXPECT_EQ(blitz_pattern[5 * 1 + kBlitzLOLB], 1);  // the visitor defends
    EXPECT_EQ(blitz_pattern[5 * 1 + kBlitzROLB], 1);
    d->coverage = kCoverMan;
    refresh(kDefEditCoverage);
    EXPECT_EQ(d->blitz[kBlitzLOLB], 1);
    EXPECT_EQ(d->blitz[kBlitzMLB], 0);
    EXPECT_EQ(d->blitz[kBlitzROLB], 1);
    EXPECT_EQ(numBlitzers(d), 2);
}

TEST_F(DefensiveCall, Keys) {
    struct Case {
        const char* what;
        int offence_formation, formation, focus, coverage, keys, keyed;
        int keys_after, keyed_after;
    };
    // Keying the flow survives only against the run, and a double team needs man coverage with a
    // free safety. Twins ties the safety to the second flanker, which cancels the double team
    // unless the Nickel releases him. A cancelled key keeps its keyed man. A man who does not fit
    // is replaced by 1, as when back 2 is keyed against a one-back set.
    const Case cases[] = {
        {"flow against the pass", kFormProSet, kDefFourThree, kFocusPass, kCoverMan, 1, 3, 0, 3},
        {"double team in a zone", kFormProSet, kDefFourThree, kFocusPass, kCoverTwoDeep, 2, 3, 0,
         3},
        {"double team", kFormProSet, kDefFourThree, kFocusPass, kCoverMan, 2, 4, 2, 4},
        {"safety covers the slot man", kFormTwins, kDefFourThree, kFocusPass, kCoverMan, 2, 4, 0,
         4},
        {"nickel frees the safety", kFormTwins, kDefNickel, kFocusPass, kCoverMan, 2, 4, 2, 4},
        {"keyed back, one back", kFormOneBack, kDefFourThree, kFocusRun, kCoverTwoDeep, 2, 2, 2, 1},
        {"keyed back, two backs", kFormProI, kDefFourThree, kFocusRun, kCoverTwoDeep, 2, 2, 2, 2},
        {"double team of nobody", kFormProSet, kDefFourThree, kFocusPass, kCoverMan, 2, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offence is called first because the refresh checks the keyed man against its
        // formation.
        call(kPlayMediumPass, c.offence_formation, 3);
        defcall_s* d = defence(c.formation, c.focus, c.coverage);
        d->keys = static_cast<int8_t>(c.keys);
        d->keyed_man = static_cast<int8_t>(c.keyed);
        refresh(kDefEditFormation);
        EXPECT_EQ(d->keys, c.keys_after);
        EXPECT_EQ(d->keyed_man, c.keyed_after);
    }
    // The keyed back is offered from the backs against the run.
    call(kPlayMediumPass, kFormProI, 3);
    defcall_s* d = defence(kDefFourThree, kFocusRun, kCoverTwoDeep);
    d->keys = 2;
    d->keyed_man = 2;
    refresh(kDefEditKeys);
    EXPECT_EQ(game.bc_choices[0], 0);
    EXPECT_EQ(game.bc_choices[2], 2);
    EXPECT_EQ(game.bc_choices[3], 99);
    EXPECT_EQ(bc_buttons[2].state, kButtonSelected);
    EXPECT_EQ(key_buttons[2].state, kButtonSelected);
    EXPECT_EQ(key_buttons[3].state, kButtonHidden);
}

TEST_F(DefensiveCall, ShiftIsTheSidesOwn) {
    defcall_s* d = defence(kDefFourThree, kFocusRun, kCoverTwoDeep);
    d->shift = kShiftWide;
    refresh(kDefEditShift);
    // The choice is stored in the side's own call as well as in the live one. The Three-Four then
    // forces the live shift to normal without touching the stored one, which is why Wide returns
    // with the Nickel.
    EXPECT_EQ(game.team_defcall[1].shift, kShiftWide);
    d->formation = kDefThreeFour;
    refresh(kDefEditFormation);
    EXPECT_EQ(d->shift, kShiftNormal);
    d->formation = kDefNickel;
    refresh(kDefEditFormation);
    EXPECT_EQ(d->shift, kShiftWide);
    EXPECT_EQ(dc_buttons[2].state, kButtonSelectable);
}

TEST_F(DefensiveCall, ManCoverage) {
    // Three-Four, the ROLB blitzing: the RILB takes the halfback.
    call(kPlayMediumPass, kFormProSet, 3);
    defence(kDefThreeFour, kFocusPass, kCoverMan, {0, 0, 0, 1, 0});
    set_defense();
    EXPECT_EQ(curr_pass_assignment[1], 13);
    // In man coverage the map works in both directions: entries 1 to 5 name the defender on that
    // slot, and a defender's entry names his slot. Both halves have to be updated together.
    EXPECT_EQ(curr_pass_assignment[13], 1);
    // Four-Three, nobody blitzing, strength Right with the TE in slot 5.
    defence(kDefFourThree, kFocusPass, kCoverMan);
    set_defense();
    // Entry 0 is filler, so that the index equals the slot number.
    const int cover[6] = {0, 17, 15, 18, 21, 20};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(curr_pass_assignment[s], cover[s]) << "slot " << s;
        EXPECT_EQ(curr_pass_assignment[cover[s]], s) << "defender " << cover[s];
    }
    EXPECT_EQ(curr_pass_assignment[19], 0) << "the free safety roams";
    // Strength Left: the LCB takes slot 5, the RCB the TE 2's side.
    call(kPlayMediumPass, kFormProSet, 3, kStrengthLeft);
    // The test makes no new defensive call from here on, so the remaining checks rest on the
    // Four-Three man call above, placed again for each new offence.
    set_defense();
    EXPECT_EQ(curr_pass_assignment[5], 18);
    EXPECT_EQ(curr_pass_assignment[3], 21);
    EXPECT_EQ(curr_pass_assignment[4], 20);
    // One back: the MLB takes slot 1, the safety the second flanker.
    call(kPlayMediumPass, kFormTwins, 3);
    set_defense();
    EXPECT_EQ(curr_pass_assignment[1], 16);
    EXPECT_EQ(curr_pass_assignment[2], 19);
    call(kPlayMediumPass, kFormOneBack, 3);
    set_defense();
    EXPECT_EQ(curr_pass_assignment[2], 17);
}

TEST_F(DefensiveCall, ZoneCoverage) {
    struct Case {
        const char* what;
        int formation, strength, slot, route, coverage, defender;
    };
    const Case cases[] = {
        {"FL 2 post from Trips", kFormTrips, kStrengthRight, 2, kRoutePost, kCoverThreeDeep, 19},
        {"FL 2 post from One Back", kFormOneBack, kStrengthRight, 2, kRoutePost, kCoverThreeDeep,
         18},
        {"TE 2 post", kFormProSet, kStrengthLeft, 4, kRoutePost, kCoverThreeDeep, 18},
        {"flanker flat, 2-deep", kFormProSet, kStrengthRight, 3, kRouteFlat, kCoverTwoDeep, 18},
        {"halfback circle, 2-deep", kFormProSet, kStrengthRight, 1, kRouteCircle, kCoverTwoDeep,
         16},
        {"split end fly, 3-deep", kFormProSet, kStrengthRight, 4, kRouteFly, kCoverThreeDeep, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        call(kPlayMediumPass, c.formation, 3, c.strength);
        // Slots count from 1 and routes from 0, so a route for slot 3 goes into routes[2].
        game.offcall.routes[c.slot - 1] = static_cast<int8_t>(c.route);
        defence(kDefFourThree, kFocusPass, c.coverage);
        set_defense();
        EXPECT_EQ(curr_pass_assignment[c.slot], c.defender);
    }
    // These checks use what the last row left behind, the split end's fly in three-deep. In a zone
    // the map is no longer symmetrical: slot 4 names defender 21, but his own entry holds his
    // zone, 13, not the slot.
    EXPECT_EQ(zone[13].defender, 21);
    EXPECT_EQ(zone[12].defender, 19);
    EXPECT_EQ(curr_pass_assignment[21], 13);
    call(kPlayMediumPass, kFormProSet, 3);
    defence(kDefFourThree, kFocusPass, kCoverTwoDeep);
    set_defense();
    EXPECT_EQ(zone[0].defender, 18) << "2-deep zone 0 is the LCB's";
    // A defender's entry of 0 can mean zone 0 or no zone at all, as it does for the Prevent's
    // other corner below. zone[].defender is what tells the two apart.
    EXPECT_EQ(curr_pass_assignment[18], 0);
    // The Prevent's corner drops to zone 4, the other corner to none.
    defence(kDefPrevent, kFocusPass, kCoverThreeDeep);
    set_defense();
    EXPECT_EQ(curr_pass_assignment[21], 4);
    EXPECT_EQ(curr_pass_assignment[18], 0);
    EXPECT_EQ(zone[4].defender, 21);
}

TEST_F(DefensiveCall, Placement) {
    // These point at the live arrays, so every check sees the latest placement. The arrays are
    // indexed by role, whereas game.roles is indexed by man, with the defence at 11 to 21.
    const int8_t* x = x_pos_on_field;
    const int8_t* y = y_pos_on_field;
    const int8_t* d = diagram_y;
    call(kPlayTrap, kFormProSet, 1);
    defence(kDefGoalLine, kFocusRun, kCoverMan);
    set_defense();
    EXPECT_EQ(game.roles[16], kRoleMLB);
    EXPECT_EQ(x[kRoleLCB], 4);
    EXPECT_EQ(x[kRoleLOLB], 3);
    EXPECT_EQ(x[kRoleSS], 10);
    EXPECT_EQ(x[kRoleWS], 11);
    EXPECT_EQ(d[kRoleMLB], 30);
    EXPECT_EQ(d[kRoleRCB], 27);
    EXPECT_EQ(d[kRoleSS], 24);
    EXPECT_EQ(d[kRoleWS], 20);
    EXPECT_EQ(y[kRoleWS], 2);
    EXPECT_EQ(y[kRoleSS], 6);

    // Man coverage: the corner lines up over his split end, shaded inside.
    defence(kDefFourThree, kFocusPass, kCoverMan);
    set_defense();
    EXPECT_EQ(y[kRoleRCB], -15);
    // The expected spots are given relative to the base table where the rule is relative, so
    // shifting a base spot moves the expectation with it.
    EXPECT_EQ(x[kRoleRCB], base_x_pos_on_field[kRoleLOLB] + 1);
    EXPECT_EQ(y[kRoleSS], base_y_pos_on_field[kRoleTE] + 2);
    EXPECT_EQ(x[kRoleSS], base_x_pos_on_field[kRoleMLB]);
    // A blitzing LOLB comes up to the line.
    defence(kDefFourThree, kFocusPass, kCoverMan, {1, 0, 0, 0, 0});
    set_defense();
    EXPECT_EQ(x[kRoleLOLB], base_x_pos_on_field[kRoleROLB] - 2);

    // Shifts slide the line.
    defence(kDefFourThree, kFocusRun, kCoverTwoDeep)->shift = kShiftTight;
    set_defense();
    EXPECT_EQ(y[kRoleDLE], 3);
    EXPECT_EQ(y[kRoleDRE], -3);
    defence(kDefFourThree, kFocusRun, kCoverTwoDeep)->shift = kShiftOver;
    set_defense();
    EXPECT_EQ(y[kRoleDRT], 0);
    EXPECT_EQ(y[kRoleMLB], -2);

    // Kick units take their roles and base spots only.
    curr_offcall->kind = kKindPunt;
    curr_offcall->play = kPlayPunt;
    defence(kDefPuntReturn, kRushNormal, 0);
    set_defense();
    EXPECT_EQ(game.roles[11], 85);
    EXPECT_EQ(game.roles[21], 95);
    EXPECT_EQ(x[95], base_x_pos_on_field[95]);
    // A formation code that is no formation places nobody.
    game.roles[11] = 3;
    defence(12, 0, 0);
    set_defense();
    EXPECT_EQ(game.roles[11], 3);
}

TEST_F(DefensiveCall, DefaultCalls) {
    game.team_defcall[1] = game.defcall;
    // A focus of 2 is out of range, so loading falls back to the default call. The stored copy is
    // repaired along with the live one, as the last check of this part shows.
    game.team_defcall[1].focus = 2;
    load_default_dc();
    EXPECT_EQ(curr_defcall->focus, kFocusRun);
    EXPECT_EQ(curr_defcall->formation, kDefFourThree);
    EXPECT_EQ(curr_defcall->coverage, kCoverTwoDeep);
    EXPECT_EQ(curr_defcall->keyed_man, 1);
    EXPECT_EQ(game.team_defcall[1].focus, kFocusRun);

    defence(kDefNickel, kFocusPass, kCoverTwoDeep);
    save_default_dc();
    EXPECT_EQ(game.team_defcall[1].formation, kDefNickel);
    // Only a valid call against a run or pass is kept.
    curr_defcall->shift = 9;
    save_default_dc();
    EXPECT_EQ(game.team_defcall[1].shift, 0);
    // The shift is made valid again so that the next refusal can come only from the offence's
    // kind, a punt.
    curr_defcall->shift = 0;
    curr_defcall->formation = kDefGoalLine;
    curr_offcall->kind = kKindPunt;
    save_default_dc();
    EXPECT_EQ(game.team_defcall[1].formation, kDefNickel);

    // Damaged bytes from a saved game give the default call.
    const struct {
        const char* what;
        int offset, value;
    } damage[] = {
        {"formation", 1, 7}, {"coverage", 3, 3}, {"shift", 11, -1}, {"keyed man", 10, 40}};
    for (const auto& c : damage) {
        SCOPED_TRACE(c.what);
        defcall_s def = game.team_defcall[1];
        // The damage is done by byte offset, so this table depends on the order of the fields in
        // defcall_s and must change with it. Each round starts from a fresh copy of the stored
        // Nickel call, and a true result reports that the call had to be replaced.
        reinterpret_cast<int8_t*>(&def)[c.offset] = static_cast<int8_t>(c.value);
        EXPECT_TRUE(validate_defcall(&def));
        EXPECT_EQ(def.formation, kDefFourThree);
        EXPECT_EQ(def.coverage, kCoverTwoDeep);
    }
}

TEST_F(DefensiveCall, KickingDowns) {
    curr_offcall->kind = kKindPunt;
    curr_offcall->play = kPlayPunt;
    // The front and rush are chosen from the offence's kind: a punt gets the punt return with a
    // normal rush, a field goal with a conversion pending gets the field goal front with a heavy
    // one.
    init_dc_gads();
    EXPECT_EQ(curr_defcall->formation, kDefPuntReturn);
    EXPECT_EQ(curr_defcall->focus, kRushNormal);
    curr_offcall->kind = kKindFieldGoal;
    game.conversion_pending = 1;
    init_dc_gads();
    EXPECT_EQ(curr_defcall->formation, kDefFieldGoal);
    EXPECT_EQ(curr_defcall->focus, kRushHeavy);
    // A try that must be kicked leaves only the heavy rush.
    game.forced_kick_try = 1;
    // Starting from a rush that is not allowed shows that the refresh moves the choice to heavy as
    // well as greying the other button.
    curr_defcall->focus = kRushWatchForFake;
    refresh(kDefEditAll);
    EXPECT_EQ(curr_defcall->focus, kRushHeavy);
    EXPECT_EQ(kick_buttons[0].state, kButtonGreyed);
    EXPECT_EQ(kick_buttons[1].state, kButtonSelected);
    // The commit pairs the corners with the two men who could go out on a fake.
    exit_defcalls(0);
    EXPECT_EQ(top(), PLAYSTATE);
    EXPECT_EQ(curr_pass_assignment[18], 5);
    EXPECT_EQ(curr_pass_assignment[21], 4);
    EXPECT_EQ(curr_pass_assignment[5], 18);
    EXPECT_EQ(curr_pass_assignment[4], 21);
}

TEST_F(DefensiveCall, PreparingAndCommitting) {
    game.team_defcall[1] = game.defcall;
    game.team_defcall[1].formation = kDefNickel;
    game.team_defcall[1].focus = kFocusPass;
    // With a human defence this loads the side's stored call into the live one, places it and
    // copies it to prev_defcall, but stays on the screen. The edited call goes back to the side
    // only when exit_defcalls commits it.
    render_dc();
    EXPECT_EQ(top(), DCSTATE);
    EXPECT_EQ(curr_defcall->formation, kDefNickel);
    EXPECT_EQ(game.roles[15], kRoleLILB);
    EXPECT_EQ(game.prev_defcall.formation, kDefNickel);
    curr_defcall->formation = kDefThreeFour;
    exit_defcalls(0);
    EXPECT_EQ(top(), PLAYSTATE);
    EXPECT_EQ(game.team_defcall[1].formation, kDefThreeFour);
    // A computer defence commits at once.
    push(DCSTATE);
    game.comp_controlled[1] = 1;
    render_dc();
    EXPECT_EQ(top(), PLAYSTATE);
}

// The placement and the coverage map over every defensive front, coverage,
// shift and set of blitzers, against every offensive formation, strength and
// a spread of routes, one call after another in a fixed order (so that what a
// call leaves for the next one counts too). The digest was taken from the
// plain form of the rules; a faster form must give the same bytes.
TEST_F(DefensiveCall, PlacementDigestOverEveryCall) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        // Each byte is xored in before the multiplication, in the manner of FNV-1a, so the order
        // of the bytes counts. Reordering or resizing a recorded array changes the digest even
        // when the placement is the same.
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    auto record = [&]() {
        mix(x_pos_on_field, sizeof x_pos_on_field);
        mix(y_pos_on_field, sizeof y_pos_on_field);
        mix(diagram_y, sizeof diagram_y);
        mix(game.roles, sizeof game.roles);
        mix(curr_pass_assignment, sizeof curr_pass_assignment);
        // Only the defender is taken from each zone, which keeps the struct's other fields and any
        // padding out of the digest.
        for (const zone_s& z : zone) mix(&z.defender, 1);
    };
    uint32_t seed = 12345;
    auto next_route = [&seed]() {
        // A private generator with unsigned wraparound gives the same routes on every platform.
        seed = seed * 1103515245u + 12345u;
        // Now and then a code that is no route.
        return static_cast<int8_t>(static_cast<int>((seed >> 16) % (kNumRoutes + 2)) - 1);
    };
    int calls = 0;
    for (int off = 0; off < kNumOffFormations; ++off) {
        for (int strength : {int{kStrengthRight}, int{kStrengthLeft}}) {
            for (bool punt : {false, true}) {
                offcall_s* o = call(kPlayMediumPass, off, 3, strength);
                // The punt variant keeps the formation already called and changes only the kind
                // and play.
                if (punt) {
                    o->kind = kKindPunt;
                    o->play = kPlayPunt;
                }
                // The range goes one step past each end of the 0 to 9 used by the next test.
                for (int f = -1; f <= 10; ++f) {
                    each_defence(
                        f, !punt,
                        [&](int, int, int) {
                            for (int8_t& r : o->routes) r = next_route();
                            // The copy of slot 1's route is kept in step with the route itself, as
                            // the next test also does.
                            o->route_slot1_copy = o->routes[0];
                        },
                        [&](int, int, int) {
                            record();
                            ++calls;
                        });
                }
            }
        }
    }
    // For each shift a pass gives 2 + 2 + 32 = 36 placements and a punt 3 * 2 = 6. With 12 fronts
    // and 2 strengths that is 42 * 24 = 1008, so 90720 stands for 90 pairs of offensive formation
    // and shift. New formations or shifts change this count and the digest.
    EXPECT_EQ(calls, 90720);
    EXPECT_EQ(h, 12363942923605182082ull);
}

// What a placement leaves for the men of the call (their spots, the roles,
// the coverage map and the zones) depends on the two calls and the offence's
// spots alone, never on what an earlier placement left behind: the calling
// code places a call once where it used to place it again unchanged.
TEST_F(DefensiveCall, PlacementDoesNotDependOnTheEarlierOne) {
    // The spots are kept by man, looked up through his role, so values left at roles nobody holds
    // are ignored. The defaulted comparison goes through the arrays element by element.
    struct Seen {
        int8_t x[11], y[11], d[11];
        uint8_t roles[22];
        int8_t map[30];
        int8_t zones[kNumZones];
        bool operator==(const Seen&) const = default;
    };
    auto seen = []() {
        Seen s{};
        for (int i = 0; i < 11; ++i) {
            const int r = game.roles[11 + i];
            s.x[i] = x_pos_on_field[r];
            s.y[i] = y_pos_on_field[r];
            s.d[i] = diagram_y[r];
        }
        std::memcpy(s.roles, game.roles, sizeof s.roles);
        std::memcpy(s.map, curr_pass_assignment, sizeof s.map);
        for (int z = 0; z < kNumZones; ++z) s.zones[z] = zone[z].defender;
        return s;
    };
    // Everything a placement writes, the defence's spots of every front,
    // filled with other values.
    uint8_t fill = 0;
    // fill carries on from one call to the next and wraps at 256. Since 37 is odd it passes
    // through all 256 values before repeating, so a stale value is unlikely to match by chance.
    // The roles are left alone.
    auto scramble = [&fill]() {
        for (int r = kRoleDLE; r < kScrimmageRoles; ++r) {
            // The offence's spots are an input to the placement, so overwriting them would rightly
            // change its result.
            if (r >= kRoleFL2 && r <= kRoleSE2) continue;  // the offence's
            x_pos_on_field[r] = static_cast<int8_t>(fill += 37);
            y_pos_on_field[r] = static_cast<int8_t>(fill += 37);
            diagram_y[r] = static_cast<int8_t>(fill += 37);
        }
        for (int8_t& c : curr_pass_assignment) c = static_cast<int8_t>(fill += 37);
        for (zone_s& z : zone) z.defender = static_cast<int8_t>(fill += 37);
    };
    for (int off = 0; off < kNumOffFormations; ++off) {
        for (int strength : {int{kStrengthRight}, int{kStrengthLeft}}) {
            offcall_s* o = call(kPlayMediumPass, off, 3, strength);
            for (int f = 0; f <= 9; ++f) {
                each_defence(
                    f, true,
                    [&](int, int shift, int mask) {
                        // The routes vary with formation, slot, shift and blitzers but stay valid.
                        // Formation 2, index 1, shift 1 and mask 3 give 2 + 3 + 7 + 3 = 15, taken
                        // modulo kNumRoutes.
                        for (int i = 0; i < 5; ++i)
                            o->routes[i] =
                                static_cast<int8_t>((off + 3 * i + 7 * shift + mask) % kNumRoutes);
                        o->route_slot1_copy = o->routes[0];
                    },
                    [&](int coverage, int shift, int mask) {
                        // each_defence has just placed the call, so this is the reference. The
                        // call is then placed twice more, first over its own result and then over
                        // scrambled values.
                        const Seen once = seen();
                        set_defense();
                        // The text is built in a lambda because a passing expectation never
                        // evaluates what is streamed into it, which matters over so many
                        // placements.
                        const auto where = [&]() {
                            return ::testing::Message()
                                   << "offence " << off << " strength " << strength << " front "
                                   << f << " coverage " << coverage << " shift " << shift
                                   << " blitz " << mask;
                        };
                        EXPECT_TRUE(seen() == once) << "placed again: " << where();
                        scramble();
                        set_defense();
                        EXPECT_TRUE(seen() == once) << "placed over other values: " << where();
                    });
            }
        }
    }
}

TEST_F(DefensiveCall, KickReturnChoicesCycleInTheCall) {
    callStandardKickReturn();
    EXPECT_EQ(game.defcall.formation, kDefKickoffReturn);
    EXPECT_EQ(game.defcall.focus, kLineupDeep);
    EXPECT_EQ(game.deep_option, kReturnLetManChoose);
    // For a kickoff return the coverage field holds the deep return option, so it has to follow
    // game.deep_option at every step.
    EXPECT_EQ(game.defcall.coverage, kReturnLetManChoose);
    for (int8_t next : {kLineupExpectOnside, kLineupSquib, kLineupDeep}) {
        stepReturnLineup();
        EXPECT_EQ(game.defcall.focus, next);
    }
    game.defcall.focus = 5;  // damaged: starts over from deep
    stepReturnLineup();
    EXPECT_EQ(game.defcall.focus, kLineupDeep);
    for (int8_t next : {kReturnAll, kReturnNone, kReturnLetManChoose}) {
        stepDeepReturnOption();
        EXPECT_EQ(game.deep_option, next);
        EXPECT_EQ(game.defcall.coverage, next);
    }
    // Setting the option directly leaves the call behind, and carryDeepOptionIntoCall brings it up
    // to date.
    game.deep_option = kReturnAll;
    carryDeepOptionIntoCall();
    EXPECT_EQ(game.defcall.coverage, kReturnAll);
}

// Against a kick the suggestion is the live call alone; against a run or
// pass it is the defending side's default call.
TEST_F(DefensiveCall, SuggestionGoesWhereTheOffencesKindKeepsIt) {
    defcall_s suggestion;
    init_defcall(&suggestion);
    suggestion.coverage = kCoverMan;
    suggestion.focus = kFocusPass;
    game.comp_defcall = suggestion;
    const defcall_s live = game.defcall;
    takeSuggestedDefcall(1, false);
    // Comparing whole structs catches a stray change to any field, not just the two altered above.
    EXPECT_EQ(std::memcmp(&game.team_defcall[1], &suggestion, sizeof suggestion), 0);
    EXPECT_EQ(std::memcmp(&game.defcall, &live, sizeof live), 0);
    // The first half left the suggestion in the side's stored call. It is reset so that a second,
    // unwanted write there would show.
    init_defcall(&game.team_defcall[1]);
    const defcall_s kept = game.team_defcall[1];
    takeSuggestedDefcall(1, true);
    EXPECT_EQ(std::memcmp(&game.defcall, &suggestion, sizeof suggestion), 0);
    EXPECT_EQ(std::memcmp(&game.team_defcall[1], &kept, sizeof kept), 0);
}

TEST_F(DefensiveCall, KickRushAndBlitzerChoicesOfTheCallScreen) {
    game.offcall.kind = kKindPunt;
    game.defcall.formation = kDefPuntReturn;
    game.defcall.focus = kRushNormal;
    buttontype_selected = kDefEditAll;
    stepKickRush();
    EXPECT_EQ(game.defcall.focus, kRushHeavy);
    game.defcall.focus = kRushWatchForFake;
    stepKickRush();
    EXPECT_EQ(game.defcall.focus, kRushNormal);
    // Stepping from a value outside the cycle lands on the normal rush, the same place the step
    // after watching for a fake leads to.
    game.defcall.focus = -3;  // damaged: starts over
    stepKickRush();
    EXPECT_EQ(game.defcall.focus, kRushNormal);

    // A blitzing safety doubles nobody; the side's blitz memory follows.
    init_defcall(&game.defcall);
    game.defcall.focus = kFocusPass;
    game.defcall.keys = kKeysMan;
    game.defcall.keyed_man = 3;
    // Switching the safety on updates three things together: the flag in the call, the memory of
    // side 1, and the keys, which fall back to normal with keyed man 0.
    switchBlitzer(kBlitzSafety, 1);
    EXPECT_EQ(game.defcall.blitz[kBlitzSafety], 1);
    EXPECT_EQ(blitz_pattern[5 + kBlitzSafety], 1);
    EXPECT_EQ(game.defcall.keys, kKeysNormal);
    EXPECT_EQ(game.defcall.keyed_man, 0);
    // The memory has to be cleared with the flag, or a change to a zone and back would bring the
    // blitz back.
    dropSafetyBlitz(1);
    EXPECT_EQ(game.defcall.blitz[kBlitzSafety], 0);
    EXPECT_EQ(blitz_pattern[5 + kBlitzSafety], 0);
}

// The keys step: against a run normal, flow, then each listed man; against
// a pass nobody, then each man; after the last man, or from a man no longer
// listed, back to normal.
TEST_F(DefensiveCall, KeysStepThroughTheListedMen) {
    struct Case {
        int focus, keys, man;
        std::vector<int> men;
        int next_keys, next_man;
    };
    // Against a run man 0 is a real entry in the list, so keying him differs from the normal key
    // only in the keys value, and both fields must be compared. With an empty list flow goes
    // straight back to normal.
    const Case cases[] = {
        {kFocusRun, kKeysNormal, 0, {0, 1, 2}, kKeysFlow, 0},
        {kFocusRun, kKeysFlow, 0, {0, 1, 2}, kKeysMan, 0},
        {kFocusRun, kKeysMan, 0, {0, 1, 2}, kKeysMan, 1},
        {kFocusRun, kKeysMan, 2, {0, 1, 2}, kKeysNormal, 0},
        {kFocusRun, kKeysFlow, 0, {}, kKeysNormal, 0},
        {kFocusPass, kKeysNormal, 1, {3, 4, 5}, kKeysMan, 3},
        {kFocusPass, kKeysMan, 4, {3, 4, 5}, kKeysMan, 5},
        {kFocusPass, kKeysMan, 7, {3, 4, 5}, kKeysNormal, 0},
        {kFocusPass, 9, 1, {3, 4, 5}, kKeysMan, 3},  // damaged keys: the first man
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "focus " << c.focus << " keys " << c.keys << " man " << c.man);
        defcall_s* d = defence(kDefFourThree, c.focus, kCoverMan);
        d->keys = static_cast<int8_t>(c.keys);
        d->keyed_man = static_cast<int8_t>(c.man);
        // The step may change only the live call, so prev_defcall is saved here and compared byte
        // for byte afterwards.
        const defcall_s prev = game.prev_defcall;
        stepDefensiveKeys(c.men);
        EXPECT_EQ(d->keys, c.next_keys);
        EXPECT_EQ(d->keyed_man, c.next_man);
        EXPECT_EQ(std::memcmp(&game.prev_defcall, &prev, sizeof prev), 0);
    }
}
