/*
 * Ranks players and teams by a chosen statistic for the season and career leader lists. A compile
 * operation turns a column number into a comparator, works out the minimums in `g_min`, fills six
 * generic columns per entry and sorts. Player lists keep their best rows at the front of `leaders`
 * and sort each new batch of candidates in behind them; team lists and career records fill
 * `teamLeaders` and sort it once. Comparators return a negative number when the first entry
 * belongs higher, and they read `g_min` and `sortDirection`, so both must be set before a sort.
 */
#include "league/leaders.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/league_file.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/stat_format.h"
#include "records/career_record.h"
#include "records/stats_records.h"

// The first kLeaderEntries slots are the ranking; the kLeaderCandidates slots behind them are work
// space for the batch being merged. After a compile the tail holds rejected rows and is not part
// of the list.
leader_s leaders[kLeaderEntries + kLeaderCandidates];
// Shared by the team lists and the career records, so compiling one replaces the other. The 32
// slots must cover kNumTeams.
leader_s teamLeaders[32];
// A negative value reverses the `directed` keys; any other value means larger first. A player
// compile discards rows by the direction in force, so after a change the list has to be compiled
// again: sorting the kept rows would only turn the old selection round.
int32_t sortDirection = 1;

namespace {

constexpr int kSeasonPlay = 3;  ///< career phase

// ---- keys -------------------------------------------------------------------

// The larger value first; `directed` keys follow `sortDirection`.
int larger_first(double a, double b) {
    // Integer columns and float ratios both convert to double without loss, so two different
    // values cannot turn equal here.
    return a > b ? -1 : (a < b ? 1 : 0);
}
// Used for the key the reader sorts by. Keys that go through `fixed` instead keep their order when
// the list is reversed.
int directed(double a, double b) {
    return larger_first(a, b) * (sortDirection < 0 ? -1 : 1);
}
int fixed(double a, double b) {
    return larger_first(a, b);
}

// The first key that tells the two apart.
int chain(std::initializer_list<int> keys) {
    // The arguments are computed before the call, so a later key is evaluated even when an earlier
    // one decides. Each key must therefore cope with emptied entries by itself, as `ratio` does
    // with a count of -1.
    for (int k : keys)
        if (k != 0) return k;
    return 0;
}

// An entry short of its minimum goes after one that meets it; two entries
// on the same side of the minimum go by their keys.
int minimum_first(bool a_below, bool b_below) {
    // The result does not depend on `sortDirection`, so entries short of the minimum stay at the
    // bottom of a reversed list too.
    if (a_below == b_below) return 0;
    return a_below ? 1 : -1;
}

// Ratios, 0 without a count (so an empty entry never divides by zero).
float ratio(int32_t num, int32_t den, double scale) {
    // `scale` is a double, so the product cannot overflow an int. With scale 100, 87 yards on 20
    // carries gives 435.0, the average in hundredths of a yard. A count of 0 or -1 gives 0.
    return den > 0 ? static_cast<float>(num * scale / den) : 0.0f;
}

// Rushing, passing and receiving longs are compared after conversion by `cnvt_longest`, not by the
// raw number stored in the column.
int longest(const leader_s& e, int col) {
    return cnvt_longest(e.c[col]);
}

// ---- minimums ----------------------------------------------------------------

leader_minimums_s g_min{};

// The bar rises with the weeks played and, for career totals, with the seasons. Week 8 of a single
// season asks for 13 rushes, 18 passes, 45 passes for a percentage and 4 kicks. With S = 2 in a
// career these become 33, 38, 65 and 20. The lists read the copy in `g_min`, so each compile
// stores a fresh result there before it sorts.
leader_minimums_s compute_minimums() {
    int W = curr_season.week;
    // Clamping the week to 0-20 keeps the minimums from turning negative or growing without limit
    // when the week counter lies outside that range.
    if (W < 0) W = 0;
    if (W > 20) W = 20;
    // Seasons count only in a career whose view is set to -1; with any other view S stays 0 and
    // just the weekly part applies.
    bool career_totals = season_is_career() && seasonViewing == -1;
    int S = 0;
    if (career_totals) {
        // With 3 completed seasons S is 3 during season play and 2 in any other phase. With none
        // completed outside season play it would be -1, hence the clamp below.
        S = curr_career.seasons_completed - (curr_career.phase == kSeasonPlay ? 0 : 1);
        if (S < 0) S = 0;
    }
    leader_minimums_s m{};
    // Integer division drops the half: week 8 gives 27 / 2 = 13.
    m.rushes = (3 * W + 3) / 2 + 10 * S;
    // Kept as a float, so the fraction counts: week 0 sets 3.5, which 3 carries miss and 4 meet.
    m.rush_avg = static_cast<float>(3.5 * (W + 1) + 10 * S);
    m.passes = 2 * (W + 1) + 10 * S;
    m.passes_for_pct = 5 * (W + 1) + 10 * S;
    m.kicks = static_cast<int>(0.5 * (W + 1)) + 8 * S;
    // The weekly part is cut to a whole number before the career part is added. Week 8 gives 1.8,
    // so 1; with S = 2 the sum is 1.5, which is cut to 1 again.
    int ms = static_cast<int>(0.2 * (W + 1));
    m.sacks = career_totals ? static_cast<int>(ms + 0.25 * S) : ms;
    m.interceptions = career_totals ? S + 1 : 1;
    // With S = 2 this is 2, with S = 3 it is 2.5 and is cut to 2.
    m.fumble_recoveries = career_totals ? static_cast<int>(0.5 * S + 1) : 1;
    m.touchdowns = 1;
    return m;
}

bool below(const leader_s& e, int col, int minimum) {
    // An entry exactly at the minimum meets it.
    return e.c[col] < minimum;
}

// ---- columns -------------------------------------------------------------------

enum class PlayerList {
    // Each value stands for one column layout in `fill_columns`. The kick and punt return lists
    // use the same layout, which lets them share `returns_cmp`.
    kRushing,
    kPassing,
    kReceiving,
    kTotals,
    kDefense,
    kKicking,
    kPunting,
    kKickReturns,
    kPuntReturns
};

// The six columns of a list from a season block or a career record.
template <class T>
void fill_columns(PlayerList list, const T& s, int32_t c[6]) {
    // The slot still holds an earlier candidate's numbers, and most lists set fewer than six
    // columns, so the rest must be cleared.
    for (int k = 0; k < 6; ++k) c[k] = 0;
    switch (list) {
        case PlayerList::kRushing:
            // The order of the columns is a contract with the comparators, which know them only by
            // index. Moving a value here means changing each comparator that reads it. T may be
            // either record type because both use the same field names.
            c[0] = s.rush_att, c[1] = s.rush_yds, c[2] = s.rush_td, c[3] = s.rush_long,
            c[4] = s.fumbles;
            break;
        case PlayerList::kPassing:
            c[0] = s.pass_att, c[1] = s.pass_comp, c[2] = s.pass_int, c[3] = s.pass_yds,
            c[4] = s.pass_td;
            c[5] = s.pass_long;
            break;
        case PlayerList::kReceiving:
            c[0] = s.rec, c[1] = s.rec_yds, c[2] = s.rec_td, c[3] = s.rec_long;
            break;
        case PlayerList::kTotals:
            // The commas evaluate from left to right, so c[0] to c[2] are already set when c[3]
            // adds them up.
            c[0] = s.rush_yds, c[1] = s.pass_yds, c[2] = s.rec_yds, c[3] = c[0] + c[1] + c[2];
            // Touchdowns by rushing, passing and receiving only; those from returns and defence
            // are left out. A touchdown pass counts once for the passer and once for the receiver.
            c[4] = s.rush_td + s.pass_td + s.rec_td;
            break;
        case PlayerList::kDefense:
            c[0] = s.tackles, c[1] = s.sacks, c[2] = s.def_int, c[3] = s.fum_rec, c[4] = s.def_td;
            break;
        case PlayerList::kKicking:
            c[0] = s.fg_att, c[1] = s.fg_made, c[2] = s.fg_long, c[3] = s.xp_att, c[4] = s.xp_made;
            break;
        case PlayerList::kPunting:
            c[0] = s.punts, c[1] = s.punt_yds, c[2] = s.punt_long, c[3] = s.punts_blocked,
            c[4] = s.punts_in20;
            c[5] = s.touchbacks;
            break;
        case PlayerList::kKickReturns:
            c[0] = s.kr, c[1] = s.kr_yds, c[2] = s.kr_long, c[3] = s.kr_td;
            break;
        case PlayerList::kPuntReturns:
            c[0] = s.pr, c[1] = s.pr_yds, c[2] = s.pr_long, c[3] = s.pr_td;
            break;
    }
}

// Entries emptied before a compile: below every minimum and every real entry.
void reset_entry(PlayerList list, leader_s& e) {
    // In the lists not named here column 0 becomes 0 instead of -1. For passing that is still
    // short of the minimum, which is at least 2 attempts.
    bool all_negative = list == PlayerList::kRushing || list == PlayerList::kReceiving ||
                        list == PlayerList::kTotals;
    // Only the columns are reset. `team` and `player` keep what the slot held before, so an
    // unfilled row has to be recognised by its negative columns.
    for (int k = 0; k < 6; ++k) e.c[k] = -1;
    if (!all_negative) e.c[0] = 0;
}

// The roster positions a season list takes from each team, and its batch.
struct positions_s {
    // First statistics block and number of blocks in a row. The count is also the batch size, so
    // it must not exceed kLeaderCandidates, or the fill would run past the end of `leaders`.
    int first;
    int count;
};
positions_s season_positions(PlayerList list) {
    switch (list) {
        case PlayerList::kDefense:
            return {kFirstDefenceBlock, 16};
        case PlayerList::kKicking:
            return {kKickerBlock, 1};
        case PlayerList::kPunting:
            return {kPunterBlock, 1};
        case PlayerList::kKickReturns:
            return {kKickReturnerBlock, 2};
        case PlayerList::kPuntReturns:
            return {kPuntReturnerBlock, 2};
        default:
            // Rushing, passing, receiving and totals look at the whole offence, so a back who
            // throws a pass can appear in the passing list.
            return {0, kOffenceBlocks};
    }
}
// Career lists walk through `allPlayers` without regard to position, so the batch size only
// decides how many men are merged per sort. It must fit in the candidate area.
int career_batch(PlayerList list) {
    switch (list) {
        case PlayerList::kRushing:
        case PlayerList::kPassing:
        case PlayerList::kReceiving:
        case PlayerList::kTotals:
            return kOffenceBlocks;
        default:
            return kLeaderCandidates;
    }
}

void sort_entries(leader_s* first, int count, leader_cmp cmp) {
    // Stability matters: entries that compare equal keep their order, so a row already in the list
    // stays ahead of a new candidate that ties with it. `cmp` has to be a consistent ordering,
    // because std::stable_sort has undefined behaviour otherwise.
    std::stable_sort(first, first + count,
                     [cmp](const leader_s& a, const leader_s& b) { return cmp(a, b) < 0; });
}

void compile_season_players(PlayerList list, leader_cmp cmp) {
    // Must come before the sorts, as the comparators take their minimums from `g_min` and not from
    // an argument.
    g_min = compute_minimums();
    // Only the ranking part needs emptying. For each team the loop overwrites exactly the
    // candidate slots that the following sort covers.
    for (int k = 0; k < kLeaderEntries; ++k) reset_entry(list, leaders[k]);
    positions_s pos = season_positions(list);
    for (int t = 0; t < kNumTeams; ++t) {
        for (int k = 0; k < pos.count; ++k) {
            leader_s& e = leaders[kLeaderEntries + k];
            // The same block number picks the man on the roster and his statistics, so the two
            // must stay in step.
            int block = pos.first + k;
            e.team = t;
            e.player = roster_entry(curr_season.roster[t], block);
            fill_columns(list, curr_season.stats[t].player[block], e.c);
        }
        // Merges one team into the ranking. A row pushed behind the first kLeaderEntries has that
        // many rows ahead of it and cannot come back, so the next team may overwrite it.
        sort_entries(leaders, kLeaderEntries + pos.count, cmp);
    }
}

void compile_career_players(PlayerList list, leader_cmp cmp) {
    g_min = compute_minimums();
    // The candidate area starts empty too: a short last batch leaves what
    // the sort before it put there, never another list's leftovers.
    for (leader_s& e : leaders) reset_entry(list, e);
    const int batch = career_batch(list);
    const int n = static_cast<int>(allPlayers.size());
    for (int first = 0; first < n; first += batch) {
        for (int k = 0; k < batch && first + k < n; ++k) {
            const MasterPlayer_s& m = allPlayers[first + k];
            leader_s& e = leaders[kLeaderEntries + k];
            e.team = m.p.c.career_rostered;  // his team in the career
            // The entry holds the man's index in `allPlayers`; a season list stores what
            // `roster_entry` returns.
            e.player = first + k;
            career_player_stats_s c;
            // The record is copied out byte by byte into a typed local, so `career_stats` must
            // hold at least sizeof c bytes in that layout.
            std::memcpy(&c, m.career_stats, sizeof c);
            fill_columns(list, c, e.c);
        }
        sort_entries(leaders, kLeaderEntries + batch, cmp);
    }
}

// The team counterparts of the player layouts. Rushing and passing put the shared values in the
// same columns, so both kinds of list can use the same comparators.
enum class TeamList { kRushing, kPassing, kTotals, kDowns };

// Rushing has no fumbles column for a team: c[4] stays 0, and `rushing_cmp` avoids it when `team`
// is set.
void fill_team_columns(TeamList list, const team_totals_s& t, int32_t c[6]) {
    for (int k = 0; k < 6; ++k) c[k] = 0;
    switch (list) {
        case TeamList::kRushing:
            c[0] = t.rush_att, c[1] = t.rush_yds, c[2] = t.rush_td, c[3] = t.rush_long;
            break;
        case TeamList::kPassing:
            c[0] = t.pass_att, c[1] = t.pass_comp, c[2] = t.pass_int, c[3] = t.pass_yds,
            c[4] = t.pass_td;
            c[5] = t.pass_long;
            break;
        case TeamList::kTotals:
            // Column 2 holds points here, where a player's totals hold receiving yards. The test
            // for entries without yards therefore treats a team with points but no yards as having
            // some.
            c[0] = t.rush_yds, c[1] = t.pass_yds, c[2] = t.points, c[3] = c[0] + c[1],
            c[4] = t.rush_td + t.pass_td;
            break;
        case TeamList::kDowns:
            c[0] = t.first_downs_rush, c[1] = t.first_downs_pass, c[2] = t.first_downs_penalty,
            c[3] = t.third_downs;
            c[4] = t.third_conv;
            break;
    }
}

void compile_teams(TeamList list, bool career, leader_cmp cmp) {
    // Team lists are held to the same minimums as players, since they go through the same
    // comparators. `career` picks the source of the totals but has no influence on the minimums.
    g_min = compute_minimums();
    // Each team gets a row and none is dropped, so there is no emptying and no candidate area.
    // Teams that tie stay in team order.
    for (int t = 0; t < kNumTeams; ++t) {
        leader_s& e = teamLeaders[t];
        e.team = t;
        team_totals_s totals;
        if (career) {
            std::memcpy(&totals, allTeams[t].career_totals, sizeof totals);
        } else {
            totals = curr_season.stats[t].own;
        }
        fill_team_columns(list, totals, e.c);
    }
    sort_entries(teamLeaders, kNumTeams, cmp);
}

// ---- column -> comparator ------------------------------------------------------

leader_cmp rushing_cmp(int col, bool team) {
    // The number is the position in the displayed list, not the index into `c`. Column 2 is the
    // average, which is derived and not stored, so touchdowns are column 3 here but c[2] in the
    // entry. An unknown number falls back to a default in this and the other selectors.
    switch (col) {
        case 0:
            return sort_leaders_by_rushes;
        case 1:
            return sort_leaders_by_rushyds;
        case 2:
            return sort_leaders_by_rushavg;
        case 3:
            return sort_leaders_by_rushtds;
        case 5:
            // Teams have no fumble count in this list, so column 5 sorts them by longest run.
            return team ? sort_leaders_by_rushlong : sort_leaders_by_fumbles;
        default:
            return sort_leaders_by_rushlong;
    }
}
leader_cmp passing_cmp(int col, bool team) {
    // Completions come first in the list while attempts come first in the entry: column 0 reads
    // c[1] and column 1 reads c[0]. Column 7 reaches the longest pass through the default.
    switch (col) {
        case 0:
            return sort_leaders_by_comp;
        case 1:
            return sort_leaders_by_att;
        case 2:
            return sort_leaders_by_pct;
        case 3:
            return sort_leaders_by_passyds;
        case 4:
            return sort_leaders_by_passavg;
        case 5:
            return sort_leaders_by_passtds;
        case 6:
            return sort_leaders_by_int;
        case 8:
            // The rating is offered for players only; a team list sorts by longest pass instead.
            return team ? sort_leaders_by_passlong : sort_leaders_by_qbrating;
        default:
            return sort_leaders_by_passlong;
    }
}
leader_cmp receiving_cmp(int col) {
    // Column 0 takes the default, receptions.
    switch (col) {
        case 1:
            return sort_leaders_by_recptyds;
        case 2:
            return sort_leaders_by_recptavg;
        case 3:
            return sort_leaders_by_recpttds;
        case 4:
            return sort_leaders_by_recptlong;
        default:
            return sort_leaders_by_recpts;
    }
}
leader_cmp totals_cmp(int col) {
    // Column 3, total yards, is the default. Receiving yards exist only in the player list, so
    // teams have their own selector.
    switch (col) {
        case 0:
            return sort_leaders_by_total_rushing;
        case 1:
            return sort_leaders_by_total_passing;
        case 2:
            return sort_leaders_by_total_receiving;
        case 4:
            return sort_leaders_by_totaltds;
        default:
            return sort_leaders_by_totalyds;
    }
}
leader_cmp team_totals_cmp(int col) {
    switch (col) {
        case 0:
            return sort_leaders_by_total_rushing;
        case 1:
            return sort_leaders_by_total_passing;
        case 2:
            return sort_leaders_by_totalyds;
        case 3:
            return sort_leaders_by_totaltds;
        default:
            return sort_leaders_by_total_points;
    }
}
leader_cmp downs_cmp(int col) {
    // Column 3 is the sum of the three kinds of first down and takes the default. Because that sum
    // is not stored, columns 4 and 5 read c[3] and c[4].
    switch (col) {
        case 0:
            return sort_leaders_by_st1;
        case 1:
            return sort_leaders_by_st2;
        case 2:
            return sort_leaders_by_st3;
        case 4:
            return sort_leaders_by_st4;
        case 5:
            return sort_leaders_by_st5;
        case 6:
            return sort_leaders_by_third_conv_pct;
        default:
            return sort_leaders_by_total_firstdowns;
    }
}
leader_cmp defense_cmp(int col) {
    switch (col) {
        case 1:
            return sort_leaders_by_def_sacks;
        case 2:
            return sort_leaders_by_def_ints;
        case 3:
            return sort_leaders_by_def_fumrec;
        case 4:
            return sort_leaders_by_def_tds;
        default:
            return sort_leaders_by_def_tackles;
    }
}
leader_cmp kicking_cmp(int col) {
    // Column 6, points, takes the default.
    switch (col) {
        case 0:
            return sort_kicking_leaders_by_fga;
        case 1:
            return sort_kicking_leaders_by_fgm;
        case 2:
            return sort_kicking_leaders_by_fg_pct;
        case 3:
            return sort_kicking_leaders_by_longest;
        case 4:
            return sort_kicking_leaders_by_xpa;
        case 5:
            return sort_kicking_leaders_by_xpm;
        default:
            return sort_kicking_leaders_by_pts;
    }
}
leader_cmp punting_cmp(int col) {
    switch (col) {
        case 1:
            return sort_punting_leaders_by_yds;
        case 2:
            return sort_punting_leaders_by_avg;
        case 3:
            return sort_punting_leaders_by_longest;
        case 4:
            return sort_punting_leaders_by_blocked;
        case 5:
            return sort_punting_leaders_by_in_20;
        case 6:
            return sort_punting_leaders_by_touchbacks;
        default:
            return sort_punting_leaders_by_punts;
    }
}
leader_cmp returns_cmp(int col) {
    // Serves kick and punt returns alike; the compile operation decides which of the two was
    // filled in.
    switch (col) {
        case 1:
            return sort_kret_leaders_by_yards;
        case 2:
            return sort_kret_leaders_by_avg;
        case 3:
            return sort_kret_leaders_by_longest;
        case 4:
            return sort_kret_leaders_by_tds;
        default:
            return sort_kret_leaders_by_returns;
    }
}
leader_cmp records_cmp(int col) {
    // Column 0 is the team name and takes the default.
    switch (col) {
        case 1:
            return sort_career_records_wins;
        case 2:
            return sort_career_records_losses;
        case 3:
            return sort_career_records_ties;
        case 4:
            return sort_career_records_win_loss_pct;
        case 5:
            return sort_career_records_playoffs;
        case 6:
            return sort_career_records_won_conf;
        case 7:
            return sort_career_records_champion;
        default:
            return sort_career_records_teamname;
    }
}

// ---- shared key chains ----------------------------------------------------------

int kicking_keys(const leader_s& a, const leader_s& b, std::initializer_list<char> order) {
    // Keys by letter: a attempts, m made, p percentage, t points, l longest,
    // x extra-point attempts, y extra points made.
    auto key = [&](char k) {
        // Percentage and points are worked out from the columns when needed: 2 field goals and 5
        // extra points make 3 * 2 + 5 = 11 points.
        switch (k) {
            case 'a':
                return directed(a.c[0], b.c[0]);
            case 'm':
                return directed(a.c[1], b.c[1]);
            case 'p':
                return directed(ratio(a.c[1], a.c[0], 1.0), ratio(b.c[1], b.c[0], 1.0));
            case 't':
                return directed(3 * a.c[1] + a.c[4], 3 * b.c[1] + b.c[4]);
            case 'l':
                return directed(a.c[2], b.c[2]);
            case 'x':
                return directed(a.c[3], b.c[3]);
            default:
                return directed(a.c[4], b.c[4]);
        }
    };
    // Unlike `chain`, this computes a key only when the ones before it were equal. `order` starts
    // with the column sorted by, and the others break ties, also following the direction.
    for (char k : order)
        if (int r = key(k)) return r;
    return 0;
}

// Punting and returns: column keys 0-5, or -1 for the average (yards per count).
int column_keys(const leader_s& a, const leader_s& b, std::initializer_list<int> order) {
    for (int k : order) {
        // The average is column 1 over column 0: 4 punts for 170 yards give 42.5.
        int r = k < 0 ? directed(ratio(a.c[1], a.c[0], 1.0), ratio(b.c[1], b.c[0], 1.0))
                      : directed(a.c[k], b.c[k]);
        if (r != 0) return r;
    }
    return 0;
}

// Total lists: an entry with no yards of any kind goes after one with some.
int any_yards_first(const leader_s& a, const leader_s& b) {
    // The test is `<= 0`, so it also catches emptied entries at -1 and players whose yardage is
    // negative.
    bool a_none = a.c[0] <= 0 && a.c[1] <= 0 && a.c[2] <= 0;
    bool b_none = b.c[0] <= 0 && b.c[1] <= 0 && b.c[2] <= 0;
    return minimum_first(a_none, b_none);
}

int by_total(const leader_s& a, const leader_s& b, int col) {
    // The check for yards ignores the direction, so players without yardage do not fill the top of
    // a reversed list.
    return chain({any_yards_first(a, b), directed(a.c[col], b.c[col])});
}

bool is_user_team(const leader_s& e) {
    return e.team == curr_career.user_team;
}

}  // namespace

