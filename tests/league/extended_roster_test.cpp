/*
 * Checks the round trip between a team's stored roster and the editable ExtendedRoster, which adds
 * spare rows for draftees. initializeForTeam lays the roster out in rows by position group, a test
 * swaps or edits rows, and updateCareerRosterFromExtendedRoster writes the result to allTeams,
 * curr_season and allPlayers. Row order carries the decision: a draftee moved up into a kept row
 * joins the league, one left in a spare row is dropped, and a veteran who ends there is released
 * unless another group keeps him. The roster's own file is covered too.
 */
#include "league/extended_roster.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_fixture.h"

using kvtest::SeasonFixture;

namespace {

constexpr int kTeam = 13;

// Reads the 16-bit label at byte 68 of the player record, where a draftee's row carries his
// overall pick. The copy through memcpy avoids an unaligned or wrongly typed read.
int16_t draft_label(const player_s& p) {
    int16_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&p) + 68, sizeof v);
    return v;
}

// Marks the first undrafted prospect of `type` as the team's pick.
Draftee& draft_one(int type, int overall) {
    // Changes the pool in memory, so tests save it before initializeForTeam. Repeated calls take
    // successive prospects of the type, since a marked one no longer has round -1.
    for (Draftee& d : DraftPoolManager::draftPool) {
        if (d.position_type != type || d.round != -1) continue;
        // Picks 1 to 32 are round 1, so overall 5 gives round 1 and overall 37 gives 1 + 36 / 32 =
        // 2.
        d.round = 1 + (overall - 1) / 32;
        d.team = kTeam;
        d.overall = static_cast<int16_t>(overall);
        return d;
    }
    // The function returns a reference, so the failing path needs an object that outlives the
    // call. ADD_FAILURE records the failure without stopping the test.
    static Draftee none{};
    ADD_FAILURE() << "no prospect of type " << type;
    return none;
}

class RosterTest : public SeasonFixture {
  protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        new_career(kTeam);
        DraftPoolManager::createDraftPool();
    }
};

}  // namespace

TEST_F(RosterTest, AnUnchangedRosterWritesBackAsItWas) {
    // Copied by value before the write-back; references would show the new state and the
    // comparison would prove nothing.
    const roster_idx_s league = allTeams[kTeam].h.roster;
    const roster_idx_s season = curr_season.roster[kTeam];
    int32_t codes[kRosterSize];
    for (int k = 0; k < kRosterSize; ++k) codes[k] = allPlayers[roster_entry(league, k)].slot_code;
    const size_t players = allPlayers.size();

    ExtendedRoster r;
    // With false no draftees are laid in, so the third quarterback row and the second line rows
    // stay empty.
    ExtendedRosterManager::initializeForTeam(r, kTeam, false);
    // Wide receiver rows follow the FL1, SE1, FL2, SE2, WR entries.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.wr[i].c.list_idx, league.offence[wideReceiversOrdered[i]]);
    }
    EXPECT_EQ(r.db[6].c.list_idx, league.defence[15]);
    EXPECT_EQ(r.punter[0].c.list_idx, league.punter);
    EXPECT_EQ(r.qb[2].c.list_idx, kRowEmpty);
    EXPECT_EQ(r.off_line[1].id, kRowEmpty);
    EXPECT_EQ(r.def_line[0].rating_4, allTeams[kTeam].h.line_rating_48);
    CareerManager::updateCareerRosterFromExtendedRoster(kTeam, r);

    EXPECT_EQ(std::memcmp(&league, &allTeams[kTeam].h.roster, sizeof league), 0);
    EXPECT_EQ(std::memcmp(&season, &curr_season.roster[kTeam], sizeof season), 0);
    EXPECT_EQ(allPlayers.size(), players);
    for (int k = 0; k < kRosterSize; ++k) {
        SCOPED_TRACE(k);
        const MasterPlayer_s& m = allPlayers[roster_entry(league, k)];
        EXPECT_EQ(m.slot_code, codes[k]);
        EXPECT_EQ(m.p.c.roster_status, 0);
        // The season's statistics blocks follow roster entry order, so block k must still name the
        // player of entry k.
        EXPECT_EQ(curr_season.stats[kTeam].player[k].id, roster_entry(league, k));
    }
}

