// The league leaders (SEASONLDRSTATE): the best 32 players, or all teams, of
// the season or of the whole career in one category, sortable by any
// figure's column. Tabs switch between players and teams; a menu in the
// banner picks the category.
#pragma once

#include <string>
#include <vector>

#include "ui/kvo_scroll_layer.h"
#include "ui/touch_layer.h"

class SeasonLeadersScene : public KvoScrollLayer, public TouchLayerDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SeasonLeadersScene>(); }
    SeasonLeadersScene();
    bool init() override;

    // Own operations, in the order of their slots.
    void touchLayerTapped() override {}
    virtual void addContent();
    virtual std::string categoryLabel(int category);

    void setIncludeOptions() override;
    void addScoreboard() override {}
    std::string screenKey() override { return "seasonLeadersScrollPosition"; }
    void resetScrollview() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;

    void clickTeamStatsButton(kv::Ref* sender, Event event);
    void clickIndStatsButton(kv::Ref* sender, Event event);
    void tapLeadersModeButton(kv::Ref* sender, Event event);
    void tapLeadersMenuItem(kv::Ref* sender, Event event);
    /// The header handler of every table: the tapped column sorts the table
    /// on show (a second tap on it reverses the order).
    void clickColumn(kv::Ref* sender, Event event);

    void addBanner(bool players);
    void addDirectionArrow(kv::Node* parent, float x, float y);
    void addTabLayerMessage();
    void addTeamSeasonStatsButton();
    void addIndSeasonStatsButton();

    /// The banner's text for the loaded season and mode.
    static std::string bannerText(bool players);
    /// The rows of the table on show: the headings first, then one row per
    /// shown entry; `highlight` gets one flag per row (the user's team).
    std::vector<std::vector<std::string>> tableRows(std::vector<bool>* highlight);
    /// The sort column of the table on show.
    int& sortColumn();

    uint8_t showingPlayers = 1;
    KvoNavBarButton* teamStatsButton = nullptr;
    KvoNavBarButton* indStatsButton = nullptr;
    int playerCategory = 0;
    int teamCategory = 0;
    int teamPassingColumn = 0;
    int teamRushingColumn = 0;
    int teamDownsColumn = 3;
    int teamTotalsColumn = 3;
    int playerPassingColumn = 0;
    int playerRushingColumn = 0;
    int playerReceivingColumn = 0;
    int playerTotalsColumn = 3;
    int playerDefenseColumn = 0;
    int playerKickingColumn = 0;
    int playerPuntingColumn = 0;
    int playerKretColumn = 0;
    int playerPretColumn = 0;
    kv::Color3B highlightColor{196, 1, 1};
    KvoFlexButton* headerButtons[12] = {};
    kv::Scale9Sprite* headerBar = nullptr;
    float bannerAreaHeight = 36;
    float headerRowHeight = 32;

    static int dataRowHt;

  private:
    /// The players' or the teams' leaders on show, from its tab.
    void showLeaders(bool players, KvoNavBarButton* tab);
    /// The table on show: 0-8 the player tables, 9-12 the team tables.
    int tableIndex() const;
    void showTable();
};
