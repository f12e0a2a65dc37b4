/*
 * Fouls are drawn for a finished play, turned into a pair of possible situations, and applied once
 * the choice is known. determine_penalty rolls a table row into game.result.penalty, and
 * check_penalty may drop it. Depending on the foul, penalty_before_play and
 * enforce_automatic_penalty move the ball at once, while resolve_optional only works out the
 * declined and accepted situations. These paths end by pushing PENSTATE, and finish_penalty pops
 * it and applies or discards the foul. They share the four penalty bytes, the two situation arrays
 * and the state stack, so the situations must be filled before enforce_optional reads them.
 */
#include "core/penalties.h"

#include <algorithm>
#include <cstring>

#include "core/core_hooks.h"
#include "core/drives.h"
#include "core/game_clock.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/state_stack.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

// Columns are status, kind, yards, id and name. The id must equal the row's index, and rows 0-11
// must stay the offence's, because offence_row compares the id alone. The single yard of Defensive
// Interference is only a placeholder, as interference_yards works out the real distance.
const penalty_row_s penalties[kPenaltyRows] = {
    {1, 1, 5, 0, "Delay Of Game"},
    {1, 2, 5, 1, "Movement Before Play"},
    {3, 1, 5, 2, "Offense Offsides"},
    {3, 1, 5, 3, "Illegal Procedure"},
    {3, 1, 10, 4, "Offensive Holding"},
    {3, 5, 10, 5, "Illegal Block"},
    {3, 1, 15, 6, "Clipping"},
    {3, 1, 10, 7, "Illeg. Rcvr Downfield"},
    {3, 1, 10, 8, "Offensive Interference"},
    {3, 4, 10, 9, "Intentional Grounding"},
    {3, 1, 5, 10, "Too Many Men"},
    {3, 5, 10, 11, "Illeg. Use Of Hands"},
    {1, 2, 5, 12, "Encroachment"},
    {3, 1, 5, 13, "Offsides"},
    {4, 3, 5, 14, "Incidental Facemask"},
    {4, 3, 15, 15, "Personal Foul"},
    {3, 3, 5, 16, "Defensive Holding"},
    {4, 3, 15, 17, "Roughing The Passer"},
    {3, 3, 1, 18, "Defensive Interference"},
    {3, 1, 5, 19, "Ran Into The Kicker"},
    {3, 3, 15, 20, "Roughing The Kicker"},
    {2, 2, 0, 21, "Offsetting Penalties"},
    {0, 0, 0, 22, "NA"},
};

// The two rows behind an offsetting foul. They are written only when kPenOffsetting is set and
// keep their values until the next such foul or a reset, so they mean something only while that
// row is current.
int16_t offsetting[2] = {};

void reset_penalty_records() {
    offsetting[0] = 0;
    offsetting[1] = 0;
}

