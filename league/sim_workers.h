// The simulation workers: long simulations (a week, the rest of a season, a
// career year) run on a thread of their own while the screen that started
// them shows an overlay and polls their flags every 0.1 s.
//
// A screen starts a simulation by its kind (`startSimulation`), which sets
// the kind's flags before the thread starts; the worker clears them, with
// release order, as its last store; the screen reads them with acquire order. While a flag is set
// the worker owns the game, season, career, league and draft records and their files: the screen
// reads only the progress published here (week, phase, draft round).
#pragma once

#include <atomic>
#include <cstdint>

/// 1 while a week worker (the week's games, the other games) runs.
extern std::atomic<uint8_t> simulatingWeekThread;
/// 1 while a season or whole-year worker runs.
extern std::atomic<uint8_t> simulatingSeasonThread;
/// 1 while the whole-year career worker runs.
extern std::atomic<uint8_t> simulatingCareerThread;

/// What a simulation plays, by the screen that asks for it.
enum class SimKind : uint8_t {
    CareerWeek = 0,       ///< career hub: every game of the week
    CareerOthers,         ///< career hub: the week's other games, the user's own after
    CareerRegularSeason,  ///< career hub: the rest of the regular season
    CareerSeason,         ///< career hub: the rest of the season with the playoffs, wrapped up
    CareerYear = 4,       ///< career hub: the whole year up to the next season's play
    SeasonRegular,        ///< season hub: the rest of the regular season
    SeasonWhole,          ///< season hub: the rest of the season with the playoffs
    SeasonWeek,           ///< season week: every game of the week
    SeasonWeekOthers,     ///< season week: all but the primary team's game
    TeamWeekOthers,       ///< team's season: all but the given team's game
};

/// Sets the flags of the kind (the week's, the season's, for the whole year
/// the career's too), publishes the records' progress and starts the kind's
/// worker. `team` is the team whose game stays, for `TeamWeekOthers` alone.
/// False when the worker cannot start: nothing started, and the flags clear
/// again, or (another worker still runs) left as that worker's.
bool startSimulation(SimKind kind, int team = -1);

/// What a worker publishes for the progress label: the season's current
/// week, the career's phase and the draft's round, as they stood after its
/// last game or step.
struct SimulationProgress {
    int8_t week = 0;
    int8_t phase = 0;
    int8_t draft_round = 0;
};
/// Publishes the records' week, phase and round (worker side).
void publishSimulationProgress();
/// The progress last published (screen side).
SimulationProgress simulationProgress();

/// Whether any of the three flags is set.
bool simulationRunning();

/// Starts `body(arg)` on a worker thread; the caller has set the worker's
/// flags first (`startSimulation` does both). A finished earlier worker is joined first. False
/// (nothing started) while another worker still runs; when the thread cannot be created the flags
/// are cleared again and the answer is false.
bool startSimulationWorker(void (*body)(int), int arg);
/// Joins a worker whose flags are clear, waiting for the end of its writes;
/// the polling screen calls it once the flags read 0. Nothing when none runs
/// or it is still working.
void joinFinishedSimulationWorker();
/// Waits for the worker's body to return and joins it, without asking it to
/// stop: for a caller with nothing to show meanwhile. Nothing when none runs.
void waitForSimulationWorker();
/// At the program's exit: asks a running worker to stop after its current
/// game or step, and joins it.
void joinAllSimulationWorkers();
/// Whether the program asked the worker to stop, or one of the worker's
/// writes failed (checked between games).
bool simulationStopRequested();
/// Whether the last worker's body has returned and its writes have ended
/// (the running flags are cleared a little before).
bool simulationWorkerFinished();
/// Whether every write of the last finished worker reached the disk; when
/// not, the files are as they were before it started and the records in
/// memory are ahead of them.
bool simulationWorkerSaved();

/// Back to the launch state of the flags and the progress (no worker may
/// run); called by `reset_all_records`.
void reset_sim_worker_records();

/// The career hub's worker body, by the career kind's number (`SimKind`
/// `CareerWeek` 0 to `CareerYear` 4).
void simCareerThread(int kind);
