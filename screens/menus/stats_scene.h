// The game's statistics (the end-of-period and Stats states): the two teams
// side by side, or either team's players in nine categories, chosen by the
// tabs and the category menu. The view and the category last shown are
// kept for the whole run.
#pragma once

#include <string>
#include <vector>

#include "ui/kvo_base_layer.h"
#include "ui/touch_layer.h"

struct TeamFullStats_s;

class StatsScene : public KvoBaseLayer, public TouchLayerDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<StatsScene>(); }
    bool init() override;
    void onEnter() override;

    void touchLayerTapped() override {}

    void refreshScreen() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    std::string backgroundImageName() override { return "stadium.jpg"; }
    void addScoreboard() override {}
    void setIncludeOptions() override;

    void tapTeam(kv::Ref* sender, Event event);
    void tapPlayerStatsCategoryButton(kv::Ref* sender, Event event);
    void tapPlayerStatsCategory(kv::Ref* sender, Event event);
    void addTabButtons();
    static std::string teamButtonLabel(int index);
    static std::string getGameStatsTitle();
    void createPlayerStatsCategoryBanner();
    static std::string categoryLabel(int index);
    static float firstColumnIPadOffset();
    /// The x of each column of a category's table: the names' left edge,
    /// then the right edges of the numbers.
    static std::vector<float> columnXs(int category);
    /// Height of the tab bar along the bottom, which the lists end above.
    float tabBarHeight() const;
    void showGameStats();

    // The nine category tables, in the order of the category menu.
    void tapPassing(kv::Ref* sender, Event event);
    void tapRushing(kv::Ref* sender, Event event);
    void tapReceiving(kv::Ref* sender, Event event);
    void tapTotal(kv::Ref* sender, Event event);
    void tapDefense(kv::Ref* sender, Event event);
    void tapKicking(kv::Ref* sender, Event event);
    void tapPunting(kv::Ref* sender, Event event);
    void tapKret(kv::Ref* sender, Event event);
    void tapPret(kv::Ref* sender, Event event);

    /// One row of the comparison: caption, visitor text, home text, and
    /// which side leads (-1 neither, 0 home, 1 visitor).
    struct ComparisonRow {
        std::string caption, visitor, home;
        int leader = -1;
    };
    static std::vector<ComparisonRow> comparisonRows();

    /// A category table: the captions and the cells of each listed player.
    struct Table {
        std::vector<std::string> captions;
        std::vector<std::vector<std::string>> rows;
    };
    /// The table of a category for the side shown (0 home, 1 visitor).
    static Table categoryTable(int category, int side);

    static int32_t statsTeam;      ///< 0 comparison, 1 visitor's players, 2 home's players
    static int32_t statsCategory;  ///< player category 0-8

    kv::Scale9Sprite* tableBackground = nullptr;
    kv::Color3B tableHeaderColor{0, 0, 0};
    kv::Node* contentNode = nullptr;
    KvoNavBarButton* selectedTabButton = nullptr;
    float leftMargin = 0;
    float statsBannerHeight = 0;

  private:
    void showTable(int category);
    int shownSide() const { return statsTeam == 2 ? 0 : 1; }
};
