// The engine's versioned text files (sheets, fonts, particle definitions):
// a first line "<magic> <version>", then one record a line, its first word
// naming it. Blank lines and lines starting with '#' are skipped, and a line
// break may be CR LF. Also the overflow-free check that a rectangle read
// from such a file lies inside its picture.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace kv {

/// Calls `record(word, rest)` for each record after the header, `rest`
/// holding the line after its first word. False, with no record read, when
/// the first line is not "<magic> <version>".
bool readTextRecords(
    const std::string& text, const char* magic, int version,
    const std::function<void(const std::string& word, std::istringstream& rest)>& record);

/// True when [x, x + w) x [y, y + h) lies inside a `width` x `height`
/// picture; the sums are never formed, so any int values are safe.
bool rectInside(int x, int y, int w, int h, int width, int height);

}  // namespace kv
