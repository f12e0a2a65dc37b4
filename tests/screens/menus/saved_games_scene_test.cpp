// The saved games screen on a small saves file built here: the rows newest
// first, deleting one row, loading a game, and damaged slots.
#include "screens/menus/saved_games_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/state_ids.h"
#include "screens/menus/menus_fixture.h"
#include "support/layout_checks.h"

namespace kvtest {
namespace {

// Drives the exhibition saves list through real files: a test fills slot records in memory, writes
// them as one file into the test's writable directory, pushes the saved games state and then taps
// and reads the built screen. Outcomes are checked twice, in the listed rows and in the bytes left
// on disk. The `slots` array is the shared source, so changes to it reach the screen after
// `writeFile()`, which `open()` calls before building. The home screen has to be reached first,
// because a used slot starts as a copy of the live game.
class SavedGamesSceneTest : public MenuScreensFixture {
  protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        toHome();
        savedGamesMode = kSavesExhibition;
        slots.assign(kSavedGameSlots, SavedGame_s{});
        for (int i = 0; i < kSavedGameSlots; ++i) {
            // Clears the padding too, which value initialisation need not do; later tests compare
            // whole records byte by byte.
            std::memset(&slots[i], 0, sizeof slots[i]);
            // A free slot still carries its own number, and the deletion tests expect that byte to
            // survive.
            slots[i].slot = static_cast<uint8_t>(i);
        }
    }
    /// A used slot holding the current game at a first down, saved at `time`
    /// between teams `home` and `visitor`, with `top_state` on its stack.
    void use(int i, int32_t time, int home, int visitor, int16_t top_state = OCSTATE) {
        // The record names its teams twice, in these header bytes and in the saved game's
        // `team_idx`. Both get the same values here, so a damage case can break one and leave the
        // other sound.
        SavedGame_s& s = slots[i];
        s.used = 1;
        s.home_team = static_cast<uint8_t>(home);
        s.visitor_team = static_cast<uint8_t>(visitor);
        s.time_stamp = time;
        // The copy has to come before the assignments below, or it would overwrite them. Fields
        // not set here, such as the line-ups, keep the live game's values.
        s.game = game;
        s.game.team_idx[0] = static_cast<int16_t>(home);
        s.game.team_idx[1] = static_cast<int16_t>(visitor);
        // `stack_top` is the index of the top entry, not a count: 2 means three states.
        s.game.stack_top = 2;
        s.game.state_stack[0] = KOSTATE;
        s.game.state_stack[1] = MAINSTATE;
        s.game.state_stack[2] = top_state;
        // The row text test reads these back: 3rd & 7 on the 35, home side with the ball, and a
        // clock of 125 seconds shown as 2:05.
        s.game.quarter = 2;
        s.game.down = 3;
        s.game.to_go = 7;
        s.game.ball_on = 35;
        s.game.possession = 0;
        s.game.clock = 125;
        s.game.precipitation = 0;
        s.game.conversion_pending = 0;
        s.game.stats[0].own.points = 14;
        s.game.stats[1].own.points = 10;
    }
    // Writes the full table, free slots included, so slot i starts at byte i * sizeof(SavedGame_s)
    // in the file.
    void writeFile() {
        std::vector<uint8_t> bytes(sizeof(SavedGame_s) * kSavedGameSlots);
        std::memcpy(bytes.data(), slots.data(), bytes.size());
        write_bytes(data.path() / "exhibition_saves", bytes);
    }
    // Gives null when the running scene's first child is not the saved games screen, so callers
    // assert the result before using it.
    SavedGamesScene* open() {
        writeFile();
        pushAndShow(SAVED_GAMES_STATE);
        return running<SavedGamesScene>();
    }
    /// The slots of the rows shown, top first.
    std::vector<int> rows(SavedGamesScene* s) {
        // Reads `sortedEntries`, which is in display order; `entries` is indexed by slot number
        // and would not show the sorting.
        std::vector<int> out;
        ssize_t n = s->numberOfCellsInTableView(s->tableView);
        for (ssize_t i = 0; i < n; ++i) out.push_back(s->sortedEntries[i]->slot);
        return out;
    }
    // Answers the open question by its button's text. Callers run a frame before they look at the
    // outcome.
    bool confirm(const char* yes) { return probe.tapText(yes); }
    std::vector<SavedGame_s> slots;
};

// The times put slot 5 (3000) before 9 (2000) before 2 (1000). That is neither rising nor falling
// slot order, so a list sorted by slot would fail.
TEST_F(SavedGamesSceneTest, ListsUsedSlotsNewestFirstAndDeletesOnlyTheChosenOne) {
    use(2, 1000, 3, 4);
    use(5, 3000, 5, 6);
    use(9, 2000, 7, 8);
    SavedGamesScene* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rows(s), (std::vector<int>{5, 9, 2}));
    std::vector<uint8_t> before = read_bytes(data.path() / "exhibition_saves");
    // Delete the middle row (slot 9), through its button and the question.
    ASSERT_TRUE(probe.tap("tableView/1")) << probe.error();
    probe.runFrames(1);
    // Row 1 holds slot 9: the screen remembers the slot number, not the row index.
    EXPECT_EQ(s->selectedSlot, 9);
    // The Delete button asks about deleting only, not about loading too.
    EXPECT_TRUE(shows("Delete Game (" + std::string(names[8]) + " vs " + names[7] + ")?"));
    EXPECT_FALSE(shows("Load Game (" + std::string(names[8]) + " vs " + names[7] + ")?"));
    ASSERT_TRUE(confirm("Yes, Delete it!")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(rows(s), (std::vector<int>{5, 2}));
    std::vector<uint8_t> after = read_bytes(data.path() / "exhibition_saves");
    ASSERT_EQ(after.size(), before.size());
    // Only slot 9 changed: it reads free now, its number kept.
    size_t at = 9 * sizeof(SavedGame_s);
    // Every byte outside slot 9's record must match the earlier copy, which shows that the
    // deletion rewrites the record in place and moves no other slot.
    for (size_t i = 0; i < after.size(); ++i) {
        if (i >= at && i < at + sizeof(SavedGame_s)) continue;
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    // The first byte of a record is its slot number and the second its used flag.
    EXPECT_EQ(after[at], 9);
    EXPECT_EQ(after[at + 1], 0);
}

TEST_F(SavedGamesSceneTest, DeletingARowKeepsTheScrollPosition) {
    // Visitors run from team 16 up to 15 + 16 = 31, the highest valid team number, so no row is
    // dropped as damaged.
    for (int i = 0; i < kSavedGameSlots; ++i) use(i, 1000 + i, i, i + 16);
    SavedGamesScene* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(rows(s).size(), 16u);
    ASSERT_TRUE(s->scrollBar->isVisible());  // 16 rows are longer than the view
    s->tableView->setContentOffset(kv::Vec2(0, -600));
    probe.runFrames(1);
    int row = -1;
    // Which rows lie in view at this offset is not worked out; the loop tries them in turn and
    // stops at the first tap that lands, so a single question is opened.
    for (int i = 0; i < kSavedGameSlots && row < 0; ++i)
        if (probe.tap("tableView/" + std::to_string(i))) row = i;
    ASSERT_GE(row, 0);
    probe.runFrames(1);
    // Noted while the question is open, to know which slot must be missing from the list
    // afterwards.
    int slot = s->selectedSlot;
    ASSERT_TRUE(confirm("Yes, Delete it!")) << probe.error();
    probe.runFrames(1);
    std::vector<int> left = rows(s);
    EXPECT_EQ(left.size(), 15u);
    EXPECT_EQ(std::count(left.begin(), left.end(), slot), 0);
    // Walking backwards, the slots must rise, which means they fall from the top row down.
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend()));  // newest (highest slot here) first
    EXPECT_FLOAT_EQ(s->tableView->getContentOffset().y, -600);
}

