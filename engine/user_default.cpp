/*
 * Keeps float settings in a map in memory and mirrors it to one text file: a header line, then one
 * line per key with its number. Lookups and single changes first load the file if its path has not
 * been read yet; a change then edits the map and rewrites the whole file through the atomic
 * writer. The text form is produced and parsed by a pair of static functions that need no
 * instance.
 */
#include "engine/user_default.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/main_thread.h"

namespace kv {

static UserDefault* g_defaults = nullptr;
static const char* kHeader = "kvdefaults 1";

UserDefault* UserDefault::getInstance() {
    if (!g_defaults) g_defaults = new UserDefault();
    return g_defaults;
}

// Nothing is flushed here because each change has already been written. The next getInstance
// starts with an empty map and reads the file again.
void UserDefault::destroyInstance() {
    delete g_defaults;
    g_defaults = nullptr;
}

std::string UserDefault::filePath() const {
    std::string dir = FileUtils::getInstance()->getWritablePath();
    // The name is appended as it stands, so the writable path has to end in its own separator.
    return dir.empty() ? std::string() : dir + "UserDefault.txt";
}

// Keys are percent-encoded so that blanks and line breaks survive, and '#'
// too, which would make the line a comment; the empty key is written as a
// lone '%'.
static std::string encode_key(const std::string& key) {
    if (key.empty()) return "%";
    std::string out;
    // The bytes are taken as unsigned so that those from 0x80 up reach the last test and print as
    // two hex digits: "a b" becomes "a%20b".
    for (unsigned char c : key) {
        if (c <= ' ' || c == '%' || c == '#' || c >= 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

static bool decode_key(const std::string& text, std::string& key) {
    key.clear();
    if (text == "%") return true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            key += text[i];
            continue;
        }
        // Two characters must follow the '%': "%4" has size 2, so 0 + 2 >= 2 refuses it.
        if (i + 2 >= text.size()) return false;
        unsigned v = 0;
        auto r = std::from_chars(text.data() + i + 1, text.data() + i + 3, v, 16);
        // The end pointer is checked as well, since from_chars would accept "%4g" after a single
        // digit.
        if (r.ec != std::errc() || r.ptr != text.data() + i + 3) return false;
        key += static_cast<char>(v);
        i += 2;
    }
    return true;
}

std::string UserDefault::encode(const std::map<std::string, float>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [k, v] : values) {
        char num[64];
        auto r = std::to_chars(num, num + sizeof num, v);  // shortest text that reads back exactly
        out += encode_key(k) + " " + std::string(num, r.ptr) + "\n";
    }
    return out;
}

std::map<std::string, float> UserDefault::decode(const std::string& text) {
    std::map<std::string, float> values;
    std::istringstream in(text);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            if (line != kHeader) return values;  // not our file
            header = true;
            continue;
        }
        // Encoded keys hold no blank, so the last one separates key and number. A line starting
        // with its only blank is dropped, as the empty key is written "%".
        size_t sp = line.rfind(' ');
        if (sp == std::string::npos || sp == 0) continue;
        std::string key;
        if (!decode_key(line.substr(0, sp), key)) continue;
        float v = 0;
        const char* b = line.data() + sp + 1;
        const char* e = line.data() + line.size();
        auto r = std::from_chars(b, e, v);
        // from_chars also reads "inf" and "nan" and stops quietly before trailing text such as the
        // x in "1.5x"; both are refused here.
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) continue;
        // When a key appears twice, the later line wins.
        values[key] = v;
    }
    return values;
}

void UserDefault::loadIfNeeded() {
    std::string path = filePath();
    // A changed writable directory makes the path differ, which drops the values in memory and
    // reads the new file. A missing file is not looked for again while the path stays the same.
    if (loaded_ && path == loadedFrom_) return;
    loaded_ = true;
    loadedFrom_ = path;
    values_.clear();
    if (path.empty()) return;
    // Only a regular file is read: a pipe in its place would block the open.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    values_ = decode(text);
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) {
    assertMainThread("UserDefault");
    loadIfNeeded();
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool UserDefault::hasKey(const std::string& key) {
    loadIfNeeded();
    return values_.count(key) != 0;
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    assertMainThread("UserDefault");
    loadIfNeeded();
    // A non-finite value leaves the old one in place; decode would drop its line anyway.
    if (!std::isfinite(value)) return;
    values_[key] = value;
    flush();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    loadIfNeeded();
    if (values_.erase(key)) flush();
}

bool UserDefault::flush() {
    std::string path = filePath();
    // Without a writable directory, keeping the values in memory counts as success.
    if (path.empty()) return true;
    bool ok = FileUtils::getInstance()->writeFileAtomically(path, encode(values_));
    if (!ok) std::fprintf(stderr, "kelvorant: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace kv
