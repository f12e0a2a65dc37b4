// The season screens on seasons the simulator writes: the week's games and
// its arrows, the standings views, a team's season and its statistics, the
// leaders, and the week worker started from the week screen.
#include "screens/season/season_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/saved_games.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "league/divisions.h"
#include "league/leaders.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "league/standings.h"
#include "records/career_record.h"
#include "screens/season/season_leaders_scene.h"
#include "screens/season/season_rankings_by_division.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_team_scene.h"
#include "screens/season/season_week_scene.h"
#include "support/layout_checks.h"
#include "support/screen_fixture.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"

namespace kvtest {
namespace {

// Checks the cell formatters at their edges. 1805 seconds gives 30 minutes and a padded 05, a
// negative time shows as 0:00, and no punts gives 0-0.0 without a division by zero. 212 yards on 5
// punts average 42.4 and show as 42.
TEST(SeasonTexts, FormatsOfTheTables) {
    struct Case {
        std::string got, want;
    };
    // In longestCell a value above 100 carries a scoring mark: 145 reads as 45 with a "T", while
    // 100 itself stays a plain hundred. Plain gains end in two spaces in place of the "T".
    const Case cases[] = {
        {possessionText(1805), "30:05"}, {possessionText(59), "0:59"}, {possessionText(-3), "0:00"},
        {puntsText(5, 212), "5-42"},     {puntsText(0, 0), "0-0.0"},   {puntsText(1, -4), "1--4"},
        {longestCell(145), "45T"},       {longestCell(45), "45  "},    {longestCell(100), "100  "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A whole simulated season (seed 7) in the writable directory before launch.
class SeasonScreensTest : public ScreenFixture {
  protected:
    // The simulator must run before the fixture's own set-up, because the launch in there loads
    // the season files it wrote. Week 20 at the end proves that the finished season was read; a
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        const CommandResult sim =
            run_command((bin_dir() / "kelvorant-sim").string() + " season --seed 7 --dir " +
                        data.str() + " > /dev/null");
        ASSERT_EQ(sim.status, 0) << sim.out;
        ScreenFixture::SetUp();
        register_season_screens(scene_registry());
        ASSERT_EQ(curr_season.week, 20);
    }
    // Workers are joined before the fixture is taken down, since one still running after a test
    // ended early would go on writing the shared season.
    void TearDown() override {
        joinAllSimulationWorkers();
        ScreenFixture::TearDown();
    }
    void afterLaunch() override { register_season_screens(scene_registry()); }
    // weekViewing counts from 0, so 0 opens "Week 1" and 20 the championship. It is set before the
    // states run so that the week screen is built for that week.
    void openWeek(int week) {
        weekViewing = week;
        runStates({MAINSTATE, SEASON_WEEK_STATE});
    }
    SeasonWeekScene* week() { return running<SeasonWeekScene>(); }
    bool has(const std::string& path) { return probe.find(path) != nullptr; }
};

// Walks one step from the first week and then jumps to the last: an arrow that leads nowhere is
// absent from the banner, not merely disabled.
TEST_F(SeasonScreensTest, WeekArrowsStopAtTheFirstAndLastWeeks) {
    openWeek(0);
    ASSERT_NE(week(), nullptr);
    EXPECT_FALSE(has("bannerLayer/previousWeek"));
    EXPECT_TRUE(has("bannerLayer/nextWeek"));
    EXPECT_TRUE(shows("Week 1"));
    ASSERT_TRUE(probe.tap("bannerLayer/nextWeek")) << probe.error();
    probe.runFrames(2);
    EXPECT_EQ(weekViewing, 1);
    EXPECT_TRUE(shows("Week 2"));
    openWeek(20);
    EXPECT_TRUE(has("bannerLayer/previousWeek"));
    EXPECT_FALSE(has("bannerLayer/nextWeek"));
    EXPECT_TRUE(shows("TODAY'S GAMES (Championship Game)"));
}

TEST_F(SeasonScreensTest, PrimaryTeamsGameIsListedFirst) {
    // The host of the last listed game of week 3 is the primary team.
    int primary = -1;
    // An entry t whose opponent is 1 to 32 is a game that team t plays as the visitor at team
    // opponent - 1, so filtering on that range meets each game once. Without a break the loop ends
    // on the last game's host, which would not be listed first by order alone.
    for (int t = 0; t < 32; ++t)
        if (curr_season.schedule[3][t].opponent > 0 && curr_season.schedule[3][t].opponent <= 32)
            primary = curr_season.schedule[3][t].opponent - 1;
    ASSERT_GE(primary, 0);
    curr_season.primary_team = static_cast<int8_t>(primary);
    // Thirty-two teams make at most 16 games a week, so 16 slots hold any week.
    const new_opp_s* list[16] = {};
    const int n = SeasonWeekScene::weekPairings(3, list);
    int games = 0;
    for (int t = 0; t < 32; ++t)
        games +=
            curr_season.schedule[3][t].opponent > 0 && curr_season.schedule[3][t].opponent <= 32;
    EXPECT_EQ(n, games);
    ASSERT_GT(n, 0);
    EXPECT_EQ(list[0]->opponent - 1, primary);
    // Starts at 2 because the primary team's game was pulled out of order into slot 0. The games
    // behind it stay in ascending order of the visiting team.
    for (int i = 2; i < n; ++i) EXPECT_LT(list[i - 1]->team, list[i]->team);
    openWeek(3);
    ASSERT_NE(week(), nullptr);
    // Compares addresses, so the screen must hold the very schedule record that weekPairings gave
    // and not a copy of it.
    EXPECT_EQ(week()->pairings[0], list[0]);
    EXPECT_TRUE(shows("View Boxscore"));
    EXPECT_FALSE(shows("Sim")) << "a past week has no buttons";
}

// A played game's totals stand right-aligned under the centres of the
// header's two "Score" captions.
TEST_F(SeasonScreensTest, PlayedGamesTotalsStandUnderTheScoreCaptions) {
    atFourDeviceClasses([this] {
        openWeek(3);
        ASSERT_NE(week(), nullptr);
        kv::Node* header = probe.find("scheduleHeader");
        ASSERT_NE(header, nullptr);
        std::vector<float> centres;
        // Captions are collected by text and sorted by position, so the check doesn't depend on
        // the order in which the header's children were added.
        for (kv::Node* n : header->getChildren())
            if (n->displayedText() == "Score") centres.push_back(worldBox(n).getMidX());
        ASSERT_EQ(centres.size(), 2u);
        std::sort(centres.begin(), centres.end());
        int rows = 0;
        for (kv::Node* row : week()->scrollContentNode->getChildren()) {
            std::vector<float> ends;
            // Only labels made wholly of digits count as totals; a text with any other character
            // in it, such as a dash, is passed over.
            for (kv::Node* n : row->getChildren()) {
                const std::string t = n->displayedText();
                if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos)
                    ends.push_back(worldBox(n).getMaxX());
            }
            // A child without totals is no played game's row. The count of rows keeps the test
            // from passing when nothing at all was compared.
            if (ends.empty()) continue;
            ++rows;
            ASSERT_EQ(ends.size(), 2u);
            std::sort(ends.begin(), ends.end());
            // The right edge of a total is held against the middle of a caption, so totals of one
            // and two digits end at the same place.
            EXPECT_NEAR(ends[0], centres[0], 0.5f);
            EXPECT_NEAR(ends[1], centres[1], 0.5f);
        }
        EXPECT_GT(rows, 0);
    });
}

// The career flag alone turns the season into a career's: the banner gains the year, first_year +
// seasonViewing = 2015 + 0, and the buttons for playing, simulating and achievements go.
TEST_F(SeasonScreensTest, CareerSeasonsHaveNoPlayOrSimButtons) {
    curr_season.career_flag = 1;
    curr_career.first_year = 2015;
    curr_career.seasons_completed = 0;
    seasonViewing = 0;
    openWeek(20);
    EXPECT_TRUE(shows("TODAY'S GAMES (Championship Game, 2015)"));
    EXPECT_TRUE(shows("View Boxscore"));
    EXPECT_FALSE(shows("Sim Rest of This Week"));
    EXPECT_FALSE(shows("Go to Current Week"));
    EXPECT_FALSE(shows("Achievements"));
    // A stored season of the career: its rows cannot be opened.
    curr_career.seasons_completed = 2;
    // With two seasons completed, seasonViewing 0 now means a stored season and no longer the
    // current one, so the same week is opened again to rebuild its rows.
    openWeek(20);
    EXPECT_TRUE(shows("Championship Game, 2015"));
    EXPECT_FALSE(shows("View Boxscore"));
    curr_season.career_flag = 0;
}

// Opens each playoff week and then calls its page builder directly through a member pointer, so
// each page is checked by itself against the pairings the scene holds.
TEST_F(SeasonScreensTest, PlayoffPagesShowTheBracket) {
    struct Page {
        int week;
        void (SeasonWeekScene::*build)();
        const char* title;
        int games;
    };
    const Page pages[] = {
        {17, &SeasonWeekScene::addWildcardContent, "PLAYOFFS - WILDCARD ROUND", 4},
        {18, &SeasonWeekScene::addFirstRoundContent, "PLAYOFFS - DIVISION ROUND", 4},
        {19, &SeasonWeekScene::addConfChampionshipContent, "CONFERENCE CHAMPIONSHIPS", 2},
        {20, &SeasonWeekScene::addLeagueChampionshipContent, "SEASON CHAMPIONSHIP", 1}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.week);
        openWeek(p.week);
        SeasonWeekScene* s = week();
        ASSERT_NE(s, nullptr);
        (s->*p.build)();
        // A frame is run after the direct call so that the new content is in place before the
        // texts are looked up.
        probe.runFrames(1);
        EXPECT_TRUE(shows(p.title));
        for (int i = 0; i < p.games; ++i) {
            const new_opp_s* g = s->pairings[i];
            ASSERT_NE(g, nullptr) << i;
            EXPECT_TRUE(g->played);
            // Conference 1's games come first on the two-conference pages.
            if (p.week < 20) {
                // Half of the page's games belong to each conference: in week 17 games 0 and 1
                // must come from divisions 0 to 3 and games 2 and 3 from divisions 4 to 7. Week 20
                // is left out, its single game not being split by conference.
                const int per_conf = p.games / 2;
                EXPECT_EQ(findDivisionForTeam(g->team) < 4, i < per_conf) << i;
            }
            EXPECT_NE(probe.find("scrollContentNode/" + std::to_string(g->team)), nullptr) << i;
            EXPECT_TRUE(shows(teamAbbr(g->team)));
            EXPECT_TRUE(shows(std::to_string(g->points[5])));
            EXPECT_TRUE(shows(std::to_string(g->opp_points[5])));
        }
        // The slot after the last game must be null, which shows that no pairing of a fuller round
        // is left behind it.
        EXPECT_EQ(s->pairings[p.games], nullptr);
    }
}

// userPrefs[22] holds the chosen view, 0 for all teams and 1 for divisions. Each toggle must
// change both the preference and the scene that is running.
TEST_F(SeasonScreensTest, StandingsToggleBetweenTheTwoViews) {
    userPrefs[22] = 0;
    runStates({MAINSTATE, SEASONRECSTATE});
    ASSERT_NE(running<SeasonRankingsScene>(), nullptr);
    for (int d = 0; d < 8; ++d)
        for (int k = 1; k < 4; ++k) {
            // team_rec keeps four consecutive slots for each division, best record first; division
            // 4 is slots 16 to 19. Neighbours are compared only within a division, so k starts at
            // 1.
            SCOPED_TRACE(d * 4 + k);
            EXPECT_LE(sort_recs(team_rec[d * 4 + k - 1], team_rec[d * 4 + k]), 0);
        }
    tapText("By Divisions");
    EXPECT_EQ(userPrefs[22], 1);
    ASSERT_NE(running<SeasonRankingsByDivision>(), nullptr);
    EXPECT_TRUE(shows("CONFERENCE 1"));
    EXPECT_TRUE(shows(teamName(team_rec[0].team)));
    tapText("CONFERENCE 1");
    EXPECT_TRUE(shows("CONFERENCE 2"));
    // Conference 2 begins at slot 16, after four divisions of four teams.
    EXPECT_TRUE(shows(teamName(team_rec[16].team)));
    tapText("All Teams");
    EXPECT_EQ(userPrefs[22], 0);
    EXPECT_NE(running<SeasonRankingsScene>(), nullptr);
    // The tap on the conference caption moved this shared selection, so it is put back.
    selectedRankingsConference = 0;
}

// The standings' hint stands centred over the tab bar, 20 points up, two
// points lower on the tablets, in light blue.
TEST_F(SeasonScreensTest, StandingsHintStandsOverTheTabBar) {
    // The heights are in pixels: 20 points are 20 on the smallest screen and 40 at double scale.
    // The tablets take 18 points, which makes 36 at double and 72 at fourfold scale.
    const struct {
        int w, h;
        float up;  ///< pixels from the tab bar's bottom to the hint's middle
    } sizes[] = {{480, 320, 20}, {1136, 640, 40}, {1024, 768, 36}, {2048, 1536, 72}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.w);
        launchAtClass(size.w, size.h);
        // Called by hand after the relaunch so that the season screens are registered before the
        // states are run.
        afterLaunch();
        for (uint8_t view : {0, 1}) {
            SCOPED_TRACE(view == 0 ? "all teams" : "by division");
            userPrefs[22] = view;
            runStates({MAINSTATE, SEASONRECSTATE});
            auto* screen = running<KvoBaseLayer>();
            ASSERT_NE(screen, nullptr);
            ASSERT_NE(screen->tabLayer, nullptr);
            kv::Node* hint = nullptr;
            // The hint is found by how its text begins, so the rest of the wording may differ
            // between the two views.
            for (kv::Node* n : screen->tabLayer->getChildren())
                if (n->displayedText().rfind("Tap any team", 0) == 0) hint = n;
            ASSERT_NE(hint, nullptr);
            const kv::Rect box = worldBox(hint);
            EXPECT_NEAR(box.getMidY() - worldBox(screen->tabLayer).getMinY(), size.up, 0.5f);
            EXPECT_NEAR(box.getMidX(), screenCenterX(), 0.5f);
            EXPECT_EQ(hint->getColor(), kv::Color3B(0, 190, 242));
        }
    }
    userPrefs[22] = 0;
}

// Follows a tap on a standings row into the team's season: the row's team must become
// selectedSeasonTeam, and the state on top must be the team screen.
TEST_F(SeasonScreensTest, TappingATeamOpensItsSeason) {
    userPrefs[22] = 0;
    runStates({MAINSTATE, SEASONRECSTATE});
    const int t = team_rec[0].team;
    ASSERT_TRUE(probe.tapText(teamName(t))) << probe.error();
    probe.runFrames(2);
    EXPECT_EQ(top(), SEASONTEAMSTATE);
    EXPECT_EQ(selectedSeasonTeam, t);
    SeasonTeamScene* s = running<SeasonTeamScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shows("Rankings"));
    // Seventeen regular weeks; a bye week has no result and no touch.
    for (int w = 0; w < 17; ++w)
        EXPECT_NE(probe.find("scrollContentNode/" + std::to_string(w)), nullptr) << w;
    int bye = -1;
    // Opponent 40 marks a bye. If the team has none in its 17 weeks, bye stays -1 and the text is
    // not asked for.
    for (int w = 0; w < 17 && bye < 0; ++w)
        if (curr_season.schedule[w][t].opponent == 40) bye = w;
    if (bye >= 0) {
        EXPECT_TRUE(shows("Bye"));
    }
}

