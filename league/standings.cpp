/*
 * Ranks the teams on their season records and turns the ranking into playoff pairings. The rows
 * are rebuilt from the season record, sorted in place within each division, then copied for each
 * conference into a list of division winners and a list of the rest. Pairing a round repeats that
 * ranking, stores the seeds in the season record and, after the first round, combines them with
 * the previous round's scores. The rounds therefore have to be assigned in week order, each once
 * the games before it are recorded.
 */
#include "league/standings.h"

#include <cstring>

#include "core/league_file.h"
#include "core/random.h"
#include "league/divisions.h"

team_rec_s team_rec[kStandingsRows] = {};

// Playoff games are numbered on from here: 256-259 wild cards, 260-263 division round, 264 and 265
// conference championships, 266 the championship game. The later rounds write their numbers out,
// so a change here has to be carried into them.
static constexpr int kFirstPlayoffGame = 256;

int sort_recs(const team_rec_s& a, const team_rec_s& b) {
    if (a.wins != b.wins) return b.wins - a.wins;
    if (a.losses != b.losses) return a.losses - b.losses;
    if (a.ties != b.ties) return a.ties - b.ties;
    const bool same_division = a.division == b.division;
    const bool same_conference = a.conference == b.conference;
    // Division and conference records compare as wins minus losses, so 4-2 (2) ranks above 3-3 (0)
    // and ties add nothing.
    if (same_division) {
        int da = a.division_wins - a.division_losses;
        int db = b.division_wins - b.division_losses;
        if (da != db) return db - da;
    }
    if (same_conference) {
        int ca = a.conference_wins - a.conference_losses;
        int cb = b.conference_wins - b.conference_losses;
        if (ca != cb) return cb - ca;
    }
    if (same_division && a.division_point_diff != b.division_point_diff)
        return b.division_point_diff - a.division_point_diff;
    if (a.point_diff != b.point_diff) return b.point_diff - a.point_diff;
    return 0;
}

