/*
 * Checks the saved-game slots by running the game code on real files in the fixture's writable
 * folder, then looking at both the bytes on disk and the global `game`. Exhibition games live in
 * "exhibition_saves", a file of 16 equal slots; season games go to the slots at the front of the
 * season file when `game.season_game` is set. A save takes its slot from `game.save_slot`, or
 * picks one when that is -1, so the tests reset that field or call `new_game` to make the choice
 * happen again. Reading a slot and loading its record are separate steps, checked separately.
 */
#include "core/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/game_fixture.h"
#include "league/achievements.h"

namespace fs = std::filesystem;

// Slots are copied in and out of a byte image of the file, so a test can inspect or damage one
// slot without going through the code it checks. The image is a snapshot: it must be read again
// after a save or a delete to show the change.
class SavedGamesTest : public kvtest::GameFixture {
  protected:
    std::vector<uint8_t> exhibition() { return kvtest::read_whole(writable("exhibition_saves")); }

    // There is no bounds check: `bytes` must hold at least (n + 1) * sizeof(SavedGame_s) bytes. A
    // slot is 755008 / 16 = 47188 bytes, so slot 2 starts at 94376.
    SavedGame_s slot_of(const std::vector<uint8_t>& bytes, int n) {
        SavedGame_s s{};
        std::memcpy(&s, bytes.data() + n * sizeof(SavedGame_s), sizeof s);
        return s;
    }
    void put_slot(std::vector<uint8_t>& bytes, int n, const SavedGame_s& s) {
        std::memcpy(bytes.data() + n * sizeof(SavedGame_s), &s, sizeof s);
    }
    // A used slot holding the current game, saved at `stamp`.
    SavedGame_s used_slot(int n, int32_t stamp) {
        SavedGame_s s{};
        s.slot = static_cast<uint8_t>(n);
        s.used = 1;
        s.home_team = 3;
        s.visitor_team = 5;
        s.time_stamp = stamp;
        // Copies the global `game` as it is now, so a test must finish setting up `game` before it
        // builds the slot or file.
        s.game = game;
        return s;
    }
    // "exhibition_saves" with 16 used slots stamped as given.
    void write_used_file(const std::vector<int32_t>& stamps) {
        std::vector<uint8_t> bytes(kSavedGamesBytes, 0);
        for (int n = 0; n < kSavedGameSlots; ++n) put_slot(bytes, n, used_slot(n, stamps[n]));
        kvtest::write_bytes(writable("exhibition_saves"), bytes);
    }
};

TEST_F(SavedGamesTest, FreshFileHasSixteenNumberedFreeSlots) {
    createSavedGamesFile();
    std::vector<uint8_t> bytes = exhibition();
    ASSERT_EQ(bytes.size(), 755008u);
    for (int n = 0; n < kSavedGameSlots; ++n) {
        SavedGame_s s = slot_of(bytes, n);
        EXPECT_EQ(s.slot, n);
        EXPECT_EQ(s.used, 0);
    }
}

TEST_F(SavedGamesTest, SaveThenLoadGivesTheSameRecord) {
    game.comp_controlled[1] = 1;
    game.animation_state = 1;
    game.random_state = 0xdeadbeef;
    game.ball_on = 27;
    // `stack_top` is the index of the top entry, not a count: 1 means that entries 0 and 1 are in
    // use, and an empty stack has -1.
    game.state_stack[0] = 2;
    game.state_stack[1] = 9;
    game.stack_top = 1;
    game.reserved_12[40] = 0x5a;  // bytes nobody reads travel too
    ASSERT_EQ(saveCurrentGame(0), 1);
    ASSERT_EQ(game.save_slot, 0);
    // Taken after the save, so this copy already has save_slot 0, while the record on file still
    // has -1.
    const game_s saved = game;

    // The file holds the record at +12 of its slot, as it stood before the
    // save (the slot was not yet set), with the header beside it.
    std::vector<uint8_t> bytes = exhibition();
    ASSERT_EQ(bytes.size(), 755008u);
    SavedGame_s s = slot_of(bytes, 0);
    EXPECT_EQ(s.used, 1);
    EXPECT_EQ(s.home_team, 3);
    EXPECT_EQ(s.visitor_team, 5);
    EXPECT_EQ(s.time_stamp, 1000);
    EXPECT_EQ(s.game.save_slot, -1);

    SavedGame_s info{};
    ASSERT_EQ(readGameInfo(info, 0, kSavesExhibition), 1);
    // The match shows that readGameInfo fills in the slot number: the file has save_slot -1, yet
    // the record handed back equals `saved`, which has 0.
    EXPECT_EQ(std::memcmp(&info.game, &saved, sizeof saved), 0);

    // Replaces the current game with other teams, so that the comparison below can pass only if
    // the load brings the record back.
    new_game(10, 11);
    ASSERT_EQ(loadSavedGame(&info.game, 0), 1);
    std::memset(game.result_text, 0, sizeof game.result_text);  // rewritten for the last play
    game_s expected = saved;
    std::memset(expected.result_text, 0, sizeof expected.result_text);
    EXPECT_EQ(std::memcmp(&game, &expected, sizeof game), 0);
    EXPECT_EQ(team[0].h.roster.offence[0], allTeams[3].h.roster.offence[0]);
}

