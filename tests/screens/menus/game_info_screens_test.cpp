// The screens that close a game: the summary's sentences, the statistics
// against the simulator's totals, the drives list and the achievements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "dispatch/computer_game.h"
#include "dispatch/state_machine.h"
#include "records/game_record.h"
#include "screens/menus/drives_list_scene.h"
#include "screens/menus/game_achievements_scene.h"
#include "screens/menus/game_summary_scene.h"
#include "screens/menus/stats_scene.h"
#include "support/json.h"
#include "support/layout_checks.h"
#include "support/screen_fixture.h"
#include "ui/colors.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/label_fit.h"

namespace kvtest {
namespace {

// Writes scores, players, drives and saves straight into the global game and team records, opens
// the closing screens over them, and checks both the static text builders and what is drawn. A
// test fills the records first, then hands runStates a state stack whose last entry is the screen
// on top; the entries below are where Back and Home land. The statistics' chosen view and category
// are static, so they outlive a screen: tests set them before opening it and put them back to 0
// afterwards. One test also runs the simulator as a separate program and compares its totals with
// the same game played in this process.
class GameInfoScreensTest : public ScreenFixture {
  protected:
    // Expected sentences are built from the names now in the team records, so the cases do not
    // depend on which teams the fixture loads. The "wins 14-10!" headline is checked against the
    // plain field text instead, without capitalizing.
    std::string cap(int side) { return capitalizeString(field_text(team[side].h.name)); }
    // Sets the totals and the quarter only; the points by quarter stay as they were, so a test for
    // a comeback must write those itself. Quarter 4 stands for a game that ended in regulation
    // time and 5 for one that went to overtime.
    void score(int home, int visitor, int quarter = 4) {
        game.stats[0].own.points = home;
        game.stats[1].own.points = visitor;
        game.quarter = static_cast<int16_t>(quarter);
    }
};

// Covers the summary's static text builders without opening a screen, as they read the global
// records directly.
TEST_F(GameInfoScreensTest, SummarySentenceForEachKindOfGame) {
    const std::string H = cap(0), V = cap(1);
    struct Case {
        int home, visitor, quarter;
        std::string sentence;
    };
    // The wording follows both margin and total. Margins of 35 and 28 give a laugher and a blow
    // out, 15 gives "whipped" and 10 "got by". 42-38 and 20-16 both differ by 4, but the 80 points
    // of the first make it a shoot out. Likewise 31-30 and 17-16 differ by 1, yet only the
    // low-scoring game is "squeaked by". A tie names the visitor first.
    const Case cases[] = {
        {42, 7, 4, "In a laugher, " + H + " routed " + V},
        {35, 7, 4, "In a blow out, " + H + " routed " + V},
        {24, 24, 4, "In a tight struggle, " + V + " tied " + H},
        {42, 38, 4, "In a wild shoot out, " + H + " prevailed over " + V},
        {31, 30, 4, "In a tight struggle, " + H + " prevailed over " + V},
        {17, 16, 4, "In a tight struggle, " + H + " squeaked by " + V},
        {20, 16, 4, "In a tight struggle, " + H + " edged " + V},
        {27, 17, 4, "In a strong effort, " + H + " got by " + V},
        {35, 20, 4, "In a strong effort, " + H + " whipped " + V},
        {20, 23, 5, "In Overtime, " + V + " edged " + H},
        {17, 17, 5, "After Overtime, " + V + " tied " + H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        score(c.home, c.visitor, c.quarter);
        EXPECT_EQ(GameSummaryScene::legacySentence(), c.sentence);
    }
    // The default quarter matters here: the last case left the game in quarter 5, and this call
    // puts it back to 4.
    score(24, 24);
    EXPECT_EQ(GameSummaryScene::resultLine(), H + " and " + V + " play to a tie");
    EXPECT_EQ(GameSummaryScene::resultTitle(), "Game ends in a tie!");
    // A visitor win from behind after three quarters, and one from a tie.
    score(20, 23);
    // Home now leads 14-0 after three quarters and loses 20-23, which makes the visitor's win a
    // comeback. The quarters need not add up to the final score for this check. Clearing the 14
    // below leaves the quarters level, and the same final score is then a plain win.
    game.stats[0].own.qtr_points[0] = 14;
    EXPECT_EQ(GameSummaryScene::resultLine(), V + " comes from behind to win");
    game.stats[0].own.qtr_points[0] = 0;
    EXPECT_EQ(GameSummaryScene::resultLine(), V + " wins");
    // The place line is put together from these fields: week 20 of a season game gives the
    // championship title, and precipitation 3 gives the word Snow.
    game.season_game = 1, game.week = 20, game.precipitation = 3;
    EXPECT_EQ(GameSummaryScene::placeLine(), "- KVO Championship, Snow");
}

// A game whose end cannot be saved shows its summary and says so; the files
// are as before the end, the last save of the game kept.
TEST_F(GameInfoScreensTest, SummaryOfAGameWhoseEndWasNotSavedSaysSo) {
    score(14, 10);
    game.save_slot = -1;
    ASSERT_EQ(saveCurrentGame(0), 1);  // the save made before the last play
    const std::string saves = writablePath(savedGamesFileName(kSavesExhibition));
    // Read after the good save and before the failing one, so the later comparison shows that the
    // failed ending did not touch the saved game.
    const std::vector<uint8_t> before = read_bytes(saves);
    // The fault has to be armed between the two saves. Any earlier and the first save would meet
    // it; any later and the ending, which runs inside runStates, would already have been written.
    setWriteFault(1, WriteFault::kNoSpace);
    runStates({KOSTATE, MAINSTATE, ENDSTATE});
    ASSERT_NE(running<GameSummaryScene>(), nullptr);
    EXPECT_TRUE(shows("Game Not Saved"));
    EXPECT_EQ(read_bytes(saves), before);
    // The comparison of the saves' bytes does not cover the journal, which is a file of its own,
    // so its absence is checked separately.
    EXPECT_FALSE(fileExists("writeJournal"));
}

// Walks the whole way out: Stats and Achievements each open above the summary and Back returns to
// it, while Home first asks about saving. Declining the save drops to the main menu state that
// lies below the summary in the stack.
TEST_F(GameInfoScreensTest, SummaryLeavesAnExhibitionThroughTheSaveQuestion) {
    score(14, 10);
    runStates({KOSTATE, MAINSTATE, FINAL_SUMMARY_STATE});
    ASSERT_NE(running<GameSummaryScene>(), nullptr);
    EXPECT_TRUE(shows(field_text(team[0].h.name) + " wins 14-10!"));
    for (const char* t : {"Stats", "Drives", "Scout", "Achievements", "Home"})
        EXPECT_NE(probe.findByText(t), nullptr) << t;
    tapText("Stats");
    EXPECT_EQ(top(), GAMESTATSTATE);
    EXPECT_TRUE(shows("FINAL GAME STATS"));
    tapText("Back");
    EXPECT_EQ(top(), FINAL_SUMMARY_STATE);
    tapText("Achievements");
    EXPECT_EQ(top(), POSTGAME_ACHIEVEMENTS_STATE);
    tapText("Back");
    tapText("Home");
    EXPECT_TRUE(shows("Save Game for Later viewing?"));
    tapText("No thanks");
    EXPECT_EQ(top(), MAINSTATE);
}

TEST_F(GameInfoScreensTest, StatisticsAgreeWithTheSimulatorForTheSameSeed) {
    // The simulator runs as its own process and prints JSON. Its seed and both team numbers must
    // equal the options set below, or the two games would differ and none of the totals could be
    // compared.
    const CommandResult sim = run_command((bin_dir() / "kelvorant-sim").string() +
                                          " game --seed 4242 --home 5 --visitor 12");
    ASSERT_EQ(sim.status, 0) << sim.out;
    const Json doc = parse_json(sim.out);
    computer_game_options_s o;
    o.seed = 4242, o.home = 5, o.visitor = 12;
    ASSERT_TRUE(play_computer_game(o, nullptr).finished);
    // The stack is rebuilt by hand, summary below statistics, so that the Back presses at the end
    // of the test have a state to return to.
    initStates();
    push(FINAL_SUMMARY_STATE);
    push(GAMESTATSTATE);
    // View 0 is the comparison of both teams. It is chosen before the scene is built, because the
    // scene takes its view from this static.
    StatsScene::statsTeam = 0;
    runSceneWithID(top());
    probe.runFrames(2);
    const std::vector<StatsScene::ComparisonRow> rows = StatsScene::comparisonRows();
    // Looks a row up by its caption. A caption that is missing yields an empty row, so the
    // comparison fails with empty text in the message and the remaining checks still run.
    auto row = [&](const std::string& caption) {
        for (const auto& r : rows)
            if (r.caption == caption) return r;
        return StatsScene::ComparisonRow{};
    };
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const Json& t = doc["totals"][side == 0 ? "home" : "visitor"];
        auto n = [&](const char* k) { return static_cast<int>(t[k].integer()); };
        auto text = [&](const std::string& caption) {
            const auto r = row(caption);
            return side == 0 ? r.home : r.visitor;
        };
        // The cell holds the total followed by its parts, in the form "0 (0/0/0)". Cutting at the
        // first blank leaves the total, the only part compared here.
        EXPECT_EQ(text("First Downs (Run/Pass/Pen)")
                      .substr(0, text("First Downs (Run/Pass/Pen)").find(' ')),
                  std::to_string(n("first_downs")));
        EXPECT_EQ(text("Rushes - Yards"),
                  std::to_string(n("rush_att")) + " - " + std::to_string(n("rush_yds")));
        EXPECT_EQ(text("Passing Yards"), std::to_string(n("pass_yds")));
        EXPECT_EQ(text("Comp-Att-Int"), std::to_string(n("pass_comp")) + "-" +
                                            std::to_string(n("pass_att")) + "-" +
                                            std::to_string(n("interceptions")));
        // Only the count before the first '-' is compared; the yards lost that follow it are left
        // out. The punts row below is cut the same way, so its average is not compared either.
        EXPECT_EQ(text("Sacked - Yards Lost").substr(0, text("Sacked - Yards Lost").find('-')),
                  std::to_string(n("sacks")));
        EXPECT_EQ(text("Penalties / Yards"),
                  std::to_string(n("penalties")) + "-" + std::to_string(n("penalty_yds")));
        EXPECT_EQ(text("Fieldgoals Made / Att"),
                  std::to_string(n("fg_made")) + "-" + std::to_string(n("fg_att")));
        EXPECT_EQ(text("Punts / Average").substr(0, text("Punts / Average").find('-')),
                  std::to_string(n("punts")));
        const int top_s = n("possession_seconds");
        char buf[16];
        // Minutes are not padded but seconds are, so 1805 seconds must read "30:05".
        std::snprintf(buf, sizeof buf, "%d:%02d", top_s / 60, top_s % 60);
        EXPECT_EQ(text("Time Of Possession"), buf);
        const std::string abbr = field_text(team[side].h.abbr);
        EXPECT_TRUE(shows(abbr + " " +
                          std::to_string(doc[side == 0 ? "home" : "visitor"]["score"].integer())));
        // The team view: the passers' completions add up to the team's.
        StatsScene::Table passing = StatsScene::categoryTable(0, side);
        int completions = 0;
        // Column 1 holds the completions here and the attempts in the rushing table below. The
        // cells are text padded with blanks, which atoi skips.
        for (const auto& cells : passing.rows) completions += std::atoi(cells[1].c_str());
        EXPECT_EQ(completions, n("pass_comp"));
        StatsScene::Table rushing = StatsScene::categoryTable(1, side);
        int rushes = 0;
        for (const auto& cells : rushing.rows) rushes += std::atoi(cells[1].c_str());
        // Looser than the passing check: the players' rushes may add up to fewer than the team's,
        // but not to more.
        EXPECT_LE(rushes, n("rush_att"));
    }
    // The table shows the comparison title of a finished game, and Back acts once.
    EXPECT_TRUE(shows("FINAL GAME STATS"));
    StatsScene* s = running<StatsScene>();
    ASSERT_NE(s, nullptr);
    // The handler is called directly so that it can be called twice on the same scene. The first
    // call uncovers the summary; if the second acted as well, it would take the summary off the
    // stack too, and the last check would fail.
    s->tapBackButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(top(), FINAL_SUMMARY_STATE);
    s->tapBackButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(top(), FINAL_SUMMARY_STATE);
}

TEST_F(GameInfoScreensTest, StatisticsTabsCategoriesAndTitles) {
    StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
    // A game in progress, so the titles must come from the state that opened the screen, half time
    // or the two minute warning, and not read as final.
    game.clock = 900, game.quarter = 3, game.level = 0;
    runStates({OCSTATE, HALFSTATE});
    EXPECT_TRUE(shows("HALF TIME STATS"));
    runStates({OCSTATE, TWOMINSTATE});
    EXPECT_TRUE(shows("TWO MINUTE WARNING"));
    // Every value is zero before a play, and nothing leads.
    for (const auto& r : StatsScene::comparisonRows()) EXPECT_EQ(r.leader, -1) << r.caption;
    // These are the first downs and the punts of a game without plays. The second shows that an
    // average over no punts is printed as 0.0.
    EXPECT_TRUE(shows("0 (0/0/0)"));
    EXPECT_TRUE(shows("0-0.0"));
    // The visitor's players, then the Defense category through the menu.
    tapText(StatsScene::teamButtonLabel(1));
    EXPECT_EQ(StatsScene::statsTeam, 1);
    EXPECT_TRUE(shows("Passer"));
    tapText("Passing");
    // The layer with this name exists only while the category menu is open: tapping the current
    // category's caption opens it, and choosing an entry changes the category and closes it.
    ASSERT_NE(probe.find("dialogTouchLayer"), nullptr);
    tapText("Defense");
    EXPECT_EQ(probe.find("dialogTouchLayer"), nullptr);
    EXPECT_EQ(StatsScene::statsCategory, 4);
    EXPECT_TRUE(shows("Defender"));
    // Kicker points: 3 per field goal and 1 per extra point.
    game.stats[1].player[30].fg_made = 2, game.stats[1].player[30].xp_made = 3;
    // Two field goals and three extra points make 2 * 3 + 3 * 1 = 9, which stands in the table's
    // last column.
    EXPECT_EQ(StatsScene::categoryTable(5, 1).rows[0].back(), "9");
    // Averages and longest plays.
    playerFullStats_s& hb = game.stats[1].player[2];
    // 7 yards in 3 rushes is 2.33, shown as 2.3. The longest run is stored with 100 added as a
    // mark: 145 is shown as 45 with a T behind it. Both cells are padded on the left to eight
    // characters, and the expected texts include those blanks.
    hb.rush_att = 3, hb.rush_yds = 7, hb.rush_long = 145;
    const auto rushing = StatsScene::categoryTable(1, 1);
    ASSERT_FALSE(rushing.rows.empty());
    EXPECT_EQ(rushing.rows[0][3], "     2.3");
    EXPECT_EQ(rushing.rows[0][5], "     45T");
    hb.rush_yds = -2;
    // -2 yards in 3 rushes is -0.67, which rounds to -0.7; cutting off the digits would give -0.6.
    EXPECT_EQ(StatsScene::categoryTable(1, 1).rows[0][3], "    -0.7");
    // A name slot outside the roster shows the fallback name.
    hb.name_ref = 999;
    EXPECT_NE(StatsScene::categoryTable(1, 1).rows[0][0].find("Unknown"), std::string::npos);
    // An unknown category builds the banner and an empty table.
    StatsScene::statsCategory = 12;
    // Category 12 lies outside the nine that exist, 0 to 8. The screen must still open, so the
    // value is set before the scene is built.
    runStates({OCSTATE, GAMESTATSTATE});
    EXPECT_TRUE(shows("UNK"));
    StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
}

// A small loss keeps its '-' before a whole part of 0 in the passing,
// rushing and receiving averages; the punter's average has no such rule.
TEST_F(GameInfoScreensTest, SmallNegativeAveragesKeepTheirSign) {
    // Each case names the player block to fill, the two fields to write through member pointers,
    // and the table column that holds the average. -1 in 30 is -0.03 and prints as -0.0, while -1
    // in 11 is -0.09 and prints as -0.1. The punting case has the same -1 in 30 but expects a
    // plain 0.0.
    const struct {
        const char* name;
        int category, column, block;
        int32_t playerFullStats_s::*count;
        int32_t playerFullStats_s::*yards;
        int n, yds;
        const char* text;
    } kCases[] = {
        {"rushing -1 in 30", 1, 3, 2, &playerFullStats_s::rush_att, &playerFullStats_s::rush_yds,
         30, -1, "    -0.0"},
        {"rushing -1 in 11", 1, 3, 2, &playerFullStats_s::rush_att, &playerFullStats_s::rush_yds,
         11, -1, "    -0.1"},
        {"rushing -4 in 5", 1, 3, 2, &playerFullStats_s::rush_att, &playerFullStats_s::rush_yds, 5,
         -4, "    -0.8"},
        {"rushing -14 in 10", 1, 3, 2, &playerFullStats_s::rush_att, &playerFullStats_s::rush_yds,
         10, -14, "    -1.4"},
        {"receiving -1 in 30", 2, 3, 2, &playerFullStats_s::rec, &playerFullStats_s::rec_yds, 30,
         -1, "    -0.0"},
        {"passing -1 in 30", 0, 5, 0, &playerFullStats_s::pass_att, &playerFullStats_s::pass_yds,
         30, -1, "    -0.0"},
        {"punting -1 in 30", 6, 4, 31, &playerFullStats_s::punts, &playerFullStats_s::punt_yds, 30,
         -1, "     0.0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        playerFullStats_s& p = game.stats[1].player[c.block];
        // Several cases use the same player block, so the record is put back after each one;
        // otherwise the rushing numbers would still be there when the receiving case runs.
        const playerFullStats_s saved = p;
        p.*c.count = c.n;
        p.*c.yards = c.yds;
        const StatsScene::Table t = StatsScene::categoryTable(c.category, 1);
        bool found = false;
        // The text is looked for in every row, so the check does not depend on where the table
        // places the player. at() throws if the column does not exist, which fails the test.
        for (const auto& row : t.rows) found = found || row.at(c.column) == c.text;
        EXPECT_TRUE(found);
        p = saved;
    }
}

// Each category's builder draws that category's table and makes it the one
// the screen shows again.
TEST_F(GameInfoScreensTest, EachCategoryBuilderShowsItsTable) {
    using Builder = void (StatsScene::*)(kv::Ref*, kv::Control::EventType);
    // Last to first, so that each builder moves off the one before.
    const struct {
        int category;
        // The builders have the signature of touch handlers, so the test calls them as a tap
        // would, through a member pointer and with no sender.
        Builder build;
    } kBuilders[] = {
        {8, &StatsScene::tapPret},      {7, &StatsScene::tapKret},    {6, &StatsScene::tapPunting},
        {5, &StatsScene::tapKicking},   {4, &StatsScene::tapDefense}, {3, &StatsScene::tapTotal},
        {2, &StatsScene::tapReceiving}, {1, &StatsScene::tapRushing}, {0, &StatsScene::tapPassing}};
    // View 2 is the home team, which is why the expected tables below are asked for side 0. The
    // category starts at 0 and the first builder shows 8, so even the first call has to change it.
    StatsScene::statsTeam = 2, StatsScene::statsCategory = 0;
    runStates({OCSTATE, GAMESTATSTATE});
    StatsScene* s = running<StatsScene>();
    ASSERT_NE(s, nullptr);
    for (const auto& b : kBuilders) {
        SCOPED_TRACE(b.category);
        (s->*b.build)(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(StatsScene::statsCategory, b.category);
        const StatsScene::Table t = StatsScene::categoryTable(b.category, 0);
        // The first and last captions stand for the whole heading: both must be drawn after the
        // builder has replaced the previous table.
        EXPECT_TRUE(shows(t.captions.front()));
        EXPECT_TRUE(shows(t.captions.back()));
    }
    StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
}

// The category menu marks the current category: selected, in the side's
// label colour; the other captions keep the side's button colour.
TEST_F(GameInfoScreensTest, CategoryMenuShowsTheCurrentCategoryInTheLabelColour) {
    for (int view : {1, 2}) {
        SCOPED_TRACE(view);
        // Views and sides are numbered differently: view 1 is the visitor, side 1, and view 2 is
        // the home team, side 0. Colours are looked up by side.
        const int side = view == 1 ? 1 : 0;
        StatsScene::statsTeam = view, StatsScene::statsCategory = 2;
        runStates({OCSTATE, GAMESTATSTATE});
        // The button that opens the menu carries the current category's caption, and category 2 is
        // Receiving.
        tapText("Receiving");
        kv::Node* menu = probe.find("dialogTouchLayer/statsCategoriesMenu");
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 9; ++i) {
            // The menu's entries are found by name, "0" to "8", each name being the number of its
            // category.
            auto* b = dynamic_cast<KvoFlexButton*>(menu->getChildByName(std::to_string(i)));
            ASSERT_NE(b, nullptr);
            const kv::Color3B want = i == 2 ? labelColorForTeam(side) : buttonColorForTeam(side);
            const kv::Color3B got = b->getValueLabel()->getColor();
            EXPECT_EQ(b->isSelected(), i == 2) << i;
            EXPECT_TRUE(got == want)
                << i << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
        }
    }
    StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
}

// Where a cell's text is inked: its box without the blanks that pad it.
kv::Rect inked(kv::Label* l) {
    // Number cells are padded with blanks, as in "     2.3", so their full boxes can overlap where
    // no character does. Comparing only the inked part avoids such false alarms.
    const std::string& t = l->getString();
    const size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    const kv::Rect box = l->getWorldBoundingBox();
    // A cell of blanks has no ink; it is reduced to an empty box at its left edge.
    if (b == std::string::npos) return kv::Rect(box.getMinX(), box.getMinY(), 0, 0);
    // Measures a piece of the text with a new label in the same font, then applies the scale at
    // which the original is drawn. If the original is 80 wide but drawn 40 wide, a piece measuring
    // 30 counts as 15. A label that cannot be made counts as 0.
    auto width = [&](const std::string& part) {
        kv::Label* m = kv::Label::createWithBMFont(l->getBMFontFilePath(), part);
        return m ? m->getContentSize().width * box.size.width / l->getContentSize().width : 0;
    };
    const float lead = b > 0 ? width(t.substr(0, b)) : 0;
    return kv::Rect(box.getMinX() + lead, box.getMinY(), width(t.substr(b, e - b + 1)),
                    box.size.height);
}

// The statistics of a whole game at every class: the comparison's last rows
// and every table's rows can be scrolled above the tab bar, every column
// lies inside the screen, no name runs into the first number, and every
// text (the team tabs' captions among them) is drawn at a readable size.
TEST_F(GameInfoScreensTest, StatisticsFitEveryClass) {
    for (auto [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        launchAtClass(w, h);
        computer_game_options_s o;
        o.seed = 4242, o.home = 5, o.visitor = 12;
        ASSERT_TRUE(play_computer_game(o, nullptr).finished);
        StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
        runStates({FINAL_SUMMARY_STATE, GAMESTATSTATE});
        for (const auto& r : StatsScene::comparisonRows()) {
            SCOPED_TRACE(r.caption);
            kv::Node* l = probe.findByText(r.caption);
            ASSERT_NE(l, nullptr);
            ASSERT_TRUE(probe.scrollTo(l)) << probe.error();
            kv::Vec2 at;
            // An empty answer means that a tap would reach the label. The captions are not
            // buttons; the question is asked because a label still covered after scrolling, by the
            // tab bar for example, would give a reason here.
            EXPECT_EQ(probe.whyNotTappable(l, at), "");
        }
        for (const std::string& l : unreadableLabels()) ADD_FAILURE() << l;
        for (int side : {1, 2}) {
            for (int category = 0; category < 9; ++category) {
                SCOPED_TRACE(testing::Message() << "side " << side << " category " << category);
                StatsScene::statsTeam = side, StatsScene::statsCategory = category;
                // The screen is opened anew for each side and category, since both are read from
                // the statics set just above.
                runStates({FINAL_SUMMARY_STATE, GAMESTATSTATE});
                kv::Node* table = probe.find("contentNode/tableBackground");
                ASSERT_NE(table, nullptr);
                // Walks down the table and compares only labels with the same parent. The test
                // looks at horizontal extent alone, so cells of different rows, which share their
                // columns, would seem to collide if they were compared.
                std::function<void(kv::Node*)> rows = [&](kv::Node* n) {
                    std::vector<kv::Rect> cells;
                    for (kv::Node* c : n->getChildren())
                        if (auto* l = dynamic_cast<kv::Label*>(c)) {
                            const kv::Rect r = inked(l);
                            EXPECT_LE(r.getMaxX(), float(w) + 0.5f) << l->getString();
                            for (const kv::Rect& o : cells)
                                EXPECT_TRUE(r.getMaxX() <= o.getMinX() + 0.5f ||
                                            o.getMaxX() <= r.getMinX() + 0.5f)
                                    << "\"" << l->getString() << "\" runs into another cell";
                            // Added only after its own comparison, so a cell is not compared with
                            // itself and each pair is checked once.
                            cells.push_back(r);
                        }
                    for (kv::Node* c : n->getChildren()) rows(c);
                };
                rows(table);
                // The last row can be brought above the tab bar.
                if (kv::Node* list = probe.find("contentNode/tableBackground/rowsView")) {
                    auto* view = dynamic_cast<kv::ScrollView*>(list);
                    ASSERT_NE(view, nullptr);
                    const auto& kids = view->getContainer()->getChildren();
                    // A category in which nobody has numbers may have no rows, and then there is
                    // nothing to scroll to.
                    if (!kids.empty()) {
                        ASSERT_TRUE(probe.scrollTo(kids.back())) << probe.error();
                        kv::Vec2 at;
                        EXPECT_EQ(probe.whyNotTappable(kids.back(), at), "");
                    }
                }
                for (const std::string& l : unreadableLabels()) ADD_FAILURE() << l;
            }
        }
    }
    StatsScene::statsTeam = 0, StatsScene::statsCategory = 0;
}

// The statistics' tab bar at every class: the two teams' names are drawn
// whole and at one size, near the game tab's, in tabs that keep apart from
// each other and the back button; names that fit their quarters leave the
// game's tab in the middle.
TEST_F(GameInfoScreensTest, StatisticsTeamTabsShowBothNamesAtOneSize) {
    // Long names on both sides, a long name beside a very short one, and two short ones. Only the
    // last pair fits its quarters, so only there must the game's tab sit in the middle.
    const struct {
        const char *visitor, *home;
        bool centred;
    } kPairs[] = {
        {"Thornwick Marshals", "Marrowgate Moonrakers", false},
        {"Canyonvale Frontiersmen", "Wrenfield Lamplighters", false},
        {"Wrenfield Lamplighters", "Ox", false},
        {"Elk", "Ox", true},
    };
    for (auto [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        launchAtClass(w, h);
        for (const auto& p : kPairs) {
            SCOPED_TRACE(testing::Message()
                         << w << "x" << h << " " << p.visitor << " at " << p.home);
            // Bounded by the field's own size, so a longer name would be cut and still end in a
            // zero. Side 1 is the visitor.
            std::snprintf(team[1].h.name, sizeof team[1].h.name, "%s", p.visitor);
            std::snprintf(team[0].h.name, sizeof team[0].h.name, "%s", p.home);
            StatsScene::statsTeam = 0;
            runStates({OCSTATE, GAMESTATSTATE});
            kv::Node* bar = probe.find("tabLayer");
            ASSERT_NE(bar, nullptr);
            std::vector<kv::Rect> tabs;
            for (kv::Node* n : bar->getChildren())
                if (dynamic_cast<KvoFlexButton*>(n)) tabs.push_back(n->getWorldBoundingBox());
            for (size_t i = 0; i < tabs.size(); ++i) {
                EXPECT_GE(tabs[i].getMinX(), -0.5f);
                EXPECT_LE(tabs[i].getMaxX(), float(w) + 0.5f);
                for (size_t j = i + 1; j < tabs.size(); ++j)
                    EXPECT_TRUE(tabs[i].getMaxX() <= tabs[j].getMinX() + 1 ||
                                tabs[j].getMaxX() <= tabs[i].getMinX() + 1)
                        << "tabs " << i << " and " << j << " overlap";
            }
            // Index 0 is the game's tab, 1 the visitor's and 2 the home team's, the same numbers
            // that name the buttons and select the view.
            float drawn[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) {
                auto* b = dynamic_cast<KvoFlexButton*>(bar->getChildByName(std::to_string(i)));
                ASSERT_NE(b, nullptr);
                kv::Label* l = b->getValueLabel();
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->getString(), StatsScene::teamButtonLabel(i));
                const kv::Rect box = l->getWorldBoundingBox(), tab = b->getWorldBoundingBox();
                EXPECT_GE(box.getMinX(), tab.getMinX()) << l->getString();
                EXPECT_LE(box.getMaxX(), tab.getMaxX()) << l->getString();
                drawn[i] = drawnLineHeight(l);
            }
            // Both limits scale with the game tab's text. If that is drawn 40 high, the two names
            // may differ by at most 0.4 and neither may be lower than 34.
            EXPECT_NEAR(drawn[1], drawn[2], 0.01f * drawn[0]);
            EXPECT_GE(std::min(drawn[1], drawn[2]), 0.85f * drawn[0]);
            if (p.centred) {
                EXPECT_NEAR(bar->getChildByName("0")->getWorldBoundingBox().getMidX(), w / 2.0f, 1);
            }
        }
    }
    StatsScene::statsTeam = 0;
}

// Builds drive records by hand, so the list can be tested without playing a game.
class DrivesListTest : public GameInfoScreensTest {
  protected:
    // Appends one drive and returns it, so that a test can change single fields afterwards. As
    // used here, how 3 is a touchdown, 4 a field goal and 14 an interception; kind 1 is a run and
    // 2 a pass; try result 4 is a good kick, 3 a two-point success and 0 a failure; try kind 3 is
    // a kick and 2 a pass. The count is used as the index, so tests set it to 0 before the first
    // call.
    drive_s& add(int quarter, int how, int kind, int try_result, int try_kind) {
        drive_s& d = game.drives[game.drive_count++];
        std::memset(&d, 0, sizeof d);
        d.side = 0, d.how_ended = static_cast<int8_t>(how),
        d.scoring_kind = static_cast<int8_t>(kind);
        d.try_result = static_cast<int8_t>(try_result), d.try_kind = static_cast<int8_t>(try_kind);
        d.scoring_play.quarter = static_cast<uint8_t>(quarter);
        // These defaults give the line "6 plays, 70 yards in 3:10", as 190 seconds are 3 minutes
        // and 10 seconds.
        d.plays = 6, d.start_spot = 70, d.start_clock = 190, d.scoring_yards = 10;
        return d;
    }
};

TEST_F(DrivesListTest, RowsAddTheirPointsAndTheTry) {
    game.drive_count = 0;
    // The list's running score begins at the start score, so it must be 0 for the totals below to
    // hold.
    game.start_score[0] = game.start_score[1] = 0;
    add(1, 3, 1, 4, 3);                     // touchdown run, kick good: 7
    add(2, 3, 2, 0, 2);                     // touchdown pass, pass try failed: 6
    add(2, 4, 0, 0, 0).scoring_yards = 45;  // field goal: 3
    add(5, 3, 1, 4, 3);                     // overtime of a season game: 6, no try
    // Marks the game as a season game. The fourth drive carries a good kick in its record, yet in
    // overtime of such a game it must show no try and count only 6.
    game.game_type = 1;
    EXPECT_EQ(DrivesListScene::describeDrive(0).line2, "(kick is good)");
    EXPECT_EQ(DrivesListScene::describeDrive(1).line2, "(pass failed)");
    // rfind with position 0 tests only the start of the line; what follows the bracket is left
    // open.
    EXPECT_EQ(DrivesListScene::describeDrive(2).line1.rfind("45 Yd Kick (", 0), 0u);
    EXPECT_EQ(DrivesListScene::describeDrive(3).line2, "");
    runStates({OCSTATE, LIST_DRIVES_STATE});
    ASSERT_NE(running<DrivesListScene>(), nullptr);
    // The scores are running totals for the home side: 7, then 7 + 6 = 13, 13 + 3 = 16 and 16 + 6
    // = 22.
    for (const char* t : {"First Quarter", "Second Quarter", "OVERTIME", "7", "13", "16", "22",
                          "(kick is good)", "6 plays, 70 yards in 3:10", "Watch Replay"})
        EXPECT_TRUE(shows(t)) << t;
}

// At every class a row's texts keep apart: the longest description wraps
// before the score columns instead of running into them.
TEST_F(DrivesListTest, LongDescriptionsWrapBeforeTheScores) {
    for (auto [w, h] : {std::pair{480, 320}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        launch(w, h);
        // Every player gets the long name, so the text is long whichever roster slots the drives
        // refer to.
        for (player_s& p : team[0].players) {
            std::strcpy(p.c.first_name, "Maximilian");
            std::strcpy(p.c.last_name, "Vanderkellenberg");
        }
        game.drive_count = 0;
        drive_s& pass = add(1, 3, 2, 3, 2);  // a touchdown pass and a two-point pass
        pass.scorer_slot = pass.try_carrier_slot = 5;
        pass.passer_slot = pass.try_passer_slot = 0;
        pass.scoring_yards = 45;
        add(1, 3, 9, 4, 3).scoring_yards = 88;  // a blocked kick returned
        add(2, 14, 0, 0, 0).scorer_slot = 3;    // an interception
        runStates({OCSTATE, LIST_DRIVES_STATE});
        DrivesListScene* list = running<DrivesListScene>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(probe.find("note"), nullptr);
        int rows = 0;
        for (kv::Node* row : list->scrollContentNode->getChildren()) {
            kv::Node* labels = row->getChildByName("labels");
            // Children without a labels node are not drive rows. Skipping them keeps the count
            // below at the three drives added above.
            if (!labels) continue;
            ++rows;
            std::vector<kv::Label*> texts;
            for (kv::Node* n : labels->getChildren())
                if (auto* l = dynamic_cast<kv::Label*>(n)) texts.push_back(l);
            for (size_t a = 0; a < texts.size(); ++a) {
                const kv::Rect ra = texts[a]->getWorldBoundingBox();
                EXPECT_LE(ra.getMaxX(), float(w)) << texts[a]->getString();
                for (size_t b = a + 1; b < texts.size(); ++b) {
                    // Lines that only touch (one under the other) do not overlap.
                    const kv::Rect rb = texts[b]->getWorldBoundingBox();
                    // Two texts collide only if they share more than half a unit both across and
                    // down.
                    const bool overlap = std::min(ra.getMaxX(), rb.getMaxX()) -
                                                 std::max(ra.getMinX(), rb.getMinX()) >
                                             0.5f &&
                                         std::min(ra.getMaxY(), rb.getMaxY()) -
                                                 std::max(ra.getMinY(), rb.getMinY()) >
                                             0.5f;
                    EXPECT_FALSE(overlap) << "\"" << texts[a]->getString() << "\" and \""
                                          << texts[b]->getString() << "\"";
                }
            }
        }
        EXPECT_EQ(rows, 3);
    }
}

// Before any drive has ended the list is empty: no rows and no note over it.
TEST_F(DrivesListTest, AnEmptyListShowsNoRowsAndNoNote) {
    game.drive_count = 0;
    runStates({OCSTATE, LIST_DRIVES_STATE});
    auto* s = running<DrivesListScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->scrollContentNode->getChildren().empty());
    EXPECT_EQ(s->getChildByName("note"), nullptr);
    EXPECT_FALSE(shows("There are no\nplays to review"));
    // The counterpart to the empty list: one drive must produce content, which shows that the
    // emptiness above came from the count and not from a list that is never filled.
    add(1, 4, 0, 0, 0);
    runStates({OCSTATE, LIST_DRIVES_STATE});
    s = running<DrivesListScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->scrollContentNode->getChildren().empty());
}

// The count is treated as untrusted: above the array's size it is held to kMaxDrives, and below
// zero it becomes 0. A player slot outside the roster must give the fallback name.
TEST_F(DrivesListTest, ADamagedDriveCountListsOnlyTheRecordsThatExist) {
    game.drive_count = 0;
    add(1, 3, 1, 4, 3).scorer_slot = 120;  // a slot outside the roster
    game.drive_count = 30000;
    EXPECT_EQ(DrivesListScene::listedDrives(), kMaxDrives);
    game.drive_count = -4;
    EXPECT_EQ(DrivesListScene::listedDrives(), 0);
    game.drive_count = 1;
    EXPECT_NE(DrivesListScene::describeDrive(0).line1.find("Unknown"), std::string::npos);
    game.drive_count = 30000;
    // Opens the screen itself with the oversized count, since the checks so far went only through
    // the static functions.
    runStates({OCSTATE, LIST_DRIVES_STATE});
    EXPECT_NE(running<DrivesListScene>(), nullptr);
    // Leaving through Stats puts the live play record back.
    game.play_display.clock = 123;
    // Keeps a copy whose clock is 123 and then changes the live record to 7. Only a restore from
    // the copy on the way out can bring 123 back.
    incomingReplaySetup = game.play_display;
    game.play_display.clock = 7;
    tapText("Stats");
    EXPECT_EQ(top(), GAMESTATSTATE);
    EXPECT_EQ(game.play_display.clock, 123);
}

// Relies on the fixture's fresh game, in which nothing has been achieved, so the screen must show
// its note and still lead back.
TEST_F(GameInfoScreensTest, NoAchievementsYet) {
    runStates({MAINSTATE, INGAME_ACHIEVEMENTS_STATE});
    ASSERT_NE(running<GameAchievementsScene>(), nullptr);
    EXPECT_TRUE(shows("No Game Achievements Yet"));
    tapText("Back");
    EXPECT_EQ(top(), MAINSTATE);
}

}  // namespace
}  // namespace kvtest
