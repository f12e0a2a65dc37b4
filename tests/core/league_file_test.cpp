/*
 * Builds synthetic league bytes, ships them to a temporary folder, loads them and checks the
 * global records that result: allPlayers, allTeams and the name tables. readTeam and its relatives
 * then copy one team and its players out of those globals. The loader works from a writable copy
 * of the shipped file, so newly shipped bytes take effect once an older copy is deleted. The
 * career tests write to a copy under another name and load it again, and the checkers also run on
 * raw bytes and on a file path.
 */
#include "core/league_file.h"

#include <gtest/gtest.h>

#include "core/league_fixture.h"
#include "records/game_record.h"

using namespace kvtest;

namespace {

class LeagueFile : public ::testing::Test {
  protected:
    // The tail of 0xAB bytes follows the last player record, so it can imitate a record that was
    // cut off. Without the delete a second call in the same test would read the first call's copy
    // and miss the new bytes.
    void load(int players, size_t extra_bytes = 0) {
        std::vector<uint8_t> bytes = make_league_bytes(players);
        bytes.resize(bytes.size() + extra_bytes, 0xAB);
        dirs.ship("2015_league", bytes);
        deleteFile("2015_league");  // the writable copy of an earlier load
        loadNonCareerLeague();
    }
    LeagueDirs dirs;
};

std::string first(int index) {
    return allPlayers[index].p.c.first_name;
}

}  // namespace

// A player record is 312 bytes, so a tail of 311 stops one byte short of another player and the
// count stays at 1100.
TEST_F(LeagueFile, CountsWholeRecordsOnly) {
    struct Case {
        int players;
        size_t extra;
    };
    for (Case c : {Case{1100, 0}, Case{1100, 311}, Case{1024, 1}}) {
        SCOPED_TRACE(c.players);
        load(c.players, c.extra);
        EXPECT_EQ(allPlayers.size(), static_cast<size_t>(c.players));
    }
}

TEST_F(LeagueFile, FileShorterThanTheFixedPartGivesNoPlayers) {
    std::vector<uint8_t> bytes = make_league_bytes(1100);
    bytes.resize(league_file::kColours);
    dirs.ship("2015_league", bytes);
    loadNonCareerLeague();
    EXPECT_TRUE(allPlayers.empty());
    EXPECT_STREQ(names[5], "Team 5");  // the teams were read all the same
    EXPECT_EQ(num_teams, 32);
}

TEST_F(LeagueFile, MissingFileKeepsRecordsAndRebuildsNames) {
    // Nothing was shipped, so there is no file to read. The name is set in memory alone, and the
    // name table must be rebuilt from there.
    std::snprintf(allTeams[3].h.name, sizeof allTeams[3].h.name, "Kept");
    loadNonCareerLeague();
    EXPECT_STREQ(names[3], "Kept");
    EXPECT_EQ(teamsNames[3].index, 3);
    EXPECT_EQ(teamsNames[3].name, names[3]);
}

// Loading swaps the names of record i with those of record i + 512 for i from 0 to 511, so 1023 is
// the last record to take part. The special first name in record 0 is replaced on its way to 512,
// while the last name moves along unchanged.
TEST_F(LeagueFile, NameExchangeRestoresSwappedNames) {
    // Records 0 and 512 swap names on loading; 1050 has no partner.
    std::vector<uint8_t> bytes = make_league_bytes(1100);
    auto rec = [&](int i) {
        return reinterpret_cast<MasterPlayer_s*>(bytes.data() + league_file::kPlayers) + i;
    };
    std::snprintf(rec(0)->p.c.first_name, 24, "%s", kExchangedFirstName);
    dirs.ship("2015_league", bytes);
    loadNonCareerLeague();
    EXPECT_EQ(first(512), kReplacementFirstName);
    EXPECT_EQ(std::string(allPlayers[512].p.c.last_name), "Last0");
    EXPECT_EQ(first(0), "First512");
    EXPECT_EQ(first(1050), "First1050");
    EXPECT_EQ(first(1023), "First511");
}

