/*
 * Writes hand-entered start values into the shared `game` record, clamping the numbers rather than
 * refusing them. The distance is bounded by the spot and the possession, so those two have to be
 * set before it.
 */
#include "core/situation_edits.h"

#include <algorithm>

#include "core/game_options.h"
#include "core/random.h"
#include "records/game_record.h"

void setSituationScore(int side, int points) {
    points = std::clamp(points, 0, 99);
    game.stats[side].own.points = points;
    game.stats[side].own.qtr_points[0] = points;
}

void setSituationClock(int mmss) {
    // 745 gives 7 x 60 + 45 = 465 seconds.
    game.clock =
        static_cast<int16_t>(std::clamp((mmss / 100) * 60 + mmss % 100, 1, quarterLength()));
}

void setSituationSpot(int yard_line, int half) {
    int v = std::clamp(yard_line, 1, 50);
    game.ball_on = static_cast<int16_t>(half == 1 ? 100 - v : v);
}

void mirrorSituationSpot() {
    game.ball_on = static_cast<int16_t>(100 - game.ball_on);
}

void setSituationToGo(int yards) {
    // Spots count from the home goal line; the home side attacks 100.
    int to_goal = game.possession == 0 ? 100 - game.ball_on : game.ball_on;
    // The inner maximum keeps the clamp's bounds in order. With 3 yards to the goal line, 10
    // becomes 3.
    game.to_go = static_cast<int16_t>(std::clamp(yards, 1, std::max(1, to_goal)));
}

void setSituationQuarter(int quarter) {
    game.quarter = static_cast<int16_t>(std::clamp(quarter, 1, 5));
}

void setSituationDown(int down) {
    game.down = static_cast<int16_t>(std::clamp(down, 1, 4));
}

void setSituationPossession(int side) {
    game.possession = static_cast<int16_t>(side);
}

void reverseFieldDirection() {
    game.field_direction = static_cast<int16_t>(game.field_direction == 0 ? 1 : 0);
}
