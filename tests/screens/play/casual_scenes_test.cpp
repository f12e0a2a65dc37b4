// Casual calling through its two screens: each offered category, play and
// kick option lands in the call bytes, the kick lists follow the field
// position, a pending conversion reads as one, and the side the computer
// coaches is still called by the computer coach.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "playcalling/call_tables.h"
#include "playcalling/casual_calls.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/casual_defensive_scene.h"
#include "screens/play/casual_offensive_scene.h"
#include "support/call_screen_fixture.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

// Fixture shared by the offence and defence tests. A test starts a launch in casual mode, opens a
// call screen, drives it by tapping nodes found by path, and then reads what landed in `game`,
// either by field or by raw byte offset. The base fixture supplies the launch, `probe`, `tap` and
// `shows`; the two derived fixtures add their own `open` and `screen`, and a test must open the
// screen before it taps.
class CasualSceneTest : public CallScreenFixture {
  protected:
    // The base step runs first so that the values below are the last ones written. Derived
    // fixtures chain in the same way, so whatever they set overrides what is set here.
    void afterLaunch() override {
        CallScreenFixture::afterLaunch();
        game.hard_core = 0;
        for (int32_t& seen : KvoTips::seen) seen = 1;
        // A spot at which a field-goal code would turn into a punt; tests that need both kicks
        // move the ball to 40.
        setYardsToGoal(70);
    }
    // The byte views tie the tests to the record's layout: moving a field within the game record
    // fails them even if every named access still compiles.
    const uint8_t* gameBytes() { return reinterpret_cast<const uint8_t*>(&game); }
    // The offensive call starts 274 bytes into the game record, so `offcallBytes()[2]`, the play,
    // is byte 276 of the record.
    const uint8_t* offcallBytes() { return gameBytes() + 274; }
    // Compares formation, focus, coverage and shift only. A call with a preset's four values but
    // other blitzes or keys still counts as a preset, which is why some tests check those fields
    // separately.
    static bool isPreset(const defcall_s& d) {
        for (const def_strategy_s& p : defensiveStrategy)
            if (p.formation == d.formation && p.focus == d.focus && p.coverage == d.coverage &&
                p.shift == d.shift)
                return true;
        return false;
    }
    // False has three causes: no node at the path, a node that is not a `KvoFlexButton`, or a
    // button that is not selected. Use it to assert that a row is selected, not that it is
    // unselected.
    bool selected(const std::string& path) {
        auto* b = dynamic_cast<KvoFlexButton*>(probe.find(path));
        return b && b->isSelected();
    }
};

// Tests of the offence's casual screen. A do-nothing scene stands in for the defence's state, so a
// test that needs the real defence call must clear the registry and launch again.
class CasualOffenceTest : public CasualSceneTest {
  protected:
    void afterLaunch() override {
        CasualSceneTest::afterLaunch();
        // The defence's call shows nothing, so Go leaves it on top.
        scene_registry().add(DCSTATE, [](const SceneRequest&) {});
    }
    // Opens the offence's call with its tabs (0) or its diagram (1). A failed ASSERT here leaves
    // only this helper; the calling test goes on to its next line.
    void open(int interface) {
        openCall(OCSTATE, interface);
        ASSERT_NE(screen(), nullptr);
    }
    // Looked up on each call instead of being stored, because switching styles replaces the scene.
    // It is null while the hard-core screen is running, and the style test relies on that.
    CasualOffensiveScene* screen() { return running<CasualOffensiveScene>(); }
    // Picks a play through the Play tab: its category row, then its row.
    void pickPlay(int category, int code) {
        // The order matters: the play button belongs to the Play tab, the button opens the lists,
        // and the category decides which rows the second list holds. Rows are named by code, so
        // `pickPlay(3, 101)` taps category 3 and then row 101. The last tap closes the lists.
        tap("content/playTab");
        tap("content/contentPanel/play");
        tap("dialogTouchLayer/categoryDialog/" + std::to_string(category));
        tap("dialogTouchLayer/specificsDialog/" + std::to_string(code));
    }
};

