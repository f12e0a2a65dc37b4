// Random edit sequences on both calls, made as the call screens make them,
// through whole plays (prepare, edits, commit). After every refresh the calls
// must keep the rules: the play fits its kind, the carrier is one of the men
// offered, the routes come from their lists, blitzers only in man coverage,
// the Prevent and the short-yardage fronts as constrained.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "call_fixture.h"
#include "core/choice_buttons.h"
#include "playcalling/call_tables.h"
#include "playcalling/defensive_call.h"

namespace {

// Each edit changes the current call the way a button would, then refreshes it through
// list_offcall or list_defcall and checks the result at once. A failure is thus tied to the edit
// named in last_edit. The edits may leave a call half consistent; bringing it back within the
// rules is the work of the refresh under test.
class CallRulesFuzz : public CallFixture {
  protected:
    // All random choices come from this one generator, reseeded for each seed, so adding or
    // removing a single draw changes every later choice of that seed.
    std::mt19937 rng;
    std::string last_edit;

    // Gives 0 to n - 1; n must be positive, since the remainder by zero is undefined. For example,
    // pick(10) - 1 covers -1 to 8.
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    // The no-back formation is asked about first so that its limit of 3 holds whatever its number
    // is relative to kFormOneBack.
    int max_motion(int f) { return f == kFormNoBack ? 3 : f >= kFormOneBack ? 2 : 1; }

    // The play screen's setPlay.
    void edit_play() {
        // The group codes are not all play numbers. -1 means a plunge with carrier 0, the sideline
        // punt is a punt with a flag, and the four fakes share two play numbers told apart by
        // kind: kPlayFakeFGPass, for instance, becomes kKindFieldGoal with kPlayFakeKickPass.
        offcall_s* c = curr_offcall;
        const code_group_s& g = hardCoreOffensiveCategoryGroup[pick(7)];
        int code = g.codes[pick(g.count)];
        // Cleared before the new code is applied, or a sideline punt chosen earlier would mark the
        // next play as well.
        c->sideline_punt = 0;
        game.play_group = 0;
        game.special_play = 0;
        if (code == -1) {
            c->play = kPlayPlunge;
            c->carrier = 0;
        } else if (code == kPlaySidelinePunt) {
            c->kind = kKindPunt;
            c->play = kPlayPunt;
            c->sideline_punt = 1;
        } else if (code >= kPlayFakePuntRun && code <= kPlayFakeFGPass) {
            c->kind = code <= kPlayFakePuntPass ? kKindPunt : kKindFieldGoal;
            c->play = static_cast<int8_t>(code == kPlayFakePuntRun || code == kPlayFakeFGRun
                                              ? kPlayFakeKickRun
                                              : kPlayFakeKickPass);
        } else {
            // Carrier 0 on a plunge is what code -1 stands for, so an ordinary plunge has to move
            // to carrier 1 to stay a different choice.
            if (code == kPlayPlunge && c->carrier == 0) c->carrier = 1;
            // The kind is not set here, so after a change from a run to a pass it is stale until
            // list_offcall brings it in line; check_offence verifies that.
            c->play = static_cast<int8_t>(code);
        }
        // Only runs and passes, numbered up to kPlayHailMary, can clash with a formation. The Pro
        // Set replaces a clashing one before the refresh.
        if (c->play <= kPlayHailMary && incompatibleOffcall(c)) c->formation = kFormProSet;
        refresh(pick(2) ? 5 : 6, "play");
    }

    void edit_formation() {
        curr_offcall->formation = static_cast<int8_t>(pick(kNumOffFormations));
        // The new formation may not allow the current play, so the play is adapted before the
        // refresh; check_offence then insists that the two fit.
        changeOffplayForFormationChange(curr_offcall);
        refresh(2, "formation");
    }

    void edit_strength() {
        curr_offcall->strength = curr_offcall->strength == 0 ? 1 : 0;
        update_off_strength(curr_offcall, game.possession, 1);
        refresh(3, "strength");
    }