leader_minimums_s leader_minimums() {
    // Works from the current week and career state and leaves `g_min` alone. The answer can differ
    // from the minimums of a list compiled earlier if the week has changed since.
    return compute_minimums();
}

// ---- rushing ---------------------------------------------------------------------

#define MIN_RUSH(a, b) minimum_first(below(a, 0, g_min.rushes), below(b, 0, g_min.rushes))
int sort_leaders_by_rushes(const leader_s& a, const leader_s& b) {
    // Yards break a tie through `fixed`, so among equal rush counts the man with more yards leads
    // in both directions. The other rushing orders break ties by rushes in the same way.
    return chain({MIN_RUSH(a, b), directed(a.c[0], b.c[0]), fixed(a.c[1], b.c[1])});
}
int sort_leaders_by_rushyds(const leader_s& a, const leader_s& b) {
    return chain({MIN_RUSH(a, b), directed(a.c[1], b.c[1]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_rushavg(const leader_s& a, const leader_s& b) {
    // Uses the separate float minimum, which is higher than the one for plain rushing counts, so
    // that a few long runs do not top the averages.
    int m = minimum_first(a.c[0] < g_min.rush_avg, b.c[0] < g_min.rush_avg);
    return chain({m, directed(ratio(a.c[1], a.c[0], 100.0), ratio(b.c[1], b.c[0], 100.0)),
                  fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_rushtds(const leader_s& a, const leader_s& b) {
    return chain({MIN_RUSH(a, b), directed(a.c[2], b.c[2]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_fumbles(const leader_s& a, const leader_s& b) {
    return chain({MIN_RUSH(a, b), directed(a.c[4], b.c[4]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_rushlong(const leader_s& a, const leader_s& b) {
    return chain({MIN_RUSH(a, b), directed(longest(a, 3), longest(b, 3)), fixed(a.c[0], b.c[0])});
}
#undef MIN_RUSH

// ---- passing ---------------------------------------------------------------------

#define MIN_PASS(a, b) minimum_first(below(a, 0, g_min.passes), below(b, 0, g_min.passes))
// Rates need more attempts than counts do: in week 8 of a season 45 instead of 18.
#define MIN_PASS5(a, b) \
    minimum_first(below(a, 0, g_min.passes_for_pct), below(b, 0, g_min.passes_for_pct))
int sort_leaders_by_comp(const leader_s& a, const leader_s& b) {
    // Emptied entries (negative completions) go last; below the minimum
    // every entry compares equal, so they keep their order.
    bool an = a.c[1] < 0, bn = b.c[1] < 0;
    // Two emptied entries compare equal, and one alone goes last whatever the direction.
    if (an || bn) return an == bn ? 0 : (an ? 1 : -1);
    bool ab = below(a, 0, g_min.passes), bb = below(b, 0, g_min.passes);
    if (ab || bb) return minimum_first(ab, bb);
    return chain({directed(a.c[1], b.c[1]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_att(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(a.c[0], b.c[0])});
}
int sort_leaders_by_pct(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS5(a, b),
                  directed(ratio(a.c[1], a.c[0], 100.0), ratio(b.c[1], b.c[0], 100.0)),
                  fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_int(const leader_s& a, const leader_s& b) {
    // Negated, so that fewer interceptions rank higher at direction 1: a passer with 3 goes before
    // one with 8. Only this key is turned round; attempts still break ties with the larger count
    // first.
    return chain({MIN_PASS(a, b), -directed(a.c[2], b.c[2]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_passyds(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(a.c[3], b.c[3]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_passavg(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS5(a, b),
                  directed(ratio(a.c[3], a.c[0], 100.0), ratio(b.c[3], b.c[0], 100.0)),
                  fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_passtds(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(a.c[4], b.c[4]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_passlong(const leader_s& a, const leader_s& b) {
    // Equal longs are decided by passing yards (c[3]), not by attempts as in most passing orders.
    return chain({MIN_PASS(a, b), directed(longest(a, 5), longest(b, 5)), fixed(a.c[3], b.c[3])});
}
int sort_leaders_by_qbrating(const leader_s& a, const leader_s& b) {
    // The rating is recomputed from the five stored columns on each comparison, since the entry
    // has no room set aside for it. The argument order is attempts, completions, interceptions,
    // yards, touchdowns.
    float ra = qbRatingFromValues(a.c[0], a.c[1], a.c[2], a.c[3], a.c[4]);
    float rb = qbRatingFromValues(b.c[0], b.c[1], b.c[2], b.c[3], b.c[4]);
    return chain({MIN_PASS5(a, b), directed(ra, rb), fixed(a.c[0], b.c[0])});
}

// ---- receiving -------------------------------------------------------------------

int sort_leaders_by_recpts(const leader_s& a, const leader_s& b) {
    // Column 0 holds receptions in this list, so the passing minimum is applied to catches: week 8
    // of a season asks for 18.
    return chain({MIN_PASS(a, b), directed(a.c[0], b.c[0]), fixed(a.c[1], b.c[1])});
}
int sort_leaders_by_recptyds(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(a.c[1], b.c[1]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_recptavg(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b),
                  directed(ratio(a.c[1], a.c[0], 100.0), ratio(b.c[1], b.c[0], 100.0)),
                  fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_recpttds(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(a.c[2], b.c[2]), fixed(a.c[0], b.c[0])});
}
int sort_leaders_by_recptlong(const leader_s& a, const leader_s& b) {
    return chain({MIN_PASS(a, b), directed(longest(a, 3), longest(b, 3)), fixed(a.c[0], b.c[0])});
}
#undef MIN_PASS
#undef MIN_PASS5

// ---- totals and team lists ------------------------------------------------------------

int sort_leaders_by_total_rushing(const leader_s& a, const leader_s& b) {
    return by_total(a, b, 0);
}
int sort_leaders_by_total_passing(const leader_s& a, const leader_s& b) {
    return by_total(a, b, 1);
}
int sort_leaders_by_total_receiving(const leader_s& a, const leader_s& b) {
    return by_total(a, b, 2);
}
int sort_leaders_by_totalyds(const leader_s& a, const leader_s& b) {
    return by_total(a, b, 3);
}
int sort_leaders_by_totaltds(const leader_s& a, const leader_s& b) {
    return by_total(a, b, 4);
}
int sort_leaders_by_total_points(const leader_s& a, const leader_s& b) {
    // Points have neither a minimum nor the check for yards, so a reversed list starts with the
    // lowest scorers.
    return directed(a.c[2], b.c[2]);
}
int sort_leaders_by_st1(const leader_s& a, const leader_s& b) {
    return directed(a.c[0], b.c[0]);
}
int sort_leaders_by_st2(const leader_s& a, const leader_s& b) {
    return directed(a.c[1], b.c[1]);
}
int sort_leaders_by_st3(const leader_s& a, const leader_s& b) {
    return directed(a.c[2], b.c[2]);
}
int sort_leaders_by_st4(const leader_s& a, const leader_s& b) {
    return directed(a.c[3], b.c[3]);
}
int sort_leaders_by_st5(const leader_s& a, const leader_s& b) {
    return directed(a.c[4], b.c[4]);
}
int sort_leaders_by_total_firstdowns(const leader_s& a, const leader_s& b) {
    // The total is added up for the comparison: 6 by rushing, 9 by passing and 2 by penalty
    // compare as 17.
    return directed(a.c[0] + a.c[1] + a.c[2], b.c[0] + b.c[1] + b.c[2]);
}
int sort_leaders_by_third_conv_pct(const leader_s& a, const leader_s& b) {
    // A team without a third down goes last. The rates are compared in
    // whole conversions per thousand: two in the same thousandth are equal.
    // (Equal whenever they differ by less than one would not be an ordering:
    // 348.0 and 349.2 would each equal 348.6 but not each other.)
    bool a_none = a.c[3] <= 0, b_none = b.c[3] <= 0;
    if (a_none || b_none) return minimum_first(a_none, b_none);
    auto per_mille = [](const leader_s& e) {
        // Division by zero is ruled out by the return above. 5 conversions in 13 attempts give
        // 384.6, which is cut to 384.
        return static_cast<int>(static_cast<float>(e.c[4] * 1000.0 / e.c[3]));
    };
    return directed(per_mille(a), per_mille(b));
}

// ---- defence --------------------------------------------------------------------------

int sort_leaders_by_def_tackles(const leader_s& a, const leader_s& b) {
    // Tackles are held to the kick minimum, 4 in week 8 of a season. In the defensive orders the
    // tie-breaking keys follow the direction as well, so a reversed list also reverses the order
    // among ties.
    return chain({minimum_first(below(a, 0, g_min.kicks), below(b, 0, g_min.kicks)),
                  directed(a.c[0], b.c[0]), directed(a.c[1], b.c[1]), directed(a.c[2], b.c[2]),
                  directed(a.c[3], b.c[3])});
}
int sort_leaders_by_def_sacks(const leader_s& a, const leader_s& b) {
    // The minimum is tested on the column being sorted, here sacks. In the early weeks it is 0,
    // and then only emptied entries at -1 fall short.
    return chain({minimum_first(below(a, 1, g_min.sacks), below(b, 1, g_min.sacks)),
                  directed(a.c[1], b.c[1]), directed(a.c[0], b.c[0]), directed(a.c[2], b.c[2]),
                  directed(a.c[3], b.c[3])});
}
int sort_leaders_by_def_ints(const leader_s& a, const leader_s& b) {
    return chain({minimum_first(below(a, 2, g_min.interceptions), below(b, 2, g_min.interceptions)),
                  directed(a.c[2], b.c[2]), directed(a.c[0], b.c[0]), directed(a.c[1], b.c[1]),
                  directed(a.c[3], b.c[3])});
}
int sort_leaders_by_def_fumrec(const leader_s& a, const leader_s& b) {
    return chain(
        {minimum_first(below(a, 3, g_min.fumble_recoveries), below(b, 3, g_min.fumble_recoveries)),
         directed(a.c[3], b.c[3]), directed(a.c[0], b.c[0]), directed(a.c[1], b.c[1]),
         directed(a.c[2], b.c[2])});
}
int sort_leaders_by_def_tds(const leader_s& a, const leader_s& b) {
    // The minimum is 1 in a season and in a career, so players without a touchdown form the bottom
    // group.
    return chain({minimum_first(below(a, 4, g_min.touchdowns), below(b, 4, g_min.touchdowns)),
                  directed(a.c[4], b.c[4]), directed(a.c[0], b.c[0]), directed(a.c[1], b.c[1]),
                  directed(a.c[2], b.c[2]), directed(a.c[3], b.c[3])});
}

// ---- kicking, punting and returns --------------------------------------------------------

#define MIN_KICK(a, b, col) minimum_first(below(a, col, g_min.kicks), below(b, col, g_min.kicks))
int sort_kicking_leaders_by_fga(const leader_s& a, const leader_s& b) {
    // The minimum applies to attempts here but to field goals made in the next three orders.
    return chain({MIN_KICK(a, b, 0), kicking_keys(a, b, {'a', 'p', 't', 'm', 'l', 'x', 'y'})});
}
int sort_kicking_leaders_by_fgm(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 1), kicking_keys(a, b, {'m', 'p', 'a', 't', 'l', 'x', 'y'})});
}
int sort_kicking_leaders_by_fg_pct(const leader_s& a, const leader_s& b) {
    // Counting field goals made keeps tiny samples down: in week 8, with a minimum of 4, a kicker
    // with 2 of 2 goes after one with 6 of 9.
    return chain({MIN_KICK(a, b, 1), kicking_keys(a, b, {'p', 'a', 'm', 't', 'l', 'x', 'y'})});
}
int sort_kicking_leaders_by_longest(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 1), kicking_keys(a, b, {'l', 'p', 'm', 't', 'a', 'x', 'y'})});
}
int sort_kicking_leaders_by_xpa(const leader_s& a, const leader_s& b) {
    // Extra-point orders test their own column, so a kicker with many extra points and no field
    // goals can still qualify.
    return chain({MIN_KICK(a, b, 3), kicking_keys(a, b, {'x', 'y', 'm', 'p', 't', 'a', 'l'})});
}
int sort_kicking_leaders_by_xpm(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 4), kicking_keys(a, b, {'y', 'x', 'm', 'p', 't', 'a', 'l'})});
}
int sort_kicking_leaders_by_pts(const leader_s& a, const leader_s& b) {
    // Points are gated by field goal attempts. A kicker who has only extra points ranks below
    // those who meet the minimum, however many points he has.
    return chain({MIN_KICK(a, b, 0), kicking_keys(a, b, {'t', 'm', 'a', 'p', 'y', 'x', 'l'})});
}
int sort_punting_leaders_by_punts(const leader_s& a, const leader_s& b) {
    // The punting orders share the minimum on punts, which stops a single long punt from leading
    // the average.
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {0, 1, 2, 3, 4, 5, -1})});
}
int sort_punting_leaders_by_yds(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {1, -1, 0, 2, 3, 4, 5})});
}
int sort_punting_leaders_by_avg(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {-1, 0, 1, 2, 3, 4, 5})});
}
int sort_punting_leaders_by_longest(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {2, -1, 0, 1, 3, 4, 5})});
}
int sort_punting_leaders_by_blocked(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {3, 0, 1, 2, 4, 5, -1})});
}
int sort_punting_leaders_by_in_20(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {4, 0, 1, 2, 3, 5, -1})});
}
int sort_punting_leaders_by_touchbacks(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {5, 0, 1, 2, 3, 4, -1})});
}
int sort_kret_leaders_by_returns(const leader_s& a, const leader_s& b) {
    // Only four columns are filled for returns, so the chain ends at 3 before the average.
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {0, 1, 2, 3, -1})});
}
int sort_kret_leaders_by_yards(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {1, -1, 0, 2, 3})});
}
int sort_kret_leaders_by_avg(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {-1, 0, 1, 2, 3})});
}
int sort_kret_leaders_by_longest(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {2, 0, 1, 3, -1})});
}
int sort_kret_leaders_by_tds(const leader_s& a, const leader_s& b) {
    return chain({MIN_KICK(a, b, 0), column_keys(a, b, {3, 0, 1, 2, -1})});
}
#undef MIN_KICK