// With 600 records the last complete pair is 87 and 599, so the exchange has to stop there and not
// run on to 511.
TEST_F(LeagueFile, NameExchangeOnlyTouchesPairsThatExist) {
    load(600);
    EXPECT_EQ(first(0), "First512");
    EXPECT_EQ(first(87), "First599");
    EXPECT_EQ(first(88), "First88");  // partner 600 does not exist
    EXPECT_EQ(first(599), "First87");
}

// Codes follow the roster order of 14 offence, 16 defence, kicker, two kick returners, punter and
// two punt returners, but drop by one from the defence on: defence[0] is entry 14 with code 13,
// which it shares with offence[13]. The test needs 1200 players because the 32 x 36 = 1152 entries
// then name no player twice.
TEST_F(LeagueFile, RosterSlotCodes) {
    load(1200);
    const roster_idx_s r = allTeams[31].h.roster;  // team 31 lists unique players
    EXPECT_EQ(allPlayers[r.offence[0]].slot_code, 0);
    EXPECT_EQ(allPlayers[r.offence[13]].slot_code, 13);
    EXPECT_EQ(allPlayers[r.defence[0]].slot_code, 13);
    EXPECT_EQ(allPlayers[r.defence[15]].slot_code, 28);
    EXPECT_EQ(allPlayers[r.kicker].slot_code, 29);
    EXPECT_EQ(allPlayers[r.kick_returner[1]].slot_code, 31);
    EXPECT_EQ(allPlayers[r.punter].slot_code, 32);
    EXPECT_EQ(allPlayers[r.punt_returner[1]].slot_code, 34);
}

TEST_F(LeagueFile, ReadTeamPlacesSpecialistsInTeamSlotOrder) {
    load(1200);
    team_s t{};
    readTeam(int16_t{2}, t);
    const roster_idx_s r = allTeams[2].h.roster;
    EXPECT_EQ(t.h.loaded, 1);
    EXPECT_STREQ(t.h.name, "Team 2");
    EXPECT_EQ(t.players[0].c.list_idx, r.offence[0]);
    EXPECT_EQ(t.players[14].c.list_idx, r.defence[0]);
    EXPECT_EQ(t.players[kSlotKicker].c.list_idx, r.kicker);
    EXPECT_EQ(t.players[kSlotPunter].c.list_idx, r.punter);  // second specialist, slot 33
    EXPECT_EQ(t.players[kSlotKickReturner1].c.list_idx, r.kick_returner[0]);
    EXPECT_EQ(t.players[kSlotPuntReturner2].c.list_idx, r.punt_returner[1]);
}

// 32 is one past the last team, and 65535 becomes -1 as an int16_t. The marker letters show that a
// refused call leaves the struct as it was and does not clear it.
TEST_F(LeagueFile, ReadTeamWithBadIndexLeavesTheTeamUnchanged) {
    load(1200);
    for (int16_t bad :
         {int16_t{32}, int16_t{-1}, static_cast<int16_t>(65535), static_cast<int16_t>(-32768)}) {
        SCOPED_TRACE(bad);
        team_s t{};
        t.h.name[0] = 'X';
        readTeam(bad, t);
        EXPECT_EQ(t.h.name[0], 'X');
        EXPECT_EQ(t.h.loaded, 0);
        team_s u{};
        u.h.name[0] = 'Y';
        readTeamAtSeason(bad, u, 0);
        EXPECT_EQ(u.h.name[0], 'Y');
    }
}

TEST_F(LeagueFile, RosterIndexOutsideThePlayerListGivesABlankPlayer) {
    load(1200);
    allTeams[4].h.roster.offence[0] = 60000;
    team_s t{};
    readTeam(int16_t{4}, t);
    EXPECT_EQ(t.players[0].c.list_idx, -1);
    EXPECT_STREQ(t.players[0].c.last_name, "");
    EXPECT_EQ(t.players[1].c.list_idx, allTeams[4].h.roster.offence[1]);
}

