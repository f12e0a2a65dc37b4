// kv_text_gen: builds the two shipped text files of the game from the
// readable sources in assets/.
//
//   kv_text_gen help   SOURCE_DIR  OUT_FILE   help topics, one file per topic
//   kv_text_gen advice SOURCE_FILE OUT_FILE   the assistant coach's advice table
//
// "help" holds one 3232-byte record per topic, topic n at n x 3232: 4 zero
// bytes, the title (28 bytes, zero-terminated) and the text (3200 bytes,
// zero-terminated). Topics without a source stay all zero, which the help
// screen skips. "advice" holds 180 records of 604 bytes: 4 zero bytes and
// the text (600 bytes, zero-terminated).
//
// Help sources are named by their topic number ("08.txt"); the first line
// is the title, the rest the text. In the text a blank line separates
// paragraphs and a line starting with "- " starts an item of a list, whose
// indented lines continue it; a line that is not indented after a list
// starts a new line, and any other line continues the line above it. The
// help screen wraps lines to its own width, so the sources' line breaks
// inside a paragraph never reach the file.
//
// The advice table has one record per line, "NNN text"; an indented line
// continues the record above it and "#" starts a comment line. Every record
// 0-179 appears once, in order.
//
// Everything must be printable ASCII (the bitmap fonts hold nothing else)
// and fit its field; otherwise the tool names the topic or record, writes
// nothing and exits 1. The output depends on the sources alone.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/output_file.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kHelpRecordSize = 3232;
constexpr size_t kHelpTitleOffset = 4;
constexpr size_t kHelpTitleWidth = 28;
constexpr size_t kHelpTextOffset = 32;
constexpr size_t kHelpTextWidth = 3200;
constexpr int kHighestHelpTopic = 999;  // keeps a stray file name from making a huge file

constexpr int kAdviceRecords = 180;
constexpr size_t kAdviceRecordSize = 604;
constexpr size_t kAdviceTextOffset = 4;
constexpr size_t kAdviceTextWidth = 600;

/// Thrown with a message that names the topic or record at fault.
struct SourceError {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) {
    throw SourceError{message};
}

std::string read_whole_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string trim_right(const std::string& s) {
    size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string trim_left(const std::string& s) {
    size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

/// Fails unless every character of a source line is printable ASCII.
void check_printable(const std::string& line, const std::string& what, size_t line_number) {
    for (char c : line) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", u);
            fail(what + ", line " + std::to_string(line_number) + ": character " + code +
                 " is not printable ASCII");
        }
    }
}

/// Joins the body lines of a help source into the text the help screen shows.
std::string format_body(const std::vector<std::string>& lines) {
    std::vector<std::string> paragraphs;
    std::string paragraph;
    bool in_list = false;  // the line above belongs to a list item
    for (const std::string& raw : lines) {
        std::string line = trim_right(raw);
        bool item = line.rfind("- ", 0) == 0;
        bool indented = !line.empty() && line[0] == ' ';
        if (line.empty()) {
            if (!paragraph.empty()) paragraphs.push_back(paragraph);
            paragraph.clear();
            in_list = false;
            continue;
        }
        if (paragraph.empty()) {
            paragraph = trim_left(line);
        } else if (item || (in_list && !indented)) {
            paragraph += "\n" + trim_left(line);
        } else {
            paragraph += " " + trim_left(line);
        }
        in_list = item || (in_list && indented);
    }
    if (!paragraph.empty()) paragraphs.push_back(paragraph);
    std::string text;
    for (const std::string& p : paragraphs) {
        if (!text.empty()) text += "\n\n";
        text += p;
    }
    return text;
}

void check_width(const std::string& value, size_t field_width, const std::string& what,
                 const std::string& field) {
    if (value.size() + 1 > field_width) {
        fail(what + ": " + field + " is " + std::to_string(value.size()) +
             " characters long; the field holds " + std::to_string(field_width - 1));
    }
}

void put_text(std::vector<uint8_t>& out, size_t offset, const std::string& text) {
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
}

/// The topic number a help source's file name gives, or nothing for a name
/// that is not digits followed by ".txt".
std::optional<int> topic_number(const fs::path& file) {
    std::string stem = file.stem().string();
    if (file.extension() != ".txt" || stem.empty() || stem.size() > 3) return std::nullopt;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(stem);
}

