// The defensive call's shape and aggression through the tabs of its screen:
// front, focus, shift and coverage through their lists, the kick rush,
// blitzers, run keys and the double team land in the call's bytes and stay
// within the call's rules; the Key tab gives its reasons and remedies; a
// pick whose name a list did not offer leaves the call alone.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/choice_buttons.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "playcalling/defensive_call.h"
#include "records/call_codes.h"
#include "records/call_records.h"
#include "records/game_record.h"
#include "screens/play/defensive_scene.h"
#include "support/screen_fixture.h"
#include "ui/device.h"

namespace kvtest {
namespace {

// The live call is game record bytes 416-428, the visitor's default call
// (the defending side here) bytes 455-467.
constexpr size_t kLiveCall = 416;
constexpr size_t kDefaultCall = 442 + 13;

class DefensiveTabsTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        afterLaunch();
    }
    void afterLaunch() override {
        scene_registry().add(
            DCSTATE, [](const SceneRequest&) { show_scene(DefensiveScene::createScene()); });
        scene_registry().add(PLAYSTATE, [](const SceneRequest&) {});
        game.comp_controlled[0] = game.comp_controlled[1] = 0;
        game.hard_core = 1;
        game.possession = 0;  // the home side has the ball, the visitor defends
        game.quarter = 1;
        game.clock = 600;
        game.down = 1;
        game.to_go = 10;
        game.ball_on = 30;
        offence(kKindPass, kPlayShortPass, kFormProSet);
        currentDefcallTab = 0;
    }
    void offence(int kind, int play, int formation) {
        game.offcall.kind = static_cast<int8_t>(kind);
        game.offcall.play = static_cast<int8_t>(play);
        game.offcall.formation = static_cast<int8_t>(formation);
    }
    // The visitor's default call, which the screen starts from.
    void startFrom(int formation, int focus, int coverage, int shift) {
        defcall_s& d = game.team_defcall[1];
        init_defcall(&d);
        d.formation = static_cast<int8_t>(formation);
        d.focus = static_cast<int8_t>(focus);
        d.coverage = static_cast<int8_t>(coverage);
        d.shift = static_cast<int8_t>(shift);
    }
    void open() {
        userPrefs[kPrefPlayCallingMode] = 0;
        runStates({DCSTATE});
        ASSERT_NE(screen(), nullptr);
    }
    DefensiveScene* screen() { return running<DefensiveScene>(); }
    void tap(const std::string& path) {
        ASSERT_TRUE(probe.tap(path)) << path << ": " << probe.error() << "\n" << labelText();
        probe.runFrames(2);
    }
    void tapTab(int tab) {
        ASSERT_NE(screen()->tabButtons[tab], nullptr);
        ASSERT_TRUE(probe.tap(screen()->tabButtons[tab])) << tab << ": " << probe.error();
        probe.runFrames(2);
    }
    int liveByte(int k) const { return reinterpret_cast<const int8_t*>(&game)[kLiveCall + k]; }
    int defaultByte(int k) const {
        return reinterpret_cast<const int8_t*>(&game)[kDefaultCall + k];
    }
    KvoFlexButton* button(const std::string& path) {
        return dynamic_cast<KvoFlexButton*>(probe.find(path));
    }
    const std::string kRow = "content/contentPanel/";
    const std::string kKeyRow = "content/contentPanel/keyRows/";
    const std::string kLists = "dialogTouchLayer/";
};

