/*
 * Fills the global game record for a scheduled game and sets which side the computer coaches.
 */
#include "dispatch/season_game.h"

#include <cstdint>

#include "core/game_options.h"
#include "league/simulation.h"
#include "records/game_record.h"

void markSeasonGame() {
    game.season_game = 1;
}

void setUpSeasonGame(int week, int home, int visitor) {
    markSeasonGame();
    game.game_type = game_type_of_week(week);
    game.week = static_cast<uint8_t>(week);
    game.team_idx[0] = static_cast<int16_t>(home);
    game.team_idx[1] = static_cast<int16_t>(visitor);
}

void coachAgainstComputer(int computer_side) {
    // Both sides are cleared first, so a flag left from an earlier game cannot leave both
    // computer-run.
    setComputerCoach(0, false);
    setComputerCoach(1, false);
    setComputerCoach(computer_side, true);
}
