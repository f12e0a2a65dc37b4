/*
 * Lists the saved games of one mode in a scrolling table and lets the user load one, delete one or
 * delete all. Slots are read from the file into a fixed array of entries, and a second array of
 * pointers to them is sorted to give the row order, so a row number and a slot number are
 * different things. A tap stores the slot and opens a confirmation, whose handler then works on
 * the stored slot. Deleting changes the file first and the entries, order and table only after
 * that succeeds; loading reads and checks the slot again before the game is started.
 */
#include "screens/menus/saved_games_scene.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "core/league_file.h"
#include "core/positions.h"
#include "core/state_ids.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

using kv::format;

namespace {

const kv::Color3B kLightBlue(156, 202, 255);
const kv::Color3B kWarningRed(196, 1, 1);
const kv::Color3B kBannerBlue(46, 100, 168);

// An index outside the league gives an empty string instead of reading past the name table. The
// row width is passed along because each name sits in a row of fixed width.
std::string team_name(int index) {
    if (index < 0 || index >= kNumTeams) return std::string();
    return field_text(names[index], kNameRowWidth);
}

std::string team_abbr(int index) {
    if (index < 0 || index >= kNumTeams) return std::string();
    return field_text(abbrs[index], kAbbrRowWidth);
}

// Side 0 is home and any other value is the visitor, the same numbering as `possession` and the
// two-element arrays of the game record.
std::string side_name(const SavedGameEntry_s& e, int side) {
    return team_name(side == 0 ? e.home_team : e.visitor_team);
}

// The entry of a free slot.
void clear_entry(SavedGameEntry_s& e, int slot) {
    // The reset also zeroes the slot number, so it has to be written again afterwards. An entry
    // keeps its slot even when free, because the entry, and not its row, tells the tap handlers
    // which slot of the file to use.
    e = SavedGameEntry_s{};
    e.slot = static_cast<uint8_t>(slot);
}

}  // namespace

// Used slots come before free ones, and among used ones the latest save comes first. Two free
// entries compare as equal in both directions, which std::stable_sort needs for a valid ordering.
// numberOfCellsInTableView and entryForRow rely on the used entries being at the front.
bool sortSavedGameData(const SavedGameEntry_s* a, const SavedGameEntry_s* b) {
    if (a->used != b->used) return a->used > b->used;
    if (!a->used) return false;
    return a->save_time > b->save_time;
}

// Turns a stored game into a list entry, or returns false if a field could not be shown or run.
// All checks come before the first write, so a refused game leaves `e` as it was. The slot number
// of `e` is not set here; clear_entry does that. The load path calls this only for its verdict and
// drops the entry.
bool fillSavedGameEntry(SavedGameEntry_s& e, const SavedGame_s& s) {
    // The file layer has checked the stack, the teams, the sides and the
    // line-ups; the list also uses these fields as indexes or in its texts.
    const game_s& g = s.game;
    if (savedGameSlotState(s, s.slot) != SlotState::kUsed) return false;
    if (g.stack_top < 0) return false;  // nothing to run once loaded
    // The top of the state stack is the state the game resumes in. It must be a real state, since
    // the text for kick-offs depends on it and the load path runs the scene of the top state.
    int16_t top_state = g.state_stack[g.stack_top];
    if (top_state <= 0 || top_state >= kNumStates) return false;
    // This value is later used directly as an index into weather_str.
    if (g.precipitation < 0 || g.precipitation > 3) return false;
    if (g.quarter < 1 || g.quarter > 100) return false;
    if (g.ball_on < 0 || g.ball_on > 100) return false;
    // The down is checked only when no conversion is pending, because during a conversion it is
    // not shown: the entry gets -1 instead.
    if (g.conversion_pending == 0 && (g.down < 1 || g.down > 4)) return false;
    // The clock counts seconds, up to a 15-minute quarter, so 900 is accepted and 901 is refused.
    if (g.to_go < 0 || g.to_go > 100 || g.clock < 0 || g.clock > 15 * 60) return false;
    e.used = 1;
    e.home_team = static_cast<uint8_t>(g.team_idx[0]);
    e.home_computer = g.comp_controlled[0];
    e.home_score = static_cast<uint8_t>(g.stats[0].own.points & 0xff);
    e.visitor_team = static_cast<uint8_t>(g.team_idx[1]);
    e.visitor_computer = g.comp_controlled[1];
    e.visitor_score = static_cast<uint8_t>(g.stats[1].own.points & 0xff);
    e.hard_core = g.hard_core;
    e.precipitation = static_cast<uint8_t>(g.precipitation);
    e.top_state = static_cast<uint8_t>(top_state);
    e.possession = static_cast<uint8_t>(g.possession);
    e.quarter = static_cast<uint8_t>(g.quarter);
    e.ball_on = static_cast<uint8_t>(g.ball_on);
    // -1 marks a pending conversion, and savedGamePossessionText turns any negative down into
    // "Extra Point". The entry therefore needs no separate conversion flag.
    e.down = g.conversion_pending != 0 ? int8_t{-1} : static_cast<int8_t>(g.down);
    e.to_go = static_cast<uint8_t>(g.to_go);
    e.clock = g.clock;
    e.save_time = s.time_stamp;
    return true;
}

