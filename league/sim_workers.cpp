#include "league/sim_workers.h"

#include <mutex>
#include <system_error>
#include <thread>

#include "core/file_layer.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "records/career_record.h"

std::atomic<uint8_t> simulatingWeekThread{0};
std::atomic<uint8_t> simulatingSeasonThread{0};
std::atomic<uint8_t> simulatingCareerThread{0};

namespace {

std::atomic<int8_t> g_week{0};
std::atomic<int8_t> g_phase{0};
std::atomic<int8_t> g_round{0};
std::atomic<bool> g_stop{false};
// Set by the worker when its body has returned; a finished worker is joined.
std::atomic<bool> g_finished{true};
// Whether the last worker's writes all reached the disk.
std::atomic<bool> g_saved{true};

// The one worker thread at a time. It is started and joined from the
// engine's main thread; the mutex keeps a join at exit and a poll's join apart.
std::mutex g_worker_mutex;
// A worker still unjoined when the program ends (its body returned just
// after the last poll) is joined here rather than ending the program.
struct WorkerThread {
    std::thread thread;
    ~WorkerThread() {
        if (!thread.joinable()) return;
        g_stop.store(true, std::memory_order_release);
        thread.join();
    }
};
WorkerThread g_worker_holder;
std::thread& g_worker = g_worker_holder.thread;

}  // namespace

void reset_sim_worker_records() {
    simulatingWeekThread.store(0);
    simulatingSeasonThread.store(0);
    simulatingCareerThread.store(0);
    g_week.store(0);
    g_phase.store(0);
    g_round.store(0);
    g_stop.store(false);
    g_saved.store(true);
}

void publishSimulationProgress() {
    g_week.store(curr_season.week, std::memory_order_release);
    g_phase.store(curr_career.phase, std::memory_order_release);
    g_round.store(static_cast<int8_t>(draftInfo.round), std::memory_order_release);
}

SimulationProgress simulationProgress() {
    SimulationProgress p;
    p.week = g_week.load(std::memory_order_acquire);
    p.phase = g_phase.load(std::memory_order_acquire);
    p.draft_round = g_round.load(std::memory_order_acquire);
    return p;
}

bool simulationRunning() {
    return simulatingWeekThread.load(std::memory_order_acquire) != 0 ||
           simulatingSeasonThread.load(std::memory_order_acquire) != 0 ||
           simulatingCareerThread.load(std::memory_order_acquire) != 0;
}

bool startSimulationWorker(void (*body)(int), int arg) {
    std::lock_guard<std::mutex> lock(g_worker_mutex);
    if (g_worker.joinable()) {
        if (!g_finished.load(std::memory_order_acquire)) return false;
        g_worker.join();
    }
    publishSimulationProgress();
    g_stop.store(false, std::memory_order_relaxed);
    g_finished.store(false, std::memory_order_relaxed);
    try {
        // A worker's writes are one file operation: all of them, or (a
        // write failed) none, the files put back as they were.
        g_worker = std::thread([body, arg] {
            beginFileOperation();
            body(arg);
            g_saved.store(endFileOperation(), std::memory_order_relaxed);
            g_finished.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No worker will clear the flags the caller set: the overlay must go.
        g_finished.store(true, std::memory_order_relaxed);
        simulatingWeekThread.store(0, std::memory_order_release);
        simulatingSeasonThread.store(0, std::memory_order_release);
        simulatingCareerThread.store(0, std::memory_order_release);
        return false;
    }
    return true;
}

void joinFinishedSimulationWorker() {
    if (!g_finished.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(g_worker_mutex);
    if (g_worker.joinable()) g_worker.join();
}

void waitForSimulationWorker() {
    std::lock_guard<std::mutex> lock(g_worker_mutex);
    if (g_worker.joinable()) g_worker.join();
}

void joinAllSimulationWorkers() {
    std::lock_guard<std::mutex> lock(g_worker_mutex);
    if (!g_worker.joinable()) return;
    g_stop.store(true, std::memory_order_release);
    g_worker.join();
    g_stop.store(false, std::memory_order_relaxed);
}

bool simulationStopRequested() {
    // A failed write ends the run too: none of its later writes would land.
    return g_stop.load(std::memory_order_acquire) || fileOperationFailed();
}

bool simulationWorkerFinished() {
    return g_finished.load(std::memory_order_acquire);
}

bool simulationWorkerSaved() {
    return g_saved.load(std::memory_order_relaxed);
}
