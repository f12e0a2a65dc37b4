// Operations under failing and stopped writes: a directory's files as bytes,
// runs in a forked child (so the test process stays before them), and the
// all-or-nothing check of one operation at every write point it passes.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/file_layer.h"
#include "support/test_support.h"

namespace kvtest {

using Files = std::map<std::string, std::vector<uint8_t>>;

/// Every regular file of `dir` by name (folders are left out).
inline Files files_in(const std::string& dir) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = read_bytes(e.path());
    return out;
}

/// The names of the files that differ between `a` and `b` ("" when none),
/// so that a failed comparison names them instead of printing their bytes.
inline std::string differing(const Files& a, const Files& b) {
    std::string out;
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        if (it == b.end() || it->second != bytes) out += name + " ";
    }
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) out += name + " ";
    return out;
}

/// Makes the files of `dir` exactly `files` again.
inline void put_back(const std::string& dir, const Files& files) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) write_bytes(std::filesystem::path(dir) / name, bytes);
}

/// What a forked run of `body` ended with: its exit code, or -signal.
template <typename Body>
int in_child(Body body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// The write points `body` passes, counted in a child; 0 when it failed.
template <typename Body>
long points_of(Body body) {
    int ends[2];
    if (pipe(ends) != 0) return 0;
    in_child([&ends, &body] {
        const long start = writePointCount();
        const long n = body() ? writePointCount() - start : 0;
        return write(ends[1], &n, sizeof n) == sizeof n ? 0 : 1;
    });
    long n = 0;
    if (read(ends[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) n = 0;
    close(ends[0]);
    close(ends[1]);
    return n;
}

/// The files of a directory before and after a fault-free run of an
/// operation, and the write points the run passed.
struct FaultFreeRun {
    Files before, after;
    long points = 0;
};

/// Runs `op` (true when it says it saved) in a child with no fault: it must
/// save, change the files of `dir` and end its operation.
template <typename Op>
void run_without_fault(const std::string& dir, Op op, FaultFreeRun& run) {
    run.before = files_in(dir);
    run.points = points_of(op);
    ASSERT_GT(run.points, 0) << "the operation failed with no fault";
    run.after = files_in(dir);
    ASSERT_NE(differing(run.after, run.before), "");
    ASSERT_EQ(run.after.count("writeJournal"), 0u);
}

/// Runs the operation `op` (true when it says it saved) in a child with no
/// fault, then with ENOSPC at each of its write points and with EIO and a
/// stop at its first, middle and last (with KV_WRITE_FAULTS_ALL set, all
/// three at every point): a failed run says so and leaves the files of `dir`
/// byte for byte as before; a stopped one leaves them, once the journal is
/// played back, as before or as after. `check` then judges the files as
/// they stand. The files are as before at the end.
template <typename Op, typename Check>
void expect_all_or_nothing(const std::string& dir, Op op, Check check) {
    FaultFreeRun run;
    run_without_fault(dir, op, run);
    if (::testing::Test::HasFatalFailure()) return;
    const Files& before = run.before;
    const Files& after = run.after;
    const long points = run.points;
    constexpr int kSaved = 0, kTold = 3;
    auto faulted = [&op](long k, WriteFault fault) {
        return in_child([&op, k, fault] {
            setWriteFault(k, fault);
            return op() ? kSaved : kTold;
        });
    };
    const bool every = std::getenv("KV_WRITE_FAULTS_ALL") != nullptr;
    std::vector<long> all, spread = {1L, (points + 1) / 2, points};
    for (long k = 1; k <= points; ++k) all.push_back(k);
    const struct {
        WriteFault fault;
        const char* what;
        const std::vector<long>& ks;
    } kinds[] = {
        {WriteFault::kNoSpace, "no space", all},
        {WriteFault::kIoError, "an I/O error", every ? all : spread},
        {WriteFault::kStop, "stopped", every ? all : spread},
    };
    long runs = 0, stops_before = 0;
    for (const auto& kind : kinds) {
        for (long k : kind.ks) {
            ++runs;
            SCOPED_TRACE(std::string(kind.what) + " at write point " + std::to_string(k) + " of " +
                         std::to_string(points));
            put_back(dir, before);
            const bool stop = kind.fault == WriteFault::kStop;
            EXPECT_EQ(faulted(k, kind.fault), stop ? -SIGKILL : kTold);
            setWritableDirectory(dir);  // plays back a stopped run's journal
            const Files now = files_in(dir);
            if (stop) {
                stops_before += now == before ? 1 : 0;
                EXPECT_TRUE(now == before || now == after)
                    << "before: " << differing(now, before) << "after: " << differing(now, after);
            } else {
                EXPECT_EQ(differing(now, before), "");
            }
            check();
        }
    }
    std::printf("write points %ld: %ld faulted runs, %ld of %zu stops left the files as before\n",
                points, runs, stops_before, kinds[2].ks.size());
    put_back(dir, before);
    setWritableDirectory(dir);
}

template <typename Op>
void expect_all_or_nothing(const std::string& dir, Op op) {
    expect_all_or_nothing(dir, op, [] {});
}

/// The write points tried of an operation that passes `points`: every one
/// under KV_WRITE_FAULTS_ALL=1, else the first, the last and two between.
inline std::vector<long> points_to_try(long points) {
    std::set<long> ks;
    if (std::getenv("KV_WRITE_FAULTS_ALL") != nullptr) {
        for (long k = 1; k <= points; ++k) ks.insert(k);
    } else {
        for (long k : {1L, points / 3, 2 * points / 3, points})
            if (k >= 1 && k <= points) ks.insert(k);
    }
    return {ks.begin(), ks.end()};
}

/// Runs the operation `op` (true when it says it saved) as
/// `expect_all_or_nothing` does, with ENOSPC, EIO and a stop at each point
/// of `points_to_try`. A failed run must say so and leave its records as its
/// files hold them (`agrees`, asked in the run's own process, of a saved run
/// too), the files as before; a stopped one leaves them as before or as after. Prints the
/// figures of the runs under `what`; the files are as before at the end.
template <typename Op, typename Agrees>
void expect_whole_under_faults(const std::string& what, const std::string& dir, Op op,
                               Agrees agrees) {
    const auto start = std::chrono::steady_clock::now();
    FaultFreeRun run;
    run_without_fault(
        dir, [&op, &agrees] { return op() && agrees(); }, run);
    if (::testing::Test::HasFatalFailure()) return;
    const Files& before = run.before;
    const Files& after = run.after;
    const long points = run.points;
    constexpr int kSaved = 0, kTold = 3, kMixed = 4;
    const struct {
        WriteFault fault;
        const char* name;
    } kinds[] = {{WriteFault::kNoSpace, "no space"},
                 {WriteFault::kIoError, "I/O error"},
                 {WriteFault::kStop, "stopped"}};
    std::map<std::string, int> outcomes;
    const std::vector<long> ks = points_to_try(points);
    for (long k : ks) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + " at write point " + std::to_string(k) + " of " +
                         std::to_string(points));
            put_back(dir, before);
            const int ended = in_child([&op, &agrees, k, &kind] {
                setWriteFault(k, kind.fault);
                if (op()) return kSaved;
                return agrees() ? kTold : kMixed;
            });
            setWritableDirectory(dir);  // plays back a stopped run's journal
            const Files now = files_in(dir);
            const bool as_before = now == before;
            if (kind.fault == WriteFault::kStop) {
                EXPECT_EQ(ended, -SIGKILL);
                EXPECT_TRUE(as_before || now == after)
                    << "before: " << differing(now, before) << "after: " << differing(now, after);
                ++outcomes[std::string("stopped, files as ") + (as_before      ? "before"
                                                                : now == after ? "after"
                                                                               : "neither")];
            } else {
                EXPECT_EQ(ended, kTold);
                EXPECT_EQ(differing(now, before), "");
                ++outcomes[std::string(kind.name) +
                           (ended == kTold && as_before ? ", told, files as before" : ", wrong")];
            }
        }
    }
    put_back(dir, before);
    setWritableDirectory(dir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %ld write points, %zu tried, %zu runs, %.1f s\n", what.c_str(), points,
                ks.size(), ks.size() * std::size(kinds), seconds);
    for (const auto& [outcome, runs] : outcomes) std::printf("  %s: %d\n", outcome.c_str(), runs);
}

}  // namespace kvtest
