/*
 * Seeds the simulation, runs its work on a worker and turns the season record into results. The
 * schedule readers share one rule: a game is taken only from a row whose opponent is between 1 and
 * kNumTeams, which is the visitor's row, so the home side's row does not add it again. Seeding has
 * to come before the simulated work, because the generator's state lives in the global game
 * record.
 */
#include "sim/sim_seasons.h"

#include "core/file_layer.h"
#include "core/saved_games.h"
#include "league/sim_workers.h"
#include "records/game_record.h"

void seedSimulation(uint32_t seed) {
    game.random_state = seed;
    game.random_seed = seed;
    saved_game_clock = [] { return int32_t{0}; };
}

void runOnWorker(void (*body)(int), int arg) {
    // A false return means that no worker took the body, so it runs on the calling thread and
    // there is nothing to join.
    if (!startSimulationWorker(body, arg)) {
        body(arg);
        return;
    }
    // Nobody watches the progress here: the join returns as the body does.
    waitForSimulationWorker();
}

int seasonChampion(const new_season_s& s) {
    for (int t = 0; t < kNumTeams; ++t)
        if (s.standings[t].won_championship != 0) return t;
    return -1;
}

void writePlayoffs(JsonWriter& out, const new_season_s& s) {
    out.beginArray();
    for (int g = 256; g < kSeasonGames; ++g) {
        for (int w = kRegularWeeks; w < kSeasonWeeks; ++w) {
            for (int t = 0; t < kNumTeams; ++t) {
                const new_opp_s& slot = s.schedule[w][t];
                if (slot.opponent <= 0 || slot.opponent > kNumTeams || slot.game_number != g)
                    continue;
                out.beginObject();
                out.key("week").value(w);
                out.key("game").value(g);
                // Opponents are stored from 1 and teams from 0: opponent 8 in row 3 prints home 7
                // and visitor 3.
                out.key("home").value(slot.opponent - 1);
                out.key("visitor").value(t);
                out.key("home_score").value(static_cast<int>(slot.opp_points[5]));
                out.key("visitor_score").value(static_cast<int>(slot.points[5]));
                out.key("played").value(slot.played != 0);
                out.endObject();
            }
        }
    }
    out.endArray();
}

int recordedGames(const new_season_s& s) {
    int games = 0;
    for (int w = 0; w < kSeasonWeeks; ++w)
        for (int t = 0; t < kNumTeams; ++t) {
            const new_opp_s& slot = s.schedule[w][t];
            if (slot.opponent > 0 && slot.opponent <= kNumTeams && slot.played != 0) ++games;
        }
    return games;
}

void writeFileSizes(JsonWriter& out, const char* const* names, int count) {
    out.beginObject();
    for (int i = 0; i < count; ++i)
        out.key(names[i]).value(static_cast<int64_t>(fileSize(names[i])));
    out.endObject();
}
