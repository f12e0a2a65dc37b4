// Whole games between two computer-coached teams of the shipped league,
// through the dispatcher from the opening kickoff to the end: games per
// second, and plays per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/core_hooks.h"
#include "core/file_layer.h"
#include "core/temp_directory.h"
#include "dispatch/computer_game.h"

namespace {

namespace fs = std::filesystem;

// The shipped data beside the program, and a scratch writable folder.
struct Folders {
    Folders() {
        fs::path exe = fs::read_symlink("/proc/self/exe");
        setSharedDataDirectory(
            (exe.parent_path() / ".." / "share" / "kelvorant").lexically_normal().string());
        dir = makeTemporaryDirectory("kelvorant-bench-");
        setWritableDirectory(dir);
    }
    ~Folders() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    std::string dir;
};

Folders& folders() {
    static Folders f;
    return f;
}

computer_game_options_s options(int64_t k) {
    computer_game_options_s o;
    o.seed = static_cast<uint32_t>(k + 1);
    o.home = 0;  // two teams of the shipped league
    o.visitor = 1;
    return o;
}

// Everything a game takes: the fresh start with the league read from its
// file, the game itself, and the save when it ends.
void BM_WholeGame(benchmark::State& state) {
    folders();
    int64_t k = 0, plays = 0;
    for (auto _ : state) {
        computer_game_s g = play_computer_game(options(k++));
        plays += g.plays;
        benchmark::DoNotOptimize(g);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(k), benchmark::Counter::kIsRate);
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
    state.counters["plays/game"] = static_cast<double>(plays) / static_cast<double>(k);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

// The game from the opening kickoff to the end, its save and the disk's
// syncs included (the fresh start and the league's reading are not timed).
void BM_GameFromKickoff(benchmark::State& state) {
    folders();
    int64_t k = 0, plays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start_computer_game(options(k++));
        state.ResumeTiming();
        computer_game_s g = finish_computer_game();
        plays += g.plays;
        benchmark::DoNotOptimize(g);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(k), benchmark::Counter::kIsRate);
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFromKickoff)->Unit(benchmark::kMillisecond);

// When the last play of the game being timed was decided.
std::chrono::steady_clock::time_point g_last_play;

void note_last_play() {
    g_last_play = std::chrono::steady_clock::now();
}

// The game alone: from the opening kickoff to its last play, the writes of
// its end not timed.
void BM_GameToItsLastPlay(benchmark::State& state) {
    folders();
    int64_t k = 0, plays = 0;
    for (auto _ : state) {
        start_computer_game(options(k++));
        void (*const observer)() = core_hooks.play_resolved;
        core_hooks.play_resolved = note_last_play;
        const auto start = std::chrono::steady_clock::now();
        g_last_play = start;
        computer_game_s g = finish_computer_game();
        core_hooks.play_resolved = observer;
        state.SetIterationTime(std::chrono::duration<double>(g_last_play - start).count());
        plays += g.plays;
        benchmark::DoNotOptimize(g);
    }
    state.counters["plays/game"] = static_cast<double>(plays) / static_cast<double>(k);
}
BENCHMARK(BM_GameToItsLastPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
