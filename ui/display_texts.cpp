/*
 * Turns the live game record, the season record and plain numbers into the short strings the
 * screens show. Many texts come as a pair: the overload with parameters does the wording, and the
 * one without them feeds it from the globals `game` or `curr_season`, so those must be filled
 * before the call. Club names pass through `side_name` or `side_abbr`, which cover a side without
 * a team, and quarter lengths end in one shared table. The season texts at the end read the
 * schedule and standings of the season they are given.
 */
#include "ui/display_texts.h"

#include <cstring>

#include "core/field_text.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "records/game_record.h"

using kv::format;

// The six ASCII white-space characters, tested by hand so that the answer does not depend on the C
// locale.
static bool is_blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Only a blank opens a new word and only a letter uses it up. A digit leaves `word_start` set, so
// "49ERS" becomes "49Ers", while an apostrophe does not set it, so "O'NEIL" becomes "O'neil".
// Bytes above 127 match no test and pass through unchanged.
std::string capitalizeString(const std::string& text) {
    std::string out = text;
    bool word_start = true;
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        bool upper = c >= 'A' && c <= 'Z';
        bool lower = c >= 'a' && c <= 'z';
        if (upper || lower) {
            if (word_start) {
                if (lower) ch = static_cast<char>(c - 'a' + 'A');
                word_start = false;
            } else if (upper) {
                ch = static_cast<char>(c - 'A' + 'a');
            }
        } else if (is_blank(c)) {
            word_start = true;
        }
    }
    return out;
}

// Text of spaces alone gives an empty string; without the `npos` test, `substr` would throw.
std::string ltrim(const std::string& text) {
    size_t b = text.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b);
}

