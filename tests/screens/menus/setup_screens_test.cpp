// The set-up screens and dialogs through the probe: the new game screen and
// its level question, the team lists, the customization, options and
// quarter-length dialogs, settings, the in-game menu, help, details and
// the about dialog.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/saved_games.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/scroll_view.h"
#include "engine/texture.h"
#include "league/career_manager.h"
#include "league/divisions.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/menus/clock_speed_dialog.h"
#include "screens/menus/details_dialog.h"
#include "screens/menus/game_customization_dialog.h"
#include "screens/menus/game_options_dialog.h"
#include "screens/menus/help_scene.h"
#include "screens/menus/home_scene.h"
#include "screens/menus/menu_dialog.h"
#include "screens/menus/menus_fixture.h"
#include "screens/menus/new_game_scene.h"
#include "screens/menus/settings_dialog.h"
#include "screens/menus/support_dialog.h"
#include "screens/menus/team_selection_scene.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/kvo_tips.h"
#include "ui/small_widgets.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

// Shared base of the tests in this file. The tests drive real screens through the probe but also
// read and write globals such as game, userPrefs and scoutTeamIdx directly. A test must therefore
// set the globals it depends on before it builds the screen or dialog that reads them.
class SetupScreensTest : public MenuScreensFixture {
  protected:
    /// The home screen, then the new game screen above it: [7, 2, 34].
    NewGameScene* toNewGame() {
        // Home has to be shown first, because the new game state is pushed above it and the tests
        // compare the whole stack, home entry included.
        toHome();
        pushAndShow(NEWGAME_STATE);
        // Callers assert that the result is not null before they use it, so a screen that failed
        // to come up ends the test instead of crashing it.
        return running<NewGameScene>();
    }
    /// A fresh launch with the new game screen shown and `state` put on top
    /// of the stack in its place, as the dialogs read it.
    void newGameScreenUnder(int16_t state) {
        launch(1024, 768);
        toHome();
        pushAndShow(NEWGAME_STATE);
        // Only the number on top of the stack changes; no scene is run for it. The new game screen
        // stays as the host of the dialog, while code that looks at the top state sees the one
        // given here.
        game.state_stack[game.stack_top] = state;
    }
    // Returns null for a null parent, for a name that is not found and for a child of another
    // type, so a single ASSERT_NE in the caller covers all three.
    template <class T>
    T* child(kv::Node* parent, const std::string& name) {
        return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    }
};

// Walks each answer to the level question from a fresh launch, because an answer that starts the
// game replaces the stack and would leave nothing for the next case to tap.
TEST_F(SetupScreensTest, LevelChoiceStartsTheGameWithTheCoinToss) {
    const struct {
        const char* button;
        int hard_core;  ///< -1: the level is not changed
    } kCases[] = {{"Casual", 0}, {"Hard Core!", 1}, {"Cancel", -1}};
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.button);
        launch(1024, 768);
        ASSERT_NE(toNewGame(), nullptr);
        // 7 is neither of the two levels, so the Cancel case can tell an untouched value from one
        // that was set to 0 or 1.
        game.hard_core = 7;
        ASSERT_TRUE(probe.tapText("Let's Do This!")) << probe.error();
        ASSERT_TRUE(shows("Choose Game Level"));
        ASSERT_TRUE(probe.tapText(k.button)) << probe.error();
        probe.runFrames(1);
        // Cancel starts no game, so there is no toss and no stored choice to check. The level, the
        // stack and the closed question are looked at, and the rest of the loop is skipped.
        if (k.hard_core < 0) {
            EXPECT_EQ(game.hard_core, 7);
            EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, NEWGAME_STATE}));
            EXPECT_FALSE(shows("Choose Game Level"));
            continue;
        }
        EXPECT_EQ(game.hard_core, k.hard_core);
        // Starting the game takes both the home and the new game entries off the stack and leaves
        // the kickoff state under the coin toss.
        EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, KorRSTATE}));
        // The toss winner is the side not in possession; the kick-or-receive
        // byte equals the coin exactly when side 1 won.
        int winner = 1 - game.possession;
        // With possession 0 the winner is side 1, so second_half_kicker must be 1 and offcall.play
        // must equal the coin. With possession 1 the winner is side 0, and play must then differ
        // from the coin. Comparing the two truth values covers both outcomes of a random toss.
        EXPECT_EQ(game.second_half_kicker, winner);
        EXPECT_EQ(game.offcall.play == game.coin_toss, winner == 1);
        std::vector<uint8_t> prefs = read_bytes(data.path() / "kvo.settings");
        // The size is asserted before the bytes are indexed, so a missing or short file ends the
        // test rather than being read past its end.
        ASSERT_EQ(prefs.size(), 33u);
        // A start with a human player stores the two chosen teams in the settings file, which the
        // start between two computer sides below must not do.
        EXPECT_EQ(prefs[kPrefHomeTeam], game.team_idx[0]);
        EXPECT_EQ(prefs[kPrefVisitorTeam], game.team_idx[1]);
        EXPECT_EQ(game.release, 20151105);
        EXPECT_EQ(game.save_slot, -1);
    }
}

TEST_F(SetupScreensTest, BothSidesComputerStartAtOnceWithoutLevelOrToss) {
    ASSERT_NE(toNewGame(), nullptr);
    // Taken after the new game screen is up, so that whatever reaching the screen may have written
    // is already in the snapshot and only the start itself can make a difference.
    std::vector<uint8_t> before = read_bytes(data.path() / "kvo.settings");
    // Changes the home team in memory, so that a start which did store the teams would carry this
    // value into the file compared below.
    game.team_idx[0] = 3;
    game.comp_controlled[0] = game.comp_controlled[1] = 1;
    ASSERT_TRUE(probe.tapText("Let's Do This!")) << probe.error();
    EXPECT_FALSE(shows("Choose Game Level"));
    // No level question is asked on this path, so the start has to set the level itself, and it
    // sets 1.
    EXPECT_EQ(game.hard_core, 1);
    EXPECT_EQ(read_bytes(data.path() / "kvo.settings"), before);  // defaults not written
    // The whole stack is searched, not just its top, so a coin toss waiting beneath another state
    // would be found as well.
    for (int s : stack()) EXPECT_NE(s, KorRSTATE);
}

TEST_F(SetupScreensTest, TeamsNotChosenAskForThemAndStay) {
    NewGameScene* screen = toNewGame();
    ASSERT_NE(screen, nullptr);
    // The start tells an unchosen team by its name: with the home side called "HOME" it refuses,
    // and with another name further down it goes ahead, although the team numbers are not touched
    // in between.
    std::strcpy(team[0].h.name, "HOME");
    ASSERT_TRUE(probe.tapText("Let's Do This!")) << probe.error();
    // The teams are checked only after the level has been answered, so the level question comes up
    // even when the start is going to be refused.
    ASSERT_TRUE(probe.tapText("Casual")) << probe.error();
    EXPECT_TRUE(shows("You Must Select Home And Visiting Teams"));
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, NEWGAME_STATE}));
    ASSERT_TRUE(probe.tapText("OK")) << probe.error();
    std::strcpy(team[0].h.name, "Anyone");
    // The refused start does not remember the level, so the whole sequence of start button and
    // level has to be gone through again.
    ASSERT_TRUE(probe.tapText("Let's Do This!")) << probe.error();
    ASSERT_TRUE(probe.tapText("Casual")) << probe.error();  // the taps were kept for the real start
    EXPECT_EQ(top(), KorRSTATE);
}

