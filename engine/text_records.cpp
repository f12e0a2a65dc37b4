/*
 * Parses versioned line-based text by handing each record to a callback, and checks rectangles
 * against picture bounds.
 */
#include "engine/text_records.h"

namespace kv {

bool readTextRecords(
    const std::string& text, const char* magic, int version,
    const std::function<void(const std::string& word, std::istringstream& rest)>& record) {
    std::istringstream in(text);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string word;
        ls >> word;
        if (header) {
            record(word, ls);
            continue;
        }
        int v = 0;
        // The first line that is neither empty nor a comment must be the header; words after the
        // version are ignored.
        if (word != magic || !(ls >> v) || v != version) return false;
        header = true;
    }
    return header;
}

// Once 0 <= length <= limit holds, limit - length cannot overflow. Start 8 and length 4 in limit
// 10 fail, as 8 > 6.
static bool span_inside(int start, int length, int limit) {
    return start >= 0 && length >= 0 && length <= limit && start <= limit - length;
}

bool rectInside(int x, int y, int w, int h, int width, int height) {
    return span_inside(x, w, width) && span_inside(y, h, height);
}

}  // namespace kv
