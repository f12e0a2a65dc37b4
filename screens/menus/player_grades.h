// A school-style letter grade for one offensive man, "A+" down to "F!", from
// the ratings his roster group counts most.
#pragma once

#include "records/league_records.h"

/// Writes the grade of `p` as a player of offensive roster slot `t` (0-1
/// quarterbacks, 2-3 halfbacks, 4-5 fullbacks, 6-8 tight ends, any other
/// value a receiver) into `out`: two characters and a zero (at least 3 bytes).
void compute_bc_grade(player_s p, int t, char* out);
