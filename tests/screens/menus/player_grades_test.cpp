// The letter grades of offensive men: the worked examples of each roster
// group, the best and worst ratings, and the band edges.
#include "screens/menus/player_grades.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Ratings {
    int str = 0, spd = 0, qck = 0, fumble = 0, rcv = 0;
    int comp[3] = {0, 0, 0}, intc[3] = {0, 0, 0};
    int read = 0, lead = 0;
};

player_s make(const Ratings& r) {
    player_s p;
    std::memset(&p, 0, sizeof p);
    p.str = static_cast<int8_t>(r.str);
    p.spd = static_cast<int8_t>(r.spd);
    p.qck = static_cast<int8_t>(r.qck);
    p.fumble = static_cast<int8_t>(r.fumble);
    p.rcv = static_cast<int8_t>(r.rcv);
    for (int i = 0; i < 3; ++i) {
        p.comp[i] = static_cast<int8_t>(r.comp[i]);
        p.intc[i] = static_cast<int8_t>(r.intc[i]);
    }
    p.read = static_cast<int8_t>(r.read);
    p.lead = static_cast<int8_t>(r.lead);
    return p;
}

std::string grade(const Ratings& r, int t) {
    char out[3] = {'?', '?', '?'};
    compute_bc_grade(make(r), t, out);
    EXPECT_EQ(out[2], '\0');
    return std::string(out);
}

Ratings all(int v, int fumble) {
    Ratings r;
    r.str = r.spd = r.qck = r.rcv = r.read = r.lead = v;
    r.fumble = fumble;
    for (int i = 0; i < 3; ++i) r.comp[i] = r.intc[i] = v;
    return r;
}

TEST(PlayerGrades, WorkedExamplesOfEachGroup) {
    Ratings qb;
    qb.comp[0] = 7, qb.comp[1] = 6, qb.comp[2] = 5;
    qb.intc[0] = 8, qb.intc[1] = 7, qb.intc[2] = 6;
    qb.qck = 5, qb.lead = 6, qb.read = 7;  // e = 75
    Ratings hb;
    hb.str = 5, hb.rcv = 5, hb.fumble = 3, hb.qck = 6, hb.spd = 7;  // e = 64
    Ratings fb;
    fb.str = 8, fb.qck = 5, fb.rcv = 4, fb.fumble = 3, fb.spd = 5;  // e = 79
    Ratings te;
    te.str = 7, te.rcv = 6, te.fumble = 2, te.spd = 5;  // e = 69
    Ratings wr;
    wr.rcv = 8, wr.qck = 7, wr.fumble = 2, wr.str = 4, wr.spd = 8;  // e = 88
    const struct {
        const char* name;
        Ratings r;
        int t;
        const char* want;
    } kCases[] = {
        {"quarterback", qb, 0, "C+"},
        {"second quarterback", qb, 1, "C+"},
        {"halfback", hb, 2, "C-"},
        {"fullback", fb, 5, "B-"},
        {"tight end", te, 8, "C "},
        {"receiver", wr, 9, "A-"},
        {"extra receiver", wr, 13, "A-"},
        // A slot read as unsigned above 8 is a receiver's, a negative one included.
        {"negative slot", wr, -1, "A-"},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(grade(k.r, k.t), k.want);
    }
}

TEST(PlayerGrades, BestAndWorstRatingsOfEveryGroup) {
    // All 9 with no fumbles is capped at 99 ("A+"); all 0 falls below 46.
    for (int t : {0, 2, 4, 6, 9}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(grade(all(9, 0), t), "A+");
        EXPECT_EQ(grade(all(0, 0), t), "F!");
    }
    // The quarterback with every rating 0 scores -8, below the table.
    EXPECT_EQ(grade(all(0, 0), 1), "F!");
}

TEST(PlayerGrades, BandEdgesAndTheChargeRates) {
    // A tight end's score walks down one point per fumble percentage from
    // all-9 ratings: 99 + 3 - f, so f picks the score exactly.
    const struct {
        int score;
        const char* want;
    } kEdges[] = {{94, "A+"}, {93, "A "}, {90, "A "}, {89, "A-"}, {87, "A-"}, {86, "B+"},
                  {84, "B+"}, {83, "B "}, {80, "B "}, {79, "B-"}, {76, "B-"}, {75, "C+"},
                  {71, "C+"}, {70, "C "}, {68, "C "}, {67, "C-"}, {63, "C-"}, {62, "D+"},
                  {59, "D+"}, {58, "D "}, {53, "D "}, {52, "D-"}, {46, "D-"}, {45, "F!"},
                  {11, "F!"}, {10, "F!"}};
    for (const auto& k : kEdges) {
        SCOPED_TRACE(k.score);
        Ratings te = all(9, 102 - k.score);
        EXPECT_EQ(grade(te, 6), k.want);
    }
    // A halfback's quickness: a shortfall of 4 costs 16, one of 5 only 15.
    Ratings four = all(9, 0), five = all(9, 0);
    four.str = five.str = 0;  // 67 + 18 = 85 before quickness
    four.qck = 5;             // 85 - 16 = 69
    five.qck = 4;             // 85 - 15 = 70
    EXPECT_EQ(grade(four, 2), "C ");
    EXPECT_EQ(grade(five, 2), "C ");
    four.rcv = five.rcv = 8;  // both 2 lower: 67 and 68
    EXPECT_EQ(grade(four, 2), "C-");
    EXPECT_EQ(grade(five, 2), "C ");
}

}  // namespace
