/*
 * Builds the regular season into a caller's new_season_s, either from a fixed table of team
 * indexes or from a template whose division and place pairs are turned into teams through a
 * freshly drawn division order. Both builders follow one sequence: fill_regular_weeks puts every
 * team on a bye, enter_game overwrites the slots of the two teams in each game, and
 * mark_byes_played closes the slots still on a bye. That order matters, because a bye is
 * recognised only by no game having replaced it. Only the regular weeks of the schedule are
 * written.
 */
#include "league/schedules.h"

#include "core/random.h"
#include "league/divisions.h"

// The league's calendar, week 1 first. Weeks 4-11 leave teams on a bye.
// clang-format off
const int8_t kFixedSchedule[kRegularWeeks][kMaxGamesPerWeek][2] = {
    {{20, 17}, {7, 8}, {23, 19}, {21, 16}, {18, 14}, {15, 4}, {28, 30}, {27, 13}, {11, 3}, {5, 26}, {31, 9}, {22, 24}, {29, 25}, {1, 0}, {2, 12}, {6, 10}},
    {{25, 23}, {19, 28}, {10, 20}, {9, 11}, {5, 6}, {3, 8}, {17, 14}, {26, 22}, {31, 21}, {12, 1}, {13, 4}, {15, 30}, {29, 24}, {0, 2}, {27, 7}, {16, 18}},
    {{4, 1}, {12, 0}, {18, 31}, {24, 21}, {22, 29}, {30, 17}, {11, 28}, {2, 16}, {9, 19}, {26, 6}, {20, 13}, {10, 3}, {14, 15}, {8, 27}, {25, 5}, {23, 7}},
    {{29, 20}, {16, 15}, {30, 18}, {1, 14}, {28, 9}, {2, 4}, {24, 8}, {19, 12}, {23, 22}, {21, 26}, {7, 10}, {13, 3}, {6, 25}, {0, 11}, {5, 27}, {-1, -1}},
    {{18, 19}, {8, 23}, {27, 22}, {4, 12}, {30, 9}, {11, 2}, {21, 29}, {13, 7}, {14, 31}, {3, 5}, {17, 0}, {25, 24}, {10, 1}, {20, 26}, {-1, -1}, {-1, -1}},
    {{12, 11}, {4, 16}, {3, 20}, {23, 6}, {22, 14}, {8, 5}, {25, 21}, {19, 30}, {15, 31}, {28, 27}, {26, 7}, {29, 10}, {17, 18}, {1, 2}, {-1, -1}, {-1, -1}},
    {{27, 10}, {14, 30}, {9, 4}, {12, 31}, {11, 18}, {6, 5}, {20, 23}, {21, 13}, {19, 15}, {16, 17}, {24, 26}, {0, 1}, {2, 28}, {29, 3}, {-1, -1}, {-1, -1}},
    {{15, 17}, {5, 23}, {9, 12}, {3, 21}, {10, 13}, {1, 11}, {6, 8}, {26, 29}, {22, 20}, {31, 19}, {16, 24}, {27, 0}, {7, 25}, {18, 28}, {-1, -1}, {-1, -1}},
    {{21, 22}, {7, 28}, {4, 17}, {31, 11}, {15, 14}, {13, 6}, {30, 16}, {24, 20}, {1, 9}, {12, 10}, {25, 18}, {2, 0}, {8, 26}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{14, 16}, {5, 7}, {0, 9}, {28, 31}, {8, 13}, {11, 4}, {15, 2}, {21, 20}, {30, 29}, {6, 24}, {17, 1}, {23, 25}, {3, 27}, {19, 22}, {-1, -1}, {-1, -1}},
    {{31, 30}, {24, 5}, {18, 12}, {16, 19}, {9, 2}, {25, 8}, {7, 6}, {13, 29}, {0, 15}, {4, 28}, {22, 3}, {10, 27}, {23, 26}, {14, 17}, {-1, -1}, {-1, -1}},
    {{2, 5}, {28, 0}, {8, 7}, {24, 31}, {14, 23}, {9, 18}, {1, 4}, {11, 19}, {6, 12}, {13, 22}, {26, 30}, {15, 16}, {3, 10}, {20, 27}, {17, 25}, {29, 21}},
    {{7, 5}, {16, 1}, {3, 13}, {12, 9}, {28, 11}, {27, 6}, {19, 14}, {29, 15}, {22, 21}, {30, 31}, {10, 8}, {25, 26}, {23, 24}, {2, 17}, {18, 20}, {0, 4}},
    {{6, 3}, {14, 2}, {10, 21}, {5, 13}, {11, 9}, {31, 16}, {20, 22}, {17, 19}, {18, 30}, {26, 23}, {4, 8}, {12, 28}, {24, 25}, {0, 7}, {27, 29}, {1, 15}},
    {{9, 13}, {16, 0}, {8, 6}, {12, 30}, {19, 18}, {3, 2}, {28, 1}, {31, 17}, {14, 4}, {23, 29}, {21, 27}, {7, 24}, {25, 20}, {15, 26}, {22, 10}, {5, 11}},
    {{26, 24}, {4, 2}, {17, 16}, {19, 31}, {21, 23}, {18, 15}, {30, 11}, {10, 5}, {0, 14}, {8, 9}, {28, 12}, {1, 6}, {13, 27}, {7, 3}, {20, 29}, {22, 25}},
    {{16, 14}, {17, 15}, {9, 28}, {11, 12}, {29, 22}, {20, 21}, {30, 19}, {31, 18}, {24, 23}, {4, 0}, {2, 1}, {5, 8}, {6, 7}, {26, 25}, {27, 3}, {13, 10}},
};