TEST_F(RosterTest, ADraftedQuarterbackJoinsOnlyWhenKept) {
    draft_one(kDraftQB, 5);
    ASSERT_TRUE(DraftPoolManager::save());
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kTeam, true);
    // A draftee has no index in allPlayers yet. His row carries a marker, and the label tells
    // which pick he is.
    ASSERT_EQ(r.qb[2].c.list_idx, kRowDraftee);
    EXPECT_EQ(draft_label(r.qb[2]), 5);

    // Left in the spare row he is discarded without an index.
    const size_t players = allPlayers.size();
    // The write-back also changes the rows it is given, so the discard runs on a copy and r stays
    // ready for the second half.
    ExtendedRoster left = r;
    CareerManager::updateCareerRosterFromExtendedRoster(kTeam, left);
    EXPECT_EQ(allPlayers.size(), players);

    // Moved up, he joins the league and the veteran he replaced is released.
    const uint16_t veteran = allTeams[kTeam].h.roster.offence[0];
    // Row 0 now holds the draftee and spare row 2 the veteran. The swap alone expresses both the
    // signing and the release.
    std::swap(r.qb[0], r.qb[2]);
    curr_career.seasons_completed = 2;
    CareerManager::updateCareerRosterFromExtendedRoster(kTeam, r);
    // The rookie is appended, so his index is the old size of the list, and earlier indices stay
    // valid.
    ASSERT_EQ(allPlayers.size(), players + 1);
    const MasterPlayer_s& rookie = allPlayers.back();
    EXPECT_EQ(rookie.list_idx, static_cast<int32_t>(players));
    EXPECT_EQ(rookie.p.c.list_idx, static_cast<int32_t>(players));
    EXPECT_EQ(rookie.first_season, 2);
    EXPECT_EQ(rookie.p.c.entry_season, 2);
    EXPECT_EQ(rookie.p.c.career_rating, 8);
    EXPECT_EQ(rookie.slot_code, 0);
    EXPECT_EQ(rookie.career_added, 0);
    EXPECT_EQ(allTeams[kTeam].h.roster.offence[0], players);
    EXPECT_EQ(curr_season.roster[kTeam].offence[0], players);
    EXPECT_EQ(curr_season.stats[kTeam].player[0].id, static_cast<int32_t>(players));
    EXPECT_EQ(allPlayers[veteran].p.c.roster_status, 1);
    // His last season is the one just completed, 2 - 1 = 1, while the rookie's first is 2.
    EXPECT_EQ(allPlayers[veteran].last_season, 1);
    EXPECT_EQ(r.qb[2].c.roster_status, 1);
}

// A receiver who also returns kicks, moved past the returners' kept rows,
// stays on the roster as a receiver and is not released.
TEST_F(RosterTest, APlayerKeptInOneGroupIsNotReleasedFromAnother) {
    const uint16_t receiver = allTeams[kTeam].h.roster.offence[9];
    // Career and season roster get the same entry, so the receiver is a returner in both.
    allTeams[kTeam].h.roster.kick_returner[0] = receiver;
    curr_season.roster[kTeam].kick_returner[0] = receiver;
    draft_one(kDraftKR, 40);
    ASSERT_TRUE(DraftPoolManager::save());
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kTeam, true);
    ASSERT_EQ(r.kr[0].c.list_idx, receiver);
    ASSERT_EQ(r.kr[2].c.list_idx, kRowDraftee);
    // This puts the receiver in the returners' spare row, which would release him if the group
    // were judged alone.
    std::swap(r.kr[0], r.kr[2]);
    CareerManager::updateCareerRosterFromExtendedRoster(kTeam, r);
    EXPECT_EQ(allPlayers[receiver].p.c.roster_status, 0);
    EXPECT_EQ(allTeams[kTeam].h.roster.offence[9], receiver);
    EXPECT_NE(allTeams[kTeam].h.roster.kick_returner[0], receiver);
    EXPECT_EQ(r.kr[2].c.roster_status, 0);
}

TEST_F(RosterTest, LinesWriteBackTheirRatingsButNotTheFourth) {
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kTeam, false);
    const int8_t fourth = allTeams[kTeam].h.line_rating_48;
    r.off_line[0].run_blocking = 2;
    r.off_line[0].pass_blocking = 3;
    r.def_line[0].run_defense = 4;
    r.def_line[0].pass_defense = 5;
    r.def_line[0].pass_rush = 6;
    // One more than the stored value, so a write-back of this field would show up in the last
    // check.
    r.def_line[0].rating_4 = static_cast<int8_t>(fourth + 1);
    CareerManager::updateCareerRosterFromExtendedRoster(kTeam, r);
    const team_header_s& h = allTeams[kTeam].h;
    EXPECT_EQ(h.run_blocking, 2);
    EXPECT_EQ(h.pass_blocking, 3);
    EXPECT_EQ(h.run_defense, 4);
    EXPECT_EQ(h.pass_defense, 5);
    EXPECT_EQ(h.pass_rush, 6);
    EXPECT_EQ(h.line_rating_48, fourth);
}