// What the call's rules keep true after any edit through the screen.
void expectCallWithinTheRules(const char* step) {
    SCOPED_TRACE(step);
    const defcall_s& d = game.defcall;
    ASSERT_GE(d.formation, 0);
    ASSERT_LT(d.formation, kNumDefFormations);
    EXPECT_TRUE(d.focus == kFocusRun || d.focus == kFocusPass);
    EXPECT_TRUE(d.coverage >= 0 && d.coverage <= 2);
    EXPECT_TRUE(d.shift >= 0 && d.shift < kNumShifts);
    EXPECT_TRUE(d.keys >= 0 && d.keys <= kKeysMan);
    for (int8_t b : d.blitz) {
        EXPECT_TRUE(b == 0 || b == 1);
    }
    const bool shortYardage = d.formation == kDefShortYardage || d.formation == kDefGoalLine;
    if (shortYardage) {
        EXPECT_EQ(d.focus, kFocusRun);
        EXPECT_EQ(d.coverage, kCoverMan);
    }
    if (d.formation == kDefPrevent) {
        EXPECT_EQ(d.focus, kFocusPass);
        EXPECT_EQ(d.coverage, kCoverThreeDeep);
    }
    if (d.formation == kDefThreeFour || d.formation == kDefPrevent) {
        EXPECT_EQ(d.shift, kShiftNormal);
    }
    // Blitzers: man coverage only, outside the short-yardage fronts, and
    // only the linebackers the front has.
    if (d.coverage != kCoverMan || shortYardage || d.formation == kDefPrevent) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.blitz[i], 0) << "blitzer " << i;
        }
    }
    if (d.coverage != kCoverMan || shortYardage) {
        EXPECT_EQ(d.blitz[kBlitzSafety], 0);
    }
    if (d.formation == kDefFourThree || d.formation == kDefFlex) {
        EXPECT_EQ(d.blitz[kBlitzRILB], 0);
    }
    if (d.formation == kDefNickel) {
        EXPECT_EQ(d.blitz[kBlitzLOLB], 0);
        EXPECT_EQ(d.blitz[kBlitzROLB], 0);
    }
    if (d.focus == kFocusPass) {
        EXPECT_TRUE(d.keys == kKeysNormal || d.keys == kKeysMan);
        EXPECT_TRUE(d.keyed_man >= 1 && d.keyed_man <= 5) << int{d.keyed_man};
        if (d.keys == kKeysMan) {
            // Only a free safety doubles a receiver, and he does not blitz.
            EXPECT_EQ(d.coverage, kCoverMan);
            EXPECT_EQ(d.blitz[kBlitzSafety], 0);
            EXPECT_EQ(curr_pass_assignment[19], 0);
        }
    } else {
        const bool oneBack = game.offcall.formation >= kFormOneBack;
        EXPECT_TRUE(d.keyed_man >= 0 && d.keyed_man <= (oneBack ? 1 : 2)) << int{d.keyed_man};
    }
    // Every edit is kept as the side's default call.
    EXPECT_EQ(std::memcmp(&game.team_defcall[1], &d, sizeof d), 0);
}

TEST_F(DefensiveTabsTest, FrontShiftCoverageAndFocusThroughTheTabsLandInTheCall) {
    startFrom(kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftNormal);
    open();
    // Better Vs Passes gives its first formation, the Nickel.
    tap(kRow + "formation");
    tap(kLists + "categoryDialog/2");
    EXPECT_EQ(liveByte(1), kDefNickel);
    EXPECT_EQ(defaultByte(1), kDefNickel);
    // Balanced, then its Four-Three from the formation list.
    tap(kLists + "categoryDialog/1");
    EXPECT_EQ(liveByte(1), kDefThreeFour);
    tap(kLists + "specificsDialog/0");
    EXPECT_EQ(liveByte(1), kDefFourThree);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_TRUE(shows("Formation: Four-Three"));
    tap(kRow + "shift");
    tap(kLists + "specificsDialog/1");
    EXPECT_EQ(liveByte(11), kShiftOver);
    EXPECT_EQ(defaultByte(11), kShiftOver);
    EXPECT_TRUE(shows("Shift: Over"));
    tap(kRow + "focus");
    EXPECT_EQ(liveByte(2), kFocusPass);
    EXPECT_TRUE(shows("Focus on Pass"));
    tapTab(1);
    tap(kRow + "coverage");
    tap(kLists + "specificsDialog/0");
    EXPECT_EQ(liveByte(3), kCoverMan);
    EXPECT_EQ(defaultByte(3), kCoverMan);
    EXPECT_TRUE(shows("Man to Man"));
    expectCallWithinTheRules("after the picks");
}

