// kelvorant-sim with its k-th write point (a write, flush, sync, rename or
// link of the file layer) failing with ENOSPC or EIO, or the process killed
// there. `career --years 1` is two operations, the new career and a whole
// year (season, playoffs, wrap-up, offseason, draft, preseason): whatever k,
// a failure is reported naming the file, and the directory then holds the
// files as they were before or after an operation, never a mix.
//
// The fast run tries a spread of k; KV_WRITE_FAULTS_ALL=1 tries every k.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <set>

#include "support/test_support.h"

using namespace kvtest;
namespace fs = std::filesystem;

namespace {

constexpr char kYear[] = "career --seed 5 --team 3 --years 1";

using Files = std::map<std::string, std::vector<uint8_t>>;

Files files_in(const fs::path& dir) {
    Files out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = read_bytes(e.path());
    return out;
}

CommandResult run_sim(const std::string& fault, const fs::path& dir,
                      const std::string& command = kYear) {
    return run_command("KELVORANT_WRITE_FAULT=" + fault + " timeout 300 " +
                       (bin_dir() / "kelvorant-sim").string() + " " + command + " --dir " +
                       dir.string() + " 2>&1 >/dev/null");
}

// Write points of the whole run, as the program counts them.
long write_points() {
    TempDir dir;
    const CommandResult r = run_sim("count", dir.path());
    const size_t at = r.out.find("write points: ");
    if (r.status != 0 || at == std::string::npos) return 0;
    return std::atol(r.out.c_str() + at + 14);
}

struct Outcome {
    long k;
    std::string fault;
    int status;
    std::string said;
    int state;  // 0 before the career, 1 after its start, 2 after the year; -1 a mix
};

// The states the directory may hold: before the career (the shipped league
// alone, copied before the first operation), after its start, after the year.
struct States {
    Files before, started, year;
    int which(const Files& f) const {
        if (f.empty() || f == before) return 0;
        if (f == started) return 1;
        if (f == year) return 2;
        return -1;
    }
};

Outcome run_fault(long k, const std::string& kind, const States& states) {
    TempDir dir;
    const CommandResult r = run_sim(std::to_string(k) + ":" + kind, dir.path());
    // A stopped run's journal is played back when the directory is next
    // opened, as either program does first.
    if (run_sim("0:stop", dir.path(), "league").status != 0) return Outcome{k, kind, -1, "", -1};
    return Outcome{k, kind, r.status, r.out, states.which(files_in(dir.path()))};
}

}  // namespace

TEST(SimWriteFaults, EveryFailedOrStoppedWriteLeavesAWholeStateAndIsReported) {
    const long points = write_points();
    ASSERT_GT(points, 100);

    // The states: the whole run, and the run whose last write point (the
    // year's closing sync) fails, which leaves the career as started.
    States states;
    {
        TempDir dir;
        ASSERT_EQ(run_sim("0:nospace", dir.path()).status, 0);
        states.year = files_in(dir.path());
    }
    {
        TempDir dir;
        ASSERT_EQ(run_sim(std::to_string(points) + ":nospace", dir.path()).status, 1);
        states.started = files_in(dir.path());
        ASSERT_EQ(states.started.count("careerSeasons"), 1u);
        ASSERT_EQ(states.started.count("draftPool"), 0u);
        states.before = {{"2015_league", states.started.at("2015_league")}};
    }
    ASSERT_NE(states.started, states.year);

    std::vector<long> ks;
    if (std::getenv("KV_WRITE_FAULTS_ALL") != nullptr) {
        for (long k = 1; k <= points; ++k) ks.push_back(k);
    } else {
        for (long k : {1L, points / 3, points - 3, points}) ks.push_back(k);
    }
    const std::vector<std::string> kinds = {"nospace", "eio", "stop"};

    // Six runs at a time: each is its own process and directory.
    std::vector<Outcome> outcomes;
    std::vector<std::future<Outcome>> running;
    auto collect = [&] {
        for (auto& f : running) outcomes.push_back(f.get());
        running.clear();
    };
    for (long k : ks) {
        for (const std::string& kind : kinds) {
            running.push_back(
                std::async(std::launch::async, run_fault, k, kind, std::cref(states)));
            if (running.size() == 6) collect();
        }
    }
    collect();

    std::map<std::string, std::map<int, int>> tally;  // kind -> state -> runs
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE("k " + std::to_string(o.k) + " " + o.fault + ": " + o.said);
        ++tally[o.fault][o.state];
        // Before or after the start; the year never lands with a write missing.
        EXPECT_TRUE(o.state == 0 || o.state == 1);
        if (o.fault == "stop") {
            EXPECT_NE(o.status, 0);
        } else {
            EXPECT_EQ(o.status, 1);
            EXPECT_NE(o.said.find("kelvorant-sim career: cannot write '"), std::string::npos);
            EXPECT_NE(
                o.said.find(o.fault == "eio" ? "Input/output error" : "No space left on device"),
                std::string::npos);
        }
    }
    for (const auto& [kind, states_seen] : tally) {
        std::string line = kind + ":";
        for (const auto& [state, runs] : states_seen)
            line += " state " + std::to_string(state) + " x" + std::to_string(runs);
        std::printf("write points %ld, %s\n", points, line.c_str());
    }
}