    void edit_carrier() {
        // Collects the men a user could really click: 99 marks an empty entry, a button state
        // above kButtonSelected can't be chosen, and a blocker can't be the carrier. With nobody
        // left the edit is skipped, as pick(0) would divide by zero.
        std::vector<int> offered;
        for (int i = 0; i < 5; ++i)
            if (game.bc_choices[i] != 99 && bc_buttons[i].state <= kButtonSelected &&
                !isBlocking(curr_offcall, game.bc_choices[i]))
                offered.push_back(game.bc_choices[i]);
        if (offered.empty()) return;
        curr_offcall->carrier =
            static_cast<int8_t>(offered[pick(static_cast<int>(offered.size()))]);
        refresh(8, "carrier");
    }

    void edit_route() {
        int slot = 1 + pick(5);
        // The man is released from blocking first, and slot 1 also gives up the hot receiver,
        // whose fixed route on a long pass would override the one chosen here.
        setBlocking(slot, 0);
        if (slot == 1) curr_offcall->hot_receiver = 0;
        int category = curr_offcall->pass_category;
        if (category < 0 || category > 2) category = 2;
        // The route memory holds six entries per pass category for each side. Category 1 and slot
        // 3 give 1 * 6 + 3 - 1 = 8. The category is forced into 0 to 2 above, which keeps the
        // index within the 18 entries.
        route[game.possession][category * 6 + slot - 1] = static_cast<int8_t>(pick(10) - 1);
        buttontype_selected = 4;
        determine_pass_route(slot);
        refresh(4, "route");
    }

    void edit_small() {
        offcall_s* c = curr_offcall;
        switch (pick(4)) {
            case 0:
                // Motion cycles through its values and wraps to 0 past the formation's limit: with
                // a limit of 2 it runs 0, 1, 2, 0.
                c->motion = static_cast<int8_t>(
                    c->motion + 1 > max_motion(c->formation) ? 0 : c->motion + 1);
                refresh(10, "motion");
                break;
            case 1:
                c->hot_receiver = c->hot_receiver ? 0 : 1;
                c->hb_blocks = 0;
                refresh(9, "hot receiver");
                break;
            case 2:
                c->play_action = c->play_action ? 0 : 1;
                refresh(7, "play action");
                break;
            default: {
                int slot = 1 + pick(5);
                // The carrier is never made a blocker, because on a pass check_offence requires
                // him to be free.
                if (slot != c->carrier) setBlocking(slot, pick(2));
                refresh(1, "blocker");
                break;
            }
        }
    }

    // The edit number is stored in buttontype_selected before list_offcall runs, and the same
    // number then decides which checks apply.
    void refresh(uint8_t edit, const char* what) {
        last_edit = what;
        buttontype_selected = edit;
        list_offcall();
        check_offence(edit);
    }

    static std::string describe(const offcall_s* c) {
        std::ostringstream out;
        // The fields are widened to int because a stream prints an int8_t as a character.
        out << "kind " << int{c->kind} << " play " << int{c->play} << " carrier " << int{c->carrier}
            << " formation " << int{c->formation} << " strength " << int{c->strength}
            << " prev play " << int{game.prev_offcall.play} << " prev formation "
            << int{game.prev_offcall.formation};
        return out.str();
    }