TEST_F(DefensiveTabsTest, GroupOfTheCurrentFormationKeepsIt) {
    startFrom(kDefGoalLine, kFocusRun, kCoverMan, kShiftNormal);
    open();
    tap(kRow + "formation");
    tap(kLists + "categoryDialog/0");
    EXPECT_EQ(liveByte(1), kDefGoalLine);
    // The lists stay open on the same group, the current formation selected.
    ASSERT_NE(button(kLists + "specificsDialog/6"), nullptr);
    EXPECT_TRUE(button(kLists + "specificsDialog/6")->isSelected());
    EXPECT_FALSE(button(kLists + "specificsDialog/5")->isSelected());
    // A tap outside the lists closes them and changes nothing.
    probe.tapAt({visibleSize().width - 4, visibleSize().height / 2});
    probe.runFrames(2);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_EQ(liveByte(1), kDefGoalLine);
}

TEST_F(DefensiveTabsTest, FixedFrontsDisableFocusAndCoverage) {
    struct Case {
        int formation;
        bool enabled;
    };
    const Case cases[] = {{kDefFourThree, true},
                          {kDefNickel, true},
                          {kDefPrevent, false},
                          {kDefShortYardage, false},
                          {kDefGoalLine, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formation);
        startFrom(c.formation, kFocusRun, kCoverMan, kShiftNormal);
        open();
        tapTab(0);
        ASSERT_NE(button(kRow + "focus"), nullptr);
        EXPECT_EQ(button(kRow + "focus")->isEnabled(), c.enabled);
        tapTab(1);
        ASSERT_NE(button(kRow + "coverage"), nullptr);
        EXPECT_EQ(button(kRow + "coverage")->isEnabled(), c.enabled);
    }
}

TEST_F(DefensiveTabsTest, StuntWarningFollowsTheFocusAndTheFocusClearsTheKeys) {
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftStunt);
    game.team_defcall[1].keys = kKeysFlow;
    open();
    EXPECT_TRUE(shows("Don't Stunt in Run Defense."));
    tap(kRow + "focus");
    EXPECT_EQ(liveByte(2), kFocusPass);
    EXPECT_EQ(liveByte(9), kKeysNormal);
    EXPECT_FALSE(shows("Don't Stunt in Run Defense."));
}

TEST_F(DefensiveTabsTest, FacingAPuntTheButtonStepsTheRush) {
    offence(kKindPunt, kPlayPunt, kFormProSet);
    game.down = 4;
    open();
    EXPECT_EQ(liveByte(1), kDefPuntReturn);
    EXPECT_TRUE(shows("Punt: Normal Rush"));
    const char* const rushes[] = {"Punt: Heavy Rush", "Punt: Watch For Fake", "Punt: Normal Rush"};
    for (int k = 0; k < 3; ++k) {
        tap(kRow + "formation");
        EXPECT_EQ(liveByte(2), (k + 1) % 3);
        EXPECT_TRUE(shows(rushes[k])) << labelText();
    }
    // A forced kick try keeps the heavy rush.
    game.forced_kick_try = 1;
    for (int k = 0; k < 2; ++k) {
        tap(kRow + "formation");
        EXPECT_EQ(liveByte(2), kRushHeavy);
    }
}

TEST_F(DefensiveTabsTest, BlitzTabInZoneExplainsAndSwitchesToMan) {
    startFrom(kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftNormal);
    open();
    tapTab(2);
    EXPECT_NE(labelText().find("blitzing is allowed only in Man coverage"), std::string::npos);
    EXPECT_EQ(probe.find(kRow + "lolb"), nullptr);
    tap(kRow + "blitz");
    EXPECT_EQ(liveByte(3), kCoverMan);
    EXPECT_EQ(currentDefcallTab, 2);
    // The Four-Three's blitzers: both outside linebackers, the MLB, the safety.
    for (const char* name : {"lolb", "lilb", "rolb", "safety"})
        EXPECT_NE(probe.find(kRow + name), nullptr) << name;
    EXPECT_EQ(probe.find(kRow + "rilb"), nullptr);
    EXPECT_TRUE(shows("MLB: No"));
    tap(kRow + "lolb");
    EXPECT_EQ(liveByte(4), 1);
    EXPECT_EQ(blitz_pattern[5 * 1 + kBlitzLOLB], 1);
    EXPECT_TRUE(shows("LOLB: Yes"));
    EXPECT_TRUE(button(kRow + "lolb")->isSelected());
    tap(kRow + "lolb");
    EXPECT_EQ(liveByte(4), 0);
    EXPECT_EQ(blitz_pattern[5 * 1 + kBlitzLOLB], 0);
    expectCallWithinTheRules("after the toggles");
}

