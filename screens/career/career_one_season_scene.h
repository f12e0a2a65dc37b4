// One season of the career, opened from the seasons list
// (CAREER_ONE_SEASON_STATE): its year and outcome, and links to its
// standings, its week results and its leaders.
#pragma once

#include <string>

#include "screens/season/season_screens.h"  // weekViewing, selectedSeasonTeam
#include "ui/kvo_base_layer.h"

class CareerOneSeasonScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerOneSeasonScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void clickRankings(kv::Ref* sender, Event event);
    virtual void clickWeekly(kv::Ref* sender, Event event);
    virtual void clickLeaders(kv::Ref* sender, Event event);
    virtual void addContent();

    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void setSceneColorset() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;

    /// "%d: %s": the year with the week of the season being played, or its championship game.
    static std::string titleText();
    /// The week the week screen opens on: the latest with a played game.
    static int boxscoresWeek();
};