    void check_offence(uint8_t edit) {
        const offcall_s* c = curr_offcall;
        SCOPED_TRACE(last_edit);
        // A failed ASSERT leaves only this function; the loops in play_one and in the test stop by
        // asking HasFatalFailure. The range has to hold before the play number is used to sort the
        // call below.
        ASSERT_GE(c->play, 0);
        ASSERT_LT(c->play, kNumPlays);
        int p = c->play;
        // Relies on the numbering of the plays: runs up to kPlayQBOption, passes up to
        // kPlayHailMary, then the kicks. What remains are the fake kicks, which may belong to
        // either kicking kind.
        if (p <= kPlayQBOption) {
            EXPECT_EQ(c->kind, kKindRun);
        } else if (p <= kPlayHailMary) {
            EXPECT_EQ(c->kind, kKindPass);
        } else if (p == kPlayPunt) {
            EXPECT_EQ(c->kind, kKindPunt);
        } else if (p == kPlayFieldGoal) {
            EXPECT_EQ(c->kind, kKindFieldGoal);
        } else {
            EXPECT_TRUE(c->kind == kKindFieldGoal || c->kind == kKindPunt);
        }
        EXPECT_GE(c->motion, 0);
        EXPECT_LE(c->motion, max_motion(c->formation));
        // The carrier and route rules below concern scrimmage plays, so kicks are done here.
        if (c->kind != kKindRun && c->kind != kKindPass) return;
        if (p == kPlayKneel || p == kPlayHailMary) {
            EXPECT_EQ(c->motion, 0);
        }
        // highest_pass caps the ordinary passes; the screen and the halfback pass are exempt from
        // it.
        if (c->kind == kKindPass && p != kPlayScreen && p != kPlayHBPass) {
            EXPECT_LE(p, highest_pass);
        }
        // Compatibility is demanded after a blocker, formation or strength edit, and after the
        // first rendering, which play_one checks as edit 1. Other edits are not held to it here.
        if (edit == 1 || edit == 2 || edit == 3) {
            EXPECT_FALSE(incompatibleOffcall(c)) << describe(c);
        }
        bool offered = false;
        for (int i = 0; i < 5; ++i)
            if (game.bc_choices[i] == c->carrier && bc_buttons[i].state <= kButtonSelected)
                offered = true;
        EXPECT_TRUE(offered) << "carrier " << int{c->carrier} << " of play " << p;
        if (c->kind == kKindPass) {
            EXPECT_FALSE(isBlocking(c, c->carrier)) << describe(c);
        }
        EXPECT_EQ(c->route_slot1_copy, c->routes[0]);
        for (int slot = 1; slot <= 5; ++slot) {
            // Slots count from 1 and routes from 0. Three cases bypass the lists: the Hail Mary,
            // the screen's carrier, and slot 1 as hot receiver on a long pass.
            int r = c->routes[slot - 1];
            if (p == kPlayHailMary) continue;
            if (p == kPlayScreen && slot == c->carrier) {
                EXPECT_EQ(r, kRouteScreen);
                continue;
            }
            if (p == kPlayLongPass && c->hot_receiver && slot == 1) {
                EXPECT_EQ(r, kRouteHot);
                continue;
            }
            int role = game.roles[slot];
            // The class picks the route list. A halfback in the no-back formation is treated like
            // a tight end, so that case must be tested before the general one for backs.
            int cls = role == kRoleTE || role == kRoleTE2 ||
                              (role == kRoleHB && c->formation == kFormNoBack)
                          ? kClassTightEnd
                      : role <= kRoleFB ? kClassBack
                                        : kClassWideReceiver;
            route_list_s list = route_list(cls, c->pass_category);
            bool in_list = false;
            // A list may offer the shovel route, but a man who isn't the carrier may show the flat
            // route in its place, so that substitution counts as listed.
            for (int i = 0; i < list.count; ++i)
                if (list.codes[i] == r ||
                    (list.codes[i] == kRouteShovel && r == kRouteFlat && slot != c->carrier))
                    in_list = true;
            EXPECT_TRUE(in_list) << "slot " << slot << " route " << r;
        }
    }