// The visitor is written first, as in "Visitor 14  Home 7, vs Computer (Casual)".
std::string savedGameMatchupText(const SavedGameEntry_s& e) {
    // Each comparison adds 0 or 1, so the sum is the number of computer sides: 2 is a simulation,
    // 1 a game against the computer and 0 two people sharing the device.
    int computers = (e.home_computer == 1) + (e.visitor_computer == 1);
    const char* mode = computers == 2   ? "Simulation"
                       : computers == 1 ? "vs Computer"
                                        : "Pass And Play";
    return format("%s %d  %s %d, %s (%s)", side_name(e, 1).c_str(), e.visitor_score,
                  side_name(e, 0).c_str(), e.home_score, mode,
                  e.hard_core == 1 ? "Hard Core" : "Casual");
}

// Describes the situation in order of precedence: a kick-off state first, then an extra point,
// then an ordinary down. The order matters because a down of -1 must not reach getDownAndDist.
std::string savedGamePossessionText(const SavedGameEntry_s& e) {
    std::string place;
    // `ball_on` runs from 0 at the home goal line to 100 at the visitor's, while the text counts
    // from the nearer goal. A value of 30 reads as the home team's 30, and 70 as the visitor's 30,
    // from 100 - 70.
    if (e.ball_on == 50)
        place = "midfield";
    else if (e.ball_on < 50)
        place = format("the %s %d", team_abbr(e.home_team).c_str(), e.ball_on);
    else
        place = format("the %s %d", team_abbr(e.visitor_team).c_str(), 100 - e.ball_on);
    std::string who = side_name(e, e.possession);
    if (e.top_state == KOSTATE || e.top_state == KRSTATE)
        return format("%s is kicking off from %s", who.c_str(), place.c_str());
    if (e.down < 0) return format("%s, Extra Point", who.c_str());
    // The distance to the goal line the offence is attacking: with the ball on 70, the home side
    // has 30 yards left and the visitor 70.
    int to_goal = e.possession == 0 ? 100 - e.ball_on : e.ball_on;
    return format("%s has the ball, %s %s %s", who.c_str(),
                  getDownAndDist(e.down, e.to_go, to_goal).c_str(), e.ball_on == 50 ? "at" : "on",
                  place.c_str());
}

std::string savedGameQuarterText(const SavedGameEntry_s& e) {
    // Quarters 1 to 4 index down_num_str from 0; fillSavedGameEntry accepts quarters up to 100,
    // and every one past the fourth reads "Overtime".
    std::string q = e.quarter >= 1 && e.quarter <= 4 ? format("%s Qtr", down_num_str[e.quarter - 1])
                                                     : "Overtime";
    // 125 seconds gives 2 minutes and 5 seconds, shown as 2:05 with the minutes padded to two
    // places.
    return format("%s %2d:%02d", q.c_str(), e.clock / 60, e.clock % 60);
}