// Codes 100 to 104 name list rows and are not stored as they are. Row 100 becomes play 19 with the
// sideline byte at 1; rows 101 and 103 both become play 21, and only the kind tells the fake punt
// from the fake field goal. One screen serves all cases, so each pick must also clear what the one
// before left: row 101 expects the sideline byte back at 0 after row 100 set it.
TEST_F(CasualOffenceTest, EachOfferedPlayAndKickLandsInTheCall) {
    struct Case {
        int category, code;
        int kind, play, sideline, kickKind, fakePlay;
    };
    // Byte 1 kind, 2 play, 21 sideline punt; game record bytes 408, 409.
    const Case cases[] = {
        {0, 3, kKindRun, 3, 0, 0, 0},           {0, 0, kKindRun, 0, 0, 0, 0},
        {0, 5, kKindRun, 5, 0, 0, 0},           {0, 9, kKindRun, 9, 0, 0, 0},
        {0, 2, kKindRun, 2, 0, 0, 0},           {1, 15, kKindPass, 15, 0, 0, 0},
        {1, 12, kKindPass, 12, 0, 0, 0},        {1, 13, kKindPass, 13, 0, 0, 0},
        {1, 14, kKindPass, 14, 0, 0, 0},        {1, 18, kKindPass, 18, 0, 0, 0},
        {2, 16, kKindPass, 16, 0, 0, 0},        {2, 17, kKindPass, 17, 0, 0, 0},
        {3, 19, kKindPunt, 19, 0, 3, 0},        {3, 100, kKindPunt, 19, 1, 3, 0},
        {3, 101, kKindPunt, 21, 0, 3, 21},      {3, 102, kKindPunt, 22, 0, 3, 22},
        {4, 20, kKindFieldGoal, 20, 0, 2, 0},   {4, 103, kKindFieldGoal, 21, 0, 2, 21},
        {4, 104, kKindFieldGoal, 22, 0, 2, 22},
    };
    setYardsToGoal(40);  // both kicks are offered
    open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " code " << c.code);
        pickPlay(c.category, c.code);
        EXPECT_EQ(offcallBytes()[1], c.kind);
        EXPECT_EQ(offcallBytes()[2], c.play);
        EXPECT_EQ(offcallBytes()[21], c.sideline);
        // Byte 408 holds 3 for a punt, 2 for a field goal and 0 for a run or pass, while byte 409
        // repeats the play only when the kick is a fake.
        EXPECT_EQ(gameBytes()[408], c.kickKind);
        EXPECT_EQ(gameBytes()[409], c.fakePlay);
        // The lists open again on the pick.
        tap("content/contentPanel/play");
        // The stored call has to lead back to the row that was tapped, including rows such as 100
        // whose code differs from the stored play.
        EXPECT_TRUE(selected("dialogTouchLayer/categoryDialog/" + std::to_string(c.category)));
        EXPECT_TRUE(selected("dialogTouchLayer/specificsDialog/" + std::to_string(c.code)));
        // Tapping the selected row again closes the lists without changing the call, so the next
        // case starts from a closed dialog.
        tap("dialogTouchLayer/specificsDialog/" + std::to_string(c.code));
    }
}

// The play button names a kick by its kind alone and any other call by its
// play's title; the Play tab says the same, or which fake is on.
TEST_F(CasualOffenceTest, PlayButtonAndTabNameTheKickByItsKind) {
    // Button and tab differ only for the fakes: row 101 leaves "Punt" on the button and puts "Fake
    // Punt (Run)" on the tab. The sideline punt, row 100, reads "Punt" on both.
    const struct {
        int category, code;
        const char *button, *tab;
    } cases[] = {
        {0, 5, "Off Tackle", "Off Tackle"},
        {1, 12, "Short Pass", "Short Pass"},
        {3, 19, "Punt", "Punt"},
        {3, 100, "Punt", "Punt"},
        {3, 101, "Punt", "Fake Punt (Run)"},
        {3, 102, "Punt", "Fake Punt (Pass)"},
        {4, 20, "Fieldgoal", "Fieldgoal"},
        {4, 103, "Fieldgoal", "Fake FG (Run)"},
        {4, 104, "Fieldgoal", "Fake FG (Pass)"},
    };
    setYardsToGoal(40);  // both kicks are offered
    open(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        pickPlay(c.category, c.code);
        auto* button = dynamic_cast<KvoFlexButton*>(probe.find("content/contentPanel/play"));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getValueLabel(), nullptr);
        EXPECT_EQ(button->getValueLabel()->getString(), c.button);
        // Entry 1 of `tabValueLabels` is the Play tab's value.
        ASSERT_NE(screen()->tabValueLabels[1], nullptr);
        EXPECT_EQ(screen()->tabValueLabels[1]->getString(), c.tab);
    }
}

