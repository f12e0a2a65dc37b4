// Whole games between computer-coached teams of the shipped league: every
// pairing finishes, scores add up, seeds repeat, and every call the coach
// commits keeps the call rules.
#include <cstring>
#include <set>
#include <sstream>

#include "core/core_hooks.h"
#include "core/sha256.h"
#include "playcalling/call_tables.h"
#include "playcalling/coach_fixture.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

using namespace kvtest;

namespace {

// Plays a game stays within (kickoffs and tries included).
constexpr int kMaxPlays = 400;

// Takes the summary g but also reads the global game, so it has to run before another game is
// played over that record. The score is checked against the drives' points and against each side's
// own points, so points credited in one place and missed in another show up.
void expect_sound_game(const computer_game_s& g) {
    EXPECT_TRUE(g.finished);
    EXPECT_FALSE(dispatcher_stalled);
    EXPECT_GE(g.quarters, 4);
    EXPECT_GT(g.plays, 20);  // five-minute quarters included
    EXPECT_LE(g.plays, kMaxPlays);
    // The score is the sum of the drives' points.
    int drive_points = 0;
    for (const drive_s& d : game.drives) drive_points += d.points;
    EXPECT_EQ(drive_points, g.score[0] + g.score[1]);
    EXPECT_EQ(g.score[0], game.stats[0].own.points);
    EXPECT_EQ(g.score[1], game.stats[1].own.points);
    // A tie stands only after overtime.
    if (g.score[0] == g.score[1]) {
        EXPECT_GE(g.quarters, 5);
    }
}

class WholeGames : public CoachFixture, public ::testing::WithParamInterface<int> {};

// Every home team against each of the 31 others, once.
TEST_P(WholeGames, EveryPairingFinishes) {
    const int home = GetParam();
    for (int visitor = 0; visitor < kNumTeams; ++visitor) {
        if (visitor == home) continue;
        SCOPED_TRACE(testing::Message() << home << " v " << visitor);
        computer_game_options_s o;
        // Each ordered pairing gets its own seed: the visitor stays below 32, so home 2 against
        // visitor 5 plays seed 1069 and no other pair shares it.
        o.seed = static_cast<uint32_t>(1000 + 32 * home + visitor);
        o.home = home;
        o.visitor = visitor;
        expect_sound_game(play(o));
    }
}
INSTANTIATE_TEST_SUITE_P(Homes, WholeGames, ::testing::Range(0, kNumTeams));

class ManySeeds : public CoachFixture, public ::testing::WithParamInterface<int> {};

// 500 seeds on two pairings, in blocks of 50; every game a different one.
TEST_P(ManySeeds, FiveHundredSeeds) {
    const int block = GetParam();
    std::set<std::string> records;
    for (int pairing = 0; pairing < 2; ++pairing) {
        for (int k = 0; k < 50; ++k) {
            computer_game_options_s o;
            // Block 0 covers seeds 1 to 50 and block 9 covers 451 to 500, so the ten blocks meet
            // without overlap. Both pairings use the same seeds.
            o.seed = static_cast<uint32_t>(50 * block + k + 1);
            o.home = pairing == 0 ? 7 : 30;
            o.visitor = pairing == 0 ? 19 : 2;
            o.quarter_length = k % 4;
            SCOPED_TRACE(testing::Message() << "seed " << o.seed << " pairing " << pairing);
            expect_sound_game(play(o));
            // The hash covers the bytes of the whole record and is taken before the next game
            // overwrites it. Two games ending in identical records would collapse into one entry
            // and leave the set below 100. The set belongs to one block, so games of different
            // blocks are not compared.
            records.insert(sha256_hex(&game, sizeof game));
        }
    }
    EXPECT_EQ(records.size(), 100u);
}
INSTANTIATE_TEST_SUITE_P(Blocks, ManySeeds, ::testing::Range(0, 10));

class KickoffSituation : public CoachFixture {};

// Every kickoff of a game is shown as 1st and 10, the ones after a missed
// or failed try included, at every quarter length and calling level.
TEST_F(KickoffSituation, EveryKickoffIsFirstAndTen) {
    int kickoffs = 0;
    for (int k = 0; k < 16; ++k) {
        computer_game_options_s o;
        o.seed = static_cast<uint32_t>(13 + k);
        o.home = (3 * k) % kNumTeams;
        // Five teams on from home, modulo the team count, so no team meets itself: k = 15 gives
        // home 13 and visitor 18.
        o.visitor = (3 * k + 5) % kNumTeams;
        o.quarter_length = k % 4;
        o.casual = k % 2 == 1;
        std::vector<play_log_s> log;
        play(o, &log);
        for (size_t i = 0; i < log.size(); ++i) {
            const play_log_s& p = log[i];
            // A kick taken again after a foul keeps the foul's enforcement.
            if (p.kind != kKindKickoff || (i > 0 && log[i - 1].kind == kKindKickoff)) continue;
            ++kickoffs;
            if (p.down != 1 || p.to_go != 10)
                ADD_FAILURE() << "seed " << o.seed << " Q" << p.quarter << " " << p.clock
                              << ": kickoff at " << p.down << " & " << p.to_go;
        }
    }
    // Without a floor on the count, logs holding no kickoffs would pass.
    EXPECT_GT(kickoffs, 100);
}

class GameRecordTest : public CoachFixture {};

TEST_F(GameRecordTest, SameSeedSameGameDifferentSeedDifferentGame) {
    computer_game_options_s o;
    o.seed = 424242;
    o.home = 12;
    o.visitor = 21;
    std::vector<play_log_s> first, again, other;
    play(o, &first);
    // The hash must be taken now, because the next play call reuses the global record.
    const std::string a = sha256_hex(&game, sizeof game);
    play(o, &again);
    EXPECT_EQ(sha256_hex(&game, sizeof game), a);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].lines[0], again[i].lines[0]) << i;
    o.seed = 424243;
    play(o, &other);
    EXPECT_NE(sha256_hex(&game, sizeof game), a);
    bool differs = first.size() != other.size();
    for (size_t i = 0; !differs && i < first.size(); ++i)
        differs = first[i].lines[0] != other[i].lines[0];
    EXPECT_TRUE(differs);
}

