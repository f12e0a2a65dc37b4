/*
 * Feeds the situation setters values inside and outside their limits and reads the result back
 * from the shared game record, which is reset before each test. Setters that take one number share
 * a table of function pointers, while spot, distance and score have their own checks because they
 * take a second argument or depend on possession and ball_on.
 */
#include "core/situation_edits.h"

#include <gtest/gtest.h>

#include "dispatch/records_reset.h"
#include "records/game_record.h"

namespace {

class SituationEditsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_all_records(); }
};

int quarter_now() {
    return game.quarter;
}
int down_now() {
    return game.down;
}
int clock_now() {
    return game.clock;
}

// The customised situation keeps every entry within what a game can hold.
TEST_F(SituationEditsTest, SituationEntriesAreBounded) {
    struct Case {
        const char* name;
        void (*edit)(int);
        int entry;
        int (*read)();
        int expected;
    };
    // A clock entry is read as minutes times 100 plus seconds: 745 is 7 * 60 + 45 = 465, and 99 is
    // 0 minutes and 99 seconds. 1501 would be 901 seconds and is cut to the 900 of a level 0
    // quarter.
    const Case cases[] = {
        {"quarter 0", setSituationQuarter, 0, quarter_now, 1},
        {"overtime", setSituationQuarter, 5, quarter_now, 5},
        {"quarter 9", setSituationQuarter, 9, quarter_now, 5},
        {"down 0", setSituationDown, 0, down_now, 1},
        {"down 4", setSituationDown, 4, down_now, 4},
        {"down 5", setSituationDown, 5, down_now, 4},
        {"clock mm:ss", setSituationClock, 745, clock_now, 465},
        {"clock seconds past 59", setSituationClock, 99, clock_now, 99},
        {"clock zero", setSituationClock, 0, clock_now, 1},
        {"clock past the quarter", setSituationClock, 1501, clock_now, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.level = 0;
        c.edit(c.entry);
        EXPECT_EQ(c.read(), c.expected);
    }
    game.level = 3;  // 5:00 quarters
    setSituationClock(745);
    EXPECT_EQ(game.clock, 300);
}

TEST_F(SituationEditsTest, SituationSpotDistanceAndScore) {
    // Spots count from the home goal line; the yard line is in one half.
    const struct {
        int yard_line, half, ball_on;
    } spots[] = {{20, 0, 20}, {20, 1, 80}, {0, 0, 1}, {70, 1, 50}, {50, 1, 50}};
    // In half 1 the spot is 100 minus the yard line, so 20 becomes 80. A yard line of 70 is first
    // cut to 50, and 0 is raised to 1.
    for (const auto& c : spots) {
        SCOPED_TRACE(testing::Message() << c.yard_line << " half " << c.half);
        setSituationSpot(c.yard_line, c.half);
        EXPECT_EQ(game.ball_on, c.ball_on);
    }
    setSituationSpot(20, 1);
    mirrorSituationSpot();
    EXPECT_EQ(game.ball_on, 20);

    // The distance reaches no further than the goal line the offence attacks.
    const struct {
        int16_t possession, ball_on;
        int yards, to_go;
    } distances[] = {{0, 95, 10, 5},  {1, 5, 10, 5}, {0, 30, 10, 10},
                     {1, 30, 40, 30}, {0, 30, 0, 1}, {0, 100, 10, 1}};
    // Side 0 attacks spot 100 and side 1 attacks spot 0, so 95 and 5 both leave 5 yards. At spot
    // 100 nothing is left, and the minimum of 1 applies.
    for (const auto& c : distances) {
        SCOPED_TRACE(testing::Message() << c.possession << " at " << c.ball_on);
        game.possession = c.possession;
        game.ball_on = c.ball_on;
        setSituationToGo(c.yards);
        EXPECT_EQ(game.to_go, c.to_go);
    }

    // Scores are held to 0 through 99, and the whole total is booked in the first quarter.
    setSituationScore(1, 140);
    setSituationScore(0, -3);
    EXPECT_EQ(game.stats[1].own.points, 99);
    EXPECT_EQ(game.stats[1].own.qtr_points[0], 99);
    EXPECT_EQ(game.stats[0].own.points, 0);
    EXPECT_EQ(game.stats[0].own.qtr_points[0], 0);
}

}  // namespace
