#include "core/pass_percentages.h"

#include "core/game_record.h"
#include "core/resolution_common.h"
#include "playcalling/call_codes.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

using play::blitz_flag;
using play::clamp;

namespace {

// Base yards of a short completion by route code 0-24.
constexpr int8_t route_base_yards[25] = {4,  2,  1,  4,  0,  3,  5,  6,  7,  3,  4,  10, 14,
                                         10, 14, 9,  15, 13, 22, 22, 20, 20, 18, -2, 3};
// Sack base by the defence's pass rush 0-9.
constexpr int8_t sack_base[10] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 7};

// Everything the builders read, gathered once.
struct PassContext {
    // The passer's "Comp" and "Int" for a short, medium and long throw, his
    // "Read" and "Lead".
    int qb_comp_short, qb_comp_medium, qb_comp_long;
    int qb_int_short, qb_int_medium, qb_int_long;
    int qb_read, qb_lead;
    int rcv_speed, rcv_quick, rcv_hands;  // the receiver's "Spd", "Qck" and "Rcv"
    int cover_vs_pass, cover_reaction;   // the covering defender's; 0 without one
    int pass_blocking, pass_defense, pass_rush, line_reach;  // the offence's line, the defence's
    int y;
    bool pf, rf, man;
    int c;            // coverage code
    int formation;    // defensive formation
    int shift;
    bool blitz, inside, outside;
    int nb, nz;
    int route;
    int rcv;          // receiver's position code
    bool has_cover;
    bool dt;
    bool play_action;
    int off_formation;
    int category;     // pass category
};

PassContext context_of(const pass_players_s& pl) {
    PassContext x{};
    const player_s& q = *pl.passer;
    const player_s& r = *pl.receiver;
    const defcall_s& dc = game.defcall;
    const int off = play::offense(), def = play::defense();
    x.qb_comp_short = q.comp[0];
    x.qb_comp_medium = q.comp[1];
    x.qb_comp_long = q.comp[2];
    x.qb_int_short = q.intc[0];
    x.qb_int_medium = q.intc[1];
    x.qb_int_long = q.intc[2];
    x.qb_read = q.read;
    x.qb_lead = q.lead;
    x.rcv_speed = r.spd;
    x.rcv_quick = r.qck;
    x.rcv_hands = r.rcv;
    x.has_cover = pl.cover >= 1 && pl.cover <= 29;
    if (x.has_cover) {
        const player_s& d = play::player_at(def, pl.cover);
        x.cover_vs_pass = d.vs_pass;
        x.cover_reaction = d.reaction;
    }
    x.pass_blocking = play::team_of(off).pass_blocking;
    x.pass_defense = play::team_of(def).pass_defense;
    x.pass_rush = play::team_of(def).pass_rush;
    x.line_reach = play::team_of(def).line_rating_48;
    x.y = play::yards_from_own_goal();
    x.pf = pl.pass_focus != 0;
    x.rf = !x.pf;
    x.man = dc.coverage == kCoverMan;
    x.c = dc.coverage;
    x.formation = dc.formation;
    x.shift = dc.shift;
    x.nz = play::blitzers();
    x.blitz = x.nz > 0;
    x.inside = play::inside_blitz();
    x.outside = play::outside_blitz();
    x.nb = numBlockers(&game.offcall);
    x.route = pl.route;
    x.rcv = pl.receiver_position;
    x.dt = pl.double_teamed != 0;
    x.play_action = game.offcall.play_action != 0;
    x.off_formation = game.offcall.formation;
    x.category = game.offcall.pass_category;
    return x;
}

int sack_base_of(int pass_rush) { return sack_base[clamp(pass_rush, 0, 9)]; }

bool sideline_route(int route) {
    return route == kRouteSquareOut || route == kRouteSideline || route == kRouteFade;
}

// With a human side the completion leans toward the focus the defence chose.
void human_factor(int& comp, const PassContext& x) {
    if (!play::any_human()) return;
    comp += x.pf ? 4 : -3;
}

