// The scoreboard strip: the live situation, the situation at an animated
// play's snap, the tall form, and the achievement rows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "league/achievement_lists.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "ui/achievement_rows.h"
#include "ui/device.h"
#include "ui/scoreboard_layer.h"
#include "ui/ui_fixture.h"

namespace kvtest {
namespace {

// Gives each test a live game, home side 0 leading visitor side 1 by 17 to 10 in the third
// quarter. Tests alter the global records and state stack, then build a strip, refresh one or call
// the static situation().
class ScoreboardTest : public UiTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first because its start() resets the game's records and would wipe
        // anything written earlier.
        UiTest::SetUp();
        game.team_idx[0] = 2;
        game.team_idx[1] = 8;
        std::strcpy(team[0].h.name, "Harbor Gulls");
        std::strcpy(team[0].h.abbr, "HBR");
        std::strcpy(team[1].h.name, "Mesa Drifters");
        std::strcpy(team[1].h.abbr, "MSA");
        game.quarter = 3;
        game.clock = 400;
        game.down = 2;
        game.to_go = 6;
        game.ball_on = 35;
        game.timeouts[0] = 3;
        game.timeouts[1] = 1;
        game.clock_running = 2;
        game.stats[0].own.points = 17;
        game.stats[1].own.points = 10;
        initStates();
        push(KOSTATE);
        push(MAINSTATE);
    }
    // Builds a strip from the records as they stand and steps one frame. A second call leaves the
    // earlier strip in the scene.
    ScoreboardLayer* board() {
        ScoreboardLayer* s = ScoreboardLayer::create();
        scene->addChild(s, 10, "scoreboard");
        probe.runFrames(1);
        return s;
    }
    bool shows(const std::string& text) { return probe.findByText(text) != nullptr; }
    // A drive that scored on a play snapped in `quarter` with `clock` left.
    void scored(int i, int side, int how, int try_result, int quarter, int clock) {
        // Overwrites slot i and leaves drive_count alone, so a test sets the count itself. The
        // index is used as given and must be below kMaxDrives.
        drive_s& d = game.drives[i];
        d.side = static_cast<int8_t>(side);
        d.how_ended = static_cast<int8_t>(how);
        d.try_result = static_cast<int8_t>(try_result);
        d.scoring_play.quarter = static_cast<uint8_t>(quarter);
        d.scoring_play.clock = static_cast<int16_t>(clock);
    }
};

TEST_F(ScoreboardTest, LiveStandardForm) {
    ScoreboardLayer* s = board();
    EXPECT_EQ(s->getContentSize(), kv::Size(1024, 102));
    // 400 seconds make 6 minutes and 40 seconds; the single-digit minute is padded with a blank,
    // hence the leading space in " 6:40".
    for (const char* t : {"Harbor Gulls", "Mesa Drifters", "17", "10", " 6:40",
                          "ON Harbor Gulls 35", "2nd & 6", "3rd Qtr", "TIMEOUTS 3", "TIMEOUTS 1"})
        EXPECT_TRUE(shows(t)) << t;
    EXPECT_EQ(s->getClockLabel()->getColor(), kv::Color3B::WHITE);
    EXPECT_FLOAT_EQ(s->getClockLabel()->getScale(), 0.75f);
    game.team_idx[1] = -1;
    s->displayScoreboard();
    EXPECT_TRUE(shows("TBD"));
}

