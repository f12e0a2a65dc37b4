/*
 * Turns a called run into yards by adding two sets of chances, one from the carrier, blocking and
 * offensive formation, the other from the defensive call. resolve_run loads the ratings,
 * calculate_run_pcts fills five values, and random draws against them pick the gain. Three values
 * are bands on a 200-point scale (loss, 9 yards or more, long gain); the last two size the short
 * gain that is left over. run_category is a shared global that must be set before the hole check
 * and the linebacker lookup read it. An option play may swap the carrier midway, which reloads the
 * ratings.
 */
#include "core/run_resolution.h"

#include <algorithm>

#include "core/call_predicates.h"
#include "core/random.h"
#include "core/resolution_common.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

// 0 is the middle, 1 and 2 off left and right tackle, 3 and 4 wide left and right.
int16_t run_category = 0;
uint8_t blitzing_at_hole = 0;

using play::blitz_flag;
using play::clamp;

namespace {

enum class Family { Middle, Inside, Outside };

// Loss change of the offensive formation against each run category: rows
// are categories 0-4 (after the strength swap), columns formations 0-14.
constexpr int8_t off_form_runloss_modifier[5 * 15] = {
    2, -10, -6, -5, -3, -5, -13, 0,   4, 0, 0,  4,  0,  0, 0, 1,  -4, 3,  -10, -8, 3,  -5, -1, 3, 4,
    4, 3,   0,  0,  0,  0,  -5,  -11, 3, 4, -8, -6, -2, 4, 4, 4,  4,  0,  0,   0,  -5, 6,  7,  2, 2,
    5, 3,   -6, 6,  0,  0,  3,   0,   0, 0, -8, 4,  -1, 6, 2, -2, 3,  -5, 5,   -4, 2,  1,  0,  0, 0,
};

// Loss change of the weather, by category and precipitation 0-3.
constexpr int8_t run_weather_effect[5 * 4] = {
    0, 0, -3, -4,  //
    0, 0, 0,  -2,  //
    0, 0, 0,  -2,  //
    0, 2, 3,  5,   //
    0, 2, 3,  5,
};

// The defender who meets the run, by category (rows) and defensive
// formation Four-Three, Flex, Three-Four, Nickel, Prevent, Short Yardage, Goal Line.
constexpr int8_t lb_position[5][7] = {
    {16, 27, 27, 27, 16, 16, 16}, {16, 26, 26, 26, 26, 26, 16}, {16, 27, 27, 27, 27, 27, 16},
    {17, 17, 18, 18, 17, 17, 16}, {15, 15, 21, 21, 15, 15, 16},
};

bool i_formation(int f) {
    return f == 1 || f == 2 || f == 3 || f == 6;
}

// The situation every step reads.
struct RunContext {
    int play;
    int category;
    Family family;
    int c;   // the defence's "Run Defense"
    int lb;  // linebacker rating
    int shift;
    int formation;  // defensive formation
    int strength;   // 0 right, 1 left
    int y;          // yards from the offence's goal line
    int rf;         // run focus of the run players
    bool focus_pass;
    bool b;  // inside-linebacker or safety blitz
};

// Relies on the order of the play codes: a code inside a range joins that family, and one outside
// both counts as Middle.
Family family_of(int play) {
    if (play >= kPlayOffLtTackle && play <= kPlayCounterRt) return Family::Inside;
    if (play >= kPlaySweepLt && play <= kPlayQBOption) return Family::Outside;
    return Family::Middle;
}

int category_of(int play, const offcall_s& call) {
    switch (play) {
        case kPlayOffLtTackle:
        case kPlayCounterLt:
            return 1;
        case kPlayOffRtTackle:
        case kPlayCounterRt:
            return 2;
        case kPlaySweepLt:
            return 3;
        case kPlaySweepRt:
            return 4;
        // The reverse and the option have no fixed side, so the carrier decides it.
        case kPlayReverse:
            return (play::role_of(call.carrier) == 22 || call.carrier == 5) ? 3 : 4;
        case kPlayQBOption:
            return call.carrier == 1 ? 3 : 4;
        default:
            return 0;
    }
}

// First component when the defence focuses on the run.
void bc_vs_right(int p[5], const run_players_s& pl, Family fam) {
    // In p, element 0 is the loss band, 1 the band for 9 yards or more, 2 the long-gain band and 3
    // the size of a short gain. With strength 7 and blocking 6 a middle run starts at 53 - 7 - 12
    // = 34 for a loss; bc_ratings, at quickness 6, starts at 5.
    int e = play::team_of(play::offense()).run_blocking;
    int strength = pl.strength, speed = pl.speed, quickness = pl.quickness;
    switch (fam) {
        case Family::Middle:
        case Family::Inside:
            if (fam == Family::Middle) {
                p[0] = 53 - strength - 2 * e;
                // Blocking of 7 or more is not enough for the full 4; the carrier also needs
                // strength 7.
                p[3] = e < 7 ? 4 - 1 : 4 - (strength < 7 ? 1 : 0);
            } else {
                p[0] = 58 - strength - quickness - e;
                p[3] = e < 7 ? 5 - 1 : 5 - (quickness < 5 ? 1 : 0);
            }
            p[1] = quickness >= 5 ? quickness : quickness / 2;
            p[2] = speed == 9 ? 1 : 0;
            break;
        case Family::Outside:
            p[0] = 73 - 2 * (quickness + e);
            p[2] = (speed > 7 && quickness >= 8) ? 1 : 0;
            // Quickness works in steps: 7 gives a band of 2, 8 gives 3 * 8 - 17 = 7 and 9 gives
            // 10.
            if (quickness >= 8) {
                p[1] = 3 * quickness - 17;
                p[3] = quickness - 5;
            } else if (quickness == 7) {
                p[1] = 2;
                p[3] = 2;
            } else {
                p[1] = 0;
                p[3] = 1;
            }
            break;
    }
}

// First component otherwise: the carrier's own ratings.
void bc_ratings(int p[5], const run_players_s& pl, Family fam) {
    int strength = pl.strength, speed = pl.speed, quickness = pl.quickness;
    switch (fam) {
        case Family::Middle:
            p[3] = quickness > 5 ? quickness / 2 + 2 : 4;
            p[0] = 18 - strength - quickness;
            p[1] = quickness + speed;
            // Speed 6 opens the long-gain band and counts double in p[1]: at quickness 5, speed 5
            // gives 10 and 0, speed 6 gives 17 and 1.
            if (speed >= 6) {
                p[2] = speed - 5;
                p[1] = quickness + 2 * speed;
            } else {
                p[2] = 0;
            }
            break;
        case Family::Inside: {
            int run_blocking = play::team_of(play::offense()).run_blocking;
            p[3] = quickness > 6 ? quickness - 1 : 5;
            p[0] = (strength == 9 ? 24 : 25) - (quickness + run_blocking + strength);
            p[1] = quickness + speed;
            if (speed > 6) {
                p[2] = 3 * speed - 19;
                p[1] = quickness + 2 * speed;
            } else {
                p[2] = 0;
            }
            break;
        }
        case Family::Outside:
            p[3] = quickness - 2;
            p[0] = 35 - 3 * quickness;
            p[1] = 4 * quickness - 8;
            if (speed >= 7) {
                p[1] = speed + 4 * quickness - 11;
                p[2] = 4 * speed - 23;
            } else {
                p[2] = 0;
            }
            break;
    }
}

void off_formation_run(int p[5], const RunContext& rc) {
    const offcall_s& call = game.offcall;
    int f = clamp(call.formation, 0, 14);
    int k = rc.category;
    // The table is laid out for right strength, so left strength swaps 1 with 2 and 3 with 4.
    if (rc.strength == kStrengthLeft) {
        if (k == 1 || k == 2)
            k = 3 - k;
        else if (k == 3 || k == 4)
            k = 7 - k;
    }
    // A category 1 run with left strength from formation 1 has k 2, and entry 2 * 15 + 1 = 31
    // gives -5, a smaller loss band.
    int d = off_form_runloss_modifier[k * 15 + f];
    int slot = call.carrier;
    int L = d, G = 0;
    if (f == 4) {  // Far
        if (slot == 2) {
            L = d - 5;
            G = k == 1 ? 1 : 0;
        } else {
            L = d + 4;
        }
    } else if (f == 5) {  // Near
        if (slot == 2) {
            L = k == 4 ? d : d + 4;
        } else if (slot == 1 && k == 2) {
            L = d - 5;
            G = 1;
        }
    } else if (i_formation(f)) {
        G = k > 2 ? -1 : (slot == 1 ? 1 : 0);
    } else if (f == 0) {  // Pro Set
        G = (k == 3 || k == 4) ? 1 : 0;
    }
    if (rc.play == kPlayTrap) {
        // Every formation that is not an I formation is a one-back formation
        // or Pro Set, Far or Near, so the trap always loses the 6 there.
        if (i_formation(f))
            L += 3;
        else if (just_one_back() || f == 0 || f == 4 || f == 5)
            L -= 6;
    } else if (rc.play == kPlayCounterLt || rc.play == kPlayCounterRt) {
        if (i_formation(f) || just_one_back()) L -= 6;
    }
    p[0] += L;
    // The short-gain change needs a human coach in the game; between two computers the formation
    // changes the loss band alone.
    if (play::any_human()) p[3] += G;
}

// ---- second component: the defence -------------------------------------------

struct Parts {
    // In sum_pcts L adds to losses, M to gains of 9 or more and G to long gains, while S is the
    // defence's own short-gain size.
    int L, M, G, S;
};

// Works in two passes: the blitz or formation sets h, l, o and m, then the play and the shift
// adjust them as u, lv, o and w. It can also change p, the offence's share, so it must run before
// sum_pcts.
Parts resolve_middle_runs(int p[5], const RunContext& rc) {
    const int c = rc.c, lb = rc.lb, F = rc.formation, s = rc.shift, rf = rc.rf;
    const bool pf = rc.rf == 0;
    const bool s12 = s == 1 || s == 2;
    const bool trap = rc.play == kPlayTrap;
    const int bah = blitzing_at_hole ? 1 : 0;
    int h = (12 - c) / 3, l = 0, o = 0, m = 0;
    // A trap with rf 0 ignores the blitz at the hole and takes the formation values instead.
    if (bah && !(trap && pf)) {
        l = c < 7 ? 15 * rf + 4 * c : 10 * c + 21 * rf - 36;
        o = (9 - c) / 2;
        m = rc.focus_pass ? 1 : 0;
    } else {
        // This l stands for Goal Line and Short Yardage; the other formations set it again below.
        // With c 8 and lb 6 it is 6 + 50 = 56, or 66 in Goal Line.
        l = lb + (c < 8 ? 5 * c : 15 * c - 70) + (F == kDefGoalLine ? 10 : 0);
        if (F == kDefGoalLine || F == kDefShortYardage) {
            bool gl = F == kDefGoalLine;
            o = 9 - c + (gl ? 3 : 0);
            m = gl ? 2 : 1;
            // Away from the goal with more than 3 yards to gain, these formations give up more
            // long gains: 4 instead of 2, or 3 instead of 1.
            if (rc.y < 90 && game.to_go > 3) m = gl ? 4 : 3;
        } else {
            int v = -c - c / 4;
            o = v + 16;
            m = c < 5 ? 2 : 0;
            h = (19 - c) / 3;
            if (F == kDefThreeFour) {
                if (blitz_flag(kBlitzMLB) && blitz_flag(kBlitzRILB)) {
                    l = 7 * c - 2;
                } else {
                    if (!rc.b) h += 1;
                    l = rc.b ? 2 * c : c;
                }
                o -= lb > 7 ? 3 : 2;
            } else {
                l = 2 * c - 2;
                if (!rc.b && F == kDefPrevent) {
                    h += 2;
                    l = c - 1;
                    o = v + 20;
                } else if (rc.b || F == kDefNickel) {
                    if (F == kDefNickel) {
                        if (!s12) h += 1;
                        l = s12 ? 2 * c - 2 : 2 * c - 7;
                    } else if (!(trap && pf)) {
                        // An inside blitz trades short gains for losses: with c 6, l jumps from 10
                        // to 46 while h drops by 2.
                        h -= 2;
                        l = 8 * c - 2;
                    } else if (F == kDefPrevent) {
                        h += 2;
                        l = c - 1;
                        o = v + 20;
                    }
                }
            }
        }
    }

    // The extra 1 in u lasts for a trap outside its last branch and for a draw against Prevent or
    // Nickel without an inside blitz; the other paths set u again.
    int u = h + 1, lv = l, w = m;
    auto focus_changes = [&] {
        if (rf == 1) {
            p[0] += 5;
            p[1] -= 1;
            p[3] -= 1;
        }
    };
    if (trap) {
        lv = l - 5;
        w = m + 1;
        if (F == kDefThreeFour || F == kDefPrevent || s12) {
            o += 1;
            focus_changes();
        } else if (bah && pf) {
            o += 2;
        } else {
            lv = l + 4 * bah + 5;
            o -= 1;
            focus_changes();
            u = h;
            w = m;
        }
    } else if (rc.play == kPlayDraw) {
        // A draw profits from a pass focus and suffers from a run focus. When the run focus is
        // keyed on another man, neither case applies and p stays as it is.
        if (rc.focus_pass) {
            p[0] -= 10;
            p[1] += 2;
            p[3] += 1;
        } else if (rf == 1) {
            p[0] += 12;
            p[1] -= 4;
            p[3] -= 2;
        }
        // With rf 0 the draw beats the blitz: u is h + 1, o rises by 7 and w by 1. With rf 1, u is
        // h - 1, o rises by 4 and w stays.
        if (rc.b) {
            u = h + 2 * pf - 1;
            lv = 5 * c + l + 10 * bah;
            o += 3 * pf + 4;
            w = m + pf;
        } else if (F == kDefPrevent || F == kDefNickel) {
            lv = l - 4;
            o += 6 - 3 * (s12 ? 1 : 0);
            w = m;
        } else {
            u = h;
        }
    } else {
        u = h;
    }

    if (s == kShiftTight) {
        lv += 10;
        o -= 1;
    } else if (s == kShiftWide || s == kShiftStunt) {
        u += 1;
        lv -= 8;
        o += 1;
        if (F == kDefNickel) w += 1;
    } else if (s12 && !trap && !rc.b) {
        u -= 1;
        lv += 14;
        o -= 2;
    }
    return {lv, o, w, u};
}

Parts resolve_inside_runs(const RunContext& rc) {
    const int c = rc.c, lb = rc.lb, F = rc.formation, s = rc.shift, t = rc.strength, rf = rc.rf;
    const bool s12 = s == 1 || s == 2;
    bool gi = false, ga = false;
    if (rc.category == 2) {
        // gi marks a shift that closes the hole, ga one that opens it. The linebacker blitz tested
        // here makes shift 1 or 2 close it whatever the strength, and gi wins because it is tested
        // first.
        gi = (t == 0 && s == 1) || (t == 1 && s == 2) || (blitz_flag(kBlitzMLB) && s12);
        ga = !blitzing_at_hole && ((s == 2 && t == 0) || (s == 1 && t == 1));
    } else {
        gi = (t == 1 && s == 1) || (t == 0 && s == 2) || (blitz_flag(kBlitzRILB) && s12);
        ga = !blitzing_at_hole && ((s == 1 && t == 0) || (s == 2 && t == 1));
    }
    // The letters stand for other parts than in resolve_middle_runs: here o becomes L, m M, l G
    // and h S.
    int m, l, o, h;
    if (blitzing_at_hole) {
        m = (9 - c) / 2;
        l = rc.focus_pass ? 1 : 0;
        o = 10 * rf + c * (c > 6 ? 9 : 6);
        h = (12 - c) / 3;
    } else if (F == kDefGoalLine || F == kDefShortYardage) {
        o = c < 8 ? 2 * lb + 5 * c : 2 * lb + 15 * c - 70;
        if (F == kDefGoalLine) {
            l = 2;
            m = 16 - c;
            o += 5;
        } else {
            l = 1;
            m = lb <= 6 ? 18 - c - lb : 11 - c;
        }
        h = (12 - c) / 2;
        if (rc.y <= 89 && game.to_go > 3) {
            m += 2;
            l += 2;
        }
    } else {
        // With c 5, o is 7; with c 6 and lb 5 it is 60 + 5 - 50 = 15. The cuts below can take it
        // under 0, which sum_pcts counts as 0.
        if (c >= 6) {
            o = 10 * c + lb - 50;
            l = c > 6 ? 2 : 3;
        } else {
            o = c + 2;
            l = 3;
        }
        m = -(c / 3);
        h = (22 - c) / 3;
        if (F == kDefThreeFour) {
            m += 9;
            o -= 8;
            h += 1;
        } else if (F == kDefPrevent) {
            m += 12;
            o -= 13;
            h += 2;
        } else {
            m += 10;
        }
    }
    if (s == kShiftStunt) {
        m += 1;
        o -= 5;
        h += 1;
    } else if (s == kShiftWide) {
        m -= 1;
        o += 2;
    } else if (gi) {
        m -= 2;
        if (l > 1) l -= 1;
        o += c + 10;
        h -= 1;
    } else if (ga) {
        m += 2;
        o -= 18;
        h += Random(100) < 50 ? 2 : 1;
    }
    return {o, m, l, h};
}

Parts resolve_outside_runs(const RunContext& rc) {
    const int c = rc.c, lb = rc.lb, F = rc.formation, s = rc.shift, t = rc.strength, rf = rc.rf;
    // e is a shift that helps against this run, a one that hurts. Side and strength mirror each
    // other, so category 4 with strength 0 uses the same shifts as category 3 with strength 1.
    bool e, a;
    if (rc.category == 4) {
        e = t == 0 ? (s == 1 || s == 4) : (s == 2 || s == 4);
        a = t == 0 ? (s == 2 || s == 3) : (s == 1 || s == 3);
    } else {
        e = t == 0 ? (s == 2 || s == 4) : (s == 1 || s == 4);
        a = t == 0 ? (s == 1 || s == 3) : (s == 2 || s == 3);
    }
    int m, l, h, g;
    if (blitzing_at_hole) {
        // With lb 5 and c 6, rf 1 gives a loss part of 79 with g 1 and h 0. With rf 0 it is 61,
        // but g is 10 and h 4, so big gains become likelier.
        m = lb + 4 * c + 18 * rf + 32;
        l = -(c / 4);
        if (rf) {
            h = 0;
            l += 4;
            g = (9 - c) / 2;
        } else {
            h = 10 - c;
            l += 5;
            g = 21 - c - lb;
        }
    } else if (F == kDefGoalLine || F == kDefShortYardage) {
        int gl = F == kDefGoalLine ? 1 : 0;
        m = 2 * lb + 4 * c + (gl ? 25 : 20);
        h = gl + 1;
        l = (12 - c) / 2;
        g = 4 * gl - c + 12;
        if (s == kShiftWide)
            m += 10;
        else if (s == kShiftTight)
            m -= 10;
        if (rc.y < 90 && game.to_go > 3) {
            h += 2;
            g += 2;
        }
    } else {
        m = c < 5 ? c + 11 : 5 * c - 5;
        l = (15 - c) / 2;
        // In these formations e and a count here and again below, unless the shift is a stunt. In
        // the Four-Three with c 6, e makes m 25 + 22 = 47 and l 3, then h 2 and g 10.
        if (e) {
            m += 2 * c + 10;
            l -= 1;
        } else if (a) {
            m -= 15;
            l += 1;
        }
        h = c < 5 ? 4 : 3;
        int v = -c - c / 4;
        if (F == kDefThreeFour) {
            m += 8;
            l -= 1;
            g = v + 15;
        } else if (F == kDefPrevent) {
            g = v + 23;
            m = 2 * c;
            l += 2;
        } else if (F == kDefNickel) {
            g = v + 23;
            m -= 6;
            l += 1;
        } else {
            g = v + 19;
        }
    }
    if (s == kShiftStunt) {
        m -= 8;
        l += 1;
        g += 1;
    } else if (e) {
        if (h > 1) h -= 1;
        g -= 2;
    } else if (a) {
        l += 1;
        g += 2;
    }
    return {m, g, h, l};
}

// Each share is clamped before the sum, so a negative one cannot cancel the other: -20 and 30 give
// 30. The short-gain sizes are not added; v[3] is the offence's and v[4] the defence's.
void sum_pcts(int v[5], const int p[5], const Parts& d) {
    v[0] = clamp(p[0], 0, 99) + clamp(d.L, 0, 99);
    v[1] = clamp(p[1], 0, 40) + clamp(d.M, 0, 38);
    v[2] = clamp(p[2], 0, 12) + clamp(d.G, 0, 10);
    v[3] = clamp(p[3], 1, 10);
    v[4] = clamp(d.S, 1, 10);
}

void chk_defensive_keys(const run_players_s& pl, int v[5], const RunContext& rc) {
    const defcall_s& dc = game.defcall;
    if (dc.focus != kFocusRun) return;
    const int p = rc.play;
    if (pl.keyed_on_carrier) {
        // k grades the key: a lone back with quickness 8 or more brings it to 0, and nearness to
        // the goal raises it. At k 1 a sweep gets 15 more for a loss, and another 16 in Short
        // Yardage or Goal Line.
        int k = 1;
        if (just_one_back()) k = pl.quickness < 8 ? 1 : 0;
        if (rc.y > 90) k += p != kPlayPlunge ? 2 : 1;
        if (p == kPlayTrap) {
            v[0] += 4 * k + 2;
        } else {
            v[0] += 6 * k + 9;
            v[1] -= k + 2;
            v[2] -= 1;
            v[3] -= 1;
        }
        if (rc.formation == kDefShortYardage || rc.formation == kDefGoalLine) {
            v[0] += 5 * k + 11;
            v[1] -= k + 2;
            v[2] -= 1;
            v[3] -= 1;
        }
        v[0] += 2 * rc.c - play::team_of(play::offense()).run_blocking - pl.strength;
    } else if (dc.keys == kKeysFlow) {  // Key on Flow
        const bool misdirection =
            p == kPlayCounterLt || p == kPlayCounterRt || p == kPlayReverse || p == kPlayTrap;
        // Keying on flow backfires against misdirection, where d is -1. Past y 92 those plays
        // reach 0 and the others 2, except the plunge, which stays at 1.
        int d = misdirection ? -1 : 1;
        if (rc.y > 92 && p != kPlayPlunge) d += 1;
        v[0] += 6 * d;
        v[1] -= 2 * d;
        v[2] -= d;
    }
}

// The corrections work on band widths, so lowering v[1] takes nothing from v[2]. The last lines
// turn the widths into running limits, and a new correction to a band belongs before them.
void adjust_run_pcts(int v[5], const run_players_s& pl, const RunContext& rc) {
    const defcall_s& dc = game.defcall;
    const int off = play::offense(), def = play::defense();
    const player_s& qb = *pl.qb;
    chk_defensive_keys(pl, v, rc);

    if (rc.formation == kDefFlex) {
        if (dc.focus == kFocusRun) v[0] += 10;
        v[1] -= 2;
        v[2] -= 1;
    }

    if (rc.play == kPlayDraw && dc.coverage != kCoverMan) {
        int f = rc.focus_pass ? 4 : 2;
        v[0] -= f;
        v[1] += f;
        if (dc.coverage == kCoverThreeDeep) v[4] += 1;
    } else if (dc.coverage != kCoverMan) {
        if (v[2] > 6) v[2] -= 1;
        v[1] -= 1;
        if (rc.category >= 3) v[1] -= dc.coverage == kCoverTwoDeep ? 2 : 1;
    } else {
        v[1] += rc.focus_pass ? 2 : -1;
    }

    v[0] += run_weather_effect[rc.category * 4 + clamp(game.precipitation, 0, 3)];

    if (rc.play == kPlayPlunge) {
        // Quarterback strength 5 is neutral; 9 takes 24 off the loss band and 3 adds 12.
        v[0] = v[0] - 6 * qb.str + 30;
        if (v[3] > 3) v[3] -= 1;
        if (qb.str <= 7) v[1] -= 4;
        // The floor follows the penalty, and no later step lowers v[1] for a plunge, so the 20
        // holds.
        v[1] = std::max(v[1], 20);
        v[2] = qb.spd > 7 ? v[2] - 1 : 0;
    }

    if (rc.play == kPlayQBOption) {
        v[0] += 2 * (12 - qb.lead - qb.qck);
        v[1] += 2 * qb.read - 12;
        if (blitz_flag(kBlitzLOLB) || blitz_flag(kBlitzROLB)) v[0] += 15;
    }

    const int run_blocking = play::team_of(off).run_blocking;
    if (rc.y > 80)
        v[0] -= 4 * (play::team_of(off).red_zone_offense - play::team_of(def).red_zone_defense);
    int m = rc.play == kPlayPlunge ? 5 : 10;
    if (rc.y > 90 && rc.play != kPlayPlunge) {
        v[0] += rc.y - 90;
        v[1] -= 4;
    }
    // Better blocking by any margin cuts losses by m, while the defence must lead by 2 and be
    // rated above 7 to add m. A rating of 9 on the winning side doubles it, so a sweep moves by 20
    // and a plunge by 10.
    if (rc.y > 97 && (rc.formation == kDefShortYardage || rc.formation == kDefGoalLine)) {
        int r = rc.c - run_blocking;
        if (r < 0)
            v[0] -= run_blocking == 9 ? 2 * m : m;
        else if (r >= 2 && rc.c > 7)
            v[0] += rc.c == 9 ? 2 * m : m;
    }

    int line_rating = play::team_of(def).line_rating_48;
    if (line_rating > 1) {
        if (v[2] < line_rating) v[2] += 1;
    } else if (v[2] > 4) {
        v[2] -= 1;
    }

    if (play::no_huddle_running()) v[0] += 3;

    // Widths 40, 30 and 5 become limits 40, 70 and 75. The limits may pass 200, which squeezes out
    // the later bands.
    v[0] = clamp(v[0], 1, 198);
    v[1] = v[0] + clamp(v[1], 1, 80);
    v[2] = v[1] + clamp(v[2], 0, 36);
    v[3] = clamp(v[3], 1, 20);
    v[4] = clamp(v[4], 1, 20);
}

}  // namespace