// The description panel: the diagram at its own size, centred, 2s above the
// panel's bottom with the offence's caption on it; the matchup facts at the
// top of every tab, but for the Blitz tab in man coverage, where "None" and
// "All" stand in their place.
TEST_F(DefensiveTabsTest, DescriptionPanelHoldsTheFactsAndTheDiagramAtItsOwnSize) {
    const struct {
        const char* what;
        int tab, coverage;
        bool facts;
    } cases[] = {{"Defense", 0, kCoverMan, true},
                 {"Coverage", 1, kCoverThreeDeep, true},
                 {"Blitz in zone", 2, kCoverTwoDeep, true},
                 {"Blitz in man", 2, kCoverMan, false}};
    atFourDeviceClasses([&] {
        const float s = deviceScale();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            startFrom(kDefFourThree, kFocusRun, c.coverage, kShiftNormal);
            open();
            tapTab(c.tab);
            const std::string at = kRow + "descriptionPanel/";
            kv::Node* panel = probe.find(kRow + "descriptionPanel");
            kv::Node* diagram = probe.find(at + "diagram");
            kv::Node* caption = probe.find(at + "offenseCaption");
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(diagram, nullptr);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(probe.find(at + "leftFacts") != nullptr, c.facts);
            EXPECT_EQ(probe.find(at + "rightFacts") != nullptr, c.facts);
            EXPECT_EQ(probe.find(at + "none") != nullptr, !c.facts);
            EXPECT_EQ(probe.find(at + "all") != nullptr, !c.facts);
            const kv::Rect p = worldBox(panel), d = worldBox(diagram), top = worldBox(caption);
            EXPECT_NEAR(d.size.width, 300 * s, 0.5f);
            EXPECT_NEAR(d.size.height, 115 * s, 0.5f);
            EXPECT_NEAR(d.getMidX(), p.getMidX(), 0.5f);
            EXPECT_NEAR(d.getMinY(), p.getMinY() + 2 * s, 0.5f);
            EXPECT_NEAR(top.getMinY(), d.getMaxY(), 0.5f);
            // A label's box holds the spacing under its last line's glyphs.
            if (c.facts) {
                EXPECT_GE(worldBox(probe.find(at + "rightFacts")).getMinY(), top.getMaxY() - s);
            } else {
                EXPECT_GE(worldBox(probe.find(at + "none")).getMinY(), top.getMaxY());
            }
        }
    });
}

