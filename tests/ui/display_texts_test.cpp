// The situation and season texts and the string utilities.
#include "ui/display_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "ui/screen_hooks.h"

namespace {

// Pins the wording of the situation, clock, season and championship texts, along with the string
// helpers beneath them. The fixture clears the shared records and gives both sides a team with a
// name and an abbreviation; each test then sets game or season fields and compares the text. Some
// functions take their values as arguments and have a second form that reads the same values from
// the records, and both are tested. The championship tests add a season whose schedule, finalists,
// standings and name rows must agree about the two teams.
void set_name(char* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::strncpy(field, text, width);
}

class TextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_all_records();
        reset_ui_records();
        // The numbers have to be zero or more for the sides to count as present; a test sets one
        // to -1 to get the TBD text. The names come from team[0] and team[1], which go by side and
        // not by these numbers.
        game.team_idx[0] = 4;
        game.team_idx[1] = 9;
        set_name(team[0].h.name, sizeof team[0].h.name, "Harbor Gulls");
        set_name(team[0].h.abbr, sizeof team[0].h.abbr, "HBR");
        set_name(team[1].h.name, sizeof team[1].h.name, "Mesa Drifters");
        set_name(team[1].h.abbr, sizeof team[1].h.abbr, "MSA");
    }
};

TEST_F(TextsTest, OrdinalsCapitalsAndTrimming) {
    // 11, 12 and 13 take th, and so does 111, while 21 and 101 follow their last digit. Zero and
    // negative numbers take th throughout, so -22 does not become -22nd.
    const std::pair<int, const char*> ordinals[] = {
        {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},    {11, "11th"},
        {12, "12th"},   {13, "13th"}, {21, "21st"}, {22, "22nd"},  {101, "101st"},
        {111, "111th"}, {0, "0th"},   {-1, "-1th"}, {-22, "-22th"}};
    for (auto [n, text] : ordinals) EXPECT_EQ(ordinalNumber(n), text) << n;
    // The first letter of a word is raised and the others are lowered. A blank, tab, newline or
    // digit lets a new word begin, but an apostrophe does not: 3rd becomes 3Rd, while o'neil
    // becomes O'neil.
    const std::pair<const char*, const char*> caps[] = {{"dallas COWBOYS", "Dallas Cowboys"},
                                                        {"o'neil", "O'neil"},
                                                        {"3rd", "3Rd"},
                                                        {"a\tb\nc", "A\tB\nC"},
                                                        {"", ""},
                                                        {"Defeated vs", "Defeated Vs"}};
    for (auto [in, out] : caps) EXPECT_EQ(capitalizeString(in), out) << in;
    EXPECT_EQ(trimString("  A  B  "), "A  B");
    EXPECT_EQ(trimString("   "), "");
    // Only blanks are trimmed. A leading tab stays, while the blank at the other end goes.
    EXPECT_EQ(trimString("\tA "), "\tA");
    EXPECT_EQ(ltrim("  x "), "x ");
    EXPECT_EQ(rtrim("  x "), "  x");
}