TEST_F(SetupScreensTest, CustomisedSituationStartsTheDriveWithoutToss) {
    // Each case moves one value away from the plain opening situation of ball on 50, first quarter
    // and full clock. The spots 25 and 75 lie on either side of 50. One departure is enough to
    // skip the coin toss.
    const struct {
        const char* what;
        int ball_on, quarter, clock_less;
    } kCases[] = {
        {"spot 25", 25, 1, 0}, {"spot 75", 75, 1, 0}, {"quarter 2", 50, 2, 0}, {"clock", 50, 1, 1}};
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        launch(1024, 768);
        ASSERT_NE(toNewGame(), nullptr);
        game.ball_on = static_cast<int16_t>(k.ball_on);
        game.quarter = static_cast<int16_t>(k.quarter);
        // The clock is given relative to the length in force, so the case does not depend on which
        // quarter length is set. With a length of 900 seconds the "clock" case starts at 899, one
        // second short of full.
        game.clock = static_cast<int16_t>(quarterLength() - k.clock_less);
        ASSERT_TRUE(probe.tapText("Let's Do This!"));
        ASSERT_TRUE(probe.tapText("Hard Core!"));
        for (int s : stack()) EXPECT_NE(s, KorRSTATE);
        EXPECT_EQ(game.down, 1);  // the drive was opened
    }
}

TEST_F(SetupScreensTest, PlayerButtonsNameWhoCoaches) {
    // A flag of 0 is a human and 1 the computer. With two humans the visitor is Player 1 and the
    // home side Player 2, while a lone human is Player 1 on whichever side he coaches.
    const struct {
        uint8_t home, visitor;
        const char* home_text;
        const char* visitor_text;
    } kCases[] = {{0, 0, "Player: Player 2", "Player: Player 1"},
                  {0, 1, "Player: Player 1", "Player: Computer"},
                  {1, 0, "Player: Computer", "Player: Player 1"}};
    NewGameScene* screen = toNewGame();
    ASSERT_NE(screen, nullptr);
    for (const auto& k : kCases) {
        game.comp_controlled[0] = k.home;
        game.comp_controlled[1] = k.visitor;
        // The flags are written behind the screen's back, so the captions change only when the
        // screen is told to refresh.
        screen->refreshScreen();
        EXPECT_EQ(screen->homePlayerButton->displayedText(), k.home_text);
        EXPECT_EQ(screen->visitorPlayerButton->displayedText(), k.visitor_text);
    }
    // The last case left the home flag at 1. Two taps have to bring it back to 1, as a switch
    // between two values does.
    uint8_t before = game.comp_controlled[0];
    ASSERT_TRUE(probe.tap("homePlayer"));
    ASSERT_TRUE(probe.tap("homePlayer"));
    EXPECT_EQ(game.comp_controlled[0], before);
}

TEST_F(SetupScreensTest, TeamListSelectWritesTheSideAndTwoTapsPushOnce) {
    ASSERT_NE(toNewGame(), nullptr);
    ASSERT_TRUE(probe.tap("visitorTeam"));
    ASSERT_TRUE(probe.tap("visitorTeam"));  // the same frame: one team list
    probe.runFrames(1);
    // Had the second tap pushed as well, the visitor state would stand on the stack twice.
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, NEWGAME_STATE, SELECT_VISITOR_STATE}));
    EXPECT_TRUE(shows("Select Visiting Team"));
    // Another conference: the same division number's first team is shown.
    TeamSelectionScene* list = running<TeamSelectionScene>();
    ASSERT_NE(list, nullptr);
    // Both are kept before the tap, because the tap changes the list's conference and the expected
    // values are worked out from the old one.
    int conf = list->conference, div = list->division;
    ASSERT_TRUE(probe.tap("content/conference"));
    EXPECT_EQ(list->conference, 1 - conf);
    // The division table holds four rows for conference 0 followed by four for conference 1. From
    // conference 0, division 2, the tap leads to row 2 + 4 * 1 = 6, and the first team of that row
    // becomes the scouted one.
    EXPECT_EQ(scoutTeamIdx, division[div + 4 * (1 - conf)][0]);
    // The third team of the division is picked, since the first is already selected and tapping it
    // would prove nothing.
    int pick = division[div + 4 * (1 - conf)][2];
    // The rows of the list are named by team number, so a team is tapped by its index and not by
    // its place in the list.
    ASSERT_TRUE(probe.tap("content/listPanel/" + std::to_string(pick)));
    EXPECT_EQ(scoutTeamIdx, pick);
    EXPECT_TRUE(shows(field_text(names[pick])));
    ASSERT_TRUE(probe.tapText("Select"));
    probe.runFrames(1);
    // Select writes the visitor's side, index 1, in two places that have to agree: the team number
    // in the game and the loaded team record whose name is checked next.
    EXPECT_EQ(game.team_idx[1], pick);
    EXPECT_EQ(std::string(team[1].h.name), field_text(names[pick]));
    EXPECT_EQ(top(), NEWGAME_STATE);
    ASSERT_NE(running<NewGameScene>(), nullptr);
}

TEST_F(SetupScreensTest, ScoutingListStartsOnAValidTeamWithBackAndNoSelect) {
    // One value below the team numbers and one too high for them. The list replaces both with team
    // 0 instead of using them as an index into its tables.
    for (int start : {-1, 40}) {
        SCOPED_TRACE(start);
        launch(1024, 768);
        toHome();
        // Set between showing home and pushing the list, because the list takes its starting team
        // from this global when it opens.
        scoutTeamIdx = static_cast<int16_t>(start);
        pushAndShow(SELECT_SCOUT_TEAM_STATE);
        TeamSelectionScene* list = running<TeamSelectionScene>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(scoutTeamIdx, 0);
        // The scouting form of the list does not create the select tab at all, so code that uses
        // the pointer has to allow for null.
        EXPECT_EQ(list->selectTab, nullptr);
        EXPECT_TRUE(shows("Back"));
        EXPECT_FALSE(shows("Select"));
        EXPECT_TRUE(shows("Select Team To Scout"));
        ASSERT_TRUE(probe.tapText("Back"));
        probe.runFrames(1);
        EXPECT_EQ(top(), MAINSTATE);
    }
}

TEST_F(SetupScreensTest, SeasonGameLocksTheTeamsAndTheOvertimeRules) {
    toHome();
    // The game is marked as a season game before the screen is pushed, because the screen settles
    // which team buttons are enabled from these fields.
    game.season_game = 1;
    game.game_type = 2;
    pushAndShow(NEWGAME_STATE);
    NewGameScene* screen = running<NewGameScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->homeTeamButton->isEnabled());
    EXPECT_FALSE(screen->visitorTeamButton->isEnabled());
    // 2 is a value that is not zero but also not the 1 the dialog stores. It has to be shown as
    // "Yes" and brought back to 1, so that the switch below goes cleanly from 1 to 0.
    game.injuries_on = 2;
    ASSERT_TRUE(probe.tap("options"));
    auto* options = child<GameOptionsDialog>(screen, "optionsDialog");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->rulesButton->isEnabled());
    // Each row's button is 16 shorter than a one-line button.
    for (KvoFlexButton* b :
         {options->injuriesButton, options->homeJerseyButton, options->rulesButton})
        EXPECT_FLOAT_EQ(b->getContentSize().height, singleButtonConfig().height - scaled(16));
    EXPECT_EQ(options->rulesButton->displayedText(), "Playoffs");
    EXPECT_EQ(options->injuriesButton->displayedText(), "Yes");
    EXPECT_EQ(game.injuries_on, 1);  // stored back as 1
    // The caption of the injuries button is its current value, so tapping the text "Yes" taps that
    // button.
    ASSERT_TRUE(probe.tapText("Yes"));
    EXPECT_EQ(game.injuries_on, 0);
    EXPECT_EQ(options->injuriesButton->displayedText(), "No");
    uint8_t jersey = game.home_jersey;
    // The handler is called directly with a null sender, which it must accept. The jersey goes
    // from 0 to 1, and from any other value back to 0.
    options->tapHomeJerseyButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(game.home_jersey, jersey == 0 ? 1 : 0);
}

