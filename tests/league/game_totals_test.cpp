// After whole computer games, each side's team totals agree with the sums of
// its player blocks, and its points by quarter add up to its score.
#include <gtest/gtest.h>

#include "core/file_layer.h"
#include "records/game_record.h"
#include "dispatch/records_reset.h"
#include "league/game_stats.h"
#include "dispatch/computer_game.h"
#include "support/test_support.h"

namespace {

struct Pairing {
    uint32_t seed;
    int home, visitor;
};

class GameTotals : public ::testing::TestWithParam<Pairing> {
protected:
    void SetUp() override {
        reset_all_records();
        setSharedDataDirectory(kvtest::share_dir().string());
        setWritableDirectory(dir_.str());
    }
    kvtest::TempDir dir_;
};

TEST_P(GameTotals, TeamTotalsAgreeWithPlayersAndScore) {
    const Pairing p = GetParam();
    computer_game_s g = play_computer_game({p.seed, p.home, p.visitor, 0, false});
    ASSERT_TRUE(g.finished);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const TeamFullStats_s& s = game.stats[side];
        int rush_att = 0, rush_yds = 0, pass_att = 0, pass_comp = 0, pass_yds = 0, rec = 0, rec_yds = 0;
        for (const playerFullStats_s& b : s.player) {
            rush_att += b.rush_att;
            rush_yds += b.rush_yds;
            pass_att += b.pass_att;
            pass_comp += b.pass_comp;
            pass_yds += b.pass_yds;
            rec += b.rec;
            rec_yds += b.rec_yds;
        }
        const side_totals_s t = side_totals(side);
        EXPECT_EQ(t.rush_att, rush_att);
        EXPECT_EQ(t.rush_yds, rush_yds);
        EXPECT_EQ(t.pass_att, pass_att);
        EXPECT_EQ(t.pass_comp, pass_comp);
        EXPECT_EQ(t.pass_comp, rec);
        EXPECT_EQ(t.pass_yds, pass_yds);
        EXPECT_EQ(t.pass_yds, rec_yds);

        int by_quarter = 0;
        for (int q = 0; q < 5; ++q) by_quarter += s.own.qtr_points[q];
        EXPECT_EQ(by_quarter, s.own.points);
        EXPECT_EQ(s.own.points, g.score[side]);
        EXPECT_EQ(game.stats[1 - side].opp.points, g.score[side]);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameTotals,
                         ::testing::Values(Pairing{1, 0, 1}, Pairing{7, 3, 12}, Pairing{42, 27, 17},
                                           Pairing{99, 31, 8}, Pairing{2024, 19, 25}));

}  // namespace