TEST_F(CasualOffenceTest, KicksFollowTheFieldPosition) {
    // 3 and 4 are the category rows of the punts and the field goals.
    expectKicksByFieldPosition<CasualOffensiveScene>("", 3, 4);
    // A kick code the spot does not allow becomes the other kick.
    struct Turn {
        int L, code, kind, play;
    };
    // At 20 and 24 yards a punt code turns into a field goal, and at 46 and 60 a field-goal code
    // turns into a punt. The turned kick is the plain one: a sideline punt at 20 loses its aim,
    // and a fake pass at 24 loses its fake, so `sideline_punt` and `special_play` both end at 0.
    const Turn turns[] = {
        {20, kPlayPunt, kKindFieldGoal, kPlayFieldGoal},
        {20, kPlaySidelinePunt, kKindFieldGoal, kPlayFieldGoal},
        {24, kPlayFakePuntPass, kKindFieldGoal, kPlayFieldGoal},
        {46, kPlayFieldGoal, kKindPunt, kPlayPunt},
        {60, kPlayFakeFGRun, kKindPunt, kPlayPunt},
        {60, kPlayFakeFGPass, kKindPunt, kPlayPunt},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(testing::Message() << t.L << " code " << t.code);
        setYardsToGoal(t.L);
        open(0);
        // Called directly because these codes are kicks that the spot rules out, so the route
        // through the list's rows is not used.
        screen()->setPlay(t.code);
        EXPECT_EQ(game.offcall.kind, t.kind);
        EXPECT_EQ(game.offcall.play, t.play);
        EXPECT_EQ(game.offcall.sideline_punt, 0);
        EXPECT_EQ(game.special_play, 0);
    }
}

TEST_F(CasualOffenceTest, DeepPassesAreLeftOutNearTheGoalLine) {
    setYardsToGoal(8);  // no room for anything deeper than a Medium Pass
    open(0);
    // The arguments are the category and the yards to the goal. At 8 yards category 1 loses codes
    // 14 and 18 and category 2 loses 17, compared with the rows picked at 40. The comparison
    // covers the order of the rows too.
    EXPECT_EQ(CasualOffensiveScene::offeredPlays(1, 8), (std::vector<int>{15, 12, 13}));
    EXPECT_EQ(CasualOffensiveScene::offeredPlays(2, 8), (std::vector<int>{16}));
    pickPlay(1, kPlayMediumPass);
    tap("content/contentPanel/play");
    // The pass list is open at this point because the current play belongs to it, so a missing row
    // 14 means the play was left out and not that the list is closed.
    EXPECT_EQ(probe.find("dialogTouchLayer/specificsDialog/14"), nullptr);
}

// A pending try is stored as an ordinary field goal; only its wording and the choices around it
// change.
TEST_F(CasualOffenceTest, PendingConversionReadsAsTheTry) {
    struct Case {
        int gameType;
        bool kickOptions;
    };
    // A season game's try must be kicked: no fake is offered.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.gameType);
        game.conversion_pending = 1;
        game.game_type = static_cast<uint8_t>(c.gameType);
        game.long_try = 0;
        open(0);
        EXPECT_TRUE(shows("Attempt Point After")) << labelText();
        EXPECT_EQ(game.offcall.kind, kKindFieldGoal);
        // Checks both directions: the fake button must be there for game type 0 and absent for
        // game type 1.
        EXPECT_EQ(probe.find("content/contentPanel/fakeKick") != nullptr, c.kickOptions);
        tap("content/contentPanel/play");
        // Category 3 holds the punts, which are no choice on a try.
        EXPECT_EQ(probe.find("dialogTouchLayer/categoryDialog/3"), nullptr);
        // The try uses the field goal's own row, code 20, under another text.
        auto* row = probe.find("dialogTouchLayer/specificsDialog/20");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->displayedText(), "Point After");
    }
}

TEST_F(CasualOffenceTest, CategoryPickKeepsTheCurrentPlayOrTakesTheDefault) {
    setYardsToGoal(40);  // both kicks are offered
    open(0);
    pickPlay(0, kPlayOffRtTackle);
    // Another category: its default play ("Passes" gives Short Pass).
    tap("content/contentPanel/play");
    // A category tap writes its default play into the call at once, before any row is tapped, and
    // the second list then shows that play as selected.
    tap("dialogTouchLayer/categoryDialog/1");
    EXPECT_EQ(game.offcall.play, kPlayShortPass);
    EXPECT_EQ(game.offcall.kind, kKindPass);
    EXPECT_TRUE(selected("dialogTouchLayer/specificsDialog/12"));
    tap("dialogTouchLayer/specificsDialog/13");
    // The current category keeps the play.
    tap("content/contentPanel/play");
    tap("dialogTouchLayer/categoryDialog/1");
    EXPECT_EQ(game.offcall.play, kPlayMediumPass);
    struct Default {
        int category, play;
    };
    // The lists stay open after a category tap, so these taps follow one another without reopening
    // them. Category 0 gives the plunge although an off-tackle run was picked earlier: a category
    // does not remember its last play once another has been chosen.
    for (const Default d : {Default{0, kPlayPlunge}, Default{2, kPlayHBPass}, Default{3, kPlayPunt},
                            Default{4, kPlayFieldGoal}}) {
        tap("dialogTouchLayer/categoryDialog/" + std::to_string(d.category));
        EXPECT_EQ(game.offcall.play, d.play) << d.category;
    }
}

