/*
 * Checks how one finished play turns into statistics, and how the play calls are tallied. A test
 * fills in the global game record (call, result, situation, tackler), runs update_stats or
 * update_plays_called, and looks at the counters. The table-driven part compares both sides' whole
 * records byte by byte, so a counter that moves without being listed fails as surely as one that
 * stays still. The single tests cover what a table row cannot show: rewritten inputs, longest
 * plays over several snaps, notices and the reset by init_stats. The tally tests add up all cells
 * to catch stray counts.
 */
#include "league/game_stats.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "league/achievements.h"
#include "records/stats_records.h"
#include "stats_fixture.h"

namespace kvtest {
namespace {

// A word of a side's statistics record and the value the play leaves in it.
struct Word {
    // Index into game.stats. In the table side 0 runs, passes or kicks, and side 1 defends or
    // returns.
    int side;
    // In bytes from the start of the side's record, so team totals and player blocks are patched
    // in the same way.
    size_t offset;
    // What the word holds after the play, not an amount to add. It overwrites the word in the
    // expected record.
    int32_t value;
};

// A word of the side's own totals. These are macros because offsetof needs the member's name
// itself, which a function could not take.
#define TEAM(side, f, v)                                                     \
    Word {                                                                   \
        side, offsetof(TeamFullStats_s, own) + offsetof(team_totals_s, f), v \
    }
// A word of what the opponents did against this side. A sack suffered by side 0 therefore appears
// twice, as TEAM(0, sacked) and as OPP(1, sacked).
#define OPP(side, f, v)                                                      \
    Word {                                                                   \
        side, offsetof(TeamFullStats_s, opp) + offsetof(team_totals_s, f), v \
    }
// A word in the statistics block of one player: the start of the player array, plus b whole
// blocks, plus the field's place in the block.
#define PL(side, b, f, v)                                                         \
    Word {                                                                        \
        side,                                                                     \
            offsetof(TeamFullStats_s, player) + (b) * sizeof(playerFullStats_s) + \
                offsetof(playerFullStats_s, f),                                   \
            v                                                                     \
    }

constexpr int kKicker = kKickerBlock, kPunter = kPunterBlock;
// Defenders' blocks start at kFirstDefenceBlock, so a defensive slot needs that base added.
// Without it the tackle would be expected in an offensive player's block.
constexpr int kMlbBlock = kFirstDefenceBlock + kMlbSlot;
constexpr int kLcbBlock = kFirstDefenceBlock + kLcbSlot;
constexpr int kDleBlock = kFirstDefenceBlock + kDleSlot;

// One scripted play: the call, the play record, and every word it changes.
struct PlayCase {
    // Also becomes part of the generated test name, with other characters than letters and digits
    // replaced.
    const char* name;
    // In the table kind 1 is a kickoff, 2 a field goal or extra point, 3 a punt, 5 a run and 6 a
    // pass. Kind 0 and code 0 both mean that nothing is counted.
    int kind, play, carrier, yards, code;
    // What happened after the ball was thrown or kicked. For returns detail names the man: 50 and
    // 51 are the two kick returners, 85 the first punt returner. interceptor counts from the first
    // defence block, so 10 means block kFirstDefenceBlock + 10.
    int return_yards, return_spot, scoring, detail, interceptor, thrown, sacked;
    bool is_try;
    // A line-up position, not a block number; -1 stands for no tackler. A position given here does
    // not promise a credit: the incompletion and the good two-point run name a defender who gets
    // no tackle.
    int tackler_pos;
    // An empty list is a strong claim: the play must leave both records exactly as they were.
    std::vector<Word> words;
};

// The rows are filled by position, so a new member of PlayCase has to go in the same place in each
// row. Between yards and the words stand code, the seven return and pass values, the try flag and
// the tackler.
const std::vector<PlayCase>& play_cases() {
    // A local static is built on first use, so the table is ready when the suite below is
    // registered before main. Longest runs and passes store a touchdown as yards + 100: 12 becomes
    // 112 and 45 becomes 145. Kick returns do not, so a 100-yard touchdown stays 100. Sack yards
    // are stored positive, -8 as 8. A field goal adds 17 yards to the spot: 30 gives 47. A punt
    // ending at spot 85 is 100 - 85 = 15 yards from the goal line and counts as inside the 20.
    static const std::vector<PlayCase> cases = {
        {"run of 7, MLB tackles",
         5,
         4,
         kHbPos,
         7,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kMlbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 7), TEAM(0, rush_long, 7),
          PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, 7), PL(0, kHbSlot, rush_long, 7),
          PL(1, kMlbBlock, tackles, 1)}},
        {"first run loses 3: longest -3",
         5,
         4,
         kHbPos,
         -3,
         11,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kMlbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, -3), TEAM(0, rush_long, -3),
          PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, -3), PL(0, kHbSlot, rush_long, -3),
          PL(1, kMlbBlock, tackles, 1)}},
        {"12-yard touchdown run",
         5,
         8,
         kHbPos,
         12,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 12), TEAM(0, rush_td, 1), TEAM(0, rush_long, 112),
          PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, 12), PL(0, kHbSlot, rush_td, 1),
          PL(0, kHbSlot, rush_long, 112)}},
        {"two-point run: a rush, no touchdown, no tackle",
         5,
         0,
         kHbPos,
         2,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         kMlbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 2), TEAM(0, rush_long, 2),
          PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, 2), PL(0, kHbSlot, rush_long, 2)}},
        {"failed two-point run is tackled",
         5,
         0,
         kHbPos,
         1,
         11,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         kMlbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 1), TEAM(0, rush_long, 1),
          PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, 1), PL(0, kHbSlot, rush_long, 1),
          PL(1, kMlbBlock, tackles, 1)}},
        {"sack of 8: lineman credited through position 11",
         6,
         12,
         kSePos,
         -8,
         11,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         false,
         13,
         {TEAM(0, sacked, 1), TEAM(0, sack_yds, 8), OPP(1, sacked, 1), OPP(1, sack_yds, 8),
          PL(0, kQbSlot, sacked, 1), PL(0, kQbSlot, sack_yds, 8), PL(1, kDleBlock, tackles, 1),
          PL(1, kDleBlock, sacks, 1)}},
        {"scramble for 6 counts as the passer's rush",
         6,
         13,
         kSePos,
         6,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         false,
         kMlbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 6), TEAM(0, rush_long, 6),
          PL(0, kQbSlot, rush_att, 1), PL(0, kQbSlot, rush_yds, 6), PL(0, kQbSlot, rush_long, 6),
          PL(1, kMlbBlock, tackles, 1)}},
        {"45-yard touchdown pass is stored as 145",
         6,
         14,
         kSePos,
         45,
         3,
         0,
         0,
         0,
         0,
         0,
         1,
         0,
         false,
         -1,
         {TEAM(0, pass_att, 1), TEAM(0, pass_comp, 1), TEAM(0, pass_yds, 45), TEAM(0, pass_td, 1),
          TEAM(0, pass_long, 145), PL(0, kQbSlot, pass_att, 1), PL(0, kQbSlot, pass_comp, 1),
          PL(0, kQbSlot, pass_yds, 45), PL(0, kQbSlot, pass_td, 1), PL(0, kQbSlot, pass_long, 145),
          PL(0, kSeSlot, rec, 1), PL(0, kSeSlot, rec_yds, 45), PL(0, kSeSlot, rec_td, 1),
          PL(0, kSeSlot, rec_long, 145)}},
        {"first completion loses 2: the longest words take it",
         6,
         15,
         kTePos,
         -2,
         11,
         0,
         0,
         0,
         0,
         0,
         1,
         0,
         false,
         kLcbPos,
         {TEAM(0, pass_att, 1), TEAM(0, pass_comp, 1), TEAM(0, pass_yds, -2),
          TEAM(0, pass_long, -2), PL(0, kQbSlot, pass_att, 1), PL(0, kQbSlot, pass_comp, 1),
          PL(0, kQbSlot, pass_yds, -2), PL(0, kQbSlot, pass_long, -2), PL(0, kTeSlot, rec, 1),
          PL(0, kTeSlot, rec_yds, -2), PL(0, kTeSlot, rec_long, -2), PL(1, kLcbBlock, tackles, 1)}},
        {"HB pass: the halfback is the passer",
         6,
         16,
         kSePos,
         20,
         1,
         0,
         0,
         0,
         0,
         0,
         1,
         0,
         false,
         kLcbPos,
         {TEAM(0, pass_att, 1), TEAM(0, pass_comp, 1), TEAM(0, pass_yds, 20),
          TEAM(0, pass_long, 20), PL(0, kHbSlot, pass_att, 1), PL(0, kHbSlot, pass_comp, 1),
          PL(0, kHbSlot, pass_yds, 20), PL(0, kHbSlot, pass_long, 20), PL(0, kSeSlot, rec, 1),
          PL(0, kSeSlot, rec_yds, 20), PL(0, kSeSlot, rec_long, 20), PL(1, kLcbBlock, tackles, 1)}},
        {"incompletion",
         6,
         13,
         kSePos,
         0,
         13,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kLcbPos,
         {TEAM(0, pass_att, 1), PL(0, kQbSlot, pass_att, 1)}},
        {"interception returned for a touchdown",
         6,
         13,
         kSePos,
         0,
         14,
         30,
         0,
         3,
         20,
         10,
         0,
         0,
         false,
         kLcbPos,
         {TEAM(0, pass_att, 1), TEAM(0, pass_int, 1), PL(0, kQbSlot, pass_att, 1),
          PL(0, kQbSlot, pass_int, 1), PL(1, kFirstDefenceBlock + 10, def_int, 1),
          PL(1, kFirstDefenceBlock + 10, def_td, 1)}},
        {"interceptor fumbles the return away",
         6,
         13,
         kSePos,
         0,
         14,
         12,
         0,
         12,
         20,
         9,
         0,
         0,
         false,
         kLcbPos,
         {TEAM(0, pass_att, 1), TEAM(0, pass_int, 1), PL(0, kQbSlot, pass_att, 1),
          PL(0, kQbSlot, pass_int, 1), PL(1, kLcbBlock, def_int, 1), TEAM(1, fumbles, 1),
          TEAM(1, fumbles_lost, 1)}},
        {"fumble lost on a run, recovered by the tackler",
         5,
         4,
         kHbPos,
         3,
         12,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kLcbPos,
         {TEAM(0, rush_att, 1), TEAM(0, rush_yds, 3), TEAM(0, rush_long, 3), TEAM(0, fumbles, 1),
          TEAM(0, fumbles_lost, 1), PL(0, kHbSlot, rush_att, 1), PL(0, kHbSlot, rush_yds, 3),
          PL(0, kHbSlot, rush_long, 3), PL(0, kHbSlot, fumbles, 1), PL(1, kLcbBlock, tackles, 1),
          PL(1, kLcbBlock, fum_rec, 1)}},
        {"fumble kept on a catch",
         6,
         12,
         kFlPos,
         9,
         2,
         0,
         0,
         0,
         0,
         0,
         1,
         0,
         false,
         kMlbPos,
         {TEAM(0, pass_att, 1), TEAM(0, pass_comp, 1), TEAM(0, pass_yds, 9), TEAM(0, pass_long, 9),
          TEAM(0, fumbles, 1), PL(0, kQbSlot, pass_att, 1), PL(0, kQbSlot, pass_comp, 1),
          PL(0, kQbSlot, pass_yds, 9), PL(0, kQbSlot, pass_long, 9), PL(0, kFlSlot, rec, 1),
          PL(0, kFlSlot, rec_yds, 9), PL(0, kFlSlot, rec_long, 9), PL(0, kFlSlot, fumbles, 1),
          PL(1, kMlbBlock, tackles, 1)}},
        {"kickoff returned 25 yards by the first returner",
         1,
         3,
         0,
         60,
         1,
         25,
         30,
         1,
         50,
         0,
         0,
         0,
         false,
         -1,
         {PL(1, kKickReturnerBlock, kr, 1), PL(1, kKickReturnerBlock, kr_yds, 25),
          PL(1, kKickReturnerBlock, kr_long, 25)}},
        {"kickoff returned 0 yards still counts a return",
         1,
         3,
         0,
         60,
         1,
         0,
         5,
         1,
         51,
         0,
         0,
         0,
         false,
         -1,
         {PL(1, kKickReturnerBlock + 1, kr, 1)}},
        {"kickoff return touchdown",
         1,
         3,
         0,
         65,
         1,
         100,
         0,
         3,
         51,
         0,
         0,
         0,
         false,
         -1,
         {PL(1, kKickReturnerBlock + 1, kr, 1), PL(1, kKickReturnerBlock + 1, kr_yds, 100),
          PL(1, kKickReturnerBlock + 1, kr_long, 100), PL(1, kKickReturnerBlock + 1, kr_td, 1)}},
        {"kickoff return fumbled away",
         1,
         3,
         0,
         60,
         1,
         20,
         25,
         12,
         50,
         0,
         0,
         0,
         false,
         -1,
         {PL(1, kKickReturnerBlock, kr, 1), PL(1, kKickReturnerBlock, kr_yds, 20),
          PL(1, kKickReturnerBlock, kr_long, 20), TEAM(1, fumbles, 1), TEAM(1, fumbles_lost, 1)}},
        {"onside kick counts no return", 1, 1, 0, 12, 20, 3, 50, 1, 50, 0, 0, 0, false, -1, {}},
        {"kickoff touchback counts no return",
         1,
         3,
         0,
         65,
         8,
         0,
         80,
         8,
         50,
         0,
         0,
         0,
         false,
         -1,
         {}},
        {"field goal from the 30 is a 47-yarder",
         2,
         20,
         0,
         30,
         4,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, fg_att, 1), TEAM(0, fg_made, 1), OPP(1, fg_att, 1), OPP(1, fg_made, 1),
          PL(0, kKicker, fg_att, 1), PL(0, kKicker, fg_made, 1), PL(0, kKicker, fg_long, 47)}},
        {"field goal wide right",
         2,
         20,
         0,
         35,
         17,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, fg_att, 1), OPP(1, fg_att, 1), PL(0, kKicker, fg_att, 1)}},
        {"extra point",
         2,
         20,
         0,
         15,
         4,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         -1,
         {PL(0, kKicker, xp_att, 1), PL(0, kKicker, xp_made, 1)}},
        {"extra point blocked",
         2,
         20,
         0,
         15,
         16,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         -1,
         {PL(0, kKicker, xp_att, 1)}},
        {"punt of 45 returned 10 by the first punt returner",
         3,
         19,
         0,
         45,
         7,
         10,
         70,
         1,
         85,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, punts, 1), TEAM(0, punt_yds, 45), OPP(1, punts, 1), OPP(1, punt_yds, 45),
          PL(0, kPunter, punts, 1), PL(0, kPunter, punt_yds, 45), PL(0, kPunter, punt_long, 45),
          PL(1, kPuntReturnerBlock, pr, 1), PL(1, kPuntReturnerBlock, pr_yds, 10),
          PL(1, kPuntReturnerBlock, pr_long, 10)}},
        {"fair catch 15 yards from the receiving goal line",
         3,
         19,
         0,
         40,
         7,
         0,
         85,
         0,
         86,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, punts, 1), TEAM(0, punt_yds, 40), OPP(1, punts, 1), OPP(1, punt_yds, 40),
          PL(0, kPunter, punts, 1), PL(0, kPunter, punt_yds, 40), PL(0, kPunter, punt_long, 40),
          PL(0, kPunter, punts_in20, 1)}},
        {"punt into the end zone",
         3,
         19,
         0,
         50,
         7,
         0,
         80,
         8,
         85,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, punts, 1), TEAM(0, punt_yds, 50), OPP(1, punts, 1), OPP(1, punt_yds, 50),
          PL(0, kPunter, punts, 1), PL(0, kPunter, punt_yds, 50), PL(0, kPunter, punt_long, 50),
          PL(0, kPunter, touchbacks, 1)}},
        {"punt blocked",
         3,
         19,
         0,
         -5,
         15,
         0,
         20,
         0,
         0,
         0,
         0,
         0,
         false,
         -1,
         {TEAM(0, punts, 1), TEAM(0, punt_yds, -5), OPP(1, punts, 1), OPP(1, punt_yds, -5),
          PL(0, kPunter, punts_blocked, 1)}},
        {"a foul wiped the play out (result 0)",
         5,
         4,
         kHbPos,
         25,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kMlbPos,
         {}},
        {"time ran out before the snap (kind 0)",
         0,
         4,
         kHbPos,
         25,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         kMlbPos,
         {}},
    };
    return cases;
}

