#include "core/choice_buttons.h"

button_s clock_buttons[7] = {};
button_s kick_buttons[3] = {};
button_s key_buttons[4] = {};
button_s dc_buttons[9] = {};
button_s offcat_buttons[6] = {};
button_s oc_buttons[10] = {};
button_s bc_buttons[5] = {};
button_s drive_buttons[3] = {};
button_s cntrl_buttons[7] = {};
button_s pen_buttons[3] = {};
button_s qtr_length_buttons[4] = {};

void button_off(button_s* table, int index, int) { table[index].state = kButtonSelectable; }
void button_on(button_s* table, int index, int) { table[index].state = kButtonSelected; }
void hide_button(button_s* table, int index, uint8_t) { table[index].state = kButtonHidden; }
void ghost(button_s* table, int index, int) { table[index].state = kButtonGreyed; }
// The condition does not decide anything: the state is always set.
void conditional_off(button_s* table, int index, int) { table[index].state = kButtonSelectable; }
void conditional_on(button_s* table, int index, int) { table[index].state = kButtonSelected; }
void conditional_ghost(button_s* table, int index, int) { table[index].state = kButtonGreyed; }
