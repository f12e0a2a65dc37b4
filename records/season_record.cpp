/*
 * Defines the single in-memory season shared through the header.
 */
#include "records/season_record.h"

// Starts zeroed, so every schedule slot means no game.
new_season_s curr_season{};