TEST_F(DefensiveTabsTest, BlitzAllSetsEveryFlagAndTheRulesKeepTheFrontsOwn) {
    startFrom(kDefNickel, kFocusPass, kCoverMan, kShiftNormal);
    open();
    tapTab(2);
    screen()->clickBlitzAll(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.runFrames(1);
    // The Nickel has no outside linebackers to send.
    EXPECT_EQ(liveByte(4 + kBlitzLOLB), 0);
    EXPECT_EQ(liveByte(4 + kBlitzMLB), 1);
    EXPECT_EQ(liveByte(4 + kBlitzRILB), 1);
    EXPECT_EQ(liveByte(4 + kBlitzROLB), 0);
    EXPECT_EQ(liveByte(4 + kBlitzSafety), 1);
    expectCallWithinTheRules("all");
    screen()->clickBlitzNone(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(liveByte(4 + i), 0);
}

TEST_F(DefensiveTabsTest, SafetyBlitzClearsTheDoubleTeam) {
    startFrom(kDefFourThree, kFocusPass, kCoverMan, kShiftNormal);
    open();
    tapTab(3);
    ASSERT_TRUE(shows("No One (Allows Free Safety to Roam)")) << labelText();
    tap(kKeyRow + "2");
    EXPECT_EQ(liveByte(9), kKeysMan);
    EXPECT_EQ(liveByte(10), game.bc_choices[2]);
    tapTab(2);
    // Doubling a receiver keeps the safety back: the tab offers no safety
    // blitz, and his blitz from the diagram's menu ends the double team.
    EXPECT_EQ(probe.find(kRow + "safety"), nullptr);
    EXPECT_NE(probe.find(kRow + "lolb"), nullptr);
    screen()->clickSafetyButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(liveByte(4 + kBlitzSafety), 1);
    EXPECT_EQ(liveByte(9), kKeysNormal);
    expectCallWithinTheRules("safety blitz");
}

TEST_F(DefensiveTabsTest, KeyTabGivesTheReasonAndOneRemedy) {
    struct Case {
        const char* label;
        int formation, coverage, offenceFormation;
        bool safetyBlitz;
        const char* reason;
        const char* remedy;
    };
    const Case cases[] = {
        {"zone", kDefFourThree, kCoverThreeDeep, kFormProSet, false,
         "Can't, Must be in Man Coverage to Double-Team", "key"},
        {"safety blitzing", kDefFourThree, kCoverMan, kFormProSet, true,
         "Can't, Free Safety is Blitzing", "dontBlitzSafety"},
        {"safety covering a back", kDefFourThree, kCoverMan, kFormShotgun, false,
         "Can't, Safety is covering a receiver (try Nickel formation)", "nickel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        offence(kKindPass, kPlayShortPass, c.offenceFormation);
        startFrom(c.formation, kFocusPass, c.coverage, kShiftNormal);
        game.team_defcall[1].blitz[kBlitzSafety] = c.safetyBlitz ? 1 : 0;
        blitz_pattern[5 + kBlitzSafety] = c.safetyBlitz ? 1 : 0;
        open();
        tapTab(3);
        ASSERT_TRUE(shows(c.reason)) << labelText();
        // The reason's row is the only row: no receivers to double.
        EXPECT_NE(probe.find(kKeyRow + "11"), nullptr);
        EXPECT_EQ(probe.find(kKeyRow + "0"), nullptr);
        tap(kRow + c.remedy);
        EXPECT_EQ(currentDefcallTab, 3);
        EXPECT_TRUE(shows("No One (Allows Free Safety to Roam)")) << labelText();
        EXPECT_NE(probe.find(kKeyRow + "0"), nullptr);
        EXPECT_EQ(liveByte(3), kCoverMan);
        EXPECT_EQ(liveByte(4 + kBlitzSafety), 0);
        EXPECT_EQ(blitz_pattern[5 + kBlitzSafety], 0);
        expectCallWithinTheRules(c.label);
    }
    EXPECT_EQ(liveByte(1), kDefNickel);
}

TEST_F(DefensiveTabsTest, RunKeysThroughTheKeyTab) {
    offence(kKindRun, kPlayOffRtTackle, kFormProSet);
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftNormal);
    open();
    tapTab(3);
    ASSERT_TRUE(shows("Normal Keys (Conservative, Safe Call)")) << labelText();
    tap(kKeyRow + "12");
    EXPECT_EQ(liveByte(9), kKeysFlow);
    // The backs follow: the quarterback, the half-back and the full-back.
    for (int n = 0; n < 3; ++n) EXPECT_NE(probe.find(kKeyRow + std::to_string(n)), nullptr) << n;
    tap(kKeyRow + "1");
    EXPECT_EQ(liveByte(9), kKeysMan);
    EXPECT_EQ(liveByte(10), game.bc_choices[1]);
    EXPECT_EQ(game.prev_defcall.keys, kKeysMan);
    expectCallWithinTheRules("keyed back");
    tap(kKeyRow + "11");
    EXPECT_EQ(liveByte(9), kKeysNormal);
    EXPECT_EQ(liveByte(10), 0);
}

TEST_F(DefensiveTabsTest, PicksTheListsDidNotOfferLeaveTheCallAlone) {
    offence(kKindRun, kPlayOffRtTackle, kFormProSet);
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftNormal);
    open();
    using Fn = void (DefensiveScene::*)(kv::Ref*, kv::Control::EventType);
    struct Case {
        const char* name;
        Fn fn;
        int badEntry;  // a keys-list entry to damage first, -1 none
    };
    const Case cases[] = {
        {"7", &DefensiveScene::clickFormationCategory, -1},
        {"1", &DefensiveScene::clickFormation, -1},  // the Flex: in no group
        {"9", &DefensiveScene::clickFormation, -1},
        {"6", &DefensiveScene::clickShift, -1},
        {"-1", &DefensiveScene::clickShift, -1},
        {"3", &DefensiveScene::clickCoverage, -1},
        {"5", &DefensiveScene::clickRunKey, -1},
        {"13", &DefensiveScene::clickRunKey, -1},
        {"info", &DefensiveScene::clickRunKey, -1},
        {"1", &DefensiveScene::clickRunKey, 1},  // a list entry off the field
        {"2", &DefensiveScene::clickDoubleTeam, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " entry " + std::to_string(c.badEntry));
        const game_s before = game;
        kv::Node* sender = kv::Node::create();
        sender->setName(c.name);
        if (c.badEntry >= 0) {
            // A damaged line-up: the role of the listed man is no field position.
            for (int slot = 0; slot <= 10; ++slot) game.roles[slot] = 40;
        }
        (screen()->*c.fn)(sender, kv::Control::EventType::TOUCH_UP_INSIDE);
        probe.runFrames(1);
        EXPECT_EQ(std::memcmp(&game.defcall, &before.defcall, sizeof game.defcall), 0);
        EXPECT_EQ(std::memcmp(&game.team_defcall, &before.team_defcall, sizeof game.team_defcall),
                  0);
        std::memcpy(game.roles, before.roles, sizeof game.roles);
    }
}

TEST_F(DefensiveTabsTest, RowsOfOneNameLiveUnderTheirOwnParents) {
    // Suggest "0" sits on the Defense tab while the group list's "0" is open.
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftNormal);
    open();
    tap(kRow + "formation");
    ASSERT_NE(probe.find(kRow + "0"), nullptr);
    ASSERT_NE(probe.find(kLists + "categoryDialog/0"), nullptr);
    const defcall_s suggestion = game.comp_defcall;
    tap(kLists + "categoryDialog/0");
    EXPECT_EQ(liveByte(1), kDefShortYardage);
    EXPECT_EQ(std::memcmp(&game.comp_defcall, &suggestion, sizeof suggestion), 0);
    // Info buttons beside the rows carry their own word.
    ASSERT_NE(probe.find(kLists + "specificsDialog/info5"), nullptr);
    tap(kLists + "specificsDialog/info5");
    EXPECT_NE(probe.find("detailsDialog"), nullptr);
    EXPECT_EQ(liveByte(1), kDefShortYardage);
}

