/*
 * Turns a casual choice into a complete call by overwriting curr_offcall or curr_defcall in place.
 * On offence the play is reduced to a small set, given a standard line-up and then its routes,
 * from the coordinator's routines or the defaults. On defence the call is replaced by one of the
 * ten presets: a blitz preset, an exact match or the nearest one. Both steps return at once in
 * hard-core play calling, so a caller need not test the mode.
 */
#include "playcalling/casual_calls.h"

#include <algorithm>

#include "playcalling/call_tables.h"
#include "playcalling/coach_common.h"
#include "playcalling/computer_coach.h"
#include "playcalling/computer_offense.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"

const code_group_s casualOffensiveCategoryGroup[5] = {
    {"Running Plays", 5, {kPlayKneel, kPlayPlunge, kPlayOffRtTackle, kPlaySweepRt, kPlayDraw}},
    {"Passes", 5, {kPlayScreen, kPlayShortPass, kPlayMediumPass, kPlayLongPass, kPlayHailMary}},
    {"Trick Plays", 2, {kPlayHBPass, kPlayFleaFlicker}},
    {"Punt", 4, {kPlayPunt, kPlaySidelinePunt, kPlayFakePuntRun, kPlayFakePuntPass}},
    {"Fieldgoal", 3, {kPlayFieldGoal, kPlayFakeFGRun, kPlayFakeFGPass}},
};

namespace {

bool is_fake_kick(int play) {
    return play == kPlayFakeKickRun || play == kPlayFakeKickPass;
}

// The casual set of plays: one play for each family of runs.
int8_t casual_play(int play) {
    // Counter Rt becomes Off Rt Tackle and Reverse becomes Sweep Rt; Draw, Kneel, the passes and
    // the trick plays come back unchanged.
    if (play < kPlayPlunge || play == kPlayTrap) return kPlayPlunge;  // the sneak marker -1 too
    if (play >= kPlayOffLtTackle && play <= kPlayCounterRt) return kPlayOffRtTackle;
    if (play >= kPlaySweepLt && play <= kPlayQBOption) return kPlaySweepRt;
    return static_cast<int8_t>(play);
}

// The first preset matching the call's formation, focus, coverage and shift; -1 none.
int matching_preset(const defcall_s* d) {
    for (int i = 0; i < kNumStrategies; ++i) {
        const def_strategy_s& s = defensiveStrategy[i];
        if (s.formation == d->formation && s.focus == d->focus && s.coverage == d->coverage &&
            s.shift == d->shift)
            return i;
    }
    return -1;
}

// The preset closest to a call that matches none.
int nearest_preset(const defcall_s* d) {
    // With the pass focus the formation is not looked at: a Nickel call in man coverage gives
    // preset 6. Otherwise the formation is tested first, so a Goal Line call gives 0 whatever its
    // coverage.
    if (d->focus == kFocusPass) {
        if (d->coverage == kCoverTwoDeep) return 7;
        if (d->coverage == kCoverThreeDeep) return 8;
        return 6;
    }
    if (d->formation == kDefShortYardage || d->formation == kDefGoalLine) return 0;
    if (d->formation == kDefThreeFour) return d->coverage == kCoverMan ? 5 : 3;
    return d->shift == kShiftTight ? 1 : 2;
}

}  // namespace

int determineCasualOffensiveCategory() {
    // code_group_of gives -1 for an unlisted play; max turns that into category 0, so the result
    // can index the group table.
    return std::max(
        0, code_group_of(casualOffensiveCategoryGroup, 5, category_play_code(curr_offcall)));
}

void finalizeLiteOffense(int full) {
    if (game.hard_core != 0) return;
    offcall_s* c = curr_offcall;
    const int P = coach::offence();
    const bool coordinator = full != 0 || coach::computer(P);
    const bool scrimmage = c->kind == kKindRun || c->kind == kKindPass;
    if (is_fake_kick(c->play)) {
        c->carrier = 3;
        game.special_play = static_cast<uint8_t>(c->play);
        game.play_group = static_cast<uint8_t>(c->kind);
    } else {
        game.play_group = static_cast<uint8_t>(c->kind);
        game.special_play = 0;
        if (scrimmage) {
            // The coordinator's standard call around the chosen play.
            c->carrier = 1;
            // Whatever was chosen before for blocks, formation, strength and motion is dropped
            // here; the tests below then change what the play needs.
            c->hb_blocks = c->fb_blocks = c->te_blocks = c->te2_blocks = 0;
            c->formation = kFormProSet;
            c->strength = kStrengthRight;
            c->motion = 0;
            c->hot_receiver = 1;
            // This has to come before casual_play, which would pass such a high code through
            // unchanged.
            if (c->play > kPlayFakeKickPass) c->play = kPlayPlunge;
            c->play = casual_play(c->play);
            if (c->play == kPlayPlunge) c->formation = kFormProI;
            if (c->play == kPlayShortPass || c->play == kPlayMediumPass || c->play == kPlayLongPass)
                c->carrier = 3;
            if (c->play == kPlayMediumPass) c->formation = kFormOneBack;
            if (c->play == kPlayLongPass) c->formation = kFormShotgun;
            // The plays that bring their own line-up keep it: the quarterback
            // kneels from Short Yardage, the Hail Mary is thrown from Trips.
            if (c->play == kPlayKneel) {
                c->formation = kFormShortYardage;
                c->carrier = 0;
            }
            if (c->play == kPlayHailMary) c->formation = kFormTrips;
            if (coordinator) {
                comp_offense_situation();
                // On 3rd and 9 or 2nd and 17 the hot receiver is dropped; on 2nd and 16 it takes a
                // low urgency.
                if (urgency < kUrgencyNormal || (game.down >= 3 && game.to_go > 8) ||
                    game.to_go > 16)
                    c->hot_receiver = 0;
            }
            set_offense();
            if (coordinator && game.clock_option != 0) {
                // The former setting is kept and put back afterwards, so a caller that had already
                // switched it on does not lose it.
                const bool was = coach_offense_live(true);
                setOffensiveBC(c);
                if (c->kind == kKindPass) setPassPatterns(c);
                coach_offense_live(was);
            } else {
                setDefaultBasicRoutes(c);
            }
        }
    }
    // play_group held the call's kind during the steps above. A run or pass ends with both marks
    // cleared and the finished call copied to the side's team_offcall; other kinds keep the marks
    // and are not copied.
    if (scrimmage) {
        game.play_group = 0;
        game.special_play = 0;
        game.team_offcall[P] = *c;
    } else {
        game.play_group = static_cast<uint8_t>(c->kind);
        game.special_play = is_fake_kick(c->play) ? static_cast<uint8_t>(c->play) : uint8_t{0};
    }
}

void finalizeLiteDefense() {
    if (game.hard_core != 0) return;
    // Against a kick the call is left alone, so a punt return or field goal defence is not
    // replaced by a preset.
    if (game.offcall.kind != kKindRun && game.offcall.kind != kKindPass) return;
    defcall_s* d = curr_defcall;
    int preset;
    // A blitz flag left in a zone call sends nobody: only man coverage blitzes.
    if (numBlitzers(d) > 0) {
        preset = d->focus == kFocusPass ? 9 : 4;
    } else {
        // The exact match comes first, so nearest_preset sees just the calls that differ from
        // every preset in at least one of the four values.
        preset = matching_preset(d);
        if (preset < 0) preset = nearest_preset(d);
    }
    assignDefensiveStrategy(preset, d);
    set_defense();
    store_blitzers();
    save_default_dc();
}

void toggleHardCorePlayCalling() {
    game.hard_core = game.hard_core != 0 ? 0 : 1;
}
