/*
 * Tests how draft prospects are graded, how punters' ratings are drawn, and how the pool of 640 is
 * created, sorted, saved and loaded. The prospects live in the global array draftPool, while
 * draftPoolPtr holds pointers into it; sorting reorders the pointers and leaves the prospects in
 * place. Loading checks the file's contents, replaces a bad pool with a new one and puts the
 * pointers back in pool order. The punter test forces the random draws, so it depends on the exact
 * number and order of them.
 */
#include "league/draft_pool.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/file_layer.h"
#include "core/random.h"
#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

// The prospect starts zeroed, so a rating that a case does not set counts as 0 in its grade.
Draftee prospect(int type) {
    Draftee d{};
    d.position_type = type;
    return d;
}

}  // namespace

TEST(DraftGrades, FormulasByPosition) {
    struct Case {
        const char* name;
        Draftee d;
        int grade;
    };
    // The ratings are filled in by index below, so a new row goes at the end or the indexes must
    // be renumbered. In the line rows, two points off the second rating cost 1333 and one point
    // off the first costs 500, so the second weighs more per point.
    Case cases[] = {
        {"returner with a touchdown percentage", prospect(kDraftKR), 4641},
        {"returner without, at its best", prospect(kDraftKR), 4590},
        {"line 8/8", prospect(kDraftOffLine), 8333},
        {"line 8/6", prospect(kDraftOffLine), 7000},
        {"line 7/6", prospect(kDraftOffLine), 6500},
        {"defensive line 7/7/9", prospect(kDraftDefLine), 7750},
        {"defender 7/7/6", prospect(kDraftLB), 6740},
        {"quarterback all 7", prospect(kDraftQB), 7000},
        {"punter at its best", prospect(kDraftPunter), 0},
        {"an empty row", prospect(kDraftHB), 0},
    };
    // This returner is lower than the next one in the first two values, but his 1 in the third
    // lifts him above, 4641 against 4590.
    cases[0].d.kr = {20, 40, 1, 50};
    cases[1].d.kr = {34, 60, 0, 50};
    cases[2].d.off_line[0] = 8, cases[2].d.off_line[1] = 8;
    cases[3].d.off_line[0] = 8, cases[3].d.off_line[1] = 6;
    cases[4].d.off_line[0] = 7, cases[4].d.off_line[1] = 6;
    cases[5].d.def_line[0] = 7, cases[5].d.def_line[1] = 7, cases[5].d.def_line[2] = 9;
    cases[6].d.vs_run = 7, cases[6].d.vs_pass = 7, cases[6].d.reaction = 6;
    for (int k = 0; k < 3; ++k) cases[7].d.comp[k] = cases[7].d.intc[k] = 7;
    cases[7].d.read = cases[7].d.lead = cases[7].d.qck = cases[7].d.spd = 7;
    // 50 yards, 99 inside the 20, 1 blocked, 64 not returned, 4 yards back, sixth 0.
    const int8_t punt[6] = {50, 99, 1, 64, 4, 0};
    std::memcpy(cases[8].d.punt, punt, sizeof punt);
    // Replaces the 0 in the table. The sum is 2700 + 900 + 2720 = 6320, and 6320 * 1000 / 800 =
    // 7900.
    cases[8].grade = (100 * (9 + 18) + 900 + 80 * (1 + 15 + 9 + 9)) * 1000 / 800;
    // The negative pool index makes the row empty, so the grade is 0 in spite of a speed of 9.
    cases[9].d.pool_index = -2;
    cases[9].d.spd = 9;
    // Taken by reference because computeGrade also stores the grade in the prospect, and both
    // results are checked.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DraftBuilder::computeGrade(c.d), c.grade);
        EXPECT_EQ(c.d.grade, c.grade);
    }
}

