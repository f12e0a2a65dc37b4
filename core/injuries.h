// Injuries: men whose time is up come back, and after each play that counts
// one man of either side may be hurt, replaced and counted out for a while.
#pragma once

#include <cstdint>

/// The announcement texts, two per extent; the injury screen shows entry
/// 2 x extent + Random(2).
extern const char* const injurytype_str[8];

/// Returns injured men whose time is up; otherwise may injure a man.
void check_for_injury_report();
/// Picks the man, decides whether the injury stands and records it.
void determine_injury();
/// Plays until the injured man (the injury block's side and roster slot)
/// returns, 100 and above for the rest of the game; sets the extent.
/// `offence` tells whether he is an offensive player.
int compute_duration(int offence);
/// True for the offence's field positions (0-10 and 22-24).
bool an_offensive_player(int position);
/// The man of the injury record whose time is up takes his line-up place
/// back; a record that names no real side, position or roster slot changes nothing.
void returnInjuredManToLineup();