TEST_F(ScoreboardTest, LateQuartersTurnRedAndTheClockBlinksOnCalls) {
    // The limit is strict: 120 seconds left in the second quarter still looks normal, 119 turns
    // the quarter label red and starts one action on the clock label.
    game.quarter = 2;
    game.clock = 120;
    push(OCSTATE);
    ScoreboardLayer* s = board();
    EXPECT_NE(s->getQuarterLabel()->getColor(), kv::Color3B(255, 0, 0));
    EXPECT_EQ(s->getClockLabel()->getNumberOfRunningActions(), 0u);
    game.clock = 119;
    s->displayScoreboard();
    EXPECT_EQ(s->getQuarterLabel()->getColor(), kv::Color3B(255, 0, 0));
    EXPECT_EQ(s->getQuarterLabel()->getOpacity(), 220);
    EXPECT_EQ(s->getClockLabel()->getNumberOfRunningActions(), 1u);
    // Both fields change before one refresh, which must give a red clock at scale 0.65 instead of
    // 0.75 and the quarter-length text.
    game.clock_running = 0;
    game.level = 1;
    s->displayScoreboard();
    EXPECT_EQ(s->getClockLabel()->getColor(), kv::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(s->getClockLabel()->getScale(), 0.65f);
    EXPECT_TRUE(shows("(Qtrs: 10:00)"));
}

TEST_F(ScoreboardTest, AnimatedPlayShowsTheSituationAtItsSnap) {
    // The score at the snap is rebuilt from start_score plus the drives that scored earlier, not
    // from the 17 and 10 in the statistics: home 0 + 7 = 7, visitor 3 + 3 = 6.
    game.start_score[0] = 0;
    game.start_score[1] = 3;
    scored(0, 0, 3, 4, 1, 300);  // home touchdown and kick: 7
    scored(1, 1, 4, 0, 2, 500);  // visitor field goal: 3
    scored(2, 0, 3, 3, 3, 60);   // home touchdown on the animated play: not yet
    game.drive_count = 2;
    play_display_s& pd = game.play_display;
    pd.quarter = 3;
    pd.clock = 60;
    pd.ball_spot = 88;
    pd.down = 3;
    pd.to_go = 4;
    pd.offense_side = 0;
    pd.clock_running = 1;
    // Both counts share one decimal number: 29 / 10 gives the home side 2, and 29 % 10 gives the
    // visitor 9 before the cap.
    pd.timeouts = 29;  // home 2, visitor 9 held to 3
    push(ANIMATE_STATE);
    ScoreboardSituation s = ScoreboardLayer::situation();
    EXPECT_EQ(s.score[0], 7);
    EXPECT_EQ(s.score[1], 6);
    EXPECT_EQ(s.clock, 60);
    EXPECT_EQ(s.clockState, 2);
    EXPECT_EQ(s.timeouts[0], 2);
    EXPECT_EQ(s.timeouts[1], 3);
    EXPECT_EQ(s.downText, "3rd & 4");
    // An overtime touchdown of a season game counts 6 whatever its try.
    game.game_type = 1;
    // Slot 1 turns from a field goal into a touchdown with 500 seconds left in quarter 5. The
    // clock counts down, so that is before the snap at 100 and the score counts.
    scored(1, 1, 3, 4, 5, 500);
    pd.quarter = 5;
    pd.clock = 100;
    s = ScoreboardLayer::situation();
    EXPECT_EQ(s.score[1], 3 + 6);
}

TEST_F(ScoreboardTest, AnimatedTryTakesItsPointsBackWithinTheDrives) {
    // Here the live totals of 17 and 10 are the base, and the points of the latest drive's try
    // come off: 1 for try result 4, 2 for try result 3.
    game.conversion_pending = 1;
    game.play_display.is_try = 1;
    push(ANIMATE_STATE);
    // A count of 1 makes slot 0 the latest drive, at index drive_count - 1.
    game.drive_count = 1;
    scored(0, 0, 3, 4, 2, 30);
    ScoreboardSituation s = ScoreboardLayer::situation();
    EXPECT_EQ(s.score[0], 16);  // the kick is not on the board yet
    EXPECT_EQ(s.downText, "PAT");
    scored(0, 0, 3, 3, 2, 30);
    EXPECT_EQ(ScoreboardLayer::situation().score[0], 15);
    // A drive count beyond the table reads the last drive there is.
    game.drive_count = 500;
    // The count of 500 is held to the table's size, so this slot is read; its two-point try
    // belongs to the visitor, 10 - 2 = 8.
    scored(kMaxDrives - 1, 1, 3, 3, 2, 30);
    EXPECT_EQ(ScoreboardLayer::situation().score[1], 8);
    game.drive_count = 0;  // no drive before the first: nothing taken back
    EXPECT_EQ(ScoreboardLayer::situation().score[0], 17);
}

TEST_F(ScoreboardTest, SeasonRecordsAndTallForm) {
    game.season_game = 1;
    // Standings are indexed by team_idx, here 2 and 8, not by side; the untouched ties show as the
    // last 0.
    curr_season.standings[2].wins = 10;
    curr_season.standings[2].losses = 3;
    curr_season.standings[8].wins = 9;
    curr_season.standings[8].losses = 4;
    board();
    EXPECT_TRUE(shows("(10-3-0)"));
    EXPECT_TRUE(shows("(9-4-0)"));
    game.stats[0].own.qtr_points[0] = 7;
    game.stats[0].own.qtr_points[2] = 10;
    // The state on top picks the form, so it is pushed before the second strip is built. The tall
    // form's getClockLabel() returns null.
    push(FINAL_SUMMARY_STATE);
    ScoreboardLayer* tall = board();
    for (const char* t : {"OT", "T", "HBR", "MSA"}) EXPECT_TRUE(shows(t)) << t;
    EXPECT_EQ(tall->getClockLabel(), nullptr);
}

// The longest names keep to the strip's panels and leave the coach icons
// clear, on every device class.
TEST_F(ScoreboardTest, LongNamesStayOnTheirPanelsAtEverySize) {
    for (const DeviceSize& d : kDeviceSizes) {
        SCOPED_TRACE(d.name);
        // start() replaces the engine and scene and resets the records, so teams, names and states
        // are set again for each size.
        start(d.width, d.height);
        game.team_idx[0] = 2;
        game.team_idx[1] = 8;
        std::strcpy(team[0].h.name, "Marrowgate Moonrakers");
        std::strcpy(team[1].h.name, "Marrowgate Moonrakers");
        game.possession = 0;
        game.ball_on = 43;
        initStates();
        push(KOSTATE);
        push(OCSTATE);
        ScoreboardLayer* s = board();
        std::vector<kv::Rect> panels, icons;
        std::vector<kv::Label*> names;
        for (kv::Node* n : s->getChildren()) {
            if (auto* sp = dynamic_cast<kv::Sprite*>(n)) {
                const std::string& src = sp->getSourceName();
                if (src.find("score_board_white_") == 0)
                    panels.push_back(sp->getWorldBoundingBox());
                if (src == "fedora.png" || src == "icon_scout_up.png")
                    icons.push_back(sp->getWorldBoundingBox());
            } else if (auto* l = dynamic_cast<kv::Label*>(n)) {
                if (l->getString() == "Marrowgate Moonrakers") names.push_back(l);
            }
        }
        // The counts are asserted before panels[0] and panels[1] are read, and they keep the loops
        // below from passing over empty lists.
        ASSERT_EQ(panels.size(), 2u);
        ASSERT_EQ(icons.size(), 2u);
        ASSERT_EQ(names.size(), 2u);
        for (kv::Label* l : names) {
            const kv::Rect r = l->getWorldBoundingBox();
            // The visitor's panel on the left, the home side's on the right.
            const kv::Rect& p =
                panels[(r.getMidX() < d.width / 2) == (panels[0].getMidX() < d.width / 2) ? 0 : 1];
            EXPECT_GE(r.getMinX(), p.getMinX());
            EXPECT_LE(r.getMaxX(), p.getMaxX());
        }
        kv::Label* ball = s->getBallPositionLabel();
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->getString(), "ON Marrowgate Moonrakers 43");
        // Refreshed in place as well as when built.
        s->updateScoreboard();
        const kv::Rect b = ball->getWorldBoundingBox();
        for (const kv::Rect& icon : icons)
            EXPECT_TRUE(b.getMaxX() < icon.getMinX() || b.getMinX() > icon.getMaxX());
    }
}

