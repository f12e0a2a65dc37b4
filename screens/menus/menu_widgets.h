// Pieces two menu screens build alike: the stadium picture of the match's
// weather, and the quarter-length radio buttons.
#pragma once

#include <string>

#include "core/game_options.h"
#include "engine/control.h"
#include "ui/small_widgets.h"

/// The background picture for the match's precipitation (0 clear, 3 snow,
/// any other rain).
std::string weatherBackgroundName(int precipitation);
/// The four quarter-length radio buttons of the quarter-length dialogs
/// (their labels in `quarterLengthLabels`), named "0"-"3" in their parent,
/// one below the other, the option in force selected.
class QuarterLengthRadios {
  public:
    /// Adds the four to `parent`, the first with its top-left corner at
    /// (x, top) (20 lower on the tablets), each 24 below the last, each
    /// dressed by `dress`; a tap calls `click` of `target`.
    void add(kv::Node* parent, float x, float top, void (*dress)(KvoButtonAndLabel&),
             kv::Ref* target, kv::Control::Handler click);
    /// Selects the radio of `option` alone (one above 3 selects 5:00).
    void select(int option);
    /// The option of a tapped radio, -1 for any other sender.
    static int option(kv::Ref* sender);
    /// Forgets the radios, once their parent has dropped them.
    void clear();
    /// The radio of `option` (0-3), null when it could not be made.
    KvoButtonAndLabel* operator[](int option) const { return radios_[option]; }

  private:
    KvoButtonAndLabel* radios_[kQuarterLengthOptions] = {};
};