// ---- career records ------------------------------------------------------------------------

int sort_career_records_teamname(const leader_s& a, const leader_s& b) {
    // This comparator also breaks ties for the record columns. There the user's team leads only
    // among teams equal in that column, not the whole list.
    bool au = is_user_team(a), bu = is_user_team(b);
    if (au != bu) return au ? -1 : 1;  // the user's team leads whatever the direction
    // The length limit keeps the comparison inside the field even when a name fills it without a
    // terminator.
    int c = std::strncmp(a.text, b.text, sizeof a.text);
    return directed(c, 0);  // the larger name first at direction 1
}
static int record_column(const leader_s& a, const leader_s& b, int col) {
    // The name as second key gives teams with equal figures a definite order instead of leaving
    // them in team order.
    return chain({directed(a.c[col], b.c[col]), sort_career_records_teamname(a, b)});
}
int sort_career_records_wins(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 0);
}
int sort_career_records_losses(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 1);
}
int sort_career_records_ties(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 2);
}
int sort_career_records_playoffs(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 3);
}
int sort_career_records_won_conf(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 4);
}
int sort_career_records_champion(const leader_s& a, const leader_s& b) {
    return record_column(a, b, 5);
}
int sort_career_records_win_loss_pct(const leader_s& a, const leader_s& b) {
    // A team without games has a percentage of 0.
    float pa = ratio(a.c[0], a.c[0] + a.c[1] + a.c[2], 1.0);
    // Ties count as games but not as wins: 10 wins, 5 losses and 1 tie give 10 / 16 = 0.625.
    float pb = ratio(b.c[0], b.c[0] + b.c[1] + b.c[2], 1.0);
    return chain({directed(pa, pb), sort_career_records_teamname(a, b)});
}

