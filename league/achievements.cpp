/*
 * Keeps the streaks and milestones of the running game in `game.stats`, consulting the teams'
 * season records for marks that span games. Yardage, touchdown and turnover updates arrive during
 * play; the end-of-quarter and end-of-game steps then settle what did not happen, such as a
 * quarter without a touchdown. A negative carry in the game record means that the streak is
 * unbroken in this game. updateSeasonAchievements() folds the game into the season and overwrites
 * the game's counts with season figures, so it belongs after the end-of-game step.
 * checkForNotifications() wipes the notices raised on the way.
 */
#include "league/achievements.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "league/game_stats.h"
#include "league/season_record.h"
#include "league/streaks.h"
#include "records/game_record.h"

namespace {

constexpr int kLastRegularWeek = 16;  ///< season yard milestones count in weeks 0-16 only
constexpr int kPlayStreakStep = 10;   ///< play streaks are reported at every 10 past the threshold

bool offence_slot(int slot) {
    return slot >= 0 && slot < kOffenceBlocks;
}
bool valid_side(int side) {
    return side == 0 || side == 1;
}

// Passes a null season record on as a null block. The slot is not checked here, so callers have to
// keep it within the offence blocks.
playerFullStats_s* season_block(TeamFullStats_s* S, int slot) {
    return S ? &S->player[slot] : nullptr;
}

// A season figure crossing the marks `first`, 2 x `first` ... of kinds
// `kind0` onwards.
void season_marks(playerFullStats_s& G, playerFullStats_s& Sb, int kind0, int count, int first,
                  int season_before, int before, int after) {
    // Each mark is tested against the season total with this game's yards added. With 480 yards
    // before the game and a run taking the game figure from 15 to 25, the test is 495 to 505,
    // which crosses the first mark of 500.
    for (int k = 0; k < count; ++k)
        checkPlayerCrossingSeasonMilestone(kind0 + k, first * (k + 1), season_before + before,
                                           season_before + after, G, &Sb);
}

bool yard_milestones_open() {
    return curr_season.week >= 0 && curr_season.week <= kLastRegularWeek;
}

// Reached once: count 1, both notices and the state.
void reach_game_milestone(milestone_s& m) {
    // Set to 1 rather than incremented, so reaching the same mark again would not count it twice.
    m.count = 1;
    m.notice = 1;
    m.notice2 = 1;
    m.state = 1;
    // Has to follow whenever a notice is set: without the mark, checkForNotifications() may skip
    // its clearing and the notice would stand.
    markGameNoticesPending();
}

// Points of `side` in quarter `q` (5 and later: overtime).
int32_t quarter_points(int side, int q) {
    // Quarters 1 to 4 map to entries 0 to 3, and all of overtime shares entry 4. A quarter below 1
    // reads as the first.
    int k = q < 1 ? 0 : (q > 5 ? 4 : q - 1);
    return game.stats[side].own.qtr_points[k];
}

// The last quarter that streak `r` counted, 0 when none.
int last_counted_quarter(const streak_s& r) {
    // An unbroken streak has counted from the first quarter on, so its count is also the last
    // quarter: 2 means quarter 2.
    if (r.carry < 0) return r.count;
    // After a break the streak restarted at qtr_mark: mark 3 with count 2 covers quarters 3 and 4,
    // giving 3 + 2 - 1 = 4.
    return r.qtr_mark >= 0 && r.count > 0 ? r.qtr_mark + r.count - 1 : 0;
}

// The recorded drive count limited to 0 through kMaxDrives, so that a loop over game.drives stays
// within the limit whatever the record holds.
int drive_limit() {
    int n = game.drive_count;
    if (n < 0) n = 0;
    return n > kMaxDrives ? kMaxDrives : n;
}

bool defensive_score(const drive_s& d) {
    // A safety counts whatever its scoring kind; a touchdown counts only when it came from an
    // interception, fumble or blocked kick return.
    int8_t how = d.how_ended;
    int8_t kind = d.scoring_kind;
    return how == kResultSafety || (how == kResultTouchdown && (kind == kScoredInterceptionReturn ||
                                                                kind == kScoredFumbleReturn ||
                                                                kind == kScoredBlockedKickReturn));
}

bool return_score(const drive_s& d) {
    int8_t kind = d.scoring_kind;
    return d.how_ended == kResultTouchdown &&
           (kind == kScoredPuntReturn || kind == kScoredKickoffReturn);
}

void fold_streak(streak_s& g, streak_s& s) {
    // Unbroken in this game, the streak simply grows: season 4 and game 2 give 6 in both records,
    // and the season's carry becomes 0.
    if (g.carry < 0) {
        s.count = static_cast<int16_t>(s.count + g.count);
        s.carry = 0;
        g.count = s.count;
    } else {
        // Broken in this game: with season count 4, game carry 1 and game count 2, the ended
        // streak is 5 long and the new one 2. The season's carry must be worked out before its
        // count is replaced, and the game count is read before it is overwritten with the 5.
        s.carry = static_cast<int16_t>(s.count + g.carry);  // the length of the streak that ended
        s.count = g.count;                                  // the streak begun after the break
        g.count = s.carry;
    }
}

void fold_milestone(milestone_s& g, milestone_s& s) {
    // Season 7 and game 2 leave 9 in both records. A second fold of the same game would add the 9
    // again.
    s.count = static_cast<int16_t>(s.count + g.count);
    g.count = s.count;
}

}  // namespace

