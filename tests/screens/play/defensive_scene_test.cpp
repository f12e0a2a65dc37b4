// The defensive call through its screen: the tab strip and the description
// panel, the Situation tab's game information, the offence's notices,
// Suggest and Go, the diagram's menus, and a call that stays within its
// rules whatever is tapped.
#include "screens/play/defensive_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/positions.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "league/game_stats.h"
#include "playcalling/formation_geometry.h"
#include "playcalling/offensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "records/stats_records.h"
#include "support/call_screen_fixture.h"
#include "ui/device.h"
#include "ui/diagram.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/game_lookup.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

void setName(char (&field)[24], const char* text) {
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

class DefensiveSceneTest : public CallScreenFixture {
  protected:
    void prepare() override {
        // The offence's call screen is not wanted here; side 1 defends.
        scene_registry().add(OCSTATE, [](const SceneRequest&) {});
        game.hard_core = 1;
        game.ball_on = 30;
        game.offcall = offcall_s{};
        game.offcall.kind = kKindPass;
        game.offcall.play = kPlayShortPass;
        for (int32_t& seen : KvoTips::seen) seen = 1;
        currentDefcallTab = 0;  // kept across screens, so across tests too
        setName(team[0].h.name, "Harbor Sharks");
        setName(team[1].h.name, "Iron Bay");
    }
    void open(int interface) {
        openCall(DCSTATE, interface);
        ASSERT_NE(screen(), nullptr);
    }
    DefensiveScene* screen() { return running<DefensiveScene>(); }
    std::string tabHeading(int i) {
        auto* l = dynamic_cast<kv::Label*>(probe.find("content/" + tabName(i) + "/heading"));
        return l ? l->getString() : "(none)";
    }
    std::string tabValue(int i) {
        auto* l = dynamic_cast<kv::Label*>(probe.find("content/" + tabName(i) + "/value"));
        return l ? l->getString() : "(none)";
    }
    static std::string tabName(int i) {
        static const char* kNames[5] = {"formationTab", "two", "three", "four", "five"};
        return kNames[i];
    }
    std::string menuText(const std::string& row) {
        auto* b = dynamic_cast<KvoFlexButton*>(probe.find("playerMenu/" + row));
        return b && b->getValueLabel() ? b->getValueLabel()->getString() : "(none)";
    }
    // Opens the menu of the man with this role from his diagram button.
    void tapMan(int role) { tap("content/diagram/field/defenseTaps/" + std::to_string(role)); }
    // A tap on empty grass, at the left or right edge of the field, away
    // from an open menu.
    void tapGrass() {
        const kv::Size vs = visibleSize();
        kv::Vec2 at(screenLeftX() + 0.1f * vs.width, screenBottomY() + 0.5f * vs.height);
        if (kv::Node* menu = probe.find("playerMenu")) {
            const kv::Rect r = menu->getBoundingBox();
            if (r.containsPoint(at)) at.x = screenLeftX() + 0.9f * vs.width;
        }
        probe.tapAt(at);
        probe.runFrames(2);
    }
};

TEST_F(DefensiveSceneTest, TabStripReadsTheCallAndFollowsTheOffencesKind) {
    game.defcall.formation = 0;
    game.team_defcall[1] = defcall_s{};
    game.team_defcall[1].formation = 2;  // Three-Four, pass focus, man to man
    game.team_defcall[1].focus = 1;
    open(0);
    EXPECT_EQ(tabHeading(0), "Defense");
    EXPECT_EQ(tabValue(0), "Three-Four,Pass");
    EXPECT_EQ(tabValue(1), "Man to Man");
    EXPECT_EQ(tabHeading(3), "Double Tm");
    EXPECT_EQ(tabValue(3), "No One");
    EXPECT_EQ(tabHeading(4), "Situation");
    // The facts of both sides beside the diagram, the offence's set above it.
    EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/diagram"), nullptr);
    EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/offenseCaption"), nullptr);

    // Blitzing is for man coverage: the Blitz tab offers None and All there,
    // and reads N/A in a zone, where it still opens.
    tap("content/three");
    EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/none"), nullptr);
    EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/all"), nullptr);
    game.team_defcall[1].coverage = 1;
    open(0);
    EXPECT_EQ(tabValue(2), "N/A");
    tap("content/three");
    EXPECT_EQ(currentDefcallTab, 2);
    EXPECT_EQ(probe.find("content/contentPanel/descriptionPanel/none"), nullptr);

    // Facing a punt only the Punt Defense and Situation tabs, a third wide each.
    game.offcall.kind = kKindPunt;
    game.offcall.play = kPlayPunt;
    open(0);
    EXPECT_EQ(tabHeading(0), "Punt Defense");
    EXPECT_EQ(tabValue(0), "Normal Rush");
    for (int i : {1, 2, 3}) EXPECT_EQ(probe.find("content/" + tabName(i)), nullptr) << i;
    ASSERT_NE(probe.find("content/five"), nullptr);
    const float W = visibleSize().width;
    EXPECT_NEAR(screen()->tabButtons[0]->getContentSize().width, W / 3, 1);
    EXPECT_NEAR(screen()->tabButtons[4]->getContentSize().width, W / 3, 1);

    // A field goal from 30 yards out is a 47-yard attempt.
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = kPlayFieldGoal;
    game.ball_on = 70;
    game.wind_direction = 0, game.field_direction = 1;  // in the kicker's face
    open(0);
    EXPECT_EQ(tabHeading(0), "FG Defense");
    EXPECT_TRUE(shows("47 Yard Attempt\nInto the wind\n")) << labelText();
}

TEST_F(DefensiveSceneTest, KeyTabNamesTheKeyedManAndIgnoresAnIndexOutsideTheLineup) {
    open(0);
    const int hbSlot = 1;
    ASSERT_EQ(game.roles[hbSlot], kRoleHB);
    game.lineup[0][kRoleHB] = 2;
    setName(team[0].players[2].c.last_name, "Okafor");
    setName(team[0].players[3].c.last_name, "Lindqvist");
    struct Case {
        int focus, keys, keyed;
        const char *heading, *value;
    };
    const Case cases[] = {
        {0, 0, 0, "Run Keys", "Normal"},
        {0, 1, 0, "Run Keys", "Flow"},
        {0, 2, hbSlot, "Run Keys: HB", "Okafor"},
        {1, 2, hbSlot, "Double Tm: HB", "Okafor"},
        {1, 0, 0, "Double Tm", "No One"},
        // A keyed index from a damaged call names nobody.
        {0, 2, 40, "Run Keys", " "},
        {1, 2, -3, "Double Tm", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The second half-back, a backup, has a star.
        if (c.keyed == 40) {
            game.lineup[0][kRoleHB] = 3;
            game.defcall.focus = 0, game.defcall.keys = 2, game.defcall.keyed_man = hbSlot;
            screen()->updateKeyTab();
            EXPECT_EQ(tabHeading(3), "Run Keys: HB2");
            EXPECT_EQ(tabValue(3), "Lindqvist*");
        }
        game.defcall.focus = static_cast<int8_t>(c.focus);
        game.defcall.keys = static_cast<int8_t>(c.keys);
        game.defcall.keyed_man = static_cast<int8_t>(c.keyed);
        screen()->updateKeyTab();
        EXPECT_EQ(tabHeading(3), c.heading);
        EXPECT_EQ(tabValue(3), c.value);
    }
}

TEST_F(DefensiveSceneTest, SituationTabGivesTheGameInformation) {
    struct Case {
        int possession, ball_on, direction, wind, precipitation, weather;
        const char* text;
    };
    const Case cases[] = {
        {0, 30, 1, 1, 1, 5,
         "Harbor Sharks Has The Ball On The Harbor Sharks 30, Moving North.\n\nWe Have Moderate "
         "Rain, And A Strong Wind Is Blowing At Harbor Sharks' Back"},
        {1, 50, 1, 1, 3, 6,
         "Iron Bay Has The Ball At Midfield, Moving South.\n\nWe Have Snow, And A Very Strong "
         "Wind Is Blowing In Iron Bay's Face"},
        {1, 80, 0, 1, 0, 4,
         "Iron Bay Has The Ball On The Iron Bay 20, Moving North.\n\nWe Have Clear Skies, And A "
         "Mild Wind Is Blowing At Iron Bay's Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game.possession = static_cast<int16_t>(c.possession);
        game.ball_on = static_cast<int16_t>(c.ball_on);
        game.field_direction = static_cast<int16_t>(c.direction);
        game.wind_direction = static_cast<int8_t>(c.wind);
        game.precipitation = static_cast<int8_t>(c.precipitation);
        game.weather = static_cast<int8_t>(c.weather);
        EXPECT_EQ(DefensiveScene::situationText(), c.text);
        open(0);
        tap("content/five");
        EXPECT_TRUE(shows(c.text));
        EXPECT_TRUE(shows("Difficulty: Hard Core"));
        EXPECT_NE(probe.find("content/contentPanel/sim"), nullptr);
        EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/clockButton"), nullptr);
    }
    // Before the first snap; and during a conversion there is nothing to
    // simulate, no difficulty switch and no advice.
    tap("content/contentPanel/previousPlay");
    EXPECT_TRUE(shows("Game is starting"));
    EXPECT_NE(probe.find("content/contentPanel/descriptionPanel/advice"), nullptr);
    game.conversion_pending = 1;
    open(0);
    tap("content/five");
    EXPECT_EQ(probe.find("content/contentPanel/sim"), nullptr);
    EXPECT_FALSE(shows("Difficulty: Hard Core"));
    tap("content/contentPanel/previousPlay");
    EXPECT_EQ(probe.find("content/contentPanel/descriptionPanel/advice"), nullptr);
}

TEST_F(DefensiveSceneTest, SimRestOfGameLeavesOnlyItSelected) {
    open(0);
    tap("content/five");
    tap("content/contentPanel/previousPlay");
    tap("content/contentPanel/sim");
    EXPECT_TRUE(screen()->simButton->isSelected());
    for (KvoFlexButton* b :
         {screen()->currentSituationButton, screen()->previousPlayButton, screen()->injuriesButton})
        EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(shows("Yes, Finish it for me!"));
}

// The previous play's dialog is framed in blue round its light blue panel
// with black text; the rest-of-game offer stands 2s in from the panel's
// left and top and keeps within two such margins.
TEST_F(DefensiveSceneTest, PreviousPlayDialogAndRestOfGameOfferAtEveryClass) {
    atFourDeviceClasses([this] {
        const float s = deviceScale();
        open(0);
        screen()->displayPreviousPlayDialog();  // before the first play
        FlexDialog* d = screen()->currentDialog.get();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->getFramePanel(), nullptr);
        ASSERT_NE(d->getInnerPanel(), nullptr);
        ASSERT_NE(d->getBodyLabel(), nullptr);
        EXPECT_EQ(d->getFramePanel()->getColor(), kv::Color3B(46, 100, 168));
        EXPECT_EQ(d->getInnerPanel()->getColor(), kv::Color3B(156, 202, 255));
        EXPECT_EQ(d->getBodyLabel()->getColor(), kv::Color3B::BLACK);
        EXPECT_EQ(d->getBodyLabel()->getString(), "Teams are warmed up and ready to go!");
        EXPECT_FLOAT_EQ(d->getFramePanel()->getContentSize().width, 320 * s);

        open(0);
        tap("content/five");
        tap("content/contentPanel/sim");
        kv::Node* panel = probe.find("content/contentPanel/descriptionPanel");
        kv::Node* text = probe.find("content/contentPanel/descriptionPanel/simText");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(text, nullptr);
        const kv::Rect p = worldBox(panel), t = worldBox(text);
        EXPECT_NEAR(t.getMinX(), p.getMinX() + 2 * s, 0.5f);
        EXPECT_NEAR(t.getMaxY(), p.getMaxY() - 2 * s, 0.5f);
        EXPECT_LE(t.getMaxX(), p.getMaxX() - 2 * s + 0.5f);
    });
}

TEST_F(DefensiveSceneTest, OffencesNoticeNamesTheTimeoutOrTheHurry) {
    struct Case {
        int option, timeouts, quarter, lastPlay, running;
        const char *title, *text;
    };
    const Case cases[] = {
        {3, 2, 1, 0, 0, "Harbor Sharks HAS CALLED TIMEOUT", "That's their First timeout."},
        {3, 1, 2, 0, 0, "Harbor Sharks HAS CALLED TIMEOUT", "That's their Second timeout."},
        {3, 1, 5, 0, 0, "Harbor Sharks HAS CALLED TIMEOUT", "That's their First timeout."},
        {3, 0, 2, 0, 0, "Harbor Sharks HAS CALLED TIMEOUT", "That's their LAST timeout."},
        {3, 2, 4, 1, 2, "Harbor Sharks will call timeout at 4 secs",
         "They are letting the clock run down before calling timeout, so they can get the last "
         "play.\n\nThis will be their First timeout."},
        {1, 2, 4, 0, 2, "OFFENSE IS GOING WITHOUT A HUDDLE",
         "The Offense is hurrying to the line."},
        {1, 2, 4, 1, 2, "OFFENSE IS GOING WITHOUT A HUDDLE",
         "The Offense is running the clock down to get off one last play."},
        {2, 2, 4, 1, 0, "OFFENSE IS GOING FOR THE LAST PLAY",
         "The Offense is running the clock down to get off one last play."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(" / ") + c.text);
        game.offense_recalls = 1;
        game.clock_option = static_cast<uint8_t>(c.option);
        game.timeouts[0] = static_cast<int16_t>(c.timeouts);
        game.quarter = static_cast<int16_t>(c.quarter);
        game.last_play_mode = static_cast<uint8_t>(c.lastPlay);
        game.clock_running = static_cast<uint8_t>(c.running);
        open(0);
        EXPECT_TRUE(shows(c.title)) << labelText();
        EXPECT_TRUE(shows(c.text));
        EXPECT_EQ(game.offense_recalls, 0);
    }
    // Nothing to say: no notice.
    game.offense_recalls = 1;
    game.clock_option = 2, game.last_play_mode = 0, game.clock_running = 0;
    open(0);
    EXPECT_FALSE(shows("OK"));
}

TEST_F(DefensiveSceneTest, GoHandsTheCallToThePlayOrBackToTheOffence) {
    game.team_defcall[1] = defcall_s{};
    game.team_defcall[1].formation = 3;  // Nickel, man to man, pass focus
    game.team_defcall[1].focus = 1;
    open(0);
    tap("content/five");
    EXPECT_EQ(currentDefcallTab, 4);
    // A rebuild of the screen (after a visit to the statistics) keeps the tab.
    runStates({DCSTATE});
    EXPECT_EQ(currentDefcallTab, 4);
    EXPECT_NE(probe.find("content/contentPanel/situation"), nullptr);
    const defcall_s called = game.defcall;
    EXPECT_EQ(called.formation, 3);
    tapText("Go!");
    EXPECT_NE(top(), DCSTATE);
    EXPECT_EQ(game.notify_defense, 1);
    EXPECT_EQ(currentDefcallTab, 0);
    // The play was run with the call, and the call is the side's default.
    EXPECT_EQ(game.play_display.defcall.formation, called.formation);
    EXPECT_EQ(game.play_display.defcall.focus, called.focus);
    EXPECT_EQ(game.play_display.defcall.coverage, called.coverage);
    EXPECT_EQ(game.team_defcall[1].formation, 3);

    // Both sides human: the next call starts with the pass-the-device notice.
    open(0);
    EXPECT_EQ(screen()->turnNoticeShown, 1);
    EXPECT_EQ(game.notify_defense, 0);

    // The offence asked to call again: back to it, the play not run.
    open(0);
    const defcall_s kept = game.defcall;
    game.offense_recalls = 1;
    std::memset(&game.play_display, 0, sizeof game.play_display);
    tapText("Go!");
    EXPECT_EQ(top(), OCSTATE);
    EXPECT_EQ(std::memcmp(&game.defcall, &kept, sizeof kept), 0);
    EXPECT_EQ(game.play_display.defcall.formation, 0);
}

TEST_F(DefensiveSceneTest, SuggestPutsTheCoachsCallWhereTheOffencesKindSays) {
    struct Case {
        int kind, play;
        bool defaultTakesIt;
    };
    const Case cases[] = {{kKindPass, kPlayShortPass, true}, {kKindPunt, kPlayPunt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game.offcall.kind = static_cast<int8_t>(c.kind);
        game.offcall.play = static_cast<int8_t>(c.play);
        // The computer's offensive slot holds an older call of another kind.
        game.comp_offcall.kind = c.kind == kKindPunt ? kKindRun : kKindPunt;
        game.team_defcall[1] = defcall_s{};
        game.team_defcall[1].formation = 4;  // Prevent
        game.team_defcall[1].coverage = 2;
        open(1);
        const defcall_s before = game.team_defcall[1];
        tap("content/coach");
        tap("playerMenu/suggest");
        const defcall_s& s = game.comp_defcall;
        EXPECT_EQ(game.defcall.formation, s.formation);
        EXPECT_EQ(game.defcall.focus, s.focus);
        EXPECT_EQ(game.defcall.coverage, s.coverage);
        if (c.defaultTakesIt) {
            EXPECT_EQ(game.team_defcall[1].formation, s.formation);
            EXPECT_EQ(game.team_defcall[1].coverage, s.coverage);
        } else {
            // A kick's rush never becomes the side's scrimmage default.
            EXPECT_EQ(std::memcmp(&game.team_defcall[1], &before, sizeof before), 0);
        }
    }
}

TEST_F(DefensiveSceneTest, DifficultySwitchAsksForTheCasualScreenWithTheSameCall) {
    int variant = -1;
    defcall_s seen{};
    open(0);
    scene_registry().add(DCSTATE, [&](const SceneRequest& r) {
        variant = r.variant;
        seen = game.defcall;
    });
    const defcall_s before = game.defcall;
    tap("content/five");
    tapText("Difficulty: Hard Core");
    EXPECT_EQ(game.hard_core, 0);
    EXPECT_EQ(variant, kSceneCasual);
    EXPECT_EQ(std::memcmp(&seen, &before, sizeof before), 0);
}

TEST_F(DefensiveSceneTest, TappingADefenderOpensHisMenu) {
    game.team_defcall[1] = defcall_s{};  // Four-Three, run focus, man to man
    open(1);
    // A tackle: the line's menu, no blitz.
    tapMan(kRoleDLT);
    ASSERT_NE(probe.find("playerMenu"), nullptr);
    EXPECT_EQ(menuText("man"), "Defensive Line");
    EXPECT_EQ(probe.find("playerMenu/blitz"), nullptr);
    EXPECT_EQ(menuText("formation"), "Formation: Four-Three");
    EXPECT_EQ(menuText("focus"), "Focus: Run");
    EXPECT_EQ(menuText("coverage"), "Coverage: Man to Man");
    tapGrass();  // the open menu may cover the next man
    EXPECT_EQ(probe.find("playerMenu"), nullptr);
    // Each man's menu names him, the man the defence's line-up puts there
    // (an index into the defence's list, never an offensive roster slot),
    // with his ratings and his game so far.
    for (int role : {kRoleLOLB, kRoleMLB, kRoleROLB, kRoleWS}) {
        SCOPED_TRACE(role);
        const int entry = game.lineup[1][role];
        ASSERT_GE(entry, 0);
        ASSERT_LT(entry, kDefenceSlots);
        player_s& man = team[1].players[kSlotFirstDefender + entry];
        const std::string name = "Brandt" + std::to_string(role);
        setName(man.c.last_name, name.c_str());
        man.vs_run = 8, man.vs_pass = 6, man.reaction = 7;
        playerFullStats_s& g = game.stats[1].player[kFirstDefenceBlock + entry];
        g.sacks = 1, g.def_int = 0, g.fum_rec = 2;
        // Two tackles of his, counted as a play counts them.
        g.tackles = 0;
        for (int play = 0; play < 2; ++play) {
            game.result = result_s{};
            game.result.result_code = kResultGain;
            game.result.yards = 3;
            tackler = role;
            update_stats(kKindRun);
        }
        tapMan(role);
        EXPECT_EQ(menuText("man"), std::string(position_str[role]) + ": " + name +
                                       "\n2 tkls, 1 sks, 0 ints, 2 fums\nRun: 8, Pass: 6, "
                                       "Reaction: 7");
        EXPECT_EQ(menuText("blitz"), "Blitz");
        tapGrass();
    }
    // Only one menu is open at a time.
    tapGrass();
    tapMan(kRoleMLB);
    EXPECT_EQ(menuText("blitz"), "Blitz");
    EXPECT_EQ(screen()->popupSubject, kRoleMLB);
    // A tap on the grass closes it.
    tapGrass();
    EXPECT_EQ(probe.find("playerMenu"), nullptr);

    // In zone coverage the free safety's blitz is explained instead.
    game.team_defcall[1].coverage = 2;
    open(1);
    tapMan(kRoleWS);
    EXPECT_EQ(menuText("blitz"), "Blitz (only in Man)");
}

// The defenders' position letters stay inside their symbols at every
// device class.
TEST_F(DefensiveSceneTest, PositionLettersStayInsideTheMen) {
    atEveryDeviceClass([this] {
        game.team_defcall[1] = defcall_s{};
        open(1);
        expectLettersInsideTheMen(screen()->fullDiagram);
    });
}

TEST_F(DefensiveSceneTest, ManNumbersOutsideTheDefenceOpenNoMenu) {
    open(1);
    for (const char* name : {"7", "99", "-4", "24", "x"}) {
        SCOPED_TRACE(name);
        kv::Node* n = kv::Node::create();
        n->setName(name);
        screen()->clickPlayerOnDiagram(n, kv::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(probe.find("playerMenu"), nullptr);
    }
    // A menu reopened for a man who has left the field does not come back.
    tapMan(kRoleLOLB);
    ASSERT_NE(probe.find("playerMenu"), nullptr);
    screen()->popupSubject = 1001;
    screen()->retapOriginalDiagramButton();
    EXPECT_EQ(probe.find("playerMenu"), nullptr);
}

TEST_F(DefensiveSceneTest, AnEditReopensTheMenuOverTheMansNewButton) {
    game.team_defcall[1] = defcall_s{};  // Four-Three, man to man: the middle backer may blitz
    open(1);
    tapMan(kRoleMLB);
    const kv::Vec2 before = screen()->popupPosition;
    // His blitz moves him up; the menu comes back over his redrawn button,
    // found among the defence's buttons and not by his name elsewhere.
    game.defcall.blitz[1] = 1;
    screen()->updatePlaycallingDiagram(true);
    screen()->retapOriginalDiagramButton();
    probe.runFrames(1);
    ASSERT_NE(probe.find("playerMenu"), nullptr);
    EXPECT_EQ(game.defcall.blitz[1], 1);
    kv::Node* button = probe.find("content/diagram/field/defenseTaps/16");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(screen()->popupPosition, button->getPosition());
    EXPECT_GT(screen()->popupPosition.y, before.y);
}

TEST_F(DefensiveSceneTest, CoachAndReportMenusOfferTheirRows) {
    open(1);
    tap("content/coach");
    for (const char* row : {"formation", "focus", "coverage", "keys", "keysInfo", "difficulty",
                            "difficultyInfo", "advice", "suggest", "sim"})
        EXPECT_NE(probe.find(std::string("playerMenu/") + row), nullptr) << row;
    EXPECT_EQ(menuText("keys"), "Run Keys");  // the default call is against the run
    EXPECT_EQ(menuText("difficulty"), "Switch to Casual Play");
    // The simulation row reads in the rows' own colour, which is chosen to
    // stand on the team's buttons.
    auto valueColour = [this](const std::string& row) {
        auto* b = dynamic_cast<KvoFlexButton*>(probe.find("playerMenu/" + row));
        return b && b->getValueLabel() ? b->getValueLabel()->getColor() : kv::Color3B(1, 2, 3);
    };
    EXPECT_EQ(valueColour("sim"), valueColour("advice"));
    tap("content/reports");
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(probe.find("playerMenu/report" + std::to_string(k)), nullptr) << k;
    // Before the first snap the previous play is a dialog of its own.
    tap("playerMenu/report1");
    EXPECT_EQ(probe.find("playerMenu"), nullptr);
    EXPECT_TRUE(shows("Game is Starting"));
    EXPECT_TRUE(shows("Teams are warmed up and ready to go!"));
    tapText("Ok, Thanks!");
    // Facing a punt: the rush, then the call's other rows.
    game.offcall.kind = kKindPunt;
    game.offcall.play = kPlayPunt;
    open(1);
    tap("content/coach");
    EXPECT_EQ(menuText("formation"), "Punt: Normal Rush");  // the rush button's own caption
    for (const char* row : {"shift", "focus", "coverage", "keys"})
        EXPECT_EQ(probe.find(std::string("playerMenu/") + row), nullptr) << row;
    for (const char* row : {"difficulty", "advice", "suggest", "sim"})
        EXPECT_NE(probe.find(std::string("playerMenu/") + row), nullptr) << row;
}

// Whatever a user taps, the call keeps to its rules.
void expectCallWithinRules(const defcall_s& c) {
    EXPECT_GE(c.formation, 0);
    EXPECT_LE(c.formation, 6);
    EXPECT_TRUE(c.focus == 0 || c.focus == 1);
    EXPECT_GE(c.coverage, 0);
    EXPECT_LE(c.coverage, 2);
    EXPECT_GE(c.shift, 0);
    EXPECT_LE(c.shift, 5);
    EXPECT_GE(c.keys, 0);
    EXPECT_LE(c.keys, 2);
    if (c.keys == 2) {
        EXPECT_TRUE(DefensiveScene::offenceManInLineup(c.keyed_man));
    }
    const bool mayBlitz = c.coverage == 0 && c.formation != 5 && c.formation != 6;
    for (int8_t b : c.blitz) {
        EXPECT_TRUE(b == 0 || b == 1);
        if (!mayBlitz) {
            EXPECT_EQ(b, 0);
        }
    }
    if (c.focus == 1 && c.keys == 2) {
        EXPECT_EQ(c.blitz[4], 0);
    }
}

// The buttons a person could tap now: the open lists' rows, the open menu's
// rows, the men on the diagram, the coach icon and the tabs; not those that
// leave the screen or cover it with a dialog.
std::vector<kv::Node*> tappable(kv::Node* screen) {
    std::vector<kv::Node*> out;
    auto add = [&](kv::Node* parent) {
        if (!parent) return;
        for (kv::Node* n : parent->getChildren()) {
            const std::string& name = n->getName();
            if (name.empty() || name == "sim" || name == "difficulty" || name == "advice" ||
                name == "man" || name.find("Info") != std::string::npos ||
                name.rfind("info", 0) == 0 || name.rfind("report", 0) == 0)
                continue;
            if (dynamic_cast<kv::Control*>(n)) out.push_back(n);
        }
    };
    add(screen->getChildByName("playerMenu"));
    if (kv::Node* layer = screen->getChildByName("dialogTouchLayer"))
        for (kv::Node* list : layer->getChildren()) add(list);
    if (kv::Node* content = screen->getChildByName("content")) {
        if (kv::Node* d = content->getChildByName("diagram"))
            if (kv::Node* f = d->getChildByName("field")) add(f->getChildByName("defenseTaps"));
        if (kv::Node* coach = content->getChildByName("coach")) out.push_back(coach);
        for (const char* tab : {"formationTab", "two", "three", "four"})
            if (kv::Node* t = content->getChildByName(tab)) out.push_back(t);
        if (kv::Node* panel = content->getChildByName("contentPanel")) add(panel);
    }
    return out;
}

TEST_F(DefensiveSceneTest, RandomTapsKeepTheCallWithinItsRules) {
    std::mt19937 pick(20261227);
    for (int interface : {1, 0}) {
        open(interface);
        for (int step = 0; step < 150; ++step) {
            DefensiveScene* s = screen();
            ASSERT_NE(s, nullptr) << "step " << step;
            // A dialog a tap opened is read and closed.
            s->removeChildByName("detailsDialog");
            std::vector<kv::Node*> dialogs;
            for (kv::Node* n : s->getChildren())
                if (dynamic_cast<FlexDialog*>(n)) dialogs.push_back(n);
            for (kv::Node* n : dialogs) s->removeChild(n);
            const std::vector<kv::Node*> nodes = tappable(s);
            if (nodes.empty()) break;
            kv::Node* n = nodes[pick() % nodes.size()];
            const std::string name = n->getName();
            probe.tap(n);
            probe.runFrames(1);
            SCOPED_TRACE(name);
            ASSERT_EQ(top(), DCSTATE);
            expectCallWithinRules(game.defcall);
            expectCallWithinRules(game.team_defcall[1]);
        }
    }
}

// Where two defenders of the diagram stand on one spot, the first pair;
// empty when the eleven each show apart.
std::string stackedDefenders(Diagram* d) {
    std::vector<kv::Sprite*> shown;
    for (kv::Sprite* man : d->defenseMen)
        if (man && man->isVisible()) shown.push_back(man);
    if (shown.size() != 11) return std::to_string(shown.size()) + " defenders shown";
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // Closer than half their sizes: one covers most of the other.
            const kv::Size sa = shown[a]->getBoundingBox().size;
            const kv::Size sb = shown[b]->getBoundingBox().size;
            const kv::Vec2 gap = shown[a]->getPosition() - shown[b]->getPosition();
            if (std::abs(gap.x) < 0.25f * (sa.width + sb.width) &&
                std::abs(gap.y) < 0.25f * (sa.height + sb.height))
                return shown[a]->getName() + " on " + shown[b]->getName();
        }
    return "";
}

// Man to man against an I, both backs stand behind the quarterback and
// their covers with them: every menu action leaves the eleven apart, and
// the menu comes back over its man.
TEST_F(DefensiveSceneTest, DefendersStayApartThroughEveryMenuAction) {
    game.offcall.formation = 1;  // Pro I
    game.offcall.strength = kStrengthRight;
    game.team_defcall[1] = defcall_s{};  // Four-Three, man to man
    open(1);
    EXPECT_EQ(stackedDefenders(screen()->fullDiagram), "");
    struct Step {
        int role;
        const char* before;  ///< the blitz row's caption when tapped
    };
    const Step steps[] = {{kRoleMLB, "Blitz"}, {kRoleROLB, "Blitz"}, {kRoleMLB, "Don't Blitz"}};
    for (const Step& st : steps) {
        SCOPED_TRACE(std::to_string(st.role) + " " + st.before);
        tapGrass();
        tapMan(st.role);
        ASSERT_EQ(menuText("blitz"), st.before);
        tap("playerMenu/blitz");
        EXPECT_EQ(stackedDefenders(screen()->fullDiagram), "");
        kv::Node* button =
            probe.find("content/diagram/field/defenseTaps/" + std::to_string(st.role));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(screen()->popupPosition, button->getPosition());
    }
    EXPECT_EQ(game.defcall.blitz[kBlitzMLB], 0);
    EXPECT_EQ(game.defcall.blitz[kBlitzROLB], 1);

    // Every offence, either strength, a front of each kind of linebacker
    // set, no blitz, the two above and everyone.
    const int blitzes[] = {0, (1 << kBlitzMLB) | (1 << kBlitzROLB), 31};
    Diagram* d = screen()->fullDiagram;
    for (int formation = 0; formation < kNumOffFormations; ++formation)
        for (int strength : {kStrengthRight, kStrengthLeft})
            for (int front : {kDefFourThree, kDefThreeFour, kDefNickel})
                for (int blitz : blitzes) {
                    game.offcall.formation = static_cast<int8_t>(formation);
                    game.offcall.strength = static_cast<int8_t>(strength);
                    game.defcall = defcall_s{};
                    game.defcall.formation = static_cast<int8_t>(front);
                    for (int k = 0; k < 5; ++k)
                        game.defcall.blitz[k] = static_cast<int8_t>((blitz >> k) & 1);
                    set_offense();
                    d->displayDefensiveFormation(&game.defcall);
                    EXPECT_EQ(stackedDefenders(d), "")
                        << formation << " " << strength << " " << front << " " << blitz;
                }
}
}  // namespace
}  // namespace kvtest
