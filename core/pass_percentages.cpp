#include "core/pass_percentages.h"

#include "core/call_predicates.h"
#include "core/resolution_common.h"
#include "records/call_codes.h"
#include "records/game_record.h"

using play::blitz_flag;
using play::clamp;

namespace {

// Base yards of a short completion by route code 0-24.
constexpr int8_t route_base_yards[25] = {4,  2,  1, 4,  0,  3,  5,  6,  7,  3,  4,  10, 14,
                                         10, 14, 9, 15, 13, 22, 22, 20, 20, 18, -2, 3};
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
    int cover_vs_pass, cover_reaction;    // the covering defender's; 0 without one
    int pass_blocking, pass_defense, pass_rush, line_reach;  // the offence's line, the defence's
    int y;
    bool pf, rf, man;
    int c;          // coverage code
    int formation;  // defensive formation
    int shift;
    bool blitz, inside, outside;
    int nb, nz;
    int route;
    int rcv;  // receiver's position code
    bool has_cover;
    bool dt;
    bool play_action;
    int off_formation;
    int category;  // pass category
};

// The values a builder works on, in the order of `pass_pct_s`.
struct PassValues {
    int comp;  // completion
    int rush;  // the rush reaches the passer
    int intc;  // interception, in tenths of a percent until the clamps
    int deep;  // the deeper catch
    int lng;   // long gain
    int sack;
    int press;  // pressure value
    int base;   // base yards of a short completion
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

int sack_base_of(int pass_rush) {
    return sack_base[clamp(pass_rush, 0, 9)];
}

bool sideline_route(int route) {
    return route == kRouteSquareOut || route == kRouteSideline || route == kRouteFade;
}

// With a human side the completion leans toward the focus the defence chose.
void human_factor(PassValues& v, const PassContext& x) {
    if (!play::any_human()) return;
    v.comp += x.pf ? 4 : -3;
}

// A human offence that leads a computer defence by more than 13 in the 4th
// quarter meets a run focus with less success.
void leaders_brake(PassValues& v, int threshold, const PassContext& x) {
    const int off = play::offense(), def = play::defense();
    if (game.comp_controlled[off] != 0 || game.comp_controlled[def] == 0) return;
    if (game.quarter != 4 || play::score_of(off) - play::score_of(def) <= 13 || !x.rf) return;
    if (v.comp > threshold) v.comp -= 8;
    if (v.lng > 8) v.lng -= 2;
}

// Between two computer sides the passer's own completion rating counts once more.
void computer_against_computer(PassValues& v, int bonus) {
    if (!play::any_human()) v.comp += bonus;
}

// A spread formation opens the field for the receivers. Says whether it applied.
bool spread_formation_bonus(PassValues& v, const PassContext& x) {
    if (!is_spread_formation(x.off_formation)) return false;
    v.comp += 4;
    return true;
}

// A blitz met by a play-action fake: the rush comes clean, and a passer who
// reads it takes less of the pressure and fewer sacks.
void play_action_into_blitz(PassValues& v, const PassContext& x, int rush, int sack) {
    v.rush += rush;
    v.press = v.press - x.qb_read + 16;
    v.sack += sack - x.qb_read;
}

// The fake draws a run focus in (`fooled` on the completion) and eases the
// pressure; a pass focus reads it (`read` off the completion) and comes harder.
void play_action_fake(PassValues& v, const PassContext& x, int fooled, int read) {
    if (x.rf) {
        v.comp += fooled;
        v.press -= 2;
    } else {
        v.comp -= read;
        v.press += 2;
    }
}

// The Flex front gives the receivers room underneath; the Stunt takes some away.
void flex_or_stunt(PassValues& v, const PassContext& x, int flex, int stunt) {
    if (x.formation == kDefFlex)
        v.comp += flex;
    else if (x.shift == kShiftStunt)
        v.comp -= stunt;
}

// Against man coverage a passer under no pressure (a negative pressure value)
// finds his man more often.
void clean_pocket_against_man(PassValues& v, const PassContext& x) {
    if (x.man && v.press < 0) v.comp += 3;
}

// A blitzing free safety leaves the deep middle open.
void safety_leaves_middle(PassValues& v) {
    v.comp -= 5;
    v.deep += 5;
    v.lng += 4;
}

// How hard the blitz gets through: 0 when the blockers and the line outnumber
// the rush; when they match, one for an outside and one for an inside blitz;
// when the rush outnumbers them, three for an outside and two for an inside one.
int unblocked_blitz(const PassContext& x) {
    const int k = x.nz + x.pass_rush - x.nb - x.pass_blocking;
    if (k < 0) return 0;
    const int outside = x.outside ? (k == 0 ? 1 : 3) : 0;
    const int inside = x.inside ? (k == 0 ? 1 : 2) : 0;
    return outside + inside;
}

// A blitz the blockers pick up leaves the receivers open downfield.
void blitz_picked_up(PassValues& v) {
    v.comp += 6;
    v.deep += 6;
    v.lng += 4;
}

// A blitz that gets through by `m` (see `unblocked_blitz`): the holes it
// leaves behind, the rush (`rush_each` per unit), the pressure, hurried throws
// (`intc`) and sacks (`sack`, only when at least two more blitz than stay in to
// block). A blitz that does not get through is picked up.
void blitz_gets_through(PassValues& v, const PassContext& x, int m, int rush_each, int intc,
                        int sack) {
    if (m <= 0) {
        blitz_picked_up(v);
        return;
    }
    v.deep += m;
    v.lng += m / 2;
    v.rush += rush_each * m;
    v.press += m;
    v.intc += intc;
    v.sack += m / 2 + sack - (x.nz - x.nb < 2 ? sack : 0);
}

// With no back kept in to block more receivers go out; with more than one,
// fewer.
void blockers_factor(PassValues& v, const PassContext& x) {
    if (x.nb == 0)
        v.comp += x.man ? 2 : 4;
    else if (x.nb > 1)
        v.comp += 2 * (x.man ? 1 : 0) - 4;
}

void store(pass_pct_s* pct, const PassValues& p) {
    const int v[8] = {p.comp, p.rush, p.intc, p.deep, p.lng, p.sack, p.press, p.base};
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
    const bool deep = route == kRouteSideline || route == kRouteCross || route == kRouteComeBack ||
                      route == kRouteFade;
    return deep ? 1 : 0;
}

bool receiver_split_wide(int position) {
    return position == 3 || position == 4 || position == 22 || position == 24;
}

bool is_power_formation(int formation) {
    return formation >= kFormProI && formation <= kFormShortYardage;
}

bool is_spread_formation(int formation) {
    return (formation >= kFormTwins && formation <= kFormTrips) || formation == kFormNoBack;
}

bool double_teamed(int slot) {
    const defcall_s& dc = game.defcall;
    return game.offcall.kind == kKindPass && dc.focus == kFocusPass && dc.coverage == kCoverMan &&
           dc.keys == kKeysMan && dc.keyed_man == slot;
}

bool free_safety() {
    const defcall_s& dc = game.defcall;
    if (dc.coverage != kCoverMan) return dc.formation == kDefPrevent;
    return curr_pass_assignment[19] == 0 && !blitz_flag(kBlitzSafety);
}

namespace {

// Zone coverage on a short pass: the cover's read of the throw; the three-deep
// zone gives the underneath routes room.
void short_zone_coverage(PassValues& v, const PassContext& x, int o, int comp3, int u) {
    v.comp = v.comp - x.cover_vs_pass + 10;
    if (o <= 4) v.deep += x.c;
    if (x.c == kCoverThreeDeep) {
        if (x.formation != kDefPrevent) {
            v.base = o < 4 ? o + x.rcv_speed / 4 + 3 : o + 3;
            v.comp = comp3 - x.cover_vs_pass + 20;
            v.deep += x.rcv_speed - x.cover_reaction + 4;
            v.lng = u - 1;
        }
    } else {
        v.deep += x.rcv_speed - x.cover_reaction;
        if (o <= 5) v.base = o + 1;
    }
}

// Man coverage on a short pass: the receiver against his man, the blitz that
// leaves the routes open, or nobody on him at all.
void short_man_coverage(PassValues& v, const PassContext& x, int o, int u, bool flat) {
    const defcall_s& dc = game.defcall;
    if (dc.keys == kKeysMan && dc.keyed_man != x.rcv) v.comp += 4;
    if (x.has_cover) {
        v.base = o - 1;
        v.comp += x.rcv_hands - x.cover_vs_pass - 5;
        const int deep_before = v.deep;
        v.deep = v.deep - x.cover_reaction + 8;
        if (x.cover_reaction <= 5) v.base = o;
        const bool sr = short_route(x.route);
        if ((!x.inside && x.outside && !sr) || (x.inside && (sr || x.outside))) {
            const int base_before = v.base;
            v.deep = deep_before - x.cover_reaction + 14;
            v.base += 2;
            v.comp -= o;
            v.lng = u + 3;
            if (o < 4) {
                v.base = base_before + 4;
                v.deep += 1;
                v.lng = u + 4;
                if (x.rcv == 1 || x.rcv == 2) v.lng += 1;
            }
        } else if (flat) {
            v.deep = (deep_before - x.cover_reaction + 8) / 2;
        }
        if (x.y > 92) v.comp += x.qb_read - x.pass_defense - 5;
    } else {
        v.comp += 12;
        if (flat) {
            v.deep += x.rcv_quick + 10;
            v.lng = u + 2 + (x.rcv_speed > 7 ? 2 : 0);
            v.base = o + 3;
        } else {
            v.deep += 10;
            v.lng = u + 2;
            v.base = o + 2;
        }
    }
}

// Zone coverage on a medium pass: the depth routes split the two-deep zone's
// halves, the Hook sits down in the three-deep zone.
void medium_zone_coverage(PassValues& v, const PassContext& x, bool depth, bool sideline) {
    if (depth) v.comp += x.rcv_speed - 11;
    if (x.c == kCoverTwoDeep) {
        if (depth) {
            v.comp -= x.pass_defense / 2;
        } else {
            v.comp = v.comp - x.pass_defense - 9;
            v.deep -= 2;
        }
        if (receiver_split_wide(x.rcv)) v.comp += 3 * (x.pf ? 1 : 0) - 6;
        if (sideline) v.comp -= 4;
    } else {
        v.comp -= x.pass_defense;
        if (depth) {
            v.comp -= 8;
            v.deep -= 3;
        } else if (x.route == kRouteHook) {
            v.comp += 4;
            v.deep += 3;
        } else {
            v.comp -= 2;
        }
        v.lng -= 1;
    }
}

// Man coverage on a medium pass: speed against the cover, a double team, or
// nobody on him. Says whether the Fade's rules still apply (not after a Cross).
bool medium_man_coverage(PassValues& v, const PassContext& x, bool sideline) {
    bool fade_rules = true;
    if (x.rcv_speed > 7) v.lng += 1;
    if (x.cover_reaction < x.rcv_speed) v.lng += 1;
    if (x.has_cover) {
        if (x.dt) {
            v.comp /= 3;
            v.intc += 50;
            v.deep -= 10;
            v.rush += 8;
            v.press += 4;
            v.lng = 0;
            v.sack += 3;
        } else {
            v.comp += 10 - 2 * x.cover_vs_pass;
            v.deep += 2 * x.rcv_quick - 2 * x.cover_vs_pass;
        }
    } else {
        v.comp += 12;
        v.deep += 10;
        v.lng += 6;
    }
    if (x.route == kRouteCross) {
        v.comp += 2;
        fade_rules = false;
    } else if (!sideline) {
        v.comp -= 3;
    }
    return fade_rules;
}

// Zone coverage on a long pass: the two-deep zone's seams and corners, the
// three-deep zone over the top of every route.
void long_zone_coverage(PassValues& v, const PassContext& x, int d, int u, int hi, bool te) {
    v.lng += u;
    if (x.route == kRouteHookAndGo) {
        v.rush += 1;
        v.press += 1;
        v.sack += 1;
    }
    if (x.pf) {
        v.comp = hi + 25;
        v.intc += 10;
    }
    v.intc += 4 * d - 24;
    if (x.route == kRouteFly) v.comp -= 1;
    if (x.c == kCoverTwoDeep) {
        v.lng += 2;
        v.rush += 2;
        v.press += 1;
        if (x.rcv == 3 || x.rcv == 4) {
            v.press += 1;
            v.comp -= 3;
        }
        if (x.route == kRoutePost && x.rcv_speed > 5)
            v.comp += x.rcv_speed - 5 + (x.rcv == 5 ? 5 : 0);
        if (x.route == kRouteCorner || x.route == kRouteOutAndUp) {
            v.intc -= 10;
            v.comp += 2;
        }
    } else if (x.c == kCoverThreeDeep) {
        if (x.route == kRouteCorner || x.route == kRouteOutAndUp)
            v.comp -= 7;
        else if (x.route == kRoutePost)
            v.comp -= te ? 5 : 3;
        else if (x.route == kRouteFly)
            v.comp -= te ? 3 : 5;
        else
            v.comp -= 5;
    }
}

// Man coverage on a long pass: the receiver's speed against his man, a double
// team, the help of a free safety, and the weather on the long ball.
void long_man_coverage(PassValues& v, const PassContext& x, int d, int u, int hi, int lng2,
                       bool cover_is_linebacker) {
    const int intc_before = v.intc;
    v.lng = lng2 + 2 * u + 5;
    const int h = x.rf ? v.comp - 3 * d + 25 : hi - d + 44;
    bool weather = true;
    bool covered_rules = x.has_cover;
    if (x.route == kRouteHookAndGo) {
        v.lng += x.rcv_speed - x.pass_defense + 2;
        v.comp = x.rcv_speed - x.pass_defense + h + 5;
        if (!x.has_cover) {
            v.comp += 12;
            v.lng += 6;
            v.intc /= 2;
            weather = false;
        }
    } else {
        v.comp = h;
        if (!x.has_cover) {
            v.comp += 12;
            v.lng += 6;
            v.intc /= 2;
            if (x.route == kRouteFly) v.comp = x.dt ? h + 10 : v.comp + 2 * (x.rcv_speed - d + 1);
        }
    }
    if (covered_rules) {
        if (x.dt) {
            v.intc += 80;
            v.rush += 8;
            v.comp -= 16;
            v.press += 2;
            v.sack += 4;
            v.lng -= 6;
            if (x.route == kRouteFly) v.comp -= 18;
        } else {
            v.intc += 4 * d - 32;
            if (cover_is_linebacker) v.lng += 3;
            if (!free_safety()) {
                v.comp += 8;
                v.lng += 10;
                if (x.route == kRoutePost) {
                    v.comp += 6;
                    v.intc = intc_before + 4 * d - 44;
                }
            }
            if (x.route == kRouteFly) v.comp += 2 * (x.rcv_speed - d + 1);
        }
    }
    if (weather) v.lng += game.precipitation != 0 ? 3 : 1;
}

}  // namespace

void short_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    PassValues v{};
    const int o = (x.route >= 0 && x.route < 25) ? route_base_yards[x.route] : 0;
    const bool flat = x.route == kRouteFlat || x.route == kRouteFlare;
    // 1. Base values.
    v.intc = calcIntPct(x.qb_int_short) + x.pass_defense - 5;
    v.comp = 3 * x.qb_comp_short + 2 * x.rcv_hands - x.pass_defense - o + 47;
    v.rush = 2;
    v.deep = x.rcv_speed + 2;
    v.press = players->protection - 1;
    const int u = x.rcv_speed < 4 ? -1 : x.rcv_speed - 5;
    v.lng = u;
    v.base = o;
    v.sack = 0;
    // 2. Pass focus.
    if (x.pf) {
        v.rush = 4;
        v.comp -= 2 * o + 2;
        if (!x.man) {
            v.deep = x.rcv_speed - 1;
        } else {
            v.deep = (x.rcv_speed + 2) / 3;
            if (x.qb_int_short <= 8) v.intc += 5;
            v.comp -= 4;
        }
    }
    // 3. A blitz.
    if (x.blitz) {
        v.rush += 6;
        v.comp -= 2;
    }
    const int comp3 = v.comp;
    if (!x.man) {
        // 4. Zone coverage.
        short_zone_coverage(v, x, o, comp3, u);
    } else {
        // 5. Man coverage.
        short_man_coverage(v, x, o, u, flat);
    }
    // 6. Short-yardage fronts and the Delay route.
    auto delay_rule = [&] {
        if (x.blitz) {
            v.comp -= 4;
            v.press += 4;
            v.deep += 2;
        }
        v.comp += 5 - 10 * (x.pf ? 1 : 0);
    };
    if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        v.press += 2;
        v.sack = 2;
        if (x.route != kRouteCircle) {
            if (x.y > 94) {
                v.comp -= 4;
                v.sack = 3;
            }
            if (x.route == kRouteDelay) delay_rule();
        } else {
            v.comp += 5;
        }
    } else if (x.route == kRouteDelay) {
        delay_rule();
    }
    // 7. Offensive formation.
    if (!spread_formation_bonus(v, x) && is_power_formation(x.off_formation) &&
        (!x.play_action || x.pf))
        v.comp -= 6;
    // 8. Play action.
    if (x.play_action) {
        if (x.blitz) {
            v.rush += 6;
            v.press += 6;
            v.sack += 1;
            v.comp -= 3 * (x.pf ? 1 : 0);
        }
        if (x.rf)
            v.comp += x.man ? 3 : 6;
        else
            v.comp -= 6;
    }
    // 9. Defensive formation.
    if (x.formation == kDefNickel) v.comp -= x.y > 90 ? 6 : 3;
    if (x.formation == kDefThreeFour && x.has_cover) {
        v.deep -= 2;
        v.rush -= 4;
        v.comp -= 6;
    }
    if (x.formation == kDefPrevent) {
        v.comp += 8;
        v.deep += x.rcv_speed;
    }
    // 10. Double team.
    if (x.dt) {
        v.comp /= 3;
        v.intc += 30;
        v.rush += 8;
        v.press += 4;
    }
    // 11. Short bases and the goal line.
    if (v.base <= 3) v.rush -= 3;
    if (x.y > 90) v.comp -= 2 * v.base;
    // 12. Flex and the Stunt.
    flex_or_stunt(v, x, 8, 5);
    // 13. Safety blitz.
    if (blitz_flag(kBlitzSafety)) {
        if (short_route(x.route)) {
            safety_leaves_middle(v);
        } else {
            v.comp += 5;
        }
    }
    // 14. Computer against computer, the human factor, the leader's brake.
    computer_against_computer(v, x.qb_comp_short);
    human_factor(v, x);
    leaders_brake(v, 60, x);
    // 15. Clamps.
    v.comp = clamp(v.comp, 4, 98);
    v.rush = clamp(v.rush, 1, 10);
    v.intc = clamp(v.intc / 10, 0, 12);
    v.deep = clamp(v.deep, 2, 30);
    v.lng = clamp(v.lng, 1, 20);
    v.sack = clamp(v.sack, 0, 6);
    if (x.category == kPassLong && x.blitz) {
        v.deep += 3;
        v.lng += 1;
        v.sack += 1;
    }
    v.base = clamp(v.base, flat ? -1 : 1, 12);
    store(pct, v);
}

