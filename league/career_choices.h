// What the menus choose for the season and career records in memory: whether
// the season in memory is a career's, the career's own team, the quarter
// lengths in force, and the empty career record outside a career. Nothing here
// writes a file.
#pragma once

/// The season in memory is the career's: its files are the career's own.
void markCareerSeason();
/// The season in memory is a single season, outside any career.
void markSingleSeason();
/// The career's own team (a league index), in memory until the career is written.
void chooseCareerTeam(int team);
/// The career's quarter-length option, 0-3; a stored option outside them is
/// put back to 0 (15:00 quarters) in the record first.
int careerQtrLengthOptionInForce();
/// The season's quarter-length option, 0-3, by the same rule.
int seasonQtrLengthOptionInForce();
/// No career in memory: every byte of the career record zero.
void clearCareerRecord();
