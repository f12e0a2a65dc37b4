/*
 * Draws two rows of season points, the selected team's own and its opponents', under six headings
 * in a dialog panel. The figures are read from curr_season when the content is added, so a newly
 * opened dialog shows the record as it then stands. Nothing here changes the season.
 */
#include "screens/season/season_scoring_dialog.h"

#include <new>
#include <string>

#include "league/season_record.h"
#include "screens/season/season_screens.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

SeasonScoringDialog* SeasonScoringDialog::create() {
    return build(new (std::nothrow) SeasonScoringDialog());
}

bool SeasonScoringDialog::init() {
    // The size is set only after the base class has initialised, and before addContent measures
    // the panel.
    if (!DialogLayer::init()) return false;
    config.width = visibleSize().width * 0.9f;
    config.height = scaled(132);
    return true;
}

void SeasonScoringDialog::addContent() {
    addTitle("Season Scoring By Qtr");
    showScoringByQtr();
    addDismissButton("Dismiss");
    refreshScreen();
}

void SeasonScoringDialog::showScoringByQtr() {
    if (!innerPanel) return;
    const float f = scaled(1);
    const float shift = isIphone5() ? 12 * f : 0;  // wide phones
    const kv::Color3B colour = config.bodyColor;
    const float title_h = titleBar ? titleBar->getContentSize().height : 0;
    float y = innerPanel->getContentSize().height - title_h - 2 * f;
    // Right edges of the six columns from the panel's left edge.
    const float cols[6] = {200, 250, 300, 350, 400, 450};
    const char* const heads[6] = {"1", "2", "3", "4", "OT", "T"};
    // Base positions on a panel of 470 points, spread over the panel's width.
    const float span = innerPanel->getContentSize().width / 470;
    // Columns are right edges on a base of 470 points, so a panel 940 wide puts the first at 400.
    // Only the OT heading gets 2 extra units.
    for (int i = 0; i < 6; ++i)
        addLabel(innerPanel, heads[i], smallFont, 1.0f, colour,
                 cols[i] * span + (i == 4 ? 2 * f : 0) + shift, y, 2, {1, 1});
    const int t = selectedSeasonTeam;
    const bool ok = t >= 0 && t < kNumTeams;
    for (int r = 0; r < 2; ++r) {
        y -= 20 * f;
        const team_totals_s* tot =
            ok ? (r == 0 ? &curr_season.stats[t].own : &curr_season.stats[t].opp) : nullptr;
        addLabel(innerPanel, r == 0 ? teamName(t) : "OPPONENTS", smallFont, 1.0f, colour, 4 * f, y,
                 2, {0, 1});
        for (int i = 0; i < 6; ++i) {
            // Entries 0-3 are the quarters and 4 is overtime; the sixth column shows the stored
            // total, not a sum. Without a valid team it is zeros throughout.
            const int v = !tot ? 0 : i < 5 ? tot->qtr_points[i] : tot->points;
            addLabel(innerPanel, std::to_string(v), smallFont, 1.0f, colour, cols[i] * span + shift,
                     y, 2, {1, 1});
        }
    }
}
