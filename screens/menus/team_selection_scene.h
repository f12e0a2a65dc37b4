// The team-selection screen (its states 30, 31, 86, 99 and 100). The home
// screen's career button asks it to open with the career help.
#pragma once

#include <cstdint>

class TeamSelectionScene {
public:
    /// Set by the career button and a new career: the list opens the career help.
    static uint8_t showHelpAtStart;
};