// The random schedule's weeks over abstract divisions A.p at B.q; each
// conference's divisions are drawn into the abstract ones every season.
const int8_t kRandomTemplate[kRegularWeeks][kMaxGamesPerWeek][4] = {
    {{0, 0, 0, 1}, {6, 1, 1, 0}, {0, 2, 5, 2}, {4, 2, 6, 3}, {2, 0, 7, 1}, {6, 2, 1, 3}, {0, 3, 2, 2}, {4, 0, 4, 3}, {3, 1, 1, 1}, {4, 1, 6, 0}, {3, 2, 1, 2}, {3, 3, 3, 0}, {2, 1, 2, 3}, {5, 3, 7, 0}, {5, 1, 5, 0}, {7, 3, 7, 2}},
    {{1, 0, 1, 2}, {7, 1, 4, 0}, {5, 2, 5, 1}, {1, 3, 6, 1}, {2, 2, 2, 1}, {6, 0, 6, 2}, {7, 2, 4, 1}, {3, 0, 4, 2}, {2, 3, 0, 1}, {5, 0, 0, 2}, {0, 3, 3, 1}, {0, 0, 3, 3}, {4, 3, 5, 3}, {6, 3, 7, 3}, {1, 1, 3, 2}, {7, 0, 2, 0}},
    {{0, 1, 2, 1}, {3, 1, 1, 0}, {4, 0, 5, 2}, {2, 3, 0, 0}, {4, 3, 4, 1}, {3, 2, 1, 3}, {7, 1, 2, 2}, {5, 1, 0, 3}, {1, 1, 6, 3}, {6, 2, 6, 1}, {0, 2, 3, 0}, {2, 0, 7, 3}, {6, 0, 7, 0}, {5, 3, 7, 2}, {4, 2, 5, 0}, {1, 2, 3, 3}},
    {{5, 2, 5, 0}, {2, 1, 2, 0}, {4, 2, 4, 0}, {1, 3, 1, 1}, {7, 3, 7, 1}, {3, 3, 3, 1}, {3, 2, 4, 3}, {6, 3, 6, 0}, {4, 1, 3, 0}, {5, 1, 6, 2}, {7, 2, 7, 0}, {2, 2, 1, 2}, {0, 3, 2, 3}, {0, 1, 0, 2}, {1, 0, 0, 0}, {-1, -1, -1, -1}},
    {{3, 0, 3, 1}, {4, 1, 5, 1}, {1, 2, 6, 1}, {5, 0, 7, 1}, {6, 3, 1, 3}, {2, 0, 0, 3}, {5, 2, 0, 1}, {0, 2, 5, 3}, {3, 3, 2, 1}, {1, 0, 6, 2}, {7, 0, 4, 2}, {4, 0, 3, 2}, {7, 3, 2, 2}, {6, 0, 4, 3}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{5, 3, 6, 3}, {7, 2, 2, 0}, {5, 1, 5, 2}, {3, 1, 4, 1}, {6, 1, 4, 3}, {1, 1, 0, 2}, {0, 0, 5, 0}, {7, 1, 2, 3}, {4, 2, 3, 3}, {4, 0, 3, 0}, {0, 1, 3, 2}, {1, 3, 0, 3}, {1, 2, 6, 0}, {7, 0, 7, 3}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{3, 3, 3, 2}, {6, 3, 4, 0}, {5, 2, 6, 1}, {0, 3, 0, 1}, {2, 2, 2, 3}, {0, 0, 2, 1}, {5, 0, 6, 0}, {1, 2, 3, 1}, {3, 0, 1, 3}, {4, 3, 4, 2}, {6, 2, 7, 2}, {5, 3, 5, 1}, {1, 1, 1, 0}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{2, 3, 1, 3}, {2, 1, 1, 0}, {7, 3, 5, 2}, {3, 3, 1, 1}, {6, 2, 1, 2}, {6, 1, 6, 3}, {4, 2, 3, 1}, {4, 1, 4, 3}, {2, 0, 0, 2}, {0, 3, 5, 3}, {7, 2, 7, 1}, {0, 1, 0, 0}, {2, 2, 7, 0}, {3, 2, 3, 0}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{7, 1, 7, 3}, {7, 0, 5, 1}, {5, 0, 5, 2}, {3, 0, 1, 2}, {1, 0, 6, 3}, {4, 1, 6, 1}, {2, 1, 0, 3}, {1, 1, 6, 2}, {4, 0, 6, 0}, {2, 3, 7, 2}, {1, 3, 3, 3}, {5, 3, 0, 1}, {0, 0, 2, 0}, {0, 2, 2, 2}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{6, 1, 6, 2}, {0, 1, 5, 1}, {6, 3, 4, 1}, {1, 1, 1, 3}, {4, 0, 4, 2}, {2, 0, 2, 2}, {7, 3, 2, 3}, {7, 0, 2, 1}, {7, 2, 5, 0}, {4, 3, 3, 3}, {0, 0, 0, 2}, {3, 1, 3, 2}, {6, 0, 1, 0}, {7, 1, 5, 3}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{4, 1, 4, 0}, {3, 0, 2, 0}, {5, 2, 0, 0}, {1, 2, 1, 1}, {5, 1, 7, 1}, {4, 3, 3, 1}, {6, 1, 4, 2}, {0, 2, 0, 3}, {2, 3, 2, 1}, {6, 2, 6, 0}, {2, 2, 7, 2}, {7, 3, 7, 0}, {5, 0, 5, 3}, {1, 0, 3, 2}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{6, 0, 1, 1}, {0, 3, 0, 0}, {4, 2, 4, 3}, {1, 3, 1, 0}, {7, 2, 5, 1}, {5, 3, 5, 2}, {4, 0, 6, 1}, {7, 0, 7, 1}, {3, 3, 4, 1}, {2, 0, 2, 3}, {6, 3, 6, 2}, {5, 0, 7, 3}, {3, 1, 3, 0}, {3, 2, 2, 2}, {1, 2, 0, 1}, {2, 1, 0, 2}},
    {{2, 2, 2, 0}, {6, 2, 4, 0}, {3, 3, 1, 0}, {6, 1, 1, 1}, {1, 3, 1, 2}, {6, 0, 6, 3}, {2, 1, 7, 1}, {3, 2, 3, 1}, {4, 2, 4, 1}, {3, 0, 4, 3}, {2, 3, 7, 0}, {5, 1, 7, 3}, {5, 2, 7, 2}, {5, 3, 5, 0}, {0, 2, 0, 0}, {0, 1, 0, 3}},
    {{7, 0, 7, 2}, {3, 1, 4, 0}, {0, 0, 5, 1}, {7, 1, 5, 2}, {0, 2, 2, 3}, {5, 0, 0, 3}, {2, 0, 2, 1}, {4, 3, 6, 2}, {6, 3, 6, 1}, {1, 0, 1, 3}, {7, 3, 5, 3}, {4, 1, 3, 2}, {3, 0, 3, 3}, {2, 2, 0, 1}, {1, 1, 1, 2}, {6, 0, 4, 2}},
    {{5, 1, 0, 2}, {0, 1, 2, 0}, {1, 2, 1, 0}, {0, 3, 5, 2}, {1, 3, 3, 1}, {6, 2, 4, 1}, {2, 3, 2, 2}, {7, 0, 5, 0}, {6, 1, 6, 0}, {1, 1, 3, 0}, {2, 1, 7, 3}, {3, 3, 4, 0}, {5, 3, 0, 0}, {7, 1, 7, 2}, {3, 2, 4, 2}, {4, 3, 6, 3}},
    {{2, 0, 1, 1}, {2, 2, 0, 0}, {6, 3, 1, 2}, {6, 1, 7, 1}, {4, 0, 4, 1}, {0, 3, 0, 2}, {5, 1, 5, 3}, {3, 1, 2, 3}, {7, 2, 2, 1}, {4, 2, 6, 2}, {0, 1, 5, 0}, {1, 3, 6, 0}, {5, 2, 7, 0}, {3, 2, 3, 3}, {1, 0, 3, 0}, {7, 3, 4, 3}},
    {{2, 3, 2, 0}, {4, 3, 4, 0}, {5, 0, 5, 1}, {1, 0, 1, 1}, {6, 2, 6, 3}, {6, 0, 6, 1}, {1, 2, 1, 3}, {4, 1, 4, 2}, {2, 1, 2, 2}, {0, 2, 0, 1}, {5, 2, 5, 3}, {0, 0, 0, 3}, {7, 2, 7, 3}, {3, 0, 3, 2}, {3, 1, 3, 3}, {7, 1, 7, 0}},
};
// clang-format on

