// The scouting report through the probe: one team and both teams of the
// game, the roster modes of the player tables, the specialists' figures, a
// past career season, damaged line-up entries and the Back button.
#include "screens/menus/scouting_scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/state_ids.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "screens/menus/menus_fixture.h"
#include "ui/display_texts.h"

namespace kvtest {
namespace {

// Reads the scouting report as a user sees it, from the label texts of the open tab. Tests first
// change the records in memory, then push one of two states: one shows `scratch_team`, the other
// the two teams of the game, with a button for each side. Taps switch tabs, sides and roster
// modes, and a frame runs before the panel is read again. The helpers hold no copy of the panel,
// so each call reflects its present rows.
class ScoutingSceneTest : public MenuScreensFixture {
  protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        toHome();
    }
    // Records meant to show on the first build must be changed before this call; later changes
    // need `refreshScreen()` or a tap that rebuilds the tab.
    ScoutingScene* open(int16_t state) {
        pushAndShow(state);
        return running<ScoutingScene>();
    }
    /// The label texts of each row panel of the open tab, top row first.
    std::vector<std::vector<std::string>> rows(ScoutingScene* s) {
        std::vector<std::vector<std::string>> out;
        for (kv::Node* row : s->contentPanel->getChildren()) {
            // The button is a child of the same panel as the rows and would otherwise be taken for
            // one.
            if (dynamic_cast<kv::Control*>(row)) continue;  // the roster-mode button
            std::vector<std::string> texts;
            for (kv::Node* c : row->getChildren())
                if (auto* l = dynamic_cast<kv::Label*>(c)) texts.push_back(l->getString());
            // Panels without a label are left out, so a row index counts rows with text.
            if (!texts.empty()) out.push_back(texts);
        }
        return out;
    }
    /// Column `k` of every row below the header.
    std::vector<std::string> column(ScoutingScene* s, size_t k) {
        std::vector<std::vector<std::string>> r = rows(s);
        std::vector<std::string> out;
        // Starts at 1 to pass over the header. A row too short to have column `k` adds nothing, so
        // the result can be shorter than the number of rows.
        for (size_t i = 1; i < r.size(); ++i)
            if (k < r[i].size()) out.push_back(r[i][k]);
        return out;
    }
    std::string rosterCaption(ScoutingScene* s) {
        // An empty string means that the open tab has no roster button.
        kv::Node* b = s->contentPanel->getChildByName("rosterButton");
        return b ? b->displayedText() : std::string();
    }
    bool tapRoster() {
        // The frame runs even after a failed tap, so the result tells of the tap alone.
        bool ok = probe.tap("contentPanel/rosterButton");
        probe.runFrames(1);
        return ok;
    }
};

TEST_F(ScoutingSceneTest, OneTeamCyclesStartersSubsStartersAndBackPopsOnce) {
    ScoutingScene* s = open(SCOUT_ONE_TEAM_STATE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selectedTab, 0);
    EXPECT_EQ(probe.find("tabLayer/0"), nullptr);  // no team buttons with one team
    EXPECT_EQ(probe.find("tabLayer/1"), nullptr);
    // The report shows names capitalised, so the expected text passes through the same function.
    std::string name = capitalizeString(std::string(scratch_team.h.name));
    EXPECT_EQ(rows(s).front().front(), name + " - Offense");
    ASSERT_TRUE(probe.tap("tab1")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(rosterCaption(s), "STARTERS");
    EXPECT_EQ(column(s, 1),
              (std::vector<std::string>{"QB", "HB", "FB", "FL", "SE", "TE", "FL", "SE", "TE"}));
    // Only the second string carries the star; Read on the first row only.
    EXPECT_EQ(column(s, 0)[0].back() == '*', false);
    // A cell without a figure holds a label of one blank, which keeps the later columns at their
    // index. Column 8 is filled in the first row and blank in the second; column 9 is filled in
    // the second and blank in the third.
    EXPECT_NE(column(s, 8)[0], " ");
    EXPECT_EQ(column(s, 8)[1], " ");
    EXPECT_NE(column(s, 9)[1], " ");
    EXPECT_EQ(column(s, 9)[2], " ");
    // With one team the button alternates between two modes; "ON THE FIELD" does not come up.
    const char* const kCycle[] = {"SUBS", "STARTERS", "SUBS"};
    for (const char* want : kCycle) {
        ASSERT_TRUE(tapRoster()) << probe.error();
        EXPECT_EQ(rosterCaption(s), want);
    }
    EXPECT_EQ(column(s, 1), (std::vector<std::string>{"QB2", "HB2", "FB2", "WR", "TE"}));
    for (const std::string& n : column(s, 0)) EXPECT_EQ(n.back(), '*') << n;
    // The Defense tab keeps the roster mode.
    ASSERT_TRUE(probe.tap("tab2")) << probe.error();
    probe.runFrames(1);
    // Opens with the substitutes because the mode was left at "SUBS" on the Offense tab; a fresh
    // start would list the starters.
    EXPECT_EQ(column(s, 1), (std::vector<std::string>{"LB", "DB"}));
    ASSERT_TRUE(tapRoster());
    EXPECT_EQ(column(s, 1), (std::vector<std::string>{"LOLB", "ILB", "RILB", "ROLB", "LCB", "FS",
                                                      "SS", "RCB", "NICKEL", "DB"}));
    // Two taps on Back before the screen below is built: one pop.
    ASSERT_TRUE(probe.tapText("Back")) << probe.error();
    // No frame runs between the taps, so the second reaches the same screen. A second pop would
    // also take the main state off and leave the kick-off state alone.
    ASSERT_TRUE(probe.tapText("Back")) << probe.error();
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE}));
}