// Joins the game fixture to the table, so each row runs as a test of its own on a newly set up
// game.
class PlayCounting : public StatsGame, public ::testing::WithParamInterface<PlayCase> {};

// The first byte at which two records differ, as a message.
std::string first_difference(const TeamFullStats_s& a, const TeamFullStats_s& b) {
    // The search goes byte by byte, but the message gives whole words, since the counters are
    // 32-bit values. Equal records give an empty string, which is what the caller expects.
    for (size_t k = 0; k < sizeof a.bytes; ++k) {
        if (a.bytes[k] != b.bytes[k]) {
            int32_t va = 0, vb = 0;
            // Clearing the two low bits rounds down to the start of the word: a difference at byte
            // 14 is reported as the word at 12.
            size_t w = k & ~size_t{3};
            std::memcpy(&va, a.bytes + w, 4);
            std::memcpy(&vb, b.bytes + w, 4);
            return "word at " + std::to_string(w) + ": " + std::to_string(va) + " expected " +
                   std::to_string(vb);
        }
    }
    return {};
}

// Sets up the play from the row, predicts both records, then lets update_stats work on the real
// ones.
TEST_P(PlayCounting, LeavesExactlyTheseCounters) {
    const PlayCase& c = GetParam();
    script(c.kind, c.play, c.carrier, c.yards, c.code);
    // The result fields are narrow signed bytes, hence the casts. The table keeps plain ints, and
    // its values fit.
    game.result.return_yards = static_cast<int8_t>(c.return_yards);
    game.result.return_spot = static_cast<int8_t>(c.return_spot);
    game.result.scoring_code = static_cast<int8_t>(c.scoring);
    game.result.detail_code = static_cast<int8_t>(c.detail);
    game.result.interceptor = static_cast<int8_t>(c.interceptor);
    game.result.pass_thrown = static_cast<int8_t>(c.thrown);
    game.result.sacked = static_cast<int8_t>(c.sacked);
    set_try(c.is_try);
    // tackler is shared state outside the result record, and update_stats may rewrite it, so each
    // row sets it afresh.
    tackler = c.tackler_pos;

    // Taken before the play is counted. Words that the row does not list keep these values and
    // must come out unchanged.
    TeamFullStats_s expected[2] = {game.stats[0], game.stats[1]};
    for (const Word& w : c.words) std::memcpy(expected[w.side].bytes + w.offset, &w.value, 4);
    update_stats(c.kind);
    for (int side = 0; side < 2; ++side) {
        // Both sides are checked even if the row names one, which catches a count credited to the
        // wrong team.
        SCOPED_TRACE("side " + std::to_string(side));
        EXPECT_EQ(first_difference(game.stats[side], expected[side]), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayCounting, ::testing::ValuesIn(play_cases()),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             // Test names may hold letters, digits and underscores and must be
                             // unique. The index in front keeps two similar descriptions apart.
                             // The first row becomes 0_run_of_7__MLB_tackles, where the comma and
                             // the space each turn into an underscore.
                             std::string n;
                             // The cast to unsigned char matters because isalnum is undefined for
                             // negative values of char.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return std::to_string(info.index) + "_" + n;
                         });

// A sack changes its own inputs. The play names the split end as carrier and 14 as tackler, and
// afterwards both hold the values the credit was given to, so code that runs later sees those.
TEST_F(StatsGame, SackRewritesTheTacklerAndTheCarrier) {
    script(6, 12, kSePos, -8, 11);
    game.result.sacked = 1;
    tackler = 14;
    update_stats(6);
    EXPECT_EQ(tackler, 11);              // the rewrite stays for later readers
    EXPECT_EQ(game.offcall.carrier, 0);  // the passer's figure carried the ball
    EXPECT_EQ(game.stats[0].own.rush_att, 0);
    EXPECT_EQ(game.stats[0].own.rush_long, 0);  // a sack never sets a longest rush
}

TEST_F(StatsGame, OvertimeTouchdownIsATouchdown) {
    // An overtime touchdown ends the game: no try is pending afterwards, but
    // the snap was no try either.
    game.quarter = 5;
    // The decision whether the snap was a try cannot be read from this flag alone, because it is 0
    // here after a touchdown.
    game.conversion_pending = 0;
    script(5, 8, kHbPos, 9, 3);
    update_stats(5);
    EXPECT_EQ(game.stats[0].own.rush_td, 1);
    EXPECT_EQ(block(0, kHbSlot).rush_td, 1);
    // 9 yards plus the touchdown mark of 100.
    EXPECT_EQ(game.stats[0].own.rush_long, 109);
}

TEST_F(StatsGame, LongestPlayKeepsTheStoredValueOnATie) {
    // Lengths are compared without the mark. The second run ties at 10 and leaves the stored 10
    // unmarked, although it scored. The third scores on 9 yards and loses to 10, even though 109
    // would be the larger number. Only the 11-yard run moves the value.
    const int runs[][2] = {{10, 1}, {10, 3}, {9, 3}, {3, 1}, {11, 1}};  // yards, result
    const int32_t after[] = {10, 10, 10, 10, 11};
    for (size_t k = 0; k < std::size(runs); ++k) {
        script(5, 4, kHbPos, runs[k][0], runs[k][1]);
        update_stats(5);
        EXPECT_EQ(block(0, kHbSlot).rush_long, after[k]) << "run " << k;
    }
    script(5, 4, kHbPos, 40, 3);  // a longer touchdown takes its mark
    update_stats(5);
    // 40 beats 11, so length and mark are stored together: 40 + 100 = 140.
    EXPECT_EQ(game.stats[0].own.rush_long, 140);
}

// Uses the milestone's notice as a witness. After a play with code 0 it is still 1, and after the
// next play with code 1 it is 0. Pending is marked once, before the first play, so the wiped-out
// play must not use it up.
TEST_F(StatsGame, ResultZeroPostsNoNotices) {
    game.stats[0].milestones[0].notice = 1;
    markGameNoticesPending();
    script(5, 4, kHbPos, 5, 0);
    update_stats(5);
    EXPECT_EQ(game.stats[0].milestones[0].notice, 1);
    script(5, 4, kHbPos, 5, 1);
    update_stats(5);
    EXPECT_EQ(game.stats[0].milestones[0].notice, 0);
}

TEST_F(StatsGame, CarrierOutsideTheLineupCountsOnlyTheTeam) {
    // roles maps the carrier's position to a figure on the field. 40 leads to no player block, so
    // the run has nobody to be credited to.
    game.roles[kHbPos] = 40;  // a figure with no line-up position
    script(5, 4, kHbPos, 5, 1);
    tackler = 45;  // outside the line-up: nobody is credited
    update_stats(5);
    EXPECT_EQ(game.stats[0].own.rush_att, 1);
    // Looks through each block on both sides, because a bad index would more likely credit the
    // wrong player than nobody.
    for (int b = 0; b < kStatBlocks; ++b) {
        EXPECT_EQ(block(0, b).rush_att, 0);
        EXPECT_EQ(block(1, b).tackles, 0);
    }
}

TEST_F(StatsGame, InitStatsBindsOffensiveBlocksByIndex) {
    // Dirties one value of each sort first, since a reset tested on a clean record would pass
    // without doing anything.
    game.stats[0].own.qtr_points[2] = 7;
    game.stats[0].opp.points = 3;
    game.stats[0].own.rush_yds = 55;
    game.stats[0].player[5].rush_yds = 9;
    game.stats[0].player[20].tackles = 4;
    game.stats[0].player[kKickerBlock].fg_long = 50;
    game.call_tally.off_play[1][2][3][4] = 9;
    game.call_tally.new_game_only[1] = 5;
    // Called for side 0 alone, yet the tally belongs to the whole game: the cell dirtied above
    // under side index 1 must be cleared as well. The new_game_only part is left standing.
    init_stats(0, team[0], game.stats[0]);
    const TeamFullStats_s& s = game.stats[0];
    EXPECT_EQ(s.own.qtr_points[2], 7);  // the new game clears the points
    EXPECT_EQ(s.opp.points, 3);
    EXPECT_EQ(s.own.rush_yds, 0);
    EXPECT_EQ(s.player[5].rush_yds, 0);
    EXPECT_EQ(s.player[20].tackles, 0);
    EXPECT_EQ(s.player[kKickerBlock].fg_long, 0);
    // Offensive blocks are tied to players by position in the list: block b takes the index of the
    // team's player b, and its name and roster references are b too. A reordered player list would
    // put the figures under the wrong name.
    for (int b = 0; b < kOffenceBlocks; ++b) {
        EXPECT_EQ(s.player[b].id, team[0].players[b].c.list_idx);
        EXPECT_EQ(s.player[b].name_ref, b);
        EXPECT_EQ(s.player[b].roster_slot, b);
    }
    EXPECT_EQ(game.call_tally.off_play[1][2][3][4], 0);
    EXPECT_EQ(game.call_tally.new_game_only[1], 5);
    // The reset leaves more than zeroes. Streaks and milestones get their starting carry and
    // thresholds back, for the team as well as for the players.
    EXPECT_EQ(s.streaks[kStreakTdQuarters].carry, -1);
    EXPECT_EQ(s.streaks[kStreakTdQuarters].threshold, 8);
    EXPECT_EQ(s.milestones[kMilestoneTakeaways].threshold, 6);
    EXPECT_EQ(s.player[3].milestones[kMilestone4TdPassGames].threshold, 4);
    EXPECT_EQ(s.player[3].milestones[kMilestoneRushYards].threshold, -1);
    EXPECT_EQ(s.player[3].streaks[kStreakPassesNoInt].threshold, 99);
}

TEST_F(StatsGame, SideTotalsAddUpTheTeamWords) {
    // Side 1 is filled and side 0 left alone, so a wrong index would show in the last check.
    TeamFullStats_s& s = game.stats[1];
    s.own.first_downs_rush = 5;
    s.own.first_downs_pass = 9;
    s.own.first_downs_penalty = 2;
    s.own.sacked = 3;
    s.own.pass_int = 2;
    s.own.possession_seconds = 1830;
    side_totals_s t = side_totals(1);
    // 5 by rush, 9 by pass and 2 by penalty make 16. There is no stored total to read.
    EXPECT_EQ(t.first_downs, 16);
    // sacks is taken from own.sacked and interceptions from own.pass_int. Both count what happened
    // to this side's passers, not what its defence achieved.
    EXPECT_EQ(t.sacks, 3);
    EXPECT_EQ(t.interceptions, 2);
    EXPECT_EQ(t.possession_seconds, 1830);
    EXPECT_EQ(side_totals(0).first_downs, 0);
}

// ---- the call tally --------------------------------------------------------

class CallTally : public StatsGame {
  protected:
    // Adds up the raw bytes of the tally, whatever array they belong to. Together with checks of
    // single cells it proves that no other cell moved.
    static int tally_sum() {
        int n = 0;
        for (uint8_t b : game.call_tally.bytes) n += b;
        return n;
    }
};

TEST_F(CallTally, RunCountsOffenceAndDefenceCells) {
    // The sides are turned round on purpose: offensive cells must use index 1 and defensive cells
    // index 0. With possession 0 a mix-up in one of them could go unnoticed.
    game.possession = 1;  // side 1 calls the play, side 0 defends
    game.down = 3;
    game.to_go = 5;  // 3rd and 5: medium
    game.offcall.kind = 5;
    game.offcall.play = 4;
    game.defcall.formation = 3;
    game.defcall.focus = 0;
    game.defcall.coverage = 2;
    game.defcall.shift = 5;
    // Each blitz flag has a cell of its own, so two set flags give two counts and the flags
    // between them stay at zero.
    game.defcall.blitz[0] = 1;
    game.defcall.blitz[3] = 1;
    game.defcall.keys = 2;
    game.defcall.keyed_man = 1;
    update_plays_called();
    const call_tally_s& t = game.call_tally;
    // The indices are side, down - 1, distance class and play. Third down gives 2, 5 yards to go
    // gives class 1, and the play is 4. The defensive arrays share the first three and end in the
    // value called.
    EXPECT_EQ(t.off_play[1][2][1][4], 1);
    EXPECT_EQ(t.def_formation[0][2][1][3], 1);
    EXPECT_EQ(t.def_focus[0][2][1][0], 1);
    EXPECT_EQ(t.def_coverage[0][2][1][2], 1);
    EXPECT_EQ(t.def_shift[0][2][1][5], 1);
    EXPECT_EQ(t.blitz[0][2][1][0], 1);
    EXPECT_EQ(t.blitz[0][2][1][1], 0);
    EXPECT_EQ(t.blitz[0][2][1][3], 1);
    EXPECT_EQ(t.run_keys[0][2], 1);  // keyed man 1: cell 2
    // One offensive play, four defensive settings, two blitzers and one run key: 1 + 4 + 2 + 1 =
    // 8.
    EXPECT_EQ(tally_sum(), 8);
}

TEST_F(CallTally, PassInManCoverageCountsTheDoubleTeam) {
    game.down = 1;
    // 25 yards to go falls in distance class 3, and first down gives index 0.
    game.to_go = 25;  // very long
    game.offcall.kind = 6;
    game.offcall.play = 14;
    game.defcall.focus = 1;
    game.defcall.coverage = 0;
    game.defcall.keyed_man = 5;
    update_plays_called();
    EXPECT_EQ(game.call_tally.off_play[0][0][3][14], 1);
    // Counted for the defending side 1, with the keyed man as the cell. Unlike the run keys above,
    // his number is used as it is.
    EXPECT_EQ(game.call_tally.double_team[1][5], 1);
}

TEST_F(CallTally, CellsWrapAt256) {
    game.offcall.kind = 5;
    game.offcall.play = 0;
    // The cells are unsigned bytes, so one more count takes 255 to 0. Totals read from the tally
    // are therefore counts modulo 256.
    game.call_tally.off_play[0][0][1][0] = 255;
    update_plays_called();
    EXPECT_EQ(game.call_tally.off_play[0][0][1][0], 0);
}

TEST_F(CallTally, KicksCountOnlyTheirFakes) {
    struct Case {
        int kind, play, fake_punts, fake_fgs;
    };
    // The play number tells a fake from a kick: with kind 3 play 19 is the punt and play 9 a fake,
    // with kind 2 play 20 is the kick and play 13 a fake. A kickoff counts nothing.
    const Case cases[] = {{3, 19, 0, 0}, {3, 9, 1, 0}, {2, 20, 0, 0}, {2, 13, 0, 1}, {1, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.play));
        // Cleared for each case, because the sum below would otherwise include the fakes of
        // earlier ones.
        game.call_tally = call_tally_s{};
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        update_plays_called();
        EXPECT_EQ(game.call_tally.fakes[0][0], c.fake_punts);
        EXPECT_EQ(game.call_tally.fakes[1][0], c.fake_fgs);
        // A fake counts in its own cell and nowhere else. It adds nothing to off_play or to the
        // defensive arrays.
        EXPECT_EQ(tally_sum(), c.fake_punts + c.fake_fgs);
    }
}

TEST_F(CallTally, HailMaryAndHigherPlaysAreNotTallied) {
    game.offcall.kind = 6;
    // Play 18 is the first one left out, and the list goes on above it. -1 would index in front of
    // the array, so it must be turned away too.
    for (int play : {18, 19, 22, -1}) {
        game.offcall.play = static_cast<int8_t>(play);
        update_plays_called();
    }
    // Zero over the whole tally means the defence's call is skipped along with the play.
    EXPECT_EQ(tally_sum(), 0);
}

}  // namespace
}  // namespace kvtest
