// A line of result text built in place, piece by piece, without going
// through printf: the texts of every play are built this way. A line is
// written only when it is shorter than `kMaxLength`; anything longer is
// only remembered as too long, and its text is empty.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

class TextLine {
  public:
    static constexpr size_t kMaxLength = 79;

    TextLine() { text_[0] = '\0'; }
    explicit TextLine(std::string_view text) : TextLine() { *this << text; }

    TextLine& operator<<(std::string_view text) {
        if (too_long_ || text.size() > kMaxLength - length_) {
            too_long_ = true;
            return *this;
        }
        if (text.empty()) return *this;
        std::memcpy(text_ + length_, text.data(), text.size());
        length_ += text.size();
        text_[length_] = '\0';
        return *this;
    }
    TextLine& operator<<(const char* text) { return *this << std::string_view(text); }

    /// The number in decimal, as "%d" writes it.
    TextLine& operator<<(int value) {
        char digits[12];
        char* end = digits + sizeof digits;
        char* p = end;
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            *--p = static_cast<char>('0' + magnitude % 10u);
            magnitude /= 10u;
        } while (magnitude != 0);
        if (value < 0) *--p = '-';
        return *this << std::string_view(p, static_cast<size_t>(end - p));
    }

    /// Each word of `text` with a capital first letter and the rest in small
    /// letters (letters A-Z only; words are split at white space).
    TextLine& capitalized(std::string_view text) {
        size_t start = length_;
        *this << text;
        if (too_long_) return *this;
        bool word_start = true;
        for (size_t i = start; i < length_; ++i) {
            char c = text_[i];
            bool upper = c >= 'A' && c <= 'Z';
            bool lower = c >= 'a' && c <= 'z';
            if (upper || lower) {
                if (word_start && lower) text_[i] = static_cast<char>(c - 'a' + 'A');
                if (!word_start && upper) text_[i] = static_cast<char>(c - 'A' + 'a');
                word_start = false;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
                word_start = true;
            }
        }
        return *this;
    }

    /// Nothing written yet (a line grown too long is not empty).
    bool empty() const { return length_ == 0 && !too_long_; }
    /// The text, or "" when it grew too long.
    const char* c_str() const { return too_long_ ? "" : text_; }

    /// Writes the text and its terminating zero into `dest` (at least
    /// `kMaxLength` + 1 bytes); the bytes after the zero stay as they were.
    void copy_to(char* dest) const {
        size_t n = too_long_ ? 0 : length_;
        std::memcpy(dest, text_, n);
        dest[n] = '\0';
    }

  private:
    char text_[kMaxLength + 1];
    size_t length_ = 0;
    bool too_long_ = false;
};
