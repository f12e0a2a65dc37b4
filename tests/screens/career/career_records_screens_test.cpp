// The career's record screens on a career of three whole seasons made by
// the simulator (seed 7, team 3), now in the fourth season's first week.
#include "screens/career/career_records_screens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/season_files.h"
#include "league/leaders.h"
#include "records/career_record.h"
#include "records/season_record.h"
#include "screens/career/career_one_season_scene.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_seasons_list_scene.h"
#include "screens/career/career_team_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "simulated_career.h"
#include "support/json.h"
#include "support/layout_checks.h"
#include "support/screen_fixture.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/kvo_tips.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

// Drives the career's record screens by taps and compares what they show with the career files and
// with the simulator's own account of the same seasons. A test copies the simulated career in,
// sets what the screen should open on, puts a stack of states in place and then checks texts, rows
// and the top of the stack. The choice of team, season, player, mode and sort column lives in
// globals and static members that outlast a scene, so it has to be set before the scene is run,
// and several tests put it back afterwards. Reading a season fills the shared curr_season, which
// later steps then see.
constexpr int kUserTeam = kSimulatedCareerTeam;

class CareerRecordsTest : public ScreenFixture {
  protected:
    // The base fixture goes first, because entering the career writes into the directory it
    // provides.
    void SetUp() override {
        ScreenFixture::SetUp();
        enterCareer();
    }
    /// The simulator's career copied into the writable directory and entered.
    void enterCareer() {
        // An ASSERT in here leaves only this helper, not the test that called it, though the
        // failure is still recorded.
        ASSERT_TRUE(copySimulatedCareer(data.path())) << "the simulator made no career";
        register_career_records_screens(scene_registry());
        // As the home screen's "Play Your Career!" enters a career.
        curr_season.career_flag = 1;
        // The career flag is already set when the league, the career and the season are read, and
        // the season comes last.
        loadCareerLeague();
        ASSERT_EQ(readCareer(), 1);
        ASSERT_EQ(readSeasonStruct(), 1);
        // These settings outlive a scene and a test, so they are put back to a known start: the
        // team list by name, A to Z (order -1 for names), and the team screen on its season
        // history. The category and the sort column of the players' tables are not among them;
        // tests that change those must restore them.
        CareerSeasonsListScene::resetScrollerToTop = 1;
        teamsListSortColumn = 0;
        teamsListSortOrder = -1;
        CareerTeamScene::mode = 0;
        CareerTeamScene::teamSortingCategory = 0;
        CareerTeamScene::teamSortOrder = 1;
    }
    // Enters the career from the fixture's hook as well, for the test that runs through
    // atFourDeviceClasses. Tests that call launchAtClass themselves call enterCareer after it.
    void afterLaunch() override { enterCareer(); }
    Json simulated() { return simulatedCareerJson(); }
};

TEST_F(CareerRecordsTest, SeasonsListHasARowASeasonWithItsChampionAndLeaders) {
    runStates({MAINSTATE, CAREER_ALL_SEASONS_STATE});
    ASSERT_NE(running<CareerSeasonsListScene>(), nullptr);
    EXPECT_TRUE(shows("Season 4 (2018)"));
    // Builds the rows apart from the running scene, so the test can compare their fields as well
    // as the drawn texts. Three whole seasons and the one being played make four rows.
    const std::vector<CareerSeasonsListScene::Row> rows = CareerSeasonsListScene::buildRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].year, "2018");
    EXPECT_EQ(rows[0].championship, "Week 1");
    EXPECT_EQ(rows[0].passer, " ");  // nothing played yet: no leader, no name
    const Json years = simulated()["years"];
    for (size_t i = 1; i < rows.size(); ++i) {
        const CareerSeasonsListScene::Row& r = rows[i];
        // Rows run newest first and row 0 is season 3, so row 1 is season 2 and row 3 is season 0.
        EXPECT_EQ(r.season, 3 - static_cast<int>(i));
        // The simulator gives the champion as a team index, which is looked up in names and
        // capitalized as the row's text is.
        const int champion =
            static_cast<int>(years[static_cast<size_t>(r.season)]["champion"].integer());
        EXPECT_NE(r.championship.find(capitalizeString(field_text(names[champion]))),
                  std::string::npos)
            << r.championship;
        // A leader's cell reads "Name (ABC)" and then a line break, so the bracket followed by a
        // break proves that a leader and his team were named. The blank cell of an unplayed season
        // has neither.
        for (const std::string& cell : {r.passer, r.rusher, r.receiver})
            EXPECT_NE(cell.find(")\n"), std::string::npos);
        EXPECT_TRUE(shows(r.year));
    }
    EXPECT_TRUE(shows(rows[1].rusher));
}

