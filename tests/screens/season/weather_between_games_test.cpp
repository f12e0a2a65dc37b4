// The weather the screens show: a game's own screens that of the game (the
// new game screen's choice and a saved game's kept), the screens outside a
// game clear skies, whatever the home screen drew for the next exhibition
// game or a simulated, left or reviewed game put in the record.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "records/career_record.h"
#include "screens/career/career_records_screens.h"
#include "screens/menus/menu_widgets.h"
#include "screens/season/season_screens.h"
#include "support/screen_fixture.h"
#include "ui/kvo_base_layer.h"

namespace kvtest {
namespace {

class WeatherBetweenGames : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        register_season_screens(scene_registry());
        register_career_records_screens(scene_registry());
    }
    void TearDown() override {
        random_testing::clear();
        ScreenFixture::TearDown();
    }
    /// The picture behind the screen on top, once it has come in.
    std::string background() {
        probe.runSeconds(0.5);
        auto* s = running<KvoBaseLayer>();
        if (!s || !s->backgroundSprite || !s->backgroundSprite->getTexture()) return "none";
        const std::string key = s->backgroundSprite->getTexture()->getKey();
        return key.substr(key.find_last_of('/') + 1);
    }
    /// Frames until `done` holds and no worker runs: a worker plays on real time.
    template <class Done>
    bool waitUntil(Done done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while ((!done() || simulationRunning()) && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            probe.runFrames(1);
        }
        return done();
    }
    /// Back from a career list to the hub (a stack as the list's Career tab leaves).
    void backToCareer() { runStates({KOSTATE, MAINSTATE, CAREER_MAIN_STATE}); }
    /// A new single season in memory at week 0, its games of 5:00 quarters.
    static void freshSeason() {
        curr_season.career_flag = 0;
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        curr_season.qtr_length_option = 3;
        ASSERT_EQ(actuallySaveSeason(), 1);
    }
    /// The games of `week`, reached from the season's screen; the way into
    /// the season from home leaves the record without weather.
    void openWeek(int week) {
        game.precipitation = 0;
        weekViewing = week;
        runStates({KOSTATE, MAINSTATE, SEASONMAINSTATE, SEASON_WEEK_STATE});
    }
    /// The next weather drawn is rain or snow: the home side has a climate
    /// and the draws fall low.
    static void nextWeatherWet() {
        team[0].h.wind_climate = 1;
        random_testing::force_next({0, 0, 0, 0, 0});
    }
};

// The career's road by taps from home: its screens before the first game,
// after each simulated week, after a game set up and cancelled and after a
// coached game left by "Save and Quit" show clear skies; the coached game
// keeps the snow chosen on the new game screen, and keeps it again when it
// is resumed.
TEST_F(WeatherBetweenGames, CareerRoad) {
    ASSERT_EQ(top(), MAINSTATE);
    game.precipitation = 2;  // as the home screen may draw it for an exhibition game
    tapText("Play Your Career!");
    ASSERT_EQ(top(), CAREER_SELECT_PRIMARY_TEAM_STATE);
    EXPECT_EQ(background(), "background_clear.jpeg");
    tapText("Ok, Thanks");
    tapText("Select");
    ASSERT_EQ(top(), CAREER_COACH_STATE);
    EXPECT_EQ(background(), "stadium.jpg");
    tapText("Go!");
    tapText("Thanks");
    ASSERT_EQ(top(), CAREER_MAIN_STATE);

    constexpr int kWeeks = 10;
    for (int w = 1; w <= kWeeks; ++w) {
        SCOPED_TRACE(w);
        tapText("Week " + std::to_string(w));
        tapText("Sim it");
        const std::string next = "Week " + std::to_string(w + 1);
        ASSERT_TRUE(waitUntil([&] { return shows(next); })) << next;
        tapText("Current and Past Seasons");
        EXPECT_EQ(background(), "stadium.jpg");
        backToCareer();
    }
    ASSERT_EQ(curr_season.week, kWeeks);

    // The new game screen shows the user's game's own weather, and the one
    // chosen there; a game set up and cancelled leaves none behind.
    const std::string kNextWeek = "Week " + std::to_string(kWeeks + 1);
    auto coach_in_snow = [&] {
        tapText(kNextWeek);
        tapText("Coach it");
        ASSERT_TRUE(waitUntil([&] { return shows("Let's Do This!"); }));
        EXPECT_EQ(background(), weatherBackgroundName(game.precipitation));
        tapText("Customize");
        tapText("Weather");
        for (int i = 0; i < 4 && game.precipitation != 3; ++i)
            ASSERT_TRUE(probe.tap("customizeDialog/precipitation")) << probe.error();
        EXPECT_TRUE(shows("SNOW"));
        tapText("Dismiss");
        EXPECT_EQ(background(), "background_snow.jpeg");
    };
    ASSERT_NO_FATAL_FAILURE(coach_in_snow());
    tapText("Cancel");
    ASSERT_EQ(top(), CAREER_MAIN_STATE);
    tapText("Current and Past Seasons");
    EXPECT_EQ(background(), "stadium.jpg");
    backToCareer();
    ASSERT_NO_FATAL_FAILURE(coach_in_snow());
    tapText("Let's Do This!");
    tapText("Casual");
    ASSERT_EQ(top(), KorRSTATE);
    EXPECT_EQ(game.precipitation, 3);
    EXPECT_EQ(background(), "stadium_snow.jpg");
    // The toss's winner's choice: the user's call of the return or the kickoff.
    tapText(shows("RECEIVE") ? "RECEIVE" : "Go!");
    const int16_t saved_at = top();
    ASSERT_NE(saved_at, KorRSTATE);
    EXPECT_EQ(background(), "stadium_snow.jpg");

    // Left by "Save and Quit": the fresh record drawn for no game shows nowhere.
    tapText("Home");
    tapText("Back to Home Screen");
    nextWeatherWet();
    tapText("Yes, Save and Quit");
    random_testing::clear();
    ASSERT_EQ(top(), CAREER_MAIN_STATE);
    tapText("Current and Past Seasons");
    EXPECT_EQ(background(), "stadium.jpg");
    backToCareer();

    // Resumed where it was saved, the game has its snow again.
    tapText(kNextWeek);
    tapText("Coach Saved Game");
    ASSERT_TRUE(waitUntil([&] { return top() == saved_at; })) << top();
    EXPECT_EQ(game.precipitation, 3);
    EXPECT_EQ(background(), "stadium_snow.jpg");
}