// What both builders answer; no caller reads it.
static constexpr int kBuilderResult = 640;

// Maps a stat block's index to its roster slot code. The mapping is not one-to-one: block 13 keeps
// 13 and block 14, the first defender, also becomes 13, so a code alone cannot be turned back into
// a block. There is no range check; a negative block comes back unchanged.
int rosterSlotCodeOfBlock(int block) {
    if (block < kOffenceSlots) return block;
    if (block < kOffenceSlots + kDefenceSlots) return block - 1;  // the first defender shares 13
    // From here the codes stop following block order: blocks 30 to 34 give 29, 32, 30, 31 and 33,
    // so the punter's code comes after both kick returners' codes.
    switch (block) {
        case 30:
            return 29;  // kicker
        case 31:
            return 32;  // punter
        case 32:
            return 30;  // kick returners
        case 33:
            return 31;
        case 34:
            return 33;  // punt returners
        // Block 35 lands here, and so does any larger index, all sharing code 34.
        default:
            return 34;
    }
}

// Weeks 0-16: every team on a bye, nothing played, the offence blocks
// tagged with their slot codes.
static void fill_regular_weeks(new_season_s& s) {
    s.week = 0;
    for (int w = 0; w < kRegularWeeks; ++w) {
        for (int t = 0; t < kNumTeams; ++t) {
            // Every field set here may still hold the previous season's value when the struct is
            // reused. The opponent matters most, since mark_byes_played finds the byes by it.
            new_opp_s& slot = s.schedule[w][t];
            slot.team = static_cast<uint8_t>(t);
            slot.opponent = kOppBye;
            slot.played = 0;
            for (int k = 0; k < 6; ++k) {
                slot.points[k] = 0;
                slot.opp_points[k] = 0;
            }
        }
    }
    // Only the offence blocks are tagged, each with its own index. The later blocks keep what they
    // hold unless the builder tags them, as build2015Schedule does.
    for (int t = 0; t < kNumTeams; ++t)
        for (int b = 0; b < kOffenceBlocks; ++b) s.stats[t].player[b].roster_slot = b;
}