// A record saved with notices standing (a save during a play) has them
// cleared after the first play once it is loaded.
TEST_F(SavedGamesTest, LoadedGameClearsTheNoticesItWasSavedWith) {
    game.season_game = 1;
    game.stats[1].milestones[2].notice = 1;
    game.stats[0].player[3].streaks[1].notice2 = 1;
    const game_s stored = game;
    new_game(10, 11);
    // Runs the check once on a game without these notices, so that anything it keeps between calls
    // comes from another game when the record is loaded.
    checkForNotifications(0);
    ASSERT_EQ(loadSavedGame(&stored, 0), 1);
    // Loading leaves the notice standing; it is the next check that clears it.
    EXPECT_EQ(game.stats[1].milestones[2].notice, 1);
    checkForNotifications(0);
    EXPECT_EQ(game.stats[1].milestones[2].notice, 0);
    EXPECT_EQ(game.stats[0].player[3].streaks[1].notice2, 0);
}

// A game that already has a slot is saved over itself, so two saves in a row both end in slot 0.
// The game started afterwards has no slot yet and takes the next free one, 1.
TEST_F(SavedGamesTest, NewGamesTakeFreeSlotsThenKeepTheirOwn) {
    ASSERT_EQ(saveCurrentGame(0), 1);
    EXPECT_EQ(game.save_slot, 0);
    ASSERT_EQ(saveCurrentGame(0), 1);
    EXPECT_EQ(game.save_slot, 0);
    new_game(6, 7);
    ASSERT_EQ(saveCurrentGame(0), 1);
    EXPECT_EQ(game.save_slot, 1);
    EXPECT_EQ(slot_of(exhibition(), 1).home_team, 6);
}