namespace {
// The hook is a plain function pointer and cannot capture, so the roster it returns has to live at
// namespace scope.
roster_idx_s g_season_block;
const roster_idx_s* season_block_of(int) {
    return &g_season_block;
}
bool in_career() {
    return true;
}
}  // namespace

// Team 9's roster serves as the season block because it starts at player 324, while team 0's
// starts at 0. Installing the hook changes nothing until season_game is set; then the name still
// comes from the league, but roster and players come from the block.
TEST_F(LeagueFile, SeasonGameTakesTheSeasonRoster) {
    load(1200);
    g_season_block = allTeams[9].h.roster;
    season_roster_block = season_block_of;

    team_s t{};
    readTeam(int16_t{0}, t);  // not a season game: the league roster
    EXPECT_EQ(t.players[0].c.list_idx, allTeams[0].h.roster.offence[0]);

    game.season_game = 1;
    readTeam(int16_t{0}, t);
    EXPECT_STREQ(t.h.name, "Team 0");
    EXPECT_EQ(t.players[0].c.list_idx, g_season_block.offence[0]);
    EXPECT_EQ(t.h.roster.offence[0], g_season_block.offence[0]);

    game.season_game = 0;
    career_state_active = in_career;
    team_s u{};
    readTeamAtSeason(1, u, 0);
    EXPECT_EQ(u.players[5].c.list_idx, g_season_block.offence[5]);
    EXPECT_EQ(u.h.loaded, 0);
}

TEST_F(LeagueFile, ReadTeamByName) {
    load(1200);
    team_s t{};
    readTeam("Team 7", t, true);
    EXPECT_EQ(scoutTeamIdx, 7);
    EXPECT_STREQ(t.h.name, "Team 7");
    readTeam("Nobody", t, true);
    EXPECT_EQ(scoutTeamIdx, -1);
    EXPECT_STREQ(t.h.name, "Team 7");
}

// The 32 bytes fill a 24-byte name and an 8-byte abbreviation. Each text keeps one byte for its
// terminator, which leaves 23 and 7 letters.
TEST_F(LeagueFile, UnterminatedTextsAreCutWithinTheirFields) {
    std::vector<uint8_t> bytes = make_league_bytes(1100);
    std::memset(bytes.data() + league_file::kTeams, 'A',
                32);  // name and abbreviation, no terminator
    dirs.ship("2015_league", bytes);
    loadNonCareerLeague();
    EXPECT_EQ(std::string(names[0]), std::string(23, 'A'));
    EXPECT_EQ(std::string(abbrs[0]), std::string(7, 'A'));
}

// Names are exchanged in memory but not in the file. If writeCareerStats stored them as they stand
// in memory, the next load would swap them again and record 3 would read First3 instead of
// First515.
TEST_F(LeagueFile, CareerWritesKeepNamesAcrossLoads) {
    load(1100);
    loadCareerLeague();  // copies the shipped league as "careerLeague"
    ASSERT_TRUE(fileExists("careerLeague"));
    EXPECT_EQ(first(3), "First515");
    ASSERT_EQ(writeCareerStats(), 1);
    loadCareerLeague();
    EXPECT_EQ(first(3), "First515");
    EXPECT_EQ(first(515), "First3");

    curr_career.first_year = 2015;
    curr_career.user_team = 9;
    ASSERT_EQ(writeCareer(), 1);
    career_s back{};
    ASSERT_EQ(readCareer(back), 1);
    EXPECT_EQ(back.first_year, 2015);
    EXPECT_EQ(back.user_team, 9);

    team_s before{};
    readTeam(int16_t{5}, before);
    ASSERT_EQ(saveTeamPreviousRatings(before), 1);
    team_s again{};
    ASSERT_EQ(readTeamPreviousRatings(again), 1);
    EXPECT_EQ(std::memcmp(&before, &again, sizeof before), 0);
    EXPECT_EQ(fileSize("careerLeague"), league_file::kPlayers + 1100L * 312);
}