// A human offence that leads a computer defence by more than 13 in the 4th
// quarter meets a run focus with less success.
void leaders_brake(int& comp, int& lng, int threshold, const PassContext& x) {
    const int off = play::offense(), def = play::defense();
    if (game.comp_controlled[off] != 0 || game.comp_controlled[def] == 0) return;
    if (game.quarter != 4 || play::score_of(off) - play::score_of(def) <= 13 || !x.rf) return;
    if (comp > threshold) comp -= 8;
    if (lng > 8) lng -= 2;
}

// A blitz the blockers pick up leaves the receivers open downfield.
void blitz_picked_up(int& comp, int& deep, int& lng) {
    comp += 6;
    deep += 6;
    lng += 4;
}

// With no back kept in to block more receivers go out; with more than one,
// fewer.
void blockers_factor(int& comp, const PassContext& x) {
    if (x.nb == 0)
        comp += x.man ? 2 : 4;
    else if (x.nb > 1)
        comp += 2 * (x.man ? 1 : 0) - 4;
}

void store(pass_pct_s* pct, int comp, int rush, int intc, int deep, int lng, int sack, int press, int base) {
    const int v[8] = {comp, rush, intc, deep, lng, sack, press, base};
    for (int i = 0; i < 8; ++i) pct->v[i] = static_cast<int16_t>(clamp(v[i], -32768, 32767));
}

bool short_route(int route) {
    return route == kRouteCircle || route == kRouteDelay || route == kRouteZoom ||
           route == kRouteSlant || route == kRouteSlantIn;
}

bool is_linebacker(int position) {
    return (position >= 15 && position <= 17) || position == 26 || position == 27;
}

}  // namespace

int calcIntPct(int rating) {
    static constexpr int8_t table[8] = {35, 30, 26, 24, 21, 18, 15, 12};
    if (rating < 2 || rating > 9) return 44;
    return table[rating - 2];
}

int route_depth_bonus(int route) {
    const bool deep = route == kRouteSideline || route == kRouteCross ||
                      route == kRouteComeBack || route == kRouteFade;
    return deep ? 1 : 0;
}

bool receiver_split_wide(int position) { return position == 3 || position == 4 || position == 22 || position == 24; }

bool is_power_formation(int formation) { return formation >= kFormProI && formation <= kFormShortYardage; }

bool is_spread_formation(int formation) {
    return (formation >= kFormTwins && formation <= kFormTrips) || formation == kFormNoBack;
}

bool double_teamed(int slot) {
    const defcall_s& dc = game.defcall;
    return game.offcall.kind == kKindPass && dc.focus == kFocusPass && dc.coverage == kCoverMan && dc.keys == kKeysMan &&
           dc.keyed_man == slot;
}

bool free_safety() {
    const defcall_s& dc = game.defcall;
    if (dc.coverage != kCoverMan) return dc.formation == kDefPrevent;
    return curr_pass_assignment[19] == 0 && !blitz_flag(kBlitzSafety);
}

