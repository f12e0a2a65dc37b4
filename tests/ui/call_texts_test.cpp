// Player-name formats and the texts of offensive and defensive calls.
#include "ui/call_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dispatch/records_reset.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "ui/screen_hooks.h"

namespace {

// Compares the finished strings for player names and play calls with exact expected text. Name
// tests build a name_s and hand it to the formatters. Call tests mostly fill the global game
// record (its offcall, defcall and roles) and ask for a description, passing the call by pointer
// where the function takes one. The fixture clears the shared records before each test, so a test
// sets just the fields its text depends on. Within a test the fields carry over from one check to
// the next, so moving or removing an assignment can change later results.
name_s make_name(const char* first, const char* last, const char* number) {
    name_s n;
    std::memset(&n, 0, sizeof n);
    // The bound is the whole field, so a text that fills it is stored without a terminator;
    // shorter ones end in the zeros written above.
    std::strncpy(n.first, first, sizeof n.first);
    std::strncpy(n.last, last, sizeof n.last);
    std::strncpy(n.number, number, sizeof n.number);
    return n;
}

class CallTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        reset_ui_records();
        // Hard-core is the starting mode, and it selects which play titles are used; tests of the
        // casual texts switch it to 0 themselves.
        game.hard_core = 1;
        game.clock_option = 2;
        game.clock_running = 0;
    }
};

