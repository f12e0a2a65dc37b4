/*
 * Writes a game's opening values into the global record. The draw between computers reads the wind
 * and kickoff spot, so both must be set before it.
 */
#include "dispatch/game_start.h"

#include <cstdint>

#include "core/random.h"
#include "core/release.h"
#include "dispatch/game_setup.h"
#include "records/game_record.h"

void stampGameStart() {
    game.release = releaseVersion;
    game.overtime_first_possession = 1;
    game.overtime_sudden_death = 0;
    game.start_score[0] = static_cast<uint8_t>(game.stats[0].own.points & 0xff);
    game.start_score[1] = static_cast<uint8_t>(game.stats[1].own.points & 0xff);
}

void drawOpeningKickoffBetweenComputers() {
    int e = Random(2);
    game.possession = static_cast<int16_t>(e);
    game.second_half_kicker = static_cast<int16_t>(e == 0 ? 1 : 0);
    // With wind_direction 0, side 0 gets direction 0 and side 1 gets 1; a nonzero wind swaps the
    // two.
    game.field_direction =
        static_cast<int16_t>(e == 0 ? game.wind_direction != 0 : game.wind_direction == 0);
    game.ball_on = static_cast<int16_t>(get_yl(e, game.kickoff_spot));
}

void tossCoinForOpeningKickoff() {
    game.coin_toss = static_cast<uint8_t>(Random(2));
    int e = Random(2);
    game.possession = static_cast<int16_t>(e);
    // Equals coin_toss when side 0 has possession and is inverted for side 1: coin_toss 1 with e 1
    // gives 0.
    game.offcall.play = static_cast<int8_t>(e == 0 ? game.coin_toss : (game.coin_toss ? 0 : 1));
    game.second_half_kicker = static_cast<int16_t>(1 - e);
}

void resetGameKeepingOvertimeRules() {
    uint8_t kept = game.game_type;
    init_newgame();
    game.game_type = kept;
}