// Game `number` of week `w`: the visitor's code is the host + 1, the host's
// the one's complement of the visitor.
static void enter_game(new_season_s& s, int w, int visitor, int home, int number) {
    // A game lives in two slots, one per team, and both must be written together. Nothing checks
    // whether a slot is already taken, so a week's row must name a team at most once or the later
    // game would overwrite one side of the earlier.
    new_opp_s& v = s.schedule[w][visitor];
    new_opp_s& h = s.schedule[w][home];
    // The sign tells the sides apart: positive for the visitor, negative for the host. For visitor
    // 20 at host 17 the visitor stores 18 and the host stores ~20 = -21. The shift by one keeps
    // team 0 usable, as host 0 gives 1 and visitor 0 gives -1, so neither code is ever 0.
    v.opponent = static_cast<int8_t>(home + 1);
    h.opponent = static_cast<int8_t>(~visitor);
    v.game_number = number;
    h.game_number = number;
}

// A bye counts as played so that a week is complete once its games are;
// a new season clears these marks again.
static void mark_byes_played(new_season_s& s) {
    // Must run after the last enter_game; earlier, it would mark teams whose game is yet to be
    // entered. In the fixed table's fourth week, with 15 games, it marks teams 17 and 31.
    for (int w = 0; w < kRegularWeeks; ++w)
        for (int t = 0; t < kNumTeams; ++t)
            if (s.schedule[w][t].opponent == kOppBye) s.schedule[w][t].played = 1;
}

