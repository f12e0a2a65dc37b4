/*
 * Turns the streak and milestone states of a game record into coloured text lines, in a fixed
 * order: team milestones, team streaks, then each offence player's game milestones, season
 * milestones and streaks. The text comes from the streak module, the colour from the global colour
 * arrays or black, and line_list drops empty texts and alternates the row shade. The mode decides
 * which groups take part, both in the lists and in the quick test for anything to show.
 */
#include "league/achievement_lists.h"

#include <cstdio>
#include <cstring>

#include "core/field_text.h"
#include "core/league_file.h"
#include "league/streaks.h"

uint8_t teamStreaksColor[3];
uint8_t teamMilestonesColor[3];
uint8_t playerStreaksColor[3];
uint8_t playerMilestonesColor[3];
uint8_t playerGameMilestonesColor[3];

namespace {

const uint8_t kBlack[3] = {0, 0, 0};

// Adds a line unless its text is empty; rows alternate from a light one.
class line_list {
  public:
    void add(const std::string& text, const uint8_t colour[3]) {
        if (text.empty()) return;
        // The line takes the current shade before it flips. An empty text has already returned
        // without flipping, so a skipped line never puts two rows of one shade together.
        achievement_line_s line{text, {colour[0], colour[1], colour[2]}, light_};
        lines_.push_back(line);
        light_ = !light_;
    }
    // Moves the lines out and leaves light_ as it is, so a list is good for one take(); the
    // builders make a new one per call.
    std::vector<achievement_line_s> take() { return std::move(lines_); }

  private:
    std::vector<achievement_line_s> lines_;
    bool light_ = true;
};

std::string team_name(int side) {
    return field_text(team[side == 1 ? 1 : 0].h.name);
}

}  // namespace

int achievementMetInGame(const TeamFullStats_s& G, int mode) {
    // Game milestones count in every mode, so they are looked at first; the first non-zero state
    // ends the search.
    for (int b = 0; b < kOffenceBlocks; ++b)
        for (const milestone_s& m : G.player[b].game_milestones)
            if (m.state != 0) return 1;
    if (mode != kAchievementsExhibition) {
        for (const streak_s& s : G.streaks)
            if (s.state != 0) return 1;
        for (int b = 0; b < kOffenceBlocks; ++b)
            for (const streak_s& s : G.player[b].streaks)
                if (s.state != 0) return 1;
    }
    // Season milestones are left to the regular season, while the streaks above also count in the
    // playoffs.
    if (mode != kAchievementsExhibition && mode != kAchievementsPlayoffs) {
        for (const milestone_s& m : G.milestones)
            if (m.state != 0) return 1;
        for (int b = 0; b < kOffenceBlocks; ++b)
            for (const milestone_s& m : G.player[b].milestones)
                if (m.state != 0) return 1;
    }
    return 0;
}

std::vector<achievement_line_s> gameAchievementLines(const TeamFullStats_s& G) {
    line_list lines;
    for (int b = 0; b < kOffenceBlocks; ++b)
        for (int k = 0; k < kPlayerGameMilestones; ++k)
            if (G.player[b].game_milestones[k].state == 1)
                lines.add(playerGameMilestone(&G.player[b], k), playerGameMilestonesColor);
    return lines.take();
}

std::vector<achievement_line_s> seasonGameAchievementLines(const TeamFullStats_s& G,
                                                           const TeamFullStats_s* S, int mode) {
    line_list lines;
    const bool season_milestones = mode != kAchievementsPlayoffs;
    if (season_milestones) {
        for (int k = 0; k < kTeamMilestones; ++k) {
            uint8_t state = G.milestones[k].state;
            // State 1 takes the group's own colour and state 2 black; a line with another state is
            // not listed. Player milestones further down are listed for state 1 only.
            if (state == 1 || state == 2)
                lines.add(teamSeasonMilestone(&G, k, S), state == 1 ? teamMilestonesColor : kBlack);
        }
    }
    for (int k = 0; k < kTeamStreaks; ++k) {
        uint8_t state = G.streaks[k].state;
        if (state == 1 || state == 2)
            lines.add(teamSeasonStreak(&G, k, S), state == 1 ? teamStreaksColor : kBlack);
    }
    for (int b = 0; b < kOffenceBlocks; ++b) {
        const playerFullStats_s& p = G.player[b];
        // Without a season record the player's season block is null too, rather than an address
        // computed from a null pointer.
        const playerFullStats_s* sp = S ? &S->player[b] : nullptr;
        for (int k = 0; k < kPlayerGameMilestones; ++k)
            if (p.game_milestones[k].state == 1)
                lines.add(playerGameMilestone(&p, k), playerGameMilestonesColor);
        if (season_milestones) {
            for (int k = 0; k < kPlayerMilestones; ++k)
                if (p.milestones[k].state == 1)
                    lines.add(playerSeasonMilestone(&p, k, sp), playerMilestonesColor);
        }
        for (int k = 0; k < kPlayerStreaks; ++k) {
            uint8_t state = p.streaks[k].state;
            if (state == 1 || state == 2)
                lines.add(playerSeasonStreak(&p, k, sp), state == 1 ? playerStreaksColor : kBlack);
        }
    }
    return lines.take();
}

std::string teamHeaderText(int side) {
    return team_name(side);
}

std::string weekHeaderText(int week, int side) {
    char buf[96];
    // Side 1 names team 0, and any other value names team 1. A text beyond 95 characters is cut by
    // snprintf().
    std::snprintf(buf, sizeof buf, "Week %d, vs %s", week,
                  team_name(1 - (side == 1 ? 1 : 0)).c_str());
    return buf;
}

achievement_row_metrics_s achievement_row_metrics(bool ipad_hd, bool ipad_std_or_retina) {
    // The HD class wins when both flags are set. In each class the row height is the banner plus
    // the inset, as in 96 + 8 = 104.
    if (ipad_hd) return {104, 96, 8};
    if (ipad_std_or_retina) return {52, 48, 4};
    return {26, 24, 2};
}

void reset_achievement_list_records() {
    for (uint8_t* c : {teamStreaksColor, teamMilestonesColor, playerStreaksColor,
                       playerMilestonesColor, playerGameMilestonesColor})
        std::memset(c, 0, 3);
}
