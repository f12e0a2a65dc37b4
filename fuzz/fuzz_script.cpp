// The headless script's reader: any bytes read into commands, without a game.
#include <string_view>
#include <vector>

#include "app/game/script_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<kvgame::ScriptCommand> commands;
    std::string error;
    const bool ok = kvgame::parse_script(
        std::string_view(reinterpret_cast<const char*>(data), size), commands, error);
    // A read script holds sound commands; a refused one says why, briefly.
    if (ok == !error.empty()) __builtin_trap();
    if (error.size() > 4 * kvgame::kMaxScriptLine + 100) __builtin_trap();
    for (const kvgame::ScriptCommand& c : commands) {
        if (c.line < 1 || c.name.empty()) __builtin_trap();
        if (c.name == "wait" && !(c.seconds >= 0 && c.seconds <= kvgame::kMaxWaitSeconds))
            __builtin_trap();
    }
    return 0;
}
