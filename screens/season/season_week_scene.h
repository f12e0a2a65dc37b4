// One week of the season (SEASON_WEEK_STATE): its games with their results,
// or the league's achievements of the week. Arrows step through the weeks;
// outside a career the current week's games can be played or simulated one
// by one, and the rest of the week on a worker thread.
#pragma once

#include <string>
#include <vector>

#include "engine/widget_button.h"
#include "screens/season/season_layer.h"

struct new_opp_s;

class SeasonWeekScene : public SeasonGamesLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonWeekScene>(); }
    bool init() override;

    // Own operations, in the order of their slots.
    virtual void tapScheduleButton(kv::Ref* sender, Event event);
    virtual void tapPairing(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    virtual void addScheduleButton();

    void tapAchievementsButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "seasonScrollPositionForWeeklySchedule"; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void resetScrollview() override;

    void addContent();
    void addScheduleBanner();
    void addAchievementsBanner();
    void addScheduleContent();
    void addAchievementsContent();
    void addTransitionButton();

    void clickPrevious(kv::Ref* sender, Event event);
    void clickNext(kv::Ref* sender, Event event);
    void clickPlay(kv::Ref* sender, Event event);
    void clickSim(kv::Ref* sender, Event event);
    void clickSimMyTeamsGame(kv::Ref* sender, Event event);
    void clickPlayExistingGameOption(kv::Ref* sender, Event event);
    void clickSimExistingGameOption(kv::Ref* sender, Event event);
    void prework();

    // The rest of the week on a worker thread.
    void addSimWeekButton();
    void addTabLayerMessage();
    void updateTabLayer();
    void clickToday(kv::Ref* sender, Event event);
    void clickSimWeek(kv::Ref* sender, Event event);
    void simw();

    // A playoff week as a bracket of game panels on the same list.
    void addFourGameContent(int week, const std::string& title);
    void addWildcardContent();
    void addFirstRoundContent();
    void addConfChampionshipContent();
    void addLeagueChampionshipContent();
    kv::WidgetButton* pairingPanel();
    void addSummary(kv::Node* panel, const new_opp_s& slot);
    void addPlayButtons(kv::Node* panel, const new_opp_s& slot);
    float leftX();
    /// Fills `pairings` for a playoff week's bracket: conference 1's games
    /// first (entries 0-1, or 0 in week 19), then conference 2's; the
    /// championship from entry 0. Returns the entries the page shows.
    int selectPlayoffPairings(int week);

    /// The away slots of a week in display order: the primary team's game
    /// first, then the others in team order. Returns their count.
    static int weekPairings(int week, const new_opp_s* out[16]);
    /// The banner title of the viewed week in this mode.
    static std::string bannerTitle(int mode);

    KvoFlexButton* simWeekButton = nullptr;
    KvoFlexButton* currentWeekButton = nullptr;
    KvoNavBarButton* scheduleButton = nullptr;
    const new_opp_s* pairings[32] = {};

    static int mode;
    static int resetScrollerToTop;

  private:
    /// The x positions of the schedule's columns.
    struct WeekColumns {
        float visitor, visitor_score, at, home, home_score;
    };
    /// The columns of a past career season (wider apart), or of another.
    static WeekColumns weekColumns(bool past_career, float w, float f);
    void addPairingRow(kv::WidgetButton* row, const new_opp_s& s, const WeekColumns& col,
                       bool past);
};