TEST_F(ScoutingSceneTest, SpecialistsShowTheirFiguresAndTheDerivedShares) {
    player_s& punter = scratch_team.players[kSlotPunter];
    // Stored as the share not returned but shown as the share returned: 100 - 55 = 45%.
    punter.punt_unreturned_pct = 55;
    scratch_team.players[kSlotKickReturner1].kr.return_pct = 70;
    scratch_team.players[kSlotKickReturner2].kr.return_pct =
        12;  // the second's own byte is not read
    scratch_team.players[kSlotKicker].pat_pct = 93;
    // A zero first byte makes the first name an empty string, whatever follows it.
    std::memcpy(punter.c.first_name, "\0", 1);
    std::strncpy(punter.c.last_name, "Quill", sizeof punter.c.last_name);
    ScoutingScene* s = open(SCOUT_ONE_TEAM_STATE);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(probe.tap("tab3")) << probe.error();
    probe.runFrames(1);
    std::vector<std::vector<std::string>> r = rows(s);
    ASSERT_FALSE(r.empty());
    const std::vector<std::string>& punter_row = r.back();
    ASSERT_EQ(punter_row.size(), 6u);
    EXPECT_EQ(punter_row[0], "Quill,  ");  // "%1s" of an empty name is one blank
    EXPECT_EQ(punter_row[4], "45%");       // under "Returned"
    bool pat_shown = false;
    // If several rows start with "Pct", the last one decides, since each match overwrites the
    // flag.
    for (const auto& row : r)
        if (!row.empty() && row[0] == "Pct") pat_shown = row.back() == "93%";
    EXPECT_TRUE(pat_shown);
    ASSERT_TRUE(probe.tap("tab4")) << probe.error();
    probe.runFrames(1);
    r = rows(s);
    std::vector<std::string> shares;
    // The returners' rows are told from the others by their five cells with a percentage in the
    // second; the header starts with "Man".
    for (const auto& row : r)
        if (row.size() == 5 && row[1].back() == '%' && row[0] != "Man") shares.push_back(row[1]);
    ASSERT_GE(shares.size(), 2u);
    EXPECT_EQ(shares[0], "70%");
    // The second returner gets what the first leaves, 100 - 70 = 30%, and not the 12 in his own
    // record.
    EXPECT_EQ(shares[1], "30%");
}