// Reads the carrier from the offensive call, so it must run again whenever call.carrier changes.
void init_run_players(run_players_s* players) {
    const offcall_s& call = game.offcall;
    const defcall_s& dc = game.defcall;
    run_players_s& pl = *players;
    pl.carrier = &play::offense_slot_player(call.carrier);
    pl.qb = &play::player_at(play::offense(), 0);
    pl.speed = pl.carrier->spd;
    pl.quickness = pl.carrier->qck;
    pl.strength = pl.carrier->str;
    pl.run_focus = dc.focus == kFocusRun ? 1 : 0;
    pl.keyed_on_carrier = 0;
    pl.keyed_elsewhere = 0;
    if (dc.focus == kFocusRun && dc.keys == kKeysMan) {
        if (dc.keyed_man == call.carrier) {
            pl.keyed_on_carrier = 1;
        } else {
            // A key on another man drops the run focus for the ratings, so bc_ratings is used and
            // rf is 0 although the call still says run.
            pl.keyed_elsewhere = 1;
            pl.run_focus = 0;
        }
    }
}

// Needs run_category set for this play. The flag is cleared first, so zone coverage cannot inherit
// the value of an earlier play.
void check_blitz_at_hole(const defcall_s* call) {
    blitzing_at_hole = 0;
    if (call->coverage != kCoverMan) return;
    const int s = call->shift, t = game.offcall.strength, F = call->formation;
    const bool mlb = call->blitz[kBlitzMLB] != 0;
    bool hole = false;
    switch (run_category) {
        case 0:
            hole = call->blitz[kBlitzSafety] || (mlb && s != 1 && s != 2);
            break;
        case 1:
            hole = call->blitz[kBlitzRILB] || (mlb && ((s == 1 && t == 0) || (s == 2 && t == 1)));
            break;
        case 2:
            // The Three-Four needs no shift, Nickel must not be in shift 1 or 2, and the other two
            // need the opposite pairing to category 1.
            hole = mlb && (F == kDefThreeFour || (F == kDefNickel && s != 1 && s != 2) ||
                           ((F == kDefFourThree || F == kDefFlex) &&
                            ((s == 2 && t == 0) || (s == 1 && t == 1))));
            break;
        case 3:
            // The defence's right faces the offence's left, so ROLB meets the left run and LOLB
            // the right one.
            hole = call->blitz[kBlitzROLB] != 0;
            break;
        case 4:
            hole = call->blitz[kBlitzLOLB] != 0;
            break;
        default:
            break;
    }
    blitzing_at_hole = hole ? 1 : 0;
}

