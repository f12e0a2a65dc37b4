// Choice-button records: every set of choices a screen offers is a fixed
// table of these; the rules set each record's state and the screens draw it.
#pragma once

#include <cstdint>

/// States of a choice.
enum ButtonState : uint8_t {
    kButtonSelectable = 0,
    kButtonSelected = 1,
    kButtonHidden = 2,
    kButtonGreyed = 3,  ///< shown but not selectable
};

struct button_s {
    uint8_t state;        ///< a ButtonState
    const char* caption;  ///< constant text, or null
};

extern button_s clock_buttons[7];
extern button_s kick_buttons[3];
extern button_s key_buttons[4];
extern button_s dc_buttons[9];
extern button_s offcat_buttons[6];
extern button_s oc_buttons[10];
extern button_s bc_buttons[5];
extern button_s drive_buttons[3];
extern button_s cntrl_buttons[7];
extern button_s pen_buttons[3];
extern button_s qtr_length_buttons[4];

// Callers pass indexes within their table; the extra arguments are unused.
void button_off(button_s* table, int index, int unused = 0);
void button_on(button_s* table, int index, int unused = 0);
void hide_button(button_s* table, int index, uint8_t unused = 0);
void ghost(button_s* table, int index, int unused = 0);
void conditional_off(button_s* table, int index, int condition = 0);
void conditional_on(button_s* table, int index, int condition = 0);
void conditional_ghost(button_s* table, int index, int condition = 0);