static std::string saved_time_text(int32_t stamp) {
    std::time_t t = stamp;
    std::tm local{};
    char buf[64] = "";
    // The stamp is shown in the device's time zone. If it cannot be converted, the buffer stays
    // empty and the text has no date.
    if (localtime_r(&t, &local) != nullptr) std::strftime(buf, sizeof buf, "%x %r", &local);
    return format("(last saved %s)", buf);
}

// ---------------------------------------------------------------------------

// The offset that shows the first rows at the top of the view: view height
// minus content height. A longer list scrolls between it and 0; a shorter
// one stays there.
static float held_offset(kv::TableView* t, float wanted) {
    // With a view of 300 and content of 720 the top offset is -420: a wanted -500 becomes -420,
    // and a wanted 30 becomes 0. With content of only 120 the result is 180 whatever is wanted,
    // which keeps a short list against the top edge.
    float top = t->getViewSize().height - t->getContentSize().height;
    if (top >= 0) return top;
    return std::max(top, std::min(0.0f, wanted));
}

// The banner height must be set before addContent, because both the banner and the table's size
// and position are worked out from it.
bool SavedGamesScene::init() {
    if (!KvoBaseLayer::init()) return false;
    for (int i = 0; i < kSavedGameSlots; ++i) sortedEntries[i] = &entries[i];
    setBannerHeight();
    addTabLayer(255);
    addContent();
    addHomeBackButton("Back");
    return true;
}

void SavedGamesScene::setBannerHeight() {
    bannerHeight = scaled(32);
}

void SavedGamesScene::addContent() {
    addBannerLayer();
    createTableView();
    addDeleteAllButton();
}

std::string SavedGamesScene::bannerCaption() {
    return "Exhibition Games (Season Games are on the Season Screen)";
}

void SavedGamesScene::addBannerLayer() {
    KvoButtonConfig c = plainPanelConfig(visibleSize().width, bannerHeight);
    c.valueText = " ";
    KvoFlexButton* outer = KvoFlexButton::create(c, nullptr, nullptr);
    if (!outer) return;
    outer->setPosition(screenLeftX(), screenTopY());
    outer->setEnabled(false);
    addChild(outer, 5, "bannerLayer");
    c.fillColor = kBannerBlue;
    c.valueColor = kv::Color3B::WHITE;
    c.valueText = bannerCaption();
    c.valuePosition = {0.5f, 0.5f};
    // The inner panel is 4 units smaller both ways and is placed 2 units in, so the outer one
    // shows as an even frame around it. Both are disabled, as they are only decoration.
    c.width = visibleSize().width - scaled(4);
    c.height = bannerHeight - scaled(4);
    c.anchor = {0, 0};
    if (KvoFlexButton* inner = KvoFlexButton::create(c, nullptr, nullptr)) {
        inner->setPosition(scaled(2), scaled(2));
        inner->setEnabled(false);
        outer->addChild(inner, 1, "banner");
    }
}

void SavedGamesScene::createTableView() {
    // The entries are read and sorted before the table exists, since reloadData asks for row
    // counts and cells from them.
    prepareTableData(false);
    // The view leaves out the banner at the top and 40 scaled units at the bottom of the screen.
    kv::Size view(visibleSize().width, visibleSize().height - bannerHeight - scaled(40));
    tableView = kv::TableView::create(this, view);
    if (!tableView) return;
    tableView->setDelegate(this);
    tableView->setDirection(kv::ScrollView::Direction::VERTICAL);
    tableView->setVerticalFillOrder(kv::TableView::VerticalFillOrder::TOP_DOWN);
    // With the anchor at the top left and not ignored, the position below is the table's upper
    // left corner, just under the banner. placeScrollBar measures down from the same `tableTop`.
    tableView->setAnchorPoint({0, 1});
    tableView->setIgnoreAnchorPointForPosition(false);
    tableTop = screenBottomY() + visibleSize().height - bannerHeight;
    tableView->setPosition(screenLeftX(), tableTop);
    addChild(tableView, 2, "tableView");
    tableView->reloadData();
    // A hugely negative wanted offset is held to the top one, so the list opens on its first rows.
    tableView->setContentOffset(kv::Vec2(0, held_offset(tableView, -1e9f)));
    scrollBar = createPanel(scaled(6), view.height, 255, kv::Color3B::WHITE, "barV.png", false);
    scrollBar->setAnchorPoint({1, 1});
    addChild(scrollBar, 5, "scrollbar");
    placeScrollBar();
}

