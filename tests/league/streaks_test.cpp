/*
 * Checks how streaks and milestones are counted, when they become worth reporting, and the
 * sentences made from them. A game record G holds what happened in this game and a season record S
 * what stood before it, and the totals in the texts are the sum of both. The tests set a starting
 * count in S, call the extend, end or check functions on G, then read G's state and the text. For
 * streaks, state 0 means nothing to report, 1 running and 2 ended.
 */
#include "league/streaks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "records/game_record.h"
#include "records/stats_records.h"

namespace {

// Game and season records of one team, as a fresh game leaves them.
class Streaks : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        gameOver = 0;
        // G points into the global game record and owns nothing, while S belongs to the fixture
        // and is new for each test.
        G = &game.stats[0];
        clearAchievements(*G);
        S = std::make_unique<TeamFullStats_s>();
        *S = TeamFullStats_s{};
        player_s& p = team[0].players[2];
        std::snprintf(p.c.first_name, sizeof p.c.first_name, "Jordan");
        std::snprintf(p.c.last_name, sizeof p.c.last_name, "Vale");
        std::snprintf(p.c.number, sizeof p.c.number, "22");
        // The reference leads to the name in the team's roster, and the slot gives the position
        // shown in brackets.
        G->player[2].name_ref = 2;
        G->player[2].roster_slot = 2;
        game.quarter = 1;
    }
    TeamFullStats_s* G = nullptr;
    std::unique_ptr<TeamFullStats_s> S;
};

TEST_F(Streaks, GameStreakRunningAndEndedTexts) {
    S->streaks[kStreakTdGames].count = 4;
    extendTeamGameStreak(kStreakTdGames, *G, S.get());
    EXPECT_EQ(G->streaks[kStreakTdGames].state, 1);
    EXPECT_EQ(G->streaks[kStreakTdGames].notice, 1);
    // Four games before this one plus the current game.
    EXPECT_EQ(teamSeasonStreakTotal(kStreakTdGames, G, S.get()), 5);
    EXPECT_EQ(teamSeasonStreak(G, kStreakTdGames, S.get()),
              "Offense has scored a touchdown in 5 straight games");
    extendTeamGameStreak(kStreakTdGames, *G, S.get());  // once per game
    EXPECT_EQ(G->streaks[kStreakTdGames].count, 1);

    // Wipes the game's own part, so that the ending is tested against the season's five games
    // alone.
    clearAchievements(*G);
    S->streaks[kStreakTdGames].count = 5;
    endTeamGameStreak(kStreakTdGames, *G, S.get());
    EXPECT_EQ(G->streaks[kStreakTdGames].state, 2);
    EXPECT_EQ(teamSeasonStreak(G, kStreakTdGames, S.get()),
              "Streak of games with an offensive touchdown ended at 5");
}

TEST_F(Streaks, ShortStreaksAreNotReported) {
    // Both halves stop exactly at the limit: 3 + 1 = 4 while running and 4 when ending. The test
    // above goes one further, to 5, and is reported.
    S->streaks[kStreakTdGames].count = 3;  // the fourth game is not past the threshold of 4
    extendTeamGameStreak(kStreakTdGames, *G, S.get());
    EXPECT_EQ(G->streaks[kStreakTdGames].state, 0);
    clearAchievements(*G);
    S->streaks[kStreakTdGames].count = 4;  // ending at 4 is not longer than 4
    endTeamGameStreak(kStreakTdGames, *G, S.get());
    EXPECT_EQ(G->streaks[kStreakTdGames].state, 0);
    EXPECT_EQ(G->streaks[kStreakTdGames].carry, 0);
}

