// All 32 teams with their records over the whole career
// (CAREER_ALL_TEAMS_STATE), sortable by any column; a tap on a team opens
// its career history.
#pragma once

#include <string>

#include "engine/widget_button.h"
#include "ui/kvo_scroll_layer.h"

class CareerTeamsListScene : public KvoScrollLayer {
  public:
    static kv::Scene* createScene();
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void clickColumn(kv::Ref* sender, Event event);
    virtual void tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    virtual void addBanner();
    virtual void addContent();
    virtual void addTabMessage();

    std::string screenKey() override { return "scrollPositionForCareerTeamsList"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    float getTopMargin() override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    /// A header tap: the same column reverses the order, another starts at
    /// 1 (-1 for the names).
    static void chooseColumn(int column);

    static int resetScrollerToTop;
    float headerHeight = 0;
};

extern int teamsListSortColumn;  ///< 0-7
extern int teamsListSortOrder;   ///< 1 or -1
extern int teamViewing;          ///< the team whose career history is shown
