// kelvorant-sim season: a whole single season with the playoffs, every game
// simulated through the state machine.
#include <memory>

#include "core/field_text.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/game_setup.h"
#include "league/leaders.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "league/standings.h"
#include "sim/sim_common.h"
#include "sim/sim_seasons.h"

namespace {

// The worker hands its body an int, which a single season has no use for.
void season_body(int) {
    simulateSeason(1);
}

// The top five of a player list by the column given; `value` picks the
// column's value of an entry.
void write_leaders(JsonWriter& out, const char* name, void (*compile)(int), int column, int value) {
    // Each compile function fills the same leaders table, so its rows must be written before the
    // next one is called.
    compile(column);
    out.key(name).beginArray();
    for (int i = 0; i < 5; ++i) {
        const leader_s& e = leaders[i];
        // A player number outside allPlayers ends the list, which can thus hold fewer than five.
        // The sign is tested first, as a negative number cast to size_t would become a huge one.
        if (e.player < 0 || static_cast<size_t>(e.player) >= allPlayers.size()) break;
        const player_s& p = allPlayers[e.player].p;
        out.beginObject();
        out.key("player").value(e.player);
        out.key("name").value(field_text(p.c.first_name) + " " + field_text(p.c.last_name));
        out.key("team").value(e.team);
        out.key("value").value(e.c[value]);
        out.endObject();
    }
    out.endArray();
}

}  // namespace

// Creates, saves and plays one season, then prints it from memory. The check for saved play comes
// before the load, which can write into the directory.
int cmdSeason(int argc, char** argv, JsonWriter& out) {
    SimOptions options(argc, argv, 2, {"seed", "quarter-length"}, {"random-schedule", "replace"});
    const int64_t seed = options.integer("seed", 0, 4294967295LL);
    const int quarters = static_cast<int>(options.integer("quarter-length", 0, 3, 0));
    setUpDirectories(options);
    refuseToReplaceSavedPlay(options);
    // Stays open until the season is over, so a write that fails during play is reported by the
    // finish() after the worker. loadCheckedLeague opens another SimWrites inside this one, so the
    // two are nested.
    SimWrites writes;
    loadCheckedLeague();
    init_startup();
    seedSimulation(static_cast<uint32_t>(seed));

    curr_season.career_flag = 0;
    // The first argument chooses the schedule: 1 for a random one, 0 for the fixed one.
    if (createSeasonFile(options.has("random-schedule") ? 1 : 0, 1) != 1) writes.finish();
    // Set after the season is created and before it is saved, so the file carries the chosen
    // length.
    curr_season.qtr_length_option = static_cast<uint8_t>(quarters);
    actuallySaveSeason();
    // Set before the worker starts, so the flag is already up when the season's code first looks
    // at it.
    simulatingSeasonThread.store(1, std::memory_order_release);
    runOnWorker(season_body, 0);
    writes.finish();

    // A reference to the live season, not a copy: nothing may change it while the results are
    // written.
    const new_season_s& s = curr_season;
    out.beginObject();
    out.key("seed").value(seed);
    out.key("random_schedule").value(options.has("random-schedule"));
    out.key("games").value(recordedGames(s));
    out.key("week").value(static_cast<int>(s.week));
    out.key("standings").beginArray();
    for (int t = 0; t < kNumTeams; ++t) {
        const season_standing_s st = s.standings[t];
        out.beginObject();
        out.key("team").value(t);
        out.key("w").value(static_cast<int>(st.wins));
        out.key("l").value(static_cast<int>(st.losses));
        out.key("t").value(static_cast<int>(st.ties));
        out.key("pf").value(s.stats[t].own.points);
        out.key("pa").value(s.stats[t].opp.points);
        // The mask keeps the low eight bits, so a stored -1 is printed as 255.
        out.key("playoff_result").value(st.playoff_result & 0xff);
        out.endObject();
    }
    out.endArray();
    // Each conference's seeds 1-4 (division winners), then its two wild cards.
    out.key("seeds").beginArray();
    for (int c = 0; c < 2; ++c) {
        // Six team numbers a conference, so seed n is at position n - 1 and the wild cards are at
        // positions 4 and 5.
        out.beginArray();
        for (int k = 0; k < 4; ++k) out.value(static_cast<int>(s.division_winners[c][k]));
        for (int k = 0; k < 2; ++k) out.value(static_cast<int>(s.wild_cards[c][k]));
        out.endArray();
    }
    out.endArray();
    out.key("playoffs");
    writePlayoffs(out, s);
    out.key("champion").value(seasonChampion(s));
    out.key("leaders").beginObject();
    // The first number is the column to rank by and the second the column to print. They are equal
    // here, so the printed values are the ones that decided the order.
    write_leaders(out, "passing_yards", compile_passing_leaders, 3, 3);
    write_leaders(out, "rushing_yards", compile_rushing_leaders, 1, 1);
    write_leaders(out, "receiving_yards", compile_receiving_leaders, 1, 1);
    out.endObject();
    // The count passed to writeFileSizes must match this array.
    const char* const files[] = {"singleSeason"};
    out.key("files");
    writeFileSizes(out, files, 1);
    out.endObject();
    return 0;
}