void checkYardsRushingGameAchievements(int side, int slot, int before, int after) {
    // A side or slot out of range is ignored, as slots beyond the offence blocks have no yardage
    // marks. The other yardage updates keep the same rule.
    if (!valid_side(side) || !offence_slot(slot)) return;
    checkPlayerCrossingGameMilestone(kGameMilestone100Rush, 100, before, after,
                                     game.stats[side].player[slot]);
}

void checkYardsPassingGameAchievements(int side, int slot, int before, int after) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    checkPlayerCrossingGameMilestone(kGameMilestone300Pass, 300, before, after,
                                     game.stats[side].player[slot]);
}

void checkYardsReceivingGameAchievements(int side, int slot, int before, int after) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    checkPlayerCrossingGameMilestone(kGameMilestone100Rec, 100, before, after,
                                     game.stats[side].player[slot]);
}

void checkYardsRushingSeasonAchievements(int side, int slot, int before, int after,
                                         TeamFullStats_s& S) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    playerFullStats_s& G = game.stats[side].player[slot];
    playerFullStats_s& Sb = S.player[slot];
    // `before` and `after` are yards within this game: they are held against 100 as they stand,
    // and only the season marks below add the season's yards. S must therefore not include this
    // game yet, or its yards would count twice.
    checkPlayerCrossingSeasonMilestone(kMilestone100RushGames, 100, before, after, G, &Sb);
    checkPlayerExtendingSeasonMilestoneStreak(kStreak100RushGames, 100, before, after, G, &Sb);
    // Only the season yard marks, here 500 to 2500 in steps of 500, depend on the week; the
    // 100-yard game and its streak count in any week.
    if (yard_milestones_open())
        season_marks(G, Sb, kMilestoneRushYards, 5, 500, Sb.rush_yds, before, after);
}

void checkYardsPassingSeasonAchievements(int side, int slot, int before, int after,
                                         TeamFullStats_s& S) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    playerFullStats_s& G = game.stats[side].player[slot];
    playerFullStats_s& Sb = S.player[slot];
    checkPlayerCrossingSeasonMilestone(kMilestone300PassGames, 300, before, after, G, &Sb);
    checkPlayerExtendingSeasonMilestoneStreak(kStreak300PassGames, 300, before, after, G, &Sb);
    // Passing marks lie 1000 apart, from 1000 to 6000, six in all.
    if (yard_milestones_open())
        season_marks(G, Sb, kMilestonePassYards, 6, 1000, Sb.pass_yds, before, after);
}

void checkYardsReceivingSeasonAchievements(int side, int slot, int before, int after,
                                           TeamFullStats_s& S) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    playerFullStats_s& G = game.stats[side].player[slot];
    playerFullStats_s& Sb = S.player[slot];
    checkPlayerCrossingSeasonMilestone(kMilestone100RecGames, 100, before, after, G, &Sb);
    checkPlayerExtendingSeasonMilestoneStreak(kStreak100RecGames, 100, before, after, G, &Sb);
    if (yard_milestones_open())
        season_marks(G, Sb, kMilestoneRecYards, 5, 500, Sb.rec_yds, before, after);
}