TEST_F(SavedGamesSceneTest, RowTextsTellTheSituation) {
    use(0, 1000, 3, 4);
    SavedGame_s& s = slots[0];
    SavedGameEntry_s e;
    // Works on the entry and text functions directly, without opening the screen.
    ASSERT_TRUE(fillSavedGameEntry(e, s));
    std::string home(names[3]), visitor(names[4]), home_abbr(abbrs[3]);
    // The visitor comes first with its 10 points. The Hard Core or Casual word is expected to
    // match the live game, from which `use()` copied the slot.
    EXPECT_EQ(savedGameMatchupText(e), visitor + " 10  " + home + " 14, vs Computer (" +
                                           (game.hard_core == 1 ? "Hard Core" : "Casual") + ")");
    EXPECT_EQ(savedGamePossessionText(e),
              home + " has the ball, 3rd & 7 on the " + home_abbr + " 35");
    EXPECT_EQ(savedGameQuarterText(e), "2nd Qtr  2:05");
    // The entry is edited from here on, not the record: the state on top of the saved stack picks
    // between the kick-off sentence and the down and distance.
    e.top_state = KOSTATE;
    EXPECT_EQ(savedGamePossessionText(e), home + " is kicking off from the " + home_abbr + " 35");
    e.top_state = OCSTATE;
    e.ball_on = 50;
    EXPECT_EQ(savedGamePossessionText(e), home + " has the ball, 3rd & 7 at midfield");
    // A down of -1 replaces the whole situation with the extra point text, although `ball_on` is
    // still 50.
    e.down = -1;
    EXPECT_EQ(savedGamePossessionText(e), home + ", Extra Point");
    e.quarter = 5;
    EXPECT_EQ(savedGameQuarterText(e), "Overtime  2:05");
}

