/*
 * Puts chosen states on the dispatcher's stack, calls runSceneWithID and checks which screens were
 * requested and what the stack holds afterwards. Factories that merely record their SceneRequest
 * take the place of real screens, so built_ lists the screens asked for, in order. The outcome
 * also depends on shared globals: the game record, userPrefs, sim_mode and the scene registry,
 * which a test sets before it dispatches. The season tests add a season file with one scheduled
 * game and an in-progress save, then follow that game through its end.
 */
#include "dispatch/state_machine.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/game_fixture.h"
#include "dispatch/records_reset.h"

using kvtest::set_stack;
using kvtest::stack;
using Stack = std::vector<int16_t>;

// Replaces the stack with `entries` as they stand (no push rules).
static void set_raw(const Stack& entries) {
    // stack_top indexes the top entry itself, so it moves before the write: after {2, 58} it
    // points at 58.
    initStates();
    for (int16_t id : entries) game.state_stack[++game.stack_top] = id;
}

// ---------------------------------------------------------------------------
// The dispatcher

class DispatcherTest : public kvtest::GameFixture {
  protected:
    // Animation is off unless a test turns it on, so a finished play leads to RESULTSSTATE and not
    // to ANIMATE_STATE.
    void SetUp() override {
        GameFixture::SetUp();
        userPrefs[kPrefAnimation] = 0;
    }

    // Every state gets a factory that notes what it was asked to build.
    void register_all() {
        // The request is copied into built_, so it can be examined after the dispatcher has
        // returned.
        for (int16_t s = 0; s < kNumStates; ++s)
            scene_registry().add(s, [this](const SceneRequest& r) { built_.push_back(r); });
    }

    void computer_both() { game.comp_controlled[0] = game.comp_controlled[1] = 1; }

    std::vector<SceneRequest> built_;
};

