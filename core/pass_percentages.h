// The three builders of a pass's percentages, for a short, a medium and a
// long throw, and the records they share with the pass resolution.
#pragma once

#include <cstdint>

#include "records/league_records.h"

/// The men and reads of a pass (built by `calculate_pass_pcts`).
struct pass_players_s {
    const player_s* passer;     ///< line-up position 0 of the offence
    const player_s* receiver;   ///< the man of the target slot
    int16_t receiver_position;  ///< his position code
    // The covering defender of the target as his position code (11-29), 0
    // none. The coverage map names a defender by his figure; the rules read
    // his ratings, credit his tackle and name the interceptor through the
    // defence's line-up, so the figure is turned into its position once here.
    int16_t cover;
    int16_t route;       ///< the target slot's route code
    int16_t protection;  ///< pass-rush pressure, -18 .. 18
    int16_t double_teamed;
    int16_t pass_focus;  ///< the defence focuses on the pass
    int16_t hot;         ///< the ball goes to the hot receiver
};

/// Percentages of a pass: [0] completion, [1] the rush reaches the passer,
/// [2] interception, [3] the deeper catch (Medium Pass, HB Pass), [4] long
/// gain, [5] sack, [6] pressure value, [7] base yards of a short completion.
struct pass_pct_s {
    int16_t v[8];
};

/// Interception rating in tenths of a percent: 44 outside 2-9, else 35 down to 12.
int calcIntPct(int rating);
/// Routes that run deeper into the medium zone: Sideline, Cross, Come Back, Fade.
int route_depth_bonus(int route);
/// Receivers split wide: FL, SE, FL 2, SE 2.
bool receiver_split_wide(int position);
/// Pro I, the two Power I, Far, Near and Short Yardage.
bool is_power_formation(int formation);
/// Twins, Shotgun, Shotgun-4WR, Trips and No Back.
bool is_spread_formation(int formation);
/// The defence double-teams formation slot `slot` on this pass.
bool double_teamed(int slot);
/// A free safety stays back: in a zone only the Prevent; in man coverage
/// when the weak safety (figure 19) has no man and does not blitz.
bool free_safety();

void short_pass_pcts(pass_pct_s* pct, const pass_players_s* players);
void medium_pass_pcts(pass_pct_s* pct, const pass_players_s* players);
void long_pass_pcts(pass_pct_s* pct, const pass_players_s* players);