    void edit_defence() {
        defcall_s* d = curr_defcall;
        int side = 1 - game.possession;
        switch (pick(6)) {
            case 0:
                d->formation = static_cast<int8_t>(pick(kNumDefFormations));
                // Formation and shift are also written to the team's own stored call, so the
                // choice is held in both records before the refresh.
                game.team_defcall[side].formation = d->formation;
                drefresh(2, "formation");
                break;
            case 1:
                d->coverage = static_cast<int8_t>(pick(3));
                drefresh(3, "coverage");
                break;
            case 2:
                d->focus = d->focus ? 0 : 1;
                // The values of keys depend on the focus: 0 to 2 against the run, but just 0 or 2
                // against the pass. A change of focus therefore starts again from 0.
                d->keys = 0;
                drefresh(4, "focus");
                break;
            case 3:
                d->shift = static_cast<int8_t>(pick(kNumShifts));
                game.team_defcall[side].shift = d->shift;
                drefresh(5, "shift");
                break;
            case 4:
                // One time in three all five flags are set alike; otherwise one man is toggled and
                // remembered. The memory has five entries per side, so man 2 of side 1 is at 5 * 1
                // + 2 = 7.
                if (pick(3) == 0) {
                    int8_t v = static_cast<int8_t>(pick(2));
                    for (int i = 0; i < 5; ++i) d->blitz[i] = v;
                } else {
                    int i = pick(5);
                    d->blitz[i] = d->blitz[i] ? 0 : 1;
                    blitz_pattern[5 * side + i] = d->blitz[i];
                }
                drefresh(6, "blitz");
                break;
            default: {
                int n = pick(5);
                d->keyed_man = 0;
                if (d->focus == kFocusRun) {
                    if (n == 0) {
                        d->keys = 0;
                    } else if (n == 1) {
                        d->keys = 1;
                    } else {
                        d->keys = 2;
                        // Refills bc_choices for the current focus before a man is picked from it;
                        // otherwise the pick could come from an older list.
                        display_bcs(10, d->focus, d->focus, 0);
                        int m = game.bc_choices[pick(3)];
                        // An empty entry, 99, becomes man 1.
                        d->keyed_man = static_cast<int8_t>(m == 99 ? 1 : m);
                    }
                } else if (n == 0) {
                    d->keys = 0;
                } else {
                    d->keys = 2;
                    // The remainder keeps the number within 0 to 5: an empty entry gives 99 % 6 =
                    // 3, and real slots 1 to 5 stay as they are. A 0 has to be corrected by
                    // list_defcall, since the check wants 1 to 5.
                    d->keyed_man = static_cast<int8_t>(game.bc_choices[pick(5)] % 6);
                }
                game.prev_defcall = *d;
                drefresh(7, "keys");
                break;
            }
        }
    }

    void drefresh(uint8_t edit, const char* what) {
        last_edit = what;
        buttontype_selected = edit;
        list_defcall();
        check_defence();
    }