// The tall form's quarter table stands between the two scores and the coach
// icons, on every device class.
TEST_F(ScoreboardTest, TallTableLeavesTheScoresClearAtEverySize) {
    for (const DeviceSize& d : kDeviceSizes) {
        SCOPED_TRACE(d.name);
        start(d.width, d.height);
        game.team_idx[0] = 2;
        game.team_idx[1] = 8;
        game.stats[0].own.points = 28;
        game.stats[1].own.points = 31;
        initStates();
        push(FINAL_SUMMARY_STATE);
        ScoreboardLayer* s = board();
        kv::Rect table;
        std::vector<kv::Rect> marks;
        for (kv::Node* n : s->getChildren()) {
            if (auto* sp = dynamic_cast<kv::Sprite*>(n)) {
                const std::string& src = sp->getSourceName();
                if (src == "scoreboard_center_nolines.png") table = sp->getWorldBoundingBox();
                if (src == "fedora.png" || src == "icon_scout_up.png")
                    marks.push_back(sp->getWorldBoundingBox());
            } else if (auto* l = dynamic_cast<kv::Label*>(n)) {
                if (l->getString() == "28" || l->getString() == "31")
                    marks.push_back(l->getWorldBoundingBox());
            }
        }
        // A width above 0 shows that the table picture was found. The four marks are two icons and
        // one label per score, so no other child label may read 28 or 31.
        ASSERT_GT(table.size.width, 0);
        ASSERT_EQ(marks.size(), 4u);
        for (const kv::Rect& m : marks)
            EXPECT_TRUE(m.getMaxX() < table.getMinX() || m.getMinX() > table.getMaxX());
    }
}