// Compares what the team screen shows with the season's own totals for team 4, formatted by the
// same functions the tables use, then counts the rows of the player tables.
TEST_F(SeasonScreensTest, TeamStatisticsAndScoringDialog) {
    selectedSeasonTeam = 4;
    runStates({MAINSTATE, SEASONRECSTATE, SEASONTEAMSTATE});
    SeasonTeamScene* s = running<SeasonTeamScene>();
    ASSERT_NE(s, nullptr);
    const team_totals_s& own = curr_season.stats[4].own;
    tapText("Team Stats");
    EXPECT_TRUE(shows(puntsText(own.punts, own.punt_yds)));
    EXPECT_TRUE(shows(possessionText(own.possession_seconds)));
    tapText("More");
    EXPECT_TRUE(shows("Season Scoring By Qtr"));
    EXPECT_TRUE(shows(std::to_string(own.points)));
    tapText("Dismiss");
    tapText("Players");
    // Every listed passer threw; the kicker and punter always have a row.
    const auto passing = s->playerTable(0);
    ASSERT_FALSE(passing.empty());
    EXPECT_EQ(passing[0][0], "Passer");
    int passers = 0;
    // Adds 1 for each of the first 14 players with a pass attempt. Row 0 of the table is its
    // captions, hence the - 1 when the two counts are compared.
    for (int b = 0; b < 14; ++b) passers += curr_season.stats[4].player[b].pass_att != 0;
    EXPECT_EQ(static_cast<int>(passing.size()) - 1, passers);
    EXPECT_EQ(s->playerTable(5).size(), 2u);
    EXPECT_EQ(s->playerTable(6).size(), 2u);
    EXPECT_EQ(s->playerTable(7).size(), 3u);
}

