/*
 * Draws achievement lines and header banners as full-width strips stacked downward in a list node.
 * The callers share one running y: a strip is anchored at its top left and placed at y, which then
 * drops by the strip's height, so the order of calls is the order on screen. The public functions
 * pick the lines or header text and leave the drawing to add_rows and header. With a null list
 * nothing is drawn and y stays unchanged.
 */
#include "ui/achievement_rows.h"

#include <string>
#include <vector>

#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

achievement_row_metrics_s achievementRowMetrics() {
    return achievement_row_metrics(isIpadHd(), isIpadStd() || isRetinaDevice());
}

static void add_rows(kv::Node* list, const std::vector<achievement_line_s>& lines, float& y) {
    if (!list) return;
    achievement_row_metrics_s m = achievementRowMetrics();
    float h = static_cast<float>(m.row_height);
    for (const achievement_line_s& line : lines) {
        kv::Scale9Sprite* row =
            createPanel(visibleSize().width, h, 255, rowColor(line.light_row ? 1 : 0),
                        "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        list->addChild(row);
        kv::Color3B c(line.colour[0], line.colour[1], line.colour[2]);
        addLabel(row, line.text, smallFont, 1, c, static_cast<float>(m.text_inset), h / 2, 0,
                 {0, 0.5f});
        // With a row height of 40 and y at 0, the first row's top is at 0 and the second's at -40.
        y -= h;
    }
}

float addGameAchievements(kv::Node* list, const TeamFullStats_s& G, float& y) {
    add_rows(list, gameAchievementLines(G), y);
    return y;
}

float addGameAchievementsForSeasonGame(kv::Node* list, const TeamFullStats_s& G,
                                       const TeamFullStats_s* S, float& y, int mode) {
    add_rows(list, seasonGameAchievementLines(G, S, mode), y);
    return y;
}

static void header(kv::Node* list, int side, float x, float& y, const std::string& text) {
    if (!list) return;
    float h = static_cast<float>(achievementRowMetrics().banner_height);
    if (KvoFlexPanel* banner =
            createBannerLayer(h, false, buttonColorForTeam(side), kv::Color3B::WHITE, false)) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(0, y);
        list->addChild(banner);
        addLabel(banner, text, smallFont, 1, labelColorForTeam(side), x, h / 2, 1, {0, 0.5f});
    }
    // The drop is outside the if, so strips added later keep their places even when no banner was
    // created.
    y -= h;
}

void addTeamHeader(kv::Node* list, int side, float x, float& y) {
    header(list, side, x, y, teamHeaderText(side));
}

void addWeekHeader(kv::Node* list, int week, int side, float x, float& y) {
    header(list, side, x, y, weekHeaderText(week, side));
}
