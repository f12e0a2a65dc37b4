// A team's statistics of one game: the set-up before the game, the counting
// after every play, and the computer coach's tally of both sides' calls.
#pragma once

#include <cstdint>

#include "records/league_records.h"
#include "records/stats_records.h"

/// Prepares one team's game statistics before a game; `side` is not used.
void init_stats(int side, const team_s& team, TeamFullStats_s& stats);

/// Adds the last play (`game.result`) to both sides' game statistics and runs
/// the achievement checks. `kind` is the kind shown in the play-display
/// record: 1 kickoff, 2 field goal or kicked try, 3 punt, 5 run, 6 pass; any
/// other kind counts nothing.
void update_stats(int kind);

/// Counts the calls of the coming snap into `game.call_tally`. The play
/// state calls it before the play is resolved, for every snap that is not a
/// try and at which time has not run out.
void update_plays_called();

/// A side scored points in a season game: ends the other side's shutout streaks.
void endShutout(int scoring_side);

/// One side's team figures of the current game, as `kelvorant-sim game` reports them.
struct side_totals_s {
    int32_t first_downs;  ///< by rushing, passing and penalty
    int32_t rush_att;
    int32_t rush_yds;
    int32_t pass_att;
    int32_t pass_comp;
    int32_t pass_yds;
    int32_t sacks;          ///< times sacked
    int32_t interceptions;  ///< thrown
    int32_t fumbles_lost;
    int32_t penalties;
    int32_t penalty_yds;
    int32_t punts;
    int32_t fg_att;
    int32_t fg_made;
    int32_t possession_seconds;
};

/// Side `side`'s (0 home, 1 visitor) team figures from `game.stats`.
side_totals_s side_totals(int side);

/// The statistics block (0-13) of the ball carrier or target receiver that
/// the offensive call names for side `O`'s line-up; -1 when it names none.
int carrier_block(int O);
/// The statistics block (0-13) of side `O`'s passer: the man at the position
/// of figure 1 for the HB Pass (play 16), else of figure 0; -1 none.
int passer_block(int O);
/// Side `side`'s team season record when the game is a season game, else null.
TeamFullStats_s* season_record_of_side(int side);
