// The start of a game the coach set up on the new game screen: the record
// stamped for the start, the opening kickoff's draws, and the reset that
// keeps the chosen overtime rules.
#pragma once

/// Stamps the game with this release, the overtime rules every game starts
/// with (a first possession for each side, no sudden death) and the score it
/// starts from, so a customised score is not counted as scored in the game.
void stampGameStart();
/// A game the computer plays on both sides skips the toss: one draw picks the
/// kicking side, which also kicks off the second half the other way round; the
/// offence faces the wind by the draw and the ball sits on the kicker's spot.
void drawOpeningKickoffBetweenComputers();
/// The coin toss of a game a person coaches: one draw for the call
/// (`coin_toss`), one for the side in possession, the toss's winner being the
/// other side. The kick-or-receive byte (`offcall.play`) starts from the two
/// until the toss screen stores the winner's choice there.
void tossCoinForOpeningKickoff();
/// A complete new game (`init_newgame`) that keeps the overtime rules chosen.
void resetGameKeepingOvertimeRules();
