// Reading a headless script: the file (a regular file of bounded size) and
// its lines into commands, every argument checked before anything runs, so
// that a bad line fails the run before its first frame. Knows nothing of the
// engine: the fuzz target reads scripts without a game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvgame {

/// The largest script read, in bytes: the longest recorded game is some 16 KB.
constexpr size_t kMaxScriptBytes = 1 << 20;
/// The longest line, in bytes; a longer one is refused without being quoted.
constexpr size_t kMaxScriptLine = 4096;
/// The longest `wait`, in seconds (an hour of frames on the virtual clock).
constexpr double kMaxWaitSeconds = 3600;

/// One command of a script.
struct ScriptCommand {
    int line = 0;        ///< 1-based line of the file
    std::string text;    ///< the line as written, trimmed, for messages
    std::string name;    ///< "wait", "tap", ...
    std::string arg;     ///< the rest of the line, trimmed
    double seconds = 0;  ///< wait: the seconds
    int number = 0;      ///< expect-state, push-state: the state
};

/// The commands of a script's text; false with `error` ("line 3: wait x:
/// wants a number of seconds") at the first line that is not a command. A
/// UTF-8 byte-order mark before the first line is skipped.
bool parse_script(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);

/// Reads a script file: a regular file (a directory, a pipe or a device is
/// refused without blocking) of at most `kMaxScriptBytes`; false with `error`.
bool read_script_file(const std::string& path, std::string& text, std::string& error);

}  // namespace kvgame