void short_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    const int o = (x.route >= 0 && x.route < 25) ? route_base_yards[x.route] : 0;
    const bool flat = x.route == kRouteFlat || x.route == kRouteFlare;
    // 1. Base values.
    int intc = calcIntPct(x.qb_int_short) + x.pass_defense - 5;
    int comp = 3 * x.qb_comp_short + 2 * x.rcv_hands - x.pass_defense - o + 47;
    int rush = 2;
    int deep = x.rcv_speed + 2;
    int press = players->protection - 1;
    const int u = x.rcv_speed < 4 ? -1 : x.rcv_speed - 5;
    int lng = u;
    int base = o;
    int sack = 0;
    // 2. Pass focus.
    if (x.pf) {
        rush = 4;
        comp -= 2 * o + 2;
        if (!x.man) {
            deep = x.rcv_speed - 1;
        } else {
            deep = (x.rcv_speed + 2) / 3;
            if (x.qb_int_short <= 8) intc += 5;
            comp -= 4;
        }
    }
    // 3. A blitz.
    if (x.blitz) {
        rush += 6;
        comp -= 2;
    }
    const int comp3 = comp;
    // 4. Zone coverage.
    if (!x.man) {
        comp = comp - x.cover_vs_pass + 10;
        if (o <= 4) deep += x.c;
        if (x.c == kCoverThreeDeep) {
            if (x.formation != kDefPrevent) {
                base = o < 4 ? o + x.rcv_speed / 4 + 3 : o + 3;
                comp = comp3 - x.cover_vs_pass + 20;
                deep += x.rcv_speed - x.cover_reaction + 4;
                lng = u - 1;
            }
        } else {
            deep += x.rcv_speed - x.cover_reaction;
            if (o <= 5) base = o + 1;
        }
    } else {
        // 5. Man coverage.
        const defcall_s& dc = game.defcall;
        if (dc.keys == kKeysMan && dc.keyed_man != x.rcv) comp += 4;
        if (x.has_cover) {
            base = o - 1;
            comp += x.rcv_hands - x.cover_vs_pass - 5;
            const int deep_before = deep;
            deep = deep - x.cover_reaction + 8;
            if (x.cover_reaction <= 5) base = o;
            const bool sr = short_route(x.route);
            if ((!x.inside && x.outside && !sr) || (x.inside && (sr || x.outside))) {
                const int base_before = base;
                deep = deep_before - x.cover_reaction + 14;
                base += 2;
                comp -= o;
                lng = u + 3;
                if (o < 4) {
                    base = base_before + 4;
                    deep += 1;
                    lng = u + 4;
                    if (x.rcv == 1 || x.rcv == 2) lng += 1;
                }
            } else if (flat) {
                deep = (deep_before - x.cover_reaction + 8) / 2;
            }
            if (x.y > 92) comp += x.qb_read - x.pass_defense - 5;
        } else {
            comp += 12;
            if (flat) {
                deep += x.rcv_quick + 10;
                lng = u + 2 + (x.rcv_speed > 7 ? 2 : 0);
                base = o + 3;
            } else {
                deep += 10;
                lng = u + 2;
                base = o + 2;
            }
        }
    }
    // 6. Short-yardage fronts and the Delay route.
    auto delay_rule = [&] {
        if (x.blitz) {
            comp -= 4;
            press += 4;
            deep += 2;
        }
        comp += 5 - 10 * (x.pf ? 1 : 0);
    };
    if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        press += 2;
        sack = 2;
        if (x.route != kRouteCircle) {
            if (x.y > 94) {
                comp -= 4;
                sack = 3;
            }
            if (x.route == kRouteDelay) delay_rule();
        } else {
            comp += 5;
        }
    } else if (x.route == kRouteDelay) {
        delay_rule();
    }
    // 7. Offensive formation.
    if (is_spread_formation(x.off_formation)) comp += 4;
    if (is_power_formation(x.off_formation) && (!x.play_action || x.pf)) comp -= 6;
    // 8. Play action.
    if (x.play_action) {
        if (x.blitz) {
            rush += 6;
            press += 6;
            sack += 1;
            comp -= 3 * (x.pf ? 1 : 0);
        }
        if (x.rf)
            comp += x.man ? 3 : 6;
        else
            comp -= 6;
    }
    // 9. Defensive formation.
    if (x.formation == kDefNickel) comp -= x.y > 90 ? 6 : 3;
    if (x.formation == kDefThreeFour && x.has_cover) {
        deep -= 2;
        rush -= 4;
        comp -= 6;
    }
    if (x.formation == kDefPrevent) {
        comp += 8;
        deep += x.rcv_speed;
    }
    // 10. Double team.
    if (x.dt) {
        comp /= 3;
        intc += 30;
        rush += 8;
        press += 4;
    }
    // 11. Short bases and the goal line.
    if (base <= 3) rush -= 3;
    if (x.y > 90) comp -= 2 * base;
    // 12. Flex and the Stunt.
    if (x.formation == kDefFlex)
        comp += 8;
    else if (x.shift == kShiftStunt)
        comp -= 5;
    // 13. Safety blitz.
    if (blitz_flag(kBlitzSafety)) {
        if (short_route(x.route)) {
            comp -= 5;
            deep += 5;
            lng += 4;
        } else {
            comp += 5;
        }
    }
    // 14. Computer against computer, the human factor, the leader's brake.
    if (!play::any_human()) comp += x.qb_comp_short;
    human_factor(comp, x);
    leaders_brake(comp, lng, 60, x);
    // 15. Clamps.
    comp = clamp(comp, 4, 98);
    rush = clamp(rush, 1, 10);
    intc = clamp(intc / 10, 0, 12);
    deep = clamp(deep, 2, 30);
    lng = clamp(lng, 1, 20);
    sack = clamp(sack, 0, 6);
    if (x.category == kPassLong && x.blitz) {
        deep += 3;
        lng += 1;
        sack += 1;
    }
    base = clamp(base, flat ? -1 : 1, 12);
    store(pct, comp, rush, intc, deep, lng, sack, press, base);
}

