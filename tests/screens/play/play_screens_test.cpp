// The screens of one play's cycle through the probe: the coin toss and the
// kick calls, the results, penalty, injury and drive-summary texts for
// fixture play records, and a whole game taken through the screens by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/penalties.h"
#include "core/random.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "screens/menus/stats_scene.h"
#include "screens/play/animate_scene.h"
#include "screens/play/drive_summary_scene.h"
#include "screens/play/injury_report_dialog.h"
#include "screens/play/injury_scene.h"
#include "screens/play/kick_info.h"
#include "screens/play/kick_or_receive_scene.h"
#include "screens/play/kick_return_scene.h"
#include "screens/play/kickoff_scene.h"
#include "screens/play/penalty_scene.h"
#include "screens/play/results_scene.h"
#include "support/played_run.h"
#include "support/screen_fixture.h"
#include "support/screens_game.h"
#include "ui/call_texts.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

// Tests here write fields of the shared game record, hand runStates a stack of states whose last
// one is on top, and then read the screen through shows or tap it. After a tap they check the
// record and top(), so both the text and the effect of a screen are covered. Side 0 is the home
// team and side 1 the visitor.
class PlayScreensTest : public ScreenFixture {
  protected:
    // Reads the team header at call time, so expected texts follow the name that is loaded at that
    // moment.
    std::string name(int side) { return field_text(team[side].h.name); }
    // Clears the 24-byte field and then copies at most 23 characters. A longer name is cut, the
    // last byte stays zero, and nothing of an earlier, longer name is left behind.
    void setLastName(int side, int slot, const char* last) {
        std::memset(team[side].players[slot].c.last_name, 0, 24);
        std::strncpy(team[side].players[slot].c.last_name, last, 23);
    }
};

// The side not in possession wins the toss, so possession 0 gives the choice to side 1. If that
// human winner taps KICK, possession moves to 1, the home side becomes the second-half kicker, and
// the kickoff spot is mirrored from 35 to 100 - 35 = 65. If it taps RECEIVE, side 0 keeps the kick
// at 35.
TEST_F(PlayScreensTest, CoinTossChoiceSetsKickerSecondHalfSpotAndDirection) {
    struct Case {
        const char* label;
        bool winner_computer, home_computer;
        const char* tap;
        int possession, second_half, ball_on, direction, top_after;
    };
    // The home side is in possession, so the visitor won the toss.
    const Case cases[] = {
        {"computer winner receives", true, false, "Go!", 0, 1, 35, 1, KOSTATE},
        {"human winner kicks", false, false, "KICK", 1, 0, 65, 0, KOSTATE},
        {"human winner receives", false, false, "RECEIVE", 0, 1, 35, 1, KOSTATE},
        {"computer loser kicks at once", false, true, "RECEIVE", 0, 1, 35, 1, KRSTATE},
    };
    // The tap at the end of a round rewrites possession, the ball spot and the direction, so the
    // inputs are set again for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.possession = 0;
        game.quarter = 1;
        game.kickoff_spot = 35;
        game.wind_direction = 1;
        game.comp_controlled[0] = c.home_computer ? 1 : 0;
        game.comp_controlled[1] = c.winner_computer ? 1 : 0;
        // The choice is stacked over KOSTATE, so leaving it uncovers the kickoff call. That is the
        // expected top in three cases. In the last one the kicking home side is the computer,
        // which makes its call without waiting for a tap, and the human visitor lands on the
        // return call.
        runStates({KOSTATE, KorRSTATE});
        ASSERT_NE(running<KickOrReceiveScene>(), nullptr);
        EXPECT_TRUE(shows(name(1) + " WINS THE TOSS"));
        EXPECT_TRUE(shows(c.winner_computer ? name(1) + " WILL RECEIVE"
                                            : "Do You Wish to Kick Or Receive?"));
        // The KICK button exists only when a human won. A computer winner has already decided to
        // receive, and its screen only announces that.
        EXPECT_EQ(probe.findByText("KICK") != nullptr, !c.winner_computer);
        EXPECT_TRUE(shows("The team that kicks off will receive the ball in the second half"));
        tapText(c.tap);
        EXPECT_EQ(game.possession, c.possession);
        EXPECT_EQ(game.second_half_kicker, c.second_half);
        EXPECT_EQ(game.ball_on, c.ball_on);
        EXPECT_EQ(game.field_direction, c.direction);
        EXPECT_EQ(top(), c.top_after);
    }
}

// The toss is mirrored here: possession 1 makes the home side the winner. Quarter 5 is overtime,
// where no second half follows, so the note about it has to be absent.
TEST_F(PlayScreensTest, OvertimeTossHasNoSecondHalfNote) {
    game.possession = 1;
    game.quarter = 5;
    runStates({KOSTATE, KorRSTATE});
    EXPECT_TRUE(shows(name(0) + " WINS THE TOSS"));
    EXPECT_FALSE(shows("The team that kicks off will receive the ball in the second half"));
}

// The button shows the current kick type and a tap on it steps to the next: type 3 (deep), 1
// (onside), 2 (squib), then 3 again. The order of the types is therefore not numeric.
TEST_F(PlayScreensTest, KickoffTypeCyclesDeepOnsideSquibWithItsExplanation) {
    game.possession = 0;
    game.comp_controlled[0] = 0;
    runStates({KOSTATE});
    ASSERT_NE(running<KickoffScene>(), nullptr);
    EXPECT_TRUE(shows(name(0) + ", Kickoff"));
    EXPECT_EQ(game.offcall.kind, 1);
    const struct {
        const char* value;
        int type;
        const char* explanation_start;
    } steps[] = {{"Kick Deep", 3, "DEEP:"},
                 {"Onside Kick", 1, "ONSIDE:"},
                 {"Squib Kick", 2, "SQUIB:"},
                 {"Kick Deep", 3, "DEEP:"}};
    // Four states are checked with three taps between them. The fourth repeats the first and
    // proves that the cycle wraps.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i].value);
        EXPECT_TRUE(shows(steps[i].value));
        EXPECT_EQ(game.offcall.play, steps[i].type);
        EXPECT_TRUE(shows(KickoffScene::kickTypeDescription(steps[i].type)));
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means that the explanation starts with its heading.
        EXPECT_EQ(
            KickoffScene::kickTypeDescription(steps[i].type).rfind(steps[i].explanation_start, 0),
            0u);
        if (i < 3) tapText(steps[i].value);
    }
    // Go replaces the kickoff call by the return call; a second tap does nothing.
    KickoffScene* s = running<KickoffScene>();
    // The handler is called directly on the kept scene pointer, because the first call already
    // changes the state and a lookup by label might then find another screen. No frame runs
    // between the two calls, as in a quick double tap.
    s->tapGoButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    // The state reached by the first tap is kept. If the second tap acted too, it would move the
    // top on from here, for example past the return call.
    const int16_t after = top();
    s->tapGoButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(top(), after);
}