TEST_F(SetupScreensTest, CustomizationSetsQuarterLengthAndWeather) {
    NewGameScene* screen = toNewGame();
    ASSERT_NE(screen, nullptr);
    // Set before the dialog opens, so that the radio button selected on opening can be checked
    // against it.
    game.level = 1;
    ASSERT_TRUE(probe.tap("customize"));
    auto* d = child<GameCustomizationDialog>(screen, "customizeDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->clockRadios[1]->isSelected());
    // The radio buttons are in the order of the options, so 5:00 is option 3. Choosing it also
    // refills the clock at once, 5 * 60 = 300 seconds, without waiting for the dialog to close.
    ASSERT_TRUE(probe.tapText("5:00 Minute Quarters"));
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.clock, 300);
    EXPECT_TRUE(d->clockRadios[3]->isSelected());
    EXPECT_FALSE(d->clockRadios[1]->isSelected());
    EXPECT_FALSE(d->tabs[2]->isVisible());  // nothing opens the situation

    game.weather = 4;
    game.precipitation = 0;
    d->clickWeatherTab(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(shows("MILD WIND"));
    EXPECT_TRUE(shows("Clear Skies"));
    std::vector<int> winds, rains;
    // Four taps take both cycles past their ends. Wind has the three values 4 to 6 and goes 5, 6,
    // 4, 5 from its start at 4. Precipitation has the four values 0 to 3 and is back at 0 on the
    // last tap.
    for (int i = 0; i < 4; ++i) {
        d->clickWindButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        winds.push_back(game.weather);
        d->clickPrecipitationButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        rains.push_back(game.precipitation);
    }
    EXPECT_EQ(winds, (std::vector<int>{5, 6, 4, 5}));
    EXPECT_EQ(rains, (std::vector<int>{1, 2, 3, 0}));
    // The summary names only what is out of the ordinary: wind 4 and precipitation 0 are left out,
    // and the comma appears only when both parts are present.
    EXPECT_EQ(GameCustomizationDialog::weatherSummary(6, 3), "Very Strong Wind, Snow");
    EXPECT_EQ(GameCustomizationDialog::weatherSummary(5, 0), "Strong Wind");
    EXPECT_EQ(GameCustomizationDialog::weatherSummary(4, 2), "Rain");
    // One tap from 2 gives 3, which is snow. The new game screen behind the dialog has to change
    // its background along with it, not first when the dialog closes.
    game.precipitation = 2;
    d->clickPrecipitationButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);  // snow
    EXPECT_EQ(screen->backgroundImageName(), "background_snow.jpeg");
}

// The Duration tab's warning is wrapped to the body's width less 12 and
// stands 6 from the left and 6 above the button bar; the Weather tab's
// cycle buttons are the one-line button's 150 x 32, centred, one under the
// other and all inside the body's panel.
TEST_F(SetupScreensTest, CustomizationWarningAndWeatherButtonsAtEveryClass) {
    for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {2048, 1536}}) {
        SCOPED_TRACE(w);
        launchAtClass(w, h);
        NewGameScene* screen = toNewGame();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(probe.tap("customize"));
        auto* d = child<GameCustomizationDialog>(screen, "customizeDialog");
        ASSERT_NE(d, nullptr);
        // The panel, the button bar and the warning are measured in world coordinates, because
        // they have different parents and their own positions could not be compared.
        const kv::Rect inner = d->getInnerPanel()->getWorldBoundingBox();
        const float bar_top = d->getButtonBar()->getWorldBoundingBox().getMaxY();
        auto* warning = dynamic_cast<kv::Label*>(d->bodyNode->getChildByName("warning"));
        ASSERT_NE(warning, nullptr);
        // The 12 is the 6 unit margin taken on both sides, which is why the right edge of the text
        // is checked against a margin of 6 further down.
        EXPECT_FLOAT_EQ(warning->getMaxLineWidth(), inner.size.width - scaled(12));
        const kv::Rect text = warning->getWorldBoundingBox();
        EXPECT_FLOAT_EQ(text.getMinX(), inner.getMinX() + scaled(6));
        EXPECT_FLOAT_EQ(text.getMinY(), bar_top + scaled(6));
        EXPECT_LE(text.getMaxX(), inner.getMaxX() - scaled(6));

        d->clickWeatherTab(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        const kv::Rect panel = d->bodyNode->getChildByName("bodyPanel")->getWorldBoundingBox();
        // Holds the lower edge of what came before, starting with the top of the panel. Each
        // button must end at or below it, which proves both the order from top to bottom and that
        // no two buttons overlap.
        float above = panel.getMaxY();
        for (KvoFlexButton* b : {d->windButton, d->windDirectionButton, d->precipitationButton}) {
            ASSERT_NE(b, nullptr);
            SCOPED_TRACE(b->getName());
            EXPECT_EQ(b->getContentSize(), kv::Size(scaled(150), scaled(32)));
            const kv::Rect box = b->getWorldBoundingBox();
            EXPECT_LE(box.getMaxY(), above);
            EXPECT_GE(box.getMinY(), panel.getMinY());
            EXPECT_FLOAT_EQ(box.getMidX(), inner.getMidX());
            above = box.getMinY();
        }
    }
}