namespace {

enum PlayClass { kClassNone, kClassKickoff, kClassKick, kClassRun, kClassPass };

// Situation words of `penalty_declined` and `penalty_accepted_outcome`.
enum SituationWord {
    kSide = 0,
    kSpot = 1,
    kToGo = 2,
    kDown = 3,
    kResult = 4,
    kScoring = 5,
    kNextState = 6
};

int offence() {
    return game.possession != 0 ? 1 : 0;
}
int defence() {
    return 1 - offence();
}
/// +1 when `side` attacks toward higher spots (side 0), -1 for side 1.
int dir_of(int side) {
    return side == 0 ? 1 : -1;
}
/// Yards from `spot` to the goal line `side` attacks.
int to_goal(int side, int spot) {
    return 100 - get_yl(side, spot);
}
/// `spot` moved `yards` toward `side`'s own goal line.
int toward_own_goal(int side, int spot, int yards) {
    return spot - dir_of(side) * yards;
}

result_s& rec() {
    return game.result;
}
uint8_t penalty_id() {
    return rec().penalty[3];
}
// This tells whose foul a row normally is. A foul during a return is the other way round, and
// calc_situation flips the side when runback_foul is set.
bool offence_row(int id) {
    return id <= 11;
}

void set_row(int id) {
    getDrivePenalty(rec().penalty, id);
}

int play_class() {
    int play = game.offcall.play;
    // The kind is tested first because a kickoff's play number counts its own variants, such as
    // the onside kick, and would be misread as a run or pass below. A pass that ended in a sack or
    // scramble is classed as a run.
    if (game.offcall.kind == kKindKickoff) return kClassKickoff;
    if (play == kPlayPunt || play == kPlayFieldGoal) return kClassKick;
    if (play < kPlayShortPass || rec().sacked != 0) return kClassRun;
    if (play <= kPlayHailMary) return kClassPass;
    return kClassNone;
}

/// "Long Pass", "Flea Flicker" and "Hail Mary" draw more fouls downfield.
bool deep_pass_play(int play) {
    return play == kPlayLongPass || play == kPlayFleaFlicker || play == kPlayHailMary;
}

/// Any of the five blitz flags of the defensive call.
bool defence_blitzes() {
    for (int8_t f : game.defcall.blitz) {
        if (f != 0) return true;
    }
    return false;
}

bool blocked_kick() {
    return rec().result_code == kResultPuntBlocked || rec().result_code == kResultKickBlocked;
}

/// Each side's chance of a foul, from its "Penalty Pct".
void foul_chances(int chance[2]) {
    int off = offence();
    int def = defence();
    for (int s = 0; s < 2; ++s) {
        // As soon as one side isn't run by the computer, both sides' chances drop by a point.
        chance[s] = team[s].h.penalty_pct - (both_sides_computer(game) ? 0 : 1);
    }
    if (game.clock_option == 1 && game.clock_running != 0) chance[off] += 1;
    switch (game.offcall.play) {
        case 0:
            chance[off] -= 2;
            break;  // Plunge
        case 4:
        case 5:
            chance[off] -= 1;
            break;  // Off Lt / Off Rt Tackle
        case 14:
        case 17:  // Long Pass, Flea Flicker
            chance[off] += 1;
            chance[def] += 1;
            break;
        default:
            break;
    }
    if (game.quarter == 4 && game.clock <= 119) {
        chance[0] -= 1;
        chance[1] -= 1;
    }
    for (int s = 0; s < 2; ++s) {
        int so_far = game.stats[s].own.penalties;
        // Fouls already called make further ones rarer. In the second quarter more than 4 cost one
        // point and more than 6 cost two. The limit below keeps the chance at 1 or more, so a foul
        // can't be ruled out.
        if (so_far > 2 * game.quarter) chance[s] -= 1;
        if (so_far > 3 * game.quarter) chance[s] -= 1;
        chance[s] = std::clamp(chance[s], 1, 12);
    }
}

void kickoff_fouls(const int chance[2]) {
    bool kicking_side_fouled = false;
    bool touchback = rec().result_code == kResultTouchback;
    if (Random(120) < chance[offence()]) {
        // Draws 0-14 are offsides on the kick; the rest are fouls on the return, which a touchback
        // leaves without effect.
        if (Random(100) <= 14) {
            set_row(kPenOffenseOffsides);
            kicking_side_fouled = true;
        } else if (!touchback) {
            // A defence row is used on purpose for the kicking side: calc_situation assigns it to
            // the defence, then swaps sides because runback_foul is set, and so arrives at the
            // kickers. The receivers' Illeg. Use Of Hands below is an offence row for the same
            // reason.
            set_row(kPenPersonalFoul);
            rec().runback_foul = 1;
            kicking_side_fouled = true;
        }
    }
    if (Random(120) < chance[defence()]) {
        if (kicking_side_fouled) {
            // Offsetting replaces the first foul, and its return mark has to go too, or the pair
            // would be enforced as a return foul.
            set_row(kPenOffsetting);
            rec().runback_foul = 0;
            offsetting[0] = kPenOffenseOffsides;
            offsetting[1] = kPenIllegalHands;
        } else if (Random(100) <= 14) {
            set_row(kPenOffsides);
        } else if (!touchback) {
            set_row(kPenIllegalHands);
            rec().runback_foul = 1;
        }
    }
}

void kick_fouls(const int chance[2]) {
    rec().runback_foul = 0;
    bool kicking_side_fouled = false;
    if (Random(120) < chance[offence()]) {
        set_row(kPenOffenseOffsides);
        kicking_side_fouled = true;
    }
    if (Random(120) < chance[defence()]) {
        if (kicking_side_fouled) {
            set_row(kPenOffsetting);
            offsetting[0] = kPenOffenseOffsides;
            offsetting[1] =
                (blocked_kick() || Random(100) <= 49) ? kPenIllegalHands : kPenRanIntoKicker;
        } else {
            // r is drawn before the row is settled. Unless the kick was blocked, 70 in 100 are
            // offsides; of the other 30, r makes 85 percent running into the kicker and the rest
            // roughing. A blocked kick always gives offsides and skips the second draw.
            int r = Random(100);
            if (blocked_kick() || Random(100) <= 69) {
                set_row(kPenOffsides);
            } else if (r <= 84) {
                set_row(kPenRanIntoKicker);
            } else {
                set_row(kPenRoughingKicker);
            }
        }
    }
}

int run_foul_row(int r) {
    // The limits are cumulative on a 0-99 draw, so each row's share is the gap to the limit before
    // it: 5, 10, 30, 25, 10, 15, and 5 for clipping.
    if (r <= 4) return kPenDelayOfGame;
    if (r <= 14) return kPenMovement;
    if (r <= 44) return kPenOffenseOffsides;
    if (r <= 69) return kPenIllegalProcedure;
    if (r <= 79) return kPenOffensiveHolding;
    if (r <= 94) return kPenIllegalBlock;
    return kPenClipping;
}

int pass_foul_row(int r) {
    if (r <= 4) return kPenDelayOfGame;
    if (r <= 14) return kPenMovement;
    if (r <= 27) return kPenOffenseOffsides;
    if (r <= 39) return kPenIllegalProcedure;
    // Holding takes draws 40-74, or 35 in 100, against 10 in 100 on a run.
    if (r <= 74) return kPenOffensiveHolding;
    if (r <= 79) return kPenIllegalBlock;
    if (r <= 84) return kPenClipping;
    if (r <= 89) return kPenIllegalReceiver;
    if (r <= 94) return kPenTooManyMen;
    // The last five draws depend on how the pass ended. resolve_completion marks the pass as
    // thrown and so leads to interference, while incomplete_pass sets only the result code and
    // leads to grounding.
    if (rec().pass_thrown != 0) return kPenOffensiveInterference;
    if (rec().result_code == kResultIncomplete) return kPenIntentionalGrounding;
    return kPenClipping;
}

void scrimmage_offence_foul(int chance, bool pass) {
    if (Random(100) >= chance) return;
    // One foul in ten is moved to the return. If the ball never changed hands, check_penalty drops
    // it later.
    if (Random(100) > 89) {
        // Committed during a return, after the ball changed hands.
        set_row(kPenPersonalFoul);
        rec().runback_foul = 1;
        return;
    }
    int r = Random(100);
    set_row(pass ? pass_foul_row(r) : run_foul_row(r));
}

/// The yard line the ball is marked at for a foul against `side`: never more
/// than half the distance from `spot` to that side's goal line.
int half_the_distance(int yards, int side, int spot) {
    // A 10-yard foul from a side's own 8 costs 4 yards, and one from its 1 costs none, since the
    // half is cut to a whole number.
    int half = get_yl(side, spot) / 2;
    return std::max(0, std::min(yards, half));
}

int16_t* declined() {
    return game.penalty_declined;
}
int16_t* accepted() {
    return game.penalty_accepted_outcome;
}

void set_situation(int16_t* s, int side, int spot, int to_go, int down) {
    // Only the first four words are written. The result, scoring and next-state words have to be
    // set separately and survive this call.
    s[kSide] = static_cast<int16_t>(side);
    s[kSpot] = static_cast<int16_t>(spot);
    s[kToGo] = static_cast<int16_t>(to_go);
    s[kDown] = static_cast<int16_t>(down);
}

void store_yards(int yards) {
    rec().penalty[2] = static_cast<uint8_t>(std::clamp(yards, 0, 255));
}

/// The declined situation: the play stands.
void declined_situation() {
    const result_s& r = rec();
    int16_t* d = declined();
    int off = offence();
    if (game.offcall.kind == kKindKickoff) {
        d[kNextState] = KOSTATE;
        accepted()[kNextState] = KOSTATE;
    }
    if (game.offcall.kind == kKindKickoff && r.result_code == kResultOnsideKept) {
        set_situation(d, off, r.end_spot, 10, 1);
        d[kNextState] = OCSTATE;
    } else if (game.possession_changed != 0) {
        // The returner lost the ball again: the snap's side keeps it.
        set_situation(d, r.scoring_code == kScoringFumbleLost ? off : 1 - off, r.return_spot, 10,
                      1);
    } else {
        // This repeats the usual count of downs without touching the game. Third and 7 with a gain
        // of 4 becomes fourth and 3; the same gain on fourth down gives the other side first and
        // 10.
        int to_go = game.to_go - r.yards;
        int down = game.down + 1;
        int side = off;
        if (to_go <= 0) {
            to_go = 10;
            down = 1;
        } else if (down > 4) {
            side = 1 - off;
            to_go = 10;
            down = 1;
        }
        set_situation(d, side, r.end_spot, to_go, down);
    }
    // The distance can't go past the goal line, so first and 10 from 6 yards out becomes first and
    // 6. It needs the side and spot just stored.
    d[kToGo] = static_cast<int16_t>(std::min<int>(d[kToGo], to_goal(d[kSide], d[kSpot])));
    // After a Delay Of Game the play doesn't count even if the foul is declined, so the situation
    // before the snap is put back over the one computed above.
    if (penalty_id() == kPenDelayOfGame) {
        d[kResult] = kResultNone;
        set_situation(d, off, game.ball_on, game.to_go, game.down);
    }
}

/// Yards of a pass interference foul, marked at the spot of the foul.
int interference_yards() {
    int y;
    switch (game.offcall.play) {
        case kPlayMediumPass:
            y = 8 + Random(9);
            break;
        case kPlayHailMary:
            y = 45 + Random(15);
            break;
        default:
            if (game.offcall.play < kPlayMediumPass || game.offcall.play == kPlayScreen) {
                y = 2 + Random(6);  // Short Pass, Screen and the runs
            } else {
                // Deep throws and plays without a case of their own are marked 15 to 49 yards on,
                // against 8 to 16 for a Medium Pass and 2 to 7 for short ones.
                y = 15 + Random(35);
            }
            break;
    }
    // The mark stays at least a yard short of the goal line. Game type 0 also caps the foul at 15
    // yards.
    y = std::min(y, to_goal(offence(), game.ball_on) - 1);
    if (game.game_type == 0) y = std::min(y, 15);
    return std::max(y, 0);
}

/// The accepted situation of a foul during a return: marked against the
/// side that kept the ball, from where the foul happened.
void accepted_return_foul() {
    result_s& r = rec();
    int16_t* a = accepted();
    a[kScoring] = kScoringNone;
    // The kicking side keeps the ball only after recovering its own onside kick; otherwise it
    // belongs to the side that didn't snap or kick.
    int keeper = (r.result_code == kResultOnsideKept) ? offence() : defence();
    int spot;
    if (r.result_code == kResultTouchback || r.scoring_code == kScoringTouchback ||
        get_yl(keeper, r.return_spot) <= 0) {
        spot = get_yl(keeper, 20);
    } else {
        int ret = r.return_yards;
        int part = 0;
        // The foul happens at a random point of the return, with long returns kept from being
        // fouled near their end. A 70-yard return gives 1 to 55 yards, a 40-yard one 1 to 35, and
        // a 20-yard one 1 to 20.
        if (ret > 60) {
            part = 1 + Random(ret - 15);
        } else if (ret > 30) {
            part = 1 + Random(ret - 5);
        } else if (ret > 0) {
            part = 1 + Random(ret);
        }
        spot = r.end_spot + dir_of(keeper) * part;
        // The mark stays on the field: between the keeper's 1 and the other 1.
        spot = get_yl(keeper, std::clamp(get_yl(keeper, spot), 1, 99));
    }
    // The yards are halved where needed and stored back, so the statistics later count what was
    // really marked off.
    int yards = half_the_distance(r.penalty[2], keeper, spot);
    store_yards(yards);
    spot = toward_own_goal(keeper, spot, yards);
    set_situation(a, keeper, spot, std::min(10, to_goal(keeper, spot)), 1);
}

/// The accepted situation of any other optional foul: the snap is replayed
/// from the marked spot.
void accepted_snap_foul() {
    result_s& r = rec();
    int16_t* a = accepted();
    int id = penalty_id();
    int off = offence();
    int pen = r.penalized_side;
    a[kScoring] = kScoringNone;
    a[kResult] = kResultNone;
    int yards;
    if (id == kPenDefensiveInterference) {
        yards = interference_yards();
    } else if (r.penalty[1] == kPenaltyKindSafety) {
        // checkForSafetyFromPenalty has changed the kind byte. The yards are the full way to the
        // penalized side's goal line, which puts the spot exactly on it.
        a[kScoring] = kScoringSafety;
        yards = get_yl(pen, game.ball_on);
    } else {
        yards = half_the_distance(r.penalty[2], pen, game.ball_on);
    }
    store_yards(yards);
    int spot = toward_own_goal(pen, game.ball_on, yards);
    // An offensive foul lengthens the distance and a defensive one shortens it. On second and 6,
    // Offsides leaves second and 1, while 10 yards give -4 and so a new first and 10. A first-down
    // foul gets there by setting the distance to 0.
    int to_go = game.to_go + (offence_row(id) ? yards : -yards);
    if (r.penalty[1] == kPenaltyKindFirstDown) to_go = 0;
    int down = game.down;
    int side = off;
    if (id == kPenIllegalReceiver || id == kPenIntentionalGrounding) {
        // These cost the down; after 4th down the other side takes over.
        down += 1;
        if (down > 4) {
            side = 1 - off;
            to_go = 0;
        }
    }
    if (to_go <= 0) {
        to_go = 10;
        down = 1;
    }
    // This has to follow the change of side above, because the distance to the goal line depends
    // on who now has the ball.
    to_go = std::min(to_go, to_goal(side, spot));
    set_situation(a, side, spot, to_go, down);
}

}  // namespace

