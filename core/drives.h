// Drives: the game's list of possessions for the drive summary.
#pragma once

/// After the drive summary: advances the drive entry and stacks the next state.
void computer_finishes_drive();
