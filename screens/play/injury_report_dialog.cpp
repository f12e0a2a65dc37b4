/*
 * Lists the injured of both teams in two columns, one per side. addContent asks entryLine for each
 * of the five entries a side can hold, and entryLine turns an unusable one into an empty string,
 * which is skipped.
 */
#include "screens/play/injury_report_dialog.h"

#include <new>

#include "core/injuries.h"
#include "core/league_file.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/node_helpers.h"

InjuryReportDialog* InjuryReportDialog::create() {
    return build(new (std::nothrow) InjuryReportDialog());
}

bool InjuryReportDialog::init() {
    if (!DialogLayer::init()) return false;
    // The size and position go into config after the base init has succeeded.
    config.width = visibleSize().width - scaled(64);
    config.height = visibleSize().height - scaled(48);
    config.position = screenCenter();
    return true;
}

// Slot, position and side are checked before they index anything. The absence code picks the
// status: 2 gives "warming up", 3 to 99 "back later", and 100 or more "won't return".
std::string InjuryReportDialog::entryLine(int side, int k) {
    if (!validSide(side) || k < 0 || k >= 5) return "";
    const int slot = game.injury.injured_slot[side][k];
    const int pos = game.injury.injured_pos[side][k];
    if (slot < 0 || pos < 0 || pos >= kLineupPositions) return "";
    // Offensive men count their slot from the first offensive record,
    // defensive men from the first defender.
    const int record = an_offensive_player(pos) ? slot : kSlotFirstDefender + slot;
    const int absence = game.injury.duration[side][k];
    const char* status = absence < 3 ? "warming up" : absence < 100 ? "back later" : "won't return";
    return sideLastName(side, record) + " (" + positionShort(pos) + "), " + status;
}

void InjuryReportDialog::addContent() {
    addTitle("Injury Report");
    addDismissButton("Dismiss");
    if (!innerPanel) return;
    const kv::Size inner = innerPanel->getContentSize();
    const float title_h = titleBar ? titleBar->getContentSize().height : 0;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? scaled(4) : inner.width / 2 + scaled(4);
        float y = inner.height - title_h - scaled(4);
        addLabel(innerPanel, capitalizeString(sideTeamName(side)) + " Injuries", smallFont, 1.0f,
                 kv::Color3B::BLACK, x, y, 2, {0, 1});
        for (int k = 0; k < 5; ++k) {
            const std::string line = entryLine(side, k);
            // The check comes before y moves down, so an empty entry leaves no gap between the
            // names around it.
            if (line.empty()) continue;
            y -= scaled(20);
            addLabel(innerPanel, line, smallFont, 1.0f, kv::Color3B(46, 100, 168), x, y, 2, {0, 1});
        }
    }
}
