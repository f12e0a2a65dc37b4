// Both teams' injured men and whether they come back in this game.
#pragma once

#include <string>

#include "ui/touch_layer.h"

class InjuryReportDialog : public DialogLayer {
  public:
    static InjuryReportDialog* create();
    bool init() override;
    void addContent() override;

    /// The report line of entry k (0-4) of a side's list; empty for an empty
    /// or damaged entry.
    static std::string entryLine(int side, int k);
};
