#include "league/season_record.h"

#include "core/league_file.h"

new_season_s curr_season{};

static const roster_idx_s* season_roster_of(int team_index) {
    if (team_index < 0 || team_index >= kNumTeams) return nullptr;
    return &curr_season.roster[team_index];
}

static bool season_career_flag() {
    return season_is_career();
}

void bind_season_hooks() {
    season_roster_block = season_roster_of;
    career_state_active = season_career_flag;
}

static bool team_or_none(int8_t t) {
    return t >= -1 && t < kNumTeams;
}

// A code names a team (1-32 away at c-1, -1..-32 at home against -c-1), a
// bye (40) or no game (0); anything else is damage.
static bool opponent_code_valid(int8_t code) {
    return code == kOppNoGame || code == kOppBye || (code >= 1 && code <= kNumTeams) ||
           (code <= -1 && code >= -kNumTeams);
}

bool season_record_valid(const new_season_s& s) {
    if (s.week < 0 || s.week >= kSeasonWeeks) return false;
    if (!team_or_none(s.primary_team) || !team_or_none(s.finalist_away) ||
        !team_or_none(s.finalist_home))
        return false;
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k)
            if (!team_or_none(s.division_winners[c][k])) return false;
        for (int k = 0; k < 2; ++k)
            if (!team_or_none(s.wild_cards[c][k])) return false;
    }
    for (int w = 0; w < kSeasonWeeks; ++w) {
        for (int t = 0; t < kNumTeams; ++t) {
            const new_opp_s& slot = s.schedule[w][t];
            int8_t code = slot.opponent;
            if (slot.team >= kNumTeams || !opponent_code_valid(code)) return false;
            int32_t g = slot.game_number;
            if (opp_has_game(code) && (g < 0 || g >= kSeasonGames)) return false;
        }
    }
    // Roster indexes can only be judged against a loaded league.
    if (!allPlayers.empty()) {
        for (const roster_idx_s& r : s.roster)
            for (int k = 0; k < kRosterSize; ++k)
                if (roster_entry(r, k) >= allPlayers.size()) return false;
    }
    return true;
}