void getDrivePenalty(uint8_t* buffer, int index) {
    // An index outside the table becomes the empty row. The bytes are copied, so callers may later
    // change the status, kind or yards of the current foul without touching the table.
    if (index < 0 || index >= kPenaltyRows) index = kPenNone;
    // Four bytes, as the buffer holds: a fifth would run into the byte after
    // the play record's penalty (the accepted flag).
    const penalty_row_s& row = penalties[index];
    buffer[0] = row.status;
    buffer[1] = row.kind;
    buffer[2] = row.yards;
    buffer[3] = row.id;
}

int score_occurred() {
    const result_s& r = rec();
    // Both codes are checked because a score on a return, such as an interception run back, is
    // noted in the scoring code while the result code remains that of the play.
    return (r.result_code == kResultTouchdown || r.result_code == kResultKickGood ||
            r.scoring_code == kScoringTouchdown || r.scoring_code == kScoringSafety)
               ? 1
               : 0;
}

void determine_penalty() {
    // The empty row is set before the early returns, so a play without a foul can't inherit the
    // last one's.
    set_row(kPenNone);
    rec().runback_foul = 0;
    if (game.clock == quarterLength()) return;  // the first snap of a period
    if (game.offcall.kind == kKindKickoff && game.offcall.play == kKickoffOnside) return;
    int chance[2];
    foul_chances(chance);
    switch (play_class()) {
        case kClassKickoff:
            kickoff_fouls(chance);
            break;
        case kClassKick:
            kick_fouls(chance);
            break;
        case kClassRun:
            // The offence is drawn first because check_defense_penalty turns a row it finds
            // already set into offsetting fouls.
            scrimmage_offence_foul(chance[offence()], false);
            check_defense_penalty(kKindRun, chance[defence()]);
            break;
        case kClassPass:
            scrimmage_offence_foul(chance[offence()], true);
            check_defense_penalty(kKindPass, chance[defence()]);
            break;
        default:
            break;
    }
    // The safety test has to see the final row: a holding call that became offsetting no longer
    // gives up a safety.
    checkForSafetyFromPenalty();
}

