// A random offensive and defensive call of any kind, as the call screens
// could make it, for the tests that run thousands of random plays through
// the rules and the animation.
#pragma once

#include <cstdint>
#include <random>

#include "core/random.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace kvtest {

/// Draws from `gen`: a number from lo to hi, both included.
inline int random_pick(std::mt19937& gen, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(gen);
}

/// Replaces `game.offcall` and `game.defcall` by a random pair of calls
/// that fit together: a kickoff against the kickoff return (the ball at the
/// kicking side's 35, no try pending), a punt or field-goal try, real or
/// faked, against its own return (where the call screens would allow it),
/// a run or a pass against a base formation.
inline void random_calls(std::mt19937& gen) {
    auto pick = [&](int lo, int hi) { return random_pick(gen, lo, hi); };
    auto chance = [&](int percent) { return pick(0, 99) < percent; };
    offcall_s& c = game.offcall;
    defcall_s& d = game.defcall;
    c = offcall_s{};
    d = defcall_s{};
    const int kinds[] = {kKindKickoff, kKindFieldGoal, kKindPunt, kKindRun,
                         kKindRun,     kKindPass,      kKindPass, kKindPass};
    c.kind = static_cast<int8_t>(kinds[pick(0, 7)]);
    c.carrier = static_cast<int8_t>(pick(0, 5));
    c.formation = static_cast<int8_t>(pick(0, 14));
    c.strength = static_cast<int8_t>(pick(0, 1));
    c.out_of_bounds = static_cast<int8_t>(pick(0, 1));
    c.play_action = static_cast<int8_t>(pick(0, 1));
    c.hot_receiver = static_cast<int8_t>(pick(0, 1));
    c.sideline_punt = static_cast<int8_t>(chance(20) ? 1 : 0);
    c.motion = static_cast<int8_t>(chance(25) ? pick(1, 3) : 0);
    c.option_man = static_cast<int8_t>(pick(0, 2));
    for (int8_t& r : c.routes) r = static_cast<int8_t>(pick(0, 24));
    c.route_slot1_copy = c.routes[0];
    c.hb_blocks = static_cast<int8_t>(chance(20));
    c.te_blocks = static_cast<int8_t>(chance(20));
    d.coverage = static_cast<int8_t>(pick(0, 2));
    for (int8_t& b : d.blitz) b = static_cast<int8_t>(chance(20) ? 1 : 0);
    d.keys = static_cast<int8_t>(pick(0, 2));
    d.keyed_man = static_cast<int8_t>(pick(0, 5));
    d.shift = static_cast<int8_t>(pick(0, 5));
    switch (c.kind) {
        case kKindKickoff: {
            c.play = static_cast<int8_t>(pick(1, 3));
            c.motion = 0;
            d.formation = kDefKickoffReturn;
            const int lineups[] = {9, 12, 17};
            d.focus = static_cast<int8_t>(lineups[pick(0, 2)]);
            game.ball_on = static_cast<int16_t>(get_yl(game.possession, 35));
            game.conversion_pending = 0;
            break;
        }
        case kKindFieldGoal:
        case kKindPunt: {
            // As the call screens turn them: a kick on a try or inside the
            // opponent's 25 is a field-goal try, one beyond his 45 a punt.
            const int own = game.possession == 0 ? game.ball_on : 100 - game.ball_on;
            if (game.conversion_pending != 0 || 100 - own <= 24)
                c.kind = kKindFieldGoal;
            else if (100 - own >= 46)
                c.kind = kKindPunt;
            const int plays[] = {c.kind == kKindPunt ? 19 : 20, 9, 13};
            c.play = static_cast<int8_t>(plays[chance(80) ? 0 : pick(1, 2)]);
            c.motion = 0;
            d.formation = static_cast<int8_t>(c.kind == kKindPunt ? kDefPuntReturn : kDefFieldGoal);
            d.focus = static_cast<int8_t>(pick(0, 2));
            break;
        }
        case kKindRun:
            c.play = static_cast<int8_t>(pick(0, 11));
            d.formation = static_cast<int8_t>(pick(0, 6));
            d.focus = static_cast<int8_t>(pick(0, 1));
            break;
        default:
            c.play = static_cast<int8_t>(pick(12, 18));
            c.pass_category = static_cast<int8_t>(c.play == 12                   ? 0
                                                  : c.play == 13 || c.play == 16 ? 1
                                                                                 : 2);
            d.formation = static_cast<int8_t>(pick(0, 6));
            d.focus = static_cast<int8_t>(pick(0, 1));
            break;
    }
}

}  // namespace kvtest
