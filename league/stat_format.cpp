/*
 * Formats statistics without keeping any state between calls. Averages are worked out in integers
 * and then printed, padded numbers are written into the caller's buffer within its size, and the
 * passer rating is computed in floating point and rounded only when it is turned into text.
 */
#include "league/stat_format.h"

#include <cstdio>
#include <cstdlib>

fraction_s compute_fraction(int numerator, int denominator) {
    if (denominator <= 0) return {0, 0, false};
    // 64-bit so that a large remainder times 10 cannot overflow.
    const int64_t n = numerator;
    const int64_t d = denominator;
    int64_t whole = n / d;
    int64_t rem = n % d;  // takes the numerator's sign
    // For -1/4 the remainder is -1, the tenth -2 and `rem2` -2; twice 2 reaches 4, so the tenth
    // becomes -3 and the text reads -0.3.
    int64_t tenth = rem * 10 / d;
    int64_t rem2 = rem * 10 % d;  // what is left after the tenth, numerator's sign
    // To the nearest tenth, a half away from zero: 7.34 reads 7.3, 5.85 reads 5.9.
    if (2 * std::llabs(rem2) >= d) tenth += n < 0 ? -1 : 1;
    // Rounding can fill the tenth: 199/100 gives 1 and 9, rounds up to 10 and carries to 2.0.
    if (tenth == 10 || tenth == -10) {
        whole += tenth / 10;
        tenth = 0;
    }
    // Tested after the carry, so -99/100 becomes -1.0 with the sign in `whole`, and -1/100 reads
    // 0.0 without a minus.
    bool below_zero = tenth < 0 && whole == 0;
    return {static_cast<int>(whole), static_cast<int>(std::llabs(tenth)), below_zero};
}

std::string fraction_text(int numerator, int denominator) {
    fraction_s f = compute_fraction(numerator, denominator);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d.%d", f.negative ? "-" : "", f.whole, f.tenth);
    return buf;
}

char* itostr(char* buf, std::size_t buf_size, int value, int width, int minus) {
    if (buf == nullptr || buf_size == 0) return buf;
    char digits[16];
    int len = std::snprintf(digits, sizeof digits, "%d", value);
    // One byte is held back for the NUL; digits that do not fit are dropped from the right.
    int room = static_cast<int>(buf_size) - 1;
    int field = width < 0 ? 0 : width;
    if (field > room) field = room;
    int pad = field > len ? field - len : 0;
    int out = 0;
    for (; out < pad; ++out) buf[out] = ' ';
    for (int k = 0; k < len && out < room; ++k) buf[out++] = digits[k];
    buf[out] = '\0';
    // Value 12 in width 5 has three blanks, and the last of them becomes the minus: two blanks,
    // then -12.
    if (minus != 0 && value >= 0 && pad > 0) buf[pad - 1] = '-';
    return buf;
}

int cnvt_longest(int value) {
    // Exactly 100 is a plain 100 yards; the mark starts at 101.
    return value > 100 ? value - 100 : value;
}

std::string longest_text(int value) {
    char num[16];
    itostr(num, cnvt_longest(value), 7, 0);
    return std::string(num) + (value > 100 ? "T" : "  ");
}

float qbRatingFromValues(int attempts, int completions, int interceptions, int yards,
                         int touchdowns) {
    if (attempts == 0) return 0.0f;
    const float att = static_cast<float>(attempts);
    // Each part is worked in the precision the ratings have always been
    // computed in, so that two equal passers rate exactly alike.
    float a =
        static_cast<float>((static_cast<double>(static_cast<float>(completions) / att) - 0.3) * 5);
    float b = (static_cast<float>(yards) / att - 3.0f) * 0.25f;
    float c = static_cast<float>(touchdowns) / att * 20.0f;
    float d = static_cast<float>(2.375 - interceptions * 25.0 / attempts);
    // Each part is held to 0-2.375, so the four add up to 9.5 at most, which gives 158.33. For 20
    // of 30, 240 yards, 2 touchdowns and 1 interception the parts are about 1.83, 1.25, 1.33 and
    // 1.54, a rating of 99.3.
    auto clamp = [](float v) { return v < 0.0f ? 0.0f : (v > 2.375f ? 2.375f : v); };
    a = clamp(a);
    b = clamp(b);
    c = clamp(c);
    d = clamp(d);
    float sum = a + b;
    sum = sum + c;
    sum = sum + d;
    return static_cast<float>(static_cast<double>(sum) / 6.0 * 100.0);
}

std::string rating_text(float rating) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(rating));
    return buf;
}
