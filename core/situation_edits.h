// The situation a customised game starts from, as the coach types it in: the
// score, the clock, the spot and the distance, the quarter and the down, who
// has the ball and which way it moves. Each value is bounded to what a game can
// hold; all change the `game` record only.
#pragma once

/// A side's points (0-99), all counted in the first quarter.
void setSituationScore(int side, int points);
/// The clock from digits mmss (745 is 7:45), at least a second and at most a
/// whole quarter of the game's length.
void setSituationClock(int mmss);
/// The spot `yard_line` (1-50) in the home side's half (`half` 0) or the
/// visitor's (1).
void setSituationSpot(int yard_line, int half);
/// The same yard line in the other half.
void mirrorSituationSpot();
/// Yards to go (at least 1), no more than the offence has to the goal line.
void setSituationToGo(int yards);
/// The quarter, 1-4, or 5 for overtime.
void setSituationQuarter(int quarter);
/// The down, 1-4.
void setSituationDown(int down);
/// The side (0 home, 1 visitor) that has the ball.
void setSituationPossession(int side);
/// The offence moves toward the other end of the field.
void reverseFieldDirection();
