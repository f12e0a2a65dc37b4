// The selected team's season points by quarter beside its opponents'.
#pragma once

#include "ui/touch_layer.h"

class SeasonScoringDialog : public DialogLayer {
  public:
    /// A built dialog; null when it cannot be made. The caller adds it (z 25).
    static SeasonScoringDialog* create();
    void addContent() override;
    virtual void showScoringByQtr();

  protected:
    SeasonScoringDialog() = default;
    bool init() override;
};
