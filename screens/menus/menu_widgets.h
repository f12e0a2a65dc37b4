// Pieces two menu screens build alike: the stadium picture of the match's
// weather, and a radio button of a quarter length.
#pragma once

#include <string>

#include "engine/control.h"
#include "ui/small_widgets.h"

/// The background picture for the match's precipitation (0 clear, 3 snow,
/// any other rain).
std::string weatherBackgroundName(int precipitation);
/// The radio button of quarter length `option` (0-3, its label in
/// `quarterLengthLabels`); null when it cannot be made.
KvoButtonAndLabel* quarterLengthRadio(int option, kv::Ref* target, kv::Control::Handler handler);
