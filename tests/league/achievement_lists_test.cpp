/*
 * Checks which achievement lines a game shows and how they are worded, coloured and shaded. The
 * records are globals, so the fixture resets them before each test, then names two teams and
 * numbers the first team's players. Tests write states, counts and colours straight into those
 * records and read the outcome through achievementMetInGame and the two line builders. Season
 * stats are passed separately and may be null; they matter here for a streak that the game brought
 * to an end.
 */
#include "league/achievement_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "league/streaks.h"
#include "records/game_record.h"

namespace {

class AchievementLists : public ::testing::Test {
  protected:
    void SetUp() override {
        // The resets come first, because flags left by an earlier test would add lines to this
        // one's lists.
        reset_all_records();
        reset_achievement_list_records();
        G = &game.stats[0];
        clearAchievements(*G);
        std::snprintf(team[0].h.name, sizeof team[0].h.name, "Harbor Owls");
        std::snprintf(team[1].h.name, sizeof team[1].h.name, "Mesa Kites");
        for (int b = 0; b < kOffenceBlocks; ++b) {
            // Name, number and slot all follow from the index, so a mixed-up index shows in the
            // text: player 2 is "A Dunmore2" with #3.
            player_s& p = team[0].players[b];
            std::snprintf(p.c.first_name, sizeof p.c.first_name, "Ari");
            std::snprintf(p.c.last_name, sizeof p.c.last_name, "Dunmore%d", b);
            std::snprintf(p.c.number, sizeof p.c.number, "%d", b + 1);
            G->player[b].name_ref = b;
            G->player[b].roster_slot = b;
        }
    }
    // Points into the global game record and owns nothing, while S is owned by the fixture and
    // stays null until a test creates it.
    TeamFullStats_s* G = nullptr;
    std::unique_ptr<TeamFullStats_s> S;
};

TEST_F(AchievementLists, AnEndedStreakShowsOnlyInSeasonLists) {
    S = std::make_unique<TeamFullStats_s>();
    *S = TeamFullStats_s{};
    // The streak of 6 stands in the season stats. Ending it marks the game's stats, and the line
    // takes its "ended at 6" from there being such a streak.
    S->streaks[kStreakTdGames].count = 6;
    endTeamGameStreak(kStreakTdGames, *G, S.get());
    EXPECT_EQ(achievementMetInGame(*G, kAchievementsExhibition), 0);
    EXPECT_EQ(achievementMetInGame(*G, kAchievementsRegularSeason), 1);
    EXPECT_EQ(achievementMetInGame(*G, kAchievementsPlayoffs), 1);
    // Set to a value other than 0 so that the black expected below can't come from an unset
    // colour.
    teamStreaksColor[0] = 200;
    auto lines = seasonGameAchievementLines(*G, S.get(), kAchievementsRegularSeason);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Streak of games with an offensive touchdown ended at 6");
    EXPECT_EQ(lines[0].colour[0], 0);  // ended: black
    EXPECT_TRUE(lines[0].light_row);
}

TEST_F(AchievementLists, PlayoffListsLeaveOutSeasonMilestones) {
    // Index 2 appears as the HB in the expected text.
    playerFullStats_s& hb = G->player[2];
    hb.milestones[kMilestoneRushYards + 1].state = 1;  // broke 1000 earlier
    hb.streaks[kStreak100RushGames].state = 1;         // a running streak
    hb.streaks[kStreak100RushGames].count = 1;
    G->milestones[kMilestoneTakeaways].state = 1;
    EXPECT_EQ(achievementMetInGame(*G, kAchievementsPlayoffs), 1);
    // Three entries are set, but the playoff list keeps only the running streak. The regular
    // season list further down shows all three.
    auto lines = seasonGameAchievementLines(*G, nullptr, kAchievementsPlayoffs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "A Dunmore2 (HB), #3 has 100 yards rushing in 1 straight games");
    lines = seasonGameAchievementLines(*G, nullptr, kAchievementsRegularSeason);
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(AchievementLists, LinesComeInOrderWithAlternatingRows) {
    playerGameMilestonesColor[1] = 90;
    playerMilestonesColor[2] = 60;
    G->milestones[kMilestoneShortTds].state = 1;  // no text: no row
    G->milestones[kMilestoneShutouts].state = 1;
    G->milestones[kMilestoneShutouts].count = 3;
    G->streaks[kStreakShutoutGames].state = 1;
    G->streaks[kStreakShutoutGames].count = 3;
    // The 320 in the game line is this yardage, while the season line takes its 4 from the
    // milestone's count.
    G->player[0].pass_yds = 320;
    G->player[0].game_milestones[kGameMilestone300Pass].state = 1;
    G->player[0].milestones[kMilestone300PassGames].state = 1;
    G->player[0].milestones[kMilestone300PassGames].count = 4;
    auto lines = seasonGameAchievementLines(*G, nullptr, kAchievementsRegularSeason);
    // Five states are set and four rows come out. Team entries lead, milestone before streak, then
    // the player's game milestone and his season milestone. The entry without text doesn't use up
    // a shade either, so the first row is light.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Defense has shutout opponents in 3 games");
    EXPECT_EQ(lines[1].text, "Defense has shutout opponents 3 straight games");
    EXPECT_EQ(lines[2].text, "A Dunmore0 (QB), #1 had 320 passing yards in the game");
    EXPECT_EQ(lines[2].colour[1], 90);
    EXPECT_EQ(lines[3].text, "A Dunmore0 (QB), #1 has 4 300-yard passing games for the season");
    EXPECT_EQ(lines[3].colour[2], 60);
    EXPECT_TRUE(lines[0].light_row);
    EXPECT_FALSE(lines[1].light_row);
    EXPECT_TRUE(lines[2].light_row);
    EXPECT_FALSE(lines[3].light_row);
    // Outside the season only the game milestone is listed.
    auto exhibition = gameAchievementLines(*G);
    ASSERT_EQ(exhibition.size(), 1u);
    // This entry was the third row of the season list and is the first here; shading goes by the
    // place in the list.
    EXPECT_TRUE(exhibition[0].light_row);
}

TEST_F(AchievementLists, NothingToShow) {
    EXPECT_EQ(achievementMetInGame(*G, kAchievementsRegularSeason), 0);
    EXPECT_TRUE(seasonGameAchievementLines(*G, nullptr, kAchievementsRegularSeason).empty());
    EXPECT_TRUE(gameAchievementLines(*G).empty());
}

TEST_F(AchievementLists, HeadersAndRowSizes) {
    EXPECT_EQ(teamHeaderText(1), "Mesa Kites");
    // The second argument is the team whose list it is and the header names the other one, so 0
    // gives the Mesa Kites and 1 the Harbor Owls.
    EXPECT_EQ(weekHeaderText(7, 0), "Week 7, vs Mesa Kites");
    EXPECT_EQ(weekHeaderText(12, 1), "Week 12, vs Harbor Owls");
    EXPECT_EQ(achievement_row_metrics(true, true).row_height, 104);
    EXPECT_EQ(achievement_row_metrics(false, true).banner_height, 48);
    EXPECT_EQ(achievement_row_metrics(false, false).text_inset, 2);
}

}  // namespace
