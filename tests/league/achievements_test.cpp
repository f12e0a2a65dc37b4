/*
 * Scripted plays and end-of-quarter or end-of-game updates go in, and the tests check which
 * streaks, milestones and notices move in game.stats. Until it is folded into the season, a game's
 * count is its own share, and the texts add the season's to it. In a streak, carry holds the
 * length at the first break in the game and count what has followed the latest one. State 1 marks
 * progress worth a line, 2 an ending worth one, 0 neither. The records are shared, so tests that
 * play several games call SetUp between them.
 */
#include "league/achievements.h"

#include <gtest/gtest.h>

#include <cstring>

#include "league/game_stats.h"
#include "league/streaks.h"
#include "stats_fixture.h"

namespace kvtest {
namespace {

// A regular-week season game, in which streaks and season milestones move along with the game's
// own marks.
class SeasonGame : public StatsGame {
  protected:
    void SetUp() override {
        StatsGame::SetUp();
        game.season_game = 1;
        curr_season.week = 5;
    }
    // The code says how the carry ended: among those used below, 3 is a touchdown and 2 a fumble
    // the offence keeps.
    static void run(int yards, int code) {
        script(5, 4, kHbPos, yards, code);
        update_stats(5);
    }
    // Books a score for both sides, as the scorer's own points and the other side's opp points.
    // Quarters count from 1, so overtime, quarter 5, lands at index 4. Streaks are not touched; a
    // test that needs a shutout ended calls endShutout itself.
    static void points(int side, int quarter, int pts) {
        game.stats[side].own.qtr_points[quarter - 1] += pts;
        game.stats[side].own.points += pts;
        game.stats[1 - side].opp.qtr_points[quarter - 1] += pts;
        game.stats[1 - side].opp.points += pts;
    }
    // The update takes no argument; the quarter that ended reaches it through the game record.
    static void end_quarter(int q) {
        game.quarter = static_cast<int16_t>(q);
        updateAchievementsAtEndOfQtr();
    }
};

// Every notice of both sides set, every other byte a pattern: the clearing
// after a play zeroes the notices (the streaks' in season games only) and
// leaves every other byte of the record as it was.
TEST_F(StatsGame, NoticesClearedAfterAPlayAndNothingElse) {
    for (int season : {0, 1}) {
        game.season_game = static_cast<uint8_t>(season);
        auto* bytes = reinterpret_cast<uint8_t*>(game.stats);
        // Since 7 shares no factor with 256, the pattern runs through all 256 byte values before
        // it repeats, so a stray write of one fixed value shows nearly everywhere. The first zero
        // is at offset 219: 219 * 7 + 3 = 1536, or 6 * 256.
        for (size_t i = 0; i < sizeof game.stats; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        markGameNoticesPending();
        game_s expected = game;
        for (TeamFullStats_s& G : expected.stats) {
            auto clear = [](auto& r) { r.notice = r.notice2 = 0; };
            for (milestone_s& m : G.milestones) clear(m);
            if (season != 0)
                for (streak_s& r : G.streaks) clear(r);
            for (int b = 0; b < kOffenceBlocks; ++b) {
                for (milestone_s& m : G.player[b].milestones) clear(m);
                for (milestone_s& m : G.player[b].game_milestones) clear(m);
                if (season != 0)
                    for (streak_s& r : G.player[b].streaks) clear(r);
            }
        }
        EXPECT_EQ(checkForNotifications(9), 9);
        EXPECT_EQ(std::memcmp(game.stats, expected.stats, sizeof game.stats), 0)
            << "season game " << season;
    }
}

// The clearing runs only after a mark, and a clearing of an exhibition game
// (streak notices kept) does not count as one of a season game.
TEST_F(StatsGame, ClearingFollowsTheMarkAndTheKindOfGame) {
    streak_s& r = game.stats[1].player[kQbSlot].streaks[0];
    milestone_s& m = game.stats[0].milestones[0];
    game.season_game = 0;
    r.notice = 1;
    m.notice = 1;
    markGameNoticesPending();
    checkForNotifications(0);
    EXPECT_EQ(m.notice, 0);
    EXPECT_EQ(r.notice, 1);  // an exhibition keeps its streak notices
    checkForNotifications(0);
    EXPECT_EQ(r.notice, 1);

    game.season_game = 1;  // the same record, now cleared as a season game's
    // No new mark is needed: the exhibition's clearing left the season part outstanding, so the
    // changed season_game is enough to get the streak notices zeroed.
    checkForNotifications(0);
    EXPECT_EQ(r.notice, 0);

    // Posted by a play: the 100-yard mark of the game.
    checkYardsRushingGameAchievements(0, kHbSlot, 95, 104);
    // 95 and 104 are the yards before and after the carry. The 100 lies between them, so the check
    // posts the notice and also marks it for the next clearing.
    EXPECT_EQ(game.stats[0].player[kHbSlot].game_milestones[kGameMilestone100Rush].notice, 1);
    checkForNotifications(0);
    EXPECT_EQ(game.stats[0].player[kHbSlot].game_milestones[kGameMilestone100Rush].notice, 0);
}

#ifndef NDEBUG
// A notice written into the record without the mark would never be cleared;
// debug builds stop at the clearing that skips it.
TEST_F(StatsGame, UnmarkedNoticeStopsADebugBuild) {
    // Uses up any mark still pending, so that the notice written next is truly unmarked.
    checkForNotifications(0);
    game.stats[0].player[kHbSlot].milestones[0].notice2 = 1;
    EXPECT_DEATH(checkForNotifications(0), "without markGameNoticesPending");
}
#endif

TEST_F(SeasonGame, TouchdownExtendsTheSeasonsTouchdownStreak) {
    season(0).streaks[kStreakTdGames].count = 4;
    run(12, 3);
    const streak_s& r = game.stats[0].streaks[kStreakTdGames];
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.notice, 0);  // cleared once the play's notices were posted
    // The text adds the season's 4 to this game's 1, so the season record has to be passed along
    // until the two are folded together.
    EXPECT_EQ(teamSeasonStreak(&game.stats[0], kStreakTdGames, &season(0)),
              "Offense has scored a touchdown in 5 straight games");
    EXPECT_EQ(game.stats[0].player[kHbSlot].streaks[kStreakRushTdGames].count, 1);
    EXPECT_EQ(game.stats[0].milestones[kMilestoneShortTds].count,
              1);  // 12 yards: a short touchdown
    EXPECT_EQ(game.stats[1].milestones[kMilestoneShortTdsAllowed].count, 1);
}

TEST_F(SeasonGame, OvertimeTouchdownMovesTheAchievements) {
    game.quarter = 5;
    season(0).streaks[kStreakTdGames].count = 4;
    run(25, 3);
    EXPECT_EQ(game.stats[0].streaks[kStreakTdGames].state, 1);
    EXPECT_EQ(game.stats[0].milestones[kMilestoneShortTds].count, 0);  // 25 yards
    set_try(true);  // a two-point run moves none of them
    // The first touchdown has already moved the streak. Putting it back to a fresh one lets a
    // count of 0 show that the try added nothing.
    game.stats[0].streaks[kStreakTdGames] = streak_s{-1, 0, 4, -1, 0, 0, 0};
    run(2, 3);
    EXPECT_EQ(game.stats[0].streaks[kStreakTdGames].count, 0);
}

TEST_F(SeasonGame, StreakEndsWhenTheGameHasNoTouchdown) {
    season(0).streaks[kStreakTdGames].count = 5;
    updateAchievementsAtEndOfGame();
    EXPECT_EQ(game.stats[0].streaks[kStreakTdGames].state, 2);
    EXPECT_EQ(teamSeasonStreak(&game.stats[0], kStreakTdGames, &season(0)),
              "Streak of games with an offensive touchdown ended at 5");
}

TEST_F(SeasonGame, ScoringInTheFirstQuarterOnly) {
    game.quarter = 1;
    run(5, 3);
    points(0, 1, 7);
    // Side 1 loses the quarter it was being shut out in its favour, starts again from 0 and
    // reaches 3 over quarters 2 to 4.
    endShutout(0);  // as the score itself does
    for (int q = 1; q <= 4; ++q) end_quarter(q);
    const streak_s& with = game.stats[0].streaks[kStreakTdQuarters];
    const streak_s& without = game.stats[0].streaks[kStreakNoTdQuarters];
    EXPECT_EQ(with.carry, 1);  // ended once, after the first quarter's touchdown
    EXPECT_EQ(with.count, 0);
    EXPECT_EQ(without.count, 3);  // quarters 2, 3 and 4
    // The defence of side 1 was never shut out; side 0's shutout ran 4 quarters.
    EXPECT_EQ(game.stats[0].streaks[kStreakShutoutQuarters].count, 4);
    EXPECT_EQ(game.stats[1].streaks[kStreakShutoutQuarters].count, 3);
}

TEST_F(SeasonGame, TouchdownAfterABreakCountsInItsQuarter) {
    game.quarter = 1;
    run(5, 3);
    end_quarter(1);
    end_quarter(2);  // no touchdown: both streaks turn
    game.quarter = 3;
    run(5, 3);
    end_quarter(3);
    end_quarter(4);
    // By quarter, the streak with touchdowns goes 1, broken, 1, broken, and the one without goes
    // broken at 0, 1, broken, 1. Carry keeps the length at the first break, the part that joins
    // the season's earlier run, so without.carry stays 0 although a run of 1 was broken in the
    // third quarter.
    const streak_s& with = game.stats[0].streaks[kStreakTdQuarters];
    const streak_s& without = game.stats[0].streaks[kStreakNoTdQuarters];
    EXPECT_EQ(with.carry, 1);
    EXPECT_EQ(without.count, 1);  // only the 4th quarter is without one
    EXPECT_EQ(without.carry, 0);
    updateSeasonAchievements(0, season(0));
    EXPECT_EQ(season(0).streaks[kStreakTdQuarters].carry, 1);
    EXPECT_EQ(season(0).streaks[kStreakNoTdQuarters].count, 1);
}

TEST_F(SeasonGame, PlayoffWeekMovesNoSeasonYardMilestone) {
    for (int week : {16, 17}) {
        SCOPED_TRACE(week);
        SetUp();
        // Set after SetUp, which puts week 5 back.
        curr_season.week = static_cast<int8_t>(week);
        season(0).player[kHbSlot].rush_yds = 950;
        // 950 + 60 = 1010 passes the season's 1000 on the first run, and 60 + 45 = 105 passes the
        // game's 100 on the second. Of the marks checked here, the week decides just the first.
        run(60, 1);
        run(45, 1);
        const playerFullStats_s& hb = block(0, kHbSlot);
        // 1000 for the season: a regular week's mark only.
        EXPECT_EQ(hb.milestones[kMilestoneRushYards + 1].state, week == 16 ? 1 : 0);
        EXPECT_EQ(hb.milestones[kMilestone100RushGames].count, 1);
        EXPECT_EQ(hb.streaks[kStreak100RushGames].count, 1);
        EXPECT_EQ(hb.game_milestones[kGameMilestone100Rush].state, 1);
    }
}

TEST_F(SeasonGame, LosingYardsBelowAHundredWithdrawsTheGameMarks) {
    // Three such games behind him make this one the fourth, enough for the milestone to reach
    // state 1.
    season(0).player[kHbSlot].milestones[kMilestone100RushGames].count = 3;
    run(60, 1);
    run(42, 1);  // 102 yards
    const playerFullStats_s& hb = block(0, kHbSlot);
    EXPECT_EQ(hb.milestones[kMilestone100RushGames].state, 1);
    EXPECT_EQ(hb.game_milestones[kGameMilestone100Rush].state, 1);
    EXPECT_EQ(hb.streaks[kStreak100RushGames].count, 1);
    // 102 - 5 = 97, so what the earlier run granted is taken back, counts as well as states.
    // Otherwise a game that no longer qualifies would be added to the season's totals.
    run(-5, 11);  // 97 yards
    EXPECT_EQ(hb.milestones[kMilestone100RushGames].state, 0);
    EXPECT_EQ(hb.milestones[kMilestone100RushGames].count, 0);
    EXPECT_EQ(hb.game_milestones[kGameMilestone100Rush].state, 0);
    EXPECT_EQ(hb.streaks[kStreak100RushGames].count, 0);
}

TEST_F(SeasonGame, FumbleKeptIsStillATurnover) {
    season(0).streaks[kStreakNoTurnoverGames].count = 3;
    season(0).player[kHbSlot].streaks[kStreakCarriesNoFumble].count = 120;
    run(3, 2);
    EXPECT_EQ(game.stats[0].streaks[kStreakNoTurnoverGames].state, 2);
    EXPECT_EQ(game.stats[1].streaks[kStreakTakeawayGames].count, 1);
    EXPECT_EQ(game.stats[1].milestones[kMilestoneTakeaways].count, 1);
    EXPECT_EQ(block(0, kHbSlot).streaks[kStreakCarriesNoFumble].state, 2);
    // A game without a turnover would extend the streak here. The break recorded during play
    // prevents that, or the count would restart at 1 in the very game that ended the run.
    updateAchievementsAtEndOfGame();
    EXPECT_EQ(game.stats[0].streaks[kStreakNoTurnoverGames].count,
              0);  // not extended after the turnover
}

TEST_F(SeasonGame, InterceptionEndsThePassersStreak) {
    season(0).player[kQbSlot].streaks[kStreakPassesNoInt].count = 150;
    script(6, 13, kSePos, 0, 13);
    update_stats(6);  // an incompletion extends it
    EXPECT_EQ(block(0, kQbSlot).streaks[kStreakPassesNoInt].count, 1);
    // The incompletion made the count 1. The interception moves that 1 into carry without counting
    // the intercepted pass, and the text reports 150 + 1 = 151.
    script(6, 13, kSePos, 0, 14);
    game.result.interceptor = 10;
    update_stats(6);
    EXPECT_EQ(block(0, kQbSlot).streaks[kStreakPassesNoInt].state, 2);
    EXPECT_EQ(block(0, kQbSlot).streaks[kStreakPassesNoInt].carry, 1);
    EXPECT_EQ(
        playerSeasonStreak(&block(0, kQbSlot), kStreakPassesNoInt, &season(0).player[kQbSlot]),
        "F Last0 (QB), #10 streak of passes without an INT ended at 151");
}

TEST_F(SeasonGame, ShutoutWinMarksWithoutALine) {
    // Side 0 wins 3-0. One shutout raises its counts but is too few for a line, so both states
    // stay 0.
    points(0, 2, 3);
    updateAchievementsAtEndOfGame();
    EXPECT_EQ(game.stats[0].milestones[kMilestoneShutouts].count, 1);
    EXPECT_EQ(game.stats[0].milestones[kMilestoneShutouts].state, 0);
    EXPECT_EQ(game.stats[0].streaks[kStreakShutoutGames].count, 1);
    EXPECT_EQ(game.stats[0].streaks[kStreakShutoutGames].state, 0);
    EXPECT_EQ(game.stats[1].milestones[kMilestoneShutouts].count, 0);
}

TEST_F(SeasonGame, LateWinIsAWinFromBehindAfterThreeQuarters) {
    // Points by quarter, overtime last. A late win needs a side that does not lead after three
    // quarters and has more points at the end. Being level is enough: the third case stands 7-7
    // after three and ends 10-7.
    struct Case {
        int home[5], visitor[5];
        bool home_late_win;
    };
    const Case cases[] = {
        {{0, 7, 0, 10, 0}, {7, 3, 0, 0, 0}, true},  // 7-10 after three, won 17-10
        {{7, 3, 0, 7, 0}, {0, 0, 7, 0, 0}, false},  // ahead all along
        {{7, 0, 0, 0, 3}, {0, 7, 0, 0, 0}, true},   // tied after four, won in overtime
        {{0, 0, 0, 3, 0}, {0, 0, 0, 0, 0}, true},   // 0-0 after three
        {{0, 0, 3, 0, 0}, {0, 7, 0, 0, 0}, false},  // lost
    };
    for (const Case& c : cases) {
        SetUp();
        for (int q = 0; q < 5; ++q) {
            points(0, q + 1, c.home[q]);
            points(1, q + 1, c.visitor[q]);
        }
        updateAchievementsAtEndOfGame();
        EXPECT_EQ(game.stats[0].milestones[kMilestoneLateWins].count, c.home_late_win ? 1 : 0);
        EXPECT_EQ(game.stats[1].milestones[kMilestoneLateWins].count, 0);
    }
}

TEST_F(SeasonGame, DefensiveAndReturnScoresFromTheDrives) {
    season(1).streaks[kStreakDefScoreGames].count = 2;
    game.drive_count = 3;
    game.drives[0].side = 0;
    game.drives[0].how_ended = kResultTouchdown;
    game.drives[0].scoring_kind = 1;  // an ordinary touchdown
    game.drives[1].side = 1;
    game.drives[1].how_ended = kResultTouchdown;
    game.drives[1].scoring_kind = 4;  // interception return
    game.drives[2].side = 1;
    game.drives[2].how_ended = kResultTouchdown;
    game.drives[2].scoring_kind = 11;  // kickoff return
    game.drives[3].side = 0;           // at drive_count: not looked at
    game.drives[3].how_ended = kResultSafety;
    season(0).streaks[kStreakDefScoreGames].count = 3;
    // The scoring kind sorts the touchdowns: drive 0 counts in neither list, drive 1 as a
    // defensive score and drive 2 as a special teams score. Side 1 so gets one of each, and its
    // streak goes from 2 to 3 games.
    updateAchievementsAtEndOfGame();
    EXPECT_EQ(game.stats[1].streaks[kStreakDefScoreGames].count, 1);
    EXPECT_EQ(game.stats[1].streaks[kStreakDefScoreGames].state, 1);
    EXPECT_EQ(teamSeasonStreak(&game.stats[1], kStreakDefScoreGames, &season(1)),
              "Defense has scored in 3 straight games");
    EXPECT_EQ(game.stats[1].milestones[kMilestoneDefScores].count, 1);
    EXPECT_EQ(game.stats[1].milestones[kMilestoneSpecialTeamsScores].count, 1);
    // Side 0 had no defensive score: its streak ends without a line.
    EXPECT_EQ(game.stats[0].streaks[kStreakDefScoreGames].carry, 0);
    // A run of 3 ends here with state 0, while the shutout streak in the next test ends at 3 with
    // state 2: the length worth an ending line differs between streaks.
    EXPECT_EQ(game.stats[0].streaks[kStreakDefScoreGames].state, 0);
    EXPECT_EQ(game.stats[0].milestones[kMilestoneSpecialTeamsScores].count, 0);
}

TEST_F(SeasonGame, ScoringEndsTheOtherSidesShutouts) {
    end_quarter(1);
    EXPECT_EQ(game.stats[1].streaks[kStreakShutoutQuarters].count, 1);
    season(1).streaks[kStreakShutoutGames].count = 3;
    // The argument is the side that scored, so the streaks that end are side 1's. The season run
    // of 3 games gets its ending at once, without waiting for the end of the game.
    endShutout(0);
    EXPECT_EQ(game.stats[1].streaks[kStreakShutoutQuarters].carry, 1);
    EXPECT_EQ(game.stats[1].streaks[kStreakShutoutGames].state, 2);
    EXPECT_EQ(game.stats[0].streaks[kStreakShutoutGames].state, 0);
}

TEST_F(SeasonGame, FoldingIntoTheSeason) {
    TeamFullStats_s& G = game.stats[0];
    TeamFullStats_s& S = season(0);
    S.streaks[kStreakTdGames].count = 4;  // unbroken: grows
    G.streaks[kStreakTdGames].count = 1;
    S.streaks[kStreakNoTurnoverGames].count = 6;  // broken, then nothing
    // A carry of 0 says the season's run was broken before this game added to it, which is not the
    // same as an unbroken streak.
    G.streaks[kStreakNoTurnoverGames].carry = 0;
    S.player[0].streaks[kStreakPassesNoInt].count = 40;  // broken after 12, 7 more since
    G.player[0].streaks[kStreakPassesNoInt].carry = 12;
    G.player[0].streaks[kStreakPassesNoInt].count = 7;
    S.milestones[kMilestoneTakeaways].count = 5;
    G.milestones[kMilestoneTakeaways].count = 1;
    // An unbroken streak adds up: 4 + 1 = 5. For a broken one the old run closes in the season's
    // carry, 6 + 0 = 6 and 40 + 12 = 52, and what followed the break becomes the running count, 0
    // and 7. The game record is updated too, and for the ended streak it shows the 6 games that
    // were lost.
    updateSeasonAchievements(0, S);
    EXPECT_EQ(S.streaks[kStreakTdGames].count, 5);
    EXPECT_EQ(G.streaks[kStreakTdGames].count, 5);
    EXPECT_EQ(S.streaks[kStreakNoTurnoverGames].carry, 6);
    EXPECT_EQ(S.streaks[kStreakNoTurnoverGames].count, 0);
    EXPECT_EQ(G.streaks[kStreakNoTurnoverGames].count, 6);
    EXPECT_EQ(S.player[0].streaks[kStreakPassesNoInt].carry, 52);
    EXPECT_EQ(S.player[0].streaks[kStreakPassesNoInt].count, 7);
    EXPECT_EQ(S.milestones[kMilestoneTakeaways].count, 6);
    EXPECT_EQ(G.milestones[kMilestoneTakeaways].count, 6);
    // The recorded game shows the season figures on its own.
    EXPECT_EQ(teamSeasonMilestone(&G, kMilestoneTakeaways, nullptr),
              "Defense has caused a turnover in 6 games");
}

TEST_F(SeasonGame, FourTouchdownPassesInAGame) {
    // All four passes go to the same receiver, so his mark for 3 scoring catches is reached on the
    // way and still stands after the fourth.
    for (int k = 0; k < 4; ++k) {
        script(6, 14, kSePos, 30, 3);
        game.result.pass_thrown = 1;
        update_stats(6);
    }
    const playerFullStats_s& qb = block(0, kQbSlot);
    EXPECT_EQ(qb.game_milestones[kGameMilestone4TdPasses].state, 1);
    EXPECT_EQ(qb.milestones[kMilestone4TdPassGames].count, 1);
    EXPECT_EQ(qb.milestones[kMilestone4TdPassGames].state, 0);  // threshold 4 games before this one
    EXPECT_EQ(block(0, kSeSlot).game_milestones[kGameMilestone3CatchTds].state, 1);
    EXPECT_EQ(playerGameMilestone(&qb, kGameMilestone4TdPasses),
              "F Last0 (QB), #10 threw 4 touchdown passes in the game");
}

TEST_F(StatsGame, ExhibitionMovesOnlyGameMilestones) {
    // In a season game this one run would also move the 100-yard games, the carries without a
    // fumble and the touchdown streak.
    script(5, 8, kHbPos, 110, 3);
    update_stats(5);
    const playerFullStats_s& hb = block(0, kHbSlot);
    EXPECT_EQ(hb.game_milestones[kGameMilestone100Rush].state, 1);
    EXPECT_EQ(hb.milestones[kMilestone100RushGames].count, 0);
    EXPECT_EQ(hb.streaks[kStreakCarriesNoFumble].count, 0);
    EXPECT_EQ(game.stats[0].streaks[kStreakTdGames].count, 0);
}

}  // namespace
}  // namespace kvtest
