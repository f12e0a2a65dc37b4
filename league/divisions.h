// The league's two conferences of four divisions of four teams.
#pragma once

#include <cstdint>

/// Team indexes by division; divisions 0-3 form conference 1, 4-7 conference 2.
extern const int16_t division[8][4];

/// Division 0-7 of a league team; -1 when the index is in no division.
int findDivisionForTeam(int team);
