/*
 * Drives render_play through a single down and checks what it leaves in the shared global game
 * record: clock, state stack, result texts, fouls and the play display record. The tests set the
 * situation and the offensive call on top of the fixture, call render_play once, or once per seed,
 * and then read game. Because that record is global, looping tests call SetUp again before each
 * round so nothing leaks from the previous play. Outcomes that depend on random draws are searched
 * for over a range of seeds, and counters prove that the wanted cases really came up.
 */
#include "core/play_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/penalties.h"
#include "core/play_rules_fixture.h"
#include "core/tackles.h"

namespace {

using kvtest::PlayRulesTest;

/// A play about to be resolved: both calls committed, PLAYSTATE on top,
/// every rating 5.
class PlayStateTest : public PlayRulesTest {
  protected:
    // The base SetUp has to run first, since it builds the teams and the clock that the lines
    // below partly override. Tests also call this directly inside their loops, so it must be able
    // to restore the starting position any number of times.
    void SetUp() override {
        PlayRulesTest::SetUp();
        for (int side = 0; side < 2; ++side) {
            uint8_t* h = reinterpret_cast<uint8_t*>(&team[side]);
            // Ratings are written by raw byte offset into the team and player records, not by
            // field name. The ranges are therefore tied to the record layout: if a field is
            // inserted or moved, these offsets must move with it, or other fields get the value 5.
            for (int b = 39; b <= 48; ++b) h[b] = 5;
            h[234] = 5;
            h[235] = 5;
            for (player_s& p : team[side].players) {
                uint8_t* pb = reinterpret_cast<uint8_t*>(&p);
                for (int b = 72; b <= 109; ++b) pb[b] = 5;
            }
        }
        game.quarter = 2;
        game.clock = 600;
        // PLAYSTATE is the only entry, so the stacks expected later, such as OCSTATE with PENSTATE
        // above it, show that the play replaced it and did not just push on top.
        set_stack({PLAYSTATE});
    }

    std::string lines() const {
        return std::string(game.result_text[0]) + " | " + game.result_text[1];
    }

    /// The calls' tally is untouched.
    bool tally_untouched() const {
        for (uint8_t b : game.call_tally.bytes) {
            if (b != 0) return false;
        }
        return true;
    }

    // Sets random_seed and not random_state, because render_play starts its draws from the stored
    // seed; a given seed thus replays the same play.
    void sweep(uint32_t seed) {
        game.random_seed = seed;
        game.offcall.kind = kKindRun;
        game.offcall.play = 8;  // Sweep Lt
        game.offcall.carrier = 1;
    }
};

// A running clock (2) lets the huddle use up the 20 seconds left, so the quarter ends before the
// snap. The display keeps the moment before that, quarter 1 at 20 seconds, while the game itself
// has already moved on to quarter 2 at 900.
TEST_F(PlayStateTest, AHuddleThatRunsOutTheClockIsNoPlay) {
    game.quarter = 1;
    game.clock = 20;
    game.clock_running = 2;
    EXPECT_EQ(render_play(), QTRSTATE);
    EXPECT_EQ(lines(), "TIME EXPIRED | END OF THE QUARTER");
    const play_display_s& pd = game.play_display;
    EXPECT_EQ(pd.kind, 0);
    EXPECT_EQ(pd.clock_stop, 21);
    EXPECT_EQ(pd.quarter, 1);
    EXPECT_EQ(pd.clock, 20);
    EXPECT_EQ(pd.injury, 0);
    // 22 is the value the fixture puts there, so finding it again means no foul was written.
    EXPECT_EQ(game.result.penalty[3], 22);
    EXPECT_EQ(game.injury.state, 0);
    EXPECT_EQ(game.stats[0].own.rush_att, 0);
    EXPECT_TRUE(tally_untouched());
    EXPECT_EQ(stack(), (Stack{OCSTATE, QTRSTATE}));
    EXPECT_EQ(game.quarter, 2);
    EXPECT_EQ(game.clock, 900);
    EXPECT_EQ(frames_computed, 0);
    EXPECT_EQ(game.animation_state, 1);
}

TEST_F(PlayStateTest, TheTwoMinuteWarningBeforeTheSnapIsNoPlay) {
    game.quarter = 4;
    game.clock = 125;
    game.clock_running = 2;
    EXPECT_EQ(render_play(), TWOMINSTATE);
    // The huddle takes the clock from 125 down to exactly 120 and no further; ball and down stay
    // as they were.
    EXPECT_EQ(game.clock, 120);
    EXPECT_EQ(game.play_display.kind, 0);
    EXPECT_EQ(game.play_display.clock_stop, 19);
    EXPECT_EQ(lines(), "TIME EXPIRED | TWO MINUTE WARNING");
    EXPECT_EQ(stack(), (Stack{OCSTATE, TWOMINSTATE}));
    EXPECT_EQ(game.ball_on, 30);
    EXPECT_EQ(game.down, 1);
}

// High penalty rates and sixty seeds give a foul or an injury many chances to appear. The pending
// conversion is what makes the play a try: render_play clears that flag, records the try in
// last_play_was_try and turns off the running clock it was given.
TEST_F(PlayStateTest, ATryNeverRunsTheClockDrawsAFoulOrInjuresAnyone) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        team[0].h.penalty_pct = 12;
        team[1].h.penalty_pct = 12;
        game.conversion_pending = 1;
        game.clock_running = 2;
        game.clock = 300;
        game.ball_on = 98;
        game.to_go = 2;
        game.random_seed = seed;
        // Even seeds call play 5 and odd seeds play 0, so two different calls are covered.
        game.offcall.play = static_cast<int8_t>(seed % 2 == 0 ? 5 : 0);
        render_play();
        EXPECT_EQ(game.clock, 300);
        EXPECT_EQ(game.time_used, 0);
        EXPECT_EQ(game.clock_running, 0);
        EXPECT_EQ(game.result.penalty[3], 22);
        EXPECT_EQ(game.injury.state, 0);
        EXPECT_EQ(game.last_play_was_try, 1);
        EXPECT_EQ(game.play_display.is_try, 1);
        EXPECT_EQ(game.conversion_pending, 0);
        EXPECT_TRUE(tally_untouched());
    }
}

