/*
 * Loads a script into memory under a size limit and, as a separate step, turns its text into
 * checked commands. The parser cuts the text into lines, splits each into a name and an argument,
 * and has the argument validated, which also stores its number in the command. Both steps stop at
 * the first problem and report it through the error string. After a failed parse the output still
 * holds the commands before the bad line, so callers must go by the return value.
 */
#include "app/game/script_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kvgame {

namespace {

// The carriage return is in the set so that lines ending in CR LF parse like the others. The
// result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A line as a message quotes it: control bytes (an escape sequence, a bell)
// shown as \xNN, so a message never drives the terminal it is printed on.
std::string quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped. An
    // escape byte, 0x1b, gives the digits 1 and b.
    for (unsigned char c : s) {
        if (c < 0x20 && c != '\t') {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool parse_number(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The finite test matters because from_chars also accepts "inf" and "nan", and a NaN would
    // pass both range comparisons made on a wait.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

bool parse_int(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Why the command is not one the runner knows, or "" when it is.
std::string check(ScriptCommand& c) {
    const std::string& a = c.arg;
    if (c.name == "wait") {
        if (!parse_number(a, c.seconds) || c.seconds < 0) return "wants a number of seconds";
        if (c.seconds > kMaxWaitSeconds) return "waits at most 3600 seconds";
        return {};
    }
    // Only the number's form is checked here; whether such a state exists is found out when the
    // command runs.
    if (c.name == "expect-state" || c.name == "push-state")
        return parse_int(a, c.number) ? std::string() : "wants a state number";
    if (c.name == "key") return a == "escape" ? std::string() : "knows only the key \"escape\"";
    if (c.name == "tap") return a.empty() ? "wants a node path" : "";
    if (c.name == "tap-text") return a.empty() ? "wants a button text" : "";
    if (c.name == "shot" || c.name == "dump" || c.name == "renderer")
        return a.empty() ? "wants a file name" : "";
    if (c.name == "scroll-to" || c.name == "expect-text" || c.name == "wait-text")
        return a.empty() ? "wants a text" : "";
    if (c.name == "quit") return a.empty() ? "" : "takes no argument";
    return "unknown command";
}

}  // namespace

bool parse_script(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
    out.clear();
    error.clear();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    int line_no = 0;
    while (!text.empty()) {
        ++line_no;
        const size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // Without a newline the rest of the text is the last line, and the view becomes empty,
        // which ends the loop. A newline at the very end adds no extra line.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        const std::string where = "line " + std::to_string(line_no) + ": ";
        // The limit applies to the raw line, before trimming, so surrounding blanks and comment
        // lines count too.
        if (raw.size() > kMaxScriptLine) {
            error = where + "longer than " + std::to_string(kMaxScriptLine) + " bytes";
            return false;
        }
        if (raw.find('\0') != std::string_view::npos) {
            error = where + "holds a NUL byte";
            return false;
        }
        const std::string_view line = trim(raw);
        // Skipped lines have already been numbered, so messages match the file. A # further along
        // a line stays part of the argument.
        if (line.empty() || line[0] == '#') continue;
        const size_t sp = line.find_first_of(" \t");
        ScriptCommand c;
        c.line = line_no;
        // Only this copy for messages is escaped; the name and argument keep their original bytes.
        c.text = quoted(line);
        c.name = std::string(line.substr(0, sp));
        // For "wait  2.5" the split is at index 4: the name is "wait" and the argument, once
        // trimmed, is "2.5".
        if (sp != std::string_view::npos) c.arg = std::string(trim(line.substr(sp)));
        const std::string why = check(c);
        if (!why.empty()) {
            error = where + c.text + ": " + why;
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

bool read_script_file(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    // O_NONBLOCK: a pipe in the script's place must not stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the script " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    // Asking the open descriptor rather than the path means the file examined is the one read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "the script " + path + " is not a regular file";
        return false;
    }
    const std::string too_large =
        "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
        ::close(fd);
        error = too_large;
        return false;
    }
    // One byte past the limit tells a file that grew since it was measured.
    text.resize(kMaxScriptBytes + 1);
    size_t got = 0;
    while (got < text.size()) {
        // A read may return fewer bytes than asked for, so the loop goes on until the end of the
        // file or a full buffer.
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            error = "cannot read the script " + path + " (" + std::strerror(errno) + ")";
            text.clear();
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > kMaxScriptBytes) {
        error = too_large;
        text.clear();
        return false;
    }
    text.resize(got);
    return true;
}

}  // namespace kvgame
