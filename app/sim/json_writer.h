// A small streaming JSON writer for kelvorant-sim's output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The name of the next member of the current object.
    JsonWriter& key(const char* name);
    void value(const std::string& text);
    void value(const char* text);
    void value(int64_t number);
    void value(int number) { value(static_cast<int64_t>(number)); }
    void value(bool flag);
    void value(double number);
    void null();
    /// The document, ending with a newline.
    std::string str() const { return out_ + "\n"; }

  private:
    void separate();
    void writeString(const std::string& text);
    std::string out_;
    std::vector<bool> first_;  // per open container: no member written yet
    bool after_key_ = false;
};