// Sizes and places the bar from the table's current offset. It can be called before the table or
// the bar exists, and it hides the bar when all rows fit, which also keeps `span` below from being
// zero.
void SavedGamesScene::placeScrollBar() {
    if (!scrollBar || !tableView) return;
    float view_h = tableView->getViewSize().height;
    float content_h = tableView->getContentSize().height;
    if (content_h <= view_h || view_h <= 0) {
        scrollBar->setVisible(false);
        return;
    }
    // The bar takes the same share of the view as the view takes of the content. For a view of 200
    // and content of 800 it is 50 high; offset -600 gives `down` 0 and offset 0 gives 1, which
    // moves its top edge 150 down, so its lower end meets the bottom of the view.
    float bar_h = view_h * view_h / content_h;
    scrollBar->setContentSize(kv::Size(scaled(6), bar_h));
    // Offset runs from view - content (top rows shown) to 0 (bottom rows).
    float offset = tableView->getContentOffset().y;
    float span = content_h - view_h;
    float down = (offset - (view_h - content_h)) / span;  // 0 at the top
    scrollBar->setPosition(screenLeftX() + visibleSize().width - scaled(1),
                           tableTop - down * (view_h - bar_h));
    scrollBar->setVisible(true);
}

void SavedGamesScene::scrollViewDidScroll(kv::ScrollView* view) {
    if (!view || view != tableView) return;
    kv::Vec2 o = tableView->getContentOffset();
    float held = held_offset(tableView, o.y);
    // The offset is written only when it is out of bounds. A held offset passes through
    // held_offset unchanged, so a scroll report caused by this write would not lead to another
    // one.
    if (held != o.y) tableView->setContentOffset(kv::Vec2(o.x, held));
    placeScrollBar();
}

// Reads every slot into one reused record and fills the matching entry. Entries start as free, so
// a slot that fails at any step simply stays out of the list.
void SavedGamesScene::prepareTableData(bool) {
    auto slot = std::make_unique<SavedGame_s>();
    bool kept = false;
    for (int i = 0; i < kSavedGameSlots; ++i) {
        clear_entry(entries[i], i);
        // A slot that cannot be read, or whose fields are out of range, is
        // listed as free. One naming a team the league does not have is
        // freed in the file too; any other damage is left as it is.
        const int read = readGameInfo(*slot, i, savedGamesMode);
        if (read == 1 && slot->used == 1) {
            // The record is given the number of the slot it was read from, because
            // fillSavedGameEntry passes that number to savedGameSlotState.
            slot->slot = static_cast<uint8_t>(i);
            if (!fillSavedGameEntry(entries[i], *slot)) clear_entry(entries[i], i);
        } else if (read == 0 && readStoredSlot(*slot, i, savedGamesMode) &&
                   savedGameNamesUnknownTeam(*slot)) {
            // `kept` becomes true once any slot could not be freed, so one alert after the loop
            // covers them all. deleteGame stands to the left of the `||` so that it still runs
            // when an earlier slot has already failed.
            kept = deleteGame(i, savedGamesMode) != 1 || kept;
        }
    }
    sortTableData();
    if (kept)
        displayAlert("Not Deleted",
                     "A damaged saved game could not be deleted: the file could not be written.",
                     "Ok, Thanks");
}

// The pointers are put back in slot order before the stable sort, so games saved in the same
// second always appear in slot order, whatever the previous order was.
void SavedGamesScene::sortTableData() {
    for (int i = 0; i < kSavedGameSlots; ++i) sortedEntries[i] = &entries[i];
    std::stable_sort(sortedEntries, sortedEntries + kSavedGameSlots, sortSavedGameData);
}

ssize_t SavedGamesScene::numberOfCellsInTableView(kv::TableView*) {
    ssize_t n = 0;
    // Only used entries count as rows. As the sort puts them first, rows 0 to n - 1 are exactly
    // the first n sorted pointers.
    for (const SavedGameEntry_s& e : entries) n += e.used ? 1 : 0;
    return n;
}

