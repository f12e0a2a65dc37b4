/*
 * Turns the kick statistics and the weather into a short text and lays it on a coloured panel at
 * the bottom of a screen. The sides come from game.possession inside the text builder, while the
 * caller picks the colours and the height. The wind test is shared, so the text, the panel's
 * height and a caller's own layout agree on whether a third line is there.
 */
#include "screens/play/kick_info.h"

#include <cstdio>

#include "core/league_file.h"
#include "core/positions.h"
#include "engine/label.h"
#include "records/game_record.h"
#include "records/league_records.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/node_helpers.h"

// A possession other than 1 counts as side 0, so the result and 1 minus it are valid team indices.
static int kicking_side() {
    return game.possession == 1 ? 1 : 0;
}

bool kickInfoHasWindLine() {
    return game.weather > 4;
}

std::string kickInfoText() {
    const int kicker = kicking_side();
    const int receiver = 1 - kicker;
    const player_s& k = team[kicker].players[kSlotKicker];
    const player_s& r1 = team[receiver].players[kSlotKickReturner1];
    const player_s& r2 = team[receiver].players[kSlotKickReturner2];
    // Return yards and touchdown rate weighted by each returner's share of
    // the returns, in hundredths.
    const int yards = r1.kr.avg_return * r1.kr.return_pct + r2.kr.avg_return * r2.kr.return_pct;
    // Rates of 2 and 1 with shares of 60 and 40 give 160, printed as 1.60%.
    int tds = r1.kr.pct_a * r1.kr.return_pct + r2.kr.pct_a * r2.kr.return_pct;
    // Half a percentage point more, as the sum is in hundredths.
    if (game.precipitation != 0) tds += 50;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s averages %d yards per kick\n", sideTeamName(kicker).c_str(),
                  static_cast<int>(k.kickoff_avg));
    std::string text = buf;
    std::snprintf(buf, sizeof buf, "%s averages %d.%02d yards per return, %d.%02d%% TDs.",
                  sideTeamName(receiver).c_str(), yards / 100, yards % 100, tds / 100, tds % 100);
    text += buf;
    if (kickInfoHasWindLine()) {
        // Wind names stop at index 6 here: 5 and 6 are used as they are, 7 and above read entry 6.
        const int w = game.weather < 7 ? game.weather : 6;
        // The exclusive or flips the kicker's direction when either the field direction or the
        // kicking side changes; the mask keeps the result at 0 or 1 for the comparison with the
        // wind.
        const int kicker_direction = (game.field_direction ^ kicker) & 1;
        std::snprintf(buf, sizeof buf, "\nA %s wind is ", weather_str[w]);
        text += buf;
        text +=
            (game.wind_direction == kicker_direction ? "at " + sideTeamName(kicker) + "'s back"
                                                     : "in " + sideTeamName(kicker) + "'s face");
    }
    return text;
}

kv::Node* addKickInfoPanel(kv::Node* screen, int side, float offset) {
    if (kickInfoHasWindLine()) offset += scaled(16);
    const float y = swipingDescriptionLayerY() + offset;
    kv::Scale9Sprite* panel = createPanel(visibleSize().width, y, 255, buttonColorForTeam(side),
                                          "btn_white_rectangle_up.png", false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(screenLeftX(), screenBottomY() + y);
    screen->addChild(panel, 1, "infoPanel");
    kv::Label* label =
        kv::Label::createWithBMFont(smallFont, kickInfoText(), kv::TextHAlignment::LEFT,
                                    static_cast<int>(visibleSize().width - scaled(20)));
    // The panel is already on the screen at this point, so a null result means a strip without
    // text.
    if (!label) return nullptr;
    label->setColor(labelColorForTeam(side));
    label->setAnchorPoint({0, 1});
    // Measured from the panel's own corner, since the label becomes its child.
    label->setPosition(scaled(6), swipingDescriptionY() + offset);
    panel->addChild(label, 2, "infoText");
    return label;
}