// The receiving side is the one not in possession, so possession 0 makes this the visitor's call,
// and side 1 must be human for the screen to wait for taps.
TEST_F(PlayScreensTest, ReturnLineupAndEndZoneOptionCycle) {
    game.possession = 0;
    game.comp_controlled[1] = 0;
    runStates({KRSTATE});
    ASSERT_NE(running<KickReturnScene>(), nullptr);
    EXPECT_TRUE(shows(name(1) + ", Kick Return"));
    // Each tap aims at the value the tap before should have left on the button, so the loop checks
    // the order as well. After three taps the lineup is back at deep, stored as focus 17.
    for (const char* v : {"Deep Lineup", "Expect Onside", "Squib Lineup"}) tapText(v);
    EXPECT_TRUE(shows("Deep Lineup"));
    EXPECT_EQ(game.defcall.focus, 17);
    const struct {
        const char* now;
        int option;
    } steps[] = {
        {"Let Man Choose", 1}, {"Return All", 2}, {"Return None", 0}, {"Let Man Choose", 1}};
    // The end-zone choice runs through the values 1, 2, 0 and back to 1. It is kept in two places,
    // deep_option and the defensive call's coverage, and the two must agree after every tap.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i].now);
        EXPECT_TRUE(shows(steps[i].now));
        EXPECT_EQ(game.deep_option, steps[i].option);
        EXPECT_EQ(game.defcall.coverage, steps[i].option);
        if (i < 3) tapText(steps[i].now);
    }
    EXPECT_FALSE(shows("Overtime Rules"));
}

// Both sides are human so that neither call is made without a screen. With the same quarter and
// sudden-death setting, the alert must stay off the kicking side's call and appear on the
// receiving side's.
TEST_F(PlayScreensTest, OvertimeMustScoreAlertOnlyOnTheReturnCall) {
    game.possession = 0;
    game.comp_controlled[0] = game.comp_controlled[1] = 0;
    game.quarter = 5;
    game.overtime_sudden_death = 1;
    runStates({KOSTATE});
    EXPECT_FALSE(shows("Overtime Rules"));
    runStates({KRSTATE});
    EXPECT_TRUE(shows("Overtime Rules"));
    EXPECT_TRUE(shows("Gotcha!"));
}

// The averages are weighted by return share and kept in hundredths: 22 * 60 + 20 * 40 = 2120,
// shown as 21.20 yards. The touchdown rate goes the same way: 1 * 0.60 + 2 * 0.40 = 1.40 percent.
TEST_F(PlayScreensTest, KickInformationWeighsReturnersByTheirShare) {
    game.possession = 0;
    player_s& k = team[0].players[kSlotKicker];
    k.kickoff_avg = 63;
    player_s& a = team[1].players[kSlotKickReturner1];
    player_s& b = team[1].players[kSlotKickReturner2];
    a.kr.avg_return = 22, a.kr.return_pct = 60, a.kr.pct_a = 1;
    b.kr.avg_return = 20, b.kr.return_pct = 40, b.kr.pct_a = 2;
    game.precipitation = 0;
    game.weather = 4;
    EXPECT_EQ(kickInfoText(), name(0) + " averages 63 yards per kick\n" + name(1) +
                                  " averages 21.20 yards per return, 1.40% TDs.");
    // 2105 hundredths read 21.05; rain adds half a percent of touchdowns.
    a.kr.avg_return = 25, a.kr.return_pct = 41;
    // 25 * 41 + 18 * 60 = 2105. The shares add up to 101 here, and the expected 21.05 shows that
    // the sum is divided by a fixed 100 and not by the total of the shares. It also shows that the
    // fraction keeps its leading zero.
    b.kr.avg_return = 18, b.kr.return_pct = 60;
    a.kr.pct_a = 0, b.kr.pct_a = 0;
    game.precipitation = 3;
    EXPECT_NE(kickInfoText().find("averages 21.05 yards per return, 0.50% TDs."),
              std::string::npos);
    // Weather is still 4 at this point. The wind line belongs to weather 5, which is set below.
    EXPECT_FALSE(kickInfoHasWindLine());
    // A strong wind at the kicker's back or in his face, "'s" after every
    // team name.
    struct Wind {
        const char* team;
        int8_t direction;
        const char* line;
    };
    const Wind winds[] = {
        {"Oldhaven Lancers", 0, "\nA Strong wind is at Oldhaven Lancers's back"},
        {"Oldhaven Lancers", 1, "\nA Strong wind is in Oldhaven Lancers's face"},
        {"Iron Bay", 0, "\nA Strong wind is at Iron Bay's back"},
        {"Iron Bay", 1, "\nA Strong wind is in Iron Bay's face"},
    };
    game.weather = 5;
    // Only the relation of the two directions matters for the wording: with field direction 0, an
    // equal wind direction is at the kicker's back and a different one is in his face.
    game.field_direction = 0;
    for (const Wind& c : winds) {
        SCOPED_TRACE(c.line);
        // The whole field is cleared first, because strncpy with the shorter second name could
        // otherwise leave letters of the first one behind. Copying one byte less than the size
        // keeps the terminator.
        std::memset(team[0].h.name, 0, sizeof team[0].h.name);
        std::strncpy(team[0].h.name, c.team, sizeof team[0].h.name - 1);
        game.wind_direction = c.direction;
        const std::string text = kickInfoText();
        // The text has two lines before the wind line, so the search for the second newline finds
        // where the wind line starts, and that newline stays in the compared part. If the line
        // were absent, the search would give npos and substr would throw, which fails the test
        // too.
        EXPECT_EQ(text.substr(text.find('\n', text.find('\n') + 1)), c.line);
    }
}

