// Restarting the single season: a new season on the fixed schedule, on a
// random schedule, or the current schedule with every result erased.
#pragma once

#include "ui/touch_layer.h"

class NewSeasonDialog : public DialogLayer {
  public:
    using Event = kv::Control::EventType;
    /// A built dialog (380 x 300); null when it cannot be made. The caller adds it (z 6).
    static NewSeasonDialog* create();
    void addContent() override;
    /// Refreshes the parent screen's week label, then closes.
    void exit() override;

    virtual void clickOfficial(kv::Ref* sender, Event event);
    virtual void clickRandomNfl(kv::Ref* sender, Event event);
    virtual void clickClearSeason(kv::Ref* sender, Event event);

  protected:
    NewSeasonDialog() = default;
};
