// The short fixed phrasings of the game's situation and the season's
// progress: clock, ball position, down and distance, quarter length, clock
// status, the possession-and-weather header, week labels, playoff outcomes
// and the championship result; and the string utilities they share. Every
// function returns a new string and changes nothing.
#pragma once

#include <cstddef>
#include <string>

// The fixed-width fields of the records come with them, shown as every
// screen shows them (`field_text`).
#include "core/field_text.h"
#include "league/season_record.h"

/// Each word capitalised: a letter after a blank (or at the start) upper
/// case, every other letter lower case; digits and punctuation unchanged.
std::string capitalizeString(const std::string& text);
/// Without leading / trailing spaces (only the space character).
std::string ltrim(const std::string& text);
std::string rtrim(const std::string& text);
std::string trimString(const std::string& text);
/// "1st", "2nd", "3rd", "4th", "11th", "21st" ...
std::string ordinalNumber(int n);

/// The game clock, "%2d:%02d".
std::string getGameTime();
/// "ON <team> <yard line>", or "BALL AT MIDFIELD".
std::string getBallPosition(int spot);
std::string getBallPosition();
/// "1st & 10", or "1st & Goal" when the line to gain is the goal line.
std::string getDownAndDist(int down, int to_go, int yards_to_goal);
std::string getDownAndDist();
/// The same for the play being shown (its record of the snap).
std::string getReplayDownAndDist();

/// The quarter-length option in use: the season's on the season hub, else the game's.
int qtrLengthOption();
std::string qtrLengthForScoreboard();
std::string getQtrLength(bool with_prefix);
/// "(7:30)", or "Qtrs: (7:30)" with the prefix, for quarter-length option `option` (0-3).
std::string getQtrLength(bool with_prefix, int option);
/// "15:00 Minute Qtrs", the shorter lengths marked "**": of the option in use, or of `option`.
std::string quarterLengthString();
std::string quarterLengthString(int option);
/// The quarter-length options' labels, "15:00 Minute Quarters" ... "5:00 Minute Quarters".
extern const char* const quarterLengthLabels[4];
/// The clock status of the play-calling screens.
std::string clockCaption();
/// "<team> has the ball under clear skies, a strong wind at their back" ...
std::string possessionAndWeatherHeader(bool trying_extra_point);

/// "Week 3", "Wild Card Round" ...; the two-line forms break the playoff names.
std::string weekLabel(int week, bool two_lines);
std::string weekLabel();
extern const char* const playoffResultsLong[6];
extern const char* const playoffResultsShort[6];
/// The outcome of a team's season by the last playoff round it reached (0-5).
std::string playoffResults(int round, bool long_form);
/// The championship game of a season: found in the schedule, or between the
/// stored finalists; full or compact.
std::string championshipResultsForSeason(const new_season_s& season, bool find_by_schedule,
                                         bool compact);
