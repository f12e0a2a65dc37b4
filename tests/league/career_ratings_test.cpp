/*
 * Rating changes are random draws, so these tests repeat them over many seeds and check bounds
 * that must hold whatever is drawn. Each builds a player or a team's lines with known ratings,
 * sets game.random_state, calls the update for the role and reads the same record back, changed in
 * place. Counters beside some bounds show that ratings do move, since bounds alone would also pass
 * with an update that did nothing.
 */
#include "league/career_ratings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "records/career_record.h"
#include "records/game_record.h"

namespace {

// A player of age `age` this career year.
player_s player_aged(int age, int8_t rating) {
    player_s p{};
    p.c.entry_age = static_cast<int8_t>(age);
    // With entry in season 0 and no season completed, the player's age is his entry age.
    p.c.entry_season = 0;
    p.c.durability = rating;
    p.c.career_rating = rating;
    int8_t* bytes = reinterpret_cast<int8_t*>(&p);
    for (int pos = 72; pos <= 87; ++pos) bytes[pos] = rating;
    // The fumble percentage lies at byte 75, inside the range just filled, so it must be set after
    // the loop or its 1 would be overwritten by 2. Its floor is 1, where the ratings stop at 2.
    p.fumble = rating == 2 ? 1 : rating;
    return p;
}

// The rating bytes of the offence (57, 61, 72-84) or the defence (57, 85-87).
std::vector<int> rating_bytes(bool offence) {
    std::vector<int> pos = {57};
    if (offence) {
        pos.push_back(61);
        for (int b = 72; b <= 84; ++b) pos.push_back(b);
    } else {
        for (int b = 85; b <= 87; ++b) pos.push_back(b);
    }
    return pos;
}

class RatingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        curr_career.seasons_completed = 0;
    }
};

}  // namespace

// Over many years of draws: a 9 never rises, a 2 never falls (a fumble
// percentage of 1 never falls), at every age and in every group.
TEST_F(RatingsTest, RatingsStayWithinTheirBounds) {
    struct Case {
        const char* name;
        int slot;  // offence slot, or -1 for a defender
    };
    const Case groups[] = {{"quarterback", 0}, {"back", 3}, {"receiver", 10}, {"defender", -1}};
    for (const Case& g : groups) {
        for (int age : {22, 26, 29, 33, 36, 41}) {
            SCOPED_TRACE(testing::Message() << g.name << " aged " << age);
            int fell_from_nine = 0;
            for (uint32_t seed = 1; seed <= 150; ++seed) {
                // The unsigned product wraps, which spreads neighbouring seeds over the 32-bit
                // range. The state is set once per seed, so the player starting at 2 draws on from
                // where the one at 9 stopped.
                game.random_state = seed * 2654435761u;
                for (int8_t start : {int8_t{9}, int8_t{2}}) {
                    player_s p = player_aged(age, start);
                    if (g.slot >= 0) {
                        CareerRatingsManager::updateRatingsForOffensivePlayer(p, g.slot);
                    } else {
                        CareerRatingsManager::updateRatingsForDefensivePlayer(p);
                    }
                    for (int pos : rating_bytes(g.slot >= 0)) {
                        const int v = player_byte(p, pos);
                        if (start == 9) {
                            ASSERT_LE(v, 9) << "byte " << pos;
                            fell_from_nine += v < 9;
                        } else {
                            ASSERT_GE(v, pos == 75 ? 1 : 2) << "byte " << pos;
                        }
                    }
                }
            }
            // From 33 on, at least one 9 must fall in each group: one of 150 * 15 = 2250 bytes for
            // the offence, one of 150 * 4 = 600 for a defender.
            if (age >= 33) {
                EXPECT_GT(fell_from_nine, 0);
            }
        }
    }
}

TEST_F(RatingsTest, LinesChangeByRatingLevel) {
    int nine_fell = 0, one_rose = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        game.random_state = seed * 40503u;
        for (int8_t start : {int8_t{9}, int8_t{1}}) {
            TeamAttrs_s t{};
            t.h.run_blocking = t.h.pass_blocking = start;
            t.h.run_defense = t.h.pass_defense = t.h.pass_rush = start;
            t.h.line_rating_48 = 5;
            CareerRatingsManager::updateRatingsForOffLine(t);
            CareerRatingsManager::updateRatingsForDefLine(t);
            for (int8_t v : {t.h.run_blocking, t.h.pass_blocking, t.h.run_defense, t.h.pass_defense,
                             t.h.pass_rush}) {
                if (start == 9) {
                    ASSERT_LE(v, 9);
                    nine_fell += v < 9;
                } else {
                    ASSERT_GE(v, 1);
                    one_rose += v > 1;
                }
            }
            ASSERT_EQ(t.h.line_rating_48, 5);
        }
    }
    // A 9 keeps a 25 in 100 chance to fall, a 1 a 20 in 100 chance to rise.
    EXPECT_GT(nine_fell, 200);
    // 300 seeds with 5 ratings make 1500 draws for each start. About 375 nines should fall and 300
    // ones rise. Half the chance for a nine (about 188) or twice (750) would land outside the
    // limits.
    EXPECT_LT(nine_fell, 550);
    EXPECT_GT(one_rose, 150);
}

