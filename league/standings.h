// Standings and playoffs: the teams ranked within their divisions, each
// conference's four division winners seeded and two wild cards picked, and
// the pairings of the four playoff weeks (17 wild cards, 18 division round,
// 19 conference championships, 20 the championship game).
#pragma once

#include <cstdint>

#include "league/season_record.h"

/// One standings row: a team's record as the standings screens show it.
struct team_rec_s {
    const char* name;             ///< the team's row of `names`
    int16_t division_point_diff;  ///< against division rivals
    int16_t point_diff;           ///< in all regular-season games
    int16_t team;                 ///< league team index
    int16_t division;             ///< 0-7
    int16_t conference;           ///< 0 for divisions 0-3, 1 for 4-7
    int16_t wins;
    int16_t losses;
    int16_t ties;
    int16_t division_wins;
    int16_t division_losses;
    int16_t division_ties;
    int16_t conference_wins;
    int16_t conference_losses;
    int16_t conference_ties;
};

constexpr int kStandingsRows = 32;
/// 8 divisions x 4 rows in division order; after ranking each division's
/// rows are in standing order.
extern team_rec_s team_rec[kStandingsRows];

/// The standings comparator: negative when `a` ranks first, positive when
/// `b` does, 0 when every criterion ties.
int sort_recs(const team_rec_s& a, const team_rec_s& b);
/// Rebuilds `team_rec` from the season's standings and ranks it; `seeds`
/// (8: conference 1's four winners in seed order, then conference 2's) and
/// `wildcards` (4: two per conference) may each be null.
void determineProStandings(int8_t* seeds, int8_t* wildcards);
/// The ranking of a filled `team_rec`.
void rankProTeams(int8_t* seeds, int8_t* wildcards);
/// The pairings of playoff week 17-20 in the season record.
void assignPlayoffMatchups(int week);