TEST_F(DefensiveTabsTest, KeysListOfTheDiagramSetsTheKeysAndReopensTheCoachMenu) {
    offence(kKindRun, kPlayOffRtTackle, kFormShotgun);
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftNormal);
    userPrefs[kPrefPlayCallingMode] = 1;
    runStates({DCSTATE});
    ASSERT_NE(screen(), nullptr);
    tap("content/coach");
    tap("playerMenu/keys");
    // One back: the quarterback and the half-back, no third row.
    EXPECT_NE(probe.find(kLists + "specificsDialog/1"), nullptr);
    EXPECT_EQ(probe.find(kLists + "specificsDialog/2"), nullptr);
    tap(kLists + "specificsDialog/1");
    EXPECT_EQ(liveByte(9), kKeysMan);
    EXPECT_EQ(liveByte(10), 1);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_NE(probe.find("playerMenu/keys"), nullptr);
    expectCallWithinTheRules("keyed from the diagram");
    // Against the pass in a zone the list's one row leads to the coverages.
    offence(kKindPass, kPlayShortPass, kFormProSet);
    startFrom(kDefFourThree, kFocusPass, kCoverTwoDeep, kShiftNormal);
    runStates({DCSTATE});
    tap("content/coach");
    tap("playerMenu/keys");
    ASSERT_TRUE(shows("Must be in Man Coverage")) << labelText();
    EXPECT_EQ(probe.find(kLists + "specificsDialog/0"), nullptr);
    tap(kLists + "specificsDialog/-100");
    ASSERT_NE(probe.find(kLists + "specificsDialog/0"), nullptr);
    EXPECT_TRUE(shows("2-Deep Zone"));
    tap(kLists + "specificsDialog/0");
    EXPECT_EQ(liveByte(3), kCoverMan);
}