// A season the file cannot give is marked damaged, never shown with the
// figures of the season read before it; tapping it says so and opens nothing.
TEST_F(CareerRecordsTest, AnUnreadableSeasonIsMarkedDamaged) {
    const fs::path seasons = data.path() / "careerSeasons";
    // A byte of the 2016 season's schedule names no team.
    {
        // Opened for both reading and writing, which keeps the file's other bytes; opening for
        // writing alone would empty it. The enclosing block closes the stream, so the changed byte
        // is on disk before a screen reads the file.
        std::fstream f(seasons, std::ios::in | std::ios::out | std::ios::binary);
        // One whole season is skipped after the start of the seasons, which lands on index 1, the
        // year 2016. The two offsets then lead to the opponent of the first entry in its schedule.
        f.seekp(season_file::kSeasons + season_file::kSeasonBytes +
                offsetof(new_season_s, schedule) + offsetof(new_opp_s, opponent));
        f.put(static_cast<char>(99));
    }
    runStates({MAINSTATE, CAREER_ALL_SEASONS_STATE});
    EXPECT_TRUE(shows("Damaged Season"));
    tapText("2016");
    EXPECT_EQ(top(), CAREER_ALL_SEASONS_STATE);
    EXPECT_TRUE(shows("The 2016 season could not be read.  Nothing has been changed."));
    // The notice has to be closed before the next row can be tapped. The 2017 season then opens as
    // usual, so one damaged season does not hold back its neighbours.
    tapText("Ok");
    tapText("2017");
    EXPECT_EQ(top(), CAREER_ONE_SEASON_STATE);

    const auto size = fs::file_size(seasons);
    // Taking one season's length off the end leaves the newest season, row 0, without all its
    // bytes, while the 2017 season before it stays whole.
    fs::resize_file(seasons, size - sizeof(new_season_s));  // the last season is cut short
    const std::vector<CareerSeasonsListScene::Row> rows = CareerSeasonsListScene::buildRows();
    // A season that cannot be read keeps its row, so the count is still four.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].read);
    EXPECT_EQ(rows[0].championship, "Damaged Season");
    // A damaged season's leader cells are empty strings, unlike the single space of a season in
    // which nothing has been played yet.
    EXPECT_EQ(rows[0].passer + rows[0].rusher + rows[0].receiver, "");
    EXPECT_TRUE(rows[1].read);
    // The team's history has to treat the same damage the same way: the row stays, marked as not
    // read, with zeros instead of another season's figures.
    const std::vector<CareerTeamSeasonRow> history = CareerTeamScene::seasonRowsOf(kUserTeam);
    ASSERT_EQ(history.size(), 4u);
    EXPECT_FALSE(history[0].read);
    EXPECT_EQ(history[0].wins + history[0].points, 0);
    EXPECT_TRUE(history[1].read);
}

TEST_F(CareerRecordsTest, OneSeasonShowsItsOutcomeAndItsLinksActOnce) {
    runStates({MAINSTATE, CAREER_ALL_SEASONS_STATE});
    tapText("2016");
    ASSERT_EQ(top(), CAREER_ONE_SEASON_STATE);
    // Seasons count from 0 for 2015, so 2016 is 1.
    EXPECT_EQ(seasonViewing, 1);
    // enterCareer set this to 1, so 0 shows that it was cleared on the way through the list.
    EXPECT_EQ(CareerSeasonsListScene::resetScrollerToTop, 0);
    const std::string title = CareerOneSeasonScene::titleText();
    EXPECT_EQ(title.rfind("2016: ", 0), 0u);
    EXPECT_NE(title.find(" Defeated "), std::string::npos) << title;
    EXPECT_TRUE(shows(title));
    // The career banner in the user team's colours, its own career line hidden.
    auto* banner = dynamic_cast<KvoFlexPanel*>(probe.find("bannerLayer"));
    ASSERT_NE(banner, nullptr);
    UIColorSet_s set;
    // The expected fill is worked from the team's own colour set, not written down as numbers, so
    // the test does not depend on which colours the team has.
    loadColors(set, allTeams[kUserTeam].h.colour_set);
    const kv::Color3B fill = banner->getFillSprite()->getColor();
    EXPECT_EQ(fill, kv::Color3B(set.button[0], set.button[1], set.button[2]));
    ASSERT_NE(banner->getChildByName("label"), nullptr);
    EXPECT_FALSE(banner->getChildByName("label")->isVisible());
    // A finished season opens its boxscores at week 20; the season still in its first week gives
    // 0, as the next test checks.
    EXPECT_EQ(CareerOneSeasonScene::boxscoresWeek(), 20);
    // The three links: 188 x 40, their captions centred, no arrow.
    for (const char* link : {"Team Standings", "Boxscores", "League Leaders"}) {
        SCOPED_TRACE(link);
        auto* b = dynamic_cast<KvoFlexButton*>(probe.findByText(link));
        ASSERT_NE(b, nullptr);
        // Sizes are in design units and go through scaled to fit the device class. The caption's
        // centre is expected at 94, half of the width of 188.
        EXPECT_EQ(b->getContentSize(), kv::Size(scaled(188), scaled(40)));
        EXPECT_EQ(b->getGraphic(), nullptr);
        ASSERT_NE(b->getValueLabel(), nullptr);
        EXPECT_NEAR(b->getValueLabel()->getBoundingBox().getMidX(), scaled(94), 0.5f);
    }
    // Two taps before the next screen is built push one state.
    auto* screen = running<CareerOneSeasonScene>();
    ASSERT_NE(screen, nullptr);
    // The handlers are called directly because no frame may run between them. The first pushes its
    // state and the second must do nothing, so a single pop leads back to the season.
    screen->clickRankings(nullptr, KvoBaseLayer::Event::TOUCH_UP_INSIDE);
    screen->clickLeaders(nullptr, KvoBaseLayer::Event::TOUCH_UP_INSIDE);
    EXPECT_EQ(top(), SEASONRECSTATE);
    pop();
    EXPECT_EQ(top(), CAREER_ONE_SEASON_STATE);
    // The pop above changed only the stack, so the scene for its new top is started by hand before
    // the next tap.
    runSceneWithID(top());
    probe.runFrames(2);
    tapText("Seasons");
    EXPECT_EQ(top(), CAREER_ALL_SEASONS_STATE);
}