    void check_defence() {
        const defcall_s* d = curr_defcall;
        SCOPED_TRACE(last_edit);
        ASSERT_GE(d->formation, 0);
        ASSERT_LT(d->formation, kNumDefFormations);
        EXPECT_TRUE(d->focus == kFocusRun || d->focus == kFocusPass);
        EXPECT_TRUE(d->coverage >= 0 && d->coverage <= 2);
        EXPECT_TRUE(d->shift >= 0 && d->shift < kNumShifts);
        int f = d->formation;
        // The short-yardage fronts leave no choice: whatever was clicked, the refresh must return
        // to run focus, man coverage and no blitzers.
        if (f == kDefShortYardage || f == kDefGoalLine) {
            EXPECT_EQ(d->focus, kFocusRun);
            EXPECT_EQ(d->coverage, kCoverMan);
            EXPECT_FALSE(isBlitzing(d));
        }
        if (f == kDefPrevent) {
            EXPECT_EQ(d->focus, kFocusPass);
            EXPECT_EQ(d->coverage, kCoverThreeDeep);
        }
        if (f == kDefThreeFour || f == kDefPrevent) {
            EXPECT_EQ(d->shift, kShiftNormal);
        }
        if (d->coverage != kCoverMan) {
            EXPECT_FALSE(isBlitzing(d)) << "blitzers only in man coverage";
        }
        // Which of the five may blitz depends on the formation, and for the last also on the keys.
        // In the 3-4 against the run all five may; against the pass with a man keyed, the first
        // four. The Prevent overrules the table and allows none.
        bool allowed[5] = {f <= kDefThreeFour, true, f == kDefThreeFour || f == kDefNickel,
                           f <= kDefThreeFour, d->focus == kFocusRun || d->keys == 0};
        for (int i = 0; i < 5; ++i)
            if (!allowed[i] || f == kDefPrevent) {
                EXPECT_EQ(d->blitz[i], 0) << "blitzer " << i;
            }
        if (d->focus == kFocusPass) {
            EXPECT_TRUE(d->keys == 0 || d->keys == 2);
            if (d->keys == 2) {
                EXPECT_EQ(d->coverage, kCoverMan);
                EXPECT_EQ(curr_pass_assignment[19], 0);
                EXPECT_EQ(d->blitz[kBlitzSafety], 0);
            }
            // Holds even with keys at 0. The keys edit resets keyed_man to 0, so the refresh has
            // to fill in a valid slot.
            EXPECT_TRUE(d->keyed_man >= 1 && d->keyed_man <= 5);
        } else {
            EXPECT_TRUE(d->keys >= 0 && d->keys <= 2);
            // The limit follows the offence's committed call: from kFormOneBack upward only man 1
            // can be keyed, in lower formations man 2 as well.
            int highest = game.offcall.formation >= kFormOneBack ? 1 : 2;
            EXPECT_TRUE(d->keyed_man >= 0 && d->keyed_man <= highest);
        }
    }

    // Drives one play in the order the states require: render the offence's call, edit it, commit
    // it, then the same for the defence. The stack is emptied first, so the PLAYSTATE left by the
    // previous play doesn't pile up.
    void play_one(int plays) {
        for (int play = 0; play < plays && !HasFatalFailure(); ++play) {
            game.possession = static_cast<int16_t>(pick(2));
            game.ball_on = static_cast<int16_t>(1 + pick(99));
            game.conversion_pending = pick(10) == 0 ? 1 : 0;
            game.clock_option = static_cast<uint8_t>(pick(8) == 0 ? 0 : 2);
            game.stack_top = -1;
            push(OCSTATE);
            render_oc();
            check_offence(1);
            // The number of edits, 0 to 11, is drawn once in the loop header; drawing it in the
            // condition would change the limit on every pass.
            for (int e = 0, n = pick(12); e < n && !HasFatalFailure(); ++e) {
                switch (pick(6)) {
                    case 0:
                        edit_play();
                        break;
                    case 1:
                        edit_formation();
                        break;
                    case 2:
                        edit_strength();
                        break;
                    case 3:
                        edit_carrier();
                        break;
                    case 4:
                        edit_route();
                        break;
                    default:
                        edit_small();
                        break;
                }
            }
            exit_offcalls();
            // Committing the offence must hand over to the defence, kicks included; render_dc
            // would otherwise run in the wrong state.
            ASSERT_EQ(top(), DCSTATE);
            render_dc();
            // Against a kick the defensive call is neither checked nor edited, but it is still
            // rendered and committed so that the play reaches PLAYSTATE.
            if (game.offcall.kind == kKindRun || game.offcall.kind == kKindPass) {
                check_defence();
                for (int e = 0, n = pick(12); e < n && !HasFatalFailure(); ++e) edit_defence();
            }
            exit_defcalls(0);
            ASSERT_EQ(top(), PLAYSTATE);
        }
    }
};

}  // namespace

TEST_F(CallRulesFuzz, RandomEditsKeepBothCallsWithinTheRules) {
    // SetUp runs once for all seeds, so records such as the route memory carry over from one seed
    // to the next. A fatal failure ends the run, while failed EXPECTs let it go on.
    for (unsigned seed = 1; seed <= 100 && !HasFatalFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        rng.seed(seed);
        play_one(60);
    }
}
