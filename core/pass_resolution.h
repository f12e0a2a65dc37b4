// Passing plays decided by numbers: the target, eight percentages, one draw
// against them and the outcome (completion, interception, sack, scramble,
// check-down or incompletion).
#pragma once

#include "core/pass_percentages.h"

/// Decides the pass of the offensive call into `result`.
void resolve_pass();

/// Aims the pass at formation slot `target` of the offensive call: the
/// receiver, his field position, the defender covering him and his route.
void aim_pass(pass_players_s* players, int target);

/// Picks the target and builds the pass's percentages (the builders, then
/// the play's own rule and the adjustments every pass gets).
void calculate_pass_pcts(pass_pct_s* pct, pass_players_s* players);

// The outcomes. `pct` holds the interception and sack bands cumulated
// ([2] = [0] + [2], [5] = [0] + [2] + [5]) when these are called.
void resolve_completion(const player_s* passer, const pass_players_s* players,
                        const pass_pct_s* pct);
void resolve_interception(const player_s* passer, const pass_players_s* players,
                          const pass_pct_s* pct);
void resolve_pass_rush(const player_s* passer, const pass_players_s* players, pass_pct_s* pct);
void qb_sacked(const player_s* passer);
/// The passer dumps it off short; false when he finds no one.
bool check_down(const player_s* passer, const pass_players_s* players);
/// Result code 13.
void incomplete_pass();
