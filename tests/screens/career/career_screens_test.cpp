// The career hub and the new coach screen through the probe: the sidebar's
// texts in each phase and for the previous and next games, this week's
// dialog, the start of a new career without a stored one, backup and
// recovery from the tab bar, and the coach screen's Go.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "league/career_manager.h"
#include "league/extended_roster.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "screens/career/career_coach_scene.h"
#include "screens/career/career_main_scene.h"
#include "simulated_career.h"
#include "support/screen_fixture.h"
#include "support/write_faults.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

constexpr int kUser = 9;

class CareerScreens : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        KvoTips::turnTipsOff();
    }
    // A new career of team kUser in Season Play, week 0, its hub on screen.
    void newCareerHub() {
        career_s c{};
        c.user_team = kUser;
        curr_season.career_flag = 1;
        CareerManager::createNewCareerFrom(c);
        runStates({7, MAINSTATE, CAREER_MAIN_STATE});
        ASSERT_NE(running<CareerMainScene>(), nullptr);
    }
    // The user's slot of week w: an opponent code and the final points.
    static void slot(int w, int8_t code, int points, int opp_points) {
        new_opp_s& s = curr_season.schedule[w][kUser];
        s.opponent = code;
        s.points[5] = static_cast<uint8_t>(points);
        s.opp_points[5] = static_cast<uint8_t>(opp_points);
        s.played = 1;
    }
    std::string name(int t) { return capitalizeString(field_text(names[t])); }
};

TEST_F(CareerScreens, NewCareerHubAtWeekZero) {
    newCareerHub();
    for (const char* text :
         {"Preseason", "Week 1", "Season 1 (2015)", "Season Record: 0-0-0 (0.000)",
          "Career Record: 0-0-0 (0.000)", "Current and Past Seasons", "Teams' Histories",
          "Career Leaders", "Start Over, New Career", "Simulate Current Season", "Home", "Backup",
          "Recover"})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(curr_career.week, 0);
    EXPECT_EQ(seasonViewing, 0);
    auto* hub = running<CareerMainScene>();
    ASSERT_NE(hub->recoverButton, nullptr);
    EXPECT_FALSE(hub->recoverButton->isEnabled());  // no backup yet
}

// The Backup and Recover arrows stand 15 points lower than a tab's icon
// and are drawn at three quarters of its size, Backup's in green.
TEST_F(CareerScreens, BackupAndRecoverArrowsStandLowerAtEveryClass) {
    atFourDeviceClasses([this] {
        KvoTips::turnTipsOff();
        newCareerHub();
        const struct {
            const char *caption, *icon;
        } tabs[] = {{"Backup", "right_arrow.png"}, {"Recover", "left_arrow.png"}};
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.caption);
            auto* b = dynamic_cast<KvoFlexButton*>(probe.findByText(t.caption));
            KvoNavBarButton* plain =
                KvoNavBarButton::create(t.icon, t.caption, nullptr, nullptr, false, 6);
            ASSERT_NE(b, nullptr);
            ASSERT_NE(plain, nullptr);
            kv::Node* g = b->getGraphic();
            ASSERT_NE(g, nullptr);
            ASSERT_NE(plain->getGraphic(), nullptr);
            // 15 points lower, or as low as it goes above its caption's line.
            const float caption = b->getValueLabel()->getBoundingBox().getMaxY();
            EXPECT_NEAR(g->getPositionY(),
                        std::max(plain->getGraphic()->getPositionY() - scaled(15), caption), 0.01f);
            EXPECT_LT(g->getPositionY(), plain->getGraphic()->getPositionY());
            EXPECT_FLOAT_EQ(g->getScale(), 0.75f);
        }
        EXPECT_EQ(
            dynamic_cast<KvoFlexButton*>(probe.findByText("Backup"))->getGraphic()->getColor(),
            kv::Color3B(0, 255, 0));
    });
}