TEST_F(ScoutingSceneTest, NamesShowBytesOutsidePrintableTextAsQuestionMarks) {
    player_s& punter = scratch_team.players[kSlotPunter];
    // Zeroes the whole field first, so that the seven bytes copied next are followed by a
    // terminator.
    std::memset(punter.c.last_name, 0, sizeof punter.c.last_name);
    // The literal is split because a hex escape takes in every hex digit after it: joined up, the
    // "a" of "ashers" would become part of the escape.
    std::memcpy(punter.c.last_name,
                "\x01"
                "ashers",
                7);
    std::memset(punter.c.first_name, 'W', sizeof punter.c.first_name);  // no terminator
    std::memset(scratch_team.h.name, 0, sizeof scratch_team.h.name);
    // Ten bytes of name and the terminator make 11. The "r" is no hex digit, so this escape ends
    // without a split.
    std::memcpy(scratch_team.h.name, "M\xefrrowgate", 11);
    ScoutingScene* s = open(SCOUT_ONE_TEAM_STATE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rows(s).front().front(), "M?rrowgate - Offense");
    ASSERT_TRUE(probe.tap("tab3")) << probe.error();
    probe.runFrames(1);
    ASSERT_FALSE(rows(s).empty());
    // With no terminator in the field, the shown first name must still stop after 24 letters.
    EXPECT_EQ(rows(s).back()[0], "?ashers, " + std::string(24, 'W'));
}