TEST_F(RosterTest, DrafteesFillTheSpareRowsAndNeverAVeterans) {
    // The labels rise in drafting order: 10 to 12 for the backs, 20 to 22 for the receivers. They
    // show below which draftee was overwritten: 12 took the row of 10, and 22 the row of 20.
    for (int k = 0; k < 3; ++k) draft_one(kDraftDB, 10 + k);
    for (int k = 0; k < 3; ++k) draft_one(kDraftWR, 20 + k);
    draft_one(kDraftOffLine, 30);
    ASSERT_TRUE(DraftPoolManager::save());
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kTeam, true);
    // Defensive backs: the two spares, the third replacing the first spare.
    EXPECT_EQ(r.db[5].c.list_idx, allTeams[kTeam].h.roster.defence[14]);
    EXPECT_EQ(r.db[6].c.list_idx, allTeams[kTeam].h.roster.defence[15]);
    EXPECT_EQ(draft_label(r.db[7]), 12);
    EXPECT_EQ(draft_label(r.db[8]), 11);
    // Receivers: rows 5 and 6, then row 5 again.
    EXPECT_EQ(draft_label(r.wr[5]), 22);
    EXPECT_EQ(draft_label(r.wr[6]), 21);
    // Line rows are units and not players, so marker and label sit in fields of their own.
    EXPECT_EQ(r.off_line[1].id, kRowDraftee);
    EXPECT_EQ(r.off_line[1].draft_label, 30);
}

TEST_F(RosterTest, DamagedRosterFilesAreRebuilt) {
    ExtendedRoster built;
    ExtendedRosterManager::createRosterFile(built);
    const std::vector<uint8_t> good = kvtest::read_bytes(dirs_->writable("extendedRoster"));
    ASSERT_EQ(good.size(), 5456u);
    struct Case {
        const char* name;
        void (*damage)(std::vector<uint8_t>& bytes);
    };
    // Each edit breaks one rule in an otherwise sound file. Setting the third byte of a
    // little-endian index to 0x40 makes it at least 4194304, far beyond the player list.
    const Case cases[] = {
        {"truncated", [](std::vector<uint8_t>& b) { b.resize(5000); }},
        {"a row naming no player", [](std::vector<uint8_t>& b) { b[304 + 112 * 4 + 2] = 0x40; }},
        {"a negative row id",
         [](std::vector<uint8_t>& b) {
             // The four bytes read as 0xfffffff0, which is -16.
             b[1760] = 0xf0, b[1761] = 0xff, b[1762] = 0xff, b[1763] = 0xff;
         }},
        {"a line of no kind", [](std::vector<uint8_t>& b) { b[152] = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        c.damage(bad);
        kvtest::write_bytes(dirs_->writable("extendedRoster"), bad);
        ExtendedRoster r{};
        // A damaged file must be replaced in the caller's roster and on disk, byte for byte as
        // createRosterFile built it.
        EXPECT_EQ(ExtendedRosterManager::load(r), 0);
        EXPECT_EQ(std::memcmp(&r, &built, sizeof r), 0);
        EXPECT_EQ(kvtest::read_bytes(dirs_->writable("extendedRoster")), good);
    }
    std::remove(dirs_->writable("extendedRoster").c_str());
    ExtendedRoster untouched{};
    // A mark that shows whether load writes to the roster when there is no file.
    untouched.qb[0].c.list_idx = 77;
    ExtendedRosterManager::load(untouched);
    EXPECT_EQ(untouched.qb[0].c.list_idx, 77);
}

TEST_F(RosterTest, ASecondDrafteeOfAOneSpareGroupNeverReplacesTheFirst) {
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kTeam, false);
    const int32_t qb1 = r.qb[0].c.list_idx, qb2 = r.qb[1].c.list_idx;
    draft_one(kDraftQB, 5);
    draft_one(kDraftQB, 37);  // a stored pool with one too many: no entry is free
    ASSERT_TRUE(DraftPoolManager::save());
    ExtendedRosterManager::initializeForTeam(r, kTeam, true);
    EXPECT_EQ(r.qb[0].c.list_idx, qb1);
    EXPECT_EQ(r.qb[1].c.list_idx, qb2);
    EXPECT_EQ(r.qb[2].c.list_idx, kRowDraftee);
    // The quarterbacks have one spare row, so the pick with label 37 is left out. This differs
    // from the defensive backs, whose third draftee replaces the first.
    EXPECT_EQ(draft_label(r.qb[2]), 5);
}
