// About the game, how to get help and who made it: three tabs in the button
// bar ("KVO Games", "Support", "Credits"), each refilling the inner panel.
#pragma once

#include "ui/flex_dialog.h"

class SupportDialog : public FlexDialog {
  public:
    /// A built dialog on its first tab; null when it cannot be made.
    static SupportDialog* create();

    /// Shows tab 1-3; other numbers change nothing.
    virtual void updateContent(int tab);
    virtual void tapSelection(kv::Ref* sender, kv::Control::EventType event);
    virtual void tapCareerVsKvo(kv::Ref* sender, kv::Control::EventType event);
    virtual void tapFuture(kv::Ref* sender, kv::Control::EventType event);

  protected:
    SupportDialog() = default;
    void openDetails(int topic);
};
