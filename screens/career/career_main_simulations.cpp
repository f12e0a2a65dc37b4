// The career hub's simulations: each request starts one worker thread, covers
// the hub with an overlay that swallows every touch and polls the worker's
// flags every 0.1 s. While the worker runs the hub reads only the progress
// the worker publishes and writes nothing the worker reads; the sidebar is
// rebuilt from the records once the worker has finished and been joined.
#include <algorithm>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "dispatch/game_setup.h"
#include "dispatch/season_game.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/career/career_main_scene.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

namespace {

int user_team() {
    return curr_career.user_team >= 0 && curr_career.user_team < kNumTeams ? curr_career.user_team
                                                                           : 0;
}

std::string progress_text(const SimulationProgress& p) {
    switch (p.phase) {
        case kPhaseOffseason:
            return "Offseason";
        case kPhaseDraft:
            return kv::format("Draft, Round %d", std::max<int>(1, p.draft_round));
        case kPhasePreseason:
            return "Preseason";
        default:
            return weekLabel(std::clamp<int>(p.week, 0, kSeasonWeeks - 1), false);
    }
}

}  // namespace

void CareerMainScene::fadeOut(const std::string& text) {
    addSimulationLayer(text);
}

void CareerMainScene::addSimulationLayer(const std::string& text) {
    simProgressLabel = nullptr;
    TouchLayer* layer = simulation_.cover(
        this, text, [this] { updateSimLabel(0); },
        [this](SimKind kind, bool saved) { fadeIn(kind, saved); });
    if (!layer) return;
    const kv::Size vs = visibleSize();
    SimulationProgress now;
    now.week = curr_season.week;
    now.phase = curr_career.phase;
    now.draft_round = static_cast<int8_t>(draftInfo.round);
    simProgressLabel = kv::Label::createWithBMFont(smallFont, progress_text(now));
    if (simProgressLabel) {
        simProgressLabel->setAnchorPoint({0.5f, 0.5f});
        simProgressLabel->setPosition(vs.width / 2, vs.height / 2 - scaled(40));
        simProgressLabel->setColor(kv::Color3B(255, 228, 2));
        layer->addChild(simProgressLabel, 1, "simProgress");
    }
}

void CareerMainScene::updateSimLabel(float) {
    if (simProgressLabel) simProgressLabel->setString(progress_text(simulationProgress()));
}

bool CareerMainScene::launchWorker(SimKind kind) {
    if (simulation_.start(kind)) return true;
    simProgressLabel = nullptr;
    displayAlert("Simulation", "The simulation could not be started.  Nothing was simulated.",
                 "Ok");
    return false;
}

void CareerMainScene::simThisWeek(bool whole_week) {
    readCareer();
    seasonViewing = curr_career.seasons_completed;
    determineScheduleWeek(1);
    // "Sim it" plays the user's game too, so a game of it in progress goes;
    // the other games leave the user's saved game for "Coach it" to resume.
    if (whole_week) clearSeasonGames();
    launchWorker(whole_week ? SimKind::CareerWeek : SimKind::CareerOthers);
}

void CareerMainScene::simRegularSeason() {
    determineScheduleWeek(1);
    clearSeasonGames();
    launchWorker(SimKind::CareerRegularSeason);
}

void CareerMainScene::simWholeSeason() {
    seasonViewing = curr_career.seasons_completed;
    readCareer();
    determineScheduleWeek(1);
    clearSeasonGames();
    launchWorker(SimKind::CareerSeason);
}

void CareerMainScene::simEverything() {
    seasonViewing = curr_career.seasons_completed;
    determineScheduleWeek(1);
    clearSeasonGames();
    launchWorker(SimKind::CareerYear);
}

void CareerMainScene::fadeIn(SimKind kind, bool saved) {
    simProgressLabel = nullptr;
    if (!saved) {
        // The files are as they were before the simulation: so is the career.
        CareerManager::reloadCareer();
        updateHeader();
        displayAlert("Simulation Not Saved",
                     "The simulation could not be saved: the device may be full or its data "
                     "folder read-only.  Your career is as it was before the simulation.",
                     "Ok");
        return;
    }
    if (kind == SimKind::CareerOthers) {
        const int w = std::clamp<int>(curr_season.week, 0, kSeasonWeeks - 1);
        const int me = user_team();
        const int8_t code = curr_season.schedule[w][me].opponent;
        if (!opp_has_game(code)) {
            // No game of the user's team this week after all: the hub as after a week.
            if (!CareerManager::saveCareerWeek()) {
                updateHeader();
                alertWeekNotSaved();
                return;
            }
            runSceneWithID(top());
            return;
        }
        const int opp = code > 0 ? code - 1 : ~code;
        const int visitor = code > 0 ? me : opp;
        const int home = code > 0 ? opp : me;
        setComputerCoach(code > 0 ? 0 : 1, true);
        saveStates();
        if (seasonGameExistsForTeamAndWeek(visitor, w) &&
            loadSeasonGameForTeamAndWeek(visitor, w)) {
            loadPlayerTextures();
            runSceneWithID(top());
            return;
        }
        startNewGame(visitor, home);
        return;
    }
    const bool week_saved = CareerManager::saveCareerWeek();
    updateHeader();
    if (!week_saved) {
        // The games are saved: the hub stays, its sidebar as the files hold the career.
        alertWeekNotSaved();
        return;
    }
    runSceneWithID(top());
}

void CareerMainScene::alertWeekNotSaved() {
    displayAlert("Week Not Saved",
                 "The career's week could not be saved: the device may be full or its data "
                 "folder read-only.  Every game played is kept, and the week is found again "
                 "when the career is next opened.",
                 "Ok");
}

void CareerMainScene::startNewGame(int visitor, int home) {
    if (!takeTap()) return;
    deleteSeasonGamesForTeam(visitor);
    const int w = std::clamp<int>(curr_season.week, 0, kSeasonWeeks - 1);
    coachAgainstComputer(curr_season.schedule[w][user_team()].opponent > 0 ? 0 : 1);
    setUpSeasonGame(w, home, visitor);
    readTeamAtSeason(static_cast<int16_t>(home), team[0], 0);
    readTeamAtSeason(static_cast<int16_t>(visitor), team[1], 0);
    loadTeamsAndBindNames(static_cast<int8_t>(home), static_cast<int8_t>(visitor));
    init_newgame();
    initStates();
    setSeasonGameQtrLength();
    push(NEWGAME_STATE);
    runSceneWithID(top());
}
