// Streaks (so many quarters, games or plays in a row) and milestones (a
// season total or a single game crossing a mark) of a team and of its
// offensive players: the records' initial values, the operations that move
// them and the texts that describe them.
//
// G is a side's game record (team or player block of `game.stats`), S the
// same team's or player's block of the season record; S may be absent
// (null), which counts as a season without any streak or total.
#pragma once

#include <cstdint>
#include <string>

#include "records/league_records.h"
#include "records/stats_records.h"

/// Team streak kinds (records at +18768 of `TeamFullStats_s`).
enum teamStreaksValues : int {
    kStreakTdQuarters = 0,    ///< quarters with an offensive touchdown
    kStreakNoTdQuarters = 1,  ///< quarters without one
    kStreakTdGames = 2,       ///< games with an offensive touchdown
    kStreakNoTurnoverGames = 3,
    kStreakShutoutQuarters = 4,
    kStreakShutoutGames = 5,
    kStreakTakeawayGames = 6,
    kStreakDefScoreGames = 7,
};

/// Player streak kinds (records at +200 of an offensive block).
enum playerStreaksValues : int {
    kStreakRushTdGames = 0,
    kStreakPassTdGames = 1,
    kStreakCatchTdGames = 2,
    kStreakPassesNoInt = 3,      ///< a play streak, reported every 10 past 99
    kStreakCarriesNoFumble = 4,  ///< a play streak
    kStreak100RushGames = 5,
    kStreak100RecGames = 6,
    kStreak300PassGames = 7,
};

/// Team milestone kinds that the game moves (5, 6, 8 and 9 are never counted).
constexpr int kMilestoneShutouts = 0;
constexpr int kMilestoneTakeaways = 1;
constexpr int kMilestoneDefScores = 2;
constexpr int kMilestoneSpecialTeamsScores = 3;
constexpr int kMilestoneLateWins = 4;  ///< won in the fourth quarter or overtime
constexpr int kMilestoneShortTds = 7;  ///< touchdowns on plays of 19 yards or less
constexpr int kMilestoneShortTdsAllowed = 10;

/// Player milestone kinds: 0-4 season rushing yards 500-2500, 5-9 receiving
/// 500-2500, 10-15 passing 1000-6000, then games of a kind.
constexpr int kMilestoneRushYards = 0;
constexpr int kMilestoneRecYards = 5;
constexpr int kMilestonePassYards = 10;
constexpr int kMilestone100RushGames = 16;
constexpr int kMilestone100RecGames = 17;
constexpr int kMilestone300PassGames = 18;
constexpr int kMilestone4TdPassGames = 19;
constexpr int kMilestone3RushTdGames = 20;
constexpr int kMilestone3CatchTdGames = 21;

/// Player game milestone kinds (records at +456 of an offensive block).
constexpr int kGameMilestone4TdPasses = 0;
constexpr int kGameMilestone3RushTds = 1;
constexpr int kGameMilestone3CatchTds = 2;
constexpr int kGameMilestone100Rush = 3;
constexpr int kGameMilestone100Rec = 4;
constexpr int kGameMilestone300Pass = 5;
constexpr int kGameMilestoneTotalYards = 6;  ///< has a text, but nothing reaches it

/// State 92, the achievements of the game in progress.
constexpr int kInGameAchievementsState = 92;

/// The achievements screen's flag: 0 while it shows the game in progress, 1
/// after the game. The game-milestone texts take their verb from it.
extern int32_t gameOver;

/// Resets the achievement records of a team's game record (thresholds by kind).
void clearAchievements(TeamFullStats_s& stats);

/// A game streak moves at most once per game: extended (reported when the
/// season length reaches the threshold) or ended (reported when it was longer).
void extendTeamGameStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S);
void extendPlayerGameStreak(int kind, playerFullStats_s& G, playerFullStats_s* S);
void endTeamGameStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S);
void endPlayerGameStreak(int kind, playerFullStats_s& G, playerFullStats_s* S);
/// Quarterly streaks, counted by the current quarter of the game.
void extendTeamQuarterlyStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S);
void endTeamQuarterlyStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S);
/// Play streaks: one more play; reported past the threshold at every multiple of `step`.
void extendPlayerPlaysStreak(int kind, playerFullStats_s& G, playerFullStats_s* S, int step);
void endPlayerPlaysStreak(int kind, playerFullStats_s& G, playerFullStats_s* S);
/// A milestone reached in this game (once per game).
void extendTeamMilestone(int kind, TeamFullStats_s& G, TeamFullStats_s* S);
void extendPlayerSeasonMilestone(int kind, playerFullStats_s& G, playerFullStats_s* S);
/// A season figure crossing `mark` upwards reaches the milestone; dropping
/// back below it withdraws it.
void checkPlayerCrossingSeasonMilestone(int kind, int mark, int before, int after,
                                        playerFullStats_s& G, playerFullStats_s* S);
/// The same for a figure of this game alone.
void checkPlayerCrossingGameMilestone(int kind, int mark, int before, int after,
                                      playerFullStats_s& G);
/// A game figure reaching `mark` extends game streak `kind`; dropping back below withdraws it.
void checkPlayerExtendingSeasonMilestoneStreak(int kind, int mark, int before, int after,
                                               playerFullStats_s& G, playerFullStats_s* S);

/// Season lengths and totals including this game; 0 without G.
int teamSeasonStreakTotal(int kind, const TeamFullStats_s* G, const TeamFullStats_s* S);
int playerSeasonStreakTotal(int kind, const playerFullStats_s* G, const playerFullStats_s* S);
int teamSeasonMilestoneTotal(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S);
int playerSeasonMilestoneTotal(const playerFullStats_s* G, int kind, const playerFullStats_s* S);

/// The texts of an achievement; empty for a kind without one or without G.
std::string teamSeasonStreak(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S);
std::string teamSeasonMilestone(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S);
std::string playerSeasonStreak(const playerFullStats_s* G, int kind, const playerFullStats_s* S);
std::string playerSeasonMilestone(const playerFullStats_s* G, int kind, const playerFullStats_s* S);
std::string playerGameMilestone(const playerFullStats_s* G, int kind);

/// The player a statistics block names, or null: his slot in the side's
/// `team_s` when the block is one of `game.stats`, else his league index.
const player_s* stats_block_player(const playerFullStats_s& block);
/// "J Smith (QB), #12": the name as the achievement lines show it.
std::string achievement_player_name(const playerFullStats_s& block);
