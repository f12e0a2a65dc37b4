#include "league/game_stats.h"

void init_stats(int, const team_s&, TeamFullStats_s&) {}
void update_stats(int) {}
void update_plays_called() {}
void endShutout(int) {}
side_totals_s side_totals(int) { return side_totals_s{}; }