TEST_F(RatingsTest, KickersAndPuntersStayInRange) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (int age : {23, 30, 39, 44}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " age " << age);
            game.random_state = seed * 7919u + static_cast<uint32_t>(age);
            player_s k = player_aged(age, 0);
            k.pat_pct = 95;
            k.kickoff_avg = 62;
            // The percentages start in falling order, and below age 36 none may end above the one
            // before it. From 36 on the order is not checked and the floor drops from 8 to 1.
            const int8_t fg[5] = {99, 97, 90, 82, 70};
            std::memcpy(k.fg_pct, fg, sizeof fg);
            CareerRatingsManager::updateRatingsForKicker(k);
            for (int r = 0; r < 5; ++r) {
                ASSERT_GE(k.fg_pct[r], age >= 36 ? 1 : 8);
                ASSERT_LE(k.fg_pct[r], 99);
                if (r > 0 && age < 36) {
                    ASSERT_LE(k.fg_pct[r], k.fg_pct[r - 1]);
                }
            }
            player_s p = player_aged(age, 0);
            p.punt_avg = 45;
            p.punt_in20_pct = 90;
            p.punt_blocked_pct = 2;
            p.punt_unreturned_pct = 55;
            p.punt_ret_allowed = 8;
            CareerRatingsManager::updateRatingsForPunter(p);
            // At 39 and 44 the update still runs but is not held to these ranges.
            if (age < 37) {
                ASSERT_GE(p.punt_blocked_pct, 1);
                ASSERT_LE(p.punt_blocked_pct, 6);
                ASSERT_GE(p.punt_unreturned_pct, 24);
                ASSERT_LE(p.punt_unreturned_pct, 64);
                ASSERT_GE(p.punt_avg, 28);
                ASSERT_LE(p.punt_avg, 52);
                ASSERT_GE(p.punt_in20_pct, 24);
                ASSERT_LE(p.punt_in20_pct, 95);
            }
        }
    }
}

// A touchdown threat keeps a longest return of at least 100 (104 when it
// was below), and the longest return stays within its signed byte.
TEST_F(RatingsTest, ReturnersLongestReturnStaysWhole) {
    int lifted = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        for (int age : {22, 30, 36}) {
            game.random_state = seed * 104729u + static_cast<uint32_t>(age);
            player_s p = player_aged(age, 0);
            // 127 is the most a signed byte holds, so an uncapped rise would wrap to a negative
            // number and fail the lower limit of 18. The punt returner's 60 is below 100, so a
            // threat that remains must be lifted to 104.
            p.kr = {30, 127, 3, 50};
            p.pr = {12, 60, 1, 50};
            CareerRatingsManager::updateRatingsForKickReturner(p);
            CareerRatingsManager::updateRatingsForPuntReturner(p);
            ASSERT_GE(p.kr.longest, 18);
            ASSERT_LE(p.kr.longest, 127);
            if (p.kr.pct_a > 0) {
                ASSERT_GE(p.kr.longest, 100);
            }
            ASSERT_LE(p.kr.pct_a, 8);
            ASSERT_GE(p.kr.avg_return, 14);
            if (p.pr.pct_a > 0) {
                ASSERT_EQ(p.pr.longest, 104);
                ++lifted;
            }
        }
    }
    // Shows that the punt return check was reached at least once.
    EXPECT_GT(lifted, 0);
}

TEST_F(RatingsTest, AgeCountsTheSeasonsSinceEntry) {
    player_s p{};
    p.c.entry_age = 22;
    p.c.entry_season = 1;
    // His first year: 22 + 1 - 1 = 22. One season later it is 22 + 2 - 1 = 23.
    curr_career.seasons_completed = 1;
    EXPECT_EQ(CareerRatingsManager::playerAge(p), 22);
    curr_career.seasons_completed = 2;
    EXPECT_EQ(CareerRatingsManager::playerAge(p), 23);
}
