#include "dispatch/season_game.h"

#include <cstdint>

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

void handSideToUser(int side) {
    game.comp_controlled[side] = 0;
}

void handSideToComputer(int side) {
    game.comp_controlled[side] = 1;
}

void coachAgainstComputer(int computer_side) {
    handSideToUser(0);
    handSideToUser(1);
    handSideToComputer(computer_side);
}