void medium_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    PassValues v{};
    const int prot = players->protection;
    const bool depth = route_depth_bonus(x.route) != 0;
    const bool sideline = sideline_route(x.route);
    const int off = play::offense(), def = play::defense();
    // 1. Base values. The interception rating is scaled by 1.5 and truncated
    // toward zero before the defence is added.
    v.intc = calcIntPct(x.qb_int_medium) * 15 / 10 + x.pass_defense - 6;
    const int g = 2 * (x.qb_comp_medium + x.rcv_hands - x.pass_defense);
    v.comp = g + 45;
    v.lng = x.rcv_speed;
    v.press = prot;
    v.deep = x.rcv_speed + x.rcv_quick + 5;
    v.rush = prot / 2 + 4;
    v.sack = sack_base_of(x.pass_rush) - (x.pass_blocking == 9 ? 1 : 0) - x.nb;
    v.base = 0;
    // 2. Pass focus.
    if (x.pf) {
        v.comp = g + 31;
        v.intc += x.qb_int_medium < 9 ? 10 : 5;
        v.lng = x.rcv_speed / 3;
        v.deep = x.rcv_speed + x.rcv_quick - 2;
        v.rush = prot / 2 + 18;
        v.sack = v.sack - x.pass_blocking - 2 * x.nb + 8;
        v.press = prot + 2;
        if (game.down >= 2 && play::score_of(def) - play::score_of(off) > 10 && x.qb_lead > 5)
            v.comp += x.qb_lead - 5;
    }
    // 3. Near the goal.
    if (x.y > 85) {
        v.rush += 3;
        v.press += 1;
        v.comp -= 3;
    }
    // 4. Depth routes.
    if (depth) {
        v.rush += 1;
        v.press += 1;
        v.sack += 1;
    }
    bool skip_fade = false;
    if (!x.man) {
        // 5. Zone coverage.
        medium_zone_coverage(v, x, depth, sideline);
    } else {
        // 6. Man coverage.
        skip_fade = !medium_man_coverage(v, x, sideline);
    }
    // 7. The Fade.
    if (x.route == kRouteFade && !skip_fade) {
        if (x.blitz) v.comp -= 4;
        if (x.y > 85) {
            if (x.qb_read > 6) {
                v.comp += x.rcv_hands + x.qb_lead - 12 * (x.dt ? 1 : 0) - 7;
                v.intc += 10 - 2 * x.qb_read;
            }
            v.comp = v.comp - x.cover_vs_pass + (x.formation == kDefNickel ? 0 : 5);
        }
        if (x.y <= 79) {
            if (x.c == kCoverThreeDeep)
                v.comp -= 6;
            else if (x.c == kCoverTwoDeep)
                v.comp += 4;
            else
                v.lng += 1;
        }
    }
    // 8. Offensive formation.
    if (!spread_formation_bonus(v, x)) {
        if (is_power_formation(x.off_formation)) {
            if (x.rcv == 1 || x.rcv == 2) v.comp -= 4;
            if (!x.play_action || x.pf) v.comp -= 4;
        } else if (just_one_back() && x.rcv == 1) {
            v.comp -= 3;
        }
    }
    // 9. Play action.
    if (x.play_action) {
        if (x.blitz) {
            play_action_into_blitz(v, x, 12, 14);
            v.comp -= 2;
        }
        play_action_fake(v, x, 16 - x.cover_reaction - 4 * (x.man ? 1 : 0), 8);
    }
    // 10. Defensive formation.
    if (x.formation == kDefThreeFour) {
        const int before = v.comp;
        v.comp += 2;
        if (!x.man) {
            v.press += 1;
            const int strength = game.offcall.strength;
            if ((x.rcv == 3 && strength == 1) || (x.rcv == 22 && strength == 0))
                v.comp = before + 5;
        } else if (!x.blitz) {
            v.sack -= 2;
        }
    } else if (x.formation == kDefNickel) {
        v.comp += x.qb_read - 18;
        v.deep -= 1;
        v.intc += 5;
        v.press += 2;
        v.sack += 1;
    } else if (x.formation == kDefPrevent) {
        v.lng -= 1;
        v.sack -= 5;
        v.press -= 4;
        v.rush -= 8;
        if (sideline) {
            v.comp += 6;
        } else {
            v.comp += 4;
            v.intc += 8;
        }
    } else if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        v.rush += 2;
        v.press += 1;
        if (x.y <= 83) {
            v.lng += 8;
            if (just_one_back() && game.down >= 2)
                v.comp += 12;
            else
                v.comp += x.formation == kDefGoalLine ? 8 : 4;
        }
    }
    // 11. Formations that leave the deep middle open.
    if (x.formation != kDefThreeFour && x.formation != kDefNickel && x.formation != kDefPrevent)
        v.lng += 4;
    // 12. Computer against computer.
    computer_against_computer(v, x.qb_comp_medium);
    // 13. The defensive line's reach.
    v.lng = 2 * x.line_reach + v.lng - 4;
    // 14. Flex, Stunt, a man coverage under pressure.
    flex_or_stunt(v, x, 8, 2);
    clean_pocket_against_man(v, x);
    // 15. The blitz against the blockers.
    if (x.blitz) {
        const int m = unblocked_blitz(x);
        if (v.press > 3) v.comp -= m;
        if (blitz_flag(kBlitzSafety)) {
            if (x.route == kRouteSquareIn || x.route == kRouteCross)
                safety_leaves_middle(v);
            else if (sideline)
                v.comp += 7;
        }
        blitz_gets_through(v, x, m, 2, 4, 6);
    }
    // 16. Blockers.
    blockers_factor(v, x);
    // 17. The rush against the sack, the human factor, the leader's brake.
    v.rush -= v.sack / 2;
    human_factor(v, x);
    leaders_brake(v, 50, x);
    // 18. Clamps.
    v.comp = clamp(v.comp, 6, 80);
    v.rush = clamp(v.rush, 4, 75);
    v.deep = clamp(v.deep, 1, 75);
    v.lng = clamp(v.lng, 1, 20);
    v.intc = clamp(v.intc / 10, 0, 13);
    v.sack = clamp(v.sack, 0, 40);
    store(pct, v);
}