// ---------------------------------------------------------------------------
// The rules, call by call

std::vector<std::string> g_faults;

// Relies on the one-back formations having consecutive codes from kFormOneBack to kFormPistol,
// both ends included.
bool one_back(int f) {
    return f >= kFormOneBack && f <= kFormPistol;
}
bool shotgun(int f) {
    return f == kFormShotgun || f == kFormShotgun4WR || f == kFormNoBack;
}

// Tells whether the man in this slot is kept in to block. The slot's role picks the flag, so a
// role other than 1, 2, 5 or 23 gives false, and on plays other than the Medium and Long Pass the
// flags are ignored.
bool blocks(const play_display_s& pd, const offcall_s& o, int slot) {
    if (o.play != kPlayMediumPass && o.play != kPlayLongPass) return false;
    switch (pd.roles[slot]) {
        case 1:
            return o.hb_blocks != 0;
        case 2:
            return o.fb_blocks != 0;
        case 5:
            return o.te_blocks != 0;
        case 23:
            return o.te2_blocks != 0;
        default:
            return false;
    }
}

// Returns the slots that may carry or receive the ball. A one-back formation moves slot 2 from the
// backs to the receivers: it leaves the Draw's set, {0, 1} instead of {0, 1, 2}, and joins the
// Reverse's, {2, 3, 4, 5} instead of {3, 4, 5}.
std::set<int> allowed_carriers(const offcall_s& o) {
    const bool ob = one_back(o.formation);
    switch (o.play) {
        case kPlayKneel:
            return {0};
        case kPlayReverse:
            return ob ? std::set<int>{2, 3, 4, 5} : std::set<int>{3, 4, 5};
        case kPlayPlunge:
        case kPlayDraw:
            return ob ? std::set<int>{0, 1} : std::set<int>{0, 1, 2};
        case kPlayScreen:
            return ob ? std::set<int>{1} : std::set<int>{1, 2};
        case kPlayHBPass:
            return shotgun(o.formation) ? std::set<int>{0, 2, 3, 4, 5} : std::set<int>{2, 3, 4, 5};
        case kPlayFleaFlicker:
            return ob ? std::set<int>{2, 3, 4, 5} : std::set<int>{3, 4, 5};
        default:
            // Plays with a rule of their own were handled above, so the codes left up to
            // kPlayQBOption are ordinary runs for the backs; higher codes are passes open to slots
            // 1 to 5.
            if (o.play <= kPlayQBOption) return ob ? std::set<int>{1} : std::set<int>{1, 2};
            return {1, 2, 3, 4, 5};
    }
}

