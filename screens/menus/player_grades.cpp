#include "screens/menus/player_grades.h"

#include <cstring>

// Every formula starts from a perfect 99 and charges each rating's
// shortfall from 9, the best value a rating takes.
static int shortfall(int rating) {
    return 9 - rating;
}

// A small shortfall (up to 4) is charged at the higher rate: so one point
// more of shortfall can cost less, as the grade tables have always had it.
static int charged(int rating, int small_rate, int large_rate) {
    int d = shortfall(rating);
    return (d <= 4 ? small_rate : large_rate) * d;
}

static int quarterback_score(const player_s& p) {
    int x = 27 - (p.comp[0] + p.comp[1] + p.comp[2]);
    int completion = x > 12 ? 2 * x : 4 * x / 3;
    int y = 27 - (p.intc[0] + p.intc[1] + p.intc[2]);
    int interception = y > 12 ? y : 2 * y / 3;
    return 99 - completion - interception + p.qck + p.lead + p.read - 26;
}

static int halfback_score(const player_s& p) {
    return 2 * p.str + 2 * p.rcv - p.fumble + 67 - charged(p.qck, 4, 3) - charged(p.spd, 4, 3);
}

static int fullback_score(const player_s& p) {
    return 99 - charged(p.str, 5, 4) + p.qck + p.rcv - 13 - p.fumble - charged(p.spd, 2, 1);
}

static int tight_end_score(const player_s& p) {
    return 99 - charged(p.str, 2, 1) - charged(p.rcv, 5, 4) - p.fumble + 3 - charged(p.spd, 3, 2);
}

static int receiver_score(const player_s& p) {
    return 99 - charged(p.rcv, 5, 4) + p.qck - 6 - p.fumble - shortfall(p.str) / 2 -
           charged(p.spd, 3, 2);
}

static int group_score(const player_s& p, int t) {
    switch (static_cast<unsigned>(t)) {  // a negative slot is a receiver too
        case 0:
        case 1:
            return quarterback_score(p);
        case 2:
        case 3:
            return halfback_score(p);
        case 4:
        case 5:
            return fullback_score(p);
        case 6:
        case 7:
        case 8:
            return tight_end_score(p);
        default:
            return receiver_score(p);
    }
}

static const char* letter(int e) {
    static const struct {
        int at_least;
        const char* grade;
    } kBands[] = {{94, "A+"}, {90, "A "}, {87, "A-"}, {84, "B+"}, {80, "B "}, {76, "B-"},
                  {71, "C+"}, {68, "C "}, {63, "C-"}, {59, "D+"}, {53, "D "}, {46, "D-"}};
    if (e <= 10) return "F!";
    if (e > 99) e = 99;
    for (const auto& band : kBands)
        if (e >= band.at_least) return band.grade;
    return "F!";
}

void compute_bc_grade(player_s p, int t, char* out) {
    // The score is kept in a signed byte; ratings of 0 to 9 never leave its range.
    int e = static_cast<int8_t>(group_score(p, t));
    std::memcpy(out, letter(e), 3);
}
