/*
 * Pins down the computer's side of the draft: the order of the teams, the picks it makes and what
 * reaches the disk. The state lives in globals (curr_season, draftInfo, the static draftPool), so
 * a test first sets that state, saves the pool if it has edited it, and then runs DraftManager. A
 * turn moves draftInfo.selector on by one place whether or not a prospect is taken. A pick shows
 * both in the draftee's own round, team and overall and in draftInfo.choices. The file tests reach
 * draftInfo and draftPool on disk through the fixture's dirs_.
 */
#include "league/draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "core/random.h"
#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

// Wipes the whole standing before filling it, so division wins, conference wins and point
// difference are zero afterwards. A case that needs one of those must set it after this call, or
// it is lost.
void set_record(int t, int w, int l, int ties, int playoff) {
    season_standing_s& s = curr_season.standings[t];
    s = season_standing_s{};
    s.wins = static_cast<int16_t>(w);
    s.losses = static_cast<int16_t>(l);
    s.ties = static_cast<int16_t>(ties);
    s.playoff_result = static_cast<int16_t>(playoff);
}

// Reduces a comparison to -1, 0 or 1, because sortDraftOrder is tested for which team it puts
// first and not for the size of its result.
int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

TEST(DraftOrder, TheLessSuccessfulPickFirst) {
    reset_all_records();
    struct Case {
        const char* name;
        int a, b;
        int expected;  // -1: a picks first
        void (*set)(int a, int b);
    };
    // The rows walk down the tie-breaks, each levelling what the earlier ones decide. Playoffs
    // outrank wins: a 13-3 team with playoff result 0 still picks before a 9-7 team with result 1.
    // With equal playoff results and 8 wins each, 8-6-2 picks after 8-7-1 because of its second
    // tie.
    const Case cases[] = {
        {"missed the playoffs before any playoff team", 0, 1, -1,
         [](int a, int b) { set_record(a, 13, 3, 0, 0), set_record(b, 9, 7, 0, 1); }},
        {"a longer playoff run picks later", 0, 1, 1,
         [](int a, int b) { set_record(a, 10, 6, 0, 3), set_record(b, 12, 4, 0, 2); }},
        {"more wins pick later", 0, 14, 1,
         [](int a, int b) { set_record(a, 9, 7, 0, 0), set_record(b, 8, 7, 1, 0); }},
        {"then wins and ties", 0, 14, 1,
         [](int a, int b) { set_record(a, 8, 6, 2, 0), set_record(b, 8, 7, 1, 0); }},
        {"rivals: division wins", 0, 1, -1,
         [](int a, int b) {
             // Both are 8-8, so the record decides nothing and b's four division wins make it the
             // more successful team: a picks first.
             set_record(a, 8, 8, 0, 0), set_record(b, 8, 8, 0, 0);
             curr_season.standings[b].division_wlt[0] = 4;
         }},
        {"same conference: conference wins", 0, 8, 1,
         [](int a, int b) {
             // Teams 0 and 8 share a conference but are no rivals. Here a's 7 conference wins must
             // outweigh b's 6 division wins, which would give the opposite answer if they were
             // counted.
             set_record(a, 8, 8, 0, 0), set_record(b, 8, 8, 0, 0);
             curr_season.standings[a].conference_wlt[0] = 7;
             curr_season.standings[a].division_wlt[0] = 0;
             curr_season.standings[b].division_wlt[0] = 6;
         }},
        {"other conference: the point difference", 0, 14, -1,
         [](int a, int b) {
             // Across conferences a's 9 conference wins must not count. The 3 points of b's
             // point_diff decide alone, so b picks later.
             set_record(a, 8, 8, 0, 0), set_record(b, 8, 8, 0, 0);
             curr_season.standings[a].conference_wlt[0] = 9;
             curr_season.standings[b].point_diff = 3;
         }},
        {"a team outside the league compares equal", 0, 40, 0,
         [](int a, int) { set_record(a, 16, 0, 0, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row fills at most two teams, so the standings are cleared each time to keep an earlier
        // row's wins out of the next comparison.
        std::memset(curr_season.standings, 0, sizeof curr_season.standings);
        c.set(c.a, c.b);
        EXPECT_EQ(sign(sortDraftOrder(c.a, c.b)), c.expected);
        // Swapping the arguments must flip the sign, which a sort relies on. Team 40 of the last
        // row lies outside the 32 teams and is tried in one direction.
        if (c.b < 32) {
            EXPECT_EQ(sign(sortDraftOrder(c.b, c.a)), -c.expected);
        }
    }
}

// Identical records: each team's coin is drawn once, in team order, before
// the sort; the lower draw picks later.
TEST_F(SeasonFixture, DraftOrderCoinsAreDrawnOncePerTeamBeforeSorting) {
    new_career(0);
    curr_career.seasons_completed = 1;  // the season just completed is season 0
    // Starting from team order gives the tie rule a meaning: a stable sort leaves teams with equal
    // coins in ascending order.
    for (int t = 0; t < 32; ++t) draftInfo.order[t] = t;
    std::vector<int> coins(32);
    // 37 and 100 share no factor, so these 32 coins all differ until the next line. Team 27
    // already has 27 * 37 = 999, hence 99, so the tie made below is between three teams: 5, 6 and
    // 27.
    for (int t = 0; t < 32; ++t) coins[t] = (t * 37) % 100;
    coins[5] = coins[6] = 99;  // a tie of coins keeps team order
    for (int t = 0; t < 32; ++t) random_testing::force_next({coins[t]});
    // With this one 33 values are queued. Exactly one left over proves 32 draws; a comparison that
    // drew its own coins would use up more.
    random_testing::force_next({42});  // must stay unused
    DraftManager::setDraftOrder();
    EXPECT_EQ(random_testing::pending(), 1);
    // The queue outlives the test, so the unused value is dropped before other code can draw it.
    random_testing::clear();
    std::vector<int> expected(32);
    for (int t = 0; t < 32; ++t) expected[t] = t;
    // The expected order is worked out apart from setDraftOrder: higher coins go to the front,
    // equal coins keep team order.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return coins[a] > coins[b]; });
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(draftInfo.order[i], expected[i]) << i;
    }
    EXPECT_EQ(draftInfo.order[0], 5);
    EXPECT_EQ(draftInfo.order[1], 6);
    // One season is completed, so the season being viewed is 1 - 1 = 0.
    EXPECT_EQ(seasonViewing, 0);
}

// Saves a sound draft once, then loads it with one thing damaged at a time. Each damaged file must
// make load start the draft over and write a full file again, while the sound bytes must still
// load as saved.
TEST_F(SeasonFixture, DraftStateFilesAreCheckedOnLoad) {
    new_career(0);
    DraftPoolManager::createDraftPool();
    DraftManager::initializeDraft();
    draftInfo.round = 3;
    draftInfo.selector = 17;
    DraftManager::save();
    const std::vector<uint8_t> good = kvtest::read_bytes(dirs_->writable("draftInfo"));
    // The offsets in the cases follow this layout: round at 0, selector at 4, 32 order entries of
    // 4 bytes from 8, and 32 choices of 56 bytes from 136. That gives 8 + 128 + 1792 = 1928.
    ASSERT_EQ(good.size(), 1928u);
    struct Case {
        const char* name;
        void (*damage)(std::vector<uint8_t>& bytes);
    };
    // The single-byte edits rely on little-endian integers. Byte 7 is the top byte of selector, so
    // 0xff there turns 17 negative, while byte 8 + 4 * 30 is the low byte of order entry 30, which
    // becomes team 77.
    const Case cases[] = {
        {"truncated", [](std::vector<uint8_t>& b) { b.resize(1000); }},
        {"round out of range", [](std::vector<uint8_t>& b) { b[0] = 9; }},
        {"negative selector", [](std::vector<uint8_t>& b) { b[7] = 0xff; }},
        {"a team twice in the order",
         [](std::vector<uint8_t>& b) { std::memcpy(&b[8 + 4], &b[8], 4); }},
        {"a team outside the league", [](std::vector<uint8_t>& b) { b[8 + 4 * 30] = 77; }},
        {"a choice of no position", [](std::vector<uint8_t>& b) { b[136 + 56 * 3] = 44; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        c.damage(bad);
        kvtest::write_bytes(dirs_->writable("draftInfo"), bad);
        // Neither the saved round 3 nor the restarted round 0, so the check below cannot pass on a
        // value left over in memory.
        draftInfo.round = 5;
        DraftManager::load();
        // The draft starts over with a sound order.
        EXPECT_EQ(draftInfo.round, 0);
        EXPECT_EQ(draftInfo.selector, 0);
        EXPECT_TRUE(DraftManager::draftInfoValid(draftInfo));
        EXPECT_EQ(kvtest::read_bytes(dirs_->writable("draftInfo")).size(), 1928u);
    }
    kvtest::write_bytes(dirs_->writable("draftInfo"), good);
    DraftManager::load();
    EXPECT_EQ(draftInfo.round, 3);
    EXPECT_EQ(draftInfo.selector, 17);
    EXPECT_EQ(DraftManager::currentSelector(), 17);
    EXPECT_EQ(DraftManager::currentTeam(), draftInfo.order[17]);
    // The last place is 31. At 32 the round is over, nobody is on the clock, and both lookups must
    // answer -1 and not index past the order.
    draftInfo.selector = 32;
    EXPECT_EQ(DraftManager::currentSelector(), -1);
    EXPECT_EQ(DraftManager::currentTeam(), -1);
    std::remove(dirs_->writable("draftInfo").c_str());
    DraftManager::load();  // missing: left as it was
    // 32 differs from the 17 in the removed file and from the 0 of a restart, so it shows that
    // load did neither.
    EXPECT_EQ(draftInfo.selector, 32);
}

// A byte copy of the whole pool for memcmp. The tests keep it on the heap through unique_ptr.
struct DraftPoolSnapshot {
    Draftee pool[kPoolSize];
};

// Starts each test with a new pool, round 1, no choices, and kTeam first on the clock.
class DraftPickTest : public SeasonFixture {
  protected:
    static constexpr int kTeam = 6;
    void SetUp() override {
        SeasonFixture::SetUp();
        new_career(0);
        DraftPoolManager::createDraftPool();
        // Turns the order so that place 0 is team 6, place 25 is team 31 and place 26 wraps to
        // team 0. Each team still appears once.
        for (int i = 0; i < 32; ++i) draftInfo.order[i] = (kTeam + i) % 32;
        draftInfo.round = 1;
        draftInfo.selector = 0;
        DraftManager::clearDraftChoices();
    }
    // Every prospect but those of `keep` drafted by team 31.
    static void leave_only(int keep) {
        // A round other than -1 marks a prospect as gone. Team 31 is not kTeam, so picked_by_team
        // stays at zero. This edits memory alone, and the caller saves the pool afterwards.
        for (Draftee& d : DraftPoolManager::draftPool) {
            if (d.position_type == keep) continue;
            d.round = 1;
            d.team = 31;
            d.overall = 1;
        }
    }
    // The team's kick returners: touchdown threats, or plain (grade 1734).
    static void set_team_returners(int td) {
        for (uint16_t idx : allTeams[kTeam].h.roster.kick_returner)
            allPlayers[idx].p.kr = {20, 30, static_cast<int8_t>(td), 50};
    }
    static int picked_by_team() {
        int n = 0;
        for (const Draftee& d : DraftPoolManager::draftPool) n += d.team == kTeam;
        return n;
    }
};

// A round drafted without a screen keeps the pool in memory and writes
// nothing until the round's end, yet makes the very picks a round saved after
// every pick makes; the files then hold the whole round.
TEST_F(DraftPickTest, ARoundHeldInMemoryPicksAsARoundSavedPickByPick) {
    // Reads a file whole, in blocks, for an exact comparison. One that cannot be opened gives an
    // empty vector.
    auto file_bytes = [this](const char* name) {
        std::vector<char> bytes;
        if (FILE* f = std::fopen(dirs_->writable(name).c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                bytes.insert(bytes.end(), buf, buf + n);
            std::fclose(f);
        }
        return bytes;
    };
    for (int round : {1, 6}) {
        SCOPED_TRACE(round);
        DraftPoolManager::createDraftPool();
        draftInfo.round = round;
        draftInfo.selector = 0;
        DraftManager::clearDraftChoices();
        ASSERT_TRUE(DraftManager::save());
        // Both passes must begin from the same state, so pool and draft status are copied before
        // the first pick.
        const auto start_pool = std::make_unique<DraftPoolSnapshot>();
        std::memcpy(start_pool->pool, DraftPoolManager::draftPool, sizeof start_pool->pool);
        const DraftStatus_s start_info = draftInfo;

        for (int s = 0; s < kPicksPerRound; ++s)
            DraftManager::computerDraftsForTeam(draftInfo.order[s]);
        const auto saved_pool = std::make_unique<DraftPoolSnapshot>();
        std::memcpy(saved_pool->pool, DraftPoolManager::draftPool, sizeof saved_pool->pool);
        const DraftStatus_s saved_info = draftInfo;
        ASSERT_EQ(saved_info.selector, kPicksPerRound);

        // Rewinds memory and files to the start, so the second pass faces the same choices as the
        // first.
        std::memcpy(DraftPoolManager::draftPool, start_pool->pool, sizeof start_pool->pool);
        draftInfo = start_info;
        ASSERT_TRUE(DraftManager::save());
        const std::vector<char> pool_file = file_bytes("draftPool");
        const std::vector<char> info_file = file_bytes("draftInfo");
        // The flag is static and would carry over into later picks, so it is switched off again
        // right after the round.
        DraftPoolManager::heldInMemory = true;
        for (int s = 0; s < kPicksPerRound; ++s)
            DraftManager::computerPicksForTeam(draftInfo.order[s]);
        DraftPoolManager::heldInMemory = false;
        // The files must still hold the start of the round although memory already holds all its
        // picks.
        EXPECT_EQ(file_bytes("draftPool"), pool_file);
        EXPECT_EQ(file_bytes("draftInfo"), info_file);
        EXPECT_EQ(
            std::memcmp(DraftPoolManager::draftPool, saved_pool->pool, sizeof saved_pool->pool), 0);
        EXPECT_EQ(std::memcmp(&draftInfo, &saved_info, sizeof draftInfo), 0);

        // One save at the end must be enough: reading the files back has to give the same bytes as
        // the pass saved after each pick.
        ASSERT_TRUE(DraftManager::save());
        DraftManager::load();
        EXPECT_EQ(
            std::memcmp(DraftPoolManager::draftPool, saved_pool->pool, sizeof saved_pool->pool), 0);
        EXPECT_EQ(std::memcmp(&draftInfo, &saved_info, sizeof draftInfo), 0);
    }
}

TEST_F(DraftPickTest, FirstRoundReturnersOnlyAsTouchdownThreatsForWeakTeams) {
    struct Case {
        const char* name;
        int round;
        bool threat_in_pool;
        int team_td;  // the team's returners' touchdown percentage
        bool picks;
    };
    // In round 1 a returner is taken when his touchdown figure is 1 and the team's is 0, but not
    // when the team's is 2. Round 2 drops the test: a returner with 0 is taken even by a team with
    // 2.
    const Case cases[] = {
        {"round 1, no threat in the pool", 1, false, 0, false},
        {"round 1, a threat for a weak team", 1, true, 0, true},
        {"round 1, the team's returners are threats", 1, true, 2, false},
        {"round 2 takes any returner", 2, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DraftPoolManager::createDraftPool();
        // With nobody but kick returners left, the turn ends in a returner or in no pick at all.
        leave_only(kDraftKR);
        for (Draftee& d : DraftPoolManager::draftPool) {
            if (d.position_type != kDraftKR) continue;
            d.kr = {20, 30, static_cast<int8_t>(c.threat_in_pool ? 1 : 0), 50};
            // The grade is worked out from the ratings, so it has to be computed again once they
            // change.
            DraftBuilder::computeGrade(d);
        }
        ASSERT_TRUE(DraftPoolManager::save());
        set_team_returners(c.team_td);
        draftInfo.round = c.round;
        draftInfo.selector = 0;
        DraftManager::draftHighestPlayerForTeam(kTeam);
        EXPECT_EQ(draftInfo.selector, 1);
        EXPECT_EQ(picked_by_team(), c.picks ? 1 : 0);
        if (c.picks) {
            EXPECT_EQ(draftInfo.choices[0].position_type, kDraftKR);
        }
    }
}

TEST_F(DraftPickTest, ATeamWithEverySpareTakenPassesItsTurn) {
    // One draftee of every type, and a second receiver and linebacker.
    int taken[kDraftPositionTypes] = {};
    for (Draftee& d : DraftPoolManager::draftPool) {
        // Thirteen types with one draftee each, plus a second receiver and a second linebacker,
        // make the 15 expected below. A sixteenth would mean the team had picked again.
        const int want = (d.position_type == kDraftWR || d.position_type == kDraftLB) ? 2 : 1;
        if (taken[d.position_type] >= want) continue;
        ++taken[d.position_type];
        d.round = 1;
        d.team = kTeam;
        d.overall = 1;
    }
    ASSERT_TRUE(DraftPoolManager::save());
    draftInfo.round = 6;
    DraftManager::computerDraftsForTeam(kTeam);
    EXPECT_EQ(draftInfo.selector, 1);
    EXPECT_EQ(picked_by_team(), 15);
    EXPECT_EQ(draftInfo.choices[0].position_type, -1);  // no pick
}

TEST_F(DraftPickTest, EarlyRoundsDraftBackupsOnlyAsTheBestAvailable) {
    // The team needs nothing a need pick may take in round 2: quarterback,
    // backs, receivers and defenders all have their draftee.
    const int needs[] = {kDraftQB, kDraftHB, kDraftTE, kDraftWR, kDraftLB, kDraftDB};
    for (int type : needs) {
        for (Draftee& d : DraftPoolManager::draftPool) {
            // Takes the first free prospect of the type, and the break below stops at one.
            if (d.position_type != type || d.round != -1) continue;
            d.round = 1;
            d.team = kTeam;
            d.overall = 1;
            break;
        }
    }
    ASSERT_TRUE(DraftPoolManager::save());
    draftInfo.round = 2;
    DraftManager::computerDraftsForTeam(kTeam);
    // Six needs filled by hand and one pick by the computer.
    ASSERT_EQ(picked_by_team(), 7);
    const int type = draftInfo.choices[0].position_type;
    EXPECT_TRUE(type == kDraftFB || type == kDraftKicker || type == kDraftPunter ||
                type == kDraftKR || type == kDraftPR || type == kDraftOffLine ||
                type == kDraftDefLine)
        << type;
    // The pick is stamped: round 2, the team's place (0) in the order.
    for (const Draftee& d : DraftPoolManager::draftPool)
        if (d.team == kTeam && d.round == 2) {
            // (2 - 1) * 32 + 0 + 1 = 33. The six draftees marked by hand carry round 1, so the
            // condition above passes them over.
            EXPECT_EQ(d.overall, 33);
        }
}
