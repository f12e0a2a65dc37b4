#include "league/season_stats.h"

#include <cstring>

#include "core/league_file.h"
#include "league/achievements.h"
#include "league/season_record.h"
#include "league/stat_format.h"
#include "records/game_record.h"

namespace {

constexpr int kTotalsWords = sizeof(team_totals_s) / 4;
constexpr int kLinemenBlocks = 4;  ///< defensive slots 0-3, the first defensive blocks

// The words of the team totals that the sums add, by word index. The
// longest plays (6, 12) follow their own rule, the points (19-24) are added
// apart, and words 36 and 40 are never carried.
constexpr bool summed_word(int w) {
    return w != 6 && w != 12 && !(w >= 19 && w <= 24) && w != 36 && w != 40;
}
// The opponents' field-goal and punt words (30-33) are written by the play
// counting itself; the rest of the opponents' half comes from their totals.
constexpr bool counted_against(int w) {
    return w >= 30 && w <= 33;
}

int32_t word(const team_totals_s& t, int w) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&t) + 4 * w, 4);
    return v;
}
void add_word(team_totals_s& t, int w, int32_t delta) {
    int32_t v = word(t, w) + delta;
    std::memcpy(reinterpret_cast<uint8_t*>(&t) + 4 * w, &v, 4);
}

// A longer-lived longest play takes the game's when the game's is longer,
// or when the longer-lived count equals the game's after the sum (nothing
// was counted before this game). A tie keeps the stored value and its mark.
int32_t carry_longest(int32_t kept, int32_t kept_count, int32_t game_value, int32_t game_count) {
    if (cnvt_longest(kept) < cnvt_longest(game_value) || kept_count == game_count)
        return game_value;
    return kept;
}

int32_t larger(int32_t a, int32_t b) {
    return a > b ? a : b;
}

// Steps 1-3 and 8: the team totals of side `side`'s game into own/opp.
void add_team_totals(team_totals_s& own, team_totals_s& opp, const TeamFullStats_s& G,
                     const TeamFullStats_s& X) {
    for (int w = 0; w < kTotalsWords; ++w) {
        if (!summed_word(w)) continue;
        add_word(own, w, word(G.own, w));
        add_word(opp, w, counted_against(w) ? word(G.opp, w) : word(X.own, w));
    }
    own.rush_long = carry_longest(own.rush_long, own.rush_att, G.own.rush_long, G.own.rush_att);
    own.pass_long = carry_longest(own.pass_long, own.pass_comp, G.own.pass_long, G.own.pass_comp);
    for (int q = 0; q < 5; ++q) {
        own.qtr_points[q] += G.own.qtr_points[q];
        opp.qtr_points[q] += G.opp.qtr_points[q];
    }
    own.points += G.own.points;
    opp.points += G.opp.points;
}

// The counts of an offensive player, into a season block or a career record
// (both carry the same field names).
template <class T>
void add_offence(T& t, const playerFullStats_s& g) {
    t.rush_att += g.rush_att;
    t.rush_yds += g.rush_yds;
    t.rush_td += g.rush_td;
    t.pass_att += g.pass_att;
    t.pass_comp += g.pass_comp;
    t.pass_int += g.pass_int;
    t.pass_yds += g.pass_yds;
    t.pass_td += g.pass_td;
    t.rec += g.rec;
    t.rec_yds += g.rec_yds;
    t.rec_td += g.rec_td;
    t.sacked += g.sacked;
    t.sack_yds += g.sack_yds;
    t.fumbles += g.fumbles;
    t.rush_long = carry_longest(t.rush_long, t.rush_att, g.rush_long, g.rush_att);
    t.pass_long = carry_longest(t.pass_long, t.pass_comp, g.pass_long, g.pass_comp);
    t.rec_long = carry_longest(t.rec_long, t.rec, g.rec_long, g.rec);
    t.injured_through = g.injured_through;
}

template <class T>
void add_defence(T& t, const playerFullStats_s& g) {
    t.tackles += g.tackles;
    t.def_int += g.def_int;
    t.fum_rec += g.fum_rec;
    t.sacks += g.sacks;
    t.def_td += g.def_td;
}

template <class T>
void add_kicker(T& t, const playerFullStats_s& g) {
    t.fg_att += g.fg_att;
    t.fg_made += g.fg_made;
    t.xp_att += g.xp_att;
    t.xp_made += g.xp_made;
    t.fg_long = larger(t.fg_long, g.fg_long);
}

