// One team's whole career (CAREER_ONE_TEAM_ALL_SEASONS): its record season
// by season, sortable by any column; a tap on a season opens that season of
// the team.
#pragma once

#include <string>
#include <vector>

#include "engine/widget_button.h"
#include "screens/career/career_history_layer.h"
#include "screens/career/career_records.h"

class CareerTeamScene : public CareerHistoryLayer, public TouchLayerDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerTeamScene>(); }

    void tapHelpButton(kv::Ref* sender, Event event) override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "careerScrollPositionForTeamHistory"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    float getTopMargin() override { return bannerHeight + headerHeight; }
    void touchLayerTapped() override {}

    std::string backTitle() const override { return "Teams"; }
    /// The history and players tab buttons.
    void addTabButtons() override;
    void buildVectors() override;
    void addContent() override;
    void addTeamHistoryButton();
    void addIndStatsButton();
    void addHistoryBanner();
    void addHistoryContent();
    void sortTeams();
    void addPlayersBanner();
    void addPlayersContent();
    void tapIndStatsCategoryButton(kv::Ref* sender, Event event);
    void tapPlayerStatsCategory(kv::Ref* sender, Event event);
    void tapPlayerColumn(kv::Ref* sender, Event event);
    void tapPlayer(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    /// The banner's title: the team's name and its record over the career.
    static std::string recordTitle(int team);
    /// "Passing" ... "Punt Returners"; "UNK" for any other value.
    static std::string indStatsCategoryLabel(int category);
    /// The players of a category, in the table's order.
    std::vector<const MasterPlayer_s*> sortedPlayers(int category) const;
    /// The texts of a player's row in a category's table.
    static std::vector<std::string> playerCells(int category, const MasterPlayer_s& m);
    void tapHistoryButton(kv::Ref* sender, Event event);
    void tapIndStatsButton(kv::Ref* sender, Event event);
    void tapSeasonColumn(kv::Ref* sender, Event event);
    void tapSeason(kv::Ref* sender, kv::WidgetButton::TouchEventType type);

    /// The viewed team's seasons, newest first; a season that cannot be read
    /// keeps a row that shows only its year.
    static std::vector<CareerTeamSeasonRow> seasonRowsOf(int team);
    /// A header tap: the same column reverses the order, another starts at 1.
    static void chooseSeasonColumn(int column);

    KvoNavBarButton* historyTabButton = nullptr;
    KvoNavBarButton* playersTabButton = nullptr;
    float headerHeight = 0;
    std::vector<CareerTeamSeasonRow> seasonRows;
    /// The players of each category (`CareerTable` order): everyone on the
    /// team's roster in one of its seasons with a count of the category.
    std::vector<const MasterPlayer_s*> players[8];

    static int mode;  ///< 0 the history, 1 the players
    static int teamSortingCategory;
    static int teamSortOrder;
    static int resetScrollerToTop;
    static int indCategory;  ///< 0 passing .. 7 punt returns
    /// Sort column and order of each category's table.
    static int playerSortingCategory[8];
    static int playerSortOrder[8];
};