TEST_F(TextsTest, ClockSpotAndDownTexts) {
    game.clock = 65;
    // 65 seconds are 1 minute and 5 seconds; the minutes are padded to two places with a blank,
    // which keeps the text at five characters.
    EXPECT_EQ(getGameTime(), " 1:05");
    game.clock = 900;
    EXPECT_EQ(getGameTime(), "15:00");
    EXPECT_EQ(getBallPosition(35), "ON Harbor Gulls 35");
    // The spot counts from side 0's goal line, so beyond 50 it is turned round: 65 is the other
    // team's 35.
    EXPECT_EQ(getBallPosition(65), "ON Mesa Drifters 35");
    EXPECT_EQ(getBallPosition(50), "BALL AT MIDFIELD");
    game.team_idx[1] = -1;
    EXPECT_EQ(getBallPosition(80), "ON TBD 20");
    // The third argument is the distance to the goal line. Needing 10 with 8 left reads as Goal,
    // while needing 7 with 8 left keeps the number.
    EXPECT_EQ(getDownAndDist(1, 10, 8), "1st & Goal");
    EXPECT_EQ(getDownAndDist(3, 7, 8), "3rd & 7");
    game.possession = 0;
    // Side 0 moves towards 100, so 5 yards remain and 5 are needed: an equal distance counts as
    // Goal. Side 1 moves the other way and has 95 left, so it keeps the number.
    game.ball_on = 95;
    game.down = 2;
    game.to_go = 5;
    EXPECT_EQ(getDownAndDist(), "2nd & Goal");
    game.possession = 1;
    EXPECT_EQ(getDownAndDist(), "2nd & 5");
    game.play_display.down = 4;
    game.play_display.to_go = 3;
    game.play_display.offense_side = 1;
    // The replay text uses its own copy of the situation: side 1 at 2 has 2 yards left and needs
    // 3. The live down is still 2 and does not show.
    game.play_display.ball_spot = 2;
    EXPECT_EQ(getReplayDownAndDist(), "4th & Goal");
}

TEST_F(TextsTest, NameFieldsWithoutTerminatorStayWithinTheirWidth) {
    std::memset(team[0].h.name, 'W', sizeof team[0].h.name);  // 24 letters, no terminator
    std::memset(team[0].h.abbr, 'Q', sizeof team[0].h.abbr);
    EXPECT_EQ(getBallPosition(10), "ON " + std::string(24, 'W') + " 10");
    game.possession = 0;
    // Weather 6 makes the sentence long enough to bring in the abbreviation, which is the field
    // being tested here.
    game.weather = 6;
    EXPECT_EQ(possessionAndWeatherHeader(false).substr(0, 8), std::string(8, 'Q'));
}

TEST_F(TextsTest, NameFieldsShowBytesOutsidePrintableTextAsQuestionMarks) {
    struct Case {
        const char* what;
        // Some literals are split after a hex escape because the next letter, a or A, is itself a
        // hex digit and would be read as part of it.
        std::string stored;  // the field's bytes; the rest of the 24 stay zero
        std::string shown;
    } const kCases[] = {
        {"shipped name", "Harbor Gulls", "Harbor Gulls"},
        {"every printable byte", " ~!Az09", " ~!Az09"},
        {"control byte first",
         "\x01"
         "ashers (QB)",
         "?ashers (QB)"},
        {"byte above 127", "M\xefrrowgate Moonrakers", "M?rrowgate Moonrakers"},
        {"tab, newline, delete", "A\tB\nC\x7f", "A?B?C?"},
        {"the last control byte",
         "\x1f"
         "A",
         "?A"},
        {"24 letters, no terminator", std::string(24, 'W'), std::string(24, 'W')},
        {"24 bytes, control last", std::string(23, 'W') + "\x1b", std::string(23, 'W') + "?"},
        {"empty", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // One byte more than the field, which leaves room for a marker just past its end.
        char field[25];
        std::memset(field, 0, sizeof field);
        std::memcpy(field, c.stored.data(), c.stored.size());
        field[24] = '\x02';  // the next field's first byte: never read
        EXPECT_EQ(field_text(field, 24), c.shown);
        std::memcpy(team[0].h.name, field, sizeof team[0].h.name);
        // The same bytes go through a text that players see, so the replacement is tested where it
        // is used as well as in the helper.
        EXPECT_EQ(getBallPosition(10), "ON " + c.shown + " 10");
    }
}

TEST_F(TextsTest, WeatherHeaderSwitchesToTheAbbreviationWhenLong) {
    // With the full name the second row would be 72 characters and takes the abbreviation, while
    // the third has 66 and keeps the name. Both extra-point rows use the abbreviation, even the
    // one that would be just 56 with the full name.
    struct Case {
        int weather, precipitation, wind_direction;
        bool extra_point;
        const char* text;
    } cases[] = {
        {0, 0, 0, false, "Harbor Gulls has the ball under clear skies"},
        {5, 0, 0, false, "HBR has the ball under clear skies, a strong wind at their back"},
        {5, 1, 1, false, "Harbor Gulls has the ball in the rain, a strong wind in their face"},
        {6, 2, 0, false, "HBR has the ball in the rain, a very strong wind at their back"},
        {0, 3, 0, false, "Harbor Gulls has the ball in the snow"},
        {4, 0, 0, true, "HBR is trying the extra point under clear skies"},
        {5, 3, 1, true, "HBR is trying the extra point in the snow, a strong wind in their face"},
    };
    game.possession = 0;
    // With side 0 on the ball and this direction, wind direction 0 is at their back and 1 is in
    // their face.
    game.field_direction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game.weather = static_cast<int8_t>(c.weather);
        game.precipitation = static_cast<int8_t>(c.precipitation);
        game.wind_direction = static_cast<int8_t>(c.wind_direction);
        EXPECT_EQ(possessionAndWeatherHeader(c.extra_point), c.text);
    }
}

