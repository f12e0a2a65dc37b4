#include "league/achievements.h"

void checkYardsRushingGameAchievements(int, int, int, int) {}
void checkYardsPassingGameAchievements(int, int, int, int) {}
void checkYardsReceivingGameAchievements(int, int, int, int) {}
void checkYardsRushingSeasonAchievements(int, int, int, int, TeamFullStats_s&) {}
void checkYardsPassingSeasonAchievements(int, int, int, int, TeamFullStats_s&) {}
void checkYardsReceivingSeasonAchievements(int, int, int, int, TeamFullStats_s&) {}
void updateSeasonStreakWithoutInterceptions(int, int, TeamFullStats_s&) {}
void updateSeasonStreakWithoutFumble(int, int, TeamFullStats_s&) {}
void updateOffensiveTouchdownAchievements(int, TeamFullStats_s&, TeamFullStats_s&, int) {}
void updateSeasonAchievementsForOffensiveTurnover(int, int, int) {}
void updateAchievementsAtEndOfQtr() {}
void updateAchievementsAtEndOfGame() {}
void updateSeasonAchievements(int, TeamFullStats_s&) {}
int checkForNotifications(int v) { return v; }
