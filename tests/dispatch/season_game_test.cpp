// A season game made ready from a screen: its overtime rules follow the week,
// and handing the sides out touches nothing but who calls their plays.
#include "dispatch/season_game.h"

#include <gtest/gtest.h>

#include "core/game_options.h"
#include "dispatch/records_reset.h"
#include "records/game_record.h"
#include "records/season_record.h"

namespace {

class SeasonGameTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_all_records(); }
};

TEST_F(SeasonGameTest, WeekDecidesTheOvertimeRules) {
    struct Case {
        int week;
        int game_type;
    };
    // The last regular week plays the regular season's overtime, the first
    // playoff week the playoffs'.
    const Case cases[] = {
        {0, 1}, {kRegularWeeks - 1, 1}, {kRegularWeeks, 2}, {kSeasonWeeks - 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        reset_all_records();
        game.comp_controlled[0] = 1;
        setUpSeasonGame(c.week, 7, 21);
        EXPECT_EQ(game.season_game, 1);
        EXPECT_EQ(game.game_type, c.game_type);
        EXPECT_EQ(game.week, c.week);
        EXPECT_EQ(game.team_idx[0], 7);   // home
        EXPECT_EQ(game.team_idx[1], 21);  // visitor
        // Who coaches is the caller's choice, left as it was.
        EXPECT_EQ(game.comp_controlled[0], 1);
        EXPECT_EQ(game.comp_controlled[1], 0);
    }
}

TEST_F(SeasonGameTest, TheUserCoachesTheSideTheComputerDoesNot) {
    for (int computer = 0; computer < 2; ++computer) {
        SCOPED_TRACE(computer);
        // From a simulation, both sides computer-run.
        game.comp_controlled[0] = game.comp_controlled[1] = 1;
        coachAgainstComputer(computer);
        EXPECT_EQ(game.comp_controlled[computer], 1);
        EXPECT_EQ(game.comp_controlled[1 - computer], 0);
        EXPECT_FALSE(both_sides_computer(game));
    }
    // One side handed over leaves the other's coach alone.
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    setComputerCoach(1, false);
    EXPECT_EQ(game.comp_controlled[0], 1);
    EXPECT_EQ(game.comp_controlled[1], 0);
    setComputerCoach(1, true);
    EXPECT_TRUE(both_sides_computer(game));
}

}  // namespace
