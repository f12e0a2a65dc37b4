// The hub of a single season outside a career (SEASONMAINSTATE): the
// primary team and quarter length, the season simulation on a worker
// thread, a new season, and the links to the week, the standings, the
// leaders and the season's saved games.
#pragma once

#include "screens/season/season_layer.h"
#include "ui/kvo_base_layer.h"
#include "ui/simulation_overlay.h"

class SeasonMainScene : public SeasonLayer<KvoBaseLayer> {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonMainScene>(); }
    bool init() override;
    void onExit() override;

    // Own operations, in the order of their slots.
    virtual void clickLoadGame(kv::Ref* sender, Event event);
    virtual void clickSimSeasonOption(kv::Ref* sender, Event event);
    virtual void clickSimSeason(kv::Ref* sender, Event event);
    virtual void clickQtrLengthButton(kv::Ref* sender, Event event);
    virtual void clickPrintWeek(kv::Ref* sender, Event event) { (void)sender, (void)event; }
    virtual void clickEraseSeasonOption(kv::Ref* sender, Event event);
    virtual void clickClearSchedule(kv::Ref* sender, Event event);
    virtual void clickRecap(kv::Ref* sender, Event event);
    virtual void clickRankings(kv::Ref* sender, Event event);
    virtual void clickSchedule(kv::Ref* sender, Event event);
    virtual void clickToday(kv::Ref* sender, Event event);
    virtual void clickLeaders(kv::Ref* sender, Event event);
    virtual void clickPrimary(kv::Ref* sender, Event event);
    virtual void addSimulationLayer();
    virtual void fadeSeasonOut();
    virtual void fadeSeasonIn();
    virtual void simRegularSeason();
    virtual void simWholeSeason();
    virtual void updateWeekLabel(float dt);
    virtual bool seasonInProgress();
    virtual void addContent();
    virtual void addTabLayerMessage();

    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void updateScoreboard() override;
    std::string backgroundImageName() override { return "stadium.jpg"; }
    void setBackgroundOpacities() override { backgroundOpacity = 1; }

    kv::Label* weekLabel = nullptr;  ///< the live week on the simulation overlay
    KvoFlexButton* scheduleButton = nullptr;
    KvoFlexButton* qtrLengthButton = nullptr;

  private:
    /// Starts the season worker of the kind (the regular season, or the
    /// playoffs too).
    void startSeasonWorker(SimKind kind);
    SimulationOverlay simulation_;
};
