// What the career's record screens show, apart from their nodes: the seasons
// list's leader and championship cells, one team's season rows with their
// orderings, and the orderings of the team's player tables. Every ordering
// is a strict weak ordering used with a stable sort, so equal entries keep
// the order they were gathered in.
#pragma once

#include <string>
#include <vector>

#include "league/leaders.h"
#include "records/league_records.h"
#include "records/season_record.h"

/// "Leading Passer (Rating)" cell of a seasons-list row; " " for an empty entry.
std::string leadingPasserText(const leader_s& e);
/// "Leading Rusher (Yards)" cell; " " for an empty entry.
std::string leadingRusherText(const leader_s& e);
/// "Leading Receiver (Yards)" cell; " " for an empty entry.
std::string leadingReceiverText(const leader_s& e);
/// The championship cell: the finalists (with points once played) from the
/// championship week on, else the season's week in two lines.
std::string championshipCellText(const new_season_s& season);

/// One season of a team in its career history.
struct CareerTeamSeasonRow {
    int season = 0;     ///< index in the career
    bool read = false;  ///< false: the season could not be read; the row shows only its year
    int wins = 0, losses = 0, ties = 0;
    int points = 0, yards = 0, pointsAgainst = 0, yardsAgainst = 0;
    int playoffResult = 0;
    std::string playoffText;
};

/// The row of `team` from a season record; `in_progress` shows "-" for the playoffs.
CareerTeamSeasonRow careerTeamSeasonRow(const new_season_s& season, int index, int team,
                                        bool in_progress);

/// Negative when `p` goes first; `direction` is 1 or -1.
using season_row_cmp = int (*)(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q,
                               int direction);
int sortTeamsByYear(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByWins(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByLosses(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByTies(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByPlayoffs(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByPoints(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByYards(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByOppPoints(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
int sortTeamsByOppYards(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction);
/// The history table's comparator of a column (0-8; any other value the year).
season_row_cmp seasonRowComparator(int column);
/// Stable sort of the rows by a column in a direction.
void sortSeasonRows(std::vector<CareerTeamSeasonRow>& rows, int column, int direction);

/// The eight player tables of a team's career.
enum class CareerTable {
    kPassers,
    kRushers,
    kReceivers,
    kDefenders,
    kKickers,
    kPunters,
    kKickReturners,
    kPuntReturners
};

/// Negative when `p` goes first; `direction` is 1 or -1.
using career_player_cmp = int (*)(const MasterPlayer_s& p, const MasterPlayer_s& q, int direction);
/// The comparator of a column of a table (columns as the tables show them).
career_player_cmp careerPlayerComparator(CareerTable table, int column);
/// Stable sort of a table's players by a column in a direction.
void sortCareerPlayers(std::vector<const MasterPlayer_s*>& players, CareerTable table, int column,
                       int direction);
/// A per-play figure of the player tables: the whole part right-aligned in
/// six characters, "." and the tenth; `with_sign` keeps the minus of a
/// negative quotient whose whole part is 0 ("    -0.4").
std::string careerFractionText(int numerator, int denominator, bool with_sign);
/// The figures of a row of the rushing table: rushes, yards, average, touchdowns, longest, fumbles.
std::vector<std::string> rushingCells(const career_player_stats_s& s);
/// Of the receiving table: catches, yards, average, touchdowns, longest.
std::vector<std::string> receivingCells(const career_player_stats_s& s);
/// Of the defense table: tackles, sacks, interceptions, fumbles recovered, touchdowns.
std::vector<std::string> defenseCells(const career_player_stats_s& s);
/// The passer rating of the counts with two decimals.
std::string passerRatingText(const career_player_stats_s& s);
/// The player's career counts.
career_player_stats_s careerStats(const MasterPlayer_s& m);
/// Whether the player's career is over: his retired flag (byte 56) is set.
bool careerPlayerRetired(const MasterPlayer_s& m);
/// The last season of the player's career segment as the screens show it.
/// The stored one is written when a season is wrapped up or he is let go,
/// so during Season Play a player still on his team's roster is also in the
/// season being played.
int careerLastSeason(const MasterPlayer_s& m);