kv::Size SavedGamesScene::cellSizeForTable(kv::TableView*) {
    return kv::Size(visibleSize().width - scaled(80), scaled(60));
}

// Translates a row into its entry, or null when the row is out of range or its slot is free. The
// tap handlers go through it, so a stale row number does nothing.
const SavedGameEntry_s* SavedGamesScene::entryForRow(ssize_t row) const {
    if (row < 0 || row >= kSavedGameSlots) return nullptr;
    const SavedGameEntry_s* e = sortedEntries[row];
    return e && e->used ? e : nullptr;
}

static kv::Label* add_row_label(kv::Node* panel, const char* name, const kv::Vec2& anchor, float x,
                                float y) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, " ");
    if (!l) return nullptr;
    l->setColor(kv::Color3B::BLACK);
    l->enableShadow(kv::Color4B(255, 255, 255, 255), kv::Size(0.5f, -0.5f), 0);
    l->setAnchorPoint(anchor);
    l->setPosition(x, y);
    panel->addChild(l, 2, name);
    return l;
}

// Builds the children once for a new cell and then fills in texts, colour and scale on every call,
// because a cell taken from the queue still shows the row it had before.
kv::TableViewCell* SavedGamesScene::tableCellAtIndex(kv::TableView* table, ssize_t idx) {
    kv::TableViewCell* cell = table->dequeueCell();
    float w = visibleSize().width - scaled(80);
    float h = scaled(58);
    if (!cell) {
        cell = kv::TableViewCell::create();
        cell->setContentSize(cellSizeForTable(table));
        kv::Scale9Sprite* panel =
            createPanel(w, h, 255, kv::Color3B::WHITE, "btn_white_rectangle_up.png", false);
        panel->setAnchorPoint({0, 0});
        panel->setPosition(scaled(72), 0);
        cell->addChild(panel, 1, "gamePanel");
        kv::Scale9Sprite* filter =
            createPanel(w, h, 255, kv::Color3B::BLACK, "btn_white_rectangle_up.png", false);
        filter->setAnchorPoint({0, 0});
        filter->setPosition(scaled(72), 0);
        // The dark overlay is always present but fully transparent; highlighting a row only raises
        // its opacity.
        filter->setOpacity(0);
        cell->addChild(filter, 3, "filter");
        KvoButtonConfig c = whiteShadowButtonConfig(kWarningRed, scaled(60), {0, 0.5f});
        c.valueText = "Delete";
        if (KvoFlexButton* del = KvoFlexButton::create(
                c, this, kv::controlHandler(&SavedGamesScene::tapDeleteSelectedGame))) {
            del->setPosition(0, scaled(30));
            cell->addChild(del, 2, "delete");
        }
        add_row_label(panel, "matchup", {0, 1}, scaled(2), scaled(54));
        add_row_label(panel, "possession", {0, 0.5f}, scaled(2), h / 2);
        add_row_label(panel, "weather", {1, 0.5f}, w - scaled(2), h / 2);
        add_row_label(panel, "lastSaved", {0, 0}, scaled(2), scaled(3));
        add_row_label(panel, "qtrAndTime", {1, 0}, w - scaled(2), scaled(3));
    }
    const SavedGameEntry_s* e = entryForRow(idx);
    // The delete button's name is replaced by its row number, from which tapDeleteSelectedGame
    // learns the row. The button is found by type because after the first pass it no longer has
    // the name "delete".
    for (kv::Node* child : cell->getChildren())
        if (dynamic_cast<KvoFlexButton*>(child)) child->setName(std::to_string(idx));
    auto* panel = dynamic_cast<kv::Scale9Sprite*>(cell->getChildByName("gamePanel"));
    if (!panel || !e) return cell;
    panel->setColor(idx % 2 == 1 ? kv::Color3B::WHITE : kLightBlue);
    auto set = [panel](const char* name, const std::string& text) {
        if (auto* l = dynamic_cast<kv::Label*>(panel->getChildByName(name))) l->setString(text);
    };
    set("matchup", savedGameMatchupText(*e));
    set("weather", weather_str[e->precipitation]);
    set("possession", savedGamePossessionText(*e));
    set("lastSaved", saved_time_text(e->save_time));
    set("qtrAndTime", savedGameQuarterText(*e));
    // Long team names shrink their line rather than run out of the panel
    // or into the text beside them.
    float room = w - scaled(4);
    // This width does not include the label's scale, so the callers cap it with the space the
    // label was fitted to.
    auto width_of = [panel](const char* name) {
        auto* l = dynamic_cast<kv::Label*>(panel->getChildByName(name));
        return l ? l->getContentSize().width : 0.0f;
    };
    // The scale goes back to 1 first, otherwise a reused cell would keep the shrinking of an
    // earlier, longer text.
    auto fit = [panel](const char* name, float space) {
        auto* l = dynamic_cast<kv::Label*>(panel->getChildByName(name));
        if (!l) return;
        l->setScale(1.0f);
        fitLabelWidth(l, space);
    };
    fit("matchup", room);
    fit("weather", room / 3);
    // The left text gets what its right neighbour leaves. With 600 of room, a weather text 120
    // wide leaves 600 - 120 - 8 = 472; one 250 wide has been shrunk to 200, a third of the room,
    // and leaves 392.
    fit("possession", room - std::min(width_of("weather"), room / 3) - scaled(8));
    fit("qtrAndTime", room / 3);
    fit("lastSaved", room - std::min(width_of("qtrAndTime"), room / 3) - scaled(8));
    return cell;
}