// With no free slot, the save replaces the game with the smallest stamp below the present time,
// which is 1000 here. Ties go to the lowest slot, and slot 0 is the fallback when no stamp lies in
// the past. In the last case slots 0, 1 and 3 are not older than now, slot 2 has 999, and slot 4
// is the first of those with 900, so 4 is chosen.
TEST_F(SavedGamesTest, FullFileReplacesTheGameSavedLongestAgo) {
    struct Case {
        const char* name;
        std::vector<int32_t> stamps;
        int expected;
    };
    std::vector<int32_t> base(16, 900);
    auto with = [&](std::initializer_list<std::pair<int, int32_t>> changes) {
        std::vector<int32_t> v = base;
        for (auto [n, t] : changes) v[n] = t;
        return v;
    };
    const Case cases[] = {
        {"the oldest", with({{5, 100}, {9, 200}}), 5},
        {"the first of equal oldest", with({{4, 100}, {11, 100}}), 4},
        {"all in the future", std::vector<int32_t>(16, 5000), 0},
        {"only older than now counts", with({{0, 2000}, {1, 2000}, {2, 999}, {3, 1000}}), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_used_file(c.stamps);
        FILE* f = openFile("exhibition_saves", "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(findOpenSavedGameSlot(f, 0), c.expected);
        std::fclose(f);
        // Without this the save would go back to the slot the previous case left in `game`, and no
        // search would take place.
        game.save_slot = -1;
        ASSERT_EQ(saveCurrentGame(0), 1);
        EXPECT_EQ(game.save_slot, c.expected);
    }
}

// Each case spoils one field of slot 6 in a file that is otherwise full and sound. Every stamp is
// 500, so a search by age alone would give slot 0; getting slot 6 shows that the damaged slot was
// taken as free.
TEST_F(SavedGamesTest, DamagedSlotsAreTreatedAsFree) {
    struct Case {
        const char* name;
        bool in_game;  // the damage is inside the game record itself
        std::function<void(SavedGame_s&)> damage;
    };
    const Case cases[] = {
        {"used byte", false, [](SavedGame_s& s) { s.used = 7; }},
        {"slot number", false, [](SavedGame_s& s) { s.slot = 9; }},
        {"header team", false, [](SavedGame_s& s) { s.visitor_team = 40; }},
        {"stack top", true, [](SavedGame_s& s) { s.game.stack_top = 15; }},
        {"stack top below empty", true, [](SavedGame_s& s) { s.game.stack_top = -2; }},
        {"state id", true, [](SavedGame_s& s) { s.game.state_stack[0] = 143; }},
        {"drive count", true, [](SavedGame_s& s) { s.game.drive_count = 36; }},
        {"drive shown", true, [](SavedGame_s& s) { s.game.drive_shown = -5; }},
        {"offensive line-up slot", true, [](SavedGame_s& s) { s.game.lineup[1][23] = 14; }},
        {"defensive line-up slot", true, [](SavedGame_s& s) { s.game.lineup[0][29] = 16; }},
        {"negative line-up slot", true, [](SavedGame_s& s) { s.game.lineup[0][0] = -1; }},
        {"team index", true, [](SavedGame_s& s) { s.game.team_idx[1] = 32; }},
        {"no team", true, [](SavedGame_s& s) { s.game.team_idx[0] = -1; }},
        {"possession", true, [](SavedGame_s& s) { s.game.possession = 2; }},
    };
    std::vector<int32_t> stamps(16, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the record one live state, so that entry 0 of the stack is in use when the "state
        // id" case spoils it.
        game.stack_top = 0;
        game.state_stack[0] = 9;
        write_used_file(stamps);
        std::vector<uint8_t> bytes = exhibition();
        SavedGame_s s = slot_of(bytes, 6);
        c.damage(s);
        put_slot(bytes, 6, s);
        kvtest::write_bytes(writable("exhibition_saves"), bytes);

        SavedGame_s info{};
        // Set beforehand so that the 0 expected below must come from the call. A damaged slot
        // still reports its number, but as unused.
        info.used = 1;
        EXPECT_EQ(readGameInfo(info, 6, kSavesExhibition), 0);
        EXPECT_EQ(info.used, 0);
        EXPECT_EQ(info.slot, 6);
        // Damage in the header leaves the game record itself sound, so only the other cases expect
        // the load to refuse it. A refused load must leave `game` unchanged to the last byte.
        if (c.in_game) {
            const game_s before = game;
            EXPECT_EQ(loadSavedGame(&s.game, 0), 0);
            EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
        }
        // The damaged slot is the one a new game reuses.
        game.save_slot = -1;
        ASSERT_EQ(saveCurrentGame(0), 1);
        EXPECT_EQ(game.save_slot, 6);
        ASSERT_EQ(readGameInfo(info, 6, kSavesExhibition), 1);
        EXPECT_EQ(info.used, 1);
    }
}

TEST_F(SavedGamesTest, SlotReadsOutOfRangeOrMissing) {
    SavedGame_s info{};
    // A marker value: when readGameInfo returns -1, for a missing file or a slot outside 0 to 15,
    // it must leave `info` alone. That differs from a damaged slot, which returns 0 and does fill
    // in the number.
    info.slot = 42;
    EXPECT_EQ(readGameInfo(info, 0, kSavesExhibition), -1);  // no file yet
    createSavedGamesFile();
    EXPECT_EQ(readGameInfo(info, 16, kSavesExhibition), -1);
    EXPECT_EQ(readGameInfo(info, -1, kSavesExhibition), -1);
    EXPECT_EQ(info.slot, 42);
    // A free slot is not an error: it reads with 1, and its record carries the slot's number.
    EXPECT_EQ(readGameInfo(info, 15, kSavesExhibition), 1);
    EXPECT_EQ(info.slot, 15);
    EXPECT_EQ(info.game.save_slot, 15);
}

TEST_F(SavedGamesTest, ShortFileKeepsItsGamesAndGrowsWhole) {
    ASSERT_EQ(saveCurrentGame(0), 1);
    new_game(8, 9);
    ASSERT_EQ(saveCurrentGame(0), 1);
    std::vector<uint8_t> bytes = exhibition();
    // Leaves 2 * 47188 + 100 = 94476 bytes: slots 0 and 1 are whole and slot 2 has just its first
    // 100 bytes. The next save must treat slot 2 as free, keep the two games before it and write
    // the file out to full length with the later slots numbered.
    bytes.resize(2 * sizeof(SavedGame_s) + 100);  // cut inside slot 2
    kvtest::write_bytes(writable("exhibition_saves"), bytes);
    new_game(10, 11);
    ASSERT_EQ(saveCurrentGame(0), 1);
    EXPECT_EQ(game.save_slot, 2);
    bytes = exhibition();
    ASSERT_EQ(bytes.size(), 755008u);
    EXPECT_EQ(slot_of(bytes, 0).home_team, 3);
    EXPECT_EQ(slot_of(bytes, 1).home_team, 8);
    EXPECT_EQ(slot_of(bytes, 2).home_team, 10);
    EXPECT_EQ(slot_of(bytes, 3).slot, 3);
}

TEST_F(SavedGamesTest, FailedSaveReportsFailure) {
    // The file cannot be opened for writing: the save fails and says so.
    fs::create_directory(writable("exhibition_saves"));
    EXPECT_EQ(saveCurrentGame(0), 0);
    EXPECT_EQ(game.save_slot, -1);
    fs::remove(writable("exhibition_saves"));

    // A season game with no season file, or one too short to hold its slots.
    game.season_game = 1;
    EXPECT_EQ(saveCurrentGame(0), 0);
    kvtest::write_bytes(writable("singleSeason"), std::vector<uint8_t>(1000, 0));
    EXPECT_EQ(saveCurrentGame(0), 0);
    EXPECT_EQ(game.save_slot, -1);
    // Unlike a short exhibition file, a short season file is not extended by a save; it stays at
    // 1000 bytes.
    EXPECT_EQ(fs::file_size(writable("singleSeason")), 1000u);
}

TEST_F(SavedGamesTest, DeletingGames) {
    ASSERT_EQ(saveCurrentGame(0), 1);
    new_game(8, 9);
    ASSERT_EQ(saveCurrentGame(0), 1);
    EXPECT_EQ(deleteGame(16, kSavesExhibition), 0);
    EXPECT_EQ(deleteGame(-1, kSavesExhibition), 0);
    // Deleting marks the slot unused but keeps its number, and the neighbouring slot is untouched.
    ASSERT_EQ(deleteGame(0, kSavesExhibition), 1);
    std::vector<uint8_t> bytes = exhibition();
    EXPECT_EQ(slot_of(bytes, 0).used, 0);
    EXPECT_EQ(slot_of(bytes, 0).slot, 0);
    EXPECT_EQ(slot_of(bytes, 1).used, 1);
    ASSERT_EQ(deleteAllGames(kSavesExhibition), 1);
    bytes = exhibition();
    for (int n = 0; n < kSavedGameSlots; ++n) EXPECT_EQ(slot_of(bytes, n).used, 0);
    fs::remove(writable("exhibition_saves"));
    // Deleting from a missing file fails and must not create the file as a side effect.
    EXPECT_EQ(deleteGame(3, kSavesExhibition), 0);
    EXPECT_FALSE(fs::exists(writable("exhibition_saves")));
}

// A game saved while a try is pending does not come back with the calls it was saved with. The run
// and the defence's formation 2 are replaced by a field goal, play 20, against formation 8, and
// the clock is stopped.
TEST_F(SavedGamesTest, PendingTryComesBackWithTheKickedTryCalls) {
    game.conversion_pending = 1;
    game.clock_running = 2;
    game.offcall.kind = kKindRun;
    game.offcall.play = 4;
    game.defcall.formation = 2;
    game.defcall.focus = 1;
    debug[16] = 1;
    ASSERT_EQ(saveCurrentGame(0), 1);
    SavedGame_s info{};
    ASSERT_EQ(readGameInfo(info, 0, kSavesExhibition), 1);
    new_game(1, 2);
    ASSERT_EQ(loadSavedGame(&info.game, 0), 1);
    EXPECT_EQ(game.conversion_pending, 1);
    EXPECT_EQ(game.clock_running, 0);
    EXPECT_EQ(game.play_group, 2);
    EXPECT_EQ(game.offcall.kind, kKindFieldGoal);
    EXPECT_EQ(game.offcall.play, 20);
    EXPECT_EQ(game.defcall.formation, 8);
    EXPECT_EQ(game.defcall.focus, 0);
    EXPECT_EQ(debug[16], 0);
    // Two human sides are told whose call it is.
    EXPECT_EQ(game.notify_offense, 1);
    EXPECT_EQ(game.notify_defense, 1);
    EXPECT_EQ(game.animation_state, 1);
}

class SeasonSlotsTest : public SavedGamesTest {
  protected:
    // The base set-up has to run first, as it prepares the fixture that the season file is created
    // in. The second argument, 1, forces a new file even if one exists.
    void SetUp() override {
        SavedGamesTest::SetUp();
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        game.season_game = 1;
    }
    // Uses the lowest free slot, so the order of calls decides the slot numbers. The week is set
    // after `new_game` so that it stands in the record being saved. A failed ASSERT leaves just
    // this helper, and the calling test goes on.
    void save_game(int home, int visitor, int week) {
        new_game(home, visitor);
        game.season_game = 1;
        game.week = static_cast<uint8_t>(week);
        ASSERT_EQ(saveCurrentGame(0), 1);
    }
};

// A game is found by either of its teams, home or visitor. Team 31 in week 20 is accepted, while
// team 32, team -1 and week 21 are answered with 0. The three games fill slots 0, 1 and 2 in that
// order, which is why loading team 9's game gives save_slot 2.
TEST_F(SeasonSlotsTest, FindingATeamsGameOfAWeek) {
    save_game(3, 5, 2);
    save_game(31, 30, 20);
    save_game(8, 9, 2);
    EXPECT_EQ(seasonGameExistsForWeek(2), 1);
    EXPECT_EQ(seasonGameExistsForWeek(3), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(31, 20), 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 3), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(32, 0), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(0, 21), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(-1, 2), 0);

    new_game(1, 2);
    ASSERT_EQ(loadSeasonGameForTeamAndWeek(9, 2), 1);
    EXPECT_EQ(game.team_idx[0], 8);
    EXPECT_EQ(game.save_slot, 2);
    EXPECT_EQ(loadSeasonGameForTeamAndWeek(9, 4), 0);

    // Clearing a team's game of the current week.
    curr_season.week = 2;
    EXPECT_EQ(deleteSeasonGamesForTeam(3), 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(9, 2), 1);
    EXPECT_EQ(deleteSeasonGamesForTeam(3), 0);
    curr_season.week = 21;
    EXPECT_EQ(deleteSeasonGamesForTeam(8), 0);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(9, 2), 1);
}