int check_defense_penalty(int kind, int chance) {
    result_s& r = rec();
    bool pass = kind == kKindPass;
    bool deep = deep_pass_play(game.offcall.play);
    // c is the width of the last band, the fouls other than encroachment and offsides. A deep pass
    // against a blitz has 28 + 12 + 12 = 52, so draws 0-19 are encroachment, 20-47 offsides and
    // 48-99 the rest. An ordinary run keeps 12.
    int c = pass ? 28 : 12;
    if (deep) c += 12;
    if (defence_blitzes()) {
        chance += 1;
        if (pass) c += 12;
    }
    // The row already set is returned when the defence draws no foul, so the result may name an
    // offensive foul.
    if (Random(110) >= chance) return penalty_id();
    if (penalty_id() != kPenNone) {
        set_row(kPenOffsetting);
        r.runback_foul = 0;
        if (Random(100) <= 49) {
            offsetting[0] = kPenOffensiveHolding;
            offsetting[1] = kPenPersonalFoul;
        } else {
            offsetting[0] = kPenIllegalBlock;
            offsetting[1] = kPenDefensiveHolding;
        }
        return penalty_id();
    }
    if (Random(100) > 89) {
        // During a return; a touchback leaves nothing to foul.
        if (r.scoring_code != kScoringTouchback) {
            // An offence row stands for the returning side here, as runback_foul makes
            // calc_situation swap the sides.
            set_row(kPenIllegalHands);
            r.runback_foul = 1;
        }
        return penalty_id();
    }
    int e = Random(100);
    if (e < 20) {
        set_row(kPenEncroachment);
    } else if (e < 100 - c) {
        set_row(kPenOffsides);
    } else if (!pass) {
        set_row(e >= 90 ? kPenDefensiveHolding : kPenPersonalFoul);
    } else {
        // Cumulative limits for the five rows. A draw of 45 gives defensive holding on a normal
        // pass but roughing the passer on a deep one, where holding ends at 40.
        static const int kNormal[5] = {12, 20, 50, 70, 100};
        static const int kDeep[5] = {12, 20, 40, 68, 100};
        static const int kRows[5] = {kPenIncidentalFacemask, kPenPersonalFoul, kPenDefensiveHolding,
                                     kPenRoughingPasser, kPenDefensiveInterference};
        const int* limits = deep ? kDeep : kNormal;
        int f = Random(100);
        int i = 0;
        while (i < 4 && f >= limits[i]) ++i;
        set_row(kRows[i]);
    }
    return penalty_id();
}