// Writes the fixed calendar, the same on every call, and tags all stat blocks with their roster
// slot codes.
int build2015Schedule(new_season_s& s) {
    fill_regular_weeks(s);
    // Carries on from the block where fill_regular_weeks stopped.
    for (int t = 0; t < kNumTeams; ++t)
        for (int b = kOffenceBlocks; b < kStatBlocks; ++b)
            s.stats[t].player[b].roster_slot = rosterSlotCodeOfBlock(b);
    // Runs on across weeks instead of restarting, so each game has a number of its own in the
    // season: 0 to 15 in the first week, up to 255 in the last.
    int number = 0;
    for (int w = 0; w < kRegularWeeks; ++w) {
        for (int g = 0; g < kMaxGamesPerWeek; ++g) {
            int visitor = kFixedSchedule[w][g][0];
            int home = kFixedSchedule[w][g][1];
            // Rows with fewer than 16 games are padded with -1, since 0 is a real team. Skipping
            // comes before number++, so padding uses up no game number.
            if (visitor < 0) continue;
            enter_game(s, w, visitor, home, number++);
        }
    }
    mark_byes_played(s);
    return kBuilderResult;
}

// Adds no step of its own: the season gets the fixed calendar.
int buildThisYearsSchedule(new_season_s& s) {
    return build2015Schedule(s);
}

// Each conference's four divisions in a random order: abstract division i
// becomes real division perm[i]. Each index is redrawn until it hits a free
// place, so the draws are those of the league's own shuffle.
static void draw_division_order(int perm[8]) {
    // -1 marks a free place; 0 would not do, as it is a valid division index.
    for (int i = 0; i < 8; ++i) perm[i] = -1;
    // The loop index is the value stored and the draw is the place. Draws of 2, 2, 0, 3, 1 put 0
    // in place 2, reject the second 2, then put 1 in place 0, 2 in place 3 and 3 in place 1,
    // giving {1, 3, 0, 2}. The number of Random calls therefore varies from season to season.
    for (int i = 0; i < 4; ++i) {
        int k;
        do {
            k = Random(4);
        } while (perm[k] != -1);
        perm[k] = i;
    }
    // The second four are drawn apart and offset by 4, so a division never crosses into the other
    // half and the template's games within a conference stay within one.
    for (int i = 4; i < 8; ++i) {
        int k;
        do {
            k = Random(4) + 4;
        } while (perm[k] != -1);
        perm[k] = i;
    }
}

// Keeps the template's weeks and pairings and varies only which real division plays each abstract
// one. A team's place inside its division is not shuffled.
int buildRandomNflSchedule(new_season_s& s) {
    int perm[8];
    draw_division_order(perm);
    fill_regular_weeks(s);
    int number = 0;
    for (int w = 0; w < kRegularWeeks; ++w) {
        for (int g = 0; g < kMaxGamesPerWeek; ++g) {
            const int8_t* e = kRandomTemplate[w][g];
            // Testing the first number is enough, because padding entries are -1 throughout. It
            // must come before the lookups, which would otherwise index perm with -1.
            if (e[0] < 0) continue;
            // With perm[0] = 1, the template's first entry {0, 0, 0, 1} sends division[1][0] to
            // division[1][1]. As perm holds each division once, two different template positions
            // never resolve to the same division and place.
            int visitor = division[perm[e[0]]][e[1]];
            int home = division[perm[e[2]]][e[3]];
            enter_game(s, w, visitor, home, number++);
        }
    }
    mark_byes_played(s);
    return kBuilderResult;
}