TEST_F(SetupScreensTest, SituationBoxesFollowTheirRulesAndEmptyBoxesKeepTheirValues) {
    NewGameScene* screen = toNewGame();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(probe.tap("customize"));
    auto* d = child<GameCustomizationDialog>(screen, "customizeDialog");
    ASSERT_NE(d, nullptr);
    // The situation tab is hidden, so no tap can reach it and its handler is called directly. The
    // boxes used below belong to this tab.
    d->clickScenarioTab(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(d->clockBox, nullptr);
    // The numeric box shows the clock with its colon; typing gives digits only.
    const struct {
        // Seconds and the text they give. 450 is 7 * 60 + 30, shown as " 7:30": minutes below ten
        // are padded with a space, seconds with a zero, so the text is five characters long in
        // each case.
        int clock;
        const char* shown;
    } kClocks[] = {{900, "15:00"}, {450, " 7:30"}, {5, " 0:05"}};
    for (const auto& k : kClocks) {
        game.clock = static_cast<int16_t>(k.clock);
        d->refreshScreen();
        EXPECT_EQ(d->clockBox->getText(), k.shown);
    }
    // Only the digits of the typed text count, leaving 1230. Read as minutes and seconds this is
    // 12 * 60 + 30 = 750.
    ASSERT_TRUE(probe.type(d->clockBox, "12:3a0"));
    EXPECT_EQ(game.clock, 750);
    game.possession = 0;
    game.ball_on = 90;
    game.clock = 500;
    game.stats[0].own.points = 14;
    // Every box emptied when editing begins, then left empty: nothing changes.
    for (kv::EditBox* b : {d->visitorScoreBox, d->homeScoreBox, d->clockBox, d->toGoBox,
                           d->quarterBox, d->downBox, d->yardLineBox})
        b->setText("");
    // An empty box means "leave it as it is", not zero. Otherwise merely starting to edit a score
    // would wipe it out.
    d->updateEditBoxes();
    EXPECT_EQ(game.clock, 500);
    EXPECT_EQ(game.stats[0].own.points, 14);
    EXPECT_EQ(game.ball_on, 90);
    // The rules: mmss digits, a colon leaves the clock, to go cut at the goal line.
    d->clockBox->setText("1230");
    // With the ball on 90 only 100 - 90 = 10 yards are left to the goal line, so the 25 entered
    // here is cut to 10.
    d->toGoBox->setText("25");
    d->homeScoreBox->setText("7");
    d->updateEditBoxes();
    EXPECT_EQ(game.clock, 750);
    EXPECT_EQ(game.to_go, 10);
    EXPECT_EQ(game.stats[0].own.points, 7);
    // A score that is typed in also has to be booked to a quarter, so that the quarters add up to
    // the total. Here the 7 points go to the first.
    EXPECT_EQ(game.stats[0].own.qtr_points[0], 7);
    // Read back as shown, the boxes change nothing (the ball stays at 90).
    d->updateEditBoxes();
    EXPECT_EQ(game.clock, 750);
    EXPECT_EQ(game.ball_on, 90);
    // Reading the boxes a second time has to give the same situation, because the cut distance and
    // the spot depend on each other and must not drift with each reading.
    EXPECT_EQ(game.to_go, 10);
}

TEST_F(SetupScreensTest, QuarterLengthDialogModes) {
    toHome();
    // The season's default: a stored option above 3 shows 15:00, reset to 0.
    curr_season.qtr_length_option = 7;
    pushAndShow(NEWGAME_STATE);
    // The new game scene serves only as a host here. The state on top of the stack tells the
    // dialog that it is setting the season's length, so it has to be in place before the dialog is
    // created.
    game.state_stack[game.stack_top] = SEASONMAINSTATE;
    ClockSpeedDialog* d = ClockSpeedDialog::create();
    ASSERT_NE(d, nullptr);
    running<NewGameScene>()->addChild(d, 25);
    EXPECT_EQ(curr_season.qtr_length_option, 0);
    EXPECT_TRUE(d->radios[0]->isSelected());
    EXPECT_TRUE(shows("Set Quarter Length For The Season"));
    // The match: closing always sets a full quarter of the option.
    game.state_stack[game.stack_top] = NEWGAME_STATE;
    // Option 2 stands for 7:30, or 450 seconds. The clock is put at 17, which is no full quarter,
    // so the value after closing can only come from the option.
    game.level = 2;
    game.clock = 17;
    d->exit();
    EXPECT_EQ(game.clock, 450);
}

// "OK" gives the button that opened the dialog the length of the option
// the dialog set: the career's, the season's or the match's.
TEST_F(SetupScreensTest, QuarterLengthDialogTellsItsOpenerTheOptionOfItsMode) {
    const struct {
        const char* what;
        int16_t top;
        const char* choice;
        const char* shown;
    } kCases[] = {
        {"career", CAREER_MAIN_STATE, "7:30 Minute Quarters", "7:30 Minute Qtrs**"},
        {"season", SEASONMAINSTATE, "10:00 Minute Quarters", "10:00 Minute Qtrs**"},
        {"match", NEWGAME_STATE, "5:00 Minute Quarters", "5:00 Minute Qtrs**"},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        newGameScreenUnder(k.top);
        // All three options start at 0, which is 15:00, and each case chooses another length. If
        // the dialog told its opener the option of the wrong mode, the caption would show 15:00
        // and the case would fail.
        game.level = 0;
        curr_career.qtr_length_option = 0;
        curr_season.qtr_length_option = 0;
        KvoButtonConfig c = doubleButtonConfig();
        c.captionText = "Default Qtr Length";
        c.valueText = "15:00 Minute Qtrs";
        KvoFlexButton* opener = KvoFlexButton::create(c, nullptr, nullptr);
        ASSERT_NE(opener, nullptr);
        running<NewGameScene>()->addChild(opener, 3, "opener");
        ClockSpeedDialog* d = ClockSpeedDialog::create();
        ASSERT_NE(d, nullptr);
        // The link to the opener is set from outside after creation, and it has to be there before
        // "OK" is tapped, since that is when the opener's caption is rewritten.
        d->openerButton = opener;
        running<NewGameScene>()->addChild(d, 25, "clockSpeed");
        ASSERT_TRUE(probe.tapText(k.choice)) << probe.error();
        ASSERT_TRUE(probe.tapText("OK")) << probe.error();
        // The dialog is looked up by name again instead of through d, because once it has closed
        // itself the pointer may no longer be valid.
        EXPECT_EQ(running<NewGameScene>()->getChildByName("clockSpeed"), nullptr);
        EXPECT_EQ(opener->displayedText(), k.shown);
    }
}

// Two taps that reach a dialog's button before the screen has drawn again
// open one dialog, never a second over the first.
TEST_F(SetupScreensTest, TwoTapsInOneFrameOpenOneDialog) {
    const struct {
        int16_t state;
        const char* button;
    } kCases[] = {{MAINSTATE, "Settings"},           {MAINSTATE, "KVO Games"},
                  {NEWGAME_STATE, "Customize"},      {NEWGAME_STATE, "Options"},
                  {NEWGAME_STATE, "Help"},           {NEWGAME_STATE, "Settings"},
                  {NEWGAME_STATE, "Let's Do This!"}, {SELECT_HOME_STATE, "Help"}};
    for (const auto& k : kCases) {
        SCOPED_TRACE(testing::Message() << k.state << " " << k.button);
        launch(1024, 768);
        toHome();
        // Set before the team list is pushed, so that help put up on entry cannot add a dialog to
        // the count below.
        TeamSelectionScene::showHelpAtStart = 0;
        // Home is already showing, so pushing its state once more would put it on the stack twice.
        if (k.state != MAINSTATE) pushAndShow(k.state);
        auto* button = dynamic_cast<kv::Control*>(probe.findByText(k.button));
        ASSERT_NE(button, nullptr);
        // Both events go straight to the control with no frame run in between, so the second
        // arrives while the screen is still as the first one left it.
        button->sendActionsForControlEvents(kv::Control::EventType::TOUCH_UP_INSIDE);
        button->sendActionsForControlEvents(kv::Control::EventType::TOUCH_UP_INSIDE);
        kv::Node* screen = kv::Director::getInstance()->getRunningScene()->getChildren().front();
        int dialogs = 0;
        // Dialogs are direct children of the screen, so one level is enough. Each child adds 1 if
        // it is a dialog of some kind and 0 otherwise.
        for (kv::Node* n : screen->getChildren())
            dialogs += dynamic_cast<DialogLayer*>(n) != nullptr;
        EXPECT_EQ(dialogs, 1);
    }
}

TEST_F(SetupScreensTest, SettingsSwitchesWriteTheFileOnDismiss) {
    toHome();
    ASSERT_TRUE(probe.tapText("Settings"));
    EXPECT_TRUE(shows("v. 20151105"));
    // The music has to be playing first, or the later check that the switch stopped it would pass
    // without the switch doing anything.
    ASSERT_TRUE(kv::Audio::getInstance()->isBackgroundMusicPlaying());
    kv::Node* music = nullptr;
    // The dialog is found by its type among the children of the home screen, and the switch is
    // taken from its member.
    for (kv::Node* n : running<HomeScene>()->getChildren())
        if (auto* d = dynamic_cast<SettingsDialog*>(n)) music = d->musicSwitch;
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(probe.tap(music));
    // A setting lives in two places. The array in memory changes with the tap and takes effect at
    // once, while the file keeps its old byte until the dialog is dismissed.
    EXPECT_EQ(userPrefs[kPrefMusic], 0);
    EXPECT_FALSE(kv::Audio::getInstance()->isBackgroundMusicPlaying());  // at once
    EXPECT_EQ(read_bytes(data.path() / "kvo.settings")[kPrefMusic], 1);  // not yet written
    ASSERT_TRUE(probe.tapText("Diagram"));
    EXPECT_EQ(userPrefs[kPrefPlayCallingMode], 0);
    // The play calling choice is held both in the settings and in interfaceMode, and the tap has
    // to change the two together.
    EXPECT_EQ(interfaceMode, 0);
    ASSERT_TRUE(probe.tapText("Reset Tips"));
    ASSERT_TRUE(probe.tapText("Turn Tips Off"));
    // Turning the tips off is done by marking each one as seen, so there is no separate flag to
    // look at and every entry must be 1.
    for (int s : KvoTips::seen) EXPECT_EQ(s, 1);
    ASSERT_TRUE(probe.tapText("Dismiss"));
    std::vector<uint8_t> stored = read_bytes(data.path() / "kvo.settings");
    ASSERT_EQ(stored.size(), 33u);
    EXPECT_EQ(stored[kPrefMusic], 0);
    EXPECT_EQ(stored[kPrefPlayCallingMode], 0);
    // No temporary file may stay beside the settings once the save is complete.
    EXPECT_FALSE(fs::exists(data.path() / "kvo.settings.tmp"));
    // Reopened, the switch shows the stored state.
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Settings"));
    for (kv::Node* n : running<HomeScene>()->getChildren()) {
        if (auto* d = dynamic_cast<SettingsDialog*>(n)) {
            EXPECT_FALSE(d->musicSwitch->isSelected());
        }
    }
}

TEST_F(SetupScreensTest, MenuEntriesByCase) {
    // The entries depend on the state on top of the stack and, for the final summary, on whether
    // the game belongs to a season. In that last case the list is empty and only "Dismiss"
    // remains.
    const struct {
        const char* what;
        int16_t top;
        uint8_t season_game;
        std::vector<std::string> entries;
    } kCases[] = {
        {"new game", NEWGAME_STATE, 0, {"Back to Main"}},
        {"in game", KOSTATE, 0, {"Back to Home Screen", "Help", "Settings"}},
        {"season summary", FINAL_SUMMARY_STATE, 1, {}},
        {"exhibition summary", FINAL_SUMMARY_STATE, 0, {"Back to Home Screen", "Help", "Settings"}},
    };
    const std::vector<std::string> all = {"Back to Main", "Back to Home Screen", "Help",
                                          "Settings"};
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        newGameScreenUnder(k.top);
        // Has to be set before the menu is created, because the summary's two cases differ in this
        // flag alone.
        game.season_game = k.season_game;
        MenuDialog* m = MenuDialog::create();
        ASSERT_NE(m, nullptr);
        running<NewGameScene>()->addChild(m, 25, "menu");
        std::vector<std::string> shown;
        // Collects the buttons of the inner panel in the order they were added, so the comparison
        // checks the order too. "Dismiss" is not among them and gets its own check.
        for (kv::Node* n : m->getInnerPanel()->getChildren())
            if (auto* b = dynamic_cast<KvoFlexButton*>(n)) shown.push_back(b->displayedText());
        EXPECT_EQ(shown, k.entries);
        EXPECT_TRUE(shows("Dismiss"));
    }
    // Help where the state has no topic (a penalty) leaves the menu open.
    game.state_stack[game.stack_top] = PENSTATE;
    game.season_game = 0;
    // This is the menu of the last case, which is still open. Only the state beneath it has been
    // changed.
    MenuDialog* m = dynamic_cast<MenuDialog*>(running<NewGameScene>()->getChildByName("menu"));
    ASSERT_NE(m, nullptr);
    m->tapHelp(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    // No help state may have been pushed, and the menu must still be there, so the player does not
    // lose it by asking for help that does not exist.
    EXPECT_EQ(top(), PENSTATE);
    EXPECT_NE(running<NewGameScene>()->getChildByName("menu"), nullptr);
}

// The home screen's builder and handlers that no button of its own reaches.
TEST_F(SetupScreensTest, HomeDebugColumnSavedGamesResetAndTheEmptyCareerHandler) {
    const auto tap = kv::Control::EventType::TOUCH_UP_INSIDE;
    toHome();
    HomeScene* home = running<HomeScene>();
    ASSERT_NE(home, nullptr);
    // Counting the children shows that the handler opened no dialog, which the stack alone would
    // not reveal.
    const size_t children = home->getChildren().size();
    home->tapKvoCareer(nullptr, tap);
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE}));
    EXPECT_EQ(home->getChildren().size(), children);
    // A damaged saves file starts over with its 16 free slots.
    const fs::path saves = data.path() / "exhibition_saves";
    // The stream is a temporary that closes at the end of the statement, so the bad content is on
    // disk before the handler reads the file.
    std::ofstream(saves, std::ios::binary) << "not a saves file";
    home->tapMultiplayer(nullptr, tap);
    std::vector<uint8_t> bytes = read_bytes(saves);
    // The size is asserted first, since the loop below copies 16 whole records out of the buffer.
    ASSERT_EQ(bytes.size(), 16 * sizeof(SavedGame_s));
    for (int slot = 0; slot < 16; ++slot) {
        SavedGame_s g;
        // Each record is copied into a real SavedGame_s, because a buffer of bytes may not be read
        // through a pointer to the structure.
        std::memcpy(&g, bytes.data() + slot * sizeof(SavedGame_s), sizeof g);
        EXPECT_EQ(savedGameSlotState(g, slot), SlotState::kFree) << slot;
    }
    // The column of four, each to its own handler.
    home->addDebugContent();
    for (const char* text :
         {"Career Play", "Single Season, 2015", "Quick Game", "Saved Exhibition Games"})
        EXPECT_TRUE(shows(text)) << text;
    ASSERT_TRUE(probe.tapText("Quick Game"));
    probe.runFrames(1);
    // This handler puts the new game screen in the place of home instead of above it, unlike the
    // route that toNewGame takes, so MAINSTATE is gone from the stack.
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, NEWGAME_STATE}));
}