TEST_F(CareerRecordsTest, TheSeasonBeingPlayedShowsItsWeek) {
    // No scene runs in this test: the season viewed and its record are set directly, which is all
    // the title and the week need here.
    seasonViewing = 3;
    ASSERT_EQ(readSeasonStruct(3, curr_season), 1);
    EXPECT_EQ(CareerOneSeasonScene::titleText(), "2018: Week 1");
    EXPECT_EQ(CareerOneSeasonScene::boxscoresWeek(), 0);
}

TEST_F(CareerRecordsTest, TeamsListSortsByTheTappedColumn) {
    runStates({MAINSTATE, CAREER_ALL_TEAMS_STATE});
    ASSERT_NE(running<CareerTeamsListScene>(), nullptr);
    EXPECT_EQ(teamLeaders[0].team, kUserTeam);  // by name: the user's team first
    // The comparison starts at entry 1 because the user's team is held at the top of the name
    // order and would break the alphabet.
    EXPECT_LT(std::strcmp(teamLeaders[1].text, teamLeaders[2].text), 0);
    auto wins = [] {
        std::vector<int> w;
        for (const leader_s& e : teamLeaders) w.push_back(e.c[0]);
        return w;
    };
    tapText("W");
    std::vector<int> w = wins();
    // Sorted when walked backwards means most wins first. The second tap on the same header turns
    // the order round. The whole list is checked, so by wins the user's team gets no special
    // place.
    EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));
    tapText("W");
    w = wins();
    EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));
    tapText("Team");
    EXPECT_EQ(teamsListSortOrder, -1);  // the names start A to Z, below the user's team
    EXPECT_EQ(teamLeaders[0].team, kUserTeam);
    EXPECT_LT(std::strcmp(teamLeaders[1].text, teamLeaders[2].text), 0);
    tapText("Team");
    // A second tap reverses the names of the other teams.
    EXPECT_GT(std::strcmp(teamLeaders[1].text, teamLeaders[2].text), 0);
    const std::string name = field_text(names[kUserTeam]);
    tapText(name);
    EXPECT_EQ(top(), CAREER_ONE_TEAM_ALL_SEASONS);
    // Tapping a name does two things the history screen relies on: it pushes the state and records
    // which team to show.
    EXPECT_EQ(teamViewing, kUserTeam);
}