void SavedGamesScene::tableCellHighlight(kv::TableView*, kv::TableViewCell* cell) {
    if (kv::Node* f = cell ? cell->getChildByName("filter") : nullptr) f->setOpacity(80);
}

void SavedGamesScene::tableCellUnhighlight(kv::TableView*, kv::TableViewCell* cell) {
    if (kv::Node* f = cell ? cell->getChildByName("filter") : nullptr) f->setOpacity(0);
}

void SavedGamesScene::askToConfirm(const std::string& title, const std::string& body,
                                   const std::string& yes, kv::Control::Handler handler) {
    // Loading and deleting ask in the fixed 400 x 220 box, not fitted to the text.
    DialogConfig_s c = confirmationConfig(title, body, {"Oops, No!", yes}, handler);
    // Must be cleared before the dialog is opened from this configuration.
    c.fitToBody = false;
    openDialogAsConfigured(c);
}

void SavedGamesScene::tableCellTouched(kv::TableView*, kv::TableViewCell* cell) {
    const SavedGameEntry_s* e = cell ? entryForRow(cell->getIdx()) : nullptr;
    if (!e) return;
    // The slot is remembered rather than the row, because the answer arrives later in a separate
    // handler. Loading and deleting share this field, and each sets it just before asking.
    selectedSlot = e->slot;
    askToConfirm(
        format("Load Game (%s vs %s)?", side_name(*e, 1).c_str(), side_name(*e, 0).c_str()),
        "Confirm you want to load this saved game.", "Yes, Let's Do it!",
        kv::controlHandler(&SavedGamesScene::tapSavedGameOption));
}

void SavedGamesScene::tapSavedGameOption(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    closeCurrentDialog();
    // Button 1 is the "yes" button. takeTap is asked only after a yes, so declining does not use
    // up the tap; if loading then fails, the helper sets `tapsEnabled` back to 1 to keep the
    // screen usable.
    if (n == 1 && takeTap()) tap_saved_game_option_helper(this);
}

// Loads the selected slot and moves to the scene of the loaded game. The slot is read and checked
// afresh instead of relying on the list, which was filled earlier.
void tap_saved_game_option_helper(SavedGamesScene* screen) {
    saveStates();
    auto s = std::make_unique<SavedGame_s>();
    SavedGameEntry_s check;
    // Only a slot that reads back sound is loaded; the list shows it as free otherwise.
    bool sound = readGameInfo(*s, screen->selectedSlot, savedGamesMode) == 1 &&
                 fillSavedGameEntry(check, *s);
    if (sound) {
        // The game carries the number of the slot it came from, and this is set before
        // loadSavedGame receives it.
        s->game.save_slot = screen->selectedSlot;
        sound = loadSavedGame(&s->game, savedGamesMode) == 1;
    }
    if (!sound) {
        // The file changed under the list: nothing was loaded (the stack is
        // untouched), and the user is told.
        screen->tapsEnabled = 1;
        screen->displayAlert("Not Loaded", "The saved game could not be read.", "Ok, Thanks");
        return;
    }
    loadPlayerTextures();
    // top() is read only after a successful load, so the scene that runs belongs to the loaded
    // game's state.
    runSceneWithID(top());
}