void checkForSafetyFromPenalty() {
    int cls = play_class();
    if (cls != kClassRun && cls != kClassPass) return;
    result_s& r = rec();
    int play = game.offcall.play;
    int d = get_yl(offence(), game.ball_on);
    bool safety = false;
    // Holding within 3 yards of the own goal line may have happened in the end zone. The nearer
    // the line and the deeper the play, the likelier: 90 percent at the 1, 75 for a Long Pass at
    // the 2, and 3 for most plays at the 3.
    if (penalty_id() == kPenOffensiveHolding && d <= 3) {
        // Draw, sweeps, Reverse and the passes that hold the ball in the backfield.
        bool backfield_play = play == kPlayDraw || play == kPlaySweepLt || play == kPlaySweepRt ||
                              play == kPlayReverse || play == kPlayShortPass ||
                              play == kPlayMediumPass || play == kPlayLongPass ||
                              play == kPlayScreen;
        if (backfield_play) {
            int limit;
            if (d <= 1) {
                limit = 90;
            } else if (d == 2) {
                limit = play == kPlayLongPass
                            ? 75
                            : (play == kPlayMediumPass ? 45 : (play == kPlayDraw ? 35 : 20));
            } else {
                limit = play == kPlayLongPass ? 20 : 3;
            }
            safety = Random(100) < limit;
        }
    } else if (penalty_id() == kPenIntentionalGrounding && d <= 6) {
        safety = true;
    }
    if (safety) {
        // The changed kind is what carries the safety forward. calc_situation rewrites the scoring
        // word, and accepted_snap_foul restores it from this byte.
        r.penalty[1] = kPenaltyKindSafety;
        store_yards(d);  // from the penalized offence's own goal line
        accepted()[kScoring] = kScoringSafety;
    }
}

