/*
 * Runs the taps that play or simulate a game of the current week for the season's list screens. A
 * tap stores the chosen team in the shared season_tm_idx, and a saved game in progress leads to a
 * question before anything is started. The answer comes back later through a handler, which relies
 * on that stored index. While the week's worker runs, these taps and the back button are refused,
 * and its end rebuilds the screen through fadeIn.
 */
#include "screens/season/season_layer.h"

#include <cstdlib>

#include "core/saved_games.h"
#include "dispatch/state_machine.h"
#include "records/season_record.h"
#include "screens/season/season_screens.h"
#include "ui/flex_dialog_config.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

void SeasonGamesLayer::onExit() {
    unscheduleAllCallbacks();
    // The overlay is left before the base takes the screen down, because its callback holds this
    // screen's pointer.
    simulation_.leave();
    KvoScrollLayer::onExit();
}

void SeasonGamesLayer::tapBackButton(kv::Ref* sender, Event event) {
    if (simulationRunning()) return;
    KvoScrollLayer::tapBackButton(sender, event);
}

void SeasonGamesLayer::startNewGame() {
    startSeasonGame(season_tm_idx);
}

void SeasonGamesLayer::fadeIn() {
    // Taps were used up when the worker was started, so they are allowed again before the screen
    // is run anew.
    tapsEnabled = 1;
    runSceneWithID(top());
}

void SeasonGamesLayer::openOptions(const char* title, const char* body,
                                   std::vector<std::string> options, kv::Control::Handler handler) {
    DialogConfig_s c = confirmationConfig(title, body, std::move(options), handler);
    openDialog(c);
}

void SeasonGamesLayer::playGame(kv::Ref* sender, kv::Control::Handler handler) {
    if (simulationRunning()) return;
    saveScrollPosition();
    // The button's node name carries the team index as text. It is stored before the question is
    // opened, since restartOrResume has only the option number to go by.
    season_tm_idx = std::atoi(static_cast<kv::Node*>(sender)->getName().c_str());
    if (seasonGameExistsForTeamAndWeek(season_tm_idx, curr_season.week)) {
        openOptions("Restart or Resume Game?",
                    "This game is in progress.\n\nDo you want to start it over or pick it up where "
                    "it's saved?",
                    {"Oops, Neither!", "Let's Start Over!", "Load the saved game"}, handler);
        return;
    }
    // The tap is taken only on the path that starts a game. Had it been taken before the question,
    // restartOrResume could not take one for the answer.
    if (!takeTap()) return;
    startNewGame();  // replaces this screen
}

void SeasonGamesLayer::restartOrResume(int option) {
    // Option 0 is the refusal and ends here without using up the tap, because takeTap is reached
    // only for 1 or 2.
    if ((option != 1 && option != 2) || !takeTap()) return;
    if (option == 1) {
        deleteSeasonGamesForTeam(season_tm_idx);
        startNewGame();
        return;
    }
    saveStates();
    loadSeasonGameForTeamAndWeek(season_tm_idx, curr_season.week);
    loadPlayerTextures();
    // top() is read after the load, so the state that is then on top decides which screen opens.
    runSceneWithID(top());
}

bool SeasonGamesLayer::chooseSim(kv::Ref* sender, kv::Control::Handler handler) {
    if (simulationRunning()) return false;
    saveScrollPosition();
    season_tm_idx = std::atoi(static_cast<kv::Node*>(sender)->getName().c_str());
    if (seasonGameExistsForTeamAndWeek(season_tm_idx, curr_season.week)) {
        // The question's handler has to start the simulation itself, as the false returned here
        // stops the caller.
        askOverwrite(handler);
        return false;
    }
    return true;
}

void SeasonGamesLayer::askOverwrite(kv::Control::Handler handler) {
    openOptions("Overwrite Current Game?",
                "This game is in progress.\n\nDo you want to erase it and sim it from scratch?",
                {"Oops, No!", "Yes!"}, handler);
}

bool SeasonGamesLayer::coverForWorker() {
    if (simulationRunning() || !takeTap()) return false;
    // The overlay's end callback ignores both of its arguments, so the screen is rebuilt whichever
    // kind of simulation ran.
    simulation_.cover(this, "SIMULATING ...", nullptr, [this](SimKind, bool) { fadeIn(); });
    return true;
}

void SeasonGamesLayer::clearBannerAndHeading() {
    removeChildByName("bannerLayer");
    removeChildByName("scheduleHeader");
    // The removed nodes may be released at once, so the pointers are cleared with them. The zero
    // heights keep the next layout from leaving room for strips that are gone.
    bannerLayer = nullptr;
    bannerLabel = nullptr;
    bannerHeight = 0;
    scheduleHeaderHeight = 0;
}

void SeasonGamesLayer::showMode(int& mode, int m) {
    if (mode == m) return;
    // The mode is written through the reference before the rebuild, because addContent reads the
    // screen's own copy.
    mode = m;
    addContent();
}