TEST_F(TextsTest, QuarterLengthAndClockCaptions) {
    const char* scoreboard[4] = {"(Qtrs: 15:00)", "(Qtrs: 10:00)", "(Qtrs: 7:30)", "(Qtrs: 5:00)"};
    const char* long_form[4] = {"15:00 Minute Qtrs", "10:00 Minute Qtrs**", "7:30 Minute Qtrs**",
                                "5:00 Minute Qtrs**"};
    for (int o = 0; o < 4; ++o) {
        // The level is the index into both lists; the long form marks each length other than 15:00
        // with two asterisks.
        game.level = static_cast<uint8_t>(o);
        EXPECT_EQ(qtrLengthForScoreboard(), scoreboard[o]);
        EXPECT_EQ(quarterLengthString(), long_form[o]);
    }
    // A stored level beyond the options is shown as the 5:00 the game plays.
    game.level = 9;
    EXPECT_EQ(getQtrLength(true), "Qtrs: (5:00)");
    EXPECT_EQ(quarterLengthString(), long_form[3]);
    // On the season hub the season's own option counts; a stray one is 15:00.
    curr_season.qtr_length_option = 2;
    initStates();
    // The state on top of the stack decides the source. game.level is still 9 here, so 7:30 can
    // have come only from the season's option 2.
    push(SEASONMAINSTATE);
    EXPECT_EQ(getQtrLength(false), "(7:30)");
    curr_season.qtr_length_option = 9;
    EXPECT_EQ(getQtrLength(false), "(15:00)");
    // The rows show which field wins: a stopped clock hides the last-play mode, and that mode
    // hides the clock option. Option 2 then tells paused from running by clock_running.
    struct Case {
        int running, last_play, option;
        const char* text;
    } clocks[] = {{0, 1, 3, "Clock: Stopped"},  {2, 1, 3, "One Last Play*"},
                  {2, 0, 3, "Timeout"},         {2, 0, 0, "Spiking the Ball"},
                  {2, 0, 1, "No Huddle"},       {1, 0, 2, "Clock is Paused"},
                  {2, 0, 2, "Clock is Running"}};
    for (const Case& c : clocks) {
        game.clock_running = static_cast<uint8_t>(c.running);
        game.last_play_mode = static_cast<uint8_t>(c.last_play);
        game.clock_option = static_cast<uint8_t>(c.option);
        EXPECT_EQ(clockCaption(), c.text);
    }
}

TEST_F(TextsTest, WeekLabelsAndPlayoffOutcomes) {
    // Weeks are stored from 0, so 16 is Week 17 and 17 is the first playoff round. The flag allows
    // a line break in the longer labels.
    EXPECT_EQ(weekLabel(0, false), "Week 1");
    EXPECT_EQ(weekLabel(16, true), "Week 17");
    EXPECT_EQ(weekLabel(17, true), "Wild Card\nRound");
    EXPECT_EQ(weekLabel(19, false), "Conf Championship");
    EXPECT_EQ(weekLabel(25, false), "Championship Game");
    curr_season.week = 18;
    EXPECT_EQ(weekLabel(), "Division Playoffs");
    EXPECT_EQ(playoffResults(0, true), "Missed Playoffs");
    EXPECT_EQ(playoffResults(5, false), "Champions!");
    // Results outside the range read like 0, a team that missed the playoffs; the flag chooses
    // between the long wording and a plain No.
    EXPECT_EQ(playoffResults(9, true), "Missed Playoffs");
    EXPECT_EQ(playoffResults(-1, false), "No");
}

