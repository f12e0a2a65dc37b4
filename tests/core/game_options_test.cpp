#include "core/game_options.h"

#include <gtest/gtest.h>

#include "dispatch/records_reset.h"
#include "records/game_record.h"

namespace {

class GameOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_all_records(); }
};

// Each weather button steps through its values and wraps; a value outside
// them (an old or damaged record) starts the cycle again.
TEST_F(GameOptionsTest, WeatherButtonsCycleAndRecoverFromStrayValues) {
    struct Case {
        int8_t from, wind, precipitation;
    };
    // Wind runs 4-6 (mild to very strong), precipitation 0-3 (clear to snow).
    const Case cases[] = {
        {4, 5, 0}, {5, 6, 0}, {6, 4, 0},  {0, 4, 1}, {1, 4, 2},
        {2, 4, 3}, {3, 4, 0}, {-1, 4, 0}, {7, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        game.weather = game.precipitation = c.from;
        advanceWindStrength();
        advancePrecipitation();
        EXPECT_EQ(game.weather, c.wind);
        EXPECT_EQ(game.precipitation, c.precipitation);
    }
    for (int8_t from : {0, 1}) {
        game.wind_direction = from;
        reverseWindDirection();
        EXPECT_EQ(game.wind_direction, 1 - from);
    }
}

TEST_F(GameOptionsTest, LevelAndInjuriesTakeOnlyTheirTwoValues) {
    const struct {
        int chosen;
        uint8_t level;
    } levels[] = {{-2, kCasualPlayCalling},
                  {kCasualPlayCalling, kCasualPlayCalling},
                  {kHardCorePlayCalling, kHardCorePlayCalling},
                  {2, kCasualPlayCalling}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.chosen);
        game.hard_core = 7;
        setPlayCallingLevel(c.chosen);
        EXPECT_EQ(game.hard_core, c.level);
    }
    const struct { uint8_t stored, normalized; } injuries[] = {{0, 0}, {1, 1}, {2, 1}, {255, 1}};
    for (const auto& c : injuries) {
        game.injuries_on = c.stored;
        normalizeInjuriesOption();
        EXPECT_EQ(game.injuries_on, c.normalized) << int{c.stored};
    }
}

// The option is refused outside its four values; a stored level beyond them
// (an old or damaged record) reads as 15:00, as a season's or a career's
// stray option does.
TEST_F(GameOptionsTest, QuarterLengthTakesOnlyItsFourOptions) {
    const struct {
        int chosen;
        uint8_t level;
        int seconds;
    } kCases[] = {{0, 0, 900}, {1, 1, 600},  {2, 2, 450},  {3, 3, 300},
                  {4, 2, 450}, {-1, 2, 450}, {255, 2, 450}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.chosen);
        game.level = 2;
        setQuarterLengthOption(c.chosen);
        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(quarterLength(), c.seconds);
    }
    const int stored[][3] = {{3, 3, 300}, {4, 0, 900}, {255, 0, 900}};
    for (const auto& s : stored) {
        game.level = static_cast<uint8_t>(s[0]);
        EXPECT_EQ(quarterLengthOption(), s[1]) << s[0];
        EXPECT_EQ(quarterLength(), s[2]) << s[0];
    }
}

// Only a game the computer played on both sides gives the home side back.
TEST_F(GameOptionsTest, HomeSideReturnsToACoachOnlyAfterAComputerGame) {
    const struct {
        uint8_t home, visitor, home_after;
    } cases[] = {{1, 1, 0}, {1, 0, 1}, {0, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.home} << int{c.visitor});
        game.comp_controlled[0] = c.home;
        game.comp_controlled[1] = c.visitor;
        homeSideHumanAfterComputerGame();
        EXPECT_EQ(game.comp_controlled[0], c.home_after);
        EXPECT_EQ(game.comp_controlled[1], c.visitor);
    }
}

}  // namespace