void updateSeasonStreakWithoutInterceptions(int side, int slot, TeamFullStats_s& S) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    // The caller decides that a pass without an interception took place; nothing about the play is
    // tested here.
    extendPlayerPlaysStreak(kStreakPassesNoInt, game.stats[side].player[slot], &S.player[slot],
                            kPlayStreakStep);
}

void updateSeasonStreakWithoutFumble(int side, int slot, TeamFullStats_s& S) {
    if (!valid_side(side) || !offence_slot(slot)) return;
    extendPlayerPlaysStreak(kStreakCarriesNoFumble, game.stats[side].player[slot], &S.player[slot],
                            kPlayStreakStep);
}

void updateOffensiveTouchdownAchievements(int O, TeamFullStats_s& O_season,
                                          TeamFullStats_s& /*D_season*/, int kind) {
    if (!valid_side(O)) return;
    TeamFullStats_s& G = game.stats[O];
    // The team's touchdown quarter counts for every kind of play. A kind other than run or pass
    // skips both branches below and leaves the player figures alone.
    extendTeamQuarterlyStreak(kStreakTdQuarters, G, &O_season);
    if (kind == kKindRun) {
        int c = carrier_block(O);
        if (c >= 0) {
            playerFullStats_s& b = G.player[c];
            extendPlayerGameStreak(kStreakRushTdGames, b, &O_season.player[c]);
            // Equality makes this fire on the third touchdown and not again on the fourth. It
            // relies on rush_td already including the touchdown being handled; the catch and pass
            // tests below rely on the same.
            if (b.rush_td == 3) {
                reach_game_milestone(b.game_milestones[kGameMilestone3RushTds]);
                extendPlayerSeasonMilestone(kMilestone3RushTdGames, b, &O_season.player[c]);
            }
        }
    } else if (kind == kKindPass) {
        // One pass touchdown credits two players, the passer and the one who caught it. Either
        // block may be negative, and then only the other player is credited.
        int p = passer_block(O);
        int r = carrier_block(O);
        if (p >= 0) extendPlayerGameStreak(kStreakPassTdGames, G.player[p], &O_season.player[p]);
        if (r >= 0) {
            playerFullStats_s& b = G.player[r];
            extendPlayerGameStreak(kStreakCatchTdGames, b, &O_season.player[r]);
            if (b.rec_td == 3) {
                reach_game_milestone(b.game_milestones[kGameMilestone3CatchTds]);
                extendPlayerSeasonMilestone(kMilestone3CatchTdGames, b, &O_season.player[r]);
            }
        }
        if (p >= 0 && G.player[p].pass_td == 4) {
            reach_game_milestone(G.player[p].game_milestones[kGameMilestone4TdPasses]);
            extendPlayerSeasonMilestone(kMilestone4TdPassGames, G.player[p], &O_season.player[p]);
        }
    }
    // The scoring side's run of quarters without a touchdown ends here, whichever kind of play
    // scored.
    endTeamQuarterlyStreak(kStreakNoTdQuarters, G, &O_season);
    extendTeamGameStreak(kStreakTdGames, G, &O_season);
    // A touchdown of 19 yards or less counts for the scoring side and as allowed for the other.
    // The counts are raised directly, without setting a notice or a state here.
    if (game.result.yards <= 19) {
        ++G.milestones[kMilestoneShortTds].count;
        ++game.stats[1 - O].milestones[kMilestoneShortTdsAllowed].count;
    }
}

void updateSeasonAchievementsForOffensiveTurnover(int O, int slot, int result_code) {
    if (!valid_side(O)) return;
    const int D = 1 - O;
    TeamFullStats_s* so = season_record_of_side(O);
    TeamFullStats_s* sd = season_record_of_side(D);
    // The takeaway belongs to the defence, so its figures go up while the offence loses its streak
    // of games without a turnover.
    extendTeamGameStreak(kStreakTakeawayGames, game.stats[D], sd);
    extendTeamMilestone(kMilestoneTakeaways, game.stats[D], sd);
    endTeamGameStreak(kStreakNoTurnoverGames, game.stats[O], so);
    // Tested only now, so that a turnover by someone outside the offence blocks still counts for
    // both teams.
    if (!offence_slot(slot)) return;
    // A fumble the offence recovers still counts as a turnover here.
    int kind = result_code == kResultInterception ? kStreakPassesNoInt : kStreakCarriesNoFumble;
    endPlayerPlaysStreak(kind, game.stats[O].player[slot], season_block(so, slot));
}