void long_pass_pcts(pass_pct_s* pct, const pass_players_s* players) {
    const PassContext x = context_of(*players);
    PassValues v{};
    const int prot = players->protection;
    const int d = x.cover_vs_pass - (x.has_cover && is_linebacker(players->cover) ? 2 : 0);
    const int u = x.rcv_speed < 7 ? 0 : x.rcv_speed - 6;
    const bool te = x.rcv == 5 || x.rcv == 23;
    const defcall_s& dc = game.defcall;
    // 1. Base values. The interception rating is scaled by 2.2 and truncated
    // toward zero before the defence is added.
    v.intc = calcIntPct(x.qb_int_long) * 22 / 10 + x.pass_defense - 6;
    const int hi = 2 * (x.qb_comp_long - x.pass_defense + 1);
    v.comp = hi + 39;
    v.press = prot;
    v.rush = 8;
    v.sack = sack_base_of(x.pass_rush) - (x.pass_blocking == 9 ? 1 : 0) - x.nb;
    v.deep = 0;
    v.lng = 0;
    v.base = 0;
    // 2. Focus.
    if (x.rf) {
        v.comp = hi + 46;
        v.lng = 9;
        if (dc.keys == kKeysMan && dc.keyed_man != x.rcv) v.comp = hi + 50;
    } else {
        v.rush = prot / 2 + 20;
        v.press = prot + 2;
        v.intc += x.qb_int_long < 9 ? 10 : 5;
        v.sack = v.sack - x.pass_blocking - x.qb_lead - 2 * x.nb + 22;
        v.lng = 2;
    }
    const int lng2 = v.lng;
    if (!x.man) {
        // 3-4. Zone coverage.
        long_zone_coverage(v, x, d, u, hi, te);
    } else {
        // 5. Man coverage.
        long_man_coverage(v, x, d, u, hi, lng2, x.has_cover && is_linebacker(players->cover));
    }
    // 6. Offensive formation.
    if (!spread_formation_bonus(v, x) && is_power_formation(x.off_formation) &&
        (!x.play_action || x.pf))
        v.comp -= (x.rcv == 1 || x.rcv == 2) ? 6 : 3;
    // 7. Play action.
    if (x.play_action) {
        if (x.blitz) play_action_into_blitz(v, x, 20, 20);
        play_action_fake(v, x, 6, 6);
    }
    // 8. The blitz against the blockers.
    if (x.blitz) blitz_gets_through(v, x, unblocked_blitz(x), 4, 6, 8);
    // 9. Blockers.
    blockers_factor(v, x);
    // 10. Defensive formation.
    if (x.formation == kDefThreeFour) {
        if (x.man || x.rf) {
            v.rush -= 2;
            v.press -= 1;
        } else {
            v.press += 1;
        }
    } else if (x.formation == kDefNickel) {
        v.comp -= 4;
        if (x.pf) v.press += 2;
    } else if (x.formation == kDefPrevent) {
        v.press -= 4;
        v.comp -= 6;
        v.rush -= 5;
        v.intc += 25;
        v.sack -= 7;
    } else if (x.formation == kDefShortYardage || x.formation == kDefGoalLine) {
        v.rush += 7;
        v.lng += 25;
    }
    // 11. Computer against computer, Flex, Stunt, pressure, the line's reach.
    computer_against_computer(v, x.qb_comp_short / 2);
    flex_or_stunt(v, x, 6, 1);
    clean_pocket_against_man(v, x);
    if (x.pf) {
        v.comp += x.line_reach - 2;
        v.lng += x.line_reach - 2;
    }
    // 12. The human factor; the leader's brake on 1st and 2nd down only.
    human_factor(v, x);
    if (game.down <= 2) leaders_brake(v, 50, x);
    // 13. Clamps.
    v.comp = clamp(v.comp, 4, 70);
    v.rush = clamp(v.rush - v.sack / 2, 1, 70);
    v.lng = clamp(v.lng, 2, 60);
    v.intc = clamp(v.intc / 10, 0, 16);
    v.sack = clamp(v.sack, 1, 45);
    store(pct, v);
}