TEST_F(CareerRecordsTest, TeamHistoryListsEverySeasonNewestFirst) {
    teamViewing = kUserTeam;
    runStates({MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS});
    auto* screen = running<CareerTeamScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->seasonRows.size(), 4u);
    EXPECT_EQ(screen->seasonRows[0].season, 3);
    // The season being played has no playoff result yet, so its cell holds a dash.
    EXPECT_EQ(screen->seasonRows[0].playoffText, "-");
    const Json years = simulated()["years"];
    for (int s = 0; s < 3; ++s) {
        // The simulator lists seasons oldest first and the screen newest first, so season 0 is
        // found in row 3 and season 2 in row 1. The user_record there is wins, losses, ties.
        const CareerTeamSeasonRow& r = screen->seasonRows[static_cast<size_t>(3 - s)];
        const Json rec = years[static_cast<size_t>(s)]["user_record"];
        EXPECT_EQ(r.wins, rec[0].integer());
        EXPECT_EQ(r.losses, rec[1].integer());
        EXPECT_EQ(r.ties, rec[2].integer());
    }
    tapText("W");
    for (size_t i = 1; i < screen->seasonRows.size(); ++i) {
        const CareerTeamSeasonRow &a = screen->seasonRows[i - 1], &b = screen->seasonRows[i];
        EXPECT_GE(a.wins, b.wins);
        // Equal wins must put the newer season first, the same tie-break the row comparators have.
        if (a.wins == b.wins) {
            EXPECT_GT(a.season, b.season);
        }
    }
    tapText("L");
    EXPECT_EQ(CareerTeamScene::teamSortingCategory, 2);
    // A newly tapped column starts at order 1, here after a tap on another column.
    EXPECT_EQ(CareerTeamScene::teamSortOrder, 1);
    tapText("Teams");
    EXPECT_EQ(top(), CAREER_ALL_TEAMS_STATE);
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

TEST_F(CareerRecordsTest, PlayersModeListsTheTeamsPlayersByCategory) {
    teamViewing = kUserTeam;
    // Mode 1 is the list of players, and category 1 its rushing table. Both are read from static
    // members, so they are set before the scene is run.
    CareerTeamScene::mode = 1;
    CareerTeamScene::indCategory = 1;
    runStates({MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS});
    auto* screen = running<CareerTeamScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shows("Rushing"));
    const std::vector<const MasterPlayer_s*> rushers = screen->sortedPlayers(1);
    // The order check below compares neighbours and would pass on an empty list, so the list must
    // have some length first.
    ASSERT_GT(rushers.size(), 2u);
    for (size_t i = 1; i < rushers.size(); ++i)
        EXPECT_GE(careerStats(*rushers[i - 1]).rush_yds, careerStats(*rushers[i]).rush_yds);
    EXPECT_TRUE(shows(CareerTeamScene::playerCells(1, *rushers[0])[0]));
    // Everyone listed has a count of the category, and passers are listed apart.
    for (const MasterPlayer_s* m : screen->players[4]) EXPECT_GT(careerStats(*m).fg_att, 0);
    ASSERT_FALSE(screen->players[0].empty());
    tapText("Rushing");
    // The menu dims the screen behind it, as every menu on a touch layer does.
    kv::Node* dim = probe.find("dialogTouchLayer");
    ASSERT_NE(dim, nullptr);
    EXPECT_GT(dim->getOpacity(), 0);
    tapText("Passing");
    EXPECT_EQ(CareerTeamScene::indCategory, 0);
    tapText("Int");
    EXPECT_EQ(CareerTeamScene::playerSortingCategory[0], 8);
    const std::vector<const MasterPlayer_s*> passers = screen->sortedPlayers(0);
    // Interceptions sort fewest first, so neighbours may only rise.
    for (size_t i = 1; i < passers.size(); ++i)
        EXPECT_LE(careerStats(*passers[i - 1]).pass_int, careerStats(*passers[i]).pass_int);
    // The mode, the category and the passing table's sort column would otherwise carry into the
    // next test; enterCareer resets only the mode.
    CareerTeamScene::mode = 0;
    CareerTeamScene::indCategory = 0;
    CareerTeamScene::playerSortingCategory[0] = 6;
}

// The category menu's buttons read in the team's button colour, the
// selected one in its label colour.
TEST_F(CareerRecordsTest, PlayersCategoryMenuMarksTheShownCategoryInTheLabelColour) {
    atFourDeviceClasses([this] {
        // Set inside the callback, not before it: entering the career after a launch puts the mode
        // back to 0, which would open the season history.
        teamViewing = kUserTeam;
        CareerTeamScene::mode = 1;
        CareerTeamScene::indCategory = 1;
        runStates({MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS});
        ASSERT_NE(running<CareerTeamScene>(), nullptr);
        tapText("Rushing");
        const TeamColours colours = teamColours(kUserTeam);
        // If the two colours were equal, the check on the marked button below could not tell it
        // from the others.
        ASSERT_NE(colours.label, colours.button);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            // The menu's buttons are named by their category number, so button 1 is the rushing
            // category opened above.
            auto* b = dynamic_cast<KvoFlexButton*>(
                probe.find("dialogTouchLayer/indStatsCategoriesMenu/" + std::to_string(i)));
            ASSERT_NE(b, nullptr);
            ASSERT_NE(b->getValueLabel(), nullptr);
            EXPECT_EQ(b->isSelected(), i == 1);
            EXPECT_EQ(b->getValueLabel()->getColor(), i == 1 ? colours.label : colours.button);
        }
    });
    CareerTeamScene::mode = 0;
    CareerTeamScene::indCategory = 0;
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