TEST_F(SeasonScreensTest, LeadersBannerAndPuntingRows) {
    runStates({MAINSTATE, SEASONLDRSTATE});
    SeasonLeadersScene* s = running<SeasonLeadersScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shows("Leading Players"));
    s->playerCategory = 6;
    // One row for each of the 32 teams and one of captions.
    EXPECT_EQ(s->tableRows(nullptr).size(), 33u);
    curr_season.career_flag = 1;
    curr_career.first_year = 2015;
    // The banner's year is first_year + seasonViewing, here 2015 + 2 = 2017. A seasonViewing of -1
    // stands for the career's totals and shows no year.
    seasonViewing = 2;
    EXPECT_EQ(SeasonLeadersScene::bannerText(true), "2017 Leading Players");
    seasonViewing = -1;
    EXPECT_EQ(SeasonLeadersScene::bannerText(true), "Career Leading Players");
    EXPECT_EQ(SeasonLeadersScene::bannerText(false), "Career Leading Teams");
    curr_season.career_flag = 0;
    seasonViewing = 0;
}

// The header captions: the first at its column's left, the others at their
// right, the last 8 further left, clear of the scroll bar.
TEST_F(SeasonScreensTest, LeadersHeaderCaptionsStandAtTheirColumnsEdges) {
    atEveryDeviceClass([this] {
        runStates({MAINSTATE, SEASONLDRSTATE});
        SeasonLeadersScene* s = running<SeasonLeadersScene>();
        ASSERT_NE(s, nullptr);
        for (int category : {0, 6}) {
            s->playerCategory = category;
            // Each sortable column sorted in turn, its caption beside the arrow.
            for (int sorted = 0, columns = 1; sorted < columns; ++sorted) {
                SCOPED_TRACE(testing::Message()
                             << "category " << category << ", sorted " << sorted);
                s->sortColumn() = sorted;
                // The header buttons are rebuilt here, so they are gathered afresh on each pass
                // and never kept from the one before.
                s->addContent();
                std::vector<KvoFlexButton*> heads;
                columns = 0;
                for (KvoFlexButton* b : s->headerButtons)
                    if (b && b->getValueLabel()) {
                        heads.push_back(b);
                        columns += b->isEnabled();
                    }
                ASSERT_GT(heads.size(), 2u);
                for (size_t c = 0; c < heads.size(); ++c) {
                    SCOPED_TRACE(heads[c]->getValueLabel()->getString());
                    const float w = heads[c]->getContentSize().width;
                    const kv::Rect text = heads[c]->getValueLabel()->getBoundingBox();
                    // A caption ends 4 points inside its column. The last one ends 12 points
                    // inside, 4 and the 8 that clear the scroll bar.
                    const float right = w - scaled(4) - (c + 1 == heads.size() ? scaled(8) : 0);
                    if (c == 0)
                        EXPECT_NEAR(text.getMinX(), scaled(4), 0.5f);
                    else
                        EXPECT_NEAR(text.getMaxX(), right, 0.5f);
                }
                // Each caption whole and readable, clear of its neighbours,
                // its column's rule and the sort arrow.
                std::vector<std::string> faults = kvtest::unfitLabels();
                for (const std::string& l : kvtest::unreadableLabels()) faults.push_back(l);
                // The label checks cover the whole screen; only faults that begin with the quoted
                // text of a header caption are reported here.
                for (const std::string& l : faults)
                    for (KvoFlexButton* b : heads)
                        if (l.rfind(kvtest::quotedText(b->getValueLabel()->getString()), 0) == 0)
                            ADD_FAILURE() << l;
            }
        }
    });
}