std::string rtrim(const std::string& text) {
    size_t e = text.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

std::string trimString(const std::string& text) {
    return rtrim(ltrim(text));
}

// A tens digit of 1 keeps "th" whatever the last digit is: 12 and 112 give "12th" and "112th",
// while 22 has tens digit 2 and gives "22nd".
std::string ordinalNumber(int n) {
    const char* suffix = "th";
    if ((n / 10) % 10 != 1) {
        switch (n % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return format("%d%s", n, suffix);
}

// The clock counts seconds: 125 gives " 2:05", the minutes padded to two places.
std::string getGameTime() {
    return format("%2d:%02d", game.clock / 60, game.clock % 60);
}

// A side's club name, "TBD" while the side has no team.
static std::string side_name(int side) {
    if (side < 0 || side > 1 || game.team_idx[side] < 0) return "TBD";
    return field_text(team[side].h.name);
}

// As `side_name`, for the abbreviation. The range test stands first, so a bad side never indexes
// the arrays.
static std::string side_abbr(int side) {
    if (side < 0 || side > 1 || game.team_idx[side] < 0) return "TBD";
    return field_text(team[side].h.abbr);
}

// The spot runs from side 0's goal line at 0 to side 1's at 100. So 35 reads as side 0's 35, and
// 70 as side 1's 30.
std::string getBallPosition(int spot) {
    if (spot == 50) return "BALL AT MIDFIELD";
    if (spot < 50) return format("ON %s %d", side_name(0).c_str(), spot);
    return format("ON %s %d", side_name(1).c_str(), 100 - spot);
}

std::string getBallPosition() {
    return getBallPosition(game.ball_on);
}

// A distance equal to or beyond the goal line counts as goal to go: third down, 8 to go with 6
// yards left, gives "3rd & Goal".
std::string getDownAndDist(int down, int to_go, int yards_to_goal) {
    if (to_go < yards_to_goal) return format("%s & %d", ordinalNumber(down).c_str(), to_go);
    return format("%s & Goal", ordinalNumber(down).c_str());
}

// Yards to the goal line the offence attacks: the home side drives toward 100.
static int yards_to_goal(int possession, int spot) {
    // With the ball on 70, side 0 has 30 yards left and side 1 has 70.
    return possession == 0 ? 100 - spot : spot;
}

std::string getDownAndDist() {
    return getDownAndDist(game.down, game.to_go, yards_to_goal(game.possession, game.ball_on));
}

// Down, distance, side and spot all come from `play_display`, so the text stays with the play
// shown when the live fields move on.
std::string getReplayDownAndDist() {
    const play_display_s& p = game.play_display;
    return getDownAndDist(p.down, p.to_go, yards_to_goal(p.offense_side, p.ball_spot));
}

int qtrLengthOption() {
    if (top() == SEASONMAINSTATE) return quarterLengthOptionOf(curr_season.qtr_length_option);
    return quarterLengthOption();
}

static const char* const kQtrLengths[4] = {"15:00", "10:00", "7:30", "5:00"};

// The option goes through `quarterLengthOptionOf` before it indexes the four-entry table.
static const char* qtr_length_text(int o) {
    return kQtrLengths[quarterLengthOptionOf(o)];
}

static const char* qtr_length_text() {
    return qtr_length_text(qtrLengthOption());
}

std::string qtrLengthForScoreboard() {
    return format("(Qtrs: %s)", qtr_length_text());
}

std::string getQtrLength(bool with_prefix) {
    return getQtrLength(with_prefix, qtrLengthOption());
}

std::string getQtrLength(bool with_prefix, int option) {
    return format("%s(%s)", with_prefix ? "Qtrs: " : "", qtr_length_text(option));
}

const char* const quarterLengthLabels[4] = {"15:00 Minute Quarters", "10:00 Minute Quarters",
                                            "7:30 Minute Quarters", "5:00 Minute Quarters"};

std::string quarterLengthString(int option) {
    // The shorter quarters carry a mark: their statistics are not comparable.
    return format("%s Minute Qtrs%s", qtr_length_text(option), option == 0 ? "" : "**");
}

std::string quarterLengthString() {
    return quarterLengthString(qtrLengthOption());
}

// The order of the tests sets the priority: a stopped clock hides everything else, then the last
// play hides the clock option. Only when neither those nor a named option applies do the paused
// (1) and running (any other value) texts appear.
std::string clockCaption() {
    if (game.clock_running == 0) return "Clock: Stopped";
    if (game.last_play_mode != 0) return "One Last Play*";
    switch (game.clock_option) {
        case 3:
            return "Timeout";
        case 0:
            return "Spiking the Ball";
        case 1:
            return "No Huddle";
        default:
            break;
    }
    return game.clock_running == 1 ? "Clock is Paused" : "Clock is Running";
}

// Wind is worded only for weather 5 and 6. Its direction is compared with possession XOR field
// direction, so a change of either one turns "at their back" into "in their face". With possession
// 1 and field direction 0, a wind direction of 1 blows at their back.
std::string possessionAndWeatherHeader(bool trying_extra_point) {
    std::string wind;
    if (game.weather == 5) wind = ", a strong wind";
    if (game.weather == 6) wind = ", a very strong wind";
    std::string direction;
    if (!wind.empty())
        direction = game.wind_direction == (game.possession ^ game.field_direction)
                        ? " at their back"
                        : " in their face";
    std::string sky = " under clear skies";
    if (game.precipitation == 1 || game.precipitation == 2) sky = " in the rain";
    if (game.precipitation == 3) sky = " in the snow";
    int side = (game.possession == 1) ? 1 : 0;
    if (trying_extra_point)
        return side_abbr(side) + " is trying the extra point" + sky + wind + direction;
    // The line must stay short, so a long weather text takes the abbreviation. Rain with a strong
    // wind comes to 12 + 15 + 14 = 41 characters and keeps the full name; under clear skies it is
    // 18 + 15 + 14 = 47 and does not.
    size_t weather_len = sky.size() + wind.size() + direction.size();
    std::string who = weather_len > 44 ? side_abbr(side) : side_name(side);
    return who + " has the ball" + sky + wind + direction;
}

// Weeks count from 0: week 0 is "Week 1" and week 16 is "Week 17". From 17 on come the playoff
// rounds, and anything past 19 is the championship.
std::string weekLabel(int week, bool two_lines) {
    if (week <= 16) return format("Week %d", week + 1);
    switch (week) {
        case 17:
            return two_lines ? "Wild Card\nRound" : "Wild Card Round";
        case 18:
            return two_lines ? "Division\nPlayoffs" : "Division Playoffs";
        case 19:
            return two_lines ? "Conference\nChampionship" : "Conf Championship";
        default:
            return two_lines ? "Championship\nGame" : "Championship Game";
    }
}

std::string weekLabel() {
    return weekLabel(curr_season.week, false);
}

const char* const playoffResultsLong[6] = {"Missed Playoffs", "Lost Wildcard",     "Lost Division",
                                           "Lost Conference", "Lost Championship", "CHAMPIONS!"};
const char* const playoffResultsShort[6] = {"No",        "Lost WC",    "Lost Div",
                                            "Lost Conf", "Lost Champ", "Champions!"};

// The round indexes both label tables; a value outside 0 to 5 reads as a missed playoff.
std::string playoffResults(int round, bool long_form) {
    if (round < 0 || round > 5) round = 0;
    return long_form ? playoffResultsLong[round] : playoffResultsShort[round];
}

static std::string league_name(int t) {
    return field_text(names[t], kNameRowWidth);
}

static std::string team_record(const new_season_s& s, int t) {
    const season_standing_s& r = s.standings[t];
    int w = r.wins, l = r.losses, ti = r.ties;
    return format("%d-%d-%d", w, l, ti);
}

// `t` is the visiting finalist and `o` the host. The schedule search gives no text until the game
// is played, while the stored finalists also give a text for a game still to come.
std::string championshipResultsForSeason(const new_season_s& season, bool find_by_schedule,
                                         bool compact) {
    constexpr int kChampionshipWeek = 20;
    int t = -1, o = -1;
    if (find_by_schedule) {
        // The finalist playing away holds the positive code of its host.
        for (int i = 0; i < kNumTeams && t < 0; ++i) {
            // Codes are one above the team index: code 8 in row 3 means team 3 plays at team 7.
            // Byes are excluded because their code would pass as a team.
            int code = season.schedule[kChampionshipWeek][i].opponent;
            if (code > 0 && code != kOppBye) {
                t = i;
                o = code - 1;
            }
        }
        if (t < 0 || season.schedule[kChampionshipWeek][t].played == 0) return {};
    } else {
        t = season.finalist_away;
        o = season.finalist_home;
    }
    // Indexes from a season file: a damaged value gives no text.
    if (t < 0 || t >= kNumTeams || o < 0 || o >= kNumTeams) return {};
    // The slot is read from the visitor's row, so `points` are the visitor's and `opp_points` the
    // host's. The compact form lists the visitor first whoever won.
    const new_opp_s& slot = season.schedule[kChampionshipWeek][t];
    int tp = slot.points[5], op = slot.opp_points[5];
    std::string tn = league_name(t), on = league_name(o);
    std::string text;
    if (slot.played != 0) {
        if (compact) {
            text = format("%s %d\n%s %d", tn.c_str(), tp, on.c_str(), op);
        } else if (tp > op) {
            text =
                format("%s (%s) defeated %s (%s) %d-%d", tn.c_str(), team_record(season, t).c_str(),
                       on.c_str(), team_record(season, o).c_str(), tp, op);
        } else {
            text =
                format("%s (%s) defeated %s (%s) %d-%d", on.c_str(), team_record(season, o).c_str(),
                       tn.c_str(), team_record(season, t).c_str(), op, tp);
        }
    } else {
        text = compact ? format("%s\n%s", tn.c_str(), on.c_str())
                       : format("Championship Game: %s vs %s", tn.c_str(), on.c_str());
    }
    // This works on the whole sentence, so "defeated" becomes "Defeated" and "vs" becomes "Vs".
    // The line break counts as a blank, so the second name starts a new word.
    return capitalizeString(text);
}
