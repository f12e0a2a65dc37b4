// A small JSON reader for checking kelvorant-sim's output in tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvtest {

struct Json {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    /// Member `name` of an object; a null value when absent.
    const Json& operator[](const std::string& name) const;
    /// Item i of an array; a null value when out of range.
    const Json& operator[](size_t i) const;
    bool has(const std::string& name) const { return members.count(name) != 0; }
    size_t size() const { return kind == kArray ? items.size() : members.size(); }
    long long integer() const { return static_cast<long long>(number); }
};

/// Parses a whole document; sets `error` (and returns null) when it is not JSON.
Json parse_json(const std::string& text, std::string* error = nullptr);

}  // namespace kvtest