class ChampionshipTest : public TextsTest {
  protected:
    void SetUp() override {
        TextsTest::SetUp();
        // Zeroing leaves every schedule entry at 0, which means no game, so the two entries set
        // below are the only ones in the season.
        std::memset(&season, 0, sizeof season);
        // The rows are stored in mixed case on purpose: the expected texts have each word
        // capitalised, so the lookup has to tidy them.
        set_name(names[6], kNameRowWidth, "harbor gulls");
        set_name(names[11], kNameRowWidth, "MESA drifters");
        season.standings[6].wins = 12;
        season.standings[6].losses = 5;
        season.standings[11].wins = 13;
        season.standings[11].losses = 3;
        season.standings[11].ties = 1;
        // Team 6 plays at team 11 in the championship week.
        season.schedule[20][6].opponent = 12;
        season.schedule[20][11].opponent = -7;
        season.finalist_away = 6;
        season.finalist_home = 11;
    }
    void play(int away_points, int home_points) {
        // The result is written in the away team's row alone, so both scores in the text are read
        // from there.
        new_opp_s& s = season.schedule[20][6];
        s.played = 1;
        s.points[5] = static_cast<uint8_t>(away_points);
        s.opp_points[5] = static_cast<uint8_t>(home_points);
    }
    new_season_s season;
};

TEST_F(ChampionshipTest, SearchAndFinalistForms) {
    // The first flag asks for a search of the schedule, which gives nothing until the game is
    // played. The finalist form can name the pairing beforehand; the second flag puts the teams on
    // separate lines.
    EXPECT_EQ(championshipResultsForSeason(season, true, false), "");  // not played yet
    EXPECT_EQ(championshipResultsForSeason(season, false, false),
              "Championship Game: Harbor Gulls Vs Mesa Drifters");
    EXPECT_EQ(championshipResultsForSeason(season, false, true), "Harbor Gulls\nMesa Drifters");
    play(24, 17);
    // The winner comes first, with each team's wins, losses and ties from the standings.
    EXPECT_EQ(championshipResultsForSeason(season, true, false),
              "Harbor Gulls (12-5-0) Defeated Mesa Drifters (13-3-1) 24-17");
    EXPECT_EQ(championshipResultsForSeason(season, false, true),
              "Harbor Gulls 24\nMesa Drifters 17");
    play(20, 20);  // a tie names the home finalist first
    EXPECT_EQ(championshipResultsForSeason(season, true, false),
              "Mesa Drifters (13-3-1) Defeated Harbor Gulls (12-5-0) 20-20");
}

TEST_F(ChampionshipTest, DamagedTeamNumbersGiveNoText) {
    // The game is marked as played, so an empty text from the search below is due to the team
    // numbers and not to a missing result.
    play(24, 17);
    season.finalist_home = 40;
    EXPECT_EQ(championshipResultsForSeason(season, false, false), "");
    season.finalist_away = -3;
    EXPECT_EQ(championshipResultsForSeason(season, false, true), "");
    // The search reads the schedule and not the finalist fields, so its entries have to be damaged
    // separately.
    season.schedule[20][6].opponent = 77;  // no such team
    season.schedule[20][11].opponent = 0;
    EXPECT_EQ(championshipResultsForSeason(season, true, false), "");
    season.schedule[20][6].opponent = 0;  // nobody plays away
    EXPECT_EQ(championshipResultsForSeason(season, true, false), "");
}

}  // namespace
