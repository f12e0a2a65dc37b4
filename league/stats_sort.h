// Ordering a team's 14 offensive players for the game and season statistics
// screens: rushers, passers, receivers and total yards. Players who did
// something in the category come first; among the others the usual players
// of the category lead, so a list is never empty of names.
#pragma once

#include <array>

#include "records/stats_records.h"

/// Comparators in the array-sort convention: `a` and `b` each point at a
/// `const playerFullStats_s*`; negative when `a` goes first. Each is a strict
/// weak ordering (entries it cannot tell apart compare equal).
int sort_rushers_by_rushes(const void* a, const void* b);
int sort_passers_by_comp(const void* a, const void* b);
int sort_receivers_by_recpts(const void* a, const void* b);
int sort_totalyds_by_yds(const void* a, const void* b);

/// The lists of the statistics screens.
enum class OffenceList { kRushers, kPassers, kReceivers, kTotalYards };

/// Blocks 0-13 of `stats` in the order of `list`; a stable sort, so players
/// that compare equal keep their block order.
std::array<int, kOffenceBlocks> sorted_offence_blocks(const TeamFullStats_s& stats,
                                                      OffenceList list);
