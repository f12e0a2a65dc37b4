// Every season of the career, newest first, with its championship game and
// its leading passer, rusher and receiver (CAREER_ALL_SEASONS_STATE); a tap
// on a season opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/widget_button.h"
#include "screens/career/career_list_scene.h"

class CareerSeasonsListScene : public CareerListScene {
  public:
    CareerSeasonsListScene();
    static kv::Scene* createScene() { return kvoCreateScene<CareerSeasonsListScene>(); }

    // Own operations, in the order of their slots (the banner and the hint are the list base's).
    virtual void tapSeason(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    void addContent() override;

    std::string screenKey() override { return "scrollPositionForCareerSeasonsList"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void tapHelpButton(kv::Ref* sender, Event event) override;

    /// One row of the list.
    struct Row {
        int season = 0;
        bool read = false;  ///< false: the season could not be read and is marked damaged
        std::string year, championship, passer, rusher, receiver;
    };
    /// The listed seasons, newest first; leaves season 0 in the season record.
    static std::vector<Row> buildRows();

    /// While set the list opens at its top; cleared by the first season tapped.
    static int resetScrollerToTop;
};
