// Casual play calling: the user picks a category and a play, or one of the
// ten preset defences, and the coordinators fill in the rest. The same
// completion steps simplify the computer's own calls in casual games. In
// hard-core play calling both steps do nothing.
#pragma once

#include "playcalling/call_tables.h"

/// The casual screen's play categories: "Running Plays", "Passes", "Trick
/// Plays", "Punt", "Fieldgoal". 100-104 stand for the sideline punt and the fakes.
extern const code_group_s casualOffensiveCategoryGroup[5];

/// Casual category 0-4 of `curr_offcall` (0 when the play is in none).
int determineCasualOffensiveCategory();
/// Completes `curr_offcall` as the offensive coordinator would; `full` asks
/// for his complete work (always so for a computer offence).
void finalizeLiteOffense(int full);
/// Completes `curr_defcall` into the nearest preset defence.
void finalizeLiteDefense();

/// Switches the game between casual and hard-core play calling.
void toggleHardCorePlayCalling();
