// Operations under failing and stopped writes: a directory's files as bytes,
// runs in a forked child (so the test process stays before them), and the
// all-or-nothing check of one operation at every write point it passes.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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

/// Runs the operation `op` (true when it says it saved) in a child with no
/// fault, then with ENOSPC at each of its write points and with EIO and a
/// stop at its first, middle and last (with KV_WRITE_FAULTS_ALL set, all
/// three at every point): a failed run says so and leaves the files of `dir`
/// byte for byte as before; a stopped one leaves them, once the journal is
/// played back, as before or as after. `check` then judges the files as
/// they stand. The files are as before at the end.
template <typename Op, typename Check>
void expect_all_or_nothing(const std::string& dir, Op op, Check check) {
    const Files before = files_in(dir);
    const long points = points_of(op);
    ASSERT_GT(points, 0) << "the operation failed with no fault";
    const Files after = files_in(dir);
    ASSERT_NE(differing(after, before), "");
    ASSERT_EQ(after.count("writeJournal"), 0u);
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

}  // namespace kvtest
