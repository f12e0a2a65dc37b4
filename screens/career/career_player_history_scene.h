// One player's statistics season by season, closed by his career totals
// (CAREER_PLAYER_HISTORY_STATE), in the table of his role.
#pragma once

#include <string>
#include <vector>

#include "records/league_records.h"
#include "records/stats_records.h"
#include "screens/career/career_history_layer.h"
#include "screens/career/career_records_layout.h"

class CareerPlayerHistoryScene : public CareerHistoryLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerPlayerHistoryScene>(); }

    void tapHelpButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "careerScrollPositionForPlayerHistory"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    float getTopMargin() override { return historyBannerHeight + tableHeaderHeight; }

    /// The player's role, by the roster slot that holds him.
    enum class Role { kNone, kOffense, kDefense, kKicker, kPunter, kKickReturner, kPuntReturner };
    /// One row: a season he was on the team's roster in the role, or the career total.
    struct Row {
        int season = 0;
        bool total = false;
        career_player_stats_s stats{};
    };

    std::string backTitle() const override { return "Team Players"; }
    void buildVectors() override;
    void addContent() override;
    /// The banner: his name, position and career status, and for an
    /// offensive player the Passing / Rushing / Receiving buttons.
    void addHistoryBanner(const MasterPlayer_s& m);
    void addOffStatsButtons(kv::Node* banner);
    /// The position the banner names for his role.
    std::string positionText() const;
    /// The header strip of a table, its titles not sort buttons; the table's layout.
    TableLayout addTableHeader(int table);
    void tapOffStatsCategory(kv::Ref* sender, Event event);
    static std::string offStatsCategoryLabel(int category);
    /// The table (0 passing .. 7 punt returns) the role and category show; -1 none.
    int shownTable() const;
    /// The texts of a row of a table.
    std::vector<std::string> rowCells(int table, const Row& row) const;

    static int selectedCareerPlayer;
    static int offStatsCategory;  ///< 0 passing, 1 rushing, 2 receiving
    static int resetScrollerToTop;

    float historyBannerHeight = 0;
    float tableHeaderHeight = 0;
    Role role = Role::kNone;
    int positionIndex = 0;
    std::vector<Row> rows;  ///< newest season first, the career total last
};