// The digits' right edges of column `column` of the rows of `content`,
// with how many of its gains scored and how many did not.
struct LongestColumn {
    std::vector<float> edges;
    int scored = 0, plain = 0;
};
// Reads one column back from the built rows. Labels are ordered by their x position, so column is
// a zero-based index from the left, and every cell taken adds one edge and one to either scored or
// plain.
LongestColumn longestColumn(kv::Node* content, size_t column) {
    LongestColumn out;
    // This label is never shown; it only gives the width of a "T" in the small font.
    kv::Label* mark = kv::Label::createWithBMFont(smallFont, "T");
    if (!content || !mark) return out;
    for (kv::Node* row : content->getChildren()) {
        std::vector<kv::Label*> cells;
        for (kv::Node* n : row->getChildren())
            if (auto* l = dynamic_cast<kv::Label*>(n)) cells.push_back(l);
        if (cells.size() <= column) continue;
        std::sort(cells.begin(), cells.end(),
                  [](kv::Label* a, kv::Label* b) { return a->getPositionX() < b->getPositionX(); });
        const kv::Label* lng = cells[column];
        const std::string& text = lng->getString();
        // Captions and empty cells don't begin with a digit and are left out.
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) continue;
        const bool td = text.back() == 'T';
        (td ? out.scored : out.plain) += 1;
        const float right = lng->getBoundingBox().getMaxX();
        // For a scoring gain the width of the "T" is taken off at the label's own scale. With a
        // right edge at 200 and a "T" 6 wide at scale 0.5, the digits end at 197.
        out.edges.push_back(td ? right - mark->getContentSize().width * lng->getScaleX() : right);
    }
    return out;
}