// The state alone does not settle the request: hard_core 0 turns the two play-call screens into
// kSceneCasual, and the standings preference turns SEASONRECSTATE into kSceneByDivision. The other
// rows expect kSceneDefault.
TEST_F(DispatcherTest, HumanStepsBuildTheirScreen) {
    register_all();
    struct Case {
        const char* name;
        int16_t state;
        int hard_core;
        int by_division;
        int variant;
    };
    const Case cases[] = {
        {"home", MAINSTATE, 1, 0, kSceneDefault},
        {"full offensive call", OCSTATE, 1, 0, kSceneDefault},
        {"casual offensive call", OCSTATE, 0, 0, kSceneCasual},
        {"casual defensive call", DCSTATE, 0, 0, kSceneCasual},
        {"kickoff of a human kicker", KOSTATE, 1, 0, kSceneDefault},
        {"standings by division", SEASONRECSTATE, 1, 1, kSceneByDivision},
        {"overall standings", SEASONRECSTATE, 1, 0, kSceneDefault},
        {"penalty decision", PENSTATE, 1, 0, kSceneDefault},
        {"drive summary", DRIVESUMMARYSTATE, 1, 0, kSceneDefault},
        {"injury", INJURYSTATE, 1, 0, kSceneDefault},
        {"statistics between quarters", QTRSTATE, 1, 0, kSceneDefault},
        {"results with animation off", RESULTSSTATE, 1, 0, kSceneDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built_.clear();
        game.hard_core = static_cast<uint8_t>(c.hard_core);
        userPrefs[kPrefStandingsByDivision] = static_cast<uint8_t>(c.by_division);
        set_stack({2, c.state});
        const Stack before = stack();
        runSceneWithID(top());
        // Exactly one request is demanded, and the assertion ends the test before built_[0] could
        // be read from an empty vector.
        ASSERT_EQ(built_.size(), 1u);
        EXPECT_EQ(built_[0].state, c.state);
        EXPECT_EQ(built_[0].variant, c.variant);
        EXPECT_EQ(stack(), before);  // building a screen leaves the stack alone
    }
}

// Factories are registered here, so an empty built_ means the dispatcher itself asked for nothing.
// built_ is not cleared between states: one unwanted request makes the later rows fail too.
TEST_F(DispatcherTest, StatesWithoutAScreenLeaveTheRunningOne) {
    register_all();
    for (int16_t s : {0, 3, 5, 14, 16, 30, 33, 37, 56, 73, 118, 142}) {
        set_stack({2, s});
        runSceneWithID(s);
        EXPECT_TRUE(built_.empty()) << s;
        EXPECT_EQ(top(), s);
    }
    // An empty registry builds nothing at all: the core runs headless.
    scene_registry().clear();
    // Same state as the home screen case above, which does build a screen when a factory is
    // registered.
    set_stack({2});
    runSceneWithID(MAINSTATE);
    EXPECT_TRUE(built_.empty());
}

// With both sides computer-run, the dispatcher drops in-game screens from the top until it meets a
// state that stays. {2, 58, 68, 20} loses three entries and builds the screen of state 2.
// Statistics directly above 82 or 31 belong to a finished game and are kept.
TEST_F(DispatcherTest, SimulatedGameSkipsTheInGameScreens) {
    register_all();
    computer_both();
    struct Case {
        const char* name;
        Stack before;
        Stack after;
    };
    const Case cases[] = {
        {"injury", {2, 58}, {2}},
        {"results", {2, 68}, {2}},
        {"statistics between quarters", {2, 21}, {2}},
        {"two-minute warning", {2, 19}, {2}},
        {"several in a row", {2, 58, 68, 20}, {2}},
        {"statistics after the end of the game stay", {2, 82, 23}, {2, 82, 23}},
        {"statistics after the game summary stay", {2, 31, 24}, {2, 31, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        built_.clear();
        // The stacks are written raw so that the dispatcher meets exactly the listed entries,
        // including several skippable ones in a row.
        set_raw(c.before);
        runSceneWithID(top());
        EXPECT_EQ(stack(), c.after);
        ASSERT_EQ(built_.size(), 1u);
        EXPECT_EQ(built_[0].state, c.after.back());
    }
}

// Both status values must lead to enforcement without a screen having to answer. The clock is set
// running beforehand so that its stopping can be seen.
TEST_F(DispatcherTest, SimulatedGameEnforcesFoulsWithNothingToDecide) {
    register_all();
    computer_both();
    for (uint8_t status : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(status));
        game.result.penalty[0] = status;
        game.penalty_accepted = 0;
        game.clock_running = 1;
        set_raw({2, 12});
        runSceneWithID(top());
        EXPECT_EQ(game.result.penalty_result, 1);
        EXPECT_EQ(game.clock_running, 0);
    }
}

// The same hub and stack are dispatched twice with sim_mode as the sole difference, so the missing
// screen can be put down to the simulation. The flag is a global and goes back to 0 within the
// loop.
TEST_F(DispatcherTest, HubsBuildNothingWhileASimulationRuns) {
    register_all();
    for (int16_t hub : {26, 27, 63, 98}) {
        built_.clear();
        set_stack({2, hub});
        sim_mode = 1;
        runSceneWithID(hub);
        EXPECT_TRUE(built_.empty()) << hub;
        sim_mode = 0;
        runSceneWithID(hub);
        EXPECT_EQ(built_.size(), 1u) << hub;
    }
}

// One human side is enough for a play to be shown: the preference chooses between the animation
// and the results screen, and animation_state ends at 2 either way.
TEST_F(DispatcherTest, AnimationStaysOnWithAHumanSide) {
    register_all();
    struct Case {
        bool animation;
        int16_t screen;
    };
    for (Case c : {Case{true, ANIMATE_STATE}, Case{false, RESULTSSTATE}}) {
        SCOPED_TRACE(c.screen);
        built_.clear();
        userPrefs[kPrefAnimation] = c.animation ? 1 : 0;
        new_game(3, 5);
        // Set after new_game so that nothing it writes can undo the choice of coach.
        game.comp_controlled[1] = 1;
        set_stack({2, PLAYSTATE});  // the opening kickoff, both calls made
        runSceneWithID(top());
        ASSERT_FALSE(built_.empty());
        EXPECT_EQ(built_.back().state, c.screen);
        EXPECT_EQ(top(), c.screen);
        EXPECT_EQ(game.animation_state, 2);
    }
}

// A game between two computer sides runs to its end without a screen on the
// way: no results, no animation frames, no injury or drive screens.
TEST_F(DispatcherTest, ComputerGamePlaysThroughWithoutScreens) {
    register_all();
    for (bool animation : {true, false}) {
        SCOPED_TRACE(animation);
        built_.clear();
        userPrefs[kPrefAnimation] = animation ? 1 : 0;
        new_game(3, 5);
        computer_both();
        set_stack({KOSTATE});
        runSceneWithID(top());
        EXPECT_FALSE(dispatcher_stalled);
        // One request for the whole game: the dispatcher went from the kickoff to the final
        // summary in a single call, and both settings of the animation preference must give the
        // same result.
        ASSERT_EQ(built_.size(), 1u);
        EXPECT_EQ(built_[0].state, FINAL_SUMMARY_STATE);
        EXPECT_EQ(top(), FINAL_SUMMARY_STATE);
        for (int16_t s : stack()) {
            EXPECT_NE(s, ANIMATE_STATE);
            EXPECT_NE(s, RESULTSSTATE);
        }
        // 2 is the value a play leaves when a human side is present, as the test above shows.
        EXPECT_NE(game.animation_state, 2);
        // The finished exhibition game is saved once more.
        SavedGame_s slot{};
        // Reads the save back from disk and compares the quarter with the game in memory, so a
        // save made before the last quarter was reached would be noticed.
        ASSERT_EQ(readGameInfo(slot, game.save_slot, kSavesExhibition), 1);
        EXPECT_EQ(slot.used, 1);
        EXPECT_EQ(slot.game.quarter, game.quarter);
    }
}

TEST_F(DispatcherTest, NoScreenIsBuiltOffTheScreensThread) {
    register_all();
    set_stack({2});
    // Joining before built_ is read avoids a data race on the vector. The same call is then
    // repeated on the test's own thread and builds its screen, which shows that the thread made
    // the difference.
    std::thread worker([] { runSceneWithID(MAINSTATE); });
    worker.join();
    EXPECT_TRUE(built_.empty());
    runSceneWithID(MAINSTATE);
    EXPECT_EQ(built_.size(), 1u);
}

// The end state 31 is replaced by the summary 82, while the entries beneath it stay. The
// exhibition save is expected in slot 0.
TEST_F(DispatcherTest, EndOfAnExhibitionGameSavesAndShowsTheSummary) {
    register_all();
    set_stack({2, 9, 31});
    runSceneWithID(top());
    EXPECT_EQ(stack(), (Stack{2, 9, 82}));
    ASSERT_EQ(built_.size(), 1u);
    EXPECT_EQ(built_[0].state, FINAL_SUMMARY_STATE);
    SavedGame_s slot{};
    ASSERT_EQ(readGameInfo(slot, 0, kSavesExhibition), 1);
    EXPECT_EQ(slot.used, 1);
    EXPECT_EQ(slot.game.team_idx[0], 3);
}

// Supplies a season in slot 0 whose week 2 holds one unplayed game between teams 5 and 3, together
// with an in-progress save of that game. The tests differ in who coaches, in sim_mode and in the
// stack at the end.
class SeasonEndTest : public DispatcherTest {
  protected:
    void SetUp() override {
        DispatcherTest::SetUp();
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        // Team 5 visits team 3 in week 2.
        curr_season.week = 2;
        // Opponents are stored one-based with a sign. The visitor holds its host as 3 + 1 = 4, and
        // the host holds its visitor as ~5 = -6, which is -(5 + 1). Both entries carry the same
        // game number.
        curr_season.schedule[2][5].opponent = 4;
        curr_season.schedule[2][5].game_number = 40;
        curr_season.schedule[2][3].opponent = ~int8_t{5};
        curr_season.schedule[2][3].game_number = 40;
        ASSERT_EQ(writeSeasonStruct(), 1);
        game.season_game = 1;
        game.week = 2;
        // The season flag and week are set before saving so that the save can be found by team and
        // week, which the last assertion confirms.
        ASSERT_EQ(saveCurrentGame(0), 1);
        ASSERT_EQ(game.save_slot, 0);
        ASSERT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 1);
    }
};

TEST_F(SeasonEndTest, SimulatedSeasonGameIsRecordedAndTheStackRestored) {
    register_all();
    set_stack({63});
    // Stores {63} as the stack to come back to. The stack is replaced afterwards, so finding {63}
    // at the end shows that it was restored.
    saveStates();
    computer_both();
    sim_mode = 1;
    set_stack({31});
    runSceneWithID(top());
    EXPECT_EQ(stack(), (Stack{63}));
    EXPECT_TRUE(built_.empty());  // the week screen waits for the simulation to end
    EXPECT_EQ(curr_season.schedule[2][5].played, 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 0);  // its in-progress save is gone
}

// A season game a person coached and then handed to the computer ("SIM Rest
// of the Game") is computer-run on both sides at its end, yet no simulation
// started it: it is recorded and shows its summary instead of returning to
// the screen it was started from.
TEST_F(SeasonEndTest, CoachedGameFinishedByTheComputerShowsItsSummary) {
    // Same saved stack and same two computer sides as the simulated game, but sim_mode is left
    // alone. That is what must decide: the stack ends as {82} and not as the saved {63}.
    register_all();
    set_stack({63});
    saveStates();
    set_stack({2, 63, 9, 31});
    computer_both();
    runSceneWithID(top());
    EXPECT_EQ(stack(), (Stack{82}));
    ASSERT_EQ(built_.size(), 1u);
    EXPECT_EQ(built_[0].state, FINAL_SUMMARY_STATE);
    EXPECT_EQ(curr_season.schedule[2][5].played, 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 1);  // saved again after recording
}

TEST_F(SeasonEndTest, CoachedSeasonGameIsRecordedOnceAndSavedAgain) {
    register_all();
    set_stack({2, 63, 9, 31});
    runSceneWithID(top());
    EXPECT_EQ(stack(), (Stack{82}));
    EXPECT_EQ(curr_season.schedule[2][5].played, 1);
    // Saved again into its slot after it was recorded.
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(5, 2), 1);

    // A game already recorded is not recorded again.
    built_.clear();
    // The schedule entry is still marked as played from the first pass. This time 31 is merely
    // replaced by 82 and the entries below survive, whereas recording the game left {82} alone.
    set_stack({2, 63, 9, 31});
    runSceneWithID(top());
    EXPECT_EQ(stack(), (Stack{2, 63, 9, 82}));
}
