/*
 * Holds the division table and searches it row by row for a team.
 */
#include "league/divisions.h"

const int16_t division[8][4] = {
    {0, 1, 2, 4},     {8, 5, 7, 6},     {12, 28, 11, 9},  {3, 13, 10, 27},
    {14, 15, 17, 16}, {29, 22, 21, 20}, {19, 18, 30, 31}, {25, 23, 24, 26},
};

int findDivisionForTeam(int team) {
    // Team 28 is found in row 2, so the result is 2.
    for (int d = 0; d < 8; ++d)
        for (int k = 0; k < 4; ++k)
            if (division[d][k] == team) return d;
    return -1;
}