// An ordinary play that ends out of bounds stops the clock inside the last
// 5 minutes of the game and the last 2 of the half; elsewhere the clock
// restarts on the referee's signal. In bounds it keeps running.
TEST_F(PlayStateTest, OutOfBoundsStopsTheClockLateInAHalf) {
    struct Window {
        int quarter, limit;
    };
    // A limit of 0 means the quarter has no late window. The third quarter then starts from 400,
    // and only the in-bounds and restarted counts are required.
    for (Window w : {Window{4, 300}, Window{2, 120}, Window{3, 0}}) {
        SCOPED_TRACE(w.quarter);
        int stopped = 0, restarted = 0, in_bounds = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            SetUp();
            sweep(seed);
            game.quarter = static_cast<int16_t>(w.quarter);
            // The offset runs from -2 to 11, so snaps fall on both sides of the limit. In the 4th
            // quarter, seed 14 gives 298 and seed 13 gives 311.
            game.clock = static_cast<int16_t>((w.limit > 0 ? w.limit : 400) +
                                              static_cast<int>(seed % 14) - 2);
            game.clock_running = 0;  // no huddle: the snap comes at this clock
            render_play();
            const result_s& r = game.result;
            // Scores, fouls, changes of possession and the two-minute warning are filtered out, as
            // the clock rule under test is only claimed for ordinary plays.
            bool ordinary = (r.result_code == kResultGain || r.result_code == kResultFumbleKept ||
                             r.result_code == kResultLoss) &&
                            r.penalty[0] == 0 && r.scoring_code == kScoringNone &&
                            game.possession == 0 && game.two_minute_warning == 0;
            if (!ordinary) continue;
            if (r.out_of_bounds == 0) {
                ++in_bounds;
                EXPECT_EQ(game.clock_running, 2);
            } else if (game.clock < w.limit) {
                // The comparison uses the clock left after the play, not the one at the snap: a
                // snap at 303 that leaves 297 counts as inside the window.
                ++stopped;
                EXPECT_EQ(game.clock_running, 0) << "clock " << game.clock;
            } else {
                ++restarted;
                EXPECT_EQ(game.clock_running, 1) << "clock " << game.clock;
            }
        }
        // Without these counts the test would pass even if every seed had been skipped.
        EXPECT_GT(in_bounds, 0);
        EXPECT_GT(restarted, 0);
        if (w.limit > 0) {
            EXPECT_GT(stopped, 0);
        }
    }
}

