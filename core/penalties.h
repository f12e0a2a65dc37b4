// Penalties: fouls drawn at every snap and the offended side's decision.
#pragma once

/// Applies the decision in `penalty_accepted`. The caller has already taken
/// PENSTATE (12) off the stack.
void finish_penalty();