TEST_F(Streaks, PlayStreakReportsAtOneHundredThenEveryTen) {
    playerFullStats_s& g = G->player[2];
    playerFullStats_s& s = S->player[2];
    // The season brings 95 passes, so the loop's first call makes the total 96 and the fifth
    // reaches 100, where the state changes to 1.
    s.streaks[kStreakPassesNoInt].count = 95;
    for (int pass = 96; pass <= 101; ++pass) {
        extendPlayerPlaysStreak(kStreakPassesNoInt, g, &s, 10);
        EXPECT_EQ(g.streaks[kStreakPassesNoInt].state, pass >= 100 ? 1 : 0) << "pass " << pass;
        g.streaks[kStreakPassesNoInt].notice = 0;
    }
    EXPECT_EQ(playerSeasonStreak(&g, kStreakPassesNoInt, &s),
              "J Vale (HB), #22 has thrown 101 passes without an interception");
    endPlayerPlaysStreak(kStreakPassesNoInt, g, &s);
    EXPECT_EQ(g.streaks[kStreakPassesNoInt].state, 2);
    // The carry keeps this game's share of the ended streak: 101 less the 95 from before gives 6.
    EXPECT_EQ(g.streaks[kStreakPassesNoInt].carry, 6);
    EXPECT_EQ(playerSeasonStreak(&g, kStreakPassesNoInt, &s),
              "J Vale (HB), #22 streak of passes without an INT ended at 101");
}

// The count follows game.quarter and not the number of calls, so skipped quarters are caught up
// and repeated calls within a quarter add nothing.
TEST_F(Streaks, QuarterlyStreakCountsQuartersOfThisGame) {
    streak_s& r = G->streaks[kStreakShutoutQuarters];
    S->streaks[kStreakShutoutQuarters].count = 3;
    game.quarter = 1;
    extendTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.state, 0);  // 3 + 1 is not past 5
    game.quarter = 3;       // quarters 2 and 3 counted at once
    extendTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());
    EXPECT_EQ(r.count, 3);
    // The season's 3 and this game's 3 make 6, which is past 5.
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(teamSeasonStreak(G, kStreakShutoutQuarters, S.get()),
              "Defense has shutout opponents 6 straight quarters");
    endTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());
    // The three quarters of this game move to the carry, so the text can still say 6 after the
    // break.
    EXPECT_EQ(r.carry, 3);
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(teamSeasonStreak(G, kStreakShutoutQuarters, S.get()),
              "Streak of quarters shutting out opponents ended at 6");
    // After the break the streak restarts from the quarter it is next extended in.
    game.quarter = 4;
    extendTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());
    EXPECT_EQ(r.qtr_mark, 4);
    // Only quarter 4 counts. Without the new mark the quarters before the break would be added
    // again.
    EXPECT_EQ(r.count, 1);
    extendTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());  // the same quarter again
    EXPECT_EQ(r.count, 1);
    game.quarter = 5;
    extendTeamQuarterlyStreak(kStreakShutoutQuarters, *G, S.get());
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.state, 2);  // a restarted streak is not reported in the game it restarted
}

TEST_F(Streaks, SeasonYardMilestonesCrossAndWithdraw) {
    playerFullStats_s& g = G->player[2];
    // The arguments after the index are the mark, the figure before the play and the figure after
    // it: 990 to 1004 crosses 1000.
    checkPlayerCrossingSeasonMilestone(kMilestoneRushYards + 1, 1000, 990, 1004, g, &S->player[2]);
    EXPECT_EQ(g.milestones[1].state, 1);  // threshold -1: always reported
    EXPECT_EQ(g.milestones[1].count, 1);
    EXPECT_EQ(playerSeasonMilestone(&g, 1, &S->player[2]),
              "J Vale (HB), #22 broke 1000 yards rushing for the season");
    // A loss of 5 yards takes the player back below the mark, so the milestone is withdrawn.
    checkPlayerCrossingSeasonMilestone(1, 1000, 1004, 999, g, &S->player[2]);
    EXPECT_EQ(g.milestones[1].state, 0);
    EXPECT_EQ(g.milestones[1].count, 0);
    checkPlayerCrossingSeasonMilestone(1, 1000, 1004, 1010, g,
                                       &S->player[2]);  // already past: nothing
    EXPECT_EQ(g.milestones[1].state, 0);
}

