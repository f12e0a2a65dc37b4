// Keeping a label inside the room it has: a text wider than that (a long
// team name on the smallest screens) is drawn smaller, never past an edge.
#pragma once

#include "engine/label.h"

/// Scales the label down (never up) so that its width is at most `room`.
inline void fitLabelWidth(kv::Label* label, float room) {
    if (!label || room <= 0) return;
    const float w = label->getContentSize().width * label->getScaleX();
    if (w > room) label->setScale(label->getScaleX() * room / w);
}