// Handlers of the set-up screens and dialogs that no button is bound to.
TEST_F(SetupScreensTest, UnboundHandlersOfTheSetupScreensAndDialogs) {
    const auto tap = kv::Control::EventType::TOUCH_UP_INSIDE;
    NewGameScene* screen = toNewGame();
    ASSERT_NE(screen, nullptr);
    // The new game screen's league slots do nothing.
    const size_t children = screen->getChildren().size();
    screen->addLeagueButton();
    screen->tapLeagueButton(nullptr, tap);
    EXPECT_EQ(screen->getChildren().size(), children);
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, NEWGAME_STATE}));
    // Save As only closes the menu.
    MenuDialog* m = MenuDialog::create();
    ASSERT_NE(m, nullptr);
    screen->addChild(m, 25, "menu");
    // The menu closes and the state stays the same, so nothing is pushed for a choice of slot.
    m->tapSaveAs(nullptr, tap);
    EXPECT_EQ(screen->getChildByName("menu"), nullptr);
    EXPECT_EQ(top(), NEWGAME_STATE);
    // The settings: team-coloured buttons switch byte 4; the other two
    // change nothing and show the switches as the settings stand.
    SettingsDialog* settings = SettingsDialog::create();
    ASSERT_NE(settings, nullptr);
    screen->addChild(settings, 25, "settings");
    // Starts from a known 0, so that the two taps are seen going to 1 and back to 0.
    userPrefs[kPrefTeamColours] = 0;
    settings->tapButtonsColorButton(nullptr, tap);
    EXPECT_EQ(userPrefs[kPrefTeamColours], 1);
    settings->tapButtonsColorButton(nullptr, tap);
    EXPECT_EQ(userPrefs[kPrefTeamColours], 0);
    using Handler = void (SettingsDialog::*)(kv::Ref*, kv::Control::EventType);
    // Pointers to the two member functions let the same checks run for both handlers.
    for (Handler h : {&SettingsDialog::tapUseApplicationBadgeButton,
                      &SettingsDialog::tapPollGameCenterButton}) {
        // The sound setting is flipped without telling the dialog, so its switch is now out of
        // date. The handler must leave all the bytes alone and yet bring the switch into line,
        // which is how the refresh is noticed.
        userPrefs[kPrefSoundEffects] = userPrefs[kPrefSoundEffects] == 0 ? 1 : 0;
        std::vector<uint8_t> before(userPrefs, userPrefs + kSettingsSize);
        (settings->*h)(nullptr, tap);
        EXPECT_EQ(std::vector<uint8_t>(userPrefs, userPrefs + kSettingsSize), before);
        EXPECT_EQ(settings->soundSwitch->isSelected(), userPrefs[kPrefSoundEffects] != 0);
    }
    settings->removeFromParent();
    // One situation box read alone, by the rules of all of them.
    ASSERT_TRUE(probe.tap("customize"));
    auto* d = child<GameCustomizationDialog>(screen, "customizeDialog");
    ASSERT_NE(d, nullptr);
    d->clickScenarioTab(nullptr, tap);
    ASSERT_NE(d->downBox, nullptr);
    game.down = 1;
    game.stats[0].own.points = 14;
    // There are four downs, so the 7 is cut to 4. The home score box is filled as well but not
    // handed over, which is why the points stay at 14.
    d->downBox->setText("7");
    d->homeScoreBox->setText("3");
    d->updateEditBox(d->downBox);
    EXPECT_EQ(game.down, 4);
    EXPECT_EQ(game.stats[0].own.points, 14);  // the other boxes wait
    d->clockBox->setText("1230");
    d->updateEditBox(d->clockBox);
    EXPECT_EQ(game.clock, 750);
    // A null box is allowed and changes nothing, so the clock keeps its 750.
    d->updateEditBox(nullptr);
    EXPECT_EQ(game.clock, 750);
}

