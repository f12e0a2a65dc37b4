// Fixed-width text fields of the records (names, abbreviations, stored
// result lines) as the text a screen shows. A file may leave anything in a
// field: no terminator, control bytes, bytes above 127.
#pragma once

#include <cstddef>
#include <string>

/// The field's text up to its terminator, never past `width` bytes, with
/// each byte outside printable ASCII shown as '?' (the fonts draw nothing
/// else, and a control byte must not pass for a letter).
std::string field_text(const char* field, size_t width);
template <size_t N>
std::string field_text(const char (&field)[N]) {
    return field_text(field, N);
}