void updateAchievementsAtEndOfQtr() {
    // A quarter below 1 counts as the first, the same floor that quarter_points() applies.
    const int q = game.quarter < 1 ? 1 : game.quarter;
    for (int side = 0; side < 2; ++side) {
        TeamFullStats_s& G = game.stats[side];
        TeamFullStats_s* S = season_record_of_side(side);
        // No touchdown counted in this quarter (after a break earlier in the
        // game the streak counts on from the quarter it restarted in).
        if (last_counted_quarter(G.streaks[kStreakTdQuarters]) < q) {
            // With q at 3 and a streak that last counted quarter 2, the touchdown streak ends and
            // the one without touchdowns grows. A touchdown in quarter 3 would have made the last
            // counted quarter 3, and neither call would run.
            endTeamQuarterlyStreak(kStreakTdQuarters, G, S);
            extendTeamQuarterlyStreak(kStreakNoTdQuarters, G, S);
        }
        // No points by this side is a shutout quarter for the other side, so the other team's
        // record and season record are the ones extended.
        if (quarter_points(side, q) == 0) {
            int other = 1 - side;
            extendTeamQuarterlyStreak(kStreakShutoutQuarters, game.stats[other],
                                      season_record_of_side(other));
        }
    }
    checkForNotifications(0);
}

void updateAchievementsAtEndOfGame() {
    for (int side = 0; side < 2; ++side) {
        TeamFullStats_s& G = game.stats[side];
        TeamFullStats_s* S = season_record_of_side(side);
        const TeamFullStats_s& X = game.stats[1 - side];
        // A count still at 0 means that nothing extended the streak in this game, so a streak from
        // earlier games ends here.
        if (G.streaks[kStreakTdGames].count == 0) endTeamGameStreak(kStreakTdGames, G, S);
        if (G.streaks[kStreakTakeawayGames].count == 0)
            endTeamGameStreak(kStreakTakeawayGames, G, S);
        // Works the other way round: a turnover would have ended this streak during play, so a
        // carry still negative means a game without one.
        if (G.streaks[kStreakNoTurnoverGames].carry < 0)
            extendTeamGameStreak(kStreakNoTurnoverGames, G, S);

        // Only streaks counted in games belong here. Those counted in passes or carries end at the
        // turnover itself and may run on from one game to the next.
        static const int kGameStreaks[] = {kStreakRushTdGames,  kStreakPassTdGames,
                                           kStreakCatchTdGames, kStreak100RushGames,
                                           kStreak100RecGames,  kStreak300PassGames};
        for (int b = 0; b < kOffenceBlocks; ++b) {
            for (int kind : kGameStreaks)
                if (G.player[b].streaks[kind].count == 0)
                    endPlayerGameStreak(kind, G.player[b], season_block(S, b));
        }

        // A win from behind: not ahead after three quarters, ahead at the end.
        int32_t own3 = G.own.qtr_points[0] + G.own.qtr_points[1] + G.own.qtr_points[2];
        int32_t opp3 = X.own.qtr_points[0] + X.own.qtr_points[1] + X.own.qtr_points[2];
        // Level after three quarters is enough: 17-17 then and 24-17 at the end counts. Points
        // from overtime are part of the final score as well.
        if (G.own.points > X.own.points && own3 <= opp3) G.milestones[kMilestoneLateWins].count = 1;

        // In a scoreless game both sides get the shutout. The figures are set to 1, not
        // incremented, so repeating the step leaves them unchanged.
        if (X.own.points == 0) {
            G.milestones[kMilestoneShutouts].count = 1;
            G.streaks[kStreakShutoutGames].count = 1;
        }

        // The two flags limit each kind of score to one count a game, however many drives ended
        // that way.
        bool scored_on_defense = false;
        bool scored_on_return = false;
        for (int d = 0; d < drive_limit(); ++d) {
            const drive_s& dr = game.drives[d];
            // A score is credited to the side stored with the drive.
            if (dr.side != side) continue;
            if (!scored_on_defense && defensive_score(dr)) {
                scored_on_defense = true;
                extendTeamGameStreak(kStreakDefScoreGames, G, S);
                extendTeamMilestone(kMilestoneDefScores, G, S);
            }
            if (!scored_on_return && return_score(dr)) {
                scored_on_return = true;
                extendTeamMilestone(kMilestoneSpecialTeamsScores, G, S);
            }
        }
        if (!scored_on_defense) {
            // The streak ends without a line of its own.
            G.streaks[kStreakDefScoreGames].carry = 0;
            // A carry of 0 is not negative, so fold_streak() takes this as a break: a season
            // streak of 4 moves into the carry and the season count becomes 0.
            G.streaks[kStreakDefScoreGames].count = 0;
        }
    }
    checkForNotifications(0);
}