TEST_F(LeagueFile, CareerWritersFailWithoutTheCareerFile) {
    team_s t{};
    EXPECT_EQ(writeCareer(), 0);
    EXPECT_EQ(readCareer(), 0);
    EXPECT_EQ(writeCareerStats(), 0);
    EXPECT_EQ(saveTeamPreviousRatings(t), 0);
    EXPECT_EQ(readTeamPreviousRatings(t), 0);
}

TEST(LeagueFileCheck, SoundLeagueAndEachKindOfDamage) {
    const std::vector<uint8_t> sound = make_league_bytes(1200);
    EXPECT_EQ(leagueBytesProblem(sound.data(), sound.size()), "");
    auto team = [](std::vector<uint8_t>& b, int t) {
        return reinterpret_cast<TeamAttrs_s*>(b.data() + league_file::kTeams) + t;
    };
    struct Case {
        const char* says;
        // A captureless lambda is needed to convert to this function pointer, so the team accessor
        // is passed in as an argument.
        void (*damage)(std::vector<uint8_t>&, TeamAttrs_s* (*)(std::vector<uint8_t>&, int));
    };
    const Case cases[] = {
        {"fixed part", [](std::vector<uint8_t>& b, auto) { b.resize(league_file::kPlayers - 1); }},
        {"whole player records", [](std::vector<uint8_t>& b, auto) { b.push_back(0); }},
        {"no players", [](std::vector<uint8_t>& b, auto) { b.resize(league_file::kPlayers); }},
        {"team 3 has no name", [](std::vector<uint8_t>& b, auto t) { t(b, 3)->h.name[0] = '\0'; }},
        {"team 3 has no abbreviation",
         [](std::vector<uint8_t>& b, auto t) { t(b, 3)->h.abbr[0] = '\0'; }},
        {"team 31 lists player 1200 of 1200",
         [](std::vector<uint8_t>& b, auto t) { t(b, 31)->h.roster.punter = 1200; }},
        {"team 5 lists player 0 again (team 0",
         [](std::vector<uint8_t>& b, auto t) { t(b, 5)->h.roster.kick_returner[1] = 0; }},
        {"team 0 lists player 1 again (team 0",
         [](std::vector<uint8_t>& b, auto t) { t(b, 0)->h.roster.defence[0] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<uint8_t> bytes = sound;
        c.damage(bytes, team);
        EXPECT_NE(leagueBytesProblem(bytes.data(), bytes.size()).find(c.says), std::string::npos)
            << leagueBytesProblem(bytes.data(), bytes.size());
    }
    // A roster can name 65536 players and no more.
    std::vector<uint8_t> big = sound;
    big.resize(league_file::kPlayers + sizeof(MasterPlayer_s) * 65537, 0);
    EXPECT_NE(leagueBytesProblem(big.data(), big.size()).find("65537 players"), std::string::npos);
    big.resize(league_file::kPlayers + sizeof(MasterPlayer_s) * 65536);
    EXPECT_EQ(leagueBytesProblem(big.data(), big.size()), "");
}

// The writable copy is stretched to 14000000 records of 312 bytes, about 4.37 GB, which no longer
// fits a 32-bit size. The direct call to the loader matters too, since the load helper would
// delete the stretched copy first.
TEST_F(LeagueFile, HugeSparseLeagueIsRefusedUnreadAndGivesNoPlayers) {
    load(1200);
    const auto path = dirs.writable("2015_league");
    std::filesystem::resize_file(path,
                                 league_file::kPlayers + sizeof(MasterPlayer_s) * 14000000ULL);
    EXPECT_NE(leagueFileProblem(path.string()).find("more players than a roster can reach"),
              std::string::npos);
    loadNonCareerLeague();
    EXPECT_TRUE(allPlayers.empty());
    EXPECT_EQ(leagueFileProblem(dirs.writable("none").string()), "missing");
}