// However it is reached, a screen over the season's screens shows no game's
// weather, and the record holds none from then on; home's screens show the
// weather the record holds for the next exhibition game.
TEST_F(WeatherBetweenGames, ScreensOverTheSeasonShowNoGamesWeather) {
    freshSeason();
    const struct {
        const char* what;
        std::vector<int16_t> stack;
        const char* shown;
        int8_t precipitation_after;
    } kCases[] = {
        {"the season's hub", {KOSTATE, MAINSTATE, SEASONMAINSTATE}, "stadium.jpg", 0},
        {"its standings", {KOSTATE, MAINSTATE, SEASONMAINSTATE, SEASONRECSTATE}, "stadium.jpg", 0},
        {"scouting over the season",
         {KOSTATE, MAINSTATE, SEASONMAINSTATE, SELECT_SCOUT_TEAM_STATE},
         "background_clear.jpeg",
         0},
        {"scouting from home",
         {KOSTATE, MAINSTATE, SELECT_SCOUT_TEAM_STATE},
         "background_snow.jpeg",
         3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        game.precipitation = 3;  // a game's snow, left however a game was left
        initStates();
        for (int16_t s : c.stack) push(s);
        runSceneWithID(top());
        probe.runFrames(2);
        ASSERT_EQ(top(), c.stack.back());
        EXPECT_EQ(background(), c.shown);
        EXPECT_EQ(game.precipitation, c.precipitation_after);
    }
}

// A fresh single season (short quarters) whose first week was simulated and
// each of whose recorded games had snow; the week's games on screen.
class SeasonWeatherBetweenGames : public WeatherBetweenGames {
  protected:
    void SetUp() override {
        WeatherBetweenGames::SetUp();
        freshSeason();
        simulateWeek(1);
        determineScheduleWeek(1);
        ASSERT_EQ(curr_season.week, 1);
        for (review_slot_s& r : reviewGames)
            if (r.used) r.game.precipitation = 3;
        openWeek(0);
    }
    /// The standings, a screen outside any game, opened from the week's games.
    std::string standingsBackground() {
        tapText("Season");
        EXPECT_EQ(top(), SEASONMAINSTATE);
        tapText("Teams / Standings");
        EXPECT_EQ(top(), SEASONRECSTATE);
        return background();
    }
};

// The week's achievements read each recorded game through the game record.
TEST_F(SeasonWeatherBetweenGames, AchievementsLeaveNoRecordedGamesWeather) {
    tapText("Achievements");
    EXPECT_EQ(standingsBackground(), "stadium.jpg");
}

// A recorded game's summary shows its own weather; the week it goes back to
// shows none, also of the record drawn afresh behind it.
TEST_F(SeasonWeatherBetweenGames, RecordedGamesSummaryAndBack) {
    ASSERT_TRUE(probe.scrollToText("View Boxscore")) << probe.error();
    tapText("View Boxscore");
    ASSERT_EQ(top(), FINAL_SUMMARY_STATE);
    EXPECT_EQ(background(), "stadium_snow.jpg");
    nextWeatherWet();
    tapText("Back");
    random_testing::clear();
    ASSERT_EQ(top(), SEASON_WEEK_STATE);
    EXPECT_EQ(background(), "stadium.jpg");
    EXPECT_EQ(standingsBackground(), "stadium.jpg");
}

// Each game simulated alone from the week's games (no worker) leaves the
// week screen it rebuilds without its weather.
TEST_F(WeatherBetweenGames, SingleGamesSimulatedFromTheWeek) {
    freshSeason();
    openWeek(0);
    ASSERT_TRUE(shows("Sim"));
    for (int g = 0; g < 16 && shows("Sim"); ++g) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(probe.scrollToText("Sim")) << probe.error();
        tapText("Sim");
        ASSERT_EQ(top(), SEASON_WEEK_STATE);
        EXPECT_EQ(background(), "stadium.jpg");
    }
    EXPECT_FALSE(shows("Sim"));
}

}  // namespace
}  // namespace kvtest