// The team list's full report opens the team's scouting report once.
TEST_F(SetupScreensTest, TeamListFullReportOpensTheScoutingReportOnce) {
    toHome();
    pushAndShow(SELECT_SCOUT_TEAM_STATE);
    TeamSelectionScene* list = running<TeamSelectionScene>();
    ASSERT_NE(list, nullptr);
    // Two calls with no frame between them, like two taps on the same button. The second has to
    // notice that the report is already on its way, or the scouting state would be pushed twice.
    list->tapFullReport(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    list->tapFullReport(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, SELECT_SCOUT_TEAM_STATE,
                                         SCOUT_ONE_TEAM_STATE}));
}

TEST_F(SetupScreensTest, HelpListsItsGroupsAndOpensTopics) {
    toHome();
    // A global that outlives the help screen, so it is set before the push and the screen does not
    // start from a topic left open earlier.
    help_state = -1;
    pushAndShow(HELPSTATE);
    HelpScene* help = running<HelpScene>();
    ASSERT_NE(help, nullptr);
    // The height follows from the longer of the two columns at 32 a row, plus one row. Eleven
    // titles split 6 and 5 give (6 + 1) * 32 = 224, and ten split 5 and 5 give (5 + 1) * 32 = 192.
    // Group 3 has only seven titles but six of them in one column, so it also needs 224.
    const struct {
        int group;
        int titles;
        float height;  ///< in base units
    } kGroups[] = {{0, 11, 224}, {1, 11, 224}, {2, 10, 192}, {3, 7, 224}};
    for (const auto& g : kGroups) {
        SCOPED_TRACE(g.group);
        help->topicGroup = g.group;
        // Builds the list anew for the group. The exact count below would also catch titles left
        // over from the group before.
        help->addContent();
        int n = 0;
        for (kv::Node* c : help->scrollContentNode->getChildren()) {
            ++n;
            EXPECT_NE(c->getName(), "4");  // the scenario topic is never listed
        }
        EXPECT_EQ(n, g.titles);
        // The table is in base units, and at this screen size one base unit is two pixels.
        EXPECT_FLOAT_EQ(help->scrollView->getContentSize().height, g.height * 2);
    }
    // With no topic open there is nothing to return from, so the button back to the topics is
    // hidden until a title has been tapped.
    EXPECT_FALSE(help->topicsButton->isVisible());
    help->topicGroup = 0;
    help->addContent();
    ASSERT_TRUE(probe.tapText("Kickoffs and Returns"));
    EXPECT_EQ(help_state, 8);
    EXPECT_TRUE(help->topicsButton->isVisible());
    EXPECT_TRUE(shows("Kickoffs and Returns"));  // on the banner
    // "Back" leaves help altogether, even from an open topic. Going back to the list is the job of
    // the topics button.
    ASSERT_TRUE(probe.tapText("Back"));
    probe.runFrames(1);
    EXPECT_EQ(top(), MAINSTATE);
}

// Each topic title stands with its top centre on its column's line, a
// quarter or three quarters across, the first 32 below the list's top and
// each further one 32 lower; the group buttons (football and caption) are
// centred at fifths of the banner's width, half its height up.
TEST_F(SetupScreensTest, HelpTitlesAndGroupsStandOnTheirLines) {
    // How many titles of each group stand in the first column; the rest go to the second. Of group
    // 3's seven titles six are on the left and one on the right.
    const int kFirstColumn[4] = {6, 5, 5, 6};
    for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {2048, 1536}}) {
        SCOPED_TRACE(w);
        launchAtClass(w, h);
        toHome();
        help_state = -1;
        pushAndShow(HELPSTATE);
        HelpScene* help = running<HelpScene>();
        ASSERT_NE(help, nullptr);
        const float W = visibleSize().width;
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE(g);
            help->topicGroup = g;
            help->addContent();
            // Positions are taken relative to the list's own origin, so how far the list is
            // scrolled does not matter. The titles hang below that origin, which makes their
            // heights negative.
            const kv::Vec2 list = help->scrollContentNode->convertToWorldSpace({0, 0});
            int listed = 0;
            for (kv::Node* n : help->scrollContentNode->getChildren()) {
                auto* b = dynamic_cast<KvoButtonAndLabel*>(n);
                ASSERT_NE(b, nullptr);
                SCOPED_TRACE(b->displayedText());
                // The children come in the order of the titles and fill the first column before
                // the second. In group 0 the seventh title has index 6, which gives column 1 and
                // row 6 - 6 = 0.
                const int column = listed < kFirstColumn[g] ? 0 : 1;
                const int row = column == 0 ? listed : listed - kFirstColumn[g];
                ++listed;
                const kv::Rect box = b->getLabel()->getWorldBoundingBox();
                // The label alone is measured here, not the label together with its football as
                // for the group buttons below.
                EXPECT_NEAR(box.getMidX() - list.x, column == 0 ? W / 4 : 3 * W / 4, 0.01);
                EXPECT_NEAR(box.getMaxY() - list.y, -scaled(32) * (1 + row), 0.01);
            }
            kv::Node* banner = help->getChildByName("bannerLayer");
            ASSERT_NE(banner, nullptr);
            const kv::Vec2 at = banner->convertToWorldSpace({0, 0});
            for (int i = 0; i < 4; ++i) {
                auto* r =
                    dynamic_cast<KvoButtonAndLabel*>(banner->getChildByName(std::to_string(i)));
                ASSERT_NE(r, nullptr);
                const kv::Rect label = r->getLabel()->getWorldBoundingBox();
                const kv::Rect ball = r->getOnSprite()->getWorldBoundingBox();
                // The middle is taken between the left edge of the football and the right edge of
                // the caption. At a width of 1024 the four centres are 204.8, 409.6, 614.4 and
                // 819.2 from the banner's left edge.
                EXPECT_NEAR((ball.getMinX() + label.getMaxX()) / 2 - at.x, (i + 1) * W / 5, 0.01);
                EXPECT_NEAR(label.getMidY() - at.y, scaled(36) / 2, 0.01);
            }
        }
    }
}