/// The index of the player in a roster slot of the user's team in a season.
int rosterPlayer(int season, int slot) {
    // Overwrites the shared curr_season with the season asked for, so a caller that needs another
    // season there has to read it again. EXPECT is used because ASSERT cannot leave a function
    // that returns a value.
    EXPECT_EQ(readSeasonRecord(season, curr_season), 1);
    return roster_entry(curr_season.roster[kUserTeam], slot);
}

TEST_F(CareerRecordsTest, PlayerHistoryRowsAreTheSeasonsOfHisRole) {
    teamViewing = kUserTeam;
    // The first defensive slot: his tag is also the last offensive slot's.
    const int defender = rosterPlayer(2, 14);
    CareerPlayerHistoryScene::selectedCareerPlayer = defender;
    runStates({MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE});
    auto* screen = running<CareerPlayerHistoryScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->role, CareerPlayerHistoryScene::Role::kDefense);
    // The tables are numbered as in the team's players screen, and 3 is the defenders' one.
    EXPECT_EQ(screen->shownTable(), 3);
    ASSERT_FALSE(screen->rows.empty());
    EXPECT_TRUE(screen->rows.back().total);
    EXPECT_TRUE(shows("Career Totals"));
    // Every season row is one in which he held a defensive slot of the team.
    for (const auto& r : screen->rows) {
        // The row of totals belongs to no season, so there is no roster to look him up in.
        if (r.total) continue;
        ASSERT_EQ(readSeasonRecord(r.season, curr_season), 1);
        bool held = false;
        // The sixteen defensive slots are 14 to 29. He may have moved between them from year to
        // year, so holding any of them counts.
        for (int k = 14; k < 14 + 16; ++k)
            held = held || roster_entry(curr_season.roster[kUserTeam], k) == defender;
        EXPECT_TRUE(held) << r.season;
    }
    tapText("Team Players");
    EXPECT_EQ(top(), CAREER_ONE_TEAM_ALL_SEASONS);
}

// A defender's banner names the group of his defensive slot, across the
// groups' edges; his seasons are read against his own team and the Team
// column names it, whichever team's players opened the history.
TEST_F(CareerRecordsTest, PlayerHistoryNamesTheDefendersGroupAndHisOwnTeam) {
    // The number of completed seasons is also the index of the season being played, since seasons
    // count from 0: three are done and the current one is 3.
    const int season = curr_career.seasons_completed;
    const struct {
        int slot;
        const char* group;
    } cases[] = {{14, "Line"}, {17, "Line"}, {18, "LB"}, {22, "LB"},
                 {23, "DB"},   {24, "FS"},   {25, "SS"}, {29, "DB"}};
    teamViewing = kUserTeam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const int id = rosterPlayer(season, c.slot);
        // The cast turns a negative index into a very large one, so this single comparison rejects
        // both an empty slot's negative value and an index past the list.
        ASSERT_LT(static_cast<size_t>(id), allPlayers.size());
        const MasterPlayer_s& m = allPlayers[static_cast<size_t>(id)];
        CareerPlayerHistoryScene::selectedCareerPlayer = id;
        runStates({MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE});
        ASSERT_NE(running<CareerPlayerHistoryScene>(), nullptr);
        EXPECT_TRUE(shows(field_text(m.p.c.first_name) + " " + field_text(m.p.c.last_name) + ", " +
                          c.group + " (Active)"));
    }
    const int defender = rosterPlayer(season, 24);
    // Opens the history as if from another team's players. The remainder wraps the last team round
    // to the first, so the index stays valid for any user team.
    teamViewing = (kUserTeam + 1) % kNumTeams;
    CareerPlayerHistoryScene::selectedCareerPlayer = defender;
    runStates({MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE});
    auto* screen = running<CareerPlayerHistoryScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->rows.size(), 2u);
    EXPECT_EQ(screen->rows[0].season, season);
    for (const auto& r : screen->rows) {
        if (!r.total) {
            // Cell 2 of the defenders' table is the Team column; it must hold the player's own
            // team, not the one being viewed.
            EXPECT_EQ(screen->rowCells(3, r)[2], field_text(abbrs[kUserTeam]));
        }
    }
    teamViewing = kUserTeam;
}

