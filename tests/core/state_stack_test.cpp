/*
 * Checks the state stack kept in the game record: what push drops, replaces or rearranges, what
 * pop and the reads give when little or nothing is left, and how a saved copy comes back. The
 * animation preference in userPrefs alters what push does, so tests that rely on it set it first.
 * The last test covers the functions that classify and name state ids.
 */
#include "core/state_stack.h"

#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "dispatch/records_reset.h"

using kvtest::set_stack;
using kvtest::stack;
using Stack = std::vector<int16_t>;

class StackTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_all_records(); }
};

// Replaces the stack with `entries` as they stand (no push rules).
static void set_raw(const Stack& entries) {
    initStates();
    // The index is raised before the write, so stack_top names the last entry stored.
    for (int16_t id : entries) game.state_stack[++game.stack_top] = id;
}

TEST_F(StackTest, PushRules) {
    struct Case {
        const char* name;
        Stack before;
        int16_t pushed;
        bool animation;
        Stack after;
    };
    // Fifteen entries fill the stack, so the next push must leave them as they are.
    const Stack full = {2, 9, 10, 11, 68, 32, 19, 23, 24, 25, 58, 12, 13, 39, 83};
    // Home is state 2. In the case with {2, 7, 2, 32, 21}, the entries above the upper 2 come off
    // as 21, then 32, and go back in that order on top of the new 8; all from that 2 down is gone.
    const Case cases[] = {
        {"animation replaces the results", {2, 11, 68}, ANIMATE_STATE, false, {2, 11, 69}},
        {"results dropped while animation is on", {2, 11}, RESULTSSTATE, true, {2, 11}},
        {"results pushed while animation is off", {2, 11}, RESULTSSTATE, false, {2, 11, 68}},
        {"a kickoff below home is dropped", {7, 2}, OCSTATE, false, {9}},
        {"entries above home come back reversed", {2, 32}, OCSTATE, false, {9, 32}},
        {"only the highest home counts", {2, 7, 2, 32, 21}, KRSTATE, false, {8, 21, 32}},
        {"no home: nothing is cleaned", {7, 9}, DCSTATE, false, {7, 9, 10}},
        {"other states do not clean", {7, 2}, PLAYSTATE, false, {7, 2, 11}},
        {"the sixteenth push is dropped", full, KOSTATE, false, full},
        {"onto an empty stack", {}, MAINSTATE, false, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for both settings, so no case inherits the choice of the one before.
        userPrefs[kPrefAnimation] = c.animation ? 1 : 0;
        set_raw(c.before);
        push(c.pushed);
        EXPECT_EQ(stack(), c.after);
    }
}

TEST_F(StackTest, PopAndReads) {
    set_stack({7, 2, 9});
    EXPECT_EQ(top(), 9);
    EXPECT_EQ(prevState(), 2);
    EXPECT_EQ(pop(), 9);
    EXPECT_EQ(stack(), (Stack{7, 2}));

    set_stack({31});
    EXPECT_EQ(prevState(), 0);
    initStates();
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(prevState(), 0);
}

TEST_F(StackTest, PopOfAnEmptyStackGoesHome) {
    initStates();
    // These values differ from the reset ones, so the checks below can tell that pop reset the
    // flags: the end spot takes ball_on, 40, and the penalty entry goes from 5 to 22.
    game.ball_on = 40;
    game.result.result_code = 9;
    game.result.penalty[3] = 5;
    EXPECT_EQ(pop(), MAINSTATE);
    EXPECT_EQ(stack(), (Stack{7, 2}));
    // The play flags are reset with it.
    EXPECT_EQ(game.result.result_code, kResultGain);
    EXPECT_EQ(game.result.end_spot, 40);
    EXPECT_EQ(game.result.penalty[3], 22);
}

TEST_F(StackTest, SavedCopyIsRestoredThroughThePushRules) {
    set_stack({2, 11, 68});
    saveStates();
    set_stack({63});
    saveStates();  // one copy only: this one wins
    set_stack({7});
    restoreStates();
    EXPECT_EQ(stack(), (Stack{63}));

    set_stack({2, 11, 68});
    saveStates();
    // Turned on between saving and restoring, so the results entry 68 is refused when the restore
    // pushes it, and {2, 11} remains.
    userPrefs[kPrefAnimation] = 1;
    initStates();
    restoreStates();
    EXPECT_EQ(stack(), (Stack{2, 11}));
}

TEST_F(StackTest, StateClassesAndNames) {
    for (int16_t id : {9, 45, 46, 47, 48, 49, 87, 88, 90}) EXPECT_TRUE(isOffensiveState(id)) << id;
    for (int16_t id : {10, 44, 50, 89, 11}) EXPECT_FALSE(isOffensiveState(id)) << id;
    for (int16_t id : {10, 50, 51, 52, 53, 54, 55, 89}) EXPECT_TRUE(isDefensiveState(id)) << id;
    for (int16_t id : {9, 49, 56, 88}) EXPECT_FALSE(isDefensiveState(id)) << id;
    // menuReturnsHome takes no id and judges by the stack, so each id is placed on top first.
    for (int16_t id : {34, 85, 26, 71, 72}) {
        set_stack({2, id});
        EXPECT_TRUE(menuReturnsHome()) << id;
    }
    set_stack({2, 9});
    EXPECT_FALSE(menuReturnsHome());

    EXPECT_STREQ(stateName(0), "STARTUPSTATE");
    EXPECT_STREQ(stateName(4), "KorRSTATE");
    EXPECT_STREQ(stateName(69), "ANIMATE_STATE");
    EXPECT_STREQ(stateName(119), "e_startstate");
    EXPECT_STREQ(stateName(142), "MEETSTATE");
    // 142 is the last id with a name; ids past either end share one fallback text.
    EXPECT_STREQ(stateName(143), "Unknown State");
    EXPECT_STREQ(stateName(-1), "Unknown State");
}