TEST_F(SetupScreensTest, DetailsTopics) {
    toHome();
    DetailsDialog* d = DetailsDialog::create(nullptr);
    ASSERT_NE(d, nullptr);
    running<HomeScene>()->addChild(d, 25);
    EXPECT_FLOAT_EQ(d->getConfig().width, 1024 - 64);
    EXPECT_FLOAT_EQ(d->getConfig().height, 768 - 80);
    // The dialog has to describe calls other than the one in play. The copy taken here is compared
    // byte for byte at the end, so that using the live call as scratch space would be noticed.
    offcall_s live = game.offcall;
    const struct {
        int topic, item;
        const char* title;
    } kTitles[] = {{8, 1, "Coverage: "},
                   {7, 1, "Shift: "},
                   {14, 0, "Coaching Advice"},
                   {26, 0, "Playing KVO Games"}};
    for (const auto& k : kTitles) {
        d->topic = k.topic;
        d->item = k.item;
        d->refreshScreen();
        // Searching backwards from position 0 finds the text only at the very start, so this is a
        // test of the prefix. What follows "Coverage: " or "Shift: " depends on the item.
        EXPECT_EQ(d->getTitleLabel()->getString().rfind(k.title, 0), 0u)
            << d->getTitleLabel()->getString();
    }
    EXPECT_EQ(DetailsDialog::topicBody(0, 3).empty(), false);
    EXPECT_EQ(std::memcmp(&live, &game.offcall, sizeof live), 0);  // the live call is never changed
    // A number with no topic behind it has to empty the panel. Leaving the body of the last topic
    // in place would show text that does not belong.
    d->topic = 99;
    d->refreshScreen();
    EXPECT_EQ(d->getInnerPanel()->getChildrenCount(), 0u);
}

// A topic's body is the small font wrapped to the inner width less 4,
// 2 below the title bar; only a body that would run under the buttons is
// drawn smaller (and wrapped wider) until it ends above them.
TEST_F(SetupScreensTest, DetailsBodyKeepsItsSizeUnlessItWouldRunUnderTheButtons) {
    // The topics that describe a choice, whose body is the chosen item's.
    const std::set<int> kChoiceTopics = {0, 1, 2, 6, 7, 8, 11};
    for (const auto& [w, h] : {std::pair{480, 320}, {1024, 768}, {2048, 1536}}) {
        SCOPED_TRACE(w);
        launchAtClass(w, h);
        toHome();
        DetailsDialog* d = DetailsDialog::create(nullptr);
        ASSERT_NE(d, nullptr);
        running<HomeScene>()->addChild(d, 25);
        const float bar_top = d->getButtonBar()->getWorldBoundingBox().getMaxY();
        const float title_bottom = d->getTitleBar()->getWorldBoundingBox().getMinY();
        const float inner = d->getInnerPanel()->getContentSize().width;
        for (int topic = 0; topic <= 26; ++topic) {
            // For topics that describe a choice the item is varied from 0 to 39. The other topics
            // have one body, so a single pass is enough.
            for (int item = 0; item < (kChoiceTopics.count(topic) ? 40 : 1); ++item) {
                SCOPED_TRACE(testing::Message() << "topic " << topic << ", item " << item);
                d->topic = topic;
                d->item = item;
                d->refreshScreen();
                auto* body = dynamic_cast<kv::Label*>(d->getInnerPanel()->getChildByName("body"));
                // Some combinations may have no text and so no label, and there is nothing to
                // measure for them.
                if (!body) continue;
                const kv::Rect box = body->getWorldBoundingBox();
                EXPECT_FLOAT_EQ(box.getMaxY(), title_bottom - scaled(2));
                EXPECT_GE(box.getMinY(), bar_top);
                // The same text is set again at full size in a label that is not added to the
                // screen. Its height tells whether the body should have fitted, without relying on
                // the dialog's own sum.
                kv::Label* whole = kv::Label::createWithBMFont(smallFont, body->getString());
                ASSERT_NE(whole, nullptr);
                whole->setMaxLineWidth(inner - scaled(4));
                // The room is what lies between the title bar and the button bar less 4: the gap
                // of 2 above the text and another 2 below it.
                if (whole->getContentSize().height <= title_bottom - scaled(4) - bar_top) {
                    EXPECT_FLOAT_EQ(body->getScale(), 1.0f);
                    EXPECT_FLOAT_EQ(body->getMaxLineWidth(), inner - scaled(4));
                } else {
                    EXPECT_LT(body->getScale(), 1.0f);
                }
            }
        }
    }
}

TEST_F(SetupScreensTest, AboutDialogTabs) {
    toHome();
    ASSERT_TRUE(probe.tapText("KVO Games"));
    probe.runFrames(1);
    ASSERT_TRUE(shows("Career and KVO"));
    ASSERT_TRUE(probe.tapText("Support"));
    EXPECT_TRUE(shows("KVO Support"));
    // Changing tabs has to take the old page away, not draw the new one over it.
    EXPECT_FALSE(shows("Career and KVO"));
    ASSERT_TRUE(probe.tapText("Credits"));
    EXPECT_TRUE(shows("Credits"));
    ASSERT_TRUE(probe.tapText("KVO Games"));
    int buttons = 0;
    // Labels are counted rather than just looked for, because a page built twice on returning to
    // the tab would still be found but would give 4 in place of 2.
    for (const std::string& l : probe.labels())
        buttons += l == "Career and KVO" || l == "Future Plans";
    EXPECT_EQ(buttons, 2);
    ASSERT_TRUE(probe.tapText("Future Plans"));
    EXPECT_TRUE(shows("Future"));
    EXPECT_TRUE(shows("KVO Games"));  // still under the details
}

TEST_F(SetupScreensTest, CareerTeamScoutedThenCancelledLeavesTheStoredCareer) {
    toHome();
    // A stored career: the team list reads it, and Cancel reads it back.
    CareerManager::createAndSaveNewCareer();
    // Taken straight after the career is stored. It is compared once after scouting and once after
    // Cancel, so a save at either step would show.
    std::vector<uint8_t> stored = read_bytes(data.path() / "careerLeague");
    int8_t stored_team = curr_career.user_team;
    TeamSelectionScene::showHelpAtStart = 0;
    pushAndShow(CAREER_SELECT_PRIMARY_TEAM_STATE);
    ASSERT_NE(running<TeamSelectionScene>(), nullptr);
    EXPECT_EQ(scoutTeamIdx, stored_team);
    const int16_t* div = division[findDivisionForTeam(stored_team)];
    // The list shows one division, so the other team has to come from the same row. The first team
    // is taken unless it is the user's own, and then the second.
    int other = div[0] == stored_team ? div[1] : div[0];
    ASSERT_TRUE(probe.tap("content/listPanel/" + std::to_string(other)));
    ASSERT_TRUE(probe.tapText("Scout"));
    EXPECT_EQ(top(), SCOUT_ONE_TEAM_STATE);
    // Scouting a team puts it into the career in memory only; the file still names the old one.
    // Cancel relies on this to get the stored career back.
    EXPECT_EQ(curr_career.user_team, other);
    EXPECT_EQ(read_bytes(data.path() / "careerLeague"), stored);
    // Back from scouting, the list still shows the scouted team.
    pop();
    // Taking the state off the stack shows nothing by itself, so the screen of the new top state
    // is run by hand.
    runSceneWithID(top());
    probe.runFrames(1);
    EXPECT_EQ(scoutTeamIdx, other);
    ASSERT_TRUE(probe.tapText("Cancel"));
    probe.runFrames(1);
    EXPECT_EQ(read_bytes(data.path() / "careerLeague"), stored);
    // Cancel has to undo the choice in memory as well, or the next save would write the scouted
    // team.
    EXPECT_EQ(curr_career.user_team, stored_team);
    EXPECT_EQ(top(), MAINSTATE);
}