// Describes the live call, which for a scrimmage play may differ from the committed call being
// judged. The int braces make byte-sized fields print as numbers, not characters.
void fault(const std::string& what) {
    const play_display_s& pd = game.play_display;
    std::ostringstream s;
    s << what << " (q" << int{pd.quarter} << " " << pd.clock << "s, play " << int{pd.offcall.play}
      << " formation " << int{pd.offcall.formation} << " carrier " << int{pd.offcall.carrier}
      << ", defence " << int{pd.defcall.formation} << "/" << int{pd.defcall.focus} << "/"
      << int{pd.defcall.coverage} << ")";
    // Faults past the twentieth are dropped, which bounds the output when one rule breaks in many
    // plays.
    if (g_faults.size() < 20) g_faults.push_back(s.str());
}

// Kickoffs, punts and field goals return early, since the formation and carrier checks do not
// apply to them. Runs and passes share the checks in the middle, and the route checks at the end
// are for passes alone.
void check_offence(const play_display_s& pd, const offcall_s& o) {
    const int p = o.play;
    switch (o.kind) {
        case kKindKickoff:
            if (p < 1 || p > 3) fault("kickoff type");
            return;
        case kKindFieldGoal:
        case kKindPunt:
            // A fake run goes as the Sweep Rt, a fake pass as the Medium Pass.
            if (p != (o.kind == kKindPunt ? kPlayPunt : kPlayFieldGoal) && p != kPlaySweepRt &&
                p != kPlayMediumPass)
                fault("kick play");
            return;
        case kKindRun:
            if (p < 0 || p > kPlayQBOption) fault("run kind with a pass play");
            break;
        case kKindPass:
            if (p < kPlayShortPass || p > kPlayHailMary) fault("pass kind with a run play");
            break;
        default:
            fault("kind");
            return;
    }
    if (o.formation < 0 || o.formation > kFormTrips) fault("the computer's formation");
    if (o.strength != kStrengthRight && o.strength != kStrengthLeft) fault("strength");
    if (incompatibleOffcall(&o)) fault("play does not fit the formation");
    if (allowed_carriers(o).count(o.carrier) == 0) fault("carrier not among the allowed");
    if (o.kind != kKindPass) return;
    if (blocks(pd, o, o.carrier)) fault("receiver stays in to block");
    // The coach's routes are the route codes (its deep adjustments may give
    // a back a route no list offers him); the Screen and Hot routes only as
    // the play sets them, the Shovel only for the receiver.
    for (int slot = 1; slot <= 5; ++slot) {
        // On the HB Pass slot 1 is exempt from the route checks; it is also missing from that
        // play's allowed receivers.
        if (slot == 1 && p == kPlayHBPass) continue;
        // routes has no entry for slot 0, so slot 1 reads routes[0] and slot 5 reads routes[4].
        const int r = o.routes[slot - 1];
        if (p == kPlayHailMary) {
            if (r != kRouteOutAndUp && r != kRouteFly && r != kRoutePost) fault("Hail Mary route");
            continue;
        }
        if (r < 0 || r >= kNumRoutes) fault("route code " + std::to_string(r));
        if (r == kRouteScreen && (p != kPlayScreen || slot != o.carrier))
            fault("a Screen route off the screen");
        if (r == kRouteHot && (p != kPlayLongPass || slot != 1 || o.hot_receiver == 0))
            fault("a Hot route off the hot read");
        if (r == kRouteShovel && slot != o.carrier)
            fault("a Shovel for a man who is not the receiver");
    }
}

