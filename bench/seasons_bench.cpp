// A whole season with the playoffs (267 games and the season-file writes
// they make) and a whole career year, each from a fresh start in a scratch
// directory. The counters give the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/temp_directory.h"
#include "dispatch/game_setup.h"
#include "dispatch/records_reset.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/season_recording.h"
#include "league/sim_workers.h"
#include "league/simulation.h"

namespace {

namespace fs = std::filesystem;

// A scratch writable directory over the build's shipped data, the league loaded.
class Scratch {
  public:
    Scratch() {
        dir_ = makeTemporaryDirectory("kelvorant-bench-");
        reset_all_records();
        setSharedDataDirectory(KV_BENCH_SHARE_DIR);
        setWritableDirectory(dir_);
        loadNonCareerLeague();
        init_startup();
        saved_game_clock = [] { return int32_t{0}; };
        game.random_state = 2015;
        game.random_seed = 2015;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void new_career() {
    curr_season.career_flag = 1;
    career_s record{};
    record.user_team = 7;
    CareerManager::createNewCareerFrom(record);
    createSeasonFile(0, 1);
    seasonViewing = 0;
}

// Records the rest of the season without playing it: the home sides win.
void record_rest_of_season() {
    for (int guard = 0; guard < 40 && determineScheduleWeek(1) == 0; ++guard) {
        const int w = curr_season.week;
        for (int t = 0; t < kNumTeams; ++t) {
            const new_opp_s& slot = curr_season.schedule[w][t];
            if (slot.opponent <= 0 || slot.opponent > kNumTeams || slot.played != 0) continue;
            game.season_game = 1;
            game.week = static_cast<uint8_t>(w);
            game.team_idx[0] = static_cast<int16_t>(slot.opponent - 1);
            game.team_idx[1] = static_cast<int16_t>(t);
            game.stats[0].own.points = 21;
            game.stats[1].own.points = 7;
            sim_mode = kSimWeek;
            updateSeasonWithCompletedGame();
        }
    }
    sim_mode = kSimNone;
}

void BM_SeasonWithPlayoffs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scratch scratch;
            curr_season.career_flag = 0;
            createSeasonFile(0, 1);
            state.ResumeTiming();
            simulatingSeasonThread.store(1);
            simulateSeason(1);
            state.PauseTiming();
            if (determineScheduleWeek(1) != 1) state.SkipWithError("the season did not finish");
        }
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_SeasonWithPlayoffs)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The whole-year worker started in Season Play: the season with its
// playoffs and wrap-up, the offseason, the draft and the preseason.
void BM_CareerYearFromSeasonPlay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scratch scratch;
            new_career();
            state.ResumeTiming();
            simulatingSeasonThread.store(1);
            simulatingCareerThread.store(1);
            // As the hub's worker runs it: the year's writes one operation.
            beginFileOperation();
            simCareerThread(4);
            if (!endFileOperation()) state.SkipWithError("the year's writes failed");
            state.PauseTiming();
            if (curr_career.seasons_completed != 1 || curr_career.phase != kPhaseSeasonPlay)
                state.SkipWithError("the year did not come round");
        }
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_CareerYearFromSeasonPlay)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The whole-year worker started in the offseason: draft and preseason to
// the next season's play, no game.
void BM_CareerYearFromOffseason(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scratch scratch;
            new_career();
            record_rest_of_season();
            CareerManager::wrapUpSeason();
            state.ResumeTiming();
            simulatingSeasonThread.store(1);
            simulatingCareerThread.store(1);
            // As the hub's worker runs it: the year's writes one operation.
            beginFileOperation();
            simCareerThread(4);
            if (!endFileOperation()) state.SkipWithError("the year's writes failed");
            state.PauseTiming();
            if (curr_career.phase != kPhaseSeasonPlay)
                state.SkipWithError("the year did not come round");
        }
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_CareerYearFromOffseason)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
