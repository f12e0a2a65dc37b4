// The draft pick screen (state 115): the draft pool by position group, with
// the user's current players, the prospects still available (tap one to
// draft him, after a confirmation that shows his ratings) and the prospects
// already taken; "All Players" lists the whole pool in pick order.
#pragma once

#include <string>
#include <vector>

#include "engine/table_view.h"
#include "engine/widget_button.h"
#include "league/draft_pool.h"
#include "league/extended_roster.h"
#include "screens/career/career_offseason_layer.h"
#include "ui/flex_button.h"

class CareerDraftScene : public CareerOffseasonLayer,
                         public kv::TableViewDataSource,
                         public kv::TableViewDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<CareerDraftScene>(); }
    CareerDraftScene();
    bool init() override;

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapHelpButton(kv::Ref* sender, Event event) override;
    std::string screenKey() override { return "careerScrollPositionForDraft"; }
    bool shouldScrollToTop() override { return resetScrollerToTop != 0; }
    /// The banner, the categories band and the column titles lie above the list.
    float getTopMargin() override { return bannerHeight + categoriesBandHeight + rowHeight; }

    // The All Players table: read-only, one cell per prospect of the pool.
    void tableCellTouched(kv::TableView* table, kv::TableViewCell* cell) override;
    kv::Size tableCellSizeForIndex(kv::TableView* table, ssize_t idx) override;
    kv::TableViewCell* tableCellAtIndex(kv::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(kv::TableView* table) override;
    /// The screen's own list keeps its scroll bar; the table has none.
    void scrollViewDidScroll(kv::ScrollView* view) override;

    void addBannerLayer();
    void addModeButtons();
    void addCategoriesBand();
    void addContent() override;
    void addPositionList(int type);
    struct PositionList;
    void addAllPlayersCategories();
    void addAllPlayers();
    void clickMode(kv::Ref* sender, Event event);
    void tapSpecificCategory(kv::Ref* sender, Event event);
    /// ">>": the other column set of the quarterback, kicker or punter list.
    void clickMoreQb(kv::Ref*, Event) { switchColumns(showMoreQb); }
    void clickMoreKicker(kv::Ref*, Event) { switchColumns(showMoreKicker); }
    void clickMorePunter(kv::Ref*, Event) { switchColumns(showMorePunter); }

    // The pick.
    void clickDraftee(kv::Ref* sender, kv::WidgetButton::TouchEventType type);
    void displayConfirmation();
    void clickConfirmDraftee(kv::Ref* sender, Event event);

    /// The position type of a mode's category; -1 for "All Players".
    static int positionTypeOf(int mode, int category);
    /// The lines of the confirmation dialog of prospect `d`: the title, then
    /// the rating lines, the last the closing note.
    static std::vector<std::string> confirmationLines(const Draftee& d);

    ExtendedRoster userRoster{};
    float categoriesHeaderHeight = 0;
    float columnsHeaderHeight = 0;
    float categoriesBandHeight = 0;
    float rowHeight = 0;
    float leftMargin = 0;
    float firstColumnX = 0;  ///< x of a list's first column after the names
    float columnsEndX = 0;   ///< the span its further columns spread over
    KvoNavBarButton* modeButtons[5] = {};
    KvoFlexButton* categoryButtons[6] = {};
    kv::Label* categoryLabels[5] = {};
    kv::TableView* poolTableView = nullptr;  ///< the All Players table while it is shown
    Draftee candidate{};

    int32_t draftMode = 1;      ///< 0 Linemen, 1 Offense, 2 Defense, 3 Special teams, 4 All Players
    int32_t draftCategory = 0;  ///< the position within the mode

    /// Set by every content build, so the list always opens at its top.
    static int resetScrollerToTop;
};
