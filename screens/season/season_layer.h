// What the season's screens share: the season's colour set and the tab bar
// along the bottom without a scoreboard (`SeasonLayer`, over either base),
// and for the two lists from which the current week's games are played and
// simulated, the week's worker, its dialogs and the game they start
// (`SeasonGamesLayer`).
#pragma once

#include <string>
#include <vector>

#include "ui/colors.h"
#include "ui/kvo_scroll_layer.h"
#include "ui/simulation_overlay.h"

template <class Base>
class SeasonLayer : public Base {
  public:
    void setSceneColorset() override { setUIColorset(2); }
    void setIncludeOptions() override {
        Base::setIncludeOptions();
        this->includeTabBar = 1;
    }
    void addScoreboard() override {}
};

class SeasonGamesLayer : public SeasonLayer<KvoScrollLayer> {
  public:
    /// A worker this screen started is joined once it has finished; one that
    /// still runs is joined by the next screen's poll or at the program's exit.
    void onExit() override;
    /// The scrolling screen's back, refused while the week's worker runs.
    void tapBackButton(kv::Ref* sender, Event event) override;

    /// Sets up the chosen game (`season_tm_idx`) and opens the new-game screen.
    virtual void startNewGame();
    /// At the worker's end: the screen rebuilt from the week's results.
    virtual void fadeIn();

  protected:
    /// A confirmation dialog of `options` whose choice runs `handler`.
    void openOptions(const char* title, const char* body, std::vector<std::string> options,
                     kv::Control::Handler handler);
    /// A Play button's tap: its visitor kept in `season_tm_idx`, then the
    /// restart-or-resume question (answered by `handler`) when that game is
    /// saved in progress, else a new game.
    void playGame(kv::Ref* sender, kv::Control::Handler handler);
    /// The answer to that question: 1 starts the game over, 2 loads the saved one.
    void restartOrResume(int option);
    /// A Sim button's tap: its visitor kept in `season_tm_idx`, then the
    /// overwrite question (answered by `handler`) when that game is saved in
    /// progress. True: no question asked, the tap may simulate the game.
    bool chooseSim(kv::Ref* sender, kv::Control::Handler handler);
    /// Asks whether the saved game in progress goes for a simulated one.
    void askOverwrite(kv::Control::Handler handler);
    /// A tap that starts the week's worker: refused while one runs, else the
    /// overlay covers the screen until the worker's end rebuilds it. True:
    /// start the worker now.
    bool coverForWorker();
    /// Before a list is rebuilt: the banner and the heading strip above the
    /// list taken off the screen, their pointers and heights cleared.
    void clearBannerAndHeading();
    /// A tab's tap: the list rebuilt in mode `m`, kept in the screen's own
    /// `mode`; nothing when that mode is already on show.
    void showMode(int& mode, int m);

    float scheduleHeaderHeight = 0;  ///< the heading strip's height, 0 without one

    SimulationOverlay simulation_;
};
