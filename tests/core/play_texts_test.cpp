/*
 * Checks the two result lines that describe_the_play writes for a finished play. A test's edit
 * changes a default play held in game.play_display and a local result_s, often through helpers
 * such as gain or pass that set the fields belonging together. describe then puts the result into
 * the record, runs the routine and returns both lines joined by " | ". The large table is compared
 * as one block with a golden file, and the other tests compare literal strings. Both lines hold
 * "stale" before the call, so a line the routine leaves alone shows up in the returned text.
 */
#include "core/play_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/play_rules_fixture.h"
#include "support/test_support.h"

namespace {

using kvtest::PlayRulesTest;

/// A play as the play-display record keeps it, before the text is written.
struct Shown {
    // Both members are references, so an edit that takes Shown by value still changes the caller's
    // record and result.
    play_display_s& pd;
    result_s& r;
};

// describe renews only the play-display record, the result and the two lines. Scores, names and
// game.time_used keep what an earlier edit or test step gave them, so calls within one test can
// build on each other.
class PlayTextTest : public PlayRulesTest {
  protected:
    /// Describes a play: the home side runs from its own 30 in the 1st
    /// quarter unless `edit` says otherwise; returns "line 0 | line 1".
    std::string describe(const std::function<void(Shown)>& edit) {
        play_display_s& pd = game.play_display;
        // Clears the whole record first, so no field set by the previous edit, such as is_try,
        // leaks into this play.
        pd = play_display_s{};
        pd.kind = kKindRun;
        pd.offense_side = 0;
        pd.ball_spot = 30;
        pd.quarter = 1;
        pd.clock = 600;
        pd.carrier_slot = 2;
        pd.passer_slot = 0;
        pd.offcall.kind = kKindRun;
        pd.offcall.play = 5;
        result_s r{};
        r.result_code = kResultGain;
        // Both spots start at ball_spot. An edit that moves only ball_spot must also set these,
        // which gain does for it.
        r.end_spot = 30;
        r.return_spot = 30;
        r.penalty[3] = 22;
        edit(Shown{pd, r});
        // The edit worked on the local result, so its bytes can go into the record only after it
        // has run. Anything an edit wrote to pd.result directly would be overwritten here.
        std::memcpy(pd.result, &r, sizeof r);
        // Marks both lines, so that a line which was emptied can be told from one that was never
        // written.
        std::strcpy(game.result_text[0], "stale");
        std::strcpy(game.result_text[1], "stale");
        describe_the_play(1);
        return std::string(game.result_text[0]) + " | " + game.result_text[1];
    }
};

// Reads ball_spot and offense_side, so an edit that changes either must do so before calling this.
// It also sets result_code, so any special code must be assigned afterwards.
void gain(Shown s, int yards) {
    s.r.yards = static_cast<int8_t>(yards);
    // Spots run from 0 at the home goal line to 100 at the visitors', so side 1 gains by counting
    // down: 10 yards from 70 end at 60.
    s.r.end_spot = static_cast<int8_t>(s.pd.ball_spot + (s.pd.offense_side == 0 ? yards : -yards));
    s.r.return_spot = s.r.end_spot;
    // Zero yards take the same code as a loss, not the code of a gain.
    s.r.result_code = yards > 0 ? 1 : 11;
}

// A completed pass, caught by slot 11 instead of the runner in slot 2.
void pass(Shown s, int yards) {
    s.pd.kind = kKindPass;
    s.pd.offcall.kind = kKindPass;
    s.pd.offcall.play = 13;
    s.pd.carrier_slot = 11;
    gain(s, yards);
    s.r.pass_thrown = 1;
    // Replaces the code from gain, which would be 11 for a pass of 0 or -1 yards. A completion
    // counts as a gain here whatever its length.
    s.r.result_code = kResultGain;
}

// end_spot is where the kick comes down and ret is how far it is brought back toward the home
// goal. With 95 and 22 the kick covers 60 yards from the 35 and return_spot becomes 73. Spots past
// 100 lie in the end zone and still fit in int8_t.
void kickoff(Shown s, int end_spot, int ret) {
    s.pd.kind = kKindKickoff;
    s.pd.offcall.kind = kKindKickoff;
    s.pd.offcall.play = 3;
    s.pd.ball_spot = 35;
    s.r.yards = static_cast<int8_t>(end_spot - 35);
    s.r.end_spot = static_cast<int8_t>(end_spot);
    s.r.return_yards = static_cast<int8_t>(ret);
    s.r.return_spot = static_cast<int8_t>(end_spot - ret);
    s.r.scoring_code = kScoringReturned;
}

// Counts from 30, the ball_spot that describe sets, so it fits only a home punt from there. A punt
// of 48 returned 8 has end_spot 78 and return_spot 70.
void punt(Shown s, int yards, int ret) {
    s.pd.kind = kKindPunt;
    s.pd.offcall.kind = kKindPunt;
    s.pd.offcall.play = 19;
    s.r.result_code = kResultPunt;
    s.r.yards = static_cast<int8_t>(yards);
    s.r.end_spot = static_cast<int8_t>(30 + yards);
    s.r.return_yards = static_cast<int8_t>(ret);
    s.r.return_spot = static_cast<int8_t>(30 + yards - ret);
}

// Sets only the call and the code. Yards stay 0 and both spots stay at 30 unless the edit changes
// them.
void field_goal(Shown s, int result) {
    s.pd.kind = kKindFieldGoal;
    s.pd.offcall.kind = kKindFieldGoal;
    s.pd.offcall.play = 20;
    s.r.result_code = static_cast<int8_t>(result);
}

// A display without a play: kind is 0 and only the clock matters. The recorded clock is 34 above
// the wanted one and time_used is 34, so the difference is clock_after_huddle: 154 - 34 gives the
// 120 of the two minute warning.
void expired(Shown s, int quarter, int clock_after_huddle) {
    s.pd.kind = 0;
    s.pd.quarter = static_cast<uint8_t>(quarter);
    s.pd.clock = static_cast<int16_t>(clock_after_huddle + 34);
    game.time_used = 34;
}

// Each name labels one line of the golden text and the entries run in this order, so adding,
// renaming or moving an entry changes the expected file too.
TEST_F(PlayTextTest, TextsOfATableOfPlays) {
    const std::pair<const char*, std::function<void(Shown)>> plays[] = {
        {"run gain", [](Shown s) { gain(s, 7); }},
        {"run loss", [](Shown s) { gain(s, -3); }},
        {"run no gain", [](Shown s) { gain(s, 0); }},
        {"run no gain out of bounds",
         [](Shown s) {
             gain(s, 0);
             s.r.out_of_bounds = 1;
         }},
        {"run into the other half", [](Shown s) { gain(s, 32); }},
        {"run to midfield", [](Shown s) { gain(s, 20); }},
        {"run out of bounds",
         [](Shown s) {
             gain(s, 25);
             s.r.out_of_bounds = 1;
         }},
        {"visitor run",
         [](Shown s) {
             // Side and spot come before gain, which needs both to count down from 70 to 60.
             s.pd.offense_side = 1;
             s.pd.ball_spot = 70;
             gain(s, 10);
         }},
        {"run touchdown",
         [](Shown s) {
             gain(s, 70);
             // Has to follow gain, which has just stored the code of an ordinary gain for the 70
             // yards from 30 to 100.
             s.r.result_code = kResultTouchdown;
         }},
        {"two-point run",
         [](Shown s) {
             s.pd.is_try = 1;
             // Two yards from 98 reach 100, the goal line.
             s.pd.ball_spot = 98;
             gain(s, 2);
             s.r.result_code = kResultTouchdown;
         }},
        {"safety",
         [](Shown s) {
             s.pd.ball_spot = 1;
             // From the 1 a loss of 3 ends at -2, behind the home goal line. The result code stays
             // that of a loss, and only scoring_code tells of the safety.
             gain(s, -3);
             s.r.scoring_code = kScoringSafety;
         }},
        {"sack",
         [](Shown s) {
             pass(s, -8);
             // Slot 0 is also passer_slot, so the passer himself is the man with the ball.
             s.pd.carrier_slot = 0;
             s.r.sacked = 1;
             s.r.result_code = kResultLoss;
         }},
        {"scramble",
         [](Shown s) {
             pass(s, 6);
             s.pd.carrier_slot = 0;
             // The flag is set as for the sack. What sets a scramble apart is the positive yardage
             // and the gain code left by pass.
             s.r.sacked = 1;
         }},
        {"fake punt run",
         [](Shown s) {
             gain(s, 5);
             // Only the called play is a punt; pd.kind stays a run. Play 9 also differs from 19,
             // the number that the punt helper uses for a real punt.
             s.pd.offcall.kind = kKindPunt;
             s.pd.offcall.play = 9;
             s.pd.carrier_slot = 0;
             s.r.sacked = 1;
         }},
        {"pass of 1", [](Shown s) { pass(s, 1); }},
        {"pass of -1", [](Shown s) { pass(s, -1); }},
        {"pass of 12", [](Shown s) { pass(s, 12); }},
        {"pass out of bounds",
         [](Shown s) {
             pass(s, 12);
             s.r.out_of_bounds = 1;
         }},
        {"incomplete",
         [](Shown s) {
             pass(s, 0);
             s.r.result_code = kResultIncomplete;
             s.r.pass_thrown = 0;
         }},
        {"interception",
         [](Shown s) {
             pass(s, 20);
             s.r.result_code = kResultInterception;
             s.r.interceptor = 9;
             // The ball is picked off at 50 and brought back to 40, toward the home goal. In the
             // other interception cases return_spot stays where the pass ended.
             s.r.return_spot = 40;
         }},
        {"interception fumbled",
         [](Shown s) {
             pass(s, 20);
             s.r.result_code = kResultInterception;
             s.r.interceptor = 9;
             s.r.scoring_code = kScoringFumbleLost;
         }},
        {"interception touchdown",
         [](Shown s) {
             pass(s, 20);
             s.r.result_code = kResultInterception;
             s.r.interceptor = 9;
             s.r.scoring_code = kScoringTouchdown;
         }},
        {"interception touchback",
         [](Shown s) {
             // 70 yards from 30 put the interception at 100, the goal line.
             pass(s, 70);
             s.r.result_code = kResultInterception;
             s.r.interceptor = 9;
             s.r.scoring_code = kScoringTouchback;
         }},
        {"fumble lost",
         [](Shown s) {
             gain(s, 4);
             s.r.result_code = kResultFumbleLost;
         }},
        {"fumble kept",
         [](Shown s) {
             gain(s, -2);
             s.r.result_code = kResultFumbleKept;
         }},
        {"fumble stuffed",
         [](Shown s) {
             gain(s, 0);
             s.r.result_code = kResultFumbleLost;
         }},
        {"fumble at midfield",
         [](Shown s) {
             gain(s, 20);
             s.r.result_code = kResultFumbleLost;
         }},
        {"fumble returned for a touchdown",
         [](Shown s) {
             gain(s, 3);
             s.r.result_code = kResultFumbleLost;
             // Two codes work together: result_code says the ball was lost, scoring_code that the
             // loss became a touchdown.
             s.r.scoring_code = kScoringTouchdown;
         }},
        {"fumbled pass reception",
         [](Shown s) {
             pass(s, 9);
             s.r.result_code = kResultFumbleKept;
         }},
        {"kickoff touchback",
         [](Shown s) {
             kickoff(s, 108, 0);
             // A kickoff reports its touchback in result_code, with scoring_code still at the
             // helper's kScoringReturned. The punt touchback further down uses scoring_code
             // instead.
             s.r.result_code = kResultTouchback;
         }},
        {"onside kick kept",
         [](Shown s) {
             kickoff(s, 46, 0);
             s.r.result_code = kResultOnsideKept;
         }},
        {"onside kick lost",
         [](Shown s) {
             kickoff(s, 46, 0);
             s.r.result_code = kResultOnsideLost;
         }},
        {"kickoff returned", [](Shown s) { kickoff(s, 95, 22); }},
        {"kickoff taken deep", [](Shown s) { kickoff(s, 103, 25); }},
        {"kickoff at the goal line", [](Shown s) { kickoff(s, 100, 30); }},
        {"kickoff not returned", [](Shown s) { kickoff(s, 95, 0); }},
        {"kickoff return touchdown",
         [](Shown s) {
             // Taken at 98 and returned 98 yards, so return_spot is 0, the home goal line.
             kickoff(s, 98, 98);
             s.r.scoring_code = kScoringTouchdown;
         }},
        {"kickoff return fumbled",
         [](Shown s) {
             kickoff(s, 95, 18);
             s.r.scoring_code = kScoringFumbleLost;
         }},
        {"field goal good", [](Shown s) { field_goal(s, 4); }},
        {"field goal wide right", [](Shown s) { field_goal(s, 17); }},
        {"field goal wide left", [](Shown s) { field_goal(s, 18); }},
        {"field goal short", [](Shown s) { field_goal(s, 19); }},
        {"field goal blocked",
         [](Shown s) {
             field_goal(s, 16);
             s.r.yards = -5;
             s.r.end_spot = 25;
             s.r.return_spot = 35;
             s.r.scoring_code = kScoringReturned;
         }},
        {"punt touchback",
         [](Shown s) {
             // 30 + 75 is 105, five yards behind the visitors' goal line.
             punt(s, 75, 0);
             s.r.scoring_code = kScoringTouchback;
             s.r.out_of_bounds = 1;
         }},
        {"punt out of bounds",
         [](Shown s) {
             punt(s, 42, 0);
             s.r.out_of_bounds = 1;
         }},
        {"punt returned", [](Shown s) { punt(s, 48, 8); }},
        {"punt blocked",
         [](Shown s) {
             punt(s, 0, 0);
             s.r.result_code = kResultPuntBlocked;
             // The helper was called with 0 yards, so yards and both spots are set by hand: 30 - 9
             // is 21.
             s.r.yards = -9;
             s.r.end_spot = 21;
             s.r.return_spot = 21;
             s.r.scoring_code = kScoringNoGain;
         }},
        {"dead ball foul",
         [](Shown s) {
             s.r.penalty[0] = 1;
             s.r.penalty[3] = 0;
         }},
        {"end of the quarter", [](Shown s) { expired(s, 1, 0); }},
        {"end of the half", [](Shown s) { expired(s, 2, 0); }},
        {"end of regulation", [](Shown s) { expired(s, 4, 0); }},
        {"two minute warning", [](Shown s) { expired(s, 4, 120); }},
        {"no play", [](Shown s) { expired(s, 3, 90); }},
    };
    std::string text;
    // Gathers all texts before comparing, so one run shows every difference and not just the
    // first.
    for (const auto& [name, edit] : plays) text += std::string(name) + ": " + describe(edit) + "\n";
    kvtest::expect_golden("play_texts.txt", text);
}

TEST_F(PlayTextTest, NamesEndingInS) {
    // Player 30 of the home team is the kicker named in the line. A last name ending in a small
    // "s" takes a bare apostrophe, while one ending in a capital "S" still gets "'s".
    std::snprintf(team[0].players[30].c.last_name, 24, "Jennings");
    EXPECT_EQ(describe([](Shown s) { field_goal(s, 4); }),
              "Jennings' Kick is Good!"
              " | ");
    std::snprintf(team[0].players[30].c.last_name, 24, "JENNINGS");
    EXPECT_EQ(describe([](Shown s) { field_goal(s, 0); }),
              "JENNINGS's Kick is No Good!"
              " | ");
    // Club names follow another rule than players: "HAWKS" ends in a capital "S" and yet takes the
    // bare apostrophe. A fumble kept names the offence's club, a fumble lost the other one, both
    // at 30 + 4.
    EXPECT_EQ(describe([](Shown s) {
                  gain(s, 4);
                  s.r.result_code = kResultFumbleKept;
              }),
              "Hawk2 gets 4 - FUMBLE! | RIVER CITY HAWKS' BALL at the 34!");
    EXPECT_EQ(describe([](Shown s) {
                  gain(s, 4);
                  s.r.result_code = kResultFumbleLost;
              }),
              "Hawk2 gets 4 - FUMBLE! | PINE BAY's BALL at the 34!");
}

// Names as a damaged file may leave them (control bytes, bytes above 127, no
// terminator in the field) read in the result lines as every screen shows
// them: each such byte a '?', nothing past the field.
TEST_F(PlayTextTest, NamesReadAsTheScreensShowThem) {
    // A reference to the array keeps its size of 24. With a plain pointer sizeof would give the
    // size of the pointer.
    char(&carrier)[24] = team[0].players[2].c.last_name;
    // Fills all 24 bytes and leaves no terminator, so the reader must stop at the end of the
    // field: two '?' and 22 'W' are expected.
    std::memset(carrier, 'W', sizeof carrier);
    carrier[0] = '\x01';
    carrier[1] = '\xe9';
    char(&club)[24] = team[1].h.name;
    std::memset(club, 0, sizeof club);
    // The literal is split because "\x7fBAY" would take B and A as further hex digits. The 8 bytes
    // are 4 letters, the 0x7f and 3 letters; the zeros already in the field end the name.
    std::memcpy(club,
                "PINE\x7f"
                "BAY",
                8);
    EXPECT_EQ(describe([](Shown s) {
                  gain(s, 4);
                  s.r.result_code = kResultFumbleLost;
              }),
              "??" + std::string(22, 'W') + " gets 4 - FUMBLE! | PINE?BAY's BALL at the 34!");
}

TEST_F(PlayTextTest, TheEndOfTheGameDependsOnTheScore) {
    game.stats[0].own.points = 10;
    EXPECT_EQ(describe([](Shown s) { expired(s, 4, 0); }), "TIME EXPIRED | END OF THE GAME!");
    // The score is now 10 to 10. The first 10 points are still there, as describe does not touch
    // the stats.
    game.stats[1].own.points = 10;
    EXPECT_EQ(describe([](Shown s) { expired(s, 4, 0); }), "TIME EXPIRED | END OF REGULATION");
}

TEST_F(PlayTextTest, ReplaysKeepTheLinesThatAreNotRewritten) {
    // In this state the second line is not emptied when the play has no text for it, so the
    // "stale" planted by describe is still there.
    set_stack({REPLAYSTATE});
    EXPECT_EQ(describe([](Shown s) {
                  pass(s, 0);
                  s.r.result_code = kResultIncomplete;
              }),
              "Incomplete | stale");
    EXPECT_EQ(review_due, 1);
}

TEST_F(PlayTextTest, LinesOfEightyCharactersOrMoreStayEmpty) {
    // 79 characters and their terminator take 80 bytes and are stored whole. One more character
    // empties the line; it is neither cut short nor left with its old text.
    std::string long_text(80, 'x');
    std::strcpy(game.result_text[0], "kept");
    write_descrip_str(long_text.substr(0, 79).c_str(), 0, 1);
    EXPECT_EQ(std::string(game.result_text[1]), long_text.substr(0, 79));
    write_descrip_str(long_text.c_str(), 0, 1);
    EXPECT_STREQ(game.result_text[1], "");
    // Null means no change, unlike a text that is too long.
    write_descrip_str(nullptr, 0, 0);
    EXPECT_STREQ(game.result_text[0], "kept");
    wipe_result_strings();
    EXPECT_STREQ(game.result_text[0], "");
    EXPECT_EQ(describe_previous_play(), 0);
}

}  // namespace