void updateSeasonAchievements(int side, TeamFullStats_s& S) {
    if (!valid_side(side)) return;
    TeamFullStats_s& G = game.stats[side];
    // The end-of-game step tests game counts for 0, so it must run before this replaces them with
    // season figures. Run this once a game, since a second fold would add those figures to the
    // season again.
    for (int k = 0; k < kTeamStreaks; ++k) fold_streak(G.streaks[k], S.streaks[k]);
    for (int k = 0; k < kTeamMilestones; ++k) fold_milestone(G.milestones[k], S.milestones[k]);
    for (int b = 0; b < kOffenceBlocks; ++b) {
        for (int k = 0; k < kPlayerStreaks; ++k)
            fold_streak(G.player[b].streaks[k], S.player[b].streaks[k]);
        // Game milestones are not folded; they belong to the single game.
        for (int k = 0; k < kPlayerMilestones; ++k)
            fold_milestone(G.player[b].milestones[k], S.player[b].milestones[k]);
    }
}

namespace {

// The notices of a play are cleared after every play: over a quarter of the
// game record's bytes in a few hundred small fields. The fields lie in two
// stretches, a player block's streaks and milestones and a team's streaks and
// milestones, so a byte mask a stretch clears them in one pass of wide ANDs.
constexpr size_t kPlayerFirst = offsetof(playerFullStats_s, streaks);
// The stretch runs to the end of the struct, so a field added after the milestones would fall
// inside it.
constexpr size_t kPlayerBytes = sizeof(playerFullStats_s) - kPlayerFirst;
constexpr size_t kTeamFirst = offsetof(TeamFullStats_s, streaks);
constexpr size_t kTeamBytes = sizeof(TeamFullStats_s) - kTeamFirst;
// These checks tie the masks to the record layout: the arrays must follow one another without gaps
// and fill the stretch exactly. A field slipped in between would shift the notice bytes, and the
// build stops instead of clearing other data.
static_assert(offsetof(playerFullStats_s, milestones) ==
              kPlayerFirst + kPlayerStreaks * sizeof(streak_s));
static_assert(offsetof(playerFullStats_s, game_milestones) ==
              offsetof(playerFullStats_s, milestones) + kPlayerMilestones * sizeof(milestone_s));
static_assert(kPlayerBytes ==
              kPlayerStreaks * sizeof(streak_s) +
                  (kPlayerMilestones + kPlayerGameMilestones) * sizeof(milestone_s));
static_assert(offsetof(TeamFullStats_s, milestones) ==
              kTeamFirst + kTeamStreaks * sizeof(streak_s));
static_assert(kTeamBytes ==
              kTeamStreaks * sizeof(streak_s) + kTeamMilestones * sizeof(milestone_s));

template <size_t N>
struct NoticeMask {
    uint8_t keep[N];
};

// The same mask as words, one AND a word.
template <size_t N>
struct NoticeWords {
    // Whole words only: a remainder would be missed by the word loop and would make the two mask
    // types differ in size.
    static_assert(N % sizeof(uint64_t) == 0);
    uint64_t keep[N / sizeof(uint64_t)];
};

// 0 on the notice bytes of `streaks` streaks then `milestones` milestones
// (the streaks' left alone unless `with_streaks`), 0xff elsewhere.
template <size_t N>
constexpr NoticeWords<N> notice_mask(int streaks, int milestones, bool with_streaks) {
    NoticeMask<N> m{};
    for (uint8_t& b : m.keep) b = 0xff;
    size_t at = 0;
    for (int i = 0; i < streaks; ++i, at += sizeof(streak_s)) {
        // Skipping still moves `at` on by one streak, because the loop header advances it; the
        // milestones after it keep their right offsets.
        if (!with_streaks) continue;
        m.keep[at + offsetof(streak_s, notice)] = 0;
        m.keep[at + offsetof(streak_s, notice2)] = 0;
    }
    for (int i = 0; i < milestones; ++i, at += sizeof(milestone_s)) {
        m.keep[at + offsetof(milestone_s, notice)] = 0;
        m.keep[at + offsetof(milestone_s, notice2)] = 0;
    }
    // Built by bytes and reinterpreted as words, so each mask byte meets the record byte at the
    // same offset in either byte order.
    return std::bit_cast<NoticeWords<N>>(m);
}

// Indexed by `season`: entry 0 leaves the streak notices standing, entry 1 clears them too.
constexpr NoticeWords<kPlayerBytes> kPlayerMasks[2] = {
    notice_mask<kPlayerBytes>(kPlayerStreaks, kPlayerMilestones + kPlayerGameMilestones, false),
    notice_mask<kPlayerBytes>(kPlayerStreaks, kPlayerMilestones + kPlayerGameMilestones, true)};
constexpr NoticeWords<kTeamBytes> kTeamMasks[2] = {
    notice_mask<kTeamBytes>(kTeamStreaks, kTeamMilestones, false),
    notice_mask<kTeamBytes>(kTeamStreaks, kTeamMilestones, true)};

template <size_t N>
void apply(uint8_t* bytes, const NoticeWords<N>& mask) {
    uint64_t words[N / sizeof(uint64_t)];
    // Copying in and out avoids reading the record through a pointer of another type, and asks
    // nothing of its alignment.
    std::memcpy(words, bytes, N);
    for (size_t i = 0; i < N / sizeof(uint64_t); ++i) words[i] &= mask.keep[i];
    std::memcpy(bytes, words, N);
}

// Runs `fn` on the notice stretch of every team and offence player block of
// the game record, with its mask for `season`.
template <typename Fn>
void for_each_stretch(int season, Fn fn) {
    // Goes through every team record but only the offence blocks of its players; notices in later
    // player blocks would not be reached.
    for (TeamFullStats_s& G : game.stats) {
        fn(reinterpret_cast<uint8_t*>(&G) + kTeamFirst, kTeamMasks[season]);
        for (int b = 0; b < kOffenceBlocks; ++b)
            fn(reinterpret_cast<uint8_t*>(&G.player[b]) + kPlayerFirst, kPlayerMasks[season]);
    }
}

#ifndef NDEBUG
// A skipped clearing must have had nothing to clear: a notice set in the
// record without the mark would otherwise stand for good. Debug builds check.
void check_nothing_to_clear(int season) {
    bool set = false;
    for_each_stretch(season, [&set]<size_t N>(const uint8_t* bytes, const NoticeWords<N>& mask) {
        uint64_t words[N / sizeof(uint64_t)];
        std::memcpy(words, bytes, N);
        // The inverted mask keeps just the bytes a clearing would zero, so any bit left is a
        // notice that the skipped pass would have had to clear.
        for (size_t i = 0; i < N / sizeof(uint64_t); ++i)
            set = set || (words[i] & ~mask.keep[i]) != 0;
    });
    if (!set) return;
    std::fprintf(stderr, "a notice stands in the game record without markGameNoticesPending()\n");
    std::abort();
}
#endif

}  // namespace

// Streak notices are cleared in season games only: elsewhere they stand.
int checkForNotifications(int v) {
    const int season = game.season_game != 0 ? 1 : 0;
    // The stored value tells how far the last clearing went: 0 covers milestones, 1 streaks as
    // well. A clearing done as 1 therefore also serves a game outside the season, while one done
    // as 0 does not serve a season game and the pass runs again.
    if (game_notices_cleared_as >= season) {
#ifndef NDEBUG
        check_nothing_to_clear(season);
#endif
        return v;
    }
    for_each_stretch(
        season, []<size_t N>(uint8_t* bytes, const NoticeWords<N>& mask) { apply(bytes, mask); });
    // Stored once the pass is done, so further calls return early until notices are marked pending
    // again.
    game_notices_cleared_as = static_cast<int8_t>(season);
    return v;
}
