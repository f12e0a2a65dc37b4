/*
 * Overwrites the game's whole play-display record; callers must copy the live one beforehand.
 */
#include "animation/drive_replay.h"

#include "records/game_record.h"

void showDriveScoringPlay(int drive) {
    game.animation_state = 1;
    game.play_display = game.drives[drive].scoring_play;
}

void restoreLivePlayDisplay(const play_display_s& live) {
    game.play_display = live;
}