// The longest gains of a column line up by their digits, "99T" as "52":
// a plain gain stands the width of the "T" short of the column's edge, on
// the leaders' and on a team's rushing table.
TEST_F(SeasonScreensTest, LongestGainsLineUpByTheirDigits) {
    runStates({MAINSTATE, SEASONLDRSTATE});
    SeasonLeadersScene* leaders = running<SeasonLeadersScene>();
    ASSERT_NE(leaders, nullptr);
    leaders->playerCategory = 1;  // rushing: "Lng" is the seventh column
    leaders->addContent();
    std::vector<std::pair<std::string, LongestColumn>> tables = {
        {"leaders", longestColumn(leaders->scrollContentNode, 6)}};
    // A team whose rushers' longest runs are of both kinds ("Long" the sixth column).
    for (int t = 0; t < 32 && tables.size() < 2; ++t) {
        selectedSeasonTeam = t;
        runStates({MAINSTATE, SEASONTEAMSTATE});
        SeasonTeamScene* team = running<SeasonTeamScene>();
        ASSERT_NE(team, nullptr);
        // Mode 2 is the players' view and category 1 its rushing table. Both are set directly, so
        // addContent must follow to build the rows from them.
        team->mode = 2;
        team->indStatsCategory = 1;
        team->addContent();
        const LongestColumn c = longestColumn(team->scrollContentNode, 5);
        if (c.scored > 0 && c.plain > 0) tables.push_back({"team", c});
    }
    // Fails when no team had both kinds, so the comparison below can't be passed over unnoticed.
    ASSERT_EQ(tables.size(), 2u);
    for (const auto& [what, c] : tables) {
        SCOPED_TRACE(what);
        EXPECT_GT(c.scored, 0);
        EXPECT_GT(c.plain, 0);
        for (float e : c.edges) EXPECT_NEAR(e, c.edges.front(), 0.5f);
    }
}