void check_penalty(int clock_report) {
    const result_s& r = rec();
    // A foul is dropped on a conversion, with no time left or a full period clock, on a two-minute
    // report, after an overtime score other than a penalty safety, and when a return foul was
    // drawn but the ball never changed hands.
    bool drop =
        game.conversion_pending != 0 || game.clock <= 0 || game.clock == quarterLength() ||
        clock_report == TWOMINSTATE ||
        (game.quarter >= 5 && score_occurred() != 0 && r.penalty[1] != kPenaltyKindSafety) ||
        (r.runback_foul != 0 && game.possession_changed == 0);
    if (drop) set_row(kPenNone);
}

void penalty_occurred() {
    push(PENSTATE);
}

void penalty_before_play() {
    result_s& r = rec();
    // The ball, distance and down are changed at once here, before the foul is shown, since the
    // play isn't run and there is nothing to choose. finish_penalty then only counts the foul and
    // updates the down.
    r.result_code = kResultNone;
    int id = penalty_id();
    int off = offence();
    int pen = offence_row(id) ? off : 1 - off;
    r.penalized_side = static_cast<int8_t>(pen);
    int yards = half_the_distance(r.penalty[2], pen, game.ball_on);
    store_yards(yards);
    game.ball_on = static_cast<int16_t>(toward_own_goal(pen, game.ball_on, yards));
    bool kickoff = game.offcall.kind == kKindKickoff;
    if (kickoff) {
        game.to_go = 10;
    } else {
        game.to_go = static_cast<int16_t>(game.to_go + (offence_row(id) ? yards : -yards));
        // On second and 3 a 5-yard defensive foul gives -2, which becomes first and 10.
        if (game.to_go <= 0) {
            game.down = 1;
            game.to_go = 10;
        }
    }
    game.to_go = static_cast<int16_t>(std::min<int>(game.to_go, to_goal(off, game.ball_on)));
    set_situation(accepted(), off, game.ball_on, game.to_go, game.down);
    if (kickoff) {
        // The kick is repeated from the new spot.
        pop();
        push(KOSTATE);
    }
    // The next state has to be read before penalty_occurred pushes PENSTATE, or the game would
    // return to the penalty itself.
    accepted()[kNextState] = top();
    penalty_occurred();
}

void calc_situation() {
    result_s& r = rec();
    int id = penalty_id();
    int pen = offence_row(id) ? offence() : defence();
    if (r.runback_foul != 0) pen = 1 - pen;
    r.penalized_side = static_cast<int8_t>(pen);
    // Both situations start from the play's own codes and the current state; the helpers below
    // overwrite what differs. resolve_optional pushes PENSTATE only after this, so top() still
    // names the state to go on with.
    for (int16_t* s : {declined(), accepted()}) {
        s[kSide] = static_cast<int16_t>(offence());
        s[kResult] = r.result_code;
        s[kScoring] = r.scoring_code;
        s[kNextState] = top();
    }
    for (int s = 0; s < 2; ++s) {
        // Quarters are limited to 1-5 before indexing, so later overtime periods share the fifth
        // entry.
        game.quarter_points[s] = static_cast<int16_t>(
            game.stats[s].own.qtr_points[std::clamp<int>(game.quarter, 1, 5) - 1]);
    }
    if (score_occurred() != 0) declined()[kNextState] = KOSTATE;
    declined_situation();
    if (r.runback_foul != 0) {
        accepted_return_foul();
    } else {
        accepted_snap_foul();
    }
}