TEST_F(CallTextsTest, PlayerNameFormats) {
    name_s n = make_name("John", "Smith", "12");
    // The first number picks the layout: 2 puts the initial last, 1 puts it first, 0 drops it. The
    // optional second number is a position code; 20 has no position and reads NA, while -1 in the
    // later formatters leaves the brackets out. Code 13 keeps the trailing blank of "WR ".
    struct Case {
        std::string text, want;
    } cases[] = {
        {bcDisplay(&n, 2), "Smith, J, #12"},
        {bcDisplay(&n, 1), "J Smith, #12"},
        {bcDisplay(&n, 0), "Smith, #12"},
        {bcDisplay(&n, 1, 2), "J Smith (HB), #12"},
        {bcDisplay(&n, 2, 13), "Smith, J (WR ), #12"},
        {bcDisplay(&n, 0, 20), "Smith (NA), #12"},
        {bcDisplayForDrives(&n, 0), "J Smith (QB), #12"},
        {bcDisplayForAchievements(&n, 11), "J Smith (FL), #12"},
        {bcDisplayForGameStats(&n, -1), "J Smith, #12"},
        {bcDisplayForGameStats(&n, 4), "J Smith (FB), #12"},
        {bcDisplayForCareerRoster(&n, 7), "Smith (TE)"},
        {bcDisplayForCareerRoster(&n, -1), "J Smith"},
        {bcDisplayForSeasonLeaders(&n, 9), "Smith (SE)"},
        {bcDisplayForSeasonLeaders(&n, -4), "J Smith"},
        {defDisplayForDrives(&n), "Smith"},
        {defDisplayForStats(&n, 10), "J Smith (FS)"},
        {defDisplayForStats(&n, -1), "J Smith"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.want);
    // The career's totals group the positions coarsely.
    curr_season.career_flag = 1;
    // Index 9 read SE in the table above; with the career flag set and -1 being viewed, the same
    // index reads WR.
    seasonViewing = -1;
    EXPECT_EQ(bcDisplayForSeasonLeaders(&n, 9), "Smith (WR)");
    player_s p{};
    std::strcpy(p.c.first_name, "John");
    std::strcpy(p.c.last_name, "Smith");
    EXPECT_EQ(bcName(p), "Smith, John");
}

TEST_F(CallTextsTest, NamesFromFilesStayWithinTheirFields) {
    name_s n;
    std::memset(n.first, 'F', sizeof n.first);  // no terminators anywhere
    std::memset(n.last, 'L', sizeof n.last);
    std::memset(n.number, '9', sizeof n.number);
    // The expected text gives the field widths: 24 letters for the last name and 4 digits for the
    // number. A formatter looking for a terminator would run on into the next field.
    EXPECT_EQ(bcDisplay(&n, 2), std::string(24, 'L') + ", F, #9999");
    // Position 99 leaves the brackets empty here, whereas -1 drops them altogether.
    EXPECT_EQ(defDisplayForStats(&n, 99), "F " + std::string(24, 'L') + " ()");
}

TEST_F(CallTextsTest, PlayTitlesHardCoreAndCasual) {
    // Play codes may be negative: -1 is a real play, while -7 and 23 lie outside the titles and
    // give a question mark.
    EXPECT_EQ(getOffplayTitle(-1), "QB Sneak");
    EXPECT_EQ(getOffplayTitle(5), "Off Tackle Right");
    EXPECT_EQ(getOffplayTitle(23), "?");
    EXPECT_EQ(getOffplayTitle(-7), "?");
    // From here the same codes read from the casual titles, so -1 changes from QB Sneak to Line
    // Plunge and 5 loses its side.
    game.hard_core = 0;
    EXPECT_EQ(getOffplayTitle(-1), "Line Plunge");
    EXPECT_EQ(getOffplayTitle(5), "Off Tackle");
    EXPECT_EQ(getOffplayTitle(10), "End Run");
    EXPECT_EQ(getOffplayTitle(14), "Long Pass");
    EXPECT_EQ(getOffplayTitle(23), "?");
    offcall_s c{};
    c.kind = kKindPunt;
    c.play = 21;
    EXPECT_EQ(getPlayString(&c), "Fake Punt (Running)");
    // The play code is still 21, so the sideline flag outranks the fake-punt title in this
    // function.
    c.sideline_punt = 1;
    EXPECT_EQ(getFullyDesignatedPlay(&c), "Punt Toward Sidelines");
    // Starting from a fresh call drops the sideline flag. A run with play 0 and carrier 0 is a QB
    // Sneak even though hard_core is still 0.
    c = offcall_s{};
    c.kind = kKindRun;
    c.play = 0;
    c.carrier = 0;
    EXPECT_EQ(getPlayString(&c), "QB Sneak");
    c.play = 100;  // a casual code left in a call: no title
    EXPECT_EQ(getPlayString(&c), "?");
}

TEST_F(CallTextsTest, ExtraBlockers) {
    // blockersString() takes no argument and reads the global call, so the test has to write
    // through a reference to it.
    offcall_s& c = game.offcall;
    c.play = 13;  // Medium Pass
    c.formation = 0;
    game.roles[1] = 1;   // HB
    game.roles[2] = 2;   // FB
    game.roles[4] = 5;   // TE on the left end
    game.roles[5] = 23;  // the second tight end on the right
    EXPECT_EQ(blockersString(), "None");
    c.te_blocks = 1;
    EXPECT_EQ(blockersString(), "LE");
    c.te_blocks = 0;
    c.hb_blocks = 1;
    // Both flags are now set, and the names are joined in the order HB, then the right end. The
    // fullback has a role but no blocking flag, so he is not listed.
    c.te2_blocks = 1;
    EXPECT_EQ(blockersString(), "HB, RE");
    c.play = 12;  // nobody stays in on a Short Pass
    EXPECT_EQ(blockersString(), "None");
}

TEST_F(CallTextsTest, OffensiveDescriptions) {
    offcall_s& c = game.offcall;
    // This clock option with clock_running at 2 replaces the whole description, before any kind of
    // play has been set.
    game.clock_option = 0;
    game.clock_running = 2;
    EXPECT_EQ(offcallDescription(), "Spiking the Ball");
    game.clock_option = 2;
    c.kind = kKindFieldGoal;
    c.play = 20;
    game.possession = 0;
    game.field_direction = 0;
    game.wind_direction = 0;
    game.ball_on = 80;  // the opponent's 20
    std::string fg = offcallDescription();
    // From 80 there are 20 yards to the goal line, and the attempt adds 17, giving 37. Searching
    // backwards from position 0 tests for a prefix, so the computed percentage can vary without
    // breaking the check.
    EXPECT_EQ(fg.rfind("37 Yard Attempt With the wind, ", 0), 0u) << fg;
    EXPECT_NE(fg.find("% chance"), std::string::npos);
    game.conversion_pending = 1;
    EXPECT_EQ(offcallDescription().rfind("PAT: 37 Yard Attempt", 0), 0u);
    game.conversion_pending = 0;
    c = offcall_s{};
    c.kind = kKindRun;
    c.play = 5;
    c.carrier = 1;
    c.formation = 1;
    c.strength = 1;
    game.roles[1] = 1;
    EXPECT_EQ(offcallDescription(), "Left Pro I 24 Off Rt Tackle");
    c.formation = 99;  // a damaged code names nothing
    c.play_action = 1;
    EXPECT_EQ(offcallDescription(), "Left ? 24 Off Rt Tackle (Play Action)");
    // Play 18 drops the formation, carrier and play-action parts, although those fields are still
    // set.
    c.play = 18;
    EXPECT_EQ(offcallDescription(), "Hail Mary");
    game.clock_option = 1;  // no huddle with the clock running
    EXPECT_EQ(offcallDescription(), "Hail Mary, Hurrying");
}

TEST_F(CallTextsTest, DefensiveDescriptions) {
    defcall_s& d = game.defcall;
    game.offcall.kind = kKindPass;
    d.formation = 0;
    d.focus = 0;
    d.coverage = 1;
    d.shift = 1;
    d.keys = 1;
    EXPECT_EQ(defcallDescription(&d), "Run, Four-Three Over, 2-Deep Zone, Keying on Flow");
    d.formation = 4;
    d.focus = 1;
    d.coverage = 2;
    // With keys at 2, keyed_man selects the entry of game.roles to be named. The check stops
    // before the man's own text, so that part is left open.
    d.keys = 2;
    d.keyed_man = 3;
    game.roles[3] = 3;  // the flanker
    std::string text = defcallDescription(&d);
    EXPECT_EQ(text.rfind("Pass, Prevent, 3-Deep Zone, Double teaming ", 0), 0u) << text;
    d.keyed_man = 40;  // beyond the figures
    EXPECT_EQ(defcallDescription(&d), "Pass, Prevent, 3-Deep Zone, Double teaming ?");
    // The offensive kind decides how focus is read: 1 meant Pass a moment ago and means Heavy Rush
    // against a punt.
    game.offcall.kind = kKindPunt;
    d.focus = 1;
    EXPECT_EQ(defcallDescription(&d), "Punt Defense: Heavy Rush");
    d.focus = 7;
    EXPECT_EQ(defcallDescription(&d), "Punt Defense: ?");
    game.hard_core = 0;
    game.offcall.kind = kKindFieldGoal;
    d.focus = 2;
    EXPECT_EQ(defcallDescription(&d), "FG: Watch For Fake");
    EXPECT_EQ(defensiveStrategyString(9), "Blitz against Passes");
    EXPECT_EQ(defensiveStrategyString(10), "?");
    game.offcall.kind = kKindPass;
    d = defcall_s{};
    d.formation = 3;  // matches no preset: reset to preset 2
    EXPECT_EQ(defcallDescription(&d), "Focus on Inside Runs");
    // Describing a casual call can write to the record it is given: formation 3 comes back as 0,
    // so callers must expect their call to change.
    EXPECT_EQ(d.formation, 0);
}

}  // namespace
