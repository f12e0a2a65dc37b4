// The computer offence: reads the situation, decides how urgent it is,
// weighs five kinds of play from the team's tendencies and what the human
// defence has been calling, draws the play and fills in formation, blockers,
// ball carrier or receiver and routes. The computer defence uses the same
// reading to predict the offence's run share.
//
// The proposal is built in `game.comp_offcall`. "Yard line" is the ball's
// distance from the offence's own goal line (99 the opponent's 1).
#pragma once

#include "records/call_records.h"

/// Markers the coach keeps in `comp_offcall` while it works.
constexpr int kMarkerNoPlay = 100;         ///< play byte: no play chosen yet
constexpr int kMarkerFieldGoalDoes = 101;  ///< kind byte: a field goal will do
constexpr int kMarkerTouchdown = 102;      ///< kind byte: a touchdown is needed

/// State 9: the call of the side in possession; state 10: the prediction for
/// the defence (returns the run share in percent). With `advice` it stops
/// before formation, blockers, carrier and routes and leaves `offcall` alone.
int comp_offense(int state, int advice);

/// Sets `field_position` from the yard line.
void determine_field_position();
/// Sets and returns `kvog_dist` from the down and the distance to go.
int determine_distance_category();
/// Fills `dc_pct` from the defending side's call tally.
void determine_dc_pcts();
/// Urgency, needed score and, near the ends of halves, a play called outright
/// (or, predicting, the weights standing in for it); returns the urgency.
int determine_urgency(int side);
/// The normal play weights from the team's tendencies and the situation.
void determine_playpcts(int state);
/// Shifts the weights against what the human defence has been calling.
void use_dc_pcts();
/// Quarter and score adjustments of the weights (1st and 2nd down).
void offenseConsidersQtr();
/// Sets `runstr_modifier`.
void determine_runstr_modifier();

/// Weights of each urgency; a 4th-down kick is called here.
void grinding_offense();
void two_minute_offense();
void offense_must_score();
void offense_desperate();
void normal_offense(int state);

/// Plays written into `comp_offcall`.
void call_inside_run();
void call_outside_run();
void call_short_pass();
void call_medium_pass();
void call_long_pass();
void call_hailmary();
void call_fg();
void call_punt();
void call_fake_fg();
void call_fake_punt();
void call_drop();

/// Formation of a computer run or pass, copied into `offcall` with the men placed.
void setOffensiveFormation();
/// A run from a one-back formation may become a play that suits it.
void comp_oneback_offense();
/// Backs and tight ends who stay in to block on a Medium or Long Pass.
void setOffensiveBlockers(offcall_s* call);
/// Ball carrier of a run or receiver of a pass.
void setOffensiveBC(offcall_s* call);
/// Routes of the five eligible men for a pass.
void setPassPatterns(offcall_s* call);

/// The coach's reading of the situation without a call: field position,
/// distance category, the defence's tendencies and (unless a try is pending)
/// the urgency. The live call is left alone.
void comp_offense_situation();
/// Whether the filling-in steps (`setOffensiveFormation`, `setOffensiveBC`,
/// `call_hailmary` ...) may write the live game: the line-up, the live call,
/// the men's roles. `comp_offense` sets it for itself; the casual completion
/// turns it on around its own steps. Returns the previous setting.
bool coach_offense_live(bool live);