// The reverse of `setPlay`: it derives the row's code from kind, play, carrier and sideline flag.
// It is static and reads `game.offcall`, so no screen is opened. A call with no casual row gives
// -1, as the plunge does with carrier 0, while carrier 1 gives the plunge's own row.
TEST_F(CasualOffenceTest, ListRowStandsForTheCall) {
    struct Case {
        int kind, play, carrier, sideline, row;
    };
    const Case cases[] = {
        {kKindRun, kPlayPlunge, 1, 0, kPlayPlunge},
        {kKindRun, kPlayPlunge, 0, 0, -1},  // the QB sneak is not a casual row
        {kKindPunt, kPlayPunt, 0, 1, kPlaySidelinePunt},
        {kKindPunt, kPlayPunt, 0, 0, kPlayPunt},
        {kKindPunt, kPlayFakeKickRun, 3, 0, kPlayFakePuntRun},
        {kKindFieldGoal, kPlayFakeKickPass, 3, 0, kPlayFakeFGPass},
        {kKindPass, kPlayScreen, 1, 0, kPlayScreen},
    };
    for (const Case& c : cases) {
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        game.offcall.carrier = static_cast<int8_t>(c.carrier);
        game.offcall.sideline_punt = static_cast<int8_t>(c.sideline);
        EXPECT_EQ(CasualOffensiveScene::selectedPlayCode(), c.row) << c.play;
    }
}

TEST_F(CasualOffenceTest, KickOptionsCycleTheFakeAndTheAim) {
    // Far enough out that the punt stands; at a short distance the pick would turn into a field
    // goal.
    setYardsToGoal(60);
    open(0);
    pickPlay(3, kPlayPunt);
    tap("content/contentPanel/puntOptions");
    EXPECT_EQ(game.offcall.sideline_punt, 1);
    EXPECT_TRUE(shows("Punt Toward Sideline"));
    // Three taps go round from the plain punt to the fake run, the fake pass and back.
    // `special_play` follows the play during the fakes and returns to 0 with the plain punt, while
    // the kind stays a punt throughout.
    const int cycle[] = {kPlayFakeKickRun, kPlayFakeKickPass, kPlayPunt};
    for (int play : cycle) {
        tap("content/contentPanel/fakeKick");
        EXPECT_EQ(game.offcall.play, play);
        EXPECT_EQ(game.offcall.kind, kKindPunt);
        EXPECT_EQ(game.special_play, play == kPlayPunt ? 0 : play);
    }
    EXPECT_TRUE(shows("Fake: No"));
}

TEST_F(CasualOffenceTest, DiagramMenuOpensTheCasualLists) {
    open(1);
    tap("content/coach");
    tap("playerMenu/play");
    // From the diagram's menu only the category list opens at first, unlike the Play tab's button,
    // which opens both lists together.
    ASSERT_NE(probe.find("dialogTouchLayer/categoryDialog/2"), nullptr);
    // The play list follows the first category pick, beside the reopened menu.
    EXPECT_EQ(probe.find("dialogTouchLayer/specificsDialog"), nullptr);
    tap("dialogTouchLayer/categoryDialog/2");
    // The category tap has already stored its default here; the row tapped next replaces it and
    // closes the whole dialog layer.
    EXPECT_EQ(game.offcall.play, kPlayHBPass);
    EXPECT_NE(probe.find("playerMenu"), nullptr);
    tap("dialogTouchLayer/specificsDialog/17");
    EXPECT_EQ(game.offcall.play, kPlayFleaFlicker);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_TRUE(shows("Flea Flicker")) << labelText();
}

