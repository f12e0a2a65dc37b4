// Small settings kept between runs: floats by text key (the empty key
// included), in "UserDefault.txt" in the writable directory. Every change is
// written at once through a temporary file, so a crash never loses the file;
// a damaged line is skipped and the rest kept.
#pragma once

#include <map>
#include <string>

namespace kv {

class UserDefault {
  public:
    static UserDefault* getInstance();
    static void destroyInstance();
    float getFloatForKey(const std::string& key, float fallback = 0.0f);
    void setFloatForKey(const std::string& key, float value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    /// Writes the store (done by every change; kept for callers that ask).
    bool flush();
    /// The file in use ("" without a writable directory: kept in memory).
    std::string filePath() const;

    /// The file's text for these values, and back (for tests and the writer).
    static std::string encode(const std::map<std::string, float>& values);
    static std::map<std::string, float> decode(const std::string& text);

  private:
    UserDefault() = default;
    void loadIfNeeded();
    std::map<std::string, float> values_;
    std::string loadedFrom_;
    bool loaded_ = false;
};

}  // namespace kv