TEST_F(ScoutingSceneTest, BothTeamsStartWithHomeAndSwitchToTheVisitor) {
    ScoutingScene* s = open(SCOUTSTATE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->teamSide, 0);
    std::string home = capitalizeString(std::string(team[0].h.name));
    std::string visitor = capitalizeString(std::string(team[1].h.name));
    ASSERT_TRUE(probe.tap("tab2")) << probe.error();
    probe.runFrames(1);
    // The tab captions carry the name of the side shown, so they have to change along with the
    // side.
    EXPECT_EQ(s->tabLabels[2]->getString(), home + "\nDefense");
    // A kickoff is pending: "ON THE FIELD" falls back to the starters at once.
    EXPECT_EQ(rosterCaption(s), "STARTERS");
    ASSERT_TRUE(probe.tap("tabLayer/1")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(s->teamSide, 1);
    // Changing sides keeps the open tab, and the captions of the other tabs are renamed too.
    EXPECT_EQ(s->selectedTab, 2);
    EXPECT_EQ(s->tabLabels[2]->getString(), visitor + "\nDefense");
    EXPECT_EQ(s->tabLabels[1]->getString(), visitor + "\nOffense");
}

TEST_F(ScoutingSceneTest, OnTheFieldSkipsLineupEntriesOutOfRange) {
    // A pass call: the on-field mode lists the six men of figures 0-5, each
    // through the shown side's line-up; damaged entries show no man.
    game.offcall.kind = 6;
    // Set before opening: with a current call in place the tab starts in "ON THE FIELD" instead of
    // falling back to the starters.
    curr_offcall = &game.offcall;
    ScoutingScene* s = open(SCOUTSTATE);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(probe.tap("tab1")) << probe.error();
    probe.runFrames(1);
    ASSERT_EQ(rosterCaption(s), "ON THE FIELD");
    size_t sound = column(s, 0).size();
    EXPECT_EQ(sound, 6u);
    // The values lie on both sides of the accepted range: just below zero, the lowest an int8_t
    // holds, 14, and one far above.
    for (int8_t bad : {int8_t{-1}, int8_t{-128}, int8_t{14}, int8_t{100}}) {
        SCOPED_TRACE(static_cast<int>(bad));
        // A man is found in two steps: the figure's role gives a code, and the side's line-up at
        // that code gives the player slot.
        int code = game.roles[0];
        int8_t kept = game.lineup[0][code];
        game.lineup[0][code] = bad;
        s->refreshScreen();
        EXPECT_EQ(column(s, 0).size(), sound - 1);
        // Put back in each pass so that one entry at a time is damaged and the count stays at 6 -
        // 1 = 5.
        game.lineup[0][code] = kept;
    }
    ASSERT_TRUE(probe.tap("tab2")) << probe.error();
    probe.runFrames(1);
    size_t backs = column(s, 0).size();
    EXPECT_GE(backs, 7u);
    // Index 15 of the home line-up belongs to a defender, so the same rule is tested on the
    // Defense tab. It needs no restoring, as no later check uses it.
    game.lineup[0][15] = -7;
    s->refreshScreen();
    EXPECT_EQ(column(s, 0).size(), backs - 1);
}

TEST_F(ScoutingSceneTest, OnTheFieldForAKickDependsOnWhoHasTheBall) {
    game.offcall.kind = 3;  // a punt by the home side
    game.possession = 0;
    curr_offcall = &game.offcall;
    ScoutingScene* s = open(SCOUTSTATE);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(probe.tap("tab1")) << probe.error();
    probe.runFrames(1);
    ASSERT_EQ(rosterCaption(s), "ON THE FIELD");
    std::vector<std::string> men = column(s, 0);
    ASSERT_EQ(men.size(), 3u);
    // The first man listed comes from index 1 of the home line-up, checked for a negative value
    // before it is used as an index into the players.
    int first = game.lineup[0][1];
    ASSERT_GE(first, 0);
    std::string last(team[0].players[first].c.last_name);
    // Compares just the start of the cell, because the last name is followed by more text.
    EXPECT_EQ(men[0].compare(0, last.size(), last), 0) << men[0];
    // The defence's two deep men for the home side, which has the ball: the notice.
    ASSERT_TRUE(probe.tap("tab2")) << probe.error();
    probe.runFrames(1);
    EXPECT_TRUE(shows("Can't display Offensive Team's on-field defensive players at this time"));
    ASSERT_TRUE(probe.tap("tabLayer/1")) << probe.error();
    probe.runFrames(1);
    // The visitors are defending against the punt, so their Defense tab lists the two deep men and
    // their Offense tab shows the notice.
    EXPECT_EQ(column(s, 0).size(), 2u);
    ASSERT_TRUE(probe.tap("tab1")) << probe.error();
    probe.runFrames(1);
    EXPECT_TRUE(shows("Can't display Defensive Team's on-field offensive players at this time"));
}

TEST_F(ScoutingSceneTest, PastCareerSeasonShowsFourTabsFromOffense) {
    // Three seasons are completed and season 1 is viewed, which makes it a past one. All three
    // values are set before the screen is built, as they decide which tabs it gets.
    curr_season.career_flag = 1;
    curr_career.seasons_completed = 3;
    seasonViewing = 1;
    ScoutingScene* s = open(SCOUT_ONE_TEAM_STATE);
    ASSERT_NE(s, nullptr);
    // The first tab has no button here, so code that walks `tabButtons` must expect a null entry.
    EXPECT_EQ(s->tabButtons[0], nullptr);
    int shown = 0;
    for (KvoFlexButton* b : s->tabButtons) shown += b ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(s->selectedTab, 1);
    EXPECT_FLOAT_EQ(s->tabButtons[1]->getPositionX(), 0);
    // The four remaining tabs share the full width: 1024 / 4 = 256 each, starting at x = 0.
    EXPECT_FLOAT_EQ(s->tabButtons[1]->getContentSize().width, 1024.0f / 4);
    EXPECT_EQ(column(s, 1).front(), "QB");
    ASSERT_TRUE(probe.tapText("Rookies")) << probe.error();
    probe.runFrames(1);
    // The dialog is a named child of the screen itself, not of the content panel.
    kv::Node* details = s->getChildByName("detailsDialog");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getLocalZOrder(), 25);
    EXPECT_TRUE(shows("Rookies and New Players"));
}

}  // namespace
}  // namespace kvtest
