#include "league/sim_workers.h"

#include <mutex>
#include <system_error>
#include <thread>

#include "core/file_layer.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "league/simulation.h"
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

// The season screens' worker bodies. The season hub's: 0 the regular
// season, 1 with the playoffs.
void season_body(int arg) {
    simulateSeason(arg);
}

// The week screen's: nonzero, every game but the primary team's.
void season_week_body(int arg) {
    if (arg != 0)
        simulateOthers(curr_season.primary_team);
    else
        simulateWeek(1);
}

// The team's season screen's: the week's games but the team's; a playoff
// week plays nothing here.
void team_week_body(int team) {
    if (curr_season.week <= 16)
        simulateOthers(team);
    else
        simulatingWeekThread.store(0, std::memory_order_release);
}

void set_flags(SimKind kind) {
    switch (kind) {
        case SimKind::CareerWeek:
        case SimKind::CareerOthers:
        case SimKind::SeasonWeek:
        case SimKind::SeasonWeekOthers:
        case SimKind::TeamWeekOthers:
            simulatingWeekThread.store(1, std::memory_order_release);
            break;
        case SimKind::CareerYear:
            simulatingSeasonThread.store(1, std::memory_order_release);
            simulatingCareerThread.store(1, std::memory_order_release);
            break;
        case SimKind::CareerRegularSeason:
        case SimKind::CareerSeason:
        case SimKind::SeasonRegular:
        case SimKind::SeasonWhole:
            simulatingSeasonThread.store(1, std::memory_order_release);
            break;
    }
}

void clear_flags() {
    simulatingWeekThread.store(0, std::memory_order_release);
    simulatingSeasonThread.store(0, std::memory_order_release);
    simulatingCareerThread.store(0, std::memory_order_release);
}

}  // namespace

bool startSimulation(SimKind kind, int team) {
    // The flags set belong to the worker still running: they are its to clear.
    if (simulationRunning()) return false;
    set_flags(kind);
    // The first progress is the records' own, published before the worker
    // starts; from here on only the worker publishes.
    publishSimulationProgress();
    // The career kinds are the career body's own numbers.
    void (*body)(int) = &simCareerThread;
    int arg = static_cast<int>(kind);
    switch (kind) {
        case SimKind::SeasonRegular:
        case SimKind::SeasonWhole:
            body = &season_body;
            arg = kind == SimKind::SeasonWhole ? 1 : 0;
            break;
        case SimKind::SeasonWeek:
        case SimKind::SeasonWeekOthers:
            body = &season_week_body;
            arg = kind == SimKind::SeasonWeekOthers ? 1 : 0;
            break;
        case SimKind::TeamWeekOthers:
            body = &team_week_body;
            arg = team;
            break;
        default:
            break;
    }
    if (startSimulationWorker(body, arg)) return true;
    clear_flags();
    return false;
}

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
        clear_flags();
        return false;
    }
    return true;
}

void joinFinishedSimulationWorker() {
    // With its flags clear the worker has only the end of its writes left
    // (the sync of the files it changed): that is waited for, so nothing the
    // caller does next, a file written or a folder changed, meets it.
    if (simulationRunning() && !g_finished.load(std::memory_order_acquire)) return;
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
