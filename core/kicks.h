// Kicking plays decided by numbers: kickoffs (deep, squib, onside) with
// their returns, field goals and kicked tries, punts with their returns,
// blocked kicks, fake kicks, and the success percentage of a field goal.
#pragma once

/// The kickoff of the call: play 1 onside, 2 squib, anything else deep.
void resolve_kickoff();
void resolve_deep();
void resolve_squib();
void resolve_onside();

/// Success percentage 0-99 of a field goal or kicked try from the current
/// spot by the side in possession.
int fg_chance();

/// The field-goal step: a field goal or kicked try (kind 2, play 20).
void resolve_field_goal();
/// The punt step (kind 3, play 19).
void resolve_punt();
/// Outcome of a blocked field goal or punt.
void resolve_blocked_kick();
/// Outcome of a fake field goal or fake punt: a run (play 9) or a pass (13).
void resolve_fake_kick();