// Each rating of a punter is drawn from its level's span, in order; a span of
// one value draws nothing, so the prospects after him come from the same draws.
TEST(DraftRatings, PuntersDrawOnlyTheirSpans) {
    struct Case {
        const char* level;
        void (*create)(Draftee&);
        int span[6][2];  // average, inside 20, blocked, not returned, return yards, sixth
    };
    const Case cases[] = {
        {"great",
         DraftBuilder::createGreatPunter,
         {{49, 50}, {90, 99}, {1, 1}, {58, 60}, {4, 7}, {0, 1}}},
        {"very good",
         DraftBuilder::createVeryGoodPunter,
         {{45, 48}, {80, 89}, {1, 1}, {50, 57}, {7, 9}, {0, 1}}},
        {"good",
         DraftBuilder::createGoodPunter,
         {{43, 44}, {70, 79}, {1, 2}, {40, 49}, {9, 11}, {1, 2}}},
        {"fair",
         DraftBuilder::createFairPunter,
         {{39, 42}, {55, 69}, {1, 3}, {30, 39}, {10, 12}, {1, 3}}},
        {"poor",
         DraftBuilder::createPoorPunter,
         {{35, 38}, {35, 54}, {2, 4}, {20, 29}, {12, 14}, {2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (const bool top : {false, true}) {
            // Every draw gives its span's lowest or highest value; one more is
            // queued, which a punter with a draw too many would use up.
            random_testing::clear();
            int draws = 0;
            for (const auto& sp : c.span) {
                // A span such as {1, 1} uses no draw. A value queued for it would be taken by the
                // next rating and shift all that follow.
                if (sp[0] == sp[1]) continue;
                // The forced value is the distance from the low end: for {90, 99} it is 9 at the
                // top, giving 99, and 0 at the bottom, giving 90.
                random_testing::force_next({top ? sp[1] - sp[0] : 0});
                ++draws;
            }
            random_testing::force_next({0});
            Draftee d{};
            c.create(d);
            // Just the extra value may be left. 0 means the punter drew too often, and more than 1
            // that he drew too seldom.
            EXPECT_EQ(random_testing::pending(), 1) << draws << " draws";
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(d.punt[k], c.span[k][top ? 1 : 0]) << "rating " << k;
        }
    }
    // The extra value is still queued after the last punter and would otherwise reach the next
    // test that draws.
    random_testing::clear();
}

TEST_F(SeasonFixture, NewPoolHasItsBlocksAndIsSavedWhole) {
    DraftPoolManager::createDraftPool();
    EXPECT_EQ(fileSize("draftPool"), 107520);
    int offence_fumbles_ok = 0;
    bool wr_poor = false;
    for (int i = 0; i < kPoolSize; ++i) {
        const Draftee& d = DraftPoolManager::draftPool[i];
        ASSERT_EQ(d.pool_index, i);
        ASSERT_EQ(d.position_type, poolBlockType(i));
        EXPECT_EQ(d.round, -1);
        EXPECT_EQ(d.team, -1);
        EXPECT_GE(d.age, 21);
        EXPECT_LE(d.age, 24);
        EXPECT_STREQ(d.number, "14");
        EXPECT_NE(d.last_name[0], '\0');
        if (d.position_type == kDraftKR) {
            EXPECT_EQ(d.kr.return_pct, 50);
        }
        if (d.position_type == kDraftPR) {
            EXPECT_EQ(d.pr.return_pct, 50);
        }
        if (d.position_type <= kDraftWR && d.fumble >= 2 && d.fumble <= 4) ++offence_fumbles_ok;
        // No receiver is poor: only a poor one can have quickness below 5.
        if (d.position_type == kDraftWR && d.qck < 5) wr_poor = true;
        // Grading writes to its argument, so a copy is graded and compared with the grade stored
        // in the pool.
        Draftee copy{};
        EXPECT_EQ(DraftBuilder::computeGrade(copy = d), d.grade);
    }
    EXPECT_EQ(offence_fumbles_ok, 240);
    EXPECT_FALSE(wr_poor);
    EXPECT_STREQ(DraftPoolManager::draftPool[400].position, "OffLine");
    EXPECT_STREQ(DrafteeManager::longPositionText(9), "Kick Returner");
    EXPECT_STREQ(DrafteeManager::shortPositionText(13), "UNK");
}

TEST_F(SeasonFixture, PoolViewsSortUndraftedAndTheTypeFirst) {
    DraftPoolManager::createDraftPool();
    DraftPoolManager::draftPool[3].round = 1;
    DraftPoolManager::draftPool[3].team = 4;
    DraftPoolManager::draftPool[3].overall = 9;
    DraftPoolManager::draftPool[500].round = 2;
    DraftPoolManager::draftPool[500].team = 4;
    DraftPoolManager::draftPool[500].overall = 40;
    // Puts the undrafted prospects of the given type first, best grade at the top, and the two
    // drafted above at the very end.
    DraftPoolManager::sortPoolByGradeDesc(kDraftTE);
    EXPECT_EQ(DraftPoolManager::specificPositionId, kDraftTE);
    Draftee* const* v = DraftPoolManager::draftPoolPtr;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(v[i]->position_type, kDraftTE);
    }
    for (int i = 1; i < 40; ++i) {
        EXPECT_GE(v[i - 1]->grade, v[i]->grade);
    }
    EXPECT_NE(v[638]->round, -1);  // the drafted come last
    EXPECT_NE(v[639]->round, -1);
    // With -1 no type is preferred and the drafted lead by overall number, 9 before 40.
    DraftPoolManager::sortPoolByOverallAsc(-1);
    EXPECT_EQ(v[0]->pool_index, 3);
    EXPECT_EQ(v[1]->pool_index, 500);
    DraftPoolManager::sortPoolByActualAsc();
    EXPECT_EQ(v[0]->pool_index, 3);
    // An undrafted prospect gets the key 10000, above any real overall number, so he sorts after
    // the drafted. Equal keys are then ordered by grade, highest first.
    EXPECT_EQ(v[2]->sort_key, 10000);
    EXPECT_GE(v[2]->grade, v[3]->grade);

    Draftee copy{};
    DraftPoolManager::draftPool[7].pool_index = 7;
    EXPECT_TRUE(DraftPoolManager::fetch(copy, 7));
    EXPECT_EQ(copy.pool_index, 7);
    // 640 is the first index past the pool. The copying form answers false for it, and the pointer
    // form gives null for -1.
    EXPECT_FALSE(DraftPoolManager::fetch(copy, 640));
    EXPECT_EQ(DraftPoolManager::fetch(-1), nullptr);
}

// A short or damaged pool file is never used: a new pool takes its place. A
// missing one leaves the pool in memory alone.
TEST_F(SeasonFixture, DamagedPoolFilesAreReplaced) {
    DraftPoolManager::createDraftPool();
    const std::vector<uint8_t> good = kvtest::read_bytes(dirs_->writable("draftPool"));
    struct Case {
        const char* name;
        size_t offset;  // a byte set to 0x7f, or the length to cut to
        bool truncate;
    };
    // A record takes 168 bytes, so 168 * 5 + 84 is byte 84 of prospect 5. The value written there,
    // 0x7f, is 127, far above the 32 teams in the last case.
    const Case cases[] = {
        {"truncated", 107520 - 100, true},
        {"position type out of range", 168 * 5 + 84, false},
        {"pool index out of range", 168 * 9 + 83, false},
        {"drafting team out of range", 168 * 12 + 112, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        if (c.truncate) {
            bad.resize(c.offset);
        } else {
            bad[c.offset] = 0x7f;
        }
        kvtest::write_bytes(dirs_->writable("draftPool"), bad);
        DraftPoolManager::load();
        // The new pool must be valid in memory and also written back, so the file has its full
        // length again.
        EXPECT_TRUE(DraftPoolManager::poolValid(DraftPoolManager::draftPool));
        EXPECT_EQ(kvtest::read_bytes(dirs_->writable("draftPool")).size(), 107520u);
    }
    kvtest::write_bytes(dirs_->writable("draftPool"), good);
    DraftPoolManager::load();
    // The file is a plain image of the array, so a good one must load byte for byte.
    EXPECT_EQ(std::memcmp(DraftPoolManager::draftPool, good.data(), good.size()), 0);
    std::remove(dirs_->writable("draftPool").c_str());
    // A grade set by hand shows whether the pool in memory was replaced. The sort after it
    // disturbs the pointers, so that load has an order to restore.
    DraftPoolManager::draftPool[0].grade = 1234;
    DraftPoolManager::sortPoolByGradeDesc(kDraftPunter);
    DraftPoolManager::load();
    EXPECT_EQ(DraftPoolManager::draftPool[0].grade, 1234);
    // Whether the file opened or not, the view is back in pool order.
    for (int i = 0; i < kPoolSize; ++i)
        ASSERT_EQ(DraftPoolManager::draftPoolPtr[i], &DraftPoolManager::draftPool[i]) << i;
}