// The division criteria apply only to rivals, so over a list of mixed
// divisions the comparator need not be transitive. A plain stable insertion
// sort gives the same order from the same rows on every library; rows that
// tie keep their division order.
static void rank_rows(team_rec_s* rows, int n) {
    for (int i = 1; i < n; ++i) {
        team_rec_s row = rows[i];
        int j = i;
        while (j > 0 && sort_recs(row, rows[j - 1]) < 0) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
}

static team_rec_s row_of_team(int t, int d) {
    const season_standing_s s = curr_season.standings[t];
    team_rec_s r{};
    r.name = names[t];
    r.division_point_diff = s.division_point_diff;
    r.point_diff = s.point_diff;
    r.team = static_cast<int16_t>(t);
    r.division = static_cast<int16_t>(d);
    r.conference = static_cast<int16_t>(d < 4 ? 0 : 1);
    r.wins = s.wins;
    r.losses = s.losses;
    r.ties = s.ties;
    r.division_wins = s.division_wlt[0];
    r.division_losses = s.division_wlt[1];
    r.division_ties = s.division_wlt[2];
    r.conference_wins = s.conference_wlt[0];
    r.conference_losses = s.conference_wlt[1];
    r.conference_ties = s.conference_wlt[2];
    return r;
}

void determineProStandings(int8_t* seeds, int8_t* wildcards) {
    // Refilling in division order undoes the previous sort, so rows that tie come out the same way
    // from the same standings.
    for (int d = 0; d < 8; ++d)
        for (int k = 0; k < 4; ++k) team_rec[d * 4 + k] = row_of_team(division[d][k], d);
    rankProTeams(seeds, wildcards);
}

void rankProTeams(int8_t* seeds, int8_t* wildcards) {
    for (int d = 0; d < 8; ++d) rank_rows(&team_rec[d * 4], 4);
    // Without `seeds` the work ends once the divisions are sorted, and `wildcards` stays unwritten
    // even when it is given.
    if (seeds == nullptr) return;
    for (int c = 0; c < 2; ++c) {
        team_rec_s winners[4];
        team_rec_s others[12];
        for (int k = 0; k < 4; ++k) {
            // Each division takes four rows: c 1 with k 2 is division 6, starting at row 24. Its
            // rows are copied out, so the conference sorts below leave `team_rec` grouped by
            // division.
            const team_rec_s* div_rows = &team_rec[(c * 4 + k) * 4];
            winners[k] = div_rows[0];
            for (int j = 0; j < 3; ++j) others[k * 3 + j] = div_rows[1 + j];
        }
        rank_rows(winners, 4);
        rank_rows(others, 12);
        for (int k = 0; k < 4; ++k) seeds[c * 4 + k] = static_cast<int8_t>(winners[k].team);
        if (wildcards != nullptr)
            for (int k = 0; k < 2; ++k) wildcards[c * 2 + k] = static_cast<int8_t>(others[k].team);
    }
}

// ---------------------------------------------------------------------------
// Playoff pairings.

static bool is_team(int t) {
    return t >= 0 && t < kNumTeams;
}

// Game `number` of playoff week `w`: `visitor` at `home`.
static void pair(int w, int visitor, int home, int number) {
    // A missing team or a team paired with itself leaves the week's schedule untouched.
    if (!is_team(visitor) || !is_team(home) || visitor == home) return;
    new_opp_s& v = curr_season.schedule[w][visitor];
    new_opp_s& h = curr_season.schedule[w][home];
    v.team = static_cast<uint8_t>(visitor);
    h.team = static_cast<uint8_t>(home);
    // The sign tells the side: visitor 5 at home 9 stores 10 in the visitor's slot and ~5, which
    // is -6, in the home team's. Both forms keep team 0 apart from a plain 0.
    v.opponent = static_cast<int8_t>(home + 1);
    h.opponent = static_cast<int8_t>(~visitor);
    v.game_number = number;
    h.game_number = number;
}

// Whether `t` won its game of week `w` (its total above the opponent's).
static bool won_game(int w, int t) {
    const new_opp_s& slot = curr_season.schedule[w][t];
    // A level score is a win for neither team, so such a game sends nobody on.
    return opp_has_game(slot.opponent) && slot.points[5] > slot.opp_points[5];
}

// The conference's playoff teams in the order S1, S2, S3, S4, W1, W2.
static void playoff_order(int c, int out[6]) {
    for (int k = 0; k < 4; ++k) out[k] = curr_season.division_winners[c][k];
    for (int k = 0; k < 2; ++k) out[4 + k] = curr_season.wild_cards[c][k];
}

static void assign_wild_card_round() {
    for (int c = 0; c < 2; ++c) {
        int s[6];
        playoff_order(c, s);
        pair(17, s[5], s[2], kFirstPlayoffGame + 2 * c);      // W2 at S3
        pair(17, s[4], s[3], kFirstPlayoffGame + 2 * c + 1);  // W1 at S4
    }
}

// A bye in the wild-card round counts as going through.
static void assign_division_round() {
    for (int c = 0; c < 2; ++c) {
        int s[6];
        playoff_order(c, s);
        int kept[6];
        int n = 0;
        for (int t : s) {
            if (!is_team(t)) continue;
            const new_opp_s& slot = curr_season.schedule[17][t];
            // Teams are kept in playoff order, so `kept[0]` is the best one left and `kept[3]` the
            // lowest.
            if (!opp_has_game(slot.opponent) || won_game(17, t)) kept[n++] = t;
        }
        if (n < 4) continue;  // a wild-card game without a winner pairs nothing
        // The best team left hosts the lowest. If W2 wins at S3 and S4 beats W1, `kept` is S1, S2,
        // S4, W2, which gives W2 at S1 and S4 at S2.
        pair(18, kept[3], kept[0], 260 + 2 * c);
        pair(18, kept[2], kept[1], 261 + 2 * c);
    }
}

// The conference's teams (in playoff order) that won their game of week `w`.
static int winners_of(int c, int w, int out[6]) {
    int s[6];
    playoff_order(c, s);
    int n = 0;
    for (int t : s)
        if (is_team(t) && won_game(w, t)) out[n++] = t;
    return n;
}

static void assign_conference_championships() {
    for (int c = 0; c < 2; ++c) {
        int kept[6];
        if (winners_of(c, 18, kept) >= 2) pair(19, kept[1], kept[0], 264 + c);
    }
}

static void assign_championship_game() {
    int first[6];
    int second[6];
    // Both conferences need a winner before anything is drawn or written; otherwise the finalists
    // keep their earlier values.
    if (winners_of(0, 19, first) < 1 || winners_of(1, 19, second) < 1) return;
    int visitor = second[0];
    int home = first[0];
    if (Random(100) < 50) {
        visitor = first[0];
        home = second[0];
    }
    pair(20, visitor, home, 266);
    curr_season.finalist_away = static_cast<int8_t>(visitor);
    curr_season.finalist_home = static_cast<int8_t>(home);
}

void assignPlayoffMatchups(int week) {
    int8_t seeds[8];
    int8_t wildcards[4];
    // The ranking is redone for every round, so the seeds hold from one round to the next only
    // while the standings they come from stay unchanged.
    determineProStandings(seeds, wildcards);
    // These copies must come before the switch, because `playoff_order` reads the seeds from the
    // season record and not from the local arrays.
    std::memcpy(curr_season.division_winners, seeds, sizeof seeds);
    std::memcpy(curr_season.wild_cards, wildcards, sizeof wildcards);
    // The marks are only set here, never cleared, and a week outside 17-20 still updates them and
    // the seeds.
    for (int8_t t : seeds) curr_season.standings[t].made_playoffs = 1;
    for (int8_t t : wildcards) curr_season.standings[t].made_playoffs = 1;
    switch (week) {
        case 17:
            assign_wild_card_round();
            break;
        case 18:
            assign_division_round();
            break;
        case 19:
            assign_conference_championships();
            break;
        case 20:
            assign_championship_game();
            break;
        default:
            break;
    }
}
