// kelvorant-sim league: the shipped league as the game loads it.
#include "core/file_layer.h"
#include "core/league_file.h"
#include "league/divisions.h"
#include "sim/sim_common.h"

// Both option lists are empty, so only the options common to the commands, such as --dir and
// --share, are accepted.
int cmdLeague(int argc, char** argv, JsonWriter& out) {
    SimOptions options(argc, argv, 2, {}, {});
    setUpDirectories(options);
    loadCheckedLeague();

    out.beginObject();
    // Asked for after the load, when the file is known to have passed its check.
    out.key("file_bytes").value(static_cast<int64_t>(fileSize("2015_league")));
    out.key("players").value(static_cast<int64_t>(allPlayers.size()));
    out.key("colour_sets").value(kNumColourSets);
    out.key("teams").beginArray();
    for (int t = 0; t < kNumTeams; ++t) {
        out.beginObject();
        out.key("index").value(t);
        out.key("name").value(names[t]);
        out.key("abbr").value(abbrs[t]);
        out.key("division").value(findDivisionForTeam(t));
        out.key("roster").beginArray();
        // Each number is an index into allPlayers, so it can be checked against the players count
        // above.
        for (int k = 0; k < kRosterSize; ++k)
            out.value(static_cast<int64_t>(roster_entry(allTeams[t].h.roster, k)));
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return 0;
}
