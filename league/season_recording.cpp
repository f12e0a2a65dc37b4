#include "league/season_recording.h"

#include "core/league_file.h"
#include "core/season_files.h"
#include "league/achievements.h"
#include "league/divisions.h"
#include "league/season_record.h"
#include "league/season_stats.h"
#include "records/game_record.h"

namespace {

// A side's points as the schedule stores them: quarters 1-4, overtime,
// total. The slots hold single bytes.
void store_points(uint8_t (&out)[6], const team_totals_s& totals) {
    for (int q = 0; q < 5; ++q) out[q] = static_cast<uint8_t>(totals.qtr_points[q]);
    out[5] = static_cast<uint8_t>(totals.points);
}

void record_schedule(int w, int h, int v) {
    new_opp_s& hs = curr_season.schedule[w][h];
    new_opp_s& vs = curr_season.schedule[w][v];
    hs.played = 1;
    vs.played = 1;
    store_points(hs.points, game.stats[0].own);
    store_points(hs.opp_points, game.stats[1].own);
    store_points(vs.points, game.stats[1].own);
    store_points(vs.opp_points, game.stats[0].own);
}

// Win, loss or tie and the point difference of a regular-season game in a
// league team's career record.
void record_career_result(int t, int own, int other) {
    TeamAttrs_s& a = allTeams[t];
    if (own > other) {
        ++a.career_wlt[0];
    } else if (own < other) {
        ++a.career_wlt[1];
    } else {
        ++a.career_wlt[2];
    }
    a.career_point_diff = static_cast<int16_t>(a.career_point_diff + (own - other));
}

// The wins, losses or ties counter of a (wins, losses, ties) triple.
void count_result(int16_t (&wlt)[3], int diff) {
    int k = diff > 0 ? 0 : (diff < 0 ? 1 : 2);
    ++wlt[k];
}

void record_standings(int t, int diff, bool same_conference, bool same_division) {
    season_standing_s& s = curr_season.standings[t];
    int16_t overall[3] = {s.wins, s.losses, s.ties};
    count_result(overall, diff);
    s.wins = overall[0];
    s.losses = overall[1];
    s.ties = overall[2];
    if (same_conference) {
        int16_t conf[3] = {s.conference_wlt[0], s.conference_wlt[1], s.conference_wlt[2]};
        count_result(conf, diff);
        for (int k = 0; k < 3; ++k) s.conference_wlt[k] = conf[k];
    }
    if (same_division) {
        int16_t div[3] = {s.division_wlt[0], s.division_wlt[1], s.division_wlt[2]};
        count_result(div, diff);
        for (int k = 0; k < 3; ++k) s.division_wlt[k] = div[k];
        s.division_point_diff = static_cast<int16_t>(s.division_point_diff + diff);
    }
    s.point_diff = static_cast<int16_t>(s.point_diff + diff);
}

// Playoff marks of one side: a loss ends the run in that round (results 1-4
// for weeks 17-20); a win of week 19 is the conference title, of week 20 the
// championship.
void record_playoff_result(int t, int w, int own, int other) {
    season_standing_s& s = curr_season.standings[t];
    if (own < other) {
        s.playoff_result = static_cast<int16_t>((s.playoff_result & 0xff00) | (w - 16));
        return;
    }
    if (w == 19) s.won_conference = 1;
    if (w == 20) {
        s.playoff_result = static_cast<int16_t>((s.playoff_result & 0xff00) | 5);
        s.won_championship = 1;
    }
}

}  // namespace

void updateSeasonWithCompletedGame() {
    const int w = curr_season.week;
    if (w < 0 || w >= kSeasonWeeks) return;
    const int h = game.team_idx[0];
    const int v = game.team_idx[1];
    // A record naming no league team is not a game of the schedule.
    if (h < 0 || h >= kNumTeams || v < 0 || v >= kNumTeams) return;
    const int h_points = game.stats[0].own.points;
    const int v_points = game.stats[1].own.points;

    record_schedule(w, h, v);

    const bool regular = w < kRegularWeeks;
    if (season_is_career() && regular) {
        record_career_result(h, h_points, v_points);
        record_career_result(v, v_points, h_points);
        updateCareerStatsFromGame();
    }

    if (regular) {
        const int dh = findDivisionForTeam(h);
        const int dv = findDivisionForTeam(v);
        const bool same_division = dh >= 0 && dh == dv;
        const bool same_conference = dh >= 0 && dv >= 0 && (dh < 4) == (dv < 4);
        record_standings(h, h_points - v_points, same_conference, same_division);
        record_standings(v, v_points - h_points, same_conference, same_division);
        update_team_stats(curr_season.stats[h], 0);
        update_team_stats(curr_season.stats[v], 1);
    } else {
        record_playoff_result(h, w, h_points, v_points);
        record_playoff_result(v, w, v_points, h_points);
        updateSeasonAchievements(0, curr_season.stats[h]);
        updateSeasonAchievements(1, curr_season.stats[v]);
    }

    saveSeasonReviewInMemory();
    // A multi-game simulation writes the season once at its end.
    if (sim_mode == 0 || sim_mode == 3) actuallySaveSeason();
}