TEST_F(PlayStateTest, AFakePuntIsShownAsTheRunOrThePassItBecame) {
    struct Case {
        int8_t play;
        int shown;
    };
    for (Case c : {Case{9, kKindRun}, Case{13, kKindPass}}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << int(c.play) << " seed " << seed);
            SetUp();
            game.random_seed = seed;
            game.offcall.kind = kKindPunt;
            game.offcall.play = c.play;
            game.offcall.carrier = c.play == 9 ? 0 : 3;
            // Place 1 gets player 7 in place of the default 1, so the display check can tell whose
            // slot was copied. The swap into place 0 lasts only for the play.
            game.lineup[0][1] = 7;
            game.clock_running = 0;
            render_play();
            EXPECT_EQ(game.play_display.kind, c.shown);
            EXPECT_EQ(game.play_display.lineup[0][0], 7);  // the man in place 1 took the snap
            if (game.injury.state == 0) {
                EXPECT_EQ(game.lineup[0][0], 0);  // the quarterback is back
            }
        }
    }
}

TEST_F(PlayStateTest, AFakeFieldGoalIsMarked) {
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = 13;
    game.offcall.carrier = 3;
    game.clock_running = 0;
    render_play();
    EXPECT_EQ(game.play_display.fake_field_goal, 1);
    EXPECT_EQ(game.play_display.kind, kKindPass);
    EXPECT_EQ(game.play_display.lineup[0][0], 1);  // the second quarterback holds
}

// The first run starts with random_state at 1, the second with 99999, both from seed 4242. Equal
// results show that draws made between plays cannot change the next one. Afterwards the final
// generator state becomes the stored seed, so consecutive plays chain on.
TEST_F(PlayStateTest, EachPlayStartsFromTheStoredSeed) {
    game.random_seed = 4242;
    game.random_state = 1;
    const game_s before = game;
    render_play();
    const game_s first = game;
    EXPECT_EQ(game.play_display.seed, game.random_state);
    EXPECT_EQ(game.random_seed, game.random_state);
    game = before;
    game.random_state = 99999;  // draws made between the plays
    render_play();
    // Whole buffers are compared, so bytes after a text's terminator must match too.
    EXPECT_EQ(std::memcmp(&game.result, &first.result, sizeof game.result), 0);
    EXPECT_EQ(std::memcmp(game.result_text, first.result_text, sizeof game.result_text), 0);
    EXPECT_EQ(game.random_seed, first.random_seed);
}

TEST_F(PlayStateTest, LastPlayModeNeverAddsTime) {
    // With 3 seconds left the clock is not run down to 4; the timeout called
    // in last-play mode is taken when the offence has one.
    for (int timeouts : {1, 0}) {
        SCOPED_TRACE(timeouts);
        SetUp();
        game.quarter = 4;
        game.clock = 3;
        game.clock_running = 2;
        game.last_play_mode = 1;
        game.clock_option = 3;
        game.timeouts[0] = static_cast<int16_t>(timeouts);
        render_play();
        EXPECT_EQ(game.play_display.clock, 3);
        // With one timeout the offence spends it, 1 to 0; with none it stays at 0. Both rounds
        // therefore show 0 x 10 + 3.
        EXPECT_EQ(game.play_display.timeouts, 3);  // home 0 x 10 + visitor 3
        EXPECT_EQ(game.last_play_mode, 0);
    }
}

TEST_F(PlayStateTest, LastPlayModeRunsTheClockDown) {
    game.quarter = 4;
    game.clock = 40;
    game.clock_running = 2;
    game.last_play_mode = 1;
    render_play();
    // The display holds the clock at the snap, here run down from 40 to 4.
    EXPECT_EQ(game.play_display.clock, 4);
}

// A kick at 500 clears the first-possession flag, while a kickoff at 900, the full quarter, leaves
// it set.
TEST_F(PlayStateTest, OvertimeKicksEndTheFirstPossession) {
    struct Case {
        int8_t kind, play;
        int clock;
        uint8_t after;
    };
    for (Case c : {Case{kKindKickoff, 3, 500, 0}, Case{kKindPunt, 19, 500, 0},
                   Case{kKindKickoff, 3, 900, 1}}) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " at " << c.clock);
        SetUp();
        game.quarter = 5;
        game.clock = static_cast<int16_t>(c.clock);
        game.clock_running = 0;
        game.offcall.kind = c.kind;
        game.offcall.play = c.play;
        game.overtime_first_possession = 1;
        game.ball_on = c.kind == kKindKickoff ? 35 : 30;
        render_play();
        // An onside kick that is kept and a blocked punt are left out, so the flag is not checked
        // for them.
        if (game.result.result_code != kResultOnsideKept &&
            game.result.result_code != kResultPuntBlocked) {
            EXPECT_EQ(game.overtime_first_possession, c.after);
        }
    }
}

