#include "screens/play/play_call_stand_in.h"

#include "core/saved_games.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "playcalling/computer_coach.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"
#include "records/game_record.h"

// The same steps the dispatcher takes for a computer offence, so the human
// side gets the call its Suggest button would give.
void standInOffensiveCall() {
    game.last_play_mode = 0;
    saveCurrentGame(0);
    curr_offcall = &game.offcall;
    game.forced_kick_try =
        (game.conversion_pending != 0 && game.game_type != 0 && game.long_try == 0) ? uint8_t{1}
                                                                                    : uint8_t{0};
    buttontype_selected = 1;
    game.prev_offcall = game.offcall;
    reset_flags();
    init_oc_gads();
    set_offense();
    game.special_play = 0;
    game.play_group = 0;
    if (game.forced_kick_try != 0) {
        game.offcall.kind = 2;  // field goal unit for the kicked try
        game.offcall.play = 20;
        game.defcall.formation = 8;
        game.defcall.focus = 0;
    }
    comp_play(OCSTATE, 0);
    exit_offcalls();
    runSceneWithID(top());
}

void standInDefensiveCall() {
    curr_defcall = &game.defcall;
    buttontype_selected = 1;
    game.prev_defcall = game.defcall;
    init_dc_gads();
    set_offense();
    set_defense();
    comp_play(DCSTATE, 0);
    set_defense();
    exit_defcalls(0);
    runSceneWithID(top());
}