void resolve_optional() {
    calc_situation();
    penalty_occurred();
}

void update_penalties() {
    const result_s& r = rec();
    if (r.penalty[0] == kFoulOffsetting) return;
    // The side and the final yards must be set before this call. Offsetting fouls are charged to
    // nobody.
    int side = r.penalized_side != 0 ? 1 : 0;
    game.stats[side].own.penalties += 1;
    game.stats[side].own.penalty_yds += r.penalty[2];
}

void enforce_optional() {
    result_s& r = rec();
    int16_t* a = accepted();
    int id = penalty_id();
    if (r.penalty[1] == kPenaltyKindSafety || a[kScoring] == kScoringSafety) {
        // A safety ends the play's own result: the offence is charged, the defence gets the points
        // and a kickoff follows.
        declined()[kNextState] = 0;
        a[kNextState] = KOSTATE;
        r.result_code = kResultNone;
        r.scoring_code = kScoringSafety;
        update_score(defence(), kResultSafety);
        if (game.quarter >= 5) {
            // The safety decides the overtime.
            run_rules_hook(rules_hooks.end_of_quarter, "end_of_quarter");
            run_rules_hook(rules_hooks.end_of_game, "end_of_game");
            // The states are a stack, so they go on in reverse: the results come up first, then
            // the drive summary, then the end.
            initStates();
            push(ENDSTATE);
            push(DRIVESUMMARYSTATE);
            push(RESULTSSTATE);
        }
        r.penalized_side = static_cast<int8_t>(offence());
        update_penalties();
        return;
    }
    if (r.runback_foul != 0) {
        r.scoring_code = kScoringNone;
        finish_drive(0);
        // The spot is set before possession changes so that the new drive opens from the marked
        // place.
        game.ball_on = a[kSpot];
        change_possession();
        // After a kept onside kick the kicking side keeps the ball.
        if (game.possession != a[kSide]) change_possession();
        // Possession has already moved, so offence() is now the side with the ball. An offence row
        // therefore falls on the returning side, which agrees with the swap made in
        // calc_situation.
        r.penalized_side = static_cast<int8_t>(offence_row(id) ? offence() : defence());
        update_penalties();
        game.down = 1;
        game.to_go = static_cast<int16_t>(std::min<int>(a[kToGo], game.to_go));
        return;
    }
    if (game.offcall.kind == kKindKickoff) {
        pop();
        push(KOSTATE);
    }
    r.result_code = kResultNone;
    // The sides differ when grounding or an ineligible receiver used up fourth down. The charge is
    // made before change_possession, while offence() is still the side that fouled.
    if (a[kSide] != game.possession) {
        // The down lost after 4th down: the ball goes over at the mark.
        game.ball_on = a[kSpot];
        game.down = 5;
        r.penalized_side = static_cast<int8_t>(offence());
        update_penalties();
        finish_drive(0);
        change_possession();
        return;
    }
    game.ball_on = a[kSpot];
    game.down = a[kDown];
    // A first-down foul leaves 0 yards to go for update_down, which runs next for a defensive
    // foul, in place of the 10 already worked out for display.
    game.to_go = r.penalty[1] == kPenaltyKindFirstDown ? int16_t{0} : a[kToGo];
    if (offence_row(id)) {
        r.penalized_side = static_cast<int8_t>(offence());
    } else {
        r.penalized_side = static_cast<int8_t>(defence());
        update_down(kKindPenalty);
    }
    update_penalties();
    if (game.down > 4) {
        finish_drive(0);
        change_possession();
    }
}

void finish_penalty() {
    if (top() == PENSTATE) pop();
    result_s& r = rec();
    r.penalty_result = game.penalty_accepted;
    game.play_display.result[19] = game.penalty_accepted;
    int status = r.penalty[0];
    if (game.penalty_accepted != 0) {
        game.clock_running = 0;
        // Only an optional foul still has its ball to place. For the other two kinds it was moved
        // before the penalty was shown, so the down and the counts are what remains.
        if (status == kFoulOptional) {
            enforce_optional();
        } else if (status == kFoulDeadBall || status == kFoulWithThePlay) {
            update_down(kKindPenalty);
            update_penalties();
        }
        return;
    }
    // Declined: a running clock runs on, but not in the final minutes of a
    // half under the league's rules.
    if (game.conversion_pending == 0 && game.clock_running != 0 && game.long_try != 0) {
        game.clock_running = (game.game_type != 0 && late_in_half()) ? 0 : 1;
    } else {
        game.clock_running = 0;
    }
    if (status == kFoulOptional) {
        // The foul is cleared before the play is resolved as usual, and the statistics follow once
        // its result stands.
        set_row(kPenNone);
        resolve_normal_play();
        run_rules_hook(rules_hooks.update_stats, "update_stats", game.play_display.kind);
    }
}

