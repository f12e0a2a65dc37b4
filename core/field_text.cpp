/*
 * Cuts a fixed-width record field at its first zero byte and masks unprintable bytes.
 */
#include "core/field_text.h"

#include <cstring>

std::string field_text(const char* field, size_t width) {
    if (field == nullptr) return {};
    const void* end = std::memchr(field, 0, width);
    // Without a terminator the whole width is text.
    size_t n = end ? static_cast<size_t>(static_cast<const char*>(end) - field) : width;
    std::string text(field, n);
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) c = '?';
    }
    return text;
}
