// The assistant coach's advice: which record of the shipped advice file fits
// the current situation, on offence or on defence. The coach first thinks the
// situation through without committing anything, then its reading (urgency,
// needed score, field position, down and distance, how the game is going)
// picks the record.
#pragma once

#include <cstdint>

#include "core/settings_files.h"  // kAdviceRecords: records 0-179 (176-179 are never chosen)

/// The advice record last chosen; -1 when none applies.
extern int16_t advice_number;

/// The advice for the side about to call: offensive advice while the
/// offence-calling state is on top or just below it, else defensive advice.
/// Returns the record number, or -1.
int read_advice();
