// The season's two schedules: the fixed schedule of the league's calendar
// and the random schedule drawn over the divisions, both of 256 regular
// games in 17 weeks with one bye per team.
#pragma once

#include <cstdint>

#include "league/season_record.h"

constexpr int kMaxGamesPerWeek = 16;
constexpr int kRegularSeasonGames = 256;

/// The fixed schedule: per week up to 16 games {visitor, home}; {-1, -1} none.
extern const int8_t kFixedSchedule[kRegularWeeks][kMaxGamesPerWeek][2];
/// The random schedule's template: per week up to 16 entries {A, p, B, q}:
/// the team at position p of abstract division A visits the team at
/// position q of abstract division B; {-1, -1, -1, -1} none.
extern const int8_t kRandomTemplate[kRegularWeeks][kMaxGamesPerWeek][4];

/// The fixed schedule into `season` (by `build2015Schedule`); 640.
int buildThisYearsSchedule(new_season_s& season);
/// Weeks 0-16 of the fixed schedule, with the roster slot codes of every
/// statistics block; 640.
int build2015Schedule(new_season_s& season);
/// The random schedule: the divisions of each conference drawn into the
/// template's places; only the offence blocks get their slot codes; 640.
int buildRandomNflSchedule(new_season_s& season);

/// Roster slot code of each season statistics block (league roster order):
/// offence 0-13, defence 13-28, kicker 29, punter 32, kick returners 30-31,
/// punt returners 33-34.
int rosterSlotCodeOfBlock(int block);
