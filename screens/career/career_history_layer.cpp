/*
 * Builds a history screen in a fixed order: the career is read first, then come the rows, buttons
 * and scrolling list.
 */
#include "screens/career/career_history_layer.h"

#include "core/league_file.h"

bool CareerHistoryLayer::init() {
    readCareer();
    if (!KvoScrollLayer::init()) return false;
    buildVectors();
    addHomeBackButton(backTitle());
    addHelpButton(1);
    addTabButtons();
    showScrollList();
    return true;
}

void CareerHistoryLayer::setIncludeOptions() {
    KvoScrollLayer::setIncludeOptions();
    includeTabBar = 1;
}
