// A whole game taken through the screens by taps: the button each screen
// offers to go on, for the tests that play a game to its summary.
#pragma once

#include <cstdint>

#include "core/state_ids.h"
#include "engine/probe.h"

namespace kvtest {

/// The button that takes the game on from the screen of `state`: the human
/// side calls what its screen opens on, through any notice, rule alert or
/// confirmation it raises. Null on a screen a game does not stop at.
inline const char* goOnTap(const kv::Probe& probe, int16_t state) {
    auto first = [&](std::initializer_list<const char*> texts) -> const char* {
        for (const char* t : texts)
            if (probe.findByText(t)) return t;
        return nullptr;
    };
    switch (state) {
        case KorRSTATE:
            return probe.findByText("RECEIVE") ? "RECEIVE" : "Go!";
        case KOSTATE:
        case KRSTATE:
            // Overtime's rules are told on the kick screens first.
            return first({"Gotcha!", "Go!"});
        case RESULTSSTATE:
            return "Next";
        case OCSTATE:
            return first({"Thanks", "OK", "Yes, I Know, Go Ahead", "Yeah, I don't care", "Yes!",
                          "LOL, I don't care!", "Go!"});
        case DCSTATE:
            return first({"OK", "Go!"});
        case PENSTATE:
            return probe.findByText("Ok") ? "Ok" : "Accept the Penalty";
        case INJURYSTATE:
        case DRIVESUMMARYSTATE:
            return "Ok";
        default:
            return state >= EXITSTATE && state <= VISITORSTATSTATE ? "Back" : nullptr;
    }
}

}  // namespace kvtest