std::vector<uint8_t> build_help(const fs::path& dir) {
    if (!fs::is_directory(dir)) fail("help sources: " + dir.string() + " is not a folder");
    std::map<int, fs::path> sources;  // ordered by topic number
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::optional<int> number = topic_number(entry.path());
        if (!number || *number > kHighestHelpTopic)
            fail("help source " + entry.path().string() + ": the name must be a topic number 0-" +
                 std::to_string(kHighestHelpTopic) + " followed by .txt");
        auto [it, added] = sources.emplace(*number, entry.path());
        if (!added)
            fail("help topic " + std::to_string(*number) + ": two sources, " +
                 it->second.filename().string() + " and " + entry.path().filename().string());
    }
    if (sources.empty()) fail("help sources: no topic in " + dir.string());

    const int record_count = sources.rbegin()->first + 1;
    std::vector<uint8_t> out(static_cast<size_t>(record_count) * kHelpRecordSize, 0);
    for (const auto& [number, path] : sources) {
        std::string what = "help topic " + std::to_string(number) + " (" + path.string() + ")";
        std::vector<std::string> lines = split_lines(read_whole_file(path));
        for (size_t i = 0; i < lines.size(); ++i) check_printable(lines[i], what, i + 1);
        std::string title = lines.empty() ? std::string() : trim_left(trim_right(lines[0]));
        if (title.empty()) fail(what + ": the first line, the title, is empty");
        std::string text = format_body(std::vector<std::string>(lines.begin() + 1, lines.end()));
        if (text.empty()) fail(what + ": the text is empty");
        check_width(title, kHelpTitleWidth, what, "the title");
        check_width(text, kHelpTextWidth, what, "the text");
        size_t base = static_cast<size_t>(number) * kHelpRecordSize;
        put_text(out, base + kHelpTitleOffset, title);
        put_text(out, base + kHelpTextOffset, text);
    }
    return out;
}

std::vector<uint8_t> build_advice(const fs::path& file) {
    std::vector<std::string> lines = split_lines(read_whole_file(file));
    std::vector<std::string> texts;  // texts[n] is record n
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = trim_right(lines[i]);
        std::string where = "advice table " + file.string();
        check_printable(line, where, i + 1);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == ' ') {
            if (texts.empty())
                fail(where + ", line " + std::to_string(i + 1) + ": continues no record");
            texts.back() += (texts.back().empty() ? "" : " ") + trim_left(line);
            continue;
        }
        size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos || line[digits] != ' ')
            fail(where + ", line " + std::to_string(i + 1) +
                 ": a record starts with its number and a blank");
        int number = std::stoi(line.substr(0, digits));
        int expected = static_cast<int>(texts.size());
        if (number != expected)
            fail("advice record " + std::to_string(expected) + ": missing (line " +
                 std::to_string(i + 1) + " holds record " + std::to_string(number) + ")");
        texts.push_back(trim_left(line.substr(digits)));
    }
    if (texts.size() < static_cast<size_t>(kAdviceRecords))
        fail("advice record " + std::to_string(texts.size()) + ": missing (the table ends)");
    if (texts.size() > static_cast<size_t>(kAdviceRecords))
        fail("advice record " + std::to_string(kAdviceRecords) + ": the file holds only 0-" +
             std::to_string(kAdviceRecords - 1));

    std::vector<uint8_t> out(kAdviceRecords * kAdviceRecordSize, 0);
    for (int n = 0; n < kAdviceRecords; ++n) {
        std::string what = "advice record " + std::to_string(n);
        if (texts[n].empty()) fail(what + ": the text is empty");
        check_width(texts[n], kAdviceTextWidth, what, "the text");
        put_text(out, n * kAdviceRecordSize + kAdviceTextOffset, texts[n]);
    }
    return out;
}

/// Writes through a temporary file and a rename, so that a failed run never
/// leaves a half-written file that the build would take as up to date.
void write_output(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (!kvtool::replace_file(path.string(), bytes)) fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[1]) != "help" && std::string(argv[1]) != "advice")) {
        std::cerr << "usage: kv_text_gen help SOURCE_DIR OUT_FILE\n"
                     "       kv_text_gen advice SOURCE_FILE OUT_FILE\n";
        return 2;
    }
    try {
        std::string kind = argv[1];
        std::vector<uint8_t> bytes = kind == "help" ? build_help(argv[2]) : build_advice(argv[2]);
        write_output(argv[3], bytes);
    } catch (const SourceError& error) {
        std::cerr << "kv_text_gen: " << error.message << "\n";
        return 1;
    }
    return 0;
}