int lb_run_rating() {
    const int F = game.defcall.formation;
    int position = 19;  // WS
    if (F != kDefShortYardage && F != kDefGoalLine) {
        int cat = clamp(run_category, 0, 4);
        // About one time in five position 19, or 20 for category 4, stands in for the table's
        // defender.
        if (Random(100) >= 20)
            position = lb_position[cat][clamp(F, 0, 6)];
        else
            position = cat == 4 ? 20 : 19;
    }
    return play::player_at(play::defense(), position).vs_run;
}

// Expects players to be loaded by init_run_players already. The category comes from the carrier as
// called, and stays even if the quarterback then keeps an option.
void calculate_run_pcts(run_pct_s* pct, run_players_s* players) {
    offcall_s& call = game.offcall;
    const defcall_s& dc = game.defcall;
    const int play_no = call.play;
    const Family fam = family_of(play_no);
    run_category = static_cast<int16_t>(category_of(play_no, call));
    // Saved now because a keep overwrites the carrier with 0.
    if (play_no == kPlayQBOption) call.option_man = call.carrier;

    if (play_no == kPlayQBOption) {
        const player_s& qb = *players->qb;
        int sum = qb.lead + qb.read;
        // Lead 7 and read 7 give g 28: the keep limit is 63 when the defence keys on the called
        // carrier, 21 when it keys on the quarterback and 35 otherwise. A sum of 13 gives g just
        // 4.
        int g = 2 * sum - (sum <= 13 ? 22 : 0);
        if (play::keyed_on(0))
            g = g / -2;
        else if (!players->keyed_on_carrier)
            g = 0;
        if (Random(100) <= g + 35) {
            call.carrier = 0;
            // Reloads the key flags too, so a key on slot 0 now counts as one on the carrier.
            init_run_players(players);
        }
    }
    check_blitz_at_hole(&dc);

    const run_players_s& pl = *players;
    int p[5] = {0, 0, 0, 0, 0};
    if (pl.run_focus == 1)
        bc_vs_right(p, pl, fam);
    else
        bc_ratings(p, pl, fam);
    if (play_no == kPlayReverse) {
        if (dc.focus == kFocusPass) {
            p[0] += 6;
        } else {
            p[0] -= 6;
            if (pl.keyed_elsewhere) p[1] += 4;
        }
    }

    RunContext rc{};
    rc.play = play_no;
    rc.category = run_category;
    rc.family = fam;
    rc.c = play::team_of(play::defense()).run_defense;
    rc.shift = dc.shift;
    rc.formation = dc.formation;
    rc.strength = call.strength;
    rc.y = play::yards_from_own_goal();
    rc.rf = pl.run_focus;
    rc.focus_pass = dc.focus == kFocusPass;
    rc.b = play::inside_blitz();
    off_formation_run(p, rc);
    rc.lb = lb_run_rating();

    Parts d{};
    switch (fam) {
        case Family::Middle:
            d = resolve_middle_runs(p, rc);
            break;
        case Family::Inside:
            d = resolve_inside_runs(rc);
            break;
        case Family::Outside:
            d = resolve_outside_runs(rc);
            break;
    }
    int v[5];
    sum_pcts(v, p, d);
    adjust_run_pcts(v, pl, rc);
    for (int i = 0; i < 5; ++i) pct->v[i] = static_cast<int16_t>(v[i]);
}

