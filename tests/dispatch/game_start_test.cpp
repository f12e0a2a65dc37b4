#include "dispatch/game_start.h"

#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "core/random.h"
#include "core/release.h"

namespace {

// Forced draws never outlive a test.
class GameStartTest : public kvtest::GameFixture {
  protected:
    void TearDown() override {
        random_testing::clear();
        GameFixture::TearDown();
    }
};

// The toss draws the call, then the side in possession; the other side wins
// it. The kick-or-receive byte starts from the two draws.
TEST_F(GameStartTest, CoinTossDrawsTheCallThenTheSideInPossession) {
    const struct {
        int coin, side;
        int8_t kick_or_receive;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "coin " << c.coin << " side " << c.side);
        random_testing::force_next({c.coin, c.side});
        tossCoinForOpeningKickoff();
        EXPECT_EQ(random_testing::pending(), 0);
        EXPECT_EQ(game.coin_toss, c.coin);
        EXPECT_EQ(game.possession, c.side);
        EXPECT_EQ(game.offcall.play, c.kick_or_receive);
        EXPECT_EQ(game.second_half_kicker, 1 - c.side);
    }
}

// Between two computer sides one draw picks the kicker; the ball sits on
// its kickoff spot and the field's direction follows the wind.
TEST_F(GameStartTest, ComputerGameDrawsOnlyTheKicker) {
    const struct {
        int side;
        int8_t wind;
        int16_t direction;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const uint8_t coin = game.coin_toss;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " wind " << int{c.wind});
        game.wind_direction = c.wind;
        random_testing::force_next({c.side});
        drawOpeningKickoffBetweenComputers();
        EXPECT_EQ(random_testing::pending(), 0);
        EXPECT_EQ(game.possession, c.side);
        EXPECT_EQ(game.second_half_kicker, 1 - c.side);
        EXPECT_EQ(game.field_direction, c.direction);
        EXPECT_EQ(game.ball_on, get_yl(c.side, game.kickoff_spot));
        EXPECT_EQ(game.coin_toss, coin);
    }
}

// A customised score is where the game starts, kept as one byte a side.
TEST_F(GameStartTest, StartStampsReleaseOvertimeAndStartingScore) {
    game.stats[0].own.points = 21;
    game.stats[1].own.points = 0x107;
    game.overtime_first_possession = 0;
    game.overtime_sudden_death = 1;
    game.release = 0;
    stampGameStart();
    EXPECT_EQ(game.release, releaseVersion);
    EXPECT_EQ(game.overtime_first_possession, 1);
    EXPECT_EQ(game.overtime_sudden_death, 0);
    EXPECT_EQ(game.start_score[0], 21);
    EXPECT_EQ(game.start_score[1], 7);
}

TEST_F(GameStartTest, ResetKeepsTheOvertimeRulesChosen) {
    game.game_type = 2;
    game.quarter = 3;
    game.ball_on = 20;
    resetGameKeepingOvertimeRules();
    EXPECT_EQ(game.game_type, 2);
    EXPECT_EQ(game.quarter, 1);
    EXPECT_EQ(game.ball_on, 65);
}

}  // namespace
