// Stand-in for the offensive and defensive play-calling screens: until they
// exist, a human side's call is the computer coach's suggestion, committed
// as the Suggest button would leave it, and the game goes on at once. The
// calling screens replace these two entry points.
#pragma once

/// The offensive call of a human offence (OCSTATE on top).
void standInOffensiveCall();
/// The defensive call of a human defence (DCSTATE on top).
void standInDefensiveCall();