// Goes from hard core to casual and back. Entering casual keeps the play but rebuilds the details
// around it, so Trips with motion 2 becomes One Back with motion 0. Going back to hard core keeps
// that rebuilt call; the earlier details do not return.
TEST_F(CasualOffenceTest, SwitchingStylesKeepsTheCallAndCasualCompletesIt) {
    game.hard_core = 1;
    userPrefs[kPrefPlayCallingMode] = 0;
    // Runs the state directly because `open` asserts that a casual screen is up, and here the
    // hard-core one is expected.
    runStates({OCSTATE});
    ASSERT_EQ(screen(), nullptr);  // the hard-core screen
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayMediumPass;
    game.offcall.formation = kFormTrips;
    game.offcall.motion = 2;
    tap("content/five");
    tap("content/contentPanel/description/difficulty");
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(game.hard_core, 0);
    // The coordinator's standard call around the same play.
    EXPECT_EQ(game.offcall.play, kPlayMediumPass);
    EXPECT_EQ(game.offcall.formation, kFormOneBack);
    EXPECT_EQ(game.offcall.motion, 0);
    tap("content/five");
    tap("content/contentPanel/description/difficulty");
    EXPECT_EQ(game.hard_core, 1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(game.offcall.play, kPlayMediumPass);
    EXPECT_EQ(game.offcall.formation, kFormOneBack);
}

TEST_F(CasualOffenceTest, GoHandsOnACompletedCallAndTheComputerDefends) {
    // Clearing the registry drops the do-nothing defence scene, so Go reaches the computer's own
    // defence call. The settings the fixture made are written again by hand after this second
    // launch.
    scene_registry().clear();
    launch(1024, 768);
    for (int32_t& seen : KvoTips::seen) seen = 1;
    userPrefs[kPrefAnimation] = 0;
    game.hard_core = 0;
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 1;
    game.possession = 0;
    game.quarter = 1;
    game.clock = 600;
    game.down = 1;
    game.to_go = 10;
    setYardsToGoal(70);
    open(0);
    pickPlay(1, kPlayLongPass);
    // A hand-made detail the coordinator replaces at the hand-off.
    game.offcall.motion = 2;
    // Fills the record with a marker value; a formation other than 0x7f afterwards proves that the
    // computer coach wrote its call.
    std::memset(&game.comp_defcall, 0x7f, sizeof game.comp_defcall);
    tapText("Go!");
    // One tap goes through the defence's state as well, since side 1 is run by the computer and
    // does not wait for a pick.
    EXPECT_EQ(top(), RESULTSSTATE);
    EXPECT_EQ(game.team_offcall[0].play, kPlayLongPass);
    // The motion of 2 set above is gone, which shows that the call was completed at the hand-off
    // and not merely copied.
    EXPECT_EQ(game.team_offcall[0].motion, 0);
    EXPECT_EQ(game.team_offcall[0].formation, kFormShotgun);
    // The computer's defence was its coach's call, made casual: one of the presets.
    EXPECT_NE(game.comp_defcall.formation, 0x7f);
    // `comp_defcall` receives the coach's call, while `defcall` is the one used for the play; the
    // preset is required of the latter.
    EXPECT_TRUE(isPreset(game.defcall));
}

// The home side defends against the visitor's call.
class CasualDefenceTest : public CasualSceneTest {
  protected:
    // With the ball on side 1, side 0 defends, so these tests read `team_defcall[0]`. The
    // offence's call is made a run because the screen depends on its kind: against a kick there is
    // no strategy button to tap.
    void afterLaunch() override {
        CasualSceneTest::afterLaunch();
        game.possession = 1;
        game.ball_on = 60;
        game.offcall.kind = kKindRun;
        game.offcall.play = kPlayOffRtTackle;
    }
    // Interface 0 shows the tabs and 1 the diagram. The preference is written before the state
    // runs so that the screen opens in the wanted form.
    void open(int interface) {
        userPrefs[kPrefPlayCallingMode] = static_cast<uint8_t>(interface);
        runStates({DCSTATE});
        ASSERT_NE(screen(), nullptr);
    }
    CasualDefensiveScene* screen() { return running<CasualDefensiveScene>(); }
    // The defensive call starts 416 bytes into the game record, so its formation, byte 1 here, is
    // byte 417 of the record.
    const uint8_t* defcallBytes() { return gameBytes() + 416; }
    // Strategies 0 to 4 are in group 0 and 5 to 9 in group 1. Rows carry the overall index, not
    // the place within the group: strategy 7 is row 7 under group 1.
    void pickStrategy(int index) {
        tap("content/contentPanel/strategy");
        tap("dialogTouchLayer/categoryDialog/" + std::to_string(index < 5 ? 0 : 1));
        tap("dialogTouchLayer/specificsDialog/" + std::to_string(index));
    }
};

// The group list stands beside the strategy button, its top level with the
// button's: twice the button's height over its top (less 2s) would put the
// list's top above the screen's.
TEST_F(CasualDefenceTest, GroupListStandsBesideTheStrategyButton) {
    atFourDeviceClasses([this] {
        const float s = deviceScale();
        open(0);
        kv::Node* button = probe.find("content/contentPanel/strategy");
        ASSERT_NE(button, nullptr);
        tap("content/contentPanel/strategy");
        kv::Node* list = probe.find("dialogTouchLayer/categoryDialog");
        ASSERT_NE(list, nullptr);
        const kv::Rect b = worldBox(button), l = worldBox(list);
        // The gap between button and list is one base unit, which `s` turns into pixels for the
        // device class.
        EXPECT_NEAR(l.getMinX(), b.getMaxX() + s, 0.5f);
        EXPECT_NEAR(l.getMaxY(), b.getMaxY(), 0.5f);
        // The height the list would have without the limit. With `s` at 1 and a button 32 high, it
        // is 62 above the button's top plus half the list's height. Requiring this to pass the
        // screen's top proves that each class really tests the lowered position.
        const float written_top = b.getMaxY() + 2 * b.size.height - 2 * s + l.size.height / 2;
        EXPECT_GT(written_top, screenTopY());
        EXPECT_LE(l.getMaxY(), screenTopY());
    });
}

TEST_F(CasualDefenceTest, EachStrategyWritesItsPreset) {
    struct Case {
        int formation, focus, coverage, shift, linebackersBlitz;
    };
    // The array index is the strategy's number, the same one used for the list rows and for
    // `defStrategyTitle`. Only strategies 4 and 9 send the linebackers.
    const Case presets[10] = {
        {kDefShortYardage, kFocusRun, kCoverMan, kShiftNormal, 0},
        {kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftOver, 0},
        {kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftNormal, 0},
        {kDefThreeFour, kFocusRun, kCoverTwoDeep, kShiftNormal, 0},
        {kDefFourThree, kFocusRun, kCoverMan, kShiftNormal, 1},
        {kDefThreeFour, kFocusRun, kCoverMan, kShiftNormal, 0},
        {kDefThreeFour, kFocusPass, kCoverMan, kShiftNormal, 0},
        {kDefNickel, kFocusPass, kCoverTwoDeep, kShiftStunt, 0},
        {kDefPrevent, kFocusPass, kCoverThreeDeep, kShiftNormal, 0},
        {kDefFourThree, kFocusPass, kCoverMan, kShiftStunt, 1},
    };
    open(0);
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        // A hand-made key the preset clears.
        game.defcall.keys = 1;
        // Both key fields start from nonzero values, so the zeros expected below must come from
        // the pick.
        game.defcall.keyed_man = 2;
        pickStrategy(index);
        const Case& p = presets[index];
        // Bytes 1 formation, 2 focus, 3 coverage, 11 shift, 9 keys, 10 keyed man,
        // 4, 5 and 7 the LOLB, LILB/MLB and ROLB blitz.
        EXPECT_EQ(defcallBytes()[1], p.formation);
        EXPECT_EQ(defcallBytes()[2], p.focus);
        EXPECT_EQ(defcallBytes()[3], p.coverage);
        EXPECT_EQ(defcallBytes()[11], p.shift);
        EXPECT_EQ(defcallBytes()[9], 0);
        EXPECT_EQ(defcallBytes()[10], 0);
        // The three linebacker entries change together, and strategies without a blitz must write
        // 0 over the ones left by strategy 4.
        for (int b : {4, 5, 7}) EXPECT_EQ(defcallBytes()[b], p.linebackersBlitz) << b;
        EXPECT_TRUE(shows(defStrategyTitle[index])) << labelText();
        // The pick is the side's default call too.
        EXPECT_EQ(std::memcmp(&game.team_defcall[0], &game.defcall, sizeof game.defcall), 0);
    }
}

