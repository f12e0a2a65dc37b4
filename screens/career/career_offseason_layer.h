// The base of the offseason's screens (the ratings review, the draft hub,
// the pick screen, the preseason roster): a list that scrolls under a
// banner 40 points high, with the tab bar and without the background image
// or the scoreboard.
#pragma once

#include <string>
#include <vector>

#include "ui/kvo_scroll_layer.h"

class CareerOffseasonLayer : public KvoScrollLayer {
  public:
    void addBackgroundImage() override {}
    void addScoreboard() override {}
    void setIncludeOptions() override;
    float getTopMargin() override { return bannerHeight; }
    /// Builds the list under the banner again.
    virtual void addContent() = 0;

  protected:
    CareerOffseasonLayer();
    /// Asks whether to go on to the next phase; the answer goes to `handler`.
    void askToAdvance(const std::string& title, const std::string& body,
                      std::vector<std::string> options, kv::Control::Handler handler);
    /// The tapped button's number of the open dialog, which it closes.
    int takeAnswer(kv::Ref* sender);
    /// ">>" of a table: its other column set, the list kept where it is.
    void switchColumns(bool& other_set);

    // The column sets of the player tables that have two.
    bool showMoreQb = true;       ///< the quarterbacks' passing columns, else their attributes
    bool showMoreKicker = false;  ///< the kickers' kickoff and extra points, else field goals
    bool showMorePunter = false;  ///< the punters' returns, else average, inside 20, blocked
};
