// Folding a finished game's statistics into the longer-lived records: the
// season statistics of both league teams, and in a career the teams' and
// the players' career totals and the teams' playoff records.
#pragma once

#include "records/stats_records.h"

/// Adds side `side`'s game statistics (`game.stats`) to the season record `S`
/// of its team, the achievements included. Only regular-season games count.
void update_team_stats(TeamFullStats_s& S, int side);

/// The career team sum, then the career player sum of side 0, then of side 1.
void updateCareerStatsFromGame();
/// The career totals of side `side`'s league team (`allTeams`).
void updateCareerTeamStatsFromGame(int side);
/// The career counts of side `side`'s players (`allPlayers`, through the
/// season's roster index of the team). The defensive linemen (slots 0-3)
/// add nothing: their blocks hold the whole line's figures.
void updateCareerIndStatsFromGame(int side);

/// Adds the season's playoff appearances, conference titles and
/// championships (standings marks) to every team's career records.
void updateCareerPlayoffRecords();