void resolve_run() {
    result_s& r = game.result;
    const offcall_s& call = game.offcall;
    int yards = 0;
    if (call.play == kPlayKneel) {
        // With category 0 the out-of-bounds sum below comes to 0 for these -2 yards.
        run_category = 0;
        yards = -2;
    } else {
        run_players_s pl{};
        init_run_players(&pl);
        run_pct_s pct{};
        calculate_run_pcts(&pct, &pl);
        // Read after the call above, since an option keep swaps in the quarterback's speed.
        const int speed = pl.speed;
        const int play_no = call.play;
        int x = Random(200);
        if (x < pct.v[0]) {
            int q = Random(100);
            int n;
            if (q < 18 || play_no == kPlayPlunge || play_no == kPlayTrap) {
                n = Random(100) < 70 ? 1 : 0;
            } else if (play_no >= 8 && play_no <= 11) {
                n = play::outside_blitz() ? 4 : (Random(100) < 30 ? 4 : 3);
            } else {
                n = play_no == kPlayDraw ? 4 : 2;
                // Without an inside blitz n usually halves, so a blitz tends to deepen the loss.
                if (!play::inside_blitz() && Random(100) < 70) n = play_no == kPlayDraw ? 2 : 1;
            }
            yards = -Random(n + 1);
        } else if (x < pct.v[1]) {
            yards = 9 + Random(speed + 5);
        } else if (x < pct.v[2]) {
            yards = long_gain_for_speed(speed);
            // Slower carriers get caught: at speed 5 a gain of 70 becomes 45 + Random(7), unless
            // Random(12) comes out under 5.
            int cap = (speed > 7 || Random(12) < speed) ? 99 : 9 * speed;
            if (yards > cap) yards = cap + Random(7);
            // 100 covers the field from any spot. A speed 7 carrier capped at 63 still passes the
            // test for 60.
            if (yards > 55 && (speed > 7 || yards > 60)) yards = 100;
        } else {
            // Half the time the defence's size counts, otherwise the offence's. Size 5 gives 2 +
            // Random(7); sizes 1 and 2 have their own cases because 2 * z - 3 would be -1 or 1.
            int z = Random(100) >= 50 ? pct.v[4] : pct.v[3];
            if (z == 1)
                yards = 1;
            else if (z == 2)
                yards = 1 + Random(3);
            else
                yards = 2 + Random(2 * z - 3);
        }
    }
    r.yards = play::to_byte(yards);
    const int o = call.out_of_bounds;
    int oob;
    // With o 1, a wide run of 4 yards gives 45 and one of 5 yards 65.
    if (run_category >= 3) {
        oob = (yards > 4 ? 55 * o : 35 * o) + 10;
    } else {
        // The first 6 yards add nothing: with o 1, a gain of 12 gives 6 in the middle and 12 off
        // tackle.
        oob = o * (std::max(yards, 6) - 6);
        if (run_category != 0) oob *= 2;
    }
    oob_pct = static_cast<int16_t>(oob);
    finish_result();
}
