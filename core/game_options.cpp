/*
 * Reads and changes the option fields of the shared game record: who controls each side, quarter
 * length, wind and weather, jerseys, injuries and overtime rules. Most setters only store a value;
 * the cycling and quarter-length functions also bring an out-of-range value back into range.
 */
#include "core/game_options.h"

#include "records/game_record.h"

void setComputerCoach(int side, bool computer) {
    game.comp_controlled[side] = computer ? 1 : 0;
}

void toggleComputerCoach(int side) {
    // Any value other than 1 counts as human here, so it turns into 1.
    game.comp_controlled[side] = game.comp_controlled[side] == 1 ? 0 : 1;
}

void setBothSidesHuman() {
    game.comp_controlled[0] = game.comp_controlled[1] = 0;
}

void homeSideHumanAfterComputerGame() {
    if (both_sides_computer(game)) game.comp_controlled[0] = 0;
}

void setSideTeam(int side, int team_index) {
    game.team_idx[side] = static_cast<int16_t>(team_index);
}

bool setQuarterLengthOption(int option) {
    // A refused option leaves the stored level as it was.
    if (!validQuarterLengthOption(option)) return false;
    game.level = static_cast<uint8_t>(option);
    return true;
}

int quarterLengthOption() {
    // An invalid stored level reads as the last option, so quarterLength can index its table
    // without a check of its own.
    return validQuarterLengthOption(game.level) ? game.level : kQuarterLengthOptions - 1;
}

int quarterLength() {
    static constexpr int kSeconds[kQuarterLengthOptions] = {900, 600, 450, 300};
    return kSeconds[quarterLengthOption()];
}

void resetClockToFullQuarter() {
    game.clock = static_cast<int16_t>(quarterLength());
}

// A value outside low..high (a damaged or older record) starts the cycle again.
static int wrap(int v, int low, int high) {
    return v > high || v < low ? low : v;
}

void advanceWindStrength() {
    // Cycles 4, 5, 6 and back to 4.
    game.weather = static_cast<int8_t>(wrap(game.weather + 1, 4, 6));
}

void reverseWindDirection() {
    game.wind_direction = static_cast<int8_t>(game.wind_direction == 0 ? 1 : 0);
}

void advancePrecipitation() {
    game.precipitation = static_cast<int8_t>(wrap(game.precipitation + 1, 0, 3));
}

void clearWeatherBetweenGames() {
    game.weather = 4;
    game.precipitation = 0;
}

void toggleHomeJerseys() {
    game.home_jersey = game.home_jersey == 0 ? 1 : 0;
}

void toggleInjuries() {
    game.injuries_on = game.injuries_on == 0 ? 1 : 0;
}

void normalizeInjuriesOption() {
    if (game.injuries_on > 1) game.injuries_on = 1;
}

void toggleOvertimeRules() {
    // The value 2 selects the playoff overtime that check_clock plays to a winner; any value but 1
    // goes back to 1.
    game.game_type = game.game_type == 1 ? 2 : 1;
}

void setPlayCallingLevel(int level) {
    game.hard_core = level == kHardCorePlayCalling ? kHardCorePlayCalling : kCasualPlayCalling;
}

void setTurnNotices(bool on) {
    game.notify_offense = game.notify_defense = on ? 1 : 0;
}

void markExhibitionGame() {
    game.season_game = 0;
}

void clearSaveSlot() {
    game.save_slot = -1;
}