// Loading, deleting and deleting all ask in the fixed confirmation box,
// 400 x 220 centred on the screen at every class.
TEST_F(SavedGamesSceneTest, QuestionsStandInTheFixedBoxAtEveryClass) {
    // Every pass launches the program again, which destroys the director and resets the records.
    // The home screen, the mode, the used slot and the file are therefore all set up anew.
    for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {1136, 640}, {2048, 1536}}) {
        SCOPED_TRACE(w);
        launchAtClass(w, h);
        toHome();
        savedGamesMode = kSavesExhibition;
        use(1, 1000, 3, 4);
        SavedGamesScene* s = open();
        ASSERT_NE(s, nullptr);
        // The three ways to a question: touching a row (load), its button (delete one) and the
        // button for all. A failed ASSERT inside a lambda leaves just the lambda; the dialog check
        // after the call then ends the test.
        const std::function<void()> asks[] = {
            [&] { s->tableCellTouched(s->tableView, s->tableView->cellAtIndex(0)); },
            [&] { ASSERT_TRUE(probe.tap("tableView/0")) << probe.error(); },
            [&] { ASSERT_TRUE(probe.tapText("Delete ALL Games")) << probe.error(); },
        };
        for (const auto& ask : asks) {
            ask();
            probe.runFrames(1);
            DialogLayer* d = topDialogOn(s);
            ASSERT_NE(d, nullptr);
            SCOPED_TRACE(d->getTitleLabel() ? d->getTitleLabel()->getString() : "");
            const kv::Rect box = d->getFramePanel()->getWorldBoundingBox();
            // Going through `scaled()` lets one pair of numbers hold at every screen size.
            EXPECT_FLOAT_EQ(box.size.width, scaled(400));
            EXPECT_FLOAT_EQ(box.size.height, scaled(220));
            EXPECT_FLOAT_EQ(box.getMidX(), screenCenterX());
            EXPECT_FLOAT_EQ(box.getMidY(), screenCenterY());
            // Refusing closes the box before the next question is asked, and the row check after
            // the loop shows that no refusal deleted anything.
            ASSERT_TRUE(probe.tapText("Oops, No!")) << probe.error();
            probe.runFrames(1);
        }
        EXPECT_EQ(rows(s), (std::vector<int>{1}));
    }
}

