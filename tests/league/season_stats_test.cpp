/*
 * Checks how one game's statistics are added to the season's and to the career records. The base
 * fixture fills the global game for both sides; a test then sets earlier season or career values,
 * runs an update and compares the sums. Counts add up, longest plays keep the better of two marks,
 * and a team's opponent half comes partly from the other side's own figures. Player careers are
 * reached through the roster of side 0, so that roster and the player table must be in place
 * first.
 */
#include "league/season_stats.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/league_file.h"
#include "stats_fixture.h"

namespace kvtest {
namespace {

class SeasonSums : public StatsGame {
  protected:
    void SetUp() override {
        StatsGame::SetUp();
        game.season_game = 1;
        TeamFullStats_s& G = game.stats[0];
        TeamFullStats_s& X = game.stats[1];
        G.own.first_downs_pass = 12;
        G.own.rush_att = 25;
        G.own.rush_yds = 110;
        // A touchdown adds 100 to the length of the play.
        G.own.rush_long = 118;  // an 18-yard touchdown
        G.own.pass_comp = 20;
        G.own.pass_long = 31;
        G.own.sacked = 2;
        G.own.penalties = 6;
        G.own.possession_seconds = 1900;
        G.own.fg_att = 3;
        G.own.unused_136[0] = 4;  // summed although no play writes it
        G.own.unused_136[2] = 9;  // word 144: passed over
        G.own.qtr_points[1] = 10;
        G.own.points = 10;
        G.opp.qtr_points[3] = 3;
        G.opp.points = 3;
        G.opp.fg_att = 1;  // the opponents' kicks, counted against side 0
        G.opp.punts = 5;
        // The same four sacks stand in both places, so adding the two would give 8 instead of 4.
        G.opp.sacked = 4;  // sacks made: taken from the opponents' totals instead
        X.own.sacked = 4;
        X.own.rush_yds = 77;
        X.own.fg_att = 2;  // not taken: the game record counts them itself
        X.own.rush_long = 40;
        G.player[kHbSlot].rush_att = 20;
        G.player[kHbSlot].rush_yds = 95;
        G.player[kHbSlot].rush_long = -3;
        G.player[kHbSlot].injured_through = 0;
        G.player[kFirstDefenceBlock + 1].tackles = 5;  // a lineman
        G.player[kFirstDefenceBlock + 1].injured_through = 8;
        G.player[kKickerBlock].fg_long = 44;
        G.player[kPunterBlock].punt_long = 51;
        G.player[kKickReturnerBlock].kr_long = 30;
    }
};

TEST_F(SeasonSums, TeamTotalsAndTheOpponentsHalf) {
    TeamFullStats_s& S = season(0);
    S.own.rush_att = 100;
    S.own.rush_long = 118;  // a tie keeps the season's mark
    S.own.pass_comp = 50;
    S.own.pass_long = 25;
    S.opp.rush_yds = 300;
    // An injury mark is replaced, neither added to nor kept at its highest: the game's 0 takes the
    // place of this 4.
    S.player[kHbSlot].injured_through = 4;
    S.player[kKickerBlock].fg_long = 50;
    S.player[kPunterBlock].punt_long = 40;
    update_team_stats(S, 0);
    EXPECT_EQ(S.own.first_downs_pass, 12);
    EXPECT_EQ(S.own.rush_att, 125);
    EXPECT_EQ(S.own.rush_long, 118);
    EXPECT_EQ(S.own.pass_long, 31);
    EXPECT_EQ(S.own.sacked, 2);
    EXPECT_EQ(S.own.penalties, 6);
    EXPECT_EQ(S.own.possession_seconds, 1900);
    EXPECT_EQ(S.own.unused_136[0], 4);
    EXPECT_EQ(S.own.unused_136[2], 0);
    EXPECT_EQ(S.own.qtr_points[1], 10);
    EXPECT_EQ(S.own.points, 10);
    EXPECT_EQ(S.opp.qtr_points[3], 3);
    EXPECT_EQ(S.opp.points, 3);
    EXPECT_EQ(S.opp.rush_yds, 377);
    EXPECT_EQ(S.opp.sacked, 4);
    // Taken from G.opp, which has 1, and not from the 2 in X.own.
    EXPECT_EQ(S.opp.fg_att, 1);
    EXPECT_EQ(S.opp.punts, 5);
    EXPECT_EQ(S.opp.rush_long, 0);  // the opponents' longest plays are not kept
    EXPECT_EQ(S.player[kHbSlot].rush_yds, 95);
    EXPECT_EQ(S.player[kHbSlot].rush_long, -3);  // his first rushes of the season: even a loss
    EXPECT_EQ(S.player[kHbSlot].injured_through, 0);
    EXPECT_EQ(S.player[kFirstDefenceBlock + 1].tackles, 5);
    EXPECT_EQ(S.player[kFirstDefenceBlock + 1].injured_through, 8);
    EXPECT_EQ(S.player[kKickerBlock].fg_long, 50);
    EXPECT_EQ(S.player[kPunterBlock].punt_long, 51);
    EXPECT_EQ(S.player[kKickReturnerBlock].kr_long, 30);
}

TEST_F(SeasonSums, ShorterGameLongestKeepsTheSeasons) {
    TeamFullStats_s& S = season(0);
    S.own.rush_att = 100;
    S.own.rush_long = 35;
    // With 80 earlier rushes the stored mark is a real one, so the game's -3 is weighed against it
    // and loses.
    S.player[kHbSlot].rush_att = 80;
    S.player[kHbSlot].rush_long = 135;
    update_team_stats(S, 0);
    // Compared as plain numbers 118 would win over 35; the yards without the touchdown's 100
    // decide.
    EXPECT_EQ(S.own.rush_long, 35);  // 18 yards is shorter than 35
    EXPECT_EQ(S.player[kHbSlot].rush_long, 135);
}

TEST_F(SeasonSums, AchievementsAreFoldedIntoTheSeason) {
    TeamFullStats_s& S = season(0);
    S.streaks[kStreakTdGames].count = 2;
    game.stats[0].streaks[kStreakTdGames].count = 1;
    update_team_stats(S, 0);
    EXPECT_EQ(S.streaks[kStreakTdGames].count, 3);
}

class CareerSums : public SeasonSums {
  protected:
    // Roster slot k leads to player 200 + k, apart from the kHbSlot entry, which leads to player
    // 5, so a slot number used as a player index would miss its man.
    void SetUp() override {
        SeasonSums::SetUp();
        allPlayers.assign(400, MasterPlayer_s{});
        uint16_t entries[kRosterSize];
        for (int k = 0; k < kRosterSize; ++k) entries[k] = static_cast<uint16_t>(200 + k);
        entries[kHbSlot] = 5;
        // Lies past the 400 players, so an update that walks the roster also meets an entry with
        // no record.
        entries[kRosterSize - 1] = 9999;  // a damaged roster entry
        std::memcpy(&curr_season.roster[game.team_idx[0]], entries, sizeof entries);
    }
    // Copies the stored bytes into a typed record; changing the result does not alter the player.
    static career_player_stats_s career(int idx) {
        career_player_stats_s c;
        std::memcpy(&c, allPlayers[idx].career_stats, sizeof c);
        return c;
    }
};

TEST_F(CareerSums, PlayersCountsGoToTheirLeagueRecords) {
    career_player_stats_s before{};
    before.rush_att = 400;
    before.rush_long = 60;
    std::memcpy(allPlayers[5].career_stats, &before, sizeof before);
    updateCareerIndStatsFromGame(0);
    career_player_stats_s hb = career(5);
    // 400 + 20 rushes; the stored long of 60 beats the game's -3.
    EXPECT_EQ(hb.rush_att, 420);
    EXPECT_EQ(hb.rush_yds, 95);
    EXPECT_EQ(hb.rush_long, 60);
    EXPECT_EQ(career(200 + kKickerBlock).fg_long, 44);
    EXPECT_EQ(career(200 + kPunterBlock).punt_long, 51);
    EXPECT_EQ(career(200 + kKickReturnerBlock).kr_long, 30);
}

TEST_F(CareerSums, DefensiveLinemenAddNothingToTheirCareers) {
    // Every defender makes 5 tackles, a sack and an interception; each man
    // already holds 7 career tackles.
    for (int b = kFirstDefenceBlock; b < kKickerBlock; ++b) {
        playerFullStats_s& g = game.stats[0].player[b];
        g.tackles = 5;
        g.sacks = 1;
        g.def_int = 1;
        career_player_stats_s c{};
        c.tackles = 7;
        std::memcpy(allPlayers[200 + b].career_stats, &c, sizeof c);
    }
    updateCareerIndStatsFromGame(0);
    struct Case {
        int slot, tackles, sacks, interceptions;
    };
    // Slots count from kFirstDefenceBlock. The border lies between 3 and 4: up to 3 the tackles
    // stay at 7, from 4 on they become 7 + 5 = 12, with the sack and the interception added too.
    const Case cases[] = {
        {0, 7, 0, 0},  {1, 7, 0, 0},  {2, 7, 0, 0},  {3, 7, 0, 0},    // the line: kept as stored
        {4, 12, 1, 1}, {6, 12, 1, 1}, {9, 12, 1, 1}, {15, 12, 1, 1},  // everyone behind it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("defensive slot " + std::to_string(c.slot));
        const career_player_stats_s m = career(200 + kFirstDefenceBlock + c.slot);
        EXPECT_EQ(m.tackles, c.tackles);
        EXPECT_EQ(m.sacks, c.sacks);
        EXPECT_EQ(m.def_int, c.interceptions);
    }
    // The season still counts the line's figures.
    TeamFullStats_s& S = season(0);
    // The season sum makes no exception for the line, so a lineman's season and career totals
    // drift apart.
    update_team_stats(S, 0);
    EXPECT_EQ(S.player[kFirstDefenceBlock].tackles, 5);
    EXPECT_EQ(S.player[kFirstDefenceBlock + 3].sacks, 1);
}

TEST_F(CareerSums, TeamCareerTotalsAndPlayoffRecords) {
    // Word w of a team's career totals (own 0-41, opponents' 42-83).
    auto career_word = [](int team, int w) {
        int32_t v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&allTeams[team]) + 316 + 4 * w, 4);
        return v;
    };
    int t = game.team_idx[0];
    // Takes no side: one call updates both teams, and the 110 yards of side 0 reach the other team
    // as its opponents' rushing.
    updateCareerStatsFromGame();
    EXPECT_EQ(career_word(t, 3), 25);       // rushes
    EXPECT_EQ(career_word(t, 42 + 4), 77);  // opponents' rushing yards
    EXPECT_EQ(career_word(t, 24), 10);      // points
    EXPECT_EQ(career_word(game.team_idx[1], 42 + 4), 110);

    // Team 4 wins its conference but not the championship, team 9 wins both. Each flag adds one to
    // its entry of career_titles: 0 for the playoffs, 1 for the conference, 2 for the
    // championship.
    curr_season.standings[4].made_playoffs = 1;
    curr_season.standings[4].won_conference = 1;
    curr_season.standings[9].made_playoffs = 1;
    curr_season.standings[9].won_conference = 1;
    curr_season.standings[9].won_championship = 1;
    // Earlier titles must be added to, not replaced: 2 + 1 = 3.
    allTeams[9].career_titles[2] = 2;
    updateCareerPlayoffRecords();
    EXPECT_EQ(allTeams[4].career_titles[0], 1);
    EXPECT_EQ(allTeams[4].career_titles[1], 1);
    EXPECT_EQ(allTeams[4].career_titles[2], 0);
    EXPECT_EQ(allTeams[9].career_titles[2], 3);
    EXPECT_EQ(allTeams[0].career_titles[0], 0);
}

}  // namespace
}  // namespace kvtest
