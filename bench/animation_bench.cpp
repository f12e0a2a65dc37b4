// The play animation: frames built per second for the mix of plays that
// whole seeded games of the shipped league give (kickoffs, runs, passes,
// punts, field goals, tries and the plays the clock cut short). The target
// is one play's frames in under 0.2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "animation/animation_records.h"
#include "animation/frame_builder.h"
#include "animation/instant_replay.h"
#include "core/file_layer.h"
#include "core/temp_directory.h"
#include "dispatch/game_frames.h"
#include "records/game_record.h"

namespace {

namespace fs = std::filesystem;

/// The records of every play of four seeded games, as the play state wrote them.
const std::vector<play_display_s>& plays() {
    static const std::vector<play_display_s> records = [] {
        const std::string scratch = makeTemporaryDirectory("kelvorant-bench-");
        setSharedDataDirectory(KV_BENCH_SHARE_DIR);
        setWritableDirectory(scratch);
        std::vector<play_display_s> out;
        for (int k = 0; k < 4; ++k) {
            computer_game_options_s o;
            o.seed = static_cast<uint32_t>(900 + k);
            o.home = 3 * k;
            o.visitor = 3 * k + 17;
            animate_computer_game(o, [&out](int) { out.push_back(game.play_display); });
        }
        std::error_code ec;
        if (!scratch.empty()) fs::remove_all(scratch, ec);
        return out;
    }();
    return records;
}

/// A live build after each play, one play after the other.
void BM_PlayFrames(benchmark::State& state) {
    const std::vector<play_display_s>& records = plays();
    if (records.empty()) {
        state.SkipWithError("no plays: the shipped league is missing");
        return;
    }
    size_t i = 0;
    int64_t built = 0, frames = 0;
    for (auto _ : state) {
        game.play_display = records[i];
        i = (i + 1) % records.size();
        show_anim(0);
        frames += num_frames;
        ++built;
        benchmark::DoNotOptimize(frame[0][0]);
    }
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(built), benchmark::Counter::kIsRate);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/play"] = static_cast<double>(frames) / static_cast<double>(built);
}
BENCHMARK(BM_PlayFrames);

/// An instant replay: the live state saved, the record installed, the play
/// built and the live state put back.
void BM_InstantReplay(benchmark::State& state) {
    const std::vector<play_display_s>& records = plays();
    if (records.empty()) {
        state.SkipWithError("no plays: the shipped league is missing");
        return;
    }
    size_t i = 0;
    int64_t built = 0;
    for (auto _ : state) {
        game.play_display = records[i];
        i = (i + 1) % records.size();
        instant_replay(0);
        ++built;
        benchmark::DoNotOptimize(frame[0][0]);
    }
    state.counters["replays/s"] =
        benchmark::Counter(static_cast<double>(built), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InstantReplay);

}  // namespace

BENCHMARK_MAIN();
