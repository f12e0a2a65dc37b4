// Turning statistics counts into the texts the statistics screens and the
// leader lists show: averages to one decimal, padded integers, longest plays
// and the passer rating.
#pragma once

#include <cstddef>
#include <string>

/// A quotient to one decimal: whole "." tenth. `negative` is set for a
/// quotient below 0 whose whole part reads 0 (for example -0.5), so the text
/// keeps its sign; `tenth` is always 0-9.
struct fraction_s {
    int whole;
    int tenth;
    bool negative;
};

/// `numerator` / `denominator` to one decimal; 0.0 for a denominator of 0 or less.
/// The tenth is rounded to the nearest, a half away from zero (7/3 gives 2.3,
/// 1/4 gives 0.3, -1/4 gives -0.3).
fraction_s compute_fraction(int numerator, int denominator);
/// The quotient as the screens print it: "2.4", "-3.5", "-0.5", "0.0".
std::string fraction_text(int numerator, int denominator);

/// Writes `value` right-aligned in a field of `width` characters into `buf`
/// (`buf_size` bytes, NUL included) and returns `buf`. Text longer than the
/// field is not cut, but nothing is ever written past `buf_size`. With
/// `minus` set, a value that is not negative gets a '-' just before its first
/// digit when the field has a leading space (sack yards, stored as positive
/// losses, are shown this way).
char* itostr(char* buf, std::size_t buf_size, int value, int width, int minus);
template <std::size_t N>
char* itostr(char (&buf)[N], int value, int width, int minus) {
    return itostr(buf, N, value, width, minus);
}

/// A longest-play value without its touchdown mark (145 is 45 yards).
int cnvt_longest(int value);
/// A longest-play value as the tables show it: the yards right-aligned in 7
/// characters, then "T" for a touchdown or two blanks.
std::string longest_text(int value);

/// The passer rating, 0 to 158.33; 0 without attempts.
float qbRatingFromValues(int attempts, int completions, int interceptions, int yards,
                         int touchdowns);
/// A rating to one decimal ("158.3").
std::string rating_text(float rating);
