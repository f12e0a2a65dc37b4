// The base of the career's history screens (a team's seasons and players,
// a player's seasons): a table that scrolls under a banner and its column
// titles, with the tab bar, built from the career's records each time.
#pragma once

#include <string>

#include "ui/kvo_scroll_layer.h"

class CareerHistoryLayer : public KvoScrollLayer {
  public:
    /// Reads the career, gathers the rows and builds the screen, the list
    /// where it was left.
    bool init() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    /// The rows of the tables from the career's records.
    virtual void buildVectors() = 0;
    /// The banner, the column titles and the rows.
    virtual void addContent() = 0;

  protected:
    CareerHistoryLayer() = default;
    /// What the back button names: the screen it returns to.
    virtual std::string backTitle() const = 0;
    /// The screen's own tab buttons, added before the list.
    virtual void addTabButtons() {}
};