// ---- compile operations ------------------------------------------------------------------------

void compile_rushing_leaders(int column) {
    // Each operation below pairs a list with the matching selector. The pair must agree, because
    // the comparator reads the columns by the meaning that list gave them.
    compile_season_players(PlayerList::kRushing, rushing_cmp(column, false));
}
void compile_passing_leaders(int column) {
    compile_season_players(PlayerList::kPassing, passing_cmp(column, false));
}
void compile_receiving_leaders(int column) {
    compile_season_players(PlayerList::kReceiving, receiving_cmp(column));
}
void compile_totals_leaders(int column) {
    compile_season_players(PlayerList::kTotals, totals_cmp(column));
}
void compile_defense_leaders(int column) {
    compile_season_players(PlayerList::kDefense, defense_cmp(column));
}
void compile_kicking_leaders(int column) {
    compile_season_players(PlayerList::kKicking, kicking_cmp(column));
}
void compile_punting_leaders(int column) {
    compile_season_players(PlayerList::kPunting, punting_cmp(column));
}
void compile_kret_leaders(int column) {
    // Differs from the punt return operation only in the list, which decides both the roster
    // blocks read and the fields copied.
    compile_season_players(PlayerList::kKickReturns, returns_cmp(column));
}
void compile_pret_leaders(int column) {
    compile_season_players(PlayerList::kPuntReturns, returns_cmp(column));
}