// The second preset is 6 in group 1 and 1 in group 0. From strategy 3, tapping group 1 gives 6;
// after row 8 is picked, tapping group 1 again keeps 8; tapping group 0 then gives 1 and not the
// earlier 3.
TEST_F(CasualDefenceTest, GroupPickTakesItsSecondPresetUnlessItIsCurrent) {
    open(0);
    pickStrategy(3);
    tap("content/contentPanel/strategy");
    tap("dialogTouchLayer/categoryDialog/1");
    EXPECT_EQ(determineDefensiveStrategy(), 6);  // Defend Short Passes
    EXPECT_TRUE(selected("dialogTouchLayer/categoryDialog/1"));
    EXPECT_TRUE(selected("dialogTouchLayer/specificsDialog/6"));
    tap("dialogTouchLayer/specificsDialog/8");
    tap("content/contentPanel/strategy");
    tap("dialogTouchLayer/categoryDialog/1");
    EXPECT_EQ(determineDefensiveStrategy(), 8);
    tap("dialogTouchLayer/categoryDialog/0");
    EXPECT_EQ(determineDefensiveStrategy(), 1);  // Focus on Middle Runs
}

// The formation alone does not decide the match. A Nickel in man coverage with blitzers becomes
// strategy 9, a four-three, while a Nickel in two-deep without a blitz becomes strategy 7. A
// goal-line call becomes the short-yardage preset, strategy 0.
TEST_F(CasualDefenceTest, HandMadeCallSnapsToItsNearestPresetOnEntry) {
    struct Case {
        const char* label;
        defcall_s call;
        int preset;
    };
    // spare, formation, focus, coverage, blitz x5, keys, keyed man, shift, carried
    const Case cases[] = {
        {"pass blitz from a Nickel",
         {0, kDefNickel, kFocusPass, kCoverMan, {0, 0, 1, 0, 1}, 2, 3, 0, 0},
         9},
        {"run blitz", {0, kDefFlex, kFocusRun, kCoverMan, {1, 0, 0, 0, 0}, 1, 1, 2, 0}, 4},
        {"two-deep pass call",
         {0, kDefNickel, kFocusPass, kCoverTwoDeep, {0, 0, 0, 0, 0}, 0, 1, 1, 0},
         7},
        {"goal-line run call",
         {0, kDefGoalLine, kFocusRun, kCoverMan, {0, 0, 0, 0, 0}, 2, 1, 0, 0},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.defcall = c.call;
        // The side's saved call is given the same hand-made values, so no preset is left in either
        // record before the screen opens.
        game.team_defcall[0] = c.call;
        open(0);
        // The lookup runs on a copy that is then compared with the call: if the two differ, the
        // screen had not yet turned the call into a preset on entry.
        defcall_s copy = game.defcall;
        EXPECT_EQ(determineDefensiveStrategy(&copy), c.preset);
        EXPECT_EQ(std::memcmp(&copy, &game.defcall, sizeof copy), 0) << "not a preset";
        EXPECT_TRUE(isPreset(game.defcall));
        EXPECT_EQ(game.defcall.keys, 0);
        EXPECT_TRUE(shows(defStrategyTitle[c.preset])) << labelText();
    }
}

TEST_F(CasualDefenceTest, AgainstAKickTheButtonStepsThroughTheRushes) {
    struct Case {
        int kind;
        const char* heading;
        const char* prefix;
    };
    for (const Case c :
         {Case{kKindPunt, "Punt Defense", "Punt: "}, Case{kKindFieldGoal, "FG Defense", "FG: "}}) {
        SCOPED_TRACE(c.heading);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = c.kind == kKindPunt ? kPlayPunt : kPlayFieldGoal;
        open(0);
        EXPECT_TRUE(shows(c.heading)) << labelText();
        EXPECT_EQ(probe.find("content/contentPanel/strategy"), nullptr);
        // The kick's formation is set on entry, without a tap.
        EXPECT_EQ(game.defcall.formation, c.kind == kKindPunt ? kDefPuntReturn : kDefFieldGoal);
        // The fourth entry repeats the first to check the wrap: the focus runs 0, 1, 2 and then 0
        // again. Against a kick the focus field holds the rush instead of run or pass.
        const char* rushes[4] = {"Normal Rush", "Heavy Rush", "Watch For Fake", "Normal Rush"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(game.defcall.focus, k % 3);
            EXPECT_TRUE(shows(std::string(c.prefix) + rushes[k])) << labelText();
            EXPECT_TRUE(shows(rushes[k]));  // the tab's value
            tap("content/contentPanel/rush");
        }
    }
}

TEST_F(CasualDefenceTest, DiagramMenusOfTheCoachAndTheLinebacker) {
    open(1);
    tap("content/coach");
    for (const char* row : {"strategy", "difficulty", "advice", "suggest", "sim"})
        EXPECT_NE(probe.find(std::string("playerMenu/") + row), nullptr) << row;
    EXPECT_TRUE(shows("Switch to Hard Core"));
    tap("playerMenu/strategy");
    EXPECT_EQ(probe.find("dialogTouchLayer/specificsDialog"), nullptr);
    tap("dialogTouchLayer/categoryDialog/1");
    // The group tap has already stored its second preset, before a row is chosen.
    EXPECT_EQ(determineDefensiveStrategy(), 6);
    tap("dialogTouchLayer/specificsDialog/9");
    EXPECT_EQ(determineDefensiveStrategy(), 9);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    // Only the middle (or left inside) linebacker has a button; his menu
    // holds the strategy.
    Diagram* d = screen()->fullDiagram;
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->defenseTapLayer, nullptr);
    std::vector<std::string> names;
    for (kv::Node* b : d->defenseTapLayer->getChildren()) names.push_back(b->getName());
    // Without this check an empty layer would pass the loop below without testing a single name.
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) EXPECT_TRUE(n == "16" || n == "27") << n;
    // And only he carries the "LB" label.
    int labelled = 0;
    for (kv::Sprite* man : d->defenseMen) {
        // Hidden men are skipped, so the label count below covers only those shown.
        if (!man || !man->isVisible()) continue;
        auto* label = dynamic_cast<kv::Label*>(man->getChildByName("label"));
        if (!label) continue;
        ++labelled;
        EXPECT_EQ(label->getString(), "LB");
        EXPECT_TRUE(man->getName() == "16" || man->getName() == "27") << man->getName();
    }
    // Ties the labels to the buttons: as many men carry the label as can be tapped.
    EXPECT_EQ(labelled, static_cast<int>(names.size()));
    // The name is taken from the layer because the linebacker may be 16 or 27, depending on the
    // line-up.
    tap("content/diagram/field/defenseTaps/" + names.front());
    ASSERT_NE(probe.find("playerMenu/strategy"), nullptr);
    EXPECT_EQ(probe.find("playerMenu/advice"), nullptr);
    // A name that is no man of the defence's line-up opens nothing.
    kv::Node* stray = kv::Node::create();
    stray->setName("99");
    // Called directly, since a node outside the diagram cannot be tapped by path. The linebacker's
    // menu was open until now, so the check below also shows that it has been closed.
    screen()->clickPlayerOnDiagram(stray, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(probe.find("playerMenu"), nullptr);
}

