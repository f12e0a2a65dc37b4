/*
 * Defines the career record that the league code shares, value-initialised at start-up.
 */
#include "league/career_record.h"

career_s curr_career{};