/// A colour of the art's palette file, by its name.
static kv::Color3B paletteColour(const std::string& name) {
    std::ifstream in(source_dir() / "assets" / "art" / "palette.txt");
    std::string key;
    // Read as whole numbers, because reading into a uint8_t would take a single character and not
    // the number.
    int r = 0, g = 0, b = 0;
    while (in >> key) {
        // Looking at the first character needs no check for an empty word, since the extraction
        // succeeds only with at least one. A comment's remaining text is read into key as well,
        // which the next pass overwrites.
        if (key[0] == '#') {
            std::getline(in, key);
            continue;
        }
        if (!(in >> r >> g >> b)) break;
        if (key == name) return kv::Color3B(uint8_t(r), uint8_t(g), uint8_t(b));
    }
    // This records the failure without stopping, so the caller carries on with a default colour
    // but the test is already marked as failed.
    ADD_FAILURE() << "no colour " << name << " in the palette";
    return {};
}

// The new game screen's captions stand on the sky of its background at every
// class: neither the goal post nor a floodlight bank runs through them.
TEST_F(SetupScreensTest, NewGameCaptionsStandClearOfTheGoalPostAndTheLights) {
    const kv::Color3B post = paletteColour("goal_post"), light = paletteColour("floodlight");
    // Each of the three channels has to lie within 47 of the wanted colour: 200 matches 247 but
    // not 248. The margin takes in shaded and blended edges. The subtraction is done in int, so it
    // cannot wrap around.
    auto near = [](const kv::Color3B& a, uint8_t r, uint8_t g, uint8_t b) {
        return std::abs(a.r - r) < 48 && std::abs(a.g - g) < 48 && std::abs(a.b - b) < 48;
    };
    for (auto [w, h] : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        for (uint8_t sky : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " sky " << int(sky));
            launchAtClass(w, h);
            toHome();
            // Set before the push, because the screen chooses its background from it when it is
            // built.
            game.precipitation = sky;
            pushAndShow(NEWGAME_STATE);
            NewGameScene* screen = running<NewGameScene>();
            ASSERT_NE(screen, nullptr);
            kv::Sprite* back = nullptr;
            for (kv::Node* n : screen->getChildren())
                if (auto* sp = dynamic_cast<kv::Sprite*>(n);
                    sp && sp->getTexture() &&
                    sp->getTexture()->getKey().find(screen->backgroundImageName()) !=
                        std::string::npos)
                    back = sp;
            ASSERT_NE(back, nullptr);
            // The check reads the picture's pixels from the surface kept with the texture, not
            // from what was drawn, so the captions themselves cannot be taken for hits.
            SDL_Surface* px = back->getTexture()->surface();
            ASSERT_NE(px, nullptr);
            const kv::Rect field = back->getWorldBoundingBox();
            for (const char* caption : {"Visitor", "vs", "Home"}) {
                SCOPED_TRACE(caption);
                kv::Node* l = probe.findByText(caption);
                ASSERT_NE(l, nullptr);
                const kv::Rect r = l->getWorldBoundingBox();
                int hits = 0;
                for (float y = r.getMinY(); y < r.getMaxY(); y += 1)
                    for (float x = r.getMinX(); x < r.getMaxX(); x += 1) {
                        // Turns a point on the screen into a pixel of the picture, which may have
                        // been scaled to fill its rectangle. The share of the width passed is
                        // applied to the picture's width.
                        int tx = int((x - field.getMinX()) / field.size.width * float(px->w));
                        // Heights run upwards on the screen but rows run downwards in the surface,
                        // so the distance is measured from the top edge. With field and picture
                        // both 768 high, y = 700 falls in row 68.
                        int ty = int((field.getMaxY() - y) / field.size.height * float(px->h));
                        // Parts of a caption that lie outside the picture have no pixel to read
                        // and are passed over.
                        if (tx < 0 || ty < 0 || tx >= px->w || ty >= px->h) continue;
                        uint32_t v = 0;
                        // A row starts at a multiple of the pitch, which may be larger than the
                        // width in bytes. The copy takes four bytes for each pixel, so the surface
                        // must have 32 bits a pixel.
                        std::memcpy(&v, static_cast<uint8_t*>(px->pixels) + ty * px->pitch + tx * 4,
                                    4);
                        kv::Color3B c;
                        SDL_GetRGB(v, px->format, &c.r, &c.g, &c.b);
                        // Snowflakes are as white as the lamps: in snow only the post counts.
                        hits += near(c, post.r, post.g, post.b) ||
                                (sky != 3 && near(c, light.r, light.g, light.b));
                    }
                EXPECT_EQ(hits, 0);
            }
        }
    }
}

// Every screen and dialog of the set-up at each device class: no label runs
// out of the visible area.
TEST_F(SetupScreensTest, NothingOffScreenAtEveryClass) {
    for (auto [w, h] : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const struct {
            const char* what;
            int16_t state;
            const char* open;  ///< a button to tap first, or null
        } kViews[] = {
            {"new game", NEWGAME_STATE, nullptr},      {"level", NEWGAME_STATE, "Let's Do This!"},
            {"customize", NEWGAME_STATE, "Customize"}, {"options", NEWGAME_STATE, "Options"},
            {"settings", NEWGAME_STATE, "Settings"},   {"team list", SELECT_HOME_STATE, nullptr},
            {"team help", SELECT_HOME_STATE, "Help"},  {"help", HELPSTATE, nullptr},
            {"about", MAINSTATE, "KVO Games"}};
        for (const auto& v : kViews) {
            SCOPED_TRACE(v.what);
            launchAtClass(w, h);
            toHome();
            // Set for each view, since the help screen reads this global and it would otherwise
            // carry over from an earlier test.
            help_state = 0;
            // The about dialog hangs on home itself, which toHome has already shown, so nothing is
            // pushed for it.
            if (v.state != MAINSTATE) pushAndShow(v.state);
            if (v.open) {
                ASSERT_TRUE(probe.tapText(v.open)) << probe.error();
            }
            probe.runFrames(1);
            kv::Rect screen(0, 0, float(w), float(h));
            // Held in a std::function because it calls itself for the children. A hidden node ends
            // the walk there, so labels on hidden tabs are not measured.
            std::function<void(kv::Node*)> check = [&](kv::Node* n) {
                if (!n->isVisible()) return;
                if (n->getName() == "scoreboard") return;  // the scoreboard clips its own texts
                if (dynamic_cast<kv::ScrollView*>(n))
                    return;  // scrolled texts run on below by design
                // Labels with no text or a single space draw nothing, so their position does not
                // matter.
                if (auto* l = dynamic_cast<kv::Label*>(n);
                    l && !l->getString().empty() && l->getString() != " ") {
                    kv::Rect r = l->getWorldBoundingBox();
                    // One pixel of overhang is allowed for rounding. A label that fails does not
                    // stop the walk, so one run reports every label that is out of place, with its
                    // text and box.
                    EXPECT_TRUE(r.getMinX() >= -1 && r.getMaxX() <= w + 1 && r.getMinY() >= -1 &&
                                r.getMaxY() <= h + 1)
                        << "\"" << l->getString() << "\" at " << r.getMinX() << "," << r.getMinY()
                        << " " << r.size.width << "x" << r.size.height;
                }
                for (kv::Node* c : n->getChildren()) check(c);
            };
            check(kv::Director::getInstance()->getRunningScene());
        }
    }
}

}  // namespace
}  // namespace kvtest
