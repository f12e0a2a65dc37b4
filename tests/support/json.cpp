/*
 * Turns JSON text into a tree of Json values by recursive descent, and lets callers look into that
 * tree without checking each step. parse_json runs one Parser over the text; value() calls itself
 * for nested arrays and objects, and all the parsing methods advance the shared offset `i`. An
 * error at any depth is thrown by fail() and caught in parse_json, which hands back a null value
 * and the message.
 */
#include "support/json.h"

#include <cstdlib>
#include <stdexcept>

namespace kvtest {

// Shared result of failed lookups. It has no members or items, so a chain such as doc["a"][3]["b"]
// stays null from the first miss on.
static const Json kNullJson;

// A missing member and one whose value is null look alike here; has() tells them apart.
const Json& Json::operator[](const std::string& name) const {
    auto it = members.find(name);
    return it == members.end() ? kNullJson : it->second;
}

const Json& Json::operator[](size_t i) const {
    return i < items.size() ? items[i] : kNullJson;
}

namespace {

struct Parser {
    const std::string& s;
    size_t i = 0;

    void ws() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
    }
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error(what + " at offset " + std::to_string(i));
    }
    // Skips whitespace first, so the offset in an error is that of the offending character.
    void expect(char c) {
        ws();
        if (i >= s.size() || s[i] != c) fail(std::string("expected '") + c + "'");
        ++i;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) fail("bad escape");
            char e = s[i++];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (i + 4 > s.size()) fail("bad \\u escape");
                    unsigned code =
                        static_cast<unsigned>(std::strtoul(s.substr(i, 4).c_str(), nullptr, 16));
                    i += 4;
                    out += static_cast<char>(code & 0xff);
                    break;
                }
                default:
                    out += e;
            }
        }
        // The loop also ends when the text runs out, and then this fails on the missing quote.
        expect('"');
        return out;
    }
    Json value() {
        ws();
        if (i >= s.size()) fail("unexpected end");
        Json v;
        char c = s[i];
        if (c == '{') {
            v.kind = Json::kObject;
            ++i;
            ws();
            if (i < s.size() && s[i] == '}') {
                ++i;
                return v;
            }
            for (;;) {
                // A comma must be followed by another key, so {"a":1,} fails here at the brace.
                std::string k = string();
                expect(':');
                // When a key is repeated, the last value wins.
                v.members[k] = value();
                ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = Json::kArray;
            ++i;
            ws();
            if (i < s.size() && s[i] == ']') {
                ++i;
                return v;
            }
            for (;;) {
                v.items.push_back(value());
                ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = Json::kString;
            v.text = string();
            return v;
        }
        if (s.compare(i, 4, "true") == 0) {
            i += 4;
            v.kind = Json::kBool;
            v.boolean = true;
            return v;
        }
        if (s.compare(i, 5, "false") == 0) {
            i += 5;
            v.kind = Json::kBool;
            return v;
        }
        if (s.compare(i, 4, "null") == 0) {
            i += 4;
            return v;
        }
        // Whatever is left must be a number; strtod consuming nothing means it is not, as with the
        // bracket in [1,].
        char* end = nullptr;
        v.number = std::strtod(s.c_str() + i, &end);
        if (end == s.c_str() + i) fail("bad value");
        v.kind = Json::kNumber;
        i = static_cast<size_t>(end - s.c_str());
        return v;
    }
};

}  // namespace

// `error` is written only on failure, so clear it beforehand to tell a failure from a document
// that is just null.
Json parse_json(const std::string& text, std::string* error) {
    Parser p{text};
    try {
        Json v = p.value();
        p.ws();
        // One value must fill the text: "1 2" fails with trailing characters at offset 2.
        if (p.i != text.size()) p.fail("trailing characters");
        return v;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return Json{};
    }
}

}  // namespace kvtest
