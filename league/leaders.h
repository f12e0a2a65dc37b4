// League leader lists: the 32 best players, or all 32 teams, of a season or
// of the whole career in one category, sorted by the column the user chose.
// Players short of a minimum (which grows with the week, and with the
// seasons in career totals) go to the bottom.
#pragma once

#include <cstdint>

constexpr int kLeaderEntries = 32;     ///< entries shown
constexpr int kLeaderCandidates = 16;  ///< the area each batch is copied into

#pragma pack(push, 1)
/// One entry of a leader list.
struct leader_s {
    char text[52];   ///< the team's name (career records list only)
    int32_t team;    ///< league team index
    int32_t player;  ///< index in `allPlayers`
    int32_t c[6];    ///< columns c1-c6 of the list
};
#pragma pack(pop)
static_assert(sizeof(leader_s) == 84);

extern leader_s
    leaders[kLeaderEntries + kLeaderCandidates];  ///< player lists: entries 0-31, then candidates
extern leader_s teamLeaders[32];                  ///< team lists
extern int32_t sortDirection;  ///< 1 the larger first, -1 reversed; set by the leaders screens

/// A leader comparator in the array-sort convention: negative when `a` goes first.
using leader_cmp = int (*)(const leader_s& a, const leader_s& b);

// Season and career player lists; the argument is the column tapped.
void compile_rushing_leaders(int column);
void compile_passing_leaders(int column);
void compile_receiving_leaders(int column);
void compile_totals_leaders(int column);
void compile_defense_leaders(int column);
void compile_kicking_leaders(int column);
void compile_punting_leaders(int column);
void compile_kret_leaders(int column);
void compile_pret_leaders(int column);
void compile_career_rushing_leaders(int column);
void compile_career_passing_leaders(int column);
void compile_career_receiving_leaders(int column);
void compile_career_totals_leaders(int column);
void compile_career_defense_leaders(int column);
void compile_career_kicking_leaders(int column);
void compile_career_punting_leaders(int column);
void compile_career_kret_leaders(int column);
void compile_career_pret_leaders(int column);

// Season and career team lists.
void compile_team_rushing_leaders(int column);
void compile_team_passing_leaders(int column);
void compile_team_totals_leaders(int column);
void compile_team_downs_leaders(int column);
void compile_career_team_rushing_leaders(int column);
void compile_career_team_passing_leaders(int column);
void compile_career_team_totals_leaders(int column);
void compile_career_team_downs_leaders(int column);
/// Every team's career record: wins, losses, ties, playoffs, titles.
void compile_career_records_leaders(int column);

/// The minimums of the lists at the current week and career, by name.
struct leader_minimums_s {
    int rushes;             ///< MR
    float rush_avg;         ///< MA, rushes for the average
    int passes;             ///< MP
    int passes_for_pct;     ///< M5
    int kicks;              ///< MK
    int sacks;              ///< MS
    int interceptions;      ///< MI
    int fumble_recoveries;  ///< MF
    int touchdowns;         ///< MT
};
leader_minimums_s leader_minimums();

// The comparators (exposed for the tests). Each is a strict weak ordering.
int sort_leaders_by_rushes(const leader_s& a, const leader_s& b);
int sort_leaders_by_rushyds(const leader_s& a, const leader_s& b);
int sort_leaders_by_rushavg(const leader_s& a, const leader_s& b);
int sort_leaders_by_rushtds(const leader_s& a, const leader_s& b);
int sort_leaders_by_fumbles(const leader_s& a, const leader_s& b);
int sort_leaders_by_rushlong(const leader_s& a, const leader_s& b);
int sort_leaders_by_comp(const leader_s& a, const leader_s& b);
int sort_leaders_by_att(const leader_s& a, const leader_s& b);
int sort_leaders_by_pct(const leader_s& a, const leader_s& b);
int sort_leaders_by_int(const leader_s& a, const leader_s& b);
int sort_leaders_by_passyds(const leader_s& a, const leader_s& b);
int sort_leaders_by_passavg(const leader_s& a, const leader_s& b);
int sort_leaders_by_passtds(const leader_s& a, const leader_s& b);
int sort_leaders_by_passlong(const leader_s& a, const leader_s& b);
int sort_leaders_by_qbrating(const leader_s& a, const leader_s& b);
int sort_leaders_by_recpts(const leader_s& a, const leader_s& b);
int sort_leaders_by_recptyds(const leader_s& a, const leader_s& b);
int sort_leaders_by_recptavg(const leader_s& a, const leader_s& b);
int sort_leaders_by_recpttds(const leader_s& a, const leader_s& b);
int sort_leaders_by_recptlong(const leader_s& a, const leader_s& b);
int sort_leaders_by_total_rushing(const leader_s& a, const leader_s& b);
int sort_leaders_by_total_passing(const leader_s& a, const leader_s& b);
int sort_leaders_by_total_receiving(const leader_s& a, const leader_s& b);
int sort_leaders_by_totalyds(const leader_s& a, const leader_s& b);
int sort_leaders_by_totaltds(const leader_s& a, const leader_s& b);
int sort_leaders_by_total_points(const leader_s& a, const leader_s& b);
int sort_leaders_by_st1(const leader_s& a, const leader_s& b);
int sort_leaders_by_st2(const leader_s& a, const leader_s& b);
int sort_leaders_by_st3(const leader_s& a, const leader_s& b);
int sort_leaders_by_st4(const leader_s& a, const leader_s& b);
int sort_leaders_by_st5(const leader_s& a, const leader_s& b);
int sort_leaders_by_total_firstdowns(const leader_s& a, const leader_s& b);
int sort_leaders_by_third_conv_pct(const leader_s& a, const leader_s& b);
int sort_leaders_by_def_tackles(const leader_s& a, const leader_s& b);
int sort_leaders_by_def_sacks(const leader_s& a, const leader_s& b);
int sort_leaders_by_def_ints(const leader_s& a, const leader_s& b);
int sort_leaders_by_def_fumrec(const leader_s& a, const leader_s& b);
int sort_leaders_by_def_tds(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_fga(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_fgm(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_fg_pct(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_longest(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_xpa(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_xpm(const leader_s& a, const leader_s& b);
int sort_kicking_leaders_by_pts(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_punts(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_yds(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_avg(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_longest(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_blocked(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_in_20(const leader_s& a, const leader_s& b);
int sort_punting_leaders_by_touchbacks(const leader_s& a, const leader_s& b);
int sort_kret_leaders_by_returns(const leader_s& a, const leader_s& b);
int sort_kret_leaders_by_yards(const leader_s& a, const leader_s& b);
int sort_kret_leaders_by_avg(const leader_s& a, const leader_s& b);
int sort_kret_leaders_by_longest(const leader_s& a, const leader_s& b);
int sort_kret_leaders_by_tds(const leader_s& a, const leader_s& b);
int sort_career_records_teamname(const leader_s& a, const leader_s& b);
int sort_career_records_wins(const leader_s& a, const leader_s& b);
int sort_career_records_losses(const leader_s& a, const leader_s& b);
int sort_career_records_ties(const leader_s& a, const leader_s& b);
int sort_career_records_win_loss_pct(const leader_s& a, const leader_s& b);
int sort_career_records_playoffs(const leader_s& a, const leader_s& b);
int sort_career_records_won_conf(const leader_s& a, const leader_s& b);
int sort_career_records_champion(const leader_s& a, const leader_s& b);

/// Resets the lists and `sortDirection` (1), as at launch.
void reset_leader_records();
