// The offensive call through its screen: plays chosen through the tabs and
// lists, the categories by field position, the Go checks, Suggest and the
// advice, the diagram's player menu, routes and blockers on the diagram, and
// the clock dialog's options.
#include "screens/play/offensive_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/choice_buttons.h"
#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "playcalling/call_tables.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/clock_dialog.h"
#include "support/call_screen_fixture.h"
#include "support/layout_checks.h"
#include "ui/device.h"
#include "ui/game_lookup.h"
#include "ui/kvo_tips.h"
#include "ui/screen_hooks.h"

namespace kvtest {
namespace {

class OffensiveSceneTest : public CallScreenFixture {
  protected:
    void prepare() override {
        // The defence's call shows nothing, so Go leaves the defence's
        // state on top.
        scene_registry().add(DCSTATE, [](const SceneRequest&) {});
        game.hard_core = 1;
        setYardsToGoal(70);
    }
    void open(int interface) {
        openCall(OCSTATE, interface);
        ASSERT_NE(running<OffensiveScene>(), nullptr);
    }
    OffensiveScene* screen() { return running<OffensiveScene>(); }
    /// Puts this call on the open diagram.
    void showCall(int8_t kind, int8_t play, int8_t formation, int8_t carrier) {
        game.offcall.kind = kind;
        game.offcall.play = play;
        game.offcall.formation = formation;
        game.offcall.carrier = carrier;
        screen()->updatePlaycallingDiagram(true);
        probe.runFrames(1);
    }
    const uint8_t* callBytes() { return reinterpret_cast<const uint8_t*>(&game) + 274; }
    std::string manPicture(int role) {
        auto* s =
            dynamic_cast<kv::Sprite*>(probe.find("content/diagram/field/" + std::to_string(role)));
        return s ? s->getSourceName() : std::string("(none)");
    }
    // Picks a play through the Play tab: its category row, then its row.
    void pickPlay(int category, int code) {
        tap("content/two");
        tap("content/contentPanel/play");
        tap("dialogTouchLayer/categoryDialog/" + std::to_string(category));
        tap("dialogTouchLayer/specificsDialog/" + std::to_string(code));
    }
};

TEST_F(OffensiveSceneTest, PlayChosenThroughTheTabsLandsInTheCallAndGoHandsOn) {
    open(0);
    pickPlay(3, kPlayLongPass);
    EXPECT_EQ(callBytes()[1], kKindPass);
    EXPECT_EQ(callBytes()[2], kPlayLongPass);
    pickPlay(0, -1);  // QB Sneak: a plunge by the quarterback
    EXPECT_EQ(callBytes()[1], kKindRun);
    EXPECT_EQ(callBytes()[2], kPlayPlunge);
    EXPECT_EQ(callBytes()[3], 0);
    pickPlay(0, kPlayPlunge);
    EXPECT_EQ(callBytes()[3], 1);
    EXPECT_TRUE(shows("Play: Line Plunge") || shows("Line Plunge"));
    tapText("Go!");
    EXPECT_EQ(top(), DCSTATE);
    EXPECT_EQ(game.notify_offense, 1);
    EXPECT_EQ(currentOffcallTab, 1);
}

// A play picked in the shotgun is fitted to it, as the refresh after any edit
// does: a sweep goes to the strength side, the sneak becomes the quarterback's
// draw, the flea flicker a screen. Only the Kneel takes its own formation.
TEST_F(OffensiveSceneTest, APlayPickedInTheShotgunIsFittedToIt) {
    struct Case {
        const char* what;
        int strength, category, code;
        int play, carrier, formation;
    };
    const Case cases[] = {
        {"sweep away from the strength", kStrengthRight, 2, kPlaySweepLt, kPlaySweepRt, 1,
         kFormShotgun},
        {"the same to the left", kStrengthLeft, 2, kPlaySweepRt, kPlaySweepLt, 1, kFormShotgun},
        {"sweep to the strength", kStrengthRight, 2, kPlaySweepRt, kPlaySweepRt, 1, kFormShotgun},
        {"QB sneak", kStrengthRight, 0, kPlayQBSneak, kPlayDraw, 0, kFormShotgun},
        {"flea flicker", kStrengthRight, 4, kPlayFleaFlicker, kPlayScreen, 1, kFormShotgun},
        {"kneel", kStrengthRight, 0, kPlayKneel, kPlayKneel, 0, kFormShortYardage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The side's last call, which the screen opens with: a Medium Pass
        // from the shotgun.
        offcall_s& last = game.team_offcall[game.possession];
        last = offcall_s{};
        last.kind = kKindPass;
        last.play = kPlayMediumPass;
        last.carrier = 3;
        last.formation = kFormShotgun;
        last.strength = static_cast<int8_t>(c.strength);
        last.pass_category = kPassMedium;
        open(0);
        ASSERT_EQ(game.offcall.play, kPlayMediumPass);
        ASSERT_EQ(game.offcall.formation, kFormShotgun);
        pickPlay(c.category, c.code);
        EXPECT_EQ(game.offcall.kind, kKindRun + (c.play >= kPlayShortPass ? 1 : 0));
        EXPECT_EQ(game.offcall.play, c.play);
        EXPECT_EQ(game.offcall.carrier, c.carrier);
        EXPECT_EQ(game.offcall.formation, c.formation);
        EXPECT_EQ(game.offcall.strength, c.strength);
    }
}

// The developer screen's forced pass outcomes (switches 0-3) last until the
// offence's screen is next set up: coming back to it clears them and keeps
// the other switches.
TEST_F(OffensiveSceneTest, RebuildingTheScreenClearsTheForcedPassOutcomes) {
    open(0);
    for (int b = 0; b < 17; ++b) debug[b] = static_cast<uint8_t>(b + 1);
    runSceneWithID(top());  // as the developer screen's Back rebuilds it
    probe.runFrames(2);
    ASSERT_NE(screen(), nullptr);
    for (int b = 0; b < 17; ++b) EXPECT_EQ(debug[b], b < 4 ? 0 : b + 1) << b;
}

// The offence's situation text names the wind as the defence's does, from
// the weather names ("Very Strong"), and breaks its line before "And".
TEST_F(OffensiveSceneTest, SituationTextNamesTheWindByTheWeatherNames) {
    game.precipitation = 3;
    for (const auto& [weather, name] : {std::pair{4, "Mild"}, {5, "Strong"}, {6, "Very Strong"}}) {
        game.weather = static_cast<int8_t>(weather);
        const std::string text = OffensiveScene::situationText();
        EXPECT_NE(text.find("We Have Snow,\nAnd A " + std::string(name) + " Wind Is Blowing"),
                  std::string::npos)
            << text;
    }
}

// The situation text's lines, drawn at 0.95, keep within 0.95 of the
// description panel less its margins; long team names fill them.
TEST_F(OffensiveSceneTest, SituationTextWrapsWithinItsShareOfThePanel) {
    atFourDeviceClasses([this] {
        for (team_s& t : team) std::snprintf(t.h.name, sizeof t.h.name, "Northwater Lighthouses");
        open(0);
        tap("content/five");
        kv::Node* text = probe.find("content/contentPanel/description/situationText");
        ASSERT_NE(text, nullptr);
        const float s = deviceScale();
        const float limit = (screen()->descriptionWidth - 8 * s) * 0.95f * 0.95f;
        const kv::Rect box = worldBox(text);
        EXPECT_LE(box.size.width, limit + 1);
        EXPECT_GT(box.size.width, 0.8f * limit);  // the lines do run to their end
    });
}

TEST_F(OffensiveSceneTest, KickCategoriesByFieldPosition) {
    expectKicksByFieldPosition<OffensiveScene>("content/two", 5, 6);
}

TEST_F(OffensiveSceneTest, GoChecksAskBeforeHandingOn) {
    struct Case {
        const char* label;
        int quarter, mustScore, down, clockOption, kind, play;
        const char* title;
    };
    const Case cases[] = {
        {"punt in overtime", 5, 1, 4, 2, kKindPunt, kPlayPunt, "You Punt, You Lose"},
        {"punt in a second overtime", 6, 1, 4, 2, kKindPunt, kPlayPunt, "You Punt, You Lose"},
        {"kneel on fourth in overtime", 7, 1, 4, 2, kKindRun, kPlayKneel, "You Punt, You Lose"},
        {"spike", 1, 0, 2, 0, kKindPass, kPlayShortPass, "Spike the Ball?"},
        {"fourth-down run", 1, 0, 4, 2, kKindRun, kPlayOffRtTackle, "Fourth Down!"},
        {"fourth-down punt", 1, 0, 4, 2, kKindPunt, kPlayPunt, nullptr},
        {"third-down run", 1, 0, 3, 2, kKindRun, kPlayOffRtTackle, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.quarter = static_cast<int16_t>(c.quarter);
        game.overtime_sudden_death = static_cast<uint8_t>(c.mustScore);
        game.down = static_cast<int16_t>(c.down);
        game.notify_offense = 0;
        setYardsToGoal(70);
        open(0);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        game.clock_option = static_cast<uint8_t>(c.clockOption);
        tapText("Go!");
        if (c.title) {
            EXPECT_TRUE(shows(c.title)) << labelText();
            EXPECT_EQ(top(), OCSTATE);
        } else {
            EXPECT_EQ(top(), DCSTATE);
        }
    }
}

TEST_F(OffensiveSceneTest, SpikeOnFourthDownAsksTwiceAndCancelResetsTheClockOption) {
    game.down = 4;
    open(0);
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayShortPass;
    game.clock_option = 0;
    tapText("Go!");
    tapText("LOL, I don't care!");
    EXPECT_TRUE(shows("Fourth Down!"));
    tapText("Oops, Hold on!");
    EXPECT_EQ(top(), OCSTATE);
    EXPECT_NE(game.clock_option, 0);
}

// The Go checks ask in the fixed confirmation box, 400 x 220 centred on
// the screen at every class, however short or long their text.
TEST_F(OffensiveSceneTest, ConfirmationsStandInTheFixedBoxAtEveryClass) {
    for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {1136, 640}, {2048, 1536}}) {
        SCOPED_TRACE(w);
        launchAtClass(w, h);
        afterLaunch();
        game.down = 4;  // a spike on fourth down asks twice
        open(0);
        game.offcall.kind = kKindPass;
        game.offcall.play = kPlayShortPass;
        game.clock_option = 0;
        tapText("Go!");
        for (const char* answer : {"LOL, I don't care!", "Oops, Hold on!"}) {
            SCOPED_TRACE(answer);
            DialogLayer* d = topDialogOn(screen());
            ASSERT_NE(d, nullptr);
            const kv::Rect box = d->getFramePanel()->getWorldBoundingBox();
            EXPECT_FLOAT_EQ(box.size.width, scaled(400));
            EXPECT_FLOAT_EQ(box.size.height, scaled(220));
            EXPECT_FLOAT_EQ(box.getMidX(), screenCenterX());
            EXPECT_FLOAT_EQ(box.getMidY(), screenCenterY());
            tapText(answer);
        }
    }
}

TEST_F(OffensiveSceneTest, SuggestFillsTheCallWithTheCoachsCall) {
    game.down = 4;
    game.to_go = 15;
    setYardsToGoal(85);
    open(0);
    tap("content/two");
    tap("content/contentPanel/1");
    // Fourth and long deep in its own half: the coach punts.
    EXPECT_EQ(game.comp_offcall.kind, kKindPunt);
    EXPECT_EQ(game.offcall.kind, game.comp_offcall.kind);
    EXPECT_EQ(game.offcall.play, game.comp_offcall.play);
    EXPECT_EQ(game.play_group, kKindPunt);
    EXPECT_TRUE(shows("Punt"));
}

TEST_F(OffensiveSceneTest, CoachMenuSuggestsAndGivesTheAssistantsAdvice) {
    open(1);
    tap("content/coach");
    tap("playerMenu/suggest");
    EXPECT_EQ(game.offcall.kind, game.comp_offcall.kind);
    EXPECT_EQ(game.offcall.play, game.comp_offcall.play);
    tap("content/coach");
    tap("playerMenu/advice");
    ASSERT_NE(probe.find("detailsDialog"), nullptr);
}

TEST_F(OffensiveSceneTest, GiveHimTheBallFromTheDiagramMakesHimTheCarrier) {
    open(1);
    showCall(kKindRun, kPlayOffRtTackle, 0, 1);
    const int fbSlot = 2;
    ASSERT_EQ(game.roles[fbSlot], 2);
    // The menu's first line: his game so far and his ratings.
    playerFullStats_s& fb = game.stats[0].player[game.lineup[0][2]];
    fb.rush_att = 7;
    fb.rush_yds = 31;
    tap("content/diagram/field/taps/2");
    EXPECT_NE(labelText().find("\n7 carries, 31 yds, 0 TDs\nStrength:"), std::string::npos)
        << labelText();
    ASSERT_TRUE(shows("Give him the ball!"));
    tapText("Give him the ball!");
    EXPECT_EQ(game.offcall.carrier, fbSlot);
    EXPECT_EQ(manPicture(2), "small_red_circle.png");
    EXPECT_EQ(manPicture(1), "small_blue_circle.png");
    // A redraw replaces the men's tap buttons instead of piling up more.
    Diagram* d = screen()->fullDiagram;
    ASSERT_NE(d, nullptr);
    const size_t buttons = d->tapLayer->getChildrenCount();
    d->redraw();
    d->redraw();
    EXPECT_EQ(d->tapLayer->getChildrenCount(), buttons);
}

// The quarterback can be made the receiver of an HB Pass only from the
// formations that set him away from the centre.
TEST_F(OffensiveSceneTest, QuarterbackIsOfferedAsReceiverOnlyFromTheDeepFormations) {
    open(1);
    for (int f = 0; f < kNumOffFormations; ++f) {
        SCOPED_TRACE(formation_str[f]);
        // The pass goes to a receiver, not to the quarterback.
        showCall(kKindPass, kPlayHBPass, static_cast<int8_t>(f), 3);
        ASSERT_NE(game.offcall.carrier, 0);
        tap("content/diagram/field/taps/0");
        const bool deep = f == kFormShotgun || f == kFormShotgun4WR || f == kFormWildcat ||
                          f == kFormNoBack || f == kFormPistol;
        EXPECT_EQ(probe.find("playerMenu/0") != nullptr, deep);
    }
}

// The offence's position letters stay inside the men's circles at every
// device class.
TEST_F(OffensiveSceneTest, PositionLettersStayInsideTheMen) {
    atEveryDeviceClass([this] {
        open(1);
        showCall(kKindPass, kPlayShortPass, 0, 3);
        expectLettersInsideTheMen(screen()->fullDiagram);
    });
}

// An edit from a man's menu reopens his menu where it was, beside him.
TEST_F(OffensiveSceneTest, AnEditReopensTheMansMenuInItsPlace) {
    open(1);
    game.offcall.motion = 0;
    showCall(kKindPass, kPlayShortPass, 0, 3);
    int slot = -1;
    for (int k = 0; k <= 5; ++k)
        if (game.roles[k] == kRoleFL) slot = k;
    ASSERT_GE(slot, 0);
    const std::string man = "content/diagram/field/taps/" + std::to_string(kRoleFL);
    tap(man);
    kv::Node* menu = probe.find("playerMenu");
    ASSERT_NE(menu, nullptr);
    const kv::Rect before = menu->getBoundingBox();
    tap("playerMenu/motion" + std::to_string(slot));
    EXPECT_EQ(game.offcall.motion, 1);
    menu = probe.find("playerMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getBoundingBox().origin, before.origin);
    EXPECT_TRUE(shows("Don't Motion"));
    // It does not cover him.
    kv::Node* button = probe.find(man);
    ASSERT_NE(button, nullptr);
    const kv::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    EXPECT_FALSE(menu->getBoundingBox().containsPoint(at));
}

TEST_F(OffensiveSceneTest, ChangedRouteAndBlockerShowOnTheDiagram) {
    open(1);
    showCall(kKindPass, kPlayMediumPass, 0, 3);
    // The fullback stays in: his symbol turns into a blocking mark.
    tap("content/diagram/field/taps/2");
    tap("playerMenu/block2");
    EXPECT_NE(game.offcall.fb_blocks, 0);
    EXPECT_NE(manPicture(2).find("block_"), std::string::npos);
    // The tight end's route: another one of his list.
    Diagram* d = screen()->fullDiagram;
    ASSERT_NE(d, nullptr);
    auto route = [](const Diagram* dg) {
        std::vector<float> v;
        for (const kv::Vec2& p : dg->routePoints[5]) v.insert(v.end(), {p.x, p.y});
        return v;
    };
    const std::vector<float> before = route(d);
    tap("content/diagram/field/taps/5");
    tap("playerMenu/route5");
    ASSERT_NE(probe.find("dialogTouchLayer/specificsDialog"), nullptr);
    int pick = 0;
    while (pick < num_in_current_patterns && current_patterns[pick] == game.offcall.routes[4])
        ++pick;
    ASSERT_LT(pick, num_in_current_patterns);
    const int code = current_patterns[pick];
    tap("dialogTouchLayer/specificsDialog/" + std::to_string(pick));
    EXPECT_EQ(game.offcall.routes[4], code);
    d = screen()->fullDiagram;
    EXPECT_TRUE(d->routeLines[5]->isVisible());
    EXPECT_NE(route(d), before);
}

TEST_F(OffensiveSceneTest, BlockersTabKeepsTheReceiverOffTheStayInMen) {
    open(0);
    pickPlay(3, kPlayMediumPass);
    game.offcall.carrier = 2;  // the fullback is the receiver
    tap("content/four");
    tap("content/contentPanel/fbBlock");
    EXPECT_NE(game.offcall.fb_blocks, 0);
    EXPECT_EQ(game.offcall.carrier, 3);
    EXPECT_TRUE(shows("FB Blocking: Yes"));
    tap("content/contentPanel/description/all");
    tap("content/contentPanel/description/none");
    EXPECT_EQ(game.offcall.hb_blocks + game.offcall.fb_blocks + game.offcall.te_blocks +
                  game.offcall.te2_blocks,
              0);
}

TEST_F(OffensiveSceneTest, DiagramWindowStaysOnThePictureAndFollowsTheBall) {
    initStates();
    push(OCSTATE);
    game.offcall.kind = kKindPass;
    game.offcall.play = kPlayMediumPass;
    struct Case {
        int L, kind;
        float requestedW, requestedH;
    };
    const Case cases[] = {{50, kKindPass, 0, 0},    {50, kKindPunt, 0, 0},
                          {0, kKindPass, 0, 0},     {100, kKindPass, 0, 0},
                          {1, kKindPass, 400, 600}, {50, kKindPass, 900, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << " kind " << c.kind << " " << c.requestedW);
        setYardsToGoal(c.L);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        Diagram* d = Diagram::create(c.requestedW, c.requestedH, nullptr, nullptr);
        ASSERT_NE(d, nullptr);
        const float u = d->yardUnit;
        const kv::Rect window = d->fieldSprite->getTextureRect();
        EXPECT_GE(window.origin.y, 0);
        EXPECT_LE(window.origin.y + d->fieldHeight, 122 * u + 0.5f);
        if (c.requestedW == 0) {
            EXPECT_FLOAT_EQ(d->fieldHeight, 23 * u);
            if (c.L == 50) {
                EXPECT_FLOAT_EQ(d->yShift, c.kind == kKindPunt ? -3 * u : 0);
            }
        } else {
            // The window takes the requested shape instead of stretching.
            EXPECT_NEAR(d->fieldWidth / d->fieldHeight, c.requestedW / c.requestedH, 0.01);
        }
        // Every man stands inside the window.
        for (kv::Sprite* m : d->offenseMen) {
            ASSERT_NE(m, nullptr);
            EXPECT_GE(m->getPositionY(), 2 * u - 1);
            EXPECT_LE(m->getPositionY(), d->fieldHeight - 2 * u + 1);
        }
    }
}

TEST_F(OffensiveSceneTest, PreviousPlayDuringAConversionShowsTheScoringPlay) {
    for (int drive : {2, 500}) {
        SCOPED_TRACE(drive);
        game.conversion_pending = 1;
        for (int32_t& seen : KvoTips::seen) seen = 1;  // no extra-point tip over the screen
        game.stats[0].own.possession_seconds = 300;
        game.drive_count = static_cast<int16_t>(drive);
        std::memset(&game.play_display, 0, sizeof game.play_display);
        game.drives[2].scoring_play = play_display_s{};
        game.drives[2].scoring_play.kind = kKindRun;
        game.drives[2].scoring_play.offcall.kind = kKindRun;
        game.drives[2].scoring_play.offcall.play = kPlaySweepRt;
        open(0);
        tap("content/five");
        EXPECT_EQ(probe.find("content/contentPanel/sim"), nullptr);
        tap("content/contentPanel/previousPlay");
        // A damaged drive index leaves the shown play alone.
        EXPECT_EQ(game.play_display.offcall.play, drive == 2 ? kPlaySweepRt : 0);
        EXPECT_EQ(probe.find("content/contentPanel/description/advice"), nullptr);
    }
}

// The extra-point tip and the clock tip are each shown when theirs is the
// situation, both at a try late in a half.
TEST_F(OffensiveSceneTest, TipsOfATryAndOfALateClockEachShow) {
    struct Case {
        int conversion, quarter, clock;
        bool extraPoint, clockTip;
    };
    const Case cases[] = {{1, 4, 100, true, true},
                          {1, 1, 100, true, false},
                          {0, 2, 149, false, true},
                          {0, 4, 150, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.conversion) + " " + std::to_string(c.quarter) + " " +
                     std::to_string(c.clock));
        for (int32_t& seen : KvoTips::seen) seen = 0;
        game.conversion_pending = static_cast<uint8_t>(c.conversion);
        game.quarter = static_cast<int16_t>(c.quarter);
        game.clock = static_cast<int16_t>(c.clock);
        game.clock_running = 1;
        open(0);
        EXPECT_EQ(shows("Extra Point"), c.extraPoint);
        EXPECT_EQ(shows("Clock Management"), c.clockTip);
        EXPECT_EQ(KvoTips::seen[2], c.extraPoint ? 1 : 0);
        EXPECT_EQ(KvoTips::seen[4], c.clockTip ? 1 : 0);
    }
}

class ClockDialogTest : public OffensiveSceneTest {};

TEST_F(ClockDialogTest, TitlesAndTimeoutLines) {
    struct Case {
        int clock_state, option, last_play;
        const char* title;
    };
    const Case cases[] = {
        {0, 2, 0, "The clock is stopped"},
        {2, 1, 0, "Offense is going without a huddle"},
        {1, 2, 0, "The clock is paused but is about to start"},
        {2, 2, 0, "The clock is running"},
        {2, 3, 1, "Offense will call timeout at 4 seconds"},
        {2, 2, 1, "Offense will snap the ball just before time expires"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockDialog::titleText(c.clock_state, c.option, c.last_play), c.title);
    EXPECT_EQ(ClockDialog::timeoutsText(3), "You have three timeouts remaining");
    EXPECT_EQ(ClockDialog::timeoutsText(1), "You have one timeout left");
    EXPECT_EQ(ClockDialog::timeoutsText(0), "YOU HAVE NO TIMEOUTS");
}

TEST_F(ClockDialogTest, OffenceDialogShowsTheOptionsTheSituationAllows) {
    struct Case {
        const char* label;
        int clock_running, timeouts;
        bool spikeGreyed, timeoutGreyed;
    };
    // With the clock stopped there is nothing to spike or stop.
    const Case cases[] = {
        {"clock stopped", 0, 3, true, true},
        {"clock running, no timeouts", 2, 0, false, true},
        {"clock running, timeouts left", 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.clock_running = static_cast<uint8_t>(c.clock_running);
        game.timeouts[0] = static_cast<int16_t>(c.timeouts);
        game.notify_offense = 0;
        open(0);
        tap("content/five");
        tap("content/contentPanel/description/clockButton");
        auto* d = dynamic_cast<ClockDialog*>(probe.find("clockDialog"));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(shows(ClockDialog::timeoutsText(c.timeouts)));
        ASSERT_NE(d->radioButtons[2], nullptr);
        EXPECT_TRUE(d->radioButtons[2]->isSelected());
        if (d->radioButtons[0]) {
            EXPECT_EQ(!d->radioButtons[0]->isEnabled(), c.spikeGreyed);
        }
        if (d->radioButtons[3]) {
            EXPECT_EQ(!d->radioButtons[3]->isEnabled(), c.timeoutGreyed);
        }
        EXPECT_NE(d->sidelinesBox, nullptr);
        EXPECT_NE(d->lastPlayBox, nullptr);
        d->exit();
        probe.runFrames(1);
    }
}

TEST_F(ClockDialogTest, OffenceTimeoutAndOutOfBoundsAreWrittenOnOk) {
    game.clock_running = 2;
    game.timeouts[0] = 3;
    open(0);
    tap("content/five");
    tap("content/contentPanel/description/clockButton");
    auto* d = dynamic_cast<ClockDialog*>(probe.find("clockDialog"));
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->radioButtons[3], nullptr);
    ASSERT_TRUE(probe.tap(d->radioButtons[3]));
    probe.runFrames(1);
    ASSERT_TRUE(probe.tap(d->sidelinesBox));
    probe.runFrames(1);
    EXPECT_EQ(game.offcall.out_of_bounds, 1);
    EXPECT_EQ(game.team_offcall[0].out_of_bounds, 1);
    tapText("OK");
    EXPECT_EQ(game.clock_option, 3);
    EXPECT_EQ(game.timeouts[0], 2);
    EXPECT_EQ(game.offense_recalls, 0);  // the defence has called nothing
    EXPECT_EQ(probe.find("clockDialog"), nullptr);
}

TEST_F(ClockDialogTest, DefenceTimeoutSendsTheCallBackToTheOffence) {
    game.clock_running = 2;
    game.timeouts[1] = 3;
    initStates();
    push(OCSTATE);
    pop();
    push(DCSTATE);
    ClockDialog* d = ClockDialog::create();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lastPlayBox, nullptr);
    EXPECT_EQ(d->sidelinesBox, nullptr);
    ASSERT_NE(d->radioButtons[3], nullptr);
    EXPECT_NE(
        d->radioButtons[3]->displayedText().find("(Clicking OK will send control back to Offense)"),
        std::string::npos);
    kv::Director::getInstance()->getRunningScene()->addChild(d, 24, "clockDialog");
    probe.runFrames(1);
    ASSERT_TRUE(probe.tap(d->radioButtons[3]));
    probe.runFrames(1);
    userPrefs[kPrefPlayCallingMode] = 0;
    tapText("OK");
    EXPECT_EQ(game.timeouts[1], 2);
    EXPECT_EQ(game.clock_running, 0);
    EXPECT_EQ(top(), OCSTATE);
    // The offence's screen announces the timeout.
    EXPECT_NE(running<OffensiveScene>(), nullptr);
    EXPECT_TRUE(shows(sideTeamName(1) + " HAS CALLED TIMEOUT")) << labelText();
}

}  // namespace
}  // namespace kvtest
