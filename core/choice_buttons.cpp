#include "core/choice_buttons.h"

button_s clock_buttons[7] = {};
button_s kick_buttons[3] = {{0, "Normal Rush"}, {0, "Heavy Rush"}, {0, "Watch For Fake"}};
button_s key_buttons[4] = {
    {0, "Normal Keys"}, {0, "Key on Flow"}, {0, "Key on a Man"}, {0, "Double Team"}};
// Defensive call elements: entry 2 the shift, 4-8 the blitzers (entry 5 is
// renamed "MLB" or "LILB" by the formation).
button_s dc_buttons[9] = {{0, "Formation"}, {0, "Focus"}, {0, "Shift"},
                          {0, "Coverage"},  {0, "LOLB"},  {0, "LILB/MLB"},
                          {0, "RILB"},      {0, "ROLB"},  {0, "SAFETY"}};
button_s offcat_buttons[6] = {{0, "MIDDLE RUNS"}, {0, "INSIDE RUNS"},   {0, "OUTSIDE RUNS"},
                              {0, "PASSES"},      {0, "SPECIAL PLAYS"}, {0, "KICKS"}};
// Offensive call elements of the old call panel; entry 7 carries the name
// of the fake-kick receiver's route.
button_s oc_buttons[10] = {
    {0, "Formation"},   {0, "Strength"},  {0, "Play"},  {0, "Ball Carrier"}, {0, "Motion"},
    {0, "Play Action"}, {0, "Fake Kick"}, {0, nullptr}, {0, "Hot Receiver"}, {0, "Blockers"}};
button_s bc_buttons[5] = {};
button_s drive_buttons[3] = {};
button_s cntrl_buttons[7] = {};
button_s pen_buttons[3] = {};
button_s qtr_length_buttons[4] = {};

void button_off(button_s* table, int index, int) {
    table[index].state = kButtonSelectable;
}
void button_on(button_s* table, int index, int) {
    table[index].state = kButtonSelected;
}
void hide_button(button_s* table, int index, uint8_t) {
    table[index].state = kButtonHidden;
}
void ghost(button_s* table, int index, int) {
    table[index].state = kButtonGreyed;
}
// The condition does not decide anything: the state is always set.
void conditional_off(button_s* table, int index, int) {
    table[index].state = kButtonSelectable;
}
void conditional_on(button_s* table, int index, int) {
    table[index].state = kButtonSelected;
}
void conditional_ghost(button_s* table, int index, int) {
    table[index].state = kButtonGreyed;
}
