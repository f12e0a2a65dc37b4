// A play record of a finished run for the screens that show a play's
// results.
#pragma once

#include <cstring>

#include "records/game_record.h"

namespace kvtest {

// A run by the halfback on an Off Tackle Left against a Four-Three.
inline void runFixture() {
    std::memset(&game.play_display, 0, sizeof game.play_display);
    play_display_s& p = game.play_display;
    p.kind = 5;
    p.offcall.kind = 5;
    p.offcall.play = 4;
    p.offcall.carrier = 1;
    p.roles[1] = 1;  // Halfback
    p.defcall.focus = 0;
    p.defcall.formation = 0;
    p.defcall.keys = 1;
    std::strcpy(game.result_text[0], "Off Tackle Left for 4 yards");
    std::strcpy(game.result_text[1], "Tackled by the MLB");
    result_s none{};
    none.penalty[3] = 22;
    std::memcpy(p.result, &none, sizeof none);
}

}  // namespace kvtest