// Every damaged slot is listed as free. One naming a team outside the
// league is freed in the file as well (a failed write is told); any other
// damage is left in the file as it is.
TEST_F(SavedGamesSceneTest, DamagedSlotsShowAsFreeAndUnknownTeamsAreDeleted) {
    // Slot 0 stays sound as the control: it must remain listed and unchanged throughout.
    use(0, 1000, 3, 4);
    // `deleted` is true where a slot in use names a team outside 0 to 31, in the header or in the
    // game. The last case also has an unknown team, but with a used byte of 7 it stays in the file
    // as it is. The lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* name;
        void (*damage)(SavedGame_s&);
        bool deleted;
    } kCases[] = {
        {"team above 31", [](SavedGame_s& s) { s.game.team_idx[1] = 40, s.visitor_team = 40; },
         true},
        {"home team of the game only", [](SavedGame_s& s) { s.game.team_idx[0] = 32; }, true},
        {"negative team of the game", [](SavedGame_s& s) { s.game.team_idx[1] = -1; }, true},
        {"home team of the header only", [](SavedGame_s& s) { s.home_team = 200; }, true},
        {"precipitation", [](SavedGame_s& s) { s.game.precipitation = 9; }, false},
        {"quarter", [](SavedGame_s& s) { s.game.quarter = 0; }, false},
        {"possession", [](SavedGame_s& s) { s.game.possession = 2; }, false},
        {"empty stack", [](SavedGame_s& s) { s.game.stack_top = -1; }, false},
        {"stack top beyond the stack", [](SavedGame_s& s) { s.game.stack_top = 15; }, false},
        {"state id", [](SavedGame_s& s) { s.game.state_stack[2] = 900; }, false},
        {"line-up slot", [](SavedGame_s& s) { s.game.lineup[0][0] = -3; }, false},
        {"used byte", [](SavedGame_s& s) { s.used = 7; }, false},
        {"unknown team, used byte", [](SavedGame_s& s) { s.used = 7, s.visitor_team = 40; }, false},
    };
    // Case i goes into slot i + 1, so the strict comparison leaves room for the sound slot 0.
    static_assert(std::size(kCases) < kSavedGameSlots);
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
        use(i + 1, 2000 + i, 5, 6);
        // Damage goes on after `use()`, which would otherwise overwrite it.
        kCases[i].damage(slots[i + 1]);
    }
    const std::vector<SavedGame_s> written = slots;
    auto slot_bytes = [](const SavedGame_s& g) {
        std::vector<uint8_t> b(sizeof g);
        std::memcpy(b.data(), &g, sizeof g);
        return b;
    };
    // Reads the file again at each call, so it shows what is on disk at that moment.
    auto stored = [&](int i) {
        std::vector<uint8_t> all = read_bytes(data.path() / "exhibition_saves");
        return std::vector<uint8_t>(all.begin() + i * sizeof(SavedGame_s),
                                    all.begin() + (i + 1) * sizeof(SavedGame_s));
    };
    // A freed slot is zero throughout except for its number, which the loop at the end fills in
    // for each slot.
    SavedGame_s free_slot;
    std::memset(&free_slot, 0, sizeof free_slot);

    // The first write fails: nothing is freed, every slot is still listed
    // as free, and the user is told.
    setWriteFault(1, WriteFault::kNoSpace);
    // `open()` writes the saves file itself while the fault is armed. The checks below hold only
    // if the fault strikes the screen's own write and not that one.
    SavedGamesScene* s = open();
    // Disarmed here so that the second build can free the slots.
    setWriteFault(0, WriteFault::kNone);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rows(s), (std::vector<int>{0}));
    EXPECT_TRUE(shows("Not Deleted"));
    EXPECT_EQ(stored(1), slot_bytes(written[1]));

    // Built again: the slots naming unknown teams are free in the file.
    runSceneWithID(top());
    probe.runFrames(1);
    // The rebuild replaced the screen, so the pointer has to be fetched again.
    s = running<SavedGamesScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shows("Not Deleted"));
    EXPECT_EQ(rows(s), (std::vector<int>{0}));
    EXPECT_EQ(stored(0), slot_bytes(written[0]));
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
        SCOPED_TRACE(kCases[i].name);
        // In memory both kinds of damage read as free; the stored bytes tell them apart. Slot 1
        // (team 40) is zeros with the number 1, while slot 5 (precipitation 9) is still as
        // written.
        EXPECT_EQ(s->entries[i + 1].used, 0);
        free_slot.slot = static_cast<uint8_t>(i + 1);
        EXPECT_EQ(stored(i + 1), slot_bytes(kCases[i].deleted ? free_slot : written[i + 1]));
    }
}