template <class T>
void add_punter(T& t, const playerFullStats_s& g) {
    t.punts += g.punts;
    t.punt_yds += g.punt_yds;
    t.punts_blocked += g.punts_blocked;
    t.punts_in20 += g.punts_in20;
    t.touchbacks += g.touchbacks;
    t.punt_long = larger(t.punt_long, g.punt_long);
}

template <class T>
void add_kick_returns(T& t, const playerFullStats_s& g) {
    t.kr += g.kr;
    t.kr_yds += g.kr_yds;
    t.kr_td += g.kr_td;
    t.kr_long = larger(t.kr_long, g.kr_long);
}

template <class T>
void add_punt_returns(T& t, const playerFullStats_s& g) {
    t.pr += g.pr;
    t.pr_yds += g.pr_yds;
    t.pr_td += g.pr_td;
    t.pr_long = larger(t.pr_long, g.pr_long);
}

// Adds block `b` of a game record by its role.
template <class T>
void add_block(T& t, const playerFullStats_s& g, int b) {
    if (b < kFirstDefenceBlock) {
        add_offence(t, g);
    } else if (b < kKickerBlock) {
        add_defence(t, g);
    } else if (b == kKickerBlock) {
        add_kicker(t, g);
    } else if (b == kPunterBlock) {
        add_punter(t, g);
    } else if (b < kPuntReturnerBlock) {
        add_kick_returns(t, g);
    } else {
        add_punt_returns(t, g);
    }
}

bool valid_side(int side) {
    return side == 0 || side == 1;
}

int league_team_of(int side) {
    int t = game.team_idx[side];
    return (t >= 0 && t < kNumTeams) ? t : -1;
}

// The career team totals of a league team, as a pair of team totals.
struct career_totals_s {
    team_totals_s own;
    team_totals_s opp;
};
static_assert(sizeof(career_totals_s) == sizeof(TeamAttrs_s::career_totals));

}  // namespace

void update_team_stats(TeamFullStats_s& S, int side) {
    if (!valid_side(side)) return;
    const TeamFullStats_s& G = game.stats[side];
    const TeamFullStats_s& X = game.stats[1 - side];
    add_team_totals(S.own, S.opp, G, X);
    updateSeasonAchievements(side, S);
    for (int b = 0; b < kStatBlocks; ++b) {
        add_block(S.player[b], G.player[b], b);
        if (b < kKickerBlock) S.player[b].injured_through = G.player[b].injured_through;
    }
}

void updateCareerTeamStatsFromGame(int side) {
    if (!valid_side(side)) return;
    int t = league_team_of(side);
    if (t < 0) return;
    career_totals_s c;
    std::memcpy(&c, allTeams[t].career_totals, sizeof c);
    add_team_totals(c.own, c.opp, game.stats[side], game.stats[1 - side]);
    std::memcpy(allTeams[t].career_totals, &c, sizeof c);
}

void updateCareerIndStatsFromGame(int side) {
    if (!valid_side(side)) return;
    int t = league_team_of(side);
    if (t < 0) return;
    const roster_idx_s& roster = curr_season.roster[t];
    const TeamFullStats_s& G = game.stats[side];
    for (int b = 0; b < kStatBlocks; ++b) {
        // The game credits the whole line's tackles and sacks to one of the
        // linemen (slots 0-3), so those figures are not any one man's and
        // stay out of the career records; they still count for the season.
        if (b >= kFirstDefenceBlock && b < kFirstDefenceBlock + kLinemenBlocks) continue;
        uint16_t idx = roster_entry(roster, b);
        if (idx >= allPlayers.size()) continue;  // a damaged roster index names nobody
        career_player_stats_s c;
        std::memcpy(&c, allPlayers[idx].career_stats, sizeof c);
        add_block(c, G.player[b], b);
        std::memcpy(allPlayers[idx].career_stats, &c, sizeof c);
    }
}

void updateCareerStatsFromGame() {
    for (int side = 0; side < 2; ++side) {
        updateCareerTeamStatsFromGame(side);
        updateCareerIndStatsFromGame(side);
    }
}

void updateCareerPlayoffRecords() {
    for (int t = 0; t < kNumTeams; ++t) {
        const season_standing_s& s = curr_season.standings[t];
        int16_t made = s.made_playoffs, conf = s.won_conference, champ = s.won_championship;
        TeamAttrs_s& a = allTeams[t];
        if (made != 0) ++a.career_titles[0];
        if (conf != 0) ++a.career_titles[1];
        if (champ != 0) ++a.career_titles[2];
    }
}
