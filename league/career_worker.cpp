// The career hub's worker: the rest of the week, of the regular season, of
// the season with the playoffs, or the whole career year up to the next
// season's play.
#include "core/league_file.h"
#include "core/season_files.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/extended_roster.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "records/game_record.h"

namespace {

// The draft by the computer from the pick on the clock: a draft not begun
// starts with round 1, a draft in progress goes on from its stored round and
// pick, so no round is drafted twice and no team picks twice in a round.
// Nobody watches the picks here, so the files are written once a round, at
// its end: a crash within a round resumes from the end of the round before,
// the pool and "draftInfo" agreeing.
void computer_finishes_draft() {
    struct HeldPool {
        HeldPool() { DraftPoolManager::heldInMemory = true; }
        ~HeldPool() { DraftPoolManager::heldInMemory = false; }
    } held;
    if (draftInfo.round < 1) {
        draftInfo.round = 1;
        draftInfo.selector = 0;
    }
    while (draftInfo.round <= kDraftRounds && !simulationStopRequested()) {
        while (DraftManager::currentSelector() != -1) {
            const int t = DraftManager::currentTeam();
            if (t < 0) {
                ++draftInfo.selector;  // an order entry naming no team passes its turn
                continue;
            }
            DraftManager::computerPicksForTeam(t);
            publishSimulationProgress();
        }
        DraftManager::save();
        if (draftInfo.round >= kDraftRounds) break;
        ++draftInfo.round;
        draftInfo.selector = 0;
        DraftManager::clearDraftChoices();
        publishSimulationProgress();
    }
    DraftManager::clearDraftChoices();
    DraftManager::save();
}

void draft_phase() {
    DraftManager::load();
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, curr_career.user_team, false);
    ExtendedRosterManager::save(r);
    readCareer();
    DraftManager::load();
    computer_finishes_draft();
    if (!simulationStopRequested()) CareerManager::advancePhase();
}

void preseason_phase() {
    readSeasonStruct();
    DraftManager::finalizeRosterForTeam(curr_career.user_team);
    writeCareerStats();
    writeSeasonStruct();
    CareerManager::advancePhase();
}

// A simulated season ends with the season-game flag cleared; the phases
// after it read and write the career's files, which the season record's
// career flag names, so each phase starts with both flags set.
void set_career_flags() {
    curr_season.career_flag = 1;
    game.season_game = 1;
}

void whole_year() {
    set_career_flags();
    if (curr_career.phase == kPhaseSeasonPlay) {
        // The season is wrapped up by the season simulation alone, once: the
        // week simulation leaves the wrap-up to it while this flag is set.
        simulatingSeasonThread.store(1, std::memory_order_release);
        simulateCareerSeason(1);
    }
    while (curr_career.phase != kPhaseSeasonPlay && !simulationStopRequested()) {
        set_career_flags();
        switch (curr_career.phase) {
            case kPhaseDraft:
                draft_phase();
                break;
            case kPhasePreseason:
                preseason_phase();
                break;
            default:
                CareerManager::advancePhase();
                break;  // the offseason (or a damaged phase)
        }
        publishSimulationProgress();
    }
}

}  // namespace

void simCareerThread(int kind) {
    switch (kind) {
        case 0:
            simulateWeek(1);
            break;
        case 1:
            simulateOthers(curr_career.user_team);
            break;
        case 2:
            simulateCareerSeason(0);
            break;
        case 3:
            simulateCareerSeason(1);
            break;
        case 4:
            whole_year();
            break;
        default:
            break;
    }
    if (kind == 4 || kind < 0 || kind > 4) {
        simulatingWeekThread.store(0, std::memory_order_release);
        simulatingSeasonThread.store(0, std::memory_order_release);
        simulatingCareerThread.store(0, std::memory_order_release);
    }
}