// Kickoffs are not checked, and punts and field goals only for their formation; the other rules
// concern scrimmage plays.
void check_defence(const play_display_s& pd, bool casual) {
    const defcall_s& d = pd.defcall;
    const int kind = pd.offcall.kind;
    if (kind == kKindKickoff) return;
    if (kind == kKindPunt || kind == kKindFieldGoal) {
        if (d.formation != (kind == kKindPunt ? kDefPuntReturn : kDefFieldGoal))
            fault("kick defence formation");
        return;
    }
    if (d.formation < 0 || d.formation > kDefGoalLine) fault("defensive formation");
    if (d.focus != kFocusRun && d.focus != kFocusPass) fault("focus");
    if (d.coverage < 0 || d.coverage > 2 || d.shift < 0 || d.shift > 5 || d.keys < 0 || d.keys > 2)
        fault("defensive byte out of range");
    bool blitz = false;
    for (int8_t b : d.blitz) blitz = blitz || b != 0;
    if (blitz && d.coverage != kCoverMan) fault("blitzers outside man coverage");
    if (d.formation == kDefPrevent && (d.focus != kFocusPass || d.coverage != kCoverThreeDeep))
        fault("Prevent without Pass focus and the 3-deep zone");
    // Here a blitz is a fault even in man coverage, which the earlier blitz rule would allow.
    if ((d.formation == kDefShortYardage || d.formation == kDefGoalLine) &&
        (d.focus != kFocusRun || d.coverage != kCoverMan || blitz))
        fault("short-yardage front with a pass focus, a zone or a blitz");
    if ((d.formation == kDefThreeFour || d.formation == kDefPrevent ||
         d.formation == kDefShortYardage || d.formation == kDefGoalLine) &&
        d.shift != kShiftNormal)
        fault("a shift where the line cannot shift");
    if (casual) {
        bool preset = false;
        // A match needs formation, focus, coverage and shift from the same preset; keys and
        // blitzers are not compared.
        for (const def_strategy_s& s : defensiveStrategy)
            preset = preset || (s.formation == d.formation && s.focus == d.focus &&
                                s.coverage == d.coverage && s.shift == d.shift);
        if (!preset) fault("a casual computer defence that is no preset");
    }
}

// Global because the play_resolved hook calls check_play without arguments; the test sets it
// before the first game.
bool g_casual = false;

void check_play() {
    const play_display_s& pd = game.play_display;
    if (pd.kind == 0) return;  // the clock ran out before the snap
    // The resolution moves the ball (a scramble, a check-down) in the live
    // call; a scrimmage call as committed is the side's last call.
    const int kind = pd.offcall.kind;
    const bool scrimmage = kind == kKindRun || kind == kKindPass;
    check_offence(pd, scrimmage ? game.team_offcall[pd.offense_side != 0 ? 1 : 0] : pd.offcall);
    check_defence(pd, g_casual);
}

class CallRules : public CoachFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CallRules, EveryComputerCallKeepsTheRules) {
    g_casual = GetParam();
    // g_faults outlives a test, so faults from the other calling level must be cleared first.
    g_faults.clear();
    for (int k = 0; k < 60; ++k) {
        computer_game_options_s o;
        o.seed = static_cast<uint32_t>(9000 + k);
        o.home = k % kNumTeams;
        o.visitor = (k * 7 + 3) % kNumTeams;
        if (o.visitor == o.home) o.visitor = (o.home + 1) % kNumTeams;
        o.casual = g_casual;
        // Drops the saves left by the game before; remove just returns false when the path does
        // not exist.
        std::filesystem::remove(dir_.path() / "exhibition_saves");
        start_computer_game(o);
        // The hook is set for this one game and cleared afterwards, so that later tests do not run
        // check_play.
        core_hooks.play_resolved = check_play;
        computer_game_s g = finish_computer_game();
        core_hooks.play_resolved = nullptr;
        EXPECT_TRUE(g.finished);
    }
    for (const std::string& f : g_faults) ADD_FAILURE() << f;
}
INSTANTIATE_TEST_SUITE_P(HardCoreAndCasual, CallRules, ::testing::Values(false, true));

}  // namespace
