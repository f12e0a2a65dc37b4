// One team's season (SEASONTEAMSTATE): its schedule week by week with
// results, its season totals against its opponents, its players' figures by
// category and, outside a career, its achievements week by week. Outside a
// career the current week's game can be played or simulated, and the week's
// other games simulated on a worker thread.
#pragma once

#include <string>
#include <vector>

#include "engine/widget_button.h"
#include "records/league_records.h"
#include "screens/season/season_layer.h"
#include "ui/touch_layer.h"

class KvoFlexPanel;
struct name_s;

class SeasonTeamScene : public SeasonGamesLayer, public TouchLayerDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonTeamScene>(); }
    SeasonTeamScene();
    bool init() override;

    // Own operations, in the order of their slots.
    void touchLayerTapped() override {}
    virtual void tapScheduleButton(kv::Ref* sender, Event event);
    virtual void tapTeamStatsButton(kv::Ref* sender, Event event);
    virtual void tapIndStatsButton(kv::Ref* sender, Event event);
    virtual void tapIndStatsCategoryButton(kv::Ref* sender, Event event);
    virtual void tapPlayerStatsCategory(kv::Ref* sender, Event event);
    virtual void clickScoringButton(kv::Ref* sender, Event event);
    virtual void clickSimOthers(kv::Ref* sender, Event event);
    virtual void clickCategory(kv::Ref* sender, Event event);
    virtual void tapPairing(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    virtual void clickSimExistingGameOption(kv::Ref* sender, Event event);
    virtual void clickSim(kv::Ref* sender, Event event);
    virtual void clickPlayExistingGameOption(kv::Ref* sender, Event event);
    virtual void tapPlay(kv::Ref* sender, Event event);
    virtual void simOthers();
    virtual std::string categoryLabel(int category);
    virtual void addContent();
    virtual bool showSimOthersButton();
    virtual float firstColumnIPadOffset();
    virtual float leftX();

    void returnToMain() override;
    void tapAchievementsButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "seasonScrollPositionForTeam"; }
    void setScrollReset(int flag) override { resetScrollerToTop = flag; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    void saveScrollPosition() override;
    void resetScrollview() override;

    void addScheduleBanner();
    void addScheduleContent();
    void addSimOthersButton();
    void addTeamStatsContent();
    void addIndStatsBanner();
    void addIndStatsContent();
    void addAchievementsBanner();
    void addAchievementsContent();
    void bindTeamNamesToStats();

    /// One row of a statistics table: its labels with their x positions.
    struct Cell {
        std::string text;
        float x;
    };
    /// The rows of the player table of `category` (0-8): headings first.
    std::vector<std::vector<std::string>> playerTable(int category);
    /// The fourteen rows of the team statistics panel: label, team, opponents.
    std::vector<std::vector<std::string>> teamStatsRows();
    /// The name of the player of statistics block `block` (0-35).
    name_s blockName(int block) const;
    /// Team slot of the player whose figures block `block` holds.
    static int blockSlot(int block);

    KvoNavBarButton* scheduleButton = nullptr;
    KvoNavBarButton* teamStatsButton = nullptr;
    KvoNavBarButton* indStatsButton = nullptr;
    KvoFlexButton* simOthersButton = nullptr;
    kv::Label* scheduleTipsLabel = nullptr;
    int mode = 0;
    int statsCategory = 0;
    int indStatsCategory = 0;
    team_s seasonTeam{};

    static int resetScrollerToTop;

  private:
    /// The x positions of the schedule's columns.
    struct ScheduleColumns {
        float week, week_end, wl, at, opp, score, oppscore;
    };
    static ScheduleColumns scheduleColumns(float f);
    void addPlayoffsSeparator(float w, float row_h, float y);
    void addWeekLabels(kv::WidgetButton* row, int week, const ScheduleColumns& col, float mid);
    void addWeekResult(kv::WidgetButton* row, int week, const ScheduleColumns& col, float mid);
    /// The team-coloured banner of `height` on top, or null.
    KvoFlexPanel* addTeamColouredBanner(float height);
    void addTeamBanner(float height, const std::string& bottom_line, bool centred);
    void addRow(const std::vector<Cell>& cells, float y, float h, const kv::Color3B& bg,
                const kv::Color3B& first, const kv::Color3B& others, bool all_left);
    void finishContent(float total);
};
