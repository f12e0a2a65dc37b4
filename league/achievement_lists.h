// The achievement lines of a game as the achievements screen and the season
// week and team screens list them: which team has anything to show, and the
// lines in their fixed order with their colours and alternating rows. The
// screens turn each line into a full-width row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/stats_records.h"

/// What a list shows: 0 a game outside the season (game milestones only),
/// 1 a regular-season game (everything), 2 a playoff game (no season milestones).
constexpr int kAchievementsExhibition = 0;
constexpr int kAchievementsRegularSeason = 1;
constexpr int kAchievementsPlayoffs = 2;

/// Label colours of the lines (red, green, blue); black at launch.
extern uint8_t teamStreaksColor[3];
extern uint8_t teamMilestonesColor[3];
extern uint8_t playerStreaksColor[3];
extern uint8_t playerMilestonesColor[3];
extern uint8_t playerGameMilestonesColor[3];

/// One line of a list.
struct achievement_line_s {
    std::string text;
    uint8_t colour[3];
    bool light_row;  ///< the alternating background: the first row of each list is light blue
};

/// 1 when the list of game record `G` in `mode` would have at least one line.
int achievementMetInGame(const TeamFullStats_s& G, int mode);

/// The lines of a game outside the season: game milestones only.
std::vector<achievement_line_s> gameAchievementLines(const TeamFullStats_s& G);
/// The lines of a season game; `S` is the team's season record while the
/// game runs, null once the game has been recorded (G then holds the
/// season figures).
std::vector<achievement_line_s> seasonGameAchievementLines(const TeamFullStats_s& G,
                                                           const TeamFullStats_s* S, int mode);

/// Header texts: the side's team name, and "Week %d, vs %s" with the other side's name.
std::string teamHeaderText(int side);
std::string weekHeaderText(int week, int side);

/// Sizes of the rows by device class, in points.
struct achievement_row_metrics_s {
    int row_height;
    int banner_height;
    int text_inset;
};
/// `ipad_hd` for the 2048 x 1536 class; `ipad_std_or_retina` for the 1024 x 768
/// and retina phone classes; neither for the smallest class.
achievement_row_metrics_s achievement_row_metrics(bool ipad_hd, bool ipad_std_or_retina);

/// Resets the colours to black, as at launch.
void reset_achievement_list_records();