void medium_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    const int prot = players->protection;
    const bool depth = route_depth_bonus(x.route) != 0;
    const bool sideline = sideline_route(x.route);
    const int off = play::offense(), def = play::defense();
    // 1. Base values. The interception rating is scaled by 1.5 and truncated
    // toward zero before the defence is added.
    int intc = calcIntPct(x.qb_int_medium) * 15 / 10 + x.pass_defense - 6;
    const int g = 2 * (x.qb_comp_medium + x.rcv_hands - x.pass_defense);
    int comp = g + 45;
    int lng = x.rcv_speed;
    int press = prot;
    int deep = x.rcv_speed + x.rcv_quick + 5;
    int rush = prot / 2 + 4;
    int sack = sack_base_of(x.pass_rush) - (x.pass_blocking == 9 ? 1 : 0) - x.nb;
    const int base = 0;
    // 2. Pass focus.
    if (x.pf) {
        comp = g + 31;
        intc += x.qb_int_medium < 9 ? 10 : 5;
        lng = x.rcv_speed / 3;
        deep = x.rcv_speed + x.rcv_quick - 2;
        rush = prot / 2 + 18;
        sack = sack - x.pass_blocking - 2 * x.nb + 8;
        press = prot + 2;
        if (game.down >= 2 && play::score_of(def) - play::score_of(off) > 10 && x.qb_lead > 5) comp += x.qb_lead - 5;
    }
    // 3. Near the goal.
    if (x.y > 85) {
        rush += 3;
        press += 1;
        comp -= 3;
    }
    // 4. Depth routes.
    if (depth) {
        rush += 1;
        press += 1;
        sack += 1;
    }
    bool skip_fade = false;
    if (!x.man) {
        // 5. Zone coverage.
        if (depth) comp += x.rcv_speed - 11;
        if (x.c == kCoverTwoDeep) {
            if (depth) {
                comp -= x.pass_defense / 2;
            } else {
                comp = comp - x.pass_defense - 9;
                deep -= 2;
            }
            if (receiver_split_wide(x.rcv)) comp += 3 * (x.pf ? 1 : 0) - 6;
            if (sideline) comp -= 4;
        } else {
            comp -= x.pass_defense;
            if (depth) {
                comp -= 8;
                deep -= 3;
            } else if (x.route == kRouteHook) {
                comp += 4;
                deep += 3;
            } else {
                comp -= 2;
            }
            lng -= 1;
        }
    } else {
        // 6. Man coverage.
        if (x.rcv_speed > 7) lng += 1;
        if (x.cover_reaction < x.rcv_speed) lng += 1;
        if (x.has_cover) {
            if (x.dt) {
                comp /= 3;
                intc += 50;
                deep -= 10;
                rush += 8;
                press += 4;
                lng = 0;
                sack += 3;
            } else {
                comp += 10 - 2 * x.cover_vs_pass;
                deep += 2 * x.rcv_quick - 2 * x.cover_vs_pass;
            }
        } else {
            comp += 12;
            deep += 10;
            lng += 6;
        }
        if (x.route == kRouteCross) {
            comp += 2;
            skip_fade = true;
        } else if (!sideline) {
            comp -= 3;
        }
    }
    // 7. The Fade.
    if (x.route == kRouteFade && !skip_fade) {
        if (x.blitz) comp -= 4;
        if (x.y > 85) {
            if (x.qb_read > 6) {
                comp += x.rcv_hands + x.qb_lead - 12 * (x.dt ? 1 : 0) - 7;
                intc += 10 - 2 * x.qb_read;
            }
            comp = comp - x.cover_vs_pass + (x.formation == kDefNickel ? 0 : 5);
        }
        if (x.y <= 79) {
            if (x.c == kCoverThreeDeep)
                comp -= 6;
            else if (x.c == kCoverTwoDeep)
                comp += 4;
            else
                lng += 1;
        }
    }
    // 8. Offensive formation.
    if (is_spread_formation(x.off_formation)) {
        comp += 4;
    } else if (is_power_formation(x.off_formation)) {
        if (x.rcv == 1 || x.rcv == 2) comp -= 4;
        if (!x.play_action || x.pf) comp -= 4;
    } else if (just_one_back() && x.rcv == 1) {
        comp -= 3;
    }
    // 9. Play action.
    if (x.play_action) {
        if (x.blitz) {
            rush += 12;
            press = press - x.qb_read + 16;
            sack += 14 - x.qb_read;
            comp -= 2;
        }
        if (x.rf) {
            comp = comp - x.cover_reaction - 4 * (x.man ? 1 : 0) + 16;
            press -= 2;
        } else {
            comp -= 8;
            press += 2;
        }
    }
    // 10. Defensive formation.
    if (x.formation == kDefThreeFour) {
        const int before = comp;
        comp += 2;
        if (!x.man) {
            press += 1;
            const int strength = game.offcall.strength;
            if ((x.rcv == 3 && strength == 1) || (x.rcv == 22 && strength == 0)) comp = before + 5;
        } else if (!x.blitz) {
            sack -= 2;
        }
    } else if (x.formation == kDefNickel) {
        comp += x.qb_read - 18;
        deep -= 1;
        intc += 5;
        press += 2;
        sack += 1;
    } else if (x.formation == kDefPrevent) {
        lng -= 1;
        sack -= 5;
        press -= 4;
        rush -= 8;
        if (sideline) {
            comp += 6;
        } else {
            comp += 4;
            intc += 8;
        }
    } else if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        rush += 2;
        press += 1;
        if (x.y <= 83) {
            lng += 8;
            if (just_one_back() && game.down >= 2)
                comp += 12;
            else
                comp += x.formation == kDefGoalLine ? 8 : 4;
        }
    }
    // 11. Formations that leave the deep middle open.
    if (x.formation != kDefThreeFour && x.formation != kDefNickel && x.formation != kDefPrevent)
        lng += 4;
    // 12. Computer against computer.
    if (!play::any_human()) comp += x.qb_comp_medium;
    // 13. The defensive line's reach.
    lng = 2 * x.line_reach + lng - 4;
    // 14. Flex, Stunt, a man coverage under pressure.
    if (x.formation == kDefFlex)
        comp += 8;
    else if (x.shift == kShiftStunt)
        comp -= 2;
    if (x.man && press < 0) comp += 3;
    // 15. The blitz against the blockers.
    if (x.blitz) {
        int m = 0;
        const int attack = x.nz + x.pass_rush, hold = x.nb + x.pass_blocking;
        if (attack == hold)
            m = (x.outside ? 1 : 0) + (x.inside ? 1 : 0);
        else if (attack > hold)
            m = 3 * (x.outside ? 1 : 0) + 2 * (x.inside ? 1 : 0);
        if (press > 3) comp -= m;
        if (blitz_flag(kBlitzSafety)) {
            if (x.route == kRouteSquareIn || x.route == kRouteCross) {
                lng += 4;
                comp -= 5;
                deep += 5;
            } else if (sideline) {
                comp += 7;
            }
        }
        if (m > 0) {
            deep += m;
            lng += m / 2;
            rush += 2 * m;
            press += m;
            intc += 4;
            sack += m / 2 + 6 - (x.nz - x.nb < 2 ? 6 : 0);
        } else {
            blitz_picked_up(comp, deep, lng);
        }
    }
    // 16. Blockers.
    blockers_factor(comp, x);
    // 17. The rush against the sack, the human factor, the leader's brake.
    rush -= sack / 2;
    human_factor(comp, x);
    leaders_brake(comp, lng, 50, x);
    // 18. Clamps.
    comp = clamp(comp, 6, 80);
    rush = clamp(rush, 4, 75);
    deep = clamp(deep, 1, 75);
    lng = clamp(lng, 1, 20);
    intc = clamp(intc / 10, 0, 13);
    sack = clamp(sack, 0, 40);
    store(pct, comp, rush, intc, deep, lng, sack, press, base);
}