TEST_F(CasualDefenceTest, SuggestTakesTheCoachsCallAsAPreset) {
    game.down = 3;
    game.to_go = 12;
    open(0);
    std::memset(&game.comp_defcall, 0x7f, sizeof game.comp_defcall);
    // The Suggest button is named "0". Its tap makes the coach fill `comp_defcall`, and the preset
    // derived from that goes into both `defcall` and the side's saved call.
    tap("content/contentPanel/0");
    EXPECT_NE(game.comp_defcall.formation, 0x7f);
    EXPECT_TRUE(isPreset(game.defcall));
    EXPECT_EQ(std::memcmp(&game.team_defcall[0], &game.defcall, sizeof game.defcall), 0);
    EXPECT_TRUE(shows(defStrategyTitle[determineDefensiveStrategy()])) << labelText();
}

TEST_F(CasualDefenceTest, StrategyInfoExplainsThePreset) {
    open(0);
    tap("content/contentPanel/strategy");
    // The info buttons are named "info" plus the strategy's number. No group is tapped first, so
    // row 3 depends on the call on entry belonging to group 0.
    tap("dialogTouchLayer/specificsDialog/info3");
    ASSERT_NE(probe.find("detailsDialog"), nullptr);
    EXPECT_TRUE(shows(defStrategyTitle[3])) << labelText();
}

TEST_F(CasualDefenceTest, ComputerOffenceCallsAndGoRunsThePlay) {
    userPrefs[kPrefAnimation] = 0;
    game.comp_controlled[1] = 1;
    std::memset(&game.comp_offcall, 0x7f, sizeof game.comp_offcall);
    userPrefs[kPrefPlayCallingMode] = 0;
    // Starts at the offence's state although the test is about the defence: side 1 is run by the
    // computer, so its call is made there and control moves on to the defence's screen.
    runStates({OCSTATE});
    // The visitor's coach called its offence without a screen.
    ASSERT_EQ(top(), DCSTATE);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(game.comp_offcall.kind, 0x7f);
    EXPECT_EQ(game.offcall.kind, game.comp_offcall.kind);
    // A kick would leave no strategy button, so the pick below needs a run or a pass. The
    // assertion stops the test here if that does not hold.
    ASSERT_TRUE(game.offcall.kind == kKindRun || game.offcall.kind == kKindPass);
    pickStrategy(7);
    tapText("Go!");
    EXPECT_EQ(top(), RESULTSSTATE);
    // The picked strategy has to survive the hand-off to the results.
    EXPECT_EQ(determineDefensiveStrategy(), 7);
}

}  // namespace
}  // namespace kvtest