// Fouls that stop the down before or around the snap: offsetting fouls
// replay it from the same spot, a dead-ball foul moves the ball first. Both
// leave the decision state on top and count no play.
TEST_F(PlayStateTest, OffsettingAndDeadBallFoulsReplayTheDown) {
    int offsetting_seen = 0, dead_ball_seen = 0;
    // The search stops once three fouls of each kind are seen; the cap of 3000 seeds keeps it
    // finite, and the counts after the loop fail if it was reached too early.
    for (uint32_t seed = 1; seed <= 3000 && (offsetting_seen < 3 || dead_ball_seen < 3); ++seed) {
        SetUp();
        sweep(seed);
        team[0].h.penalty_pct = 12;
        team[1].h.penalty_pct = 12;
        game.down = 2;
        game.to_go = 6;
        game.clock_running = 0;
        render_play();
        const result_s& r = game.result;
        if (r.penalty[0] == 2) {
            SCOPED_TRACE(seed);
            ++offsetting_seen;
            EXPECT_EQ(r.result_code, kResultNone);
            EXPECT_EQ(game.ball_on, 30);
            EXPECT_EQ(game.down, 2);
            EXPECT_EQ(game.to_go, 6);
            EXPECT_EQ(game.penalty_accepted_outcome[1], 30);
            EXPECT_EQ(stack(), (Stack{OCSTATE, PENSTATE}));
        } else if (r.penalty[0] == 1) {
            SCOPED_TRACE(seed);
            ++dead_ball_seen;
            EXPECT_EQ(r.result_code, kResultNone);
            EXPECT_EQ(lines(), "DEAD BALL FOUL | NO PLAY");
            EXPECT_EQ(game.down, 2);
            // Encroachment moves the ball forward five yards, 30 to 35; the other dead-ball fouls
            // move it back to 25. The down stays 2nd in both cases.
            EXPECT_EQ(game.ball_on, r.penalty[3] == kPenEncroachment ? 35 : 25);
            EXPECT_EQ(game.play_display.injury, 0);
            EXPECT_EQ(game.stats[0].own.rush_att, 0);
            EXPECT_EQ(stack(), (Stack{OCSTATE, PENSTATE}));
        }
    }
    EXPECT_GE(offsetting_seen, 3);
    EXPECT_GE(dead_ball_seen, 3);
}

// Each input gets a distinctive value so that a mixed-up field shows. Timeouts are packed as home
// x 10 + visitor, so 2 and 1 read 21, and the stopped clock keeps the 600 seconds unchanged up to
// the snap.
TEST_F(PlayStateTest, ThePlayDisplayRecordHoldsTheSnap) {
    game.clock_running = 0;
    game.lateral_spot = 91;
    game.field_direction = 1;
    game.down = 3;
    game.to_go = 7;
    game.timeouts[0] = 2;
    game.timeouts[1] = 1;
    game.offcall.play = 16;  // HB Pass: the halfback throws
    game.offcall.kind = kKindPass;
    game.offcall.carrier = 3;
    render_play();
    const play_display_s& pd = game.play_display;
    EXPECT_EQ(pd.ball_spot, 30);
    EXPECT_EQ(pd.lateral_spot, 91);
    EXPECT_EQ(pd.clock, 600);
    EXPECT_EQ(pd.quarter, 2);
    EXPECT_EQ(pd.down, 3);
    EXPECT_EQ(pd.to_go, 7);
    EXPECT_EQ(pd.direction, 1);
    EXPECT_EQ(pd.offense_side, 0);
    EXPECT_EQ(pd.passer_slot, 2);
    EXPECT_EQ(pd.timeouts, 21);
    EXPECT_EQ(pd.kickoff_spot, 35);
    EXPECT_EQ(pd.clock_running, 0);
    EXPECT_EQ(pd.defcall.coverage, 1);
    EXPECT_EQ(std::memcmp(pd.roles, game.roles, sizeof pd.roles), 0);
    result_s copy;
    // The display carries the result as a byte copy, which is read back through a typed record
    // before its code is compared.
    std::memcpy(&copy, pd.result, sizeof copy);
    EXPECT_EQ(copy.result_code, game.result.result_code);
}

}  // namespace
