/*
 * Builds a JSON document in one string as the calls come in. Each value or opening bracket first
 * goes through separate(), which decides from a stack of flags, one for each open container,
 * whether a comma is due. Callers must pair each begin with its end, and follow each key by
 * exactly one value or container.
 */
#include "sim/json_writer.h"

#include <cmath>
#include <cstdio>

// For beginArray, value(1), value(2) the flag is true at the 1, so no comma is written, and false
// at the 2, which gives [1,2.
void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    first_.pop_back();
}

JsonWriter& JsonWriter::key(const char* name) {
    separate();
    writeString(name);
    out_ += ':';
    after_key_ = true;  // the member's value follows without a comma
    return *this;
}

void JsonWriter::value(const std::string& text) {
    separate();
    writeString(text);
}

void JsonWriter::writeString(const std::string& text) {
    out_ += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default:
                if (c < 0x20 || c >= 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
}

// Without this overload a string literal would convert to bool and print true.
void JsonWriter::value(const char* text) {
    value(std::string(text == nullptr ? "" : text));
}

void JsonWriter::value(int64_t number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::value(double number) {
    separate();
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) {
        out_ += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", number);
    out_ += buf;
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}
