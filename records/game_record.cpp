/*
 * Defines the current game's record and the globals used around it.
 */
#include "records/game_record.h"

game_s game{};
int8_t game_notices_cleared_as = -1;
// Points into the record itself, so overwriting game in place keeps it valid.
offcall_s* curr_offcall = &game.offcall;
defcall_s* curr_defcall = &game.defcall;
int32_t tackler = -1;
uint8_t debug[17] = {};
int32_t missed_fg_yds = 0;
int16_t frames_computed = 0;
uint8_t review_due = 0;
uint8_t reviewing_drives = 0;
int16_t connected = 0;
int16_t who_am_i = 0;
int16_t sim_mode = 0;
uint8_t sim_week = 0;
uint8_t showing_previous_play = 0;
uint8_t buttontype_selected = 0;
int32_t help_state = 0;
