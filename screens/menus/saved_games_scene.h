// The saved games screen (SAVED_GAMES_STATE): the games of one saved-games
// file, newest first, to resume one, delete one or delete them all.
#pragma once

#include <cstdint>

#include "core/saved_games.h"
#include "engine/table_view.h"
#include "ui/kvo_base_layer.h"

/// What the list shows of one slot.
struct SavedGameEntry_s {
    uint8_t slot = 0;
    uint8_t used = 0;
    uint8_t home_team = 0;
    uint8_t home_computer = 0;
    uint8_t home_score = 0;
    uint8_t visitor_team = 0;
    uint8_t visitor_computer = 0;
    uint8_t visitor_score = 0;
    uint8_t hard_core = 0;
    uint8_t precipitation = 0;
    uint8_t top_state = 0;
    uint8_t possession = 0;
    uint8_t quarter = 0;
    uint8_t ball_on = 0;  ///< yards from the home goal line
    int8_t down = 0;      ///< -1 while a try is pending
    uint8_t to_go = 0;
    int16_t clock = 0;  ///< seconds left in the quarter
    int32_t save_time = 0;
};

/// Used entries first, then the later save first.
bool sortSavedGameData(const SavedGameEntry_s* a, const SavedGameEntry_s* b);
/// Fills an entry from a slot read from a file; false (the entry stays free)
/// when a field the list shows or the load runs is out of range.
bool fillSavedGameEntry(SavedGameEntry_s& entry, const SavedGame_s& slot);
/// The texts of a row: "matchup", "possession", "weather", "lastSaved", "qtrAndTime".
std::string savedGameMatchupText(const SavedGameEntry_s& e);
std::string savedGamePossessionText(const SavedGameEntry_s& e);
std::string savedGameQuarterText(const SavedGameEntry_s& e);

class SavedGamesScene : public KvoBaseLayer,
                        public kv::TableViewDataSource,
                        public kv::TableViewDelegate {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<SavedGamesScene>(); }

    bool init() override;
    void setBannerHeight() override;
    void tapBackButton(kv::Ref* sender, Event event) override;
    void addScoreboard() override {}

    virtual void addContent();
    virtual std::string bannerCaption();
    virtual void addBannerLayer();
    using KvoBaseLayer::addBannerLayer;
    virtual void addDeleteAllButton();
    virtual void createTableView();

    void scrollViewDidScroll(kv::ScrollView* view) override;
    void scrollViewDidZoom(kv::ScrollView* view) override { (void)view; }
    void tableCellTouched(kv::TableView* table, kv::TableViewCell* cell) override;
    void tableCellHighlight(kv::TableView* table, kv::TableViewCell* cell) override;
    void tableCellUnhighlight(kv::TableView* table, kv::TableViewCell* cell) override;
    kv::Size cellSizeForTable(kv::TableView* table) override;
    kv::TableViewCell* tableCellAtIndex(kv::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(kv::TableView* table) override;

    virtual void prepareTableData(bool unused);
    virtual void sortTableData();
    virtual void tapDeleteSelectedGame(kv::Ref* sender, Event event);
    virtual void tapDeleteGameOption(kv::Ref* sender, Event event);
    virtual void tapSavedGameOption(kv::Ref* sender, Event event);
    virtual void tapDeleteAll(kv::Ref* sender, Event event);
    virtual void tapDeleteAllOption(kv::Ref* sender, Event event);

    kv::Scale9Sprite* scrollBar = nullptr;
    float tableTop = 0;
    int32_t selectedRow = -1;
    int32_t selectedSlot = -1;
    kv::TableView* tableView = nullptr;
    SavedGameEntry_s entries[kSavedGameSlots];
    SavedGameEntry_s* sortedEntries[kSavedGameSlots] = {};

  private:
    void askToConfirm(const std::string& title, const std::string& body, const std::string& yes,
                      kv::Control::Handler handler);
    void reloadKeepingOffset();
    void placeScrollBar();
    const SavedGameEntry_s* entryForRow(ssize_t row) const;
};

/// Loads the chosen slot of the screen and runs the restored game's top state.
void tap_saved_game_option_helper(SavedGamesScene* screen);
