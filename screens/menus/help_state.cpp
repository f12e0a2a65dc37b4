/*
 * Maps the state on top of the state stack to a topic number and leaves it in the shared
 * `help_state`, while the stack itself is only read. HomeScene::tapHelpButton and
 * MenuDialog::tapHelp call it before they push HELPSTATE. The order matters: after the push
 * HELPSTATE would be on top, which has no case here and gives -1.
 */
#include "screens/menus/help_state.h"

#include "dispatch/state_machine.h"
#include "records/game_record.h"

void setHelpState() {
    // States further down do not count. With MAINSTATE lying over KOSTATE the topic is 0, not 8.
    switch (top()) {
        case MAINSTATE:
            help_state = 0;
            break;
        case KOSTATE:
        case KRSTATE:
            help_state = 8;
            break;
        case OCSTATE:
            help_state = 20;
            break;
        case DCSTATE:
            help_state = 40;
            break;
        case CLOCKSTATE:
            help_state = 5;
            break;
        case SAVESTATE:
            help_state = 7;
            break;
        case SEASONMAINSTATE:
            help_state = 50;
            break;
        case SEASONTEAMSTATE:
            help_state = 57;
            break;
        case SEASONLDRSTATE:
            help_state = 56;
            break;
        case SEASONRECSTATE:
            help_state = 52;
            break;
        case NEWGAME_STATE:
            help_state = 9;
            break;
        case LINEUPSTATE:
        case SCOUTSTATE:
        case SC_OFFMEN_STATE:
        case SC_OFFPLAYS_STATE:
        case SC_DEFMEN_STATE:
        case SC_DEFPLAYS_STATE:
            help_state = 6;
            break;
        case SCENARIOSTATE:
            help_state = 4;
            break;
        case OC_PLAY_STATE:
            help_state = 21;
            break;
        case OC_BC_STATE:
            help_state = 22;
            break;
        case OC_FORMATION_STATE:
            help_state = 23;
            break;
        case OC_PATTERN_STATE:
            help_state = 24;
            break;
        case DC_FORMATION_STATE:
            help_state = 41;
            break;
        case DC_SHIFT_STATE:
            help_state = 42;
            break;
        case DC_COVERAGE_STATE:
            help_state = 43;
            break;
        case DC_KEY_STATE:
            help_state = 45;
            break;
        case DC_BLITZ_STATE:
            help_state = 46;
            break;
        case INFOSTATE:
            help_state = 1;
            break;
        case SEASON_WEEK_STATE:
            help_state = 51;
            break;
        case RESULTSSTATE:
            help_state = 10;
            break;
        case ANIMATE_STATE:
            help_state = 3;
            break;
        // A state without a case has to end below zero: both callers test `help_state < 0` and
        // then push nothing. The assignment also wipes the topic an earlier call left behind.
        default:
            help_state = -1;
            break;
    }
}
