// After whole computer games, each side's team totals agree with the sums of
// its player blocks, and its points by quarter add up to its score.
#include <gtest/gtest.h>

#include <vector>

#include "core/file_layer.h"
#include "dispatch/computer_game.h"
#include "dispatch/records_reset.h"
#include "league/game_stats.h"
#include "records/game_record.h"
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
    std::vector<play_log_s> log;
    computer_game_s g = play_computer_game({p.seed, p.home, p.visitor, 0, false}, &log);
    ASSERT_TRUE(g.finished);
    // A fake kick's passer or runner is the kicking unit's man at the
    // quarterback's place, whose block keeps no passing or rushing figures:
    // the side's totals count such a play and no player's block does.
    int fakes[2] = {0, 0};
    for (const play_log_s& e : log)
        if ((e.offcall.kind == 2 && e.offcall.play != 20) ||
            (e.offcall.kind == 3 && e.offcall.play != 19))
            ++fakes[e.possession];
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const TeamFullStats_s& s = game.stats[side];
        int rush_att = 0, rush_yds = 0, pass_att = 0, pass_comp = 0, pass_yds = 0, rec = 0,
            rec_yds = 0;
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
        EXPECT_EQ(t.pass_comp, rec);
        EXPECT_EQ(t.pass_yds, rec_yds);
        if (fakes[side] == 0) {
            EXPECT_EQ(t.rush_att, rush_att);
            EXPECT_EQ(t.rush_yds, rush_yds);
            EXPECT_EQ(t.pass_att, pass_att);
            EXPECT_EQ(t.pass_comp, pass_comp);
            EXPECT_EQ(t.pass_yds, pass_yds);
        } else {
            const int uncredited = t.rush_att - rush_att + t.pass_att - pass_att;
            EXPECT_GE(uncredited, 0);
            EXPECT_LE(uncredited, fakes[side]);
            EXPECT_LE(t.pass_comp - pass_comp, t.pass_att - pass_att);
        }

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
