// When the streak and milestone records move: after each play, at the end of
// every quarter and of the game, and when a game is folded into the season.
#pragma once

#include "records/stats_records.h"

/// Yard checks of a ball carrier, passer or receiver in any game; `before`
/// is his yards in the game so far, `after` the same with this play.
void checkYardsRushingGameAchievements(int side, int slot, int before, int after);
void checkYardsPassingGameAchievements(int side, int slot, int before, int after);
void checkYardsReceivingGameAchievements(int side, int slot, int before, int after);
/// The same checks against the season record `S` of the side's team (season games).
void checkYardsRushingSeasonAchievements(int side, int slot, int before, int after,
                                         TeamFullStats_s& S);
void checkYardsPassingSeasonAchievements(int side, int slot, int before, int after,
                                         TeamFullStats_s& S);
void checkYardsReceivingSeasonAchievements(int side, int slot, int before, int after,
                                           TeamFullStats_s& S);

/// A pass attempt that was not intercepted extends the passer's streak.
void updateSeasonStreakWithoutInterceptions(int side, int slot, TeamFullStats_s& S);
/// A run or sack without a fumble extends the carrier's streak.
void updateSeasonStreakWithoutFumble(int side, int slot, TeamFullStats_s& S);
/// Side `O` scored a touchdown from scrimmage in a season game (kind 5 run, 6 pass).
void updateOffensiveTouchdownAchievements(int O, TeamFullStats_s& O_season,
                                          TeamFullStats_s& D_season, int kind);
/// Side `O` turned the ball over (result 2 or 12 a fumble, 14 an interception).
void updateSeasonAchievementsForOffensiveTurnover(int O, int slot, int result_code);

/// End of a quarter: the quarterly streaks of both sides.
void updateAchievementsAtEndOfQtr();
/// End of the game: the game streaks and game milestones of both sides.
void updateAchievementsAtEndOfGame();

/// Folds side `side`'s game record into its team's season record `S`.
void updateSeasonAchievements(int side, TeamFullStats_s& S);

/// Clears the notice flags of the achievement records after a play; returns `v`.
int checkForNotifications(int v);
