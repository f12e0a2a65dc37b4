// The preseason roster (state 117): the user team's extended roster, group
// by group with its ratings, ordered with the up and down arrows; the
// entries below each group's kept ones are cut when "All Done!" writes the
// roster into the career and starts Season Play. The offseason review
// (`CareerOffseasonScene`) shows the same tables without the arrows.
#pragma once

#include <string>
#include <vector>

#include "league/extended_roster.h"
#include "records/league_records.h"
#include "ui/kvo_scroll_layer.h"

class CareerRosterManagementScene : public KvoScrollLayer {
  public:
    static kv::Scene* createScene();
    CareerRosterManagementScene();
    bool init() override;

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    void addBackgroundImage() override {}
    void addScoreboard() override {}
    void setIncludeOptions() override;
    std::string screenKey() override { return ""; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    float getTopMargin() override { return bannerHeight; }

    virtual void clickAdvanceOption(kv::Ref* sender, Event event);
    virtual void clickAdvanceButton(kv::Ref* sender, Event event);
    /// Moves entry i of a group down (the arrow's name is i; the group is the parent's name).
    virtual void demote(kv::Ref* sender, Event event);
    virtual void promote(kv::Ref* sender, Event event);
    /// Writes the ordered roster into the career; false when a file could not be written.
    virtual bool persistUpdatedRoster();
    virtual void commonPrework();
    virtual void prework();
    virtual void addBanner();
    virtual void addContent();
    virtual void addAdvanceButton();
    virtual void addTabMessage();

    /// The name cell of entry `i` of group `g` as the table shows it.
    std::string nameText(int g, int i);

    team_s refTeam{};
    team_s currentTeam{};
    ExtendedRoster editRoster{};
    bool manageMode = true;
    bool rosterRebuilt = false;  ///< the roster file could not be read and was built afresh
    float rowHeight = 0;
    float leftMargin = 0;

    static int resetScrollerToTop;

  protected:
    void addGroup(int g, float& y);
};