TEST_F(CareerScreens, PreviousAndNextGameTexts) {
    newCareerHub();
    const int opp = 3;
    const int8_t away = opp + 1, home = ~opp;
    const std::string n = name(opp);
    struct Case {
        const char* what;
        int week;  // the current week
        int8_t last_code;
        int points, opp_points;
        int8_t next_code;
        std::string last, next;
    };
    const Case cases[] = {
        {"regular win", 5, away, 24, 17, home, "Defeated " + n + " 24 - 17", "Week 6, " + n},
        {"regular loss", 5, home, 17, 24, away, "Lost to " + n + " 24 - 17", "Week 6, at " + n},
        {"tie", 5, home, 20, 20, kOppBye, "Tied " + n + " 20 - 20", "Bye Week"},
        {"bye last week", 6, kOppBye, 0, 0, away, "Bye Week", "Week 7, at " + n},
        {"playoff win", 18, away, 24, 17, home, "Won Wild Card Round 24 - 17",
         "Division Playoffs,\n" + n},
        {"playoff loss", 18, home, 17, 24, kOppNoGame, "Lost Wild Card Round 24 - 17",
         "Division Playoffs"},
        {"no playoff game", 18, kOppNoGame, 0, 0, kOppNoGame, "Wild Card Round",
         "Division Playoffs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curr_season.week = static_cast<int8_t>(c.week);
        slot(c.week - 1, c.last_code, c.points, c.opp_points);
        curr_season.schedule[c.week][kUser].opponent = c.next_code;
        EXPECT_EQ(CareerMainScene::lastGameText(), c.last);
        EXPECT_EQ(CareerMainScene::nextGameText(), c.next);
    }
}

TEST_F(CareerScreens, RecordLinesAndPhases) {
    newCareerHub();
    season_standing_s& s = curr_season.standings[kUser];
    s.wins = 10, s.losses = 5, s.ties = 2;
    EXPECT_EQ(CareerMainScene::seasonRecordText(), "Season Record: 10-5-2 (0.647)");

    // The Offseason after the first season: the season just finished, its
    // playoff result, and the coming year on the action button.
    curr_career.phase = kPhaseOffseason;
    curr_career.seasons_completed = 1;
    s.playoff_result = 2;
    EXPECT_EQ(CareerMainScene::seasonText(), "Season 1 (2015), Lost Division");
    EXPECT_EQ(CareerMainScene::actionText(), "2016 Offseason");
    EXPECT_EQ(CareerMainScene::lastGameText(), "Season Play");
    EXPECT_EQ(CareerMainScene::nextGameText(), "2016 Offseason");

    curr_career.phase = kPhaseDraft;
    s = season_standing_s{};
    EXPECT_EQ(CareerMainScene::seasonText(), "Season 2 (2016), Draft");
    EXPECT_EQ(CareerMainScene::seasonRecordText(), "2015 Season: 0-0-0 (0.000)");
    EXPECT_EQ(CareerMainScene::lastGameText(), "Offseason");
    EXPECT_EQ(CareerMainScene::actionText(), "2016 Draft");
}

// In the Draft and the Preseason the season in memory is the new one, not
// begun: the record line is the season just completed, as it ended.
TEST_F(CareerScreens, DraftAndPreseasonShowTheSeasonJustCompleted) {
    ASSERT_TRUE(copySimulatedCareer(data.path())) << "the simulator made no career";
    curr_season.career_flag = 1;
    loadCareerLeague();
    ASSERT_EQ(readCareer(), 1);
    const int last = curr_career.seasons_completed - 1;
    const Json record = simulatedCareerJson()["years"][static_cast<size_t>(last)]["user_record"];
    const int w = static_cast<int>(record[0].integer()), l = static_cast<int>(record[1].integer()),
              t = static_cast<int>(record[2].integer());
    const std::string line =
        kv::format("%d Season: %d-%d-%d (%0.03f)", curr_career.first_year + last, w, l, t,
                   (w + t / 2.0) / (w + l + t));
    for (const int phase : {kPhaseDraft, kPhasePreseason}) {
        SCOPED_TRACE(phase);
        curr_career.phase = static_cast<int8_t>(phase);
        ASSERT_EQ(writeCareer(), 1);
        runStates({MAINSTATE, CAREER_MAIN_STATE});
        ASSERT_NE(running<CareerMainScene>(), nullptr);
        EXPECT_TRUE(shows(line)) << labelText();
        EXPECT_EQ(curr_career.phase, phase);
    }
}

TEST_F(CareerScreens, CareerBannerTexts) {
    newCareerHub();
    struct Case {
        int phase, completed;
        const char* text;
    };
    const Case cases[] = {
        {kPhaseSeasonPlay, 1, "Season 2 (2016)"},
        {kPhaseOffseason, 1, "You've completed 1 season"},
        {kPhaseDraft, 3, "You've completed 3 seasons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        curr_career.phase = static_cast<int8_t>(c.phase);
        curr_career.seasons_completed = static_cast<int8_t>(c.completed);
        kv::Node* banner = CareerMainScene::careerHeader(kUser, 44);
        ASSERT_NE(banner, nullptr);
        auto* label = dynamic_cast<kv::Label*>(banner->getChildByName("label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
    }
}

TEST_F(CareerScreens, ThisWeekDialogs) {
    newCareerHub();
    auto* hub = running<CareerMainScene>();
    const int opp = 3;
    struct Case {
        const char* what;
        int week;
        int8_t code;
        std::string title;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"bye", 4, kOppBye, "Bye, Week 5", {"Cancel", "Sim it"}},
        {"no playoff game", 17, kOppNoGame, "No Opponent, Wild Card Round", {"Cancel", "Sim it"}},
        {"away", 2, opp + 1, "Week 3, at " + name(opp), {"Cancel", "Sim it", "Coach it"}},
        {"home", 2, ~opp, "Week 3 vs " + name(opp), {"Cancel", "Sim it", "Coach it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curr_season.week = static_cast<int8_t>(c.week);
        curr_season.schedule[c.week][kUser].opponent = c.code;
        hub->displayThisWeekPopup();
        probe.runFrames(1);
        EXPECT_TRUE(shows(c.title));
        for (const std::string& o : c.options) EXPECT_TRUE(shows(o)) << o;
        if (c.options.size() == 2) {
            EXPECT_FALSE(shows("Coach it"));
        }
        tapText("Cancel");
        EXPECT_FALSE(shows(c.title));
        EXPECT_EQ(top(), CAREER_MAIN_STATE);
    }
}

TEST_F(CareerScreens, NoStoredCareerOpensTheTeamListAndWritesNothing) {
    // The league copied as the career file: its career record is empty.
    copyBundleFile("2015_league", "careerLeague");
    const long size = fileSize("careerLeague");
    runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    EXPECT_EQ(top(), CAREER_SELECT_PRIMARY_TEAM_STATE);
    EXPECT_EQ(prevState(), MAINSTATE);
    EXPECT_EQ(running<CareerMainScene>(), nullptr);
    career_s stored{};
    curr_season.career_flag = 1;
    ASSERT_EQ(readCareer(stored), 1);
    EXPECT_EQ(stored.first_year, 0);
    EXPECT_EQ(stored.phase, 0);
    EXPECT_EQ(fileSize("careerLeague"), size);
    EXPECT_GE(seasonViewing, 0);
}

// A career whose league file is gone is not "no career": the home screen's
// entry opens a hub that says so and offers the backup, and nothing is
// deleted until the player chooses. Start Over leads to the team list and
// keeps the backup; Recover brings the career back.
TEST_F(CareerScreens, UnreadableCareerOffersItsBackupFromHome) {
    newCareerHub();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const long seasons = fileSize("careerSeasons");
    ASSERT_TRUE(writeWholeFile("careerLeague", "", 0));
    runStates({7, MAINSTATE});
    tapText("Play Your Career!");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    EXPECT_TRUE(shows("Career Damaged"));
    EXPECT_TRUE(
        shows("Your career could not be read.  Nothing has been changed.\n\nYou can "
              "reload your backup, or start over with a new career."));
    EXPECT_FALSE(shows("Current and Past Seasons"));
    EXPECT_EQ(fileSize("careerLeague"), 0);
    EXPECT_EQ(fileSize("careerSeasons"), seasons);

    tapText("Start Over");
    EXPECT_EQ(top(), CAREER_SELECT_PRIMARY_TEAM_STATE);
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    EXPECT_EQ(fileSize("careerLeague"), 0);

    runStates({7, MAINSTATE});
    tapText("Play Your Career!");
    tapText("Recover");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    EXPECT_FALSE(shows("Career Damaged"));
    EXPECT_TRUE(shows("Season 1 (2015)"));
    EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);

    // Without a backup the notice offers Home and Start Over only.
    CareerManager::deleteCareerBackup();
    ASSERT_TRUE(writeWholeFile("careerLeague", "", 0));
    runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    EXPECT_TRUE(shows("Career Damaged"));
    EXPECT_FALSE(running<CareerMainScene>()->recoverButton->isEnabled());
    tapText("Home");
    EXPECT_EQ(top(), MAINSTATE);
    EXPECT_EQ(fileSize("careerSeasons"), seasons);
}

// A career that does not read back whole is not backed up over the last
// backup, and the hub says the last one is kept.
TEST_F(CareerScreens, DamagedCareerKeepsTheLastBackup) {
    newCareerHub();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const long kept = fileSize("careerSeasonsBackup");
    // Bytes past the last season: the hub opens, the file is not whole.
    std::filesystem::resize_file(writablePath("careerSeasons"), fileSize("careerSeasons") + 100);
    runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    ASSERT_FALSE(running<CareerMainScene>()->careerDamaged);
    tapText("Backup");
    tapText("Yes!");
    EXPECT_TRUE(
        shows("Your career could not be backed up.  Your career and your last backup are "
              "as they were."));
    EXPECT_EQ(fileSize("careerSeasonsBackup"), kept);
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
}

TEST_F(CareerScreens, BackupEnablesRecoverAndRecoveryRestores) {
    newCareerHub();
    tapText("Backup");
    tapText("Yes!");
    auto* hub = running<CareerMainScene>();
    EXPECT_TRUE(hub->recoverButton->isEnabled());
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);

    // A week later the backup brings week 0 back.
    tapText("Week 1");
    tapText("Sim it");
    EXPECT_TRUE(shows("Simulating Week's games"));
    // The worker's pace depends on the machine: wait for it, within a bound.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!shows("Week 2") && std::chrono::steady_clock::now() < give_up) probe.runFrames(1);
    ASSERT_TRUE(shows("Week 2"));
    EXPECT_FALSE(shows("Simulating Week's games"));
    tapText("Recover");
    tapText("Yes!");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    EXPECT_TRUE(shows("Week 1"));
    EXPECT_TRUE(shows("Preseason"));
}

TEST_F(CareerScreens, CoachScreenToggleAndGoReplaceTheCareer) {
    newCareerHub();
    tapText("Backup");
    tapText("Yes!");
    ASSERT_EQ(CareerManager::careerBackupExists(), 1);

    // Start over with another team, through the list and the coach screen.
    std::strcpy(curr_career.first_name, "Old");
    curr_career.user_team = 4;
    runStates({7, MAINSTATE, CAREER_COACH_STATE});
    auto* coach = running<CareerCoachScene>();
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(shows(name(4) + " Head Coach"));
    EXPECT_TRUE(shows("Official Schedule"));
    tapText("Official Schedule");
    EXPECT_TRUE(shows("Random Schedule"));
    tapText("Random Schedule");
    EXPECT_TRUE(shows("Official Schedule"));
    EXPECT_EQ(curr_career.first_name[0], 0);

    tapText("Go!");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    EXPECT_EQ(prevState(), MAINSTATE);
    EXPECT_EQ(curr_career.user_team, 4);
    EXPECT_EQ(curr_career.first_name[0], 0);
    EXPECT_EQ(curr_career.last_name[0], 0);
    EXPECT_EQ(CareerManager::careerBackupExists(), 0);
    EXPECT_FALSE(fileExists("careerLeagueBackup"));
    EXPECT_FALSE(fileExists("newCareer.tmp"));
    auto* hub = running<CareerMainScene>();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->recoverButton->isEnabled());
    EXPECT_TRUE(shows(name(4)));
}

// The coach screen's text panel stands at the bottom of the screen, full
// width, its text from the panel's top-left corner; on the smaller screens,
// where its last line would reach under the tab bar, the panel is raised
// to keep that line 2 clear of the bar.
TEST_F(CareerScreens, CoachScreenTextPanelStandsAtTheBottomItsTextClearOfTheTabBar) {
    struct Places {
        int w, h;
        float panel_y, panel_height, text_x;
    };
    // The text's first letter reaches 1 out of its box at 2048 x 1536.
    const Places table[] = {{480, 320, 5, 135, 0},
                            {1136, 640, 5, 270, 0},
                            {1024, 768, 0, 280, 0},
                            {2048, 1536, 0, 560, 1}};
    for (const Places& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchAtClass(c.w, c.h);
        KvoTips::turnTipsOff();
        curr_career.user_team = kUser;
        runStates({7, MAINSTATE, CAREER_COACH_STATE});
        kv::Node* panel = probe.find("introPanel");
        auto* text = dynamic_cast<kv::Label*>(probe.find("introPanel/introText"));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(text, nullptr);
        const kv::Rect p = panel->getWorldBoundingBox(), t = text->getWorldBoundingBox();
        const kv::Rect ink = text->getNodeToWorldTransform().applyToRect(text->inkRect());
        EXPECT_EQ(p.getMinX(), 0);
        EXPECT_NEAR(p.getMinY(), c.panel_y, 0.05f);
        EXPECT_EQ(p.size.width, float(c.w));
        EXPECT_NEAR(p.size.height, c.panel_height, 0.05f);
        EXPECT_NEAR(t.getMinX(), c.text_x, 0.05f);
        EXPECT_NEAR(t.getMaxY(), p.getMaxY(), 0.05f);
        EXPECT_GE(ink.getMinX(), 0);
        EXPECT_GE(ink.getMinY(), scaled(42) - 0.05f);
    }
}

TEST_F(CareerScreens, RandomAndOfficialSchedules) {
    newCareerHub();
    const new_season_s official = curr_season;
    curr_career.user_team = kUser;
    ASSERT_TRUE(CareerCoachScene::buildNewCareer(false));
    bool differs = false;
    for (int w = 0; w < kRegularWeeks; ++w)
        for (int t = 0; t < kNumTeams; ++t)
            differs |= curr_season.schedule[w][t].opponent != official.schedule[w][t].opponent;
    EXPECT_TRUE(differs);
    ASSERT_TRUE(CareerCoachScene::buildNewCareer(true));
    EXPECT_EQ(std::memcmp(curr_season.schedule, official.schedule, sizeof official.schedule), 0);
}

TEST_F(CareerScreens, FailedNewCareerLeavesTheStoredOneWhole) {
    newCareerHub();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const long league = fileSize("careerLeague"), seasons = fileSize("careerSeasons");
    // Without the shipped league no new career can be built.
    setShippedFileLocator([](const std::string&) { return std::string(); });
    curr_career.user_team = 4;
    runStates({7, MAINSTATE, CAREER_COACH_STATE});
    tapText("Go!");
    EXPECT_EQ(top(), CAREER_COACH_STATE);
    EXPECT_TRUE(shows("Career Not Saved"));
    EXPECT_EQ(CareerManager::careerBackupExists(), 1);
    EXPECT_EQ(fileSize("careerLeague"), league);
    EXPECT_EQ(fileSize("careerSeasons"), seasons);
    career_s stored{};
    ASSERT_EQ(readCareer(stored), 1);
    EXPECT_EQ(stored.user_team, kUser);
}

// The hub catches the career's week up with the season's when it opens and
// after a simulation: a write of it that fails says so, and the career
// record in memory stays the one its file holds.
TEST_F(CareerScreens, AWeekThatCannotBeWrittenIsSaidAndLeavesTheRecordAsItsFile) {
    newCareerHub();
    auto stored_week = [] {
        career_s stored{};
        EXPECT_EQ(readCareer(stored), 1);
        return stored.week;
    };
    for (const bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "after a simulation" : "opening the hub");
        // The file holds another week than the season's current one (0).
        curr_career.week = 3;
        ASSERT_EQ(writeCareer(), 1);
        setWriteFault(1, WriteFault::kIoError);
        if (simulated)
            running<CareerMainScene>()->fadeIn(SimKind::CareerWeek, true);
        else
            runStates({7, MAINSTATE, CAREER_MAIN_STATE});
        setWriteFault(0, WriteFault::kNone);
        ASSERT_NE(running<CareerMainScene>(), nullptr);
        EXPECT_FALSE(running<CareerMainScene>()->careerDamaged);
        EXPECT_TRUE(shows("Week Not Saved"));
        EXPECT_EQ(stored_week(), 3);
        EXPECT_EQ(curr_career.week, 3);
        runStates({7, MAINSTATE, CAREER_MAIN_STATE});  // the next open saves it
        EXPECT_FALSE(shows("Week Not Saved"));
        EXPECT_EQ(stored_week(), 0);
        EXPECT_EQ(curr_career.week, 0);
    }
}

// A new career replaces the stored one and its backup as one operation, and
// a backup replaces the last one as one: failed at any of their writes, or
// stopped there, the files are as before or as after, and a failure says so
// with the stored career (and the last backup) as they were.
TEST_F(CareerScreens, NewCareerAndBackupLandWholeOrNotAtAllAndAFailureSaysSo) {
    newCareerHub();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string dir = writableDirectory();
    {
        SCOPED_TRACE("a new career in place of the stored one");
        expect_all_or_nothing(dir, [] {
            curr_career.user_team = 4;
            return CareerCoachScene::buildNewCareer(true);
        });
    }
    {
        SCOPED_TRACE("a backup in place of the last one");
        readCareer();
        curr_career.week = 3;  // a career that differs from its backup
        ASSERT_EQ(writeCareer(), 1);
        expect_all_or_nothing(dir, [] { return CareerManager::backupCareer() == 1; });
    }

    runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    tapText("Backup");
    const Files before = files_in(dir);
    setWriteFault(3, WriteFault::kNoSpace);
    tapText("Yes!");
    EXPECT_TRUE(shows("Backup Failed"));
    EXPECT_EQ(kvtest::differing(files_in(dir), before), "");

    // The last write of a new career is the swap's closing sync.
    curr_career.user_team = 4;
    const long points = points_of([] { return CareerCoachScene::buildNewCareer(true); });
    ASSERT_GT(points, 0);
    put_back(dir, before);
    readCareer();
    curr_career.user_team = 4;
    runStates({7, MAINSTATE, CAREER_COACH_STATE});
    setWriteFault(points, WriteFault::kNoSpace);
    tapText("Go!");
    EXPECT_EQ(top(), CAREER_COACH_STATE);
    EXPECT_TRUE(shows("Career Not Saved"));
    EXPECT_EQ(kvtest::differing(files_in(dir), before), "");
    career_s stored{};
    ASSERT_EQ(readCareer(stored), 1);
    EXPECT_EQ(stored.user_team, kUser);
}

// A recovery puts the backup in place as one operation: failed at any of its
// writes, or stopped there, the career files are as before or as after (the
// league and the seasons of one time, so the career never counts games its
// season lacks), and a failure says so over the career as it was.
TEST_F(CareerScreens, RecoverLandsWholeOrNotAtAllAndAFailureSaysSo) {
    newCareerHub();
    ASSERT_EQ(CareerManager::backupCareer(), 1);
    const std::string dir = writableDirectory();
    // The career moves on from its backup: a later week in the league and
    // the seasons, and a roster file the backup does not hold.
    curr_career.week = 2;
    curr_season.week = 2;
    ASSERT_EQ(writeCareer(), 1);
    ASSERT_EQ(actuallySaveSeason(), 1);
    ExtendedRoster roster;
    ExtendedRosterManager::initializeForTeam(roster, kUser, false);
    ASSERT_TRUE(ExtendedRosterManager::save(roster));
    expect_all_or_nothing(
        dir, [] { return CareerManager::recoverCareer() == 1 && curr_career.week == 0; },
        [] {
            EXPECT_EQ(CareerManager::careerState(), CareerState::kReadable);
            career_s stored{};
            ASSERT_EQ(readCareer(stored), 1);
            curr_season.career_flag = 1;
            seasonViewing = stored.seasons_completed;
            ASSERT_EQ(actuallyReadSeason(), 1);
            EXPECT_EQ(curr_season.week, stored.week);
        });

    runStates({7, MAINSTATE, CAREER_MAIN_STATE});
    const Files before = files_in(dir);
    const long points = points_of([] { return CareerManager::recoverCareer() == 1; });
    ASSERT_GT(points, 0);
    put_back(dir, before);
    for (long k : {points / 2, points}) {
        SCOPED_TRACE("an I/O error at write point " + std::to_string(k));
        tapText("Recover");
        setWriteFault(k, WriteFault::kIoError);
        tapText("Yes!");
        EXPECT_TRUE(shows("Recovery Failed"));
        EXPECT_TRUE(
            shows("The career backup could not be put in place: the device may be full or "
                  "its data folder read-only.  Your career is as it was."));
        EXPECT_EQ(kvtest::differing(files_in(dir), before), "");
        EXPECT_EQ(curr_career.week, 2);
        tapText("Ok");
    }
}

}  // namespace
}  // namespace kvtest
