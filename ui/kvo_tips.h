// One-time tips: a word of explanation the first time the user meets the
// career, the try after a touchdown or clock management, shown once in a
// dialog dismissed with "Thanks". Which tips were seen survives restarts in
// "TipsFile" (five little-endian 32-bit flags).
#pragma once

#include <cstdint>

#include "engine/node.h"

class FlexDialog;

constexpr int kTipSlots = 5;
constexpr int kTipsFileBytes = kTipSlots * 4;

class KvoTips {
  public:
    static int32_t seen[kTipSlots];  ///< 1 once tip n was shown

    /// Reads the flags; a missing file leaves them, a short one resets the file.
    static void load();
    /// Writes the 20 bytes (atomically); nothing when it cannot be written.
    static void save();
    /// All unseen, saved.
    static void resetTips();
    /// All seen, saved.
    static void turnTipsOff();
    /// Shows tip `slot` (0-4) on `node` unless it was seen; marks it seen and
    /// saves first. Returns the dialog shown, or null.
    static FlexDialog* displayTip(kv::Node* node, int slot);
};
