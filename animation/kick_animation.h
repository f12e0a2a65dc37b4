// Kickoffs, punts, field goals and try kicks, blocked and fake kicks: who
// covers and who returns, the snap, the hold, the kick and the ball's flight
// to the spot the play's result names.
#pragma once

/// Where the kicker meets the ball.
extern int kick_x;
/// 1 once the ball has been kicked.
extern int kicked;

/// Set-ups by kind.
void sho_ko();
void sho_punt();
void sho_fg();

// Tasks (by code).

void ball_kick_T(int fig);       ///< 1
void cover_ko_T(int fig);        ///< 2
void kick_T(int fig);            ///< 3
void receive_ko_T(int fig);      ///< 4
void defend_ko_T(int fig);       ///< 5
void punt_block_T(int fig);      ///< 6
void pret_block_T(int fig);      ///< 7
void ball_to_holder_T(int fig);  ///< 8
void punt_T(int fig);            ///< 9
void hold_ball_T(int fig);       ///< 10
void kick_fg_T(int fig);         ///< 11
void fg_block_T(int fig);        ///< 12
void rush_fg_T(int fig);         ///< 13
void respond_to_fg_T(int fig);   ///< 14
void blocked_kick_T(int fig);    ///< 15

// Actions (by code).

void kicking_A(int fig);         ///< 1
void ball_kick_A(int fig);       ///< 2
void ball_to_holder_A(int fig);  ///< 3

/// Back to the launch state of this unit's globals.
void reset_kick_animation_records();
