// The achievement rows of the game and season screens: the lines of the
// achievement lists (league/achievement_lists.h) turned into full-width
// panels with one label each, alternating backgrounds, added downward from a
// running y; and the team and week header banners.
#pragma once

#include "engine/node.h"
#include "league/achievement_lists.h"
#include "records/stats_records.h"

/// Row height, banner height and text inset for the current device class.
achievement_row_metrics_s achievementRowMetrics();

/// The rows of a game outside the season; returns the new y.
float addGameAchievements(kv::Node* list, const TeamFullStats_s& G, float& y);
/// The rows of a season game; S is the team's season record, or null once
/// the game has been recorded. Returns the new y.
float addGameAchievementsForSeasonGame(kv::Node* list, const TeamFullStats_s& G,
                                       const TeamFullStats_s* S, float& y, int mode);
/// A banner in the side's colours with its team name at x.
void addTeamHeader(kv::Node* list, int side, float x, float& y);
/// The same banner reading "Week %d, vs %s" with the other side's team name.
void addWeekHeader(kv::Node* list, int week, int side, float x, float& y);
