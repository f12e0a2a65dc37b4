/*
 * Checks the order in which a team's offensive blocks are listed for rushing, passing, receiving
 * and total yards. The tests set a few figures, take the order of block numbers from
 * sorted_offence_blocks() and compare its head. Most then pass the matching comparator to
 * expect_strict_weak_order(), as a sort may give any result with an inconsistent one.
 */
#include "league/stats_sort.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A game record whose offensive blocks carry the screen's sort index.
std::unique_ptr<TeamFullStats_s> team_with_indexes() {
    auto t = std::make_unique<TeamFullStats_s>();
    *t = TeamFullStats_s{};
    // The index is what lets blocks without figures be put in a preferred order; the last test
    // leaves it at 0.
    for (int b = 0; b < kOffenceBlocks; ++b) t->player[b].sort_index = b;
    return t;
}

// Every comparator must be a strict weak ordering over the blocks it sorts:
// irreflexive, antisymmetric and with transitive incomparability.
void expect_strict_weak_order(const TeamFullStats_s& t, int (*cmp)(const void*, const void*)) {
    auto less = [&](int i, int j) {
        const playerFullStats_s* a = &t.player[i];
        const playerFullStats_s* b = &t.player[j];
        // The comparators follow the qsort convention for an array of pointers, so they receive
        // the address of each pointer and not the block itself.
        return cmp(&a, &b) < 0;
    };
    auto equiv = [&](int i, int j) { return !less(i, j) && !less(j, i); };
    for (int i = 0; i < kOffenceBlocks; ++i) {
        EXPECT_FALSE(less(i, i));
        for (int j = 0; j < kOffenceBlocks; ++j) {
            const playerFullStats_s* a = &t.player[i];
            const playerFullStats_s* b = &t.player[j];
            int ab = cmp(&a, &b), ba = cmp(&b, &a);
            // Both directions must agree: if a comes before b, comparing b with a has to give a
            // positive value, not 0.
            EXPECT_EQ(ab<0, ba> 0) << i << " " << j;
            for (int k = 0; k < kOffenceBlocks; ++k) {
                if (less(i, j) && less(j, k)) {
                    EXPECT_TRUE(less(i, k)) << i << j << k;
                }
                if (equiv(i, j) && equiv(j, k)) {
                    EXPECT_TRUE(equiv(i, k)) << i << j << k;
                }
            }
        }
    }
}

TEST(StatsSort, RushersThenTheUsualBallCarriers) {
    auto t = team_with_indexes();
    t->player[0].rush_att = 3;
    t->player[2].rush_att = 12;
    auto order = sorted_offence_blocks(*t, OffenceList::kRushers);
    std::vector<int> head(order.begin(), order.begin() + 5);
    // Blocks 2 and 0 lead with 12 and 3 attempts. Blocks 4, 3 and 5 have none, yet come before
    // block 1 because of the preferred order.
    EXPECT_EQ(head, (std::vector<int>{2, 0, 4, 3, 5}));
    // The rest keep their block order.
    EXPECT_EQ(order[5], 1);
    EXPECT_EQ(order[6], 6);
    expect_strict_weak_order(*t, sort_rushers_by_rushes);
}

TEST(StatsSort, PassersWithoutAttemptsGoByIndexThenSacks) {
    auto t = team_with_indexes();
    t->player[7].sacked = 2;
    t->player[5].sacked = 1;
    auto order = sorted_offence_blocks(*t, OffenceList::kPassers);
    std::vector<int> head(order.begin(), order.begin() + 4);
    // Nobody has thrown, so blocks 0 and 1 lead by index, followed by 7 with two sacks and 5 with
    // one.
    EXPECT_EQ(head, (std::vector<int>{0, 1, 7, 5}));
    t->player[9].pass_att = 1;  // one throw beats every non-passer
    t->player[4].pass_comp = 1;
    t->player[4].pass_att = 1;
    order = sorted_offence_blocks(*t, OffenceList::kPassers);
    // Both have one attempt, but block 4 completed his.
    EXPECT_EQ(order[0], 4);
    EXPECT_EQ(order[1], 9);
    expect_strict_weak_order(*t, sort_passers_by_comp);
}

TEST(StatsSort, ReceiversTieOnCatchesGoByYards) {
    auto t = team_with_indexes();
    t->player[6].rec = 5;
    t->player[6].rec_yds = 40;
    t->player[11].rec = 5;
    t->player[11].rec_yds = 71;
    auto order = sorted_offence_blocks(*t, OffenceList::kReceivers);
    std::vector<int> head(order.begin(), order.begin() + 5);
    // Blocks 11 and 6 have five catches each, and 71 yards beat 40. The other three have no
    // catches and follow in the preferred order.
    EXPECT_EQ(head, (std::vector<int>{11, 6, 9, 2, 4}));
    expect_strict_weak_order(*t, sort_receivers_by_recpts);
}

TEST(StatsSort, TotalYardsPutsAnyoneInvolvedFirst) {
    auto t = team_with_indexes();
    t->player[8].sacked = 1;  // his only figure: still involved, with 0 yards
    t->player[3].rush_att = 4;
    t->player[3].rush_yds = -6;
    t->player[10].rec = 2;
    t->player[10].rec_yds = 30;
    auto order = sorted_offence_blocks(*t, OffenceList::kTotalYards);
    std::vector<int> head(order.begin(), order.begin() + 4);
    // The totals are 30, 0 and -6. Block 0 has 0 yards as well but no figure at all, so he comes
    // after the loss of 6.
    EXPECT_EQ(head, (std::vector<int>{10, 8, 3, 0}));
    expect_strict_weak_order(*t, sort_totalyds_by_yds);
}

TEST(StatsSort, SeasonBlocksWithoutIndexesKeepBlockOrder) {
    auto t = std::make_unique<TeamFullStats_s>();
    *t = TeamFullStats_s{};
    // With no figures and equal indexes the blocks all tie, so the order must fall back on the
    // block number in every list.
    for (OffenceList l : {OffenceList::kRushers, OffenceList::kPassers, OffenceList::kReceivers,
                          OffenceList::kTotalYards}) {
        auto order = sorted_offence_blocks(*t, l);
        for (int k = 0; k < kOffenceBlocks; ++k) EXPECT_EQ(order[k], k);
    }
}

}  // namespace
