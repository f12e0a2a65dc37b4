// Recording a finished game of the season schedule.
#pragma once

/// Records the current game in the season: scores, standings, statistics,
/// playoff marks and the review copy.
void updateSeasonWithCompletedGame();