void enforce_automatic_penalty() {
    result_s& r = rec();
    int cls = play_class();
    int off = offence();
    int16_t* a = accepted();
    if (r.runback_foul == 0) {
        // Adding the yards to the end of the play makes sense only after a run or pass that kept
        // its gain. Otherwise the foul is turned into an optional one and takes that path from
        // here.
        if (r.result_code >= kResultLoss || (cls != kClassRun && cls != kClassPass)) {
            // After an incompletion, a turnover or a kick the offended side chooses.
            r.penalty[0] = kFoulOptional;
            resolve_optional();
            return;
        }
        r.penalized_side = static_cast<int8_t>(1 - off);
        r.scoring_code = kScoringNone;
        // The play's own gain counts first; the foul is added from where it ended.
        update_down(game.play_display.kind);
        if (r.result_code == kResultTouchdown || r.result_code == kResultKickGood) {
            a[kNextState] = KOSTATE;  // the score stands; the foul carries to the kickoff
            update_score(off, r.result_code);
        } else {
            // Half the way to the goal line is the limit here too: 15 yards from the 12 become 6.
            int yards = std::max(0, std::min<int>(r.penalty[2], to_goal(off, r.end_spot) / 2));
            store_yards(yards);
            game.ball_on = static_cast<int16_t>(r.end_spot + dir_of(off) * yards);
            a[kNextState] = OCSTATE;
            // If the gain already earned a first down nothing more is due. Otherwise a distance of
            // 0 is passed to update_down.
            if (game.conversion_pending == 0 && game.down != 1) {
                game.to_go = 0;
                update_down(kKindPenalty);
            }
            drive_s& d = game.drives[std::clamp<int>(game.drive_count, 0, kMaxDrives - 1)];
            d.plays = static_cast<uint8_t>(d.plays + 1);
        }
    } else {
        // The side that lost the ball fouled during the return.
        int pen = off;
        // A fumble that gave the ball back is undone, because the foul was by the side that would
        // have recovered it. The code becomes a plain return, or no gain when there were no return
        // yards.
        if (r.scoring_code == kScoringFumbleLost)
            r.scoring_code = r.return_yards > 0 ? kScoringReturned : kScoringNoGain;
        bool touchdown = false;
        int spot;
        // Without a return the foul is marked from where the ball changed hands, and otherwise
        // from the end of the return.
        if (r.scoring_code >= kScoringNoGain) {
            r.scoring_code = kScoringNone;
            spot = r.end_spot;
        } else if (r.scoring_code == kScoringTouchdown) {
            touchdown = true;
            spot = r.return_spot;
        } else {
            spot = r.return_spot;
        }
        if (!touchdown) {
            // The yards go toward the fouling side's own goal line, so they help the returner:
            // from its 40 a 15-yard foul leaves the ball on its 25. A touchdown stands with no
            // yards added.
            int yards = half_the_distance(r.penalty[2], pen, spot);
            store_yards(yards);
            spot = toward_own_goal(pen, spot, yards);
        }
        // The ball is placed before the new drive opens, so that its start
        // spot and the distance to go come from the marked spot.
        game.ball_on = static_cast<int16_t>(spot);
        finish_drive(0);
        change_possession();
        // pen was taken before possession changed, when offence() still meant the fouling side.
        // The points below go to offence() as it is now, the side that scored.
        r.penalized_side = static_cast<int8_t>(pen);
        if (touchdown) {
            a[kNextState] = KOSTATE;
            update_score(offence(), kResultTouchdown);
        }
    }
    // There is nothing to choose, so both situations show the same spot and down.
    for (int16_t* s : {declined(), accepted()})
        set_situation(s, offence(), game.ball_on, game.to_go, game.down);
    a[kResult] = r.result_code;
    a[kScoring] = r.scoring_code;
    run_rules_hook(rules_hooks.update_stats, "update_stats", game.play_display.kind);
    penalty_occurred();
}

void preselectAcceptPenalty() {
    game.penalty_accepted = 1;
}

void enforcePenaltyOnKickoff() {
    // The spot comes from the accepted situation, so one of the enforcement paths must have filled
    // it first.
    game.next_kickoff_spot = game.penalty_accepted_outcome[kSpot];
}

void decidePenalty(int accept) {
    game.penalty_accepted = static_cast<uint8_t>(accept);
}