TEST_F(Streaks, GameMilestoneVerbFollowsTheScreen) {
    playerFullStats_s& g = G->player[2];
    g.rush_yds = 131;
    // Going from 95 to 131 crosses 100. The text shows the player's current figure, not the mark.
    checkPlayerCrossingGameMilestone(kGameMilestone100Rush, 100, 95, 131, g);
    EXPECT_EQ(g.game_milestones[kGameMilestone100Rush].state, 1);
    // The verb is "has" while the game is running and this state is on top of the stack.
    game.stack_top = 0;
    game.state_stack[0] = kInGameAchievementsState;
    EXPECT_EQ(playerGameMilestone(&g, kGameMilestone100Rush),
              "J Vale (HB), #22 has 131 yards rushing in the game");
    // The same state is still on top, so the end of the game alone turns "has" into "had".
    gameOver = 1;
    EXPECT_EQ(playerGameMilestone(&g, kGameMilestone100Rush),
              "J Vale (HB), #22 had 131 yards rushing in the game");
    g.pass_td = 4;
    EXPECT_EQ(playerGameMilestone(&g, kGameMilestone4TdPasses),
              "J Vale (HB), #22 threw 4 touchdown passes in the game");
    // The game is running again but another state is on top, and the sentence is the same as after
    // the end.
    gameOver = 0;
    game.state_stack[0] = 93;
    EXPECT_EQ(playerGameMilestone(&g, kGameMilestone4TdPasses),
              "J Vale (HB), #22 threw 4 touchdown passes in the game");
}

TEST_F(Streaks, TeamMilestonesAndTheirTexts) {
    S->milestones[kMilestoneTakeaways].count = 5;
    extendTeamMilestone(kMilestoneTakeaways, *G, S.get());
    EXPECT_EQ(G->milestones[kMilestoneTakeaways].state, 0);  // 5 before this game: below 6
    S->milestones[kMilestoneTakeaways].count = 6;
    // Takes back the first call's count, so that the total below is 6 + 1 = 7.
    G->milestones[kMilestoneTakeaways].count = 0;
    extendTeamMilestone(kMilestoneTakeaways, *G, S.get());
    EXPECT_EQ(G->milestones[kMilestoneTakeaways].state, 1);
    EXPECT_EQ(teamSeasonMilestone(G, kMilestoneTakeaways, S.get()),
              "Defense has caused a turnover in 7 games");
    EXPECT_EQ(teamSeasonMilestone(G, kMilestoneShortTds, S.get()), "");  // counted, never shown
    // Without a game record there is no text, even though the season has a count.
    EXPECT_EQ(teamSeasonMilestone(nullptr, kMilestoneTakeaways, S.get()), "");
    EXPECT_EQ(teamSeasonStreak(G, 8, S.get()), "");
    // Without a season record the game record holds the season figure.
    EXPECT_EQ(teamSeasonMilestoneTotal(G, kMilestoneTakeaways, nullptr), 1);
}

TEST_F(Streaks, NameFallsBackToTheLeaguePlayer) {
    // A season block is not part of the game: its league index names him.
    MasterPlayer_s m{};
    std::snprintf(m.p.c.first_name, sizeof m.p.c.first_name, "Casey");
    std::snprintf(m.p.c.last_name, sizeof m.p.c.last_name, "Orr");
    std::snprintf(m.p.c.number, sizeof m.p.c.number, "7");
    // Three league players make 0 to 2 the valid indexes, so 2 finds Casey Orr and 99 finds
    // nobody. The position comes from the block's own roster slot, where 0 reads QB.
    allPlayers.assign(3, MasterPlayer_s{});
    allPlayers[2] = m;
    playerFullStats_s b{};
    b.id = 2;
    b.roster_slot = 0;
    EXPECT_EQ(achievement_player_name(b), "C Orr (QB), #7");
    b.id = 99;  // no such player: no name, no crash
    EXPECT_EQ(achievement_player_name(b), "");
    G->player[2].name_ref = 36;  // a damaged reference in the game record
    // With the league index unusable as well there is no second way to a name, so the result is
    // empty.
    G->player[2].id = -1;
    EXPECT_EQ(achievement_player_name(G->player[2]), "");
}

}  // namespace