TEST_F(SeasonSlotsTest, ClearedSlotsAreAllZeroAndNegativeSlotsWriteNothing) {
    save_game(3, 5, 2);
    const std::vector<uint8_t> before = kvtest::read_whole(writable("singleSeason"));
    EXPECT_EQ(deleteSeasonGame(-1), 0);
    EXPECT_EQ(deleteSeasonGame(16), 0);
    EXPECT_EQ(kvtest::read_whole(writable("singleSeason")), before);
    ASSERT_EQ(deleteSeasonGame(0), 1);
    std::vector<uint8_t> after = kvtest::read_whole(writable("singleSeason"));
    ASSERT_EQ(after.size(), before.size());
    // The whole slot is zeroed, which is also how the slots of a new season file start out. The
    // streamed index names the first byte that differs.
    for (size_t i = 0; i < sizeof(SavedGame_s); ++i) ASSERT_EQ(after[i], 0) << i;
    EXPECT_EQ(std::memcmp(after.data() + sizeof(SavedGame_s), before.data() + sizeof(SavedGame_s),
                          after.size() - sizeof(SavedGame_s)),
              0);

    save_game(3, 5, 2);
    save_game(6, 7, 2);
    ASSERT_EQ(clearSeasonGames(), 1);
    EXPECT_EQ(seasonGameExistsForWeek(2), 0);
    // Clearing the games empties the slots in place, so the file keeps its full length and the
    // season data behind them.
    EXPECT_EQ(fs::file_size(writable("singleSeason")), 13937536u);
}

TEST_F(SeasonSlotsTest, ScansStopAtAShortFile) {
    save_game(3, 5, 2);
    save_game(6, 7, 2);
    std::vector<uint8_t> bytes = kvtest::read_whole(writable("singleSeason"));
    // Keeps slot 0 whole and 10 bytes of slot 1. The scan must still find the game in slot 0 and
    // must not take the fragment for a game.
    bytes.resize(sizeof(SavedGame_s) + 10);
    kvtest::write_bytes(writable("singleSeason"), bytes);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(7, 2), 0);
}