TEST_F(CareerRecordsTest, APlayerDraftedThisYearShowsOnlyHisCareerTotals) {
    // Back in the draft of the fourth season: that season has not begun.
    curr_career.phase = 2;
    // The changed phase is saved as well, so reading the career file again does not bring the old
    // one back.
    ASSERT_EQ(writeCareer(), 1);
    teamViewing = kUserTeam;
    const int season = curr_career.seasons_completed;
    int rookie = -1;
    // Stops at the first roster slot whose player has this season as his first. Indexes outside
    // the player list, negative ones among them, are passed over by the cast and the size check.
    for (int k = 0; k < kRosterSize && rookie < 0; ++k) {
        const int id = rosterPlayer(season, k);
        if (static_cast<size_t>(id) < allPlayers.size() &&
            allPlayers[static_cast<size_t>(id)].first_season == season)
            rookie = id;
    }
    ASSERT_GE(rookie, 0) << "no player of the user's team joined this season";
    CareerPlayerHistoryScene::selectedCareerPlayer = rookie;
    runStates({MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE});
    auto* screen = running<CareerPlayerHistoryScene>();
    ASSERT_NE(screen, nullptr);
    // The season he joined for has not begun and he played none before, so only the row of totals
    // is left.
    ASSERT_EQ(screen->rows.size(), 1u);
    EXPECT_TRUE(screen->rows[0].total);
    // A role without a table of figures gives a number below 0, and then no totals are looked for
    // on the screen. Which role the rookie has depends on the simulated draft.
    if (screen->shownTable() >= 0) {
        EXPECT_TRUE(shows("Career Totals"));
    }
}