// Left without a button: the keys step through every choice of the list,
// and closing the diagram's keys list leaves the call as it was.
TEST_F(DefensiveTabsTest, KeysStepWithoutAButtonAndTheDiagramsListCloses) {
    offence(kKindRun, kPlayOffRtTackle, kFormProSet);
    startFrom(kDefFourThree, kFocusRun, kCoverMan, kShiftNormal);
    open();
    const auto step = [&] {
        screen()->clickDefcallKeyButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        probe.runFrames(1);
    };
    step();
    EXPECT_EQ(liveByte(9), kKeysFlow);
    // The backs in list order, then normal keys again.
    std::vector<int> men;
    for (int n = 0; n < 5; ++n)
        if (bc_buttons[n].state < kButtonHidden && game.bc_choices[n] < 22)
            men.push_back(game.bc_choices[n]);
    ASSERT_EQ(men.size(), 3u);
    for (int man : men) {
        step();
        EXPECT_EQ(liveByte(9), kKeysMan);
        EXPECT_EQ(liveByte(10), man);
    }
    step();
    EXPECT_EQ(liveByte(9), kKeysNormal);
    EXPECT_EQ(liveByte(10), 0);

    userPrefs[kPrefPlayCallingMode] = 1;
    runStates({DCSTATE});
    tap("content/coach");
    tap("playerMenu/keys");
    ASSERT_NE(probe.find(kLists + "specificsDialog"), nullptr);
    const defcall_s before = game.defcall;
    screen()->clickDefKeys(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.runFrames(1);
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_EQ(std::memcmp(&game.defcall, &before, sizeof before), 0);
}

// Random taps through the tabs, lists and rows, from a seeded generator:
// after each one the call keeps the rules.
TEST_F(DefensiveTabsTest, RandomEditsThroughTheScreenKeepTheCallWithinItsRules) {
    for (int offenceFormation : {kFormProSet, kFormShotgun}) {
        SCOPED_TRACE(offenceFormation);
        offence(offenceFormation == kFormProSet ? kKindRun : kKindPass,
                offenceFormation == kFormProSet ? kPlayOffRtTackle : kPlayShortPass,
                offenceFormation);
        startFrom(kDefFourThree, kFocusRun, kCoverTwoDeep, kShiftNormal);
        open();
        std::mt19937 rng(20 + offenceFormation);
        std::vector<std::string> paths;
        for (const char* row : {"formation", "focus", "shift", "coverage", "lolb", "lilb", "rilb",
                                "rolb", "safety", "blitz", "key", "dontBlitzSafety", "nickel"})
            paths.push_back(kRow + row);
        for (const char* row : {"11", "12", "0", "1", "2", "3", "4"})
            paths.push_back(kKeyRow + row);
        for (int g = 0; g < 3; ++g) paths.push_back(kLists + "categoryDialog/" + std::to_string(g));
        for (int k = 0; k < 7; ++k)
            paths.push_back(kLists + "specificsDialog/" + std::to_string(k));
        int taps = 0;
        for (int step = 0; step < 150; ++step) {
            // Whatever the screen shows now: the tabs, the rows, the lists.
            // An open list takes most taps; the rest close it.
            const bool listOpen = probe.find("dialogTouchLayer") && rng() % 5 != 0;
            std::vector<std::pair<kv::Node*, std::string>> shown;
            for (int t = 0; t < 4 && !listOpen; ++t)
                if (kv::Node* n = screen()->tabButtons[t]) shown.push_back({n, "tab"});
            for (const std::string& p : paths)
                if (kv::Node* n = probe.find(p); n && (!listOpen || p.rfind(kLists, 0) == 0))
                    shown.push_back({n, p});
            const auto& [node, what] = shown[rng() % shown.size()];
            const std::string where = "step " + std::to_string(step) + " " + what;
            if (!probe.tap(node)) continue;
            probe.runFrames(1);
            ++taps;
            expectCallWithinTheRules(where.c_str());
            if (HasFailure()) return;
        }
        EXPECT_GT(taps, 100);
    }
}

}  // namespace
}  // namespace kvtest
