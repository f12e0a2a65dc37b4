// The game's only random source, whose state lives in the game record so a
// saved game continues the same sequence, and the small helpers every rule
// uses (spots, wind, quarter length).
#pragma once

#include <cstdint>
#include <initializer_list>

/// A random integer 0..n-1 (0 for n <= 0, the state then unchanged).
int Random(int n);
/// A spot from a distance to a side's own goal line.
int get_yl(int side, int yards);
/// -1 when the offence plays into the wind, +1 otherwise.
int wind_factor();
/// Seconds of a quarter for the game's `level`.
int quarterLength();

/// Tests only: the next calls of Random return these values in order (each
/// still advances the state as usual). Values must lie within each call's n.
namespace random_testing {
void force_next(std::initializer_list<int> values);
void clear();
/// Number of forced values not yet used.
int pending();
}  // namespace random_testing