// The career's road at every class: each screen's texts are drawn at a
// readable size, and the buttons of the dialogs it opens (the hub's first
// tip, the team list's notice) lie on the screen.
TEST_F(CareerRecordsTest, TheRoadIsReadableAndItsDialogsReachableAtEveryClass) {
    const struct {
        const char* what;
        // The last state is the screen under test; those before it lie below it on the stack.
        std::vector<int16_t> states;
    } kScreens[] = {
        {"hub with its first tip", {MAINSTATE, CAREER_MAIN_STATE}},
        {"team selection", {MAINSTATE, CAREER_SELECT_PRIMARY_TEAM_STATE}},
        {"seasons", {MAINSTATE, CAREER_ALL_SEASONS_STATE}},
        {"one season", {MAINSTATE, CAREER_ALL_SEASONS_STATE, CAREER_ONE_SEASON_STATE}},
        {"week results", {MAINSTATE, CAREER_ALL_SEASONS_STATE, SEASON_WEEK_STATE}},
        {"teams", {MAINSTATE, CAREER_ALL_TEAMS_STATE}},
        {"team history", {MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS}},
        {"leaders", {MAINSTATE, CAREER_LEADERS_STATE}},
    };
    for (auto [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        for (const auto& c : kScreens) {
            SCOPED_TRACE(c.what);
            launchAtClass(w, h);
            enterCareer();
            // Brings back tips already seen, so the hub opens with its first tip at each size and
            // that dialog's buttons are checked too.
            KvoTips::resetTips();
            teamViewing = kUserTeam;
            initStates();
            for (int16_t st : c.states) push(st);
            runSceneWithID(top());
            probe.runFrames(2);
            // Makes sure that the screen meant is still on top when the labels are examined, and
            // not one that it moved on to.
            ASSERT_EQ(top(), c.states.back());
            // Faults are added one by one instead of stopping at the first, so a single run names
            // all unreadable texts and unreachable buttons of a screen.
            for (const std::string& l : unreadableLabels()) ADD_FAILURE() << l;
            for (const std::string& b : unreachableDialogButtons(probe)) ADD_FAILURE() << b;
        }
    }
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

/// The status that ends a shown label "First Last, Position (Status)" of the player.
std::string shownStatus(const std::vector<std::string>& labels, const MasterPlayer_s& m) {
    const std::string start = field_text(m.p.c.first_name) + " " + field_text(m.p.c.last_name);
    // In "Al Moss, LB (Active)" the bracket opens at 12 and the length is 20, so 20 - 12 - 2 = 6
    // letters are taken from position 13: "Active". The last opening bracket is used, so one
    // earlier in the label does no harm.
    for (const std::string& l : labels)
        if (l.rfind(start, 0) == 0 && l.size() > 2 && l.back() == ')')
            return l.substr(l.rfind('(') + 1, l.size() - l.rfind('(') - 2);
    // Matches none of the expected statuses, so a missing label fails the comparison.
    return "?";
}

// In Season Play a player still on his team is in the season being played:
// his history opens on it, "To" reaches it and he is Active. A player who
// was let go keeps the seasons he played and reads Retired from his flag.
TEST_F(CareerRecordsTest, TheSeasonInPlayBelongsToThePlayersStillOnTheTeam) {
    teamViewing = kUserTeam;
    const int in_play = curr_career.seasons_completed;
    // The whole test rests on the career being in Season Play; in an earlier phase the current
    // season would not yet count for the players.
    ASSERT_EQ(curr_career.phase, 3);
    const int active = rosterPlayer(in_play, 0);  // the starting quarterback
    int released = -1;
    for (size_t i = 0; i < allPlayers.size() && released < 0; ++i) {
        const MasterPlayer_s& m = allPlayers[i];
        // Looks for a player no longer on a roster whose last team was the user's and who has at
        // least one rush, catch or pass, so his history has an offensive table with figures to
        // show.
        if (m.p.c.roster_status != 0 && m.p.c.career_rostered == kUserTeam &&
            careerStats(m).rush_att + careerStats(m).rec + careerStats(m).pass_att > 0)
            released = static_cast<int>(i);
    }
    ASSERT_GE(released, 0) << "nobody of the user's offence was let go in three years";
    struct Case {
        const char* what;
        int id;
        const char* status;
        int last;  // the newest season shown
    };
    const Case cases[] = {
        {"on the roster", active, "Active", in_play},
        {"let go", released, "Retired", allPlayers[static_cast<size_t>(released)].last_season},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterPlayer_s& m = allPlayers[static_cast<size_t>(c.id)];
        // Cell 2 is the "To" year: the career's first year plus the season's index, so 2015 + 3 =
        // 2018 for the player still on the team.
        EXPECT_EQ(CareerTeamScene::playerCells(1, m)[2],
                  std::to_string(curr_career.first_year + c.last));
        CareerPlayerHistoryScene::selectedCareerPlayer = c.id;
        // Both players are opened on the same offensive table, whatever table was shown last.
        CareerPlayerHistoryScene::offStatsCategory = 1;
        runStates({MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE});
        auto* screen = running<CareerPlayerHistoryScene>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shownStatus(probe.labels(), m), c.status);
        ASSERT_GE(screen->rows.size(), 2u);
        EXPECT_FALSE(screen->rows[0].total);
        // For the player let go the newest row may lie before his last season, so it is only held
        // to be no later. The active player must have the season in play itself, even with nothing
        // played in it.
        EXPECT_LE(screen->rows[0].season, c.last);
        if (c.last == in_play) {
            EXPECT_EQ(screen->rows[0].season, in_play);
            EXPECT_TRUE(shows(std::to_string(curr_career.first_year + in_play)));
        }
    }
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

// Every sortable header of the records screens puts its first title at the
// left, over the names, and centres the others in their columns.
// The seasons list's columns in the proportions 0.8 : 2.3 : 3 : 3 : 3, the
// titles and cells 2 inside the first column and 4 inside the others (clear
// of the rule that begins them); each final's names whole in their column,
// on more lines where they must.
std::vector<kv::Label*> labelsOf(kv::Node* n) {
    // Collects direct children only; a label deeper inside another node is not found.
    std::vector<kv::Label*> out;
    for (kv::Node* c : n->getChildren())
        if (auto* l = dynamic_cast<kv::Label*>(c)) out.push_back(l);
    return out;
}

TEST_F(CareerRecordsTest, SeasonsListColumnsStandInTheirProportions) {
    struct Places {
        int w, h;
        float left[5];  ///< the columns' left edges
    };
    // The proportions add up to 12.1, so at a width of 480 the second column starts at 480 * 0.8 /
    // 12.1 = 31.74 and the third at 480 * 3.1 / 12.1 = 122.98. The other widths follow the same
    // shares.
    const Places table[] = {
        {480, 320, {0, 31.74f, 122.98f, 241.98f, 360.99f}},
        {1136, 640, {0, 75.11f, 291.04f, 572.69f, 854.35f}},
        {1024, 768, {0, 67.70f, 262.35f, 516.23f, 770.12f}},
        {2048, 1536, {0, 135.40f, 524.69f, 1032.46f, 1540.23f}},
    };
    for (const Places& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchAtClass(c.w, c.h);
        enterCareer();
        runStates({MAINSTATE, CAREER_ALL_SEASONS_STATE});
        auto* s = running<CareerSeasonsListScene>();
        ASSERT_NE(s, nullptr);
        std::vector<kv::Node*> cells;
        // The header here is not one node with five parts but five nodes of the same name, so they
        // are gathered by name in the order in which they were added, left to right.
        for (kv::Node* n : s->getChildren())
            if (n->getName() == "categoriesHeader") cells.push_back(n);
        ASSERT_EQ(cells.size(), 5u);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const kv::Rect cell = cells[i]->getWorldBoundingBox();
            EXPECT_NEAR(cell.getMinX(), c.left[i], 0.01f);
            const std::vector<kv::Label*> titles = labelsOf(cells[i]);
            ASSERT_EQ(titles.size(), 1u);
            // The same inset of 2 design units from the cell's left edge is expected in all five
            // columns, and again for the rows' labels below.
            EXPECT_NEAR(titles[0]->getWorldBoundingBox().getMinX() - cell.getMinX(), scaled(2),
                        0.01f);
        }
        for (kv::Node* row : s->scrollContentNode->getChildren())
            for (kv::Label* l : labelsOf(row)) {
                const kv::Rect r = l->getWorldBoundingBox();
                size_t column = 0;
                // Finds the last column that begins at or before the label. At a width of 480 a
                // label at 125 passes the edges 31.74 and 122.98 and stops before 241.98, which
                // gives column 2.
                while (column + 1 < cells.size() &&
                       r.getMinX() >= cells[column + 1]->getWorldBoundingBox().getMinX())
                    ++column;
                const kv::Rect cell = cells[column]->getWorldBoundingBox();
                SCOPED_TRACE(l->getString());
                EXPECT_NEAR(r.getMinX() - cell.getMinX(), scaled(2), 0.01f);
                EXPECT_LE(r.getMaxX(), cell.getMaxX());
                // An empty string here means that the label was not shortened to fit; long names
                // have to wrap instead.
                EXPECT_TRUE(l->shortenedFrom().empty());
                if (column == 0) {
                    EXPECT_EQ(l->getStringNumLines(), 1);  // a year, never broken
                }
                // Wrapped text may add lines but must not grow taller than its row.
                EXPECT_LE(r.size.height, row->getContentSize().height);
            }
    }
}

// The teams list's header rules are as high as the header.
TEST_F(CareerRecordsTest, TeamsListHeaderRulesAreFullHeight) {
    for (const auto& [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        launchAtClass(w, h);
        enterCareer();
        runStates({MAINSTATE, CAREER_ALL_TEAMS_STATE});
        kv::Node* header = probe.find("categoriesHeader");
        ASSERT_NE(header, nullptr);
        // The count matters as much as the sizes: if no sprite passed the filter below, the checks
        // inside the loop would not run at all.
        int rules = 0;
        for (kv::Node* b : header->getChildren())
            for (kv::Node* n : b->getChildren()) {
                auto* rule = dynamic_cast<kv::Scale9Sprite*>(n);
                // A rule is told from the buttons' other sprites by its local z-order of 4, so a
                // change of that order in the header has to be followed here.
                if (!rule || n->getLocalZOrder() != 4) continue;
                ++rules;
                const kv::Rect r = rule->getWorldBoundingBox();
                EXPECT_EQ(r.size.width, scaled(1));
                EXPECT_EQ(r.size.height, scaled(32));
                // Together with the height check, equal lower edges mean that the rule covers the
                // header from bottom to top.
                EXPECT_EQ(r.getMinY(), header->getWorldBoundingBox().getMinY());
            }
        EXPECT_EQ(rules, 7);
    }
}

TEST_F(CareerRecordsTest, HeadersLeftAlignTheFirstTitle) {
    teamViewing = kUserTeam;
    // The player history screen needs a player. Slot 0 is the starting quarterback, who has an
    // offensive table with a header.
    CareerPlayerHistoryScene::selectedCareerPlayer = rosterPlayer(curr_career.seasons_completed, 0);
    struct Case {
        const char* what;
        int mode;  // of the career team screen
        std::initializer_list<int16_t> states;
    };
    const Case cases[] = {
        {"teams list", 0, {MAINSTATE, CAREER_ALL_TEAMS_STATE}},
        {"team history", 0, {MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS}},
        {"team players", 1, {MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS}},
        {"player history",
         0,
         {MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The team screen chooses between history and players when it is built, so the mode is set
        // before the states are run.
        CareerTeamScene::mode = c.mode;
        runStates(c.states);
        kv::Node* header = probe.find("categoriesHeader");
        ASSERT_NE(header, nullptr);
        // Header buttons are named by column number; 0 is the title over the names, and 1 stands
        // for the centred ones.
        for (const char* column : {"0", "1"}) {
            auto* b = dynamic_cast<KvoFlexButton*>(header->getChildByName(column));
            ASSERT_NE(b, nullptr);
            ASSERT_NE(b->getValueLabel(), nullptr);
            const kv::Rect cell = b->getWorldBoundingBox();
            const kv::Rect title = b->getValueLabel()->getWorldBoundingBox();
            if (column[0] == '0') {
                // The margin is an eighth of the cell's width, so a cell 80 wide allows 10. That
                // leaves room for a small inset on the left, or for rounding about the centre,
                // while a short title set the wrong way falls outside it.
                EXPECT_LT(title.getMinX() - cell.getMinX(), cell.size.width / 8);
            } else {
                EXPECT_NEAR(title.getMidX(), cell.getMidX(), cell.size.width / 8);
            }
        }
    }
    CareerTeamScene::mode = 0;
}

}  // namespace
}  // namespace kvtest
