// The information strip of the kickoff and kick-return calls: the kicker's
// average kick, the receiver's expected return and touchdown rate, and a
// strong wind's direction.
#pragma once

#include <string>

#include "engine/node.h"

/// The strip's text for the side in possession kicking to the other side.
std::string kickInfoText();
/// True when the wind line is part of the text (wind strength above 4).
bool kickInfoHasWindLine();
/// Adds the strip's panel and text to `screen`; `offset` moves both up (the
/// wind line adds 16 more). `side` gives the colours. Returns the text label.
kv::Node* addKickInfoPanel(kv::Node* screen, int side, float offset);