// Achievement rows.
class AchievementRowsTest : public UiTest {};

TEST_F(AchievementRowsTest, RowsAlternateAndHeadersNameTheTeams) {
    game.team_idx[0] = 0;
    game.team_idx[1] = 1;
    std::strcpy(team[0].h.name, "Harbor Gulls");
    std::strcpy(team[1].h.name, "Mesa Drifters");
    std::strcpy(team[0].players[0].c.last_name, "Quill");
    TeamFullStats_s& G = game.stats[0];
    for (int k : {3, 4, 5}) G.player[0].game_milestones[k].state = 1;
    std::vector<achievement_line_s> lines = gameAchievementLines(G);
    kv::Node* list = kv::Node::create();
    scene->addChild(list);
    // A cursor passed by reference: each row added moves it down by the row height, so n rows
    // leave it at -52 * n.
    float y = 0;
    addGameAchievements(list, G, y);
    float h = static_cast<float>(achievementRowMetrics().row_height);
    EXPECT_FLOAT_EQ(h, 52);
    ASSERT_EQ(list->getChildrenCount(), lines.size());
    EXPECT_FLOAT_EQ(y, -h * static_cast<float>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        kv::Node* row = list->getChildren()[i];
        EXPECT_EQ(row->getColor(), i % 2 == 0 ? kv::Color3B(156, 202, 255) : kv::Color3B::WHITE);
        EXPECT_FLOAT_EQ(row->getPositionY(), -h * static_cast<float>(i));
    }
    float hy = 100;
    // Given side 0, the header names the opponent, side 1, and moves the cursor down 48;
    // addTeamHeader() below names the very side it is given.
    addWeekHeader(list, 3, 0, 12, hy);
    EXPECT_FLOAT_EQ(hy, 100 - 48);
    probe.runFrames(1);
    EXPECT_NE(probe.findByText("Week 3, vs Mesa Drifters"), nullptr);
    addTeamHeader(list, 1, 12, hy);
    probe.runFrames(1);
    EXPECT_NE(probe.findByText("Mesa Drifters"), nullptr);
}

}  // namespace
}  // namespace kvtest