// The help state differs from the default top state of `use()`, so the stack check proves that the
// saved stack was restored.
TEST_F(SavedGamesSceneTest, LoadingRunsTheRestoredTopState) {
    use(4, 1000, 3, 4, HELPSTATE);
    SavedGamesScene* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(rows(s), (std::vector<int>{4}));
    kv::TableViewCell* cell = s->tableView->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    s->tableCellTouched(s->tableView, cell);
    probe.runFrames(1);
    EXPECT_TRUE(shows("Load Game (" + std::string(names[4]) + " vs " + names[3] + ")?"));
    ASSERT_TRUE(confirm("Yes, Let's Do it!")) << probe.error();
    probe.runFrames(2);
    // The saved games state pushed by `open()` is gone: the saved stack replaces the live one and
    // is not added to it.
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, HELPSTATE}));
    // `use()` does not set `save_slot`; the load has to record where the game came from.
    EXPECT_EQ(game.save_slot, 4);
    EXPECT_EQ(game.team_idx[0], 3);
    EXPECT_EQ(game.team_idx[1], 4);
}

TEST_F(SavedGamesSceneTest, ASlotDamagedAfterListingIsNotLoaded) {
    use(4, 1000, 3, 4, HELPSTATE);
    SavedGamesScene* s = open();
    ASSERT_NE(s, nullptr);
    std::vector<int> before = stack();
    int16_t home = game.team_idx[0];
    // The list still holds the sound entry read earlier, so the question appears as usual. The
    // refusal has to come from checking the record again when the load is confirmed.
    slots[4].game.possession = 7;  // damaged on disk while the list is shown
    writeFile();
    s->tableCellTouched(s->tableView, s->tableView->cellAtIndex(0));
    probe.runFrames(1);
    ASSERT_TRUE(confirm("Yes, Let's Do it!")) << probe.error();
    probe.runFrames(1);
    EXPECT_TRUE(shows("Not Loaded"));
    // A refused load leaves the live game alone, with the saved games state still on top of the
    // stack.
    EXPECT_EQ(stack(), before);
    EXPECT_EQ(game.team_idx[0], home);
}

TEST_F(SavedGamesSceneTest, DeleteAllClearsTheFileAndAFailedWriteIsReported) {
    use(1, 1000, 3, 4);
    SavedGamesScene* s = open();
    ASSERT_NE(s, nullptr);
    // A file that cannot be written (a directory in its place, which even
    // root cannot open for writing): the row stays and the user is told.
    namespace fs = std::filesystem;
    fs::path file = data.path() / "exhibition_saves";
    // Kept so that the real file can be put back once the directory is removed.
    std::vector<uint8_t> kept = read_bytes(file);
    fs::remove(file);
    fs::create_directory(file);
    ASSERT_TRUE(probe.tap("tableView/0")) << probe.error();
    probe.runFrames(1);
    ASSERT_TRUE(confirm("Yes, Delete it!")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(rows(s), (std::vector<int>{1}));
    EXPECT_TRUE(shows("Not Deleted"));
    // Closes the notice before the next question is opened.
    ASSERT_TRUE(probe.tapText("Ok, Thanks")) << probe.error();
    probe.runFrames(1);
    fs::remove(file);
    write_bytes(file, kept);
    ASSERT_TRUE(probe.tapText("Delete ALL Games")) << probe.error();
    probe.runFrames(1);
    ASSERT_TRUE(confirm("Yes, Delete it!")) << probe.error();
    probe.runFrames(1);
    EXPECT_TRUE(rows(s).empty());
    std::vector<uint8_t> bytes = read_bytes(file);
    // Deleting all leaves a file of full size with free, numbered slots; it does not remove or
    // shorten the file.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kSavedGamesBytes));
    for (int i = 0; i < kSavedGameSlots; ++i) {
        EXPECT_EQ(bytes[i * sizeof(SavedGame_s)], i);
        EXPECT_EQ(bytes[i * sizeof(SavedGame_s) + 1], 0);
    }
}

}  // namespace
}  // namespace kvtest