void compile_career_rushing_leaders(int column) {
    // Covers the men in `allPlayers` with their career records, where the season operation covers
    // the roster blocks of each team.
    compile_career_players(PlayerList::kRushing, rushing_cmp(column, false));
}
void compile_career_passing_leaders(int column) {
    compile_career_players(PlayerList::kPassing, passing_cmp(column, false));
}
void compile_career_receiving_leaders(int column) {
    compile_career_players(PlayerList::kReceiving, receiving_cmp(column));
}
void compile_career_totals_leaders(int column) {
    compile_career_players(PlayerList::kTotals, totals_cmp(column));
}
void compile_career_defense_leaders(int column) {
    compile_career_players(PlayerList::kDefense, defense_cmp(column));
}
void compile_career_kicking_leaders(int column) {
    compile_career_players(PlayerList::kKicking, kicking_cmp(column));
}
void compile_career_punting_leaders(int column) {
    compile_career_players(PlayerList::kPunting, punting_cmp(column));
}
void compile_career_kret_leaders(int column) {
    compile_career_players(PlayerList::kKickReturns, returns_cmp(column));
}
void compile_career_pret_leaders(int column) {
    compile_career_players(PlayerList::kPuntReturns, returns_cmp(column));
}

void compile_team_rushing_leaders(int column) {
    // `true` selects the comparators suited to team entries; `false` takes the totals from the
    // current season.
    compile_teams(TeamList::kRushing, false, rushing_cmp(column, true));
}
void compile_team_passing_leaders(int column) {
    compile_teams(TeamList::kPassing, false, passing_cmp(column, true));
}
void compile_team_totals_leaders(int column) {
    compile_teams(TeamList::kTotals, false, team_totals_cmp(column));
}
void compile_team_downs_leaders(int column) {
    compile_teams(TeamList::kDowns, false, downs_cmp(column));
}
void compile_career_team_rushing_leaders(int column) {
    // Here the totals come from the career record kept with each team in `allTeams`.
    compile_teams(TeamList::kRushing, true, rushing_cmp(column, true));
}
void compile_career_team_passing_leaders(int column) {
    compile_teams(TeamList::kPassing, true, passing_cmp(column, true));
}
void compile_career_team_totals_leaders(int column) {
    compile_teams(TeamList::kTotals, true, team_totals_cmp(column));
}
void compile_career_team_downs_leaders(int column) {
    compile_teams(TeamList::kDowns, true, downs_cmp(column));
}

void compile_career_records_leaders(int column) {
    g_min = compute_minimums();
    for (int t = 0; t < kNumTeams; ++t) {
        leader_s& e = teamLeaders[t];
        e.team = t;
        // Cleared first, so that nothing of a longer name from an earlier compile remains behind a
        // shorter one.
        std::memset(e.text, 0, sizeof e.text);
        copyField(e.text, sizeof e.text, allTeams[t].h.name, sizeof allTeams[t].h.name);
        // The six columns follow the order wins, losses, ties, playoffs, conference titles and
        // championships, which the record comparators rely on. The percentage is derived from the
        // first three.
        e.c[0] = CareerManager::careerWins(t);
        e.c[1] = CareerManager::careerLosses(t);
        e.c[2] = CareerManager::careerTies(t);
        e.c[3] = CareerManager::madePlayoffs(t);
        e.c[4] = CareerManager::wonConference(t);
        e.c[5] = CareerManager::wonChampionship(t);
    }
    sort_entries(teamLeaders, kNumTeams, records_cmp(column));
}

void reset_leader_records() {
    for (leader_s& e : leaders) e = leader_s{};
    for (leader_s& e : teamLeaders) e = leader_s{};
    // The direction goes back to larger first along with the lists, so a reversed sort does not
    // carry over into the next compile.
    sortDirection = 1;
    // With the minimums at zero, entries with non-negative counts pass the checks until the next
    // compile sets them again.
    g_min = leader_minimums_s{};
}
