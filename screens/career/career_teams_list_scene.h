// All 32 teams with their records over the whole career
// (CAREER_ALL_TEAMS_STATE), sortable by any column; a tap on a team opens
// its career history.
#pragma once

#include <string>

#include "engine/widget_button.h"
#include "screens/career/career_list_scene.h"

class CareerTeamsListScene : public CareerListScene {
  public:
    CareerTeamsListScene();
    static kv::Scene* createScene() { return kvoCreateScene<CareerTeamsListScene>(); }

    // Own operations, in the order of their slots (the banner and the hint are the list base's).
    virtual void clickColumn(kv::Ref* sender, Event event);
    virtual void tapTeam(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    void addContent() override;

    std::string screenKey() override { return "scrollPositionForCareerTeamsList"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void tapHelpButton(kv::Ref* sender, Event event) override;

    /// A header tap: the same column reverses the order, another starts at
    /// 1 (-1 for the names).
    static void chooseColumn(int column);

    static int resetScrollerToTop;
};

extern int teamsListSortColumn;  ///< 0-7
extern int teamsListSortOrder;   ///< 1 or -1
extern int teamViewing;          ///< the team whose career history is shown