void SavedGamesScene::tapDeleteSelectedGame(kv::Ref* sender, Event) {
    int row = buttonNumber(sender);
    const SavedGameEntry_s* e = entryForRow(row);
    if (!e) return;
    selectedRow = row;
    selectedSlot = e->slot;
    askToConfirm(
        format("Delete Game (%s vs %s)?", side_name(*e, 1).c_str(), side_name(*e, 0).c_str()),
        "Are you sure you want to delete this game?", "Yes, Delete it!",
        kv::controlHandler(&SavedGamesScene::tapDeleteGameOption));
}

void SavedGamesScene::reloadKeepingOffset() {
    if (!tableView) return;
    // Offsets count from the bottom, so the old one may be out of range once a row is gone. With a
    // view of 300 and content cut from 600 to 540, the old top offset of -300 is held to -240,
    // while -100 stays as it is.
    kv::Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(kv::Vec2(offset.x, held_offset(tableView, offset.y)));
    placeScrollBar();
}

void SavedGamesScene::tapDeleteGameOption(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    closeCurrentDialog();
    // The slot is checked against the array bounds because it indexes `entries` below as well as
    // naming the slot in the file.
    if (n != 1 || selectedSlot < 0 || selectedSlot >= kSavedGameSlots) return;
    // The file is changed first. If that fails, the entry stays in the list, which goes on
    // matching what is stored.
    if (deleteGame(selectedSlot, savedGamesMode) != 1) {
        displayAlert("Not Deleted",
                     "The saved game could not be deleted: the file could not be written.",
                     "Ok, Thanks");
        return;
    }
    // The freed entry sorts to the end and the rows after it move up, so the reload is needed to
    // refresh their texts, colours and delete button numbers.
    clear_entry(entries[selectedSlot], selectedSlot);
    sortTableData();
    reloadKeepingOffset();
}

void SavedGamesScene::addDeleteAllButton() {
    KvoButtonConfig c = whiteShadowButtonConfig(kWarningRed, scaled(120), {0.5f, 0.5f});
    c.valueText = "Delete ALL Games";
    KvoFlexButton* b =
        KvoFlexButton::create(c, this, kv::controlHandler(&SavedGamesScene::tapDeleteAll));
    if (!b) return;
    // The caption stays inside the button on every device class.
    if (kv::Label* l = b->getValueLabel()) {
        float w = l->getContentSize().width * l->getScale();
        // `w` already includes the current scale, so the correction multiplies it: a caption 140
        // wide in a button of 120 is scaled by 112 / 140 = 0.8, leaving 4 units free on each side.
        if (w > c.width - scaled(8) && w > 0)
            l->setScale(l->getScale() * (c.width - scaled(8)) / w);
    }
    addAtTabBarMiddle(this, b, "deleteAllButton");
}

void SavedGamesScene::tapDeleteAll(kv::Ref*, Event) {
    askToConfirm("Delete ALL Saved Games?", "Are you sure you want to delete all saved games?",
                 "Yes, Delete it!", kv::controlHandler(&SavedGamesScene::tapDeleteAllOption));
}

void SavedGamesScene::tapDeleteAllOption(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    closeCurrentDialog();
    if (n != 1) return;
    if (deleteAllGames(savedGamesMode) != 1) {
        displayAlert("Not Deleted",
                     "The saved games could not be deleted: the file could not be written.",
                     "Ok, Thanks");
        return;
    }
    // Each entry is cleared with its own index so that the slot numbers survive, and this happens
    // only after the file has been emptied.
    for (int i = 0; i < kSavedGameSlots; ++i) clear_entry(entries[i], i);
    sortTableData();
    reloadKeepingOffset();
    if (scrollBar) scrollBar->setVisible(false);
}

void SavedGamesScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}
