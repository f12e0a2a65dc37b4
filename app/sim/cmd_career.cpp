// kelvorant-sim career: a new career run through whole years (season with
// playoffs, offseason, draft, preseason) by the career hub's worker.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/game_setup.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/draft_pool.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "sim/sim_common.h"
#include "sim/sim_seasons.h"

namespace {

// The whole year from Season Play, as the hub's "Everything!" starts it.
void start_career(int team, int quarters) {
    // The career and season records are filled in memory first and saved at the end, all inside
    // one SimWrites.
    curr_season.career_flag = 1;
    career_s record{};
    record.user_team = static_cast<int8_t>(team);
    copyField(record.first_name, sizeof record.first_name, "Sim", 3);
    copyField(record.last_name, sizeof record.last_name, "Coach", 5);
    // Opened before the first call that may write a file. If something throws on the way, its
    // destructor still ends the file operation.
    SimWrites writes;
    CareerManager::createNewCareerFrom(record);
    // As the new coach's screen does: the first season's file, fixed schedule.
    if (createSeasonFile(0, 1) != 1) writes.finish();
    seasonViewing = 0;
    // The quarter length is kept in both the career and the season record, so both are set. This
    // has to come before writeCareer and actuallySaveSeason, or the saved files would carry the
    // old value.
    curr_career.qtr_length_option = static_cast<uint8_t>(quarters);
    curr_season.qtr_length_option = static_cast<uint8_t>(quarters);
    writeCareer();
    actuallySaveSeason();
    // Throws DataError when a write failed, so no year is simulated on top of a career that was
    // not fully saved.
    writes.finish();
}

// Lists the drafted players in pick order. The vector holds pointers into draftPool, so the pool
// must not change until the list is written.
void write_draft(JsonWriter& out) {
    std::vector<const Draftee*> picks;
    for (const Draftee& d : DraftPoolManager::draftPool)
        if (d.round != -1) picks.push_back(&d);
    // A round of -1 keeps a draftee out of the list, and the rest are ordered by overall pick.
    // Because the sort is stable, equal overall numbers would stay in pool order and the output
    // stays repeatable.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Draftee* a, const Draftee* b) { return a->overall < b->overall; });
    out.beginArray();
    for (const Draftee* d : picks) {
        out.beginObject();
        out.key("round").value(d->round);
        out.key("overall").value(static_cast<int>(d->overall));
        out.key("team").value(d->team);
        out.key("position").value(DrafteeManager::shortPositionText(d->position_type));
        out.endObject();
    }
    out.endArray();
}

// Whether every roster entry of the league teams and of the season names a
// league player.
bool rosters_valid() {
    // A roster entry is an index into allPlayers, so it must be below the list's size: with 2000
    // players the highest valid entry is 1999. The season keeps its own rosters beside those of
    // the teams, and one bad entry in either gives false.
    for (int t = 0; t < kNumTeams; ++t)
        for (int k = 0; k < kRosterSize; ++k)
            if (roster_entry(allTeams[t].h.roster, k) >= allPlayers.size() ||
                roster_entry(curr_season.roster[t], k) >= allPlayers.size())
                return false;
    return true;
}

}  // namespace

// The directory is checked for saved play before anything is loaded, because loading can already
// write the league file there. The generator is seeded after init_startup and before the career is
// created, so whatever the creation draws comes from the given seed.
int cmdCareer(int argc, char** argv, JsonWriter& out) {
    SimOptions options(argc, argv, 2, {"seed", "team", "years", "quarter-length"}, {"replace"});
    // The upper limit is the largest 32-bit unsigned number, so the cast at seedSimulation loses
    // nothing.
    const int64_t seed = options.integer("seed", 0, 4294967295LL);
    const int team = static_cast<int>(options.integer("team", 0, kNumTeams - 1));
    const int years = static_cast<int>(options.integer("years", 1, 50));
    const int quarters = static_cast<int>(options.integer("quarter-length", 0, 3, 0));
    setUpDirectories(options);
    refuseToReplaceSavedPlay(options);
    loadCheckedLeague();
    init_startup();
    seedSimulation(static_cast<uint32_t>(seed));
    start_career(team, quarters);

    out.beginObject();
    out.key("seed").value(seed);
    out.key("team").value(team);
    out.key("years").beginArray();
    for (int y = 0; y < years; ++y) {
        // Read before the worker runs, since the count may have moved on by the time the finished
        // season is looked up by this index.
        const int season = curr_career.seasons_completed;
        simulatingSeasonThread.store(1, std::memory_order_release);
        simulatingCareerThread.store(1, std::memory_order_release);
        SimWrites writes;
        runOnWorker(simCareerThread, 4);
        // The file operation is closed before the season is read back. A failed save therefore
        // ends the command here and cannot pass off an older record as this year's result.
        writes.finish();

        // The season just finished, read back from the career's file (its
        // record: the reviews are not printed).
        auto finished = std::make_unique<new_season_s>();
        // When the record cannot be read, the year is still listed, with champion -1 and 0 games,
        // so each year's object has the same members.
        const bool read = readSeasonRecord(season, *finished) == 1;
        const season_standing_s user = finished->standings[team];
        out.beginObject();
        out.key("season").value(season);
        // The index counts from the career's first year: with first_year 2015, season 2 is the
        // year 2017.
        out.key("year").value(curr_career.first_year + season);
        out.key("champion").value(read ? seasonChampion(*finished) : -1);
        out.key("games").value(read ? recordedGames(*finished) : 0);
        out.key("user_record").beginArray();
        out.value(static_cast<int>(user.wins));
        out.value(static_cast<int>(user.losses));
        out.value(static_cast<int>(user.ties));
        out.endArray();
        // From here on the values come from memory as the worker left it, after the whole year,
        // while those above describe the finished season from its file.
        out.key("career_record").beginArray();
        out.value(static_cast<int>(allTeams[team].career_wlt[0]));
        out.value(static_cast<int>(allTeams[team].career_wlt[1]));
        out.value(static_cast<int>(allTeams[team].career_wlt[2]));
        out.endArray();
        out.key("seasons_completed").value(static_cast<int>(curr_career.seasons_completed));
        out.key("phase").value(CareerManager::phaseString(false));
        out.key("week").value(static_cast<int>(curr_season.week));
        out.key("draft_picks");
        write_draft(out);
        out.key("players").value(static_cast<int64_t>(allPlayers.size()));
        // Reported as a result only: a false here does not change the exit code.
        out.key("rosters_valid").value(rosters_valid());
        out.key("files");
        writeFileSizes(out, careerFileNames, kCareerFileCount);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return 0;
}
