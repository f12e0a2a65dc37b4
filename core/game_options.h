// The choices a coach makes for a game before and between games, on the new
// game screen and its dialogs: who coaches each side, the league teams, the
// quarter length, the weather, the jerseys, injuries, the overtime rules, the
// play-calling level and the hand-over notices. Each changes the `game`
// record only.
#pragma once

#include <cstdint>

/// Play-calling levels (`game.hard_core`).
enum PlayCallingLevel : uint8_t { kCasualPlayCalling = 0, kHardCorePlayCalling = 1 };

/// The computer coaches `side` (0 home, 1 visitor) or a person does.
void setComputerCoach(int side, bool computer);
/// Hands `side` from a person to the computer or back.
void toggleComputerCoach(int side);
/// People coach both sides (a game between two devices has no computer side).
void setBothSidesHuman();
/// After a game the computer played on both sides, a person takes the home
/// side again, so the next game is not one more that only plays itself.
void homeSideHumanAfterComputerGame();
/// The league team of `side`; -1 leaves the side without one ("TBD").
void setSideTeam(int side, int team_index);

/// Quarter-length options: 0 15:00, 1 10:00, 2 7:30, 3 5:00.
constexpr int kQuarterLengthOptions = 4;
/// `option` is one of them.
constexpr bool validQuarterLengthOption(int option) {
    return option >= 0 && option < kQuarterLengthOptions;
}
/// The option a stored season's or career's quarter length stands for, and
/// the level a game is set up with: a value that is no option, as a damaged
/// or older record may hold, is 15:00, the option every new game and season
/// starts from.
constexpr int quarterLengthOptionOf(int stored) {
    return validQuarterLengthOption(stored) ? stored : 0;
}
/// Sets the game's quarter length (`game.level`); false, with nothing
/// changed, for a value that is no option.
bool setQuarterLengthOption(int option);
/// The game's option in force: a level above the last option, which a game
/// set up again never keeps, plays its shortest quarters, 5:00.
int quarterLengthOption();
/// Seconds of a quarter of the game's option.
int quarterLength();
/// The clock back at the start of a quarter of the game's length.
void resetClockToFullQuarter();

/// Wind strength one step on: mild, strong, very strong, then mild again.
void advanceWindStrength();
/// The wind blows the other way (north and south).
void reverseWindDirection();
/// Precipitation one step on: clear, moderate rain, pouring rain, snow, then clear.
void advancePrecipitation();
/// Between games the record speaks of no game: mild wind and clear skies (what
/// a home team without a climate plays in), so the screens outside a game
/// show no weather a simulated, finished or reviewed game left. Draws nothing;
/// the wind's direction, which a game of such a home team keeps, stays.
void clearWeatherBetweenGames();

/// The home side switches between its white and its coloured jerseys.
void toggleHomeJerseys();
/// Injuries happen or not.
void toggleInjuries();
/// Any stored "on" beyond 1 reads as 1, the one value the option uses.
void normalizeInjuriesOption();
/// Overtime played by the regular season's rules or by the playoffs'.
void toggleOvertimeRules();

/// Hard core (every call) or casual play calling; a level outside the two is casual.
void setPlayCallingLevel(int level);
/// Between two people on one device each call screen first shows whose turn it is.
void setTurnNotices(bool on);
/// The game is an exhibition, not a game of the season's schedule.
void markExhibitionGame();
/// The game has no saved-game slot yet: its first save takes a free one.
void clearSaveSlot();