void long_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    const int prot = players->protection;
    const int d = x.cover_vs_pass - (x.has_cover && is_linebacker(players->cover) ? 2 : 0);
    const int u = x.rcv_speed < 7 ? 0 : x.rcv_speed - 6;
    const bool te = x.rcv == 5 || x.rcv == 23;
    const defcall_s& dc = game.defcall;
    // 1. Base values. The interception rating is scaled by 2.2 and truncated
    // toward zero before the defence is added.
    int intc = calcIntPct(x.qb_int_long) * 22 / 10 + x.pass_defense - 6;
    const int hi = 2 * (x.qb_comp_long - x.pass_defense + 1);
    int comp = hi + 39;
    int press = prot;
    int rush = 8;
    int sack = sack_base_of(x.pass_rush) - (x.pass_blocking == 9 ? 1 : 0) - x.nb;
    int deep = 0, lng = 0;
    const int base = 0;
    // 2. Focus.
    if (x.rf) {
        comp = hi + 46;
        lng = 9;
        if (dc.keys == kKeysMan && dc.keyed_man != x.rcv) comp = hi + 50;
    } else {
        rush = prot / 2 + 20;
        press = prot + 2;
        intc += x.qb_int_long < 9 ? 10 : 5;
        sack = sack - x.pass_blocking - x.qb_lead - 2 * x.nb + 22;
        lng = 2;
    }
    const int lng2 = lng;
    if (!x.man) {
        // 3-4. Zone coverage.
        lng += u;
        if (x.route == kRouteHookAndGo) {
            rush += 1;
            press += 1;
            sack += 1;
        }
        if (x.pf) {
            comp = hi + 25;
            intc += 10;
        }
        intc += 4 * d - 24;
        if (x.route == kRouteFly) comp -= 1;
        if (x.c == kCoverTwoDeep) {
            lng += 2;
            rush += 2;
            press += 1;
            if (x.rcv == 3 || x.rcv == 4) {
                press += 1;
                comp -= 3;
            }
            if (x.route == kRoutePost && x.rcv_speed > 5) comp += x.rcv_speed - 5 + (x.rcv == 5 ? 5 : 0);
            if (x.route == kRouteCorner || x.route == kRouteOutAndUp) {
                intc -= 10;
                comp += 2;
            }
        } else if (x.c == kCoverThreeDeep) {
            if (x.route == kRouteCorner || x.route == kRouteOutAndUp)
                comp -= 7;
            else if (x.route == kRoutePost)
                comp -= te ? 5 : 3;
            else if (x.route == kRouteFly)
                comp -= te ? 3 : 5;
            else
                comp -= 5;
        }
    } else {
        // 5. Man coverage.
        const int intc_before = intc;
        lng = lng2 + 2 * u + 5;
        const int h = x.rf ? comp - 3 * d + 25 : hi - d + 44;
        bool weather = true;
        bool covered_rules = x.has_cover;
        if (x.route == kRouteHookAndGo) {
            lng += x.rcv_speed - x.pass_defense + 2;
            comp = x.rcv_speed - x.pass_defense + h + 5;
            if (!x.has_cover) {
                comp += 12;
                lng += 6;
                intc /= 2;
                weather = false;
            }
        } else {
            comp = h;
            if (!x.has_cover) {
                comp += 12;
                lng += 6;
                intc /= 2;
                if (x.route == kRouteFly) comp = x.dt ? h + 10 : comp + 2 * (x.rcv_speed - d + 1);
            }
        }
        if (covered_rules) {
            if (x.dt) {
                intc += 80;
                rush += 8;
                comp -= 16;
                press += 2;
                sack += 4;
                lng -= 6;
                if (x.route == kRouteFly) comp -= 18;
            } else {
                intc += 4 * d - 32;
                if (is_linebacker(players->cover)) lng += 3;
                if (!free_safety()) {
                    comp += 8;
                    lng += 10;
                    if (x.route == kRoutePost) {
                        comp += 6;
                        intc = intc_before + 4 * d - 44;
                    }
                }
                if (x.route == kRouteFly) comp += 2 * (x.rcv_speed - d + 1);
            }
        }
        if (weather) lng += game.precipitation != 0 ? 3 : 1;
    }
    // 6. Offensive formation.
    if (is_spread_formation(x.off_formation))
        comp += 4;
    else if (is_power_formation(x.off_formation) && (!x.play_action || x.pf))
        comp -= (x.rcv == 1 || x.rcv == 2) ? 6 : 3;
    // 7. Play action.
    if (x.play_action) {
        if (x.blitz) {
            rush += 20;
            press = press - x.qb_read + 16;
            sack += 20 - x.qb_read;
        }
        if (x.rf) {
            comp += 6;
            press -= 2;
        } else {
            comp -= 6;
            press += 2;
        }
    }
    // 8. The blitz against the blockers.
    if (x.blitz) {
        const int k = x.nz + x.pass_rush - x.nb - x.pass_blocking;
        if (k < 0) {
            blitz_picked_up(comp, deep, lng);
        } else {
            const int f = x.outside ? (k == 0 ? 1 : 3) : 0;
            const int g = x.inside ? (k == 0 ? 1 : 2) : 0;
            if (f + g > 0) {
                deep += f + g;
                lng += (f + g) / 2;
                rush += 4 * (f + g);
                press += f + g;
                intc += 6;
                sack += (f + g) / 2 + 8 - (x.nz - x.nb < 2 ? 8 : 0);
            } else {
                blitz_picked_up(comp, deep, lng);
            }
        }
    }
    // 9. Blockers.
    blockers_factor(comp, x);
    // 10. Defensive formation.
    if (x.formation == kDefThreeFour) {
        if (x.man || x.rf) {
            rush -= 2;
            press -= 1;
        } else {
            press += 1;
        }
    } else if (x.formation == kDefNickel) {
        comp -= 4;
        if (x.pf) press += 2;
    } else if (x.formation == kDefPrevent) {
        press -= 4;
        comp -= 6;
        rush -= 5;
        intc += 25;
        sack -= 7;
    } else if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        rush += 7;
        lng += 25;
    }
    // 11. Computer against computer, Flex, Stunt, pressure, the line's reach.
    if (!play::any_human()) comp += x.qb_comp_short / 2;
    if (x.formation == kDefFlex)
        comp += 6;
    else if (x.shift == kShiftStunt)
        comp -= 1;
    if (x.man && press < 0) comp += 3;
    if (x.pf) {
        comp += x.line_reach - 2;
        lng += x.line_reach - 2;
    }
    // 12. The human factor; the leader's brake on 1st and 2nd down only.
    human_factor(comp, x);
    if (game.down <= 2) leaders_brake(comp, lng, 50, x);
    // 13. Clamps.
    comp = clamp(comp, 4, 70);
    rush = clamp(rush - sack / 2, 1, 70);
    lng = clamp(lng, 2, 60);
    intc = clamp(intc / 10, 0, 16);
    sack = clamp(sack, 1, 45);
    store(pct, comp, rush, intc, deep, lng, sack, press, base);
}
