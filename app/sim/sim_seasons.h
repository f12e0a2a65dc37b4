// What the season and career subcommands share: a seeded start, a season's
// results as JSON, and a worker run watched the way a screen watches it.
#pragma once

#include <cstdint>

#include "league/season_record.h"
#include "sim/json_writer.h"

/// Seeds the game's random generator and fixes the saved-games clock, so a
/// seeded run writes the same bytes every time.
void seedSimulation(uint32_t seed);
/// Runs `body(arg)` on a simulation worker and polls its flags every 10 ms
/// until it is done, as a screen polls them; the worker is joined.
void runOnWorker(void (*body)(int), int arg);
/// The champion of a season (its team with the championship mark), or -1.
int seasonChampion(const new_season_s& season);
/// The season's playoff games, weeks 17-20, by game number.
void writePlayoffs(JsonWriter& out, const new_season_s& season);
/// The number of recorded games of a season.
int recordedGames(const new_season_s& season);
/// The sizes of the named files of the writable directory.
void writeFileSizes(JsonWriter& out, const char* const* names, int count);