// The players banner's category button reads in the colour of the banner's
// title, the one the team's texts take on its button colour.
TEST_F(SeasonScreensTest, PlayersCategoryButtonReadsAsTheBannersTitle) {
    for (int t : {0, 9, 21}) {
        SCOPED_TRACE(t);
        selectedSeasonTeam = t;
        runStates({MAINSTATE, SEASONTEAMSTATE});
        SeasonTeamScene* team = running<SeasonTeamScene>();
        ASSERT_NE(team, nullptr);
        team->mode = 2;
        team->addContent();
        kv::Node* banner = team->getChildByName("bannerLayer");
        ASSERT_NE(banner, nullptr);
        auto* button = dynamic_cast<KvoFlexButton*>(banner->getChildByName("categoryButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getValueLabel(), nullptr);
        const kv::Label* title = nullptr;
        // The last label directly under the banner is taken as the title. The button's own label
        // is not among these, being held by the button.
        for (kv::Node* n : banner->getChildren())
            if (auto* l = dynamic_cast<kv::Label*>(n)) title = l;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(button->getValueLabel()->getColor(), title->getColor());
    }
}

// The hub's quarter-length button shows the length chosen in the dialog it opens.
TEST_F(SeasonScreensTest, QuarterLengthDialogRelabelsTheHubsButton) {
    runStates({MAINSTATE, SEASONMAINSTATE});
    const std::string before = quarterLengthString();
    ASSERT_TRUE(shows(before));
    tapText(before);
    // Stepping by one modulo 4 always gives another length, option 3 wrapping to 0, so the
    // button's text has to change.
    const int other = (qtrLengthOption() + 1) % 4;
    tapText(quarterLengthLabels[other]);
    tapText("OK");
    EXPECT_EQ(qtrLengthOption(), other);
    EXPECT_TRUE(shows(quarterLengthString())) << labelText();
    EXPECT_FALSE(shows(before));
}

// The first tap on a column sorts with direction 1 and the arrow down, a second tap turns it to -1
// and the arrow up. Moving to another column starts at 1 again.
TEST_F(SeasonScreensTest, SortingAColumnTwiceReversesIt) {
    runStates({MAINSTATE, SEASONLDRSTATE});
    SeasonLeadersScene* s = running<SeasonLeadersScene>();
    ASSERT_NE(s, nullptr);
    tapText("Yds");
    EXPECT_EQ(s->playerPassingColumn, 3);
    EXPECT_EQ(sortDirection, 1);
    EXPECT_NE(probe.find("categoriesHeader/3/sortDown"), nullptr);
    tapText("Yds");
    EXPECT_EQ(sortDirection, -1);
    EXPECT_NE(probe.find("categoriesHeader/3/sortUp"), nullptr);
    tapText("TDs");
    EXPECT_EQ(s->playerPassingColumn, 5);
    EXPECT_EQ(sortDirection, 1);
    tapText("Team Stats");
    EXPECT_TRUE(shows("Leading Teams"));
    EXPECT_EQ(s->playerPassingColumn, 5) << "each table keeps its column";
}

// A new single season at week 0 with short quarters and a primary team.
TEST_F(SeasonScreensTest, SimRestOfWeekLeavesThePrimaryTeamsGame) {
    curr_season.career_flag = 0;
    ASSERT_EQ(createSeasonFile(0, 1), 1);
    curr_season.qtr_length_option = 3;
    // The primary team hosts its game, the first and another visitor's games
    // are in progress: only the other one's save goes.
    int visitor = 0;
    // Entries outside 1 to 32 are passed over, as they name no host. The search has no upper bound
    // and relies on the week having at least two games.
    while (curr_season.schedule[0][visitor].opponent <= 0 ||
           curr_season.schedule[0][visitor].opponent > 32)
        ++visitor;
    const int primary = curr_season.schedule[0][visitor].opponent - 1;
    int other = visitor + 1;
    while (curr_season.schedule[0][other].opponent <= 0 ||
           curr_season.schedule[0][other].opponent > 32)
        ++other;
    curr_season.primary_team = static_cast<int8_t>(primary);
    // The season, with its primary team set, is saved before the two games in progress are stored
    // beside it.
    ASSERT_EQ(actuallySaveSeason(), 1);
    for (int away : {visitor, other}) {
        game.season_game = 1;
        game.week = 0;
        game.save_slot = -1;
        // Index 0 of team_idx is the home side and index 1 the visitor, matching a schedule entry,
        // where the visitor's record names its host.
        game.team_idx[0] = static_cast<int16_t>(curr_season.schedule[0][away].opponent - 1);
        game.team_idx[1] = static_cast<int16_t>(away);
        ASSERT_EQ(saveCurrentGame(0), 1);
        ASSERT_EQ(seasonGameExistsForTeamAndWeek(away, 0), 1);
    }
    openWeek(0);
    ASSERT_TRUE(shows("TODAY'S GAMES (Week 1)"));
    EXPECT_TRUE(shows("Sim*") || shows("Sim"));
    tapText("Sim Rest of This Week");
    EXPECT_NE(probe.find("simLayer"), nullptr);
    // The worker plays on real time; the screen polls on the virtual clock.
    for (int i = 0; i < 12000 && simulatingWeekThread.load() != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        probe.runFrames(1);
    }
    // The worker's end is seen by the screen only when it next polls, so some frames are run
    // before simLayer is expected to be gone.
    probe.runFrames(10);
    ASSERT_EQ(simulatingWeekThread.load(), 0);
    EXPECT_EQ(probe.find("simLayer"), nullptr);
    int unplayed = 0;
    for (int t = 0; t < 32; ++t) {
        const new_opp_s& s = curr_season.schedule[0][t];
        if (s.opponent <= 0 || s.opponent > 32) continue;
        // Holds for the one entry in which the primary team is visitor or host; that game must
        // stay unplayed and all the others must be played.
        const bool mine = t == primary || s.opponent - 1 == primary;
        EXPECT_EQ(s.played != 0, !mine) << t;
        unplayed += s.played == 0;
    }
    EXPECT_EQ(unplayed, 1);
    // The save was checked by its visitor when it was made and is looked up by its host here, so
    // either side must find it.
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(primary, 0), 1);
    EXPECT_EQ(seasonGameExistsForTeamAndWeek(other, 0), 0);
    // One game is still open, so the week must not have moved on.
    EXPECT_EQ(curr_season.week, 0);
    EXPECT_TRUE(shows("Sim Rest of This Week"));
    EXPECT_TRUE(shows("Play*"));  // its game still in progress
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

// A fresh single season in memory (week 0) with short quarters.
class FreshSeasonTest : public ScreenFixture {
  protected:
    // The season is created after the launch and so replaces what the fixture loaded. The short
    // quarters are set after createSeasonFile and saved again, which keeps the file and the season
    // in memory alike.
    void SetUp() override {
        ScreenFixture::SetUp();
        register_season_screens(scene_registry());
        curr_season.career_flag = 0;
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        curr_season.qtr_length_option = 3;
        ASSERT_EQ(actuallySaveSeason(), 1);
    }
    void TearDown() override {
        joinAllSimulationWorkers();
        ScreenFixture::TearDown();
    }
    // Gives up after about two minutes without reporting it, so a test that needs the worker
    // finished has to check simulationRunning itself. With no worker running it only runs the last
    // ten frames.
    void waitForWorker() {
        for (int i = 0; i < 12000 && simulationRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            probe.runFrames(1);
        }
        probe.runFrames(10);
    }
    // Counts games and not teams, because only the visitor's entry has an opponent from 1 to 32.
    int unplayed(int week) {
        int n = 0;
        for (int t = 0; t < 32; ++t) {
            const new_opp_s& s = curr_season.schedule[week][t];
            n += s.opponent > 0 && s.opponent <= 32 && !s.played;
        }
        return n;
    }
};

TEST_F(FreshSeasonTest, NewSeasonOnAFreshSeasonOpensTheDialogAtOnce) {
    runStates({MAINSTATE, SEASONMAINSTATE});
    EXPECT_TRUE(shows("None"));
    EXPECT_TRUE(shows("Week 1"));
    tapText("New Season");
    // Nothing has been played yet, so the question that guards a season under way is skipped.
    EXPECT_FALSE(shows("Start a New Season?"));
    EXPECT_TRUE(shows("Clear Current Season"));
    // A week other than 0 is set first, so that the reset to 0 can be seen.
    weekViewing = 5;
    tapText("Clear Current Season");
    EXPECT_EQ(weekViewing, 0);
    EXPECT_EQ(curr_season.week, 0);
}

TEST_F(FreshSeasonTest, SimOtherTeamsLeavesTheSelectedTeamsGame) {
    // The team must have a game in week 0, or there would be none left waiting for it.
    int t = 0;
    while (curr_season.schedule[0][t].opponent == 40) ++t;
    selectedSeasonTeam = t;
    runStates({MAINSTATE, SEASONRECSTATE, SEASONTEAMSTATE});
    tapText("Sim Other Teams for Week 1");
    waitForWorker();
    ASSERT_FALSE(simulationRunning());
    // Only the selected team's game is left: the worker played all the others of the week.
    EXPECT_EQ(unplayed(0), 1);
    EXPECT_FALSE(curr_season.schedule[0][t].played);
    EXPECT_TRUE(shows("Other teams have played, waiting on you!"));
    EXPECT_NE(running<SeasonTeamScene>(), nullptr);
}

TEST_F(FreshSeasonTest, SimOtherTeamsInAPlayoffWeekPlaysNothing) {
    simulateSeason(0);
    // The simulated weeks don't count until the current week is worked out again; this call brings
    // it to 17, the first playoff round.
    determineScheduleWeek(1);
    ASSERT_EQ(curr_season.week, 17);
    const int before = unplayed(17);
    // With no open game before the tap, the equal count after it would prove nothing.
    ASSERT_GT(before, 0);
    int t = 0;
    while (!opp_has_game(curr_season.schedule[17][t].opponent)) ++t;
    selectedSeasonTeam = t;
    runStates({MAINSTATE, SEASONRECSTATE, SEASONTEAMSTATE});
    tapText("Sim Other Teams for This Week");
    waitForWorker();
    EXPECT_EQ(unplayed(17), before);
    EXPECT_EQ(probe.find("simLayer"), nullptr);
    EXPECT_TRUE(shows("Sim Other Teams for This Week"));
}

}  // namespace
}  // namespace kvtest