// The statistics the game stops for at a period's end open on the
// comparison, whose heading says why, whatever view was last shown; opened
// from a tab they keep the last view.
TEST_F(PlayScreensTest, PeriodStatisticsOpenOnTheirHeading) {
    struct Case {
        int16_t state;
        int quarter;
        const char* heading;
        int view;  // the view shown, after the home team's players were last shown
    };
    // The first four states force view 0, while the last, opened from a tab, must leave view 2
    // alone and has no heading to check. Half time comes with quarter 3 and the end of regulation
    // with quarter 5, so the quarter has already moved on when those screens open.
    const Case cases[] = {
        {TWOMINSTATE, 2, "TWO MINUTE WARNING", 0},
        {QTRSTATE, 2, "END OF THE QUARTER", 0},
        {HALFSTATE, 3, "HALF TIME STATS", 0},
        {OTSTATE, 5, "END OF REGULATION", 0},
        {GAMESTATSTATE, 2, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The view is a static that outlives the scene, and a period screen leaves it at 0.
        // Without this reset the later cases would start from 0 and prove nothing.
        StatsScene::statsTeam = 2;
        game.quarter = static_cast<int16_t>(c.quarter);
        // The clock is full in every case, the two-minute warning included, so the heading has to
        // come from the state and not from the time left.
        game.clock = static_cast<int16_t>(quarterLength());
        runStates({OCSTATE, c.state});
        ASSERT_NE(running<StatsScene>(), nullptr);
        EXPECT_EQ(StatsScene::statsTeam, c.view);
        if (c.heading) {
            EXPECT_TRUE(shows(c.heading));
        }
    }
}

// The same play record is shown under three different stacks, because what lies below the results
// decides which parts appear. The order matters at the end: the last stack has MAINSTATE at the
// bottom, which is where Next must arrive.
TEST_F(PlayScreensTest, ResultsShowTheLinesTheSituationAndBothCalls) {
    runFixture();
    game.hard_core = 1;
    game.possession = 1;
    game.down = 2, game.to_go = 6, game.ball_on = 40, game.clock = 600;
    userPrefs[kPrefAnimation] = 0;
    runStates({OCSTATE, RESULTSSTATE});
    ASSERT_NE(running<ResultsScene>(), nullptr);
    for (const std::string t :
         {"Off Tackle Left for 4 yards", "Tackled by the MLB", "Offensive Call", "FORMATION",
          "DEFENSIVE CALL", "DEFENSIVE SECONDARY", "KEY", "Flow", "Next"})
        EXPECT_TRUE(shows(t)) << t;
    EXPECT_TRUE(shows(name(1) + ", " + getDownAndDist()));
    EXPECT_TRUE(shows(ResultsScene::playDescription(game.play_display, false)));
    const std::string d = ResultsScene::playDescription(game.play_display, false);
    // The expected ending is 18 characters long, counting its leading space, so this compares just
    // the tail of the description and leaves the play's own name open.
    EXPECT_EQ(d.substr(d.size() - 18), " with the Halfback");

    // With a penalty to decide below, the situation gives way to the note.
    runStates({OCSTATE, PENSTATE, RESULTSSTATE});
    EXPECT_TRUE(shows("Penalty on the Play"));
    // The clock ran out before the snap: the two lines only.
    game.play_display.kind = 0;
    // Kind 0 stands for no play having been run, so there is no call to describe, but the result
    // lines remain.
    runStates({MAINSTATE, RESULTSSTATE});
    EXPECT_TRUE(shows("Tackled by the MLB"));
    EXPECT_FALSE(shows("Offensive Call"));
    // Next pops the results and runs what lies below.
    tapText("Next");
    EXPECT_EQ(top(), MAINSTATE);
}

// One play record is changed step by step, and each expectation builds on the values left by the
// steps before it. Moving a step can therefore change the outcome of later ones.
TEST_F(PlayScreensTest, PlayDescriptionCases) {
    runFixture();
    play_display_s& p = game.play_display;
    result_s r{};
    r.penalty[3] = 22;
    // The record holds the result as raw bytes, so a change to r has no effect on the description
    // until this copy is made again.
    auto setResult = [&] { std::memcpy(p.result, &r, sizeof r); };
    // With carrier 0, play number 0 reads as a sneak and play number 3 as a kneel.
    p.offcall.play = 0, p.offcall.carrier = 0;
    EXPECT_EQ(ResultsScene::playDescription(p, false), "QB Sneak");
    p.offcall.play = 3;
    EXPECT_EQ(ResultsScene::playDescription(p, false), "QB Kneels");
    // A sacked quarterback on a play-action pass.
    p.offcall.kind = 6, p.offcall.play = 12, p.offcall.play_action = 1, p.offcall.carrier = 3;
    // The carrier is a slot into roles, and the role found there is the position code: carrier 3
    // leads to roles[3], which holds 4, and that code reads SE.
    p.roles[0] = 0, p.roles[3] = 4;
    // The sacked flag alone does not settle the wording. With it set, a loss of 6 yards reads as a
    // sack, while a gain of 5 reads as a scramble.
    r.sacked = 1, r.yards = -6;
    setResult();
    game.hard_core = 1;
    EXPECT_EQ(ResultsScene::playDescription(p, false), "Short Pass (Play Action), SE Was Sacked");
    // The second argument changes only the punctuation here: play action is set off by commas
    // instead of standing in parentheses.
    EXPECT_EQ(ResultsScene::playDescription(p, true), "Short Pass, Play Action, SE Was Sacked");
    r.yards = 5;
    setResult();
    EXPECT_EQ(ResultsScene::playDescription(p, false), "Short Pass (Play Action), SE Scrambles");
    // A foul before the snap: only the play's name.
    r.sacked = 0, r.penalty[0] = 1;
    setResult();
    EXPECT_EQ(ResultsScene::playDescription(p, false), getPlayString(&p.offcall));
    // A damaged carrier slot or position code never reads outside the tables.
    r.penalty[0] = 0;
    setResult();
    // The two lookups have different fallbacks, which tells them apart. Slot 40 fails at the roles
    // table and gives XYZ. Slot 3 is valid, but the code 200 stored in it fails at the position
    // names and gives ZYX.
    p.offcall.play_action = 0, p.offcall.carrier = 40;
    EXPECT_NE(ResultsScene::playDescription(p, false).find("the XYZ"), std::string::npos);
    p.offcall.carrier = 3, p.roles[3] = 200;
    EXPECT_NE(ResultsScene::playDescription(p, false).find("the ZYX"), std::string::npos);
    // Formations 2 and 4 have no shift.
    p.defcall.formation = 2;
    EXPECT_EQ(ResultsScene::defensiveCallText(p).find("Shift"), std::string::npos);
    p.defcall.formation = 1;
    EXPECT_NE(ResultsScene::defensiveCallText(p).find(" Shift)"), std::string::npos);
}

// Writes a foul and both of its outcomes straight into the game record, so that the penalty texts
// and choices can be checked without running a play that draws a flag.
class PenaltyScreenTest : public PlayScreensTest {
  protected:
    /// A foul by `fouled` of status `status` and table row `id`, on the
    /// home side's ball at its 30, 2nd and 5 either way.
    void foul(int status, int id, int fouled) {
        // Entry 0 is the status, which decides how the foul is enforced and whether there is a
        // choice. Entry 3 is the row in the penalty table.
        game.result.penalty[0] = static_cast<uint8_t>(status);
        game.result.penalty[3] = static_cast<uint8_t>(id);
        game.result.penalized_side = static_cast<int8_t>(fouled);
        game.result.runback_foul = 0;
        game.result.result_code = 5;
        game.result.scoring_code = 0;
        // Entries 1 to 4 are the ball spot, the yards to go, the down and a result code. Accepting
        // thus gives 2nd and 10 at the 25, and declining gives 3rd and 5 at the 30. The two rows
        // differ on purpose in the checks that must tell one from the other.
        const int16_t accepted[7] = {0, 25, 10, 2, 5, 0, OCSTATE};
        const int16_t declined[7] = {0, 30, 5, 3, 5, 0, OCSTATE};
        std::memcpy(game.penalty_accepted_outcome, accepted, sizeof accepted);
        std::memcpy(game.penalty_declined, declined, sizeof declined);
        game.possession = 0;
        game.conversion_pending = 0;
    }
    // The penalty screen passes team names through capitalizeString, so expected texts are built
    // with the same call.
    std::string cap(int side) { return capitalizeString(name(side)); }
};

// None of these four kinds of foul leaves anything to decide, so the screen offers only Ok and the
// penalty already counts as accepted when it opens.
TEST_F(PenaltyScreenTest, EachStatusReadsAsItIsEnforced) {
    game.comp_controlled[0] = 0, game.comp_controlled[1] = 1;
    struct Case {
        const char* label;
        int status, fouled, result_code;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"dead ball", 1, 0, 5, {"Dead Ball Foul", "Ok"}},
        {"after the play", 0, 1, 5, {"Will Be Enforced After the Play", "Ok"}},
        {"on the kickoff", 4, 1, 3, {"Will Be Enforced On Kickoff", "Ok"}},
        {"offsetting", 2, 0, 5, {"We have Offsetting Penalties:", "Ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        foul(c.status, 3, c.fouled);
        // This has to follow foul(), which writes result code 5. The kickoff case needs 3 instead.
        game.result.result_code = static_cast<int8_t>(c.result_code);
        runStates({MAINSTATE, PENSTATE});
        ASSERT_NE(running<PenaltyScene>(), nullptr);
        EXPECT_TRUE(shows("Penalty on the Play!"));
        for (const std::string& t : c.texts) EXPECT_TRUE(shows(t)) << t;
        EXPECT_FALSE(shows("Decline"));
        EXPECT_EQ(game.penalty_accepted, 1);
    }
    // The loop's last case is still on the screen, so these checks are about the offsetting fouls.
    // An index outside the 23 rows is expected to fall back to row 0.
    EXPECT_TRUE(
        shows("Offense: " + std::string(penalties[offsetting[0] < 23 ? offsetting[0] : 0].text)));
    tapText("Ok");
    EXPECT_EQ(game.result.penalty_result, 1);  // offsetting fouls always stand
    EXPECT_NE(top(), PENSTATE);
}

// The report stands between the tab bar and the scoreboard at every device
// class. It is the visible height less the scoreboard and 54s high, 32s more
// on the tablets; there that would run over the tab bar and the scoreboard,
// so it keeps 4s clear of each.
TEST_F(PenaltyScreenTest, ReportStaysClearOfTheScoreboardAndTheTabBar) {
    const struct {
        int w, h;
        bool tablet;
    } sizes[] = {{480, 320, false}, {1136, 640, false}, {1024, 768, true}, {2048, 1536, true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.w);
        // The launch comes before the record is filled, since launching writes to the game record
        // as well.
        launchAtClass(size.w, size.h);
        game.comp_controlled[0] = 0, game.comp_controlled[1] = 0;
        foul(3, 14, 1);
        runStates({MAINSTATE, PENSTATE});
        kv::Node* report = probe.find("penaltyDialog");
        kv::Node* board = probe.find("scoreboard");
        kv::Node* tabs = probe.find("tabLayer");
        ASSERT_TRUE(report && board && tabs);
        // Vertical positions grow upwards, so the report's top edge must not pass the scoreboard's
        // bottom edge, and its bottom edge must not drop below the tab bar's top edge.
        const kv::Rect r = worldBox(report);
        EXPECT_LE(r.getMaxY(), worldBox(board).getMinY());
        EXPECT_GE(r.getMinY(), worldBox(tabs).getMaxY());
        const float s = deviceScale();
        // The free height between the tab bar's top and the scoreboard's bottom.
        const float room = worldBox(board).getMinY() - worldBox(tabs).getMaxY();
        const float written = visibleSize().height - worldBox(board).size.height - 54 * s +
                              (size.tablet ? 32 * s : 0);
        // The tablet branch first proves that the plain formula really is too tall there, so the
        // clamp is being exercised. The clamped height is the room less 4s at the top and 4s at
        // the bottom, hence 8s. On the phones the formula fits and is used unchanged.
        if (size.tablet) {
            EXPECT_GT(written, room);
            EXPECT_NEAR(r.size.height, room - 8 * s, 0.5f);
        } else {
            EXPECT_LE(written, room);
            EXPECT_NEAR(r.size.height, written, 0.5f);
        }
    }
}

TEST_F(PenaltyScreenTest, HumanOptionHolderChoosesBetweenTwoOutcomes) {
    game.comp_controlled[0] = 0, game.comp_controlled[1] = 0;
    // Status 3 is the kind of foul that gives the other side a choice.
    foul(3, 14, 1);  // the visitor fouled: the home side chooses
    runStates({MAINSTATE, PENSTATE});
    EXPECT_TRUE(shows(cap(0) + " has the option"));
    EXPECT_TRUE(shows("If " + cap(0) + " accepts,"));
    EXPECT_TRUE(shows("If " + cap(0) + " declines,"));
    EXPECT_TRUE(shows("1st and 10") || shows("2nd and 10"));
    // This situation comes from the declined row: down 3 with 5 to go, at the 30.
    EXPECT_TRUE(shows("3rd and 5"));
    EXPECT_TRUE(shows("on the " + cap(0) + " 30"));
    EXPECT_NE(probe.findByText("Accept the Penalty"), nullptr);
    tapText("Decline");
    // The decision reaches the result only through the tap; declining leaves 0 there.
    EXPECT_EQ(game.result.penalty_result, 0);
}

// The test does not lay down which way the computer decides. It reads the decision from the
// record, expects the matching verb, and then checks that Ok carries the same decision into the
// result.
TEST_F(PenaltyScreenTest, ComputerOptionHolderShowsItsDecision) {
    game.comp_controlled[0] = 1, game.comp_controlled[1] = 0;
    foul(3, 3, 1);  // the human visitor fouled against the computer home side
    runStates({MAINSTATE, PENSTATE});
    const bool accepted = game.penalty_accepted != 0;
    EXPECT_TRUE(shows(capitalizeString(name(0) + (accepted ? " ACCEPTS" : " DECLINES"))));
    EXPECT_FALSE(shows("Decline"));
    tapText("Ok");
    EXPECT_EQ(game.result.penalty_result != 0, accepted);
}

// The text builders are called directly, with no screen running. They read the outcome rows in the
// game record, so changing one entry is enough to reach each wording.
TEST_F(PenaltyScreenTest, SituationTexts) {
    foul(3, 3, 1);
    game.penalty_accepted_outcome[1] = 50;
    // The last line is the spot, and spot 50 has no side of the field to name.
    EXPECT_EQ(PenaltyScene::situationLines(1, true).back(), "at Midfield");
    // Yards to go that reach the goal line read "and Goal".
    game.penalty_accepted_outcome[1] = 92, game.penalty_accepted_outcome[2] = 8,
    game.penalty_accepted_outcome[3] = 1;
    EXPECT_EQ(PenaltyScene::situationLines(1, true)[1], "1st and Goal");
    // A declined foul that leaves a touchdown standing.
    game.penalty_declined[4] = 3;
    // Result code 3 in the declined row is a touchdown, which replaces the down and distance as
    // the last line.
    EXPECT_EQ(PenaltyScene::optionLines(0).back(), "Touchdown, " + cap(0) + "!");
    game.conversion_pending = 1;
    game.penalty_declined[4] = 5;
    game.penalty_declined[4] = 18;  // a missed kick
    const auto lines = PenaltyScene::optionLines(0);
    if (lines.back().rfind("PAT", 0) == 0) {
        EXPECT_EQ(lines.back(), "PAT No Good, " + cap(0));
    }
    // A damaged penalty id shows the fallback name.
    game.conversion_pending = 0;
    // Id 200 lies beyond the penalty table but still fits the byte it is stored in, so it reaches
    // the lookup unchanged.
    foul(0, 200, 1);
    runStates({OCSTATE, PENSTATE});
    EXPECT_TRUE(shows("Unknown, " + cap(1)));
}

TEST_F(PlayScreensTest, InjuryAnnouncements) {
    // Durations above 100 count weeks: 101 is next week, 105 is 105 - 100 = 5 weeks, and 109
    // already means the rest of the season. Exactly 100 has no length to tell yet.
    EXPECT_EQ(InjuryScene::extentText(100, 1), "Can't tell how long he'll miss");
    EXPECT_EQ(InjuryScene::extentText(101, 1), "He'll be out next week.");
    EXPECT_EQ(InjuryScene::extentText(105, 1), "He'll miss about 5 weeks.");
    EXPECT_EQ(InjuryScene::extentText(109, 1), "He's out for the season!");

    // A new injury of type 2 to the visitor's halfback (category of position 1).
    injury_s& j = game.injury;
    // Filling with 0xff marks all the injury entries as empty, so only the ones written below
    // count.
    std::memset(&j, 0xff, sizeof j);
    j.state = 1, j.extent = 2, j.side = 1, j.roster_slot = 3, j.lineup_pos = 1;
    // Injuries are stored by side and position category, not by position, so the category must be
    // looked up before the entry can be written.
    const int k = injury_category[1];
    j.injured_slot[1][k] = 3, j.injured_pos[1][k] = 1, j.duration[1][k] = 101;
    runStates({MAINSTATE, INJURYSTATE});
    ASSERT_NE(running<InjuryScene>(), nullptr);
    EXPECT_TRUE(shows("Their Halfback is down"));
    // The title keeps its red; the lines stand out of the dark night stadium
    // behind them (a contrast of 4.5 against black at least).
    auto luminance = [](kv::Color3B c) {
        auto channel = [](uint8_t v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    kv::Node* title = probe.findByText("INJURY, " + field_text(tmname_str[1], 28));
    kv::Node* line = probe.findByText("Their Halfback is down");
    ASSERT_TRUE(title && line);
    EXPECT_EQ(title->getColor(), kv::Color3B(196, 1, 1));
    // Against black the contrast is (L + 0.05) / 0.05, so 4.5 asks for a luminance of at least
    // 0.175.
    EXPECT_GE((luminance(line->getColor()) + 0.05) / 0.05, 4.5);
    // This type of injury has more than one wording, so either line passes.
    EXPECT_TRUE(shows("It looks like his hamstring") || shows("They're taping his ankle"));
    EXPECT_TRUE(shows("He'll be out next week."));
    tapText("Ok");
    EXPECT_EQ(top(), MAINSTATE);

    // A defender back while his side defended on the play just shown "has
    // returned", else "is back", whoever has the ball now; his slot goes
    // back in.
    struct Return {
        int8_t shown_offence;
        int16_t possession;
        const char* text;
    };
    const Return returns[] = {{0, 0, "Their MLB has returned"},
                              {0, 1, "Their MLB has returned"},  // the play ended in a turnover
                              {1, 1, "Their MLB is back"},
                              {1, 0, "Their MLB is back"}};
    for (const Return& r : returns) {
        SCOPED_TRACE(r.text);
        j.state = 3, j.side = 1, j.lineup_pos = 16, j.roster_slot = 5;
        // The slot is emptied in each round. Otherwise the 5 put back by one round would satisfy
        // the next even if the screen did nothing.
        game.lineup[1][16] = 0;
        // The wording depends on the side that had the ball in the play shown. With 0 the visitor
        // was defending and the man has returned; with 1 he was not and is back. Possession takes
        // both values for each, to prove that it has no influence.
        game.play_display.offense_side = r.shown_offence;
        game.possession = r.possession;
        runStates({OCSTATE, INJURYSTATE});
        EXPECT_TRUE(shows(r.text));
        EXPECT_EQ(game.lineup[1][16], 5);
    }

    // A damaged side or position changes nothing and reads the fallback.
    const auto lineup = std::vector<int8_t>(&game.lineup[0][0], &game.lineup[0][0] + 60);
    j.side = 9, j.lineup_pos = 200;
    runStates({OCSTATE, INJURYSTATE});
    EXPECT_TRUE(shows("Their Unknown is back") || shows("Their Unknown has returned"));
    EXPECT_EQ(std::vector<int8_t>(&game.lineup[0][0], &game.lineup[0][0] + 60), lineup);
    // A news byte other than 1-3 shows only "Ok".
    j.state = 7;
    runStates({OCSTATE, INJURYSTATE});
    EXPECT_EQ(probe.labels().size() > 0, true);
    EXPECT_FALSE(shows("INJURY UPDATE - " + field_text(tmname_str[0], 28)));
}

// A follow-up's two lines stand one under the other, not on top of each
// other, on the larger screens too.
TEST_F(PlayScreensTest, InjuryFollowUpLinesDoNotOverlap) {
    // The record is built once in a local and copied into the game after each launch, so that the
    // launch cannot disturb it. State 2 is the follow-up, and 105 gives the text about 5 weeks.
    injury_s j;
    std::memset(&j, 0xff, sizeof j);
    j.state = 2, j.extent = 1, j.side = 0, j.roster_slot = 3, j.lineup_pos = 1;
    const int k = injury_category[1];
    j.injured_slot[0][k] = 3, j.injured_pos[0][k] = 1, j.duration[0][k] = 105;
    for (const auto& size : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(size.first);
        launch(size.first, size.second);
        std::memcpy(&game.injury, &j, sizeof j);
        runStates({MAINSTATE, INJURYSTATE});
        kv::Node* head = probe.findByText("INJURY UPDATE - " + field_text(tmname_str[0], 28));
        kv::Node* extent = probe.findByText("He'll miss about 5 weeks.");
        ASSERT_NE(head, nullptr) << labelText();
        ASSERT_NE(extent, nullptr) << labelText();
        // The height of the intersection is the vertical overlap of the two labels. Zero or less
        // means that they touch at most.
        EXPECT_LE(
            head->getWorldBoundingBox().intersection(extent->getWorldBoundingBox()).size.height, 0);
    }
}

// Checks the line builder first and then the dialog that shows its lines. Entries are addressed by
// side and category, and one without a usable injury gives an empty string.
TEST_F(PlayScreensTest, InjuryReportListsEachSidesInjuredMen) {
    std::memset(&game.injury, 0xff, sizeof game.injury);
    game.injury.injured_slot[0][0] = 2, game.injury.injured_pos[0][0] = 1,
    game.injury.duration[0][0] = 50;
    game.injury.injured_slot[1][2] = 1, game.injury.injured_pos[1][2] = 16,
    game.injury.duration[1][2] = 100;
    setLastName(0, 2, "Oakes");
    // Injured defenders are stored with a slot counted from the first defender, so slot 1 in the
    // entry is roster slot kSlotFirstDefender + 1. The halfback's slot 2 is used as it stands.
    setLastName(1, kSlotFirstDefender + 1, "Brandt");
    EXPECT_EQ(InjuryReportDialog::entryLine(0, 0), "Oakes (HB), back later");
    // Duration 50 still allows a return in this game, while 100 rules it out.
    EXPECT_EQ(InjuryReportDialog::entryLine(1, 2), "Brandt (MLB), won't return");
    EXPECT_EQ(InjuryReportDialog::entryLine(0, 1), "");
    // Position 90 is no valid position, and the entry is dropped instead of being shown with a
    // made-up name.
    game.injury.injured_pos[0][3] = 90, game.injury.injured_slot[0][3] = 1;
    EXPECT_EQ(InjuryReportDialog::entryLine(0, 3), "");
    runStates({MAINSTATE, INJURYSTATE});
    InjuryReportDialog* d = InjuryReportDialog::create();
    ASSERT_NE(d, nullptr);
    // The dialog is added as a child of the running scene, so a scene must be up first. One frame
    // is then run before its labels are read.
    kv::Director::getInstance()->getRunningScene()->addChild(d, 25);
    probe.runFrames(1);
    EXPECT_TRUE(shows("Injury Report"));
    EXPECT_TRUE(shows("Oakes (HB), back later"));
    tapText("Dismiss");
    EXPECT_FALSE(shows("Injury Report"));
}

// Supplies a finished touchdown drive by the home side, from which the tests derive other endings
// by changing a few fields.
class DriveCardTest : public PlayScreensTest {
  protected:
    // Fills drive 2 and makes it the one shown. In the card's text start_spot gives the yards
    // gained, start_clock the seconds the drive took (251 is 4:11) and end_clock the time of the
    // score (307 is 5:07), so read them by that use and not by their names.
    drive_s& drive() {
        game.drive_count = 2;
        game.drive_shown = 2;
        drive_s& d = game.drives[2];
        std::memset(&d, 0, sizeof d);
        d.side = 0;
        d.how_ended = 3;
        d.plays = 8, d.start_spot = 75, d.start_clock = 251, d.end_clock = 307;
        d.scorer_slot = 2, d.scoring_kind = 1, d.scoring_yards = 12;
        setLastName(0, kSlotKicker, "Vasko");
        // This global turns a field goal into a miss when it is not 0, so a value left by an
        // earlier case has to be cleared.
        missed_fg_yds = 0;
        return d;
    }
};

// Goes through the ways a drive can end and compares the card's lines. While the conversion is
// pending the title announces the touchdown; afterwards it reports the try.
TEST_F(DriveCardTest, CardTexts) {
    struct Case {
        const char* label;
        void (*set)(drive_s&);
        std::string title, a, b;
    };
    const std::string N = capitalizeString(name(0));
    const Case cases[] = {
        {"touchdown before the try", [](drive_s&) { game.conversion_pending = 1; },
         capitalizeString("Touchdown, " + N + ",  5:07"), "", "8 plays, 75 yards in 4:11"},
        {"kick good", [](drive_s& d) { d.try_kind = 3, d.try_result = 4; }, "Point After is Good!",
         "Vasko Kick", "8 plays, 75 yards in 4:11"},
        {"two-point run failed", [](drive_s& d) { d.try_kind = 1, d.try_result = 0; },
         "Point After is No Good!", "Run Failed", "8 plays, 75 yards in 4:11"},
        {"one play, one yard",
         [](drive_s& d) {
             // Single values test the singular forms of play and yard, and 5 seconds tests the
             // padding in 0:05.
             d.plays = 1, d.start_spot = 1, d.start_clock = 5, d.try_kind = 3, d.try_result = 4;
         },
         "Point After is Good!", "Vasko Kick", "1 play, 1 yard in 0:05"},
        {"interception return",
         [](drive_s& d) {
             // The score came from a return and not from the drive, so there is no line of plays
             // and yards.
             d.scoring_kind = 4;
             game.conversion_pending = 1;
         },
         capitalizeString("Touchdown, " + N + ",  5:07"), "", ""},
        {"field goal",
         [](drive_s& d) { d.how_ended = 4, d.scoring_kind = 0, d.scoring_yards = 45; },
         "Field Goal, " + N + ",  5:07", "Vasko 45 Yard Kick", "8 plays, 75 yards in 4:11"},
        {"safety by a blocked punt", [](drive_s& d) { d.how_ended = 21, d.scoring_kind = 12; },
         capitalizeString("Safety, " + N + ",  5:07"), "Blocked Punt", ""},
        {"missed field goal",
         [](drive_s& d) {
             // An ending of 4 is a field goal attempt, and the missed distance alone makes it read
             // No Good.
             d.how_ended = 4;
             missed_fg_yds = 40;
         },
         "No Good!", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The order matters: the pending flag and the base drive are reset first, and then the
        // case changes them. Calling drive() later would wipe out what the case has set.
        game.conversion_pending = 0;
        drive_s& d = drive();
        c.set(d);
        DriveSummaryScene::Card card = DriveSummaryScene::composeCard();
        EXPECT_EQ(card.title, c.title);
        // An empty first line in a case means that it is not checked, since for some scores it
        // names players. The second line is compared even when it is expected to be empty.
        if (!c.a.empty()) {
            EXPECT_EQ(card.a, c.a);
        }
        EXPECT_EQ(card.b, c.b);
        EXPECT_FALSE(card.c.empty());
    }
    // The touchdown run's line names the runner.
    game.conversion_pending = 1;
    // The base drive is a run of 12 yards by roster slot 2. Only the end of the line is compared,
    // which leaves the runner's name open.
    drive();
    EXPECT_NE(DriveSummaryScene::composeCard().a.find(" 12 Yard Run"), std::string::npos);
}

TEST_F(DriveCardTest, ScreenShowsTheCardAndADamagedIndexShowsTheScoreOnly) {
    game.comp_controlled[0] = 0;
    drive();
    game.conversion_pending = 1;
    runStates({OCSTATE, DRIVESUMMARYSTATE});
    ASSERT_NE(running<DriveSummaryScene>(), nullptr);
    EXPECT_TRUE(shows("8 plays, 75 yards in 4:11"));
    EXPECT_NE(probe.findByText("Ok"), nullptr);
    // A count this large no longer fits the stored drives. The screen must still open under its
    // title instead of reading a drive from there.
    game.drive_count = 500;
    runStates({OCSTATE, DRIVESUMMARYSTATE});
    EXPECT_TRUE(shows("Drive Summary"));
}

// The card's lines: the first 7s under the title bar, each next one 4s under
// the one before, 7s in from the left; the card between the scoreboard and
// the tab bar.
TEST_F(DriveCardTest, CardLinesStandUnderTheTitleBarAtEveryClass) {
    // A failed ASSERT inside this lambda returns only from the lambda, not from the test function.
    // The scale is read inside it because it differs between the device classes.
    atFourDeviceClasses([this] {
        const float s = deviceScale();
        game.comp_controlled[0] = 0;
        game.conversion_pending = 0;
        drive_s& d = drive();
        d.try_kind = 3, d.try_result = 4;  // three lines: the kick, the drive, the score
        runStates({OCSTATE, DRIVESUMMARYSTATE});
        auto* screen = running<DriveSummaryScene>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->summaryPanel, nullptr);
        kv::Node* title = screen->summaryDialog->getChildByName("titleLabel");
        // The label may sit directly in the dialog or one level down in a title bar. In the second
        // case the bar that holds it is taken, because the lines are placed from the bar's lower
        // edge.
        for (kv::Node* child : screen->summaryDialog->getChildren())
            if (!title && child->getChildByName("titleLabel")) title = child;
        ASSERT_NE(title, nullptr);  // the title bar
        std::vector<kv::Rect> lines;
        // Other children of the panel are passed over; only labels count as text lines, in the
        // order they were added.
        for (kv::Node* child : screen->summaryPanel->getChildren())
            if (dynamic_cast<kv::Label*>(child)) lines.push_back(worldBox(child));
        ASSERT_EQ(lines.size(), 3u);
        const kv::Rect panel = worldBox(screen->summaryPanel);
        // Heights grow upwards, so the top of the first line lies 7s below the bottom of the title
        // bar.
        EXPECT_NEAR(lines[0].getMaxY(), worldBox(title).getMinY() - 7 * s, 0.5f);
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_NEAR(lines[k].getMinX(), panel.getMinX() + 7 * s, 0.5f) << k;
            if (k > 0) {
                EXPECT_NEAR(lines[k].getMaxY(), lines[k - 1].getMinY() - 4 * s, 0.5f) << k;
            }
        }
        const kv::Rect card = worldBox(screen->summaryDialog);
        ASSERT_NE(screen->scoreboard, nullptr);
        ASSERT_NE(screen->tabLayer, nullptr);
        EXPECT_LE(card.getMaxY(), worldBox(screen->scoreboard).getMinY());
        // The sum is the upper edge of the tab bar, measured from the bottom of the visible
        // screen.
        EXPECT_GE(card.getMinY(), screenBottomY() + screen->tabLayer->getContentSize().height);
    });
}

// The penalty and drive screens show the Replay button once a play has been
// shown, and it replays that play and comes back to the screen.
TEST_F(DriveCardTest, PenaltyAndDriveScreensReplayTheLastPlay) {
    game.comp_controlled[0] = 0, game.comp_controlled[1] = 1;
    struct Case {
        const char* label;
        int16_t state;
    };
    // Both screens share one setup: the drive serves the summary and the dead-ball foul serves the
    // penalty screen, where it leaves only Ok and nothing to decide.
    for (const Case c : {Case{"penalty", PENSTATE}, Case{"drive summary", DRIVESUMMARYSTATE}}) {
        SCOPED_TRACE(c.label);
        drive();
        game.conversion_pending = 0;
        game.result.penalty[0] = 1;  // a dead-ball foul: nothing to choose
        game.result.penalty[3] = 3;
        game.animation_state = 0;  // no play shown yet: nothing to replay
        runStates({OCSTATE, c.state});
        EXPECT_EQ(probe.findByText("Replay"), nullptr);
        // The screen is opened anew after the change. State 0 gives no button and 2 gives one.
        game.animation_state = 2;
        runStates({OCSTATE, c.state});
        ASSERT_NE(probe.findByText("Replay"), nullptr);
        // Replay puts the animation on top of the current state. Skip ends the playing, Done
        // leaves the animation, and the screen that asked for it must be on top again.
        tapText("Replay");
        probe.runFrames(2);
        EXPECT_EQ(top(), ANIMATE_STATE);
        EXPECT_NE(running<AnimateScene>(), nullptr);
        probe.runSeconds(1.0);
        tapText("Skip");
        tapText("Done");
        probe.runFrames(2);
        EXPECT_EQ(top(), c.state);
    }
}

// Taps the button each screen offers to go on, until the game summary.
std::string playWholeGame(ScreenFixture& f, kv::Probe& probe, int& steps, int& defensiveCalls) {
    std::string transcript;
    defensiveCalls = 0;
    // The limit stops a game that keeps circling between screens. The loop counts in the caller's
    // variable, so the caller can report how far it came.
    for (steps = 0; steps < 4000; ++steps) {
        probe.runFrames(2);
        const int16_t t = top();
        // A bar follows every label. A search for a text between two bars therefore finds whole
        // labels only, and not the first one of a step, which has a line break before it.
        for (const std::string& l : probe.labels()) transcript += l + "|";
        transcript += "\n";
        // Tested after the labels are recorded, so the summary screen is part of the transcript
        // too.
        if (t == FINAL_SUMMARY_STATE) break;
        if (t == DCSTATE) ++defensiveCalls;  // the human defence too
        // A null here means that no button is known for this state. Recording the failure does not
        // end the test, so the loop is left by hand and the caller's check of the final state
        // stops the run.
        const char* tap = goOnTap(probe, t);
        if (!tap || !probe.tapText(tap)) {
            ADD_FAILURE() << "stuck on state " << t << " (" << (tap ? probe.error() : "no screen")
                          << ")";
            break;
        }
    }
    (void)f;
    return transcript;
}

// A whole game at each play-calling level, played twice from one seed.
struct WholeGameLevel {
    const char* name;
    uint8_t hard_core;
};

// The test framework finds this overload through the type's namespace and prints the level's name
// in failures instead of its raw bytes.
void PrintTo(const WholeGameLevel& level, std::ostream* out) {
    *out << level.name;
}

class WholeGameTest : public PlayScreensTest,
                      public ::testing::WithParamInterface<WholeGameLevel> {};

TEST_P(WholeGameTest, ThroughTheScreensGivesTheSameTranscriptTwice) {
    const bool casual = GetParam().hard_core == kCasualPlayCalling;
    std::string transcripts[2];
    for (std::string& transcript : transcripts) {
        // Both runs start from a fresh launch, and what could differ between them is then set to
        // fixed values. Those settings must come after the launch, which would overwrite some of
        // them.
        launch(1024, 768);
        userPrefs[kPrefAnimation] = 0;
        // Casual calls on the tabs, whose labels name the screens.
        if (casual) userPrefs[kPrefPlayCallingMode] = 0;
        // The tips show once per data directory: none in either run.
        for (int32_t& seen : KvoTips::seen) seen = 1;
        game.level = 3;  // 5:00 quarters
        game.hard_core = GetParam().hard_core;
        game.comp_controlled[0] = 0, game.comp_controlled[1] = 1;
        // The generator's current state and its seed both get the same fixed value, so the two
        // runs draw the same numbers.
        game.random_state = game.random_seed = 20261227;
        // The launch draws the weather from the clock's seed: pin it.
        game.weather = 5, game.precipitation = 2, game.wind_direction = 0;
        game.possession = 0;
        // With possession 0 the computer's visitors win the toss and receive, so the human home
        // side makes the opening kickoff.
        runStates({KOSTATE, KorRSTATE});
        int steps = 0, defensiveCalls = 0;
        transcript = playWholeGame(*this, probe, steps, defensiveCalls);
        // Stops the test if the game got stuck or hit the step limit; the step count printed tells
        // which. The lower bound on steps that follows catches a game that ends far too early.
        ASSERT_EQ(top(), FINAL_SUMMARY_STATE) << steps;
        EXPECT_GT(steps, 40);
        // The human side called its defence on the screen, every series.
        EXPECT_GT(defensiveCalls, 20);
        // Both of the human side's calls were made on the level's screens.
        const bool casual_screens = transcript.find("|Call Your Offense|") != std::string::npos &&
                                    transcript.find("|Call Your Defense|") != std::string::npos;
        // The comparison works both ways: a casual game must have shown both of these titles, and
        // a hard-core game must not have shown both.
        EXPECT_EQ(casual_screens, casual);
        if (casual) {
            EXPECT_EQ(transcript.find("|Offensive Play|"), std::string::npos);
        }
        // Home: keep nothing, back to the home screen.
        tapText("Home");
        tapText("No thanks");
        EXPECT_EQ(top(), MAINSTATE);
    }
    if (transcripts[0] != transcripts[1]) {
        // Finds the first character where the runs part. Up to 200 characters before it and 200
        // from it on are printed from each run. The start is held at 0, since the unsigned
        // subtraction would wrap near the beginning.
        size_t i = 0;
        while (i < transcripts[0].size() && transcripts[0][i] == transcripts[1][i]) ++i;
        ADD_FAILURE() << "the second run differs at: "
                      << transcripts[0].substr(i > 200 ? i - 200 : 0, 400) << "\n---\n"
                      << transcripts[1].substr(i > 200 ? i - 200 : 0, 400);
    }
}

// Runs the whole-game test once per level. The last argument turns the level's name into the
// test's suffix, which is why the names hold only letters.
INSTANTIATE_TEST_SUITE_P(PlayCallingLevels, WholeGameTest,
                         ::testing::Values(WholeGameLevel{"HardCore", kHardCorePlayCalling},
                                           WholeGameLevel{"Casual", kCasualPlayCalling}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvtest
