/*
 * Turns career and season records into display text and sorts them for the career tables. It
 * builds single cells and the rows of a team's season history, then compares those rows, and after
 * them players. A comparator returns a negative number when its first argument goes first and
 * takes a direction of 1 or -1; most are put together from small helpers whose results chain takes
 * in order of importance. The two sort functions look up a comparator by column number and run a
 * stable sort, so items that compare equal keep their earlier order.
 */
#include "screens/career/career_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/league_file.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/stat_format.h"
#include "records/career_record.h"
#include "ui/display_texts.h"

namespace {

constexpr int kChampionshipWeek = 20;

using kv::format;

// An entry names a player of the league and his team; a list filled before
// any game has neither, and its counts are 0. A count below 0 (a damaged
// season) still names the leader.
bool entryShown(const leader_s& e) {
    return e.c[0] != 0 && e.player >= 0 && static_cast<size_t>(e.player) < allPlayers.size() &&
           e.team >= 0 && e.team < kNumTeams;
}

std::string lastNameAndTeam(const leader_s& e) {
    // Player and team are used as indexes unchecked, so callers test entryShown first.
    return format("%s (%s)",
                  field_text(allPlayers[static_cast<size_t>(e.player)].p.c.last_name).c_str(),
                  field_text(abbrs[e.team]).c_str());
}

std::string yardsCell(const leader_s& e) {
    if (!entryShown(e)) return " ";
    // 20 tries for 90 yards read "90 yds (4.50 ave)"; a count below 0 shows an average of 0.00.
    const double average = e.c[0] > 0 ? static_cast<double>(e.c[1]) / e.c[0] : 0.0;
    return format("%s\n%d yds (%0.2f ave)", lastNameAndTeam(e).c_str(), e.c[1], average);
}

}  // namespace

std::string leadingPasserText(const leader_s& e) {
    if (!entryShown(e)) return " ";
    // The five counts are attempts, completions, interceptions, yards and touchdowns, the order
    // passerRatingText passes them in too; c[3], the yards, is printed again after the rating.
    const float rating = qbRatingFromValues(e.c[0], e.c[1], e.c[2], e.c[3], e.c[4]);
    return format("%s\n%0.2lf (%d yds)", lastNameAndTeam(e).c_str(), static_cast<double>(rating),
                  e.c[3]);
}

std::string leadingRusherText(const leader_s& e) {
    return yardsCell(e);
}

std::string leadingReceiverText(const leader_s& e) {
    return yardsCell(e);
}

std::string championshipCellText(const new_season_s& season) {
    if (season.week >= kChampionshipWeek) return championshipResultsForSeason(season, false, true);
    return weekLabel(season.week, true);
}

CareerTeamSeasonRow careerTeamSeasonRow(const new_season_s& season, int index, int team,
                                        bool in_progress) {
    CareerTeamSeasonRow row;
    row.season = index;
    // A team out of range gets a row with just its season filled in; read is set to true after
    // this test.
    if (team < 0 || team >= kNumTeams) return row;
    row.read = true;
    const season_standing_s& st = season.standings[team];
    row.wins = st.wins;
    row.losses = st.losses;
    row.ties = st.ties;
    // The result is the low byte taken as a signed number: 0x02 gives 2 and 0xff gives -1.
    const int8_t result = static_cast<int8_t>(st.playoff_result & 0xff);
    row.playoffResult = result;
    // A season in progress shows "-", but playoffResult keeps the number, so the playoffs column
    // still sorts by it.
    row.playoffText = in_progress ? "-" : playoffResults(result, false);
    const TeamFullStats_s& s = season.stats[team];
    row.points = s.own.points;
    row.yards = s.own.rush_yds + s.own.pass_yds;
    row.pointsAgainst = s.opp.points;
    row.yardsAgainst = s.opp.rush_yds + s.opp.pass_yds;
    return row;
}

namespace {

/// The larger key first while the direction is 1.
int desc(long p, long q, int direction) {
    if (p == q) return 0;
    // With direction 1, p = 3 and q = 7 give 1, so p goes after q; direction -1 turns that round.
    // Comparing instead of subtracting cannot overflow.
    return (q > p ? 1 : -1) * direction;
}

/// The smaller value first while the direction is 1.
int avgUp(float p, float q, int direction) {
    if (p > q) return direction;
    if (p < q) return -direction;
    return 0;
}

int avgDown(float p, float q, int direction) {
    // Larger first while the direction is 1: 4.5 against 3.9 gives 1 from avgUp and so -1 here,
    // which puts 4.5 first.
    return -avgUp(p, q, direction);
}

/// More first whatever the direction.
int plainMore(long p, long q) {
    return p == q ? 0 : (q > p ? 1 : -1);
}

int chain(std::initializer_list<int> results) {
    // The first key that tells the two apart decides. The later ones are computed all the same,
    // since the list is built before the call.
    for (int r : results)
        if (r != 0) return r;
    return 0;
}

int seasonTie(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q) {
    return plainMore(p.season, q.season);
}

/// A column of the history other than the year: its figure, then the newer season.
template <int CareerTeamSeasonRow::*key>
int byKey(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction) {
    // Two seasons with 9 wins, numbers 3 and 5, come out as 5 then 3 in both directions, because
    // the tie ignores the direction.
    return chain({desc(p.*key, q.*key, direction), seasonTie(p, q)});
}

}  // namespace

int sortTeamsByYear(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int direction) {
    return desc(p.season, q.season, direction);
}
// The other columns: the figure, then the newer season.
#define KV_TEAM_SORT(name, key)                                                   \
    int name(const CareerTeamSeasonRow& p, const CareerTeamSeasonRow& q, int d) { \
        return byKey<&CareerTeamSeasonRow::key>(p, q, d);                         \
    }
// The second argument is the row field handed to byKey, so a new column of this kind needs a line
// here and a place in the table of seasonRowComparator.
KV_TEAM_SORT(sortTeamsByWins, wins)
KV_TEAM_SORT(sortTeamsByLosses, losses)
KV_TEAM_SORT(sortTeamsByTies, ties)
KV_TEAM_SORT(sortTeamsByPlayoffs, playoffResult)
KV_TEAM_SORT(sortTeamsByPoints, points)
KV_TEAM_SORT(sortTeamsByYards, yards)
KV_TEAM_SORT(sortTeamsByOppPoints, pointsAgainst)
KV_TEAM_SORT(sortTeamsByOppYards, yardsAgainst)
#undef KV_TEAM_SORT

season_row_cmp seasonRowComparator(int column) {
    // The position in the array is the column number, so the order here must follow the columns of
    // the history table. A column outside 0 to 8 sorts by year.
    static constexpr season_row_cmp kByColumn[9] = {
        sortTeamsByYear,  sortTeamsByWins,      sortTeamsByLosses,
        sortTeamsByTies,  sortTeamsByPlayoffs,  sortTeamsByPoints,
        sortTeamsByYards, sortTeamsByOppPoints, sortTeamsByOppYards};
    return column >= 0 && column < 9 ? kByColumn[column] : sortTeamsByYear;
}

void sortSeasonRows(std::vector<CareerTeamSeasonRow>& rows, int column, int direction) {
    const season_row_cmp cmp = seasonRowComparator(column);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const CareerTeamSeasonRow& a, const CareerTeamSeasonRow& b) {
                         return cmp(a, b, direction) < 0;
                     });
}

std::string careerFractionText(int numerator, int denominator, bool with_sign) {
    // The denominator is not tested here, so a zero is left to compute_fraction. The whole part
    // and the tenth are written apart and joined by a point: 45 over 10 gives 4 and 5, shown as
    // 4.5.
    const fraction_s f = compute_fraction(numerator, denominator);
    char whole[16], tenth[4];
    // A value such as -0.5 has a whole part of 0, which cannot carry a minus, so the sign is
    // passed separately, and only when with_sign asks for it.
    itostr(whole, f.whole, 6, with_sign && f.negative ? 1 : 0);
    itostr(tenth, f.tenth, 1, 0);
    return std::string(whole) + "." + tenth;
}

std::vector<std::string> rushingCells(const career_player_stats_s& s) {
    using std::to_string;
    // The order follows the rushing headings from the fourth on: rushes, yards, average,
    // touchdowns, longest, fumbles. The stored longest is not a plain number of yards, so it goes
    // through longest_text instead of to_string.
    return {to_string(s.rush_att),
            to_string(s.rush_yds),
            careerFractionText(s.rush_yds, s.rush_att, true),
            to_string(s.rush_td),
            longest_text(s.rush_long),
            to_string(s.fumbles)};
}

std::vector<std::string> receivingCells(const career_player_stats_s& s) {
    using std::to_string;
    return {to_string(s.rec), to_string(s.rec_yds), careerFractionText(s.rec_yds, s.rec, true),
            to_string(s.rec_td), longest_text(s.rec_long)};
}

std::vector<std::string> defenseCells(const career_player_stats_s& s) {
    using std::to_string;
    return {to_string(s.tackles), to_string(s.sacks), to_string(s.def_int), to_string(s.fum_rec),
            to_string(s.def_td)};
}

std::string passerRatingText(const career_player_stats_s& s) {
    char rating[32];
    std::snprintf(rating, sizeof rating, "%0.2f",
                  static_cast<double>(qbRatingFromValues(s.pass_att, s.pass_comp, s.pass_int,
                                                         s.pass_yds, s.pass_td)));
    return rating;
}

career_player_stats_s careerStats(const MasterPlayer_s& m) {
    career_player_stats_s s;
    // The assert stops the build if the two sizes part. The result is a copy, so changes to it do
    // not reach the player.
    static_assert(sizeof s == sizeof m.career_stats);
    std::memcpy(&s, m.career_stats, sizeof s);
    return s;
}

bool careerPlayerRetired(const MasterPlayer_s& m) {
    return m.p.c.roster_status != 0;
}

int careerLastSeason(const MasterPlayer_s& m) {
    const int last = m.last_season;
    // For a retired player, or outside season play, the stored last season stands.
    if (careerPlayerRetired(m) || curr_career.phase != kPhaseSeasonPlay) return last;
    const int team = m.p.c.career_rostered;
    if (team < 0 || team >= kNumTeams || m.list_idx < 0) return last;
    // In season play a player on his team's present roster has reached the season under way: with
    // last_season 4 and 5 seasons completed he gets 5. The maximum keeps the stored number if it
    // is already larger.
    for (int k = 0; k < kRosterSize; ++k)
        if (roster_entry(allTeams[team].h.roster, k) == m.list_idx)
            return std::max<int>(last, curr_career.seasons_completed);
    return last;
}

namespace {

using S = career_player_stats_s;
using M = MasterPlayer_s;

int nameOrder(const M& p, const M& q) {
    // strncmp stops at the size of the field, so a name that fills it without an ending zero is
    // still compared within bounds.
    int r = std::strncmp(p.p.c.last_name, q.p.c.last_name, sizeof p.p.c.last_name);
    if (r == 0) r = std::strncmp(p.p.c.first_name, q.p.c.first_name, sizeof p.p.c.first_name);
    // strncmp may return any number, so it is cut down to -1, 0 or 1, the values the other helpers
    // give with direction 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

/// Players without a try of the table's kind go last, in any direction.
int attemptFilter(int p, int q) {
    // A passer without attempts stays below one with 5, whichever way the column is sorted. Two
    // players without tries compare equal here, and the next key decides.
    if (p == 0 && q != 0) return 1;
    if (q == 0 && p != 0) return -1;
    return 0;
}

float per100(int amount, int count) {
    // The product is made in double, so a large amount cannot overflow an int; a count of 0 gives
    // 0 instead of a division by zero.
    return count == 0 ? 0.0f : static_cast<float>(static_cast<double>(amount) * 100.0 / count);
}
float ratio(int amount, int count) {
    return count == 0 ? 0.0f : static_cast<float>(amount) / static_cast<float>(count);
}
float rating(const S& s) {
    return qbRatingFromValues(s.pass_att, s.pass_comp, s.pass_int, s.pass_yds, s.pass_td);
}
int kickPoints(const S& s) {
    // The same formula as the points cell in the player history table; the two have to change
    // together.
    return 3 * s.fg_made + s.xp_made;
}

// Each comparator reads both players' counts once.
#define KV_CAREER_CMP(name, body)                         \
    int name(const M& pm, const M& qm, int d) {           \
        const S p = careerStats(pm), q = careerStats(qm); \
        (void)d;                                          \
        return body;                                      \
    }

int sort_team_career_players_by_name(const M& p, const M& q, int d) {
    return nameOrder(p, q) * d;
}
int sort_team_career_players_by_fromSeason(const M& p, const M& q, int d) {
    // While d is 1 the later first season leads, and the tie follows the direction as well.
    // careerLastSeason is used instead of the stored field so that a season in play counts.
    return chain({desc(p.first_season, q.first_season, d),
                  desc(careerLastSeason(p), careerLastSeason(q), d)});
}
int sort_team_career_players_by_toSeason(const M& p, const M& q, int d) {
    return chain({desc(careerLastSeason(p), careerLastSeason(q), d),
                  desc(p.first_season, q.first_season, d)});
}

using Count = int32_t S::*;

/// A column of a table whose players without a try (`tries`) go last: the
/// column's count, then the more tries (or the more of `tie`).
template <Count tries, Count key, Count tie = tries>
int triesThen(const M& pm, const M& qm, int d) {
    // The direction turns the key round but not the filter or the tie. For rushing yards with d =
    // -1, a player without rushes still goes last, 50 yards come before 80, and of two with 50 the
    // one with more rushes leads.
    const S p = careerStats(pm), q = careerStats(qm);
    return chain(
        {attemptFilter(p.*tries, q.*tries), desc(p.*key, q.*key, d), plainMore(p.*tie, q.*tie)});
}

/// The average column of such a table: `amount` a try, then the more tries.
template <Count tries, Count amount>
int triesAverage(const M& pm, const M& qm, int d) {
    // per100 scales both averages alike, so the order is that of the plain averages: 90 yards on
    // 20 rushes make 450 and beat 120 on 30, which make 400.
    const S p = careerStats(pm), q = careerStats(qm);
    return chain({attemptFilter(p.*tries, q.*tries),
                  avgDown(per100(p.*amount, p.*tries), per100(q.*amount, q.*tries), d),
                  plainMore(p.*tries, q.*tries)});
}

/// The longest column of such a table, by the stored longest's yards.
template <Count tries, Count longest>
int triesLongest(const M& pm, const M& qm, int d) {
    // The stored values are not plain yards, so comparing them as they stand could misplace a
    // player; cnvt_longest gives the yards first.
    const S p = careerStats(pm), q = careerStats(qm);
    return chain({attemptFilter(p.*tries, q.*tries),
                  desc(cnvt_longest(p.*longest), cnvt_longest(q.*longest), d),
                  plainMore(p.*tries, q.*tries)});
}

// The columns' comparators by name, each over one of the shared forms above.
#define KV_NAMED_CMP(name, ...)               \
    int name(const M& p, const M& q, int d) { \
        return __VA_ARGS__(p, q, d);          \
    }

// The arguments are the tries, the column's count and, where given, the tie. When the column is
// the tries themselves, the default tie would compare the same number again, so another count is
// named, here the yards.
KV_NAMED_CMP(sort_team_career_rushers_by_rushes,
             triesThen<&S::rush_att, &S::rush_att, &S::rush_yds>)
KV_NAMED_CMP(sort_team_career_rushers_by_rushyds, triesThen<&S::rush_att, &S::rush_yds>)
KV_NAMED_CMP(sort_team_career_rushers_by_rushavg, triesAverage<&S::rush_att, &S::rush_yds>)
KV_NAMED_CMP(sort_team_career_rushers_by_rushtds, triesThen<&S::rush_att, &S::rush_td>)
KV_NAMED_CMP(sort_team_career_rushers_by_rushlong, triesLongest<&S::rush_att, &S::rush_long>)
KV_NAMED_CMP(sort_team_career_rushers_by_fumbles, triesThen<&S::rush_att, &S::fumbles>)

KV_NAMED_CMP(sort_team_career_passers_by_comp, triesThen<&S::pass_att, &S::pass_comp>)
KV_NAMED_CMP(sort_team_career_passers_by_att, triesThen<&S::pass_att, &S::pass_att, &S::pass_comp>)
KV_NAMED_CMP(sort_team_career_passers_by_pct, triesAverage<&S::pass_att, &S::pass_comp>)
// Fewer interceptions rank first.
KV_CAREER_CMP(sort_team_career_passers_by_int,
              chain({attemptFilter(p.pass_att, q.pass_att), desc(p.pass_int, q.pass_int, -d),
                     plainMore(p.pass_att, q.pass_att)}))
KV_CAREER_CMP(sort_team_career_passers_by_qbrating,
              chain({attemptFilter(p.pass_att, q.pass_att), avgDown(rating(p), rating(q), d),
                     plainMore(p.pass_att, q.pass_att)}))
KV_NAMED_CMP(sort_team_career_passers_by_passyds, triesThen<&S::pass_att, &S::pass_yds>)
KV_NAMED_CMP(sort_team_career_passers_by_passavg, triesAverage<&S::pass_att, &S::pass_yds>)
KV_NAMED_CMP(sort_team_career_passers_by_passtds, triesThen<&S::pass_att, &S::pass_td>)

KV_NAMED_CMP(sort_team_career_receivers_by_recpts, triesThen<&S::rec, &S::rec, &S::rec_yds>)
KV_NAMED_CMP(sort_team_career_receivers_by_recptyds, triesThen<&S::rec, &S::rec_yds>)
KV_NAMED_CMP(sort_team_career_receivers_by_recptavg, triesAverage<&S::rec, &S::rec_yds>)
KV_NAMED_CMP(sort_team_career_receivers_by_recpttds, triesThen<&S::rec, &S::rec_td>)
KV_NAMED_CMP(sort_team_career_receivers_by_recptlong, triesLongest<&S::rec, &S::rec_long>)

#define KV_WITH_NAME(name, body)                          \
    int name(const M& pm, const M& qm, int d) {           \
        const S p = careerStats(pm), q = careerStats(qm); \
        const int r = body;                               \
        return r != 0 ? r : nameOrder(pm, qm);            \
    }

/// The defenders' columns: the counts in turn, more first, then the name.
template <Count... keys>
int countsThenName(const M& pm, const M& qm, int d) {
    const S p = careerStats(pm), q = careerStats(qm);
    // The pack expands to one desc result for each key in the order given, so the first key is the
    // column and the rest settle ties. Of two defenders with 50 tackles, the one with 4 sacks goes
    // before the one with 2 when d is 1.
    const int r = chain({desc(p.*keys, q.*keys, d)...});
    // The name runs from A to Z in both directions, as d is not applied to it.
    return r != 0 ? r : nameOrder(pm, qm);
}

// No attemptFilter here: defenders with a count of 0 are ranked by that number like the others, so
// they lead when d is -1.
KV_NAMED_CMP(sort_team_career_defenders_by_tackles,
             countsThenName<&S::tackles, &S::sacks, &S::def_int, &S::fum_rec>)
KV_NAMED_CMP(sort_team_career_defenders_by_sacks,
             countsThenName<&S::sacks, &S::tackles, &S::def_int, &S::fum_rec>)
KV_NAMED_CMP(sort_team_career_defenders_by_ints,
             countsThenName<&S::def_int, &S::tackles, &S::sacks, &S::fum_rec>)
KV_NAMED_CMP(sort_team_career_defenders_by_fumrec,
             countsThenName<&S::fum_rec, &S::tackles, &S::sacks, &S::def_int>)
KV_NAMED_CMP(sort_team_career_defenders_by_tds,
             countsThenName<&S::def_td, &S::tackles, &S::sacks, &S::def_int, &S::fum_rec>)

#define KV_FGA desc(p.fg_att, q.fg_att, d)
#define KV_FGM desc(p.fg_made, q.fg_made, d)
#define KV_PCT avgUp(ratio(p.fg_made, p.fg_att), ratio(q.fg_made, q.fg_att), d)
#define KV_PTS desc(kickPoints(p), kickPoints(q), d)
#define KV_LNG desc(p.fg_long, q.fg_long, d)
#define KV_XPA desc(p.xp_att, q.xp_att, d)
#define KV_XPM desc(p.xp_made, q.xp_made, d)
KV_WITH_NAME(sort_team_career_kickers_by_fga, chain({KV_FGA, KV_FGM, KV_PTS, KV_LNG}))
KV_WITH_NAME(sort_team_career_kickers_by_fgm, chain({KV_FGM, KV_PCT, KV_FGA, KV_PTS, KV_LNG}))
KV_WITH_NAME(sort_team_career_kickers_by_fg_pct, chain({KV_PCT, KV_FGA, KV_FGM, KV_PTS, KV_LNG}))
KV_WITH_NAME(sort_team_career_kickers_by_longest, chain({KV_LNG, KV_FGA, KV_FGM, KV_PTS}))
KV_WITH_NAME(sort_team_career_kickers_by_xpa,
             chain({KV_XPA, KV_XPM, KV_PTS, KV_FGA, KV_FGM, KV_LNG}))
KV_WITH_NAME(sort_team_career_kickers_by_xpm,
             chain({KV_XPM, KV_XPA, KV_PTS, KV_FGA, KV_FGM, KV_LNG}))
KV_WITH_NAME(sort_team_career_kickers_by_points,
             chain({KV_PTS, KV_FGA, KV_FGM, KV_XPM, KV_XPA, KV_LNG}))

#define KV_PUNTS desc(p.punts, q.punts, d)
#define KV_PYDS desc(p.punt_yds, q.punt_yds, d)
#define KV_PAVG avgUp(ratio(p.punt_yds, p.punts), ratio(q.punt_yds, q.punts), d)
#define KV_PLNG desc(p.punt_long, q.punt_long, d)
KV_WITH_NAME(sort_team_career_punters_by_punts, chain({KV_PUNTS, KV_PYDS, KV_PLNG}))
KV_WITH_NAME(sort_team_career_punters_by_yards, chain({KV_PYDS, KV_PAVG, KV_PLNG, KV_PUNTS}))
KV_WITH_NAME(sort_team_career_punters_by_average, chain({KV_PAVG, KV_PLNG, KV_PYDS, KV_PUNTS}))
KV_WITH_NAME(sort_team_career_punters_by_longest, chain({KV_PLNG, KV_PYDS, KV_PAVG, KV_PUNTS}))
KV_WITH_NAME(sort_team_career_punters_by_blocked,
             chain({desc(p.punts_blocked, q.punts_blocked, d), KV_PAVG, KV_PUNTS}))
KV_WITH_NAME(sort_team_career_punters_by_in20,
             chain({desc(p.punts_in20, q.punts_in20, d), KV_PAVG, KV_PUNTS}))
KV_WITH_NAME(sort_team_career_punters_by_tb,
             chain({desc(p.touchbacks, q.touchbacks, d), KV_PAVG, KV_PUNTS}))

#define KV_RETURNS(prefix, n, yds, lng, td)                                                    \
    KV_WITH_NAME(prefix##returns,                                                              \
                 chain({desc(p.n, q.n, d), avgUp(ratio(p.yds, p.n), ratio(q.yds, q.n), d),     \
                        desc(p.yds, q.yds, d)}))                                               \
    KV_WITH_NAME(prefix##return_yards,                                                         \
                 chain({desc(p.yds, q.yds, d), avgUp(ratio(p.yds, p.n), ratio(q.yds, q.n), d), \
                        desc(p.n, q.n, d)}))                                                   \
    KV_WITH_NAME(prefix##average, chain({avgUp(ratio(p.yds, p.n), ratio(q.yds, q.n), d),       \
                                         desc(p.yds, q.yds, d), desc(p.n, q.n, d)}))           \
    KV_WITH_NAME(prefix##longest,                                                              \
                 chain({desc(p.lng, q.lng, d), desc(p.yds, q.yds, d),                          \
                        avgUp(ratio(p.yds, p.n), ratio(q.yds, q.n), d), desc(p.n, q.n, d)}))   \
    KV_WITH_NAME(prefix##tds,                                                                  \
                 chain({desc(p.td, q.td, d), desc(p.yds, q.yds, d),                            \
                        avgUp(ratio(p.yds, p.n), ratio(q.yds, q.n), d), desc(p.n, q.n, d)}))
KV_RETURNS(sort_team_career_krets_by_, kr, kr_yds, kr_long, kr_td)
KV_RETURNS(sort_team_career_prets_by_, pr, pr_yds, pr_long, pr_td)

}  // namespace

career_player_cmp careerPlayerComparator(CareerTable table, int column) {
    // Columns 1 and 2 are the season range in all tables, so they are settled before the table is
    // looked at, even one out of range.
    if (column == 1) return sort_team_career_players_by_fromSeason;
    if (column == 2) return sort_team_career_players_by_toSeason;
    const career_player_cmp byName = sort_team_career_players_by_name;
    const int t = static_cast<int>(table);
    // Tested before t indexes kFrom3, whose lists must stand in the order of CareerTable's values.
    if (t < 0 || t > static_cast<int>(CareerTable::kPuntReturners)) return byName;
    // Each table's own columns from the fourth on, in column order.
    static const std::vector<career_player_cmp> kFrom3[] = {
        {sort_team_career_passers_by_comp, sort_team_career_passers_by_att,
         sort_team_career_passers_by_pct, sort_team_career_passers_by_passyds,
         sort_team_career_passers_by_passavg, sort_team_career_passers_by_int,
         sort_team_career_passers_by_passtds},  // passers
        {sort_team_career_rushers_by_rushes, sort_team_career_rushers_by_rushyds,
         sort_team_career_rushers_by_rushavg, sort_team_career_rushers_by_rushtds,
         sort_team_career_rushers_by_rushlong, sort_team_career_rushers_by_fumbles},  // rushers
        {sort_team_career_receivers_by_recpts, sort_team_career_receivers_by_recptyds,
         sort_team_career_receivers_by_recptavg, sort_team_career_receivers_by_recpttds,
         sort_team_career_receivers_by_recptlong},  // receivers
        {sort_team_career_defenders_by_tackles, sort_team_career_defenders_by_sacks,
         sort_team_career_defenders_by_ints, sort_team_career_defenders_by_fumrec,
         sort_team_career_defenders_by_tds},  // defenders
        {sort_team_career_kickers_by_fga, sort_team_career_kickers_by_fgm,
         sort_team_career_kickers_by_fg_pct, sort_team_career_kickers_by_longest,
         sort_team_career_kickers_by_xpa, sort_team_career_kickers_by_xpm,
         sort_team_career_kickers_by_points},  // kickers
        {sort_team_career_punters_by_punts, sort_team_career_punters_by_yards,
         sort_team_career_punters_by_average, sort_team_career_punters_by_longest,
         sort_team_career_punters_by_blocked, sort_team_career_punters_by_in20,
         sort_team_career_punters_by_tb},  // punters
        {sort_team_career_krets_by_returns, sort_team_career_krets_by_return_yards,
         sort_team_career_krets_by_average, sort_team_career_krets_by_longest,
         sort_team_career_krets_by_tds},  // kick returners
        {sort_team_career_prets_by_returns, sort_team_career_prets_by_return_yards,
         sort_team_career_prets_by_average, sort_team_career_prets_by_longest,
         sort_team_career_prets_by_tds},  // punt returners
    };
    // The passers' name column is 0, and every other column their rating;
    // the other tables sort by the name.
    const bool passers = table == CareerTable::kPassers;
    // Needed before the lookup: for passers an index below 0 would fall through to the rating.
    if (passers && column == 0) return byName;
    const std::vector<career_player_cmp>& own = kFrom3[t];
    // Column 5 gives 2, the third comparator of the table's own list: the percentage for passers,
    // the average for rushers.
    const int i = column - 3;
    if (i >= 0 && i < static_cast<int>(own.size())) return own[static_cast<size_t>(i)];
    // Passers have 7 columns of their own, 3 to 9, so column 10 lands here and sorts by rating;
    // column 0 of the other tables lands here for the name.
    return passers ? sort_team_career_passers_by_qbrating : byName;
}

void sortCareerPlayers(std::vector<const MasterPlayer_s*>& players, CareerTable table, int column,
                       int direction) {
    // Pointers are reordered and the players themselves stay in place. None of them may be null,
    // as the lambda below dereferences both.
    const career_player_cmp cmp = careerPlayerComparator(table, column);
    std::stable_sort(players.begin(), players.end(),
                     [&](const MasterPlayer_s* a, const MasterPlayer_s* b) {
                         return cmp(*a, *b, direction) < 0;
                     });
}
